// Main frames of the six shapes, positive and negative, liners and inner lines, the
// outline makers, and the frame's pattern lines as the frame drawing draws them.
#include "core/CChenLine.h"
#include "core/CSealBase.h"
#include "core/sealrandom.h"
#include "support/RecordingPaintDevice.h"
#include "support/sealtest.h"

#include <QDir>
#include <QImage>
#include <QPainter>

#include <cmath>

namespace {

// Runs the seal's real drawing routines on a device that records primitives, then compares each
// recorded primitive with a hand-computed table. Data rows build lists of Want; the test sets up a
// FrameSeal, draws, and passes the recorded list to compareOps, which checks kind, pen, fill and
// geometry in order. The expected geometry is in page units of 0.01 mm, centred on the seal. Two
// later tests render real images at 600 dpi and sample pixels by position in millimetres.
const QColor kRed(255, 0, 0);
const QColor kWhite(255, 255, 255);

// A framed seal as the framed kinds draw it: frame, inner line, liner.
class FrameSeal : public CSealBase
{
public:
    // The base gets the position and the colour; the plain-colour rows rely on that colour being
    // kRed, because compareOps is given kRed as the expected paint.
    FrameSeal()
        : CSealBase(QPointF(0, 0), kRed)
    {
        // Height comes before width: this is a frame 40 mm wide and 30 mm high, so its box in page
        // units is (-2000, -1500, 4000, 3000).
        mainKuang = CKuang(30, 40, 1, KUANG_JUXING, 0);
    }
    void DrawShiJi(QPainter *painter) override
    {
        // The brush belongs to this method and must outlive all three draw calls that borrow it.
        // Deleting a null pointer is harmless, so no check is needed before the delete.
        QBrush *texture = CreateTextureBrush();
        // The frame goes first because a negative frame fills its whole face. The white inner line
        // and liner would be covered if they were drawn before that fill.
        DrawMainKuang(painter, texture);
        DrawNeiKuang(painter, neiKuang, texture);
        DrawChenXian(painter, chenXian, texture);
        delete texture;
    }
    // The arguments are line width and gap, in mm. A line width of 0 draws nothing, so a new
    // FrameSeal shows just its frame until a test assigns these.
    CChenLine neiKuang{0, 0};
    CChenLine chenXian{0, 0};
};

// A tiled texture standing in for the ink-texture brush.
QBrush textureBrush()
{
    // Built once and shared by all callers. Brush equality for textures depends on the identity of
    // the image rather than its pixels, so a tile rebuilt on each call would not compare equal in
    // paintedWith.
    static const QBrush brush = [] {
        QImage tile(4, 4, QImage::Format_ARGB32);
        tile.fill(QColor(200, 40, 40));
        tile.setPixelColor(1, 1, Qt::transparent);
        return QBrush(tile);
    }();
    return brush;
}

// Colour is resolved against the colour passed to compareOps, so the tables don't have to name it.
// White stands for the fixed kWhite.
enum class Paint { None, Colour, Texture, White };

// One primitive a frame routine is expected to draw.
struct Want
{
    RecordedOp::Kind kind;
    // Zero can't serve as the "no pen" mark because it is a real width: Qt draws it as a one-pixel
    // cosmetic line. Cap, join and pen paint are compared just when this is 0 or more.
    double penWidth; // below 0: no pen
    Qt::PenCapStyle cap;
    Qt::PenJoinStyle join;
    Paint pen;
    Paint fill;
    QPainterPath geometry; // logical coordinates; rectangles and ellipses as paths
};

// addPolygon leaves the outline open, so closeSubpath adds the edge back to the first point.
// shapeOf later drops the repeated end point.
QPainterPath poly(const QList<QPointF> &points)
{
    QPainterPath path;
    path.addPolygon(QPolygonF(points));
    path.closeSubpath();
    return path;
}

// The two outlines stay separate subpaths. Under odd-even filling the area between them is painted
// and the inside of the inner one stays empty, which gives a band. Outer must come first because
// sameShape pairs subpaths by index.
QPainterPath poly2(const QList<QPointF> &outer, const QList<QPointF> &inner)
{
    QPainterPath path = poly(outer);
    path.addPath(poly(inner));
    return path;
}

QPainterPath rect(double x, double y, double w, double h)
{
    QPainterPath path;
    path.addRect(QRectF(x, y, w, h));
    return path;
}

// Curved shapes are built with the same Qt calls the comparison expects to see. Start point,
// direction and flattening into segments then agree, and the flattened points can be compared one
// by one.
QPainterPath rounded(QRectF box, double r)
{
    QPainterPath path;
    path.addRoundedRect(box, r, r);
    return path;
}

QPainterPath ellipse(QRectF box)
{
    QPainterPath path;
    path.addEllipse(box);
    return path;
}

// A stroke carries Paint::None as its fill, so compareOps also demands an empty brush on
// rectangles, ellipses and paths.
Want stroke(RecordedOp::Kind kind, double width, Qt::PenCapStyle cap, Qt::PenJoinStyle join,
            Paint pen, QPainterPath geometry)
{
    return Want{kind, width, cap, join, pen, Paint::None, std::move(geometry)};
}

// The width of -1 means no pen. Cap and join are placeholders here, since compareOps skips them
// when there is no pen.
Want fill(RecordedOp::Kind kind, Paint with, QPainterPath geometry)
{
    return Want{kind, -1, Qt::SquareCap, Qt::BevelJoin, Paint::None, with, std::move(geometry)};
}

// Outline polygons with repeated points dropped.
QList<QPolygonF> shapeOf(const QPainterPath &path)
{
    QList<QPolygonF> out;
    // Curves are flattened into line segments here, and each subpath becomes one polygon.
    for (const QPolygonF &sub : path.toSubpathPolygons()) {
        QPolygonF clean;
        // Neighbouring points within 1e-9 merge. An octagon whose cut reaches the middle of its
        // sides has four pairs of equal points and comes out as a diamond with 4 points instead of
        // 8.
        for (const QPointF &p : sub)
            if (clean.isEmpty() || QLineF(clean.last(), p).length() > 1e-9)
                clean << p;
        // Removes the closing point that repeats the first. The size test keeps a fully collapsed
        // outline as a single point, so an empty face such as rect(0, 500, 0, 0) can still be
        // compared by position.
        if (clean.size() > 1 && QLineF(clean.first(), clean.last()).length() <= 1e-9)
            clean.removeLast();
        out << clean;
    }
    return out;
}

// Used for failure messages. Four decimals are coarser than the 1e-6 tolerance in compareOps, so
// two outlines that differ by less than about 0.0001 may print alike.
QString describe(const QList<QPolygonF> &polys)
{
    QStringList parts;
    for (const QPolygonF &p : polys) {
        QStringList pts;
        for (const QPointF &q : p)
            pts << QString("(%1, %2)").arg(q.x(), 0, 'f', 4).arg(q.y(), 0, 'f', 4);
        parts << pts.join(' ');
    }
    return parts.join(" | ");
}

// Compares by index, so the start point and the direction of travel count as well as the outline:
// the same square begun at another corner is not equal. The counts are checked first, which keeps
// the indexing below in range.
bool sameShape(const QPainterPath &a, const QPainterPath &b, double tol)
{
    const QList<QPolygonF> pa = shapeOf(a);
    const QList<QPolygonF> pb = shapeOf(b);
    if (pa.size() != pb.size())
        return false;
    for (int i = 0; i < pa.size(); ++i) {
        if (pa[i].size() != pb[i].size())
            return false;
        for (int j = 0; j < pa[i].size(); ++j)
            if (std::fabs(pa[i][j].x() - pb[i][j].x()) > tol
                || std::fabs(pa[i][j].y() - pb[i][j].y()) > tol)
                return false;
    }
    return true;
}

bool paintedWith(const QBrush &brush, Paint paint, const QColor &colour)
{
    switch (paint) {
    case Paint::Colour:
        return brush.style() == Qt::SolidPattern && brush.color() == colour;
    case Paint::White:
        return brush.style() == Qt::SolidPattern && brush.color() == kWhite;
    case Paint::Texture:
        // Holds for copies of the shared test brush, which is the one the tests pass to the
        // drawing routines.
        return brush == textureBrush();
    case Paint::None:
        return brush.style() == Qt::NoBrush;
    }
    // Reached just when paint holds a value outside the enum, as the switch returns for all four
    // of its members.
    return false;
}

// Compares recorded primitives with the wanted ones, in order.
void compareOps(const QList<RecordedOp> &ops, const QList<Want> &wants, const QColor &colour)
{
    // A failed check returns from this helper, which keeps wants[i] in range below when the counts
    // differ. By default it does not leave the calling test, which carries on after the call.
    QCOMPARE(ops.size(), wants.size());
    for (int i = 0; i < ops.size(); ++i) {
        const RecordedOp &op = ops[i];
        const Want &want = wants[i];
        const QString where = QString("primitive %1").arg(i);
        QVERIFY2(op.kind == want.kind, qPrintable(where + ": kind"));
        if (want.penWidth < 0) {
            QVERIFY2(op.pen.style() == Qt::NoPen, qPrintable(where + ": pen"));
        } else {
            QVERIFY2(op.pen.style() == Qt::SolidLine, qPrintable(where + ": pen style"));
            // Exact comparison is intended: the expected widths are whole page units, and a width
            // of 29 instead of 28 has to fail.
            QVERIFY2(op.pen.widthF() == want.penWidth,
                     qPrintable(where + QString(": pen width %1").arg(op.pen.widthF())));
            QVERIFY2(op.pen.capStyle() == want.cap, qPrintable(where + ": cap"));
            QVERIFY2(op.pen.joinStyle() == want.join, qPrintable(where + ": join"));
            QVERIFY2(paintedWith(op.pen.brush(), want.pen, colour),
                     qPrintable(where + ": pen paint"));
        }
        // The brush is checked for these three kinds alone; other recorded kinds are compared by
        // pen and outline.
        if (op.kind == RecordedOp::Path || op.kind == RecordedOp::Rect
            || op.kind == RecordedOp::Ellipse)
            QVERIFY2(paintedWith(op.brush, want.fill, colour), qPrintable(where + ": fill"));
        // A band consists of two nested outlines running the same way. With winding fill the hole
        // would be painted too, and geometry alone would not show the difference.
        if (want.fill != Paint::None && op.kind == RecordedOp::Path)
            QVERIFY2(op.path.fillRule() == Qt::OddEvenFill, qPrintable(where + ": fill rule"));
        QVERIFY2(sameShape(op.outline(), want.geometry, 1e-6),
                 qPrintable(where + ": " + describe(shapeOf(op.outline())) + " wanted "
                            + describe(shapeOf(want.geometry))));
    }
}

} // namespace

