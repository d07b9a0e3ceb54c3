// The page drawn from cached seal pictures: only what is in view, equal within
// antialiasing to the page drawn anew after every kind of change, and never used by
// printing or pictures of the selection.
#include "core/CSealBase.h"
#include "core/CWenZi.h"
#include "core/SealFactory.h"
#include "document/CEditElementRecords.h"
#include "document/CMyMdiSubWindow.h"
#include "document/CMyScene.h"
#include "document/DialogSeam.h"
#include "seals/CZhuHeSeal.h"
#include "support/RecordingPaintDevice.h"
#include "support/sealtest.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QPrinter>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTemporaryDir>

#include <functional>

namespace {

CSealBase *sealAt(SEAL_TYPE type, double x, double y)
{
    auto *seal = static_cast<CSealBase *>(createSeal(type));
    seal->SetCenterPt(QPointF(x, y));
    return seal;
}

// A shown document window at 100 % with a few overlapping seals, the first selected.
struct Page
{
    Page()
    {
        window.resize(900, 700);
        window.setPageSize(QSizeF(21000, 29700));
        window.setViewScale(1.0f);
        window.show();
        shown = QTest::qWaitForWindowExposed(&window);
        first = sealAt(ST_YUANG, 60, 60);
        second = sealAt(ST_YUANZL2, 90, 70);
        third = sealAt(ST_ELLIPSE, 70, 100);
        QList<QGraphicsItem *> items{first, second, third};
        view()->addSealItems(items);
        first->setSelected(true);
        view()->horizontalScrollBar()->setValue(0);
        view()->verticalScrollBar()->setValue(0);
    }
    LabelGraphicsView *view() { return window.getView(); }
    CMyScene *scene() { return view()->getScene(); }
    // The viewport as the screen shows it after the program went idle (when the seals
    // drawn by the frame before are pictured).
    QImage frame()
    {
        idle();
        return view()->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }
    // Lets the program run until it is idle: events handled, waiting pictures made (a
    // slice at a time, as long as a busy machine needs).
    void idle()
    {
        QCoreApplication::processEvents();
        for (int slice = 0; slice < 1000 && scene()->pictureCache().hasPending(); ++slice)
            QCoreApplication::processEvents();
    }
    // The same view drawn anew, without pictures; the pictures are made again after.
    QImage fresh()
    {
        scene()->setPictureCacheEnabled(false);
        const QImage image = frame();
        scene()->setPictureCacheEnabled(true);
        frame();
        frame();
        return image;
    }

    CMyMdiSubWindow window;
    bool shown = false;
    CSealBase *first = nullptr;
    CSealBase *second = nullptr;
    CSealBase *third = nullptr;
};

// Largest difference of one colour channel between two pictures of equal size.
int largestDifference(const QImage &a, const QImage &b)
{
    if (a.size() != b.size())
        return 256;
    int largest = 0;
    for (int y = 0; y < a.height(); ++y) {
        const QRgb *pa = reinterpret_cast<const QRgb *>(a.constScanLine(y));
        const QRgb *pb = reinterpret_cast<const QRgb *>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            largest = std::max({largest, std::abs(qRed(pa[x]) - qRed(pb[x])),
                                std::abs(qGreen(pa[x]) - qGreen(pb[x])),
                                std::abs(qBlue(pa[x]) - qBlue(pb[x]))});
        }
    }
    return largest;
}

// A picture lies on the device pixels it was drawn for: against a fresh drawing its
// antialiased edges differ by rounding only; a stale or cut picture differs by far more.
constexpr int kEdgeTolerance = 8;

// A PDF without the parts that name the moment it was written.
QByteArray timelessPdf(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    QByteArray bytes = file.readAll();
    static const QRegularExpression moment(QStringLiteral("/CreationDate \\([^)]*\\)|/ID \\[[^\\]]*\\]"));
    return QString::fromLatin1(bytes).remove(moment).toLatin1();
}

