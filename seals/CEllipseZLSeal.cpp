/*
 * Presets an oval seal with an open wheel box; the presets run only for a new seal, after the base
 * is built, while a copy takes its values from the source.
 */
#include "seals/CEllipseZLSeal.h"

#include "core/CKuang.h"
#include "seals/sealkindpattern.h"

CEllipseZLSeal::CEllipseZLSeal()
{
    init();
}

CEllipseZLSeal::CEllipseZLSeal(const CEllipseZLSeal *source) : CKuangSeal(source) {}

void CEllipseZLSeal::init()
{
    iSealType = ST_ELLIPSEZL;
    mainKuang = CKuang(35, 47, 1.0, KUANG_ELLIPSE, 0);
    // Gaps preset for when the user gives these lines a width.
    neiKuang = CChenLine(0, 8);
    chenXian = CChenLine(0, 0.8);
    zhuanLunXian = CZhuanLun(0.8, 7, 5, 0, 0, 0, false, true);
    // The emblem starts switched off, but its 12 by 20 size is ready for when it is turned on.
    sealIcon.bHasIcon = false;
    sealIcon.bStarIcon = false;
    sealIcon.dWidth = 12;
    sealIcon.dHeight = 20;
    presetRingWenZi(diYiWenZi, QStringLiteral("江屿青禾应用软件公司"), 43, 31, 3, 4, 145);
    diYiWenZi.bHengPai = false;
    presetLineWenZi(diSiWenZi, QStringLiteral("现金(1)收讫"), 26, 39, 3, 5, 0, 9.5, 90);
}
