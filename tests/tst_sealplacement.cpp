// Where characters land in the pictures of the seals, with the stand-in faces of the
// Windows fonts, installed CJK faces and missing seal faces: centred in their cells, titles
// on their lines, rings inside frames; Tibetan and Mongolian inside their seals too.
#include "core/CBianMa.h"
#include "core/CKuang.h"
#include "core/sealfonts.h"
#include "core/CSealBase.h"
#include "core/CWenZi.h"
#include "core/CZhuanLun.h"
#include "core/SealFactory.h"
#include "support/RecordingPaintDevice.h"
#include "support/sealtest.h"

#include <QDir>
#include <QFontDatabase>
#include <QImage>
#include <QPainter>

#include <cmath>
#include <functional>
#include <memory>

namespace {

constexpr double kDpi = 600;
constexpr double kScale = kDpi / 2540; // pixels per page unit

std::unique_ptr<CSealBase> makeSeal(int type)
{
    return std::unique_ptr<CSealBase>(dynamic_cast<CSealBase *>(createSeal(SEAL_TYPE(type))));
}

// A picture at kDpi of what draw paints in the seal's drawing frame (page units around the
// seal centre), 2 mm beyond the frame on every side; the seal centre is the picture centre.
struct Picture
{
    QImage image;
    double half = 0; // page units from the centre to the picture's edge

    QPointF toPixel(const QPointF &page) const
    {
        return (page + QPointF(half, half)) * kScale;
    }
    double toPage(double pixel) const { return pixel / kScale - half; }
};

Picture paint(const CSealBase &seal, const std::function<void(QPainter *)> &draw)
{
    Picture picture;
    picture.half = std::max(seal.mainKuang.dWidth, seal.mainKuang.dHeight) * 50 + 200;
    const int side = int(std::ceil(2 * picture.half * kScale));
    picture.image = QImage(side, side, QImage::Format_ARGB32);
    picture.image.fill(Qt::white);
    QPainter painter(&picture.image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.scale(kScale, kScale);
    painter.translate(picture.half, picture.half);
    draw(&painter);
    painter.end();
    return picture;
}

bool inked(QRgb pixel)
{
    return qGreen(pixel) < 128;
}

// Top and bottom inked rows (page units) inside the pixel box, or an empty pair.
std::pair<double, double> inkRows(const Picture &picture, const QRect &box)
{
    int top = -1;
    int bottom = -1;
    const QRect r = box.intersected(picture.image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y) {
        for (int x = r.left(); x <= r.right(); ++x) {
            if (inked(picture.image.pixel(x, y))) {
                if (top < 0)
                    top = y;
                bottom = y;
                break;
            }
        }
    }
    if (top < 0)
        return {0, 0};
    return {picture.toPage(top), picture.toPage(bottom + 1)};
}

QRect inkBoxOf(const Picture &picture)
{
    QRect box;
    for (int y = 0; y < picture.image.height(); ++y)
        for (int x = 0; x < picture.image.width(); ++x)
            if (inked(picture.image.pixel(x, y)))
                box |= QRect(x, y, 1, 1);
    return box;
}

void saveForLooking(const Picture &picture, const QString &name)
{
    picture.image.save(QDir(sealTestOutputDir()).filePath(name));
}


// Texts of the three scripts a seal may carry: a ring or line, and a name.
const char *const kTibetanLine = "བཀྲ་ཤིས་བདེ་ལེགས་";
const char *const kTibetanName = "བཀྲ་ཤིས་";
const char *const kMongolianLine = "ᠮᠣᠩᠭᠣᠯ ᠤᠯᠤᠰ ᠤᠨ ᠪᠢᠴᠢᠭ";
const char *const kMongolianName = "ᠪᠠᠲᠤ ᠪᠣᠯᠣᠳ ᠡᠷᠳᠡᠮ ᠲᠦᠮᠡᠨ";

// The glyph fills a seal's drawing paints (one per drawn unit), in page units.
QList<QPainterPath> glyphPaths(CSealBase &seal, const std::function<void(QPainter *)> &draw)
{
    RecordingPaintDevice device;
    QPainter recorder(&device);
    draw(&recorder);
    recorder.end();
    QList<QPainterPath> glyphs;
    for (const RecordedOp &op : device.ops(RecordedOp::Path))
        if (op.isFilled() && op.path.fillRule() == Qt::WindingFill && !op.path.isEmpty())
            glyphs << op.transform.map(op.path);
    Q_UNUSED(seal);
    return glyphs;
}

// The reading direction of each glyph fill (its outline's x axis on the page).
QList<QPointF> glyphDirections(const std::function<void(QPainter *)> &draw)
{
    RecordingPaintDevice device;
    QPainter recorder(&device);
    draw(&recorder);
    recorder.end();
    QList<QPointF> out;
    for (const RecordedOp &op : device.ops(RecordedOp::Path))
        if (op.isFilled() && op.path.fillRule() == Qt::WindingFill && !op.path.isEmpty())
            out << op.transform.map(QPointF(1, 0)) - op.transform.map(QPointF(0, 0));
    return out;
}

// The ink of glyph fills at kDpi: how far it reaches towards the frame's inner edge (1 on
// the edge: the largest of |x| / A and |y| / B for a straight-sided frame, the elliptic
// radius for an ellipse) and how many pixels two glyphs both cover by half or more.
struct InkReach
{
    double reach = 0;
    int overlap = 0;
    int inked = 0;
};

InkReach measureInk(const QList<QPainterPath> &glyphs, const CKuang &frame)
{
    const double half = std::max(frame.dWidth, frame.dHeight) * 50 + 200;
    const int side = int(std::ceil(2 * half * kScale));
    const double A = frame.dWidth * 50 - frame.dLineWidth * 100;
    const double B = frame.dHeight * 50 - frame.dLineWidth * 100;
    const bool ellipse = frame.kuangType == KUANG_ELLIPSE;
    QVector<uchar> covered(side * side, 0);
    InkReach out;
    for (const QPainterPath &glyph : glyphs) {
        QImage mask(side, side, QImage::Format_Alpha8);
        mask.fill(0);
        QPainter painter(&mask);
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.scale(kScale, kScale);
        painter.translate(half, half);
        painter.fillPath(glyph, Qt::black);
        painter.end();
        const QRect box = QRectF((glyph.boundingRect().translated(half, half)).topLeft() * kScale,
                                 (glyph.boundingRect().translated(half, half)).bottomRight() * kScale)
                              .toAlignedRect().adjusted(-2, -2, 2, 2).intersected(mask.rect());
        for (int y = box.top(); y <= box.bottom(); ++y) {
            const uchar *line = mask.constScanLine(y);
            for (int x = box.left(); x <= box.right(); ++x) {
                if (line[x] < 128)
                    continue;
                ++out.inked;
                uchar &c = covered[y * side + x];
                if (c)
                    ++out.overlap;
                c = 1;
                const double px = (x + 0.5) / kScale - half;
                const double py = (y + 0.5) / kScale - half;
                const double r = ellipse ? std::hypot(px / A, py / B)
                                         : std::max(std::abs(px) / A, std::abs(py) / B);
                out.reach = std::max(out.reach, r);
            }
        }
    }
    return out;
}

void saveGlyphs(const QList<QPainterPath> &glyphs, const CSealBase &seal, const QString &name,
                const std::function<void(QPainter *)> &frame)
{
    Picture picture = paint(seal, [&](QPainter *p) {
        frame(p);
        for (const QPainterPath &g : glyphs)
            p->fillPath(g, QColor(200, 0, 0));
    });
    saveForLooking(picture, name);
}

} // namespace

class TstSealPlacement : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void nameSealCharactersCentredInCells_data();
    void nameSealCharactersCentredInCells();
    void financeTitleOnItsLine();
    void wheelSealLowerTextBelowBand();
    void ringRunInsideFrame_data();
    void ringRunInsideFrame();
    void verticalFamilies_data();
    void verticalFamilies();
    void mongolianColumn();
    void scriptsStayInside_data();
    void scriptsStayInside();
    void financeTitleCentredInEveryFace_data();
    void financeTitleCentredInEveryFace();
    void twoUnitNames_data();
    void twoUnitNames();
    void latinRingLongerThanItsArc();
    void charactersBeyondTheBasicPlane_data();
    void charactersBeyondTheBasicPlane();
    void narrowCharactersCentredInCells_data();
    void narrowCharactersCentredInCells();
    void latinLineLongerThanItsLine_data();
    void latinLineLongerThanItsLine();
    void tibetanMarksAndDigitsDrawn_data();
    void tibetanMarksAndDigitsDrawn();
};

