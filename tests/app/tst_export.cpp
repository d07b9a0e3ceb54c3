// Export through the conversion service against a loopback stub, and the option dialogs.
#include "app/CConvertClient.h"
#include "app/ExportImg.h"
#include "app/InfaceBase.h"
#include "app/MainWindow.h"
#include "app/shellfixture.h"
#include "document/CMyMdiSubWindow.h"
#include "document/DialogSeam.h"
#include "document/LabelGraphicsView.h"
#include "core/CWenZi.h"
#include "seals/CYuanGSeal.h"
#include "support/sealtest.h"

#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QNetworkAccessManager>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QSignalSpy>
#include <QStatusBar>
#include <QSpinBox>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>

namespace {
// One HTTP request as the stub received it.
struct Received
{
    // The first word of the request line, for example POST.
    QByteArray method;
    // The second word of the request line; the stub also uses it as the key for its replies and
    // delays.
    QByteArray path;
    // The header's value in the case it was sent in.
    QByteArray contentType;
    // Exactly as many bytes as the Content-Length header announced; empty when there was no such
    // header.
    QByteArray body;
};

// Loopback HTTP stub: records each request and answers with the set status and body.
class StubServer : public QTcpServer
{
public:
    // Each connection gets its own buffer, filled by readyRead until the header and the announced
    // body are complete. Then the request is recorded and answered, and the connection is closed.
    // It all runs on the test's thread, so the stub makes progress only while the test is in the
    // event loop, as in QTRY_COMPARE or qWait.
    StubServer()
    {
        connect(this, &QTcpServer::newConnection, this, [this] {
            // One newConnection signal can stand for several waiting connections, so they are
            // taken until none is left.
            while (QTcpSocket *socket = nextPendingConnection()) {
                // On the heap because it has to live across several calls of the lambda below; the
                // disconnected handler deletes it.
                auto *buffer = new QByteArray;
                connect(socket, &QTcpSocket::readyRead, this, [this, socket, buffer] {
                    buffer->append(socket->readAll());
                    const int end = buffer->indexOf("\r\n\r\n");
                    // The blank line that ends the header has not arrived yet: keep what is there
                    // and wait for the next readyRead.
                    if (end < 0)
                        return;
                    // Split at the line feed only; the carriage return left at the end of each
                    // line goes with the trimmed() calls.
                    const QList<QByteArray> lines = buffer->left(end).split('\n');
                    Received r;
                    const QList<QByteArray> first = lines[0].trimmed().split(' ');
                    // value() gives an empty array where the request line has too few words, while
                    // [] would be out of range.
                    r.method = first.value(0);
                    r.path = first.value(1);
                    qsizetype length = 0;
                    for (const QByteArray &line : lines) {
                        // Header names may come in any case, so the comparison uses a lower-case
                        // copy of the line.
                        const QByteArray l = line.trimmed().toLower();
                        if (l.startsWith("content-length:"))
                            length = l.mid(15).trimmed().toLongLong();
                        // Cut from the original line and not from the lower-case copy, to keep the
                        // value as sent. 13 is the length of "content-type:", as 15 above is that
                        // of "content-length:".
                        if (l.startsWith("content-type:"))
                            r.contentType = line.trimmed().mid(13).trimmed();
                    }
                    // The 4 is the blank line's \r\n\r\n. With the header ending at 120 and a
                    // length of 500 the request is complete at 624 bytes; below that the lambda
                    // returns, and the next call parses the header again from the start.
                    if (buffer->size() < end + 4 + length)
                        return;
                    r.body = buffer->mid(end + 4, length);
                    received << r;
                    // Emptied so that a later readyRead on this connection does not record the
                    // same request twice.
                    buffer->clear();
                    // The body is chosen when the request is complete, not when it is sent. A test
                    // may therefore reset reply or replyForPath while a delayed answer is still
                    // waiting.
                    const QByteArray body = replyForPath.value(r.path, reply);
                    // Content-Length tells the client the exact size, so an empty body is a
                    // complete answer and not a broken one.
                    const QByteArray answer = "HTTP/1.1 " + status + "\r\nContent-Type: application/octet-stream\r\n"
                                              "Content-Length: " + QByteArray::number(body.size())
                                              + "\r\nConnection: close\r\n\r\n" + body;
                    // Captures the answer by value, because the lambda may run long after this
                    // function has returned.
                    const auto send = [socket, answer] {
                        socket->write(answer);
                        socket->disconnectFromHost();
                    };
                    // The socket is the timer's context object: if the client gives up and the
                    // socket is deleted, the delayed answer is dropped instead of being written to
                    // a dead pointer.
                    if (delayForPath.contains(r.path))
                        QTimer::singleShot(delayForPath.value(r.path), socket, send);
                    else
                        send();
                });
                // deleteLater() and not delete, since the socket is still emitting its own signal
                // here.
                connect(socket, &QTcpSocket::disconnected, socket, [socket, buffer] {
                    delete buffer;
                    socket->deleteLater();
                });
            }
        });
    }
    // The port is assigned by listen(), so this address is usable only afterwards.
    QUrl url() const { return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(serverPort())); }

    // In order of completion; tests clear the list before they count.
    QList<Received> received;
    // The status line after the HTTP version. One stub serves the whole class, so a test that
    // changes this or reply puts the old value back.
    QByteArray status = "200 OK";
    QByteArray reply = "converted file";
    // Per path: a body of its own and a delay before answering (milliseconds).
    QHash<QByteArray, QByteArray> replyForPath;
    // A path missing here is answered at once.
    QHash<QByteArray, int> delayForPath;
};

// Runs the export dialogs as a user would: the hook sets controls, then OK or cancel.
class DialogDriver : public ScriptedDialogSeam
{
public:
    // Runs before the button is pressed, with the dialog already prepared by the caller. It can
    // read the presets and change the controls.
    std::function<void(QDialog *)> hook;
    bool ok = true;
    int runs = 0;
    // Takes the place of the dialog's own event loop: the dialog is not shown and nothing blocks.
    // The hook sets the controls, then the released signal of the chosen button runs the dialog's
    // own handler, which sets the result. A dialog of another kind gets no button press, and the
    // result it already has is returned.
    int execDialog(QDialog *dialog) override
    {
        ++runs;
        if (hook)
            hook(dialog);
        QPushButton *button = nullptr;
        if (auto *img = qobject_cast<ExportImg *>(dialog))
            button = ok ? img->okBtn : img->cancelBtn;
        else if (auto *send = qobject_cast<InfaceBase *>(dialog))
            button = ok ? send->okBtn : send->cancelBtn;
        // The signal is emitted directly, as no mouse event reaches a dialog that is not on
        // screen.
        if (button)
            emit button->released();
        return dialog->result();
    }
};

// A body that is not a JSON object gives an empty object, so the key checks of the caller fail
// rather than crash.
QJsonObject json(const Received &r)
{
    return QJsonDocument::fromJson(r.body).object();
}
} // namespace

