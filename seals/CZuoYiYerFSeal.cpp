/*
 * Places the first two characters in the right column and the third in the tall left cell. The
 * base class reaches this layout through layOutCells(), and its text drawing step reaches
 * DrawText() through drawDiYiWenZi().
 */
#include "seals/CZuoYiYerFSeal.h"

#include "core/CKuang.h"
#include "seals/sealnamelayout.h"

CZuoYiYerFSeal::CZuoYiYerFSeal(QString)
{
    presetXingMing(ST_ZUOYIYERF, CKuang(20, 20, 2.0, KUANG_JUXING, 0), QStringLiteral("姓名印"), 14,
                   14, 6, 6, false, true, 1, 235);
    InitWenZiPtArr();
}

CZuoYiYerFSeal::CZuoYiYerFSeal(const CZuoYiYerFSeal *source) : CXingMingSeal(source) {}

void CZuoYiYerFSeal::layOutCells()
{
    InitWenZiPtArr();
}

void CZuoYiYerFSeal::InitWenZiPtArr()
{
    // Right column top to bottom, then the tall cell; no flag changes the order.
    const XingMingCells c(diYiWenZi);
    placeInCells(diYiWenZi, {{c.R, c.T}, {c.R, c.B}, {c.L, c.M2}});
}

void CZuoYiYerFSeal::DrawText(QPainter *painter, const QBrush *brush)
{
    // Stale placements are renewed before the characters are drawn.
    if (!diYiWenZi.bPtsValid)
        InitWenZiPtArr();
    drawTwoThenBigThird(*this, painter, diYiWenZi, brush, 1, 2);
}

void CZuoYiYerFSeal::drawDiYiWenZi(QPainter *painter, const QBrush *brush)
{
    DrawText(painter, brush);
}
