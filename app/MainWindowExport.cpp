// Export commands: the conversion client does the work on the active document.
#include "app/MainWindow.h"

#include "app/CConvertClient.h"

#include <QNetworkReply>

// The client posts through its own network access manager and handles its replies; a
// reply reaching the window's manager is only released.
void MainWindow::OnNetReply(QNetworkReply *pNetReply)
{
    if (pNetReply)
        pNetReply->deleteLater();
}

void MainWindow::OnExportImage()
{
    pConvert->OnExportImage();
}

void MainWindow::OnSendToWord()
{
    pConvert->OnSendToWord();
}

void MainWindow::OnSendToExcel()
{
    pConvert->OnSendToExcel();
}

void MainWindow::OnSendToPower()
{
    pConvert->OnSendToPower();
}
