#ifndef HULINEPROPERTYE_H
#define HULINEPROPERTYE_H

#include "property/ItemPage.h"
#include "seals/CHuXSeal.h"

// Page of the arc item: centre, frame size and line width (mm), start and end angles
// (degrees) and open arc or sector. Leaving after an edit records the whole arc once;
// a focus-out never finishes the page.
class HuLinePropertye : public ItemPage<CHuXSeal>, public FrameRows
{
    Q_OBJECT
public:
    explicit HuLinePropertye(QWidget *parent = nullptr);

    PropertyTitle m_arcTitle;
    MyQLabel m_startLabel;
    MySpinBox m_startSpin;
    MyQLabel m_endLabel;
    MySpinBox m_endSpin;
    PropertyTitle m_moreTitle;
    QCheckBox m_sectorCheck;
};

#endif
