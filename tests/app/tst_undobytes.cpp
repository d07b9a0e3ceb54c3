// Undo through the shell gives the page back byte for byte: a colour given to a group of
// mixed colours, and a seal with fine-tuned characters resized by its handle.
#include "app/MainWindow.h"
#include "core/SealFactory.h"
#include "core/SealItemList.h"
#include "core/CWenZi.h"
#include "document/DialogSeam.h"
#include "shellfixture.h"
#include "support/sealtest.h"

#include <QDataStream>
#include <QMouseEvent>

namespace {

// Streams the items in the order getAllSeals() gives them, so equal bytes mean the same items in
// the same order.
QByteArray pageBytes(CMyMdiSubWindow *doc)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << doc->getAllSeals();
    return bytes;
}

// button is the one that changed: none for a move, the left one for press and release. held is the
// state after the event, so a release passes NoButton. sendEvent delivers at once, and the event
// may therefore live on the stack.
void sendMouse(QWidget *port, QEvent::Type type, const QPoint &pos, Qt::MouseButtons held)
{
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, QPointF(pos), QPointF(port->mapToGlobal(pos)), button, held,
                      Qt::NoModifier);
    QApplication::sendEvent(port, &event);
}

} // namespace

// Each case takes the page's bytes before and after one change, then runs undo, redo and undo
// through the window's actions and compares the bytes each time. The second undo shows that redo
// leaves a state which can be taken back again.
class TestUndoBytes : public QObject
{
    Q_OBJECT

private slots:
    void groupColourUndo();
    void resizeUndoKeepsFineTuning();
};

void TestUndoBytes::groupColourUndo()
{
    ScriptedDialogSeam seam;
    ShownMainWindow window;
    window.OnNewFile();
    CMyMdiSubWindow *doc = window.getActiveMdiSubWin();
    CShuiPXSeal *a = lineAt(20, 20);
    CShuiPXSeal *b = lineAt(60, 20);
    // One member and its emblem get colours of their own. An undo that gave the whole group a
    // single colour would then be noticed.
    b->SetColor(QColor(0, 0, 255));
    b->sealIcon.setColor(QColor(0, 128, 0));
    auto *seal = static_cast<CSealBase *>(createSeal(ST_YUANG));
    seal->SetCenterPt(QPointF(100, 100));
    seal->SetColor(QColor(0, 0, 128));
    putOnPage(doc, {groupOf(a, b), seal});
    selectOnly(doc, doc->getAllSeals());
    const QByteArray before = pageBytes(doc);

    // Must be queued before the action is triggered, because the colour is asked for during that
    // call.
    seam.colorAnswers << QColor(0, 0, 0);
    window.setColorAct.trigger();
    QCOMPARE(a->sealColor, QColor(0, 0, 0));
    QCOMPARE(b->sealColor, QColor(0, 0, 0));
    QCOMPARE(seal->sealColor, QColor(0, 0, 0));
    const QByteArray coloured = pageBytes(doc);
    window.undoAct.trigger();
    QCOMPARE(b->sealColor, QColor(0, 0, 255));
    QCOMPARE(pageBytes(doc), before);
    window.redoAct.trigger();
    QCOMPARE(pageBytes(doc), coloured);
    window.undoAct.trigger();
    QCOMPARE(pageBytes(doc), before);
}

void TestUndoBytes::resizeUndoKeepsFineTuning()
{
    ScriptedDialogSeam seam;
    ShownMainWindow window;
    window.OnNewFile();
    CMyMdiSubWindow *doc = window.getActiveMdiSubWin();
    auto *seal = static_cast<CSealBase *>(createSeal(ST_YUANG));
    seal->SetCenterPt(QPointF(60, 60));
    putOnPage(doc, {seal});
    CWenZi *run = seal->GetDiYiWenZiPtr();
    QVERIFY(run);
    if (run->lstZiPt.isEmpty())
        run->InitWenZiPtArr();
    QVERIFY(run->lstZiPt.size() > 2);
    // Moves and turns the third character before the bytes are taken. Undo has to bring these
    // values back, not merely lay the text out again.
    run->lstZiPt[2].ptOffset = QPointF(0.8, -0.4);
    run->lstZiPt[2].dZiJiao = 14;
    selectOnly(doc, {seal});
    doc->updateView();
    const QByteArray before = pageBytes(doc);

    // The bottom-right handle dragged outwards with the mouse.
    LabelGraphicsView *view = doc->getView();
    QWidget *port = view->viewport();
    const QPoint handle = view->mapFromScene(seal->GetSealRect().bottomRight());
    const QPoint to = handle + QPoint(30, 24);
    sendMouse(port, QEvent::MouseMove, handle, Qt::NoButton);
    sendMouse(port, QEvent::MouseButtonPress, handle, Qt::LeftButton);
    QCOMPARE(view->getViewOp(), PM_SIZE_RB);
    // Two moves make up the drag, yet a single undo below has to take back the whole of it.
    sendMouse(port, QEvent::MouseMove, handle + QPoint(15, 12), Qt::LeftButton);
    sendMouse(port, QEvent::MouseMove, to, Qt::LeftButton);
    sendMouse(port, QEvent::MouseButtonRelease, to, Qt::NoButton);
    // The width starts at 42.0, so passing 42.5 shows real growth and not a rounding difference.
    QVERIFY(seal->mainKuang.dWidth > 42.5);
    const QByteArray resized = pageBytes(doc);
    // Laid out anew: the fine-tuned character is gone from the resized seal.
    QCOMPARE(run->lstZiPt.at(2).ptOffset, QPointF(0, 0));

    window.undoAct.trigger();
    QCOMPARE(seal->mainKuang.dWidth, 42.0);
    // seal and run are pointers from before the drag, so undo must restore the existing objects;
    // replacing them would leave both pointers dangling.
    QCOMPARE(run->lstZiPt.at(2).ptOffset, QPointF(0.8, -0.4));
    QCOMPARE(pageBytes(doc), before);
    window.redoAct.trigger();
    QCOMPARE(pageBytes(doc), resized);
    window.undoAct.trigger();
    QCOMPARE(pageBytes(doc), before);
}

SEAL_TEST_MAIN(TestUndoBytes)
#include "tst_undobytes.moc"
