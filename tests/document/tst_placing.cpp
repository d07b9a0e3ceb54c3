// Placing, pasting and dropping items on the document view.
#include "support/sealtest.h"

#include "core/CSealBase.h"
#include "core/SealFactory.h"
#include "core/SealItemList.h"
#include "document/CRecordCtrl.h"
#include "document/LabelGraphicsView.h"
#include "seals/CImageSeal.h"
#include "seals/CZhuHeSeal.h"

#include <QDataStream>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QImage>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QSignalSpy>
#include <QtTest>

#include <algorithm>
#include <memory>

// Drives a LabelGraphicsView with synthetic mouse and drag events and checks how items reach the
// page. CreateSeal, pasteSeals and InsertTemSeal put items in a waiting list and switch the view
// to PM_PLACE, and a mouse release then moves them into the scene and returns it to PM_SELECT. A
// drop goes another way: the item list is streamed into a "LibItem" payload, which the view
// decodes and places at once, or uses as a seal's emblem. Page coordinates are hundredths of a
// millimetre while seal centres are millimetres, so expected centres are scene points divided by
// 100.
Q_DECLARE_METATYPE(SEAL_TYPE)

namespace {
// The routes by which a list can reach the page in the stacking test. CopyOfPage also ends in
// pasteSeals, but its list comes from the selection of a second view instead of being built by
// hand.
enum class PlaceBy { Paste, CopyOfPage, Insertion, Drop };
}
// The macro specialises a Qt template and so must stand at global scope, which is why the unnamed
// namespace closes before it and opens again after it. Without it PlaceBy could not be a test data
// column.
Q_DECLARE_METATYPE(PlaceBy)

namespace {

// Sends the event straight to the viewport, because a graphics view receives its mouse input
// there. The call is synchronous, so the view has finished handling the event on return and a test
// can check its state at once.
void sendMouse(LabelGraphicsView &view, QEvent::Type type, const QPointF &pos,
               Qt::MouseButton button, Qt::MouseButtons buttons)
{
    // pos is in viewport pixels, and buttons is the state after the event: a release passes the
    // released button in button but leaves it out of buttons.
    QWidget *port = view.viewport();
    QMouseEvent event(type, pos, port->mapToGlobal(pos), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(port, &event);
}

// A move is caused by no button, so button stays NoButton; held names the buttons kept down, which
// turns a hover into a drag.
void moveTo(LabelGraphicsView &view, const QPointF &pos, Qt::MouseButtons held = Qt::NoButton)
{
    sendMouse(view, QEvent::MouseMove, pos, Qt::NoButton, held);
}

// Sends no move first, so an item placed by a bare click must take its position from the press or
// release itself and not from an earlier hover.
void click(LabelGraphicsView &view, const QPointF &pos, Qt::MouseButton button = Qt::LeftButton)
{
    sendMouse(view, QEvent::MouseButtonPress, pos, button, button);
    sendMouse(view, QEvent::MouseButtonRelease, pos, button, Qt::NoButton);
}

// Page point (page units) under a viewport pixel.
QPointF pageAt(const LabelGraphicsView &view, const QPoint &pixel)
{
    // The result is in hundredths of a millimetre; callers divide it by 100 to compare it with
    // GetCenterPt(). Expected positions start from the whole pixel that was sent, so pixel
    // rounding cannot upset the comparison.
    return view.mapToScene(pixel);
}

// The caller owns the returned seal until it hands it to a view or a group; otherwise the test has
// to delete it.
CSealBase *makeSeal(SEAL_TYPE type, const QPointF &centreMm)
{
    CSealBase *seal = dynamic_cast<CSealBase *>(createSeal(type));
    Q_ASSERT(seal);
    seal->SetCenterPt(centreMm);
    return seal;
}

// Writes the list with the same stream operator family that the drop reads with. As the damaged
// payload rows show, the bytes start with a 2-byte version and a 4-byte count, followed by the tag
// of the first item.
QByteArray payloadOf(const QList<QGraphicsItem *> &items)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << items;
    return bytes;
}

// Nothing takes ownership of the result, so callers wrap it in a unique_ptr that outlives the drag
// events pointing to it.
QMimeData *libItemData(const QByteArray &bytes)
{
    auto *mime = new QMimeData;
    mime->setData("LibItem", bytes);
    return mime;
}

// What a drop did: whether the drop was taken and with which action.
struct DropResult
{
    bool enterAccepted = false;
    bool moveAccepted = false;
    bool dropAccepted = false;
    Qt::DropAction action = Qt::IgnoreAction;
};

// Plays a whole drag at one pixel: enter, move, drop. The order matters, since Qt routes the later
// events to the widget that accepted the enter. All three are sent even when an earlier one is
// refused, so a test can check each answer on its own.
DropResult dragAndDrop(LabelGraphicsView &view, const QMimeData *mime, const QPoint &pixel)
{
    DropResult result;
    QWidget *port = view.viewport();
    QDragEnterEvent enter(pixel, Qt::CopyAction, mime, Qt::LeftButton, Qt::NoModifier);
    // Clearing the flag before sending means that a true value afterwards can only come from the
    // handling of the event. The move and the drop are treated the same way.
    enter.setAccepted(false);
    QApplication::sendEvent(port, &enter);
    result.enterAccepted = enter.isAccepted();
    QDragMoveEvent move(pixel, Qt::CopyAction, mime, Qt::LeftButton, Qt::NoModifier);
    move.setAccepted(false);
    QApplication::sendEvent(port, &move);
    result.moveAccepted = move.isAccepted();
    QDropEvent drop(QPointF(pixel), Qt::CopyAction | Qt::MoveAction, mime, Qt::LeftButton,
                    Qt::NoModifier);
    // The drop starts as a move, so a CopyAction in the result proves that the view chose it. Both
    // actions are in the offered mask, so either can be set.
    drop.setDropAction(Qt::MoveAction);
    drop.setAccepted(false);
    QApplication::sendEvent(port, &drop);
    result.dropAccepted = drop.isAccepted();
    result.action = drop.dropAction();
    return result;
}

// A byte snapshot of the seal's serialized state. Comparing one taken before with one taken after
// shows whether any stored property changed, without naming the properties.
QByteArray bodyOf(const CSealBase *seal)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    seal->serialize(out);
    return bytes;
}

