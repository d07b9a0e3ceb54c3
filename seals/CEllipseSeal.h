#ifndef CELLIPSESEAL_H
#define CELLIPSESEAL_H

#include "seals/CKuangSeal.h"

// Oval seal (kind 20), by default a contract seal: company name on the upper arc, star,
// straight title below the centre, a broken centre line. Draws text run 2 before run 1.
class CEllipseSeal : public CKuangSeal
{
public:
    CEllipseSeal();
    // Takes a non-const pointer; the source is not changed.
    explicit CEllipseSeal(CEllipseSeal *source);

    // Frame, inner line, liner, code run, wheel band, text runs 2, 1, 3, 4, emblem.
    void DrawShiJi(QPainter *painter) override;

private:
    void init();
};

#endif // CELLIPSESEAL_H
