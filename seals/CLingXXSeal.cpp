/*
 * Presets an empty diamond shape and draws the shared framed elements with the band after the code
 * run. The band and the four runs stay members that elements() exposes for drawing, although their
 * pointer getters return null.
 */
#include "seals/CLingXXSeal.h"

#include "seals/sealdrawsteps.h"

CLingXXSeal::CLingXXSeal()
    : CKuangXSeal(ST_LINGXX, CKuang(25, 45, 1.0, KUANG_LINGXING, 0))
{
    zhuanLunXian = CZhuanLun(0, 20, 6, 0, 0, 0, false, false);
}

CLingXXSeal::CLingXXSeal(const CLingXXSeal *source) : CKuangXSeal(source) {}

CZhuanLun *CLingXXSeal::GetZhuanLunXianPtr()
{
    return nullptr;
}

// A caller must test for null before editing; SetDiYiWenZi and GetDiYiWenZi work on copies
// instead.
CWenZi *CLingXXSeal::GetDiYiWenZiPtr()
{
    return nullptr;
}

CWenZi *CLingXXSeal::GetDiErWenZiPtr()
{
    return nullptr;
}

CWenZi *CLingXXSeal::GetDiSanWenZiPtr()
{
    return nullptr;
}

CWenZi *CLingXXSeal::GetDiSiWenZiPtr()
{
    return nullptr;
}

void CLingXXSeal::DrawShiJi(QPainter *painter)
{
    using S = SealDrawStep;
    drawSealSteps(*this, painter, elements(),
                  {S::MainKuang, S::NeiKuang, S::ChenXian, S::BianMa, S::ZhuanLun,
                   S::WenZi1, S::WenZi2, S::WenZi3, S::WenZi4, S::SealIcon});
}
