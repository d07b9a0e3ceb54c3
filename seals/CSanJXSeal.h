#ifndef CSANJXSEAL_H
#define CSANJXSEAL_H

#include "seals/CKuangXSeal.h"

// Triangle (kind 33): 45 x 38.97 mm, apex down, carrying the framed element set;
// the wheel band is drawn after the code run.
class CSanJXSeal : public CKuangXSeal
{
public:
    CSanJXSeal();
    explicit CSanJXSeal(const CSanJXSeal *source);

    // Not handed out for editing in place; set, copied out, drawn and stored all the same.
    CZhuanLun *GetZhuanLunXianPtr() override;
    void DrawShiJi(QPainter *painter) override;
};

#endif // CSANJXSEAL_H
