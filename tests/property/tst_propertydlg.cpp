/*
 * Tests the seal property dialog, a stack whose widget 0 is a tree of the selected seal's parts
 * and whose other widgets are editing pages. The cases follow one cycle: activating a document
 * window fills the tree, opening a node hands its seal to a page and makes that page current, and
 * returning to the tree finishes the page. A probe page added to the stack counts snapshot and
 * finish calls, while a small document fixture supplies a selected seal and its undo records.
 * Order matters throughout, since a page compares the live frame with the snapshot taken when it
 * became current.
 */
#include "property/CSealPropertyDlg.h"

#include "core/CKuang.h"
#include "core/CSealBase.h"
#include "core/CWenZi.h"
#include "core/SealFactory.h"
#include "document/CEditElementRecords.h"
#include "document/CMyMdiSubWindow.h"
#include "document/CRecordCtrl.h"
#include "document/LabelGraphicsView.h"
#include "seals/CZhuHeSeal.h"
#include "support/sealtest.h"

#include <QDir>
#include <QSignalSpy>

namespace {

CSealBase *newSeal(SEAL_TYPE kind)
{
    // The cast yields null when the created object is not a CSealBase. A seal that is never handed
    // to a view or group stays with the caller, as with the unique_ptr in frameNodeOpensFramePage.
    return dynamic_cast<CSealBase *>(createSeal(kind));
}

// An element page in the window's stack that edits the frame of its seal: it snapshots
// the frame when it becomes current and records the frame when it is left changed.
class ProbePage : public PropertyBase
{
public:
    int snapshots = 0;
    int finishes = 0;
    // Placeholder until the first snapshot taken with a seal; a comparison made earlier would run
    // against these numbers.
    CKuang snapshot{20, 20, 1, KUANG_JUXING, 0};
    void saveInitValue() override
    {
        // Counted before the null check, so a request without a seal still shows up in the total
        // while the stored frame stays as it was.
        ++snapshots;
        if (m_pSeal)
            snapshot = m_pSeal->mainKuang;
    }
    // Without a seal there is nothing to compare, so the answer is false and finishing records
    // nothing.
    bool bChangeProValue() override { return m_pSeal && m_pSeal->mainKuang != snapshot; }
    void pageSheZhiFinish() override
    {
        ++finishes;
        // The record gets the address of the live frame plus the old value, so undo can put the
        // snapshot back. With a width of 40 at the snapshot and 47 now, the live frame keeps 47
        // and undo restores 40. The change check keeps a mere visit to the page from leaving an
        // undo step.
        if (m_pWnd && bChangeProValue())
            m_pWnd->getView()->recordOperate(
                new CEditChangeSingleKuang(m_pWnd->getView(), &m_pSeal->mainKuang, snapshot));
    }
};

// One document window with one selected seal. Tests declare it before the dialog, so it is
// destroyed after the dialog, whose pages hold pointers to its window and seal.
struct Doc
{
    CMyMdiSubWindow window;
    CSealBase *seal = newSeal(ST_YUANG);
    Doc()
    {
        QList<QGraphicsItem *> items{seal};
        window.getView()->addSealItems(items);
        // The main window's reload asks for the single selected seal; with no selection it would
        // pass null and the dialog would go back to the tree.
        seal->setSelected(true);
    }
    int records() { return window.getView()->getRecordCtrl()->count(); }
};

// Call it only after OnSubWindowActivated has filled the tree, because topLevelItem(0) is null on
// an empty one. Child 0 is the node that opens widget 1, as the "frame" row of the data table
// checks.
QTreeWidgetItem *frameNode(CSealPropertyDlg &dlg)
{
    return dlg.treePage()->treeWidget()->topLevelItem(0)->child(0);
}

} // namespace