// Checks the exports end to end: the options dialog, the picture drawn from the selection, the
// request as the stub receives it, and what becomes of the reply. The stub, one document window
// and one selected round seal are set up once in initTestCase and shared, so a test that changes
// the seal, its selection or the stub's answers has to undo that. Clients are made anew for each
// test by makeClient; tests of the whole program use a main window and its own client instead.
class TestExport : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void base64Encoding();
    void officeLengths_data();
    void officeLengths();
    void imageRequest_data();
    void imageRequest();
    void officeRequests_data();
    void officeRequests();
    void cancelledOfficeDialogStillSetsFilter();
    void imageExportThroughDialog();
    void clipboardExport();
    void inkBeyondTheFrameIsExported();
    void repliesKeepTheirFilters();
    void oversizedReplyRefused();
    void emptyPictureSendsNothing();
    void saveFailureWarns_data();
    void saveFailureWarns();
    void replySavedWhereChosen();
    void replyNameGetsTheSuffix_data();
    void replyNameGetsTheSuffix();
    void failedReplyShowsBox_data();
    void failedReplyShowsBox();
    void refusedConnectionShowsBox();
    void silentServiceTimesOut();
    void windowGoneWithRequestOut();
    void addressReadAtEachExport();
    void noDocumentNoRequest();
    void mainWindowCommands();
    void mainWindowReplySavedOnce();
    void replyNotWrittenOverOpenDocument_data();
    void replyNotWrittenOverOpenDocument();
    void exportImgDialog();
    void infaceBaseDialog();
    void renderDialogs();

private:
    QTemporaryDir settingsDir; // the settings file lives here, never in the user's folder
    StubServer server;
    // The same window that windowOwner holds, kept as a plain pointer for the lambdas that hand it
    // to the clients.
    CMyMdiSubWindow *window = nullptr;
    // The only seal on that window's page; it is selected for all tests but is deselected for a
    // moment in emptyPictureSendsNothing.
    CYuanGSeal *seal = nullptr;
    // Declared after the stub and the settings folder, so the window is destroyed before either of
    // them.
    std::unique_ptr<CMyMdiSubWindow> windowOwner;
    CConvertClient *makeClient(QObject *owner);
};

// Runs once before the tests. The order matters: the settings path is changed before a client can
// read it, and the server listens before its address is used.
void TestExport::initTestCase()
{
    QVERIFY(settingsDir.isValid());
    // Qt applies this path to QSettings objects created afterwards, so it has to come before the
    // first one.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir.path());
    QVERIFY(server.listen(QHostAddress::LocalHost));
    windowOwner = std::make_unique<CMyMdiSubWindow>();
    window = windowOwner.get();
    seal = new CYuanGSeal();
    QList<QGraphicsItem *> items{seal};
    window->getView()->addSealItems(items);
    seal->setSelected(true);
    // The exports work on the bounds of the selection; without a width they would have nothing to
    // draw and the later tests would mean little.
    QVERIFY(window->getSelectedBround().width() > 0);
}

// Builds a client aimed at the stub and at the shared window. It has no shared printer, and it
// belongs to owner: with a local QObject it is deleted at the end of the test, even when a check
// returns early.
CConvertClient *TestExport::makeClient(QObject *owner)
{
    auto *client = new CConvertClient(nullptr, owner);
    client->setBaseUrl(server.url());
    // The lambda looks up the window at each call, so the client stores no window pointer of its
    // own.
    client->setActiveWindowSource([this] { return window; });
    return client;
}

// The picture is encoded, decoded again and recognised by its first bytes. The format name is
// matched exactly: only "PNG" gives a PNG and the lower-case name falls back to BMP.
void TestExport::base64Encoding()
{
    QImage image(5, 3, QImage::Format_ARGB32);
    image.fill(Qt::red);
    const QByteArray png = QByteArray::fromBase64(
        CConvertClient::bmp_2_base64_string(image, QStringLiteral("PNG")).toLatin1());
    QVERIFY(png.startsWith("\x89PNG"));
    const QString bmpText = CConvertClient::bmp_2_base64_string(image, QStringLiteral("BMP"));
    // Line breaks in the text would end up escaped inside the JSON string of the request.
    QVERIFY(!bmpText.contains('\n'));
    const QByteArray bmp = QByteArray::fromBase64(bmpText.toLatin1());
    QVERIFY(bmp.startsWith("BM"));
    QCOMPARE(QImage::fromData(bmp).size(), QSize(5, 3));
    // "png" in lower case is not the PNG format.
    QVERIFY(QByteArray::fromBase64(CConvertClient::bmp_2_base64_string(image, "png").toLatin1())
                .startsWith("BM"));
}

// Units are hundredths of a millimetre. For 5000, which is 50 mm, Word gets centimetres (5), Excel
// pixels at 96 per inch (50 / 25.4 x 96 = 188.976) and PowerPoint inches (50 / 25.4 = 1.9685),
// each with up to six significant digits. A filter of none of the three gives an empty text.
void TestExport::officeLengths_data()
{
    QTest::addColumn<double>("units");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("text");
    QTest::newRow("word 50 mm") << 5000.0 << "word文档(*.docx)" << "5";
    QTest::newRow("spreadsheet 50 mm") << 5000.0 << "excel文档(*.xlsx)" << "188.976";
    QTest::newRow("presentation 50 mm") << 5000.0 << "PowerPoint演示文稿(*.pptx)" << "1.9685";
    QTest::newRow("word 42 mm") << 4200.0 << "word文档(*.docx)" << "4.2";
    QTest::newRow("spreadsheet 42 mm") << 4200.0 << "excel文档(*.xlsx)" << "158.74";
    QTest::newRow("presentation 42 mm") << 4200.0 << "PowerPoint演示文稿(*.pptx)" << "1.65354";
    QTest::newRow("no office filter") << 4200.0 << "图像文件(*.png)" << "";
}

void TestExport::officeLengths()
{
    QFETCH(double, units);
    QFETCH(QString, filter);
    QFETCH(QString, text);
    QCOMPARE(CConvertClient::officeLength(units, filter), text);
}

// Only GIF and PNG are sent as PNG bytes, the others as BMP. The style names the format wanted
// back, so for JPEG, TIFF and GIF it differs from the bytes sent. An empty style means that the
// key is left out.
void TestExport::imageRequest_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("style");
    QTest::addColumn<QByteArray>("magic");
    QTest::newRow("bmp") << "图像文件(*.bmp)" << "BMP" << QByteArray("BM");
    QTest::newRow("jpeg sends bmp bytes") << "图像文件(*.jpg)" << "JPEG" << QByteArray("BM");
    QTest::newRow("tiff") << "图像文件(*.tif)" << "TIFF" << QByteArray("BM");
    QTest::newRow("gif sends png bytes") << "图像文件(*.gif)" << "GIF" << QByteArray("\x89PNG");
    QTest::newRow("png") << "图像文件(*.png)" << "PNG" << QByteArray("\x89PNG");
    QTest::newRow("no format") << "ClipBoard" << "" << QByteArray("BM");
}

// Posts a picture straight to the client, without a dialog, and takes the request apart field by
// field.
void TestExport::imageRequest()
{
    QFETCH(QString, filter);
    QFETCH(QString, style);
    QFETCH(QByteArray, magic);
    QObject owner;
    CConvertClient *client = makeClient(&owner);
    ScriptedDialogSeam seam; // the reply's save dialog is cancelled
    server.received.clear();
    QPixmap picture(30, 20);
    picture.fill(Qt::red);
    client->postImgToHttp(picture, filter);
    // Posting only queues the request; the stub receives it once the event loop runs, hence the
    // wait.
    QTRY_COMPARE(server.received.size(), 1);
    const Received &r = server.received[0];
    QCOMPARE(r.method, QByteArray("POST"));
    QCOMPARE(r.path, QByteArray("/img"));
    QCOMPARE(r.contentType, QByteArray("application/json"));
    QVERIFY(!r.body.contains(' '));
    QVERIFY(!r.body.contains('\n'));
    const QJsonObject o = json(r);
    // Width and height travel as JSON strings; toString() on a JSON number would give an empty
    // text and fail here.
    QCOMPARE(o.value("imgw").toString(), QStringLiteral("30"));
    QCOMPARE(o.value("imgh").toString(), QStringLiteral("20"));
    QCOMPARE(o.contains("imgStyle"), !style.isEmpty());
    QCOMPARE(o.value("imgStyle").toString(), style);
    // The picture and its two sizes make 3 keys; a style makes it 4.
    QCOMPARE(o.size(), style.isEmpty() ? 3 : 4);
    const QByteArray bytes = QByteArray::fromBase64(o.value("img").toString().toLatin1());
    QVERIFY(bytes.startsWith(magic));
    QCOMPARE(QImage::fromData(bytes).size(), QSize(30, 20));
    // QJsonObject keeps its keys sorted, so parsing and writing the compact form again must give
    // the same bytes.
    QCOMPARE(r.body, QJsonDocument(o).toJson(QJsonDocument::Compact));
}

