// Layout of a text run: one placement per layout unit along an ellipse arc (ring
// runs) or a straight line, in page units relative to the seal centre, y downward.
#include "core/CWenZi.h"

#include "core/sealclamp.h"
#include "core/sealellipse.h"
#include "core/sealfonts.h"

#include <QFontMetrics>
#include <QGlyphRun>
#include <QHash>
#include <QRawFont>
#include <QTextLayout>
#include <QLineF>

#include <algorithm>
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

bool isSpace(const QString &unit)
{
    return unit.size() == 1 && isSpace(unit.at(0));
}

int measuredWidth(const QFontMetrics &metrics, const QString &text)
{
    // The result is in whole pixels, which are page units because getFont sets the pixel size in
    // page units.
    return text.isEmpty() ? 0 : metrics.boundingRect(text).width();
}

// Prefixes up to this many code units are measured one by one, each as a string of its
// own; longer ones from one shaping of the whole text.
constexpr int kMeasuredPrefixes = 128;

// measuredWidth of every prefix of text (entry k: its first k code units). The measured
// width of a string is the extent of its glyphs' ink boxes. Short prefixes are measured
// each by itself. Past them, as long as every code unit is one glyph that shaping did not
// replace (no ligature, no contextual form), a prefix keeps the glyphs and positions it
// has in the whole text, so one shaping gives every extent: the metrics' own rounding
// inside a glyph can make such an extent differ from a separate measurement by one pixel
// (a hundredth of a millimetre).
QVector<int> prefixWidths(const QFont &font, const QFontMetrics &metrics, const QString &text)
{
    const int n = int(text.size());
    QVector<int> widths(n + 1, 0);
    const int measured = std::min(n, kMeasuredPrefixes);
    for (int k = 1; k <= measured; ++k)
        widths[k] = measuredWidth(metrics, text.left(k));
    if (measured == n)
        return widths;

    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    layout.endLayout();
    bool shaped = line.isValid() && line.textLength() == n;
    QList<QGlyphRun> runs;
    if (shaped) {
        runs = layout.glyphRuns();
        shaped = runs.size() == 1 && runs.first().glyphIndexes().size() == n;
    }
    if (shaped) {
        const QGlyphRun &run = runs.first();
        const QRawFont raw = run.rawFont();
        const QList<quint32> glyphs = run.glyphIndexes();
        shaped = raw.glyphIndexesForString(text) == glyphs;
        const QList<QPointF> positions = run.positions();
        double left = 0;
        double right = 0;
        for (int i = 0; shaped && i < n; ++i) {
            if (i > 0 && positions.at(i).x() < positions.at(i - 1).x()) {
                shaped = false; // not laid out left to right
                break;
            }
            const QRectF box = raw.boundingRect(glyphs.at(i));
            const double x = positions.at(i).x() + box.x();
            left = i == 0 ? x : std::min(left, x);
            right = i == 0 ? x + box.width() : std::max(right, x + box.width());
            // Rounded half up, as the metrics round their extents.
            if (i >= measured)
                widths[i + 1] = int(std::floor(right - left + 0.5));
        }
    }
    if (!shaped) {
        // Past the measured prefixes such a text grows by the advance of each code unit:
        // measuring every prefix of a long text would take its length squared.
        QHash<ushort, int> advances;
        for (int k = measured + 1; k <= n; ++k) {
            const ushort u = text.at(k - 1).unicode();
            auto hit = advances.constFind(u);
            if (hit == advances.constEnd())
                hit = advances.insert(u, metrics.horizontalAdvance(text.at(k - 1)));
            widths[k] = widths[k - 1] + *hit;
        }
    }
    return widths;
}

// What laying out a word run measures, measured once: the width of each code unit and of
// every prefix of the run's non-space code units. Distances for any gap follow from it in
// one pass.
class WordRunMeasure
{
public:
    explicit WordRunMeasure(const CWenZi &run)
        : m_run(run)
        , m_units(run.GetUnits())
        , m_font(run.getFont())
        , m_metrics(m_font)
    {
        const int units = int(m_units.size());
        QString letters;
        letters.reserve(run.strText.size());
        m_nonSpaceBefore.resize(units);
        for (int i = 0; i < units; ++i) {
            m_nonSpaceBefore[i] = int(letters.size());
            if (!isSpace(m_units.at(i)))
                letters += m_units.at(i);
        }
        m_before = prefixWidths(m_font, m_metrics, letters);
    }

    // The run's layout units, as GetUnits gives them.
    const QStringList &units() const { return m_units; }

