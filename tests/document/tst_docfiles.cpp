// Document and template files: bytes from the format tables, round trips, damaged files.
#include "core/SealFactory.h"
#include "core/SealItemList.h"
#include "document/CMyMdiSubWindow.h"
#include "document/DialogSeam.h"
#include "document/SealDocFile.h"
#include "seals/CShuiPXSeal.h"
#include "seals/CZhuHeSeal.h"
#include "support/sealtest.h"

#include <QBuffer>
#include <QDir>
#include <QCoreApplication>
#include <QSignalSpy>
#include <QDataStream>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLoggingCategory>
#include <QPainter>
#include <QPixmap>
#include <QRegularExpression>
#include <QTemporaryDir>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/resource.h>
#endif

namespace {

// Body of a default horizontal line (kind 25 at (0, 0) mm, red, frame 40 x 1 mm), 179 bytes.
QByteArray defaultLineBodyHex()
{
    // The result is hexadecimal text, not bytes: tests compare it with toHex() of a file, or pass
    // it through fromHex() to build one. The kind stands here as 00000019 (25) and once more in
    // front of the body in the item list, so a one-line document is 2 + 4 + 4 + 179 = 189 bytes.
    return QByteArray("00000001" "00" "00" "00"
                      "0000000000000000" "0000000000000000"
                      "00000019" "00" "01" "00000002"
                      "01" "ffff" "ffff" "0000" "0000" "0000"
                      "0000000000000000" "00" "00000000"
                      "0000000000000000" "00000000" "00" "01" "01" "01"
                      "3ff0000000000000" "3ff0000000000000" "4044000000000000" "00000000"
                      "0000000000000000"
                      "01" "00" "0000000000000000" "4014000000000000" "0000000000000000"
                      "0000000000000000" "4014000000000000" "01" "01" "3fb47ae147ae147b"
                      "00000000" "00" "00" "00"
                      "01" "ffff" "ffff" "0000" "0000" "0000");
}

// "qhlib" as a stream string: byte count 10, then UTF-16 big-endian.
const QByteArray kTagHex = "0000000a" "0071" "0068" "006c" "0069" "0062";

// A file that cannot be opened and an empty file both give an empty array. Comparing two results
// of this function therefore proves something only if one of the files is known to have content.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

// Truncates an existing file. The QFile closes on return, so the bytes can be read back at once,
// and a short write counts as failure.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// One line, a group of two lines and a round official seal.
QList<QGraphicsItem *> sampleItems()
{
    // The items belong to no scene, so the caller deletes them. The different centres keep the
    // lines distinguishable in the written bytes.
    auto *line = new CShuiPXSeal();
    line->SetCenterPt(QPointF(30, 40));
    auto *group = new CZhuHeSeal(nullptr);
    auto *a = new CShuiPXSeal();
    a->SetCenterPt(QPointF(10, 10));
    auto *b = new CShuiPXSeal();
    b->SetCenterPt(QPointF(60, 10));
    group->addToGroup({a, b});
    return {line, group, createSeal(ST_YUANG)};
}

// Builds in memory the same layout that writeSealTemplate puts on disk: tag, format number,
// picture, item list. This allows damage at a chosen offset and reading through a QBuffer. The
// items stay the caller's.
QByteArray templateBytes(const QPixmap &preview, const QList<QGraphicsItem *> &items)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << QStringLiteral("qhlib") << qint32(1) << preview << items;
    return bytes;
}

