/*
 * Presets a cut-corner square and draws the shared framed elements in its own order. Unlike shapes
 * that return null, it inherits the pointer getters, so its runs and band can be edited in place.
 */
#include "seals/CQieJXSeal.h"

#include "seals/sealdrawsteps.h"

CQieJXSeal::CQieJXSeal()
    : CKuangXSeal(ST_QIEJX, CKuang(20, 20, 1.0, KUANG_QIEJIAO, 3.5))
{
    presetCornerSquareWenZi();
    zhuanLunXian = CZhuanLun(0, 20, 10, 0, 0, 0, false, true);
    sealBianMa = CBianMa(QStringLiteral("宋体"), QString(), 0.8, 1.0, 16, 0, 30, 0, true, false,
                         false, false);
}

CQieJXSeal::CQieJXSeal(const CQieJXSeal *source) : CKuangXSeal(source) {}

void CQieJXSeal::DrawShiJi(QPainter *painter)
{
    using S = SealDrawStep;
    drawSealSteps(*this, painter, elements(),
                  {S::MainKuang, S::ZhuanLun, S::NeiKuang, S::ChenXian, S::BianMa,
                   S::WenZi1, S::WenZi2, S::WenZi3, S::WenZi4, S::SealIcon});
}
