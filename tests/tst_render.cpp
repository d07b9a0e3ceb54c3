// The drawing entry point: vector drawing, the noise raster, the ink texture and the
// emboss display.
#include "core/CSealBase.h"
#include "core/CWenZi.h"
#include "core/SealFactory.h"
#include "core/sealrandom.h"
#include "support/RecordingPaintDevice.h"
#include "support/sealtest.h"

#include <QPainter>

#include <cmath>
#include <functional>
#include <memory>

namespace {

// Fills its frame box (with the ink texture when there is one) and marks the top-left
// quarter black, so turned and mirrored drawings can be told apart.
class BoxSeal : public CSealBase
{
public:
    // The size is given in millimetres and written straight into the frame record. The centre
    // starts at the origin; tests that need another place call SetCenterPt.
    BoxSeal(double widthMm, double heightMm, QColor colour = QColor(255, 0, 0))
        : CSealBase(QPointF(0, 0), colour)
    {
        iSealType = ST_JUXINX;
        mainKuang.dWidth = widthMm;
        mainKuang.dHeight = heightMm;
    }
    void DrawShiJi(QPainter *painter) override
    {
        // Counts how often the drawing is asked for. The tests use it to tell a reused raster,
        // which adds nothing, from a new one, which adds two calls: one to measure the ink and one
        // to draw.
        ++draws;
        // The caller owns the returned brush and gets null when there is no texture, hence the
        // fallback to the plain colour and the delete below, which accepts null.
        QBrush *texture = CreateTextureBrush();
        // Drawing units are hundredths of a millimetre around the frame's centre, so a 20 by 10 mm
        // box covers (-1000, -500) to (1000, 500).
        const double w = mainKuang.dWidth * 100;
        const double h = mainKuang.dHeight * 100;
        painter->fillRect(QRectF(-w / 2, -h / 2, w, h), texture ? *texture : QBrush(sealColor));
        // Painted after the fill, otherwise the fill would cover it.
        painter->fillRect(QRectF(-w / 2, -h / 2, w / 2, h / 2), QColor(0, 0, 0));
        delete texture;
    }
    int draws = 0;
};

// Feeds the wear-noise draws with one value for as long as it lives.
class FixedNoise
{
public:
    explicit FixedNoise(int value)
    {
        // The bound passed in is ignored. A block is whitened when its draw does not exceed the
        // noise level, so 0 whitens the blocks at level 100, and 99 whitens none at the low levels
        // used here, such as 1 or 10.
        setSealNoiseSource([value](int) { return value; });
    }
    // The source is shared by all seals, so leaving it installed would feed the fixed value to the
    // tests that follow.
    ~FixedNoise() { setSealNoiseSource({}); }
};

// The page around the item, 1 mm = scale pixels, on white.
QImage renderAround(CSealBase &seal, int sizePx, double pixelsPerMm)
{
    QImage image(sizePx, sizePx, QImage::Format_ARGB32);
    image.fill(QColor(255, 255, 255));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    // Painter transforms act on a point in reverse order of these calls: the seal's centre goes to
    // the origin, units are scaled to pixels, and the origin moves to the middle of the picture.
    // With 8 pixels per mm and a centre at (40, 25) mm, the point (4000, 2500) lands on (200, 200)
    // of a 400-pixel picture.
    painter.translate(sizePx / 2.0, sizePx / 2.0);
    painter.scale(pixelsPerMm / 100, pixelsPerMm / 100);
    painter.translate(-seal.GetCenterPt() * 100);
    seal.DrawObject(&painter);
    return image;
}

enum Ink { Empty, Colour, Black };

// Sorts a pixel coarsely so that antialiased or resampled edges do not need exact colours. Pure
// red counts as Colour, because its green is not above 200 and its red is not below 80. Alpha is
// not looked at, so the picture must have an opaque background, as renderAround provides.
Ink inkAt(const QImage &image, int x, int y)
{
    const QColor c = image.pixelColor(x, y);
    if (c.red() > 200 && c.green() > 200 && c.blue() > 200)
        return Empty;
    if (c.red() < 80 && c.green() < 80 && c.blue() < 80)
        return Black;
    return Colour;
}

// Lays the colours out as a strip one pixel high, so the colour at list index x can be read back
// at (x, 0).
QImage texturePicture(const QList<QColor> &pixels)
{
    QImage image(int(pixels.size()), 1, QImage::Format_ARGB32);
    for (int x = 0; x < pixels.size(); ++x)
        image.setPixelColor(x, 0, pixels.at(x));
    return image;
}

// A snapshot of the painter settings a drawing might disturb. It is taken before and after
// DrawObject, and any listed setting that was not put back makes the two unequal.
struct PainterState
{
    QTransform transform;
    QPen pen;
    QBrush brush;
    bool clipping;
    QPainterPath clip;
    qreal opacity;
    QFont font;
    QPainter::RenderHints hints;
    QPainter::CompositionMode mode;
    QPointF brushOrigin;
    explicit PainterState(const QPainter &p)
        : transform(p.worldTransform()), pen(p.pen()), brush(p.brush()), clipping(p.hasClipping()),
          clip(p.clipPath()), opacity(p.opacity()), font(p.font()), hints(p.renderHints()),
          mode(p.compositionMode()), brushOrigin(p.brushOrigin())
    {
    }
    // Exact comparison is right even for the transform and the opacity, because restoring a saved
    // painter state brings back the same values and does not compute them again.
    bool operator==(const PainterState &o) const
    {
        return transform == o.transform && pen == o.pen && brush == o.brush
               && clipping == o.clipping && clip == o.clip && opacity == o.opacity
               && font == o.font && hints == o.hints && mode == o.mode
               && brushOrigin == o.brushOrigin;
    }
};

} // namespace

// Also serves the EmbossChange alias further down, which names this same type. Declaring the alias
// as well would define the meta-type twice.
Q_DECLARE_METATYPE(std::function<void(CSealBase &)>)

