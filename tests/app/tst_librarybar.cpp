// The library bar and its three lists: filling from the user folders, tabs, emblem use,
// inserting system seals and templates, delete questions, drags and context menus.
#include "app/CJiHeBar.h"
#include "app/QIconListWidget.h"
#include "app/QSealSysWidget.h"
#include "app/QSealTmpListWidget.h"
#include "core/CSealBase.h"
#include "core/SealItemList.h"
#include "core/sealimage.h"
#include "document/CMyMdiSubWindow.h"
#include "document/DialogSeam.h"
#include "document/LabelGraphicsView.h"
#include "document/SealDocFile.h"
#include "seals/CImageSeal.h"
#include "seals/CShuiPXSeal.h"
#include "seals/CYuanGSeal.h"
#include "support/menupicker.h"
#include "support/sealtest.h"
#include "shellfixture.h"
#include "core/SealFactory.h"

#include <QDataStream>
#include <QDir>
#include <QDrag>
#include <QFile>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>

#include <functional>
#include <memory>

// The tests build a real library bar, or a whole main window, over temporary user folders and
// check its rows, sizes, signals, dialogs and drags. The library root is static and shared by all
// bars, and a bar reads it while it is being built, so a test that needs its own folders sets the
// root before making the bar and then puts the common folder back. Seam objects stand in for
// dialogs, menus and drag loops, and their answers are queued before the call that asks. Item
// lists reach the tests through signals or drag bytes as QVariant or stream data, hence the
// metatype declaration.
Q_DECLARE_METATYPE(QList<QGraphicsItem *>)

namespace {
// Keeps the "LibItem" payload of every drag.
class DragSeam : public ScriptedDialogSeam
{
public:
    // One entry for each drag request, oldest first, so payloads[1] belongs to the second drag
    // that really started. A list that refuses to drag adds nothing here.
    QList<QByteArray> payloads;
    Qt::DropAction execDrag(QDrag *drag, Qt::DropActions supported,
                            Qt::DropAction defaultAction) override
    {
        // The bytes are taken while the drag object still exists. The base class then counts the
        // request in dragRequests and supplies the scripted result, so the call to it has to stay.
        payloads << drag->mimeData()->data("LibItem");
        supportedActions = supported;
        return ScriptedDialogSeam::execDrag(drag, supported, defaultAction);
    }
    // Holds the actions of the latest drag only.
    Qt::DropActions supportedActions;
};

// Rebuilds the items from the bytes of a drag. They are new objects with no page or scene behind
// them, so the caller frees them with qDeleteAll.
QList<QGraphicsItem *> readPayload(const QByteArray &bytes)
{
    QList<QGraphicsItem *> items;
    QDataStream in(bytes);
    in >> items;
    return items;
}

void writeGif(const QString &path, Qt::GlobalColor colour)
{
    QImage img(32, 32, QImage::Format_RGB32);
    img.fill(colour);
    QVERIFY(img.save(path, "BMP"));
}

// Menus run for real (picked with the keyboard by a MenuPicker); questions are scripted.
class RealMenuSeam : public ScriptedDialogSeam
{
public:
    QAction *execMenu(QMenu *menu, const QPoint &globalPos) override
    {
        ++menuRequests;
        return DialogSeam::execMenu(menu, globalPos);
    }
};

// The library folders of a test, the shared fixture's again when it ends.
struct LibraryRoot
{
    LibraryRoot(const QString &folder, const QString &restore) : restore(restore)
    {
        CJiHeBar::setLibraryRoot(folder);
    }
    ~LibraryRoot() { CJiHeBar::setLibraryRoot(restore); }
    QString restore;
};

QByteArray itemBytes(QGraphicsItem *item)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << QList<QGraphicsItem *>{item};
    return bytes;
}
} // namespace

class TestLibraryBar : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void tabsAndRows();
    void missingFoldersGiveBuiltInRowsOnly();
    void showStyleAndStatus();
    void tabChangeSizes();
    void useIconPutsLargeEmblemIntoSeal();
    void useIconNeedsOneSeal_data();
    void useIconNeedsOneSeal();
    void insertSystemSealTakesDocumentColour();
    void insertTemplate();
    void deleteQuestions();
    void dragPayloads();
    void contextMenuOnEmptySpace();
    void oneDragPerPress();
    void listShortcuts_data();
    void listShortcuts();
    void damagedLastFileKeepsCells();
    void savedTemplateShowsAtOnce();
    void menuEntryRunsOnce_data();
    void menuEntryRunsOnce();
    void unreadableEmblemChangesNothing_data();
    void unreadableEmblemChangesNothing();
    void rightPressAtARowsEdge_data();
    void rightPressAtARowsEdge();
    void deleteFollowsTheNameThroughAReload();
    void fileThatStaysKeepsItsRow_data();
    void fileThatStaysKeepsItsRow();
    void renderBar();

private:
    // Removes the folder and its files when the test object is destroyed; the path is kept in
    // folder so that tests which switch the root can switch it back.
    QTemporaryDir root;
    QString folder;
};

void TestLibraryBar::initTestCase()
{
    // Lets QSignalSpy keep the list argument of insertTempSeal as a QVariant, which the tests read
    // back with value().
    qRegisterMetaType<QList<QGraphicsItem *>>();
    folder = root.path();
    QVERIFY(QDir(folder).mkdir("SealIcons"));
    QVERIFY(QDir(folder).mkdir("SealLibs"));
    writeGif(folder + "/SealIcons/b.gif", Qt::black);
    // Differs from the file before it by case alone, so the test needs a file system that tells
    // case apart. On one that does not, this write replaces b.gif and the count of three user
    // emblems fails.
    writeGif(folder + "/SealIcons/B.GIF", Qt::black);
    writeGif(folder + "/SealIcons/a.gif", Qt::black);
    // Must not become an emblem row: the list is expected to hold 48 + 3 rows with this file
    // present.
    QFile other(folder + "/SealIcons/notes.txt");
    QVERIFY(other.open(QIODevice::WriteOnly));
    other.close();

    // One good template with two items, one file that is no template.
    QList<QGraphicsItem *> items{new CYuanGSeal(), new CShuiPXSeal()};
    QPixmap preview(60, 60);
    preview.fill(Qt::red);
    QCOMPARE(writeSealTemplate(folder + "/SealLibs/two.qhzl", preview, items), SealFileStatus::Ok);
    // The template on disk holds its own data, so the originals can go. Their order matters:
    // insertTemplate expects type 24 first and type 25 second.
    qDeleteAll(items);
    QFile bad(folder + "/SealLibs/bad.qhzl");
    QVERIFY(bad.open(QIODevice::WriteOnly));
    QDataStream badOut(&bad);
    // The file opens and yields a string and a number, then ends. It still has to take a row in
    // the list, while giving neither a picture nor items.
    badOut << QString("qhzz") << qint32(1);
    bad.close();
    CJiHeBar::setLibraryRoot(folder);
}

void TestLibraryBar::cleanupTestCase()
{
    // The temporary folder is about to disappear, so the static root must not go on naming it.
    CJiHeBar::setLibraryRoot(QString());
}

