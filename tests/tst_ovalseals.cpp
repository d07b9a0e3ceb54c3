// The oval seals: the two oval wheel seals (17, 18), the invoice seal (19) and the oval
// seal (20): their defaults, streams, resize and drawing.
#include "core/CSealBase.h"
#include "core/CWenZi.h"
#include "core/SealFactory.h"
#include "seals/CEllipseSeal.h"
#include "seals/CFaPZYSeal.h"
#include "support/framedkinds.h"
#include "support/kindsteps.h"
#include "support/sealtest.h"

#include <QDataStream>
#include <QRegularExpression>

#include <cmath>
#include <memory>

namespace {

// Gives an empty pointer when the factory yields nothing or an object that is not a CSealBase,
// since dynamic_cast then returns null. Only defaults() checks for that; the other tests
// dereference the result directly.
std::unique_ptr<CSealBase> makeSeal(int type)
{
    return std::unique_ptr<CSealBase>(dynamic_cast<CSealBase *>(createSeal(SEAL_TYPE(type))));
}

// The stream keeps QDataStream's default big-endian order and double precision, so the result can
// be searched for hand-written hex patterns.
QByteArray bodyBytes(const CSealBase &seal)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    seal.serialize(out);
    return bytes;
}

// Ten characters; invoiceRingsShareOneEllipse() relies on that count when it picks the middle
// character.
const char *const kCompany = "江屿青禾应用软件公司";
const char *const kCash = "现金(1)收讫";

// Every step of a framed seal in the common order.
const std::initializer_list<SealDrawStep> kCommonOrder = {
    SealDrawStep::MainKuang, SealDrawStep::NeiKuang, SealDrawStep::ChenXian,
    SealDrawStep::BianMa,    SealDrawStep::ZhuanLun, SealDrawStep::WenZi1,
    SealDrawStep::WenZi2,    SealDrawStep::WenZi3,   SealDrawStep::WenZi4,
    SealDrawStep::SealIcon};

} // namespace

// Qt Test runs the private slots in declaration order and pairs each test with the slot of the
// same name plus _data, running the test once per row.
class TstOvalSeals : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void defaults_data();
    void defaults();
    void widenedValuesSurviveTheStream_data();
    void widenedValuesSurviveTheStream();
    void bodyIsEightRecordsThenTheBase_data();
    void bodyIsEightRecordsThenTheBase();
    void resizeScalesTheBoxes_data();
    void resizeScalesTheBoxes();
    void drawingOrder_data();
    void drawingOrder();
    void wheelBandGeometry_data();
    void wheelBandGeometry();
    void invoiceRingsShareOneEllipse();
};

void TstOvalSeals::init()
{
    // Turns any warning into a failure. The setting lasts only for the current test function, so
    // it has to be renewed here before every run.
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
}

