// Layout of text runs on ellipse arcs and straight lines, and the ellipse arithmetic.
#include "core/CWenZi.h"
#include "core/sealellipse.h"
#include "support/sealtest.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>

#include <cmath>
#include <limits>

namespace {

// One placement to compare with a CWenZiPt. Positions are hundredths of a millimetre from the
// centre of the run's box with y growing downward, so a 42 mm width gives a semi-axis of 2100. The
// point is the left end of the unit's baseline, not the middle of the glyph, and the angle is in
// degrees, clockwise on screen.
struct Expected
{
    double x, y, angle;
};

// The 42 x 39 mm ring of span 235 with ten CJK characters of 4.5 x 6 mm on the upper
// arc, left to right: positions and angles from the geometry rules (arc lengths
// integrated independently to 1e-6).
const Expected kRingTop[10] = {
    {-1297.00, 712.48, 245.6817}, {-1510.75, 156.42, 273.2291}, {-1439.65, -437.29, 300.4963},
    {-1091.47, -948.67, 325.6779}, {-541.59, -1275.03, 348.8195}, {100.13, -1362.29, 11.1805},
    {719.83, -1202.40, 34.3222},   {1211.29, -825.04, 59.5037},   {1485.40, -292.86, 86.7709},
    {1482.32, 302.41, 114.3183},
};

// Builds a run on an ellipse, 42 x 39 mm with a span of 235 degrees, that the expected values in
// kRingTop belong to. Changing a size here invalidates that table and the hand-computed numbers in
// the ring tests. The constructor takes a long row of bare numbers and flags, so the order
// matters: the flag after leftToRight selects the ring, the next one the upper arc.
CWenZi ringRun(const QString &text, bool top, bool leftToRight)
{
    return CWenZi(QString(), text, 42, 39, 4.5, 6, 0, 0, 1, 235, 0, true, leftToRight, true, top,
                  false, false, false, false, 0, STR_DEFAULT);
}

// Builds a run on a straight line with characters of 4 x 4.3 mm. The expected numbers in the line
// tests follow from these sizes: 400 units per character and a baseline 215 units, half of 430,
// off the centre line. A vertical run needs its length passed as height.
CWenZi lineRun(const QString &text, bool horizontal, bool leftToRight, double width = 20,
               double height = 8)
{
    return CWenZi(QString(), text, width, height, 4, 4.3, 0, 0, 1, 235, 0, horizontal,
                  leftToRight, false, false, false, false, false, false, 0, STR_DEFAULT);
}

// An installed Latin face (fonts-noto-core), so measured widths do not depend on substitutes.
const char *const kLatinFace = "Noto Sans";

// Used where a degenerate box leaves no meaningful position to compare: the test then asks just
// that no division by a zero length leaked a NaN or infinity into the placement.
bool finite(const CWenZiPt &pt)
{
    return std::isfinite(pt.ptPos.x()) && std::isfinite(pt.ptPos.y()) && std::isfinite(pt.dAngle);
}

// Angle difference folded into (-180, 180].
double angleDelta(double a, double b)
{
    // fmod keeps the sign of its first argument, so d lies strictly between -360 and 360 and one
    // correction by a full turn is enough. For example 245.6817 against -114.3183 differs by 360
    // and gives 0, and a difference of 350 gives -10.
    double d = std::fmod(a - b, 360.0);
    if (d > 180)
        d -= 360;
    // The equality belongs to this branch, so that -180 becomes 180 and a half turn has one
    // representation.
    if (d <= -180)
        d += 360;
    return d;
}

// The distance to the centre of unit n of a Latin run (or to its end) as the rule states
// it: every non-space code unit before n measured as one string, half of n's own width,
// 100 x dZiWidth plus the gap per space and the gap before every word after the first.
double prefixRule(const CWenZi &run, double gap, int n)
{
    const QFontMetrics metrics(run.getFont());
    const auto width = [&metrics](const QString &s) {
        return s.isEmpty() ? 0 : metrics.boundingRect(s).width();
    };
    const QString &text = run.strText;
    const int units = int(text.size());
    const int m = n < units ? n : units - 1;
    double acc = -gap;
    bool inWord = false;
    QString before;
    for (int i = 0; i <= m; ++i) {
        const QChar c = text.at(i);
        const bool space = c == QLatin1Char(' ');
        if (!space && !inWord) {
            inWord = true;
            acc += gap;
        }
        if (space) {
            inWord = false;
            acc += 100 * run.dZiWidth + gap;
        }
        if (i < m) {
            if (!space)
                before += c;
            continue;
        }
        acc += width(before);
        acc += space ? -50 * run.dZiWidth : width(QString(c)) / 2.0;
    }
    if (n >= run.GetLength())
        acc += width(run.GetAt(run.GetLength() - 1)) / 2.0;
    return acc;
}

} // namespace

