#ifndef KUANGPROPERTY_H
#define KUANGPROPERTY_H

#include "property/PropertyBase.h"

#include "core/CChenLine.h"
#include "core/CKuang.h"

#include <QComboBox>
#include <QPointF>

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
    void OnChangeXPos(double x) { moveCentre(true, x); }
    void OnChangeYPos(double y) { moveCentre(false, y); }
    void OnChangeMainKuangLineWidth(double dWidth) { editKuang(&CKuang::dLineWidth, dWidth); }
    void OnChangeMainKuangWidth(double dWidth) { editKuang(&CKuang::dWidth, dWidth); }
    void OnChangeMainKuangHeight(double dHeight) { editKuang(&CKuang::dHeight, dHeight); }
    void OnChangeKuangStyle(int iStyle);
    void OnChangeQieJiaoSize(double dQieJiao) { editKuang(&CKuang::dQieJiao, dQieJiao); }
    void OnChangeChenXianLineWidth(double dWidth) { editLine(pChenXian, &CChenLine::dLineWidth, dWidth); }
    void OnChangeChenXianJianJu(double dJianJu) { editLine(pChenXian, &CChenLine::dJianJu, dJianJu); }
    void OnChangeNeiKuangLineWidth(double dWidth) { editLine(pNeiKuang, &CChenLine::dLineWidth, dWidth); }
    void OnChangeNeiKuangJianJu(double dJianJu) { editLine(pNeiKuang, &CChenLine::dJianJu, dJianJu); }

private:
    void showQieJiaoRow(int kuangType);
    // Each edit needs the page's seal and the part it writes into.
    void moveCentre(bool horizontal, double value);
    void editKuang(double CKuang::*field, double value);
    void editLine(CChenLine *line, double CChenLine::*field, double value);
    void kuangGeometryChanged();

    PropertyTitle centreTitle, kuangTitle, chenXianTitle, neiKuangTitle;
    MyQLabel xCaption, yCaption, lineWidthCaption, widthCaption, heightCaption, typeCaption;
    MyQLabel qieJiaoCaption, chenXianWidthCaption, chenXianGapCaption;
    MyQLabel neiKuangWidthCaption, neiKuangGapCaption;
    MyDoubleSpinBox xBox, yBox, lineWidthBox, widthBox, heightBox, qieJiaoBox;
    MyDoubleSpinBox chenXianWidthBox, chenXianGapBox, neiKuangWidthBox, neiKuangGapBox;
    QComboBox typeBox;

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
};

#endif // KUANGPROPERTY_H
