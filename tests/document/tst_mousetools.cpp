// Mouse tools of the document view: select, move, rubber band, resize handles, hand,
// zoom, context menus and the mode transitions.
#include "support/sealtest.h"

#include "core/CSealBase.h"
#include "core/SealFactory.h"
#include "core/SealItemList.h"
#include "document/CRecordCtrl.h"
#include "document/DialogSeam.h"
#include "document/LabelGraphicsView.h"
#include "seals/CZhuHeSeal.h"

#include <QMenu>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

// QTest stores row values in QVariant, so a type used in addColumn and QFETCH below must be known
// to the meta-type system.
Q_DECLARE_METATYPE(ProcessMode)
Q_DECLARE_METATYPE(Qt::CursorShape)

namespace {

// Delivers one mouse event to the viewport. sendEvent runs the handlers before it returns, so a
// test can check the view's state on the next line without spinning the event loop. The position
// stays a QPointF so that fractional pixels reach the view.
void sendMouse(LabelGraphicsView &view, QEvent::Type type, const QPointF &pos,
               Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QWidget *port = view.viewport();
    // The event can live on the stack because sendEvent, unlike postEvent, does not take
    // ownership.
    QMouseEvent event(type, pos, port->mapToGlobal(pos), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(port, &event);
}

// A press carries its own button in the held set as well, as Qt reports a real one.
void press(LabelGraphicsView &view, const QPointF &pos, Qt::MouseButton button = Qt::LeftButton)
{
    sendMouse(view, QEvent::MouseButtonPress, pos, button, button);
}

// The held set is empty here, since the button is already up when a release is reported.
void release(LabelGraphicsView &view, const QPointF &pos, Qt::MouseButton button = Qt::LeftButton)
{
    sendMouse(view, QEvent::MouseButtonRelease, pos, button, Qt::NoButton);
}

// Qt reports moves with no causing button; only the held set tells a drag from hovering. The
// default is therefore a hover, and a drag has to pass Qt::LeftButton.
void moveTo(LabelGraphicsView &view, const QPointF &pos, Qt::MouseButtons held = Qt::NoButton)
{
    sendMouse(view, QEvent::MouseMove, pos, Qt::NoButton, held);
}

// A complete left-button drag with a stop halfway, so the view sees an intermediate position as
// well as the final one.
void drag(LabelGraphicsView &view, const QPoint &from, const QPoint &to)
{
    press(view, from);
    moveTo(view, (from + to) / 2, Qt::LeftButton);
    moveTo(view, to, Qt::LeftButton);
    release(view, to);
}

// A rectangle seal of 20 x 20 mm (its default frame) centred at the point (mm).
CSealBase *makeSeal(const QPointF &centreMm)
{
    CSealBase *seal = dynamic_cast<CSealBase *>(createSeal(ST_JUXINX));
    Q_ASSERT(seal);
    // Centres are in millimetres, but scene positions and GetSealRect are in page units of 0.01
    // mm. A centre of (50, 50) thus gives the box (4000, 4000, 2000, 2000) that many checks below
    // expect.
    seal->SetCenterPt(centreMm);
    return seal;
}

// An absolute tolerance, which also works around zero. It absorbs the rounding of converting
// between page units and millimetres, and is far below the smallest offsets tested (0.01 mm).
bool near(const QPointF &a, const QPointF &b)
{
    return qAbs(a.x() - b.x()) < 1e-6 && qAbs(a.y() - b.y()) < 1e-6;
}

// Compares opposite corners, so an inside-out box with negative width or height only equals one
// turned the same way.
bool near(const QRectF &a, const QRectF &b)
{
    return near(a.topLeft(), b.topLeft()) && near(a.bottomRight(), b.bottomRight());
}

// Records which menu was asked for.
class MenuSeam : public ScriptedDialogSeam
{
public:
    // In the order asked for. The menus belong to the test; the list just holds their addresses.
    QList<QMenu *> shown;
    QAction *execMenu(QMenu *menu, const QPoint &globalPos) override
    {
        // Recorded before the base class answers, so the request is kept whatever action comes
        // back.
        shown.append(menu);
        return ScriptedDialogSeam::execMenu(menu, globalPos);
    }
};

} // namespace

// Drives a real, shown view with synthetic mouse events. Each test function, and each row of a
// _data table, runs between its own init and cleanup, so scale, mode, selection and undo records
// do not carry over. Expected positions are mostly derived by mapping whole pixels back to the
// page, because the mouse cannot hit arbitrary page points.
class TestMouseTools : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void mousePositionsAreWholePixels_data();
    void mousePositionsAreWholePixels();
    void mousePositionStopsOffThePage();

    void clickSelectsWithoutRecord();
    void moveOneItemStraightUp();
    void moveSeveralItems();
    void pressOnGroupStartsBandThenMovesGroup();
    void shortMovesMakeNoRecord_data();
    void shortMovesMakeNoRecord();

    void resizeByHandle_data();
    void resizeByHandle();
    void resizePastTheOppositeCorner();
    void resizeRefused_data();
    void resizeRefused();
    void resizeToNoWidthOrHeightIsRefused_data();
    void resizeToNoWidthOrHeightIsRefused();

    void rubberBandSelection();
    void bandOfAClickSelectsUnderThePoint();
    void bandAroundOneItemShowsItsHandles();

