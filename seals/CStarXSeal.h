#ifndef CSTARXSEAL_H
#define CSTARXSEAL_H

#include "core/CSealBase.h"

// Five-pointed star (kind 38): the emblem, set to a star whose box is the frame, drawn
// as an outline band and a filled inner star with the emblem's pattern lines.
class CStarXSeal : public CSealBase
{
public:
    CStarXSeal();
    explicit CStarXSeal(const CStarXSeal *source);
    ~CStarXSeal() override;

    // Takes the source's centre, colour, size and star (outline width and pattern lines).
    CStarXSeal &operator=(const CStarXSeal &source);

    // Frame size in page units; the star box becomes the frame exactly.
    void SetSize(double width, double height) override;
    void serialize(QDataStream &out) const override;
    void deserialize(QDataStream &in, short version) override;
    void DrawShiJi(QPainter *painter) override;
};

#endif // CSTARXSEAL_H
