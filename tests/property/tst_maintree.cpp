/*
 * Checks which nodes the property tree shows for a selected seal, and which page and element a
 * click on each node asks for. A typical case creates a seal through the factory, adds it to a
 * window's view, selects it and then activates the window on the page, because the tree is built
 * in that call from the current selection. Clicks are made by calling the page's handlers
 * directly, and a signal spy catches the requested page number and its variant. The tests share no
 * objects, so they can run alone or in a different order.
 */
#include "property/mainPage.h"

#include "core/CBianMa.h"
#include "core/CSealBase.h"
#include "core/CWenZi.h"
#include "core/CZhuanLun.h"
#include "core/SealFactory.h"
#include "document/CMyMdiSubWindow.h"
#include "document/LabelGraphicsView.h"
#include "seals/CZhuHeSeal.h"
#include "support/sealtest.h"

#include <QImage>
#include <QSignalSpy>

namespace {

CSealBase *newSeal(SEAL_TYPE kind)
{
    // The cast gives null if the factory's product is no CSealBase. Callers use the result
    // unchecked, so the kind must be one the factory builds as a seal.
    return dynamic_cast<CSealBase *>(createSeal(kind));
}

// The view gets the raw pointers. The tests keep using their own copy to read the seal, but never
// delete it afterwards.
void addToPage(CMyMdiSubWindow &window, QList<QGraphicsItem *> items)
{
    window.getView()->addSealItems(items);
}

// Collects column 0 in child order, so comparing the list checks the number of nodes, their order
// and their captions at once.
QStringList childLabels(QTreeWidgetItem *top)
{
    QStringList labels;
    for (int i = 0; i < top->childCount(); ++i)
        labels << top->child(i)->text(0);
    return labels;
}

// Gives null for a plain QTreeWidgetItem as well as for a null pointer.
MyTreeWidgetItem *node(QTreeWidgetItem *item)
{
    return dynamic_cast<MyTreeWidgetItem *>(item);
}

// One emission of ShowPropertyPage. The element stays a QVariant so that a test can compare its
// stored type as well as its value.
struct Request
{
    int page;
    QVariant value;
};

Request takeRequest(QSignalSpy &spy)
{
    // takeFirst removes the oldest emission, so a later count() covers only requests not yet
    // examined. The spy must hold at least one, or takeFirst fails.
    const QList<QVariant> args = spy.takeFirst();
    return {args.at(0).value<Property_Page>(), args.at(1)};
}

} // namespace

class tst_MainTree : public QObject
{
    Q_OBJECT

private slots:
    void construction();
    void kinds_data();
    void kinds();
    void roundSealNodes();
    void nameSealNodes();
    void drawingItemNodes_data();
    void drawingItemNodes();
    void groupShowsMembers();
    void noOrSeveralSelectedEmpty();
    void nullWindowEmptiesTree();
    void rightClick();
    void pictures();
};

void tst_MainTree::construction()
{
    mainPage page;
    QCOMPARE(page.getCurSeal(), nullptr);
    MyTreeWidget *tree = page.treeWidget();
    // With this policy Qt emits a signal with the position instead of opening a menu, which fits
    // processTreeRightClick taking a point.
    QCOMPARE(tree->contextMenuPolicy(), Qt::CustomContextMenu);
    QCOMPARE(tree->columnCount(), 1);
    QVERIFY(tree->isHeaderHidden());
    QCOMPARE(tree->iconSize(), QSize(16, 16));
    QCOMPARE(tree->font().family(), QStringLiteral("Mongolian Baiti"));
    QVERIFY(tree->styleSheet().contains(
        QStringLiteral("url(:/propertyWin/rc/propertyWin/vline.png)")));
    // The page keeps the base protocol: nothing to record.
    QVERIFY(!page.bChangeProValue());

    MyTreeWidgetItem item(nullptr, {QStringLiteral("x")});
    QCOMPARE(item.type(), int(QTreeWidgetItem::Type));
    QCOMPARE(item.foreground(0).color(), QColor(0, 128, 255));
    QCOMPARE(item.foreground(0).style(), Qt::SolidPattern);
}