// One row per office command: the service path, the save filter, the dialog title and the length
// that the 42 mm seal has to be sent with.
void TestExport::officeRequests_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<QByteArray>("path");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("size"); // the 42 mm selection in the target's unit
    QTest::newRow("word") << 0 << QByteArray("/docx") << "word文档(*.docx)" << "导出到word" << "4.2";
    QTest::newRow("spreadsheet") << 1 << QByteArray("/xls") << "excel文档(*.xlsx)" << "导出到Execl" << "158.74";
    QTest::newRow("presentation") << 2 << QByteArray("/power") << "PowerPoint演示文稿(*.pptx)"
                                  << "导出到PowerPoint" << "1.65354";
}

// Follows one office export from the options to the save dialog. The hook first reads the title
// and the preset resolution and only then sets 150, so both the preset and the user's choice are
// seen.
void TestExport::officeRequests()
{
    QFETCH(int, command);
    QFETCH(QByteArray, path);
    QFETCH(QString, filter);
    QFETCH(QString, title);
    QFETCH(QString, size);
    QObject owner;
    CConvertClient *client = makeClient(&owner);
    DialogDriver seam;
    QString shownTitle;
    int presetDpi = 0;
    seam.hook = [&](QDialog *d) {
        shownTitle = d->windowTitle();
        auto *send = qobject_cast<InfaceBase *>(d);
        presetDpi = send->getOuputDpi();
        send->dpiSpin->setValue(150);
    };
    server.received.clear();
    if (command == 0)
        client->OnSendToWord();
    else if (command == 1)
        client->OnSendToExcel();
    else
        client->OnSendToPower();
    QCOMPARE(shownTitle, title);
    QCOMPARE(presetDpi, 600); // the printer's resolution without a shared printer
    // Set by the command itself; the save dialog at the end has to be offered the same filter.
    QCOMPARE(client->pendingRequest, filter);
    QTRY_COMPARE(server.received.size(), 1);
    const Received &r = server.received[0];
    QCOMPARE(r.path, path);
    QCOMPARE(r.contentType, QByteArray("application/json"));
    const QJsonObject o = json(r);
    // keys() is sorted, and there is no style key: the path alone tells the service what to make.
    QCOMPARE(o.keys(), QStringList({"img", "imgh", "imgw"}));
    const QRectF bound = window->getSelectedBround();
    QCOMPARE(bound.size(), QSizeF(4200, 4200)); // the default round seal, 42 mm
    // The length comes from the seal's size on paper, so the chosen 150 dpi changes the pixels but
    // not this value.
    QCOMPARE(o.value("imgw").toString(), size);
    QCOMPARE(o.value("imgh").toString(), size);
    const QImage picture = QImage::fromData(QByteArray::fromBase64(o.value("img").toString().toLatin1()));
    // An office picture keeps its transparency, so the page can show through around the seal.
    QVERIFY(picture.hasAlphaChannel());
    // Rendered at the chosen 150 dpi: about 150 / 25.4 pixels per millimetre.
    QVERIFY(qAbs(picture.width() - bound.width() / 2540.0 * 150) <= 6);
    // 150 dpi is 150 / 0.0254 = 5905.5 dots per metre, stored as the whole number 5905.
    QCOMPARE(picture.dotsPerMeterX(), 5905);
    // Waits for the reply to be handled while the client and the seam are still there.
    QTRY_COMPARE(seam.saveRequests.size(), 1);
    QCOMPARE(seam.saveRequests[0].filter, filter);
}

// The filter is recorded before the options are answered, so it changes even when the user
// cancels; no request follows.
void TestExport::cancelledOfficeDialogStillSetsFilter()
{
    QObject owner;
    CConvertClient *client = makeClient(&owner);
    DialogDriver seam;
    seam.ok = false;
    server.received.clear();
    client->OnSendToExcel();
    QCOMPARE(seam.runs, 1);
    QCOMPARE(client->pendingRequest, QStringLiteral("excel文档(*.xlsx)"));
    // An event that must not happen cannot be waited for, so the loop runs for a moment to let a
    // wrongly sent request arrive.
    QTest::qWait(50);
    QCOMPARE(server.received.size(), 0);
}

// Exports through the image dialog with changed controls and checks pixel size, style and
// resolution tag of the picture sent.
void TestExport::imageExportThroughDialog()
{
    QObject owner;
    CConvertClient *client = makeClient(&owner);
    DialogDriver seam;
    seam.hook = [](QDialog *d) {
        auto *img = qobject_cast<ExportImg *>(d);
        img->dpiSpin->setValue(600);
        // Row 1 of the format list is JPEG, as the filter checked below shows.
        img->formatList->setCurrentRow(1);
    };
    server.received.clear();
    client->OnExportImage();
    QCOMPARE(client->pendingRequest, QStringLiteral("图像文件(*.jpg)"));
    QTRY_COMPARE(server.received.size(), 1);
    const QJsonObject o = json(server.received[0]);
    const QRectF bound = window->getSelectedBround();
    // 42 mm at 600 dpi: int(4200 x 600 / 2540) = 992 pixels.
    QCOMPARE(bound.size(), QSizeF(4200, 4200));
    QCOMPARE(o.value("imgw").toString(), QStringLiteral("992"));
    QCOMPARE(o.value("imgh").toString(), QStringLiteral("992"));
    QCOMPARE(o.value("imgStyle").toString(), QStringLiteral("JPEG"));
    const QImage sent = QImage::fromData(QByteArray::fromBase64(o.value("img").toString().toLatin1()));
    // The corner lies outside the round seal. Sent as BMP it has to be white, not the black that
    // lost transparency can turn into.
    QCOMPARE(sent.pixelColor(0, 0), QColor(Qt::white)); // BMP keeps white
    // Tagged with the resolution it was drawn at: 600 dpi is 23622 dots per metre.
    QCOMPARE(sent.dotsPerMeterX(), 23622);
    QCOMPARE(sent.dotsPerMeterY(), 23622);
    QTRY_COMPARE(seam.saveRequests.size(), 1);
}

