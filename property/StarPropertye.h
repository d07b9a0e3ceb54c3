#ifndef STARPROPERTYE_H
#define STARPROPERTYE_H

#include "property/ItemPage.h"
#include "seals/CStarXSeal.h"

// Page of the five-pointed star item: centre, outline width and size (mm) and the
// pattern lines across the star. Leaving records the star, then the centre, each only
// when edited; every focus-out of the page widget finishes the page.
class StarPropertye : public ItemPage<CStarXSeal>, public FrameRows, public EmblemLineRows
{
    Q_OBJECT
public:
    explicit StarPropertye(QWidget *parent = nullptr);

    bool bChangeProValue() override { return true; }

    PropertyTitle m_sizeTitle;
};

#endif
