// The base seal item: defaults, setters and their cache rules, copying, bounds and the
// base stream body.
#include "core/CSealBase.h"
#include "core/CBianMa.h"
#include "core/CChenLine.h"
#include "core/CWenZi.h"
#include "core/CZhuanLun.h"
#include "core/SealFactory.h"
#include "seals/CImageSeal.h"
#include "seals/CShuiPXSeal.h"
#include "support/sealtest.h"

#include <QDataStream>
#include <QGraphicsScene>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>

namespace {

// A kind with one text run, enough to show the virtual element interface at work.
class OneRunSeal : public CSealBase
{
public:
    // The red set here is the colour that the "same colour" row of cacheRules passes again, so the
    // two must stay equal. The kind is written by hand because the base constructor takes just a
    // centre and a colour.
    OneRunSeal() : CSealBase(QPointF(0, 0), QColor(255, 0, 0)) { iSealType = ST_SHUPWENZI; }
    bool SetDiYiWenZi(const CWenZi &run) override
    {
        diYiWenZi = run;
        // Counts calls, so that sameFontOnlyForRunsWithText can tell a font change that went
        // through this setter from one that was skipped.
        ++sets;
        // The setter drops the raster itself and leaves the emblem picture and the pattern path
        // alone, which is what the last row of cacheRules expects.
        sealImg = QImage();
        return true;
    }
    bool GetDiYiWenZi(CWenZi &run) override
    {
        run = diYiWenZi;
        return true;
    }
    CWenZi *GetDiYiWenZiPtr() override { return &diYiWenZi; }
    CWenZi diYiWenZi;
    int sets = 0;
};

// Opaque black, 4 by 4. Being non-null is enough for the cache tests;
// copyKeepsLookButNotPatternLines also relies on the black, which turns white in the emblem and
// takes the seal colour in the texture.
QImage filledImage()
{
    QImage image(4, 4, QImage::Format_ARGB32);
    image.fill(QColor(0, 0, 0));
    return image;
}

// Puts something in each cache so that a test can see which ones a change drops.
void fillCaches(CSealBase &seal)
{
    seal.sealImg = filledImage();
    seal.sealIcon.iconImage = filledImage();
    // Asking for the picture once makes the emblem build tmpImg from iconImage, so iconImage has
    // to be set first.
    seal.sealIcon.getImage(nullptr);
    // Just the flag is raised, no path is built: cacheRules looks at nothing but the flag.
    seal.mainKuang.wenLine.bPathValid = true;
}

// Gives the item's stream body as bytes. Comparing two such arrays compares every field the body
// holds at once, including those a test does not name.
QByteArray bodyOf(const CSealBase &seal)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    seal.serialize(out);
    return bytes;
}

} // namespace

class TestSealBase : public QObject
{
    Q_OBJECT

private slots:
    void defaults();
    void cacheRules_data();
    void cacheRules();
    void noiseLevelRange();
    void emblemSwitches();
    void sealRectOfTurnedFrame();
    void centreIsTakenExactly_data();
    void centreIsTakenExactly();
    void toolkitGeometryIsThePageRectangle_data();
    void toolkitGeometryIsThePageRectangle();
    void inkOfWideLines_data();
    void inkOfWideLines();
    void inkOfAMovedRun();
    void setSizeScalesEmblem_data();
    void setSizeScalesEmblem();
    void setSizeIgnoresNonFiniteSides_data();
    void setSizeIgnoresNonFiniteSides();
    void copyKeepsLookButNotPatternLines();
    void copyOfItemsWithoutClass();
    void sameFontOnlyForRunsWithText();
    void sameFontLaysLatinRunOutAgain_data();
    void sameFontLaysLatinRunOutAgain();
    void elementInterfaceOfBase();
    void bodyRoundTrip_data();
    void bodyRoundTrip();
    void unknownVersionReadsFrameAndEmblemOnly();
    void embossOffGivesEmblemBack_data();
    void embossOffGivesEmblemBack();
};

void TestSealBase::defaults()
{
    // Neither coordinate is 0 and the two differ, so a constructor that dropped or swapped them
    // would show in GetCenterPt.
    const CSealBase seal(QPointF(12, 34), QColor(0, 0, 255));
    QCOMPARE(seal.iState, 2);
    QCOMPARE(seal.bReserved, false);
    QCOMPARE(seal.sealColor, QColor(0, 0, 255));
    QCOMPARE(seal.bYangSeal, true);
    QCOMPARE(seal.dRotate, 0.0);
    QCOMPARE(seal.bMirror, false);
    QCOMPARE(seal.iNoice, 0);
    QCOMPARE(seal.bEmboss, false);
    QCOMPARE(seal.iYinNiMiDu, 1);
    QVERIFY(seal.kuoZhanMap.isNull());
    QVERIFY(!seal.pTmpKuoZhanBmp);
    QCOMPARE(seal.bKuoZhanYinNi, false);
    QCOMPARE(seal.mainKuang.dWidth, 20.0);
    QCOMPARE(seal.mainKuang.dHeight, 20.0);
    QCOMPARE(seal.mainKuang.dLineWidth, 1.0);
    QCOMPARE(int(seal.mainKuang.kuangType), int(KUANG_JUXING));
    // An emblem is switched on from the start although it has no picture yet: bHasIcon and a null
    // iconImage may occur together.
    QCOMPARE(seal.sealIcon.bHasIcon, true);
    QCOMPARE(seal.sealIcon.dWidth, 5.0);
    QCOMPARE(seal.sealIcon.dHeight, 5.0);
    QVERIFY(seal.sealIcon.iconImage.isNull());
    QVERIFY(seal.sealImg.isNull());
    QCOMPARE(seal.GetCenterPt(), QPointF(12, 34));
    QVERIFY(seal.flags() & QGraphicsItem::ItemIsMovable);
    QVERIFY(seal.flags() & QGraphicsItem::ItemIsSelectable);
}

