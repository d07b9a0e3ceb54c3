#include "core/SealFactory.h"

#include "core/CSealBase.h"
#include "seals/CEllipseSeal.h"
#include "seals/CEllipseXSeal.h"
#include "seals/CEllipseZLSeal.h"
#include "seals/CEllipseZLSeal1.h"
#include "seals/CFCWSeal.h"
#include "seals/CFZhuanlunSeal1.h"
#include "seals/CFZhuanlunSeal2.h"
#include "seals/CFaPZYSeal.h"
#include "seals/CHengLiangZiFSeal.h"
#include "seals/CHuXSeal.h"
#include "seals/CHuanPWenZiSeal.h"
#include "seals/CImageSeal.h"
#include "seals/CJuXinXSeal.h"
#include "seals/CLiangZiSeal.h"
#include "seals/CLinXingSeal.h"
#include "seals/CLingXXSeal.h"
#include "seals/CQieJXSeal.h"
#include "seals/CRenYWenZiSeal.h"
#include "seals/CRenYXSeal.h"
#include "seals/CSanJXSeal.h"
#include "seals/CSanJiaoSeal.h"
#include "seals/CSanZiSeal.h"
#include "seals/CShangYiXerFSeal.h"
#include "seals/CShangerXyiFSeal.h"
#include "seals/CShuLiangZiFSeal.h"
#include "seals/CShuPWenZiSeal.h"
#include "seals/CShuZXSeal.h"
#include "seals/CShuiPXSeal.h"
#include "seals/CSiZiBSeal.h"
#include "seals/CSiZiFSeal.h"
#include "seals/CStarXSeal.h"
#include "seals/CTableSeal.h"
#include "seals/CYuanCWSeal.h"
#include "seals/CYuanGSeal.h"
#include "seals/CYuanJXSeal.h"
#include "seals/CYuanZLSeal1.h"
#include "seals/CYuanZLSeal2.h"
#include "seals/CZZTaxSeal.h"
#include "seals/CZhuHeSeal.h"
#include "seals/CZuoErYyiFSeal.h"
#include "seals/CZuoYiYerFSeal.h"

#include <QPainter>
#include <QPixmap>

#include <typeinfo>

namespace {
// Constructors the kinds are made with: (), one empty text (sample text), four texts.
template <class T>
CSealBase *makeDefault()
{
    return new T();
}

template <class T>
CSealBase *makeWithText()
{
    return new T(QString());
}

template <class T>
CSealBase *makeWithFourTexts()
{
    return new T(QString(), QString(), QString(), QString());
}

// Copies only an item of exactly class T, so a kind can never be cloned as another.
template <class T>
CSealBase *copyOf(const CSealBase *source)
{
    if (!source || typeid(*source) != typeid(T))
        return nullptr;
    // Some copy constructors take a non-const pointer; none changes its source.
    return new T(const_cast<T *>(static_cast<const T *>(source)));
}

template <class T>
constexpr SealKindEntry plainKind()
{
    return {&makeDefault<T>, &copyOf<T>};
}

template <class T>
constexpr SealKindEntry textKind()
{
    return {&makeWithText<T>, &copyOf<T>};
}

template <class T>
constexpr SealKindEntry fourTextKind()
{
    return {&makeWithFourTexts<T>, &copyOf<T>};
}

constexpr SealKindEntry kNotBuilt = {nullptr, nullptr};

// Indexed by SEAL_TYPE. Kinds 1-9 and 35-37 are made with one empty text, 15 with four,
// the others with their default constructors. Row 0 is the group, which is no seal item.
const SealKindEntry kKinds[SEAL_TYPE_LAST + 1] = {
    kNotBuilt, // 0 ST_ZHUHE, made by createSeal itself
    textKind<CLiangZiSeal>(), // 1 ST_LIANGZI
    textKind<CSanZiSeal>(), // 2 ST_SANZI
    textKind<CSiZiBSeal>(), // 3 ST_SIZIB
    textKind<CShuLiangZiFSeal>(), // 4 ST_SHULIANGZIF
    textKind<CShangYiXerFSeal>(), // 5 ST_SHANGYIXERF
    textKind<CShangerXyiFSeal>(), // 6 ST_SHANGERXYIF
    textKind<CHengLiangZiFSeal>(), // 7 ST_HENGLIANGZIF
    textKind<CZuoErYyiFSeal>(), // 8 ST_ZUOERYYIF
    textKind<CZuoYiYerFSeal>(), // 9 ST_ZUOYIYERF
    plainKind<CSiZiFSeal>(), // 10 ST_SIZIF
    plainKind<CSanJiaoSeal>(), // 11 ST_SANJIAO
    plainKind<CLinXingSeal>(), // 12 ST_LINXING
    plainKind<CFZhuanlunSeal2>(), // 13 ST_FZHUANLUN2
    plainKind<CFZhuanlunSeal1>(), // 14 ST_FZHUANLUN1
    fourTextKind<CZZTaxSeal>(), // 15 ST_ZZTAX
    plainKind<CFCWSeal>(), // 16 ST_FCW
    plainKind<CEllipseZLSeal>(), // 17 ST_ELLIPSEZL
    plainKind<CEllipseZLSeal1>(), // 18 ST_ELLIPSEZL1
    plainKind<CFaPZYSeal>(), // 19 ST_FAPZY
    plainKind<CEllipseSeal>(), // 20 ST_ELLIPSE
    plainKind<CYuanZLSeal2>(), // 21 ST_YUANZL2
    plainKind<CYuanZLSeal1>(), // 22 ST_YUANZL1
    plainKind<CYuanCWSeal>(), // 23 ST_YUANCW
    plainKind<CYuanGSeal>(), // 24 ST_YUANG
    plainKind<CShuiPXSeal>(), // 25 ST_SHUIPX
    plainKind<CShuZXSeal>(), // 26 ST_SHUZX
    plainKind<CRenYXSeal>(), // 27 ST_RENYX
    plainKind<CHuXSeal>(), // 28 ST_HUX
    plainKind<CEllipseXSeal>(), // 29 ST_ELLIPSEX
    plainKind<CJuXinXSeal>(), // 30 ST_JUXINX
    plainKind<CYuanJXSeal>(), // 31 ST_YUANJX
    plainKind<CQieJXSeal>(), // 32 ST_QIEJX
    plainKind<CSanJXSeal>(), // 33 ST_SANJX
    plainKind<CLingXXSeal>(), // 34 ST_LINGXX
    textKind<CShuPWenZiSeal>(), // 35 ST_SHUPWENZI
    textKind<CHuanPWenZiSeal>(), // 36 ST_HUANPWENZI
    textKind<CRenYWenZiSeal>(), // 37 ST_RENYWENZI
    plainKind<CStarXSeal>(), // 38 ST_STARX
    plainKind<CTableSeal>(), // 39 ST_TABLE
    plainKind<CImageSeal>(), // 40 ST_IMAGE
};
} // namespace

