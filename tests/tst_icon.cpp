// The emblem's picture side: loading, recolouring, relief, cache rules and the
// emblem's own random pattern lines.
#include "core/CIcon.h"
#include "core/sealrandom.h"
#include "support/sealtest.h"

#include <QDir>
#include <QPainter>
#include <QTemporaryDir>

#include <climits>
#include <deque>
#include <functional>

using IconChange = std::function<void(CIcon &)>;
// QTest keeps row values in metatypes, so the function type has to be declared before it can be a
// column. The macro must stand at global scope, outside the unnamed namespace below.
Q_DECLARE_METATYPE(IconChange)

namespace {

// A rand() value that makes the draw trunc(r / 2147483647 * 7 + 1) give k.
int randFor(int k)
{
    // Aims at the middle of the interval that gives k, away from rounding at its edges. For k = 3
    // the value is 2.5 / 7 of the range, 766958445, and the draw is trunc(3.5) = 3. k runs from 1
    // to 7.
    return int(((k - 1) + 0.5) / 7 * 2147483647.0);
}

// Feeds rand() from a list of draws; a draw past the end fails the test.
struct FedRand
{
    // Raw rand() values, the next one at the front.
    std::deque<int> values;
    // Tells a list that was used up exactly from one that was asked for more.
    bool exhausted = false;
    explicit FedRand(std::initializer_list<int> draws)
    {
        for (int k : draws)
            values.push_back(randFor(k));
        // The source keeps a pointer to this object, so the object must not be moved or copied
        // while installed. The destructor takes the source out again.
        setSealRandSource([this] {
            if (values.empty()) {
                // The draw still gets a value, 0, which acts as k = 1. The code under test runs on
                // and the failure shows in allUsed().
                exhausted = true;
                return 0;
            }
            const int v = values.front();
            values.pop_front();
            return v;
        });
    }
    ~FedRand() { setSealRandSource({}); }
    // Catches both mistakes: draws left over and draws too many.
    bool allUsed() const { return values.empty() && !exhausted; }
};

// Counts draws without caring for their values.
struct CountedRand
{
    int draws = 0;
    CountedRand()
    {
        // The value is constant and valid, so patterns can be built while only the number of draws
        // matters.
        setSealRandSource([this] { ++draws; return randFor(3); });
    }
    ~CountedRand() { setSealRandSource({}); }
};

// Converts a copy so that the bytes lie in the order red, green, blue, alpha on any machine, then
// returns the four bytes of one pixel as hex. Opaque blue reads "0000ffff". Colours are
// premultiplied, so half transparent red reads "80000080".
QByteArray rgbaBytes(const QImage &image, int x, int y)
{
    const QImage pm = image.convertToFormat(QImage::Format_RGBA8888_Premultiplied);
    return QByteArray(reinterpret_cast<const char *>(pm.constScanLine(y)) + 4 * x, 4).toHex();
}

QImage onePixel(const QColor &colour)
{
    // This format is not premultiplied, so a pixel with alpha 0 keeps its colour until the icon
    // converts it.
    QImage image(1, 1, QImage::Format_ARGB32);
    image.setPixelColor(0, 0, colour);
    return image;
}

// The recolouring as the pixel rules state it, through the toolkit's colour reads
// and writes: the reference the scan-line version must match exactly.
QImage referenceRecolour(const CIcon &icon, const QImage *texture)
{
    // Converting comes before the colour test. Premultiplied storage holds nothing but zeros for a
    // transparent pixel, so transparent white is judged as black from here on.
    QImage out = icon.iconImage.convertToFormat(QImage::Format_RGBA8888_Premultiplied);
    for (int x = 0; x < out.width(); ++x) {
        for (int y = 0; y < out.height(); ++y) {
            QColor c = out.pixelColor(x, y);
            // All three channels must exceed 240. A pixel of (240, 255, 255) therefore counts as
            // ink, not as paper.
            if (c.red() > 240 && c.green() > 240 && c.blue() > 240) {
                // The old alpha is replaced outright: a near-white pixel ends up either gone or
                // fully opaque, and it never takes the pen colour. Anti-colour clears it even when
                // white is to be kept.
                c.setAlpha(icon.bImageWhiteTran || icon.bAntiColor ? 0 : 255);
            } else {
                // The whole colour is replaced, alpha included, so a translucent pen or texture
                // gives a translucent result.
                if (icon.bColorFromPen)
                    c = texture ? texture->pixelColor(x, y) : icon.iconColor;
                // Comes after the pen colour so that white wins when both flags are set.
                if (icon.bAntiColor)
                    c = QColor(255, 255, 255);
            }
            out.setPixelColor(x, y, c);
        }
    }
    return out;
}

// A sweep of colours near the white threshold at many alpha values.
QImage sweepPicture()
{
    // The colours lie on both sides of the 240 limit, some with just one channel at the edge.
    const QList<QColor> colours = {QColor(255, 255, 255), QColor(241, 241, 241),
                                   QColor(240, 255, 255), QColor(250, 243, 241),
                                   QColor(10, 20, 30),    QColor(200, 0, 90),
                                   QColor(0, 0, 0),       QColor(242, 246, 255)};
    // Small alphas lose precision when premultiplied: 241 at alpha 1 is stored as 1 and reads back
    // as 255. The fast version has to round in the same way to match.
    const QList<int> alphas = {0, 1, 17, 64, 127, 128, 200, 243, 254, 255};
    QImage image(colours.size(), alphas.size(), QImage::Format_ARGB32);
    for (int x = 0; x < colours.size(); ++x) {
        for (int y = 0; y < alphas.size(); ++y) {
            QColor c = colours[x];
            c.setAlpha(alphas[y]);
            image.setPixelColor(x, y, c);
        }
    }
    return image;
}

// Compares positions only; callers check the element types. A straight line takes two elements, a
// move and a line. A curve takes four, because a cubic adds two control points and an end to the
// move.
void comparePath(const QPainterPath &path, const QList<QPointF> &expected)
{
    QCOMPARE(path.elementCount(), expected.size());
    for (int i = 0; i < expected.size(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        QVERIFY2(qAbs(e.x - expected[i].x()) < 1e-6 && qAbs(e.y - expected[i].y()) < 1e-6,
                 qPrintable(QString("element %1: (%2, %3), expected (%4, %5)")
                                .arg(i)
                                .arg(e.x, 0, 'f', 9)
                                .arg(e.y, 0, 'f', 9)
                                .arg(expected[i].x(), 0, 'f', 9)
                                .arg(expected[i].y(), 0, 'f', 9)));
    }
}

} // namespace

// Follows CIcon along its two outputs. The picture goes from iconImage through recolouring or
// relief into the cached tmpImg, and the tests check the pixels as well as which changes drop that
// cache. The pattern lines go from random draws into wenXianPath, so the tests feed the random
// source and compare the coordinates. Reading a stored body has to produce both again, and the
// last test puts the results side by side in a picture.
class TstIcon : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void loadsByContent();
    void emptyPathChangesNothing();
    void recolour_data();
    void recolour();
    void recolourMatchesPixelRules_data();
    void recolourMatchesPixelRules();
    void textureColoursThePicture();
    void getImageCaches();
    void setterCacheRules_data();
    void setterCacheRules();
    void readBodyRecoloursWithItsOwnColour();
    void relief();
    void reliefShortRasterAndFlatRelief();
    void straightLines();
    void straightLinesNearlyHorizontal();
    void curvedLines();
    void noLinesWithoutCountOrWidth();
    void hostileCountIsBounded();
    void drawWenXianStrokesOnly();
    void lookAtIt();
};