class TestRender : public QObject
{
    Q_OBJECT

private slots:
    void rasterOfA42mmSeal();
    void noiseWhitensBlocks_data();
    void noiseWhitensBlocks();
    void noiseOnARasterOfAnotherFormat();
    void nearWhiteBecomesTransparent_data();
    void nearWhiteBecomesTransparent();
    void noiseZeroDrawsVectors();
    void hugeOrBrokenFramesDrawAsVectors_data();
    void hugeOrBrokenFramesDrawAsVectors();
    void hugeNoiseRasterIsBounded_data();
    void hugeNoiseRasterIsBounded();
    void noisyDrawingCoversVectorDrawing_data();
    void noisyDrawingCoversVectorDrawing();
    void textureTint_data();
    void textureTint();
    void textureDensity_data();
    void textureDensity();
    void textureOperations();
    void painterStateUnchanged_data();
    void painterStateUnchanged();
    void embossDisplay();
    void embossWithoutEmblemDrawsNothing();
    void embossReliefOfTheWholeRaster_data();
    void embossReliefOfTheWholeRaster();
    void embossReliefFollowsChanges_data();
    void embossReliefFollowsChanges();
    void picturesForPeople();
    void roundSealPictures_data();
    void roundSealPictures();
};

void TestRender::rasterOfA42mmSeal()
{
    BoxSeal seal(42, 42);
    // The raster covers the frame box and not the page, so a centre away from the origin must not
    // change its size or the pixels checked below.
    seal.SetCenterPt(QPointF(80, 120));
    seal.InitSealImg(140, QColor(255, 255, 255));
    // 42 mm at 140 dpi are 42 / 25.4 x 140 = 231.5 pixels. Two more for the margins give 233.5,
    // cut to 233. The resolution is cut likewise: 140 x 39.37 = 5511.8 becomes 5511 dots per
    // metre.
    QCOMPARE(seal.sealImg.size(), QSize(233, 233));
    QCOMPARE(seal.sealImg.dotsPerMeterX(), 5511);
    QCOMPARE(seal.sealImg.dotsPerMeterY(), 5511);
    QCOMPARE(seal.sealImg.format(), QImage::Format_ARGB32);
    // 1-pixel margin of background (made transparent), the frame fill inside it.
    QCOMPARE(seal.sealImg.pixelColor(0, 116).alpha(), 0);
    QCOMPARE(seal.sealImg.pixelColor(200, 116), QColor(255, 0, 0));
    // Pixel (50, 50) lies in the top-left quarter, which BoxSeal paints black, so the raster is
    // neither mirrored nor turned.
    QCOMPARE(seal.sealImg.pixelColor(50, 50), QColor(0, 0, 0));
}

void TestRender::noiseWhitensBlocks_data()
{
    QTest::addColumn<double>("sizeMm");
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("draw");
    QTest::addColumn<int>("side");
    QTest::addColumn<bool>("whitened");
    QTest::addColumn<int>("firstUnreached");
    // 42 mm: 233 pixels, blocks reach 0-231; 40 mm: 222 pixels, blocks reach 0-219.
    QTest::newRow("level 100, odd side") << 42.0 << 100 << 99 << 233 << true << 232;
    // Blocks are 2 pixels wide. A side of 222 takes 110 of them, which end at pixel 219, while 233
    // takes 116, which end at 231. The uncovered strip is two pixels wide for the even side and
    // one for the odd side.
    QTest::newRow("level 100, even side") << 40.0 << 100 << 99 << 222 << true << 220;
    // A draw equal to the level still whitens the block, and the next row with level 49 does not.
    // The level is thus an inclusive limit.
    QTest::newRow("draw equal to the level") << 42.0 << 50 << 50 << 233 << true << 232;
    QTest::newRow("draw above the level") << 42.0 << 49 << 50 << 233 << false << 232;
}

void TestRender::noiseWhitensBlocks()
{
    QFETCH(double, sizeMm);
    QFETCH(int, level);
    QFETCH(int, draw);
    QFETCH(int, side);
    QFETCH(bool, whitened);
    QFETCH(int, firstUnreached);
    BoxSeal seal(sizeMm, sizeMm);
    seal.iNoice = level;
    int draws = 0;
    // The lambda refers to local variables, so it is uninstalled as soon as the raster is made,
    // before a failing check could leave the function. The row's draw is returned just for a bound
    // of 100.
    setSealNoiseSource([&](int bound) {
        ++draws;
        return bound == 100 ? draw : 0;
    });
    // White would turn transparent in the margin anyway and hide which pixels the noise reached.
    // Blue stays opaque.
    seal.InitSealImg(140, QColor(0, 0, 255)); // blue margin, so unreached edges show
    setSealNoiseSource({});
    QCOMPARE(seal.sealImg.size(), QSize(side, side));
    // The first unreached index is even, so integer division gives the number of blocks: 232 gives
    // 116 and 220 gives 110. One draw per block makes 116 x 116 = 13456 draws for the 42 mm seal,
    // which rules out a draw per pixel.
    const int blocksPerSide = (firstUnreached + 1) / 2;
    QCOMPARE(draws, blocksPerSide * blocksPerSide);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const bool reached = x < firstUnreached && y < firstUnreached;
            const int alpha = seal.sealImg.pixelColor(x, y).alpha();
            // Whitened pixels are recognised by their alpha, because InitSealImg turns near-white
            // into transparency after the noise. A reached pixel of a block that was not whitened
            // must stay opaque.
            if (reached && whitened)
                QCOMPARE(alpha, 0);
            else
                QCOMPARE(alpha, 255);
        }
    }
}

void TestRender::noiseOnARasterOfAnotherFormat()
{
    CSealBase seal(QPointF(0, 0), QColor(255, 0, 0));
    seal.iNoice = 100;
    // Three bytes per pixel, unlike the 32-bit raster InitSealImg makes, so code that steps
    // through the rows in units of four bytes would hit the wrong pixels here.
    seal.sealImg = QImage(5, 4, QImage::Format_RGB888);
    seal.sealImg.fill(QColor(0, 0, 0));
    FixedNoise all(0);
    seal.AddNoiceImage();
    QCOMPARE(seal.sealImg.size(), QSize(5, 4));
    // In a picture of 5 by 4 pixels the blocks cover columns 0 to 3 and rows 0 to 1. Hence (3, 1)
    // is white while (4, 1) and (0, 2) keep the black fill.
    QCOMPARE(seal.sealImg.pixelColor(3, 1), QColor(255, 255, 255));
    QCOMPARE(seal.sealImg.pixelColor(4, 1), QColor(0, 0, 0));
    QCOMPARE(seal.sealImg.pixelColor(0, 2), QColor(0, 0, 0));
}

