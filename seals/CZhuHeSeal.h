#ifndef CZHUHESEAL_H
#define CZHUHESEAL_H

#include <QColor>
#include <QGraphicsItemGroup>
#include <QList>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>

class QDataStream;
class QPainter;

// A group of seal items handled as one item (kind 0). Owns its members, which keep
// their page positions: the group itself stays at the origin without a transform.
// Groups never hold groups.
class CZhuHeSeal : public QGraphicsItemGroup
{
public:
    explicit CZhuHeSeal(QGraphicsItem *parent = nullptr);
    ~CZhuHeSeal() override;

    // The group's tag in item lists.
    static int GetSealStyle() { return 0; }

    // Page units of the page: the union of the members' rectangles (getBround).
    QRectF GetSealRect() const;
    // The toolkit's geometry in the group's coordinates: GetSealRect() moved by -pos(),
    // boundingRect() grown by the reach of the selection marks as for a seal.
    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    // Groups are drawn through drawObject only.
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option,
               QWidget *widget = nullptr) override;

    // Body: the members as a nested item list.
    virtual void serialize(QDataStream &out) const;
    // Reads the nested list (it carries its own version) and takes its seal items.
    virtual void deserialize(QDataStream &in, short version);

    // Draws each member through its DrawObject, in member order.
    void drawObject(QPainter *painter);
    // Centre of the bounds in millimetres.
    QPointF GetCenterPt() const;
    // Moves every member so that the group's centre becomes (x, y) mm.
    void setPos(double x, double y);
    void setPos(const QPointF &centre);
    void SetCenterPt(QPointF centre);
    void SetColor(QColor colour);
    // Colour of the first member; invalid for an empty group.
    QColor getColor() const;
    bool bContain(QGraphicsItem *item) const;
    // Adds the non-null seal items of the list; groups and other items are not taken.
    void addToGroup(QList<QGraphicsItem *> items);
    // Hands every member back to the group's parent, keeping page positions.
    void clearContain();

    QList<QGraphicsItem *> members() const;

private:
    // While members are added or handed back, the toolkit asks for the group's bounds
    // after every single one: they are then kept here instead of being summed again.
    bool m_batch = false;
    QRectF m_batchRect;
};

#endif // CZHUHESEAL_H
