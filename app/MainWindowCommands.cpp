// The main window's file, print, edit, layout, option and view commands.
#include "app/MainWindow.h"

#include "app/QCustomStatusBar.h"
#include "app/QIconListWidget.h"
#include "core/CIcon.h"
#include "core/CSealBase.h"
#include "document/CMyMdiSubWindow.h"
#include "document/DialogSeam.h"
#include "document/sealfilename.h"
#include "property/CSealPropertyDlg.h"
#include "seals/CImageSeal.h"
#include "seals/CStarXSeal.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QMdiSubWindow>
#include <QUrl>

namespace {

// The document commands look up the active window afresh at each call, test it for null and pass
// the work on to it, so no document pointer is kept between commands. They share the printer,
// whose page sizes new documents, the list of copied seals that cut and copy fill and paste reads,
// and the confirm-on-delete flag. Questions asked here go through DialogSeam, and a cancelled one
// leaves the document as it was. Undo and redo have a fixed order: settle the property page, take
// the step, then run the activation slot by hand.
const char *const kImageFilter =
    "图像文件(*.jpg *.png *.bmp *.gif);;JPEG Files(*.jpg);;PNG Files(*.png);;BMP Files(*.bmp);;"
    "gif Files(*.gif)";

// Asks the delete question; true when the answer is Yes.
bool askDelete(const char *text)
{
    // The text must be a source string of the "MainWindow" context; translate() returns it
    // unchanged when it finds no translation, so the literal is also the fallback.
    SealMessage message;
    message.icon = QMessageBox::Question;
    message.title = QCoreApplication::translate("MainWindow", "询问...");
    message.text = QCoreApplication::translate("MainWindow", text);
    message.buttons = QMessageBox::Yes | QMessageBox::No;
    message.buttonTexts.insert(QMessageBox::Yes, QCoreApplication::translate("MainWindow", "是"));
    message.buttonTexts.insert(QMessageBox::No, QCoreApplication::translate("MainWindow", "否"));
    // Whatever the dialog returns other than Yes counts as a refusal, so the delete needs an
    // explicit consent.
    return DialogSeam::instance()->showMessage(message) == QMessageBox::Yes;
}

// Closes every document window of the area, the active one first, then the others from
// the most recently used; each is brought to the front so that its question is asked in
// view of it. False, with the rest left open, when one stays open (its question was
// cancelled, or its save did not happen).
bool closeDocuments(QMdiArea &area)
{
    const QList<QMdiSubWindow *> windows = area.subWindowList(QMdiArea::ActivationHistoryOrder);
    for (auto it = windows.crbegin(); it != windows.crend(); ++it) {
        QMdiSubWindow *window = *it;
        area.setActiveSubWindow(window);
        if (!window->close())
            return false;
    }
    return true;
}

} // namespace

// File commands.

void MainWindow::OnNewFile()
{
    auto *window = new CMyMdiSubWindow();
    window->setContextMenu(&itemContextMenu, &pageContextMenu);
    // The page comes from the shared printer, so a new document fits the paper chosen last in the
    // print setup.
    window->setPageSize(getPageSize());
    // Raised before use: starting from 0, the first title is 文件1.qhz and the next 文件2.qhz. The two
    // open commands do not raise it themselves, so opened documents use up no numbers.
    ++documentCounter;
    // This title is looked up under its own translation context; an entry filed under "MainWindow"
    // would not be found for it.
    window->setWindowTitle(QCoreApplication::translate("Inkfold12", "文件")
                           + QString::number(documentCounter) + QStringLiteral(".qhz"));
    initMdiSubWin(window);
}

void MainWindow::OnOpenFile()
{
    auto *window = new CMyMdiSubWindow();
    window->setContextMenu(&itemContextMenu, &pageContextMenu);
    window->setPageSize(getPageSize());
    // A file open already is brought to the front rather than read into a second
    // window, whose later save would drop the first one's work.
    const auto showIfOpen = [this](const QString &path) {
        for (QMdiSubWindow *open : mdiArea.subWindowList()) {
            auto *document = qobject_cast<CMyMdiSubWindow *>(open);
            if (document && isSameFile(path, document->getFileName())) {
                mdiArea.setActiveSubWindow(open);
                return true;
            }
        }
        return false;
    };
    // A cancelled or refused open leaves no empty window behind.
    if (!window->openFile(showIfOpen)) {
        delete window;
        return;
    }
    initMdiSubWin(window);
}

void MainWindow::OnOpenTemp()
{
    auto *window = new CMyMdiSubWindow();
    window->setPageSize(getPageSize());
    if (!window->openTemFile()) {
        delete window;
        return;
    }
    initMdiSubWin(window);
}

void MainWindow::OnCloseFile()
{
    mdiArea.closeActiveSubWindow();
}

