// Lettering of a seal: text runs, code numbers and the wheel band.
#include "core/CSealBase.h"

#include "core/CBianMa.h"
#include "core/CKuang.h"
#include "core/CWenZi.h"
#include "core/CZhuanLun.h"
#include "core/SealItemList.h"
#include "core/sealclamp.h"
#include "core/sealfonts.h"
#include "core/sealvisiblearea.h"

#include <QCache>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QLineF>
#include <QPen>
#include <QPolygonF>
#include <QTransform>

#include <algorithm>
#include <cmath>

namespace {

constexpr double kPi = 3.1415926;
constexpr double kDegToRad = 0.017453292222222222; // kPi / 180

// One glyph outline at the origin, its glyph box's bottom-left corner at (0, 0), and how far
// the face advances over it (pixels at the font's size).
struct GlyphOutline
{
    QPainterPath path;
    double advance = 0;
};

// Glyph outlines keyed by everything that shapes them (family, pixel size, weight,
// style, unit text). The key holds all inputs, so an entry never goes stale and
// nothing has to invalidate it; repaints reuse the outlines instead of re-shaping.
QCache<QString, GlyphOutline> &glyphCache()
{
    static QCache<QString, GlyphOutline> cache(4096);
    return cache;
}

const GlyphOutline &glyphOutline(const QFont &font, const QString &unit)
{
    const QString key = font.family() + QChar(0x1F) + QString::number(font.pixelSize())
        + QChar(0x1F) + QString::number(font.weight()) + QChar(0x1F)
        + QString::number(int(font.style())) + QChar(0x1F) + unit;
    QCache<QString, GlyphOutline> &cache = glyphCache();
    if (GlyphOutline *hit = cache.object(key))
        return *hit;
    auto *glyph = new GlyphOutline;
    glyph->path.addText(0, 0, font, unit);
    glyph->advance = QFontMetricsF(font).horizontalAdvance(unit);
    // The glyph box of the face that draws the unit stands on the origin and is one pixel
    // size high: moved up by its descent and, when the script's box is taller than the em
    // (Tibetan stacks, Mongolian letters), scaled down to fit.
    const SealFontMetrics box = sealFontMetrics(font, unit);
    glyph->path.translate(0, -box.descent);
    const double extent = box.ascent + box.descent;
    const double size = font.pixelSize();
    if (extent > 0 && size > 0 && std::abs(extent - size) > 1e-6 * size)
        glyph->path = QTransform::fromScale(size / extent, size / extent).map(glyph->path);
    glyph->path.setFillRule(Qt::WindingFill);
    cache.insert(key, glyph);
    return *cache.object(key);
}

// The code run's temporary text run with its layout, keyed by every input of that
// layout (the code's fields and the main frame's geometry). A repaint of an unchanged
// seal reuses it instead of laying the ring or the line out again.
QCache<QString, CWenZi> &codeRunCache()
{
    static QCache<QString, CWenZi> cache(64);
    return cache;
}

QString codeRunKey(const CBianMa &code, const CKuang &frame)
{
    QString key;
    const QChar sep(0x1F);
    key += code.strFontName + sep + code.strText + sep;
    for (double v : {code.dZiWidth, code.dZiHeight, code.dLong, code.dLiKuang, code.dAngle,
                     frame.dWidth, frame.dHeight, frame.dLineWidth})
        key += QString::number(v, 'g', 17) + sep;
    key += QString::number(code.iPenWidth) + sep + QString::number(int(frame.kuangType)) + sep;
    key += QChar(code.bAtKuang ? '1' : '0');
    key += QChar(code.bAtTop ? '1' : '0');
    key += QChar(code.bXieTi ? '1' : '0');
    key += QChar(code.bHollow ? '1' : '0');
    return key;
}

// The temporary run a code number is drawn through: generic box and character
// size, horizontal, left to right, thin strokes, then the code's own settings.
void initCodeRun(CWenZi &run, const CBianMa &code)
{
    run.dWidth = 20;
    run.dHeight = 8;
    run.dZiWidth = 4;
    run.dZiHeight = 4.3;
    run.dHuanPaiJiao = 235;
    run.iRowNum = 1;
    run.iStrStyle = STR_DEFAULT;
    run.dXOffset = 0;
    run.dYOffset = 0;
    run.dWenZiJiao = 0;
    run.bHengPai = true;
    run.bLetToRight = true;
    run.bXiPenWidth = true;
    run.bReservedFlag = false;
    run.bHollow = code.bHollow;
    run.bXieTi = code.bXieTi;
    run.iPenWidth = code.iPenWidth;
    run.dZiWidth = code.dZiWidth;
    run.dZiHeight = code.dZiHeight;
    run.strText = code.strText;
    run.strFontName = code.strFontName;
}

// Whether a shape within bounds, stroked with a pen reaching halfReach beyond its outline
// (0 when only filled), can cover a pixel of area once mapped by toDevice. Two pixels of
// slack cover antialiased edges and rounding.
bool reachesArea(const QTransform &toDevice, const QRectF &bounds, double halfReach, const QRectF &area)
{
    const double scale = std::sqrt(std::max({toDevice.m11() * toDevice.m11() + toDevice.m12() * toDevice.m12(),
                                             toDevice.m21() * toDevice.m21() + toDevice.m22() * toDevice.m22(),
                                             toDevice.m11() * toDevice.m11() + toDevice.m21() * toDevice.m21(),
                                             toDevice.m12() * toDevice.m12() + toDevice.m22() * toDevice.m22()}));
    const QRectF drawn = toDevice.mapRect(bounds);
    const double grow = halfReach * scale + 2;
    // Anything not finite cannot be placed against the area: it is drawn as before.
    if (!std::isfinite(grow) || !sealFiniteRect(drawn))
        return true;
    return drawn.adjusted(-grow, -grow, grow, grow).intersects(area);
}

} // namespace

