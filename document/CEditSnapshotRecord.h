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
    using CEditSnapshotRecord<Element, Element>::CEditSnapshotRecord;

protected:
    void exchange() override
    {
        Element current = snapshotBlank<Element>();
        current = *this->pLive;
        *this->pLive = this->oldValue;
        this->oldValue = current;
    }
};

#endif // CEDITSNAPSHOTRECORD_H
