// The property window inside the real main window, driven the way a person does it:
// tree nodes opened with the mouse, numbers typed into the boxes key by key (every
// keystroke reloads the pages), undo and redo from the tool bar, a second document, a
// group, files that are no pictures and the text item page's history.
#include "app/CToolBar2.h"
#include "app/CToolBarInMenu.h"
#include "app/MainWindow.h"
#include "app/CToolBarInMenu.h"
#include "app/QCustomStatusBar.h"
#include "core/CSealBase.h"
#include "core/SealFactory.h"
#include "document/CMyMdiSubWindow.h"
#include "document/CEditChangeColor.h"
#include "document/CRecordCtrl.h"
#include "document/DialogSeam.h"
#include "document/CMyScene.h"
#include "document/LabelGraphicsView.h"
#include "property/CSealPropertyDlg.h"
#include "seals/CImageSeal.h"
#include "seals/CStarXSeal.h"
#include "seals/CTableSeal.h"
#include "seals/CZhuHeSeal.h"
#include "shellfixture.h"
#include "support/sealtest.h"

#include <QApplication>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QFontComboBox>
#include <QSpinBox>
#include <QDataStream>
#include <QDir>
#include <QLayout>
#include <QMouseEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>

#include <cmath>
#include <functional>
#include <map>

namespace {

CSealBase *newSeal(int kind)
{
    return dynamic_cast<CSealBase *>(createSeal(SEAL_TYPE(kind)));
}

QByteArray bytesOf(const CSealBase *seal)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    seal->serialize(out);
    return bytes;
}

QString withoutSpaces(QString text)
{
    return text.remove(QRegularExpression(QStringLiteral("\\s")));
}

// The control of a page row: "#name" by object name, otherwise the box right of the
// caption (its n-th occurrence with "caption@n", rows counted top to bottom).
void collectRows(QLayout *layout, QList<QPair<QWidget *, QWidget *>> &rows)
{
    for (int i = 0; i < layout->count(); ++i) {
        QLayout *sub = layout->itemAt(i)->layout();
        if (!sub)
            continue;
        if (sub->count() >= 2 && qobject_cast<QLabel *>(sub->itemAt(0)->widget()))
            rows.append(qMakePair(sub->itemAt(0)->widget(), sub->itemAt(1)->widget()));
        else
            collectRows(sub, rows);
    }
}

QWidget *controlOf(QWidget *page, const QString &locator)
{
    if (locator.startsWith('#'))
        return page->findChild<QWidget *>(locator.mid(1));
    const QStringList parts = locator.split('@');
    const QString caption = withoutSpaces(parts[0]);
    int wanted = parts.size() > 1 ? parts[1].toInt() : 0;
    QList<QPair<QWidget *, QWidget *>> rows;
    collectRows(page->layout(), rows);
    for (const auto &[label, control] : rows) {
        if (withoutSpaces(static_cast<QLabel *>(label)->text()) == caption && wanted-- == 0)
            return control;
    }
    return nullptr;
}

// The bytes of the seal as drawn: drawing lays its text runs out.
QByteArray drawnBytes(CSealBase *seal)
{
    QImage canvas(16, 16, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&canvas);
    painter.scale(0.01, 0.01);
    seal->DrawObject(&painter);
    painter.end();
    return bytesOf(seal);
}

// The seal drawn at 4 px per millimetre about its centre: its random lines included.
QImage pictureOf(CSealBase *seal)
{
    QImage canvas(400, 400, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::white);
    QPainter painter(&canvas);
    const QPointF centre = seal->GetCenterPt();
    painter.translate(200 - centre.x() * 4, 200 - centre.y() * 4);
    painter.scale(0.04, 0.04);
    seal->DrawObject(&painter);
    return canvas;
}

// The document's viewport as the main window holds it, after the program went idle (the
// seals are pictured then).
QImage viewportShown(CMyMdiSubWindow *doc)
{
    for (int i = 0; i < 4; ++i) {
        QCoreApplication::processEvents();
        QTest::qWait(10);
    }
    QWidget *port = doc->getView()->viewport();
    QWidget *top = port->window();
    const QPoint at = port->mapTo(top, QPoint(0, 0));
    return top->screen()
        ->grabWindow(top->winId(), at.x(), at.y(), port->width(), port->height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// Pixels of the viewport, as the partial repaints left it, apart by more than 8 a channel
// from the same view repainted whole and drawn anew (no pictures).
int apartFromFresh(CMyMdiSubWindow *doc, const QString &step)
{
    const QImage shown = viewportShown(doc);
    CMyScene *scene = doc->getView()->getScene();
    scene->setPictureCacheEnabled(false);
    doc->getView()->viewport()->update();
    const QImage fresh = viewportShown(doc);
    scene->setPictureCacheEnabled(true);
    viewportShown(doc);
    int apart = 0;
    QImage diff(fresh.size(), QImage::Format_RGB32);
    diff.fill(Qt::white);
    for (int y = 0; y < fresh.height(); ++y)
        for (int x = 0; x < fresh.width(); ++x) {
            const QRgb a = shown.pixel(x, y);
            const QRgb b = fresh.pixel(x, y);
            if (qAbs(qRed(a) - qRed(b)) > 8 || qAbs(qGreen(a) - qGreen(b)) > 8
                || qAbs(qBlue(a) - qBlue(b)) > 8) {
                ++apart;
                diff.setPixel(x, y, qRgb(255, 0, 255));
            }
        }
    const QString name = QString::fromLatin1(QTest::currentDataTag())
                             .replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]+")),
                                      QStringLiteral("-"))
                         + QLatin1Char('-') + step;
    const QDir out(sealTestOutputDir());
    shown.save(out.filePath(QStringLiteral("typedink-%1.png").arg(name)));
    if (apart) {
        fresh.save(out.filePath(QStringLiteral("typedink-%1-fresh.png").arg(name)));
        diff.save(out.filePath(QStringLiteral("typedink-%1-diff.png").arg(name)));
    }
    return apart;
}

