#ifndef SEALDRAWITEM_H
#define SEALDRAWITEM_H

// Pieces the line, arc and table items share: their pen and the start of their
// assignment operators.

#include <QColor>
#include <QPen>

class CSealBase;
class QBrush;

// Solid, width in page units, square cap, bevel join. A texture brush, when given,
// paints instead of the colour.
QPen sealItemPen(QColor colour, double width, const QBrush *texture);

// What every drawing item's assignment takes first: the other item's centre, its
// colour (dropping the render cache) and its frame geometry.
void takeCentreColourFrame(CSealBase &item, const CSealBase &other);

#endif // SEALDRAWITEM_H