// Looks at a bar straight after it is built. Other tests rely on the row numbers fixed here: user
// emblems start at row 48, template row 0 is the unreadable file and row 1 the good one.
void TestLibraryBar::tabsAndRows()
{
    CJiHeBar bar;
    QTabWidget *tabs = bar.tabWidget();
    QCOMPARE(tabs->count(), 3);
    QCOMPARE(tabs->tabText(0), QStringLiteral("徽标库"));
    QCOMPARE(tabs->tabText(1), QStringLiteral("扩展印章集"));
    QCOMPARE(tabs->tabText(2), QStringLiteral("系统印章集"));
    QCOMPARE(tabs->currentIndex(), 2);
    QCOMPARE(tabs->tabPosition(), QTabWidget::East);

    QIconListWidget *icons = bar.iconList();
    // Built-in emblems fill rows 0 to 47 without a text, and user files follow with their file
    // names, so the user file at position n sits in row 48 + n. For example a.gif, the second in
    // order, is in row 49.
    QCOMPARE(icons->count(), 48 + 3);
    for (int r = 0; r < 48; ++r) {
        QVERIFY(icons->item(r)->text().isEmpty());
        QVERIFY(!icons->item(r)->icon().isNull());
    }
    // Case-sensitive name order; capital letters first.
    QCOMPARE(icons->item(48)->text(), QStringLiteral("B.GIF"));
    QCOMPARE(icons->item(49)->text(), QStringLiteral("a.gif"));
    QCOMPARE(icons->item(50)->text(), QStringLiteral("b.gif"));

    QSealTmpListWidget *tmp = bar.tmpList();
    QCOMPARE(tmp->count(), 2);
    QCOMPARE(tmp->item(0)->text(), QStringLiteral("bad.qhzl"));
    // An unreadable template shows a placeholder as large as a preview.
    QCOMPARE(tmp->item(0)->icon().availableSizes(), QList<QSize>{QSize(120, 120)});
    QCOMPARE(tmp->item(1)->text(), QStringLiteral("two.qhzl"));
    QVERIFY(!tmp->item(1)->icon().isNull());

    QCOMPARE(bar.sysList()->count(), 24);
    // These sizes hold only until the first change of tab. Going to the emblem tab brings the
    // width down to 120 and the pictures to 80 x 80, as tabChangeSizes checks.
    QCOMPARE(icons->maximumWidth(), 220);
    QCOMPARE(icons->iconSize(), QSize(120, 120));
    QCOMPARE(bar.minimumWidth(), 150);
    QVERIFY(!bar.isMovable());
    QVERIFY(!bar.isFloatable());
}

void TestLibraryBar::missingFoldersGiveBuiltInRowsOnly()
{
    QTemporaryDir empty;
    CJiHeBar::setLibraryRoot(empty.path());
    CJiHeBar bar;
    // The lists were filled by the constructor, so the root can go back at once. Doing it before
    // the checks means that a failing check, which leaves the function, cannot leave the wrong
    // root for the next tests.
    CJiHeBar::setLibraryRoot(folder);
    QCOMPARE(bar.iconList()->count(), 48);
    QCOMPARE(bar.tmpList()->count(), 0);
    // Looking for the folders must not create them.
    QVERIFY(!QDir(empty.path() + "/SealIcons").exists());
    QVERIFY(!QDir(empty.path() + "/SealLibs").exists());
}

void TestLibraryBar::showStyleAndStatus()
{
    CJiHeBar bar;
    QSignalSpy status(&bar, &CJiHeBar::statusChange);
    // The bar has not been shown before this call, yet the style query is true afterwards:
    // showStyle makes the bar visible as well as choosing the tab.
    bar.showStyle(CJiHeBar::STYLE_ICON_BAR);
    QCOMPARE(bar.tabWidget()->currentIndex(), 0);
    QVERIFY(bar.isShowIconBarStyle());
    QVERIFY(!bar.isShowLibBarStyle());
    bar.showStyle(CJiHeBar::STYLE_LIB_BAR);
    QCOMPARE(bar.tabWidget()->currentIndex(), 1);
    QVERIFY(bar.isShowLibBarStyle());
    // Earlier calls have already sent signals, so the next checks count from here and not from
    // zero.
    const int before = status.size();
    // A value outside the three styles leaves the tab where it was but still sends one
    // statusChange.
    bar.showStyle(CJiHeBar::STYLE(5));
    QCOMPARE(bar.tabWidget()->currentIndex(), 1);
    QCOMPARE(status.size(), before + 1);
    bar.OnCloseBar();
    QVERIFY(!bar.isVisible());
    // The same query was true just before the close. A style counts as shown only while the bar is
    // visible, not merely because its tab is the current one.
    QVERIFY(!bar.isShowLibBarStyle());
    QCOMPARE(status.size(), before + 2);
    bar.showStyle(CJiHeBar::STYLE_SYS_LIB_BAR);
    QVERIFY(bar.isShowSysLibBarStyle());
}

void TestLibraryBar::tabChangeSizes()
{
    CJiHeBar bar;
    // A new bar stands on tab 2, so this is a real change. Setting the index that is already
    // current would send no signal and leave the first sizes in place.
    bar.tabWidget()->setCurrentIndex(0);
    QCOMPARE(bar.maximumWidth(), 140);
    QCOMPARE(bar.iconList()->iconSize(), QSize(80, 80));
    QCOMPARE(bar.iconList()->maximumWidth(), 120);
    bar.tabWidget()->setCurrentIndex(1);
    QCOMPARE(bar.maximumWidth(), 350);
    QCOMPARE(bar.tmpList()->maximumWidth(), 260);
    QCOMPARE(bar.sysList()->maximumWidth(), 260);
    // Leaving the emblem tab changes the bar's width limit but does not bring back the emblem
    // list's first picture size of 120 x 120.
    QCOMPARE(bar.iconList()->iconSize(), QSize(80, 80));
    QCOMPARE(bar.minimumWidth(), 150);
}

void TestLibraryBar::useIconPutsLargeEmblemIntoSeal()
{
    CMyMdiSubWindow window;
    auto *seal = new CYuanGSeal();
    QList<QGraphicsItem *> items{seal};
    window.getView()->addSealItems(items);
    seal->setSelected(true);
    // The star and pen colour flags start opposite to what using an emblem must give, so the
    // checks below cannot pass by themselves.
    seal->sealIcon.bStarIcon = true;
    seal->sealIcon.setColorFromPen(false);
    const double width = seal->sealIcon.dWidth;
    // Adding the item may have marked the document as changed. Clearing the mark here makes the
    // later check prove that the emblem itself sets it.
    window.setDocModidy(false);

    CJiHeBar bar;
    // The bar learns its target document through this call only; creating a window is not enough.
    bar.OnSubWindowActivated(&window);
    bar.tabWidget()->setCurrentIndex(0);
    bar.iconList()->setCurrentRow(5);
    bar.onItemDoubleClicked(bar.iconList()->item(5));
    QVERIFY(seal->sealIcon.bHasIcon);
    QVERIFY(!seal->sealIcon.bStarIcon);
    QVERIFY(seal->sealIcon.bColorFromPen);
    // The large picture (160 x 160), not the 48 x 48 thumbnail of the row.
    QCOMPARE(seal->sealIcon.iconImage.size(), QSize(160, 160));
    QCOMPARE(seal->sealIcon.dWidth, width);
    QVERIFY(window.docIsModify());
    // Using an emblem changes the document without making an undo record.
    QVERIFY(!window.EnableUndo());

    // A user emblem row loads the user's file.
    bar.iconList()->setCurrentRow(48);
    // Row 48 is the first user emblem, a 32 x 32 picture from writeGif, so the size tells it apart
    // from the 160 x 160 built-in one.
    bar.OnUseIcon();
    QCOMPARE(seal->sealIcon.iconImage.size(), QSize(32, 32));

    // On another tab a double click does nothing.
    bar.iconList()->setCurrentRow(5);
    // Row 5 stays current and is passed in again, so the tab is the only thing that can stop the
    // call. If it did not, the picture would be 160 x 160 again.
    bar.tabWidget()->setCurrentIndex(2);
    bar.onItemDoubleClicked(bar.iconList()->item(5));
    QCOMPARE(seal->sealIcon.iconImage.size(), QSize(32, 32));
}