    void handToolScrolls();
    void zoomTools_data();
    void zoomTools();
    void rightPressEndsViewTools_data();
    void rightPressEndsViewTools();
    void moveWithoutButtonEndsDrags_data();
    void moveWithoutButtonEndsDrags();
    void contextMenus();

private:
    std::unique_ptr<LabelGraphicsView> view;
    // Rounds to a whole pixel, so pageAt(px(p)) is usually not p. At scale 1 a pixel is 2540 / 96,
    // about 26.46 page units. Tests that need exact results take the difference of two pageAt
    // values instead of the page points they started from.
    QPoint px(const QPointF &pagePt) const { return view->mapFromScene(pagePt); }
    QPointF pageAt(const QPoint &pixel) const { return view->mapToScene(pixel); }
    void addItems(QList<QGraphicsItem *> items) { view->addSealItems(items); }
    // The number of recorded operations: 0 shows that an action left nothing to undo, 1 that it
    // can be undone in one step.
    int records() const { return view->getRecordCtrl()->count(); }
};

void TestMouseTools::init()
{
    view = std::make_unique<LabelGraphicsView>();
    view->resize(640, 480);
    // A4 in page units, 210 x 297 mm.
    view->setPageSize(QSizeF(21000, 29700));
    view->show();
    // The mapping between pixels and page, the scroll ranges and the grabs depend on the final
    // layout, so nothing is measured before the window is up.
    QVERIFY(QTest::qWaitForWindowExposed(view.get()));
    // Set after the window is shown, so that every test starts from the same corner of the page.
    view->horizontalScrollBar()->setValue(0);
    view->verticalScrollBar()->setValue(0);
}

void TestMouseTools::cleanup()
{
    view.reset();
}

void TestMouseTools::mousePositionsAreWholePixels_data()
{
    QTest::addColumn<QPointF>("at");
    QTest::addColumn<QPoint>("pixel");
    // Together the rows tell rounding from cutting off, which would give 100 for 100.5 and 7 for
    // 7.51, and from rounding halves to even, which would give 100 and 50 in the second row.
    QTest::newRow("below half") << QPointF(100.49, 50.2) << QPoint(100, 50);
    QTest::newRow("half rounds up") << QPointF(100.5, 50.5) << QPoint(101, 51);
    QTest::newRow("above half") << QPointF(7.51, 9.99) << QPoint(8, 10);
}

void TestMouseTools::mousePositionsAreWholePixels()
{
    QFETCH(QPointF, at);
    QFETCH(QPoint, pixel);
    QSignalSpy positions(view.get(), &LabelGraphicsView::MouseAtPageMove);
    moveTo(*view, at);
    QCOMPARE(positions.size(), 1);
    // Exact comparison is possible because both sides map the same whole pixel through the same
    // transform.
    QCOMPARE(positions.first().first().toPointF(), pageAt(pixel));

    // Presses and releases map the same way: a created item lands on the whole pixel.
    view->CreateSeal(ST_STARX, Qt::red);
    // Fetched before the click, so the check afterwards does not depend on what the list holds
    // once the item is placed.
    auto *star = static_cast<CSealBase *>(view->getCreatObjLst().first());
    press(*view, at);
    release(*view, at);
    // Page units to millimetres.
    QVERIFY(near(star->GetCenterPt(), pageAt(pixel) / 100));
}

void TestMouseTools::mousePositionStopsOffThePage()
{
    // A page of 60 x 40 mm, so that (3000, 2000) is its middle and (-800, -800) lies 8 mm outside
    // its corner.
    view->setPageSize(QSizeF(6000, 4000));
    QSignalSpy positions(view.get(), &LabelGraphicsView::MouseAtPageMove);
    moveTo(*view, px(QPointF(3000, 2000)));
    moveTo(*view, px(QPointF(-800, -800)));
    // Still the one report from the move inside the page; the second move added none.
    QCOMPARE(positions.size(), 1);
    // With page view mode off the same outside position is reported, which brings the count to 2.
    view->setPageViewMode(false);
    moveTo(*view, px(QPointF(-800, -800)));
    QCOMPARE(positions.size(), 2);
}

void TestMouseTools::clickSelectsWithoutRecord()
{
    CSealBase *seal = makeSeal(QPointF(50, 50));
    addItems({seal});
    QSignalSpy finished(view.get(), &LabelGraphicsView::OperateFinish);

    // Inside the seal's box but off its centre and away from the handles. If a click pulled the
    // centre to the mouse, the check at the end would find (53, 52) instead of (50, 50).
    press(*view, px(QPointF(5300, 5200)));
    // Pressing an unselected plain seal selects it and starts a move at once; it is the release
    // without any distance that makes this a mere click.
    QCOMPARE(view->getViewOp(), PM_MOVE);
    QVERIFY(seal->isSelected());
    release(*view, px(QPointF(5300, 5200)));
    QCOMPARE(view->getViewOp(), PM_SELECT);
    QCOMPARE(records(), 0);
    QVERIFY(finished.isEmpty());
    QCOMPARE(seal->GetCenterPt(), QPointF(50, 50));
    QVERIFY(view->getScene()->getSelectRcKuang().isEmpty()); // the handles show
    QVERIFY(view->getRcKuang().isEmpty());
}

