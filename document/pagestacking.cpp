/*
 * Merges in two passes: the first files each unknown item under its anchor, the second lays out
 * wanted with those items.
 */
#include "document/pagestacking.h"

#include <QHash>

QList<QGraphicsItem *> mergeStacking(const QList<QGraphicsItem *> &current,
                                     const QList<QGraphicsItem *> &wanted,
                                     const QSet<QGraphicsItem *> &known)
{
    const QSet<QGraphicsItem *> staying(wanted.cbegin(), wanted.cend());
    QList<QGraphicsItem *> onTop;
    QHash<QGraphicsItem *, QList<QGraphicsItem *>> below;
    QGraphicsItem *anchor = nullptr;
    // With current A, x, B, y, wanted B, A and x, y unknown, the result is B, y, A, x.
    for (QGraphicsItem *item : current) {
        if (!known.contains(item))
            (anchor ? below[anchor] : onTop).append(item);
        else if (staying.contains(item))
            anchor = item;
    }
    QList<QGraphicsItem *> order = onTop;
    for (QGraphicsItem *item : wanted) {
        order.append(item);
        order.append(below.value(item));
    }
    return order;
}