void TestRender::nearWhiteBecomesTransparent_data()
{
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<int>("alpha");
    // A pixel becomes transparent when all three channels are above 240. In the next row a single
    // channel at exactly 240 is enough to keep it opaque, even with the other two at 255.
    QTest::newRow("241 in every channel") << QColor(241, 241, 241) << 0;
    QTest::newRow("one channel at 240") << QColor(240, 255, 255) << 255;
}

void TestRender::nearWhiteBecomesTransparent()
{
    QFETCH(QColor, colour);
    QFETCH(int, alpha);
    BoxSeal seal(20, 20, colour);
    seal.iNoice = 1;
    // With level 1 a draw of 99 whitens nothing, so a transparent pixel below can come just from
    // the seal's own colour.
    FixedNoise none(99);
    seal.InitSealImg(140, QColor(255, 255, 255));
    // 20 mm make a raster of 112 pixels, so (90, 90) lies past the middle at 56 and outside the
    // black quarter.
    const QColor pixel = seal.sealImg.pixelColor(90, 90); // lower right: the seal colour
    QCOMPARE(pixel.alpha(), alpha);
    // The colour channels survive when a pixel is made transparent; just its alpha changes.
    QCOMPARE(pixel.red(), colour.red());
    QCOMPARE(pixel.green(), colour.green());
}

void TestRender::noiseZeroDrawsVectors()
{
    BoxSeal seal(20, 10);
    // A leftover raster is put in place on purpose. At noise level 0 it must be ignored and the
    // seal drawn as vectors.
    seal.sealImg = QImage(8, 8, QImage::Format_ARGB32);
    RecordingPaintDevice device;
    QPainter painter(&device);
    seal.DrawObject(&painter);
    painter.end();
    QCOMPARE(device.count(RecordedOp::Image), 0);
    QCOMPARE(seal.draws, 1);
    // The two fills are the box itself and its black quarter. The recorded rectangle is in drawing
    // units, 100 to the millimetre.
    QCOMPARE(device.fills().size(), 2);
    QCOMPARE(device.fills().first().rect, QRectF(-1000, -500, 2000, 1000));

    // With noise the cached raster goes onto the frame box, its margin cut off.
    seal.iNoice = 10;
    // The leftover raster is removed so that the noisy drawing has to make its own.
    seal.sealImg = QImage();
    RecordingPaintDevice noisy;
    QPainter noisyPainter(&noisy);
    {
        FixedNoise none(99);
        seal.DrawObject(&noisyPainter);
        seal.DrawObject(&noisyPainter); // the second drawing reuses the raster
    }
    noisyPainter.end();
    // The raster is made once: its ink measured (to size it), then drawn.
    QCOMPARE(seal.draws, 3);
    const QList<RecordedOp> images = noisy.ops(RecordedOp::Image);
    QCOMPARE(images.size(), 2);
    QCOMPARE(images.first().rect, QRectF(-1000, -500, 2000, 1000));
    // 20 by 10 mm give 110 by 55 pixels of content inside a raster of 112 by 57. Reading from (1,
    // 1) leaves out the margin; drawing the whole raster onto the box would shrink the seal
    // slightly.
    QCOMPARE(images.first().sourceRect, QRectF(1, 1, 110, 55));
    QCOMPARE(images.first().image.size(), QSize(112, 57));
}

void TestRender::hugeOrBrokenFramesDrawAsVectors_data()
{
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("rotate");
    // 16384 pixels a side hold 99999 mm at 4 dpi only.
    QTest::newRow("too long for 10 dpi") << 99999.0 << 0.0;
    // Widths that are not finite numbers cannot be turned into a pixel count. They must end in
    // vector drawing too, without an attempt at a raster.
    QTest::newRow("not a number") << std::nan("") << 0.0;
    QTest::newRow("infinite") << double(INFINITY) << 0.0;
}

void TestRender::hugeOrBrokenFramesDrawAsVectors()
{
    QFETCH(double, width);
    QFETCH(double, rotate);
    BoxSeal seal(width, 10);
    seal.dRotate = rotate;
    // The noise level asks for a raster, so the vector drawing checked below comes from the
    // frame's size and not from noise being off.
    seal.iNoice = 50;
    RecordingPaintDevice device;
    QPainter painter(&device);
    seal.DrawObject(&painter);
    painter.end();
    QVERIFY(seal.sealImg.isNull());
    QCOMPARE(device.count(RecordedOp::Image), 0);
    // Its ink measured for a raster that is not made, then drawn as vectors.
    QCOMPARE(seal.draws, std::isfinite(width) ? 2 : 1);
}

void TestRender::hugeNoiseRasterIsBounded_data()
{
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("height");
    QTest::addColumn<int>("pixelsWide"); // 0: lowered, within the bounds
    QTest::addColumn<int>("pixelsHigh");
    // At 140 dpi with the 1-pixel margin: 42 mm give int(42 / 25.4 x 140 + 2) pixels.
    QTest::newRow("42 mm") << 42.0 << 42.0 << 233 << 233;
    // 500 mm give 2755.9 + 2 pixels, cut to 2757. Squared that is 7,601,049, just under the limit
    // of 8,388,608, so the full resolution is kept.
    QTest::newRow("500 mm, 7.6 million pixels") << 500.0 << 500.0 << 2757 << 2757;
    // At 140 dpi this would be 5513 pixels a side, about 30 million in all, so the resolution has
    // to drop. The zeros tell the test to check limits and proportions and not an exact size.
    QTest::newRow("999.99 mm") << 999.99 << 999.99 << 0 << 0;
    QTest::newRow("2900 mm") << 2900.0 << 2900.0 << 0 << 0;
    // Here the side limit decides and not the area: 3000 mm would need 16537 pixels, above 16384,
    // although the strip has fewer than a million pixels altogether.
    QTest::newRow("3000 x 10 mm") << 3000.0 << 10.0 << 0 << 0;
}