void TstIcon::loadsByContent()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // An 8-bit BMP under a ".gif" name, as the built-in emblems are stored.
    QImage picture(6, 4, QImage::Format_RGB32);
    picture.fill(Qt::white);
    picture.setPixelColor(2, 1, QColor(0, 0, 0));
    const QString path = dir.filePath(QStringLiteral("emblem.gif"));
    // The explicit format overrides the suffix, so the file really holds BMP data.
    QVERIFY(picture.convertToFormat(QImage::Format_Indexed8).save(path, "BMP"));

    CIcon icon(path);
    QVERIFY(icon.bHasIcon);
    QVERIFY(!icon.bStarIcon);
    QCOMPARE(icon.iconImage.size(), QSize(6, 4));
    QCOMPARE(icon.iconImage.pixelColor(2, 1), QColor(0, 0, 0));
    // The box size is not taken from the picture, which is 6 by 4 pixels.
    QCOMPARE(icon.dWidth, 5.0);

    // A later load switches the star off and shows the new picture.
    icon.bStarIcon = true;
    icon.bHasIcon = false;
    // Fills the cache with the old picture; otherwise the check for an empty tmpImg below would
    // prove nothing.
    icon.reDrawTmpImg();
    // A path that cannot be read still counts as a load. It sets the flags and empties both
    // images, unlike the empty path in the next test.
    icon.LoadIconBmp(dir.filePath(QStringLiteral("missing.gif")));
    QVERIFY(icon.bHasIcon);
    QVERIFY(!icon.bStarIcon);
    QVERIFY(icon.iconImage.isNull());
    QVERIFY(icon.tmpImg.isNull());
    // The pointer can be dereferenced even when there is no picture; the image behind it is null.
    QVERIFY(icon.getImage(nullptr)->isNull());
}

void TstIcon::emptyPathChangesNothing()
{
    CIcon icon;
    QVERIFY(icon.iconImage.isNull());
    // Both flags are set opposite to what a load would leave, so a load that went ahead would
    // show.
    icon.bHasIcon = false;
    icon.bStarIcon = true;
    icon.iconImage = onePixel(Qt::black);
    icon.reDrawTmpImg();
    const QImage cached = icon.tmpImg;
    icon.LoadIconBmp(QString());
    QVERIFY(!icon.bHasIcon);
    QVERIFY(icon.bStarIcon);
    QCOMPARE(icon.iconImage, onePixel(Qt::black));
    QCOMPARE(icon.tmpImg, cached);
}

