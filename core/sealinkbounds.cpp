/*
 * Measures how much area a painting covers by letting a painter draw on a device that keeps no
 * pixels. The painter passes its state and shapes to the engine, which turns lines and outlines
 * into paths, grows their boxes by what the pen adds, maps them to device coordinates, cuts them
 * to the clip and joins them into one running rectangle. That rectangle outlives the end of
 * painting and is read through the device; the next begin clears it. Boxes stand in for exact
 * shapes, so the result may be larger than the ink. The last function enlarges a given rectangle
 * to such a measured one.
 */
#include "core/sealinkbounds.h"

#include "core/sealclamp.h"

#include <QPaintEngine>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QPen>
#include <QPixmap>
#include <QPolygonF>
#include <QTransform>

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

// Mitred paths up to this many elements are stroked to find their corners; longer ones
// take the miter limit as their reach.
constexpr int kStrokedElements = 256;

} // namespace

// Ellipses, rectangles, lines and text have no override here: QPaintEngine's own versions break
// them down into paths, polygons and points, which do arrive below.
class SealInkBoundsEngine : public QPaintEngine
{
public:
    SealInkBoundsEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}

    bool begin(QPaintDevice *) override
    {
        // Pen, transform and clip go back to a new painter's defaults, so nothing left from an
        // earlier painting on the same device shifts or cuts this one.
        transform = QTransform();
        pen = QPen();
        clipOn = false;
        hasClip = false;
        total = QRectF();
        hasTotal = false;
        return true;
    }
    bool end() override { return true; }
    Type type() const override { return QPaintEngine::User; }

    void updateState(const QPaintEngineState &state) override
    {
        const DirtyFlags flags = state.state();
        // The transform first: clips arrive in the coordinates of the current one.
        if (flags & DirtyTransform)
            transform = state.transform();
        if (flags & DirtyPen)
            pen = state.pen();
        // A clip of any shape is reduced to its bounding box, so ink hidden by a round clip's
        // corners still counts.
        if (flags & DirtyClipPath)
            applyClip(state.clipPath().boundingRect(), state.clipOperation());
        if (flags & DirtyClipRegion)
            applyClip(QRectF(state.clipRegion().boundingRect()), state.clipOperation());
        if (flags & DirtyClipEnabled)
            clipOn = state.isClipEnabled();
    }

    void drawPath(const QPainterPath &path) override
    {
        if (path.isEmpty())
            return;
        if (pen.style() != Qt::NoPen && mitred() && path.elementCount() <= kStrokedElements) {
            // The stroked outline has the corners at their true length, where the miter limit
            // alone would overstate blunt ones. The path's own box is joined in because a fill
            // covers it too.
            QPainterPathStroker stroker(pen);
            add(stroker.createStroke(path).boundingRect().united(path.boundingRect()));
            return;
        }
        add(path.boundingRect(), reach(hasOpenEnd(path)));
    }
    void drawPolygon(const QPointF *points, int count, PolygonDrawMode mode) override
    {
        if (count <= 0)
            return;
        QPolygonF polygon(count);
        std::copy(points, points + count, polygon.begin());
        QPainterPath path;
        path.addPolygon(polygon);
        // Closing adds the line back to the first point, so hasOpenEnd finds no caps on a polygon,
        // while a polyline keeps its open ends.
        if (mode != PolylineMode)
            path.closeSubpath();
        drawPath(path);
    }
    void drawPolygon(const QPoint *points, int count, PolygonDrawMode mode) override
    {
        QPolygonF polygon;
        for (int i = 0; i < count; ++i)
            polygon.append(QPointF(points[i]));
        drawPolygon(polygon.constData(), int(polygon.size()), mode);
    }
    void drawPoints(const QPointF *points, int count) override
    {
        // A point covers the square (or circle) of the pen's width around it.
        const double half = pen.style() == Qt::NoPen ? 0 : pen.widthF() / 2;
        // With a pen 4 wide, a point at (10, 10) covers 8 to 12 both ways.
        for (int i = 0; i < count; ++i)
            add(QRectF(points[i], QSizeF(0, 0)), half);
    }
    void drawPoints(const QPoint *points, int count) override
    {
        for (int i = 0; i < count; ++i) {
            const QPointF p(points[i]);
            drawPoints(&p, 1);
        }
    }
    // The target rectangle counts in full; transparent pixels in the picture are not looked at.
    void drawPixmap(const QRectF &r, const QPixmap &, const QRectF &) override { addPicture(r); }
    void drawImage(const QRectF &r, const QImage &, const QRectF &,
                   Qt::ImageConversionFlags) override
    {
        addPicture(r);
    }
    void drawTiledPixmap(const QRectF &r, const QPixmap &, const QPointF &) override
    {
        addPicture(r);
    }

    QRectF total;
    bool hasTotal = false;

