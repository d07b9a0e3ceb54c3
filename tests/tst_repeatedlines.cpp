// Many repeated lines drawn on screen: clipped to the view, close lines drawn as one band,
// the picture the same as every line stroked one by one.
#include "core/sealvisiblearea.h"
#include "support/RecordingPaintDevice.h"
#include "support/sealtest.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPen>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kSide = 200;
constexpr int kFine = 2;

// Lines in page-like units: the painter scales by 0.1, so 10 units make a pixel.
QPainterPath makeLines(int kind)
{
    QPainterPath lines;
    switch (kind) {
    case 0: // a fan of long straight lines, most of each far outside the picture
        for (int i = 0; i < 400; ++i) {
            const double a = i * 0.002;
            lines.moveTo(1000 + 20000 * std::cos(a + 2), 1000 + 20000 * std::sin(a + 2));
            lines.lineTo(1000 - 20000 * std::cos(a + 2), 1000 - 20000 * std::sin(a + 2));
        }
        break;
    case 1: // short radial lines around a ring crossing the picture, as frame lines lie
        for (int i = 0; i < 3000; ++i) {
            const double a = i * 6.2831852 / 3000;
            lines.moveTo(2500 + 2600 * std::cos(a), 1000 + 2600 * std::sin(a));
            lines.lineTo(2500 + 2300 * std::cos(a), 1000 + 2300 * std::sin(a));
        }
        break;
    case 3: // lines steep in the middle and shallow at the ends, moved copies in
            // shuffled order a pixel apart: a thin pen covers their middles and leaves
            // gaps at their ends
        for (int i = 0; i < 1000; ++i) {
            const double c = ((i * 37) % 1000) * 10.0 - 8000;
            lines.moveTo(-200, c);
            lines.lineTo(700, c + 180);
            lines.lineTo(1300, c + 7820);
            lines.lineTo(2200, c + 8000);
        }
        break;
    default: // curves moved copies of one another, in shuffled order, as emblem lines lie
        for (int i = 0; i < 1000; ++i) {
            const double c = ((i * 37) % 1000) * 3.0 - 500;
            lines.moveTo(-3000, c);
            lines.cubicTo(QPointF(1000, c + 1500), QPointF(1000, c - 500), QPointF(5000, c + 800));
        }
        break;
    }
    return lines;
}

// oneByOne: every line stroked by itself, twice as fine and scaled down, so that
// the antialiased edges of many overlapping strokes do not pile up.
QImage drawn(const QPainterPath &lines, const QPen &pen, bool oneByOne)
{
    const int fine = oneByOne ? kFine : 1;
    QImage image(kSide * fine, kSide * fine, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.scale(0.1 * fine, 0.1 * fine);
    painter.setPen(pen);
    if (!oneByOne) {
        sealDrawRepeatedLines(&painter, lines);
        return image;
    }
    for (const QPolygonF &line : lines.toSubpathPolygons()) {
        QPainterPath one;
        one.addPolygon(line);
        painter.drawPath(one);
    }
    painter.end();
    return image.scaled(kSide, kSide, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

bool withinEdgeOf(const QImage &a, const QImage &b)
{
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            const bool inked = qGreen(a.pixel(x, y)) < 128;
            bool found = false;
            for (int dy = -1; dy <= 1 && !found; ++dy) {
                for (int dx = -1; dx <= 1 && !found; ++dx) {
                    const int u = std::clamp(x + dx, 0, kSide - 1);
                    const int v = std::clamp(y + dy, 0, kSide - 1);
                    found = (qGreen(b.pixel(u, v)) < 128) == inked;
                }
            }
            if (!found) {
                qWarning("pixel %d, %d differs", x, y);
                return false;
            }
        }
    }
    return true;
}

} // namespace

class TestRepeatedLines : public QObject
{
    Q_OBJECT
private slots:
    void sameAsEveryLineStroked_data();
    void sameAsEveryLineStroked();
    void nothingWhereNothingShows_data();
    void nothingWhereNothingShows();
    void cutAndWideLikeTheWhole_data();
    void cutAndWideLikeTheWhole();
};

