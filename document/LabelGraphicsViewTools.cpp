// Placing, pasting and dropping items, and the mouse tools of the document view.
#include "document/LabelGraphicsView.h"

#include "core/CSealBase.h"
#include "core/SealFactory.h"
#include "core/SealItemList.h"
#include "document/CEditCentOpBase.h"
#include "document/CEditChangeSize.h"
#include "document/DialogSeam.h"
#include "seals/CImageSeal.h"
#include "seals/CZhuHeSeal.h"

#include <QByteArray>
#include <QDataStream>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QScrollBar>
#include <QtDebug>

#include <cmath>

namespace {

// The drag-and-drop format of the library lists: one item list.
const char *const kLibItemFormat = "LibItem";

// Area repainted around the selection when a band starts.
const double kRepaintMargin = 250;

bool isResizeMode(ProcessMode mode)
{
    return mode >= PM_SIZE_LU && mode <= PM_SIZE_LM;
}

// A viewport position rounded to whole pixels, half away from zero.
QPoint roundedPixel(const QPointF &pos)
{
    return QPoint(int(std::lround(pos.x())), int(std::lround(pos.y())));
}

// The resize mode of the handle square under the point (page units), or PM_SELECT.
// Only a single selected item has handles.
ProcessMode handleAt(QList<QGraphicsItem *> selected, const QPointF &pt)
{
    if (selected.size() != 1)
        return PM_SELECT;
    const QList<QRectF> squares = CMyScene::selFlagRects(getBround(selected));
    for (int i = 0; i < squares.size(); ++i) {
        if (squares.at(i).contains(pt))
            return ProcessMode(PM_SIZE_LU + i);
    }
    return PM_SELECT;
}

// Lines, arcs, stars and tables draw no emblem of their own (the star item's emblem is
// its star): a picture dropped on them is placed as a picture item.
bool takesDroppedEmblem(const CSealBase *seal)
{
    switch (seal->iSealType) {
    case ST_SHUIPX:
    case ST_SHUZX:
    case ST_RENYX:
    case ST_HUX:
    case ST_STARX:
    case ST_TABLE:
        return false;
    default:
        return true;
    }
}

Qt::CursorShape handleCursor(ProcessMode handle)
{
    // Opposite handles share a cursor: the diagonals, the top and bottom, the sides.
    static const struct {
        ProcessMode handle;
        Qt::CursorShape cursor;
    } cursors[] = {
        {PM_SIZE_LU, Qt::SizeFDiagCursor}, {PM_SIZE_RB, Qt::SizeFDiagCursor},
        {PM_SIZE_RU, Qt::SizeBDiagCursor}, {PM_SIZE_LB, Qt::SizeBDiagCursor},
        {PM_SIZE_UM, Qt::SizeVerCursor},   {PM_SIZE_BM, Qt::SizeVerCursor},
        {PM_SIZE_RM, Qt::SizeHorCursor},   {PM_SIZE_LM, Qt::SizeHorCursor},
    };
    for (const auto &entry : cursors) {
        if (entry.handle == handle)
            return entry.cursor;
    }
    return Qt::ArrowCursor;
}

// Context menus run their modal loop through the dialog seam.
void execContextMenu(QMenu *menu, const QPoint &globalPos)
{
    DialogSeam::instance()->execMenu(menu, globalPos);
}

} // namespace

// ---- Placing, pasting and dropping ----

void LabelGraphicsView::CreateSeal(SEAL_TYPE type, QColor color)
{
    processMode = PM_PLACE;
    clearCreatObjLst();
    QGraphicsItem *item = createSeal(type);
    if (!item)
        return;
    if (CSealBase *seal = dynamic_cast<CSealBase *>(item))
        seal->SetColor(color);
    else if (CZhuHeSeal *group = dynamic_cast<CZhuHeSeal *>(item))
        group->SetColor(color);
    lstCreatObj.append(item);
}