void TestMouseTools::moveOneItemStraightUp()
{
    CSealBase *seal = makeSeal(QPointF(50, 80));
    addItems({seal});
    const QPoint from = px(QPointF(5000, 8000));
    // 60 pixels up, about 15.9 mm at scale 1.
    const QPoint to = from + QPoint(0, -60);
    const QPointF d = pageAt(to) - pageAt(from);
    // Both pixels share a column, so the offset is exactly zero in x. This covers a move along one
    // axis, which must count as a move although the other component is zero.
    QCOMPARE(d.x(), 0.0);

    QSignalSpy finished(view.get(), &LabelGraphicsView::OperateFinish);
    press(*view, from);
    moveTo(*view, to, Qt::LeftButton);
    // The frame moves; the seal waits for the release.
    QVERIFY(near(view->getScene()->getSelectRcKuang(), QRectF(4000, 7000, 2000, 2000).translated(d)));
    QCOMPARE(seal->GetCenterPt(), QPointF(50, 80));
    QCOMPARE(view->viewport()->cursor().shape(), Qt::SizeAllCursor);
    release(*view, to);

    // The offset is in page units and the centre in millimetres, hence the division.
    QVERIFY(near(seal->GetCenterPt(), QPointF(50, 80) + d / 100));
    QCOMPARE(records(), 1);
    QVERIFY(!finished.isEmpty());
    // Only the last signal is checked, as the number of signals sent by a move is not fixed here.
    QCOMPARE(finished.last().first().value<OPerateOb>(), OP_MODIFY);
    QVERIFY(view->docIsModify());
    QVERIFY(view->getScene()->getSelectRcKuang().isEmpty());
    QCOMPARE(view->getViewOp(), PM_SELECT);
    QCOMPARE(view->viewport()->cursor().shape(), Qt::ArrowCursor);

    QVERIFY(view->Undo());
    QVERIFY(near(seal->GetCenterPt(), QPointF(50, 80)));
    QVERIFY(view->Redo());
    QVERIFY(near(seal->GetCenterPt(), QPointF(50, 80) + d / 100));
}

void TestMouseTools::moveSeveralItems()
{
    CSealBase *a = makeSeal(QPointF(40, 40));
    CSealBase *b = makeSeal(QPointF(80, 60));
    CSealBase *c = makeSeal(QPointF(130, 40));
    addItems({a, b, c});
    // The boxes of a and b span (3000, 3000) to (9000, 7000). The press point (6000, 4500) lies
    // inside that span but in neither box: a ends at x = 5000 and b starts at x = 7000.
    a->setSelected(true);
    b->setSelected(true);

    // A press inside the selection bounds on empty page still moves the selection.
    const QPoint from = px(QPointF(6000, 4500));
    const QPoint to = from + QPoint(40, 25);
    const QPointF d = (pageAt(to) - pageAt(from)) / 100;
    press(*view, from);
    QCOMPARE(view->getViewOp(), PM_MOVE);
    moveTo(*view, to, Qt::LeftButton);
    release(*view, to);

    QVERIFY(near(a->GetCenterPt(), QPointF(40, 40) + d));
    QVERIFY(near(b->GetCenterPt(), QPointF(80, 60) + d));
    QCOMPARE(c->GetCenterPt(), QPointF(130, 40));
    // One record for the whole selection, so the single Undo below brings both seals back.
    QCOMPARE(records(), 1);
    QVERIFY(a->isSelected() && b->isSelected());
    // Several items keep their frame until the next update.
    QVERIFY(!view->getScene()->getSelectRcKuang().isEmpty());

    QVERIFY(view->Undo());
    QVERIFY(near(a->GetCenterPt(), QPointF(40, 40)));
    QVERIFY(near(b->GetCenterPt(), QPointF(80, 60)));
}

void TestMouseTools::pressOnGroupStartsBandThenMovesGroup()
{
    CSealBase *a = makeSeal(QPointF(40, 40));
    CSealBase *b = makeSeal(QPointF(70, 40));
    auto *group = new CZhuHeSeal;
    // Members at 40 and 70 mm with 20 mm frames give the group the box (3000, 3000) to (8000,
    // 5000) and the centre (55, 40).
    group->addToGroup(QList<QGraphicsItem *>{a, b});
    CSealBase *loose = makeSeal(QPointF(100, 100));
    addItems({group, loose});

    const QPoint onGroup = px(QPointF(4000, 4000));
    press(*view, onGroup);
    // Unlike a plain seal, an unselected group is not picked up by the press itself. A band
    // starts, and its release at the same point selects the group.
    QCOMPARE(view->getViewOp(), PM_RUBBER_BAND);
    release(*view, onGroup);
    QCOMPARE(view->getViewOp(), PM_SELECT);
    // Exactly the group: its member a, which lies under the same point, is not selected on its
    // own.
    QCOMPARE(view->getScene()->selectedItems(), QList<QGraphicsItem *>{group});
    QVERIFY(near(view->getScene()->getSelectRcKuang(), QRectF(3000, 3000, 5000, 2000)));

    // Now inside the selection bounds: the group moves with its members.
    const QPoint to = onGroup + QPoint(30, 50);
    const QPointF d = (pageAt(to) - pageAt(onGroup)) / 100;
    press(*view, onGroup);
    QCOMPARE(view->getViewOp(), PM_MOVE);
    moveTo(*view, to, Qt::LeftButton);
    release(*view, to);
    QVERIFY(near(a->GetCenterPt(), QPointF(40, 40) + d));
    QVERIFY(near(b->GetCenterPt(), QPointF(70, 40) + d));
    QVERIFY(near(group->GetCenterPt(), QPointF(55, 40) + d));
    // Moving must leave the membership as it was, besides shifting each member by the same offset.
    QVERIFY(group->bContain(a) && group->bContain(b));
    QCOMPARE(loose->GetCenterPt(), QPointF(100, 100));
    QCOMPARE(records(), 1);
    QVERIFY(view->Undo());
    QVERIFY(near(a->GetCenterPt(), QPointF(40, 40)));
}

