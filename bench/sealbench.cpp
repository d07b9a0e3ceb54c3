// Speed of drawing and storing round seals.
//   SealVector/screen, SealVector/600dpi  one round official seal drawn as vectors
//   SealFinalPaths                        the same seal replayed from its final paths
//   SealInkRect                           the same seal's ink measured
//   Frame/<view>, Floor/<view>            a real document window (1400 x 1000) with 100
//                                         round seals on an A4 page, repainted: the whole
//                                         page at 50 %, 100 %, 100 % while one seal moves,
//                                         400 % scrolled to the middle; the floor is the
//                                         same window blitting the visible seals from
//                                         pictures made once
//   First/<view>, Second/<view>           the first frame after the page was opened (the
//                                         seals drawn) and the second before the program
//                                         went idle (drawn again)
//   Idle/<view>                           the idle time after the first frame, in which
//                                         the pictures are made
//   Vector/<view>                         the frame with the picture cache off
//   Large/frame/<n>/<v>, Large/preview/<n> the largest values (largeItem): a frame of the
//                                         window over the item (v: 0 its middle at 100 %,
//                                         1 its frame edge at 100 %, 2 all of it at 25 %),
//                                         its template preview;
//   Large/tallpicture                     a 50 dpi picture of a very tall item (refused)
//   Template/list, Template/insert        a template file with a 5700 x 5700 preview read
//                                         for the library list (its preview) and to insert
//                                         it (its items)
//   NoiseRaster/build, NoiseRaster/cached the wear-noise raster built, then drawn cached
//   NoiseEdit/<side>                      an edit of a noisy round seal of that side (page
//                                         units) in the middle of the window at 100 %
//   HostileValues/<v>                     a document of seals with a stored rotation, frame
//                                         size, ring span or centre not a number (v 0) or
//                                         1e300 (v 1), read and drawn
//   EmbossFrame/<side>/<edit>             a repaint (edit 1: after an edit) of an embossed
//                                         round seal of that side over its picture
//   ItemList10000                         writing and reading 10,000 round seals
//   LatinLayout/<shape>/<n>               laying out a Latin run of n code units (words of
//                                         a company name) along a line (0) or a ring (1),
//                                         or a slanted text item's run, drawn tiny (2)
//   Bounds/ellipselines/<n>               9,999 straight pattern lines on a flat ellipse
//                                         (999.99 x 3, 200 x 3, 99999 x 10 mm)
//   Bounds/largest/<item>/<zoom>/<at>     a frame over a 99999 mm star, arc, sector,
//                                         slanted line, triangle or diamond shape or seal,
//                                         round seal, turned square wheel seal or table of
//                                         no width with 9999 columns at 400 % or 1000 %,
//                                         its middle (0) or edge (1)
//   Bounds/longtext/<zoom>                an edit of a round seal with a 32,767-character
//                                         run, and a frame at 100 % or 1000 %
//   Bounds/longlatin/<kind>/<zoom>/<at>/<edit>/<side>
//                                         a straight (kind 0) or ring (1) text item with a
//                                         32,767-character Latin run at 100 % or 1000 %,
//                                         its middle (0) or right edge (1) in view; a
//                                         repaint (edit 0) or an edit and a frame (1); at
//                                         its own size (0) or 200 mm wide
//   Bounds/group/<op>/<n>                 grouping n items through the command (0),
//                                         ungrouping them (1), adding to a placed group (2)
//   Bounds/widestroke/<case>              text strokes thickened to the largest widths: a
//                                         selection picture at 300 and 600 dpi, a ring run
//                                         with character width 99999, a screen drawing
// After the runs frame / floor is printed for each view (goal 2 or less).
#include "core/CBianMa.h"
#include "core/CSealBase.h"
#include "core/CWenZi.h"
#include "core/SealFactory.h"
#include "core/SealItemList.h"
#include "core/sealclamp.h"
#include "core/sealfonts.h"
#include "document/CMyMdiSubWindow.h"
#include "document/DialogSeam.h"
#include "document/SealDocFile.h"
#include "seals/CHuXSeal.h"
#include "seals/CTableSeal.h"
#include "seals/CZhuHeSeal.h"
#include "seals/CYuanGSeal.h"
#include "support/RecordingPaintDevice.h"

#include <QByteArray>
#include <QDir>
#include <QDataStream>
#include <QApplication>
#include <QCoreApplication>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QScrollBar>
#include <QIODevice>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <string>

namespace {

// Screen resolution the page view maps page units with (scale x dpi / 2540).
constexpr double kScreenDpi = 96;

// Peak resident memory of the process in megabytes.
double peakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
#ifdef __APPLE__
    return double(usage.ru_maxrss) / (1024.0 * 1024.0); // bytes
#else
    return double(usage.ru_maxrss) / 1024.0; // kilobytes
#endif
}

// A painter on the image with the item centre in the middle and page units at dpi.
void setUpSealPainter(QPainter &painter, const QImage &image, double dpi)
{
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.translate(image.width() / 2.0, image.height() / 2.0);
    painter.scale(dpi / 2540, dpi / 2540);
}

QImage sealImage(double dpi)
{
    const int side = int(4400 * dpi / 2540) + 2;
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    return image;
}

void SealVector(benchmark::State &state)
{
    const double dpi = double(state.range(0));
    CYuanGSeal seal;
    QImage image = sealImage(dpi);
    for (auto _ : state) {
        QPainter painter(&image);
        setUpSealPainter(painter, image, dpi);
        seal.DrawObject(&painter);
    }
}

