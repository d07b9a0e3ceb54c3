#include "property/TableProperty.h"

#include "document/CEditDrawItemRecords.h"
#include "document/CEditElementRecords.h"
#include "document/CMyMdiSubWindow.h"
#include "property/itempagerows.h"

#include <QVBoxLayout>

TableProperty::TableProperty(QWidget *parent)
    : PropertyBase(parent)
    , m_bChanged(false)
    , m_pItem(nullptr)
{
    auto *column = new QVBoxLayout(this);
    addCentreRows(
        column, this, [this]() -> CSealBase * { return m_pItem; }, [this]() { docModified(); });
    m_tableTitle.setTitle(tr("表格属性[mm]"));
    column->addWidget(&m_tableTitle);
    addCaptionRow(column, m_waiLabel, tr("外框线宽："), m_waiSpin);
    addCaptionRow(column, m_neiLabel, tr("分隔线宽："), m_neiSpin);
    addCaptionRow(column, m_widthLabel, tr("表格宽度："), m_widthSpin);
    addCaptionRow(column, m_heightLabel, tr("表格高度："), m_heightSpin);
    m_countTitle.setTitle(tr("表格行列数"));
    column->addWidget(&m_countTitle);
    addCaptionRow(column, m_colLabel, tr("表格列数："), m_colSpin);
    addCaptionRow(column, m_rowLabel, tr("表格行数："), m_rowSpin);
    addCustomEffectGroup(column);
    column->addStretch();
    initConnect();
}

void TableProperty::initConnect()
{
    connect(&m_waiSpin, qOverload<double>(&QDoubleSpinBox::valueChanged), this,
            &TableProperty::OnChangeWaiLineWidth);
    connect(&m_neiSpin, qOverload<double>(&QDoubleSpinBox::valueChanged), this,
            &TableProperty::OnChangeNeiLineWidth);
    connect(&m_widthSpin, qOverload<double>(&QDoubleSpinBox::valueChanged), this,
            &TableProperty::OnChangeWidth);
    connect(&m_heightSpin, qOverload<double>(&QDoubleSpinBox::valueChanged), this,
            &TableProperty::OnChangeHeight);
    connect(&m_colSpin, qOverload<int>(&QSpinBox::valueChanged), this,
            &TableProperty::OnChangeColNum);
    connect(&m_rowSpin, qOverload<int>(&QSpinBox::valueChanged), this,
            &TableProperty::OnChangeRowNum);
}

void TableProperty::reFresh(CSealBase *seal)
{
    PropertyBase::reFresh(seal);
    OnSelected(seal);
}

void TableProperty::OnSelected(CSealBase *seal)
{
    m_pItem = dynamic_cast<CTableSeal *>(seal);
    if (!m_pItem)
        return;
    loadCentre(*m_pItem);
    setQuietly(m_waiSpin, m_pItem->mainKuang.dLineWidth);
    setQuietly(m_neiSpin, m_pItem->neiLineWidth);
    setQuietly(m_widthSpin, m_pItem->mainKuang.dWidth);
    setQuietly(m_heightSpin, m_pItem->mainKuang.dHeight);
    setQuietly(m_colSpin, m_pItem->colNum);
    setQuietly(m_rowSpin, m_pItem->rowNum);
}

void TableProperty::saveInitValue()
{
    saveCentre(m_pItem);
    m_bChanged = false;
    if (!m_pItem)
        return;
    m_initValue = *m_pItem;
}

// Recorded only when the page is left.
bool TableProperty::bChangeProValue()
{
    return false;
}

void TableProperty::pageSheZhiFinish()
{
    CMyMdiSubWindow *wnd = m_pWnd;
    CTableSeal *item = m_pItem;
    if (!wnd || !item)
        return;
    const bool changed = m_bChanged;
    const CentreMove move = centreMove();
    LabelGraphicsView *view = wnd->getView();
    if (changed)
        view->recordOperate(new CEditChangeTableSeal(view, item, m_initValue));
    recordCentre(view, item, move);
}

void TableProperty::edited()
{
    docModified();
    m_bChanged = true;
}

void TableProperty::OnChangeWaiLineWidth(double dWidth)
{
    if (!m_pItem)
        return;
    m_pItem->SetWaiLineWidth(dWidth);
    edited();
}

void TableProperty::OnChangeNeiLineWidth(double dWidth)
{
    if (!m_pItem)
        return;
    m_pItem->SetNeiLineWidth(dWidth);
    edited();
}

void TableProperty::OnChangeWidth(double dWidth)
{
    if (!m_pItem)
        return;
    m_pItem->SetWidth(dWidth);
    edited();
}

void TableProperty::OnChangeHeight(double dHeight)
{
    if (!m_pItem)
        return;
    m_pItem->SetHeight(dHeight);
    edited();
}

// Counts are stored as entered; 1 or less draws no separators in that direction.
void TableProperty::OnChangeColNum(int iColNum)
{
    if (!m_pItem)
        return;
    m_pItem->SetColNum(iColNum);
    edited();
}

void TableProperty::OnChangeRowNum(int iRowNum)
{
    if (!m_pItem)
        return;
    m_pItem->SetRowNum(iRowNum);
    edited();
}

void TableProperty::forgetElements()
{
    PropertyBase::forgetElements();
    m_pItem = nullptr;
}

#include "moc_TableProperty.cpp"
