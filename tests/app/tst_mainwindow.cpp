// The main window: start-up, menus and their states, context menus, the standard tool bar,
// document windows and their titles, the refresh slots and the document area's painting.
#include "app/CMyMidArea.h"
#include "app/MainWindow.h"
#include "app/QCustomStatusBar.h"
#include "document/DialogSeam.h"
#include "property/CSealPropertyDlg.h"
#include "shellfixture.h"
#include "support/sealtest.h"

#include <QFontMetrics>
#include <QImage>
#include <QMenuBar>
#include <QPainter>
#include <QToolBar>

namespace {

// Turns a menu into a list of ids read from each action's data, with "|" standing for a separator.
// Joined with spaces, the list lets one string comparison check order, grouping and completeness
// together.
QStringList entryIds(QMenu *menu)
{
    QStringList ids;
    for (QAction *action : menu->actions())
        ids << (action->isSeparator() ? QStringLiteral("|") : action->data().toString());
    return ids;
}

// Searches the actions attached to the window itself, not the menus, so an action must have been
// added to the window to be found. The first match wins and an unknown id gives nullptr. Only
// entries() checks the result; the other callers dereference it at once, so the ids they pass must
// exist.
QAction *actionById(MainWindow &window, const QString &id)
{
    for (QAction *action : window.actions())
        if (action->data().toString() == id)
            return action;
    return nullptr;
}

} // namespace

// Apart from areaPainting(), which shows a bare CMyMidArea, each test builds its own
// ShownMainWindow. Menu states, the document counter and open documents therefore never carry over
// from one test or data row to the next.
class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs these slots in the order declared here. A slot whose name ends in _data is not
    // a test itself: it supplies the rows for the slot with the same name without the suffix.
    void startUp();
    void menusInOrder();
    void entries_data();
    void entries();
    void constructionStates();
    void standardToolBar();
    void contextMenus();
    void enableRules_data();
    void enableRules();
    void lastDocumentClosed();
    void newTitlesCount();
    void backgroundWindowRefreshesFromItself();
    void groupEntryActsOnActiveOnly();
    void endCapsFollowWindowState();
    void areaPainting();
    void pictureOfShell();
};

void TestMainWindow::startUp()
{
    ShownMainWindow window;
    QCOMPARE(window.objectName(), QStringLiteral("MainWindow"));
    QCOMPARE(window.windowTitle(), QStringLiteral("MainWindow"));
    QCOMPARE(window.menuBar()->objectName(), QStringLiteral("menubar"));
    QCOMPARE(window.centralWidget(), window.midArea());
    QCOMPARE(window.statusBar(), window.customStatusBar());
    QCOMPARE(window.contextMenuPolicy(), Qt::NoContextMenu);
    // Tests the bit instead of comparing the whole value, because the state is a set of flags and
    // others, such as the active flag, may be set as well.
    QVERIFY(window.windowState() & Qt::WindowMaximized);
    QCOMPARE(window.sharedPrinter()->resolution(), 600);
    QCOMPARE(window.newDocumentCount(), 0);
    QVERIFY(window.isConfirmOnDelete());
    QVERIFY(window.isShowOptionsOnSend());
    QVERIFY(window.pasteItems().isEmpty());
    QVERIFY(!window.propertyDlg()->isVisible());
    QVERIFY(!window.getActiveMdiSubWin());
    QCOMPARE(window.toolBarArea(window.standardToolBar()), Qt::TopToolBarArea);
    QVERIFY(!window.standardToolBar()->isFloatable());
    QVERIFY(window.standardToolBar()->isMovable());
    // Rows: standard bar; quick settings and font bars; drawing items left; library right.
    QCOMPARE(window.toolBarArea(window.quickToolBar()), Qt::TopToolBarArea);
    QCOMPARE(window.quickToolBar()->allowedAreas(), Qt::TopToolBarArea);
    QCOMPARE(window.toolBarArea(window.fontToolBar()), Qt::TopToolBarArea);
    // A tool bar break starts a new row. The quick bar has one and the font bar has none, so the
    // font bar continues the quick bar's row below the standard bar.
    QVERIFY(window.toolBarBreak(window.quickToolBar()));
    QVERIFY(!window.toolBarBreak(window.fontToolBar()));
    QCOMPARE(window.toolBarArea(window.drawingToolBar()), Qt::LeftToolBarArea);
    QCOMPARE(window.toolBarArea(window.libraryBar()), Qt::RightToolBarArea);
    QVERIFY(window.libraryBar()->isVisible());
    QVERIFY(window.sysSealArrayAct.isChecked());
    // The page size handed to documents is the printer's page in 1/100 mm.
    const QRectF page = window.sharedPrinter()->pageRect(QPrinter::Millimeter);
    // pageRect() is the page inside the printer's margins, not the full sheet. A printable width
    // of 190 mm, for example, must come back as 19000.
    QCOMPARE(window.getPageSize(), QSizeF(page.width() * 100, page.height() * 100));
}

