#ifndef TABLEPROPERTY_H
#define TABLEPROPERTY_H

#include "property/ItemPage.h"
#include "seals/CTableSeal.h"

// Page of the table item: centre, outer and separator line widths, size (mm) and the
// numbers of columns and rows, written into the live item through its setters. Leaving
// records the table, then the centre, each only when edited; a focus-out never finishes
// the page.
class TableProperty : public ItemPage<CTableSeal>
{
    Q_OBJECT
public:
    explicit TableProperty(QWidget *parent = nullptr);

    void OnSelected(CSealBase *seal) { load(seal); }

    PropertyTitle m_tableTitle;
    MyQLabel m_waiLabel;
    MyDoubleSpinBox m_waiSpin;
    MyQLabel m_neiLabel;
    MyDoubleSpinBox m_neiSpin;
    MyQLabel m_widthLabel;
    MyDoubleSpinBox m_widthSpin;
    MyQLabel m_heightLabel;
    MyDoubleSpinBox m_heightSpin;
    PropertyTitle m_countTitle;
    MyQLabel m_colLabel;
    MySpinBox m_colSpin;
    MyQLabel m_rowLabel;
    MySpinBox m_rowSpin;
};

#endif
