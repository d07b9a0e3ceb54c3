/*
 * Lists the user's seal templates and loads the items of the current one from its file. A row's
 * text is the file name, so unlike the lists that go by row number, this one does not depend on
 * the order of its rows. getCurItem builds the path and getlstFromLibFile reads it, while
 * inserting and deleting are handed to the library bar when that is the parent.
 */
#include "app/QSealTmpListWidget.h"

#include <QGraphicsItem>
#include <QMenu>
#include <QMouseEvent>

#include "app/CJiHeBar.h"
#include "document/DialogSeam.h"
#include "document/SealDocFile.h"

QSealTmpListWidget::QSealTmpListWidget(QWidget *parent)
    : QMyListWidgetBase(parent)
{
    actInsTmp = new QAction(tr("插入该模版\tCtrl+Ins"), this);
    actInsTmp->setShortcut(QKeySequence(QStringLiteral("Ctrl+Ins")));
    actDelTmp = new QAction(tr("删除选定模版\tShift+Del"), this);
    actDelTmp->setShortcut(QKeySequence(QStringLiteral("Shift+Del")));
    actDelAllTmp = new QAction(tr("删除所有模版"), this);
    actClose = new QAction(tr("关闭印章库(&s)"), this);
    pContextMenu->addAction(actInsTmp);
    pContextMenu->addSeparator();
    pContextMenu->addAction(actDelTmp);
    pContextMenu->addAction(actDelAllTmp);
    pContextMenu->addSeparator();
    pContextMenu->addAction(actClose);
    // Only the two entries that have a shortcut are registered on the list; the others are reached
    // through the menu.
    addShortcutAction(actInsTmp);
    addShortcutAction(actDelTmp);
    connect(this, &QListWidget::currentRowChanged, this, &QSealTmpListWidget::refreshActions);
    if (auto *bar = qobject_cast<CJiHeBar *>(parent)) {
        connect(actInsTmp, &QAction::triggered, bar, &CJiHeBar::OnInsTmp);
        connect(actDelTmp, &QAction::triggered, bar, &CJiHeBar::OnDelTmp);
        connect(actDelAllTmp, &QAction::triggered, bar, &CJiHeBar::OnDelAllTmp);
        connect(actClose, &QAction::triggered, bar, &CJiHeBar::OnCloseBar);
    }
}

QList<QGraphicsItem *> QSealTmpListWidget::getlstFromLibFile(const QString &path)
{
    // A damaged or foreign file hands back nothing, not the items read before the fault.
    QList<QGraphicsItem *> items;
    QString detail;
    if (readSealTemplate(path, items, nullptr, &detail) != SealFileStatus::Ok) {
        // The reason for a failure goes to the log only when the reader gave one; the caller just
        // sees an empty list, so a drag does not start.
        if (!detail.isEmpty())
            qWarning("template %s: %s", qPrintable(path), qPrintable(detail));
        return {};
    }
    return items;
}

QList<QGraphicsItem *> QSealTmpListWidget::getCurItem()
{
    QListWidgetItem *row = currentItem();
    if (!row)
        return {};
    // A row with the text a.qhzl is read from SealLibs/a.qhzl under the library root. The file is
    // read again on each call, so every caller gets items of its own to delete.
    return getlstFromLibFile(CJiHeBar::libraryRoot() + QStringLiteral("/SealLibs/") + row->text());
}

void QSealTmpListWidget::OnSubWindowActivated(CMyMdiSubWindow *window)
{
    pCurWindow = window;
    refreshActions();
}

// The entries' states follow the current row, which a right press sets to the row under
// the mouse, so the menu and the shortcuts agree.
void QSealTmpListWidget::refreshActions()
{
    const bool onRow = currentRow() >= 0;
    // Inserting needs an active document as well as a row, while deleting works on the library and
    // needs just the row.
    actInsTmp->setEnabled(pCurWindow && onRow);
    actDelTmp->setEnabled(onRow);
    actDelAllTmp->setEnabled(onRow);
    actClose->setEnabled(true);
}

void QSealTmpListWidget::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::RightButton) {
        // The row under the mouse must become current before the states are refreshed, and both
        // must happen before the menu shows, or its entries would be enabled for the previous row.
        prepareContextMenu(event);
        refreshActions();
        // The menu triggers the chosen entry itself.
        DialogSeam::instance()->execMenu(pContextMenu, event->globalPosition().toPoint());
    }
    QMyListWidgetBase::mousePressEvent(event);
}