// The noise raster keeps 140 dpi up to 8 Mi pixels (32 MiB) and 16384 pixels a side;
// a larger frame is rastered at the resolution that fits and still fills its box.
void TestRender::hugeNoiseRasterIsBounded()
{
    QFETCH(double, width);
    QFETCH(double, height);
    QFETCH(int, pixelsWide);
    QFETCH(int, pixelsHigh);
    BoxSeal seal(width, height);
    seal.iNoice = 20;
    seal.InitSealImg(140, QColor(255, 255, 255));
    QVERIFY(!seal.sealImg.isNull());
    const QSize size = seal.sealImg.size();
    if (pixelsWide > 0) {
        QCOMPARE(size, QSize(pixelsWide, pixelsHigh));
        QCOMPARE(seal.sealImg.dotsPerMeterX(), int(140 * 39.37));
        return;
    }
    // Widened to 64 bits before multiplying, so an oversized raster fails the check and does not
    // wrap round to a small number.
    QVERIFY2(qint64(size.width()) * size.height() <= 8 * 1024 * 1024,
             qPrintable(QStringLiteral("%1 x %2").arg(size.width()).arg(size.height())));
    QVERIFY(size.width() <= 16384 && size.height() <= 16384);
    QVERIFY(seal.sealImg.sizeInBytes() <= 32 * 1024 * 1024);
    // The frame's proportions and the resolution the raster says it has.
    const double dpi = seal.sealImg.dotsPerMeterX() / 39.37;
    QVERIFY(dpi >= 10 && dpi < 140);
    // The two margin pixels are taken off first. Sizes and dots per metre are both cut to whole
    // numbers, so a difference of up to 2 pixels from the computed length is accepted.
    QVERIFY(qAbs((size.width() - 2) - width / 25.4 * dpi) <= 2);
    QVERIFY(qAbs((size.height() - 2) - height / 25.4 * dpi) <= 2);
    // Drawn (red) up to its right and bottom edges, inside the margin.
    const QColor inner = seal.sealImg.pixelColor(size.width() - 3, size.height() - 3);
    // This test uses the real noise, so the pixel near the corner may have been whitened. Both
    // outcomes are allowed, but no third colour, such as the background showing inside the frame.
    QCOMPARE(inner.alpha() == 0 || inner == QColor(255, 0, 0), true);
    int red = 0;
    for (int x = size.width() / 2; x < size.width() - 2; ++x)
        red += seal.sealImg.pixelColor(x, size.height() / 2 + 1) == QColor(255, 0, 0) ? 1 : 0;
    // Counts along the row just below the middle, in the right half, clear of the black quarter.
    // More than half of the pixels must be red, which leaves room for the wear at level 20 and
    // still proves that the drawing reaches the right edge.
    QVERIFY(red > (size.width() / 2 - 2) / 2);
}

void TestRender::noisyDrawingCoversVectorDrawing_data()
{
    QTest::addColumn<double>("rotate");
    QTest::addColumn<bool>("mirror");
    QTest::newRow("upright") << 0.0 << false;
    QTest::newRow("turned 30 degrees") << 30.0 << false;
    QTest::newRow("turned 90 degrees") << 90.0 << false;
    QTest::newRow("mirrored") << 0.0 << true;
    // Mirroring and turning do not commute, so this row finds a raster that is placed with the two
    // steps in the wrong order. The single black quarter makes such a mistake visible.
    QTest::newRow("mirrored and turned 135 degrees") << 135.0 << true;
}

void TestRender::noisyDrawingCoversVectorDrawing()
{
    QFETCH(double, rotate);
    QFETCH(bool, mirror);
    BoxSeal seal(30, 18);
    seal.SetCenterPt(QPointF(40, 25));
    seal.dRotate = rotate;
    seal.SetMirror(mirror);
    // Drawn while the noise level is still 0, so this is the vector picture that the raster is
    // measured against.
    const QImage vector = renderAround(seal, 400, 8);
    seal.iNoice = 1;
    QImage noisy;
    {
        FixedNoise none(99); // no block whitened: the raster alone
        noisy = renderAround(seal, 400, 8);
    }
    int inked = 0;
    int differing = 0;
    for (int y = 0; y < vector.height(); ++y) {
        for (int x = 0; x < vector.width(); ++x) {
            const Ink a = inkAt(vector, x, y);
            if (a != Empty)
                ++inked;
            if (a != inkAt(noisy, x, y))
                ++differing;
        }
    }
    // 30 by 18 mm at 8 pixels per mm cover 240 x 144 = 34560 pixels. The check keeps two blank
    // pictures from passing as a perfect match; the share allowed to differ below is one fiftieth,
    // about 690 pixels.
    QVERIFY(inked > 30000);
    // Only the edges, where the 140 dpi raster is coarser than the picture, differ.
    QVERIFY2(differing < inked / 50,
             qPrintable(QStringLiteral("%1 of %2 pixels differ").arg(differing).arg(inked)));
}

void TestRender::textureTint_data()
{
    QTest::addColumn<QColor>("texturePixel");
    QTest::addColumn<QColor>("tinted");
    // Seal colour (50, 10, 0): the channels add up, limited to 255.
    QTest::newRow("light grey is a hole") << QColor(200, 200, 200) << QColor(250, 210, 200, 0);
    // Holes need all three channels above 180. The seal colour is added all the same, 181 + 50 =
    // 231, 181 + 10 = 191 and 181 + 0 = 181, but the alpha is 0.
    QTest::newRow("181 everywhere is a hole") << QColor(181, 181, 181) << QColor(231, 191, 181, 0);
    // Red at exactly 180 keeps the pixel as ink. Green would be 250 + 10 = 260 and is held at 255.
    QTest::newRow("one dark channel is ink") << QColor(180, 250, 250) << QColor(230, 255, 250, 255);
    QTest::newRow("black takes the seal colour") << QColor(0, 0, 0) << QColor(50, 10, 0, 255);
}

void TestRender::textureTint()
{
    QFETCH(QColor, texturePixel);
    QFETCH(QColor, tinted);
    CSealBase seal(QPointF(0, 0), QColor(50, 10, 0));
    seal.kuoZhanMap = texturePicture({texturePixel});
    seal.createTmpKuoZhanBmp();
    QVERIFY(seal.pTmpKuoZhanBmp);
    // The pixel format is part of what is checked. It is not premultiplied, so a hole keeps its
    // colour values under alpha 0 and the rows can compare them.
    QCOMPARE(seal.pTmpKuoZhanBmp->format(), QImage::Format_RGBA8888);
    const QRgb raw = seal.pTmpKuoZhanBmp->pixel(0, 0);
    QCOMPARE(QColor::fromRgba(raw), tinted);

    // A new colour re-tints.
    seal.SetColor(QColor(0, 0, 0));
    // The tint starts again from the untouched texture. With a black seal colour the red equals
    // the texture's own, 200 in the first row, and not the earlier sum of 250.
    QCOMPARE(QColor::fromRgba(seal.pTmpKuoZhanBmp->pixel(0, 0)).red(), texturePixel.red());
}

