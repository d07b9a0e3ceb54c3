#ifndef SEALITEMPEN_H
#define SEALITEMPEN_H

#include <QColor>
#include <QPen>

class QBrush;

// Pen of the line, arc and table items: solid, width in page units, square cap, bevel
// join. A texture brush, when given, paints instead of the colour.
QPen sealItemPen(QColor colour, double width, const QBrush *texture);

#endif // SEALITEMPEN_H