// Lets QVariant hold the list, which addColumn and QFETCH need. The macro has to stand at global
// scope, outside the unnamed namespace, and before the first use of the column type.
Q_DECLARE_METATYPE(QList<Want>)

class TestFrames : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init before each test function and each data row, so the random source is set
    // to the same empty value every time.
    void init() { setSealRandSource({}); }

    // Qt Test pairs a test with its table by name, so shapes needs shapes_data. QFETCH in turn
    // finds the columns by the names given to addColumn.
    void shapes_data();
    void shapes();
    void liners_data();
    void liners();
    void pathMakers();
    void mainFrameAndPatternLines_data();
    void mainFrameAndPatternLines();
    void pixels();
    void lookAtIt();
};

void TestFrames::shapes_data()
{
    // Rows stream their values in this column order, and Qt Test checks each value's type against
    // its column. That is why whole numbers in the double columns are written as 5.0 and not 5.
    QTest::addColumn<int>("shape");
    QTest::addColumn<double>("corner");
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("lineWidth");
    QTest::addColumn<bool>("yang");
    QTest::addColumn<bool>("texture");
    QTest::addColumn<QList<Want>>("wants");

    using K = RecordedOp::Kind;
    const auto sq = Qt::SquareCap;
    const auto bevel = Qt::BevelJoin;
    const auto miter = Qt::MiterJoin;
    // 40 by 30 mm gives 4000 by 3000 page units about the origin. The inset box is 100 smaller on
    // each side, which is the inner edge of a 1 mm line.
    const QRectF box(-2000, -1500, 4000, 3000);
    const QRectF inset(-1900, -1400, 3800, 2800);

    // 40 x 30 mm frames of line width 1 mm (100 page units), corner 5 mm.
    QTest::newRow("rectangle positive")
        << 0 << 5.0 << 40.0 << 1.0 << true << false
        << QList<Want>{stroke(K::Rect, 100, sq, miter, Paint::Colour,
                              rect(-1950, -1450, 3900, 2900))};
    // Only the pen's paint differs from the row above. The pen is centred 50 inside the box edge,
    // so a width of 100 covers exactly the band from the edge to 100 inside. The corner of 5 mm
    // has no effect on a plain rectangle.
    QTest::newRow("rectangle positive, texture")
        << 0 << 5.0 << 40.0 << 1.0 << true << true
        << QList<Want>{stroke(K::Rect, 100, sq, miter, Paint::Texture,
                              rect(-1950, -1450, 3900, 2900))};
    // The negative face is the plain colour even with a texture; the hairline takes it.
    QTest::newRow("rectangle negative, texture")
        << 0 << 5.0 << 40.0 << 1.0 << false << true
        << QList<Want>{fill(K::Rect, Paint::Colour, rect(-1900, -1400, 3800, 2800)),
                       stroke(K::Rect, 0, sq, miter, Paint::Texture, rect(-2000, -1500, 4000, 3000))};
    // A line wider than half the frame leaves no face (an inverted rectangle would be
    // filled as its normalised self, inside the band).
    QTest::newRow("rectangle negative, line wider than half: no face")
        << 0 << 0.0 << 40.0 << 20.0 << false << false
        << QList<Want>{fill(K::Rect, Paint::Colour, rect(0, 500, 0, 0)),
                       stroke(K::Rect, 0, sq, miter, Paint::Colour, rect(-2000, -1500, 4000, 3000))};
    // With width 0 there is no inset and the pen lies on the box itself. The ellipse behaves
    // differently: with the same width it draws nothing.
    QTest::newRow("rectangle of line width 0: hairline")
        << 0 << 0.0 << 40.0 << 0.0 << true << false
        << QList<Want>{stroke(K::Rect, 0, sq, miter, Paint::Colour, rect(-2000, -1500, 4000, 3000))};

    QTest::newRow("ellipse positive")
        << 3 << 0.0 << 40.0 << 1.0 << true << false
        << QList<Want>{stroke(K::Ellipse, 100, sq, bevel, Paint::Colour,
                              ellipse(QRectF(-1950, -1450, 3900, 2900)))};
    QTest::newRow("ellipse of line width 0 draws nothing")
        << 3 << 0.0 << 40.0 << 0.0 << true << false << QList<Want>{};
    // Two differences from the negative rectangle matter here: the hairline comes before the face,
    // and the face takes the texture instead of the plain colour.
    QTest::newRow("ellipse negative, texture")
        << 3 << 0.0 << 40.0 << 1.0 << false << true
        << QList<Want>{stroke(K::Ellipse, 0, sq, bevel, Paint::Texture, ellipse(box)),
                       fill(K::Path, Paint::Texture, ellipse(inset))};
    // Twice 20 mm exceeds the 30 mm height, so no inner ellipse remains and the face primitive is
    // absent altogether. The rectangle still records an empty one in the same situation.
    QTest::newRow("ellipse negative, line wider than half: no face")
        << 3 << 0.0 << 40.0 << 20.0 << false << false
        << QList<Want>{stroke(K::Ellipse, 0, sq, bevel, Paint::Colour, ellipse(box))};

    // Cut-corner: inner cut (5 - 0.5857864376269049 * 1) * 100.
    const QList<QPointF> octagon{{-1500, -1500}, {1500, -1500}, {2000, -1000}, {2000, 1000},
                                 {1500, 1500},   {-1500, 1500}, {-2000, 1000}, {-2000, -1000}};
    // The factor is 2 minus the square root of 2. Shortening the cut by that much per unit of line
    // width makes the band 100 thick across the slanted corners as well as along the sides.
    const double k = 441.4213562373095;
    const QList<QPointF> innerOctagon{
        {-1900 + k, -1400}, {1900 - k, -1400}, {1900, -1400 + k}, {1900, 1400 - k},
        {1900 - k, 1400},   {-1900 + k, 1400}, {-1900, 1400 - k}, {-1900, -1400 + k}};
    // A positive shape of this kind takes two primitives: a thin stroke of width 1 along the outer
    // outline, then the band filled between the outer and inner outlines.
    QTest::newRow("cut-corner positive")
        << 1 << 5.0 << 40.0 << 1.0 << true << false
        << QList<Want>{stroke(K::Path, 1, sq, bevel, Paint::Colour, poly(octagon)),
                       fill(K::Path, Paint::Colour, poly2(octagon, innerOctagon))};
    // The negative fills just the inner octagon. The band between it and the hairline stays
    // unpainted and shows the background.
    QTest::newRow("cut-corner negative, texture")
        << 1 << 5.0 << 40.0 << 1.0 << false << true
        << QList<Want>{stroke(K::Path, 0, sq, bevel, Paint::Texture, poly(octagon)),
                       fill(K::Path, Paint::Texture, poly(innerOctagon))};
    // A cut of -2 mm is floored at 0. Each pair of cut points then falls on one corner, and
    // shapeOf reduces the octagon to these four points.
    const QList<QPointF> plainBox{{-2000, -1500}, {2000, -1500}, {2000, 1500}, {-2000, 1500}};
    const QList<QPointF> plainInset{{-1900, -1400}, {1900, -1400}, {1900, 1400}, {-1900, 1400}};
    QTest::newRow("cut-corner without cut: rectangle band")
        << 1 << -2.0 << 40.0 << 1.0 << true << false
        << QList<Want>{stroke(K::Path, 1, sq, bevel, Paint::Colour, poly(plainBox)),
                       fill(K::Path, Paint::Colour, poly2(plainBox, plainInset))};
    // A cut of 25 mm passes the middle of every side: the points meet there.
    QTest::newRow("cut-corner cut past the middle")
        << 1 << 25.0 << 40.0 << 1.0 << true << false
        << QList<Want>{
               stroke(K::Path, 1, sq, bevel, Paint::Colour,
                      poly({{0, -1500}, {2000, 0}, {0, 1500}, {-2000, 0}})),
               fill(K::Path, Paint::Colour,
                    poly2({{0, -1500}, {2000, 0}, {0, 1500}, {-2000, 0}},
                          {{0, -1400}, {1900, 0}, {0, 1400}, {-1900, 0}}))};

    // The inner radius is the outer radius less the line width, 500 - 100 = 400, so both arcs
    // share a centre and the band keeps its thickness round the corner.
    QTest::newRow("rounded positive")
        << 2 << 5.0 << 40.0 << 1.0 << true << false
        << QList<Want>{stroke(K::Path, 1, sq, bevel, Paint::Colour, rounded(box, 500)),
                       fill(K::Path, Paint::Colour, [&] {
                           QPainterPath p = rounded(box, 500);
                           p.addPath(rounded(inset, 400));
                           return p;
                       }())};
    QTest::newRow("rounded negative, texture")
        << 2 << 5.0 << 40.0 << 1.0 << false << true
        << QList<Want>{stroke(K::Path, 0, sq, bevel, Paint::Texture, rounded(box, 500)),
                       fill(K::Path, Paint::Texture, rounded(inset, 400))};
    // Radius 20 mm: half the shorter side outside (1500), inside 1900 capped at 1400.
    QTest::newRow("rounded radius capped")
        << 2 << 20.0 << 40.0 << 1.0 << false << false
        << QList<Want>{stroke(K::Path, 0, sq, bevel, Paint::Colour, rounded(box, 1500)),
                       fill(K::Path, Paint::Colour, rounded(inset, 1400))};
    // The inner radius is 100 - 100 = 0, so the inner outline is a plain rectangle while the outer
    // one keeps its radius of 100.
    QTest::newRow("rounded, radius not above the line: square inside")
        << 2 << 1.0 << 40.0 << 1.0 << false << false
        << QList<Want>{stroke(K::Path, 0, sq, bevel, Paint::Colour, rounded(box, 100)),
                       fill(K::Path, Paint::Colour, rect(-1900, -1400, 3800, 2800))};

    // Diamond: top and bottom move in by 100 * 5000 / 4000, left and right by 100 * 5000 / 3000.
    const QList<QPointF> diamond{{0, 1500}, {2000, 0}, {0, -1500}, {-2000, 0}};
    // 5000 is the diagonal of the 4000 by 3000 box. The centre lies 1200 from each side; a band
    // 100 thick leaves 1100, and scaling 1500 and 2000 by 1100 / 1200 gives the same 1375 and
    // 1833.33.
    const QList<QPointF> innerDiamond{{0, 1375}, {1833.3333333333333, 0}, {0, -1375},
                                      {-1833.3333333333333, 0}};
    QTest::newRow("diamond positive")
        << 4 << 0.0 << 40.0 << 1.0 << true << false
        << QList<Want>{stroke(K::Path, 1, sq, bevel, Paint::Colour, poly(diamond)),
                       fill(K::Path, Paint::Colour, poly2(diamond, innerDiamond))};
    QTest::newRow("diamond negative, texture")
        << 4 << 0.0 << 40.0 << 1.0 << false << true
        << QList<Want>{stroke(K::Path, 0, sq, bevel, Paint::Texture, poly(diamond)),
                       fill(K::Path, Paint::Texture, poly(innerDiamond))};
    // A 15 mm line would move the points in by 1875 and 2500, beyond the half sizes 1500 and 2000.
    // They stop at the centre, and the face is still recorded, as a path without area.
    QTest::newRow("diamond negative, line past the centre")
        << 4 << 0.0 << 40.0 << 15.0 << false << false
        << QList<Want>{stroke(K::Path, 0, sq, bevel, Paint::Colour, poly(diamond)),
                       fill(K::Path, Paint::Colour, poly({{0, 0}, {0, 0}, {0, 0}, {0, 0}}))};
    // No width: the outline is a line; there is no inner outline to fill.
    QTest::newRow("diamond without width, negative")
        << 4 << 0.0 << 0.0 << 1.0 << false << false
        << QList<Want>{stroke(K::Path, 0, sq, bevel, Paint::Colour,
                              poly({{0, 1500}, {0, 0}, {0, -1500}, {0, 0}}))};

    // Triangle: apex moves by 2 * 100 * sqrt(2000^2 + 3000^2) / 4000, base corners by
    // 100 toward the apex and 100 / tan(atan2(6000, 4000) / 2) toward each other.
    const double a = 180.2775637731995;
    const double b = 186.851709182133;
    // Page y grows downward, so the apex at y 1500 is the lowest point. The upward triangle is
    // this one turned by 180 degrees, point for point, so both lists begin at the apex.
    const QList<QPointF> down{{0, 1500}, {2000, -1500}, {-2000, -1500}};
    const QList<QPointF> innerDown{{0, 1500 - a}, {2000 - b, -1400}, {-2000 + b, -1400}};
    const QList<QPointF> up{{0, -1500}, {-2000, 1500}, {2000, 1500}};
    const QList<QPointF> innerUp{{0, -1500 + a}, {-2000 + b, 1400}, {2000 - b, 1400}};
    QTest::newRow("triangle corner 0 points down")
        << 5 << 0.0 << 40.0 << 1.0 << true << false
        << QList<Want>{stroke(K::Path, 1, sq, bevel, Paint::Colour, poly(down)),
                       fill(K::Path, Paint::Colour, poly2(down, innerDown))};
    // For a triangle the corner value sets the direction and cuts nothing: 0.5 turns it up, while
    // 0 and -1 leave it pointing down.
    QTest::newRow("triangle corner above 0 points up")
        << 5 << 0.5 << 40.0 << 1.0 << true << true
        << QList<Want>{stroke(K::Path, 1, sq, bevel, Paint::Texture, poly(up)),
                       fill(K::Path, Paint::Texture, poly2(up, innerUp))};
    QTest::newRow("triangle negative")
        << 5 << -1.0 << 40.0 << 1.0 << false << false
        << QList<Want>{stroke(K::Path, 0, sq, bevel, Paint::Colour, poly(down)),
                       fill(K::Path, Paint::Colour, poly(innerDown))};
    // Line 12 mm: the apex passes the base (it meets the corner after it halfway) and
    // the base corners cross (they meet in the middle).
    QTest::newRow("triangle inner outline crossed")
        << 5 << 0.0 << 40.0 << 12.0 << false << false
        << QList<Want>{stroke(K::Path, 0, sq, bevel, Paint::Colour, poly(down)),
                       fill(K::Path, Paint::Colour,
                            poly({{0, -481.6653826391969}, {0, -300}}))};
}

