// Commands of the main window: files and printing through the dialog seam, the paste list,
// the delete questions, emblem and picture items, font, zoom and the show/hide toggles.
#include "app/MainWindow.h"
#include "app/QCustomStatusBar.h"
#include "document/DialogSeam.h"
#include "document/SealDocFile.h"
#include "property/CSealPropertyDlg.h"
#include "seals/CImageSeal.h"
#include "seals/CStarXSeal.h"
#include "seals/CYuanGSeal.h"
#include "app/CToolBar2.h"
#include "core/SealItemList.h"
#include "shellfixture.h"
#include "support/sealtest.h"

#include <QFile>
#include <QCheckBox>
#include <QDir>
#include <QGuiApplication>
#include <QFontComboBox>
#include <QLabel>
#include <QPixmap>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QToolBar>

// Runs the main window's commands through its slots and actions and checks what they leave on the
// page, in the paste list and in the action states. Each test builds its own ShownMainWindow, so
// no state passes from one to the next. Tests that meet a dialog create a ScriptedDialogSeam
// first: answers are queued in its lists, the command runs, and the recorded requests and messages
// are counted; a request without a queued answer counts as cancelled. Seals go straight on the
// page with putOnPage and are chosen with selectOnly, which replaces the earlier selection.
// Declaring the seam before the window also makes it outlive the window.
class TestCommands : public QObject
{
    Q_OBJECT

private slots:
    void commandsWithoutDocument();
    void cutCopiesSealsOnly();
    void copyOfGroupEmptiesList();
    void pasteIntoAnotherDocument();
    // Qt Test pairs a slot with its _data slot by name: deleteQuestion runs once for each row
    // added here, so both names have to change together.
    void deleteQuestion_data();
    void deleteQuestion();
    void deleteAllQuestion();
    void undoRedoRefresh();
    void iconFromFileSkipsStars();
    void pictureItem();
    void unreadablePictureChangesNothing_data();
    void unreadablePictureChangesNothing();
    void colourDialog();
    void fontChange();
    void fontFilterLeavesDocument();
    void zoom();
    void failedOpenLeavesNoWindow_data();
    void failedOpenLeavesNoWindow();
    void openTemplateHasNoContextMenu();
    void pageSetup();
    void previewAndPrint();
    void toggles();
};

// Calls the commands with an empty document area. Each has to find out for itself that there is no
// active window, because the slots are called directly and a disabled action would not stop them.
void TestCommands::commandsWithoutDocument()
{
    ScriptedDialogSeam seam;
    ShownMainWindow window;
    // Nothing to act on: no dialog is shown, nothing breaks.
    window.OnSaveFile();
    window.OnSetColor();
    window.OnIconFromFile();
    window.OnImgFileToSeal();
    window.OnZoomIn();
    window.OnPaste();
    window.OnCut();
    window.OnSameLeft();
    window.OnHandTool();
    window.OnCloseFile();
    // None of the three counts can be negative, so a sum of 0 means that each of them is 0.
    QCOMPARE(seam.openRequests.size() + seam.saveRequests.size() + seam.colorRequests, 0);
    QVERIFY(window.midArea()->subWindowList().isEmpty());
}

// A cut takes the whole selection off the page but puts only single seals in the paste list. Two
// entries are selected, one through the group and one plain line; afterwards the page holds 0
// seals and the list 1 copy.
void TestCommands::cutCopiesSealsOnly()
{
    ScriptedDialogSeam seam;
    ShownMainWindow window;
    window.OnNewFile();
    CMyMdiSubWindow *doc = window.getActiveMdiSubWin();
    CShuiPXSeal *a = lineAt(10, 10), *b = lineAt(60, 10), *single = lineAt(30, 90);
    CZhuHeSeal *group = groupOf(a, b);
    putOnPage(doc, {group, single});
    // Selects a member of the group and not the group itself, as the group is reached through its
    // members here.
    selectOnly(doc, {a, single});
    QCOMPARE(doc->getSelectedItems().size(), 2);
    window.OnCut();
    QCOMPARE(window.pasteItems().size(), 1);
    auto *copy = dynamic_cast<CShuiPXSeal *>(window.pasteItems().first());
    QVERIFY(copy);
    // The list has to hold an object of its own: the cut seal now belongs to the undo history of
    // its document, so sharing the pointer would tie the two together.
    QVERIFY(copy != single);
    QCOMPARE(copy->GetCenterPt(), QPointF(30, 90));
    QCOMPARE(doc->getSealNum(), 0);
    QVERIFY(window.pasteAct.isEnabled());
    QVERIFY(doc->EnableUndo());
}

