#include "document/SealDocFile.h"

#include "core/SealItemList.h"
#include "core/sealimage.h"

#include <QBuffer>
#include <QDataStream>
#include <QFile>
#include <QGraphicsItem>
#include <QImage>
#include <QImageReader>
#include <QPixmap>
#include <QSaveFile>
#include <QtEndian>

#include <cstring>

namespace {
const char kTemplateTag[] = "qhlib";
constexpr qint32 kTemplateFormat = 1;

void setDetail(QString *detail, const QString &text)
{
    if (detail)
        *detail = text;
}

QString streamStatusText(QDataStream::Status status)
{
    switch (status) {
    case QDataStream::Ok:
        return QStringLiteral("ok");
    case QDataStream::ReadPastEnd:
        return QStringLiteral("the file ends early");
    case QDataStream::ReadCorruptData:
        return QStringLiteral("corrupt data");
    case QDataStream::WriteFailed:
        return QStringLiteral("write failed");
    }
    return QStringLiteral("stream error");
}

// Writes through a save file: the target is replaced only by a complete commit.
template <typename Body>
SealFileStatus writeThroughSaveFile(const QString &path, QString *detail, Body body)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        setDetail(detail, file.errorString());
        return SealFileStatus::OpenFailed;
    }
    // No stream version is set here or in the readers, so both sides use Qt's default; setting one
    // on a single side would break reading.
    QDataStream out(&file);
    body(out);
    // The buffered bytes are flushed here: commit() itself does not report a failure of
    // its last flush (a full disk, a size limit) and would put a cut file in place.
    const bool streamed = out.status() == QDataStream::Ok;
    if (!streamed || !file.flush() || file.error() != QFileDevice::NoError) {
        // The file's own error text comes first; the stream status is named only when the stream
        // failed and the file reports no error.
        setDetail(detail, streamed || file.error() != QFileDevice::NoError
                              ? file.errorString()
                              : streamStatusText(out.status()));
        // After cancelWriting(), commit() discards the temporary file and leaves the target
        // untouched.
        file.cancelWriting();
        file.commit();
        return SealFileStatus::WriteFailed;
    }
    if (!file.commit()) {
        setDetail(detail, file.errorString());
        return SealFileStatus::WriteFailed;
    }
    return SealFileStatus::Ok;
}

// The preview in the stream's picture form: an int32 marker, 0 alone for no picture,
// otherwise a PNG file. The PNG is taken chunk by chunk up to its end chunk without
// being decoded, so that reading the items behind it costs nothing however large the
// picture is. png receives the file's bytes (empty for no picture).
bool readPreviewBytes(QDataStream &in, QByteArray &png)
{
    png.clear();
    qint32 marker = 0;
    in >> marker;
    if (in.status() != QDataStream::Ok)
        return false;
    if (marker == 0)
        return true;
    static const char signature[] = "\x89PNG\r\n\x1a\n";
    char head[8];
    if (in.readRawData(head, 8) != 8) {
        in.setStatus(QDataStream::ReadPastEnd);
        return false;
    }
    if (memcmp(head, signature, 8) != 0) {
        in.setStatus(QDataStream::ReadCorruptData);
        return false;
    }
    png.append(head, 8);
    for (;;) {
        // Chunk: 32-bit length, 4-byte type, the data, a 32-bit check sum.
        if (in.readRawData(head, 8) != 8) {
            in.setStatus(QDataStream::ReadPastEnd);
            return false;
        }
        const quint32 length = qFromBigEndian<quint32>(head);
        if (length > 0x7fffffffu) {
            in.setStatus(QDataStream::ReadCorruptData);
            return false;
        }
        png.append(head, 8);
        // Read in pieces: a damaged length never allocates more than the file holds.
        qint64 left = qint64(length) + 4;
        char piece[16384];
        while (left > 0) {
            const int want = int(qMin<qint64>(left, sizeof piece));
            if (in.readRawData(piece, want) != want) {
                in.setStatus(QDataStream::ReadPastEnd);
                return false;
            }
            png.append(piece, want);
            left -= want;
        }
        if (memcmp(head + 4, "IEND", 4) == 0)
            return true;
    }
}

