#ifndef CLINGXXSEAL_H
#define CLINGXXSEAL_H

#include "seals/CKuangXSeal.h"

// Diamond (kind 34): 45 x 25 mm, carrying the framed element set; the wheel band
// is drawn after the code run.
class CLingXXSeal : public CKuangXSeal
{
public:
    CLingXXSeal();
    explicit CLingXXSeal(const CLingXXSeal *source);

    // Not handed out for editing in place; set, copied out, drawn and stored all the same.
    CZhuanLun *GetZhuanLunXianPtr() override;
    CWenZi *GetDiYiWenZiPtr() override;
    CWenZi *GetDiErWenZiPtr() override;
    CWenZi *GetDiSanWenZiPtr() override;
    CWenZi *GetDiSiWenZiPtr() override;
    void DrawShiJi(QPainter *painter) override;
};

#endif // CLINGXXSEAL_H
