#ifndef BIANMAPROPERTY_H
#define BIANMAPROPERTY_H

#include "property/PropertyBase.h"

#include "core/CBianMa.h"

#include <QCheckBox>
#include <QFontComboBox>

// Code run page: font, text, character size, wrap angle or length, distance from the
// frame, stroke thickening and switches of one code run, written straight into the live
// code run (millimetres, degrees). One record covers a visit.
class BianMaProperty : public PropertyBase
{
    Q_OBJECT

public:
    explicit BianMaProperty(QWidget *parent = nullptr);

    // The page's seal (set by the last reload) decides between the wrap angle and the
    // length row, so the window reloads the page from the opened node's seal first.
    void OnSelected(CBianMa *code);
    void saveInitValue() override;
    bool bChangeProValue() override;
    void pageSheZhiFinish() override;
    void forgetElements() override;

public slots:
    void OnChangeFont(QFont font);
    void OnChangeStr();
    void OnChangeWidth(double dWidth);
    void OnChangeHeight(double dHeight);
    void OnChangeAngle(int iAngle);
    void OnChangeLong(double dLong);
    void OnChangeOffsetValue(double dOffset);
    void OnChangePenWidth(double dWidth);
    void OnHollow(bool bHollow);
    void OnXieTi(bool bXieTi);
    void OnAtKuang(bool bAtKuang);
    void OnAtTop(bool bAtShangBu);

private:
    void initConnect();
    void changed();
    void showLiKuangRow(bool atKuang);

    PropertyTitle contentTitle;
    MyQLabel fontCaption;
    QFontComboBox fontBox;
    PropertyTitle sizeTitle;
    MyQLabel ziWidthCaption;
    MyDoubleSpinBox ziWidthBox;
    MyQLabel ziHeightCaption;
    MyDoubleSpinBox ziHeightBox;
    MyQLabel angleCaption;
    MySpinBox angleBox;
    MyQLabel longCaption;
    MyDoubleSpinBox longBox;
    MyQLabel liKuangCaption;
    MyDoubleSpinBox liKuangBox;
    PropertyTitle extraTitle;
    MyQLabel penWidthCaption;
    MyDoubleSpinBox penWidthBox;
    QCheckBox hollowBox;
    QCheckBox xieTiBox;
    QCheckBox atKuangBox;
    QCheckBox atTopBox;

    CBianMa *pBianMa = nullptr;
    CBianMa snapshot;
};

#endif // BIANMAPROPERTY_H