void TestLibraryBar::useIconNeedsOneSeal_data()
{
    QTest::addColumn<int>("selection");
    QTest::newRow("no document") << 0;
    QTest::newRow("nothing selected") << 1;
    QTest::newRow("several items") << 2;
    QTest::newRow("one group") << 3;
}

// The selection number adds up: from 1 the bar has a document, from 2 both items are selected, and
// at 3 they are also joined. With 3 the page has a single selected item, yet it is a group, so
// neither the seal inside it nor the document may change.
void TestLibraryBar::useIconNeedsOneSeal()
{
    QFETCH(int, selection);
    CMyMdiSubWindow window;
    auto *seal = new CYuanGSeal();
    auto *line = new CShuiPXSeal();
    QList<QGraphicsItem *> items{seal, line};
    window.getView()->addSealItems(items);
    if (selection >= 2) {
        seal->setSelected(true);
        line->setSelected(true);
    }
    if (selection == 3)
        window.OnZuHeSeal();
    window.setDocModidy(false);
    const QImage before = seal->sealIcon.iconImage;
    const bool star = seal->sealIcon.bStarIcon;

    CJiHeBar bar;
    if (selection > 0)
        bar.OnSubWindowActivated(&window);
    bar.tabWidget()->setCurrentIndex(0);
    bar.iconList()->setCurrentRow(2);
    bar.onItemDoubleClicked(bar.iconList()->item(2));
    QCOMPARE(seal->sealIcon.iconImage, before);
    QCOMPARE(seal->sealIcon.bStarIcon, star);
    QVERIFY(!window.docIsModify());
}

void TestLibraryBar::insertSystemSealTakesDocumentColour()
{
    CJiHeBar bar;
    QSignalSpy insert(&bar, &CJiHeBar::insertTempSeal);
    bar.sysList()->setCurrentRow(0);
    bar.OnInsSysSeal();
    QCOMPARE(insert.size(), 0); // no document

    CMyMdiSubWindow window;
    // Blue, so that it cannot be mistaken for the red class colour expected from the drag further
    // down.
    window.curColor = QColor(0, 0, 255);
    bar.OnSubWindowActivated(&window);
    // System rows run backwards through the seal types: row r gives type 24 - r. Row 23 therefore
    // gives type 1, and row 0, used for the drag, gives type 24.
    bar.sysList()->setCurrentRow(23);
    bar.OnInsSysSeal();
    QCOMPARE(insert.size(), 1);
    auto lst = insert[0][0].value<QList<QGraphicsItem *>>();
    QCOMPARE(lst.size(), 1);
    auto *seal = dynamic_cast<CSealBase *>(lst[0]);
    QVERIFY(seal);
    QCOMPARE(seal->iSealType, SEAL_TYPE(1));
    QCOMPARE(seal->sealColor, QColor(0, 0, 255));
    // No page is connected to this bar, so nobody else takes the items from the signal and the
    // test frees them.
    qDeleteAll(lst);

    // The drag carries the class colour instead.
    DragSeam seam;
    bar.sysList()->setCurrentRow(0);
    bar.sysList()->performDrag();
    QCOMPARE(seam.payloads.size(), 1);
    QList<QGraphicsItem *> dragged = readPayload(seam.payloads[0]);
    QCOMPARE(dragged.size(), 1);
    auto *sys = dynamic_cast<CSealBase *>(dragged[0]);
    QCOMPARE(sys->iSealType, SEAL_TYPE(24));
    QCOMPARE(sys->sealColor, QColor(255, 0, 0));
    qDeleteAll(dragged);
}

void TestLibraryBar::insertTemplate()
{
    CJiHeBar bar;
    QSignalSpy insert(&bar, &CJiHeBar::insertTempSeal);
    bar.tmpList()->setCurrentRow(1);
    // Unlike a system seal, a template is handed over even though no document was activated,
    // because its items bring their own colours from the file.
    bar.OnInsTmp();
    QCOMPARE(insert.size(), 1);
    auto lst = insert[0][0].value<QList<QGraphicsItem *>>();
    QCOMPARE(lst.size(), 2);
    QCOMPARE(dynamic_cast<CSealBase *>(lst[0])->iSealType, SEAL_TYPE(24));
    QCOMPARE(dynamic_cast<CSealBase *>(lst[1])->iSealType, SEAL_TYPE(25));
    qDeleteAll(lst);
    bar.tmpList()->setCurrentRow(0);
    bar.OnInsTmp();
    // An unreadable template still sends the signal, with an empty list, so a receiver has to cope
    // with no items.
    QCOMPARE(insert.size(), 2);
    QVERIFY(insert[1][0].value<QList<QGraphicsItem *>>().isEmpty());
    QVERIFY(CJiHeBar::getImgFromLibFile(folder + "/SealLibs/bad.qhzl").isNull());
    QVERIFY(CJiHeBar::getlstFromLibFile(folder + "/SealLibs/missing.qhzl").isEmpty());
}

void TestLibraryBar::deleteQuestions()
{
    // This test deletes files for good, so it works in a folder of its own and leaves the common
    // one intact for the others.
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir("SealIcons"));
    QVERIFY(QDir(dir.path()).mkdir("SealLibs"));
    for (const char *name : {"x.gif", "y.gif"})
        writeGif(dir.path() + "/SealIcons/" + name, Qt::black);
    for (const char *name : {"p.qhzl", "q.qhzl"}) {
        // Empty files are enough, since a row needs only the file name. Each one is closed when f
        // goes out of scope, before the bar reads the folder.
        QFile f(dir.path() + "/SealLibs/" + name);
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    CJiHeBar::setLibraryRoot(dir.path());
    CJiHeBar bar;
    ScriptedDialogSeam seam;

    // Built-in emblems ask nothing and stay.
    bar.iconList()->setCurrentRow(10);
    bar.OnDelIcon();
    QCOMPARE(seam.messages.size(), 0);
    QCOMPARE(bar.iconList()->count(), 50);

    bar.iconList()->setCurrentRow(48);
    // The question is asked inside OnDelIcon, so its answer has to be waiting before the call.
    seam.messageAnswers << QMessageBox::No;
    bar.OnDelIcon();
    QCOMPARE(seam.messages.size(), 1);
    QCOMPARE(seam.messages[0].title, QStringLiteral("警告"));
    QCOMPARE(seam.messages[0].text, QStringLiteral("确定要删除图符：x.gif吗？"));
    QCOMPARE(seam.messages[0].icon, QMessageBox::Question);
    QCOMPARE(seam.messages[0].buttons, QMessageBox::Yes | QMessageBox::No);
    QCOMPARE(seam.messages[0].buttonTexts.value(QMessageBox::Yes), QStringLiteral("是"));
    QCOMPARE(seam.messages[0].buttonTexts.value(QMessageBox::No), QStringLiteral("否"));
    QCOMPARE(bar.iconList()->count(), 50);
    QVERIFY(QFile::exists(dir.path() + "/SealIcons/x.gif"));

    seam.messageAnswers << QMessageBox::Yes;
    // No new row is chosen: the refused deletion left row 48 current, and this call asks about
    // x.gif again.
    bar.OnDelIcon();
    QCOMPARE(bar.iconList()->count(), 49);
    QVERIFY(!QFile::exists(dir.path() + "/SealIcons/x.gif"));

    seam.messageAnswers << QMessageBox::Yes;
    bar.OnDelAllIcon();
    QCOMPARE(seam.messages.last().text, QStringLiteral("确定要删除全部扩展图符吗？"));
    // Only the user rows go. The count falls from 49 to the 48 built-in emblems.
    QCOMPARE(bar.iconList()->count(), 48);
    QVERIFY(!QFile::exists(dir.path() + "/SealIcons/y.gif"));

    bar.tmpList()->setCurrentRow(1);
    seam.messageAnswers << QMessageBox::Yes;
    bar.OnDelTmp();
    QCOMPARE(seam.messages.last().text, QStringLiteral("确定要删除模版：q.qhzl吗？"));
    QCOMPARE(bar.tmpList()->count(), 1);
    QVERIFY(!QFile::exists(dir.path() + "/SealLibs/q.qhzl"));
    QVERIFY(QFile::exists(dir.path() + "/SealLibs/p.qhzl"));
    seam.messageAnswers << QMessageBox::No;
    bar.OnDelAllTmp();
    QCOMPARE(seam.messages.last().text, QStringLiteral("确定要删除全部模版吗？"));
    QCOMPARE(bar.tmpList()->count(), 1);
    seam.messageAnswers << QMessageBox::Yes;
    bar.OnDelAllTmp();
    QCOMPARE(bar.tmpList()->count(), 0);
    QVERIFY(!QFile::exists(dir.path() + "/SealLibs/p.qhzl"));
    CJiHeBar::setLibraryRoot(folder);
}