class TstWenZiLayout : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void arcLength_data();
    void arcLength();
    void arcLengthEndsOnHostileInput();
    void parameterAtArcLength();
    void polarAngleToParameter_data();
    void polarAngleToParameter();
    void ringWorkedExample();
    void ringMixedWidths();
    void ringLowerArcRightToLeft();
    void ringDegenerateBox();
    void straightRuns_data();
    void straightRuns();
    void layoutAlwaysRebuildsStraightRuns();
    void digitFirstTakesCharacterVariant();
    void latinWordsOnLine();
    void latinWordsOnZeroLengthLine();
    void latinWordsOnRing();
    void wordDistancesMeasurePrefixes_data();
    void wordDistancesMeasurePrefixes();
    void wordList_data();
    void wordList();
    void fontFollowsRun();
    void drawPlacements();
};

// Semi-axes are in layout units and t0 and t1 in radians of the ellipse parameter, not polar
// angles. tol is the tolerance handed to the function, while within is the error the test accepts.
void TstWenZiLayout::arcLength_data()
{
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::addColumn<double>("t0");
    QTest::addColumn<double>("t1");
    QTest::addColumn<double>("tol");
    QTest::addColumn<double>("expected");
    QTest::addColumn<double>("within");
    QTest::newRow("circle, one radian") << 1000.0 << 1000.0 << 0.0 << 1.0 << 0.5 << 1000.0 << 1e-9;
    QTest::newRow("circle, whole turn") << 1000.0 << 1000.0 << 0.0 << 6.2831852 << 0.1 << 6283.1852
                                        << 1e-6;
    QTest::newRow("47 x 35 oval") << 2350.0 << 1750.0 << 0.0 << 6.2831852 << 0.1 << 12949.584
                                  << 1.0;
    QTest::newRow("45 x 33 oval") << 2250.0 << 1650.0 << 0.0 << 6.2831852 << 0.1 << 12324.817
                                  << 1.0;
    // A span of 235 degrees reaches (235 - 180) / 2 = 27.5 degrees past the horizontal on both
    // sides. The limits are the parameters for the polar angles -27.5 and 207.5, the same values
    // as in polarAngleToParameter_data().
    QTest::newRow("ring span 235 on 42 x 39") << 2100.0 << 1950.0 << -0.51095307 << 3.65254562
                                              << 0.5 << 8369.695 << 0.5;
    // A semi-axis this small against the tolerance counts as no ellipse: the length must be
    // exactly 0, although the other semi-axis of 1000 would give a real length.
    QTest::newRow("semi-axis at a tenth of the tolerance") << 0.05 << 1000.0 << 0.0 << 1.0 << 0.5
                                                           << 0.0 << 0.0;
    QTest::newRow("zero box") << 0.0 << 0.0 << 0.0 << 6.2831852 << 0.5 << 0.0 << 0.0;
}

void TstWenZiLayout::arcLength()
{
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(double, t0);
    QFETCH(double, t1);
    QFETCH(double, tol);
    QFETCH(double, expected);
    QFETCH(double, within);
    const double length = CaculateEllipseArc(a, b, t0, t1, tol);
    // The comparison includes equality because the degenerate rows set within to 0 and so demand
    // an exact result.
    QVERIFY2(std::fabs(length - expected) <= within, qPrintable(QString::number(length, 'f', 4)));
}

void TstWenZiLayout::arcLengthEndsOnHostileInput()
{
    // Sizes where the tolerance cannot be reached return a number instead of looping.
    const double huge = CaculateEllipseArc(1e18, 3e17, 0, 6.2831852, 1e-9);
    // The error is taken relative to the perimeter. Near 4e18 neighbouring doubles are 512 apart,
    // so an absolute tolerance of 1e-9 can't be met and refinement needs another way to stop.
    QVERIFY2(std::fabs(huge / 4.385910e18 - 1) < 1e-6, qPrintable(QString::number(huge)));
    double t = 0;
    CaculateArcToaf2(1e18, 3e17, 1e17, 0, 6.2831852, &t, 1e-9);
    QVERIFY(std::isfinite(t));
}

