// Quitting and closing with unsaved documents: every document asks, and work is only
// dropped after 否; a cancelled save dialog or a failed write keeps the window open.
#include "app/MainWindow.h"
#include "document/DialogSeam.h"
#include "shellfixture.h"
#include "support/sealtest.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPointer>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>

namespace {

// Drives a real main window holding documents marked changed or unchanged, gives the quit and
// close commands, and checks which documents survive, what was asked and which files reached the
// disk. Two of the tests feed a scripted dialog seam with answers before the command and count
// afterwards what it recorded. The third lets the real message boxes run and answers them from a
// timer, because the command does not return while a box is open. All three flush deferred
// deletions before they look at the documents, so a closed one is really gone by then.
enum Trigger { QuitKeys, CloseButton };

// One row of quit(). The lengths matter as much as the contents: answers has one entry per
// expected question and files one per expected save dialog, and quit() compares both with what the
// seam recorded.
struct Case
{
    const char *name;
    QList<bool> modified;                        // per document, in the order of New
    QList<QMessageBox::StandardButton> answers;  // in the order the questions come
    QStringList files;                           // save dialog answers; "" cancels
    bool quits;
    QList<int> left;                             // documents still open (indices)
    // File names relative to the temporary directory, with the suffix that saving adds: the typed
    // name 章一 is expected as 章一.qhz.
    QStringList written;
};

// Counts by icon because the seam also records the message about a failed write, which is no
// question. In the row with three documents whose first save fails, the seam holds two messages
// but one question.
int questionsIn(const ScriptedDialogSeam &seam)
{
    int count = 0;
    for (const SealMessage &message : seam.messages)
        count += message.icon == QMessageBox::Question ? 1 : 0;
    return count;
}

// Answers each real message box as a person does, from a timer while the box runs:
// "Escape" presses the key on the active modal widget, "close" closes the box as its
// title-bar button does, any other answer clicks the button of that text. A box beyond
// the answers is escaped. Keeps what each box showed and which document was in front.
class BoxAnswerer : public QObject
{
public:
    // Must be built before the command that opens a box, since that command blocks until the box
    // is answered. The box's own event loop keeps the timer running. The window is held by
    // reference, so it has to outlive this object.
    BoxAnswerer(MainWindow &main, const QStringList &answers) : main(main), answers(answers)
    {
        connect(&timer, &QTimer::timeout, this, &BoxAnswerer::poll);
        timer.start(5);
    }

    struct Seen
    {
        QString title;
        QString text;
        QStringList buttons;
        QString front; // the title of the document in front
    };
    QList<Seen> seen;
    int otherDialogs = 0;

private:
    void poll()
    {
        QWidget *modal = QApplication::activeModalWidget();
        // A tick with no visible modal widget does nothing, and the next one looks again 5 ms
        // later.
        if (!modal || !modal->isVisible())
            return;
        auto *box = qobject_cast<QMessageBox *>(modal);
        if (!box) {
            // Any other modal dialog is counted and rejected, so that its loop ends instead of
            // hanging the test; the caller then requires the count to be 0.
            ++otherDialogs;
            if (auto *dialog = qobject_cast<QDialog *>(modal))
                dialog->reject();
            return;
        }
        // Read before the box is answered, because the answer may close this document and bring
        // another to the front. With no active document the title stays empty.
        QMdiSubWindow *front = main.midArea()->activeSubWindow();
        Seen shown{box->windowTitle(), box->text(), {}, front ? front->windowTitle() : QString()};
        for (QAbstractButton *button : box->buttons())
            shown.buttons << button->text();
        // Button order in a message box follows the platform's style; sorting gives one order to
        // compare with, 取消, 否, 是.
        shown.buttons.sort();
        seen << shown;
        // Falling back to Escape ends a box nobody expected. It is still added to seen, so the
        // test fails on the count and does not hang.
        const QString answer = answers.isEmpty() ? QStringLiteral("Escape") : answers.takeFirst();
        if (answer == QLatin1String("Escape")) {
            QTest::keyClick(box, Qt::Key_Escape);
        } else if (answer == QLatin1String("close")) {
            box->close();
        } else {
            // If no button has the text, the box stays open; the next tick records it a second
            // time and spends the next answer on it.
            for (QAbstractButton *button : box->buttons()) {
                if (button->text() == answer)
                    QTest::mouseClick(button, Qt::LeftButton);
            }
        }
    }

    MainWindow &main;
    QStringList answers;
    QTimer timer;
};

} // namespace

