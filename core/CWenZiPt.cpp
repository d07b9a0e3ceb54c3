#include "core/CWenZiPt.h"

#include "core/sealclamp.h"

CWenZiPt::CWenZiPt() = default;

CWenZiPt::CWenZiPt(const CWenZiPt *other)
    : QObject()
{
    *this = *other;
}

CWenZiPt::CWenZiPt(const CWenZiPt &other)
    : QObject()
{
    *this = other;
}

CWenZiPt &CWenZiPt::operator=(const CWenZiPt &other)
{
    ptPos = other.ptPos;
    dAngle = other.dAngle;
    ptOffset = other.ptOffset;
    dZiJiao = other.dZiJiao;
    dPenWidth = other.dPenWidth;
    dZiWidth = other.dZiWidth;
    dZiHeight = other.dZiHeight;
    return *this;
}

CWenZiPt::~CWenZiPt() = default;

void CWenZiPt::serialize(QDataStream &out) const
{
    out << dAngle << ptPos.x() << ptPos.y() << ptOffset.x() << ptOffset.y() << dZiJiao
        << dPenWidth << dZiWidth << dZiHeight;
}

void CWenZiPt::deserialize(QDataStream &in, short version)
{
    Q_UNUSED(version);
    double posX = 0, posY = 0, offX = 0, offY = 0;
    in >> dAngle >> posX >> posY >> offX >> offY >> dZiJiao >> dPenWidth >> dZiWidth >> dZiHeight;
    ptPos = QPointF(sealPlacement(posX), sealPlacement(posY));
    ptOffset = QPointF(sealMeasure(offX), sealMeasure(offY));
    dPenWidth = sealMeasure(dPenWidth);
    dAngle = sealAngle(dAngle);
    dZiJiao = sealAngle(dZiJiao);
    dZiWidth = sealMeasure(dZiWidth);
    dZiHeight = sealMeasure(dZiHeight);
}
