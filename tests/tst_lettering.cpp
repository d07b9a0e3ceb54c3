// Text runs and code numbers as the base item draws them: glyph transforms, pens and
// fills, colours, reversed Latin words, the code run on each frame shape.
#include "core/CBianMa.h"
#include "core/CKuang.h"
#include "core/CSealBase.h"
#include "core/CWenZi.h"
#include "support/RecordingPaintDevice.h"
#include "support/sealtest.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QtMath>

#include <algorithm>
#include <cmath>

namespace {

class LetteringSeal : public CSealBase
{
public:
    LetteringSeal() : CSealBase(QPointF(0, 0), QColor(255, 0, 0)) {}
};

// A run whose placements are given by the test, so only the drawing is exercised.
CWenZi placedRun(const QString &text, const QList<CWenZiPt> &pts)
{
    CWenZi run;
    run.strFontName = QStringLiteral("SimSong");
    run.strText = text;
    run.dZiWidth = 4;
    run.dZiHeight = 4.3;
    run.lstZiPt = pts;
    run.bPtsValid = true;
    return run;
}

CWenZiPt placement(QPointF pos, double angle)
{
    CWenZiPt p;
    p.ptPos = pos;
    p.dAngle = angle;
    return p;
}

// A placement as a row of a data table.
struct PtRow
{
    QPointF pos;
    double angle = 0;
    QPointF offset;
    double ziJiao = 0;
    double dw = 0;
    double dh = 0;

    CWenZiPt toPt() const
    {
        CWenZiPt p = placement(pos, angle);
        p.ptOffset = offset;
        p.dZiJiao = ziJiao;
        p.dZiWidth = dw;
        p.dZiHeight = dh;
        return p;
    }
};

// The glyph outline of one character of a run drawn at a pixel size: its box's
// bottom-left corner at the origin. A CJK face's box is the em square centred on the ink
// of 国; a Mongolian face's spans its letters in every position, scaled to the pixel size.
QPainterPath expectedGlyph(const QString &family, int pixelSize, const QString &unit,
                           bool bold = true)
{
    QFont font;
    font.setFamily(family);
    font.setWeight(bold ? QFont::Bold : QFont::Normal);
    font.setPixelSize(pixelSize);
    QPainterPath path;
    path.addText(0, 0, font, unit);
    QPainterPath reference;
    if (family == QLatin1String("Mongolian Baiti")) {
        QString letters;
        for (ushort u = 0x1820; u <= 0x1842; ++u) {
            const QChar c(u), a(0x1820);
            letters += QString(c) + ' ' + c + a + ' ' + a + c + a + ' ' + a + c + ' ';
        }
        reference.addText(0, 0, font, letters);
        const QRectF box = reference.boundingRect();
        const double k = pixelSize / box.height();
        return QTransform::fromScale(k, k).map(path.translated(0, -box.bottom()));
    }
    reference.addText(0, 0, font, QString::fromUtf8("国"));
    return path.translated(0, -(reference.boundingRect().center().y() + pixelSize / 2.0));
}

bool fuzzyTransform(const QTransform &a, const QTransform &b, double eps = 1e-3)
{
    return std::abs(a.m11() - b.m11()) < eps && std::abs(a.m12() - b.m12()) < eps
        && std::abs(a.m21() - b.m21()) < eps && std::abs(a.m22() - b.m22()) < eps
        && std::abs(a.dx() - b.dx()) < 1e-2 && std::abs(a.dy() - b.dy()) < 1e-2;
}

QString describe(const QTransform &t)
{
    return QStringLiteral("(%1 %2 %3 %4 | %5 %6)")
        .arg(t.m11())
        .arg(t.m12())
        .arg(t.m21())
        .arg(t.m22())
        .arg(t.dx())
        .arg(t.dy());
}

// Glyph fills in drawing order (one per drawn unit).
QList<RecordedOp> glyphFills(const RecordingPaintDevice &device)
{
    QList<RecordedOp> out;
    for (const RecordedOp &op : device.ops(RecordedOp::Path))
        if (op.isFilled())
            out << op;
    return out;
}

// Device position of a glyph's box origin.
QPointF origin(const RecordedOp &op)
{
    return op.transform.map(QPointF(0, 0));
}

double polarDeg(QPointF p)
{
    return std::atan2(p.y(), p.x()) * 180.0 / M_PI;
}

} // namespace

