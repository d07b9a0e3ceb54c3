// The framed seals beside the round ones: triangle (11), diamond (12), the rectangular
// wheel seals (13, 14), the VAT seal (15), the square finance seal (16), the oval wheel
// seals (17, 18), the invoice seal (19) and the oval seal (20): their defaults, stream
// bodies, resize and drawing.
#include "core/CBianMa.h"
#include "core/CChenLine.h"
#include "core/CSealBase.h"
#include "core/CWenZi.h"
#include "core/CZhuanLun.h"
#include "core/SealFactory.h"
#include "seals/CFCWSeal.h"
#include "seals/CFaPZYSeal.h"
#include "seals/CLinXingSeal.h"
#include "seals/CSanJiaoSeal.h"
#include "seals/CZZTaxSeal.h"
#include "support/framedkinds.h"
#include "support/kindsteps.h"
#include "support/sealtest.h"

#include <QDataStream>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>

#include <cmath>
#include <functional>
#include <memory>

namespace {

// Builds a seal through the factory and hands ownership to the caller. The cast from the factory's
// return type yields null when the object is not a CSealBase, and defaults() is the test that
// checks for this; the others dereference the result at once, so a kind the factory cannot build
// shows up most clearly there.
std::unique_ptr<CSealBase> makeSeal(int type)
{
    return std::unique_ptr<CSealBase>(dynamic_cast<CSealBase *>(createSeal(SEAL_TYPE(type))));
}

// Writes the seal body alone into a fresh buffer. QDataStream keeps its default settings, so
// doubles come out as eight bytes, big-endian, which is what lets the tests search for hex
// patterns written in reading order.
QByteArray bodyBytes(const CSealBase &seal)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    seal.serialize(out);
    return bytes;
}

// Ten characters long. The invoice, finance row and ink texture tests count on that number, so a
// shorter or longer name would change their expected counts as well as the defaults table.
const char *const kCompany = "江屿青禾应用软件公司";
const char *const kCash = "现金(1)收讫";

// A straight horizontal run as the straight-sided kinds preset it (arc-on-top on).
WenZiDefaults lineRun(const char *text, double width, double height, double ziWidth,
                      double ziHeight, double yOffset, double span)
{
    // Fills in what the straight runs share: no horizontal offset, one row and the four closing
    // flags. A run that differs, such as the vertical one of the triangle or the two-row name of
    // the finance seal, is built here first and then has that one field changed.
    return {text, width, height, ziWidth, ziHeight, 0, yOffset, 1, span, true, true, false, true};
}

// Characters of text runs (filled, smaller than 6 mm) in drawing order.
QList<DrawnPrimitive> characters(const QList<DrawnPrimitive> &drawn)
{
    // Size tells characters from the other filled shapes: bounds are in page units, 100 to the
    // millimetre, so 600 is 6 mm. Unfilled outlines drop out through the invalid fill. White code
    // digits would pass too if small enough, so callers leave the code text empty when they count
    // characters.
    QList<DrawnPrimitive> glyphs;
    for (const DrawnPrimitive &p : drawn) {
        if (p.fill.isValid() && p.bounds.width() < 600 && p.bounds.height() < 600)
            glyphs.append(p);
    }
    return glyphs;
}

// The size check comes first because it leaves the function on a mismatch, which keeps the index
// valid for both lists. A failure here returns only from this helper, so a caller with more work
// to do has to ask QTest::currentTestFailed(). The message is the index of the first primitive
// that differs.
void compareDrawings(const QList<DrawnPrimitive> &drawn, const QList<DrawnPrimitive> &expected)
{
    QCOMPARE(drawn.size(), expected.size());
    for (int i = 0; i < drawn.size(); ++i)
        QVERIFY2(samePrimitive(drawn.at(i), expected.at(i)), qPrintable(QString::number(i)));
}

} // namespace

// Each slot ending in _data fills the table for the slot of the same name, and Qt Test runs the
// latter once per row. The slots share no members: each builds its own seal, so any of them can
// run alone. Seal fields are in millimetres, while SetSize() and the drawn coordinates are in page
// units, 100 to the millimetre, with y growing downward.
class TstFramedSeals : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void defaults_data();
    void defaults();
    void widenedValuesSurviveTheStream_data();
    void widenedValuesSurviveTheStream();
    void bodyLayout_data();
    void bodyLayout();
    void vatSealIgnoresItsTexts();
    void vatSealLosesInnerLineAndCodeInTheStreamOnly();
    void resizeScalesTheBoxes_data();
    void resizeScalesTheBoxes();
    void drawingOrder_data();
    void drawingOrder();
    void settersDropTheNoiseRaster_data();
    void settersDropTheNoiseRaster();
    void wheelBandGeometry_data();
    void wheelBandGeometry();
    void invoiceRingsShareOneEllipse();
    void triangleLastRunIsVertical();
    void diamondCodeRunsAlongTheDiamond();
    void financeNameInTwoRows_data();
    void financeNameInTwoRows();
    void financeRowsIgnoreTheRowCountAndLeaveRunOneAlone();
    void financeRowsFollowResizeAndStream();
    void financeInkTextureServesEveryStep();
};

void TstFramedSeals::init()
{
    // Turns any warning logged during a test into a failure. Qt Test drops this setting after each
    // test function, so it has to be made in init(), which runs before every one, and not once for
    // the whole class.
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
}

