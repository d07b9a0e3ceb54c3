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
    if (auto *bar = qobject_cast<CJiHeBar *>(parent)) {
        connect(actInsSys, &QAction::triggered, bar, &CJiHeBar::OnInsSysSeal);
        connect(actClose, &QAction::triggered, bar, &CJiHeBar::OnCloseBar);
    }
}

QList<QGraphicsItem *> QSealSysWidget::getCurItem()
{
    const int row = currentRow();
    if (row < 0 || row > 23)
        return {};
    QGraphicsItem *seal = createSeal(SEAL_TYPE(24 - row));
    if (!seal)
        return {};
    return {seal};
}

void QSealSysWidget::OnSubWindowActivated(CMyMdiSubWindow *window)
{
    pCurWindow = window;
}

void QSealSysWidget::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::RightButton) {
        const bool onRow = prepareContextMenu(event);
        actInsSys->setEnabled(pCurWindow && onRow);
        actClose->setEnabled(true);
        if (QAction *chosen = DialogSeam::instance()->execMenu(pContextMenu,
                                                               event->globalPosition().toPoint()))
            chosen->trigger();
    }
    QMyListWidgetBase::mousePressEvent(event);
}
