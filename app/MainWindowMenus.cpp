// The main window's actions, menus, context menus, standard tool bar and their states.
#include "app/MainWindow.h"

#include "core/CSealBase.h"
#include "document/CMyMdiSubWindow.h"
#include "property/CSealPropertyDlg.h"
#include "seals/CZhuHeSeal.h"

#include <QCoreApplication>
#include <QIcon>
#include <QKeySequence>
#include <QMenuBar>

namespace {

// Builds the window's commands once, then keeps their states in step with the document. initMenu
// gives the shared actions their text, key and tick and hangs them in the menus; initContextMenu
// and initToolBar1 place the same objects in other spots, so one change of state, icon or tip
// shows in all of them. refreshMenuStatus works out a few facts about the document and its
// selection and derives the enabled states and ticks from these. It has to be called again after a
// change to the selection, the document or the paste list, or the menus show old states.
QString tr_(const char *text)
{
    return QCoreApplication::translate("MainWindow", text);
}

// Text, shortcut and a stable id for an entry; the id is what code compares, never the text.
void setUp(QAction &action, const QString &text, const char *id,
           const QKeySequence &shortcut = QKeySequence(), int checkState = -1)
{
    // In a Qt menu the part after a tab is shown as the key, while setShortcut makes the key work.
    // The two are separate, so a change of key must be made in both. Without a tab, the menu can
    // show the shortcut itself.
    action.setText(text);
    action.setData(QString::fromLatin1(id));
    action.setShortcut(shortcut);
    // The state has three values: -1 leaves a plain entry, 0 makes it checkable and clear, 1
    // checkable and ticked. Checkable is set first, since a plain action shows no tick.
    if (checkState >= 0) {
        action.setCheckable(true);
        action.setChecked(checkState == 1);
    }
}

} // namespace

void MainWindow::initContextMenu()
{
    // addAction stores a pointer and takes no ownership, so these are the same objects as in the
    // menu bar. Their texts may therefore be set before or after this call, and an entry disabled
    // there is disabled here too.
    itemContextMenu.addAction(&cutAct);
    itemContextMenu.addAction(&copyAct);
    itemContextMenu.addAction(&pasteAct);
    itemContextMenu.addSeparator();
    itemContextMenu.addAction(&delAct);
    itemContextMenu.addSeparator();
    itemContextMenu.addAction(&zuHeAct);
    itemContextMenu.addSeparator();
    itemContextMenu.addAction(&sameXYAct);
    itemContextMenu.addAction(&toTopAct);
    itemContextMenu.addAction(&toBottomAct);
    itemContextMenu.addSeparator();
    itemContextMenu.addAction(&setColorAct);
    itemContextMenu.addSeparator();
    itemContextMenu.addAction(&exportImageAct);
    itemContextMenu.addSeparator();
    itemContextMenu.addAction(&sendToWordAct);
    itemContextMenu.addAction(&sendToExcelAct);
    itemContextMenu.addAction(&sendToPowerAct);
    itemContextMenu.addSeparator();
    itemContextMenu.addAction(&saveAsTempAct);

    // The page menu offers to delete all seals where the item menu deletes the selected ones, and
    // leaves out the layout, colour and export entries, which need a selection.
    pageContextMenu.addAction(&cutAct);
    pageContextMenu.addAction(&copyAct);
    pageContextMenu.addAction(&pasteAct);
    pageContextMenu.addSeparator();
    pageContextMenu.addAction(&delAllAct);
    pageContextMenu.addSeparator();
    pageContextMenu.addAction(&saveAct);
    pageContextMenu.addAction(&saveAsTempAct);
    pageContextMenu.addSeparator();
    pageContextMenu.addAction(&printAct);
    pageContextMenu.addSeparator();
    pageContextMenu.addAction(&aboutAct);
}

