#include "property/RenYiLineProperty.h"

RenYiLineProperty::RenYiLineProperty(QWidget *parent)
    : ItemPage(parent, CentreRecord::None)
{
    addTitle(m_lineTitle, tr("直线属性[mm]"));
    // Width and height leave the stored slant as it was.
    addFrameRows(*this, tr("线    宽："), tr("宽   度："), tr("高   度："));
    addSetterRow(m_qinJLabel, tr("倾   角："), m_qinJSpin, &CRenYXSeal::GetQinJ, &CRenYXSeal::ChangeQinJ);
    addCustomEffectGroup(m_column);
    m_column->addStretch();
}

#include "moc_RenYiLineProperty.cpp"
