// Drawing entry point, noise raster, emboss display and ink texture of CSealBase.
#include "core/CSealBase.h"

#include "core/sealbmp.h"
#include "core/sealclamp.h"
#include "core/sealrandom.h"

#include <QBrush>
#include <QPainter>
#include <QPen>
#include <QTransform>
#include <QtMath>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {
// A noise raster holds at most this many pixels (32 MB) and this many on a side: a frame
// too large for them at 140 dpi (about 500 mm square) is rastered at the resolution that
// fits, so an edit of a huge noisy seal stays quick and its memory bounded.
constexpr double kMaxRasterPixels = 8.0 * 1024 * 1024;
constexpr double kMaxRasterSide = 16384;
// Below this resolution a raster would show nothing of the seal; it is then drawn as
// vectors.
constexpr double kMinRasterDpi = 10;
// Window coordinates must fit an int.
constexpr double kMaxWindowCoord = 1e9;

void mirrorWorld(QPainter *painter)
{
    QTransform t = painter->worldTransform();
    t.scale(-1, 1);
    painter->setWorldTransform(t);
}

// Where a raster of the item's frame box goes: the box in page units and the raster
// size in pixels at dpi, a 1-pixel margin included.
struct RasterGrid
{
    QRectF box;
    double pw = 0;
    double ph = 0;
    bool valid = false;
    QSize size() const { return QSize(int(pw), int(ph)); }
    QSizeF extent() const { return QSizeF(pw, ph); }
    QRect window() const
    {
        return QRect(int(box.x()), int(box.y()), int(box.width()), int(box.height()));
    }
};

// The raster of a page box (page units).
RasterGrid rasterGrid(const QRectF &box, double dpi)
{
    RasterGrid grid;
    grid.box = box;
    grid.pw = grid.box.width() / 2540 * dpi + 2;
    grid.ph = grid.box.height() / 2540 * dpi + 2;
    grid.valid = std::isfinite(grid.pw) && std::isfinite(grid.ph) && grid.pw >= 1
                 && grid.ph >= 1 && grid.pw < kMaxRasterSide + 1 && grid.ph < kMaxRasterSide + 1
                 && std::isfinite(grid.box.x()) && std::isfinite(grid.box.y())
                 && qAbs(grid.box.x()) <= kMaxWindowCoord && qAbs(grid.box.y()) <= kMaxWindowCoord;
    return grid;
}

// The raster of the item's frame box.
RasterGrid rasterGrid(const CKuang &frame, QPointF centreMm, double dpi)
{
    const double w = frame.dWidth * 100;
    const double h = frame.dHeight * 100;
    const QPointF centre = centreMm * 100;
    return rasterGrid(QRectF(centre.x() - w / 2, centre.y() - h / 2, w, h), dpi);
}

// Whitens about (level + 1) % of the 2 x 2 blocks of a raster of size whole, of which
// image holds the pixels from origin on (origin even); blocks start at even rows and
// columns short of the raster's last two, and each block inside image takes one draw.
void punchNoise(QImage &image, QPoint origin, QSize whole, int level)
{
    const QRgb white = qRgba(255, 255, 255, 255);
    const int yEnd = std::min(whole.height() - 2, origin.y() + image.height() - 1);
    const int xEnd = std::min(whole.width() - 2, origin.x() + image.width() - 1);
    for (int y = origin.y(); y < yEnd; y += 2) {
        QRgb *row0 = reinterpret_cast<QRgb *>(image.scanLine(y - origin.y()));
        QRgb *row1 = reinterpret_cast<QRgb *>(image.scanLine(y + 1 - origin.y()));
        for (int x = origin.x(); x < xEnd; x += 2) {
            if (sealNoiseBounded(100) <= level) {
                const int at = x - origin.x();
                row0[at] = row0[at + 1] = white;
                row1[at] = row1[at + 1] = white;
            }
        }
    }
}
} // namespace