void TstSealPlacement::nameSealCharactersCentredInCells_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("tallGlyph"); // the glyph drawn two characters high, or -1
    QTest::addColumn<QString>("family");
    const QList<QPair<const char *, int>> kinds = {
        {"两字扁章", 1}, {"三字扁章", 2}, {"四字扁章", 3}, {"竖排两字方章", 4}, {"上一下二方章", 5},
        {"上二下一方章", 6}, {"横排两字方章", 7}, {"左二右一方章", 8}, {"左一右二方章", 9}, {"四字方章", 10}};
    // The seal's own face, installed CJK faces picked from the font box, a Kai seal face.
    for (const char *family : {"SimSong", "Noto Serif CJK SC", "Noto Sans CJK SC", "楷体"}) {
        for (const auto &[label, type] : kinds)
            QTest::addRow("%s, %s", label, family)
                << type << (type == 8 || type == 9 ? 2 : -1) << QString::fromUtf8(family);
    }
}

// Each character's ink, found in the picture, is centred vertically in the cell its glyph
// box stands in (the box's place comes from the drawing; its height is the character
// height) within 5 % of the cell's height.
void TstSealPlacement::nameSealCharactersCentredInCells()
{
    QFETCH(int, type);
    QFETCH(int, tallGlyph);
    QFETCH(QString, family);
    std::unique_ptr<CSealBase> seal = makeSeal(type);
    QVERIFY(seal);
    CWenZi *run = seal->GetDiYiWenZiPtr();
    QVERIFY(run);
    run->strFontName = family;

    RecordingPaintDevice device;
    QPainter recorder(&device);
    seal->DrawShiJi(&recorder);
    recorder.end();
    QList<RecordedOp> glyphs;
    for (const RecordedOp &op : device.ops(RecordedOp::Path))
        if (op.isFilled() && op.path.fillRule() == Qt::WindingFill)
            glyphs << op;
    QCOMPARE(glyphs.size(), run->GetLength());

    const Picture picture = paint(*seal, [&](QPainter *p) { seal->DrawShiJi(p); });
    if (family == QLatin1String("SimSong") || family == QString::fromUtf8("楷体"))
        saveForLooking(picture, QStringLiteral("placement_kind_%1%2.png")
                                    .arg(type, 2, 10, QLatin1Char('0'))
                                    .arg(family == QLatin1String("SimSong") ? QString() : QStringLiteral("_kai")));

    // Rows inside the frame's inner edge only: the frame line is not a character.
    const double innerHalf = seal->mainKuang.dHeight * 50 - seal->mainKuang.dLineWidth * 100;
    for (int i = 0; i < glyphs.size(); ++i) {
        const double S = 100 * run->dZiHeight * (i == tallGlyph ? 2 : 1);
        // The recorder draws in page units: its device coordinates are the page's.
        const QRectF cell = glyphs[i].transform.mapRect(QRectF(0, -S, S, S));
        QVERIFY2(std::abs(cell.height() - S) < 1, qPrintable(QString::number(cell.height())));
        const double top = std::max(cell.top() - 0.1 * S, -innerHalf + 5);
        const double bottom = std::min(cell.bottom() + 0.1 * S, innerHalf - 5);
        const QPointF a = picture.toPixel(QPointF(cell.left() + 0.1 * cell.width(), top));
        const QPointF b = picture.toPixel(QPointF(cell.right() - 0.1 * cell.width(), bottom));
        const auto [inkTop, inkBottom] = inkRows(picture, QRect(a.toPoint(), b.toPoint()));
        QVERIFY2(inkBottom > inkTop, qPrintable(QStringLiteral("no ink for glyph %1").arg(i)));
        const double off = (inkTop + inkBottom) / 2 - cell.center().y();
        QVERIFY2(std::abs(off) <= 0.05 * S,
                 qPrintable(QStringLiteral("glyph %1: ink %2..%3, cell %4..%5, off %6 % of the cell")
                                .arg(i).arg(inkTop).arg(inkBottom).arg(cell.top())
                                .arg(cell.bottom()).arg(100 * off / S)));
    }
}

