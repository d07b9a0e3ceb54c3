// View commands: layers, alignment, colour, deletion, item services, queries, scroll bars
// and the history entry points, with the records they hand to the history.
#include "document/LabelGraphicsView.h"

#include "core/CSealBase.h"
#include "core/SealFactory.h"
#include "document/CEditCentOpBase.h"
#include "document/CEditChangeColor.h"
#include "document/CEditChangeLayer.h"
#include "document/CEditDelSeal.h"
#include "document/CRecordCtrl.h"
#include "seals/CZhuHeSeal.h"
#include "support/sealtest.h"

#include <QScrollBar>
#include <QSignalSpy>
#include <QRegularExpression>

#include <functional>

namespace {

// A default item of the kind whose unturned box is the rectangle (page units).
CSealBase *sealAt(SEAL_TYPE type, const QRectF &box, QColor colour = Qt::red)
{
    auto *seal = dynamic_cast<CSealBase *>(createSeal(type));
    // The seal measures in millimetres and the box in page units, so 2000 units become 20 mm.
    // Expected centres in these tests are in millimetres for the same reason.
    seal->mainKuang.dWidth = box.width() / 100;
    seal->mainKuang.dHeight = box.height() / 100;
    seal->SetCenterPt(box.center() / 100);
    seal->SetColor(colour);
    return seal;
}

// Adds the items through the view, one call each, so that the last one is topmost.
void addEach(LabelGraphicsView &view, const QList<QGraphicsItem *> &items)
{
    for (QGraphicsItem *item : items) {
        // One list per item makes a separate addition, and so a separate OperateFinish, for each.
        // Tests that count signals therefore create or clear their spy after calling this.
        QList<QGraphicsItem *> one{item};
        view.addSealItems(one);
    }
}

// The scene lists group members beside their groups, so items with a parent are left out.
// Descending order puts the topmost first, which makes an item's index here the same number as its
// layer in getItemLayer.
QList<QGraphicsItem *> topLevel(LabelGraphicsView &view)
{
    QList<QGraphicsItem *> top;
    for (QGraphicsItem *item : view.getScene()->items(Qt::DescendingOrder)) {
        if (!item->parentItem())
            top.append(item);
    }
    return top;
}

// Counts just the OP_MODIFY announcements, since a command may emit other values too. The callers
// ask for at least one and do not fix the exact number.
int modifyCount(const QSignalSpy &spy)
{
    int n = 0;
    for (const QList<QVariant> &args : spy)
        n += args.at(0).value<OPerateOb>() == OP_MODIFY ? 1 : 0;
    return n;
}

using Command = std::function<void(LabelGraphicsView &)>;

} // namespace

// Most tests follow one pattern: build a view, select items, run a command, then check the items,
// the record in the history and the way back through Undo. The expected numbers follow from the
// boxes given to sealAt.
class TestViewCommands : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void layersOfThreeItems();
    void toTopOnTopLayer();
    void setItemLayerSwaps_data();
    void setItemLayerSwaps();
    void groupIsOneLayer();
    void alignmentWithoutSelection_data();
    void alignmentWithoutSelection();
    void pageAlignmentMovesBlock_data();
    void pageAlignmentMovesBlock();
    void itemAlignments();
    void alignmentReferenceIsTopmost_data();
    void alignmentReferenceIsTopmost();
    void colourCommand();
    void deleteCommands();
    void addAndRemoveServices();
    void removeSelectedReleasesGroups();
    void queries();
    void scrollBars();
    void historyEntryPoints();
};

void TestViewCommands::initTestCase()
{
    QTest::failOnWarning(QRegularExpression(".*"));
}

