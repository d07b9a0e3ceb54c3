/*
 * Works out one target centre per item for each kind of move or alignment, then swaps those
 * targets with the live centres. A derived constructor calls its target function while the items
 * still stand at their old places, and the base constructor runs Operate() at once. From then on
 * lstCenterPt and lstMemberPt hold the other state, so each further Operate() toggles between the
 * two. An empty target list is the signal for "nothing moves", because setItemCenterPt() ignores
 * lists of unequal length.
 */
#include "document/CEditCentOpBase.h"

#include "core/CSealBase.h"
#include "core/SealItemList.h"
#include "document/LabelGraphicsView.h"
#include "seals/CZhuHeSeal.h"

#include <QGraphicsItem>

namespace {

// Centre in millimetres of a seal or group; other items have none.
QPointF centreOf(QGraphicsItem *item)
{
    if (auto *seal = dynamic_cast<CSealBase *>(item))
        return seal->GetCenterPt();
    if (auto *group = dynamic_cast<CZhuHeSeal *>(item))
        return group->GetCenterPt();
    // Only a placeholder that keeps the list of centres as long as the list of items;
    // setItemCenterPt() skips such an item, so (0, 0) is never applied to it.
    return QPointF(0, 0);
}

// A null entry gives false, since dynamic_cast of a null pointer is null.
bool movable(QGraphicsItem *item)
{
    return dynamic_cast<CSealBase *>(item) || dynamic_cast<CZhuHeSeal *>(item);
}

// Rectangle in page units: a seal's turned extent, a group's union of its members.
QRectF rectOf(QGraphicsItem *item)
{
    if (auto *seal = dynamic_cast<CSealBase *>(item))
        return seal->GetSealRect();
    if (auto *group = dynamic_cast<CZhuHeSeal *>(item))
        return group->GetSealRect();
    return QRectF();
}

// First seal or group of the list (first seal only when groups are not taken).
QGraphicsItem *reference(const QList<QGraphicsItem *> &items, bool takeGroups)
{
    // List order decides the reference, so the order in which the caller passes the items matters.
    for (QGraphicsItem *item : items) {
        if (dynamic_cast<CSealBase *>(item) || (takeGroups && dynamic_cast<CZhuHeSeal *>(item)))
            return item;
    }
    return nullptr;
}

// A distance in page units turned into millimetres the way the alignments always did:
// a single-precision step, added in double precision.
double pageStepToMm(double distance)
{
    // Page units are hundredths of a millimetre, so 250 gives 2.5. A distance of 10 gives the
    // float nearest 0.1, about 0.1000000015 as a double; dividing in double precision would give
    // slightly different centres.
    const float step = static_cast<float>(distance) / 100.0f;
    return static_cast<double>(step);
}

// Every item's centre moved by the offset (millimetres).
QList<QPointF> movedTargets(const QList<QGraphicsItem *> &items, QPointF offset)
{
    QList<QPointF> targets;
    for (QGraphicsItem *item : items)
        targets.append(centreOf(item) + offset);
    return targets;
}

// Every item on the first seal's centre; nothing moves without a seal.
QList<QPointF> sealCentreTargets(const QList<QGraphicsItem *> &items)
{
    QGraphicsItem *ref = reference(items, false);
    if (!ref)
        return {};
    // Items that are neither seal nor group get an entry too, so that the sizes match, but are not
    // moved by it.
    return QList<QPointF>(items.size(), centreOf(ref));
}

// One target per item: its centre, which adjust(item, centre) changes for each seal
// and group.
template <typename Adjust>
QList<QPointF> adjustedCentres(const QList<QGraphicsItem *> &items, Adjust adjust)
{
    QList<QPointF> targets;
    for (QGraphicsItem *item : items) {
        QPointF c = centreOf(item);
        // Other items keep the placeholder centre in their slot; leaving the slot out would shift
        // the later targets onto the wrong items.
        if (movable(item))
            adjust(item, c);
        targets.append(c);
    }
    return targets;
}

// Centre alignment along one axis: every seal and group takes the reference's x
// (horizontal) or y (vertical); nothing moves for a reference centred exactly at (0, 0).
QList<QPointF> axisTargets(const QList<QGraphicsItem *> &items, Qt::Orientation axis)
{
    QGraphicsItem *ref = reference(items, true);
    const QPointF r = ref ? centreOf(ref) : QPointF(0, 0);
    // The test needs both coordinates to be zero: a reference at (0, 30) still aligns the others
    // to x = 0.
    if (!ref || (r.x() == 0 && r.y() == 0))
        return {};
    return adjustedCentres(items, [&](QGraphicsItem *, QPointF &c) {
        if (axis == Qt::Horizontal)
            c.setX(r.x());
        else
            c.setY(r.y());
    });
}

// The side to align, shared by the edge and the page alignments.
enum Edge { Left, Right, Top, Bottom };

// Shifts each item by the gap between its own edge and the reference's. The gap is measured on
// rectangles in page units but added to centres in millimetres, hence pageStepToMm().
QList<QPointF> edgeTargets(const QList<QGraphicsItem *> &items, Edge edge)
{
    QGraphicsItem *ref = reference(items, true);
    const QRectF r0 = ref ? rectOf(ref) : QRectF();
    // Only a rectangle without width and without height is refused; one that is flat in a single
    // direction still serves as reference.
    if (!ref || (r0.width() == 0 && r0.height() == 0))
        return {};
    return adjustedCentres(items, [&](QGraphicsItem *item, QPointF &c) {
        // The reference stays put and the others come to it.
        if (item == ref)
            return;
        const QRectF r = rectOf(item);
        switch (edge) {
        case Left: c.rx() += pageStepToMm(r0.x() - r.x()); break;
        // With a reference at x 1000, width 500, and an item at x 200, width 300, the right edges
        // are 1500 and 500, so the centre moves 10 mm to the right.
        case Right: c.rx() += pageStepToMm((r0.x() + r0.width()) - (r.x() + r.width())); break;
        case Top: c.ry() += pageStepToMm(r0.y() - r.y()); break;
        case Bottom: c.ry() += pageStepToMm((r0.y() + r0.height()) - (r.y() + r.height())); break;
        }
    });
}

// Measures the common bounds of the items once and gives them all the same shift, so their
// arrangement among themselves is kept.
QList<QPointF> pageTargets(LabelGraphicsView *view, const QList<QGraphicsItem *> &given, Edge edge)
{
    QList<QGraphicsItem *> present = given;
    // Null entries are dropped for the bounds only. The targets below are built from the given
    // list, so their number still matches the items the record keeps.
    present.removeAll(nullptr);
    const QRectF b = getBround(present);
    // Without a view the page counts as 0 by 0, which puts the far edges for Right and Bottom at
    // coordinate 0.
    const QSizeF page = view ? view->getPageSize() : QSizeF(0, 0);
    double d = 0;
    switch (edge) {
    case Left: d = -b.x(); break;
    // On a page 10000 wide, a block from 2000 to 5000 gets d = 5000, which is a step of 50 mm.
    case Right: d = page.width() - (b.x() + b.width()); break;
    case Top: d = -b.y(); break;
    case Bottom: d = page.height() - (b.y() + b.height()); break;
    }
    const double step = pageStepToMm(d);
    return adjustedCentres(given, [&](QGraphicsItem *, QPointF &c) {
        if (edge == Left || edge == Right)
            c.rx() += step;
        else
            c.ry() += step;
    });
}

} // namespace