// A drag with the left button on the viewport, as a hand does it.
void dragPort(QWidget *port, QPoint from, QPoint to)
{
    QTest::mousePress(port, Qt::LeftButton, {}, from);
    QMouseEvent half(QEvent::MouseMove, QPointF((from + to) / 2), port->mapToGlobal(QPointF((from + to) / 2)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(port, &half);
    QMouseEvent move(QEvent::MouseMove, QPointF(to), port->mapToGlobal(QPointF(to)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(port, &move);
    QTest::mouseRelease(port, Qt::LeftButton, {}, to);
}

// A value of the item that a row of the typing table stores into.
struct Field
{
    std::function<double(CSealBase *)> get;
    std::function<void(CSealBase *, double)> set;
};

const std::map<QString, Field> &fields()
{
    static const std::map<QString, Field> table{
        {"centre x", {[](CSealBase *s) { return s->GetCenterPt().x(); },
                      [](CSealBase *s, double v) { s->SetCenterPt(QPointF(v, s->GetCenterPt().y())); }}},
        {"frame width", {[](CSealBase *s) { return s->mainKuang.dWidth; },
                         [](CSealBase *s, double v) { s->mainKuang.dWidth = v; }}},
        {"frame height", {[](CSealBase *s) { return s->mainKuang.dHeight; },
                          [](CSealBase *s, double v) { s->mainKuang.dHeight = v; }}},
        {"frame line", {[](CSealBase *s) { return s->mainKuang.dLineWidth; },
                        [](CSealBase *s, double v) { s->mainKuang.dLineWidth = v; }}},
        {"liner gap", {[](CSealBase *s) { return s->GetChenXianPtr()->dJianJu; },
                       [](CSealBase *s, double v) { s->GetChenXianPtr()->dJianJu = v; }}},
        {"emblem width", {[](CSealBase *s) { return s->sealIcon.dWidth; },
                          [](CSealBase *s, double v) { s->sealIcon.dWidth = v; }}},
        {"emblem x", {[](CSealBase *s) { return s->sealIcon.dXOffset; },
                      [](CSealBase *s, double v) { s->sealIcon.dXOffset = v; }}},
        {"pattern width", {[](CSealBase *s) { return s->mainKuang.wenLine.dLineWidth; },
                           [](CSealBase *s, double v) { s->mainKuang.wenLine.dLineWidth = v; }}},
        {"pattern count", {[](CSealBase *s) { return double(s->mainKuang.wenLine.iLineNum); },
                           [](CSealBase *s, double v) { s->mainKuang.wenLine.iLineNum = int(v); }}},
        {"run width", {[](CSealBase *s) { return s->GetDiYiWenZiPtr()->dWidth; },
                       [](CSealBase *s, double v) { s->GetDiYiWenZiPtr()->dWidth = v; }}},
        {"run y", {[](CSealBase *s) { return s->GetDiYiWenZiPtr()->dYOffset; },
                   [](CSealBase *s, double v) { s->GetDiYiWenZiPtr()->dYOffset = v; }}},
        {"run slant", {[](CSealBase *s) { return s->GetDiYiWenZiPtr()->dHuanPaiJiao; },
                       [](CSealBase *s, double v) { s->GetDiYiWenZiPtr()->dHuanPaiJiao = v; }}},
        {"char angle", {[](CSealBase *s) { return s->GetDiYiWenZiPtr()->dWenZiJiao; },
                        [](CSealBase *s, double v) { s->GetDiYiWenZiPtr()->dWenZiJiao = v; }}},
        {"code char width", {[](CSealBase *s) { return s->GetSealBianMaPtr()->dZiWidth; },
                             [](CSealBase *s, double v) { s->GetSealBianMaPtr()->dZiWidth = v; }}},
        {"wheel width", {[](CSealBase *s) { return s->GetZhuanLunXianPtr()->dWidth; },
                         [](CSealBase *s, double v) { s->GetZhuanLunXianPtr()->dWidth = v; }}},
        {"table columns", {[](CSealBase *s) { return double(static_cast<CTableSeal *>(s)->colNum); },
                           [](CSealBase *s, double v) { static_cast<CTableSeal *>(s)->colNum = int(v); }}},
        {"picture width", {[](CSealBase *s) { return static_cast<CImageSeal *>(s)->getSize().first; },
                           [](CSealBase *s, double v) {
                               s->SetSize(v * 100, static_cast<CImageSeal *>(s)->getSize().second * 100);
                           }}},
        {"ink density", {[](CSealBase *s) { return double(s->iYinNiMiDu); },
                         [](CSealBase *s, double v) { s->setYinNiMiDu(int(v)); }}},
    };
    return table;
}

// The main window with one document and the property window shown beside it.
struct Shell
{
    ScriptedDialogSeam seam; // no dialog ever blocks
    ShownMainWindow window;
    CMyMdiSubWindow *doc = nullptr;
    CSealPropertyDlg *dlg = nullptr;

    Shell()
    {
        window.OnNewFile();
        doc = window.getActiveMdiSubWin();
        dlg = window.propertyDlg();
        dlg->resize(200, 1000);
        dlg->show();
        QVERIFY(QTest::qWaitForWindowExposed(dlg));
    }

    // Puts the items on the page and selects the first.
    CSealBase *put(QList<QGraphicsItem *> items)
    {
        putOnPage(doc, items);
        selectOnly(doc, {items.first()});
        return dynamic_cast<CSealBase *>(items.first());
    }

    int steps() { return doc->getView()->getRecordCtrl()->count(); }

    QTreeWidget *tree() { return dlg->treePage()->treeWidget(); }

    QTreeWidgetItem *node(int child)
    {
        QTreeWidgetItem *top = tree()->topLevelItem(0);
        return child < 0 || !top ? top : top->child(child);
    }

    // A real double click (or a right click) on a node of the tree.
    bool open(int child, bool rightClick = false)
    {
        dlg->activateWindow();
        if (!QTest::qWaitForWindowActive(dlg))
            return false;
        QTreeWidgetItem *item = node(child);
        if (!item)
            return false;
        tree()->scrollToItem(item);
        const QPoint at = tree()->visualItemRect(item).center();
        if (rightClick) {
            QContextMenuEvent event(QContextMenuEvent::Mouse, at, tree()->viewport()->mapToGlobal(at));
            QApplication::sendEvent(tree()->viewport(), &event);
        } else {
            // Through the window, as the window system delivers it: press, release, press
            // (which becomes the double click) and release.
            QTest::mouseDClick(dlg->windowHandle(), Qt::LeftButton, {},
                               tree()->viewport()->mapTo(dlg, at));
        }
        return dlg->stack()->currentIndex() > 0;
    }

    QWidget *page() { return dlg->stack()->currentWidget(); }

    // Clicks into the box, as a person does, and types: "\b" presses Backspace at the end
    // of the box's text, other text replaces what the box shows.
    bool type(QAbstractSpinBox *box, const QString &text)
    {
        if (!box)
            return false;
        auto *edit = box->findChild<QLineEdit *>();
        QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(edit->width() - 3, edit->height() / 2));
        if (!box->hasFocus())
            return false;
        QWidget *focused = QApplication::focusWidget();
        if (text.startsWith('\b'))
            QTest::keyClick(focused, Qt::Key_End);
        else
            QTest::keyClick(focused, Qt::Key_A, Qt::ControlModifier);
        for (const QChar c : text) {
            if (c == '\b')
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
            else
                QTest::keyClicks(QApplication::focusWidget(), QString(c));
        }
        return true;
    }

    // Presses Tab on the focused widget until the focus comes back to box: past the last
    // box of the page, the page widget itself takes the focus on the way. False when the
    // focus never comes back.
    bool tabAround(QWidget *box)
    {
        for (int i = 0; i < 60; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QWidget *focused = QApplication::focusWidget();
            if (focused == box || box->isAncestorOf(focused))
                return true;
        }
        return false;
    }

    // Saves the document with the tool bar's button under path.
    void saveAs(const QString &path)
    {
        seam.fileAnswers << path;
        QTest::mouseClick(toolButton(&window.saveAct), Qt::LeftButton);
    }
    QString saveState() { return window.customStatusBar()->texts[3]->text(); }

    // Another click on the page: the property window returns to its tree.
    void leave() { selectOnly(doc, {}); }

    QToolButton *toolButton(QAction *action)
    {
        return qobject_cast<QToolButton *>(window.standardToolBar()->widgetForAction(action));
    }
};

} // namespace

class TestPropertyWindow : public QObject
{
    Q_OBJECT

private slots:
    void typedInkShowsAsDrawnAnew_data();
    void typedInkShowsAsDrawnAnew();
    void typingStoresWhatIsTyped_data();
    void typingStoresWhatIsTyped();
    void oneVisitOneFinish_data();
    void oneVisitOneFinish();
    void oneStepIsRecorded_data();
    void oneStepIsRecorded();
    void redoWithPageOpenKeepsTheEdit_data();
    void redoWithPageOpenKeepsTheEdit();
    void undoRedoWithPageOpen();
    void inactiveDocumentLeavesPagesAlone();
    void groupMemberTakesNewRaster();
    void undecodableFilesChangeNothing_data();
    void undecodableFilesChangeNothing();
    void emblemVisitWithoutChange();
    void textPageUndoRestoresItem_data();
    void textPageUndoRestoresItem();
    void textNodeLoadsItsPage();
    void closedDocumentLeavesNoElements();
    void uneditedVisitMakesNoStep_data();
    void uneditedVisitMakesNoStep();
    void tabbedVisitRecordsEachChange_data();
    void tabbedVisitRecordsEachChange();
    void enterInUnchangedBoxChangesNothing_data();
    void enterInUnchangedBoxChangesNothing();
    void typedSlantKeepsDiagonal_data();
    void typedSlantKeepsDiagonal();
    void escapeClosesLikeCloseButton_data();
    void escapeClosesLikeCloseButton();
    void returnOnTreeNodeOpensIt_data();
    void returnOnTreeNodeOpensIt();
    void straightRunKeepsItsRows();
    void textLeftInFieldIsRecordedOnRedo_data();
    void textLeftInFieldIsRecordedOnRedo();
    void laterUnrecordedChangesStay_data();
    void laterUnrecordedChangesStay();
    void typedMinusZeroIsUndone();
    void fontBoxKeepsTheTypedName_data();
    void fontBoxKeepsTheTypedName();
    void embossOffKeepsTheEmblemsHistory_data();
    void embossOffKeepsTheEmblemsHistory();
};

void TestPropertyWindow::typedInkShowsAsDrawnAnew_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("node");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<float>("zoom");
    QTest::addColumn<QPointF>("look"); // where the view is centred, mm from the seal
    QTest::newRow("round seal, run 30 mm down, 50 %")
        << int(ST_YUANG) << 1 << "#yOffset" << "30" << 0.5f << QPointF(0, 15);
    QTest::newRow("round seal, emblem 25 mm right, 100 %")
        << int(ST_YUANG) << 6 << "#xOffset" << "25" << 1.0f << QPointF(15, 0);
    QTest::newRow("line, 6 mm pen, 400 %")
        << int(ST_SHUIPX) << -1 << "线宽：" << "6" << 4.0f << QPointF(-19, 0);
    QTest::newRow("oval seal, liner 8 mm outside, 175 %")
        << int(ST_ELLIPSE) << 0 << "#chenXianJianJu" << "-8" << 1.75f << QPointF();
}

// Ink that an edit typed into the property window, a rotation typed into the quick
// settings bar, a move with the selection tool and a scroll with the hand tool carry
// beyond the seal's frame shows on the page as a fresh drawing shows it, at every zoom.
void TestPropertyWindow::typedInkShowsAsDrawnAnew()
{
    QFETCH(int, kind);
    QFETCH(int, node);
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QFETCH(float, zoom);
    QFETCH(QPointF, look);
    Shell shell;
    shell.window.resize(1100, 800);
    CSealBase *seal = newSeal(kind);
    seal->SetCenterPt(QPointF(100, 120));
    CSealBase *other = newSeal(ST_YUANG);
    other->SetCenterPt(QPointF(40, 40));
    shell.put({seal, other});
    LabelGraphicsView *view = shell.doc->getView();
    shell.doc->setViewScale(zoom);
    view->centerOn(QPointF(10000 + 100 * look.x(), 12000 + 100 * look.y()));
    viewportShown(shell.doc);
    QCOMPARE(apartFromFresh(shell.doc, "before"), 0);

    QVERIFY(shell.open(node));
    auto *spin = qobject_cast<QAbstractSpinBox *>(controlOf(shell.page(), box));
    QVERIFY(spin);
    QVERIFY(shell.type(spin, typed));
    QCOMPARE(apartFromFresh(shell.doc, "typed"), 0);

    // The quick-settings bar: a rotation typed key by key, then mirrored.
    CToolBarInMenu *quick = shell.window.quickToolBar();
    shell.window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&shell.window));
    quick->spinRotate->setFocus();
    QTest::keyClick(quick->spinRotate, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(quick->spinRotate, QStringLiteral("37"));
    QCOMPARE(seal->dRotate, 37.0);
    QCOMPARE(apartFromFresh(shell.doc, "turned"), 0);
    QTest::mouseClick(quick->chkMirror, Qt::LeftButton);
    QVERIFY(seal->bMirror);
    QCOMPARE(apartFromFresh(shell.doc, "mirrored"), 0);

    // Moved with the selection tool by 8 mm right and 6 mm up, from its centre.
    QWidget *port = view->viewport();
    const QPoint from = view->mapFromScene(seal->GetCenterPt() * 100);
    const QPoint to = view->mapFromScene(seal->GetCenterPt() * 100 + QPointF(800, -600));
    const QPointF before = seal->GetCenterPt();
    dragPort(port, from, to);
    QVERIFY(seal->GetCenterPt() != before);
    QCOMPARE(apartFromFresh(shell.doc, "moved"), 0);

    // Scrolled with the hand tool.
    shell.doc->OnPressViewCmd(VIEW_HAND);
    QCOMPARE(view->getViewOp(), PM_HAND);
    dragPort(port, QPoint(300, 300), QPoint(260, 230));
    QCOMPARE(apartFromFresh(shell.doc, "scrolled"), 0);
    // Undone with the hand tool still on until the move is undone (the click on the tool
    // bar first ends the visit of the page, which records the typed edit).
    for (int undo = 0; undo < 3 && seal->GetCenterPt() != before; ++undo) {
        QTest::mouseClick(shell.toolButton(&shell.window.undoAct), Qt::LeftButton);
        QCOMPARE(apartFromFresh(shell.doc, QStringLiteral("undone-%1").arg(undo)), 0);
    }
    QCOMPARE(seal->GetCenterPt(), before);
}

