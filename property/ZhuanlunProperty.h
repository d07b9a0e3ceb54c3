#ifndef ZHUANLUNPROPERTY_H
#define ZHUANLUNPROPERTY_H

#include "property/ElementPage.h"

#include "core/sealsamestate.h"

#include "core/CZhuanLun.h"

// Wheel band page: line width, size, central gap and offsets of one wheel band, written
// straight into the live band (millimetres). One record covers a visit.
class ZhuanlunProperty : public ElementPage<CZhuanLun>
{
    Q_OBJECT

public:
    explicit ZhuanlunProperty(QWidget *parent = nullptr);

    void OnSelected(CZhuanLun *band);
    // Exactly: the element's own comparison allows 0.01, so one step of a box would
    // compare equal and go unrecorded.
    bool bChangeProValue() override { return m_element && !sealSameState(*m_element, m_snapshot); }

public slots:
    void OnChangeLineWidth(double dWidth) { edit(&CZhuanLun::dLineWidth, dWidth); }
    void OnChangeWidth(double dWidth) { edit(&CZhuanLun::dWidth, dWidth); }
    void OnChangeHeight(double dHeight) { edit(&CZhuanLun::dHeight, dHeight); }
    void OnChangeJianJu(double dJianJu) { edit(&CZhuanLun::dJianJu, dJianJu); }
    void OnChangeXoffset(double dXoffset) { edit(&CZhuanLun::dXOffset, dXoffset); }
    void OnChangeYoffset(double dYoffset) { edit(&CZhuanLun::dYOffset, dYoffset); }

private:
    PropertyTitle bandTitle, offsetTitle;
    MyQLabel lineWidthCaption, widthCaption, heightCaption, jianJuCaption, xCaption, yCaption;
    MyDoubleSpinBox lineWidthBox, widthBox, heightBox, jianJuBox, xBox, yBox;
};

#endif // ZHUANLUNPROPERTY_H
