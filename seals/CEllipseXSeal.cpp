/*
 * Gives a new circle its frame, text, wheel, code run and emblem presets, and fixes the order in
 * which they are painted.
 */
#include "seals/CEllipseXSeal.h"

#include "seals/sealdrawsteps.h"

CEllipseXSeal::CEllipseXSeal()
    : CKuangXSeal(ST_ELLIPSEX, CKuang(20, 20, 1.2, KUANG_ELLIPSE, 0))
{
    presetShapeWenZi(diYiWenZi, 15.5, 25, 3, 4, 0, 0, false, true, true);
    presetShapeWenZi(diErWenZi, 25, 8, 4, 4.3, 0, 235, false, false, false);
    presetShapeWenZi(diSanWenZi, 25, 25, 3, 4, 7, 235, false, false, true);
    presetShapeWenZi(diSiWenZi, 39, 39, 4.5, 4.5, 14, 235, false, false, true);
    zhuanLunXian = CZhuanLun(0, 20, 10, 0, 0, 0, false, true);
    // double(1.1f) keeps the single-precision value, about 1.10000002, which does not compare
    // equal to a plain 1.1.
    sealBianMa = CBianMa(QStringLiteral("宋体"), QString(), double(1.1f), 1.25, 8, double(0.8f),
                         60, 0, false, false, false, false);
    sealIcon.dWidth = 15;
    sealIcon.dHeight = 15;
}

// No presets here: they would overwrite what the base copied from source.
CEllipseXSeal::CEllipseXSeal(const CEllipseXSeal *source) : CKuangXSeal(source) {}

CZhuanLun *CEllipseXSeal::GetZhuanLunXianPtr()
{
    return nullptr;
}

void CEllipseXSeal::DrawShiJi(QPainter *painter)
{
    using S = SealDrawStep;
    // Later steps paint over earlier ones, so the emblem ends up on top.
    drawSealSteps(*this, painter, elements(),
                  {S::MainKuang, S::NeiKuang, S::ZhuanLun, S::ChenXian, S::BianMa,
                   S::WenZi1, S::WenZi2, S::WenZi3, S::WenZi4, S::SealIcon});
}