void TestPropertyWindow::typingStoresWhatIsTyped_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("node");      // child of the top node, -1 the top node itself
    QTest::addColumn<bool>("rightClick");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("field");
    QTest::addColumn<double>("start");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("stored");
    QTest::addColumn<QString>("shown");

    // Round official seal: frame 0, texts 1-4, wheel 5, emblem 6, pattern lines 7, code 8.
    QTest::newRow("frame width 12.5") << int(ST_YUANG) << 0 << false << "#kuangWidth"
                                      << "frame width" << 40.0 << "12.5" << 12.5 << "12.5";
    QTest::newRow("frame height 33.25") << int(ST_YUANG) << 0 << false << "#kuangHeight"
                                        << "frame height" << 40.0 << "33.25" << 33.25 << "33.25";
    QTest::newRow("frame line, five backspaces then 30")
        << int(ST_YUANG) << 0 << false << "#kuangLineWidth" << "frame line" << 42.0
        << "\b\b\b\b\b30" << 30.0 << "30";
    QTest::newRow("liner gap 0.75") << int(ST_YUANG) << 0 << false << "#chenXianJianJu"
                                    << "liner gap" << 1.0 << "0.75" << 0.75 << "0.75";
    QTest::newRow("centre beyond the range") << int(ST_YUANG) << 0 << false << "#centreX"
                                             << "centre x" << 10.0 << "1234567" << 99999.0
                                             << "99999.00";
    QTest::newRow("centre below the range") << int(ST_YUANG) << 0 << false << "#centreX"
                                            << "centre x" << 10.0 << "-1234567" << -99999.0
                                            << "-99999.00";
    QTest::newRow("emblem width 12.5") << int(ST_YUANG) << 6 << false << "#width"
                                       << "emblem width" << 10.0 << "12.5" << 12.5 << "12.5";
    QTest::newRow("emblem offset -3.75") << int(ST_YUANG) << 6 << false << "#xOffset"
                                         << "emblem x" << 0.0 << "-3.75" << -3.75 << "-3.75";
    QTest::newRow("pattern line width 0.35") << int(ST_YUANG) << 7 << false << "#lineWidth"
                                             << "pattern width" << 0.1 << "0.35" << 0.35 << "0.35";
    QTest::newRow("pattern line count 25") << int(ST_YUANG) << 7 << false << "#lineNum"
                                           << "pattern count" << 10.0 << "25" << 25.0 << "25";
    QTest::newRow("text run width 33.25") << int(ST_YUANG) << 1 << false << "#width"
                                          << "run width" << 30.0 << "33.25" << 33.25 << "33.25";
    QTest::newRow("text run offset -1.5") << int(ST_YUANG) << 1 << false << "#yOffset"
                                          << "run y" << 0.0 << "-1.5" << -1.5 << "-1.5";
    QTest::newRow("character angle 12.5") << int(ST_YUANG) << 1 << true << "#wenZiJiao"
                                          << "char angle" << 0.0 << "12.5" << 12.5 << "12.5";
    QTest::newRow("code character width 3.25") << int(ST_YUANG) << 8 << false << "#ziWidth"
                                                << "code char width" << 2.0 << "3.25" << 3.25
                                                << "3.25";
    QTest::newRow("wheel width 12.5") << int(ST_YUANZL1) << 5 << false << "#width"
                                      << "wheel width" << 20.0 << "12.5" << 12.5 << "12.5";
    QTest::newRow("horizontal line length 33.25") << int(ST_SHUIPX) << -1 << false << "线长："
                                                  << "frame width" << 40.0 << "33.25" << 33.25
                                                  << "33.25";
    QTest::newRow("vertical line length 12.5") << int(ST_SHUZX) << -1 << false << "线长："
                                               << "frame height" << 40.0 << "12.5" << 12.5
                                               << "12.5";
    QTest::newRow("slanted line width 33.25") << int(ST_RENYX) << -1 << false << "宽度："
                                              << "frame width" << 40.0 << "33.25" << 33.25
                                              << "33.25";
    QTest::newRow("arc height 12.5") << int(ST_HUX) << -1 << false << "高度："
                                     << "frame height" << 40.0 << "12.5" << 12.5 << "12.5";
    QTest::newRow("star width 12.5") << int(ST_STARX) << -1 << false << "宽度："
                                     << "emblem width" << 20.0 << "12.5" << 12.5 << "12.5";
    QTest::newRow("table width 33.25") << int(ST_TABLE) << -1 << false << "表格宽度："
                                       << "frame width" << 40.0 << "33.25" << 33.25 << "33.25";
    QTest::newRow("table columns 12") << int(ST_TABLE) << -1 << false << "表格列数："
                                      << "table columns" << 3.0 << "12" << 12.0 << "12";
    QTest::newRow("text item width 33.25") << int(ST_SHUPWENZI) << -1 << false << "宽度："
                                           << "run width" << 40.0 << "33.25" << 33.25 << "33.25";
    QTest::newRow("text item slant 30") << int(ST_RENYWENZI) << -1 << false << "倾斜角度："
                                        << "run slant" << 45.0 << "30" << 30.0 << "30";
    QTest::newRow("picture width 12.5") << int(ST_IMAGE) << -1 << false << "宽度："
                                        << "picture width" << 20.0 << "12.5" << 12.5 << "12.5";
    QTest::newRow("ink density 12") << int(ST_SHUIPX) << -1 << false << "贴图密度："
                                    << "ink density" << 1.0 << "12" << 12.0 << "12";
    QTest::newRow("ink density beyond the range") << int(ST_TABLE) << -1 << false << "贴图密度："
                                                  << "ink density" << 1.0 << "123456" << 9999.0
                                                  << "9999";
}

// Every keystroke changes the item and reloads the pages; the box keeps what is typed.
void TestPropertyWindow::typingStoresWhatIsTyped()
{
    QFETCH(int, kind);
    QFETCH(int, node);
    QFETCH(bool, rightClick);
    QFETCH(QString, box);
    QFETCH(QString, field);
    QFETCH(double, start);
    QFETCH(QString, typed);
    QFETCH(double, stored);
    QFETCH(QString, shown);

    Shell shell;
    CSealBase *seal = newSeal(kind);
    QVERIFY(seal);
    const Field &value = fields().at(field);
    value.set(seal, start);
    shell.put({seal});
    QVERIFY(shell.open(node, rightClick));
    auto *spin = qobject_cast<QAbstractSpinBox *>(controlOf(shell.page(), box));
    QVERIFY(spin);
    QVERIFY(spin->isVisible());
    QVERIFY(shell.type(spin, typed));
    QCOMPARE(value.get(seal), stored);
    QCOMPARE(spin->text(), shown);
    QVERIFY(shell.doc->docIsModify());
    // Enter keeps the value and presses no button of the page (no file dialog, no
    // texture).
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(value.get(seal), stored);
    QVERIFY(shell.seam.openRequests.isEmpty());
    QVERIFY(seal->kuoZhanMap.isNull());
}

void TestPropertyWindow::oneVisitOneFinish_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("node");
    QTest::addColumn<QString>("typed");   // into the first box of the page; empty: no edit
    QTest::addColumn<bool>("mainWindowFirst");
    QTest::addColumn<int>("steps");

    // A page records what the visit changed: the text item page its centre, not its run.
    QTest::newRow("text item, nothing changed") << int(ST_SHUPWENZI) << -1 << "" << false << 0;
    QTest::newRow("text item, moved") << int(ST_SHUPWENZI) << -1 << "12" << false << 1;
    QTest::newRow("frame, nothing changed") << int(ST_YUANG) << 0 << "" << false << 0;
    QTest::newRow("frame, moved") << int(ST_YUANG) << 0 << "12" << false << 1;
    QTest::newRow("frame, moved, main window, left") << int(ST_YUANG) << 0 << "12" << true << 1;
}

// After a real double click the page widget itself holds the focus; leaving the page
// takes it away, and the visit still ends in one finish.
void TestPropertyWindow::oneVisitOneFinish()
{
    QFETCH(int, kind);
    QFETCH(int, node);
    QFETCH(QString, typed);
    QFETCH(bool, mainWindowFirst);
    QFETCH(int, steps);

    Shell shell;
    CSealBase *seal = newSeal(kind);
    shell.put({seal});
    QVERIFY(shell.open(node));
    // The tree gave the focus to the window, not to the page, which would finish on the
    // first click into a box.
    QVERIFY(QApplication::focusWidget() != shell.page());
    if (!typed.isEmpty()) {
        // "横向定位：" is the first box of both pages.
        QVERIFY(shell.type(qobject_cast<QAbstractSpinBox *>(controlOf(shell.page(), "横向定位：")), typed));
        QCOMPARE(seal->GetCenterPt().x(), typed.toDouble());
        // Back to the page's background, as after a click on it.
        shell.page()->setFocus(Qt::MouseFocusReason);
    }
    if (mainWindowFirst) {
        shell.window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&shell.window));
    }
    shell.leave();
    QCOMPARE(shell.dlg->stack()->currentIndex(), 0);
    QCOMPARE(shell.steps(), steps);
}

// Undo with a page open finishes the page first and takes back its step; redo brings
// it again.
void TestPropertyWindow::oneStepIsRecorded_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("node"); // child of the top node, -1 the top node itself
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("key");
    // Values whose one step of 0.01 comes out just under 0.01 in binary.
    QTest::newRow("frame width 13 up") << int(ST_YUANG) << 0 << "#kuangWidth" << int(Qt::Key_Up);
    QTest::newRow("frame height 40 down") << int(ST_YUANG) << 0 << "#kuangHeight" << int(Qt::Key_Down);
    QTest::newRow("liner gap 2 up") << int(ST_YUANG) << 0 << "#chenXianJianJu" << int(Qt::Key_Up);
    QTest::newRow("inner line width 2 up") << int(ST_YUANG) << 0 << "#neiKuangLineWidth"
                                           << int(Qt::Key_Up);
    QTest::newRow("horizontal line length 40 down") << int(ST_SHUIPX) << -1 << "线长："
                                                    << int(Qt::Key_Down);
    QTest::newRow("vertical line length 40 down") << int(ST_SHUZX) << -1 << "线长："
                                                  << int(Qt::Key_Down);
}

// One arrow press in a page's box changes the item by one step, and leaving the page
// records it: undo gives the earlier bytes back, redo the changed ones.
void TestPropertyWindow::oneStepIsRecorded()
{
    QFETCH(int, kind);
    QFETCH(int, node);
    QFETCH(QString, box);
    QFETCH(int, key);
    Shell shell;
    CSealBase *seal = newSeal(kind);
    if (kind == ST_YUANG) {
        seal->mainKuang.dWidth = 13;
        seal->mainKuang.dHeight = 40;
        seal->GetChenXianPtr()->dJianJu = 2;
        seal->GetNeiKuangPtr()->dLineWidth = 2;
    }
    shell.put({seal});
    // The bytes of the seal as drawn: drawing lays its text runs out.
    const auto drawnBytes = [seal] {
        QImage canvas(16, 16, QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&canvas);
        painter.scale(0.01, 0.01);
        seal->DrawObject(&painter);
        return bytesOf(seal);
    };
    const QByteArray before = drawnBytes();
    QVERIFY(shell.open(node));
    auto *spin = qobject_cast<QAbstractSpinBox *>(controlOf(shell.page(), box));
    QVERIFY(shell.type(spin, QString()));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
    const QByteArray after = drawnBytes();
    QVERIFY(after != before);
    shell.leave();
    QCOMPARE(shell.steps(), 1);
    QTest::mouseClick(shell.toolButton(&shell.window.undoAct), Qt::LeftButton);
    QVERIFY(drawnBytes() == before);
    QTest::mouseClick(shell.toolButton(&shell.window.redoAct), Qt::LeftButton);
    QVERIFY(drawnBytes() == after);
}

