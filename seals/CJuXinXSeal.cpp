/*
 * Presets a square shape with one ring run and three straight runs, then draws the shared framed
 * elements in its own order. The constructor relies on CKuangXSeal having set the kind, frame and
 * line gaps first.
 */
#include "seals/CJuXinXSeal.h"

#include "seals/sealdrawsteps.h"

CJuXinXSeal::CJuXinXSeal()
    : CKuangXSeal(ST_JUXINX, CKuang(20, 20, 1.2, KUANG_JUXING, 0))
{
    presetShapeWenZi(diYiWenZi, 15.5, 15.5, 5.5, 8, 0, 260, true, true, true);
    presetShapeWenZi(diErWenZi, 17, 17, 3, 4, 0, 235, false, false, true);
    presetShapeWenZi(diSanWenZi, 17, 17, 4, 4, 7, 235, false, false, true);
    presetShapeWenZi(diSiWenZi, 17, 17, 4.5, 4.5, 4, 235, false, false, true);
    zhuanLunXian = CZhuanLun(0, 20, 10, 0, 0, 0, false, true);
    // The circle's code characters with width and height swapped.
    sealBianMa = CBianMa(QStringLiteral("宋体"), QString(), 1.25, double(1.1f), 16, 0, 30, 0,
                         false, false, false, false);
}

CJuXinXSeal::CJuXinXSeal(const CJuXinXSeal *source) : CKuangXSeal(source) {}

// Callers must expect null here; the band itself stays in zhuanLunXian and still reaches the
// drawing through elements().
CZhuanLun *CJuXinXSeal::GetZhuanLunXianPtr()
{
    return nullptr;
}

void CJuXinXSeal::DrawShiJi(QPainter *painter)
{
    using S = SealDrawStep;
    // List order is paint order, so text and emblem land on top of the band.
    drawSealSteps(*this, painter, elements(),
                  {S::MainKuang, S::ZhuanLun, S::NeiKuang, S::ChenXian, S::BianMa,
                   S::WenZi1, S::WenZi2, S::WenZi3, S::WenZi4, S::SealIcon});
}
