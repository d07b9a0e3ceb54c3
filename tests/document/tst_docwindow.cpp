// The document window: its signals, document state, zoom, grouping and the close prompt.
#include "core/SealFactory.h"
#include "document/CMyMdiSubWindow.h"
#include "document/CustomRulerWidget.h"
#include "document/DialogSeam.h"
#include "seals/CShuiPXSeal.h"
#include "seals/CZhuHeSeal.h"
#include "support/sealtest.h"

#include <QDir>
#include <QFile>
#include <QMdiArea>
#include <QPointer>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>

namespace {
// The line is created without a parent or an owner; each test hands it at once to a page or to a
// group that goes onto a page.
CShuiPXSeal *lineAt(double x, double y)
{
    auto *line = new CShuiPXSeal();
    line->SetCenterPt(QPointF(x, y));
    return line;
}

// Gives back the list it was handed, so a test can build the items inside the call and still reach
// them through first() and last().
QList<QGraphicsItem *> putOnPage(CMyMdiSubWindow &window, QList<QGraphicsItem *> items)
{
    window.getView()->addSealItems(items);
    return items;
}
} // namespace

// Each test builds its own window, so no state passes from one test to the next. QtTest runs a
// slot whose name ends in _data first and then repeats the like-named test once for each row.
class TestDocWindow : public QObject
{
    Q_OBJECT

private slots:
    void newWindow();
    void layoutOfRulersAndView();
    void viewNotificationsBecomeSignals();
    void setDocModidyAlwaysSignals_data();
    void setDocModidyAlwaysSignals();
    void zoomThroughRulersAndView();
    void zoomToolClicksKeepRulersInStep_data();
    void zoomToolClicksKeepRulersInStep();
    void teardownSignalsNoSelectionChange();
    void pageViewAndRulerVisibility();
    void colourAndDeletion();
    void selectionListsSkipGroupMembers();
    void groupingKeepsGroupsFlat();
    void ungroupingReleasesMembersUnselected();
    void closePrompt_data();
    void closePrompt();
    void closingInDocumentAreaDestroysWindow();
};

void TestDocWindow::newWindow()
{
    CMyMdiSubWindow window;
    QCOMPARE(window.curColor, QColor(255, 0, 0));
    QVERIFY(window.getFileName().isEmpty());
    QCOMPARE(window.getPageSize(), QSizeF(21000, 29700));
    QCOMPARE(window.getViewScale(), 1.0f);
    QVERIFY(!window.docIsModify());
    QCOMPARE(window.getSealNum(), 0);
    QCOMPARE(window.getHorizRuler()->getOrientation(), Qt::Horizontal);
    QCOMPARE(window.getVertRuler()->getOrientation(), Qt::Vertical);
    QCOMPARE(window.getView()->dragMode(), QGraphicsView::RubberBandDrag);
}

void TestDocWindow::layoutOfRulersAndView()
{
    CMyMdiSubWindow window;
    window.setPageSize(QSizeF(21000, 29700));
    window.resize(900, 600);
    window.show();
    // The geometry checks below need the layout in force, so they wait until the window is really
    // on screen.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QWidget *central = window.widget();
    CustomRulerWidget *left = window.getVertRuler();
    CustomRulerWidget *top = window.getHorizRuler();
    // The left ruler runs the whole height beside the top ruler and the view.
    QCOMPARE(left->geometry(), QRect(0, 0, 20, central->height()));
    QCOMPARE(top->geometry(), QRect(20, 0, central->width() - 20, 20));
    // The left ruler takes the corner where the two rulers would meet. With a central widget of
    // 800 by 500 the left ruler is 20 by 500, the top ruler 780 by 20 starting at x 20, and the
    // view 780 by 480 starting at (20, 20).
    QCOMPARE(window.getView()->geometry(),
             QRect(20, 20, central->width() - 20, central->height() - 20));
    QCOMPARE(window.getView()->frameShape(), QFrame::NoFrame);

    auto *seal = static_cast<CSealBase *>(createSeal(ST_YUANG));
    seal->SetCenterPt(QPointF(60, 50));
    putOnPage(window, {seal, lineAt(140, 40)});
    seal->setSelected(true);
    // Emitting the view's own signal gives the rulers a mouse position for the picture without
    // moving a real pointer.
    emit window.getView()->MouseAtPageMove(QPointF(6000, 5000));
    window.updateView();
    window.grab().save(sealTestOutputDir() + QStringLiteral("/document-window.png"));
}