Q_DECLARE_METATYPE(PtRow)

class TestLettering : public QObject
{
    Q_OBJECT

private slots:
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral(".*"))); }
    void glyphTransform_data();
    void glyphTransform();
    void nonPositiveHeightSkipsUnit();
    void penAndFill_data();
    void penAndFill();
    void negativeAndTexture();
    void glyphsOnOneAnother_data();
    void glyphsOnOneAnother();
    void glyphsOutOfView_data();
    void glyphsOutOfView();
    void reversedLatinWords_data();
    void reversedLatinWords();
    void codeOnCircle();
    void straightCode_data();
    void straightCode();
    void diamondCode_data();
    void diamondCode();
    void cachesFollowTheirInputs();
};

// The transform each unit's glyph is drawn with: run rotation about the seal centre,
// glyph angle, the vertical-run turn and swap, per-character tilt and width scale.
void TestLettering::glyphTransform_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("glyphFamily");
    QTest::addColumn<double>("wenZiJiao");
    QTest::addColumn<PtRow>("pt");
    QTest::addColumn<QTransform>("expected");
    QTest::addColumn<int>("pixelSize");

    // 4 x 4.3 mm characters: width scale 4 / 4.3.
    QTest::newRow("straight run") << "SimSong" << "国" << "SimSong" << 0.0 << PtRow{QPointF(-1000, 215), 0}
                                  << QTransform(0.930233, 0, 0, 1, -1000, 215) << 430;

    // Glyph angle 20 less the run's 10 degrees; the position turned 10 degrees
    // counter-clockwise on the page: (0, -1500) goes to (-260.472, -1477.212).
    QTest::newRow("ring run turned by the run angle")
        << "SimSong" << "国" << "SimSong" << 10.0 << PtRow{QPointF(0, -1500), 20}
        << QTransform(0.984808 * 0.930233, 0.173648 * 0.930233, -0.173648, 0.984808, -260.472,
                      -1477.212)
        << 430;

    const PtRow offset{QPointF(1000, 0), 90, QPointF(0, 5)};
    // (1000, 500) turned by 90 degrees counter-clockwise is (500, -1000); glyph angle 0.
    QTest::newRow("fine-tune offset turns with the run")
        << "SimSong" << "国" << "SimSong" << 90.0 << offset << QTransform(0.930233, 0, 0, 1, 500, -1000) << 430;

    // Vertical glyphs: moved by (430 sin 90, -430 cos 90), turned by 90 + 90, width and
    // height swapped: pixel size 400, width scale 4.3 / 4.
    QTest::newRow("vertical run") << "@SimSong" << "国" << "SimSong" << 0.0 << PtRow{QPointF(-215, -1000), 90}
                                  << QTransform(-1.075, 0, 0, -1, 215, -1000) << 400;

    // A Mongolian word is drawn vertical in its own family: moved up by the 430 height,
    // turned by 0 + 90, width and height swapped, its length fitted to the 430 height
    // (the scale along the word, 1 here, is 430 over the outline's length).
    QTest::newRow("Mongolian word") << "SimSong" << QString::fromUtf8("ᠮᠣᠩᠭᠣᠯ")
                                    << "Mongolian Baiti" << 0.0 << PtRow{QPointF(0, 0), 0}
                                    << QTransform(0, 1, -1, 0, 0, -430) << 400;

    const PtRow tuned{QPointF(0, 0), 0, QPointF(1, 2), 15, 1, -0.3};
    // 5 x 4 mm: tilted 15 degrees, width scale 1.25, pixel size 400.
    QTest::newRow("fine-tuned character")
        << "SimSong" << "国" << "SimSong" << 0.0 << tuned
        << QTransform(0.965926 * 1.25, 0.258819 * 1.25, -0.258819, 0.965926, 100, 200) << 400;
}

