#include "core/sealvisiblearea.h"

#include "core/sealclamp.h"

#include <QPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QPen>
#include <QImage>
#include <QPolygonF>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Up to this many lines are drawn as they are: cheap, and exactly as before.
constexpr int kFewLines = 64;
// Lines in one drawPath call when there are many.
constexpr int kBatch = 32;
// Square-ended pens up to this many device pixels wide draw runs of close lines as bands.
constexpr double kThinPixels = 4;
// Lines in one band at the most.
constexpr int kMaxRun = 4096;
// Device pixels of antialiasing around what a line covers.
constexpr double kEdgePixels = 2;

// A cubic curve cut in two at its middle (de Casteljau): the control points of the first
// half, then of the second; the middle point ends the one and starts the other.
struct CubicHalves
{
    QPointF p01, p012, mid, p123, p23;
};

CubicHalves halvesOf(const QPointF &p, const QPointF &c1, const QPointF &c2, const QPointF &q)
{
    const QPointF p01 = (p + c1) / 2;
    const QPointF p12 = (c1 + c2) / 2;
    const QPointF p23 = (c2 + q) / 2;
    const QPointF p012 = (p01 + p12) / 2;
    const QPointF p123 = (p12 + p23) / 2;
    return {p01, p012, (p012 + p123) / 2, p123, p23};
}

// How far a stroke reaches beyond its line: half the pen, more at square caps and miters.
double penSpread(const QPen &pen, double perUnit)
{
    if (pen.style() == Qt::NoPen)
        return 0;
    const double half = pen.widthF() > 0 ? pen.widthF() / 2 : 0.5 / perUnit;
    double spread = half;
    if (pen.capStyle() == Qt::SquareCap)
        spread = half * std::sqrt(2.0);
    if (pen.joinStyle() == Qt::MiterJoin || pen.joinStyle() == Qt::SvgMiterJoin)
        spread = std::max(spread, half * std::max<qreal>(1, pen.miterLimit()));
    return spread;
}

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

// Halving of a curve that crosses the edge of the reach stops at this depth.
constexpr int kMaxSplits = 24;
// A curve within reach is halved into pieces of kPiecePixels at most this deep: a curve
// stretched a million times along one axis would otherwise make millions of them.
constexpr int kMaxInsideSplits = 10;
// Lines are handed to the painter in pieces of at most this many device pixels: the
// antialiasing rasterizer walks every edge of a shape once for each band of rows it
// renders, so long edges cost it the square of the view's height.
constexpr double kPiecePixels = 32;
constexpr int kMaxPieces = 1024;

// Appends the parts of one line that lie within reach to a path. Parts that follow
// each other stay one sub-path, so their joins are drawn as before; where a line
// leaves the reach it ends, far enough outside the visible area that its cap there
// cannot show. A curve crossing the edge is halved until its parts lie inside or
// outside, or are smaller than a device pixel.
class ReachClipper
{
public:
    ReachClipper(QPainterPath &to, const QRectF &reach, double pixel, bool splitLines)
        : to(to), reach(reach), pixel(pixel), piece(kPiecePixels * pixel), splitLines(splitLines)
    {
    }

    void moveTo(QPointF p)
    {
        current = p;
        open = false;
    }

    void lineTo(QPointF q)
    {
        const QPointF p = current;
        current = q;
        // Liang-Barsky: the part of p + t (q - p), t in [0, 1], within the reach.
        double t0 = 0;
        double t1 = 1;
        const double dx = q.x() - p.x();
        const double dy = q.y() - p.y();
        const double edges[4][2] = {{-dx, p.x() - reach.left()},
                                    {dx, reach.right() - p.x()},
                                    {-dy, p.y() - reach.top()},
                                    {dy, reach.bottom() - p.y()}};
        for (const auto &edge : edges) {
            const double along = edge[0];
            const double room = edge[1];
            if (along == 0) {
                if (room < 0) {
                    open = false;
                    return;
                }
                continue;
            }
            const double t = room / along;
            if (along < 0)
                t0 = std::max(t0, t);
            else
                t1 = std::min(t1, t);
        }
        if (!(t0 <= t1)) {
            open = false;
            return;
        }
        const QPointF a = t0 > 0 ? p + t0 * (q - p) : p;
        const QPointF b = t1 < 1 ? p + t1 * (q - p) : q;
        if (!open || t0 > 0)
            to.moveTo(a);
        const int parts = splitLines
                              ? int(std::min(double(kMaxPieces), std::ceil(distance(a, b) / piece)))
                              : 1;
        for (int i = 1; i < parts; ++i)
            to.lineTo(a + (b - a) * (double(i) / parts));
        to.lineTo(b);
        open = t1 >= 1;
    }

