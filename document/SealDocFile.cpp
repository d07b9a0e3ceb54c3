/*
 * Streams lists of graphics items, either bare or behind a tag, a format number and a preview
 * picture, between memory and disk. The writers pass a lambda that fills a QDataStream to
 * writeThroughSaveFile, which handles opening, error checks and the commit. The readers finish in
 * readItems, which frees a partly read list. Values are told apart by position alone, so the read
 * order must mirror the write order.
 */
#include "document/SealDocFile.h"

#include "core/SealItemList.h"

#include <QDataStream>
#include <QFile>
#include <QGraphicsItem>
#include <QImage>
#include <QPixmap>
#include <QSaveFile>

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
    // The format number is read next, so this call has to leave the stream just behind the tag.
    if (!bSealLibFile(in)) {
        setDetail(detail, QStringLiteral("no template tag"));
        return SealFileStatus::BadFormat;
    }
    qint32 format = 0;
    QImage picture;
    in >> format >> picture;
    // One check covers both values, since a QDataStream keeps its first error.
    if (in.status() != QDataStream::Ok) {
        setDetail(detail, QStringLiteral("preview: ") + streamStatusText(in.status()));
        return SealFileStatus::BadFormat;
    }
    // The picture stays local until the items are read too, so a damaged list leaves the preview
    // null.
    const SealFileStatus status = readItems(in, items, detail);
    if (status == SealFileStatus::Ok && preview)
        *preview = picture;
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
