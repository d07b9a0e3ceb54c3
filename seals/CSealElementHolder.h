#ifndef CSEALELEMENTHOLDER_H
#define CSEALELEMENTHOLDER_H

#include "core/CBianMa.h"
#include "core/CChenLine.h"
#include "core/CSealBase.h"
#include "core/CWenZi.h"
#include "core/CZhuanLun.h"
#include "seals/sealkindpattern.h"

// Common part of the framed and the name seals: text run 1, inner line, code run, liner
// and wheel band held by value, with their accessors. Every setter drops the render
// cache; a kind adds its further runs, its stream body, resize and drawing.
class CSealElementHolder : public CSealBase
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
    CWenZi *GetDiYiWenZiPtr() override;
    bool GetDiYiWenZi(CWenZi &run) override;
    bool SetSealBianMa(const CBianMa &code) override;
    bool GetSealBianMa(CBianMa &code) override;
    CBianMa *GetSealBianMaPtr() override;

    CWenZi diYiWenZi;
    CChenLine neiKuang;
    CBianMa sealBianMa;
    CChenLine chenXian;
    CZhuanLun zhuanLunXian;

protected:
    // Base part at (0, 0) mm in red, every element with its generic values.
    CSealElementHolder();
    // Base part copied from source, then the elements assigned from it in the order
    // inner line, code run, liner, wheel band, text run 1 (placements included).
    explicit CSealElementHolder(const CSealElementHolder *source);

    // The held elements; text runs 2 to 4 stay null.
    SealElements heldElements();
    SealBodyParts heldBodyParts() const;
};

#endif // CSEALELEMENTHOLDER_H
