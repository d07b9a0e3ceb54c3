#ifndef CEDITDRAWITEMRECORDS_H
#define CEDITDRAWITEMRECORDS_H

// Snapshot records of whole drawing items. Each keeps a default item of the same kind
// (never put on a page) that took the state before the change by the kind's assignment;
// the constructor applies nothing. Operate() exchanges what the kind's assignment copies
// and drops the live item's cached picture; everything else stays on the live item. The
// live item is not owned.

#include "document/CEditElementRecords.h"
#include "document/CEditSnapshotRecord.h"

#include "seals/CHuXSeal.h"
#include "seals/CImageSeal.h"
#include "seals/CRenYXSeal.h"
#include "seals/CShuZXSeal.h"
#include "seals/CShuiPXSeal.h"
#include "seals/CStarXSeal.h"
#include "seals/CTableSeal.h"

// The picture item's assignment takes a non-const source; it does not change it.
template <>
inline void snapshotAssign<CImageSeal>(CImageSeal &target, const CImageSeal &source)
{
    target = const_cast<CImageSeal &>(source);
}

// The picture item and the star keep their emblem part by part (the emblem's own rule in
// CEditElementRecords.h): what the quick-settings bar, the library bar or a picture from a
// file set since stays unless the visit changed it too.
template <>
inline constexpr bool snapshotByParts<CImageSeal> = true;
template <>
inline constexpr bool snapshotByParts<CStarXSeal> = true;
template <>
inline unsigned snapshotOwnParts<CImageSeal>(const CImageSeal &before, const CImageSeal &after)
{
    return snapshotOwnParts<CIcon>(before.sealIcon, after.sealIcon);
}
template <>
inline void snapshotKeepOthers<CImageSeal>(CImageSeal &incoming, const CImageSeal &current,
                                           unsigned own)
{
    snapshotKeepOthers<CIcon>(incoming.sealIcon, current.sealIcon, own);
}
template <>
inline unsigned snapshotOwnParts<CStarXSeal>(const CStarXSeal &before, const CStarXSeal &after)
{
    return snapshotOwnParts<CIcon>(before.sealIcon, after.sealIcon);
}
template <>
inline void snapshotKeepOthers<CStarXSeal>(CStarXSeal &incoming, const CStarXSeal &current,
                                           unsigned own)
{
    snapshotKeepOthers<CIcon>(incoming.sealIcon, current.sealIcon, own);
}

// Horizontal line: centre, colour, frame.
using CEditShuiPingXian = CEditWholeSnapshot<CShuiPXSeal>;

// Vertical line: centre, colour, frame.
using CEditChangeVerLineSeal = CEditWholeSnapshot<CShuZXSeal>;

// Slanted line: centre, colour, frame, slant.
using CEditRenYiLine = CEditWholeSnapshot<CRenYXSeal>;

// Arc: centre, colour, frame, both angles, arc or sector.
using CEditHuLine = CEditWholeSnapshot<CHuXSeal>;

// Star: centre, colour, size.
using CEditChangeStarSeal = CEditWholeSnapshot<CStarXSeal>;

// Table: centre, colour, frame, rows, columns, separator width.
using CEditChangeTableSeal = CEditWholeSnapshot<CTableSeal>;

// Picture item: centre, emblem (picture and settings), size.
using CEditChangeImageSeal = CEditWholeSnapshot<CImageSeal>;

#endif // CEDITDRAWITEMRECORDS_H
