#include "property/RenYiLineProperty.h"

RenYiLineProperty::RenYiLineProperty(QWidget *parent)
    : ItemPage(parent, CentreRecord::None)
{
    addTitle(m_lineTitle, tr("直线属性[mm]"));
    addFrameRow(m_lineWidthLabel, tr("线    宽："), m_lineWidthSpin, &CKuang::dLineWidth);
    // Width and height leave the stored slant as it was.
    addFrameRow(m_widthLabel, tr("宽   度："), m_widthSpin, &CKuang::dWidth);
    addFrameRow(m_heightLabel, tr("高   度："), m_heightSpin, &CKuang::dHeight);
    addRow(
        m_qinJLabel, tr("倾   角："), m_qinJSpin, [](const CRenYXSeal &line) { return line.GetQinJ(); },
        [](CRenYXSeal &line, int angle) { line.ChangeQinJ(angle); });
    addCustomEffectGroup(m_column);
    m_column->addStretch();
}

#include "moc_RenYiLineProperty.cpp"
