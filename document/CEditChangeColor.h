#ifndef CEDITCHANGECOLOR_H
#define CEDITCHANGECOLOR_H

#include "document/CEditRecord.h"

#include <QColor>
#include <QList>

class CSealBase;
class QGraphicsItem;

// Colours seals and groups (every member of a group). Keeps one colour per item (a
// group's being that of its first member seal) and, for every seal it colours, members
// included, that seal's own colour and emblem colour, so that undo gives each seal back
// exactly what it had, also in a group of mixed colours. The items are not owned.
class CEditChangeColor : public CEditRecord
{
public:
    // Applies the colour at once.
    CEditChangeColor(LabelGraphicsView *view, QList<QGraphicsItem *> items, QColor colour);

    void Operate() override;

    // The item colours of the other state.
    QList<QColor> lstColor;
    QList<QGraphicsItem *> lstItem;

private:
    // The coloured seals (the seal items and the members of the groups, as made) with
    // their seal and emblem colours of the other state.
    QList<CSealBase *> lstSeal;
    QList<QColor> lstSealColor;
    QList<QColor> lstIconColor;
};

#endif // CEDITCHANGECOLOR_H
