#ifndef MAINWINDOW_H
#define MAINWINDOW_H

#include "app/CJiHeBar.h"
#include "app/CMyMidArea.h"
#include "app/CToolBar1.h"
#include "app/CToolBar2.h"
#include "app/CToolBarInMenu.h"
#include "app/ExpandPane1.h"
#include "core/sealtypes.h"

#include <QAction>
#include <QFont>
#include <QList>
#include <QMainWindow>
#include <QMenu>
#include <QNetworkAccessManager>
#include <QPointF>
#include <QPrinter>
#include <QSizeF>
#include <QString>
#include <QToolBar>

class CConvertClient;
class CMyMdiSubWindow;
class CSealPropertyDlg;
class QCustomStatusBar;
class QCloseEvent;
class QEvent;
class QGraphicsItem;
class QKeyEvent;
class QMdiSubWindow;
class QMenuBar;
class QNetworkReply;
struct MainWindowForm;

// The main window: owns the shared printer, the network access manager, the document
// area, the tool bars, the status bar and the menus with their shared actions. Every
// command acts on the active document window; the refresh slots keep menus, bars and
// status bar in step with it.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    // The active document window, or null.
    CMyMdiSubWindow *getActiveMdiSubWin();
    // The shared printer's page in 1/100 mm.
    QSizeF getPageSize();
    // Adds a prepared document window to the area, maximised, and connects it.
    void initMdiSubWin(CMyMdiSubWindow *window);
    // Enabled states and check marks from the given document window (null allowed).
    void refreshMenuStatus(CMyMdiSubWindow *window);

    // Access for the shell's own parts and tests.
    QPrinter *sharedPrinter() { return &printer; }
    CMyMidArea *midArea() { return &mdiArea; }
    QCustomStatusBar *customStatusBar() { return pStatusBar; }
    CSealPropertyDlg *propertyDlg() { return pPropertyDlg; }
    QToolBar *standardToolBar() { return &toolBar1; }
    CToolBarInMenu *quickToolBar() { return &toolBarInMenu; }
    CToolBar2 *fontToolBar() { return &toolBar2; }
    ExpandPane1 *drawingToolBar() { return &expandPane; }
    CJiHeBar *libraryBar() { return &jiHeBar; }
    CConvertClient *convertClient() { return pConvert; }
    const QList<QGraphicsItem *> &pasteItems() const { return pasteList; }
    bool isConfirmOnDelete() const { return confirmOnDelete; }
    bool isShowOptionsOnSend() const { return showOptionsOnSend; }
    int newDocumentCount() const { return documentCounter; }
    QMenu *itemMenu() { return &itemContextMenu; }
    QMenu *pageMenu() { return &pageContextMenu; }

    // The web page opened by the Help entry; a setting, replaceable.
    static QString writerMainPage();