void TestMouseTools::shortMovesMakeNoRecord_data()
{
    QTest::addColumn<QPointF>("offset");
    QTest::addColumn<int>("expected");
    QTest::newRow("zero") << QPointF(0, 0) << 0;
    // The limit is 0.01 mm on each axis, taken without sign, and the limit itself still counts as
    // no move.
    QTest::newRow("exactly 0.01 both ways") << QPointF(0.01, -0.01) << 0;
    // One axis over the limit is enough to move the seal and make a record.
    QTest::newRow("just over in x") << QPointF(0.0101, 0) << 1;
    QTest::newRow("just over upwards") << QPointF(0, -0.0101) << 1;
}

void TestMouseTools::shortMovesMakeNoRecord()
{
    QFETCH(QPointF, offset);
    QFETCH(int, expected);
    CSealBase *seal = makeSeal(QPointF(50, 50));
    addItems({seal});
    seal->setSelected(true);
    // Called directly, because a mouse step of one pixel is about 0.26 mm at scale 1 and could not
    // reach these offsets.
    view->selectedItemOffset(offset);
    QCOMPARE(records(), expected);
    QVERIFY(near(seal->GetCenterPt(), expected ? QPointF(50, 50) + offset : QPointF(50, 50)));
}

void TestMouseTools::resizeByHandle_data()
{
    // The seal's box is (4000, 4000, 2000, 2000); each row names the handle's point and
    // how the box follows a drag of d: x += kx·dx, y += ky·dy, width += kw·dx,
    // height += kh·dy.
    QTest::addColumn<QPointF>("handle");
    QTest::addColumn<ProcessMode>("mode");
    QTest::addColumn<Qt::CursorShape>("cursor");
    QTest::addColumn<QList<int>>("k");
    // For a drag of (100, 50) the factors give (4100, 4050, 1900, 1950): the dragged corner
    // follows and the opposite one stays at (6000, 6000).
    QTest::newRow("top-left") << QPointF(4000, 4000) << PM_SIZE_LU << Qt::SizeFDiagCursor
                              << QList<int>{1, 1, -1, -1};
    // A middle handle uses one axis only. Here dx has no effect, and dy moves the top edge while
    // the bottom stays at y = 6000.
    QTest::newRow("top middle") << QPointF(5000, 4000) << PM_SIZE_UM << Qt::SizeVerCursor
                                << QList<int>{0, 1, 0, -1};
    QTest::newRow("top-right") << QPointF(6000, 4000) << PM_SIZE_RU << Qt::SizeBDiagCursor
                               << QList<int>{0, 1, 1, -1};
    QTest::newRow("right middle") << QPointF(6000, 5000) << PM_SIZE_RM << Qt::SizeHorCursor
                                  << QList<int>{0, 0, 1, 0};
    QTest::newRow("bottom-right") << QPointF(6000, 6000) << PM_SIZE_RB << Qt::SizeFDiagCursor
                                  << QList<int>{0, 0, 1, 1};
    QTest::newRow("bottom middle") << QPointF(5000, 6000) << PM_SIZE_BM << Qt::SizeVerCursor
                                   << QList<int>{0, 0, 0, 1};
    // The corner handles mix both patterns: this one moves the left edge, where x and width change
    // against each other, and the bottom edge, where only the height changes.
    QTest::newRow("bottom-left") << QPointF(4000, 6000) << PM_SIZE_LB << Qt::SizeBDiagCursor
                                 << QList<int>{1, 0, -1, 1};
    QTest::newRow("left middle") << QPointF(4000, 5000) << PM_SIZE_LM << Qt::SizeHorCursor
                                 << QList<int>{1, 0, -1, 0};
}

