#ifndef CEDITZUHESEAL_H
#define CEDITZUHESEAL_H

#include "document/CEditRecord.h"

#include <QList>
#include <QPair>

class CZhuHeSeal;
class QGraphicsItem;

// Grouping or ungrouping as a record. Grouping several items forms a new group of their
// seals; a group among them releases its members, which stay on the page as separate
// items. Ungrouping one group puts its members back on the page. Operate() toggles between
// the grouped and the separate page, the stacking of both included; items put on the page
// since stay where they are. A group off the page (the new one while undone, the released
// ones while in effect) is owned by the record and freed with it.
class CEditZuHeSeal : public CEditRecord
{
public:
    // Several items: groups them. One group: ungroups it. Anything else: nothing to do
    // (isEmpty()). The change is applied at once and the page marked modified; the view
    // reports it when it records the record.
    CEditZuHeSeal(LabelGraphicsView *view, QList<QGraphicsItem *> items);
    ~CEditZuHeSeal() override;

    void Operate() override;

    bool isEmpty() const { return !pGroup; }
    bool isGrouping() const { return bGrouping; }
    // The group formed or released.
    CZhuHeSeal *group() const { return pGroup; }

private:
    void showGrouped(bool grouped);

    CZhuHeSeal *pGroup = nullptr;
    QList<QGraphicsItem *> lstMember;
    // Groups of the selection that release their members when grouping, with them.
    QList<QPair<CZhuHeSeal *, QList<QGraphicsItem *>>> lstReleased;
    // The page's top-level items, topmost first, in both states.
    QList<QGraphicsItem *> lstGrouped;
    QList<QGraphicsItem *> lstApart;
    bool bGrouping = false;
    bool bGrouped = false;
};

#endif // CEDITZUHESEAL_H