// Qt Test runs the private slots in order of declaration. A slot ending in _data is not a test: it
// runs before its namesake, which is then repeated for each row.
class tst_PropertyDlg : public QObject
{
    Q_OBJECT

private slots:
    void construction();
    void stackTable();
    void nodesOpenTheirPages_data();
    void nodesOpenTheirPages();
    void protocolSnapshotAndFinish();
    void leavingRecordsOnlyChanges();
    void reFreshKinds();
    void activationReturnsToTree();
    void requestsOutOfRange();
    void frameNodeOpensFramePage();
    void framePageRecordsOnLeaving();
    void closeHidesAndSignals();
    void renderRoundSealTree();
};

void tst_PropertyDlg::construction()
{
    CSealPropertyDlg dlg(nullptr);
    QCOMPARE(dlg.windowTitle(), QStringLiteral("印章属性"));
    const Qt::WindowFlags flags = dlg.windowFlags();
    QVERIFY(flags.testFlag(Qt::Tool));
    QVERIFY(flags.testFlag(Qt::WindowTitleHint));
    // CustomizeWindowHint switches the default window hints off, so the title and the close button
    // need their own hints beside it.
    QVERIFY(flags.testFlag(Qt::CustomizeWindowHint));
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    // Equal limits pin the width at 200, which leaves only the height free to follow the expanding
    // policy.
    QCOMPARE(dlg.minimumWidth(), 200);
    QCOMPARE(dlg.maximumWidth(), 200);
    QCOMPARE(dlg.sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
    QCOMPARE(dlg.sizePolicy().verticalPolicy(), QSizePolicy::Expanding);
    // The tree page at 0 plus 15 editing pages at 1 to 15; a probe added by a later test therefore
    // lands at 16.
    QCOMPARE(dlg.stack()->count(), 16);
    QCOMPARE(dlg.stack()->currentIndex(), 0);
    QCOMPARE(dlg.stack()->widget(0), dlg.treePage());
    QVERIFY(QMetaType::fromName("Property_Page").isValid());
}

// Pins each page class to its stack position. Other tests address pages by number, such as widget
// 1 for the frame page, so moving an entry changes what they exercise. The name comes from the
// meta-object: the spelling must match the class letter by letter, and a page without its own
// Q_OBJECT would report its base class.
void tst_PropertyDlg::stackTable()
{
    CSealPropertyDlg dlg(nullptr);
    const QStringList classes{
        QStringLiteral("mainPage"), QStringLiteral("KuangProperty"), QStringLiteral("WenZiProperty"),
        QStringLiteral("ZhuanlunProperty"), QStringLiteral("IconProperty"), QStringLiteral("WenXianProperty"),
        QStringLiteral("BianMaProperty"), QStringLiteral("horizLineProperty"), QStringLiteral("VerLineProperty"),
        QStringLiteral("RenYiLineProperty"), QStringLiteral("HuLinePropertye"), QStringLiteral("TableProperty"),
        QStringLiteral("StarPropertye"), QStringLiteral("WenZiWeiTiaoProperty"),
        QStringLiteral("SingleWenZiProperty"), QStringLiteral("ImageSealProperty")};
    for (int i = 0; i < classes.size(); ++i)
        QCOMPARE(QString::fromLatin1(dlg.stack()->widget(i)->metaObject()->className()), classes[i]);
}

// Each row gives a seal kind, the node to open, the click to use and the stack position expected
// afterwards. The top node of kind 24 opens the same page as its child 1; the rows for the other
// kinds all use the top node.
void tst_PropertyDlg::nodesOpenTheirPages_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("child"); // -1: the top node
    QTest::addColumn<bool>("right");
    QTest::addColumn<int>("index");
    QTest::newRow("frame") << 24 << 0 << false << 1;
    QTest::newRow("text run") << 24 << 1 << false << 2;
    QTest::newRow("top node") << 24 << -1 << false << 2;
    QTest::newRow("wheel band") << 24 << 5 << false << 3;
    QTest::newRow("emblem") << 24 << 6 << false << 4;
    QTest::newRow("pattern lines") << 24 << 7 << false << 5;
    QTest::newRow("code") << 24 << 8 << false << 6;
    QTest::newRow("fine-tuning") << 24 << 3 << true << 13;
    QTest::newRow("horizontal line") << 25 << -1 << false << 7;
    QTest::newRow("vertical line") << 26 << -1 << false << 8;
    QTest::newRow("slanted line") << 27 << -1 << true << 9;
    QTest::newRow("arc") << 28 << -1 << false << 10;
    QTest::newRow("table") << 39 << -1 << false << 11;
    QTest::newRow("star") << 38 << -1 << false << 12;
    QTest::newRow("ring text") << 36 << -1 << false << 14;
    QTest::newRow("ring text, right click") << 36 << -1 << true << 14;
    QTest::newRow("picture") << 40 << -1 << false << 15;
}

