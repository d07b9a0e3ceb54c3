// Drawing entry point, noise raster, emboss display and ink texture of CSealBase.
#include "core/CSealBase.h"

#include "core/sealbmp.h"
#include "core/sealrandom.h"

#include <QBrush>
#include <QPainter>
#include <QPen>
#include <QTransform>
#include <QtMath>

#include <cmath>
#include <cstring>

namespace {
// Resolution of the noise and emboss rasters.
constexpr int kRasterDpi = 140;
// Larger rasters are not built; the item is then drawn as vectors.
constexpr double kMaxRasterSide = 16384;
// Window coordinates must fit an int.
constexpr double kMaxWindowCoord = 1e9;

void mirrorWorld(QPainter *painter)
{
    QTransform t = painter->worldTransform();
    t.scale(-1, 1);
    painter->setWorldTransform(t);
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
            const double w = qMax(0.0, mainKuang.dWidth * 100);
            const double h = qMax(0.0, mainKuang.dHeight * 100);
            // The raster holds the unturned frame box inside a 1-pixel margin; that box
            // goes onto the frame box of the turned painter, where the vectors would be.
            const QRectF content(1, 1, sealImg.width() - 2, sealImg.height() - 2);
            painter->drawImage(QRectF(-w / 2, -h / 2, w, h), sealImg, content);
        }
    }
    painter->restore();
}

void CSealBase::drawEmboss(QPainter *painter)
{
    if (!sealIcon.bHasIcon)
        return;
    QImage *picture = sealIcon.getImage(nullptr);

    const bool yang = bYangSeal;
    const QColor colour = sealColor;
    bYangSeal = true;
    bEmboss = false;
    SetColor(QColor(255, 255, 255));
    InitSealImg(kRasterDpi, QColor(0, 0, 0));
    bEmboss = true;

    if (bMirror)
        mirrorWorld(painter);
    painter->rotate(dRotate);
    sealIcon.createEmbossImg(sealImg, pos(), yang, painter, kRasterDpi);
    if (picture && !picture->isNull()) {
        const double w = std::trunc(picture->width() * 2540.0 / kRasterDpi);
        const double h = std::trunc(picture->height() * 2540.0 / kRasterDpi);
        painter->drawImage(QRectF(0, 0, w, h), *picture, QRectF(picture->rect()));
    }
    painter->setPen(QPen(QBrush(QColor(0, 0, 0)), 20, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    const QRectF r = GetSealRect();
    painter->drawLine(r.topLeft(), r.bottomRight());
    painter->drawLine(r.bottomLeft(), r.topRight());

    // The emblem colour and the texture tint stay white until the next SetColor.
    bYangSeal = yang;
    sealColor = colour;
    // The white-on-black raster served the relief only; it is not the item's drawing.
    sealImg = QImage();
}

void CSealBase::InitSealImg(int dpi, QColor background)
{
    sealImg = QImage();
    const double w = mainKuang.dWidth * 100;
    const double h = mainKuang.dHeight * 100;
    const QPointF centre = pos() * 100;
    const QRectF box(centre.x() - w / 2, centre.y() - h / 2, w, h);
    const double pw = box.width() / 2540 * dpi + 2;
    const double ph = box.height() / 2540 * dpi + 2;
    if (!std::isfinite(pw) || !std::isfinite(ph) || pw < 1 || ph < 1
        || pw >= kMaxRasterSide + 1 || ph >= kMaxRasterSide + 1
        || !std::isfinite(box.x()) || !std::isfinite(box.y())
        || qAbs(box.x()) > kMaxWindowCoord || qAbs(box.y()) > kMaxWindowCoord)
        return;

    QImage image(int(pw), int(ph), QImage::Format_ARGB32);
    if (image.isNull())
        return;
    image.fill(background);
    image.setDotsPerMeterX(int(dpi * 39.37));
    image.setDotsPerMeterY(int(dpi * 39.37));

    const QRect window(int(box.x()), int(box.y()), int(box.width()), int(box.height()));
    if (window.width() > 0 && window.height() > 0) {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setViewport(1, 1, int(pw - 2), int(ph - 2));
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
    sealImg = image;
    AddNoiceImage();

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
    const QRgb white = qRgba(255, 255, 255, 255);
    for (int y = 0; y < height - 2; y += 2) {
        QRgb *row0 = reinterpret_cast<QRgb *>(sealImg.scanLine(y));
        QRgb *row1 = reinterpret_cast<QRgb *>(sealImg.scanLine(y + 1));
        for (int x = 0; x < width - 2; x += 2) {
            if (sealNoiseBounded(100) <= iNoice) {
                row0[x] = row0[x + 1] = white;
                row1[x] = row1[x + 1] = white;
            }
        }
    }
}

QBrush *CSealBase::CreateTextureBrush() const
{
    if (kuoZhanMap.isNull() || !pTmpKuoZhanBmp || pTmpKuoZhanBmp->isNull())
        return nullptr;
    auto *brush = new QBrush(*pTmpKuoZhanBmp);
    const double w = mainKuang.dWidth * 100;
    const double h = mainKuang.dHeight * 100;
    // A density below 1 repeats the texture once.
    const qint64 density = qMax<qint64>(iYinNiMiDu, 1);
    const double sx = w / double(density * pTmpKuoZhanBmp->width());
    const double sy = h / double(density * pTmpKuoZhanBmp->height());
    if (std::isfinite(sx) && std::isfinite(sy) && sx > 0 && sy > 0) {
        QTransform t;
        t.translate(w / 2, h / 2);
        t.scale(sx, sy);
        brush->setTransform(t);
    }
    return brush;
}

void CSealBase::createTmpKuoZhanBmp()
{
    if (kuoZhanMap.isNull())
        return;
    delete pTmpKuoZhanBmp;
    pTmpKuoZhanBmp = nullptr;
    const QImage source = kuoZhanMap.convertToFormat(QImage::Format_ARGB32);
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
    sealImg = QImage();
    iYinNiMiDu = density;
}
