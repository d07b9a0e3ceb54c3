/*
 * Sets up the table page in one constructor: rows in display order, each pairing a reader with the
 * CTableSeal setter that takes the edit. No table field is assigned directly here.
 */
#include "property/TableProperty.h"

TableProperty::TableProperty(QWidget *parent)
    : ItemPage(parent, CentreRecord::Last)
{
    addTitle(m_tableTitle, tr("表格属性[mm]"));
    // frameField names a member of the item's frame; the separator width and the counts are
    // members of the table itself.
    addSetterRow(m_waiLabel, tr("外框线宽："), m_waiSpin, frameField(&CKuang::dLineWidth), &CTableSeal::SetWaiLineWidth);
    addSetterRow(m_neiLabel, tr("分隔线宽："), m_neiSpin, &CTableSeal::neiLineWidth, &CTableSeal::SetNeiLineWidth);
    addSetterRow(m_widthLabel, tr("表格宽度："), m_widthSpin, frameField(&CKuang::dWidth), &CTableSeal::SetWidth);
    addSetterRow(m_heightLabel, tr("表格高度："), m_heightSpin, frameField(&CKuang::dHeight), &CTableSeal::SetHeight);
    addTitle(m_countTitle, tr("表格行列数"));
    // Counts are stored as entered; 1 or less draws no separators in that direction.
    addSetterRow(m_colLabel, tr("表格列数："), m_colSpin, &CTableSeal::colNum, &CTableSeal::SetColNum);
    addSetterRow(m_rowLabel, tr("表格行数："), m_rowSpin, &CTableSeal::rowNum, &CTableSeal::SetRowNum);
    addCustomEffectGroup(m_column);
    m_column->addStretch();
}

#include "moc_TableProperty.cpp"
