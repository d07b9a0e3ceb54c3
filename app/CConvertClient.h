#ifndef CCONVERTCLIENT_H
#define CCONVERTCLIENT_H

#include <QImage>
#include <QObject>
#include <QPixmap>
#include <QString>
#include <QUrl>

#include <functional>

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

    // The service's scheme, host and port; read from the setting "ConvertService/BaseUrl"
    // at construction.
    void setBaseUrl(const QUrl &url);
    QUrl baseUrl() const;
    // True when the address is an http or https address with a host. Without one nothing
    // is sent and the user is told where to set it up.
    bool hasService() const;
    // Largest reply body that is saved (bytes); a longer reply is cut off and refused.
    void setMaxReplyBytes(qint64 bytes) { maxReplyBytes = bytes; }
    qint64 maxReply() const { return maxReplyBytes; }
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

private:
    void sendOffice(const QString &filter, const QString &title, const QString &path);
    // Posts the body; the reply is saved with the given file filter, whatever later
    // exports set meanwhile.
    void post(const QUrl &url, const QByteArray &body, const QString &filter);
    // One box telling that no conversion service is set up and where to set it.
    void reportNoService();
    void reportTooLarge();
    double screenDpi() const;
    int printerDpi() const;

    QWidget *pWindow;
    QNetworkAccessManager *pManager;
    QUrl base;
    QPrinter *pPrinter = nullptr;
    std::function<CMyMdiSubWindow *()> activeWindow;
    qint64 maxReplyBytes = qint64(256) * 1024 * 1024;
};

#endif // CCONVERTCLIENT_H