// Calls the shape's own routine instead of DrawMainKuang, which would add the pattern lines as one
// more primitive.
void TestFrames::shapes()
{
    QFETCH(int, shape);
    QFETCH(double, corner);
    QFETCH(double, width);
    QFETCH(double, lineWidth);
    QFETCH(bool, yang);
    QFETCH(bool, texture);
    QFETCH(QList<Want>, wants);

    FrameSeal seal;
    seal.mainKuang = CKuang(30, width, lineWidth, KUANG_TYPE(shape), corner);
    seal.bYangSeal = yang;
    const QBrush brush = textureBrush();
    RecordingPaintDevice device;
    {
        // The inner scope ends the painter before the recorded list is read.
        QPainter painter(&device);
        // A null brush asks for the seal's plain colour.
        const QBrush *given = texture ? &brush : nullptr;
        switch (shape) {
        case 0: seal.DrawRectangle(&painter, given); break;
        case 1: seal.DrawQieRectangle(&painter, given); break;
        case 2: seal.DrawYuanRectangle(&painter, given); break;
        case 3: seal.DrawEllipse(&painter, given); break;
        case 4: seal.DrawLingXing(&painter, given); break;
        case 5: seal.DrawSanJiao(&painter, given); break;
        }
    }
    compareOps(device.ops(), wants, kRed);
    // Needed besides compareOps because a comparison with NaN is false, so the tolerance test in
    // sameShape cannot reject one. The diamond of width 0 is a case where a division by the size
    // could produce such a value.
    for (const RecordedOp &op : device.ops())
        for (const QPolygonF &p : op.outline().toSubpathPolygons())
            for (const QPointF &q : p)
                QVERIFY(std::isfinite(q.x()) && std::isfinite(q.y()));
}