void CSealBase::DrawObject(QPainter *painter)
{
    if (!painter)
        return;
    // Rasters built while drawing leave the ink as it was.
    struct Drawing
    {
        int &depth;
        explicit Drawing(int &d) : depth(d) { ++depth; }
        ~Drawing() { --depth; }
    } drawing(iDrawing);
    painter->save();
    if (bEmboss) {
        drawEmboss(painter);
        painter->restore();
        return;
    }
    painter->translate(pos() * 100);
    if (bMirror)
        mirrorWorld(painter);
    painter->rotate(dRotate);
    if (iNoice <= 0) {
        DrawShiJi(painter);
    } else {
        if (sealImg.isNull())
            InitSealImg(kRasterDpi, QColor(255, 255, 255));
        if (sealImg.isNull()) {
            DrawShiJi(painter);
        } else {
            // The raster holds the unturned box (the frame box, grown to ink beyond it)
            // inside a 1-pixel margin; that box goes onto the turned painter, where the
            // vectors would be.
            const QRectF box = rasterLocal;
            const QRectF target(box.x(), box.y(), qMax(0.0, box.width()),
                                qMax(0.0, box.height()));
            const QRectF content(1, 1, sealImg.width() - 2, sealImg.height() - 2);
            painter->drawImage(target, sealImg, content);
        }
    }
    painter->restore();
}

void CSealBase::drawEmboss(QPainter *painter)
{
    if (!sealIcon.bHasIcon)
        return;
    QImage *picture = sealIcon.getImage(nullptr);

    // The relief depends on the item's drawing, its place, turn and yang flag and on the
    // picture only: while none of them changed since the last drawing (every change of
    // the drawing drops the render cache, giving it a new revision), the picture made
    // then is shown again.
    const bool same = embossMade && sealImg.revision() == embossRevision
                      && pos().x() == embossPos.x() && pos().y() == embossPos.y()
                      && dRotate == embossTurn && bYangSeal == embossYang
                      && sealIcon.iconImage.cacheKey() == embossPicture
                      && picture->cacheKey() == embossRelief;
    const bool yang = bYangSeal;
    const QColor colour = sealColor;
    // What the relief's raster covers, measured before the drawing turns white on black.
    const QRectF reach = same ? QRectF() : reliefLocal();
    if (!same) {
        bYangSeal = true;
        bEmboss = false;
        SetColor(QColor(255, 255, 255));
    }

    if (bMirror)
        mirrorWorld(painter);
    painter->rotate(dRotate);
    if (!same) {
        // The seal drawn white on black at 140 dpi, of which only the part under the
        // picture gives relief: that part alone is rastered. The raster covers the frame
        // box grown to the ink beyond it (moved runs, wide pens, an enlarged emblem), so
        // that the relief holds what the drawing shows; a box too large for a raster
        // falls back to the frame box.
        RasterGrid grid = rasterGrid(reach.translated(pos() * 100), kRasterDpi);
        QPointF centre = pos();
        const double fw = mainKuang.dWidth * 100;
        const double fh = mainKuang.dHeight * 100;
        const bool grown = !(reach.left() == -fw / 2 && reach.top() == -fh / 2
                             && reach.width() == fw && reach.height() == fh);
        if (grown && grid.valid)
            centre = grid.box.center() / 100;
        else if (grown)
            grid = rasterGrid(mainKuang, pos(), kRasterDpi);
        const QImage source = sealIcon.iconImage;
        QImage part;
        QPoint partAt(0, 0);
        QSize whole(0, 0);
        if (grid.valid) {
            whole = grid.size();
            const int sw = whole.width();
            const int sh = whole.height();
            constexpr int kFar = 1 << 30;
            const int ox =
                sealToInt(centre.x() * 100 * kRasterDpi / 2540 - (sw - 1) / 2, -kFar, kFar);
            const int oy =
                sealToInt(centre.y() * 100 * kRasterDpi / 2540 - (sh - 1) / 2, -kFar, kFar);
            // Raster pixels under the picture and their lower-right neighbours; the part
            // starts on even pixels so that its noise blocks are the raster's.
            const QRect under = QRect(-ox, -oy, source.width() + 1, source.height() + 1)
                                    .intersected(QRect(QPoint(0, 0), whole));
            if (!under.isEmpty()) {
                partAt = QPoint(under.x() & ~1, under.y() & ~1);
                part = rasterPart(grid.window(), grid.extent(), kRasterDpi, QColor(0, 0, 0),
                                  QRect(partAt, under.bottomRight()));
            }
        }
        sealIcon.createEmbossImg(part, partAt, whole, centre, yang, kRasterDpi);
        bEmboss = true;
    }
    if (picture && !picture->isNull())
        painter->drawImage(embossPictureBox(picture->size()), *picture, QRectF(picture->rect()));
    painter->setPen(QPen(QBrush(QColor(0, 0, 0)), kEmbossCrossPen, Qt::SolidLine, Qt::SquareCap,
                         Qt::BevelJoin));
    const QRectF r = GetSealRect();
    painter->drawLine(r.topLeft(), r.bottomRight());
    painter->drawLine(r.bottomLeft(), r.topRight());

    if (same)
        return;
    // The emblem colour and the texture tint stay white until the next SetColor.
    bYangSeal = yang;
    sealColor = colour;
    // The white-on-black raster served the relief only; it is not the item's drawing.
    sealImg = QImage();
    embossMade = true;
    embossRevision = sealImg.revision();
    embossPos = pos();
    embossTurn = dRotate;
    embossYang = yang;
    embossPicture = sealIcon.iconImage.cacheKey();
    embossRelief = sealIcon.tmpImg.cacheKey();
}

