// The four round seals: round official (24), round finance (23) and the two round wheel
// seals (22, 21): their defaults, resize, streams and drawing.
#include "core/CSealBase.h"
#include "core/SealFactory.h"
#include "core/SealItemList.h"
#include "seals/CYuanCWSeal.h"
#include "seals/CYuanGSeal.h"
#include "seals/CYuanZLSeal1.h"
#include "seals/CYuanZLSeal2.h"
#include "support/framedkinds.h"
#include "support/kindsteps.h"
#include "support/sealtest.h"

#include <QDataStream>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <memory>

namespace {

// Checks the four round seal kinds through their public fields and through the list of primitives
// their drawing records. Data functions supply a kind number, makeSeal() turns it into a seal, and
// the test then reads fields, resizes or streams the seal, or records its drawing. The table of
// defaults travels as one RoundDefaults value per kind. Fields and offsets are in millimetres,
// while SetSize() and recorded drawings use hundredths of a millimetre, so a 42 mm frame spans
// 4200 drawing units. Seals are built anew inside each test function, so no seal state passes from
// one test to the next.
struct RoundDefaults
{
    // In the order of the four text run getters that defaults() calls; index 0 is the first run,
    // reported as "text run 1" on failure.
    WenZiDefaults runs[4];
    bool star;
    // One number for both sides: defaults() compares the emblem's width and its height with it.
    double iconSize;
    double neiKuang[2]; // line width, gap
    // Same order as neiKuang: line width, then gap.
    double chenXian[2];
    double band[4];     // line width, width, height, gap
    bool bandCentreLine, bandToKuang;
};

} // namespace

// Lets QTest keep the struct in a data column and QFETCH read it back. It has to stand at global
// scope, hence after the unnamed namespace closes, and before the first use of the type as a
// column.
Q_DECLARE_METATYPE(RoundDefaults)

class TstRoundSeals : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void defaults_data();
    void defaults();
    void widenedLinerGapSurvivesTheStream();
    void resizeTo63mm();
    void resizeFromAZeroFrameKeepsTheBoxes_data();
    void resizeFromAZeroFrameKeepsTheBoxes();
    void resizeToAnOvalKeepsTheRingOnTheUpperArc();
    void newOfficialSealDrawsFrameNameAndStar();
    void drawingOrder_data();
    void drawingOrder();
    void wheelBandGeometry_data();
    void wheelBandGeometry();
    void secondTextRunIsDrawn_data();
    void secondTextRunIsDrawn();
    void inkTextureServesEveryStep();
};

// QTest drops the fail-on-warning setting after each test function, so it is set again here,
// before every function and data row. The pattern matches any text, so a single warning from
// loading, layout or painting fails the test.
void TstRoundSeals::init()
{
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
}

// Builds a seal from its kind number and hands over ownership, so the seal is deleted when the
// test's pointer goes out of scope. The result is null when the factory returns null or an object
// that is not a CSealBase; defaults() checks for that before reading fields.
static std::unique_ptr<CSealBase> makeSeal(int type)
{
    return std::unique_ptr<CSealBase>(dynamic_cast<CSealBase *>(createSeal(SEAL_TYPE(type))));
}

