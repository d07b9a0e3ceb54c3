/*
 * Streams pictures in QImage's own format and scales oversized ones down after decoding.
 */
#include "core/sealbmp.h"

#include "core/sealimage.h"

bool SaveBmp(QImage image, QDataStream &stream)
{
    stream << image;
    return true;
}

QImage ReadBmp(QDataStream &stream)
{
    QImage image;
    stream >> image;
    return sealBoundedPicture(image);
}

QImage ReadBmp(QString path)
{
    return loadSealImage(path);
}