void TstIcon::recolour_data()
{
    QTest::addColumn<QColor>("source");
    QTest::addColumn<bool>("whiteTran");
    QTest::addColumn<bool>("anti");
    QTest::addColumn<bool>("fromPen");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<QByteArray>("expected"); // premultiplied RGBA

    const QColor blue(0, 0, 255);
    QTest::newRow("white becomes transparent") << QColor(255, 255, 255) << true << false << true << blue << QByteArray("00000000");
    QTest::newRow("241 becomes transparent") << QColor(241, 241, 241) << true << false << true << blue << QByteArray("00000000");
    // Red is exactly 240, which is not above the limit.
    QTest::newRow("240,255,255 takes the colour") << QColor(240, 255, 255) << true << false << true << blue << QByteArray("0000ffff");
    // The pen is on and yet the pixel keeps its colour, since near white is never inked.
    QTest::newRow("near white kept, made opaque") << QColor(241, 242, 243, 255) << false << false << true << blue << QByteArray("f1f2f3ff");
    QTest::newRow("no colour from pen keeps the pixel") << QColor(10, 20, 30) << true << false << false << blue << QByteArray("0a141eff");
    QTest::newRow("anti-colour wins over the pen") << QColor(10, 20, 30) << false << true << true << blue << QByteArray("ffffffff");
    QTest::newRow("anti-colour without the pen") << QColor(10, 20, 30) << false << true << false << blue << QByteArray("ffffffff");
    // White is not set to be transparent here; anti-colour alone removes it.
    QTest::newRow("anti-colour clears near white") << QColor(250, 250, 250) << false << true << true << blue << QByteArray("00000000");
    // Premultiplying turns the pixel into zeros, so it is inked and comes out opaque.
    QTest::newRow("transparent pixel counts as black") << QColor(255, 255, 255, 0) << true << false << true << QColor(0, 128, 0) << QByteArray("008000ff");
    QTest::newRow("transparent pixel without the pen") << QColor(0, 0, 0, 0) << true << false << false << blue << QByteArray("00000000");
    // The stored red is 255 * 128 / 255 = 128, hex 80, with alpha 80 behind it.
    QTest::newRow("colour alpha is taken") << QColor(1, 2, 3) << true << false << true << QColor(255, 0, 0, 128) << QByteArray("80000080");
}

void TstIcon::recolour()
{
    QFETCH(QColor, source);
    QFETCH(bool, whiteTran);
    QFETCH(bool, anti);
    QFETCH(bool, fromPen);
    QFETCH(QColor, colour);
    QFETCH(QByteArray, expected);

    CIcon icon;
    icon.iconImage = onePixel(source);
    icon.setImageWhiteTran(whiteTran);
    icon.setAntiColor(anti);
    icon.setColorFromPen(fromPen);
    icon.setColor(colour);
    // A null brush means that iconColor does the colouring.
    const QImage *image = icon.getImage(nullptr);
    QCOMPARE(image->format(), QImage::Format_RGBA8888_Premultiplied);
    QCOMPARE(rgbaBytes(*image, 0, 0), expected);
}

void TstIcon::recolourMatchesPixelRules_data()
{
    QTest::addColumn<bool>("whiteTran");
    QTest::addColumn<bool>("anti");
    QTest::addColumn<bool>("fromPen");
    QTest::addColumn<bool>("textured");
    QTest::newRow("defaults") << true << false << true << false;
    QTest::newRow("white kept, no pen") << false << false << false << false;
    QTest::newRow("anti-colour") << false << true << true << false;
    QTest::newRow("texture") << true << false << true << true;
    QTest::newRow("texture, white kept") << false << false << true << true;
}

void TstIcon::recolourMatchesPixelRules()
{
    QFETCH(bool, whiteTran);
    QFETCH(bool, anti);
    QFETCH(bool, fromPen);
    QFETCH(bool, textured);

    CIcon icon;
    icon.iconImage = sweepPicture();
    // Written straight into the fields, which is enough here because resetImg() below builds the
    // picture anew.
    icon.bImageWhiteTran = whiteTran;
    icon.bAntiColor = anti;
    icon.bColorFromPen = fromPen;
    // The alpha of 99 brings the rounding of the premultiplied pen colour into the comparison.
    icon.iconColor = QColor(180, 30, 60, 99);

    // A texture with partial alpha, drawn 1:1.
    QImage textureImage = sweepPicture().mirrored(true, true);
    // The texture is turned in both directions, so each picture pixel meets a texture pixel of
    // another colour or alpha and a mix-up of the two would be noticed.
    QBrush brush(textureImage);
    QImage painted(textureImage.size(), QImage::Format_RGBA8888_Premultiplied);
    // Painting onto a transparent ground of the same size yields the texture as the brush delivers
    // it, with its alpha intact. The painter has to be gone before the image is read.
    painted.fill(Qt::transparent);
    {
        QPainter p(&painted);
        p.fillRect(painted.rect(), brush);
    }

    icon.resetImg(textured ? &brush : nullptr);
    const QImage expected = referenceRecolour(icon, textured ? &painted : nullptr);
    QCOMPARE(icon.tmpImg.format(), expected.format());
    // Each pixel must match in all four bytes; no tolerance is allowed.
    for (int y = 0; y < expected.height(); ++y)
        for (int x = 0; x < expected.width(); ++x)
            QVERIFY2(rgbaBytes(icon.tmpImg, x, y) == rgbaBytes(expected, x, y),
                     qPrintable(QString("pixel %1,%2: %3, expected %4")
                                    .arg(x)
                                    .arg(y)
                                    .arg(QString(rgbaBytes(icon.tmpImg, x, y)),
                                         QString(rgbaBytes(expected, x, y)))));
}