// A (layer 0), B (1), C (2): A to the bottom gives C, B, A; undo gives A, B, C.
void TestViewCommands::layersOfThreeItems()
{
    LabelGraphicsView view;
    CSealBase *a = sealAt(ST_JUXINX, QRectF(1000, 1000, 2000, 2000));
    CSealBase *b = sealAt(ST_JUXINX, QRectF(1500, 1500, 2000, 2000));
    CSealBase *c = sealAt(ST_JUXINX, QRectF(2000, 2000, 2000, 2000));
    // Added in reverse, so that a ends on top as layer 0.
    addEach(view, {c, b, a});
    QCOMPARE(topLevel(view), (QList<QGraphicsItem *>{a, b, c}));
    QCOMPARE(view.getItemLayer(a), 0);
    QCOMPARE(view.getItemLayer(c), 2);
    QCOMPARE(view.getGraphicsItemNum(), 3);

    a->setSelected(true);
    QSignalSpy finished(&view, &LabelGraphicsView::OperateFinish);
    view.selectedToBottom();
    // A and C trade places while B stays. Pulling A out and closing the gap would have given B, C,
    // A instead.
    QCOMPARE(topLevel(view), (QList<QGraphicsItem *>{c, b, a}));
    QCOMPARE(view.getItemLayer(a), 2);
    QVERIFY(modifyCount(finished) >= 1);
    QVERIFY(view.docIsModify());
    // Changing the stacking must not cost the item its selection, or the next command would have
    // nothing to work on.
    QVERIFY(a->isSelected());
    QCOMPARE(view.getRecordCtrl()->count(), 1);
    auto *record = dynamic_cast<CEditChangeLayer *>(view.getRecordCtrl()->recordAt(0));
    QVERIFY(record);
    QCOMPARE(record->pItem, a);
    // The record keeps layer 0, where the item was before the command, because Undo has to put it
    // back there.
    QCOMPARE(record->iLayer, 0);

    QVERIFY(view.Undo());
    QCOMPARE(topLevel(view), (QList<QGraphicsItem *>{a, b, c}));
    QVERIFY(view.Redo());
    QCOMPARE(topLevel(view), (QList<QGraphicsItem *>{c, b, a}));

    // The layer commands need exactly one selected item.
    b->setSelected(true);
    // With a and b both selected the two commands do nothing, so the count below stays at 1.
    view.selectedItemToTop();
    view.selectedToBottom();
    QCOMPARE(view.getRecordCtrl()->count(), 1);
}

void TestViewCommands::toTopOnTopLayer()
{
    LabelGraphicsView view;
    CSealBase *a = sealAt(ST_JUXINX, QRectF(0, 0, 1000, 1000));
    CSealBase *b = sealAt(ST_JUXINX, QRectF(500, 500, 1000, 1000));
    addEach(view, {a, b});
    b->setSelected(true);
    // The item is already on top, yet the command still makes a record. Undo and Redo then report
    // success while the order stays as it was.
    view.selectedItemToTop();
    QCOMPARE(view.getRecordCtrl()->count(), 1);
    QCOMPARE(topLevel(view), (QList<QGraphicsItem *>{b, a}));
    QVERIFY(view.EnableUndo());
    QVERIFY(view.Undo());
    QCOMPARE(topLevel(view), (QList<QGraphicsItem *>{b, a}));
    QVERIFY(view.Redo());
    QCOMPARE(topLevel(view), (QList<QGraphicsItem *>{b, a}));
}

void TestViewCommands::setItemLayerSwaps_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("layer");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QList<int>>("order");

    // Items 0 to 3 start on layers 0 to 3.
    QTest::newRow("bottom to top swaps with the top") << 3 << 0 << 0 << QList<int>{3, 1, 2, 0};
    // Items 1 and 2 trade places and the others keep theirs. The answer is the new layer.
    QTest::newRow("middle one down") << 1 << 2 << 2 << QList<int>{0, 2, 1, 3};
    // Asking for the layer the item already has counts as success and returns that layer, not -1.
    QTest::newRow("same layer") << 2 << 2 << 2 << QList<int>{0, 1, 2, 3};
    // A refused request answers -1 and leaves the order alone. With four items the valid layers
    // are 0 to 3, so -1 and 4 both fail.
    QTest::newRow("negative layer") << 1 << -1 << -1 << QList<int>{0, 1, 2, 3};
    QTest::newRow("layer past the end") << 1 << 4 << -1 << QList<int>{0, 1, 2, 3};
    // Negative values of "from" are codes for the test body: -1 picks an item that is not on the
    // page, and -2 passes a null pointer.
    QTest::newRow("item not on the page") << -1 << 0 << -1 << QList<int>{0, 1, 2, 3};
    QTest::newRow("no item") << -2 << 0 << -1 << QList<int>{0, 1, 2, 3};
}

void TestViewCommands::setItemLayerSwaps()
{
    QFETCH(int, from);
    QFETCH(int, layer);
    QFETCH(int, answer);
    QFETCH(QList<int>, order);

    LabelGraphicsView view;
    QList<QGraphicsItem *> items;
    for (int i = 0; i < 4; ++i)
        items.append(sealAt(ST_ELLIPSEX, QRectF(1000 * i, 0, 800, 800)));
    // The last item added becomes topmost, so the list is reversed to let item 0 start on layer 0.
    QList<QGraphicsItem *> reversed(items.rbegin(), items.rend());
    addEach(view, reversed);
    QCOMPARE(topLevel(view), items);

    // This seal is not given to the view, so it has no layer there. It lives on the stack and
    // needs no delete.
    CSealBase outside(QPointF(0, 0), Qt::red);
    QGraphicsItem *item = from >= 0 ? items.at(from) : (from == -1 ? &outside : nullptr);
    QCOMPARE(view.setItemLayer(item, layer), answer);
    QList<QGraphicsItem *> expected;
    for (int i : order)
        expected.append(items.at(i));
    QCOMPARE(topLevel(view), expected);
    // The layer alone marks nothing: the calling record does.
    QVERIFY(!view.docIsModify());
}

