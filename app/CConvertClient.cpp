/*
 * Turns the selection of the active document into a picture and either puts it on the clipboard or
 * posts it as JSON to an HTTP conversion service whose answer is saved to disk. An export command
 * shows its dialog, measures and draws the selection and hands the body to post(); the answer
 * comes back later through OnNetReply(), so several exports can be out at once. What belongs to
 * one request travels on its reply as properties, while requestsOut counts the requests out and
 * governs the busy cursor and status line. Each counted reply must reach OnNetReply(), or the
 * program stays busy.
 */
#include "app/CConvertClient.h"

#include <QBuffer>
#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMainWindow>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPrinter>
#include <QSaveFile>
#include <QScreen>
#include <QSettings>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTimer>
#include <QWidget>

#include "app/ExportImg.h"
#include "app/InfaceBase.h"
#include "document/CMyMdiSubWindow.h"
#include "document/DialogSeam.h"
#include "document/sealfilename.h"

CConvertClient::CConvertClient(QWidget *window, QObject *parent, QNetworkAccessManager *manager)
    : QObject(parent)
    , pWindow(window)
    , pManager(manager)
{
    // Only a manager made here is connected. Connecting a passed one as well would run
    // OnNetReply() twice for each reply.
    if (!pManager) {
        pManager = new QNetworkAccessManager(this);
        connect(pManager, &QNetworkAccessManager::finished, this, &CConvertClient::OnNetReply);
    }
}

CConvertClient::~CConvertClient()
{
    // The override cursor is pushed once for the first request, however many follow, so a single
    // restore balances it.
    if (requestsOut > 0)
        QGuiApplication::restoreOverrideCursor();
}

void CConvertClient::setBaseUrl(const QUrl &url)
{
    // Once set, the address counts even when it is empty; hasService() then answers false and the
    // setting is not consulted.
    fixedBase = url;
}

QUrl CConvertClient::baseUrl() const
{
    if (fixedBase)
        return *fixedBase;
    return QUrl(QSettings().value(QStringLiteral("ConvertService/BaseUrl")).toString());
}

bool CConvertClient::hasService() const
{
    const QUrl base = baseUrl();
    // The host test also catches an address typed without a scheme: "localhost:8080" parses with
    // "localhost" as the scheme and no host, so it is refused.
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
    // Asked anew for each dialog, so a window moved to another monitor reports that monitor's
    // resolution. 96 stands in when there is no screen at all.
    QScreen *screen = pWindow ? pWindow->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->logicalDotsPerInch() : 96.0;
}

int CConvertClient::printerDpi() const
{
    return pPrinter ? pPrinter->resolution() : 600;
}

namespace {
// A fixed-size picture is drawn at the chosen resolution and tagged with it, so that
// programs that honour the tag show the seal at its true size. An embossed seal's relief
// has a size and a tag of its own and keeps them.
QImage taggedPicture(const QPixmap &picture, const QSize &drawn, int dpi)
{
    QImage image = picture.toImage();
    if (!image.isNull() && image.size() == drawn && dpi > 0) {
        // An inch is 1/39.37 of a metre and the product is cut to a whole number: 96 dpi gives
        // 3779.52, stored as 3779.
        const int dotsPerMetre = int(dpi * 39.37); // as the Office pictures are tagged
        image.setDotsPerMeterX(dotsPerMetre);
        image.setDotsPerMeterY(dotsPerMetre);
    }
    return image;
}
} // namespace

