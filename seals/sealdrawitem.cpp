#include "seals/sealdrawitem.h"

#include "core/CSealBase.h"

#include <QBrush>

QPen sealItemPen(QColor colour, double width, const QBrush *texture)
{
    QPen pen(QBrush(colour), width, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    if (texture)
        pen.setBrush(*texture);
    return pen;
}

void takeCentreColourFrame(CSealBase &item, const CSealBase &other)
{
    item.SetCenterPt(other.GetCenterPt());
    item.SetColor(other.sealColor);
    item.mainKuang = other.mainKuang;
    // The frame is the item's box: its bounds follow.
    item.ResetImg();
}
