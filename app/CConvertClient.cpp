/*
 * Renders the selection of the active document as a picture and either puts it on the clipboard or
 * posts it as JSON to a web service, then saves what comes back. The export commands run a dialog,
 * render, and end in post(), which does not wait; the second half happens in OnNetReply once the
 * reply has finished. pendingRequest carries the file filter up to the post, and from there the
 * filter travels on the reply itself. A service address must be set before anything is posted,
 * while the clipboard export works without one.
 */
#include "app/CConvertClient.h"

#include <QBuffer>
#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPrinter>
#include <QSaveFile>
#include <QScreen>
#include <QSettings>
#include <QWidget>

#include "app/ExportImg.h"
#include "app/InfaceBase.h"
#include "document/CMyMdiSubWindow.h"
#include "document/DialogSeam.h"
#include "document/sealfilename.h"

// A manager passed in is not connected here, since its owner forwards finished() to OnNetReply;
// connecting it as well would handle one reply twice. The manager made here is a child of the
// client and is deleted with it.
CConvertClient::CConvertClient(QWidget *window, QObject *parent, QNetworkAccessManager *manager)
    : QObject(parent)
    , pWindow(window)
    , pManager(manager)
{
    base = QUrl(QSettings().value(QStringLiteral("ConvertService/BaseUrl")).toString());
    if (!pManager) {
        pManager = new QNetworkAccessManager(this);
        connect(pManager, &QNetworkAccessManager::finished, this, &CConvertClient::OnNetReply);
    }
}

void CConvertClient::setBaseUrl(const QUrl &url)
{
    base = url;
}

QUrl CConvertClient::baseUrl() const
{
    return base;
}

