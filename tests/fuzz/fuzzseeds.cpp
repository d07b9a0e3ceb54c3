#include "fuzz/fuzzseeds.h"

#include "core/CBianMa.h"
#include "core/CChenLine.h"
#include "core/CSealBase.h"
#include "core/CWenZi.h"
#include "core/CZhuanLun.h"
#include "core/SealFactory.h"
#include "core/SealItemList.h"
#include "seals/CHuXSeal.h"
#include "seals/CImageSeal.h"
#include "seals/CZhuHeSeal.h"

#include <QBuffer>
#include <QDataStream>
#include <QFile>
#include <QGraphicsItem>
#include <QImage>
#include <QPainter>
#include <QPixmap>

#include <climits>
#include <cmath>
#include <limits>

namespace {

// A small picture with white ground, a dark disc and a light bar: enough for the
// near-white, colour-from-pen and relief rules to change something.
QImage samplePicture(int w, int h)
{
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(30, 20, 160));
    painter.drawEllipse(QRectF(w * 0.2, h * 0.2, w * 0.6, h * 0.6));
    painter.setBrush(QColor(250, 245, 200));
    painter.drawRect(QRectF(0, h * 0.8, w, h * 0.2));
    return image;
}

// Returns an empty array when the image library has no writer for the format, because save then
// writes nothing; pictureSeeds uses that to leave the format out.
QByteArray encoded(const QImage &image, const char *format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// The callers use the result without a null check, so the kind has to be one that createSeal
// builds as a CSealBase. The caller owns the seal.
CSealBase *makeSeal(SEAL_TYPE kind)
{
    return dynamic_cast<CSealBase *>(createSeal(kind));
}

// A round seal with a picture emblem and an ink texture.
CSealBase *sealWithPicture()
{
    CSealBase *seal = makeSeal(ST_YUANG);
    seal->SetStarIcon(false);
    seal->SetHasIcon(true);
    seal->sealIcon.iconImage = samplePicture(16, 12);
    seal->sealIcon.clearTmpImg();
    seal->kuoZhanMap = samplePicture(8, 8);
    seal->setKuoZhanYinNi(true);
    seal->createTmpKuoZhanBmp();
    return seal;
}

// Five members of different kinds in one row, centred at x = 20, 50, 80, 110 and 140 with y = 40.
// The caller gets the group to delete.
CZhuHeSeal *groupOfSeveral()
{
    auto *group = new CZhuHeSeal(nullptr);
    QList<QGraphicsItem *> members;
    const SEAL_TYPE kinds[] = {ST_YUANG, ST_SHUIPX, ST_SHUPWENZI, ST_STARX, ST_TABLE};
    double x = 20;
    for (SEAL_TYPE kind : kinds) {
        CSealBase *seal = makeSeal(kind);
        seal->SetCenterPt(QPointF(x, 40));
        x += 30;
        members.append(seal);
    }
    group->addToGroup(members);
    return group;
}

// Only reads the items; they stay with the caller, who may delete them as soon as the bytes are
// returned.
QByteArray listBytes(const QList<QGraphicsItem *> &items)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << items;
    return bytes;
}

QByteArray withMode(char mode, const QByteArray &bytes)
{
    return QByteArray(1, mode) + bytes;
}

