#ifndef QICONLISTWIDGET_H
#define QICONLISTWIDGET_H

#include <QAction>

#include "app/QMyListWidgetBase.h"

class CMyMdiSubWindow;

// Emblem list: 48 built-in emblems, then the user's emblem files.
class QIconListWidget : public QMyListWidgetBase
{
    Q_OBJECT
public:
    explicit QIconListWidget(QWidget *parent);

    // An unreadable user emblem gives nothing (the user is told), so no drag starts.
    QList<QGraphicsItem *> getCurItem() override;
    void OnSubWindowActivated(CMyMdiSubWindow *window);
    // The picture that goes into a seal for the row: resource 3000 + row or the user's file.
    static QString iconPathOfRow(int row, const QString &rowText);
    // True when the picture can be read; otherwise tells the user ("警告", the file and
    // why) with the parent given and returns false.
    static bool isReadableEmblem(QWidget *parent, const QString &path);

    QAction *actUseIcon;
    QAction *actDelIcon;
    QAction *actDelAllIcon;
    QAction *actClose;

protected:
    void mousePressEvent(QMouseEvent *event) override;

private:
    void refreshActions();

    CMyMdiSubWindow *pCurWindow = nullptr;
};

#endif // QICONLISTWIDGET_H