void TstOvalSeals::defaults_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<FramedSealDefaults>("expected");
    const WenZiDefaults &g = kGenericWenZi;
    const BianMaDefaults &code = kGenericBianMa;

    // The frame is 47 x 35 mm with a 1.0 mm line. Each run gives its text, box width and height,
    // then character width and height. The band's brace starts with line width, box width, box
    // height and gap, here 0.8, 7, 5 and 0; wheelBandGeometry_data() shows the lines these values
    // lead to.
    QTest::newRow("椭圆转轮印章2 17") << 17 << FramedSealDefaults{
        3, 47, 35, 1.0, 0,
        {{kCompany, 43, 31, 3, 4, 0, 0, 1, 145, false, true, true, true}, g, g,
         {kCash, 26, 39, 3, 5, 0, 9.5, 1, 90, true, true, false, false}},
        {0, 8}, {0, 0.8}, {0.8, 7, 5, 0, 0, 0}, false, true, code,
        false, false, 12, 20};
    // The character height 4.4 is written out as the nearest single-precision number, because a
    // plain 4.4 would differ from the stored default by about 1e-7.
    QTest::newRow("椭圆转轮印章1 18") << 18 << FramedSealDefaults{
        3, 47, 35, 1.2, 0,
        {{kCompany, 43, 31, 3, 4, 0, 0, 1, 180, true, true, true, true}, g, g,
         {kCash, 26, 39, 3, 4.400000095367431640625, 0, 9.5, 1, 90, true, true, false, false}},
        {0, 8}, {0, 0.8}, {0.5, 20, 6, 0, 0, 0}, false, false, code,
        false, false, 12, 20};
    QTest::newRow("发票专用章 19") << 19 << FramedSealDefaults{
        3, 40, 27, 1.0, 0,
        {{kCompany, 36, 23, 2.2000000476837158203125, 3.5, 0, 0, 1, 160, true, true, true, true},
         g,
         {"883312345678988", 30, 4, 2, 4, 0, 2, 1, 90, true, true, false, false},
         {"发票专用章", 36, 23, 3, 3.2000000476837158203125, 0, 0, 1, 90, false, true, true,
          false}},
        {0, 0}, {0, 0}, {0, 40, 6, 0, 0, 0}, true, false, code,
        true, false, 5, 5};
    QTest::newRow("椭圆印章 20") << 20 << FramedSealDefaults{
        3, 47, 35, 1.2, 0,
        {{"江屿青禾软件公司", 42, 30, 3, 4, 0, 0, 1, 165, false, true, true, true}, g, g,
         {"合同专用章", 24, 39, 4, 4, 0, 10, 1, 90, true, true, false, false}},
        {0, 8}, {0, 0}, {0.5, 40, 6, 12, 0, 0}, true, false, code,
        true, true, 15, 15};
}

void TstOvalSeals::defaults()
{
    QFETCH(int, type);
    QFETCH(FramedSealDefaults, expected);
    const std::unique_ptr<CSealBase> seal = makeSeal(type);
    QVERIFY(seal);
    // Checks that the seal reports the type it was created for, so a factory that mixed up two
    // oval kinds fails before the long comparison.
    QCOMPARE(int(seal->iSealType), type);
    compareFramedSealDefaults(*seal, expected);
}

void TstOvalSeals::widenedValuesSurviveTheStream_data()
{
    QTest::addColumn<int>("type");
    // 0 stands for the first run; the test takes the fourth run for any other value.
    QTest::addColumn<int>("run");
    QTest::addColumn<bool>("height"); // the character height, else the width
    QTest::addColumn<double>("value");
    // A widened single has its lowest 29 bits zero. 2.2 as a single becomes 40019999A0000000 as a
    // double, whereas 2.2 stored directly as a double is 400199999999999A.
    QTest::addColumn<QByteArray>("widened");
    QTest::addColumn<QByteArray>("plain");
    QTest::newRow("invoice name, width 2.2") << 19 << 0 << false << 2.2000000476837158203125
                                             << QByteArray::fromHex("40019999A0000000")
                                             << QByteArray::fromHex("400199999999999A");
    QTest::newRow("invoice title, height 3.2") << 19 << 3 << true << 3.2000000476837158203125
                                               << QByteArray::fromHex("40099999A0000000")
                                               << QByteArray::fromHex("400999999999999A");
    QTest::newRow("wheel seal 1 cash line, height 4.4") << 18 << 3 << true
                                                        << 4.400000095367431640625
                                                        << QByteArray::fromHex("40119999A0000000")
                                                        << QByteArray::fromHex("401199999999999A");
}

void TstOvalSeals::widenedValuesSurviveTheStream()
{
    QFETCH(int, type);
    QFETCH(int, run);
    QFETCH(bool, height);
    QFETCH(double, value);
    QFETCH(QByteArray, widened);
    QFETCH(QByteArray, plain);
    const std::unique_ptr<CSealBase> seal = makeSeal(type);
    const QByteArray bytes = bodyBytes(*seal);
    // The file holds the single-precision value widened, never the decimal itself.
    QVERIFY(bytes.contains(widened));
    // Catches a default changed to the plain decimal, which would look the same on the page but
    // alter the file bytes.
    QVERIFY(!bytes.contains(plain));

    const std::unique_ptr<CSealBase> back = makeSeal(type);
    // A new seal already holds the expected defaults, so both fields are set to 9 first. Without
    // this the final comparison would pass even if reading changed nothing.
    back->GetDiYiWenZiPtr()->dZiWidth = 9;
    back->GetDiSiWenZiPtr()->dZiHeight = 9;
    QDataStream in(bytes);
    back->deserialize(in, 3);
    QCOMPARE(in.status(), QDataStream::Ok);
    const CWenZi *read = run == 0 ? back->GetDiYiWenZiPtr() : back->GetDiSiWenZiPtr();
    // QCOMPARE on doubles tolerates a relative difference of about 1e-12. The widened and the
    // plain 2.2 differ by about 2e-8, so the check still tells them apart.
    QCOMPARE(height ? read->dZiHeight : read->dZiWidth, value);
}

