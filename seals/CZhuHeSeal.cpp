#include "seals/CZhuHeSeal.h"

#include "core/CSealBase.h"
#include "core/SealItemList.h"

#include <QDataStream>
#include <QGraphicsScene>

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
    if (m_batch)
        return m_batchRect;
    QList<QGraphicsItem *> seals = members();
    return getBround(seals);
}

QRectF CZhuHeSeal::boundingRect() const
{
    // The selection marks reach beyond the seals; Qt needs them inside the bounds to repaint them
    // fully.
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
    // Items that addToGroup() did not take still have no owner here, so they are deleted; those it
    // took have this group as parent.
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
    // Page units are hundredths of a millimetre: a centre at 4200 gives 42 mm.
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
    // The bounds grow member by member as getBround() sums them.
    m_batchRect = GetSealRect();
    m_batch = true;
    for (QGraphicsItem *item : std::as_const(items)) {
        if (item && item != this && dynamic_cast<CSealBase *>(item)) {
            m_batchRect = uniteBround(m_batchRect, sealItemRect(item));
            QGraphicsItemGroup::addToGroup(item);
        }
    }
    m_batch = false;
}

void CZhuHeSeal::clearContain()
{
    const QList<QGraphicsItem *> children = childItems();
    if (children.isEmpty())
        return;
    // The toolkit's removal sums the bounds of the members left after each one: each
    // member passes through a group of its own instead, whose removal is as cheap. The
    // page is repainted over the group's bounds as they were before.
    prepareGeometryChange();
    m_batchRect = GetSealRect();
    m_batch = true;
    QGraphicsItemGroup single;
    if (scene() && !single.scene())
        scene()->addItem(&single);
    for (QGraphicsItem *child : children) {
        single.addToGroup(child);
        single.removeFromGroup(child);
    }
    if (single.scene())
        single.scene()->removeItem(&single);
    m_batch = false;
    prepareGeometryChange();
}
