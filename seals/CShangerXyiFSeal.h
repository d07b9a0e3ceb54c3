#ifndef CSHANGERXYIFSEAL_H
#define CSHANGERXYIFSEAL_H

#include "seals/CXingMingSeal.h"

// Square name seal with two characters over one wide character (kind 6).
class CShangerXyiFSeal : public CXingMingSeal
{
public:
    // The name, or the sample text when it is empty.
    explicit CShangerXyiFSeal(QString text);
    explicit CShangerXyiFSeal(const CShangerXyiFSeal *source);

    // Lays text run 1 out in the cells, keeping the fine-tuning by index.
    void InitWenZiPt();

protected:
    void layOutCells() override;
};

#endif // CSHANGERXYIFSEAL_H
