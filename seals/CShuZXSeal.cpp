#include "seals/CShuZXSeal.h"

#include "seals/sealdrawitem.h"

#include "core/sealsamestate.h"

#include <QPointF>

CShuZXSeal::CShuZXSeal()
    : CSealBase(QPointF(0, 0), QColor(255, 0, 0))
{
    iSealType = ST_SHUZX;
    mainKuang = CKuang(40, 1, 1.0, KUANG_JUXING, 0);
}

CShuZXSeal::CShuZXSeal(const CShuZXSeal *source)
    : CSealBase(source)
{
}

CShuZXSeal::~CShuZXSeal() = default;

CShuZXSeal &CShuZXSeal::operator=(const CShuZXSeal &other)
{
    if (this == &other)
        return *this;
    takeCentreColourFrame(*this, other);
    return *this;
}

bool CShuZXSeal::operator!=(const CShuZXSeal &other) const
{
    // Bit for bit: the frame's own comparison allows 0.01, one step of the page's boxes,
    // and the page would not record such a change.
    return !sealSameState(mainKuang, other.mainKuang);
}

void CShuZXSeal::serialize(QDataStream &out) const
{
    CSealBase::serialize(out);
}

void CShuZXSeal::deserialize(QDataStream &in, short version)
{
    CSealBase::deserialize(in, version);
}

void CShuZXSeal::DrawShiJi(QPainter *painter)
{
    const double h = mainKuang.dHeight * 100;
    drawSealItemLine(*this, painter, QPointF(0, h / 2), QPointF(0, -h / 2));
}