// Kinds are given as plain SEAL_TYPE numbers. Several numbers share one caption: 13, 16, 30 and 32
// all read 方形印章 with nine children. A child count of 0 marks an item shown as a single node, and
// kinds() branches on it.
void tst_MainTree::kinds_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("label");
    QTest::addColumn<int>("children");
    QTest::newRow("name seal 1") << 1 << QStringLiteral("人名印章") << 5;
    QTest::newRow("name seal 10") << 10 << QStringLiteral("人名印章") << 5;
    QTest::newRow("triangle 11") << 11 << QStringLiteral("三角形印章") << 9;
    QTest::newRow("triangle item 33") << 33 << QStringLiteral("三角形印章") << 9;
    QTest::newRow("diamond 12") << 12 << QStringLiteral("棱形印章") << 9;
    QTest::newRow("diamond item 34") << 34 << QStringLiteral("棱形印章") << 9;
    QTest::newRow("square 13") << 13 << QStringLiteral("方形印章") << 9;
    QTest::newRow("square 16") << 16 << QStringLiteral("方形印章") << 9;
    QTest::newRow("rectangle item 30") << 30 << QStringLiteral("方形印章") << 9;
    QTest::newRow("cut rectangle 32") << 32 << QStringLiteral("方形印章") << 9;
    QTest::newRow("oval 17") << 17 << QStringLiteral("圆形印章") << 9;
    QTest::newRow("round 24") << 24 << QStringLiteral("圆形印章") << 9;
    QTest::newRow("ellipse item 29") << 29 << QStringLiteral("圆形印章") << 9;
    QTest::newRow("horizontal line") << 25 << QStringLiteral("水平线") << 0;
    QTest::newRow("vertical line") << 26 << QStringLiteral("垂直线") << 0;
    QTest::newRow("slanted line") << 27 << QStringLiteral("斜  线") << 0;
    QTest::newRow("arc") << 28 << QStringLiteral("弧  线") << 0;
    QTest::newRow("star") << 38 << QStringLiteral("五  星") << 0;
    QTest::newRow("table") << 39 << QStringLiteral("表  格") << 0;
    QTest::newRow("picture") << 40 << QStringLiteral("图  符") << 0;
}

void tst_MainTree::kinds()
{
    QFETCH(int, kind);
    QFETCH(QString, label);
    QFETCH(int, children);
    // Declared before the page and so destroyed after it, which keeps the window alive as long as
    // the page may refer to it.
    CMyMdiSubWindow window;
    CSealBase *seal = newSeal(SEAL_TYPE(kind));
    addToPage(window, {seal});
    // Selecting must come before the activation, which reads the selection to build the tree.
    seal->setSelected(true);
    mainPage page;
    page.OnSubWindowActivated(&window);
    QTreeWidget *tree = page.treeWidget();
    QCOMPARE(tree->topLevelItemCount(), 1);
    MyTreeWidgetItem *top = node(tree->topLevelItem(0));
    QVERIFY(top);
    QCOMPARE(top->text(0), label);
    QCOMPARE(top->childCount(), children);
    QCOMPARE(top->getSeal(), seal);
    if (children > 0) {
        // The top node of a seal opens the text page of its first run.
        QCOMPARE(top->page().toInt(), 1);
        QCOMPARE(top->value().value<CWenZi *>(), seal->GetDiYiWenZiPtr());
        QVERIFY(top->isExpanded());
    } else {
        // An item without children carries itself instead of a text run, so its single node has to
        // lead to its own page.
        QCOMPARE(top->value().value<CSealBase *>(), seal);
    }
}

