#ifndef SEALBMP_H
#define SEALBMP_H

#include <QDataStream>
#include <QImage>
#include <QString>

// Pictures inside item bodies use the toolkit's QImage stream format.
bool SaveBmp(QImage image, QDataStream &stream);
QImage ReadBmp(QDataStream &stream);
// Loads a picture file (or resource), format taken from the content; null when unreadable.
QImage ReadBmp(QString path);

#endif // SEALBMP_H
