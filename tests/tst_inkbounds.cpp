// Everything an item draws lies inside its ink bounds and the toolkit's bounds, however far
// the values the property pages allow carry the ink beyond the frame box.
#include "core/CBianMa.h"
#include "core/CChenLine.h"
#include "core/CSealBase.h"
#include "core/CWenZi.h"
#include "core/CZhuanLun.h"
#include "core/SealFactory.h"
#include "core/SealItemList.h"
#include "seals/CZhuHeSeal.h"
#include "support/sealtest.h"

#include <QDir>
#include <QGraphicsScene>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

using Dress = std::function<void(CSealBase *)>;

// Page units per pixel of the test drawing: 0.1 mm.
constexpr double kUnitsPerPixel = 10;

CWenZi *firstRun(CSealBase *seal)
{
    for (CWenZi *run : {seal->GetDiYiWenZiPtr(), seal->GetDiErWenZiPtr(),
                        seal->GetDiSanWenZiPtr(), seal->GetDiSiWenZiPtr()}) {
        if (run && !run->strText.isEmpty())
            return run;
    }
    return nullptr;
}

// Lays the run out, so that fine-tuning of its characters has placements to act on.
void layOut(CSealBase *seal)
{
    QImage scratch(8, 8, QImage::Format_ARGB32);
    QPainter painter(&scratch);
    painter.scale(0.001, 0.001);
    seal->DrawObject(&painter);
}

QString emblemPicture()
{
    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("emblem.png"));
    if (!QFile::exists(path)) {
        QImage picture(64, 64, QImage::Format_ARGB32);
        picture.fill(Qt::black);
        picture.save(path);
    }
    return path;
}

// Far-reaching values of each element the pages edit.
Dress runMoved(double x, double y)
{
    return [x, y](CSealBase *seal) {
        CWenZi *run = firstRun(seal);
        run->dXOffset = x;
        run->dYOffset = y;
        run->bPtsValid = false;
        seal->ResetImg();
    };
}

Dress characterTuned(double x, double y, double tilt, double pen, double grow)
{
    return [=](CSealBase *seal) {
        layOut(seal);
        CWenZi *run = firstRun(seal);
        QVERIFY(!run->lstZiPt.isEmpty());
        CWenZiPt &pt = run->lstZiPt.first();
        pt.ptOffset = QPointF(x, y);
        pt.dZiJiao = tilt;
        pt.dPenWidth = pen;
        pt.dZiWidth = grow;
        pt.dZiHeight = grow;
        seal->ResetImg();
    };
}

Dress largeCharacters(double mm, int pen)
{
    return [=](CSealBase *seal) {
        CWenZi *run = firstRun(seal);
        run->dZiWidth = mm;
        run->dZiHeight = mm;
        run->iPenWidth = pen;
        run->bPtsValid = false;
        seal->ResetImg();
    };
}

Dress codeOutside()
{
    return [](CSealBase *seal) {
        CBianMa *code = seal->GetSealBianMaPtr();
        QVERIFY(code);
        code->strText = QStringLiteral("1234567890123");
        code->dZiWidth = 6;
        code->dZiHeight = 9;
        code->dLiKuang = -12;
        code->dAngle = 140;
        code->dLong = 60;
        code->iPenWidth = 150;
        seal->ResetImg();
    };
}

Dress bandMoved()
{
    return [](CSealBase *seal) {
        CZhuanLun *band = seal->GetZhuanLunXianPtr();
        QVERIFY(band);
        band->dLineWidth = 3;
        band->dWidth = 70;
        band->dHeight = 30;
        band->dXOffset = 25;
        band->dYOffset = 30;
        seal->ResetImg();
    };
}

Dress linesOutside()
{
    return [](CSealBase *seal) {
        seal->mainKuang.dLineWidth = 2;
        if (CChenLine *liner = seal->GetChenXianPtr()) {
            liner->dLineWidth = 3;
            liner->dJianJu = -9;
        }
        if (CChenLine *inner = seal->GetNeiKuangPtr()) {
            inner->dLineWidth = 2.5;
            inner->dJianJu = -16;
        }
        CWenLine &lines = seal->mainKuang.wenLine;
        lines.iLineNum = 30;
        lines.dLineWidth = 3;
        lines.bPathValid = false;
        seal->ResetImg();
    };
}