void TestLibraryBar::dragPayloads()
{
    CJiHeBar bar;
    DragSeam seam;
    // No current row: no drag.
    bar.iconList()->setCurrentRow(-1);
    bar.iconList()->performDrag();
    QCOMPARE(seam.dragRequests, 0);

    bar.iconList()->setCurrentRow(7);
    bar.iconList()->performDrag();
    QCOMPARE(seam.dragRequests, 1);
    // Copy is the only action offered, so a drop can never ask the list to give up its row.
    QCOMPARE(seam.supportedActions, Qt::DropActions(Qt::CopyAction));
    QList<QGraphicsItem *> items = readPayload(seam.payloads[0]);
    QCOMPARE(items.size(), 1);
    auto *picture = dynamic_cast<CImageSeal *>(items[0]);
    QVERIFY(picture);
    QCOMPARE(picture->iSealType, ST_IMAGE);
    QCOMPARE(picture->sealIcon.iconImage.size(), QSize(160, 160));
    QVERIFY(picture->sealIcon.bHasIcon);
    QVERIFY(!picture->sealIcon.bStarIcon);
    qDeleteAll(items);

    // A template that is no template starts no drag; a good one carries its items.
    bar.tmpList()->setCurrentRow(0);
    bar.tmpList()->performDrag();
    // The count staying at 1 shows that the unreadable template was refused before any drag began,
    // which is also why the good one becomes payloads[1] and not payloads[2].
    QCOMPARE(seam.dragRequests, 1);
    bar.tmpList()->setCurrentRow(1);
    bar.tmpList()->performDrag();
    QCOMPARE(seam.dragRequests, 2);
    items = readPayload(seam.payloads[1]);
    QCOMPARE(items.size(), 2);
    qDeleteAll(items);

    // A left press and a move of the drag distance start the drag of the current row.
    bar.resize(300, 700);
    bar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bar));
    bar.tabWidget()->setCurrentIndex(2);
    QListWidget *sys = bar.sysList();
    const QPoint start = sys->visualItemRect(sys->item(0)).center();
    QTest::mousePress(sys->viewport(), Qt::LeftButton, {}, start);
    // The press must already have made the row current, because performDrag takes the current row
    // and not the one under the mouse.
    QCOMPARE(sys->currentRow(), 0);
    // A move exactly as long as the drag distance is enough. The left button is given as held, not
    // as the cause of the event, as in a real move.
    QMouseEvent move(QEvent::MouseMove, start + QPoint(QApplication::startDragDistance(), 0),
                     sys->viewport()->mapToGlobal(start + QPoint(QApplication::startDragDistance(), 0)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(sys->viewport(), &move);
    QCOMPARE(seam.dragRequests, 3);
    // Ends the press so that no held button carries over into the next test.
    QTest::mouseRelease(sys->viewport(), Qt::LeftButton, {}, start);
}

void TestLibraryBar::contextMenuOnEmptySpace()
{
    CJiHeBar bar;
    CMyMdiSubWindow window;
    bar.OnSubWindowActivated(&window);
    bar.resize(300, 700);
    bar.showStyle(CJiHeBar::STYLE_LIB_BAR);
    QVERIFY(QTest::qWaitForWindowExposed(&bar));
    QSealTmpListWidget *tmp = bar.tmpList();
    ScriptedDialogSeam seam;

    // On a row: that row becomes current and every entry is enabled.
    const QPoint onRow = tmp->visualItemRect(tmp->item(1)).center();
    QTest::mousePress(tmp->viewport(), Qt::RightButton, {}, onRow);
    QCOMPARE(seam.menuRequests, 1);
    QCOMPARE(tmp->currentRow(), 1);
    QVERIFY(tmp->actInsTmp->isEnabled());
    QVERIFY(tmp->actDelTmp->isEnabled());

    // On empty space: no current row, only the close entry.
    const QPoint empty(tmp->viewport()->width() - 3, tmp->viewport()->height() - 3);
    QVERIFY(!tmp->itemAt(empty));
    QTest::mousePress(tmp->viewport(), Qt::RightButton, {}, empty);
    QCOMPARE(seam.menuRequests, 2);
    QCOMPARE(tmp->currentRow(), -1);
    QVERIFY(!tmp->actInsTmp->isEnabled());
    QVERIFY(!tmp->actDelTmp->isEnabled());
    QVERIFY(!tmp->actDelAllTmp->isEnabled());
    QVERIFY(tmp->actClose->isEnabled());
    QStringList texts;
    for (QAction *a : tmp->contextMenu()->actions())
        texts << (a->isSeparator() ? QStringLiteral("|") : a->text());
    QCOMPARE(texts, QStringList({"插入该模版\tCtrl+Ins", "|", "删除选定模版\tShift+Del",
                                 "删除所有模版", "|", "关闭印章库(&s)"}));

    // The chosen entry runs on the bar, once: close hides it.
    int closes = 0;
    connect(tmp->actClose, &QAction::triggered, &bar, [&closes] { ++closes; });
    seam.menuAnswers << tmp->actClose;
    QTest::mousePress(tmp->viewport(), Qt::RightButton, {}, empty);
    QVERIFY(!bar.isVisible());
    QCOMPARE(closes, 1);

    // The emblem list's delete entries need a user row.
    bar.showStyle(CJiHeBar::STYLE_ICON_BAR);
    QIconListWidget *icons = bar.iconList();
    const QPoint builtIn = icons->visualItemRect(icons->item(0)).center();
    QTest::mousePress(icons->viewport(), Qt::RightButton, {}, builtIn);
    QVERIFY(icons->actUseIcon->isEnabled());
    QVERIFY(!icons->actDelIcon->isEnabled());
    QVERIFY(!icons->actDelAllIcon->isEnabled());
}

namespace {
// A system list that counts the view's own drag attempts (it asks the model for the
// payload first); handing back nothing keeps such a drag from running.
class CountingSysList : public QSealSysWidget
{
public:
    CountingSysList() : QSealSysWidget(nullptr) {}
    // Mutable because mimeData, which counts here, is const.
    mutable int ownDragAttempts = 0;

protected:
    QMimeData *mimeData(const QList<QListWidgetItem *> &) const override
    {
        ++ownDragAttempts;
        return nullptr;
    }
};

// Sends one move with a free choice of held buttons, so a test can also play the moves that follow
// a lost release. Delivery is immediate, and counters can be checked on the next line.
void moveOn(QWidget *viewport, QPoint at, Qt::MouseButtons buttons)
{
    QMouseEvent move(QEvent::MouseMove, at, viewport->mapToGlobal(at), Qt::NoButton, buttons,
                     Qt::NoModifier);
    QApplication::sendEvent(viewport, &move);
}
} // namespace

void TestLibraryBar::oneDragPerPress()
{
    DragSeam seam;
    CountingSysList list;
    for (int i = 0; i < 2; ++i)
        list.addItem(new QListWidgetItem(createSealIcon(120, 120, SEAL_TYPE(24 - i)), QString()));
    list.resize(240, 400);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    QWidget *viewport = list.viewport();
    const QPoint start = list.visualItemRect(list.item(0)).center();
    const int distance = QApplication::startDragDistance();
    QTest::mousePress(viewport, Qt::LeftButton, {}, start);
    moveOn(viewport, start + QPoint(distance, 0), Qt::LeftButton);
    QCOMPARE(seam.dragRequests, 1);
    // Further moves of the same press, and the moves after the drop that ate the release,
    // start nothing: no second drag follows the mouse.
    moveOn(viewport, start + QPoint(3 * distance, 0), Qt::LeftButton);
    moveOn(viewport, start + QPoint(6 * distance, 5), Qt::NoButton);
    moveOn(viewport, start + QPoint(9 * distance, 9), Qt::NoButton);
    QCOMPARE(seam.dragRequests, 1);
    QCOMPARE(list.ownDragAttempts, 0);

    // The next press drags again, once.
    QTest::mousePress(viewport, Qt::LeftButton, {}, start);
    moveOn(viewport, start + QPoint(0, distance), Qt::LeftButton);
    moveOn(viewport, start + QPoint(0, 4 * distance), Qt::LeftButton);
    QCOMPARE(seam.dragRequests, 2);
    QCOMPARE(list.ownDragAttempts, 0);
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, start + QPoint(0, 4 * distance));

    // A press beside the rows, with a row still current, drags nothing however far the
    // mouse goes.
    const QRect last = list.visualItemRect(list.item(1));
    const QPoint beside(last.center().x(), last.bottom() + 40);
    QVERIFY(!list.itemAt(beside));
    list.setCurrentRow(1);
    QTest::mousePress(viewport, Qt::LeftButton, {}, beside);
    moveOn(viewport, beside + QPoint(distance, 0), Qt::LeftButton);
    moveOn(viewport, start, Qt::LeftButton);
    QCOMPARE(seam.dragRequests, 2);
    QCOMPARE(list.ownDragAttempts, 0);
}

