#include "property/HuLinePropertye.h"

#include "document/CEditDrawItemRecords.h"
#include "document/CMyMdiSubWindow.h"
#include "property/itempagerows.h"

#include <QVBoxLayout>

HuLinePropertye::HuLinePropertye(QWidget *parent)
    : PropertyBase(parent)
    , m_pItem(nullptr)
    , m_bChanged(false)
{
    auto *column = new QVBoxLayout(this);
    addCentreRows(
        column, this, [this]() -> CSealBase * { return m_pItem; }, [this]() { edited(); });
    m_arcTitle.setTitle(tr("弧线属性[mm]"));
    column->addWidget(&m_arcTitle);
    addCaptionRow(column, m_lineWidthLabel, tr("线宽："), m_lineWidthSpin);
    addCaptionRow(column, m_widthLabel, tr("宽度："), m_widthSpin);
    addCaptionRow(column, m_heightLabel, tr("高度："), m_heightSpin);
    addCaptionRow(column, m_startLabel, tr("起始角度："), m_startSpin);
    addCaptionRow(column, m_endLabel, tr("终止角度："), m_endSpin);
    m_moreTitle.setTitle(tr("增补属性[mm]"));
    column->addWidget(&m_moreTitle);
    m_sectorCheck.setText(tr("弧线闭合成扇形"));
    column->addWidget(&m_sectorCheck);
    addCustomEffectGroup(column);
    column->addStretch();
    initConnect();
}

void HuLinePropertye::initConnect()
{
    connect(&m_lineWidthSpin, qOverload<double>(&QDoubleSpinBox::valueChanged), this,
            &HuLinePropertye::OnChangeLineWidth);
    connect(&m_widthSpin, qOverload<double>(&QDoubleSpinBox::valueChanged), this,
            &HuLinePropertye::OnChangeWidth);
    connect(&m_heightSpin, qOverload<double>(&QDoubleSpinBox::valueChanged), this,
            &HuLinePropertye::OnChangeHeight);
    connect(&m_startSpin, qOverload<int>(&QSpinBox::valueChanged), this,
            &HuLinePropertye::OnChangeStartJiao);
    connect(&m_endSpin, qOverload<int>(&QSpinBox::valueChanged), this,
            &HuLinePropertye::OnChangeEndJiao);
    connect(&m_sectorCheck, &QCheckBox::clicked, this, &HuLinePropertye::OnSector);
}

void HuLinePropertye::reFresh(CSealBase *seal)
{
    PropertyBase::reFresh(seal);
    m_pItem = dynamic_cast<CHuXSeal *>(seal);
    if (!m_pItem)
        return;
    loadCentre(*m_pItem);
    setQuietly(m_lineWidthSpin, m_pItem->mainKuang.dLineWidth);
    setQuietly(m_widthSpin, m_pItem->mainKuang.dWidth);
    setQuietly(m_heightSpin, m_pItem->mainKuang.dHeight);
    setQuietly(m_startSpin, m_pItem->iStartJiao);
    setQuietly(m_endSpin, m_pItem->iEndJiao);
    setQuietly(m_sectorCheck, !m_pItem->bArc);
}

void HuLinePropertye::saveInitValue()
{
    if (m_pItem)
        m_initValue = *m_pItem;
    m_bChanged = false;
}

// Recorded only when the page is left.
bool HuLinePropertye::bChangeProValue()
{
    return false;
}

void HuLinePropertye::pageSheZhiFinish()
{
    CMyMdiSubWindow *wnd = m_pWnd;
    CHuXSeal *item = m_pItem;
    if (!wnd || !item || !m_bChanged)
        return;
    LabelGraphicsView *view = wnd->getView();
    view->recordOperate(new CEditHuLine(view, item, m_initValue));
}

void HuLinePropertye::edited()
{
    docModified();
    m_bChanged = true;
}

void HuLinePropertye::OnChangeLineWidth(double dWidth)
{
    if (!m_pItem)
        return;
    m_pItem->mainKuang.dLineWidth = dWidth;
    edited();
}

void HuLinePropertye::OnChangeWidth(double dWidth)
{
    if (!m_pItem)
        return;
    m_pItem->mainKuang.dWidth = dWidth;
    edited();
}

void HuLinePropertye::OnChangeHeight(double dHeight)
{
    if (!m_pItem)
        return;
    m_pItem->mainKuang.dHeight = dHeight;
    edited();
}

void HuLinePropertye::OnChangeStartJiao(int iAngle)
{
    if (!m_pItem)
        return;
    m_pItem->SetStartJiao(iAngle);
    edited();
}

void HuLinePropertye::OnChangeEndJiao(int iAngle)
{
    if (!m_pItem)
        return;
    m_pItem->SetEndJiao(iAngle);
    edited();
}

// A checked box closes the arc into a sector.
void HuLinePropertye::OnSector(bool bSector)
{
    if (!m_pItem)
        return;
    m_pItem->SetArc(!bSector);
    edited();
}

void HuLinePropertye::forgetElements()
{
    PropertyBase::forgetElements();
    m_pItem = nullptr;
}

#include "moc_HuLinePropertye.cpp"