void TestSealBase::cacheRules_data()
{
    using Change = std::function<void(CSealBase &)>;
    // QFETCH checks the type of a column, so the alias here and the one in cacheRules must name
    // the same std::function signature.
    QTest::addColumn<Change>("change");
    // The three flags answer, in this order, whether sealImg is null, whether the emblem's tmpImg
    // is null and whether bPathValid is false after the change.
    QTest::addColumn<bool>("rasterDropped");
    QTest::addColumn<bool>("emblemPictureDropped");
    QTest::addColumn<bool>("patternPathInvalid");

    QTest::newRow("SetColor, other colour")
        << Change([](CSealBase &s) { s.SetColor(QColor(0, 0, 255)); }) << true << true << false;
    // Setting the present colour again still costs the raster, but the tinted emblem picture
    // survives because its colour has not changed.
    QTest::newRow("SetColor, same colour")
        << Change([](CSealBase &s) { s.SetColor(QColor(255, 0, 0)); }) << true << false << false;
    QTest::newRow("SetYangSeal off")
        << Change([](CSealBase &s) { s.SetYangSeal(false); }) << true << true << false;
    // Same rule as for the colour: the raster goes on any call, the emblem picture just when the
    // style really changes.
    QTest::newRow("SetYangSeal unchanged")
        << Change([](CSealBase &s) { s.SetYangSeal(true); }) << true << false << false;
    QTest::newRow("SetSealIcon")
        << Change([](CSealBase &s) { s.SetSealIcon(CIcon()); }) << true << true << false;
    QTest::newRow("SetNoice")
        << Change([](CSealBase &s) { s.SetNoice(30); }) << true << true << false;
    // 101 lies one above the highest level, so the call is refused as a whole and must not touch a
    // cache either.
    QTest::newRow("SetNoice out of range")
        << Change([](CSealBase &s) { s.SetNoice(101); }) << false << false << false;
    QTest::newRow("SetStarIcon")
        << Change([](CSealBase &s) { s.SetStarIcon(true); }) << true << false << false;
    QTest::newRow("SetHasIcon off")
        << Change([](CSealBase &s) { s.SetHasIcon(false); }) << true << false << false;
    // Unlike SetColor and SetYangSeal, this setter leaves the raster alone when the value is
    // already the present one.
    QTest::newRow("SetHasIcon unchanged")
        << Change([](CSealBase &s) { s.SetHasIcon(true); }) << false << false << false;
    // From 20 by 20 mm to 30 by 10 mm. This is the one row that expects the pattern path to become
    // invalid, since the lines fill a frame whose sides have changed.
    QTest::newRow("SetSize")
        << Change([](CSealBase &s) { s.SetSize(3000, 1000); }) << true << false << true;
    QTest::newRow("ResetImg") << Change([](CSealBase &s) { s.ResetImg(); }) << true << true << false;
    // The raster outlives mirroring, and also the move and the turn in the next rows, so it must
    // not contain any of the three; otherwise it would be stale after such a change.
    QTest::newRow("SetMirror") << Change([](CSealBase &s) { s.SetMirror(true); }) << false << false
                               << false;
    QTest::newRow("SetCenterPt")
        << Change([](CSealBase &s) { s.SetCenterPt(QPointF(5, 5)); }) << false << false << false;
    // dRotate is a public field and no code runs when it is written, so nothing could drop a cache
    // here. The raster has to stay usable at any angle.
    QTest::newRow("rotation written directly")
        << Change([](CSealBase &s) { s.dRotate = 45; }) << false << false << false;
    // The default density is 1, so 3 is a change and the next row's 1 is not.
    QTest::newRow("setYinNiMiDu, other density")
        << Change([](CSealBase &s) { s.setYinNiMiDu(3); }) << true << false << false;
    QTest::newRow("setYinNiMiDu, same density")
        << Change([](CSealBase &s) { s.setYinNiMiDu(1); }) << false << false << false;
    // The path names no file: this row covers a load that fails, which must leave the caches as
    // they were.
    QTest::newRow("loadKuoZhanMap")
        << Change([](CSealBase &s) { s.loadKuoZhanMap(QStringLiteral("/nonexistent.png")); })
        << false << false << false;
    // The downcast is valid because cacheRules runs every row on a OneRunSeal. Running the rows on
    // a plain CSealBase would make it undefined behaviour.
    QTest::newRow("element setter of the kind")
        << Change([](CSealBase &s) { static_cast<OneRunSeal &>(s).SetDiYiWenZi(CWenZi()); })
        << true << false << false;
}

void TestSealBase::cacheRules()
{
    using Change = std::function<void(CSealBase &)>;
    QFETCH(Change, change);
    QFETCH(bool, rasterDropped);
    QFETCH(bool, emblemPictureDropped);
    QFETCH(bool, patternPathInvalid);
    // Has to be a OneRunSeal, not the bare base, for the sake of the row that casts down to it.
    OneRunSeal seal;
    fillCaches(seal);
    // Makes sure the emblem picture was there before the change; without this check a row
    // expecting it to be dropped would pass even if it had never been built.
    QVERIFY(!seal.sealIcon.tmpImg.isNull());
    change(seal);
    QCOMPARE(seal.sealImg.isNull(), rasterDropped);
    QCOMPARE(seal.sealIcon.tmpImg.isNull(), emblemPictureDropped);
    QCOMPARE(!seal.mainKuang.wenLine.bPathValid, patternPathInvalid);
}

