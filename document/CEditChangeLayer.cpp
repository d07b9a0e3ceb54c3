/*
 * Swaps the item's layer with the kept one through the view, reading the current layer before
 * setting the other; without a view only the base class's step runs.
 */
#include "document/CEditChangeLayer.h"

#include "document/LabelGraphicsView.h"

CEditChangeLayer::CEditChangeLayer(LabelGraphicsView *view, QGraphicsItem *item, int layer)
    : CEditRecord(view)
    , iLayer(layer)
    , pItem(item)
{
    if (pView) {
        const int previous = pView->getItemLayer(pItem);
        pView->setItemLayer(pItem, layer);
        iLayer = previous;
    }
    CEditRecord::Operate();
}

void CEditChangeLayer::Operate()
{
    if (pView) {
        const int current = pView->getItemLayer(pItem);
        pView->setItemLayer(pItem, iLayer);
        iLayer = current;
    }
    CEditRecord::Operate();
}
