// Printing through the main window's own printer set-up prints at true size: a 42 mm seal
// and a 100 mm line measured in the PDF on A4 portrait, A4 landscape and Letter.
#include "app/MainWindow.h"
#include "core/SealFactory.h"
#include "document/DialogSeam.h"
#include "shellfixture.h"
#include "support/sealtest.h"

#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

constexpr int kDpi = 300;

double toMm(double pixels)
{
    return pixels * 25.4 / kDpi;
}

int toPixel(double mm)
{
    return int(mm * kDpi / 25.4);
}

// At least half covered by red ink (antialiased edges count from their middle).
bool isInk(QRgb pixel)
{
    return qRed(pixel) > 160 && 255 - qGreen(pixel) >= 128 && 255 - qBlue(pixel) >= 128;
}

// Edges of the inked pixels inside the box (paper millimetres), in millimetres: the
// first inked pixel's left or top edge, the last one's right or bottom edge.
QRectF inkExtent(const QImage &page, QRectF boxMm)
{
    const QRect box = QRect(QPoint(toPixel(boxMm.left()), toPixel(boxMm.top())),
                            QPoint(toPixel(boxMm.right()), toPixel(boxMm.bottom())))
                          .intersected(page.rect());
    int left = box.right() + 1, right = box.left() - 1, top = box.bottom() + 1,
        bottom = box.top() - 1;
    for (int y = box.top(); y <= box.bottom(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(page.constScanLine(y));
        for (int x = box.left(); x <= box.right(); ++x) {
            if (!isInk(line[x]))
                continue;
            left = qMin(left, x);
            right = qMax(right, x);
            top = qMin(top, y);
            bottom = qMax(bottom, y);
        }
    }
    if (right < left)
        return QRectF();
    return QRectF(QPointF(toMm(left), toMm(top)), QPointF(toMm(right + 1), toMm(bottom + 1)));
}

} // namespace

class TestPrintSize : public QObject
{
    Q_OBJECT

private slots:
    void trueSizeOnEveryPaper_data();
    void trueSizeOnEveryPaper();
};

void TestPrintSize::trueSizeOnEveryPaper_data()
{
    QTest::addColumn<int>("paper");
    QTest::addColumn<int>("orientation");
    QTest::addColumn<QSizeF>("paperMm");
    QTest::newRow("A4 portrait") << int(QPageSize::A4) << int(QPageLayout::Portrait)
                                 << QSizeF(210, 297);
    QTest::newRow("A4 landscape") << int(QPageSize::A4) << int(QPageLayout::Landscape)
                                  << QSizeF(297, 210);
    QTest::newRow("Letter portrait") << int(QPageSize::Letter) << int(QPageLayout::Portrait)
                                     << QSizeF(215.9, 279.4);
}

void TestPrintSize::trueSizeOnEveryPaper()
{
    QFETCH(int, paper);
    QFETCH(int, orientation);
    QFETCH(QSizeF, paperMm);
    const QString pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    if (pdftoppm.isEmpty())
        QFAIL("pdftoppm is missing: tools/setup-debian.sh installs poppler-utils");

    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("page.pdf"));
    ScriptedDialogSeam seam;
    ShownMainWindow window;
    QVERIFY(window.exposed);
    window.OnNewFile();
    CMyMdiSubWindow *doc = window.getActiveMdiSubWin();

    // The paper as the page set-up dialog leaves it on the shared printer (printable area,
    // not full page); the open document takes the page size from it.
    QPrinter *printer = window.sharedPrinter();
    QVERIFY(!printer->fullPage());
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(pdf);
    printer->setPageSize(QPageSize(QPageSize::PageSizeId(paper)));
    printer->setPageOrientation(QPageLayout::Orientation(orientation));
    seam.dialogAnswers << QDialog::Accepted;
    window.printSetupAct.trigger();
    const QRectF printable = printer->pageLayout().paintRect(QPageLayout::Millimeter);
    QCOMPARE(doc->getPageSize(), printable.size() * 100);

    // A 42 mm round seal centred at (50, 50) mm and a 100 mm line at (80, 110) mm of the
    // page; the page starts at the printable area's corner.
    auto *seal = static_cast<CSealBase *>(createSeal(ST_YUANG));
    QCOMPARE(seal->mainKuang.dWidth, 42.0);
    QCOMPARE(seal->mainKuang.dHeight, 42.0);
    seal->SetCenterPt(QPointF(50, 50));
    CShuiPXSeal *line = lineAt(80, 110);
    line->SetSize(10000, 100);
    putOnPage(doc, {seal, line});

    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    seam.dialogAnswers << QDialog::Accepted;
    QTest::keyClick(&window, Qt::Key_P, Qt::ControlModifier);
    QCOMPARE(seam.dialogRequests, 2);

    const QString stem = sealTestOutputDir() + QStringLiteral("/printed-")
                         + QString::fromLatin1(QTest::currentDataTag()).replace(' ', '-');
    QProcess render;
    render.start(pdftoppm, {QStringLiteral("-png"), QStringLiteral("-r"), QString::number(kDpi),
                            QStringLiteral("-singlefile"), pdf, stem});
    QVERIFY(render.waitForFinished(120000));
    QCOMPARE(render.exitCode(), 0);
    const QImage page = QImage(stem + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
    QVERIFY(!page.isNull());
    QCOMPARE(qRound(toMm(page.width())), qRound(paperMm.width()));
    QCOMPARE(qRound(toMm(page.height())), qRound(paperMm.height()));

    const QPointF origin = printable.topLeft();
    const QRectF sealInk = inkExtent(page, QRectF(origin + QPointF(20, 20), QSizeF(60, 60)));
    QVERIFY2(qAbs(sealInk.width() - 42.0) <= 0.2, qPrintable(QString::number(sealInk.width())));
    QVERIFY2(qAbs(sealInk.height() - 42.0) <= 0.2, qPrintable(QString::number(sealInk.height())));
    QVERIFY(qAbs(sealInk.center().x() - (origin.x() + 50)) <= 0.2);
    QVERIFY(qAbs(sealInk.center().y() - (origin.y() + 50)) <= 0.2);

    const QRectF lineInk = inkExtent(page, QRectF(origin + QPointF(20, 105), QSizeF(120, 10)));
    // 1 mm thick with round caps, which add half the thickness at each end: 100 mm from
    // cap centre to cap centre.
    QVERIFY2(qAbs(lineInk.height() - 1.0) <= 0.2, qPrintable(QString::number(lineInk.height())));
    QVERIFY2(qAbs(lineInk.width() - lineInk.height() - 100.0) <= 0.2,
             qPrintable(QString::number(lineInk.width())));
    QVERIFY(qAbs(lineInk.center().x() - (origin.x() + 80)) <= 0.2);
    QVERIFY(qAbs(lineInk.center().y() - (origin.y() + 110)) <= 0.2);
}

SEAL_TEST_MAIN(TestPrintSize)
#include "tst_printsize.moc"
