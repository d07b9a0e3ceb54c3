// Fuzz target: document and template files, read from a file and from a device, and
// opened through the document window with its messages answered by the dialog seam.
// A damaged file shows one message, puts nothing on the page and writes nothing; a
// whole file puts exactly what the reader read on the page.
#include "fuzz/fuzzsupport.h"

#include "core/SealItemList.h"
#include "document/CMyMdiSubWindow.h"
#include "document/DialogSeam.h"
#include "document/SealDocFile.h"

#include <QBuffer>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QGraphicsItem>
#include <QImage>
#include <QTemporaryDir>

#include <algorithm>

namespace {

// One folder serves every input in the process: the static is built on the first call, and its
// destructor removes the folder when the process ends. Runs therefore share file names, so each
// run has to overwrite or remove what it leaves there.
QTemporaryDir &workDir()
{
    static QTemporaryDir dir;
    if (!dir.isValid())
        fuzzFault("no temporary folder");
    return dir;
}

// Truncating keeps the tail of a longer earlier input out of a shorter one. The QFile destructor
// closes the file on return, so the bytes are on disk before a reader opens the path.
void writeInput(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        fuzzFault("cannot write the input file");
}

// A file that cannot be opened gives the same empty array as an empty file. The folder listing
// compared just before the call in openThroughWindow is what tells the two apart.
QByteArray readBack(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

// The items a status hands out: none unless the whole file was read.
void checkOutcome(SealFileStatus status, const QList<QGraphicsItem *> &items)
{
    // The input was written just before, so BadFormat is the one failure a reader may report here.
    fuzzCheck(status == SealFileStatus::Ok || status == SealFileStatus::BadFormat,
              "reading an existing file gave an open or write failure");
    if (status != SealFileStatus::Ok)
        fuzzCheck(items.isEmpty(), "a damaged file handed out items");
}

// Reads the file both ways; returns the status and the item bytes, and checks that
// the two ways agree.
SealFileStatus readBothWays(bool isTemplate, const QString &path, const QByteArray &bytes,
                            QByteArray &itemBytes)
{
    QList<QGraphicsItem *> fromFile;
    QList<QGraphicsItem *> fromDevice;
    SealFileStatus fileStatus;
    SealFileStatus deviceStatus;
    QBuffer buffer;
    // QBuffer takes new data only while closed, so this comes before open.
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    if (isTemplate) {
        QImage preview;
        fileStatus = readSealTemplate(path, fromFile, &preview);
        deviceStatus = readSealTemplate(&buffer, fromDevice);
        if (fileStatus != SealFileStatus::Ok)
            fuzzCheck(preview.isNull(), "a damaged template handed out its preview");
    } else {
        fileStatus = readSealDocument(path, fromFile);
        QDataStream in(&buffer);
        in >> fromDevice;
        // The stream operator reports failure through the stream status alone. It is mapped to the
        // two values checkOutcome accepts, so both routes can be compared.
        deviceStatus = in.status() == QDataStream::Ok ? SealFileStatus::Ok
                                                      : SealFileStatus::BadFormat;
        // Items read before the stream failed belong to this caller. They are freed and the list
        // emptied, or checkOutcome would take them for items handed out by a damaged file.
        if (deviceStatus != SealFileStatus::Ok) {
            qDeleteAll(fromDevice);
            fromDevice.clear();
        }
    }
    checkOutcome(fileStatus, fromFile);
    checkOutcome(deviceStatus, fromDevice);
    fuzzCheck(fileStatus == deviceStatus, "file and device readers disagree");
    // Items are compared by their serialized bytes, since the two lists hold different objects.
    // After a damaged file both lists are empty, and itemBytes holds the bytes of an empty list.
    itemBytes = fuzzListBytes(fromFile);
    fuzzCheck(itemBytes == fuzzListBytes(fromDevice), "file and device readers read other items");
    qDeleteAll(fromFile);
    qDeleteAll(fromDevice);
    return fileStatus;
}

// A whole document written by the program reads back to the same items.
void checkRewrite(const QString &folder, const QByteArray &itemBytes)
{
    QList<QGraphicsItem *> items;
    {
        QDataStream in(itemBytes);
        in >> items;
        fuzzCheck(in.status() == QDataStream::Ok, "written items do not read back");
    }
    // Items from a template are also written as a document here, so the document writer sees both
    // kinds of input.
    const QString path = folder + QStringLiteral("/rewritten.qhz");
    fuzzCheck(writeSealDocument(path, items) == SealFileStatus::Ok, "writing a document failed");
    qDeleteAll(items);
    QList<QGraphicsItem *> again;
    fuzzCheck(readSealDocument(path, again) == SealFileStatus::Ok,
              "a written document does not read back");
    fuzzCheck(fuzzListBytes(again) == itemBytes, "a written document reads back other items");
    qDeleteAll(again);
    QFile::remove(path);
}

void openThroughWindow(bool isTemplate, const QString &path, const QByteArray &bytes,
                       SealFileStatus status, const QByteArray &itemBytes)
{
    const QDir folder(workDir().path());
    // Taken before the window exists, with the input file already in the folder.
    const QStringList before = folder.entryList(QDir::Files | QDir::NoDotAndDotDot);
    ScriptedDialogSeam seam;
    seam.fileAnswers << path;
    {
        // The inner scope destroys the window before the folder is listed again, so a file written
        // during closing is caught too. The seam is declared outside and outlives the window.
        CMyMdiSubWindow window;
        if (isTemplate)
            window.openTemFile();
        else
            window.openFile();
        QList<QGraphicsItem *> onPage = window.getAllSeals();
        // The page lists its items topmost first, as the file holds them.
        if (status == SealFileStatus::Ok) {
            fuzzCheck(seam.messages.isEmpty(), "a whole file showed a message");
            fuzzCheck(fuzzListBytes(onPage) == itemBytes, "the page holds other items than the file");
        } else {
            fuzzCheck(seam.messages.size() == 1, "a damaged file showed no single message");
            const SealMessage &message = seam.messages.first();
            fuzzCheck(message.icon == QMessageBox::Critical, "the message is not critical");
            fuzzCheck(message.title == QStringLiteral("警告"), "the message has another title");
            fuzzCheck(message.text.startsWith(path), "the message does not name the file");
            fuzzCheck(onPage.isEmpty(), "a damaged file put items on the page");
        }
        fuzzCheck(seam.saveRequests.isEmpty(), "opening asked for a file name to save");
    }
    // This compares names only; the check after it covers the content of the input file.
    fuzzCheck(folder.entryList(QDir::Files | QDir::NoDotAndDotDot) == before,
              "opening a file wrote a file");
    fuzzCheck(readBack(path) == bytes, "opening a file changed it");
}

} // namespace

// The first byte picks the kind and the rest is the file body: 03 41 42 has its low bit set, so
// "AB" goes into input.qhzl. A single byte gives an empty file, which is still tested.
int sealFuzzDocFile(const uint8_t *data, size_t size)
{
    fuzzEnsureApplication();
    if (size < 1)
        return 0;
    const bool isTemplate = data[0] & 1;
    const QByteArray bytes(reinterpret_cast<const char *>(data) + 1, qsizetype(size - 1));
    const QString path = workDir().path()
                         + (isTemplate ? QStringLiteral("/input.qhzl") : QStringLiteral("/input.qhz"));
    writeInput(path, bytes);

    QByteArray itemBytes;
    const SealFileStatus status = readBothWays(isTemplate, path, bytes, itemBytes);
    if (status == SealFileStatus::Ok)
        checkRewrite(workDir().path(), itemBytes);
    // Runs for damaged input too, with the status from the direct readers deciding which result
    // the window must show.
    openThroughWindow(isTemplate, path, bytes, status, itemBytes);
    QFile::remove(path);
    return 0;
}