QByteArray printed(CMyMdiSubWindow &window, const QString &path)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setFullPage(true);
    window.print(&printer);
    return timelessPdf(path);
}

// A change to the page; undo cases set the picture of the page before the undo.
using Change = std::function<void(Page &, QImage &before)>;
// Settings given to an item before it goes on the page.
using Dress = std::function<void(CSealBase *)>;

// Pixels where some colour channel of the two pictures differs by more than the
// tolerance.
int pixelsApart(const QImage &a, const QImage &b, int tolerance)
{
    if (a.size() != b.size())
        return a.width() * a.height();
    int apart = 0;
    for (int y = 0; y < a.height(); ++y) {
        const QRgb *pa = reinterpret_cast<const QRgb *>(a.constScanLine(y));
        const QRgb *pb = reinterpret_cast<const QRgb *>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            apart += std::abs(qRed(pa[x]) - qRed(pb[x])) > tolerance
                             || std::abs(qGreen(pa[x]) - qGreen(pb[x])) > tolerance
                             || std::abs(qBlue(pa[x]) - qBlue(pb[x])) > tolerance
                         ? 1
                         : 0;
        }
    }
    return apart;
}

// Pixels of the red seal ink: red well above green and blue.
int redPixels(const QImage &image)
{
    int red = 0;
    for (int y = 0; y < image.height(); ++y) {
        const QRgb *p = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            red += qRed(p[x]) > 200 && qGreen(p[x]) < 120 && qBlue(p[x]) < 120 ? 1 : 0;
    }
    return red;
}

} // namespace

Q_DECLARE_METATYPE(Change)
Q_DECLARE_METATYPE(Dress)

class TestPictureCache : public QObject
{
    Q_OBJECT

private slots:
    void changeShowsAtOnce_data();
    void changeShowsAtOnce();
    void inkBeyondTheFrame_data();
    void inkBeyondTheFrame();
    void movedOutAndBack();
    void zoomThereAndBack();
    void onlyWhatIsInView();
    void picturesOfAnotherZoomGo();
    void sealsChangedBeforeIdleAreNotPictured();
    void printAndSelectionPicturesIgnoreTheCache();
    void oversizedPictureRefused_data();
    void oversizedPictureRefused();
};