    void cubicTo(QPointF c1, QPointF c2, QPointF q)
    {
        curve(current, c1, c2, q, 0);
        current = q;
    }

private:
    void curve(QPointF p, QPointF c1, QPointF c2, QPointF q, int depth)
    {
        const double left = std::min({p.x(), c1.x(), c2.x(), q.x()});
        const double right = std::max({p.x(), c1.x(), c2.x(), q.x()});
        const double top = std::min({p.y(), c1.y(), c2.y(), q.y()});
        const double bottom = std::max({p.y(), c1.y(), c2.y(), q.y()});
        if (right < reach.left() || left > reach.right() || bottom < reach.top()
            || top > reach.bottom()) {
            open = false;
            return;
        }
        const bool inside = left >= reach.left() && right <= reach.right()
                            && top >= reach.top() && bottom <= reach.bottom();
        const double size = std::max(right - left, bottom - top);
        if ((inside && (size <= piece || depth >= kMaxInsideSplits)) || depth >= kMaxSplits
            || size < pixel) {
            if (!open)
                to.moveTo(p);
            to.cubicTo(c1, c2, q);
            open = true;
            return;
        }
        const CubicHalves h = halvesOf(p, c1, c2, q);
        curve(p, h.p01, h.p012, h.mid, depth + 1);
        curve(h.mid, h.p123, h.p23, q, depth + 1);
    }

    QPainterPath &to;
    const QRectF reach;
    const double pixel;
    const double piece;
    const bool splitLines;
    QPointF current;
    bool open = false; // the last part kept ends at current
};

// Appends the line to the path, clipped to the reach unless it lies within it.
void appendClippedLine(QPainterPath &to, const QPainterPath &from, const Line &line,
                       const QRectF &reach, double pixel, bool splitLines)
{
    ReachClipper clip(to, reach, pixel, splitLines);
    for (int i = line.first; i < line.end; ++i) {
        const QPainterPath::Element e = from.elementAt(i);
        if (e.isMoveTo()) {
            clip.moveTo(QPointF(e.x, e.y));
        } else if (e.isLineTo()) {
            clip.lineTo(QPointF(e.x, e.y));
        } else if (e.isCurveTo() && i + 2 < line.end) {
            const QPainterPath::Element c2 = from.elementAt(i + 1);
            const QPainterPath::Element to3 = from.elementAt(i + 2);
            clip.cubicTo(QPointF(e.x, e.y), QPointF(c2.x, c2.y), QPointF(to3.x, to3.y));
            i += 2;
        }
    }
}


// Whether b has the elements of a, each point within reach of a's. Such lines cover
// what lies between them even where they cross: at every point along them the two are
// less than a pen width apart.
bool followsWithin(const QPainterPath &path, const Line &a, const Line &b, double within)
{
    if (a.end - a.first != b.end - b.first)
        return false;
    for (int k = 0; k < a.end - a.first; ++k) {
        const QPainterPath::Element ea = path.elementAt(a.first + k);
        const QPainterPath::Element eb = path.elementAt(b.first + k);
        if (ea.type != eb.type || std::hypot(ea.x - eb.x, ea.y - eb.y) > within)
            return false;
    }
    return true;
}

// The points of a line, curves flattened to within a tenth of a device pixel.
QPolygonF flattened(const QPainterPath &path, const Line &line, double pixel)
{
    QPainterPath one;
    appendLine(one, path, line);
    // The path flattens to half a unit of the coordinates it is mapped into.
    const double up = 5 / pixel;
    const QList<QPolygonF> parts = one.toSubpathPolygons(QTransform::fromScale(up, up));
    QPolygonF points;
    for (const QPolygonF &part : parts)
        points += part;
    for (QPointF &p : points)
        p /= up;
    return points;
}

// The polygon clipped to a rectangle (Sutherland-Hodgman), its edges then cut into
// pieces of at most piece.
QPolygonF clippedPolygon(const QPolygonF &polygon, const QRectF &box, double piece)
{
    QPolygonF out = polygon;
    for (int side = 0; side < 4 && !out.isEmpty(); ++side) {
        auto inside = [&](QPointF p) {
            switch (side) {
            case 0: return p.x() >= box.left();
            case 1: return p.x() <= box.right();
            case 2: return p.y() >= box.top();
            default: return p.y() <= box.bottom();
            }
        };
        auto cut = [&](QPointF a, QPointF b) {
            double t = 0;
            switch (side) {
            case 0: t = (box.left() - a.x()) / (b.x() - a.x()); break;
            case 1: t = (box.right() - a.x()) / (b.x() - a.x()); break;
            case 2: t = (box.top() - a.y()) / (b.y() - a.y()); break;
            default: t = (box.bottom() - a.y()) / (b.y() - a.y()); break;
            }
            return a + t * (b - a);
        };
        const QPolygonF in = out;
        out.clear();
        for (int i = 0; i < in.size(); ++i) {
            const QPointF a = in[i];
            const QPointF b = in[(i + 1) % in.size()];
            if (inside(a)) {
                out << a;
                if (!inside(b))
                    out << cut(a, b);
            } else if (inside(b)) {
                out << cut(a, b);
            }
        }
    }
    QPolygonF pieces;
    for (int i = 0; i < out.size(); ++i) {
        const QPointF a = out[i];
        const QPointF b = out[(i + 1) % out.size()];
        const int parts = int(std::min(double(kMaxPieces), std::ceil(distance(a, b) / piece)));
        for (int k = 0; k < std::max(1, parts); ++k)
            pieces << a + (b - a) * (double(k) / std::max(1, parts));
    }
    return pieces;
}