void TestPropertyWindow::redoWithPageOpenKeepsTheEdit_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("node"); // child of the top node, -1 the top node itself
    QTest::addColumn<bool>("rightClick");
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("key");
    // Round official seal: text 1, emblem 6, pattern lines 7; wheel seal: wheel band 5.
    QTest::newRow("emblem width 13 up") << int(ST_YUANG) << 6 << false << "#width" << int(Qt::Key_Up);
    QTest::newRow("emblem pattern count up") << int(ST_YUANG) << 6 << false << "#wenXianNum"
                                             << int(Qt::Key_Up);
    QTest::newRow("pattern generation") << int(ST_YUANG) << 7 << false << "#createStyle"
                                        << int(Qt::Key_Down);
    QTest::newRow("wheel gap up") << int(ST_YUANZL1) << 5 << false << "#jianJu" << int(Qt::Key_Up);
    QTest::newRow("wheel width 13 up") << int(ST_YUANZL1) << 5 << false << "#width" << int(Qt::Key_Up);
    QTest::newRow("character width up") << int(ST_YUANG) << 1 << true << "#ziWidth" << int(Qt::Key_Up);
    QTest::newRow("arc start angle up") << int(ST_HUX) << -1 << false << "起始角度：" << int(Qt::Key_Up);
    QTest::newRow("slanted line slant up") << int(ST_RENYX) << -1 << false << "倾角：" << int(Qt::Key_Up);
    QTest::newRow("table columns up") << int(ST_TABLE) << -1 << false << "表格列数：" << int(Qt::Key_Up);
    QTest::newRow("picture width up") << int(ST_IMAGE) << -1 << false << "宽度：" << int(Qt::Key_Up);
}

// An edit on an open page, then redo from the tool bar: the page's edit is a step of its
// own (which leaves nothing to redo), so undo takes it back.
void TestPropertyWindow::redoWithPageOpenKeepsTheEdit()
{
    QFETCH(int, kind);
    QFETCH(int, node);
    QFETCH(bool, rightClick);
    QFETCH(QString, box);
    QFETCH(int, key);
    Shell shell;
    CSealBase *seal = newSeal(kind);
    // The picture item's emblem is always as large as the picture.
    if (kind != ST_IMAGE)
        seal->sealIcon.dWidth = 13;
    seal->mainKuang.wenLine.dLineWidth = 2;
    if (CZhuanLun *wheel = seal->GetZhuanLunXianPtr())
        wheel->dWidth = 13;
    shell.put({seal});
    const auto drawnBytes = [seal] {
        QImage canvas(16, 16, QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&canvas);
        painter.scale(0.01, 0.01);
        seal->DrawObject(&painter);
        return bytesOf(seal);
    };
    // A colour step, undone, leaves something to redo.
    QList<QGraphicsItem *> one{seal};
    shell.doc->getView()->recordOperate(new CEditChangeColor(shell.doc->getView(), one, Qt::blue));
    QTest::mouseClick(shell.toolButton(&shell.window.undoAct), Qt::LeftButton);
    selectOnly(shell.doc, {seal});
    const QByteArray before = drawnBytes();
    QVERIFY(shell.open(node, rightClick));
    QWidget *control = controlOf(shell.page(), box);
    QVERIFY(control);
    if (auto *spin = qobject_cast<QAbstractSpinBox *>(control)) {
        QVERIFY(shell.type(spin, QString()));
    } else {
        control->setFocus(Qt::TabFocusReason);
        QVERIFY(control->hasFocus());
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
    const QByteArray edited = drawnBytes();
    QVERIFY(edited != before);
    // Nothing is left to undo but the page's edit, which undo records first.
    QVERIFY(shell.toolButton(&shell.window.undoAct)->isEnabled());
    QTest::mouseClick(shell.toolButton(&shell.window.redoAct), Qt::LeftButton);
    QVERIFY(drawnBytes() == edited);
    QTest::mouseClick(shell.toolButton(&shell.window.undoAct), Qt::LeftButton);
    QVERIFY(drawnBytes() == before);
}

void TestPropertyWindow::undoRedoWithPageOpen()
{
    Shell shell;
    CSealBase *seal = newSeal(ST_YUANG);
    seal->mainKuang.dWidth = 40;
    seal->mainKuang.dHeight = 40;
    shell.put({seal});
    QToolButton *undo = shell.toolButton(&shell.window.undoAct);
    QToolButton *redo = shell.toolButton(&shell.window.redoAct);
    QVERIFY(undo && redo);

    // The first edit of a new document: undo is offered while the page is open.
    QVERIFY(shell.open(0));
    QVERIFY(!undo->isEnabled());
    QVERIFY(shell.type(qobject_cast<QAbstractSpinBox *>(controlOf(shell.page(), "#kuangHeight")), "35"));
    QVERIFY(undo->isEnabled());
    QTest::mouseClick(undo, Qt::LeftButton);
    QCOMPARE(shell.dlg->stack()->currentIndex(), 0);
    QCOMPARE(seal->mainKuang.dHeight, 40.0);
    QVERIFY(redo->isEnabled());
    QTest::mouseClick(redo, Qt::LeftButton);
    QCOMPARE(seal->mainKuang.dHeight, 35.0);
    QCOMPARE(shell.steps(), 1);

    // With an earlier step: the page's step is the one taken back.
    selectOnly(shell.doc, {seal});
    QVERIFY(shell.open(0));
    QVERIFY(shell.type(qobject_cast<QAbstractSpinBox *>(controlOf(shell.page(), "#kuangWidth")), "25"));
    QCOMPARE(seal->mainKuang.dWidth, 25.0);
    QTest::mouseClick(undo, Qt::LeftButton);
    QCOMPARE(shell.dlg->stack()->currentIndex(), 0);
    QCOMPARE(shell.steps(), 2);
    QCOMPARE(seal->mainKuang.dWidth, 40.0);
    QCOMPARE(seal->mainKuang.dHeight, 35.0);
    QTest::mouseClick(redo, Qt::LeftButton);
    QCOMPARE(seal->mainKuang.dWidth, 25.0);
    QTest::mouseClick(undo, Qt::LeftButton);
    QTest::mouseClick(undo, Qt::LeftButton);
    QCOMPARE(seal->mainKuang.dWidth, 40.0);
    QCOMPARE(seal->mainKuang.dHeight, 40.0);
    QVERIFY(!undo->isEnabled());

    // Redo with the emblem page open and nothing changed on it (a visit it would
    // otherwise record): the redo steps stay.
    selectOnly(shell.doc, {seal});
    QVERIFY(shell.open(6));
    QVERIFY(redo->isEnabled());
    QTest::mouseClick(redo, Qt::LeftButton);
    QCOMPARE(shell.dlg->stack()->currentIndex(), 0);
    QCOMPARE(seal->mainKuang.dHeight, 35.0);
    QVERIFY(redo->isEnabled());
    QTest::mouseClick(redo, Qt::LeftButton);
    QCOMPARE(seal->mainKuang.dWidth, 25.0);
    QCOMPARE(shell.steps(), 2);
}

// A change reported by a document in the background does not point the open page at
// that document's items.
void TestPropertyWindow::inactiveDocumentLeavesPagesAlone()
{
    Shell shell;
    CMyMdiSubWindow *first = shell.doc;
    CSealBase *a = shell.put({newSeal(ST_YUANG)});
    shell.window.OnNewFile();
    shell.doc = shell.window.getActiveMdiSubWin();
    QVERIFY(shell.doc != first);
    CSealBase *b = shell.put({newSeal(ST_YUANG)});
    a->mainKuang.dWidth = 40;
    b->mainKuang.dWidth = 40;
    QVERIFY(shell.open(0));
    first->setDocModidy(true);
    QVERIFY(shell.type(qobject_cast<QAbstractSpinBox *>(controlOf(shell.page(), "#kuangWidth")), "25"));
    QCOMPARE(b->mainKuang.dWidth, 25.0);
    QCOMPARE(a->mainKuang.dWidth, 40.0);
    shell.leave();
    QCOMPARE(shell.steps(), 1);
    QCOMPARE(first->getView()->getRecordCtrl()->count(), 0);
    shell.window.OnUnDo();
    QCOMPARE(b->mainKuang.dWidth, 40.0);
}

// A member of a group edited through a page is drawn from a raster of its new frame, not
// from the old one squeezed into it.
void TestPropertyWindow::groupMemberTakesNewRaster()
{
    Shell shell;
    CSealBase *member = newSeal(ST_YUANG);
    member->mainKuang.dWidth = 40;
    member->mainKuang.dHeight = 40;
    member->SetNoice(30);
    auto *line = new CShuiPXSeal();
    line->SetCenterPt(QPointF(80, 20));
    auto *group = new CZhuHeSeal(nullptr);
    group->addToGroup({line, member});
    shell.put({group});
    auto draw = [member] {
        QImage canvas(100, 100, QImage::Format_ARGB32_Premultiplied);
        canvas.fill(Qt::white);
        QPainter painter(&canvas);
        painter.scale(0.01, 0.01);
        member->DrawObject(&painter);
    };
    draw();
    QVERIFY(!member->sealImg.isNull());
    QCOMPARE(member->sealImg.width(), member->sealImg.height());
    // The member's tree node: the line comes first, then the seal with its children.
    QTreeWidgetItem *frame = shell.tree()->topLevelItem(1)->child(0);
    QVERIFY(frame);
    const QPoint at = shell.tree()->visualItemRect(frame).center();
    shell.dlg->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(shell.dlg));
    QTest::mouseDClick(shell.dlg->windowHandle(), Qt::LeftButton, {},
                       shell.tree()->viewport()->mapTo(shell.dlg, at));
    QVERIFY(shell.type(qobject_cast<QAbstractSpinBox *>(controlOf(shell.page(), "#kuangWidth")), "20"));
    QCOMPARE(member->mainKuang.dWidth, 20.0);
    draw();
    QVERIFY(!member->sealImg.isNull());
    auto ratio = [member] {
        return double(member->sealImg.width() - 2) / (member->sealImg.height() - 2);
    };
    // The raster holds the new frame and the ink of the runs beyond it: what the item
    // shows.
    const QRectF shown = member->GetInkRect();
    QVERIFY2(qAbs(ratio() - shown.width() / shown.height()) < 0.02 && ratio() < 0.95,
             qPrintable(QString::number(ratio())));
    // Undone with the group still selected: drawn from a raster of the old frame again.
    QTest::mouseClick(shell.toolButton(&shell.window.undoAct), Qt::LeftButton);
    QCOMPARE(member->mainKuang.dWidth, 40.0);
    draw();
    QVERIFY2(qAbs(ratio() - 1.0) < 0.02, qPrintable(QString::number(ratio())));
}

