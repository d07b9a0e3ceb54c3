#ifndef WENZIPROPERTY_H
#define WENZIPROPERTY_H

#include "property/ElementPage.h"

#include "core/CWenZi.h"

#include <QCheckBox>
#include <QFontComboBox>
#include <QLabel>

// Text run page: font, text, box, character size, offsets, stroke thickening, ring span
// or row value and the layout switches of one text run, written straight into the live
// run (millimetres, degrees). One record covers a visit.
class WenZiProperty : public ElementPage<CWenZi>
{
    Q_OBJECT

public:
    explicit WenZiProperty(QWidget *parent = nullptr);

    void OnSelected(CWenZi *run);
    void reFresh(CSealBase *seal);
    void freshRingWenZiProperty();
    // Whether the run differs from its snapshot as a person sees it (CWenZi::sameRun).
    bool bChangeProValue() override { return m_element && !m_element->sameRun(m_snapshot); }

public slots:
    void OnChangeFont(QFont font) { edit(&CWenZi::strFontName, font.family()); }
    void OnChangeStr() { relayout(&CWenZi::strText, m_textEdit.text()); }
    void OnChangeWidth(double dWidth) { relayout(&CWenZi::dWidth, dWidth); }
    void OnChangeHeight(double dHeight) { relayout(&CWenZi::dHeight, dHeight); }
    void OnChangeZiWidth(double dZiWidth) { relayout(&CWenZi::dZiWidth, dZiWidth); }
    void OnChangeZiHeight(double dZiHeight) { relayout(&CWenZi::dZiHeight, dZiHeight); }
    void OnChangeXoffset(double xoffset) { relayout(&CWenZi::dXOffset, xoffset); }
    void OnChangeYoffset(double yoffset) { relayout(&CWenZi::dYOffset, yoffset); }
    // Hundredths of a millimetre, truncated toward zero.
    void OnChangePenWidth(double dWidth) { edit(&CWenZi::iPenWidth, int(dWidth * 100)); }
    void OnChangeAngle(int iAngle);
    void OnHollow(bool bCheck) { edit(&CWenZi::bHollow, bCheck); }
    void OnXieTi(bool bCheck) { edit(&CWenZi::bXieTi, bCheck); }
    void OnXiPenWidth(bool bCheck) { edit(&CWenZi::bXiPenWidth, bCheck); }
    // The ring layout switch and the orientation box (ring runs: arc top up; straight
    // runs: horizontal rows) lay the run out afresh.
    void OnHuanPai(bool bCheck);
    void OnArtAtTop(bool bCheck);
    void OnLetToRight(bool bCheck) { relayout(&CWenZi::bLetToRight, bCheck); }

private:
    // An edit after which the run is laid out afresh at the next drawing, which drops its
    // fine-tuning: a field that already holds the value changes nothing.
    template <typename Field, typename Value>
    void relayout(Field CWenZi::*field, Value value)
    {
        if (!m_element || m_element->*field == Field(value))
            return;
        m_element->bPtsValid = false;
        edit(field, value);
    }
    void switchLayout(bool CWenZi::*flag, bool on);

    PropertyTitle contentTitle, sizeTitle, offsetTitle, extraTitle;
    QLabel fontCaption;
    QFontComboBox fontBox;
    MyQLabel widthCaption, heightCaption, ziWidthCaption, ziHeightCaption, xCaption, yCaption;
    MyDoubleSpinBox widthBox, heightBox, ziWidthBox, ziHeightBox, xBox, yBox, penWidthBox;
    MyQLabel penWidthCaption, angleCaption;
    MySpinBox angleBox;
    QCheckBox hollowBox, xieTiBox, xiPenWidthBox, huanPaiBox, artAtTopBox, letToRightBox;
};

#endif // WENZIPROPERTY_H
