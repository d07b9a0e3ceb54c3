// Pattern lines of the main frame: outlines, positions, curves, caching and drawing.
#include "core/CKuang.h"
#include "core/sealrandom.h"
#include "support/sealtest.h"

#include <QDir>
#include <QImage>
#include <QPainter>

#include <cmath>
#include <deque>

namespace {

// One generated line: start, the two control points (curves only) and end.
struct Line
{
    QPointF start;
    QPointF c1;
    QPointF c2;
    QPointF end;
    bool curved = false;
};

QList<Line> linesOf(const QPainterPath &path)
{
    QList<Line> lines;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element el = path.elementAt(i);
        if (el.isMoveTo()) {
            lines.append(Line{QPointF(el), {}, {}, QPointF(el)});
        } else if (el.isLineTo()) {
            lines.last().end = QPointF(el);
        } else if (el.isCurveTo()) {
            lines.last().curved = true;
            lines.last().c1 = QPointF(el);
            lines.last().c2 = QPointF(path.elementAt(i + 1));
            lines.last().end = QPointF(path.elementAt(i + 2));
            i += 2;
        }
    }
    return lines;
}

bool near(QPointF a, QPointF b, double tol)
{
    return std::fabs(a.x() - b.x()) <= tol && std::fabs(a.y() - b.y()) <= tol;
}

QString text(QPointF p)
{
    return QStringLiteral("(%1, %2)").arg(p.x(), 0, 'f', 3).arg(p.y(), 0, 'f', 3);
}

// Feeds the given rand() values in order and counts the draws.
struct FedRand
{
    explicit FedRand(std::deque<int> values)
        : queue(std::move(values))
    {
        setSealRandSource([this] {
            ++draws;
            if (queue.empty())
                return 0;
            const int v = queue.front();
            queue.pop_front();
            return v;
        });
    }
    ~FedRand() { setSealRandSource({}); }
    std::deque<int> queue;
    int draws = 0;
};

// A frame with pattern-line settings, as a table row (a frame copy drops its settings).
struct FrameCase
{
    KUANG_TYPE type;
    double w;
    double h;
    double lw;
    int n;
    bool straight;
    bool even;
    double corner = 0;
    bool poWai = true;
    bool poNei = true;

    CKuang make() const
    {
        CKuang k(h, w, lw, type, corner);
        k.wenLine.iLineNum = n;
        k.wenLine.bZhiXian = straight;
        k.wenLine.bFullRandom = !even;
        k.wenLine.bPoWai = poWai;
        k.wenLine.bPoNei = poNei;
        k.wenLine.dLineWidth = 0.1;
        return k;
    }
};

CKuang frame(KUANG_TYPE type, double w, double h, double lw, int n, bool straight, bool even,
             double corner = 0)
{
    return FrameCase{type, w, h, lw, n, straight, even, corner}.make();
}

FrameCase row(KUANG_TYPE type, double w, double h, double lw, int n, bool straight, bool even,
              double corner = 0)
{
    return FrameCase{type, w, h, lw, n, straight, even, corner};
}

void draw(CKuang &k, const QColor &colour = Qt::white)
{
    QImage img(8, 8, QImage::Format_ARGB32);
    QPainter p(&img);
    k.DrawWenXian(&p, colour);
}

} // namespace

Q_DECLARE_METATYPE(FrameCase)

class TestKuangWenXian : public QObject
{
    Q_OBJECT

private slots:
    void init() { setSealRandSource({}); }

    void straightLines_data();
    void straightLines();
    void randomShift_data();
    void randomShift();
    void wrapBack_data();
    void wrapBack();
    void curves();
    void ellipseSpreadOverRing();
    void ellipseLinesAtTheirDistances_data();
    void ellipseLinesAtTheirDistances();
    void degenerateFrames_data();
    void degenerateFrames();
    void cachedUntilInvalid();
    void nothingToDraw();
};