void TestMouseTools::resizeByHandle()
{
    QFETCH(QPointF, handle);
    QFETCH(ProcessMode, mode);
    QFETCH(Qt::CursorShape, cursor);
    QFETCH(QList<int>, k);
    CSealBase *seal = makeSeal(QPointF(50, 50));
    addItems({seal});
    seal->setSelected(true);
    view->update();

    // Hovering shows what a press would do; next to the handle square the arrow.
    const QPoint at = px(handle);
    // No button is held, so this only hovers and must not start a resize.
    moveTo(*view, at);
    QCOMPARE(view->viewport()->cursor().shape(), cursor);
    moveTo(*view, px(QPointF(5000, 5000)));
    QCOMPARE(view->viewport()->cursor().shape(), Qt::ArrowCursor);

    // Two moves: the box follows each step.
    const QPoint mid = at + QPoint(11, 7);
    const QPoint to = at + QPoint(19, 15);
    // The box has to follow the distance dragged, not jump to the mouse. px rounds the handle's
    // point, so setting the edge to the mouse position would be off by up to half a pixel, about
    // 13 page units, and fail the check below.
    const QPointF d = pageAt(to) - pageAt(at);
    press(*view, at);
    QCOMPARE(view->getViewOp(), mode);
    QCOMPARE(view->getScene()->getSelectRcKuang(), QRectF(4000, 4000, 2000, 2000));
    moveTo(*view, mid, Qt::LeftButton);
    moveTo(*view, to, Qt::LeftButton);
    // The drag of (19, 15) pixels is about (502.7, 396.9) page units. For the top-left handle that
    // gives roughly (4502.7, 4396.9, 1497.3, 1603.1).
    const QRectF expected(4000 + k[0] * d.x(), 4000 + k[1] * d.y(), 2000 + k[2] * d.x(),
                          2000 + k[3] * d.y());
    QVERIFY(near(view->getRcKuang(), expected));
    QVERIFY(near(view->getScene()->getSelectRcKuang(), expected));
    // A picture for people to look at; no check reads it.
    view->viewport()->grab().save(sealTestOutputDir()
                                  + QStringLiteral("/resize-%1.png").arg(int(mode)));
    // During the drag only the frame changes; the seal keeps its box until the release.
    QCOMPARE(seal->GetSealRect(), QRectF(4000, 4000, 2000, 2000));

    QSignalSpy finished(view.get(), &LabelGraphicsView::OperateFinish);
    release(*view, to);
    QCOMPARE(view->getViewOp(), PM_SELECT);
    QVERIFY(near(seal->GetSealRect(), expected));
    QVERIFY(near(seal->GetCenterPt(), expected.center() / 100));
    QCOMPARE(records(), 1);
    QVERIFY(!finished.isEmpty());
    // Both frames must be empty again, as an empty frame is what lets the handles of a single item
    // show.
    QVERIFY(view->getRcKuang().isEmpty());
    QVERIFY(view->getScene()->getSelectRcKuang().isEmpty());

    QVERIFY(view->Undo());
    QVERIFY(near(seal->GetSealRect(), QRectF(4000, 4000, 2000, 2000)));
}

void TestMouseTools::resizePastTheOppositeCorner()
{
    CSealBase *seal = makeSeal(QPointF(50, 50));
    addItems({seal});
    seal->setSelected(true);
    view->update();
    // The top-left handle dragged beyond the bottom-right corner: the box turns inside
    // out while dragged and lands as the box it spans.
    const QPoint from = px(QPointF(4000, 4000));
    const QPoint to = px(QPointF(7000, 6500));
    // About (3000, 2500), which leaves a width near -1000 and a height near -500 before the
    // release.
    const QPointF d = pageAt(to) - pageAt(from);
    press(*view, from);
    moveTo(*view, to, Qt::LeftButton);
    QVERIFY(view->getRcKuang().width() < 0 && view->getRcKuang().height() < 0);
    release(*view, to);
    // Roughly (7000, 6500, -1000, -500), which normalises to (6000, 6000, 1000, 500): the old
    // bottom-right corner becomes the new top-left.
    const QRectF spanned = QRectF(4000 + d.x(), 4000 + d.y(), 2000 - d.x(), 2000 - d.y()).normalized();
    QVERIFY(near(seal->GetSealRect(), spanned));
    QVERIFY(seal->mainKuang.dWidth > 0 && seal->mainKuang.dHeight > 0);
    QCOMPARE(records(), 1);
}

void TestMouseTools::resizeRefused_data()
{
    QTest::addColumn<bool>("grouped");
    QTest::addColumn<double>("rotation");
    // Half a degree is enough to refuse, in either direction, so a small angle must not be rounded
    // away or missed because of its sign.
    QTest::newRow("turned half a degree") << false << 0.5;
    QTest::newRow("turned back half a degree") << false << -0.5;
    QTest::newRow("group") << true << 0.0;
}

void TestMouseTools::resizeRefused()
{
    QFETCH(bool, grouped);
    QFETCH(double, rotation);
    CSealBase *seal = makeSeal(QPointF(50, 50));
    seal->dRotate = rotation;
    QGraphicsItem *selected = seal;
    if (grouped) {
        auto *group = new CZhuHeSeal;
        // A group of one member, so the refusal comes from being a group and not from how many
        // seals are selected.
        group->addToGroup(QList<QGraphicsItem *>{seal});
        selected = group;
    }
    addItems({selected});
    selected->setSelected(true);
    const QRectF before = seal->GetSealRect();
    const QPoint from = px(before.bottomRight());
    press(*view, from);
    // The handle still takes the press and the drag runs as usual. The refusal shows in the
    // result: box unchanged, no record, frames cleared.
    QCOMPARE(view->getViewOp(), PM_SIZE_RB);
    moveTo(*view, from + QPoint(20, 20), Qt::LeftButton);
    release(*view, from + QPoint(20, 20));
    QCOMPARE(view->getViewOp(), PM_SELECT);
    QCOMPARE(seal->GetSealRect(), before);
    QCOMPARE(records(), 0);
    QVERIFY(view->getRcKuang().isEmpty());
    QVERIFY(view->getScene()->getSelectRcKuang().isEmpty());
}