void CSealBase::DrawSealText(QPainter *painter, CWenZi &run, const QBrush *brush)
{
    if (run.strText.isEmpty())
        return;
    if (!run.bPtsValid)
        run.InitWenZiPtArr();

    const bool mengWen = run.bMengWen();
    const bool atFamily = run.strFontName.startsWith(QLatin1Char('@'));
    const bool column = !run.bHengPai && !run.bHuanPai;
    // The "@" turn suits faces whose glyphs lie on their side. The faces drawn here stand
    // upright, so a vertical straight run in an "@" family would come out upside down:
    // it is drawn as a column of upright characters instead, in the same cells.
    const bool uprightColumn = atFamily && !mengWen && column;
    QFont font = run.getFont();
    if (!mengWen) {
        QString family = run.strFontName;
        family.remove(QLatin1Char('@'));
        setSealFamily(font, family);
    }

    // Right-to-left Latin runs: every word's letters reversed, spaces kept in place,
    // which with the mirrored placements shows the words in reverse order, readable.
    const int units = run.GetLength();
    const QString ownText = run.strText;
    const bool replaced = !run.bLetToRight && run.bEnglish();
    if (replaced) {
        QString reversed;
        const QStringList words = run.getMultiWordStr(run.strText);
        for (QString word : words) {
            reverseQStringUsingStd(word);
            reversed += word;
        }
        // A character beyond the basic plane stays one character: its pair back in order.
        for (int i = 0; i + 1 < reversed.size(); ++i) {
            if (reversed.at(i).isLowSurrogate() && reversed.at(i + 1).isHighSurrogate()) {
                std::swap(reversed[i], reversed[i + 1]);
                ++i;
            }
        }
        run.strText = reversed;
    }
    const QStringList unitTexts = run.GetUnits();
    // Text starting with a cased letter is laid out word by word, each unit where its
    // measured width puts it; any other text one unit to a cell.
    const bool perCharacter = !run.bEnglish() && !mengWen;

    // A Latin ring run longer than its arc was laid out narrowed: its glyphs are too.
    const double fit = run.wordFit();
    const QColor color = bYangSeal ? sealColor : QColor(255, 255, 255);
    const double theta = run.dWenZiJiao * kDegToRad;
    const double cosT = std::cos(theta);
    const double sinT = std::sin(theta);
    const int n = std::min({int(run.lstZiPt.size()), units, int(unitTexts.size())});
    // A glyph that lands on the one drawn before it, within a device pixel, the same
    // character at the same size and pen (thousands of characters on a small seal), adds
    // nothing a screen can show: on screen it is left out, so that such a run costs what
    // shows rather than its length times its size. Printers draw every glyph.
    const bool thinned = sealDeviceHasSize(painter) && !sealPaintsForPrinter(painter);
    const QTransform toDevice = painter->transform().inverted() * painter->combinedTransform();
    // On a screen or a raster a glyph whose outline, grown by its pen's reach, lies wholly
    // outside the device (and its clip) covers no pixel: it is not filled or stroked, so
    // that a long run zoomed in costs what is in view. The device area in its own pixels.
    const int deviceType = painter->device() ? painter->device()->devType() : 0;
    const bool raster = thinned
                        && (deviceType == QInternal::Widget || deviceType == QInternal::Image
                            || deviceType == QInternal::Pixmap || deviceType == QInternal::CustomRaster);
    const QRectF shown =
        raster ? painter->combinedTransform().mapRect(sealVisibleArea(painter)) : QRectF();
    const bool culled = raster && !shown.isEmpty() && sealFiniteRect(shown);
    QPolygonF lastCorners;
    int lastGlyph = -1;
    int lastPixelSize = 0;
    double lastPen = 0;
    for (int i = 0; i < n; ++i) {
        const CWenZiPt &p = run.lstZiPt.at(i);
        double w = run.dZiWidth + p.dZiWidth;
        double h = run.dZiHeight + p.dZiHeight;
        const double a = p.dAngle - run.dWenZiJiao;

        QTransform t = painter->transform();
        const double X = p.ptPos.x() + 100.0 * p.ptOffset.x();
        const double Y = p.ptPos.y() + 100.0 * p.ptOffset.y();
        t.translate(X * cosT + Y * sinT, -X * sinT + Y * cosT);
        // Mongolian reads downward, each word its horizontal form turned a quarter
        // clockwise. Along a vertical line laid out as one (its placements turned with the
        // line) that is the line's own turn: the extra quarter of the vertical glyphs would
        // stand the words on their heads. Cells placed upright (name seals) take the turn.
        const bool lineTurned = column && std::abs(std::remainder(p.dAngle - 90.0, 360.0)) < 45.0;
        const bool vertical = (atFamily || mengWen) && !(mengWen && lineTurned);
        if (uprightColumn) {
            // The cell the turned glyph would cover, its bottom-left corner w below the
            // placement in the frame turned a quarter less than the line.
            std::swap(w, h);
            t.rotate(a - 90.0);
            t.translate(0, 100.0 * h);
        } else if (vertical) {
            const double ar = a * (kPi / 180.0);
            t.translate(100.0 * h * std::sin(ar), -100.0 * h * std::cos(ar));
            t.rotate(a + 90.0);
            std::swap(w, h);
        } else {
            t.rotate(a);
        }
        // A character height of 0 or less has no font size and no width scale.
        const int pixelSize = sealToInt(h * 100.0, 0, kSealMaxUnits);
        if (pixelSize <= 0)
            continue;
        font.setPixelSize(pixelSize);
        t.rotate(p.dZiJiao);
        const QString &unit = unitTexts.at(i);
        const GlyphOutline &glyph = glyphOutline(font, unit);
        const QPainterPath &outline = glyph.path;
        // A Mongolian word fills its cell along its reading direction, as a character does:
        // scaled by the cell's length over the word's, words follow one another instead of
        // running over the next ones or out of the seal, whatever the run's shape.
        const double wordLength = outline.boundingRect().right();
        if (mengWen && wordLength > 0)
            t.scale(100.0 * w / wordLength, 1.0);
        else
            t.scale(w / h * (vertical || uprightColumn ? 1.0 : fit), 1.0);
        // A Tibetan letter and its stack are narrower than the em: centred across its cell,
        // as an ideograph fills it.
        if (!vertical && !uprightColumn && !unit.isEmpty() && sealIsTibetan(unit.at(0))) {
            const QRectF ink = outline.boundingRect();
            if (ink.width() < pixelSize)
                t.translate(pixelSize / 2.0 - ink.center().x(), 0);
        } else if (perCharacter && !vertical && !uprightColumn) {
            // A character narrower or wider than its cell (a digit, a Latin letter, a bracket
            // among Chinese) stands in the middle of it, as an ideograph fills it. The cell
            // is the one the per-character layouts give: half a character on a ring for
            // characters up to U+00FF, else a whole one.
            const double cell = run.bHuanPai && CWenZi::ringHalfCell(unit) ? pixelSize / 2.0 : pixelSize;
            t.translate((cell - glyph.advance) / 2.0, 0);
        }

        // A stored NaN angle or position leaves nothing to place; stroking under a NaN
        // transform takes the rasteriser seconds.
        if (!std::isfinite(t.m11() + t.m12() + t.m21() + t.m22() + t.dx() + t.dy()))
            continue;
        // Nor does a glyph stretched far beyond any cell the pages allow (a stored word of
        // next to no length filled to its cell): it shows as nothing, and the rasteriser
        // takes seconds over it.
        const double largest = std::max(std::hypot(t.m11(), t.m12()), std::hypot(t.m21(), t.m22()));
        if (!(std::abs(t.determinant()) * 1e8 >= largest * largest))
            continue;

        const double penWidth = 100.0 * p.dPenWidth + run.iPenWidth;
        if (thinned) {
            const QPolygonF corners = (t * toDevice).map(QPolygonF(outline.boundingRect()));
            // The last glyph is always drawn: the run ends where it did.
            bool near = lastGlyph >= 0 && i + 1 < n && unitTexts.at(lastGlyph) == unit
                        && lastPixelSize == pixelSize && lastPen == penWidth
                        && corners.size() == lastCorners.size();
            // Within a pixel, and within a sixteenth of the glyph's size: a glyph of a few
            // pixels shifted by one is a glyph beside it, not on it.
            const double within =
                corners.size() >= 3 ? std::min(1.0, QLineF(corners.at(0), corners.at(2)).length() / 16)
                                    : 0.0;
            for (int k = 0; near && k < corners.size(); ++k)
                near = QLineF(corners.at(k), lastCorners.at(k)).length() < within;
            if (near)
                continue;
            lastCorners = corners;
            lastGlyph = i;
            lastPixelSize = pixelSize;
            lastPen = penWidth;
        }
        if (culled && !reachesArea(t * toDevice, outline.controlPointRect(),
                                   run.bHollow || penWidth > 6 ? sealPenWidth(penWidth) / 2 : 0, shown))
            continue;
        painter->save();
        painter->setTransform(t);
        QPen pen(brush ? *brush : QBrush(color), sealPenWidth(penWidth), Qt::SolidLine, Qt::RoundCap,
                 Qt::BevelJoin);
        // Cut to the view, and a stroke as wide as the view filled, so that a huge character
        // or stroke costs no more than what shows of it.
        if (run.bHollow) {
            sealStrokeVisible(painter, outline, pen);
        } else {
            if (penWidth > 6)
                sealStrokeVisible(painter, outline, pen);
            sealFillVisible(painter, outline, brush ? *brush : QBrush(color));
        }
        painter->restore();
    }

    if (replaced)
        run.strText = ownText;
}