void TestMainWindow::menusInOrder()
{
    ShownMainWindow window;
    QStringList titles;
    for (QAction *action : window.menuBar()->actions())
        titles << action->text();
    // The extra parentheses around the list keep the preprocessor from splitting its commas into
    // separate macro arguments.
    QCOMPARE(titles, (QStringList{"文件(&F)", "编辑(&E)", "排版(&P)", "选项(&O)", "查看(&V)",
                                  "工具(&T)", "帮助(&H)"}));
    QCOMPARE(entryIds(&window.fileMenu).join(' '),
             QStringLiteral("new open | close closeAll | openTemp | save saveAs | saveAsTemp | "
                            "printSetup printReview print | quit"));
    QCOMPARE(entryIds(&window.editMenu).join(' '),
             QStringLiteral("undo redo | cut copy paste | delete deleteAll | toTop toBottom | "
                            "setColor | iconFromFile imageToSeal clearIcon | selectAll"));
    QCOMPARE(entryIds(&window.layoutMenu).join(' '),
             QStringLiteral("sameXY | sameLeft sameRight sameTop sameBottom | sameX sameY | "
                            "samePageLeft samePageRight samePageTop samePageBottom"));
    QCOMPARE(entryIds(&window.optionMenu).join(' '),
             QStringLiteral("sayOkAtDel | iconArray sealArray sysSealArray | toolPane propertyDlg | "
                            "onlyChineseFont sayOkAtSend"));
    QCOMPARE(entryIds(&window.viewMenu).join(' '),
             QStringLiteral("menuBar toolBar statusBar | pageView ruler | zoomIn normalView zoomOut"));
    QCOMPARE(entryIds(&window.toolMenu).join(' '),
             QStringLiteral("handTool | zuHe exportImage | sendToWord sendToExcel sendToPower"));
    QCOMPARE(entryIds(&window.helpMenu).join(' '), QStringLiteral("writerPage about"));
}