// Follows all nine children of a round seal from caption to request. Runs 1 and 3 have text and
// runs 2 and 4 are empty, so both the run's own text and the substitute 无 appear.
void tst_MainTree::roundSealNodes()
{
    CMyMdiSubWindow window;
    CSealBase *seal = newSeal(ST_YUANG);
    seal->GetDiYiWenZiPtr()->strText = QStringLiteral("山河测绘有限公司");
    // Cleared explicitly, so the expected 无 does not depend on the text a new seal starts with.
    seal->GetDiErWenZiPtr()->strText.clear();
    seal->GetDiSanWenZiPtr()->strText = QStringLiteral("合同专用章");
    seal->GetDiSiWenZiPtr()->strText.clear();
    seal->GetSealBianMaPtr()->strText = QStringLiteral("3101020012345");
    addToPage(window, {seal});
    seal->setSelected(true);

    mainPage page;
    // Attached before the tree is built. The count of 1 after the first double click therefore
    // also shows that building the tree requests no page.
    QSignalSpy requests(&page, &mainPage::ShowPropertyPage);
    page.OnSubWindowActivated(&window);
    QTreeWidgetItem *top = page.treeWidget()->topLevelItem(0);
    QCOMPARE(childLabels(top),
             QStringList({QStringLiteral("边框"), QStringLiteral("山河测绘有限公司"), QStringLiteral("无"),
                          QStringLiteral("合同专用章"), QStringLiteral("无"), QStringLiteral("转    轮"),
                          QStringLiteral("图    符"), QStringLiteral("纹    线"),
                          QStringLiteral("3101020012345")}));

    // Each child's page and element, as a double click hands them over.
    struct Expect
    {
        int page;
        QVariant value;
    };
    // Entry i belongs to child i. Page 1 serves all four text nodes, told apart only by the run
    // they carry, while pages 3 and 4 both receive the seal itself.
    const QList<Expect> expected{
        {0, QVariant::fromValue(seal)},
        {1, QVariant::fromValue(seal->GetDiYiWenZiPtr())},
        {1, QVariant::fromValue(seal->GetDiErWenZiPtr())},
        {1, QVariant::fromValue(seal->GetDiSanWenZiPtr())},
        {1, QVariant::fromValue(seal->GetDiSiWenZiPtr())},
        {2, QVariant::fromValue(seal->GetZhuanLunXianPtr())},
        {3, QVariant::fromValue(seal)},
        {4, QVariant::fromValue(seal)},
        {5, QVariant::fromValue(seal->GetSealBianMaPtr())},
    };
    for (int i = 0; i < expected.size(); ++i) {
        page.OnItemDoubleClicked(top->child(i), 0);
        QCOMPARE(requests.count(), 1);
        // Emptying the spy in each round is what keeps the expected count at 1 for the next child.
        const Request r = takeRequest(requests);
        QCOMPARE(r.page, expected[i].page);
        // The type matters as much as the pointer, because value<T>() yields null when the variant
        // holds an unrelated type: page 1 needs a CWenZi pointer, page 3 a CSealBase pointer.
        QCOMPARE(r.value.metaType(), expected[i].value.metaType());
        QCOMPARE(r.value, expected[i].value);
        QCOMPARE(page.getCurSeal(), seal);
    }
    // The top node: the first run's text page.
    page.OnItemDoubleClicked(top, 0);
    const Request r = takeRequest(requests);
    QCOMPARE(r.page, 1);
    QCOMPARE(r.value.value<CWenZi *>(), seal->GetDiYiWenZiPtr());
    // Not a tree node of ours, or none: nothing.
    QTreeWidgetItem plain(QStringList{QStringLiteral("x")});
    page.OnItemDoubleClicked(&plain, 0);
    page.OnItemDoubleClicked(nullptr, 0);
    QCOMPARE(requests.count(), 0);

    // A rebuild forgets the current seal.
    page.OnSubWindowActivated(&window);
    // This happens even when the same window is activated again. Activation with a null window
    // differs: it keeps the current seal, as nullWindowEmptiesTree checks.
    QCOMPARE(page.getCurSeal(), nullptr);
}

