#ifndef CCONVERTCLIENT_H
#define CCONVERTCLIENT_H

#include <QImage>
#include <QObject>
#include <QPixmap>
#include <QString>
#include <QUrl>

#include <functional>
#include <optional>

class QNetworkAccessManager;
class QNetworkReply;
class QPrinter;
class QWidget;
class CMyMdiSubWindow;
class InfaceBase;

// Export of the active document's selection: to the clipboard, or as a picture posted to the
// conversion web service ("/img", "/docx", "/xls", "/power") whose reply body is saved where
// the user chooses. The main window owns it and routes its four export commands here.
class CConvertClient : public QObject
{
    Q_OBJECT
public:
    // window: parent of the boxes and dialogs and source of the screen resolution.
    // manager: the access manager to post through, not owned; its owner routes finished()
    // to OnNetReply. Without one the client makes, connects and owns its own.
    CConvertClient(QWidget *window, QObject *parent = nullptr,
                   QNetworkAccessManager *manager = nullptr);
    ~CConvertClient() override;

    // The service's scheme, host and port: the setting "ConvertService/BaseUrl", read at
    // each export so that a change to the settings file counts at once. An address set
    // here is used in place of the setting.
    void setBaseUrl(const QUrl &url);
    QUrl baseUrl() const;
    // True when the address is an http or https address with a host. Without one nothing
    // is sent and the user is told where to set it up.
    bool hasService() const;
    // Largest reply body that is saved (bytes); a longer reply is cut off and refused.
    void setMaxReplyBytes(qint64 bytes) { maxReplyBytes = bytes; }
    qint64 maxReply() const { return maxReplyBytes; }
    // How long a request may go without any answer from the service before it is
    // abandoned (milliseconds); each byte that arrives starts the wait anew.
    void setReplyTimeout(int milliseconds) { replyTimeoutMs = milliseconds; }
    int replyTimeout() const { return replyTimeoutMs; }
    // Requests posted and not yet answered. While there are any the program shows a busy
    // cursor and a status bar line naming the service.
    int requestsInFlight() const { return requestsOut; }
    // The shared printer whose resolution the option dialogs show (not owned; 600 without one).
    void setPrinter(QPrinter *printer);
    // How to find the active document window.
    void setActiveWindowSource(std::function<CMyMdiSubWindow *()> source);
    QNetworkAccessManager *networkManager() const { return pManager; }

    void OnExportImage();
    void OnSendToWord();
    void OnSendToExcel();
    void OnSendToPower();

    void postToHTTP(InfaceBase &dialog, QUrl &url);
    void postImgToHttp(QPixmap &picture, QString &filter);
    static QString bmp_2_base64_string(const QImage &image, const QString &format);
    // "imgw"/"imgh" text of a length in page units for the Office filter.
    static QString officeLength(double pageUnits, const QString &filter);

    QString pendingRequest;
    QString lastExportDir;

public slots:
    void OnNetReply(QNetworkReply *reply);

protected:
    // Keeps the status line standing while requests are out.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void sendOffice(const QString &filter, const QString &title, const QString &path);
    // Posts the body; the reply is saved with the given file filter, whatever later
    // exports set meanwhile.
    void post(const QUrl &url, const QByteArray &body, const QString &filter);
    // One box telling that no conversion service is set up and where to set it.
    void reportNoService();
    void reportTooLarge(const QUrl &url);
    void reportTimeout(const QUrl &url);
    // Posts an image already tagged with its resolution to "/img".
    void postImage(const QImage &picture, const QString &filter);
    // Busy cursor and status line while requests are out.
    void requestStarted(const QUrl &url);
    void requestEnded();
    double screenDpi() const;
    int printerDpi() const;

    QWidget *pWindow;
    QNetworkAccessManager *pManager;
    std::optional<QUrl> fixedBase;
    QPrinter *pPrinter = nullptr;
    std::function<CMyMdiSubWindow *()> activeWindow;
    qint64 maxReplyBytes = qint64(256) * 1024 * 1024;
    int replyTimeoutMs = 30000;
    int requestsOut = 0;
    QString busyLine;
};

#endif // CCONVERTCLIENT_H