void TestLettering::glyphTransform()
{
    QFETCH(QString, family);
    QFETCH(QString, text);
    QFETCH(QString, glyphFamily);
    QFETCH(double, wenZiJiao);
    QFETCH(PtRow, pt);
    QFETCH(QTransform, expected);
    QFETCH(int, pixelSize);

    LetteringSeal seal;
    CWenZi run = placedRun(text, {pt.toPt()});
    run.strFontName = family;
    run.dWenZiJiao = wenZiJiao;

    RecordingPaintDevice device;
    QPainter painter(&device);
    seal.DrawSealText(&painter, run, nullptr);
    painter.end();

    const QList<RecordedOp> fills = glyphFills(device);
    QCOMPARE(fills.size(), 1);
    if (run.bMengWen()) {
        const double along = 430 / expectedGlyph(glyphFamily, pixelSize, text).boundingRect().right();
        expected = QTransform(expected.m11() * along, expected.m12() * along, expected.m21(),
                              expected.m22(), expected.dx(), expected.dy());
    }
    QVERIFY2(fuzzyTransform(fills[0].transform, expected),
             qPrintable(describe(fills[0].transform) + " != " + describe(expected)));
    // The outline is the glyph at the pixel size, "@" removed from the family, its box
    // standing on the origin.
    const QRectF got = fills[0].path.boundingRect();
    const QRectF want = expectedGlyph(glyphFamily, pixelSize, text).boundingRect();
    QVERIFY2(std::abs(got.top() - want.top()) < 1 && std::abs(got.bottom() - want.bottom()) < 1
                 && std::abs(got.width() - want.width()) < 1,
             qPrintable(QStringLiteral("outline %1 %2 %3 %4").arg(got.x()).arg(got.y())
                            .arg(got.width()).arg(got.height())));
    QVERIFY(got.bottom() <= 0.5);
    QCOMPARE(fills[0].path.fillRule(), Qt::WindingFill);
}

void TestLettering::nonPositiveHeightSkipsUnit()
{
    LetteringSeal seal;
    CWenZiPt flat = placement(QPointF(500, 0), 0);
    flat.dZiHeight = -4.3; // fine-tuned to a height of 0
    CWenZiPt below = placement(QPointF(1000, 0), 0);
    below.dZiHeight = -5; // below 0
    CWenZi run = placedRun(QStringLiteral("江屿青"), {placement(QPointF(0, 0), 0), flat, below});

    RecordingPaintDevice device;
    QPainter painter(&device);
    seal.DrawSealText(&painter, run, nullptr);
    painter.end();

    const QList<RecordedOp> fills = glyphFills(device);
    QCOMPARE(fills.size(), 1);
    QCOMPARE(origin(fills[0]), QPointF(0, 0));
}

void TestLettering::penAndFill_data()
{
    QTest::addColumn<bool>("hollow");
    QTest::addColumn<int>("penWidth");
    QTest::addColumn<double>("finePen");
    QTest::addColumn<bool>("stroked");
    QTest::addColumn<bool>("filled");
    QTest::addColumn<double>("strokeWidth");

    QTest::newRow("filled, no thickening") << false << 0 << 0.0 << false << true << 0.0;
    QTest::newRow("filled, pen 6 is not stroked") << false << 6 << 0.0 << false << true << 6.0;
    QTest::newRow("filled, pen 7 is stroked first") << false << 7 << 0.0 << true << true << 7.0;
    QTest::newRow("filled, fine-tuned pen adds up") << false << 2 << 0.05 << true << true << 7.0;
    QTest::newRow("hollow, hairline") << true << 0 << 0.0 << true << false << 0.0;
    QTest::newRow("hollow, pen 3") << true << 3 << 0.0 << true << false << 3.0;
}

