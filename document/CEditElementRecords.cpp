/*
 * Compares and merges emblems and text runs part by part for the snapshot records, and exchanges
 * the single values of the centre, rotation and placement records. snapshotOwnParts turns two
 * states into a bit mask; snapshotKeepOthers then takes the live value for each part whose bit is
 * missing from the mask it is given. The two must agree on the meaning of every bit, so a new part
 * needs a line in both.
 */
#include "document/CEditElementRecords.h"

#include "core/CSealBase.h"

#include <cstring>
#include <utility>

namespace {

// Fields that share a bit travel together: a visit that changes dXOffset alone also takes dYOffset
// back.
enum IconPart : unsigned {
    IconShown = 1u << 0,
    IconStar = 1u << 1,
    IconLineWidth = 1u << 2,
    IconOffset = 1u << 3,
    IconSize = 1u << 4,
    IconPenColour = 1u << 5,
    IconWhiteClear = 1u << 6,
    IconPattern = 1u << 7,
    IconPicture = 1u << 8,
};

// The rest of a run always goes back whole: nothing else changes it without a record.
enum RunPart : unsigned {
    RunFont = 1u << 0,
};

// Bit for bit: one step of a box is a change, and so is 0 against -0 (a box stepped down
// to zero can give it), so that undo gives back every bit.
bool differs(double a, double b)
{
    return std::memcmp(&a, &b, sizeof a) != 0;
}

} // namespace

template <>
unsigned snapshotOwnParts<CIcon>(const CIcon &before, const CIcon &after)
{
    // Example: a changed dWidth and a changed iconImage give 16 | 256 = 272.
    unsigned own = 0;
    if (before.bHasIcon != after.bHasIcon)
        own |= IconShown;
    if (before.bStarIcon != after.bStarIcon)
        own |= IconStar;
    if (differs(before.dLineWidth, after.dLineWidth))
        own |= IconLineWidth;
    if (differs(before.dXOffset, after.dXOffset) || differs(before.dYOffset, after.dYOffset))
        own |= IconOffset;
    if (differs(before.dWidth, after.dWidth) || differs(before.dHeight, after.dHeight))
        own |= IconSize;
    if (before.bColorFromPen != after.bColorFromPen)
        own |= IconPenColour;
    if (before.bImageWhiteTran != after.bImageWhiteTran)
        own |= IconWhiteClear;
    if (differs(before.dWenXianWidth, after.dWenXianWidth) || before.iWenXianNum != after.iWenXianNum
        || before.bWenXianZhiXian != after.bWenXianZhiXian)
        own |= IconPattern;
    if (before.iconImage != after.iconImage)
        own |= IconPicture;
    return own;
}

template <>
void snapshotKeepOthers<CIcon>(CIcon &incoming, const CIcon &current, unsigned own)
{
    // A mask of 0 replaces all nine parts with the live ones; ~0u leaves incoming as it was.
    if (!(own & IconShown))
        incoming.bHasIcon = current.bHasIcon;
    if (!(own & IconStar))
        incoming.bStarIcon = current.bStarIcon;
    if (!(own & IconLineWidth))
        incoming.dLineWidth = current.dLineWidth;
    if (!(own & IconOffset)) {
        incoming.dXOffset = current.dXOffset;
        incoming.dYOffset = current.dYOffset;
    }
    if (!(own & IconSize)) {
        incoming.dWidth = current.dWidth;
        incoming.dHeight = current.dHeight;
    }
    if (!(own & IconPenColour))
        incoming.bColorFromPen = current.bColorFromPen;
    if (!(own & IconWhiteClear))
        incoming.bImageWhiteTran = current.bImageWhiteTran;
    if (!(own & IconPattern)) {
        incoming.dWenXianWidth = current.dWenXianWidth;
        incoming.iWenXianNum = current.iWenXianNum;
        incoming.bWenXianZhiXian = current.bWenXianZhiXian;
    }
    if (!(own & IconPicture))
        incoming.iconImage = current.iconImage;
}

template <>
unsigned snapshotOwnParts<CWenZi>(const CWenZi &before, const CWenZi &after)
{
    return before.strFontName != after.strFontName ? RunFont : 0u;
}

template <>
void snapshotKeepOthers<CWenZi>(CWenZi &incoming, const CWenZi &current, unsigned own)
{
    // With equal fonts the kept placements still fit, so their valid flag must not be cleared.
    if ((own & RunFont) || incoming.strFontName == current.strFontName)
        return;
    incoming.strFontName = current.strFontName;
    // The kept placements were laid out with the font just replaced. Fine-tuned ones keep their
    // flag and so survive the font change.
    if (!incoming.hasFineTuning())
        incoming.bPtsValid = false;
}

void CEditChangeSingleCenter::exchange()
{
    const QPointF current = pLive->GetCenterPt();
    pLive->SetCenterPt(oldValue);
    oldValue = current;
}

void CEditChangeWenZiJiao::exchange()
{
    std::swap(pLive->dWenZiJiao, oldValue);
}

// The record points at the run and not at the placement, whose address can change when the list is
// rebuilt; the index finds it again at each exchange.
CEditChangeWenZiPt::CEditChangeWenZiPt(LabelGraphicsView *view, CWenZi *live, int index,
                                       const CWenZiPt &old)
    : CEditSnapshotRecord(view, live, old)
    , iIndex(index)
{
}

void CEditChangeWenZiPt::exchange()
{
    // The run may have been laid out again since: only a placement still in the list
    // is exchanged.
    if (iIndex >= 0 && iIndex < pLive->lstZiPt.size())
        std::swap(pLive->lstZiPt[iIndex], oldValue);
}