// The polyline moved sideways by offset, to the side away from the point away.
QPolygonF movedAside(const QPolygonF &line, double offset, QPointF away)
{
    const int n = int(line.size());
    if (n < 2)
        return line;
    auto normalAt = [&](int i) {
        const QPointF d = line[std::min(i + 1, n - 1)] - line[std::max(i - 1, 0)];
        const double length = std::hypot(d.x(), d.y());
        return length > 0 ? QPointF(-d.y() / length, d.x() / length) : QPointF();
    };
    const int middle = n / 2;
    const double side = QPointF::dotProduct(normalAt(middle), line[middle] - away) >= 0 ? 1 : -1;
    QPolygonF moved;
    moved.reserve(n);
    for (int i = 0; i < n; ++i)
        moved << line[i] + side * offset * normalAt(i);
    return moved;
}

// A run of lines, each following the one before closer than the pen is wide, covers
// what lies between its first and its last line: that band is filled once, the first
// and last lines and the two chains of line ends stroked with the pen. A thin pen's
// first and last lines are part of the band, moved out by half the pen: stroking long
// thin curves costs far more than filling their outline.
void drawRun(QPainter *painter, const QPainterPath &path, const std::vector<const Line *> &run,
             const QRectF &reach, double pixel, double thinHalf)
{
    const QPen pen = painter->pen();
    QPolygonF firstLine = flattened(path, *run.front(), pixel);
    QPolygonF lastLine = flattened(path, *run.back(), pixel);
    if (thinHalf > 0 && firstLine.size() >= 2 && lastLine.size() >= 2) {
        const QPointF firstMiddle = firstLine[firstLine.size() / 2];
        firstLine = movedAside(firstLine, thinHalf, lastLine[lastLine.size() / 2]);
        lastLine = movedAside(lastLine, thinHalf, firstMiddle);
    }
    QPolygonF band = firstLine;
    QPainterPath ends;
    ReachClipper startChain(ends, reach, pixel, true);
    QPolygonF ending;
    // The chains keep a point a device pixel or more from the one before (and the
    // last): a wide pen's round joins at thousands of sub-pixel steps cost the stroker
    // a circle each and change nothing.
    QPointF startKept;
    QPointF endKept;
    for (size_t i = 0; i < run.size(); ++i) {
        const QPointF start = startPoint(path, *run[i]);
        const QPointF end = endPoint(path, *run[i]);
        const bool lastOne = i + 1 == run.size();
        if (i == 0) {
            startChain.moveTo(start);
            startKept = start;
        } else if (lastOne || distance(start, startKept) >= pixel) {
            startChain.lineTo(start);
            startKept = start;
        }
        if (i == 0 || lastOne || distance(end, endKept) >= pixel) {
            ending << end;
            endKept = end;
        }
    }
    ReachClipper endChain(ends, reach, pixel, true);
    for (int i = 0; i < ending.size(); ++i)
        i == 0 ? endChain.moveTo(ending[i]) : endChain.lineTo(ending[i]);
    band += ending;
    std::reverse(lastLine.begin(), lastLine.end());
    band += lastLine;
    QPointF bandKept = startPoint(path, *run.back());
    for (size_t i = run.size() - 1; i-- > 1;) {
        const QPointF start = startPoint(path, *run[i]);
        if (distance(start, bandKept) >= pixel) {
            band << start;
            bandKept = start;
        }
    }

    const QPolygonF clipped = clippedPolygon(band, reach, kPiecePixels * pixel);
    painter->save();
    if (clipped.size() >= 3) {
        painter->setPen(Qt::NoPen);
        painter->setBrush(pen.brush());
        painter->drawPolygon(clipped, Qt::WindingFill);
    }
    QPen chainPen = pen;
    if (pen.capStyle() == Qt::RoundCap)
        chainPen.setJoinStyle(Qt::RoundJoin);
    painter->setPen(chainPen);
    painter->setBrush(Qt::NoBrush);
    painter->drawPath(ends);
    painter->setPen(pen);
    if (!(thinHalf > 0)) {
        for (const Line *line : {run.front(), run.back()}) {
            QPainterPath side;
            appendClippedLine(side, path, *line, reach, pixel, pen.capStyle() == Qt::RoundCap);
            painter->drawPath(side);
        }
    }
    painter->restore();
}

// Whether every line is the first one moved (its points the same within a fraction of
// the first line's chord): then they lie side by side in the order of their distance
// across that chord, whatever order they came in.
bool allMovedCopies(const QPainterPath &path, const std::vector<const Line *> &lines,
                    double fraction)
{
    const Line &first = *lines.front();
    const QPointF origin = startPoint(path, first);
    const double within = fraction * distance(origin, endPoint(path, first));
    for (const Line *line : lines) {
        if (line->end - line->first != first.end - first.first)
            return false;
        const QPointF start = startPoint(path, *line);
        for (int k = 1; k < first.end - first.first; ++k) {
            const QPainterPath::Element a = path.elementAt(first.first + k);
            const QPainterPath::Element b = path.elementAt(line->first + k);
            if (a.type != b.type
                || std::hypot((b.x - start.x()) - (a.x - origin.x()),
                              (b.y - start.y()) - (a.y - origin.y()))
                       > within)
                return false;
        }
    }
    return true;
}

