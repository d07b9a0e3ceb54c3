#ifndef CEDITSNAPSHOTRECORD_H
#define CEDITSNAPSHOTRECORD_H

#include "document/CEditRecord.h"

#include "core/CSealBase.h"

#include <type_traits>

// The default state a kept copy starts from before it takes a state by assignment;
// kinds without a default constructor specialise it.
template <typename Kept>
Kept snapshotBlank()
{
    return Kept();
}

// Copies a state by the kind's own assignment; a kind whose assignment wants a
// non-const source specialises it.
template <typename Kept>
void snapshotAssign(Kept &target, const Kept &source)
{
    target = source;
}

// Which parts of a state a record's own change touched (bits, one per part), and the
// state a record puts live: the kept state, except that the parts its own change left
// alone stay as they are now. Other commands change some kinds without a record (the
// quick-settings bar, the font box, emblems from the library or a file); those kinds
// specialise both, so that undo and redo take back only the record's own change. By
// default the whole kept state goes live.
// A part that changed since the record last put its state live (another command changed
// it without a record) is left as it is: the record's change is no longer there to take
// back, and undo then redo give the page as it was.
template <typename Kept>
constexpr bool snapshotByParts = false;

template <typename Kept>
unsigned snapshotOwnParts(const Kept &, const Kept &)
{
    return ~0u;
}

template <typename Kept>
void snapshotKeepOthers(Kept &, const Kept &, unsigned)
{
}

// Base of the records made after their change was written into a live element or item:
// the constructor keeps a copy of the state before the change and applies nothing.
// Operate() exchanges the live state with the copy, drops the cached picture that makes
// stale and refreshes. The live element is not owned. Kept is what is kept: the whole
// Live element (CEditWholeSnapshot) or one value of it.
template <typename Live, typename Kept>
class CEditSnapshotRecord : public CEditRecord
{
public:
    CEditSnapshotRecord(LabelGraphicsView *view, Live *live, const Kept &old)
        : CEditRecord(view)
        , oldValue(snapshotBlank<Kept>())
        , pLive(live)
    {
        snapshotAssign(oldValue, old);
    }

    void Operate() override
    {
        if (pLive) {
            exchange();
            // A whole item kept by value is the seal itself; an element is looked for in
            // the seals on the page.
            if constexpr (std::is_base_of_v<CSealBase, Kept>)
                pLive->ResetImg();
            else
                dropCachedPicture(pLive);
        }
        CEditRecord::Operate();
    }

    Kept oldValue;
    Live *pLive;

protected:
    // Puts oldValue live and keeps in it what was live; pLive is set.
    virtual void exchange() = 0;
};

// Snapshot of a whole element or item. Each kind has one such record (the record's name
// is an alias of it). The exchange goes through a temporary default element:
// temporary := live, live := kept, kept := temporary, each by the kind's assignment, so
// exactly what that assignment copies moves.
template <typename Element>
class CEditWholeSnapshot : public CEditSnapshotRecord<Element, Element>
{
public:
    CEditWholeSnapshot(LabelGraphicsView *view, Element *live, const Element &old)
        : CEditSnapshotRecord<Element, Element>(view, live, old)
        , ownParts(live ? snapshotOwnParts<Element>(old, *live) : 0u)
        , livePut(snapshotBlank<Element>())
    {
        if (snapshotByParts<Element> && live)
            snapshotAssign(livePut, *live);
    }

    // The parts the change made before the record touched (snapshotOwnParts).
    const unsigned ownParts;

protected:
    void exchange() override
    {
        Element current = snapshotBlank<Element>();
        snapshotAssign(current, *this->pLive);
        if constexpr (snapshotByParts<Element>) {
            Element incoming = snapshotBlank<Element>();
            snapshotAssign(incoming, this->oldValue);
            const unsigned changedSince = snapshotOwnParts<Element>(livePut, current);
            snapshotKeepOthers(incoming, current, ownParts & ~changedSince);
            snapshotAssign(*this->pLive, incoming);
            snapshotAssign(livePut, *this->pLive);
        } else {
            snapshotAssign(*this->pLive, this->oldValue);
        }
        snapshotAssign(this->oldValue, current);
    }

private:
    // What the record left live (kinds kept by parts only).
    Element livePut;
};

#endif // CEDITSNAPSHOTRECORD_H
