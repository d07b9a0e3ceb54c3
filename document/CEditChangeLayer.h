#ifndef CEDITCHANGELAYER_H
#define CEDITCHANGELAYER_H

#include "document/CEditRecord.h"

class QGraphicsItem;

// Moves one top-level item to another layer through the view; keeps the other layer.
// The item is not owned.
class CEditChangeLayer : public CEditRecord
{
public:
    // Moves the item to the layer at once.
    CEditChangeLayer(LabelGraphicsView *view, QGraphicsItem *item, int layer);

    void Operate() override;

    int iLayer;
    QGraphicsItem *pItem;
};

#endif // CEDITCHANGELAYER_H
