#ifndef CRENYXSEAL_H
#define CRENYXSEAL_H

#include "core/CSealBase.h"

// Slanted line (kind 27): the diagonal of the frame box, always rising to the right; the
// slant in degrees sets the box's proportions.
class CRenYXSeal : public CSealBase
{
public:
    CRenYXSeal();
    explicit CRenYXSeal(const CRenYXSeal *source);
    ~CRenYXSeal() override;

    // Takes the other line's centre, colour, frame and slant. The box is kept as it is, even
    // where it does not match the whole-degree slant: undo records and page snapshots are
    // copies made this way and must give the line back exactly.
    CRenYXSeal &operator=(const CRenYXSeal &other);

    // New slant in degrees: the line keeps its length and turns to the slant.
    void ChangeQinJ(int angle);
    int GetQinJ() const;

    // Frame size in page units; the slant follows the new box (truncated degrees).
    void SetSize(double width, double height) override;
    // Body: int32 slant, base part.
    void serialize(QDataStream &out) const override;
    void deserialize(QDataStream &in, short version) override;
    void DrawShiJi(QPainter *painter) override;

    qint32 iQinJ;

private:
    void fitBoxToQinJ();
};

#endif // CRENYXSEAL_H
