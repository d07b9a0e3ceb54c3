// The catalogue of item kinds: the rows through which core makes, copies and streams them.
#include "core/sealkindtable.h"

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

#include <QDataStream>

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
// the others with their default constructors. Row 0 is the group, which is no seal item
// and has its own entry (kGroup).
const SealKindEntry kKinds[SEAL_TYPE_LAST + 1] = {
    kNotBuilt, // 0 ST_ZHUHE, see kGroup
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

QGraphicsItem *makeGroup()
{
    return new CZhuHeSeal(nullptr);
}

bool isGroup(const QGraphicsItem *item)
{
    return dynamic_cast<const CZhuHeSeal *>(item) != nullptr;
}

void writeGroup(const QGraphicsItem *group, QDataStream &out)
{
    static_cast<const CZhuHeSeal *>(group)->serialize(out);
}

void readGroup(QGraphicsItem *group, QDataStream &in, short version)
{
    static_cast<CZhuHeSeal *>(group)->deserialize(in, version);
}

QRectF groupRect(const QGraphicsItem *group)
{
    return static_cast<const CZhuHeSeal *>(group)->GetSealRect();
}

const SealGroupEntry kGroup = {&makeGroup, &isGroup, &writeGroup, &readGroup, &groupRect};
} // namespace

const SealKindEntry *sealKindEntry(int type)
{
    if (type < 1 || type > SEAL_TYPE_LAST || !kKinds[type].make)
        return nullptr;
    return &kKinds[type];
}

const SealGroupEntry &sealGroupEntry()
{
    return kGroup;
}
