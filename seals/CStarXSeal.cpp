#include "seals/CStarXSeal.h"

#include "core/sealclamp.h"
#include "core/sealvisiblearea.h"
#include "seals/sealkindpattern.h"

#include <QBrush>
#include <QPainter>
#include <QPainterPath>
#include <QPen>

#include <algorithm>
#include <cmath>
#include <memory>

CStarXSeal::CStarXSeal()
    : CSealBase(QPointF(0, 0), QColor(255, 0, 0))
{
    iSealType = ST_STARX;
    mainKuang = CKuang(12, 12, 1.0, KUANG_JUXING, 0);
    presetStarIcon(*this, 12, 12);
    sealIcon.dLineWidth = 1.0;
    sealIcon.dWenXianWidth = 0.2;
}

CStarXSeal::CStarXSeal(const CStarXSeal *source)
    : CSealBase(source)
{
}

CStarXSeal::~CStarXSeal() = default;

CStarXSeal &CStarXSeal::operator=(const CStarXSeal &source)
{
    if (this == &source)
        return *this;
    SetCenterPt(source.GetCenterPt());
    SetColor(source.sealColor);
    // The emblem holds the star's outline width and pattern lines, which its page edits;
    // the emblem's assignment keeps this star's colour.
    sealIcon = source.sealIcon;
    // This comes after the emblem is copied, so the copied star ends with the size of this frame.
    // SetSize takes page units, hence the factor 100 on the mm values.
    SetSize(source.mainKuang.dWidth * 100, source.mainKuang.dHeight * 100);
    return *this;
}

void CStarXSeal::SetSize(double width, double height)
{
    CSealBase::SetSize(width, height);
    // Reads the frame back instead of using the arguments, which are in page units and may not be
    // what the base stored.
    sealIcon.SetSize(mainKuang.dWidth, mainKuang.dHeight);
}

void CStarXSeal::serialize(QDataStream &out) const
{
    CSealBase::serialize(out);
}

void CStarXSeal::deserialize(QDataStream &in, short version)
{
    CSealBase::deserialize(in, version);
}

void CStarXSeal::DrawShiJi(QPainter *painter)
{
    const std::unique_ptr<QBrush> texture(CreateTextureBrush());
    const double w = std::max(0.0, 100 * sealIcon.dWidth);
    const double h = std::max(0.0, 100 * sealIcon.dHeight);
    const QRectF box(-w / 2, -h / 2, w, h);
    const double outline = sealIcon.dLineWidth;
    // The stroke is inset by half the outline so that it stays inside the box; the fill
    // begins where the outline ends.
    const QPainterPath strokePath = createStarPath(box, 50 * outline);
    const QPainterPath fillPath = createStarPath(box, 100 * outline);

    const int penWidth = bYangSeal ? sealToInt(100 * outline, 0, kSealMaxPen) : 10;
    QPen pen(QBrush(sealColor), penWidth, Qt::SolidLine);
    pen.setJoinStyle(Qt::MiterJoin);
    if (texture)
        pen.setBrush(*texture);
    // A star far larger than the view is cut to it.
    sealStrokeVisible(painter, strokePath, pen);
    sealFillVisible(painter, fillPath, QBrush(sealColor));

    painter->save();
    painter->setClipPath(sealVisibleRegionPath(painter, strokePath), Qt::ReplaceClip);
    sealIcon.DrawWenXian(painter, QColor(255, 255, 255));
    painter->restore();
}
