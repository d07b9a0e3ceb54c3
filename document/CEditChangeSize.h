#ifndef CEDITCHANGESIZE_H
#define CEDITCHANGESIZE_H

#include "document/CEditRecord.h"

#include <QByteArray>
#include <QRectF>

class CSealBase;

// Resizes one seal to a box in page units (centre and frame size); keeps the other box,
// the seal's GetSealRect() before the change, and the seal's whole stored body from
// before it, since a resize lays the text runs out again and drops their fine-tuning:
// undo gives the seal back exactly its earlier bytes. The seal is not owned.
class CEditChangeSize : public CEditRecord
{
public:
    // Applies the box at once.
    CEditChangeSize(LabelGraphicsView *view, CSealBase *seal, QRectF rect);

    void Operate() override;

    QRectF rect;
    CSealBase *pSeal;
    // The seal's body in the other state (item-list layout); empty before the first
    // exchange.
    QByteArray body;

private:
    void exchange();
};

#endif // CEDITCHANGESIZE_H