void MainWindow::initMenu(QMenuBar *bar)
{
    using K = QKeySequence;
    // An ampersand marks the letter that picks the entry while its menu is open; unlike the
    // shortcut, it does not work from the document.
    setUp(newAct, tr_("新建(&N)\tCtrl+N"), "new", K(Qt::CTRL | Qt::Key_N));
    setUp(openAct, tr_("打开(&O)\tCtrl+O"), "open", K(Qt::CTRL | Qt::Key_O));
    setUp(closeAct, tr_("关闭(&L)"), "close");
    setUp(closeAllAct, tr_("全部关闭\tCtrl+F4"), "closeAll", K(Qt::CTRL | Qt::Key_F4));
    setUp(openTempAct, tr_("打开模版..."), "openTemp");
    setUp(saveAct, tr_("保存(&S)\tCtrl+S"), "save", K(Qt::CTRL | Qt::Key_S));
    setUp(saveAsAct, tr_("保存为(&A)..."), "saveAs");
    setUp(saveAsTempAct, tr_("保存为模版(&T)...\tCtrl+T"), "saveAsTemp", K(Qt::CTRL | Qt::Key_T));
    setUp(printSetupAct, tr_("打印设置(&U)..."), "printSetup");
    setUp(printReviewAct, tr_("打印预览(&V)"), "printReview");
    setUp(printAct, tr_("打印(&P)...\tCtrl+P"), "print", K(Qt::CTRL | Qt::Key_P));
    setUp(quitAct, tr_("退出(&Q)...\tAlt+F4"), "quit", K(Qt::ALT | Qt::Key_F4));

    setUp(undoAct, tr_("撤销"), "undo");
    setUp(redoAct, tr_("重做"), "redo");
    // Cut gets no key of its own: Ctrl+X belongs to the Excel export below. Two enabled actions
    // with one key in the same window are ambiguous to Qt, and neither is triggered, so check this
    // whole list before giving out a key.
    setUp(cutAct, tr_("剪切(&C)"), "cut");
    setUp(copyAct, tr_("复制(&C)\tCtrl+C"), "copy", K(Qt::CTRL | Qt::Key_C));
    setUp(pasteAct, tr_("粘贴(&V)\tCtrl+V"), "paste", K(Qt::CTRL | Qt::Key_V));
    setUp(delAct, tr_("删除\tDel"), "delete", K(Qt::Key_Delete));
    setUp(delAllAct, tr_("全部删除(&R)\tCtrl+Del"), "deleteAll", K(Qt::CTRL | Qt::Key_Delete));
    setUp(toTopAct, tr_("置于顶层(&T)\tCtrl+Alt+Up"), "toTop", K(Qt::CTRL | Qt::ALT | Qt::Key_Up));
    setUp(toBottomAct, tr_("置于底层(&B)\tCtrl+Alt+Down"), "toBottom",
          K(Qt::CTRL | Qt::ALT | Qt::Key_Down));
    setUp(setColorAct, tr_("设置印章颜色"), "setColor");
    setUp(iconFromFileAct, tr_("从文件装入印章图符\tCtrl+D"), "iconFromFile", K(Qt::CTRL | Qt::Key_D));
    setUp(imgToSealAct, tr_("图像粘贴为图符印章"), "imageToSeal");
    setUp(clearIconAct, tr_("清除印章图符\tAlt+Del"), "clearIcon", K(Qt::ALT | Qt::Key_Delete));
    setUp(selectAllAct, tr_("全选(&A)"), "selectAll");

    setUp(sameXYAct, tr_("对准中心(&N)"), "sameXY");
    setUp(sameLeftAct, tr_("对齐左边(&L)\tShift+Left"), "sameLeft", K(Qt::SHIFT | Qt::Key_Left));
    setUp(sameRightAct, tr_("对齐右边(&R)\tShift+Right"), "sameRight", K(Qt::SHIFT | Qt::Key_Right));
    setUp(sameTopAct, tr_("对齐顶部(&T)\tShift+Up"), "sameTop", K(Qt::SHIFT | Qt::Key_Up));
    setUp(sameBottomAct, tr_("对齐底部(&B)\tShift+Down"), "sameBottom", K(Qt::SHIFT | Qt::Key_Down));
    setUp(sameXAct, tr_("横向中心对齐"), "sameX");
    setUp(sameYAct, tr_("纵向中心对齐"), "sameY");
    setUp(samePageLeftAct, tr_("向左对齐到页边界\tAlt+Left"), "samePageLeft", K(Qt::ALT | Qt::Key_Left));
    setUp(samePageRightAct, tr_("向右对齐到页边界\tAlt+Right"), "samePageRight",
          K(Qt::ALT | Qt::Key_Right));
    setUp(samePageTopAct, tr_("向上对齐到页边界\tAlt+Up"), "samePageTop", K(Qt::ALT | Qt::Key_Up));
    setUp(samePageBottomAct, tr_("向下对齐到页边界\tAlt+Down"), "samePageBottom",
          K(Qt::ALT | Qt::Key_Down));

    // The starting tick must agree with confirmOnDelete, which starts as true; the same holds for
    // the send options entry and showOptionsOnSend. A checkable action flips its own tick when it
    // is triggered.
    setUp(sayOkAtDelAct, tr_("删除时需确认"), "sayOkAtDel", K(), 1);
    setUp(iconArrayAct, tr_("徽标集"), "iconArray", K(), 0);
    setUp(sealArrayAct, tr_("扩展印章集"), "sealArray", K(), 0);
    setUp(sysSealArrayAct, tr_("系统印章集"), "sysSealArray", K(), 1);
    setUp(toolPaneAct, tr_("绘图工具"), "toolPane", K(), 1);
    setUp(propertyDlgAct, tr_("属性工具"), "propertyDlg", K(), 0);
    setUp(onlyChineseFontAct, tr_("字体选择器中仅显示中文字体"), "onlyChineseFont", K(), 0);
    setUp(sayOkAtSendAct, tr_("发送到Ms Office时显示选项"), "sayOkAtSend", K(), 1);

    // refreshMenuStatus does not write the ticks of the three bar entries, so the values given
    // here must match how the bars first appear; from then on each click flips its tick.
    setUp(menuBarAct, tr_("修改工具条"), "menuBar", K(Qt::Key_F12), 1);
    setUp(toolBarAct, tr_("标准工具栏(&T)\tF6"), "toolBar", K(Qt::Key_F6), 1);
    setUp(statusBarAct, tr_("状态栏(&S)\tF7"), "statusBar", K(Qt::Key_F7), 1);
    setUp(pageViewAct, tr_("页面视图(&W)"), "pageView", K(), 0);
    setUp(rulerAct, tr_("页面标尺(&R)"), "ruler", K(), 0);
    setUp(zoomInAct, tr_("放大显示(&I)\tPgUp"), "zoomIn", K(Qt::Key_PageUp));
    setUp(normalViewAct, tr_("正常显示(&N)\tEnd"), "normalView", K(Qt::Key_End));
    setUp(zoomOutAct, tr_("缩小显示(&U)\tPgDn"), "zoomOut", K(Qt::Key_PageDown));

    // The Tools entries are set untranslated.
    setUp(handToolAct, QStringLiteral("平移视图(&H)\tCtrl+H"), "handTool", K(Qt::CTRL | Qt::Key_H));
    // Checkable, because the tick tells whether the selected item is already a group;
    // refreshMenuStatus sets it from the selection.
    setUp(zuHeAct, QStringLiteral("组合印章(&U)"), "zuHe", K(), 0);
    setUp(exportImageAct, QStringLiteral("导出印章图像...\tIns"), "exportImage", K(Qt::Key_Insert));
    setUp(sendToWordAct, QStringLiteral("导出到 Microsoft Word(&W)...\tCtrl+W"), "sendToWord",
          K(Qt::CTRL | Qt::Key_W));
    setUp(sendToExcelAct, QStringLiteral("导出到 Microsoft Excel(&X)...\tCtrl+X"), "sendToExcel",
          K(Qt::CTRL | Qt::Key_X));
    setUp(sendToPowerAct, QStringLiteral("导出到 Microsoft PowerPoint(&R)..."), "sendToPower");

    setUp(writerPageAct, tr_("作者主页(&P)"), "writerPage");
    setUp(aboutAct, tr_("关于(&A)"), "about", K(Qt::CTRL | Qt::Key_A));

    // Actions are enabled when created, so these four are switched off here and stay so until
    // refreshMenuStatus first sets them.
    saveAsAct.setEnabled(false);
    delAct.setEnabled(false);
    pageViewAct.setEnabled(false);
    rulerAct.setEnabled(false);

    fileMenu.setTitle(tr_("文件(&F)"));
    fileMenu.addAction(&newAct);
    fileMenu.addAction(&openAct);
    fileMenu.addSeparator();
    fileMenu.addAction(&closeAct);
    fileMenu.addAction(&closeAllAct);
    fileMenu.addSeparator();
    fileMenu.addAction(&openTempAct);
    fileMenu.addSeparator();
    fileMenu.addAction(&saveAct);
    fileMenu.addAction(&saveAsAct);
    fileMenu.addSeparator();
    fileMenu.addAction(&saveAsTempAct);
    fileMenu.addSeparator();
    fileMenu.addAction(&printSetupAct);
    fileMenu.addAction(&printReviewAct);
    fileMenu.addAction(&printAct);
    fileMenu.addSeparator();
    fileMenu.addAction(&quitAct);

    editMenu.setTitle(tr_("编辑(&E)"));
    editMenu.addAction(&undoAct);
    editMenu.addAction(&redoAct);
    editMenu.addSeparator();
    editMenu.addAction(&cutAct);
    editMenu.addAction(&copyAct);
    editMenu.addAction(&pasteAct);
    editMenu.addSeparator();
    editMenu.addAction(&delAct);
    editMenu.addAction(&delAllAct);
    editMenu.addSeparator();
    editMenu.addAction(&toTopAct);
    editMenu.addAction(&toBottomAct);
    editMenu.addSeparator();
    editMenu.addAction(&setColorAct);
    editMenu.addSeparator();
    editMenu.addAction(&iconFromFileAct);
    editMenu.addAction(&imgToSealAct);
    editMenu.addAction(&clearIconAct);
    editMenu.addSeparator();
    editMenu.addAction(&selectAllAct);

    layoutMenu.setTitle(tr_("排版(&P)"));
    layoutMenu.addAction(&sameXYAct);
    layoutMenu.addSeparator();
    layoutMenu.addAction(&sameLeftAct);
    layoutMenu.addAction(&sameRightAct);
    layoutMenu.addAction(&sameTopAct);
    layoutMenu.addAction(&sameBottomAct);
    layoutMenu.addSeparator();
    layoutMenu.addAction(&sameXAct);
    layoutMenu.addAction(&sameYAct);
    layoutMenu.addSeparator();
    layoutMenu.addAction(&samePageLeftAct);
    layoutMenu.addAction(&samePageRightAct);
    layoutMenu.addAction(&samePageTopAct);
    layoutMenu.addAction(&samePageBottomAct);

    optionMenu.setTitle(tr_("选项(&O)"));
    optionMenu.addAction(&sayOkAtDelAct);
    optionMenu.addSeparator();
    optionMenu.addAction(&iconArrayAct);
    optionMenu.addAction(&sealArrayAct);
    optionMenu.addAction(&sysSealArrayAct);
    optionMenu.addSeparator();
    optionMenu.addAction(&toolPaneAct);
    optionMenu.addAction(&propertyDlgAct);
    optionMenu.addSeparator();
    optionMenu.addAction(&onlyChineseFontAct);
    optionMenu.addAction(&sayOkAtSendAct);

    viewMenu.setTitle(tr_("查看(&V)"));
    viewMenu.addAction(&menuBarAct);
    viewMenu.addAction(&toolBarAct);
    viewMenu.addAction(&statusBarAct);
    viewMenu.addSeparator();
    viewMenu.addAction(&pageViewAct);
    viewMenu.addAction(&rulerAct);
    viewMenu.addSeparator();
    viewMenu.addAction(&zoomInAct);
    viewMenu.addAction(&normalViewAct);
    viewMenu.addAction(&zoomOutAct);

    toolMenu.setTitle(QStringLiteral("工具(&T)"));
    toolMenu.addAction(&handToolAct);
    toolMenu.addSeparator();
    toolMenu.addAction(&zuHeAct);
    toolMenu.addAction(&exportImageAct);
    toolMenu.addSeparator();
    toolMenu.addAction(&sendToWordAct);
    toolMenu.addAction(&sendToExcelAct);
    toolMenu.addAction(&sendToPowerAct);

    helpMenu.setTitle(tr_("帮助(&H)"));
    helpMenu.addAction(&writerPageAct);
    helpMenu.addAction(&aboutAct);

    // The list gives the order in the menu bar. This runs after the menus are filled because the
    // loop that follows takes each menu's actions as they stand at that moment; entries added
    // later are not picked up by it.
    for (QMenu *menu : {&fileMenu, &editMenu, &layoutMenu, &optionMenu, &viewMenu, &toolMenu,
                        &helpMenu})
        bar->addMenu(menu);
    // The menu bar's entries are in the window, so their shortcuts work without the menus open.
    for (QMenu *menu : {&fileMenu, &editMenu, &layoutMenu, &optionMenu, &viewMenu, &toolMenu,
                        &helpMenu})
        addActions(menu->actions());
}

