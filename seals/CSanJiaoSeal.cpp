#include "seals/CSanJiaoSeal.h"

#include "core/CKuang.h"
#include "seals/sealkindpattern.h"

CSanJiaoSeal::CSanJiaoSeal()
{
    init();
}

CSanJiaoSeal::CSanJiaoSeal(const CSanJiaoSeal *source) : CKuangSeal(source) {}

void CSanJiaoSeal::init()
{
    iSealType = ST_SANJIAO;
    // Corner 0 points the apex down, the flat edge on top.
    mainKuang = CKuang(38.97, 45, 1.0, KUANG_SANJIAO, 0);
    presetLineWenZi(diYiWenZi, QStringLiteral("江屿青禾软件公司"), 33, 39, 3, 4, 0, -14, 260);
    diYiWenZi.bArtAtTop = true;
    presetLineWenZi(diSanWenZi, QStringLiteral("转账"), 15, 25, 4, 4, 0, 1, 175);
    diSanWenZi.bArtAtTop = true;
    // Vertical: runs down the 10 mm box height, 4 to 14 mm below the centre.
    presetLineWenZi(diSiWenZi, QStringLiteral("转讫"), 39, 10, 3.5, 4, 0, 9, 175);
    diSiWenZi.bArtAtTop = true;
    diSiWenZi.bHengPai = false;
    // A closed box 5.5 mm above the centre (a band's positive offset moves it up).
    zhuanLunXian = CZhuanLun(0.5, 20, 6, 0, 0, 5.5, false, false);
}