void TestDocWindow::viewNotificationsBecomeSignals()
{
    CMyMdiSubWindow window;
    QSignalSpy modified(&window, &CMyMdiSubWindow::docModied);
    QSignalSpy viewDone(&window, &CMyMdiSubWindow::ViewOperateFinish);
    QSignalSpy moved(&window, &CMyMdiSubWindow::MouseAtPageMove);
    QSignalSpy selection(&window, &CMyMdiSubWindow::selectionChanged);

    // The kind of finished operation picks the window's signal: OP_MODIFY comes out as docModied
    // with the window as its argument, OP_VIEW as ViewOperateFinish. Checking both counters each
    // time shows that neither kind leaks into the other signal.
    emit window.getView()->OperateFinish(OP_MODIFY);
    QCOMPARE(modified.count(), 1);
    QCOMPARE(modified.at(0).at(0).value<CMyMdiSubWindow *>(), &window);
    QCOMPARE(viewDone.count(), 0);
    emit window.getView()->OperateFinish(OP_VIEW);
    QCOMPARE(viewDone.count(), 1);
    QCOMPARE(modified.count(), 1);

    emit window.getView()->MouseAtPageMove(QPointF(1234, 5678));
    QCOMPARE(moved.count(), 1);
    QCOMPARE(moved.at(0).at(0).toPointF(), QPointF(1234, 5678));
    QCOMPARE(window.getHorizRuler()->getMousePos(), QPointF(1234, 5678));
    QCOMPARE(window.getVertRuler()->getMousePos(), QPointF(1234, 5678));

    const QList<QGraphicsItem *> items = putOnPage(window, {lineAt(50, 50)});
    // Cleared after the item is on the page, so that only the selection made by the next statement
    // is counted.
    selection.clear();
    items.first()->setSelected(true);
    QCOMPARE(selection.count(), 1);
}

void TestDocWindow::setDocModidyAlwaysSignals_data()
{
    QTest::addColumn<bool>("value");
    QTest::newRow("modified") << true;
    QTest::newRow("clean") << false;
}

void TestDocWindow::setDocModidyAlwaysSignals()
{
    QFETCH(bool, value);
    CMyMdiSubWindow window;
    // The document starts in the opposite state, so docIsModify has to change in both rows. The
    // spy is made only afterwards and does not see this preparation. In the "clean" row the flag
    // goes from true to false, and docModied is still emitted once.
    window.getView()->setDocModify(!value);
    QSignalSpy modified(&window, &CMyMdiSubWindow::docModied);
    window.setDocModidy(value);
    QCOMPARE(modified.count(), 1);
    QCOMPARE(window.docIsModify(), value);
}

void TestDocWindow::zoomThroughRulersAndView()
{
    CMyMdiSubWindow window;
    window.setPageSize(QSizeF(21000, 29700));
    QSignalSpy viewDone(&window, &CMyMdiSubWindow::ViewOperateFinish);
    // Setting the scale on the window has to reach the view and the rulers in one call, and is
    // reported as a single view operation.
    window.setViewScale(2.0f);
    QCOMPARE(window.getViewScale(), 2.0f);
    QCOMPARE(window.getVertRuler()->getScale(), 2.0f);
    QCOMPARE(window.getView()->getScale(), 2.0f);
    QCOMPARE(viewDone.count(), 1);

    // A scale of zero or below is refused: window and view both stay at 2.
    window.setViewScale(0.0f);
    window.setViewScale(-1.0f);
    QCOMPARE(window.getViewScale(), 2.0f);
    QCOMPARE(window.getView()->getScale(), 2.0f);

    // The normal-size command zooms the view only; the rulers keep reporting 2.
    viewDone.clear();
    window.OnPressViewCmd(VIEW_NORMAL);
    QCOMPARE(window.getView()->getScale(), 1.0f);
    QCOMPARE(window.getViewScale(), 2.0f);
    QCOMPARE(viewDone.count(), 1);

    // The zoom and hand commands only choose the tool the view uses for the mouse; the scale
    // itself changes on a later click on the page.
    window.OnPressViewCmd(VIEW_ZOOM_IN);
    QCOMPARE(window.getView()->getViewOp(), PM_ZOOM_IN);
    window.OnPressViewCmd(VIEW_ZOOM_OUT);
    QCOMPARE(window.getView()->getViewOp(), PM_ZOOM_OUT);
    window.OnPressViewCmd(VIEW_HAND);
    QCOMPARE(window.getView()->getViewOp(), PM_HAND);
    // A command value the window does not handle leaves the current tool alone, so the hand chosen
    // just before stays.
    window.OnPressViewCmd(static_cast<ViewOPCommand>(9));
    QCOMPARE(window.getView()->getViewOp(), PM_HAND);
}