void TstRoundSeals::defaults_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<RoundDefaults>("expected");

    const char *company = "江屿青禾应用软件公司";
    // The third runs of kinds 22 and 21 differ in their box alone: 28 x 25 here against 26 x 24.5
    // below.
    const WenZiDefaults straight3Kind22 = {"现金清讫", 28, 25, 5, 6, 0, 9, 1, 90,
                                           true, true, false, false};
    const WenZiDefaults straight3Kind21 = {"现金清讫", 26, 24.5, 5, 6, 0, 9, 1, 90,
                                           true, true, false, false};

    // The liner gap is written out in full because it is the single-precision 0.8 widened to
    // double. QCOMPARE on doubles allows a relative error of about 1e-12, while the two values
    // differ by about 1.5e-8, so a plain 0.8 here would fail.
    QTest::newRow("圆公章 24") << 24 << RoundDefaults{
        {{company, 37, 37, 4.5, 7.5, 0, 0, 1, 260, false, true, true, true}, kGenericWenZi,
         kGenericWenZi, kGenericWenZi},
        true, 15, {0, 8}, {0, 0.800000011920928955078125}, {0, 20, 6, 0}, false, true};
    QTest::newRow("圆财务章 23") << 23 << RoundDefaults{
        {{company, 37, 37, 4.5, 7.5, 0, 0, 1, 235, true, true, true, true}, kGenericWenZi,
         kGenericWenZi,
         {"财务专用章", 20, 39, 4, 6.5, 0, 12.75, 1, 90, true, true, false, false}},
        true, 15, {0, 0}, {0, 0}, {0, 0, 0, 0}, false, false};
    QTest::newRow("圆转轮印章1 22") << 22 << RoundDefaults{
        {{company, 37, 37, 3, 5, 0, 0, 1, 180, true, true, true, true}, kGenericWenZi,
         straight3Kind22,
         {"(1)", 10, 39, 3, 5, 0, 16, 1, 90, true, true, false, false}},
        false, 5, {0, 0}, {0, 0}, {0.5, 20, 10, 0}, false, false};
    QTest::newRow("圆转轮印章2 21") << 21 << RoundDefaults{
        {{"江屿青禾软件公司", 37.5, 37.5, 3.5, 5, 0, 0, 1, 138, true, true, true, true},
         kGenericWenZi, straight3Kind21,
         {"(1)", 10, 39, 3, 4.5, 0, 16, 1, 90, true, true, false, false}},
        false, 5, {0, 0}, {0, 0}, {0.5, 20, 6, 0}, false, true};
}

// Values written as literals are common to the four kinds; those taken from expected vary by kind.
// The doubles that should be 0 are compared exactly in effect, as the tolerance of QCOMPARE is
// relative.
void TstRoundSeals::defaults()
{
    QFETCH(int, type);
    QFETCH(RoundDefaults, expected);
    const std::unique_ptr<CSealBase> seal = makeSeal(type);
    QVERIFY(seal);
    QCOMPARE(int(seal->iSealType), type);

    // Base part and frame.
    QCOMPARE(seal->GetCenterPt(), QPointF(0, 0));
    QCOMPARE(seal->sealColor, QColor(255, 0, 0));
    QVERIFY(seal->bYangSeal);
    QCOMPARE(seal->iState, 2);
    QCOMPARE(seal->iNoice, 0);
    QCOMPARE(int(seal->mainKuang.kuangType), 3);
    QCOMPARE(seal->mainKuang.dWidth, 42.0);
    QCOMPARE(seal->mainKuang.dHeight, 42.0);
    QCOMPARE(seal->mainKuang.dLineWidth, 1.2);
    QCOMPARE(seal->mainKuang.dQieJiao, 0.0);
    QCOMPARE(seal->mainKuang.wenLine.iLineNum, 0);

    // Text runs.
    CWenZi *runs[4] = {seal->GetDiYiWenZiPtr(), seal->GetDiErWenZiPtr(),
                       seal->GetDiSanWenZiPtr(), seal->GetDiSiWenZiPtr()};
    for (int i = 0; i < 4; ++i) {
        compareWenZi(runs[i], expected.runs[i]);
        // A failed check inside compareWenZi() returns from that helper alone. Testing the flag
        // here stops the test at the first wrong run and adds its number to the message.
        QVERIFY2(!QTest::currentTestFailed(),
                 qPrintable(QStringLiteral("text run %1").arg(i + 1)));
    }

    // Emblem.
    QVERIFY(seal->sealIcon.bHasIcon);
    QCOMPARE(seal->sealIcon.bStarIcon, expected.star);
    QCOMPARE(seal->sealIcon.dWidth, expected.iconSize);
    QCOMPARE(seal->sealIcon.dHeight, expected.iconSize);
    QCOMPARE(seal->sealIcon.dXOffset, 0.0);
    QCOMPARE(seal->sealIcon.dYOffset, 0.0);
    QVERIFY(seal->sealIcon.iconImage.isNull());

    // Line elements.
    const CChenLine *nei = seal->GetNeiKuangPtr();
    const CChenLine *chen = seal->GetChenXianPtr();
    QCOMPARE(nei->dLineWidth, expected.neiKuang[0]);
    QCOMPARE(nei->dJianJu, expected.neiKuang[1]);
    QCOMPARE(chen->dLineWidth, expected.chenXian[0]);
    QCOMPARE(chen->dJianJu, expected.chenXian[1]);
    const CZhuanLun *band = seal->GetZhuanLunXianPtr();
    QCOMPARE(band->dLineWidth, expected.band[0]);
    QCOMPARE(band->dWidth, expected.band[1]);
    QCOMPARE(band->dHeight, expected.band[2]);
    QCOMPARE(band->dJianJu, expected.band[3]);
    QCOMPARE(band->dXOffset, 0.0);
    QCOMPARE(band->dYOffset, 0.0);
    QCOMPARE(band->bCenterLine, expected.bandCentreLine);
    QCOMPARE(band->bToMainKuang, expected.bandToKuang);

    // The code run stays generic: not drawn.
    const CBianMa *code = seal->GetSealBianMaPtr();
    QVERIFY(code->strText.isEmpty());
    QCOMPARE(code->strFontName, QStringLiteral("宋体"));
    QCOMPARE(code->dZiWidth, 0.8);
    QCOMPARE(code->dZiHeight, 1.1);
    QCOMPARE(code->dLong, 8.0);
    QCOMPARE(code->dLiKuang, 6.0);
    QCOMPARE(code->dAngle, 30.0);
    QCOMPARE(code->iPenWidth, 0);
    QVERIFY(code->bAtKuang);
    QVERIFY(!code->bAtTop && !code->bXieTi && !code->bHollow);
}

