#ifndef CSHULIANGZIFSEAL_H
#define CSHULIANGZIFSEAL_H

#include "seals/CXingMingSeal.h"

class QBrush;
class QPainter;

// Square two-character name seal (kind 4): two characters stacked (side by side when
// the run is horizontal), each drawn as a run of its own; held to two characters.
class CShuLiangZiFSeal : public CXingMingSeal
{
public:
    // The name, or the sample text when it is empty.
    explicit CShuLiangZiFSeal(QString text);
    explicit CShuLiangZiFSeal(const CShuLiangZiFSeal *source);

    // Each of the two characters as a one-character run in a box of one character, in
    // the upper and lower (left and right when horizontal) cell. Text run 1 is not changed.
    void DrawText(QPainter *painter, const QBrush *brush);

    // Takes the run and cuts its text to two UTF-16 code units.
    bool SetDiYiWenZi(const CWenZi &run) override;

protected:
    void drawDiYiWenZi(QPainter *painter, const QBrush *brush) override;
};

#endif // CSHULIANGZIFSEAL_H
