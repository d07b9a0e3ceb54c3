/*
 * Presets a round finance seal from a ring run, a line run and a star; the copy constructor skips
 * init() and relies on the base copy.
 */
#include "seals/CYuanCWSeal.h"

#include "core/CKuang.h"
#include "seals/sealkindpattern.h"

CYuanCWSeal::CYuanCWSeal()
{
    init();
}

CYuanCWSeal::CYuanCWSeal(const CYuanCWSeal *source) : CKuangSeal(source) {}

void CYuanCWSeal::init()
{
    iSealType = ST_YUANCW;
    mainKuang = CKuang(42, 42, 1.2, KUANG_ELLIPSE, 0);
    presetRingWenZi(diYiWenZi, QStringLiteral("江屿青禾应用软件公司"), 37, 37, 4.5, 7.5, 235);
    presetLineWenZi(diSiWenZi, QStringLiteral("财务专用章"), 20, 39, 4, 6.5, 0, 12.75, 90);
    presetStarIcon(*this, 15, 15);
}
