#include "fuzz/fuzzsupport.h"

#include "core/CBianMa.h"
#include "core/CSealBase.h"
#include "core/CWenZi.h"
#include "core/SealItemList.h"
#include "core/sealfonts.h"
#include "seals/CZhuHeSeal.h"

#include <QApplication>
#include <QDataStream>
#include <QIODevice>
#include <QGraphicsItem>
#include <QImage>
#include <QPainter>

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {
// QApplication keeps references to argc and argv for its whole life, so these have static storage.
int appArgc = 1;
char appName[] = "sealfuzz";
char *appArgv[] = {appName, nullptr};

void quietHandler(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "fatal: %s\n", qPrintable(message));
        std::abort();
    }
}

// Largest centre, in page units, that the painter transform still handles exactly.
constexpr double kMaxCentre = 1e9;

} // namespace

// Items that are neither a seal nor a group are skipped. A page unit is 1/100 mm and an inch has
// 2540 of them, so at 96 dpi the 128 pixels span about 34 mm and at 600 dpi about 5.4 mm. A centre
// that is not finite or is too large falls back to the origin, but the item is still drawn.
void fuzzPaintItem(QGraphicsItem *item, double dpi)
{
    auto *seal = dynamic_cast<CSealBase *>(item);
    auto *group = dynamic_cast<CZhuHeSeal *>(item);
    if (!seal && !group)
        return;
    QPointF centre = (seal ? seal->GetCenterPt() : group->GetCenterPt()) * 100;
    if (!std::isfinite(centre.x()) || !std::isfinite(centre.y())
        || std::abs(centre.x()) > kMaxCentre || std::abs(centre.y()) > kMaxCentre)
        centre = QPointF();
    QImage image(128, 128, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.translate(64, 64);
    painter.scale(dpi / 2540, dpi / 2540);
    painter.translate(-centre);
    if (seal)
        seal->DrawObject(&painter);
    else
        group->drawObject(&painter);
}

namespace {

bool fitsInt(double value)
{
    return std::isfinite(value) && std::abs(value) < 2147483647.0;
}

void checkReadSeal(CSealBase *seal)
{
    const QRectF box = seal->GetSealRect();
    fuzzCheck(std::isfinite(box.x()) && std::isfinite(box.y()) && std::isfinite(box.width())
                  && std::isfinite(box.height()),
              "an item read has a rectangle that is not finite");
    fuzzCheck(fitsInt(seal->dRotate), "an item read has a rotation no box can show");
    for (CWenZi *run : {seal->GetDiYiWenZiPtr(), seal->GetDiErWenZiPtr(),
                        seal->GetDiSanWenZiPtr(), seal->GetDiSiWenZiPtr()}) {
        if (run)
            fuzzCheck(fitsInt(run->dHuanPaiJiao), "a text run read has a span no box can show");
    }
    if (const CBianMa *code = seal->GetSealBianMaPtr())
        fuzzCheck(fitsInt(code->dAngle), "a code run read has a span no box can show");
}

} // namespace

void fuzzCheckReadItems(const QList<QGraphicsItem *> &items)
{
    for (QGraphicsItem *item : items) {
        if (auto *seal = dynamic_cast<CSealBase *>(item)) {
            checkReadSeal(seal);
        } else if (auto *group = dynamic_cast<CZhuHeSeal *>(item)) {
            for (QGraphicsItem *member : group->members()) {
                if (auto *memberSeal = dynamic_cast<CSealBase *>(member))
                    checkReadSeal(memberSeal);
            }
        }
    }
}

void fuzzEnsureApplication()
{
    if (QCoreApplication::instance())
        return;
    // A platform chosen in the environment wins over offscreen. Both this and the attribute below
    // take effect only when set before the application is constructed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication::setAttribute(Qt::AA_Use96Dpi, true);
    new QApplication(appArgc, appArgv);
    registerSealFontSubstitutes();
}

void fuzzQuietMessages()
{
    qInstallMessageHandler(quietHandler);
}

void fuzzFault(const char *what)
{
    std::fprintf(stderr, "fuzz fault: %s\n", what);
    std::fflush(stderr);
    std::abort();
}

QByteArray fuzzListBytes(const QList<QGraphicsItem *> &items)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << items;
    fuzzCheck(out.status() == QDataStream::Ok, "writing an item list failed");
    return bytes;
}

void fuzzPaintItems(const QList<QGraphicsItem *> &items)
{
    for (QGraphicsItem *item : items) {
        fuzzPaintItem(item, 96);
        fuzzPaintItem(item, 600);
    }
}