void TestMouseTools::resizeToNoWidthOrHeightIsRefused_data()
{
    QTest::addColumn<QRectF>("box");
    QTest::newRow("no height") << QRectF(4000, 4000, 2000, 0);
    // The negative height shows that a box turned upside down is no excuse: turning it over would
    // still leave the width at 0.
    QTest::newRow("no width") << QRectF(4000, 4000, 0, -1500);
}

void TestMouseTools::resizeToNoWidthOrHeightIsRefused()
{
    QFETCH(QRectF, box);
    CSealBase *seal = makeSeal(QPointF(50, 50));
    addItems({seal});
    seal->setSelected(true);
    // Called directly, since a drag moves in whole pixels and 2000 page units are about 75.6 of
    // them; the mouse could not reach a size of exactly 0.
    view->setSelectedItemSize(box);
    QCOMPARE(seal->GetSealRect(), QRectF(4000, 4000, 2000, 2000));
    QCOMPARE(records(), 0);
}

void TestMouseTools::rubberBandSelection()
{
    CSealBase *a = makeSeal(QPointF(40, 40));
    CSealBase *b = makeSeal(QPointF(70, 40));
    CSealBase *c = makeSeal(QPointF(120, 50));
    CSealBase *d = makeSeal(QPointF(40, 100));
    addItems({a, b, c, d});
    // Selected beforehand to show that a press on empty page drops the old selection, and that the
    // band does not add to it.
    d->setSelected(true);

    // From empty page around a and b; the band's bottom-right corner falls inside c.
    const QPoint from = px(QPointF(2500, 2500));
    const QPoint to = px(QPointF(11500, 5500));
    press(*view, from);
    QCOMPARE(view->getViewOp(), PM_RUBBER_BAND);
    QVERIFY(view->getScene()->selectedItems().isEmpty());
    moveTo(*view, to, Qt::LeftButton);
    // Built from the mapped pixels, not from the page points above, so it can be compared exactly.
    const QRectF band(pageAt(from), pageAt(to));
    QCOMPARE(view->getRcKuang(), band);
    QCOMPARE(view->getScene()->getSelectRcKuang(), band);
    view->viewport()->grab().save(sealTestOutputDir() + QStringLiteral("/rubber-band.png"));

    // Dragged back up-left of the press point: the band is kept normalised.
    moveTo(*view, px(QPointF(1000, 1000)), Qt::LeftButton);
    QVERIFY(view->getRcKuang().width() > 0 && view->getRcKuang().height() > 0);
    // The press point stays fixed and has changed roles: it was the band's top-left corner and is
    // now its bottom-right.
    QCOMPARE(view->getRcKuang().bottomRight(), pageAt(from));

    moveTo(*view, to, Qt::LeftButton);
    release(*view, to);
    QCOMPARE(view->getViewOp(), PM_SELECT);
    // Touching is enough: c spans x 11000 to 13000 and the band ends near 11500, yet c is
    // selected.
    QVERIFY(a->isSelected() && b->isSelected() && c->isSelected());
    QVERIFY(!d->isSelected());
    // After the release the frame goes from the band to the bounds of the selected seals: from
    // (3000, 3000), the corner of a, to (13000, 6000), the corner of c.
    QCOMPARE(view->getScene()->getSelectRcKuang(), QRectF(3000, 3000, 10000, 3000));
    QCOMPARE(records(), 0);
}

void TestMouseTools::bandOfAClickSelectsUnderThePoint()
{
    // Two seals overlapping at (55, 40) mm; a third elsewhere. A click on empty page
    // selects nothing.
    CSealBase *a = makeSeal(QPointF(48, 40));
    CSealBase *b = makeSeal(QPointF(62, 40));
    CSealBase *c = makeSeal(QPointF(120, 40));
    auto *group = new CZhuHeSeal;
    // Only a goes into the group, so the point shared by both seals lies over one group and one
    // plain seal.
    group->addToGroup(QList<QGraphicsItem *>{a});
    addItems({group, b, c});

    const QPoint empty = px(QPointF(9000, 9000));
    press(*view, empty);
    release(*view, empty);
    QVERIFY(view->getScene()->selectedItems().isEmpty());
    QVERIFY(view->getScene()->getSelectRcKuang().isEmpty());

    // The front-most item there is the group: a band of size 0 selects it and b.
    const QPoint both = px(QPointF(5500, 4000));
    press(*view, both);
    QCOMPARE(view->getViewOp(), PM_RUBBER_BAND);
    release(*view, both);
    QVERIFY(group->isSelected() && b->isSelected());
    QVERIFY(!c->isSelected());
}