void CConvertClient::OnExportImage()
{
    ExportImg dialog(nullptr);
    dialog.setDpiValue(screenDpi(), printerDpi());
    // Looked up before the dialog is shown, so without a document the command ends with no
    // question asked.
    CMyMdiSubWindow *window = activeWindow ? activeWindow() : nullptr;
    if (!window)
        return;
    if (DialogSeam::instance()->execDialog(&dialog) != QDialog::Accepted)
        return;
    const QRectF bound = window->getSelectedPictureBround();
    const int dpi = dialog.getImgDpi();
    // The bounds are in hundredths of a millimetre, 2540 to the inch. A selection 4000 units wide
    // at 300 dpi gives 472.4, cut to 472 pixels.
    const int w = int(bound.width() * dpi / 2540.0);
    const int h = int(bound.height() * dpi / 2540.0);
    pendingRequest = dialog.strImgFormat();
    // Stops an empty selection and also one too small for a single pixel: 8 units at 300 dpi come
    // to 0.94, which is cut to 0.
    if (w <= 0 || h <= 0)
        return;
    // The clipboard branch stands before the service check because it needs no service. It always
    // asks for a transparent background, whatever format was chosen.
    if (dialog.bExportToClipBoard()) {
        const QPixmap picture = window->selectedItemsToImg(w, h, dialog.bUseAnti(), true);
        if (!picture.isNull())
            QGuiApplication::clipboard()->setImage(taggedPicture(picture, QSize(w, h), dpi));
        return;
    }
    if (!hasService()) {
        reportNoService();
        return;
    }
    // Of the formats that postImage() knows, just these two are drawn with a transparent
    // background. The match is case-sensitive, so the dialog's format text has to hold the suffix
    // in lower case.
    const bool transparent = pendingRequest.contains(QLatin1String("gif"))
                             || pendingRequest.contains(QLatin1String("png"));
    const QPixmap picture = window->selectedItemsToImg(w, h, dialog.bUseAnti(), transparent);
    if (!picture.isNull())
        postImage(taggedPicture(picture, QSize(w, h), dpi), pendingRequest);
}

void CConvertClient::OnSendToWord()
{
    // The filter text does double duty: officeLength() searches it for the extension to choose the
    // unit, and OnNetReply() offers it in the save dialog. A translation therefore has to keep
    // "docx" in it, as the other two have to keep theirs.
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
    // Has to be set before postToHTTP(), which takes both the length unit and the save filter from
    // it rather than from an argument.
    pendingRequest = filter;
    if (!hasService()) {
        reportNoService();
        return;
    }
    InfaceBase dialog(pWindow, title);
    QUrl url = baseUrl();
    // Replaces any path in the configured address, so a service set up under a subfolder is still
    // called at the root.
    url.setPath(path);
    postToHTTP(dialog, url);
}

void CConvertClient::postToHTTP(InfaceBase &dialog, QUrl &url)
{
    dialog.setDpiValue(screenDpi(), printerDpi());
    if (DialogSeam::instance()->execDialog(&dialog) != QDialog::Accepted)
        return;
    // Looked up after the dialog has closed, so the picture comes from the document that is active
    // when the user confirms.
    CMyMdiSubWindow *window = activeWindow ? activeWindow() : nullptr;
    if (!window)
        return;
    const QRectF bound = window->getSelectedPictureBround();
    if (bound.width() <= 0 || bound.height() <= 0)
        return;
    const QImage picture = window->selectedItemsToImg(dialog.getOuputDpi(), true, true);
    if (picture.isNull())
        return;
    QJsonObject json;
    json.insert(QStringLiteral("img"), bmp_2_base64_string(picture, QStringLiteral("PNG")));
    // These are the lengths the picture is to have in the document, not its pixel counts. They do
    // not depend on the resolution chosen in the dialog, which only decides how finely the picture
    // is drawn.
    json.insert(QStringLiteral("imgw"), officeLength(bound.width(), pendingRequest));
    json.insert(QStringLiteral("imgh"), officeLength(bound.height(), pendingRequest));
    post(url, QJsonDocument(json).toJson(QJsonDocument::Compact), pendingRequest);
}

// Page units are hundredths of a millimetre, and each target gets its own unit: centimetres for
// docx, pixels at 96 per inch for xlsx, inches for pptx. A length of 4000 becomes "4", "151.181"
// and "1.5748", with at most six significant digits. Any other filter gives a null string.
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
    // Makes no service check of its own and relies on the one in post(). The picture goes out at
    // its own pixel size, with no resolution tag added here.
    postImage(picture.toImage(), filter);
}