void TstOvalSeals::bodyIsEightRecordsThenTheBase_data()
{
    QTest::addColumn<int>("type");
    QTest::newRow("椭圆转轮印章2") << 17;
    QTest::newRow("椭圆转轮印章1") << 18;
    QTest::newRow("发票专用章") << 19;
    QTest::newRow("椭圆印章") << 20;
}

void TstOvalSeals::bodyIsEightRecordsThenTheBase()
{
    QFETCH(int, type);
    const std::unique_ptr<CSealBase> seal = makeSeal(type);
    // Kinds 17 and 18 declare their elements in another order; the body keeps the
    // common one.
    seal->GetNeiKuangPtr()->dLineWidth = 0.3;
    seal->GetChenXianPtr()->dLineWidth = 0.2;
    seal->GetSealBianMaPtr()->strText = QStringLiteral("0011");
    // Runs 2 and 3 of kinds 17 and 18 start with the same generic values. Giving run 2 a text of
    // its own makes an exchange of the two records visible in the bytes.
    seal->GetDiErWenZiPtr()->strText = QStringLiteral("乙");
    QCOMPARE(bodyBytes(*seal), framedBodyByRecords(*seal, true));
}

void TstOvalSeals::resizeScalesTheBoxes_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QSizeF>("frame");
    QTest::addColumn<QList<QSizeF>>("boxes");
    QTest::addColumn<QList<QSizeF>>("characters");
    // The frame goes from 40 x 27 to 80 x 54 mm, a factor of 2 on both axes: run 1 grows from 36 x
    // 23 to 72 x 46 and run 3 from 30 x 4 to 60 x 8. The character sizes stay as they were.
    QTest::newRow("invoice twice the size")
        << 19 << QSizeF(80, 54)
        << QList<QSizeF>{{72, 46}, {40, 16}, {60, 8}, {72, 46}}
        << QList<QSizeF>{{2.2000000476837158203125, 3.5}, {4, 4.3}, {2, 4},
                         {3, 3.2000000476837158203125}};
    // Only the width doubles, so 43 x 31 becomes 86 x 31 and 26 x 39 becomes 52 x 39. Each axis
    // has its own factor.
    QTest::newRow("wheel seal 2 twice as wide")
        << 17 << QSizeF(94, 35) << QList<QSizeF>{{86, 31}, {40, 8}, {40, 8}, {52, 39}}
        << QList<QSizeF>{{3, 4}, {4, 4.3}, {4, 4.3}, {3, 5}};
    // The height factor is 17.5 / 35 = 0.5: the 30 mm box height becomes 15 and 39 becomes 19.5,
    // while the widths are untouched.
    QTest::newRow("oval seal half as high")
        << 20 << QSizeF(47, 17.5) << QList<QSizeF>{{42, 15}, {20, 4}, {20, 4}, {24, 19.5}}
        << QList<QSizeF>{{3, 4}, {4, 4.3}, {4, 4.3}, {4, 4}};
}