// Puts the picture on the clipboard while an earlier request is still out. The export itself sends
// nothing, and although it overwrites pendingRequest, the earlier reply must still be offered with
// its own filter.
void TestExport::clipboardExport()
{
    QObject owner;
    CConvertClient *client = makeClient(&owner);
    DialogDriver seam;
    // An earlier request still in flight when the clipboard export runs.
    client->pendingRequest = QStringLiteral("图像文件(*.png)");
    server.received.clear();
    QPixmap picture(10, 10);
    picture.fill(Qt::blue);
    client->postImgToHttp(picture, client->pendingRequest);
    seam.hook = [](QDialog *d) {
        auto *img = qobject_cast<ExportImg *>(d);
        // click() toggles the box and sends its signals as a user's click would, so the format
        // controls are disabled by the dialog's own code.
        img->clipboardCheck->click();
        QVERIFY(!img->formatList->isEnabled());
        QVERIFY(!img->formatEdit->isEnabled());
    };
    // Emptied first, so that an older picture cannot pass for the exported one.
    QGuiApplication::clipboard()->clear();
    client->OnExportImage();
    QCOMPARE(client->pendingRequest, QStringLiteral("ClipBoard"));
    const QImage copied = QGuiApplication::clipboard()->image();
    QVERIFY(!copied.isNull());
    QCOMPARE(copied.pixelColor(0, 0).alpha(), 0); // near-white made transparent
    // Drawn at the printer's 600 dpi and tagged so: a 42 mm seal stays 42 mm wide.
    QCOMPARE(copied.dotsPerMeterX(), 23622);
    QCOMPARE(copied.dotsPerMeterY(), 23622);
    // Counts replies as they finish; exactly one is due, that of the request posted above.
    QSignalSpy finished(client->networkManager(), &QNetworkAccessManager::finished);
    QTRY_COMPARE(finished.size(), 1);
    QCOMPARE(server.received.size(), 1); // only the earlier request
    // The earlier reply keeps the filter it was asked with.
    QCOMPARE(seam.saveRequests.size(), 1);
    QCOMPARE(seam.saveRequests[0].filter, QStringLiteral("图像文件(*.png)"));
}

// The round seal's first run moved 30 mm down, below its frame: the clipboard picture and
// the picture sent for a word-processor file hold it whole, at the chosen resolution, and
// the size sent with it is the picture's.
void TestExport::inkBeyondTheFrameIsExported()
{
    // Works on the shared seal: the run is moved down, and both its placements and the cached
    // picture have to be dropped or the old layout would be drawn.
    CWenZi *run = seal->GetDiYiWenZiPtr();
    const CWenZi kept = *run;
    run->dYOffset = 30;
    run->bPtsValid = false;
    seal->ResetImg();
    // Restores the run on each way out, since a failing check returns from the middle of the test
    // and the later tests use the same seal.
    auto restore = qScopeGuard([&] {
        *run = kept;
        run->bPtsValid = false;
        seal->ResetImg();
    });
    QObject owner;
    CConvertClient *client = makeClient(&owner);
    DialogDriver seam;
    // One hook for both exports: the image dialog is switched to the clipboard, the office dialog
    // is set to 100 dpi.
    seam.hook = [](QDialog *d) {
        if (auto *img = qobject_cast<ExportImg *>(d))
            img->clipboardCheck->click();
        else if (auto *send = qobject_cast<InfaceBase *>(d))
            send->dpiSpin->setValue(100);
    };
    QGuiApplication::clipboard()->clear();
    client->OnExportImage();
    // Converted so that alpha can be read the same way whatever format the clipboard hands back.
    const QImage copied = QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_ARGB32);
    // 600 dpi: the 42 mm frame is 992 pixels; the run's ends reach about 20 mm lower.
    QCOMPARE(copied.width(), 992);
    // 20 mm at 600 dpi are about 472 pixels, so 400 beyond the frame leaves room for the shape of
    // the characters.
    QVERIFY2(copied.height() > 992 + 400, qPrintable(QString::number(copied.height())));
    // The bottom row must be free of ink. Any visible pixel there would mean that the picture ends
    // in the middle of a character.
    int inkOnEdge = 0;
    for (int x = 0; x < copied.width(); ++x)
        inkOnEdge += copied.pixelColor(x, copied.height() - 1).alpha() > 0;
    QCOMPARE(inkOnEdge, 0);
    QCOMPARE(copied.dotsPerMeterY(), 23622);

    server.received.clear();
    client->OnSendToWord();
    QTRY_COMPARE(server.received.size(), 1);
    const QJsonObject o = json(server.received[0]);
    const QImage sent =
        QImage::fromData(QByteArray::fromBase64(o.value("img").toString().toLatin1()))
            .convertToFormat(QImage::Format_ARGB32);
    // The size in millimetres for the word processor is the picture's at 100 dpi.
    const double heightMm = o.value("imgh").toString().toDouble() * 10;
    // The run moved down only, so the width is still that of the 42 mm frame.
    QCOMPARE(o.value("imgw").toString(), QStringLiteral("4.2"));
    // The height must grow by more than 17 mm, beyond what rounding or a margin could explain.
    QVERIFY2(heightMm > 42 + 17, qPrintable(QString::number(heightMm)));
    // The picture is 4 pixels larger than the bare size. A height of 62 mm, for example, gives 62
    // / 25.4 x 100 = 244.09, plus 4 and cut to 248.
    QCOMPARE(sent.height(), int(heightMm / 25.4 * 100 + 4));
    inkOnEdge = 0;
    for (int x = 0; x < sent.width(); ++x)
        inkOnEdge += sent.pixelColor(x, sent.height() - 1).alpha() > 0;
    QCOMPARE(inkOnEdge, 0);
    QTRY_COMPARE(seam.saveRequests.size(), 1);
}

// Two requests are out together and their replies come back in the opposite order. Each reply has
// to keep the filter of its own request instead of the one set last.
void TestExport::repliesKeepTheirFilters()
{
    QObject owner;
    CConvertClient *client = makeClient(&owner);
    QTemporaryDir dir;
    DialogDriver seam;
    seam.hook = [](QDialog *d) {
        if (auto *img = qobject_cast<ExportImg *>(d))
            img->formatList->setCurrentRow(4); // png
    };
    // Answers are used in the order of the save dialogs, not of the exports, so the spreadsheet's
    // name comes first.
    seam.fileAnswers << dir.filePath("first.xlsx") << dir.filePath("second.png");
    server.received.clear();
    // Holds the picture back for 400 ms, long enough for the spreadsheet's reply to overtake it.
    server.delayForPath.insert("/img", 400);
    server.replyForPath.insert("/img", "PNG reply");
    server.replyForPath.insert("/xls", "XLSX reply");
    client->OnExportImage();  // slow
    client->OnSendToExcel();  // answered first
    QTRY_COMPARE(seam.saveRequests.size(), 2);
    // The stub is shared, so the delays and bodies of this test are taken out again.
    server.delayForPath.clear();
    server.replyForPath.clear();
    QCOMPARE(seam.saveRequests[0].filter, QStringLiteral("excel文档(*.xlsx)"));
    QCOMPARE(seam.saveRequests[1].filter, QStringLiteral("图像文件(*.png)"));
    QFile first(dir.filePath("first.xlsx")), second(dir.filePath("second.png"));
    QVERIFY(first.open(QIODevice::ReadOnly));
    QVERIFY(second.open(QIODevice::ReadOnly));
    // The contents tell whether a reply was written under the other one's name.
    QCOMPARE(first.readAll(), QByteArray("XLSX reply"));
    QCOMPARE(second.readAll(), QByteArray("PNG reply"));
}

// The cap is inclusive: 1000 bytes pass with a cap of 1000 and 1001 are refused.
void TestExport::oversizedReplyRefused()
{
    QObject owner;
    CConvertClient *client = makeClient(&owner);
    // The default cap is 256 MiB, which is 268435456 bytes; the test lowers it to keep the replies
    // small.
    QCOMPARE(client->maxReply(), qint64(256) * 1024 * 1024);
    client->setMaxReplyBytes(1000);
    ScriptedDialogSeam seam;
    QPixmap picture(4, 4);
    picture.fill(Qt::red);
    QString filter = QStringLiteral("图像文件(*.png)");
    // Just at the cap: saved (cancelled here); one byte over: refused with a message.
    server.reply = QByteArray(1000, 'x');
    client->postImgToHttp(picture, filter);
    // The save dialog appears but has no answer queued, so it is cancelled and no file is written.
    QTRY_COMPARE(seam.saveRequests.size(), 1);
    QVERIFY(seam.messages.isEmpty());
    server.reply = QByteArray(1001, 'x');
    client->postImgToHttp(picture, filter);
    QTRY_COMPARE(seam.messages.size(), 1);
    server.reply = "converted file";
    QCOMPARE(seam.messages[0].title, QStringLiteral("出错"));
    QCOMPARE(seam.messages[0].text, QStringLiteral("转换服务 %1 返回的文件超过 1000 字节，没有保存。")
                                        .arg(server.url().toString()));
    // Still the one request from the first reply: the refused one was not offered for saving.
    QCOMPARE(seam.saveRequests.size(), 1);
}