void TestLettering::penAndFill()
{
    QFETCH(bool, hollow);
    QFETCH(int, penWidth);
    QFETCH(double, finePen);
    QFETCH(bool, stroked);
    QFETCH(bool, filled);
    QFETCH(double, strokeWidth);

    LetteringSeal seal;
    CWenZiPt pt = placement(QPointF(0, 0), 0);
    pt.dPenWidth = finePen;
    CWenZi run = placedRun(QStringLiteral("青"), {pt});
    run.bHollow = hollow;
    run.iPenWidth = penWidth;

    RecordingPaintDevice device;
    QPainter painter(&device);
    seal.DrawSealText(&painter, run, nullptr);
    painter.end();

    const QList<RecordedOp> ops = device.ops(RecordedOp::Path);
    QCOMPARE(ops.size(), int(stroked) + int(filled));
    if (stroked) {
        const RecordedOp &s = ops.first();
        QVERIFY(s.isStroked());
        QVERIFY(!s.isFilled());
        QCOMPARE(s.pen.widthF(), strokeWidth);
        QCOMPARE(s.pen.capStyle(), Qt::RoundCap);
        QCOMPARE(s.pen.joinStyle(), Qt::BevelJoin);
        QCOMPARE(s.pen.style(), Qt::SolidLine);
        QCOMPARE(s.pen.color(), QColor(255, 0, 0));
    }
    if (filled) {
        const RecordedOp &f = ops.last();
        QVERIFY(f.isFilled());
        QVERIFY(!f.isStroked());
        QCOMPARE(f.brush.color(), QColor(255, 0, 0));
        QCOMPARE(f.brush.style(), Qt::SolidPattern);
    }
}

void TestLettering::glyphsOnOneAnother_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("step");  // device pixels between placements
    QTest::addColumn<double>("scale"); // device pixels a page unit
    QTest::addColumn<int>("drawn");
    // 20 placements; a glyph is 430 units high.
    QTest::newRow("one character 0.3 px apart") << QString(20, QChar(0x56FD)) << 0.3 << 1.0 << 6;
    QTest::newRow("two characters in turn") << QStringLiteral("国青").repeated(10) << 0.3 << 1.0 << 20;
    QTest::newRow("one character 1.5 px apart") << QString(20, QChar(0x56FD)) << 1.5 << 1.0 << 20;
    QTest::newRow("glyphs of 4 px 0.5 px apart") << QString(20, QChar(0x56FD)) << 0.5 << 0.01 << 20;
}

// On screen a glyph landing on the one drawn before it, within a device pixel and a
// sixteenth of its size, is left out (the first, every one a pixel on, and the last
// stay); other characters, glyphs further apart and small glyphs are all drawn.
void TestLettering::glyphsOnOneAnother()
{
    QFETCH(QString, text);
    QFETCH(double, step);
    QFETCH(double, scale);
    QFETCH(int, drawn);
    LetteringSeal seal;
    QList<CWenZiPt> pts;
    for (int i = 0; i < 20; ++i)
        pts.append(placement(QPointF(1000 + i * step / scale, 1000), 0));
    CWenZi run = placedRun(text, pts);

    RecordingPaintDevice device;
    QPainter painter(&device);
    painter.scale(scale, scale);
    seal.DrawSealText(&painter, run, nullptr);
    painter.end();
    const QList<RecordedOp> ops = device.ops(RecordedOp::Path);
    QCOMPARE(ops.size(), drawn);
    QCOMPARE(ops.first().transform.dx(), 1000 * scale);
    QVERIFY(qAbs(ops.last().transform.dx() - (1000 * scale + 19 * step)) < 1e-6);
}