// Lets Trigger be a column of test data. The macro specialises a Qt template, so it stands outside
// the unnamed namespace.
Q_DECLARE_METATYPE(Trigger)

class TestQuit : public QObject
{
    Q_OBJECT

private slots:
    // QtTest pairs the slots by name: quit() runs once for each row that quit_data() adds, and so
    // for the other two pairs.
    void quit_data();
    void quit();
    void closeEntries_data();
    void closeEntries();
    void realQuestionBox_data();
    void realQuestionBox();
};

void TestQuit::quit_data()
{
    using B = QMessageBox::StandardButton;
    QTest::addColumn<Trigger>("trigger");
    QTest::addColumn<QList<bool>>("modified");
    QTest::addColumn<QList<B>>("answers");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<bool>("quits");
    QTest::addColumn<QList<int>>("left");
    QTest::addColumn<QStringList>("written");
    // The newest document is active and asked first, the others from the most recent.
    const QList<Case> cases{
        {"no change", {false}, {}, {}, true, {}, {}},
        {"否", {true}, {B::No}, {}, true, {}, {}},
        {"是, saved under the typed name", {true}, {B::Yes}, {"章一"}, true, {}, {"章一.qhz"}},
        {"是, dialog cancelled", {true}, {B::Yes}, {""}, false, {0}, {}},
        {"取消", {true}, {B::Cancel}, {}, false, {0}, {}},
        {"several, 否, then Escape", {true, true}, {B::No, ScriptedDialogSeam::Escape}, {},
         false, {0}, {}},
        {"是, folder unusable", {true}, {B::Yes}, {"plain/章一.qhz"}, false, {0}, {}},
        {"several, all answered", {true, true}, {B::Yes, B::No}, {"章二"}, true, {},
         {"章二.qhz"}},
        {"several, the last asked cancels", {true, false, true}, {B::No, B::Yes}, {""},
         false, {0}, {}},
        {"several, the first asked fails to write", {true, true, true}, {B::Yes},
         {"plain/章三.qhz"}, false, {0, 1, 2}, {}},
    };
    // Every case runs with both triggers, ten cases giving twenty rows, since the key and the
    // close button must lead to the same result.
    for (Trigger trigger : {QuitKeys, CloseButton}) {
        for (const Case &c : cases) {
            const QString name = QString::fromUtf8(c.name)
                                 + (trigger == QuitKeys ? QStringLiteral(", Alt+F4")
                                                        : QStringLiteral(", close button"));
            // The values go in by position, so their order and types must match the columns added
            // above.
            QTest::newRow(qPrintable(name)) << trigger << c.modified << c.answers << c.files
                                            << c.quits << c.left << c.written;
        }
    }
}

