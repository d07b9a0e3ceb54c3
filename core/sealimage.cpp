#include "core/sealimage.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>

#include <algorithm>
#include <cmath>

namespace {

// An 8-bit picture whose pixels index past its colour table shows those pixels black, but
// would be saved with the short table and read back otherwise: the table is completed
// with the black that is shown.
void completeColourTable(QImage &image)
{
    if (image.format() != QImage::Format_Indexed8 || image.colorCount() >= 256)
        return;
    QList<QRgb> table = image.colorTable();
    const int w = image.width();
    const int h = image.height();
    int highest = 255;
    // A picture about to be scaled down gets the whole table without the scan: indices
    // past the table show black either way, and the scaled copy keeps no table.
    if (qint64(w) * h <= kSealMaxPicturePixels) {
        highest = -1;
        for (int y = 0; y < h; ++y) {
            const uchar *row = image.constScanLine(y);
            for (int x = 0; x < w; ++x)
                highest = std::max(highest, int(row[x]));
        }
    }
    if (highest < table.size())
        return;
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
    return sealBoundedPicture(image);
}

} // namespace

QImage sealBoundedPicture(const QImage &image)
{
    const qint64 pixels = qint64(image.width()) * image.height();
    if (pixels <= kSealMaxPicturePixels)
        return image;
    const double k = std::sqrt(double(kSealMaxPicturePixels) / double(pixels));
    const int w = std::max(1, int(image.width() * k));
    const int h = std::max(1, int(image.height() * k));
    return image.scaled(w, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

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