void TstFramedSeals::defaults_data()
{
    // Each row lists the frame, the four text runs in order, the two line elements, the wheel band
    // with its two form flags, and the code. A run given as g keeps the generic preset, a 20 x 8
    // mm box with 4 x 4.3 mm characters.
    QTest::addColumn<int>("type");
    QTest::addColumn<FramedSealDefaults>("expected");
    const WenZiDefaults &g = kGenericWenZi;
    const BianMaDefaults &code = kGenericBianMa;

    // The triangle's fourth run is the one vertical run in this table. It keeps its 39 x 10 mm
    // box, and the vertical layout uses the 10 mm height as its line length, as
    // triangleLastRunIsVertical() works out.
    WenZiDefaults transfer = lineRun("转讫", 39, 10, 3.5, 4, 9, 175);
    transfer.hengPai = false;
    // The height 38.97 is that of an equilateral triangle with a 45 mm side: 45 x sqrt(3) / 2 =
    // 38.97.
    QTest::newRow("三角印章 11") << 11 << FramedSealDefaults{
        5, 45, 38.97, 1.0, 0,
        {lineRun("江屿青禾软件公司", 33, 39, 3, 4, -14, 260), g,
         lineRun("转账", 15, 25, 4, 4, 1, 175), transfer},
        {0, 0}, {0, 0}, {0.5, 20, 6, 0, 0, 5.5}, false, false, code, true, false, 5, 5};
    QTest::newRow("棱形印章 12") << 12 << FramedSealDefaults{
        4, 45, 25, 1.0, 0,
        {lineRun("江屿澄川", 11, 6, 2.5, 3.5, -6, 260), g, g,
         lineRun("转讫", 11, 39, 3.5, 4, 6, 175)},
        {0, 0}, {0, 0.8}, {0.5, 20, 6, 0, 0, 0}, false, false,
        {"宋体", "", 0.5, 0.7, 3.8, 0, 30, 0, true, true, true, false}, true, false, 5, 5};
    // The two flags after the band's six numbers choose its form. False and true, as here, run the
    // top and bottom lines out to the frame; false and false close the box at its own width; true
    // and false, as in type 20, leave a single centre line.
    QTest::newRow("方转轮印章2 13") << 13 << FramedSealDefaults{
        0, 40, 30, 1.0, 0,
        {lineRun(kCompany, 36, 8, 2.5, 3, -11, 260), lineRun("临水路18号", 28, 8, 2.5, 3, -6, 260),
         g, lineRun(kCash, 35, 10, 3, 6, 9, 175)},
        {0, 0}, {0, 0}, {0.8, 7, 5, 0, 0, 0}, false, true, code, true, false, 5, 5};
    QTest::newRow("方转轮印章1 14") << 14 << FramedSealDefaults{
        0, 40, 30, 1.0, 0,
        {lineRun(kCompany, 36, 8, 3, 3.5, -11, 260), lineRun("临水路18号", 28, 8, 3, 3.5, -6, 260),
         g, lineRun(kCash, 35, 10, 4, 6, 9, 175)},
        {0, 0}, {0, 0}, {0.5, 20, 6, 0, 0, 0}, false, false, code, true, false, 5, 5};
    QTest::newRow("增值税章 15") << 15 << FramedSealDefaults{
        0, 50, 12, 0.3, 0,
        {lineRun(kCompany, 48, 11, 3, 5, 0, 235), g, g, g},
        {0, 0.8}, {0, 0.8}, {0, 20, 6, 0, 0, 0}, false, true, code, true, false, 5, 5};
    // The row count of 2 is part of the stored defaults, but the drawing splits the name into two
    // rows whatever this number says; financeRowsIgnoreTheRowCountAndLeaveRunOneAlone() holds it
    // to that.
    WenZiDefaults financeName = lineRun(kCompany, 18, 12, 3, 5, -3, 260);
    financeName.rowNum = 2;
    QTest::newRow("方财务印章 16") << 16 << FramedSealDefaults{
        1, 22, 22, 1.0, 1.2,
        {financeName, g, lineRun("财务专用章", 18, 6, 3.5, 4.5, 6.5, 175), g},
        {0, 0}, {0, 0.8}, {0, 0, 0, 0, 0, 0}, false, false, code, true, false, 5, 5};
    QTest::newRow("椭圆转轮印章2 17") << 17 << FramedSealDefaults{
        3, 47, 35, 1.0, 0,
        {{kCompany, 43, 31, 3, 4, 0, 0, 1, 145, false, true, true, true}, g, g,
         {kCash, 26, 39, 3, 5, 0, 9.5, 1, 90, true, true, false, false}},
        {0, 8}, {0, 0.8}, {0.8, 7, 5, 0, 0, 0}, false, true, code, false, false, 12, 20};
    // The long decimal 4.400000095367431640625 is the exact double value of the single-precision
    // number nearest 4.4. Shortening it to 4.4 would name a different double, with other bytes in
    // the stream.
    QTest::newRow("椭圆转轮印章1 18") << 18 << FramedSealDefaults{
        3, 47, 35, 1.2, 0,
        {{kCompany, 43, 31, 3, 4, 0, 0, 1, 180, true, true, true, true}, g, g,
         {kCash, 26, 39, 3, 4.400000095367431640625, 0, 9.5, 1, 90, true, true, false, false}},
        {0, 8}, {0, 0.8}, {0.5, 20, 6, 0, 0, 0}, false, false, code, false, false, 12, 20};
    QTest::newRow("发票专用章 19") << 19 << FramedSealDefaults{
        3, 40, 27, 1.0, 0,
        {{kCompany, 36, 23, 2.2000000476837158203125, 3.5, 0, 0, 1, 160, true, true, true, true},
         g, {"883312345678988", 30, 4, 2, 4, 0, 2, 1, 90, true, true, false, false},
         {"发票专用章", 36, 23, 3, 3.2000000476837158203125, 0, 0, 1, 90, false, true, true,
          false}},
        {0, 0}, {0, 0}, {0, 40, 6, 0, 0, 0}, true, false, code, true, false, 5, 5};
    QTest::newRow("椭圆印章 20") << 20 << FramedSealDefaults{
        3, 47, 35, 1.2, 0,
        {{"江屿青禾软件公司", 42, 30, 3, 4, 0, 0, 1, 165, false, true, true, true}, g, g,
         {"合同专用章", 24, 39, 4, 4, 0, 10, 1, 90, true, true, false, false}},
        {0, 8}, {0, 0}, {0.5, 40, 6, 12, 0, 0}, true, false, code, true, true, 15, 15};
}

