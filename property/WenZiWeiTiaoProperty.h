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
    // The load takes both snapshots, a character switch retakes its own and a commit of
    // the visit both; the base's comparison (no change) stands.
    void saveInitValue() override;
    void pageSheZhiFinish() override;
    // The rotation or the current character edited since its snapshot.
    bool hasUnrecordedEdit() override { return bJiaoChanged || bZiChanged; }
    void forgetElements() override;

public slots:
    void OnChangeWeiTiaoZi(int index);
    void OnChangeWenZiJiao(double dJiao);
    void OnChangeXoffset(double dXoffset) { editOffset(true, dXoffset); }
    void OnChangeYoffset(double dYoffset) { editOffset(false, dYoffset); }
    void OnChangeZiWidth(double dWidth) { editPt(&CWenZiPt::dZiWidth, dWidth); }
    void OnChangeZiHeight(double dHeight) { editPt(&CWenZiPt::dZiHeight, dHeight); }
    void OnChangeZiJiao(double dJiao) { editPt(&CWenZiPt::dZiJiao, dJiao); }
    void OnChangePenWidth(double dWidth) { editPt(&CWenZiPt::dPenWidth, dWidth); }

private:
    // The placement being edited, null when the current index names none.
    CWenZiPt *currentPt();
    // The current placement as it is now becomes the one its record goes back to.
    void takePtSnapshot();
    // Writes into a field of the current placement, or one axis (horizontal: x) of its
    // offset.
    void editPt(double CWenZiPt::*field, double value);
    void editOffset(bool horizontal, double value);
    void ptEdited();

    PropertyTitle title, jiaoTitle, posTitle, sizeTitle, ziJiaoTitle, penTitle;
    QListWidget ziList;
    MyQLabel jiaoCaption, xCaption, yCaption, ziWidthCaption, ziHeightCaption;
    MyQLabel ziJiaoCaption, penWidthCaption;
    MyDoubleSpinBox jiaoBox, xBox, yBox, ziWidthBox, ziHeightBox, ziJiaoBox, penWidthBox;

    CWenZi *pWenZi = nullptr;
    int iCurIndex = 0;
    CWenZiPt ziPtSnapshot;
    double dJiaoSnapshot = 0;
    bool bJiaoChanged = false;
    bool bZiChanged = false;
    QFont listFont;
};

#endif // WENZIWEITIAOPROPERTY_H
