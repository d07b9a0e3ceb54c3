/*
 * Swaps the whole state of a live drawing item with a kept copy, in the same way for seven kinds
 * of item. The constructors only store the state from before the change, so the live item must
 * already carry the new one and the first Operate() brings the old one back. A second Operate()
 * restores the change.
 */
#include "document/CEditDrawItemRecords.h"

// Exchanges through a temporary default item of the kind: temporary := live,
// live := kept, kept := temporary, each by the kind's assignment.

CEditShuiPingXian::CEditShuiPingXian(LabelGraphicsView *view, CShuiPXSeal *live, const CShuiPXSeal &old)
    : CEditRecord(view)
    , pLive(live)
{
    // Assigned in the body, not in the initialiser list, so that the kept item is a default one
    // that takes over just what the assignment copies.
    oldValue = old;
}

void CEditShuiPingXian::Operate()
{
    if (pLive) {
        CShuiPXSeal current;
        // The live state is saved first, as the next assignment overwrites it.
        current = *pLive;
        *pLive = oldValue;
        oldValue = current;
        // Comes after the exchange, so that a picture drawn from now on shows the restored values.
        pLive->ResetImg();
    }
    CEditRecord::Operate();
}

CEditChangeVerLineSeal::CEditChangeVerLineSeal(LabelGraphicsView *view, CShuZXSeal *live, const CShuZXSeal &old)
    : CEditRecord(view)
    , pLive(live)
{
    oldValue = old;
}

void CEditChangeVerLineSeal::Operate()
{
    if (pLive) {
        CShuZXSeal current;
        current = *pLive;
        *pLive = oldValue;
        oldValue = current;
        pLive->ResetImg();
    }
    // Runs even when there is no live item.
    CEditRecord::Operate();
}

CEditRenYiLine::CEditRenYiLine(LabelGraphicsView *view, CRenYXSeal *live, const CRenYXSeal &old)
    : CEditRecord(view)
    , pLive(live)
{
    oldValue = old;
}

void CEditRenYiLine::Operate()
{
    if (pLive) {
        CRenYXSeal current;
        current = *pLive;
        *pLive = oldValue;
        oldValue = current;
        pLive->ResetImg();
    }
    CEditRecord::Operate();
}

CEditHuLine::CEditHuLine(LabelGraphicsView *view, CHuXSeal *live, const CHuXSeal &old)
    : CEditRecord(view)
    , pLive(live)
{
    oldValue = old;
}

void CEditHuLine::Operate()
{
    if (pLive) {
        // A local item that only carries the values across and ends with this block.
        CHuXSeal current;
        current = *pLive;
        *pLive = oldValue;
        oldValue = current;
        pLive->ResetImg();
    }
    CEditRecord::Operate();
}

CEditChangeStarSeal::CEditChangeStarSeal(LabelGraphicsView *view, CStarXSeal *live, const CStarXSeal &old)
    : CEditRecord(view)
    , pLive(live)
{
    oldValue = old;
}

void CEditChangeStarSeal::Operate()
{
    if (pLive) {
        CStarXSeal current;
        current = *pLive;
        *pLive = oldValue;
        // With a live size of 30 and a kept one of 20, the live star now has 20 and the record
        // keeps 30 for the next call.
        oldValue = current;
        pLive->ResetImg();
    }
    CEditRecord::Operate();
}

CEditChangeTableSeal::CEditChangeTableSeal(LabelGraphicsView *view, CTableSeal *live, const CTableSeal &old)
    : CEditRecord(view)
    , pLive(live)
{
    oldValue = old;
}

void CEditChangeTableSeal::Operate()
{
    if (pLive) {
        CTableSeal current;
        current = *pLive;
        *pLive = oldValue;
        oldValue = current;
        pLive->ResetImg();
    }
    CEditRecord::Operate();
}

CEditChangeImageSeal::CEditChangeImageSeal(LabelGraphicsView *view, CImageSeal *live, const CImageSeal &old)
    : CEditRecord(view)
    , pLive(live)
{
    // The picture item's assignment takes a non-const source; it does not change it.
    oldValue = const_cast<CImageSeal &>(old);
}

void CEditChangeImageSeal::Operate()
{
    if (pLive) {
        CImageSeal current;
        // Here the source is already non-const, so no cast is needed as in the constructor.
        current = *pLive;
        *pLive = oldValue;
        oldValue = current;
        pLive->ResetImg();
    }
    CEditRecord::Operate();
}