Dress emblemMoved(bool star)
{
    return [star](CSealBase *seal) {
        seal->SetHasIcon(true);
        if (star) {
            seal->SetStarIcon(true);
            seal->sealIcon.dLineWidth = 4;
        } else {
            seal->sealIcon.LoadIconBmp(emblemPicture());
        }
        seal->sealIcon.SetSize(30, 24);
        seal->sealIcon.dXOffset = 28;
        seal->sealIcon.dYOffset = -26;
        seal->ResetImg();
    };
}

Dress turned(Dress dress, double angle, bool mirror)
{
    return [=](CSealBase *seal) {
        if (dress)
            dress(seal);
        seal->dRotate = angle;
        seal->SetMirror(mirror);
        seal->ResetImg();
    };
}

Dress wornOut(Dress dress)
{
    return [=](CSealBase *seal) {
        dress(seal);
        seal->SetNoice(30);
    };
}

Dress embossed()
{
    return [](CSealBase *seal) {
        seal->SetEmboss(emblemPicture());
        seal->dRotate = 25;
        seal->ResetImg();
    };
}

// A sheet of paper for the emboss display: 800 pixels (145 mm at 140 dpi) square.
QString paperPicture()
{
    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("paper.png"));
    if (!QFile::exists(path)) {
        QImage picture(800, 800, QImage::Format_ARGB32);
        picture.fill(QColor(205, 195, 170));
        picture.save(path);
    }
    return path;
}

Dress emblemEnlarged()
{
    return [](CSealBase *seal) {
        seal->sealIcon.SetSize(40, 40);
        seal->sealIcon.dXOffset = 30;
        seal->sealIcon.dYOffset = -28;
        seal->ResetImg();
    };
}

Dress widePen(double mm)
{
    return [mm](CSealBase *seal) {
        seal->mainKuang.dLineWidth = mm;
        seal->sealIcon.dLineWidth = mm;
        seal->ResetImg();
    };
}

// The drawing of one item at 0.1 mm a pixel over the given page area.
QImage drawn(const std::function<void(QPainter *)> &draw, const QRectF &area)
{
    QImage image(int(area.width() / kUnitsPerPixel) + 1, int(area.height() / kUnitsPerPixel) + 1,
                 QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.scale(1 / kUnitsPerPixel, 1 / kUnitsPerPixel);
    painter.translate(-area.topLeft());
    draw(&painter);
    return image;
}

// Pixels with ink outside the bounds (in page units, grown by two pixels for antialiased
// edges), and how far the farthest reaches beyond them.
struct Overflow {
    int pixels = 0;
    double reach = 0;
    int inked = 0;
};

Overflow overflow(const QImage &image, const QRectF &area, const QRectF &bounds)
{
    const double grow = 2 * kUnitsPerPixel;
    const QRectF allowed = bounds.adjusted(-grow, -grow, grow, grow);
    Overflow result;
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = line[x];
            if (qRed(p) > 250 && qGreen(p) > 250 && qBlue(p) > 250)
                continue;
            ++result.inked;
            const QPointF at = area.topLeft() + QPointF(x + 0.5, y + 0.5) * kUnitsPerPixel;
            if (allowed.contains(at))
                continue;
            ++result.pixels;
            const double dx = std::max({allowed.left() - at.x(), at.x() - allowed.right(), 0.0});
            const double dy = std::max({allowed.top() - at.y(), at.y() - allowed.bottom(), 0.0});
            result.reach = std::max(result.reach, std::hypot(dx, dy));
        }
    }
    return result;
}

void saveOnFailure(const QImage &image, const Overflow &found)
{
    if (!found.pixels)
        return;
    const QString name = QString::fromLatin1(QTest::currentDataTag())
                             .replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]+")),
                                      QStringLiteral("-"));
    image.save(QDir(sealTestOutputDir()).filePath(QStringLiteral("inkbounds-%1.png").arg(name)));
}

} // namespace

Q_DECLARE_METATYPE(Dress)

