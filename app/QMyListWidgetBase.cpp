#include "app/QMyListWidgetBase.h"

#include <QApplication>
#include <QByteArray>
#include <QDataStream>
#include <QDrag>
#include <QGraphicsItem>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>

#include "core/SealItemList.h"
#include "document/DialogSeam.h"

QMyListWidgetBase::QMyListWidgetBase(QWidget *parent)
    : QListWidget(parent)
{
    setSortingEnabled(false);
    setDragDropMode(QAbstractItemView::DragOnly);
    setDragEnabled(true);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    setSpacing(4);
    setViewMode(QListView::IconMode);
    setMaximumWidth(220);
    setIconSize(QSize(120, 120));
    setUniformItemSizes(true);
    setStyleSheet(QStringLiteral(
        "QListWidget::item:hover{border:1px solid;border-color:rgb(0,0,255);}"
        "QListWidget::item:selected{margin-top:3px;border:2px solid rgb(0,0,255);}"
        "QListWidget::item{border:1px solid;border-color:rgb(181,164,11);}"));
    pContextMenu = new QMenu(nullptr);
}

QMyListWidgetBase::~QMyListWidgetBase()
{
    delete pContextMenu;
}

QList<QGraphicsItem *> QMyListWidgetBase::getCurItem()
{
    return {};
}

void QMyListWidgetBase::performDrag()
{
    QList<QGraphicsItem *> items = getCurItem();
    if (items.isEmpty())
        return;
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out << items;
    }
    auto *mime = new QMimeData;
    mime->setData(QStringLiteral("LibItem"), bytes);
    auto *drag = new QDrag(this);
    drag->setMimeData(mime);
    DialogSeam::instance()->execDrag(drag, Qt::CopyAction, Qt::CopyAction);
    qDeleteAll(items);
}

void QMyListWidgetBase::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        const QPoint pt = event->position().toPoint();
        if (itemAt(pt))
            ptDragStart = pt;
    }
    QListWidget::mousePressEvent(event);
}

void QMyListWidgetBase::mouseMoveEvent(QMouseEvent *event)
{
    if (event->buttons() & Qt::LeftButton) {
        const QPoint delta = event->position().toPoint() - ptDragStart;
        if (delta.manhattanLength() >= QApplication::startDragDistance())
            performDrag();
    }
    QListWidget::mouseMoveEvent(event);
}

bool QMyListWidgetBase::prepareContextMenu(QMouseEvent *event)
{
    const QPoint global = event->globalPosition().toPoint();
    const QPoint local = mapFromGlobal(global);
    QListWidgetItem *item = itemAt(local);
    if (item)
        setCurrentItem(item);
    else
        setCurrentRow(-1);
    return item != nullptr;
}