// The text column is the complete label, including any hint after the tab, while the shortcut
// column is the key sequence really set on the action. The two are stated separately because a
// label may carry no hint although a shortcut exists.
void TestMainWindow::entries_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QKeySequence>("shortcut");
    QTest::newRow("新建") << "new" << "新建(&N)\tCtrl+N" << QKeySequence("Ctrl+N");
    QTest::newRow("全部关闭") << "closeAll" << "全部关闭\tCtrl+F4" << QKeySequence("Ctrl+F4");
    // A default-constructed QKeySequence is empty, so this row demands that the action has no
    // shortcut at all.
    QTest::newRow("打开模版") << "openTemp" << "打开模版..." << QKeySequence();
    QTest::newRow("退出") << "quit" << "退出(&Q)...\tAlt+F4" << QKeySequence("Alt+F4");
    QTest::newRow("剪切 has no shortcut") << "cut" << "剪切(&C)" << QKeySequence();
    QTest::newRow("删除") << "delete" << "删除\tDel" << QKeySequence("Del");
    QTest::newRow("全部删除") << "deleteAll" << "全部删除(&R)\tCtrl+Del" << QKeySequence("Ctrl+Del");
    QTest::newRow("置于顶层") << "toTop" << "置于顶层(&T)\tCtrl+Alt+Up" << QKeySequence("Ctrl+Alt+Up");
    QTest::newRow("清除印章图符") << "clearIcon" << "清除印章图符\tAlt+Del" << QKeySequence("Alt+Del");
    QTest::newRow("全选 has no shortcut") << "selectAll" << "全选(&A)" << QKeySequence();
    QTest::newRow("对齐底部") << "sameBottom" << "对齐底部(&B)\tShift+Down" << QKeySequence("Shift+Down");
    QTest::newRow("向右对齐到页边界") << "samePageRight" << "向右对齐到页边界\tAlt+Right"
                                 << QKeySequence("Alt+Right");
    // The key works although the label does not show it, so the expected text has no tab part
    // while the shortcut is still F12.
    QTest::newRow("修改工具条 F12 without hint") << "menuBar" << "修改工具条" << QKeySequence("F12");
    QTest::newRow("标准工具栏") << "toolBar" << "标准工具栏(&T)\tF6" << QKeySequence("F6");
    QTest::newRow("缩小显示") << "zoomOut" << "缩小显示(&U)\tPgDn" << QKeySequence("PgDown");
    QTest::newRow("平移视图") << "handTool" << "平移视图(&H)\tCtrl+H" << QKeySequence("Ctrl+H");
    QTest::newRow("导出印章图像") << "exportImage" << "导出印章图像...\tIns" << QKeySequence("Ins");
    // Cut carries no shortcut in its row above, which leaves Ctrl+X to this entry alone. If two
    // enabled actions in one window shared a sequence, Qt would report it as ambiguous and trigger
    // neither.
    QTest::newRow("Ctrl+X is Excel") << "sendToExcel" << "导出到 Microsoft Excel(&X)...\tCtrl+X"
                                     << QKeySequence("Ctrl+X");
    QTest::newRow("Ctrl+W is Word") << "sendToWord" << "导出到 Microsoft Word(&W)...\tCtrl+W"
                                    << QKeySequence("Ctrl+W");
    // The same arrangement as for Ctrl+X: the select-all row expects no shortcut, so Ctrl+A is
    // free for this entry.
    QTest::newRow("Ctrl+A is About") << "about" << "关于(&A)" << QKeySequence("Ctrl+A");
}

// Runs once per row with a fresh window. The lookup is verified before the text and shortcut are
// read, so a missing id ends the row as a failure instead of a crash.
void TestMainWindow::entries()
{
    QFETCH(QString, id);
    QFETCH(QString, text);
    QFETCH(QKeySequence, shortcut);
    ShownMainWindow window;
    QAction *action = actionById(window, id);
    QVERIFY(action);
    QCOMPARE(action->text(), text);
    QCOMPARE(action->shortcut(), shortcut);
}

