#ifndef CYUANCWSEAL_H
#define CYUANCWSEAL_H

#include "seals/CKuangSeal.h"

// Round finance seal (kind 23): company name on the upper arc, star, straight title
// below the centre.
class CYuanCWSeal : public CKuangSeal
{
public:
    CYuanCWSeal();
    explicit CYuanCWSeal(const CYuanCWSeal *source);

private:
    void init();
};

#endif // CYUANCWSEAL_H
