/*
 * Runs the toggle behind undo and redo. Undo() and Redo() check bDone, call the virtual Operate()
 * and then flip the flag, so both directions share one exchange. A derived record swaps its state
 * first and finishes in the base Operate(), which refreshes the view. Between the two it may call
 * dropCachedPicture().
 */
#include "document/CEditRecord.h"

#include "core/CSealBase.h"
#include "document/LabelGraphicsView.h"

namespace {
// Compares addresses, not contents; accessors that give null are skipped.
bool holdsElement(CSealBase *seal, const void *element)
{
    const void *parts[] = {seal,
                           &seal->mainKuang,
                           &seal->mainKuang.wenLine,
                           &seal->sealIcon,
                           seal->GetNeiKuangPtr(),
                           seal->GetChenXianPtr(),
                           seal->GetZhuanLunXianPtr(),
                           seal->GetDiYiWenZiPtr(),
                           seal->GetDiErWenZiPtr(),
                           seal->GetDiSanWenZiPtr(),
                           seal->GetDiSiWenZiPtr(),
                           seal->GetSealBianMaPtr()};
    for (const void *part : parts) {
        if (part && part == element)
            return true;
    }
    return false;
}
} // namespace

// A new record counts as in effect, so Undo() is the first call that acts.
CEditRecord::CEditRecord(LabelGraphicsView *view)
    : QObject(nullptr)
    , pView(view)
    , bDone(true)
{
}

CEditRecord::~CEditRecord() = default;

void CEditRecord::Operate()
{
    if (!pView)
        return;
    pView->setDocModify(true);
    pView->update();
    pView->reflashMainMenu();
}

void CEditRecord::dropCachedPicture(const void *element)
{
    if (!pView || !element)
        return;
    const QList<QGraphicsItem *> all = pView->getScene()->items();
    for (QGraphicsItem *item : all) {
        auto *seal = dynamic_cast<CSealBase *>(item);
        if (seal && holdsElement(seal, element)) {
            seal->ResetImg();
            // Elements are held by value, so one address belongs to one seal and the search can
            // stop.
            return;
        }
    }
}

bool CEditRecord::Undo()
{
    if (!bDone)
        return false;
    Operate();
    bDone = false;
    return true;
}

bool CEditRecord::Redo()
{
    if (bDone)
        return false;
    Operate();
    bDone = true;
    return true;
}
