#ifndef CHUXSEAL_H
#define CHUXSEAL_H

#include "core/CSealBase.h"

// Arc (kind 28): an open arc or a sector closed through the centre, on the ellipse of
// the frame box less the line width. Angles in degrees, counter-clockwise on the page.
class CHuXSeal : public CSealBase
{
public:
    CHuXSeal();
    explicit CHuXSeal(const CHuXSeal *source);
    ~CHuXSeal() override;

    // Takes the other arc's centre, colour, frame, angles and arc flag.
    CHuXSeal &operator=(const CHuXSeal &other);

    void SetStartJiao(int angle);
    void SetEndJiao(int angle);
    void SetArc(bool arc);

    // Body: int32 start angle, int32 end angle, bool arc flag, base part.
    void serialize(QDataStream &out) const override;
    void deserialize(QDataStream &in, short version) override;
    // A sector on a negative item is filled with the seal colour before the stroke.
    void DrawShiJi(QPainter *painter) override;

    qint32 iStartJiao;
    qint32 iEndJiao;
    bool bArc; // true: open arc; false: closed sector
};

#endif // CHUXSEAL_H