// The effect column names what must happen: an emblem in the seal, a delete question, or an
// insertion with its number of items. Row 49 is the user emblem a.gif, since built-in ones cannot
// be deleted, and template row 1 holds two items, hence "insert 2".
void TestLibraryBar::listShortcuts_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<int>("row");
    QTest::addColumn<QKeySequence>("keys");
    QTest::addColumn<QString>("effect");
    QTest::newRow("使用该徽标 Ctrl+U") << 0 << 7 << QKeySequence("Ctrl+U") << "emblem";
    QTest::newRow("删除选定扩展徽标 Ctrl+E") << 0 << 49 << QKeySequence("Ctrl+E") << "question";
    QTest::newRow("插入该模版 Ctrl+Ins, templates") << 1 << 1 << QKeySequence("Ctrl+Ins") << "insert 2";
    QTest::newRow("删除选定模版 Shift+Del") << 1 << 1 << QKeySequence("Shift+Del") << "question";
    QTest::newRow("插入该模版 Ctrl+Ins, system seals") << 2 << 0 << QKeySequence("Ctrl+Ins")
                                                    << "insert 1";
}

void TestLibraryBar::listShortcuts()
{
    QFETCH(int, tab);
    QFETCH(int, row);
    QFETCH(QKeySequence, keys);
    QFETCH(QString, effect);
    // When two active shortcuts share the same keys, Qt runs neither and only prints this warning,
    // so it is turned into a failure.
    QTest::failOnWarning(QRegularExpression(QStringLiteral("Ambiguous shortcut")));
    ScriptedDialogSeam seam;
    seam.messageAnswers << QMessageBox::No; // keep the files
    ShownMainWindow window;
    QVERIFY(window.exposed);
    window.OnNewFile();
    CMyMdiSubWindow *doc = window.getActiveMdiSubWin();
    auto *seal = new CYuanGSeal();
    putOnPage(doc, {seal});
    // With a seal selected, the page has something to delete too. Shift+Del must still go to the
    // list, which the count of one seal at the end confirms.
    selectOnly(doc, {seal});
    window.OnSelectionChanged();
    CJiHeBar *bar = window.libraryBar();
    QSignalSpy inserted(bar, &CJiHeBar::insertTempSeal);

    bar->tabWidget()->setCurrentIndex(tab);
    auto *list = qobject_cast<QListWidget *>(bar->tabWidget()->currentWidget());
    QVERIFY(list);
    list->setCurrentRow(row);
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    list->setFocus();
    QCOMPARE(QApplication::focusWidget(), list);
    const QKeyCombination combination = keys[0];
    // The key goes to the window, as the platform delivers it, so shortcuts are matched before the
    // focused list sees it.
    QTest::keyClick(QGuiApplication::focusWindow(), combination.key(),
                    combination.keyboardModifiers());

    if (effect == "emblem") {
        QCOMPARE(seal->sealIcon.iconImage.size(), QSize(160, 160));
        QVERIFY(doc->docIsModify());
    } else if (effect == "question") {
        QCOMPARE(seam.messages.size(), 1);
        QCOMPARE(seam.messages[0].title, QStringLiteral("警告"));
        QVERIFY(seam.messages[0].text.contains(list->item(row)->text()));
    } else {
        QCOMPARE(inserted.size(), 1);
        const auto items = inserted[0][0].value<QList<QGraphicsItem *>>();
        QCOMPARE(QString("insert %1").arg(items.size()), effect);
    }
    // Nothing else answered the keys: no delete question for the page, no dialog.
    if (effect != "question")
        QVERIFY(seam.messages.isEmpty());
    // Holds for the insert cases too: the signal has been sent, but the new items are not on the
    // page yet.
    QCOMPARE(doc->getSealNum(), 1);
}

