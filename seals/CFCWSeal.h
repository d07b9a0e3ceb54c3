#ifndef CFCWSEAL_H
#define CFCWSEAL_H

#include "seals/CKuangSeal.h"

// Square finance seal (kind 16): a cut-corner square with the company name in two rows
// above "财务专用章". Text run 1 is always drawn as two rows, whatever its row count.
class CFCWSeal : public CKuangSeal
{
public:
    CFCWSeal();
    explicit CFCWSeal(const CFCWSeal *source);

private:
    void init();
};

#endif // CFCWSEAL_H