void TstIcon::textureColoursThePicture()
{
    QImage texture(2, 2, QImage::Format_ARGB32);
    texture.setPixelColor(0, 0, QColor(0, 0, 255));
    texture.setPixelColor(1, 0, QColor(0, 255, 0));
    texture.setPixelColor(0, 1, QColor(255, 255, 0));
    texture.setPixelColor(1, 1, QColor(90, 0, 0));
    // The 2 x 2 texture repeats from the picture's top left corner: pixel (2, 1) takes texture
    // pixel (0, 1), which is yellow.
    QBrush brush(texture);

    CIcon icon;
    icon.iconImage = QImage(4, 4, QImage::Format_RGB32);
    icon.iconImage.fill(QColor(30, 30, 30));
    // White paper stays transparent under a texture as it does under a plain colour.
    icon.iconImage.setPixelColor(3, 3, Qt::white);

    const QImage *image = icon.getImage(&brush);
    QCOMPARE(rgbaBytes(*image, 0, 0), QByteArray("0000ffff"));
    QCOMPARE(rgbaBytes(*image, 1, 0), QByteArray("00ff00ff"));
    QCOMPARE(rgbaBytes(*image, 2, 1), QByteArray("ffff00ff"));
    QCOMPARE(rgbaBytes(*image, 1, 1), QByteArray("5a0000ff"));
    QCOMPARE(rgbaBytes(*image, 3, 3), QByteArray("00000000"));

    // A texture is applied again on every call.
    QImage other(1, 1, QImage::Format_ARGB32);
    other.fill(QColor(0, 0, 0));
    QBrush otherBrush(other);
    image = icon.getImage(&otherBrush);
    QCOMPARE(rgbaBytes(*image, 0, 0), QByteArray("000000ff"));
}

void TstIcon::getImageCaches()
{
    CIcon icon;
    QVERIFY(icon.getImage(nullptr)->isNull());

    icon.iconImage = onePixel(QColor(10, 10, 10));
    QImage *first = icon.getImage(nullptr);
    // A new icon is red and takes its colour from the pen, so the dark pixel turns red without any
    // setter.
    QCOMPARE(rgbaBytes(*first, 0, 0), QByteArray("ff0000ff"));
    // A field written behind the setters' back shows only after the cache is dropped.
    icon.iconColor = Qt::blue;
    QImage *second = icon.getImage(nullptr);
    // Equal pointers show that both calls hand out the same image object.
    QCOMPARE(second, first);
    QCOMPARE(rgbaBytes(*second, 0, 0), QByteArray("ff0000ff"));
    icon.clearTmpImg();
    QCOMPARE(rgbaBytes(*icon.getImage(nullptr), 0, 0), QByteArray("0000ffff"));
}

void TstIcon::setterCacheRules_data()
{
    QTest::addColumn<IconChange>("change");
    QTest::addColumn<bool>("dropsCache");
    QTest::addColumn<bool>("newPattern");

    // Most setters compare first and do nothing when the value is unchanged. dropsCache tells
    // whether tmpImg must be empty afterwards, newPattern whether the lines are drawn afresh.
    QTest::newRow("same colour") << IconChange([](CIcon &i) { i.setColor(QColor(255, 0, 0)); }) << false << false;
    QTest::newRow("other colour") << IconChange([](CIcon &i) { i.setColor(Qt::blue); }) << true << false;
    QTest::newRow("same anti-colour") << IconChange([](CIcon &i) { i.setAntiColor(false); }) << false << false;
    QTest::newRow("anti-colour on") << IconChange([](CIcon &i) { i.setAntiColor(true); }) << true << false;
    QTest::newRow("same colour from pen") << IconChange([](CIcon &i) { i.setColorFromPen(true); }) << false << false;
    QTest::newRow("colour from pen off") << IconChange([](CIcon &i) { i.setColorFromPen(false); }) << true << false;
    QTest::newRow("same white transparent") << IconChange([](CIcon &i) { i.setImageWhiteTran(true); }) << false << false;
    QTest::newRow("white transparent off") << IconChange([](CIcon &i) { i.setImageWhiteTran(false); }) << true << false;
    // The width setter drops the cache even for a repeated value. It leaves the path alone,
    // because the width matters only when the path is stroked.
    QTest::newRow("pattern width, same value") << IconChange([](CIcon &i) { i.setWenXianWidth(0.08); }) << true << false;
    QTest::newRow("pattern count") << IconChange([](CIcon &i) { i.setWenXianNum(3); }) << true << true;
    QTest::newRow("pattern straight") << IconChange([](CIcon &i) { i.setWenXianZhiXian(true); }) << true << true;
    // The lines are cut to the box and must follow a new size, while the recoloured picture does
    // not depend on it.
    QTest::newRow("size") << IconChange([](CIcon &i) { i.SetSize(8, 6); }) << false << true;
    QTest::newRow("reset pattern") << IconChange([](CIcon &i) { i.ResetWenXian(); }) << false << true;
    // A bare field has no side effect. The offset is part of the path coordinates, so the existing
    // lines keep the old one until the pattern is reset.
    QTest::newRow("offset alone") << IconChange([](CIcon &i) { i.dXOffset = 3; }) << false << false;
    QTest::newRow("clear cache") << IconChange([](CIcon &i) { i.clearTmpImg(); }) << true << false;
}

