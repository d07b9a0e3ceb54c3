// Item-list stream, factory, bounds and the small list helpers.
#include "core/CSealBase.h"
#include "core/SealFactory.h"
#include "core/SealItemList.h"
#include "seals/CShuiPXSeal.h"
#include "seals/CZhuHeSeal.h"
#include "support/sealtest.h"

#include <QBuffer>
#include <QDataStream>
#include <QGraphicsRectItem>
#include <QLoggingCategory>
#include <QPainter>
#include <QPixmap>

namespace {

// Body of a default horizontal line (kind 25 at (0, 0) mm, red, frame 40 x 1 mm, line 1 mm),
// written out from the base body table: 179 bytes.
QByteArray defaultLineBodyHex()
{
    return QByteArray("00000001"                          // ink density 1
                      "00"                                // custom ink off
                      "00"                                // no texture
                      "00"                                // emboss off
                      "0000000000000000" "0000000000000000" // position (0, 0)
                      "00000019"                          // kind 25
                      "00"                                // reserved
                      "01"                                // positive
                      "00000002"                          // state 2
                      "01" "ffff" "ffff" "0000" "0000" "0000" // red: colour model Rgb, a, r, g, b, pad
                      "0000000000000000"                  // rotation 0
                      "00"                                // not mirrored
                      "00000000"                          // noise 0
                      // frame: pattern lines (width 0, count 0, curves, both edges, random)
                      "0000000000000000" "00000000" "00" "01" "01" "01"
                      "3ff0000000000000"                  // height 1
                      "3ff0000000000000"                  // line width 1
                      "4044000000000000"                  // width 40
                      "00000000"                          // rectangle
                      "0000000000000000"                  // corner 0
                      // emblem
                      "01" "00"                           // has emblem, no star
                      "0000000000000000"                  // y offset
                      "4014000000000000"                  // height 5
                      "0000000000000000"                  // star outline 0
                      "0000000000000000"                  // x offset
                      "4014000000000000"                  // width 5
                      "01" "01"                           // colour from pen, white transparent
                      "3fb47ae147ae147b"                  // pattern-line width 0.08
                      "00000000" "00"                     // no pattern lines, curves
                      "00"                                // no picture
                      "00"                                // not anti-colour
                      "01" "ffff" "ffff" "0000" "0000" "0000"); // emblem colour red
}

QByteArray writeList(const QList<QGraphicsItem *> &items)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << items;
    return bytes;
}

struct ReadResult
{
    QList<QGraphicsItem *> items;
    QDataStream::Status status = QDataStream::Ok;
    bool atEnd = false;
    ~ReadResult() { qDeleteAll(items); }
};

void readList(const QByteArray &bytes, ReadResult &result)
{
    QDataStream in(bytes);
    in >> result.items;
    result.status = in.status();
    result.atEnd = in.atEnd();
}

QImage smallPicture(QColor colour)
{
    QImage image(6, 5, QImage::Format_ARGB32);
    image.fill(colour);
    image.setPixelColor(1, 1, QColor(255, 255, 255));
    return image;
}

CShuiPXSeal *lineAt(double x, double y, QColor colour)
{
    auto *line = new CShuiPXSeal();
    line->SetCenterPt(QPointF(x, y));
    line->SetColor(colour);
    return line;
}

// Three lines (one with a texture and an emblem picture), a group of two and a round
// official seal with its text runs.
QByteArray sampleListBytes()
{
    CShuiPXSeal *first = lineAt(10, 20, QColor(0, 0, 255));
    first->kuoZhanMap = smallPicture(QColor(20, 30, 40));
    first->createTmpKuoZhanBmp();
    first->sealIcon.iconImage = smallPicture(QColor(200, 0, 0));
    CShuiPXSeal *second = lineAt(-5, 3.5, QColor(0, 128, 0));
    second->dRotate = 30;
    second->SetNoice(40);
    auto *group = new CZhuHeSeal(nullptr);
    group->addToGroup({lineAt(1, 1, QColor(255, 0, 0)), lineAt(50, 1, QColor(255, 0, 0))});
    CShuiPXSeal *third = lineAt(0, 0, QColor(10, 10, 10));
    QGraphicsItem *round = createSeal(ST_YUANG);
    const QList<QGraphicsItem *> items{first, second, group, third, round};
    const QByteArray bytes = writeList(items);
    qDeleteAll(items);
    return bytes;
}

} // namespace

