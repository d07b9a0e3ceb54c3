#include "app/MainWindow.h"

#include "app/CConvertClient.h"
#include "app/QCustomStatusBar.h"
#include "document/CMyMdiSubWindow.h"
#include "property/CSealPropertyDlg.h"
#include "seals/CZhuHeSeal.h"

#include <QCoreApplication>
#include <QEvent>
#include <QIcon>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QNetworkReply>
#include <QMenuBar>
#include <QStatusBar>

// The window's form: names, size and the plain widgets that the constructor replaces.
struct MainWindowForm
{
    QWidget *centralwidget = nullptr;
    QMenuBar *menubar = nullptr;
    QStatusBar *statusbar = nullptr;

    void setupUi(QMainWindow *window)
    {
        if (window->objectName().isEmpty())
            window->setObjectName(QStringLiteral("MainWindow"));
        window->resize(800, 600);
        window->setAnimated(false);
        window->setDocumentMode(false);
        centralwidget = new QWidget(window);
        centralwidget->setObjectName(QStringLiteral("centralwidget"));
        window->setCentralWidget(centralwidget);
        menubar = new QMenuBar(window);
        menubar->setObjectName(QStringLiteral("menubar"));
        window->setMenuBar(menubar);
        statusbar = new QStatusBar(window);
        statusbar->setObjectName(QStringLiteral("statusbar"));
        window->setStatusBar(statusbar);
        window->setWindowTitle(QCoreApplication::translate("MainWindow", "MainWindow"));
    }
};

MainWindow::MainWindow(QWidget *parent)
    : QMainWindow(parent), printer(QPrinter::ScreenResolution), form(new MainWindowForm)
{
    form->setupUi(this);
    printer.setResolution(600);
    setContextMenuPolicy(Qt::NoContextMenu);
    setCentralWidget(&mdiArea);

    initContextMenu();
    initMenu(form->menubar);

    addToolBar(Qt::TopToolBarArea, &toolBar1);
    initToolBar1();
    toolBar1.setFloatable(false);
    toolBar1.setMovable(true);
    addToolBarBreak(Qt::TopToolBarArea);
    addToolBar(Qt::TopToolBarArea, &toolBarInMenu);
    toolBarInMenu.setFloatable(false);
    toolBarInMenu.setMovable(true);
    toolBarInMenu.setAllowedAreas(Qt::TopToolBarArea);
    addToolBar(Qt::TopToolBarArea, &toolBar2);
    toolBar2.setFloatable(false);
    toolBar2.setMovable(true);
    addToolBarBreak(Qt::TopToolBarArea);
    addToolBar(Qt::LeftToolBarArea, &expandPane);
    addToolBarBreak(Qt::TopToolBarArea);
    addToolBar(Qt::RightToolBarArea, &jiHeBar);
    jiHeBar.setVisible(true);

    confirmOnDelete = true;
    showOptionsOnSend = true;

    pStatusBar = new QCustomStatusBar(this);
    setStatusBar(pStatusBar);

    pPropertyDlg = new CSealPropertyDlg(this);
    pPropertyDlg->setWindowIcon(QIcon());
    pPropertyDlg->hide();

    pConvert = new CConvertClient(this, this, &netManager);
    pConvert->setPrinter(&printer);
    pConvert->setActiveWindowSource([this] { return getActiveMdiSubWin(); });

    initSignalSlot();
    // No document yet: the entries that need one start disabled.
    refreshMenuStatus(nullptr);

    setWindowState(Qt::WindowMaximized);
    documentCounter = 0;
}