void CConvertClient::postImage(const QImage &picture, const QString &filter)
{
    if (picture.isNull())
        return;
    QUrl url = baseUrl();
    url.setPath(QStringLiteral("/img"));
    QJsonObject json;
    json.insert(QStringLiteral("imgw"), QString::number(picture.width()));
    json.insert(QStringLiteral("imgh"), QString::number(picture.height()));
    // The two tables run in parallel, so an entry added to one needs its partner at the same index
    // in the other, and the loop bound raised. The first hit wins: a filter naming both bmp and
    // png is sent as BMP.
    static const char *const suffixes[] = {"bmp", "jpg", "tif", "gif", "png"};
    static const char *const styles[] = {"BMP", "JPEG", "TIFF", "GIF", "PNG"};
    QString style;
    for (int i = 0; i < 5; ++i) {
        if (filter.contains(QLatin1String(suffixes[i]))) {
            style = QLatin1String(styles[i]);
            break;
        }
    }
    // With no known suffix in the filter the key is left out altogether, and the picture is
    // encoded as BMP.
    if (!style.isEmpty())
        json.insert(QStringLiteral("imgStyle"), style);
    // GIF goes over the wire as PNG, which keeps the transparent background drawn for it. The
    // style key names the format wanted back; this one only settles how the upload is encoded.
    const QString encoding = (style == QLatin1String("GIF") || style == QLatin1String("PNG"))
                                 ? QStringLiteral("PNG")
                                 : QStringLiteral("BMP");
    json.insert(QStringLiteral("img"), bmp_2_base64_string(picture, encoding));
    post(url, QJsonDocument(json).toJson(QJsonDocument::Compact), filter);
}

QString CConvertClient::bmp_2_base64_string(const QImage &image, const QString &format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // Any format text without an upper-case "PNG" gives BMP. A null image is not written, so the
    // result is then an empty string.
    image.save(&buffer, format.contains(QLatin1String("PNG")) ? "PNG" : "BMP");
    return QString::fromLatin1(bytes.toBase64());
}