void TestFrames::liners_data()
{
    // There is no frame-width column: liners() fixes the main frame at 40 by 30 mm with a 1 mm
    // line. Here lineWidth and gap describe the liner.
    QTest::addColumn<int>("shape");
    QTest::addColumn<double>("corner");
    QTest::addColumn<double>("lineWidth");
    QTest::addColumn<double>("gap");
    QTest::addColumn<bool>("yang");
    QTest::addColumn<bool>("texture");
    QTest::addColumn<QList<Want>>("wants");

    using K = RecordedOp::Kind;
    const auto sq = Qt::SquareCap;
    const auto miter = Qt::MiterJoin;
    // 40 x 30 frame, line 1 mm; a gap of 0.5 mm puts the line's centre on the box
    // inset by 150: (-1850, -1350, 3700, 2700).
    const QRectF box(-1850, -1350, 3700, 2700);
    // In floating point 0.29 * 100 is slightly below 29, and dropping the fraction leaves 28. The
    // box is the same for all widths, since the gap is measured to the centre of the line.
    QTest::newRow("rectangle, 0.29 mm truncates to 28")
        << 0 << 0.0 << 0.29 << 0.5 << true << false
        << QList<Want>{stroke(K::Path, 28, sq, miter, Paint::Colour, rect(-1850, -1350, 3700, 2700))};
    // 0.004 * 100 truncates to 0, which Qt draws as a one-pixel cosmetic pen. The next row has a
    // width of exactly 0 and draws nothing, so the decision to draw rests on the width before
    // truncation.
    QTest::newRow("rectangle, 0.004 mm is one pixel")
        << 0 << 0.0 << 0.004 << 0.5 << true << false
        << QList<Want>{stroke(K::Path, 0, sq, miter, Paint::Colour, rect(-1850, -1350, 3700, 2700))};
    QTest::newRow("line width 0 draws nothing") << 0 << 0.0 << 0.0 << 0.5 << true << false
                                                << QList<Want>{};
    QTest::newRow("negative line width draws nothing") << 3 << 0.0 << -0.3 << 0.5 << true << false
                                                       << QList<Want>{};
    QTest::newRow("positive, texture")
        << 0 << 0.0 << 0.3 << 0.5 << true << true
        << QList<Want>{stroke(K::Path, 30, sq, miter, Paint::Texture, rect(-1850, -1350, 3700, 2700))};
    // The liner of a negative seal lies on the filled face, so white makes it visible as a gap in
    // the ink.
    QTest::newRow("negative is white even with a texture")
        << 3 << 0.0 << 0.3 << 0.5 << false << true
        << QList<Want>{stroke(K::Path, 30, sq, miter, Paint::White, ellipse(box))};
    // The inset is 100 + 2000 = 2100 on each side, more than half of either dimension. Width and
    // height become 0, and the box sits at the centre rather than turning inside out.
    QTest::newRow("gap swallowing the frame floors the box at 0")
        << 0 << 0.0 << 0.3 << 20.0 << true << false
        << QList<Want>{stroke(K::Path, 30, sq, miter, Paint::Colour, rect(0, 0, 0, 0))};

    // Cut: 500 - 0.5857864454749484 * (0.5 + 0.3) * 100.
    const double k = 453.13708436200415;
    // The cut shrinks by the gap plus the full line width, 0.8 mm in this row: 500 - 46.86 =
    // 453.14.
    QTest::newRow("cut-corner")
        << 1 << 5.0 << 0.3 << 0.5 << true << false
        << QList<Want>{stroke(K::Path, 30, sq, miter, Paint::Colour,
                              poly({{-1850 + k, -1350}, {1850 - k, -1350}, {1850, -1350 + k},
                                    {1850, 1350 - k}, {1850 - k, 1350}, {-1850 + k, 1350},
                                    {-1850, 1350 - k}, {-1850, -1350 + k}}))};
    // A cut beyond the inset box's height is limited to it; the sides then meet.
    QTest::newRow("cut-corner, cut limited")
        << 1 << 50.0 << 0.3 << 0.5 << true << false
        << QList<Want>{stroke(K::Path, 30, sq, miter, Paint::Colour,
                              poly({{0, -1350}, {1850, 0}, {0, 1350}, {-1850, 0}}))};
    // Radius (5 - 1 - 0.3 - 0.5) * 100.
    QTest::newRow("rounded") << 2 << 5.0 << 0.3 << 0.5 << true << false
                             << QList<Want>{stroke(K::Path, 30, sq, miter, Paint::Colour,
                                                   rounded(box, 320))};
    // 1.5 - 1 - 0.3 - 0.5 is below 0, so the corners are square.
    QTest::newRow("rounded, radius used up: square")
        << 2 << 1.5 << 0.3 << 0.5 << true << false
        << QList<Want>{stroke(K::Path, 30, sq, miter, Paint::Colour, rect(-1850, -1350, 3700, 2700))};
    // 30 - 1.8 gives a radius of 2820, which is capped at 1350, half of the box's 2700 height.
    QTest::newRow("rounded, radius capped")
        << 2 << 30.0 << 0.3 << 0.5 << true << false
        << QList<Want>{stroke(K::Path, 30, sq, miter, Paint::Colour, rounded(box, 1350))};
    QTest::newRow("ellipse") << 3 << 0.0 << 0.3 << 0.5 << true << false
                             << QList<Want>{stroke(K::Path, 30, sq, miter, Paint::Colour,
                                                   ellipse(box))};
    // Diamond and triangle: e = 150 + 30 / 2; diamond box moves in by 165 * 5000 / 3000
    // and 165 * 5000 / 4000.
    QTest::newRow("diamond")
        << 4 << 0.0 << 0.3 << 0.5 << true << false
        << QList<Want>{stroke(K::Path, 30, sq, miter, Paint::Colour,
                              poly({{0, -1293.75}, {1725, 0}, {0, 1293.75}, {-1725, 0}}))};
    // Triangle: a' = 2 * 165 * sqrt(2000^2 + 3000^2) / 4000, f = 165 / tan(beta / 2).
    const double a = 297.4579802257791;
    // The distance 165 includes half the line's thickness, unlike the 150 used for the boxes
    // above. The base therefore lies at -1500 + 165 = -1335.
    const double f = 308.30532015051944;
    QTest::newRow("triangle down")
        << 5 << 0.0 << 0.3 << 0.5 << true << false
        << QList<Want>{stroke(K::Path, 30, sq, miter, Paint::Colour,
                              poly({{0, 1500 - a}, {2000 - f, -1335}, {-2000 + f, -1335}}))};
    QTest::newRow("triangle up")
        << 5 << 2.0 << 0.3 << 0.5 << true << false
        << QList<Want>{stroke(K::Path, 30, sq, miter, Paint::Colour,
                              poly({{0, -1500 + a}, {-2000 + f, 1335}, {2000 - f, 1335}}))};
    QTest::newRow("unknown shape draws nothing") << 9 << 0.0 << 0.3 << 0.5 << true << false
                                                 << QList<Want>{};
}