void TestKuangWenXian::straightLines_data()
{
    QTest::addColumn<FrameCase>("kuangCase");
    QTest::addColumn<QList<QPointF>>("starts");
    QTest::addColumn<QList<QPointF>>("ends");
    QTest::addColumn<double>("tol");

    // 40 x 30 mm, line 1 mm: outer walk 14000 long, inner box inset 100 (13200).
    QTest::newRow("rectangle, four even lines")
        << row(KUANG_JUXING, 40, 30, 1, 4, true, true)
        << QList<QPointF>{{-2000, 1500}, {1500, 1500}, {2000, -1500}, {-1500, -1500}}
        << QList<QPointF>{{-1900, 1400}, {1400, 1400}, {1900, -1400}, {-1400, -1400}} << 1e-9;
    // Cut-corner and rounded frames lay their lines on the plain rectangle.
    QTest::newRow("cut-corner uses the rectangle")
        << row(KUANG_QIEJIAO, 40, 30, 1, 4, true, true, 5)
        << QList<QPointF>{{-2000, 1500}, {1500, 1500}, {2000, -1500}, {-1500, -1500}}
        << QList<QPointF>{{-1900, 1400}, {1400, 1400}, {1900, -1400}, {-1400, -1400}} << 1e-9;
    QTest::newRow("rounded uses the rectangle")
        << row(KUANG_YUANJIAO, 40, 30, 1, 4, true, true, 5)
        << QList<QPointF>{{-2000, 1500}, {1500, 1500}, {2000, -1500}, {-1500, -1500}}
        << QList<QPointF>{{-1900, 1400}, {1400, 1400}, {1900, -1400}, {-1400, -1400}} << 1e-9;
    {
        // Not breaking through: start 0.2 LW inside the outer edge, end at 0.8 LW.
        FrameCase k = row(KUANG_JUXING, 40, 30, 1, 1, true, true);
        k.poWai = false;
        k.poNei = false;
        QTest::newRow("rectangle, inside the frame line")
            << k << QList<QPointF>{{-1980, 1480}} << QList<QPointF>{{-1920, 1420}} << 1e-9;
    }
    // Circle of radius 2000, inner radius 1900: the walk starts at the right-most
    // point and runs through the bottom first.
    QTest::newRow("circle, four even lines")
        << row(KUANG_ELLIPSE, 40, 40, 1, 4, true, true)
        << QList<QPointF>{{2000, 0}, {0, 2000}, {-2000, 0}, {0, -2000}}
        << QList<QPointF>{{1900, 0}, {0, 1900}, {-1900, 0}, {0, -1900}} << 0.5;
    // Diamond 40 x 30: side 2500; the inner diagonals shrink by 2 * 100 / 0.6 and
    // 2 * 100 / 0.8.
    QTest::newRow("diamond, four even lines")
        << row(KUANG_LINGXING, 40, 30, 1, 4, true, true)
        << QList<QPointF>{{-2000, 0}, {0, 1500}, {2000, 0}, {0, -1500}}
        << QList<QPointF>{{-1833.333333, 0}, {0, 1375}, {1833.333333, 0}, {0, -1375}} << 1e-5;
    // Apex-down triangle 40 x 30: base on the top edge, the lines half a step in.
    QTest::newRow("triangle apex down")
        << row(KUANG_SANJIAO, 40, 30, 1, 3, true, true, 0)
        << QList<QPointF>{{-131.482908, -1500}, {1109.400392, -164.100589},
                          {-963.533203, 54.700196}}
        << QList<QPointF>{{-119.199005, -1400}, {1005.753713, -188.908133},
                          {-873.514290, 9.451002}}
        << 1e-5;
    // Apex up: the same layout mirrored in y, on the frame that is drawn.
    QTest::newRow("triangle apex up")
        << row(KUANG_SANJIAO, 40, 30, 1, 3, true, true, 1)
        << QList<QPointF>{{-131.482908, 1500}, {1109.400392, 164.100589},
                          {-963.533203, -54.700196}}
        << QList<QPointF>{{-119.199005, 1400}, {1005.753713, 188.908133},
                          {-873.514290, -9.451002}}
        << 1e-5;
}

