#include "seals/CEllipseSeal.h"

#include "core/CKuang.h"
#include "seals/sealdrawsteps.h"
#include "seals/sealkindpattern.h"

CEllipseSeal::CEllipseSeal()
{
    init();
}

CEllipseSeal::CEllipseSeal(CEllipseSeal *source) : CKuangSeal(source) {}

void CEllipseSeal::init()
{
    iSealType = ST_ELLIPSE;
    mainKuang = CKuang(35, 47, 1.2, KUANG_ELLIPSE, 0);
    presetRingWenZi(diYiWenZi, QStringLiteral("江屿青禾软件公司"), 42, 30, 3, 4, 165);
    diYiWenZi.bHengPai = false;
    presetLineWenZi(diSiWenZi, QStringLiteral("合同专用章"), 24, 39, 4, 4, 0, 10, 90);
    presetStarIcon(*this, 15, 15);
    // Inner line gap preset for when the user gives it a width.
    neiKuang = CChenLine(0, 8);
    // A 40 mm centre line, 0.5 mm wide, broken by a 12 mm gap.
    zhuanLunXian = CZhuanLun(0.5, 40, 6, 12, 0, 0, true, false);
}

void CEllipseSeal::DrawShiJi(QPainter *painter)
{
    // Where the first two runs overlap, run 1 paints over run 2.
    drawSealSteps(*this, painter, elements(),
                  {SealDrawStep::MainKuang, SealDrawStep::NeiKuang, SealDrawStep::ChenXian,
                   SealDrawStep::BianMa, SealDrawStep::ZhuanLun, SealDrawStep::WenZi2,
                   SealDrawStep::WenZi1, SealDrawStep::WenZi3, SealDrawStep::WenZi4,
                   SealDrawStep::SealIcon});
}
