#ifndef CEDITCHANGESIZE_H
#define CEDITCHANGESIZE_H

#include "core/CWenZiPt.h"
#include "document/CEditRecord.h"

#include <QList>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>

#include <optional>

class CSealBase;

// Resizes one seal to a box in page units (centre and frame size); keeps the other box,
// the seal's GetSealRect() before the change, and everything the resizing changed in the
// other state: centre, frame size with its pattern lines, emblem box, the text runs' boxes
// with their character placements, a line's slant. Undo gives back exactly those and
// leaves every other setting (rotation, wear, mirror, colour, a run's font ...) as it is
// now; placements laid out with a font the run no longer has are laid out again unless
// they are fine-tuned. The seal is not owned.
class CEditChangeSize : public CEditRecord
{
public:
    // Applies the box at once.
    CEditChangeSize(LabelGraphicsView *view, CSealBase *seal, QRectF rect);

    void Operate() override;

    QRectF rect;
    CSealBase *pSeal;

private:
    struct RunBox
    {
        double dWidth = 0;
        double dHeight = 0;
        QList<CWenZiPt> lstZiPt;
        bool bPtsValid = false;
        // The font the placements were laid out with.
        QString strFontName;
    };
    struct SizeState
    {
        QPointF centre;
        double dWidth = 0;
        double dHeight = 0;
        bool bWenLineValid = false;
        QPainterPath wenLinePath;
        double dIconWidth = 0;
        double dIconHeight = 0;
        QPainterPath iconWenXianPath;
        QList<RunBox> runs;
        qint32 iQinJ = 0;
    };
    static SizeState stateOf(CSealBase *seal);
    static void restore(CSealBase *seal, const SizeState &state);
    void exchange();

    // The other state; empty until the first exchange.
    std::optional<SizeState> other;
};

#endif // CEDITCHANGESIZE_H