// The preview picture, decoded only when its stored size is within the bound of every
// picture the program reads: a larger one would take a second to decode at each listing.
QImage decodePreview(const QByteArray &png, const QString &path)
{
    if (png.isEmpty())
        return QImage();
    QBuffer buffer;
    buffer.setData(png);
    if (!buffer.open(QIODevice::ReadOnly))
        return QImage();
    const QSize size = QImageReader(&buffer, "png").size();
    if (!size.isValid() || qint64(size.width()) * size.height() > kSealMaxPicturePixels) {
        qWarning("template %s: a preview of %d x %d pixels is not shown", qPrintable(path),
                 size.width(), size.height());
        return QImage();
    }
    return loadSealImageData(png);
}

SealFileStatus readHeader(QDataStream &in, QByteArray &png, QString *detail)
{
    if (!bSealLibFile(in)) {
        setDetail(detail, QStringLiteral("no template tag"));
        return SealFileStatus::BadFormat;
    }
    qint32 format = 0;
    in >> format;
    if (in.status() != QDataStream::Ok || !readPreviewBytes(in, png)) {
        setDetail(detail, QStringLiteral("preview: ") + streamStatusText(in.status()));
        return SealFileStatus::BadFormat;
    }
    return SealFileStatus::Ok;
}

SealFileStatus readItems(QDataStream &in, QList<QGraphicsItem *> &items, QString *detail)
{
    in >> items;
    // What the list still holds after a failed read is deleted before clearing, because the caller
    // gets an empty list and could no longer free it.
    if (in.status() != QDataStream::Ok) {
        setDetail(detail, QStringLiteral("item list: ") + streamStatusText(in.status()));
        qDeleteAll(items);
        items.clear();
        return SealFileStatus::BadFormat;
    }
    return SealFileStatus::Ok;
}
} // namespace

SealFileStatus writeSealDocument(const QString &path, const QList<QGraphicsItem *> &items,
                                 QString *detail)
{
    return writeThroughSaveFile(path, detail, [&items](QDataStream &out) { out << items; });
}

SealFileStatus readSealDocument(const QString &path, QList<QGraphicsItem *> &items,
                                QString *detail)
{
    // Old pointers are dropped, not deleted, so their owner must hold them elsewhere.
    items.clear();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        setDetail(detail, file.errorString());
        return SealFileStatus::OpenFailed;
    }
    QDataStream in(&file);
    return readItems(in, items, detail);
}

SealFileStatus writeSealTemplate(const QString &path, const QPixmap &preview,
                                 const QList<QGraphicsItem *> &items, QString *detail)
{
    return writeThroughSaveFile(path, detail, [&](QDataStream &out) {
        out << QString::fromLatin1(kTemplateTag);
        out << kTemplateFormat;
        // Qt streams a pixmap as an image, so the reader can take it into a QImage.
        out << preview;
        out << items;
    });
}

SealFileStatus readSealTemplate(QIODevice *device, QList<QGraphicsItem *> &items,
                                QImage *preview, QString *detail)
{
    items.clear();
    if (preview)
        *preview = QImage();
    QDataStream in(device);
    QByteArray png;
    SealFileStatus status = readHeader(in, png, detail);
    if (status == SealFileStatus::Ok)
        status = readItems(in, items, detail);
    if (status == SealFileStatus::Ok && preview) {
        const auto *file = qobject_cast<QFile *>(device);
        *preview = decodePreview(png, file ? file->fileName() : QString());
    }
    return status;
}

SealFileStatus readSealTemplatePreview(const QString &path, QImage &preview, QString *detail)
{
    preview = QImage();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        setDetail(detail, file.errorString());
        return SealFileStatus::OpenFailed;
    }
    QDataStream in(&file);
    QByteArray png;
    const SealFileStatus status = readHeader(in, png, detail);
    if (status == SealFileStatus::Ok)
        preview = decodePreview(png, path);
    return status;
}

SealFileStatus readSealTemplate(const QString &path, QList<QGraphicsItem *> &items,
                                QImage *preview, QString *detail)
{
    // Cleared here as well, because a failed open returns before the device overload runs.
    items.clear();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        setDetail(detail, file.errorString());
        return SealFileStatus::OpenFailed;
    }
    return readSealTemplate(&file, items, preview, detail);
}