const SealKindEntry *sealKindEntry(int type)
{
    if (type < 1 || type > SEAL_TYPE_LAST || !kKinds[type].make)
        return nullptr;
    return &kKinds[type];
}

CSealBase *copySealByClass(const CSealBase *item)
{
    if (!item)
        return nullptr;
    // The row of the item's kind first; a kind field that does not match the class
    // (written directly or damaged) falls back to finding the class itself.
    if (const SealKindEntry *entry = sealKindEntry(item->iSealType)) {
        if (CSealBase *copy = entry->copy(item))
            return copy;
    }
    for (int type = 1; type <= SEAL_TYPE_LAST; ++type) {
        if (kKinds[type].copy) {
            if (CSealBase *copy = kKinds[type].copy(item)) {
                // The copy carries the kind of its class, whatever the source's field said.
                copy->iSealType = static_cast<SEAL_TYPE>(type);
                return copy;
            }
        }
    }
    return nullptr;
}

QGraphicsItem *createSeal(SEAL_TYPE type)
{
    // Tested unsigned: negative values are not kinds.
    const quint32 value = static_cast<quint32>(type);
    if (value == ST_ZHUHE)
        return new CZhuHeSeal(nullptr);
    if (value > quint32(SEAL_TYPE_LAST))
        return nullptr;
    const SealKindEntry *entry = sealKindEntry(int(value));
    return entry ? entry->make() : nullptr;
}

QIcon createSealIcon(int width, int height, SEAL_TYPE type)
{
    QPixmap pixmap(width, height);
    pixmap.fill(QColor(255, 255, 255));
    QGraphicsItem *item = createSeal(type);
    auto *seal = dynamic_cast<CSealBase *>(item);
    if (seal) {
        const QRectF r = seal->GetSealRect();
        const double w = r.width();
        const double h = r.height();
        if (w > 0 && h > 0) {
            QPainter painter(&pixmap);
            painter.setRenderHint(QPainter::Antialiasing, true);
            painter.setWindow(int(r.x()), int(r.y()), int(w), int(h));
            // The scale uses the whole pixmap, the viewport the pixmap less 4 pixels.
            if (w > h) {
                const double k = width / w;
                const double d = ((height - 4) - h * k) / 2;
                painter.setViewport(2, int(2 + d), int(width - 4), int((height - 4) - 2 * d));
            } else {
                const double k = height / h;
                const double d = ((width - 4) - w * k) / 2;
                painter.setViewport(int(d + 2), 2, int((width - 4) - 2 * d), int(height - 4));
            }
            seal->DrawObject(&painter);
        }
    }
    delete item;
    return QIcon(pixmap);
}
