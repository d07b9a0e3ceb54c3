/*
 * Draws one horizontal stroke whose geometry lives entirely in the main frame, so storage and
 * copying need nothing beyond the base part. Assignment takes over centre, colour and frame,
 * whereas comparison looks at the frame alone.
 */
#include "seals/CShuiPXSeal.h"

#include "seals/sealdrawitem.h"

#include "core/sealsamestate.h"

#include <QPointF>

CShuiPXSeal::CShuiPXSeal()
    : CSealBase(QPointF(0, 0), QColor(255, 0, 0))
{
    iSealType = ST_SHUIPX;
    mainKuang.dWidth = 40;
    mainKuang.dHeight = 1;
    mainKuang.dLineWidth = 1.0;
    mainKuang.kuangType = KUANG_JUXING;
    mainKuang.dQieJiao = 0;
}

CShuiPXSeal::CShuiPXSeal(const CShuiPXSeal *source)
    : CSealBase(source)
{
}

CShuiPXSeal::~CShuiPXSeal() = default;

CShuiPXSeal &CShuiPXSeal::operator=(const CShuiPXSeal &other)
{
    if (this == &other)
        return *this;
    // The centre goes through its setter, and iSealType needs no copying because the constructor
    // has already set it.
    SetCenterPt(other.GetCenterPt());
    SetColor(other.sealColor);
    mainKuang = other.mainKuang;
    return *this;
}

bool CShuiPXSeal::operator!=(const CShuiPXSeal &other) const
{
    // Bit for bit: the frame's own comparison allows 0.01, one step of the page's boxes,
    // and the page would not record such a change.
    return !sealSameState(mainKuang, other.mainKuang);
}

void CShuiPXSeal::serialize(QDataStream &out) const
{
    CSealBase::serialize(out);
}

void CShuiPXSeal::deserialize(QDataStream &in, short version)
{
    CSealBase::deserialize(in, version);
}

void CShuiPXSeal::DrawShiJi(QPainter *painter)
{
    // Frame sizes are in mm and drawing uses 100 units per mm, so a width of 40 gives a line from
    // -2000 to 2000 around the item's centre.
    const double w = mainKuang.dWidth * 100;
    drawSealItemLine(*this, painter, QPointF(-w / 2, 0), QPointF(w / 2, 0));
}
