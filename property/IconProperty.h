#ifndef ICONPROPERTY_H
#define ICONPROPERTY_H

#include "property/ElementPage.h"

#include "core/CIcon.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

// Emblem page: star outline, box, offsets, the emblem's own pattern lines, colour
// handling and the picture of the seal's emblem, written straight into the live emblem
// (millimetres). One record covers a visit.
class IconProperty : public ElementPage<CIcon>
{
    Q_OBJECT

public:
    explicit IconProperty(QWidget *parent = nullptr);

    void reFresh(CSealBase *seal);
    bool bChangeProValue() override;

public slots:
    void OnChangeLineWidth(double dWidth) { edit(&CIcon::dLineWidth, dWidth); }
    // The box and the offsets lay the emblem's pattern lines out anew.
    void OnChangeWidth(double dWidth) { edit(&CIcon::dWidth, dWidth, &CIcon::ResetWenXian); }
    void OnChangeHeight(double dHeight) { edit(&CIcon::dHeight, dHeight, &CIcon::ResetWenXian); }
    void OnChangeXoffset(double xOffset) { edit(&CIcon::dXOffset, xOffset, &CIcon::ResetWenXian); }
    void OnChangeYoffset(double yOffset) { edit(&CIcon::dYOffset, yOffset, &CIcon::ResetWenXian); }
    void OnChangeWenXianLineWidth(double dWidth) { edit(&CIcon::setWenXianWidth, dWidth); }
    void OnChangeWenXianNum(int iNum) { edit(&CIcon::setWenXianNum, iNum); }
    void OnZhiXian(bool bZhiXian) { edit(&CIcon::setWenXianZhiXian, bZhiXian); }
    void OnColorFromPen(bool bFromPen) { edit(&CIcon::setColorFromPen, bFromPen); }
    void OnWhiteToTrans(bool bWhiteToTrans) { edit(&CIcon::setImageWhiteTran, bWhiteToTrans); }
    void OnChangeImage();

private:
    PropertyTitle sizeTitle, offsetTitle, wenXianTitle, colourTitle;
    QLabel lineWidthCaption, widthCaption, heightCaption;
    MyQLabel xCaption, yCaption, wenXianWidthCaption, wenXianNumCaption;
    MyDoubleSpinBox lineWidthBox, widthBox, heightBox, xBox, yBox, wenXianWidthBox;
    MySpinBox wenXianNumBox;
    QCheckBox zhiXianBox, colorFromPenBox, whiteTranBox;
    QPushButton imageButton;
};

#endif // ICONPROPERTY_H