void TestViewCommands::groupIsOneLayer()
{
    LabelGraphicsView view;
    auto *group = new CZhuHeSeal(nullptr);
    CSealBase *m1 = sealAt(ST_JUXINX, QRectF(0, 0, 1000, 1000));
    CSealBase *m2 = sealAt(ST_JUXINX, QRectF(2000, 0, 1000, 1000));
    group->addToGroup({m1, m2});
    CSealBase *single = sealAt(ST_JUXINX, QRectF(5000, 0, 1000, 1000));
    // The group goes in last and so takes layer 0, with the single seal below it on layer 1.
    addEach(view, {single, group});
    QCOMPARE(view.getGraphicsItemNum(), 2);
    QCOMPARE(view.getItemLayer(group), 0);
    // Members have no layer of their own: getItemLayer answers -1 for an item that sits inside a
    // group.
    QCOMPARE(view.getItemLayer(m1), -1);

    group->setSelected(true);
    view.selectedToBottom();
    QCOMPARE(view.getItemLayer(group), 1);
    // Moving the group must carry its members along with their parent and their order unchanged,
    // even though the scene stores them as items too.
    QCOMPARE(group->childItems(), (QList<QGraphicsItem *>{m1, m2}));
    QCOMPARE(m1->scene(), view.getScene());
    // The group, its two members and the single seal make four scene items, against the two that
    // getGraphicsItemNum counts.
    QCOMPARE(view.getScene()->items().size(), 4);
}

void TestViewCommands::alignmentWithoutSelection_data()
{
    QTest::addColumn<Command>("command");
    QTest::addColumn<int>("records");

    QTest::newRow("same centre") << Command([](LabelGraphicsView &v) { v.setSelectedSameXY(); }) << 0;
    QTest::newRow("same left") << Command([](LabelGraphicsView &v) { v.setSelectedSameLeft(); }) << 0;
    QTest::newRow("same right") << Command([](LabelGraphicsView &v) { v.setSelectedSameRight(); }) << 0;
    QTest::newRow("same top") << Command([](LabelGraphicsView &v) { v.setSelectedSameTop(); }) << 0;
    QTest::newRow("same bottom") << Command([](LabelGraphicsView &v) { v.setSelectedSameBottom(); }) << 0;
    QTest::newRow("same x") << Command([](LabelGraphicsView &v) { v.setSelectedSameX(); }) << 0;
    QTest::newRow("same y") << Command([](LabelGraphicsView &v) { v.setSelectedSameY(); }) << 0;
    // The page commands align to the page and need no reference item, so they go through and leave
    // one record even with an empty selection. The item alignments above stop before recording.
    QTest::newRow("page left") << Command([](LabelGraphicsView &v) { v.setSelectedSamePageLeft(); }) << 1;
    QTest::newRow("page right") << Command([](LabelGraphicsView &v) { v.setSelectedSamePageRight(); }) << 1;
    QTest::newRow("page top") << Command([](LabelGraphicsView &v) { v.setSelectedSamePageTop(); }) << 1;
    QTest::newRow("page bottom") << Command([](LabelGraphicsView &v) { v.setSelectedSamePageBottom(); }) << 1;
    QTest::newRow("colour") << Command([](LabelGraphicsView &v) { v.setSelectedItemColor(Qt::blue); }) << 0;
    // Deletion records here as well, although the record holds no item to bring back.
    QTest::newRow("delete selected") << Command([](LabelGraphicsView &v) { v.delSelectedSeal(); }) << 1;
    QTest::newRow("to top") << Command([](LabelGraphicsView &v) { v.selectedItemToTop(); }) << 0;
    QTest::newRow("to bottom") << Command([](LabelGraphicsView &v) { v.selectedToBottom(); }) << 0;
}