// Writes one seal, looks at the raw bytes, then reads it back. The byte check catches a change of
// precision that a round trip alone would let through, since a plain 0.8 would also come back
// unchanged.
void TstRoundSeals::widenedLinerGapSurvivesTheStream()
{
    CYuanGSeal seal;
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out << QList<QGraphicsItem *>{&seal};
    }
    // The liner body (gap, then line width 0) holds the single-precision 0.8 widened to
    // double, never 0.8 itself.
    QVERIFY(bytes.contains(QByteArray::fromHex("3FE99999A0000000" "0000000000000000")));
    // QDataStream writes doubles as eight bytes, high byte first. 3FE99999A0000000 is the widened
    // single-precision value and 3FE999999999999A the nearest double to 0.8; the eight zero bytes
    // after it tie the match to a gap followed by a zero line width.
    QVERIFY(!bytes.contains(QByteArray::fromHex("3FE999999999999A" "0000000000000000")));

    QList<QGraphicsItem *> read;
    QDataStream in(bytes);
    in >> read;
    QCOMPARE(in.status(), QDataStream::Ok);
    QCOMPARE(read.size(), 1);
    // The cast also proves that the stream brought back the same class, not just some seal.
    auto *back = dynamic_cast<CYuanGSeal *>(read.first());
    QVERIFY(back);
    QCOMPARE(back->chenXian.dJianJu, 0.800000011920928955078125);
    QCOMPARE(back->neiKuang.dJianJu, 8.0);
    // The list holds plain pointers, so the items made by reading are freed here; back must not be
    // used after this.
    qDeleteAll(read);
}

// Growing the frame from 42 to 63 mm gives a ratio of 1.5 on both axes. Text boxes and the emblem
// follow it (37 becomes 55.5, 15 becomes 22.5), while character size, arc angle, liner gap and
// band width stay as they were.
void TstRoundSeals::resizeTo63mm()
{
    CYuanGSeal seal;
    seal.SetSize(6300, 6300);
    QCOMPARE(seal.mainKuang.dWidth, 63.0);
    QCOMPARE(seal.mainKuang.dHeight, 63.0);
    QCOMPARE(seal.diYiWenZi.dWidth, 55.5);
    QCOMPARE(seal.diYiWenZi.dHeight, 55.5);
    QCOMPARE(seal.diYiWenZi.dZiWidth, 4.5);
    QCOMPARE(seal.diYiWenZi.dZiHeight, 7.5);
    QCOMPARE(seal.diYiWenZi.dHuanPaiJiao, 260.0);
    QCOMPARE(seal.sealIcon.dWidth, 22.5);
    QCOMPARE(seal.sealIcon.dHeight, 22.5);
    // The generic runs scale too; lines keep their values.
    QCOMPARE(seal.diErWenZi.dWidth, 30.0);
    // 8 x 1.5, so the generic run is scaled even though it has no text to draw.
    QCOMPARE(seal.diErWenZi.dHeight, 12.0);
    QCOMPARE(seal.chenXian.dJianJu, 0.800000011920928955078125);
    QCOMPARE(seal.zhuanLunXian.dWidth, 20.0);
    // The company name is laid out anew on the larger ring: ten placements.
    QVERIFY(seal.diYiWenZi.bPtsValid);
    QCOMPARE(seal.diYiWenZi.lstZiPt.size(), 10);
}