class TestItemList : public QObject
{
    Q_OBJECT

private slots:
    void writesGoldenBytes_data();
    void writesGoldenBytes();
    void nullEntriesAndForeignItemsWriteNoRecord();
    void readsOlderListVersions_data();
    void readsOlderListVersions();
    void roundTripGivesSameBytes();
    void storedKindDoesNotOverrideClass();
    void rejectsDamagedLists_data();
    void rejectsDamagedLists();
    void cutAtEveryOffsetFailsCleanly();
    void flippedBytesNeverCrash();
    void refusesDeeplyNestedGroups();
    void factoryMakesKinds();
    void previewIcon();
    void boundsOfList();
    void templateTag_data();
    void templateTag();
    void reverseString_data();
    void reverseString();
};

void TestItemList::writesGoldenBytes_data()
{
    QTest::addColumn<int>("lines");
    QTest::addColumn<QByteArray>("hex");
    QTest::newRow("empty list") << 0 << QByteArray("0003" "00000000");
    QTest::newRow("one default horizontal line")
        << 1 << QByteArray("0003" "00000001" "00000019") + defaultLineBodyHex();
}

void TestItemList::writesGoldenBytes()
{
    QFETCH(int, lines);
    QFETCH(QByteArray, hex);
    QList<QGraphicsItem *> items;
    for (int i = 0; i < lines; ++i)
        items.append(new CShuiPXSeal());
    const QByteArray bytes = writeList(items);
    qDeleteAll(items);
    QCOMPARE(bytes.toHex(), hex);
    if (lines == 1)
        QCOMPARE(bytes.size(), 2 + 4 + 4 + 179);
}

void TestItemList::nullEntriesAndForeignItemsWriteNoRecord()
{
    CShuiPXSeal a;
    CShuiPXSeal b;
    QGraphicsRectItem foreign(0, 0, 10, 10);
    CSealBase kindless(QPointF(0, 0), QColor(255, 0, 0)); // no kind set by any class
    const QByteArray bytes = writeList({&a, nullptr, &foreign, &kindless, &b});
    QCOMPARE(bytes.left(6).toHex(), QByteArray("000300000002"));
    QCOMPARE(bytes.size(), 6 + 2 * (4 + 179));

    ReadResult result;
    readList(bytes, result);
    QCOMPARE(result.status, QDataStream::Ok);
    QCOMPARE(result.items.size(), 2);
    QVERIFY(result.atEnd);
}

void TestItemList::readsOlderListVersions_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<QByteArray>("bodyHead");
    QTest::addColumn<bool>("emboss");
    QTest::addColumn<int>("density");
    // From the position on: (12.5, -3) mm, kind 25, reserved, negative, state 7, blue,
    // rotation 90, mirrored, noise 5.
    const QByteArray common = "4029000000000000" "c008000000000000" "00000019" "01" "00"
                              "00000007" "01" "ffff" "0000" "0000" "ffff" "0000"
                              "4056800000000000" "01" "00000005";
    QTest::newRow("version 1 starts at the position") << 1 << common << false << 1;
    QTest::newRow("version 2 starts at the emboss flag") << 2 << QByteArray("01") + common << true << 1;
    QTest::newRow("version 3 starts with the ink settings")
        << 3 << QByteArray("00000004" "01" "00" "01") + common << true << 4;
}