void MainWindow::initToolBar1()
{
    // The table holds untranslated tips and resource paths as plain literals; the tip is
    // translated only when it is applied.
    struct Button
    {
        QAction *action;
        const char *icon;
        const char *tip;
    };
    const Button buttons[] = {
        {&newAct, ":/menu/rc/menuimg/new.png", "新建文件"},
        {&openAct, ":/menu/rc/menuimg/open.png", "打开文件"},
        {&saveAct, ":/menu/rc/menuimg/save.png", "保存文件"},
        {&printReviewAct, ":/menu/rc/menuimg/yulan.png", "打印预览"},
        {&printAct, ":/menu/rc/menuimg/print.png", "打印"},
        {&undoAct, ":/menu/rc/menuimg/undo.png", "撤销"},
        {&redoAct, ":/menu/rc/menuimg/redo.png", "重做"},
        {&cutAct, ":/menu/rc/menuimg/cut.png", "剪切"},
        {&copyAct, ":/menu/rc/menuimg/copy.png", "复制"},
        {&pasteAct, ":/menu/rc/menuimg/paste.png", "粘贴"},
        {&delAct, ":/menu/rc/menuimg/delete.png", "删除"},
        {&sameXYAct, ":/menu/rc/menuimg/center.png", "中心对齐"},
        {&sameLeftAct, ":/menu/rc/menuimg/left.png", "左对齐"},
        {&sameRightAct, ":/menu/rc/menuimg/right.png", "右对齐"},
        {&sameTopAct, ":/menu/rc/menuimg/top.png", "顶对齐"},
        {&sameBottomAct, ":/menu/rc/menuimg/bottom.png", "底对齐"},
        {&iconFromFileAct, ":/toolpane/rc/toolpane/importAct.png", "从文件导入印章图符"},
        {&propertyDlgAct, ":/menu/rc/menuimg/xijie.png", "切换属性窗口"},
        {&sendToWordAct, ":/menu/rc/menuimg/word.png", "导出为word文件"},
        {&sendToExcelAct, ":/menu/rc/menuimg/excel.png", "导出为excel文件"},
        {&toTopAct, ":/toolpane/rc/toolpane/toQianAct.png", "置于顶层"},
        {&toBottomAct, ":/toolpane/rc/toolpane/toBackAct.png", "置于底层"},
        {&zoomInAct, ":/toolpane/rc/toolpane/fangDaAct.png", "连续放大"},
        {&zoomOutAct, ":/toolpane/rc/toolpane/suoXiaoAct.png", "连续缩小"},
        {&handToolAct, ":/menu/rc/menuimg/move.png", "平移视图"},
    };
    int index = 0;
    for (const Button &button : buttons) {
        // Icon and tip are set on the shared action, not on a button, so the icon can also appear
        // beside the menu entry. Without a tip of its own, an action would show one made from its
        // menu text.
        button.action->setIcon(QIcon(QString::fromLatin1(button.icon)));
        button.action->setToolTip(tr_(button.tip));
        toolBar1.addAction(button.action);
        // The index is raised before the test, so the separator follows the fifth button: new,
        // open, save, preview, print, then the line, then undo. A button added among the first
        // five moves print behind the line unless the 5 is changed too.
        if (++index == 5)
            toolBar1.addSeparator();
    }
}