void MainWindow::OnCloseAllFile()
{
    closeDocuments(mdiArea);
}

void MainWindow::OnSaveFile()
{
    if (CMyMdiSubWindow *window = getActiveMdiSubWin())
        window->save();
}

void MainWindow::OnSaveAsFile()
{
    if (CMyMdiSubWindow *window = getActiveMdiSubWin())
        window->saveAs();
}

void MainWindow::OnSaveAsTemp()
{
    if (CMyMdiSubWindow *window = getActiveMdiSubWin()) {
        window->saveAsTemp();
        // The new template shows in the library bar at once.
        jiHeBar.reloadLib();
    }
}

void MainWindow::OnPrintSetup()
{
    CMyMdiSubWindow *window = getActiveMdiSubWin();
    if (DialogSeam::instance()->execPageSetupDialog(&printer, nullptr) != QDialog::Accepted)
        return;
    pStatusBar->setPrinterName(printer.printerName(), window != nullptr);
    if (window) {
        window->setPageSize(getPageSize());
        pStatusBar->setPageSizeText(window->getPageSize());
    }
}

void MainWindow::OnPrintReview()
{
    // The callback draws on the printer handed to it, not on the member, and asks for the active
    // window at that moment; with no document it draws nothing.
    DialogSeam::instance()->execPrintPreview(
        &printer, this, [this](QPrinter *target) { printPreview(target); },
        QCoreApplication::translate("MainWindow", "打印预览"));
}

void MainWindow::printPreview(QPrinter *target)
{
    if (CMyMdiSubWindow *window = getActiveMdiSubWin())
        window->print(target);
}

void MainWindow::OnPrint()
{
    CMyMdiSubWindow *window = getActiveMdiSubWin();
    // The dialog is the first operand, so it opens even with no document; accepting it then prints
    // nothing.
    if (DialogSeam::instance()->execPrintDialog(&printer, this) == QDialog::Accepted && window)
        window->print(&printer);
}

bool MainWindow::close()
{
    // QWidget::close() is not virtual, so this slot only forwards to it. The result is false when
    // closeEvent ignores the event and the window stays open.
    return QMainWindow::close();
}

void MainWindow::closeEvent(QCloseEvent *e)
{
    if (!closeDocuments(mdiArea)) {
        e->ignore();
        return;
    }
    QMainWindow::closeEvent(e);
}

// Edit commands.

// An open property page is finished first (the window returns to its tree), so that its
// record is the step that undo takes back.
void MainWindow::OnUnDo()
{
    if (CMyMdiSubWindow *window = getActiveMdiSubWin()) {
        pPropertyDlg->OnSubWindowActivated(window);
        window->OnUnDo();
        // An undo does not change which window is active, so the slot is called directly to bring
        // the rest of the interface in step with the restored state.
        OnSubWindowActivated(window);
    }
}

void MainWindow::OnReDo()
{
    if (CMyMdiSubWindow *window = getActiveMdiSubWin()) {
        // The open page is finished first: it records only an edit (text still in its
        // text field included), which is a step of its own and leaves nothing to redo.
        pPropertyDlg->OnSubWindowActivated(window);
        window->OnReDo();
        OnSubWindowActivated(window);
    }
}

void MainWindow::clearPastList()
{
    // qDeleteAll frees the items but leaves their pointers in the list; without the clear, a later
    // paste or clear would use freed seals.
    qDeleteAll(pasteList);
    pasteList.clear();
}

void MainWindow::OnCopy()
{
    clearPastList();
    CMyMdiSubWindow *window = getActiveMdiSubWin();
    if (!window)
        return;
    const QList<QGraphicsItem *> selected = window->getSelectedItems();
    for (QGraphicsItem *item : selected) {
        if (auto *seal = dynamic_cast<CSealBase *>(item)) {
            if (CSealBase *copy = CSealBase::Copy(seal))
                pasteList.append(copy);
        }
    }
    // Paste follows the list at once: the copy changes nothing that would refresh the menus.
    refreshMenuStatus(window);
}

void MainWindow::OnCut()
{
    // The copy must come first, since the delete removes the items it reads. Cutting does not ask
    // the delete question, whatever confirmOnDelete says.
    OnCopy();
    if (CMyMdiSubWindow *window = getActiveMdiSubWin())
        window->delSelectedSeal();
}

void MainWindow::OnPaste()
{
    // The list is not cleared here, so the same copies can be pasted again.
    if (CMyMdiSubWindow *window = getActiveMdiSubWin())
        window->pasteSeals(pasteList);
}

void MainWindow::OnDel()
{
    // With the flag off, the short circuit skips the question and deletes directly. The active
    // window is fetched only after the answer.
    if (confirmOnDelete && !askDelete("您确定要删除选定的印章吗？"))
        return;
    if (CMyMdiSubWindow *window = getActiveMdiSubWin())
        window->delSelectedSeal();
}