void TestPictureCache::changeShowsAtOnce_data()
{
    QTest::addColumn<Change>("change");
    QTest::newRow("text setter") << Change([](Page &p, QImage &) {
        CWenZi run;
        p.first->GetDiYiWenZi(run);
        run.strText = QStringLiteral("测试印章有限公司");
        p.first->SetDiYiWenZi(run);
    });
    QTest::newRow("element edit") << Change([](Page &p, QImage &) {
        p.first->GetDiYiWenZiPtr()->strText = QStringLiteral("另一家公司");
        p.window.setDocModidy(true);
        p.window.updateView();
    });
    QTest::newRow("colour") << Change([](Page &p, QImage &) { p.window.setSelectedItemColor(Qt::blue); });
    QTest::newRow("size") << Change([](Page &p, QImage &) { p.first->SetSize(3000, 3000); });
    QTest::newRow("rotation") << Change([](Page &p, QImage &) {
        p.first->dRotate = 30;
        p.window.setDocModidy(true);
        p.window.updateView();
    });
    QTest::newRow("mirror") << Change([](Page &p, QImage &) { p.first->SetMirror(true); });
    QTest::newRow("noise") << Change([](Page &p, QImage &) { p.first->SetNoice(40); });
    QTest::newRow("negative") << Change([](Page &p, QImage &) { p.first->SetYangSeal(false); });
    QTest::newRow("emblem off") << Change([](Page &p, QImage &) { p.first->SetHasIcon(false); });
    QTest::newRow("frame width written") << Change([](Page &p, QImage &) {
        p.first->mainKuang.dLineWidth = 3;
        p.window.setDocModidy(true);
    });
    QTest::newRow("undo of an unselected seal") << Change([](Page &p, QImage &before) {
        CWenZi *run = p.first->GetDiYiWenZiPtr();
        const CWenZi old = *run;
        run->strText = QStringLiteral("另一家公司");
        p.window.setDocModidy(true);
        p.view()->recordOperate(new CEditChangeWenZi(p.view(), run, old));
        before = p.frame();
        p.scene()->clearSelection();
        p.second->setSelected(true);
        p.window.OnUnDo();
    });
    QTest::newRow("redo of an unselected seal") << Change([](Page &p, QImage &before) {
        CWenZi *run = p.first->GetDiYiWenZiPtr();
        const CWenZi old = *run;
        run->strText = QStringLiteral("另一家公司");
        p.window.setDocModidy(true);
        p.view()->recordOperate(new CEditChangeWenZi(p.view(), run, old));
        p.window.OnUnDo();
        before = p.frame();
        p.scene()->clearSelection();
        p.second->setSelected(true);
        p.window.OnReDo();
    });
    QTest::newRow("pattern lines undone on an unselected seal") << Change([](Page &p, QImage &before) {
        CWenLine *lines = &p.first->mainKuang.wenLine;
        const CWenLine old = *lines;
        lines->iLineNum = 40;
        lines->dLineWidth = 0.8;
        lines->bPathValid = false;
        p.window.setDocModidy(true);
        p.view()->recordOperate(new CEditChangeWenLine(p.view(), lines, old));
        before = p.frame();
        p.scene()->clearSelection();
        p.second->setSelected(true);
        p.window.OnUnDo();
    });
    QTest::newRow("undo then redo") << Change([](Page &p, QImage &before) {
        p.window.setSelectedItemColor(Qt::darkGreen);
        p.window.OnUnDo();
        before = p.frame();
        p.window.OnReDo();
    });
    QTest::newRow("group member edit") << Change([](Page &p, QImage &) {
        auto *group = new CZhuHeSeal(nullptr);
        p.view()->removeItem(p.second);
        p.view()->removeItem(p.third);
        group->addToGroup({p.second, p.third});
        p.view()->addZuHeSeal(group);
        p.frame();
        p.third->SetColor(Qt::magenta);
    });
    QTest::newRow("zoom") << Change([](Page &p, QImage &) { p.window.setViewScale(1.5f); });
    QTest::newRow("move") << Change([](Page &p, QImage &) { p.second->SetCenterPt(QPointF(75.3, 52.1)); });
}

void TestPictureCache::changeShowsAtOnce()
{
    QFETCH(Change, change);
    Page page;
    QVERIFY(page.shown);
    page.frame();
    const QImage before = page.frame();
    QCOMPARE(page.scene()->pictureCache().count(), 3);
    QImage shown = before;
    change(page, shown);
    // The frame right after the change, and the next one, drawn from the new picture.
    const QImage cached = page.frame();
    const QImage pictured = page.frame();
    const QImage fresh = page.fresh();
    QVERIFY2(largestDifference(cached, fresh) <= kEdgeTolerance,
             qPrintable(QStringLiteral("difference %1").arg(largestDifference(cached, fresh))));
    QVERIFY2(largestDifference(pictured, fresh) <= kEdgeTolerance,
             qPrintable(QStringLiteral("difference %1").arg(largestDifference(pictured, fresh))));
    // The change itself is visible, so the comparison above is not between two pictures
    // of an unchanged page.
    QVERIFY(largestDifference(shown, fresh) > kEdgeTolerance);
}

