// The shared helpers every later layer relies on: font substitutes, picture
// loading by content, and the random seam.
#include "core/sealbmp.h"
#include "core/sealfonts.h"
#include "core/sealimage.h"
#include "core/sealrandom.h"
#include "support/sealtest.h"

#include <QBuffer>
#include <QFontInfo>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QRawFont>
#include <QTextLayout>
#include <QTemporaryDir>

// Checks font matching, picture loading and the replaceable random sources through their public
// functions, without drawing a seal. The font tests compare what Qt really matched with a named
// face, so their results depend on the fonts of the machine. The picture tests encode a plain
// image in memory and load it back from bytes, from a temporary file or from a data stream. Each
// slot ending in _data fills the table that its namesake fetches from, so column names and types
// must agree between the two. The random test replaces sources shared by later callers and has to
// put the defaults back.
class TstGroundFloor : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void windowsFamiliesResolveToInstalledFaces_data();
    void windowsFamiliesResolveToInstalledFaces();
    void interfaceChineseStaysInTheSansFace();
    void pictureFormatComesFromContent_data();
    void pictureFormatComesFromContent();
    void unreadablePicturesAreNull();
    void largePicturesAreBounded_data();
    void largePicturesAreBounded();
    void randomSourceCanBeFed();
};

void TstGroundFloor::windowsFamiliesResolveToInstalledFaces_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<QString>("installed");
    QTest::newRow("SimSong") << "SimSong" << "Noto Serif CJK SC";
    QTest::newRow("宋体") << "宋体" << "Noto Serif CJK SC";
    QTest::newRow("仿宋") << "仿宋" << "Noto Serif CJK SC";
    QTest::newRow("Microsoft YaHei") << "Microsoft YaHei" << "Noto Sans CJK SC";
    QTest::newRow("Mongolian Baiti") << "Mongolian Baiti" << "Noto Sans Mongolian";
    // Common seal faces: a Kai face where one is installed, else the face of their style.
    QTest::newRow("楷体") << "楷体" << "AR PL KaitiM GB";
    QTest::newRow("楷体_GB2312") << "楷体_GB2312" << "AR PL KaitiM GB";
    QTest::newRow("STKaiti") << "STKaiti" << "AR PL KaitiM GB";
    QTest::newRow("隶书") << "隶书" << "Noto Serif CJK SC";
    QTest::newRow("华文中宋") << "华文中宋" << "Noto Serif CJK SC";
    QTest::newRow("方正小标宋简体") << "方正小标宋简体" << "Noto Serif CJK SC";
    QTest::newRow("幼圆") << "幼圆" << "Noto Sans CJK SC";
}

void TstGroundFloor::windowsFamiliesResolveToInstalledFaces()
{
    QFETCH(QString, family);
    QFETCH(QString, installed);
    QFont font(family);
    // The font keeps the name it was given; matching finds the installed face.
    QCOMPARE(font.family(), family);
    // QFontInfo reports the face actually matched, so a row fails where its expected face is not
    // installed.
    QCOMPARE(QFontInfo(font).family(), installed);
}

// The interface's Chinese keeps the sans CJK face: installing a Kai face for seals must not
// hand it the menus and pages.
void TstGroundFloor::interfaceChineseStaysInTheSansFace()
{
    QTextLayout layout(QString::fromUtf8("印章属性"), QGuiApplication::font());
    // Glyphs exist only for laid-out lines: without createLine() between begin and end,
    // glyphRuns() would be empty.
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    const QList<QGlyphRun> runs = layout.glyphRuns();
    // A run holds glyphs of a single font, so one run means that no character fell back to another
    // face.
    QCOMPARE(runs.size(), 1);
    QCOMPARE(runs.first().rawFont().familyName(), QStringLiteral("Noto Sans CJK SC"));
}

