/*
 * Places the first two characters of the name in the left column and the third in one taller cell
 * on the right. Construction, the base class's layout calls and drawing with stale placements all
 * lead to InitWenZiPt().
 */
#include "seals/CZuoErYyiFSeal.h"

#include "core/CKuang.h"
#include "seals/sealnamelayout.h"

CZuoErYyiFSeal::CZuoErYyiFSeal(QString text)
{
    presetXingMing(ST_ZUOERYYIF, CKuang(20, 20, 2.0, KUANG_JUXING, 0),
                   text.isEmpty() ? QStringLiteral("姓名印") : text, 14, 14, 6, 6, false, true, 1,
                   260);
    // The preset changes text and sizes without placing the characters, so the layout has to
    // follow it.
    InitWenZiPt();
}

CZuoErYyiFSeal::CZuoErYyiFSeal(const CZuoErYyiFSeal *source) : CXingMingSeal(source) {}

void CZuoErYyiFSeal::layOutCells()
{
    InitWenZiPt();
}

void CZuoErYyiFSeal::InitWenZiPt()
{
    // Left column top to bottom, then the tall cell; no flag changes the order.
    const XingMingCells c(diYiWenZi);
    placeInCells(diYiWenZi, {{c.L, c.T}, {c.L, c.B}, {c.R, c.M2}});
}

void CZuoErYyiFSeal::DrawText(QPainter *painter, const QBrush *brush)
{
    if (!diYiWenZi.bPtsValid)
        InitWenZiPt();
    drawTwoThenBigThird(*this, painter, diYiWenZi, brush, 1, 2);
}

void CZuoErYyiFSeal::drawDiYiWenZi(QPainter *painter, const QBrush *brush)
{
    DrawText(painter, brush);
}