void TestMainWindow::constructionStates()
{
    ShownMainWindow window;
    // No document yet: only the entries that work without one are enabled.
    const QStringList enabled{"new", "open", "openTemp", "printSetup", "quit", "imageToSeal",
                              "sayOkAtDel", "iconArray", "sealArray", "sysSealArray", "toolPane",
                              "propertyDlg", "onlyChineseFont", "sayOkAtSend", "menuBar",
                              "toolBar", "statusBar", "writerPage", "about"};
    for (QAction *action : window.actions()) {
        if (!action->isSeparator())
            QVERIFY2(action->isEnabled() == enabled.contains(action->data().toString()),
                     qPrintable(action->data().toString()));
    }
    // The tool bar's buttons show the same: the Word and Excel icons are greyed.
    for (QAction *action : window.standardToolBar()->actions()) {
        QWidget *button = window.standardToolBar()->widgetForAction(action);
        if (button && !action->isSeparator())
            QVERIFY2(button->isEnabled() == enabled.contains(action->data().toString()),
                     qPrintable(action->data().toString()));
    }
    const QStringList checkedOn{"sayOkAtDel", "sysSealArray", "toolPane", "sayOkAtSend",
                                "menuBar", "toolBar", "statusBar"};
    const QStringList checkedOff{"iconArray", "sealArray", "propertyDlg", "onlyChineseFont",
                                 "pageView", "ruler", "zuHe"};
    for (QAction *action : window.actions()) {
        const QString id = action->data().toString();
        QCOMPARE(action->isCheckable(), checkedOn.contains(id) || checkedOff.contains(id));
        if (action->isCheckable())
            QVERIFY2(action->isChecked() == checkedOn.contains(id), qPrintable(id));
    }
}

void TestMainWindow::standardToolBar()
{
    ShownMainWindow window;
    const QList<QAction *> actions = window.standardToolBar()->actions();
    // The total is 25 entries plus one separator. Checking it first also guarantees that index 5
    // exists for the next line.
    QCOMPARE(actions.size(), 26);
    // The separator follows the first five entries, new to print. The loop below leaves separators
    // out, so its position is checked only here.
    QVERIFY(actions.at(5)->isSeparator());
    QStringList ids;
    for (QAction *action : actions)
        if (!action->isSeparator()) {
            // Separators are skipped because they have neither an id nor an icon, and every real
            // button must have an icon.
            ids << action->data().toString();
            QVERIFY2(!action->icon().isNull(), qPrintable(action->data().toString()));
        }
    QCOMPARE(ids.join(' '),
             QStringLiteral("new open save printReview print undo redo cut copy paste delete sameXY "
                            "sameLeft sameRight sameTop sameBottom iconFromFile propertyDlg "
                            "sendToWord sendToExcel toTop toBottom zoomIn zoomOut handTool"));
    QCOMPARE(actionById(window, "new")->toolTip(), QStringLiteral("新建文件"));
    QCOMPARE(actionById(window, "sameXY")->toolTip(), QStringLiteral("中心对齐"));
    QCOMPARE(actionById(window, "propertyDlg")->toolTip(), QStringLiteral("切换属性窗口"));
    QCOMPARE(actionById(window, "zoomOut")->toolTip(), QStringLiteral("连续缩小"));
    // The icon sits on the action, so the menu entry shows it too.
    QCOMPARE(actionById(window, "sendToExcel")->icon().pixmap(24).toImage().pixelColor(4, 12).alpha(),
             255);
}

// Compares both context menus entry by entry, then compares addresses to prove that cut is the
// very same object as in the menu bar. Enabling, disabling or checking a shared action therefore
// shows in every menu that holds it.
void TestMainWindow::contextMenus()
{
    ShownMainWindow window;
    QCOMPARE(entryIds(window.itemMenu()).join(' '),
             QStringLiteral("cut copy paste | delete | zuHe | sameXY toTop toBottom | setColor | "
                            "exportImage | sendToWord sendToExcel sendToPower | saveAsTemp"));
    QCOMPARE(entryIds(window.pageMenu()).join(' '),
             QStringLiteral("cut copy paste | deleteAll | save saveAsTemp | print | about"));
    // The menus share the menu bar's action objects.
    QCOMPARE(window.itemMenu()->actions().first(), &window.cutAct);
}

