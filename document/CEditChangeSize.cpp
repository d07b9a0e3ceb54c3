#include "document/CEditChangeSize.h"

#include "core/CSealBase.h"

CEditChangeSize::CEditChangeSize(LabelGraphicsView *view, CSealBase *seal, QRectF box)
    : CEditRecord(view)
    , rect(box)
    , pSeal(seal)
{
    exchange();
    CEditRecord::Operate();
}

void CEditChangeSize::exchange()
{
    if (!pSeal)
        return;
    const QRectF previous = pSeal->GetSealRect();
    pSeal->SetCenterPt(rect.center() / 100.0);
    pSeal->SetSize(rect.width(), rect.height());
    rect = previous;
}

void CEditChangeSize::Operate()
{
    exchange();
    CEditRecord::Operate();
}