void TstIcon::setterCacheRules()
{
    QFETCH(IconChange, change);
    QFETCH(bool, dropsCache);
    QFETCH(bool, newPattern);

    CIcon icon;
    icon.iconImage = onePixel(QColor(10, 10, 10));
    // Set as a field so that no pattern is drawn yet. With a count above 0 a regenerated path has
    // elements and differs from the marker.
    icon.iWenXianNum = 2;
    icon.getImage(nullptr);
    // A single point that no generated pattern would equal, so any rebuild of the path is seen.
    const QPainterPath marker(QPointF(1, 1));
    icon.wenXianPath = marker;

    // Installed after the preparation, so that only draws caused by the change are counted.
    CountedRand rand;
    change(icon);
    QCOMPARE(icon.tmpImg.isNull(), dropsCache);
    QCOMPARE(icon.wenXianPath != marker, newPattern);
    // Random numbers may be consumed only when the pattern is really made again.
    QCOMPARE(rand.draws > 0, newPattern);
    // Dropping the cache must not touch the loaded picture, from which the cache is rebuilt.
    QVERIFY(!icon.iconImage.isNull());
}

void TstIcon::readBodyRecoloursWithItsOwnColour()
{
    CIcon blue;
    blue.iconImage = onePixel(QColor(10, 10, 10));
    blue.iconColor = QColor(0, 0, 255);
    CIcon negative(blue);
    negative.bAntiColor = true;

    for (const CIcon *source : {static_cast<const CIcon *>(&blue), static_cast<const CIcon *>(&negative)}) {
        QByteArray bytes;
        {
            QDataStream out(&bytes, QIODevice::WriteOnly);
            source->serialize(out);
        }
        // Starts with a colour unlike the stored one: a cache built before the colour was read
        // would come out red.
        CIcon fresh; // red, positive
        QDataStream in(bytes);
        fresh.deserialize(in, 3);
        QCOMPARE(in.status(), QDataStream::Ok);
        QCOMPARE(fresh.iconColor, source->iconColor);
        // The cache is built at once, with the colour and anti-colour of the body.
        QVERIFY(!fresh.tmpImg.isNull());
        QCOMPARE(rgbaBytes(fresh.tmpImg, 0, 0),
                 source->bAntiColor ? QByteArray("ffffffff") : QByteArray("0000ffff"));
    }
}

// Raster 4 x 3 at 254 dpi with the seal centre at (0.2, 0.1) mm: its origin lies at
// picture pixel (1, 0); only row 0, columns 0 and 1 are taken.
void TstIcon::relief()
{
    // Each relief value is a raster pixel minus its neighbour one right and one down, plus 128.
    QImage raster(4, 3, QImage::Format_ARGB32);
    raster.fill(QColor(100, 100, 100));
    raster.setPixel(0, 0, qRgba(228, 100, 100, 0)); // alpha plays no part
    // Against the 228 at (0, 0) this gives 228 - 178 + 128 = 178 in red. The other channels do not
    // change from pixel to pixel, which leaves 128.
    raster.setPixelColor(1, 1, QColor(178, 100, 100));
    // Against the 100 at (1, 0) this gives 100 - 60 + 128 = 168 in red.
    raster.setPixelColor(2, 1, QColor(60, 100, 100));
    const QImage rasterBefore = raster;

    QImage picture(3, 2, QImage::Format_ARGB32);
    picture.fill(QColor(50, 60, 70));
    picture.setPixelColor(1, 0, QColor(200, 100, 100));
    // The relief also marks transparent parts: the pixel is taken as black and comes out opaque.
    picture.setPixelColor(2, 0, QColor(0, 0, 0, 0));

    CIcon icon;
    icon.iconImage = picture;

    // Positive seal: relief (178,128,128) over (200,100,100) and (168,128,128) over
    // a transparent pixel.
    icon.createEmbossImg(raster, QPointF(0.2, 0.1), true, nullptr, 254);
    QCOMPARE(icon.tmpImg.format(), QImage::Format_RGBA8888_Premultiplied);
    QCOMPARE(rgbaBytes(icon.tmpImg, 1, 0), QByteArray("c16060ff")); // 193, 96, 96
    QCOMPARE(rgbaBytes(icon.tmpImg, 2, 0), QByteArray("323232ff")); // 50 grey
    // Outside the relief the picture keeps its own colours, 50, 60, 70 in hex.
    for (const QPoint p : {QPoint(0, 0), QPoint(0, 1), QPoint(1, 1), QPoint(2, 1)})
        QCOMPARE(rgbaBytes(icon.tmpImg, p.x(), p.y()), QByteArray("323c46ff"));
    // The raster belongs to the caller and must come back as it was.
    QCOMPARE(raster, rasterBefore);

    // Negative seal: the difference the other way round, (78,128,128) and (88,128,128).
    icon.createEmbossImg(raster, QPointF(0.2, 0.1), false, nullptr, 254);
    // Swapping the subtraction gives 178 - 228 + 128 = 78 and 60 - 100 + 128 = 88 in red.
    QCOMPARE(rgbaBytes(icon.tmpImg, 1, 0), QByteArray("b25959ff")); // 178, 89, 89
    QCOMPARE(rgbaBytes(icon.tmpImg, 2, 0), QByteArray("262626ff")); // 38 grey
    QCOMPARE(rgbaBytes(icon.tmpImg, 0, 0), QByteArray("323c46ff"));
}