// Applies nothing. As no targets are kept, the first Operate() moves no item and only records the
// centres it finds.
CEditCentOpBase::CEditCentOpBase(LabelGraphicsView *view, QList<QGraphicsItem *> items)
    : CEditRecord(view)
    , lstItem(items)
{
}

CEditCentOpBase::CEditCentOpBase(LabelGraphicsView *view, QList<QGraphicsItem *> items,
                                 QList<QPointF> targets)
    : CEditRecord(view)
    , lstItem(items)
    , lstCenterPt(targets)
{
    // The items move here, during construction; creating the record is already the edit.
    Operate();
}

QList<QPointF> CEditCentOpBase::getItemCenterPt(QList<QGraphicsItem *> items)
{
    QList<QPointF> centres;
    centres.reserve(items.size());
    for (QGraphicsItem *item : items)
        centres.append(centreOf(item));
    return centres;
}

void CEditCentOpBase::setItemCenterPt(QList<QGraphicsItem *> items, QList<QPointF> centres)
{
    // This check is also what turns the empty result of a target function into no movement.
    if (items.size() != centres.size() || items.isEmpty())
        return;
    for (int i = 0; i < items.size(); ++i) {
        if (auto *seal = dynamic_cast<CSealBase *>(items.at(i)))
            seal->SetCenterPt(centres.at(i));
        else if (auto *group = dynamic_cast<CZhuHeSeal *>(items.at(i)))
            group->SetCenterPt(centres.at(i));
    }
}

