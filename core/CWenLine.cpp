/*
 * Copies, compares and streams the pattern-line settings, treating the generated path as a
 * by-product: assignment carries the path and its flag along, while comparison and the stream
 * leave both out. Both copy constructors build a fresh QObject and then assign, because a QObject
 * itself cannot be copied.
 */
#include "core/CWenLine.h"

#include "core/sealclamp.h"
#include "core/sealtolerance.h"

CWenLine::CWenLine() = default;

CWenLine::CWenLine(const CWenLine *other)
    : QObject()
{
    *this = *other;
}

CWenLine::CWenLine(const CWenLine &other)
    : QObject()
{
    *this = other;
}

CWenLine::~CWenLine() = default;

CWenLine &CWenLine::operator=(const CWenLine &other)
{
    dLineWidth = other.dLineWidth;
    iLineNum = other.iLineNum;
    bZhiXian = other.bZhiXian;
    bPoWai = other.bPoWai;
    bPoNei = other.bPoNei;
    bFullRandom = other.bFullRandom;
    bPathValid = other.bPathValid;
    wenLinePath = other.wenLinePath;
    return *this;
}

bool CWenLine::operator==(const CWenLine &other) const
{
    return sealWithin(dLineWidth, other.dLineWidth, 0.01) && iLineNum == other.iLineNum
        && bZhiXian == other.bZhiXian && bPoWai == other.bPoWai && bPoNei == other.bPoNei;
}

bool CWenLine::operator!=(const CWenLine &other) const
{
    return !(*this == other);
}

void CWenLine::serialize(QDataStream &stream) const
{
    stream << dLineWidth << iLineNum << bZhiXian << bPoWai << bPoNei << bFullRandom;
}

void CWenLine::deserialize(QDataStream &stream, short version)
{
    Q_UNUSED(version);
    // Same order as serialize; the stream has no field tags, so a swapped pair would be misread
    // silently. The path must be regenerated since these values replace those it was drawn from.
    stream >> dLineWidth >> iLineNum >> bZhiXian >> bPoWai >> bPoNei >> bFullRandom;
    dLineWidth = sealLineWidth(dLineWidth);
    bPathValid = false;
}
