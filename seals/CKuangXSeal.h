#ifndef CKUANGXSEAL_H
#define CKUANGXSEAL_H

#include "seals/CKuangSeal.h"

// Common part of the framed drawing shapes (kinds 29-34): the framed element set with
// the presets all six share. As built a shape shows only its outline; a shape adds its
// runs, code run, wheel band and drawing order.
class CKuangXSeal : public CKuangSeal
{
protected:
    // Base part at (0, 0) mm in red, the generic elements, then the kind, the frame
    // geometry, the inner line gap 8 and the liner gap 0.8 (single precision), both of
    // line width 0.
    CKuangXSeal(SEAL_TYPE type, const CKuang &frame);
    explicit CKuangXSeal(const CKuangXSeal *source);

    // One empty run of a shape (mm, degrees): box, characters, vertical offset, ring
    // span, ring or straight, upper arc, thin strokes; the rest stays generic.
    static void presetShapeWenZi(CWenZi &run, double width, double height, double ziWidth,
                                 double ziHeight, double yOffset, double span, bool huanPai,
                                 bool artAtTop, bool xiPenWidth);
    // The runs of the rounded and the cut-corner squares: a ring on the upper arc and
    // three straight lines.
    void presetCornerSquareWenZi();
};

#endif // CKUANGXSEAL_H