public slots:
    void OnNetReply(QNetworkReply *pNetReply);
    void OnJiHeBarStatusChange();
    void printPreview(QPrinter *printer);
    void OnSelectionChanged();
    void OnPropertyDlgClose();
    void OnDocModied(CMyMdiSubWindow *pMyMdiSubWindow);
    void OnMouseAtPage(QPointF ptF);
    void OnViewOperateFinish(CMyMdiSubWindow *pMyMdiSubWindow);
    void OnSubWindowActivated(QMdiSubWindow *pSubWindow);
    void OnCreateObject(SEAL_TYPE sealType);
    void OnNewFile();
    void OnOpenFile();
    void OnCloseFile();
    void OnCloseAllFile();
    void OnOpenTemp();
    void OnSaveFile();
    void OnSaveAsFile();
    void OnSaveAsTemp();
    void OnPrintSetup();
    void OnPrintReview();
    void OnPrint();
    bool close();
    void OnUnDo();
    void OnReDo();
    void OnCut();
    void OnCopy();
    void OnPaste();
    void OnDel();
    void OnDelAll();
    void OnItemToTop();
    void OnItemToBottom();
    void OnSetColor();
    void OnIconFromFile();
    void OnImgFileToSeal();
    void OnClearIcon();
    void OnSelectAll();
    void OnSameXY();
    void OnSameLeft();
    void OnSameRight();
    void OnSameTop();
    void OnSameBottom();
    void OnSameX();
    void OnSameY();
    void OnSamePageLeft();
    void OnSamePageRight();
    void OnSamePageTop();
    void OnSamePageBottom();
    void OnSayOkAtDel();
    void OnTogleIconArrayShow();
    void OnTogleSealArrayShow();
    void OnTogleSysSealArrayShow();
    void OnTogleToolPaneShow();
    void OnToglePropertyDlgShow();
    void OnOnlyShowChineseFont();
    void OnTogleSayOkAtSend();
    void OnTogleNemuBar();
    void OnTogleToolBar();
    void OnToglePageView();
    void OnTogleStatusShow();
    void OnTogleRulerVisible();
    void OnZoomIn();
    void OnNormalView();
    void OnZoomOut();
    void OnHandTool();
    void OnExportImage();
    void OnSendToWord();
    void OnSendToExcel();
    void OnSendToPower();
    void OnWriterMainPage();
    void OnAbout();
    void OnOnlyListChinese(bool bChinese);
    void OnChangeFont(const QFont &font);
    void OnChangeScaleValue(float fScale);

protected:
    void changeEvent(QEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    // Closes every document window first, each asking about unsaved work; the first one
    // that stays open stops the quit.
    void closeEvent(QCloseEvent *e) override;

private:
    void initContextMenu();
    void initMenu(QMenuBar *bar);
    void initToolBar1();
    void initSignalSlot();
    void clearPastList();
    // Hides a shown widget and shows a hidden one.
    static void toggleVisible(QWidget *widget);

    // Handed to the conversion client, which posts through it; replies come back to OnNetReply.
    QNetworkAccessManager netManager;
    QPrinter printer;
    CMyMidArea mdiArea;
    CToolBarInMenu toolBarInMenu;
    CToolBar1 toolBar1;
    CToolBar2 toolBar2;
    ExpandPane1 expandPane;
    QCustomStatusBar *pStatusBar = nullptr;
    CJiHeBar jiHeBar;
    CSealPropertyDlg *pPropertyDlg = nullptr;
    int documentCounter = 0;
    bool confirmOnDelete = true;
    bool showOptionsOnSend = true;
    QList<QGraphicsItem *> pasteList;
    // Export of the selection; keeps the pending filter and the last export folder.
    CConvertClient *pConvert = nullptr;

public:
    // Menus and their actions; one action per entry, shared by menus and tool bars.
    QMenu fileMenu, editMenu, layoutMenu, optionMenu, viewMenu, toolMenu, helpMenu;
    QAction newAct, openAct, closeAct, closeAllAct, openTempAct, saveAct, saveAsAct, saveAsTempAct,
        printSetupAct, printReviewAct, printAct, quitAct;
    QAction undoAct, redoAct, cutAct, copyAct, pasteAct, delAct, delAllAct, toTopAct, toBottomAct,
        setColorAct, iconFromFileAct, imgToSealAct, clearIconAct, selectAllAct;
    QAction sameXYAct, sameLeftAct, sameRightAct, sameTopAct, sameBottomAct, sameXAct, sameYAct,
        samePageLeftAct, samePageRightAct, samePageTopAct, samePageBottomAct;
    QAction sayOkAtDelAct, iconArrayAct, sealArrayAct, sysSealArrayAct, toolPaneAct, propertyDlgAct,
        onlyChineseFontAct, sayOkAtSendAct;
    QAction menuBarAct, toolBarAct, statusBarAct, pageViewAct, rulerAct, zoomInAct, normalViewAct,
        zoomOutAct;
    QAction handToolAct, zuHeAct, exportImageAct, sendToWordAct, sendToExcelAct, sendToPowerAct;
    QAction writerPageAct, aboutAct;

private:
    QMenu itemContextMenu;
    QMenu pageContextMenu;
    MainWindowForm *form = nullptr;
};

#endif // MAINWINDOW_H