// The round finance seal's title "财务专用章" stands on its line 12.75 mm below the centre.
void TstSealPlacement::financeTitleOnItsLine()
{
    std::unique_ptr<CSealBase> seal = makeSeal(23);
    QVERIFY(seal);
    CWenZi *title = seal->GetDiSiWenZiPtr();
    QVERIFY(title);
    QCOMPARE(title->strText, QString::fromUtf8("财务专用章"));
    const Picture picture = paint(*seal, [&](QPainter *p) { seal->DrawSealText(p, *title, nullptr); });
    saveForLooking(picture, QStringLiteral("placement_finance_title.png"));
    const QRect ink = inkBoxOf(picture);
    QVERIFY(!ink.isEmpty());
    const double centre = (picture.toPage(ink.top()) + picture.toPage(ink.bottom() + 1)) / 2;
    QVERIFY2(std::abs(centre - 1275) <= 25, qPrintable(QString::number(centre)));
}

// The round wheel seal's "现金清讫" stays below the wheel band's bottom line, with a gap.
void TstSealPlacement::wheelSealLowerTextBelowBand()
{
    std::unique_ptr<CSealBase> seal = makeSeal(22);
    QVERIFY(seal);
    CWenZi *text = seal->GetDiSanWenZiPtr();
    const CZhuanLun *band = seal->GetZhuanLunXianPtr();
    QVERIFY(text && band);
    QCOMPARE(text->strText, QString::fromUtf8("现金清讫"));
    const Picture picture = paint(*seal, [&](QPainter *p) { seal->DrawSealText(p, *text, nullptr); });
    const QRect ink = inkBoxOf(picture);
    QVERIFY(!ink.isEmpty());
    // The band's bottom line and the lower half of its pen (a positive offset moves it up).
    const double bandBottom = -100 * band->dYOffset + 50 * band->dHeight + 50 * band->dLineWidth;
    const double inkTop = picture.toPage(ink.top());
    QVERIFY2(inkTop >= bandBottom + 30,
             qPrintable(QStringLiteral("ink top %1, band bottom %2").arg(inkTop).arg(bandBottom)));
}

void TstSealPlacement::ringRunInsideFrame_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<QString>("text");
    QTest::newRow("default name") << QString() << QString();
    QTest::newRow("Tibetan in Microsoft Himalaya")
        << QStringLiteral("Microsoft Himalaya") << QString::fromUtf8("བཀྲ་ཤིས་བདེ་ལེགས་");
}

// The ring run of the round official seal keeps clear of the frame's inner edge (the
// layout leaves about 1.2 mm there; half a millimetre is required).
void TstSealPlacement::ringRunInsideFrame()
{
    QFETCH(QString, family);
    QFETCH(QString, text);
    std::unique_ptr<CSealBase> seal = makeSeal(24);
    QVERIFY(seal);
    if (!text.isEmpty()) {
        CWenZi run;
        QVERIFY(seal->GetDiYiWenZi(run));
        run.strFontName = family;
        run.strText = text;
        run.bPtsValid = false;
        QVERIFY(seal->SetDiYiWenZi(run));
    }
    CWenZi *run = seal->GetDiYiWenZiPtr();
    const Picture picture = paint(*seal, [&](QPainter *p) { seal->DrawSealText(p, *run, nullptr); });
    saveForLooking(picture, QStringLiteral("placement_ring_%1.png")
                                .arg(text.isEmpty() ? QStringLiteral("default") : QStringLiteral("tibetan")));

    double reach = 0;
    for (int y = 0; y < picture.image.height(); ++y)
        for (int x = 0; x < picture.image.width(); ++x)
            if (inked(picture.image.pixel(x, y)))
                reach = std::max(reach, std::hypot(picture.toPage(x + 0.5), picture.toPage(y + 0.5)));
    QVERIFY(reach > 0);
    const double inner = seal->mainKuang.dWidth * 50 - seal->mainKuang.dLineWidth * 100;
    QVERIFY2(reach <= inner - 50,
             qPrintable(QStringLiteral("ink reaches %1 mm, frame inner edge %2 mm")
                            .arg(reach / 100).arg(inner / 100)));
}

void TstSealPlacement::verticalFamilies_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<bool>("horizontal");
    QTest::addColumn<QString>("reads"); // where the long bottom stroke of 上 lies
    QTest::newRow("plain, horizontal: upright") << "SimSong" << true << "bottom";
    QTest::newRow("plain, vertical: turned with the line") << "SimSong" << false << "left";
    QTest::newRow("@, horizontal: turned glyphs") << "@SimSong" << true << "left";
    QTest::newRow("@, vertical: an upright column") << "@SimSong" << false << "bottom";
}

// Which way the characters of a straight run face, read from the picture: the long bottom
// stroke of 上 lies at the bottom of an upright character, on the left of one turned a
// quarter clockwise, at the top of one upside down. A vertical run reads top to bottom.
void TstSealPlacement::verticalFamilies()
{
    QFETCH(QString, family);
    QFETCH(bool, horizontal);
    QFETCH(QString, reads);
    CSealBase seal(QPointF(0, 0), QColor(255, 0, 0));
    seal.mainKuang = CKuang(30, 30, 1, KUANG_JUXING, 0);
    CWenZi run;
    run.strFontName = family;
    run.strText = QString::fromUtf8("上一");
    run.dWidth = 20;
    run.dHeight = 20;
    run.dZiWidth = 6;
    run.dZiHeight = 6;
    run.bHuanPai = false;
    run.bHengPai = horizontal;
    run.bLetToRight = true;
    run.bPtsValid = false;
    const Picture picture = paint(seal, [&](QPainter *p) { seal.DrawSealText(p, run, nullptr); });
    saveForLooking(picture, QStringLiteral("placement_%1_%2.png")
                                .arg(family.startsWith(QLatin1Char('@')) ? QStringLiteral("at") : QStringLiteral("plain"))
                                .arg(horizontal ? QStringLiteral("horizontal") : QStringLiteral("vertical")));

    // The two characters in reading order: 上 first (left, or top of the column), then 一.
    const QRect all = inkBoxOf(picture);
    QVERIFY(!all.isEmpty());
    QRect first = horizontal ? QRect(all.left(), all.top(), all.width() / 2, all.height())
                             : QRect(all.left(), all.top(), all.width(), all.height() / 2);
    QImage part = picture.image.copy(first);
    Picture shang{part, 0};
    first = inkBoxOf(shang);
    // 上 is about as tall as wide whichever way it faces; 一 alone would be a thin bar.
    QVERIFY(!first.isEmpty());
    QVERIFY2(first.height() > first.width() / 2 && first.width() > first.height() / 2,
             "the first character is not 上");
    // Longest run of ink along rows and along columns, and where it lies.
    int bestRow = 0, rowAt = 0, bestCol = 0, colAt = 0;
    for (int y = first.top(); y <= first.bottom(); ++y) {
        int n = 0;
        for (int x = first.left(); x <= first.right(); ++x)
            n += inked(part.pixel(x, y)) ? 1 : 0;
        if (n > bestRow) {
            bestRow = n;
            rowAt = y;
        }
    }
    for (int x = first.left(); x <= first.right(); ++x) {
        int n = 0;
        for (int y = first.top(); y <= first.bottom(); ++y)
            n += inked(part.pixel(x, y)) ? 1 : 0;
        if (n > bestCol) {
            bestCol = n;
            colAt = x;
        }
    }
    QString got;
    if (bestRow >= bestCol) {
        const double where = double(rowAt - first.top()) / first.height();
        got = where > 0.75 ? QStringLiteral("bottom") : where < 0.25 ? QStringLiteral("top") : QStringLiteral("middle");
    } else {
        const double where = double(colAt - first.left()) / first.width();
        got = where < 0.25 ? QStringLiteral("left") : where > 0.75 ? QStringLiteral("right") : QStringLiteral("middle");
    }
    QCOMPARE(got, reads);
}