// An unset address is an empty URL with neither scheme nor host, so it fails this test.
bool CConvertClient::hasService() const
{
    const QString scheme = base.scheme().toLower();
    return base.isValid() && !base.host().isEmpty()
           && (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}

void CConvertClient::reportNoService()
{
    sealCritical(pWindow, tr("出错"),
                 tr("没有设置转换服务，无法导出。\n请在设置文件 %1 的 [ConvertService] 一节中写入转换服务的地址，"
                    "例如：\nBaseUrl=http://127.0.0.1:8080")
                     .arg(QDir::toNativeSeparators(QSettings().fileName())));
}

void CConvertClient::setPrinter(QPrinter *printer)
{
    pPrinter = printer;
}

void CConvertClient::setActiveWindowSource(std::function<CMyMdiSubWindow *()> source)
{
    activeWindow = std::move(source);
}

double CConvertClient::screenDpi() const
{
    // Follows the screen the parent window is on; 96 dpi stands in when there is no screen at all.
    QScreen *screen = pWindow ? pWindow->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->logicalDotsPerInch() : 96.0;
}

int CConvertClient::printerDpi() const
{
    return pPrinter ? pPrinter->resolution() : 600;
}

void CConvertClient::OnExportImage()
{
    ExportImg dialog(nullptr);
    dialog.setDpiValue(screenDpi(), printerDpi());
    CMyMdiSubWindow *window = activeWindow ? activeWindow() : nullptr;
    if (!window)
        return;
    if (DialogSeam::instance()->execDialog(&dialog) != QDialog::Accepted)
        return;
    const QRectF bound = window->getSelectedBround();
    const int dpi = dialog.getImgDpi();
    // 2540 page units make one inch, so a selection 5080 units wide at 300 dpi gives 5080 * 300 /
    // 2540 = 600 pixels. The cast drops the fraction, so a very thin selection can come out as 0
    // and is given up below.
    const int w = int(bound.width() * dpi / 2540.0);
    const int h = int(bound.height() * dpi / 2540.0);
    pendingRequest = dialog.strImgFormat();
    if (w <= 0 || h <= 0)
        return;
    // Handled before the service check, because the clipboard needs no service.
    if (dialog.bExportToClipBoard()) {
        const QPixmap picture = window->selectedItemsToImg(w, h, dialog.bUseAnti(), true);
        if (!picture.isNull())
            QGuiApplication::clipboard()->setPixmap(picture);
        return;
    }
    if (!hasService()) {
        reportNoService();
        return;
    }
    // These two formats are rendered with transparency, and postImgToHttp also sends them as PNG,
    // since the other encoding it uses is BMP.
    const bool transparent = pendingRequest.contains(QLatin1String("gif"))
                             || pendingRequest.contains(QLatin1String("png"));
    QPixmap picture = window->selectedItemsToImg(w, h, dialog.bUseAnti(), transparent);
    if (!picture.isNull())
        postImgToHttp(picture, pendingRequest);
}

void CConvertClient::OnSendToWord()
{
    sendOffice(tr("word文档(*.docx)"), tr("导出到word"), QStringLiteral("/docx"));
}

void CConvertClient::OnSendToExcel()
{
    sendOffice(tr("excel文档(*.xlsx)"), tr("导出到Execl"), QStringLiteral("/xls"));
}

void CConvertClient::OnSendToPower()
{
    sendOffice(tr("PowerPoint演示文稿(*.pptx)"), tr("导出到PowerPoint"), QStringLiteral("/power"));
}

void CConvertClient::sendOffice(const QString &filter, const QString &title, const QString &path)
{
    // Must be set before postToHTTP runs, which reads it to choose the length unit and to label
    // the reply.
    pendingRequest = filter;
    if (!hasService()) {
        reportNoService();
        return;
    }
    InfaceBase dialog(pWindow, title);
    QUrl url = base;
    // Replaces any path in the base address rather than appending to it; scheme, host and port
    // stay.
    url.setPath(path);
    postToHTTP(dialog, url);
}

void CConvertClient::postToHTTP(InfaceBase &dialog, QUrl &url)
{
    dialog.setDpiValue(screenDpi(), printerDpi());
    if (DialogSeam::instance()->execDialog(&dialog) != QDialog::Accepted)
        return;
    // Looked up after the dialog has closed, so the selection measured and rendered is the one
    // present when the user accepts.
    CMyMdiSubWindow *window = activeWindow ? activeWindow() : nullptr;
    if (!window)
        return;
    const QRectF bound = window->getSelectedBround();
    if (bound.width() <= 0 || bound.height() <= 0)
        return;
    const QImage picture = window->selectedItemsToImg(dialog.getOuputDpi(), true, true);
    if (picture.isNull())
        return;
    QJsonObject json;
    json.insert(QStringLiteral("img"), bmp_2_base64_string(picture, QStringLiteral("PNG")));
    json.insert(QStringLiteral("imgw"), officeLength(bound.width(), pendingRequest));
    json.insert(QStringLiteral("imgh"), officeLength(bound.height(), pendingRequest));
    post(url, QJsonDocument(json).toJson(QJsonDocument::Compact), pendingRequest);
}

// The filter text selects the unit. A length of 5080 becomes "5.08" for docx (centimetres), "192"
// for xlsx (pixels at 96 per inch) and "2" for pptx (inches), with at most six significant digits.
// Other filters give an empty string.
QString CConvertClient::officeLength(double pageUnits, const QString &filter)
{
    if (filter.contains(QLatin1String("docx")))
        return QString::number(pageUnits / 1000.0, 'g', 6);
    if (filter.contains(QLatin1String("xlsx")))
        return QString::number(pageUnits * 96.0 / 2540.0, 'g', 6);
    if (filter.contains(QLatin1String("pptx")))
        return QString::number(pageUnits / 2540.0, 'g', 6);
    return QString();
}

void CConvertClient::postImgToHttp(QPixmap &picture, QString &filter)
{
    if (picture.isNull())
        return;
    QUrl url = base;
    url.setPath(QStringLiteral("/img"));
    QJsonObject json;
    json.insert(QStringLiteral("imgw"), QString::number(picture.width()));
    json.insert(QStringLiteral("imgh"), QString::number(picture.height()));
    // The two tables are parallel: the suffix found at index i names the style at index i, so they
    // must be changed together with the loop bound. The first suffix contained in the filter wins,
    // and without a match "imgStyle" is left out of the request.
    static const char *const suffixes[] = {"bmp", "jpg", "tif", "gif", "png"};
    static const char *const styles[] = {"BMP", "JPEG", "TIFF", "GIF", "PNG"};
    QString style;
    for (int i = 0; i < 5; ++i) {
        if (filter.contains(QLatin1String(suffixes[i]))) {
            style = QLatin1String(styles[i]);
            break;
        }
    }
    if (!style.isEmpty())
        json.insert(QStringLiteral("imgStyle"), style);
    // The upload encoding differs from the wanted format: a JPEG or TIFF export is sent as BMP and
    // a GIF export as PNG, with "imgStyle" naming the target.
    const QString encoding = (style == QLatin1String("GIF") || style == QLatin1String("PNG"))
                                 ? QStringLiteral("PNG")
                                 : QStringLiteral("BMP");
    json.insert(QStringLiteral("img"), bmp_2_base64_string(picture.toImage(), encoding));
    post(url, QJsonDocument(json).toJson(QJsonDocument::Compact), filter);
}

QString CConvertClient::bmp_2_base64_string(const QImage &image, const QString &format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // Anything that does not contain "PNG" in capitals is written as BMP.
    image.save(&buffer, format.contains(QLatin1String("PNG")) ? "PNG" : "BMP");
    return QString::fromLatin1(bytes.toBase64());
}

namespace {
const char *const kFilterProperty = "sealExportFilter";
const char *const kTooLargeProperty = "sealReplyTooLarge";
} // namespace

void CConvertClient::post(const QUrl &url, const QByteArray &body, const QString &filter)
{
    // Checked again here because postToHTTP and postImgToHttp are public and can be reached
    // without the checks in the export commands.
    if (!hasService()) {
        reportNoService();
        return;
    }
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    QNetworkReply *reply = pManager->post(request, body);
    // Several replies can be under way at once, so each keeps its own filter; pendingRequest may
    // already belong to a later export when this one finishes.
    reply->setProperty(kFilterProperty, filter);
    // A reply larger than the cap is cut off as soon as its size is known or reached.
    const qint64 cap = maxReplyBytes;
    connect(reply, &QNetworkReply::downloadProgress, reply, [reply, cap](qint64 received, qint64 total) {
        if (received > cap || total > cap) {
            // The flag has to be set before abort(), which makes the reply finish; OnNetReply then
            // finds the flag and reports the size instead of a cancelled transfer. An unknown
            // total arrives as -1 and never trips the test, which leaves the received count to do
            // so.
            reply->setProperty(kTooLargeProperty, true);
            reply->abort();
        }
    });
}

void CConvertClient::reportTooLarge()
{
    // Whole megabytes are shown as such: the default cap reads "256 MB", while a cap of 1000 is
    // shown in bytes.
    const qint64 mb = 1024 * 1024;
    const QString cap = maxReplyBytes % mb == 0 ? tr("%1 MB").arg(maxReplyBytes / mb)
                                                : tr("%1 字节").arg(maxReplyBytes);
    sealCritical(pWindow, tr("出错"), tr("转换服务返回的文件超过 %1，没有保存。").arg(cap));
}

void CConvertClient::OnNetReply(QNetworkReply *reply)
{
    // Deletion is deferred, so the reply can still be read below and every early return releases
    // it too.
    reply->deleteLater();
    const QString filter = reply->property(kFilterProperty).toString();
    // Comes before the error check because an aborted reply also carries an error, which would
    // show the wrong message.
    if (reply->property(kTooLargeProperty).toBool()) {
        reportTooLarge();
        return;
    }
    if (reply->error() != QNetworkReply::NoError) {
        qWarning("conversion service %s: %s", qPrintable(reply->url().toString()),
                 qPrintable(reply->errorString()));
        sealCritical(pWindow, tr("出错"),
                     tr("转换服务没有完成导出，文件没有保存。\n详细信息：%1").arg(reply->errorString()));
        return;
    }
    const QByteArray body = reply->readAll();
    // Measures the body actually read, so the cap holds even if no progress signal reported the
    // excess.
    if (body.size() > maxReplyBytes) {
        reportTooLarge();
        return;
    }
    if (filter.contains(QLatin1String("ClipBoard")))
        return;
    const QString dir = lastExportDir.isEmpty() ? QCoreApplication::applicationDirPath()
                                                : lastExportDir;
    const QString name = withFilterSuffix(
        DialogSeam::instance()->getSaveFileName(pWindow, tr("另存为"), dir, filter), filter);
    if (name.isEmpty())
        return;
    // Remembered before writing, so the next save dialog starts in this folder even when the write
    // fails.
    lastExportDir = QFileInfo(name).absolutePath();
    // Written whole or not at all; a failure is told, not passed over.
    QSaveFile file(name);
    // The target is replaced only by commit(). If an earlier step fails, the QSaveFile is
    // destroyed uncommitted and an existing file of that name keeps its content.
    if (!file.open(QIODevice::WriteOnly) || file.write(body) != body.size() || !file.commit()) {
        qWarning("export %s: %s", qPrintable(name), qPrintable(file.errorString()));
        sealCritical(pWindow, tr("警告"),
                     tr("无法保存文件 %1：%2").arg(QFileInfo(name).fileName(), file.errorString()));
    }
}
