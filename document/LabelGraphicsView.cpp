#include "document/LabelGraphicsView.h"

#include "core/CSealBase.h"
#include "core/SealItemList.h"
#include "seals/CZhuHeSeal.h"

#include <QScrollBar>
#include <QTransform>

#include <cmath>

namespace {

// Page units per inch: 1/100 mm.
const double kPageUnitsPerInch = 2540.0;

} // namespace

void LabelGraphicsView::applyScale()
{
    const double factor = double(fScale) * logicalDpiX() / kPageUnitsPerInch;
    scale(factor, factor);
}

void LabelGraphicsView::setScale(float value)
{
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
    const QPoint pixel(int(std::lround(viewportPos.x())), int(std::lround(viewportPos.y())));
    return mapToScene(pixel);
}

bool LabelGraphicsView::bPtAtPage(const QPointF &pt) const
{
    if (!scene.isPageViewMode())
        return true;
    const int width = int(pageSize.width());
    const int height = int(pageSize.height());
    return pt.x() >= 0 && pt.y() >= 0 && pt.x() <= width && pt.y() <= height;
}

void LabelGraphicsView::setViewOp(ProcessMode mode)
{
    processMode = mode;
    if (mode == PM_HAND)
        setCursor(Qt::OpenHandCursor);
    else if (mode == PM_ZOOM_IN)
        setCursor(zoomInCursor);
    else if (mode == PM_ZOOM_OUT)
        setCursor(zoomOutCursor);
}

void LabelGraphicsView::setDocModify(bool modify)
{
    scene.setModify(modify);
    const QList<QGraphicsItem *> selected = scene.selectedItems();
    if (selected.size() == 1) {
        if (CSealBase *seal = dynamic_cast<CSealBase *>(selected.first()))
            seal->ResetImg();
    }
}

bool LabelGraphicsView::docIsModify() const
{
    return scene.isModify();
}

void LabelGraphicsView::update()
{
    QList<QGraphicsItem *> selected = scene.selectedItems();
    if (selected.size() > 1
        || (selected.size() == 1 && dynamic_cast<CZhuHeSeal *>(selected.first())))
        scene.setSelectRcKuang(getBround(selected));
    else if (selected.size() == 1)
        scene.setSelectRcKuang(QRectF());
}

void LabelGraphicsView::reflashMainMenu()
{
    emit OperateFinish(OP_MODIFY);
}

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

int LabelGraphicsView::setItemLayer(QGraphicsItem *item, int layer)
{
    QList<QGraphicsItem *> layers = topLevelItems();
    const int at = item ? int(layers.indexOf(item)) : -1;
    if (layer < 0 || layer >= layers.size() || at < 0)
        return -1;
    layers.swapItemsAt(at, layer);

    // Restack: the first entry is added last and so stands on top. Taking an item off
    // the scene drops its selection, which is given back afterwards.
    const QList<QGraphicsItem *> selected = scene.selectedItems();
    {
        const QSignalBlocker blocker(&scene);
        for (QGraphicsItem *entry : layers)
            scene.removeItem(entry);
        for (int i = int(layers.size()) - 1; i >= 0; --i)
            scene.addItem(layers.at(i));
        for (QGraphicsItem *entry : selected)
            entry->setSelected(true);
    }
    return layer;
}

void LabelGraphicsView::addZuHeSeal(CZhuHeSeal *group)
{
    if (!group)
        return;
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
    if (!items.isEmpty())
        emit OperateFinish(OP_MODIFY);
}

void LabelGraphicsView::keepOffPage(QGraphicsItem *item)
{
    if (item && !lstOffPage.contains(item))
        lstOffPage.append(item);
}

void LabelGraphicsView::removeItem(QGraphicsItem *item)
{
    if (!item)
        return;
    scene.removeItem(item);
    keepOffPage(item);
    emit OperateFinish(OP_MODIFY);
}

void LabelGraphicsView::removeSelectedItems()
{
    const QList<QGraphicsItem *> selected = scene.selectedItems();
    QList<QGraphicsItem *> selectedCopy = selected;
    const QRectF bounds = getBround(selectedCopy);
    for (QGraphicsItem *item : selected) {
        if (item->parentItem())
            continue; // a member: its group leaves
        if (CZhuHeSeal *group = dynamic_cast<CZhuHeSeal *>(item))
            group->clearContain();
        scene.removeItem(item);
        keepOffPage(item);
    }
    scene.update(bounds.adjusted(-250, -250, 250, 250));
    scene.clearSelection();
    scene.setModify(true);
}

void LabelGraphicsView::removeAllItems()
{
    scene.clearSelection();
    const QList<QGraphicsItem *> top = topLevelItems();
    for (QGraphicsItem *item : top) {
        scene.removeItem(item);
        keepOffPage(item);
    }
}

QList<QGraphicsItem *> LabelGraphicsView::getSelectedItems()
{
    return scene.selectedItems();
}

QRectF LabelGraphicsView::getSelectedBround()
{
    QList<QGraphicsItem *> selected = scene.selectedItems();
    if (selected.isEmpty())
        return QRectF();
    return getBround(selected);
}

QGraphicsItem *LabelGraphicsView::getCurSelectSingleSeal()
{
    const QList<QGraphicsItem *> selected = scene.selectedItems();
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

#include "moc_LabelGraphicsView.cpp"