void TestSealBase::noiseLevelRange()
{
    CSealBase seal(QPointF(0, 0), QColor(255, 0, 0));
    // Cleared by hand so that the checks below can see whether a refused level reaches the emblem.
    seal.sealIcon.bImageWhiteTran = false;
    seal.SetNoice(-1);
    // Out-of-range levels are ignored, not clamped: clamping would leave 100 here, while the check
    // below wants the 0 from before.
    seal.SetNoice(101);
    QCOMPARE(seal.iNoice, 0);
    QCOMPARE(seal.sealIcon.bImageWhiteTran, false);
    seal.SetNoice(100);
    QCOMPARE(seal.iNoice, 100);
    // Cleared again so that the true found below can come from nothing but SetNoice(0). Level 0 is
    // an ordinary level and refreshes the emblem as well.
    seal.sealIcon.bImageWhiteTran = false;
    seal.SetNoice(0);
    QCOMPARE(seal.iNoice, 0);
    QCOMPARE(seal.sealIcon.bImageWhiteTran, true);
    QCOMPARE(seal.sealIcon.iconColor, QColor(255, 0, 0));
}

void TestSealBase::emblemSwitches()
{
    CSealBase seal(QPointF(0, 0), QColor(255, 0, 0));
    seal.SetHasIcon(false);
    // Put in after SetHasIcon(false), which drops the raster itself; what is still there after the
    // next call shows that SetStarIcon did nothing.
    seal.sealImg = filledImage();
    // While the emblem is off a star cannot be chosen: the call changes neither the flag nor the
    // raster. Once the emblem is back on, the same call works.
    seal.SetStarIcon(true);
    QCOMPARE(seal.sealIcon.bStarIcon, false);
    QVERIFY(!seal.sealImg.isNull());
    seal.SetHasIcon(true);
    seal.SetStarIcon(true);
    QCOMPARE(seal.sealIcon.bStarIcon, true);

    // Colour and style reach the emblem; an emblem put in takes the item's colour.
    seal.SetColor(QColor(0, 0, 255));
    seal.SetYangSeal(false);
    QCOMPARE(seal.sealIcon.iconColor, QColor(0, 0, 255));
    // The two flags run opposite ways: bYangSeal false means bAntiColor true on the emblem.
    QCOMPARE(seal.sealIcon.bAntiColor, true);
    CIcon other;
    other.dWidth = 8;
    other.iconColor = QColor(0, 255, 0);
    // The size of the emblem put in is kept (8), while its green gives way to the item's blue and
    // its bAntiColor is set from the item's style.
    seal.SetSealIcon(other);
    QCOMPARE(seal.sealIcon.dWidth, 8.0);
    QCOMPARE(seal.sealIcon.iconColor, QColor(0, 0, 255));
    QCOMPARE(seal.sealIcon.bAntiColor, true);
}

void TestSealBase::sealRectOfTurnedFrame()
{
    CSealBase seal(QPointF(50, 60), QColor(255, 0, 0));
    seal.mainKuang.dWidth = 20;
    seal.mainKuang.dHeight = 10;
    // Centre and sides are in millimetres, the rectangle in page units of 1/100 mm. The centre is
    // (5000, 6000) and the half sides are 1000 and 500, so the corner is (4000, 5500).
    QCOMPARE(seal.GetSealRect(), QRectF(4000, 5500, 2000, 1000));
    seal.dRotate = 90;
    const QRectF r = seal.GetSealRect();
    // The result is the upright box around the turned frame, so a quarter turn swaps the sides. A
    // tolerance is needed because the cosine of 90 degrees is not exactly 0 in floating point.
    QVERIFY(qAbs(r.width() - 1000) < 0.01);
    QVERIFY(qAbs(r.height() - 2000) < 0.01);
    QVERIFY(qAbs(r.center().x() - 5000) < 1e-6);
    QVERIFY(qAbs(r.center().y() - 6000) < 1e-6);
    seal.dRotate = 30;
    // 2000 cos 30 + 1000 sin 30 by 2000 sin 30 + 1000 cos 30.
    QVERIFY(qAbs(seal.GetSealRect().width() - 2232.0508) < 0.01);
    QVERIFY(qAbs(seal.GetSealRect().height() - 1866.0254) < 0.01);
}

void TestSealBase::centreIsTakenExactly_data()
{
    QTest::addColumn<QPointF>("from");
    QTest::addColumn<QPointF>("to");
    const double x = 110.10833333333333;
    // Near 110 neighbouring doubles lie about 1.4e-14 apart, far below the relative 1e-12 at which
    // Qt's fuzzy comparison still sees two doubles as equal.
    QTest::newRow("one unit in the last place in x")
        << QPointF(x, 40) << QPointF(std::nextafter(x, 1e9), 40);
    // Doubles near 45 are about 7e-15 apart, so 3e-14 is a step of roughly four of them.
    QTest::newRow("a few units in y") << QPointF(35, 45.027083333333337)
                                      << QPointF(35, 45.027083333333337 - 3e-14);
    // Both parts are tiny but not 0, which a comparison that treats very small values as zero
    // would miss.
    QTest::newRow("next to the origin") << QPointF(0, 0) << QPointF(1e-300, -1e-300);
    QTest::newRow("a plain move") << QPointF(10, 20) << QPointF(10.5, 19.25);
}

// A centre set is the centre held, to the last bit, also where it differs from the
// present one by less than the toolkit's fuzzy comparison sees: records and file reading
// give stored centres back this way.
void TestSealBase::centreIsTakenExactly()
{
    QFETCH(QPointF, from);
    QFETCH(QPointF, to);
    CSealBase seal(from, QColor(255, 0, 0));
    // The coordinates are compared one by one with ==, since comparing whole QPointF values is
    // fuzzy and would hide the very differences this test is about.
    QVERIFY(seal.GetCenterPt().x() == from.x() && seal.GetCenterPt().y() == from.y());
    seal.SetCenterPt(to);
    // On failure the centre is printed with 17 digits, enough to tell any two neighbouring doubles
    // apart.
    QVERIFY2(seal.GetCenterPt().x() == to.x() && seal.GetCenterPt().y() == to.y(),
             qPrintable(QStringLiteral("%1, %2").arg(seal.GetCenterPt().x(), 0, 'g', 17)
                            .arg(seal.GetCenterPt().y(), 0, 'g', 17)));
}

