#ifndef CKUANGSEAL_H
#define CKUANGSEAL_H

#include "seals/CSealElementHolder.h"

// Common part of the framed seal kinds: text runs 2 to 4 beside the held elements, with
// their accessors, the full stream body, the framed resize and the common drawing order.
// A kind adds its defaults in init().
class CKuangSeal : public CSealElementHolder
{
public:
    bool SetDiErWenZi(const CWenZi &run) override;
    bool SetDiSanWenZi(const CWenZi &run) override;
    bool SetDiSiWenZi(const CWenZi &run) override;
    CWenZi *GetDiErWenZiPtr() override;
    CWenZi *GetDiSanWenZiPtr() override;
    CWenZi *GetDiSiWenZiPtr() override;
    bool GetDiErWenZi(CWenZi &run) override;
    bool GetDiSanWenZi(CWenZi &run) override;
    bool GetDiSiWenZi(CWenZi &run) override;

    // Full body: text runs 1-4, inner line, code run, liner, wheel band, base part.
    void serialize(QDataStream &out) const override;
    void deserialize(QDataStream &in, short version) override;
    // Frame, inner line, liner, code run, wheel band, text runs 1-4, emblem.
    void DrawShiJi(QPainter *painter) override;
    // Frame size in page units; the four run boxes follow the frame ratios.
    void SetSize(double width, double height) override;

    CWenZi diErWenZi;
    CWenZi diSanWenZi;
    CWenZi diSiWenZi;

protected:
    // Base part at (0, 0) mm in red, every element with its generic values.
    CKuangSeal();
    // Base part copied from source, then the elements assigned from it in the order
    // inner line, code run, liner, wheel band, text runs 1 to 4.
    explicit CKuangSeal(const CKuangSeal *source);

    SealElements elements();
};

#endif // CKUANGSEAL_H