QList<QPair<QString, QByteArray>> itemListSeeds()
{
    QList<QPair<QString, QByteArray>> seeds;
    seeds.append({QStringLiteral("empty"), withMode(0, listBytes({}))});
    for (int kind = 1; kind <= SEAL_TYPE_LAST; ++kind) {
        QGraphicsItem *item = createSeal(SEAL_TYPE(kind));
        seeds.append({QStringLiteral("kind-%1").arg(kind, 2, 10, QLatin1Char('0')),
                      withMode(0, listBytes({item}))});
        delete item;
    }
    {
        CZhuHeSeal *group = groupOfSeveral();
        QByteArray body;
        QDataStream out(&body, QIODevice::WriteOnly);
        group->serialize(out);
        seeds.append({QStringLiteral("group-body"), withMode(1, body)});
        CSealBase *seal = sealWithPicture();
        seeds.append({QStringLiteral("drop-group-and-picture"), withMode(2, listBytes({group, seal}))});
        seeds.append({QStringLiteral("emblem-picture"), withMode(0, listBytes({seal}))});
        delete seal;
        delete group;
    }
    {
        // The largest values the pages take: a 999.99 mm round seal whose frame line,
        // pattern lines and emblem pattern lines are as many and as wide as allowed.
        CSealBase *seal = makeSeal(ST_YUANG);
        seal->SetSize(99999, 99999);
        seal->mainKuang.dLineWidth = 999.99;
        seal->mainKuang.wenLine.iLineNum = 9999;
        seal->mainKuang.wenLine.dLineWidth = 999.99;
        seeds.append({QStringLiteral("largest-frame-pattern-lines"), withMode(0, listBytes({seal}))});
        seal->mainKuang.wenLine.iLineNum = 0;
        CIcon icon(seal->sealIcon);
        icon.iWenXianNum = 9999;
        icon.dWenXianWidth = 0.3;
        icon.SetSize(999.99, 999.99);
        seal->SetSealIcon(icon);
        seeds.append({QStringLiteral("largest-emblem-pattern-lines"), withMode(0, listBytes({seal}))});
        delete seal;
    }
    {
        // Values no page can store: a rotation, a frame size and corner, a ring span with a
        // code-run span, and a centre that are not numbers or far beyond any range.
        const double nan = std::numeric_limits<double>::quiet_NaN();
        const struct {
            const char *name;
            double value;
        } hostile[] = {{"not-a-number", nan}, {"1e300", 1e300}, {"-infinite", -HUGE_VAL}};
        for (const auto &h : hostile) {
            CSealBase *seal = makeSeal(ST_YUANG);
            seal->dRotate = h.value;
            seeds.append({QStringLiteral("rotation-") + QLatin1String(h.name),
                          withMode(0, listBytes({seal}))});
            delete seal;
            seal = makeSeal(ST_YUANG);
            seal->mainKuang.dWidth = h.value;
            seal->mainKuang.dHeight = h.value;
            seal->mainKuang.dQieJiao = h.value;
            seeds.append({QStringLiteral("frame-size-") + QLatin1String(h.name),
                          withMode(0, listBytes({seal}))});
            delete seal;
            seal = makeSeal(ST_YUANG);
            seal->GetDiYiWenZiPtr()->dHuanPaiJiao = h.value;
            seal->GetSealBianMaPtr()->dAngle = h.value;
            seeds.append({QStringLiteral("ring-span-") + QLatin1String(h.name),
                          withMode(0, listBytes({seal}))});
            delete seal;
            // The other measures of the elements: wheel band, code run, liner, text run and
            // its placements, and an arc's angles.
            seal = makeSeal(ST_YUANZL1);
            if (CZhuanLun *band = seal->GetZhuanLunXianPtr())
                band->dXOffset = band->dYOffset = band->dWidth = band->dHeight = band->dJianJu =
                    h.value;
            if (CBianMa *code = seal->GetSealBianMaPtr())
                code->dLong = code->dZiHeight = code->dZiWidth = code->dLiKuang = h.value;
            if (CChenLine *liner = seal->GetChenXianPtr())
                liner->dJianJu = h.value;
            if (CWenZi *run = seal->GetDiYiWenZiPtr()) {
                run->InitWenZiPtArr();
                for (CWenZiPt &pt : run->lstZiPt) {
                    pt.ptPos = pt.ptOffset = QPointF(h.value, h.value);
                    pt.dAngle = pt.dZiJiao = pt.dZiWidth = pt.dZiHeight = h.value;
                }
                run->dWidth = run->dXOffset = run->dZiHeight = run->dWenZiJiao = h.value;
            }
            seeds.append({QStringLiteral("element-measures-") + QLatin1String(h.name),
                          withMode(0, listBytes({seal}))});
            delete seal;
            seal = makeSeal(ST_YUANG);
            seal->SetCenterPt(QPointF(h.value, h.value));
            seeds.append({QStringLiteral("centre-") + QLatin1String(h.name),
                          withMode(0, listBytes({seal}))});
            delete seal;
        }
        auto *arc = static_cast<CHuXSeal *>(makeSeal(ST_HUX));
        arc->iStartJiao = INT_MIN;
        arc->iEndJiao = INT_MAX;
        seeds.append({QStringLiteral("arc-angles-of-an-int32"), withMode(0, listBytes({arc}))});
        delete arc;
        CSealBase *turned = makeSeal(ST_YUANG);
        turned->dRotate = nan;
        seeds.append({QStringLiteral("group-rotation-not-a-number"),
                      withMode(1, [turned] {
                          CZhuHeSeal group(nullptr);
                          group.addToGroup({turned});
                          QByteArray body;
                          QDataStream out(&body, QIODevice::WriteOnly);
                          group.serialize(out);
                          return body;
                      }())});
    }
    {
        CImageSeal picture;
        CIcon icon;
        icon.iconImage = samplePicture(20, 20);
        picture.SetSealIcon(icon);
        seeds.append({QStringLiteral("drop-picture"), withMode(2, listBytes({&picture}))});
    }
    return seeds;
}

