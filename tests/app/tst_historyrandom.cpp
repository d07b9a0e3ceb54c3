// The edit history under random edit sequences, through the real main window: random
// selections, mouse moves and handle resizes on the viewport, colour, layer, alignment
// and delete commands (the question answered either way), cut, group and ungroup, new
// items from the drawing tool bar, system seals from the library bar and pasted copies
// placed by a click, quick-settings bar and font box changes (which no record keeps and
// no undo may take back), and element edits through
// every property page by keys (arrows, typed numbers and text, check boxes, lists), left by
// a window change or by undo or redo from the tool bar. One history runs across all of
// them: undoing to the start gives back the first page byte for byte, beside the items
// placed since (placing makes no record) as they were placed, and redoing to the end gives
// back the last page. Sequences are seeded and repeatable; a failure prints the seed and
// every step so far.
#include "support/sealtest.h"

#include "app/CJiHeBar.h"
#include "app/CToolBar2.h"
#include "app/CToolBarInMenu.h"
#include "app/ExpandPane1.h"
#include "app/MainWindow.h"
#include "app/QSealSysWidget.h"
#include "core/CSealBase.h"
#include "core/CWenZi.h"
#include "core/SealFactory.h"
#include "core/SealItemList.h"
#include "document/CMyMdiSubWindow.h"
#include "document/CMyScene.h"
#include "document/CRecordCtrl.h"
#include "document/DialogSeam.h"
#include "document/LabelGraphicsView.h"
#include "property/CSealPropertyDlg.h"
#include "property/PropertyBase.h"
#include "property/mainPage.h"
#include "seals/CZhuHeSeal.h"

#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QFontComboBox>
#include <QSpinBox>
#include <QComboBox>
#include <QDataStream>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QRandomGenerator>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QFile>
#include <QToolBar>
#include <QTreeWidget>

#include <functional>
#include <memory>