// Mongolian is written in columns read downward, each word its horizontal form turned a
// quarter clockwise: the word's reading direction runs down the page and the tops of its
// letters face right. A vertical straight run keeps that turn, words in order down the
// column and inside its width.
void TstSealPlacement::mongolianColumn()
{
    CSealBase seal(QPointF(0, 0), QColor(255, 0, 0));
    seal.mainKuang = CKuang(30, 30, 1, KUANG_JUXING, 0);
    CWenZi run;
    run.strText = QString::fromUtf8("ᠮᠣᠩᠭᠣᠯ ᠪᠢᠴᠢᠭ");
    run.dWidth = 20;
    run.dHeight = 26;
    run.dZiWidth = 11;
    run.dZiHeight = 6;
    run.bHuanPai = false;
    run.bHengPai = false;
    run.bLetToRight = true;
    run.bPtsValid = false;

    RecordingPaintDevice device;
    QPainter recorder(&device);
    seal.DrawSealText(&recorder, run, nullptr);
    recorder.end();
    QList<QRectF> words;
    for (const RecordedOp &op : device.ops(RecordedOp::Path)) {
        if (!op.isFilled())
            continue;
        const QPointF along = op.transform.map(QPointF(1, 0)) - op.transform.map(QPointF(0, 0));
        const QPointF up = op.transform.map(QPointF(0, -1)) - op.transform.map(QPointF(0, 0));
        QVERIFY2(std::abs(along.x()) < 1e-6 && along.y() > 0, "the word does not read downward");
        QVERIFY2(up.x() > 0 && std::abs(up.y()) < 1e-6, "the letters' tops do not face right");
        words << op.transform.map(op.path).boundingRect();
    }
    QCOMPARE(words.size(), 2);
    // Across the 6 mm column centred on the run box; a tall letter may reach 0.1 mm out.
    for (const QRectF &word : words) {
        QVERIFY2(word.left() >= -300 - 10 && word.right() <= 300 + 10,
                 qPrintable(QStringLiteral("word across %1..%2").arg(word.left()).arg(word.right())));
    }
    QVERIFY2(words[0].bottom() <= words[1].top(),
             qPrintable(QStringLiteral("first word ends at %1, second starts at %2")
                            .arg(words[0].bottom()).arg(words[1].top())));

    const Picture picture = paint(seal, [&](QPainter *p) { seal.DrawSealText(p, run, nullptr); });
    saveForLooking(picture, QStringLiteral("placement_mongolian_vertical.png"));
    const QRect ink = inkBoxOf(picture);
    QVERIFY(ink.height() > 2 * ink.width());
}


namespace {

CWenZi *runOf(CSealBase &seal, int index)
{
    switch (index) {
    case 1: return seal.GetDiYiWenZiPtr();
    case 2: return seal.GetDiErWenZiPtr();
    case 3: return seal.GetDiSanWenZiPtr();
    default: return seal.GetDiSiWenZiPtr();
    }
}

void setRun(CSealBase &seal, int index, const CWenZi &run)
{
    switch (index) {
    case 1: QVERIFY(seal.SetDiYiWenZi(run)); break;
    case 2: QVERIFY(seal.SetDiErWenZi(run)); break;
    case 3: QVERIFY(seal.SetDiSanWenZi(run)); break;
    default: QVERIFY(seal.SetDiSiWenZi(run)); break;
    }
}

} // namespace

void TstSealPlacement::scriptsStayInside_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("runIndex");
    QTest::addColumn<QString>("script");
    QTest::addColumn<int>("arc"); // 1 upper, 0 lower, -1 as the kind sets it
    for (const char *script : {"Chinese", "Tibetan", "Mongolian"}) {
        for (int type : {20, 24}) {
            for (int arc : {1, 0})
                QTest::addRow("%d %s arc, %s", type, arc ? "upper" : "lower", script)
                    << type << 1 << QString::fromLatin1(script) << arc;
        }
        QTest::addRow("23 finance title, %s", script) << 23 << 4 << QString::fromLatin1(script) << -1;
        QTest::addRow("22 wheel run 3, %s", script) << 22 << 3 << QString::fromLatin1(script) << -1;
        for (int type : {1, 2, 4, 5, 6, 7, 8, 9, 10, 16})
            QTest::addRow("%d name, %s", type, script) << type << 1 << QString::fromLatin1(script) << -1;
    }
}