void TestLettering::glyphsOutOfView_data()
{
    QTest::addColumn<QPointF>("at");   // the placement, device pixels (one a page unit)
    QTest::addColumn<int>("penWidth"); // the run's pen, page units
    QTest::addColumn<bool>("clipped"); // to the left half of the 4000 x 4000 device
    QTest::addColumn<int>("drawn");    // paths handed to the device
    // The glyph box stands on the placement: 400 wide, 430 high, ink above the placement.
    QTest::newRow("inside") << QPointF(1000, 1000) << 0 << false << 1;
    QTest::newRow("left of the device") << QPointF(-1000, 1000) << 0 << false << 0;
    QTest::newRow("across the left edge") << QPointF(-200, 1000) << 0 << false << 1;
    QTest::newRow("right of the device") << QPointF(4100, 1000) << 0 << false << 0;
    QTest::newRow("above the device") << QPointF(1000, -10) << 0 << false << 0;
    QTest::newRow("below the device") << QPointF(1000, 4500) << 0 << false << 0;
    // A 60-unit pen reaches 30 beyond the outline: stroked and filled while it reaches in.
    QTest::newRow("stroke reaching in from above") << QPointF(1000, -15) << 60 << false << 2;
    QTest::newRow("filled only, there") << QPointF(1000, -15) << 0 << false << 0;
    QTest::newRow("stroke short of the device") << QPointF(1000, -100) << 60 << false << 0;
    QTest::newRow("outside the clip") << QPointF(3000, 1000) << 0 << true << 0;
    QTest::newRow("across the clip's edge") << QPointF(1800, 1000) << 0 << true << 1;
}

// On a screen or a raster a glyph whose outline, grown by its pen's reach, lies wholly
// outside the device or its clip is neither filled nor stroked; one reaching in is drawn
// whole.
void TestLettering::glyphsOutOfView()
{
    QFETCH(QPointF, at);
    QFETCH(int, penWidth);
    QFETCH(bool, clipped);
    QFETCH(int, drawn);
    LetteringSeal seal;
    CWenZi run = placedRun(QStringLiteral("国"), {placement(at, 0)});
    run.iPenWidth = penWidth;

    // Recorded as a raster device of the same size would be drawn.
    class RasterDevice : public RecordingPaintDevice
    {
    public:
        int devType() const override { return QInternal::CustomRaster; }
    } device;
    QPainter painter(&device);
    if (clipped)
        painter.setClipRect(QRectF(0, 0, 2000, 4000));
    seal.DrawSealText(&painter, run, nullptr);
    painter.end();
    const QList<RecordedOp> ops = device.ops(RecordedOp::Path);
    QCOMPARE(ops.size(), drawn);
    for (const RecordedOp &op : ops)
        QCOMPARE(op.transform.dx(), at.x());
}

void TestLettering::negativeAndTexture()
{
    LetteringSeal seal;
    seal.SetYangSeal(false);
    CWenZi run = placedRun(QStringLiteral("青"), {placement(QPointF(0, 0), 0)});
    run.iPenWidth = 10;

    {
        RecordingPaintDevice device;
        QPainter painter(&device);
        seal.DrawSealText(&painter, run, nullptr);
        painter.end();
        const QList<RecordedOp> ops = device.ops(RecordedOp::Path);
        QCOMPARE(ops.size(), 2);
        QCOMPARE(ops[0].pen.color(), QColor(255, 255, 255));
        QCOMPARE(ops[1].brush.color(), QColor(255, 255, 255));
    }
    {
        QImage tile(8, 8, QImage::Format_ARGB32);
        tile.fill(QColor(0, 0, 255));
        const QBrush texture(tile);
        RecordingPaintDevice device;
        QPainter painter(&device);
        seal.DrawSealText(&painter, run, &texture);
        painter.end();
        const QList<RecordedOp> ops = device.ops(RecordedOp::Path);
        QCOMPARE(ops.size(), 2);
        QCOMPARE(ops[0].pen.brush().style(), Qt::TexturePattern);
        QCOMPARE(ops[1].brush.style(), Qt::TexturePattern);
    }
}

void TestLettering::reversedLatinWords_data()
{
    QTest::addColumn<bool>("leftToRight");
    QTest::addColumn<QString>("shown");
    QTest::newRow("left to right") << true << "SealWorks";
    QTest::newRow("right to left: words reversed, each readable") << false << "WorksSeal";
}