// An image that cannot be written in the given format leaves the array empty.
static QByteArray encode(const QImage &image, const char *format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

void TstGroundFloor::pictureFormatComesFromContent_data()
{
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<QString>("fileName");
    QTest::newRow("BMP under a .gif name") << QByteArray("BMP") << "emblem.gif";
    QTest::newRow("PNG under a .jpg name") << QByteArray("PNG") << "picture.jpg";
    QTest::newRow("JPEG without suffix") << QByteArray("JPEG") << "texture";
}

void TstGroundFloor::pictureFormatComesFromContent()
{
    QFETCH(QByteArray, format);
    QFETCH(QString, fileName);
    QImage source(7, 5, QImage::Format_RGB32);
    source.fill(QColor(10, 200, 30));
    const QByteArray bytes = encode(source, format.constData());
    QVERIFY(!bytes.isEmpty());

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QFile file(dir.filePath(fileName));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    // Closing flushes the bytes to disk before the loader opens the file by name.
    file.close();

    const QImage loaded = loadSealImage(file.fileName());
    QCOMPARE(loaded.size(), QSize(7, 5));
    const QColor centre = loaded.pixelColor(3, 2);
    // JPEG is lossy, so a green of 193 to 207 passes for the 200 painted.
    QVERIFY(qAbs(centre.green() - 200) < 8);
    QCOMPARE(loadSealImageData(bytes).size(), QSize(7, 5));
}

void TstGroundFloor::unreadablePicturesAreNull()
{
    QVERIFY(loadSealImage(QString()).isNull());
    QVERIFY(loadSealImage(QStringLiteral("/nonexistent/emblem.gif")).isNull());
    QVERIFY(loadSealImageData(QByteArray()).isNull());
    // The GIF signature is genuine but no picture follows: recognising the format is not enough, a
    // failed decode must also give null.
    QVERIFY(loadSealImageData(QByteArray("GIF89a but not really a picture")).isNull());
}

void TstGroundFloor::largePicturesAreBounded_data()
{
    // The rows hold 4,194,304, 4,196,352, 6,291,456 and 8,000,000 pixels; the second exceeds the
    // first by a single column of 2048.
    QTest::addColumn<QSize>("size");
    QTest::newRow("at the bound") << QSize(2048, 2048);
    QTest::newRow("one column more") << QSize(2049, 2048);
    QTest::newRow("long strip") << QSize(65536, 96);
    QTest::newRow("8 Mpx photo") << QSize(4000, 2000);
}

// Whichever way a picture arrives (file, memory, inside an item stream), no more than
// kSealMaxPicturePixels come out, the aspect ratio kept; smaller pictures are untouched.
void TstGroundFloor::largePicturesAreBounded()
{
    QFETCH(QSize, size);
    QImage source(size, QImage::Format_RGB32);
    source.fill(QColor(200, 20, 20));
    const QByteArray bytes = encode(source, "PNG");
    QByteArray streamed;
    {
        QDataStream out(&streamed, QIODevice::WriteOnly);
        out << source;
    }
    QDataStream in(streamed);
    const QImage fromStream = ReadBmp(in);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QFile file(dir.filePath(QStringLiteral("big")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();

    // Widened before multiplying, so that a larger row added later cannot overflow int.
    const qint64 pixels = qint64(size.width()) * size.height();
    for (const QImage &image : {loadSealImageData(bytes), loadSealImage(file.fileName()), fromStream}) {
        QVERIFY(!image.isNull());
        if (pixels <= kSealMaxPicturePixels) {
            QCOMPARE(image.size(), size);
            continue;
        }
        QVERIFY(qint64(image.width()) * image.height() <= kSealMaxPicturePixels);
        // The result must also use over 99 percent of the limit, which rules out shrinking further
        // than needed.
        QVERIFY(qint64(image.width()) * image.height() > kSealMaxPicturePixels * 99 / 100);
        // Whole-pixel sizes cannot keep the ratio exactly: 1 percent plus one pixel of width is
        // allowed. For the strip, 65536 / 96 = 682.67, so about 6.83 plus 1 / height.
        QVERIFY(qAbs(double(image.width()) / image.height() - double(size.width()) / size.height())
                < 0.01 * size.width() / size.height() + 1.0 / image.height());
        // PNG is lossless and the fill uniform, so scaling must leave red at exactly 200.
        QCOMPARE(image.pixelColor(image.width() / 2, image.height() / 2).red(), 200);
    }
}

void TstGroundFloor::randomSourceCanBeFed()
{
    int next = 5;
    // The source captures a local by reference and must be removed before this function returns.
    setSealRandSource([&next] { return next++; });
    QCOMPARE(sealRand(), 5);
    QCOMPARE(sealRand(), 6);
    // An empty function brings back the default generator, checked next by range because its
    // values are not predictable.
    setSealRandSource({});
    const int r = sealRand();
    QVERIFY(r >= 0 && r <= RAND_MAX);

    // Returns the highest value allowed, so 9 for 10 also shows that the bound reaches the source
    // unchanged.
    setSealNoiseSource([](int bound) { return bound - 1; });
    QCOMPARE(sealNoiseBounded(10), 9);
    setSealNoiseSource({});
    for (int i = 0; i < 100; ++i) {
        const int n = sealNoiseBounded(3);
        QVERIFY(n >= 0 && n < 3);
    }
    // No value satisfies 0 <= n < 0; the agreed answer for an empty range is 0.
    QCOMPARE(sealNoiseBounded(0), 0);
}

SEAL_TEST_MAIN(TstGroundFloor)
#include "tst_groundfloor.moc"