void TstFramedSeals::defaults()
{
    QFETCH(int, type);
    QFETCH(FramedSealDefaults, expected);
    const std::unique_ptr<CSealBase> seal = makeSeal(type);
    QVERIFY(seal);
    // Reads the type back from the object, so that a factory entry that builds a neighbouring kind
    // fails here before the defaults are compared.
    QCOMPARE(int(seal->iSealType), type);
    compareFramedSealDefaults(*seal, expected);
}

void TstFramedSeals::widenedValuesSurviveTheStream_data()
{
    // The patterns are the big-endian bytes of two neighbouring doubles. Single precision has 23
    // fraction bits against 52, so a widened value ends in 29 zero bits: 2.2 as a plain double is
    // 400199999999999A, while the widened one is 40019999A0000000.
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("run");
    QTest::addColumn<bool>("height"); // the character height, else the width
    QTest::addColumn<double>("value");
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

// Checks the stored bytes first and then the way back, so both the writer and the reader have to
// keep the exact value.
void TstFramedSeals::widenedValuesSurviveTheStream()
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
    QVERIFY(!bytes.contains(plain));

    const std::unique_ptr<CSealBase> back = makeSeal(type);
    // Overwrites the two fields that the rows look at, so the expected value can come only from
    // the stream and not from the defaults of the new seal. A row for another field would need its
    // own line here.
    back->GetDiYiWenZiPtr()->dZiWidth = 9;
    back->GetDiSiWenZiPtr()->dZiHeight = 9;
    QDataStream in(bytes);
    back->deserialize(in, 3);
    // A status of Ok shows that the reader did not run past the end of the body.
    QCOMPARE(in.status(), QDataStream::Ok);
    // Only runs 0 and 3 are told apart: any index other than 0 reads the fourth run.
    const CWenZi *read = run == 0 ? back->GetDiYiWenZiPtr() : back->GetDiSiWenZiPtr();
    QCOMPARE(height ? read->dZiHeight : read->dZiWidth, value);
}

void TstFramedSeals::bodyLayout_data()
{
    // The column full selects the eight-record body. The VAT seal writes six, leaving out the
    // inner line and the code, the same two that vatSealLosesInnerLineAndCodeInTheStreamOnly()
    // finds back at their defaults.
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("full");
    QTest::newRow("三角印章: eight records") << 11 << true;
    QTest::newRow("棱形印章: eight records") << 12 << true;
    QTest::newRow("方转轮印章2: eight records") << 13 << true;
    QTest::newRow("方转轮印章1: eight records") << 14 << true;
    QTest::newRow("增值税章: six records") << 15 << false;
    QTest::newRow("方财务印章: eight records") << 16 << true;
    // Kinds 17 and 18 declare their elements in another order; the body keeps the
    // common one.
    QTest::newRow("椭圆转轮印章2: eight records") << 17 << true;
    QTest::newRow("椭圆转轮印章1: eight records") << 18 << true;
    QTest::newRow("发票专用章: eight records") << 19 << true;
    QTest::newRow("椭圆印章: eight records") << 20 << true;
}

void TstFramedSeals::bodyLayout()
{
    QFETCH(int, type);
    QFETCH(bool, full);
    const std::unique_ptr<CSealBase> seal = makeSeal(type);
    // Moves the inner line, the other line, the code and the second run off their defaults, with a
    // different value for each line width. Two line records written in swapped order, or a record
    // written from defaults, then change the bytes and fail the comparison.
    seal->GetNeiKuangPtr()->dLineWidth = 0.3;
    seal->GetChenXianPtr()->dLineWidth = 0.2;
    seal->GetSealBianMaPtr()->strText = QStringLiteral("0011");
    seal->GetDiErWenZiPtr()->strText = QStringLiteral("乙");
    QCOMPARE(bodyBytes(*seal), framedBodyByRecords(*seal, full));
}