void LabelGraphicsView::pasteSeals(QList<QGraphicsItem *> &list)
{
    clearCreatObjLst();
    for (QGraphicsItem *item : list) {
        if (CSealBase *seal = dynamic_cast<CSealBase *>(item)) {
            if (CSealBase *copy = CSealBase::Copy(seal))
                lstCreatObj.append(copy);
        }
    }
    if (!list.isEmpty())
        processMode = PM_PLACE;
}

void LabelGraphicsView::InsertTemSeal(QList<QGraphicsItem *> list)
{
    processMode = PM_PLACE;
    clearCreatObjLst();
    list.removeAll(nullptr);
    lstCreatObj = list;
}

void LabelGraphicsView::clearCreatObjLst()
{
    qDeleteAll(lstCreatObj);
    lstCreatObj.clear();
}

bool LabelGraphicsView::cancelPlacing()
{
    if (processMode != PM_PLACE)
        return false;
    const bool waiting = !lstCreatObj.isEmpty();
    clearCreatObjLst();
    processMode = PM_SELECT;
    if (waiting) {
        rcKuang = QRectF();
        scene.setSelectRcKuang(QRectF());
    }
    return waiting;
}

void LabelGraphicsView::setCenterPoint(QList<QGraphicsItem *> list, QPointF &centre)
{
    QPointF sum;
    int count = 0;
    for (QGraphicsItem *item : list) {
        if (CSealBase *seal = dynamic_cast<CSealBase *>(item)) {
            sum += seal->GetCenterPt();
            ++count;
        } else if (CZhuHeSeal *group = dynamic_cast<CZhuHeSeal *>(item)) {
            sum += group->GetCenterPt();
            ++count;
        }
    }
    if (count == 0)
        return;
    const QPointF offset = centre - sum / count;
    for (QGraphicsItem *item : list) {
        if (CSealBase *seal = dynamic_cast<CSealBase *>(item))
            seal->SetCenterPt(seal->GetCenterPt() + offset);
        else if (CZhuHeSeal *group = dynamic_cast<CZhuHeSeal *>(item))
            group->SetCenterPt(group->GetCenterPt() + offset);
    }
}

void LabelGraphicsView::createSealObj(QList<QGraphicsItem *> list, QPointF point)
{
    QPointF centre = point / 100;
    setCenterPoint(list, centre);
    scene.clearSelection();
    // Lists run topmost first (pastes, templates, drops); an item added later stands
    // above the ones before it, so the last entry goes first to keep the stacking.
    for (auto it = list.crbegin(); it != list.crend(); ++it) {
        QGraphicsItem *item = *it;
        item->setFlags(QGraphicsItem::ItemIsMovable | QGraphicsItem::ItemIsSelectable);
        scene.addItem(item);
    }
    if (list.size() == 1) {
        // A plain item shows its handles; a group keeps its frame.
        QList<QGraphicsItem *> placed = list;
        scene.setSelectRcKuang(dynamic_cast<CSealBase *>(list.first()) ? QRectF()
                                                                       : getBround(placed));
        list.first()->setSelected(true);
    }
    scene.setModify(true);
    processMode = PM_SELECT;
    emit OperateFinish(OP_MODIFY);
}

void LabelGraphicsView::dragEnterEvent(QDragEnterEvent *event)
{
    if (event->mimeData() && event->mimeData()->hasFormat(kLibItemFormat))
        event->acceptProposedAction();
    else
        event->ignore();
}

void LabelGraphicsView::dragMoveEvent(QDragMoveEvent *event)
{
    if (bPtAtPage(mapMouseToPage(event->position())))
        event->acceptProposedAction();
    else
        event->ignore();
}

