// Export through the conversion web service; filled in by the export module.
#include "app/MainWindow.h"

#include <QNetworkReply>

void MainWindow::OnNetReply(QNetworkReply *pNetReply)
{
    if (pNetReply)
        pNetReply->deleteLater();
}

void MainWindow::OnExportImage()
{
}

void MainWindow::OnSendToWord()
{
}

void MainWindow::OnSendToExcel()
{
}

void MainWindow::OnSendToPower()
{
}