void TstFramedSeals::vatSealIgnoresItsTexts()
{
    // All four constructor texts differ from the defaults, so a constructor that used one of them
    // would give a body unlike that of the seal built from empty texts.
    const CZZTaxSeal given(QStringLiteral("甲"), QStringLiteral("乙"), QStringLiteral("丙"),
                           QStringLiteral("丁"));
    // The braces matter: with parentheses, a list of QString() arguments would be read as the
    // declaration of a function.
    const CZZTaxSeal empty{QString(), QString(), QString(), QString()};
    QCOMPARE(given.diYiWenZi.strText, QStringLiteral("江屿青禾应用软件公司"));
    QVERIFY(given.diErWenZi.strText.isEmpty());
    QCOMPARE(bodyBytes(given), bodyBytes(empty));
}

void TstFramedSeals::vatSealLosesInnerLineAndCodeInTheStreamOnly()
{
    // Changes nearly every element, then sends the seal down two paths. CSealBase::Copy() has to
    // keep the inner line and the code; the stream has to return those two as defaults and
    // everything else as set. The checks on the other fields show that the reader stays in step
    // although two records are absent.
    CZZTaxSeal seal{QString(), QString(), QString(), QString()};
    QVERIFY(seal.SetNeiKuang(CChenLine(0.5, 1.0)));
    CBianMa code;
    code.strText = QStringLiteral("12345");
    QVERIFY(seal.SetSealBianMa(code));
    seal.SetChenXian(CChenLine(0.2, 0.6));
    seal.SetZhuanLunXian(CZhuanLun(0.4, 18, 5, 0, 0, 0, false, true));
    seal.diErWenZi.strText = QStringLiteral("发票专用");
    seal.SetCenterPt(QPointF(30, 40));
    seal.SetColor(QColor(0, 0, 255));
    seal.SetYangSeal(false);

    // Copy and paste keep both.
    const std::unique_ptr<CSealBase> copy(CSealBase::Copy(&seal));
    // Starts from values that occur nowhere else in the test, so the two comparisons below prove
    // that GetNeiKuang() filled the line in.
    CChenLine line(9, 9);
    QVERIFY(copy->GetNeiKuang(line));
    QCOMPARE(line.dLineWidth, 0.5);
    QCOMPARE(line.dJianJu, 1.0);
    QCOMPARE(copy->GetSealBianMaPtr()->strText, QStringLiteral("12345"));

    // A trip through an item list brings back the kind's defaults for these two only.
    const std::unique_ptr<CSealBase> read = throughItemList(seal);
    // A borrowed pointer to the concrete type, needed to reach the elements directly; the object
    // stays owned by read.
    auto *back = dynamic_cast<CZZTaxSeal *>(read.get());
    QVERIFY(back);
    QCOMPARE(back->neiKuang.dLineWidth, 0.0);
    QCOMPARE(back->neiKuang.dJianJu, 0.8);
    QVERIFY(back->sealBianMa.strText.isEmpty());
    // The code's character width of 0.8 is the kind's default, which shows a whole default code
    // and not just an emptied text.
    QCOMPARE(back->sealBianMa.dZiWidth, 0.8);
    QCOMPARE(back->chenXian.dLineWidth, 0.2);
    QCOMPARE(back->chenXian.dJianJu, 0.6);
    QCOMPARE(back->zhuanLunXian.dLineWidth, 0.4);
    QCOMPARE(back->zhuanLunXian.dWidth, 18.0);
    QCOMPARE(back->diErWenZi.strText, QStringLiteral("发票专用"));
    QCOMPARE(back->diYiWenZi.strText, QStringLiteral("江屿青禾应用软件公司"));
    QCOMPARE(back->GetCenterPt(), QPointF(30, 40));
    QCOMPARE(back->sealColor, QColor(0, 0, 255));
    QVERIFY(!back->bYangSeal);
}

// Each box scales by the ratio of new to old frame size, separately per axis, while character
// sizes stay as they were. For the oval seal at half height, 17.5 / 35 = 0.5 turns the 24 x 39 box
// into 24 x 19.5 and leaves its 4 x 4 characters alone. The runs with no text scale as well: 20 x
// 8 becomes 20 x 4.
void TstFramedSeals::resizeScalesTheBoxes_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QSizeF>("frame");
    QTest::addColumn<QList<QSizeF>>("boxes");
    QTest::addColumn<QList<QSizeF>>("characters");
    QTest::newRow("triangle twice as wide")
        << 11 << QSizeF(90, 38.97) << QList<QSizeF>{{66, 39}, {40, 8}, {30, 25}, {78, 10}}
        << QList<QSizeF>{{3, 4}, {4, 4.3}, {4, 4}, {3.5, 4}};
    QTest::newRow("wheel seal 1 twice as wide")
        << 14 << QSizeF(80, 30) << QList<QSizeF>{{72, 8}, {56, 8}, {40, 8}, {70, 10}}
        << QList<QSizeF>{{3, 3.5}, {3, 3.5}, {4, 4.3}, {4, 6}};
    QTest::newRow("finance seal twice the size")
        << 16 << QSizeF(44, 44) << QList<QSizeF>{{36, 24}, {40, 16}, {36, 12}, {40, 16}}
        << QList<QSizeF>{{3, 5}, {4, 4.3}, {3.5, 4.5}, {4, 4.3}};
    QTest::newRow("oval wheel seal 2 twice as wide")
        << 17 << QSizeF(94, 35) << QList<QSizeF>{{86, 31}, {40, 8}, {40, 8}, {52, 39}}
        << QList<QSizeF>{{3, 4}, {4, 4.3}, {4, 4.3}, {3, 5}};
    QTest::newRow("invoice twice the size")
        << 19 << QSizeF(80, 54) << QList<QSizeF>{{72, 46}, {40, 16}, {60, 8}, {72, 46}}
        << QList<QSizeF>{{2.2000000476837158203125, 3.5}, {4, 4.3}, {2, 4},
                         {3, 3.2000000476837158203125}};
    QTest::newRow("oval seal half as high")
        << 20 << QSizeF(47, 17.5) << QList<QSizeF>{{42, 15}, {20, 4}, {20, 4}, {24, 19.5}}
        << QList<QSizeF>{{3, 4}, {4, 4.3}, {4, 4.3}, {4, 4}};
}

