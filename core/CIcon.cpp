/*
 * Keeps an emblem's settings together with two derived results: a recoloured picture and a random
 * set of pattern lines. Most setters that affect the picture only drop the recoloured copy, and
 * getImage builds it again on demand from the untouched source. Pattern lines are built straight
 * away when size, count or style is set through a method, and each rebuild draws new random
 * numbers, so the same settings give a different pattern. Embossing writes into the same
 * recoloured copy, starting again from the source picture. Only settings and the source picture
 * are streamed; both derived results are rebuilt after reading.
 */
#include "core/CIcon.h"

#include "core/sealclamp.h"
#include "core/sealbmp.h"
#include "core/sealimage.h"
#include "core/sealrandom.h"
#include "core/sealtolerance.h"
#include "core/sealvisiblearea.h"

#include <QPainter>
#include <QPen>
#include <QRgba64>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// pi as the pattern lines have always used it, not full precision.
constexpr double kPi = 3.1415926;

// The property pages offer at most 9999 pattern lines; a larger stored count (a hostile
// or damaged file) is kept but generates no more than this.
constexpr int kMaxWenXianNum = 9999;

// A draw of 1..7 (8 only when rand() returns 2147483647).
int drawSeven()
{
    // The cast cuts off the fraction: a draw at half the range gives 3.5 + 1 = 4.5, hence 4.
    return int(sealRand() / 2147483647.0 * 7 + 1);
}

int generatedCount(qint32 stored)
{
    // Caps only the upper end; zero and negative counts pass through, and both generators test for
    // them before dividing by the count.
    return std::min<qint32>(stored, kMaxWenXianNum);
}

// A pixel of an RGBA8888 premultiplied scan line, premultiplication undone the way the
// toolkit's colour read does it (16-bit channels).
QRgba64 readUnpremultiplied(const uchar *px)
{
    return QRgba64::fromRgba(px[0], px[1], px[2], px[3]).unpremultiplied();
}

// Writes an unpremultiplied 16-bit colour the way the toolkit's colour write does it.
void writePremultiplied(uchar *px, QRgba64 colour)
{
    const QRgba64 pm = colour.premultiplied();
    px[0] = pm.red8();
    px[1] = pm.green8();
    px[2] = pm.blue8();
    px[3] = pm.alpha8();
}

} // namespace

// With the default empty path nothing is loaded and the member defaults stand. The pattern path is
// empty too until something generates it.
CIcon::CIcon(const QString &path)
{
    LoadIconBmp(path);
}

// Unlike assignment, this also takes the colour, the anti-colour flag and both caches, so the copy
// shows the very same random lines. The image and path classes share their data until one side
// changes, which keeps this cheap.
CIcon::CIcon(const CIcon &other)
    : QObject()
    , bHasIcon(other.bHasIcon)
    , bStarIcon(other.bStarIcon)
    , dLineWidth(other.dLineWidth)
    , dWidth(other.dWidth)
    , dHeight(other.dHeight)
    , dXOffset(other.dXOffset)
    , dYOffset(other.dYOffset)
    , bAntiColor(other.bAntiColor)
    , iconColor(other.iconColor)
    , bImageWhiteTran(other.bImageWhiteTran)
    , bColorFromPen(other.bColorFromPen)
    , wenXianPath(other.wenXianPath)
    , iconImage(other.iconImage)
    , tmpImg(other.tmpImg)
    , dWenXianWidth(other.dWenXianWidth)
    , iWenXianNum(other.iWenXianNum)
    , bWenXianZhiXian(other.bWenXianZhiXian)
{
}

CIcon::~CIcon() = default;

