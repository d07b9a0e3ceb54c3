// The emblem of a seal: its picture or a five-pointed star, with the emblem's pattern lines.
#include "core/CSealBase.h"

#include "core/CIcon.h"
#include "core/sealclamp.h"
#include "core/sealvisiblearea.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPolygonF>
#include <QTransform>

#include <climits>
#include <cmath>

namespace {

// Trigonometric values of the star, from pi taken as 3.1415926.
constexpr double kSin18 = 0.3090169892782552;
constexpr double kCos18 = 0.9510565179511692;
constexpr double kTan36 = 0.7265425116297772;
constexpr double kSin54 = 0.8090169849251603;
constexpr double kCos54 = 0.5877852652989892;
// Device pixels up to which the emblem picture is scaled as a whole before it is drawn.
constexpr double kMaxScaledEmblemPixels = 16.0 * 1024 * 1024;

// The ten corners of a star fitted to a box of W x H around (cx, cy), y up:
// P0 the top point, then clockwise on the page alternately inner and outer corners.
struct StarCorners
{
    QPointF p[10];
    double cx = 0;
    double cy = 0;
};

void mirrorLeftCorners(StarCorners &s)
{
    s.p[6] = QPointF(2 * s.cx - s.p[4].x(), s.p[4].y());
    s.p[7] = QPointF(2 * s.cx - s.p[3].x(), s.p[3].y());
    s.p[8] = QPointF(2 * s.cx - s.p[2].x(), s.p[2].y());
    s.p[9] = QPointF(2 * s.cx - s.p[1].x(), s.p[1].y());
}

StarCorners starCorners(double cx, double cy, double W, double H)
{
    StarCorners s;
    s.cx = cx;
    s.cy = cy;
    const double R = H / 2;
    const double kx = W / H;
    const double r = std::sqrt(std::pow(R * kSin18 * kTan36, 2) + std::pow(R * kSin18, 2));
    s.p[0] = QPointF(cx, cy + R);
    s.p[1] = QPointF(cx + kx * R * kSin18 * kTan36, cy + R * kSin18);
    s.p[2] = QPointF(cx + kx * R * kCos18, cy + R * kSin18);
    s.p[3] = QPointF(cx + kx * r * kCos18, cy - r * kSin18);
    s.p[4] = QPointF(cx + kx * R * kCos54, cy - R * kSin54);
    s.p[5] = QPointF(cx, cy - r);
    mirrorLeftCorners(s);
    return s;
}

double clampMax(double v, double c)
{
    return std::isnan(v) ? c : std::max(v, c);
}

double clampMin(double v, double c)
{
    return std::isnan(v) ? c : std::min(v, c);
}

// Shrinks the star by d (1/100 mm), each corner step using the corners left by the
// steps before it; every corner is then kept on its side of the centre.
void insetStar(StarCorners &s, double d)
{
    const double cx = s.cx;
    const double cy = s.cy;
    QPointF *p = s.p;

    const double theta = std::atan2(p[1].x() - p[0].x(), p[0].y() - p[1].y());
    p[0].setY(p[0].y() - d / std::sin(theta));

    p[1].setX(p[1].x() - (p[1].x() - cx) * d / (p[1].y() - cy));
    p[1].setY(p[1].y() - d);

    p[2].setX(p[2].x() - (p[2].x() - cx) * d / (p[2].y() - cy));
    p[2].setY(p[2].y() - d);

    const double alpha = std::atan2(cy - p[3].y(), p[3].x() - cx);
    const double beta = std::atan2(p[4].x() - p[3].x(), p[3].y() - p[4].y());
    p[3].setX(p[3].x() - d * std::cos(alpha) / std::cos(alpha + beta));
    p[3].setY(p[3].y() + d * std::sin(alpha) / std::cos(alpha + beta));

    const double gamma = std::atan2(cy - p[4].y(), p[4].x() - cx);
    const double delta = std::atan2(p[5].y() - p[4].y(), p[4].x() - p[5].x());
    const double m = d / std::sin(gamma - delta);
    p[4].setX(p[4].x() - m * std::cos(gamma));
    p[4].setY(p[4].y() + m * std::sin(gamma));

    p[5].setX(cx);
    p[5].setY(p[5].y() + d / std::cos(delta));

    for (int i = 1; i <= 4; ++i)
        p[i].setX(clampMax(p[i].x(), cx));
    p[1].setY(clampMax(p[1].y(), cy));
    p[2].setY(clampMax(p[2].y(), cy));
    for (int i = 3; i <= 5; ++i)
        p[i].setY(clampMin(p[i].y(), cy));

    mirrorLeftCorners(s);
}

QPolygonF starPolygon(const StarCorners &s)
{
    QPolygonF polygon;
    for (const QPointF &pt : s.p)
        polygon << pt;
    return polygon;
}

// The emblem's pattern lines are white wear marks; on a white seal they would show
// as nothing anyway and are drawn fully transparent.
QColor emblemLineColor(const QColor &sealColor)
{
    const bool white = sealColor.red() == 255 && sealColor.green() == 255 && sealColor.blue() == 255;
    return white ? QColor(255, 255, 255, 0) : QColor(255, 255, 255);
}

QPainterPath closedPath(const QPolygonF &polygon)
{
    QPainterPath path;
    path.addPolygon(polygon);
    path.closeSubpath();
    return path;
}

} // namespace

