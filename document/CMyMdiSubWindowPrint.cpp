// Printing and pictures of the selection: every item drawn as the page draws it.
#include "document/CMyMdiSubWindow.h"

#include "core/CSealBase.h"
#include "document/DialogSeam.h"
#include "seals/CZhuHeSeal.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QPaintEngine>
#include <QPainter>
#include <QPrinter>
#include <QSaveFile>
#include <QTemporaryFile>

#include <cmath>

namespace {
// Near-white pixels (all three components above 240) become transparent.
void whiteToTransparentPixels(QImage &image)
{
    if (image.format() != QImage::Format_ARGB32)
        image = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = line[x];
            if (qRed(pixel) > 240 && qGreen(pixel) > 240 && qBlue(pixel) > 240)
                line[x] = qRgba(qRed(pixel), qGreen(pixel), qBlue(pixel), 0);
        }
    }
}

// Pictures of the selection larger than this are refused: making one would take
// seconds and hundreds of megabytes (an A4 page at 600 dpi has 35 million pixels).
constexpr double kMaxPicturePixels = 40e6;

// Tells the user, and returns true, when a picture of w x h pixels is too large to make.
bool refusePicture(QWidget *parent, double w, double h)
{
    if (std::isfinite(w) && std::isfinite(h) && w * h <= kMaxPicturePixels)
        return false;
    qWarning("A picture of %g x %g pixels is not made", w, h);
    SealMessage message;
    message.parent = parent;
    message.icon = QMessageBox::Warning;
    message.title = QCoreApplication::translate("CMyMdiSubWindow", "警告");
    message.text = QCoreApplication::translate("CMyMdiSubWindow",
                                               "所选内容的图片将有 %1 × %2 像素，超过 4000 万像素的上限，"
                                               "未能生成。请降低分辨率或缩小所选内容。")
                       .arg(std::isfinite(w) ? QString::number(qint64(w)) : QStringLiteral("∞"),
                            std::isfinite(h) ? QString::number(qint64(h)) : QStringLiteral("∞"));
    DialogSeam::instance()->showMessage(message);
    return true;
}
} // namespace

// Page units are drawn at true size (1/100 mm) from the corner of the printer's
// printable area, the page the document is laid out on: the painter's origin lies at that
// corner (at the paper's corner for a full-page printer, whose printable area is the whole
// paper), on every paper and orientation.
bool CMyMdiSubWindow::drawPage(QPrinter *printer)
{
    QPainter painter;
    if (!painter.begin(printer))
        return false;
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.scale(printer->logicalDpiX() / 2540.0, printer->logicalDpiY() / 2540.0);
    for (QGraphicsItem *item : getAllSeals())
        drawItem(&painter, item);
    return painter.end();
}

void CMyMdiSubWindow::print(QPrinter *printer)
{
    if (!printer)
        return;
    QPaintEngine *engine = printer->paintEngine();
    const bool toPdfFile = printer->outputFormat() == QPrinter::PdfFormat
                           && !printer->outputFileName().isEmpty() && engine
                           && engine->type() == QPaintEngine::Pdf;
    if (toPdfFile) {
        printToPdfFile(printer);
        return;
    }
    if (!drawPage(printer)) {
        qWarning("Printing could not start on the printer %s",
                 qPrintable(printer->printerName()));
        sealCritical(this, tr("警告"),
                     tr("打印机") + printer->printerName() + tr("无法开始打印！"));
    }
}

// The PDF engine reports no failed write: a folder that cannot be written, or a full disk,
// would leave an empty or cut file and no word. The page is printed to a file beside the
// target first, and copied into place through a save file only when it is whole, so a
// failure is told and leaves no file (and an older file of that name as it was).
void CMyMdiSubWindow::printToPdfFile(QPrinter *printer)
{
    const QString target = printer->outputFileName();
    // A PDF written over an open document's file would replace that document's work.
    if (isOpenDocumentFile(target)) {
        qWarning("Printing to %s refused: the file is an open document", qPrintable(target));
        sealCritical(this, tr("警告"), target + tr("是已打开的文档，不能覆盖！"));
        return;
    }
    QTemporaryFile part(QFileInfo(target).absolutePath() + QStringLiteral("/.XXXXXX.pdf"));
    if (!part.open()) {
        reportFileFailure("Printing", target, part.errorString(), tr("文件打开出错！"));
        return;
    }
    part.close();
    printer->setOutputFileName(part.fileName());
    const bool drawn = drawPage(printer);
    printer->setOutputFileName(target);

    QString detail;
    QByteArray bytes;
    QFile printed(part.fileName());
    if (!drawn) {
        detail = QStringLiteral("the printer did not start");
    } else if (!printed.open(QIODevice::ReadOnly)) {
        detail = printed.errorString();
    } else {
        bytes = printed.readAll();
        printed.close();
        // A whole PDF ends with its end-of-file mark; a cut one stops before it.
        if (!bytes.trimmed().endsWith("%%EOF"))
            detail = QStringLiteral("the printed file is incomplete (%1 bytes)")
                         .arg(bytes.size());
    }
    // Gone before the user is told, and making room for the copy.
    part.remove();
    bool openFailed = false;
    if (detail.isEmpty()) {
        QSaveFile out(target);
        if (!out.open(QIODevice::WriteOnly)) {
            detail = out.errorString();
            openFailed = true;
        } else if (out.write(bytes) != bytes.size() || !out.flush()) {
            detail = out.errorString();
            out.cancelWriting();
            out.commit();
        } else if (!out.commit()) {
            detail = out.errorString();
        }
    }
    if (!detail.isEmpty())
        reportFileFailure("Printing", target, detail,
                          openFailed ? tr("文件打开出错！") : tr("文件写入出错！"));
}