// One plain item selected by a band has an empty frame, so its eight handles show
// and a press on a handle resizes.
void TestMouseTools::bandAroundOneItemShowsItsHandles()
{
    CSealBase *a = makeSeal(QPointF(40, 40));
    CSealBase *b = makeSeal(QPointF(100, 40));
    addItems({a, b});
    // The band from 25 to 55 mm encloses a, which spans 30 to 50 mm, and ends well before b, which
    // starts at 90 mm.
    drag(*view, px(QPointF(2500, 2500)), px(QPointF(5500, 5500)));
    QVERIFY(a->isSelected() && !b->isSelected());
    QVERIFY(view->getRcKuang().isEmpty());
    QVERIFY(view->getScene()->getSelectRcKuang().isEmpty());

    // Lets pending updates run before the grab.
    QCoreApplication::processEvents();
    const QImage shot = view->viewport()->grab().toImage();
    shot.save(sealTestOutputDir() + QStringLiteral("/band-one-item.png"));
    // Blue ink of the top-left handle square (200 page units, centred on the corner at
    // 30 mm), none where a dashed frame would run in the middle of the top edge.
    auto blueNear = [&shot](const QPoint &centre) {
        // A window of 9 x 9 pixels, which covers the handle square: 200 page units are about 7.6
        // pixels at scale 1.
        for (int dy = -4; dy <= 4; ++dy)
            for (int dx = -4; dx <= 4; ++dx) {
                const QColor c = shot.pixelColor(centre + QPoint(dx, dy));
                // Blue has to lead both other channels clearly, so white, grey and black pixels do
                // not count.
                if (c.blue() > c.red() + 60 && c.blue() > c.green() + 60)
                    return true;
            }
        return false;
    };
    QVERIFY(blueNear(px(QPointF(3000, 3000))));
    QVERIFY(blueNear(px(QPointF(5000, 5000))));
    QVERIFY(!blueNear(px(QPointF(3500, 4000))));

    press(*view, px(QPointF(5000, 5000)));
    QCOMPARE(view->getViewOp(), PM_SIZE_RB);
    // Ends the resize without any distance, so the test does not leave a drag open.
    release(*view, px(QPointF(5000, 5000)));
}

void TestMouseTools::handToolScrolls()
{
    view->visibleHorizScrollBar(false);
    // Starting away from 0 leaves room in both directions, so a drag that scrolled the wrong way
    // would show as a smaller value and not be stopped at the limit.
    view->horizontalScrollBar()->setValue(60);
    view->verticalScrollBar()->setValue(50);
    QSignalSpy finished(view.get(), &LabelGraphicsView::OperateFinish);
    view->setViewOp(PM_HAND);
    QCOMPARE(view->viewport()->cursor().shape(), Qt::OpenHandCursor);
    // Moving without a button must leave the hand tool active; it is not a drag that has lost its
    // release.
    moveTo(*view, QPoint(200, 200));
    QCOMPARE(view->getViewOp(), PM_HAND);

    press(*view, QPoint(300, 200));
    QCOMPARE(view->viewport()->cursor().shape(), Qt::ClosedHandCursor);
    moveTo(*view, QPoint(290, 190), Qt::LeftButton);
    // Rounds to (280, 170), which is 20 and 30 pixels from the press. Cutting off the fraction
    // would give 279 and a scroll of 21. The total counts from the press, so the step in between
    // must not be added twice.
    moveTo(*view, QPointF(279.6, 170.4), Qt::LeftButton);
    QCOMPARE(view->horizontalScrollBar()->value(), 60 + 20);
    QCOMPARE(view->verticalScrollBar()->value(), 50 + 30);
    release(*view, QPoint(280, 170));
    QCOMPARE(view->viewport()->cursor().shape(), Qt::OpenHandCursor);
    QCOMPARE(view->getViewOp(), PM_HAND);
    // Scrolling by hand is not reported as an operation, unlike the zoom clicks.
    QVERIFY(finished.isEmpty());
}

void TestMouseTools::zoomTools_data()
{
    QTest::addColumn<ProcessMode>("mode");
    // Float, because getScale returns float and QCOMPARE wants both sides of one type. The values
    // used are exact in binary, so equality is reliable.
    QTest::addColumn<float>("from");
    QTest::addColumn<float>("to");
    QTest::newRow("zoom in") << PM_ZOOM_IN << 1.0f << 1.25f;
    QTest::newRow("zoom out") << PM_ZOOM_OUT << 1.0f << 0.75f;
    // 0.25 is the lower limit: a further step down would reach 0, so the scale stays where it is.
    // The click still counts and is reported like the others.
    QTest::newRow("zoom out at the least") << PM_ZOOM_OUT << 0.25f << 0.25f;
}

void TestMouseTools::zoomTools()
{
    QFETCH(ProcessMode, mode);
    QFETCH(float, from);
    QFETCH(float, to);
    view->setScale(from);
    view->setViewOp(mode);
    // Created after setScale and setViewOp, so that it counts only what the click sends.
    QSignalSpy finished(view.get(), &LabelGraphicsView::OperateFinish);
    press(*view, QPoint(200, 150));
    QCOMPARE(view->getScale(), to);
    // The click is reported once, as a view operation.
    QCOMPARE(finished.size(), 1);
    QCOMPARE(finished.first().first().value<OPerateOb>(), OP_VIEW);
    // 96 dpi: to × 96 / 2540 pixels per page unit.
    QVERIFY(qAbs(view->transform().m11() - double(to) * 96 / 2540) < 1e-9);
    QVERIFY(qAbs(view->transform().m22() - double(to) * 96 / 2540) < 1e-9);
    QCOMPARE(view->getViewOp(), mode);
    // The press has done the zoom; the release only ends the tool and reports nothing more.
    release(*view, QPoint(200, 150));
    QCOMPARE(view->getViewOp(), PM_SELECT); // one click each
    QCOMPARE(finished.size(), 1);
}

