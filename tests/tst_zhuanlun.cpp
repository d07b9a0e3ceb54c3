// The wheel band as the base item draws it: its lines in order, the ends toward the
// main frame, the pen.
#include "core/CKuang.h"
#include "core/CSealBase.h"
#include "core/CZhuanLun.h"
#include "support/RecordingPaintDevice.h"
#include "support/sealtest.h"

#include <QPainter>
#include <QRegularExpression>

#include <cmath>

namespace {

class BandSeal : public CSealBase
{
public:
    BandSeal() : CSealBase(QPointF(0, 0), QColor(0, 0, 255)) {}
};

QList<RecordedOp> drawBand(BandSeal &seal, const CZhuanLun &band, const QBrush *brush = nullptr)
{
    RecordingPaintDevice device;
    QPainter painter(&device);
    seal.DrawZhuanLun(&painter, band, brush);
    painter.end();
    return device.ops();
}

bool near(const QLineF &a, const QLineF &b, double eps = 0.01)
{
    return std::abs(a.x1() - b.x1()) < eps && std::abs(a.y1() - b.y1()) < eps
        && std::abs(a.x2() - b.x2()) < eps && std::abs(a.y2() - b.y2()) < eps;
}

QString text(const QLineF &l)
{
    return QStringLiteral("(%1, %2)-(%3, %4)")
        .arg(l.x1(), 0, 'f', 3)
        .arg(l.y1(), 0, 'f', 3)
        .arg(l.x2(), 0, 'f', 3)
        .arg(l.y2(), 0, 'f', 3);
}

// A band's eight values as a row of a data table.
struct BandRow
{
    double lineWidth, width, height, gap, xOffset, yOffset;
    bool centerLine, toMainKuang;

    CZhuanLun toBand() const
    {
        return CZhuanLun(lineWidth, width, height, gap, xOffset, yOffset, centerLine,
                         toMainKuang);
    }
};

} // namespace

Q_DECLARE_METATYPE(BandRow)

class TestZhuanLun : public QObject
{
    Q_OBJECT

private slots:
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral(".*"))); }
    void lines_data();
    void lines();
    void pen();
    void notDrawn();
};

void TestZhuanLun::lines_data()
{
    QTest::addColumn<int>("shape");
    QTest::addColumn<BandRow>("band");
    QTest::addColumn<QList<QLineF>>("expected");

    // Band 20 x 6 mm, gap 4, centred 1 mm right and 2 mm up: x0 = 100, y0 = -200,
    // top -500, bottom 100. Bottom left, top left, top right, bottom right, two sides.
    QTest::newRow("box")
        << int(KUANG_JUXING) << BandRow{0.5, 20, 6, 4, 1, 2, false, false}
        << QList<QLineF>{{-900, 100, -100, 100},  {-900, -500, -100, -500},
                         {1100, -500, 300, -500}, {300, 100, 1100, 100},
                         {-900, -500, -900, 100}, {1100, -500, 1100, 100}};

    // 47 x 35 ellipse, line 1: inner semi-axes 22.5 and 16.5 mm. A 5 mm band ends at
    // 22.5 sqrt(1 - (2.5 / 16.5)^2) = 22.2402 mm.
    QTest::newRow("to an ellipse frame")
        << int(KUANG_ELLIPSE) << BandRow{0.5, 20, 5, 0, 0, 0, false, true}
        << QList<QLineF>{{-2224.02, 250, 0, 250},   {-2224.02, -250, 0, -250},
                         {2224.02, -250, 0, -250},  {0, 250, 2224.02, 250},
                         {-1000, -250, -1000, 250}, {1000, -250, 1000, 250}};

    // Moved up 2 mm the bottom line is 0.5 mm below the centre: both lines end at
    // 22.5 sqrt(1 - (0.5 / 16.5)^2) = 22.4897 mm, the top line too.
    QTest::newRow("to an ellipse frame, moved up")
        << int(KUANG_ELLIPSE) << BandRow{0.5, 20, 5, 0, 0, 2, false, true}
        << QList<QLineF>{{-2248.97, 50, 0, 50},     {-2248.97, -450, 0, -450},
                         {2248.97, -450, 0, -450},  {0, 50, 2248.97, 50},
                         {-1000, -450, -1000, 50},  {1000, -450, 1000, 50}};

    // A bottom line below the inner ellipse (2000 > 1650) has no chord: the lines stop
    // at the box sides instead of at undefined points.
    QTest::newRow("to an ellipse frame, band outside it")
        << int(KUANG_ELLIPSE) << BandRow{0.5, 20, 40, 2, 0, 0, false, true}
        << QList<QLineF>{{-1000, 2000, -100, 2000},  {-1000, -2000, -100, -2000},
                         {1000, -2000, 100, -2000},  {100, 2000, 1000, 2000},
                         {-1000, -2000, -1000, 2000}, {1000, -2000, 1000, 2000}};

    // Other shapes: the inner edge of the frame box, symmetric about the seal centre
    // while the sides move with the 3 mm offset. Frame 40 x 30, line 1.
    QTest::newRow("to a rectangle frame, offset")
        << int(KUANG_QIEJIAO) << BandRow{0.5, 20, 6, 2, 3, 0, false, true}
        << QList<QLineF>{{-1900, 300, 200, 300},  {-1900, -300, 200, -300},
                         {1900, -300, 400, -300}, {400, 300, 1900, 300},
                         {-700, -300, -700, 300}, {1300, -300, 1300, 300}};

    // Centre line broken by a 6 mm gap, 1 mm up; height and frame mode play no part.
    QTest::newRow("centre line")
        << int(KUANG_ELLIPSE) << BandRow{0.5, 30, 6, 6, 0, 1, true, true}
        << QList<QLineF>{{-1500, -100, -300, -100}, {300, -100, 1500, -100}};

    // A gap wider than the band: each segment runs outward from the side to the gap edge.
    QTest::newRow("centre line, gap wider than the band")
        << int(KUANG_JUXING) << BandRow{0.5, 10, 6, 14, 0, 0, true, false}
        << QList<QLineF>{{-500, 0, -700, 0}, {700, 0, 500, 0}};
}