// Takes one row through the whole cycle. For "frame" that is kind 24, child 0, double click: the
// stack goes from 0 to 1, the page there holds the seal and the window, and a second activation
// brings the stack back to 0.
void tst_PropertyDlg::nodesOpenTheirPages()
{
    QFETCH(int, kind);
    QFETCH(int, child);
    QFETCH(bool, right);
    QFETCH(int, index);
    CMyMdiSubWindow window;
    CSealBase *seal = newSeal(SEAL_TYPE(kind));
    QList<QGraphicsItem *> items{seal};
    window.getView()->addSealItems(items);
    seal->setSelected(true);
    CSealPropertyDlg dlg(nullptr);
    // The right-click branch finds its node by position, so the tree needs real geometry and
    // enough height to show the children.
    dlg.resize(200, 500);
    dlg.show();
    dlg.OnSubWindowActivated(&window);
    MyTreeWidget *tree = dlg.treePage()->treeWidget();
    QTreeWidgetItem *top = tree->topLevelItem(0);
    QTreeWidgetItem *node = child < 0 ? top : top->child(child);
    if (right)
        dlg.treePage()->processTreeRightClick(tree->visualItemRect(node).center());
    else
        dlg.treePage()->OnItemDoubleClicked(node, 0);
    QCOMPARE(dlg.stack()->currentIndex(), index);
    // The page works on the seal of the node that was opened.
    auto *page = qobject_cast<PropertyBase *>(dlg.stack()->currentWidget());
    // Ends the test before the two dereferences below if the current widget is not a PropertyBase.
    QVERIFY(page);
    QCOMPARE(page->getSeal(), seal);
    QCOMPARE(page->getWnd(), &window);
    dlg.OnSubWindowActivated(&window);
    QCOMPARE(dlg.stack()->currentIndex(), 0);
}

void tst_PropertyDlg::protocolSnapshotAndFinish()
{
    Doc doc;
    CSealPropertyDlg dlg(nullptr);
    dlg.OnSubWindowActivated(&doc.window);
    ProbePage probe;
    dlg.stack()->addWidget(&probe);
    // The probe gets its window and seal before it becomes current, so that the snapshot has a
    // frame to copy.
    probe.OnSubWindowActivated(&doc.window);
    probe.reFresh(doc.seal);

    // Making the probe current triggers its snapshot. It is entered here, not left, so its finish
    // count stays at 0.
    dlg.stack()->setCurrentWidget(&probe);
    QCOMPARE(probe.snapshots, 1);
    QCOMPARE(probe.finishes, 0);

    // A reload keeps the page current and takes no new snapshot.
    dlg.reFresh(doc.seal);
    QCOMPARE(dlg.stack()->currentWidget(), &probe);
    QCOMPARE(probe.snapshots, 1);

    // A group without the tree's current seal: nothing at all.
    auto *line = newSeal(ST_SHUIPX);
    CZhuHeSeal group(nullptr);
    group.addToGroup(QList<QGraphicsItem *>{line});
    dlg.reFresh(&group);
    QCOMPARE(dlg.stack()->currentWidget(), &probe);
    QCOMPARE(probe.finishes, 0);

    // No seal: back to the tree, the page is finished once.
    dlg.reFresh(nullptr);
    QCOMPARE(dlg.stack()->currentIndex(), 0);
    QCOMPARE(probe.finishes, 1);
    // The tree page itself is never finished or snapshotted again.
    dlg.reFresh(nullptr);
    QCOMPARE(probe.finishes, 1);

    // Entering the page again takes a new snapshot: one belongs to each visit, not to the page.
    dlg.stack()->setCurrentWidget(&probe);
    QCOMPARE(probe.snapshots, 2);
    // The probe is still current, so removing it makes the stack switch pages while the probe is a
    // whole object rather than during its destruction.
    dlg.stack()->removeWidget(&probe);
}