class TestInkBounds : public QObject
{
    Q_OBJECT

private slots:
    void drawingStaysInside_data();
    void drawingStaysInside();
    void groupStaysInside();
    void wornInkBeyondTheFrame_data();
    void wornInkBeyondTheFrame();
    void capsOnlyAtOpenEnds_data();
    void capsOnlyAtOpenEnds();
    void embossedInkBeyondTheFrame_data();
    void embossedInkBeyondTheFrame();
};

void TestInkBounds::drawingStaysInside_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<Dress>("dress");
    // Every kind with wide pens (the picture item draws its picture only).
    for (int kind = ST_LIANGZI; kind < ST_IMAGE; ++kind)
        QTest::addRow("kind %d, 6 mm pens, turned and mirrored", kind)
            << kind << turned(widePen(6), 33, true);
    // Each kind with text: its first run far off, then one character fine-tuned far off.
    for (int kind = ST_LIANGZI; kind <= ST_RENYWENZI; ++kind) {
        std::unique_ptr<QGraphicsItem> probe(createSeal(SEAL_TYPE(kind)));
        auto *seal = static_cast<CSealBase *>(probe.get());
        CWenZi *run = firstRun(seal);
        if (!run)
            continue;
        QTest::addRow("kind %d, run moved 35 mm", kind) << kind << runMoved(-35, 35);
        // Kinds that draw copies of the run have no placements of their own to tune.
        layOut(seal);
        if (!run->lstZiPt.isEmpty())
            QTest::addRow("kind %d, character tuned 40 mm", kind)
                << kind << characterTuned(40, -40, 30, 2, 8);
    }
    QTest::newRow("round seal, 30 mm characters, 4 mm strokes")
        << int(ST_YUANG) << largeCharacters(30, 400);
    QTest::newRow("text item, 40 mm characters") << int(ST_SHUPWENZI) << largeCharacters(40, 300);
    QTest::newRow("ring text item, 40 mm characters")
        << int(ST_HUANPWENZI) << largeCharacters(40, 300);
    QTest::newRow("round seal, code outside the frame") << int(ST_YUANCW) << codeOutside();
    QTest::newRow("oval seal, code outside the frame") << int(ST_FAPZY) << codeOutside();
    QTest::newRow("diamond seal, code outside the frame") << int(ST_LINXING) << codeOutside();
    for (int kind : {ST_FZHUANLUN2, ST_FZHUANLUN1, ST_ELLIPSEZL, ST_YUANZL2})
        QTest::addRow("kind %d, wheel band moved and widened", kind) << kind << bandMoved();
    for (int kind : {ST_YUANG, ST_ELLIPSE, ST_SIZIF, ST_SANJIAO, ST_LINXING, ST_JUXINX})
        QTest::addRow("kind %d, liner, inner line and pattern lines outside", kind)
            << kind << linesOutside();
    QTest::newRow("round seal, emblem picture moved") << int(ST_YUANG) << emblemMoved(false);
    QTest::newRow("round seal, star moved, 4 mm outline") << int(ST_YUANG) << emblemMoved(true);
    QTest::newRow("round seal, run moved, turned") << int(ST_YUANG)
                                                   << turned(runMoved(20, 30), 140, false);
    QTest::newRow("round seal, run moved, mirrored")
        << int(ST_YUANG) << turned(runMoved(20, 30), 0, true);
    QTest::newRow("round seal, run moved, worn") << int(ST_YUANG) << wornOut(runMoved(20, 30));
    QTest::newRow("round seal, embossed and turned") << int(ST_YUANG) << embossed();
    QTest::newRow("star, 5 mm outline, turned") << int(ST_STARX) << turned(widePen(5), 17, false);
}

void TestInkBounds::drawingStaysInside()
{
    QFETCH(int, kind);
    QFETCH(Dress, dress);
    QGraphicsScene scene;
    auto *seal = static_cast<CSealBase *>(createSeal(SEAL_TYPE(kind)));
    QVERIFY(seal);
    scene.addItem(seal);
    seal->SetCenterPt(QPointF(150, 150));
    dress(seal);
    const QRectF ink = seal->GetInkRect();
    const QRectF toolkit = seal->sceneBoundingRect();
    const QRectF area = ink.united(seal->GetSealRect()).adjusted(-6000, -6000, 6000, 6000);
    const QImage image = drawn([seal](QPainter *p) { seal->DrawObject(p); }, area);
    const Overflow beyondInk = overflow(image, area, ink);
    const Overflow beyondToolkit = overflow(image, area, toolkit);
    saveOnFailure(image, beyondInk.pixels ? beyondInk : beyondToolkit);
    QVERIFY2(beyondInk.inked > 100, "nothing drawn");
    QVERIFY2(beyondInk.pixels == 0,
             qPrintable(QStringLiteral("%1 pixels up to %2 mm beyond the ink bounds")
                            .arg(beyondInk.pixels)
                            .arg(beyondInk.reach / 100)));
    QVERIFY2(beyondToolkit.pixels == 0,
             qPrintable(QStringLiteral("%1 pixels up to %2 mm beyond the toolkit's bounds")
                            .arg(beyondToolkit.pixels)
                            .arg(beyondToolkit.reach / 100)));
}