void TestLibraryBar::damagedLastFileKeepsCells()
{
    QTemporaryDir other;
    QVERIFY(QDir(other.path()).mkdir("SealLibs"));
    for (const char *name : {"a.qhzl", "b.qhzl", "c.qhzl"}) {
        QList<QGraphicsItem *> items{new CYuanGSeal()};
        QPixmap preview(120, 120);
        preview.fill(Qt::white);
        QPainter painter(&preview);
        painter.setPen(QPen(Qt::red, 6));
        painter.drawEllipse(QRect(10, 10, 100, 100));
        painter.end();
        QCOMPARE(writeSealTemplate(other.path() + "/SealLibs/" + name, preview, items),
                 SealFileStatus::Ok);
        qDeleteAll(items);
    }
    // The last file in name order is cut short.
    QFile cut(other.path() + "/SealLibs/zz_damaged.qhzl");
    QVERIFY(cut.open(QIODevice::WriteOnly));
    QDataStream out(&cut);
    // Starts like a template and stops there, with no preview and no items behind it.
    out << QString("qhlib") << qint32(1);
    cut.close();

    CJiHeBar::setLibraryRoot(other.path());
    CJiHeBar bar;
    CJiHeBar::setLibraryRoot(folder);
    bar.resize(300, 700);
    bar.showStyle(CJiHeBar::STYLE_LIB_BAR);
    QVERIFY(QTest::qWaitForWindowExposed(&bar));
    QSealTmpListWidget *tmp = bar.tmpList();
    QCOMPARE(tmp->count(), 4);
    QVERIFY(bar.grab().save(QDir(sealTestOutputDir()).filePath("librarybar_damaged_last.png")));
    for (int r = 0; r < tmp->count(); ++r) {
        const QRect cell = tmp->visualItemRect(tmp->item(r));
        // Strictly more than 120, because the file name needs room besides the 120-pixel preview.
        // The last row has no readable preview and must not shrink the cells.
        QVERIFY2(cell.height() > 120, qPrintable(QString("row %1: %2").arg(r).arg(cell.height())));
        QVERIFY2(cell.width() >= 120, qPrintable(QString("row %1: %2").arg(r).arg(cell.width())));
    }
}

void TestLibraryBar::savedTemplateShowsAtOnce()
{
    QTemporaryDir other;
    QVERIFY(QDir(other.path()).mkdir("SealLibs"));
    // Has to come before the main window, whose bar reads the root while it is built.
    CJiHeBar::setLibraryRoot(other.path());
    ScriptedDialogSeam seam;
    ShownMainWindow window;
    QVERIFY(window.exposed);
    CJiHeBar *bar = window.libraryBar();
    QCOMPARE(bar->tmpList()->count(), 0);
    window.OnNewFile();
    CMyMdiSubWindow *doc = window.getActiveMdiSubWin();
    auto *seal = new CYuanGSeal();
    putOnPage(doc, {seal});
    selectOnly(doc, {seal});
    // Brings the actions up to date with the selection; triggering a disabled QAction does
    // nothing.
    window.refreshMenuStatus(doc);

    const QString path = other.path() + "/SealLibs/new.qhzl";
    seam.fileAnswers << path;
    window.saveAsTempAct.trigger();
    QVERIFY(QFile::exists(path));
    // At once, with its preview: red ink in the middle of the picture's ring.
    QCOMPARE(bar->tmpList()->count(), 1);
    QCOMPARE(bar->tmpList()->item(0)->text(), QStringLiteral("new.qhzl"));
    QCOMPARE(bar->tmpList()->item(0)->text(), QStringLiteral("new.qhzl"));
    const QImage shown = bar->tmpList()->item(0)->icon().pixmap(120, 120).toImage();
    // Walks the middle pixel row from left to right, which must cross the ring. The loose limits,
    // red above 180 and green below 100, allow for softened edges, and clear pixels are left out
    // because their colour means nothing.
    bool red = false;
    for (int x = 0; x < shown.width(); ++x) {
        const QColor c = shown.pixelColor(x, shown.height() / 2);
        red = red || (c.alpha() > 0 && c.red() > 180 && c.green() < 100);
    }
    QVERIFY(red);

    // A file removed or added behind the program's back shows too.
    QVERIFY(QFile::copy(path, other.path() + "/SealLibs/copy.qhzl"));
    // The change is noticed through the event loop some time after the copy, so the check repeats
    // until it holds or times out.
    QTRY_COMPARE(bar->tmpList()->count(), 2);
    QVERIFY(QFile::remove(path));
    QTRY_COMPARE(bar->tmpList()->count(), 1);
    QCOMPARE(bar->tmpList()->item(0)->text(), QStringLiteral("copy.qhzl"));
    CJiHeBar::setLibraryRoot(folder);
}

void TestLibraryBar::menuEntryRunsOnce_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<bool>("realMenu");
    for (bool real : {false, true}) {
        const QString how = real ? QStringLiteral(", real menu") : QStringLiteral(", seam");
        QTest::newRow(qPrintable("删除选定扩展徽标" + how)) << 0 << 49 << "delIcon" << real;
        QTest::newRow(qPrintable("删除选定模版" + how)) << 1 << 1 << "delTmp" << real;
        QTest::newRow(qPrintable("插入该模版, templates" + how)) << 1 << 1 << "insTmp" << real;
        QTest::newRow(qPrintable("插入该模版, system seals" + how)) << 2 << 3 << "insSys" << real;
    }
}

// A right click on a row and one entry picked: the command runs once. One delete asks
// once and removes exactly its own file; one insert hands over one set of items.
void TestLibraryBar::menuEntryRunsOnce()
{
    QFETCH(int, tab);
    QFETCH(int, row);
    QFETCH(QString, entry);
    QFETCH(bool, realMenu);
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir("SealIcons"));
    QVERIFY(QDir(dir.path()).mkdir("SealLibs"));
    for (const char *name : {"x.gif", "y.gif", "z.gif"})
        writeGif(dir.path() + "/SealIcons/" + name, Qt::black);
    for (const char *name : {"p.qhzl", "q.qhzl", "r.qhzl"}) {
        QList<QGraphicsItem *> items{new CYuanGSeal()};
        QCOMPARE(writeSealTemplate(dir.path() + "/SealLibs/" + name, QPixmap(), items),
                 SealFileStatus::Ok);
        qDeleteAll(items);
    }
    const LibraryRoot root(dir.path(), folder);
    CJiHeBar bar;
    CMyMdiSubWindow window;
    bar.OnSubWindowActivated(&window);
    bar.resize(300, 700);
    bar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bar));
    bar.tabWidget()->setCurrentIndex(tab);
    QSignalSpy inserted(&bar, &CJiHeBar::insertTempSeal);

    QAction *action = nullptr;
    QString folderName = QStringLiteral("SealLibs");
    if (entry == "delIcon") {
        action = bar.iconList()->actDelIcon;
        folderName = QStringLiteral("SealIcons");
    } else if (entry == "delTmp") {
        action = bar.tmpList()->actDelTmp;
    } else if (entry == "insTmp") {
        action = bar.tmpList()->actInsTmp;
    } else {
        action = bar.sysList()->actInsSys;
    }
    const QStringList before = QDir(dir.path() + "/" + folderName).entryList(QDir::Files);
    auto *list = qobject_cast<QListWidget *>(bar.tabWidget()->currentWidget());
    const QString rowText = list->item(row)->text();
    const QPoint at = list->visualItemRect(list->item(row)).center();

    std::unique_ptr<ScriptedDialogSeam> seam(realMenu ? new RealMenuSeam : new ScriptedDialogSeam);
    seam->messageAnswers << QMessageBox::Yes << QMessageBox::Yes;
    std::unique_ptr<MenuPicker> picker;
    if (realMenu)
        picker = std::make_unique<MenuPicker>(action);
    else
        seam->menuAnswers << action;
    QTest::mousePress(list->viewport(), Qt::RightButton, {}, at);
    QTest::mouseRelease(list->viewport(), Qt::RightButton, {}, at);
    QCOMPARE(seam->menuRequests, 1);
    if (picker)
        QCOMPARE(picker->menusSeen, 1);

    QStringList after = QDir(dir.path() + "/" + folderName).entryList(QDir::Files);
    if (entry.startsWith("del")) {
        QCOMPARE(seam->messages.size(), 1);
        QVERIFY(seam->messages[0].text.contains(rowText));
        QStringList expected = before;
        expected.removeOne(rowText);
        QCOMPARE(after, expected);
        QCOMPARE(inserted.size(), 0);
    } else {
        QVERIFY(seam->messages.isEmpty());
        QCOMPARE(after, before);
        QCOMPARE(inserted.size(), 1);
        const auto items = inserted[0][0].value<QList<QGraphicsItem *>>();
        QCOMPARE(items.size(), 1);
        qDeleteAll(items);
    }
}