void TestPictureCache::inkBeyondTheFrame_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<float>("scale");
    QTest::addColumn<QPointF>("look"); // where the view is centred, mm from the item centre
    QTest::addColumn<Dress>("dress");
    const Dress widePens = [](CSealBase *seal) {
        seal->mainKuang.dLineWidth = 4.5;
        seal->sealIcon.dLineWidth = 4; // the star's outline
        seal->ResetImg();
    };
    // The picture item draws its picture only.
    for (int kind = ST_LIANGZI; kind < ST_IMAGE; ++kind)
        QTest::addRow("kind %d, 4.5 mm pens", kind) << kind << 1.0f << QPointF() << widePens;
    for (int kind = ST_SHUIPX; kind < ST_IMAGE; ++kind)
        QTest::addRow("kind %d at 400 %%", kind) << kind << 4.0f << QPointF() << Dress();
    QTest::newRow("5 mm line at 400 %") << int(ST_SHUIPX) << 4.0f << QPointF(-18, 0)
                                         << Dress([](CSealBase *seal) {
                                                seal->mainKuang.dLineWidth = 5;
                                                seal->ResetImg();
                                            });
    const auto runDown = [](double mm) {
        return Dress([mm](CSealBase *seal) {
            seal->GetDiYiWenZiPtr()->dYOffset = mm;
            seal->GetDiYiWenZiPtr()->bPtsValid = false;
            seal->ResetImg();
        });
    };
    QTest::newRow("first run 30 mm down") << int(ST_YUANG) << 1.0f << QPointF() << runDown(30);
    // At 400 % the view holds about 57 x 42 mm: the frame box (21 mm around the centre)
    // is out of it, the run 50 mm down in it.
    QTest::newRow("only the moved run in view") << int(ST_YUANG) << 4.0f << QPointF(0, 50)
                                                << runDown(50);
}

// The page drawn from pictures equals the page drawn anew where the ink reaches beyond
// the item's frame box: wide pens, round caps, mitred star points, moved runs.
void TestPictureCache::inkBeyondTheFrame()
{
    QFETCH(int, kind);
    QFETCH(float, scale);
    QFETCH(QPointF, look);
    QFETCH(Dress, dress);
    CMyMdiSubWindow window;
    window.resize(900, 700);
    window.setPageSize(QSizeF(21000, 29700));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    CSealBase *seal = sealAt(SEAL_TYPE(kind), 105, 148);
    if (dress)
        dress(seal);
    QList<QGraphicsItem *> items{seal};
    LabelGraphicsView *view = window.getView();
    view->addSealItems(items);
    window.setViewScale(scale);
    view->centerOn(QPointF(10500 + 100 * look.x(), 14800 + 100 * look.y()));
    // The viewport after the program went idle, when the seals of the frame before are
    // pictured.
    auto frame = [view] {
        QCoreApplication::processEvents();
        for (int slice = 0; slice < 1000 && view->getScene()->pictureCache().hasPending();
             ++slice)
            QCoreApplication::processEvents();
        return view->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    };
    frame();
    const QImage cached = frame();
    QCOMPARE(view->getScene()->pictureCache().count(), 1);
    view->getScene()->setPictureCacheEnabled(false);
    const QImage fresh = frame();
    view->getScene()->setPictureCacheEnabled(true);
    const int apart = pixelsApart(cached, fresh, kEdgeTolerance);
    if (apart) {
        const QDir out(sealTestOutputDir());
        const QString name = QString::fromLatin1(QTest::currentDataTag())
                                 .replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]+")),
                                          QStringLiteral("-"));
        cached.save(out.filePath(QStringLiteral("ink-cached-%1.png").arg(name)));
        fresh.save(out.filePath(QStringLiteral("ink-fresh-%1.png").arg(name)));
    }
    QVERIFY2(apart == 0, qPrintable(QStringLiteral("%1 pixels differ").arg(apart)));
    QVERIFY(redPixels(fresh) > 100);
}

void TestPictureCache::movedOutAndBack()
{
    Page page;
    QVERIFY(page.shown);
    page.frame();
    // Far below the view, edited while away, then back.
    page.first->SetCenterPt(QPointF(60, 260));
    page.frame();
    page.first->SetColor(Qt::blue);
    page.frame();
    page.first->SetCenterPt(QPointF(60, 60));
    page.frame();
    const QImage cached = page.frame();
    QVERIFY(largestDifference(cached, page.fresh()) <= kEdgeTolerance);
    QCOMPARE(cached.pixelColor(page.view()->mapFromScene(QPointF(6000, 6000 - 2050))).blue() > 150,
             true);
}