// A group draws its members: their drawing lies inside the members' bounds.
void TestInkBounds::groupStaysInside()
{
    QGraphicsScene scene;
    auto *round = static_cast<CSealBase *>(createSeal(ST_YUANG));
    auto *line = static_cast<CSealBase *>(createSeal(ST_SHUIPX));
    round->SetCenterPt(QPointF(120, 150));
    line->SetCenterPt(QPointF(190, 150));
    runMoved(10, 40)(round);
    widePen(8)(line);
    auto *group = new CZhuHeSeal(nullptr);
    group->addToGroup({round, line});
    scene.addItem(group);
    QRectF bounds;
    for (QGraphicsItem *member : group->childItems())
        bounds = bounds.united(member->sceneBoundingRect());
    const QRectF area = group->GetSealRect().adjusted(-8000, -8000, 8000, 8000);
    const QImage image = drawn([group](QPainter *p) { group->drawObject(p); }, area);
    const Overflow beyond = overflow(image, area, bounds);
    saveOnFailure(image, beyond);
    QVERIFY(beyond.inked > 100);
    QVERIFY2(beyond.pixels == 0, qPrintable(QString::number(beyond.pixels)));
}

void TestInkBounds::wornInkBeyondTheFrame_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<Dress>("dress");
    QTest::addColumn<double>("rotation");
    QTest::newRow("round seal, run 30 mm down") << int(ST_YUANG) << runMoved(0, 30) << 0.0;
    QTest::newRow("round seal, run moved, turned")
        << int(ST_YUANG) << runMoved(20, 30) << 140.0;
    QTest::newRow("line, 5 mm pen") << int(ST_SHUIPX) << widePen(5) << 0.0;
    QTest::newRow("line, 5 mm pen, turned") << int(ST_SHUIPX) << widePen(5) << 30.0;
}