MainWindow::~MainWindow()
{
    // Frees the record of pointers and none of the widgets it names.
    delete form;
    clearPastList();
    // Deleting windows below can make the area report new activations; without this cut they would
    // run OnSubWindowActivated in the middle of the teardown.
    disconnect(&mdiArea, nullptr, this, nullptr);
    // Closed document windows waiting for their deferred deletion are no longer listed by
    // the area but still signal while they die: cut every one off the shell first.
    const QList<CMyMdiSubWindow *> documents = mdiArea.findChildren<CMyMdiSubWindow *>();
    for (CMyMdiSubWindow *document : documents)
        disconnect(document, nullptr, this, nullptr);
    // The document area is a member: close its windows while the shell still exists.
    const QList<QMdiSubWindow *> windows = mdiArea.subWindowList();
    for (QMdiSubWindow *window : windows) {
        disconnect(window, nullptr, this, nullptr);
        delete window;
    }
    // The members are children too; take them back before the toolkit deletes children.
    takeCentralWidget();
    for (QToolBar *bar : {static_cast<QToolBar *>(&toolBar1), static_cast<QToolBar *>(&toolBarInMenu),
                          static_cast<QToolBar *>(&toolBar2), static_cast<QToolBar *>(&expandPane),
                          static_cast<QToolBar *>(&jiHeBar)}) {
        disconnect(bar, nullptr, this, nullptr);
        // removeToolBar hides the bar and takes it out of the layout but leaves it a child of the
        // window, so setParent has to follow.
        removeToolBar(bar);
        bar->setParent(nullptr);
    }
}

QString MainWindow::writerMainPage()
{
    return QStringLiteral("http://www.jiangyuqinghe.example");
}

CMyMdiSubWindow *MainWindow::getActiveMdiSubWin()
{
    // qobject_cast passes null through, so callers get null both with no active window and with
    // one of another class.
    return qobject_cast<CMyMdiSubWindow *>(mdiArea.activeSubWindow());
}

QSizeF MainWindow::getPageSize()
{
    // pageRect is the printable area inside the margins, not the whole sheet.
    const QRectF page = printer.pageRect(QPrinter::Millimeter);
    // Converts to hundredths of a millimetre: a printable area of 200 by 287 mm gives 20000 by
    // 28700.
    return QSizeF(page.width() * 100.0, page.height() * 100.0);
}