CIcon &CIcon::operator=(const CIcon &other)
{
    bHasIcon = other.bHasIcon;
    bStarIcon = other.bStarIcon;
    dLineWidth = other.dLineWidth;
    dXOffset = other.dXOffset;
    dYOffset = other.dYOffset;
    bColorFromPen = other.bColorFromPen;
    bImageWhiteTran = other.bImageWhiteTran;
    dWenXianWidth = other.dWenXianWidth;

    // The size is copied exactly (undo and redo give back every bit); the pattern is
    // rebuilt only for a size that differs in single precision: a difference the
    // property pages cannot show keeps the present pattern.
    const bool sizeChanged =
        float(dWidth) != float(other.dWidth) || float(dHeight) != float(other.dHeight);
    // Must follow the comparison above, which needs the old size. A width of 5 against
    // 5.0000000001 is the same float, so the number is copied but the lines stay.
    dWidth = other.dWidth;
    dHeight = other.dHeight;

    // One chain, so the lines are generated at most once per assignment, after size, count and
    // style are all in place. The other emblem's path is not taken over, so the two can still
    // compare unequal afterwards.
    if (bWenXianZhiXian != other.bWenXianZhiXian) {
        bWenXianZhiXian = other.bWenXianZhiXian;
        iWenXianNum = other.iWenXianNum;
        regenerateWenXian();
    } else if (iWenXianNum != other.iWenXianNum) {
        iWenXianNum = other.iWenXianNum;
        regenerateWenXian();
    } else if (sizeChanged) {
        regenerateWenXian();
    }

    // The cached picture is dropped rather than copied because it was coloured with the other
    // emblem's colour and flag.
    iconImage = other.iconImage;
    tmpImg = QImage();
    // bAntiColor and iconColor stay: the holding item sets them.
    return *this;
}

bool CIcon::operator==(const CIcon &other) const
{
    // The caches count as well: two emblems with equal settings differ if their random lines
    // differ, or if only one has built its recoloured picture.
    return bHasIcon == other.bHasIcon && bStarIcon == other.bStarIcon
        && sealWithin(dLineWidth, other.dLineWidth, 0.01)
        && sealWithin(dWidth, other.dWidth, 0.01) && sealWithin(dHeight, other.dHeight, 0.01)
        && sealWithin(dXOffset, other.dXOffset, 0.01)
        && sealWithin(dYOffset, other.dYOffset, 0.01) && bAntiColor == other.bAntiColor
        && iconColor == other.iconColor && bImageWhiteTran == other.bImageWhiteTran
        && bColorFromPen == other.bColorFromPen && wenXianPath == other.wenXianPath
        && iconImage == other.iconImage && tmpImg == other.tmpImg
        && sealWithin(dWenXianWidth, other.dWenXianWidth, 0.01)
        && bWenXianZhiXian == other.bWenXianZhiXian;
}

void CIcon::serialize(QDataStream &stream) const
{
    // deserialize reads in exactly this order. Neither the pattern path nor the recoloured picture
    // is written.
    stream << bHasIcon << bStarIcon << dYOffset << dHeight << dLineWidth << dXOffset << dWidth
           << bColorFromPen << bImageWhiteTran << dWenXianWidth << iWenXianNum
           << bWenXianZhiXian;
    // The flag tells the reader whether a bitmap block follows; without it the colour fields after
    // the block could not be located.
    const bool hasPicture = !iconImage.isNull();
    stream << hasPicture;
    if (hasPicture)
        SaveBmp(iconImage, stream);
    stream << bAntiColor << iconColor;
}

void CIcon::deserialize(QDataStream &stream, short version)
{
    Q_UNUSED(version);
    stream >> bHasIcon >> bStarIcon >> dYOffset >> dHeight >> dLineWidth >> dXOffset >> dWidth
        >> bColorFromPen >> bImageWhiteTran >> dWenXianWidth >> iWenXianNum >> bWenXianZhiXian;
    dLineWidth = sealMeasure(dLineWidth);
    // The box comes from the file: a NaN or an astronomic size would reach the star's
    // outline and clip unchecked.
    dXOffset = sealMeasure(dXOffset);
    dYOffset = sealMeasure(dYOffset);
    dWidth = sealMeasure(dWidth);
    dHeight = sealMeasure(dHeight);
    // Size and offsets must be limited before the pattern is generated below, since its geometry
    // is computed from them.
    dWenXianWidth = sealLineWidth(dWenXianWidth);
    // Pattern lines are not stored: a new random pattern for the stored settings.
    regenerateWenXian();

    bool hasPicture = false;
    stream >> hasPicture;
    if (hasPicture)
        iconImage = ReadBmp(stream);
    stream >> bAntiColor >> iconColor;
    // Recolour only now that the colour and anti-colour flag of the body are known.
    if (hasPicture)
        resetImg(nullptr);
}

void CIcon::LoadIconBmp(const QString &path)
{
    if (path.isEmpty())
        return;
    // Set before loading, so an unreadable file also ends the star and leaves a null picture.
    bHasIcon = true;
    bStarIcon = false;
    iconImage = loadSealImage(path);
    tmpImg = QImage();
}

