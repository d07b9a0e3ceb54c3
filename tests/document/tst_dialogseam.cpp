// The test seam answers as the toolkit's own boxes and menus do: Escape and a box's close
// button give the box's escape button, and a picked menu entry has run, once, when the
// menu returns. Each case also goes through the real box or menu.
#include "document/DialogSeam.h"
#include "support/menupicker.h"
#include "support/sealtest.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QSignalSpy>
#include <QTimer>

namespace {
// Answers the next real message box from a timer: presses Escape on the active modal
// widget, or closes it as its title-bar button does.
class BoxEscaper : public QObject
{
public:
    explicit BoxEscaper(bool closeButton) : closeButton(closeButton)
    {
        connect(&timer, &QTimer::timeout, this, [this] {
            QWidget *modal = QApplication::activeModalWidget();
            if (!modal || !modal->isVisible())
                return;
            ++boxes;
            if (this->closeButton)
                modal->close();
            else
                QTest::keyClick(modal, Qt::Key_Escape);
        });
        timer.start(5);
    }
    int boxes = 0;

private:
    bool closeButton;
    QTimer timer;
};
} // namespace

class TestDialogSeam : public QObject
{
    Q_OBJECT

private slots:
    void escapeAnswersAsTheBox_data();
    void escapeAnswersAsTheBox();
    void menuRunsThePickedEntryOnce_data();
    void menuRunsThePickedEntryOnce();
    void stopEndedNameAsksBeforeReplacing_data();
    void stopEndedNameAsksBeforeReplacing();
};

void TestDialogSeam::escapeAnswersAsTheBox_data()
{
    using B = QMessageBox::StandardButton;
    QTest::addColumn<QMessageBox::StandardButtons>("buttons");
    QTest::addColumn<QMessageBox::StandardButton>("escape");
    QTest::newRow("确定") << QMessageBox::StandardButtons(B::Ok) << B::Ok;
    QTest::newRow("是 否") << (B::Yes | B::No) << B::No;
    QTest::newRow("是 否 取消") << (B::Yes | B::No | B::Cancel) << B::Cancel;
    QTest::newRow("保存 放弃 取消") << (B::Save | B::Discard | B::Cancel) << B::Cancel;
    QTest::newRow("确定 取消") << (B::Ok | B::Cancel) << B::Cancel;
    QTest::newRow("是 否 中止") << (B::Yes | B::No | B::Abort) << B::Abort;
}

void TestDialogSeam::escapeAnswersAsTheBox()
{
    QFETCH(QMessageBox::StandardButtons, buttons);
    QFETCH(QMessageBox::StandardButton, escape);
    SealMessage message;
    message.icon = QMessageBox::Question;
    message.title = QStringLiteral("询问");
    message.text = QStringLiteral("文件尚未保存，是否要保存文件?");
    message.buttons = buttons;

    // The toolkit's box, escaped and closed by its title-bar button.
    for (bool closeButton : {false, true}) {
        BoxEscaper escaper(closeButton);
        QCOMPARE(DialogSeam::instance()->showMessage(message), escape);
        QCOMPARE(escaper.boxes, 1);
    }

    ScriptedDialogSeam seam;
    seam.messageAnswers << ScriptedDialogSeam::Escape << QMessageBox::Yes;
    QCOMPARE(seam.showMessage(message), escape);
    // A scripted answer stands as given; an empty queue answers as Escape does.
    QCOMPARE(seam.showMessage(message), QMessageBox::Yes);
    QCOMPARE(seam.showMessage(message), escape);
    QCOMPARE(seam.messages.size(), 3);
}

void TestDialogSeam::menuRunsThePickedEntryOnce_data()
{
    QTest::addColumn<bool>("real");
    QTest::addColumn<int>("picked");    // entry index; -1 dismisses the menu
    QTest::addColumn<int>("triggered"); // the entry that runs; -1 none
    QTest::newRow("real menu, 删除") << true << 2 << 2;
    QTest::newRow("scripted, 删除") << false << 2 << 2;
    QTest::newRow("scripted, a disabled entry") << false << 1 << -1;
    QTest::newRow("scripted, dismissed") << false << -1 << -1;
}