void TstRoundSeals::resizeFromAZeroFrameKeepsTheBoxes_data()
{
    QTest::addColumn<double>("oldWidth");
    QTest::addColumn<double>("oldHeight");
    QTest::addColumn<double>("boxWidth");
    QTest::addColumn<double>("boxHeight");
    // A side typed as 0 (or below) has no ratio: that axis keeps its boxes.
    QTest::newRow("width 0") << 0.0 << 42.0 << 37.0 << 55.5;
    QTest::newRow("height 0") << 42.0 << 0.0 << 55.5 << 37.0;
    QTest::newRow("both 0") << 0.0 << 0.0 << 37.0 << 37.0;
    // Taken as a ratio, 63 / -5 would turn the 37 mm box into -466.2 mm.
    QTest::newRow("negative width") << -5.0 << 42.0 << 37.0 << 55.5;
}

void TstRoundSeals::resizeFromAZeroFrameKeepsTheBoxes()
{
    QFETCH(double, oldWidth);
    QFETCH(double, oldHeight);
    QFETCH(double, boxWidth);
    QFETCH(double, boxHeight);
    CYuanGSeal seal;
    // The fields are set directly, not through SetSize(), so the text box is still 37 mm when the
    // resize starts and shows which axis was scaled.
    seal.mainKuang.dWidth = oldWidth;
    seal.mainKuang.dHeight = oldHeight;
    seal.SetSize(6300, 6300);
    QCOMPARE(seal.mainKuang.dWidth, 63.0);
    QCOMPARE(seal.mainKuang.dHeight, 63.0);
    QCOMPARE(seal.diYiWenZi.dWidth, boxWidth);
    QCOMPARE(seal.diYiWenZi.dHeight, boxHeight);
    // A division by the zero side would spread infinity or NaN from the box into the character
    // positions and angles.
    for (const CWenZiPt &pt : seal.diYiWenZi.lstZiPt) {
        QVERIFY(qIsFinite(pt.ptPos.x()) && qIsFinite(pt.ptPos.y()));
        QVERIFY(qIsFinite(pt.dAngle));
    }
}

// Width and height scale by their own ratios, 50 / 42 and 30 / 42, so the 37 mm ring becomes about
// 44.05 x 26.43 mm. The fourth run's box widens too, but its vertical offset keeps its 12.75 mm.
void TstRoundSeals::resizeToAnOvalKeepsTheRingOnTheUpperArc()
{
    CYuanCWSeal seal;
    seal.SetSize(5000, 3000);
    QCOMPARE(seal.diYiWenZi.dWidth, 37.0 * 50 / 42);
    QCOMPARE(seal.diYiWenZi.dHeight, 37.0 * 30 / 42);
    QCOMPARE(seal.diSiWenZi.dWidth, 20.0 * 50 / 42);
    QCOMPARE(seal.diSiWenZi.dYOffset, 12.75);
    // The company name runs left to right over the top of the new 26.4 mm high ring
    // (y grows downward).
    const QList<CWenZiPt> &pts = seal.diYiWenZi.lstZiPt;
    QCOMPARE(pts.size(), 10);
    QVERIFY(pts.first().ptPos.x() < 0);
    QVERIFY(pts.last().ptPos.x() > 0);
    // The middle two of ten characters, nearest the top of the arc. They must lie above the centre
    // yet inside the ring, whose top is at half its height: 26.43 mm x 50 = about 1321 units.
    for (int i : {4, 5}) {
        QVERIFY(pts.at(i).ptPos.y() < 0);
        QVERIFY(pts.at(i).ptPos.y() > -37.0 * 30 / 42 * 50);
    }
}

