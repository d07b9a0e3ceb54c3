#ifndef CELLIPSEZLSEAL1_H
#define CELLIPSEZLSEAL1_H

#include "seals/CKuangSeal.h"

// Oval wheel seal (kind 18): company name on the upper arc, a closed wheel box,
// "现金(1)收讫" below it.
class CEllipseZLSeal1 : public CKuangSeal
{
public:
    CEllipseZLSeal1();
    explicit CEllipseZLSeal1(const CEllipseZLSeal1 *source);

private:
    void init();
};

#endif // CELLIPSEZLSEAL1_H