// A straight Latin run read from the left: every drawn glyph is identified by its
// outline and the glyphs are ordered by their place on the page.
void TestLettering::reversedLatinWords()
{
    QFETCH(bool, leftToRight);
    QFETCH(QString, shown);

    LetteringSeal seal;
    CWenZi run;
    run.strFontName = QStringLiteral("SimSong");
    run.strText = QStringLiteral("Seal Works");
    run.dWidth = 40;
    run.dHeight = 6;
    run.dZiWidth = 3;
    run.dZiHeight = 4;
    run.bHengPai = true;
    run.bHuanPai = false;
    run.bLetToRight = leftToRight;

    RecordingPaintDevice device;
    QPainter painter(&device);
    seal.DrawSealText(&painter, run, nullptr);
    painter.end();
    QCOMPARE(run.strText, QStringLiteral("Seal Works"));

    QList<QPair<double, QChar>> seen;
    for (const RecordedOp &op : glyphFills(device)) {
        if (op.path.isEmpty())
            continue;
        QChar which;
        for (QChar c : QStringLiteral("SealWorks")) {
            const QPainterPath want = expectedGlyph(QStringLiteral("SimSong"), 400, QString(c));
            const QRectF a = want.boundingRect(), b = op.path.boundingRect();
            if (std::abs(a.left() - b.left()) < 0.01 && std::abs(a.right() - b.right()) < 0.01
                && std::abs(a.top() - b.top()) < 0.01 && std::abs(a.bottom() - b.bottom()) < 0.01
                && want.elementCount() == op.path.elementCount())
                which = c;
        }
        QVERIFY(!which.isNull());
        seen << qMakePair(op.deviceOutline().boundingRect().center().x(), which);
    }
    std::sort(seen.begin(), seen.end(),
              [](const auto &a, const auto &b) { return a.first < b.first; });
    QString read;
    for (const auto &s : seen)
        read += s.second;
    QCOMPARE(read, shown);
}

// An on-frame code on a round seal: white on a positive seal, spread over dAngle at the
// bottom, turned one degree counter-clockwise.
void TestLettering::codeOnCircle()
{
    LetteringSeal seal;
    seal.mainKuang = CKuang(42, 42, 1, KUANG_ELLIPSE, 0);
    CBianMa code(QStringLiteral("SimSong"), QStringLiteral("888888"), 1, 1.5, 8, 0.5, 30, 0,
                 true, false, false, false);

    RecordingPaintDevice device;
    QPainter painter(&device);
    seal.DrawBianMa(&painter, code, nullptr);
    painter.end();

    const QList<RecordedOp> fills = glyphFills(device);
    QCOMPARE(fills.size(), 6);
    for (const RecordedOp &op : fills)
        QCOMPARE(op.brush.color(), QColor(255, 255, 255));
    QVERIFY(seal.bYangSeal);

    // Digits advance 0.5 mm: the first centre lies 0.25 mm of arc inside the left end
    // of the 30-degree arc (polar angle 105 on the page, y down), the last inside the
    // right end (75); the 1-degree turn takes 1 from both.
    const double quarter = 25.0 / 2100.0 * 180.0 / M_PI;
    const QPointF first = fills.first().deviceOutline().boundingRect().center();
    const QPointF last = fills.last().deviceOutline().boundingRect().center();
    QVERIFY2(std::abs(polarDeg(first) - (105 - quarter - 1)) < 0.3,
             qPrintable(QString::number(polarDeg(first))));
    QVERIFY2(std::abs(polarDeg(last) - (75 + quarter - 1)) < 0.3,
             qPrintable(QString::number(polarDeg(last))));
    // Characters stand inside the circle on its line.
    for (const RecordedOp &op : fills) {
        const QPointF c = op.deviceOutline().boundingRect().center();
        const double r = std::hypot(c.x(), c.y());
        QVERIFY2(r > 1990 && r < 2060, qPrintable(QString::number(r)));
    }

    // Inside the frame a code keeps the seal colour.
    code.bAtKuang = false;
    RecordingPaintDevice inside;
    QPainter p2(&inside);
    seal.DrawBianMa(&p2, code, nullptr);
    p2.end();
    for (const RecordedOp &op : glyphFills(inside))
        QCOMPARE(op.brush.color(), QColor(255, 0, 0));

    code.strText.clear();
    RecordingPaintDevice empty;
    QPainter p3(&empty);
    seal.DrawBianMa(&p3, code, nullptr);
    p3.end();
    QCOMPARE(empty.ops().size(), 0);
}