void TestLibraryBar::unreadableEmblemChangesNothing_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("double click") << "double click";
    QTest::newRow("使用该徽标 Ctrl+U") << "Ctrl+U";
    QTest::newRow("drag") << "drag";
}

// A user emblem file that is no picture: told, nothing changed, nothing dragged.
void TestLibraryBar::unreadableEmblemChangesNothing()
{
    QFETCH(QString, how);
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir("SealIcons"));
    const QString broken = dir.path() + "/SealIcons/broken.gif";
    QFile file(broken);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("GIF89a, but nothing of a picture follows");
    file.close();
    const LibraryRoot root(dir.path(), folder);
    DragSeam seam;
    ShownMainWindow window;
    QVERIFY(window.exposed);
    window.OnNewFile();
    CMyMdiSubWindow *doc = window.getActiveMdiSubWin();
    auto *seal = new CYuanGSeal();
    putOnPage(doc, {seal});
    selectOnly(doc, {seal});
    window.OnSelectionChanged();
    doc->setDocModidy(false);
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // Drawn once, so that the text placements it lays out are in the bytes already.
    doc->getView()->viewport()->grab();
    const QByteArray sealBefore = itemBytes(seal);

    CJiHeBar *bar = window.libraryBar();
    bar->showStyle(CJiHeBar::STYLE_ICON_BAR);
    QIconListWidget *icons = bar->iconList();
    QCOMPARE(icons->count(), 49);
    QCOMPARE(icons->item(48)->text(), QStringLiteral("broken.gif"));
    icons->doItemsLayout();
    icons->scrollToItem(icons->item(48));
    const QPoint at = icons->visualItemRect(icons->item(48)).center();
    QCOMPARE(icons->itemAt(at), icons->item(48));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^not a picture: .*broken.gif$"));
    if (how == "double click") {
        // Through the window, as the platform delivers it: press, release, press, double click.
        QTest::mouseDClick(window.windowHandle(), Qt::LeftButton, {},
                           icons->viewport()->mapTo(&window, at));
    } else if (how == "Ctrl+U") {
        icons->setCurrentRow(48);
        icons->setFocus();
        QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key_U, Qt::ControlModifier);
    } else {
        QTest::mousePress(icons->viewport(), Qt::LeftButton, {}, at);
        const QPoint to = at + QPoint(QApplication::startDragDistance(), 0);
        QMouseEvent move(QEvent::MouseMove, to, icons->viewport()->mapToGlobal(to),
                         Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(icons->viewport(), &move);
        QTest::mouseRelease(icons->viewport(), Qt::LeftButton, {}, to);
    }
    QCOMPARE(seam.messages.size(), 1);
    QCOMPARE(seam.messages[0].title, QStringLiteral("警告"));
    QCOMPARE(seam.messages[0].text,
             QDir::toNativeSeparators(broken) + QStringLiteral("不是可以读取的图像文件！"));
    QCOMPARE(seam.dragRequests, 0);
    QCOMPARE(itemBytes(seal), sealBefore);
    QVERIFY(!doc->docIsModify());
    QCOMPARE(doc->getSealNum(), 1);
}

void TestLibraryBar::rightPressAtARowsEdge_data()
{
    QTest::addColumn<int>("corner");
    QTest::newRow("top left") << 0;
    QTest::newRow("top right") << 1;
    QTest::newRow("bottom left") << 2;
    QTest::newRow("bottom right") << 3;
}

// A right press anywhere on a row, its edges too, opens the menu for that row, and the
// entry picked runs on it.
void TestLibraryBar::rightPressAtARowsEdge()
{
    QFETCH(int, corner);
    CJiHeBar bar;
    CMyMdiSubWindow window;
    bar.OnSubWindowActivated(&window);
    bar.resize(300, 700);
    bar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bar));
    QSealSysWidget *list = bar.sysList();
    QVERIFY(list->isVisible());
    list->setCurrentRow(0);
    const QRect rect = list->visualItemRect(list->item(1));
    const QPoint at = QList<QPoint>{rect.topLeft(), rect.topRight(), rect.bottomLeft(),
                                    rect.bottomRight()}[corner];
    QCOMPARE(list->itemAt(at), list->item(1));
    QSignalSpy inserted(&bar, &CJiHeBar::insertTempSeal);
    ScriptedDialogSeam seam;
    seam.menuAnswers << list->actInsSys;
    QTest::mousePress(list->viewport(), Qt::RightButton, {}, at);
    QTest::mouseRelease(list->viewport(), Qt::RightButton, {}, at);
    QCOMPARE(seam.menuRequests, 1);
    QCOMPARE(list->currentRow(), 1);
    QCOMPARE(inserted.size(), 1);
    const auto items = inserted[0][0].value<QList<QGraphicsItem *>>();
    QCOMPARE(items.size(), 1);
    // Row 1 is the second system seal, kind 23.
    QCOMPARE(static_cast<CSealBase *>(items[0])->iSealType, 23);
    qDeleteAll(items);
}

// A question whose answer waits while the folder is listed again.
class ReloadingSeam : public ScriptedDialogSeam
{
public:
    std::function<void()> whileAsked;
    QMessageBox::StandardButton showMessage(const SealMessage &message) override
    {
        if (whileAsked)
            whileAsked();
        return ScriptedDialogSeam::showMessage(message);
    }
};

// The template folder changes while 删除选定模版 asks (another program adds a file, the list
// is read again): 是 deletes the file asked about and its row, nothing else.
void TestLibraryBar::deleteFollowsTheNameThroughAReload()
{
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir("SealLibs"));
    const QString libs = dir.path() + "/SealLibs/";
    const auto writeTemplate = [&libs](const char *name) {
        QList<QGraphicsItem *> items{new CYuanGSeal()};
        const SealFileStatus status = writeSealTemplate(libs + name, QPixmap(), items);
        qDeleteAll(items);
        return status == SealFileStatus::Ok;
    };
    QVERIFY(writeTemplate("p.qhzl") && writeTemplate("q.qhzl"));
    const LibraryRoot root(dir.path(), folder);
    CJiHeBar bar;
    bar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bar));
    bar.tabWidget()->setCurrentIndex(1);
    QSealTmpListWidget *list = bar.tmpList();
    list->setCurrentRow(0);
    QCOMPARE(list->currentItem()->text(), QStringLiteral("p.qhzl"));
    ReloadingSeam seam;
    seam.whileAsked = [&] {
        QVERIFY(writeTemplate("a.qhzl")); // listed before p.qhzl
        bar.reloadLib();
    };
    seam.messageAnswers << QMessageBox::Yes;
    bar.OnDelTmp();
    QCOMPARE(seam.messages.size(), 1);
    QCOMPARE(seam.messages[0].text, QStringLiteral("确定要删除模版：p.qhzl吗？"));
    QCOMPARE(QDir(libs).entryList(QDir::Files), QStringList({"a.qhzl", "q.qhzl"}));
    QStringList rows;
    for (int r = 0; r < list->count(); ++r)
        rows << list->item(r)->text();
    QCOMPARE(rows, QStringList({"a.qhzl", "q.qhzl"}));
}

