/*
 * Presets a rounded square seal and draws it in its own step order: the wheel band comes before
 * the inner line, liner and code run, so these paint over it.
 */
#include "seals/CYuanJXSeal.h"

#include "seals/sealdrawsteps.h"

CYuanJXSeal::CYuanJXSeal()
    : CKuangXSeal(ST_YUANJX, CKuang(20, 20, 1.2, KUANG_YUANJIAO, 3.5))
{
    presetCornerSquareWenZi();
    zhuanLunXian = CZhuanLun(0, 20, 10, 0, 0, 0, false, true);
}

CYuanJXSeal::CYuanJXSeal(const CYuanJXSeal *source) : CKuangXSeal(source) {}

void CYuanJXSeal::DrawShiJi(QPainter *painter)
{
    using S = SealDrawStep;
    drawSealSteps(*this, painter, elements(),
                  {S::MainKuang, S::ZhuanLun, S::NeiKuang, S::ChenXian, S::BianMa,
                   S::WenZi1, S::WenZi2, S::WenZi3, S::WenZi4, S::SealIcon});
}
