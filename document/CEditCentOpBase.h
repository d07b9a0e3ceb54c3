#ifndef CEDITCENTOPBASE_H
#define CEDITCENTOPBASE_H

#include "document/CEditRecord.h"

#include <QList>
#include <QPointF>

class QGraphicsItem;

// Records that change only item centres (moves and the alignments). Keeps the items (not
// owned) and one centre per item in millimetres, exchanged with the live centres. A seal
// is centred by its position, a group by its bounds; other items never move.
class CEditCentOpBase : public CEditRecord
{
public:
    CEditCentOpBase(LabelGraphicsView *view, QList<QGraphicsItem *> items);

    void Operate() override;

    static QList<QPointF> getItemCenterPt(QList<QGraphicsItem *> items);
    // Lists of different lengths, or empty lists, change nothing.
    static void setItemCenterPt(QList<QGraphicsItem *> items, QList<QPointF> centres);

    QList<QGraphicsItem *> lstItem;
    QList<QPointF> lstCenterPt;
    // The centres of every group's members in the state lstCenterPt holds, one list per
    // item (empty for a seal); empty until the first Operate(). A group moved back by the
    // difference of two centres would land a few units in the last place away, so the
    // exchanges after the first one put the members back where they were.
    QList<QList<QPointF>> lstMemberPt;

protected:
    // Keeps the targets (one centre per item, or none) and moves the items to them by
    // Operate(), so that the record keeps their previous centres. The alignments and the
    // move override nothing, so this Operate() is theirs.
    CEditCentOpBase(LabelGraphicsView *view, QList<QGraphicsItem *> items,
                    QList<QPointF> targets);
};

// Moves every item by offset (millimetres).
class CEditMove : public CEditCentOpBase
{
public:
    CEditMove(LabelGraphicsView *view, QList<QGraphicsItem *> items, QPointF offset);
};

// Centre alignments: on the first seal (SameXY) or the first seal or group.
class CEditSameXY : public CEditCentOpBase
{
public:
    CEditSameXY(LabelGraphicsView *view, QList<QGraphicsItem *> items);
};

class CEditSameX : public CEditCentOpBase
{
public:
    CEditSameX(LabelGraphicsView *view, QList<QGraphicsItem *> items);
};

class CEditSameY : public CEditCentOpBase
{
public:
    CEditSameY(LabelGraphicsView *view, QList<QGraphicsItem *> items);
};

// Edge alignments on the first seal or group's rectangle.
class CEditSameLeft : public CEditCentOpBase
{
public:
    CEditSameLeft(LabelGraphicsView *view, QList<QGraphicsItem *> items);
};

class CEditSameRight : public CEditCentOpBase
{
public:
    CEditSameRight(LabelGraphicsView *view, QList<QGraphicsItem *> items);
};

class CEditSameTop : public CEditCentOpBase
{
public:
    CEditSameTop(LabelGraphicsView *view, QList<QGraphicsItem *> items);
};

class CEditSameBottom : public CEditCentOpBase
{
public:
    CEditSameBottom(LabelGraphicsView *view, QList<QGraphicsItem *> items);
};

// Page alignments: the items move as one block to an edge of the view's page.
class CEditSamePageLeft : public CEditCentOpBase
{
public:
    CEditSamePageLeft(LabelGraphicsView *view, QList<QGraphicsItem *> items);
};

class CEditSamePageRight : public CEditCentOpBase
{
public:
    CEditSamePageRight(LabelGraphicsView *view, QList<QGraphicsItem *> items);
};

class CEditSamePageTop : public CEditCentOpBase
{
public:
    CEditSamePageTop(LabelGraphicsView *view, QList<QGraphicsItem *> items);
};

class CEditSamePageBottom : public CEditCentOpBase
{
public:
    CEditSamePageBottom(LabelGraphicsView *view, QList<QGraphicsItem *> items);
};

#endif // CEDITCENTOPBASE_H
