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

#endif // SEALIMAGE_H