// Worn, an item keeps the ink its drawing puts beyond the frame box: the noise raster
// holds it, with its grain punched in.
void TestInkBounds::wornInkBeyondTheFrame()
{
    QFETCH(int, kind);
    QFETCH(Dress, dress);
    QFETCH(double, rotation);
    QGraphicsScene scene;
    auto *seal = static_cast<CSealBase *>(createSeal(SEAL_TYPE(kind)));
    scene.addItem(seal);
    seal->SetCenterPt(QPointF(150, 150));
    dress(seal);
    seal->dRotate = rotation;
    seal->ResetImg();
    const QRectF area = seal->GetInkRect().adjusted(-2000, -2000, 2000, 2000);
    // Ink outside the turned frame box, whose corners are tested through the turn.
    QTransform toFrame;
    toFrame.translate(15000, 15000);
    toFrame.rotate(rotation);
    toFrame.translate(-15000, -15000);
    const QTransform fromPage = toFrame.inverted();
    const QRectF frame(15000 - seal->mainKuang.dWidth * 50, 15000 - seal->mainKuang.dHeight * 50,
                       seal->mainKuang.dWidth * 100, seal->mainKuang.dHeight * 100);
    auto beyondFrame = [&](const QImage &image) {
        const QRectF grown = frame.adjusted(-30, -30, 30, 30);
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QRgb p = image.pixel(x, y);
                if (qRed(p) < 150 || qGreen(p) > 120)
                    continue; // not red ink
                const QPointF at = area.topLeft() + QPointF(x + 0.5, y + 0.5) * kUnitsPerPixel;
                count += grown.contains(fromPage.map(at)) ? 0 : 1;
            }
        return count;
    };
    const QImage vectors = drawn([seal](QPainter *p) { seal->DrawObject(p); }, area);
    seal->SetNoice(30);
    const QImage worn = drawn([seal](QPainter *p) { seal->DrawObject(p); }, area);
    worn.save(QDir(sealTestOutputDir())
                  .filePath(QStringLiteral("inkbounds-worn-%1.png")
                                .arg(QString::fromLatin1(QTest::currentDataTag())
                                         .replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]+")),
                                                  QStringLiteral("-")))));
    const int drawnBeyond = beyondFrame(vectors);
    const int wornBeyond = beyondFrame(worn);
    QVERIFY2(drawnBeyond > 200, qPrintable(QString::number(drawnBeyond)));
    // About a third of the grain is punched out.
    QVERIFY2(wornBeyond > drawnBeyond / 3,
             qPrintable(QStringLiteral("%1 of %2").arg(wornBeyond).arg(drawnBeyond)));
    // Where the vectors put it: worn ink lies on drawn ink.
    int wornInk = 0;
    int onDrawn = 0;
    for (int y = 0; y < worn.height(); ++y)
        for (int x = 0; x < worn.width(); ++x) {
            if (qGreen(worn.pixel(x, y)) > 120)
                continue;
            ++wornInk;
            onDrawn += qGreen(vectors.pixel(x, y)) < 250 ? 1 : 0;
        }
    QVERIFY2(onDrawn > wornInk * 0.97, qPrintable(QStringLiteral("%1 of %2").arg(onDrawn).arg(wornInk)));
    // And nothing falls outside the bounds.
    const Overflow beyond = overflow(worn, area, seal->GetInkRect());
    QCOMPARE(beyond.pixels, 0);
}

void TestInkBounds::capsOnlyAtOpenEnds_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QMarginsF>("beyond"); // ink beyond the frame box, page units
    // Round and oval frames are closed outlines stroked inside their box: no caps.
    QTest::newRow("round seal") << int(ST_YUANG) << QMarginsF(0, 0, 0, 0);
    QTest::newRow("oval seal") << int(ST_ELLIPSE) << QMarginsF(0, 0, 0, 0);
    QTest::newRow("oval drawing item") << int(ST_ELLIPSEX) << QMarginsF(0, 0, 0, 0);
    // A 1 mm line has round caps of 0.5 mm at both ends.
    QTest::newRow("horizontal line") << int(ST_SHUIPX) << QMarginsF(50, 0, 50, 0);
    QTest::newRow("vertical line") << int(ST_SHUZX) << QMarginsF(0, 50, 0, 50);
}

// The ink of a default item: what its pens cover beyond the frame box, caps only where a
// line ends.
void TestInkBounds::capsOnlyAtOpenEnds()
{
    QFETCH(int, kind);
    QFETCH(QMarginsF, beyond);
    std::unique_ptr<CSealBase> seal(static_cast<CSealBase *>(createSeal(SEAL_TYPE(kind))));
    seal->SetCenterPt(QPointF(100, 100));
    const QRectF box = seal->GetSealRect();
    const QRectF ink = seal->GetInkRect();
    const QMarginsF found(box.left() - ink.left(), box.top() - ink.top(),
                          ink.right() - box.right(), ink.bottom() - box.bottom());
    QVERIFY2(qAbs(found.left() - beyond.left()) < 0.01 && qAbs(found.top() - beyond.top()) < 0.01
                 && qAbs(found.right() - beyond.right()) < 0.01
                 && qAbs(found.bottom() - beyond.bottom()) < 0.01,
             qPrintable(QStringLiteral("%1 %2 %3 %4")
                            .arg(found.left())
                            .arg(found.top())
                            .arg(found.right())
                            .arg(found.bottom())));
}

void TestInkBounds::embossedInkBeyondTheFrame_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<Dress>("dress");
    QTest::newRow("round seal, run 30 mm down") << int(ST_YUANG) << runMoved(0, 30);
    QTest::newRow("round seal, run 25 mm up and left") << int(ST_YUANG) << runMoved(-25, -25);
    QTest::newRow("line, 5 mm pen") << int(ST_SHUIPX) << widePen(5);
    QTest::newRow("round seal, picture moved and enlarged") << int(ST_YUANG) << emblemEnlarged();
    QTest::newRow("round seal, nothing beyond") << int(ST_YUANG) << Dress();
}

