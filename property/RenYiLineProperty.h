#ifndef RENYILINEPROPERTY_H
#define RENYILINEPROPERTY_H

#include "property/ItemPage.h"
#include "seals/CRenYXSeal.h"

// Page of the slanted line item: centre, line width, frame width and height (mm) and
// the slant (degrees). Leaving after an edit records the whole line once; a focus-out
// never finishes the page.
class RenYiLineProperty : public ItemPage<CRenYXSeal>, public FrameRows
{
    Q_OBJECT
public:
    explicit RenYiLineProperty(QWidget *parent = nullptr);

    PropertyTitle m_lineTitle;
    MyQLabel m_qinJLabel;
    MySpinBox m_qinJSpin;
};

#endif
