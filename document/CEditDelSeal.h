#ifndef CEDITDELSEAL_H
#define CEDITDELSEAL_H

#include "document/CEditRecord.h"

#include <QList>

class QGraphicsItem;

// Deletion as an exchange of whole sets of top-level items: lstItem is the set the page
// shows after the next Operate(). The items are not owned: those taken off the page are
// kept alive by the view, which frees the ones still off the page when it ends.
class CEditDelSeal : public CEditRecord
{
public:
    // Takes the given items off the page at once; items not on the page are ignored.
    CEditDelSeal(LabelGraphicsView *view, QList<QGraphicsItem *> items);

    void Operate() override;

    QList<QGraphicsItem *> lstItem;
};

#endif // CEDITDELSEAL_H