void MainWindow::OnDelAll()
{
    if (confirmOnDelete && !askDelete("您确定要删除全部印章吗？"))
        return;
    if (CMyMdiSubWindow *window = getActiveMdiSubWin())
        window->delAllSeal();
}

void MainWindow::OnItemToTop()
{
    if (CMyMdiSubWindow *window = getActiveMdiSubWin())
        window->selectedItemToTop();
}

void MainWindow::OnItemToBottom()
{
    if (CMyMdiSubWindow *window = getActiveMdiSubWin())
        window->selectedToBottom();
}

void MainWindow::OnSetColor()
{
    CMyMdiSubWindow *window = getActiveMdiSubWin();
    if (!window)
        return;
    const QColor colour = DialogSeam::instance()->getColor(
        window->curColor, this, QCoreApplication::translate("MainWindow", "选择颜色"));
    // A cancelled dialog gives an invalid colour: the selection and the current colour stay.
    if (colour.isValid())
        window->setSelectedItemColor(colour);
}

void MainWindow::OnIconFromFile()
{
    CMyMdiSubWindow *window = getActiveMdiSubWin();
    if (!window)
        return;
    auto *seal = dynamic_cast<CSealBase *>(window->getCurSelectSingleSeal());
    if (!seal || dynamic_cast<CStarXSeal *>(seal))
        return;
    const QString path = DialogSeam::instance()->getOpenFileName(
        this, QCoreApplication::translate("MainWindow", "打开图像..."),
        QCoreApplication::applicationDirPath(), QString::fromUtf8(kImageFilter));
    // A file that is no picture would leave the seal with an empty emblem.
    if (path.isEmpty() || !QIconListWidget::isReadableEmblem(this, path))
        return;
    pPropertyDlg->commitOpenPage();
    seal->SetSealIcon(CIcon(path));
    window->setDocModidy(true);
    window->updateView();
    pPropertyDlg->restartOpenPage();
}

void MainWindow::OnImgFileToSeal()
{
    CMyMdiSubWindow *window = getActiveMdiSubWin();
    if (!window)
        return;
    auto *item = new CImageSeal();
    const QString path = DialogSeam::instance()->getOpenFileName(
        this, QCoreApplication::translate("MainWindow", "打开图像..."),
        QCoreApplication::applicationDirPath(), QString::fromUtf8(kImageFilter));
    if (path.isEmpty() || !QIconListWidget::isReadableEmblem(this, path)) {
        delete item;
        return;
    }
    item->sealIcon.LoadIconBmp(path);
    item->SetColor(window->curColor);
    window->OnInsertTemSeal(QList<QGraphicsItem *>{item});
}

void MainWindow::OnClearIcon()
{
}

void MainWindow::OnSelectAll()
{
}

// Layout commands.

#define SEAL_LAYOUT_COMMAND(slot, operation)                                                       \
    void MainWindow::slot()                                                                        \
    {                                                                                              \
        if (CMyMdiSubWindow *window = getActiveMdiSubWin())                                        \
            window->operation();                                                                   \
    }

// Each line defines a slot that still needs its own declaration in the header, where moc finds it;
// a further layout command takes both.
SEAL_LAYOUT_COMMAND(OnSameXY, setSelectedSameXY)
SEAL_LAYOUT_COMMAND(OnSameLeft, setSelectedSameLeft)
SEAL_LAYOUT_COMMAND(OnSameRight, setSelectedSameRight)
SEAL_LAYOUT_COMMAND(OnSameTop, setSelectedSameTop)
SEAL_LAYOUT_COMMAND(OnSameBottom, setSelectedSameBottom)
SEAL_LAYOUT_COMMAND(OnSameX, setSelectedSameX)
SEAL_LAYOUT_COMMAND(OnSameY, setSelectedSameY)
SEAL_LAYOUT_COMMAND(OnSamePageLeft, setSelectedSamePageLeft)
SEAL_LAYOUT_COMMAND(OnSamePageRight, setSelectedSamePageRight)
SEAL_LAYOUT_COMMAND(OnSamePageTop, setSelectedSamePageTop)
SEAL_LAYOUT_COMMAND(OnSamePageBottom, setSelectedSamePageBottom)

#undef SEAL_LAYOUT_COMMAND

// Requests of the tool bars.

void MainWindow::OnCreateObject(SEAL_TYPE sealType)
{
    if (CMyMdiSubWindow *window = getActiveMdiSubWin())
        window->OnCreateObject(sealType, toolBar2.getColor());
}

void MainWindow::OnChangeScaleValue(float fScale)
{
    if (CMyMdiSubWindow *window = getActiveMdiSubWin())
        window->setViewScale(fScale);
}