// Tibetan and Mongolian runs on rings, lines and in name cells keep all their ink inside the
// frame's inner edge, as Chinese does, and no two words share ink. Mongolian words in
// name cells read downward. Measured in the 600 dpi picture of the glyphs the seal draws.
void TstSealPlacement::scriptsStayInside()
{
    QFETCH(int, type);
    QFETCH(int, runIndex);
    QFETCH(QString, script);
    QFETCH(int, arc);
    std::unique_ptr<CSealBase> seal = makeSeal(type);
    QVERIFY(seal);
    CWenZi *live = runOf(*seal, runIndex);
    QVERIFY(live);
    const bool name = type <= 10;
    if (script != QLatin1String("Chinese") || arc >= 0) {
        CWenZi run(*live);
        if (script == QLatin1String("Tibetan")) {
            run.strFontName = QStringLiteral("Microsoft Himalaya");
            run.strText = QString::fromUtf8(name ? kTibetanName : kTibetanLine);
        } else if (script == QLatin1String("Mongolian")) {
            run.strText = QString::fromUtf8(name ? kMongolianName : kMongolianLine);
        }
        if (arc >= 0)
            run.bArtAtTop = arc == 1;
        run.bPtsValid = false;
        setRun(*seal, runIndex, run);
    }
    const auto draw = [&](QPainter *p) { seal->DrawShiJi(p); };
    // The run alone: name seals and the square finance seal's two rows through the kind's
    // own drawing (for kind 16 its other runs come along, and must not touch the rows),
    // every other run drawn by itself.
    const bool ownDrawing = name || type == 16;
    QImage scratch(8, 8, QImage::Format_ARGB32);
    QPainter warmUp(&scratch);
    seal->DrawShiJi(&warmUp); // lays every run out
    warmUp.end();
    const QList<QPainterPath> glyphs
        = ownDrawing ? glyphPaths(*seal, draw)
                     : glyphPaths(*seal, [&](QPainter *p) { seal->DrawSealText(p, *live, nullptr); });
    QVERIFY(!glyphs.isEmpty());
    const InkReach ink = measureInk(glyphs, seal->mainKuang);
    qInfo("%s: ink reaches %.3f of the inner edge, %d px shared by two glyphs",
          QTest::currentDataTag(), ink.reach, ink.overlap);
    const Picture picture = paint(*seal, draw);
    saveForLooking(picture, QStringLiteral("scripts_%1_%2_%3%4.png")
                                .arg(type, 2, 10, QLatin1Char('0'))
                                .arg(runIndex)
                                .arg(script.toLower())
                                .arg(arc < 0 ? QString() : arc ? QStringLiteral("_upper") : QStringLiteral("_lower")));
    QVERIFY(ink.inked > 0);
    QVERIFY2(ink.reach <= 1.0, qPrintable(QString::number(ink.reach)));
    QCOMPARE(ink.overlap, 0);
    if (name && script == QLatin1String("Mongolian")) {
        for (const QPointF &along : glyphDirections(draw))
            QVERIFY2(along.y() > 0 && std::abs(along.x()) < 1e-6 * along.y(),
                     qPrintable(QStringLiteral("a word reads along (%1, %2)").arg(along.x()).arg(along.y())));
    }
}

void TstSealPlacement::financeTitleCentredInEveryFace_data()
{
    QTest::addColumn<QString>("family");
    QStringList families = QFontDatabase::families(QFontDatabase::SimplifiedChinese);
    QVERIFY(families.contains(QStringLiteral("Noto Serif CJK SC")));
    // Seal faces that are not installed here.
    for (const char *missing : {"SimSong", "楷体_GB2312", "隶书", "LiSu", "幼圆", "华文中宋", "STZhongsong",
                                "方正小标宋简体", "STKaiti", "Microsoft YaHei", "No Such Face"})
        families << QString::fromUtf8(missing);
    for (const QString &family : families)
        QTest::newRow(qPrintable(family)) << family;
}

// The round finance seal's title stands on its line 12.75 mm below the centre with every
// installed CJK face and with common seal faces that are missing: the ink is centred on
// the line within a third of a millimetre.
void TstSealPlacement::financeTitleCentredInEveryFace()
{
    QFETCH(QString, family);
    std::unique_ptr<CSealBase> seal = makeSeal(23);
    QVERIFY(seal);
    CWenZi *title = seal->GetDiSiWenZiPtr();
    QVERIFY(title);
    title->strFontName = family;
    title->bPtsValid = false;
    const Picture picture = paint(*seal, [&](QPainter *p) { seal->DrawSealText(p, *title, nullptr); });
    const QRect ink = inkBoxOf(picture);
    QVERIFY(!ink.isEmpty());
    const double centre = (picture.toPage(ink.top()) + picture.toPage(ink.bottom() + 1)) / 2;
    const QString face = sealSubstituteFace(family);
    qInfo("%s%s: title ink centred %.2f mm below the seal centre", qPrintable(family),
          qPrintable(face.isEmpty() ? QString() : QStringLiteral(" (drawn in ") + face + QLatin1Char(')')),
          centre / 100);
    if (family == QLatin1String("AR PL KaitiM GB") || family == QLatin1String("STKaiti"))
        saveForLooking(picture, QStringLiteral("finance_title_%1.png").arg(family == QLatin1String("STKaiti") ? "stkaiti" : "kai"));
    QVERIFY2(std::abs(centre - 1275) <= 33, qPrintable(QString::number(centre / 100)));
}

void TstSealPlacement::twoUnitNames_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("kept");
    QTest::addColumn<int>("drawn"); // glyphs the seal draws
    for (int type : {1, 4}) {
        QTest::addRow("%d Mongolian: two words", type)
            << type << QString::fromUtf8("ᠪᠠᠲᠤ ᠪᠣᠯᠣᠳ ᠡᠷᠳᠡᠮ") << QString::fromUtf8("ᠪᠠᠲᠤ ᠪᠣᠯᠣᠳ") << 2;
        QTest::addRow("%d Tibetan: two letters with their marks", type)
            << type << QString::fromUtf8("བཀྲ་ཤིས་") << QString::fromUtf8("བཀྲ་") << 2;
        QTest::addRow("%d Tibetan of two letters: whole", type)
            << type << QString::fromUtf8("ཀྲ་ཤི") << QString::fromUtf8("ཀྲ་ཤི") << 2;
        QTest::addRow("%d Chinese", type) << type << QString::fromUtf8("欧阳修") << QString::fromUtf8("欧阳") << 2;
        QTest::addRow("%d beyond the basic plane", type)
            << type << QString::fromUtf8("甲\U00020BB7乙") << QString::fromUtf8("甲\U00020BB7") << 2;
    }
}

