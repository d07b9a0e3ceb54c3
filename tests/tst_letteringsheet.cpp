// A sheet of lettering at 600 dpi for people to look at (written to the test output
// folder), with probes of what must show: ring text on a circle and an oval, straight,
// vertical and Latin runs, code runs on a circle and a diamond, wheel bands, star and
// emblem picture.
#include "core/CBianMa.h"
#include "core/CKuang.h"
#include "core/CSealBase.h"
#include "core/CWenZi.h"
#include "core/CZhuanLun.h"
#include "support/sealtest.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPolygonF>

#include <functional>
#include <memory>

namespace {

constexpr int kDpi = 600;
const QColor kRed(220, 0, 0);

// A seal assembled from parts, drawn in the framed-seal order.
class SheetSeal : public CSealBase
{
public:
    SheetSeal(QPointF centreMm, const CKuang &frame) : CSealBase(centreMm, kRed)
    {
        mainKuang = frame;
    }

    QList<CWenZi> runs;
    QList<CBianMa> codes;
    QList<CZhuanLun> bands;

    void DrawShiJi(QPainter *painter) override
    {
        DrawMainKuang(painter, nullptr);
        for (const CBianMa &code : codes)
            DrawBianMa(painter, code, nullptr);
        for (const CZhuanLun &band : bands)
            DrawZhuanLun(painter, band, nullptr);
        for (CWenZi &run : runs)
            DrawSealText(painter, run, nullptr);
        DrawSealIcon(painter, nullptr);
    }

};

CWenZi ring(const QString &text, double w, double h, double zw, double zh, double span,
            bool top, bool leftToRight = true)
{
    return CWenZi(QString(), text, w, h, zw, zh, 0, 0, 1, span, 0, true, leftToRight, true, top,
                  false, false, false, false, 0, STR_DEFAULT);
}

CWenZi line(const QString &text, double w, double h, double zw, double zh, double x, double y,
            bool horizontal = true, bool leftToRight = true)
{
    return CWenZi(QString(), text, w, h, zw, zh, x, y, 1, 0, 0, horizontal, leftToRight, false,
                  false, false, false, false, false, 0, STR_DEFAULT);
}

// An emblem picture drawn here: a flag whose pole stands on the left, so a flipped or
// turned picture is plain to see.
QImage flagPicture()
{
    QImage img(120, 120, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(QRectF(14, 10, 10, 102), Qt::black);
    p.setBrush(Qt::black);
    p.setPen(Qt::NoPen);
    p.drawPolygon(QPolygonF{QPointF(24, 12), QPointF(108, 34), QPointF(24, 60)});
    return img;
}

QPointF toPixels(QPointF mm)
{
    return mm / 25.4 * kDpi;
}

bool inkAt(const QImage &img, QPointF mm)
{
    const QPoint p = toPixels(mm).toPoint();
    const QColor c = img.pixelColor(p);
    return c.red() > 150 && c.green() < 100 && c.blue() < 100;
}

int inkIn(const QImage &img, QRectF mm)
{
    const QRect r = QRectF(toPixels(mm.topLeft()), toPixels(mm.bottomRight())).toRect();
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            const QColor c = img.pixelColor(x, y);
            if (c.red() > 150 && c.green() < 100 && c.blue() < 100)
                ++n;
        }
    return n;
}

} // namespace

class TestLetteringSheet : public QObject
{
    Q_OBJECT

private slots:
    void sheet();
};

