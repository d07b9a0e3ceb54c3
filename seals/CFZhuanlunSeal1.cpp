/*
 * Presets a rectangular seal with two text lines above a closed wheel box and one below; copies
 * skip the presets and keep the source's values.
 */
#include "seals/CFZhuanlunSeal1.h"

#include "core/CKuang.h"
#include "seals/sealkindpattern.h"

CFZhuanlunSeal1::CFZhuanlunSeal1()
{
    init();
}

CFZhuanlunSeal1::CFZhuanlunSeal1(const CFZhuanlunSeal1 *source) : CKuangSeal(source) {}

void CFZhuanlunSeal1::init()
{
    iSealType = ST_FZHUANLUN1;
    mainKuang = CKuang(30, 40, 1.0, KUANG_JUXING, 0);
    zhuanLunXian = CZhuanLun(0.5, 20, 6, 0, 0, 0, false, false);
    presetLineWenZi(diYiWenZi, QStringLiteral("江屿青禾应用软件公司"), 36, 8, 3, 3.5, 0, -11, 260);
    presetLineWenZi(diErWenZi, QStringLiteral("临水路18号"), 28, 8, 3, 3.5, 0, -6, 260);
    presetLineWenZi(diSiWenZi, QStringLiteral("现金(1)收讫"), 35, 10, 4, 6, 0, 9, 175);
    // Set last, on the three runs given text here; run 3 is left as the base made it.
    for (CWenZi *run : {&diYiWenZi, &diErWenZi, &diSiWenZi})
        run->bArtAtTop = true;
}
