#ifndef CLINXINGSEAL_H
#define CLINXINGSEAL_H

#include "seals/CKuangSeal.h"

// Diamond seal (kind 12): place name above a central wheel box, "转讫" below it; its
// code run, once given text, runs along the diamond.
class CLinXingSeal : public CKuangSeal
{
public:
    CLinXingSeal();
    explicit CLinXingSeal(const CLinXingSeal *source);

private:
    void init();
};

#endif // CLINXINGSEAL_H