namespace {
// Names of the properties through which post() and its handlers speak to OnNetReply(). A property
// never set reads as false or as an empty string, so a reply that did not come from post() passes
// through as uncounted and without flags.
const char *const kFilterProperty = "sealExportFilter";
const char *const kTooLargeProperty = "sealReplyTooLarge";
const char *const kTimedOutProperty = "sealReplyTimedOut";
const char *const kCountedProperty = "sealReplyCounted";

// "30 秒" for whole seconds, else milliseconds.
QString durationText(int milliseconds)
{
    // 30000 is shown as 30 seconds, 1500 as 1500 milliseconds, so no fraction is ever rounded
    // away.
    return milliseconds % 1000 == 0
               ? CConvertClient::tr("%1 秒").arg(milliseconds / 1000)
               : CConvertClient::tr("%1 毫秒").arg(milliseconds);
}

// What went wrong, in the user's language; an answer of the service adds its HTTP status.
// The toolkit's own text (English, with the server's reason phrase) goes to the log only.
QString errorDescription(const QNetworkReply *reply)
{
    QString text;
    switch (reply->error()) {
    case QNetworkReply::ConnectionRefusedError:
        text = CConvertClient::tr("连接被拒绝，转换服务没有运行或地址不对");
        break;
    case QNetworkReply::RemoteHostClosedError:
        text = CConvertClient::tr("转换服务在答复之前关闭了连接");
        break;
    case QNetworkReply::HostNotFoundError:
        text = CConvertClient::tr("找不到转换服务的主机");
        break;
    case QNetworkReply::TimeoutError:
        text = CConvertClient::tr("连接转换服务超时");
        break;
    // abort() from the size and silence guards in post() ends in this error too, but OnNetReply()
    // sorts those out by their flags before it asks for a description.
    case QNetworkReply::OperationCanceledError:
        text = CConvertClient::tr("请求已取消");
        break;
    case QNetworkReply::SslHandshakeFailedError:
        text = CConvertClient::tr("无法建立安全连接（SSL 握手失败）");
        break;
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
        text = CConvertClient::tr("网络连接中断");
        break;
    case QNetworkReply::TooManyRedirectsError:
    case QNetworkReply::InsecureRedirectError:
        text = CConvertClient::tr("转换服务的重定向无法跟随");
        break;
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyConnectionClosedError:
    case QNetworkReply::ProxyNotFoundError:
    case QNetworkReply::ProxyTimeoutError:
    case QNetworkReply::ProxyAuthenticationRequiredError:
    case QNetworkReply::UnknownProxyError:
        text = CConvertClient::tr("无法通过代理服务器连接");
        break;
    case QNetworkReply::ContentAccessDenied:
        text = CConvertClient::tr("转换服务拒绝访问");
        break;
    case QNetworkReply::ContentOperationNotPermittedError:
    case QNetworkReply::OperationNotImplementedError:
        text = CConvertClient::tr("转换服务不支持这个请求");
        break;
    case QNetworkReply::ContentNotFoundError:
    case QNetworkReply::ContentGoneError:
        text = CConvertClient::tr("转换服务上没有这个路径");
        break;
    case QNetworkReply::AuthenticationRequiredError:
        text = CConvertClient::tr("转换服务要求身份验证");
        break;
    case QNetworkReply::ProtocolInvalidOperationError:
    case QNetworkReply::ContentConflictError:
    case QNetworkReply::UnknownContentError:
        text = CConvertClient::tr("转换服务认为请求有误");
        break;
    case QNetworkReply::InternalServerError:
    case QNetworkReply::UnknownServerError:
        text = CConvertClient::tr("转换服务内部出错");
        break;
    case QNetworkReply::ServiceUnavailableError:
        text = CConvertClient::tr("转换服务暂时不可用");
        break;
    case QNetworkReply::ProtocolUnknownError:
    case QNetworkReply::ProtocolFailure:
        text = CConvertClient::tr("与转换服务的通讯协议出错");
        break;
    default:
        text = CConvertClient::tr("网络错误（代码 %1）").arg(int(reply->error()));
        break;
    }
    // The attribute is invalid when no HTTP answer arrived, as with a refused connection; the text
    // then carries no status.
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (status.isValid() && status.toInt() > 0)
        text += CConvertClient::tr("（HTTP 状态 %1）").arg(status.toInt());
    return text;
}

// The service as the user set it up: scheme, host and port of a request.
QString serviceName(const QUrl &url)
{
    // User info is dropped along with the path, so a name or password in the address does not show
    // up in a box or on the status line.
    return url.adjusted(QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment
                        | QUrl::RemoveUserInfo)
        .toString();
}
} // namespace

void CConvertClient::post(const QUrl &url, const QByteArray &body, const QString &filter)
{
    // The setting is read afresh here, so it may have changed while a dialog was open. Returning
    // before anything is posted also keeps requestsOut untouched.
    if (!hasService()) {
        reportNoService();
        return;
    }
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    QNetworkReply *reply = pManager->post(request, body);
    // Set before control returns to the event loop, so they are in place when finished() arrives.
    // pendingRequest could not serve there, since a second export may have overwritten it.
    reply->setProperty(kFilterProperty, filter);
    reply->setProperty(kCountedProperty, true);
    requestStarted(url);
    // A reply larger than the cap is cut off as soon as its size is known or reached.
    const qint64 cap = maxReplyBytes;
    // The total is -1 while the length is unknown, and then only the bytes received count. The cap
    // is copied, so changing it later does not affect this guard on a running request.
    connect(reply, &QNetworkReply::downloadProgress, reply, [reply, cap](qint64 received, qint64 total) {
        if (received > cap || total > cap) {
            // The flag has to come before abort(), which emits finished() at once and so runs
            // OnNetReply() before returning. Set afterwards, it would be missed and the reply
            // reported as a cancelled request.
            reply->setProperty(kTooLargeProperty, true);
            reply->abort();
        }
    });
    // A service that sends nothing for the whole wait is given up on; every byte sent or
    // received starts the wait again.
    auto *silence = new QTimer(reply);
    // The timer is a child of the reply and goes away with it. With the default of 30000 ms,
    // progress 29 seconds after posting moves the deadline to second 59.
    silence->setSingleShot(true);
    silence->setInterval(replyTimeoutMs);
    connect(silence, &QTimer::timeout, reply, [reply] {
        reply->setProperty(kTimedOutProperty, true);
        reply->abort();
    });
    // Only a running timer is restarted. Progress signalled after finished() or after the timeout
    // must not set it going again on a reply that is done.
    const auto restart = [silence] {
        if (silence->isActive())
            silence->start();
    };
    connect(reply, &QNetworkReply::uploadProgress, silence, restart);
    connect(reply, &QNetworkReply::downloadProgress, silence, restart);
    connect(reply, &QNetworkReply::finished, silence, &QTimer::stop);
    silence->start();
}