void CSealBase::DrawSealIcon(QPainter *painter, QBrush *texture)
{
    if (!sealIcon.bHasIcon)
        return;
    if (sealIcon.bStarIcon) {
        DrawStar(painter, texture);
        return;
    }
    if (bEmboss)
        return; // the emboss display shows the picture itself
    QImage *img = sealIcon.getImage(texture);
    if (!img || img->isNull())
        return;

    painter->save();
    // Cancel the seal rotation: the picture is turned as a bitmap below, and its offset
    // stays in page axes.
    painter->rotate(-dRotate);

    // Centre and size in device pixels through the painter's whole mapping (world,
    // window and viewport), so screen, print, export and rasters place it alike.
    const QTransform t = painter->combinedTransform();
    QPointF offset(100.0 * sealIcon.dXOffset, 100.0 * sealIcon.dYOffset);
    // Inside the unturned noise raster, which is shown turned (and mirrored) as a whole:
    // turn the offset back, so the picture keeps its page-axis offset once shown.
    if (dRasterTurn != 0)
        offset = QTransform().rotate(-dRasterTurn).map(offset);
    const QPointF half(50.0 * sealIcon.dWidth, 50.0 * sealIcon.dHeight);
    const QPointF c = t.map(offset);
    const QPointF a = t.map(offset - half);
    const QPointF b = t.map(offset + half);
    const double wd = b.x() - a.x();
    const double hd = b.y() - a.y();

    painter->resetTransform();
    const int sw = sealToInt(std::abs(wd), 0, INT_MAX);
    const int sh = sealToInt(std::abs(hd), 0, INT_MAX);
    if (sw > 0 && sh > 0 && double(sw) * sh > kMaxScaledEmblemPixels) {
        // Too large to scale as a whole: the painter samples the picture for the pixels
        // it covers, flipped and turned as below.
        painter->translate(c);
        painter->rotate(wd < 0 != hd < 0 ? -dRotate : dRotate);
        painter->scale(wd < 0 ? -1 : 1, hd < 0 ? -1 : 1);
        painter->setRenderHint(QPainter::SmoothPixmapTransform, true);
        painter->drawImage(QRectF(-sw / 2.0, -sh / 2.0, sw, sh), *img, QRectF(img->rect()));
    } else if (sw > 0 && sh > 0) {
        QImage scaled = img->scaled(sw, sh, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        // A mirrored seal maps the box with a negative extent: show the picture flipped,
        // and turned the other way, as the mirrored star and pattern lines are.
        const bool flipX = wd < 0;
        const bool flipY = hd < 0;
        if (flipX || flipY)
            scaled = scaled.mirrored(flipX, flipY);
        const double turn = flipX != flipY ? -dRotate : dRotate;
        const QImage turned =
            scaled.transformed(QTransform().rotate(turn), Qt::SmoothTransformation);
        painter->drawImage(QPointF(c.x() - turned.width() / 2, c.y() - turned.height() / 2),
                           turned);
    }
    painter->restore();

    // Pattern lines in the y-up frame they are built for; not clipped.
    painter->save();
    painter->scale(1, -1);
    const QColor lineColor = emblemLineColor(sealColor);
    sealIcon.DrawWenXian(painter, lineColor);
    painter->restore();
}

void CSealBase::DrawStar(QPainter *painter, const QBrush *texture)
{
    // Written so that NaN sizes and offsets draw nothing too.
    if (!(sealIcon.dWidth >= 0.0001 && sealIcon.dHeight >= 0.0001)
        || !std::isfinite(sealIcon.dWidth * sealIcon.dHeight + sealIcon.dXOffset + sealIcon.dYOffset))
        return;

    // Saved and restored as a whole: the star's own clip must not discard the caller's.
    painter->save();
    painter->scale(1, -1); // the star is built y up

    StarCorners corners = starCorners(100.0 * sealIcon.dXOffset, -100.0 * sealIcon.dYOffset,
                                      100.0 * sealIcon.dWidth, 100.0 * sealIcon.dHeight);
    const QPolygonF star = starPolygon(corners);
    const QPainterPath starPath = closedPath(star);

    // A star far larger than the view is cut to it.
    if (bYangSeal) {
        sealFillVisible(painter, starPath, texture ? *texture : QBrush(sealColor));
    } else if (sealIcon.dLineWidth > 0.02) {
        // The outline is 0.2 mm whatever the width; the width only selects this form.
        QPen pen(texture ? *texture : QBrush(QColor(255, 255, 255)), 20, Qt::SolidLine);
        painter->setPen(pen);
        painter->setBrush(Qt::NoBrush);
        if (sealDrawsWhole(painter, starPath.controlPointRect(), pen))
            painter->drawPolygon(star, Qt::OddEvenFill);
        else
            sealStrokeVisible(painter, starPath, pen);
    } else {
        StarCorners shrunk = corners;
        insetStar(shrunk, std::min(100.0 * sealIcon.dLineWidth, 2.0));
        sealFillVisible(painter, closedPath(starPolygon(shrunk)),
                        texture ? *texture : QBrush(QColor(255, 255, 255)));
    }

    const QColor lineColor = emblemLineColor(sealColor);
    // Intersect, so a caller's clip (a printed region, a preview cell) still bounds the lines.
    painter->setClipPath(sealVisibleRegionPath(painter, starPath),
                         painter->hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
    sealIcon.DrawWenXian(painter, lineColor);
    painter->setClipping(false);
    painter->restore();
}

QPainterPath CSealBase::createStarPath(QRectF box, double inset)
{
    const double W = box.width();
    const double H = box.height();
    if (W < 0.0001 || H < 0.0001)
        return QPainterPath();
    StarCorners corners = starCorners(0, 0, W, H);
    insetStar(corners, inset);
    QPolygonF polygon = starPolygon(corners);
    const QPointF centre(box.x() + W / 2, box.y() + H / 2);
    for (QPointF &pt : polygon)
        pt = QPointF(pt.x(), -pt.y()) + centre;
    return closedPath(polygon);
}
