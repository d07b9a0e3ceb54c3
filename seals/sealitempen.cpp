/*
 * Builds a solid pen whose brush is the colour or a given texture.
 */
#include "seals/sealitempen.h"

#include <QBrush>

QPen sealItemPen(QColor colour, double width, const QBrush *texture)
{
    QPen pen(QBrush(colour), width, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    if (texture)
        pen.setBrush(*texture);
    return pen;
}
