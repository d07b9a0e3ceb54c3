// File commands that could lose work or report a failure as success: printing to a file
// that cannot be written, a template saved over an open document, a file opened twice.
#include "app/MainWindow.h"
#include "core/SealFactory.h"
#include "document/DialogSeam.h"
#include "document/SealDocFile.h"
#include "document/sealfolders.h"
#include "seals/CYuanGSeal.h"
#include "shellfixture.h"
#include "support/sealtest.h"

#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <memory>

namespace {
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeAll(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A file system of one 4 KB page, mounted while it lives (the machine may not allow it).
struct SmallDisk
{
    explicit SmallDisk(const QString &folder) : folder(folder)
    {
        mounted = QDir().mkpath(folder)
                  && QProcess::execute(QStringLiteral("mount"),
                                       {QStringLiteral("-t"), QStringLiteral("tmpfs"),
                                        QStringLiteral("-o"), QStringLiteral("size=4k"),
                                        QStringLiteral("tmpfs"), folder})
                         == 0;
    }
    ~SmallDisk()
    {
        if (mounted)
            QProcess::execute(QStringLiteral("umount"), {folder});
    }
    QString folder;
    bool mounted = false;
};

CMyMdiSubWindow *newDocumentWithSeal(MainWindow &window, double x)
{
    window.OnNewFile();
    CMyMdiSubWindow *doc = window.getActiveMdiSubWin();
    auto *seal = static_cast<CSealBase *>(createSeal(ST_YUANG));
    seal->SetCenterPt(QPointF(x, 60));
    putOnPage(doc, {seal});
    selectOnly(doc, {seal});
    window.OnSelectionChanged();
    return doc;
}

void pressKeys(MainWindow &window, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QTest::keyClick(&window, key, modifiers);
}
} // namespace

class TestFileCommands : public QObject
{
    Q_OBJECT

private slots:
    void printToFile_data();
    void printToFile();
    void templateOverOpenDocument_data();
    void templateOverOpenDocument();
    void templateDialogStartsInSealLibs();
    void fileOpenTwice_data();
    void fileOpenTwice();
    void saveAsOverAnotherWindow_data();
    void saveAsOverAnotherWindow();
    void documentDialogStartsInMySeals();
};

void TestFileCommands::printToFile_data()
{
    QTest::addColumn<QString>("place"); // "folder", "under a file", "full disk"
    QTest::addColumn<bool>("older");    // a file of that name is there already
    QTest::addColumn<QString>("reason");
    QTest::newRow("a folder that can be written") << "folder" << false << QString();
    QTest::newRow("over an older file") << "folder" << true << QString();
    QTest::newRow("a folder that cannot be made (under a file)")
        << "under a file" << false << QStringLiteral("文件打开出错！");
    QTest::newRow("a full disk") << "full disk" << false << QStringLiteral("文件写入出错！");
    QTest::newRow("a full disk, an older file there")
        << "full disk" << true << QStringLiteral("文件写入出错！");
}

// 打印 (Ctrl+P) to a PDF file: the page is there whole, or the user is told and no empty
// or cut file is left (an older one stays as it was).
void TestFileCommands::printToFile()
{
    QFETCH(QString, place);
    QFETCH(bool, older);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    QString folder = dir.path();
    std::unique_ptr<SmallDisk> disk;
    if (place == "under a file") {
        QVERIFY(writeAll(dir.filePath("plain"), "plain"));
        folder = dir.filePath("plain");
    } else if (place == "full disk") {
        disk = std::make_unique<SmallDisk>(dir.filePath("disk"));
        if (!disk->mounted)
            QSKIP("no small file system can be mounted here (needs root and tmpfs)");
        folder = disk->folder;
    }
    const QString pdf = folder + "/page.pdf";
    const QByteArray olderBytes("an older page");
    if (older)
        QVERIFY(writeAll(pdf, olderBytes));

    ScriptedDialogSeam seam;
    ShownMainWindow window;
    QVERIFY(window.exposed);
    newDocumentWithSeal(window, 60);
    window.sharedPrinter()->setOutputFormat(QPrinter::PdfFormat);
    window.sharedPrinter()->setOutputFileName(pdf);
    seam.dialogAnswers << QDialog::Accepted;
    if (!reason.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Printing .*page.pdf failed"));
    pressKeys(window, Qt::Key_P, Qt::ControlModifier);
    QCOMPARE(seam.dialogRequests, 1);
    QCOMPARE(window.sharedPrinter()->outputFileName(), pdf);

    const QStringList left = QDir(folder).entryList(QDir::Files | QDir::Hidden);
    if (reason.isEmpty()) {
        QVERIFY(seam.messages.isEmpty());
        const QByteArray bytes = readAll(pdf);
        QVERIFY(bytes.startsWith("%PDF"));
        QVERIFY(bytes.trimmed().endsWith("%%EOF"));
        // More than the small disk holds, so that its rows show a cut write.
        QVERIFY(bytes.size() > 4096);
        QCOMPARE(left, QStringList{"page.pdf"});
        return;
    }
    QCOMPARE(seam.messages.size(), 1);
    QCOMPARE(seam.messages[0].title, QStringLiteral("警告"));
    QCOMPARE(seam.messages[0].text, pdf + reason);
    if (older) {
        QCOMPARE(left, QStringList{"page.pdf"});
        QCOMPARE(readAll(pdf), olderBytes);
    } else {
        QCOMPARE(left, QStringList());
    }
}

void TestFileCommands::templateOverOpenDocument_data()
{
    QTest::addColumn<bool>("sameWindow");
    QTest::addColumn<bool>("print"); // 打印 to a PDF file, else 保存为模版
    QTest::newRow("template, this document's own file") << true << false;
    QTest::newRow("template, a document open in another window") << false << false;
    QTest::newRow("PDF, this document's own file") << true << true;
    QTest::newRow("PDF, a document open in another window") << false << true;
}

// 保存为模版 (Ctrl+T), or 打印 (Ctrl+P) to a PDF, onto a file that an open document holds is
// refused: the document file stays as it was and the document keeps its state.
void TestFileCommands::templateOverOpenDocument()
{
    QFETCH(bool, sameWindow);
    QFETCH(bool, print);
    QTemporaryDir dir;
    ScriptedDialogSeam seam;
    ShownMainWindow window;
    QVERIFY(window.exposed);
    CMyMdiSubWindow *first = newDocumentWithSeal(window, 60);
    const QString path = dir.filePath("合同章.qhz");
    seam.fileAnswers << path;
    window.OnSaveFile();
    QVERIFY(!first->docIsModify());
    const QByteArray saved = readAll(path);
    QVERIFY(!saved.isEmpty());
    if (!sameWindow)
        newDocumentWithSeal(window, 90);
    CMyMdiSubWindow *active = window.getActiveMdiSubWin();
    active->setDocModidy(true);

    // The same file, named through a detour.
    const QString detour = dir.path() + "/./合同章.qhz";
    if (print) {
        window.sharedPrinter()->setOutputFormat(QPrinter::PdfFormat);
        window.sharedPrinter()->setOutputFileName(detour);
        seam.dialogAnswers << QDialog::Accepted;
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Printing to .* refused"));
        pressKeys(window, Qt::Key_P, Qt::ControlModifier);
        QCOMPARE(seam.dialogRequests, 1);
    } else {
        seam.fileAnswers << detour;
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Saving the template .* refused"));
        pressKeys(window, Qt::Key_T, Qt::ControlModifier);
        QCOMPARE(seam.saveRequests.size(), 2);
    }
    QCOMPARE(seam.messages.size(), 1);
    QCOMPARE(seam.messages[0].title, QStringLiteral("警告"));
    QVERIFY(seam.messages[0].text.contains(QStringLiteral("合同章.qhz")));
    QCOMPARE(readAll(path), saved);
    QVERIFY(active->docIsModify());
    QCOMPARE(window.midArea()->subWindowList().size(), sameWindow ? 1 : 2);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"合同章.qhz"});

