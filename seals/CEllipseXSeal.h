#ifndef CELLIPSEXSEAL_H
#define CELLIPSEXSEAL_H

#include "seals/CKuangXSeal.h"

// Circle (kind 29): a 20 mm circle carrying the framed element set; the wheel
// band is drawn between the inner line and the liner.
class CEllipseXSeal : public CKuangXSeal
{
public:
    CEllipseXSeal();
    explicit CEllipseXSeal(const CEllipseXSeal *source);

    // Not handed out for editing in place; set, copied out, drawn and stored all the same.
    CZhuanLun *GetZhuanLunXianPtr() override;
    void DrawShiJi(QPainter *painter) override;
};

#endif // CELLIPSEXSEAL_H