// The seal's drawing as recorded primitives, in page units around its centre.
QList<RecordedOp> finalPaths(CSealBase &seal)
{
    RecordingPaintDevice device;
    QPainter painter(&device);
    seal.DrawObject(&painter);
    painter.end();
    return device.ops();
}

void replay(QPainter &painter, const QList<RecordedOp> &ops)
{
    const QTransform view = painter.worldTransform();
    for (const RecordedOp &op : ops) {
        if (op.clipEnabled) {
            painter.setWorldTransform(view);
            painter.setClipPath(op.clipPath);
        } else {
            painter.setClipping(false);
        }
        painter.setWorldTransform(op.transform * view);
        painter.setPen(op.pen);
        painter.setBrush(op.brush);
        switch (op.kind) {
        case RecordedOp::Path:
            painter.drawPath(op.path);
            break;
        case RecordedOp::Line:
            painter.drawLine(op.line);
            break;
        case RecordedOp::Rect:
            painter.drawRect(op.rect);
            break;
        case RecordedOp::Ellipse:
            painter.drawEllipse(op.rect);
            break;
        case RecordedOp::Polygon:
            if (op.polygonMode == QPaintEngine::PolylineMode)
                painter.drawPolyline(op.polygon);
            else
                painter.drawPolygon(op.polygon, op.polygonMode == QPaintEngine::WindingMode
                                                    ? Qt::WindingFill
                                                    : Qt::OddEvenFill);
            break;
        case RecordedOp::Image:
            painter.drawImage(op.rect, op.image, op.sourceRect);
            break;
        default:
            painter.drawPath(op.outline());
            break;
        }
    }
    painter.setWorldTransform(view);
    painter.setClipping(false);
}

// The seal's ink measured afresh after each drop of its render cache, as on the page.
void SealInkRect(benchmark::State &state)
{
    QGraphicsScene scene;
    auto *seal = new CYuanGSeal;
    scene.addItem(seal);
    for (auto _ : state) {
        seal->ResetImg();
        benchmark::DoNotOptimize(seal->GetInkRect());
    }
}

void SealFinalPaths(benchmark::State &state)
{
    CYuanGSeal seal;
    const QList<RecordedOp> ops = finalPaths(seal);
    QImage image = sealImage(kScreenDpi);
    for (auto _ : state) {
        QPainter painter(&image);
        setUpSealPainter(painter, image, kScreenDpi);
        replay(painter, ops);
    }
    state.counters["primitives"] = double(ops.size());
}

// 100 round seals of kinds 21 to 24 on a 10 x 10 grid of centres over an A4 page (mm);
// neighbours overlap.
QList<QGraphicsItem *> pageOfSeals()
{
    QList<QGraphicsItem *> seals;
    for (int i = 0; i < 100; ++i) {
        auto *seal = dynamic_cast<CSealBase *>(createSeal(SEAL_TYPE(ST_YUANZL2 + i % 4)));
        seal->SetCenterPt(QPointF(21.0 * (i % 10) + 10.5, 29.7 * (i / 10) + 14.85));
        seals.append(seal);
    }
    return seals;
}

enum View { WholePage, At100, At100Moving, At400Middle };

// A shown document window of 1400 x 1000 at the view's zoom and scroll position.
struct DocumentPage
{
    DocumentPage(View view, bool withSeals)
    {
        window.resize(1400, 1000);
        window.setPageSize(QSizeF(21000, 29700));
        window.show();
        QCoreApplication::processEvents();
        if (withSeals) {
            seals = pageOfSeals();
            window.getView()->addSealItems(seals);
        }
        window.setViewScale(view == WholePage ? 0.5f : view == At400Middle ? 4.0f : 1.0f);
        QCoreApplication::processEvents();
        for (QScrollBar *bar : {window.getView()->horizontalScrollBar(),
                                window.getView()->verticalScrollBar()})
            bar->setValue(view == At400Middle ? (bar->minimum() + bar->maximum()) / 2 : 0);
        QCoreApplication::processEvents();
    }
    QWidget *viewport() { return window.getView()->viewport(); }
    void frame() { viewport()->repaint(); }
    // Puts the item on the page and shows the page point (page units) in the middle of the
    // view at the zoom.
    void showAt(QGraphicsItem *item, float zoom, QPointF at)
    {
        QList<QGraphicsItem *> items{item};
        window.getView()->addSealItems(items);
        window.setViewScale(zoom);
        window.getView()->centerOn(at);
        QCoreApplication::processEvents();
    }

    CMyMdiSubWindow window;
    QList<QGraphicsItem *> seals;
};

// The floor's page item: blits device-pixel pictures at fixed viewport positions.
class BlitItem : public QGraphicsItem
{
public:
    QRectF boundingRect() const override { return QRectF(-1e6, -1e6, 2e6, 2e6); }
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *) override
    {
        painter->save();
        painter->resetTransform();
        for (const auto &[at, image] : pictures)
            painter->drawImage(at, image);
        painter->restore();
    }
    std::vector<std::pair<QPoint, QImage>> pictures;
};