// The flat and the stacked two-character seals keep the first two units of a longer name
// as the layout counts them, when the name is set and when the text page left it longer.
void TstSealPlacement::twoUnitNames()
{
    QFETCH(int, type);
    QFETCH(QString, text);
    QFETCH(QString, kept);
    QFETCH(int, drawn);
    std::unique_ptr<CSealBase> seal = makeSeal(type);
    QVERIFY(seal);
    CWenZi run(*seal->GetDiYiWenZiPtr());
    run.strText = text;
    run.bPtsValid = false;
    QVERIFY(seal->SetDiYiWenZi(run));
    QCOMPARE(seal->GetDiYiWenZiPtr()->strText, kept);

    // The text page writes into the live run; the next drawing of kind 1 cuts it.
    CWenZi *live = seal->GetDiYiWenZiPtr();
    if (type == 1) {
        live->strText = text;
        live->bPtsValid = false;
    }
    const auto draw = [&](QPainter *p) { seal->DrawShiJi(p); };
    const QList<QPainterPath> glyphs = glyphPaths(*seal, draw);
    QCOMPARE(glyphs.size(), drawn);
    QCOMPARE(live->strText, kept);
    const InkReach ink = measureInk(glyphs, seal->mainKuang);
    qInfo("%s: kept \"%s\", ink reaches %.3f of the inner edge, %d px shared", QTest::currentDataTag(),
          qPrintable(kept), ink.reach, ink.overlap);
    QString tag = QString::fromUtf8(QTest::currentDataTag()).section(QLatin1Char(':'), 0, 0);
    tag.replace(QLatin1Char(' '), QLatin1Char('_'));
    saveForLooking(paint(*seal, draw), QStringLiteral("two_units_%1.png").arg(tag.toLower()));
    QVERIFY2(ink.reach <= 1.0, qPrintable(QString::number(ink.reach)));
    QCOMPARE(ink.overlap, 0);
}

// A Latin company name longer than the round seal's ring keeps its order along the arc
// and stays clear of itself: units narrowed to fit, never running backwards.
void TstSealPlacement::latinRingLongerThanItsArc()
{
    for (int type : {24, 36}) {
        std::unique_ptr<CSealBase> seal = makeSeal(type);
        QVERIFY(seal);
        CWenZi run(*seal->GetDiYiWenZiPtr());
        run.strText = QStringLiteral("JIANGYU QINGHE SOFTWARE CO LTD");
        run.bPtsValid = false;
        QVERIFY(seal->SetDiYiWenZi(run));
        CWenZi *live = seal->GetDiYiWenZiPtr();
        live->InitWenZiPtArr();
        // Polar angles of the units' centres run one way round (left to right over the top).
        double last = 0;
        for (int i = 0; i < live->lstZiPt.size(); ++i) {
            const QPointF p = live->lstZiPt.at(i).ptPos;
            const double angle = std::atan2(-p.y(), p.x()) * 180 / M_PI;
            const double unwrapped = angle < -90 ? angle + 360 : angle;
            if (i > 0 && live->GetAt(i) != QLatin1String(" "))
                QVERIFY2(unwrapped < last, qPrintable(QStringLiteral("unit %1 at %2 after %3").arg(i).arg(unwrapped).arg(last)));
            if (live->GetAt(i) != QLatin1String(" "))
                last = unwrapped;
        }
        const auto draw = [&](QPainter *p) { seal->DrawSealText(p, *live, nullptr); };
        const QList<QPainterPath> glyphs = glyphPaths(*seal, draw);
        const InkReach ink = measureInk(glyphs, seal->mainKuang);
        qInfo("kind %d: Latin ring of %d units, ink reaches %.3f of the inner edge, %d px shared",
              type, int(glyphs.size()), ink.reach, ink.overlap);
        saveForLooking(paint(*seal, [&](QPainter *p) { seal->DrawShiJi(p); }),
                       QStringLiteral("latin_ring_%1.png").arg(type));
        QCOMPARE(ink.overlap, 0);
    }
}

void TstSealPlacement::charactersBeyondTheBasicPlane_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("drawn"); // glyphs, one per character
    // U+20BB7 is a name character of the second ideograph plane; U+1D400 a bold capital A.
    QTest::newRow("ring") << 20 << QString::fromUtf8("吉\U00020BB7祥有限公司") << 7;
    QTest::newRow("two stacked cells") << 4 << QString::fromUtf8("吉\U00020BB7") << 2;
    QTest::newRow("two cells side by side") << 7 << QString::fromUtf8("\U00020BB7吉") << 2;
    QTest::newRow("four cells") << 10 << QString::fromUtf8("吉\U00020BB7祥瑞") << 4;
    QTest::newRow("Latin ring") << 24 << QString::fromUtf8("A\U0001D400B CO") << 5;
}

// A character beyond the basic plane takes one cell and draws as itself, not as two
// broken halves: one glyph per character, each clear of the others and inside the seal.
void TstSealPlacement::charactersBeyondTheBasicPlane()
{
    QFETCH(int, type);
    QFETCH(QString, text);
    QFETCH(int, drawn);
    std::unique_ptr<CSealBase> seal = makeSeal(type);
    QVERIFY(seal);
    CWenZi run(*seal->GetDiYiWenZiPtr());
    run.strText = text;
    run.strFontName = QStringLiteral("Noto Serif CJK SC");
    run.bPtsValid = false;
    QVERIFY(seal->SetDiYiWenZi(run));
    CWenZi *live = seal->GetDiYiWenZiPtr();
    QCOMPARE(live->strText, text);
    const auto draw = [&](QPainter *p) {
        if (type == 20 || type == 24)
            seal->DrawSealText(p, *live, nullptr);
        else
            seal->DrawShiJi(p);
    };
    const QList<QPainterPath> glyphs = glyphPaths(*seal, draw);
    saveForLooking(paint(*seal, [&](QPainter *p) { seal->DrawShiJi(p); }),
                   QStringLiteral("beyond_basic_plane_%1.png").arg(type));
    QCOMPARE(glyphs.size(), drawn);
    const InkReach ink = measureInk(glyphs, seal->mainKuang);
    QVERIFY2(ink.reach <= 1.0, qPrintable(QString::number(ink.reach)));
    QCOMPARE(ink.overlap, 0);
}

namespace {

// Centre of each glyph's ink (its outline's box, mapped to the page) and its reading
// direction, in drawing order.
struct GlyphInk
{
    QPointF centre;
    QPointF along; // unit vector of the glyph's x axis
    QPolygonF box; // the outline's box on the page
    QPointF foot;  // the point on the baseline under the ink's centre
};

QList<GlyphInk> glyphInks(const std::function<void(QPainter *)> &draw)
{
    RecordingPaintDevice device;
    QPainter recorder(&device);
    draw(&recorder);
    recorder.end();
    QList<GlyphInk> out;
    for (const RecordedOp &op : device.ops(RecordedOp::Path)) {
        if (!op.isFilled() || op.path.fillRule() != Qt::WindingFill || op.path.isEmpty())
            continue;
        const QRectF local = op.path.boundingRect();
        QPointF along = op.transform.map(QPointF(1, 0)) - op.transform.map(QPointF(0, 0));
        along /= std::hypot(along.x(), along.y());
        out << GlyphInk{op.transform.map(local.center()), along, op.transform.map(QPolygonF(local)),
                        op.transform.map(QPointF(local.center().x(), 0))};
    }
    return out;
}

double dot(const QPointF &a, const QPointF &b)
{
    return a.x() * b.x() + a.y() * b.y();
}

} // namespace

