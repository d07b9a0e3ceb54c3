/*
 * Captures what a QPainter draws as a list of operations instead of pixels, so that tests can
 * examine the drawing. The engine mirrors the painter's state through updateState and attaches a
 * copy of it to each operation it appends to the device's list. Geometry is kept in logical
 * coordinates together with its transform, whereas the clip is already mapped to device
 * coordinates. The device owns the engine, reuses it for successive painters and answers queries
 * by filtering or mapping the list, which keeps growing until clear is called.
 */
#include "support/RecordingPaintDevice.h"

#include <QPaintEngine>
#include <QPixmap>
#include <QRegion>

#include <climits>

class RecordingPaintEngine : public QPaintEngine
{
public:
    // Claiming all features makes the painter hand over transforms, brushes and opacity as state
    // instead of emulating them with other primitives first.
    explicit RecordingPaintEngine(RecordingPaintDevice *device)
        : QPaintEngine(QPaintEngine::AllFeatures), m_device(device)
    {
    }

    bool begin(QPaintDevice *) override
    {
        ++m_device->m_begins;
        // The engine outlives a single painter, so the state goes back to a painter's defaults
        // here; otherwise the pen or clip of the last session would leak into the next. Recorded
        // operations are kept.
        m_pen = QPen();
        m_brush = QBrush();
        m_brushOrigin = QPointF();
        m_transform = QTransform();
        m_hasClip = false;
        m_clipEnabled = true;
        m_clipPath = QPainterPath();
        m_opacity = 1;
        m_hints = {};
        m_composition = QPainter::CompositionMode_SourceOver;
        return true;
    }

    bool end() override
    {
        ++m_device->m_ends;
        return true;
    }

    Type type() const override { return QPaintEngine::User; }

    // Copies only the parts marked dirty, since the others have not changed since the last call.
    void updateState(const QPaintEngineState &state) override
    {
        const QPaintEngine::DirtyFlags flags = state.state();
        if (flags & DirtyPen)
            m_pen = state.pen();
        if (flags & DirtyBrush)
            m_brush = state.brush();
        if (flags & DirtyBrushOrigin)
            m_brushOrigin = state.brushOrigin();
        // The transform first: clips arrive in the coordinates of the current one.
        if (flags & DirtyTransform)
            m_transform = state.transform();
        // With a translation by 10 and a clip from x 0 to 5 in the same update, the clip must land
        // at 10 to 15 on the device. Applied before the transform, it would stay at 0 to 5.
        if (flags & DirtyClipPath)
            applyClip(state.clipPath(), state.clipOperation());
        if (flags & DirtyClipRegion) {
            QPainterPath path;
            path.addRegion(state.clipRegion());
            applyClip(path, state.clipOperation());
        }
        // The painter's flag stays on without a clip; only both together clip.
        if (flags & DirtyClipEnabled)
            m_clipEnabled = state.isClipEnabled();
        if (flags & DirtyHints)
            m_hints = state.renderHints();
        if (flags & DirtyCompositionMode)
            m_composition = state.compositionMode();
        if (flags & DirtyOpacity)
            m_opacity = state.opacity();
    }

    void drawPath(const QPainterPath &path) override
    {
        RecordedOp op = current(RecordedOp::Path);
        op.path = path;
        record(op);
    }

    void drawLines(const QLineF *lines, int count) override
    {
        // A batch is split into one operation per line, so counting lines does not depend on how
        // the caller grouped them.
        for (int i = 0; i < count; ++i) {
            RecordedOp op = current(RecordedOp::Line);
            op.line = lines[i];
            record(op);
        }
    }

    void drawLines(const QLine *lines, int count) override
    {
        for (int i = 0; i < count; ++i) {
            // Integer overloads convert and forward to the floating-point ones, which keeps the
            // recording in one place.
            const QLineF line(lines[i]);
            drawLines(&line, 1);
        }
    }

    void drawRects(const QRectF *rects, int count) override
    {
        for (int i = 0; i < count; ++i) {
            RecordedOp op = current(RecordedOp::Rect);
            op.rect = rects[i];
            record(op);
        }
    }

    void drawRects(const QRect *rects, int count) override
    {
        for (int i = 0; i < count; ++i) {
            const QRectF rect(rects[i]);
            drawRects(&rect, 1);
        }
    }

    void drawEllipse(const QRectF &rect) override
    {
        RecordedOp op = current(RecordedOp::Ellipse);
        op.rect = rect;
        record(op);
    }

    void drawEllipse(const QRect &rect) override { drawEllipse(QRectF(rect)); }

    void drawPolygon(const QPointF *points, int count, PolygonDrawMode mode) override
    {
        RecordedOp op = current(RecordedOp::Polygon);
        // The points are copied because the array belongs to the caller and need not outlive the
        // call.
        op.polygon = QPolygonF(QList<QPointF>(points, points + count));
        op.polygonMode = mode;
        record(op);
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
        RecordedOp op = current(RecordedOp::Points);
        // Unlike lines and rectangles, a batch of points stays one operation, so count(Points)
        // gives calls, not points.
        op.polygon = QPolygonF(QList<QPointF>(points, points + count));
        record(op);
    }

