#ifndef TABLEPROPERTY_H
#define TABLEPROPERTY_H

#include "property/PropertyBase.h"
#include "property/itempagerows.h"
#include "seals/CTableSeal.h"

// Page of the table item: centre, outer and separator line widths, size (mm) and the
// numbers of columns and rows, written into the live item through its setters. Leaving
// records the table, then the centre, each only when edited.
class TableProperty : public PropertyBase, public CentreRows
{
    Q_OBJECT
public:
    explicit TableProperty(QWidget *parent = nullptr);

    void reFresh(CSealBase *seal);
    void OnSelected(CSealBase *seal);
    CTableSeal *item() const { return m_pItem; }

public slots:
    void saveInitValue() override;
    bool bChangeProValue() override;
    void pageSheZhiFinish() override;
    void forgetElements() override;

    void OnChangeWaiLineWidth(double dWidth);
    void OnChangeNeiLineWidth(double dWidth);
    void OnChangeWidth(double dWidth);
    void OnChangeHeight(double dHeight);
    void OnChangeColNum(int iColNum);
    void OnChangeRowNum(int iRowNum);

private:
    void initConnect();
    void edited();

    CTableSeal m_initValue;
    bool m_bChanged;
    CTableSeal *m_pItem;

public:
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
