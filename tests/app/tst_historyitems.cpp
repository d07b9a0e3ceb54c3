// The history keeps every item through grouping, ungrouping, deleting and placing, driven
// as a user does through the main window: clicks and band selections on the page, the
// group command from the tool menu by its keys, Del with the question answered, undo and
// redo from the tool bar, colours from the context menu, new items from the drawing tool
// bar. Nothing is lost, nothing freed is touched (under the sanitizers), and undoing
// everything gives back the first page byte for byte. Released members are not left
// marked selected, and undoing a resize keeps what was set on the quick-settings bar since.
#include "app/CToolBar2.h"
#include "app/CToolBarInMenu.h"
#include "app/ExpandPane1.h"
#include "app/MainWindow.h"
#include "core/CSealBase.h"
#include "core/CWenZi.h"
#include "core/SealFactory.h"
#include "core/SealItemList.h"
#include "document/DialogSeam.h"
#include "shellfixture.h"
#include "support/sealtest.h"

#include <QCheckBox>
#include <QFontComboBox>
#include <QPainter>
#include <QDataStream>
#include <QFile>
#include <QMenu>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QToolBar>

namespace {

QByteArray pageBytes(CMyMdiSubWindow *doc)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << doc->getAllSeals();
    return bytes;
}

QString nameOf(const QGraphicsItem *item)
{
    const QString tag = item->data(0).toString();
    return tag.isEmpty() ? QStringLiteral("new") : tag;
}

// The page's items topmost first; a group as G[its members].
QString describe(CMyMdiSubWindow *doc)
{
    QStringList names;
    for (QGraphicsItem *item : doc->getAllSeals()) {
        if (auto *group = dynamic_cast<CZhuHeSeal *>(item)) {
            QStringList members;
            for (QGraphicsItem *member : group->members())
                members << nameOf(member);
            names << QStringLiteral("G[%1]").arg(members.join(QLatin1Char(' ')));
        } else {
            names << nameOf(item);
        }
    }
    return names.join(QLatin1Char(' '));
}

CSealBase *star(const char *tag, double x, double y)
{
    auto *seal = static_cast<CSealBase *>(createSeal(ST_STARX));
    seal->setData(0, QString::fromLatin1(tag));
    seal->SetCenterPt(QPointF(x, y));
    return seal;
}

// One main window with one document and a user's hands.
class Desk
{
public:
    Desk()
    {
        window.OnNewFile();
        doc = window.getActiveMdiSubWin();
        window.activateWindow();
        active = doc && QTest::qWaitForWindowActive(&window);
    }

    LabelGraphicsView *view() { return doc->getView(); }
    QPoint at(const QPointF &page) { return view()->mapFromScene(page); }
    QPoint at(QGraphicsItem *item)
    {
        auto *group = dynamic_cast<CZhuHeSeal *>(item);
        QGraphicsItem *seal = group && !group->members().isEmpty() ? group->members().first() : item;
        return at(static_cast<CSealBase *>(seal)->GetSealRect().center());
    }

