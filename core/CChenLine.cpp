/*
 * Carries the width and gap of one line: copies them by value, compares them with a tolerance and
 * streams them in a fixed order.
 */
#include "core/CChenLine.h"

#include "core/sealclamp.h"
#include "core/sealtolerance.h"

CChenLine::CChenLine(double lineWidth, double gap)
    : dLineWidth(lineWidth)
    , dJianJu(gap)
{
}

// other must not be null; it is read here and not kept.
CChenLine::CChenLine(const CChenLine *other)
    : CChenLine(other->dLineWidth, other->dJianJu)
{
}

CChenLine::CChenLine(const CChenLine &other)
    : CChenLine(other.dLineWidth, other.dJianJu)
{
}

CChenLine::~CChenLine() = default;

CChenLine &CChenLine::operator=(const CChenLine &other)
{
    dLineWidth = other.dLineWidth;
    dJianJu = other.dJianJu;
    return *this;
}

bool CChenLine::operator==(const CChenLine &other) const
{
    // Near-equality does not chain: 0.100 matches 0.108 and 0.108 matches 0.116, yet 0.100 does
    // not match 0.116.
    return sealWithin(dLineWidth, other.dLineWidth, 0.01)
        && sealWithin(dJianJu, other.dJianJu, 0.01);
}

bool CChenLine::operator!=(const CChenLine &other) const
{
    return !(*this == other);
}

void CChenLine::serialize(QDataStream &stream) const
{
    // The gap goes first, the reverse of the constructor's order, and deserialize depends on it.
    stream << dJianJu << dLineWidth;
}

void CChenLine::deserialize(QDataStream &stream, short version)
{
    Q_UNUSED(version);
    stream >> dJianJu >> dLineWidth;
    dLineWidth = sealLineWidth(dLineWidth);
    dJianJu = sealMeasure(dJianJu);
}
