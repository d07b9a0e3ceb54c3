#ifndef CSANZISEAL_H
#define CSANZISEAL_H

#include "seals/CXingMingSeal.h"

// Flat three-character name seal (kind 2): cells at the left edge, in the centre and
// at the right edge of a 13 x 6 mm rectangle.
class CSanZiSeal : public CXingMingSeal
{
public:
    // The name, or the sample text when it is empty.
    explicit CSanZiSeal(QString text);
    explicit CSanZiSeal(const CSanZiSeal *source);

    // Lays text run 1 out in the cells, keeping the fine-tuning by index.
    void InitWenZiPt();

protected:
    void layOutCells() override;
};

#endif // CSANZISEAL_H
