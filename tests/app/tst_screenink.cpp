// What the page shows after edits in the real main window: the window's own pixels, left
// by the toolkit's partial repaints from the seals' cached pictures, against a full
// repaint of the same view drawn anew. Any pixel that differs is ink a partial repaint
// left behind or failed to draw, or a picture that cut it off. Then the marks the view
// leaves: frames after the hand tool, a group's frame, placing cancelled, double-clicks,
// and the rulers and status bar after the page is turned.
#include "shellfixture.h"

#include "app/CJiHeBar.h"
#include "app/CToolBarInMenu.h"
#include "app/ExpandPane1.h"
#include "app/QCustomStatusBar.h"
#include "app/QSealTmpListWidget.h"
#include "core/CSealBase.h"
#include "core/CWenZi.h"
#include "core/SealFactory.h"
#include "core/SealItemList.h" // the item-list stream operators of the payload
#include "document/CustomRulerWidget.h"
#include "document/DialogSeam.h"
#include "document/SealDocFile.h"
#include "seals/CImageSeal.h"
#include "seals/CZhuHeSeal.h"
#include "support/sealtest.h"

#include <QDataStream>
#include <QDir>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QLabel>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QPrinter>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QToolBar>
#include <QtTest>

#include <memory>

namespace {

// Seals drawn from their cached screen pictures and seals drawn afresh round antialiased
// edges apart by a level or two; ghost ink differs by far more than that.
bool sameInk(QRgb a, QRgb b)
{
    constexpr int kTolerance = 8;
    return qAbs(qRed(a) - qRed(b)) <= kTolerance && qAbs(qGreen(a) - qGreen(b)) <= kTolerance
           && qAbs(qBlue(a) - qBlue(b)) <= kTolerance;
}

CSealBase *sealOf(SEAL_TYPE type, const QPointF &centreMm)
{
    auto *seal = dynamic_cast<CSealBase *>(createSeal(type));
    seal->SetCenterPt(centreMm);
    return seal;
}

void sendMouse(QWidget *port, QEvent::Type type, const QPoint &pos, Qt::MouseButton button,
               Qt::MouseButtons buttons)
{
    QMouseEvent event(type, QPointF(pos), QPointF(port->mapToGlobal(pos)), button, buttons,
                      Qt::NoModifier);
    QApplication::sendEvent(port, &event);
}

// A press, two moves with the button held and a release, as a hand drags.
void dragOn(QWidget *port, const QPoint &from, const QPoint &to)
{
    sendMouse(port, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    sendMouse(port, QEvent::MouseMove, (from + to) / 2, Qt::NoButton, Qt::LeftButton);
    sendMouse(port, QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
    sendMouse(port, QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
    sendMouse(port, QEvent::MouseMove, to + QPoint(1, 0), Qt::NoButton, Qt::NoButton);
}

void clickOn(QWidget *port, const QPoint &at)
{
    dragOn(port, at, at);
}

// A double-click as the toolkit delivers it: press, release, double-click, release.
void doubleClickOn(QWidget *port, const QPoint &at)
{
    QTest::mousePress(port, Qt::LeftButton, {}, at);
    QTest::mouseRelease(port, Qt::LeftButton, {}, at);
    QTest::mouseDClick(port, Qt::LeftButton, {}, at);
    QTest::mouseRelease(port, Qt::LeftButton, {}, at);
}

// An emblem from the library: one picture item in a "LibItem" payload.
QMimeData *emblemPayload()
{
    CImageSeal picture;
    QImage image(40, 40, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.fillRect(QRect(8, 8, 24, 24), Qt::black);
    painter.end();
    picture.sealIcon.iconImage = image;
    picture.sealIcon.dWidth = 12;
    picture.sealIcon.dHeight = 12;
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << QList<QGraphicsItem *>{&picture};
    auto *mime = new QMimeData;
    mime->setData("LibItem", bytes);
    return mime;
}

void dropOn(QWidget *port, const QMimeData *mime, const QPoint &at)
{
    QDragEnterEvent enter(at, Qt::CopyAction, mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(port, &enter);
    QDragMoveEvent move(at, Qt::CopyAction, mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(port, &move);
    QDropEvent drop(QPointF(at), Qt::CopyAction, mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(port, &drop);
}

// Lets the scene hand its changes to the view and the view repaint what it was told.
void settle()
{
    for (int i = 0; i < 4; ++i) {
        QCoreApplication::processEvents();
        QTest::qWait(15);
    }
}

// The viewport as the window holds it: its backing store (offscreen) or the X window.
QImage shown(QWidget *port)
{
    settle();
    QWidget *top = port->window();
    const QPoint at = port->mapTo(top, QPoint(0, 0));
    return top->screen()
        ->grabWindow(top->winId(), at.x(), at.y(), port->width(), port->height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// The grab of one widget as the window holds it.
QImage shownWidget(QWidget *widget)
{
    settle();
    QWidget *top = widget->window();
    const QPoint at = widget->mapTo(top, QPoint(0, 0));
    return top->screen()
        ->grabWindow(top->winId(), at.x(), at.y(), widget->width(), widget->height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// Pixels in the blue of the handle squares.
int handlePixels(const QImage &image)
{
    int blue = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            blue += qBlue(p) > 200 && qRed(p) < 80 && qGreen(p) < 80 ? 1 : 0;
        }
    return blue;
}

// The page set-up dialog as a user leaves it after picking 横向 and OK.
class LandscapeSeam : public ScriptedDialogSeam
{
public:
    int execPageSetupDialog(QPrinter *printer, QWidget *) override
    {
        ++dialogRequests;
        printer->setPageOrientation(QPageLayout::Landscape);
        return QDialog::Accepted;
    }
};

} // namespace

class TestScreenInk : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void deleteUndoRedoLeaveNoInk();
    void undoneMoveLeavesNoInk();
    void emblemDropLeavesNoInk();
    void rotationLeavesNoInk();
    void wideInkShowsWhole();

    void handToolLeavesNoFrame();
    void groupKeepsItsFrame();
    void movedGroupLeavesNoInk();
    void doubleClickSelectsWhatAClickSelects();
    void escapeCancelsPlacing_data();
    void escapeCancelsPlacing();
    void pageSetupShowsAtOnce();

private:
    // Compares the window's pixels with a full repaint of the viewport; saves both as
    // <step>.png and <step>-full.png (and a difference map) in the test output.
    void compareWithFullRepaint(const QString &step);
    // The window's pixels now equal an earlier picture of the viewport.
    void compareWith(const QImage &earlier, const QString &step);
    QPoint px(const QPointF &page) const { return view()->mapFromScene(page); }
    LabelGraphicsView *view() const { return doc->getView(); }
    QWidget *port() const { return view()->viewport(); }
    QList<CSealBase *> putThree();

    std::unique_ptr<ScriptedDialogSeam> seam;
    std::unique_ptr<ShownMainWindow> window;
    CMyMdiSubWindow *doc = nullptr;
};

void TestScreenInk::init()
{
    seam = std::make_unique<ScriptedDialogSeam>();
    window = std::make_unique<ShownMainWindow>();
    QVERIFY(window->exposed);
    window->setWindowState(Qt::WindowNoState);
    window->resize(1280, 960);
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    window->OnNewFile();
    doc = window->getActiveMdiSubWin();
    QVERIFY(doc);
    view()->horizontalScrollBar()->setValue(view()->horizontalScrollBar()->minimum());
    view()->verticalScrollBar()->setValue(view()->verticalScrollBar()->minimum());
    settle();
}

void TestScreenInk::cleanup()
{
    doc = nullptr;
    window.reset();
    seam.reset();
}

// A round seal with its ring, a rectangle and a star, far from the page's top-left, so
// that a shifted repaint would miss part of each.
QList<CSealBase *> TestScreenInk::putThree()
{
    QList<CSealBase *> seals{sealOf(ST_YUANG, QPointF(80, 70)), sealOf(ST_JUXINX, QPointF(135, 60)),
                             sealOf(ST_STARX, QPointF(120, 110))};
    putOnPage(doc, {seals.at(0), seals.at(1), seals.at(2)});
    return seals;
}

void TestScreenInk::compareWithFullRepaint(const QString &step)
{
    const QImage partial = shown(port());
    // The whole viewport drawn anew, without the seals' pictures.
    CMyScene *scene = view()->getScene();
    scene->setPictureCacheEnabled(false);
    port()->update();
    const QImage full = shown(port());
    scene->setPictureCacheEnabled(true);
    shown(port());
    const QDir out(sealTestOutputDir());
    partial.save(out.filePath(step + QStringLiteral(".png")));
    QCOMPARE(partial.size(), full.size());
    QImage diff(full.size(), QImage::Format_RGB32);
    diff.fill(Qt::white);
    int differing = 0;
    for (int y = 0; y < full.height(); ++y)
        for (int x = 0; x < full.width(); ++x) {
            if (!sameInk(partial.pixel(x, y), full.pixel(x, y))) {
                ++differing;
                diff.setPixel(x, y, qRgb(255, 0, 255));
            }
        }
    if (differing) {
        full.save(out.filePath(step + QStringLiteral("-full.png")));
        diff.save(out.filePath(step + QStringLiteral("-diff.png")));
    }
    QVERIFY2(differing == 0, qPrintable(QStringLiteral("%1: %2 pixels differ from a full repaint")
                                            .arg(step)
                                            .arg(differing)));
}

void TestScreenInk::compareWith(const QImage &earlier, const QString &step)
{
    const QImage now = shown(port());
    QCOMPARE(now.size(), earlier.size());
    int differing = 0;
    for (int y = 0; y < now.height(); ++y)
        for (int x = 0; x < now.width(); ++x)
            differing += sameInk(now.pixel(x, y), earlier.pixel(x, y)) ? 0 : 1;
    QVERIFY2(differing == 0, qPrintable(QStringLiteral("%1: %2 pixels differ from the page as it was")
                                            .arg(step)
                                            .arg(differing)));
}

// Several selected by a band, deleted with the Delete key (the question answered yes),
// then undone and redone from the tool bar; nothing is selected after each step, so the
// page shows just what it showed before with the same items and no selection.
void TestScreenInk::deleteUndoRedoLeaveNoInk()
{
    const QImage emptyPage = shown(port());
    const QList<CSealBase *> seals = putThree();
    compareWithFullRepaint(QStringLiteral("ink-1-three-seals"));
    const QImage threeSeals = shown(port());

    dragOn(port(), px(QPointF(4000, 2500)), px(QPointF(16000, 14000)));
    QCOMPARE(doc->getSelectedItems().size(), 3);
    compareWithFullRepaint(QStringLiteral("ink-2-three-selected"));

    seam->messageAnswers = {QMessageBox::Yes};
    QTest::keyClick(window.get(), Qt::Key_Delete);
    QCOMPARE(seam->messages.size(), 1);
    QCOMPARE(doc->getSealNum(), 0);
    compareWithFullRepaint(QStringLiteral("ink-3-deleted"));
    compareWith(emptyPage, QStringLiteral("deleted"));

    QToolBar *bar = window->standardToolBar();
    QTest::mouseClick(bar->widgetForAction(&window->undoAct), Qt::LeftButton);
    QCOMPARE(doc->getSealNum(), 3);
    QVERIFY(doc->getSelectedItems().isEmpty());
    compareWithFullRepaint(QStringLiteral("ink-4-undone"));
    compareWith(threeSeals, QStringLiteral("undone"));

    QTest::mouseClick(bar->widgetForAction(&window->redoAct), Qt::LeftButton);
    QCOMPARE(doc->getSealNum(), 0);
    compareWithFullRepaint(QStringLiteral("ink-5-redone"));
    compareWith(emptyPage, QStringLiteral("redone"));

    // One seal selected with its handles, deleted, and the deletion undone.
    QTest::mouseClick(bar->widgetForAction(&window->undoAct), Qt::LeftButton);
    clickOn(port(), px(QPointF(13500, 5200)));
    QCOMPARE(doc->getSelectedItems(), (QList<QGraphicsItem *>{seals.at(1)}));
    compareWithFullRepaint(QStringLiteral("ink-6-one-selected"));
    seam->messageAnswers = {QMessageBox::Yes};
    QTest::keyClick(window.get(), Qt::Key_Delete);
    QCOMPARE(doc->getSealNum(), 2);
    compareWithFullRepaint(QStringLiteral("ink-7-one-deleted"));
    QTest::mouseClick(bar->widgetForAction(&window->undoAct), Qt::LeftButton);
    QCOMPARE(doc->getSealNum(), 3);
    compareWithFullRepaint(QStringLiteral("ink-8-one-undone"));
    compareWith(threeSeals, QStringLiteral("one undone"));
}

// A seal dragged away, the selection cleared by a click on empty page, then the move
// undone with nothing selected.
void TestScreenInk::undoneMoveLeavesNoInk()
{
    const QList<CSealBase *> seals = putThree();
    const QImage threeSeals = shown(port());
    const QPoint from = px(QPointF(8000, 7000));
    const QPoint to = px(QPointF(9500, 8500));
    dragOn(port(), from, to);
    QCOMPARE(seals.at(0)->GetCenterPt(),
             QPointF(80, 70) + (view()->mapToScene(to) - view()->mapToScene(from)) / 100);
    compareWithFullRepaint(QStringLiteral("ink-move-1-moved"));
    clickOn(port(), px(QPointF(2000, 20000)));
    QVERIFY(doc->getSelectedItems().isEmpty());
    compareWithFullRepaint(QStringLiteral("ink-move-2-deselected"));
    QTest::mouseClick(window->standardToolBar()->widgetForAction(&window->undoAct), Qt::LeftButton);
    QCOMPARE(seals.at(0)->GetCenterPt(), QPointF(80, 70));
    compareWithFullRepaint(QStringLiteral("ink-move-3-undone"));
    compareWith(threeSeals, QStringLiteral("move undone"));
}

// An emblem dropped on one seal while another shows its handles, then on a seal of a
// selection of several.
void TestScreenInk::emblemDropLeavesNoInk()
{
    const QList<CSealBase *> seals = putThree();
    clickOn(port(), px(QPointF(13500, 5200)));
    QCOMPARE(doc->getSelectedItems(), (QList<QGraphicsItem *>{seals.at(1)}));
    compareWithFullRepaint(QStringLiteral("ink-emblem-1-rectangle-selected"));

    std::unique_ptr<QMimeData> mime(emblemPayload());
    dropOn(port(), mime.get(), px(QPointF(8000, 7000)));
    QCOMPARE(doc->getSealNum(), 3);
    QCOMPARE(doc->getSelectedItems(), (QList<QGraphicsItem *>{seals.at(0)}));
    QCOMPARE(seals.at(0)->sealIcon.iconImage.size(), QSize(40, 40));
    compareWithFullRepaint(QStringLiteral("ink-emblem-2-dropped-on-round-seal"));

    dragOn(port(), px(QPointF(4000, 2500)), px(QPointF(16000, 14000)));
    QCOMPARE(doc->getSelectedItems().size(), 3);
    dropOn(port(), mime.get(), px(QPointF(13500, 6000)));
    QCOMPARE(doc->getSelectedItems(), (QList<QGraphicsItem *>{seals.at(1)}));
    compareWithFullRepaint(QStringLiteral("ink-emblem-3-dropped-on-rectangle"));
}

// A seal turned by typing into the quick-settings bar's rotation box, then deselected.
void TestScreenInk::rotationLeavesNoInk()
{
    const QList<CSealBase *> seals = putThree();
    clickOn(port(), px(QPointF(13500, 5200)));
    QCOMPARE(doc->getSelectedItems(), (QList<QGraphicsItem *>{seals.at(1)}));
    QSpinBox *box = window->quickToolBar()->spinRotate;
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, QStringLiteral("35"));
    QCOMPARE(seals.at(1)->dRotate, 35.0);
    compareWithFullRepaint(QStringLiteral("ink-rotate-1-turned"));
    clickOn(port(), px(QPointF(2000, 20000)));
    QVERIFY(doc->getSelectedItems().isEmpty());
    compareWithFullRepaint(QStringLiteral("ink-rotate-2-deselected"));
}

// Ink beyond the frame boxes: a 5 mm line with round caps, a star with a 4 mm outline, a
// round seal whose first run lies 30 mm below its centre. One click on the line, then the
// round seal dragged.
void TestScreenInk::wideInkShowsWhole()
{
    CSealBase *line = sealOf(ST_SHUIPX, QPointF(60, 40));
    line->mainKuang.dLineWidth = 5;
    CSealBase *star = sealOf(ST_STARX, QPointF(140, 45));
    star->SetSize(3000, 3000);
    star->sealIcon.dLineWidth = 4;
    CSealBase *round = sealOf(ST_YUANG, QPointF(80, 100));
    round->GetDiYiWenZiPtr()->dYOffset = 30;
    round->GetDiYiWenZiPtr()->bPtsValid = false;
    putOnPage(doc, {line, star, round});
    compareWithFullRepaint(QStringLiteral("ink-wide-1-placed"));
    clickOn(port(), px(QPointF(6000, 4000)));
    QCOMPARE(doc->getSelectedItems(), (QList<QGraphicsItem *>{line}));
    compareWithFullRepaint(QStringLiteral("ink-wide-2-line-clicked"));
    dragOn(port(), px(QPointF(8000, 10000)), px(QPointF(9000, 9500)));
    QCOMPARE(doc->getSelectedItems(), (QList<QGraphicsItem *>{round}));
    compareWithFullRepaint(QStringLiteral("ink-wide-3-round-dragged"));
}

// A group of a 5 mm line and a round seal whose run lies 30 mm below its frame, dragged
// by a band-selected frame and undone: no ink left where it was, none cut where it went.
void TestScreenInk::movedGroupLeavesNoInk()
{
    CSealBase *line = sealOf(ST_SHUIPX, QPointF(60, 40));
    line->mainKuang.dLineWidth = 5;
    CSealBase *round = sealOf(ST_YUANG, QPointF(80, 90));
    round->GetDiYiWenZiPtr()->dYOffset = 30;
    round->GetDiYiWenZiPtr()->bPtsValid = false;
    round->SetNoice(20);
    auto *group = new CZhuHeSeal(nullptr);
    group->addToGroup({line, round});
    putOnPage(doc, {group});
    compareWithFullRepaint(QStringLiteral("ink-group-1-placed"));
    dragOn(port(), px(QPointF(2000, 1000)), px(QPointF(15000, 16000)));
    QCOMPARE(doc->getSelectedItems(), (QList<QGraphicsItem *>{group}));
    dragOn(port(), px(QPointF(7000, 8000)), px(QPointF(11000, 10500)));
    QVERIFY(qAbs(round->GetCenterPt().x() - 120) < 0.5);
    compareWithFullRepaint(QStringLiteral("ink-group-2-moved"));
    QTest::mouseClick(window->standardToolBar()->widgetForAction(&window->undoAct), Qt::LeftButton);
    QVERIFY(qAbs(round->GetCenterPt().x() - 80) < 0.5);
    compareWithFullRepaint(QStringLiteral("ink-group-3-undone"));
}

// With 平移视图 on (Ctrl+H), Delete, Undo and Redo leave no dashed frame of the deleted
// selection, and an item waiting to be placed loses its frame when the hand is taken.
void TestScreenInk::handToolLeavesNoFrame()
{
    const QImage emptyPage = shown(port());
    putThree();
    const QImage threeSeals = shown(port());
    dragOn(port(), px(QPointF(4000, 2500)), px(QPointF(16000, 14000)));
    QCOMPARE(doc->getSelectedItems().size(), 3);
    QTest::keyClick(window.get(), Qt::Key_H, Qt::ControlModifier);
    QCOMPARE(view()->getViewOp(), PM_HAND);

    seam->messageAnswers = {QMessageBox::Yes};
    QTest::keyClick(window.get(), Qt::Key_Delete);
    QCOMPARE(doc->getSealNum(), 0);
    QVERIFY(view()->getScene()->getSelectRcKuang().isEmpty());
    compareWith(emptyPage, QStringLiteral("deleted with the hand on"));
    QToolBar *bar = window->standardToolBar();
    QTest::mouseClick(bar->widgetForAction(&window->undoAct), Qt::LeftButton);
    QCOMPARE(doc->getSealNum(), 3);
    compareWith(threeSeals, QStringLiteral("undone with the hand on"));
    QTest::mouseClick(bar->widgetForAction(&window->redoAct), Qt::LeftButton);
    QCOMPARE(doc->getSealNum(), 0);
    compareWith(emptyPage, QStringLiteral("redone with the hand on"));

    QAction *lineTool = window->drawingToolBar()->paneActions().first();
    QTest::mouseClick(window->drawingToolBar()->widgetForAction(lineTool), Qt::LeftButton);
    QCOMPARE(view()->getViewOp(), PM_PLACE);
    sendMouse(port(), QEvent::MouseMove, px(QPointF(9000, 9000)), Qt::NoButton, Qt::NoButton);
    QVERIFY(!view()->getScene()->getSelectRcKuang().isEmpty());
    QTest::keyClick(window.get(), Qt::Key_H, Qt::ControlModifier);
    QCOMPARE(view()->getViewOp(), PM_HAND);
    QVERIFY(view()->getScene()->getSelectRcKuang().isEmpty());
    compareWith(emptyPage, QStringLiteral("placing ended by the hand"));
}

// A group keeps its dashed frame and shows no handles after it is dragged, and after a
// template holding one group is placed from the library bar (Ctrl+Ins, then a click).
void TestScreenInk::groupKeepsItsFrame()
{
    QTemporaryDir library;
    QVERIFY(QDir(library.path()).mkdir(QStringLiteral("SealLibs")));
    {
        CShuiPXSeal *a = lineAt(30, 30);
        CShuiPXSeal *b = lineAt(30, 50);
        CZhuHeSeal *stored = groupOf(a, b);
        QPixmap preview(60, 60);
        preview.fill(Qt::red);
        QCOMPARE(writeSealTemplate(library.filePath(QStringLiteral("SealLibs/group.qhzl")),
                                   preview, {stored}),
                 SealFileStatus::Ok);
        delete stored;
    }
    CJiHeBar::setLibraryRoot(library.path());
    struct Unset
    {
        ~Unset() { CJiHeBar::setLibraryRoot(QString()); }
    } unset;

    CShuiPXSeal *a = lineAt(60, 50);
    CShuiPXSeal *b = lineAt(60, 70);
    CZhuHeSeal *group = groupOf(a, b);
    putOnPage(doc, {group});
    const QRectF before = group->GetSealRect();
    clickOn(port(), px(QPointF(6000, 5000)));
    QCOMPARE(doc->getSelectedItems(), (QList<QGraphicsItem *>{group}));
    // From inside the frame, away from its handle squares.
    dragOn(port(), px(QPointF(5000, 5000)), px(QPointF(8000, 8000)));
    QCOMPARE(doc->getSelectedItems(), (QList<QGraphicsItem *>{group}));
    QVERIFY(group->GetSealRect().top() > before.top() + 2000);
    QCOMPARE(view()->getScene()->getSelectRcKuang(), group->GetSealRect());
    QCOMPARE(handlePixels(shown(port())), 0);
    compareWithFullRepaint(QStringLiteral("ink-group-1-moved"));

    window->libraryBar()->reloadLib();
    window->libraryBar()->showStyle(CJiHeBar::STYLE_LIB_BAR);
    QSealTmpListWidget *list = window->libraryBar()->tmpList();
    const QList<QListWidgetItem *> rows =
        list->findItems(QStringLiteral("group.qhzl"), Qt::MatchExactly);
    QCOMPARE(rows.size(), 1);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(rows.first()).center());
    QCOMPARE(list->currentItem(), rows.first());
    QTest::keyClick(list, Qt::Key_Insert, Qt::ControlModifier);
    QCOMPARE(view()->getViewOp(), PM_PLACE);
    clickOn(port(), px(QPointF(15000, 15000)));
    QCOMPARE(doc->getSealNum(), 2);
    const QList<QGraphicsItem *> selected = doc->getSelectedItems();
    QCOMPARE(selected.size(), 1);
    auto *placed = dynamic_cast<CZhuHeSeal *>(selected.first());
    QVERIFY(placed && placed != group);
    QCOMPARE(view()->getScene()->getSelectRcKuang(), placed->GetSealRect());
    QCOMPARE(handlePixels(shown(port())), 0);
}

// A click then a double-click on each of four seals selects that seal each time; a
// double-click on the empty page selects nothing.
void TestScreenInk::doubleClickSelectsWhatAClickSelects()
{
    const QList<QPointF> centres{{40, 40}, {100, 40}, {40, 100}, {100, 100}};
    QList<CSealBase *> seals;
    for (const QPointF &c : centres)
        seals.append(sealOf(ST_YUANG, c));
    putOnPage(doc, {seals.at(0), seals.at(1), seals.at(2), seals.at(3)});
    for (int i : {1, 2, 3, 0}) {
        const QPoint at = px(centres.at(i) * 100);
        clickOn(port(), at);
        doubleClickOn(port(), at);
        QCOMPARE(doc->getSelectedItems(), (QList<QGraphicsItem *>{seals.at(i)}));
    }
    doubleClickOn(port(), px(QPointF(16000, 20000)));
    QVERIFY(doc->getSelectedItems().isEmpty());
    doubleClickOn(port(), px(centres.at(2) * 100));
    QCOMPARE(doc->getSelectedItems(), (QList<QGraphicsItem *>{seals.at(2)}));
}

void TestScreenInk::escapeCancelsPlacing_data()
{
    QTest::addColumn<QString>("start");
    QTest::newRow("drawing item") << QStringLiteral("line");
    QTest::newRow("paste") << QStringLiteral("paste");
    QTest::newRow("template") << QStringLiteral("template");
}

// Escape on whatever has the focus cancels a waiting placement: no frame, the selection
// tool back, and the next click places nothing.
void TestScreenInk::escapeCancelsPlacing()
{
    QFETCH(QString, start);
    QTemporaryDir library;
    QVERIFY(QDir(library.path()).mkdir(QStringLiteral("SealLibs")));
    {
        CSealBase *stored = sealOf(ST_YUANG, QPointF(30, 30));
        QPixmap preview(60, 60);
        preview.fill(Qt::red);
        QCOMPARE(writeSealTemplate(library.filePath(QStringLiteral("SealLibs/round.qhzl")),
                                   preview, {stored}),
                 SealFileStatus::Ok);
        delete stored;
    }
    CJiHeBar::setLibraryRoot(library.path());
    struct Unset
    {
        ~Unset() { CJiHeBar::setLibraryRoot(QString()); }
    } unset;

    CSealBase *seal = sealOf(ST_JUXINX, QPointF(60, 60));
    putOnPage(doc, {seal});
    clickOn(port(), px(QPointF(6000, 6000)));
    QCOMPARE(doc->getSelectedItems(), (QList<QGraphicsItem *>{seal}));
    QImage before = shown(port());
    if (start == QLatin1String("line")) {
        QAction *lineTool = window->drawingToolBar()->paneActions().first();
        QTest::mouseClick(window->drawingToolBar()->widgetForAction(lineTool), Qt::LeftButton);
    } else if (start == QLatin1String("paste")) {
        port()->setFocus();
        QTest::keyClick(window.get(), Qt::Key_C, Qt::ControlModifier);
        // A click beside the seal: the menus take in the copy.
        clickOn(port(), px(QPointF(2000, 20000)));
        before = shown(port());
        QTest::keyClick(window.get(), Qt::Key_V, Qt::ControlModifier);
    } else {
        window->libraryBar()->reloadLib();
        window->libraryBar()->showStyle(CJiHeBar::STYLE_LIB_BAR);
        QSealTmpListWidget *list = window->libraryBar()->tmpList();
        const QList<QListWidgetItem *> rows =
            list->findItems(QStringLiteral("round.qhzl"), Qt::MatchExactly);
        QCOMPARE(rows.size(), 1);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(rows.first()).center());
        QTest::keyClick(list, Qt::Key_Insert, Qt::ControlModifier);
    }
    QCOMPARE(view()->getViewOp(), PM_PLACE);
    sendMouse(port(), QEvent::MouseMove, px(QPointF(15000, 15000)), Qt::NoButton, Qt::NoButton);
    QVERIFY(!view()->getScene()->getSelectRcKuang().isEmpty());

    QWidget *focused = QApplication::focusWidget();
    QVERIFY(focused);
    QTest::keyClick(focused, Qt::Key_Escape);
    QCOMPARE(view()->getViewOp(), PM_SELECT);
    QVERIFY(view()->getCreatObjLst().isEmpty());
    QVERIFY(view()->getScene()->getSelectRcKuang().isEmpty());
    compareWith(before, QStringLiteral("placing cancelled"));
    clickOn(port(), px(QPointF(15000, 15000)));
    QCOMPARE(doc->getSealNum(), 1);
}

// 打印设置 turned to 横向: the rulers and the status bar show the new page at once.
void TestScreenInk::pageSetupShowsAtOnce()
{
    QCustomStatusBar *status = window->customStatusBar();
    const QSizeF portrait = doc->getPageSize();
    QVERIFY(portrait.height() > portrait.width());
    QVERIFY(status->texts[2]->text().startsWith(
        QStringLiteral("%1mm").arg(portrait.width() / 100, 7, 'f', 2)));
    // At 50 % the page fits the view either way round and sits in its middle: turning it
    // moves no scroll bar.
    doc->setViewScale(0.5f);
    const QImage portraitRuler = shownWidget(doc->getHorizRuler());

    LandscapeSeam landscape;
    window->printSetupAct.trigger();
    QCOMPARE(landscape.dialogRequests, 1);
    const QSizeF turned = doc->getPageSize();
    QVERIFY(turned.width() > turned.height());
    QCOMPARE(status->texts[2]->text(),
             QStringLiteral("%1mm x %2mm")
                 .arg(turned.width() / 100, 7, 'f', 2)
                 .arg(turned.height() / 100, 7, 'f', 2));
    for (CustomRulerWidget *ruler : {doc->getHorizRuler(), doc->getVertRuler()}) {
        const QImage now = shownWidget(ruler);
        ruler->update();
        QCOMPARE(now, shownWidget(ruler));
    }
    QVERIFY(shownWidget(doc->getHorizRuler()) != portraitRuler);
}

SEAL_TEST_MAIN(TestScreenInk)
#include "tst_screenink.moc"
