#include "property/VerLineProperty.h"

#include "document/CEditDrawItemRecords.h"
#include "document/CEditElementRecords.h"
#include "document/CMyMdiSubWindow.h"
#include "property/itempagerows.h"

#include <QVBoxLayout>

VerLineProperty::VerLineProperty(QWidget *parent)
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
    addCaptionRow(column, m_lineWidthLabel, tr("线    宽："), m_lineWidthSpin);
    addCaptionRow(column, m_longLabel, tr("线   长："), m_longSpin);
    addCustomEffectGroup(column);
    column->addStretch();
    initConnect();
}

void VerLineProperty::initConnect()
{
    connect(&m_xSpin, qOverload<double>(&QDoubleSpinBox::valueChanged), this,
            &VerLineProperty::OnChangeXoffset);
    connect(&m_ySpin, qOverload<double>(&QDoubleSpinBox::valueChanged), this,
            &VerLineProperty::OnChangeYoffset);
    connect(&m_lineWidthSpin, qOverload<double>(&QDoubleSpinBox::valueChanged), this,
            &VerLineProperty::OnChangeLineWidth);
    connect(&m_longSpin, qOverload<double>(&QDoubleSpinBox::valueChanged), this,
            &VerLineProperty::OnChangeLong);
}

void VerLineProperty::reFresh(CSealBase *seal)
{
    PropertyBase::reFresh(seal);
    m_pItem = dynamic_cast<CShuZXSeal *>(seal);
    if (!m_pItem)
        return;
    const QPointF centre = m_pItem->GetCenterPt();
    setQuietly(m_xSpin, centre.x());
    setQuietly(m_ySpin, centre.y());
    setQuietly(m_lineWidthSpin, m_pItem->mainKuang.dLineWidth);
    setQuietly(m_longSpin, m_pItem->mainKuang.dHeight);
}

void VerLineProperty::saveInitValue()
{
    if (!m_pItem)
        return;
    const QPointF centre = m_pItem->GetCenterPt();
    m_dInitX = centre.x();
    m_dInitY = centre.y();
    m_initValue = *m_pItem;
    m_bCentMoved = false;
}

bool VerLineProperty::bChangeProValue()
{
    return (m_pItem && *m_pItem != m_initValue) || m_bCentMoved;
}

void VerLineProperty::pageSheZhiFinish()
{
    // Each record reloads the pages; fix what is recorded before the first one.
    CMyMdiSubWindow *wnd = m_pWnd;
    CShuZXSeal *item = m_pItem;
    if (!wnd || !item)
        return;
    const bool centMoved = m_bCentMoved;
    const bool frameChanged = *item != m_initValue;
    LabelGraphicsView *view = wnd->getView();
    if (frameChanged)
        view->recordOperate(new CEditChangeVerLineSeal(view, item, m_initValue));
    if (centMoved)
        view->recordOperate(new CEditChangeSingleCenter(view, item, QPointF(m_dInitX, m_dInitY)));
}

void VerLineProperty::OnChangeXoffset(double xoffset)
{
    if (!m_pItem)
        return;
    m_pItem->SetCenterPt(QPointF(xoffset, m_pItem->GetCenterPt().y()));
    docModified();
    m_bCentMoved = true;
}

void VerLineProperty::OnChangeYoffset(double yoffset)
{
    if (!m_pItem)
        return;
    m_pItem->SetCenterPt(QPointF(m_pItem->GetCenterPt().x(), yoffset));
    docModified();
    m_bCentMoved = true;
}

void VerLineProperty::OnChangeLineWidth(double dWidth)
{
    if (!m_pItem)
        return;
    m_pItem->mainKuang.dLineWidth = dWidth;
    docModified();
}

void VerLineProperty::OnChangeLong(double dLong)
{
    if (!m_pItem)
        return;
    m_pItem->mainKuang.dHeight = dLong;
    docModified();
}

void VerLineProperty::forgetElements()
{
    PropertyBase::forgetElements();
    m_pItem = nullptr;
}

#include "moc_VerLineProperty.cpp"
