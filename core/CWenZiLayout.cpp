// Layout of a text run: one placement per layout unit along an ellipse arc (ring
// runs) or a straight line, in page units relative to the seal centre, y downward.
#include "core/CWenZi.h"

#include "core/sealellipse.h"
#include "core/sealnumeric.h"

#include <QFontMetrics>
#include <QLineF>

#include <cmath>

namespace {

constexpr double kPi = 3.1415926;
constexpr double kHalfPi = 1.5707963;

double toDegrees(double radians)
{
    return radians * 180 / kPi;
}

// Latin or another cased letter: such text is laid out word by word.
bool startsWithCasedLetter(const QString &text)
{
    if (text.isEmpty())
        return false;
    const QChar c = text.at(0);
    const ushort u = c.unicode();
    if ((u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z'))
        return true;
    return u >= 0x80
        && (c.category() == QChar::Letter_Uppercase || c.category() == QChar::Letter_Lowercase);
}

bool isSpace(QChar c)
{
    return c == QLatin1Char(' ');
}

int measuredWidth(const QFontMetrics &metrics, const QString &text)
{
    // The result is in whole pixels, which are page units because getFont sets the pixel size in
    // page units.
    return text.isEmpty() ? 0 : metrics.boundingRect(text).width();
}

} // namespace

void CWenZi::InitWenZiPtArr()
{
    bPtsValid = false;
    lstZiPt.clear();
    InitEllipseWenZiPt();
    InitShuiPWenZiPt();
    bPtsValid = true;
}

void CWenZi::InitEllipseWenZiPt()
{
    if (strText.isEmpty() || !bHuanPai)
        return;
    bPtsValid = true;
    lstZiPt.clear();
    const double a = (dWidth * 100) * 0.5;
    const double b = (100 * dHeight) * 0.5;
    // The span is centred on 90 degrees: 235 gives -27.5 and 207.5 before fx converts them for
    // this ellipse. getEllipsePos puts 90 at the top of the page when bArtAtTop is set and at the
    // bottom otherwise.
    const double t0 = fx(a, b, 90 - dHuanPaiJiao / 2);
    const double t1 = fx(a, b, 90 + dHuanPaiJiao / 2);
    if (startsWithCasedLetter(strText))
        InitEllipseMultiWordZiPt(a, b, t0, t1);
    else
        InitEllipseSingleWordZiPt(a, b, t0, t1);
}

void CWenZi::InitShuiPWenZiPt()
{
    // bPtsValid doubles as a guard, so callers that want a new layout clear it first.
    if (bHuanPai || bPtsValid)
        return;
    lstZiPt.clear();
    QPointF p0, p1;
    // The line is the glyph baseline, set off by half a character height so that the characters
    // are centred on the axis. A box 20 wide with characters 4.3 high gives (-1000, 215) to (1000,
    // 215). A vertical run goes downward and its glyphs turn 90 degrees, so their tops point right
    // and the baseline lies left of the axis.
    if (bHengPai) {
        p0 = QPointF(-50 * dWidth, 50 * dZiHeight);
        p1 = QPointF(50 * dWidth, 50 * dZiHeight);
    } else {
        p0 = QPointF(-50 * dZiHeight, -50 * dHeight);
        p1 = QPointF(-50 * dZiHeight, 50 * dHeight);
    }
    const QPointF offset(100 * dXOffset, 100 * dYOffset);
    p0 += offset;
    p1 += offset;
    if (startsWithCasedLetter(strText))
        InitMultiCharShuiPZiPt(p0, p1);
    else
        InitCHNShuiPZiPt(p0, p1);
    bPtsValid = true;
}

CWenZiPt CWenZi::getEllipsePos(double a, double b, double t0, double t1, double e, double s) const
{
    // Finds the ellipse parameter t at arc length s, then the tangent direction phi for growing t.
    // At t = 90 degrees phi is 180, so subtracting 180 leaves the glyph upright.
    double t = t0;
    CaculateArcToaf2(a, b, s, t0, t1, &t, 1.0);
    const double phi = std::atan2(b * std::cos(t), -a * std::sin(t));
    const double angle = toDegrees(phi) - 180;
    CWenZiPt pt;
    if (bArtAtTop) {
        // ptPos is the bottom-left corner, so the centre on the arc is moved by e along the
        // tangent, and at the top also inward by the character height. With b = 2000 and h = 400
        // the topmost glyph gets (-e, -1600), and its upper edge touches the ellipse at -2000. The
        // angle changes sign because this branch mirrors y.
        const double h = 100 * dZiHeight;
        pt.ptPos = QPointF(a * std::cos(t) + e * std::cos(phi) - h * std::sin(phi),
                           -(b * std::sin(t) + e * std::sin(phi) + h * std::cos(phi)));
        pt.dAngle = -angle;
    } else {
        pt.ptPos = QPointF(a * std::cos(t) + e * std::cos(phi), b * std::sin(t) + e * std::sin(phi));
        pt.dAngle = angle;
    }
    return pt;
}

void CWenZi::InitEllipseSingleWordZiPt(double a, double b, double t0, double t1)
{
    const double length = CaculateEllipseArc(a, b, t0, t1, 0.5);
    const int n = GetLength();
    // Code units up to U+00FF take half the advance of wider characters.
    auto advance = [this](int i) {
        const bool wide = i < strText.size() && strText.at(i).unicode() > 0x00FF;
        return wide ? 100 * dZiWidth : 50 * dZiWidth;
    };
    double total = 0;
    for (int i = 0; i < n; ++i)
        total += advance(i);
    // The first and last units touch the ends of the arc and the rest is shared between them. On
    // an arc of 2000, three units of 400 leave gaps of 400 and centres at 200, 1000 and 1800.
    // Units that need more than the arc get a negative gap and overlap; a single unit stays at the
    // start.
    const double gap = n >= 2 ? (length - total) / (n - 1) : 0;
    const QPointF offset(100 * dXOffset, 100 * dYOffset);
    double pos = 0;
    for (int i = 0; i < n; ++i) {
        const double w = advance(i);
        pos += w / 2;
        // Arc length grows from right to left as seen on the page, so unit 0 is on the right
        // unless bLetToRight measures from the other end.
        const double s = bLetToRight ? length - pos : pos;
        CWenZiPt pt = getEllipsePos(a, b, t0, t1, w / 2, s);
        pt.ptPos += offset;
        lstZiPt.append(pt);
        pos += w / 2 + gap;
    }
}

void CWenZi::InitEllipseMultiWordZiPt(double a, double b, double t0, double t1)
{
    const double length = CaculateEllipseArc(a, b, t0, t1, 0.5);
    const int entries = int(getMultiWordStr(strText).size());
    const int n = GetLength();
    const double natural = getMultiCharOutPutLen(0, n);
    // The natural length is taken with gap 0, and what is left of the arc is shared between
    // neighbouring entries. "AB CD" has three entries, the space included, and so two gaps.
    const double gap = entries >= 2 ? (length - natural) / (entries - 1) : 0;
    const QFontMetrics metrics(getFont());
    const double h = 100 * dZiHeight;
    const QPointF offset(100 * dXOffset, 100 * dYOffset);
    for (int i = 0; i < n; ++i) {
        const QString unit = GetAt(i);
        // Half the unit width, used to step from the centre to the glyph origin. Measured widths
        // are halved as integers, so 57 gives 28.
        const double e = unit == QLatin1String(" ") ? 50 * dZiWidth
                                                    : double(measuredWidth(metrics, unit) / 2);
        double s = getMultiCharOutPutLen(gap, i);
        if (bLetToRight)
            s = length - s;
        CWenZiPt pt = getEllipsePos(a, b, t0, t1, e, s);
        if (!bLetToRight) {
            // Turn the glyph over inside its own box so the words read along the arc.
            const double theta = pt.dAngle * kPi / 180;
            // Moves the origin to the opposite corner of the box: 2e along the baseline and h
            // towards the glyph top, which is theta - 90 because y runs downward. Adding 180
            // degrees without this shift would swing the glyph out of its place. With theta = 0, e
            // = 100 and h = 400 the shift is (200, -400).
            pt.ptPos += 2 * e * QPointF(std::cos(theta), std::sin(theta))
                + h * QPointF(std::cos(theta - kHalfPi), std::sin(theta - kHalfPi));
            pt.dAngle += 180;
        }
        pt.ptPos += offset;
        lstZiPt.append(pt);
    }
}

void CWenZi::InitCHNShuiPZiPt(QPointF P0, QPointF P1)
{
    if (strText.isEmpty())
        return;
    const double distance = QLineF(P0, P1).length();
    const int n = GetLength();
    // Every unit takes the full character width here, also the narrow ones that the ring layout
    // halves. Four units of 400 on a line of 2000 leave (2000 - 1600) / 5 = 80 for each gap; too
    // many units make it negative and they overlap.
    const double advance = 100 * dZiWidth;
    // n + 1 equal gaps: one before the first unit and one after the last.
    const double gap = (distance - n * advance) / (n + 1);
    const double alpha = std::atan2(P1.y() - P0.y(), P1.x() - P0.x());
    const QPointF dir(std::cos(alpha), std::sin(alpha));
    double cur = gap;
    for (int i = 0; i < n; ++i) {
        // Distance to the near edge of the unit, not its centre, as ptPos is the glyph origin.
        // Counting from the far end also has to take off the advance: in the example unit 0 lies
        // at 80, or at 2000 - 80 - 400 = 1520.
        const double along = bLetToRight ? cur : distance - cur - advance;
        CWenZiPt pt;
        pt.ptPos = P0 + along * dir;
        pt.dAngle = toDegrees(alpha);
        lstZiPt.append(pt);
        cur += advance + gap;
    }
}

void CWenZi::InitMultiCharShuiPZiPt(QPointF P0, QPointF P1)
{
    if (strText.isEmpty())
        return;
    // One axis is enough for the length, because InitShuiPWenZiPt passes lines parallel to an
    // axis.
    const double span = bHengPai ? std::fabs(P1.x() - P0.x()) : std::fabs(P1.y() - P0.y());
    const double alpha = std::atan2(P1.y() - P0.y(), P1.x() - P0.x());
    const QPointF dir(std::cos(alpha), std::sin(alpha));
    const int n = GetLength();
    const int entries = int(getMultiWordStr(strText).size());
    const double natural = getMultiCharOutPutLen(0, n);
    const double gap = entries >= 2 ? (span - natural) / (entries - 1) : 0;
    const QFontMetrics metrics(getFont());
    for (int i = 0; i < n; ++i) {
        double d = getMultiCharOutPutLen(gap, i);
        const QString unit = GetAt(i);
        const double w = unit == QLatin1String(" ") ? 100 * dZiWidth
                                                    : double(measuredWidth(metrics, unit));
        // A run longer than its line is squeezed; a line of no length has nothing to
        // squeeze into and keeps the natural distances.
        if (span > 0 && std::fabs(d) > span)
            d = d / span;
        // d leads to the centre of the unit, so half its width is taken off below to reach the
        // glyph origin.
        const double along = bLetToRight ? d : span - d;
        CWenZiPt pt;
        pt.ptPos = P0 + (along - w / 2) * dir;
        pt.dAngle = toDegrees(alpha);
        // Spaces get a placement too, which keeps list indexes equal to the unit indexes of GetAt.
        lstZiPt.append(pt);
    }
}

QStringList CWenZi::getMultiWordStr(QString text) const
{
    // A space closes the word before it and becomes an entry itself, so "AB  C" gives AB, two
    // spaces and C. The layouts divide by the entry count less one, so it has to agree with the
    // gaps that getMultiCharOutPutLen adds.
    QStringList entries;
    if (text.isEmpty())
        return entries;
    if (startsWithCasedLetter(text)) {
        const QString space(QLatin1Char(' '));
        QString word;
        const int n = qMin(int(text.size()), GetLength());
        for (int i = 0; i < n; ++i) {
            const QChar c = text.at(i);
            if (!isSpace(c)) {
                word += c;
                continue;
            }
            if (!word.isEmpty())
                entries << word;
            word.clear();
            entries << space;
        }
        if (!word.isEmpty())
            entries << word;
        return entries;
    }
    const ushort first = text.at(0).unicode();
    if (first >= 0x4E00 && first <= 0x9FA5)
        entries << text;
    return entries;
}

double CWenZi::getMultiCharOutPutLen(double gap, int n) const
{
    const QFontMetrics metrics(getFont());
    const int units = int(strText.size());
    // Index of the code unit to stop at; asking for the end of the run stops at the last one.
    const int m = n < units ? n : units - 1;
    // Starts one gap short because the first entry adds a gap as well, which puts its start at 0.
    // Take "AB C" with AB 400 wide, C 200, a space of 400 and gap 50: unit 3 gives -50 + 50 + 450
    // + 50 + 400 + 100 = 1000, the centre of C, and n = 4 gives its end, 1100.
    double acc = -gap;
    bool inWord = false;
    QString before; // every non-space code unit before m
    for (int i = 0; i <= m; ++i) {
        const QChar c = strText.at(i);
        if (!isSpace(c) && !inWord) {
            inWord = true;
            acc += gap;
        }
        if (isSpace(c)) {
            inWord = false;
            acc += 100 * dZiWidth + gap;
        }
        if (i < m) {
            if (!isSpace(c))
                before += c;
            continue;
        }
        // The letters passed so far are measured as one string, so spacing between them counts as
        // the font sets it.
        acc += measuredWidth(metrics, before);
        if (!isSpace(c))
            acc += measuredWidth(metrics, QString(c)) / 2.0;
        else
            acc -= 50 * dZiWidth;
    }
    // The sum has reached the centre of the last unit; its other half leads to the end of the run.
    if (n >= GetLength())
        acc += measuredWidth(metrics, GetAt(GetLength() - 1)) / 2.0;
    return acc;
}

CWenZiPt CWenZi::getZhiXianPos(QPointF P0, QPointF P1, double d) const
{
    // Two equal points give atan2(0, 0) = 0, a placement without rotation.
    const double alpha = std::atan2(P1.y() - P0.y(), P1.x() - P0.x());
    CWenZiPt pt;
    pt.ptPos = P0 + d * QPointF(std::cos(alpha), std::sin(alpha));
    pt.dAngle = toDegrees(alpha);
    return pt;
}

QFont CWenZi::getFont() const
{
    QFont font;
    font.setItalic(bXieTi);
    if (!bXiPenWidth)
        font.setWeight(QFont::Bold);
    font.setFamily(bMengWen() ? QStringLiteral("Mongolian Baiti") : strFontName);
    // Qt takes only a pixel size above 0, so a smaller result leaves the default size. A height of
    // 4.25 mm gives 425.
    const int pixelSize = sealTruncToInt(dZiHeight * 100);
    if (pixelSize > 0)
        font.setPixelSize(pixelSize);
    return font;
}