void MainWindow::initSignalSlot()
{
    connect(&newAct, &QAction::triggered, this, &MainWindow::OnNewFile);
    connect(&openAct, &QAction::triggered, this, &MainWindow::OnOpenFile);
    connect(&closeAct, &QAction::triggered, this, &MainWindow::OnCloseFile);
    connect(&closeAllAct, &QAction::triggered, this, &MainWindow::OnCloseAllFile);
    connect(&openTempAct, &QAction::triggered, this, &MainWindow::OnOpenTemp);
    connect(&saveAct, &QAction::triggered, this, &MainWindow::OnSaveFile);
    connect(&saveAsAct, &QAction::triggered, this, &MainWindow::OnSaveAsFile);
    connect(&saveAsTempAct, &QAction::triggered, this, &MainWindow::OnSaveAsTemp);
    connect(&printSetupAct, &QAction::triggered, this, &MainWindow::OnPrintSetup);
    connect(&printReviewAct, &QAction::triggered, this, &MainWindow::OnPrintReview);
    connect(&printAct, &QAction::triggered, this, &MainWindow::OnPrint);
    connect(&quitAct, &QAction::triggered, this, &MainWindow::close);

    connect(&undoAct, &QAction::triggered, this, &MainWindow::OnUnDo);
    connect(&redoAct, &QAction::triggered, this, &MainWindow::OnReDo);
    connect(&cutAct, &QAction::triggered, this, &MainWindow::OnCut);
    connect(&copyAct, &QAction::triggered, this, &MainWindow::OnCopy);
    connect(&pasteAct, &QAction::triggered, this, &MainWindow::OnPaste);
    connect(&delAct, &QAction::triggered, this, &MainWindow::OnDel);
    connect(&delAllAct, &QAction::triggered, this, &MainWindow::OnDelAll);
    connect(&toTopAct, &QAction::triggered, this, &MainWindow::OnItemToTop);
    connect(&toBottomAct, &QAction::triggered, this, &MainWindow::OnItemToBottom);
    connect(&setColorAct, &QAction::triggered, this, &MainWindow::OnSetColor);
    connect(&iconFromFileAct, &QAction::triggered, this, &MainWindow::OnIconFromFile);
    connect(&imgToSealAct, &QAction::triggered, this, &MainWindow::OnImgFileToSeal);
    connect(&clearIconAct, &QAction::triggered, this, &MainWindow::OnClearIcon);
    connect(&selectAllAct, &QAction::triggered, this, &MainWindow::OnSelectAll);

    connect(&sameXYAct, &QAction::triggered, this, &MainWindow::OnSameXY);
    connect(&sameLeftAct, &QAction::triggered, this, &MainWindow::OnSameLeft);
    connect(&sameRightAct, &QAction::triggered, this, &MainWindow::OnSameRight);
    connect(&sameTopAct, &QAction::triggered, this, &MainWindow::OnSameTop);
    connect(&sameBottomAct, &QAction::triggered, this, &MainWindow::OnSameBottom);
    connect(&sameXAct, &QAction::triggered, this, &MainWindow::OnSameX);
    connect(&sameYAct, &QAction::triggered, this, &MainWindow::OnSameY);
    connect(&samePageLeftAct, &QAction::triggered, this, &MainWindow::OnSamePageLeft);
    connect(&samePageRightAct, &QAction::triggered, this, &MainWindow::OnSamePageRight);
    connect(&samePageTopAct, &QAction::triggered, this, &MainWindow::OnSamePageTop);
    connect(&samePageBottomAct, &QAction::triggered, this, &MainWindow::OnSamePageBottom);

    connect(&sayOkAtDelAct, &QAction::triggered, this, &MainWindow::OnSayOkAtDel);
    connect(&iconArrayAct, &QAction::triggered, this, &MainWindow::OnTogleIconArrayShow);
    connect(&sealArrayAct, &QAction::triggered, this, &MainWindow::OnTogleSealArrayShow);
    connect(&sysSealArrayAct, &QAction::triggered, this, &MainWindow::OnTogleSysSealArrayShow);
    connect(&toolPaneAct, &QAction::triggered, this, &MainWindow::OnTogleToolPaneShow);
    connect(&propertyDlgAct, &QAction::triggered, this, &MainWindow::OnToglePropertyDlgShow);
    connect(&onlyChineseFontAct, &QAction::triggered, this, &MainWindow::OnOnlyShowChineseFont);
    connect(&sayOkAtSendAct, &QAction::triggered, this, &MainWindow::OnTogleSayOkAtSend);

    connect(&menuBarAct, &QAction::triggered, this, &MainWindow::OnTogleNemuBar);
    connect(&toolBarAct, &QAction::triggered, this, &MainWindow::OnTogleToolBar);
    connect(&statusBarAct, &QAction::triggered, this, &MainWindow::OnTogleStatusShow);
    connect(&pageViewAct, &QAction::triggered, this, &MainWindow::OnToglePageView);
    connect(&rulerAct, &QAction::triggered, this, &MainWindow::OnTogleRulerVisible);
    connect(&zoomInAct, &QAction::triggered, this, &MainWindow::OnZoomIn);
    connect(&normalViewAct, &QAction::triggered, this, &MainWindow::OnNormalView);
    connect(&zoomOutAct, &QAction::triggered, this, &MainWindow::OnZoomOut);

    connect(&handToolAct, &QAction::triggered, this, &MainWindow::OnHandTool);
    connect(&exportImageAct, &QAction::triggered, this, &MainWindow::OnExportImage);
    connect(&sendToWordAct, &QAction::triggered, this, &MainWindow::OnSendToWord);
    connect(&sendToExcelAct, &QAction::triggered, this, &MainWindow::OnSendToExcel);
    connect(&sendToPowerAct, &QAction::triggered, this, &MainWindow::OnSendToPower);
    connect(&writerPageAct, &QAction::triggered, this, &MainWindow::OnWriterMainPage);
    connect(&aboutAct, &QAction::triggered, this, &MainWindow::OnAbout);

    connect(&mdiArea, &QMdiArea::subWindowActivated, this, &MainWindow::OnSubWindowActivated);
    connect(&netManager, &QNetworkAccessManager::finished, this, &MainWindow::OnNetReply);
    connect(&jiHeBar, &CJiHeBar::statusChange, this, &MainWindow::OnJiHeBarStatusChange);
    connect(&toolBar2, &CToolBar2::changeScaleValue, this, &MainWindow::OnChangeScaleValue);
    connect(&toolBar2, &CToolBar2::changeFont, this, &MainWindow::OnChangeFont);
    connect(&toolBar2, &CToolBar2::onChangeListFont, this, &MainWindow::OnOnlyListChinese);
    connect(&toolBar2, &CToolBar2::changeColor, this, &MainWindow::OnSetColor);
    connect(&expandPane, &ExpandPane1::loadImgForSeal, this, &MainWindow::OnImgFileToSeal);
    connect(&expandPane, &ExpandPane1::CreateObject, this, &MainWindow::OnCreateObject);
    connect(&jiHeBar, &CJiHeBar::insertTempSeal, this, [this](QList<QGraphicsItem *> items) {
        if (CMyMdiSubWindow *window = getActiveMdiSubWin())
            window->OnInsertTemSeal(items);
        else
            qDeleteAll(items);
    });
    connect(pPropertyDlg, &CSealPropertyDlg::PropertyDlgClose, this, &MainWindow::OnPropertyDlgClose);
    // Changes made without a record are no part of an open page's visit.
    connect(&toolBarInMenu, &CToolBarInMenu::settingAboutToChange, pPropertyDlg,
            &CSealPropertyDlg::commitOpenPage);
    connect(&toolBarInMenu, &CToolBarInMenu::settingChanged, pPropertyDlg,
            &CSealPropertyDlg::restartOpenPage);
    connect(&jiHeBar, &CJiHeBar::emblemAboutToChange, pPropertyDlg, &CSealPropertyDlg::commitOpenPage);
    connect(&jiHeBar, &CJiHeBar::emblemChanged, pPropertyDlg, &CSealPropertyDlg::restartOpenPage);
    // The group entry works on whichever document window is active when it is chosen.
    connect(&zuHeAct, &QAction::triggered, this, [this] {
        if (CMyMdiSubWindow *window = getActiveMdiSubWin())
            window->OnZuHeSeal();
    });
}

