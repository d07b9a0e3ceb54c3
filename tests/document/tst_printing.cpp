// Printing the page and pictures of the selection.
#include "core/SealFactory.h"
#include "document/CMyMdiSubWindow.h"
#include "seals/CShuZXSeal.h"
#include "seals/CShuiPXSeal.h"
#include "seals/CZhuHeSeal.h"
#include "support/sealtest.h"

#include "core/CWenZi.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {
// x and y are millimetres, while SetSize and getSelectedBround count in page units of 0.01 mm.
CSealBase *sealAt(SEAL_TYPE type, double x, double y)
{
    auto *seal = static_cast<CSealBase *>(createSeal(type));
    seal->SetCenterPt(QPointF(x, y));
    return seal;
}

// The selected state is set after adding, so whatever state adding leaves is overwritten. Qt
// ignores setSelected(true) on an item without the ItemIsSelectable flag, and no flag is set here.
void putOnPage(CMyMdiSubWindow &window, QList<QGraphicsItem *> items, bool select)
{
    window.getView()->addSealItems(items);
    for (QGraphicsItem *item : items)
        item->setSelected(select);
}

// The limits leave room for smoothed edges. Full opacity is required, so a red pixel made
// transparent does not pass.
bool isRed(QColor c)
{
    return c.alpha() == 255 && c.red() > 200 && c.green() < 80 && c.blue() < 80;
}

bool isWhite(QColor c)
{
    return c.red() == 255 && c.green() == 255 && c.blue() == 255;
}
} // namespace

class TestPrinting : public QObject
{
    Q_OBJECT

private slots:
    void printsPageToPdf();
    void groupDrawsLikeItsMembers();
    void resolutionPicture_data();
    void resolutionPicture();
    void emptySelection();
    void tallPreviewIsCentred();
    void nearWhiteRule_data();
    void nearWhiteRule();
    void embossedSealGivesItsReliefPicture();
    void selectionWithoutArea();
    void selectionPictureFollowsStacking();
    void picturesHoldInkBeyondTheFrame_data();
    void picturesHoldInkBeyondTheFrame();
};

void TestPrinting::printsPageToPdf()
{
    const QString pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    // QFAIL leaves the function at once, so a machine without the tool fails this test instead of
    // skipping it.
    if (pdftoppm.isEmpty())
        QFAIL("pdftoppm is missing: tools/setup-debian.sh installs poppler-utils");
    CMyMdiSubWindow window;
    // A round seal in the middle of the A4 page, a horizontal line 30 mm from the top left.
    putOnPage(window, {sealAt(ST_YUANG, 105, 148.5), sealAt(ST_SHUIPX, 40, 30)}, false);

    QTemporaryDir temp;
    const QString pdf = temp.filePath(QStringLiteral("page.pdf"));
    // A full-page printer: the page starts at the paper's corner.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setFullPage(true);
    window.print(&printer);
    QFile file(pdf);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.read(4) == "%PDF");
    file.close();

    // 50 dpi: the A4 page is 414 x 585 pixels (rounded up), 1.9685 pixels a millimetre.
    const QString stem = sealTestOutputDir() + QStringLiteral("/printed-page");
    QProcess render;
    render.start(pdftoppm, {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("50"),
                            QStringLiteral("-singlefile"), pdf, stem});
    QVERIFY(render.waitForFinished(60000));
    QCOMPARE(render.exitCode(), 0);
    // With -singlefile the tool adds only .png to the stem, no page number.
    const QImage page(stem + QStringLiteral(".png"));
    QVERIFY(!page.isNull());
    QCOMPARE(page.size(), QSize(414, 585));
    const double px = 50 / 25.4;
    // The line: 40 mm long around x = 40 mm at y = 30 mm; white above and below it.
    QVERIFY(isRed(page.pixelColor(int(40 * px), int(30 * px))));
    // The line spans 20 to 60 mm, so 25 mm is inside its left end and 15 mm is outside. It is 1 mm
    // thick, from 58.1 to 60.04 pixels down, so row 59 is covered in full.
    QVERIFY(isRed(page.pixelColor(int(25 * px), int(30 * px))));
    QVERIFY(isWhite(page.pixelColor(int(40 * px), int(26 * px))));
    QVERIFY(isWhite(page.pixelColor(int(15 * px), int(30 * px))));
    // The round seal: a 42 mm ring around the page centre, white far outside it.
    int redOnRow = 0;
    const int row = int(148.5 * px);
    // Columns 157 to 254 take in the whole ring, which spans 84 to 126 mm, or columns 165 to 248.
    // Counting red pixels leaves the exact place and smoothing of the crossings open.
    for (int x = int(80 * px); x < int(130 * px); ++x)
        redOnRow += isRed(page.pixelColor(x, row)) ? 1 : 0;
    QVERIFY(redOnRow > 4);
    QVERIFY(isWhite(page.pixelColor(int(105 * px), int(100 * px))));
    QVERIFY(isWhite(page.pixelColor(int(150 * px), row)));
}

