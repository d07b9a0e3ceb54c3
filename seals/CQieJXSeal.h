#ifndef CQIEJXSEAL_H
#define CQIEJXSEAL_H

#include "seals/CKuangXSeal.h"

// Cut-corner square (kind 32): a 20 mm square with corners cut by 3.5 mm carrying
// the framed element set; the wheel band is drawn right after the frame.
class CQieJXSeal : public CKuangXSeal
{
public:
    CQieJXSeal();
    explicit CQieJXSeal(const CQieJXSeal *source);

    void DrawShiJi(QPainter *painter) override;
};

#endif // CQIEJXSEAL_H