    void drawPoints(const QPoint *points, int count) override
    {
        QPolygonF polygon;
        for (int i = 0; i < count; ++i)
            polygon.append(QPointF(points[i]));
        drawPoints(polygon.constData(), int(polygon.size()));
    }

    void drawPixmap(const QRectF &rect, const QPixmap &pixmap, const QRectF &source) override
    {
        // Pixmaps are recorded as Image, so a query cannot tell them from images.
        drawImage(rect, pixmap.toImage(), source, Qt::AutoColor);
    }

    void drawImage(const QRectF &rect, const QImage &image, const QRectF &source,
                   Qt::ImageConversionFlags) override
    {
        RecordedOp op = current(RecordedOp::Image);
        op.rect = rect;
        op.image = image;
        op.sourceRect = source;
        record(op);
    }

    void drawTiledPixmap(const QRectF &rect, const QPixmap &pixmap, const QPointF &offset) override
    {
        RecordedOp op = current(RecordedOp::TiledPixmap);
        op.rect = rect;
        op.image = pixmap.toImage();
        // Packs two values into one rectangle: the tiling offset as its corner and the pixmap's
        // size. Offset (3, 4) with a 16 by 16 pixmap gives (3, 4, 16, 16).
        op.sourceRect = QRectF(offset, QSizeF(pixmap.width(), pixmap.height()));
        record(op);
    }

    void drawTextItem(const QPointF &origin, const QTextItem &item) override
    {
        RecordedOp op = current(RecordedOp::Text);
        op.text = item.text();
        op.font = item.font();
        op.textOrigin = origin;
        record(op);
    }

private:
    // Maps the clip with the transform in force now, so later transform changes do not move it.
    void applyClip(const QPainterPath &logical, Qt::ClipOperation operation)
    {
        const QPainterPath device = m_transform.map(logical);
        switch (operation) {
        case Qt::NoClip:
            m_hasClip = false;
            m_clipPath = QPainterPath();
            break;
        case Qt::ReplaceClip:
            m_hasClip = true;
            m_clipPath = device;
            break;
        case Qt::IntersectClip:
            // Without an earlier clip the new path is taken whole, since intersecting with the
            // empty m_clipPath would clip everything away. With one, 0 to 10 and 5 to 15 leave 5
            // to 10. The flag is set only after it has been tested.
            m_clipPath = m_hasClip ? m_clipPath.intersected(device) : device;
            m_hasClip = true;
            break;
        }
    }

    RecordedOp current(RecordedOp::Kind kind) const
    {
        RecordedOp op;
        op.kind = kind;
        op.pen = m_pen;
        op.brush = m_brush;
        op.brushOrigin = m_brushOrigin;
        op.transform = m_transform;
        // The path below is copied even when this is false, so readers must test the flag before
        // using it.
        op.clipEnabled = m_hasClip && m_clipEnabled;
        op.clipPath = m_clipPath;
        op.opacity = m_opacity;
        op.hints = m_hints;
        op.compositionMode = m_composition;
        return op;
    }

    void record(const RecordedOp &op) { m_device->m_ops.append(op); }

    // Not owned: the device holds the engine in a unique_ptr and therefore outlives it.
    RecordingPaintDevice *m_device;
    QPen m_pen;
    QBrush m_brush;
    QPointF m_brushOrigin;
    QTransform m_transform;
    bool m_hasClip = false;
    bool m_clipEnabled = true;
    QPainterPath m_clipPath;
    qreal m_opacity = 1;
    QPainter::RenderHints m_hints;
    QPainter::CompositionMode m_composition = QPainter::CompositionMode_SourceOver;
};

// Rebuilds the bare geometry in logical coordinates, without pen width or clip. Images count as
// their target rectangle.
QPainterPath RecordedOp::outline() const
{
    QPainterPath result;
    switch (kind) {
    case Path:
        result = path;
        break;
    case Line:
        result.moveTo(line.p1());
        result.lineTo(line.p2());
        break;
    case Rect:
    case Image:
    case TiledPixmap:
        result.addRect(rect);
        break;
    case Ellipse:
        result.addEllipse(rect);
        break;
    case Polygon:
        result.addPolygon(polygon);
        // Only a polyline stays open; the other modes get the edge back to the first point.
        if (polygonMode != QPaintEngine::PolylineMode)
            result.closeSubpath();
        break;
    case Points:
        for (const QPointF &p : polygon) {
            result.moveTo(p);
            result.lineTo(p);
        }
        break;
    case Text:
        result.addText(textOrigin, font, text);
        break;
    }
    return result;
}

