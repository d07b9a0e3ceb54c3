/*
 * Gives the framed shapes their common starting values and two helpers for presetting runs. The
 * base constructor fills in generic elements first, and a shape's own constructor then overrides
 * what differs.
 */
#include "seals/CKuangXSeal.h"

CKuangXSeal::CKuangXSeal(SEAL_TYPE type, const CKuang &frame)
{
    iSealType = type;
    mainKuang = frame;
    neiKuang = CChenLine(0, 8);
    // Widening 0.8f gives about 0.80000001, not the double 0.8, so an exact comparison tells them
    // apart.
    chenXian = CChenLine(0, double(0.8f));
}

CKuangXSeal::CKuangXSeal(const CKuangXSeal *source) : CKuangSeal(source) {}

void CKuangXSeal::presetShapeWenZi(CWenZi &run, double width, double height, double ziWidth,
                                   double ziHeight, double yOffset, double span, bool huanPai,
                                   bool artAtTop, bool xiPenWidth)
{
    run.dWidth = width;
    run.dHeight = height;
    run.dZiWidth = ziWidth;
    run.dZiHeight = ziHeight;
    run.dYOffset = yOffset;
    run.dHuanPaiJiao = span;
    run.bHuanPai = huanPai;
    run.bArtAtTop = artAtTop;
    run.bXiPenWidth = xiPenWidth;
    // Any earlier character positions belong to the old box and sizes, so they are marked stale.
    run.bPtsValid = false;
}

void CKuangXSeal::presetCornerSquareWenZi()
{
    presetShapeWenZi(diYiWenZi, 15.5, 18, 3, 4, 0, 260, true, true, true);
    presetShapeWenZi(diErWenZi, 18, 8, 4, 4.3, 0, 235, false, false, false);
    presetShapeWenZi(diSanWenZi, 18, 18, 3, 4, 7, 235, false, false, true);
    presetShapeWenZi(diSiWenZi, 18, 18, 4.5, 4.5, 14, 235, false, false, true);
}