void CSealBase::DrawBianMa(QPainter *painter, const CBianMa &code, const QBrush *brush)
{
    if (code.strText.isEmpty())
        return;
    if (mainKuang.kuangType == KUANG_LINGXING) {
        DrawLingXingBianMa(painter, code, brush);
        return;
    }

    const QString key = codeRunKey(code, mainKuang);
    CWenZi *run = codeRunCache().object(key);
    if (!run) {
        run = new CWenZi;
        initCodeRun(*run, code);
        run->bArtAtTop = code.bAtTop;
        run->bHuanPai = mainKuang.kuangType == KUANG_ELLIPSE;

        const double W = mainKuang.dWidth;
        const double H = mainKuang.dHeight;
        const double lw = mainKuang.dLineWidth;
        if (run->bHuanPai) {
            if (code.bAtKuang) {
                run->dWidth = W;
                run->dHeight = H;
            } else {
                run->dWidth = W - 2 * (code.dLiKuang + lw);
                run->dHeight = H - 2 * (code.dLiKuang + lw);
            }
            run->dHuanPaiJiao = code.dAngle;
            run->dXOffset = 0;
            run->dYOffset = 0;
            run->dWenZiJiao = 1;
        } else {
            // A straight code always stands at the bottom of the frame.
            run->dWidth = code.dLong;
            run->dHeight = 1.2 * code.dZiHeight;
            run->dXOffset = 0;
            if (code.bAtKuang)
                run->dYOffset = (H - lw) / 2;
            else
                run->dYOffset = (H - 1.2 * code.dZiHeight) / 2 - lw - code.dLiKuang;
        }
        run->InitWenZiPtArr();
        codeRunCache().insert(key, run);
        run = codeRunCache().object(key);
        if (!run)
            return;
    }

    // An on-frame code is drawn white over the frame line.
    const bool yang = bYangSeal;
    if (code.bAtKuang)
        bYangSeal = false;
    DrawSealText(painter, *run, brush);
    bYangSeal = yang;
}

