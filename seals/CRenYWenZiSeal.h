#ifndef CRENYWENZISEAL_H
#define CRENYWENZISEAL_H

#include "seals/CWenZiXSeal.h"

#include <QPointF>

#include <utility>

// Free text (kind 37): one run laid along the diagonal of its box, from lower left to
// upper right. The run's ring span holds the slant in degrees; the item places the
// characters itself.
class CRenYWenZiSeal : public CWenZiXSeal
{
public:
    // An empty text gives the sample text; the characters are placed at once.
    explicit CRenYWenZiSeal(const QString &text);
    explicit CRenYWenZiSeal(const CRenYWenZiSeal *source);

    // Takes the run; a run with another slant turns the box to it. Places the
    // characters at once.
    bool SetDiYiWenZi(const CWenZi &run) override;
    // Frame and run box in page units; placements and the cached rendering stay.
    void SetSize(double width, double height) override;
    // Places the characters when they are stale, then draws the run and the emblem.
    void DrawShiJi(QPainter *painter) override;

    // New slant in degrees: the diagonal keeps its length and turns to the slant, no
    // side shorter than the character height. The characters are placed at the next
    // drawing.
    void ChangeQinJ(double angle);
    // The same for a diagonal of the given length (mm) instead of the frame's own.
    void ChangeQinJ(double angle, double diagonal);

    // Placement along the diagonal, in page units about the item centre.
    void InitWenZiPt();
    void InitSingleWordZiPt(QPointF P0, QPointF P1);
    void InitMultiWordZiPt(QPointF P0, QPointF P1);

private:
    void fitBoxToSlant(double angle, double diagonal);
    // Ends of the line the characters are laid along: the box diagonal from lower left to
    // upper right, moved so that characters standing on it are centred on the diagonal.
    std::pair<QPointF, QPointF> diagonalEnds() const;
};

#endif // CRENYWENZISEAL_H
