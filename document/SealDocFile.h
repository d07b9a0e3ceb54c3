#ifndef SEALDOCFILE_H
#define SEALDOCFILE_H

#include <QList>
#include <QString>

class QGraphicsItem;
class QIODevice;
class QImage;
class QPixmap;

// Document files (".qhz": one item list) and template files (".qhzl": the string
// "qhlib", int32 format number 1, the preview picture, one item list), big-endian
// QDataStream with default settings. Writing goes through QSaveFile, so a failed
// write leaves an existing file as it was.
enum class SealFileStatus {
    Ok,
    OpenFailed,  // the file could not be opened (or, writing, created)
    BadFormat,   // damaged, truncated or of another kind; nothing is handed back
    WriteFailed  // opened, but writing or committing failed; the old file is kept
};

// detail, when given, receives the technical reason for qWarning().
SealFileStatus writeSealDocument(const QString &path, const QList<QGraphicsItem *> &items,
                                 QString *detail = nullptr);
// On Ok the list holds the new items (the caller owns them), otherwise it is empty.
SealFileStatus readSealDocument(const QString &path, QList<QGraphicsItem *> &items,
                                QString *detail = nullptr);

SealFileStatus writeSealTemplate(const QString &path, const QPixmap &preview,
                                 const QList<QGraphicsItem *> &items, QString *detail = nullptr);
// The format number is read and not checked. preview, when given, receives the picture;
// it is decoded only then, and only when it holds at most kSealMaxPicturePixels (a
// larger or undecodable one gives a null picture and leaves the status as it is).
SealFileStatus readSealTemplate(const QString &path, QList<QGraphicsItem *> &items,
                                QImage *preview = nullptr, QString *detail = nullptr);
SealFileStatus readSealTemplate(QIODevice *device, QList<QGraphicsItem *> &items,
                                QImage *preview = nullptr, QString *detail = nullptr);
// The tag, the format number and the preview alone, decoded as above; the items are not read.
SealFileStatus readSealTemplatePreview(const QString &path, QImage &preview,
                                       QString *detail = nullptr);

#endif // SEALDOCFILE_H