void tst_PropertyDlg::leavingRecordsOnlyChanges()
{
    Doc doc;
    CSealPropertyDlg dlg(nullptr);
    dlg.OnSubWindowActivated(&doc.window);
    ProbePage probe;
    dlg.stack()->addWidget(&probe);
    probe.OnSubWindowActivated(&doc.window);
    // The main window's answer to every document change: reload from the selection.
    connect(&doc.window, &CMyMdiSubWindow::docModied, &dlg,
            [&dlg](CMyMdiSubWindow *w) { dlg.reFresh(w->getCurSelectSingleSeal()); });

    // Unchanged: leaving makes no record.
    probe.reFresh(doc.seal);
    dlg.stack()->setCurrentWidget(&probe);
    // Activating the same window again is enough to leave the page. The probe finishes, finds its
    // frame equal to the snapshot and records nothing.
    dlg.OnSubWindowActivated(&doc.window);
    QCOMPARE(probe.finishes, 1);
    QCOMPARE(doc.records(), 0);

    // Changed after the snapshot, with reloads in between: one record of the frame as
    // it was when the page became current.
    const double width = doc.seal->mainKuang.dWidth;
    probe.reFresh(doc.seal);
    dlg.stack()->setCurrentWidget(&probe);
    // From a starting width of 40 the live frame goes to 45 and then 47, with a reload after each
    // step. If a reload took a snapshot, the last one would already hold 47 and leaving would
    // record nothing; hence the count must stay at 2, one per visit.
    doc.seal->mainKuang.dWidth = width + 5;
    doc.window.setDocModidy(true);
    doc.seal->mainKuang.dWidth = width + 7;
    doc.window.setDocModidy(true);
    QCOMPARE(probe.snapshots, 2);
    dlg.OnSubWindowActivated(&doc.window);
    QCOMPARE(doc.records(), 1);
    QCOMPARE(dlg.stack()->currentIndex(), 0);
    doc.window.OnUnDo();
    QCOMPARE(doc.seal->mainKuang.dWidth, width);
    dlg.stack()->removeWidget(&probe);
}

void tst_PropertyDlg::reFreshKinds()
{
    Doc doc;
    CSealPropertyDlg dlg(nullptr);
    PropertyBase *framePage = qobject_cast<PropertyBase *>(dlg.stack()->widget(1));
    QVERIFY(framePage);
    // The tree is still the current widget, yet the frame page receives the seal: a reload also
    // reaches pages that are not on show.
    dlg.reFresh(doc.seal);
    QCOMPARE(framePage->getSeal(), doc.seal);

    // A group: the pages follow the member clicked in the tree.
    CMyMdiSubWindow window;
    CSealBase *line = newSeal(ST_SHUIPX);
    CSealBase *member = newSeal(ST_YUANG);
    auto *group = new CZhuHeSeal(nullptr);
    // The order of this list shows up in the tree, where the second member is read below as
    // topLevelItem(1).
    group->addToGroup(QList<QGraphicsItem *>{line, member});
    QList<QGraphicsItem *> items{group};
    window.getView()->addSealItems(items);
    group->setSelected(true);
    dlg.OnSubWindowActivated(&window);
    // Another document window: the pages forget the first window's seal; no member is
    // clicked yet, so the group reloads nothing.
    QCOMPARE(framePage->getSeal(), nullptr);
    dlg.reFresh(group);
    QCOMPARE(framePage->getSeal(), nullptr);
    QTreeWidgetItem *sealTop = dlg.treePage()->treeWidget()->topLevelItem(1);
    // Opening this node tells the dialog which of the two members is meant, so the next reload of
    // the group can pass that one to the frame page.
    dlg.treePage()->OnItemDoubleClicked(sealTop->child(0), 0);
    QCOMPARE(dlg.stack()->currentIndex(), 1);
    dlg.reFresh(group);
    QCOMPARE(framePage->getSeal(), member);
    QCOMPARE(dlg.stack()->currentIndex(), 1);
}