// The seal drawn once into a transparent picture at the view's transform, and where
// it goes on the viewport; an empty picture when it lies outside the viewport.
std::pair<QPoint, QImage> pictureOf(CSealBase *seal, const QTransform &view, QSize viewport)
{
    const QRectF box = view.mapRect(seal->GetInkRect()).adjusted(-2, -2, 2, 2);
    const QRect pixels = box.toAlignedRect();
    if (!pixels.intersects(QRect(QPoint(0, 0), viewport)))
        return {};
    QImage image(pixels.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setWorldTransform(view * QTransform::fromTranslate(-pixels.left(), -pixels.top()));
    seal->DrawObject(&painter);
    return {pixels.topLeft(), image};
}

// One seal in view that the moving runs move by a pixel and back.
CSealBase *movingSeal(DocumentPage &page)
{
    return static_cast<CSealBase *>(page.seals.at(11));
}

void Frame(benchmark::State &state)
{
    const View view = View(state.range(0));
    DocumentPage page(view, true);
    // The first frame draws the seals; the idle time after it pictures them.
    page.frame();
    while (page.window.getView()->getScene()->pictureCache().hasPending())
        QCoreApplication::processEvents();
    CSealBase *moving = movingSeal(page);
    const QPointF home = moving->GetCenterPt();
    const double pixel = 25.4 / 96 / 1.0; // mm of one pixel at 100 %
    int step = 0;
    for (auto _ : state) {
        if (view == At100Moving)
            moving->SetCenterPt(home + QPointF((++step % 2) * pixel, 0));
        page.frame();
    }
    state.counters["pictures"] = page.window.getView()->getScene()->pictureCache().count();
}

void Floor(benchmark::State &state)
{
    const View view = View(state.range(0));
    DocumentPage seals(view, true);
    DocumentPage page(view, false);
    const QTransform transform = seals.window.getView()->viewportTransform();
    auto *blits = new BlitItem;
    int movingIndex = -1;
    for (QGraphicsItem *item : std::as_const(seals.seals)) {
        auto picture = pictureOf(static_cast<CSealBase *>(item), transform,
                                 seals.viewport()->size());
        if (picture.second.isNull())
            continue;
        if (item == movingSeal(seals))
            movingIndex = int(blits->pictures.size());
        blits->pictures.push_back(picture);
    }
    // The seals' stacking order: the topmost of the scene's descending order is drawn
    // first and the bottom one last, in front.
    blits->setFlag(QGraphicsItem::ItemIsSelectable, false);
    page.window.getView()->getScene()->addItem(blits);
    page.frame();
    int step = 0;
    for (auto _ : state) {
        if (view == At100Moving && movingIndex >= 0)
            blits->pictures[movingIndex].first.rx() += (++step % 2) ? 1 : -1;
        page.frame();
    }
    state.counters["pictures"] = double(blits->pictures.size());
}

void FirstFrame(benchmark::State &state)
{
    DocumentPage page(View(state.range(0)), true);
    for (auto _ : state) {
        page.window.getView()->getScene()->dropPictures();
        page.frame();
    }
}

// The frame after the first, which makes the pictures.
void SecondFrame(benchmark::State &state)
{
    DocumentPage page(View(state.range(0)), true);
    for (auto _ : state) {
        state.PauseTiming();
        page.window.getView()->getScene()->dropPictures();
        page.frame();
        state.ResumeTiming();
        page.frame();
    }
}

// The idle time after the first frame, in which the pictures are made (not a frame).
void IdlePictures(benchmark::State &state)
{
    DocumentPage page(View(state.range(0)), true);
    const SealPictureCache &cache = page.window.getView()->getScene()->pictureCache();
    for (auto _ : state) {
        state.PauseTiming();
        page.window.getView()->getScene()->dropPictures();
        page.frame();
        state.ResumeTiming();
        while (cache.hasPending())
            QCoreApplication::processEvents();
    }
    state.counters["pictures"] = cache.count();
}

void VectorFrame(benchmark::State &state)
{
    DocumentPage page(View(state.range(0)), true);
    page.window.getView()->getScene()->setPictureCacheEnabled(false);
    for (auto _ : state)
        page.frame();
}

// The largest values the pages accept: a round seal of the largest frame with the most
// pattern lines at the widest pen, its emblem box as large with as many lines.
std::unique_ptr<CSealBase> largestRoundSeal(double lineWidthMm)
{
    std::unique_ptr<CSealBase> seal(dynamic_cast<CSealBase *>(createSeal(ST_YUANG)));
    seal->SetSize(99999, 99999);
    seal->mainKuang.wenLine.iLineNum = 9999;
    seal->mainKuang.wenLine.dLineWidth = lineWidthMm;
    seal->mainKuang.wenLine.bPathValid = false;
    seal->SetCenterPt(QPointF(500, 500));
    return seal;
}

// The largest values as items: 0 and 1 the round seal with pattern lines 1 mm and
// 999.99 mm wide, 2 the same seal with 9999 emblem pattern lines instead, 3 and 4 a
// 999.99 mm table of 10000 x 10000 cells with hairline and 0.3 mm separators, 5 the
// round seal of 1 with a 999.99 mm frame line, whose pattern lines cross the face.
CSealBase *largeItem(int which)
{
    if (which == 5) {
        std::unique_ptr<CSealBase> seal = largestRoundSeal(999.99);
        seal->mainKuang.dLineWidth = 999.99;
        return seal.release();
    }
    if (which <= 2) {
        std::unique_ptr<CSealBase> seal = largestRoundSeal(which == 0 ? 1 : 999.99);
        if (which == 2) {
            seal->mainKuang.wenLine.iLineNum = 0;
            CIcon icon(seal->sealIcon);
            icon.iWenXianNum = 9999;
            icon.dWenXianWidth = 0.3;
            icon.SetSize(999.99, 999.99);
            seal->SetSealIcon(icon);
        }
        return seal.release();
    }
    auto *table = new CTableSeal;
    table->SetSize(99999, 99999);
    table->SetRowNum(10000);
    table->SetColNum(10000);
    table->SetNeiLineWidth(which == 3 ? 0 : 0.3);
    return table;
}

// One frame of the document window at 100 % over the middle of the large item, drawn
// anew each time.
void LargeFrame(benchmark::State &state)
{
    DocumentPage page(At100, false);
    CSealBase *item = largeItem(int(state.range(0)));
    // The view shows the item's middle, the edge of its frame (480 mm right of the
    // middle), or at 25 % all of it.
    const int place = int(state.range(1));
    item->SetCenterPt(QPointF(place == 1 ? 105 - 480 : 105, 148.5));
    if (place == 2)
        page.window.setViewScale(0.25f);
    QList<QGraphicsItem *> items{item};
    page.window.getView()->addSealItems(items);
    item->setSelected(true);
    for (auto _ : state) {
        page.window.getView()->getScene()->dropPictures();
        item->ResetImg();
        page.frame();
    }
}

// The 120 x 120 preview a template keeps of the large item.
void LargePreview(benchmark::State &state)
{
    DocumentPage page(At100, false);
    CSealBase *item = largeItem(int(state.range(0)));
    QList<QGraphicsItem *> items{item};
    page.window.getView()->addSealItems(items);
    item->setSelected(true);
    for (auto _ : state) {
        item->ResetImg();
        benchmark::DoNotOptimize(page.window.selectedItemsToImg(120, 120, true, false));
    }
}

// A template whose preview is 5700 x 5700 pixels (a ring on white), as an embossed seal's
// relief picture could make it, holding one round seal.
class LargePreviewTemplate
{
public:
    LargePreviewTemplate()
    {
        QImage preview(5700, 5700, QImage::Format_ARGB32);
        preview.fill(Qt::white);
        {
            QPainter painter(&preview);
            painter.setPen(QPen(Qt::red, 60));
            painter.drawEllipse(QRect(200, 200, 5300, 5300));
        }
        QList<QGraphicsItem *> items{createSeal(ST_YUANG)};
        path = folder.filePath(QStringLiteral("large.qhzl"));
        writeSealTemplate(path, QPixmap::fromImage(preview), items);
        qDeleteAll(items);
    }
    QTemporaryDir folder;
    QString path;
};

void TemplateList(benchmark::State &state)
{
    static LargePreviewTemplate file;
    // Each listing says once that the preview is not shown; not thousands of times here.
    const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    for (auto _ : state) {
        QImage preview;
        readSealTemplatePreview(file.path, preview);
        benchmark::DoNotOptimize(preview);
    }
    qInstallMessageHandler(previous);
}

void TemplateInsert(benchmark::State &state)
{
    static LargePreviewTemplate file;
    for (auto _ : state) {
        QList<QGraphicsItem *> items;
        readSealTemplate(file.path, items);
        benchmark::DoNotOptimize(items);
        qDeleteAll(items);
    }
}

// Message boxes answered at once, so that the refusal below does not wait for a click.
class AnsweringSeam : public DialogSeam
{
public:
    QMessageBox::StandardButton showMessage(const SealMessage &) override
    {
        ++messages;
        return QMessageBox::Ok;
    }
    int messages = 0;
};

// A 50 dpi picture of the selection holding one very tall item.
void LargeTallPicture(benchmark::State &state)
{
    auto *seam = new AnsweringSeam;
    DialogSeam *previous = DialogSeam::setInstance(seam);
    DocumentPage page(At100, false);
    auto *line = dynamic_cast<CSealBase *>(createSeal(ST_SHUZX));
    line->SetSize(2000, 99999999);
    QList<QGraphicsItem *> items{line};
    page.window.getView()->addSealItems(items);
    line->setSelected(true);
    QSize size;
    for (auto _ : state)
        size = page.window.selectedItemsToImg(50, true, false).size();
    state.counters["width"] = size.width();
    state.counters["height"] = size.height();
    state.counters["refused"] = seam->messages > 0 ? 1 : 0;
    DialogSeam::setInstance(previous);
    delete seam;
}

// The values at the far end of the pages' ranges (or a file's), one edit or repaint each.

// Pattern lines on a flat oval frame (a round-seal kind given an ellipse frame): 9999
// straight lines 0.1 mm wide on 999.99 x 3 mm (0), 200 x 3 mm (1) and 99999 x 10 mm (2),
// generated anew and drawn at 100 % on a window-sized picture.
void BoundsEllipseLines(benchmark::State &state)
{
    static const double sizes[][2] = {{999.99, 3}, {200, 3}, {99999, 10}};
    const auto &size = sizes[state.range(0)];
    CYuanGSeal seal;
    seal.mainKuang = CKuang(size[1], size[0], 1, KUANG_ELLIPSE, 0);
    seal.mainKuang.wenLine.iLineNum = 9999;
    seal.mainKuang.wenLine.bZhiXian = true;
    seal.mainKuang.wenLine.dLineWidth = 0.1;
    QImage image(1400, 1000, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        seal.mainKuang.wenLine.bPathValid = false;
        image.fill(Qt::white);
        QPainter painter(&image);
        setUpSealPainter(painter, image, kScreenDpi);
        seal.DrawObject(&painter);
    }
}

// Drawing items and seals at 99999 mm: 0 star, 1 arc, 2 sector, 3 sector of a negative
// item (filled), 4 slanted line, 5 triangle shape, 6 diamond shape, 7 triangle seal,
// 8 diamond seal, 9 diamond shape of a negative item, 10 round seal (oval frame, star
// emblem), 11 square wheel seal turned by 30 degrees (rectangle frame, wheel band),
// 12 table of no width with 9999 columns.
CSealBase *largestDrawing(int which)
{
    static const SEAL_TYPE kinds[] = {ST_STARX,   ST_HUX,     ST_HUX,    ST_HUX,
                                      ST_RENYX,   ST_SANJX,   ST_LINGXX, ST_SANJIAO,
                                      ST_LINXING, ST_LINGXX,  ST_YUANG,  ST_FZHUANLUN2,
                                      ST_TABLE};
    auto *item = dynamic_cast<CSealBase *>(createSeal(kinds[which]));
    item->SetSize(9999900, 9999900);
    if (which == 11)
        item->dRotate = 30;
    if (which == 12) {
        auto *table = static_cast<CTableSeal *>(item);
        table->SetWidth(0);
        table->SetColNum(9999);
    }
    if (which == 1)
        static_cast<CHuXSeal *>(item)->SetArc(true);
    if (which == 3 || which == 9)
        item->bYangSeal = false;
    return item;
}

// A frame of the document window at a zoom (percent) over the largest drawing: its middle
// (place 0) or its top edge (place 1; the upper end for the slanted line) in the middle
// of the view, drawn anew.
void BoundsLargest(benchmark::State &state)
{
    const int which = int(state.range(0));
    const float zoom = float(state.range(1)) / 100;
    const bool edge = state.range(2) == 1;
    DocumentPage page(At100, false);
    CSealBase *item = largestDrawing(which);
    const double half = item->mainKuang.dHeight / 2;
    const QPointF middle(105, 148.5);
    QPointF centre = middle;
    if (edge)
        centre += which == 4 ? QPointF(-item->mainKuang.dWidth / 2, half) : QPointF(0, half);
    item->SetCenterPt(centre);
    page.showAt(item, zoom, middle * 100);
    for (auto _ : state) {
        page.window.getView()->getScene()->dropPictures();
        item->ResetImg();
        page.frame();
    }
}

// An edit of a round seal whose first run holds 32,767 characters (laid out anew) and a
// frame of the document window at a zoom (percent) over its middle.
void BoundsLongText(benchmark::State &state)
{
    const float zoom = float(state.range(0)) / 100;
    DocumentPage page(At100, false);
    auto *seal = dynamic_cast<CSealBase *>(createSeal(ST_YUANG));
    const QPointF middle(105, 148.5);
    seal->SetCenterPt(middle);
    CWenZi *run = seal->GetDiYiWenZiPtr();
    run->strText = QString(32767, QChar(0x5370));
    page.showAt(seal, zoom, middle * 100);
    for (auto _ : state) {
        page.window.getView()->getScene()->dropPictures();
        run->bPtsValid = false;
        seal->ResetImg();
        page.frame();
    }
}

// A straight or ring text item holding a 32,767-character Latin run, its middle or its
// right edge in the middle of the view.
void BoundsLongLatin(benchmark::State &state)
{
    const bool ring = state.range(0) == 1;
    const float zoom = float(state.range(1)) / 100;
    const bool edge = state.range(2) == 1;
    const bool edit = state.range(3) == 1;
    DocumentPage page(At100, false);
    auto *seal = dynamic_cast<CSealBase *>(createSeal(ring ? ST_HUANPWENZI : ST_SHUPWENZI));
    if (state.range(4) > 0)
        seal->SetSize(100.0 * double(state.range(4)), ring ? 100.0 * double(state.range(4)) : 100 * seal->mainKuang.dHeight);
    const QPointF middle(105, 148.5);
    seal->SetCenterPt(middle);
    CWenZi *run = seal->GetDiYiWenZiPtr();
    const QString words = QStringLiteral("JIANGYU QINGHE SOFTWARE CO LTD ");
    QString text;
    while (text.size() < 32767)
        text += words;
    text.truncate(32767);
    run->strText = text;
    run->bPtsValid = false;
    const QRectF bounds = seal->sceneBoundingRect();
    page.showAt(seal, zoom,
                edge ? QPointF(bounds.right() - 100, bounds.center().y()) : bounds.center());
    page.frame();
    for (auto _ : state) {
        page.window.getView()->getScene()->dropPictures();
        if (edit)
            run->bPtsValid = false;
        seal->ResetImg();
        page.frame();
    }
}

// Grouping (0) or ungrouping (1) n round seals of a document window with the window's
// command, the other direction untimed; or (2) the seals taken by a group that already
// lies on the page.
void BoundsGroup(benchmark::State &state)
{
    const int mode = int(state.range(0));
    const int n = int(state.range(1));
    DocumentPage page(At100, false);
    QList<QGraphicsItem *> seals;
    for (int i = 0; i < n; ++i) {
        auto *seal = dynamic_cast<CSealBase *>(createSeal(ST_YUANG));
        seal->SetCenterPt(QPointF(2.0 * (i % 100), 3.0 * (i / 100)));
        seals.append(seal);
    }
    page.window.getView()->addSealItems(seals);
    QGraphicsScene *scene = page.window.getView()->getScene();
    auto selectAll = [scene] {
        for (QGraphicsItem *item : scene->items()) {
            if (!item->parentItem())
                item->setSelected(true);
        }
    };
    for (auto _ : state) {
        state.PauseTiming();
        if (mode == 2) {
            auto *group = new CZhuHeSeal;
            scene->addItem(group);
            state.ResumeTiming();
            group->addToGroup(seals);
            state.PauseTiming();
            group->clearContain();
            scene->removeItem(group);
            delete group;
            state.ResumeTiming();
            continue;
        }
        selectAll();
        if (mode == 1) {
            page.window.OnZuHeSeal();
            selectAll();
        }
        state.ResumeTiming();
        page.window.OnZuHeSeal();
        state.PauseTiming();
        if (mode == 0) {
            selectAll();
            page.window.OnZuHeSeal();
        }
        state.ResumeTiming();
    }
}

// Wide text strokes on a round seal: the first run thickened by 100 mm in a 300 dpi
// picture of the selection (0), by 99,999 mm in a 600 dpi one (1); the run's character
// width set to 99999 mm and the seal redrawn at 100 % (2, one edit); a run thickened by a
// file's 16,775,168 units (kept as 99,999 mm) drawn at 100 % (3).
void BoundsWideStroke(benchmark::State &state)
{
    const int which = int(state.range(0));
    DocumentPage page(At100, false);
    auto *seal = dynamic_cast<CSealBase *>(createSeal(ST_YUANG));
    seal->SetCenterPt(QPointF(105, 148.5));
    QList<QGraphicsItem *> items{seal};
    page.window.getView()->addSealItems(items);
    seal->setSelected(true);
    CWenZi *run = seal->GetDiYiWenZiPtr();
    if (which == 0)
        run->iPenWidth = 10000;
    else if (which == 1 || which == 3)
        run->iPenWidth = sealPenUnits(16775168);
    QImage image(1400, 1000, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        seal->ResetImg();
        if (which <= 1) {
            const int dpi = which == 0 ? 300 : 600;
            benchmark::DoNotOptimize(page.window.selectedItemsToImg(dpi, true, false));
            continue;
        }
        if (which == 2) {
            run->dZiWidth = 99999;
            run->bPtsValid = false;
        }
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.translate(700, 500);
        painter.scale(kScreenDpi / 2540, kScreenDpi / 2540);
        painter.translate(-10500, -14850);
        seal->DrawObject(&painter);
    }
}

void NoiseRasterBuild(benchmark::State &state)
{
    CYuanGSeal seal;
    seal.SetNoice(30);
    for (auto _ : state) {
        seal.ResetImg();
        seal.InitSealImg(140, QColor(255, 255, 255));
        benchmark::DoNotOptimize(seal.sealImg.constBits());
    }
}

void NoiseRasterCached(benchmark::State &state)
{
    CYuanGSeal seal;
    seal.SetNoice(30);
    seal.InitSealImg(140, QColor(255, 255, 255));
    QImage image = sealImage(kScreenDpi);
    for (auto _ : state) {
        QPainter painter(&image);
        setUpSealPainter(painter, image, kScreenDpi);
        seal.DrawObject(&painter);
    }
}

// A round seal of the given frame side (page units) with wear noise 30 in the middle of
// a document window at 100 %, selected.
CSealBase *noisySealOnPage(DocumentPage &page, double side)
{
    auto *seal = dynamic_cast<CSealBase *>(createSeal(ST_YUANG));
    seal->SetSize(side, side);
    seal->SetNoice(30);
    seal->SetCenterPt(QPointF(105, 148.5));
    QList<QGraphicsItem *> items{seal};
    page.window.getView()->addSealItems(items);
    seal->setSelected(true);
    return seal;
}

// One edit of a noisy seal as the pages make it (the render cache dropped), then the frame.
void NoiseEdit(benchmark::State &state)
{
    DocumentPage page(At100, false);
    CSealBase *seal = noisySealOnPage(page, double(state.range(0)));
    for (auto _ : state) {
        seal->ResetImg();
        page.frame();
    }
    state.counters["raster_MB"] = double(seal->sealImg.sizeInBytes()) / (1024.0 * 1024.0);
    state.counters["raster_px"] = double(seal->sealImg.width()) * seal->sealImg.height();
}

// A picture file for the emboss display: 400 x 300 pixels, a dark disc on white.
QString embossPictureFile()
{
    static const QString path = [] {
        QImage image(400, 300, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(40, 90, 160));
        painter.drawEllipse(QRectF(80, 40, 240, 220));
        painter.end();
        const QString file = QDir::temp().filePath(QStringLiteral("sealbench-emboss.png"));
        image.save(file, "PNG");
        return file;
    }();
    return path;
}

// A round seal of the given frame side (page units) in emboss mode over the page origin,
// where its relief shows, in a document window at 100 % scrolled to the origin. Each
// iteration repaints the window (range 1: 0 a repaint, 1 an edit first).
void EmbossFrame(benchmark::State &state)
{
    DocumentPage page(At100, false);
    const double side = double(state.range(0));
    auto *seal = dynamic_cast<CSealBase *>(createSeal(ST_YUANG));
    seal->SetSize(side, side);
    seal->SetCenterPt(QPointF(36, 27));
    seal->SetEmboss(embossPictureFile());
    QList<QGraphicsItem *> items{seal};
    page.window.getView()->addSealItems(items);
    seal->setSelected(true);
    const bool edit = state.range(1) != 0;
    page.frame();
    for (auto _ : state) {
        if (edit)
            seal->ResetImg();
        page.frame();
    }
}

// A document holding round seals with values no page can store (range 0: not a number,
// 1: 1e300) as rotation, frame size, ring and code-run span and centre, one seal each:
// read, put on the page of a window at 100 % and drawn.
void HostileValues(benchmark::State &state)
{
    const double value = state.range(0) == 0 ? std::nan("") : 1e300;
    QList<QGraphicsItem *> stored;
    for (int which = 0; which < 4; ++which) {
        auto *seal = dynamic_cast<CSealBase *>(createSeal(ST_YUANG));
        seal->SetCenterPt(QPointF(60, 60));
        if (which == 0)
            seal->dRotate = value;
        if (which == 1) {
            seal->mainKuang.dWidth = value;
            seal->mainKuang.dHeight = value;
        }
        if (which == 2) {
            seal->GetDiYiWenZiPtr()->dHuanPaiJiao = value;
            seal->GetSealBianMaPtr()->dAngle = value;
        }
        if (which == 3)
            seal->SetCenterPt(QPointF(value, value));
        stored.append(seal);
    }
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out << stored;
    }
    qDeleteAll(stored);
    DocumentPage page(At100, false);
    for (auto _ : state) {
        QList<QGraphicsItem *> read;
        QDataStream in(bytes);
        in >> read;
        page.window.getView()->addSealItems(read);
        page.frame();
        state.PauseTiming();
        for (QGraphicsItem *item : std::as_const(read))
            page.window.getView()->removeItem(item);
        qDeleteAll(read);
        state.ResumeTiming();
    }
}