void TestZhuanLun::lines()
{
    QFETCH(int, shape);
    QFETCH(BandRow, band);
    QFETCH(QList<QLineF>, expected);

    BandSeal seal;
    if (shape == KUANG_ELLIPSE)
        seal.mainKuang = CKuang(35, 47, 1, KUANG_ELLIPSE, 0);
    else
        seal.mainKuang = CKuang(30, 40, 1, KUANG_TYPE(shape), 2);

    const QList<RecordedOp> ops = drawBand(seal, band.toBand());
    QCOMPARE(ops.size(), expected.size());
    for (int i = 0; i < ops.size(); ++i) {
        QCOMPARE(ops[i].kind, RecordedOp::Line);
        QVERIFY2(near(ops[i].line, expected[i]),
                 qPrintable(QStringLiteral("line %1: %2, expected %3")
                                .arg(i)
                                .arg(text(ops[i].line), text(expected[i]))));
    }
}

void TestZhuanLun::pen()
{
    BandSeal seal;
    const CZhuanLun band(0.35, 20, 6, 0, 0, 0, false, false);

    QList<RecordedOp> ops = drawBand(seal, band);
    QCOMPARE(ops.size(), 6);
    QCOMPARE(ops[0].pen.widthF(), 35.0);
    QCOMPARE(ops[0].pen.capStyle(), Qt::RoundCap);
    QCOMPARE(ops[0].pen.style(), Qt::SolidLine);
    QCOMPARE(ops[0].pen.color(), QColor(0, 0, 255));

    seal.SetYangSeal(false);
    ops = drawBand(seal, band);
    QCOMPARE(ops[0].pen.color(), QColor(255, 255, 255));

    // The ink texture replaces the colour, white on a negative seal too.
    QImage tile(4, 4, QImage::Format_ARGB32);
    tile.fill(QColor(0, 0, 255));
    const QBrush texture(tile);
    ops = drawBand(seal, band, &texture);
    QCOMPARE(ops[5].pen.brush().style(), Qt::TexturePattern);
    QCOMPARE(ops[5].pen.widthF(), 35.0);
}

void TestZhuanLun::notDrawn()
{
    BandSeal seal;
    QCOMPARE(drawBand(seal, CZhuanLun(0, 20, 6, 0, 0, 0, false, false)).size(), 0);
    QCOMPARE(drawBand(seal, CZhuanLun(0, 20, 6, 0, 0, 0, true, false)).size(), 0);
    QCOMPARE(drawBand(seal, CZhuanLun(-1, 20, 6, 0, 0, 0, false, true)).size(), 0);
}

SEAL_TEST_MAIN(TestZhuanLun)
#include "tst_zhuanlun.moc"