// The kinds of the page's top-level items, topmost first.
QList<int> stackedKinds(LabelGraphicsView &view)
{
    QList<int> kinds;
    for (QGraphicsItem *item : view.getScene()->items(Qt::DescendingOrder)) {
        // Items with a parent are skipped, so the parts of a compound item do not appear as
        // separate entries in the stacking order.
        if (auto *seal = dynamic_cast<CSealBase *>(item); seal && !item->parentItem())
            kinds.append(int(seal->iSealType));
    }
    return kinds;
}

// Averages item centres in millimetres, the point that a placed list brings to the cursor. The
// list must not be empty, because the sum is divided by its size, and it should hold only seals
// and groups, as another item would count in the divisor without adding to the sum.
QPointF meanCentre(const QList<QGraphicsItem *> &items)
{
    QPointF sum;
    for (QGraphicsItem *item : items) {
        if (auto *seal = dynamic_cast<CSealBase *>(item))
            sum += seal->GetCenterPt();
        else if (auto *group = dynamic_cast<CZhuHeSeal *>(item))
            sum += group->GetCenterPt();
    }
    return sum / items.size();
}

} // namespace

// QtTest finds the tests through the private slots, so a new test must be declared there. A slot
// whose name ends in _data supplies the rows for the slot of the same name, and init and cleanup
// run around every row, not just around every function.
class TestPlacing : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void createdItemFollowsAndIsPlacedSelected_data();
    void createdItemFollowsAndIsPlacedSelected();
    void createOfUnknownKindWaitsForNothing();
    void placingSurvivesSmallMovesAndAnyButton();
    void pasteCopiesSealsAndKeepsTheirPlacement();
    void pasteOfGroupsOnlyWaitsForNothing();
    void templateLandsAsOneBlock();
    void replacedWaitingItemsAreDeleted();

    void dragEnterNeedsLibItem();
    void dragMoveRefusesTheDesk();
    void dropPlacesTheList();
    void dropOfEmptyListReportsAChange();
    void pictureDroppedOnSealBecomesItsEmblem();
    void pictureDroppedOnEmptyPageIsPlaced();
    void pictureDroppedOnDrawingItemIsPlaced_data();
    void pictureDroppedOnDrawingItemIsPlaced();
    void placedListsKeepTheirStacking_data();
    void placedListsKeepTheirStacking();
    void damagedPayloadIsRefused_data();
    void damagedPayloadIsRefused();

private:
    // Replaced for each test row, so waiting items, selection and the modified flag never carry
    // over from one row to the next.
    std::unique_ptr<LabelGraphicsView> view;
};

void TestPlacing::init()
{
    view = std::make_unique<LabelGraphicsView>();
    view->resize(640, 480);
    // In hundredths of a millimetre: 21000 x 29700 is an A4 page of 210 x 297 mm.
    view->setPageSize(QSizeF(21000, 29700));
    view->show();
    // Pixel positions can be mapped reliably only once the window is laid out and exposed. If this
    // check fails in init, QtTest does not run the test body.
    QVERIFY(QTest::qWaitForWindowExposed(view.get()));
    // Scrolling to the start gives every test the same view of the page, so the literal pixels
    // used below fall on it.
    view->horizontalScrollBar()->setValue(0);
    view->verticalScrollBar()->setValue(0);
}