void TestRender::textureDensity_data()
{
    QTest::addColumn<int>("density");
    QTest::addColumn<int>("repeats");
    QTest::newRow("density 1") << 1 << 1;
    QTest::newRow("density 2") << 2 << 2;
    // Densities below 1 are treated as 1. The tile size is the frame divided by the density, so
    // zero would otherwise be a division by zero and a negative value would flip the tile.
    QTest::newRow("density 0 counts as 1") << 0 << 1;
    QTest::newRow("negative density counts as 1") << -9999 << 1;
}

void TestRender::textureDensity()
{
    QFETCH(int, density);
    QFETCH(int, repeats);
    CSealBase seal(QPointF(0, 0), QColor(255, 0, 0));
    seal.mainKuang.dWidth = 40;
    seal.mainKuang.dHeight = 30;
    seal.iYinNiMiDu = density;
    // Without a texture there is no brush. Callers have to test for null before using the result.
    QVERIFY(!seal.CreateTextureBrush());
    seal.kuoZhanMap = QImage(109, 111, QImage::Format_ARGB32);
    seal.kuoZhanMap.fill(QColor(0, 0, 0));
    // The picture was assigned directly to the field, so the tinted copy that the brush uses has
    // to be made by hand. loadKuoZhanMap does this itself.
    seal.createTmpKuoZhanBmp();
    QBrush *brush = seal.CreateTextureBrush();
    QVERIFY(brush);
    QCOMPARE(brush->style(), Qt::TexturePattern);
    QCOMPARE(brush->textureImage().size(), QSize(109, 111));
    const QTransform t = brush->transform();
    // One tile spans the frame divided by the repeats, its corner on the frame's centre.
    QCOMPARE(t.map(QPointF(0, 0)), QPointF(2000, 1500));
    // The far corner of the picture shows the scale. At density 2 a 40 by 30 mm frame gives a tile
    // of 2000 by 1500 units, so (109, 111) lands on (4000, 3000). A small tolerance is needed
    // because 4000 / 109 has no exact binary value.
    const QPointF corner = t.map(QPointF(109, 111));
    QVERIFY(qAbs(corner.x() - (2000 + 4000.0 / repeats)) < 1e-9);
    QVERIFY(qAbs(corner.y() - (1500 + 3000.0 / repeats)) < 1e-9);
    delete brush;
}

void TestRender::textureOperations()
{
    const QString path = sealTestOutputDir() + "/render-texture-source.png";
    // PNG keeps the pixels exactly, so the tinted colour can be compared without tolerance further
    // down.
    QVERIFY(texturePicture({QColor(0, 0, 0), QColor(255, 255, 255)}).save(path));

    CSealBase seal(QPointF(0, 0), QColor(0, 0, 200));
    seal.sealImg = QImage(4, 4, QImage::Format_ARGB32);
    seal.loadKuoZhanMap(path);
    QCOMPARE(seal.kuoZhanMap.size(), QSize(2, 1));
    QVERIFY(seal.pTmpKuoZhanBmp);
    QCOMPARE(QColor::fromRgba(seal.pTmpKuoZhanBmp->pixel(0, 0)), QColor(0, 0, 200));
    QCOMPARE(seal.bKuoZhanYinNi, false);
    // Loading a texture leaves the cached raster in place, so a noisy seal needs its cache dropped
    // separately before the new texture can show.
    QVERIFY(!seal.sealImg.isNull());

    // A failed load does not keep the previous texture: both the picture and its tinted copy are
    // gone afterwards and the brush is null again.
    seal.loadKuoZhanMap(sealTestOutputDir() + "/no-such-texture.png");
    QVERIFY(seal.kuoZhanMap.isNull());
    QVERIFY(!seal.pTmpKuoZhanBmp);
    QVERIFY(!seal.CreateTextureBrush());

    seal.loadKuoZhanMap(path);
    seal.setKuoZhanYinNi(true);
    QVERIFY(seal.pTmpKuoZhanBmp);
    // Removing the texture leaves the switch on. Turning the switch off, as at the end of this
    // test, also removes the texture, so turning it on again would not bring the texture back.
    seal.reMoveKuoZhanMap();
    QVERIFY(seal.kuoZhanMap.isNull() && !seal.pTmpKuoZhanBmp);
    QCOMPARE(seal.bKuoZhanYinNi, true);
    seal.loadKuoZhanMap(path);
    seal.setKuoZhanYinNi(false);
    QVERIFY(seal.kuoZhanMap.isNull() && !seal.pTmpKuoZhanBmp);
}

void TestRender::painterStateUnchanged_data()
{
    QTest::addColumn<int>("noise");
    QTest::addColumn<bool>("emboss");
    QTest::addColumn<bool>("emblem");
    QTest::newRow("vector") << 0 << false << true;
    QTest::newRow("noise raster") << 40 << false << true;
    QTest::newRow("emboss") << 0 << true << true;
    QTest::newRow("emboss without an emblem") << 0 << true << false;
}

void TestRender::painterStateUnchanged()
{
    QFETCH(int, noise);
    QFETCH(bool, emboss);
    QFETCH(bool, emblem);
    BoxSeal seal(20, 20);
    seal.SetCenterPt(QPointF(30, 30));
    // A turned and mirrored seal makes DrawObject change the painter's transform, so there is
    // something for it to put back.
    seal.dRotate = 20;
    seal.SetMirror(true);
    seal.iNoice = noise;
    seal.bEmboss = emboss;
    seal.sealIcon.bHasIcon = emblem;
    seal.sealIcon.iconImage = QImage(40, 40, QImage::Format_ARGB32);
    seal.sealIcon.iconImage.fill(QColor(128, 128, 128));

    QImage image(300, 300, QImage::Format_ARGB32);
    image.fill(QColor(255, 255, 255));
    QPainter painter(&image);
    painter.scale(0.05, 0.05);
    // These settings differ from those of a new painter. A drawing that resets the painter to its
    // defaults, and does not restore what it found, is therefore noticed.
    painter.setPen(QPen(QColor(1, 2, 3), 7, Qt::DashLine));
    painter.setBrush(QColor(4, 5, 6));
    painter.setClipRect(QRectF(100, 100, 5000, 5000));
    painter.setOpacity(0.7);
    painter.setFont(QFont(QStringLiteral("SimSong"), 13));
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter.setBrushOrigin(3, 4);
    const PainterState before(painter);
    seal.DrawObject(&painter);
    QVERIFY(PainterState(painter) == before);
}