private:
    bool mitred() const
    {
        return pen.joinStyle() == Qt::MiterJoin || pen.joinStyle() == Qt::SvgMiterJoin;
    }
    // True when a sub-path of the path ends away from where it began, so that the pen's
    // caps are drawn there; a closed outline (an ellipse, a frame) has joins only.
    static bool hasOpenEnd(const QPainterPath &path)
    {
        QPointF start;
        QPointF last;
        for (int i = 0; i < path.elementCount(); ++i) {
            const QPainterPath::Element e = path.elementAt(i);
            if (e.isMoveTo()) {
                if (i > 0 && last != start)
                    return true;
                start = QPointF(e.x, e.y);
            }
            // A curve is stored as three elements with its end point last, so control points are
            // overwritten before the comparison with start.
            last = QPointF(e.x, e.y);
        }
        return last != start;
    }
    // How far the pen covers beyond a path's own extent, in the painter's coordinates.
    // A cosmetic pen covers device pixels: the callers add those.
    double reach(bool openEnds = true) const
    {
        if (pen.style() == Qt::NoPen || pen.isCosmetic())
            return 0;
        const double width = pen.widthF();
        double spread = width / 2;
        // The corner of a square cap lies half the width along and half across from the line's
        // end: a pen 10 wide reaches 7.07 instead of 5.
        if (pen.capStyle() == Qt::SquareCap && openEnds)
            spread *= std::sqrt(2.0);
        // The miter limit counts in pen widths, so a limit of 2 on a pen 10 wide gives a reach of
        // 20.
        if (mitred())
            spread = std::max(spread, width * std::max<qreal>(1, pen.miterLimit()));
        return spread;
    }
    void applyClip(const QRectF &logical, Qt::ClipOperation operation)
    {
        // The clip is stored in device coordinates, so later changes of the transform do not move
        // it. Under a rotation mapRect gives the upright box around the turned clip.
        const QRectF device = transform.mapRect(logical);
        switch (operation) {
        case Qt::NoClip:
            hasClip = false;
            break;
        case Qt::ReplaceClip:
            clip = device;
            hasClip = true;
            break;
        case Qt::IntersectClip:
            clip = hasClip ? clip.intersected(device) : device;
            hasClip = true;
            break;
        }
    }
    void addPicture(const QRectF &r)
    {
        // One device pixel more on every side: the emblem is scaled to whole pixels.
        addDevice(transform.mapRect(r).adjusted(-1, -1, 1, 1));
    }
    void add(const QRectF &logical, double grow = 0)
    {
        addDevice(transform.mapRect(logical.adjusted(-grow, -grow, grow, grow)));
    }
    void addDevice(const QRectF &device)
    {
        // One infinite or NaN edge would spoil the total for the rest of the painting, so such a
        // shape is left out.
        if (!sealFiniteRect(device))
            return;
        // Edges are compared one by one because QRectF's united ignores a null rectangle and its
        // intersected gives nothing for zero width or height, which would lose points and level
        // lines drawn without pen width.
        double l = device.left(), t = device.top(), r = device.right(), b = device.bottom();
        if (clipOn && hasClip) {
            l = std::max(l, clip.left());
            t = std::max(t, clip.top());
            r = std::min(r, clip.right());
            b = std::min(b, clip.bottom());
            if (l > r || t > b)
                return;
        }
        if (hasTotal) {
            l = std::min(l, total.left());
            t = std::min(t, total.top());
            r = std::max(r, total.right());
            b = std::max(b, total.bottom());
        }
        total = QRectF(QPointF(l, t), QPointF(r, b));
        hasTotal = true;
    }

    QTransform transform;
    QPen pen;
    bool clipOn = false;
    bool hasClip = false;
    QRectF clip;
};

SealInkBoundsDevice::SealInkBoundsDevice() : engine(std::make_unique<SealInkBoundsEngine>()) {}

// Defaulted here, where the engine's type is complete, as unique_ptr needs in order to delete it.
SealInkBoundsDevice::~SealInkBoundsDevice() = default;

QPaintEngine *SealInkBoundsDevice::paintEngine() const
{
    return engine.get();
}

// In device coordinates; a null rectangle when nothing was drawn.
QRectF SealInkBoundsDevice::bounds() const
{
    return engine->total;
}

int SealInkBoundsDevice::metric(PaintDeviceMetric metric) const
{
    switch (metric) {
    case PdmWidth:
    case PdmHeight:
    case PdmWidthMM:
    case PdmHeightMM:
        return 0;
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY:
        // Fonts sized in points depend on this: at 96 dots per inch, 12 points become 16 pixels.
        return 96;
    case PdmDevicePixelRatio:
        return 1;
    case PdmDevicePixelRatioScaled:
        return int(devicePixelRatioFScale());
    case PdmNumColors:
        return INT_MAX;
    case PdmDepth:
        return 32;
    }
    return 0;
}

QRectF sealGrownToInk(const QRectF &rect, const QRectF &ink)
{
    // A side moves when the ink passes it by more than this, and then goes all the way to the ink.
    // For a side span of 0 to 100 and ink from -0.5 to 103, the left stays at 0 and the right
    // becomes 103. No side ever moves inward.
    constexpr double kSlack = 1;
    const double left = ink.left() < rect.left() - kSlack ? ink.left() : rect.left();
    const double top = ink.top() < rect.top() - kSlack ? ink.top() : rect.top();
    const double right = ink.right() > rect.right() + kSlack ? ink.right() : rect.right();
    const double bottom = ink.bottom() > rect.bottom() + kSlack ? ink.bottom() : rect.bottom();
    // Returning rect itself keeps its stored width and height exact, which rebuilding from corners
    // could change by rounding.
    if (left == rect.left() && top == rect.top() && right == rect.right() && bottom == rect.bottom())
        return rect;
    return QRectF(QPointF(left, top), QPointF(right, bottom));
}