    const QFontMetrics &metrics() const { return m_metrics; }

    // measuredWidth of one code unit, remembered.
    int width(QChar c)
    {
        const auto hit = m_widths.constFind(c.unicode());
        if (hit != m_widths.constEnd())
            return *hit;
        const int w = measuredWidth(m_metrics, QString(c));
        m_widths.insert(c.unicode(), w);
        return w;
    }
    int width(const QString &unit)
    {
        return unit.size() == 1 ? width(unit.at(0)) : measuredWidth(m_metrics, unit);
    }

    // getMultiCharOutPutLen(gap, n) for n = 0 ... GetLength().
    QVector<double> lens(double gap)
    {
        const int count = int(m_units.size());
        QVector<double> out;
        if (count <= 0)
            return out;
        // The distance to the centre of unit m: the gaps and spaces up to m, the width of
        // every non-space unit before m, half of m's own width (or less half a space).
        QVector<double> centres;
        centres.reserve(count);
        double acc = -gap;
        bool inWord = false;
        for (int m = 0; m < count; ++m) {
            const QString &c = m_units.at(m);
            if (!isSpace(c) && !inWord) {
                inWord = true;
                acc += gap;
            }
            if (isSpace(c)) {
                inWord = false;
                acc += 100 * m_run.dZiWidth + gap;
            }
            double centre = acc + m_before.at(m_nonSpaceBefore.at(m));
            if (!isSpace(c))
                centre += width(c) / 2.0;
            else
                centre -= 50 * m_run.dZiWidth;
            centres.append(centre);
        }
        // Unit n measures at unit n (the last one past the text's end); from the last unit
        // on, the end adds half the last unit's width.
        const double endHalf = width(m_units.at(count - 1)) / 2.0;
        out.reserve(count + 1);
        for (int n = 0; n <= count; ++n)
            out.append(centres.at(std::min(n, count - 1)) + (n >= count ? endHalf : 0.0));
        return out;
    }

private:
    const CWenZi &m_run;
    QStringList m_units;
    QFont m_font;
    QFontMetrics m_metrics;
    QVector<int> m_nonSpaceBefore;
    QVector<int> m_before;
    QHash<ushort, int> m_widths;
};

} // namespace