void sortAcross(const QPainterPath &path, std::vector<const Line *> &lines)
{
    const QPointF origin = startPoint(path, *lines.front());
    const QPointF chord = endPoint(path, *lines.front()) - origin;
    const QPointF normal(-chord.y(), chord.x());
    auto across = [&](const Line *line) {
        return QPointF::dotProduct(startPoint(path, *line) - origin, normal);
    };
    std::stable_sort(lines.begin(), lines.end(),
                     [&](const Line *a, const Line *b) { return across(a) < across(b); });
}

// Coverage of one device pixel in the sums below.
constexpr int kFull = 4096;
// Summed coverage beyond which a pixel is taken as fully covered.
constexpr int kMostCover = 8 * kFull;
// Thin lines are summed into a coverage buffer only up to this many device pixels.
constexpr double kMaxCoveragePixels = 16e6;

// Adds what a line of the given width (in pixels) from a to b covers of each pixel, in
// units of kFull: along its main axis the line is walked a pixel at a time, and each
// step shares its area between the two pixels across it nearest the line. Lines mostly along x
// add to rows (row by row), the others to columns (column by column), so that each walk
// reads memory in order.
void addCoverage(std::vector<quint16> &rows, std::vector<quint16> &columns, int width,
                 int height, QPointF a, QPointF b, double lineWidth)
{
    double dx = b.x() - a.x();
    double dy = b.y() - a.y();
    const bool alongX = std::abs(dx) >= std::abs(dy);
    if (!alongX) {
        std::swap(dx, dy);
        a = QPointF(a.y(), a.x());
        b = QPointF(b.y(), b.x());
    }
    if (dx == 0)
        return;
    if (dx < 0) {
        std::swap(a, b);
        dx = -dx;
        dy = -dy;
    }
    const int along = alongX ? width : height;
    const int across = alongX ? height : width;
    const double slope = dy / dx;
    const double thick = lineWidth * std::sqrt(1 + slope * slope);
    const double from = std::max(a.x(), 0.0);
    const double to = std::min(b.x(), double(along));
    if (!(to > from))
        return;
    for (int i = int(from); i < along && i <= int(to); ++i) {
        const double x0 = std::max(from, double(i));
        const double x1 = std::min(to, double(i + 1));
        if (!(x1 > x0))
            continue;
        // The area is shared by the two pixels nearest the line's centre, in
        // proportion to how close it passes to each.
        const double centre = a.y() + slope * ((x0 + x1) / 2 - a.x()) - 0.5;
        if (!(centre > -1 && centre < across))
            continue;
        const int j = int(centre + 1) - 1;
        const double below = centre - j;
        const int area = int(thick * (x1 - x0) * kFull + 0.5);
        const int lower = int(area * below + 0.5);
        auto add = [&](int k, int amount) {
            if (k < 0 || k >= across || amount <= 0)
                return;
            quint16 &c = alongX ? rows[size_t(k) * size_t(width) + size_t(i)]
                                : columns[size_t(k) * size_t(height) + size_t(i)];
            c = quint16(std::min(65535, c + amount));
        };
        add(j, area - lower);
        add(j + 1, lower);
    }
}