void MainWindow::OnChangeFont(const QFont &font)
{
    CMyMdiSubWindow *window = getActiveMdiSubWin();
    if (!window)
        return;
    const QList<QGraphicsItem *> selected = window->getSelectedItems();
    if (selected.isEmpty())
        return;
    pPropertyDlg->commitOpenPage();
    for (QGraphicsItem *item : selected) {
        if (auto *seal = dynamic_cast<CSealBase *>(item))
            seal->SetSealSameFont(font.family());
    }
    window->setDocModidy(true);
    window->updateView();
    pPropertyDlg->restartOpenPage();
}

void MainWindow::OnOnlyListChinese(bool bChinese)
{
    onlyChineseFontAct.setChecked(bChinese);
}

// Options commands.

void MainWindow::OnSayOkAtDel()
{
    confirmOnDelete = !confirmOnDelete;
    // Setting the tick from the flag keeps the two equal even when the slot is called from
    // elsewhere than the menu entry.
    sayOkAtDelAct.setChecked(confirmOnDelete);
}

void MainWindow::OnTogleIconArrayShow()
{
    // Both tests are needed: a visible bar showing another style is switched to the icons rather
    // than hidden, and a hidden bar goes to showStyle whatever its style. The next two slots work
    // the same way for their styles.
    if (jiHeBar.isVisible() && jiHeBar.isShowIconBarStyle())
        jiHeBar.setVisible(false);
    else
        jiHeBar.showStyle(CJiHeBar::STYLE_ICON_BAR);
}

void MainWindow::OnTogleSealArrayShow()
{
    if (jiHeBar.isVisible() && jiHeBar.isShowLibBarStyle())
        jiHeBar.setVisible(false);
    else
        jiHeBar.showStyle(CJiHeBar::STYLE_LIB_BAR);
}

void MainWindow::OnTogleSysSealArrayShow()
{
    if (jiHeBar.isVisible() && jiHeBar.isShowSysLibBarStyle())
        jiHeBar.setVisible(false);
    else
        jiHeBar.showStyle(CJiHeBar::STYLE_SYS_LIB_BAR);
}

void MainWindow::OnTogleToolPaneShow()
{
    toggleVisible(&expandPane);
    // The tick is read back after the toggle, so it shows what the pane really does.
    toolPaneAct.setChecked(expandPane.isVisible());
}

void MainWindow::OnToglePropertyDlgShow()
{
    // Hiding closes the window as its close button does, so that the open page's edits
    // become steps of the history now.
    if (pPropertyDlg->isVisible())
        pPropertyDlg->close();
    else
        pPropertyDlg->show();
}

void MainWindow::OnOnlyShowChineseFont()
{
    onlyChineseFontAct.setChecked(!onlyChineseFontAct.isChecked());
}

void MainWindow::OnTogleSayOkAtSend()
{
    showOptionsOnSend = !showOptionsOnSend;
}

// View commands.

void MainWindow::OnTogleNemuBar()
{
    toggleVisible(&toolBarInMenu);
}

void MainWindow::OnTogleToolBar()
{
    // Each bar flips from its own state, so the two move together only while they are both shown
    // or both hidden.
    toggleVisible(&toolBar1);
    toggleVisible(&toolBar2);
}

void MainWindow::OnToglePageView()
{
    // The mode is read from the active document's scene, so each document switches from its own
    // state.
    if (CMyMdiSubWindow *window = getActiveMdiSubWin())
        window->setPageViewMode(!window->getView()->getScene()->isPageViewMode());
}

void MainWindow::OnTogleStatusShow()
{
    toggleVisible(pStatusBar);
}

void MainWindow::OnTogleRulerVisible()
{
    if (CMyMdiSubWindow *window = getActiveMdiSubWin())
        window->setRulerVisible(!window->isRulerShow());
}

void MainWindow::OnZoomIn()
{
    // One step is a quarter of normal size: 1.0 becomes 1.25, and zooming out takes it back to
    // 1.0. No limit is applied here.
    if (CMyMdiSubWindow *window = getActiveMdiSubWin())
        window->setViewScale(window->getViewScale() + 0.25f);
}

void MainWindow::OnNormalView()
{
    if (CMyMdiSubWindow *window = getActiveMdiSubWin())
        window->setViewScale(1.0f);
}

void MainWindow::OnZoomOut()
{
    if (CMyMdiSubWindow *window = getActiveMdiSubWin())
        window->setViewScale(window->getViewScale() - 0.25f);
}

void MainWindow::OnHandTool()
{
    if (CMyMdiSubWindow *window = getActiveMdiSubWin())
        window->OnPressViewCmd(VIEW_HAND);
}

// Help commands.

void MainWindow::OnWriterMainPage()
{
    QDesktopServices::openUrl(QUrl(writerMainPage()));
}

void MainWindow::OnAbout()
{
}
