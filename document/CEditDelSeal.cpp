/*
 * Splits the page's top-level items into deleted and remaining ones, then toggles between the two
 * lists; bOff tells which is showing and whether the destructor has items to free.
 */
#include "document/CEditDelSeal.h"

#include "document/LabelGraphicsView.h"
#include "document/pagestacking.h"

#include <QGraphicsItem>

CEditDelSeal::CEditDelSeal(LabelGraphicsView *view, QList<QGraphicsItem *> items)
    : CEditRecord(view)
{
    if (pView)
        lstWith = pView->topLevelItems();
    // Walking the page rather than the argument keeps stacking order and drops duplicates.
    for (QGraphicsItem *item : std::as_const(lstWith)) {
        if (items.contains(item))
            lstItem.append(item);
        else
            lstWithout.append(item);
    }
    Operate();
}

CEditDelSeal::~CEditDelSeal()
{
    if (!bOff)
        return;
    // An item with a scene or parent has another owner.
    for (QGraphicsItem *item : std::as_const(lstItem)) {
        if (!item->scene() && !item->parentItem())
            delete item; // a group with its members
    }
}

void CEditDelSeal::Operate()
{
    if (pView) {
        const QSet<QGraphicsItem *> known(lstWith.cbegin(), lstWith.cend());
        pView->setPageItems(
            mergeStacking(pView->topLevelItems(), bOff ? lstWith : lstWithout, known));
        bOff = !bOff;
    }
    CEditRecord::Operate();
}