// The selection word is a key that enableRules() turns into a page with items. A new word needs
// its own branch there, since an unknown one falls into the last branch and behaves like "none".
void TestMainWindow::enableRules_data()
{
    QTest::addColumn<QString>("selection");
    QTest::addColumn<QStringList>("enabled");
    QTest::addColumn<QStringList>("disabled");
    QTest::addColumn<bool>("grouped");

    // The page still holds two unselected items here, which is why deleteAll and selectAll are
    // expected to be enabled while the entries that act on a selection are not.
    QTest::newRow("nothing selected")
        << "none" << QStringList{"close", "saveAs", "deleteAll", "selectAll", "print", "zoomIn", "handTool", "pageView"}
        << QStringList{"save", "cut", "copy", "delete", "paste", "toTop", "setColor", "iconFromFile",
                       "sameXY", "samePageLeft", "zuHe", "exportImage", "sendToWord", "undo"}
        << false;
    // With a single item there is nothing to align with, group with or restack against. Aligning
    // to the page edge needs only the page, so samePageTop stays enabled.
    QTest::newRow("only item of the page")
        << "only" << QStringList{"cut", "delete", "setColor", "iconFromFile", "clearIcon", "samePageTop", "exportImage", "sendToPower", "saveAsTemp"}
        << QStringList{"toTop", "toBottom", "sameXY", "sameLeft", "zuHe"} << false;
    // Embossing blocks recolouring, clearing the icon, saving as a template and sending to other
    // programs, but cutting, exporting an image and setting an icon from a file remain possible.
    QTest::newRow("one embossed seal")
        << "embossed" << QStringList{"exportImage", "cut", "iconFromFile"}
        << QStringList{"saveAsTemp", "setColor", "clearIcon", "sendToWord", "sendToExcel", "sendToPower"}
        << false;
    // The first selected item decides the emboss rules even though the second is not embossed.
    // Having two items selected enables alignment and grouping and disables iconFromFile.
    QTest::newRow("several, first embossed")
        << "firstEmbossed" << QStringList{"exportImage", "sameXY", "sameLeft", "zuHe"}
        << QStringList{"saveAsTemp", "setColor", "sendToWord", "sendToExcel", "sendToPower", "iconFromFile"}
        << false;
    // A group counts as one item, so sameXY is off, while zuHe stays enabled and is shown checked.
    // The group is put on the page after the other item, so it is already on top: toBottom is
    // possible and toTop is not.
    QTest::newRow("one group")
        << "group" << QStringList{"zuHe", "toBottom", "clearIcon"} << QStringList{"iconFromFile", "sameXY", "toTop"}
        << true;
}

void TestMainWindow::enableRules()
{
    QFETCH(QString, selection);
    QFETCH(QStringList, enabled);
    QFETCH(QStringList, disabled);
    QFETCH(bool, grouped);

    ShownMainWindow window;
    window.OnNewFile();
    CMyMdiSubWindow *doc = window.getActiveMdiSubWin();
    QVERIFY(doc);
    CShuiPXSeal *a = lineAt(10, 10);
    CShuiPXSeal *b = lineAt(60, 10);
    if (selection == "only") {
        putOnPage(doc, {a});
        selectOnly(doc, {a});
        // In this case b never reaches the page, so the test has to free it itself.
        delete b;
    } else if (selection == "group") {
        CShuiPXSeal *c = lineAt(30, 80);
        putOnPage(doc, {c, groupOf(a, b)});
        // Only one member is passed to the selection, yet the row expects the states of the whole
        // group.
        selectOnly(doc, {a});
    } else {
        putOnPage(doc, {a, b});
        // The flag is a plain field, so setting it updates no menu. It has to be set before
        // refreshMenuStatus() is called below.
        a->bEmboss = selection == "embossed" || selection == "firstEmbossed";
        if (selection == "embossed")
            selectOnly(doc, {a});
        else if (selection == "firstEmbossed")
            selectOnly(doc, {a, b});
        else
            selectOnly(doc, {});
        // The first listed entry must be the embossed one for this case.
        if (selection == "firstEmbossed" && doc->getSelectedItems().first() != a) {
            // The order of the selection list is not assumed. If b comes first, the flag moves
            // from a to b, so the case still has exactly one embossed item and it is the first.
            a->bEmboss = false;
            b->bEmboss = true;
        }
    }
    // Called explicitly so that the states checked below reflect the items, flags and selection
    // prepared above.
    window.refreshMenuStatus(doc);
    for (const QString &id : enabled)
        QVERIFY2(actionById(window, id)->isEnabled(), qPrintable(id));
    for (const QString &id : disabled)
        QVERIFY2(!actionById(window, id)->isEnabled(), qPrintable(id));
    QCOMPARE(window.zuHeAct.isChecked(), grouped);
}