// Without a selection only the page alignments and deletion record, and they change nothing.
void TestViewCommands::alignmentWithoutSelection()
{
    QFETCH(Command, command);
    QFETCH(int, records);

    LabelGraphicsView view;
    CSealBase *seal = sealAt(ST_JUXINX, QRectF(3000, 4000, 1000, 1000), Qt::red);
    addEach(view, {seal});
    // The spy starts after the seal is added, since that addition emits OP_MODIFY by itself.
    QSignalSpy finished(&view, &LabelGraphicsView::OperateFinish);
    command(view);
    QCOMPARE(view.getRecordCtrl()->count(), records);
    // A command that records must announce the change, and one that does not record must stay
    // silent.
    QCOMPARE(modifyCount(finished) > 0, records > 0);
    QCOMPARE(seal->GetCenterPt(), QPointF(35, 45));
    QCOMPARE(seal->sealColor, QColor(Qt::red));
    QCOMPARE(seal->scene(), view.getScene());
    if (records) {
        // An undo of a record without items still reports success and must leave the unselected
        // seal where it was, at (35, 45).
        QVERIFY(view.Undo());
        QCOMPARE(seal->GetCenterPt(), QPointF(35, 45));
        QCOMPARE(seal->scene(), view.getScene());
    }
}

void TestViewCommands::pageAlignmentMovesBlock_data()
{
    QTest::addColumn<Command>("command");
    QTest::addColumn<QPointF>("firstCentre");
    QTest::addColumn<QPointF>("secondCentre");

    // Items (1000, 2000, 1000 x 1000) and (4000, 3000, 2000 x 1000) on a 10000 x 8000 page:
    // the block (1000, 2000) to (6000, 4000) moves to an edge.
    QTest::newRow("left") << Command([](LabelGraphicsView &v) { v.setSelectedSamePageLeft(); })
                          << QPointF(5, 25) << QPointF(40, 35);
    // The block's right edge goes from 6000 to 10000. Both seals shift by the same 40 mm, so the
    // centres 15 and 50 become 55 and 90 and the gap between them stays.
    QTest::newRow("right") << Command([](LabelGraphicsView &v) { v.setSelectedSamePageRight(); })
                           << QPointF(55, 25) << QPointF(90, 35);
    // The block's top is at 2000, so both seals move up by 20 mm: 25 becomes 5 and 35 becomes 15.
    QTest::newRow("top") << Command([](LabelGraphicsView &v) { v.setSelectedSamePageTop(); })
                         << QPointF(15, 5) << QPointF(50, 15);
    // The bottom edge goes from 4000 to the page height of 8000, which adds 40 mm to both centres.
    QTest::newRow("bottom") << Command([](LabelGraphicsView &v) { v.setSelectedSamePageBottom(); })
                            << QPointF(15, 65) << QPointF(50, 75);
}

void TestViewCommands::pageAlignmentMovesBlock()
{
    QFETCH(Command, command);
    QFETCH(QPointF, firstCentre);
    QFETCH(QPointF, secondCentre);

    LabelGraphicsView view;
    view.setPageSize(QSizeF(10000, 8000));
    CSealBase *first = sealAt(ST_JUXINX, QRectF(1000, 2000, 1000, 1000));
    CSealBase *second = sealAt(ST_JUXINX, QRectF(4000, 3000, 2000, 1000));
    // Left unselected, this seal must not move, nor count towards the block: its right edge at
    // 8000 would change the shift to the right.
    CSealBase *other = sealAt(ST_JUXINX, QRectF(7000, 7000, 1000, 500));
    addEach(view, {first, second, other});
    first->setSelected(true);
    second->setSelected(true);
    command(view);
    QCOMPARE(first->GetCenterPt(), firstCentre);
    QCOMPARE(second->GetCenterPt(), secondCentre);
    QCOMPARE(other->GetCenterPt(), QPointF(75, 72.5));
    QVERIFY(dynamic_cast<CEditCentOpBase *>(view.getRecordCtrl()->recordAt(0)));
    // The selection frame follows the moved block.
    QCOMPARE(view.getScene()->getSelectRcKuang(), view.getSelectedBround());
    // One undo takes both seals back, since the whole block moved under a single record.
    QVERIFY(view.Undo());
    QCOMPARE(first->GetCenterPt(), QPointF(15, 25));
    QCOMPARE(second->GetCenterPt(), QPointF(50, 35));
}