void TstFramedSeals::resizeScalesTheBoxes()
{
    QFETCH(int, type);
    QFETCH(QSizeF, frame);
    QFETCH(QList<QSizeF>, boxes);
    QFETCH(QList<QSizeF>, characters);
    const std::unique_ptr<CSealBase> seal = makeSeal(type);
    // Taken before the resize, because these three must come through it unscaled: the corner value
    // of the frame and the width and height of the wheel band.
    const double corner = seal->mainKuang.dQieJiao;
    const double bandWidth = seal->GetZhuanLunXianPtr()->dWidth;
    const double bandHeight = seal->GetZhuanLunXianPtr()->dHeight;
    // SetSize() takes page units, hence the factor 100, while the frame keeps millimetres.
    seal->SetSize(frame.width() * 100, frame.height() * 100);
    QCOMPARE(seal->mainKuang.dWidth, frame.width());
    QCOMPARE(seal->mainKuang.dHeight, frame.height());
    // The triangle keeps its direction.
    QCOMPARE(seal->mainKuang.dQieJiao, corner);
    const CWenZi *runs[4] = {seal->GetDiYiWenZiPtr(), seal->GetDiErWenZiPtr(),
                             seal->GetDiSanWenZiPtr(), seal->GetDiSiWenZiPtr()};
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(QSizeF(runs[i]->dWidth, runs[i]->dHeight), boxes.at(i));
        QCOMPARE(QSizeF(runs[i]->dZiWidth, runs[i]->dZiHeight), characters.at(i));
        // The resize lays every run out again at once, even a run with empty text, and does not
        // wait for the next drawing.
        QVERIFY(runs[i]->bPtsValid);
    }
    QCOMPARE(seal->GetZhuanLunXianPtr()->dWidth, bandWidth);
    QCOMPARE(seal->GetZhuanLunXianPtr()->dHeight, bandHeight);
}

void TstFramedSeals::drawingOrder_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("secondRunFirst");
    QTest::newRow("三角印章") << 11 << false;
    QTest::newRow("棱形印章") << 12 << false;
    QTest::newRow("方转轮印章2") << 13 << false;
    QTest::newRow("方转轮印章1") << 14 << false;
    QTest::newRow("增值税章: inner line and code drawn though not stored") << 15 << false;
    QTest::newRow("方财务印章: two rows in the place of run 1") << 16 << false;
    QTest::newRow("椭圆转轮印章2") << 17 << false;
    QTest::newRow("椭圆转轮印章1") << 18 << false;
    QTest::newRow("发票专用章") << 19 << false;
    QTest::newRow("椭圆印章: run 2 before run 1") << 20 << true;
}

// Compares one whole drawing with the same seal drawn step by step in the expected order. Both
// come from one object, so the test is about order and completeness; the shapes themselves are
// checked elsewhere.
void TstFramedSeals::drawingOrder()
{
    QFETCH(int, type);
    QFETCH(bool, secondRunFirst);
    std::unique_ptr<CSealBase> seal = makeSeal(type);
    // Every step has to draw something, since a step that draws nothing could stand anywhere in
    // the order without being noticed.
    switchEveryStepOn(*seal);
    const QList<DrawnPrimitive> drawn = recordDrawing(*seal);
    const SealDrawStep first = secondRunFirst ? SealDrawStep::WenZi2 : SealDrawStep::WenZi1;
    const SealDrawStep second = secondRunFirst ? SealDrawStep::WenZi1 : SealDrawStep::WenZi2;
    compareDrawings(drawn, drawingOfSteps(*seal, {SealDrawStep::MainKuang, SealDrawStep::NeiKuang,
                                                  SealDrawStep::ChenXian, SealDrawStep::BianMa,
                                                  SealDrawStep::ZhuanLun, first, second,
                                                  SealDrawStep::WenZi3, SealDrawStep::WenZi4,
                                                  SealDrawStep::SealIcon}));
    // A failure inside compareDrawings() does not leave this function, so without the check the
    // copy would be compared as well and report the same fault twice.
    if (QTest::currentTestFailed())
        return;
    // A copy draws the same.
    const std::unique_ptr<CSealBase> copy(CSealBase::Copy(seal.get()));
    compareDrawings(recordDrawing(*copy), drawn);
}

void TstFramedSeals::settersDropTheNoiseRaster_data()
{
    QTest::addColumn<int>("type");
    QTest::newRow("方转轮印章2") << 13;
    QTest::newRow("方转轮印章1") << 14;
    QTest::newRow("增值税章") << 15;
    QTest::newRow("椭圆转轮印章2") << 17;
}