void TestItemList::readsOlderListVersions()
{
    QFETCH(int, version);
    QFETCH(QByteArray, bodyHead);
    QFETCH(bool, emboss);
    QFETCH(int, density);
    // The frame and emblem bodies of a default line follow in every version.
    const QByteArray tail = defaultLineBodyHex().mid(2 * 57);
    const QByteArray hex = QByteArray::number(version, 16).rightJustified(4, '0') + "00000001"
                           + "00000019" + bodyHead + tail;
    ReadResult result;
    readList(QByteArray::fromHex(hex), result);
    QCOMPARE(result.status, QDataStream::Ok);
    QVERIFY(result.atEnd);
    QCOMPARE(result.items.size(), 1);
    auto *line = dynamic_cast<CShuiPXSeal *>(result.items.first());
    QVERIFY(line);
    QCOMPARE(line->GetCenterPt(), QPointF(12.5, -3));
    QCOMPARE(line->bReserved, true);
    QCOMPARE(line->bYangSeal, false);
    QCOMPARE(line->iState, 7);
    QCOMPARE(line->sealColor, QColor(0, 0, 255));
    QCOMPARE(line->dRotate, 90.0);
    QCOMPARE(line->bMirror, true);
    QCOMPARE(line->iNoice, 5);
    QCOMPARE(line->bEmboss, emboss);
    QCOMPARE(line->iYinNiMiDu, density);
    QCOMPARE(line->bKuoZhanYinNi, version == 3);
    QCOMPARE(line->mainKuang.dWidth, 40.0);
    QCOMPARE(line->sealIcon.dWidth, 5.0);
}

void TestItemList::roundTripGivesSameBytes()
{
    const QByteArray bytes = sampleListBytes();
    ReadResult result;
    readList(bytes, result);
    QCOMPARE(result.status, QDataStream::Ok);
    QVERIFY(result.atEnd);
    QCOMPARE(result.items.size(), 5);
    QVERIFY(dynamic_cast<CZhuHeSeal *>(result.items.at(2)));
    QCOMPARE(writeList(result.items), bytes);

    auto *first = static_cast<CShuiPXSeal *>(result.items.first());
    QCOMPARE(first->kuoZhanMap.size(), QSize(6, 5));
    QVERIFY(first->pTmpKuoZhanBmp);
    // Tinted with the colour read after the texture: blue plus the texture's (20, 30, 40).
    QCOMPARE(first->pTmpKuoZhanBmp->pixelColor(0, 0), QColor(20, 30, 255));
    QCOMPARE(first->sealIcon.iconImage.size(), QSize(6, 5));
}

void TestItemList::storedKindDoesNotOverrideClass()
{
    CShuiPXSeal line;
    QByteArray bytes = writeList({&line});
    // Tag 25 stays; the kind inside the body (offset 10 + 23) says 24.
    const int kindOffset = 10 + 4 + 1 + 1 + 1 + 16;
    QCOMPARE(bytes.mid(kindOffset, 4).toHex(), QByteArray("00000019"));
    bytes[kindOffset + 3] = char(24);
    ReadResult result;
    readList(bytes, result);
    QCOMPARE(result.items.size(), 1);
    auto *read = dynamic_cast<CShuiPXSeal *>(result.items.first());
    QVERIFY(read);
    QCOMPARE(int(read->iSealType), 25);

    // A kind field changed in memory does not make Copy clone another class.
    read->iSealType = ST_YUANG;
    CSealBase *copy = CSealBase::Copy(read);
    QVERIFY(dynamic_cast<CShuiPXSeal *>(copy));
    QCOMPARE(int(copy->iSealType), 25);
    delete copy;
}

void TestItemList::rejectsDamagedLists_data()
{
    QTest::addColumn<QByteArray>("hex");
    QTest::addColumn<int>("items");
    QTest::addColumn<bool>("ok");
    const QByteArray line = QByteArray("00000019") + defaultLineBodyHex();
    QTest::newRow("count 0") << QByteArray("0003" "00000000") << 0 << true;
    QTest::newRow("negative count") << QByteArray("0003" "ffffffff") << 0 << true;
    QTest::newRow("first tag 41") << QByteArray("0003" "00000001" "00000029") + defaultLineBodyHex()
                                  << 0 << false;
    QTest::newRow("unknown tag after a good record")
        << QByteArray("0003" "00000002") + line + "00000029" << 1 << false;
    QTest::newRow("version 0") << QByteArray("0000" "00000001") + line << 0 << false;
    QTest::newRow("version 5") << QByteArray("0005" "00000001") + line << 0 << false;
    QTest::newRow("count beyond the bytes left") << QByteArray("0003" "7fffffff") + line << 0 << false;
    QTest::newRow("count one more than records") << QByteArray("0003" "00000002") + line << 1 << false;
    QTest::newRow("body cut short") << QByteArray("0003" "00000001") + line.left(100) << 0 << false;
    QTest::newRow("header cut short") << QByteArray("0003" "0000") << 0 << false;
}