void TestPlacing::cleanup()
{
    view.reset();
}

void TestPlacing::createdItemFollowsAndIsPlacedSelected_data()
{
    QTest::addColumn<SEAL_TYPE>("type");
    QTest::newRow("horizontal line") << ST_SHUIPX;
    QTest::newRow("star") << ST_STARX;
    QTest::newRow("table") << ST_TABLE;
    QTest::newRow("round seal") << ST_YUANG;
    QTest::newRow("ring text") << ST_HUANPWENZI;
}

void TestPlacing::createdItemFollowsAndIsPlacedSelected()
{
    QFETCH(SEAL_TYPE, type);
    QSignalSpy finished(view.get(), &LabelGraphicsView::OperateFinish);

    view->CreateSeal(type, Qt::blue);
    QCOMPARE(view->getViewOp(), PM_PLACE);
    // The list exposes the very object that will be placed, so the pointer taken here is used to
    // follow the item through hovering and onto the page.
    QCOMPARE(view->getCreatObjLst().size(), 1);
    auto *seal = dynamic_cast<CSealBase *>(view->getCreatObjLst().first());
    QVERIFY(seal);
    QCOMPARE(int(seal->iSealType), int(type));
    QCOMPARE(seal->sealColor, QColor(Qt::blue));

    // The item follows the mouse as a frame; it is not on the page yet.
    const QPoint over(200, 150);
    moveTo(*view, over);
    const QPointF overPage = pageAt(*view, over);
    // Hovering already moves the waiting item itself, and the view and the scene both report its
    // rectangle as the frame to draw.
    QCOMPARE(seal->GetCenterPt(), overPage / 100);
    QCOMPARE(view->getRcKuang(), seal->GetSealRect());
    QCOMPARE(view->getScene()->getSelectRcKuang(), seal->GetSealRect());
    QVERIFY(view->getScene()->items().isEmpty());
    QVERIFY(finished.isEmpty());

    const QPoint at(260, 190);
    click(*view, at);
    QCOMPARE(view->getViewOp(), PM_SELECT);
    QVERIFY(view->getCreatObjLst().isEmpty());
    // Comparing with the same pointer shows that placing hands over the waiting object and does
    // not make a copy of it.
    QCOMPARE(view->getScene()->items(), QList<QGraphicsItem *>{seal});
    QVERIFY(seal->isSelected());
    QCOMPARE(seal->flags(), QGraphicsItem::ItemIsMovable | QGraphicsItem::ItemIsSelectable);
    QCOMPARE(seal->GetCenterPt(), pageAt(*view, at) / 100);
    QVERIFY(view->getScene()->getSelectRcKuang().isEmpty()); // its handles show
    QVERIFY(view->docIsModify());
    QCOMPARE(finished.size(), 1);
    // OperateFinish carries the kind of operation as its first argument; placing reports it once,
    // and only on the release, since the spy was still empty after the hover.
    QCOMPARE(finished.first().first().value<OPerateOb>(), OP_MODIFY);
    QVERIFY(!view->EnableUndo()); // placing makes no record

    // The picture is saved for looking at by eye; nothing is compared with it. The kind number in
    // the name keeps the rows from overwriting each other.
    view->viewport()->grab().save(sealTestOutputDir()
                                  + QStringLiteral("/placed-%1.png").arg(int(type)));
}

void TestPlacing::createOfUnknownKindWaitsForNothing()
{
    // 41 is cast to a kind for which no item is made. The view still enters PM_PLACE, but with an
    // empty list, and the next mouse move takes it back to PM_SELECT.
    view->CreateSeal(SEAL_TYPE(41), Qt::red);
    QCOMPARE(view->getViewOp(), PM_PLACE);
    QVERIFY(view->getCreatObjLst().isEmpty());
    moveTo(*view, QPoint(100, 100));
    QCOMPARE(view->getViewOp(), PM_SELECT);
    QVERIFY(view->getScene()->items().isEmpty());
}

void TestPlacing::placingSurvivesSmallMovesAndAnyButton()
{
    // A left press that wanders a little still places, where it is released.
    view->CreateSeal(ST_JUXINX, Qt::red);
    QGraphicsItem *first = view->getCreatObjLst().first();
    // The press is at (100,100) and the release at (104,102). The item must end at the release
    // point, and the held move in between must not end placing.
    sendMouse(*view, QEvent::MouseButtonPress, QPoint(100, 100), Qt::LeftButton, Qt::LeftButton);
    moveTo(*view, QPoint(103, 101), Qt::LeftButton);
    QCOMPARE(view->getViewOp(), PM_PLACE);
    sendMouse(*view, QEvent::MouseButtonRelease, QPoint(104, 102), Qt::LeftButton, Qt::NoButton);
    QCOMPARE(view->getViewOp(), PM_SELECT);
    QCOMPARE(static_cast<CSealBase *>(first)->GetCenterPt(), pageAt(*view, QPoint(104, 102)) / 100);

    // The right button places too.
    view->CreateSeal(ST_JUXINX, Qt::red);
    QGraphicsItem *second = view->getCreatObjLst().first();
    click(*view, QPoint(300, 200), Qt::RightButton);
    QCOMPARE(view->getViewOp(), PM_SELECT);
    QCOMPARE(second->scene(), view->getScene());
    QCOMPARE(static_cast<CSealBase *>(second)->GetCenterPt(), pageAt(*view, QPoint(300, 200)) / 100);
    // A newly placed single item becomes the whole selection, so the first one loses its own.
    QVERIFY(second->isSelected());
    QVERIFY(!first->isSelected());
}

