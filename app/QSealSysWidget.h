#ifndef QSEALSYSWIDGET_H
#define QSEALSYSWIDGET_H

#include <QAction>

#include "app/QMyListWidgetBase.h"

class CMyMdiSubWindow;

// System seal list: row r stands for a default seal of kind 24 - r.
class QSealSysWidget : public QMyListWidgetBase
{
    Q_OBJECT
public:
    explicit QSealSysWidget(QWidget *parent);

    QList<QGraphicsItem *> getCurItem() override;
    void OnSubWindowActivated(CMyMdiSubWindow *window);

    QAction *actInsSys;
    QAction *actClose;

protected:
    void mousePressEvent(QMouseEvent *event) override;

private:
    void refreshActions();

    CMyMdiSubWindow *pCurWindow = nullptr;
};

#endif // QSEALSYSWIDGET_H