void TestPrinting::groupDrawsLikeItsMembers()
{
    CMyMdiSubWindow grouped;
    auto *group = new CZhuHeSeal(nullptr);
    // The ring ends 61 mm down and the line starts at 69.5 mm, so the two do not overlap and the
    // comparison does not depend on drawing order.
    group->addToGroup({sealAt(ST_YUANG, 40, 40), sealAt(ST_SHUIPX, 70, 70)});
    putOnPage(grouped, {group}, true);
    CMyMdiSubWindow loose;
    putOnPage(loose, {sealAt(ST_YUANG, 40, 40), sealAt(ST_SHUIPX, 70, 70)}, true);

    const QImage a = grouped.selectedItemsToImg(150, true, false);
    const QImage b = loose.selectedItemsToImg(150, true, false);
    QVERIFY(!a.isNull());
    QCOMPARE(a.size(), b.size());
    QCOMPARE(a, b);
    const QImage c = grouped.selectedItemsToImg(200, 200, true, false).toImage();
    const QImage d = loose.selectedItemsToImg(200, 200, true, false).toImage();
    QCOMPARE(c, d);
    a.save(sealTestOutputDir() + QStringLiteral("/selection-150dpi.png"));
}

void TestPrinting::resolutionPicture_data()
{
    QTest::addColumn<int>("dpi");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("dotsPerMetre");
    // A 40 x 20 mm rectangle: 4000 x 2000 page units.
    QTest::newRow("254 dpi") << 254 << QSize(404, 204) << 9999;
    // At 127 dpi a millimetre is 5 pixels, so 40 x 20 mm gives 200 x 100, plus 2 pixels on each
    // side. The exact 127 / 0.0254 is 5000 dots a metre; the rows expect one less, 4999 here and
    // 9999 for 10000.
    QTest::newRow("127 dpi") << 127 << QSize(204, 104) << 4999;
}

void TestPrinting::resolutionPicture()
{
    QFETCH(int, dpi);
    QFETCH(QSize, size);
    QFETCH(int, dotsPerMetre);
    CMyMdiSubWindow window;
    CSealBase *box = sealAt(ST_JUXINX, 50, 50);
    box->SetSize(4000, 2000);
    putOnPage(window, {box}, true);
    // The bounds must be the bare box: a pen width counted in here would change the picture sizes
    // of the table.
    QCOMPARE(window.getSelectedBround().size(), QSizeF(4000, 2000));

    const QImage image = window.selectedItemsToImg(dpi, false, true);
    QCOMPARE(image.size(), size);
    QCOMPARE(image.dotsPerMeterX(), dotsPerMetre);
    QCOMPARE(image.dotsPerMeterY(), dotsPerMetre);
    // The frame fills the picture less 2 pixels a side; the margin and the inside are
    // white made transparent.
    const int midY = size.height() / 2;
    QCOMPARE(image.pixelColor(0, midY).alpha(), 0);
    QCOMPARE(image.pixelColor(1, midY).alpha(), 0);
    // The frame starts at column 2, after the margin; column 3 is probed to stay off a blended
    // edge. On the right of a 404-pixel picture, column 400 does the same for a frame that ends at
    // 401.
    QVERIFY(isRed(image.pixelColor(3, midY)));
    QVERIFY(isRed(image.pixelColor(size.width() - 4, midY)));
    QCOMPARE(image.pixelColor(size.width() - 1, midY).alpha(), 0);
    QVERIFY(isRed(image.pixelColor(size.width() / 2, 3)));
    QCOMPARE(image.pixelColor(size.width() / 2, midY).alpha(), 0);
}

