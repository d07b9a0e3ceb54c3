#ifndef HULINEPROPERTYE_H
#define HULINEPROPERTYE_H

#include "property/PropertyBase.h"
#include "property/itempagerows.h"
#include "seals/CHuXSeal.h"

// Page of the arc item: centre, frame size and line width (mm), start and end angles
// (degrees) and open arc or sector, written straight into the live item. Leaving after
// an edit records the whole arc once.
class HuLinePropertye : public PropertyBase, public CentreRows
{
    Q_OBJECT
public:
    explicit HuLinePropertye(QWidget *parent = nullptr);

    void reFresh(CSealBase *seal);
    CHuXSeal *item() const { return m_pItem; }

public slots:
    void saveInitValue() override;
    bool bChangeProValue() override;
    void pageSheZhiFinish() override;
    void forgetElements() override;

    void OnChangeLineWidth(double dWidth);
    void OnChangeWidth(double dWidth);
    void OnChangeHeight(double dHeight);
    void OnChangeStartJiao(int iAngle);
    void OnChangeEndJiao(int iAngle);
    void OnSector(bool bSector);

private:
    void initConnect();
    void edited();

    CHuXSeal *m_pItem;
    CHuXSeal m_initValue;
    bool m_bChanged;

public:
    PropertyTitle m_arcTitle;
    MyQLabel m_lineWidthLabel;
    MyDoubleSpinBox m_lineWidthSpin;
    MyQLabel m_widthLabel;
    MyDoubleSpinBox m_widthSpin;
    MyQLabel m_heightLabel;
    MyDoubleSpinBox m_heightSpin;
    MyQLabel m_startLabel;
    MySpinBox m_startSpin;
    MyQLabel m_endLabel;
    MySpinBox m_endSpin;
    PropertyTitle m_moreTitle;
    QCheckBox m_sectorCheck;
};

#endif