// A copy replaces the paste list even when nothing in the selection can be copied. The list first
// holds the plain line, then the copy of a group member empties it instead of leaving the older
// content to be pasted by surprise.
void TestCommands::copyOfGroupEmptiesList()
{
    ShownMainWindow window;
    window.OnNewFile();
    CMyMdiSubWindow *doc = window.getActiveMdiSubWin();
    CShuiPXSeal *a = lineAt(10, 10), *b = lineAt(60, 10), *single = lineAt(30, 90);
    putOnPage(doc, {groupOf(a, b), single});
    selectOnly(doc, {single});
    window.OnCopy();
    QCOMPARE(window.pasteItems().size(), 1);
    selectOnly(doc, {a});
    window.OnCopy();
    QVERIFY(window.pasteItems().isEmpty());
    // Asks for the action states explicitly, so that the check below sees Paste judged by the list
    // as it is now.
    window.refreshMenuStatus(doc);
    QVERIFY(!window.pasteAct.isEnabled());
    // The group counts as one seal, so group and line make 2; copying changes nothing on the page.
    QCOMPARE(doc->getSealNum(), 2);
}

// Follows one copied seal through two documents: copied in the first, pasted twice in the second,
// then kept while no document is open. The list size stays 1 throughout, so pasting does not use
// it up.
void TestCommands::pasteIntoAnotherDocument()
{
    ShownMainWindow window;
    window.OnNewFile();
    CMyMdiSubWindow *first = window.getActiveMdiSubWin();
    CShuiPXSeal *seal = lineAt(30, 40);
    putOnPage(first, {seal});
    selectOnly(first, {seal});
    window.OnCopy();
    window.OnNewFile();
    CMyMdiSubWindow *second = window.getActiveMdiSubWin();
    QVERIFY(second != first);
    window.OnPaste();
    window.OnPaste();
    // The list keeps its own copies; each paste hands the window fresh ones.
    QCOMPARE(window.pasteItems().size(), 1);
    // The list must not hold the seal of the first page itself, since that seal goes away with its
    // document further down.
    QVERIFY(window.pasteItems().first() != seal);
    QCOMPARE(first->getSealNum(), 1);
    // The copies wait to be placed in the second document, not on the first page.
    QVERIFY(!window.pasteItems().first()->scene());
    // With every document closed Paste has nowhere to go; the copies wait for the next one.
    second->getView()->setDocModify(false);
    // Both documents are marked unmodified before they are closed, as this test has no seam that
    // could answer a question about unsaved changes.
    first->getView()->setDocModify(false);
    window.OnCloseAllFile();
    QVERIFY(!window.getActiveMdiSubWin());
    QVERIFY(!window.pasteAct.isEnabled());
    // Called with no document open, this must leave the list alone: its size is still 1
    // afterwards.
    window.OnPaste();
    QCOMPARE(window.pasteItems().size(), 1);
    window.OnNewFile();
    QVERIFY(window.pasteAct.isEnabled());
}

// The column questions is the number of boxes expected and left the number of seals remaining of
// two. With the question switched off the seal is deleted although the queued answer is No: 2 - 1
// = 1.
void TestCommands::deleteQuestion_data()
{
    QTest::addColumn<bool>("confirm");
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("questions");
    QTest::addColumn<int>("left");
    QTest::newRow("yes deletes") << true << int(QMessageBox::Yes) << 1 << 1;
    QTest::newRow("否 keeps") << true << int(QMessageBox::No) << 1 << 2;
    QTest::newRow("no question when off") << false << int(QMessageBox::No) << 0 << 1;
}

