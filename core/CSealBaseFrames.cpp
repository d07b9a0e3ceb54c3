// Main frame of every shape, positive and negative, its liner and inner line, and the
// outline makers they share. Page units around the item centre, y down.
#include "core/CSealBase.h"

#include "core/CChenLine.h"
#include "core/sealclamp.h"
#include "core/sealvisiblearea.h"

#include <QBrush>
#include <QPainter>
#include <QPen>
#include <QPolygonF>

#include <algorithm>
#include <cmath>

namespace {

// 2 - sqrt(2): moves the diagonal of a cut corner as far in as its straight sides.
constexpr double kCutInset = 0.5857864376269049;
// 1 - tan(pi / 8) with the program's pi; the liner's cut keeps this factor.
constexpr double kLinerCutInset = 0.5857864454749484;

QPen makePen(const QColor &colour, double width, Qt::PenCapStyle cap, Qt::PenJoinStyle join,
             const QBrush *brush)
{
    QPen pen(QBrush(colour), sealPenWidth(width), Qt::SolidLine, cap, join);
    if (brush)
        pen.setBrush(*brush);
    return pen;
}

QPainterPath closedPolygon(const QPolygonF &points)
{
    QPainterPath path;
    path.addPolygon(points);
    path.closeSubpath();
    return path;
}

// The frame box moved in by inset on every side, width and height floored at 0.
QRectF insetBox(double W, double H, double inset)
{
    return QRectF(-W / 2 + inset, -H / 2 + inset, std::max(0.0, W - 2 * inset),
                  std::max(0.0, H - 2 * inset));
}

// Corner radius of a rounded outline on box: radius, or half the shorter side when
// the corners would meet.
double cappedRadius(const QRectF &box, double radius)
{
    const double shorter = std::min(box.width(), box.height());
    return 2 * radius >= shorter ? shorter / 2 : radius;
}

QPainterPath roundedOutline(const QRectF &box, double radius)
{
    QPainterPath path;
    if (radius <= 0) {
        path.addRect(box);
    } else {
        const double r = cappedRadius(box, radius);
        path.addRoundedRect(box, r, r);
    }
    return path;
}

// Triangle's base corners move in by t / tan(beta / 2); a flat triangle gives no move.
double baseShift(double inset, double W, double H)
{
    const double half = std::tan(std::atan2(2 * H, W) / 2);
    return std::fabs(half) > 0.00001 ? inset / half : 0.0;
}

// The apex moves in by 2 t * side / W.
double apexShift(double inset, double W, double H)
{
    return W > 0 ? 2 * inset * std::sqrt(W * W / 4 + H * H) / W : 0.0;
}

// The outline drawn with the painter's brush and the pen, as drawPath does; one far larger
// than the view is cut to it.
void drawOutline(QPainter *painter, const QPainterPath &outline, const QPen &pen)
{
    painter->setPen(pen);
    if (sealDrawsWhole(painter, outline.controlPointRect(), pen)) {
        painter->drawPath(outline);
        return;
    }
    if (painter->brush().style() != Qt::NoBrush)
        sealFillVisible(painter, outline, painter->brush());
    sealStrokeVisible(painter, outline, pen);
}

// Whether the painter draws the ellipse in box itself: when it is not far larger than the
// view, or no more than kWholeEllipsePixels device pixels across. The painter's own ellipse
// costs its size in pixels, little up to there, and its antialiasing is kept exactly.
constexpr double kWholeEllipsePixels = 65536;

bool ellipseDrawsWhole(const QPainter *painter, const QRectF &box, const QPen &pen)
{
    return sealDrawsWhole(painter, box, pen)
           || std::max(box.width(), box.height()) * sealDevicePixelsPerUnit(painter)
                  <= kWholeEllipsePixels;
}

// Ring shapes: a 0.01 mm outline on O, and the band between O and I filled (positive)
// or the face inside I filled (negative; an empty I fills nothing).
void drawRing(QPainter *painter, const QColor &colour, bool yang, const QBrush *brush,
              const QPainterPath &outer, const QPainterPath &inner)
{
    QPen pen = makePen(colour, 1, Qt::SquareCap, Qt::BevelJoin, brush);
    const QBrush fill = brush ? *brush : QBrush(colour);
    if (yang) {
        drawOutline(painter, outer, pen);
        QPainterPath band = outer;
        band.addPath(inner);
        band.setFillRule(Qt::OddEvenFill);
        sealFillVisible(painter, band, fill);
    } else {
        pen.setWidthF(0);
        drawOutline(painter, outer, pen);
        if (!inner.isEmpty())
            sealFillVisible(painter, inner, fill);
    }
}

} // namespace

