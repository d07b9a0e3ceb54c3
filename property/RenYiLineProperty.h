#ifndef RENYILINEPROPERTY_H
#define RENYILINEPROPERTY_H

#include "property/PropertyBase.h"
#include "property/itempagerows.h"
#include "seals/CRenYXSeal.h"

// Page of the slanted line item: centre, line width, frame width and height (mm) and
// the slant (degrees), written straight into the live item. Leaving after an edit
// records the whole line once.
class RenYiLineProperty : public PropertyBase, public CentreRows
{
    Q_OBJECT
public:
    explicit RenYiLineProperty(QWidget *parent = nullptr);

    void reFresh(CSealBase *seal);
    CRenYXSeal *item() const { return m_pItem; }

public slots:
    void saveInitValue() override;
    bool bChangeProValue() override;
    void pageSheZhiFinish() override;
    void forgetElements() override;

    void OnChangeLineWidth(double dWidth);
    void OnChangeWidth(double dWidth);
    void OnChangeHeight(double dHeight);
    void OnChangeQinJiao(int iAngle);

private:
    void initConnect();
    void edited();

    CRenYXSeal *m_pItem;
    CRenYXSeal m_initValue;
    bool m_bChanged;

public:
    PropertyTitle m_lineTitle;
    MyQLabel m_lineWidthLabel;
    MyDoubleSpinBox m_lineWidthSpin;
    MyQLabel m_widthLabel;
    MyDoubleSpinBox m_widthSpin;
    MyQLabel m_heightLabel;
    MyDoubleSpinBox m_heightSpin;
    MyQLabel m_qinJLabel;
    MySpinBox m_qinJSpin;
};

#endif