// Deletes one of two seals with the question on or off, and checks the exact wording and buttons
// of the box when there is one.
void TestCommands::deleteQuestion()
{
    QFETCH(bool, confirm);
    QFETCH(int, answer);
    QFETCH(int, questions);
    QFETCH(int, left);
    ScriptedDialogSeam seam;
    // Queued for the row without a question too: should a box appear there, it would be answered
    // No and both seals would stay, which the last check notices.
    seam.messageAnswers << QMessageBox::StandardButton(answer);
    ShownMainWindow window;
    if (!confirm) {
        // The setting starts switched on, so a single trigger switches it off; the stored setting
        // and the check mark have to agree.
        window.sayOkAtDelAct.trigger();
        QVERIFY(!window.isConfirmOnDelete());
        QVERIFY(!window.sayOkAtDelAct.isChecked());
    }
    window.OnNewFile();
    CMyMdiSubWindow *doc = window.getActiveMdiSubWin();
    CShuiPXSeal *a = lineAt(10, 10), *b = lineAt(60, 10);
    putOnPage(doc, {a, b});
    selectOnly(doc, {a});
    window.OnDel();
    QCOMPARE(seam.messages.size(), questions);
    // The list is empty in the row without a question, and first() may not be called on an empty
    // list.
    if (questions) {
        const SealMessage &m = seam.messages.first();
        QCOMPARE(m.icon, QMessageBox::Question);
        QCOMPARE(m.title, QStringLiteral("询问..."));
        QCOMPARE(m.text, QStringLiteral("您确定要删除选定的印章吗？"));
        QCOMPARE(m.buttons, QMessageBox::Yes | QMessageBox::No);
        QCOMPARE(m.buttonTexts.value(QMessageBox::Yes), QStringLiteral("是"));
        QCOMPARE(m.buttonTexts.value(QMessageBox::No), QStringLiteral("否"));
        QVERIFY(!m.parent);
    }
    QCOMPARE(doc->getSealNum(), left);
}

// Unlike the delete command above, this one needs no selection. Its action has to be disabled once
// the page is empty, without the test asking for a refresh.
void TestCommands::deleteAllQuestion()
{
    ScriptedDialogSeam seam;
    seam.messageAnswers << QMessageBox::Yes;
    ShownMainWindow window;
    window.OnNewFile();
    CMyMdiSubWindow *doc = window.getActiveMdiSubWin();
    putOnPage(doc, {lineAt(10, 10), lineAt(60, 10)});
    window.OnDelAll();
    QCOMPARE(seam.messages.size(), 1);
    QCOMPARE(seam.messages.first().text, QStringLiteral("您确定要删除全部印章吗？"));
    QCOMPARE(doc->getSealNum(), 0);
    QVERIFY(!window.delAllAct.isEnabled());
}

// Takes one seal through delete, undo and redo, so the count goes 1, 0, 1, 0. The test does not
// refresh the action states itself; the commands have to do it.
void TestCommands::undoRedoRefresh()
{
    ScriptedDialogSeam seam;
    seam.messageAnswers << QMessageBox::Yes;
    ShownMainWindow window;
    window.OnNewFile();
    CMyMdiSubWindow *doc = window.getActiveMdiSubWin();
    CShuiPXSeal *a = lineAt(10, 10);
    putOnPage(doc, {a});
    selectOnly(doc, {a});
    window.OnDel();
    QCOMPARE(doc->getSealNum(), 0);
    QVERIFY(window.undoAct.isEnabled());
    // A disabled QAction ignores trigger(), so the check for enabled before each trigger tells a
    // stale action state from an undo that did not work.
    window.undoAct.trigger();
    QCOMPARE(doc->getSealNum(), 1);
    QVERIFY(window.redoAct.isEnabled());
    QVERIFY(window.delAllAct.isEnabled());
    window.redoAct.trigger();
    QCOMPARE(doc->getSealNum(), 0);
    // After the only undone step has been done again nothing is left to redo.
    QVERIFY(!window.redoAct.isEnabled());
}

// The command has two refusals: with a star selected it stops before the file dialog, and with a
// line selected it asks for a file but changes nothing when that file cannot be read.
void TestCommands::iconFromFileSkipsStars()
{
    ScriptedDialogSeam seam;
    // The path does not exist. This one answer stays in the queue during the call with the star,
    // which asks for no file, and is used by the call with the line.
    seam.fileAnswers << QStringLiteral("/nonexistent/emblem.png");
    ShownMainWindow window;
    window.OnNewFile();
    CMyMdiSubWindow *doc = window.getActiveMdiSubWin();
    auto *starItem = new CStarXSeal();
    putOnPage(doc, {starItem});
    selectOnly(doc, {starItem});
    // Clears the flag after the setup, so that a later modified state can only come from the
    // command under test.
    doc->getView()->setDocModify(false);
    window.OnIconFromFile();
    QVERIFY(seam.openRequests.isEmpty());
    QVERIFY(!doc->docIsModify());

    CShuiPXSeal *line = lineAt(40, 40);
    putOnPage(doc, {line});
    selectOnly(doc, {line});
    doc->getView()->setDocModify(false);
    window.OnIconFromFile();
    QCOMPARE(seam.openRequests.size(), 1);
    QCOMPARE(seam.openRequests.first().caption, QStringLiteral("打开图像..."));
    QCOMPARE(seam.openRequests.first().dir, QCoreApplication::applicationDirPath());
    QCOMPARE(seam.openRequests.first().filter,
             QStringLiteral("图像文件(*.jpg *.png *.bmp *.gif);;JPEG Files(*.jpg);;PNG Files(*.png);;"
                            "BMP Files(*.bmp);;gif Files(*.gif)"));
    // A file that cannot be read is told and changes nothing.
    QCOMPARE(seam.messages.size(), 1);
    QVERIFY(!doc->docIsModify());
    // The refused file must not leave an undo step behind either.
    QVERIFY(!doc->EnableUndo());
}