namespace {

// Reaches the custom effect (ink texture) controls of a page, which make no undo record
// by design and so take no part in the sequences.
struct EffectControls : PropertyBase
{
    static QList<QWidget *> of(PropertyBase *page)
    {
        return {&(page->*(&EffectControls::m_miDuSpin)), &(page->*(&EffectControls::m_dingZhiCheck)),
                &(page->*(&EffectControls::m_zhiWenButton)),
                &(page->*(&EffectControls::m_otherZhiWenButton)),
                &(page->*(&EffectControls::m_clearZhiWenButton))};
    }
};

// A main window on screen (the document area activates its windows only while shown),
// every question answered Yes.
class Desk : public MainWindow
{
public:
    Desk()
    {
        show();
        exposed = QTest::qWaitForWindowExposed(this);
    }
    bool exposed = false;
};

// The page as bytes: one item-list record per top-level item, topmost first. Every item
// is drawn first, as the screen does: the placements of a text run are laid out by
// drawing and are part of its bytes.
QByteArrayList itemBytes(const QList<QGraphicsItem *> &items)
{
    QImage canvas(32, 32, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&canvas);
    painter.scale(0.01, 0.01);
    for (QGraphicsItem *item : items) {
        if (auto *group = dynamic_cast<CZhuHeSeal *>(item))
            group->drawObject(&painter);
        else if (auto *seal = dynamic_cast<CSealBase *>(item))
            seal->DrawObject(&painter);
    }
    painter.end();
    QByteArrayList records;
    for (QGraphicsItem *item : items) {
        QByteArray bytes;
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out << QList<QGraphicsItem *>{item};
        records.append(bytes);
    }
    return records;
}

// The bytes of the items with what the quick-settings bar sets (no record keeps it)
// put to one value: the bar's settings survive every undo and redo, and the page undone
// to the start is compared without them; redoing to the end compares them too.
QByteArrayList withoutQuickSettings(const QByteArrayList &records, bool fonts, bool embossed)
{
    QByteArrayList result;
    for (const QByteArray &record : records) {
        QList<QGraphicsItem *> items;
        QDataStream in(record);
        in >> items;
        std::function<void(QGraphicsItem *)> level = [&](QGraphicsItem *item) {
            if (auto *seal = dynamic_cast<CSealBase *>(item)) {
                seal->dRotate = 0;
                seal->iNoice = 0;
                seal->bMirror = false;
                seal->bYangSeal = false;
                seal->sealIcon.bHasIcon = false;
                seal->sealIcon.bStarIcon = false;
                seal->sealIcon.bImageWhiteTran = false;
                // Follows the positive flag.
                seal->sealIcon.setAntiColor(false);
                // Emboss puts its picture in the emblem's place; the emblem's box stays.
                if (embossed) {
                    seal->bEmboss = false;
                    seal->sealIcon.Clear();
                    seal->sealIcon.setColorFromPen(true);
                    seal->sealIcon.setColor(seal->sealColor);
                }
                // The font box's fonts, and the placements laid out with them.
                for (CWenZi *run : {seal->GetDiYiWenZiPtr(), seal->GetDiErWenZiPtr(),
                                    seal->GetDiSanWenZiPtr(), seal->GetDiSiWenZiPtr()}) {
                    if (run && fonts) {
                        run->strFontName.clear();
                        run->lstZiPt.clear();
                        run->bPtsValid = false;
                    }
                }
            }
            for (QGraphicsItem *child : item->childItems())
                level(child);
        };
        for (QGraphicsItem *item : items)
            level(item);
        QByteArray bytes;
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out << items;
        result.append(bytes);
        qDeleteAll(items);
    }
    return result;
}

QByteArrayList pageBytes(CMyMdiSubWindow *doc)
{
    return itemBytes(doc->getAllSeals());
}

// Where two pages differ, for the failure message.
QString difference(const QByteArrayList &expected, const QByteArrayList &actual)
{
    if (expected.size() != actual.size())
        return QStringLiteral("%1 items expected, %2 on the page").arg(expected.size()).arg(actual.size());
    for (int i = 0; i < expected.size(); ++i) {
        if (expected.at(i) == actual.at(i))
            continue;
        const QByteArray &a = expected.at(i);
        const QByteArray &b = actual.at(i);
        int at = 0;
        while (at < a.size() && at < b.size() && a.at(at) == b.at(at))
            ++at;
        const int from = qMax(0, at - 8);
        return QStringLiteral("item %1 (kind %2) differs from byte %3 of %4: expected %5..., got %6...")
            .arg(i)
            .arg(int(quint8(a.at(9))))
            .arg(at)
            .arg(a.size())
            .arg(QString::fromLatin1(a.mid(from, 24).toHex(' ')),
                 QString::fromLatin1(b.mid(from, 24).toHex(' ')));
    }
    return QString();
}

// The pages a sequence starts from.
QList<QGraphicsItem *> firstPage(int which)
{
    QList<QList<SEAL_TYPE>> kinds = {
        // Official seals.
        {ST_YUANG, ST_ELLIPSE, ST_FZHUANLUN1, ST_SANJIAO, ST_ZZTAX},
        // Name seals and drawing items.
        {ST_LIANGZI, ST_SIZIF, ST_SHUIPX, ST_RENYX, ST_HUX, ST_JUXINX, ST_STARX, ST_TABLE,
         ST_SHUPWENZI, ST_HUANPWENZI, ST_RENYWENZI, ST_IMAGE},
        // Wheel and oval seals beside a group.
        {ST_YUANZL1, ST_ELLIPSEZL, ST_FCW, ST_LINXING, ST_SHUZX, ST_YUANJX}};
    QList<QGraphicsItem *> items;
    double x = 35;
    double y = 40;
    for (SEAL_TYPE kind : kinds.at(which % kinds.size())) {
        auto *seal = dynamic_cast<CSealBase *>(createSeal(kind));
        seal->SetCenterPt(QPointF(x, y));
        items.append(seal);
        x += 55;
        if (x > 180) {
            x = 35;
            y += 50;
        }
    }
    if (which % kinds.size() == 2) {
        // The last two items start as a group.
        auto *group = new CZhuHeSeal(nullptr);
        group->addToGroup(items.mid(items.size() - 2));
        items = items.mid(0, items.size() - 2);
        items.append(group);
    }
    return items;
}

class Sequence
{
public:
    Sequence(Desk &desk, quint32 seed)
        : desk(desk), random(seed)
    {
    }

    // Runs the steps; an empty result means every check held.
    QString run(int steps, int pageKind);
    QStringList log;

private:
    using Step = std::function<bool()>;

    // Redoes what was undone, undoes everything and redoes it again, comparing the pages.
    QString undoRedoAll();

    int bounded(int n) { return int(random.bounded(quint32(n))); }
    LabelGraphicsView *view() { return doc->getView(); }
    CRecordCtrl *history() { return view()->getRecordCtrl(); }
    QList<QGraphicsItem *> topItems() { return doc->getAllSeals(); }
    QPoint toViewport(const QPointF &pagePt);
    void mouse(QEvent::Type type, const QPoint &pos, Qt::MouseButton button, Qt::MouseButtons held);
    void drag(const QPoint &from, const QPoint &to);
    void click(const QPoint &at);
    QGraphicsItem *randomItem();
    bool selectRandom();
    bool clickOneSeal();

