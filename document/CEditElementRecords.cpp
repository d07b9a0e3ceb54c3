#include "document/CEditElementRecords.h"

#include "core/CSealBase.h"

#include <utility>

void CEditChangeSingleCenter::exchange()
{
    const QPointF current = pLive->GetCenterPt();
    pLive->SetCenterPt(oldValue);
    oldValue = current;
}

void CEditChangeWenZiJiao::exchange()
{
    std::swap(pLive->dWenZiJiao, oldValue);
}

CEditChangeWenZiPt::CEditChangeWenZiPt(LabelGraphicsView *view, CWenZi *live, int index,
                                       const CWenZiPt &old)
    : CEditSnapshotRecord(view, live, old)
    , iIndex(index)
{
}

void CEditChangeWenZiPt::exchange()
{
    // The run may have been laid out again since: only a placement still in the list
    // is exchanged.
    if (iIndex >= 0 && iIndex < pLive->lstZiPt.size())
        std::swap(pLive->lstZiPt[iIndex], oldValue);
}
