#ifndef CELLIPSEZLSEAL_H
#define CELLIPSEZLSEAL_H

#include "seals/CKuangSeal.h"

// Oval wheel seal (kind 17): company name on the upper arc, a small wheel box whose lines
// run out to the frame, "现金(1)收讫" below it.
class CEllipseZLSeal : public CKuangSeal
{
public:
    CEllipseZLSeal();
    explicit CEllipseZLSeal(const CEllipseZLSeal *source);

private:
    void init();
};

#endif // CELLIPSEZLSEAL_H
