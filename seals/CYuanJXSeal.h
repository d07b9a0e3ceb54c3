#ifndef CYUANJXSEAL_H
#define CYUANJXSEAL_H

#include "seals/CKuangXSeal.h"

// Rounded square (kind 31): a 20 mm square with corners of radius 3.5 mm carrying
// the framed element set; the wheel band is drawn right after the frame.
class CYuanJXSeal : public CKuangXSeal
{
public:
    CYuanJXSeal();
    explicit CYuanJXSeal(const CYuanJXSeal *source);

    void DrawShiJi(QPainter *painter) override;
};

#endif // CYUANJXSEAL_H
