#include "document/CEditRecord.h"

#include "document/LabelGraphicsView.h"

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
