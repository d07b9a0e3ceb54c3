/*
 * Lets the user drag a list entry to the page as serialised items. A left press records where it
 * fell and whether it hit a row; once the mouse has moved far enough, performDrag asks the virtual
 * getCurItem for new items, streams them into the payload and deletes them. The flags shared by
 * the press and move handlers keep one press to one drag. Right presses are left to the
 * subclasses, which call prepareContextMenu before they show the menu.
 */
#include "app/QMyListWidgetBase.h"

#include <QApplication>
#include <QByteArray>
#include <QDataStream>
#include <QDrag>
#include <QGraphicsItem>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

#include "core/SealItemList.h"
#include "document/DialogSeam.h"

QMyListWidgetBase::QMyListWidgetBase(QWidget *parent)
    : QListWidget(parent)
{
    // Subclasses read a row's meaning from its number, so sorting would make rows stand for the
    // wrong entries.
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
    // The menu has no parent, so the destructor must delete it. The actions the subclasses put in
    // it are children of the list and are freed with the list.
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
    // The payload holds the items' data, not pointers to them, so they can go once the drag has
    // returned.
    qDeleteAll(items);
}

QIcon QMyListWidgetBase::rowIcon(const QImage &picture, const QSize &size)
{
    QPixmap canvas(size);
    canvas.fill(Qt::transparent);
    QPainter painter(&canvas);
    if (picture.isNull()) {
        // An unreadable file: a grey frame with a cross, as large as a real picture.
        painter.setPen(QPen(QColor(160, 160, 160), 2));
        const QRect box = canvas.rect().adjusted(8, 8, -8, -8);
        painter.drawRect(box);
        painter.drawLine(box.topLeft(), box.bottomRight());
        painter.drawLine(box.bottomLeft(), box.topRight());
    } else {
        QImage shown = picture;
        // A 240 x 120 picture in a 120 x 120 cell becomes 120 x 60 and is drawn at (0, 30); a 60 x
        // 40 one keeps its size and lands at (30, 40).
        if (shown.width() > size.width() || shown.height() > size.height())
            shown = shown.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        painter.drawImage((size.width() - shown.width()) / 2,
                          (size.height() - shown.height()) / 2, shown);
    }
    painter.end();
    return QIcon(canvas);
}

void QMyListWidgetBase::addShortcutAction(QAction *action)
{
    // The system seal list and the template list both use Ctrl+Ins. A window-wide shortcut would
    // be ambiguous with both in one window, so each answers only while its own list has the focus.
    action->setShortcutContext(Qt::WidgetShortcut);
    addAction(action);
}

void QMyListWidgetBase::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        bDragDone = false;
        const QPoint pt = event->position().toPoint();
        // A press beside the rows drags nothing: the current row is not what it points at.
        bPressOnRow = itemAt(pt) != nullptr;
        if (bPressOnRow)
            ptDragStart = pt;
    }
    QListWidget::mousePressEvent(event);
}

void QMyListWidgetBase::mouseMoveEvent(QMouseEvent *event)
{
    if (event->buttons() & Qt::LeftButton) {
        if (bDragDone)
            return;
        const QPoint delta = event->position().toPoint() - ptDragStart;
        // The distance is the sum of both axes: with a start distance of 10, a move of 6 right and
        // 4 down begins the drag.
        if (bPressOnRow && delta.manhattanLength() >= QApplication::startDragDistance()) {
            // Set before the drag runs, because a drag can process events itself and a move
            // delivered meanwhile must not start another.
            bDragDone = true;
            performDrag();
            // The drag ate the release: the view's own drag handling must not start a
            // second drag from this press on the next move.
            setState(NoState);
            return;
        }
    }
    QListWidget::mouseMoveEvent(event);
}

// A press beside the rows clears the current row, so the subclasses' refreshActions then disables
// the entries that need one. Returns whether a row was hit.
bool QMyListWidgetBase::prepareContextMenu(QMouseEvent *event)
{
    const QPoint global = event->globalPosition().toPoint();
    // Rows are placed in the viewport, which lies inside the list's frame.
    const QPoint local = viewport()->mapFromGlobal(global);
    QListWidgetItem *item = itemAt(local);
    if (item)
        setCurrentItem(item);
    else
        setCurrentRow(-1);
    return item != nullptr;
}
