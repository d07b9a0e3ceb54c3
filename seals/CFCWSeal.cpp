#include "seals/CFCWSeal.h"

#include "core/CKuang.h"
#include "seals/sealkindpattern.h"

CFCWSeal::CFCWSeal()
{
    init();
}

CFCWSeal::CFCWSeal(const CFCWSeal *source) : CKuangSeal(source) {}

void CFCWSeal::init()
{
    iSealType = ST_FCW;
    mainKuang = CKuang(22, 22, 1.0, KUANG_QIEJIAO, 1.2);
    // Liner gap preset for when the user gives it a width.
    chenXian = CChenLine(0, 0.8);
    presetLineWenZi(diYiWenZi, QStringLiteral("江屿青禾应用软件公司"), 18, 12, 3, 5, 0, -3, 260);
    diYiWenZi.iRowNum = 2;
    presetLineWenZi(diSanWenZi, QStringLiteral("财务专用章"), 18, 6, 3.5, 4.5, 0, 6.5, 175);
    for (CWenZi *run : {&diYiWenZi, &diSanWenZi})
        run->bArtAtTop = true;
}
