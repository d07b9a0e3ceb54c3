#ifndef CEDITCHANGESIZE_H
#define CEDITCHANGESIZE_H

#include "document/CEditRecord.h"

#include <QRectF>

class CSealBase;

// Resizes one seal to a box in page units (centre and frame size); keeps the other box,
// the seal's GetSealRect() before the change. The seal is not owned.
class CEditChangeSize : public CEditRecord
{
public:
    // Applies the box at once.
    CEditChangeSize(LabelGraphicsView *view, CSealBase *seal, QRectF rect);

    void Operate() override;

    QRectF rect;
    CSealBase *pSeal;

private:
    void exchange();
};

#endif // CEDITCHANGESIZE_H
