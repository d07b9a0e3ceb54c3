#ifndef WENXIANPROPERTY_H
#define WENXIANPROPERTY_H

#include "property/ElementPage.h"

#include "core/sealsamestate.h"

#include "core/CWenLine.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QSpinBox>

// Pattern-line page: the pattern-line settings of the seal's main frame, written
// straight into the live settings; also shows the custom effect group. One record
// covers a visit.
class WenXianProperty : public ElementPage<CWenLine>
{
    Q_OBJECT

public:
    explicit WenXianProperty(QWidget *parent = nullptr);

    void reFresh(CSealBase *seal);
    void saveInitValue() override;
    // Exactly: the element's own comparison allows 0.01, so one step of a box would
    // compare equal and go unrecorded.
    bool bChangeProValue() override { return m_element && !sealSameState(*m_element, m_snapshot); }

public slots:
    void OnChangeCreateStyle(int iStyle);
    void OnChangeLineWidth(double dWidth) { edit(&CWenLine::dLineWidth, dWidth); }
    void OnChangeLineNum(int iNum) { edit(&CWenLine::iLineNum, iNum); }
    void OnZhiXian(bool bZhiXian) { edit(&CWenLine::bZhiXian, bZhiXian); }
    void OnPoWai(bool bPoWai) { edit(&CWenLine::bPoWai, bPoWai); }
    void OnPoNei(bool bPoNei) { edit(&CWenLine::bPoNei, bPoNei); }

private:
    // The settings belong to the page's seal: no seal, no edit.
    bool canEdit() const override { return m_pSeal && m_element; }
    // The pattern is generated afresh for the new settings at the next drawing.
    void edited() override;

    PropertyTitle wenXianTitle, extraTitle;
    QLabel styleCaption, lineWidthCaption, lineNumCaption;
    QComboBox styleBox;
    QDoubleSpinBox lineWidthBox;
    QSpinBox lineNumBox;
    QCheckBox zhiXianBox, poWaiBox, poNeiBox;
};

#endif // WENXIANPROPERTY_H