void TestRender::embossDisplay()
{
    BoxSeal seal(20, 20, QColor(0, 0, 255));
    seal.SetCenterPt(QPointF(15, 10));
    // The negative setting and the blue colour differ from what the emboss drawing uses
    // internally, white ink on a positive seal. Values that were not restored would show in the
    // checks after the drawing.
    seal.SetYangSeal(false);
    seal.bEmboss = true;
    seal.sealIcon.iconImage = QImage(120, 100, QImage::Format_ARGB32);
    seal.sealIcon.iconImage.fill(QColor(128, 128, 128));
    // Taken by value, because the drawing replaces the icon's cached picture and the comparison
    // needs the state before it.
    const QImage plain = *seal.sealIcon.getImage(nullptr);

    RecordingPaintDevice device;
    QPainter painter(&device);
    seal.DrawObject(&painter);
    painter.end();

    QCOMPARE(seal.sealColor, QColor(0, 0, 255));
    QCOMPARE(seal.bYangSeal, false);
    QCOMPARE(seal.bEmboss, true);
    // The seal gets its own colour back, but the emblem stays white after an emboss drawing.
    QCOMPARE(seal.sealIcon.iconColor, QColor(255, 255, 255));
    QVERIFY(seal.sealIcon.tmpImg != plain);
    // The raster made for the relief is not left behind as the seal's cached raster, which could
    // otherwise be drawn later in place of the real one.
    QVERIFY(seal.sealImg.isNull());

    // The picture on the page origin at 140 dpi, then the two diagonals of the item box.
    const QList<RecordedOp> images = device.ops(RecordedOp::Image);
    QCOMPARE(images.size(), 1);
    // 120 pixels at 140 dpi are 120 / 140 x 25.4 = 21.77 mm, or 2177 units, and 100 pixels give
    // 1814. The picture lies at the page origin and does not follow the seal.
    QCOMPARE(images.first().rect, QRectF(0, 0, 2177, 1814));
    QCOMPARE(images.first().image, seal.sealIcon.tmpImg);
    const QList<QLineF> lines = device.lines();
    QCOMPARE(lines.size(), 2);
    // The item is 20 mm wide around (15, 10) mm, so its box runs from (500, 0) to (2500, 2000) and
    // the diagonals join those corners.
    QCOMPARE(lines.at(0), QLineF(500, 0, 2500, 2000));
    QCOMPARE(lines.at(1), QLineF(500, 2000, 2500, 0));
    const RecordedOp diagonal = device.ops(RecordedOp::Line).first();
    QCOMPARE(diagonal.pen.widthF(), 20.0);
    QCOMPARE(diagonal.pen.color(), QColor(0, 0, 0));
    QCOMPARE(diagonal.pen.capStyle(), Qt::SquareCap);
    QCOMPARE(diagonal.pen.joinStyle(), Qt::BevelJoin);
}

void TestRender::embossWithoutEmblemDrawsNothing()
{
    BoxSeal seal(20, 20);
    seal.bEmboss = true;
    seal.SetHasIcon(false);
    RecordingPaintDevice device;
    QPainter painter(&device);
    seal.DrawObject(&painter);
    painter.end();
    QVERIFY(device.ops().isEmpty());
    // Without an emblem the seal's own drawing is not asked for either, so no relief is prepared
    // in vain.
    QCOMPARE(seal.draws, 0);
    QCOMPARE(seal.sealColor, QColor(255, 0, 0));
}

namespace {

// A round seal in emboss mode over a picture of 228 x 228 pixels (41 mm at 140 dpi) at
// the page origin: plain paper with a darker band.
std::unique_ptr<CSealBase> embossedSeal(double sideMm, QPointF centreMm)
{
    // The factory hands out a raw pointer and the unique_ptr takes ownership. The result is used
    // without a null test because the relief tests cannot run without this kind.
    std::unique_ptr<CSealBase> seal(dynamic_cast<CSealBase *>(createSeal(ST_YUANG)));
    // SetSize takes hundredths of a millimetre, so 42 mm become 4200, while SetCenterPt takes
    // millimetres.
    seal->SetSize(sideMm * 100, sideMm * 100);
    seal->SetCenterPt(centreMm);
    QImage paper(228, 228, QImage::Format_ARGB32);
    paper.fill(QColor(200, 190, 160));
    for (int y = 100; y < 140; ++y)
        for (int x = 0; x < 228; ++x)
            paper.setPixelColor(x, y, QColor(90, 120, 150));
    seal->sealIcon.iconImage = paper;
    seal->sealIcon.setColorFromPen(false);
    seal->bEmboss = true;
    return seal;
}

// The relief as the emboss display defines it: the whole seal drawn white on black at
// 140 dpi, stamped into the picture at the seal's place.
QImage reliefFromWholeRaster(CSealBase &seal)
{
    // The raster itself is drawn in positive, and the real setting is handed to createEmbossImg,
    // which applies it. This function leaves the seal white, positive and out of emboss mode, so
    // it needs a seal that is not used for the other side of the comparison.
    const bool yang = seal.bYangSeal;
    seal.bYangSeal = true;
    seal.bEmboss = false;
    seal.SetColor(QColor(255, 255, 255));
    seal.InitSealImg(140, QColor(0, 0, 0));
    seal.sealIcon.createEmbossImg(seal.sealImg, seal.pos(), yang, nullptr, 140);
    return seal.sealIcon.tmpImg;
}

QImage embossDrawn(CSealBase &seal)
{
    // The page just gives DrawObject something to draw on. The result is read from the emblem's
    // picture, so the page may be small: at this scale one pixel is one millimetre.
    QImage page(64, 64, QImage::Format_ARGB32_Premultiplied);
    page.fill(Qt::white);
    QPainter painter(&page);
    painter.scale(0.01, 0.01);
    seal.DrawObject(&painter);
    return seal.sealIcon.tmpImg;
}

} // namespace