void TestPropertyWindow::undecodableFilesChangeNothing_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("button");

    QTest::newRow("ink texture of a line") << int(ST_SHUIPX) << "其他...";
    QTest::newRow("star emblem of a round seal") << int(ST_YUANG) << "切换图像...";
    QTest::newRow("picture item") << int(ST_IMAGE) << "切换图像...";
}

// A file that does not decode keeps the texture, the star and the picture and says why.
void TestPropertyWindow::undecodableFilesChangeNothing()
{
    QFETCH(int, kind);
    QFETCH(QString, button);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("笔记.png"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("not a picture at all");
    file.close();

    Shell shell;
    CSealBase *seal = newSeal(kind);
    if (kind == ST_IMAGE) {
        QImage blue(8, 8, QImage::Format_RGB32);
        blue.fill(Qt::blue);
        seal->sealIcon.iconImage = blue;
    } else if (kind == ST_YUANG) {
        seal->sealIcon.bHasIcon = true;
        seal->sealIcon.bStarIcon = true;
    } else {
        seal->setKuoZhanYinNi(true);
        seal->loadKuoZhanMap(QStringLiteral(":/Simulation/rc/Simulation/101.bmp"));
        QVERIFY(!seal->kuoZhanMap.isNull());
    }
    shell.put({seal});
    QVERIFY(shell.open(kind == ST_YUANG ? 6 : -1));
    const QByteArray before = bytesOf(seal);
    QPushButton *push = nullptr;
    for (QPushButton *candidate : shell.page()->findChildren<QPushButton *>())
        if (candidate->text() == button)
            push = candidate;
    QVERIFY(push && push->isEnabled());

    ScriptedDialogSeam &seam = shell.seam;
    seam.fileAnswers << path;
    QTest::mouseClick(push, Qt::LeftButton);
    QCOMPARE(seam.openRequests.size(), 1);
    QCOMPARE(seam.messages.size(), 1);
    QCOMPARE(seam.messages[0].title, QStringLiteral("警告"));
    QVERIFY(seam.messages[0].text.contains(QStringLiteral("笔记.png")));
    QCOMPARE(bytesOf(seal), before);
    if (kind == ST_YUANG)
        QVERIFY(seal->sealIcon.bStarIcon);
}

// The emblem of a blue seal visited without a change: no step from the focus-out, none
// for the visit.
void TestPropertyWindow::emblemVisitWithoutChange()
{
    QTemporaryDir dir;
    QImage picture(16, 16, QImage::Format_RGB32);
    picture.fill(Qt::black);
    const QString path = dir.filePath(QStringLiteral("black.png"));
    QVERIFY(picture.save(path));

    Shell shell;
    CSealBase *seal = newSeal(ST_YUANG);
    seal->sealIcon.LoadIconBmp(path);
    seal->SetColor(QColor(0, 0, 255));
    shell.put({seal});
    QVERIFY(shell.open(6));
    auto *page = qobject_cast<PropertyBase *>(shell.page());
    QVERIFY(!page->bChangeProValue());
    shell.page()->setFocus(Qt::MouseFocusReason);
    shell.window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&shell.window));
    QCOMPARE(shell.steps(), 0);
    shell.leave();
    QCOMPARE(shell.steps(), 0);
}

void TestPropertyWindow::textPageUndoRestoresItem_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<double>("rotation");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");

    QTest::newRow("width of horizontal text") << int(ST_SHUPWENZI) << 0.0 << "宽度：" << "50";
    QTest::newRow("height of ring text") << int(ST_HUANPWENZI) << 0.0 << "高度：" << "25";
    QTest::newRow("width of turned slanted text") << int(ST_RENYWENZI) << 30.0 << "宽度：" << "50";
    QTest::newRow("slant") << int(ST_RENYWENZI) << 0.0 << "倾斜角度：" << "30";
}

// One undo returns the whole item, frame and run, to its bytes before the visit, so the
// text is drawn inside its selection box again.
void TestPropertyWindow::textPageUndoRestoresItem()
{
    QFETCH(int, kind);
    QFETCH(double, rotation);
    QFETCH(QString, box);
    QFETCH(QString, typed);

    Shell shell;
    CSealBase *item = newSeal(kind);
    item->dRotate = rotation;
    shell.put({item});
    // Drawn once, so that its run holds its placements, as on a page a person sees.
    shell.doc->getView()->viewport()->repaint();
    QVERIFY(item->GetDiYiWenZiPtr()->bPtsValid);
    const QByteArray before = bytesOf(item);
    QVERIFY(shell.open(-1));
    QCOMPARE(bytesOf(item), before);
    const double kuangWidth = item->mainKuang.dWidth;
    const double kuangHeight = item->mainKuang.dHeight;
    QVERIFY(shell.type(qobject_cast<QAbstractSpinBox *>(controlOf(shell.page(), box)), typed));
    QVERIFY(bytesOf(item) != before);
    if (box == QStringLiteral("宽度：")) {
        QCOMPARE(item->mainKuang.dWidth, typed.toDouble());
        QCOMPARE(item->mainKuang.dHeight, kuangHeight);
    } else if (box == QStringLiteral("高度：")) {
        QCOMPARE(item->mainKuang.dWidth, kuangWidth);
        QCOMPARE(item->mainKuang.dHeight, typed.toDouble());
    }
    // The run's box follows the frame.
    QCOMPARE(item->GetDiYiWenZiPtr()->dWidth, item->mainKuang.dWidth);
    QCOMPARE(item->GetDiYiWenZiPtr()->dHeight, item->mainKuang.dHeight);
    shell.leave();
    QCOMPARE(shell.steps(), 1);
    QTest::mouseClick(shell.toolButton(&shell.window.undoAct), Qt::LeftButton);
    QCOMPARE(bytesOf(item), before);
    QTest::mouseClick(shell.toolButton(&shell.window.redoAct), Qt::LeftButton);
    QVERIFY(bytesOf(item) != before);
}

// The text page of a name seal opened right after a round seal's shows no ring rows.
void TestPropertyWindow::textNodeLoadsItsPage()
{
    Shell shell;
    CSealBase *round = newSeal(ST_YUANG);
    CSealBase *name = newSeal(ST_SANZI);
    name->SetCenterPt(QPointF(100, 100));
    shell.put({round, name});
    QVERIFY(shell.open(1));
    QWidget *ring = shell.page()->findChild<QWidget *>(QStringLiteral("huanPai"));
    QVERIFY(ring && ring->isVisible());
    shell.leave();
    selectOnly(shell.doc, {name});
    QVERIFY(shell.open(1));
    QVERIFY(!ring->isVisible());
    QVERIFY(!shell.page()->findChild<QWidget *>(QStringLiteral("angle"))->isVisible());
}

// Closing the document leaves no page holding an element of it: a later value change on
// a page is harmless (the sanitizer build watches for freed memory).
void TestPropertyWindow::closedDocumentLeavesNoElements()
{
    Shell shell;
    shell.put({newSeal(ST_YUANZL1)});
    QVERIFY(shell.open(5));
    shell.leave();
    shell.doc->close();
    QTest::qWait(0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!shell.window.getActiveMdiSubWin());
    QStackedWidget *stack = shell.dlg->stack();
    for (int i = 1; i < stack->count(); ++i) {
        auto *page = qobject_cast<PropertyBase *>(stack->widget(i));
        QVERIFY(page);
        QCOMPARE(page->getSeal(), nullptr);
        for (QDoubleSpinBox *spin : page->findChildren<QDoubleSpinBox *>())
            spin->setValue(spin->value() + 1);
        for (QSpinBox *spin : page->findChildren<QSpinBox *>())
            spin->setValue(spin->value() + 1);
    }
}

void TestPropertyWindow::uneditedVisitMakesNoStep_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("node"); // child of the top node, -1 the top node itself
    QTest::addColumn<bool>("rightClick");
    // Round official seal: frame 0, text 1, emblem 6, pattern lines 7, code 8; wheel seal:
    // wheel band 5.
    QTest::newRow("frame") << int(ST_YUANG) << 0 << false;
    QTest::newRow("text run") << int(ST_YUANG) << 1 << false;
    QTest::newRow("character fine-tuning") << int(ST_YUANG) << 1 << true;
    QTest::newRow("wheel band") << int(ST_YUANZL1) << 5 << false;
    QTest::newRow("emblem") << int(ST_YUANG) << 6 << false;
    QTest::newRow("pattern lines") << int(ST_YUANG) << 7 << false;
    QTest::newRow("code") << int(ST_YUANG) << 8 << false;
    QTest::newRow("horizontal text") << int(ST_SHUPWENZI) << -1 << false;
    QTest::newRow("ring text") << int(ST_HUANPWENZI) << -1 << false;
    QTest::newRow("slanted text") << int(ST_RENYWENZI) << -1 << false;
    QTest::newRow("horizontal line") << int(ST_SHUIPX) << -1 << false;
    QTest::newRow("slanted line") << int(ST_RENYX) << -1 << false;
    QTest::newRow("arc") << int(ST_HUX) << -1 << false;
    QTest::newRow("star") << int(ST_STARX) << -1 << false;
    QTest::newRow("table") << int(ST_TABLE) << -1 << false;
    QTest::newRow("picture") << int(ST_IMAGE) << -1 << false;
}