void TstFramedSeals::settersDropTheNoiseRaster()
{
    QFETCH(int, type);
    std::unique_ptr<CSealBase> seal = makeSeal(type);
    // With noise set, drawing leaves a raster of the whole seal in sealImg. A setter that kept it
    // would let the old picture show after the change, so each one has to empty the image.
    seal->SetNoice(20);
    // The page exists only to make DrawObject() run; its pixels are never read, so it is not
    // filled first.
    const auto draw = [&seal] {
        QImage page(200, 200, QImage::Format_ARGB32);
        QPainter painter(&page);
        seal->DrawObject(&painter);
    };
    CWenZi run;
    run.strText = QStringLiteral("新");
    // The lambdas refer to the seal and the run above, so both must outlive the array. Each has to
    // report success as well as drop the raster.
    const std::function<bool()> setters[] = {
        [&] { return seal->SetDiYiWenZi(run); },
        [&] { return seal->SetDiErWenZi(run); },
        [&] { return seal->SetDiSanWenZi(run); },
        [&] { return seal->SetDiSiWenZi(run); },
        [&] { return seal->SetNeiKuang(CChenLine(0.3, 1)); },
        [&] { return seal->SetChenXian(CChenLine(0.3, 1)); },
        [&] { return seal->SetZhuanLunXian(CZhuanLun(0.3, 10, 4, 0, 0, 0, false, false)); },
        [&] { return seal->SetSealBianMa(CBianMa()); },
    };
    for (const auto &set : setters) {
        // Draws anew in each round, because the setter before has just emptied the image;
        // otherwise every setter after the first would pass without doing anything.
        draw();
        QVERIFY(!seal->sealImg.isNull());
        QVERIFY(set());
        QVERIFY(seal->sealImg.isNull());
    }
    // The next drawing rasters the seal again.
    draw();
    QVERIFY(!seal->sealImg.isNull());
}

void TstFramedSeals::wheelBandGeometry_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<double>("pen");
    QTest::addColumn<QList<QLineF>>("lines");
    // A box of half width w, top and bottom at y0 and y1 (page units, y down), or a box
    // whose top and bottom lines run out to +-x.
    const auto box = [](double w, double y0, double y1, double x) {
        // Top and bottom are each drawn as two halves meeting at x = 0, which with the two sides
        // makes six lines. For a closed box x equals w. The triangle's box is centred at -550, so
        // its 600 units of height run from -850 to -250.
        return QList<QLineF>{{-x, y1, 0, y1}, {-x, y0, 0, y0}, {x, y0, 0, y0},
                             {0, y1, x, y1},  {-w, y0, -w, y1}, {w, y0, w, y1}};
    };
    QTest::newRow("三角印章: closed 20 x 6 box 5.5 mm up")
        << 11 << 50.0 << box(1000, -850, -250, 1000);
    QTest::newRow("棱形印章: closed 20 x 6 box") << 12 << 50.0 << box(1000, -300, 300, 1000);
    // The 40 mm frame with a 1 mm line: the lines reach x = +-19 mm.
    QTest::newRow("方转轮印章2: 7 x 5 box, lines to the frame")
        << 13 << 80.0 << box(350, -250, 250, 1900);
    QTest::newRow("方转轮印章1: closed 20 x 6 box") << 14 << 50.0 << box(1000, -300, 300, 1000);
    // 47 x 35 frame, line 1.0: inner ellipse semi-axes 22.5 and 16.5 mm; at 2.5 mm from
    // the centre its half chord is 22.5 x sqrt(1 - (2.5 / 16.5)^2) = 22.24 mm.
    QTest::newRow("椭圆转轮印章2: 7 x 5 box, lines to the frame")
        << 17 << 80.0
        << box(350, -250, 250, 2250 * std::sqrt(1 - (250.0 / 1650) * (250.0 / 1650)));
    QTest::newRow("椭圆转轮印章1: closed 20 x 6 box") << 18 << 50.0 << box(1000, -300, 300, 1000);
    // The 40 mm line reaches from -20 to 20 mm, and the 12 mm gap takes out -6 to 6, which leaves
    // two pieces of 14 mm each. The band's height of 6 mm plays no part in this form.
    QTest::newRow("椭圆印章: 40 mm centre line, 12 mm gap")
        << 20 << 50.0 << QList<QLineF>{{-2000, 0, -600, 0}, {600, 0, 2000, 0}};
    QTest::newRow("发票专用章: line width 0, nothing") << 19 << 0.0 << QList<QLineF>{};
}

void TstFramedSeals::wheelBandGeometry()
{
    QFETCH(int, type);
    QFETCH(double, pen);
    QFETCH(QList<QLineF>, lines);
    const std::unique_ptr<CSealBase> seal = makeSeal(type);
    const QList<QLineF> drawn = linesDrawnWithPen(*seal, pen);
    // The message gives the number of lines found, which tells a missing or extra line from one in
    // the wrong place.
    QVERIFY2(sameSegments(drawn, lines), qPrintable(QString::number(drawn.size())));
}

void TstFramedSeals::invoiceRingsShareOneEllipse()
{
    CFaPZYSeal seal;
    // Stretches the axes by different factors, 60 / 40 = 1.5 and 30 / 27 = 1.11, so a mix-up of
    // width and height shows. The box becomes 54 x 25.56 mm, and half that height is the 1277.8 of
    // the limits below.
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
    // The middle of each run near the top and the bottom of the same ellipse
    // (semi-axis 1277.8 page units).
    QVERIFY(name.at(4).ptPos.y() < 0 && name.at(4).ptPos.y() > -1280);
    QVERIFY(title.at(2).ptPos.y() > 0 && title.at(2).ptPos.y() < 1280);
}