void TestQuit::quit()
{
    using B = QMessageBox::StandardButton;
    QFETCH(Trigger, trigger);
    QFETCH(QList<bool>, modified);
    QFETCH(QList<B>, answers);
    QFETCH(QStringList, files);
    QFETCH(bool, quits);
    QFETCH(QList<int>, left);
    QFETCH(QStringList, written);

    QTemporaryDir dir;
    // A path under a regular file can be opened by nobody, root included.
    QFile plain(dir.filePath(QStringLiteral("plain")));
    QVERIFY(plain.open(QIODevice::WriteOnly));
    plain.close();
    // Declared before the window, so it is destroyed after it and can still answer while the
    // window goes away.
    ScriptedDialogSeam seam;
    seam.messageAnswers = answers;
    // An empty name has to stay an empty string. Passed through filePath() it would become the
    // directory's own path, which is no cancelled dialog.
    for (const QString &file : files)
        seam.fileAnswers << (file.isEmpty() ? QString() : dir.filePath(file));

    ShownMainWindow window;
    QVERIFY(window.exposed);
    // A QPointer turns null when its document is deleted, so the checks below can ask about closed
    // documents without touching freed memory.
    QList<QPointer<CMyMdiSubWindow>> documents;
    for (bool change : modified) {
        window.OnNewFile();
        CMyMdiSubWindow *document = window.getActiveMdiSubWin();
        putOnPage(document, {lineAt(30, 30)});
        // Set after the line is placed, so that the row's value stands whatever placing did to the
        // flag.
        document->setDocModidy(change);
        documents << document;
    }
    // Looking at the first name is enough because no row has more than one.
    const bool failsToWrite = !files.isEmpty() && files.first().startsWith(QLatin1String("plain/"));
    // Has to be set before the save. It also demands the warning: QtTest fails the row if no
    // matching message arrives.
    if (failsToWrite)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Saving ")));

    if (trigger == QuitKeys) {
        window.activateWindow();
        // Shortcuts work in the active window, so the key waits for activation.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QTest::keyClick(&window, Qt::Key_F4, Qt::AltModifier);
    } else {
        // What the window manager's close button does.
        QCOMPARE(static_cast<QWidget &>(window).close(), quits);
    }
    // deleteLater() waits for an event loop, and none runs here. Without this flush a closed
    // document could still be counted as open.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    QCOMPARE(window.isVisible(), !quits);
    QCOMPARE(questionsIn(seam), int(answers.size()));
    QCOMPARE(seam.saveRequests.size(), int(files.size()));
    // A failed write adds one message to the questions.
    QCOMPARE(seam.messages.size(), int(answers.size()) + (failsToWrite ? 1 : 0));
    QCOMPARE(window.midArea()->subWindowList().size(), int(left.size()));
    for (int i = 0; i < documents.size(); ++i) {
        // In the row with documents 0 and 2 modified, 否 drops 2, the unmodified 1 goes unasked,
        // and the cancelled dialog keeps 0: left is {0}.
        QCOMPARE(!documents.at(i).isNull(), left.contains(i));
        // What stays open keeps its work, still to be saved.
        if (documents.at(i))
            QCOMPARE(documents.at(i)->docIsModify(), modified.at(i));
    }
    // Lists what is really on disk, so a file left behind by a failed or cancelled save shows up
    // too.
    QStringList present = QDir(dir.path()).entryList(QDir::Files);
    present.removeOne(QStringLiteral("plain"));
    QCOMPARE(present, written);
}

void TestQuit::closeEntries_data()
{
    using B = QMessageBox::StandardButton;
    QTest::addColumn<bool>("closeAll");
    QTest::addColumn<QList<B>>("answers");
    QTest::addColumn<QStringList>("files");
    // A count here, not indices as in quit().
    QTest::addColumn<int>("left");
    // Two modified documents; the newer one is active.
    QTest::newRow("关闭, 是, dialog cancelled") << false << QList<B>{B::Yes} << QStringList{""} << 2;
    QTest::newRow("关闭, 是, folder unusable")
        << false << QList<B>{B::Yes} << QStringList{"plain/章.qhz"} << 2;
    QTest::newRow("关闭, 是, saved") << false << QList<B>{B::Yes} << QStringList{"章"} << 1;
    QTest::newRow("关闭, 否") << false << QList<B>{B::No} << QStringList() << 1;
    QTest::newRow("关闭, 取消") << false << QList<B>{B::Cancel} << QStringList() << 2;
    QTest::newRow("关闭所有, a cancelled save dialog stops it")
        << true << QList<B>{B::Yes} << QStringList{""} << 2;
    QTest::newRow("关闭所有, 否, then Escape stops it")
        << true << QList<B>{B::No, ScriptedDialogSeam::Escape} << QStringList() << 1;
    // The newer document is dropped by 否, then the older fails to save and stays, which leaves 1.
    QTest::newRow("关闭所有, one fails to write")
        << true << QList<B>{B::No, B::Yes} << QStringList{"plain/章.qhz"} << 1;
    QTest::newRow("关闭所有, 否 twice") << true << QList<B>{B::No, B::No} << QStringList() << 0;
}

void TestQuit::closeEntries()
{
    using B = QMessageBox::StandardButton;
    QFETCH(bool, closeAll);
    QFETCH(QList<B>, answers);
    QFETCH(QStringList, files);
    QFETCH(int, left);
    QTemporaryDir dir;
    QFile plain(dir.filePath(QStringLiteral("plain")));
    QVERIFY(plain.open(QIODevice::WriteOnly));
    plain.close();
    ScriptedDialogSeam seam;
    seam.messageAnswers = answers;
    for (const QString &file : files)
        seam.fileAnswers << (file.isEmpty() ? QString() : dir.filePath(file));
    if (!files.isEmpty() && files.first().startsWith(QLatin1String("plain/")))
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Saving ")));
    ShownMainWindow window;
    for (int i = 0; i < 2; ++i) {
        window.OnNewFile();
        putOnPage(window.getActiveMdiSubWin(), {lineAt(30, 30)});
        window.getActiveMdiSubWin()->setDocModidy(true);
    }
    (closeAll ? window.closeAllAct : window.closeAct).trigger();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(questionsIn(seam), int(answers.size()));
    QCOMPARE(seam.saveRequests.size(), int(files.size()));
    QCOMPARE(window.midArea()->subWindowList().size(), left);
    // What stays open keeps its work, still to be saved.
    for (QMdiSubWindow *open : window.midArea()->subWindowList())
        QVERIFY(qobject_cast<CMyMdiSubWindow *>(open)->docIsModify());
    // Closing documents never closes the window, even in the row where none is left.
    QVERIFY(window.isVisible());
}

