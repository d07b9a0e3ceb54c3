#include "document/CEditChangeColor.h"

#include "core/CSealBase.h"
#include "seals/CZhuHeSeal.h"

#include <QGraphicsItem>

CEditChangeColor::CEditChangeColor(LabelGraphicsView *view, QList<QGraphicsItem *> items,
                                   QColor colour)
    : CEditRecord(view)
    , lstItem(items)
{
    for (int i = 0; i < items.size(); ++i)
        lstColor.append(colour);
    Operate();
}

void CEditChangeColor::Operate()
{
    QList<QColor> previous;
    previous.reserve(lstItem.size());
    for (int i = 0; i < lstItem.size(); ++i) {
        const QColor give = lstColor.value(i);
        if (auto *seal = dynamic_cast<CSealBase *>(lstItem.at(i))) {
            previous.append(seal->sealColor);
            if (i < lstColor.size())
                seal->SetColor(give);
        } else if (auto *group = dynamic_cast<CZhuHeSeal *>(lstItem.at(i))) {
            // A group gives back one colour for all members: its first member's.
            previous.append(group->getColor());
            if (i < lstColor.size())
                group->SetColor(give);
        } else {
            previous.append(give);
        }
    }
    lstColor = previous;
    CEditRecord::Operate();
}
