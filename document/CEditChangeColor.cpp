/*
 * Flattens the items into single seals and exchanges each seal's own and emblem colour with the
 * kept pair. The constructor fills the kept side with the new colour and calls Operate(), so the
 * first exchange applies it and the next one brings the old colours back. lstColor is only
 * exchanged per item for the record; the seals are coloured from the two seal lists.
 */
#include "document/CEditChangeColor.h"

#include "core/CSealBase.h"
#include "seals/CZhuHeSeal.h"

#include <QGraphicsItem>

namespace {
QColor colourOf(QGraphicsItem *item, const QColor &fallback)
{
    if (auto *seal = dynamic_cast<CSealBase *>(item))
        return seal->sealColor;
    if (auto *group = dynamic_cast<CZhuHeSeal *>(item))
        return group->getColor();
    return fallback;
}
} // namespace

CEditChangeColor::CEditChangeColor(LabelGraphicsView *view, QList<QGraphicsItem *> items,
                                   QColor colour)
    : CEditRecord(view)
    , lstItem(items)
{
    for (QGraphicsItem *item : items) {
        lstColor.append(colour);
        if (auto *seal = dynamic_cast<CSealBase *>(item)) {
            lstSeal.append(seal);
        } else if (auto *group = dynamic_cast<CZhuHeSeal *>(item)) {
            for (QGraphicsItem *member : group->members())
                lstSeal.append(static_cast<CSealBase *>(member));
        }
    }
    // The three seal lists run in parallel; Operate() indexes them together.
    for (int i = 0; i < lstSeal.size(); ++i) {
        lstSealColor.append(colour);
        lstIconColor.append(colour);
    }
    Operate();
}

void CEditChangeColor::Operate()
{
    QList<QColor> previous;
    previous.reserve(lstItem.size());
    // Must run before the seals are recoloured below, or it would read the new colours. An item
    // without a colour keeps its entry.
    for (int i = 0; i < lstItem.size(); ++i)
        previous.append(colourOf(lstItem.at(i), lstColor.value(i)));
    lstColor = previous;

    for (int i = 0; i < lstSeal.size(); ++i) {
        CSealBase *seal = lstSeal.at(i);
        // Both colours are read before SetColor().
        const QColor sealColour = seal->sealColor;
        const QColor iconColour = seal->sealIcon.iconColor;
        // SetColor drops the cached rendering and re-tints the ink texture; the emblem
        // then takes its own colour back.
        seal->SetColor(lstSealColor.at(i));
        seal->sealIcon.setColor(lstIconColor.at(i));
        lstSealColor[i] = sealColour;
        lstIconColor[i] = iconColour;
    }
    CEditRecord::Operate();
}
