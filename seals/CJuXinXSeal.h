#ifndef CJUXINXSEAL_H
#define CJUXINXSEAL_H

#include "seals/CKuangXSeal.h"

// Square (kind 30): a 20 mm square carrying the framed element set; the wheel band
// is drawn right after the frame.
class CJuXinXSeal : public CKuangXSeal
{
public:
    CJuXinXSeal();
    explicit CJuXinXSeal(const CJuXinXSeal *source);

    // Not handed out for editing in place; set, copied out, drawn and stored all the same.
    CZhuanLun *GetZhuanLunXianPtr() override;
    void DrawShiJi(QPainter *painter) override;
};

#endif // CJUXINXSEAL_H
