/*
 * Places a three-character name in fixed cells on one line. The constructor does so at once, after
 * the presets that XingMingCells reads; later layouts arrive through the layOutCells override.
 */
#include "seals/CSanZiSeal.h"

#include "core/CKuang.h"
#include "seals/sealnamelayout.h"

#include <algorithm>

CSanZiSeal::CSanZiSeal(QString text)
{
    // Character sizes are single-precision values widened, as stored documents hold them.
    presetXingMing(ST_SANZI, CKuang(6, 13, 0.8, KUANG_JUXING, 0),
                   text.isEmpty() ? QStringLiteral("姓名字") : text, 10.5, 5, double(3.1f),
                   double(3.3f), true, true, 1, 260);
    InitWenZiPt();
}

CSanZiSeal::CSanZiSeal(const CSanZiSeal *source) : CXingMingSeal(source) {}

void CSanZiSeal::layOutCells()
{
    InitWenZiPt();
}

void CSanZiSeal::InitWenZiPt()
{
    const XingMingCells c(diYiWenZi);
    // Cells are matched to characters by index, so reversing the list puts the first character at
    // the right edge for right-to-left text.
    QList<QPointF> cells = {{c.L, c.M}, {c.C, c.M}, {c.R, c.M}};
    if (!diYiWenZi.bLetToRight)
        std::reverse(cells.begin(), cells.end());
    placeInCells(diYiWenZi, cells);
}
