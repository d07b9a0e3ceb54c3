#include "document/LabelGraphicsView.h"

#include "core/CSealBase.h"
#include "core/SealItemList.h"
#include "document/CEditCentOpBase.h"
#include "document/CEditChangeColor.h"
#include "document/CEditChangeLayer.h"
#include "document/CEditDelSeal.h"
#include "document/CEditRecord.h"
#include "document/CRecordCtrl.h"
#include "seals/CZhuHeSeal.h"

#include <QPixmap>
#include <QScrollBar>
#include <QSet>
#include <QTransform>

#include <cmath>

namespace {

// Page units per inch: 1/100 mm.
const double kPageUnitsPerInch = 2540.0;

const QSize kCursorSize(22, 22);

// The picture is forced to 22 by 22 pixels whatever its proportions, and the hot spot is its top
// left corner, so a zoom click counts at that corner and not at the middle of the picture.
QCursor zoomCursor(const QString &resource)
{
    const QPixmap picture(resource);
    return QCursor(picture.scaled(kCursorSize, Qt::IgnoreAspectRatio, Qt::FastTransformation), 0,
                   0);
}

} // namespace

// The page starts as A4 upright, 210 by 297 mm. Only the numbers are stored here: the view's scene
// rectangle and transform are not set until setPageSize or initScene runs.
LabelGraphicsView::LabelGraphicsView()
    : QGraphicsView(static_cast<QWidget *>(nullptr)),
      pRecordCtrl(nullptr),
      zoomOutCursor(zoomCursor(QStringLiteral(":/cursor/rc/cursor/ZooInCursor.png"))),
      zoomInCursor(zoomCursor(QStringLiteral(":/cursor/rc/cursor/zoomcurso.png"))),
      pItemMenu(nullptr),
      pPageMenu(nullptr),
      pageSize(21000, 29700),
      bMousePress(false),
      fScale(1.0f),
      processMode(PM_SELECT)
{
    // Registration by name lets both enums travel as arguments of queued signals.
    qRegisterMetaType<ViewOPCommand>("ViewOPCommand");
    qRegisterMetaType<OPerateOb>("OPerateOb");

    setAcceptDrops(true);
    setScene(&scene);
    // The view no longer saves and restores the painter around each item, so paint code that
    // changes pen, brush or transform has to put them back itself.
    setOptimizationFlags(QGraphicsView::DontSavePainterState);
    setViewportUpdateMode(QGraphicsView::SmartViewportUpdate);
    // A change of scale keeps the page point under the mouse in place where the scroll range
    // allows, so a zoom click enlarges around the clicked spot.
    setTransformationAnchor(QGraphicsView::AnchorUnderMouse);

    pRecordCtrl = new CRecordCtrl();

    connect(&scene, &QGraphicsScene::selectionChanged, this,
            &LabelGraphicsView::selectionChanged);
}

LabelGraphicsView::~LabelGraphicsView()
{
    // The page goes away item by item below; no selection change may reach the
    // document window while the view is half destroyed.
    scene.blockSignals(true);
    // Records are built with this view and with page items, so the history is deleted while both
    // still exist.
    delete pRecordCtrl;
    pRecordCtrl = nullptr;
    // Waiting items are not in the scene, so the view deletes them itself. Once placed they must
    // be out of this list, or they would be deleted here and again by the scene.
    qDeleteAll(lstCreatObj);
    lstCreatObj.clear();
    // The scene member goes next and deletes the items still on the page.
    setScene(nullptr);
}

// Multiplies onto the current transform, so callers reset it first or the zoom would compound. At
// 96 dpi and a factor of 1.0 the scale is 96 / 2540, about 0.0378 pixels per unit, which makes a
// page 21000 units wide about 794 pixels wide.
void LabelGraphicsView::applyScale()
{
    const double factor = double(fScale) * logicalDpiX() / kPageUnitsPerInch;
    scale(factor, factor);
}

void LabelGraphicsView::setScale(float value)
{
    // Written as a negation so that NaN is refused too. Zooming out by 0.25 from 0.25 gives 0 and
    // leaves the view as it was.
    if (!(value > 0))
        return;
    fScale = value;
    resetTransform();
    applyScale();
}

void LabelGraphicsView::setPageSize(QSizeF size)
{
    pageSize = size;
    initScene();
}

// Can be called again at any time: the transform is rebuilt from fScale, so the zoom survives a
// change of page size. The page's top left corner is the scene origin, which bPtAtPage relies on.
void LabelGraphicsView::initScene()
{
    resetTransform();
    scene.setPageSize(pageSize);
    setSceneRect(0, 0, pageSize.width(), pageSize.height());
    applyScale();
}

