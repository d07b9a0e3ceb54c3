#include "property/RenYiLineProperty.h"

#include "document/CEditDrawItemRecords.h"
#include "document/CMyMdiSubWindow.h"
#include "property/itempagerows.h"

#include <QVBoxLayout>

RenYiLineProperty::RenYiLineProperty(QWidget *parent)
    : PropertyBase(parent)
    , m_pItem(nullptr)
    , m_bChanged(false)
{
    auto *column = new QVBoxLayout(this);
    addCentreRows(
        column, this, [this]() -> CSealBase * { return m_pItem; }, [this]() { edited(); });
    m_lineTitle.setTitle(tr("直线属性[mm]"));
    column->addWidget(&m_lineTitle);
    addCaptionRow(column, m_lineWidthLabel, tr("线    宽："), m_lineWidthSpin);
    addCaptionRow(column, m_widthLabel, tr("宽   度："), m_widthSpin);
    addCaptionRow(column, m_heightLabel, tr("高   度："), m_heightSpin);
    addCaptionRow(column, m_qinJLabel, tr("倾   角："), m_qinJSpin);
    addCustomEffectGroup(column);
    column->addStretch();
    initConnect();
}

void RenYiLineProperty::initConnect()
{
    connect(&m_lineWidthSpin, qOverload<double>(&QDoubleSpinBox::valueChanged), this,
            &RenYiLineProperty::OnChangeLineWidth);
    connect(&m_widthSpin, qOverload<double>(&QDoubleSpinBox::valueChanged), this,
            &RenYiLineProperty::OnChangeWidth);
    connect(&m_heightSpin, qOverload<double>(&QDoubleSpinBox::valueChanged), this,
            &RenYiLineProperty::OnChangeHeight);
    connect(&m_qinJSpin, qOverload<int>(&QSpinBox::valueChanged), this,
            &RenYiLineProperty::OnChangeQinJiao);
}

void RenYiLineProperty::reFresh(CSealBase *seal)
{
    PropertyBase::reFresh(seal);
    m_pItem = dynamic_cast<CRenYXSeal *>(seal);
    if (!m_pItem)
        return;
    loadCentre(*m_pItem);
    setQuietly(m_lineWidthSpin, m_pItem->mainKuang.dLineWidth);
    setQuietly(m_widthSpin, m_pItem->mainKuang.dWidth);
    setQuietly(m_heightSpin, m_pItem->mainKuang.dHeight);
    setQuietly(m_qinJSpin, m_pItem->GetQinJ());
}

void RenYiLineProperty::saveInitValue()
{
    if (m_pItem)
        m_initValue = *m_pItem;
    m_bChanged = false;
}

// Recorded only when the page is left.
bool RenYiLineProperty::bChangeProValue()
{
    return false;
}

void RenYiLineProperty::pageSheZhiFinish()
{
    CMyMdiSubWindow *wnd = m_pWnd;
    CRenYXSeal *item = m_pItem;
    if (!wnd || !item || !m_bChanged)
        return;
    LabelGraphicsView *view = wnd->getView();
    view->recordOperate(new CEditRenYiLine(view, item, m_initValue));
}

void RenYiLineProperty::edited()
{
    docModified();
    m_bChanged = true;
}

void RenYiLineProperty::OnChangeLineWidth(double dWidth)
{
    if (!m_pItem)
        return;
    m_pItem->mainKuang.dLineWidth = dWidth;
    edited();
}

// Width and height leave the stored slant as it was.
void RenYiLineProperty::OnChangeWidth(double dWidth)
{
    if (!m_pItem)
        return;
    m_pItem->mainKuang.dWidth = dWidth;
    edited();
}

void RenYiLineProperty::OnChangeHeight(double dHeight)
{
    if (!m_pItem)
        return;
    m_pItem->mainKuang.dHeight = dHeight;
    edited();
}

void RenYiLineProperty::OnChangeQinJiao(int iAngle)
{
    if (!m_pItem)
        return;
    m_pItem->ChangeQinJ(iAngle);
    edited();
}

void RenYiLineProperty::forgetElements()
{
    PropertyBase::forgetElements();
    m_pItem = nullptr;
}

#include "moc_RenYiLineProperty.cpp"
