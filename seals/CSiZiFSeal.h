#ifndef CSIZIFSEAL_H
#define CSIZIFSEAL_H

#include "seals/CXingMingSeal.h"

// Square four-character name seal (kind 10): 2 x 2 cells read in rows or columns, from
// the left or the right.
class CSiZiFSeal : public CXingMingSeal
{
public:
    CSiZiFSeal();
    explicit CSiZiFSeal(const CSiZiFSeal *source);

    // Lays text run 1 out in the cells, keeping the fine-tuning by index.
    void InitWenZiPt();

protected:
    void layOutCells() override;

private:
    void init();
};

#endif // CSIZIFSEAL_H
