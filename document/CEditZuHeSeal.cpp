/*
 * Groups several top-level items or dissolves one group, and toggles between the two page states.
 * The constructor picks the direction from the number of distinct chosen items on the page: two or
 * more are grouped, a single group is dissolved, and otherwise there is nothing to exchange. It
 * prepares both stacking orders first, because showGrouped() needs them to change membership and
 * page order together. bGrouped records the state in effect, which Operate() inverts and the
 * destructor reads.
 */
#include "document/CEditZuHeSeal.h"

#include "core/CSealBase.h"
#include "document/LabelGraphicsView.h"
#include "document/pagestacking.h"
#include "seals/CZhuHeSeal.h"

#include <QSet>

namespace {
// A group that still has children, a parent or a scene is left alone, so no seal is deleted along
// with it.
void freeIfEmptyAndOff(CZhuHeSeal *group)
{
    if (group && !group->scene() && !group->parentItem() && group->childItems().isEmpty())
        delete group;
}
} // namespace

CEditZuHeSeal::CEditZuHeSeal(LabelGraphicsView *view, QList<QGraphicsItem *> items)
    : CEditRecord(view)
{
    if (!pView)
        return;
    const QList<QGraphicsItem *> page = pView->topLevelItems();
    QList<QGraphicsItem *> chosen;
    for (QGraphicsItem *item : std::as_const(items)) {
        if (page.contains(item) && !chosen.contains(item))
            chosen.append(item);
    }
    if (chosen.size() > 1) {
        bGrouping = true;
        pGroup = new CZhuHeSeal(nullptr);
        for (QGraphicsItem *item : std::as_const(chosen)) {
            if (auto *released = dynamic_cast<CZhuHeSeal *>(item))
                lstReleased.append({released, released->members()});
            else if (dynamic_cast<CSealBase *>(item))
                lstMember.append(item);
        }
        // Apart: the page as it is. Grouped: the released groups' members take their
        // groups' places, the chosen items leave and the new group stands on top.
        lstApart = page;
        // Example: with A, group G of B and C, and D on the page and all chosen, lstGrouped
        // becomes the new group, B, C, while A and D go into the new group.
        lstGrouped.append(pGroup);
        for (QGraphicsItem *item : page) {
            if (lstMember.contains(item))
                continue;
            auto *released = dynamic_cast<CZhuHeSeal *>(item);
            bool isReleased = false;
            for (const auto &entry : std::as_const(lstReleased)) {
                if (entry.first == released) {
                    lstGrouped.append(entry.second);
                    isReleased = true;
                }
            }
            if (!isReleased)
                lstGrouped.append(item);
        }
        bGrouped = false;
        showGrouped(true);
    } else if (chosen.size() == 1) {
        pGroup = dynamic_cast<CZhuHeSeal *>(chosen.first());
        if (!pGroup)
            return;
        lstMember = pGroup->members();
        lstGrouped = page;
        // Apart: the members stand where the group stood, in their order.
        for (QGraphicsItem *item : page) {
            if (item == pGroup)
                lstApart.append(lstMember);
            else
                lstApart.append(item);
        }
        bGrouped = true;
        showGrouped(false);
    }
    // Marked modified here; the view reports the change once when it takes the record.
    if (pGroup)
        pView->setDocModify(true);
}

CEditZuHeSeal::~CEditZuHeSeal()
{
    // While grouped, the released groups are the ones off the page; while apart, it is pGroup.
    if (bGrouped) {
        for (const auto &entry : std::as_const(lstReleased))
            freeIfEmptyAndOff(entry.first);
    } else {
        freeIfEmptyAndOff(pGroup);
    }
}

void CEditZuHeSeal::showGrouped(bool grouped)
{
    // Both lists are needed, as some items stand at top level in one state alone, such as the new
    // group or its members.
    QSet<QGraphicsItem *> known(lstGrouped.cbegin(), lstGrouped.cend());
    known.unite(QSet<QGraphicsItem *>(lstApart.cbegin(), lstApart.cend()));
    // Must be computed before removeAllItems(), since it reads the items now on the page.
    const QList<QGraphicsItem *> order =
        mergeStacking(pView->topLevelItems(), grouped ? lstGrouped : lstApart, known);
    // Membership changes off the page, where the toolkit moves nothing between scenes.
    pView->removeAllItems();
    if (grouped) {
        for (const auto &entry : std::as_const(lstReleased))
            entry.first->clearContain();
        pGroup->addToGroup(lstMember);
    } else {
        pGroup->clearContain();
        for (const auto &entry : std::as_const(lstReleased))
            entry.first->addToGroup(entry.second);
    }
    pView->setPageItems(order);
    bGrouped = grouped;
}

void CEditZuHeSeal::Operate()
{
    if (pView && pGroup)
        showGrouped(!bGrouped);
    CEditRecord::Operate();
}
