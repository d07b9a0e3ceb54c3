/*
 * Declares the list of stored templates, whose rows yield the items read from their files; its
 * menu actions are public, so other classes can reach them.
 */
#ifndef QSEALTMPLISTWIDGET_H
#define QSEALTMPLISTWIDGET_H

#include <QAction>

#include "app/QMyListWidgetBase.h"

class CMyMdiSubWindow;

// Template list: one row per template file of "SealLibs".
class QSealTmpListWidget : public QMyListWidgetBase
{
    Q_OBJECT
public:
    explicit QSealTmpListWidget(QWidget *parent);

    QList<QGraphicsItem *> getCurItem() override;
    void OnSubWindowActivated(CMyMdiSubWindow *window);
    static QList<QGraphicsItem *> getlstFromLibFile(const QString &path);

    QAction *actInsTmp;
    QAction *actDelTmp;
    QAction *actDelAllTmp;
    QAction *actClose;

protected:
    void mousePressEvent(QMouseEvent *event) override;

private:
    void refreshActions();

    // Null while no window is active, which keeps actInsTmp disabled.
    CMyMdiSubWindow *pCurWindow = nullptr;
};

#endif // QSEALTMPLISTWIDGET_H