void TestPictureCache::zoomThereAndBack()
{
    Page page;
    QVERIFY(page.shown);
    page.frame();
    const QImage at100 = page.frame();
    // For people to look at: the page at 100 % drawn from the pictures.
    at100.save(QDir(sealTestOutputDir()).filePath(QStringLiteral("page-from-pictures.png")));
    for (float scale : {0.25f, 4.0f, 1.0f}) {
        page.window.setViewScale(scale);
        page.view()->horizontalScrollBar()->setValue(0);
        page.view()->verticalScrollBar()->setValue(0);
        page.frame();
        const QImage cached = page.frame();
        QVERIFY2(largestDifference(cached, page.fresh()) <= kEdgeTolerance,
                 qPrintable(QString::number(scale)));
    }
    QVERIFY(largestDifference(at100, page.fresh()) <= kEdgeTolerance);
}

void TestPictureCache::onlyWhatIsInView()
{
    Page page;
    QVERIFY(page.shown);
    // The foreground pass over an area that holds only the second seal's box draws only it.
    class Pass : public CMyScene
    {
    public:
        using CMyScene::drawForeground;
    };
    Pass scene;
    CSealBase *left = sealAt(ST_YUANG, 30, 30);
    CSealBase *right = sealAt(ST_YUANG, 150, 30);
    left->SetColor(QColor(1, 2, 3));
    right->SetColor(QColor(4, 5, 6));
    scene.addItem(left);
    scene.addItem(right);
    RecordingPaintDevice device;
    QPainter painter(&device);
    scene.drawForeground(&painter, QRectF(14000, 1000, 2000, 2000));
    painter.end();
    bool leftDrawn = false;
    bool rightDrawn = false;
    for (const RecordedOp &op : device.ops()) {
        leftDrawn |= op.pen.color() == QColor(1, 2, 3) || op.brush.color() == QColor(1, 2, 3);
        rightDrawn |= op.pen.color() == QColor(4, 5, 6) || op.brush.color() == QColor(4, 5, 6);
    }
    QVERIFY(!leftDrawn);
    QVERIFY(rightDrawn);
}

void TestPictureCache::picturesOfAnotherZoomGo()
{
    Page page;
    QVERIFY(page.shown);
    // Frames painted one after the other draw the seals and make no picture; the
    // program's idle time after them does.
    const auto framesWithoutIdle = [&page] {
        page.view()->viewport()->repaint();
        page.view()->viewport()->repaint();
    };
    page.frame();
    page.scene()->dropPictures();
    const quint64 madeBefore = page.scene()->pictureCache().builds();
    framesWithoutIdle();
    QCOMPARE(page.scene()->pictureCache().count(), 0);
    QCOMPARE(page.scene()->pictureCache().builds(), madeBefore);
    page.idle();
    QCOMPARE(page.scene()->pictureCache().count(), 3);
    const qint64 at100 = page.scene()->pictureCache().bytes();
    page.window.setViewScale(0.5f);
    framesWithoutIdle();
    QCOMPARE(page.scene()->pictureCache().count(), 0);
    page.idle();
    QCOMPARE(page.scene()->pictureCache().count(), 3);
    QVERIFY(page.scene()->pictureCache().bytes() < at100);
    // Taken off the page: its picture goes with it.
    page.view()->removeItem(page.third);
    page.frame();
    QCOMPARE(page.scene()->pictureCache().count(), 2);
    delete page.third;
    // A still frame makes no picture anew.
    const quint64 builds = page.scene()->pictureCache().builds();
    page.frame();
    QCOMPARE(page.scene()->pictureCache().builds(), builds);
}