    bool move();
    bool resize();
    bool colour();
    bool layer();
    bool align();
    bool remove();
    void notePlaced(const QList<QGraphicsItem *> &before);
    bool paste();
    bool place();
    bool groupOrUngroup();
    bool cut();
    bool insertSystemSeal();
    bool quickSettings();
    bool barChange();
    bool propertyEdit();
    bool undoOrRedoSome();

    Desk &desk;
    QRandomGenerator random;
    CMyMdiSubWindow *doc = nullptr;
    ScriptedDialogSeam seam;
    QByteArrayList first;
    // Items placed by a click (pasted copies and new items), which no record takes back,
    // with their bytes as placed.
    QList<QGraphicsItem *> placed;
    QByteArrayList placedBytes;
    // Whether the font box was used: the first page is then compared without fonts and
    // placements (which the font box lays out again).
    bool fontsChanged = false;
    // Whether emboss was clicked: the first page is then compared without the emblem's
    // picture and flags (the bar switches them with no record).
    bool embossed = false;
    QTemporaryDir pictures;
};

QPoint Sequence::toViewport(const QPointF &pagePt)
{
    view()->centerOn(pagePt);
    return view()->mapFromScene(pagePt);
}

void Sequence::mouse(QEvent::Type type, const QPoint &pos, Qt::MouseButton button,
                     Qt::MouseButtons held)
{
    QWidget *port = view()->viewport();
    QMouseEvent event(type, QPointF(pos), port->mapToGlobal(QPointF(pos)), button, held,
                      Qt::NoModifier);
    QApplication::sendEvent(port, &event);
}

void Sequence::drag(const QPoint &from, const QPoint &to)
{
    mouse(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    mouse(QEvent::MouseMove, (from + to) / 2, Qt::NoButton, Qt::LeftButton);
    mouse(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
    mouse(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
}

void Sequence::click(const QPoint &at)
{
    mouse(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
    mouse(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
}

QGraphicsItem *Sequence::randomItem()
{
    const QList<QGraphicsItem *> items = topItems();
    return items.isEmpty() ? nullptr : items.at(bounded(int(items.size())));
}

// A random subset of the page's items becomes the selection.
bool Sequence::selectRandom()
{
    const QList<QGraphicsItem *> items = topItems();
    view()->getScene()->clearSelection();
    QStringList picked;
    for (int i = 0; i < items.size(); ++i) {
        if (bounded(2)) {
            items.at(i)->setSelected(true);
            picked << QString::number(i);
        }
    }
    log << QStringLiteral("select items %1").arg(picked.join(QLatin1Char(',')));
    return false;
}

// Clicks the centre of a random seal (not a group); true when exactly that seal ends up
// selected.
bool Sequence::clickOneSeal()
{
    QList<CSealBase *> seals;
    for (QGraphicsItem *item : topItems()) {
        if (auto *seal = dynamic_cast<CSealBase *>(item))
            seals.append(seal);
    }
    if (seals.isEmpty())
        return false;
    CSealBase *seal = seals.at(bounded(int(seals.size())));
    click(toViewport(seal->boundingRect().center()));
    const QList<QGraphicsItem *> selected = doc->getSelectedItems();
    log << QStringLiteral("click on item %1 (kind %2)").arg(topItems().indexOf(seal)).arg(seal->iSealType);
    return selected.size() == 1 && selected.first() == seal;
}

bool Sequence::move()
{
    QGraphicsItem *item = randomItem();
    if (!item)
        return false;
    const QPointF centre = item->boundingRect().center();
    const QPoint from = toViewport(centre);
    const QPoint by(bounded(161) - 80, bounded(161) - 80);
    // An item grown far beyond the page cannot be scrolled to: no mouse reaches it.
    if (!view()->viewport()->rect().contains(from)) {
        log << QStringLiteral("item %1 out of reach").arg(topItems().indexOf(item));
        return false;
    }
    log << QStringLiteral("drag item %1 from (%2,%3) by (%4,%5) px")
               .arg(topItems().indexOf(item)).arg(from.x()).arg(from.y()).arg(by.x()).arg(by.y());
    drag(from, from + by);
    return true;
}

bool Sequence::resize()
{
    if (!clickOneSeal())
        return false;
    const QList<QGraphicsItem *> selected = doc->getSelectedItems();
    QList<QGraphicsItem *> one = selected;
    const QList<QRectF> squares = CMyScene::selFlagRects(getBround(one));
    const int handle = bounded(int(squares.size()));
    const QPoint from = toViewport(squares.at(handle).center());
    const QPoint by(bounded(81) - 40, bounded(81) - 40);
    log << QStringLiteral("drag handle %1 by (%2,%3) px").arg(handle).arg(by.x()).arg(by.y());
    drag(from, from + by);
    return true;
}

bool Sequence::colour()
{
    selectRandom();
    const QColor colour = QColor::fromRgb(random.generate() | 0xff000000u);
    seam.colorAnswers << colour;
    log << QStringLiteral("colour %1").arg(colour.name());
    desk.setColorAct.trigger();
    return true;
}

bool Sequence::layer()
{
    QGraphicsItem *item = randomItem();
    if (!item)
        return false;
    view()->getScene()->clearSelection();
    item->setSelected(true);
    const bool top = bounded(2);
    log << QStringLiteral("item %1 to the %2").arg(topItems().indexOf(item)).arg(top ? "top" : "bottom");
    (top ? desk.toTopAct : desk.toBottomAct).trigger();
    return true;
}

bool Sequence::align()
{
    selectRandom();
    QAction *actions[] = {&desk.sameXYAct, &desk.sameLeftAct, &desk.sameRightAct, &desk.sameTopAct,
                          &desk.sameBottomAct, &desk.sameXAct, &desk.sameYAct,
                          &desk.samePageLeftAct, &desk.samePageRightAct, &desk.samePageTopAct,
                          &desk.samePageBottomAct};
    QAction *action = actions[bounded(11)];
    log << QStringLiteral("align: %1").arg(action->objectName().isEmpty() ? action->text()
                                                                         : action->objectName());
    action->trigger();
    return true;
}

bool Sequence::remove()
{
    // Mostly "是"; sometimes "否", as Escape on the question gives, which deletes nothing.
    const bool yes = bounded(5) > 0;
    seam.messageAnswers << (yes ? QMessageBox::Yes : QMessageBox::No);
    if (!yes)
        log << QStringLiteral("(answer No)");
    if (bounded(6) == 0) {
        log << QStringLiteral("delete all");
        desk.delAllAct.trigger();
    } else {
        selectRandom();
        log << QStringLiteral("delete the selection");
        desk.delAct.trigger();
    }
    return true;
}

void Sequence::notePlaced(const QList<QGraphicsItem *> &before)
{
    QList<QGraphicsItem *> added;
    for (QGraphicsItem *item : topItems()) {
        if (!before.contains(item))
            added.append(item);
    }
    placed.append(added);
    placedBytes.append(itemBytes(added));
    log << QStringLiteral("  placed %1 item(s)").arg(added.size());
}

// Copy, paste and a click on the page to place the copies.
bool Sequence::paste()
{
    selectRandom();
    const QList<QGraphicsItem *> before = topItems();
    desk.copyAct.trigger();
    desk.pasteAct.trigger();
    const QPointF at(2000 + bounded(15000), 2000 + bounded(20000));
    log << QStringLiteral("copy, paste, place at (%1,%2)").arg(at.x()).arg(at.y());
    const QPoint pt = toViewport(at);
    mouse(QEvent::MouseMove, pt, Qt::NoButton, Qt::NoButton);
    click(pt);
    notePlaced(before);
    return true;
}

// A click on a drawing tool (not the picture import, which asks for a file), then a click
// on the page that places the new item.
bool Sequence::place()
{
    const QList<QAction *> tools = desk.drawingToolBar()->paneActions();
    QAction *tool = tools.at(bounded(int(tools.size()) - 1));
    QWidget *button = desk.drawingToolBar()->widgetForAction(tool);
    if (!button)
        return false;
    const QList<QGraphicsItem *> before = topItems();
    QTest::mouseClick(button, Qt::LeftButton);
    const QPointF at(2000 + bounded(15000), 2000 + bounded(20000));
    log << QStringLiteral("tool \"%1\", place at (%2,%3)").arg(tool->text()).arg(at.x()).arg(at.y());
    const QPoint pt = toViewport(at);
    mouse(QEvent::MouseMove, pt, Qt::NoButton, Qt::NoButton);
    click(pt);
    notePlaced(before);
    return true;
}

bool Sequence::groupOrUngroup()
{
    if (bounded(2)) {
        selectRandom();
        log << QStringLiteral("group the selection");
    } else {
        QList<QGraphicsItem *> groups;
        for (QGraphicsItem *item : topItems()) {
            if (dynamic_cast<CZhuHeSeal *>(item))
                groups.append(item);
        }
        if (groups.isEmpty())
            return false;
        view()->getScene()->clearSelection();
        QGraphicsItem *group = groups.at(bounded(int(groups.size())));
        group->setSelected(true);
        log << QStringLiteral("ungroup item %1").arg(topItems().indexOf(group));
    }
    desk.zuHeAct.trigger();
    return true;
}

// Cut: a copy for the paste list and a deletion without the question.
bool Sequence::cut()
{
    selectRandom();
    log << QStringLiteral("cut the selection");
    desk.cutAct.trigger();
    return true;
}

// A system seal from the library bar, by Ctrl+Ins on a row of its list, placed by a
// click.
bool Sequence::insertSystemSeal()
{
    QSealSysWidget *list = desk.libraryBar()->sysList();
    if (!list->isVisible())
        return false;
    // The list is clicked into: the main window becomes the active window, as the window
    // system makes it.
    QApplication::setActiveWindow(&desk);
    if (QApplication::activeWindow() != &desk)
        return false;
    const int row = bounded(24);
    list->setFocus(Qt::MouseFocusReason);
    list->setCurrentRow(row);
    const QList<QGraphicsItem *> before = topItems();
    QTest::keyClick(list, Qt::Key_Insert, Qt::ControlModifier);
    const QPointF at(2000 + bounded(15000), 2000 + bounded(20000));
    log << QStringLiteral("system seal row %1 by Ctrl+Ins, place at (%2,%3)").arg(row).arg(at.x()).arg(at.y());
    const QPoint pt = toViewport(at);
    mouse(QEvent::MouseMove, pt, Qt::NoButton, Qt::NoButton);
    click(pt);
    notePlaced(before);
    return true;
}

// One setting of the quick-settings bar for one clicked seal: a rotation typed into its
// box, the wear noise stepped by arrow keys, or a click on the positive, star, emblem or
// mirror box. None makes a record, and no undo or redo may take it back.
bool Sequence::quickSettings()
{
    if (bounded(6) == 0) {
        // The font box for a random selection: the next or the previous family by key.
        selectRandom();
        QFontComboBox *fonts = desk.fontToolBar()->pFontBox;
        if (!fonts->isVisible() || !fonts->isEnabled() || fonts->count() < 2)
            return false;
        QApplication::setActiveWindow(&desk);
        fonts->setFocus(Qt::MouseFocusReason);
        const bool down = fonts->currentIndex() + 1 < fonts->count() && bounded(2);
        log << QStringLiteral("  font box: %1").arg(down ? "Down" : "Up");
        QTest::keyClick(fonts, down ? Qt::Key_Down : Qt::Key_Up);
        fontsChanged = true;
        return true;
    }
    if (!clickOneSeal())
        return false;
    return barChange();
}

// One change on the quick-settings bar for the selected seal.
bool Sequence::barChange()
{
    CToolBarInMenu *bar = desk.quickToolBar();
    const int which = bounded(7);
    if (which < 2) {
        QSpinBox *box = which == 0 ? bar->spinRotate : bar->spinMoHu;
        if (!box->isVisible() || !box->isEnabled())
            return false;
        // A click into the box: the main window becomes the active window and the box
        // takes the focus, the keys go to it.
        QApplication::setActiveWindow(&desk);
        box->setFocus(Qt::MouseFocusReason);
        QWidget *keys = QApplication::focusWidget();
        if (!keys || (keys != box && !box->isAncestorOf(keys))) {
            log << QStringLiteral("  (the box takes no focus)");
            return false;
        }
        if (which == 0) {
            const QString typed = QString::number(bounded(361) - 180);
            log << QStringLiteral("  rotation: type %1").arg(typed);
            QTest::keyClick(keys, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(keys, typed);
        } else {
            const int times = 1 + bounded(6);
            const bool up = bounded(3) > 0;
            log << QStringLiteral("  wear: %1 x%2").arg(up ? "Up" : "Down").arg(times);
            for (int t = 0; t < times; ++t)
                QTest::keyClick(keys, up ? Qt::Key_Up : Qt::Key_Down);
        }
        QTest::keyClick(keys, bounded(2) ? Qt::Key_Return : Qt::Key_Tab);
        return true;
    }
    QCheckBox *boxes[] = {bar->chkYang, bar->chkStar, bar->chkIcon, bar->chkMirror,
                          bar->chkEmboss};
    QCheckBox *box = boxes[which - 2];
    if (!box->isVisible() || !box->isEnabled())
        return false;
    log << QStringLiteral("  click \"%1\"").arg(box->text());
    if (box == bar->chkEmboss) {
        // Switching on asks for the relief picture.
        const QString path = pictures.filePath(QStringLiteral("relief.png"));
        if (!QFile::exists(path)) {
            QImage picture(40, 30, QImage::Format_RGB32);
            picture.fill(Qt::darkGray);
            picture.save(path);
        }
        if (!box->isChecked())
            seam.fileAnswers << path;
        embossed = true;
    }
    QTest::mouseClick(box, Qt::LeftButton);
    seam.fileAnswers.clear();
    return true;
}

// Opens a random element of one clicked seal in the property window, works one to three
// of the page's controls with the keyboard, and leaves the page.
bool Sequence::propertyEdit()
{
    if (!clickOneSeal())
        return false;
    CSealPropertyDlg *dlg = desk.propertyDlg();
    QTreeWidget *tree = dlg->treePage()->treeWidget();
    QList<QTreeWidgetItem *> nodes;
    std::function<void(QTreeWidgetItem *)> collect = [&](QTreeWidgetItem *node) {
        auto *element = dynamic_cast<MyTreeWidgetItem *>(node);
        if (element && element->page().isValid())
            nodes.append(node);
        for (int i = 0; i < node->childCount(); ++i)
            collect(node->child(i));
    };
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        collect(tree->topLevelItem(i));
    if (nodes.isEmpty())
        return false;
    QTreeWidgetItem *node = nodes.at(bounded(int(nodes.size())));
    log << QStringLiteral("open element \"%1\"").arg(node->text(0));
    // A real double-click on the node, delivered through the window as the window system
    // does.
    dlg->activateWindow();
    if (!QTest::qWaitForWindowActive(dlg))
        return false;
    tree->scrollToItem(node);
    const QPoint at = tree->visualItemRect(node).center();
    QTest::mouseDClick(dlg->windowHandle(), Qt::LeftButton, {}, tree->viewport()->mapTo(dlg, at));
    auto *page = qobject_cast<PropertyBase *>(dlg->stack()->currentWidget());
    if (!page || page == dlg->treePage()) {
        log << QStringLiteral("  (no page)");
        return false;
    }

    const QList<QWidget *> excluded = EffectControls::of(page);
    QList<QWidget *> controls;
    for (QWidget *w : page->findChildren<QWidget *>()) {
        if (excluded.contains(w) || !w->isVisibleTo(page) || !w->isEnabled())
            continue;
        if (qobject_cast<QAbstractSpinBox *>(w) || qobject_cast<QCheckBox *>(w)
            || qobject_cast<QComboBox *>(w)
            || (qobject_cast<QLineEdit *>(w) && !qobject_cast<QAbstractSpinBox *>(w->parentWidget())))
            controls.append(w);
    }
    const int uses = controls.isEmpty() ? 0 : 1 + bounded(3);
    for (int u = 0; u < uses; ++u) {
        QWidget *w = controls.at(bounded(int(controls.size())));
        const QString name = w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                                       : w->objectName();
        // The control takes the keyboard focus, as a click or Tab into it gives it, and
        // the keys go to the focused widget.
        w->setFocus(Qt::TabFocusReason);
        QWidget *focused = QApplication::focusWidget();
        QWidget *keys = focused && (focused == w || w->isAncestorOf(focused)) ? focused : w;
        if (qobject_cast<QAbstractSpinBox *>(w)) {
            auto *real = qobject_cast<QDoubleSpinBox *>(w);
            auto *whole = qobject_cast<QSpinBox *>(w);
            if ((!real && !whole) || bounded(2)) {
                const int times = 1 + bounded(4);
                const bool up = bounded(2);
                log << QStringLiteral("  %1: %2 x%3").arg(name, up ? "Up" : "Down").arg(times);
                for (int t = 0; t < times; ++t)
                    QTest::keyClick(keys, up ? Qt::Key_Up : Qt::Key_Down);
            } else {
                // A value typed over the box's text, character by character: whole
                // numbers, or numbers with one or two decimals where the box has them.
                const double low = real ? real->minimum() : whole->minimum();
                const double high = real ? real->maximum() : whole->maximum();
                const double span = qMin(high - low, 100.0);
                const int decimals = real ? qMin(real->decimals(), bounded(3)) : 0;
                const double value = low + span * random.generateDouble();
                const QString typed = QString::number(value, 'f', decimals);
                log << QStringLiteral("  %1: type %2").arg(name, typed);
                QTest::keyClick(keys, Qt::Key_A, Qt::ControlModifier);
                QTest::keyClicks(keys, typed);
            }
        } else if (qobject_cast<QCheckBox *>(w)) {
            log << QStringLiteral("  %1: Space").arg(name);
            QTest::keyClick(keys, Qt::Key_Space);
        } else if (qobject_cast<QComboBox *>(w)) {
            log << QStringLiteral("  %1: Down").arg(name);
            QTest::keyClick(keys, Qt::Key_Down);
        } else {
            const QString typed = bounded(2) ? QStringLiteral("印") : QStringLiteral("A1");
            log << QStringLiteral("  %1: type %2").arg(name, typed);
            QTest::keyClick(keys, Qt::Key_End);
            // QTest types Latin-1 only; a Chinese character arrives as an input method
            // would hand it over, as a key event with its text.
            for (QChar c : typed)
                QTest::sendKeyEvent(QTest::Click, keys, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
        // Then, as a person moves on: Enter in the control, or Tab a few times (past the
        // last control the page widget itself takes the focus and records the visit so far).
        const int then = bounded(4);
        if (then == 0) {
            log << QStringLiteral("  Enter");
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        } else if (then == 1) {
            const int tabs = 1 + bounded(int(controls.size()) + 4);
            log << QStringLiteral("  Tab x%1").arg(tabs);
            for (int t = 0; t < tabs && QApplication::focusWidget(); ++t)
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
    }
    // Sometimes the quick-settings bar changes the seal while its page is open: no record
    // of the visit may take that change back.
    if (bounded(6) == 0) {
        log << QStringLiteral("  with the page open:");
        barChange();
    }
    // Undo or redo from the tool bar with the page still open (only inside the current
    // run of records, and redo only when there is something to redo) commits the page
    // first; Esc closes the window, which records the page, and the tool bar's toggle shows
    // it again; otherwise leaving the page (as a window activation does) hands its records
    // over.
    const int finish = bounded(8);
    QAction *action = nullptr;
    if (finish == 0 && history()->EnableUndo())
        action = &desk.undoAct;
    else if (finish == 1 && history()->EnableRedo())
        action = &desk.redoAct;
    if (auto *button = action ? desk.standardToolBar()->widgetForAction(action) : nullptr) {
        log << QStringLiteral("  %1 with the page open").arg(action == &desk.undoAct ? "undo" : "redo");
        QTest::mouseClick(button, Qt::LeftButton);
        return true;
    }
    if (finish == 2 && QApplication::focusWidget() && dlg->isAncestorOf(QApplication::focusWidget())) {
        log << QStringLiteral("  Esc, then the tool bar shows the window again");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        if (dlg->isVisible() || desk.propertyDlgAct.isChecked()) {
            QTest::qFail("Esc left the property window open or its toggle checked", __FILE__, __LINE__);
            return false;
        }
        QTest::mouseClick(desk.standardToolBar()->widgetForAction(&desk.propertyDlgAct), Qt::LeftButton);
    }
    dlg->OnSubWindowActivated(doc);
    return true;
}

// Undoes a few records and sometimes redoes some.
bool Sequence::undoOrRedoSome()
{
    const int undos = qMin(1 + bounded(3), history()->currentIndex() + 1);
    const int redos = bounded(undos + 1);
    log << QStringLiteral("undo %1, redo %2").arg(undos).arg(redos);
    for (int i = 0; i < undos; ++i)
        desk.undoAct.trigger();
    for (int i = 0; i < redos; ++i)
        desk.redoAct.trigger();
    return true;
}

QString Sequence::undoRedoAll()
{
    while (history()->EnableRedo())
        desk.redoAct.trigger();
    const QByteArrayList end = pageBytes(doc);
    while (history()->EnableUndo())
        desk.undoAct.trigger();
    // The first page, topmost first, and beside it every placed item as it was placed.
    const QList<QGraphicsItem *> items = topItems();
    const QByteArrayList bytes = withoutQuickSettings(itemBytes(items), fontsChanged, embossed);
    const QByteArrayList placedAsPlaced = withoutQuickSettings(placedBytes, fontsChanged, embossed);
    QByteArrayList rest;
    int found = 0;
    for (int i = 0; i < items.size(); ++i) {
        const int at = int(placed.indexOf(items.at(i)));
        if (at < 0) {
            rest.append(bytes.at(i));
            continue;
        }
        ++found;
        if (bytes.at(i) != placedAsPlaced.at(at))
            return QStringLiteral("undo to the start: placed item %1 ").arg(at)
                + difference({placedAsPlaced.at(at)}, {bytes.at(i)});
    }
    if (found != placed.size())
        return QStringLiteral("undo to the start: %1 of %2 placed items on the page")
            .arg(found).arg(placed.size());
    const QByteArrayList start = withoutQuickSettings(first, fontsChanged, embossed);
    if (rest != start)
        return QStringLiteral("undo to the start: ") + difference(start, rest);
    while (history()->EnableRedo())
        desk.redoAct.trigger();
    const QByteArrayList redone = pageBytes(doc);
    if (redone != end)
        return QStringLiteral("redo to the end: ") + difference(end, redone);
    return QString();
}

QString Sequence::run(int steps, int pageKind)
{
    desk.OnNewFile();
    doc = desk.getActiveMdiSubWin();
    if (!doc)
        return QStringLiteral("no document window");
    QList<QGraphicsItem *> items = firstPage(pageKind);
    doc->getView()->addSealItems(items);
    first = pageBytes(doc);
    // SEAL_HISTORY_TRACE undoes and redoes the whole history after every step, to find
    // the first step that breaks it.
    const bool trace = qEnvironmentVariableIsSet("SEAL_HISTORY_TRACE");
    QString fault;

    for (int s = 0; s < steps; ++s) {
        if (trace && s > 0) {
            fault = undoRedoAll();
            if (!fault.isEmpty())
                return fault;
        }
        const int pick = bounded(100);
        log << QStringLiteral("step %1:").arg(s);
        if (pick < 46) {
            // Recorded edits.
            const Step recorded[] = {[this] { return move(); },   [this] { return colour(); },
                                     [this] { return layer(); },  [this] { return align(); },
                                     [this] { return remove(); }, [this] { return propertyEdit(); },
                                     [this] { return resize(); }, [this] { return cut(); }};
            const int kinds = 8;
            const int which = bounded(kinds + 2);
            // Element edits come up three times as often: there are fifteen pages.
            if (which >= kinds)
                propertyEdit();
            else
                recorded[which]();
        } else if (pick < 64) {
            if (bounded(2))
                propertyEdit();
            else
                move();
        } else if (pick < 74) {
            undoOrRedoSome();
        } else if (pick < 82) {
            groupOrUngroup();
        } else if (pick < 86) {
            paste();
        } else if (pick < 89) {
            place();
        } else if (pick < 91) {
            insertSystemSeal();
        } else {
            quickSettings();
        }
    }
    fault = undoRedoAll();
    seam.messageAnswers << QMessageBox::No;
    desk.closeAllAct.trigger();
    return fault;
}

} // namespace

class TestHistoryRandom : public QObject
{
    Q_OBJECT

private slots:
    void sequences_data();
    void sequences();
};

void TestHistoryRandom::sequences_data()
{
    QTest::addColumn<quint32>("firstSeed");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("steps");
    // SEAL_HISTORY_SEED replays one sequence, or with SEAL_HISTORY_SEQUENCES that many
    // from it on; SEAL_HISTORY_STEPS sets the steps of each sequence.
    bool fixed = false;
    const quint32 seed = qEnvironmentVariableIntValue("SEAL_HISTORY_SEED", &fixed);
    bool more = false;
    const int count = qEnvironmentVariableIntValue("SEAL_HISTORY_SEQUENCES", &more);
    bool limited = false;
    const int steps = qEnvironmentVariableIntValue("SEAL_HISTORY_STEPS", &limited);
    // The default, 30 sequences of 40 steps (ten from each kind of first page), takes
    // a few seconds in the normal build and under a minute under the sanitizers.
    const int length = limited ? steps : 40;
    if (fixed && !more)
        QTest::newRow("one seed") << seed << 1 << length;
    else
        QTest::newRow("official, name and drawing, wheel and group pages")
            << (fixed ? seed : 1u) << (more ? count : 30) << length;
}

void TestHistoryRandom::sequences()
{
    QFETCH(quint32, firstSeed);
    QFETCH(int, count);
    QFETCH(int, steps);
    Desk desk;
    QVERIFY(desk.exposed);
    desk.propertyDlgAct.trigger();
    for (int i = 0; i < count; ++i) {
        const quint32 seed = firstSeed + quint32(i);
        Sequence sequence(desk, seed);
        const QString fault = sequence.run(steps, int(seed % 3));
        // SEAL_HISTORY_LOG prints every sequence's steps, failing or not.
        if (qEnvironmentVariableIsSet("SEAL_HISTORY_LOG"))
            qInfo("seed %u:\n%s", seed, qPrintable(sequence.log.join(QLatin1Char('\n'))));
        if (!fault.isEmpty()) {
            QFAIL(qPrintable(QStringLiteral("seed %1 (replay with SEAL_HISTORY_SEED=%1): %2\n%3")
                                 .arg(seed)
                                 .arg(fault, sequence.log.join(QLatin1Char('\n')))));
        }
    }
}

SEAL_TEST_MAIN(TestHistoryRandom)
#include "tst_historyrandom.moc"