void CIcon::SetSize(double width, double height)
{
    // The recoloured picture can stay: its pixels depend on the source, colour and flags, not on
    // the box.
    dWidth = width;
    dHeight = height;
    regenerateWenXian();
}

// Gives a new random arrangement with unchanged settings.
void CIcon::ResetWenXian()
{
    regenerateWenXian();
}

// Both pictures go together; with only the source dropped, getImage would still hand out the old
// recoloured copy. Flags and pattern lines remain.
void CIcon::Clear()
{
    iconImage = QImage();
    tmpImg = QImage();
}

void CIcon::setColorFromPen(bool on)
{
    // An unchanged value keeps the cached picture and saves a pass over its pixels.
    if (bColorFromPen == on)
        return;
    bColorFromPen = on;
    tmpImg = QImage();
}

void CIcon::setImageWhiteTran(bool on)
{
    if (bImageWhiteTran == on)
        return;
    bImageWhiteTran = on;
    tmpImg = QImage();
}

void CIcon::setAntiColor(bool on)
{
    if (bAntiColor == on)
        return;
    bAntiColor = on;
    tmpImg = QImage();
}

void CIcon::setColor(const QColor &color)
{
    if (iconColor == color)
        return;
    iconColor = color;
    tmpImg = QImage();
}

void CIcon::setWenXianWidth(double width)
{
    // The width is applied when the lines are stroked, so the path itself stays valid.
    dWenXianWidth = width;
    tmpImg = QImage();
}

void CIcon::setWenXianNum(int num)
{
    // There is no test for an unchanged count: setting the same number again still produces a new
    // pattern.
    iWenXianNum = num;
    regenerateWenXian();
    tmpImg = QImage();
}

void CIcon::setWenXianZhiXian(bool zhiXian)
{
    // The flag must be set first, because it selects which generator runs.
    bWenXianZhiXian = zhiXian;
    regenerateWenXian();
    tmpImg = QImage();
}

void CIcon::clearTmpImg()
{
    tmpImg = QImage();
}

void CIcon::reDrawTmpImg()
{
    // Rebuilds at once and without a texture, where clearTmpImg leaves the work to the next
    // getImage.
    resetImg(nullptr);
}

void CIcon::resetImg(QBrush *texture)
{
    if (iconImage.isNull())
        return;
    // This format stores bytes as red, green, blue, alpha on any machine, which the byte indexing
    // below relies on. Starting from the source keeps repeated recolouring from piling up.
    tmpImg = iconImage.convertToFormat(QImage::Format_RGBA8888_Premultiplied);
    if (tmpImg.isNull())
        return;
    const int w = tmpImg.width();
    const int h = tmpImg.height();

    QImage textureImg;
    if (texture) {
        // The brush is painted into an image of the picture's own size, so texture and picture
        // pixels pair up by position.
        textureImg = QImage(w, h, QImage::Format_RGBA8888_Premultiplied);
        if (textureImg.isNull())
            return;
        textureImg.fill(Qt::transparent);
        QPainter painter(&textureImg);
        painter.fillRect(QRectF(0, 0, w, h), *texture);
    }

    const QRgba64 penColour = iconColor.rgba64();
    const QRgba64 white = QRgba64::fromRgba64(65535, 65535, 65535, 65535);
    // A negative seal clears near-white whatever the transparency flag says; otherwise the
    // background would be as white as the emblem.
    const bool whiteToClear = bImageWhiteTran || bAntiColor;

    // Pictures hold long runs of one colour: a pixel (and texture pixel) equal to the
    // previous one takes its result without recomputing it.
    bool haveLast = false;
    quint32 lastIn = 0;
    quint32 lastTexture = 0;
    quint32 lastOut = 0;
    for (int y = 0; y < h; ++y) {
        uchar *line = tmpImg.scanLine(y);
        const uchar *textureLine = texture ? textureImg.constScanLine(y) : nullptr;
        for (int x = 0; x < w; ++x) {
            uchar *px = line + 4 * x;
            quint32 in;
            std::memcpy(&in, px, 4);
            quint32 textureIn = 0;
            // Without a texture this value stays 0, so the shortcut below depends on the picture
            // pixel alone.
            if (textureLine)
                std::memcpy(&textureIn, textureLine + 4 * x, 4);
            if (haveLast && in == lastIn && textureIn == lastTexture) {
                std::memcpy(px, &lastOut, 4);
                continue;
            }
            lastIn = in;
            lastTexture = textureIn;
            haveLast = true;
            QRgba64 c = readUnpremultiplied(px);
            // The limit is exclusive and applies to all three channels: 241, 241, 241 counts as
            // white, while 240, 255, 255 does not.
            if (c.red8() > 240 && c.green8() > 240 && c.blue8() > 240) {
                c.setAlpha(whiteToClear ? 0 : 65535);
            } else {
                // Order matters: the anti-colour test comes second and overrides pen or texture. A
                // pixel of 200, 0, 0 takes the pen colour, but becomes white in a negative seal;
                // with both flags off it keeps its own colour.
                if (bColorFromPen)
                    c = textureLine ? readUnpremultiplied(textureLine + 4 * x) : penColour;
                if (bAntiColor)
                    c = white;
            }
            writePremultiplied(px, c);
            std::memcpy(&lastOut, px, 4);
        }
    }
}

