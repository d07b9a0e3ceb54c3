#ifndef CSHANGYIXERFSEAL_H
#define CSHANGYIXERFSEAL_H

#include "seals/CXingMingSeal.h"

class QBrush;
class QPainter;

// Square name seal with one wide character over two (kind 5).
class CShangYiXerFSeal : public CXingMingSeal
{
public:
    // The name, or the sample text when it is empty.
    explicit CShangYiXerFSeal(QString text);
    explicit CShangYiXerFSeal(const CShangYiXerFSeal *source);

    // The wide first character, then the two below. Text run 1 keeps its values.
    void DrawText(QPainter *painter, const QBrush *brush);

    // Lays text run 1 out in the cells, keeping the fine-tuning by index.
    void InitWenZiPt();

protected:
    void drawDiYiWenZi(QPainter *painter, const QBrush *brush) override;
    void layOutCells() override;
};

#endif // CSHANGYIXERFSEAL_H