// Draws lines thinner than a device pixel as the pixels they cover: each line's area
// in every pixel is summed and the pen's colour is drawn once at the coverage that sum
// gives. False when the area is too large to sum.
bool drawThinLines(QPainter *painter, const QPainterPath &path,
                   const std::vector<const Line *> &lines, const QRectF &visible,
                   double penPixels)
{
    const QPaintDevice *device = painter->device();
    const double ratio = std::max<qreal>(1, device->devicePixelRatioF());
    const QTransform toDevice = painter->combinedTransform();
    const QRect area = toDevice.mapRect(visible)
                           .intersected(QRectF(0, 0, device->width(), device->height()))
                           .toAlignedRect();
    const int width = int(std::ceil(area.width() * ratio));
    const int height = int(std::ceil(area.height() * ratio));
    if (width <= 0 || height <= 0)
        return true;
    if (double(width) * height > kMaxCoveragePixels)
        return false;
    QPainterPath lineSet;
    for (const Line *line : lines)
        appendLine(lineSet, path, *line);
    const QTransform toCover = toDevice * QTransform::fromTranslate(-area.left(), -area.top())
                               * QTransform::fromScale(ratio, ratio);
    std::vector<quint16> rows(size_t(width) * size_t(height), 0);
    std::vector<quint16> columns(rows.size(), 0);
    // Round and square caps reach half the pen beyond each end.
    const double capReach = painter->pen().capStyle() == Qt::FlatCap ? 0 : penPixels / 2;
    for (QPolygonF &polygon : lineSet.toSubpathPolygons(toCover)) {
        const int n = int(polygon.size());
        if (n >= 2 && capReach > 0) {
            auto extend = [&](int end, int inner) {
                const QPointF d = polygon[end] - polygon[inner];
                const double length = std::hypot(d.x(), d.y());
                if (length > 0)
                    polygon[end] += d * (capReach / length);
            };
            extend(0, 1);
            extend(n - 1, n - 2);
        }
        for (int i = 1; i < polygon.size(); ++i)
            addCoverage(rows, columns, width, height, polygon[i - 1], polygon[i], penPixels);
    }
    const QColor colour = painter->pen().color();
    // Lines crossing a pixel at random leave uncovered a share of it that falls off
    // exponentially with their summed coverage, as drawing them one over another does.
    std::vector<QRgb> shade(kMostCover + 1);
    for (int sum = 0; sum <= kMostCover; ++sum) {
        const double alpha = colour.alpha() * (1 - std::exp(-double(sum) / kFull));
        shade[size_t(sum)] = qPremultiply(
            qRgba(colour.red(), colour.green(), colour.blue(), int(alpha + 0.5)));
    }
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    // In tiles, so that the columns are read a cache line at a time too.
    constexpr int kTile = 64;
    for (int top = 0; top < height; top += kTile) {
        for (int left = 0; left < width; left += kTile) {
            for (int y = top; y < std::min(height, top + kTile); ++y) {
                auto *row = reinterpret_cast<QRgb *>(image.scanLine(y));
                const quint16 *across = rows.data() + size_t(y) * size_t(width);
                for (int x = left; x < std::min(width, left + kTile); ++x) {
                    const int sum = across[x] + columns[size_t(x) * size_t(height) + size_t(y)];
                    row[x] = shade[size_t(std::min(sum, kMostCover))];
                }
            }
        }
    }
    image.setDevicePixelRatio(ratio);
    painter->save();
    painter->resetTransform();
    painter->drawImage(QPointF(area.topLeft()), image);
    painter->restore();
    return true;
}
} // namespace

bool sealDeviceHasSize(const QPainter *painter)
{
    const QPaintDevice *device = painter ? painter->device() : nullptr;
    return device && device->width() > 0 && device->height() > 0;
}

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
    if (lines.isEmpty() || !sealDeviceHasSize(painter)) {
        painter->drawPath(lines);
        return;
    }
    // A mapping that collapses the page (zero scale) or is not finite, or a clip outside
    // the device, shows nothing; stroking every line under them took seconds.
    const double perUnit = sealDevicePixelsPerUnit(painter);
    if (!(perUnit > 0))
        return;
    const QRectF visible = sealVisibleArea(painter);
    if (visible.isEmpty())
        return;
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
    const double spread = penSpread(pen, perUnit);
    const QRectF reach = visible.adjusted(-spread - edge, -spread - edge, spread + edge,
                                          spread + edge);
    const double pixel = 1 / perUnit;
    const bool everyLine = sealPaintsForPrinter(painter);
    // Lines closer than this to the last one kept change the picture by less than a
    // pixel: a device pixel, or for a wide pen, whose neighbouring round ends overlap
    // and leave scallops of the square of their distance over four widths, twice the
    // square root of its half width in pixels.
    const double close = std::max(1.0, 2 * std::sqrt(half * perUnit)) / perUnit;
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
    // Lines closer to the one before than this make a run drawn as one band: less than
    // the pen is wide, so the band has no gaps, and close enough that the scallops
    // between neighbouring ends stay within a device pixel. Square ends of a wide pen
    // would not follow the stroked chain of ends: there the lines are drawn each.
    const double penPixels = 2 * half * perUnit;
    const bool runs = !everyLine && (pen.capStyle() == Qt::RoundCap || penPixels <= kThinPixels);
    const double follow = std::min(0.9 * penPixels, std::max(1.0, std::sqrt(penPixels))) / perUnit;
    // Lines thinner than a pixel in a solid colour are drawn as the pixels they cover.
    if (!everyLine && penPixels <= 1 && pen.style() == Qt::SolidLine
        && pen.brush().style() == Qt::SolidPattern
        && painter->testRenderHint(QPainter::Antialiasing)
        && painter->combinedTransform().type() < QTransform::TxProject
        && inView.size() > size_t(kFewLines)
        && drawThinLines(painter, lines, inView, visible, std::max(penPixels, 1e-3)))
        return;
    if (runs && inView.size() > size_t(kFewLines) && allMovedCopies(lines, inView, 1e-6))
        sortAcross(lines, inView);
    // Drawn in small batches: the rasterizer renders a path band by band, and a path
    // of many overlapping strokes makes its bands many.
    const int batch = pen.capStyle() == Qt::RoundCap || lines.elementCount() > 2 * int(all.size())
                          ? 1
                          : kBatch;
    QPainterPath kept;
    int inBatch = 0;
    const Line *last = nullptr;
    auto flush = [&] {
        if (inBatch > 0)
            painter->drawPath(kept);
        kept = QPainterPath();
        inBatch = 0;
    };
    for (size_t i = 0; i < inView.size(); ++i) {
        if (runs) {
            size_t j = i;
            while (j + 1 < inView.size() && j + 1 - i < size_t(kMaxRun)
                   && followsWithin(lines, *inView[j], *inView[j + 1], follow))
                ++j;
            if (j - i + 1 >= 3) {
                flush();
                drawRun(painter, lines,
                        std::vector<const Line *>(inView.begin() + long(i),
                                                  inView.begin() + long(j) + 1),
                        reach, pixel, penPixels <= kThinPixels ? half : 0);
                last = nullptr;
                i = j;
                continue;
            }
        }
        const Line &line = *inView[i];
        // A line near the last one kept is left out, unless the next one is not:
        // the last line of every close run is kept, so the run keeps its extent.
        if (!everyLine && last && near(line, *last) && i + 1 < inView.size()
            && near(*inView[i + 1], *last))
            continue;
        appendClippedLine(kept, lines, line, reach, pixel, pen.capStyle() == Qt::RoundCap);
        last = &line;
        if (++inBatch >= batch)
            flush();
    }
    flush();
}