void TstFramedSeals::triangleLastRunIsVertical()
{
    CSanJiaoSeal seal;
    CWenZi &run = seal.diSiWenZi;
    // A new seal has no placements until it is drawn or resized, so the layout is asked for
    // directly.
    run.InitWenZiPtArr();
    // A vertical line 10 mm long, 4 to 14 mm below the centre, half a character height
    // left of it; two 3.5 mm characters share the 3 mm left over in three gaps.
    QCOMPARE(run.lstZiPt.size(), 2);
    // The run is centred 9 mm down and starts at 900 - 500 = 400. The first gap of 100 gives 500;
    // one character of 350 and the next gap give 950. The x of -200 is half the 4 mm character
    // height.
    QCOMPARE(run.lstZiPt.at(0).ptPos, QPointF(-200, 500));
    QCOMPARE(run.lstZiPt.at(1).ptPos, QPointF(-200, 950));
    // 90 degrees, through the layout's pi of 3.1415926.
    QVERIFY(std::abs(run.lstZiPt.at(0).dAngle - 90) < 1e-5);
    QVERIFY(std::abs(run.lstZiPt.at(1).dAngle - 90) < 1e-5);

    // Turned horizontal, the run lies on a line as long as its 39 mm box width.
    run.bHengPai = true;
    // The stored placements belong to the vertical form, so they are marked stale before the
    // layout is asked for again.
    run.bPtsValid = false;
    run.InitWenZiPtArr();
    const double gap = (3900 - 2 * 350) / 3.0;
    QCOMPARE(run.lstZiPt.size(), 2);
    // The gap is 3200 / 3 = 1066.7, which puts the characters at x = -883.3 and 533.3. The y of
    // 1100 is the 9 mm offset plus half the character height.
    QCOMPARE(run.lstZiPt.at(0).ptPos, QPointF(-1950 + gap, 1100));
    QCOMPARE(run.lstZiPt.at(1).ptPos, QPointF(-1950 + 2 * gap + 350, 1100));
    QCOMPARE(run.lstZiPt.at(0).dAngle, 0.0);
}

void TstFramedSeals::diamondCodeRunsAlongTheDiamond()
{
    CLinXingSeal seal;
    // "江屿澄川" and "转讫"; the code has no text yet.
    QCOMPARE(characters(recordDrawing(seal)).size(), 4 + 2);

    // White digits (on the frame line) and their rotation on the page.
    const auto digitAngles = [](CSealBase &item) {
        RecordingPaintDevice device;
        QPainter painter(&device);
        item.DrawObject(&painter);
        painter.end();
        QList<QPair<double, QPointF>> digits;
        for (const RecordedOp &op : device.ops()) {
            if (op.isFilled() && op.brush.color() == QColor(255, 255, 255))
                digits.append({std::atan2(op.transform.m12(), op.transform.m11()) * 180 / M_PI,
                               op.deviceOutline().boundingRect().center()});
        }
        return digits;
    };
    seal.sealBianMa.strText = QStringLiteral("12345");
    // Drops any raster left by the drawing above, so the next one is made with the new code text.
    seal.sealImg = QImage();
    // Along the lower-left edge, turned to its slant atan(25 / 45).
    const auto along = digitAngles(seal);
    QCOMPARE(along.size(), 5);
    for (const auto &digit : along) {
        // atan(25 / 45) is 29.05 degrees, the slope from the left corner at (-22.5, 0) down to the
        // bottom corner at (0, 12.5). The signs of x and y then place each digit in that
        // lower-left quarter.
        QVERIFY(std::abs(digit.first - std::atan2(25.0, 45.0) * 180 / M_PI) < 0.01);
        QVERIFY(digit.second.x() < 0 && digit.second.y() > 0);
    }

    // On another frame shape the code takes the straight form, upright.
    seal.mainKuang.kuangType = KUANG_JUXING;
    const auto straight = digitAngles(seal);
    QCOMPARE(straight.size(), 5);
    for (const auto &digit : straight)
        QVERIFY(std::abs(digit.first) < 1e-6);
}

void TstFramedSeals::financeNameInTwoRows_data()
{
    // The upper row takes half the units, rounded up: seven split into four and three, and a
    // single one leaves the lower row empty.
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("upper");
    QTest::addColumn<int>("lower");
    QTest::newRow("ten units: five and five") << QStringLiteral("江屿青禾应用软件公司") << 5 << 5;
    QTest::newRow("seven units: four and three") << QStringLiteral("一一一一口口口") << 4 << 3;
    QTest::newRow("one unit: upper row only") << QStringLiteral("口") << 1 << 0;
    QTest::newRow("empty: no rows") << QString() << 0 << 0;
}

