/*
 * Holds one text run inside a frame and serves as the base for kinds made of a single run.
 * Resizing passes the frame's size on to the run, and drawing paints the run and then the icon
 * over it.
 */
#include "seals/CWenZiXSeal.h"

#include "seals/sealkindpattern.h"

#include <QBrush>

#include <memory>

CWenZiXSeal::CWenZiXSeal(SEAL_TYPE type, double width, double height)
    : CSealBase(QPointF(0, 0), QColor(255, 0, 0))
{
    iSealType = type;
    // CKuang takes the height before the width, so a 70 x 6.5 text passes 6.5 first.
    mainKuang = CKuang(height, width, 1.0, KUANG_JUXING, 0);
}

CWenZiXSeal::CWenZiXSeal(const CWenZiXSeal *source)
    : CSealBase(source)
{
    diYiWenZi = source->diYiWenZi;
}

bool CWenZiXSeal::SetDiYiWenZi(const CWenZi &run)
{
    diYiWenZi = run;
    sealImg = QImage();
    return true;
}

CWenZi *CWenZiXSeal::GetDiYiWenZiPtr()
{
    return &diYiWenZi;
}

bool CWenZiXSeal::GetDiYiWenZi(CWenZi &run)
{
    run = diYiWenZi;
    return true;
}

void CWenZiXSeal::serialize(QDataStream &out) const
{
    SealBodyParts parts;
    // Only slot 0 is filled, and deserialize fills the same slot; the two must stay matched for a
    // stored body to read back.
    parts.wenZi[0] = &diYiWenZi;
    writeSealBody(out, parts, *this);
}

void CWenZiXSeal::deserialize(QDataStream &in, short version)
{
    SealElements parts;
    parts.wenZi[0] = &diYiWenZi;
    readSealBody(in, version, parts, *this);
}

void CWenZiXSeal::DrawShiJi(QPainter *painter)
{
    const std::unique_ptr<QBrush> texture(CreateTextureBrush());
    DrawSealText(painter, diYiWenZi, texture.get());
    DrawSealIcon(painter, texture.get());
}

void CWenZiXSeal::SetSize(double width, double height)
{
    CSealBase::SetSize(width, height);
    // The frame as the base set it: a side given without a finite length kept its own.
    diYiWenZi.SetSize(mainKuang.dWidth, mainKuang.dHeight);
}