void TestLibraryBar::fileThatStaysKeepsItsRow_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<bool>("readOnly"); // else the picked row's file is gone already
    QTest::newRow("删除选定扩展徽标, read-only folder") << 0 << "delIcon" << true;
    QTest::newRow("删除所有扩展徽标, read-only folder") << 0 << "delAllIcon" << true;
    QTest::newRow("删除选定模版, read-only folder") << 1 << "delTmp" << true;
    QTest::newRow("删除所有模版, read-only folder") << 1 << "delAllTmp" << true;
    QTest::newRow("删除选定扩展徽标, file gone") << 0 << "delIcon" << false;
}

// A delete answered 是 whose file cannot be deleted keeps the row and says so in one "警告"
// naming the files; a row whose file is gone already just goes.
void TestLibraryBar::fileThatStaysKeepsItsRow()
{
    QFETCH(int, tab);
    QFETCH(QString, entry);
    QFETCH(bool, readOnly);
    QTemporaryDir dir;
    const QString lib = dir.path() + "/lib";
    QVERIFY(QDir().mkpath(lib));
    // A small file system of its own, made read-only once filled (needs root and tmpfs).
    const auto mount = [&lib](const QString &options) {
        return QProcess::execute(QStringLiteral("mount"),
                                 {"-t", "tmpfs", "-o", options, "tmpfs", lib}) == 0;
    };
    struct Unmount
    {
        QString folder;
        bool mounted;
        ~Unmount()
        {
            if (mounted)
                QProcess::execute(QStringLiteral("umount"), {folder});
        }
    } unmount{lib, readOnly && mount(QStringLiteral("size=1m"))};
    if (readOnly && !unmount.mounted)
        QSKIP("no file system can be mounted here (needs root and tmpfs)");
    QVERIFY(QDir(lib).mkdir("SealIcons"));
    QVERIFY(QDir(lib).mkdir("SealLibs"));
    for (const char *name : {"x.gif", "y.gif"})
        writeGif(lib + "/SealIcons/" + name, Qt::black);
    for (const char *name : {"p.qhzl", "q.qhzl"}) {
        QList<QGraphicsItem *> items{new CYuanGSeal()};
        QCOMPARE(writeSealTemplate(lib + "/SealLibs/" + name, QPixmap(), items), SealFileStatus::Ok);
        qDeleteAll(items);
    }
    if (readOnly)
        QVERIFY(mount(QStringLiteral("remount,ro")));
    const LibraryRoot root(lib, folder);
    CJiHeBar bar;
    CMyMdiSubWindow window;
    bar.OnSubWindowActivated(&window);
    bar.resize(300, 700);
    bar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bar));
    bar.tabWidget()->setCurrentIndex(tab);
    auto *list = qobject_cast<QListWidget *>(bar.tabWidget()->currentWidget());
    const int row = tab == 0 ? 48 : 0; // x.gif, p.qhzl
    const QString folderName = tab == 0 ? QStringLiteral("SealIcons") : QStringLiteral("SealLibs");
    const QStringList rowsBefore = {list->item(row)->text(), list->item(row + 1)->text()};
    QCOMPARE(rowsBefore, tab == 0 ? QStringList({"x.gif", "y.gif"}) : QStringList({"p.qhzl", "q.qhzl"}));
    if (!readOnly)
        QVERIFY(QFile::remove(lib + "/" + folderName + "/" + rowsBefore[0]));
    const QStringList filesBefore = QDir(lib + "/" + folderName).entryList(QDir::Files);

    QAction *action = entry == "delIcon"      ? bar.iconList()->actDelIcon
                      : entry == "delAllIcon" ? bar.iconList()->actDelAllIcon
                      : entry == "delTmp"     ? bar.tmpList()->actDelTmp
                                              : bar.tmpList()->actDelAllTmp;
    ScriptedDialogSeam seam;
    seam.messageAnswers << QMessageBox::Yes;
    seam.menuAnswers << action;
    const QPoint at = list->visualItemRect(list->item(row)).center();
    if (readOnly)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^cannot delete .*"));
    if (readOnly && entry.contains("All"))
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^cannot delete .*"));
    QTest::mousePress(list->viewport(), Qt::RightButton, {}, at);
    QTest::mouseRelease(list->viewport(), Qt::RightButton, {}, at);

    QCOMPARE(QDir(lib + "/" + folderName).entryList(QDir::Files), filesBefore);
    QStringList rowsAfter;
    for (int r = tab == 0 ? 48 : 0; r < list->count(); ++r)
        rowsAfter << list->item(r)->text();
    if (!readOnly) {
        QCOMPARE(seam.messages.size(), 1); // the question only
        QCOMPARE(rowsAfter, QStringList{rowsBefore[1]});
        return;
    }
    QCOMPARE(rowsAfter, rowsBefore);
    QCOMPARE(seam.messages.size(), 2);
    QCOMPARE(seam.messages[1].title, QStringLiteral("警告"));
    QStringList told;
    for (const QString &name : entry.contains("All") ? rowsBefore : rowsBefore.mid(0, 1))
        told << QDir::toNativeSeparators(lib + "/" + folderName + "/" + name)
                    + QStringLiteral("文件删除出错！");
    QCOMPARE(seam.messages[1].text, told.join('\n'));
}

void TestLibraryBar::renderBar()
{
    CJiHeBar bar;
    bar.resize(200, 640);
    bar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bar));
    QVERIFY(bar.grab().save(QDir(sealTestOutputDir()).filePath("librarybar_system.png")));
    bar.tabWidget()->setCurrentIndex(0);
    QVERIFY(bar.grab().save(QDir(sealTestOutputDir()).filePath("librarybar_emblems.png")));
    bar.tabWidget()->setCurrentIndex(1);
    QVERIFY(bar.grab().save(QDir(sealTestOutputDir()).filePath("librarybar_templates.png")));

    // The 48 large emblems that go into seals, eight to a row.
    QImage sheet(8 * 84, 6 * 84, QImage::Format_RGB32);
    sheet.fill(Qt::lightGray);
    QPainter painter(&sheet);
    for (int r = 0; r < 48; ++r) {
        const QImage emblem = loadSealImage(QIconListWidget::iconPathOfRow(r, QString()));
        QCOMPARE(emblem.size(), QSize(160, 160));
        painter.drawImage(QRect((r % 8) * 84 + 2, (r / 8) * 84 + 2, 80, 80), emblem);
    }
    // The painter has to let go of the image before it is saved.
    painter.end();
    QVERIFY(sheet.save(QDir(sealTestOutputDir()).filePath("librarybar_emblem_sheet.png")));
}

SEAL_TEST_MAIN(TestLibraryBar)
#include "tst_librarybar.moc"