void LabelGraphicsView::dropEvent(QDropEvent *event)
{
    const QMimeData *mime = event->mimeData();
    if (!mime || !mime->hasFormat(kLibItemFormat)) {
        event->ignore();
        return;
    }

    // A payload that does not read as a whole item list is refused: nothing of it is
    // placed, so a cut or damaged drag never leaves half a template on the page.
    const QByteArray bytes = mime->data(kLibItemFormat);
    QDataStream in(bytes);
    QList<QGraphicsItem *> items;
    in >> items;
    if (in.status() != QDataStream::Ok) {
        qWarning() << "Refused a damaged item drop of" << bytes.size() << "bytes";
        qDeleteAll(items);
        event->ignore();
        return;
    }

    const QPointF pt = mapMouseToPage(event->position());
    CImageSeal *picture = items.size() == 1 ? dynamic_cast<CImageSeal *>(items.first()) : nullptr;
    CSealBase *target = picture ? selectedItem(pt) : nullptr;
    if (target && takesDroppedEmblem(target)) {
        // A picture dropped on a seal becomes that seal's emblem.
        target->SetSealIcon(picture->sealIcon);
        delete picture;
        target->update(); // its ink changed; the pick's selection repaints its marks
        if (!scene.getSelectRcKuang().isEmpty())
            scene.setSelectRcKuang(QRectF()); // one plain item: its handles show
        scene.setModify(true);
        processMode = PM_SELECT;
        emit OperateFinish(OP_MODIFY);
    } else {
        createSealObj(items, pt);
    }
    event->setDropAction(Qt::CopyAction);
    event->accept();
}

// ---- Mouse tools ----

CSealBase *LabelGraphicsView::selectedItem(QPointF pt)
{
    scene.clearSelection();
    const QList<QGraphicsItem *> all = scene.items(Qt::DescendingOrder);
    for (int i = int(all.size()) - 1; i >= 0; --i) {
        QGraphicsItem *item = all.at(i);
        if (sealItemRect(item).contains(pt)) {
            item->setSelected(true);
            return dynamic_cast<CSealBase *>(item);
        }
    }
    return nullptr;
}

QList<QGraphicsItem *> LabelGraphicsView::setSelectedItems(QRectF band)
{
    const QPointF corners[4] = {band.topLeft(), band.topRight(), band.bottomLeft(),
                                band.bottomRight()};
    QList<QGraphicsItem *> found;
    const QList<QGraphicsItem *> all = scene.items(Qt::DescendingOrder);
    for (QGraphicsItem *item : all) {
        const QRectF rect = sealItemRect(item);
        bool hit = band.contains(rect);
        for (const QPointF &corner : corners)
            hit = hit || rect.contains(corner);
        if (hit) {
            item->setSelected(true);
            found.append(item);
        }
    }
    return found;
}

void LabelGraphicsView::setSelectedItemSize(QRectF &box)
{
    const QList<QGraphicsItem *> selected = getSelectedItems();
    if (selected.size() != 1)
        return;
    CSealBase *seal = dynamic_cast<CSealBase *>(selected.first());
    if (!seal || !(std::fabs(seal->dRotate) < 0.5))
        return;
    // A handle dragged past the opposite edge flips the box; a box with no width or
    // no height would leave the frame without a size and is refused.
    const QRectF rect = box.normalized();
    if (!(rect.width() > 0) || !(rect.height() > 0))
        return;
    recordOperate(new CEditChangeSize(this, seal, rect));
}

void LabelGraphicsView::selectedItemOffset(QPointF offset)
{
    if (std::fabs(offset.x()) > 0.01 || std::fabs(offset.y()) > 0.01)
        recordOperate(new CEditMove(this, getSelectedItems(), offset));
}