void ItemList10000(benchmark::State &state)
{
    const double peakBefore = peakMegabytes();
    QList<QGraphicsItem *> items;
    for (int i = 0; i < 10000; ++i) {
        auto *seal = dynamic_cast<CSealBase *>(createSeal(SEAL_TYPE(ST_YUANZL2 + i % 4)));
        // Laid out, as saved documents are: the placements are stored too.
        seal->SetSize(4200, 4200);
        items.append(seal);
    }
    qint64 bytes = 0;
    for (auto _ : state) {
        QByteArray data;
        {
            QDataStream out(&data, QIODevice::WriteOnly);
            out << items;
        }
        QList<QGraphicsItem *> read;
        QDataStream in(data);
        in >> read;
        if (read.size() != items.size())
            state.SkipWithError("the list did not read back");
        bytes = data.size();
        state.PauseTiming();
        qDeleteAll(read);
        state.ResumeTiming();
    }
    qDeleteAll(items);
    state.counters["list_MB"] = double(bytes) / (1024.0 * 1024.0);
    state.counters["peak_MB"] = peakMegabytes();
    state.counters["peak_growth_MB"] = peakMegabytes() - peakBefore;
}

// The console report, keeping each run's time per iteration in milliseconds.
class RatioReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &run : runs) {
            if (run.error_occurred)
                continue;
            // Plain runs by their name; with repetitions the median, reported after
            // them, stands for them.
            std::string name = run.benchmark_name();
            if (run.run_type == Run::RT_Aggregate) {
                if (run.aggregate_name != "median")
                    continue;
                name = run.run_name.str();
            }
            milliseconds[name] = run.GetAdjustedRealTime() * factorToMilliseconds(run.time_unit);
        }
    }

    std::map<std::string, double> milliseconds;