void LabelGraphicsView::setPageViewMode(bool pageView)
{
    if (pageView != scene.isPageViewMode())
        scene.setPageViewMode(pageView);
}

QPointF LabelGraphicsView::mapMouseToPage(const QPointF &viewportPos) const
{
    // The pixel is rounded before mapping, so 10.5 becomes 11 and -0.5 becomes -1.
    const QPoint pixel(int(std::lround(viewportPos.x())), int(std::lround(viewportPos.y())));
    return mapToScene(pixel);
}

bool LabelGraphicsView::bPtAtPage(const QPointF &pt) const
{
    if (!scene.isPageViewMode())
        return true;
    // With a width of 5000.9 the limit is 5000: a point at 5000 is on the page, one at 5000.5 is
    // not.
    const int width = int(pageSize.width());
    const int height = int(pageSize.height());
    return pt.x() >= 0 && pt.y() >= 0 && pt.x() <= width && pt.y() <= height;
}

void LabelGraphicsView::setViewOp(ProcessMode mode)
{
    // Another tool ends a placement: the dashed frame of the waiting items goes.
    if (mode != PM_PLACE && isPlacing()) {
        rcKuang = QRectF();
        scene.setSelectRcKuang(QRectF());
    }
    processMode = mode;
    if (mode == PM_HAND)
        setCursor(Qt::OpenHandCursor);
    else if (mode == PM_ZOOM_IN)
        setCursor(zoomInCursor);
    else if (mode == PM_ZOOM_OUT)
        setCursor(zoomOutCursor);
}

namespace {

// A group's members are reset as a single seal is: an edit or its undo may have changed
// any of them, and a stale raster would be drawn squeezed into the new frame.
void resetPictures(QGraphicsItem *item)
{
    if (CSealBase *seal = dynamic_cast<CSealBase *>(item)) {
        seal->ResetImg();
    } else if (auto *group = dynamic_cast<CZhuHeSeal *>(item)) {
        for (QGraphicsItem *member : group->members())
            resetPictures(member);
    }
}

} // namespace

// The pictures are reset whether the flag is being set or cleared, but only for a sole selected
// item; with several selected they stay as they are.
void LabelGraphicsView::setDocModify(bool modify)
{
    scene.setModify(modify);
    const QList<QGraphicsItem *> selected = getSelectedItems();
    if (selected.size() == 1)
        resetPictures(selected.first());
}

bool LabelGraphicsView::docIsModify() const
{
    return scene.isModify();
}

void LabelGraphicsView::update()
{
    QList<QGraphicsItem *> selected = scene.selectedItems();
    if (selected.size() > 1
        || (selected.size() == 1 && dynamic_cast<CZhuHeSeal *>(selected.first()))) {
        scene.setSelectRcKuang(getBround(selected));
    } else if (selected.size() == 1 || !(bMousePress || processMode == PM_PLACE)) {
        // One plain item shows its handles; with nothing selected no frame of a former
        // selection may stay, whatever the tool. The dashed frame of waiting items, or
        // of a drag under way, stays.
        scene.setSelectRcKuang(QRectF());
    }
}

void LabelGraphicsView::reflashMainMenu()
{
    emit OperateFinish(OP_MODIFY);
}

// Either menu may be null, in which case a right click shows nothing there. The view does not
// delete them.
void LabelGraphicsView::setContextMenu(QMenu *itemMenu, QMenu *pageMenu)
{
    pItemMenu = itemMenu;
    pPageMenu = pageMenu;
}

QList<QGraphicsItem *> LabelGraphicsView::topLevelItems() const
{
    QList<QGraphicsItem *> top;
    const QList<QGraphicsItem *> all = scene.items(Qt::DescendingOrder);
    for (QGraphicsItem *item : all) {
        if (!item->parentItem())
            top.append(item);
    }
    return top;
}

// Layer 0 is the topmost item. Null, a group member or an item off the page gives -1.
int LabelGraphicsView::getItemLayer(QGraphicsItem *item)
{
    if (!item)
        return -1;
    return int(topLevelItems().indexOf(item));
}

int LabelGraphicsView::getGraphicsItemNum()
{
    return int(topLevelItems().size());
}