void TestPlacing::pasteCopiesSealsAndKeepsTheirPlacement()
{
    QList<QGraphicsItem *> source{makeSeal(ST_SHUIPX, QPointF(10, 10)),
                                  makeSeal(ST_JUXINX, QPointF(40, 10)),
                                  makeSeal(ST_STARX, QPointF(25, 40))};
    view->pasteSeals(source);
    QCOMPARE(view->getViewOp(), PM_PLACE);
    // Keep this copy of the list: the click empties the view's own list, and the pointers are
    // needed afterwards to check where each item landed.
    const QList<QGraphicsItem *> waiting = view->getCreatObjLst();
    QCOMPARE(waiting.size(), 3);
    for (int i = 0; i < 3; ++i) {
        QVERIFY(waiting.at(i) != source.at(i));
        QCOMPARE(static_cast<CSealBase *>(waiting.at(i))->iSealType,
                 static_cast<CSealBase *>(source.at(i))->iSealType);
    }

    const QPoint at(300, 220);
    moveTo(*view, QPoint(120, 90));
    click(*view, at);
    const QPointF centre = pageAt(*view, at) / 100;
    // Mean of (10,10), (40,10), (25,40) is (25,20): every seal keeps its offset from it.
    const QPointF expected[3] = {centre + QPointF(-15, -10), centre + QPointF(15, -10),
                                 centre + QPointF(0, 20)};
    for (int i = 0; i < 3; ++i) {
        const QPointF got = static_cast<CSealBase *>(waiting.at(i))->GetCenterPt();
        // A fixed tolerance in millimetres absorbs the rounding of averaging the centres and
        // shifting each seal.
        QVERIFY2(qAbs(got.x() - expected[i].x()) < 1e-9 && qAbs(got.y() - expected[i].y()) < 1e-9,
                 qPrintable(QStringLiteral("seal %1").arg(i)));
        QCOMPARE(waiting.at(i)->scene(), view->getScene());
        // Several pasted seals land unselected, unlike a single created one.
        QVERIFY(!waiting.at(i)->isSelected());
    }
    // The caller keeps its own seals where they were.
    QCOMPARE(static_cast<CSealBase *>(source.at(0))->GetCenterPt(), QPointF(10, 10));
    QVERIFY(!source.at(0)->scene());
    qDeleteAll(source);
}

void TestPlacing::pasteOfGroupsOnlyWaitsForNothing()
{
    QList<QGraphicsItem *> empty;
    // An empty list does not start placing at all, while the list of groups below does start it
    // but finds nothing to copy.
    view->pasteSeals(empty);
    QCOMPARE(view->getViewOp(), PM_SELECT);

    auto *group = new CZhuHeSeal;
    group->addToGroup(QList<QGraphicsItem *>{makeSeal(ST_JUXINX, QPointF(20, 20))});
    QList<QGraphicsItem *> groups{group};
    view->pasteSeals(groups);
    QCOMPARE(view->getViewOp(), PM_PLACE);
    QVERIFY(view->getCreatObjLst().isEmpty());
    moveTo(*view, QPoint(50, 50));
    QCOMPARE(view->getViewOp(), PM_SELECT);
    // The paste took neither the group nor a copy of it, so it still belongs to the test.
    delete group;
}

