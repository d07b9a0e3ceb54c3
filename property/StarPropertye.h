#ifndef STARPROPERTYE_H
#define STARPROPERTYE_H

#include "property/ItemPage.h"
#include "seals/CStarXSeal.h"

// Page of the five-pointed star item: centre, outline width and size (mm) and the
// pattern lines across the star. Leaving records the star, then the centre, each only
// when edited; every focus-out of the page widget finishes the page.
class StarPropertye : public ItemPage<CStarXSeal>
{
    Q_OBJECT
public:
    explicit StarPropertye(QWidget *parent = nullptr);

    bool bChangeProValue() override { return true; }

    PropertyTitle m_sizeTitle;
    MyQLabel m_lineWidthLabel;
    MyDoubleSpinBox m_lineWidthSpin;
    MyQLabel m_widthLabel;
    MyDoubleSpinBox m_widthSpin;
    MyQLabel m_heightLabel;
    MyDoubleSpinBox m_heightSpin;
    PropertyTitle m_wenXianTitle;
    MyQLabel m_wenXianWidthLabel;
    MyDoubleSpinBox m_wenXianWidthSpin;
    MyQLabel m_wenXianNumLabel;
    MySpinBox m_wenXianNumSpin;
    QCheckBox m_zhiXianCheck;
};

#endif