void MainWindow::initMdiSubWin(CMyMdiSubWindow *window)
{
    if (!window)
        return;
    // Closing the window deletes it later through the event loop, so pointers to it must not be
    // kept past a close.
    window->setAttribute(Qt::WA_DeleteOnClose);
    mdiArea.addSubWindow(window);
    // The window's own system menu closes on the platform's close keys (Ctrl+W, Ctrl+F4),
    // which are the Word export's and Close all's: it keeps the menu but not the keys.
    if (QMenu *systemMenu = window->systemMenu()) {
        for (QAction *action : systemMenu->actions())
            action->setShortcuts({});
    }
    // The window is shown before its signals are connected, so what it emits while opening does
    // not reach these slots.
    window->showMaximized();
    connect(window, &CMyMdiSubWindow::MouseAtPageMove, this, &MainWindow::OnMouseAtPage);
    connect(window, &CMyMdiSubWindow::docModied, this, &MainWindow::OnDocModied);
    connect(window, &CMyMdiSubWindow::selectionChanged, this, &MainWindow::OnSelectionChanged);
    connect(window, &CMyMdiSubWindow::ViewOperateFinish, this, &MainWindow::OnViewOperateFinish);
}

void MainWindow::OnSubWindowActivated(QMdiSubWindow *pSubWindow)
{
    // A null or foreign sub-window becomes null here, and the calls below still run, so that
    // toolBarInMenu, for one, drops the former item.
    CMyMdiSubWindow *window = qobject_cast<CMyMdiSubWindow *>(pSubWindow);
    refreshMenuStatus(window);
    pStatusBar->setPrinterName(printer.printerName(), false);
    pStatusBar->showDocStatus(window);
    toolBar2.OnSubWindowActivated(window);
    toolBarInMenu.OnSubWindowActivated(window);
    pPropertyDlg->OnSubWindowActivated(window);
    jiHeBar.OnSubWindowActivated(window);
}