void TstOvalSeals::resizeScalesTheBoxes()
{
    QFETCH(int, type);
    QFETCH(QSizeF, frame);
    QFETCH(QList<QSizeF>, boxes);
    QFETCH(QList<QSizeF>, characters);
    const std::unique_ptr<CSealBase> seal = makeSeal(type);
    // Taken before the resize, because the band must come out with the size it went in with.
    const double bandWidth = seal->GetZhuanLunXianPtr()->dWidth;
    const double bandHeight = seal->GetZhuanLunXianPtr()->dHeight;
    // SetSize takes hundredths of a millimetre while the fields hold millimetres, so a width of 80
    // mm is passed as 8000.
    seal->SetSize(frame.width() * 100, frame.height() * 100);
    QCOMPARE(seal->mainKuang.dWidth, frame.width());
    QCOMPARE(seal->mainKuang.dHeight, frame.height());
    const CWenZi *runs[4] = {seal->GetDiYiWenZiPtr(), seal->GetDiErWenZiPtr(),
                             seal->GetDiSanWenZiPtr(), seal->GetDiSiWenZiPtr()};
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(QSizeF(runs[i]->dWidth, runs[i]->dHeight), boxes.at(i));
        QCOMPARE(QSizeF(runs[i]->dZiWidth, runs[i]->dZiHeight), characters.at(i));
        // The character positions must be valid straight after SetSize, with no drawing in between
        // to compute them.
        QVERIFY(runs[i]->bPtsValid);
    }
    // The band and the lines keep their sizes.
    QCOMPARE(seal->GetZhuanLunXianPtr()->dWidth, bandWidth);
    QCOMPARE(seal->GetZhuanLunXianPtr()->dHeight, bandHeight);
}

void TstOvalSeals::drawingOrder_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("secondRunFirst");
    QTest::newRow("椭圆转轮印章2") << 17 << false;
    QTest::newRow("椭圆转轮印章1") << 18 << false;
    QTest::newRow("发票专用章") << 19 << false;
    QTest::newRow("椭圆印章: run 2 before run 1") << 20 << true;
}

void TstOvalSeals::drawingOrder()
{
    QFETCH(int, type);
    QFETCH(bool, secondRunFirst);
    std::unique_ptr<CSealBase> seal = makeSeal(type);
    // An element that draws nothing would leave its place in the order untested; the invoice
    // seal's band, for one, has line width 0 by default. This must come before the recording and
    // before the expected drawing is built from the same seal.
    switchEveryStepOn(*seal);
    const QList<DrawnPrimitive> drawn = recordDrawing(*seal);

    const QList<DrawnPrimitive> expected =
        secondRunFirst
            ? drawingOfSteps(*seal, {SealDrawStep::MainKuang, SealDrawStep::NeiKuang,
                                     SealDrawStep::ChenXian, SealDrawStep::BianMa,
                                     SealDrawStep::ZhuanLun, SealDrawStep::WenZi2,
                                     SealDrawStep::WenZi1, SealDrawStep::WenZi3,
                                     SealDrawStep::WenZi4, SealDrawStep::SealIcon})
            : drawingOfSteps(*seal, kCommonOrder);
    // Comparing the sizes first keeps at(i) within range in the loop, whose message gives the
    // index of the first primitive that differs.
    QCOMPARE(drawn.size(), expected.size());
    for (int i = 0; i < drawn.size(); ++i)
        QVERIFY2(samePrimitive(drawn.at(i), expected.at(i)), qPrintable(QString::number(i)));

    // A copy draws the same.
    const std::unique_ptr<CSealBase> copy(CSealBase::Copy(seal.get()));
    // The copy was taken after the steps were switched on, so it has to carry those changed
    // settings and not just the defaults of its type.
    const QList<DrawnPrimitive> copied = recordDrawing(*copy);
    QCOMPARE(copied.size(), drawn.size());
    for (int i = 0; i < drawn.size(); ++i)
        QVERIFY2(samePrimitive(copied.at(i), drawn.at(i)), qPrintable(QString::number(i)));
}