void TestQuit::realQuestionBox_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QStringList>("answers");
    // Has one entry per expected box. With 否 and then close, document 1 is asked about and
    // dropped, then document 0 comes to the front: {1, 0}.
    QTest::addColumn<QList<int>>("asked"); // the document in front at each question
    QTest::addColumn<QList<int>>("left");
    // Two modified documents, 文件1.qhz (0) and 文件2.qhz (1); the newer one is active.
    QTest::newRow("关闭, Escape") << "关闭" << QStringList{"Escape"} << QList<int>{1}
                                << QList<int>{0, 1};
    QTest::newRow("关闭, the box's close button")
        << "关闭" << QStringList{"close"} << QList<int>{1} << QList<int>{0, 1};
    QTest::newRow("全部关闭, Escape")
        << "全部关闭" << QStringList{"Escape"} << QList<int>{1} << QList<int>{0, 1};
    QTest::newRow("全部关闭, 否, then the box's close button")
        << "全部关闭" << QStringList{"否", "close"} << QList<int>{1, 0} << QList<int>{0};
    QTest::newRow("退出, Escape") << "退出" << QStringList{"Escape"} << QList<int>{1}
                                << QList<int>{0, 1};
    QTest::newRow("退出, 否, then Escape")
        << "退出" << QStringList{"否", "Escape"} << QList<int>{1, 0} << QList<int>{0};
}

// The toolkit's own box, no seam: Escape and the close button keep the work and stop the
// command, and each document is in front while it is asked about.
void TestQuit::realQuestionBox()
{
    QFETCH(QString, command);
    QFETCH(QStringList, answers);
    QFETCH(QList<int>, asked);
    QFETCH(QList<int>, left);
    ShownMainWindow window;
    QVERIFY(window.exposed);
    QList<QPointer<CMyMdiSubWindow>> documents;
    for (int i = 0; i < 2; ++i) {
        window.OnNewFile();
        CMyMdiSubWindow *document = window.getActiveMdiSubWin();
        putOnPage(document, {lineAt(30 + 20 * i, 30)});
        document->setDocModidy(true);
        documents << document;
    }
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));

    // Declared after the window it refers to, so it is destroyed first.
    BoxAnswerer answerer(window, answers);
    if (command == QLatin1String("关闭"))
        window.closeAct.trigger(); // the entry has no keys
    else if (command == QLatin1String("全部关闭"))
        QTest::keyClick(&window, Qt::Key_F4, Qt::ControlModifier);
    else
        QTest::keyClick(&window, Qt::Key_F4, Qt::AltModifier);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // No row answers 是, so no save dialog may appear.
    QCOMPARE(answerer.otherDialogs, 0);
    // Checked before the loop: a mismatch returns here, which keeps at(i) in range.
    QCOMPARE(answerer.seen.size(), int(asked.size()));
    for (int i = 0; i < asked.size(); ++i) {
        const BoxAnswerer::Seen &box = answerer.seen.at(i);
        QCOMPARE(box.title, QStringLiteral("询问"));
        QCOMPARE(box.text, QStringLiteral("文件尚未保存，是否要保存文件?"));
        QCOMPARE(box.buttons, QStringList({"取消", "否", "是"}));
        // Indices start at 0 and the titles at 1, so index 1 stands for 文件2.qhz.
        QCOMPARE(box.front, QStringLiteral("文件%1.qhz").arg(asked.at(i) + 1));
    }
    // Holds for 退出 as well, because each of its rows ends with Escape.
    QVERIFY(window.isVisible());
    QCOMPARE(window.midArea()->subWindowList().size(), int(left.size()));
    for (int i = 0; i < documents.size(); ++i) {
        QCOMPARE(!documents.at(i).isNull(), left.contains(i));
        if (documents.at(i))
            QVERIFY(documents.at(i)->docIsModify());
    }
}

SEAL_TEST_MAIN(TestQuit)
#include "tst_quit.moc"
