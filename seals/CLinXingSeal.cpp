#include "seals/CLinXingSeal.h"

#include "core/CKuang.h"
#include "seals/sealkindpattern.h"

CLinXingSeal::CLinXingSeal()
{
    init();
}

CLinXingSeal::CLinXingSeal(const CLinXingSeal *source) : CKuangSeal(source) {}

void CLinXingSeal::init()
{
    iSealType = ST_LINXING;
    mainKuang = CKuang(25, 45, 1.0, KUANG_LINGXING, 0);
    // Liner gap preset for when the user gives it a width.
    chenXian = CChenLine(0, 0.8);
    zhuanLunXian = CZhuanLun(0.5, 20, 6, 0, 0, 0, false, false);
    // Small italic code on the frame line at the top, drawn once it has text.
    sealBianMa = CBianMa(QStringLiteral("宋体"), QString(), 0.5, 0.7, 3.8, 0, 30, 0, true, true,
                         true, false);
    presetLineWenZi(diYiWenZi, QStringLiteral("江屿澄川"), 11, 6, 2.5, 3.5, 0, -6, 260);
    diYiWenZi.bArtAtTop = true;
    presetLineWenZi(diSiWenZi, QStringLiteral("转讫"), 11, 39, 3.5, 4, 0, 6, 175);
    diSiWenZi.bArtAtTop = true;
}
