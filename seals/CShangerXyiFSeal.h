#ifndef CSHANGERXYIFSEAL_H
#define CSHANGERXYIFSEAL_H

#include "seals/CXingMingSeal.h"

class QBrush;
class QPainter;

// Square name seal with two characters over one wide character (kind 6).
class CShangerXyiFSeal : public CXingMingSeal
{
public:
    // The name, or the sample text when it is empty.
    explicit CShangerXyiFSeal(QString text);
    explicit CShangerXyiFSeal(const CShangerXyiFSeal *source);

    // The two upper characters, then the wide third. Text run 1 keeps its values.
    void DrawText(QPainter *painter, const QBrush *brush);

    // Lays text run 1 out in the cells, keeping the fine-tuning by index.
    void InitWenZiPt();

protected:
    void drawDiYiWenZi(QPainter *painter, const QBrush *brush) override;
    void layOutCells() override;
};

#endif // CSHANGERXYIFSEAL_H