// A page visited without an edit leaves no step: undo with it open takes back the step
// before it, redo with it open brings that step again.
void TestPropertyWindow::uneditedVisitMakesNoStep()
{
    QFETCH(int, kind);
    QFETCH(int, node);
    QFETCH(bool, rightClick);
    Shell shell;
    CSealBase *seal = newSeal(kind);
    shell.put({seal});
    const QByteArray before = drawnBytes(seal);
    // The step before: the seal turns blue through the colour command.
    shell.seam.colorAnswers << QColor(0, 0, 255);
    shell.window.setColorAct.trigger();
    const QByteArray coloured = drawnBytes(seal);
    QVERIFY(coloured != before);
    QCOMPARE(shell.steps(), 1);

    selectOnly(shell.doc, {seal});
    QVERIFY(shell.open(node, rightClick));
    QTest::mouseClick(shell.toolButton(&shell.window.undoAct), Qt::LeftButton);
    QCOMPARE(shell.steps(), 1);
    QVERIFY(drawnBytes(seal) == before);

    selectOnly(shell.doc, {seal});
    QVERIFY(shell.open(node, rightClick));
    QVERIFY(shell.toolButton(&shell.window.redoAct)->isEnabled());
    QTest::mouseClick(shell.toolButton(&shell.window.redoAct), Qt::LeftButton);
    QCOMPARE(shell.steps(), 1);
    QVERIFY(drawnBytes(seal) == coloured);
    // Leaving a third visit without an edit changes nothing either.
    selectOnly(shell.doc, {seal});
    QVERIFY(shell.open(node, rightClick));
    shell.leave();
    QCOMPARE(shell.steps(), 1);
    QVERIFY(!shell.toolButton(&shell.window.redoAct)->isEnabled());
}

void TestPropertyWindow::tabbedVisitRecordsEachChange_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("node");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("field");
    QTest::addColumn<double>("start");
    QTest::addColumn<QStringList>("typed");
    // How many steps the visit leaves: the pages that finish when the page widget loses
    // the focus record each value left that way; the drawing-item pages record when left.
    QTest::addColumn<int>("steps");

    const QStringList three{"25", "30", "35"};
    QTest::newRow("frame width") << int(ST_YUANG) << 0 << "#kuangWidth" << "frame width" << 40.0
                                 << three << 3;
    QTest::newRow("text run width") << int(ST_YUANG) << 1 << "#width" << "run width" << 30.0
                                    << three << 3;
    QTest::newRow("wheel width") << int(ST_YUANZL1) << 5 << "#width" << "wheel width" << 20.0
                                 << three << 3;
    QTest::newRow("emblem width") << int(ST_YUANG) << 6 << "#width" << "emblem width" << 10.0
                                  << three << 3;
    QTest::newRow("pattern line count") << int(ST_YUANG) << 7 << "#lineNum" << "pattern count"
                                        << 10.0 << three << 3;
    QTest::newRow("code character width") << int(ST_YUANG) << 8 << "#ziWidth"
                                          << "code char width" << 2.0 << QStringList{"2.5", "3", "3.5"}
                                          << 3;
    QTest::newRow("text item width") << int(ST_SHUPWENZI) << -1 << "宽度：" << "run width" << 40.0
                                     << three << 3;
    QTest::newRow("frame width, one value") << int(ST_YUANG) << 0 << "#kuangWidth" << "frame width"
                                            << 40.0 << QStringList{"25"} << 1;
    QTest::newRow("table width") << int(ST_TABLE) << -1 << "表格宽度：" << "frame width" << 40.0
                                 << three << 1;
}

// Values typed one after the other, each followed by Tab round the whole page (through
// the page widget itself): each step the visit leaves takes back a real change, the last
// value first, and the undo of the last one gives the starting value back.
void TestPropertyWindow::tabbedVisitRecordsEachChange()
{
    QFETCH(int, kind);
    QFETCH(int, node);
    QFETCH(QString, box);
    QFETCH(QString, field);
    QFETCH(double, start);
    QFETCH(QStringList, typed);
    QFETCH(int, steps);

    Shell shell;
    CSealBase *seal = newSeal(kind);
    const Field &value = fields().at(field);
    value.set(seal, start);
    shell.put({seal});
    QVERIFY(shell.open(node));
    auto *spin = qobject_cast<QAbstractSpinBox *>(controlOf(shell.page(), box));
    QVERIFY(spin);
    for (const QString &text : typed) {
        QVERIFY(shell.type(spin, text));
        QCOMPARE(value.get(seal), text.toDouble());
        QVERIFY(shell.tabAround(spin));
    }
    shell.leave();
    QCOMPARE(shell.steps(), steps);
    QToolButton *undo = shell.toolButton(&shell.window.undoAct);
    for (int i = steps - 1; i > 0; --i) {
        QTest::mouseClick(undo, Qt::LeftButton);
        QCOMPARE(value.get(seal), typed.at(i - 1).toDouble());
    }
    QTest::mouseClick(undo, Qt::LeftButton);
    QCOMPARE(value.get(seal), start);
    QVERIFY(!undo->isEnabled());
    for (int i = 0; i < steps; ++i)
        QTest::mouseClick(shell.toolButton(&shell.window.redoAct), Qt::LeftButton);
    QCOMPARE(value.get(seal), typed.last().toDouble());
}

void TestPropertyWindow::enterInUnchangedBoxChangesNothing_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("node");
    QTest::addColumn<QString>("box");

    QTest::newRow("frame line width") << int(ST_YUANG) << 0 << "#kuangLineWidth";
    QTest::newRow("frame width") << int(ST_YUANG) << 0 << "#kuangWidth";
    QTest::newRow("text run width") << int(ST_YUANG) << 1 << "#width";
    QTest::newRow("text run offset") << int(ST_YUANG) << 1 << "#yOffset";
    QTest::newRow("text run text") << int(ST_YUANG) << 1 << "text";
    QTest::newRow("emblem width") << int(ST_YUANG) << 6 << "#width";
    QTest::newRow("pattern line width") << int(ST_YUANG) << 7 << "#lineWidth";
    QTest::newRow("code character width") << int(ST_YUANG) << 8 << "#ziWidth";
    QTest::newRow("code text") << int(ST_YUANG) << 8 << "text";
    QTest::newRow("wheel width") << int(ST_YUANZL1) << 5 << "#width";
    QTest::newRow("text item width") << int(ST_SHUPWENZI) << -1 << "宽度：";
    QTest::newRow("text item text") << int(ST_SHUPWENZI) << -1 << "text";
    QTest::newRow("slanted text slant") << int(ST_RENYWENZI) << -1 << "倾斜角度：";
    QTest::newRow("table width") << int(ST_TABLE) << -1 << "表格宽度：";
}

// A saved document with pattern lines on frame and emblem and a fine-tuned character:
// Enter in a box left as it was (or Tab out of the text field) changes nothing: the
// document stays "Saved!", the character keeps its offset, the random lines stay where
// they are, and leaving records nothing.
void TestPropertyWindow::enterInUnchangedBoxChangesNothing()
{
    QFETCH(int, kind);
    QFETCH(int, node);
    QFETCH(QString, box);

    QTemporaryDir dir;
    Shell shell;
    CSealBase *seal = newSeal(kind);
    seal->mainKuang.wenLine.dLineWidth = 0.2;
    seal->mainKuang.wenLine.iLineNum = 20;
    seal->sealIcon.dWenXianWidth = 0.2;
    seal->sealIcon.setWenXianNum(12);
    shell.put({seal});
    CWenZi *run = seal->GetDiYiWenZiPtr();
    drawnBytes(seal);
    if (run) {
        QVERIFY(run->bPtsValid && !run->lstZiPt.isEmpty());
        run->lstZiPt[0].ptOffset = QPointF(1.5, 0);
    }
    shell.saveAs(dir.filePath(QStringLiteral("seal.qhz")));
    QCOMPARE(shell.saveState(), QStringLiteral("Saved!"));
    const QByteArray before = drawnBytes(seal);
    const QImage picture = pictureOf(seal);

    QVERIFY(shell.open(node));
    if (box == QStringLiteral("text")) {
        auto *field = shell.page()->findChild<MyTextEdit *>();
        QVERIFY(field && field->isVisible());
        QTest::mouseClick(field, Qt::LeftButton, {}, QPoint(field->width() - 3, field->height() / 2));
        QVERIFY(field->hasFocus());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY(!field->hasFocus());
    } else {
        auto *spin = qobject_cast<QAbstractSpinBox *>(controlOf(shell.page(), box));
        QVERIFY(shell.type(spin, QString()));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter);
    }
    QCOMPARE(shell.saveState(), QStringLiteral("Saved!"));
    QVERIFY(!shell.doc->docIsModify());
    if (run)
        QCOMPARE(run->lstZiPt.value(0).ptOffset, QPointF(1.5, 0));
    QVERIFY(drawnBytes(seal) == before);
    QVERIFY(pictureOf(seal) == picture);
    shell.leave();
    QCOMPARE(shell.steps(), 0);
    QCOMPARE(shell.saveState(), QStringLiteral("Saved!"));
}

void TestPropertyWindow::typedSlantKeepsDiagonal_data()
{
    QTest::addColumn<QStringList>("typed"); // one after the other in the same visit
    QTest::addColumn<QString>("width");
    QTest::addColumn<QString>("height");

    // A 42 x 42 frame: its diagonal 59.40 turned to the slant; no side below the
    // character height, 6.5.
    QTest::newRow("30") << QStringList{"30"} << "51.44" << "29.70";
    QTest::newRow("60") << QStringList{"60"} << "29.70" << "51.44";
    QTest::newRow("3, then 30") << QStringList{"3", "30"} << "51.44" << "29.70";
    QTest::newRow("85, then 30") << QStringList{"85", "30"} << "51.44" << "29.70";
}

// A slant typed key by key on the free slanted text page turns the diagonal the visit
// started with: the interim digits do not lengthen it.
void TestPropertyWindow::typedSlantKeepsDiagonal()
{
    QFETCH(QStringList, typed);
    QFETCH(QString, width);
    QFETCH(QString, height);

    Shell shell;
    CSealBase *item = newSeal(ST_RENYWENZI);
    QCOMPARE(item->mainKuang.dWidth, 42.0);
    QCOMPARE(item->mainKuang.dHeight, 42.0);
    shell.put({item});
    QVERIFY(shell.open(-1));
    auto *slant = qobject_cast<QAbstractSpinBox *>(controlOf(shell.page(), "倾斜角度："));
    for (const QString &text : typed)
        QVERIFY(shell.type(slant, text));
    QCOMPARE(QString::number(item->mainKuang.dWidth, 'f', 2), width);
    QCOMPARE(QString::number(item->mainKuang.dHeight, 'f', 2), height);
    QCOMPARE(qobject_cast<QAbstractSpinBox *>(controlOf(shell.page(), "宽度："))->text(), width);
    QCOMPARE(qobject_cast<QAbstractSpinBox *>(controlOf(shell.page(), "高度："))->text(), height);
    QCOMPARE(item->GetDiYiWenZiPtr()->dWidth, item->mainKuang.dWidth);
    QCOMPARE(item->GetDiYiWenZiPtr()->dHeight, item->mainKuang.dHeight);
}