// CaculateArcToaf2() is the inverse of CaculateEllipseArc(): it takes a length measured from t0
// and writes the parameter reached there to t. The cases go through lengths below, at, beyond and
// inside the range.
void TstWenZiLayout::parameterAtArcLength()
{
    const double a = 2100, b = 1950, t0 = -0.51095307, t1 = 3.65254562;
    // A start value outside the range t0 to t1, so a call that returns without writing its result
    // fails the first comparison.
    double t = 99;
    // A length of 0.5 is under the tolerance of 1.0 and counts as no distance, so the result is t0
    // itself. The negative length below ends the same way.
    CaculateArcToaf2(a, b, 0.5, t0, t1, &t, 1.0);
    QCOMPARE(t, t0);
    CaculateArcToaf2(a, b, -10, t0, t1, &t, 1.0);
    QCOMPARE(t, t0);
    // A length that uses up the whole arc gives the middle of the range, not t1. Here that is
    // (-0.51095307 + 3.65254562) / 2, about 1.5708, the middle of the arc. Callers that need the
    // far end can't get it from this function.
    CaculateArcToaf2(a, b, CaculateEllipseArc(a, b, t0, t1, 1.0), t0, t1, &t, 1.0);
    QCOMPARE(t, (t0 + t1) / 2);
    CaculateArcToaf2(a, b, 9000, t0, t1, &t, 1.0);
    QCOMPARE(t, (t0 + t1) / 2);
    CaculateArcToaf2(a, b, 3000, t0, t1, &t, 1.0);
    // Near this parameter the ellipse advances about 2058 units per radian, so 0.0006 radians is
    // about 1.2 units of length, in line with the tolerance of 1.0 passed in.
    QVERIFY2(std::fabs(t - 1.002611) < 0.0006, qPrintable(QString::number(t, 'f', 6)));
    // The whole perimeter of an oval is reached, not only the part a circle of b covers.
    CaculateArcToaf2(2250, 1650, 12000, 0, 6.2831852, &t, 0.1);
    // A circle of radius 1650 is about 10367 long, the oval about 12325. A length of 12000 is thus
    // some 325 short of a full turn, which puts t near 6.09.
    QVERIFY2(t > 6.0 && t < 6.2831852, qPrintable(QString::number(t, 'f', 6)));
}

// The parameter t satisfies tan t = (a / b) tan deg and stays in the quadrant of the angle. For
// 27.5 degrees: 0.52057 x 2100 / 1950 = 0.56061, whose arc tangent is 0.51095.
void TstWenZiLayout::polarAngleToParameter_data()
{
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::addColumn<double>("deg");
    QTest::addColumn<double>("expected");
    QTest::newRow("90") << 2100.0 << 1950.0 << 90.0 << 1.5707963;
    QTest::newRow("27.5") << 2100.0 << 1950.0 << 27.5 << 0.51095307;
    QTest::newRow("-27.5") << 2100.0 << 1950.0 << -27.5 << -0.51095307;
    QTest::newRow("207.5") << 2100.0 << 1950.0 << 207.5 << 3.65254562;
    QTest::newRow("300") << 2100.0 << 1950.0 << 300.0 << 5.20450613;
    QTest::newRow("-300") << 2100.0 << 1950.0 << -300.0 << -5.20450613;
    // 1020 is 300 + 2 x 360: whole turns are dropped, so the result equals that of the row for
    // 300.
    QTest::newRow("300 plus two turns") << 2100.0 << 1950.0 << 1020.0 << 5.20450613;
    // With b = 0 the ratio a / b is infinite, yet the result must stay finite: an angle off the
    // horizontal axis goes to the quarter point of its half. -200 degrees points the same way as
    // 160, so its parameter is a quarter turn less a whole one, -4.712.
    QTest::newRow("flat ellipse, 120") << 2100.0 << 0.0 << 120.0 << 1.5707963;
    QTest::newRow("flat ellipse, -200") << 2100.0 << 0.0 << -200.0 << -4.71238889;
    QTest::newRow("infinite angle") << 2100.0 << 1950.0 << std::numeric_limits<double>::infinity()
                                    << 0.0;
    QTest::newRow("NaN angle") << 2100.0 << 1950.0 << std::numeric_limits<double>::quiet_NaN()
                               << 0.0;
}

void TstWenZiLayout::polarAngleToParameter()
{
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(double, deg);
    QFETCH(double, expected);
    const double t = fx(a, b, deg);
    // The expected values are written with seven or eight decimals, which sets the limit for this
    // tolerance.
    QVERIFY2(std::fabs(t - expected) < 2e-7, qPrintable(QString::number(t, 'f', 9)));
    if (std::isfinite(deg))
        QCOMPARE(fx(a, b, -deg), -t);
    // A huge angle ends and gives a parameter within one turn.
    QVERIFY(std::fabs(fx(a, b, 1e300)) <= 6.2831852);
}