void TstSealPlacement::narrowCharactersCentredInCells_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("runIndex"); // 0: the code run
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("family");
    QTest::addColumn<QPointF>("start");     // page units: where the first cell's centre lies
    QTest::addColumn<QPointF>("pitch");     // from one cell's centre to the next
    QTest::addColumn<double>("cellWidth");  // page units along the line
    // Straight runs: n cells of the character width share the box with n + 1 equal gaps.
    // Square wheel seal 1, run 2: 28 mm box, six 3 mm cells, gaps of 1000 / 7.
    const double gap = 1000.0 / 7;
    for (const char *family : {"SimSong", "Noto Sans CJK SC", "AR PL KaitiM GB", "DejaVu Sans"})
        QTest::addRow("address with digits, %s", family)
            << 14 << 2 << QString::fromUtf8("临水路18号") << QString::fromUtf8(family)
            << QPointF(-1400 + gap + 150, 0) << QPointF(gap + 300, 0) << 300.0;
    // Invoice seal, run 3: fifteen 2 mm cells fill the 30 mm box.
    QTest::newRow("tax number") << 19 << 3 << QStringLiteral("883312345678988")
                                << QStringLiteral("SimSong") << QPointF(-1400, 0) << QPointF(200, 0)
                                << 200.0;
    // Its run 4: 35 mm box, seven 4 mm cells, gaps of 87.5 hundredths.
    QTest::newRow("brackets among Chinese")
        << 14 << 4 << QString::fromUtf8("现金(1)收讫") << QStringLiteral("SimSong")
        << QPointF(-1750 + 87.5 + 200, 0) << QPointF(87.5 + 400, 0) << 400.0;
    // Free text: 4.5 mm cells along the 42 mm box's diagonal, shifted half a character
    // height (3.25 mm) across it; gaps share what the five cells leave.
    const double diagonal = 4200 * std::sqrt(2.0);
    const double freeGap = (diagonal - 5 * 450) / 6;
    const QPointF dir(std::sqrt(0.5), -std::sqrt(0.5));
    const QPointF p0 = QPointF(-2100, 2100) + 325 * QPointF(std::sqrt(0.5), std::sqrt(0.5));
    QTest::newRow("free text with digits")
        << 37 << 1 << QString::fromUtf8("2024年") << QStringLiteral("SimSong")
        << p0 + (freeGap + 225) * dir << (freeGap + 450) * dir << 450.0;
    // A one-digit code on the diamond's lower-left edge is centred on the median line from
    // the edge's midpoint (-1125, 625) to the centre: only the across-the-median part counts.
    QTest::newRow("diamond code digit") << 12 << 0 << QStringLiteral("7") << QString::fromUtf8("宋体")
                                        << QPointF(-1125, 625) << QPointF() << 50.0;
}

// Digits, Latin letters and brackets among Chinese stand in the middle of the cells the
// per-character layouts give them, as the ideographs do: each glyph's ink centred along the
// line within a tenth of its cell, whatever face draws it.
void TstSealPlacement::narrowCharactersCentredInCells()
{
    QFETCH(int, type);
    QFETCH(int, runIndex);
    QFETCH(QString, text);
    QFETCH(QString, family);
    QFETCH(QPointF, start);
    QFETCH(QPointF, pitch);
    QFETCH(double, cellWidth);
    std::unique_ptr<CSealBase> seal = makeSeal(type);
    QVERIFY(seal);
    std::function<void(QPainter *)> draw;
    CBianMa code;
    if (runIndex == 0) {
        QVERIFY(seal->GetSealBianMa(code));
        code.strText = text;
        code.strFontName = family;
        code.bXieTi = false; // an upright glyph: its ink's middle is its foot's
        QVERIFY(seal->SetSealBianMa(code));
        draw = [&](QPainter *p) { seal->DrawBianMa(p, code, nullptr); };
    } else {
        CWenZi run(*runOf(*seal, runIndex));
        run.strText = text;
        run.strFontName = family;
        run.bPtsValid = false;
        setRun(*seal, runIndex, run);
        draw = [&](QPainter *p) { seal->DrawShiJi(p); };
    }
    QImage scratch(8, 8, QImage::Format_ARGB32);
    QPainter warmUp(&scratch);
    seal->DrawShiJi(&warmUp); // lays the runs out, the free text's in its own cells
    warmUp.end();
    // The run's own glyphs: the code, or the run drawn alone.
    const QList<GlyphInk> glyphs = runIndex == 0
        ? glyphInks(draw)
        : glyphInks([&](QPainter *p) { seal->DrawSealText(p, *runOf(*seal, runIndex), nullptr); });
    QCOMPARE(glyphs.size(), int(text.size()));
    saveForLooking(paint(*seal, draw), QStringLiteral("narrow_in_cells_%1_%2.png").arg(type).arg(runIndex));
    for (int i = 0; i < glyphs.size(); ++i) {
        double off;
        if (pitch.isNull()) {
            // Along the baseline from the median line (through start and the seal centre)
            // to the foot of the ink.
            const QPointF m = start;
            const QPointF p = glyphs[i].foot;
            const QPointF a = glyphs[i].along;
            off = (p.x() * m.y() - p.y() * m.x()) / (a.x() * m.y() - a.y() * m.x());
        } else {
            const QPointF cell = start + i * pitch;
            off = dot(glyphs[i].centre - cell, glyphs[i].along);
        }
        qInfo("%s: glyph %d ink %.1f off its cell's middle (%.1f %% of the cell)",
              QTest::currentDataTag(), i, off, 100 * off / cellWidth);
        QVERIFY2(std::abs(off) <= 0.1 * cellWidth,
                 qPrintable(QStringLiteral("glyph %1 is %2 % of its cell off the middle")
                                .arg(i).arg(100 * off / cellWidth)));
    }
}