QRectF CSealBase::embossPictureBox(const QSize &picture)
{
    return QRectF(0, 0, std::trunc(picture.width() * 2540.0 / kRasterDpi),
                  std::trunc(picture.height() * 2540.0 / kRasterDpi));
}

QImage CSealBase::rasterPart(const QRect &window, QSizeF extent, double dpi, QColor background,
                             const QRect &part)
{
    QImage image(part.size(), QImage::Format_ARGB32);
    if (image.isNull())
        return image;
    image.fill(background);
    image.setDotsPerMeterX(int(dpi * 39.37));
    image.setDotsPerMeterY(int(dpi * 39.37));

    if (window.width() > 0 && window.height() > 0) {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setViewport(1 - part.x(), 1 - part.y(), int(extent.width() - 2),
                            int(extent.height() - 2));
        painter.setWindow(window);
        // The raster holds the item unturned and unmirrored; drawing turns it.
        const int noise = iNoice;
        const double rotate = dRotate;
        const bool mirror = bMirror;
        iNoice = 0;
        dRotate = 0;
        bMirror = false;
        dRasterTurn = rotate;
        DrawObject(&painter);
        dRasterTurn = 0;
        iNoice = noise;
        dRotate = rotate;
        bMirror = mirror;
    }
    const QSize whole(int(extent.width()), int(extent.height()));
    if (iNoice != 0 && whole.width() >= 3 && whole.height() >= 3)
        punchNoise(image, part.topLeft(), whole, iNoice);
    return image;
}

void CSealBase::InitSealImg(int dpi, QColor background)
{
    sealImg = QImage();
    rasterLocal = noiseRasterLocal();
    const QRectF box = rasterLocal.translated(pos() * 100);
    RasterGrid grid = rasterGrid(box, dpi);
    // A frame too large for the pixel budget is rastered at the resolution that fits.
    const double pixels = grid.pw * grid.ph;
    if (std::isfinite(pixels) && (pixels > kMaxRasterPixels || !grid.valid)) {
        // The scale s that fills the budget, margin included:
        // (cw s + 2)(ch s + 2) = kMaxRasterPixels.
        const double cw = std::max(grid.pw - 2, 1.0);
        const double ch = std::max(grid.ph - 2, 1.0);
        const double a = cw * ch;
        const double b = 2 * (cw + ch);
        double scale = (std::sqrt(b * b + 4 * a * (kMaxRasterPixels - 4)) - b) / (2 * a);
        scale = std::min({scale, (kMaxRasterSide - 2) / cw, (kMaxRasterSide - 2) / ch});
        const double lower = dpi * scale;
        if (!(lower >= kMinRasterDpi) || scale >= 1)
            return;
        grid = rasterGrid(box, lower);
        if (!grid.valid)
            return;
        // The raster says the resolution it holds.
        sealImg = rasterPart(grid.window(), grid.extent(), lower, background,
                             QRect(QPoint(0, 0), grid.size()));
    } else if (grid.valid) {
        sealImg = rasterPart(grid.window(), grid.extent(), dpi, background,
                             QRect(QPoint(0, 0), grid.size()));
    } else {
        return;
    }

    for (int y = 0; y < sealImg.height(); ++y) {
        QRgb *line = reinterpret_cast<QRgb *>(sealImg.scanLine(y));
        for (int x = 0; x < sealImg.width(); ++x) {
            const QRgb p = line[x];
            if (qRed(p) >= 241 && qGreen(p) >= 241 && qBlue(p) >= 241)
                line[x] = qRgba(qRed(p), qGreen(p), qBlue(p), 0);
        }
    }
}

void CSealBase::AddNoiceImage()
{
    if (iNoice == 0 || sealImg.isNull())
        return;
    const int width = sealImg.width();
    const int height = sealImg.height();
    if (width < 3 || height < 3)
        return;
    if (sealImg.format() != QImage::Format_ARGB32)
        sealImg = sealImg.convertToFormat(QImage::Format_ARGB32);
    punchNoise(sealImg, QPoint(0, 0), sealImg.size(), iNoice);
}