// b, added last, is topmost: it is the reference and stays where it is.
void TestViewCommands::itemAlignments()
{
    LabelGraphicsView view;
    CSealBase *a = sealAt(ST_JUXINX, QRectF(1000, 1000, 1000, 1000));
    CSealBase *b = sealAt(ST_JUXINX, QRectF(4000, 3000, 2000, 500));
    addEach(view, {a, b});
    a->setSelected(true);
    b->setSelected(true);

    view.setSelectedSameLeft();
    QCOMPARE(b->GetCenterPt(), QPointF(50, 32.5));
    // The left edge is compared with a small tolerance because it is worked out from centre and
    // size, not stored as given.
    QVERIFY(qAbs(a->GetSealRect().left() - 4000) < 1e-3);
    QVERIFY(dynamic_cast<CEditSameLeft *>(view.getRecordCtrl()->recordAt(0)));
    // Undoing after each check puts a back at (15, 15), so the next alignment starts from the
    // known layout.
    view.Undo();
    QCOMPARE(a->GetCenterPt(), QPointF(15, 15));
    QCOMPARE(b->GetCenterPt(), QPointF(50, 32.5));

    view.setSelectedSameXY();
    QCOMPARE(a->GetCenterPt(), QPointF(50, 32.5));
    QCOMPARE(b->GetCenterPt(), QPointF(50, 32.5));
    QVERIFY(dynamic_cast<CEditSameXY *>(view.getRecordCtrl()->recordAt(0)));
    QCOMPARE(view.getRecordCtrl()->count(), 1); // the undone record was discarded
    view.Undo();

    view.setSelectedSameBottom();
    QCOMPARE(b->GetCenterPt(), QPointF(50, 32.5));
    // The reference's bottom edge is at 3000 + 500 = 3500, and a has to end with its own bottom
    // there.
    QVERIFY(qAbs(a->GetSealRect().bottom() - 3500) < 1e-3);
    view.Undo();
    view.setSelectedSameY();
    // Aligning in y moves a from 15 to 32.5 vertically and leaves its x at 15.
    QCOMPARE(a->GetCenterPt(), QPointF(15, 32.5));
    QCOMPARE(b->GetCenterPt(), QPointF(50, 32.5));
}

// Three items added in a known order: the last added is topmost and is the reference
// of every item alignment, in every one of 20 runs with fresh items (the toolkit's own
// selection order changes with the items' addresses).
void TestViewCommands::alignmentReferenceIsTopmost_data()
{
    QTest::addColumn<Command>("command");
    QTest::addColumn<QPointF>("lowCentre");  // where the first added item ends, mm
    // The topmost seal covers 60 to 80 mm across and 40 to 60 mm down, and the lowest is 10 mm
    // wide. Aligned left, its centre lands at 60 + 5 = 65; aligned right, at 80 - 5 = 75.
    QTest::newRow("left") << Command(&LabelGraphicsView::setSelectedSameLeft) << QPointF(65, 15);
    QTest::newRow("right") << Command(&LabelGraphicsView::setSelectedSameRight) << QPointF(75, 15);
    QTest::newRow("top") << Command(&LabelGraphicsView::setSelectedSameTop) << QPointF(15, 45);
    QTest::newRow("bottom") << Command(&LabelGraphicsView::setSelectedSameBottom) << QPointF(15, 55);
    // The sizes differ on purpose: with equal sizes the left, right and centre alignments would
    // all end at the same x and could not be told apart.
    QTest::newRow("centre x") << Command(&LabelGraphicsView::setSelectedSameX) << QPointF(70, 15);
    QTest::newRow("centre y") << Command(&LabelGraphicsView::setSelectedSameY) << QPointF(15, 50);
    QTest::newRow("same centre") << Command(&LabelGraphicsView::setSelectedSameXY) << QPointF(70, 50);
}

void TestViewCommands::alignmentReferenceIsTopmost()
{
    QFETCH(Command, command);
    QFETCH(QPointF, lowCentre);
    for (int run = 0; run < 20; ++run) {
        LabelGraphicsView view;
        // 10 x 10 mm at (15, 15), 20 x 20 at (40, 30), topmost 20 x 20 at (70, 50).
        CSealBase *low = sealAt(ST_JUXINX, QRectF(1000, 1000, 1000, 1000));
        CSealBase *middle = sealAt(ST_JUXINX, QRectF(3000, 2000, 2000, 2000));
        CSealBase *top = sealAt(ST_JUXINX, QRectF(6000, 4000, 2000, 2000));
        addEach(view, {low, middle, top});
        // The seals are selected in an order that matches neither their adding nor their stacking,
        // so a reference taken from the order of selection would show.
        for (CSealBase *seal : {middle, top, low})
            seal->setSelected(true);
        // The view returns the selection topmost first, and the first entry is the reference that
        // stays at (70, 50).
        QCOMPARE(view.getSelectedItems(), (QList<QGraphicsItem *>{top, middle, low}));
        command(view);
        QCOMPARE(top->GetCenterPt(), QPointF(70, 50));
        QCOMPARE(low->GetCenterPt(), lowCentre);
    }
}