    void mouse(QEvent::Type type, const QPoint &pos, Qt::MouseButton button, Qt::MouseButtons held)
    {
        QWidget *port = view()->viewport();
        QMouseEvent event(type, QPointF(pos), port->mapToGlobal(QPointF(pos)), button, held,
                          Qt::NoModifier);
        QApplication::sendEvent(port, &event);
    }
    void drag(const QPoint &from, const QPoint &to)
    {
        mouse(QEvent::MouseMove, from, Qt::NoButton, Qt::NoButton);
        mouse(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
        mouse(QEvent::MouseMove, (from + to) / 2, Qt::NoButton, Qt::LeftButton);
        mouse(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
        mouse(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
    }
    void click(const QPoint &pos, Qt::MouseButton button = Qt::LeftButton)
    {
        mouse(QEvent::MouseButtonPress, pos, button, button);
        mouse(QEvent::MouseButtonRelease, pos, button, Qt::NoButton);
    }
    // A band dragged over the empty page around the given page rectangle (page units).
    void band(const QRectF &page)
    {
        drag(at(page.topLeft() - QPointF(500, 500)), at(page.bottomRight() + QPointF(500, 500)));
    }
    // Keys pressed on the main window, made the active window first as a click on it does.
    void keys(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QTest::keyClick(window.windowHandle(), key, modifiers);
    }
    // The tool menu opened with Alt+T, its group entry taken with U.
    bool groupCommand()
    {
        keys(Qt::Key_T, Qt::AltModifier);
        if (QTest::currentTestFailed())
            return false;
        QWidget *menu = QApplication::activePopupWidget();
        if (menu != &window.toolMenu)
            return false;
        QTest::keyClick(menu, Qt::Key_U);
        return !QApplication::activePopupWidget();
    }
    void toolButton(QAction *action)
    {
        QTest::mouseClick(window.standardToolBar()->widgetForAction(action), Qt::LeftButton);
    }
    void undo() { toolButton(&window.undoAct); }
    void redo() { toolButton(&window.redoAct); }

    ScriptedDialogSeam seam;
    ShownMainWindow window;
    CMyMdiSubWindow *doc = nullptr;
    bool active = false;
};

} // namespace

class TestHistoryItems : public QObject
{
    Q_OBJECT

private slots:
    void groupingDeletingPlacing_data();
    void groupingDeletingPlacing();
    void releasedMembersAreNotSelected();
    void resizeUndoKeepsLaterSettings();
    void resizeUndoLaysOutForTheLaterFont();
};

void TestHistoryItems::groupingDeletingPlacing_data()
{
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QString>("page");
    QTest::addColumn<int>("saved");
    // Steps: a/c/g = click A, C, the group; b = band around A and B; m = drag the
    // selection; u = group command (groups or ungroups); d = Del answered 是;
    // z/y = undo/redo on the tool bar; r = recolour from the context menu; p = a new item
    // from the drawing tool bar placed by a click.
    // The page starts as C B A (C on top), A and B side by side, C apart.
    QTest::newRow("delete C, group A+B, undo, redo") << "cd bu z y" << "G[B A]" << 1;
    QTest::newRow("group A+B, delete C, ungroup, undo") << "bu cd gu z" << "G[B A]" << 1;
    QTest::newRow("move A+B, group, delete C, ungroup, undo, recolour, undo, undo")
        << "bm u cd gu z gr z z" << "G[B A] C" << 2;
    QTest::newRow("delete C, place, undo, move the new item, undo, redo")
        << "cd p z nm z y" << "new C B A" << 4;
}

void TestHistoryItems::groupingDeletingPlacing()
{
    QFETCH(QString, steps);
    QFETCH(QString, page);
    QFETCH(int, saved);
    Desk desk;
    QVERIFY(desk.active);
    CSealBase *a = star("A", 30, 40);
    CSealBase *b = star("B", 70, 40);
    CSealBase *c = star("C", 60, 150);
    putOnPage(desk.doc, {a, b, c});
    const QByteArray first = pageBytes(desk.doc);
    QCOMPARE(describe(desk.doc), QString("C B A"));
    QRectF ab = a->GetSealRect().united(b->GetSealRect());
    QGraphicsItem *placed = nullptr;

    for (QChar step : steps) {
        const auto group = [&desk]() -> QGraphicsItem * {
            for (QGraphicsItem *item : desk.doc->getAllSeals())
                if (dynamic_cast<CZhuHeSeal *>(item))
                    return item;
            return nullptr;
        };
        switch (step.toLatin1()) {
        case 'a': desk.click(desk.at(a)); break;
        case 'c': desk.click(desk.at(c)); break;
        case 'n': desk.click(desk.at(placed)); break;
        case 'g':
            QVERIFY(group());
            desk.click(desk.at(group()));
            break;
        case 'b':
            desk.band(ab);
            QCOMPARE(desk.doc->getSelectedItems().size(), 2);
            break;
        case 'm': {
            QVERIFY(!desk.doc->getSelectedItems().isEmpty());
            const QPoint from = desk.at(desk.doc->getSelectedItems().first());
            desk.drag(from, from + QPoint(20, 10));
            ab = a->GetSealRect().united(b->GetSealRect());
            break;
        }
        case 'u': QVERIFY(desk.groupCommand()); break;
        case 'd':
            desk.seam.messageAnswers << QMessageBox::Yes;
            desk.keys(Qt::Key_Delete);
            break;
        case 'z': desk.undo(); break;
        case 'y': desk.redo(); break;
        case 'r': {
            desk.seam.menuAnswers << &desk.window.setColorAct;
            desk.seam.colorAnswers << QColor(0, 0, 255);
            desk.click(desk.at(desk.doc->getSelectedItems().first()), Qt::RightButton);
            break;
        }
        case 'p': {
            const QList<QGraphicsItem *> before = desk.doc->getAllSeals();
            QAction *tool = desk.window.drawingToolBar()->paneActions().at(13); // the star
            QTest::mouseClick(desk.window.drawingToolBar()->widgetForAction(tool),
                              Qt::LeftButton);
            const QPoint pt = desk.at(QPointF(15000, 4000));
            desk.mouse(QEvent::MouseMove, pt, Qt::NoButton, Qt::NoButton);
            desk.click(pt);
            for (QGraphicsItem *item : desk.doc->getAllSeals())
                if (!before.contains(item))
                    placed = item;
            QVERIFY(placed);
            break;
        }
        default: break;
        }
        // The event loop runs between a user's actions: the page repaints.
        desk.window.repaint();
        QApplication::processEvents();
    }
    QCOMPARE(describe(desk.doc), page);
    QString picture = QString::fromLatin1(QTest::currentDataTag());
    picture.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]+")), QStringLiteral("-"));
    desk.window.grab().save(sealTestOutputDir() + "/historyitems-" + picture + ".png");

    // Saved, the file holds the items the page shows.
    QTemporaryDir dir;
    const QString path = dir.filePath("page.qhz");
    desk.seam.fileAnswers << path;
    desk.keys(Qt::Key_S, Qt::ControlModifier);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QDataStream in(&file);
    QList<QGraphicsItem *> read;
    in >> read;
    QCOMPARE(read.size(), saved);
    qDeleteAll(read);

    // Everything undone: the first page, beside an item placed since (which no record
    // takes back); everything redone: the last page.
    while (desk.doc->EnableRedo())
        desk.redo();
    const QByteArray end = pageBytes(desk.doc);
    while (desk.doc->EnableUndo())
        desk.undo();
    QList<QGraphicsItem *> rest = desk.doc->getAllSeals();
    if (placed)
        QVERIFY(rest.removeOne(placed));
    QByteArray undone;
    QDataStream out(&undone, QIODevice::WriteOnly);
    out << rest;
    QCOMPARE(undone, first);
    while (desk.doc->EnableRedo())
        desk.redo();
    QCOMPARE(pageBytes(desk.doc), end);
}

void TestHistoryItems::releasedMembersAreNotSelected()
{
    Desk desk;
    QVERIFY(desk.active);
    CSealBase *x = star("X", 30, 150);
    CSealBase *y = star("Y", 70, 150);
    CZhuHeSeal *h = new CZhuHeSeal(nullptr);
    h->addToGroup({x, y});
    CSealBase *a = star("A", 30, 40);
    CSealBase *b = star("B", 70, 40);
    putOnPage(desk.doc, {h, a, b});
    const QRectF ab = a->GetSealRect().united(b->GetSealRect());

    // The group X+Y, A and B grouped (X and Y are released), then ungrouped: nothing is
    // selected, no item carries a stale mark.
    desk.band(ab.united(h->GetSealRect()));
    QCOMPARE(desk.doc->getSelectedItems().size(), 3);
    QVERIFY(desk.groupCommand());
    QCOMPARE(desk.doc->getAllSeals().size(), 3);
    desk.click(desk.at(a));
    QVERIFY(desk.groupCommand());
    QVERIFY(desk.doc->getSelectedItems().isEmpty());
    for (QGraphicsItem *item : desk.doc->getAllSeals())
        QVERIFY2(!item->isSelected(), qPrintable(nameOf(item)));
    QCOMPARE(describe(desk.doc), QString("B A X Y"));

    // A click on a former member selects it alone.
    desk.click(desk.at(a));
    QCOMPARE(desk.doc->getSelectedItems(), (QList<QGraphicsItem *>{a}));
    // A band over both groups them both again.
    desk.band(ab);
    QCOMPARE(desk.doc->getSelectedItems().size(), 2);
    QVERIFY(desk.groupCommand());
    QCOMPARE(describe(desk.doc), QString("G[B A] X Y"));
}

void TestHistoryItems::resizeUndoKeepsLaterSettings()
{
    Desk desk;
    QVERIFY(desk.active);
    auto *seal = static_cast<CSealBase *>(createSeal(ST_YUANG));
    seal->SetCenterPt(QPointF(60, 60));
    putOnPage(desk.doc, {seal});
    desk.click(desk.at(seal));
    QCOMPARE(seal->mainKuang.dWidth, 42.0);

    // The bottom-right handle dragged outwards.
    const QPoint handle = desk.at(seal->GetSealRect().bottomRight());
    desk.drag(handle, handle + QPoint(30, 30));
    const double width = seal->mainKuang.dWidth;
    QVERIFY(width > 43);

    // Rotation, wear and mirror set on the quick-settings bar afterwards.
    CToolBarInMenu *quick = desk.window.quickToolBar();
    for (auto [box, text] : {std::pair{quick->spinRotate, "35"}, std::pair{quick->spinMoHu, "30"}}) {
        box->setFocus();
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(box, QString::fromLatin1(text));
    }
    QTest::mouseClick(quick->chkMirror, Qt::LeftButton);
    QCOMPARE(seal->dRotate, 35.0);
    QCOMPARE(seal->iNoice, 30);
    QVERIFY(seal->bMirror);

    // Undo gives back the frame and centre only.
    desk.undo();
    QCOMPARE(seal->mainKuang.dWidth, 42.0);
    QCOMPARE(seal->mainKuang.dHeight, 42.0);
    QCOMPARE(seal->GetCenterPt(), QPointF(60, 60));
    QCOMPARE(seal->dRotate, 35.0);
    QCOMPARE(seal->iNoice, 30);
    QVERIFY(seal->bMirror);
    desk.redo();
    QCOMPARE(seal->mainKuang.dWidth, width);
    QCOMPARE(seal->dRotate, 35.0);
    QCOMPARE(seal->iNoice, 30);
    QVERIFY(seal->bMirror);
}

// A seal with a Latin ring text resized by a handle, then given another font with the
// font box (no record): undoing the resize gives back the frame, and the text is laid out
// for the font it has now, as a fresh seal of that size and font is, not with the
// placements of the old font; redo gives the resized seal with the new font.
void TestHistoryItems::resizeUndoLaysOutForTheLaterFont()
{
    const auto placements = [](CSealBase *seal) {
        QImage canvas(16, 16, QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&canvas);
        painter.scale(0.01, 0.01);
        seal->DrawObject(&painter);
        painter.end();
        QList<QPointF> points;
        for (const CWenZiPt &pt : seal->GetDiYiWenZiPtr()->lstZiPt)
            points << pt.ptPos;
        return points;
    };
    const auto latinSeal = [] {
        auto *seal = static_cast<CSealBase *>(createSeal(ST_YUANG));
        seal->SetCenterPt(QPointF(60, 60));
        seal->GetDiYiWenZiPtr()->strText = QStringLiteral("WIDE iiii MMMM llll");
        seal->GetDiYiWenZiPtr()->bPtsValid = false;
        return seal;
    };
    Desk desk;
    QVERIFY(desk.active);
    CSealBase *seal = latinSeal();
    putOnPage(desk.doc, {seal});
    desk.click(desk.at(seal));
    const QList<QPointF> first = placements(seal);

    const QPoint handle = desk.at(seal->GetSealRect().bottomRight());
    desk.drag(handle, handle + QPoint(30, 30));
    QVERIFY(seal->mainKuang.dWidth > 43);

    QFontComboBox *fonts = desk.window.fontToolBar()->pFontBox;
    const QString before = seal->GetDiYiWenZiPtr()->strFontName;
    fonts->setFocus(Qt::TabFocusReason);
    QString font;
    // The next family whose Latin widths differ from the run's present font.
    for (int i = 0; i < 40 && fonts->currentIndex() + 1 < fonts->count(); ++i) {
        QTest::keyClick(fonts, Qt::Key_Down);
        font = seal->GetDiYiWenZiPtr()->strFontName;
        CSealBase *fresh = latinSeal();
        fresh->SetSealSameFont(font);
        const bool differs = placements(fresh) != first;
        delete fresh;
        if (differs)
            break;
    }
    QVERIFY(font != before);
    const QList<QPointF> resized = placements(seal);

    desk.undo();
    QCOMPARE(seal->mainKuang.dWidth, 42.0);
    QCOMPARE(seal->GetDiYiWenZiPtr()->strFontName, font);
    CSealBase *fresh = latinSeal();
    fresh->SetSealSameFont(font);
    QCOMPARE(placements(seal), placements(fresh));
    QVERIFY(placements(seal) != first);
    delete fresh;
    desk.redo();
    QCOMPARE(seal->GetDiYiWenZiPtr()->strFontName, font);
    QCOMPARE(placements(seal), resized);
}

SEAL_TEST_MAIN(TestHistoryItems)
#include "tst_historyitems.moc"
