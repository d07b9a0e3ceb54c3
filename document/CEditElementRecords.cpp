#include "document/CEditElementRecords.h"

#include "core/CSealBase.h"

// Each exchange goes through a temporary default element: temporary := live,
// live := kept, kept := temporary. What moves is exactly what the element's assignment
// copies.

CEditChangeSingleCenter::CEditChangeSingleCenter(LabelGraphicsView *view, CSealBase *seal,
                                                 QPointF oldCentre)
    : CEditRecord(view)
    , oldValue(oldCentre)
    , pLive(seal)
{
}

void CEditChangeSingleCenter::Operate()
{
    if (pLive) {
        const QPointF current = pLive->GetCenterPt();
        pLive->SetCenterPt(oldValue);
        oldValue = current;
    }
    dropCachedPicture(pLive);
    CEditRecord::Operate();
}

CEditChangeSingleKuang::CEditChangeSingleKuang(LabelGraphicsView *view, CKuang *live,
                                               const CKuang &old)
    : CEditRecord(view)
    , oldValue(20, 20, 1, KUANG_JUXING, 0)
    , pLive(live)
{
    oldValue = old;
}

void CEditChangeSingleKuang::Operate()
{
    if (pLive) {
        const CKuang current(*pLive);
        *pLive = oldValue;
        oldValue = current;
    }
    dropCachedPicture(pLive);
    CEditRecord::Operate();
}

CEditChangeSingleChenLine::CEditChangeSingleChenLine(LabelGraphicsView *view, CChenLine *live,
                                                     const CChenLine &old)
    : CEditRecord(view)
    , oldValue(0, 0)
    , pLive(live)
{
    oldValue = old;
}

void CEditChangeSingleChenLine::Operate()
{
    if (pLive) {
        CChenLine current(0, 0);
        current = *pLive;
        *pLive = oldValue;
        oldValue = current;
    }
    dropCachedPicture(pLive);
    CEditRecord::Operate();
}

CEditChangeWenLine::CEditChangeWenLine(LabelGraphicsView *view, CWenLine *live, const CWenLine &old)
    : CEditRecord(view)
    , pLive(live)
{
    oldValue = old;
}

void CEditChangeWenLine::Operate()
{
    if (pLive) {
        CWenLine current;
        current = *pLive;
        *pLive = oldValue;
        oldValue = current;
    }
    dropCachedPicture(pLive);
    CEditRecord::Operate();
}

CEditChangeWenZi::CEditChangeWenZi(LabelGraphicsView *view, CWenZi *live, const CWenZi &old)
    : CEditRecord(view)
    , pLive(live)
{
    oldValue = old;
}

void CEditChangeWenZi::Operate()
{
    if (pLive) {
        CWenZi current;
        current = *pLive;
        *pLive = oldValue;
        oldValue = current;
    }
    dropCachedPicture(pLive);
    CEditRecord::Operate();
}

CEditChangeWenZiJiao::CEditChangeWenZiJiao(LabelGraphicsView *view, CWenZi *live, double oldAngle)
    : CEditRecord(view)
    , oldValue(oldAngle)
    , pLive(live)
{
}

void CEditChangeWenZiJiao::Operate()
{
    if (pLive) {
        const double current = pLive->dWenZiJiao;
        pLive->dWenZiJiao = oldValue;
        oldValue = current;
    }
    dropCachedPicture(pLive);
    CEditRecord::Operate();
}

CEditChangeWenZiPt::CEditChangeWenZiPt(LabelGraphicsView *view, CWenZi *live, int index,
                                       const CWenZiPt &old)
    : CEditRecord(view)
    , pLive(live)
    , iIndex(index)
{
    oldValue = old;
}

void CEditChangeWenZiPt::Operate()
{
    // The run may have been laid out again since: only a placement still in the list
    // is exchanged.
    if (pLive && iIndex >= 0 && iIndex < pLive->lstZiPt.size()) {
        const CWenZiPt current(pLive->lstZiPt.at(iIndex));
        pLive->lstZiPt[iIndex] = oldValue;
        oldValue = current;
    }
    dropCachedPicture(pLive);
    CEditRecord::Operate();
}

CEditSingleBianMa::CEditSingleBianMa(LabelGraphicsView *view, CBianMa *live, const CBianMa &old)
    : CEditRecord(view)
    , pLive(live)
{
    oldValue = old;
}

void CEditSingleBianMa::Operate()
{
    if (pLive) {
        CBianMa current;
        current = *pLive;
        *pLive = oldValue;
        oldValue = current;
    }
    dropCachedPicture(pLive);
    CEditRecord::Operate();
}

CEditSingleIcon::CEditSingleIcon(LabelGraphicsView *view, CIcon *live, const CIcon &old)
    : CEditRecord(view)
    , pLive(live)
{
    oldValue = old;
}

void CEditSingleIcon::Operate()
{
    if (pLive) {
        CIcon current;
        current = *pLive;
        *pLive = oldValue;
        oldValue = current;
    }
    dropCachedPicture(pLive);
    CEditRecord::Operate();
}

CEditSingleZhuanLun::CEditSingleZhuanLun(LabelGraphicsView *view, CZhuanLun *live,
                                         const CZhuanLun &old)
    : CEditRecord(view)
    , pLive(live)
{
    oldValue = old;
}

void CEditSingleZhuanLun::Operate()
{
    if (pLive) {
        CZhuanLun current;
        current = *pLive;
        *pLive = oldValue;
        oldValue = current;
    }
    dropCachedPicture(pLive);
    CEditRecord::Operate();
}