void TestPropertyWindow::escapeClosesLikeCloseButton_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Esc in a box") << "esc";
    QTest::newRow("close button") << "close";
    QTest::newRow("tool-bar toggle") << "toggle";
    QTest::newRow("Esc on the tree") << "tree";
}

// Esc in the property window and the tool bar's toggle do what its close button does: the
// window hides, the toggle is unchecked and the open page's edit is recorded; the toggle
// shows the window again on the page that was current.
void TestPropertyWindow::escapeClosesLikeCloseButton()
{
    QFETCH(QString, how);
    Shell shell;
    CSealBase *seal = newSeal(ST_YUANG);
    seal->mainKuang.dWidth = 40;
    shell.put({seal});
    QAction &toggle = shell.window.propertyDlgAct;
    // The fixture shows the window directly; the toggle follows it.
    toggle.setChecked(shell.dlg->isVisible());
    QVERIFY(toggle.isChecked());
    if (how == QStringLiteral("tree")) {
        shell.dlg->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(shell.dlg));
        shell.tree()->setFocus(Qt::MouseFocusReason);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    } else {
        QVERIFY(shell.open(0));
        QVERIFY(shell.type(qobject_cast<QAbstractSpinBox *>(controlOf(shell.page(), "#kuangWidth")), "25"));
        QCOMPARE(seal->mainKuang.dWidth, 25.0);
        if (how == QStringLiteral("esc"))
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        else if (how == QStringLiteral("toggle"))
            QTest::mouseClick(shell.toolButton(&toggle), Qt::LeftButton);
        else
            QVERIFY(shell.dlg->close());
    }
    QVERIFY(!shell.dlg->isVisible());
    QVERIFY(!toggle.isChecked());
    if (how == QStringLiteral("tree")) {
        QCOMPARE(shell.steps(), 0);
        return;
    }
    QCOMPARE(shell.steps(), 1);
    QCOMPARE(shell.dlg->stack()->currentIndex(), 1);
    QTest::mouseClick(shell.toolButton(&toggle), Qt::LeftButton);
    QVERIFY(shell.dlg->isVisible());
    QVERIFY(toggle.isChecked());
    QCOMPARE(shell.dlg->stack()->currentIndex(), 1);
    // The recorded edit is one step; leaving the page adds none.
    shell.leave();
    QCOMPARE(shell.steps(), 1);
    QTest::mouseClick(shell.toolButton(&shell.window.undoAct), Qt::LeftButton);
    QCOMPARE(seal->mainKuang.dWidth, 40.0);
}

void TestPropertyWindow::returnOnTreeNodeOpensIt_data()
{
    QTest::addColumn<int>("node");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("index"); // of the page in the stack

    QTest::newRow("Return on the frame") << 0 << int(Qt::Key_Return) << 1;
    QTest::newRow("Enter on the frame") << 0 << int(Qt::Key_Enter) << 1;
    QTest::newRow("Return on the seal") << -1 << int(Qt::Key_Return) << 2;
    QTest::newRow("Return on the emblem") << 6 << int(Qt::Key_Return) << 4;
}

// The tree is driven by keys: a click makes a node current, the arrow keys move, and
// Return or Enter opens the current node as a double click does.
void TestPropertyWindow::returnOnTreeNodeOpensIt()
{
    QFETCH(int, node);
    QFETCH(int, key);
    QFETCH(int, index);
    Shell shell;
    CSealBase *seal = newSeal(ST_YUANG);
    shell.put({seal});
    shell.dlg->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(shell.dlg));
    QTreeWidget *tree = shell.tree();
    // A click on the node above, then Down (the top node: Up from the frame).
    const QTreeWidgetItem *target = shell.node(node);
    QTreeWidgetItem *from = node < 0 ? shell.node(0) : (node == 0 ? shell.node(-1) : shell.node(node - 1));
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(from).center());
    QCOMPARE(shell.dlg->stack()->currentIndex(), 0);
    QVERIFY(tree->hasFocus());
    QTest::keyClick(QApplication::focusWidget(), node < 0 ? Qt::Key_Up : Qt::Key_Down);
    QCOMPARE(tree->currentItem(), target);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
    QCOMPARE(shell.dlg->stack()->currentIndex(), index);
    QCOMPARE(shell.dlg->treePage()->getCurSeal(), seal);
    QVERIFY(shell.dlg->isVisible());
    // The page's boxes show the seal's values.
    if (index == 1) {
        auto *width = qobject_cast<QDoubleSpinBox *>(controlOf(shell.page(), "#kuangWidth"));
        QCOMPARE(width->value(), seal->mainKuang.dWidth);
    }
}

// A straight run opened after a ring run keeps its own rows through the reloads that
// every edit brings: no ring span row, the orientation box with its straight meaning.
void TestPropertyWindow::straightRunKeepsItsRows()
{
    Shell shell;
    CSealBase *seal = newSeal(ST_YUANCW);
    shell.put({seal});
    CWenZi *straight = seal->GetDiSiWenZiPtr();
    QVERIFY(seal->GetDiYiWenZiPtr()->bHuanPai && !straight->bHuanPai);
    QVERIFY(shell.open(1));
    QWidget *angle = shell.page()->findChild<QWidget *>(QStringLiteral("angle"));
    auto *orientation = shell.page()->findChild<QCheckBox *>(QStringLiteral("artAtTop"));
    QVERIFY(angle && angle->isVisible());
    shell.leave();
    selectOnly(shell.doc, {seal});
    QVERIFY(shell.open(4));
    QVERIFY(!angle->isVisible());
    QCOMPARE(orientation->text(), QStringLiteral("横向(纵向)排版"));
    QVERIFY(shell.type(qobject_cast<QAbstractSpinBox *>(controlOf(shell.page(), "#width")), "22"));
    QCOMPARE(straight->dWidth, 22.0);
    QVERIFY(!angle->isVisible());
    QVERIFY(!shell.page()->findChild<QWidget *>(QStringLiteral("angleCaption"))->isVisible());
    QCOMPARE(orientation->text(), QStringLiteral("横向(纵向)排版"));
    // Checking "环排版" shows the ring rows with this run's own span.
    QCheckBox *ring = shell.page()->findChild<QCheckBox *>(QStringLiteral("huanPai"));
    QTest::mouseClick(ring, Qt::LeftButton, {}, QPoint(5, ring->height() / 2));
    QVERIFY(straight->bHuanPai);
    QVERIFY(angle->isVisible());
    QCOMPARE(qobject_cast<QSpinBox *>(angle)->value(), int(straight->dHuanPaiJiao));
}

void TestPropertyWindow::textLeftInFieldIsRecordedOnRedo_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("node");
    QTest::newRow("text run") << int(ST_YUANG) << 1;
    QTest::newRow("empty text run") << int(ST_YUANG) << 3;
    QTest::newRow("code") << int(ST_YUANG) << 8;
    QTest::newRow("text item") << int(ST_SHUPWENZI) << -1;
}

// Text typed into a page's text field and left there (no Enter, no Tab), then redo from
// the tool bar: the text is the page's edit, a step of its own that undo takes back.
void TestPropertyWindow::textLeftInFieldIsRecordedOnRedo()
{
    QFETCH(int, kind);
    QFETCH(int, node);
    Shell shell;
    CSealBase *seal = newSeal(kind);
    shell.put({seal});
    const QByteArray before = drawnBytes(seal);
    shell.seam.colorAnswers << QColor(0, 0, 255);
    shell.window.setColorAct.trigger();
    QTest::mouseClick(shell.toolButton(&shell.window.undoAct), Qt::LeftButton);
    QVERIFY(drawnBytes(seal) == before);
    selectOnly(shell.doc, {seal});
    QVERIFY(shell.open(node));
    auto *field = shell.page()->findChild<MyTextEdit *>();
    QVERIFY(field && field->isVisible());
    QTest::mouseClick(field, Qt::LeftButton, {}, QPoint(field->width() - 3, field->height() / 2));
    QVERIFY(field->hasFocus());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_End);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("A1"));
    const QString typed = field->text();
    QTest::mouseClick(shell.toolButton(&shell.window.redoAct), Qt::LeftButton);
    QCOMPARE(shell.steps(), 1);
    QVERIFY(!shell.toolButton(&shell.window.redoAct)->isEnabled());
    const QByteArray edited = drawnBytes(seal);
    QVERIFY(edited != before);
    const QString stored = node == 8 ? seal->GetSealBianMaPtr()->strText
                           : node == 3 ? seal->GetDiSanWenZiPtr()->strText
                                       : seal->GetDiYiWenZiPtr()->strText;
    QCOMPARE(stored, typed);
    QTest::mouseClick(shell.toolButton(&shell.window.undoAct), Qt::LeftButton);
    QVERIFY(drawnBytes(seal) == before);
    QTest::mouseClick(shell.toolButton(&shell.window.redoAct), Qt::LeftButton);
    QVERIFY(drawnBytes(seal) == edited);
}

void TestPropertyWindow::laterUnrecordedChangesStay_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("node"); // child of the top node, -1 the top node itself
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("later");
    QTest::addColumn<bool>("pageOpen"); // the later change made before the page is left
    struct Row
    {
        const char *name;
        int kind;
        int node;
        const char *box;
        const char *field;
        const char *later;
    };
    // Round official seal: text 1, emblem 6.
    const Row rows[] = {
        {"emblem width, then the star box", ST_YUANG, 6, "#width", "emblem width", "star"},
        {"emblem width, then the emblem box", ST_YUANG, 6, "#width", "emblem width", "emblem"},
        {"emblem width, then a picture by Ctrl+D", ST_YUANG, 6, "#width", "emblem width", "picture"},
        {"text run width, then the font box", ST_YUANG, 1, "#width", "run width", "font"},
        {"text item width, then the font box", ST_SHUPWENZI, -1, "宽度：", "run width", "font"},
        {"picture item width, then the emblem box", ST_IMAGE, -1, "宽度：", "picture width", "emblem"},
    };
    for (bool pageOpen : {false, true}) {
        for (const Row &row : rows) {
            const QString name = QString::fromUtf8(row.name) + (pageOpen ? ", page open" : "");
            QTest::newRow(qPrintable(name)) << row.kind << row.node << QString::fromUtf8(row.box)
                                            << QString::fromUtf8(row.field)
                                            << QString::fromUtf8(row.later) << pageOpen;
        }
    }
}