// Nothing to draw means no request and no message, both for a null picture handed over directly
// and for an export without a selection.
void TestExport::emptyPictureSendsNothing()
{
    QObject owner;
    CConvertClient *client = makeClient(&owner);
    DialogDriver seam;
    server.received.clear();
    QPixmap none;
    QString filter = QStringLiteral("图像文件(*.png)");
    client->postImgToHttp(none, filter);
    // A selection without size (nothing selected) sends nothing either, after the user
    // said OK to the options.
    seal->setSelected(false);
    client->OnExportImage();
    client->OnSendToWord();
    // Selected again before the checks that could end the test, since the other tests need the
    // selection.
    seal->setSelected(true);
    // Both exports showed their options first; the missing selection is noticed only after OK.
    QCOMPARE(seam.runs, 2);
    QTest::qWait(100);
    QCOMPARE(server.received.size(), 0);
    QVERIFY(seam.messages.isEmpty());
}

// The full disk is tried with and without an older file, because a save that truncates its target
// first would pass the one and lose the data of the other.
void TestExport::saveFailureWarns_data()
{
    QTest::addColumn<QString>("place"); // "missing folder" or "full disk"
    QTest::addColumn<bool>("older");    // a file of that name is there already
    QTest::newRow("a folder that is not there") << "missing folder" << false;
    QTest::newRow("a full disk") << "full disk" << false;
    QTest::newRow("a full disk, an older file there") << "full disk" << true;
}

// A reply that cannot be saved is told; no empty or cut file is left, an older one stays.
void TestExport::saveFailureWarns()
{
    QFETCH(QString, place);
    QFETCH(bool, older);
    QTemporaryDir dir;
    QString folder = dir.filePath("missing-folder");
    const QString disk = dir.filePath("disk");
    struct Unmount
    {
        QString folder;
        bool mounted = false;
        // Runs on every return from the test. The object is declared after the temporary folder
        // and so destroyed before it, which frees the mount point before the folder is removed.
        ~Unmount()
        {
            if (mounted)
                QProcess::execute(QStringLiteral("umount"), {folder});
        }
    } unmount{disk};
    const QByteArray olderBytes("an older picture");
    if (place == "full disk") {
        // One 4 KB page, filled but for what the older file takes (needs root and tmpfs).
        unmount.mounted = QDir().mkpath(disk)
                          && QProcess::execute(QStringLiteral("mount"),
                                               {"-t", "tmpfs", "-o", "size=4k", "tmpfs", disk})
                                 == 0;
        // Without the right to mount, the row is skipped instead of failing.
        if (!unmount.mounted)
            QSKIP("no small file system can be mounted here (needs root and tmpfs)");
        folder = disk;
        QFile filler(disk + "/filler");
        QVERIFY(filler.open(QIODevice::WriteOnly));
        // 4096 bytes take the whole file system. With an older file the filler stays empty, since
        // that file then takes the one page there is.
        filler.write(QByteArray(older ? 0 : 4096, 'f'));
        filler.close();
        if (older) {
            QFile file(disk + "/out.png");
            QVERIFY(file.open(QIODevice::WriteOnly));
            QCOMPARE(file.write(olderBytes), olderBytes.size());
        }
    }
    const QString target = folder + "/out.png";
    QObject owner;
    CConvertClient *client = makeClient(&owner);
    ScriptedDialogSeam seam;
    seam.fileAnswers << target;
    QPixmap picture(4, 4);
    picture.fill(Qt::red);
    QString filter = QStringLiteral("图像文件(*.png)");
    // Announced before the request is posted; the test also fails if this warning does not come.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^export .*out.png: "));
    client->postImgToHttp(picture, filter);
    QTRY_COMPARE(seam.messages.size(), 1);
    QCOMPARE(seam.messages[0].title, QStringLiteral("警告"));
    QVERIFY(seam.messages[0].text.contains(QStringLiteral("out.png")));
    if (older) {
        QFile file(target);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The older file has to keep its full content, so the target may be replaced only after
        // the new data has been written.
        QCOMPARE(file.readAll(), olderBytes);
    } else {
        QVERIFY(!QFile::exists(target));
    }
    if (place == "full disk") {
        // Hidden files are listed as well, so a temporary file left under a dotted name would show
        // up.
        const QStringList left = QDir(disk).entryList(QDir::Files | QDir::Hidden);
        QCOMPARE(left, older ? QStringList({"filler", "out.png"}) : QStringList{"filler"});
    }
}

// A reply replaces the chosen file completely, and the folder of that file becomes the starting
// point of the next save dialog.
void TestExport::replySavedWhereChosen()
{
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir("first"));
    const QString target = dir.path() + "/first/out.docx";
    QFile longer(target);
    QVERIFY(longer.open(QIODevice::WriteOnly));
    // The older file is 1000 bytes long and the reply 9, so bytes left over from the old content
    // would show in the comparison.
    longer.write(QByteArray(1000, 'x'));
    longer.close();

    QObject owner;
    CConvertClient *client = makeClient(&owner);
    ScriptedDialogSeam seam;
    seam.fileAnswers << target;
    // The length is given because the body contains a zero byte, at which a plain C string would
    // end: 4 + 1 + 4 = 9 bytes. The reply must be stored as binary data.
    server.reply = QByteArray("DOCX\0body", 9);
    client->pendingRequest = QStringLiteral("word文档(*.docx)");
    QPixmap picture(4, 4);
    picture.fill(Qt::red);
    client->postImgToHttp(picture, client->pendingRequest);
    QTRY_COMPARE(seam.saveRequests.size(), 1);
    QCOMPARE(seam.saveRequests[0].caption, QStringLiteral("另存为"));
    // With nothing saved yet, the dialog starts in the program's own folder.
    QCOMPARE(seam.saveRequests[0].dir, QCoreApplication::applicationDirPath());
    QCOMPARE(seam.saveRequests[0].filter, QStringLiteral("word文档(*.docx)"));
    QFile saved(target);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QCOMPARE(saved.readAll(), QByteArray("DOCX\0body", 9));
    saved.close();
    QCOMPARE(client->lastExportDir, dir.path() + "/first");

    // The second reply's dialog starts where the first was saved; cancelling saves nothing.
    client->postImgToHttp(picture, client->pendingRequest);
    QTRY_COMPARE(seam.saveRequests.size(), 2);
    QCOMPARE(seam.saveRequests[1].dir, dir.path() + "/first");
    // The cancelled dialog leaves the remembered folder as it was.
    QCOMPARE(client->lastExportDir, dir.path() + "/first");
    server.reply = "converted file";
}

