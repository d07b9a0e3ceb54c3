#include "seals/CHengLiangZiFSeal.h"

#include "core/CKuang.h"
#include "seals/sealnamelayout.h"

CHengLiangZiFSeal::CHengLiangZiFSeal(QString)
{
    presetXingMing(ST_HENGLIANGZIF, CKuang(20, 20, 2.0, KUANG_JUXING, 0), QStringLiteral("姓名"), 14,
                   39, 6, 13, true, true, 1, 260);
    InitWenZiPt();
}

CHengLiangZiFSeal::CHengLiangZiFSeal(const CHengLiangZiFSeal *source) : CXingMingSeal(source) {}

void CHengLiangZiFSeal::layOutCells()
{
    InitWenZiPt();
}

void CHengLiangZiFSeal::InitWenZiPt()
{
    // One row of one character height on the box centre; the box height plays no part.
    const XingMingCells c(diYiWenZi);
    QList<QPointF> cells;
    if (diYiWenZi.bLetToRight)
        cells << QPointF(c.L, c.M) << QPointF(c.R, c.M);
    else
        cells << QPointF(c.R, c.M) << QPointF(c.L, c.M);
    placeInCells(diYiWenZi, cells);
}
