#ifndef CFAPZYSEAL_H
#define CFAPZYSEAL_H

#include "seals/CKuangSeal.h"

// Invoice seal (kind 19): company name on the upper arc of an oval, the number line just
// below the centre, the title on the lower arc.
class CFaPZYSeal : public CKuangSeal
{
public:
    CFaPZYSeal();
    explicit CFaPZYSeal(const CFaPZYSeal *source);

private:
    void init();
};

#endif // CFAPZYSEAL_H
