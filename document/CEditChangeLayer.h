#ifndef CEDITCHANGELAYER_H
#define CEDITCHANGELAYER_H

#include "document/CEditRecord.h"

class QGraphicsItem;

// Moves one top-level item to another layer through the view, which swaps it with the
// item standing there; Operate() swaps the two again, so items put on the page since
// leave the exchange untouched. Keeps the item's other layer. The items are not owned.
class CEditChangeLayer : public CEditRecord
{
public:
    // Moves the item to the layer at once.
    CEditChangeLayer(LabelGraphicsView *view, QGraphicsItem *item, int layer);

    void Operate() override;

    int iLayer;
    QGraphicsItem *pItem;

private:
    // The item that traded places with pItem (pItem itself when nothing moved).
    QGraphicsItem *pOther = nullptr;
};

#endif // CEDITCHANGELAYER_H
