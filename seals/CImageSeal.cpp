#include "seals/CImageSeal.h"

#include <QBrush>
#include <QPainter>
#include <QPainterPath>

#include <memory>

CImageSeal::CImageSeal()
    : CSealBase(QPointF(0, 0), QColor(255, 0, 0))
{
    iSealType = ST_IMAGE;
    mainKuang = CKuang(20, 20, 1.0, KUANG_JUXING, 0);
    sealIcon.bHasIcon = true;
    sealIcon.bStarIcon = false;
    sealIcon.dWidth = 20;
    sealIcon.dHeight = 20;
    sealIcon.dXOffset = 0;
    sealIcon.dYOffset = 0;
}

CImageSeal::CImageSeal(const CImageSeal *source)
    : CSealBase(source)
{
}

CImageSeal::~CImageSeal() = default;

CImageSeal &CImageSeal::operator=(CImageSeal &source)
{
    if (this == &source)
        return *this;
    SetCenterPt(source.GetCenterPt());
    SetSealIcon(source.sealIcon);
    // A copy shows or hides its picture as the source does (the quick-settings bar can
    // hide it).
    sealIcon.bHasIcon = source.sealIcon.bHasIcon;
    SetSize(source.mainKuang.dWidth * 100, source.mainKuang.dHeight * 100);
    return *this;
}

std::pair<double, double> CImageSeal::getSize() const
{
    return {mainKuang.dWidth, mainKuang.dHeight};
}

void CImageSeal::SetSize(double width, double height)
{
    CSealBase::SetSize(width, height);
    sealIcon.SetSize(mainKuang.dWidth, mainKuang.dHeight);
}

void CImageSeal::SetSealIcon(const CIcon &icon)
{
    CSealBase::SetSealIcon(icon);
    // The assigned icon may arrive with the flag off; an item that draws nothing else must keep it
    // on.
    sealIcon.bHasIcon = true;
    // The emblem's pattern lines were made for its own box: when the box becomes the
    // frame, drop them so the next drawing makes them for the frame.
    if (sealIcon.dWidth != mainKuang.dWidth || sealIcon.dHeight != mainKuang.dHeight)
        sealIcon.wenXianPath = QPainterPath();
    sealIcon.dWidth = mainKuang.dWidth;
    sealIcon.dHeight = mainKuang.dHeight;
}

void CImageSeal::serialize(QDataStream &out) const
{
    CSealBase::serialize(out);
}

void CImageSeal::deserialize(QDataStream &in, short version)
{
    CSealBase::deserialize(in, version);
}

void CImageSeal::DrawShiJi(QPainter *painter)
{
    const std::unique_ptr<QBrush> texture(CreateTextureBrush());
    DrawSealIcon(painter, texture.get());
}