void TestLettering::straightCode_data()
{
    QTest::addColumn<int>("shape");
    QTest::addColumn<bool>("atKuang");
    QTest::addColumn<bool>("atTop");
    QTest::addColumn<double>("baseline");
    QTest::addColumn<QColor>("color");

    // Frame 40 x 30 mm, line 1 mm; characters 1.5 mm high, 0.5 mm from the frame.
    // On the frame the glyph boxes (1375 .. 1525) are centred on the line at 1450.
    const QColor white(255, 255, 255);
    const QColor red(255, 0, 0);
    QTest::newRow("on the frame") << int(KUANG_JUXING) << true << false << 1525.0 << white;
    QTest::newRow("on the frame, top flag ignored")
        << int(KUANG_JUXING) << true << true << 1525.0 << white;
    // Inside: the baseline 0.15 + 0.5 mm above the inner edge at 1400.
    QTest::newRow("inside") << int(KUANG_JUXING) << false << false << 1335.0 << red;
    QTest::newRow("inside a rounded frame")
        << int(KUANG_YUANJIAO) << false << true << 1335.0 << red;
}

void TestLettering::straightCode()
{
    QFETCH(int, shape);
    QFETCH(bool, atKuang);
    QFETCH(bool, atTop);
    QFETCH(double, baseline);
    QFETCH(QColor, color);

    LetteringSeal seal;
    seal.mainKuang = CKuang(30, 40, 1, KUANG_TYPE(shape), 2);
    // Ideographs fill their cells: each glyph's origin is its cell's corner.
    CBianMa code(QStringLiteral("SimSong"), QString::fromUtf8("甲乙丙丁"), 1, 1.5, 10, 0.5, 30, 0,
                 atKuang, atTop, false, false);

    RecordingPaintDevice device;
    QPainter painter(&device);
    seal.DrawBianMa(&painter, code, nullptr);
    painter.end();

    const QList<RecordedOp> fills = glyphFills(device);
    QCOMPARE(fills.size(), 4);
    // Four 1 mm advances share the 10 mm line with five 1.2 mm gaps.
    const double xs[] = {-380, -160, 60, 280};
    for (int i = 0; i < 4; ++i) {
        const QPointF o = origin(fills[i]);
        QVERIFY2(std::abs(o.x() - xs[i]) < 0.01 && std::abs(o.y() - baseline) < 0.01,
                 qPrintable(QStringLiteral("%1 %2").arg(o.x()).arg(o.y())));
        QCOMPARE(fills[i].brush.color(), color);
    }
}

void TestLettering::diamondCode_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("atKuang");
    QTest::addColumn<bool>("atTop");
    QTest::addColumn<QList<QPointF>>("origins");

    // 45 x 25 mm diamond, line 1 mm; characters 0.5 x 0.7 mm, length 3.8 mm.
    // The edge from (-2250, 0) to (0, 1250) runs at atan2(25, 45) = 29.0546 degrees;
    // the opposite edge lies 2185.42 away.
    QTest::newRow("on the lower-left edge")
        << QString::fromUtf8("甲乙") << true << true
        << QList<QPointF>{QPointF(-1275.646, 524.148), QPointF(-987.175, 684.410)};
    QTest::newRow("on the upper-right edge")
        << QString::fromUtf8("甲乙") << true << false
        << QList<QPointF>{QPointF(871.397, -668.654), QPointF(1159.869, -508.392)};
    QTest::newRow("inside the lower-left edge")
        << QString::fromUtf8("甲乙") << false << true
        << QList<QPointF>{QPointF(-1136.655, 446.931), QPointF(-848.184, 607.193)};
    QTest::newRow("inside the upper-right edge")
        << QString::fromUtf8("甲乙") << false << false
        << QList<QPointF>{QPointF(701.519, -574.277), QPointF(989.991, -414.015)};
    QTest::newRow("one character centred on the median")
        << QString::fromUtf8("七") << true << true << QList<QPointF>{QPointF(-1131.410, 604.279)};
}

