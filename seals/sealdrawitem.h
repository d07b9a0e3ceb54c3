#ifndef SEALDRAWITEM_H
#define SEALDRAWITEM_H

// Pieces the line, arc and table items share: their pen, the drawing of a straight line
// item and the start of their assignment operators.

#include <QColor>
#include <QPen>

class CSealBase;
class QBrush;
class QPainter;
class QPointF;

// Solid, width in page units, square cap, bevel join. A texture brush, when given,
// paints instead of the colour.
QPen sealItemPen(QColor colour, double width, const QBrush *texture);

// A straight line item from one end to the other (page units around the item centre):
// the frame's line width, round caps, the item's ink texture when it has one.
void drawSealItemLine(CSealBase &item, QPainter *painter, const QPointF &from,
                      const QPointF &to);

// What every drawing item's assignment takes first: the other item's centre, its
// colour (dropping the render cache) and its frame geometry.
void takeCentreColourFrame(CSealBase &item, const CSealBase &other);

#endif // SEALDRAWITEM_H
