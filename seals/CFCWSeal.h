#ifndef CFCWSEAL_H
#define CFCWSEAL_H

#include "seals/CKuangSeal.h"

class QBrush;
class QPainter;

// Square finance seal (kind 16): a cut-corner square with the company name in two rows
// above "财务专用章". Text run 1 is always drawn as two rows, whatever its row count.
class CFCWSeal : public CKuangSeal
{
public:
    CFCWSeal();
    explicit CFCWSeal(const CFCWSeal *source);

    // Frame, inner line, liner, code run, wheel band, the four runs as DrawSealText
    // draws them, emblem.
    void DrawShiJi(QPainter *painter) override;

    using CSealBase::DrawSealText;
    // Text run 1 split into two rows one character high, at the top and the bottom of
    // its box (the first half of its layout units, rounded up, on the upper row); drawn
    // lower row, upper row, then runs 2, 3 and 4. Run 1 itself is neither drawn nor
    // changed. brush: the ink texture, or null.
    void DrawSealText(QPainter *painter, const QBrush *brush);

private:
    void init();
};

#endif // CFCWSEAL_H
