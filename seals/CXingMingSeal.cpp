#include "seals/CXingMingSeal.h"

#include "core/CKuang.h"
#include "seals/sealdrawsteps.h"

#include <QColor>
#include <QDataStream>
#include <QPointF>

CXingMingSeal::CXingMingSeal()
    : CSealBase(QPointF(0, 0), QColor(255, 0, 0)), neiKuang(0, 0), chenXian(0, 0)
{
}

CXingMingSeal::CXingMingSeal(const CXingMingSeal *source)
    : CSealBase(source), neiKuang(0, 0), chenXian(0, 0)
{
    neiKuang = source->neiKuang;
    sealBianMa = source->sealBianMa;
    chenXian = source->chenXian;
    zhuanLunXian = source->zhuanLunXian;
    diYiWenZi = source->diYiWenZi;
}

void CXingMingSeal::presetXingMing(SEAL_TYPE type, const CKuang &frame, const QString &text,
                                   double width, double height, double ziWidth,
                                   double ziHeight, bool hengPai, bool letToRight, int rowNum,
                                   double span)
{
    iSealType = type;
    mainKuang = frame;
    diYiWenZi.strText = text;
    diYiWenZi.dWidth = width;
    diYiWenZi.dHeight = height;
    diYiWenZi.dZiWidth = ziWidth;
    diYiWenZi.dZiHeight = ziHeight;
    diYiWenZi.dXOffset = 0;
    diYiWenZi.dYOffset = 0;
    diYiWenZi.iRowNum = rowNum;
    diYiWenZi.dHuanPaiJiao = span;
    diYiWenZi.iPenWidth = 0;
    diYiWenZi.bHengPai = hengPai;
    diYiWenZi.bLetToRight = letToRight;
    diYiWenZi.bHuanPai = false;
    diYiWenZi.bArtAtTop = true;
}

SealElements CXingMingSeal::elements()
{
    SealElements parts;
    parts.wenZi[0] = &diYiWenZi;
    parts.neiKuang = &neiKuang;
    parts.sealBianMa = &sealBianMa;
    parts.chenXian = &chenXian;
    parts.zhuanLunXian = &zhuanLunXian;
    return parts;
}

bool CXingMingSeal::keepTwoUnits()
{
    if (diYiWenZi.strText.size() <= 2)
        return false;
    diYiWenZi.strText.truncate(2);
    // Never keep half of a character outside the basic plane: a lone surrogate would be
    // stored and drawn as a broken character.
    if (diYiWenZi.strText.at(1).isHighSurrogate())
        diYiWenZi.strText.truncate(1);
    return true;
}

bool CXingMingSeal::SetNeiKuang(const CChenLine &line)
{
    neiKuang = line;
    sealImg = QImage();
    return true;
}

bool CXingMingSeal::GetNeiKuang(CChenLine &line)
{
    line = neiKuang;
    return true;
}

CChenLine *CXingMingSeal::GetNeiKuangPtr()
{
    return &neiKuang;
}

bool CXingMingSeal::SetChenXian(const CChenLine &line)
{
    chenXian = line;
    sealImg = QImage();
    return true;
}

bool CXingMingSeal::GetChenXian(CChenLine &line)
{
    line = chenXian;
    return true;
}

CChenLine *CXingMingSeal::GetChenXianPtr()
{
    return &chenXian;
}

bool CXingMingSeal::SetZhuanLunXian(const CZhuanLun &band)
{
    zhuanLunXian = band;
    sealImg = QImage();
    return true;
}

bool CXingMingSeal::GetZhuanLunXian(CZhuanLun &band)
{
    band = zhuanLunXian;
    return true;
}

CZhuanLun *CXingMingSeal::GetZhuanLunXianPtr()
{
    return &zhuanLunXian;
}

bool CXingMingSeal::SetDiYiWenZi(const CWenZi &run)
{
    diYiWenZi = run;
    layOutCells();
    sealImg = QImage();
    return true;
}

CWenZi *CXingMingSeal::GetDiYiWenZiPtr()
{
    return &diYiWenZi;
}

bool CXingMingSeal::GetDiYiWenZi(CWenZi &run)
{
    run = diYiWenZi;
    return true;
}

bool CXingMingSeal::SetSealBianMa(const CBianMa &code)
{
    sealBianMa = code;
    sealImg = QImage();
    return true;
}

bool CXingMingSeal::GetSealBianMa(CBianMa &code)
{
    code = sealBianMa;
    return true;
}

CBianMa *CXingMingSeal::GetSealBianMaPtr()
{
    return &sealBianMa;
}

void CXingMingSeal::serialize(QDataStream &out) const
{
    SealBodyParts parts;
    parts.wenZi[0] = &diYiWenZi;
    parts.neiKuang = &neiKuang;
    parts.sealBianMa = &sealBianMa;
    parts.chenXian = &chenXian;
    parts.zhuanLunXian = &zhuanLunXian;
    writeSealBody(out, parts, *this);
}

void CXingMingSeal::deserialize(QDataStream &in, short version)
{
    diYiWenZi.deserialize(in, version);
    if (in.status() != QDataStream::Ok)
        return;
    // The stored placements carry the fine-tuning into the kind's cells.
    layOutCells();
    SealElements rest = elements();
    rest.wenZi[0] = nullptr;
    readSealBody(in, version, rest, *this);
}

void CXingMingSeal::SetSize(double width, double height)
{
    resizeSealWithWenZi(*this, width, height, {&diYiWenZi});
    layOutCells();
}

void CXingMingSeal::DrawShiJi(QPainter *painter)
{
    drawSealSteps(*this, painter, elements(),
                  {SealDrawStep::MainKuang, SealDrawStep::NeiKuang, SealDrawStep::ChenXian,
                   SealDrawStep::BianMa, SealDrawStep::ZhuanLun, SealDrawStep::WenZi1,
                   SealDrawStep::SealIcon},
                  [this, painter](CWenZi &, const QBrush *brush) { drawDiYiWenZi(painter, brush); });
}

void CXingMingSeal::drawDiYiWenZi(QPainter *painter, const QBrush *brush)
{
    if (!diYiWenZi.bPtsValid)
        layOutCells();
    DrawSealText(painter, diYiWenZi, brush);
}
