/*
 * Adds three text runs to the held elements and passes all of them to shared helpers for drawing,
 * streaming and resizing. Slots count from 0, so run 2 sits in slot 1, and elements() and
 * serialize() must fill the slots alike or a reload would exchange runs. Setters replace a run and
 * drop the cached rendering.
 */
#include "seals/CKuangSeal.h"

#include "seals/sealdrawsteps.h"

CKuangSeal::CKuangSeal() = default;

CKuangSeal::CKuangSeal(const CKuangSeal *source)
    : CSealElementHolder(source)
{
    diErWenZi = source->diErWenZi;
    diSanWenZi = source->diSanWenZi;
    diSiWenZi = source->diSiWenZi;
}

// The slots point into this object, so the result must not outlive it, and a read through it
// changes the seal directly.
SealElements CKuangSeal::elements()
{
    SealElements parts = heldElements();
    parts.wenZi[1] = &diErWenZi;
    parts.wenZi[2] = &diSanWenZi;
    parts.wenZi[3] = &diSiWenZi;
    return parts;
}

bool CKuangSeal::SetDiErWenZi(const CWenZi &run)
{
    diErWenZi = run;
    // Without this the cached rendering could still show the old run.
    sealImg = QImage();
    return true;
}

bool CKuangSeal::SetDiSanWenZi(const CWenZi &run)
{
    diSanWenZi = run;
    sealImg = QImage();
    return true;
}

bool CKuangSeal::SetDiSiWenZi(const CWenZi &run)
{
    diSiWenZi = run;
    sealImg = QImage();
    return true;
}

// Edits through this pointer bypass the setter, so they do not clear sealImg by themselves.
CWenZi *CKuangSeal::GetDiErWenZiPtr()
{
    return &diErWenZi;
}

CWenZi *CKuangSeal::GetDiSanWenZiPtr()
{
    return &diSanWenZi;
}

CWenZi *CKuangSeal::GetDiSiWenZiPtr()
{
    return &diSiWenZi;
}

bool CKuangSeal::GetDiErWenZi(CWenZi &run)
{
    run = diErWenZi;
    return true;
}

bool CKuangSeal::GetDiSanWenZi(CWenZi &run)
{
    run = diSanWenZi;
    return true;
}

bool CKuangSeal::GetDiSiWenZi(CWenZi &run)
{
    run = diSiWenZi;
    return true;
}

void CKuangSeal::serialize(QDataStream &out) const
{
    // elements() is not const and cannot be called here, so the same slots are filled in a
    // read-only set.
    SealBodyParts parts = heldBodyParts();
    parts.wenZi[1] = &diErWenZi;
    parts.wenZi[2] = &diSanWenZi;
    parts.wenZi[3] = &diSiWenZi;
    writeSealBody(out, parts, *this);
}

void CKuangSeal::deserialize(QDataStream &in, short version)
{
    readSealBody(in, version, elements(), *this);
}

void CKuangSeal::DrawShiJi(QPainter *painter)
{
    drawKuangSeal(*this, painter, elements());
}

void CKuangSeal::SetSize(double width, double height)
{
    resizeSealWithWenZi(*this, width, height, {&diYiWenZi, &diErWenZi, &diSanWenZi, &diSiWenZi});
}
