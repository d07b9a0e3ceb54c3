/*
 * Offers the default seals and creates a new one for the current row, for the base's drag code or
 * another caller. Row and kind are tied by arithmetic alone, so the list must be filled from kind
 * 24 downwards. Menu entries and the shortcut are passed on to the library bar when that is the
 * parent.
 */
#include "app/QSealSysWidget.h"

#include <QGraphicsItem>
#include <QMenu>
#include <QMouseEvent>

#include "app/CJiHeBar.h"
#include "core/SealFactory.h"
#include "document/DialogSeam.h"

QSealSysWidget::QSealSysWidget(QWidget *parent)
    : QMyListWidgetBase(parent)
{
    actInsSys = new QAction(tr("插入该模版\tCtrl+Ins"), this);
    actInsSys->setShortcut(QKeySequence(QStringLiteral("Ctrl+Ins")));
    actClose = new QAction(tr("关闭印章库(&s)"), this);
    pContextMenu->addAction(actInsSys);
    pContextMenu->addSeparator();
    pContextMenu->addAction(actClose);
    addShortcutAction(actInsSys);
    connect(this, &QListWidget::currentRowChanged, this, &QSealSysWidget::refreshActions);
    if (auto *bar = qobject_cast<CJiHeBar *>(parent)) {
        connect(actInsSys, &QAction::triggered, bar, &CJiHeBar::OnInsSysSeal);
        connect(actClose, &QAction::triggered, bar, &CJiHeBar::OnCloseBar);
    }
}

QList<QGraphicsItem *> QSealSysWidget::getCurItem()
{
    const int row = currentRow();
    // Rows 0 to 23 give kinds 24 down to 1; row 24 would ask for kind 0, so it yields nothing.
    if (row < 0 || row > 23)
        return {};
    QGraphicsItem *seal = createSeal(SEAL_TYPE(24 - row));
    // An empty list, not a list holding null, makes performDrag stop before it streams anything.
    if (!seal)
        return {};
    return {seal};
}

void QSealSysWidget::OnSubWindowActivated(CMyMdiSubWindow *window)
{
    pCurWindow = window;
    refreshActions();
}

// The entries' states follow the current row, which a right press sets to the row under
// the mouse, so the menu and the shortcuts agree.
void QSealSysWidget::refreshActions()
{
    // Inserting needs both a target document and a chosen row.
    actInsSys->setEnabled(pCurWindow && currentRow() >= 0);
    actClose->setEnabled(true);
}

void QSealSysWidget::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::RightButton) {
        prepareContextMenu(event);
        refreshActions();
        // The menu triggers the chosen entry itself.
        DialogSeam::instance()->execMenu(pContextMenu, event->globalPosition().toPoint());
    }
    QMyListWidgetBase::mousePressEvent(event);
}
