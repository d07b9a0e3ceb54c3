#ifndef CEDITELEMENTRECORDS_H
#define CEDITELEMENTRECORDS_H

// Snapshot records of single elements of a seal. The property pages write straight into
// the live element and hand over one of these afterwards: a constructor keeps a copy of
// the state before the change and applies nothing. Operate() exchanges the live element
// with the copy through the element's own assignment (or the one value a record keeps)
// and drops the cached picture of the seal holding it. The live element is not owned.

#include "document/CEditSnapshotRecord.h"

#include "core/CBianMa.h"
#include "core/CChenLine.h"
#include "core/CIcon.h"
#include "core/CKuang.h"
#include "core/CWenLine.h"
#include "core/CWenZi.h"
#include "core/CWenZiPt.h"
#include "core/CZhuanLun.h"

#include <QPointF>

// Copies of a frame and of a liner start from these before they take the kept state.
template <>
inline CKuang snapshotBlank<CKuang>()
{
    return CKuang(20, 20, 1, KUANG_JUXING, 0);
}

template <>
inline CChenLine snapshotBlank<CChenLine>()
{
    return CChenLine(0, 0);
}

// The emblem: part by part, so that what the quick-settings bar, the library bar or a
// picture from a file set since stays unless the record's own change set it too.
template <>
inline constexpr bool snapshotByParts<CIcon> = true;
template <>
unsigned snapshotOwnParts<CIcon>(const CIcon &before, const CIcon &after);
template <>
void snapshotKeepOthers<CIcon>(CIcon &incoming, const CIcon &current, unsigned own);

// A text run: the font box sets the font without a record. A run given another font than
// the one it was laid out with is laid out again unless it is fine-tuned, as the font box
// does.
template <>
inline constexpr bool snapshotByParts<CWenZi> = true;
template <>
unsigned snapshotOwnParts<CWenZi>(const CWenZi &before, const CWenZi &after);
template <>
void snapshotKeepOthers<CWenZi>(CWenZi &incoming, const CWenZi &current, unsigned own);

// Centre of a seal, millimetres.
class CEditChangeSingleCenter : public CEditSnapshotRecord<CSealBase, QPointF>
{
public:
    using CEditSnapshotRecord::CEditSnapshotRecord;

protected:
    void exchange() override;
};

// Frame geometry (height, width, line width, shape, corner); not its pattern lines.
using CEditChangeSingleKuang = CEditWholeSnapshot<CKuang>;

// A liner or the inner frame line.
using CEditChangeSingleChenLine = CEditWholeSnapshot<CChenLine>;

// Pattern-line settings of a frame with the cached path and its valid flag.
using CEditChangeWenLine = CEditWholeSnapshot<CWenLine>;

// A whole text run, placements included; its font only when the visit changed it.
using CEditChangeWenZi = CEditWholeSnapshot<CWenZi>;

// Rotation of a whole run (degrees); the placements stay.
class CEditChangeWenZiJiao : public CEditSnapshotRecord<CWenZi, double>
{
public:
    using CEditSnapshotRecord::CEditSnapshotRecord;

protected:
    void exchange() override;
};

// One character placement of a run. An index outside the run's present placement list
// (the run was laid out again) exchanges nothing.
class CEditChangeWenZiPt : public CEditSnapshotRecord<CWenZi, CWenZiPt>
{
public:
    CEditChangeWenZiPt(LabelGraphicsView *view, CWenZi *live, int index, const CWenZiPt &old);

    int iIndex;

protected:
    void exchange() override;
};

// A whole code run.
using CEditSingleBianMa = CEditWholeSnapshot<CBianMa>;

// The emblem through its assignment (the live emblem keeps its colour and anti-colour
// flag), the parts the visit changed only.
using CEditSingleIcon = CEditWholeSnapshot<CIcon>;

// All eight wheel-band values.
using CEditSingleZhuanLun = CEditWholeSnapshot<CZhuanLun>;

#endif // CEDITELEMENTRECORDS_H
