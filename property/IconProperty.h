#ifndef ICONPROPERTY_H
#define ICONPROPERTY_H

#include "property/PropertyBase.h"

#include "core/CIcon.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

// Emblem page: star outline, box, offsets, the emblem's own pattern lines, colour
// handling and the picture of the seal's emblem, written straight into the live emblem
// (millimetres). One record covers a visit.
class IconProperty : public PropertyBase
{
    Q_OBJECT

public:
    explicit IconProperty(QWidget *parent = nullptr);

    void reFresh(CSealBase *seal);
    void saveInitValue() override;
    bool bChangeProValue() override;
    void pageSheZhiFinish() override;
    void forgetElements() override;

public slots:
    void OnChangeLineWidth(double dWidth);
    void OnChangeWidth(double dWidth);
    void OnChangeHeight(double dHeight);
    void OnChangeXoffset(double xOffset);
    void OnChangeYoffset(double yOffset);
    void OnChangeWenXianLineWidth(double dWidth);
    void OnChangeWenXianNum(int iNum);
    void OnZhiXian(bool bZhiXian);
    void OnColorFromPen(bool bFromPen);
    void OnWhiteToTrans(bool bWhiteToTrans);
    void OnChangeImage();

private:
    void initConnect();
    void changed();

    PropertyTitle sizeTitle;
    QLabel lineWidthCaption;
    MyDoubleSpinBox lineWidthBox;
    QLabel widthCaption;
    MyDoubleSpinBox widthBox;
    QLabel heightCaption;
    MyDoubleSpinBox heightBox;
    PropertyTitle offsetTitle;
    MyQLabel xCaption;
    MyDoubleSpinBox xBox;
    MyQLabel yCaption;
    MyDoubleSpinBox yBox;
    PropertyTitle wenXianTitle;
    MyQLabel wenXianWidthCaption;
    MyDoubleSpinBox wenXianWidthBox;
    MyQLabel wenXianNumCaption;
    MySpinBox wenXianNumBox;
    QCheckBox zhiXianBox;
    PropertyTitle colourTitle;
    QCheckBox colorFromPenBox;
    QCheckBox whiteTranBox;
    QPushButton imageButton;

    CIcon *pIcon = nullptr;
    CIcon snapshot{QString()};
};

#endif // ICONPROPERTY_H