void TestRepeatedLines::sameAsEveryLineStroked_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<double>("width");
    QTest::addColumn<int>("cap");
    QTest::newRow("long lines, thin round pen") << 0 << 12.0 << int(Qt::RoundCap);
    QTest::newRow("long lines, pen wider than their spacing") << 0 << 300.0 << int(Qt::RoundCap);
    QTest::newRow("ring lines, round pen as wide as the picture") << 1 << 1500.0 << int(Qt::RoundCap);
    QTest::newRow("ring lines, thin round pen") << 1 << 15.0 << int(Qt::RoundCap);
    QTest::newRow("ring lines, pen thinner than a pixel") << 1 << 9.0 << int(Qt::RoundCap);
    QTest::newRow("shuffled curves, thin square pen") << 2 << 15.0 << int(Qt::SquareCap);
    QTest::newRow("shuffled curves, pen thinner than a pixel") << 2 << 3.0 << int(Qt::SquareCap);
    QTest::newRow("steep lines, pen thinner than a pixel") << 3 << 3.0 << int(Qt::SquareCap);
    QTest::newRow("shuffled curves, wide square pen") << 2 << 400.0 << int(Qt::SquareCap);
}

// Within antialiasing: every pixel at least half covered in one picture has one at
// most a pixel away in the other, and so has every pixel less than half covered (the
// antialiased edges of many overlapping strokes pile up, so fainter coverage is not
// compared). The lines are red on white, so green tells the coverage.
void TestRepeatedLines::sameAsEveryLineStroked()
{
    QFETCH(int, kind);
    QFETCH(double, width);
    QFETCH(int, cap);
    const QPainterPath lines = makeLines(kind);
    const QPen pen(QBrush(Qt::red), width, Qt::SolidLine, Qt::PenCapStyle(cap), Qt::BevelJoin);
    const QImage fast = drawn(lines, pen, false);
    const QImage every = drawn(lines, pen, true);
    int covered = 0;
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x)
            covered += qGreen(every.pixel(x, y)) < 128 ? 1 : 0;
    }
    QVERIFY2(covered > 0, "nothing drawn");
    QVERIFY2(withinEdgeOf(fast, every) && withinEdgeOf(every, fast), "a pixel differs");
}

void TestRepeatedLines::nothingWhereNothingShows_data()
{
    QTest::addColumn<int>("mode");
    QTest::newRow("clip outside the device") << 0;
    QTest::newRow("zero scale") << 1;
    QTest::newRow("NaN scale") << 2;
}

// A clip outside the device, or a mapping that collapses or is not finite, shows none of
// the lines: nothing is stroked (stroking them all took the rasteriser seconds).
void TestRepeatedLines::nothingWhereNothingShows()
{
    QFETCH(int, mode);
    RecordingPaintDevice device(QSize(128, 128));
    {
        QPainter painter(&device);
        painter.setPen(QPen(QBrush(Qt::red), 12));
        if (mode == 0)
            painter.setClipRect(QRectF(500, 500, 50, 50));
        else
            painter.scale(mode == 1 ? 0.0 : std::nan(""), 1.0);
        sealDrawRepeatedLines(&painter, makeLines(0));
    }
    QCOMPARE(device.ops().size(), 0);
}

void TestRepeatedLines::cutAndWideLikeTheWhole_data()
{
    QTest::addColumn<bool>("fill");      // filled, else stroked
    QTest::addColumn<double>("width");   // pen width, units
    QTest::addColumn<double>("stretch"); // x scale of the shape
    QTest::addColumn<double>("turn");    // degrees
    // Wide round pens are held to what lies within half their width of the outline: the
    // painter's own stroke of such a pen leaves holes where it turns inside out.
    QTest::newRow("pen of 300 pixels") << false << 300.0 << 1.0 << 0.0;
    QTest::newRow("pen of 300 pixels, turned") << false << 300.0 << 1.0 << 33.0;
    QTest::newRow("pen covering the view") << false << 800.0 << 1.0 << 0.0;
    // The others are held to the painter's own drawing of the whole shape.
    QTest::newRow("shape 400 times as wide, filled") << true << 0.0 << 400.0 << 20.0;
    QTest::newRow("shape 400 times as wide, thin pen") << false << 0.05 << 400.0 << 20.0;
    QTest::newRow("shape 400 times as wide, pen of 30 pixels") << false << 30.0 / 400 << 400.0 << -70.0;
}

