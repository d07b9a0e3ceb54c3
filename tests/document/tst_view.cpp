// The document view: construction, page-to-screen mapping, zoom, mouse positions,
// mouse modes and cursors, signals and the document state.
#include "document/LabelGraphicsView.h"

#include "core/CSealBase.h"
#include "core/SealFactory.h"
#include "core/SealItemList.h"
#include "document/CRecordCtrl.h"
#include "seals/CZhuHeSeal.h"
#include "support/sealtest.h"

#include <QDir>
#include <QGraphicsRectItem>
#include <QImage>
#include <QScrollBar>
#include <QSignalSpy>
#include <QRegularExpression>

namespace {

// The box is in page units, 100 to the millimetre, while the seal keeps its size and centre in
// millimetres. A box 1000 wide therefore gives dWidth 10. The caller owns the seal until it is
// handed to a view.
CSealBase *sealAt(SEAL_TYPE type, const QRectF &box, QColor colour = Qt::red)
{
    auto *seal = dynamic_cast<CSealBase *>(createSeal(type));
    seal->mainKuang.dWidth = box.width() / 100;
    seal->mainKuang.dHeight = box.height() / 100;
    seal->SetCenterPt(box.center() / 100);
    seal->SetColor(colour);
    return seal;
}

// Counts its own destruction.
class TrackedItem : public QGraphicsRectItem
{
public:
    // The counter belongs to the test and must outlive the item, because the destructor writes
    // through this pointer.
    explicit TrackedItem(int *deaths) : QGraphicsRectItem(0, 0, 10, 10), m_deaths(deaths) {}
    ~TrackedItem() override { ++*m_deaths; }

private:
    int *m_deaths;
};

// Screen pixels per page unit at a zoom factor, for a screen of 96 dots per inch.
double pixelsPerUnit(double zoom)
{
    // An inch holds 2540 page units, so 150 % gives 1.5 * 96 / 2540, about 0.0567 pixels per unit.
    return zoom * 96.0 / 2540.0;
}

// Delivers the move synchronously, so the view's handlers have run when this returns. The position
// stays a QPointF, which lets a test send fractions of a pixel.
void sendMouseMove(QWidget *viewport, const QPointF &pos)
{
    QMouseEvent move(QEvent::MouseMove, pos, viewport->mapToGlobal(pos), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(viewport, &move);
}

} // namespace

// Qt Test runs the private slots in the order they are declared, after initTestCase, and runs a
// slot with a _data twin once per row. The tests build their own view, so no state passes from one
// to the next.
class TestView : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void construction();
    void zoomCursors();
    void setScale_data();
    void setScale();
    void pageSizeKeepsZoom();
    void mousePositionRounded_data();
    void mousePositionRounded();
    void pointOnPage_data();
    void pointOnPage();
    void mouseAtPageMoveStopsOffPage();
    void viewOpCursors();
    void selectionFrameUpdate();
    void docModifyDropsSingleCache();
    void signalsRelayed();
    void endDeletesWaitingAndPageItems();
    void pageWithSealsOnScreen();
};

void TestView::initTestCase()
{
    QTest::failOnWarning(QRegularExpression(".*"));
}

void TestView::construction()
{
    LabelGraphicsView view;
    QVERIFY(!view.parentWidget());
    QCOMPARE(view.getScale(), 1.0f);
    // A4 upright, 210 x 297 mm in hundredths of a millimetre.
    QCOMPARE(view.getPageSize(), QSizeF(21000, 29700));
    QCOMPARE(view.getViewOp(), PM_SELECT);
    QVERIFY(view.acceptDrops());
    // The qualified call asks the base class for its scene, which must be the same object that the
    // view's own getter hands out.
    QCOMPARE(view.QGraphicsView::scene(), view.getScene());
    QVERIFY(view.optimizationFlags().testFlag(QGraphicsView::DontSavePainterState));
    QCOMPARE(view.viewportUpdateMode(), QGraphicsView::SmartViewportUpdate);
    QCOMPARE(view.transformationAnchor(), QGraphicsView::AnchorUnderMouse);
    QVERIFY(view.viewport()->hasMouseTracking());
    // The factor already reads 1, yet the 96 dpi mapping is not in the transform. It arrives with
    // setPageSize or setScale, so code that needs pixel positions has to set one of them first.
    QVERIFY(view.transform().isIdentity());
    QVERIFY(view.getRecordCtrl());
    QCOMPARE(view.getRecordCtrl()->count(), 0);
    QVERIFY(!view.docIsModify());
    QVERIFY(view.getCreatObjLst().isEmpty());
}