void TestKuangWenXian::straightLines()
{
    QFETCH(FrameCase, kuangCase);
    CKuang kuang = kuangCase.make();
    QFETCH(QList<QPointF>, starts);
    QFETCH(QList<QPointF>, ends);
    QFETCH(double, tol);

    draw(kuang);
    QVERIFY(kuang.wenLine.bPathValid);
    const QList<Line> lines = linesOf(kuang.wenLine.wenLinePath);
    QCOMPARE(lines.size(), starts.size());
    for (int i = 0; i < lines.size(); ++i) {
        QVERIFY(!lines[i].curved);
        QVERIFY2(near(lines[i].start, starts[i], tol),
                 qPrintable(QString("line %1 starts at %2").arg(i).arg(text(lines[i].start))));
        QVERIFY2(near(lines[i].end, ends[i], tol),
                 qPrintable(QString("line %1 ends at %2").arg(i).arg(text(lines[i].end))));
    }
}

void TestKuangWenXian::randomShift_data()
{
    QTest::addColumn<int>("randValue");
    QTest::addColumn<QPointF>("start");
    QTest::addColumn<QPointF>("end");

    // 40 x 30 rectangle, two lines, step 7000 outside and 6600 inside; line 1 moves
    // by (5 - u) tenths of a step with u = trunc(r / 2147483647 * 10).
    QTest::newRow("r 0: half a step on") << 0 << QPointF(-1500, -1500)
                                          << QPointF(-1400, -1400);
    QTest::newRow("r just below a tenth: still half a step on")
        << 214748364 << QPointF(-1500, -1500) << QPointF(-1400, -1400);
    QTest::newRow("r half: even") << 1073741824 << QPointF(2000, -1500)
                                  << QPointF(1900, -1400);
    QTest::newRow("r largest: half a step back") << 2147483647 << QPointF(1500, 1500)
                                                 << QPointF(1400, 1400);
}

void TestKuangWenXian::randomShift()
{
    QFETCH(int, randValue);
    QFETCH(QPointF, start);
    QFETCH(QPointF, end);

    // Line 0 gets the largest draw: half a step back from the origin, counted from the
    // end of the walk, so it stays on the frame (on the top edge, not above it).
    FedRand fed({2147483647, randValue});
    CKuang k = frame(KUANG_JUXING, 40, 30, 1, 2, true, false);
    draw(k);
    QCOMPARE(fed.draws, 2);
    const QList<Line> lines = linesOf(k.wenLine.wenLinePath);
    QCOMPARE(lines.size(), 2);
    QVERIFY2(near(lines[0].start, QPointF(-1500, -1500), 1e-9), qPrintable(text(lines[0].start)));
    QVERIFY2(near(lines[0].end, QPointF(-1400, -1400), 1e-9), qPrintable(text(lines[0].end)));
    QVERIFY2(near(lines[1].start, start, 1e-9), qPrintable(text(lines[1].start)));
    QVERIFY2(near(lines[1].end, end, 1e-9), qPrintable(text(lines[1].end)));
}

void TestKuangWenXian::wrapBack_data()
{
    QTest::addColumn<FrameCase>("kuangCase");
    QTest::addColumn<QPointF>("start");

    // Four lines; line 0 with the largest draw sits half a step before the walk's
    // origin, counted back from the end of the walk.
    QTest::newRow("rectangle: up the left edge") << row(KUANG_JUXING, 40, 30, 1, 4, true, false)
                                                 << QPointF(-2000, -250);
    QTest::newRow("circle: seven eighths round")
        << row(KUANG_ELLIPSE, 40, 40, 1, 4, true, false) << QPointF(1414.2136, -1414.2136);
    // Diamond side 2500, s = 10000 - 1250 on the last side (sin 0.8, cos 0.6).
    QTest::newRow("diamond: on the last side") << row(KUANG_LINGXING, 40, 30, 1, 4, true, false)
                                               << QPointF(-1000, -750);
}