// A page visit is recorded; afterwards (or while the page is still open) the
// quick-settings bar, the font box or Ctrl+D change the same element without a record. Undoing the visit takes back only what the
// visit changed and is still there: the later setting stays, and redo gives the page as
// it was before undo.
void TestPropertyWindow::laterUnrecordedChangesStay()
{
    QFETCH(int, kind);
    QFETCH(int, node);
    QFETCH(QString, box);
    QFETCH(QString, field);
    QFETCH(QString, later);
    QFETCH(bool, pageOpen);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    Shell shell;
    CSealBase *seal = shell.put({newSeal(kind)});
    const Field &value = fields().at(field);
    const double start = value.get(seal);

    QVERIFY(shell.open(node));
    QVERIFY(shell.type(qobject_cast<QAbstractSpinBox *>(controlOf(shell.page(), box)), "7"));
    QCOMPARE(value.get(seal), 7.0);
    if (!pageOpen) {
        shell.leave();
        QCOMPARE(shell.steps(), 1);
        selectOnly(shell.doc, {seal});
    }

    // The later change, as a person makes it, and what it set.
    std::function<QVariant()> setting;
    CToolBarInMenu *quick = shell.window.quickToolBar();
    if (later == "star" || later == "emblem") {
        QCheckBox *check = later == "star" ? quick->chkStar : quick->chkIcon;
        QVERIFY(check->isEnabled());
        QTest::mouseClick(check, Qt::LeftButton);
        setting = [seal, later] {
            return QVariant(later == "star" ? seal->sealIcon.bStarIcon : seal->sealIcon.bHasIcon);
        };
    } else if (later == "picture") {
        QImage picture(8, 8, QImage::Format_RGB32);
        picture.fill(Qt::blue);
        const QString path = dir.filePath("blue.png");
        QVERIFY(picture.save(path));
        shell.seam.fileAnswers << path;
        shell.window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&shell.window));
        QTest::keyClick(shell.window.windowHandle(), Qt::Key_D, Qt::ControlModifier);
        setting = [seal] { return QVariant(seal->sealIcon.iconImage); };
    } else {
        QFontComboBox *fonts = shell.window.fontToolBar()->pFontBox;
        QVERIFY(fonts->count() > 1);
        fonts->setFocus(Qt::TabFocusReason);
        QTest::keyClick(fonts, fonts->currentIndex() + 1 < fonts->count() ? Qt::Key_Down : Qt::Key_Up);
        setting = [seal] { return QVariant(seal->GetDiYiWenZiPtr()->strFontName); };
    }
    const QVariant set = setting();
    const QByteArray edited = drawnBytes(seal);
    const double now = value.get(seal);
    if (pageOpen) {
        QVERIFY(shell.dlg->stack()->currentIndex() > 0);
        shell.leave();
    }
    QCOMPARE(shell.steps(), 1);

    // A typed value that the later change replaced (a picture from a file comes with a
    // box of its own) is no longer there to take back.
    QTest::mouseClick(shell.toolButton(&shell.window.undoAct), Qt::LeftButton);
    QCOMPARE(value.get(seal), now == 7.0 ? start : now);
    QCOMPARE(setting(), set);
    QTest::mouseClick(shell.toolButton(&shell.window.redoAct), Qt::LeftButton);
    QCOMPARE(value.get(seal), now);
    QVERIFY(drawnBytes(seal) == edited);
}

// An emblem offset typed as 5 and then as -0 (a minus sign and a zero) holds -0: the
// visit is recorded, and undo gives back the emblem bit for bit.
void TestPropertyWindow::typedMinusZeroIsUndone()
{
    Shell shell;
    CSealBase *seal = shell.put({newSeal(ST_YUANG)});
    QCOMPARE(seal->sealIcon.dYOffset, 0.0);
    const QByteArray before = drawnBytes(seal);
    QVERIFY(shell.open(6));
    auto *box = qobject_cast<QAbstractSpinBox *>(controlOf(shell.page(), "#yOffset"));
    QVERIFY(shell.type(box, "5"));
    QVERIFY(shell.type(box, "-0"));
    QVERIFY(std::signbit(seal->sealIcon.dYOffset) && seal->sealIcon.dYOffset == 0);
    shell.leave();
    QCOMPARE(shell.steps(), 1);
    const QByteArray edited = drawnBytes(seal);
    QTest::mouseClick(shell.toolButton(&shell.window.undoAct), Qt::LeftButton);
    QVERIFY(drawnBytes(seal) == before);
    QTest::mouseClick(shell.toolButton(&shell.window.redoAct), Qt::LeftButton);
    QVERIFY(drawnBytes(seal) == edited);
}

QTEST_MAIN(TestPropertyWindow)
void TestPropertyWindow::fontBoxKeepsTheTypedName_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("pageOpen"); // the font picked before the page is left
    QTest::addColumn<QString>("kept");  // the name once drawn
    for (bool pageOpen : {false, true}) {
        const char *open = pageOpen ? ", page open" : "";
        // Kind 1's drawing keeps the first two characters; kind 4 draws two and keeps all.
        QTest::newRow(qPrintable(QStringLiteral("two-character seal%1").arg(open)))
            << int(ST_LIANGZI) << pageOpen << QStringLiteral("欧阳");
        QTest::newRow(qPrintable(QStringLiteral("square two-character seal%1").arg(open)))
            << int(ST_SHULIANGZIF) << pageOpen << QStringLiteral("欧阳修");
    }
}

// A three-character name typed key by key on a two-character seal's text page, then a
// font picked in the font box: the font changes and the text stays, so undo gives back
// the name from before the visit and redo the typed name, in the new font both times.
void TestPropertyWindow::fontBoxKeepsTheTypedName()
{
    QFETCH(int, kind);
    QFETCH(bool, pageOpen);
    QFETCH(QString, kept);
    Shell shell;
    CSealBase *seal = shell.put({newSeal(kind)});
    const QString family = seal->GetDiYiWenZiPtr()->strFontName;

    QVERIFY(shell.open(1));
    auto *field = shell.page()->findChild<MyTextEdit *>();
    QVERIFY(field && field->isVisible());
    QTest::mouseClick(field, Qt::LeftButton, {}, QPoint(field->width() - 3, field->height() / 2));
    QVERIFY(field->hasFocus());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    // QTest types Latin-1 only; each character arrives as an input method hands it over.
    for (const QChar c : QStringLiteral("欧阳修"))
        QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), Qt::Key_unknown,
                            QString(c), Qt::NoModifier);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    if (!pageOpen) {
        shell.leave();
        QCOMPARE(shell.steps(), 1);
        selectOnly(shell.doc, {seal});
    }

    QFontComboBox *fonts = shell.window.fontToolBar()->pFontBox;
    QVERIFY(fonts->count() > 1);
    fonts->setFocus(Qt::TabFocusReason);
    QTest::keyClick(fonts, fonts->currentIndex() + 1 < fonts->count() ? Qt::Key_Down : Qt::Key_Up);
    const QString picked = seal->GetDiYiWenZiPtr()->strFontName;
    QVERIFY(picked != family);
    if (pageOpen)
        shell.leave();
    QCOMPARE(shell.steps(), 1);
    const QByteArray edited = drawnBytes(seal);
    QCOMPARE(seal->GetDiYiWenZiPtr()->strText, kept);

    QTest::mouseClick(shell.toolButton(&shell.window.undoAct), Qt::LeftButton);
    drawnBytes(seal);
    QCOMPARE(seal->GetDiYiWenZiPtr()->strText, QStringLiteral("姓名"));
    QCOMPARE(seal->GetDiYiWenZiPtr()->strFontName, picked);
    QTest::mouseClick(shell.toolButton(&shell.window.redoAct), Qt::LeftButton);
    QVERIFY(drawnBytes(seal) == edited);
    QCOMPARE(seal->GetDiYiWenZiPtr()->strText, kept);
}

void TestPropertyWindow::embossOffKeepsTheEmblemsHistory_data()
{
    QTest::addColumn<bool>("typedEmbossed"); // the visit made while embossed, or before
    QTest::newRow("offset typed while embossed") << true;
    QTest::newRow("offset typed, undone while embossed") << false;
}

// The emblem's 7 mm offset typed on its page, and 浮雕 (emboss) clicked on and off in the
// quick-settings bar around the visit or around its undo. Switching emboss off gives back
// the emblem's picture and flags and keeps its box as it is, so each undo and redo shows:
// undo to the start gives the first bytes back, redo to the end the edited ones.
void TestPropertyWindow::embossOffKeepsTheEmblemsHistory()
{
    QFETCH(bool, typedEmbossed);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QImage picture(24, 16, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    const QString path = dir.filePath("relief.png");
    QVERIFY(picture.save(path));
    Shell shell;
    CSealBase *seal = shell.put({newSeal(ST_YUANG)});
    const QByteArray start = drawnBytes(seal);
    CToolBarInMenu *quick = shell.window.quickToolBar();
    const auto emboss = [&] {
        selectOnly(shell.doc, {seal});
        shell.window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&shell.window));
        if (!seal->bEmboss)
            shell.seam.fileAnswers << path;
        const bool was = seal->bEmboss;
        QVERIFY(quick->chkEmboss->isEnabled());
        QTest::mouseClick(quick->chkEmboss, Qt::LeftButton);
        QCOMPARE(seal->bEmboss, !was);
        drawnBytes(seal); // the relief is made
    };
    const auto undo = [&] {
        QTest::mouseClick(shell.toolButton(&shell.window.undoAct), Qt::LeftButton);
    };

    if (typedEmbossed)
        emboss();
    QVERIFY(shell.open(6));
    QVERIFY(shell.type(qobject_cast<QAbstractSpinBox *>(controlOf(shell.page(), "#xOffset")), "7"));
    shell.leave();
    QCOMPARE(shell.steps(), 1);
    QCOMPARE(seal->sealIcon.dXOffset, 7.0);
    if (typedEmbossed) {
        emboss();
        QCOMPARE(seal->sealIcon.dXOffset, 7.0);
    } else {
        emboss();
        undo();
        QCOMPARE(seal->sealIcon.dXOffset, 0.0);
        emboss();
    }
    // Out of emboss the emblem takes the seal's colour again (the relief made it white).
    QCOMPARE(seal->sealIcon.iconColor, seal->sealColor);
    const QByteArray edited = drawnBytes(seal);
    if (typedEmbossed)
        undo();
    QCOMPARE(seal->sealIcon.dXOffset, 0.0);
    QVERIFY(drawnBytes(seal) == start);
    QTest::mouseClick(shell.toolButton(&shell.window.redoAct), Qt::LeftButton);
    QCOMPARE(seal->sealIcon.dXOffset, 7.0);
    if (typedEmbossed)
        QVERIFY(drawnBytes(seal) == edited);
}

#include "tst_propertywindow.moc"
