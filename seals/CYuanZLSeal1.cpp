/*
 * Presets a round seal with a ring run, a wheel band and two straight runs in slots three and
 * four; init() leaves slot two alone, and copies bypass init() altogether.
 */
#include "seals/CYuanZLSeal1.h"

#include "core/CKuang.h"
#include "seals/sealkindpattern.h"

CYuanZLSeal1::CYuanZLSeal1()
{
    init();
}

CYuanZLSeal1::CYuanZLSeal1(const CYuanZLSeal1 *source) : CKuangSeal(source) {}

void CYuanZLSeal1::init()
{
    iSealType = ST_YUANZL1;
    mainKuang = CKuang(42, 42, 1.2, KUANG_ELLIPSE, 0);
    presetRingWenZi(diYiWenZi, QStringLiteral("江屿青禾应用软件公司"), 37, 37, 3, 5, 180);
    presetLineWenZi(diSanWenZi, QStringLiteral("现金清讫"), 28, 25, 5, 6, 0, 9, 90);
    presetLineWenZi(diSiWenZi, QStringLiteral("(1)"), 10, 39, 3, 5, 0, 16, 90);
    zhuanLunXian = CZhuanLun(0.5, 20, 10, 0, 0, 0, false, false);
}