QPainterPath RecordedOp::deviceOutline() const
{
    return transform.map(outline());
}

// Text counts as stroked, because it is drawn with the pen. Images ignore the pen and are left
// out.
bool RecordedOp::isStroked() const
{
    return pen.style() != Qt::NoPen && kind != Image && kind != TiledPixmap;
}

// Lines, points, text and images are never filled, whatever brush is set. A rectangle with both
// pen and brush appears in strokes() and in fills().
bool RecordedOp::isFilled() const
{
    switch (kind) {
    case Path:
    case Rect:
    case Ellipse:
        return brush.style() != Qt::NoBrush;
    case Polygon:
        return polygonMode != QPaintEngine::PolylineMode && brush.style() != Qt::NoBrush;
    default:
        return false;
    }
}

RecordingPaintDevice::RecordingPaintDevice(QSize size, int dpi)
    : m_size(size), m_dpi(dpi), m_engine(std::make_unique<RecordingPaintEngine>(this))
{
}

// Defaulted here, where the engine class is complete, so that the unique_ptr can delete it.
RecordingPaintDevice::~RecordingPaintDevice() = default;

QPaintEngine *RecordingPaintDevice::paintEngine() const
{
    return m_engine.get();
}

// Refers to the live list, which further drawing and clear() change; the filtered overload returns
// copies.
const QList<RecordedOp> &RecordingPaintDevice::ops() const
{
    return m_ops;
}

QList<RecordedOp> RecordingPaintDevice::ops(RecordedOp::Kind kind) const
{
    QList<RecordedOp> result;
    for (const RecordedOp &op : m_ops) {
        if (op.kind == kind)
            result.append(op);
    }
    return result;
}

int RecordingPaintDevice::count(RecordedOp::Kind kind) const
{
    return int(ops(kind).size());
}

QList<QLineF> RecordingPaintDevice::lines() const
{
    QList<QLineF> result;
    for (const RecordedOp &op : m_ops) {
        if (op.kind == RecordedOp::Line)
            result.append(op.line);
    }
    return result;
}

// Maps each line with the transform it was drawn under: at scale 2, (0,0)-(5,0) becomes
// (0,0)-(10,0), while lines() still reports the 5. Segments inside paths or polygons are in
// neither list.
QList<QLineF> RecordingPaintDevice::deviceLines() const
{
    QList<QLineF> result;
    for (const RecordedOp &op : m_ops) {
        if (op.kind == RecordedOp::Line)
            result.append(op.transform.map(op.line));
    }
    return result;
}

QList<QPainterPath> RecordingPaintDevice::paths() const
{
    QList<QPainterPath> result;
    for (const RecordedOp &op : m_ops) {
        if (op.kind == RecordedOp::Path)
            result.append(op.path);
    }
    return result;
}

QList<RecordedOp> RecordingPaintDevice::strokes() const
{
    QList<RecordedOp> result;
    for (const RecordedOp &op : m_ops) {
        if (op.isStroked())
            result.append(op);
    }
    return result;
}

QList<RecordedOp> RecordingPaintDevice::fills() const
{
    QList<RecordedOp> result;
    for (const RecordedOp &op : m_ops) {
        if (op.isFilled())
            result.append(op);
    }
    return result;
}

QRectF RecordingPaintDevice::deviceBounds() const
{
    QRectF bounds;
    // Uniting with a null rectangle returns the other one, so the first operation sets the bounds
    // without pulling in the origin. Pen width is not included: a horizontal line of length 10
    // adds a box of height 0.
    for (const RecordedOp &op : m_ops)
        bounds |= op.deviceOutline().boundingRect();
    return bounds;
}

int RecordingPaintDevice::beginCount() const
{
    return m_begins;
}

int RecordingPaintDevice::endCount() const
{
    return m_ends;
}

// Leaves the begin and end counts and the engine's state alone, so it can be called between two
// drawing steps of an active painter.
void RecordingPaintDevice::clear()
{
    m_ops.clear();
}

int RecordingPaintDevice::metric(PaintDeviceMetric metric) const
{
    switch (metric) {
    case PdmWidth:
        return m_size.width();
    case PdmHeight:
        return m_size.height();
    case PdmWidthMM:
        // Converts pixels to whole millimetres, cutting off the fraction: 1000 pixels at 96 dpi
        // are 264.58, reported as 264. The dpi must not be 0.
        return int(m_size.width() * 25.4 / m_dpi);
    case PdmHeightMM:
        return int(m_size.height() * 25.4 / m_dpi);
    case PdmNumColors:
        return INT_MAX;
    case PdmDepth:
        return 32;
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY:
        return m_dpi;
    case PdmDevicePixelRatio:
        return 1;
    case PdmDevicePixelRatioScaled:
        // Qt divides this value by the same scale, so the ratio comes out as 1.
        return int(QPaintDevice::devicePixelRatioFScale());
    }
    return 0;
}