// A click of a zoom tool on the page: the view, the rulers and getViewScale take the new
// scale together, and the window reports the view operation once.
void TestDocWindow::zoomToolClicksKeepRulersInStep_data()
{
    // The command travels as an int, a type that QtTest columns take without registration, and is
    // cast back where it is used.
    QTest::addColumn<int>("command");
    QTest::addColumn<float>("from");
    QTest::addColumn<float>("to");
    // One click moves the scale by 0.25: 1.0 becomes 1.25 and 1.5 becomes 1.25. At 0.25 a further
    // zoom out leaves the scale where it is.
    QTest::newRow("zoom in") << int(VIEW_ZOOM_IN) << 1.0f << 1.25f;
    QTest::newRow("zoom out") << int(VIEW_ZOOM_OUT) << 1.5f << 1.25f;
    QTest::newRow("zoom out at the least") << int(VIEW_ZOOM_OUT) << 0.25f << 0.25f;
}

void TestDocWindow::zoomToolClicksKeepRulersInStep()
{
    QFETCH(int, command);
    QFETCH(float, from);
    QFETCH(float, to);
    CMyMdiSubWindow window;
    window.setPageSize(QSizeF(21000, 29700));
    window.resize(900, 600);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.setViewScale(from);
    // The spies come after setViewScale because that call emits ViewOperateFinish itself and would
    // spoil the count of one.
    QSignalSpy viewDone(&window, &CMyMdiSubWindow::ViewOperateFinish);
    QSignalSpy changed(&window, &CMyMdiSubWindow::docModied);
    window.OnPressViewCmd(ViewOPCommand(command));
    // A graphics view receives its mouse events through its viewport, so the click has to be sent
    // there and not to the view.
    QWidget *port = window.getView()->viewport();
    QTest::mouseClick(port, Qt::LeftButton, Qt::NoModifier, QPoint(200, 150));
    QCOMPARE(window.getView()->getScale(), to);
    QCOMPARE(window.getViewScale(), to);
    QCOMPARE(window.getHorizRuler()->getScale(), to);
    QCOMPARE(window.getVertRuler()->getScale(), to);
    // The row at the least scale expects one report too, although its scale does not change.
    QCOMPARE(viewDone.count(), 1);
    // Zooming is no change of the document, so it must not lead to a question on closing.
    QCOMPARE(changed.count(), 0);
    // A zoom tool serves for one click; after it the view is back to selecting.
    QCOMPARE(window.getView()->getViewOp(), PM_SELECT);
}

// Destroying a window with a selection on its page reports no selection change: the
// page empties itself while the view is half destroyed.
void TestDocWindow::teardownSignalsNoSelectionChange()
{
    // Created on the heap so that the test decides when destruction happens and can look at the
    // counter afterwards.
    auto *window = new CMyMdiSubWindow;
    CShuiPXSeal *a = lineAt(10, 10);
    CShuiPXSeal *b = lineAt(60, 10);
    putOnPage(*window, {a, b});
    a->setSelected(true);
    b->setSelected(true);
    int during = 0;
    // The window is its own context object, so the connection lasts until its QObject part goes
    // and catches signals sent earlier in the destruction. The counter is a local variable that
    // outlives the window.
    connect(window, &CMyMdiSubWindow::selectionChanged, window, [&during]() { ++during; });
    delete window;
    QCOMPARE(during, 0);
}