void TestView::zoomCursors()
{
    LabelGraphicsView view;
    view.setViewOp(PM_ZOOM_IN);
    // The cursor is copied before the next mode replaces it, so that the two pictures can be
    // compared at the end.
    const QCursor zoomIn = view.cursor();
    view.setViewOp(PM_ZOOM_OUT);
    const QCursor zoomOut = view.cursor();
    for (const QCursor &c : {zoomIn, zoomOut}) {
        QCOMPARE(c.shape(), Qt::BitmapCursor);
        QCOMPARE(c.pixmap().size(), QSize(22, 22));
        QCOMPARE(c.hotSpot(), QPoint(0, 0));
    }
    // A magnifier with a plus sign and one with a minus sign.
    QVERIFY(zoomIn.pixmap().toImage() != zoomOut.pixmap().toImage());
}

void TestView::setScale_data()
{
    QTest::addColumn<float>("scale");
    QTest::addColumn<float>("expected");

    QTest::newRow("150 %") << 1.5f << 1.5f;
    QTest::newRow("25 %") << 0.25f << 0.25f;
    // The expected 2 is the factor the test sets just before this value, so it stands for
    // "unchanged" and is not a fallback of setScale.
    QTest::newRow("zero") << 0.0f << 2.0f;
    QTest::newRow("negative") << -1.0f << 2.0f;
}

// A value of 0 or less leaves the factor and the mapping as they were (here 200 %).
void TestView::setScale()
{
    QFETCH(float, scale);
    QFETCH(float, expected);

    LabelGraphicsView view;
    view.setPageSize(QSizeF(21000, 29700));
    // Starting from 200 % and not from the default 100 % shows that a refused value keeps the
    // current factor instead of resetting it.
    view.setScale(2.0f);
    view.setScale(scale);
    QCOMPARE(view.getScale(), expected);
    // The reported factor and the real mapping are checked separately, since one could change
    // without the other. At 25 % both axes must give 0.25 * 96 / 2540, about 0.00945.
    QVERIFY(qAbs(view.transform().m11() - pixelsPerUnit(expected)) < 1e-9);
    QVERIFY(qAbs(view.transform().m22() - pixelsPerUnit(expected)) < 1e-9);
    QCOMPARE(view.transform().m12(), 0.0);
}

void TestView::pageSizeKeepsZoom()
{
    LabelGraphicsView view;
    view.setScale(1.5f);
    // The zoom is set before the page size on purpose: a new page size has to rebuild the mapping
    // with the factor in force, and must reach the scene and its rectangle as well.
    view.setPageSize(QSizeF(10000, 8000));
    QVERIFY(qAbs(view.transform().m11() - 1.5 * 96 / 2540) < 1e-9);
    QCOMPARE(view.sceneRect(), QRectF(0, 0, 10000, 8000));
    QCOMPARE(view.getScene()->getPageSize(), QSizeF(10000, 8000));
    QCOMPARE(view.getPageSize(), QSizeF(10000, 8000));
    view.setPageSize(QSizeF(21000, 29700));
    QVERIFY(qAbs(view.transform().m22() - 1.5 * 96 / 2540) < 1e-9);
}

void TestView::mousePositionRounded_data()
{
    QTest::addColumn<QPointF>("position");
    QTest::addColumn<QPoint>("pixel");

    QTest::newRow("whole pixel") << QPointF(40, 30) << QPoint(40, 30);
    // Both coordinates are rounded on their own: 10.5 becomes 11 and 20.5 becomes 21, while 10.49
    // in the next row falls to 10.
    QTest::newRow("half rounds up") << QPointF(10.5, 20.5) << QPoint(11, 21);
    QTest::newRow("below half") << QPointF(10.49, 20.4) << QPoint(10, 20);
    QTest::newRow("negative half rounds away from zero") << QPointF(-2.5, -0.5) << QPoint(-3, -1);
}

