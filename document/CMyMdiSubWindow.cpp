#include "document/CMyMdiSubWindow.h"

#include "core/CSealBase.h"
#include "core/SealItemList.h"
#include "document/CEditZuHeSeal.h"
#include "document/CRecordCtrl.h"
#include "document/CustomRulerWidget.h"
#include "document/DialogSeam.h"
#include "seals/CZhuHeSeal.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QIcon>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {
// Items of the list that belong to no group, in list order.
QList<QGraphicsItem *> withoutGroupMembers(const QList<QGraphicsItem *> &items)
{
    // An item without a parent passes, because dynamic_cast of a null pointer gives null; so does
    // an item whose parent is something other than a group. Null entries are dropped.
    QList<QGraphicsItem *> result;
    for (QGraphicsItem *item : items) {
        if (item && !dynamic_cast<CZhuHeSeal *>(item->parentItem()))
            result.append(item);
    }
    return result;
}
} // namespace

// The view exists before the rulers because both take it in their constructors, and the
// connections come last because they need all three.
CMyMdiSubWindow::CMyMdiSubWindow()
    : QMdiSubWindow(nullptr),
      curColor(255, 0, 0),
      pCentralWidget(nullptr),
      pHorizRuler(nullptr),
      pVertRuler(nullptr),
      pGraphicsView(nullptr)
{
    setWindowIcon(QIcon(QStringLiteral(":/mainBng/rc/mainImg/doc.png")));

    pCentralWidget = new QWidget(this);
    setWidget(pCentralWidget);
    // Created without a parent: the row layout set on pCentralWidget makes that widget the parent
    // of the view and both rulers once the column is added to it.
    pGraphicsView = new LabelGraphicsView();
    pGraphicsView->setFrameShape(QFrame::NoFrame);
    pGraphicsView->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    pGraphicsView->setDragMode(QGraphicsView::RubberBandDrag);
    // Scaling keeps the page point under the cursor in place.
    pGraphicsView->setTransformationAnchor(QGraphicsView::AnchorUnderMouse);

    pVertRuler = new CustomRulerWidget(pGraphicsView, pCentralWidget, Qt::Vertical);
    pHorizRuler = new CustomRulerWidget(pGraphicsView, pCentralWidget, Qt::Horizontal);

    auto *column = new QVBoxLayout();
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(pHorizRuler);
    column->addWidget(pGraphicsView);
    auto *row = new QHBoxLayout(pCentralWidget);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(pVertRuler);
    row->addLayout(column);

    // Scrolling moves the page under the rulers, so each ruler follows the scroll bar of its own
    // direction to shift its zero.
    connect(pGraphicsView->verticalScrollBar(), &QScrollBar::valueChanged, pVertRuler,
            &CustomRulerWidget::changeVerZero);
    connect(pGraphicsView->horizontalScrollBar(), &QScrollBar::valueChanged, pHorizRuler,
            &CustomRulerWidget::changeHoriZero);
    connect(pGraphicsView, &LabelGraphicsView::MouseAtPageMove, this,
            &CMyMdiSubWindow::OnMouseMove);
    connect(pGraphicsView, &LabelGraphicsView::OperateFinish, this,
            &CMyMdiSubWindow::OnViewOperatedFinish);
    connect(pGraphicsView, &LabelGraphicsView::selectionChanged, this,
            &CMyMdiSubWindow::selectionChanged);
}

CMyMdiSubWindow::~CMyMdiSubWindow()
{
    // The rulers go before the central widget, their parent: deleting a child takes it off its
    // parent's list, while the reverse order would leave these pointers dangling and delete the
    // rulers twice. The view dies with the central widget, so its pointer is only cleared.
    delete pHorizRuler;
    pHorizRuler = nullptr;
    delete pVertRuler;
    pVertRuler = nullptr;
    delete pCentralWidget;
    pCentralWidget = nullptr;
    pGraphicsView = nullptr;
    docFile.close();
}

void CMyMdiSubWindow::OnViewOperatedFinish(OPerateOb opOject)
{
    if (opOject == OP_MODIFY) {
        emit docModied(this);
    } else {
        // A zoom-tool click (reported while its tool is still on) changed the view's
        // scale: the rulers keep the document's zoom, so they take the new one first.
        const ProcessMode mode = pGraphicsView->getViewOp();
        if (mode == PM_ZOOM_IN || mode == PM_ZOOM_OUT) {
            const float scale = pGraphicsView->getScale();
            pHorizRuler->setScale(scale);
            pVertRuler->setScale(scale);
        }
        emit ViewOperateFinish(this);
    }
    reFreshRuler();
}

void CMyMdiSubWindow::OnMouseMove(QPointF ptF)
{
    pHorizRuler->setMousePos(ptF);
    pVertRuler->setMousePos(ptF);
    emit MouseAtPageMove(ptF);
}

void CMyMdiSubWindow::setDocModidy(bool modify)
{
    // The signal goes out for false as well as for true, so a receiver has to ask docIsModify()
    // for the state.
    pGraphicsView->setDocModify(modify);
    emit docModied(this);
}