// Between a frame and the idle time after it a seal may change, or leave the page and be
// deleted: neither is pictured from the frame's state, and the page shows what it holds.
void TestPictureCache::sealsChangedBeforeIdleAreNotPictured()
{
    Page page;
    QVERIFY(page.shown);
    page.frame();
    page.scene()->dropPictures();
    page.view()->viewport()->repaint();
    page.third->SetColor(Qt::blue);
    // The change asks for a repaint of the seal's ink; only what that frame drew may be
    // pictured, never the state the frame before saw.
    page.idle();
    QImage shown = page.frame();
    QVERIFY(largestDifference(shown, page.fresh()) <= kEdgeTolerance);
    const QPoint inThird = page.view()->mapFromScene(QPointF(7000, 10000 - 2050));
    QVERIFY(shown.pixelColor(inThird).blue() > 150);

    page.scene()->dropPictures();
    page.view()->viewport()->repaint();
    page.view()->removeItem(page.second);
    delete page.second;
    page.idle();
    shown = page.frame();
    QVERIFY(largestDifference(shown, page.fresh()) <= kEdgeTolerance);
}

void TestPictureCache::printAndSelectionPicturesIgnoreTheCache()
{
    Page page;
    QVERIFY(page.shown);
    for (CSealBase *seal : {page.first, page.second, page.third})
        seal->setSelected(true);
    page.first->SetNoice(20);
    QTemporaryDir temp;

    page.scene()->setPictureCacheEnabled(false);
    const QByteArray pdfWithout = printed(page.window, temp.filePath(QStringLiteral("a.pdf")));
    const QImage dpiWithout = page.window.selectedItemsToImg(300, true, true);
    const QImage fitWithout = page.window.selectedItemsToImg(240, 160, true, false).toImage();

    page.scene()->setPictureCacheEnabled(true);
    page.frame();
    page.frame();
    QCOMPARE(page.scene()->pictureCache().count(), 3);
    const QByteArray pdfWith = printed(page.window, temp.filePath(QStringLiteral("b.pdf")));
    QVERIFY(!pdfWith.isEmpty());
    QCOMPARE(pdfWith, pdfWithout);
    QCOMPARE(page.window.selectedItemsToImg(300, true, true), dpiWithout);
    QCOMPARE(page.window.selectedItemsToImg(240, 160, true, false).toImage(), fitWithout);
}

void TestPictureCache::oversizedPictureRefused_data()
{
    QTest::addColumn<double>("heightMm");
    QTest::addColumn<bool>("refused");
    // At 50 dpi: 20 mm wide gives 43 pixels with the margin; 40 million pixels need a
    // height of about 470 metres.
    QTest::newRow("a page high") << 297.0 << false;
    QTest::newRow("a kilometre high") << 1e6 << true;
}

// A picture of the selection beyond 40 million pixels is not made: the user is told, and
// nothing is sent or copied.
void TestPictureCache::oversizedPictureRefused()
{
    QFETCH(double, heightMm);
    QFETCH(bool, refused);
    CMyMdiSubWindow window;
    auto *line = static_cast<CSealBase *>(createSeal(ST_SHUZX));
    line->SetSize(2000, heightMm * 100);
    QList<QGraphicsItem *> items{line};
    window.getView()->addSealItems(items);
    line->setSelected(true);
    ScriptedDialogSeam seam;
    if (refused) {
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("is not made")));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("is not made")));
    }
    const QImage picture = window.selectedItemsToImg(50, true, false);
    const QPixmap fitted = window.selectedItemsToImg(430, refused ? 4000000 : 5000, true, false);
    QCOMPARE(picture.isNull(), refused);
    QCOMPARE(seam.messages.size(), refused ? 2 : 0);
    if (refused) {
        QVERIFY(fitted.isNull());
        QCOMPARE(seam.messages.first().title, QStringLiteral("警告"));
        QVERIFY(seam.messages.first().text.contains(QStringLiteral("4000 万像素")));
    } else {
        // The line's round caps reach 0.5 mm beyond each end.
        QCOMPARE(picture.height(), int((heightMm + 1) * 100 / 2540 * 50 + 4));
    }
}

SEAL_TEST_MAIN(TestPictureCache)
#include "tst_picturecache.moc"