void TestPlacing::templateLandsAsOneBlock()
{
    CSealBase *a = makeSeal(ST_JUXINX, QPointF(10, 10));
    CSealBase *b = makeSeal(ST_JUXINX, QPointF(30, 10));
    auto *group = new CZhuHeSeal;
    group->addToGroup(QList<QGraphicsItem *>{a, b});
    CSealBase *c = makeSeal(ST_STARX, QPointF(20, 50));
    view->InsertTemSeal(QList<QGraphicsItem *>{group, c});
    QCOMPARE(view->getViewOp(), PM_PLACE);
    // Unlike a paste, an insertion waits with the given items themselves, so the test must not
    // delete them afterwards.
    QCOMPARE(view->getCreatObjLst(), (QList<QGraphicsItem *>{group, c}));

    moveTo(*view, QPoint(150, 150));
    QList<QGraphicsItem *> block{group, c};
    QCOMPARE(view->getRcKuang(), getBround(block));

    const QPoint at(320, 240);
    click(*view, at);
    // Group centre (20,10) and star (20,50): their mean lands on the click.
    const QPointF centre = pageAt(*view, at) / 100;
    // The two centres average to (20,30), so the group lies 20 mm above the click and the star 20
    // mm below it. Member a, at (10,10), is a further 10 mm to the left and must move along with
    // its group.
    QCOMPARE(group->GetCenterPt(), centre + QPointF(0, -20));
    QCOMPARE(c->GetCenterPt(), centre + QPointF(0, 20));
    QCOMPARE(a->GetCenterPt(), centre + QPointF(-10, -20));
    QVERIFY(group->bContain(a) && group->bContain(b));
    // The group counts as one item, so three seals in all give a count of 2.
    QCOMPARE(view->getGraphicsItemNum(), 2);
    QVERIFY(view->getScene()->selectedItems().isEmpty());
}

void TestPlacing::replacedWaitingItemsAreDeleted()
{
    // Waiting items are owned by the view: a new command frees the old ones (checked by
    // the sanitizer build), and leaving placing without a release keeps them unseen.
    view->CreateSeal(ST_JUXINX, Qt::red);
    // Changing the mode alone neither places nor drops the waiting item; it stays in the list
    // until another command replaces it or clearCreatObjLst() empties the list.
    view->setViewOp(PM_SELECT);
    QCOMPARE(view->getCreatObjLst().size(), 1);
    QVERIFY(view->getScene()->items().isEmpty());
    view->CreateSeal(ST_STARX, Qt::red);
    QCOMPARE(view->getCreatObjLst().size(), 1);
    QCOMPARE(static_cast<CSealBase *>(view->getCreatObjLst().first())->iSealType, ST_STARX);
    view->clearCreatObjLst();
    QVERIFY(view->getCreatObjLst().isEmpty());
}

void TestPlacing::dragEnterNeedsLibItem()
{
    QMimeData lib;
    // Even an empty list carries the LibItem format, and that is enough for the enter to be
    // accepted.
    lib.setData("LibItem", payloadOf({}));
    QMimeData text;
    text.setText(QStringLiteral("印章"));
    QDragEnterEvent enterLib(QPoint(100, 100), Qt::CopyAction, &lib, Qt::LeftButton, Qt::NoModifier);
    enterLib.setAccepted(false);
    QApplication::sendEvent(view->viewport(), &enterLib);
    QVERIFY(enterLib.isAccepted());
    QDragEnterEvent enterText(QPoint(100, 100), Qt::CopyAction, &text, Qt::LeftButton,
                              Qt::NoModifier);
    enterText.setAccepted(false);
    QApplication::sendEvent(view->viewport(), &enterText);
    QVERIFY(!enterText.isAccepted());

    // A drop of foreign data does nothing.
    QSignalSpy finished(view.get(), &LabelGraphicsView::OperateFinish);
    const DropResult result = dragAndDrop(*view, &text, QPoint(100, 100));
    QVERIFY(!result.dropAccepted);
    QVERIFY(finished.isEmpty());
    QVERIFY(!view->docIsModify());
}

void TestPlacing::dragMoveRefusesTheDesk()
{
    // A page of 60 x 40 mm inside a larger viewport: the desk shows around it.
    view->setPageSize(QSizeF(6000, 4000));
    const QPoint onPage = view->mapFromScene(QPointF(3000, 2000));
    // This point lies 10 mm above and to the left of the page corner, so it is on the desk.
    const QPoint onDesk = view->mapFromScene(QPointF(-1000, -1000));
    std::unique_ptr<QMimeData> mime(libItemData(payloadOf({})));
    // Moves reach the widget that took the drag's enter.
    QDragEnterEvent enter(onPage, Qt::CopyAction, mime.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view->viewport(), &enter);
    QVERIFY(enter.isAccepted());

    QDragMoveEvent overPage(onPage, Qt::CopyAction, mime.get(), Qt::LeftButton, Qt::NoModifier);
    overPage.setAccepted(false);
    QApplication::sendEvent(view->viewport(), &overPage);
    QVERIFY(overPage.isAccepted());
    QDragMoveEvent overDesk(onDesk, Qt::CopyAction, mime.get(), Qt::LeftButton, Qt::NoModifier);
    overDesk.setAccepted(false);
    QApplication::sendEvent(view->viewport(), &overDesk);
    QVERIFY(!overDesk.isAccepted());

    // With page view off, the same desk point that was just refused is accepted, so the limit to
    // the page applies only in page view.
    view->setPageViewMode(false);
    QDragMoveEvent noPageView(onDesk, Qt::CopyAction, mime.get(), Qt::LeftButton,
                              Qt::NoModifier);
    noPageView.setAccepted(false);
    QApplication::sendEvent(view->viewport(), &noPageView);
    QVERIFY(noPageView.isAccepted());
}

