#ifndef SEALIMAGE_H
#define SEALIMAGE_H

#include <QByteArray>
#include <QImage>
#include <QString>

// Every picture the system reads (emblems, picture items, ink textures, built-in
// resources) goes through these: the format is decided from the content, never
// from the file name, since the built-in emblems are BMP data under ".gif" names.
// A missing, unreadable or undecodable source gives a null image.
QImage loadSealImage(const QString &path);
QImage loadSealImageData(const QByteArray &data);

// No emblem, picture item or ink texture needs more pixels than this; a larger picture
// (a photograph, or a few bytes of run-length data that unpack to millions of pixels)
// would make every recolouring, relief and save take seconds.
constexpr qint64 kSealMaxPicturePixels = 4 * 1024 * 1024;

// image scaled down, aspect kept, to at most kSealMaxPicturePixels; smaller ones unchanged.
QImage sealBoundedPicture(const QImage &image);

#endif // SEALIMAGE_H