// The suffix is taken from the pattern in the filter. The last row types it already, and it must
// not be added a second time.
void TestExport::replyNameGetsTheSuffix_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    QTest::newRow("word") << "word文档(*.docx)" << "报告" << "报告.docx";
    QTest::newRow("excel") << "excel文档(*.xlsx)" << "表" << "表.xlsx";
    QTest::newRow("powerpoint") << "PowerPoint演示文稿(*.pptx)" << "演示" << "演示.pptx";
    QTest::newRow("picture") << "图像文件(*.png)" << "印章" << "印章.png";
    QTest::newRow("picture with its suffix") << "图像文件(*.jpg)" << "印章.jpg" << "印章.jpg";
}

void TestExport::replyNameGetsTheSuffix()
{
    // A name typed without a suffix is saved with the filter's, so the file shows up
    // where the user looks for it.
    QFETCH(QString, filter);
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    QTemporaryDir dir;
    QObject owner;
    CConvertClient *client = makeClient(&owner);
    ScriptedDialogSeam seam;
    seam.fileAnswers << dir.filePath(typed);
    client->pendingRequest = filter;
    QPixmap picture(4, 4);
    picture.fill(Qt::red);
    client->postImgToHttp(picture, client->pendingRequest);
    QTRY_COMPARE(seam.saveRequests.size(), 1);
    // Exactly one file with the completed name: the folder must not also hold one under the name
    // as typed.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{stored});
    QFile saved(dir.filePath(stored));
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QCOMPARE(saved.readAll(), server.reply);
}

// Three rows fail by their HTTP status, each with its own detail line; the first is a success with
// no content. What the server wrote in its body, such as "Traceback", does not appear in the
// expected text.
void TestExport::failedReplyShowsBox_data()
{
    QTest::addColumn<QByteArray>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("text"); // %1: the service
    QTest::newRow("empty body") << QByteArray("200 OK") << QByteArray()
                                << "转换服务 %1 返回的文件是空的，没有保存。";
    QTest::newRow("server error")
        << QByteArray("500 Internal Server Error") << QByteArray("Traceback")
        << "转换服务 %1 没有完成导出，文件没有保存。\n详细信息：转换服务内部出错（HTTP 状态 500）";
    QTest::newRow("no such path")
        << QByteArray("404 Not Found") << QByteArray()
        << "转换服务 %1 没有完成导出，文件没有保存。\n详细信息：转换服务上没有这个路径（HTTP 状态 404）";
    QTest::newRow("unavailable")
        << QByteArray("503 Service Unavailable") << QByteArray("busy")
        << "转换服务 %1 没有完成导出，文件没有保存。\n详细信息：转换服务暂时不可用（HTTP 状态 503）";
}

// A reply that holds no file is one "出错" box in Chinese naming the service; nothing is
// offered for saving and the export folder stays.
void TestExport::failedReplyShowsBox()
{
    QFETCH(QByteArray, status);
    QFETCH(QByteArray, body);
    QFETCH(QString, text);
    QObject owner;
    CConvertClient *client = makeClient(&owner);
    ScriptedDialogSeam seam;
    // The stub sends this status line and body for the request posted below; both go back to the
    // defaults once the box has appeared.
    server.status = status;
    server.reply = body;
    client->pendingRequest = QStringLiteral("图像文件(*.png)");
    QPixmap picture(4, 4);
    picture.fill(Qt::red);
    client->postImgToHttp(picture, client->pendingRequest);
    QTRY_COMPARE(seam.messages.size(), 1);
    server.status = "200 OK";
    server.reply = "converted file";
    QCOMPARE(seam.messages[0].title, QStringLiteral("出错"));
    QCOMPARE(seam.messages[0].icon, QMessageBox::Critical);
    QCOMPARE(seam.messages[0].text, text.arg(server.url().toString()));
    // Gives a second box time to appear, as one failure must be told only once.
    QTest::qWait(50);
    QCOMPARE(seam.messages.size(), 1);
    QCOMPARE(seam.saveRequests.size(), 0);
    QVERIFY(client->lastExportDir.isEmpty());
}

// No server answers at all here, so the detail line comes from the network error and not from an
// HTTP status. The box keeps the same first line as for a failed reply.
void TestExport::refusedConnectionShowsBox()
{
    QObject owner;
    CConvertClient *client = makeClient(&owner);
    ScriptedDialogSeam seam;
    client->setBaseUrl(QUrl("http://127.0.0.1:1")); // nothing listens there
    QPixmap picture(4, 4);
    picture.fill(Qt::red);
    QString filter = QStringLiteral("图像文件(*.png)");
    client->postImgToHttp(picture, filter);
    QTRY_COMPARE(seam.messages.size(), 1);
    QCOMPARE(seam.messages[0].title, QStringLiteral("出错"));
    QCOMPARE(seam.messages[0].text,
             QStringLiteral("转换服务 http://127.0.0.1:1 没有完成导出，文件没有保存。\n"
                            "详细信息：连接被拒绝，转换服务没有运行或地址不对"));
    QCOMPARE(seam.saveRequests.size(), 0);
}

// A service that takes the request and never answers: while it is out the window shows a
// busy cursor and a status line naming the service; when the wait is over one box says so.
void TestExport::silentServiceTimesOut()
{
    // Uses a real main window, because the status line and the shortcut belong to it.
    ShownMainWindow main;
    QVERIFY(main.exposed);
    main.OnNewFile();
    CMyMdiSubWindow *doc = main.getActiveMdiSubWin();
    auto *round = new CYuanGSeal();
    putOnPage(doc, {round});
    selectOnly(doc, {round});
    CConvertClient *client = main.convertClient();
    // The default wait is 30 seconds; it is cut to half a second below so that the test does not
    // have to sit it out.
    QCOMPARE(client->replyTimeout(), 30000);
    client->setBaseUrl(server.url());
    client->setReplyTimeout(500);
    DialogDriver seam;
    server.received.clear();
    server.delayForPath.insert("/docx", 600000); // far beyond the test

    main.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&main));
    QWindow *focused = QGuiApplication::focusWindow();
    QCOMPARE(focused, main.windowHandle());
    // Sent to the native window, so that the key takes the same way as a real one and reaches the
    // shortcut handling.
    QTest::keyClick(focused, Qt::Key_W, Qt::ControlModifier);
    QCOMPARE(seam.runs, 1); // the options, answered 开始导出
    QTRY_COMPARE(server.received.size(), 1);
    QCOMPARE(client->requestsInFlight(), 1);
    // overrideCursor() is null when none is set, so this has to be checked before the shape is
    // read.
    QVERIFY(QGuiApplication::overrideCursor());
    QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::BusyCursor);
    const QString service = server.url().toString();
    QCOMPARE(main.statusBar()->currentMessage(),
             QStringLiteral("正在等待转换服务 %1 的答复……").arg(service));
    // Going through a menu meanwhile, as a user may, leaves the line standing.
    QMenuBar *bar = main.menuBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(main.editMenu.menuAction()).center());
    QTRY_VERIFY(main.editMenu.isVisible());
    // Hovering over an entry makes Qt send status tips, which can replace or clear a temporary
    // message in the status bar. The waiting line has to survive that.
    QTest::mouseMove(&main.editMenu, main.editMenu.actionGeometry(&main.copyAct).center());
    QTRY_COMPARE(main.editMenu.activeAction(), &main.copyAct);
    QTest::keyClick(&main.editMenu, Qt::Key_Escape);
    QTRY_VERIFY(!main.editMenu.isVisible());
    QCOMPARE(main.statusBar()->currentMessage(),
             QStringLiteral("正在等待转换服务 %1 的答复……").arg(service));
    QVERIFY(seam.messages.isEmpty());

    // Comes once the 500 ms are over, well within the default patience of QTRY_COMPARE.
    QTRY_COMPARE(seam.messages.size(), 1);
    // Taken out for the tests that follow; the answer already under way is tied to its socket.
    server.delayForPath.clear();
    QCOMPARE(seam.messages[0].title, QStringLiteral("出错"));
    QCOMPARE(seam.messages[0].icon, QMessageBox::Critical);
    QCOMPARE(seam.messages[0].text,
             QStringLiteral("转换服务 %1 在 500 毫秒内没有答复，导出已取消，文件没有保存。").arg(service));
    // The count, the cursor and the status line are all set back together, or the window would
    // look busy for good.
    QCOMPARE(client->requestsInFlight(), 0);
    QVERIFY(!QGuiApplication::overrideCursor());
    QVERIFY(main.statusBar()->currentMessage().isEmpty());
    // Aborting a request also finishes it, so this waits to see that the same failure is not
    // reported a second time.
    QTest::qWait(100);
    QCOMPARE(seam.messages.size(), 1);
    QCOMPARE(seam.saveRequests.size(), 0);
}

