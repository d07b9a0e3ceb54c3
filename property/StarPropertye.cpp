/*
 * Builds the rows of the star page in its constructor and ties the size and line width boxes to
 * lambdas that read and write the live item. Later edits run those lambdas, so they must not
 * depend on constructor locals.
 */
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
    // The other side is passed on unchanged: entering 20 on a frame 30 wide calls SetSize(3000,
    // 2000).
    addRow(
        m_heightLabel, tr("高   度："), m_heightSpin, [](const CStarXSeal &star) { return star.sealIcon.dHeight; },
        [](CStarXSeal &star, double height) { star.SetSize(star.mainKuang.dWidth * 100, height * 100); });
    addEmblemLineRows(*this, tr("图符纹线[mm/条]"), tr("线    宽："), tr("条   数："), tr("直线(贝塞尔曲线)"));
    addCustomEffectGroup(m_column);
    m_column->addStretch();
}

#include "moc_StarPropertye.cpp"