void TestItemList::rejectsDamagedLists()
{
    QFETCH(QByteArray, hex);
    QFETCH(int, items);
    QFETCH(bool, ok);
    ReadResult result;
    readList(QByteArray::fromHex(hex), result);
    QCOMPARE(result.items.size(), items);
    QCOMPARE(result.status == QDataStream::Ok, ok);
}

void TestItemList::cutAtEveryOffsetFailsCleanly()
{
    const QByteArray bytes = sampleListBytes();
    for (int length = 0; length < bytes.size(); ++length) {
        ReadResult result;
        readList(bytes.left(length), result);
        QVERIFY2(result.status != QDataStream::Ok, qPrintable(QString::number(length)));
        QVERIFY(result.items.size() < 5);
    }
}

void TestItemList::flippedBytesNeverCrash()
{
    // Damaged pictures make the image reader complain; expected here.
    QLoggingCategory::setFilterRules(QStringLiteral("qt.gui.imageio=false"));
    const QByteArray bytes = sampleListBytes();
    int damaged = 0;
    for (int offset = 0; offset < bytes.size(); ++offset) {
        for (const char mask : {char(0xff), char(0x80)}) {
            QByteArray copy = bytes;
            copy[offset] = char(copy[offset] ^ mask);
            ReadResult result;
            readList(copy, result);
            QVERIFY(result.items.size() <= 5);
            // Whatever was read can be written again.
            writeList(result.items);
            if (result.status != QDataStream::Ok)
                ++damaged;
        }
    }
    // Flips in the header and in every tag are seen as damage.
    QVERIFY(damaged > 0);
}

void TestItemList::refusesDeeplyNestedGroups()
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    for (int depth = 0; depth < 10000; ++depth)
        out << qint16(3) << qint32(1) << qint32(0);
    out << qint16(3) << qint32(0);
    ReadResult result;
    readList(bytes, result);
    QCOMPARE(result.items.size(), 0);
    QCOMPARE(result.status, QDataStream::ReadCorruptData);

    // One level is a group of seals, read completely.
    CZhuHeSeal group;
    group.addToGroup({new CShuiPXSeal()});
    ReadResult single;
    readList(writeList({&group}), single);
    QCOMPARE(single.status, QDataStream::Ok);
    QCOMPARE(single.items.size(), 1);
    QCOMPARE(static_cast<CZhuHeSeal *>(single.items.first())->childItems().size(), 1);
}

void TestItemList::factoryMakesKinds()
{
    QVERIFY(!createSeal(static_cast<SEAL_TYPE>(-1)));
    QVERIFY(!createSeal(static_cast<SEAL_TYPE>(41)));
    QGraphicsItem *group = createSeal(ST_ZHUHE);
    QVERIFY(dynamic_cast<CZhuHeSeal *>(group));
    QVERIFY(group->childItems().isEmpty());
    delete group;

    QGraphicsItem *item = createSeal(ST_SHUIPX);
    auto *line = dynamic_cast<CShuiPXSeal *>(item);
    QVERIFY(line);
    QCOMPARE(int(line->iSealType), 25);
    QCOMPARE(line->sealColor, QColor(255, 0, 0));
    QCOMPARE(line->GetCenterPt(), QPointF(0, 0));
    QVERIFY(line->flags() & QGraphicsItem::ItemIsMovable);
    QVERIFY(line->flags() & QGraphicsItem::ItemIsSelectable);
    delete item;

    // Every kind the factory makes carries its own value.
    for (int type = 1; type <= SEAL_TYPE_LAST; ++type) {
        QGraphicsItem *made = createSeal(static_cast<SEAL_TYPE>(type));
        if (!made)
            continue;
        auto *seal = dynamic_cast<CSealBase *>(made);
        QVERIFY(seal);
        QCOMPARE(int(seal->iSealType), type);
        CSealBase *copy = CSealBase::Copy(seal);
        QVERIFY(copy);
        QCOMPARE(typeid(*copy).name(), typeid(*seal).name());
        delete copy;
        delete made;
    }
}