void TestKuangWenXian::wrapBack()
{
    QFETCH(FrameCase, kuangCase);
    QFETCH(QPointF, start);

    FedRand fed({2147483647, 0, 0, 0});
    CKuang k = kuangCase.make();
    draw(k);
    const QList<Line> lines = linesOf(k.wenLine.wenLinePath);
    QCOMPARE(lines.size(), 4);
    QVERIFY2(near(lines[0].start, start, 0.5), qPrintable(text(lines[0].start)));
}

void TestKuangWenXian::curves()
{
    // 40 x 30 rectangle, four even curves: the bend angle is s * pi / (2 * 4000).
    CKuang k = frame(KUANG_JUXING, 40, 30, 1, 4, false, true);
    draw(k);
    const QList<Line> lines = linesOf(k.wenLine.wenLinePath);
    QCOMPARE(lines.size(), 4);
    for (const Line &l : lines) {
        QVERIFY(l.curved);
        // The control points are symmetric about the line's midpoint.
        QVERIFY(near((l.c1 + l.c2) / 2, (l.start + l.end) / 2, 1e-9));
    }
    // Line 0, angle 0: v = ((-100) * 0 + 100 * 1, (-100) * 1 - 100 * 0) / 2.
    QVERIFY(near(lines[0].start, QPointF(-2000, 1500), 1e-9));
    QVERIFY2(near(lines[0].c1, QPointF(-2050, 1550), 1e-9), qPrintable(text(lines[0].c1)));
    QVERIFY2(near(lines[0].c2, QPointF(-1850, 1350), 1e-9), qPrintable(text(lines[0].c2)));
    QVERIFY(near(lines[0].end, QPointF(-1900, 1400), 1e-9));
    // Line 1, angle 3500 * 3.1415926 / 8000.
    QVERIFY2(near(lines[1].c1, QPointF(1441.206219, 1539.284747), 1e-5),
             qPrintable(text(lines[1].c1)));
    QVERIFY2(near(lines[1].c2, QPointF(1458.793781, 1360.715253), 1e-5),
             qPrintable(text(lines[1].c2)));

    // Coinciding ends give control points on the same spot.
    QPointF pts[4] = {{3, 4}, {}, {}, {3, 4}};
    CKuang::CReateBezer(pts, 0.7);
    QCOMPARE(pts[1], QPointF(3, 4));
    QCOMPARE(pts[2], QPointF(3, 4));
}

void TestKuangWenXian::ellipseSpreadOverRing()
{
    // 47 x 35 oval, 20 even lines: the starts lie a twentieth of the perimeter apart
    // all the way round, the closing gap included (perimeter about 12949.6).
    CKuang k = frame(KUANG_ELLIPSE, 47, 35, 1.2, 20, true, true);
    draw(k);
    const QList<Line> lines = linesOf(k.wenLine.wenLinePath);
    QCOMPARE(lines.size(), 20);
    const double step = 12949.584 / 20;
    for (int i = 0; i < 20; ++i) {
        const QPointF a = lines[i].start;
        const QPointF b = lines[(i + 1) % 20].start;
        const double chord = std::hypot(b.x() - a.x(), b.y() - a.y());
        QVERIFY2(std::fabs(chord - step) < step * 0.02,
                 qPrintable(QString("gap after line %1 is %2").arg(i).arg(chord)));
        // Every start on the outer ellipse, every end on the inner one (inset 120).
        const double onOuter = std::pow(a.x() / 2350, 2) + std::pow(a.y() / 1750, 2);
        const QPointF e = lines[i].end;
        const double onInner = std::pow(e.x() / 2230, 2) + std::pow(e.y() / 1630, 2);
        QVERIFY2(std::fabs(onOuter - 1) < 1e-3 && std::fabs(onInner - 1) < 1e-3,
                 qPrintable(QString("line %1").arg(i)));
    }
    // Line 5 sits a quarter round, at the bottom.
    QVERIFY2(near(lines[5].start, QPointF(0, 1750), 5), qPrintable(text(lines[5].start)));
}

