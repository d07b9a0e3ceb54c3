#ifndef KUANGPROPERTY_H
#define KUANGPROPERTY_H

#include "property/PropertyBase.h"

#include "core/CChenLine.h"
#include "core/CKuang.h"

#include <QComboBox>
#include <QPointF>

class QHBoxLayout;

// Frame page: the seal's centre, its main frame (line width, size, shape, corner), its
// liner and its inner frame line, written straight into the live seal (millimetres).
// Leaving the page records the centre, the frame and each line that changed.
class KuangProperty : public PropertyBase
{
    Q_OBJECT

public:
    explicit KuangProperty(QWidget *parent = nullptr);

    void reFresh(CSealBase *seal);
    void saveInitValue() override;
    bool bChangeProValue() override;
    void pageSheZhiFinish() override;
    void forgetElements() override;

public slots:
    void OnChangeXPos(double x);
    void OnChangeYPos(double y);
    void OnChangeMainKuangLineWidth(double dWidth);
    void OnChangeMainKuangWidth(double dWidth);
    void OnChangeMainKuangHeight(double dHeight);
    void OnChangeKuangStyle(int iStyle);
    void OnChangeQieJiaoSize(double dQieJiao);
    void OnChangeChenXianLineWidth(double dWidth);
    void OnChangeChenXianJianJu(double dJianJu);
    void OnChangeNeiKuangLineWidth(double dWidth);
    void OnChangeNeiKuangJianJu(double dJianJu);

private:
    void initConnect();
    void showQieJiaoRow(int kuangType);
    void changed();
    void kuangGeometryChanged();

    PropertyTitle centreTitle;
    MyQLabel xCaption;
    MyQLabel yCaption;
    MyDoubleSpinBox xBox;
    MyDoubleSpinBox yBox;
    PropertyTitle kuangTitle;
    MyQLabel lineWidthCaption;
    MyQLabel widthCaption;
    MyQLabel heightCaption;
    MyDoubleSpinBox lineWidthBox;
    MyDoubleSpinBox widthBox;
    MyDoubleSpinBox heightBox;
    MyQLabel typeCaption;
    QComboBox typeBox;
    MyQLabel qieJiaoCaption;
    MyDoubleSpinBox qieJiaoBox;
    PropertyTitle chenXianTitle;
    MyQLabel chenXianWidthCaption;
    MyQLabel chenXianGapCaption;
    MyDoubleSpinBox chenXianWidthBox;
    MyDoubleSpinBox chenXianGapBox;
    PropertyTitle neiKuangTitle;
    MyQLabel neiKuangWidthCaption;
    MyQLabel neiKuangGapCaption;
    MyDoubleSpinBox neiKuangWidthBox;
    MyDoubleSpinBox neiKuangGapBox;

    // Whole frame as the page became current, pattern-line settings included, so that
    // the frame comparison reports only edits.
    CKuang kuangSnapshot{20, 20, 1, KUANG_JUXING, 0};
    CKuang *pKuang = nullptr;
    QPointF centreSnapshot;
    bool bCentreMoved = false;
    CChenLine chenXianSnapshot{0, 0};
    CChenLine *pChenXian = nullptr;
    CChenLine neiKuangSnapshot{0, 0};
    CChenLine *pNeiKuang = nullptr;
    QHBoxLayout *qieJiaoRow = nullptr;
};

#endif // KUANGPROPERTY_H