// The column how names the way to the file dialog: a key, an action or a check box. The last row
// queues no answer, so the dialog is cancelled and no message is expected.
void TestCommands::unreadablePictureChangesNothing_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("cancel"); // the file dialog cancelled instead
    QTest::newRow("Ctrl+D") << "Ctrl+D" << false;
    QTest::newRow("图像粘贴为图符印章") << "picture item" << false;
    QTest::newRow("浮雕") << "emboss" << false;
    QTest::newRow("浮雕, dialog cancelled") << "emboss" << true;
}

// A picture file that cannot be read: one "警告" naming it, and the seal, the page, the
// document's state and the quick-settings box stay as they were.
void TestCommands::unreadablePictureChangesNothing()
{
    QFETCH(QString, how);
    QFETCH(bool, cancel);
    QTemporaryDir dir;
    const QString broken = dir.filePath(QStringLiteral("broken.png"));
    QFile file(broken);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The content starts like a PNG and goes on as plain text, so the suffix and the first bytes
    // promise a picture but reading it fails.
    file.write("\x89PNG, and nothing of a picture after it");
    file.close();

    ScriptedDialogSeam seam;
    if (!cancel)
        seam.fileAnswers << broken;
    ShownMainWindow window;
    QVERIFY(window.exposed);
    window.OnNewFile();
    CMyMdiSubWindow *doc = window.getActiveMdiSubWin();
    auto *seal = new CYuanGSeal(); // its emblem is the star
    putOnPage(doc, {seal});
    selectOnly(doc, {seal});
    // Called by hand so that the quick-settings bar follows the new selection; the check box has
    // to be enabled before it can be clicked.
    window.OnSelectionChanged();
    doc->setDocModidy(false);
    window.activateWindow();
    // A shortcut is handled only in the active window, and the key press below is sent to the
    // focus window.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // Drawn once, so that the text placements it lays out are in the bytes already.
    doc->getView()->viewport()->grab();
    QByteArray before;
    {
        // The seal is compared by the bytes it would be stored as. That covers each value its
        // stream operator writes without naming them one by one.
        QDataStream out(&before, QIODevice::WriteOnly);
        out << QList<QGraphicsItem *>{seal};
    }

    QCheckBox *emboss = nullptr;
    // The check box is looked up by its label among the children of the bar; the check after the
    // loop stops the test if the label is not found.
    for (QCheckBox *box : window.quickToolBar()->findChildren<QCheckBox *>())
        if (box->text() == QStringLiteral("浮雕"))
            emboss = box;
    QVERIFY(emboss && emboss->isEnabled() && !emboss->isChecked());
    // Qt Test fails a test whose ignored message does not arrive, so the warning is announced only
    // for the rows in which a file is really read.
    if (!cancel)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^not a picture: .*broken.png$"));
    if (how == "Ctrl+D")
        QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key_D, Qt::ControlModifier);
    else if (how == "picture item")
        window.imgToSealAct.trigger();
    else
        QTest::mouseClick(emboss, Qt::LeftButton);

    QCOMPARE(seam.openRequests.size(), 1);
    QCOMPARE(seam.messages.size(), cancel ? 0 : 1);
    if (!cancel) {
        QCOMPARE(seam.messages[0].title, QStringLiteral("警告"));
        QCOMPARE(seam.messages[0].text,
                 QDir::toNativeSeparators(broken) + QStringLiteral("不是可以读取的图像文件！"));
    }
    QByteArray after;
    {
        QDataStream out(&after, QIODevice::WriteOnly);
        out << QList<QGraphicsItem *>{seal};
    }
    QCOMPARE(after, before);
    // Checked apart from the bytes because the click on the box comes before the file is refused:
    // both the seal's value and the check mark have to be back at off.
    QVERIFY(!seal->bEmboss);
    QVERIFY(!emboss->isChecked());
    QVERIFY(!doc->docIsModify());
    // Nothing may be left waiting to be placed on the page by the next mouse click.
    QVERIFY(doc->getView()->getCreatObjLst().isEmpty());
    QCOMPARE(doc->getSealNum(), 1);
}

