#ifndef CZUOERYYIFSEAL_H
#define CZUOERYYIFSEAL_H

#include "seals/CXingMingSeal.h"

// Square name seal with two characters in the left column and one tall character on
// the right (kind 8).
class CZuoErYyiFSeal : public CXingMingSeal
{
public:
    // The name, or the sample text when it is empty.
    explicit CZuoErYyiFSeal(QString text);
    explicit CZuoErYyiFSeal(const CZuoErYyiFSeal *source);

    // Lays text run 1 out in the cells, keeping the fine-tuning by index.
    void InitWenZiPt();

protected:
    void layOutCells() override;
};

#endif // CZUOERYYIFSEAL_H