void CSealBase::DrawMainKuang(QPainter *painter, const QBrush *brush)
{
    switch (mainKuang.kuangType) {
    case KUANG_JUXING:
        DrawRectangle(painter, brush);
        break;
    case KUANG_QIEJIAO:
        DrawQieRectangle(painter, brush);
        break;
    case KUANG_YUANJIAO:
        DrawYuanRectangle(painter, brush);
        break;
    case KUANG_ELLIPSE:
        DrawEllipse(painter, brush);
        break;
    case KUANG_LINGXING:
        DrawLingXing(painter, brush);
        break;
    case KUANG_SANJIAO:
        DrawSanJiao(painter, brush);
        break;
    default:
        break;
    }
    // The pattern lines cut white gaps into the frame line; on a white seal they
    // leave no mark at all.
    const QColor white(255, 255, 255, 255);
    const QColor colour = sealColor == white ? QColor(255, 0, 0, 0) : white;
    mainKuang.DrawWenXian(painter, colour);
}

void CSealBase::DrawRectangle(QPainter *painter, const QBrush *brush)
{
    const double W = mainKuang.dWidth * 100;
    const double H = mainKuang.dHeight * 100;
    const double t = mainKuang.dLineWidth * 100;
    QPen pen = makePen(sealColor, t, Qt::SquareCap, Qt::MiterJoin, brush);
    // A rectangle far larger than the view (turned, it is no longer the painter's quick
    // case) is cut to it.
    if (bYangSeal) {
        painter->setPen(pen);
        const QRectF box(-W / 2 + t / 2, -H / 2 + t / 2, W - t, H - t);
        if (sealDrawsWhole(painter, box, pen)) {
            painter->drawRect(box);
        } else {
            QPainterPath outline;
            outline.addRect(box);
            drawOutline(painter, outline, pen);
        }
    } else {
        pen.setWidthF(0);
        painter->setPen(pen);
        // The face of a negative rectangle is always the plain colour.
        const QRectF face = insetBox(W, H, t);
        if (sealDrawsWhole(painter, face, pen)) {
            painter->fillRect(face, sealColor);
        } else {
            QPainterPath outline;
            outline.addRect(face);
            sealFillVisible(painter, outline, sealColor);
        }
        painter->drawRect(QRectF(-W / 2, -H / 2, W, H));
    }
}

void CSealBase::DrawEllipse(QPainter *painter, const QBrush *brush)
{
    const double W = mainKuang.dWidth * 100;
    const double H = mainKuang.dHeight * 100;
    const double t = mainKuang.dLineWidth * 100;
    QPen pen = makePen(sealColor, t, Qt::SquareCap, Qt::BevelJoin, brush);
    if (bYangSeal) {
        if (t > 0) {
            painter->setPen(pen);
            const QRectF box(-W / 2 + t / 2, -H / 2 + t / 2, std::max(0.0, W - t),
                             std::max(0.0, H - t));
            // An ellipse far larger than the view is cut to it.
            if (ellipseDrawsWhole(painter, box, pen)) {
                painter->drawEllipse(box);
            } else {
                QPainterPath outline;
                outline.addEllipse(box);
                drawOutline(painter, outline, pen);
            }
        }
    } else {
        pen.setWidthF(0);
        painter->setPen(pen);
        painter->drawEllipse(QRectF(-W / 2, -H / 2, W, H));
        QPainterPath face;
        face.addEllipse(insetBox(W, H, t));
        sealFillVisible(painter, face, brush ? *brush : QBrush(sealColor));
    }
}

void CSealBase::DrawQieRectangle(QPainter *painter, const QBrush *brush)
{
    const double W = mainKuang.dWidth * 100;
    const double H = mainKuang.dHeight * 100;
    const double t = mainKuang.dLineWidth * 100;
    const QPainterPath outer = createQieRectPath(QRectF(-W / 2, -H / 2, W, H),
                                                 mainKuang.dQieJiao * 100);
    const double innerCut = (mainKuang.dQieJiao - kCutInset * mainKuang.dLineWidth) * 100;
    const QPainterPath inner = createQieRectPath(insetBox(W, H, t), innerCut);
    drawRing(painter, sealColor, bYangSeal, brush, outer, inner);
}