private:
    static double factorToMilliseconds(benchmark::TimeUnit unit)
    {
        switch (unit) {
        case benchmark::kNanosecond:
            return 1e-6;
        case benchmark::kMicrosecond:
            return 1e-3;
        case benchmark::kMillisecond:
            return 1;
        case benchmark::kSecond:
            return 1e3;
        }
        return 1;
    }
};

} // namespace

// A Latin run of n code units: the words of a company name over and over.
QString latinText(int n)
{
    const QString words = QStringLiteral("JIANGYU QINGHE SOFTWARE CO LTD ");
    QString text;
    while (text.size() < n)
        text += words;
    text.truncate(n);
    return text;
}

// Laid out along a line (shape 0), a ring (1) or as the run of a slanted text item (2).
void LatinLayout(benchmark::State &state)
{
    const bool ring = state.range(0) == 1;
    const int n = int(state.range(1));
    const QString text = latinText(n);
    if (state.range(0) == 2) {
        std::unique_ptr<CSealBase> item(dynamic_cast<CSealBase *>(createSeal(ST_RENYWENZI)));
        CWenZi *run = item->GetDiYiWenZiPtr();
        run->strText = text;
        QImage image(8, 8, QImage::Format_ARGB32_Premultiplied);
        for (auto _ : state) {
            run->bPtsValid = false;
            QPainter painter(&image);
            painter.scale(0.001, 0.001);
            item->DrawObject(&painter);
            benchmark::DoNotOptimize(run->lstZiPt.size());
        }
        return;
    }
    CWenZi run(QString(), text, 37, 37, 4.5, 7.5, 0, 0, 1, 260, 0, true, true, ring, true, false,
               false, false, false, 0, STR_DEFAULT);
    for (auto _ : state) {
        run.InitWenZiPtArr();
        benchmark::DoNotOptimize(run.lstZiPt.size());
    }
}

