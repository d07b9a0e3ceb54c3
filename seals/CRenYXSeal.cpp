#include "seals/CRenYXSeal.h"

#include "seals/sealdrawitem.h"

#include <QDataStream>
#include <QPointF>

#include <cmath>

namespace {
constexpr double kPi = 3.1415926;
}

CRenYXSeal::CRenYXSeal()
    : CSealBase(QPointF(0, 0), QColor(255, 0, 0)), iQinJ(45)
{
    iSealType = ST_RENYX;
    mainKuang = CKuang(40, 40, 1.0, KUANG_JUXING, 0);
}

CRenYXSeal::CRenYXSeal(const CRenYXSeal *source)
    : CSealBase(source), iQinJ(source->iQinJ)
{
}

CRenYXSeal::~CRenYXSeal() = default;

CRenYXSeal &CRenYXSeal::operator=(const CRenYXSeal &other)
{
    if (this == &other)
        return *this;
    takeCentreColourFrame(*this, other);
    iQinJ = other.iQinJ;
    sealImg = QImage();
    return *this;
}

void CRenYXSeal::ChangeQinJ(int angle)
{
    iQinJ = angle;
    fitBoxToQinJ();
}

int CRenYXSeal::GetQinJ() const
{
    return iQinJ;
}

// The line is the frame's diagonal. Its length is taken from the unturned frame: the
// turned bounding box of a rotated item is larger, and would lengthen the line at every
// change of slant.
void CRenYXSeal::fitBoxToQinJ()
{
    prepareGeometryChange();
    const double d = std::hypot(mainKuang.dWidth * 100, mainKuang.dHeight * 100);
    const double a = iQinJ * kPi / 180;
    mainKuang.dHeight = std::fabs(d * std::sin(a)) / 100;
    mainKuang.dWidth = std::fabs(d * std::cos(a)) / 100;
    mainKuang.wenLine.bPathValid = false;
    sealImg = QImage();
}

void CRenYXSeal::SetSize(double width, double height)
{
    CSealBase::SetSize(width, height);
    const double degrees = std::atan2(mainKuang.dHeight, mainKuang.dWidth) * 180 / kPi;
    // A size without a value has no slant; the old one stays.
    if (!std::isnan(degrees))
        iQinJ = qint32(degrees);
}

void CRenYXSeal::serialize(QDataStream &out) const
{
    out << iQinJ;
    if (out.status() == QDataStream::Ok)
        CSealBase::serialize(out);
}

void CRenYXSeal::deserialize(QDataStream &in, short version)
{
    in >> iQinJ;
    if (in.status() == QDataStream::Ok)
        CSealBase::deserialize(in, version);
}

void CRenYXSeal::DrawShiJi(QPainter *painter)
{
    const double w = mainKuang.dWidth * 100;
    const double h = mainKuang.dHeight * 100;
    drawSealItemLine(*this, painter, QPointF(-w / 2, h / 2), QPointF(w / 2, -h / 2));
}