QImage *CIcon::getImage(QBrush *texture)
{
    // A texture forces a rebuild because the cache does not record which brush it was made with.
    // The returned pointer refers to the member, so it lives as long as the emblem, and its
    // content changes with later setters.
    if (tmpImg.isNull() || texture)
        resetImg(texture);
    return &tmpImg;
}

void CIcon::createEmbossImg(QImage sealRaster, QPointF centre, bool yang, QPainter *painter,
                            int dpi)
{
    Q_UNUSED(painter);
    // The full raster is treated as a part that starts at (0, 0) and covers the whole.
    createEmbossImg(sealRaster, QPoint(0, 0), sealRaster.size(), centre, yang, dpi);
}

void CIcon::createEmbossImg(const QImage &part, QPoint partAt, QSize whole, QPointF centre,
                            bool yang, int dpi)
{
    // Begins with the source picture, so neither recolouring nor an earlier relief carries over.
    // The result stays in tmpImg, where getImage without a texture returns it until something
    // drops it.
    tmpImg = iconImage.convertToFormat(QImage::Format_RGBA8888_Premultiplied);
    const int iw = tmpImg.width();
    const int ih = tmpImg.height();
    const int sw = whole.width();
    const int sh = whole.height();
    if (sh < 3 || tmpImg.isNull())
        return;
    // Colour channels as stored; alpha plays no part.
    const QImage raster = part.convertToFormat(QImage::Format_ARGB32);
    if (raster.isNull())
        return;

    // Raster origin inside the picture; the picture's (0, 0) is the page origin.
    // A stored position far off the page must not overflow the pixel arithmetic.
    constexpr int kFar = 1 << 30;
    // Millimetres become pixels and half the raster is taken off: a centre at 25.4 mm and 300 dpi
    // lies at pixel 300, and a raster 101 wide starts at 300 - 50 = 250. The origin is negative
    // when the seal overhangs the left or top edge.
    const int ox = sealToInt(centre.x() * 100 * dpi / 2540 - (sw - 1) / 2, -kFar, kFar);
    const int oy = sealToInt(centre.y() * 100 * dpi / 2540 - (sh - 1) / 2, -kFar, kFar);

    // Raster pixels (x, y) with x from 0 to sw - 3 take their relief from (x, y) and
    // (x + 1, y + 1); only those that land on the picture and whose two samples lie in the
    // part are visited.
    const qint64 px0 = partAt.x();
    const qint64 py0 = partAt.y();
    const int x0 = int(std::max<qint64>({0, px0, -qint64(ox)}));
    const int y0 = int(std::max<qint64>({0, py0, -qint64(oy)}));
    // Inclusive limits. The part's limit ends one pixel early because x + 1 is read too. For a
    // full raster 101 wide at 250 on a picture 1000 wide, the smallest of 98, 99 and 749 is 98.
    // With no overlap the end falls below the start and the loops do nothing.
    const int x1 = int(std::min<qint64>({qint64(sw) - 3, px0 + raster.width() - 2,
                                          qint64(iw) - 1 - ox}));
    const int y1 = int(std::min<qint64>({qint64(sh) - 3, py0 + raster.height() - 2,
                                          qint64(ih) - 1 - oy}));
    for (int y = y0; y <= y1; ++y) {
        const QRgb *row = reinterpret_cast<const QRgb *>(raster.constScanLine(int(y - py0)));
        const QRgb *next = reinterpret_cast<const QRgb *>(raster.constScanLine(int(y + 1 - py0)));
        const int ty = oy + y;
        for (int x = x0; x <= x1; ++x) {
            const int at = int(x - px0);
            // Relief is the difference along the diagonal; swapping the two samples for yang false
            // turns raised edges into sunken ones. From 255 to 0 gives 383, clamped to 255; the
            // reverse gives -127, clamped to 0.
            const QRgb a = yang ? row[at] : next[at + 1];
            const QRgb b = yang ? next[at + 1] : row[at];
            const int relief[3] = {
                std::clamp(qRed(a) - qRed(b) + 128, 0, 255),
                std::clamp(qGreen(a) - qGreen(b) + 128, 0, 255),
                std::clamp(qBlue(a) - qBlue(b) + 128, 0, 255),
            };
            // 128 in all channels means no edge here, so the picture pixel keeps its exact value.
            if (relief[0] == 128 && relief[1] == 128 && relief[2] == 128)
                continue;
            const int tx = ox + x;
            if (tx < 0 || tx >= iw || ty < 0 || ty >= ih)
                continue;

            uchar *px = tmpImg.scanLine(ty) + 4 * tx;
            const QRgba64 e = readUnpremultiplied(px);
            const int r = e.red8();
            const int g = e.green8();
            const int bl = e.blue8();

            // Hue and saturation of the paper, in single precision.
            const int ve = std::max({r, g, bl});
            // Black keeps hue and saturation 0, which avoids dividing by zero. For 200, 150, 100
            // the spread is 100, so saturation is 0.5 and hue 60 * 0.5 = 30.
            float hue = 0;
            float sat = 0;
            if (ve != 0) {
                const float delta = float(ve - std::min({r, g, bl}));
                sat = delta / float(ve);
                if (delta != 0) {
                    if (ve == r)
                        hue = 60.0f * (float(g - bl) / delta);
                    else if (ve == g)
                        hue = 60.0f * (float(bl - r) / delta + 2.0f);
                    else
                        hue = 60.0f * (float(r - g) / delta + 4.0f);
                    // Happens when red is largest and blue exceeds green: 200, 100, 150 gives -30,
                    // which becomes 330.
                    if (hue < 0)
                        hue += 360.0f;
                }
            }

            // Only brightness takes the relief, 30 percent of it against 70 percent of the paper.
            // Relief 255 on brightness 200 gives 76.5 + 140 = 216.5; white paper under relief 0
            // drops to 178.5.
            const float v = float(0.3 * std::max({relief[0], relief[1], relief[2]}) + 0.7 * ve);
            float outR = v;
            float outG = v;
            float outB = v;
            // Grey paper has no hue and keeps three equal channels. Otherwise hue and saturation
            // are turned back into colour: hue 30, saturation 0.5 and v 216.5 give sector 0, t
            // 162.4 and p 108.25, stored as 216, 162, 108.
            if (std::fabs(sat) >= 1e-7f) {
                const float hh = hue / 60.0f;
                const float i = std::floor(hh);
                const float f = hh - i;
                const float p = (1 - sat) * v;
                const float q = (1 - sat * f) * v;
                const float t = (1 - sat * (1 - f)) * v;
                switch (int(i)) {
                case 0: outR = v; outG = t; outB = p; break;
                case 1: outR = q; outG = v; outB = p; break;
                case 2: outR = p; outG = v; outB = t; break;
                case 3: outR = p; outG = q; outB = v; break;
                case 4: outR = t; outG = p; outB = v; break;
                default: outR = v; outG = p; outB = q; break;
                }
            }
            px[0] = uchar(std::clamp(int(outR), 0, 255));
            px[1] = uchar(std::clamp(int(outG), 0, 255));
            px[2] = uchar(std::clamp(int(outB), 0, 255));
            // At full alpha premultiplied and plain channels are the same, so the three bytes
            // above need no conversion.
            px[3] = 255;
        }
    }
}