void CSealBase::DrawYuanRectangle(QPainter *painter, const QBrush *brush)
{
    const double W = mainKuang.dWidth * 100;
    const double H = mainKuang.dHeight * 100;
    const double t = mainKuang.dLineWidth * 100;
    const QPainterPath outer = roundedOutline(QRectF(-W / 2, -H / 2, W, H),
                                              mainKuang.dQieJiao * 100);
    const QPainterPath inner = roundedOutline(
        insetBox(W, H, t), (mainKuang.dQieJiao - mainKuang.dLineWidth) * 100);
    drawRing(painter, sealColor, bYangSeal, brush, outer, inner);
}

void CSealBase::DrawLingXing(QPainter *painter, const QBrush *brush)
{
    const double W = mainKuang.dWidth * 100;
    const double H = mainKuang.dHeight * 100;
    const double t = mainKuang.dLineWidth * 100;
    const QPainterPath outer =
        closedPolygon({QPointF(0, H / 2), QPointF(W / 2, 0), QPointF(0, -H / 2),
                       QPointF(-W / 2, 0)});
    QPainterPath inner;
    // The inset divides by both diagonals: a flat diamond has no inner outline.
    if (W > 0 && H > 0) {
        const double diagonal = std::sqrt(W * W + H * H);
        double bottom = H / 2 - t * diagonal / W;
        double top = -H / 2 + t * diagonal / W;
        double right = W / 2 - t * diagonal / H;
        double left = -W / 2 + t * diagonal / H;
        if (top >= bottom)
            top = bottom = (top + bottom) / 2;
        if (left >= right)
            left = right = (left + right) / 2;
        inner = closedPolygon(
            {QPointF(0, bottom), QPointF(right, 0), QPointF(0, top), QPointF(left, 0)});
    }
    drawRing(painter, sealColor, bYangSeal, brush, outer, inner);
}

void CSealBase::DrawSanJiao(QPainter *painter, const QBrush *brush)
{
    const double W = mainKuang.dWidth * 100;
    const double H = mainKuang.dHeight * 100;
    const double t = mainKuang.dLineWidth * 100;
    const bool apexUp = mainKuang.dQieJiao > 0;
    // dir: +1 when the apex is at the bottom (y down), -1 when it is at the top.
    const double dir = apexUp ? -1 : 1;
    const QPointF apex(0, dir * H / 2);
    const QPointF first = apexUp ? QPointF(-W / 2, H / 2) : QPointF(W / 2, -H / 2);
    const QPointF second = apexUp ? QPointF(W / 2, H / 2) : QPointF(-W / 2, -H / 2);
    const QPainterPath outer = closedPolygon({apex, first, second});

    // Inner outline: the apex moves toward the base, the base corners toward the apex's
    // side by t and toward each other.
    const double a = apexShift(t, W, H);
    const double b = baseShift(t, W, H);
    QPointF innerApex(0, apex.y() - dir * a);
    const double baseY = first.y() + dir * t;
    double left = -W / 2 + b;
    double right = W / 2 - b;
    if (left >= right)
        left = right = (left + right) / 2;
    QPointF innerFirst(apexUp ? left : right, baseY);
    const QPointF innerSecond(apexUp ? right : left, baseY);
    // An apex at or past the base line meets the corner listed after it halfway.
    if (dir * (innerApex.y() - baseY) <= 0) {
        const double mid = (innerApex.y() + baseY) / 2;
        innerApex.setY(mid);
        innerFirst.setY(mid);
    }
    drawRing(painter, sealColor, bYangSeal, brush, outer,
             closedPolygon({innerApex, innerFirst, innerSecond}));
}

