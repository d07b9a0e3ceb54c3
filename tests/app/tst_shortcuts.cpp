// Every shortcut of the menus, pressed on the focused main window with one and with two
// documents open, reaches its own entry and no other, and no shortcut is ambiguous.
#include "app/MainWindow.h"
#include "document/DialogSeam.h"
#include "document/LabelGraphicsView.h"
#include "shellfixture.h"
#include "support/sealtest.h"

#include <QRegularExpression>

namespace {

// Builds one row per shortcut and document count, then gives each row a fresh window with two line
// seals, presses the key and compares the actions that fired with the one expected id. A row
// carries all that the test reads: the document count, the keys, the id and which seals stay
// selected. Ids are matched against the string in each action's data, so a renamed entry has to be
// renamed in the table too. The selection matters because a disabled action does not answer its
// shortcut.
enum Selection { BothSelected, BottomSelected, TopSelected };

} // namespace

class TestShortcuts : public QObject
{
    Q_OBJECT

private slots:
    void pressReachesEntry_data();
    void pressReachesEntry();
    void copyThenPasteAsKeys();
};

void TestShortcuts::pressReachesEntry_data()
{
    // Names and types must match the QFETCH calls in pressReachesEntry. The selection travels as
    // an int, so the enum needs no metatype.
    QTest::addColumn<int>("documents");
    QTest::addColumn<QKeySequence>("keys");
    QTest::addColumn<QString>("id");
    QTest::addColumn<int>("selection");
    struct Row
    {
        const char *keys;
        const char *id;
        Selection selection;
    };
    const Row rows[] = {
        {"Ctrl+N", "new", BothSelected},
        {"Ctrl+O", "open", BothSelected},
        {"Ctrl+F4", "closeAll", BothSelected},
        {"Ctrl+S", "save", BothSelected},
        {"Ctrl+T", "saveAsTemp", BothSelected},
        {"Ctrl+P", "print", BothSelected},
        {"Alt+F4", "quit", BothSelected},
        {"Ctrl+C", "copy", BothSelected},
        {"Ctrl+V", "paste", BothSelected},
        {"Del", "delete", BothSelected},
        {"Ctrl+Del", "deleteAll", BothSelected},
        {"Ctrl+Alt+Up", "toTop", BottomSelected},
        {"Ctrl+Alt+Down", "toBottom", TopSelected},
        {"Ctrl+D", "iconFromFile", TopSelected},
        {"Alt+Del", "clearIcon", TopSelected},
        {"Shift+Left", "sameLeft", BothSelected},
        {"Shift+Right", "sameRight", BothSelected},
        {"Shift+Up", "sameTop", BothSelected},
        {"Shift+Down", "sameBottom", BothSelected},
        {"Alt+Left", "samePageLeft", BothSelected},
        {"Alt+Right", "samePageRight", BothSelected},
        {"Alt+Up", "samePageTop", BothSelected},
        {"Alt+Down", "samePageBottom", BothSelected},
        {"F12", "menuBar", BothSelected},
        {"F6", "toolBar", BothSelected},
        {"F7", "statusBar", BothSelected},
        {"PgUp", "zoomIn", BothSelected},
        {"End", "normalView", BothSelected},
        {"PgDown", "zoomOut", BothSelected},
        {"Ctrl+H", "handTool", BothSelected},
        {"Ins", "exportImage", BothSelected},
        {"Ctrl+W", "sendToWord", BothSelected},
        {"Ctrl+X", "sendToExcel", BothSelected},
        {"Ctrl+A", "about", BothSelected},
    };
    // The 34 entries run twice, giving 68 rows with tags such as "Ctrl+N, 2 document(s)".
    for (int documents : {1, 2}) {
        for (const Row &row : rows) {
            QTest::addRow("%s, %d document(s)", row.keys, documents)
                << documents << QKeySequence(QString::fromLatin1(row.keys))
                << QString::fromLatin1(row.id) << int(row.selection);
        }
    }
}

void TestShortcuts::pressReachesEntry()
{
    QFETCH(int, documents);
    QFETCH(QKeySequence, keys);
    QFETCH(QString, id);
    QFETCH(int, selection);
    QTest::failOnWarning(QRegularExpression(QStringLiteral("Ambiguous shortcut")));

    ScriptedDialogSeam seam; // every dialog and question is cancelled
    ShownMainWindow window;
    QVERIFY(window.exposed);
    for (int i = 0; i < documents; ++i)
        window.OnNewFile();
    CMyMdiSubWindow *doc = window.getActiveMdiSubWin();
    QVERIFY(doc);
    CShuiPXSeal *bottom = lineAt(30, 40), *top = lineAt(80, 90);
    putOnPage(doc, {bottom, top});
    selectOnly(doc, {bottom, top});
    window.OnCopy();
    if (selection == BottomSelected)
        selectOnly(doc, {bottom});
    else if (selection == TopSelected)
        selectOnly(doc, {top});
    doc->setDocModidy(true);

    QStringList fired;
    for (QAction *action : window.actions()) {
        connect(action, &QAction::triggered, this,
                [&fired, action] { fired << action->data().toString(); });
    }
    QAction *target = nullptr;
    for (QAction *action : window.actions())
        if (action->data().toString() == id)
            target = action;
    QVERIFY(target);
    QVERIFY2(target->isEnabled(), "the entry is disabled before the key is pressed");

    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QWindow *focused = QGuiApplication::focusWindow();
    QVERIFY(focused);
    QCOMPARE(focused, window.windowHandle());
    QCOMPARE(keys.count(), 1);
    const QKeyCombination combination = keys[0];
    QTest::keyClick(focused, combination.key(), combination.keyboardModifiers());
    QCOMPARE(fired, QStringList{id});
}

// The first copy of a session, as keys: Ctrl+C enables Paste at once and Ctrl+V hands the
// view copies that wait to be placed.
void TestShortcuts::copyThenPasteAsKeys()
{
    ScriptedDialogSeam seam;
    ShownMainWindow window;
    QVERIFY(window.exposed);
    window.OnNewFile();
    CMyMdiSubWindow *doc = window.getActiveMdiSubWin();
    QVERIFY(doc);
    CShuiPXSeal *left = lineAt(30, 40), *right = lineAt(80, 90);
    putOnPage(doc, {left, right});
    selectOnly(doc, {left, right});
    QVERIFY(window.pasteItems().isEmpty());
    QVERIFY(!window.pasteAct.isEnabled());

    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QWindow *focused = QGuiApplication::focusWindow();
    QCOMPARE(focused, window.windowHandle());
    QTest::keyClick(focused, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(window.pasteItems().size(), 2);
    QVERIFY(window.pasteAct.isEnabled());
    QTest::keyClick(focused, Qt::Key_V, Qt::ControlModifier);

    const QList<QGraphicsItem *> waiting = doc->getView()->getCreatObjLst();
    QCOMPARE(waiting.size(), 2);
    for (QGraphicsItem *item : waiting) {
        QVERIFY(dynamic_cast<CShuiPXSeal *>(item));
        QVERIFY(item != left && item != right);
        QVERIFY(!window.pasteItems().contains(item));
        QVERIFY(!item->scene());
    }
    QCOMPARE(doc->getView()->getViewOp(), PM_PLACE);
    QCOMPARE(doc->getSealNum(), 2); // nothing placed until a click
}

SEAL_TEST_MAIN(TestShortcuts)
#include "tst_shortcuts.moc"
