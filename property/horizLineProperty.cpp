#include "property/horizLineProperty.h"

#include "document/CEditDrawItemRecords.h"
#include "document/CEditElementRecords.h"
#include "document/CMyMdiSubWindow.h"
#include "property/itempagerows.h"

#include <QVBoxLayout>

horizLineProperty::horizLineProperty(QWidget *parent)
    : PropertyBase(parent)
    , m_pItem(nullptr)
    , m_dInitX(0)
    , m_dInitY(0)
    , m_bCentMoved(false)
{
    auto *column = new QVBoxLayout(this);
    m_centTitle.setTitle(tr("中心定位[mm]"));
    column->addWidget(&m_centTitle);
    addCaptionRow(column, m_xLabel, tr("横向定位："), m_xSpin);
    addCaptionRow(column, m_yLabel, tr("纵向定位："), m_ySpin);
    m_lineTitle.setTitle(tr("直线属性[mm]"));
    column->addWidget(&m_lineTitle);
    addCaptionRow(column, m_lineWidthLabel, tr("线宽："), m_lineWidthSpin);
    addCaptionRow(column, m_longLabel, tr("线长："), m_longSpin);
    addCustomEffectGroup(column);
    column->addStretch();
    initConnect();
}

void horizLineProperty::initConnect()
{
    connect(&m_xSpin, qOverload<double>(&QDoubleSpinBox::valueChanged), this,
            &horizLineProperty::OnChangeXoffset);
    connect(&m_ySpin, qOverload<double>(&QDoubleSpinBox::valueChanged), this,
            &horizLineProperty::OnChangeYoffset);
    connect(&m_lineWidthSpin, qOverload<double>(&QDoubleSpinBox::valueChanged), this,
            &horizLineProperty::OnChangeLineWidth);
    connect(&m_longSpin, qOverload<double>(&QDoubleSpinBox::valueChanged), this,
            &horizLineProperty::OnChangeLong);
}

void horizLineProperty::reFresh(CSealBase *seal)
{
    PropertyBase::reFresh(seal);
    m_pItem = dynamic_cast<CShuiPXSeal *>(seal);
    if (!m_pItem)
        return;
    const QPointF centre = m_pItem->GetCenterPt();
    setQuietly(m_xSpin, centre.x());
    setQuietly(m_ySpin, centre.y());
    setQuietly(m_lineWidthSpin, m_pItem->mainKuang.dLineWidth);
    setQuietly(m_longSpin, m_pItem->mainKuang.dWidth);
}

void horizLineProperty::saveInitValue()
{
    if (!m_pItem)
        return;
    const QPointF centre = m_pItem->GetCenterPt();
    m_dInitX = centre.x();
    m_dInitY = centre.y();
    m_initValue = *m_pItem;
    m_bCentMoved = false;
}

bool horizLineProperty::bChangeProValue()
{
    return (m_pItem && *m_pItem != m_initValue) || m_bCentMoved;
}

void horizLineProperty::pageSheZhiFinish()
{
    // Each record reloads the pages; fix what is recorded before the first one.
    CMyMdiSubWindow *wnd = m_pWnd;
    CShuiPXSeal *item = m_pItem;
    if (!wnd || !item)
        return;
    const bool centMoved = m_bCentMoved;
    const bool frameChanged = *item != m_initValue;
    LabelGraphicsView *view = wnd->getView();
    if (centMoved)
        view->recordOperate(new CEditChangeSingleCenter(view, item, QPointF(m_dInitX, m_dInitY)));
    if (frameChanged)
        view->recordOperate(new CEditShuiPingXian(view, item, m_initValue));
}

void horizLineProperty::OnChangeXoffset(double xoffset)
{
    if (!m_pItem)
        return;
    m_pItem->SetCenterPt(QPointF(xoffset, m_pItem->GetCenterPt().y()));
    docModified();
    m_bCentMoved = true;
}

void horizLineProperty::OnChangeYoffset(double yoffset)
{
    if (!m_pItem)
        return;
    m_pItem->SetCenterPt(QPointF(m_pItem->GetCenterPt().x(), yoffset));
    docModified();
    m_bCentMoved = true;
}

void horizLineProperty::OnChangeLineWidth(double dWidth)
{
    if (!m_pItem)
        return;
    m_pItem->mainKuang.dLineWidth = dWidth;
    docModified();
}

void horizLineProperty::OnChangeLong(double dLong)
{
    if (!m_pItem)
        return;
    m_pItem->mainKuang.dWidth = dLong;
    docModified();
}

void horizLineProperty::forgetElements()
{
    PropertyBase::forgetElements();
    m_pItem = nullptr;
}

#include "moc_horizLineProperty.cpp"
