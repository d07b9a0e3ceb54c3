#ifndef CEDITDELSEAL_H
#define CEDITDELSEAL_H

#include "document/CEditRecord.h"

#include <QList>

class QGraphicsItem;

// Deletion of some top-level items. Operate() takes them off the page or puts them back
// where they stood; items put on the page since (placing makes no record) stay where they
// are. The deleted items are owned by the record while they are off the page and freed
// with it then; back on the page they are the scene's.
class CEditDelSeal : public CEditRecord
{
public:
    // Takes the given items off the page at once; items not on the page are ignored.
    CEditDelSeal(LabelGraphicsView *view, QList<QGraphicsItem *> items);
    ~CEditDelSeal() override;

    void Operate() override;

    // The deleted items, topmost first.
    QList<QGraphicsItem *> lstItem;

private:
    // The page's top-level items, topmost first, with and without the deleted ones.
    QList<QGraphicsItem *> lstWith;
    QList<QGraphicsItem *> lstWithout;
    bool bOff = false;
};

#endif // CEDITDELSEAL_H