void TestDocWindow::pageViewAndRulerVisibility()
{
    CMyMdiSubWindow window;
    window.setPageSize(QSizeF(21000, 29700));
    window.resize(600, 500);
    // isVisible() on a child widget is true only while its ancestors are shown, so the ruler
    // checks need a shown window.
    window.show();
    QVERIFY(window.isRulerShow());
    window.setRulerVisible(false);
    QVERIFY(!window.isRulerShow());
    QVERIFY(!window.getVertRuler()->isVisible());
    window.setRulerVisible(true);
    QVERIFY(window.getVertRuler()->isVisible());

    // The scene starts in page view; only a change reaches the rulers.
    window.setPageViewMode(true);
    QVERIFY(!window.getHorizRuler()->isPageView());
    window.setPageViewMode(false);
    QVERIFY(!window.getView()->getScene()->isPageViewMode());
    // The rulers began with page view off while the scene had it on. Switching to false and back
    // to true is a real change, and that brings the rulers to page view as well.
    window.setPageViewMode(true);
    QVERIFY(window.getHorizRuler()->isPageView());
    QVERIFY(window.getVertRuler()->isPageView());

    window.setHorizScrollBarVisible(false);
    QVERIFY(!window.horizScrollBarVisible());
}

void TestDocWindow::colourAndDeletion()
{
    CMyMdiSubWindow window;
    // With nothing selected the colour only becomes the window's current colour; no item changes
    // and there is nothing to undo.
    window.setSelectedItemColor(QColor(0, 0, 255));
    QCOMPARE(window.curColor, QColor(0, 0, 255));
    QVERIFY(!window.EnableUndo());

    const QList<QGraphicsItem *> items = putOnPage(window, {lineAt(20, 20), lineAt(80, 80)});
    items.first()->setSelected(true);
    window.setSelectedItemColor(QColor(0, 128, 0));
    QCOMPARE(static_cast<CSealBase *>(items.first())->sealColor, QColor(0, 128, 0));
    // The unselected line still has the red it was constructed with. The blue set earlier does not
    // show in it either, because lineAt does not consult the window's current colour.
    QCOMPARE(static_cast<CSealBase *>(items.last())->sealColor, QColor(255, 0, 0));
    QVERIFY(window.EnableUndo());

    QSignalSpy selection(&window, &CMyMdiSubWindow::selectionChanged);
    window.delSelectedSeal();
    QCOMPARE(window.getSealNum(), 1);
    QVERIFY(selection.count() >= 1);
    // Undo takes back the newest step, the deletion, and not the colour change before it. The
    // count runs 2, 1 after deleting, 2 after undo, 1 after redo and 0 after deleting all.
    window.OnUnDo();
    QCOMPARE(window.getSealNum(), 2);
    window.OnReDo();
    QCOMPARE(window.getSealNum(), 1);
    selection.clear();
    window.delAllSeal();
    QCOMPARE(window.getSealNum(), 0);
    QVERIFY(selection.count() >= 1);
}

void TestDocWindow::selectionListsSkipGroupMembers()
{
    CMyMdiSubWindow window;
    CShuiPXSeal *a = lineAt(10, 10);
    CShuiPXSeal *b = lineAt(60, 10);
    auto *group = new CZhuHeSeal(nullptr);
    group->addToGroup({a, b});
    CShuiPXSeal *single = lineAt(30, 100);
    putOnPage(window, {single, group});
    // A group counts as one seal: the page holds three lines, but two of them are inside the
    // group.
    QCOMPARE(window.getSealNum(), 2);
    // The group was added last and stands on top.
    QCOMPARE(window.getAllSeals(), (QList<QGraphicsItem *>{group, single}));

    // Selecting a member selects its group; the lists name the group only.
    a->setFlag(QGraphicsItem::ItemIsSelectable, true);
    // Qt ignores setSelected(true) on an item that lacks the selectable flag, which is why the
    // flag is set explicitly first.
    a->setSelected(true);
    QVERIFY(group->isSelected());
    QCOMPARE(window.getSelectedItems(), (QList<QGraphicsItem *>{group}));
    QCOMPARE(window.getCurSelectSingleSeal(), group);
    // Top and bottom follow the stacking order that getAllSeals lists from the top down: group
    // first, single last.
    QVERIFY(window.bItemAtLayerTop(group));
    QVERIFY(window.bItemAtLayerBottom(single));
    QVERIFY(!window.bItemAtLayerBottom(group));
}

