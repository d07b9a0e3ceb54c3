#ifndef CFZHUANLUNSEAL2_H
#define CFZHUANLUNSEAL2_H

#include "seals/CKuangSeal.h"

// Rectangular wheel seal (kind 13): company name and address above a small wheel box
// whose lines run out to the frame, "现金(1)收讫" below it.
class CFZhuanlunSeal2 : public CKuangSeal
{
public:
    CFZhuanlunSeal2();
    explicit CFZhuanlunSeal2(const CFZhuanlunSeal2 *source);

private:
    void init();
};

#endif // CFZHUANLUNSEAL2_H