// This is a swap, not a shift. With A, B, C, D from the top, sending D to layer 0 gives D, B, C,
// A, so A drops to the bottom. Sending D back to layer 3 restores the first order.
int LabelGraphicsView::setItemLayer(QGraphicsItem *item, int layer)
{
    QList<QGraphicsItem *> layers = topLevelItems();
    const int at = item ? int(layers.indexOf(item)) : -1;
    if (layer < 0 || layer >= layers.size() || at < 0)
        return -1;
    layers.swapItemsAt(at, layer);

    // Restack: the first entry is added last and so stands on top. Items keep their
    // selection through the toolkit's removal and adding.
    for (QGraphicsItem *entry : layers)
        scene.removeItem(entry);
    // All items leave before the first returns, since among equal Z values the order of adding
    // alone decides the stacking.
    for (int i = int(layers.size()) - 1; i >= 0; --i)
        scene.addItem(layers.at(i));
    return layer;
}

void LabelGraphicsView::addZuHeSeal(CZhuHeSeal *group)
{
    if (!group)
        return;
    // The flags come first because the toolkit ignores setSelected on an item that is not
    // selectable. Unlike addSealItems, this emits no OperateFinish.
    group->setFlags(QGraphicsItem::ItemIsMovable | QGraphicsItem::ItemIsSelectable);
    scene.addItem(group);
    group->setSelected(true);
}

void LabelGraphicsView::addSealItems(QList<QGraphicsItem *> &items)
{
    for (QGraphicsItem *item : items) {
        if (!item)
            continue;
        item->setFlags(QGraphicsItem::ItemIsMovable | QGraphicsItem::ItemIsSelectable);
        scene.addItem(item);
    }
    // One signal covers the whole list, so listeners refresh once and not for each item.
    if (!items.isEmpty())
        emit OperateFinish(OP_MODIFY);
}

void LabelGraphicsView::removeItem(QGraphicsItem *item)
{
    if (!item)
        return;
    scene.removeItem(item);
    emit OperateFinish(OP_MODIFY);
}

void LabelGraphicsView::removeSelectedItems()
{
    const QList<QGraphicsItem *> selected = getSelectedItems();
    QList<QGraphicsItem *> selectedCopy = selected;
    const QRectF bounds = getBround(selectedCopy);
    // Unselected while still on the page: an item keeps its selected mark off the page,
    // and a released member would come back marked but unknown to the scene's selection.
    scene.clearSelection();
    for (QGraphicsItem *item : selected) {
        if (item->parentItem())
            continue; // a member: its group leaves
        if (CZhuHeSeal *group = dynamic_cast<CZhuHeSeal *>(item)) {
            const QList<QGraphicsItem *> members = group->members();
            group->clearContain();
            for (QGraphicsItem *member : members)
                member->setSelected(false);
        }
        scene.removeItem(item);
    }
    scene.update(bounds.adjusted(-250, -250, 250, 250));
    scene.setModify(true);
}

// Members leave along with their group. Nothing is deleted and the modified flag is not touched.
void LabelGraphicsView::removeAllItems()
{
    scene.clearSelection();
    const QList<QGraphicsItem *> top = topLevelItems();
    for (QGraphicsItem *item : top) {
        scene.removeItem(item);
    }
}

void LabelGraphicsView::setPageItems(const QList<QGraphicsItem *> &topFirst)
{
    removeAllItems();
    for (auto it = topFirst.crbegin(); it != topFirst.crend(); ++it) {
        QGraphicsItem *item = *it;
        if (!item)
            continue;
        item->setSelected(false);
        item->setFlags(QGraphicsItem::ItemIsMovable | QGraphicsItem::ItemIsSelectable);
        scene.addItem(item);
    }
}

QList<QGraphicsItem *> LabelGraphicsView::getSelectedItems()
{
    // The toolkit reports its selection in hash order; every selection list is given
    // in stacking order, topmost first, so that alignment references and copies are
    // the same from run to run. The toolkit's list decides what is selected: it names
    // a selected group, never its members (which report their group's state).
    const QList<QGraphicsItem *> chosen = scene.selectedItems();
    // One item or none has no order to settle, so the walk over the whole page is skipped.
    if (chosen.size() < 2)
        return chosen;
    const QSet<QGraphicsItem *> lookup(chosen.cbegin(), chosen.cend());
    QList<QGraphicsItem *> selected;
    const QList<QGraphicsItem *> all = scene.items(Qt::DescendingOrder);
    for (QGraphicsItem *item : all) {
        if (lookup.contains(item))
            selected.append(item);
    }
    return selected;
}

QRectF LabelGraphicsView::getSelectedBround()
{
    QList<QGraphicsItem *> selected = getSelectedItems();
    if (selected.isEmpty())
        return QRectF();
    return getBround(selected);
}

QGraphicsItem *LabelGraphicsView::getCurSelectSingleSeal()
{
    const QList<QGraphicsItem *> selected = getSelectedItems();
    return selected.size() == 1 ? selected.first() : nullptr;
}

void LabelGraphicsView::visibleHorizScrollBar(bool visible)
{
    horizontalScrollBar()->setVisible(visible);
}