// Runs the picture command once cancelled and once with a readable file. In both cases the page
// count stays 0, but for different reasons: no item at all, then an item that waits to be placed.
void TestCommands::pictureItem()
{
    ScriptedDialogSeam seam;
    ShownMainWindow window;
    window.OnNewFile();
    CMyMdiSubWindow *doc = window.getActiveMdiSubWin();
    // Cancelled: no item waits, the page stays empty.
    window.OnImgFileToSeal();
    QCOMPARE(seam.openRequests.size(), 1);
    QCOMPARE(doc->getSealNum(), 0);
    // The view still selects with a rubber band, so the cancelled command has not switched it to
    // placing an item.
    QCOMPARE(doc->getView()->dragMode(), QGraphicsView::RubberBandDrag);

    QTemporaryDir dir;
    const QString path = dir.filePath("pic.png");
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::black);
    // Writes a real 8 by 8 picture, so this time the file passes the reading step.
    QVERIFY(picture.save(path));
    seam.fileAnswers << path;
    doc->curColor = QColor(0, 0, 255);
    window.imgToSealAct.trigger();
    QCOMPARE(seam.openRequests.size(), 2);
    // The item waits to be placed: not yet on the page.
    QCOMPARE(doc->getSealNum(), 0);
}

// The colour command acts on two things, the selected seals and the document's current colour for
// later ones. Either both change or, after a cancel, neither does.
void TestCommands::colourDialog()
{
    ScriptedDialogSeam seam;
    ShownMainWindow window;
    window.OnNewFile();
    CMyMdiSubWindow *doc = window.getActiveMdiSubWin();
    CShuiPXSeal *a = lineAt(10, 10);
    putOnPage(doc, {a});
    selectOnly(doc, {a});
    const QColor before = a->sealColor;
    // Cancelled: the selection and the document's colour stay.
    window.OnSetColor();
    QCOMPARE(seam.colorRequests, 1);
    QCOMPARE(a->sealColor, before);
    QCOMPARE(doc->curColor, QColor(255, 0, 0));
    // With an answer queued the same command now goes through; the first call had found the queue
    // empty.
    seam.colorAnswers << QColor(0, 128, 0);
    window.setColorAct.trigger();
    QCOMPARE(a->sealColor, QColor(0, 128, 0));
    QCOMPARE(doc->curColor, QColor(0, 128, 0));
}

// A font change without a selection leaves the document unmodified. With a group member selected
// it marks the document modified, yet adds no undo step.
void TestCommands::fontChange()
{
    ShownMainWindow window;
    window.OnNewFile();
    CMyMdiSubWindow *doc = window.getActiveMdiSubWin();
    CShuiPXSeal *a = lineAt(10, 10), *b = lineAt(60, 10);
    putOnPage(doc, {groupOf(a, b)});
    doc->getView()->setDocModify(false);
    window.OnChangeFont(QFont(QStringLiteral("SimHei")));
    QVERIFY(!doc->docIsModify());
    selectOnly(doc, {a});
    window.OnChangeFont(QFont(QStringLiteral("SimHei")));
    QVERIFY(doc->docIsModify());
    QVERIFY(!doc->EnableUndo());
}

