#include "property/horizLineProperty.h"

#include "document/CEditDrawItemRecords.h"
#include "document/CMyMdiSubWindow.h"

horizLineProperty::horizLineProperty(QWidget *parent)
    : StraightLinePage(parent, tr("线宽："), tr("线长："), &CKuang::dWidth)
{
}

void horizLineProperty::pageSheZhiFinish()
{
    // Each record reloads the pages; fix what is recorded before the first one.
    CMyMdiSubWindow *wnd = m_pWnd;
    CShuiPXSeal *item = m_pItem;
    if (!wnd || !item)
        return;
    const CentreMove move = centreMove();
    const bool frameChanged = *item != m_initValue;
    LabelGraphicsView *view = wnd->getView();
    recordCentre(view, item, move);
    if (frameChanged)
        view->recordOperate(new CEditShuiPingXian(view, item, m_initValue));
}

#include "moc_horizLineProperty.cpp"