// Compares the full layout with kRingTop. The table can be checked by symmetry: the first unit
// starts at (-1297.00, 712.48) and its 450 unit advance at 245.6817 degrees ends at (-1482.32,
// 302.41), the mirror image of the last unit's origin.
void TstWenZiLayout::ringWorkedExample()
{
    CWenZi run = ringRun(QStringLiteral("江屿青禾应用软件公司"), true, true);
    run.InitWenZiPtArr();
    QVERIFY(run.bPtsValid);
    QCOMPARE(run.lstZiPt.size(), 10);
    for (int i = 0; i < 10; ++i) {
        const CWenZiPt &pt = run.lstZiPt.at(i);
        const QString where = QStringLiteral("unit %1 at (%2, %3) angle %4")
                                  .arg(i)
                                  .arg(pt.ptPos.x(), 0, 'f', 2)
                                  .arg(pt.ptPos.y(), 0, 'f', 2)
                                  .arg(pt.dAngle, 0, 'f', 4);
        // 1.5 units are 0.015 mm, which leaves room for the numeric tolerance of the arc length
        // search but not for a wrong advance or gap.
        QVERIFY2(std::fabs(pt.ptPos.x() - kRingTop[i].x) < 1.5, qPrintable(where));
        QVERIFY2(std::fabs(pt.ptPos.y() - kRingTop[i].y) < 1.5, qPrintable(where));
        QVERIFY2(std::fabs(pt.dAngle - kRingTop[i].angle) < 0.05, qPrintable(where));
        // Symmetric about the top of the ellipse.
        QVERIFY(std::fabs(angleDelta(pt.dAngle, -run.lstZiPt.at(9 - i).dAngle)) < 0.05);
        // Layout leaves the per-unit offset and the extra angle at zero; they aren't used to
        // express the computed position.
        QCOMPARE(pt.ptOffset, QPointF());
        QCOMPARE(pt.dZiJiao, 0.0);
    }

    // Offsets move every placement.
    CWenZi moved = ringRun(run.strText, true, true);
    // The offsets are in millimetres and the placements in hundredths, so 1.5 and -2 show up as
    // (150, -200). They have to be set before the layout call, which adds them in.
    moved.dXOffset = 1.5;
    moved.dYOffset = -2;
    moved.InitWenZiPtArr();
    for (int i = 0; i < 10; ++i)
        QVERIFY((moved.lstZiPt.at(i).ptPos - run.lstZiPt.at(i).ptPos - QPointF(150, -200))
                    .manhattanLength()
                < 1e-6);
}

void TstWenZiLayout::ringMixedWidths()
{
    // 4.5 + 2.25 + 4.5 mm of advances: the narrow middle unit sits at half the arc,
    // which is the top, upright and half its advance left of the centre line.
    CWenZi run = ringRun(QStringLiteral("公1司"), true, true);
    run.InitWenZiPtArr();
    QCOMPARE(run.lstZiPt.size(), 3);
    const CWenZiPt &middle = run.lstZiPt.at(1);
    QVERIFY2(std::fabs(middle.ptPos.x() - -112.5) < 1.5, qPrintable(QString::number(middle.ptPos.x())));
    // The top of the ellipse is at y = -1950. On the upper arc the glyph tops touch the ellipse,
    // so the baseline lies one character height of 600 further in, at -1350.
    QVERIFY2(std::fabs(middle.ptPos.y() - (-1950 + 600)) < 1.5,
             qPrintable(QString::number(middle.ptPos.y())));
    QVERIFY(std::fabs(angleDelta(middle.dAngle, 0)) < 0.05);
    // The wide ends fill the arc like the first and last of the worked example.
    QVERIFY(std::fabs(run.lstZiPt.at(0).ptPos.x() - kRingTop[0].x) < 1.5);
    QVERIFY(std::fabs(run.lstZiPt.at(2).dAngle - kRingTop[9].angle) < 0.05);
}

// On the lower arc the glyph tops point to the centre, so the text stands upright at the bottom.
// No character height is subtracted here, unlike on the upper arc.
void TstWenZiLayout::ringLowerArcRightToLeft()
{
    CWenZi run = ringRun(QStringLiteral("江屿青禾应用软件公司"), false, false);
    run.InitWenZiPtArr();
    QCOMPARE(run.lstZiPt.size(), 10);
    // The first unit starts at the right end, the baseline on the ellipse.
    const Expected first{2029.08, -549.49, -114.3183};
    // The mirror image of the far end of the first unit: 2029.08 + 450 cos(-114.3183) = 1843.77
    // and -549.49 + 450 sin(-114.3183) = -959.56.
    const Expected last{-1843.77, -959.56, -245.6817};
    for (const auto &[index, want] : {std::pair{0, first}, std::pair{9, last}}) {
        const CWenZiPt &pt = run.lstZiPt.at(index);
        QVERIFY2(std::fabs(pt.ptPos.x() - want.x) < 1.5, qPrintable(QString::number(pt.ptPos.x())));
        QVERIFY2(std::fabs(pt.ptPos.y() - want.y) < 1.5, qPrintable(QString::number(pt.ptPos.y())));
        // The angles are compared without angleDelta(), so the turn counts too: -114.3183 is
        // required, and the equivalent 245.6817 would fail.
        QVERIFY2(std::fabs(pt.dAngle - want.angle) < 0.05, qPrintable(QString::number(pt.dAngle)));
    }
}

void TstWenZiLayout::ringDegenerateBox()
{
    CWenZi run = ringRun(QStringLiteral("公司"), true, true);
    // No InitWenZiPtArr() call follows, so the placements must already be there, one per
    // character, once SetSize() returns.
    run.SetSize(0, 0);
    QCOMPARE(run.lstZiPt.size(), 2);
    for (const CWenZiPt &pt : run.lstZiPt)
        QVERIFY(finite(pt));

    CWenZi empty = ringRun(QString(), true, true);
    empty.InitWenZiPtArr();
    QVERIFY(empty.lstZiPt.isEmpty());
    // An empty run is a finished layout with no placements, not a missing one, so the flag is set
    // as well.
    QVERIFY(empty.bPtsValid);
}