void TestLettering::diamondCode()
{
    QFETCH(QString, text);
    QFETCH(bool, atKuang);
    QFETCH(bool, atTop);
    QFETCH(QList<QPointF>, origins);

    LetteringSeal seal;
    seal.mainKuang = CKuang(25, 45, 1, KUANG_LINGXING, 0);
    CBianMa code(QStringLiteral("SimSong"), text, 0.5, 0.7, 3.8, 0.5, 30, 0, atKuang, atTop,
                 true, false);

    RecordingPaintDevice device;
    QPainter painter(&device);
    seal.DrawBianMa(&painter, code, nullptr);
    painter.end();

    const QList<RecordedOp> fills = glyphFills(device);
    QCOMPARE(fills.size(), origins.size());
    for (int i = 0; i < origins.size(); ++i) {
        const QPointF o = origin(fills[i]);
        QVERIFY2(std::abs(o.x() - origins[i].x()) < 0.01 && std::abs(o.y() - origins[i].y()) < 0.01,
                 qPrintable(QStringLiteral("%1 %2").arg(o.x(), 0, 'f', 3).arg(o.y(), 0, 'f', 3)));
        // Baseline along the edge.
        const QPointF dir = fills[i].transform.map(QPointF(1, 0)) - o;
        QVERIFY(std::abs(std::atan2(dir.y(), dir.x()) * 180 / M_PI - 29.0546) < 0.01);
        QCOMPARE(fills[i].brush.color(), atKuang ? QColor(255, 255, 255) : QColor(255, 0, 0));
    }
    if (origins.size() == 1) {
        // The middle of its 0.5 mm baseline lies on the line from the edge's midpoint
        // (-1125, 625) to the centre.
        const double edge = 29.0546 * M_PI / 180;
        const QPointF c = origin(fills[0]) + 25 * QPointF(std::cos(edge), std::sin(edge));
        QVERIFY(std::abs(c.x() * 625 - c.y() * -1125) / std::hypot(1125, 625) < 0.05);
    }
}

// Drawing keeps no stale layout or outline: a changed code, frame or family is drawn
// as it now is, and the same inputs draw the same again.
void TestLettering::cachesFollowTheirInputs()
{
    auto draw = [](LetteringSeal &seal, const CBianMa &code) {
        RecordingPaintDevice device;
        QPainter painter(&device);
        seal.DrawBianMa(&painter, code, nullptr);
        painter.end();
        QList<QPair<QTransform, QRectF>> out;
        for (const RecordedOp &op : glyphFills(device))
            out << qMakePair(op.transform, op.path.boundingRect());
        return out;
    };
    LetteringSeal seal;
    seal.mainKuang = CKuang(40, 40, 1, KUANG_ELLIPSE, 0);
    CBianMa code(QStringLiteral("SimSong"), QStringLiteral("1111"), 1, 1.5, 8, 0.5, 30, 0,
                 false, false, false, false);
    const auto first = draw(seal, code);
    QCOMPARE(draw(seal, code), first);

    code.strText = QStringLiteral("1118");
    const auto changedText = draw(seal, code);
    QCOMPARE(changedText.size(), 4);
    QCOMPARE(changedText[0], first[0]);
    QVERIFY(changedText[3].second != first[3].second);

    code.strText = QStringLiteral("1111");
    seal.mainKuang.dWidth = 50;
    const auto changedFrame = draw(seal, code);
    QVERIFY(changedFrame[0].first.dx() != first[0].first.dx());

    seal.mainKuang.dWidth = 40;
    code.dAngle = 60;
    QVERIFY(draw(seal, code)[0].first.dx() != first[0].first.dx());

    code.dAngle = 30;
    code.strFontName = QStringLiteral("Microsoft YaHei");
    const auto changedFamily = draw(seal, code);
    QVERIFY(changedFamily[0].second != first[0].second);
}

SEAL_TEST_MAIN(TestLettering)
#include "tst_lettering.moc"