QImage CMyMdiSubWindow::selectedItemsToImg(int dpi, bool antialias, bool whiteToTransparent)
{
    const QRectF bounds = getSelectedPictureBround();
    const double wd = bounds.width() / 2540 * dpi + 4;
    const double hd = bounds.height() / 2540 * dpi + 4;
    if (refusePicture(this, wd, hd))
        return QImage();
    QImage image(int(wd), int(hd), QImage::Format_ARGB32);
    if (image.isNull()) {
        qWarning("No picture of %g x %g pixels can be made", wd, hd);
        return image;
    }
    image.fill(QColor(255, 255, 255));
    image.setDotsPerMeterX(int(dpi * 39.37));
    image.setDotsPerMeterY(int(dpi * 39.37));
    // Drawn in the page's own order, so overlapping items look as they do there.
    const QList<QGraphicsItem *> items = getSelectedItems();
    if (!items.isEmpty() && int(bounds.width()) > 0 && int(bounds.height()) > 0) {
        QPainter painter;
        if (painter.begin(&image)) {
            painter.setRenderHint(QPainter::Antialiasing, antialias);
            painter.setViewport(2, 2, int(wd - 4), int(hd - 4));
            painter.setWindow(int(bounds.x()), int(bounds.y()), int(bounds.width()),
                              int(bounds.height()));
            for (QGraphicsItem *item : items)
                drawItem(&painter, item);
            painter.end();
        }
    }
    if (whiteToTransparent)
        whiteToTransparentPixels(image);
    return image;
}

QPixmap CMyMdiSubWindow::selectedItemsToImg(int width, int height, bool antialias,
                                            bool whiteToTransparent)
{
    // Drawn in the page's own order, so overlapping items look as they do there.
    const QList<QGraphicsItem *> items = getSelectedItems();
    if (items.isEmpty() || refusePicture(this, width, height))
        return QPixmap();
    QImage image(width, height, QImage::Format_ARGB32);
    if (image.isNull())
        return QPixmap();
    image.fill(QColor(255, 255, 255));

    auto *first = dynamic_cast<CSealBase *>(items.first());
    if (first && first->bEmboss) {
        // The emblem cache holds the relief the seal's own drawing made.
        const QImage *relief = first->sealIcon.getImage(nullptr);
        image = relief ? *relief : QImage();
    } else {
        const QRectF bounds = getSelectedPictureBround();
        const double w = bounds.width();
        const double h = bounds.height();
        const int inner = width - 4;
        const int innerH = height - 4;
        // A selection without area, or a picture without room inside its margin, draws
        // nothing: the fit below divides by the selection's sides.
        if (int(w) > 0 && int(h) > 0 && inner > 0 && innerH > 0) {
            int mx = 0;
            int my = 0;
            if (w * innerH > h * inner)
                my = int((innerH - h * inner / w) * 0.5);
            else
                mx = int((inner - w * innerH / h) * 0.5);
            QPainter painter;
            if (painter.begin(&image)) {
                painter.setRenderHint(QPainter::Antialiasing, antialias);
                painter.setWindow(int(bounds.x()), int(bounds.y()), int(w), int(h));
                painter.setViewport(mx + 2, my + 2, width - 2 * mx - 4, height - 2 * my - 4);
                for (QGraphicsItem *item : items)
                    drawItem(&painter, item);
                painter.end();
            }
        }
    }
    if (whiteToTransparent && !image.isNull())
        whiteToTransparentPixels(image);
    return QPixmap::fromImage(image);
}
