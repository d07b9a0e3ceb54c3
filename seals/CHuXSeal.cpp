/*
 * Draws part of an ellipse from two angles and a flag, as an open arc or a closed sector. The
 * setters and the assignment empty sealImg, so no picture of the old shape is kept. In the stream
 * the three own fields come before the base part, and reading must follow that order.
 */
#include "seals/CHuXSeal.h"

#include "core/sealclamp.h"
#include "core/sealvisiblearea.h"
#include "seals/sealdrawitem.h"

#include <QBrush>
#include <QDataStream>
#include <QPainter>
#include <QPainterPath>

#include <memory>

CHuXSeal::CHuXSeal()
    : CSealBase(QPointF(0, 0), QColor(255, 0, 0)), iStartJiao(30), iEndJiao(150), bArc(false)
{
    iSealType = ST_HUX;
    mainKuang = CKuang(42, 42, 1.2, KUANG_JUXING, 0);
}

CHuXSeal::CHuXSeal(const CHuXSeal *source)
    : CSealBase(source),
      iStartJiao(source->iStartJiao),
      iEndJiao(source->iEndJiao),
      bArc(source->bArc)
{
}

CHuXSeal::~CHuXSeal() = default;

CHuXSeal &CHuXSeal::operator=(const CHuXSeal &other)
{
    if (this == &other)
        return *this;
    takeCentreColourFrame(*this, other);
    SetStartJiao(other.iStartJiao);
    SetEndJiao(other.iEndJiao);
    SetArc(other.bArc);
    return *this;
}

void CHuXSeal::SetStartJiao(int angle)
{
    iStartJiao = angle;
    sealImg = QImage();
}

void CHuXSeal::SetEndJiao(int angle)
{
    iEndJiao = angle;
    sealImg = QImage();
}

void CHuXSeal::SetArc(bool arc)
{
    bArc = arc;
    sealImg = QImage();
}

void CHuXSeal::serialize(QDataStream &out) const
{
    out << iStartJiao << iEndJiao << bArc;
    if (out.status() == QDataStream::Ok)
        CSealBase::serialize(out);
}

void CHuXSeal::deserialize(QDataStream &in, short version)
{
    in >> iStartJiao >> iEndJiao >> bArc;
    // Angles within the measures' range: the painter's arc loses its precision far beyond.
    iStartJiao = sealToInt(iStartJiao, -int(kSealMaxMeasure), int(kSealMaxMeasure));
    iEndJiao = sealToInt(iEndJiao, -int(kSealMaxMeasure), int(kSealMaxMeasure));
    // After a failed read the base part is not attempted.
    if (in.status() == QDataStream::Ok)
        CSealBase::deserialize(in, version);
}

void CHuXSeal::DrawShiJi(QPainter *painter)
{
    const std::unique_ptr<QBrush> texture(CreateTextureBrush());
    // Millimetres become page units of 1/100 mm: a 42 mm frame with a 1.2 mm line gives t = 120
    // and w = 4080.
    const double t = mainKuang.dLineWidth * 100;
    const double w = mainKuang.dWidth * 100 - t;
    const double h = mainKuang.dHeight * 100 - t;
    // The stroke stays inside the frame box.
    const QRectF box(-w / 2, -h / 2, w, h);
    // Subtracting as doubles avoids integer overflow. From 30 to 150 the sweep is 120; an end
    // below the start gives a negative, clockwise sweep.
    const double sweep = double(iEndJiao) - double(iStartJiao);

    QPainterPath path;
    if (bArc) {
        // Without this move, arcTo would join the origin to the arc's start with a line.
        path.arcMoveTo(box, iStartJiao);
        path.arcTo(box, iStartJiao, sweep);
    } else {
        path.moveTo(box.center());
        // Here that joining line is wanted: it forms the first radius, and closing the path adds
        // the second.
        path.arcTo(box, iStartJiao, sweep);
        path.closeSubpath();
        if (!bYangSeal)
            sealFillVisible(painter, path, QBrush(sealColor));
    }
    QPen pen = sealItemPen(sealColor, t, texture.get());
    pen.setCapStyle(Qt::RoundCap);
    // An arc far larger than the view is cut to it.
    sealStrokeVisible(painter, path, pen);
}
