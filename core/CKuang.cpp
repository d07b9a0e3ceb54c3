/*
 * Builds, copies, compares and streams a frame. Sizes read from a stream go through the clamp
 * helpers, while the constructors and assignment take them as given. Assignment and reading both
 * mark the pattern path not valid, so the next DrawWenXian rebuilds it for the new geometry.
 */
#include "core/CKuang.h"

#include "core/sealclamp.h"
#include "core/sealtolerance.h"

CKuang::CKuang(double height, double width, double lineWidth, KUANG_TYPE type, double corner)
    : dHeight(height)
    , dWidth(width)
    , dLineWidth(lineWidth)
    , dQieJiao(corner)
    , kuangType(type)
{
}

CKuang::CKuang(const CKuang &other)
    : QObject()
    , dHeight(other.dHeight)
    , dWidth(other.dWidth)
    , dLineWidth(other.dLineWidth)
    , dQieJiao(other.dQieJiao)
    , kuangType(other.kuangType)
{
}

// Dereferences the pointer at once, so it must not be null.
CKuang::CKuang(const CKuang *other)
    : CKuang(*other)
{
}

CKuang::~CKuang() = default;

CKuang &CKuang::operator=(const CKuang &other)
{
    dHeight = other.dHeight;
    dWidth = other.dWidth;
    dLineWidth = other.dLineWidth;
    dQieJiao = other.dQieJiao;
    kuangType = other.kuangType;
    wenLine.bPathValid = false;
    return *this;
}

bool CKuang::operator==(const CKuang &other) const
{
    // Pattern settings count here although copying drops them, so a copy can differ from its
    // source. Sizes such as 20 and 20.005 mm match.
    return wenLine == other.wenLine && sealWithin(dHeight, other.dHeight, 0.01)
        && sealWithin(dWidth, other.dWidth, 0.01)
        && sealWithin(dLineWidth, other.dLineWidth, 0.01)
        && sealWithin(dQieJiao, other.dQieJiao, 0.01) && kuangType == other.kuangType;
}

bool CKuang::operator!=(const CKuang &other) const
{
    return !(*this == other);
}

void CKuang::serialize(QDataStream &stream) const
{
    wenLine.serialize(stream);
    // Line width goes between height and width; deserialize reads the same order.
    stream << dHeight << dLineWidth << dWidth << qint32(kuangType) << dQieJiao;
}

void CKuang::deserialize(QDataStream &stream, short version)
{
    wenLine.deserialize(stream, version);
    qint32 type = 0;
    stream >> dHeight >> dLineWidth >> dWidth >> type >> dQieJiao;
    kuangType = KUANG_TYPE(type);
    dLineWidth = sealLineWidth(dLineWidth);
    dHeight = sealMeasure(dHeight);
    dWidth = sealMeasure(dWidth);
    dQieJiao = sealMeasure(dQieJiao);
    wenLine.bPathValid = false;
}