void TestMainWindow::lastDocumentClosed()
{
    ScriptedDialogSeam seam;
    ShownMainWindow window;
    window.OnNewFile();
    QVERIFY(window.closeAct.isEnabled());
    QVERIFY(window.saveAsAct.isEnabled());
    CMyMdiSubWindow *doc = window.getActiveMdiSubWin();
    CShuiPXSeal *line = lineAt(30, 40);
    putOnPage(doc, {line});
    selectOnly(doc, {line});
    window.OnCopy(); // the paste list outlives the document
    doc->getView()->setDocModify(false);
    window.OnCloseFile();
    QVERIFY(!window.getActiveMdiSubWin());
    QCOMPARE(window.pasteItems().size(), 1);
    for (const char *id : {"close", "closeAll", "saveAs", "save", "print", "printReview", "undo",
                           "redo", "cut", "copy", "paste", "delete", "deleteAll", "pageView",
                           "ruler", "zoomIn", "normalView", "zoomOut", "handTool", "exportImage",
                           "sendToWord", "sendToExcel", "sendToPower"})
        QVERIFY2(!actionById(window, id)->isEnabled(), id);
    for (const char *id : {"new", "open", "openTemp", "printSetup", "imageToSeal", "quit"})
        QVERIFY2(actionById(window, id)->isEnabled(), id);
    QCOMPARE(window.customStatusBar()->texts[1]->text(), QStringLiteral("墨钤工坊13.0"));
}

void TestMainWindow::newTitlesCount()
{
    ScriptedDialogSeam seam;
    ShownMainWindow window;
    QStringList titles;
    for (int i = 0; i < 3; ++i) {
        window.OnNewFile();
        titles << window.getActiveMdiSubWin()->windowTitle();
        // A new document has a title but no file name: the title is only a suggestion until the
        // document is saved.
        QVERIFY(window.getActiveMdiSubWin()->getFileName().isEmpty());
        QVERIFY(window.getActiveMdiSubWin()->testAttribute(Qt::WA_DeleteOnClose));
    }
    QCOMPARE(titles, (QStringList{"文件1.qhz", "文件2.qhz", "文件3.qhz"}));
    QCOMPARE(window.midArea()->subWindowList().size(), 3);
    window.OnCloseAllFile();
    // Windows with WA_DeleteOnClose are deleted through deferred delete events, which are still
    // queued at this point. Delivering them explicitly empties the sub-window list before it is
    // checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(window.midArea()->subWindowList().isEmpty());
    window.OnNewFile();
    // The counter is not reset when all documents close and does not reuse numbers: after 1, 2 and
    // 3 are gone, the next title has 4.
    QCOMPARE(window.getActiveMdiSubWin()->windowTitle(), QStringLiteral("文件4.qhz"));
    QCOMPARE(window.newDocumentCount(), 4);
}

void TestMainWindow::backgroundWindowRefreshesFromItself()
{
    ShownMainWindow window;
    window.OnNewFile();
    CMyMdiSubWindow *first = window.getActiveMdiSubWin();
    window.OnNewFile();
    CMyMdiSubWindow *second = window.getActiveMdiSubWin();
    QVERIFY(first != second);
    // The second window is active and unmodified, so Save starts out disabled. Without this check,
    // the enabled state below could be a leftover.
    QVERIFY(!window.saveAct.isEnabled());
    // The background window reports a change: Save follows that window.
    first->setDocModidy(true);
    QVERIFY(window.saveAct.isEnabled());
    QCOMPARE(window.customStatusBar()->texts[3]->text(), QStringLiteral("Modied!"));
    // The report must not activate the window that sent it: the first document drives Save and the
    // status text while the second stays active.
    QCOMPARE(window.getActiveMdiSubWin(), second);
}