// Filtering the font list refills the combo box, which moves its current entry. That must not be
// taken for a choice by the user, or the selected seal would change its font.
void TestCommands::fontFilterLeavesDocument()
{
    ShownMainWindow window;
    window.OnNewFile();
    CMyMdiSubWindow *doc = window.getActiveMdiSubWin();
    auto *seal = new CYuanGSeal();
    putOnPage(doc, {seal});
    selectOnly(doc, {seal});
    doc->getView()->setDocModify(false);
    // Gives the stored form of the seal at the moment of the call, so two calls show whether
    // anything in it changed between them.
    const auto bytesOf = [seal] {
        QByteArray bytes;
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out << QList<QGraphicsItem *>{seal};
        return bytes;
    };
    // Drawing places the characters, which belong to the bytes: draw first.
    doc->getView()->viewport()->repaint();
    const QByteArray before = bytesOf();
    CToolBar2 *bar = window.fontToolBar();
    // The user clicks "仅中文" on and off: the list is filtered and refilled.
    for (int i = 0; i < 2; ++i) {
        // Clicks near the left edge at half height, where the box's indicator is; the middle of a
        // wide check box can lie outside the part that reacts.
        QTest::mouseClick(bar->pOnlyChinese, Qt::LeftButton, {},
                          QPoint(4, bar->pOnlyChinese->height() / 2));
        // The first pass (i = 0) switches the filter on, the second (i = 1) switches it off again.
        QCOMPARE(bar->isFontOnlyChinese(), i == 0);
    }
    QCOMPARE(bytesOf(), before);
    QVERIFY(!doc->docIsModify());

    // A font the user picks still reaches the seal's text runs.
    QFontComboBox *box = bar->pFontBox;
    QVERIFY(box->count() > 1);
    const QString picked = box->itemText(box->currentIndex() == 0 ? 1 : 0);
    box->setFocus();
    QTest::keyClick(box, box->currentIndex() == 0 ? Qt::Key_Down : Qt::Key_Up);
    QCOMPARE(box->currentText(), picked);
    QVERIFY(doc->docIsModify());
    // The key press has to reach beyond the combo box, down to the first text run of the selected
    // seal.
    QCOMPARE(seal->GetDiYiWenZiPtr()->strFontName, picked);
}

// The scale moves in steps of 0.25: 1 goes to 1.25 with one step in, and from 1 three steps out
// give 0.25. These values are exact in binary, so comparing floats for equality works.
void TestCommands::zoom()
{
    ShownMainWindow window;
    window.OnNewFile();
    CMyMdiSubWindow *doc = window.getActiveMdiSubWin();
    window.zoomInAct.trigger();
    QCOMPARE(doc->getViewScale(), 1.25f);
    window.OnNormalView();
    QCOMPARE(doc->getViewScale(), 1.0f);
    for (int i = 0; i < 3; ++i)
        window.OnZoomOut();
    QCOMPARE(doc->getViewScale(), 0.25f);
    // Zero is refused.
    window.OnZoomOut();
    QCOMPARE(doc->getViewScale(), 0.25f);
    window.OnChangeScaleValue(2.0f);
    QCOMPARE(doc->getViewScale(), 2.0f);
    // A new item from the drawing bar takes the colour swatch's colour and waits to be placed.
    window.fontToolBar()->setColor(QColor(0, 0, 200));
    // Emitting the bar's signal stands for a click on one of its shape buttons.
    emit window.drawingToolBar()->CreateObject(ST_SHUIPX);
    QCOMPARE(doc->getSealNum(), 0);
    window.OnHandTool();
    QCOMPARE(doc->getView()->cursor().shape(), Qt::OpenHandCursor);
    // Page view and ruler toggles.
    const bool ruler = doc->isRulerShow();
    window.rulerAct.trigger();
    // Compared with the state read before the trigger, so the test does not depend on which state
    // is the default.
    QCOMPARE(doc->isRulerShow(), !ruler);
    const bool pageView = doc->getView()->getScene()->isPageViewMode();
    window.pageViewAct.trigger();
    QCOMPARE(doc->getView()->getScene()->isPageViewMode(), !pageView);
}

// A null hex means that no file is written; together with answered = true the dialog then returns
// a path to nothing. With answered = false the dialog is cancelled and no message is expected.
void TestCommands::failedOpenLeavesNoWindow_data()
{
    QTest::addColumn<bool>("isTemplate");
    QTest::addColumn<QByteArray>("hex"); // the file's bytes; no file when null
    QTest::addColumn<bool>("answered");
    QTest::newRow("open cancelled") << false << QByteArray() << false;
    QTest::newRow("document missing") << false << QByteArray() << true;
    QTest::newRow("document damaged") << false << QByteArray("0003" "00000001" "0000") << true;
    QTest::newRow("template cancelled") << true << QByteArray() << false;
    QTest::newRow("template without its tag") << true << QByteArray("0003" "00000000") << true;
}

