#ifndef WENZIPROPERTY_H
#define WENZIPROPERTY_H

#include "property/PropertyBase.h"

#include "core/CWenZi.h"

#include <QCheckBox>
#include <QFontComboBox>
#include <QLabel>

// Text run page: font, text, box, character size, offsets, stroke thickening, ring span
// or row value and the layout switches of one text run, written straight into the live
// run (millimetres, degrees). One record covers a visit.
class WenZiProperty : public PropertyBase
{
    Q_OBJECT

public:
    explicit WenZiProperty(QWidget *parent = nullptr);

    void OnSelected(CWenZi *run);
    void reFresh(CSealBase *seal);
    void saveInitValue() override;
    bool bChangeProValue() override;
    void pageSheZhiFinish() override;
    void forgetElements() override;
    void freshRingWenZiProperty();

public slots:
    void OnChangeFont(QFont font);
    void OnChangeStr();
    void OnChangeWidth(double dWidth);
    void OnChangeHeight(double dHeight);
    void OnChangeZiWidth(double dZiWidth);
    void OnChangeZiHeight(double dZiHeight);
    void OnChangeXoffset(double xoffset);
    void OnChangeYoffset(double yoffset);
    void OnChangePenWidth(double dWidth);
    void OnChangeAngle(int iAngle);
    void OnHollow(bool bCheck);
    void OnXieTi(bool bCheck);
    void OnXiPenWidth(bool bCheck);
    void OnHuanPai(bool bCheck);
    void OnArtAtTop(bool bCheck);
    void OnLetToRight(bool bCheck);

private:
    void initConnect();
    // stale: the run is laid out afresh at the next drawing.
    void changed(bool stale);

    PropertyTitle contentTitle;
    QLabel fontCaption;
    QFontComboBox fontBox;
    PropertyTitle sizeTitle;
    MyQLabel widthCaption;
    MyDoubleSpinBox widthBox;
    MyQLabel heightCaption;
    MyDoubleSpinBox heightBox;
    MyQLabel ziWidthCaption;
    MyDoubleSpinBox ziWidthBox;
    MyQLabel ziHeightCaption;
    MyDoubleSpinBox ziHeightBox;
    PropertyTitle offsetTitle;
    MyQLabel xCaption;
    MyDoubleSpinBox xBox;
    MyQLabel yCaption;
    MyDoubleSpinBox yBox;
    PropertyTitle extraTitle;
    MyQLabel penWidthCaption;
    MyDoubleSpinBox penWidthBox;
    MyQLabel angleCaption;
    MySpinBox angleBox;
    QCheckBox hollowBox;
    QCheckBox xieTiBox;
    QCheckBox xiPenWidthBox;
    QCheckBox huanPaiBox;
    QCheckBox artAtTopBox;
    QCheckBox letToRightBox;

    CWenZi *pWenZi = nullptr;
    CWenZi snapshot;
};

#endif // WENZIPROPERTY_H
