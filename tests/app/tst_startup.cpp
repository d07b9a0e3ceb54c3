// Start-up as the program runs it: the application's names and settings file, the library
// folders on a fresh install, and the toolkit's own dialogs and messages in Chinese.
#include "app/CConvertClient.h"
#include "app/CJiHeBar.h"
#include "app/MainWindow.h"
#include "app/QSealTmpListWidget.h"
#include "app/sealstartup.h"
#include "document/CMyMdiSubWindow.h"
#include "document/DialogSeam.h"
#include "document/LabelGraphicsView.h"
#include "document/sealfolders.h"
#include "seals/CYuanGSeal.h"
#include "shellfixture.h"
#include "support/sealtest.h"

#include <QColorDialog>
#include <QDialog>
#include <QAbstractButton>
#include <QAction>
#include <QDir>
#include <QNetworkAccessManager>
#include <QSignalSpy>
#include <QFile>
#include <QPrintPreviewDialog>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

namespace {
// Shows the real colour dialog and print preview; a timer looks at the dialog once it is
// up, keeps a picture of it and closes it.
class LookingSeam : public DialogSeam
{
public:
    // Keeps what setInstance returns and puts it back in the destructor, so this seam is in force
    // just as long as the object lives. Nested seams must therefore end in reverse order.
    LookingSeam() : previous(DialogSeam::setInstance(this)) {}
    ~LookingSeam() override { DialogSeam::setInstance(previous); }

    QString title;
    bool fullScreen = false;
    QImage picture;
    QStringList buttonTexts;

    QColor getColor(const QColor &initial, QWidget *parent, const QString &caption,
                    QColorDialog::ColorDialogOptions options) override
    {
        // Armed before the base call, because that call runs the dialog modally and returns only
        // after it has closed.
        lookSoon();
        return DialogSeam::getColor(initial, parent, caption, options);
    }
    int execPrintPreview(QPrinter *printer, QWidget *parent,
                         const std::function<void(QPrinter *)> &paint,
                         const QString &caption) override
    {
        lookSoon();
        return DialogSeam::execPrintPreview(printer, parent, paint, caption);
    }

private:
    void lookSoon()
    {
        // Runs inside the dialog's own event loop; the 400 ms leave it time to appear.
        QTimer::singleShot(400, [this] {
            auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            // With no modal dialog up, picture stays null, which the tests check first.
            if (!dialog)
                return;
            title = dialog->windowTitle();
            fullScreen = dialog->windowState() & Qt::WindowFullScreen;
            // A full-screen dialog keeps its size; shrinking it to its contents would spoil the
            // picture.
            if (!fullScreen)
                dialog->adjustSize();
            // Lets the new size and layout take effect before the picture is taken.
            QCoreApplication::processEvents();
            picture = dialog->grab().toImage();
            for (QAbstractButton *button : dialog->findChildren<QAbstractButton *>())
                buttonTexts << button->text();
            // Tool bar commands are actions, and their buttons may show only an icon, so the
            // action texts are gathered as well.
            for (QAction *action : dialog->findChildren<QAction *>())
                buttonTexts << action->text();
            // Ends the modal loop and counts as a cancel. It comes last because the dialog may be
            // gone once the waiting call returns.
            dialog->reject();
        });
    }
    DialogSeam *previous;
};
} // namespace

class TestStartup : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void namesAndSettingsFile();
    void libraryFolders_data();
    void libraryFolders();
    void freshHomeUsesDataFolder();
    void colourDialogInChinese();
    void printPreviewInChinese();
    void networkFailureInChinese();
    void noServiceSendsNothing();
};

void TestStartup::initTestCase()
{
    // Must run before the tests, since the default QSettings and QStandardPaths build their paths
    // from these names. A failure in initTestCase keeps the other tests from running.
    setSealApplicationNames();
    QVERIFY2(installSealTranslations(*QCoreApplication::instance()),
             "the toolkit's translations (qt6-translations-l10n) are not installed");
}

void TestStartup::namesAndSettingsFile()
{
    QCOMPARE(QCoreApplication::organizationName(), QStringLiteral("Inkfold"));
    QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("sealdesigner"));
    // Only the end of the path is compared, as the configuration folder before it depends on the
    // user.
    QVERIFY2(QSettings().fileName().endsWith(QStringLiteral("/Inkfold/sealdesigner.conf")),
             qPrintable(QSettings().fileName()));
}

void TestStartup::libraryFolders_data()
{
    QTest::addColumn<bool>("programWritable");
    QTest::addColumn<bool>("dataWritable");
    // Both folders can be written here, so this row shows that the program folder is preferred.
    QTest::newRow("program folder can be written") << true << true;
    QTest::newRow("installed program: the user's data folder") << false << true;
    QTest::newRow("neither can be written") << false << false;
}