void tst_PropertyDlg::activationReturnsToTree()
{
    Doc doc;
    CSealPropertyDlg dlg(nullptr);
    ProbePage probe;
    dlg.stack()->addWidget(&probe);
    dlg.OnSubWindowActivated(&doc.window);
    QCOMPARE(dlg.treePage()->treeWidget()->topLevelItemCount(), 1);
    for (int i = 1; i < 16; ++i) {
        // Widgets that are not a PropertyBase are skipped. The probe sits at 16, beyond the loop.
        if (auto *page = qobject_cast<PropertyBase *>(dlg.stack()->widget(i)))
            QCOMPARE(page->getWnd(), &doc.window);
    }
    dlg.stack()->setCurrentWidget(&probe);
    // The last document closed: the tree empties, the pages keep their window.
    dlg.OnSubWindowActivated(nullptr);
    QCOMPARE(dlg.stack()->currentIndex(), 0);
    // The probe was never given a seal here, so its finish is counted but makes no record.
    QCOMPARE(probe.finishes, 1);
    QCOMPARE(dlg.treePage()->treeWidget()->topLevelItemCount(), 0);
    for (int i = 1; i < 16; ++i) {
        if (auto *page = qobject_cast<PropertyBase *>(dlg.stack()->widget(i)))
            QCOMPARE(page->getWnd(), &doc.window);
    }
    dlg.stack()->removeWidget(&probe);
}

void tst_PropertyDlg::requestsOutOfRange()
{
    CSealPropertyDlg dlg(nullptr);
    // Comparing the index alone would miss a switch to another page and back, which the spy would
    // count.
    QSignalSpy changes(dlg.stack(), &QStackedWidget::currentChanged);
    // Widget 15 exists, yet page value 15 is refused, so a page value must not be read as a stack
    // position.
    dlg.OnShowPropertyPage(Property_Page(15), QVariant());
    dlg.OnShowPropertyPage(Property_Page(-1), QVariant());
    QCOMPARE(dlg.stack()->currentIndex(), 0);
    QCOMPARE(changes.count(), 0);
}

void tst_PropertyDlg::frameNodeOpensFramePage()
{
    Doc doc;
    CSealPropertyDlg dlg(nullptr);
    auto *framePage = qobject_cast<PropertyBase *>(dlg.stack()->widget(1));
    QVERIFY(framePage);
    dlg.OnSubWindowActivated(&doc.window);
    // The selection moved on since the last document change: the page still gets the
    // seal of the node.
    std::unique_ptr<CSealBase> stale(newSeal(ST_YUANG));
    dlg.reFresh(stale.get());
    dlg.treePage()->OnItemDoubleClicked(frameNode(dlg), 0);
    QCOMPARE(dlg.stack()->currentIndex(), 1);
    QCOMPARE(framePage->getSeal(), doc.seal);

    // A variant of another type hands over null.
    dlg.OnSubWindowActivated(&doc.window);
    dlg.OnShowPropertyPage(PAGE_KUANG, QVariant::fromValue(doc.seal->GetDiYiWenZiPtr()));
    QCOMPARE(dlg.stack()->currentIndex(), 1);
    QCOMPARE(framePage->getSeal(), nullptr);
    // Leaves the frame page while it holds no seal. Nothing is compared afterwards; the step only
    // has to run through.
    dlg.OnSubWindowActivated(&doc.window);
}

