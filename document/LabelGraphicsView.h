#ifndef LABELGRAPHICSVIEW_H
#define LABELGRAPHICSVIEW_H

#include "core/sealtypes.h"
#include "document/CMyScene.h"

#include <QColor>
#include <QCursor>
#include <QGraphicsView>
#include <QList>
#include <QMetaType>
#include <QPoint>
#include <QPointF>
#include <QRectF>
#include <QSizeF>

class CEditRecord;
class CRecordCtrl;
class CSealBase;
class CZhuHeSeal;
class QDragEnterEvent;
class QDragMoveEvent;
class QDropEvent;
class QGraphicsItem;
class QKeyEvent;
class QMenu;
class QMouseEvent;

// The mouse mode of the document view.
enum ProcessMode {
    PM_SELECT = 0,
    PM_PLACE = 1,
    PM_HAND = 2,
    PM_ZOOM_IN = 3,
    PM_ZOOM_OUT = 4,
    PM_MOVE = 5,
    PM_RUBBER_BAND = 6,
    PM_SIZE_LU = 7,
    PM_SIZE_UM = 8,
    PM_SIZE_RU = 9,
    PM_SIZE_RM = 10,
    PM_SIZE_RB = 11,
    PM_SIZE_BM = 12,
    PM_SIZE_LB = 13,
    PM_SIZE_LM = 14
};

// A view command given to the document window.
enum ViewOPCommand {
    VIEW_HAND = 0,
    VIEW_ZOOM_IN = 1,
    VIEW_ZOOM_OUT = 2,
    VIEW_NORMAL = 3
};

// What the view's OperateFinish reports: a view tool was left, or the page changed.
enum OPerateOb {
    OP_VIEW = 0,
    OP_MODIFY = 1
};

Q_DECLARE_METATYPE(ViewOPCommand)
Q_DECLARE_METATYPE(OPerateOb)

// The view of one document page: holds the page scene, owns the edit history and the
// items waiting to be placed, maps page units (1/100 mm) to screen pixels, runs the mouse
// tools and the view commands. Signals mouse positions on the page, selection changes
// and the end of every page change or view tool.
class LabelGraphicsView : public QGraphicsView
{
    Q_OBJECT

public:
    LabelGraphicsView();
    ~LabelGraphicsView() override;

    // Page and mapping.
    // Zoom factor (1.0 = 100 %); a value of 0 or less changes nothing.
    void setScale(float scale);
    float getScale() const { return fScale; }
    // Page size in page units.
    void setPageSize(QSizeF size);
    QSizeF getPageSize() const { return pageSize; }
    void initScene();
    void setPageViewMode(bool pageView);
    // A position in viewport pixels rounded to whole pixels (half away from zero) and
    // mapped to page units.
    QPointF mapMouseToPage(const QPointF &viewportPos) const;
    // Whether a page point lies on the page, edges included (page size cut to whole
    // page units); always true with page view off.
    bool bPtAtPage(const QPointF &pt) const;

    // Mouse mode.
    void setViewOp(ProcessMode mode);
    ProcessMode getViewOp() const { return processMode; }

    // Document state.
    void setDocModify(bool modify);
    bool docIsModify() const;
    // Recomputes the scene's stored selection frame from the selection and repaints.
    void update();
    // Emits OperateFinish(OP_MODIFY).
    void reflashMainMenu();
    void setContextMenu(QMenu *itemMenu, QMenu *pageMenu);

    CMyScene *getScene() { return &scene; }
    const CMyScene *getScene() const { return &scene; }
    QRectF getRcKuang() const { return rcKuang; }
    // The waiting items; the view owns them.
    const QList<QGraphicsItem *> &getCreatObjLst() const { return lstCreatObj; }

    // Placing, pasting and dropping (implemented in LabelGraphicsViewTools.cpp).
    void CreateSeal(SEAL_TYPE type, QColor color);
    void pasteSeals(QList<QGraphicsItem *> &list);
    void InsertTemSeal(QList<QGraphicsItem *> list);
    void clearCreatObjLst();
    // Whether items wait to be placed.
    bool isPlacing() const { return processMode == PM_PLACE && !lstCreatObj.isEmpty(); }
    // Ends a placement: the waiting items are deleted, their frame goes and the selection
    // tool is back. False when nothing was waiting.
    bool cancelPlacing();
    // Places the items with their common centre at the point (page units).
    void createSealObj(QList<QGraphicsItem *> list, QPointF point);
    // Moves the items so that the mean of their centres lies at the centre (mm).
    void setCenterPoint(QList<QGraphicsItem *> list, QPointF &centre);

