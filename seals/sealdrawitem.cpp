#include "seals/sealdrawitem.h"

#include "core/sealclamp.h"

#include "core/CSealBase.h"
#include "core/sealvisiblearea.h"

#include <QBrush>
#include <QPainter>
#include <QPainterPath>

#include <memory>

QPen sealItemPen(QColor colour, double width, const QBrush *texture)
{
    QPen pen(QBrush(colour), sealPenWidth(width), Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    if (texture)
        pen.setBrush(*texture);
    return pen;
}

void drawSealItemLine(CSealBase &item, QPainter *painter, const QPointF &from,
                      const QPointF &to)
{
    const std::unique_ptr<QBrush> texture(item.CreateTextureBrush());
    QPen pen = sealItemPen(item.sealColor, item.mainKuang.dLineWidth * 100, texture.get());
    pen.setCapStyle(Qt::RoundCap);
    painter->setPen(pen);
    sealDrawLineVisible(painter, QLineF(from, to));
}

void takeCentreColourFrame(CSealBase &item, const CSealBase &other)
{
    item.SetCenterPt(other.GetCenterPt());
    item.SetColor(other.sealColor);
    item.mainKuang = other.mainKuang;
    // The frame is the item's box: its bounds follow.
    item.ResetImg();
}
