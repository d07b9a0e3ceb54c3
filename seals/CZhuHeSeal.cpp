#include "seals/CZhuHeSeal.h"

#include "core/CSealBase.h"
#include "core/SealItemList.h"

#include <QDataStream>

CZhuHeSeal::CZhuHeSeal(QGraphicsItem *parent)
    : QGraphicsItemGroup(parent)
{
}

CZhuHeSeal::~CZhuHeSeal() = default;

QList<QGraphicsItem *> CZhuHeSeal::members() const
{
    QList<QGraphicsItem *> seals;
    const QList<QGraphicsItem *> children = childItems();
    for (QGraphicsItem *child : children) {
        if (dynamic_cast<CSealBase *>(child))
            seals.append(child);
    }
    return seals;
}

QRectF CZhuHeSeal::GetSealRect() const
{
    QList<QGraphicsItem *> seals = members();
    return getBround(seals);
}

QRectF CZhuHeSeal::boundingRect() const
{
    const double reach = CSealBase::kMarkReach;
    return GetSealRect().adjusted(-reach, -reach, reach, reach).translated(-pos());
}

QPainterPath CZhuHeSeal::shape() const
{
    QPainterPath path;
    path.addRect(GetSealRect().translated(-pos()));
    return path;
}

void CZhuHeSeal::paint(QPainter *, const QStyleOptionGraphicsItem *, QWidget *)
{
}

void CZhuHeSeal::serialize(QDataStream &out) const
{
    out << members();
}

void CZhuHeSeal::deserialize(QDataStream &in, short version)
{
    Q_UNUSED(version); // the nested list carries its own
    QList<QGraphicsItem *> read;
    readSealItemList(in, read, false);
    addToGroup(read);
    for (QGraphicsItem *item : std::as_const(read)) {
        if (item->parentItem() != this)
            delete item;
    }
}

void CZhuHeSeal::drawObject(QPainter *painter)
{
    const QList<QGraphicsItem *> children = childItems();
    for (QGraphicsItem *child : children) {
        if (auto *seal = dynamic_cast<CSealBase *>(child))
            seal->DrawObject(painter);
    }
}

QPointF CZhuHeSeal::GetCenterPt() const
{
    return GetSealRect().center() / 100;
}

void CZhuHeSeal::setPos(double x, double y)
{
    if (childItems().isEmpty())
        return;
    // The group's bounds are its members': the scene's index must hear of the move first.
    prepareGeometryChange();
    const QPointF delta = QPointF(x, y) - GetCenterPt();
    const QList<QGraphicsItem *> seals = members();
    for (QGraphicsItem *item : seals) {
        auto *seal = static_cast<CSealBase *>(item);
        seal->SetCenterPt(seal->GetCenterPt() + delta);
    }
}

void CZhuHeSeal::setPos(const QPointF &centre)
{
    setPos(centre.x(), centre.y());
}

void CZhuHeSeal::SetCenterPt(QPointF centre)
{
    setPos(centre.x(), centre.y());
}

void CZhuHeSeal::SetColor(QColor colour)
{
    const QList<QGraphicsItem *> seals = members();
    for (QGraphicsItem *item : seals)
        static_cast<CSealBase *>(item)->SetColor(colour);
}

QColor CZhuHeSeal::getColor() const
{
    const QList<QGraphicsItem *> seals = members();
    if (seals.isEmpty())
        return QColor();
    return static_cast<CSealBase *>(seals.first())->sealColor;
}

bool CZhuHeSeal::bContain(QGraphicsItem *item) const
{
    return item && childItems().contains(item);
}

void CZhuHeSeal::addToGroup(QList<QGraphicsItem *> items)
{
    for (QGraphicsItem *item : std::as_const(items)) {
        if (item && item != this && dynamic_cast<CSealBase *>(item))
            QGraphicsItemGroup::addToGroup(item);
    }
}

void CZhuHeSeal::clearContain()
{
    const QList<QGraphicsItem *> children = childItems();
    for (QGraphicsItem *child : children)
        removeFromGroup(child);
}
