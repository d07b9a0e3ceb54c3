#ifndef WENXIANPROPERTY_H
#define WENXIANPROPERTY_H

#include "property/PropertyBase.h"

#include "core/CWenLine.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QSpinBox>

// Pattern-line page: the pattern-line settings of the seal's main frame, written
// straight into the live settings; also shows the custom effect group. One record
// covers a visit.
class WenXianProperty : public PropertyBase
{
    Q_OBJECT

public:
    explicit WenXianProperty(QWidget *parent = nullptr);

    void reFresh(CSealBase *seal);
    void saveInitValue() override;
    bool bChangeProValue() override;
    void pageSheZhiFinish() override;
    void forgetElements() override;

public slots:
    void OnChangeCreateStyle(int iStyle);
    void OnChangeLineWidth(double dWidth);
    void OnChangeLineNum(int iNum);
    void OnZhiXian(bool bZhiXian);
    void OnPoWai(bool bPoWai);
    void OnPoNei(bool bPoNei);

private:
    void initConnect();
    void changed();

    PropertyTitle wenXianTitle;
    QLabel styleCaption;
    QComboBox styleBox;
    QLabel lineWidthCaption;
    QDoubleSpinBox lineWidthBox;
    QLabel lineNumCaption;
    QSpinBox lineNumBox;
    PropertyTitle extraTitle;
    QCheckBox zhiXianBox;
    QCheckBox poWaiBox;
    QCheckBox poNeiBox;

    CWenLine *pWenLine = nullptr;
    CWenLine snapshot;
};

#endif // WENXIANPROPERTY_H
