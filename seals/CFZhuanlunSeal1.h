#ifndef CFZHUANLUNSEAL1_H
#define CFZHUANLUNSEAL1_H

#include "seals/CKuangSeal.h"

// Rectangular wheel seal (kind 14): company name and address above a closed wheel box,
// "现金(1)收讫" below it.
class CFZhuanlunSeal1 : public CKuangSeal
{
public:
    CFZhuanlunSeal1();
    explicit CFZhuanlunSeal1(const CFZhuanlunSeal1 *source);

private:
    void init();
};

#endif // CFZHUANLUNSEAL1_H