void TstWenZiLayout::straightRuns_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("horizontal");
    QTest::addColumn<bool>("leftToRight");
    QTest::addColumn<QList<QPointF>>("positions");
    QTest::addColumn<double>("angle");
    // Box 20 x 8 (x 20 when vertical), characters 4 x 4.3: baseline 215 below the centre
    // line, 400 per character, the rest shared by n + 1 gaps.
    QTest::newRow("one character, centred") << QStringLiteral("章") << true << true
                                            << QList<QPointF>{{-200, 215}} << 0.0;
    QTest::newRow("two characters, three gaps") << QStringLiteral("财务") << true << true
                                                << QList<QPointF>{{-600, 215}, {200, 215}} << 0.0;
    QTest::newRow("right to left") << QStringLiteral("财务") << true << false
                                   << QList<QPointF>{{200, 215}, {-600, 215}} << 0.0;
    QTest::newRow("vertical, downward") << QStringLiteral("财务") << false << true
                                        << QList<QPointF>{{-215, -600}, {-215, 200}} << 90.0;
    // For a vertical run the leftToRight flag turns the order around, so the first character
    // stands at the bottom. The places and the angle of 90 stay as they are.
    QTest::newRow("vertical, right to left") << QStringLiteral("财务") << false << false
                                             << QList<QPointF>{{-215, 200}, {-215, -600}} << 90.0;
    QTest::newRow("empty text") << QString() << true << true << QList<QPointF>{} << 0.0;
}

void TstWenZiLayout::straightRuns()
{
    QFETCH(QString, text);
    QFETCH(bool, horizontal);
    QFETCH(bool, leftToRight);
    QFETCH(QList<QPointF>, positions);
    QFETCH(double, angle);
    CWenZi run = lineRun(text, horizontal, leftToRight, 20, horizontal ? 8 : 20);
    run.dXOffset = 1;
    run.dYOffset = 2;
    run.InitWenZiPtArr();
    QVERIFY(run.bPtsValid);
    QCOMPARE(run.lstZiPt.size(), positions.size());
    for (int i = 0; i < positions.size(); ++i) {
        const CWenZiPt &pt = run.lstZiPt.at(i);
        // The table holds positions without offsets; the 1 and 2 mm set above add 100 and 200
        // units in both orientations.
        const QPointF want = positions.at(i) + QPointF(100, 200);
        QVERIFY2((pt.ptPos - want).manhattanLength() < 1e-6,
                 qPrintable(QStringLiteral("(%1, %2)").arg(pt.ptPos.x()).arg(pt.ptPos.y())));
        QVERIFY(std::fabs(pt.dAngle - angle) < 1e-5);
    }
}

// Two entry points treat bPtsValid differently: InitWenZiPtArr() discards what is there and lays
// out anew, while InitShuiPWenZiPt() returns early on valid placements. Code that changes a run
// and needs new positions should call the former.
void TstWenZiLayout::layoutAlwaysRebuildsStraightRuns()
{
    CWenZi run = lineRun(QStringLiteral("财务"), true, true);
    run.bPtsValid = true; // e.g. placements read from a file
    run.lstZiPt << CWenZiPt();
    run.InitWenZiPtArr();
    QCOMPARE(run.lstZiPt.size(), 2);
    QCOMPARE(run.lstZiPt.at(0).ptPos, QPointF(-600, 215));

    // The straight layout on its own keeps valid placements.
    run.lstZiPt[0].ptOffset = QPointF(1, 0);
    run.InitShuiPWenZiPt();
    QCOMPARE(run.lstZiPt.at(0).ptOffset, QPointF(1, 0));
}

// A text that starts with a digit is laid out per character with outer gaps, even if letters
// follow. The digit takes the full 400 units here, whereas ringMixedWidths() expects half an
// advance for it on the arc.
void TstWenZiLayout::digitFirstTakesCharacterVariant()
{
    CWenZi run = lineRun(QStringLiteral("1ab"), true, true, 20);
    run.strFontName = QString::fromLatin1(kLatinFace);
    run.InitWenZiPtArr();
    QCOMPARE(run.lstZiPt.size(), 3);
    // (2000 - 3 x 400) / 4 = 200 per gap, 400 per unit.
    QCOMPARE(run.lstZiPt.at(0).ptPos, QPointF(-800, 215));
    QCOMPARE(run.lstZiPt.at(1).ptPos, QPointF(-200, 215));
    QCOMPARE(run.lstZiPt.at(2).ptPos, QPointF(400, 215));
}