void TestDialogSeam::menuRunsThePickedEntryOnce()
{
    QFETCH(bool, real);
    QFETCH(int, picked);
    QFETCH(int, triggered);
    QMenu menu;
    QList<QAction *> entries{menu.addAction(QStringLiteral("插入")),
                             menu.addAction(QStringLiteral("关闭")),
                             menu.addAction(QStringLiteral("删除"))};
    entries.at(1)->setEnabled(false);
    QList<int> runs(entries.size(), 0);
    for (int i = 0; i < entries.size(); ++i)
        connect(entries.at(i), &QAction::triggered, &menu, [&runs, i] { ++runs[i]; });
    QSignalSpy menuTriggered(&menu, &QMenu::triggered);

    QAction *entry = picked >= 0 ? entries.at(picked) : nullptr;
    QAction *returned = nullptr;
    if (real) {
        MenuPicker picker(entry);
        returned = DialogSeam::instance()->execMenu(&menu, QPoint(100, 100));
        QCOMPARE(picker.menusSeen, 1);
    } else {
        ScriptedDialogSeam seam;
        seam.menuAnswers << entry;
        returned = DialogSeam::instance()->execMenu(&menu, QPoint(100, 100));
        QCOMPARE(seam.menuRequests, 1);
    }
    QAction *expected = triggered >= 0 ? entries.at(triggered) : nullptr;
    QCOMPARE(returned, expected);
    for (int i = 0; i < entries.size(); ++i)
        QCOMPARE(runs.at(i), i == triggered ? 1 : 0);
    QCOMPARE(menuTriggered.size(), triggered >= 0 ? 1 : 0);
}

void TestDialogSeam::stopEndedNameAsksBeforeReplacing_data()
{
    QTest::addColumn<QString>("answer"); // to the replace question: "是", "Escape" or "close"
    QTest::newRow("是") << "是";
    QTest::newRow("Escape") << "Escape";
    QTest::newRow("close button") << "close";
}

// "two." is completed to "two.qhz" after the toolkit's dialog has checked the name as typed;
// the file of that name is not replaced without a 是. Through the real dialog and box.
void TestDialogSeam::stopEndedNameAsksBeforeReplacing()
{
    QFETCH(QString, answer);
    QTemporaryDir dir;
    const QString existing = dir.filePath(QStringLiteral("two.qhz"));
    QFile file(existing);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("older work");
    file.close();

    QStringList seen; // what each modal widget was, in order
    QString question;
    QTimer timer;
    connect(&timer, &QTimer::timeout, this, [&] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible())
            return;
        if (auto *dialog = qobject_cast<QFileDialog *>(modal)) {
            // Typed into the focused name box of the active dialog, as a user types: the
            // dialog drops the file it picked for "two" from its list only then.
            if (!dialog->isActiveWindow()) {
                dialog->activateWindow();
                return;
            }
            seen << QStringLiteral("dialog");
            if (seen.count(QStringLiteral("dialog")) > 1) {
                QTest::keyClick(dialog, Qt::Key_Escape);
                return;
            }
            auto *edit = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            QVERIFY(edit);
            edit->setFocus();
            QVERIFY(edit->hasFocus());
            QTest::keyClicks(edit, QStringLiteral("two."));
            // The completer's list would take the Return for its own entry "two.qhz".
            if (edit->completer() && edit->completer()->popup())
                edit->completer()->popup()->hide();
            // Pressed from the event loop, so that this timer answers the box it brings.
            QTimer::singleShot(0, edit, [edit] { QTest::keyClick(edit, Qt::Key_Return); });
        } else if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            seen << QStringLiteral("box");
            question = box->text();
            if (answer == QLatin1String("是"))
                QTest::mouseClick(box->button(QMessageBox::Yes), Qt::LeftButton);
            else if (answer == QLatin1String("close"))
                box->close();
            else
                QTest::keyClick(box, Qt::Key_Escape);
        }
    });
    timer.start(20);
    const QString name = DialogSeam::instance()->getSaveFileName(
        nullptr, QStringLiteral("另存为"), dir.path(), QStringLiteral("印章文件(*.qhz)"));
    timer.stop();

    QCOMPARE(question, QDir::toNativeSeparators(existing) + QStringLiteral(" 已存在。\n要替换它吗？"));
    if (answer == QLatin1String("是")) {
        QCOMPARE(seen, QStringList({"dialog", "box"}));
        QCOMPARE(name, existing);
    } else {
        // Back in the dialog, which is then cancelled.
        QCOMPARE(seen, QStringList({"dialog", "box", "dialog"}));
        QVERIFY(name.isEmpty());
    }
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("older work"));
}

SEAL_TEST_MAIN(TestDialogSeam)
#include "tst_dialogseam.moc"
