#ifndef VERLINEPROPERTY_H
#define VERLINEPROPERTY_H

#include "property/StraightLinePage.h"
#include "seals/CShuZXSeal.h"

// Page of the vertical line item; its length is the frame height. Leaving records the
// frame, then the centre.
class VerLineProperty : public StraightLinePage<CShuZXSeal>
{
    Q_OBJECT
public:
    explicit VerLineProperty(QWidget *parent = nullptr);
};

#endif