// The program ends while the service still has the request: no box, no busy cursor left.
void TestExport::windowGoneWithRequestOut()
{
    // Lives outside the block of the window, so a box opened while the window is being destroyed
    // would still be recorded.
    DialogDriver seam;
    server.received.clear();
    server.delayForPath.insert("/docx", 600000);
    {
        ShownMainWindow main;
        main.OnNewFile();
        CMyMdiSubWindow *doc = main.getActiveMdiSubWin();
        auto *round = new CYuanGSeal();
        putOnPage(doc, {round});
        selectOnly(doc, {round});
        main.convertClient()->setBaseUrl(server.url());
        main.sendToWordAct.trigger();
        QTRY_COMPARE(server.received.size(), 1);
        QVERIFY(QGuiApplication::overrideCursor());
        // Marked unmodified, so that the window can go without a question about saving.
        doc->getView()->setDocModify(false);
    }
    server.delayForPath.clear();
    // The override cursor belongs to the application and not to the window, so it would stay if
    // the client did not take it back.
    QVERIFY(!QGuiApplication::overrideCursor());
    QTest::qWait(50);
    QVERIFY(seam.messages.isEmpty());
}

// The address is the one in the settings file when the export runs: set while the program
// runs, as the message tells, it counts at the next export.
void TestExport::addressReadAtEachExport()
{
    const QString file = QSettings().fileName();
    // Stops the test before it writes anything, should the settings file not lie in the temporary
    // folder.
    QVERIFY2(file.startsWith(settingsDir.path()), qPrintable(file));
    // Replaces the whole file; it is closed when the lambda returns, so the next export finds the
    // text on disk. A failing check in here leaves only the lambda.
    const auto writeSettings = [&file](const QString &text) {
        QVERIFY(QDir().mkpath(QFileInfo(file).path()));
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(text.toUtf8());
    };
    StubServer other;
    QVERIFY(other.listen(QHostAddress::LocalHost));
    QObject owner;
    // Made without makeClient and without setBaseUrl, as an address set in code would hide the one
    // from the settings.
    auto *client = new CConvertClient(nullptr, &owner);
    client->setActiveWindowSource([this] { return window; });
    DialogDriver seam;
    server.received.clear();

    client->OnSendToWord();
    // With no address in the settings the export ends in a message; no request is sent.
    QCOMPARE(seam.messages.size(), 1);
    QVERIFY(seam.messages[0].text.contains(QStringLiteral("没有设置转换服务")));

    writeSettings(QStringLiteral("[ConvertService]\nBaseUrl=%1\n").arg(server.url().toString()));
    client->OnSendToWord();
    QTRY_COMPARE(server.received.size(), 1);
    QCOMPARE(server.received[0].path, QByteArray("/docx"));

    // Another service, written one character longer so the change shows in the file's size.
    writeSettings(QStringLiteral("[ConvertService]\nBaseUrl=%1/\n").arg(other.url().toString()));
    client->OnSendToExcel();
    QTRY_COMPARE(other.received.size(), 1);
    // The address ends in a slash this time, and the path must still have a single one.
    QCOMPARE(other.received[0].path, QByteArray("/xls"));
    // The first service gets nothing more, so the new address replaced the old one within the same
    // client.
    QCOMPARE(server.received.size(), 1);
    QTRY_COMPARE(seam.saveRequests.size(), 2);
    QCOMPARE(seam.messages.size(), 1);
    // Removed so that later clients do not pick up this address.
    QFile::remove(file);
}

// The two kinds of export differ when no document is open: the image export stops before its
// dialog, while the office export shows its options and sends nothing after OK.
void TestExport::noDocumentNoRequest()
{
    QObject owner;
    auto *client = new CConvertClient(nullptr, &owner);
    client->setBaseUrl(server.url());
    client->setActiveWindowSource([] { return nullptr; });
    DialogDriver seam;
    server.received.clear();
    client->OnExportImage();
    QCOMPARE(seam.runs, 0); // the image dialog is not shown
    client->OnSendToPower();
    QCOMPARE(seam.runs, 1);
    QTest::qWait(50);
    QCOMPARE(server.received.size(), 0);
}

// Checks the wiring of the main window's commands. The dialogs are cancelled, so only the preset
// resolution and the recorded filter are of interest.
void TestExport::mainWindowCommands()
{
    MainWindow main;
    main.convertClient()->setBaseUrl(server.url());
    DialogDriver seam;
    seam.ok = false;
    int preset = 0;
    seam.hook = [&](QDialog *d) {
        if (auto *send = qobject_cast<InfaceBase *>(d))
            preset = send->getOuputDpi();
    };
    main.OnSendToWord();
    QCOMPARE(seam.runs, 1);
    QCOMPARE(preset, 600); // the shared printer's resolution
    auto *client = main.findChild<CConvertClient *>();
    QVERIFY(client);
    QCOMPARE(client->pendingRequest, QStringLiteral("word文档(*.docx)"));
    main.OnSendToExcel();
    // The second command has to use the client of the first; one per command would split the
    // pending filter and the remembered folder.
    QCOMPARE(main.findChildren<CConvertClient *>().size(), 1);
    QCOMPARE(client->pendingRequest, QStringLiteral("excel文档(*.xlsx)"));
    main.OnExportImage(); // no document: no dialog
    QCOMPARE(seam.runs, 2);
}

// Exports once through the menu action and checks that one request leads to one save dialog and
// one file, as a handler connected twice would treat the reply twice.
void TestExport::mainWindowReplySavedOnce()
{
    ShownMainWindow main;
    QVERIFY(main.exposed);
    main.OnNewFile();
    CMyMdiSubWindow *doc = main.getActiveMdiSubWin();
    QVERIFY(doc);
    auto *round = new CYuanGSeal();
    putOnPage(doc, {round});
    selectOnly(doc, {round});
    main.convertClient()->setBaseUrl(server.url());
    QTemporaryDir dir;
    const QString target = dir.path() + "/out.docx";
    DialogDriver seam;
    seam.fileAnswers << target;
    server.received.clear();
    server.reply = "DOCX body";

    main.sendToWordAct.trigger();
    QTRY_COMPARE(seam.saveRequests.size(), 1);
    QCOMPARE(server.received.size(), 1);
    QCOMPARE(server.received[0].path, QByteArray("/docx"));
    QCOMPARE(seam.saveRequests[0].filter, QStringLiteral("word文档(*.docx)"));
    QFile saved(target);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QCOMPARE(saved.readAll(), QByteArray("DOCX body"));
    // The window's one access manager carried the request, and its reply was treated once.
    QVERIFY(main.findChildren<QNetworkAccessManager *>().isEmpty());
    // Leaves time for a second treatment of the same reply before counting again.
    QTest::qWait(100);
    QCOMPARE(seam.saveRequests.size(), 1);
    server.reply = "converted file";
}