BENCHMARK(SealVector)->Name("SealVector/screen")->Arg(int(kScreenDpi))->Unit(benchmark::kMicrosecond);
BENCHMARK(SealVector)->Name("SealVector/600dpi")->Arg(600)->Unit(benchmark::kMicrosecond);
BENCHMARK(SealFinalPaths)->Unit(benchmark::kMicrosecond);
BENCHMARK(SealInkRect)->Unit(benchmark::kMicrosecond);
BENCHMARK(Frame)->Name("Frame/whole")->Arg(WholePage)->Unit(benchmark::kMillisecond);
BENCHMARK(Floor)->Name("Floor/whole")->Arg(WholePage)->Unit(benchmark::kMillisecond);
BENCHMARK(Frame)->Name("Frame/100")->Arg(At100)->Unit(benchmark::kMillisecond);
BENCHMARK(Floor)->Name("Floor/100")->Arg(At100)->Unit(benchmark::kMillisecond);
BENCHMARK(Frame)->Name("Frame/100moving")->Arg(At100Moving)->Unit(benchmark::kMillisecond);
BENCHMARK(Floor)->Name("Floor/100moving")->Arg(At100Moving)->Unit(benchmark::kMillisecond);
BENCHMARK(Frame)->Name("Frame/400middle")->Arg(At400Middle)->Unit(benchmark::kMillisecond);
BENCHMARK(Floor)->Name("Floor/400middle")->Arg(At400Middle)->Unit(benchmark::kMillisecond);
BENCHMARK(FirstFrame)->Name("First/whole")->Arg(WholePage)->Unit(benchmark::kMillisecond);
BENCHMARK(SecondFrame)->Name("Second/whole")->Arg(WholePage)->Unit(benchmark::kMillisecond);
BENCHMARK(VectorFrame)->Name("Vector/whole")->Arg(WholePage)->Unit(benchmark::kMillisecond);
BENCHMARK(FirstFrame)->Name("First/100")->Arg(At100)->Unit(benchmark::kMillisecond);
BENCHMARK(SecondFrame)->Name("Second/100")->Arg(At100)->Unit(benchmark::kMillisecond);
BENCHMARK(VectorFrame)->Name("Vector/100")->Arg(At100)->Unit(benchmark::kMillisecond);
BENCHMARK(LargeFrame)->Name("Large/frame")->ArgsProduct({{0, 1, 2, 3, 4, 5}, {0, 1, 2}})->Unit(benchmark::kMillisecond);
BENCHMARK(LargePreview)->Name("Large/preview")->DenseRange(0, 5)->Unit(benchmark::kMillisecond);
BENCHMARK(LargeTallPicture)->Name("Large/tallpicture")->Unit(benchmark::kMillisecond);
BENCHMARK(TemplateList)->Name("Template/list")->Unit(benchmark::kMillisecond);
BENCHMARK(TemplateInsert)->Name("Template/insert")->Unit(benchmark::kMillisecond);
BENCHMARK(BoundsEllipseLines)->Name("Bounds/ellipselines")->DenseRange(0, 2)->Unit(benchmark::kMillisecond);
BENCHMARK(BoundsLargest)->Name("Bounds/largest")->ArgsProduct({{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, {400, 1000}, {0, 1}})->Unit(benchmark::kMillisecond);
BENCHMARK(BoundsLongText)->Name("Bounds/longtext")->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BoundsLongLatin)->Name("Bounds/longlatin")->ArgsProduct({{0, 1}, {100, 1000}, {0, 1}, {0, 1}, {0, 200}})->Unit(benchmark::kMillisecond);
BENCHMARK(BoundsGroup)->Name("Bounds/group")->ArgsProduct({{0, 1, 2}, {2000, 5000}})->Unit(benchmark::kMillisecond);
BENCHMARK(BoundsWideStroke)->Name("Bounds/widestroke")->DenseRange(0, 3)->Unit(benchmark::kMillisecond);
BENCHMARK(NoiseRasterBuild)->Name("NoiseRaster/build")->Unit(benchmark::kMicrosecond);
BENCHMARK(NoiseRasterCached)->Name("NoiseRaster/cached")->Unit(benchmark::kMicrosecond);
BENCHMARK(IdlePictures)->Name("Idle/whole")->Arg(WholePage)->Unit(benchmark::kMillisecond);
BENCHMARK(IdlePictures)->Name("Idle/100")->Arg(At100)->Unit(benchmark::kMillisecond);
BENCHMARK(NoiseEdit)->Name("NoiseEdit")->Arg(4200)->Arg(99999)->Arg(290000)->Unit(benchmark::kMillisecond);
BENCHMARK(HostileValues)->Name("HostileValues")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(EmbossFrame)->Name("EmbossFrame")->ArgsProduct({{4200, 99999}, {0, 1}})->Unit(benchmark::kMillisecond);
BENCHMARK(ItemList10000)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(LatinLayout)->ArgsProduct({{0, 1, 2}, {30, 700, 1000, 32767}})->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    registerSealFontSubstitutes();

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    const auto vector = reporter.milliseconds.find("SealVector/screen/96");
    const auto floor = reporter.milliseconds.find("SealFinalPaths");
    if (vector != reporter.milliseconds.end() && floor != reporter.milliseconds.end()
        && floor->second > 0) {
        std::printf("SealVector/screen / SealFinalPaths = %.2f (goal 1.5 or less)\n",
                    vector->second / floor->second);
    }
    // Runs with an argument carry it in their names ("Frame/100/1").
    auto byPrefix = [&reporter](const std::string &prefix) {
        for (const auto &[name, ms] : reporter.milliseconds) {
            if (name.compare(0, prefix.size(), prefix) == 0)
                return ms;
        }
        return -1.0;
    };
    for (const char *view : {"whole", "100", "100moving", "400middle"}) {
        const double frame = byPrefix(std::string("Frame/") + view + "/");
        const double floor = byPrefix(std::string("Floor/") + view + "/");
        if (frame >= 0 && floor > 0)
            std::printf("Frame/%s / Floor/%s = %.2f ms / %.2f ms = %.2f (goal 2 or less)\n", view,
                        view, frame, floor, frame / floor);
    }
    for (const char *view : {"whole", "100"}) {
        const double first = byPrefix(std::string("First/") + view + "/");
        const double second = byPrefix(std::string("Second/") + view + "/");
        const double vector = byPrefix(std::string("Vector/") + view + "/");
        if (first >= 0 && second >= 0 && vector > 0)
            std::printf("At %s: first frame %.2f ms, second %.2f ms, drawn anew without "
                        "pictures %.2f ms (goal: no frame slower); pictures made when idle "
                        "%.2f ms\n",
                        view, first, second, vector,
                        byPrefix(std::string("Idle/") + view + "/"));
    }
    const auto list = reporter.milliseconds.find("ItemList10000/iterations:5");
    if (list != reporter.milliseconds.end())
        std::printf("ItemList10000 write + read = %.1f ms (goal 1000 ms or less)\n", list->second);
    return 0;
}