void TestPrinting::emptySelection()
{
    CMyMdiSubWindow window;
    putOnPage(window, {sealAt(ST_YUANG, 50, 50)}, false);
    const QImage plain = window.selectedItemsToImg(300, true, false);
    // Nothing is selected, so only the margins remain: 0 + 2 + 2 pixels each way.
    QCOMPARE(plain.size(), QSize(4, 4));
    QCOMPARE(plain.pixelColor(2, 2), QColor(255, 255, 255));
    const QImage clear = window.selectedItemsToImg(300, true, true);
    QCOMPARE(clear.pixelColor(0, 0).alpha(), 0);
    QCOMPARE(clear.pixelColor(3, 3).alpha(), 0);
    // With a fixed size an empty selection gives a null pixmap, whereas a selected item without
    // area gives a picture of full size, as selectionWithoutArea checks.
    QVERIFY(window.selectedItemsToImg(120, 120, true, false).isNull());
}

void TestPrinting::tallPreviewIsCentred()
{
    // A vertical line 1 x 40 mm (100 x 4000 page units) fills the height: the viewport is
    // 4 pixels wide, from column 58 to 61, with equal margins of 58 pixels.
    CMyMdiSubWindow window;
    putOnPage(window, {sealAt(ST_SHUZX, 50, 50)}, true);
    const QImage preview = window.selectedItemsToImg(120, 120, false, false).toImage();
    QCOMPARE(preview.size(), QSize(120, 120));
    // Each edge is checked by two neighbours, 57 and 58, then 61 and 62, so a shift by one pixel
    // fails.
    QVERIFY(isWhite(preview.pixelColor(57, 60)));
    QVERIFY(isRed(preview.pixelColor(58, 60)));
    QVERIFY(isRed(preview.pixelColor(61, 60)));
    QVERIFY(isWhite(preview.pixelColor(62, 60)));
    QVERIFY(isRed(preview.pixelColor(60, 10)));
    QVERIFY(isRed(preview.pixelColor(60, 110)));
    preview.save(sealTestOutputDir() + QStringLiteral("/tall-preview.png"));
}

void TestPrinting::nearWhiteRule_data()
{
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<int>("alpha");
    // A pixel is cleared only when all three components are above 240. Red is exactly 240 here, so
    // the pixel stays opaque; 241 in all three is just enough to clear it.
    QTest::newRow("one component exactly 240") << QColor(240, 250, 250) << 255;
    QTest::newRow("all components 241") << QColor(241, 241, 241) << 0;
    QTest::newRow("red") << QColor(255, 0, 0) << 255;
}

void TestPrinting::nearWhiteRule()
{
    QFETCH(QColor, colour);
    QFETCH(int, alpha);
    CMyMdiSubWindow window;
    CSealBase *line = sealAt(ST_SHUIPX, 50, 50);
    line->SetColor(colour);
    putOnPage(window, {line}, true);
    // 40 x 1 mm with round caps of 0.5 mm at 254 dpi: 414 x 14 pixels, the line 10 pixels
    // thick in the middle.
    const QImage image = window.selectedItemsToImg(254, false, true);
    QCOMPARE(image.size(), QSize(414, 14));
    QCOMPARE(image.pixelColor(200, 7).alpha(), alpha);
    QCOMPARE(image.pixelColor(200, 7).red(), colour.red());
    const QPixmap fixed = window.selectedItemsToImg(404, 14, false, true);
    QCOMPARE(fixed.toImage().pixelColor(200, 7).alpha(), alpha);
}

