/*
 * Places a name as two characters over one wide one. InitWenZiPt fixes the cells, and DrawText
 * refreshes them if they are marked invalid before it hands the run to drawTwoThenBigThird.
 */
#include "seals/CShangerXyiFSeal.h"

#include "core/CKuang.h"
#include "seals/sealnamelayout.h"

CShangerXyiFSeal::CShangerXyiFSeal(QString text)
{
    presetXingMing(ST_SHANGERXYIF, CKuang(20, 20, 2.0, KUANG_JUXING, 0),
                   text.isEmpty() ? QStringLiteral("双姓名") : text, 14, 14, 6, 6, true, true, 1, 260);
    InitWenZiPt();
}

CShangerXyiFSeal::CShangerXyiFSeal(const CShangerXyiFSeal *source) : CXingMingSeal(source) {}

void CShangerXyiFSeal::layOutCells()
{
    InitWenZiPt();
}

void CShangerXyiFSeal::InitWenZiPt()
{
    const XingMingCells c(diYiWenZi);
    QList<QPointF> cells;
    // The cell order is the text order, so without bLetToRight the first character goes to the
    // upper right and the second to the upper left.
    if (diYiWenZi.bLetToRight)
        cells << QPointF(c.L, c.T) << QPointF(c.R, c.T);
    else
        cells << QPointF(c.R, c.T) << QPointF(c.L, c.T);
    cells << QPointF(c.C15, c.B);
    placeInCells(diYiWenZi, cells);
}

void CShangerXyiFSeal::DrawText(QPainter *painter, const QBrush *brush)
{
    if (!diYiWenZi.bPtsValid)
        InitWenZiPt();
    drawTwoThenBigThird(*this, painter, diYiWenZi, brush, 1.5, 1);
}

void CShangerXyiFSeal::drawDiYiWenZi(QPainter *painter, const QBrush *brush)
{
    DrawText(painter, brush);
}
