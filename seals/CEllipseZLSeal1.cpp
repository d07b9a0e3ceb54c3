/*
 * Presets an oval seal with a closed wheel box, and leaves copies to the base so that a changed
 * seal is not reset to these values.
 */
#include "seals/CEllipseZLSeal1.h"

#include "core/CKuang.h"
#include "seals/sealkindpattern.h"

CEllipseZLSeal1::CEllipseZLSeal1()
{
    init();
}

CEllipseZLSeal1::CEllipseZLSeal1(const CEllipseZLSeal1 *source) : CKuangSeal(source) {}

void CEllipseZLSeal1::init()
{
    iSealType = ST_ELLIPSEZL1;
    mainKuang = CKuang(35, 47, 1.2, KUANG_ELLIPSE, 0);
    // Gaps preset for when the user gives these lines a width.
    neiKuang = CChenLine(0, 8);
    chenXian = CChenLine(0, 0.8);
    zhuanLunXian = CZhuanLun(0.5, 20, 6, 0, 0, 0, false, false);
    sealIcon.bHasIcon = false;
    sealIcon.bStarIcon = false;
    sealIcon.dWidth = 12;
    sealIcon.dHeight = 20;
    presetRingWenZi(diYiWenZi, QStringLiteral("江屿青禾应用软件公司"), 43, 31, 3, 4, 180);
    // The height goes through float, giving about 4.4000001; a plain 4.4 would be a different
    // double.
    presetLineWenZi(diSiWenZi, QStringLiteral("现金(1)收讫"), 26, 39, 3, double(4.4f), 0, 9.5, 90);
}