void MainWindow::refreshMenuStatus(CMyMdiSubWindow *window)
{
    QList<QGraphicsItem *> selected;
    int sealNum = 0;
    if (window) {
        selected = window->getSelectedItems();
        sealNum = window->getSealNum();
    }
    const int count = selected.size();
    CSealBase *first = count > 0 ? dynamic_cast<CSealBase *>(selected.first()) : nullptr;
    const bool emboss = first && first->bEmboss;
    CZhuHeSeal *group = count == 1 ? dynamic_cast<CZhuHeSeal *>(selected.first()) : nullptr;
    QGraphicsItem *single = window && count == 1 ? window->getCurSelectSingleSeal() : nullptr;
    const bool doc = window != nullptr;

    closeAct.setEnabled(doc);
    closeAllAct.setEnabled(doc);
    saveAct.setEnabled(doc && window->docIsModify());
    saveAsAct.setEnabled(doc);
    saveAsTempAct.setEnabled(count > 0 && !emboss);
    printReviewAct.setEnabled(doc);
    printAct.setEnabled(doc);

    // An edit on the open property page counts: undo records it first, then takes it back.
    undoAct.setEnabled(doc && (window->EnableUndo()
                               || (pPropertyDlg && pPropertyDlg->hasPendingEdit(window))));
    redoAct.setEnabled(doc && window->EnableRedo());
    cutAct.setEnabled(count > 0);
    copyAct.setEnabled(count > 0);
    pasteAct.setEnabled(doc && !pasteList.isEmpty());
    delAct.setEnabled(count > 0);
    delAllAct.setEnabled(sealNum > 0);
    toTopAct.setEnabled(count == 1 && sealNum >= 2 && single && !window->bItemAtLayerTop(single));
    toBottomAct.setEnabled(count == 1 && sealNum >= 2 && single
                           && !window->bItemAtLayerBottom(single));
    setColorAct.setEnabled(count > 0 && !emboss);
    iconFromFileAct.setEnabled(count == 1 && !group);
    clearIconAct.setEnabled(count == 1 && !emboss);
    selectAllAct.setEnabled(sealNum > 0);

    for (QAction *action : {&sameXYAct, &sameLeftAct, &sameRightAct, &sameTopAct, &sameBottomAct,
                            &sameXAct, &sameYAct})
        action->setEnabled(count > 1);
    for (QAction *action : {&samePageLeftAct, &samePageRightAct, &samePageTopAct,
                            &samePageBottomAct})
        action->setEnabled(count > 0);
    if (doc)
        rulerAct.setChecked(window->isRulerShow());

    sayOkAtDelAct.setChecked(confirmOnDelete);
    sayOkAtSendAct.setChecked(showOptionsOnSend);
    propertyDlgAct.setChecked(pPropertyDlg->isVisible());
    onlyChineseFontAct.setChecked(toolBar2.isFontOnlyChinese());
    iconArrayAct.setChecked(jiHeBar.isShowIconBarStyle());
    sealArrayAct.setChecked(jiHeBar.isShowLibBarStyle());

    for (QAction *action : {&pageViewAct, &rulerAct, &zoomInAct, &normalViewAct, &zoomOutAct,
                            &handToolAct})
        action->setEnabled(doc);

    if (count == 1) {
        QColor colour;
        if (group)
            colour = group->getColor();
        else if (auto *seal = dynamic_cast<CSealBase *>(selected.first()))
            colour = seal->sealColor;
        if (colour.isValid())
            toolBar2.setColor(colour);
    }

    zuHeAct.setEnabled(count > 1 || group);
    zuHeAct.setChecked(group != nullptr);
    exportImageAct.setEnabled(count > 0);
    for (QAction *action : {&sendToWordAct, &sendToExcelAct, &sendToPowerAct})
        action->setEnabled(count > 0 && !emboss);
}