void TestKuangWenXian::ellipseLinesAtTheirDistances_data()
{
    QTest::addColumn<double>("w");
    QTest::addColumn<double>("h");
    QTest::addColumn<int>("n");
    QTest::newRow("oval 40 x 30") << 40.0 << 30.0 << 12;
    QTest::newRow("circle 42") << 42.0 << 42.0 << 9;
    QTest::newRow("flat 200 x 3") << 200.0 << 3.0 << 16;
    QTest::newRow("flat 999.99 x 3") << 999.99 << 3.0 << 16;
    QTest::newRow("flat 99999 x 10") << 99999.0 << 10.0 << 16;
}

// Evenly spaced lines on an ellipse start i / n of the outer perimeter along its walk
// and end as far round the inner one, both measured here by summing a million chords.
void TestKuangWenXian::ellipseLinesAtTheirDistances()
{
    QFETCH(double, w);
    QFETCH(double, h);
    QFETCH(int, n);
    const double lw = 1;
    CKuang k = frame(KUANG_ELLIPSE, w, h, lw, n, true, true);
    draw(k);
    const QList<Line> lines = linesOf(k.wenLine.wenLinePath);
    QCOMPARE(lines.size(), n);
    if (w <= 1000) {
        // For the eye: the frame's band in grey, its lines in red, 1200 pixels wide.
        const double scale = 1200 / (w * 100);
        QImage picture(1220, int(h * 100 * scale) + 20, QImage::Format_ARGB32);
        picture.fill(Qt::white);
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.translate(picture.width() / 2.0, picture.height() / 2.0);
        painter.scale(scale, scale);
        QPainterPath band;
        band.addEllipse(QPointF(0, 0), w * 50, h * 50);
        band.addEllipse(QPointF(0, 0), w * 50 - 100 * lw, h * 50 - 100 * lw);
        painter.fillPath(band, QColor(200, 200, 200));
        k.DrawWenXian(&painter, QColor(255, 0, 0));
        painter.end();
        picture.save(QDir(sealTestOutputDir())
                         .filePath(QStringLiteral("kuangwenxian_%1.png")
                                       .arg(QString(QTest::currentDataTag()).replace(' ', '_'))));
    }
    for (const bool outer : {true, false}) {
        const double a = w * 50 - (outer ? 0 : 100 * lw);
        const double b = h * 50 - (outer ? 0 : 100 * lw);
        constexpr int kChords = 1 << 20;
        std::vector<double> walked(kChords + 1, 0.0);
        QPointF last(a, 0);
        for (int j = 1; j <= kChords; ++j) {
            const double t = 6.2831852 * j / kChords;
            const QPointF p(a * std::cos(t), b * std::sin(t));
            walked[j] = walked[j - 1] + std::hypot(p.x() - last.x(), p.y() - last.y());
            last = p;
        }
        const double perimeter = walked[kChords];
        for (int i = 0; i < n; ++i) {
            const QPointF p = outer ? lines[i].start : lines[i].end;
            double t = std::atan2(p.y() / b, p.x() / a);
            if (t < 0)
                t += 2 * M_PI;
            const double at = t / 6.2831852 * kChords;
            const int j = std::min(kChords - 1, int(at));
            const double along = walked[j] + (walked[j + 1] - walked[j]) * (at - j);
            QVERIFY2(std::fabs(along - perimeter * i / n) < 0.5,
                     qPrintable(QString("%1 line %2 at %3, not %4")
                                    .arg(outer ? "start of" : "end of")
                                    .arg(i)
                                    .arg(along, 0, 'f', 2)
                                    .arg(perimeter * i / n, 0, 'f', 2)));
        }
    }
}

