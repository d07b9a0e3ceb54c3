#ifndef CHENGLIANGZIFSEAL_H
#define CHENGLIANGZIFSEAL_H

#include "seals/CXingMingSeal.h"

// Square two-character name seal, side by side (kind 7). Always shows its sample text
// when made.
class CHengLiangZiFSeal : public CXingMingSeal
{
public:
    // The text is not used: a new seal shows the sample text.
    explicit CHengLiangZiFSeal(QString text);
    explicit CHengLiangZiFSeal(const CHengLiangZiFSeal *source);

    // Lays text run 1 out in the cells, keeping the fine-tuning by index.
    void InitWenZiPt();

protected:
    void layOutCells() override;
};

#endif // CHENGLIANGZIFSEAL_H