// The PNG file of a picture as the stream's picture form holds it.
QByteArray pngOf(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// The checksum PNG puts behind each chunk: start with all ones, feed the bits lowest first through
// the reflected polynomial, complement at the end.
quint32 crc32Of(const QByteArray &bytes)
{
    quint32 crc = 0xffffffffu;
    for (char c : bytes) {
        // Without the cast a char of 0x89 could be sign-extended to 0xffffff89 and flip the upper
        // 24 bits of the sum as well.
        crc ^= quint8(c);
        // 0u - (crc & 1u) is all ones when the lowest bit is set and zero otherwise, so the
        // polynomial is applied only for a set bit, without a branch.
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// A chunk is length, type, data and checksum. The length counts the data alone, while the checksum
// covers type and data. IEND with no data thus takes 4 + 4 + 0 + 4 = 12 bytes. QDataStream writes
// big-endian by default, as PNG needs.
QByteArray pngChunk(const char *type, const QByteArray &data)
{
    QByteArray body = QByteArray(type, 4) + data;
    QByteArray chunk;
    QDataStream out(&chunk, QIODevice::WriteOnly);
    out << quint32(data.size());
    // Raw, because operator<< for a QByteArray would put a second length in front.
    out.writeRawData(body.constData(), int(body.size()));
    out << crc32Of(body);
    return chunk;
}

// A PNG file whose header says width x height, with data that decodes to no picture.
QByteArray pngHeaderOnly(quint32 width, quint32 height)
{
    // The signature and the checksums are right, so a reader can learn the size from the header;
    // only the picture data is useless.
    QByteArray header;
    QDataStream out(&header, QIODevice::WriteOnly);
    // These are the 13 bytes of an IHDR: two sizes of four bytes, depth 8, colour type 6 (RGB with
    // alpha), then compression, filter and interlace methods, all 0.
    out << width << height << quint8(8) << quint8(6) << quint8(0) << quint8(0) << quint8(0);
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + pngChunk("IHDR", header)
           + pngChunk("IDAT", QByteArray("no deflate data at all")) + pngChunk("IEND", {});
}
} // namespace

// Tests the file functions directly first and then the same files through a window, whose dialogs
// are answered by a ScriptedDialogSeam. Qt Test runs the slots in the order declared and calls a
// function once per row of its _data partner.
class TestDocFiles : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void documentBytes_data();
    void documentBytes();
    void documentRoundTripKeepsBytesAndOrder();
    void emptyTemplateBytes();
    void templateHeaderAndPreview();
    void templateFormatNumberIsNotChecked();
    void largePreviewIsNotDecoded_data();
    void largePreviewIsNotDecoded();
    void embossedTemplatePreviewFitsTheList();
    void damagedFilesAreRefused_data();
    void damagedFilesAreRefused();
    void cutAtEveryOffsetIsRefused_data();
    void cutAtEveryOffsetIsRefused();
    void flippedBytesNeverCrash();
    void unwritablePlaceFailsAndKeepsOldFile();
    void windowSavesAndReopens();
    void saveOpenSaveKeepsBytesAndStacking();
    void templateKeepsStackingOrder();
    void typedNamesGetTheSuffix_data();
    void typedNamesGetTheSuffix();
    void windowTemplates();
    void saveDialogStartingPaths();
    void failedWriteAsksForNameAgain();
    void failedCommitKeepsOldFileAndModifiedState();
    void refusedFilesLeaveEmptyPage_data();
    void refusedFilesLeaveEmptyPage();
    void cancelledDialogsChangeNothing();

private:
    // One folder for the whole run. Files left by one case or row are still there for the next, so
    // a case that needs an absent file must remove it, and one that counts files needs its own
    // folder or a name of its own.
    QTemporaryDir dir;
};

// Runs before each test function and each data row; when the check fails, Qt Test does not run
// that function.
void TestDocFiles::init()
{
    QVERIFY(dir.isValid());
}

void TestDocFiles::documentBytes_data()
{
    // A document is a two-byte list version (3), a four-byte item count, and for each item a
    // four-byte kind followed by its body. With no items that leaves 2 + 4 = 6 bytes.
    QTest::addColumn<int>("lines");
    QTest::addColumn<QByteArray>("hex");
    QTest::newRow("empty page: six bytes") << 0 << QByteArray("0003" "00000000");
    QTest::newRow("one default line")
        << 1 << QByteArray("0003" "00000001" "00000019") + defaultLineBodyHex();
}

void TestDocFiles::documentBytes()
{
    QFETCH(int, lines);
    QFETCH(QByteArray, hex);
    QList<QGraphicsItem *> items;
    for (int i = 0; i < lines; ++i)
        items.append(new CShuiPXSeal());
    const QString path = dir.filePath(QStringLiteral("doc.qhz"));
    QCOMPARE(writeSealDocument(path, items), SealFileStatus::Ok);
    // The writer leaves the items with the caller. They can go before the file is read, since the
    // reader creates new ones.
    qDeleteAll(items);
    QCOMPARE(readFile(path).toHex(), hex);

    // Reading back is checked apart from the bytes: a writer and a reader could agree with each
    // other and still both depart from the table, or the reader alone could be wrong.
    QList<QGraphicsItem *> back;
    QCOMPARE(readSealDocument(path, back), SealFileStatus::Ok);
    QCOMPARE(back.size(), lines);
    if (lines == 1) {
        auto *line = dynamic_cast<CShuiPXSeal *>(back.first());
        QVERIFY(line);
        QCOMPARE(line->mainKuang.dWidth, 40.0);
    }
    qDeleteAll(back);
}

// The explicit checks cover order and types. Writing the items read back and comparing the two
// files covers the remaining stored fields: a value lost or changed in reading would show as a
// different byte.
void TestDocFiles::documentRoundTripKeepsBytesAndOrder()
{
    QList<QGraphicsItem *> items = sampleItems();
    const QString first = dir.filePath(QStringLiteral("first.qhz"));
    const QString second = dir.filePath(QStringLiteral("second.qhz"));
    QCOMPARE(writeSealDocument(first, items), SealFileStatus::Ok);
    qDeleteAll(items);

    QList<QGraphicsItem *> back;
    QCOMPARE(readSealDocument(first, back), SealFileStatus::Ok);
    QCOMPARE(back.size(), 3);
    QVERIFY(dynamic_cast<CShuiPXSeal *>(back.at(0)));
    auto *group = dynamic_cast<CZhuHeSeal *>(back.at(1));
    QVERIFY(group);
    QCOMPARE(group->members().size(), 2);
    // The cast is unchecked, so it relies on the third item being a seal and not a group, as
    // sampleItems() builds it.
    QCOMPARE(static_cast<CSealBase *>(back.at(2))->iSealType, ST_YUANG);
    QCOMPARE(writeSealDocument(second, back), SealFileStatus::Ok);
    qDeleteAll(back);
    QCOMPARE(readFile(second), readFile(first));
}

void TestDocFiles::emptyTemplateBytes()
{
    // Nothing selected: the tag, the number 1, an empty picture (marker 0) and no items.
    const QString path = dir.filePath(QStringLiteral("empty.qhzl"));
    QCOMPARE(writeSealTemplate(path, QPixmap(), {}), SealFileStatus::Ok);
    QCOMPARE(readFile(path).toHex(),
             kTagHex + QByteArray("00000001" "00000000" "0003" "00000000"));

    QList<QGraphicsItem *> items;
    // Starts as a real 3 x 3 picture, so that isNull() below shows the reader cleared it and did
    // not merely leave it alone.
    QImage preview(3, 3, QImage::Format_ARGB32);
    QCOMPARE(readSealTemplate(path, items, &preview), SealFileStatus::Ok);
    QVERIFY(items.isEmpty());
    QVERIFY(preview.isNull());
}

void TestDocFiles::largePreviewIsNotDecoded_data()
{
    QTest::addColumn<QByteArray>("png");
    QTest::addColumn<QSize>("shown"); // the preview handed out; empty for none
    // 2048 * 2048 is 4194304 pixels, exactly 4 Mi, and must still be shown. One more row gives
    // 4196352 and must not be.
    QImage square(2048, 2048, QImage::Format_RGB32);
    square.fill(Qt::white);
    QImage taller(2048, 2049, QImage::Format_RGB32);
    taller.fill(Qt::white);
    // 4 Mi pixels is the bound of every picture read.
    QTest::newRow("2048 x 2048, at the bound") << pngOf(square) << QSize(2048, 2048);
    QTest::newRow("2048 x 2049, a row above it") << pngOf(taller) << QSize();
    // 5700 * 5700 is about 32.5 million pixels. As the data cannot be decoded, the row passes only
    // if the size in the header is enough to drop the picture and to find the items behind it.
    QTest::newRow("5700 x 5700 in its header, no picture data")
        << pngHeaderOnly(5700, 5700) << QSize();
}

// A preview above the picture bound is never decoded: the items behind it are read
// without it, and the list gets no picture (a placeholder) instead of a second's wait.
void TestDocFiles::largePreviewIsNotDecoded()
{
    QFETCH(QByteArray, png);
    QFETCH(QSize, shown);
    QByteArray bytes;
    {
        // The block ends the stream before bytes is used.
        QDataStream out(&bytes, QIODevice::WriteOnly);
        // The first 1 is the format number, the second the marker saying that a picture follows.
        // The PNG is then added raw, as the picture form has no length in front of it.
        out << QStringLiteral("qhlib") << qint32(1) << qint32(1);
        out.writeRawData(png.constData(), int(png.size()));
        QList<QGraphicsItem *> items = sampleItems();
        out << items;
        qDeleteAll(items);
    }
    const QString path = dir.filePath(QStringLiteral("large.qhzl"));
    QVERIFY(writeFile(path, bytes));

    // The first read asks for no preview. The items lie behind the PNG, so getting three of them
    // shows that the reader finds the end of the picture even when nobody wants it.
    QList<QGraphicsItem *> items;
    QCOMPARE(readSealTemplate(path, items), SealFileStatus::Ok);
    QCOMPARE(items.size(), 3);
    qDeleteAll(items);

    const QRegularExpression notShown(QStringLiteral("a preview of .* is not shown"));
    QImage preview;
    // An announced message covers one occurrence and fails the test if it never comes. It is
    // therefore announced again before each read that hands out a preview, which also proves that
    // the warning is given.
    if (shown.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, notShown);
    // qDeleteAll leaves the old pointers in the list, so a size of 3 and not 6 also shows that the
    // reader replaces the list's contents instead of appending.
    QCOMPARE(readSealTemplate(path, items, &preview), SealFileStatus::Ok);
    QCOMPARE(items.size(), 3);
    qDeleteAll(items);
    // A null QImage has the size (0, 0), while the QSize() in the table is (-1, -1). Both count as
    // empty, hence the translation.
    QCOMPARE(preview.size(), shown.isEmpty() ? QSize(0, 0) : shown);
    if (shown.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, notShown);
    QCOMPARE(readSealTemplatePreview(path, preview), SealFileStatus::Ok);
    QCOMPARE(preview.size(), shown.isEmpty() ? QSize(0, 0) : shown);
}

// An embossed seal's relief picture is as large as its emblem; the template keeps it
// scaled to the 120 x 120 of a preview.
void TestDocFiles::embossedTemplatePreviewFitsTheList()
{
    CMyMdiSubWindow window;
    auto *seal = static_cast<CSealBase *>(createSeal(ST_YUANG));
    QImage emblem(400, 200, QImage::Format_ARGB32);
    emblem.fill(QColor(255, 255, 255));
    // The unnamed painter is destroyed at the end of this statement, so painting is finished
    // before the image is assigned to the seal. The block covers x 100 to 299 and y 50 to 149.
    QPainter(&emblem).fillRect(QRect(100, 50, 200, 100), QColor(200, 0, 0));
    seal->sealIcon.iconImage = emblem;
    seal->sealIcon.bHasIcon = true;
    seal->sealIcon.bStarIcon = false;
    seal->bEmboss = true;
    QList<QGraphicsItem *> placed{seal};
    window.getView()->addSealItems(placed);
    seal->setSelected(true);
    // The requested 120 x 120 has no effect on a relief picture, which comes back in the emblem's
    // size. The smaller preview below must therefore come from the saving of the template.
    QCOMPARE(window.selectedItemsToImg(120, 120, true, false).size(), QSize(400, 200));

    // While this object lives, DialogSeam::instance() answers from its queues. The window asks for
    // file names and shows its messages through that instance, so no real dialog opens.
    ScriptedDialogSeam seam;
    const QString path = dir.filePath(QStringLiteral("embossed.qhzl"));
    seam.fileAnswers << path;
    window.saveAsTemp();
    QList<QGraphicsItem *> items;
    QImage preview;
    QCOMPARE(readSealTemplate(path, items, &preview), SealFileStatus::Ok);
    QCOMPARE(items.size(), 1);
    qDeleteAll(items);
    // 400 x 200 fitted into 120 x 120 is scaled by 0.3 to 120 x 60. The red block then lies at
    // about x 30 to 90 and y 15 to 45: (60, 30) is its middle and (2, 2) is well outside.
    QCOMPARE(preview.size(), QSize(120, 60));
    // Still the emblem's picture: the red block in the middle, clear (white made
    // transparent) at the edge.
    QVERIFY(preview.pixelColor(60, 30).red() > 150 && preview.pixelColor(60, 30).green() < 80);
    QCOMPARE(preview.pixelColor(2, 2).alpha(), 0);
}

void TestDocFiles::templateHeaderAndPreview()
{
    QPixmap preview(120, 120);
    preview.fill(QColor(255, 255, 255));
    {
        // The painter must end before the pixmap is written, hence the block. Red covers x 40 to
        // 79 and y 10 to 109, so of the two pixels checked below (60, 60) is red and (20, 60)
        // stays white.
        QPainter painter(&preview);
        painter.fillRect(QRect(40, 10, 40, 100), QColor(255, 0, 0));
    }
    QList<QGraphicsItem *> items{new CShuiPXSeal()};
    const QString path = dir.filePath(QStringLiteral("one.qhzl"));
    QCOMPARE(writeSealTemplate(path, preview, items), SealFileStatus::Ok);
    qDeleteAll(items);

    // The PNG's length depends on the encoder, so the file is checked from both ends: 14 bytes of
    // tag, 4 of format number and 4 of marker put the signature at offset 22, and the item list
    // must be the tail.
    const QByteArray bytes = readFile(path);
    // Tag, format 1, picture marker 1, then a PNG signature.
    QCOMPARE(bytes.left(22).toHex(), kTagHex + QByteArray("00000001" "00000001"));
    QCOMPARE(bytes.mid(22, 8).toHex(), QByteArray("89504e470d0a1a0a"));
    // The file ends with the item list of one default line.
    const QByteArray list = QByteArray::fromHex(QByteArray("0003" "00000001" "00000019")
                                                + defaultLineBodyHex());
    QVERIFY(bytes.endsWith(list));

    QList<QGraphicsItem *> back;
    QImage picture;
    QCOMPARE(readSealTemplate(path, back, &picture), SealFileStatus::Ok);
    QCOMPARE(back.size(), 1);
    QCOMPARE(picture.size(), QSize(120, 120));
    QCOMPARE(picture.pixelColor(60, 60), QColor(255, 0, 0));
    QCOMPARE(picture.pixelColor(20, 60), QColor(255, 255, 255));
    qDeleteAll(back);
}

void TestDocFiles::templateFormatNumberIsNotChecked()
{
    // Format number 7 instead of 1, with everything behind it in the usual layout. The reader has
    // to pass over the number and still deliver the item.
    QByteArray bytes = QByteArray::fromHex(kTagHex + "00000007" "00000000" "0003" "00000001"
                                           "00000019" + defaultLineBodyHex());
    const QString path = dir.filePath(QStringLiteral("seven.qhzl"));
    QVERIFY(writeFile(path, bytes));
    QList<QGraphicsItem *> items;
    QCOMPARE(readSealTemplate(path, items), SealFileStatus::Ok);
    QCOMPARE(items.size(), 1);
    qDeleteAll(items);
}

void TestDocFiles::damagedFilesAreRefused_data()
{
    QTest::addColumn<bool>("isTemplate");
    QTest::addColumn<QByteArray>("hex");
    QTest::newRow("empty document file") << false << QByteArray();
    QTest::newRow("list version 9") << false << QByteArray("0009" "00000000");
    // The count claims 2147483647 items and four bytes follow. A reader that reserved room for the
    // count before reading would ask for that many entries.
    QTest::newRow("count beyond the bytes") << false << QByteArray("0003" "7fffffff" "00000019");
    // 0x63 is kind 99. In this row and the next the list is otherwise well formed up to the kind,
    // so the kind itself must cause the refusal.
    QTest::newRow("unknown kind") << false << QByteArray("0003" "00000001" "00000063");
    QTest::newRow("negative kind") << false << QByteArray("0003" "00000001" "ffffffff");
    QTest::newRow("body cut short") << false
                                    << QByteArray("0003" "00000001" "00000019" "00000001");
    // The last letter is 0042, "B", where the tag has 0062, "b": the comparison must heed case.
    QTest::newRow("tag in another case")
        << true << QByteArray("0000000a" "0071" "0068" "006c" "0069" "0042" "00000001"
                              "00000000" "0003" "00000000");
    // Read as a template, the first four bytes 00030000 become a string length of 196608, with
    // only two bytes left to fill it.
    QTest::newRow("document read as template") << true << QByteArray("0003" "00000000");
    // 0x7ffffffe is even, so it cannot be refused merely as an odd byte count for UTF-16 text; the
    // missing bytes have to be noticed.
    QTest::newRow("tag of huge length") << true << QByteArray("7ffffffe" "0071");
    // The marker promises a picture, but the item list follows directly and would be taken for PNG
    // data.
    QTest::newRow("preview marker without picture")
        << true << kTagHex + QByteArray("00000001" "00000001" "0003" "00000000");
    QTest::newRow("preview that is no PNG")
        << true << kTagHex + QByteArray("00000001" "00000001" "89504e470d0a1a0a" "00000000");
    // Marker 0 is a valid empty picture. The file ends there, before the list version.
    QTest::newRow("template without items")
        << true << kTagHex + QByteArray("00000001" "00000000");
}

// The file name has no suffix: the function called decides how the bytes are read, not the name. A
// refusal must also leave the list empty, so there is nothing for the caller to delete, and give a
// detail text.
void TestDocFiles::damagedFilesAreRefused()
{
    QFETCH(bool, isTemplate);
    QFETCH(QByteArray, hex);
    const QString path = dir.filePath(QStringLiteral("damaged"));
    QVERIFY(writeFile(path, QByteArray::fromHex(hex)));
    QList<QGraphicsItem *> items;
    QString detail;
    // No preview is requested here, so the rows with a broken picture show that such a file is
    // refused even when the picture is not wanted.
    const SealFileStatus status = isTemplate ? readSealTemplate(path, items, nullptr, &detail)
                                             : readSealDocument(path, items, &detail);
    QCOMPARE(status, SealFileStatus::BadFormat);
    QVERIFY(items.isEmpty());
    QVERIFY(!detail.isEmpty());
}

void TestDocFiles::cutAtEveryOffsetIsRefused_data()
{
    QTest::addColumn<bool>("isTemplate");
    QPixmap preview(12, 12);
    preview.fill(QColor(0, 0, 255));
    QList<QGraphicsItem *> items = sampleItems();
    QByteArray document;
    {
        // Streaming the list gives the same bytes as a document file, which has nothing in front
        // of the list.
        QDataStream out(&document, QIODevice::WriteOnly);
        out << items;
    }
    const QByteArray tmpl = templateBytes(preview, items);
    qDeleteAll(items);
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("document") << false << document;
    QTest::newRow("template") << true << tmpl;
}

void TestDocFiles::cutAtEveryOffsetIsRefused()
{
    QFETCH(bool, isTemplate);
    QFETCH(QByteArray, bytes);
    // libpng itself prints its complaints about the cut pictures to stderr.
    QLoggingCategory::setFilterRules(QStringLiteral("qt.gui.imageio=false"));
    // The cuts run from 0 to size - 1, so the complete file is not among them. Even with only the
    // last byte missing the read must fail and hand out no items.
    for (int cut = 0; cut < bytes.size(); ++cut) {
        QBuffer buffer;
        buffer.setData(bytes.left(cut));
        QVERIFY(buffer.open(QIODevice::ReadOnly));
        QList<QGraphicsItem *> items;
        SealFileStatus status;
        if (isTemplate) {
            // Templates can be read from the buffer directly. Documents are read by path here, so
            // the shortened bytes are written to a file for each cut.
            status = readSealTemplate(&buffer, items);
        } else {
            const QString path = dir.filePath(QStringLiteral("cut.qhz"));
            QVERIFY(writeFile(path, bytes.left(cut)));
            status = readSealDocument(path, items);
        }
        // QFAIL with a text, because a plain comparison would not tell at which offset the read
        // succeeded.
        if (status != SealFileStatus::BadFormat)
            QFAIL(qPrintable(QStringLiteral("cut at %1 was accepted").arg(cut)));
        QVERIFY(items.isEmpty());
    }
}

// Inverts one byte at a time. Ok is allowed as an outcome, since a changed byte may still form a
// valid value, such as another coordinate; what must hold is a proper status, and an empty list
// after a refusal.
void TestDocFiles::flippedBytesNeverCrash()
{
    QPixmap preview(8, 8);
    preview.fill(QColor(0, 128, 0));
    QList<QGraphicsItem *> items = sampleItems();
    const QByteArray bytes = templateBytes(preview, items);
    qDeleteAll(items);
    // The rule applies to the whole process and stays in force for the cases that run later.
    QLoggingCategory::setFilterRules(QStringLiteral("qt.gui.imageio=false"));
    int refused = 0;
    for (int i = 0; i < bytes.size(); ++i) {
        QByteArray flipped = bytes;
        flipped[i] = char(flipped.at(i) ^ 0xff);
        // The buffer works on flipped itself and makes no copy, so the array has to be declared
        // before it and outlive it.
        QBuffer buffer(&flipped);
        QVERIFY(buffer.open(QIODevice::ReadOnly));
        QList<QGraphicsItem *> back;
        const SealFileStatus status = readSealTemplate(&buffer, back);
        QVERIFY(status == SealFileStatus::Ok || status == SealFileStatus::BadFormat);
        if (status == SealFileStatus::BadFormat) {
            QVERIFY(back.isEmpty());
            ++refused;
        }
        qDeleteAll(back);
    }
    // Every byte of the tag and the picture is guarded.
    QVERIFY(refused >= 18);
}

void TestDocFiles::unwritablePlaceFailsAndKeepsOldFile()
{
    QList<QGraphicsItem *> items{new CShuiPXSeal()};
    // Saving does not create missing folders, so this path cannot be opened.
    const QString missing = dir.filePath(QStringLiteral("no such folder/doc.qhz"));
    QString detail;
    QCOMPARE(writeSealDocument(missing, items, &detail), SealFileStatus::OpenFailed);
    QVERIFY(!detail.isEmpty());
    // Here the target is an existing folder. The write must fail and the folder must still be one
    // afterwards.
    QCOMPARE(writeSealTemplate(dir.path(), QPixmap(), items), SealFileStatus::OpenFailed);
    QVERIFY(QFileInfo(dir.path()).isDir());
    qDeleteAll(items);
}

namespace {
CShuiPXSeal *lineAt(double x, double y)
{
    auto *line = new CShuiPXSeal();
    line->SetCenterPt(QPointF(x, y));
    return line;
}

// The list is taken by value, so the caller's own list keeps its order whatever the view does with
// this one. The tests do not delete items placed here, unlike those they read from a file.
void putOnPage(CMyMdiSubWindow &window, QList<QGraphicsItem *> items)
{
    window.getView()->addSealItems(items);
}

// The dialogs start below the folder of the executable, not below the current directory.
QString appFolder()
{
    return QCoreApplication::applicationDirPath();
}
} // namespace

void TestDocFiles::windowSavesAndReopens()
{
    ScriptedDialogSeam seam;
    const QString path = dir.filePath(QStringLiteral("page.qhz"));
    CMyMdiSubWindow window;
    window.getView()->setDocModify(true);
    // Created after the page was marked modified, so the count of 1 below belongs to the save
    // alone.
    QSignalSpy modified(&window, &CMyMdiSubWindow::docModied);
    seam.fileAnswers << path;
    window.save();
    QCOMPARE(seam.saveRequests.size(), 1);
    QCOMPARE(seam.saveRequests.at(0).caption, QStringLiteral("另存为"));
    QCOMPARE(seam.saveRequests.at(0).dir, appFolder() + QStringLiteral("/My Seals/"));
    QCOMPARE(seam.saveRequests.at(0).filter, QStringLiteral("印章文件(*.qhz)"));
    QCOMPARE(readFile(path).toHex(), QByteArray("0003" "00000000"));
    QCOMPARE(window.windowTitle(), path);
    QCOMPARE(window.getFileName(), path);
    QVERIFY(!window.docIsModify());
    QCOMPARE(modified.count(), 1);

    // The file exists now: the next save asks nothing.
    putOnPage(window, {new CShuiPXSeal()});
    window.setDocModidy(true);
    window.save();
    QCOMPARE(seam.saveRequests.size(), 1);
    QCOMPARE(readFile(path).toHex(),
             QByteArray("0003" "00000001" "00000019") + defaultLineBodyHex());
    QVERIFY(!window.docIsModify());
    QVERIFY(seam.messages.isEmpty());

    // A second window reads the file, so nothing still held by the first one can hide a value
    // missing from it. Opening announces the unmodified state once, as saving does.
    CMyMdiSubWindow opened;
    QSignalSpy openedModified(&opened, &CMyMdiSubWindow::docModied);
    seam.fileAnswers << path;
    opened.openFile();
    QCOMPARE(seam.openRequests.size(), 1);
    QCOMPARE(seam.openRequests.at(0).caption, QStringLiteral("打开文件"));
    QCOMPARE(seam.openRequests.at(0).dir, appFolder());
    QCOMPARE(seam.openRequests.at(0).filter, QStringLiteral("印章文件(*.qhz)"));
    QCOMPARE(opened.getSealNum(), 1);
    QCOMPARE(opened.windowTitle(), path);
    QCOMPARE(opened.getFileName(), path);
    QVERIFY(!opened.docIsModify());
    QCOMPARE(openedModified.count(), 1);
    QVERIFY(opened.getAllSeals().first()->flags() & QGraphicsItem::ItemIsSelectable);
}

void TestDocFiles::saveOpenSaveKeepsBytesAndStacking()
{
    // Every kind and a group, all overlapping around one point: the stacking shows in
    // the bytes, which must come back identical from save -> open -> save.
    ScriptedDialogSeam seam;
    CMyMdiSubWindow window;
    QList<QGraphicsItem *> items;
    for (int kind = ST_LIANGZI; kind <= ST_IMAGE; ++kind) {
        auto *seal = static_cast<CSealBase *>(createSeal(SEAL_TYPE(kind)));
        // The centres stay within x 80 to 84 and y 90 to 96, so the seals lie over one another.
        // The remainders by 5 and 7 repeat as a pair only after 35 kinds, so neighbours do not
        // share a centre.
        seal->SetCenterPt(QPointF(80 + kind % 5, 90 + kind % 7));
        items.append(seal);
    }
    auto *group = new CZhuHeSeal(nullptr);
    group->addToGroup({lineAt(79, 90), lineAt(83, 92)});
    // Inserted in the middle, so the group has seals both below and above it and its own place in
    // the stack is tested too.
    items.insert(17, group);
    putOnPage(window, items);
    // getAllSeals() lists the topmost item first, the reverse of the order of adding. The 41 are
    // the 40 kinds and the group.
    const QList<QGraphicsItem *> stacked = window.getAllSeals();
    QCOMPARE(stacked.size(), 41);
    // Added later stands above: the last item added is on top.
    QCOMPARE(stacked.first(), items.last());

    const QString first = dir.filePath(QStringLiteral("every kind.qhz"));
    const QString second = dir.filePath(QStringLiteral("again.qhz"));
    // The answers are used up in order: the name for save, the file to open, and the name for save
    // as.
    seam.fileAnswers << first << first << second;
    window.save();
    CMyMdiSubWindow opened;
    QVERIFY(opened.openFile());
    const QList<QGraphicsItem *> back = opened.getAllSeals();
    QCOMPARE(back.size(), 41);
    for (int i = 0; i < back.size(); ++i) {
        QCOMPARE(back.at(i)->type(), stacked.at(i)->type());
        // Only seals have iSealType, hence the checked cast. The item compared with it can be cast
        // unchecked, since type() has just matched.
        if (auto *seal = dynamic_cast<CSealBase *>(back.at(i)))
            QCOMPARE(seal->iSealType, static_cast<CSealBase *>(stacked.at(i))->iSealType);
    }
    opened.saveAs();
    QCOMPARE(readFile(second), readFile(first));
    // Two files that both failed to open would compare equal as empty arrays; the size rules that
    // out.
    QCOMPARE(readFile(first).size() > 6000, true);
}

void TestDocFiles::templateKeepsStackingOrder()
{
    // The selection is stored topmost first, whatever order the scene reports it in,
    // and an opened template stacks as the page did.
    ScriptedDialogSeam seam;
    CMyMdiSubWindow window;
    QList<QGraphicsItem *> items;
    for (int i = 0; i < 6; ++i)
        items.append(lineAt(50 + i, 50));
    putOnPage(window, items);
    for (QGraphicsItem *item : items)
        item->setSelected(true);
    const QString path = dir.filePath(QStringLiteral("stack.qhzl"));
    seam.fileAnswers << path << path;
    window.saveAsTemp();
    QList<QGraphicsItem *> stored;
    QCOMPARE(readSealTemplate(path, stored), SealFileStatus::Ok);
    QCOMPARE(stored.size(), 6);
    // The lines were added at x 50 to 55, so the last one, at 55, is on top and must be stored
    // first: index 0 gives 55 and index 5 gives 50.
    for (int i = 0; i < 6; ++i)
        QCOMPARE(static_cast<CSealBase *>(stored.at(i))->GetCenterPt(), QPointF(55 - i, 50));
    qDeleteAll(stored);

    // Simply adding the stored items from first to last would turn the stack over and put x 50 on
    // top, as later additions stand above. Opening has to bring x 55 back to the top.
    CMyMdiSubWindow opened;
    QVERIFY(opened.openTemFile());
    const QList<QGraphicsItem *> back = opened.getAllSeals();
    QCOMPARE(back.size(), 6);
    for (int i = 0; i < 6; ++i)
        QCOMPARE(static_cast<CSealBase *>(back.at(i))->GetCenterPt(), QPointF(55 - i, 50));
}

void TestDocFiles::typedNamesGetTheSuffix_data()
{
    QTest::addColumn<int>("operation"); // 0 save, 1 save as, 2 save as template
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    // The rule behind the rows: the suffix is added only if the file name itself has none. Another
    // suffix such as .bak stays, a closing stop is not doubled, and the stop in the folder name
    // v1.2 does not count.
    QTest::newRow("document without suffix") << 0 << "合同章" << "合同章.qhz";
    QTest::newRow("document with its suffix") << 0 << "合同章.qhz" << "合同章.qhz";
    QTest::newRow("document with another suffix") << 1 << "合同章.bak" << "合同章.bak";
    QTest::newRow("name ending in a stop") << 1 << "合同章." << "合同章.qhz";
    QTest::newRow("save as without suffix") << 1 << "财务章" << "财务章.qhz";
    QTest::newRow("stop only in the folder name") << 1 << "v1.2/财务章" << "v1.2/财务章.qhz";
    QTest::newRow("template without suffix") << 2 << "模版一" << "模版一.qhzl";
    QTest::newRow("template with its suffix") << 2 << "模版一.qhzl" << "模版一.qhzl";
}

void TestDocFiles::typedNamesGetTheSuffix()
{
    QFETCH(int, operation);
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    // A folder of its own for each row, because the files in it are counted below.
    QTemporaryDir scratch;
    QVERIFY(QDir(scratch.path()).mkpath(QStringLiteral("v1.2")));
    ScriptedDialogSeam seam;
    CMyMdiSubWindow window;
    CShuiPXSeal *line = lineAt(20, 20);
    putOnPage(window, {line});
    line->setSelected(true);
    window.setDocModidy(true);
    seam.fileAnswers << scratch.filePath(typed);
    if (operation == 0)
        window.save();
    else if (operation == 1)
        window.saveAs();
    else
        window.saveAsTemp();
    QVERIFY(seam.messages.isEmpty());
    const QString path = scratch.filePath(stored);
    // An empty document takes six bytes, so a larger file shows that the line was stored as well.
    QVERIFY(QFileInfo(path).size() > 6);
    // entryList does not descend into folders, so v1.2 is listed separately. Exactly one file
    // means nothing was left under the typed name or a temporary one.
    QStringList all = QDir(scratch.path()).entryList(QDir::Files);
    all << QDir(scratch.filePath(QStringLiteral("v1.2"))).entryList(QDir::Files);
    QCOMPARE(all.size(), 1);
    if (operation < 2) {
        QCOMPARE(window.getFileName(), path);
        QCOMPARE(window.windowTitle(), path);
        QVERIFY(!window.docIsModify());
    } else {
        QVERIFY(window.getFileName().isEmpty());
    }
}

void TestDocFiles::windowTemplates()
{
    ScriptedDialogSeam seam;
    const QString emptyPath = dir.filePath(QStringLiteral("none.qhzl"));
    const QString onePath = dir.filePath(QStringLiteral("one.qhzl"));
    CMyMdiSubWindow window;
    CShuiPXSeal *line = lineAt(50, 50);
    // The second line is never selected. The template saved below must hold one item, so only the
    // selection goes into it.
    putOnPage(window, {line, lineAt(90, 90)});
    window.setWindowTitle(QStringLiteral("untitled"));
    window.getView()->setDocModify(true);

    // With nothing selected the template is still written, with the empty picture and no items.
    seam.fileAnswers << emptyPath;
    window.saveAsTemp();
    QCOMPARE(seam.saveRequests.at(0).filter, QStringLiteral("印章文件(*.qhzl)"));
    QCOMPARE(seam.saveRequests.at(0).dir, appFolder() + QStringLiteral("/SealLibs/"));
    QCOMPARE(readFile(emptyPath).toHex(),
             kTagHex + QByteArray("00000001" "00000000" "0003" "00000000"));

    line->setSelected(true);
    seam.fileAnswers << onePath;
    window.saveAsTemp();
    const QByteArray bytes = readFile(onePath);
    QCOMPARE(bytes.left(22).toHex(), kTagHex + QByteArray("00000001" "00000001"));
    QList<QGraphicsItem *> items;
    QImage preview;
    QCOMPARE(readSealTemplate(onePath, items, &preview), SealFileStatus::Ok);
    QCOMPARE(items.size(), 1);
    QCOMPARE(static_cast<CSealBase *>(items.first())->GetCenterPt(), QPointF(50, 50));
    qDeleteAll(items);
    QCOMPARE(preview.size(), QSize(120, 120));
    // The document itself is untouched.
    QVERIFY(window.getFileName().isEmpty());
    QCOMPARE(window.windowTitle(), QStringLiteral("untitled"));
    QVERIFY(window.docIsModify());
    QVERIFY(seam.messages.isEmpty());

    // Opening a template sets the title but no file name. The page counts as a new document, so
    // its first save cannot overwrite the template unasked.
    CMyMdiSubWindow opened;
    seam.fileAnswers << onePath;
    opened.openTemFile();
    QCOMPARE(seam.openRequests.last().caption, QStringLiteral("打开模版文件"));
    QCOMPARE(seam.openRequests.last().filter, QStringLiteral("模版文件(*.qhzl)"));
    QCOMPARE(opened.getSealNum(), 1);
    QCOMPARE(opened.windowTitle(), onePath);
    QVERIFY(opened.getFileName().isEmpty());
    // Its first save asks for a name; cancelling leaves the template as it was.
    const int asked = seam.saveRequests.size();
    // No answer is left in the queue, which the seam treats as a cancelled dialog.
    opened.save();
    QCOMPARE(seam.saveRequests.size(), asked + 1);
    QCOMPARE(readFile(onePath), bytes);
}

void TestDocFiles::saveDialogStartingPaths()
{
    ScriptedDialogSeam seam;
    // Two stops in the name tell the first from the last: the proposed name must be "named", not
    // "named.doc".
    const QString path = dir.filePath(QStringLiteral("named.doc.qhz"));
    CMyMdiSubWindow window;
    seam.fileAnswers << path;
    window.save();
    // Both dialogs are cancelled for want of an answer; only the paths they were asked to start
    // with matter here.
    window.saveAs();
    window.saveAsTemp();
    QCOMPARE(seam.saveRequests.size(), 3);
    // The document folder with the file's name up to its first full stop.
    QCOMPARE(seam.saveRequests.at(1).dir, appFolder() + QStringLiteral("/My Seals/named"));
    QCOMPARE(seam.saveRequests.at(1).filter, QStringLiteral("印章文件(*.qhz)"));
    // The template dialog starts in the template folder with the document's name.
    QCOMPARE(seam.saveRequests.at(2).dir, appFolder() + QStringLiteral("/SealLibs/named"));
}

void TestDocFiles::failedWriteAsksForNameAgain()
{
    ScriptedDialogSeam seam;
    const QString good = dir.filePath(QStringLiteral("good.qhz"));
    const QString bad = dir.filePath(QStringLiteral("missing folder/bad.qhz"));
    CMyMdiSubWindow window;
    seam.fileAnswers << good << bad;
    window.save();
    window.setDocModidy(true);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Saving .*bad.qhz failed")));
    window.saveAs();
    QCOMPARE(seam.messages.size(), 1);
    // A reference into the seam's list, good only while no further message is added.
    const SealMessage &box = seam.messages.first();
    QCOMPARE(box.icon, QMessageBox::Critical);
    QCOMPARE(box.title, QStringLiteral("警告"));
    QCOMPARE(box.text, bad + QStringLiteral("文件打开出错！"));
    QCOMPARE(box.buttons, QMessageBox::Ok);
    QCOMPARE(box.parent, &window);
    // The failed save as keeps the title and the modified mark but drops the file name. The next
    // save therefore asks again and does not quietly write to the earlier file.
    QCOMPARE(window.windowTitle(), good);
    QVERIFY(window.docIsModify());
    QVERIFY(window.getFileName().isEmpty());
    QCOMPARE(readFile(good).toHex(), QByteArray("0003" "00000000"));
    // The title still shows the old path, but the next save asks for a name.
    window.save();
    // Three requests: the first save, the failed save as, and the save after it.
    QCOMPARE(seam.saveRequests.size(), 3);
}

void TestDocFiles::failedCommitKeepsOldFileAndModifiedState()
{
#ifdef Q_OS_UNIX
    ScriptedDialogSeam seam;
    const QString path = dir.filePath(QStringLiteral("kept.qhz"));
    CMyMdiSubWindow window;
    seam.fileAnswers << path;
    window.save();
    const QByteArray saved = readFile(path);
    QCOMPARE(saved.size(), 6);
    putOnPage(window, {lineAt(10, 10)});
    window.setDocModidy(true);

    // Files may grow to 50 bytes only: the one-item document (189 bytes) cannot be
    // written, and the save file never replaces the old one.
    struct rlimit old;
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &old), 0);
    struct rlimit small = old;
    // Only the soft limit is lowered. The hard limit stays, so the process may raise the soft one
    // again without privileges.
    small.rlim_cur = 50;
    // By default SIGXFSZ ends the process. Ignored, it lets the write return an error that the
    // saving code can report.
    void (*previous)(int) = signal(SIGXFSZ, SIG_IGN);
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Saving .*kept.qhz failed")));
    window.save();
    // Restored before the checks: a failing QCOMPARE returns at once and would leave the limit in
    // force for the later cases.
    setrlimit(RLIMIT_FSIZE, &old);
    signal(SIGXFSZ, previous);

    QCOMPARE(seam.messages.size(), 1);
    // The text differs from that of a file that cannot be opened, so the two kinds of failure stay
    // distinguishable to the user.
    QCOMPARE(seam.messages.first().text, path + QStringLiteral("文件写入出错！"));
    QVERIFY(window.docIsModify());
    QVERIFY(window.getFileName().isEmpty());
    QCOMPARE(readFile(path), saved);
    // One entry with this name means that no partly written temporary file remains beside the old
    // one.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files).filter(QStringLiteral("kept")).size(), 1);