void TestView::mousePositionRounded()
{
    QFETCH(QPointF, position);
    QFETCH(QPoint, pixel);

    LabelGraphicsView view;
    view.setPageSize(QSizeF(21000, 29700));
    view.resize(400, 300);
    view.setScale(1.0f);
    const QPointF mapped = view.mapMouseToPage(position);
    // The mapping must equal that of the whole pixel, so the fraction is dropped before the
    // mapping and not after it.
    QCOMPARE(mapped, view.mapToScene(pixel));
    // At 100 % one pixel is 2540 / 96 page units.
    const QPointF origin = view.mapToScene(QPoint(0, 0));
    // Subtracting the mapped viewport corner takes the scroll offset out of the check. For pixel
    // 40 the distance must be 40 * 2540 / 96, about 1058.33 page units.
    QVERIFY(qAbs(mapped.x() - origin.x() - pixel.x() * 2540.0 / 96) < 1e-6);
    QVERIFY(qAbs(mapped.y() - origin.y() - pixel.y() * 2540.0 / 96) < 1e-6);
}

void TestView::pointOnPage_data()
{
    QTest::addColumn<bool>("pageView");
    QTest::addColumn<QPointF>("point");
    QTest::addColumn<bool>("onPage");

    QTest::newRow("inside") << true << QPointF(5000, 4000) << true;
    QTest::newRow("origin corner") << true << QPointF(0, 0) << true;
    // The page is 10000.7 x 8000.2, and the test uses its size cut to whole units. The corner at
    // (10000, 8000) still counts as on the page, so the far edges are inclusive.
    QTest::newRow("far corner, size cut") << true << QPointF(10000, 8000) << true;
    // 10000.5 lies inside the real width of 10000.7 but beyond the cut width of 10000, which tells
    // the two apart.
    QTest::newRow("past the cut width") << true << QPointF(10000.5, 10) << false;
    QTest::newRow("left of the page") << true << QPointF(-0.01, 10) << false;
    QTest::newRow("above the page") << true << QPointF(10, -1) << false;
    // With the page view off there is no page limit, so even this point is accepted.
    QTest::newRow("page view off, far away") << false << QPointF(-5000, 99999) << true;
}

void TestView::pointOnPage()
{
    QFETCH(bool, pageView);
    QFETCH(QPointF, point);
    QFETCH(bool, onPage);

    LabelGraphicsView view;
    view.setPageSize(QSizeF(10000.7, 8000.2));
    view.setPageViewMode(pageView);
    // The mode is set on the view but read from the scene, so the setter has to pass it on.
    QCOMPARE(view.getScene()->isPageViewMode(), pageView);
    QCOMPARE(view.bPtAtPage(point), onPage);
}

// MouseAtPageMove carries the page point of the rounded pixel and stops off the page.
void TestView::mouseAtPageMoveStopsOffPage()
{
    LabelGraphicsView view;
    view.setPageSize(QSizeF(2540, 2540)); // 96 x 96 pixels at 100 %
    view.resize(400, 400);
    view.show();
    // The window must be laid out before pixel positions are taken, because its final size decides
    // where the page lies in it.
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QSignalSpy moved(&view, &LabelGraphicsView::MouseAtPageMove);

    const QPoint pageOrigin = view.mapFromScene(QPointF(0, 0));
    // The offset (10.5, 20.2) rounds to (11, 20), the pixel whose page point the signal must
    // carry.
    sendMouseMove(view.viewport(), QPointF(pageOrigin) + QPointF(10.5, 20.2));
    QCOMPARE(moved.count(), 1);
    const QPointF pt = moved.at(0).at(0).toPointF();
    QCOMPARE(pt, view.mapToScene(pageOrigin + QPoint(11, 20)));

    // Twenty pixels left of the page origin is off the page, so the count stays at 1.
    sendMouseMove(view.viewport(), QPointF(pageOrigin) + QPointF(-20, 5));
    QCOMPARE(moved.count(), 1);
    // The same position now gets through, which shows that the page limit held the signal back and
    // not the event itself.
    view.setPageViewMode(false);
    sendMouseMove(view.viewport(), QPointF(pageOrigin) + QPointF(-20, 5));
    QCOMPARE(moved.count(), 2);
}

