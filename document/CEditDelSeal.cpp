#include "document/CEditDelSeal.h"

#include "document/CRecordCtrl.h"
#include "document/LabelGraphicsView.h"
#include "seals/CZhuHeSeal.h"

#include <QGraphicsItem>
#include <QHash>

namespace {

// How many delete records hold an item. An entry marked gone belongs to an item freed
// with its group while another record still listed it: it is never touched again.
struct Hold
{
    int count = 0;
    bool gone = false;
};

QHash<const QGraphicsItem *, Hold> &holds()
{
    static QHash<const QGraphicsItem *, Hold> table;
    return table;
}

void hold(const QList<QGraphicsItem *> &items)
{
    for (QGraphicsItem *item : items)
        ++holds()[item].count;
}

void markGone(QGraphicsItem *item)
{
    for (QGraphicsItem *child : item->childItems()) {
        auto it = holds().find(child);
        if (it != holds().end())
            it->gone = true;
        markGone(child);
    }
}

// Drops one hold on each item; with freeOrphans, an item no record holds any more that
// is off the page and in no group is freed (a group with its members). A group emptied
// meanwhile (its members went back to the page through an older record) may still be
// named by other records: the history keeps it and frees it when it ends.
void release(const QList<QGraphicsItem *> &items, bool freeOrphans, CRecordCtrl *history)
{
    for (QGraphicsItem *item : items) {
        auto it = holds().find(item);
        if (it == holds().end())
            continue;
        if (--it->count > 0)
            continue;
        const bool gone = it->gone;
        holds().erase(it);
        if (gone || !freeOrphans || item->scene() || item->parentItem())
            continue;
        auto *group = dynamic_cast<CZhuHeSeal *>(item);
        if (group && group->childItems().isEmpty()) {
            if (history)
                history->keepItem(item);
            continue;
        }
        if (CRecordCtrl::isKept(item))
            continue;
        markGone(item);
        delete item;
    }
}

// The page's top-level items, topmost first.
QList<QGraphicsItem *> pageItems(LabelGraphicsView *view)
{
    QList<QGraphicsItem *> top;
    if (!view)
        return top;
    const QList<QGraphicsItem *> all = view->getScene()->items(Qt::DescendingOrder);
    for (QGraphicsItem *item : all) {
        if (!item->parentItem())
            top.append(item);
    }
    return top;
}

} // namespace

CEditDelSeal::CEditDelSeal(LabelGraphicsView *view, QList<QGraphicsItem *> items)
    : CEditRecord(view)
    , lstItem(pageItems(view))
{
    for (QGraphicsItem *item : items)
        lstItem.removeOne(item);
    hold(lstItem);
    Operate();
}

CEditDelSeal::~CEditDelSeal()
{
    release(lstItem, true, pView ? pView->getRecordCtrl() : nullptr);
}

int CEditDelSeal::holdCount(const QGraphicsItem *item)
{
    return holds().value(item).count;
}

void CEditDelSeal::Operate()
{
    if (pView) {
        const QList<QGraphicsItem *> shown = pageItems(pView);
        hold(shown);
        pView->removeAllItems();
        // Added bottom first, so that the page gets back the stacking it had.
        QList<QGraphicsItem *> bottomFirst(lstItem.crbegin(), lstItem.crend());
        pView->addSealItems(bottomFirst);
        // Everything lstItem held is on the page again.
        release(lstItem, false, nullptr);
        lstItem = shown;
    }
    CEditRecord::Operate();
}