// The toolkit's geometry is in item coordinates (pos() in millimetres): on the page it
// is the item's rectangle, grown by 110 page units for the selection handles (squares of
// 200 drawn with a pen of 10) in the bounding rectangle, exact in the hit shape.
void TestSealBase::toolkitGeometryIsThePageRectangle_data()
{
    QTest::addColumn<double>("rotation");
    QTest::addColumn<QRectF>("rect");
    QTest::newRow("unturned") << 0.0 << QRectF(4000, 5500, 2000, 1000);
    // The 20 by 10 mm frame becomes 10 wide and 20 high around the same centre (5000, 6000), so
    // its corner moves to (4500, 5000).
    QTest::newRow("quarter turn") << 90.0 << QRectF(4500, 5000, 1000, 2000);
}

void TestSealBase::toolkitGeometryIsThePageRectangle()
{
    QFETCH(double, rotation);
    QFETCH(QRectF, rect);
    CSealBase seal(QPointF(50, 60), QColor(255, 0, 0));
    seal.mainKuang.dWidth = 20;
    seal.mainKuang.dHeight = 10;
    seal.dRotate = rotation;
    auto near = [](const QRectF &a, const QRectF &b) {
        return qAbs(a.left() - b.left()) < 0.01 && qAbs(a.top() - b.top()) < 0.01
            && qAbs(a.right() - b.right()) < 0.01 && qAbs(a.bottom() - b.bottom()) < 0.01;
    };
    QVERIFY(near(seal.GetSealRect(), rect));
    QVERIFY(near(seal.sceneBoundingRect(), rect.adjusted(-110, -110, 110, 110)));
    // Item coordinates are page units less pos(), and pos() holds the millimetre numbers 50 and
    // 60. Unturned, the left edge is therefore 4000 - 110 - 50 = 3840. Scaling pos() by 100 here
    // would be wrong.
    QVERIFY(near(seal.boundingRect(), rect.adjusted(-110, -110, 110, 110).translated(-50, -60)));
    QVERIFY(near(seal.mapToScene(seal.shape()).boundingRect(), rect));

    QGraphicsScene scene;
    scene.addItem(&seal);
    // What the toolkit finds at a page point: inside the rectangle, not beside it.
    QCOMPARE(scene.items(rect.center()), (QList<QGraphicsItem *>{&seal}));
    QCOMPARE(scene.items(rect.topLeft() + QPointF(1, 1)), (QList<QGraphicsItem *>{&seal}));
    // This point is 50 units outside the corner, hence inside the bounding rectangle with its
    // margin of 110 but outside the hit shape. Finding nothing proves that the shape decides.
    QVERIFY(scene.items(rect.topLeft() - QPointF(50, 50)).isEmpty());
    // A full width from the centre is half a width beyond the edge: unturned, x is 7000 while the
    // frame ends at 6000.
    QVERIFY(scene.items(rect.center() + QPointF(rect.width(), 0)).isEmpty());
    // A scene deletes the items it still holds when it is destroyed, and this one lives on the
    // stack, so it must be taken out first.
    scene.removeItem(&seal);
}

void TestSealBase::inkOfWideLines_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<double>("rotation");
    QTest::addColumn<QRectF>("ink");
    // Lines 40 mm long drawn with a 5 mm pen and round caps, centred at (50, 60) mm:
    // 2.5 mm of ink beyond each end and each side.
    QTest::newRow("horizontal") << int(ST_SHUIPX) << 0.0 << QRectF(2750, 5750, 4500, 500);
    QTest::newRow("vertical") << int(ST_SHUZX) << 0.0 << QRectF(4750, 3750, 500, 4500);
    QTest::newRow("horizontal turned a quarter") << int(ST_SHUIPX) << 90.0
                                                 << QRectF(4750, 3750, 500, 4500);
}

// The ink reaches what the pens cover, beyond the frame box; on a page the toolkit's
// bounds hold it, and it is measured once and kept until the render cache is dropped.
void TestSealBase::inkOfWideLines()
{
    QFETCH(int, kind);
    QFETCH(double, rotation);
    QFETCH(QRectF, ink);
    std::unique_ptr<CSealBase> line(static_cast<CSealBase *>(createSeal(SEAL_TYPE(kind))));
    line->SetCenterPt(QPointF(50, 60));
    line->mainKuang.dLineWidth = 5;
    line->dRotate = rotation;
    line->ResetImg();
    auto near = [](const QRectF &a, const QRectF &b) {
        return qAbs(a.left() - b.left()) < 0.5 && qAbs(a.top() - b.top()) < 0.5
            && qAbs(a.right() - b.right()) < 0.5 && qAbs(a.bottom() - b.bottom()) < 0.5;
    };
    QVERIFY2(near(line->GetInkRect(), ink), qPrintable(QString("%1 %2 %3 %4")
                                                           .arg(line->GetInkRect().x())
                                                           .arg(line->GetInkRect().y())
                                                           .arg(line->GetInkRect().width())
                                                           .arg(line->GetInkRect().height())));
    QGraphicsScene scene;
    scene.addItem(line.get());
    QVERIFY(near(line->GetInkRect(), ink));
    QVERIFY(line->sceneBoundingRect().contains(ink));
    // A move only moves it.
    line->SetCenterPt(QPointF(60, 60));
    QVERIFY(near(line->GetInkRect(), ink.translated(1000, 0)));
    // A field written directly shows once the render cache is dropped.
    line->mainKuang.dLineWidth = 1;
    QVERIFY(near(line->GetInkRect(), ink.translated(1000, 0)));
    line->ResetImg();
    const QRectF thin = line->GetInkRect();
    QCOMPARE(qMin(thin.width(), thin.height()), 100.0);
    QVERIFY(line->sceneBoundingRect().contains(thin));
    scene.removeItem(line.get());
}

