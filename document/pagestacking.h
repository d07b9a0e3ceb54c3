#ifndef PAGESTACKING_H
#define PAGESTACKING_H

#include <QList>
#include <QSet>

class QGraphicsItem;

// The page order (topmost first) that a record restoring `wanted` shows, given the page
// as it stands now. Items the record does not know (placed, pasted or dropped since it
// was made, which no record of theirs takes back) stay on the page: each keeps its place
// just below the nearest item above it that stays, or on top when none does. Known items
// not in `wanted` leave.
QList<QGraphicsItem *> mergeStacking(const QList<QGraphicsItem *> &current,
                                     const QList<QGraphicsItem *> &wanted,
                                     const QSet<QGraphicsItem *> &known);

#endif // PAGESTACKING_H