void TestLetteringSheet::sheet()
{
    std::vector<std::unique_ptr<SheetSeal>> seals;

    // Round seal: company name on the upper arc, purpose in a line, code number on the
    // frame line at the bottom, star in the middle.
    auto round = std::make_unique<SheetSeal>(QPointF(32, 32), CKuang(42, 42, 1.2, KUANG_ELLIPSE, 0));
    round->runs << ring(QString::fromUtf8("江屿青禾应用软件有限公司"), 35, 35, 4.2, 5.5, 235, true)
                << line(QString::fromUtf8("合同专用章"), 24, 5, 3.8, 4.2, 0, 9.5);
    round->codes << CBianMa(QStringLiteral("SimSong"), QStringLiteral("3301020012345"), 0.9, 1.1,
                            8, 0.5, 50, 0, true, false, false, false);
    round->sealIcon.bStarIcon = true;
    round->sealIcon.dWidth = 13;
    round->sealIcon.dHeight = 13;
    seals.push_back(std::move(round));

    // Oval seal: upper and lower arcs, wheel band running to the frame, code inside.
    auto oval = std::make_unique<SheetSeal>(QPointF(92, 32), CKuang(35, 47, 1.0, KUANG_ELLIPSE, 0));
    oval->runs << ring(QString::fromUtf8("江屿澄川贸易有限公司"), 40, 28, 3.4, 4.2, 140, true)
               << ring(QString::fromUtf8("发票专用章"), 38, 26, 3.4, 3.8, 80, false)
               << line(QStringLiteral("91330100MA2XQ"), 24, 4, 1.6, 3.2, 0, 0);
    oval->bands << CZhuanLun(0.5, 26, 5, 0, 0, 0, false, true);
    oval->codes << CBianMa(QStringLiteral("SimSong"), QStringLiteral("0001234"), 0.9, 1.2, 8, 0.6,
                           40, 0, false, true, false, false);
    oval->sealIcon.bHasIcon = false;
    seals.push_back(std::move(oval));

    // Diamond seal: code along the lower-left edge on the frame line, wheel band in
    // centre-line mode with a gap.
    auto diamond = std::make_unique<SheetSeal>(QPointF(152, 32), CKuang(25, 45, 1.0, KUANG_LINGXING, 0));
    diamond->runs << line(QString::fromUtf8("江屿澄川"), 11, 6, 2.5, 3.5, 0, -4.5)
                  << line(QString::fromUtf8("转讫"), 11, 6, 3.5, 4, 0, 6);
    diamond->codes << CBianMa(QStringLiteral("SimSong"), QStringLiteral("A1234567"), 0.8, 0.9,
                              7, 0, 30, 0, true, true, false, false);
    diamond->bands << CZhuanLun(0.4, 20, 6, 6, 0, 0, true, false);
    diamond->sealIcon.bHasIcon = false;
    seals.push_back(std::move(diamond));

    // Rectangle: a straight run, a vertical run, a closed wheel box and a code at the
    // bottom.
    auto rect = std::make_unique<SheetSeal>(QPointF(32, 92), CKuang(34, 50, 1.0, KUANG_JUXING, 0));
    rect->runs << line(QString::fromUtf8("财务专用章"), 30, 6, 4, 5, 3, -9)
               << line(QString::fromUtf8("江屿青禾"), 6, 24, 4, 4.5, -19, 1, false);
    rect->bands << CZhuanLun(0.4, 22, 6, 0, 3, -2, false, false);
    rect->codes << CBianMa(QStringLiteral("SimSong"), QStringLiteral("NO.20261219"), 1.0, 1.6, 14,
                           0.5, 30, 0, false, false, false, false);
    rect->sealIcon.bHasIcon = false;
    seals.push_back(std::move(rect));

    // Latin word runs both ways, on lines and on a ring.
    auto latin = std::make_unique<SheetSeal>(QPointF(92, 92), CKuang(42, 42, 1.0, KUANG_ELLIPSE, 0));
    latin->runs << ring(QStringLiteral("JIANGYU SEAL"), 36, 36, 2.6, 3.8, 150, true)
                << ring(QStringLiteral("WORKS LTD"), 36, 36, 2.6, 3.8, 110, false, false)
                << line(QStringLiteral("Seal Works Ltd"), 28, 5, 2.4, 3.6, 0, -2)
                << line(QStringLiteral("Seal Works Ltd"), 28, 5, 2.4, 3.6, 0, 4, true, false);
    latin->sealIcon.bHasIcon = false;
    seals.push_back(std::move(latin));

    // Emblem picture on a seal turned 30 degrees, offset 3 mm right and 4 mm down, and the
    // same seal mirrored; a negative seal with white lettering and star beside them.
    auto turned = std::make_unique<SheetSeal>(QPointF(142, 88), CKuang(24, 24, 0.8, KUANG_JUXING, 0));
    turned->dRotate = 30;
    turned->sealIcon.iconImage = flagPicture();
    turned->sealIcon.dWidth = 12;
    turned->sealIcon.dHeight = 12;
    turned->sealIcon.dXOffset = 3;
    turned->sealIcon.dYOffset = 4;
    turned->runs << line(QString::fromUtf8("江屿"), 14, 4, 3, 3, 0, -8);
    auto mirrored = std::make_unique<SheetSeal>(QPointF(172, 88), CKuang(24, 24, 0.8, KUANG_JUXING, 0));
    mirrored->dRotate = 30;
    mirrored->SetMirror(true);
    mirrored->sealIcon.iconImage = flagPicture();
    mirrored->sealIcon.dWidth = 12;
    mirrored->sealIcon.dHeight = 12;
    mirrored->sealIcon.dXOffset = 3;
    mirrored->sealIcon.dYOffset = 4;
    mirrored->runs << line(QString::fromUtf8("江屿"), 14, 4, 3, 3, 0, -8);
    auto negative = std::make_unique<SheetSeal>(QPointF(157, 116), CKuang(16, 40, 0.6, KUANG_JUXING, 0));
    negative->SetYangSeal(false);
    negative->runs << line(QString::fromUtf8("阴文印章"), 26, 5, 4, 4.5, 2, 0);
    negative->sealIcon.bStarIcon = true;
    negative->sealIcon.dWidth = 6;
    negative->sealIcon.dHeight = 6;
    negative->sealIcon.dXOffset = -14;
    seals.push_back(std::move(turned));
    seals.push_back(std::move(mirrored));
    seals.push_back(std::move(negative));

    const QSizeF pageMm(190, 130);
    QImage img(toPixels(QPointF(pageMm.width(), pageMm.height())).toPoint().x(),
               toPixels(QPointF(pageMm.width(), pageMm.height())).toPoint().y(),
               QImage::Format_ARGB32);
    img.fill(Qt::white);
    {
        QPainter painter;
        QVERIFY(painter.begin(&img));
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.setWindow(0, 0, int(pageMm.width() * 100), int(pageMm.height() * 100));
        painter.setViewport(0, 0, img.width(), img.height());
        for (const auto &seal : seals)
            seal->DrawObject(&painter);
    }
    const QString file = QDir(sealTestOutputDir()).filePath(QStringLiteral("lettering_sheet.png"));
    QVERIFY(img.save(file));

    // Upper arc of the round seal: ink in the band below the frame line at the top, none
    // in the middle of the seal but the star.
    QVERIFY(inkIn(img, QRectF(28, 13, 8, 4)) > 500);
    // Lower arc of the oval: ink just above the bottom frame line.
    QVERIFY(inkIn(img, QRectF(88, 41.5, 8, 3.5)) > 300);
    // The on-frame code at the bottom of the round seal cuts white into the frame line.
    int whiteInLine = 0;
    const QRect bottomLine =
        QRectF(toPixels(QPointF(28, 52.5)), toPixels(QPointF(36, 53))).toRect();
    for (int y = bottomLine.top(); y <= bottomLine.bottom(); ++y)
        for (int x = bottomLine.left(); x <= bottomLine.right(); ++x)
            if (img.pixelColor(x, y).lightness() > 200)
                ++whiteInLine;
    QVERIFY(whiteInLine > 50);
    // The star fills the centre of the round seal.
    QVERIFY(inkAt(img, QPointF(32, 32)));
    // The turned picture lies at its page offset (3, 4) mm from its seal's centre; the
    // mirrored one at (-3, 4).
    QVERIFY(inkIn(img, QRectF(142 + 3 - 2, 88 + 4 - 2, 4, 4)) > 500);
    QVERIFY(inkIn(img, QRectF(172 - 3 - 2, 88 + 4 - 2, 4, 4)) > 500);
    qInfo("sheet: %s", qPrintable(file));
}

SEAL_TEST_MAIN(TestLetteringSheet)
#include "tst_letteringsheet.moc"