// A round seal's first run moved 30 mm below the centre: the ink reaches past the frame,
// and on a page the toolkit's bounds with it.
void TestSealBase::inkOfAMovedRun()
{
    std::unique_ptr<CSealBase> seal(static_cast<CSealBase *>(createSeal(ST_YUANG)));
    seal->SetCenterPt(QPointF(50, 60));
    const QRectF frame = seal->GetSealRect();
    QVERIFY(seal->GetInkRect().bottom() < frame.bottom() + 200);
    seal->GetDiYiWenZiPtr()->dYOffset = 30;
    seal->GetDiYiWenZiPtr()->bPtsValid = false;
    seal->ResetImg();
    const QRectF ink = seal->GetInkRect();
    // The run spans 235 degrees of its ring over the top: its ends lie below the ring's
    // centre, 30 mm below the seal's.
    QVERIFY2(ink.bottom() > 6000 + 3000 + 300, qPrintable(QString::number(ink.bottom())));
    QVERIFY(ink.top() < frame.top() + 500);
    QGraphicsScene scene;
    scene.addItem(seal.get());
    QVERIFY(seal->sceneBoundingRect().contains(ink));
    scene.removeItem(seal.get());
}

void TestSealBase::setSizeScalesEmblem_data()
{
    QTest::addColumn<double>("oldWidth");
    QTest::addColumn<double>("oldHeight");
    QTest::addColumn<QSizeF>("emblem");
    // The emblem starts at 5 by 5 and follows each side's ratio: 5 * 40 / 20 = 10 and 5 * 10 / 20
    // = 2.5.
    QTest::newRow("doubling the width") << 20.0 << 20.0 << QSizeF(10, 2.5);
    // No ratio can be formed from an old width of 0, so the emblem's width stays 5; the height
    // still scales to 2.5. The sides are handled independently.
    QTest::newRow("old width 0 keeps that side") << 0.0 << 20.0 << QSizeF(5, 2.5);
    QTest::newRow("negative old sides keep the box") << -3.0 << -1.0 << QSizeF(5, 5);
}

void TestSealBase::setSizeScalesEmblem()
{
    QFETCH(double, oldWidth);
    QFETCH(double, oldHeight);
    QFETCH(QSizeF, emblem);
    CSealBase seal(QPointF(0, 0), QColor(255, 0, 0));
    seal.mainKuang.dWidth = oldWidth;
    seal.mainKuang.dHeight = oldHeight;
    // Takes page units, while the frame is held in millimetres: 4000 by 1000 becomes 40 by 10.
    seal.SetSize(4000, 1000);
    QCOMPARE(seal.mainKuang.dWidth, 40.0);
    QCOMPARE(seal.mainKuang.dHeight, 10.0);
    QCOMPARE(seal.sealIcon.dWidth, emblem.width());
    QCOMPARE(seal.sealIcon.dHeight, emblem.height());
    QVERIFY(std::isfinite(seal.sealIcon.dWidth) && std::isfinite(seal.sealIcon.dHeight));
}

void TestSealBase::setSizeIgnoresNonFiniteSides_data()
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    QTest::addColumn<int>("type");
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("height");
    QTest::addColumn<QSizeF>("frame");
    // Kinds with their own resize: the base, a round seal, a name seal, the text items.
    for (int type : {0, 24, 10, 35, 36, 37, 38}) {
        const QByteArray kind = QByteArray::number(type);
        QTest::newRow(kind + " NaN width") << type << nan << 1000.0 << QSizeF(-1, 10);
        // The good side is still taken when the other is refused: 3000 page units become 30 mm and
        // the height stays.
        QTest::newRow(kind + " infinite height") << type << 3000.0 << inf << QSizeF(30, -1);
        QTest::newRow(kind + " both -inf and NaN") << type << -inf << nan << QSizeF(-1, -1);
    }
}

