/*
 * Keeps the edit history as one list with a cursor. Undo and Redo move the cursor by one before
 * they run the record, so a record that reports failure still counts as stepped over.
 */
#include "document/CRecordCtrl.h"

#include "document/CEditRecord.h"


CRecordCtrl::CRecordCtrl()
    : QObject(nullptr)
    , iCurIndex(-1)
{
}

CRecordCtrl::~CRecordCtrl()
{
    Reset();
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
    // With four records and index 1, records 3 and 2 are deleted and the new one lands at index 2.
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