void TestStartup::libraryFolders()
{
    QFETCH(bool, programWritable);
    QFETCH(bool, dataWritable);
    QTemporaryDir scratch;
    // A folder below a plain file can never be made: that stands for one that cannot be
    // written (the tests may run with every right).
    QFile blocker(scratch.filePath("plain-file"));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QString program = programWritable ? scratch.filePath("program") : blocker.fileName() + "/program";
    const QString data = dataWritable ? scratch.filePath("data/Inkfold/sealdesigner")
                                      : blocker.fileName() + "/data";
    // Only the program folder is made beforehand. The data folder does not exist yet, so in the
    // second row prepareSealLibraryFolders has to create the whole path data/Inkfold/sealdesigner.
    if (programWritable)
        QVERIFY(QDir().mkpath(program));
    // The root is shared by the whole process; clearing it keeps an earlier row's folder out of
    // this one.
    setSealLibraryRoot(QString());

    const QString root = prepareSealLibraryFolders(program, data);
    // The program folder wins, then the data folder, then an empty string: false and true give
    // data, false twice gives the empty string.
    const QString expected = programWritable ? program : dataWritable ? data : QString();
    QCOMPARE(root, expected);
    if (!expected.isEmpty()) {
        for (const char *name : {"SealIcons", "SealLibs", "My Seals"})
            QVERIFY2(QFileInfo(expected + "/" + name).isDir(), name);
        QCOMPARE(sealLibraryRoot(), expected);
        QCOMPARE(CJiHeBar::libraryRoot(), expected);
    } else {
        // The empty result is not the root in use: sealLibraryRoot then answers with the folder of
        // the executable.
        QCOMPARE(sealLibraryRoot(), QCoreApplication::applicationDirPath());
    }
    // Folders there already are kept with what they hold.
    if (programWritable) {
        QFile keep(program + "/SealLibs/kept.qhzl");
        QVERIFY(keep.open(QIODevice::WriteOnly));
        keep.close();
        QCOMPARE(prepareSealLibraryFolders(program, data), program);
        QVERIFY(QFile::exists(program + "/SealLibs/kept.qhzl"));
    }
    setSealLibraryRoot(QString());
}

void TestStartup::freshHomeUsesDataFolder()
{
    QTemporaryDir home;
    // Saved for the end of the test, because the environment belongs to the whole process.
    const QByteArray oldHome = qgetenv("HOME"), oldData = qgetenv("XDG_DATA_HOME");
    qputenv("HOME", home.path().toLocal8Bit());
    // XDG_DATA_HOME takes precedence over HOME, so it must be unset for the temporary home to
    // decide the data path.
    qunsetenv("XDG_DATA_HOME");
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QCOMPARE(data, home.path() + "/.local/share/Inkfold/sealdesigner");
    // A plain file named "program" makes "program/bin" impossible to create, which forces the
    // choice of the data folder.
    QFile blocker(home.filePath("program"));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    QCOMPARE(prepareSealLibraryFolders(blocker.fileName() + "/bin", data), data);
    // The library bar and the save dialogs then start there.
    {
        // The block ends the bar, the window and the seam before the root and the environment are
        // put back.
        ScriptedDialogSeam seam;
        CJiHeBar bar;
        QCOMPARE(bar.tmpList()->count(), 0);
        CMyMdiSubWindow window;
        auto *seal = new CYuanGSeal();
        QList<QGraphicsItem *> items{seal};
        window.getView()->addSealItems(items);
        seal->setSelected(true);
        window.saveAsTemp();
        window.save();
        QCOMPARE(seam.saveRequests.size(), 2);
        // Requests are kept in call order: the first is from saveAsTemp, the second from save. The
        // closing slash demands a path inside the folder, not one that merely begins with its
        // name.
        QVERIFY(seam.saveRequests[0].dir.startsWith(data + "/SealLibs/"));
        QVERIFY(seam.saveRequests[1].dir.startsWith(data + "/My Seals/"));
    }
    setSealLibraryRoot(QString());
    qputenv("HOME", oldHome);
    if (!oldData.isEmpty())
        qputenv("XDG_DATA_HOME", oldData);
}