void CWenZi::InitWenZiPtArr()
{
    bPtsValid = false;
    dWordFit = 1.0;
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
    dWordFit = 1.0;
    lstZiPt.clear();
    const double a = (dWidth * 100) * 0.5;
    const double b = (100 * dHeight) * 0.5;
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
    const QStringList units = GetUnits();
    const int n = int(units.size());
    // Characters up to U+00FF take half the advance of wider ones.
    auto advance = [this, &units](int i) {
        return ringHalfCell(units.at(i)) ? 50 * dZiWidth : 100 * dZiWidth;
    };
    double total = 0;
    for (int i = 0; i < n; ++i)
        total += advance(i);
    const double gap = n >= 2 ? (length - total) / (n - 1) : 0;
    const QPointF offset(100 * dXOffset, 100 * dYOffset);
    double pos = 0;
    for (int i = 0; i < n; ++i) {
        const double w = advance(i);
        pos += w / 2;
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
    WordRunMeasure measure(*this);
    const int n = int(measure.units().size());
    const double natural = measure.lens(0).value(n);
    // A run longer than its arc never runs backwards over itself: its units are spread over
    // the arc without gaps between its words and narrowed to the arc's inner side (where
    // the characters' feet or heads crowd together); the drawing narrows the glyphs alike.
    const double spread = natural > length && natural > 0 ? length / natural : 1.0;
    dWordFit = spread < 1 ? ringWordFit(a, b, t0, t1, natural) : 1.0;
    const double gap = spread < 1 ? 0 : entries >= 2 ? (length - natural) / (entries - 1) : 0;
    const QVector<double> centres = measure.lens(gap);
    const double h = 100 * dZiHeight;
    const QPointF offset(100 * dXOffset, 100 * dYOffset);
    for (int i = 0; i < n; ++i) {
        const QString &unit = measure.units().at(i);
        const double e = dWordFit
            * (unit == QLatin1String(" ") ? 50 * dZiWidth : double(measure.width(unit) / 2));
        double s = spread * centres.at(i);
        if (bLetToRight)
            s = length - s;
        CWenZiPt pt = getEllipsePos(a, b, t0, t1, e, s);
        if (!bLetToRight) {
            // Turn the glyph over inside its own box so the words read along the arc.
            const double theta = pt.dAngle * kPi / 180;
            pt.ptPos += 2 * e * QPointF(std::cos(theta), std::sin(theta))
                + h * QPointF(std::cos(theta - kHalfPi), std::sin(theta - kHalfPi));
            pt.dAngle += 180;
        }
        pt.ptPos += offset;
        lstZiPt.append(pt);
    }
}

double CWenZi::ringWordFit(double a, double b, double t0, double t1, double natural) const
{
    const double h = 100 * dZiHeight;
    const double inner = CaculateEllipseArc(std::max(a - h, 0.0), std::max(b - h, 0.0), t0, t1, 0.5);
    const double length = CaculateEllipseArc(a, b, t0, t1, 0.5);
    return (inner > 0 ? inner : length) / natural;
}

bool CWenZi::ringHalfCell(const QString &unit)
{
    return unit.size() == 1 && unit.at(0).unicode() <= 0x00FF;
}

double CWenZi::lineWordFit(double length, double natural)
{
    return length > 0 && natural > length ? length / natural : 1.0;
}

double CWenZi::lineWordFit(double length) const
{
    if (!startsWithCasedLetter(strText))
        return 1.0;
    return lineWordFit(length, WordRunMeasure(*this).lens(0).value(GetLength()));
}

double CWenZi::wordFit()
{
    if (std::isnan(dWordFit)) {
        dWordFit = 1.0;
        if (!bHuanPai)
            dWordFit = lineWordFit(bHengPai ? 100 * dWidth : 100 * dHeight);
        else if (startsWithCasedLetter(strText)) {
            const double a = (dWidth * 100) * 0.5;
            const double b = (100 * dHeight) * 0.5;
            const double t0 = fx(a, b, 90 - dHuanPaiJiao / 2);
            const double t1 = fx(a, b, 90 + dHuanPaiJiao / 2);
            const double natural = WordRunMeasure(*this).lens(0).value(GetLength());
            if (natural > CaculateEllipseArc(a, b, t0, t1, 0.5) && natural > 0)
                dWordFit = ringWordFit(a, b, t0, t1, natural);
        }
    }
    return dWordFit;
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
    const double span = bHengPai ? std::fabs(P1.x() - P0.x()) : std::fabs(P1.y() - P0.y());
    const double alpha = std::atan2(P1.y() - P0.y(), P1.x() - P0.x());
    const QPointF dir(std::cos(alpha), std::sin(alpha));
    const int entries = int(getMultiWordStr(strText).size());
    WordRunMeasure measure(*this);
    const int n = int(measure.units().size());
    const double natural = measure.lens(0).value(n);
    // A run longer than its line never runs back over itself: its units are spread over the
    // line without gaps between its words and narrowed alike, as the drawing narrows the
    // glyphs. A line of no length has nothing to fit into and keeps the natural distances.
    dWordFit = lineWordFit(span, natural);
    const double gap = dWordFit < 1 ? 0 : entries >= 2 ? (span - natural) / (entries - 1) : 0;
    const QVector<double> centres = measure.lens(gap);
    for (int i = 0; i < n; ++i) {
        const double d = dWordFit * centres.at(i);
        const QString &unit = measure.units().at(i);
        const double w = dWordFit
            * (unit == QLatin1String(" ") ? 100 * dZiWidth : double(measure.width(unit)));
        const double along = bLetToRight ? d : span - d;
        CWenZiPt pt;
        pt.ptPos = P0 + (along - w / 2) * dir;
        pt.dAngle = toDegrees(alpha);
        lstZiPt.append(pt);
    }
}

QStringList CWenZi::getMultiWordStr(QString text) const
{
    QStringList entries;
    if (text.isEmpty())
        return entries;
    if (startsWithCasedLetter(text)) {
        const QString space(QLatin1Char(' '));
        QString word;
        for (int i = 0; i < int(text.size()); ++i) {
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
    const QVector<double> lens = getMultiCharOutPutLens(gap);
    if (n < 0 || lens.isEmpty())
        return -gap;
    return lens.at(std::min(n, int(lens.size()) - 1));
}

QVector<double> CWenZi::getMultiCharOutPutLens(double gap) const
{
    return WordRunMeasure(*this).lens(gap);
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
    setSealFamily(font, bMengWen() ? QStringLiteral("Mongolian Baiti") : strFontName);
    const int pixelSize = sealToInt(dZiHeight * 100, 0, kSealMaxUnits);
    if (pixelSize > 0)
        font.setPixelSize(pixelSize);
    return font;
}
