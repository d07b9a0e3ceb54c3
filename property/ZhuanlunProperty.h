#ifndef ZHUANLUNPROPERTY_H
#define ZHUANLUNPROPERTY_H

#include "property/PropertyBase.h"

#include "core/CZhuanLun.h"

// Wheel band page: line width, size, central gap and offsets of one wheel band, written
// straight into the live band (millimetres). One record covers a visit.
class ZhuanlunProperty : public PropertyBase
{
    Q_OBJECT

public:
    explicit ZhuanlunProperty(QWidget *parent = nullptr);

    void OnSelected(CZhuanLun *band);
    void saveInitValue() override;
    bool bChangeProValue() override;
    void pageSheZhiFinish() override;
    void forgetElements() override;

public slots:
    void OnChangeLineWidth(double dWidth);
    void OnChangeWidth(double dWidth);
    void OnChangeHeight(double dHeight);
    void OnChangeJianJu(double dJianJu);
    void OnChangeXoffset(double dXoffset);
    void OnChangeYoffset(double dYoffset);

private:
    void initConnect();
    void changed();

    PropertyTitle bandTitle;
    MyQLabel lineWidthCaption;
    MyDoubleSpinBox lineWidthBox;
    MyQLabel widthCaption;
    MyDoubleSpinBox widthBox;
    MyQLabel heightCaption;
    MyDoubleSpinBox heightBox;
    MyQLabel jianJuCaption;
    MyDoubleSpinBox jianJuBox;
    PropertyTitle offsetTitle;
    MyQLabel xCaption;
    MyDoubleSpinBox xBox;
    MyQLabel yCaption;
    MyDoubleSpinBox yBox;

    CZhuanLun *pZhuanLun = nullptr;
    CZhuanLun snapshot;
};

#endif // ZHUANLUNPROPERTY_H
