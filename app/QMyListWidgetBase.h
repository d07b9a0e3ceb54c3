#ifndef QMYLISTWIDGETBASE_H
#define QMYLISTWIDGETBASE_H

#include <QList>
#include <QListWidget>
#include <QIcon>
#include <QPoint>

class QAction;
class QGraphicsItem;
class QImage;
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
    // A row picture of exactly the given size: the picture scaled down to fit (never up),
    // centred on a transparent square; a placeholder for a null picture. Every cell then
    // has the same picture size, whatever one file holds.
    static QIcon rowIcon(const QImage &picture, const QSize &size = QSize(120, 120));

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    // Right press: current row from the position, then the menu (through the seam).
    bool prepareContextMenu(QMouseEvent *event);
    // Makes a context-menu entry's shortcut work while the list has the focus.
    void addShortcutAction(QAction *action);

    QPoint ptDragStart;
    QMenu *pContextMenu;
    bool bDragDone = false; // this press has had its drag
    bool bPressOnRow = false; // the last left press was on a row
};

#endif // QMYLISTWIDGETBASE_H