void TestFrames::liners()
{
    QFETCH(int, shape);
    QFETCH(double, corner);
    QFETCH(double, lineWidth);
    QFETCH(double, gap);
    QFETCH(bool, yang);
    QFETCH(bool, texture);
    QFETCH(QList<Want>, wants);

    FrameSeal seal;
    seal.mainKuang = CKuang(30, 40, 1, KUANG_TYPE(shape), corner);
    seal.bYangSeal = yang;
    const QBrush brush = textureBrush();
    // The liner and the inner line are the same routine.
    for (bool inner : {false, true}) {
        // A fresh device for each pass, so the second routine's primitives are not counted
        // together with the first one's.
        RecordingPaintDevice device;
        {
            QPainter painter(&device);
            const CChenLine line(lineWidth, gap);
            if (inner)
                seal.DrawNeiKuang(&painter, line, texture ? &brush : nullptr);
            else
                seal.DrawChenXian(&painter, line, texture ? &brush : nullptr);
        }
        compareOps(device.ops(), wants, kRed);
    }
}

void TestFrames::pathMakers()
{
    // Octagon in the documented point order, cut floored at 0.
    QVERIFY(sameShape(CSealBase::createQieRectPath(QRectF(0, 0, 100, 60), 10),
                      poly({{10, 0}, {90, 0}, {100, 10}, {100, 50}, {90, 60}, {10, 60}, {0, 50},
                            {0, 10}}),
                      1e-9));
    // A negative cut counts as 0, which leaves the four corners of the rectangle.
    QVERIFY(sameShape(CSealBase::createQieRectPath(QRectF(0, 0, 100, 60), -10),
                      poly({{0, 0}, {100, 0}, {100, 60}, {0, 60}}), 1e-9));
    // A cut of 40 crosses the short sides only: their points meet halfway down.
    QVERIFY(sameShape(CSealBase::createQieRectPath(QRectF(0, 0, 100, 60), 40),
                      poly({{40, 0}, {60, 0}, {100, 30}, {60, 60}, {40, 60}, {0, 30}}), 1e-9));
    // The outline starts at the top, as in the liner rows, whereas the main frame's diamond starts
    // at the bottom. The point order matters to sameShape, so the two expectations cannot be
    // swapped.
    const QPainterPath diamond = CSealBase::createLingXingPath(QRectF(-20, -10, 40, 30));
    QVERIFY(sameShape(diamond, poly({{0, -10}, {20, 5}, {0, 20}, {-20, 5}}), 1e-9));

    // The triangle maker needs a seal object because its direction depends on the main frame's
    // dQieJiao.
    FrameSeal seal;
    seal.mainKuang.dQieJiao = 0;
    QVERIFY(sameShape(seal.createSanJiaoPath(QRectF(-20, -10, 40, 30)),
                      poly({{0, 20}, {20, -10}, {-20, -10}}), 1e-9));
    // The smallest step above 0 tried here already flips the triangle, so 0 itself belongs to the
    // downward side.
    seal.mainKuang.dQieJiao = 0.01;
    QVERIFY(sameShape(seal.createSanJiaoPath(QRectF(-20, -10, 40, 30)),
                      poly({{0, -10}, {-20, 20}, {20, 20}}), 1e-9));
    // Both outlines must be one closed piece, with the last element back on the first. dQieJiao is
    // still 0.01, so this triangle points up.
    for (const QPainterPath &p : {diamond, seal.createSanJiaoPath(QRectF(0, 0, 10, 10))}) {
        QCOMPARE(p.toSubpathPolygons().size(), 1);
        QCOMPARE(p.elementAt(0).x, p.elementAt(p.elementCount() - 1).x);
        QCOMPARE(p.elementAt(0).y, p.elementAt(p.elementCount() - 1).y);
    }
}