void TestRender::embossReliefOfTheWholeRaster_data()
{
    QTest::addColumn<double>("side");
    QTest::addColumn<QPointF>("centre");
    QTest::addColumn<bool>("yang");
    QTest::newRow("42 mm on the picture") << 42.0 << QPointF(20, 21) << true;
    QTest::newRow("42 mm negative") << 42.0 << QPointF(20, 21) << false;
    // The seal reaches from 19 to 61 mm across and from -16 to 26 mm down, while the picture
    // covers 0 to 41 mm. Its part to the right and above has to be cut off without shifting the
    // rest.
    QTest::newRow("42 mm half off the picture") << 42.0 << QPointF(40, 5) << true;
    // The picture's corner at the origin is 228 mm from the centre and its opposite corner about
    // 169 mm. The circle of 200 mm radius thus crosses the picture, and just a small piece of a
    // large seal is needed.
    QTest::newRow("400 mm, its edge on the picture") << 400.0 << QPointF(161, 161) << true;
}

// The emboss display rasters only the part of the seal under the picture; the relief is
// the one the whole raster gives.
void TestRender::embossReliefOfTheWholeRaster()
{
    QFETCH(double, side);
    QFETCH(QPointF, centre);
    QFETCH(bool, yang);
    // Two separate seals in the same state, because making the expected relief alters the one it
    // works on.
    std::unique_ptr<CSealBase> drawn = embossedSeal(side, centre);
    std::unique_ptr<CSealBase> whole = embossedSeal(side, centre);
    drawn->SetYangSeal(yang);
    whole->SetYangSeal(yang);
    const QImage expected = reliefFromWholeRaster(*whole);
    const QImage relief = embossDrawn(*drawn);
    // Makes sure a relief was stamped at all; otherwise two untouched papers would compare equal.
    // The paper is converted first so that a mere difference in pixel format does not count.
    QVERIFY(relief != drawn->sealIcon.iconImage.convertToFormat(relief.format()));
    QCOMPARE(relief, expected);
}

using EmbossChange = std::function<void(CSealBase &)>;

void TestRender::embossReliefFollowsChanges_data()
{
    QTest::addColumn<EmbossChange>("change");
    QTest::addColumn<bool>("changes");
    // The control row: if it reported a change, the rows that expect one would prove nothing.
    QTest::newRow("nothing") << EmbossChange([](CSealBase &) {}) << false;
    QTest::newRow("moved") << EmbossChange([](CSealBase &s) { s.SetCenterPt(QPointF(24, 19)); })
                           << true;
    QTest::newRow("text written, cache dropped") << EmbossChange([](CSealBase &s) {
        s.GetDiYiWenZiPtr()->strText = QStringLiteral("另一家公司");
        // The text is written straight into the field, so nothing else knows about it. The stored
        // points must be declared invalid and the cached pictures dropped, or the old text would
        // go on being shown.
        s.GetDiYiWenZiPtr()->bPtsValid = false;
        s.ResetImg();
    }) << true;
    // The relief is made of the unturned seal; the painter turns the picture.
    QTest::newRow("turned, cache dropped") << EmbossChange([](CSealBase &s) {
        s.dRotate = 30;
        s.ResetImg();
    }) << false;
    // This setter and SetSize in the next row are called without ResetImg, so the relief has to
    // follow from the calls themselves.
    QTest::newRow("negative") << EmbossChange([](CSealBase &s) { s.SetYangSeal(false); }) << true;
    QTest::newRow("frame resized") << EmbossChange([](CSealBase &s) { s.SetSize(3000, 3000); })
                                   << true;
}

// A repaint shows the relief made before; after a change it shows the relief of the
// changed seal, as a seal drawn for the first time in that state does.
void TestRender::embossReliefFollowsChanges()
{
    QFETCH(EmbossChange, change);
    QFETCH(bool, changes);
    std::unique_ptr<CSealBase> seal = embossedSeal(42, QPointF(20, 21));
    const QImage before = embossDrawn(*seal);
    // The second drawing is the case where an earlier relief may be reused, and it has to be the
    // same picture.
    QCOMPARE(embossDrawn(*seal), before);
    change(*seal);
    const QImage after = embossDrawn(*seal);

    // This seal is changed before it is first drawn, so it cannot hold a relief of the old state.
    // Equality with it shows that nothing of the old relief remains in the other seal.
    std::unique_ptr<CSealBase> fresh = embossedSeal(42, QPointF(20, 21));
    change(*fresh);
    QCOMPARE(after, embossDrawn(*fresh));
    QCOMPARE(after != before, changes);
    // The emboss drawing works with white ink, so after three drawings the seal must still have
    // its own red.
    QCOMPARE(seal->sealColor, QColor(255, 0, 0));
}

void TestRender::picturesForPeople()
{
    // Vector, noisy, textured and embossed drawings of the same item side by side.
    const auto make = [](BoxSeal &seal) {
        seal.SetCenterPt(QPointF(20, 20));
        seal.dRotate = 15;
    };
    BoxSeal vector(30, 20);
    make(vector);
    BoxSeal noisy(30, 20);
    make(noisy);
    noisy.SetNoice(35);
    BoxSeal textured(30, 20);
    make(textured);
    QImage texture(8, 8, QImage::Format_ARGB32);
    texture.fill(QColor(255, 255, 255));
    for (int i = 0; i < 8; ++i)
        texture.setPixelColor(i, (i * 3) % 8, QColor(0, 0, 0));
    // The even rows become dark grey and cover half of the black pixels. Four odd rows with one
    // black pixel each remain, so 36 of 64 pixels are ink and 28 are white, which the tint turns
    // into holes.
    for (int i = 0; i < 8; ++i)
        for (int j = 0; j < 8; j += 2)
            texture.setPixelColor(i, j, QColor(40, 40, 40));
    textured.kuoZhanMap = texture;
    textured.setYinNiMiDu(4);
    textured.createTmpKuoZhanBmp();
    BoxSeal embossed(30, 20);
    embossed.SetCenterPt(QPointF(20, 20));
    embossed.bEmboss = true;
    embossed.sealIcon.iconImage = QImage(228, 228, QImage::Format_ARGB32);
    embossed.sealIcon.iconImage.fill(QColor(200, 190, 160));

    QImage sheet(1600, 400, QImage::Format_ARGB32);
    sheet.fill(QColor(255, 255, 255));
    // The order matches the words in the saved file's name, from left to right.
    BoxSeal *seals[] = {&vector, &noisy, &textured, &embossed};
    for (int i = 0; i < 4; ++i) {
        const QImage part = renderAround(*seals[i], 400, 10);
        QPainter painter(&sheet);
        painter.drawImage(400 * i, 0, part);
    }
    QVERIFY(sheet.save(sealTestOutputDir() + "/render-vector-noise-texture-emboss.png"));
    // The noisy drawing lost some ink, the textured one shows holes in the fill.
    const QImage v = renderAround(vector, 400, 10);
    // The noise raster is cached, so this shows the same wear as the picture on the sheet.
    const QImage n = renderAround(noisy, 400, 10);
    const QImage t = renderAround(textured, 400, 10);
    int vectorInk = 0;
    int noisyInk = 0;
    int texturedInk = 0;
    for (int y = 0; y < 400; ++y) {
        for (int x = 0; x < 400; ++x) {
            vectorInk += inkAt(v, x, y) != Empty;
            noisyInk += inkAt(n, x, y) != Empty;
            texturedInk += inkAt(t, x, y) != Empty;
        }
    }
    // The noise is random, so its effect is bounded loosely: at level 35 between 40 and 80 percent
    // of the ink must remain. The texture only has to cost more than 5 percent.
    QVERIFY(noisyInk < vectorInk * 0.8 && noisyInk > vectorInk * 0.4);
    QVERIFY(texturedInk < vectorInk * 0.95);
}

