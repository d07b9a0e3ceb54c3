#include "document/CEditDelSeal.h"

#include "document/LabelGraphicsView.h"

#include <QGraphicsItem>

namespace {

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
    Operate();
}

void CEditDelSeal::Operate()
{
    if (pView) {
        const QList<QGraphicsItem *> shown = pageItems(pView);
        pView->removeAllItems();
        pView->addSealItems(lstItem);
        lstItem = shown;
    }
    CEditRecord::Operate();
}
