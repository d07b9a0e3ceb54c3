#include "core/CZhuanLun.h"

#include "core/sealclamp.h"
#include "core/sealtolerance.h"

CZhuanLun::CZhuanLun() = default;

CZhuanLun::CZhuanLun(double lineWidth, double width, double height, double jianJu,
                     double xOffset, double yOffset, bool centerLine, bool toMainKuang)
    : dLineWidth(lineWidth)
    , dWidth(width)
    , dHeight(height)
    , dJianJu(jianJu)
    , dXOffset(xOffset)
    , dYOffset(yOffset)
    , bCenterLine(centerLine)
    , bToMainKuang(toMainKuang)
{
}

CZhuanLun::CZhuanLun(const CZhuanLun *other)
    : QObject()
{
    *this = *other;
}

CZhuanLun::CZhuanLun(const CZhuanLun &other)
    : QObject()
{
    *this = other;
}

CZhuanLun::~CZhuanLun() = default;

CZhuanLun &CZhuanLun::operator=(const CZhuanLun &other)
{
    dLineWidth = other.dLineWidth;
    dWidth = other.dWidth;
    dHeight = other.dHeight;
    dJianJu = other.dJianJu;
    dXOffset = other.dXOffset;
    dYOffset = other.dYOffset;
    bCenterLine = other.bCenterLine;
    bToMainKuang = other.bToMainKuang;
    return *this;
}

bool CZhuanLun::operator==(const CZhuanLun &other) const
{
    // The tolerance does not chain: widths 1.000 and 1.008 match, as do 1.008 and 1.016, yet 1.000
    // and 1.016 differ.
    return bCenterLine == other.bCenterLine && bToMainKuang == other.bToMainKuang
        && sealWithin(dLineWidth, other.dLineWidth, 0.01)
        && sealWithin(dWidth, other.dWidth, 0.01) && sealWithin(dHeight, other.dHeight, 0.01)
        && sealWithin(dXOffset, other.dXOffset, 0.01)
        && sealWithin(dYOffset, other.dYOffset, 0.01);
}

void CZhuanLun::serialize(QDataStream &stream) const
{
    stream << bToMainKuang << bCenterLine << dYOffset << dHeight << dJianJu << dLineWidth
           << dXOffset << dWidth;
}

void CZhuanLun::deserialize(QDataStream &stream, short version)
{
    Q_UNUSED(version);
    stream >> bToMainKuang >> bCenterLine >> dYOffset >> dHeight >> dJianJu >> dLineWidth
        >> dXOffset >> dWidth;
    dLineWidth = sealLineWidth(dLineWidth);
    dYOffset = sealMeasure(dYOffset);
    dHeight = sealMeasure(dHeight);
    dJianJu = sealMeasure(dJianJu);
    dXOffset = sealMeasure(dXOffset);
    dWidth = sealMeasure(dWidth);
}