void TestCommands::failedOpenLeavesNoWindow()
{
    QFETCH(bool, isTemplate);
    QFETCH(QByteArray, hex);
    QFETCH(bool, answered);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("refused"));
    // isNull() and not isEmpty(): only a default-constructed array means no file, so a row for an
    // empty file could still be added.
    if (!hex.isNull()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The QFile goes out of scope right after this, which flushes and closes it before the
        // window opens the path.
        file.write(QByteArray::fromHex(hex));
    }
    ScriptedDialogSeam seam;
    ShownMainWindow window;
    window.OnNewFile();
    CMyMdiSubWindow *first = window.getActiveMdiSubWin();
    if (answered) {
        seam.fileAnswers << path;
        // Only a path that was given leads to an attempt and so to the warning; announced for a
        // cancelled dialog it would fail the test.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral(" failed: ")));
    }
    (isTemplate ? window.openTempAct : window.openAct).trigger();
    QCOMPARE(seam.openRequests.size(), 1);
    QCOMPARE(seam.messages.size(), answered ? 1 : 0);
    // No empty window titled with the refused path: the document open before stays active.
    QCOMPARE(window.midArea()->subWindowList().size(), 1);
    QCOMPARE(window.getActiveMdiSubWin(), first);
    // The document opened before also keeps its own name.
    QCOMPARE(first->windowTitle(), QStringLiteral("文件1.qhz"));
}

// A right click on a seal opens no menu in a document opened from a template. The second half does
// the same in a new document and expects one request, which shows that the click and the counter
// work.
void TestCommands::openTemplateHasNoContextMenu()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("one.qhzl"));
    QList<QGraphicsItem *> stored{lineAt(10, 10)};
    QCOMPARE(writeSealTemplate(path, QPixmap(), stored), SealFileStatus::Ok);
    // The template is on disk by now and the list still belongs to the test, so its seal is
    // deleted here.
    qDeleteAll(stored);
    ScriptedDialogSeam seam;
    ShownMainWindow window;
    seam.fileAnswers << path;
    window.OnOpenTemp();
    QCOMPARE(seam.openRequests.size(), 1);
    CMyMdiSubWindow *doc = window.getActiveMdiSubWin();
    QVERIFY(doc);
    QCOMPARE(doc->getSealNum(), 1);
    QGraphicsItem *a = doc->getAllSeals().first();
    // The click needs viewport coordinates, so the centre of the seal is mapped from the scene
    // through the view's present scale and scroll position.
    const QPoint at = doc->getView()->mapFromScene(a->sceneBoundingRect().center());
    doc->show();
    QTest::mouseClick(doc->getView()->viewport(), Qt::RightButton, {}, at);
    QCOMPARE(seam.menuRequests, 0);

    window.OnNewFile();
    CMyMdiSubWindow *fresh = window.getActiveMdiSubWin();
    fresh->show();
    CShuiPXSeal *b = lineAt(10, 10);
    putOnPage(fresh, {b});
    selectOnly(fresh, {b});
    const QPoint inside = fresh->getView()->mapFromScene(b->sceneBoundingRect().center());
    QTest::mouseClick(fresh->getView()->viewport(), Qt::RightButton, {}, inside);
    QCOMPARE(seam.menuRequests, 1);
}

// Page setup works on the printer shared by the window but applies the page size only to the
// active document, and only when the dialog is accepted.
void TestCommands::pageSetup()
{
    ScriptedDialogSeam seam;
    ShownMainWindow window;
    QCustomStatusBar *bar = window.customStatusBar();
    // Without a document the name is kept but not shown.
    seam.dialogAnswers << QDialog::Accepted;
    window.printSetupAct.trigger();
    QCOMPARE(seam.dialogRequests, 1);
    QVERIFY(bar->texts[4]->text().isEmpty());
    QCOMPARE(bar->printerName(), window.sharedPrinter()->printerName());

    window.OnNewFile();
    CMyMdiSubWindow *first = window.getActiveMdiSubWin();
    window.OnNewFile();
    CMyMdiSubWindow *second = window.getActiveMdiSubWin();
    const QSizeF before = first->getPageSize();
    // Changes the printer directly, as the user would in the dialog, since the scripted dialog
    // only returns an answer.
    window.sharedPrinter()->setPageOrientation(QPageLayout::Landscape);
    seam.dialogAnswers << QDialog::Rejected;
    window.OnPrintSetup();
    QCOMPARE(second->getPageSize(), before);
    seam.dialogAnswers << QDialog::Accepted;
    window.OnPrintSetup();
    // Landscape swaps the two sides: a page of w by h becomes h by w. The first document was not
    // active and keeps its size.
    QCOMPARE(second->getPageSize(), QSizeF(before.height(), before.width()));
    QCOMPARE(first->getPageSize(), before);
}

