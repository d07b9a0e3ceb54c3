#include "seals/CFaPZYSeal.h"

#include "core/CKuang.h"
#include "seals/sealkindpattern.h"

CFaPZYSeal::CFaPZYSeal()
{
    init();
}

CFaPZYSeal::CFaPZYSeal(const CFaPZYSeal *source) : CKuangSeal(source) {}

void CFaPZYSeal::init()
{
    iSealType = ST_FAPZY;
    mainKuang = CKuang(27, 40, 1.0, KUANG_ELLIPSE, 0);
    // Runs 1 and 4 share one box: name on its upper arc, title on its lower arc.
    presetRingWenZi(diYiWenZi, QStringLiteral("江屿青禾应用软件公司"), 36, 23, double(2.2f), 3.5,
                    160);
    presetLineWenZi(diSanWenZi, QStringLiteral("883312345678988"), 30, 4, 2, 4, 0, 2, 90);
    presetRingWenZi(diSiWenZi, QStringLiteral("发票专用章"), 36, 23, 3, double(3.2f), 90);
    diSiWenZi.bArtAtTop = false;
    diSiWenZi.bHengPai = false;
    // One unbroken 40 mm centre line once the user gives it a width.
    zhuanLunXian = CZhuanLun(0, 40, 6, 0, 0, 0, true, false);
}