void TestMainWindow::groupEntryActsOnActiveOnly()
{
    ShownMainWindow window;
    window.OnNewFile();
    CMyMdiSubWindow *first = window.getActiveMdiSubWin();
    CShuiPXSeal *a = lineAt(10, 10), *b = lineAt(60, 10);
    putOnPage(first, {a, b});
    selectOnly(first, {a, b});
    // Opening another document makes it the active one, while the first keeps its two selected
    // items in the background. Both documents then qualify for grouping, so a slot that acted on
    // every window would be noticed.
    window.OnNewFile();
    CMyMdiSubWindow *second = window.getActiveMdiSubWin();
    CShuiPXSeal *c = lineAt(10, 10), *d = lineAt(60, 10);
    putOnPage(second, {c, d});
    selectOnly(second, {c, d});
    // Needed before the trigger, because QAction::trigger() does nothing on a disabled action.
    window.refreshMenuStatus(second);
    QVERIFY(window.zuHeAct.isEnabled());
    window.zuHeAct.trigger();
    // Grouping turns the two items of the active document into one, so its count drops from 2 to
    // 1. The background document must keep its count of 2 and its selection.
    QCOMPARE(second->getSealNum(), 1);
    QCOMPARE(first->getSealNum(), 2);
    QCOMPARE(first->getSelectedItems().size(), 2);
}

void TestMainWindow::endCapsFollowWindowState()
{
    ShownMainWindow window;
    QCustomStatusBar *bar = window.customStatusBar();
    // QImage equality also depends on the pixel format, so the resource images and the label's
    // pixmap are all converted to the same format before comparing.
    const QImage right = QImage(":/statusBar/rc/statusBar/right.png").convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage left = QImage(":/statusBar/rc/statusBar/left.png").convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // If both pictures were equal, the comparisons below would hold whether or not the caps were
    // swapped.
    QVERIFY(right != left);
    auto capIs = [](QLabel *label, const QImage &image) {
        return label->pixmap().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied) == image;
    };
    // The pictures are crossed while maximised: the left cap shows right.png and the right cap
    // left.png. In the normal state each cap shows the picture of its own side, and maximising
    // again must cross them once more.
    QVERIFY(capIs(bar->leftCap, right) && capIs(bar->rightCap, left));
    window.setWindowState(Qt::WindowNoState);
    QVERIFY(capIs(bar->leftCap, left) && capIs(bar->rightCap, right));
    window.setWindowState(Qt::WindowMaximized);
    QVERIFY(capIs(bar->leftCap, right) && capIs(bar->rightCap, left));
}