void TestPlacing::dropPlacesTheList()
{
    QList<QGraphicsItem *> dragged{makeSeal(ST_YUANG, QPointF(0, 0)),
                                   makeSeal(ST_JUXINX, QPointF(60, 0))};
    std::unique_ptr<QMimeData> mime(libItemData(payloadOf(dragged)));
    // The payload holds the items as bytes, so the originals can go before the drop; whatever
    // appears on the page was rebuilt from those bytes.
    qDeleteAll(dragged);

    QSignalSpy finished(view.get(), &LabelGraphicsView::OperateFinish);
    const QPoint at(300, 200);
    const DropResult result = dragAndDrop(*view, mime.get(), at);
    QVERIFY(result.enterAccepted && result.moveAccepted && result.dropAccepted);
    QCOMPARE(result.action, Qt::CopyAction);

    const QList<QGraphicsItem *> placed = view->getScene()->items(Qt::AscendingOrder);
    QCOMPARE(placed.size(), 2);
    // The dragged centres (0,0) and (60,0) average to (30,0), and that mean has to land on the
    // drop point.
    QCOMPARE(meanCentre(placed), pageAt(*view, at) / 100);
    QList<int> kinds;
    for (QGraphicsItem *item : placed)
        kinds.append(int(static_cast<CSealBase *>(item)->iSealType));
    // Sorting takes stacking out of this check, which is only about which kinds arrived; the
    // expected list is therefore in ascending order of kind value.
    std::sort(kinds.begin(), kinds.end());
    QCOMPARE(kinds, (QList<int>{int(ST_YUANG), int(ST_JUXINX)}));
    QVERIFY(view->getScene()->selectedItems().isEmpty());
    QVERIFY(view->docIsModify());
    QCOMPARE(finished.size(), 1);
    QCOMPARE(view->getViewOp(), PM_SELECT);
}

void TestPlacing::dropOfEmptyListReportsAChange()
{
    CSealBase *seal = makeSeal(ST_JUXINX, QPointF(30, 30));
    QList<QGraphicsItem *> onPage{seal};
    view->addSealItems(onPage);
    seal->setSelected(true);
    std::unique_ptr<QMimeData> mime(libItemData(payloadOf({})));
    QSignalSpy finished(view.get(), &LabelGraphicsView::OperateFinish);
    const DropResult result = dragAndDrop(*view, mime.get(), QPoint(400, 300));
    // A readable list with no items still counts as a completed drop: it clears the selection,
    // marks the document as modified and reports once, though the page keeps its single item.
    QVERIFY(result.dropAccepted);
    QCOMPARE(view->getGraphicsItemNum(), 1);
    QVERIFY(!seal->isSelected());
    QVERIFY(view->docIsModify());
    QCOMPARE(finished.size(), 1);
}

void TestPlacing::pictureDroppedOnSealBecomesItsEmblem()
{
    CSealBase *seal = makeSeal(ST_YUANG, QPointF(50, 50));
    seal->SetColor(Qt::blue);
    QList<QGraphicsItem *> onPage{seal};
    view->addSealItems(onPage);

    auto *picture = new CImageSeal;
    QImage image(12, 8, QImage::Format_ARGB32);
    image.fill(Qt::black);
    picture->sealIcon.iconImage = image;
    picture->sealIcon.dWidth = 7;
    picture->sealIcon.dHeight = 4;
    std::unique_ptr<QMimeData> mime(libItemData(payloadOf({picture})));
    delete picture;
    // The picture item as the view reads it from the payload.
    QList<QGraphicsItem *> read;
    QByteArray bytes = mime->data("LibItem");
    // Decoding the payload a second time gives the reference for the size checks. Comparing with
    // these values and not with 7 and 4 leaves out anything the round trip itself does to the
    // size.
    QDataStream in(&bytes, QIODevice::ReadOnly);
    in >> read;
    QCOMPARE(read.size(), 1);
    std::unique_ptr<CImageSeal> dropped(dynamic_cast<CImageSeal *>(read.first()));
    QVERIFY(dropped);

    // A drop while an item waits to be placed ends placing; the waiting item stays unseen.
    view->CreateSeal(ST_STARX, Qt::red);
    QSignalSpy finished(view.get(), &LabelGraphicsView::OperateFinish);
    // The point (52,49) mm is close to the seal's centre at (50,50) but not on it, so the seal has
    // to be found by what lies under the cursor.
    const DropResult result = dragAndDrop(*view, mime.get(), view->mapFromScene(QPointF(5200, 4900)));
    QCOMPARE(view->getCreatObjLst().size(), 1);
    QVERIFY(result.dropAccepted);
    QCOMPARE(result.action, Qt::CopyAction);
    QCOMPARE(view->getScene()->items().size(), 1); // no new item
    QVERIFY(seal->isSelected());
    QCOMPARE(seal->sealIcon.iconImage.size(), QSize(12, 8));
    QCOMPARE(seal->sealIcon.dWidth, dropped->sealIcon.dWidth);
    QCOMPARE(seal->sealIcon.dHeight, dropped->sealIcon.dHeight);
    // The emblem takes the seal's own colour, not one from the picture.
    QCOMPARE(seal->sealIcon.iconColor, QColor(Qt::blue));
    QVERIFY(seal->sealIcon.bHasIcon);
    QCOMPARE(finished.size(), 1);
    // The new emblem must not be lost on closing without saving.
    QVERIFY(view->docIsModify());
    QCOMPARE(view->getViewOp(), PM_SELECT);
}