QList<QPair<QString, QByteArray>> docFileSeeds()
{
    QList<QGraphicsItem *> page;
    const SEAL_TYPE kinds[] = {ST_YUANG, ST_ELLIPSE, ST_FZHUANLUN1, ST_LIANGZI, ST_HUX, ST_RENYX};
    double x = 30;
    for (SEAL_TYPE kind : kinds) {
        CSealBase *seal = makeSeal(kind);
        seal->SetCenterPt(QPointF(x, 60));
        x += 25;
        page.append(seal);
    }
    page.append(groupOfSeveral());
    page.append(sealWithPicture());

    QList<QPair<QString, QByteArray>> seeds;
    seeds.append({QStringLiteral("document"), withMode(0, listBytes(page))});
    seeds.append({QStringLiteral("empty-document"), withMode(0, listBytes({}))});

    auto templateBytes = [](const QPixmap &preview, const QList<QGraphicsItem *> &items) {
        QByteArray bytes;
        QDataStream out(&bytes, QIODevice::WriteOnly);
        // The order is the template's layout: marker string, 32-bit number, preview pixmap, item
        // list.
        out << QStringLiteral("qhlib") << qint32(1) << preview << items;
        return bytes;
    };
    QPixmap preview = QPixmap::fromImage(samplePicture(120, 120));
    seeds.append({QStringLiteral("template"), withMode(1, templateBytes(preview, page.mid(0, 3)))});
    seeds.append({QStringLiteral("empty-template"), withMode(1, templateBytes(QPixmap(), {}))});
    // Has to wait until here: the template input above reuses the first three seals of the page
    // through page.mid(0, 3).
    qDeleteAll(page);
    return seeds;
}

QList<QPair<QString, QByteArray>> pictureSeeds()
{
    const QImage picture = samplePicture(24, 20);
    QList<QPair<QString, QByteArray>> seeds;
    const char *formats[] = {"png", "bmp", "jpg", "ppm", "xpm"};
    // Goes up by 7 for each format that could be written, giving 0, 7, 14, 21 and 28 when all five
    // can, so the formats start from different option bits.
    char flags = 0;
    for (const char *format : formats) {
        const QByteArray bytes = encoded(picture, format);
        if (bytes.isEmpty())
            continue;
        seeds.append({QStringLiteral("picture-") + QLatin1String(format), withMode(flags, bytes)});
        flags = char(flags + 7);
    }
    // 0x1f sets the five lowest bits together, a combination the loop above does not reach.
    seeds.append({QStringLiteral("picture-png-all-ways"), withMode(char(0x1f), encoded(picture, "png"))});
    // A built-in emblem: BMP data under a ".gif" name.
    QFile emblem(QStringLiteral(":/icon/rc/icon/2000.gif"));
    // A resource that cannot be opened just leaves this input out.
    if (emblem.open(QIODevice::ReadOnly))
        seeds.append({QStringLiteral("built-in-emblem"), withMode(char(0x12), emblem.readAll())});
    return seeds;
}

} // namespace

QStringList fuzzTargetNames()
{
    return {QStringLiteral("itemlist"), QStringLiteral("docfile"), QStringLiteral("picture")};
}

// An unknown name gives an empty list, which the replay test treats as a failure.
QList<QPair<QString, QByteArray>> fuzzSeeds(const QString &target)
{
    if (target == QLatin1String("itemlist"))
        return itemListSeeds();
    if (target == QLatin1String("docfile"))
        return docFileSeeds();
    if (target == QLatin1String("picture"))
        return pictureSeeds();
    return {};
}
