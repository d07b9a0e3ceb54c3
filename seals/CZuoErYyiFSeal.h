#ifndef CZUOERYYIFSEAL_H
#define CZUOERYYIFSEAL_H

#include "seals/CXingMingSeal.h"

class QBrush;
class QPainter;

// Square name seal with two characters in the left column and one tall character on
// the right (kind 8).
class CZuoErYyiFSeal : public CXingMingSeal
{
public:
    // The name, or the sample text when it is empty.
    explicit CZuoErYyiFSeal(QString text);
    explicit CZuoErYyiFSeal(const CZuoErYyiFSeal *source);

    // The left column, then the tall third character. Text run 1 keeps its values.
    void DrawText(QPainter *painter, const QBrush *brush);

    // Lays text run 1 out in the cells, keeping the fine-tuning by index.
    void InitWenZiPt();

protected:
    void drawDiYiWenZi(QPainter *painter, const QBrush *brush) override;
    void layOutCells() override;
};

#endif // CZUOERYYIFSEAL_H
