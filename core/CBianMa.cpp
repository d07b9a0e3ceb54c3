/*
 * Holds the settings of one code-number run as plain public values and carries them between
 * objects and a QDataStream. Both copying constructors go through the assignment operator, so a
 * new field has to be added there as well as in the comparison and in both stream methods. Reading
 * ends by passing the numeric fields through the seal helpers, because a stream can hold numbers
 * no editor would produce.
 */
#include "core/CBianMa.h"

#include "core/sealclamp.h"
#include "core/sealtolerance.h"

CBianMa::CBianMa()
    : CBianMa(QStringLiteral("宋体"), QString(), 0.8, 1.1, 8, 6, 30, 0, true, false, false, false)
{
}

CBianMa::CBianMa(const QString &fontName, const QString &text, double ziWidth, double ziHeight,
                 double length, double liKuang, double angle, int penWidth, bool atKuang,
                 bool atTop, bool xieTi, bool hollow)
    : strFontName(fontName)
    , strText(text)
    , dZiWidth(ziWidth)
    , dZiHeight(ziHeight)
    , dLong(length)
    , dLiKuang(liKuang)
    , dAngle(angle)
    , iPenWidth(penWidth)
    , bAtKuang(atKuang)
    , bAtTop(atTop)
    , bXieTi(xieTi)
    , bHollow(hollow)
{
}

// QObject cannot be copied, so the base starts fresh: the copy has the values but no parent,
// object name or connections.
CBianMa::CBianMa(const CBianMa &other)
    : QObject()
{
    *this = other;
}

// Dereferences other at once, so it must not be null.
CBianMa::CBianMa(const CBianMa *other)
    : QObject()
{
    *this = *other;
}

CBianMa::~CBianMa() = default;

CBianMa &CBianMa::operator=(const CBianMa &other)
{
    strFontName = other.strFontName;
    strText = other.strText;
    dZiWidth = other.dZiWidth;
    dZiHeight = other.dZiHeight;
    dLong = other.dLong;
    dLiKuang = other.dLiKuang;
    dAngle = other.dAngle;
    iPenWidth = other.iPenWidth;
    bAtKuang = other.bAtKuang;
    bAtTop = other.bAtTop;
    bXieTi = other.bXieTi;
    bHollow = other.bHollow;
    return *this;
}

bool CBianMa::operator==(const CBianMa &other) const
{
    // With this tolerance a width of 0.8 matches 0.8004 but not 0.802.
    return strFontName == other.strFontName && strText == other.strText
        && sealWithin(dZiWidth, other.dZiWidth, 0.001)
        && sealWithin(dZiHeight, other.dZiHeight, 0.001)
        && sealWithin(dLong, other.dLong, 0.001) && sealWithin(dLiKuang, other.dLiKuang, 0.001)
        && sealWithin(dAngle, other.dAngle, 0.001) && iPenWidth == other.iPenWidth
        && bAtKuang == other.bAtKuang && bAtTop == other.bAtTop && bXieTi == other.bXieTi
        && bHollow == other.bHollow;
}

void CBianMa::serialize(QDataStream &stream) const
{
    // This sequence is the stored format and deserialize repeats it. Height precedes width;
    // swapping two doubles on one side would still read without an error.
    stream << bAtKuang << bAtTop << dLong << dZiHeight << dZiWidth << iPenWidth << dAngle
           << strText << strFontName << bHollow << bXieTi << dLiKuang;
}

void CBianMa::deserialize(QDataStream &stream, short version)
{
    Q_UNUSED(version);
    stream >> bAtKuang >> bAtTop >> dLong >> dZiHeight >> dZiWidth >> iPenWidth >> dAngle
        >> strText >> strFontName >> bHollow >> bXieTi >> dLiKuang;
    iPenWidth = sealPenUnits(iPenWidth);
    dAngle = sealAngle(dAngle);
    dLong = sealMeasure(dLong);
    dZiHeight = sealMeasure(dZiHeight);
    dZiWidth = sealMeasure(dZiWidth);
    dLiKuang = sealMeasure(dLiKuang);
}
