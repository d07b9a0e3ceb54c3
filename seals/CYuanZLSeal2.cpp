/*
 * Builds a new seal by setting frame, ring run, two straight runs and wheel band in init(); the
 * texts use slots one, three and four, and copying goes through the base class alone.
 */
#include "seals/CYuanZLSeal2.h"

#include "core/CKuang.h"
#include "seals/sealkindpattern.h"

CYuanZLSeal2::CYuanZLSeal2()
{
    init();
}

CYuanZLSeal2::CYuanZLSeal2(const CYuanZLSeal2 *source) : CKuangSeal(source) {}

void CYuanZLSeal2::init()
{
    iSealType = ST_YUANZL2;
    mainKuang = CKuang(42, 42, 1.2, KUANG_ELLIPSE, 0);
    presetRingWenZi(diYiWenZi, QStringLiteral("江屿青禾软件公司"), 37.5, 37.5, 3.5, 5, 138);
    presetLineWenZi(diSanWenZi, QStringLiteral("现金清讫"), 26, 24.5, 5, 6, 0, 9, 90);
    presetLineWenZi(diSiWenZi, QStringLiteral("(1)"), 10, 39, 3, 4.5, 0, 16, 90);
    zhuanLunXian = CZhuanLun(0.5, 20, 6, 0, 0, 0, false, true);
}