namespace {

// The centres of a group's members, in member order; none for other items.
QList<QPointF> memberCentres(QGraphicsItem *item)
{
    QList<QPointF> centres;
    if (auto *group = dynamic_cast<CZhuHeSeal *>(item)) {
        // setMemberCentres() walks childItems() with the same filter, so the position in this list
        // is what ties a centre to its member.
        for (QGraphicsItem *member : group->childItems()) {
            if (auto *seal = dynamic_cast<CSealBase *>(member))
                centres.append(seal->GetCenterPt());
        }
    }
    return centres;
}

// Puts a group's members back at the given centres; false when the group's members no
// longer match the list.
bool setMemberCentres(QGraphicsItem *item, const QList<QPointF> &centres)
{
    auto *group = dynamic_cast<CZhuHeSeal *>(item);
    if (!group)
        return false;
    QList<CSealBase *> seals;
    for (QGraphicsItem *member : group->childItems()) {
        if (auto *seal = dynamic_cast<CSealBase *>(member))
            seals.append(seal);
    }
    // The sizes are compared before anything is written, so a group whose membership changed is
    // left wholly as the group move placed it, not partly restored.
    if (seals.isEmpty() || seals.size() != centres.size())
        return false;
    for (int i = 0; i < seals.size(); ++i)
        seals.at(i)->SetCenterPt(centres.at(i));
    return true;
}

} // namespace

void CEditCentOpBase::Operate()
{
    // Both the item and the member centres must be read before anything moves, as they become the
    // kept state below.
    const QList<QPointF> current = getItemCenterPt(lstItem);
    QList<QList<QPointF>> currentMembers;
    currentMembers.reserve(lstItem.size());
    for (QGraphicsItem *item : lstItem)
        currentMembers.append(memberCentres(item));
    // Groups move first and their members are pinned afterwards; in the other order the group's
    // move would shift the members off their exact places again.
    setItemCenterPt(lstItem, lstCenterPt);
    // On the first run lstMemberPt is still empty, so this is skipped and group members stay where
    // the group's own move put them. For a seal setMemberCentres() does nothing.
    if (lstMemberPt.size() == lstItem.size() && lstCenterPt.size() == lstItem.size()) {
        for (int i = 0; i < lstItem.size(); ++i)
            setMemberCentres(lstItem.at(i), lstMemberPt.at(i));
    }
    // For a seal moved from x 10 to 15, the constructor leaves 10 here; the next Operate() puts 10
    // back and keeps 15, and the one after reverses that.
    lstCenterPt = current;
    lstMemberPt = currentMembers;
    CEditRecord::Operate();
}

// The offset is added to the centres as they are now, before the base constructor moves anything.
CEditMove::CEditMove(LabelGraphicsView *view, QList<QGraphicsItem *> items, QPointF offset)
    : CEditCentOpBase(view, items, movedTargets(items, offset))
{
}

CEditSameXY::CEditSameXY(LabelGraphicsView *view, QList<QGraphicsItem *> items)
    : CEditCentOpBase(view, items, sealCentreTargets(items))
{
}

CEditSameX::CEditSameX(LabelGraphicsView *view, QList<QGraphicsItem *> items)
    : CEditCentOpBase(view, items, axisTargets(items, Qt::Horizontal))
{
}

CEditSameY::CEditSameY(LabelGraphicsView *view, QList<QGraphicsItem *> items)
    : CEditCentOpBase(view, items, axisTargets(items, Qt::Vertical))
{
}

CEditSameLeft::CEditSameLeft(LabelGraphicsView *view, QList<QGraphicsItem *> items)
    : CEditCentOpBase(view, items, edgeTargets(items, Left))
{
}

CEditSameRight::CEditSameRight(LabelGraphicsView *view, QList<QGraphicsItem *> items)
    : CEditCentOpBase(view, items, edgeTargets(items, Right))
{
}

CEditSameTop::CEditSameTop(LabelGraphicsView *view, QList<QGraphicsItem *> items)
    : CEditCentOpBase(view, items, edgeTargets(items, Top))
{
}

CEditSameBottom::CEditSameBottom(LabelGraphicsView *view, QList<QGraphicsItem *> items)
    : CEditCentOpBase(view, items, edgeTargets(items, Bottom))
{
}

// The view is needed twice: for the record itself and for the page size in pageTargets().
CEditSamePageLeft::CEditSamePageLeft(LabelGraphicsView *view, QList<QGraphicsItem *> items)
    : CEditCentOpBase(view, items, pageTargets(view, items, Left))
{
}

CEditSamePageRight::CEditSamePageRight(LabelGraphicsView *view, QList<QGraphicsItem *> items)
    : CEditCentOpBase(view, items, pageTargets(view, items, Right))
{
}

CEditSamePageTop::CEditSamePageTop(LabelGraphicsView *view, QList<QGraphicsItem *> items)
    : CEditCentOpBase(view, items, pageTargets(view, items, Top))
{
}

CEditSamePageBottom::CEditSamePageBottom(LabelGraphicsView *view, QList<QGraphicsItem *> items)
    : CEditCentOpBase(view, items, pageTargets(view, items, Bottom))
{
}
