#ifndef CEDITCHANGECOLOR_H
#define CEDITCHANGECOLOR_H

#include "document/CEditRecord.h"

#include <QColor>
#include <QList>

class QGraphicsItem;

// Colours seals and groups (every member of a group); keeps one colour per item, a
// group's being that of its first member seal. The items are not owned.
class CEditChangeColor : public CEditRecord
{
public:
    // Applies the colour at once.
    CEditChangeColor(LabelGraphicsView *view, QList<QGraphicsItem *> items, QColor colour);

    void Operate() override;

    QList<QColor> lstColor;
    QList<QGraphicsItem *> lstItem;
};

#endif // CEDITCHANGECOLOR_H