// The brush is allocated here and not kept, so the caller must delete it; null means there is no
// texture to paint with.
QBrush *CSealBase::CreateTextureBrush() const
{
    if (kuoZhanMap.isNull() || !pTmpKuoZhanBmp || pTmpKuoZhanBmp->isNull())
        return nullptr;
    auto *brush = new QBrush(*pTmpKuoZhanBmp);
    const double w = mainKuang.dWidth * 100;
    const double h = mainKuang.dHeight * 100;
    // A density below 1 repeats the texture once.
    const qint64 density = qMax<qint64>(iYinNiMiDu, 1);
    // Fits density copies across the frame: width 4000, density 2 and a 200-pixel texture give 10
    // units per pixel, so each copy spans 2000.
    const double sx = w / double(density * pTmpKuoZhanBmp->width());
    const double sy = h / double(density * pTmpKuoZhanBmp->height());
    if (std::isfinite(sx) && std::isfinite(sy) && sx > 0 && sy > 0) {
        QTransform t;
        // The texture repeats, and the opposite frame corners lie exactly density tiles apart, so
        // this origin aligns the tiles with both.
        t.translate(w / 2, h / 2);
        t.scale(sx, sy);
        brush->setTransform(t);
    }
    return brush;
}

// The tint is taken from sealColor at this moment, so a later colour change shows only after
// another call.
void CSealBase::createTmpKuoZhanBmp()
{
    if (kuoZhanMap.isNull())
        return;
    delete pTmpKuoZhanBmp;
    pTmpKuoZhanBmp = nullptr;
    const QImage source = kuoZhanMap.convertToFormat(QImage::Format_ARGB32);
    // This format stores red, green, blue, alpha in byte order on every platform, which the writes
    // through o rely on.
    auto *tinted = new QImage(source.size(), QImage::Format_RGBA8888);
    if (tinted->isNull() || source.isNull()) {
        delete tinted;
        return;
    }
    const int red = sealColor.red();
    const int green = sealColor.green();
    const int blue = sealColor.blue();
    const int w = source.width();
    const int h = source.height();
    // Textures hold long runs of one colour: a pixel equal to the previous one copies its
    // result.
    QRgb last = 0;
    uchar lastOut[4] = {};
    // Needed because last starts at 0, itself a possible pixel value; without the flag such a
    // first pixel would copy the empty lastOut.
    bool haveLast = false;
    for (int y = 0; y < h; ++y) {
        const QRgb *in = reinterpret_cast<const QRgb *>(source.constScanLine(y));
        uchar *out = tinted->scanLine(y);
        for (int x = 0; x < w; ++x) {
            const QRgb p = in[x];
            uchar *o = out + 4 * x;
            if (haveLast && p == last) {
                std::memcpy(o, lastOut, 4);
                continue;
            }
            // With seal colour (200, 0, 0), texture grey 100 gives an opaque (255, 100, 100),
            // while grey 200 becomes transparent. The source's own alpha is ignored.
            const bool dark = qRed(p) < 181 || qGreen(p) < 181 || qBlue(p) < 181;
            o[0] = uchar(qMin(255, red + qRed(p)));
            o[1] = uchar(qMin(255, green + qGreen(p)));
            o[2] = uchar(qMin(255, blue + qBlue(p)));
            o[3] = dark ? 255 : 0;
            std::memcpy(lastOut, o, 4);
            last = p;
            haveLast = true;
        }
    }
    pTmpKuoZhanBmp = tinted;
}

void CSealBase::loadKuoZhanMap(QString path)
{
    // createTmpKuoZhanBmp returns early on a null source, so without this a null result from
    // ReadBmp would leave the previous tinted bitmap in use.
    reMoveKuoZhanMap();
    kuoZhanMap = ReadBmp(path);
    createTmpKuoZhanBmp();
}

void CSealBase::reMoveKuoZhanMap()
{
    kuoZhanMap = QImage();
    delete pTmpKuoZhanBmp;
    pTmpKuoZhanBmp = nullptr;
}

// Switching on only sets the flag; switching off also drops the texture, which must then be loaded
// again.
void CSealBase::setKuoZhanYinNi(bool on)
{
    bKuoZhanYinNi = on;
    if (!on)
        reMoveKuoZhanMap();
}

void CSealBase::setYinNiMiDu(int density)
{
    if (density == iYinNiMiDu)
        return;
    // The cached raster was drawn at the old density; the next noisy repaint builds a new one.
    sealImg = QImage();
    iYinNiMiDu = density;
}