void LabelGraphicsView::mousePressEvent(QMouseEvent *event)
{
    const QPointF pt = mapMouseToPage(event->position());
    rcKuang = getSelectedBround();

    if (event->button() == Qt::RightButton) {
        if (processMode == PM_HAND || processMode == PM_ZOOM_IN || processMode == PM_ZOOM_OUT) {
            processMode = PM_SELECT;
            setCursor(Qt::ArrowCursor);
            emit OperateFinish(OP_VIEW);
        } else if (processMode == PM_SELECT) {
            const QPoint globalPos = event->globalPosition().toPoint();
            if (getSelectedBround().contains(pt)) {
                if (pItemMenu)
                    execContextMenu(pItemMenu, globalPos);
            } else {
                scene.setSelectRcKuang(QRectF());
                scene.clearSelection();
                if (pPageMenu)
                    execContextMenu(pPageMenu, globalPos);
            }
        }
        return;
    }
    if (event->button() != Qt::LeftButton)
        return;

    bMousePress = true;
    ptPressView = roundedPixel(event->position());
    ptPressScene = pt;
    switch (processMode) {
    case PM_SELECT: {
        const ProcessMode handle = handleAt(getSelectedItems(), pt);
        if (handle != PM_SELECT) {
            processMode = handle;
            scene.setSelectRcKuang(rcKuang);
        } else if (rcKuang.contains(pt)) {
            processMode = PM_MOVE;
            setCursor(Qt::SizeAllCursor);
            scene.setSelectRcKuang(rcKuang);
        } else if (selectedItem(pt)) {
            processMode = PM_MOVE;
            scene.setSelectRcKuang(rcKuang);
        } else {
            rcKuang = QRectF(pt, QSizeF(0, 0));
            const QRectF old = getSelectedBround();
            scene.update(old.adjusted(-kRepaintMargin, -kRepaintMargin, kRepaintMargin,
                                      kRepaintMargin));
            scene.clearSelection();
            processMode = PM_RUBBER_BAND;
        }
        break;
    }
    case PM_HAND:
        setCursor(Qt::ClosedHandCursor);
        break;
    case PM_ZOOM_IN:
        setCursor(zoomInCursor);
        setScale(fScale + 0.25f);
        // The document window brings its rulers' scale in step with the view's.
        emit OperateFinish(OP_VIEW);
        break;
    case PM_ZOOM_OUT:
        // setScale refuses a factor of 0 or less.
        setScale(fScale - 0.25f);
        emit OperateFinish(OP_VIEW);
        break;
    default:
        break;
    }
}

void LabelGraphicsView::mouseMoveEvent(QMouseEvent *event)
{
    const QPointF pt = mapMouseToPage(event->position());
    if (bPtAtPage(pt))
        emit MouseAtPageMove(pt);

    // Waiting items follow the mouse as a dashed frame; they are not on the page yet.
    auto followMouse = [this, &pt]() {
        if (lstCreatObj.isEmpty()) {
            processMode = PM_SELECT;
            return;
        }
        QPointF centre = pt / 100;
        setCenterPoint(lstCreatObj, centre);
        rcKuang = getBround(lstCreatObj);
        scene.setSelectRcKuang(rcKuang);
    };

    if (bMousePress) {
        switch (processMode) {
        case PM_HAND: {
            const QPoint pixel = roundedPixel(event->position());
            horizontalScrollBar()->setValue(horizontalScrollBar()->value() + ptPressView.x()
                                            - pixel.x());
            verticalScrollBar()->setValue(verticalScrollBar()->value() + ptPressView.y()
                                          - pixel.y());
            ptPressView = pixel;
            break;
        }
        case PM_MOVE:
            setCursor(Qt::SizeAllCursor);
            scene.setSelectRcKuang(getSelectedBround().translated(pt - ptPressScene));
            break;
        case PM_RUBBER_BAND:
            rcKuang = QRectF(QPointF(qMin(ptPressScene.x(), pt.x()), qMin(ptPressScene.y(), pt.y())),
                             QPointF(qMax(ptPressScene.x(), pt.x()), qMax(ptPressScene.y(), pt.y())));
            scene.setSelectRcKuang(rcKuang);
            break;
        case PM_PLACE:
            followMouse();
            break;
        case PM_SELECT:
        case PM_ZOOM_IN:
        case PM_ZOOM_OUT:
            processMode = PM_SELECT;
            break;
        default:
            if (isResizeMode(processMode)) {
                // The handle's edges follow the mouse, the opposite edges stay; the box is
                // not normalised while it is dragged.
                const double dx = pt.x() - ptPressScene.x();
                const double dy = pt.y() - ptPressScene.y();
                double x = rcKuang.x();
                double y = rcKuang.y();
                double w = rcKuang.width();
                double h = rcKuang.height();
                switch (processMode) {
                case PM_SIZE_LU: x += dx; y += dy; w -= dx; h -= dy; break;
                case PM_SIZE_UM: y += dy; h -= dy; break;
                case PM_SIZE_RU: y += dy; w += dx; h -= dy; break;
                case PM_SIZE_RM: w += dx; break;
                case PM_SIZE_RB: w += dx; h += dy; break;
                case PM_SIZE_BM: h += dy; break;
                case PM_SIZE_LB: x += dx; w -= dx; h += dy; break;
                case PM_SIZE_LM: x += dx; w -= dx; break;
                default: break;
                }
                rcKuang = QRectF(x, y, w, h);
                ptPressScene = pt;
                scene.setSelectRcKuang(rcKuang);
            }
            break;
        }
        return;
    }

    switch (processMode) {
    case PM_SELECT:
        setCursor(handleCursor(handleAt(getSelectedItems(), pt)));
        break;
    case PM_PLACE:
        followMouse();
        break;
    case PM_HAND:
    case PM_ZOOM_IN:
    case PM_ZOOM_OUT:
        break;
    default:
        // A drag whose release never arrived.
        processMode = PM_SELECT;
        break;
    }
}

