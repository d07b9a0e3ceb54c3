/*
 * Presets a single-line rectangular seal and gives it a stream body without inner line and code
 * run. Writing passes null for both parts and reading clears the same two, so both sides must
 * change together or later values are read from the wrong bytes.
 */
#include "seals/CZZTaxSeal.h"

#include "core/CKuang.h"
#include "seals/sealkindpattern.h"

CZZTaxSeal::CZZTaxSeal(QString, QString, QString, QString)
{
    init();
}

CZZTaxSeal::CZZTaxSeal(const CZZTaxSeal *source) : CKuangSeal(source) {}

void CZZTaxSeal::init()
{
    iSealType = ST_ZZTAX;
    mainKuang = CKuang(12, 50, 0.3, KUANG_JUXING, 0);
    // Gaps and band preset for when the user gives these lines a width.
    neiKuang = CChenLine(0, 0.8);
    chenXian = CChenLine(0, 0.8);
    zhuanLunXian = CZhuanLun(0, 20, 6, 0, 0, 0, false, true);
    presetLineWenZi(diYiWenZi, QStringLiteral("江屿青禾应用软件公司"), 48, 11, 3, 5, 0, 0, 235);
    diYiWenZi.bArtAtTop = true;
}

void CZZTaxSeal::serialize(QDataStream &out) const
{
    const SealBodyParts parts = {{&diYiWenZi, &diErWenZi, &diSanWenZi, &diSiWenZi},
                                 nullptr, nullptr, &chenXian, &zhuanLunXian};
    writeSealBody(out, parts, *this);
}

void CZZTaxSeal::deserialize(QDataStream &in, short version)
{
    // Only this local set of pointers is altered; the seal's inner line and code run keep their
    // present values.
    SealElements parts = elements();
    parts.neiKuang = nullptr;
    parts.sealBianMa = nullptr;
    readSealBody(in, version, parts, *this);
}
