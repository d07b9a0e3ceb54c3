#include "property/VerLineProperty.h"

#include "document/CEditDrawItemRecords.h"
#include "document/CMyMdiSubWindow.h"

VerLineProperty::VerLineProperty(QWidget *parent)
    : StraightLinePage(parent, tr("线    宽："), tr("线   长："), &CKuang::dHeight)
{
}

void VerLineProperty::pageSheZhiFinish()
{
    // Each record reloads the pages; fix what is recorded before the first one.
    CMyMdiSubWindow *wnd = m_pWnd;
    CShuZXSeal *item = m_pItem;
    if (!wnd || !item)
        return;
    const CentreMove move = centreMove();
    const bool frameChanged = *item != m_initValue;
    LabelGraphicsView *view = wnd->getView();
    if (frameChanged)
        view->recordOperate(new CEditChangeVerLineSeal(view, item, m_initValue));
    recordCentre(view, item, move);
}

#include "moc_VerLineProperty.cpp"
