#include "core/sealvisiblearea.h"

#include <QPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Up to this many lines are drawn as they are: cheap, and exactly as before.
constexpr int kFewLines = 64;
// Lines in one drawPath call when there are many.
constexpr int kBatch = 32;
// Device pixels of antialiasing around what a line covers.
constexpr double kEdgePixels = 2;

struct Line
{
    int first = 0; // element index of the moveTo
    int end = 0;   // one past the last element
    QRectF bounds; // of the control points
};

std::vector<Line> splitLines(const QPainterPath &path)
{
    std::vector<Line> lines;
    const int n = path.elementCount();
    for (int i = 0; i < n; ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        if (e.isMoveTo() || lines.empty()) {
            Line line;
            line.first = i;
            line.end = i + 1;
            line.bounds = QRectF(QPointF(e.x, e.y), QSizeF(0, 0));
            lines.push_back(line);
            continue;
        }
        Line &line = lines.back();
        line.end = i + 1;
        line.bounds.setLeft(std::min(line.bounds.left(), e.x));
        line.bounds.setRight(std::max(line.bounds.right(), e.x));
        line.bounds.setTop(std::min(line.bounds.top(), e.y));
        line.bounds.setBottom(std::max(line.bounds.bottom(), e.y));
    }
    return lines;
}

void appendLine(QPainterPath &to, const QPainterPath &from, const Line &line)
{
    for (int i = line.first; i < line.end; ++i) {
        const QPainterPath::Element e = from.elementAt(i);
        if (e.isMoveTo()) {
            to.moveTo(e.x, e.y);
        } else if (e.isLineTo()) {
            to.lineTo(e.x, e.y);
        } else if (e.isCurveTo() && i + 2 < line.end) {
            const QPainterPath::Element c2 = from.elementAt(i + 1);
            const QPainterPath::Element to3 = from.elementAt(i + 2);
            to.cubicTo(QPointF(e.x, e.y), QPointF(c2.x, c2.y), QPointF(to3.x, to3.y));
            i += 2;
        }
    }
}

QPointF endPoint(const QPainterPath &path, const Line &line)
{
    const QPainterPath::Element e = path.elementAt(line.end - 1);
    return QPointF(e.x, e.y);
}

QPointF startPoint(const QPainterPath &path, const Line &line)
{
    const QPainterPath::Element e = path.elementAt(line.first);
    return QPointF(e.x, e.y);
}

double distance(QPointF a, QPointF b)
{
    return std::hypot(a.x() - b.x(), a.y() - b.y());
}

} // namespace

QRectF sealVisibleArea(const QPainter *painter)
{
    const QPaintDevice *device = painter ? painter->device() : nullptr;
    if (!device || device->width() <= 0 || device->height() <= 0)
        return QRectF();
    const QTransform toDevice = painter->combinedTransform();
    bool invertible = false;
    const QTransform fromDevice = toDevice.inverted(&invertible);
    if (!invertible)
        return QRectF();
    // Device sizes in pixels; with a pixel ratio above 1 this is larger than needed.
    const double ratio = std::max<qreal>(1, device->devicePixelRatioF());
    QRectF area(0, 0, device->width() * ratio, device->height() * ratio);
    if (painter->hasClipping())
        area &= toDevice.mapRect(painter->clipBoundingRect());
    return fromDevice.mapRect(area);
}

double sealDevicePixelsPerUnit(const QPainter *painter)
{
    if (!painter)
        return 0;
    const QTransform t = painter->combinedTransform();
    double scale = std::sqrt(std::abs(t.determinant()));
    if (const QPaintDevice *device = painter->device())
        scale *= std::max<qreal>(1, device->devicePixelRatioF());
    return std::isfinite(scale) ? scale : 0;
}

bool sealPaintsForPrinter(const QPainter *painter)
{
    const QPaintDevice *device = painter ? painter->device() : nullptr;
    return device && device->devType() == QInternal::Printer;
}

void sealDrawRepeatedLines(QPainter *painter, const QPainterPath &lines)
{
    if (!painter)
        return;
    const QRectF visible = sealVisibleArea(painter);
    const double perUnit = sealDevicePixelsPerUnit(painter);
    if (lines.isEmpty() || visible.isNull() || !(perUnit > 0)) {
        painter->drawPath(lines);
        return;
    }
    const QPen pen = painter->pen();
    const double half = pen.style() == Qt::NoPen ? 0
                        : pen.widthF() > 0       ? pen.widthF() / 2
                                                 : 0.5 / perUnit;
    const double edge = kEdgePixels / perUnit;

    // Every point within half a pen width of a line is covered: when the farthest
    // visible point is that close to every point of every line, the stroke is the
    // whole visible area.
    const QRectF both = visible.united(lines.controlPointRect());
    if (pen.style() != Qt::NoPen && half >= std::hypot(both.width(), both.height())) {
        painter->fillRect(visible, pen.brush());
        return;
    }

    const std::vector<Line> all = splitLines(lines);
    if (int(all.size()) <= kFewLines) {
        painter->drawPath(lines);
        return;
    }
    const QRectF reach = visible.adjusted(-half - edge, -half - edge, half + edge, half + edge);
    const bool everyLine = sealPaintsForPrinter(painter);
    // Lines closer than this to the last one kept change the picture by less than a
    // pixel: a device pixel, or for a wide pen, whose neighbouring round ends overlap,
    // the square root of its width in pixels.
    const double close = std::max(1.0, std::sqrt(2 * half * perUnit)) / perUnit;
    auto near = [&](const Line &a, const Line &b) {
        return distance(startPoint(lines, a), startPoint(lines, b)) < close
               && distance(endPoint(lines, a), endPoint(lines, b)) < close;
    };
    std::vector<const Line *> inView;
    for (const Line &line : all) {
        if (!line.bounds.adjusted(-edge, -edge, edge, edge).intersects(reach))
            continue;
        // One line whose stroke alone covers the visible area covers it for all.
        const QRectF around = visible.united(line.bounds);
        if (half >= std::hypot(around.width(), around.height())) {
            painter->fillRect(visible, pen.brush());
            return;
        }
        inView.push_back(&line);
    }
    // Drawn in batches: one path of thousands of strokes costs the rasterizer far more
    // than the same strokes a few dozen at a time.
    QPainterPath kept;
    int inBatch = 0;
    const Line *last = nullptr;
    for (size_t i = 0; i < inView.size(); ++i) {
        const Line &line = *inView[i];
        // A line near the last one kept is left out, unless the next one is not:
        // the last line of every close run is kept, so the run keeps its extent.
        if (!everyLine && last && near(line, *last)
            && (i + 1 == inView.size() || near(*inView[i + 1], *last)))
            continue;
        appendLine(kept, lines, line);
        last = &line;
        if (++inBatch == kBatch) {
            painter->drawPath(kept);
            kept = QPainterPath();
            inBatch = 0;
        }
    }
    if (inBatch > 0)
        painter->drawPath(kept);
}