// Matches the fill colour exactly. Each character is recorded as one filled primitive, so the
// count grows by one per character and one for the star.
static int countFilled(const QList<DrawnPrimitive> &primitives, const QColor &colour)
{
    return int(std::count_if(primitives.begin(), primitives.end(),
                             [&](const DrawnPrimitive &p) { return p.fill == colour; }));
}

void TstRoundSeals::newOfficialSealDrawsFrameNameAndStar()
{
    CYuanGSeal seal;
    const QList<DrawnPrimitive> drawn = recordDrawing(seal);
    // The 42 mm circle stroked 1.2 mm wide on its centre line (radius 20.4 mm).
    const QList<DrawnPrimitive> frame = [&] {
        // The frame is the one primitive here with a pen; characters and star are filled without
        // one, so a pen width above 0 picks it out.
        QList<DrawnPrimitive> r;
        std::copy_if(drawn.begin(), drawn.end(), std::back_inserter(r),
                     [](const DrawnPrimitive &p) { return p.pen > 0; });
        return r;
    }();
    QCOMPARE(frame.size(), 1);
    QCOMPARE(frame.first().pen, 120.0);
    QVERIFY(std::abs(frame.first().bounds.left() + 2040) < 1);
    QVERIFY(std::abs(frame.first().bounds.width() - 4080) < 1);
    // Then ten characters and the star, all filled red; nothing else.
    QCOMPARE(countFilled(drawn, QColor(255, 0, 0)), 11);
    QCOMPARE(drawn.size(), 12);
    // The star, last, centred in x on the seal, 15 mm across its outer points (x 0.951 R).
    const DrawnPrimitive star = drawn.last();
    QVERIFY(std::abs(star.bounds.center().x()) < 1);
    // 2 x 750 x 0.951 = 1426.6: the widest points of a five-pointed star with outer radius 7.5 mm
    // lie at 0.951 of that radius. The top point reaches the full radius, hence -750 below.
    QVERIFY(std::abs(star.bounds.width() - 1426.6) < 2);
    QVERIFY(std::abs(star.bounds.top() + 750) < 1);
}

void TstRoundSeals::drawingOrder_data()
{
    QTest::addColumn<int>("type");
    QTest::newRow("圆公章") << 24;
    QTest::newRow("圆财务章") << 23;
    QTest::newRow("圆转轮印章1") << 22;
    QTest::newRow("圆转轮印章2") << 21;
}

void TstRoundSeals::drawingOrder()
{
    QFETCH(int, type);
    std::unique_ptr<CSealBase> seal = makeSeal(type);
    // By default several steps draw nothing, such as a line of width 0 or a run without text, and
    // a step that draws nothing could change place unnoticed.
    switchEveryStepOn(*seal);
    const QList<DrawnPrimitive> drawn = recordDrawing(*seal);

    // Frame, inner line, liner, code run, wheel band, text runs 1 to 4, emblem: each
    // step drawn alone after the frame, strung together in that order, is the drawing.
    const QList<DrawnPrimitive> expected = drawingOfSteps(
        *seal, {SealDrawStep::MainKuang, SealDrawStep::NeiKuang, SealDrawStep::ChenXian,
                SealDrawStep::BianMa, SealDrawStep::ZhuanLun, SealDrawStep::WenZi1,
                SealDrawStep::WenZi2, SealDrawStep::WenZi3, SealDrawStep::WenZi4,
                SealDrawStep::SealIcon});
    // drawingOfSteps() may fail a check of its own, and that does not end this function; the
    // comparison would then run on an incomplete list.
    if (QTest::currentTestFailed())
        return;
    // Equal sizes are settled first, so the loop can index both lists by the same i.
    QCOMPARE(drawn.size(), expected.size());
    for (int i = 0; i < drawn.size(); ++i)
        QVERIFY2(samePrimitive(drawn.at(i), expected.at(i)), qPrintable(QString::number(i)));
}

