#ifndef CEDITCHANGEWENZISEAL_H
#define CEDITCHANGEWENZISEAL_H

#include "document/CEditRecord.h"

#include "core/CWenZi.h"

#include <QSizeF>

class CSealBase;

// A visit of the stand-alone text page: the item's text run 1 together with the frame and
// the emblem box that its size and slant edits change (millimetres). Operate() exchanges
// them with the kept ones, so undo returns the item to its earlier state (the run's font
// only when the visit changed it). The item is not owned.
class CEditChangeWenZiSeal : public CEditRecord
{
public:
    CEditChangeWenZiSeal(LabelGraphicsView *view, CSealBase *item, const CWenZi &oldRun,
                         QSizeF oldKuang, QSizeF oldIcon);
    void Operate() override;

    CSealBase *pLive;
    CWenZi oldValue;
    QSizeF oldKuangSize;
    QSizeF oldIconSize;
    // The parts of the run the visit changed (snapshotOwnParts): a font set since by the
    // font box stays unless the visit set the font too.
    unsigned ownRunParts = 0;
    // The run's font as the record left it: a font changed since stays.
    QString fontPut;
};

#endif // CEDITCHANGEWENZISEAL_H