void TestViewCommands::colourCommand()
{
    LabelGraphicsView view;
    CSealBase *a = sealAt(ST_JUXINX, QRectF(0, 0, 1000, 1000), QColor(255, 0, 0));
    auto *group = new CZhuHeSeal(nullptr);
    CSealBase *m1 = sealAt(ST_JUXINX, QRectF(2000, 0, 1000, 1000), QColor(0, 128, 0));
    // The members start with different colours, so an undo that restored one colour for the whole
    // group would be caught.
    CSealBase *m2 = sealAt(ST_JUXINX, QRectF(4000, 0, 1000, 1000), QColor(0, 0, 128));
    group->addToGroup({m1, m2});
    addEach(view, {a, group});
    a->setSelected(true);
    group->setSelected(true);

    view.setSelectedItemColor(QColor(10, 20, 30));
    QCOMPARE(a->sealColor, QColor(10, 20, 30));
    // The group's new colour has to reach its members, since they carry colours of their own.
    QCOMPARE(m1->sealColor, QColor(10, 20, 30));
    QCOMPARE(m2->sealColor, QColor(10, 20, 30));
    QVERIFY(dynamic_cast<CEditChangeColor *>(view.getRecordCtrl()->recordAt(0)));
    QVERIFY(view.Undo());
    QCOMPARE(a->sealColor, QColor(255, 0, 0));
    // Every member of a group comes back with its own colour.
    QCOMPARE(m1->sealColor, QColor(0, 128, 0));
    QCOMPARE(m2->sealColor, QColor(0, 0, 128));
}

void TestViewCommands::deleteCommands()
{
    LabelGraphicsView view;
    CSealBase *a = sealAt(ST_JUXINX, QRectF(0, 0, 1000, 1000));
    auto *group = new CZhuHeSeal(nullptr);
    CSealBase *m1 = sealAt(ST_JUXINX, QRectF(2000, 0, 1000, 1000));
    group->addToGroup({m1});
    CSealBase *c = sealAt(ST_ELLIPSEX, QRectF(5000, 0, 1000, 1000));
    addEach(view, {a, group, c});

    group->setSelected(true);
    view.delSelectedSeal();
    // Deleting takes the group and its member off the page but keeps both objects alive and
    // joined, because Undo has to put the same objects back.
    QVERIFY(!group->scene());
    QVERIFY(!m1->scene());
    QCOMPARE(m1->parentItem(), group);
    QCOMPARE(view.getGraphicsItemNum(), 2);
    QVERIFY(dynamic_cast<CEditDelSeal *>(view.getRecordCtrl()->recordAt(0)));
    QVERIFY(view.Undo());
    QCOMPARE(group->scene(), view.getScene());
    QCOMPARE(group->childItems(), QList<QGraphicsItem *>{m1});
    QCOMPARE(view.getGraphicsItemNum(), 3);

    // The undo may leave items selected. Clearing the selection shows that delAllSeal does not
    // depend on it.
    view.getScene()->clearSelection();
    view.delAllSeal();
    QVERIFY(view.getScene()->items().isEmpty());
    // The undone deletion of the group was discarded when the new record came in, so there is
    // still one record.
    QCOMPARE(view.getRecordCtrl()->count(), 1);
    QVERIFY(view.Undo());
    // Four scene items return: a, the group, its member and c. The member must come back inside
    // its group, which is why the top-level count is 3.
    QCOMPARE(view.getScene()->items().size(), 4);
    QCOMPARE(view.getGraphicsItemNum(), 3);
    QCOMPARE(group->childItems(), QList<QGraphicsItem *>{m1});
    // Restored items need both flags, or the user could no longer pick them or drag them.
    QVERIFY((a->flags() & QGraphicsItem::ItemIsSelectable) && (a->flags() & QGraphicsItem::ItemIsMovable));
    QVERIFY(view.Redo());
    QVERIFY(view.getScene()->items().isEmpty());
    QVERIFY(view.Undo());
    QCOMPARE(view.getGraphicsItemNum(), 3);
}