namespace {

bool within(const QRectF &inner, const QRectF &outer)
{
    return inner.left() >= outer.left() && inner.right() <= outer.right()
           && inner.top() >= outer.top() && inner.bottom() <= outer.bottom();
}

// Whether a drawing within bounds (grown by reach, the painter's coordinates) stays within
// twice the visible area's size of it on every side, on the device: only far larger ones
// cost the rasterizer much, and what lies near the view keeps its exact geometry.
bool withinWholeArea(const QPainter *painter, const QRectF &visible, const QRectF &bounds,
                     double reach)
{
    const QTransform toDevice = painter->combinedTransform();
    const QRectF device = toDevice.mapRect(visible);
    const QRectF drawn = toDevice.mapRect(bounds.adjusted(-reach, -reach, reach, reach));
    const double slack = 2 * std::max(device.width(), device.height());
    return within(drawn, device.adjusted(-slack, -slack, slack, slack));
}

// The sub-paths of a path as element ranges [first, end).
std::vector<std::pair<int, int>> subpaths(const QPainterPath &path)
{
    std::vector<std::pair<int, int>> ranges;
    const int n = path.elementCount();
    for (int i = 0; i < n; ++i) {
        if (path.elementAt(i).isMoveTo() || ranges.empty())
            ranges.emplace_back(i, i + 1);
        else
            ranges.back().second = i + 1;
    }
    return ranges;
}

QRectF boundsOf(const QPainterPath &path, int first, int end)
{
    double left = path.elementAt(first).x;
    double right = left;
    double top = path.elementAt(first).y;
    double bottom = top;
    for (int i = first + 1; i < end; ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        left = std::min(left, e.x);
        right = std::max(right, e.x);
        top = std::min(top, e.y);
        bottom = std::max(bottom, e.y);
    }
    return QRectF(QPointF(left, top), QPointF(right, bottom));
}

// One segment of a sub-path: a line or a cubic ending at element end - 1.
struct Segment
{
    bool curve = false;
    QPointF c1;
    QPointF c2;
    QPointF to;
};

// The segments of the sub-path [first, end) after its moveTo.
std::vector<Segment> segmentsOf(const QPainterPath &path, int first, int end)
{
    std::vector<Segment> segments;
    for (int i = first + 1; i < end; ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        if (e.isCurveTo() && i + 2 < end) {
            const QPainterPath::Element c2 = path.elementAt(i + 1);
            const QPainterPath::Element to = path.elementAt(i + 2);
            segments.push_back({true, QPointF(e.x, e.y), QPointF(c2.x, c2.y), QPointF(to.x, to.y)});
            i += 2;
        } else {
            segments.push_back({false, {}, {}, QPointF(e.x, e.y)});
        }
    }
    return segments;
}

// Flattening halves a curve at most this deep (4096 pieces).
constexpr int kMaxFlattenSplits = 12;

// Appends a cubic to the polygon, flattened to within tol where it can meet the box;
// where its control points lie apart from the box, their polygon stands in for it: the two
// enclose nothing of the box, so what an outline covers there stays the same.
void flattenCurve(QPolygonF &out, QPointF p, QPointF c1, QPointF c2, QPointF q,
                  const QRectF &box, double tol, int depth)
{
    const double left = std::min({p.x(), c1.x(), c2.x(), q.x()});
    const double right = std::max({p.x(), c1.x(), c2.x(), q.x()});
    const double top = std::min({p.y(), c1.y(), c2.y(), q.y()});
    const double bottom = std::max({p.y(), c1.y(), c2.y(), q.y()});
    if (right < box.left() || left > box.right() || bottom < box.top() || top > box.bottom()) {
        out << c1 << c2 << q;
        return;
    }
    auto off = [&](QPointF c) {
        const QPointF d = q - p;
        const double length = std::hypot(d.x(), d.y());
        if (!(length > 0))
            return distance(c, p);
        return std::fabs(d.x() * (c.y() - p.y()) - d.y() * (c.x() - p.x())) / length;
    };
    if (depth >= kMaxFlattenSplits || std::max(off(c1), off(c2)) <= tol) {
        out << q;
        return;
    }
    const CubicHalves h = halvesOf(p, c1, c2, q);
    flattenCurve(out, p, h.p01, h.p012, h.mid, box, tol, depth + 1);
    flattenCurve(out, h.mid, h.p123, h.p23, q, box, tol, depth + 1);
}

// The sub-path [first, end) as a closed polygon, flattened finely only near the box.
QPolygonF flattenedWithin(const QPainterPath &path, int first, int end, const QRectF &box,
                          double pixel)
{
    QPolygonF out;
    QPointF current(path.elementAt(first).x, path.elementAt(first).y);
    out << current;
    for (const Segment &segment : segmentsOf(path, first, end)) {
        if (segment.curve)
            flattenCurve(out, current, segment.c1, segment.c2, segment.to, box, pixel / 10, 0);
        else
            out << segment.to;
        current = segment.to;
    }
    return out;
}

// Pens this many device pixels wide or wider are stroked as the outline of what they cover:
// the painter's own stroke of a wide pen is a heap of overlapping pieces, each crossing
// hundreds of rows, that the rasterizer walks one by one.
constexpr double kWidePixels = 256;

// Device pixels per unit along the painter's most stretched axis, as the painter's stroker
// reckons its curve threshold.
double largestScale(const QTransform &m)
{
    return std::sqrt(std::max({m.m11() * m.m11() + m.m21() * m.m21(),
                               m.m12() * m.m12() + m.m22() * m.m22(),
                               m.m11() * m.m11() + m.m12() * m.m12(),
                               m.m21() * m.m21() + m.m22() * m.m22()}));
}

// Whether the painter stretches one axis more than 1e8 times the other (the pages allow a
// character 1e7 times as wide as it is high): what it draws is then degenerate, and cutting
// it into device-pixel pieces would make millions of them; it goes to the painter as it is.
bool degenerate(const QTransform &m)
{
    const double largest = largestScale(m);
    const double smallest = largest > 0 ? std::abs(m.determinant()) / largest : 0;
    return !(smallest * 1e8 >= largest);
}

// Paths with more elements than this are stroked by the painter itself, not as a union.
constexpr int kMaxUnionElements = 8192;

// Strokes the path with the pen; a wide solid pen fills the union of its stroke instead,
// which covers the same pixels.
void strokeWithPen(QPainter *painter, const QPainterPath &path, const QPen &pen)
{
    const double scale = largestScale(painter->combinedTransform());
    if (pen.isCosmetic() || pen.style() != Qt::SolidLine || !(scale > 0)
        || !(pen.widthF() * scale >= kWidePixels) || path.elementCount() > kMaxUnionElements) {
        painter->strokePath(path, pen);
        return;
    }
    // The union is made on the device, four times as fine (the stroke flattened to an
    // eighth of a device pixel), and handed back in the painter's coordinates.
    const QTransform toFine = painter->combinedTransform() * QTransform::fromScale(4, 4);
    bool invertible = false;
    const QTransform fromFine = toFine.inverted(&invertible);
    if (!invertible) {
        painter->strokePath(path, pen);
        return;
    }
    QPainterPathStroker stroker(pen);
    stroker.setCurveThreshold(0.25 / scale);
    QPainterPath pieces;
    pieces.setFillRule(Qt::WindingFill);
    for (const QPolygonF &piece : stroker.createStroke(path).toSubpathPolygons(toFine)) {
        pieces.addPolygon(piece);
        pieces.closeSubpath();
    }
    painter->fillPath(fromFine.map(pieces.simplified()), pen.brush());
}

} // namespace