void TestMouseTools::rightPressEndsViewTools_data()
{
    QTest::addColumn<ProcessMode>("mode");
    QTest::newRow("hand") << PM_HAND;
    QTest::newRow("zoom in") << PM_ZOOM_IN;
    QTest::newRow("zoom out") << PM_ZOOM_OUT;
}

void TestMouseTools::rightPressEndsViewTools()
{
    QFETCH(ProcessMode, mode);
    view->setViewOp(mode);
    QSignalSpy finished(view.get(), &LabelGraphicsView::OperateFinish);
    press(*view, QPoint(200, 150), Qt::RightButton);
    QCOMPARE(view->getViewOp(), PM_SELECT);
    QCOMPARE(view->viewport()->cursor().shape(), Qt::ArrowCursor);
    QCOMPARE(finished.size(), 1);
    QCOMPARE(finished.first().first().value<OPerateOb>(), OP_VIEW);
    // The right press leaves the tool without using it, so no zoom takes place.
    QCOMPARE(view->getScale(), 1.0f);

    // A move with the button held also ends a zoom tool.
    view->setViewOp(mode);
    press(*view, QPoint(200, 150));
    moveTo(*view, QPoint(210, 150), Qt::LeftButton);
    // A held move is what the hand tool is for, so it stays. A zoom tool is meant for one click
    // and falls back to selecting.
    QCOMPARE(view->getViewOp(), mode == PM_HAND ? PM_HAND : PM_SELECT);
    release(*view, QPoint(210, 150));
}

void TestMouseTools::moveWithoutButtonEndsDrags_data()
{
    QTest::addColumn<ProcessMode>("mode");
    QTest::addColumn<ProcessMode>("after");
    // Modes that live only while a button is down end as soon as a move arrives without one, as
    // happens when the release went to another window.
    QTest::newRow("move") << PM_MOVE << PM_SELECT;
    QTest::newRow("rubber band") << PM_RUBBER_BAND << PM_SELECT;
    QTest::newRow("top-left handle") << PM_SIZE_LU << PM_SELECT;
    QTest::newRow("left handle") << PM_SIZE_LM << PM_SELECT;
    // No item was created beforehand, so there is nothing to place and the mode ends like a drag.
    QTest::newRow("placing nothing") << PM_PLACE << PM_SELECT;
    // Tools picked by the user wait for their press and therefore survive hovering.
    QTest::newRow("hand") << PM_HAND << PM_HAND;
    QTest::newRow("zoom in") << PM_ZOOM_IN << PM_ZOOM_IN;
    QTest::newRow("zoom out") << PM_ZOOM_OUT << PM_ZOOM_OUT;
    QTest::newRow("select") << PM_SELECT << PM_SELECT;
}

void TestMouseTools::moveWithoutButtonEndsDrags()
{
    QFETCH(ProcessMode, mode);
    QFETCH(ProcessMode, after);
    CSealBase *seal = makeSeal(QPointF(50, 50));
    addItems({seal});
    seal->setSelected(true);
    // Sets the mode without a press, which puts the view in the state of a drag whose release
    // never arrived.
    view->setViewOp(mode);
    moveTo(*view, QPoint(300, 300));
    QCOMPARE(view->getViewOp(), after);
    // Ending a drag this way must not apply it: no record is made and the seal keeps its box.
    QCOMPARE(records(), 0);
    QCOMPARE(seal->GetSealRect(), QRectF(4000, 4000, 2000, 2000));
}

void TestMouseTools::contextMenus()
{
    // Nothing hands the seam to the view; its construction is enough for it to receive the menu
    // calls, so it has to exist before the first press.
    MenuSeam seam;
    // No menus set: nothing is shown.
    CSealBase *seal = makeSeal(QPointF(50, 50));
    addItems({seal});
    seal->setSelected(true);
    press(*view, px(QPointF(5000, 5000)), Qt::RightButton);
    release(*view, px(QPointF(5000, 5000)), Qt::RightButton);
    QVERIFY(seam.shown.isEmpty());

    QMenu itemMenu;
    QMenu pageMenu;
    // The first menu is for the selected items, the second for the page.
    view->setContextMenu(&itemMenu, &pageMenu);
    press(*view, px(QPointF(5000, 5000)), Qt::RightButton);
    release(*view, px(QPointF(5000, 5000)), Qt::RightButton);
    QCOMPARE(seam.shown, QList<QMenu *>{&itemMenu});
    QVERIFY(seal->isSelected());

    // Outside the selection: the page menu, and the selection is dropped.
    press(*view, px(QPointF(9000, 9000)), Qt::RightButton);
    release(*view, px(QPointF(9000, 9000)), Qt::RightButton);
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    QCOMPARE(seam.shown, (QList<QMenu *>{&itemMenu, &pageMenu}));
    QVERIFY(!seal->isSelected());
    QVERIFY(view->getScene()->getSelectRcKuang().isEmpty());
    QCOMPARE(view->getViewOp(), PM_SELECT);

    // Other modes show no menu.
    view->setViewOp(PM_PLACE);
    press(*view, px(QPointF(9000, 9000)), Qt::RightButton);
    // Still the two menus from before: the right press while placing asked for none.
    QCOMPARE(seam.shown.size(), 2);
}

SEAL_TEST_MAIN(TestMouseTools)
#include "tst_mousetools.moc"