void TstIcon::reliefShortRasterAndFlatRelief()
{
    QImage picture(3, 2, QImage::Format_ARGB32);
    picture.fill(QColor(50, 60, 70));
    picture.setPixelColor(2, 1, QColor(255, 255, 255, 0));
    // The expected result is the picture merely converted. Without a brush the relief does not
    // apply the pen colour, or everything here would be red.
    const QImage plain = picture.convertToFormat(QImage::Format_RGBA8888_Premultiplied);

    CIcon icon;
    icon.iconImage = picture;
    // Three rows gave one row of relief in the test above; two rows give none, however strong the
    // contrast in the corner.
    QImage twoRows(5, 2, QImage::Format_ARGB32);
    twoRows.fill(Qt::black);
    twoRows.setPixelColor(0, 0, Qt::white);
    icon.createEmbossImg(twoRows, QPointF(0, 0), true, nullptr, 140);
    QCOMPARE(icon.tmpImg, plain);

    QImage flat(6, 6, QImage::Format_ARGB32);
    // Without differences the relief is 128 throughout, the neutral value that leaves the picture
    // as it is.
    flat.fill(QColor(7, 80, 200));
    icon.createEmbossImg(flat, QPointF(0.1, 0.1), false, nullptr, 2540);
    QCOMPARE(icon.tmpImg, plain);
}

void TstIcon::straightLines()
{
    CIcon icon;
    icon.dWidth = 10;
    icon.dHeight = 6;
    // The box centre becomes (100, -200), because the path has y pointing up and the offset has y
    // pointing down. The box then spans x from -400 to 600 and y from -500 to 100.
    icon.dXOffset = 1;
    icon.dYOffset = 2;
    icon.iWenXianNum = 3;
    icon.bWenXianZhiXian = true;

    // The first draw sets the slope shared by all lines, tan(k * pi / 7) with k = 2. One further
    // draw for each line places it.
    FedRand rand({2, 3, 7, 1});
    icon.ResetWenXian();
    QVERIFY(rand.allUsed());
    // Slope tan(2 pi / 7) in the y-up frame, offset (100, -200).
    comparePath(icon.wenXianPath,
                {{-12.777987335, 100.0}, {-400.0, -385.561030501},
                 {600.0, -279.290440681}, {423.989994243, -500.0},
                 {600.0, 80.150841637}, {137.345127724, -500.0}});
    // Each line runs between two edges of the box and starts with its own move, so the lines are
    // not joined.
    for (int i = 0; i < 6; i += 2) {
        QCOMPARE(icon.wenXianPath.elementAt(i).type, QPainterPath::MoveToElement);
        QCOMPARE(icon.wenXianPath.elementAt(i + 1).type, QPainterPath::LineToElement);
    }
}

void TstIcon::straightLinesNearlyHorizontal()
{
    CIcon icon;
    icon.dWidth = 10;
    icon.dHeight = 6;
    icon.iWenXianNum = 3;
    icon.bWenXianZhiXian = true;
    // Three equal placing draws still give three different lines, so the place depends on the
    // line's number as well.
    FedRand rand({7, 4, 4, 4});
    icon.ResetWenXian();
    QVERIFY(rand.allUsed());
    // k = 7: a slope of about -5.4e-8, lines from the right edge to the left edge.
    comparePath(icon.wenXianPath,
                {{500.0, 157.142844383}, {-500.0, 157.142897973},
                 {500.0, -273.469438975}, {-500.0, -273.469385385},
                 {500.0, -95.335312278}, {-500.0, -95.335258688}});
}