void TestDocWindow::groupingKeepsGroupsFlat()
{
    CMyMdiSubWindow window;
    CShuiPXSeal *a = lineAt(10, 10);
    CShuiPXSeal *b = lineAt(60, 10);
    auto *group = new CZhuHeSeal(nullptr);
    group->addToGroup({a, b});
    CShuiPXSeal *seal = lineAt(30, 100);
    putOnPage(window, {group, seal});
    window.getView()->setDocModify(false);

    // One plain seal selected: nothing happens.
    seal->setSelected(true);
    window.OnZuHeSeal();
    QCOMPARE(window.getSealNum(), 2);

    group->setSelected(true);
    QSignalSpy modified(&window, &CMyMdiSubWindow::docModied);
    window.OnZuHeSeal();
    QVERIFY(window.docIsModify());
    QCOMPARE(modified.count(), 1);
    const QList<QGraphicsItem *> selected = window.getSelectedItems();
    QCOMPARE(selected.size(), 1);
    auto *made = dynamic_cast<CZhuHeSeal *>(selected.first());
    QVERIFY(made);
    QVERIFY(made != group);
    QCOMPARE(made->members(), (QList<QGraphicsItem *>{seal}));
    // The old group's members stay on the page as separate items.
    const QList<QGraphicsItem *> all = window.getAllSeals();
    QCOMPARE(all.size(), 3);
    QVERIFY(all.contains(a) && all.contains(b) && all.contains(made));
    QVERIFY(!a->parentItem() && !b->parentItem());
    // The grouping is one step of the history: undo gives back the old group and the
    // seal, redo the new group.
    QVERIFY(window.EnableUndo());
    window.OnUnDo();
    QCOMPARE(window.getAllSeals(), (QList<QGraphicsItem *>{seal, group}));
    QCOMPARE(a->parentItem(), group);
    QCOMPARE(b->parentItem(), group);
    QVERIFY(!seal->parentItem());
    window.OnReDo();
    QCOMPARE(window.getAllSeals().size(), 3);
    QCOMPARE(made->members(), (QList<QGraphicsItem *>{seal}));
}

void TestDocWindow::ungroupingReleasesMembersUnselected()
{
    CMyMdiSubWindow window;
    CShuiPXSeal *a = lineAt(10, 10);
    CShuiPXSeal *b = lineAt(60, 10);
    auto *group = new CZhuHeSeal(nullptr);
    group->addToGroup({a, b});
    putOnPage(window, {group});
    group->setSelected(true);
    window.getView()->setDocModify(false);
    QSignalSpy modified(&window, &CMyMdiSubWindow::docModied);
    // The selection is exactly one group, so here the command takes it apart.
    window.OnZuHeSeal();
    // Ungrouping is a change of the document: closing now asks.
    QVERIFY(window.docIsModify());
    QCOMPARE(window.getSealNum(), 2);
    // The group leaves the page but must still exist at this point, since the check calls into it.
    QVERIFY(!group->scene());
    QVERIFY(window.getSelectedItems().isEmpty());
    QVERIFY(a->scene() && b->scene());
    // A member keeps its place on the page when its group goes: the centre is still the one given
    // to lineAt.
    QCOMPARE(a->GetCenterPt(), QPointF(10, 10));
    QVERIFY(modified.count() >= 1);
}

void TestDocWindow::closePrompt_data()
{
    QTest::addColumn<bool>("modified");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("fileAnswer"); // relative to a scratch folder; "" cancels
    QTest::addColumn<int>("saveDialogs");
    QTest::addColumn<bool>("closes");
    QTest::addColumn<QString>("written");
    QTest::newRow("clean document: no question")
        << false << int(QMessageBox::Yes) << QString() << 0 << true << QString();
    QTest::newRow("modified, 否: nothing saved")
        << true << int(QMessageBox::No) << QString() << 0 << true << QString();
    QTest::newRow("modified, 取消: stays open")
        << true << int(QMessageBox::Cancel) << QString() << 0 << false << QString();
    QTest::newRow("modified, Escape: stays open")
        << true << int(ScriptedDialogSeam::Escape) << QString() << 0 << false << QString();
    QTest::newRow("modified, 是, dialog cancelled: stays open")
        << true << int(QMessageBox::Yes) << QString() << 1 << false << QString();
    QTest::newRow("modified, 是, folder unusable: stays open")
        << true << int(QMessageBox::Yes) << QStringLiteral("plain/doc.qhz") << 1 << false
        << QString();
    QTest::newRow("modified, 是, saved under the typed name")
        << true << int(QMessageBox::Yes) << QStringLiteral("合同章") << 1 << true
        << QStringLiteral("合同章.qhz");
}

