// Pictures of every kind that exists, drawn with its defaults, positive and negative, at
// 600 dpi, into the test output folder, with one contact sheet (gallery.png) to look at.
#include "core/CSealBase.h"
#include "core/SealFactory.h"
#include "support/sealtest.h"

#include <QDir>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>

#include <cmath>
#include <memory>

namespace {

constexpr double kDpi = 600;

// Names of the kinds 1 to 40 as the kind table gives them.
const char *const kLabels[41] = {
    "组合印章",     "两字扁章",     "三字扁章",     "四字扁章",   "竖排两字方章", "上一下二方章",
    "上二下一方章", "横排两字方章", "左二右一方章", "左一右二方章", "四字方章",   "三角印章",
    "棱形印章",     "方转轮印章2",  "方转轮印章1",  "增值税章",   "方财务印章",   "椭圆转轮印章2",
    "椭圆转轮印章1", "发票专用章",   "椭圆印章",     "圆转轮印章2", "圆转轮印章1",  "圆财务章",
    "圆公章",       "水平线",       "垂直线",       "斜线",       "弧线",         "圆",
    "矩形",         "圆角矩形",     "切角矩形",     "三角形",     "棱形",         "水平文字",
    "环排文字",     "任意文字",     "五星",         "表格",       "从文件导入图像"};

std::unique_ptr<CSealBase> makeSeal(int type)
{
    return std::unique_ptr<CSealBase>(dynamic_cast<CSealBase *>(createSeal(SEAL_TYPE(type))));
}

// The item drawn on the background at kDpi, its box plus 1 mm all round; the item centre
// is the picture centre.
QImage render(CSealBase &seal, const QColor &background)
{
    const QRectF box = seal.GetSealRect().adjusted(-100, -100, 100, 100);
    const double scale = kDpi / 2540;
    QImage image(int(std::ceil(box.width() * scale)), int(std::ceil(box.height() * scale)),
                 QImage::Format_ARGB32);
    image.setDotsPerMeterX(int(kDpi * 39.37));
    image.setDotsPerMeterY(int(kDpi * 39.37));
    image.fill(background);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.scale(scale, scale);
    painter.translate(-box.topLeft());
    seal.DrawObject(&painter);
    painter.end();
    return image;
}

bool isWhite(QRgb pixel)
{
    return qRed(pixel) > 240 && qGreen(pixel) > 240 && qBlue(pixel) > 240;
}

bool isSealRed(QRgb pixel)
{
    return qRed(pixel) > 200 && qGreen(pixel) < 60 && qBlue(pixel) < 60;
}

int inkedPixels(const QImage &image, const QColor &background)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            count += line[x] == background.rgb() ? 0 : 1;
    }
    return count;
}

// Pixel at (x, y) mm from the seal centre in a picture made by render().
QRgb pixelAtMm(const QImage &image, double x, double y)
{
    const double scale = kDpi / 25.4;
    return image.pixel(int(image.width() / 2.0 + x * scale), int(image.height() / 2.0 + y * scale));
}

} // namespace

class TstGallery : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void everyKindPositiveAndNegative();
    void roundFramesSitOnTheirCircle_data();
    void roundFramesSitOnTheirCircle();
};

void TstGallery::init()
{
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
}

void TstGallery::everyKindPositiveAndNegative()
{
    const QDir out(sealTestOutputDir());
    struct Cell
    {
        QImage image;
        QString caption;
    };
    QList<Cell> cells;
    for (int type = 1; type <= 40; ++type) {
        for (bool yang : {true, false}) {
            std::unique_ptr<CSealBase> seal = makeSeal(type);
            if (!seal)
                break;
            seal->SetYangSeal(yang);
            // Negative seals draw white: a grey ground shows what has no face beneath it.
            const QColor background = yang ? QColor(255, 255, 255) : QColor(216, 216, 216);
            const QImage image = render(*seal, background);
            const QString name = QStringLiteral("gallery_%1_%2.png")
                                     .arg(type, 2, 10, QLatin1Char('0'))
                                     .arg(yang ? QStringLiteral("positive") : QStringLiteral("negative"));
            QVERIFY2(image.save(out.filePath(name)), qPrintable(name));
            // A new picture item has no picture yet: the one kind that shows nothing.
            if (type != 40) {
                QVERIFY2(inkedPixels(image, background) > 0,
                         qPrintable(name + QStringLiteral(" is blank")));
            }
            cells.append({image, QStringLiteral("%1 %2 %3")
                                     .arg(type)
                                     .arg(QString::fromUtf8(kLabels[type]))
                                     .arg(yang ? QStringLiteral("阳") : QStringLiteral("阴"))});
        }
    }
    QVERIFY(!cells.isEmpty());

    // Contact sheet: positive and negative side by side, four kinds to a row.
    const int cell = 420;
    const int caption = 40;
    const int columns = 8;
    const int rows = int((cells.size() + columns - 1) / columns);
    QImage sheet(columns * cell, rows * (cell + caption), QImage::Format_ARGB32);
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    QFont font(QStringLiteral("Microsoft YaHei"));
    font.setPixelSize(22);
    painter.setFont(font);
    for (int i = 0; i < cells.size(); ++i) {
        const QRect area((i % columns) * cell, (i / columns) * (cell + caption), cell, cell);
        const QImage scaled = cells.at(i).image.scaled(area.size() - QSize(20, 20),
                                                       Qt::KeepAspectRatio, Qt::SmoothTransformation);
        painter.drawImage(area.center() - scaled.rect().center(), scaled);
        painter.setPen(Qt::black);
        painter.drawText(QRect(area.left(), area.bottom(), cell, caption), Qt::AlignCenter,
                         cells.at(i).caption);
    }
    painter.end();
    QVERIFY(sheet.save(out.filePath(QStringLiteral("gallery.png"))));
}

void TstGallery::roundFramesSitOnTheirCircle_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("yang");
    for (int type : {21, 22, 23, 24}) {
        QTest::newRow(qPrintable(QStringLiteral("%1 阳").arg(type))) << type << true;
        QTest::newRow(qPrintable(QStringLiteral("%1 阴").arg(type))) << type << false;
    }
}

void TstGallery::roundFramesSitOnTheirCircle()
{
    QFETCH(int, type);
    QFETCH(bool, yang);
    std::unique_ptr<CSealBase> seal = makeSeal(type);
    seal->SetYangSeal(yang);
    const QImage image = render(*seal, Qt::white);
    // The 42 mm circle with a 1.2 mm line: the band from 19.8 to 21 mm from the centre.
    for (const QPointF dir : {QPointF(-1, 0), QPointF(1, 0), QPointF(0, 1)}) {
        const QRgb outside = pixelAtMm(image, dir.x() * 21.3, dir.y() * 21.3);
        const QRgb band = pixelAtMm(image, dir.x() * 20.4, dir.y() * 20.4);
        const QRgb inside = pixelAtMm(image, dir.x() * 19.5, dir.y() * 19.5);
        QVERIFY(isWhite(outside));
        if (yang) {
            // A positive seal paints the band and leaves the face white.
            QVERIFY(isSealRed(band));
            QVERIFY(isWhite(inside));
        } else {
            // A negative seal leaves the band white inside a hairline and fills the face.
            QVERIFY(isWhite(band));
            QVERIFY(isSealRed(inside));
        }
    }
}

SEAL_TEST_MAIN(TstGallery)
#include "tst_gallery.moc"
