/*
 * Keeps the state of one text run, carries it through copies, comparisons and streams, and cuts
 * its text into layout units. The layout methods place one character cell per unit, so GetLength,
 * GetAt and GetUnits have to split a text at the same points. bPtsValid ties the parts together:
 * it says whether lstZiPt matches the fields, decides whether placements are written to a stream,
 * and must be cleared before a straight run is laid out again. Reading bounds the measures and the
 * placement count before they are used.
 */
#include "core/CWenZi.h"

#include "core/sealclamp.h"
#include "core/sealfonts.h"
#include "core/sealsamestate.h"

#include <QIODevice>

#include <limits>

namespace {

// Bytes of one placement record in a stream body.
constexpr qint64 kZiPtBytes = 72;

// A Tibetan unit begins at a letter or a digit (Tibetan or other); vowel signs, subjoined
// letters, the syllable mark and other signs travel with the one before. Whatever comes
// before the first letter or digit (a head mark) is the first unit.
bool isTibetanLetter(QChar c)
{
    const ushort u = c.unicode();
    if ((u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9'))
        return true;
    // Combining vowel signs and subjoined letters are marks in Unicode, not letters, so they fail
    // this test and stay with the unit before them.
    return u >= 0x80 && (c.isLetter() || c.isNumber());
}

// A character beyond the basic plane: a high surrogate followed by a low one.
bool startsPair(const QString &text, int i)
{
    // The length test comes first so that at(i + 1) is never read past the end; a high surrogate
    // ending the text counts as a unit of its own.
    return i + 1 < text.size() && text.at(i).isHighSurrogate() && text.at(i + 1).isLowSurrogate();
}

int pairCount(const QString &text)
{
    int pairs = 0;
    for (int i = 0; i + 1 < text.size(); ++i) {
        if (startsPair(text, i)) {
            ++pairs;
            // Steps over the low half, which belongs to the pair just counted.
            ++i;
        }
    }
    return pairs;
}

} // namespace

CWenZi::CWenZi()
    : CWenZi(QString(), QString(), 20, 8, 4, 4.3, 0, 0, 1, 235, 0, true, false, false, false,
             false, false, false, false, 0, STR_DEFAULT)
{
}

CWenZi::CWenZi(QString font, QString text, double width, double height, double ziWidth,
               double ziHeight, double xOffset, double yOffset, int rowNum, double huanPaiJiao,
               int penWidth, bool hengPai, bool letToRight, bool huanPai, bool artAtTop,
               bool hollow, bool xieTi, bool xiPenWidth, bool reservedFlag, double wenZiJiao,
               STR_STYLE style)
    : strFontName(QStringLiteral("SimSong"))
    , strText(text)
    , dWidth(width)
    , dHeight(height)
    , dZiWidth(ziWidth)
    , dZiHeight(ziHeight)
    , dXOffset(xOffset)
    , dYOffset(yOffset)
    , iRowNum(rowNum)
    , dHuanPaiJiao(huanPaiJiao)
    , iPenWidth(penWidth)
    , bHengPai(hengPai)
    , bLetToRight(letToRight)
    , bReservedFlag(reservedFlag)
    , bHuanPai(huanPai)
    , bArtAtTop(artAtTop)
    , bHollow(hollow)
    , bXieTi(xieTi)
    , bXiPenWidth(xiPenWidth)
    , bPtsValid(false)
    , dWenZiJiao(wenZiJiao)
    , iStrStyle(style)
{
    Q_UNUSED(font);
}

// Dereferences other at once, so it must not be null.
CWenZi::CWenZi(const CWenZi *other)
    : QObject()
{
    *this = *other;
}

CWenZi::CWenZi(const CWenZi &other)
    : QObject()
{
    *this = other;
}

// Copies the run's own fields only; the QObject base cannot be copied, so parent, object name and
// connections stay those of the target.
CWenZi &CWenZi::operator=(const CWenZi &other)
{
    if (this == &other)
        return *this;
    strFontName = other.strFontName;
    strText = other.strText;
    dWidth = other.dWidth;
    dHeight = other.dHeight;
    dZiWidth = other.dZiWidth;
    dZiHeight = other.dZiHeight;
    dXOffset = other.dXOffset;
    dYOffset = other.dYOffset;
    iRowNum = other.iRowNum;
    dHuanPaiJiao = other.dHuanPaiJiao;
    iPenWidth = other.iPenWidth;
    bHengPai = other.bHengPai;
    bLetToRight = other.bLetToRight;
    bReservedFlag = other.bReservedFlag;
    bHuanPai = other.bHuanPai;
    bArtAtTop = other.bArtAtTop;
    bHollow = other.bHollow;
    bXieTi = other.bXieTi;
    bXiPenWidth = other.bXiPenWidth;
    // The flag, the placements and dWordFit are copied as one set, so the copy can be drawn with
    // the same layout, fine-tuning included, without being laid out again.
    bPtsValid = other.bPtsValid;
    dWenZiJiao = other.dWenZiJiao;
    iStrStyle = other.iStrStyle;
    dWordFit = other.dWordFit;
    lstZiPt = other.lstZiPt;
    return *this;
}

bool CWenZi::operator==(const CWenZi &other) const
{
    Q_UNUSED(other);
    return false;
}

bool CWenZi::hasFineTuning() const
{
    // Looks only at the user's adjustments, not at ptPos and dAngle, which the layout fills in
    // itself. The comparisons with zero are exact, so even a tiny adjustment counts.
    for (const CWenZiPt &pt : lstZiPt) {
        if (!pt.ptOffset.isNull() || pt.dZiJiao != 0 || pt.dPenWidth != 0 || pt.dZiWidth != 0
            || pt.dZiHeight != 0)
            return true;
    }
    return false;
}

bool CWenZi::sameRun(const CWenZi &before) const
{
    // The fields first, without placements (a stale copy stores none).
    CWenZi fields(*this);
    CWenZi fieldsBefore(before);
    // With the flag cleared on both copies, serialize leaves the placements out, and a difference
    // in layout state alone cannot make the fields look different.
    fields.bPtsValid = false;
    fieldsBefore.bPtsValid = false;
    if (!sealSameState(fields, fieldsBefore))
        return false;
    // A stale before has no placements worth comparing, so equal fields are enough. If before was
    // laid out, this run must be too, with equal placements.
    return !before.bPtsValid || (bPtsValid && sealSameState(*this, before));
}

CWenZi::~CWenZi() = default;

void CWenZi::serialize(QDataStream &out) const
{
    // This order is the stream format, and deserialize reads the same sequence, so a change here
    // needs its counterpart there. The qint32 casts fix the stored width of the enum and the ints.
    out << qint32(iStrStyle) << bHengPai << bHuanPai << bArtAtTop << bLetToRight << dYOffset
        << dHeight << strFontName << dXOffset << dWidth << dZiHeight << dZiWidth
        << qint32(iPenWidth) << dHuanPaiJiao << qint32(iRowNum) << strText << bHollow << bXieTi
        << bXiPenWidth << bReservedFlag << dWenZiJiao << bPtsValid;
    // The flag is the last field written and tells the reader whether a placement count follows.
    if (!bPtsValid)
        return;
    out << qint32(lstZiPt.size());
    for (const CWenZiPt &pt : lstZiPt)
        pt.serialize(out);
}

void CWenZi::deserialize(QDataStream &in, short version)
{
    if (version < 1 || version > 4)
        return;
    // Version 1 has no style, so iStrStyle keeps the value it had before the read.
    if (version >= 2) {
        qint32 style = 0;
        in >> style;
        iStrStyle = STR_STYLE(style);
    }
    qint32 penWidth = 0, rowNum = 0;
    in >> bHengPai >> bHuanPai >> bArtAtTop >> bLetToRight >> dYOffset >> dHeight >> strFontName
        >> dXOffset >> dWidth >> dZiHeight >> dZiWidth >> penWidth >> dHuanPaiJiao >> rowNum
        >> strText >> bHollow >> bXieTi >> bXiPenWidth >> bReservedFlag >> dWenZiJiao >> bPtsValid;
    iPenWidth = sealPenUnits(penWidth);
    dHuanPaiJiao = sealAngle(dHuanPaiJiao);
    dWenZiJiao = sealAngle(dWenZiJiao);
    dYOffset = sealMeasure(dYOffset);
    dHeight = sealMeasure(dHeight);
    dXOffset = sealMeasure(dXOffset);
    dWidth = sealMeasure(dWidth);
    dZiHeight = sealMeasure(dZiHeight);
    dZiWidth = sealMeasure(dZiWidth);
    iRowNum = rowNum;
    // Stored placements may come from a narrowed layout: the drawing asks again.
    dWordFit = bPtsValid ? std::numeric_limits<double>::quiet_NaN() : 1.0;
    // Without the flag no count was written, and reading one would consume bytes that belong to
    // whatever follows the run.
    if (in.status() != QDataStream::Ok || !bPtsValid)
        return;

    qint32 count = 0;
    in >> count;
    if (in.status() != QDataStream::Ok)
        return;
    lstZiPt.clear();
    if (count <= 0)
        return;
    // A count the rest of the stream cannot hold is corrupt: allocate nothing for it.
    const QIODevice *device = in.device();
    // Checked before reserve, so a damaged count cannot trigger a huge allocation. With 720 bytes
    // left, a count of 10 passes and 11 is rejected.
    if (!device || qint64(count) > device->bytesAvailable() / kZiPtBytes) {
        in.setStatus(QDataStream::ReadCorruptData);
        return;
    }
    lstZiPt.reserve(count);
    for (qint32 i = 0; i < count; ++i) {
        CWenZiPt pt;
        pt.deserialize(in, version);
        // The status is tested before appending, so a record cut short is not added; complete ones
        // read earlier stay in the list.
        if (in.status() != QDataStream::Ok)
            return;
        lstZiPt.append(pt);
    }
}

void CWenZi::SetSize(double width, double height)
{
    dWidth = width;
    dHeight = height;
    // Must be cleared before the layout calls, because InitShuiPWenZiPt returns at once while the
    // flag is set.
    bPtsValid = false;
    dWordFit = 1.0;
    lstZiPt.clear();
    InitEllipseWenZiPt();
    InitShuiPWenZiPt();
    // Set here as well because a ring run with empty text passes through both layouts untouched;
    // it then counts as laid out with no placements.
    bPtsValid = true;
}

int CWenZi::GetLength() const
{
    if (strText.isEmpty())
        return 0;
    const QChar first = strText.at(0);
    if (sealIsTibetan(first)) {
        // A leading sign is a unit that the letter count misses, so it starts the count at 1: a
        // head mark followed by two letters gives 3.
        int units = isTibetanLetter(first) ? 0 : 1;
        for (QChar c : strText) {
            if (isTibetanLetter(c))
                ++units;
        }
        return units;
    }
    // Each space separates two words, even when one is empty: two spaces in a row between two
    // words give 3 units, as the split in GetUnits does.
    if (sealIsMongolian(first))
        return int(strText.count(QLatin1Char(' '))) + 1;
    // Each pair takes two code units but one cell, so five code units containing one pair give 4.
    return int(strText.size()) - pairCount(strText);
}

QString CWenZi::GetAt(int index) const
{
    if (strText.isEmpty() || index < 0)
        return QString();
    const QChar first = strText.at(0);
    if (sealIsTibetan(first)) {
        // Unit 0 starts at the first code unit, every later unit at a letter.
        int unit = 0;
        int begin = 0;
        const int n = int(strText.size());
        // Runs up to n itself so that the end of the text closes the last unit, which has no
        // following letter to end it.
        for (int i = 1; i <= n; ++i) {
            if (i < n && !isTibetanLetter(strText.at(i)))
                continue;
            if (unit == index)
                return strText.mid(begin, i - begin);
            ++unit;
            begin = i;
        }
        return QString();
    }
    // value() returns an empty string for an index past the last word, like the other branches.
    if (sealIsMongolian(first))
        return GetUnits().value(index);
    // Characters: the index-th one, a pair kept whole.
    const int n = int(strText.size());
    int unit = 0;
    for (int i = 0; i < n; ++i) {
        const int size = startsPair(strText, i) ? 2 : 1;
        if (unit == index)
            return strText.mid(i, size);
        ++unit;
        // Together with the loop's own increment this moves two code units past a pair and one
        // past anything else.
        i += size - 1;
    }
    return QString();
}

QStringList CWenZi::GetUnits() const
{
    QStringList units;
    if (strText.isEmpty())
        return units;
    const QChar first = strText.at(0);
    // Empty parts are kept so that the number of units equals GetLength when spaces are doubled,
    // leading or trailing.
    if (sealIsMongolian(first))
        return strText.split(QLatin1Char(' '), Qt::KeepEmptyParts);
    const int n = int(strText.size());
    if (sealIsTibetan(first)) {
        int begin = 0;
        for (int i = 1; i <= n; ++i) {
            if (i < n && !isTibetanLetter(strText.at(i)))
                continue;
            units << strText.mid(begin, i - begin);
            begin = i;
        }
        return units;
    }
    units.reserve(n);
    for (int i = 0; i < n; ++i) {
        const int size = startsPair(strText, i) ? 2 : 1;
        units << strText.mid(i, size);
        i += size - 1;
    }
    return units;
}

// Judges by the first character alone, with the same test the layout uses to choose word-by-word
// placement. Letters without case, such as Chinese ones, give false.
bool CWenZi::bEnglish() const
{
    if (strText.isEmpty())
        return false;
    const QChar c = strText.at(0);
    const ushort u = c.unicode();
    if ((u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z'))
        return true;
    return u >= 0x80
        && (c.category() == QChar::Letter_Uppercase || c.category() == QChar::Letter_Lowercase);
}

// getFont relies on this to replace the run's own family with a Mongolian one.
bool CWenZi::bMengWen() const
{
    return !strText.isEmpty() && sealIsMongolian(strText.at(0));
}
