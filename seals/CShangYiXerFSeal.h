#ifndef CSHANGYIXERFSEAL_H
#define CSHANGYIXERFSEAL_H

#include "seals/CXingMingSeal.h"

// Square name seal with one wide character over two (kind 5).
class CShangYiXerFSeal : public CXingMingSeal
{
public:
    // The name, or the sample text when it is empty.
    explicit CShangYiXerFSeal(QString text);
    explicit CShangYiXerFSeal(const CShangYiXerFSeal *source);

    // Lays text run 1 out in the cells, keeping the fine-tuning by index.
    void InitWenZiPt();

protected:
    void layOutCells() override;
};

#endif // CSHANGYIXERFSEAL_H
