/*
 * Trades a seal's first text run, frame size and emblem size for kept copies. The constructor
 * applies nothing, so the first Operate() brings back the state from before the visit, and the
 * next one undoes that.
 */
#include "document/CEditChangeWenZiSeal.h"

#include "core/CSealBase.h"
#include "document/CEditElementRecords.h"

CEditChangeWenZiSeal::CEditChangeWenZiSeal(LabelGraphicsView *view, CSealBase *item,
                                           const CWenZi &oldRun, QSizeF oldKuang, QSizeF oldIcon)
    : CEditRecord(view)
    , pLive(item)
    , oldKuangSize(oldKuang)
    , oldIconSize(oldIcon)
{
    oldValue = oldRun;
    if (const CWenZi *run = item ? item->GetDiYiWenZiPtr() : nullptr) {
        ownRunParts = snapshotOwnParts<CWenZi>(oldRun, *run);
        fontPut = run->strFontName;
    }
}

void CEditChangeWenZiSeal::Operate()
{
    CWenZi *run = pLive ? pLive->GetDiYiWenZiPtr() : nullptr;
    if (run) {
        CWenZi currentRun;
        currentRun = *run;
        const QSizeF currentKuang(pLive->mainKuang.dWidth, pLive->mainKuang.dHeight);
        const QSizeF currentIcon(pLive->sealIcon.dWidth, pLive->sealIcon.dHeight);
        // Announces the change of the bounding rectangle and drops the cached picture.
        pLive->ResetImg();
        pLive->mainKuang.dWidth = oldKuangSize.width();
        pLive->mainKuang.dHeight = oldKuangSize.height();
        // The cached pattern lines were made for the other frame size.
        pLive->mainKuang.wenLine.bPathValid = false;
        pLive->sealIcon.SetSize(oldIconSize.width(), oldIconSize.height());
        CWenZi incoming;
        incoming = oldValue;
        // With ownRunParts 1, a font changed since gives 1 & ~~0u = 0 and the live font stays; an
        // unchanged one leaves 1, and the kept font returns.
        const unsigned changedSince = currentRun.strFontName != fontPut ? ~0u : 0u;
        snapshotKeepOthers<CWenZi>(incoming, currentRun, ownRunParts & ~changedSince);
        *run = incoming;
        fontPut = run->strFontName;
        oldValue = currentRun;
        oldKuangSize = currentKuang;
        oldIconSize = currentIcon;
    }
    CEditRecord::Operate();
}