void CConvertClient::requestStarted(const QUrl &url)
{
    // Cursor and event filter are put in place only on the step from 0 to 1, to match
    // requestEnded(), which takes them away on the step back to 0.
    if (requestsOut++ == 0) {
        QGuiApplication::setOverrideCursor(Qt::BusyCursor);
        if (pWindow)
            pWindow->installEventFilter(this);
    }
    // With several requests out the line names the service of the latest one, and it stays so
    // until all have ended.
    busyLine = tr("正在等待转换服务 %1 的答复……").arg(serviceName(url));
    if (auto *window = qobject_cast<QMainWindow *>(pWindow))
        window->statusBar()->showMessage(busyLine);
}

void CConvertClient::requestEnded()
{
    // The first test keeps the counter from going below zero. With two requests out, the first end
    // only lowers it to 1; the second brings it to 0 and clears the busy state.
    if (requestsOut <= 0 || --requestsOut > 0)
        return;
    QGuiApplication::restoreOverrideCursor();
    if (pWindow)
        pWindow->removeEventFilter(this);
    if (auto *window = qobject_cast<QMainWindow *>(pWindow))
        window->statusBar()->clearMessage();
}

bool CConvertClient::eventFilter(QObject *watched, QEvent *event)
{
    // Passing over menu entries sends the window empty status tips, which would wipe it.
    if (watched == pWindow && requestsOut > 0 && event->type() == QEvent::StatusTip
        && static_cast<QStatusTipEvent *>(event)->tip().isEmpty()) {
        // Tips with text still pass, so menu hints show as usual; the empty tip that follows them
        // brings the waiting line back.
        if (auto *window = qobject_cast<QMainWindow *>(pWindow))
            window->statusBar()->showMessage(busyLine);
        return true;
    }
    return QObject::eventFilter(watched, event);
}

void CConvertClient::reportTooLarge(const QUrl &url)
{
    const qint64 mb = 1024 * 1024;
    // The default of 268435456 bytes reads as 256 MB; a cap that is no whole number of megabytes,
    // such as 1500000, is given in bytes.
    const QString cap = maxReplyBytes % mb == 0 ? tr("%1 MB").arg(maxReplyBytes / mb)
                                                : tr("%1 字节").arg(maxReplyBytes);
    // Both values go into one arg() call, which fills the places together. Chained calls could
    // take a percent sequence inside the address for the second place.
    sealCritical(pWindow, tr("出错"),
                 tr("转换服务 %1 返回的文件超过 %2，没有保存。").arg(serviceName(url), cap));
}

void CConvertClient::reportTimeout(const QUrl &url)
{
    sealCritical(pWindow, tr("出错"),
                 tr("转换服务 %1 在 %2内没有答复，导出已取消，文件没有保存。")
                     .arg(serviceName(url), durationText(replyTimeoutMs)));
}

