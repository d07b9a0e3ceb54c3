// Export commands: the conversion client does the work on the active document.
#include "app/MainWindow.h"

#include "app/CConvertClient.h"

#include <QNetworkReply>

// The client posts through the window's network access manager; its replies go to the client.
void MainWindow::OnNetReply(QNetworkReply *pNetReply)
{
    if (pNetReply)
        pConvert->OnNetReply(pNetReply);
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