void MainWindow::OnSelectionChanged()
{
    // The signal brings no window along, so the active one is used.
    CMyMdiSubWindow *window = getActiveMdiSubWin();
    if (!window)
        return;
    pPropertyDlg->OnSubWindowActivated(window);
    refreshMenuStatus(window);
    // The served document is the same, so just the item is reloaded and the bar's pCurWindow
    // stays.
    toolBarInMenu.OnCurSelectedSeal(window->getCurSelectSingleSeal());
    window->reFreshRuler();
}

void MainWindow::OnDocModied(CMyMdiSubWindow *pMyMdiSubWindow)
{
    if (!pMyMdiSubWindow)
        return;
    // The status bar takes saved rather than modified, hence the negation.
    pStatusBar->setSaveStatus(!pMyMdiSubWindow->docIsModify());
    refreshMenuStatus(pMyMdiSubWindow);
    // The property window shows the active document; a record that a page finishing for
    // another document hands over must not point the pages at that document's items.
    if (pMyMdiSubWindow == getActiveMdiSubWin())
        pPropertyDlg->reFresh(pMyMdiSubWindow->getCurSelectSingleSeal());
}

void MainWindow::OnViewOperateFinish(CMyMdiSubWindow *pMyMdiSubWindow)
{
    refreshMenuStatus(pMyMdiSubWindow);
    // Reloading writes nothing back, because the bar blocks its control signals: an item turned to
    // 45.9 shows 45 and keeps 45.9.
    toolBarInMenu.OnSubWindowActivated(pMyMdiSubWindow);
    toolBar2.OnSubWindowActivated(pMyMdiSubWindow);
}

void MainWindow::OnMouseAtPage(QPointF ptF)
{
    pStatusBar->setMousePos(ptF);
}

void MainWindow::OnPropertyDlgClose()
{
    // setChecked does not emit triggered, so OnToglePropertyDlgShow is not run a second time.
    propertyDlgAct.setChecked(false);
}

void MainWindow::OnJiHeBarStatusChange()
{
    // The bar's own state leads and the menu ticks are copied from it; no toggle slot runs,
    // because setChecked does not emit triggered.
    iconArrayAct.setChecked(jiHeBar.isShowIconBarStyle());
    sealArrayAct.setChecked(jiHeBar.isShowLibBarStyle());
    sysSealArrayAct.setChecked(jiHeBar.isShowSysLibBarStyle());
}

void MainWindow::changeEvent(QEvent *e)
{
    // The test is for exactly maximized: a window minimized from that state carries both flags and
    // counts as not maximized. While pStatusBar is null, the event goes to the base class alone.
    if (e->type() == QEvent::WindowStateChange && pStatusBar)
        pStatusBar->showMax(windowState() == Qt::WindowMaximized);
    QMainWindow::changeEvent(e);
}

void MainWindow::keyPressEvent(QKeyEvent *e)
{
    // Escape pressed anywhere in the window (the library bar after 插入该模版, say)
    // cancels the active document's placement.
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
        CMyMdiSubWindow *window = getActiveMdiSubWin();
        if (window && window->getView()->cancelPlacing()) {
            e->accept();
            return;
        }
    }
    QMainWindow::keyPressEvent(e);
}

void MainWindow::toggleVisible(QWidget *widget)
{
    // isVisible() is also false for a widget inside a hidden parent, so a call at that moment asks
    // for it to be shown, whatever its own flag was.
    widget->setVisible(!widget->isVisible());
}