void TestDocWindow::closePrompt()
{
    QFETCH(bool, modified);
    QFETCH(int, answer);
    QFETCH(QString, fileAnswer);
    QFETCH(int, saveDialogs);
    QFETCH(bool, closes);
    QFETCH(QString, written);
    QTemporaryDir dir;
    // A path under a regular file can be opened by nobody, root included.
    QFile plain(dir.filePath(QStringLiteral("plain")));
    QVERIFY(plain.open(QIODevice::WriteOnly));
    plain.close();
    ScriptedDialogSeam seam;
    seam.messageAnswers.append(static_cast<QMessageBox::StandardButton>(answer));
    if (!fileAnswer.isEmpty())
        seam.fileAnswers << dir.filePath(fileAnswer);
    auto *window = new CMyMdiSubWindow();
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    putOnPage(*window, {lineAt(20, 20)});
    window->getView()->setDocModify(modified);
    window->show();
    if (fileAnswer.startsWith(QLatin1String("plain/")))
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Saving ")));
    QCOMPARE(window->close(), closes);
    QVERIFY(seam.messages.size() >= (modified ? 1 : 0));
    if (modified) {
        const SealMessage &box = seam.messages.first();
        QCOMPARE(box.icon, QMessageBox::Question);
        QCOMPARE(box.title, QStringLiteral("询问"));
        QCOMPARE(box.text, QStringLiteral("文件尚未保存，是否要保存文件?"));
        QVERIFY(!box.parent);
        QCOMPARE(box.buttons, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        QCOMPARE(box.buttonTexts.value(QMessageBox::Yes), QStringLiteral("是"));
        QCOMPARE(box.buttonTexts.value(QMessageBox::No), QStringLiteral("否"));
        QCOMPARE(box.buttonTexts.value(QMessageBox::Cancel), QStringLiteral("取消"));
    } else {
        QVERIFY(seam.messages.isEmpty());
    }
    QCOMPARE(seam.saveRequests.size(), saveDialogs);
    QCOMPARE(window->isVisible(), !closes);
    // Only a successful save clears the modified state.
    QCOMPARE(window->docIsModify(), modified && written.isEmpty());
    QStringList files = QDir(dir.path()).entryList(QDir::Files);
    files.removeOne(QStringLiteral("plain"));
    QCOMPARE(files, written.isEmpty() ? QStringList() : QStringList{written});
    delete window;
}

void TestDocWindow::closingInDocumentAreaDestroysWindow()
{
    ScriptedDialogSeam seam;
    // One answer for each of the two close() calls below. No file answer is queued, so the save
    // dialog after 是 counts as cancelled.
    seam.messageAnswers << QMessageBox::Yes << QMessageBox::No;
    QMdiArea area;
    auto *window = new CMyMdiSubWindow();
    area.addSubWindow(window);
    window->setAttribute(Qt::WA_DeleteOnClose);
    area.show();
    window->showMaximized();
    window->setDocModidy(true);
    // The guard turns null when the window is destroyed, so the test can ask about it without
    // touching a dead object.
    QPointer<CMyMdiSubWindow> guard(window);
    QCOMPARE(area.subWindowList().size(), 1);
    // 是, then the save dialog is cancelled: the window stays, with its work.
    QVERIFY(!window->close());
    QCOMPARE(seam.saveRequests.size(), 1);
    // Delete on close works through a deferred delete, which is delivered here by hand because no
    // event loop is running. Were one pending after the refused close, the guard would now be
    // null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!guard.isNull());
    QCOMPARE(area.subWindowList().size(), 1);
    QVERIFY(window->docIsModify());
    // 否 closes it and the area lets it go.
    QVERIFY(window->close());
    // This time the close went through, so the pending delete destroys the window and the area
    // drops it from its list.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(guard.isNull());
    QVERIFY(area.subWindowList().isEmpty());
}

// The Q_OBJECT class is defined in a source file and not in a header, so the moc output has to be
// included here, after the class.
SEAL_TEST_MAIN(TestDocWindow)
#include "tst_docwindow.moc"
