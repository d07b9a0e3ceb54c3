#ifndef CKUANGSEAL_H
#define CKUANGSEAL_H

#include "core/CBianMa.h"
#include "core/CChenLine.h"
#include "core/CSealBase.h"
#include "core/CWenZi.h"
#include "core/CZhuanLun.h"
#include "seals/sealkindpattern.h"

// Common part of the framed seal kinds: four text runs, inner line, code run, liner and
// wheel band held by value, with every element accessor, the full stream body, the
// framed resize and the common drawing order. A kind adds its defaults in init().
class CKuangSeal : public CSealBase
{
public:
    bool SetNeiKuang(const CChenLine &line) override;
    bool GetNeiKuang(CChenLine &line) override;
    CChenLine *GetNeiKuangPtr() override;
    bool SetChenXian(const CChenLine &line) override;
    bool GetChenXian(CChenLine &line) override;
    CChenLine *GetChenXianPtr() override;
    bool SetZhuanLunXian(const CZhuanLun &band) override;
    bool GetZhuanLunXian(CZhuanLun &band) override;
    CZhuanLun *GetZhuanLunXianPtr() override;
    bool SetDiYiWenZi(const CWenZi &run) override;
    bool SetDiErWenZi(const CWenZi &run) override;
    bool SetDiSanWenZi(const CWenZi &run) override;
    bool SetDiSiWenZi(const CWenZi &run) override;
    CWenZi *GetDiYiWenZiPtr() override;
    CWenZi *GetDiErWenZiPtr() override;
    CWenZi *GetDiSanWenZiPtr() override;
    CWenZi *GetDiSiWenZiPtr() override;
    bool GetDiYiWenZi(CWenZi &run) override;
    bool GetDiErWenZi(CWenZi &run) override;
    bool GetDiSanWenZi(CWenZi &run) override;
    bool GetDiSiWenZi(CWenZi &run) override;
    bool SetSealBianMa(const CBianMa &code) override;
    bool GetSealBianMa(CBianMa &code) override;
    CBianMa *GetSealBianMaPtr() override;

    // Full body: text runs 1-4, inner line, code run, liner, wheel band, base part.
    void serialize(QDataStream &out) const override;
    void deserialize(QDataStream &in, short version) override;
    // Frame, inner line, liner, code run, wheel band, text runs 1-4, emblem.
    void DrawShiJi(QPainter *painter) override;
    // Frame size in page units; the four run boxes follow the frame ratios.
    void SetSize(double width, double height) override;

    CWenZi diYiWenZi;
    CWenZi diErWenZi;
    CWenZi diSanWenZi;
    CWenZi diSiWenZi;
    CChenLine neiKuang;
    CBianMa sealBianMa;
    CChenLine chenXian;
    CZhuanLun zhuanLunXian;

protected:
    // Base part at (0, 0) mm in red, every element with its generic values.
    CKuangSeal();
    // Base part copied from source, then the elements assigned from it in the order
    // inner line, code run, liner, wheel band, text runs 1 to 4.
    explicit CKuangSeal(const CKuangSeal *source);

    SealElements elements();
};

#endif // CKUANGSEAL_H