// A name seal has a single text node and no wheel node, which leaves five children instead of
// nine. The last caption reads 无 because the test sets no text there.
void tst_MainTree::nameSealNodes()
{
    CMyMdiSubWindow window;
    CSealBase *seal = newSeal(ST_SIZIF);
    seal->GetDiYiWenZiPtr()->strText = QStringLiteral("林晓之印");
    addToPage(window, {seal});
    seal->setSelected(true);
    mainPage page;
    page.OnSubWindowActivated(&window);
    QTreeWidgetItem *top = page.treeWidget()->topLevelItem(0);
    QCOMPARE(childLabels(top),
             QStringList({QStringLiteral("边框"), QStringLiteral("林晓之印"), QStringLiteral("图    符"),
                          QStringLiteral("纹    线"), QStringLiteral("无")}));

    // A diamond drawing item has no text runs: their nodes still open a (null) run.
    CMyMdiSubWindow other;
    CSealBase *diamond = newSeal(ST_LINGXX);
    addToPage(other, {diamond});
    diamond->setSelected(true);
    page.OnSubWindowActivated(&other);
    // The activation has rebuilt the tree for the other window, so the earlier top pointer must
    // not be used any more.
    top = page.treeWidget()->topLevelItem(0);
    // mid(1, 4) skips the frame at index 0 and takes indexes 1 to 4, the four text nodes.
    QCOMPARE(childLabels(top).mid(1, 4),
             QStringList({QStringLiteral("无"), QStringLiteral("无"), QStringLiteral("无"),
                          QStringLiteral("无")}));
    MyTreeWidgetItem *run = node(top->child(1));
    QCOMPARE(run->page().toInt(), 1);
    // The request for page 1 can thus carry a null run, and whoever handles it has to expect that.
    // The same holds for the wheel node at index 5.
    QCOMPARE(run->value().value<CWenZi *>(), nullptr);
    QCOMPARE(node(top->child(5))->value().value<CZhuanLun *>(), nullptr);
}

// Pages for items that appear as a single node. The three text kinds share page 13. Page 12 is
// missing here because it is reached by a right click on a seal's text node, see rightClick.
void tst_MainTree::drawingItemNodes_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("page");
    QTest::newRow("horizontal line") << 25 << 6;
    QTest::newRow("vertical line") << 26 << 7;
    QTest::newRow("slanted line") << 27 << 8;
    QTest::newRow("arc") << 28 << 9;
    QTest::newRow("horizontal text") << 35 << 13;
    QTest::newRow("ring text") << 36 << 13;
    QTest::newRow("slanted text") << 37 << 13;
    QTest::newRow("star") << 38 << 10;
    QTest::newRow("table") << 39 << 11;
    QTest::newRow("picture") << 40 << 14;
}

void tst_MainTree::drawingItemNodes()
{
    QFETCH(int, kind);
    QFETCH(int, page);
    CMyMdiSubWindow window;
    CSealBase *item = newSeal(SEAL_TYPE(kind));
    // Kinds 35 to 37 take their caption from their first run instead of a fixed name, so the run
    // needs a known text.
    if (kind >= 35 && kind <= 37)
        item->GetDiYiWenZiPtr()->strText = QStringLiteral("发票专用");
    addToPage(window, {item});
    item->setSelected(true);
    mainPage tree;
    // The tree needs a size and has to be shown, because the right click below is located by the
    // row's rectangle on screen.
    tree.resize(200, 400);
    tree.show();
    QSignalSpy requests(&tree, &mainPage::ShowPropertyPage);
    tree.OnSubWindowActivated(&window);
    QTreeWidgetItem *top = tree.treeWidget()->topLevelItem(0);
    if (kind >= 35 && kind <= 37)
        QCOMPARE(top->text(0), QStringLiteral("发票专用"));
    tree.OnItemDoubleClicked(top, 0);
    // A right click opens the same page for an item without text runs.
    const QPoint pos = tree.treeWidget()->visualItemRect(top).center();
    // Text items 35 to 37 do have a first run, yet their right click also gives page 13 with the
    // item, not page 12 with the run.
    tree.processTreeRightClick(pos);
    QCOMPARE(requests.count(), 2);
    for (int i = 0; i < 2; ++i) {
        // Requests come out oldest first: round 0 is the double click, round 1 the right click.
        // Both must match.
        const Request r = takeRequest(requests);
        QCOMPARE(r.page, page);
        QCOMPARE(r.value.value<CSealBase *>(), item);
    }
    QCOMPARE(tree.getCurSeal(), item);
}