void TstWenZiLayout::latinWordsOnLine()
{
    // "Ab", two single spaces, "cd": four entries, three gaps across a 60 mm line.
    CWenZi run = lineRun(QStringLiteral("Ab  cd"), true, true, 60);
    run.strFontName = QString::fromLatin1(kLatinFace);
    run.bXiPenWidth = true;
    // Checks the face actually resolved, not the one asked for. If it isn't installed, the test
    // stops here with a clear cause and not later on odd widths.
    QCOMPARE(QFontInfo(run.getFont()).family(), QString::fromLatin1(kLatinFace));
    const QFontMetrics metrics(run.getFont());
    run.InitWenZiPtArr();
    QCOMPARE(run.lstZiPt.size(), 6);
    const double p0 = -3000, p1 = 3000, space = 400;
    const QList<CWenZiPt> &pts = run.lstZiPt;
    for (const CWenZiPt &pt : pts) {
        QCOMPARE(pt.ptPos.y(), 215.0);
        QCOMPARE(pt.dAngle, 0.0);
    }
    QCOMPARE(pts.at(0).ptPos.x(), p0);
    // The gap is derived from the placement of the first space, since it depends on the font. The
    // checks after it then show that the same gap is used between the other entries.
    const double gap = pts.at(2).ptPos.x() - p0 - metrics.boundingRect(QStringLiteral("Ab")).width();
    QVERIFY(gap > 1000);
    // A space advances by the character width of 4 mm, not by its width in the font.
    QVERIFY(std::fabs(pts.at(3).ptPos.x() - pts.at(2).ptPos.x() - (space + gap)) < 1e-6);
    QVERIFY(std::fabs(pts.at(4).ptPos.x() - pts.at(3).ptPos.x() - (space + gap)) < 1e-6);
    // The last glyph ends at the line's end.
    QVERIFY(std::fabs(pts.at(5).ptPos.x() + metrics.boundingRect(QStringLiteral("d")).width() - p1)
            < 1e-6);

    // Right to left: mirrored, the first glyph ends at the right end.
    CWenZi mirrored(&run);
    mirrored.bLetToRight = false;
    mirrored.InitWenZiPtArr();
    QVERIFY(std::fabs(mirrored.lstZiPt.at(0).ptPos.x()
                      + metrics.boundingRect(QStringLiteral("A")).width() - p1)
            < 1e-6);
    // A wider tolerance than above: this glyph's position comes at the end of a sum of measured
    // widths.
    QVERIFY(std::fabs(mirrored.lstZiPt.at(5).ptPos.x() - p0) < 1.5);

    // Vertical: the same distances run downward along x = -215.
    CWenZi vertical = lineRun(run.strText, false, true, 8, 60);
    vertical.strFontName = run.strFontName;
    vertical.bXiPenWidth = true;
    vertical.InitWenZiPtArr();
    QCOMPARE(vertical.lstZiPt.size(), 6);
    for (int i = 0; i < 6; ++i) {
        QVERIFY(std::fabs(vertical.lstZiPt.at(i).ptPos.x() - -215) < 1e-6);
        QVERIFY(std::fabs(vertical.lstZiPt.at(i).ptPos.y() - pts.at(i).ptPos.x()) < 1e-6);
        QVERIFY(std::fabs(vertical.lstZiPt.at(i).dAngle - 90) < 1e-5);
    }
}

void TstWenZiLayout::latinWordsOnZeroLengthLine()
{
    // The words are wider than a line of length 0, so there is no sensible spacing to compare;
    // what counts is one finite placement per character.
    CWenZi run = lineRun(QStringLiteral("Seal Co"), true, true, 0);
    run.strFontName = QString::fromLatin1(kLatinFace);
    run.InitWenZiPtArr();
    QCOMPARE(run.lstZiPt.size(), 7);
    for (const CWenZiPt &pt : run.lstZiPt)
        QVERIFY(finite(pt));
}

void TstWenZiLayout::latinWordsOnRing()
{
    // The text reads the same in both directions, so a correct layout is symmetric about the top
    // and can be checked without knowing the glyph widths.
    CWenZi run = ringRun(QStringLiteral("ab ba"), true, true);
    run.strFontName = QString::fromLatin1(kLatinFace);
    QCOMPARE(QFontInfo(run.getFont()).family(), QString::fromLatin1(kLatinFace));
    run.InitWenZiPtArr();
    QCOMPARE(run.lstZiPt.size(), 5);
    const QList<CWenZiPt> &pts = run.lstZiPt;
    // Left to right over the top: the first letter at the lower left, the last at the
    // lower right, the angles of the two a's mirror each other.
    QVERIFY(pts.at(0).ptPos.x() < -1000 && pts.at(0).ptPos.y() > 0);
    QVERIFY(pts.at(4).ptPos.x() > 1000 && pts.at(4).ptPos.y() > 0);
    QVERIFY(std::fabs(angleDelta(pts.at(0).dAngle, -pts.at(4).dAngle)) < 0.2);

    // In "a a" the space sits at half the arc: the top, upright, its half advance left
    // of the centre line.
    CWenZi spaced = ringRun(QStringLiteral("a a"), true, true);
    spaced.strFontName = run.strFontName;
    spaced.InitWenZiPtArr();
    const CWenZiPt &space = spaced.lstZiPt.at(1);
    QVERIFY2(std::fabs(space.ptPos.x() - -225) < 1.5, qPrintable(QString::number(space.ptPos.x())));
    QVERIFY(std::fabs(space.ptPos.y() - (-1950 + 600)) < 1.5);
    QVERIFY(std::fabs(angleDelta(space.dAngle, 0)) < 0.05);

    // Right to left turns every glyph over in its box: the space at the top now stands
    // at 180 degrees with its origin moved by a full advance and a character height.
    CWenZi turnedSpace(&spaced);
    turnedSpace.bLetToRight = false;
    turnedSpace.InitWenZiPtArr();
    const CWenZiPt &top = turnedSpace.lstZiPt.at(1);
    QVERIFY(std::fabs(angleDelta(top.dAngle, 180)) < 0.05);
    // From the upright origin (-225, -1350), one advance of 450 to the right and one height of 600
    // upward give (225, -1950): the box is the same, its origin is the opposite corner.
    QVERIFY2(std::fabs(top.ptPos.x() - 225) < 1.5, qPrintable(QString::number(top.ptPos.x())));
    QVERIFY2(std::fabs(top.ptPos.y() - -1950) < 1.5, qPrintable(QString::number(top.ptPos.y())));
    CWenZi turned(&run);
    turned.bLetToRight = false;
    turned.InitWenZiPtArr();
    // The first letter is now at the right end.
    QVERIFY(turned.lstZiPt.at(0).ptPos.x() > 1000);
}