// An embossed seal selected alone yields its relief image in that image's own size, not one fitted
// to the 50 x 30 asked for. The near-white rule still applies to it.
void TestPrinting::embossedSealGivesItsReliefPicture()
{
    CMyMdiSubWindow window;
    CSealBase *seal = sealAt(ST_YUANG, 50, 50);
    QImage emblem(40, 40, QImage::Format_ARGB32);
    emblem.fill(QColor(255, 255, 255));
    // The temporary painter is destroyed at the end of this statement, so painting has finished
    // before the emblem is copied into the seal.
    QPainter(&emblem).fillRect(QRect(10, 10, 20, 20), QColor(200, 0, 0));
    seal->sealIcon.iconImage = emblem;
    seal->sealIcon.bHasIcon = true;
    seal->sealIcon.bStarIcon = false;
    seal->bEmboss = true;
    putOnPage(window, {seal, sealAt(ST_SHUIPX, 100, 100)}, false);
    seal->setSelected(true);
    {
        // The seal's own drawing fills its emblem cache with the relief.
        QImage scratch(200, 200, QImage::Format_ARGB32);
        QPainter painter(&scratch);
        seal->DrawObject(&painter);
    }
    // This must follow DrawObject, which fills the cache. Holding the QImage by value keeps these
    // pixels even if the cache is replaced later.
    const QImage relief = *seal->sealIcon.getImage(nullptr);
    QVERIFY(!relief.isNull());
    const QImage picture = window.selectedItemsToImg(50, 30, true, false).toImage();
    QCOMPARE(picture.size(), relief.size());
    QCOMPARE(picture.convertToFormat(QImage::Format_ARGB32),
             relief.convertToFormat(QImage::Format_ARGB32));

    const QImage clear = window.selectedItemsToImg(50, 30, true, true).toImage();
    int nearWhite = 0;
    for (int y = 0; y < relief.height(); ++y) {
        for (int x = 0; x < relief.width(); ++x) {
            const QColor c = relief.pixelColor(x, y);
            if (c.red() > 240 && c.green() > 240 && c.blue() > 240) {
                ++nearWhite;
                QCOMPARE(clear.pixelColor(x, y).alpha(), 0);
            }
        }
    }
    // Without a near-white pixel in the relief, the loop would have checked nothing.
    QVERIFY(nearWhite > 0);
}

void TestPrinting::selectionWithoutArea()
{
    // A zero-length line has bounds without width: the pictures stay plain white.
    CMyMdiSubWindow window;
    CSealBase *line = sealAt(ST_SHUIPX, 50, 50);
    line->SetSize(0, 100);
    putOnPage(window, {line}, true);
    // Zero width is the point of the test: a scale worked out as picture width over selection
    // width would divide by zero.
    QCOMPARE(window.getSelectedBround().width(), 0.0);
    const QImage fixed = window.selectedItemsToImg(60, 40, true, false).toImage();
    QCOMPARE(fixed.size(), QSize(60, 40));
    QCOMPARE(fixed.pixelColor(30, 20), QColor(255, 255, 255));
    // 3 x 3 is smaller than two margins of 2 pixels together, yet the size asked for is kept.
    const QImage tiny = window.selectedItemsToImg(3, 3, true, false).toImage();
    QCOMPARE(tiny.size(), QSize(3, 3));
}

void TestPrinting::selectionPictureFollowsStacking()
{
    // Eight filled squares of different colours overlapping along a diagonal: where they
    // overlap, the picture of the selection shows the colour the page shows.
    CMyMdiSubWindow window;
    window.getView()->getScene()->setPageViewMode(false);
    QList<QGraphicsItem *> items;
    for (int i = 0; i < 8; ++i) {
        // Square i covers 40 + 2i to 60 + 2i mm both ways. The first starts at 4000 page units and
        // the last ends at 7400, which gives the 3400 of the bounds below.
        CSealBase *square = sealAt(ST_JUXINX, 50 + 2 * i, 50 + 2 * i);
        square->SetSize(2000, 2000);
        square->SetYangSeal(false);
        square->SetColor(QColor::fromHsv(i * 45, 255, 200));
        items.append(square);
    }
    putOnPage(window, items, true);
    const QRectF bounds = window.getSelectedBround();
    QCOMPARE(bounds, QRectF(4000, 4000, 3400, 3400));

    // 254 dpi: 10 pixels a millimetre inside a margin of 2 pixels, as the page below.
    const QImage picture = window.selectedItemsToImg(254, true, false);
    QCOMPARE(picture.size(), QSize(344, 344));
    QImage page(picture.size(), QImage::Format_ARGB32);
    page.fill(Qt::white);
    {
        QPainter painter(&page);
        // The target leaves out the 2-pixel margin, so both pictures share the same pixel
        // positions. The scene also marks the selection along its bounds; the probes stay 10
        // pixels or more inside them.
        window.getView()->getScene()->render(&painter, QRectF(2, 2, 340, 340), bounds);
    }
    picture.save(sealTestOutputDir() + QStringLiteral("/selection-stacking.png"));
    int colours = 0;
    QColor last;
    for (int k = 0; k < 16; ++k) {
        // Diagonal points 1 mm inside each step of the staircase.
        const int at = 2 + (k * 2 + 1) * 10;
        const QColor shown = page.pixelColor(at, at);
        QCOMPARE(picture.pixelColor(at, at), shown);
        // A default QColor equals no real colour, so the first point always counts as a change.
        colours += shown != last ? 1 : 0;
        last = shown;
    }
    // Eight changes need the later squares on top: the points at 1, 3, ... 15 mm then show squares
    // 0 to 7 in turn. With the first square on top, the last point, at 31 mm, would only reach
    // square 6, which gives seven colours.
    QVERIFY(colours >= 8);
}

