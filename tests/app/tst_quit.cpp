// Quitting and closing with unsaved documents: every document asks, and work is only
// dropped after 否; a cancelled save dialog or a failed write keeps the window open.
#include "app/MainWindow.h"
#include "document/DialogSeam.h"
#include "shellfixture.h"
#include "support/sealtest.h"

#include <QDir>
#include <QFile>
#include <QPointer>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

enum Trigger { QuitKeys, CloseButton };

// A row keeps its lists in step: answers holds one entry for each question expected, and files one
// entry for each 是 among them. A document that is not modified gets no answer, so answers can be
// shorter than modified.
struct Case
{
    const char *name;
    QList<bool> modified;                        // per document, in the order of New
    QList<QMessageBox::StandardButton> answers;  // in the order the questions come
    QStringList files;                           // save dialog answers; "" cancels
    bool quits;
    // Indices count positions in modified, so 0 is the oldest document and the last one asked.
    QList<int> left;                             // documents still open (indices)
    QStringList written;
};

// Counts by icon because a failed write puts one more message into the seam, which must not pass
// for a question.
int questionsIn(const ScriptedDialogSeam &seam)
{
    int count = 0;
    for (const SealMessage &message : seam.messages)
        count += message.icon == QMessageBox::Question ? 1 : 0;
    return count;
}

} // namespace

// QFETCH and addColumn need the enum as a metatype, and the macro has to stand at global scope,
// outside the unnamed namespace.
Q_DECLARE_METATYPE(Trigger)

class TestQuit : public QObject
{
    Q_OBJECT

private slots:
    void quit_data();
    void quit();
    void closeEntries_data();
    void closeEntries();
};

void TestQuit::quit_data()
{
    using B = QMessageBox::StandardButton;
    // The columns must keep the order and types in which the rows are streamed below, and their
    // names must match the QFETCH calls in quit().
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
        {"是, folder unusable", {true}, {B::Yes}, {"plain/章一.qhz"}, false, {0}, {}},
        {"several, all answered", {true, true}, {B::Yes, B::No}, {"章二"}, true, {},
         {"章二.qhz"}},
        {"several, the last asked cancels", {true, false, true}, {B::No, B::Yes}, {""},
         false, {0}, {}},
        {"several, the first asked fails to write", {true, true, true}, {B::Yes},
         {"plain/章三.qhz"}, false, {0, 1, 2}, {}},
    };
    // Each case runs once per trigger, so both ways out must give the same result; the suffix
    // keeps the row names apart.
    for (Trigger trigger : {QuitKeys, CloseButton}) {
        for (const Case &c : cases) {
            const QString name = QString::fromUtf8(c.name)
                                 + (trigger == QuitKeys ? QStringLiteral(", Alt+F4")
                                                        : QStringLiteral(", close button"));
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

    // The directory and the seam are declared before the window, so they are destroyed after it
    // and are still there while it is torn down.
    QTemporaryDir dir;
    // A path under a regular file can be opened by nobody, root included.
    QFile plain(dir.filePath(QStringLiteral("plain")));
    QVERIFY(plain.open(QIODevice::WriteOnly));
    plain.close();
    ScriptedDialogSeam seam;
    seam.messageAnswers = answers;
    // An empty entry becomes a null string and must not go through filePath(), which would turn it
    // into a path inside the directory instead of a cancelled dialog.
    for (const QString &file : files)
        seam.fileAnswers << (file.isEmpty() ? QString() : dir.filePath(file));

    ShownMainWindow window;
    QVERIFY(window.exposed);
    // A QPointer becomes null when its document is destroyed, which is how the loop further down
    // tells closed documents from open ones.
    QList<QPointer<CMyMdiSubWindow>> documents;
    for (bool change : modified) {
        window.OnNewFile();
        CMyMdiSubWindow *document = window.getActiveMdiSubWin();
        putOnPage(document, {lineAt(30, 30)});
        // Set after the line is put on the page, so that the row's value stands whatever the
        // drawing did to the flag.
        document->setDocModidy(change);
        documents << document;
    }
    // Looks at the first file only, so a row that expects a failed write has to put that path
    // first.
    const bool failsToWrite = !files.isEmpty() && files.first().startsWith(QLatin1String("plain/"));
    // Has to be registered before the trigger. It also makes the warning compulsory: the test
    // fails if no matching message arrives.
    if (failsToWrite)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Saving ")));

    if (trigger == QuitKeys) {
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QTest::keyClick(&window, Qt::Key_F4, Qt::AltModifier);
    } else {
        // What the window manager's close button does.
        QCOMPARE(static_cast<QWidget &>(window).close(), quits);
    }
    // Deferred deletions normally wait for the event loop. Without this call a closed document
    // could still be alive when the pointers are checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    QCOMPARE(window.isVisible(), !quits);
    QCOMPARE(questionsIn(seam), int(answers.size()));
    QCOMPARE(seam.saveRequests.size(), int(files.size()));
    // With an unusable folder one question is answered 是, one save dialog opens and one failure
    // message follows: 1 question, 1 request, 2 messages.
    QCOMPARE(seam.messages.size(), int(answers.size()) + (failsToWrite ? 1 : 0));
    QCOMPARE(window.midArea()->subWindowList().size(), int(left.size()));
    // Checks which documents survive, not just how many. With {true, false, true}, answers 否 then
    // 是 and a cancelled dialog, document 2 is dropped, 1 closes unasked and only 0 remains.
    for (int i = 0; i < documents.size(); ++i) {
        QCOMPARE(!documents.at(i).isNull(), left.contains(i));
        // What stays open keeps its work, still to be saved.
        if (documents.at(i))
            QCOMPARE(documents.at(i)->docIsModify(), modified.at(i));
    }
    // Lists whatever the run left in the directory, so an unexpected file fails the row too. The
    // typed name 章一 must come out as 章一.qhz.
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
    QTest::addColumn<int>("left");
    // Two modified documents; the newer one is active.
    QTest::newRow("关闭, 是, dialog cancelled") << false << QList<B>{B::Yes} << QStringList{""} << 2;
    QTest::newRow("关闭, 是, folder unusable")
        << false << QList<B>{B::Yes} << QStringList{"plain/章.qhz"} << 2;
    QTest::newRow("关闭, 是, saved") << false << QList<B>{B::Yes} << QStringList{"章"} << 1;
    QTest::newRow("关闭, 否") << false << QList<B>{B::No} << QStringList() << 1;
    // Unlike quitting, closing all goes on after a cancel: the newer document stays open, the
    // older is still asked, answered 否 and closed, which leaves 1.
    QTest::newRow("关闭所有, each asked, one cancels")
        << true << QList<B>{B::Yes, B::No} << QStringList{""} << 1;
    QTest::newRow("关闭所有, one fails to write")
        << true << QList<B>{B::No, B::Yes} << QStringList{"plain/章.qhz"} << 1;
    QTest::newRow("关闭所有, 否 twice") << true << QList<B>{B::No, B::No} << QStringList() << 0;
}

// Runs the two close actions on a pair of modified documents, so each document reached must ask.
// It checks how many stay open, not which ones.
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
    // Holds for every row, including the one that leaves no document: these actions close
    // documents, never the main window.
    QVERIFY(window.isVisible());
}

SEAL_TEST_MAIN(TestQuit)
#include "tst_quit.moc"