void TestKuangWenXian::degenerateFrames_data()
{
    QTest::addColumn<FrameCase>("kuangCase");
    QTest::addColumn<int>("lineCount");

    QTest::newRow("diamond without width") << row(KUANG_LINGXING, 0, 30, 1, 4, true, true) << 0;
    QTest::newRow("diamond without height") << row(KUANG_LINGXING, 40, 0, 1, 4, false, true)
                                            << 0;
    QTest::newRow("triangle without width") << row(KUANG_SANJIAO, 0, 30, 1, 4, true, true) << 0;
    QTest::newRow("triangle without height") << row(KUANG_SANJIAO, 40, 0, 1, 4, true, true)
                                             << 0;
    // A rectangle without width still has straight lines up its two sides; curves have no
    // defined bend there and are left out.
    QTest::newRow("rectangle without width, straight")
        << row(KUANG_JUXING, 0, 30, 1, 4, true, true) << 4;
    QTest::newRow("rectangle without width, curved")
        << row(KUANG_JUXING, 0, 30, 1, 4, false, true) << 0;
    // A count from a hostile file is kept but generates a bounded number of lines.
    QTest::newRow("count of 2^31 - 1 from a file")
        << row(KUANG_JUXING, 40, 30, 1, 2147483647, true, true) << 9999;
}

void TestKuangWenXian::degenerateFrames()
{
    QFETCH(FrameCase, kuangCase);
    CKuang kuang = kuangCase.make();
    QFETCH(int, lineCount);

    draw(kuang);
    const QPainterPath &path = kuang.wenLine.wenLinePath;
    QCOMPARE(linesOf(path).size(), lineCount);
    for (int i = 0; i < path.elementCount(); ++i)
        QVERIFY(std::isfinite(path.elementAt(i).x) && std::isfinite(path.elementAt(i).y));
}

void TestKuangWenXian::cachedUntilInvalid()
{
    FedRand fed({100000000, 2000000000, 700000000, 1500000000, 300000000, 1900000000});
    CKuang k = frame(KUANG_JUXING, 40, 30, 1, 3, false, false);
    draw(k);
    const QPainterPath first = k.wenLine.wenLinePath;
    draw(k);
    QCOMPARE(fed.draws, 3);
    QCOMPARE(k.wenLine.wenLinePath, first);

    // Assigning new geometry marks the path not valid: the next drawing draws anew.
    k = CKuang(30, 40, 1, KUANG_JUXING, 0);
    draw(k);
    QCOMPARE(fed.draws, 6);
    QVERIFY(k.wenLine.wenLinePath != first);
    QCOMPARE(linesOf(k.wenLine.wenLinePath).size(), 3);

    // New settings come with a path not valid: a new count regenerates.
    CWenLine settings = k.wenLine;
    settings.iLineNum = 5;
    settings.bPathValid = false;
    k.wenLine = settings;
    draw(k);
    QCOMPARE(linesOf(k.wenLine.wenLinePath).size(), 5);
}

void TestKuangWenXian::nothingToDraw()
{
    CKuang none = frame(KUANG_JUXING, 40, 30, 1, 0, true, true);
    draw(none);
    QVERIFY(none.wenLine.bPathValid);
    QVERIFY(none.wenLine.wenLinePath.isEmpty());

    // An unknown shape generates nothing and stays not valid.
    CKuang odd = frame(KUANG_TYPE(7), 40, 30, 1, 4, true, true);
    draw(odd);
    QVERIFY(!odd.wenLine.bPathValid);
    QVERIFY(odd.wenLine.wenLinePath.isEmpty());

    // A generator empties an old path even when it makes no lines.
    CKuang emptied = frame(KUANG_JUXING, 40, 30, 1, 4, true, true);
    draw(emptied);
    emptied.wenLine.iLineNum = 0;
    emptied.InitJuXingWenXian();
    QVERIFY(emptied.wenLine.wenLinePath.isEmpty());
}

SEAL_TEST_MAIN(TestKuangWenXian)
#include "tst_kuangwenxian.moc"