void TestMainWindow::areaPainting()
{
    CMyMidArea area;
    // If the viewport fills the area, its last column is 700 and its last row 500. Both are
    // multiples of 10, where a grid line would fall, so the guarded edge checks below really run.
    area.resize(701, 501);
    area.show();
    QVERIFY(QTest::qWaitForWindowExposed(&area));
    // The area is a scroll area, so its background is painted on the viewport and that is the
    // widget to grab.
    QWidget *viewport = area.viewport();
    const int w = viewport->width(), h = viewport->height();
    QImage shot = viewport->grab().toImage().convertToFormat(QImage::Format_RGB32);
    shot.save(sealTestOutputDir() + "/midarea.png");
    const QColor grid(150, 150, 150), desk(142, 142, 142);
    // Grid lines at 0 and every 10 pixels, none on the last row or column.
    QCOMPARE(shot.pixelColor(5, 0), grid);
    QCOMPARE(shot.pixelColor(0, 5), grid);
    QCOMPARE(shot.pixelColor(5, 10), grid);
    // This point lies between the lines at 0 and 10 in both directions, so it must show the plain
    // background.
    QCOMPARE(shot.pixelColor(5, 5), desk);
    // Only when the last row is a multiple of 10 would a line be due there. In any other size the
    // check would prove nothing, so it is skipped; the same holds for the last column.
    if ((h - 1) % 10 == 0)
        QCOMPARE(shot.pixelColor(5, h - 1), desk);
    if ((w - 1) % 10 == 0)
        QCOMPARE(shot.pixelColor(w - 1, 5), desk);
    // The backdrop is centred: its red ring crosses the middle row left of centre.
    bool red = false;
    for (int x = 0; x < w / 2; ++x) {
        const QColor c = shot.pixelColor(x, (h - 1) / 2);
        // Ranges are used instead of an exact colour so that smoothed or scaled pixels still count
        // as red.
        red = red || (c.red() > 180 && c.green() < 90);
    }
    QVERIFY(red);
    // The product block is blue text ending near the lower right corner.
    bool blue = false;
    // Looks only at the last 20 rows of the right half, so blue elsewhere in the picture cannot
    // satisfy the check.
    for (int y = h - 20; y < h; ++y)
        for (int x = w / 2; x < w; ++x) {
            const QColor c = shot.pixelColor(x, y);
            blue = blue || (c.blue() > 200 && c.red() < 100);
        }
    QVERIFY(blue);
    // Every line of the block ends inside the 10-pixel margin the web-address line keeps,
    // so none is cut off at the edge.
    const int lineHeight = QFontMetrics(area.font()).boundingRect(
                               CMyMidArea::productLines().at(2)).height();
    int rightmost = -1;
    // Scans six line heights up from the bottom to cover the text block. qMax keeps the first row
    // at 0 or above if the font is tall compared with the viewport.
    for (int y = qMax(0, h - 1 - 6 * lineHeight); y < h; ++y)
        for (int x = w / 2; x < w; ++x) {
            const QColor c = shot.pixelColor(x, y);
            if (c.blue() > 200 && c.red() < 100)
                rightmost = qMax(rightmost, x);
        }
    // If no blue pixel were found, rightmost would still be -1 and would pass the margin check
    // below, so that case is ruled out first.
    QVERIFY(rightmost > 0);
    // Allows a little less than the 10-pixel margin. With w = 701 the limit is 692, so the last
    // blue column may be at most 691, which leaves a gap of 9. A failure prints the actual gap.
    QVERIFY2(rightmost < w - 1 - 8, qPrintable(QString::number(w - 1 - rightmost)));
}

void TestMainWindow::pictureOfShell()
{
    ShownMainWindow window;
    window.resize(1200, 800);
    window.OnNewFile();
    CMyMdiSubWindow *doc = window.getActiveMdiSubWin();
    CShuiPXSeal *a = lineAt(40, 40);
    putOnPage(doc, {a});
    selectOnly(doc, {a});
    doc->setDocModidy(true);
    // Page positions are in 1/100 mm, so x = 12345 must appear as 123.45mm in the first status
    // field, with a leading space.
    window.OnMouseAtPage(QPointF(12345, 6789));
    // Delivers pending events so that the window has handled its resize and updates before the
    // picture is taken.
    QCoreApplication::processEvents();
    const QImage shot = window.grab().toImage();
    QVERIFY(shot.save(sealTestOutputDir() + "/mainwindow.png"));
    // The change report reaches the status bar.
    QCOMPARE(window.customStatusBar()->texts[0]->text(), QStringLiteral(" 123.45mm"));
    QCOMPARE(window.customStatusBar()->texts[3]->text(), QStringLiteral("Modied!"));
}

// The moc output is included after this line because the class with Q_OBJECT is defined in a
// source file, not a header. Without it, the class's meta-object code would be missing at link
// time.
SEAL_TEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