void tst_PropertyDlg::framePageRecordsOnLeaving()
{
    Doc doc;
    // Stays unselected until the end, where selecting it stands for a click on another item.
    CSealBase *other = newSeal(ST_SHUIPX);
    QList<QGraphicsItem *> items{other};
    doc.window.getView()->addSealItems(items);
    CSealPropertyDlg dlg(nullptr);
    QVERIFY(qobject_cast<PropertyBase *>(dlg.stack()->widget(1)));
    // The main window's answers to document and selection changes.
    connect(&doc.window, &CMyMdiSubWindow::docModied, &dlg,
            [&dlg](CMyMdiSubWindow *w) { dlg.reFresh(w->getCurSelectSingleSeal()); });
    connect(&doc.window, &CMyMdiSubWindow::selectionChanged, &dlg,
            [&dlg, &doc] { dlg.OnSubWindowActivated(&doc.window); });
    dlg.OnSubWindowActivated(&doc.window);

    // Opened and left unchanged: no record.
    dlg.treePage()->OnItemDoubleClicked(frameNode(dlg), 0);
    QCOMPARE(dlg.stack()->currentIndex(), 1);
    dlg.OnSubWindowActivated(&doc.window);
    QCOMPARE(doc.records(), 0);

    // Opened, the frame edited as a page handler does, then another item clicked: the
    // page is finished into one record of the frame as it was when the page opened,
    // and the tree shows the new selection.
    const double width = doc.seal->mainKuang.dWidth;
    dlg.treePage()->OnItemDoubleClicked(frameNode(dlg), 0);
    doc.seal->mainKuang.dWidth = width + 3;
    doc.window.setDocModidy(true);
    doc.seal->mainKuang.dWidth = width + 4;
    doc.window.setDocModidy(true);
    QCOMPARE(dlg.stack()->currentIndex(), 1);
    // Deselecting and selecting are two separate changes. The record count of 1 shows that a page
    // already finished is not finished again.
    doc.seal->setSelected(false);
    other->setSelected(true);
    QCOMPARE(dlg.stack()->currentIndex(), 0);
    QCOMPARE(doc.records(), 1);
    QCOMPARE(dlg.treePage()->treeWidget()->topLevelItem(0)->text(0), QStringLiteral("水平线"));
    // Recording leaves the live frame alone, so the last edit stays in force until the undo.
    QCOMPARE(doc.seal->mainKuang.dWidth, width + 4);
    doc.window.OnUnDo();
    QCOMPARE(doc.seal->mainKuang.dWidth, width);
}

void tst_PropertyDlg::closeHidesAndSignals()
{
    CSealPropertyDlg dlg(nullptr);
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    QSignalSpy closed(&dlg, &CSealPropertyDlg::PropertyDlgClose);
    // The dialog is a local object, so closing may only hide it; one that deleted itself on close
    // would be destroyed twice.
    dlg.close();
    QCOMPARE(closed.count(), 1);
    QVERIFY(!dlg.isVisible());
}

void tst_PropertyDlg::renderRoundSealTree()
{
    Doc doc;
    // The texts are set before the activation so that the tree is built with them.
    doc.seal->GetDiYiWenZiPtr()->strText = QStringLiteral("山河测绘有限公司");
    doc.seal->GetDiSanWenZiPtr()->strText = QStringLiteral("合同专用章");
    CSealPropertyDlg dlg(nullptr);
    dlg.OnSubWindowActivated(&doc.window);
    dlg.resize(200, 360);
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    const QImage picture = dlg.grab().toImage();
    const QString path = QDir(sealTestOutputDir()).filePath(QStringLiteral("propertydlg_roundtree.png"));
    QVERIFY(picture.save(path));
    // The tree is drawn: its nodes' text colour appears in the picture.
    bool blue = false;
    // Uses the picture's own size because a grab is in device pixels, which can exceed 200 by 360
    // on a scaled screen. Both loops stop at the first match.
    for (int y = 0; y < picture.height() && !blue; ++y)
        for (int x = 0; x < picture.width() && !blue; ++x) {
            const QColor c = picture.pixelColor(x, y);
            // A colour such as (0, 120, 215) passes. Black text fails on blue and a white
            // background fails on red, so neither can satisfy the check.
            blue = c.blue() > 200 && c.red() < 60 && c.green() > 90 && c.green() < 170;
        }
    QVERIFY(blue);
}

// The class with Q_OBJECT is defined in a source file, so its generated meta-object code has to be
// included after it.
SEAL_TEST_MAIN(tst_PropertyDlg)
#include "tst_propertydlg.moc"
