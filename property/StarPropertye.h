#ifndef STARPROPERTYE_H
#define STARPROPERTYE_H

#include "property/PropertyBase.h"
#include "property/itempagerows.h"
#include "seals/CStarXSeal.h"

// Page of the five-pointed star item: centre, outline width and size (mm) and the
// pattern lines across the star, written straight into the live item. Leaving records
// the star, then the centre, each only when edited.
class StarPropertye : public PropertyBase, public CentreRows
{
    Q_OBJECT
public:
    explicit StarPropertye(QWidget *parent = nullptr);

    void reFresh(CSealBase *seal);
    CStarXSeal *item() const { return m_pItem; }

public slots:
    void saveInitValue() override;
    bool bChangeProValue() override;
    void pageSheZhiFinish() override;
    void forgetElements() override;

    void OnChangeIconLineWidth(double dWidth);
    void OnChangeWidth(double dWidth);
    void OnChangeHeight(double dHeight);
    void OnChangeWenXianLineWidth(double dWidth);
    void OnChangeWenXianNum(int iNum);
    void OnZhiXian(bool bZhiXian);

private:
    void initConnect();
    void edited();

    CStarXSeal *m_pItem;
    CStarXSeal m_initValue;
    bool m_bChanged;

public:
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