void LabelGraphicsView::visibleVerizScrollBar(bool visible)
{
    verticalScrollBar()->setVisible(visible);
}

void LabelGraphicsView::selectedItemToTop()
{
    const QList<QGraphicsItem *> selected = getSelectedItems();
    if (selected.size() != 1)
        return;
    addRecord(new CEditChangeLayer(this, selected.first(), 0));
}

void LabelGraphicsView::selectedToBottom()
{
    const QList<QGraphicsItem *> selected = getSelectedItems();
    if (selected.size() != 1)
        return;
    // Layers count from 0, so on a page of five top-level items the bottom is layer 4.
    addRecord(new CEditChangeLayer(this, selected.first(), getGraphicsItemNum() - 1));
}

// Record is any edit class built from the view and the item list. The list comes topmost first, so
// a record that aligns to its first entry uses the topmost item.
template <typename Record>
void LabelGraphicsView::alignSelection(bool needsSelection)
{
    const QList<QGraphicsItem *> selected = getSelectedItems();
    if (!needsSelection || !selected.isEmpty())
        addRecord(new Record(this, selected));
}

// The item alignments act only on a selection; the page alignments record always.
void LabelGraphicsView::setSelectedSameXY() { alignSelection<CEditSameXY>(true); }
void LabelGraphicsView::setSelectedSameLeft() { alignSelection<CEditSameLeft>(true); }
void LabelGraphicsView::setSelectedSameRight() { alignSelection<CEditSameRight>(true); }
void LabelGraphicsView::setSelectedSameTop() { alignSelection<CEditSameTop>(true); }
void LabelGraphicsView::setSelectedSameBottom() { alignSelection<CEditSameBottom>(true); }
void LabelGraphicsView::setSelectedSameX() { alignSelection<CEditSameX>(true); }
void LabelGraphicsView::setSelectedSameY() { alignSelection<CEditSameY>(true); }
void LabelGraphicsView::setSelectedSamePageLeft() { alignSelection<CEditSamePageLeft>(false); }
void LabelGraphicsView::setSelectedSamePageRight() { alignSelection<CEditSamePageRight>(false); }
void LabelGraphicsView::setSelectedSamePageTop() { alignSelection<CEditSamePageTop>(false); }
void LabelGraphicsView::setSelectedSamePageBottom() { alignSelection<CEditSamePageBottom>(false); }

void LabelGraphicsView::setSelectedItemColor(QColor color)
{
    const QList<QGraphicsItem *> selected = getSelectedItems();
    if (!selected.isEmpty())
        addRecord(new CEditChangeColor(this, selected, color));
}

void LabelGraphicsView::delSelectedSeal()
{
    addRecord(new CEditDelSeal(this, getSelectedItems()));
}

void LabelGraphicsView::delAllSeal()
{
    // Unlike topLevelItems, this list names group members as well as their groups, so the record
    // receives both.
    addRecord(new CEditDelSeal(this, scene.items(Qt::DescendingOrder)));
}

// The edit commands here and recordOperate all end in this call. The signal follows the Add, so a
// listener that asks EnableUndo or EnableRedo sees the history with the new record in it.
void LabelGraphicsView::addRecord(CEditRecord *record)
{
    if (pRecordCtrl)
        pRecordCtrl->Add(record);
    emit OperateFinish(OP_MODIFY);
}

void LabelGraphicsView::recordOperate(CEditRecord *record)
{
    addRecord(record);
}

bool LabelGraphicsView::EnableUndo()
{
    return pRecordCtrl && pRecordCtrl->EnableUndo();
}

bool LabelGraphicsView::EnableRedo()
{
    return pRecordCtrl && pRecordCtrl->EnableRedo();
}

// Replaces the toolkit's version without calling it, so the scene's ordinary drawForeground does
// not run for this view.
void LabelGraphicsView::drawForeground(QPainter *painter, const QRectF &rect)
{
    scene.drawViewportForeground(painter, rect);
}

// Element records write into elements of items that need not be the selected one, whose
// render cache nobody resets: the page's pictures all go.
bool LabelGraphicsView::Undo()
{
    // Pictures are dropped only when a step was really undone. No OperateFinish is emitted here; a
    // caller can send it through reflashMainMenu.
    const bool done = pRecordCtrl && pRecordCtrl->Undo();
    if (done)
        scene.dropPictures();
    return done;
}

bool LabelGraphicsView::Redo()
{
    const bool done = pRecordCtrl && pRecordCtrl->Redo();
    if (done)
        scene.dropPictures();
    return done;
}

#include "moc_LabelGraphicsView.cpp"