// A shape with curves, corners and a hole, as a character is, stroked with a pen a few
// hundred pixels wide or stretched far beyond the view.
void TestRepeatedLines::cutAndWideLikeTheWhole()
{
    QFETCH(bool, fill);
    QFETCH(double, width);
    QFETCH(double, stretch);
    QFETCH(double, turn);
    QPainterPath shape;
    shape.moveTo(20, 20);
    shape.lineTo(120, 20);
    shape.cubicTo(160, 20, 170, 80, 120, 110);
    shape.lineTo(60, 150);
    shape.lineTo(40, 120);
    shape.lineTo(100, 80);
    shape.cubicTo(120, 60, 100, 40, 60, 45);
    shape.lineTo(20, 60);
    shape.closeSubpath();
    shape.addRect(70, 25, 20, 10);
    shape.translate(-90, -85);
    const QPen pen(QBrush(Qt::red), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    QTransform view;
    view.translate(kSide / 2.0, kSide / 2.0);
    view.rotate(turn);
    view.scale(stretch, 1);
    auto draw = [&](bool whole) {
        QImage image(kSide, kSide, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setTransform(view);
        if (fill && whole)
            painter.fillPath(shape, Qt::red);
        else if (fill)
            sealFillVisible(&painter, shape, Qt::red);
        else if (whole)
            painter.strokePath(shape, pen);
        else
            sealStrokeVisible(&painter, shape, pen);
        return image;
    };
    const QImage cut = draw(false);
    const bool wide = !fill && stretch == 1;
    const QImage whole = wide ? QImage() : draw(true);
    // The outline, finely flattened, for the distance of each pixel's centre from it.
    const QList<QPolygonF> outline = shape.toSubpathPolygons(QTransform::fromScale(4, 4));
    const QTransform back = view.inverted();
    auto distance = [&](int x, int y) {
        const QPointF p = back.map(QPointF(x + 0.5, y + 0.5)) * 4;
        double best = 1e18;
        for (const QPolygonF &line : outline) {
            for (int i = 0; i + 1 < line.size(); ++i) {
                const QPointF a = line[i];
                const QPointF ab = line[i + 1] - a;
                const double t = std::clamp(QPointF::dotProduct(p - a, ab)
                                                / std::max(1e-12, QPointF::dotProduct(ab, ab)),
                                            0.0, 1.0);
                const QPointF q = a + t * ab;
                best = std::min(best, std::hypot(p.x() - q.x(), p.y() - q.y()) / 4);
            }
        }
        return best;
    };
    int drawn = 0;
    int differ = 0;
    int most = 0;
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            const int got = qGreen(cut.pixel(x, y));
            drawn += got < 128 ? 1 : 0;
            if (wide) {
                // Pixels a pixel or more from the stroke's edge are covered or not.
                const double off = distance(x, y) - width / 2;
                if (std::abs(off) >= 1 && (off < 0) != (got < 128))
                    ++differ;
                continue;
            }
            const int d = std::abs(got - qGreen(whole.pixel(x, y)));
            differ += d > 8 ? 1 : 0;
            most = std::max(most, d);
        }
    }
    QVERIFY2(drawn > 100, qPrintable(QStringLiteral("%1 pixels drawn").arg(drawn)));
    if (wide)
        QVERIFY2(differ == 0, qPrintable(QStringLiteral("%1 pixels wrongly covered").arg(differ)));
    else
        QVERIFY2(most <= 48 && differ <= drawn / 50,
                 qPrintable(QStringLiteral("%1 of %2 pixels differ, by up to %3")
                                .arg(differ).arg(drawn).arg(most)));
}

SEAL_TEST_MAIN(TestRepeatedLines)
#include "tst_repeatedlines.moc"
