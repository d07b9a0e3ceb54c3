#ifndef WENZIWEITIAOPROPERTY_H
#define WENZIWEITIAOPROPERTY_H

#include "property/PropertyBase.h"

#include "core/CWenZi.h"
#include "core/CWenZiPt.h"

#include <QFont>
#include <QListWidget>

// Character fine-tuning page: offset, size deltas, tilt and stroke thickening of each
// character placement of one text run, and the rotation of a ring run. Switching the
// character records the one left; leaving records the rotation and the current one.
class WenZiWeiTiaoProperty : public PropertyBase
{
    Q_OBJECT

public:
    explicit WenZiWeiTiaoProperty(QWidget *parent = nullptr);

    void OnSelected(CWenZi *run);
    void setDlgValue();
    void saveInitValue() override;
    bool bChangeProValue() override;
    void pageSheZhiFinish() override;
    void forgetElements() override;

public slots:
    void OnChangeWeiTiaoZi(int index);
    void OnChangeWenZiJiao(double dJiao);
    void OnChangeXoffset(double dXoffset);
    void OnChangeYoffset(double dYoffset);
    void OnChangeZiWidth(double dWidth);
    void OnChangeZiHeight(double dHeight);
    void OnChangeZiJiao(double dJiao);
    void OnChangePenWidth(double dWidth);

private:
    void initConnect();
    // The placement being edited, null when the current index names none.
    CWenZiPt *currentPt();
    void changed();

    PropertyTitle title;
    QListWidget ziList;
    PropertyTitle jiaoTitle;
    MyQLabel jiaoCaption;
    MyDoubleSpinBox jiaoBox;
    PropertyTitle posTitle;
    MyQLabel xCaption;
    MyDoubleSpinBox xBox;
    MyQLabel yCaption;
    MyDoubleSpinBox yBox;
    PropertyTitle sizeTitle;
    MyQLabel ziWidthCaption;
    MyDoubleSpinBox ziWidthBox;
    MyQLabel ziHeightCaption;
    MyDoubleSpinBox ziHeightBox;
    PropertyTitle ziJiaoTitle;
    MyQLabel ziJiaoCaption;
    MyDoubleSpinBox ziJiaoBox;
    PropertyTitle penTitle;
    MyQLabel penWidthCaption;
    MyDoubleSpinBox penWidthBox;

    CWenZi *pWenZi = nullptr;
    int iCurIndex = 0;
    CWenZiPt ziPtSnapshot;
    double dJiaoSnapshot = 0;
    bool bJiaoChanged = false;
    bool bZiChanged = false;
    QFont listFont;
};

#endif // WENZIWEITIAOPROPERTY_H