void TestFrames::mainFrameAndPatternLines_data()
{
    QTest::addColumn<int>("shape");
    QTest::addColumn<QColor>("colour");
    // Counts the frame's own primitives for a positive seal: 1 where a single wide stroke makes
    // the frame, 2 where an outline and a filled band do. The pattern lines add one more.
    QTest::addColumn<int>("frameOps");
    QTest::addColumn<QColor>("lineColour");

    // Fully transparent, yet the red channel still matters, because colours are compared channel
    // by channel and not by what they would look like.
    const QColor clear(255, 0, 0, 0);
    QTest::newRow("rectangle") << 0 << kRed << 1 << kWhite;
    QTest::newRow("cut-corner") << 1 << kRed << 2 << kWhite;
    QTest::newRow("rounded") << 2 << kRed << 2 << kWhite;
    QTest::newRow("ellipse") << 3 << kRed << 1 << kWhite;
    QTest::newRow("diamond") << 4 << kRed << 2 << kWhite;
    QTest::newRow("triangle") << 5 << kRed << 2 << kWhite;
    QTest::newRow("white seal: transparent lines") << 0 << kWhite << 1 << clear;
    // One step away from white in one channel is enough to get white lines, so the transparent
    // case needs exact white.
    QTest::newRow("almost white seal: white lines") << 0 << QColor(255, 255, 254) << 1 << kWhite;
    QTest::newRow("unknown shape: lines only") << 6 << kRed << 0 << kWhite;
}

