#ifndef SEALTYPES_H
#define SEALTYPES_H

#include <QtGlobal>

// The kind of an item. The value is each item's tag in every item list, so the
// numbering is part of the file formats: 0 the group, 1-24 seals, 25-40 drawing items.
// Fixed to 32 bits so that any value read from a file is a valid object of the type.
enum SEAL_TYPE : qint32 {
    ST_ZHUHE = 0,         // group (CZhuHeSeal)
    ST_LIANGZI = 1,       // CLiangZiSeal
    ST_SANZI = 2,         // CSanZiSeal
    ST_SIZIB = 3,         // CSiZiBSeal
    ST_SHULIANGZIF = 4,   // CShuLiangZiFSeal
    ST_SHANGYIXERF = 5,   // CShangYiXerFSeal
    ST_SHANGERXYIF = 6,   // CShangerXyiFSeal
    ST_HENGLIANGZIF = 7,  // CHengLiangZiFSeal
    ST_ZUOERYYIF = 8,     // CZuoErYyiFSeal
    ST_ZUOYIYERF = 9,     // CZuoYiYerFSeal
    ST_SIZIF = 10,        // CSiZiFSeal
    ST_SANJIAO = 11,      // CSanJiaoSeal
    ST_LINXING = 12,      // CLinXingSeal
    ST_FZHUANLUN2 = 13,   // CFZhuanlunSeal2
    ST_FZHUANLUN1 = 14,   // CFZhuanlunSeal1
    ST_ZZTAX = 15,        // CZZTaxSeal
    ST_FCW = 16,          // CFCWSeal
    ST_ELLIPSEZL = 17,    // CEllipseZLSeal
    ST_ELLIPSEZL1 = 18,   // CEllipseZLSeal1
    ST_FAPZY = 19,        // CFaPZYSeal
    ST_ELLIPSE = 20,      // CEllipseSeal
    ST_YUANZL2 = 21,      // CYuanZLSeal2
    ST_YUANZL1 = 22,      // CYuanZLSeal1
    ST_YUANCW = 23,       // CYuanCWSeal
    ST_YUANG = 24,        // CYuanGSeal
    ST_SHUIPX = 25,       // CShuiPXSeal
    ST_SHUZX = 26,        // CShuZXSeal
    ST_RENYX = 27,        // CRenYXSeal
    ST_HUX = 28,          // CHuXSeal
    ST_ELLIPSEX = 29,     // CEllipseXSeal
    ST_JUXINX = 30,       // CJuXinXSeal
    ST_YUANJX = 31,       // CYuanJXSeal
    ST_QIEJX = 32,        // CQieJXSeal
    ST_SANJX = 33,        // CSanJXSeal
    ST_LINGXX = 34,       // CLingXXSeal
    ST_SHUPWENZI = 35,    // CShuPWenZiSeal
    ST_HUANPWENZI = 36,   // CHuanPWenZiSeal
    ST_RENYWENZI = 37,    // CRenYWenZiSeal
    ST_STARX = 38,        // CStarXSeal
    ST_TABLE = 39,        // CTableSeal
    ST_IMAGE = 40         // CImageSeal
};

// Highest kind value; kinds 1 .. SEAL_TYPE_LAST are seal and drawing items.
constexpr int SEAL_TYPE_LAST = ST_IMAGE;

#endif // SEALTYPES_H