bool sealDrawsWhole(const QPainter *painter, const QRectF &bounds, const QPen &pen)
{
    if (!sealDeviceHasSize(painter) || !sealFiniteRect(bounds)
        || degenerate(painter->combinedTransform()))
        return true;
    const double perUnit = sealDevicePixelsPerUnit(painter);
    const QRectF visible = sealVisibleArea(painter);
    if (!(perUnit > 0) || visible.isEmpty())
        return false;
    const double reach = penSpread(pen, perUnit) + kEdgePixels / perUnit;
    return withinWholeArea(painter, visible, bounds, reach);
}

void sealDrawLineVisible(QPainter *painter, const QLineF &line)
{
    const QPen pen = painter->pen();
    if (sealDrawsWhole(painter, QRectF(line.p1(), line.p2()).normalized(), pen)) {
        painter->drawLine(line);
        return;
    }
    QPainterPath path(line.p1());
    path.lineTo(line.p2());
    sealStrokeVisible(painter, path, pen);
}

void sealStrokeVisible(QPainter *painter, const QPainterPath &path, const QPen &pen)
{
    if (!painter)
        return;
    // A cosmetic pen's lines are drawn one by one, cut to the device by the painter itself:
    // they cost little at any length, and each piece would shade its ends again.
    // Points that are not finite cannot be cut: such a path is handed on as it is.
    if (path.isEmpty() || pen.style() == Qt::NoPen || pen.isCosmetic()
        || !sealDeviceHasSize(painter) || !sealFiniteRect(path.controlPointRect())
        || degenerate(painter->combinedTransform())) {
        painter->strokePath(path, pen);
        return;
    }
    const double perUnit = sealDevicePixelsPerUnit(painter);
    if (!(perUnit > 0))
        return;
    const QRectF visible = sealVisibleArea(painter);
    if (visible.isEmpty())
        return;
    const double spread = penSpread(pen, perUnit);
    const double edge = kEdgePixels / perUnit;
    const QRectF reach = visible.adjusted(-spread - edge, -spread - edge, spread + edge,
                                          spread + edge);
    const QRectF bounds = path.controlPointRect();
    // Every point within half a pen width of the path is covered: a pen wider than the view
    // and the path together covers all of the view.
    const double half = pen.widthF() / 2;
    const QRectF both = visible.united(bounds);
    if (half >= std::hypot(both.width(), both.height())) {
        painter->fillRect(visible, pen.brush());
        return;
    }
    if (withinWholeArea(painter, visible, bounds, spread + edge)) {
        strokeWithPen(painter, path, pen);
        return;
    }
    // Pieces and flattening in device pixels along the most stretched axis.
    const double pixel = 1 / largestScale(painter->combinedTransform());
    QPainterPath cut;
    cut.setFillRule(path.fillRule());
    for (const auto &[first, end] : subpaths(path)) {
        const QRectF own = boundsOf(path, first, end);
        if (!own.adjusted(-edge, -edge, edge, edge).intersects(reach))
            continue;
        if (within(own, reach)) {
            appendLine(cut, path, Line{first, end, QRectF()});
            const QPainterPath::Element last = path.elementAt(end - 1);
            const QPainterPath::Element start = path.elementAt(first);
            if (end - first > 1 && last.x == start.x && last.y == start.y)
                cut.closeSubpath();
            continue;
        }
        const std::vector<Segment> segments = segmentsOf(path, first, end);
        const QPointF start(path.elementAt(first).x, path.elementAt(first).y);
        const bool closed = !segments.empty() && segments.back().to == start;
        // A closed outline is walked from a corner outside the reach, so that the parts
        // kept end outside it and no cap shows where the join was.
        size_t from = 0;
        bool rotated = false;
        if (closed && reach.contains(start)) {
            for (size_t k = 0; k < segments.size(); ++k) {
                if (!reach.contains(segments[k].to)) {
                    from = k + 1;
                    rotated = true;
                    break;
                }
            }
            if (!rotated) {
                // Only curves bulge out of the reach: drawn whole.
                appendLine(cut, path, Line{first, end, QRectF()});
                cut.closeSubpath();
                continue;
            }
        }
        ReachClipper clip(cut, reach, pixel, true);
        clip.moveTo(rotated ? segments[from - 1].to : start);
        for (size_t k = 0; k < segments.size(); ++k) {
            const Segment &segment = segments[(from + k) % segments.size()];
            if (segment.curve)
                clip.cubicTo(segment.c1, segment.c2, segment.to);
            else
                clip.lineTo(segment.to);
        }
    }
    strokeWithPen(painter, cut, pen);
}

