#include "seals/CKuangSeal.h"

#include "seals/sealdrawsteps.h"

#include <QColor>
#include <QPointF>

CKuangSeal::CKuangSeal()
    : CSealBase(QPointF(0, 0), QColor(255, 0, 0)), neiKuang(0, 0), chenXian(0, 0)
{
}

CKuangSeal::CKuangSeal(const CKuangSeal *source)
    : CSealBase(source), neiKuang(0, 0), chenXian(0, 0)
{
    neiKuang = source->neiKuang;
    sealBianMa = source->sealBianMa;
    chenXian = source->chenXian;
    zhuanLunXian = source->zhuanLunXian;
    diYiWenZi = source->diYiWenZi;
    diErWenZi = source->diErWenZi;
    diSanWenZi = source->diSanWenZi;
    diSiWenZi = source->diSiWenZi;
}

SealElements CKuangSeal::elements()
{
    SealElements parts;
    parts.wenZi[0] = &diYiWenZi;
    parts.wenZi[1] = &diErWenZi;
    parts.wenZi[2] = &diSanWenZi;
    parts.wenZi[3] = &diSiWenZi;
    parts.neiKuang = &neiKuang;
    parts.sealBianMa = &sealBianMa;
    parts.chenXian = &chenXian;
    parts.zhuanLunXian = &zhuanLunXian;
    return parts;
}

bool CKuangSeal::SetNeiKuang(const CChenLine &line)
{
    neiKuang = line;
    sealImg = QImage();
    return true;
}

bool CKuangSeal::GetNeiKuang(CChenLine &line)
{
    line = neiKuang;
    return true;
}

CChenLine *CKuangSeal::GetNeiKuangPtr()
{
    return &neiKuang;
}

bool CKuangSeal::SetChenXian(const CChenLine &line)
{
    chenXian = line;
    sealImg = QImage();
    return true;
}

bool CKuangSeal::GetChenXian(CChenLine &line)
{
    line = chenXian;
    return true;
}

CChenLine *CKuangSeal::GetChenXianPtr()
{
    return &chenXian;
}

bool CKuangSeal::SetZhuanLunXian(const CZhuanLun &band)
{
    zhuanLunXian = band;
    sealImg = QImage();
    return true;
}

bool CKuangSeal::GetZhuanLunXian(CZhuanLun &band)
{
    band = zhuanLunXian;
    return true;
}

CZhuanLun *CKuangSeal::GetZhuanLunXianPtr()
{
    return &zhuanLunXian;
}

bool CKuangSeal::SetDiYiWenZi(const CWenZi &run)
{
    diYiWenZi = run;
    sealImg = QImage();
    return true;
}

bool CKuangSeal::SetDiErWenZi(const CWenZi &run)
{
    diErWenZi = run;
    sealImg = QImage();
    return true;
}

bool CKuangSeal::SetDiSanWenZi(const CWenZi &run)
{
    diSanWenZi = run;
    sealImg = QImage();
    return true;
}

bool CKuangSeal::SetDiSiWenZi(const CWenZi &run)
{
    diSiWenZi = run;
    sealImg = QImage();
    return true;
}

CWenZi *CKuangSeal::GetDiYiWenZiPtr()
{
    return &diYiWenZi;
}

CWenZi *CKuangSeal::GetDiErWenZiPtr()
{
    return &diErWenZi;
}

CWenZi *CKuangSeal::GetDiSanWenZiPtr()
{
    return &diSanWenZi;
}

CWenZi *CKuangSeal::GetDiSiWenZiPtr()
{
    return &diSiWenZi;
}

bool CKuangSeal::GetDiYiWenZi(CWenZi &run)
{
    run = diYiWenZi;
    return true;
}

bool CKuangSeal::GetDiErWenZi(CWenZi &run)
{
    run = diErWenZi;
    return true;
}

bool CKuangSeal::GetDiSanWenZi(CWenZi &run)
{
    run = diSanWenZi;
    return true;
}

bool CKuangSeal::GetDiSiWenZi(CWenZi &run)
{
    run = diSiWenZi;
    return true;
}

bool CKuangSeal::SetSealBianMa(const CBianMa &code)
{
    sealBianMa = code;
    sealImg = QImage();
    return true;
}

bool CKuangSeal::GetSealBianMa(CBianMa &code)
{
    code = sealBianMa;
    return true;
}

CBianMa *CKuangSeal::GetSealBianMaPtr()
{
    return &sealBianMa;
}

void CKuangSeal::serialize(QDataStream &out) const
{
    SealBodyParts parts;
    parts.wenZi[0] = &diYiWenZi;
    parts.wenZi[1] = &diErWenZi;
    parts.wenZi[2] = &diSanWenZi;
    parts.wenZi[3] = &diSiWenZi;
    parts.neiKuang = &neiKuang;
    parts.sealBianMa = &sealBianMa;
    parts.chenXian = &chenXian;
    parts.zhuanLunXian = &zhuanLunXian;
    writeSealBody(out, parts, *this);
}

void CKuangSeal::deserialize(QDataStream &in, short version)
{
    readSealBody(in, version, elements(), *this);
}

void CKuangSeal::DrawShiJi(QPainter *painter)
{
    drawKuangSeal(*this, painter, elements());
}

void CKuangSeal::SetSize(double width, double height)
{
    resizeSealWithWenZi(*this, width, height, {&diYiWenZi, &diErWenZi, &diSanWenZi, &diSiWenZi});
}