void TestView::viewOpCursors()
{
    LabelGraphicsView view;
    view.setViewOp(PM_HAND);
    QCOMPARE(view.getViewOp(), PM_HAND);
    QCOMPARE(view.cursor().shape(), Qt::OpenHandCursor);
    // Other modes keep the cursor as it is.
    view.setViewOp(PM_MOVE);
    QCOMPARE(view.getViewOp(), PM_MOVE);
    QCOMPARE(view.cursor().shape(), Qt::OpenHandCursor);
    // Going back to selection does not restore the arrow either: the hand set by PM_HAND stays
    // until some other code or mode sets a cursor.
    view.setViewOp(PM_SELECT);
    QCOMPARE(view.cursor().shape(), Qt::OpenHandCursor);
}

// update(): several items or one group give the selection bounds, one plain item an
// empty frame; nothing selected empties the frame of a former selection, except while
// items wait to be placed, whose dashed frame stays.
void TestView::selectionFrameUpdate()
{
    LabelGraphicsView view;
    CSealBase *a = sealAt(ST_JUXINX, QRectF(1000, 1000, 1000, 1000));
    CSealBase *b = sealAt(ST_JUXINX, QRectF(3000, 2000, 1000, 500));
    auto *group = new CZhuHeSeal(nullptr);
    group->addToGroup({sealAt(ST_JUXINX, QRectF(6000, 6000, 500, 500))});
    QList<QGraphicsItem *> items{a, b, group};
    view.addSealItems(items);
    CMyScene *scene = view.getScene();

    // A frame put in by hand stands for the dashed one of waiting items. It matches no item, so a
    // recalculated frame would be noticed.
    scene->setSelectRcKuang(QRectF(1, 2, 3, 4));
    view.setViewOp(PM_PLACE);
    view.update();
    QCOMPARE(scene->getSelectRcKuang(), QRectF(1, 2, 3, 4));
    view.setViewOp(PM_SELECT);
    view.update();
    QVERIFY(scene->getSelectRcKuang().isEmpty());

    a->setSelected(true);
    b->setSelected(true);
    view.update();
    // The union runs from a's corner (1000, 1000) to b's far corner (4000, 2500), hence 3000 x
    // 1500.
    QCOMPARE(scene->getSelectRcKuang(), QRectF(1000, 1000, 3000, 1500));

    b->setSelected(false);
    view.update();
    QVERIFY(scene->getSelectRcKuang().isEmpty());

    a->setSelected(false);
    group->setSelected(true);
    view.update();
    // A group counts as one selected item but still gets a frame, here the box of its single
    // member.
    QCOMPARE(scene->getSelectRcKuang(), QRectF(6000, 6000, 500, 500));
}

void TestView::docModifyDropsSingleCache()
{
    LabelGraphicsView view;
    CSealBase *a = sealAt(ST_YUANG, QRectF(1000, 1000, 4000, 4000));
    CSealBase *b = sealAt(ST_YUANG, QRectF(6000, 1000, 4000, 4000));
    QList<QGraphicsItem *> items{a, b};
    view.addSealItems(items);
    // The cached pictures are made by hand, since the later checks for a dropped picture mean
    // nothing unless one was there.
    a->InitSealImg(72, Qt::white);
    b->InitSealImg(72, Qt::white);
    QVERIFY(!a->sealImg.isNull() && !b->sealImg.isNull());

    a->setSelected(true);
    b->setSelected(true);
    QSignalSpy finished(&view, &LabelGraphicsView::OperateFinish);
    // With two items selected neither picture is dropped. The cache is cleared just for a sole
    // selected item.
    view.setDocModify(true);
    QVERIFY(view.docIsModify());
    QVERIFY(!a->sealImg.isNull() && !b->sealImg.isNull());

    b->setSelected(false);
    // Clearing the modified flag drops the picture of the sole selected item too, so the cache
    // follows the call and not the flag's value.
    view.setDocModify(false);
    QVERIFY(!view.docIsModify());
    QVERIFY(a->sealImg.isNull());
    QVERIFY(!b->sealImg.isNull());
    // setDocModify does not announce itself: a caller that wants the rest of the program to
    // refresh has to emit OperateFinish by another route.
    QCOMPARE(finished.count(), 0);
}