void TstFramedSeals::financeNameInTwoRows()
{
    QFETCH(QString, text);
    QFETCH(int, upper);
    QFETCH(int, lower);
    CFCWSeal seal;
    seal.diYiWenZi.strText = text;
    // The rows are told apart by height on the page, since the drawing gives no other sign of
    // which run a character belongs to.
    const QList<DrawnPrimitive> glyphs = characters(recordDrawing(seal));

    // Upper row 5 mm high at -6.5 mm, lower row at 0.5 mm, "财务专用章" at 6.5 mm.
    QList<DrawnPrimitive> upperRow, lowerRow, title;
    // Start values that keep the order check true when a row is empty: with one unit the upper row
    // starts at index 0 and -1 is still below it.
    int lastLower = -1;
    int firstUpper = glyphs.size();
    for (int i = 0; i < glyphs.size(); ++i) {
        const double y = glyphs.at(i).bounds.center().y();
        // The 12 mm name box at -3 mm runs from -9 to 3 mm. The upper row hangs from its top edge
        // and the lower one stands on its bottom edge, so their centres are -6.5 and 0.5 mm, and
        // the limits at -3 and 3 mm fall well between the three lines of text.
        if (y < -300) {
            upperRow.append(glyphs.at(i));
            firstUpper = std::min(firstUpper, i);
        } else if (y < 300) {
            lowerRow.append(glyphs.at(i));
            lastLower = i;
        } else {
            title.append(glyphs.at(i));
        }
    }
    QCOMPARE(upperRow.size(), upper);
    QCOMPARE(lowerRow.size(), lower);
    QCOMPARE(title.size(), 5);
    // The lower row is drawn first; each row reads left to right.
    QVERIFY(lastLower < firstUpper);
    for (const QList<DrawnPrimitive> *row : {&upperRow, &lowerRow}) {
        for (int i = 1; i < row->size(); ++i)
            QVERIFY(row->at(i - 1).bounds.center().x() < row->at(i).bounds.center().x());
    }
    // In reading order: the flat "一" of the first units on the upper row.
    if (text.startsWith(QStringLiteral("一"))) {
        // The text starts with four flat strokes followed by three square characters. Strokes
        // under 1.5 mm high on top and shapes over 3 mm high below prove that the first units go
        // to the upper row, although the lower one is drawn first.
        for (const DrawnPrimitive &p : upperRow)
            QVERIFY(p.bounds.height() < 150);
        for (const DrawnPrimitive &p : lowerRow)
            QVERIFY(p.bounds.height() > 300);
    }
}

// Compares the default drawing with one made after the row count is set to 1. The checks that
// follow show that the drawing leaves no trace in run 1: no placements, and the box height and
// offset as preset.
void TstFramedSeals::financeRowsIgnoreTheRowCountAndLeaveRunOneAlone()
{
    CFCWSeal seal;
    const QList<DrawnPrimitive> two = recordDrawing(seal);
    seal.diYiWenZi.iRowNum = 1;
    // Forces a fresh drawing, so the comparison cannot be met by a raster kept from the first one.
    seal.sealImg = QImage();
    compareDrawings(recordDrawing(seal), two);
    // Run 1 itself is never laid out by the drawing.
    QVERIFY(!seal.diYiWenZi.bPtsValid);
    QVERIFY(seal.diYiWenZi.lstZiPt.isEmpty());
    QCOMPARE(seal.diYiWenZi.dHeight, 12.0);
    QCOMPARE(seal.diYiWenZi.dYOffset, -3.0);
}

void TstFramedSeals::financeRowsFollowResizeAndStream()
{
    CFCWSeal seal;
    // The title keeps its offset of 6.5 mm through the resize and would land at the height of the
    // new lower row, so it is emptied and only the ten characters of the name remain.
    seal.diSanWenZi.strText.clear();
    seal.SetSize(4400, 4400);
    // Box 36 x 24 at -3 mm: rows one character (5 mm) high at -12.5 and 6.5 mm, though
    // run 1 now holds placements of its own.
    QVERIFY(seal.diYiWenZi.bPtsValid);
    // The box now runs from -15 to 9 mm: 5 mm rows at its two edges have their centres at -12.5
    // and 6.5 mm. The 2 mm tolerance covers glyphs that do not fill their cell, and the rows lie
    // 19 mm apart, so they cannot be confused.
    const auto checkRows = [](CSealBase &item) {
        const QList<DrawnPrimitive> glyphs = characters(recordDrawing(item));
        QCOMPARE(glyphs.size(), 10);
        for (int i = 0; i < 10; ++i) {
            const double expectedY = i < 5 ? 650 : -1250; // lower row drawn first
            QVERIFY2(std::abs(glyphs.at(i).bounds.center().y() - expectedY) < 200,
                     qPrintable(QString::number(glyphs.at(i).bounds.center().y())));
        }
    };
    checkRows(seal);
    // The checks inside the lambda return only from the lambda, so a failure has to be asked for
    // here before going on to the stream.
    if (QTest::currentTestFailed())
        return;
    const std::unique_ptr<CSealBase> back = throughItemList(seal);
    QVERIFY(back);
    checkRows(*back);
}

// Counts the primitives drawn with a texture in place of a plain colour. The sum is 40, and it is
// a lower limit, so a step that falls back to a plain colour fails the test while extra textured
// pieces do not.
void TstFramedSeals::financeInkTextureServesEveryStep()
{
    CFCWSeal seal;
    switchEveryStepOn(seal);
    // Frame, two lines, 13 code digits, 6 band lines, 10 + 1 + 5 + 1 characters, star.
    QVERIFY(countTexturedPrimitives(seal) >= 1 + 2 + 13 + 6 + 17 + 1);
}

// The test class is declared in a source file, so its moc output has to be included after the
// class, as done below; without it the Q_OBJECT members would have no definitions.
SEAL_TEST_MAIN(TstFramedSeals)
#include "tst_framedseals.moc"