void CIcon::DrawWenXian(QPainter *painter, QColor color)
{
    if (!painter || iWenXianNum <= 0)
        return;
    // Covers an emblem whose count was set directly in the field, without a method that generates
    // lines.
    if (wenXianPath.isEmpty())
        regenerateWenXian();
    // Tested separately because a Qt pen of width 0 strokes a hairline instead of nothing.
    if (dWenXianWidth * 100 <= 0)
        return;
    // Path units are 1/100 mm, so a width of 0.08 mm becomes 8.
    QPen pen(QBrush(color), sealPenWidth(dWenXianWidth * 100), Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    // Stroke only: the open curves must not be filled by the painter's brush.
    painter->save();
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    sealDrawRepeatedLines(painter, wenXianPath);
    painter->restore();
}

void CIcon::AddZhiWenXian()
{
    // Emptied before the count is tested, so a count of 0 also removes the old lines.
    wenXianPath = QPainterPath();
    const int k = drawSeven();
    // The angle is a multiple of 180/7 degrees, so it misses the vertical. For k = 7 the shortened
    // pi leaves a slope of about -5e-8 rather than 0, which keeps the divisions by a below finite.
    const double a = std::tan(k * kPi / 7);
    const int n = generatedCount(iWenXianNum);
    if (n <= 0)
        return;

    const double w = dWidth;
    const double h = dHeight;
    // Emblem centre in path units; the offset counts downwards while the path has y up, hence the
    // minus.
    const QPointF o(dXOffset * 100, -dYOffset * 100);
    // Range of intercepts of lines of slope a that cross the box.
    const double range = (std::fabs(w * a) + h) * 100;
    // Average spacing of the intercepts. A 5 x 5 box with k = 1 has slope 0.48 and range 740.8, so
    // 10 lines lie 74.08 apart on average.
    const double step = range / n;

    double prev = 0;
    double cur = step;
    for (int line = 0; line < n; ++line) {
        const int j = drawSeven();
        // cur carries over the distance not yet used, so a narrow gap makes room for wider ones.
        // With step 70, j = 7 gives a gap of 70 and leaves cur at 70; j = 1 gives only 40 and
        // raises cur to 100.
        const double g = j * cur / 14 + step / 2;
        double c = prev + g;
        // Intercepts start near the centre and climb; past the upper end they continue from the
        // lower one.
        if (c > range / 2)
            c -= range;
        cur = cur + step - g;
        prev = c;

        // Picks the end at the right edge or, if the line reaches the top first, at the top. In
        // the 5 x 5 box with slope 0.48 and c = 58.2, the top is met at about 398, beyond 250, so
        // the line ends at the right edge.
        const double xT = (50 * h - c) / a;
        const double xA = 50 * w < std::fabs(xT) ? 50 * w : xT;
        const double yA = a * xA + c;

        double xB;
        double yB;
        const double yL = -50 * w * a + c;
        // The other end lies on the left edge unless the height there is outside the box; then it
        // moves to the bottom edge.
        if (std::fabs(yL) > 50 * h) {
            xB = (-50 * h - c) / a;
            yB = a * xB + c;
        } else {
            xB = -50 * w;
            yB = yL;
        }
        wenXianPath.moveTo(QPointF(xA, yA) + o);
        wenXianPath.lineTo(QPointF(xB, yB) + o);
    }
}

void CIcon::AddQuWenXian()
{
    wenXianPath = QPainterPath();
    const int k = drawSeven();
    const double a = std::tan(k * kPi / 7);
    const double s = k >= 5 ? 1 : -1;
    const int n = generatedCount(iWenXianNum);
    if (n <= 0)
        return;

    const double w = dWidth;
    const double h = dHeight;
    const QPointF o(dXOffset * 100, -dYOffset * 100);
    const double range = std::fabs(a * w * 100) + h * 100;
    const double step = range / n;
    // The bend below divides by the width.
    if (w == 0)
        return;

    // The bend grows with the box's height-to-width ratio, 19 degrees per unit.
    const double d = std::tan(h * 19 / w * kPi / 180) * 50 * w * s;
    for (int i = 1; i <= n; ++i) {
        const int j = drawSeven();
        double c = i * step - step / 4 - j * step / 2;
        if (c > range / 2)
            c -= range;
        const double yS = -50 * w * a + c;
        const double yE = 50 * w * a + c;
        wenXianPath.moveTo(QPointF(-50 * w, yS) + o);
        // Both control points sit at mid-width, shifted by d in opposite directions, which gives
        // an S shape that still passes through the intercept c at the centre.
        wenXianPath.cubicTo(QPointF(0, yS + d) + o, QPointF(0, yE - d) + o,
                            QPointF(50 * w, yE) + o);
    }
}

// Replaces the whole path and uses up random draws, so callers should run it once, after the
// settings it reads are final.
void CIcon::regenerateWenXian()
{
    if (bWenXianZhiXian)
        AddZhiWenXian();
    else
        AddQuWenXian();
}
