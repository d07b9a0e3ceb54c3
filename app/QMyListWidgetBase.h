#ifndef QMYLISTWIDGETBASE_H
#define QMYLISTWIDGETBASE_H

#include <QList>
#include <QListWidget>
#include <QPoint>

class QGraphicsItem;
class QMenu;

// Icon list of the library bar: a left-button drag carries the current entry's items to the
// page as "LibItem" payload; subclasses say what the entry stands for and own a context menu.
class QMyListWidgetBase : public QListWidget
{
    Q_OBJECT
public:
    explicit QMyListWidgetBase(QWidget *parent);
    ~QMyListWidgetBase() override;

    // New items for the current row, owned by the caller; empty without a current row.
    virtual QList<QGraphicsItem *> getCurItem();
    void performDrag();
    QMenu *contextMenu() const { return pContextMenu; }

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    // Right press: current row from the position, then the menu (through the seam).
    bool prepareContextMenu(QMouseEvent *event);

    QPoint ptDragStart;
    QMenu *pContextMenu;
};

#endif // QMYLISTWIDGETBASE_H