void TestViewCommands::addAndRemoveServices()
{
    LabelGraphicsView view;
    QSignalSpy finished(&view, &LabelGraphicsView::OperateFinish);
    QList<QGraphicsItem *> none;
    // An empty list changes nothing and so is not announced.
    view.addSealItems(none);
    QCOMPARE(finished.count(), 0);

    CSealBase *a = sealAt(ST_JUXINX, QRectF(0, 0, 1000, 1000));
    CSealBase *b = sealAt(ST_JUXINX, QRectF(2000, 0, 1000, 1000));
    QList<QGraphicsItem *> both{a, b};
    view.addSealItems(both);
    // Two items in one call give a single announcement, not one per item.
    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.at(0).at(0).value<OPerateOb>(), OP_MODIFY);
    // addSealItems leaves the document unmodified, so a caller that adds on the user's behalf has
    // to mark the change itself.
    QVERIFY(!view.docIsModify());
    QCOMPARE(topLevel(view), (QList<QGraphicsItem *>{b, a}));
    for (QGraphicsItem *item : both)
        QCOMPARE(item->flags() & (QGraphicsItem::ItemIsMovable | QGraphicsItem::ItemIsSelectable),
                 QGraphicsItem::ItemIsMovable | QGraphicsItem::ItemIsSelectable);

    auto *group = new CZhuHeSeal(nullptr);
    group->addToGroup({sealAt(ST_JUXINX, QRectF(5000, 0, 1000, 1000))});
    // Unlike a plain addition, this one also leaves the group selected, and on the top layer.
    view.addZuHeSeal(group);
    QVERIFY(group->isSelected());
    QVERIFY(group->flags() & QGraphicsItem::ItemIsMovable);
    QCOMPARE(view.getItemLayer(group), 0);

    finished.clear();
    // A null item is ignored without a signal.
    view.removeItem(nullptr);
    QCOMPARE(finished.count(), 0);
    view.removeItem(a);
    QCOMPARE(finished.count(), 1);
    QVERIFY(!a->scene());
    delete a; // the caller owns it now

    // The items leave the page without being deleted, and the group keeps its member. They belong
    // to the caller from here on, hence the two deletes below; the group's takes its member with
    // it.
    view.removeAllItems();
    QVERIFY(view.getScene()->items().isEmpty());
    QCOMPARE(group->childItems().size(), 1);
    delete b;
    delete group;
}

void TestViewCommands::removeSelectedReleasesGroups()
{
    LabelGraphicsView view;
    auto *group = new CZhuHeSeal(nullptr);
    CSealBase *m1 = sealAt(ST_JUXINX, QRectF(0, 0, 1000, 1000));
    CSealBase *m2 = sealAt(ST_JUXINX, QRectF(2000, 0, 1000, 1000));
    group->addToGroup({m1, m2});
    CSealBase *single = sealAt(ST_JUXINX, QRectF(5000, 0, 1000, 1000));
    CSealBase *stays = sealAt(ST_JUXINX, QRectF(8000, 0, 1000, 1000));
    addEach(view, {group, single, stays});
    group->setSelected(true);
    single->setSelected(true);

    QSignalSpy finished(&view, &LabelGraphicsView::OperateFinish);
    // The groups are dissolved on the way: the group object leaves the page empty while its
    // members stay there as items of their own. A single selected seal simply leaves.
    view.removeSelectedItems();
    // No OperateFinish comes from this call, unlike removeItem, but the document is marked as
    // modified.
    QCOMPARE(finished.count(), 0);
    QVERIFY(view.docIsModify());
    QVERIFY(view.getSelectedItems().isEmpty());
    QVERIFY(!group->scene() && !single->scene());
    QVERIFY(group->childItems().isEmpty());
    QCOMPARE(m1->scene(), view.getScene());
    QVERIFY(!m1->parentItem());
    // The released member keeps its place on the page: the box from 0 to 1000 still has its centre
    // at 5 mm.
    QCOMPARE(m1->GetCenterPt(), QPointF(5, 5));
    // What remains is the two released members and the seal that was not selected.
    QCOMPARE(view.getGraphicsItemNum(), 3);
    // The two removed objects are no longer in the scene, so the caller has to delete them.
    delete group;
    delete single;
}

void TestViewCommands::queries()
{
    LabelGraphicsView view;
    // Without a selection the bounds are a null rectangle, and there is no single seal to return.
    QCOMPARE(view.getSelectedBround(), QRectF());
    QVERIFY(!view.getCurSelectSingleSeal());
    CSealBase *a = sealAt(ST_JUXINX, QRectF(1000, 1000, 1000, 1000));
    auto *group = new CZhuHeSeal(nullptr);
    CSealBase *m1 = sealAt(ST_JUXINX, QRectF(4000, 2000, 1000, 1000));
    group->addToGroup({m1});
    addEach(view, {a, group});

    group->setSelected(true);
    // A group answers as one seal, and the query returns the group itself and not its member.
    QCOMPARE(view.getCurSelectSingleSeal(), group);
    QCOMPARE(view.getSelectedItems(), QList<QGraphicsItem *>{group});
    QCOMPARE(view.getSelectedBround(), QRectF(4000, 2000, 1000, 1000));
    a->setSelected(true);
    QVERIFY(!view.getCurSelectSingleSeal());
    QCOMPARE(view.getSelectedItems().size(), 2);
    // The union reaches from (1000, 1000) to the member's far corner at (5000, 3000), so it is
    // 4000 x 2000.
    QCOMPARE(view.getSelectedBround(), QRectF(1000, 1000, 4000, 2000));
}

