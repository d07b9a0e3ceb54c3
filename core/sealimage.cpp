#include "core/sealimage.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>

namespace {

QImage readFrom(QIODevice *device)
{
    QImageReader reader(device);
    reader.setDecideFormatFromContent(true);
    reader.setAutoTransform(false);
    QImage image;
    if (!reader.read(&image))
        return QImage();
    return image;
}

} // namespace

QImage loadSealImage(const QString &path)
{
    if (path.isEmpty())
        return QImage();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QImage();
    // An empty format forces the reader to probe the bytes instead of the suffix.
    return readFrom(&file);
}

QImage loadSealImageData(const QByteArray &data)
{
    if (data.isEmpty())
        return QImage();
    QBuffer buffer;
    buffer.setData(data);
    if (!buffer.open(QIODevice::ReadOnly))
        return QImage();
    return readFrom(&buffer);
}