    // Another name is written.
    if (print) {
        const QString pdf = dir.filePath("合同章.pdf");
        window.sharedPrinter()->setOutputFileName(pdf);
        seam.dialogAnswers << QDialog::Accepted;
        pressKeys(window, Qt::Key_P, Qt::ControlModifier);
        QCOMPARE(seam.messages.size(), 1);
        QVERIFY(readAll(pdf).startsWith("%PDF"));
        return;
    }
    const QString other = dir.filePath("合同章模版.qhzl");
    seam.fileAnswers << other;
    pressKeys(window, Qt::Key_T, Qt::ControlModifier);
    QCOMPARE(seam.messages.size(), 1);
    QList<QGraphicsItem *> items;
    QCOMPARE(readSealTemplate(other, items), SealFileStatus::Ok);
    QCOMPARE(items.size(), 1);
    qDeleteAll(items);
}

// The template dialog of a saved document starts in SealLibs with the document's name.
void TestFileCommands::templateDialogStartsInSealLibs()
{
    QTemporaryDir dir;
    setSealLibraryRoot(dir.path());
    ScriptedDialogSeam seam;
    ShownMainWindow window;
    newDocumentWithSeal(window, 60);
    seam.fileAnswers << dir.filePath("My Seals/合同章.v2.qhz");
    QVERIFY(QDir(dir.path()).mkdir("My Seals"));
    window.OnSaveFile();
    pressKeys(window, Qt::Key_T, Qt::ControlModifier);
    setSealLibraryRoot(QString());
    QCOMPARE(seam.saveRequests.size(), 2);
    QCOMPARE(seam.saveRequests[1].dir, dir.path() + "/SealLibs/合同章");
    QCOMPARE(seam.saveRequests[1].filter, QStringLiteral("印章文件(*.qhzl)"));
}

void TestFileCommands::fileOpenTwice_data()
{
    QTest::addColumn<bool>("throughLink");
    QTest::newRow("the same name") << false;
    QTest::newRow("through a symbolic link") << true;
}

