/*
 * Shows the emblem list and turns its current row into a picture item for the page. The row number
 * alone decides what a row is, so the built-in emblems must fill rows 0 to 47 and the user's files
 * follow, each with its file name as row text. Window activation, row changes and right presses
 * lead to refreshActions, which sets the menu entries' states. The entries' work is done by the
 * library bar when that is the parent.
 */
#include "app/QIconListWidget.h"

#include <QMenu>
#include <QMouseEvent>

#include "app/CJiHeBar.h"
#include "core/CIcon.h"
#include "document/DialogSeam.h"
#include "seals/CImageSeal.h"

QIconListWidget::QIconListWidget(QWidget *parent)
    : QMyListWidgetBase(parent)
{
    // Turns off the view's own dragging, which the base constructor switched on. Drags still work,
    // because the base's mouse handlers start them without asking this setting.
    setDragEnabled(false);
    actUseIcon = new QAction(tr("使用该徽标\tCtrl+U"), this);
    actUseIcon->setShortcut(QKeySequence(QStringLiteral("Ctrl+U")));
    actDelIcon = new QAction(tr("删除选定扩展徽标\tCtrl+E"), this);
    actDelIcon->setShortcut(QKeySequence(QStringLiteral("Ctrl+E")));
    actDelAllIcon = new QAction(tr("删除所有扩展徽标"), this);
    actClose = new QAction(tr("关闭徽标集(&I)"), this);
    for (QAction *a : {actUseIcon, actDelIcon, actDelAllIcon, actClose})
        pContextMenu->addAction(a);
    addShortcutAction(actUseIcon);
    addShortcutAction(actDelIcon);
    connect(this, &QListWidget::currentRowChanged, this, &QIconListWidget::refreshActions);
    if (auto *bar = qobject_cast<CJiHeBar *>(parent)) {
        connect(actUseIcon, &QAction::triggered, bar, &CJiHeBar::OnUseIcon);
        connect(actDelIcon, &QAction::triggered, bar, &CJiHeBar::OnDelIcon);
        connect(actDelAllIcon, &QAction::triggered, bar, &CJiHeBar::OnDelAllIcon);
        connect(actClose, &QAction::triggered, bar, &CJiHeBar::OnCloseBar);
    }
}

QString QIconListWidget::iconPathOfRow(int row, const QString &rowText)
{
    // Row 47 gives :/icon/rc/icon/3047.gif, where the text is ignored; row 48 with the text a.png
    // gives SealIcons/a.png under the library root.
    if (row > 47)
        return CJiHeBar::libraryRoot() + QStringLiteral("/SealIcons/") + rowText;
    return QStringLiteral(":/icon/rc/icon/%1.gif").arg(3000 + row);
}

QList<QGraphicsItem *> QIconListWidget::getCurItem()
{
    const int row = currentRow();
    if (row < 0)
        return {};
    CIcon icon{QString()};
    icon.setColorFromPen(true);
    icon.bHasIcon = true;
    icon.bStarIcon = false;
    icon.LoadIconBmp(iconPathOfRow(row, item(row)->text()));
    auto *picture = new CImageSeal;
    picture->SetSealIcon(icon);
    return {picture};
}

void QIconListWidget::OnSubWindowActivated(CMyMdiSubWindow *window)
{
    pCurWindow = window;
    refreshActions();
}

// The entries' states follow the current row, which a right press sets to the row under
// the mouse, so the menu and the shortcuts agree.
void QIconListWidget::refreshActions()
{
    const bool onRow = currentRow() >= 0;
    actUseIcon->setEnabled(pCurWindow && onRow);
    // Both delete entries need a user's emblem as the current row: row 47 leaves them off, row 48
    // turns them on.
    actDelIcon->setEnabled(onRow && currentRow() >= 48);
    actDelAllIcon->setEnabled(onRow && currentRow() >= 48);
    actClose->setEnabled(true);
}

void QIconListWidget::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::RightButton) {
        prepareContextMenu(event);
        refreshActions();
        // The menu triggers the chosen entry itself.
        DialogSeam::instance()->execMenu(pContextMenu, event->globalPosition().toPoint());
    }
    QMyListWidgetBase::mousePressEvent(event);
}