void TestViewCommands::scrollBars()
{
    LabelGraphicsView view;
    view.setPageSize(QSizeF(21000, 29700));
    // At 100 % the page is about 794 pixels wide, far more than the window, so both scroll bars
    // are needed.
    view.resize(300, 300);
    view.show();
    // isVisible() is true only for widgets on screen, so the view has to be shown first.
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QVERIFY(view.horizontalScrollBar()->isVisible());
    view.visibleHorizScrollBar(false);
    QVERIFY(!view.horizontalScrollBar()->isVisible());
    // The bar is hidden without switching its policy, so the view still treats it as a bar shown
    // when needed.
    QCOMPARE(view.horizontalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
    view.visibleVerizScrollBar(false);
    QVERIFY(!view.verticalScrollBar()->isVisible());
    view.visibleHorizScrollBar(true);
    QVERIFY(view.horizontalScrollBar()->isVisible());

    // The hidden bar still scrolls the page: a hand drag to the left moves it right.
    view.visibleHorizScrollBar(false);
    view.setViewOp(PM_HAND);
    const int before = view.horizontalScrollBar()->value();
    QTest::mousePress(view.viewport(), Qt::LeftButton, {}, QPoint(200, 150));
    // The move names no changed button but reports the left one as held, which is how a drag looks
    // to the view.
    QMouseEvent move(QEvent::MouseMove, QPointF(120, 150), view.viewport()->mapToGlobal(QPointF(120, 150)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(view.viewport(), &move);
    QTest::mouseRelease(view.viewport(), Qt::LeftButton, {}, QPoint(120, 150));
    // The pointer went from 200 to 120, so the bar's value must grow by those 80 pixels.
    QCOMPARE(view.horizontalScrollBar()->value(), before + 80);
}

void TestViewCommands::historyEntryPoints()
{
    LabelGraphicsView view;
    QVERIFY(!view.EnableUndo());
    QVERIFY(!view.EnableRedo());
    // With an empty history both calls answer false and change nothing.
    QVERIFY(!view.Undo());
    QVERIFY(!view.Redo());

    QSignalSpy finished(&view, &LabelGraphicsView::OperateFinish);
    // A null record adds nothing to the history but still announces OP_MODIFY, so it serves as a
    // plain refresh.
    view.recordOperate(nullptr);
    QCOMPARE(view.getRecordCtrl()->count(), 0);
    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.at(0).at(0).value<OPerateOb>(), OP_MODIFY);

    CSealBase *a = sealAt(ST_JUXINX, QRectF(1000, 1000, 1000, 1000));
    addEach(view, {a});
    a->setSelected(true);
    finished.clear();
    // The record carries out the move while it is being built: the centre is already (17, 18)
    // before recordOperate sees it. The offset (2, 3) is in millimetres.
    auto *move = new CEditMove(&view, {a}, QPointF(2, 3));
    QCOMPARE(a->GetCenterPt(), QPointF(17, 18));
    view.recordOperate(move);
    QVERIFY(modifyCount(finished) >= 1);
    // The history holds this very object and not a copy.
    QCOMPARE(view.getRecordCtrl()->recordAt(0), move);
    QVERIFY(view.EnableUndo());
    QVERIFY(!view.EnableRedo());
    // Clearing the flag first shows that Undo itself marks the document as modified again.
    view.setDocModify(false);
    finished.clear();
    QVERIFY(view.Undo());
    QCOMPARE(a->GetCenterPt(), QPointF(15, 15));
    QVERIFY(view.docIsModify());
    QVERIFY(modifyCount(finished) >= 1);
    QVERIFY(view.EnableRedo());
    QVERIFY(view.Redo());
    QCOMPARE(a->GetCenterPt(), QPointF(17, 18));
    // The one undone record has been redone, so a second Redo finds nothing and answers false.
    QVERIFY(!view.Redo());
}

SEAL_TEST_MAIN(TestViewCommands)
#include "tst_viewcommands.moc"