void TstIcon::curvedLines()
{
    CIcon icon;
    icon.dWidth = 8;
    icon.dHeight = 4;
    // Turns into +100 in the y-up frame, so the box reaches from y = -100 to 300.
    icon.dYOffset = -1;
    icon.iWenXianNum = 2;
    icon.bWenXianZhiXian = false;
    // The first draw settles how all curves bend and the next two place one curve each. Both
    // curves have the same shape, the second lying about 701.58 lower. Their ends stand on the
    // left and right edges of the box, but the heights are not held to it.
    FedRand rand({5, 2, 6});
    icon.ResetWenXian();
    QVERIFY(rand.allUsed());
    // k = 5 bends upward (s = +1); offset (0, 100).
    comparePath(icon.wenXianPath,
                {{-400.0, 426.188130839}, {0.0, 493.125173309}, {0.0, -643.917260535},
                 {400.0, -576.980218065},
                 {-400.0, -275.396043613}, {0.0, -208.459001144}, {0.0, -1345.501434987},
                 {400.0, -1278.564392518}});
    QCOMPARE(icon.wenXianPath.elementAt(0).type, QPainterPath::MoveToElement);
    // A cubic is stored as one CurveToElement followed by two data elements, so the next curve
    // starts at element 4.
    QCOMPARE(icon.wenXianPath.elementAt(1).type, QPainterPath::CurveToElement);
    QCOMPARE(icon.wenXianPath.elementAt(4).type, QPainterPath::MoveToElement);
}

void TstIcon::noLinesWithoutCountOrWidth()
{
    CIcon icon;
    {
        CountedRand rand;
        icon.setWenXianNum(0);
        QVERIFY(icon.wenXianPath.isEmpty());
        QCOMPARE(rand.draws, 1); // the slope is drawn before the count is looked at
    }
    // A zero-width box forms no curve.
    icon.dWidth = 0;
    icon.setWenXianNum(4);
    QVERIFY(icon.wenXianPath.isEmpty());
}

void TstIcon::hostileCountIsBounded()
{
    CIcon source;
    source.bWenXianZhiXian = true;
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        source.serialize(out);
    }
    // iWenXianNum sits after 2 bools, 5 doubles, 2 bools and a double: offset 52.
    QCOMPARE(bytes.mid(52, 4), QByteArray(4, '\0'));
    // QDataStream writes big-endian by default, so these bytes read back as INT_MAX.
    bytes.replace(52, 4, QByteArray::fromHex("7FFFFFFF"));

    CIcon icon;
    QDataStream in(bytes);
    icon.deserialize(in, 3);
    QCOMPARE(in.status(), QDataStream::Ok);
    // The stored count is kept as it was read; the limit applies only when lines are made.
    QCOMPARE(icon.iWenXianNum, INT_MAX);
    // At most 9999 lines are made, with two elements each, which is 19998.
    QCOMPARE(icon.wenXianPath.elementCount(), 2 * 9999);

    icon.setWenXianNum(INT_MAX);
    icon.setWenXianZhiXian(false);
    // The same limit holds for curves: 9999 with four elements each is 39996.
    QCOMPARE(icon.wenXianPath.elementCount(), 4 * 9999);
}

void TstIcon::drawWenXianStrokesOnly()
{
    // Draws the lines on a transparent canvas whose centre is the origin, then counts painted
    // pixels as blue or other. The canvas shows 1000 units, or 10 mm, each way.
    auto render = [](CIcon &icon) {
        QImage canvas(100, 100, QImage::Format_ARGB32_Premultiplied);
        canvas.fill(Qt::transparent);
        QPainter p(&canvas);
        p.translate(50, 50);
        p.scale(0.1, -0.1); // 1/100 mm to pixels, y up
        // Deliberately unlike the line colour: if the path were filled, green pixels would turn up
        // in the second count.
        p.setBrush(Qt::green);
        icon.DrawWenXian(&p, QColor(0, 0, 255));
        p.end();
        int blue = 0;
        int other = 0;
        for (int y = 0; y < canvas.height(); ++y)
            for (int x = 0; x < canvas.width(); ++x) {
                const QRgb c = canvas.pixel(x, y);
                if (qAlpha(c) == 0)
                    continue;
                (qRed(c) == 0 && qGreen(c) == 0 ? blue : other)++;
            }
        return qMakePair(blue, other);
    };

    CIcon icon;
    icon.dWidth = 8;
    icon.dHeight = 8;
    icon.dWenXianWidth = 0.3;
    // A ready path of 800 units, 80 pixels long here, so an empty picture can only come from the
    // count.
    icon.wenXianPath.moveTo(-400, 0);
    icon.wenXianPath.lineTo(400, 0);
    QCOMPARE(render(icon), qMakePair(0, 0)); // count 0: nothing, even with a path

    icon.iWenXianNum = 5;
    icon.wenXianPath = QPainterPath();
    const auto drawn = render(icon); // the empty path is regenerated, curved
    QVERIFY(drawn.first > 50);
    QCOMPARE(drawn.second, 0); // never filled with the painter's brush
    // Drawing has rebuilt the path for the current count, with four elements for each of the five
    // curves.
    QCOMPARE(icon.wenXianPath.elementCount(), 5 * 4);

    // A Qt pen of width 0 would still draw a line one pixel wide, so zero has to be turned away
    // before stroking.
    icon.dWenXianWidth = 0;
    QCOMPARE(render(icon), qMakePair(0, 0));
}