// A selected group does not appear as a node itself. Each member gets its own top node, in the
// order in which it was added to the group.
void tst_MainTree::groupShowsMembers()
{
    CMyMdiSubWindow window;
    CSealBase *line = newSeal(ST_SHUIPX);
    CSealBase *seal = newSeal(ST_YUANG);
    auto *group = new CZhuHeSeal(nullptr);
    // The members go only into the group. The page receives the group alone, so there is one item
    // to select.
    group->addToGroup(QList<QGraphicsItem *>{line, seal});
    addToPage(window, {group});
    group->setSelected(true);
    // Guards the setup: the tree case below makes sense only if the window counts the group as one
    // selected seal.
    QCOMPARE(window.getCurSelectSingleSeal(), group);

    mainPage page;
    QSignalSpy requests(&page, &mainPage::ShowPropertyPage);
    page.OnSubWindowActivated(&window);
    QTreeWidget *tree = page.treeWidget();
    QCOMPARE(tree->topLevelItemCount(), 2);
    QCOMPARE(tree->topLevelItem(0)->text(0), QStringLiteral("水平线"));
    QCOMPARE(tree->topLevelItem(0)->childCount(), 0);
    QCOMPARE(tree->topLevelItem(1)->text(0), QStringLiteral("圆形印章"));
    QCOMPARE(tree->topLevelItem(1)->childCount(), 9);
    page.OnItemDoubleClicked(tree->topLevelItem(1)->child(6), 0);
    // The current seal is the member whose node was clicked, not the selected group, so edits on
    // the opened page are aimed at that member.
    QCOMPARE(page.getCurSeal(), seal);
    const Request r = takeRequest(requests);
    QCOMPARE(r.page, 3);
    QCOMPARE(r.value.value<CSealBase *>(), seal);
}

// Steps through none, one and two selected seals, giving 0, 1 and 0 top nodes. The window is
// activated again after each change, since that call is what rebuilds the tree.
void tst_MainTree::noOrSeveralSelectedEmpty()
{
    CMyMdiSubWindow window;
    CSealBase *a = newSeal(ST_YUANG);
    CSealBase *b = newSeal(ST_SHUIPX);
    addToPage(window, {a, b});
    mainPage page;
    page.OnSubWindowActivated(&window);
    QCOMPARE(page.treeWidget()->topLevelItemCount(), 0);
    a->setSelected(true);
    page.OnSubWindowActivated(&window);
    QCOMPARE(page.treeWidget()->topLevelItemCount(), 1);
    // setSelected adds to the selection and leaves a selected, so two seals are selected now.
    b->setSelected(true);
    page.OnSubWindowActivated(&window);
    QCOMPARE(page.treeWidget()->topLevelItemCount(), 0);
    // The window is remembered even though the tree stays empty.
    QCOMPARE(page.getWnd(), &window);
}

void tst_MainTree::nullWindowEmptiesTree()
{
    CMyMdiSubWindow window;
    CSealBase *seal = newSeal(ST_YUANG);
    addToPage(window, {seal});
    seal->setSelected(true);
    mainPage page;
    page.OnSubWindowActivated(&window);
    // Sets a current seal first. Without it the last comparison could not tell a kept seal from
    // one that was never set.
    page.OnItemDoubleClicked(page.treeWidget()->topLevelItem(0)->child(0), 0);
    QCOMPARE(page.getCurSeal(), seal);
    page.OnSubWindowActivated(nullptr);
    QCOMPARE(page.treeWidget()->topLevelItemCount(), 0);
    QCOMPARE(page.getWnd(), &window);
    QCOMPARE(page.getCurSeal(), seal);
}

