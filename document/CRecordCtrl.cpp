/*
 * Keeps a linear undo history as a list and an index: Undo steps the index back, Redo forward, and
 * Add cuts off whatever lies beyond it. Items kept outside the records are freed only after the
 * records are gone.
 */
#include "document/CRecordCtrl.h"

#include "document/CEditRecord.h"

#include <QGraphicsItem>
#include <QSet>

namespace {

QSet<const QGraphicsItem *> &keptItems()
{
    static QSet<const QGraphicsItem *> kept;
    return kept;
}

} // namespace

CRecordCtrl::CRecordCtrl()
    : QObject(nullptr)
    , iCurIndex(-1)
{
}

CRecordCtrl::~CRecordCtrl()
{
    // Records go first, because they may still refer to the kept items freed below.
    Reset();
    for (QGraphicsItem *item : std::as_const(lstKept)) {
        keptItems().remove(item);
        if (!item->scene() && !item->parentItem())
            delete item;
    }
}

void CRecordCtrl::keepItem(QGraphicsItem *item)
{
    // The set is shared by all histories, so an item is listed, and later freed, by just one of
    // them.
    if (!item || keptItems().contains(item))
        return;
    keptItems().insert(item);
    lstKept.append(item);
}

bool CRecordCtrl::isKept(const QGraphicsItem *item)
{
    return keptItems().contains(item);
}

void CRecordCtrl::dropAfter(int keep)
{
    // Last first: a later record may still refer to items an earlier one frees.
    while (lstRecord.size() > keep + 1)
        delete lstRecord.takeLast();
}

void CRecordCtrl::Add(CEditRecord *record)
{
    if (!record)
        return;
    dropAfter(iCurIndex);
    lstRecord.append(record);
    iCurIndex = lstRecord.size() - 1;
}

bool CRecordCtrl::EnableUndo() const
{
    return iCurIndex >= 0;
}

bool CRecordCtrl::EnableRedo() const
{
    return iCurIndex < lstRecord.size() - 1;
}

bool CRecordCtrl::Undo()
{
    if (iCurIndex < 0)
        return false;
    CEditRecord *record = lstRecord.at(iCurIndex);
    // Moved before the record runs, so the step counts as undone even if it returns false.
    --iCurIndex;
    return record->Undo();
}

bool CRecordCtrl::Redo()
{
    if (iCurIndex >= lstRecord.size() - 1)
        return false;
    ++iCurIndex;
    return lstRecord.at(iCurIndex)->Redo();
}

void CRecordCtrl::Reset()
{
    dropAfter(-1);
    iCurIndex = -1;
}