void TstOvalSeals::wheelBandGeometry_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<double>("pen");
    QTest::addColumn<QList<QLineF>>("lines");
    // 47 x 35 frame, line 1.0: inner ellipse semi-axes 22.5 and 16.5 mm; at 2.5 mm from
    // the centre its half chord is 22.5 x sqrt(1 - (2.5 / 16.5)^2) = 22.24 mm.
    const double x = 2250 * std::sqrt(1 - (250.0 / 1650) * (250.0 / 1650));
    // Coordinates are hundredths of a millimetre from the centre. The semi-axes are 47 / 2 - 1.0 =
    // 22.5 and 35 / 2 - 1.0 = 16.5 mm. The horizontals lie at half the box height, 250, and reach
    // the inner ellipse at x = 2224; the uprights stand at half the box width, 350.
    QTest::newRow("椭圆转轮印章2: 7 x 5 box, lines to the frame")
        << 17 << 80.0
        << QList<QLineF>{{-x, 250, 0, 250}, {-x, -250, 0, -250}, {x, -250, 0, -250},
                         {0, 250, x, 250}, {-350, -250, -350, 250}, {350, -250, 350, 250}};
    // Here the horizontals stop at the uprights: half of 20 mm gives 1000 and half of 6 mm gives
    // 300.
    QTest::newRow("椭圆转轮印章1: closed 20 x 6 box")
        << 18 << 50.0
        << QList<QLineF>{{-1000, 300, 0, 300}, {-1000, -300, 0, -300}, {1000, -300, 0, -300},
                         {0, 300, 1000, 300}, {-1000, -300, -1000, 300}, {1000, -300, 1000, 300}};
    // The centre line spans -2000 to 2000 and the 12 mm gap removes the part from -600 to 600,
    // which leaves two pieces.
    QTest::newRow("椭圆印章: 40 mm centre line, 12 mm gap")
        << 20 << 50.0 << QList<QLineF>{{-2000, 0, -600, 0}, {600, 0, 2000, 0}};
    QTest::newRow("发票专用章: line width 0, nothing") << 19 << 0.0 << QList<QLineF>{};
}

void TstOvalSeals::wheelBandGeometry()
{
    QFETCH(int, type);
    QFETCH(double, pen);
    QFETCH(QList<QLineF>, lines);
    const std::unique_ptr<CSealBase> seal = makeSeal(type);
    // The band's lines are picked out by pen width, so the value must differ from the frame's: on
    // kind 17 the band uses 80 and the frame line is 100.
    const QList<QLineF> drawn = linesDrawnWithPen(*seal, pen);
    QVERIFY2(sameSegments(drawn, lines), qPrintable(QString::number(drawn.size())));
}

void TstOvalSeals::invoiceRingsShareOneEllipse()
{
    CFaPZYSeal seal;
    // 60 x 30 mm against the default 40 x 27, so the factors are 1.5 across and 30 / 27 down. The
    // shared 36 x 23 box becomes 54 x 25.56 mm.
    seal.SetSize(6000, 3000);
    // Name on the upper arc, title on the lower arc of the one resized box; both read
    // left to right (y grows downward).
    for (CWenZi *run : {&seal.diYiWenZi, &seal.diSiWenZi}) {
        QCOMPARE(run->dWidth, 54.0);
        QCOMPARE(run->dHeight, 23.0 * 30 / 27);
        QVERIFY(run->bPtsValid);
    }
    const QList<CWenZiPt> &name = seal.diYiWenZi.lstZiPt;
    const QList<CWenZiPt> &title = seal.diSiWenZi.lstZiPt;
    QCOMPARE(name.size(), 10);
    QCOMPARE(title.size(), 5);
    QVERIFY(name.first().ptPos.x() < name.last().ptPos.x());
    QVERIFY(title.first().ptPos.x() < title.last().ptPos.x());
    // Of ten characters index 4 is the one just before the middle; of the title's five, index 2 is
    // the exact middle. Negative y is above the centre.
    QVERIFY(name.at(4).ptPos.y() < 0);
    QVERIFY(title.at(2).ptPos.y() > 0);
    // The middle of each run sits near the top and the bottom of the same ellipse
    // (semi-axis 1277.8 page units, less the character height inward).
    QVERIFY(name.at(4).ptPos.y() > -1280);
    QVERIFY(title.at(2).ptPos.y() < 1280);
}

// The moc output is included after this because the Q_OBJECT class is defined in a source file and
// not in a header.
SEAL_TEST_MAIN(TstOvalSeals)
#include "tst_ovalseals.moc"