void tst_MainTree::rightClick()
{
    CMyMdiSubWindow window;
    CSealBase *seal = newSeal(ST_YUANG);
    addToPage(window, {seal});
    seal->setSelected(true);
    mainPage page;
    // High enough for the top node and its nine children, with free space left below them for the
    // last click.
    page.resize(200, 400);
    page.show();
    QSignalSpy requests(&page, &mainPage::ShowPropertyPage);
    page.OnSubWindowActivated(&window);
    QTreeWidget *tree = page.treeWidget();
    QTreeWidgetItem *top = tree->topLevelItem(0);
    // Clicks the middle of the item's row and returns the request it causes. The node must be
    // visible, as children are under an expanded parent, and the click must emit, because
    // takeRequest needs an entry.
    const auto clickAt = [&](QTreeWidgetItem *item) {
        page.processTreeRightClick(tree->visualItemRect(item).center());
        return takeRequest(requests);
    };
    // Index 0 is the frame and index 1 the first run, so index 2 is the second run. A double click
    // on the same node would open page 1.
    Request r = clickAt(top->child(2)); // text 2: fine-tuning of that run
    QCOMPARE(r.page, 12);
    QCOMPARE(r.value.value<CWenZi *>(), seal->GetDiErWenZiPtr());
    r = clickAt(top); // the seal's top node: fine-tuning of the first run
    QCOMPARE(r.page, 12);
    QCOMPARE(r.value.value<CWenZi *>(), seal->GetDiYiWenZiPtr());
    // Nodes that hold no text run open the same page as on a double click, here 0 for the frame
    // and 5 for the code.
    r = clickAt(top->child(0)); // frame
    QCOMPARE(r.page, 0);
    QCOMPARE(r.value.value<CSealBase *>(), seal);
    r = clickAt(top->child(8)); // code
    QCOMPARE(r.page, 5);
    QCOMPARE(page.getCurSeal(), seal);
    // Below the last node: nothing.
    page.processTreeRightClick(QPoint(5, tree->viewport()->height() - 2));
    QCOMPARE(requests.count(), 0);
}

void tst_MainTree::pictures()
{
    const QStringList names{
        QStringLiteral("nameSeal.png"), QStringLiteral("TrianglSeal.png"), QStringLiteral("lengSeal.png"),
        QStringLiteral("FangSeal.png"), QStringLiteral("yuanSeal.png"), QStringLiteral("shuiPingXian.png"),
        QStringLiteral("chuixian.png"), QStringLiteral("xiexian.png"), QStringLiteral("arc.png"),
        QStringLiteral("WenZi.png"), QStringLiteral("image.png"), QStringLiteral("table.png"),
        QStringLiteral("kuang.png"), QStringLiteral("T1.png"), QStringLiteral("T2.png"),
        QStringLiteral("T3.png"), QStringLiteral("T4.png"), QStringLiteral("zhuanlun.png"),
        QStringLiteral("wenxian.png"), QStringLiteral("bianma.png"), QStringLiteral("vline.png"),
        QStringLiteral("more.png"), QStringLiteral("end.png"), QStringLiteral("close.png"),
        QStringLiteral("open.png")};
    for (const QString &name : names) {
        const QImage picture(QStringLiteral(":/propertyWin/rc/propertyWin/") + name);
        // A null image means the resource is missing or cannot be decoded. The file name is given
        // as the message because all pictures run through this one line.
        QVERIFY2(!picture.isNull(), qPrintable(name));
        // The files are twice the tree's icon size of 16, so the tree shows them scaled down.
        QCOMPARE(picture.size(), QSize(32, 32));
    }
}

SEAL_TEST_MAIN(tst_MainTree)
#include "tst_maintree.moc"