// Embossed, an item presses all the ink its drawing reaches into the paper, beyond its
// frame box too, and its pictures take that ink in.
void TestInkBounds::embossedInkBeyondTheFrame()
{
    QFETCH(int, kind);
    QFETCH(Dress, dress);
    constexpr double kDpi = 140;
    const auto make = [&](bool emboss) {
        auto *seal = static_cast<CSealBase *>(createSeal(SEAL_TYPE(kind)));
        seal->SetCenterPt(QPointF(60, 60));
        // The plain item carries the paper as its emblem, as the relief's drawing does.
        if (emboss)
            seal->SetEmboss(paperPicture());
        else
            seal->sealIcon.LoadIconBmp(paperPicture());
        if (dress)
            dress(seal);
        return seal;
    };
    QGraphicsScene scene;
    CSealBase *plain = make(false);
    CSealBase *embossed = make(true);
    scene.addItem(plain);
    scene.addItem(embossed);
    // The paper's pixels are the page's at 140 dpi from its origin.
    QImage flat(800, 800, QImage::Format_ARGB32);
    flat.fill(Qt::white);
    {
        QPainter painter(&flat);
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.scale(kDpi / 2540, kDpi / 2540);
        plain->DrawObject(&painter);
    }
    QImage shown(800, 800, QImage::Format_ARGB32);
    shown.fill(Qt::white);
    {
        QPainter painter(&shown);
        painter.scale(kDpi / 2540, kDpi / 2540);
        embossed->DrawObject(&painter);
    }
    const QImage paper = embossed->sealIcon.getImage(nullptr)->convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(paper.size(), QSize(800, 800));
    // Outside the frame box and the display's cross, two pixels around: where the drawing
    // has an edge the relief shows one, and the relief shows nothing else.
    const QRectF frame = plain->GetSealRect().adjusted(-60, -60, 60, 60);
    const QRectF ink = plain->GetInkRect().adjusted(-60, -60, 60, 60);
    int edges = 0;
    int pressed = 0;
    int astray = 0;
    for (int y = 0; y + 1 < 800; ++y) {
        for (int x = 0; x + 1 < 800; ++x) {
            const QPointF at = QPointF(x + 0.5, y + 0.5) * 2540 / kDpi;
            if (frame.contains(at))
                continue;
            const bool edge = flat.pixel(x, y) != flat.pixel(x + 1, y + 1);
            const bool relief = paper.pixel(x, y) != qRgb(205, 195, 170);
            edges += edge;
            pressed += relief;
            astray += relief && !ink.contains(at);
        }
    }
    QImage sheet(1600, 800, QImage::Format_ARGB32);
    sheet.fill(Qt::white);
    {
        QPainter painter(&sheet);
        painter.drawImage(0, 0, flat);
        painter.drawImage(800, 0, shown);
    }
    sheet.save(QDir(sealTestOutputDir())
                   .filePath(QStringLiteral("inkbounds-embossed-%1.png")
                                 .arg(QString::fromLatin1(QTest::currentDataTag())
                                          .replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]+")),
                                                   QStringLiteral("-")))));
    QVERIFY2(pressed >= edges / 4 && (edges > 0) == (pressed > 0),
             qPrintable(QStringLiteral("%1 pressed of %2 edges").arg(pressed).arg(edges)));
    QCOMPARE(astray, 0);
    // Pictures of the embossed item take its ink beyond the frame box (to a pixel of the
    // relief, 0.18 mm), and only the frame box when there is none.
    const QRectF picture = sealItemPictureRect(embossed);
    const QRectF drawnInk = plain->GetInkRect().united(plain->GetSealRect());
    QVERIFY2(picture.adjusted(-20, -20, 20, 20).contains(drawnInk),
             qPrintable(QStringLiteral("%1 %2 %3 %4")
                            .arg(picture.x())
                            .arg(picture.y())
                            .arg(picture.width())
                            .arg(picture.height())));
    if (!edges)
        QCOMPARE(picture, embossed->GetSealRect());
}

SEAL_TEST_MAIN(TestInkBounds)
#include "tst_inkbounds.moc"