void TestPlacing::pictureDroppedOnEmptyPageIsPlaced()
{
    auto *picture = new CImageSeal;
    std::unique_ptr<QMimeData> mime(libItemData(payloadOf({picture})));
    delete picture;
    const QPoint at(250, 180);
    const DropResult result = dragAndDrop(*view, mime.get(), at);
    QVERIFY(result.dropAccepted);
    const QList<QGraphicsItem *> placed = view->getScene()->items();
    QCOMPARE(placed.size(), 1);
    auto *image = dynamic_cast<CImageSeal *>(placed.first());
    QVERIFY(image);
    // A dropped list of several items lands unselected, but a lone picture is selected. It is
    // placed even though no image was set on it.
    QVERIFY(image->isSelected());
    QCOMPARE(image->GetCenterPt(), pageAt(*view, at) / 100);
}

// Lines, arcs, stars and tables have no emblem to take: a picture dropped on one is
// placed as a picture item at the drop point, and the item stays as it was.
void TestPlacing::pictureDroppedOnDrawingItemIsPlaced_data()
{
    QTest::addColumn<SEAL_TYPE>("type");
    QTest::newRow("horizontal line") << ST_SHUIPX;
    QTest::newRow("vertical line") << ST_SHUZX;
    QTest::newRow("slanted line") << ST_RENYX;
    QTest::newRow("arc") << ST_HUX;
    QTest::newRow("star") << ST_STARX;
    QTest::newRow("table") << ST_TABLE;
}

void TestPlacing::pictureDroppedOnDrawingItemIsPlaced()
{
    QFETCH(SEAL_TYPE, type);
    CSealBase *item = makeSeal(type, QPointF(50, 50));
    QList<QGraphicsItem *> onPage{item};
    view->addSealItems(onPage);
    // Taken after the item is added to the page, so that only changes made by the drop can show up
    // in the comparison.
    const QByteArray before = bodyOf(item);

    auto *picture = new CImageSeal;
    QImage image(12, 8, QImage::Format_ARGB32);
    image.fill(Qt::black);
    picture->sealIcon.iconImage = image;
    std::unique_ptr<QMimeData> mime(libItemData(payloadOf({picture})));
    delete picture;

    QSignalSpy finished(view.get(), &LabelGraphicsView::OperateFinish);
    const QPoint at = view->mapFromScene(QPointF(5000, 5000));
    const DropResult result = dragAndDrop(*view, mime.get(), at);
    QVERIFY(result.dropAccepted);
    QCOMPARE(bodyOf(item), before);
    const QList<QGraphicsItem *> placed = view->getScene()->items(Qt::DescendingOrder);
    QCOMPARE(placed.size(), 2);
    // Topmost comes first here, so the cast also checks that the picture lies above the item it
    // was dropped on.
    auto *dropped = dynamic_cast<CImageSeal *>(placed.first());
    QVERIFY(dropped);
    QCOMPARE(dropped->GetCenterPt(), pageAt(*view, at) / 100);
    QCOMPARE(dropped->sealIcon.iconImage.size(), QSize(12, 8));
    QVERIFY(dropped->isSelected() && !item->isSelected());
    QCOMPARE(finished.size(), 1);
    QVERIFY(view->docIsModify());
}

// Lists run topmost first; whichever way one is placed, the page stacks its items in the
// list's order: the item in front stays in front.
void TestPlacing::placedListsKeepTheirStacking_data()
{
    QTest::addColumn<PlaceBy>("by");
    QTest::newRow("paste") << PlaceBy::Paste;
    QTest::newRow("paste of a copied page selection") << PlaceBy::CopyOfPage;
    QTest::newRow("template insertion") << PlaceBy::Insertion;
    QTest::newRow("template drop") << PlaceBy::Drop;
}

