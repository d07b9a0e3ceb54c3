/*
 * Stores five seal elements by value and offers each one through a copying setter, a copying
 * getter and a pointer. A setter overwrites its element in place and resets sealImg, while an edit
 * made through a pointer leaves sealImg as it was. For a seal body, heldElements and heldBodyParts
 * gather the addresses of these same members into one record, so no element is copied on that
 * path.
 */
#include "seals/CSealElementHolder.h"

#include <QColor>
#include <QPointF>

CSealElementHolder::CSealElementHolder()
    : CSealBase(QPointF(0, 0), QColor(255, 0, 0)), neiKuang(0, 0), chenXian(0, 0)
{
}

// The source must not be null, since its members are read directly.
CSealElementHolder::CSealElementHolder(const CSealElementHolder *source)
    : CSealBase(source), neiKuang(0, 0), chenXian(0, 0)
{
    neiKuang = source->neiKuang;
    sealBianMa = source->sealBianMa;
    chenXian = source->chenXian;
    zhuanLunXian = source->zhuanLunXian;
    diYiWenZi = source->diYiWenZi;
}

// Either parts record, writable or read-only, filled with the held elements.
template <class Parts, class Holder>
static Parts heldPartsOf(Holder &holder)
{
    // Holder is deduced as const when heldBodyParts calls, so the same assignments give read-only
    // addresses there and writable ones for heldElements. The record must not outlive the holder.
    Parts parts;
    parts.wenZi[0] = &holder.diYiWenZi;
    parts.neiKuang = &holder.neiKuang;
    parts.sealBianMa = &holder.sealBianMa;
    parts.chenXian = &holder.chenXian;
    parts.zhuanLunXian = &holder.zhuanLunXian;
    return parts;
}

SealElements CSealElementHolder::heldElements()
{
    return heldPartsOf<SealElements>(*this);
}

SealBodyParts CSealElementHolder::heldBodyParts() const
{
    return heldPartsOf<SealBodyParts>(*this);
}

bool CSealElementHolder::SetNeiKuang(const CChenLine &line)
{
    neiKuang = line;
    sealImg = QImage();
    return true;
}

bool CSealElementHolder::GetNeiKuang(CChenLine &line)
{
    line = neiKuang;
    return true;
}

CChenLine *CSealElementHolder::GetNeiKuangPtr()
{
    // SetNeiKuang assigns into this same member, so the pointer stays good for the life of the
    // seal and shows later lines too.
    return &neiKuang;
}

bool CSealElementHolder::SetChenXian(const CChenLine &line)
{
    chenXian = line;
    sealImg = QImage();
    return true;
}

bool CSealElementHolder::GetChenXian(CChenLine &line)
{
    line = chenXian;
    return true;
}

CChenLine *CSealElementHolder::GetChenXianPtr()
{
    return &chenXian;
}

bool CSealElementHolder::SetZhuanLunXian(const CZhuanLun &band)
{
    zhuanLunXian = band;
    sealImg = QImage();
    return true;
}

bool CSealElementHolder::GetZhuanLunXian(CZhuanLun &band)
{
    band = zhuanLunXian;
    return true;
}

CZhuanLun *CSealElementHolder::GetZhuanLunXianPtr()
{
    return &zhuanLunXian;
}

bool CSealElementHolder::SetDiYiWenZi(const CWenZi &run)
{
    diYiWenZi = run;
    sealImg = QImage();
    return true;
}

CWenZi *CSealElementHolder::GetDiYiWenZiPtr()
{
    return &diYiWenZi;
}

bool CSealElementHolder::GetDiYiWenZi(CWenZi &run)
{
    run = diYiWenZi;
    return true;
}

bool CSealElementHolder::SetSealBianMa(const CBianMa &code)
{
    sealBianMa = code;
    sealImg = QImage();
    return true;
}

bool CSealElementHolder::GetSealBianMa(CBianMa &code)
{
    code = sealBianMa;
    return true;
}

CBianMa *CSealElementHolder::GetSealBianMaPtr()
{
    return &sealBianMa;
}