void TestExport::replyNotWrittenOverOpenDocument_data()
{
    QTest::addColumn<bool>("sameWindow");
    QTest::newRow("the exported document's own file") << true;
    QTest::newRow("a document open in another window") << false;
}

// A reply saved under the name of an open document's file is refused: the document file
// stays as it was.
void TestExport::replyNotWrittenOverOpenDocument()
{
    // The document is saved first, so that it has a file. The export then comes from the same
    // window or from a second one, and the reply is given that file's name.
    QFETCH(bool, sameWindow);
    ShownMainWindow main;
    QVERIFY(main.exposed);
    QTemporaryDir dir;
    const QString path = dir.filePath("合同章.qhz");
    DialogDriver seam;
    main.OnNewFile();
    CMyMdiSubWindow *saved = main.getActiveMdiSubWin();
    putOnPage(saved, {new CYuanGSeal()});
    // This answer is for saving the document itself; the one queued later with the same path is
    // for the reply.
    seam.fileAnswers << path;
    main.OnSaveFile();
    QVERIFY(!saved->docIsModify());
    // Reads the file in a lambda so that it is closed again before the export tries to write
    // there. A file that cannot be opened gives an empty array, which the next check rejects.
    const QByteArray document = [&path] {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    QVERIFY(!document.isEmpty());
    if (!sameWindow)
        main.OnNewFile();
    CMyMdiSubWindow *doc = main.getActiveMdiSubWin();
    auto *round = new CYuanGSeal();
    putOnPage(doc, {round});
    selectOnly(doc, {round});
    main.convertClient()->setBaseUrl(server.url());
    seam.fileAnswers << path;
    server.reply = "DOCX body";

    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^export .* refused"));
    main.sendToWordAct.trigger();
    // Two save dialogs in all: the document's own and the one for the reply.
    QTRY_COMPARE(seam.saveRequests.size(), 2);
    QCOMPARE(seam.messages.size(), 1);
    QCOMPARE(seam.messages[0].title, QStringLiteral("警告"));
    QCOMPARE(seam.messages[0].text, path + QStringLiteral("是已打开的文档，不能覆盖！"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), document);
    // Nothing else may lie in the folder, hidden files included, so the refusal leaves no
    // temporary file behind.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"合同章.qhz"});
    server.reply = "converted file";
}

// Works on the dialog without showing it, emitting the buttons' released signals by hand.
void TestExport::exportImgDialog()
{
    ExportImg dialog;
    QCOMPARE(dialog.windowTitle(), QStringLiteral("导出为图像"));
    QVERIFY(dialog.strImgFormat().isEmpty());
    QCOMPARE(dialog.formatList->count(), 5);
    QCOMPARE(dialog.formatList->currentRow(), 3);
    QCOMPARE(dialog.formatEdit->text(), QStringLiteral("透明GIF CompuServe GIF"));
    QVERIFY(dialog.formatEdit->isReadOnly());
    QVERIFY(dialog.bUseAnti());
    QVERIFY(!dialog.bExportToClipBoard());
    dialog.setDpiValue(96.5, 2400);
    // The printer's resolution is the preset, but it is held to a maximum of 2000; the label still
    // shows the full 2400. The screen value is cut and not rounded, so 96.5 is shown as 96.
    QCOMPARE(dialog.getImgDpi(), 2000);
    QCOMPARE(dialog.screenLabel->text(), QStringLiteral("当前显示器分辨\n精度:96"));
    QCOMPARE(dialog.printerLabel->text(), QStringLiteral("当前打印机分辨\n精度:2400"));
    dialog.setDpiValue(72.0, 600);
    QCOMPARE(dialog.getImgDpi(), 600);
    QCOMPARE(dialog.screenLabel->text(), QStringLiteral("当前显示器分辨\n精度:72"));

    emit dialog.cancelBtn->released();
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    // A cancelled dialog reports no format, although row 3 is marked in the list.
    QVERIFY(dialog.strImgFormat().isEmpty());

    const QStringList filters{"图像文件(*.bmp)", "图像文件(*.jpg)", "图像文件(*.tif)",
                              "图像文件(*.gif)", "图像文件(*.png)"};
    // The same dialog is accepted again and again, so each OK must take over the row chosen last.
    for (int row = 0; row < 5; ++row) {
        dialog.formatList->setCurrentRow(row);
        QCOMPARE(dialog.formatEdit->text(), dialog.formatList->item(row)->text());
        emit dialog.okBtn->released();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.strImgFormat(), filters[row]);
    }
    dialog.clipboardCheck->click();
    emit dialog.okBtn->released();
    // The clipboard choice wins over the format row that is still selected.
    QCOMPARE(dialog.strImgFormat(), QStringLiteral("ClipBoard"));
    dialog.clipboardCheck->click();
    QVERIFY(dialog.formatList->isEnabled());
}

// Checks the options of the office exports on their own; the title comes from the caller, the rest
// is the same for all three.
void TestExport::infaceBaseDialog()
{
    InfaceBase dialog(nullptr, QStringLiteral("导出到word"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("导出到word"));
    QCOMPARE(dialog.getOuputDpi(), 96);
    QVERIFY(dialog.transparentCheck->isChecked());
    QVERIFY(!dialog.noShowAgainCheck->isChecked());
    QCOMPARE(dialog.okBtn->text(), QStringLiteral("开始导出"));
    QCOMPARE(dialog.cancelBtn->text(), QStringLiteral("取消导出"));
    dialog.setDpiValue(96.9, 50);
    // A printer value of 50 shows on its label but does not pull the output resolution below 96.
    QCOMPARE(dialog.getOuputDpi(), 96);
    QCOMPARE(dialog.screenLabel->text(), QStringLiteral("当前显示器分辨\n精度:96"));
    QCOMPARE(dialog.printerLabel->text(), QStringLiteral("当前打印机分辨\n精度:50"));
    emit dialog.okBtn->released();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    emit dialog.cancelBtn->released();
    // The result follows the button pressed last, so the earlier acceptance does not stick.
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
}

// Pictures of the two dialogs for people to look at. Each must show its controls: more
// than the window's background colour, with dark text in it.
void TestExport::renderDialogs()
{
    // Takes the file name as the message of the failing check, so the output tells which dialog is
    // meant. A QVERIFY in here leaves the lambda only, and the second dialog is still drawn.
    auto check = [](QWidget &dialog, const char *file) {
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        const QImage picture = dialog.grab().toImage();
        // One pixel inside the corner is taken as the background colour; it lies in the margin,
        // away from the controls.
        const QRgb background = picture.pixel(1, 1);
        int other = 0, dark = 0;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                const QRgb c = picture.pixel(x, y);
                // The comparisons count as 0 or 1, so these sums are numbers of pixels.
                other += c != background;
                dark += qGray(c) < 80;
            }
        }
        // More than a fiftieth of the area, 2 percent, has to differ from the background. A dialog
        // of 400 by 300 would need more than 2400 such pixels.
        QVERIFY2(other > picture.width() * picture.height() / 50, file);
        QVERIFY2(dark > 50, file);
        QVERIFY(picture.save(QDir(sealTestOutputDir()).filePath(QString::fromLatin1(file))));
    };
    ExportImg img;
    img.setDpiValue(96, 600);
    check(img, "export_image_dialog.png");
    InfaceBase send(nullptr, QStringLiteral("导出到word"));
    send.setDpiValue(96, 600);
    check(send, "export_send_dialog.png");
}

// The moc file has to follow the class definition, which is why it is included at the very end.
SEAL_TEST_MAIN(TestExport)
#include "tst_export.moc"