void TstRoundSeals::wheelBandGeometry_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<double>("bandLineWidth"); // 0: the kind's own
    QTest::addColumn<double>("halfHeight");
    QTest::addColumn<double>("lineEnd");       // x where the top and bottom lines end
    // A closed 20 x 10 mm box.
    QTest::newRow("圆转轮印章1") << 22 << 0.0 << 500.0 << 1000.0;
    // 20 x 6 mm, lines out to the inner edge of the frame: 1980 cos(asin(300 / 1980)).
    QTest::newRow("圆转轮印章2") << 21 << 0.0 << 300.0 << 1957.14;
    // Kind 24 has a band line width of 0, so the row sets 0.5 mm. Its band is 20 x 6 mm and runs
    // out to the frame like that of kind 21, so the numbers are the same: the frame's inner radius
    // is 21 - 1.2 = 19.8 mm, and the root of 1980² - 300² is 1957.14.
    QTest::newRow("圆公章 given a band") << 24 << 0.5 << 300.0 << 1957.14;
}

// The top and bottom edges are each drawn as two halves meeting at x = 0, which with the two sides
// makes six lines. The sides stay at half the band width, 1000, even where the top and bottom run
// on to the frame.
void TstRoundSeals::wheelBandGeometry()
{
    QFETCH(int, type);
    QFETCH(double, bandLineWidth);
    QFETCH(double, halfHeight);
    QFETCH(double, lineEnd);
    std::unique_ptr<CSealBase> seal = makeSeal(type);
    if (bandLineWidth > 0)
        seal->GetZhuanLunXianPtr()->dLineWidth = bandLineWidth;
    // Pen 50 is the 0.5 mm band line; it keeps out the frame, which is stroked with 120.
    const QList<QLineF> band = linesDrawnWithPen(*seal, 50);
    // Bottom left, top left, top right, bottom right, left side, right side.
    const QLineF expected[6] = {
        {-lineEnd, halfHeight, 0, halfHeight}, {-lineEnd, -halfHeight, 0, -halfHeight},
        {lineEnd, -halfHeight, 0, -halfHeight}, {0, halfHeight, lineEnd, halfHeight},
        {-1000, -halfHeight, -1000, halfHeight}, {1000, -halfHeight, 1000, halfHeight}};
    QCOMPARE(band.size(), 6);
    for (int i = 0; i < 6; ++i) {
        // Start is compared with start and end with end, so a line drawn in the opposite direction
        // fails. The 0.01 unit of slack covers the rounding of 1957.14.
        const auto near = [](QPointF a, QPointF b) { return QLineF(a, b).length() < 0.01; };
        QVERIFY2(near(band.at(i).p1(), expected[i].p1()) && near(band.at(i).p2(), expected[i].p2()),
                 qPrintable(QStringLiteral("line %1: (%2, %3) - (%4, %5)")
                                .arg(i)
                                .arg(band.at(i).x1())
                                .arg(band.at(i).y1())
                                .arg(band.at(i).x2())
                                .arg(band.at(i).y2())));
    }
}

void TstRoundSeals::secondTextRunIsDrawn_data()
{
    // Shares the four kinds with drawingOrder(); a row added there is run here too.
    drawingOrder_data();
}

void TstRoundSeals::secondTextRunIsDrawn()
{
    QFETCH(int, type);
    std::unique_ptr<CSealBase> seal = makeSeal(type);
    // Counted before the run is set, so the test needs no character totals per kind: the two new
    // characters must add exactly two filled primitives.
    const int before = countFilled(recordDrawing(*seal), QColor(255, 0, 0));
    CWenZi run;
    run.strText = QStringLiteral("乙丙");
    run.dYOffset = -6;
    QVERIFY(seal->SetDiErWenZi(run));
    QCOMPARE(countFilled(recordDrawing(*seal), QColor(255, 0, 0)), before + 2);
}

void TstRoundSeals::inkTextureServesEveryStep()
{
    CYuanGSeal seal;
    switchEveryStepOn(seal);
    // Frame, lines, code, band, texts and star all paint with the one texture: frame,
    // inner line, liner, 13 code digits, 6 band lines, 10 + 3 characters, star.
    QVERIFY(countTexturedPrimitives(seal) >= 1 + 1 + 1 + 13 + 6 + 13 + 1);
}

SEAL_TEST_MAIN(TstRoundSeals)
#include "tst_roundseals.moc"