void CConvertClient::OnNetReply(QNetworkReply *reply)
{
    // Deletion is put off because this slot runs inside a signal of the reply, which is still read
    // below.
    reply->deleteLater();
    // The busy state ends before any box or dialog about this reply is shown.
    if (reply->property(kCountedProperty).toBool()) {
        // Cleared so that the same reply arriving again would not lower requestsOut twice.
        reply->setProperty(kCountedProperty, false);
        requestEnded();
    }
    const QString filter = reply->property(kFilterProperty).toString();
    // A reply given up on arrives here from inside its abort(), which stops the transfer only
    // once it returns: the box waits for the event loop, so no download runs on behind it.
    const QUrl url = reply->url();
    // Both flags are tested before error(), because an aborted reply carries an error as well and
    // would get the general message.
    if (reply->property(kTooLargeProperty).toBool()) {
        // The address is copied because the reply may be gone when the box opens. Naming this
        // object as context drops the call if the client is destroyed first.
        QTimer::singleShot(0, this, [this, url] { reportTooLarge(url); });
        return;
    }
    if (reply->property(kTimedOutProperty).toBool()) {
        qWarning("conversion service %s: no answer in %d ms", qPrintable(url.toString()),
                 replyTimeoutMs);
        QTimer::singleShot(0, this, [this, url] { reportTimeout(url); });
        return;
    }
    if (reply->error() != QNetworkReply::NoError) {
        qWarning("conversion service %s: %s", qPrintable(url.toString()),
                 qPrintable(reply->errorString()));
        sealCritical(pWindow, tr("出错"),
                     tr("转换服务 %1 没有完成导出，文件没有保存。\n详细信息：%2")
                         .arg(serviceName(url), errorDescription(reply)));
        return;
    }
    const QByteArray body = reply->readAll();
    // Checks the body itself, so the limit holds even when no progress signal came. A body of
    // exactly the cap is accepted.
    if (body.size() > maxReplyBytes) {
        reportTooLarge(url);
        return;
    }
    if (filter.contains(QLatin1String("ClipBoard")))
        return;
    // An answer without a body holds no file: saving it would leave an empty document.
    if (body.isEmpty()) {
        qWarning("conversion service %s: empty reply", qPrintable(url.toString()));
        sealCritical(pWindow, tr("出错"),
                     tr("转换服务 %1 返回的文件是空的，没有保存。").arg(serviceName(url)));
        return;
    }
    const QString dir = lastExportDir.isEmpty() ? QCoreApplication::applicationDirPath()
                                                : lastExportDir;
    const QString name = withFilterSuffix(
        DialogSeam::instance()->getSaveFileName(pWindow, tr("另存为"), dir, filter), filter);
    // With an empty name the reply is dropped and lastExportDir stays as it was.
    if (name.isEmpty())
        return;
    // Remembered before the file is written, so the next dialog opens in this folder even if
    // saving fails.
    lastExportDir = QFileInfo(name).absolutePath();
    // The reply written over an open document's file would replace that document's work.
    CMyMdiSubWindow *document = activeWindow ? activeWindow() : nullptr;
    if (document && document->isOpenDocumentFile(name)) {
        qWarning("export %s refused: the file is an open document", qPrintable(name));
        sealCritical(pWindow, tr("警告"), name + tr("是已打开的文档，不能覆盖！"));
        return;
    }
    // Written whole or not at all; a failure is told, not passed over.
    QSaveFile file(name);
    // Stays empty on success; each failing branch fills it, and the single report below covers
    // them all.
    QString failure;
    if (!file.open(QIODevice::WriteOnly)) {
        failure = file.errorString();
    } else if (file.write(body) != body.size() || !file.flush()
               || file.error() != QFileDevice::NoError) {
        // The buffered bytes are flushed here: commit() does not report a failure of its
        // last flush (a full disk) and would put a cut or empty file in place.
        failure = file.errorString();
        // The error text is taken first because cancelWriting() sets an error of its own. The
        // commit() that follows then discards the temporary file and leaves an existing target as
        // it was.
        file.cancelWriting();
        file.commit();
    } else if (!file.commit()) {
        failure = file.errorString();
    }
    if (!failure.isEmpty()) {
        qWarning("export %s: %s", qPrintable(name), qPrintable(failure));
        sealCritical(pWindow, tr("警告"),
                     tr("无法保存文件 %1：%2").arg(QFileInfo(name).fileName(), failure));
    }
}
