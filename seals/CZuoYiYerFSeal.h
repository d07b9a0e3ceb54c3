#ifndef CZUOYIYERFSEAL_H
#define CZUOYIYERFSEAL_H

#include "seals/CXingMingSeal.h"

class QBrush;
class QPainter;

// Square name seal with one tall character on the left and two in the right column
// (kind 9). Always shows its sample text when made.
class CZuoYiYerFSeal : public CXingMingSeal
{
public:
    // The text is not used: a new seal shows the sample text.
    explicit CZuoYiYerFSeal(QString text);
    explicit CZuoYiYerFSeal(const CZuoYiYerFSeal *source);

    // The right column, then the tall third character. Text run 1 keeps its values.
    void DrawText(QPainter *painter, const QBrush *brush);

    // Lays text run 1 out in the cells, keeping the fine-tuning by index.
    void InitWenZiPtArr();

protected:
    void drawDiYiWenZi(QPainter *painter, const QBrush *brush) override;
    void layOutCells() override;
};

#endif // CZUOYIYERFSEAL_H
