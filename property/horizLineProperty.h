#ifndef HORIZLINEPROPERTY_H
#define HORIZLINEPROPERTY_H

#include "property/PropertyBase.h"
#include "seals/CShuiPXSeal.h"

// Page of the horizontal line item: centre, line width and length (mm), written
// straight into the live item. Leaving records the centre, then the frame.
class horizLineProperty : public PropertyBase
{
    Q_OBJECT
public:
    explicit horizLineProperty(QWidget *parent = nullptr);

    void reFresh(CSealBase *seal);
    CShuiPXSeal *item() const { return m_pItem; }

public slots:
    void saveInitValue() override;
    bool bChangeProValue() override;
    void pageSheZhiFinish() override;
    void forgetElements() override;

    void OnChangeXoffset(double xoffset);
    void OnChangeYoffset(double yoffset);
    void OnChangeLineWidth(double dWidth);
    void OnChangeLong(double dLong);

private:
    void initConnect();

    CShuiPXSeal *m_pItem;
    CShuiPXSeal m_initValue;
    double m_dInitX;
    double m_dInitY;
    bool m_bCentMoved;

public:
    PropertyTitle m_centTitle;
    MyQLabel m_xLabel;
    MyDoubleSpinBox m_xSpin;
    MyQLabel m_yLabel;
    MyDoubleSpinBox m_ySpin;
    PropertyTitle m_lineTitle;
    MyQLabel m_lineWidthLabel;
    MyDoubleSpinBox m_lineWidthSpin;
    MyQLabel m_longLabel;
    MyDoubleSpinBox m_longSpin;
};

#endif