void TstSealPlacement::latinLineLongerThanItsLine_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("runIndex"); // 0: the code run
    QTest::addColumn<QPointF>("lineStart"); // page units
    QTest::addColumn<QPointF>("lineEnd");
    const QPointF shift = 325 * QPointF(std::sqrt(0.5), std::sqrt(0.5));
    QTest::newRow("square wheel seal, lower line") << 14 << 4 << QPointF(-1750, 0) << QPointF(1750, 0);
    QTest::newRow("VAT seal title") << 15 << 1 << QPointF(-2400, 0) << QPointF(2400, 0);
    QTest::newRow("horizontal text item") << 35 << 1 << QPointF(-3500, 0) << QPointF(3500, 0);
    QTest::newRow("free text item") << 37 << 1 << QPointF(-2100, 2100) + shift
                                    << QPointF(2100, -2100) + shift;
    QTest::newRow("code on a rectangle frame") << 14 << 0 << QPointF(-800, 0) << QPointF(800, 0);
}

// A Latin text longer than its straight line (or the free text's diagonal) keeps its
// order and stays on the line: each glyph after the one before, all ink between the
// line's ends, as on the ring. Also after the seal is saved and read back.
void TstSealPlacement::latinLineLongerThanItsLine()
{
    QFETCH(int, type);
    QFETCH(int, runIndex);
    QFETCH(QPointF, lineStart);
    QFETCH(QPointF, lineEnd);
    const QString text = QStringLiteral("JIANGYU QINGHE SOFTWARE CO LTD");
    std::unique_ptr<CSealBase> seal = makeSeal(type);
    QVERIFY(seal);
    CBianMa code;
    if (runIndex == 0) {
        QVERIFY(seal->GetSealBianMa(code));
        code.strText = text;
        code.dLong = 16;
        code.dZiWidth = 1;
        code.dZiHeight = 1.5;
        QVERIFY(seal->SetSealBianMa(code));
    } else {
        CWenZi run(*runOf(*seal, runIndex));
        run.strText = text;
        run.bPtsValid = false;
        setRun(*seal, runIndex, run);
    }
    const QPointF dir = (lineEnd - lineStart) / std::hypot(lineEnd.x() - lineStart.x(), lineEnd.y() - lineStart.y());
    const double length = dot(lineEnd - lineStart, dir);
    for (const bool reread : {false, true}) {
        if (reread) {
            QByteArray bytes;
            QDataStream out(&bytes, QIODevice::WriteOnly);
            seal->serialize(out);
            std::unique_ptr<CSealBase> back = makeSeal(type);
            QDataStream in(bytes);
            back->deserialize(in, 3);
            seal = std::move(back);
        }
        const auto draw = [&](QPainter *p) {
            if (runIndex == 0)
                seal->DrawBianMa(p, code, nullptr);
            else if (type == 37)
                seal->DrawShiJi(p);
            else
                seal->DrawSealText(p, *runOf(*seal, runIndex), nullptr);
        };
        const QList<GlyphInk> glyphs = glyphInks(draw);
        QCOMPARE(glyphs.size(), 26); // every letter, no space
        if (!reread)
            saveForLooking(paint(*seal, [&](QPainter *p) { seal->DrawShiJi(p); draw(p); }),
                           QStringLiteral("latin_line_%1_%2.png").arg(type).arg(runIndex));
        double last = -1e9;
        double first = 1e9, end = -1e9;
        for (int i = 0; i < glyphs.size(); ++i) {
            const double at = dot(glyphs[i].centre - lineStart, dir);
            QVERIFY2(at > last, qPrintable(QStringLiteral("%1glyph %2 at %3 after %4")
                                               .arg(reread ? "read back: " : "").arg(i).arg(at).arg(last)));
            last = at;
            for (const QPointF &corner : glyphs[i].box) {
                first = std::min(first, dot(corner - lineStart, dir));
                end = std::max(end, dot(corner - lineStart, dir));
            }
        }
        qInfo("%s%s: ink from %.0f to %.0f along a line of %.0f", QTest::currentDataTag(),
              reread ? " (read back)" : "", first, end, length);
        QVERIFY2(first >= -20 && end <= length + 20,
                 qPrintable(QStringLiteral("ink from %1 to %2 on a line of %3").arg(first).arg(end).arg(length)));
    }
}

void TstSealPlacement::tibetanMarksAndDigitsDrawn_data()
{
    QTest::addColumn<bool>("code");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("drawn");
    // The head mark with its shad, then BA, KA with subjoined RA and the syllable mark, SHA
    // with its vowel, SA with the mark: five units, the last one drawn too.
    QTest::newRow("ring run after a head mark") << false << QString::fromUtf8("༄༅།བཀྲ་ཤིས་") << 5;
    QTest::newRow("code of Tibetan digits") << true << QString::fromUtf8("༡༢༣༤") << 4;
    QTest::newRow("ring run with a year") << false << QString::fromUtf8("ལོ་༢༠༢༤") << 5;
}

// Tibetan text that starts with a head mark keeps its last letter, and Tibetan digits take
// a cell each: a code number in Tibetan digits is drawn, inside the round seal's frame.
void TstSealPlacement::tibetanMarksAndDigitsDrawn()
{
    QFETCH(bool, code);
    QFETCH(QString, text);
    QFETCH(int, drawn);
    std::unique_ptr<CSealBase> seal = makeSeal(24);
    QVERIFY(seal);
    CBianMa number;
    QVERIFY(seal->GetSealBianMa(number));
    number.strText = text;
    number.strFontName = QStringLiteral("Microsoft Himalaya");
    number.bAtKuang = false;
    number.dZiWidth = 1.5;
    number.dZiHeight = 2.2;
    number.dLiKuang = 0.6;
    number.dAngle = 70;
    CWenZi run(*seal->GetDiYiWenZiPtr());
    run.strText = text;
    run.strFontName = QStringLiteral("Microsoft Himalaya");
    run.bPtsValid = false;
    QVERIFY(seal->SetDiYiWenZi(run));
    CWenZi *live = seal->GetDiYiWenZiPtr();
    const auto draw = [&](QPainter *p) {
        if (code)
            seal->DrawBianMa(p, number, nullptr);
        else
            seal->DrawSealText(p, *live, nullptr);
    };
    const QList<QPainterPath> glyphs = glyphPaths(*seal, draw);
    saveForLooking(paint(*seal, [&](QPainter *p) { seal->DrawMainKuang(p, nullptr); draw(p); }),
                   QStringLiteral("tibetan_%1.png")
                       .arg(QString::fromUtf8(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('_'))));
    QCOMPARE(glyphs.size(), drawn);
    const InkReach ink = measureInk(glyphs, seal->mainKuang);
    QVERIFY2(ink.reach <= 1.0, qPrintable(QString::number(ink.reach)));
    QCOMPARE(ink.overlap, 0);
}

SEAL_TEST_MAIN(TstSealPlacement)
#include "tst_sealplacement.moc"