void TestRender::roundSealPictures_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("round official seal") << int(ST_YUANG);
    QTest::newRow("circle shape") << int(ST_ELLIPSEX);
}

void TestRender::roundSealPictures()
{
    // A round item drawn as vectors, with noise, with an ink texture, turned and mirrored
    // with noise, and embossed on a paper picture.
    QFETCH(int, kind);
    // Builds one fresh item per drawing mode, so that settings and cached pictures of one mode
    // cannot leak into the next. It may return null, and the caller takes ownership.
    const auto make = [kind] {
        auto *seal = dynamic_cast<CSealBase *>(createSeal(static_cast<SEAL_TYPE>(kind)));
        if (seal) {
            seal->SetCenterPt(QPointF(30, 30));
            // A kind may have no text run, so the pointer is tested. New text needs its stored
            // points invalidated to be laid out again.
            if (CWenZi *run = seal->GetDiYiWenZiPtr()) {
                run->strText = QStringLiteral("测试印章");
                run->bPtsValid = false;
            }
        }
        return seal;
    };
    std::unique_ptr<CSealBase> vector(make());
    if (!vector)
        QSKIP("this kind is not built yet");
    const QImage a = renderAround(*vector, 450, 9);
    // Probes on the middle of the frame line, 9 pixels a millimetre.
    const int r = int((vector->mainKuang.dWidth - vector->mainKuang.dLineWidth) / 2 * 9);
    // The four probes lie above, right of, below and left of the centre, on the middle of the
    // line. A 42 mm frame with a 1 mm line, for example, would give a radius of (42 - 1) / 2 x 9 =
    // 184 pixels.
    const QList<QPoint> probes{QPoint(225, 225 - r), QPoint(225 + r, 225), QPoint(225, 225 + r),
                               QPoint(225 - r, 225)};
    if (inkAt(a, probes.first().x(), probes.first().y()) == Empty)
        QSKIP("this kind draws no frame yet");
    std::unique_ptr<CSealBase> noisy(make());
    noisy->SetNoice(30);
    std::unique_ptr<CSealBase> textured(make());
    QImage texture(109, 111, QImage::Format_ARGB32);
    texture.fill(QColor(0, 0, 0));
    // The remainder is below 5 for 5 of the 17 possible values, so about 29 percent of the pixels
    // become light. At 230 they exceed 180 in all channels and turn into holes spread over the
    // whole tile.
    for (int y = 0; y < texture.height(); ++y)
        for (int x = 0; x < texture.width(); ++x)
            if ((x * 7 + y * 13) % 17 < 5)
                texture.setPixelColor(x, y, QColor(230, 230, 230));
    textured->kuoZhanMap = texture;
    textured->createTmpKuoZhanBmp();
    textured->setYinNiMiDu(2);
    std::unique_ptr<CSealBase> turned(make());
    turned->dRotate = 30;
    turned->SetMirror(true);
    turned->SetNoice(10);
    std::unique_ptr<CSealBase> embossed(make());
    embossed->bEmboss = true;
    // 340 pixels at 140 dpi are 61.7 mm, so the paper extends on all sides of the seal's centre at
    // (30, 30) mm.
    embossed->sealIcon.iconImage = QImage(340, 340, QImage::Format_ARGB32);
    embossed->sealIcon.iconImage.fill(QColor(205, 195, 170));

    // Plain pointers just for the loop; the unique_ptrs above keep ownership and outlive it.
    CSealBase *seals[] = {vector.get(), noisy.get(), textured.get(), turned.get(), embossed.get()};
    QImage sheet(5 * 450, 450, QImage::Format_ARGB32);
    sheet.fill(QColor(255, 255, 255));
    QPainter painter(&sheet);
    for (int i = 0; i < 5; ++i)
        painter.drawImage(450 * i, 0, renderAround(*seals[i], 450, 9));
    // The painter has to be finished before the sheet is saved, since it is still active on that
    // image.
    painter.end();
    QVERIFY(sheet.save(sealTestOutputDir() + QStringLiteral("/render-modes-kind-%1.png").arg(kind)));
    // The turned noisy seal keeps the round outline of the vector one, on every side.
    turned->ResetImg();
    QImage b;
    {
        // Takes effect because the raster with holes was dropped just before. At level 10 a draw
        // of 99 whitens no block, so a missing probe would mean a misplaced outline and not wear.
        FixedNoise none(99); // the raster without holes
        b = renderAround(*turned, 450, 9);
    }
    for (const QPoint &p : probes) {
        // The same four points serve both pictures because a circle around the centre looks the
        // same after turning and mirroring. The earlier skip looked at the first probe alone, so
        // the vector picture is checked here as well.
        QVERIFY(inkAt(a, p.x(), p.y()) != Empty);
        QVERIFY(inkAt(b, p.x(), p.y()) != Empty);
    }
}

SEAL_TEST_MAIN(TestRender)
#include "tst_render.moc"