SEAL_TEST_MAIN(TestPrinting)
#include "tst_printing.moc"

namespace {
// True when no pixel of the picture's outermost ring carries ink: nothing of the drawing
// was cut at the picture's edge.
bool edgeIsClear(const QImage &picture)
{
    const QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    auto clear = [&image](int x, int y) {
        const QColor c = image.pixelColor(x, y);
        return c.alpha() == 0 || (c.red() > 240 && c.green() > 240 && c.blue() > 240);
    };
    for (int x = 0; x < image.width(); ++x) {
        if (!clear(x, 0) || !clear(x, image.height() - 1))
            return false;
    }
    for (int y = 0; y < image.height(); ++y) {
        if (!clear(0, y) || !clear(image.width() - 1, y))
            return false;
    }
    return true;
}
} // namespace

void TestPrinting::picturesHoldInkBeyondTheFrame_data()
{
    QTest::addColumn<bool>("grouped");
    QTest::newRow("two seals") << false;
    QTest::newRow("a group") << true;
}

// A line drawn with a 5 mm pen (its round caps 2.5 mm beyond its ends) and a round seal
// whose first run is moved 30 mm below its frame: the pictures of the selection show
// all of it, sized by the ink.
void TestPrinting::picturesHoldInkBeyondTheFrame()
{
    QFETCH(bool, grouped);
    CMyMdiSubWindow window;
    CSealBase *line = sealAt(ST_SHUIPX, 40, 50);
    line->mainKuang.dLineWidth = 5;
    line->ResetImg();
    CSealBase *round = sealAt(ST_YUANG, 100, 50);
    round->GetDiYiWenZiPtr()->dYOffset = 30;
    round->GetDiYiWenZiPtr()->bPtsValid = false;
    round->ResetImg();
    if (grouped) {
        auto *group = new CZhuHeSeal(nullptr);
        group->addToGroup({line, round});
        putOnPage(window, {group}, true);
    } else {
        putOnPage(window, {line, round}, true);
    }
    const QImage atDpi = window.selectedItemsToImg(100, true, false);
    atDpi.save(sealTestOutputDir() + QStringLiteral("/selection-ink-dpi.png"));
    QVERIFY(edgeIsClear(atDpi));
    const QPixmap fitted = window.selectedItemsToImg(300, 300, true, true);
    fitted.save(sealTestOutputDir() + QStringLiteral("/selection-ink-fitted.png"));
    QVERIFY(edgeIsClear(fitted.toImage()));
    const QRectF ink = window.getSelectedPictureBround();
    // From the line's left cap (17.5 mm) to the seal's right edge (121 mm); from the
    // seal's top (29 mm) to below its frame (71 mm): the run's ends lie about 20 mm
    // lower.
    QVERIFY2(qAbs(ink.left() - 1750) < 5 && qAbs(ink.right() - 12100) < 5
                 && qAbs(ink.top() - 2900) < 5 && ink.bottom() > 7100 + 1500,
             qPrintable(QStringLiteral("%1 %2 %3 %4")
                            .arg(ink.left())
                            .arg(ink.top())
                            .arg(ink.right())
                            .arg(ink.bottom())));

    QCOMPARE(atDpi.width(), int(ink.width() / 2540 * 100 + 4));
    QCOMPARE(atDpi.height(), int(ink.height() / 2540 * 100 + 4));
    // The moved run shows low in the picture: red below the frame's bottom (71 mm).
    int below = 0;
    const int frameBottom = int((7100 - ink.top()) / 2540 * 100) + 2 + 2;
    for (int y = frameBottom; y < atDpi.height(); ++y)
        for (int x = 0; x < atDpi.width(); ++x)
            below += isRed(atDpi.pixelColor(x, y));
    QVERIFY2(below > 50, qPrintable(QString::number(below)));
}