void TestItemList::previewIcon()
{
    const QImage group = createSealIcon(120, 80, ST_ZHUHE).pixmap(120, 80).toImage();
    QCOMPARE(group.size(), QSize(120, 80));
    for (int y = 0; y < group.height(); ++y)
        for (int x = 0; x < group.width(); ++x)
            QCOMPARE(group.pixelColor(x, y), QColor(255, 255, 255));

    // A 40 x 1 mm line with its round caps, 41 x 1 mm of ink, is wider than high: it spans
    // the width less the margins, at the vertical middle (rows 38 and 39).
    const QImage line = createSealIcon(120, 80, ST_SHUIPX).pixmap(120, 80).toImage();
    line.save(sealTestOutputDir() + "/itemlist-preview-line.png");
    QVERIFY(line.pixelColor(60, 39).red() > 200 && line.pixelColor(60, 39).green() < 80);
    QCOMPARE(line.pixelColor(60, 10), QColor(255, 255, 255));
    QCOMPARE(line.pixelColor(60, 45), QColor(255, 255, 255));
    QVERIFY(line.pixelColor(4, 39).green() < 200);

    // The previews of every kind, for people to look at.
    QImage sheet(10 * 120, 4 * 120, QImage::Format_ARGB32);
    sheet.fill(QColor(230, 230, 230));
    QPainter painter(&sheet);
    for (int type = 1; type <= SEAL_TYPE_LAST; ++type) {
        const QImage preview =
            createSealIcon(116, 116, static_cast<SEAL_TYPE>(type)).pixmap(116, 116).toImage();
        QCOMPARE(preview.size(), QSize(116, 116));
        // Every kind draws some ink but the empty picture item, which stays white.
        int inked = 0;
        for (int y = 0; y < preview.height(); ++y)
            for (int x = 0; x < preview.width(); ++x)
                if (preview.pixelColor(x, y) != QColor(255, 255, 255))
                    ++inked;
        if (type == ST_IMAGE)
            QCOMPARE(inked, 0);
        else
            QVERIFY2(inked > 20, qPrintable(QString("kind %1 draws no ink").arg(type)));
        painter.drawImage(((type - 1) % 10) * 120 + 2, ((type - 1) / 10) * 120 + 2, preview);
    }
    painter.end();
    QVERIFY(sheet.save(sealTestOutputDir() + "/itemlist-previews.png"));
}

void TestItemList::boundsOfList()
{
    QList<QGraphicsItem *> empty;
    QCOMPARE(getBround(empty), QRectF(0, 0, 0, 0));

    CShuiPXSeal flat; // 40 x 0 mm at (0, 0): zero height
    flat.mainKuang.dHeight = 0;
    CShuiPXSeal second;
    second.SetCenterPt(QPointF(100, 50));
    CShuiPXSeal third;
    third.SetCenterPt(QPointF(0, 0));
    QList<QGraphicsItem *> items{&flat, nullptr, &second};
    QCOMPARE(getBround(items), QRectF(8000, 4950, 4000, 100));
    items.append(&third);
    QCOMPARE(getBround(items), QRectF(QPointF(-2000, -50), QPointF(12000, 5050)));
}

void TestItemList::templateTag_data()
{
    QTest::addColumn<QString>("tag");
    QTest::addColumn<bool>("isTemplate");
    QTest::newRow("qhlib") << "qhlib" << true;
    QTest::newRow("upper case") << "QHLIB" << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("longer") << "qhlib " << false;
}

void TestItemList::templateTag()
{
    QFETCH(QString, tag);
    QFETCH(bool, isTemplate);
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out << tag << qint32(1);
    }
    QDataStream in(bytes);
    QCOMPARE(bSealLibFile(in), isTemplate);
    qint32 next = 0;
    in >> next;
    QCOMPARE(next, 1);
}

void TestItemList::reverseString_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("reversed");
    QTest::newRow("word") << "Seal" << "laeS";
    QTest::newRow("empty") << "" << "";
    QTest::newRow("surrogate pair as two units")
        << QString::fromUtf16(u"a\U0001F600") << QString::fromUtf16(u"\xDE00\xD83D" "a");
}

void TestItemList::reverseString()
{
    QFETCH(QString, text);
    QFETCH(QString, reversed);
    reverseQStringUsingStd(text);
    QCOMPARE(text, reversed);
}

SEAL_TEST_MAIN(TestItemList)
#include "tst_itemlist.moc"
