#include "property/StarPropertye.h"

StarPropertye::StarPropertye(QWidget *parent)
    : ItemPage(parent, CentreRecord::Last)
{
    addTitle(m_sizeTitle, tr("图符尺寸[mm]"));
    addRow(
        m_lineWidthLabel, tr("线    宽："), m_lineWidthSpin,
        [](const CStarXSeal &star) { return star.sealIcon.dLineWidth; },
        [](CStarXSeal &star, double width) { star.sealIcon.dLineWidth = width; });
    // Sizes reach the item in page units; the star follows the frame.
    addRow(
        m_widthLabel, tr("宽   度："), m_widthSpin, [](const CStarXSeal &star) { return star.sealIcon.dWidth; },
        [](CStarXSeal &star, double width) { star.SetSize(width * 100, star.mainKuang.dHeight * 100); });
    addRow(
        m_heightLabel, tr("高   度："), m_heightSpin, [](const CStarXSeal &star) { return star.sealIcon.dHeight; },
        [](CStarXSeal &star, double height) { star.SetSize(star.mainKuang.dWidth * 100, height * 100); });
    addTitle(m_wenXianTitle, tr("图符纹线[mm/条]"));
    addRow(
        m_wenXianWidthLabel, tr("线    宽："), m_wenXianWidthSpin,
        [](const CStarXSeal &star) { return star.sealIcon.dWenXianWidth; },
        [](CStarXSeal &star, double width) { star.sealIcon.setWenXianWidth(width); });
    addRow(
        m_wenXianNumLabel, tr("条   数："), m_wenXianNumSpin,
        [](const CStarXSeal &star) { return star.sealIcon.iWenXianNum; },
        [](CStarXSeal &star, int count) { star.sealIcon.setWenXianNum(count); });
    addCheck(
        m_zhiXianCheck, tr("直线(贝塞尔曲线)"), [](const CStarXSeal &star) { return star.sealIcon.bWenXianZhiXian; },
        [](CStarXSeal &star, bool straight) { star.sealIcon.setWenXianZhiXian(straight); });
    addCustomEffectGroup(m_column);
    m_column->addStretch();
}

#include "moc_StarPropertye.cpp"
