#ifndef CMYMDISUBWINDOW_H
#define CMYMDISUBWINDOW_H

#include "core/sealtypes.h"
#include "document/LabelGraphicsView.h"

#include <QColor>
#include <QFile>
#include <QGraphicsItem>
#include <QImage>
#include <QList>
#include <QMdiSubWindow>
#include <QPixmap>
#include <QPointF>
#include <QRectF>
#include <QSizeF>

#include <functional>

class CustomRulerWidget;
class QCloseEvent;
class QMenu;
class QPainter;
class QPrinter;
enum class SealFileStatus;

// One open document: the page view between a left and a top ruler, and the single
// service face of the document for the property editor and the shell. Owns the rulers
// and the central widget (and through it the view). Turns the view's notifications into
// docModied, selectionChanged, MouseAtPageMove and ViewOperateFinish.
class CMyMdiSubWindow : public QMdiSubWindow
{
    Q_OBJECT

public:
    CMyMdiSubWindow();
    ~CMyMdiSubWindow() override;

    // Document state, used after every direct edit of a live item.
    void setDocModidy(bool modify);
    void updateView();
    void reFreshRuler();
    bool docIsModify();

    // Queries; the lists own nothing. Items that belong to a group are never listed.
    QList<QGraphicsItem *> getSelectedItems();
    // Topmost first.
    QList<QGraphicsItem *> getAllSeals();
    QGraphicsItem *getCurSelectSingleSeal();
    QRectF getSelectedBround();
    // The part of the page pictures of the selection show: its bounds grown to all the ink
    // its items draw beyond their frames.
    QRectF getSelectedPictureBround();
    int getSealNum();
    QSizeF getPageSize();

    // Commands forwarded to the view.
    bool EnableUndo();
    bool EnableRedo();
    void pasteSeals(QList<QGraphicsItem *> &list);
    void setContextMenu(QMenu *itemMenu, QMenu *pageMenu);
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
    void setSelectedItemColor(QColor color);
    void delSelectedSeal();
    void delAllSeal();
    void selectedItemToTop();
    void selectedToBottom();
    bool bItemAtLayerTop(QGraphicsItem *item);
    bool bItemAtLayerBottom(QGraphicsItem *item);
    void setPageSize(QSizeF size);
    void setPageViewMode(bool pageView);
    void setViewScale(float scale);
    // The rulers' zoom; a zoom through OnPressViewCmd(VIEW_NORMAL) is not seen here.
    float getViewScale();
    bool horizScrollBarVisible();
    void setHorizScrollBarVisible(bool visible);
    bool verizScrollBarVisible();
    void setVerizScrollBarVisible(bool visible);
    bool isRulerShow();
    void setRulerVisible(bool visible);

    // Files (CMyMdiSubWindowFiles.cpp). Dialogs and messages go through the dialog seam.
    // A name typed without a suffix gets the dialog filter's. A successful save clears
    // the modified state; a cancelled or failed one leaves it set.
    void save();
    void saveAs();
    void saveAsTemp();
    // True when the file was read and its items put on the page; false when the dialog
    // was cancelled or the file refused (the page is then untouched). isOpen, when given,
    // is asked about the chosen name first: true (the file is open in another window,
    // which the caller shows) ends the open without reading.
    bool openFile(const std::function<bool(const QString &)> &isOpen = {});
    bool openTemFile();
    // The document path; empty for a new document and one opened from a template.
    QString getFileName() const { return docFile.fileName(); }
    // True when the path is the file of this document or of another document open in
    // the same document area.
    bool isOpenDocumentFile(const QString &path) const;

    // Printing and pictures of the selection (CMyMdiSubWindowPrint.cpp). A print that
    // cannot start, or a PDF file that cannot be written whole, is told to the user
    // ("警告" naming the printer or the file) and leaves no file behind.
    void print(QPrinter *printer);
    QImage selectedItemsToImg(int dpi, bool antialias, bool whiteToTransparent);
    QPixmap selectedItemsToImg(int width, int height, bool antialias, bool whiteToTransparent);

    LabelGraphicsView *getView() { return pGraphicsView; }
    CustomRulerWidget *getHorizRuler() { return pHorizRuler; }
    CustomRulerWidget *getVertRuler() { return pVertRuler; }

    // The document's current colour (red at first); the shell reads it directly.
    QColor curColor;

signals:
    void docModied(CMyMdiSubWindow *pMyMdiSubWindow);
    void selectionChanged();
    void MouseAtPageMove(QPointF ptF);
    void ViewOperateFinish(CMyMdiSubWindow *pMyMdiSubWindow);

public slots:
    void OnUnDo();
    void OnReDo();
    void OnZuHeSeal();
    void OnMouseMove(QPointF ptF);
    void OnViewOperatedFinish(OPerateOb opOject);
    void OnCreateObject(SEAL_TYPE sealType, QColor clr);
    void OnPressViewCmd(ViewOPCommand viewCmd);
    void OnInsertTemSeal(QList<QGraphicsItem *> lst);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    // Writes the page to the document file; false (with the message shown) on failure.
    bool writeDocument(const QString &path);
    // Puts the items of a file (topmost first) on the page with that stacking.
    void addOpenedItems(QList<QGraphicsItem *> &items);
    // Asks for a name to save under, given the filter's suffix; empty when none was given.
    QString askSaveName(const QString &start, const QString &filter);
    // Asks for a document name in "My Seals", starting with startName; a name that is
    // the file of a document open in another window is refused ("警告"), giving empty.
    QString askDocumentName(const QString &startName);
    // True when another document window of the same area has that file.
    bool isOpenInAnotherWindow(const QString &path) const;
    // Logs "<action> <path> failed: <detail>", then tells the user the file and the reason.
    void reportFileFailure(const char *action, const QString &path, const QString &detail,
                           const QString &reason);
    // Asks for a file with the caption and filter and reads its items with read. A file
    // that does not open, or whose contents are damaged (logged with readAction), is
    // reported and gives no items; one that opens names the window either way. Answers
    // the file's name when its items were read, an empty name otherwise.
    QString openItems(const QString &caption, const QString &filter, const char *readAction,
                      SealFileStatus (*read)(const QString &, QList<QGraphicsItem *> &,
                                             QString *),
                      QList<QGraphicsItem *> &items,
                      const std::function<bool(const QString &)> &isOpen = {});
    static void drawItem(QPainter *painter, QGraphicsItem *item);
    // Draws every top-level item onto the printer; false when the painter did not start.
    bool drawPage(QPrinter *printer);
    void printToPdfFile(QPrinter *printer);

    QFile docFile;
    QWidget *pCentralWidget;
    CustomRulerWidget *pHorizRuler;
    CustomRulerWidget *pVertRuler;
    LabelGraphicsView *pGraphicsView;
};

#endif // CMYMDISUBWINDOW_H
