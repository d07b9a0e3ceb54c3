/*
 * Presets a rectangular seal with an open wheel box between its text lines; a copy bypasses init,
 * so edited values are not reset.
 */
#include "seals/CFZhuanlunSeal2.h"

#include "core/CKuang.h"
#include "seals/sealkindpattern.h"

CFZhuanlunSeal2::CFZhuanlunSeal2()
{
    init();
}

CFZhuanlunSeal2::CFZhuanlunSeal2(const CFZhuanlunSeal2 *source) : CKuangSeal(source) {}

void CFZhuanlunSeal2::init()
{
    iSealType = ST_FZHUANLUN2;
    mainKuang = CKuang(30, 40, 1.0, KUANG_JUXING, 0);
    zhuanLunXian = CZhuanLun(0.8, 7, 5, 0, 0, 0, false, true);
    presetLineWenZi(diYiWenZi, QStringLiteral("江屿青禾应用软件公司"), 36, 8, 2.5, 3, 0, -11, 260);
    presetLineWenZi(diErWenZi, QStringLiteral("临水路18号"), 28, 8, 2.5, 3, 0, -6, 260);
    presetLineWenZi(diSiWenZi, QStringLiteral("现金(1)收讫"), 35, 10, 3, 6, 0, 9, 175);
    // Run 3 gets no preset here, so it is left out of this loop too.
    for (CWenZi *run : {&diYiWenZi, &diErWenZi, &diSiWenZi})
        run->bArtAtTop = true;
}
