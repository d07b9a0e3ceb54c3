/*
 * Performs the layer swap in the constructor and later repeats it against the remembered partner,
 * asking the view for that partner's layer on each toggle.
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
        // Looked up before the move, while the partner still stands at the target layer.
        const QList<QGraphicsItem *> layers = pView->topLevelItems();
        if (previous >= 0 && layer >= 0 && layer < layers.size())
            pOther = layers.at(layer);
        pView->setItemLayer(pItem, layer);
        iLayer = previous;
    }
    CEditRecord::Operate();
}

void CEditChangeLayer::Operate()
{
    if (pView && pOther) {
        const int current = pView->getItemLayer(pItem);
        pView->setItemLayer(pItem, pView->getItemLayer(pOther));
        iLayer = current;
    }
    CEditRecord::Operate();
}
