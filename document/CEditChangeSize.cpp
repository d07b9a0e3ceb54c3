#include "document/CEditChangeSize.h"

#include "core/CSealBase.h"
#include "core/CWenZi.h"
#include "seals/CKuangSeal.h"
#include "seals/CRenYXSeal.h"
#include "seals/CSealElementHolder.h"
#include "seals/CWenZiXSeal.h"

namespace {
// Every text run the kind's resizing scales, also the runs a drawing item keeps out of
// its element accessors; always four entries (null where the kind has no such run).
QList<CWenZi *> runsOf(CSealBase *seal)
{
    QList<CWenZi *> runs{seal->GetDiYiWenZiPtr(), seal->GetDiErWenZiPtr(),
                         seal->GetDiSanWenZiPtr(), seal->GetDiSiWenZiPtr()};
    if (auto *holder = dynamic_cast<CSealElementHolder *>(seal))
        runs[0] = &holder->diYiWenZi;
    if (auto *text = dynamic_cast<CWenZiXSeal *>(seal))
        runs[0] = &text->diYiWenZi;
    if (auto *framed = dynamic_cast<CKuangSeal *>(seal)) {
        runs[1] = &framed->diErWenZi;
        runs[2] = &framed->diSanWenZi;
        runs[3] = &framed->diSiWenZi;
    }
    return runs;
}
} // namespace

CEditChangeSize::CEditChangeSize(LabelGraphicsView *view, CSealBase *seal, QRectF box)
    : CEditRecord(view)
    , rect(box)
    , pSeal(seal)
{
    exchange();
    CEditRecord::Operate();
}

CEditChangeSize::SizeState CEditChangeSize::stateOf(CSealBase *seal)
{
    SizeState state;
    state.centre = seal->GetCenterPt();
    state.dWidth = seal->mainKuang.dWidth;
    state.dHeight = seal->mainKuang.dHeight;
    state.bWenLineValid = seal->mainKuang.wenLine.bPathValid;
    state.wenLinePath = seal->mainKuang.wenLine.wenLinePath;
    state.dIconWidth = seal->sealIcon.dWidth;
    state.dIconHeight = seal->sealIcon.dHeight;
    state.iconWenXianPath = seal->sealIcon.wenXianPath;
    for (CWenZi *run : runsOf(seal)) {
        RunBox box;
        if (run) {
            box.dWidth = run->dWidth;
            box.dHeight = run->dHeight;
            box.lstZiPt = run->lstZiPt;
            box.bPtsValid = run->bPtsValid;
            box.strFontName = run->strFontName;
        }
        state.runs.append(box);
    }
    if (auto *line = dynamic_cast<CRenYXSeal *>(seal))
        state.iQinJ = line->iQinJ;
    return state;
}

void CEditChangeSize::restore(CSealBase *seal, const SizeState &state)
{
    seal->SetCenterPt(state.centre);
    seal->mainKuang.dWidth = state.dWidth;
    seal->mainKuang.dHeight = state.dHeight;
    seal->mainKuang.wenLine.bPathValid = state.bWenLineValid;
    seal->mainKuang.wenLine.wenLinePath = state.wenLinePath;
    seal->sealIcon.dWidth = state.dIconWidth;
    seal->sealIcon.dHeight = state.dIconHeight;
    seal->sealIcon.wenXianPath = state.iconWenXianPath;
    const QList<CWenZi *> runs = runsOf(seal);
    for (int i = 0; i < runs.size() && i < state.runs.size(); ++i) {
        if (CWenZi *run = runs.at(i)) {
            const RunBox &box = state.runs.at(i);
            run->dWidth = box.dWidth;
            run->dHeight = box.dHeight;
            run->lstZiPt = box.lstZiPt;
            run->bPtsValid = box.bPtsValid;
            // The font box changed the font since, as it does without a record.
            if (box.strFontName != run->strFontName && !run->hasFineTuning())
                run->bPtsValid = false;
        }
    }
    if (auto *line = dynamic_cast<CRenYXSeal *>(seal))
        line->iQinJ = state.iQinJ;
}

void CEditChangeSize::exchange()
{
    if (!pSeal)
        return;
    const QRectF previous = pSeal->GetSealRect();
    const SizeState previousState = stateOf(pSeal);
    // The box first, through the seal's own resizing, so that the page learns of the new
    // bounds; then the kept state gives back exactly what that resizing changes.
    pSeal->SetCenterPt(rect.center() / 100.0);
    pSeal->SetSize(rect.width(), rect.height());
    if (other)
        restore(pSeal, *other);
    pSeal->ResetImg();
    rect = previous;
    other = previousState;
}

void CEditChangeSize::Operate()
{
    exchange();
    CEditRecord::Operate();
}