// A side without a finite length keeps the old one (-1 in the table); the bounds and the
// emblem stay finite, and the item still draws.
void TestSealBase::setSizeIgnoresNonFiniteSides()
{
    QFETCH(int, type);
    QFETCH(double, width);
    QFETCH(double, height);
    QFETCH(QSizeF, frame);
    // Type 0 stands for the plain base, built directly; the others come from the factory. A failed
    // cast gives null, which the next check catches.
    std::unique_ptr<CSealBase> seal(
        type == 0 ? new CSealBase(QPointF(0, 0), QColor(255, 0, 0))
                  : dynamic_cast<CSealBase *>(createSeal(SEAL_TYPE(type))));
    QVERIFY(seal);
    // The starting size differs between kinds, so it is remembered here instead of being written
    // into the table.
    const double w0 = seal->mainKuang.dWidth;
    const double h0 = seal->mainKuang.dHeight;
    seal->SetSize(width, height);
    QCOMPARE(seal->mainKuang.dWidth, frame.width() < 0 ? w0 : frame.width());
    QCOMPARE(seal->mainKuang.dHeight, frame.height() < 0 ? h0 : frame.height());
    const QRectF bounds = seal->boundingRect();
    QVERIFY(std::isfinite(bounds.width()) && std::isfinite(bounds.height()));
    QVERIFY(std::isfinite(seal->sealIcon.dWidth) && std::isfinite(seal->sealIcon.dHeight));
    // A kind may have no such run and then returns null; the base returns null for both.
    for (CWenZi *run : {seal->GetDiYiWenZiPtr(), seal->GetDiErWenZiPtr()}) {
        if (run)
            QVERIFY(std::isfinite(run->dWidth) && std::isfinite(run->dHeight));
    }
    QImage image(200, 200, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.scale(0.05, 0.05);
    // The scale was set first, so this shift is in page units: the origin lands on pixel (100,
    // 100) and the picture covers 2000 units to each side of it.
    painter.translate(2000, 2000);
    // No pixel is checked afterwards; the drawing just has to come to its end with the sizes left
    // by SetSize.
    seal->DrawObject(&painter);
}

void TestSealBase::copyKeepsLookButNotPatternLines()
{
    CShuiPXSeal source;
    source.SetColor(QColor(0, 0, 255));
    source.SetYangSeal(false);
    source.SetCenterPt(QPointF(7, 8));
    source.dRotate = 15;
    source.SetMirror(true);
    source.SetNoice(20);
    source.bEmboss = true;
    source.iYinNiMiDu = 3;
    source.bKuoZhanYinNi = true;
    source.iState = 9;
    source.bReserved = true;
    // These pattern line settings are what the copy must not take over: its iLineNum is expected
    // to be 0, not 12.
    source.mainKuang.wenLine.iLineNum = 12;
    source.mainKuang.wenLine.dLineWidth = 0.2;
    source.sealIcon.iconImage = filledImage();
    source.kuoZhanMap = filledImage();
    // Builds the source's tinted texture, so that the pointer comparison below can show that the
    // copy has one of its own and does not share this one.
    source.createTmpKuoZhanBmp();

    // The copy is a new object that belongs to the caller, hence the delete at the end.
    CSealBase *copy = CSealBase::Copy(&source);
    QVERIFY(dynamic_cast<CShuiPXSeal *>(copy));
    QCOMPARE(copy->sealColor, QColor(0, 0, 255));
    QCOMPARE(copy->bYangSeal, false);
    QCOMPARE(copy->GetCenterPt(), QPointF(7, 8));
    QCOMPARE(copy->dRotate, 15.0);
    QCOMPARE(copy->bMirror, true);
    QCOMPARE(copy->iNoice, 20);
    QCOMPARE(copy->bEmboss, true);
    QCOMPARE(copy->iYinNiMiDu, 3);
    QCOMPARE(copy->bKuoZhanYinNi, true);
    QCOMPARE(copy->iState, 9);
    QCOMPARE(copy->bReserved, true);
    QCOMPARE(int(copy->iSealType), 25);
    // The source never sets its width, so 40 is the starting width of this kind, unlike the base's
    // 20.
    QCOMPARE(copy->mainKuang.dWidth, 40.0);
    QCOMPARE(copy->mainKuang.wenLine.iLineNum, 0);
    // The emblem is drawn white like the source's, in the copy's colour.
    QCOMPARE(copy->sealIcon.iconColor, QColor(0, 0, 255));
    QCOMPARE(copy->sealIcon.bAntiColor, true);
    QCOMPARE(copy->sealIcon.getImage(nullptr)->pixelColor(0, 0), QColor(255, 255, 255));
    // Own texture, already tinted.
    QVERIFY(copy->pTmpKuoZhanBmp && copy->pTmpKuoZhanBmp != source.pTmpKuoZhanBmp);
    // The black texture takes the seal's blue. The check right after the copy shows that no
    // separate tinting call is needed.
    QCOMPARE(copy->pTmpKuoZhanBmp->pixelColor(0, 0), QColor(0, 0, 255));
    QVERIFY(copy->sealImg.isNull());
    delete copy;
}

void TestSealBase::copyOfItemsWithoutClass()
{
    QVERIFY(!CSealBase::Copy(nullptr));
    CSealBase bare(QPointF(0, 0), QColor(255, 0, 0));
    // Without a concrete class there is nothing to create, so the result is null, as it is for a
    // null source.
    QVERIFY(!CSealBase::Copy(&bare));
    bare.iSealType = ST_SHUIPX; // the kind says line, the class is none
    // Copying goes by the object's class and not by iSealType, so changing the number alone does
    // not make an item copyable.
    QVERIFY(!CSealBase::Copy(&bare));
}

void TestSealBase::sameFontOnlyForRunsWithText()
{
    OneRunSeal seal;
    seal.SetSealSameFont(QStringLiteral("KaiTi"));
    QCOMPARE(seal.sets, 0); // the run holds no text
    seal.diYiWenZi.strText = QStringLiteral("印章");
    // An empty font name is ignored even though the run now has text.
    seal.SetSealSameFont(QString());
    QCOMPARE(seal.sets, 0);
    seal.sealImg = filledImage();
    seal.SetSealSameFont(QStringLiteral("KaiTi"));
    // The font change goes through the kind's setter exactly once, and that setter drops the
    // raster; writing the run directly would leave a stale picture.
    QCOMPARE(seal.sets, 1);
    QCOMPARE(seal.diYiWenZi.strFontName, QStringLiteral("KaiTi"));
    QCOMPARE(seal.diYiWenZi.strText, QStringLiteral("印章"));
    QVERIFY(seal.sealImg.isNull());
}

void TestSealBase::sameFontLaysLatinRunOutAgain_data()
{
    QTest::addColumn<bool>("fineTuned");
    QTest::newRow("no fine-tuning: laid out for the new font") << false;
    QTest::newRow("fine-tuned: the placements stay") << true;
}

// A Latin run's widths come from its font. After a font change a run without fine-tuning
// stands where a run laid out in the new font stands; a fine-tuned run keeps every
// placement as the user left it.
void TestSealBase::sameFontLaysLatinRunOutAgain()
{
    QFETCH(bool, fineTuned);
    std::unique_ptr<CSealBase> seal(dynamic_cast<CSealBase *>(createSeal(ST_SHUPWENZI)));
    QVERIFY(seal);
    CWenZi run;
    seal->GetDiYiWenZi(run);
    run.strText = QStringLiteral("Seal Works Limited");
    run.strFontName = QStringLiteral("SimSong");
    run.InitWenZiPtArr();
    if (fineTuned)
        run.lstZiPt[2].ptOffset = QPointF(0.5, 0);
    // In the fine-tuned row the third character carries an offset by now; one moved character is
    // enough to make the whole run keep its placements.
    seal->SetDiYiWenZi(run);
    // Taken before the font change. A QList copy is a value, so later changes to the run do not
    // reach it.
    const QList<CWenZiPt> before = seal->GetDiYiWenZiPtr()->lstZiPt;

    seal->SetSealSameFont(QStringLiteral("Microsoft YaHei"));
    QImage image(100, 100, QImage::Format_ARGB32);
    QPainter painter(&image);
    // Drawing gives a layout that was left open by the font change its chance to be done;
    // afterwards bPtsValid has to hold in both rows.
    seal->DrawObject(&painter);
    painter.end();
    const CWenZi *now = seal->GetDiYiWenZiPtr();
    QCOMPARE(now->strFontName, QStringLiteral("Microsoft YaHei"));
    QVERIFY(now->bPtsValid);

    CWenZi fresh(run);
    fresh.strFontName = QStringLiteral("Microsoft YaHei");
    // The yardstick: the same run laid out directly in the new font, without passing through
    // SetSealSameFont.
    fresh.InitWenZiPtArr();
    const QList<CWenZiPt> &expected = fineTuned ? before : fresh.lstZiPt;
    // The loop below uses one index for all the lists, so the sizes have to agree first.
    QCOMPARE(now->lstZiPt.size(), expected.size());
    bool moved = false;
    for (int i = 0; i < expected.size(); ++i) {
        QCOMPARE(now->lstZiPt[i].ptPos, expected[i].ptPos);
        QCOMPARE(now->lstZiPt[i].ptOffset, expected[i].ptOffset);
        moved = moved || before[i].ptPos != fresh.lstZiPt[i].ptPos;
    }
    // The two fonts do lay the run out differently, so the first row shows a real move.
    QVERIFY(moved);
}

void TestSealBase::elementInterfaceOfBase()
{
    CSealBase seal(QPointF(0, 0), QColor(255, 0, 0));
    // The line width and the run's text serve as marks: a getter that returns false must also
    // leave its argument as it was.
    CChenLine line(0.5, 0.25);
    CWenZi run;
    run.strText = QStringLiteral("unchanged");
    CBianMa code;
    CZhuanLun band;
    QVERIFY(!seal.SetNeiKuang(line));
    QVERIFY(!seal.GetNeiKuang(line));
    QVERIFY(!seal.GetNeiKuangPtr());
    QVERIFY(!seal.SetChenXian(line));
    QVERIFY(!seal.GetChenXian(line));
    QVERIFY(!seal.GetChenXianPtr());
    QCOMPARE(line.dLineWidth, 0.5);
    QVERIFY(!seal.SetZhuanLunXian(band));
    QVERIFY(!seal.GetZhuanLunXian(band));
    QVERIFY(!seal.GetZhuanLunXianPtr());
    QVERIFY(!seal.SetDiYiWenZi(run) && !seal.SetDiErWenZi(run) && !seal.SetDiSanWenZi(run)
            && !seal.SetDiSiWenZi(run));
    QVERIFY(!seal.GetDiYiWenZi(run) && !seal.GetDiErWenZi(run) && !seal.GetDiSanWenZi(run)
            && !seal.GetDiSiWenZi(run));
    QVERIFY(!seal.GetDiYiWenZiPtr() && !seal.GetDiErWenZiPtr() && !seal.GetDiSanWenZiPtr()
            && !seal.GetDiSiWenZiPtr());
    QCOMPARE(run.strText, QStringLiteral("unchanged"));
    QVERIFY(!seal.SetSealBianMa(code));
    QVERIFY(!seal.GetSealBianMa(code));
    QVERIFY(!seal.GetSealBianMaPtr());
}

void TestSealBase::bodyRoundTrip_data()
{
    QTest::addColumn<int>("version");
    QTest::newRow("version 3") << 3;
    QTest::newRow("version 4") << 4;
}

void TestSealBase::bodyRoundTrip()
{
    QFETCH(int, version);
    CShuiPXSeal source;
    source.iYinNiMiDu = 5;
    source.bKuoZhanYinNi = true;
    QImage texture(3, 2, QImage::Format_ARGB32);
    texture.fill(QColor(10, 20, 30));
    texture.setPixelColor(2, 1, QColor(200, 200, 200));
    source.kuoZhanMap = texture;
    source.bEmboss = true;
    source.SetCenterPt(QPointF(-1.25, 99.5));
    source.bReserved = true;
    source.SetYangSeal(false);
    source.iState = -4;
    source.SetColor(QColor(0, 0, 255, 128));
    source.dRotate = -33.5;
    source.bMirror = true;
    source.iNoice = 77;
    source.mainKuang.dWidth = 31;
    source.mainKuang.wenLine.iLineNum = 6;
    source.sealIcon.dXOffset = 2.5;
    // The body is written without a version argument, and both rows read these same bytes, so
    // versions 3 and 4 must share one layout.
    const QByteArray bytes = bodyOf(source);

    CShuiPXSeal read;
    QDataStream in(bytes);
    read.deserialize(in, short(version));
    QCOMPARE(in.status(), QDataStream::Ok);
    // Reading has to use up the body exactly. Leftover bytes would mean that writer and reader
    // disagree about a field, even if the values checked below happen to fit.
    QVERIFY(in.atEnd());
    QCOMPARE(read.iYinNiMiDu, 5);
    QCOMPARE(read.bKuoZhanYinNi, true);
    // Converted first because QImage equality depends on the pixel format, and the picture may
    // come back from the stream in another one.
    QCOMPARE(read.kuoZhanMap.convertToFormat(QImage::Format_ARGB32), texture);
    QCOMPARE(read.bEmboss, true);
    QCOMPARE(read.GetCenterPt(), QPointF(-1.25, 99.5));
    QCOMPARE(read.bReserved, true);
    QCOMPARE(read.bYangSeal, false);
    QCOMPARE(read.iState, -4);
    QCOMPARE(read.sealColor, QColor(0, 0, 255, 128));
    QCOMPARE(read.dRotate, -33.5);
    QCOMPARE(read.bMirror, true);
    QCOMPARE(read.iNoice, 77);
    QCOMPARE(read.mainKuang.dWidth, 31.0);
    QCOMPARE(read.mainKuang.wenLine.iLineNum, 6);
    QCOMPARE(read.sealIcon.dXOffset, 2.5);
    QCOMPARE(read.sealIcon.bAntiColor, true);
    // The texture is tinted with the colour read after it.
    QVERIFY(read.pTmpKuoZhanBmp);
    QCOMPARE(read.pTmpKuoZhanBmp->pixelColor(0, 0), QColor(10, 20, 255));
    // The light pixel (200, 200, 200) becomes fully transparent, while the dark one above keeps
    // its red and green and gets the seal's blue.
    QCOMPARE(read.pTmpKuoZhanBmp->pixelColor(2, 1).alpha(), 0);
    // Writing the read item again must give identical bytes, which also covers the fields not
    // compared one by one.
    QCOMPARE(bodyOf(read), bytes);
}

void TestSealBase::unknownVersionReadsFrameAndEmblemOnly()
{
    CSealBase source(QPointF(0, 0), QColor(0, 0, 255));
    source.mainKuang.dWidth = 33;
    source.sealIcon.dWidth = 7;
    QByteArray frameAndEmblem;
    {
        QDataStream out(&frameAndEmblem, QIODevice::WriteOnly);
        // Frame first, then emblem: this is the order in which deserialize reads them, so it must
        // not be swapped.
        source.mainKuang.serialize(out);
        source.sealIcon.serialize(out);
    }
    // One value below, one above and one negative, around the versions 3 and 4 used in the round
    // trip.
    for (const short version : {short(0), short(5), short(-1)}) {
        CSealBase read(QPointF(3, 4), QColor(255, 0, 0));
        QDataStream in(frameAndEmblem);
        read.deserialize(in, version);
        QVERIFY(in.atEnd());
        QCOMPARE(read.mainKuang.dWidth, 33.0);
        QCOMPARE(read.sealIcon.dWidth, 7.0);
        // The centre and the colour keep what the constructor gave them, as nothing in these bytes
        // is read for them.
        QCOMPARE(read.GetCenterPt(), QPointF(3, 4));
        QCOMPARE(read.sealColor, QColor(255, 0, 0));
    }
}

void TestSealBase::embossOffGivesEmblemBack_data()
{
    QTest::addColumn<bool>("pictureItem");
    QTest::addColumn<bool>("throughCopy");
    QTest::newRow("line with a picture emblem") << false << false;
    QTest::newRow("picture item, its picture is the emblem") << true << false;
    QTest::newRow("copy made while embossed") << false << true;
}

void TestSealBase::embossOffGivesEmblemBack()
{
    QFETCH(bool, pictureItem);
    QFETCH(bool, throughCopy);
    QTemporaryDir dir;
    const QString emblemPath = dir.filePath("emblem.png"), embossPath = dir.filePath("emboss.png");
    // The two pictures differ in size, 10 by 6 against 30 by 30, so the size alone tells later
    // which one the emblem holds.
    QImage emblem(10, 6, QImage::Format_RGB32);
    emblem.fill(QColor(0, 0, 200));
    QVERIFY(emblem.save(emblemPath));
    QImage emboss(30, 30, QImage::Format_RGB32);
    emboss.fill(QColor(90, 90, 90));
    QVERIFY(emboss.save(embossPath));

    // The cast gives both branches a common type; pointers to two sibling classes cannot be
    // combined in a conditional expression.
    std::unique_ptr<CSealBase> seal(pictureItem ? static_cast<CSealBase *>(new CImageSeal())
                                                : new CShuiPXSeal());
    seal->sealIcon.LoadIconBmp(emblemPath);
    seal->sealIcon.setColorFromPen(true);
    // The pen colour flag and the offset are set so that switching off has to bring back the
    // emblem's settings and not just its picture.
    seal->sealIcon.dXOffset = 1.5;
    // The state to return to, taken before embossing. The comparison at the end covers the whole
    // body, bEmboss included.
    const QByteArray before = bodyOf(*seal);

    seal->SetEmboss(embossPath);
    QVERIFY(seal->bEmboss);
    QCOMPARE(seal->sealIcon.iconImage.size(), QSize(30, 30));
    QVERIFY(!seal->sealIcon.bColorFromPen);
    // Switching on again while on keeps the emblem of before the first time.
    seal->SetEmboss(embossPath);
    // Copy finishes before reset deletes the source, so the copy must hold the kept emblem itself
    // and cannot lean on the source for it.
    if (throughCopy)
        seal.reset(CSealBase::Copy(seal.get()));
    QVERIFY(seal);

    seal->ClearEmboss();
    QVERIFY(!seal->bEmboss);
    QCOMPARE(seal->sealIcon.iconImage.size(), QSize(10, 6));
    QCOMPARE(bodyOf(*seal), before);

    // An item read embossed from a file has no emblem kept: it only loses the picture.
    seal->bEmboss = true;
    // The first ClearEmboss has already given the kept emblem back. With the flag raised by hand
    // there is nothing left to restore, and the emblem ends without a picture.
    seal->ClearEmboss();
    QVERIFY(!seal->bEmboss);
    QVERIFY(seal->sealIcon.iconImage.isNull());
}

SEAL_TEST_MAIN(TestSealBase)
#include "tst_sealbase.moc"
