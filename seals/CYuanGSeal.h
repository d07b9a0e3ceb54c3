#ifndef CYUANGSEAL_H
#define CYUANGSEAL_H

#include "seals/CKuangSeal.h"

// Round official seal (kind 24): company name on the upper arc around a star.
class CYuanGSeal : public CKuangSeal
{
public:
    CYuanGSeal();
    explicit CYuanGSeal(const CYuanGSeal *source);

private:
    void init();
};

#endif // CYUANGSEAL_H