void CSealBase::DrawChenXian(QPainter *painter, const CChenLine &line, const QBrush *brush)
{
    if (line.dLineWidth <= 0)
        return;
    // Whole hundredths of a millimetre; what truncates to 0 is a one-pixel pen.
    QPen pen = makePen(sealColor, sealToInt(line.dLineWidth * 100, 0, kSealMaxPen), Qt::SquareCap, Qt::MiterJoin,
                       brush);
    if (!bYangSeal)
        pen.setColor(QColor(255, 255, 255, 255));

    const double W = mainKuang.dWidth * 100;
    const double H = mainKuang.dHeight * 100;
    const double d = (mainKuang.dLineWidth + line.dJianJu) * 100;
    const double Wi = std::max(0.0, W - 2 * d);
    const double Hi = std::max(0.0, H - 2 * d);
    const QRectF box(-Wi / 2, -Hi / 2, Wi, Hi);
    // Diamond and triangle liners keep their outer edge, not their centre, the gap in.
    const double e = d + line.dLineWidth * 100 / 2;

    QPainterPath outline;
    switch (mainKuang.kuangType) {
    case KUANG_JUXING:
        outline.addRect(box);
        break;
    case KUANG_QIEJIAO: {
        double k = mainKuang.dQieJiao * 100
                   - kLinerCutInset * (line.dJianJu + line.dLineWidth) * 100;
        k = std::min(k, Hi);
        k = std::min(k, Wi);
        outline = createQieRectPath(box, k);
        break;
    }
    case KUANG_YUANJIAO:
        outline = roundedOutline(box, (mainKuang.dQieJiao - mainKuang.dLineWidth
                                       - line.dLineWidth - line.dJianJu)
                                          * 100);
        break;
    case KUANG_ELLIPSE:
        outline.addEllipse(box);
        break;
    case KUANG_LINGXING: {
        // The inset divides by both diagonals: a flat diamond has no liner.
        if (!(W > 0 && H > 0))
            return;
        const double diagonal = std::sqrt(W * W + H * H);
        const double dx = e * diagonal / H;
        const double dy = e * diagonal / W;
        outline = createLingXingPath(QRectF(-W / 2 + dx, -H / 2 + dy, W - 2 * dx, H - 2 * dy));
        break;
    }
    case KUANG_SANJIAO: {
        const double a = apexShift(e, W, H);
        const double f = baseShift(e, W, H);
        const bool apexUp = mainKuang.dQieJiao > 0;
        const double top = apexUp ? -H / 2 + a : -H / 2 + e;
        const double bottom = apexUp ? H / 2 - e : H / 2 - a;
        outline = createSanJiaoPath(QRectF(QPointF(-W / 2 + f, top), QPointF(W / 2 - f, bottom)));
        break;
    }
    default:
        return;
    }
    drawOutline(painter, outline, pen);
}

void CSealBase::DrawNeiKuang(QPainter *painter, const CChenLine &line, const QBrush *brush)
{
    DrawChenXian(painter, line, brush);
}

QPainterPath CSealBase::createQieRectPath(QRectF box, double cut)
{
    const double k = std::max(0.0, cut);
    const double L = box.left();
    const double T = box.top();
    const double R = box.right();
    const double B = box.bottom();
    double topLeft = L + k;
    double topRight = R - k;
    double rightTop = T + k;
    double rightBottom = B - k;
    // Points of a side that met or crossed go to the middle of that side.
    if (topLeft >= topRight)
        topLeft = topRight = (topLeft + topRight) / 2;
    if (rightTop >= rightBottom)
        rightTop = rightBottom = (rightTop + rightBottom) / 2;
    return closedPolygon({QPointF(topLeft, T), QPointF(topRight, T), QPointF(R, rightTop),
                          QPointF(R, rightBottom), QPointF(topRight, B), QPointF(topLeft, B),
                          QPointF(L, rightBottom), QPointF(L, rightTop)});
}

QPainterPath CSealBase::createLingXingPath(QRectF box)
{
    const QPointF c = box.center();
    return closedPolygon({QPointF(c.x(), box.top()), QPointF(box.right(), c.y()),
                          QPointF(c.x(), box.bottom()), QPointF(box.left(), c.y())});
}

QPainterPath CSealBase::createSanJiaoPath(QRectF box) const
{
    const double cx = box.center().x();
    if (mainKuang.dQieJiao > 0)
        return closedPolygon({QPointF(cx, box.top()), QPointF(box.left(), box.bottom()),
                              QPointF(box.right(), box.bottom())});
    return closedPolygon({QPointF(cx, box.bottom()), QPointF(box.right(), box.top()),
                          QPointF(box.left(), box.top())});
}
