// Speed of drawing and storing round seals.
//   SealVector/screen, SealVector/600dpi  one round official seal drawn as vectors
//   PageFrame                             100 round seals on an A4 page at 100 % zoom
//   PageFrameFinalPaths                   the same page replayed from the seals' final paths
//   SealFinalPaths                        the same seal replayed from its final paths
//   NoiseRaster/build, NoiseRaster/cached the wear-noise raster built, then drawn cached
//   ItemList10000                         writing and reading 10,000 round seals
// After the runs the ratio of SealVector/screen to SealFinalPaths is printed.
#include "core/CSealBase.h"
#include "core/SealFactory.h"
#include "core/SealItemList.h"
#include "core/sealfonts.h"
#include "seals/CYuanGSeal.h"
#include "support/RecordingPaintDevice.h"

#include <QByteArray>
#include <QDataStream>
#include <QGuiApplication>
#include <QIODevice>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>

namespace {

// Screen resolution the page view maps page units with (scale x dpi / 2540).
constexpr double kScreenDpi = 96;
constexpr double kPageWidth = 21000;  // A4, page units
constexpr double kPageHeight = 29700;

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
std::vector<std::unique_ptr<CSealBase>> pageOfSeals()
{
    std::vector<std::unique_ptr<CSealBase>> seals;
    for (int i = 0; i < 100; ++i) {
        std::unique_ptr<CSealBase> seal(
            dynamic_cast<CSealBase *>(createSeal(SEAL_TYPE(ST_YUANZL2 + i % 4))));
        seal->SetCenterPt(QPointF(21.0 * (i % 10) + 10.5, 29.7 * (i / 10) + 14.85));
        seals.push_back(std::move(seal));
    }
    return seals;
}

QImage pageImage()
{
    const double scale = kScreenDpi / 2540;
    return QImage(int(kPageWidth * scale), int(kPageHeight * scale),
                  QImage::Format_ARGB32_Premultiplied);
}

void PageFrame(benchmark::State &state)
{
    const double scale = kScreenDpi / 2540;
    QImage page = pageImage();
    const std::vector<std::unique_ptr<CSealBase>> seals = pageOfSeals();
    for (auto _ : state) {
        page.fill(Qt::white);
        QPainter painter(&page);
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.scale(scale, scale);
        for (const auto &seal : seals)
            seal->DrawObject(&painter);
    }
    state.counters["seals"] = 100;
}

void PageFrameFinalPaths(benchmark::State &state)
{
    const double scale = kScreenDpi / 2540;
    QImage page = pageImage();
    std::vector<QList<RecordedOp>> pages;
    for (const std::unique_ptr<CSealBase> &seal : pageOfSeals())
        pages.push_back(finalPaths(*seal));
    for (auto _ : state) {
        page.fill(Qt::white);
        QPainter painter(&page);
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.scale(scale, scale);
        for (const QList<RecordedOp> &ops : pages)
            replay(painter, ops);
    }
    state.counters["seals"] = 100;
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

BENCHMARK(SealVector)->Name("SealVector/screen")->Arg(int(kScreenDpi))->Unit(benchmark::kMicrosecond);
BENCHMARK(SealVector)->Name("SealVector/600dpi")->Arg(600)->Unit(benchmark::kMicrosecond);
BENCHMARK(SealFinalPaths)->Unit(benchmark::kMicrosecond);
BENCHMARK(PageFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(PageFrameFinalPaths)->Unit(benchmark::kMillisecond);
BENCHMARK(NoiseRasterBuild)->Name("NoiseRaster/build")->Unit(benchmark::kMicrosecond);
BENCHMARK(NoiseRasterCached)->Name("NoiseRaster/cached")->Unit(benchmark::kMicrosecond);
BENCHMARK(ItemList10000)->Unit(benchmark::kMillisecond)->Iterations(5);

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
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
    const auto page = reporter.milliseconds.find("PageFrame");
    if (page != reporter.milliseconds.end())
        std::printf("PageFrame = %.2f ms (goal 16 ms or less)\n", page->second);
    const auto pageFloor = reporter.milliseconds.find("PageFrameFinalPaths");
    if (pageFloor != reporter.milliseconds.end())
        std::printf("PageFrameFinalPaths = %.2f ms (the same page from final paths)\n",
                    pageFloor->second);
    const auto list = reporter.milliseconds.find("ItemList10000/iterations:5");
    if (list != reporter.milliseconds.end())
        std::printf("ItemList10000 write + read = %.1f ms (goal 1000 ms or less)\n", list->second);
    return 0;
}