void TestStartup::colourDialogInChinese()
{
    LookingSeam seam;
    ShownMainWindow window;
    window.OnNewFile();
    CMyMdiSubWindow *doc = window.getActiveMdiSubWin();
    auto *seal = new CYuanGSeal();
    putOnPage(doc, {seal});
    selectOnly(doc, {seal});
    // Returns only after the seam's timer has cancelled the dialog, so the seam's fields are
    // filled from here on.
    window.OnSetColor();
    QVERIFY(!seam.picture.isNull());
    QVERIFY(seam.picture.save(QDir(sealTestOutputDir()).filePath("colour_dialog_zh.png")));
    QCOMPARE(seam.title, QStringLiteral("选择颜色"));
    QVERIFY2(seam.buttonTexts.contains(QStringLiteral("取消")), qPrintable(seam.buttonTexts.join('|')));
    // This text is a label, not a button or an action, so it is missing from buttonTexts and the
    // translator is asked directly.
    QCOMPARE(QCoreApplication::translate("QColorDialog", "&Basic colors"),
             QStringLiteral("基本颜色(&B)"));
    QCOMPARE(seal->sealColor, QColor(Qt::red)); // cancelled: unchanged
}

void TestStartup::printPreviewInChinese()
{
    LookingSeam seam;
    ShownMainWindow window;
    window.OnNewFile();
    CMyMdiSubWindow *doc = window.getActiveMdiSubWin();
    putOnPage(doc, {new CYuanGSeal()});
    // Blocks in the same way until the timer closes the preview.
    window.printReviewAct.trigger();
    QVERIFY(!seam.picture.isNull());
    QVERIFY(seam.picture.save(QDir(sealTestOutputDir()).filePath("print_preview_zh.png")));
    QCOMPARE(seam.title, QStringLiteral("打印预览"));
    QVERIFY(seam.fullScreen);
    // The preview's own commands speak Chinese.
    for (const char *text : {"放大", "缩小", "适应页面", "打印设置", "打印"})
        QVERIFY2(seam.buttonTexts.contains(QString::fromUtf8(text)), qPrintable(seam.buttonTexts.join('|')));
}

void TestStartup::networkFailureInChinese()
{
    ScriptedDialogSeam seam;
    QObject owner;
    auto *client = new CConvertClient(nullptr, &owner);
    client->setBaseUrl(QUrl("http://127.0.0.1:1")); // nothing listens there
    QPixmap picture(4, 4);
    picture.fill(Qt::red);
    QString filter = QStringLiteral("图像文件(*.png)");
    client->postImgToHttp(picture, filter);
    // The request fails asynchronously; this keeps the event loop running until the message
    // arrives or the wait times out.
    QTRY_COMPARE(seam.messages.size(), 1);
    QCOMPARE(seam.messages[0].title, QStringLiteral("出错"));
    QVERIFY2(seam.messages[0].text.contains(QStringLiteral("转换服务")), qPrintable(seam.messages[0].text));
    // The first text check covers the program's own words, this one the toolkit's translated
    // reason, and the next that the English reason is not shown as well.
    QVERIFY2(seam.messages[0].text.contains(QStringLiteral("连接被拒绝")), qPrintable(seam.messages[0].text));
    QVERIFY(!seam.messages[0].text.contains(QStringLiteral("Connection refused")));
}

void TestStartup::noServiceSendsNothing()
{
    ScriptedDialogSeam seam;
    QObject owner;
    auto *client = new CConvertClient(nullptr, &owner);
    client->setBaseUrl(QUrl());
    CMyMdiSubWindow window;
    auto *seal = new CYuanGSeal();
    QList<QGraphicsItem *> items{seal};
    // A selected seal gives the command something to send, so the missing address is what stops
    // it.
    window.getView()->addSealItems(items);
    seal->setSelected(true);
    client->setActiveWindowSource([&window] { return &window; });
    // Attached before the command runs. The signal is emitted for failed requests too, so even one
    // that got nowhere would be counted.
    QSignalSpy sent(client->networkManager(), &QNetworkAccessManager::finished);
    client->OnSendToWord();
    // No options dialog, no request, one message naming the setting and its file.
    QCOMPARE(seam.dialogRequests, 0);
    QCOMPARE(seam.messages.size(), 1);
    const SealMessage &message = seam.messages[0];
    QCOMPARE(message.title, QStringLiteral("出错"));
    QVERIFY(message.text.contains(QStringLiteral("没有设置转换服务")));
    QVERIFY(message.text.contains(QStringLiteral("BaseUrl=")));
    QVERIFY2(message.text.contains(QDir::toNativeSeparators(QSettings().fileName())),
             qPrintable(message.text));
    // Replies finish through the event loop, so a request would show up only after events have
    // run; checking at once would prove nothing.
    QTest::qWait(50);
    QCOMPARE(sent.size(), 0);
}

SEAL_TEST_MAIN(TestStartup)
#include "tst_startup.moc"
