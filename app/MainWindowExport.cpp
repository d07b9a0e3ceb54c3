// Export through the conversion web service: the four commands go to one client that
// the main window keeps as a child, with the shared printer and the active document.
#include "app/MainWindow.h"

#include <QNetworkReply>

#include "app/CConvertClient.h"

namespace {
CConvertClient *convertClient(MainWindow *window)
{
    auto *client = window->findChild<CConvertClient *>(QString(), Qt::FindDirectChildrenOnly);
    if (!client) {
        client = new CConvertClient(window, window);
        client->setPrinter(window->sharedPrinter());
        client->setActiveWindowSource([window] { return window->getActiveMdiSubWin(); });
    }
    return client;
}
} // namespace

// The client posts through its own network access manager and handles its replies; a
// reply reaching the window's manager is only released.
void MainWindow::OnNetReply(QNetworkReply *pNetReply)
{
    if (pNetReply)
        pNetReply->deleteLater();
}

void MainWindow::OnExportImage()
{
    convertClient(this)->OnExportImage();
}

void MainWindow::OnSendToWord()
{
    convertClient(this)->OnSendToWord();
}

void MainWindow::OnSendToExcel()
{
    convertClient(this)->OnSendToExcel();
}

void MainWindow::OnSendToPower()
{
    convertClient(this)->OnSendToPower();
}
