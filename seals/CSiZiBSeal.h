#ifndef CSIZIBSEAL_H
#define CSIZIBSEAL_H

#include "seals/CXingMingSeal.h"

// Flat four-character name seal (kind 3): four cells from edge to edge with equal gaps
// in a 13 x 6 mm rectangle. Its wheel band is kept but not handed out for editing.
class CSiZiBSeal : public CXingMingSeal
{
public:
    // The name, or the sample text when it is empty.
    explicit CSiZiBSeal(QString text);
    explicit CSiZiBSeal(const CSiZiBSeal *source);

    // Lays text run 1 out in the cells, keeping the fine-tuning by index.
    void InitWenZiPt();

    // Null: the base's.
    CZhuanLun *GetZhuanLunXianPtr() override;

protected:
    void layOutCells() override;
};

#endif // CSIZIBSEAL_H
