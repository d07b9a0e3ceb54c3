/*
 * Gives each row its caption, its control and the arc's field and setter, so the class needs no
 * slots of its own. The sector box shows the inverse of bArc: an open arc, bArc true, leaves it
 * unchecked.
 */
#include "property/HuLinePropertye.h"

HuLinePropertye::HuLinePropertye(QWidget *parent)
    : ItemPage(parent, CentreRecord::None)
{
    addTitle(m_arcTitle, tr("弧线属性[mm]"));
    addFrameRows(*this, tr("线宽："), tr("宽度："), tr("高度："));
    addSetterRow(m_startLabel, tr("起始角度："), m_startSpin, &CHuXSeal::iStartJiao, &CHuXSeal::SetStartJiao);
    addSetterRow(m_endLabel, tr("终止角度："), m_endSpin, &CHuXSeal::iEndJiao, &CHuXSeal::SetEndJiao);
    addTitle(m_moreTitle, tr("增补属性[mm]"));
    // A checked box closes the arc into a sector.
    addCheck(
        m_sectorCheck, tr("弧线闭合成扇形"), [](const CHuXSeal &arc) { return !arc.bArc; },
        [](CHuXSeal &arc, bool sector) { arc.SetArc(!sector); });
    addCustomEffectGroup(m_column);
    m_column->addStretch();
}

#include "moc_HuLinePropertye.cpp"