QPainterPath sealVisibleRegionPath(const QPainter *painter, const QPainterPath &path)
{
    if (!painter || path.isEmpty() || !sealDeviceHasSize(painter)
        || !sealFiniteRect(path.controlPointRect()) || degenerate(painter->combinedTransform()))
        return path;
    const double perUnit = sealDevicePixelsPerUnit(painter);
    const QRectF visible = sealVisibleArea(painter);
    if (!(perUnit > 0) || visible.isEmpty())
        return QPainterPath();
    const double edge = kEdgePixels / perUnit;
    const QRectF box = visible.adjusted(-edge, -edge, edge, edge);
    if (withinWholeArea(painter, visible, path.controlPointRect(), edge))
        return path;
    // Pieces and flattening in device pixels along the most stretched axis.
    const double pixel = 1 / largestScale(painter->combinedTransform());
    QPainterPath cut;
    cut.setFillRule(path.fillRule());
    for (const auto &[first, end] : subpaths(path)) {
        const QRectF own = boundsOf(path, first, end);
        if (within(own, box)) {
            appendLine(cut, path, Line{first, end, QRectF()});
            cut.closeSubpath();
            continue;
        }
        // Outlines wholly outside still count: they may wind around the visible area.
        const QPolygonF outline = flattenedWithin(path, first, end, box, pixel);
        const QPolygonF clipped = clippedPolygon(outline, box, kPiecePixels * pixel);
        if (clipped.size() >= 3) {
            cut.addPolygon(clipped);
            cut.closeSubpath();
        }
    }
    return cut;
}

void sealFillVisible(QPainter *painter, const QPainterPath &path, const QBrush &brush)
{
    if (!painter)
        return;
    painter->fillPath(sealVisibleRegionPath(painter, path), brush);
}