// 打开 (Ctrl+O) of a file that is open already brings its window to the front: no second
// window, and the first keeps its unsaved additions.
void TestFileCommands::fileOpenTwice()
{
    QFETCH(bool, throughLink);
    QTemporaryDir dir;
    const QString path = dir.filePath("合同章.qhz");
    QList<QGraphicsItem *> stored{static_cast<CSealBase *>(createSeal(ST_YUANG))};
    QCOMPARE(writeSealDocument(path, stored), SealFileStatus::Ok);
    qDeleteAll(stored);
    const QString link = dir.filePath("link.qhz");
    QVERIFY(QFile::link(path, link));

    ScriptedDialogSeam seam;
    ShownMainWindow window;
    QVERIFY(window.exposed);
    seam.fileAnswers << path;
    pressKeys(window, Qt::Key_O, Qt::ControlModifier);
    CMyMdiSubWindow *opened = window.getActiveMdiSubWin();
    QVERIFY(opened);
    QCOMPARE(opened->getSealNum(), 1);
    putOnPage(opened, {lineAt(40, 40)});
    opened->setDocModidy(true);
    window.OnNewFile();
    QVERIFY(window.getActiveMdiSubWin() != opened);

    seam.fileAnswers << (throughLink ? link : path);
    pressKeys(window, Qt::Key_O, Qt::ControlModifier);
    QCOMPARE(seam.openRequests.size(), 2);
    QCOMPARE(window.midArea()->subWindowList().size(), 2);
    QCOMPARE(window.getActiveMdiSubWin(), opened);
    QCOMPARE(opened->getSealNum(), 2);
    QVERIFY(opened->docIsModify());
    QVERIFY(seam.messages.isEmpty());
}

namespace {
// 文件 -> 保存为 with the keys a person uses: Alt+F opens the menu, A picks the entry.
void saveAsThroughMenu(MainWindow &window)
{
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QTest::keyClick(&window, Qt::Key_F, Qt::AltModifier);
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    QVERIFY(menu);
    QTest::keyClick(menu, Qt::Key_A);
}
} // namespace

void TestFileCommands::saveAsOverAnotherWindow_data()
{
    QTest::addColumn<bool>("otherWindow"); // the name is the file of the other window
    QTest::newRow("the file of another window") << true;
    QTest::newRow("the document's own file") << false;
}

// 保存为 onto the file of a document open in another window is refused: whichever window
// saved last would otherwise drop the other's work. Its own file is simply saved.
void TestFileCommands::saveAsOverAnotherWindow()
{
    QFETCH(bool, otherWindow);
    QTemporaryDir dir;
    ScriptedDialogSeam seam;
    ShownMainWindow window;
    CMyMdiSubWindow *first = newDocumentWithSeal(window, 60);
    const QString firstPath = dir.filePath("合同章.qhz");
    seam.fileAnswers << firstPath;
    window.OnSaveFile();
    const QByteArray saved = readAll(firstPath);
    QVERIFY(!saved.isEmpty());
    CMyMdiSubWindow *second = first;
    if (otherWindow) {
        second = newDocumentWithSeal(window, 90);
        putOnPage(second, {lineAt(40, 40)});
    }
    second->setDocModidy(true);

    seam.fileAnswers << firstPath;
    if (otherWindow)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Saving .* refused"));
    saveAsThroughMenu(window);
    QCOMPARE(seam.saveRequests.size(), 2);
    if (otherWindow) {
        QCOMPARE(seam.messages.size(), 1);
        QCOMPARE(seam.messages[0].title, QStringLiteral("警告"));
        QVERIFY(seam.messages[0].text.startsWith(firstPath));
        QCOMPARE(readAll(firstPath), saved);
        QVERIFY(second->docIsModify());
        QVERIFY(second->getFileName().isEmpty());
    } else {
        QVERIFY(seam.messages.isEmpty());
        QVERIFY(!second->docIsModify());
        QCOMPARE(second->getFileName(), firstPath);
    }
}

// The document dialogs start in "My Seals" with the document's own name, not with its
// whole path behind the folder.
void TestFileCommands::documentDialogStartsInMySeals()
{
    QTemporaryDir dir;
    setSealLibraryRoot(dir.path());
    ScriptedDialogSeam seam;
    ShownMainWindow window;
    CMyMdiSubWindow *doc = newDocumentWithSeal(window, 60);
    const QString path = dir.filePath("elsewhere/合同章.v2.qhz");
    QVERIFY(QDir(dir.path()).mkdir("elsewhere"));
    seam.fileAnswers << path;
    window.OnSaveFile();
    saveAsThroughMenu(window);
    // A document whose file was removed asks again, with its name.
    QVERIFY(QFile::remove(path));
    doc->setDocModidy(true);
    seam.fileAnswers << QString();
    pressKeys(window, Qt::Key_S, Qt::ControlModifier);
    setSealLibraryRoot(QString());
    QCOMPARE(seam.saveRequests.size(), 3);
    QCOMPARE(seam.saveRequests[0].dir, dir.path() + "/My Seals/");
    QCOMPARE(seam.saveRequests[1].dir, dir.path() + "/My Seals/合同章");
    QCOMPARE(seam.saveRequests[2].dir, dir.path() + "/My Seals/合同章.v2.qhz");
}

SEAL_TEST_MAIN(TestFileCommands)
#include "tst_filecommands.moc"