void TestView::signalsRelayed()
{
    LabelGraphicsView view;
    QSignalSpy selection(&view, &LabelGraphicsView::selectionChanged);
    QSignalSpy finished(&view, &LabelGraphicsView::OperateFinish);
    CSealBase *a = sealAt(ST_JUXINX, QRectF(0, 0, 1000, 1000));
    QList<QGraphicsItem *> items{a};
    view.addSealItems(items);
    a->setSelected(true);
    QCOMPARE(selection.count(), 1);
    view.getScene()->clearSelection();
    QCOMPARE(selection.count(), 2);

    // Adding the item has already emitted OperateFinish, so the spy is emptied before the menu
    // refresh is counted.
    finished.clear();
    view.reflashMainMenu();
    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.at(0).at(0).value<OPerateOb>(), OP_MODIFY);

    // The enumerations travel in queued connections too.
    QVERIFY(QMetaType::fromName("OPerateOb").isValid());
    QVERIFY(QMetaType::fromName("ViewOPCommand").isValid());
}

void TestView::endDeletesWaitingAndPageItems()
{
    int deaths = 0;
    {
        // The inner block destroys the view before the counter is read.
        LabelGraphicsView view;
        QList<QGraphicsItem *> waiting{new TrackedItem(&deaths), new TrackedItem(&deaths)};
        // These two items wait to be placed and are kept in the view's own list, so the view's
        // destructor must delete them as well as those on the page.
        view.InsertTemSeal(waiting);
        QCOMPARE(view.getCreatObjLst().size(), 2);
        QList<QGraphicsItem *> onPage{new TrackedItem(&deaths)};
        view.addSealItems(onPage);
    }
    QCOMPARE(deaths, 3);
}

// The view on screen with a few seals, one selected, for people to look at.
void TestView::pageWithSealsOnScreen()
{
    LabelGraphicsView view;
    view.setPageSize(QSizeF(21000, 14800));
    // At 75 % the page takes about 595 x 420 pixels, so it fits into the 700 x 520 window.
    view.setScale(0.75f);
    view.resize(700, 520);
    const struct { SEAL_TYPE type; QPointF centreMm; } placed[] = {
        {ST_YUANG, {50, 50}}, {ST_FZHUANLUN1, {120, 50}}, {ST_LIANGZI, {175, 45}},
        {ST_HUX, {60, 115}}, {ST_SANJIAO, {130, 110}}, {ST_HUANPWENZI, {180, 115}}};
    QList<QGraphicsItem *> items;
    for (const auto &entry : placed) {
        auto *seal = dynamic_cast<CSealBase *>(createSeal(entry.type));
        QVERIFY(seal);
        seal->SetCenterPt(entry.centreMm);
        items.append(seal);
    }
    view.addSealItems(items);
    // The third and fifth seals are both selected, so update() frames them together. The first
    // stays unselected for the colour check below.
    items.at(2)->setSelected(true);
    items.at(4)->setSelected(true);
    view.update();
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    view.horizontalScrollBar()->setValue(view.horizontalScrollBar()->minimum());
    view.verticalScrollBar()->setValue(view.verticalScrollBar()->minimum());
    const QImage shot = view.grab().toImage();
    QVERIFY(shot.save(QDir(sealTestOutputDir()).filePath("view_page.png")));

    // The round seal's ring at its top, in red, where the mapping puts it.
    const QRectF ring = sealItemRect(items.at(0));
    // Sixty units below the top of the box is 0.6 mm, about 1.7 pixels at this zoom, which aims
    // into the line of the ring and not at its outer edge.
    const QPoint top = view.mapFromScene(QPointF(ring.center().x(), ring.top() + 60));
    bool ink = false;
    // Searching three pixels up and down allows for rounding in the mapping and for the soft edge
    // of the line. The viewport's position is added because the picture was taken of the whole
    // view, frame included.
    for (int dy = -3; dy <= 3 && !ink; ++dy) {
        const QColor c = shot.pixelColor(top + QPoint(0, dy) + view.viewport()->pos());
        // The limits ask for a clear red: an even blend with white, about (255, 128, 128), does
        // not pass.
        ink = c.red() > 150 && c.green() < 100 && c.blue() < 100;
    }
    QVERIFY(ink);
}

SEAL_TEST_MAIN(TestView)
#include "tst_view.moc"
