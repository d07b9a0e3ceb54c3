#ifndef CEDITDELSEAL_H
#define CEDITDELSEAL_H

#include "document/CEditRecord.h"

#include <QList>

class QGraphicsItem;

// Deletion as an exchange of whole sets of top-level items: lstItem is the set the page
// shows after the next Operate(). Items taken off the page stay alive while a delete
// record holds them; when the last record holding an item ends and the item is still off
// the page (and in no group), the record frees it with its members. Groups left without
// members and items the history keeps (CRecordCtrl::keepItem) are never freed here.
class CEditDelSeal : public CEditRecord
{
public:
    // Takes the given items off the page at once; items not on the page are ignored.
    CEditDelSeal(LabelGraphicsView *view, QList<QGraphicsItem *> items);
    ~CEditDelSeal() override;

    void Operate() override;

    // Number of delete records that now hold the item.
    static int holdCount(const QGraphicsItem *item);

    QList<QGraphicsItem *> lstItem;
};

#endif // CEDITDELSEAL_H