#else
    QSKIP("needs a file size limit");
#endif
}

void TestDocFiles::refusedFilesLeaveEmptyPage_data()
{
    QTest::addColumn<bool>("isTemplate");
    QTest::addColumn<QByteArray>("hex");
    QTest::addColumn<bool>("exists");
    QTest::addColumn<QString>("reason");
    QTest::newRow("missing document") << false << QByteArray() << false
                                      << QStringLiteral("文件打开出错！");
    // The count promises one item, but only two of the four bytes of its kind are there.
    QTest::newRow("truncated document") << false << QByteArray("0003" "00000001" "0000")
                                        << true << QStringLiteral("文件格式不正确！");
    QTest::newRow("missing template") << true << QByteArray() << false
                                      << QStringLiteral("文件打开出错！");
    QTest::newRow("document opened as template") << true << QByteArray("0003" "00000000")
                                                 << true << QStringLiteral("文件格式不正确！");
}

void TestDocFiles::refusedFilesLeaveEmptyPage()
{
    QFETCH(bool, isTemplate);
    QFETCH(QByteArray, hex);
    QFETCH(bool, exists);
    QFETCH(QString, reason);
    ScriptedDialogSeam seam;
    const QString path = dir.filePath(QStringLiteral("refused"));
    // The rows share this path. Without the removal the "missing template" row would find the file
    // left by the truncated document.
    QFile::remove(path);
    if (exists)
        QVERIFY(writeFile(path, QByteArray::fromHex(hex)));
    CMyMdiSubWindow window;
    QSignalSpy modified(&window, &CMyMdiSubWindow::docModied);
    seam.fileAnswers << path;
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral(" failed: ")));
    QVERIFY(!(isTemplate ? window.openTemFile() : window.openFile()));
    QCOMPARE(seam.messages.size(), 1);
    QCOMPARE(seam.messages.first().title, QStringLiteral("警告"));
    QCOMPARE(seam.messages.first().text, path + reason);
    QCOMPARE(window.getSealNum(), 0);
    QVERIFY(window.getFileName().isEmpty());
    QCOMPARE(modified.count(), 0);
    // A file that exists but is refused has already given the window its title, while the file
    // name stays empty. A missing file changes neither.
    QCOMPARE(window.windowTitle(), exists ? path : QString());
}

void TestDocFiles::cancelledDialogsChangeNothing()
{
    ScriptedDialogSeam seam;
    CMyMdiSubWindow window;
    putOnPage(window, {lineAt(10, 10)});
    window.setDocModidy(true);
    // No answers are queued, so each dialog below counts as cancelled. The spy comes after the
    // page is marked modified and must stay at zero.
    QSignalSpy modified(&window, &CMyMdiSubWindow::docModied);
    window.save();
    window.saveAs();
    window.saveAsTemp();
    QVERIFY(!window.openFile());
    QVERIFY(!window.openTemFile());
    QCOMPARE(seam.saveRequests.size(), 3);
    QCOMPARE(seam.openRequests.size(), 2);
    QVERIFY(seam.messages.isEmpty());
    QCOMPARE(modified.count(), 0);
    QVERIFY(window.docIsModify());
    // The item is still there: a cancelled open must not clear the page first.
    QCOMPARE(window.getSealNum(), 1);
    QVERIFY(window.getFileName().isEmpty());
}

SEAL_TEST_MAIN(TestDocFiles)
#include "tst_docfiles.moc"
