/*
 * Presets an empty triangle and draws the shared framed elements, band after code run; the band's
 * pointer getter returns null, so callers must check it.
 */
#include "seals/CSanJXSeal.h"

#include "seals/sealdrawsteps.h"

CSanJXSeal::CSanJXSeal()
    : CKuangXSeal(ST_SANJX, CKuang(38.97, 45, 1.2, KUANG_SANJIAO, 0))
{
    zhuanLunXian = CZhuanLun(0, 20, 6, 0, 0, -5.5, false, false);
}

CSanJXSeal::CSanJXSeal(const CSanJXSeal *source) : CKuangXSeal(source) {}

CZhuanLun *CSanJXSeal::GetZhuanLunXianPtr()
{
    return nullptr;
}

void CSanJXSeal::DrawShiJi(QPainter *painter)
{
    using S = SealDrawStep;
    drawSealSteps(*this, painter, elements(),
                  {S::MainKuang, S::NeiKuang, S::ChenXian, S::BianMa, S::ZhuanLun,
                   S::WenZi1, S::WenZi2, S::WenZi3, S::WenZi4, S::SealIcon});
}