    // Mouse tools (implemented in LabelGraphicsViewTools.cpp).
    // Clears the selection and selects the front-most item under the point (page
    // units); returns it when it is a seal or drawing item, null otherwise.
    CSealBase *selectedItem(QPointF pt);
    // Band selection; returns the items found selected.
    QList<QGraphicsItem *> setSelectedItems(QRectF band);
    // Applies a handle box to the single selected, unturned seal through a size record.
    void setSelectedItemSize(QRectF &box);
    // Moves the selection by the offset (mm) through a move record when it exceeds
    // 0.01 mm in either direction.
    void selectedItemOffset(QPointF offset);

    // Layers: index among the top-level items in descending stacking order.
    int getItemLayer(QGraphicsItem *item);
    int getGraphicsItemNum();
    // Swaps the item with the one at the layer and restacks the page; returns the new
    // layer, or -1 when nothing changed.
    int setItemLayer(QGraphicsItem *item, int layer);
    void selectedItemToTop();
    void selectedToBottom();

    // Alignment records over the selection.
    void setSelectedSameXY();
    void setSelectedSameLeft();
    void setSelectedSameRight();
    void setSelectedSameTop();
    void setSelectedSameBottom();
    void setSelectedSameX();
    void setSelectedSameY();
    void setSelectedSamePageLeft();
    void setSelectedSamePageRight();
    void setSelectedSamePageTop();
    void setSelectedSamePageBottom();

    // Colour and deletion records.
    void setSelectedItemColor(QColor color);
    void delSelectedSeal();
    void delAllSeal();

    // Item services. None of them deletes an item.
    void addZuHeSeal(CZhuHeSeal *group);
    void addSealItems(QList<QGraphicsItem *> &items);
    // Takes the item off the page without deleting it; the caller owns it from then on.
    void removeItem(QGraphicsItem *item);
    void removeSelectedItems();
    void removeAllItems();
    // Shows exactly these top-level items, topmost first, none of them selected: every
    // other top-level item leaves the page (nothing is deleted); the given ones are put
    // back movable and selectable.
    void setPageItems(const QList<QGraphicsItem *> &topFirst);
    // Top-level items (no group member) in descending stacking order, topmost first.
    QList<QGraphicsItem *> topLevelItems() const;

    // Queries; the lists own nothing.
    QList<QGraphicsItem *> getSelectedItems();
    QRectF getSelectedBround();
    QGraphicsItem *getCurSelectSingleSeal();

    void visibleHorizScrollBar(bool visible);
    void visibleVerizScrollBar(bool visible);

    // Edit history. recordOperate takes an applied record (null is ignored by the
    // history) and emits OP_MODIFY in every case.
    void recordOperate(CEditRecord *record);
    bool EnableUndo();
    bool EnableRedo();
    bool Undo();
    bool Redo();
    CRecordCtrl *getRecordCtrl() { return pRecordCtrl; }

signals:
    void MouseAtPageMove(QPointF pt);
    void selectionChanged();
    void OperateFinish(OPerateOb opOject);

protected:
    // Mouse tools (LabelGraphicsViewTools.cpp); events are never handed on to the
    // toolkit's view.
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    // The second left press of a double-click acts as a press; other double-clicks do
    // nothing. The toolkit's own handling would make the item under the mouse its mouse
    // grabber, never released.
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    // Escape cancels a placement; other keys go to the toolkit.
    void keyPressEvent(QKeyEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    // The page's foreground on the viewport, from the scene's seal pictures.
    void drawForeground(QPainter *painter, const QRectF &rect) override;

private:
    void applyScale();
    void addRecord(CEditRecord *record);
    // Records an alignment of the selection; with needsSelection nothing is recorded
    // for an empty one.
    template <typename Record>
    void alignSelection(bool needsSelection);

    CRecordCtrl *pRecordCtrl;
    QCursor zoomOutCursor;
    QCursor zoomInCursor;
    QMenu *pItemMenu;
    QMenu *pPageMenu;
    QSizeF pageSize;
    QRectF rcKuang;
    QPointF ptPressScene;
    QPoint ptPressView;
    bool bMousePress;
    float fScale;
    CMyScene scene;
    ProcessMode processMode;
    QList<QGraphicsItem *> lstCreatObj;
};

#endif // LABELGRAPHICSVIEW_H
