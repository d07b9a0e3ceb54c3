#include "core/sealimage.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>

namespace {

// An 8-bit picture whose pixels index past its colour table shows those pixels black, but
// would be saved with the short table and read back otherwise: the table is completed
// with the black that is shown.
void completeColourTable(QImage &image)
{
    if (image.format() != QImage::Format_Indexed8 || image.colorCount() >= 256)
        return;
    int highest = -1;
    for (int y = 0; y < image.height(); ++y) {
        const uchar *row = image.constScanLine(y);
        for (int x = 0; x < image.width(); ++x)
            highest = qMax(highest, int(row[x]));
    }
    if (highest < image.colorCount())
        return;
    QList<QRgb> table = image.colorTable();
    while (table.size() <= highest)
        table.append(qRgb(0, 0, 0));
    image.setColorTable(table);
}

QImage readFrom(QIODevice *device)
{
    QImageReader reader(device);
    reader.setDecideFormatFromContent(true);
    reader.setAutoTransform(false);
    QImage image;
    if (!reader.read(&image))
        return QImage();
    completeColourTable(image);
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