void TestFrames::mainFrameAndPatternLines()
{
    QFETCH(int, shape);
    QFETCH(QColor, colour);
    QFETCH(int, frameOps);
    QFETCH(QColor, lineColour);

    FrameSeal seal;
    seal.sealColor = colour;
    seal.mainKuang = CKuang(30, 40, 1, KUANG_TYPE(shape), 0);
    // Four straight, evenly spaced lines make the result predictable: one subpath per line and no
    // dependence on random spacing.
    seal.mainKuang.wenLine.iLineNum = 4;
    seal.mainKuang.wenLine.bZhiXian = true;
    seal.mainKuang.wenLine.bFullRandom = false;
    seal.mainKuang.wenLine.dLineWidth = 0.12;
    const QBrush brush = textureBrush();
    RecordingPaintDevice device;
    {
        QPainter painter(&device);
        seal.DrawMainKuang(&painter, &brush);
    }
    const QList<RecordedOp> ops = device.ops();
    QCOMPARE(ops.size(), frameOps + 1);
    // The pattern lines come last, in a plain colour whatever the brush.
    const RecordedOp &lines = ops.last();
    QCOMPARE(lines.kind, RecordedOp::Path);
    QCOMPARE(lines.pen.brush().style(), Qt::SolidPattern);
    QCOMPARE(lines.pen.color(), lineColour);
    QCOMPARE(lines.pen.widthF(), 12.0);
    QCOMPARE(lines.pen.capStyle(), Qt::RoundCap);
    QCOMPARE(lines.pen.joinStyle(), Qt::BevelJoin);
    QCOMPARE(lines.brush.style(), Qt::NoBrush);
    if (shape <= 5) {
        // Drawing stores the generated path in wenLine and marks it valid. The recorded path must
        // equal the stored one, with one subpath for each of the 4 lines.
        QVERIFY(seal.mainKuang.wenLine.bPathValid);
        QCOMPARE(lines.path, seal.mainKuang.wenLine.wenLinePath);
        QCOMPARE(lines.path.toSubpathPolygons().size(), 4);
    } else {
        // An unknown shape still records a pattern-line primitive, but its path is empty, which is
        // why the count is 0 + 1.
        QVERIFY(lines.path.isEmpty());
    }

    // A pattern-line width of 0 is the one-pixel cosmetic pen.
    seal.mainKuang.wenLine.dLineWidth = 0;
    // Clears the first drawing so the list holds just the second one, made with width 0 and no
    // texture.
    device.clear();
    {
        QPainter painter(&device);
        seal.DrawMainKuang(&painter, nullptr);
    }
    QCOMPARE(device.ops().last().pen.widthF(), 0.0);
    QVERIFY(device.ops().last().pen.isCosmetic());
}

namespace {

// Renders seals at 600 dpi on white: page units scaled by 600 / 2540.
QImage render(const QList<FrameSeal *> &seals, QSizeF sizeMm)
{
    const double scale = 600 / 2540.0;
    // Sizes are truncated to whole pixels: 50 mm is 5000 units, or 1181.1 pixels, and becomes
    // 1181.
    QImage img(int(sizeMm.width() * 100 * scale), int(sizeMm.height() * 100 * scale),
               QImage::Format_ARGB32);
    img.fill(Qt::white);
    QPainter painter(&img);
    // Antialiasing blends pixels along edges, so the sample points in the tests keep a few tenths
    // of a millimetre away from them.
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(scale, scale);
    // The seals are borrowed and drawn in list order; the caller keeps ownership.
    for (FrameSeal *seal : seals)
        seal->DrawObject(&painter);
    return img;
}

QColor pixelAtMm(const QImage &img, double xMm, double yMm)
{
    const double perMm = 600 / 25.4;
    return img.pixelColor(int(xMm * perMm), int(yMm * perMm));
}

// Leaves room for slight blending, but a half-covered red and white edge pixel has green and blue
// near 128 and fails.
bool isRed(const QColor &c)
{
    return c.red() > 200 && c.green() < 60 && c.blue() < 60;
}

bool isWhite(const QColor &c)
{
    return c.red() > 240 && c.green() > 240 && c.blue() > 240;
}

} // namespace