void CSealBase::DrawLingXingBianMa(QPainter *painter, const CBianMa &code, const QBrush *brush)
{
    if (code.strText.isEmpty())
        return;

    CWenZi run;
    initCodeRun(run, code);
    run.bHengPai = false;
    run.bHuanPai = true;
    run.bPtsValid = true; // placed here, never by the ring or line layout
    run.bXiPenWidth = true;
    run.dXOffset = 0;
    run.dYOffset = 0;
    run.dWenZiJiao = 0;
    run.lstZiPt.clear();

    const double W = mainKuang.dWidth;
    const double H = mainKuang.dHeight;
    const double lw = mainKuang.dLineWidth;
    const int n = run.GetLength();
    const double lc = n == 1 ? code.dZiWidth : code.dLong;
    const double gap = n >= 2 ? (code.dLong - n * code.dZiWidth) * 100.0 / (n - 1) : 0.0;

    // The code runs along the lower-left edge, from the left vertex to the bottom one.
    const double alpha = std::atan2(100.0 * H, 100.0 * W);
    const double angle = alpha * 180.0 / kPi;
    const double beta = 1.5707963 - 2 * alpha;
    const double D = std::cos(beta) * std::sqrt(H * H + W * W) * 100.0 * 0.5;

    // Distance of the baseline from the lower-left edge, positive outward.
    double d;
    if (code.bAtKuang)
        d = code.bAtTop ? 50.0 * (code.dZiHeight - lw)
                        : 100.0 * code.dZiHeight - D - 50.0 * (code.dZiHeight - lw);
    else
        d = code.bAtTop ? -100.0 * (lw + code.dLiKuang) : 100.0 * (2 * lw + code.dLiKuang) - D;

    const double cosA = std::cos(alpha);
    const double sinA = std::sin(alpha);
    double x = -50.0 * lc;
    const QStringList units = run.GetUnits();
    for (int i = 0; i < n; ++i) {
        // The slide along the edge keeps the code centred on the median line. The run is
        // marked a ring, whose narrow characters the drawing centres in half a cell: set a
        // quarter character on, such a half cell lies in the middle of the whole one.
        const double half = CWenZi::ringHalfCell(units.value(i)) ? 25.0 * code.dZiWidth : 0.0;
        const double xs = x + half - d * std::tan(beta);
        CWenZiPt pt;
        pt.ptPos = QPointF(xs * cosA - d * sinA - 25.0 * W, xs * sinA + d * cosA + 25.0 * H);
        pt.dAngle = angle;
        run.lstZiPt.append(pt);
        x += 100.0 * code.dZiWidth + gap;
    }

    const bool yang = bYangSeal;
    if (code.bAtKuang)
        bYangSeal = false;
    DrawSealText(painter, run, brush);
    bYangSeal = yang;
}

