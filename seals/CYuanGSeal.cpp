#include "seals/CYuanGSeal.h"

#include "core/CKuang.h"
#include "seals/sealkindpattern.h"

CYuanGSeal::CYuanGSeal()
{
    init();
}

CYuanGSeal::CYuanGSeal(const CYuanGSeal *source) : CKuangSeal(source) {}

void CYuanGSeal::init()
{
    iSealType = ST_YUANG;
    mainKuang = CKuang(42, 42, 1.2, KUANG_ELLIPSE, 0);
    presetRingWenZi(diYiWenZi, QStringLiteral("江屿青禾应用软件公司"), 37, 37, 4.5, 7.5, 260);
    diYiWenZi.bHengPai = false;
    presetStarIcon(*this, 15, 15);
    // Gaps and band size preset for when the user gives these lines a width.
    neiKuang = CChenLine(0, 8);
    chenXian = CChenLine(0, double(0.8f));
    zhuanLunXian = CZhuanLun(0, 20, 6, 0, 0, 0, false, true);
}