void CMyMdiSubWindow::updateView()
{
    pGraphicsView->update();
    reFreshRuler();
}

void CMyMdiSubWindow::reFreshRuler()
{
    if (pHorizRuler)
        pHorizRuler->update();
    if (pVertRuler)
        pVertRuler->update();
}

bool CMyMdiSubWindow::docIsModify()
{
    return pGraphicsView && pGraphicsView->docIsModify();
}

QList<QGraphicsItem *> CMyMdiSubWindow::getSelectedItems()
{
    return withoutGroupMembers(pGraphicsView->getSelectedItems());
}

QList<QGraphicsItem *> CMyMdiSubWindow::getAllSeals()
{
    // Descending order puts the topmost item first. writeDocument() stores the list in this order
    // and addOpenedItems() reverses it on loading, so changing the order here would turn the
    // stacking of saved files upside down.
    return withoutGroupMembers(pGraphicsView->getScene()->items(Qt::DescendingOrder));
}

QGraphicsItem *CMyMdiSubWindow::getCurSelectSingleSeal()
{
    return pGraphicsView->getCurSelectSingleSeal();
}

QRectF CMyMdiSubWindow::getSelectedBround()
{
    return pGraphicsView->getSelectedBround();
}

QRectF CMyMdiSubWindow::getSelectedPictureBround()
{
    const QList<QGraphicsItem *> selected = getSelectedItems();
    return selected.isEmpty() ? QRectF() : getPictureBround(selected);
}

int CMyMdiSubWindow::getSealNum()
{
    // A group counts as one: two loose seals and a group of three members give 3, not 5 or 6.
    return getAllSeals().size();
}

QSizeF CMyMdiSubWindow::getPageSize()
{
    return pGraphicsView->getPageSize();
}

bool CMyMdiSubWindow::EnableUndo()
{
    return pGraphicsView->EnableUndo();
}

bool CMyMdiSubWindow::EnableRedo()
{
    return pGraphicsView->EnableRedo();
}

void CMyMdiSubWindow::OnUnDo()
{
    // Nothing is emitted here: a record's Operate() makes the view report OP_MODIFY, which reaches
    // OnViewOperatedFinish() and becomes docModied there.
    pGraphicsView->Undo();
}

void CMyMdiSubWindow::OnReDo()
{
    pGraphicsView->Redo();
}

void CMyMdiSubWindow::OnCreateObject(SEAL_TYPE sealType, QColor clr)
{
    pGraphicsView->CreateSeal(sealType, clr);
}

void CMyMdiSubWindow::OnInsertTemSeal(QList<QGraphicsItem *> lst)
{
    pGraphicsView->InsertTemSeal(lst);
}

void CMyMdiSubWindow::pasteSeals(QList<QGraphicsItem *> &list)
{
    pGraphicsView->pasteSeals(list);
}

void CMyMdiSubWindow::setContextMenu(QMenu *itemMenu, QMenu *pageMenu)
{
    pGraphicsView->setContextMenu(itemMenu, pageMenu);
}

void CMyMdiSubWindow::setSelectedSameXY() { pGraphicsView->setSelectedSameXY(); }
void CMyMdiSubWindow::setSelectedSameLeft() { pGraphicsView->setSelectedSameLeft(); }
void CMyMdiSubWindow::setSelectedSameRight() { pGraphicsView->setSelectedSameRight(); }
void CMyMdiSubWindow::setSelectedSameTop() { pGraphicsView->setSelectedSameTop(); }
void CMyMdiSubWindow::setSelectedSameBottom() { pGraphicsView->setSelectedSameBottom(); }
void CMyMdiSubWindow::setSelectedSameX() { pGraphicsView->setSelectedSameX(); }
void CMyMdiSubWindow::setSelectedSameY() { pGraphicsView->setSelectedSameY(); }
void CMyMdiSubWindow::setSelectedSamePageLeft() { pGraphicsView->setSelectedSamePageLeft(); }
void CMyMdiSubWindow::setSelectedSamePageRight() { pGraphicsView->setSelectedSamePageRight(); }
void CMyMdiSubWindow::setSelectedSamePageTop() { pGraphicsView->setSelectedSamePageTop(); }
void CMyMdiSubWindow::setSelectedSamePageBottom() { pGraphicsView->setSelectedSamePageBottom(); }

void CMyMdiSubWindow::setSelectedItemColor(QColor color)
{
    pGraphicsView->setSelectedItemColor(color);
    // Remembered even when nothing is selected.
    curColor = color;
}

void CMyMdiSubWindow::delSelectedSeal()
{
    pGraphicsView->delSelectedSeal();
    reFreshRuler();
    emit selectionChanged();
}

void CMyMdiSubWindow::delAllSeal()
{
    pGraphicsView->delAllSeal();
    reFreshRuler();
    emit selectionChanged();
}

void CMyMdiSubWindow::selectedItemToTop()
{
    pGraphicsView->selectedItemToTop();
}

void CMyMdiSubWindow::selectedToBottom()
{
    pGraphicsView->selectedToBottom();
}