// Renders the emblem recoloured, negative with pattern lines, textured and in relief
// into one picture for people to look at.
void TstIcon::lookAtIt()
{
    // A stand-in emblem: a dark ring with a star on white, and a pale (240,255,255)
    // patch that is not white enough to vanish.
    QImage picture(120, 120, QImage::Format_RGB32);
    picture.fill(Qt::white);
    {
        QPainter p(&picture);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(20, 20, 20), 8));
        p.drawEllipse(QPointF(60, 60), 50, 50);
        // Red is 240, just short of the white limit, so recolouring turns this patch red.
        p.fillRect(QRect(52, 92, 16, 8), QColor(240, 255, 255));
        QPolygonF star;
        for (int i = 0; i < 10; ++i) {
            // Ten corners alternate between radius 36 and 14 in steps of 36 degrees, starting at
            // the top.
            const double r = i % 2 ? 14 : 36;
            const double a = -M_PI / 2 + i * M_PI / 5;
            star << QPointF(60 + r * std::cos(a), 60 + r * std::sin(a));
        }
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(30, 30, 30));
        p.drawPolygon(star);
    }

    const int cell = 140;
    // Five panels of 140 pixels, each a 120 pixel picture with a margin of 10 all round.
    QImage sheet(cell * 5, cell, QImage::Format_ARGB32);
    sheet.fill(QColor(250, 250, 250));
    QPainter out(&sheet);
    out.setRenderHint(QPainter::Antialiasing);
    auto place = [&](int column, const QImage &image, const QColor &background) {
        const QRect box(column * cell + 10, 10, 120, 120);
        // The ground goes down first and shows through wherever the emblem is transparent.
        out.fillRect(box, background);
        out.drawImage(box, image);
    };
    // Pattern lines over the picture box, drawn in the y-up frame the path is built for.
    auto lines = [&](int column, CIcon &icon, const QColor &colour) {
        // Restored at the end so that the shift and flip do not carry over to the next panel.
        out.save();
        out.translate(column * cell + 70, 70);
        out.scale(120.0 / 600, -120.0 / 600); // the 6 mm box is 120 pixels wide
        icon.DrawWenXian(&out, colour);
        out.restore();
    };

    place(0, picture, Qt::white);

    CIcon icon;
    icon.iconImage = picture;
    icon.SetSize(6, 6);
    place(1, *icon.getImage(nullptr), Qt::white);

    // The setter drops the cached red picture; without that getImage() would return it again.
    icon.setAntiColor(true);
    icon.setWenXianWidth(0.05);
    // No random source is fed here, so no check below depends on where the lines fall.
    icon.setWenXianNum(12);
    place(2, *icon.getImage(nullptr), QColor(255, 0, 0));
    lines(2, icon, Qt::white);

    icon.setAntiColor(false);
    icon.setWenXianZhiXian(true);
    QImage texture(8, 8, QImage::Format_ARGB32);
    // Gives diagonal stripes two pixels wide, which stay recognisable on the emblem.
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            texture.setPixelColor(x, y, (x + y) % 4 < 2 ? QColor(200, 0, 0) : QColor(255, 120, 120));
    QBrush brush(texture);
    place(3, *icon.getImage(&brush), Qt::white);
    lines(3, icon, Qt::white);

    // The relief of a white-on-black square seal at the picture's place.
    QImage raster(60, 60, QImage::Format_ARGB32);
    raster.fill(Qt::black);
    {
        QPainter p(&raster);
        p.setPen(QPen(Qt::white, 5));
        p.drawRect(8, 8, 44, 44);
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(30, 30), 8, 8);
    }
    // Converts 60 pixels at 140 dpi into millimetres: 60 * 25.4 / 140 is about 10.89.
    icon.createEmbossImg(raster, QPointF(60 * 2540.0 / 100 / 140, 60 * 2540.0 / 100 / 140),
                         true, nullptr, 140);
    // Taken from tmpImg directly, which is where createEmbossImg() leaves its result.
    place(4, icon.tmpImg, Qt::white);
    out.end();
    QVERIFY(icon.tmpImg.scaled(360, 360).save(
        QDir(sealTestOutputDir()).filePath(QStringLiteral("icon_relief.png"))));

    const QString file = QDir(sealTestOutputDir()).filePath(QStringLiteral("icon_emblems.png"));
    QVERIFY(sheet.save(file));
    // The recoloured panel is red on the ring and shows the white page beside it.
    QCOMPARE(sheet.pixelColor(cell + 10 + 60, 10 + 10), QColor(255, 0, 0));
    // Two pixels inside the panel's corner lies paper outside the ring. Pure white proves that the
    // panel's ground shows through, as the sheet itself is 250 grey.
    QCOMPARE(sheet.pixelColor(cell + 12, 12), QColor(255, 255, 255));
}

SEAL_TEST_MAIN(TstIcon)
#include "tst_icon.moc"
