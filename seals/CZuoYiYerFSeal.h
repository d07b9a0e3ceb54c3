#ifndef CZUOYIYERFSEAL_H
#define CZUOYIYERFSEAL_H

#include "seals/CXingMingSeal.h"

// Square name seal with one tall character on the left and two in the right column
// (kind 9). Always shows its sample text when made.
class CZuoYiYerFSeal : public CXingMingSeal
{
public:
    // The text is not used: a new seal shows the sample text.
    explicit CZuoYiYerFSeal(QString text);
    explicit CZuoYiYerFSeal(const CZuoYiYerFSeal *source);

    // Lays text run 1 out in the cells, keeping the fine-tuning by index.
    void InitWenZiPtArr();

protected:
    void layOutCells() override;
};

#endif // CZUOYIYERFSEAL_H