bool CMyMdiSubWindow::bItemAtLayerTop(QGraphicsItem *item)
{
    // Layers count from 0 at the top.
    return pGraphicsView->getItemLayer(item) == 0;
}

bool CMyMdiSubWindow::bItemAtLayerBottom(QGraphicsItem *item)
{
    // With four items the layers run from 0 to 3, so the lowest one satisfies 3 + 1 == 4.
    return pGraphicsView->getItemLayer(item) + 1 == pGraphicsView->getGraphicsItemNum();
}

void CMyMdiSubWindow::setPageSize(QSizeF size)
{
    pGraphicsView->setPageSize(size);
    // The rulers mark the page's edges.
    reFreshRuler();
}

void CMyMdiSubWindow::setPageViewMode(bool pageView)
{
    // The scene holds the mode in effect; asking for the same mode again leaves view and rulers
    // alone.
    if (pGraphicsView->getScene()->isPageViewMode() == pageView)
        return;
    pGraphicsView->setPageViewMode(pageView);
    pHorizRuler->setPageView(pageView);
    pVertRuler->setPageView(pageView);
}

void CMyMdiSubWindow::setViewScale(float scale)
{
    // Rulers and view take the same value before the signal goes out, because a receiver that
    // calls getViewScale() reads the horizontal ruler.
    pHorizRuler->setScale(scale);
    pVertRuler->setScale(scale);
    pGraphicsView->setScale(scale);
    emit ViewOperateFinish(this);
}

float CMyMdiSubWindow::getViewScale()
{
    return pHorizRuler->getScale();
}

bool CMyMdiSubWindow::horizScrollBarVisible()
{
    return pGraphicsView->horizontalScrollBar()->isVisible();
}

void CMyMdiSubWindow::setHorizScrollBarVisible(bool visible)
{
    pGraphicsView->visibleHorizScrollBar(visible);
}

bool CMyMdiSubWindow::verizScrollBarVisible()
{
    return pGraphicsView->verticalScrollBar()->isVisible();
}

void CMyMdiSubWindow::setVerizScrollBarVisible(bool visible)
{
    pGraphicsView->visibleVerizScrollBar(visible);
}

bool CMyMdiSubWindow::isRulerShow()
{
    // isVisible() also depends on the ancestors, so this answers false while the window itself is
    // hidden, whatever setRulerVisible() was last given. One ruler stands for both, as they are
    // switched together.
    return pHorizRuler && pHorizRuler->isVisible();
}

void CMyMdiSubWindow::setRulerVisible(bool visible)
{
    pHorizRuler->setVisible(visible);
    pVertRuler->setVisible(visible);
    update();
}

void CMyMdiSubWindow::OnPressViewCmd(ViewOPCommand viewCmd)
{
    // The hand and zoom commands only choose a tool; the scale changes later, on a click in the
    // view. VIEW_NORMAL acts at once and leaves the tool as it is. Other commands are ignored.
    switch (viewCmd) {
    case VIEW_HAND:
        pGraphicsView->setViewOp(PM_HAND);
        break;
    case VIEW_ZOOM_IN:
        pGraphicsView->setViewOp(PM_ZOOM_IN);
        break;
    case VIEW_ZOOM_OUT:
        pGraphicsView->setViewOp(PM_ZOOM_OUT);
        break;
    case VIEW_NORMAL:
        pGraphicsView->setScale(1.0f);
        emit ViewOperateFinish(this);
        break;
    default:
        break;
    }
}

// Grouping several items and ungrouping one group are edit records of their own, so that
// every record before and after them finds its items as it left them.
void CMyMdiSubWindow::OnZuHeSeal()
{
    auto *record = new CEditZuHeSeal(pGraphicsView, getSelectedItems());
    if (record->isEmpty()) {
        delete record;
        return;
    }
    // A new group is selected; released members are not.
    if (record->isGrouping())
        record->group()->setSelected(true);
    pGraphicsView->recordOperate(record);
}

void CMyMdiSubWindow::closeEvent(QCloseEvent *event)
{
    if (pGraphicsView && docIsModify()) {
        const QMessageBox::StandardButton answer = sealQuestionWithCancel(
            nullptr, tr("询问"), tr("文件尚未保存，是否要保存文件?"));
        if (answer == QMessageBox::Yes)
            save();
        // 取消 (also Escape and the box's close button), a cancelled save dialog and a
        // failed write keep the document: the window stays open and modified instead of
        // dropping the work.
        if (answer != QMessageBox::No && docIsModify()) {
            event->ignore();
            return;
        }
    }
    // The base lets the document area drop the window.
    QMdiSubWindow::closeEvent(event);
    event->accept();
}

void CMyMdiSubWindow::drawItem(QPainter *painter, QGraphicsItem *item)
{
    // The group test comes first, so a group is drawn by its own drawObject() whatever else it
    // derives from. An item that is neither kind, or null, draws nothing.
    if (auto *group = dynamic_cast<CZhuHeSeal *>(item))
        group->drawObject(painter);
    else if (auto *seal = dynamic_cast<CSealBase *>(item))
        seal->DrawObject(painter);
}