void TestFrames::pixels()
{
    // 40 x 30 mm frames of line 2 mm centred at (25, 20) mm, one evenly spaced pattern
    // line 0.4 mm wide across the bottom-left corner, a liner 0.5 mm wide with a 1 mm gap.
    FrameSeal yang;
    yang.setPos(25, 20);
    yang.mainKuang = CKuang(30, 40, 2, KUANG_JUXING, 0);
    yang.mainKuang.wenLine.iLineNum = 4;
    yang.mainKuang.wenLine.bZhiXian = true;
    yang.mainKuang.wenLine.bFullRandom = false;
    yang.mainKuang.wenLine.dLineWidth = 0.4;
    // The liner's centre lies 2 + 1 = 3 mm inside the frame, at x 8 mm, so its ink runs from 7.75
    // to 8.25 mm.
    yang.chenXian = CChenLine(0.5, 1);
    QImage img = render({&yang}, QSizeF(50, 40));

    // Frame box from x 5 to 45 mm, y 5 to 35 mm; band 2 mm; liner centred 3 mm inside.
    QVERIFY(isWhite(pixelAtMm(img, 4.8, 20)));
    // These samples walk inward at mid height: both sides of the 5 to 7 mm band, the gap at 7.3,
    // the liner at 8 and the empty inside at 8.6.
    QVERIFY(isRed(pixelAtMm(img, 5.2, 20)));
    QVERIFY(isRed(pixelAtMm(img, 6.8, 20)));
    QVERIFY(isWhite(pixelAtMm(img, 7.3, 20)));
    QVERIFY(isRed(pixelAtMm(img, 8, 20)));
    QVERIFY(isWhite(pixelAtMm(img, 8.6, 20)));
    // The line at distance 0 runs from (5, 35) to (7, 33): white across the band.
    QVERIFY(isWhite(pixelAtMm(img, 6, 34)));
    // About 1.2 mm from the diagonal pattern line, well beyond its half width of 0.2, so the band
    // keeps its ink here.
    QVERIFY(isRed(pixelAtMm(img, 5.3, 33)));

    // Negative: hairline, white band, red face; the liner is white on the face.
    yang.bYangSeal = false;
    // The same seal is drawn a second time, so the change of bYangSeal has to take effect without
    // anything else being reset.
    img = render({&yang}, QSizeF(50, 40));
    // The samples reverse: the band at 6 is empty, the face begins at 7, and the liner at 8
    // interrupts it.
    QVERIFY(isWhite(pixelAtMm(img, 6, 20)));
    QVERIFY(isRed(pixelAtMm(img, 7.3, 20)));
    QVERIFY(isWhite(pixelAtMm(img, 8, 20)));
    QVERIFY(isRed(pixelAtMm(img, 8.6, 20)));
    QVERIFY(isRed(pixelAtMm(img, 25, 20)));
}

void TestFrames::lookAtIt()
{
    // A sheet of the six shapes: positive on the left, negative on the right, each with
    // an inner line, a liner and curved pattern lines.
    QList<FrameSeal *> seals;
    // Width stands before height in this table, while CKuang takes height first; the call below
    // swaps them.
    const struct
    {
        KUANG_TYPE type;
        double w;
        double h;
        double corner;
        int lines;
    } shapes[] = {{KUANG_JUXING, 40, 30, 0, 24},  {KUANG_QIEJIAO, 40, 30, 5, 24},
                  {KUANG_YUANJIAO, 40, 30, 6, 24}, {KUANG_ELLIPSE, 47, 35, 0, 20},
                  {KUANG_LINGXING, 44, 32, 0, 16}, {KUANG_SANJIAO, 44, 38, 0, 12}};
    int row = 0;
    for (const auto &s : shapes) {
        for (int col = 0; col < 3; ++col) {
            auto *seal = new FrameSeal;
            // Cells are 55 mm apart across and 45 mm down. The last centre is (140, 250), so the
            // largest shapes still fit the 170 by 272 mm sheet.
            seal->setPos(30 + col * 55, 25 + row * 45);
            // The middle column is negative and the outer two are positive. The third also has
            // straight pattern lines and, through a corner of 1, an upward triangle.
            seal->bYangSeal = col != 1;
            seal->mainKuang = CKuang(s.h, s.w, 1.2, s.type, col == 2 && s.type == KUANG_SANJIAO
                                                               ? 1.0
                                                               : s.corner);
            seal->mainKuang.wenLine.iLineNum = s.lines;
            seal->mainKuang.wenLine.dLineWidth = 0.15;
            seal->mainKuang.wenLine.bZhiXian = col == 2;
            seal->mainKuang.wenLine.bFullRandom = col != 0;
            seal->chenXian = CChenLine(0.3, 0.6);
            seal->neiKuang = CChenLine(0.2, 2.5);
            seals << seal;
        }
        ++row;
    }
    const QImage sheet = render(seals, QSizeF(170, 272));
    // The seals were created with new and are owned here; they can go once the image has been
    // rendered.
    qDeleteAll(seals);
    const QString file = QDir(sealTestOutputDir()).filePath("frames_sheet.png");
    QVERIFY(sheet.save(file));
    // Every cell has ink; the sheet corner none.
    QVERIFY(isWhite(pixelAtMm(sheet, 1, 1)));
    // Samples the centre of the negative column, where the filled face covers the middle of the
    // cell. A positive frame leaves its centre unpainted, so the same test would fail there.
    for (int r = 0; r < 6; ++r)
        QVERIFY(isRed(pixelAtMm(sheet, 30 + 55, 25 + r * 45)));
}

// The test class is declared in a .cpp file, so the generated moc code has to be included after it
// for its slots to be known to Qt Test.
SEAL_TEST_MAIN(TestFrames)
#include "tst_frames.moc"