void LabelGraphicsView::mouseReleaseEvent(QMouseEvent *event)
{
    const QPointF pt = mapMouseToPage(event->position());
    const QPointF offset = (pt - ptPressScene) / 100;
    bMousePress = false;

    if (isResizeMode(processMode)) {
        processMode = PM_SELECT;
        setSelectedItemSize(rcKuang);
        rcKuang = QRectF();
        scene.setSelectRcKuang(QRectF());
        return;
    }
    switch (processMode) {
    case PM_PLACE:
        if (!lstCreatObj.isEmpty()) {
            createSealObj(lstCreatObj, pt);
            viewport()->update();
            lstCreatObj.clear(); // the items belong to the page now
        }
        processMode = PM_SELECT;
        break;
    case PM_HAND:
        setCursor(Qt::OpenHandCursor);
        break;
    case PM_MOVE: {
        selectedItemOffset(offset);
        // One plain item shows its handles; a group or several keep their frame.
        const QList<QGraphicsItem *> selected = getSelectedItems();
        if (selected.size() == 1 && dynamic_cast<CSealBase *>(selected.first()))
            rcKuang = QRectF();
        else
            rcKuang = getSelectedBround();
        scene.setSelectRcKuang(rcKuang);
        setCursor(Qt::ArrowCursor);
        processMode = PM_SELECT;
        break;
    }
    case PM_RUBBER_BAND: {
        setSelectedItems(rcKuang);
        const QList<QGraphicsItem *> selected = getSelectedItems();
        // One plain item shows its handles: its frame stays empty.
        if (selected.size() == 1 && dynamic_cast<CSealBase *>(selected.first()))
            rcKuang = QRectF();
        else
            rcKuang = getSelectedBround();
        scene.setSelectRcKuang(rcKuang);
        processMode = PM_SELECT;
        break;
    }
    default:
        processMode = PM_SELECT;
        break;
    }
}

void LabelGraphicsView::mouseDoubleClickEvent(QMouseEvent *event)
{
    // Only the left button: a second right press would open a context menu again.
    if (event->button() == Qt::LeftButton)
        mousePressEvent(event);
}

void LabelGraphicsView::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier
        && cancelPlacing()) {
        event->accept();
        return;
    }
    QGraphicsView::keyPressEvent(event);
}
