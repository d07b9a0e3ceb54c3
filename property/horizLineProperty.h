#ifndef HORIZLINEPROPERTY_H
#define HORIZLINEPROPERTY_H

#include "property/StraightLinePage.h"
#include "seals/CShuiPXSeal.h"

// Page of the horizontal line item; its length is the frame width. Leaving records the
// centre, then the frame.
class horizLineProperty : public StraightLinePage<CShuiPXSeal>
{
    Q_OBJECT
public:
    explicit horizLineProperty(QWidget *parent = nullptr);
};

#endif