void CSealBase::DrawZhuanLun(QPainter *painter, const CZhuanLun &band, const QBrush *brush)
{
    if (band.dLineWidth <= 0)
        return;

    QPen pen(bYangSeal ? sealColor : QColor(255, 255, 255));
    pen.setWidthF(sealPenWidth(band.dLineWidth * 100.0));
    if (brush)
        pen.setBrush(*brush);
    pen.setCapStyle(Qt::RoundCap);
    pen.setStyle(Qt::SolidLine);
    painter->setPen(pen);

    const double w = band.dWidth * 100.0;
    const double h = band.dHeight * 100.0;
    const double g = band.dJianJu * 100.0;
    const double x0 = band.dXOffset * 100.0;
    const double y0 = -band.dYOffset * 100.0; // a positive offset moves the band up

    if (band.bCenterLine) {
        sealDrawLineVisible(painter, QLineF(x0 - w / 2, y0, x0 - g / 2, y0));
        sealDrawLineVisible(painter, QLineF(x0 + g / 2, y0, x0 + w / 2, y0));
        return;
    }

    const double yT = y0 - h / 2;
    const double yB = y0 + h / 2;
    double xL = x0 - w / 2;
    double xR = x0 + w / 2;
    if (band.bToMainKuang) {
        const double Wf = mainKuang.dWidth * 100.0;
        const double Hf = mainKuang.dHeight * 100.0;
        const double tf = mainKuang.dLineWidth * 100.0;
        if (mainKuang.kuangType == KUANG_ELLIPSE) {
            // Half chord of the frame's inner ellipse at the bottom line's height. Where
            // the line lies outside that ellipse there is no chord: keep the box sides.
            const double A = (Wf - 2 * tf) / 2;
            const double B = (Hf - 2 * tf) / 2;
            const double X = A * std::cos(std::asin(std::abs(yB) / B));
            if (std::isfinite(X)) {
                xL = -X;
                xR = X;
            }
        } else {
            xL = -(Wf / 2 - tf);
            xR = Wf / 2 - tf;
        }
    }

    sealDrawLineVisible(painter, QLineF(xL, yB, x0 - g / 2, yB));
    sealDrawLineVisible(painter, QLineF(xL, yT, x0 - g / 2, yT));
    sealDrawLineVisible(painter, QLineF(xR, yT, x0 + g / 2, yT));
    sealDrawLineVisible(painter, QLineF(x0 + g / 2, yB, xR, yB));
    sealDrawLineVisible(painter, QLineF(x0 - w / 2, yT, x0 - w / 2, yB));
    sealDrawLineVisible(painter, QLineF(x0 + w / 2, yT, x0 + w / 2, yB));
}
