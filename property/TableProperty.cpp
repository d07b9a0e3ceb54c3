#include "property/TableProperty.h"

TableProperty::TableProperty(QWidget *parent)
    : ItemPage(parent, CentreRecord::Last)
{
    addTitle(m_tableTitle, tr("表格属性[mm]"));
    addRow(
        m_waiLabel, tr("外框线宽："), m_waiSpin, [](const CTableSeal &table) { return table.mainKuang.dLineWidth; },
        [](CTableSeal &table, double width) { table.SetWaiLineWidth(width); });
    addRow(
        m_neiLabel, tr("分隔线宽："), m_neiSpin, [](const CTableSeal &table) { return table.neiLineWidth; },
        [](CTableSeal &table, double width) { table.SetNeiLineWidth(width); });
    addRow(
        m_widthLabel, tr("表格宽度："), m_widthSpin, [](const CTableSeal &table) { return table.mainKuang.dWidth; },
        [](CTableSeal &table, double width) { table.SetWidth(width); });
    addRow(
        m_heightLabel, tr("表格高度："), m_heightSpin, [](const CTableSeal &table) { return table.mainKuang.dHeight; },
        [](CTableSeal &table, double height) { table.SetHeight(height); });
    addTitle(m_countTitle, tr("表格行列数"));
    // Counts are stored as entered; 1 or less draws no separators in that direction.
    addRow(
        m_colLabel, tr("表格列数："), m_colSpin, [](const CTableSeal &table) { return table.colNum; },
        [](CTableSeal &table, int count) { table.SetColNum(count); });
    addRow(
        m_rowLabel, tr("表格行数："), m_rowSpin, [](const CTableSeal &table) { return table.rowNum; },
        [](CTableSeal &table, int count) { table.SetRowNum(count); });
    addCustomEffectGroup(m_column);
    m_column->addStretch();
}

#include "moc_TableProperty.cpp"