void TestCommands::previewAndPrint()
{
    ScriptedDialogSeam seam;
    ShownMainWindow window;
    window.OnNewFile();
    CMyMdiSubWindow *doc = window.getActiveMdiSubWin();
    putOnPage(doc, {lineAt(30, 30)});
    seam.dialogAnswers << QDialog::Accepted;
    // The preview draws through printPreview onto the printer it is handed.
    QTemporaryDir dir;
    // With an output file set the printer writes a PDF, so the result can be checked without a
    // device.
    window.sharedPrinter()->setOutputFileName(dir.filePath("preview.pdf"));
    window.printReviewAct.trigger();
    QCOMPARE(seam.dialogRequests, 1);
    QCOMPARE(seam.previewTitles, QStringList{QStringLiteral("打印预览")});
    QVERIFY(QFileInfo(dir.filePath("preview.pdf")).size() > 0);

    // A second file name, so that the preview's file cannot be taken for the result of the print
    // command.
    window.sharedPrinter()->setOutputFileName(dir.filePath("print.pdf"));
    seam.dialogAnswers << QDialog::Rejected;
    window.OnPrint();
    // A rejected dialog must stop the command before a painter opens the printer, which would
    // create the file.
    QVERIFY(!QFileInfo::exists(dir.filePath("print.pdf")));
    seam.dialogAnswers << QDialog::Accepted;
    window.printAct.trigger();
    QVERIFY(QFileInfo(dir.filePath("print.pdf")).size() > 0);
}

// Triggers the show and hide entries of the menus and checks the bar and the check mark of its
// action together, since they could drift apart.
void TestCommands::toggles()
{
    ShownMainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(window.customStatusBar()->isVisible());
    window.statusBarAct.trigger();
    QVERIFY(!window.customStatusBar()->isVisible());
    QVERIFY(!window.statusBarAct.isChecked());
    window.statusBarAct.trigger();
    QVERIFY(window.customStatusBar()->isVisible());

    // F6 flips each of the two bars by its own state.
    window.fontToolBar()->hide();
    // The two bars start in opposite states, one shown and one hidden, so after one trigger they
    // must have changed places. Setting both to the same state would fail here.
    window.toolBarAct.trigger();
    QVERIFY(!window.standardToolBar()->isVisible());
    QVERIFY(window.fontToolBar()->isVisible());

    window.menuBarAct.trigger();
    QVERIFY(!window.quickToolBar()->isVisible());
    window.toolPaneAct.trigger();
    QVERIFY(!window.drawingToolBar()->isVisible());
    QVERIFY(!window.toolPaneAct.isChecked());

    // Library entries: shown on the emblem tab, then hidden; marks follow the bar.
    CJiHeBar *bar = window.libraryBar();
    // Starts from a hidden bar, so that the checks below do not depend on how the window opens.
    bar->setVisible(false);
    QVERIFY(!window.sysSealArrayAct.isChecked());
    window.iconArrayAct.trigger();
    QVERIFY(bar->isVisible() && bar->isShowIconBarStyle());
    QVERIFY(window.iconArrayAct.isChecked());
    QVERIFY(!window.sysSealArrayAct.isChecked());
    window.iconArrayAct.trigger();
    QVERIFY(!bar->isVisible());
    QVERIFY(!window.iconArrayAct.isChecked());
    window.sealArrayAct.trigger();
    QVERIFY(bar->isVisible() && bar->isShowLibBarStyle());

    window.propertyDlgAct.trigger();
    QVERIFY(window.propertyDlg()->isVisible());
    QVERIFY(window.propertyDlgAct.isChecked());
    // Stands for the user closing the dialog itself; the menu entry has to lose its mark although
    // it was not used.
    emit window.propertyDlg()->PropertyDlgClose();
    QVERIFY(!window.propertyDlgAct.isChecked());

    // The Chinese-fonts entry only follows the font bar; choosing it changes nothing.
    window.onlyChineseFontAct.trigger();
    QVERIFY(!window.onlyChineseFontAct.isChecked());
    window.OnOnlyListChinese(true);
    QVERIFY(window.onlyChineseFontAct.isChecked());

    window.sayOkAtSendAct.trigger();
    QVERIFY(!window.isShowOptionsOnSend());
}

// The tst_commands.moc file included after this line holds the meta-object of the Q_OBJECT class
// above. Qt Test finds the slots through it, and without it the program does not link.
SEAL_TEST_MAIN(TestCommands)
#include "tst_commands.moc"