void TstWenZiLayout::wordDistancesMeasurePrefixes_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("italic");
    QTest::newRow("company, Song face") << "SimSong" << "JIANGYU QINGHE SOFTWARE CO LTD" << true << false;
    QTest::newRow("kerning pairs") << kLatinFace << "AVATAR WAVE To Ty Yo LT" << false << false;
    QTest::newRow("ligatures") << "DejaVu Serif" << "office fiber flow affix" << true << true;
    QTest::newRow("marks and tabs") << "DejaVu Sans" << QString::fromUtf8("Cafe\u0301 na\u00efve\tx  y") << false << false;
    QTest::newRow("mixed scripts") << kLatinFace << QString::fromUtf8("Seal 印章 Co (1) No.7") << true << false;
    QTest::newRow("missing face") << "NoSuchFace" << "Quick brown fox" << false << true;
}

// One pass over the text gives every unit's distance exactly as measuring each prefix.
void TstWenZiLayout::wordDistancesMeasurePrefixes()
{
    QFETCH(QString, family);
    QFETCH(QString, text);
    QFETCH(bool, bold);
    QFETCH(bool, italic);
    CWenZi run = lineRun(QString(), true, true, 80);
    run.strText = text;
    run.strFontName = family;
    run.bXiPenWidth = !bold;
    run.bXieTi = italic;
    for (double gap : {0.0, 37.5, -12.25}) {
        const QVector<double> lens = run.getMultiCharOutPutLens(gap);
        QCOMPARE(lens.size(), run.GetLength() + 1);
        for (int n = 0; n <= run.GetLength(); ++n) {
            QCOMPARE(lens.at(n), prefixRule(run, gap, n));
            QCOMPARE(run.getMultiCharOutPutLen(gap, n), prefixRule(run, gap, n));
        }
    }
}

// Entries are the units between which a Latin line puts its gaps. Each space is an entry of its
// own, so two spaces give two entries; a tab doesn't split, and text starting with CJK characters
// stays whole, spaces included.
void TstWenZiLayout::wordList_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("entries");
    QTest::newRow("空文本") << QString() << QStringList();
    QTest::newRow("two words") << QStringLiteral("Seal Co") << QStringList{"Seal", " ", "Co"};
    QTest::newRow("double space") << QStringLiteral("a  b") << QStringList{"a", " ", " ", "b"};
    QTest::newRow("trailing space") << QStringLiteral("ab ") << QStringList{"ab", " "};
    QTest::newRow("tab inside a word") << QStringLiteral("a\tb") << QStringList{"a\tb"};
    QTest::newRow("CJK") << QStringLiteral("公司 章") << QStringList{"公司 章"};
    // An empty list means the text isn't handled as words, which matches the per-character layout
    // in digitFirstTakesCharacterVariant().
    QTest::newRow("digit first") << QStringLiteral("1 a") << QStringList();
}

void TstWenZiLayout::wordList()
{
    QFETCH(QString, text);
    QFETCH(QStringList, entries);
    CWenZi run;
    run.strText = text;
    QCOMPARE(run.getMultiWordStr(text), entries);
}

void TstWenZiLayout::fontFollowsRun()
{
    CWenZi run = lineRun(QStringLiteral("公司"), true, true);
    QFont font = run.getFont();
    // QFont::family() returns the name requested, so the test passes on machines without this
    // font.
    QCOMPARE(font.family(), QStringLiteral("SimSong"));
    // The pixel size is the character height in layout units, 4.3 x 100, so glyphs measured with
    // this font share the scale of the placements.
    QCOMPARE(font.pixelSize(), 430);
    QCOMPARE(font.weight(), QFont::Bold);
    QVERIFY(!font.italic());

    run.bXieTi = true;
    run.bXiPenWidth = true;
    run.dZiHeight = 3.3;
    // Mongolian letters. The text alone switches the face; the run's font name is not touched.
    run.strText = QStringLiteral("\u182E\u1823");
    font = run.getFont();
    QCOMPARE(font.family(), QStringLiteral("Mongolian Baiti"));
    QCOMPARE(font.pixelSize(), 330);
    QCOMPARE(font.weight(), QFont::Normal);
    QVERIFY(font.italic());
}

