/*
 * Lays a four-character name out on a 2 x 2 grid whose reading order follows two flags of the text
 * run. The constructor presets the run and then places it; later layouts come in through
 * layOutCells.
 */
#include "seals/CSiZiFSeal.h"

#include "core/CKuang.h"
#include "seals/sealnamelayout.h"

CSiZiFSeal::CSiZiFSeal()
{
    init();
}

CSiZiFSeal::CSiZiFSeal(const CSiZiFSeal *source) : CXingMingSeal(source) {}

void CSiZiFSeal::init()
{
    presetXingMing(ST_SIZIF, CKuang(20, 20, 2.0, KUANG_JUXING, 0), QStringLiteral("姓名字印"), 14, 14,
                   6, 6, false, false, 2, 260);
    // Must follow the preset, because the cells are computed from the values in diYiWenZi.
    InitWenZiPt();
    sealBianMa = CBianMa(QStringLiteral("宋体"), QString(), 0.9, 1.2, 3.8, 0, 30, 3, true, true,
                         true, false);
    chenXian = CChenLine(0, 0.8);
}

void CSiZiFSeal::layOutCells()
{
    InitWenZiPt();
}

void CSiZiFSeal::InitWenZiPt()
{
    const XingMingCells c(diYiWenZi);
    const QPointF tl(c.L, c.T);
    const QPointF tr(c.R, c.T);
    const QPointF bl(c.L, c.B);
    const QPointF br(c.R, c.B);
    QList<QPointF> cells;
    // With both flags false, the text ABCD reads down the right column and then the left: A top
    // right, B bottom right, C top left, D bottom left.
    if (diYiWenZi.bHengPai)
        cells = diYiWenZi.bLetToRight ? QList<QPointF>{tl, tr, bl, br}
                                      : QList<QPointF>{tr, tl, br, bl};
    else
        cells = diYiWenZi.bLetToRight ? QList<QPointF>{tl, bl, tr, br}
                                      : QList<QPointF>{tr, br, tl, bl};
    placeInCells(diYiWenZi, cells);
}