void TestPlacing::placedListsKeepTheirStacking()
{
    QFETCH(PlaceBy, by);
    // Three overlapping items, front to back: star, ellipse, rectangle.
    const QList<int> frontToBack{int(ST_STARX), int(ST_ELLIPSEX), int(ST_JUXINX)};
    QList<QGraphicsItem *> list{makeSeal(ST_STARX, QPointF(30, 30)),
                                makeSeal(ST_ELLIPSEX, QPointF(35, 35)),
                                makeSeal(ST_JUXINX, QPointF(40, 40))};
    const QPoint at(300, 220);
    switch (by) {
    case PlaceBy::Paste:
        view->pasteSeals(list);
        // Deleting the sources before the click shows that pasteSeals made its copies straight
        // away and does not refer back to the list.
        qDeleteAll(list);
        click(*view, at);
        break;
    case PlaceBy::CopyOfPage: {
        // The page as reopening builds it, bottom first; then all selected and copied.
        LabelGraphicsView source;
        // addSealItems stacks later items on top, so the front-to-back list is reversed before it
        // builds the page.
        QList<QGraphicsItem *> bottomFirst(list.crbegin(), list.crend());
        source.addSealItems(bottomFirst);
        QCOMPARE(stackedKinds(source), frontToBack);
        for (QGraphicsItem *item : list)
            item->setSelected(true);
        // The seals belong to the source view's page by now, so the list is not deleted here. The
        // source view goes at the end of this block, and the pasted copies must outlive it.
        QList<QGraphicsItem *> copied = source.getSelectedItems();
        view->pasteSeals(copied);
        click(*view, at);
        break;
    }
    case PlaceBy::Insertion:
        // The view takes over these items, so this case has no qDeleteAll.
        view->InsertTemSeal(list);
        click(*view, at);
        break;
    case PlaceBy::Drop: {
        std::unique_ptr<QMimeData> mime(libItemData(payloadOf(list)));
        qDeleteAll(list);
        QVERIFY(dragAndDrop(*view, mime.get(), at).dropAccepted);
        break;
    }
    }
    QCOMPARE(stackedKinds(*view), frontToBack);
}

void TestPlacing::damagedPayloadIsRefused_data()
{
    QList<QGraphicsItem *> two{makeSeal(ST_YUANG, QPointF(10, 10)),
                               makeSeal(ST_JUXINX, QPointF(40, 10))};
    const QByteArray whole = payloadOf(two);
    qDeleteAll(two);

    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("version only") << whole.left(2);
    QTest::newRow("cut in the first body") << whole.left(40);
    // The first item is complete here and only the second is cut short, so this row checks that a
    // partly readable list is refused as a whole.
    QTest::newRow("cut in the second body") << whole.left(whole.size() - 5);
    QByteArray badKind = whole;
    // Bytes 6 to 9 hold the first tag, high byte first, after 2 bytes of version and 4 of count.
    // Writing 99 in the last one and zero in the others gives exactly 99.
    badKind[9] = char(99); // first tag 0x00000063: no such kind
    badKind[6] = badKind[7] = badKind[8] = 0;
    QTest::newRow("unknown kind") << badKind;
    QByteArray hugeCount = whole;
    // Byte 2 is the high byte of the count, so the true count of 2 becomes 0x7f000002, far more
    // items than the bytes could hold.
    hugeCount[2] = char(0x7f); // count 0x7f000002
    QTest::newRow("count beyond the bytes") << hugeCount;
}

void TestPlacing::damagedPayloadIsRefused()
{
    QFETCH(QByteArray, bytes);
    CSealBase *seal = makeSeal(ST_JUXINX, QPointF(30, 30));
    QList<QGraphicsItem *> onPage{seal};
    view->addSealItems(onPage);
    // Gives the page a selection and, with the next call, a waiting item, so the checks below can
    // show that a refused drop disturbs neither.
    seal->setSelected(true);
    view->CreateSeal(ST_STARX, Qt::red);

    std::unique_ptr<QMimeData> mime(libItemData(bytes));
    QSignalSpy finished(view.get(), &LabelGraphicsView::OperateFinish);
    // Must be set before the drop. It also acts as a check, since QtTest fails the test if no
    // matching warning arrives.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("damaged item drop"));
    const DropResult result = dragAndDrop(*view, mime.get(), QPoint(300, 200));
    QVERIFY(!result.dropAccepted);
    QCOMPARE(view->getScene()->items(), QList<QGraphicsItem *>{seal});
    QVERIFY(seal->isSelected());
    QVERIFY(finished.isEmpty());
    QVERIFY(!view->docIsModify());
    // The drop left the placing of the waiting star alone.
    QCOMPARE(view->getViewOp(), PM_PLACE);
    QCOMPARE(view->getCreatObjLst().size(), 1);
}

// TestPlacing is a Q_OBJECT class defined in a .cpp file, so the moc output has to be included at
// the end, after the full class definition.
SEAL_TEST_MAIN(TestPlacing)
#include "tst_placing.moc"