void TstWenZiLayout::drawPlacements()
{
    // A picture to look at, one panel per run: each placement is its glyph box drawn
    // from its origin (black dot) with the glyph's top edge thick; the first unit blue.
    CWenZi top = ringRun(QStringLiteral("江屿青禾应用软件公司"), true, true);
    CWenZi bottom = ringRun(QStringLiteral("财务专用章"), false, true);
    bottom.dHuanPaiJiao = 120;
    CWenZi line = lineRun(QStringLiteral("合同专用"), true, true, 30, 8);
    CWenZi vertical = lineRun(QStringLiteral("合同专用"), false, true, 8, 30);
    CWenZi latinTop = ringRun(QStringLiteral("Seal Co Ltd"), true, true);
    CWenZi latinLine = lineRun(QStringLiteral("Seal  Co"), true, true, 36, 8);
    for (CWenZi *run : {&latinTop, &latinLine})
        run->strFontName = QString::fromLatin1(kLatinFace);

    const QList<CWenZi *> panels{&top, &bottom, &line, &vertical, &latinTop, &latinLine};
    const int cell = 400;
    QImage image(3 * cell, 2 * cell, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    QVERIFY(painter.isActive());
    painter.setRenderHint(QPainter::Antialiasing);
    for (int p = 0; p < panels.size(); ++p) {
        CWenZi *run = panels.at(p);
        run->InitWenZiPtArr();
        painter.save();
        painter.translate((p % 3) * cell + cell / 2, (p / 3) * cell + cell / 2);
        // At this scale the larger semi-axis of 2100 units becomes 178.5 pixels and fits the 200
        // from the middle of a panel to its edge.
        painter.scale(0.085, 0.085);
        painter.setPen(QPen(Qt::gray, 10));
        if (run->bHuanPai)
            painter.drawEllipse(QPointF(), 50 * run->dWidth, 50 * run->dHeight);
        else
            painter.drawRect(QRectF(-50 * run->dWidth, -50 * run->dHeight, 100 * run->dWidth,
                                    100 * run->dHeight));
        painter.drawLine(QPointF(-100, 0), QPointF(100, 0));
        painter.drawLine(QPointF(0, -100), QPointF(0, 100));
        const QFontMetrics metrics(run->getFont());
        for (int i = 0; i < run->lstZiPt.size(); ++i) {
            const CWenZiPt &pt = run->lstZiPt.at(i);
            const QString unit = run->GetAt(i);
            // Mirrors the widths used by the layout: measured for Latin letters, the character
            // width for a space and for other text. If the layout changes its advances, this has
            // to follow, or the boxes no longer show what was computed.
            const double w = run->bEnglish() && unit != QLatin1String(" ")
                ? metrics.boundingRect(unit).width()
                : 100 * run->dZiWidth;
            const double h = 100 * run->dZiHeight;
            painter.save();
            painter.translate(pt.ptPos);
            painter.rotate(pt.dAngle);
            painter.setPen(QPen(i == 0 ? Qt::blue : Qt::red, 12));
            painter.drawRect(QRectF(0, -h, w, h));
            painter.setPen(QPen(Qt::darkGreen, 40));
            painter.drawLine(QPointF(0, -h), QPointF(w, -h));
            painter.setPen(Qt::NoPen);
            painter.setBrush(Qt::black);
            painter.drawEllipse(QPointF(), 40, 40);
            painter.restore();
        }
        painter.restore();
    }
    // The painter has to let go of the image before it is saved and its pixels are read.
    painter.end();
    const QString path = sealTestOutputDir() + QStringLiteral("/wenzi_layout.png");
    QVERIFY(image.save(path));
    // The upper ring's characters stand inside the ellipse at its top: the middle of
    // units 4 and 5 is painted just below the top of the ellipse, not just above it.
    const QPointF topOfRing(cell / 2, cell / 2 - 0.085 * 1950);
    QVERIFY(image.pixelColor((topOfRing + QPointF(0, -6)).toPoint()) == QColor(Qt::white));
}

// Qt Test calls this before each test function and data row. The pattern matches any text, so a
// single Qt warning fails the test. Qt clears such patterns when a test function ends, so
// registering it once for the whole class would cover too little.
void TstWenZiLayout::init()
{
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
}

// The Q_OBJECT class is defined in a .cpp file, so the generated .moc file has to be included
// after it; without that the meta-object code is missing at link time.
SEAL_TEST_MAIN(TstWenZiLayout)
#include "tst_wenzilayout.moc"
