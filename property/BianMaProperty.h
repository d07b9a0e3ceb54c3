#ifndef BIANMAPROPERTY_H
#define BIANMAPROPERTY_H

#include "property/ElementPage.h"

#include "core/CBianMa.h"

#include <QCheckBox>
#include <QFontComboBox>

// Code run page: font, text, character size, wrap angle or length, distance from the
// frame, stroke thickening and switches of one code run, written straight into the live
// code run (millimetres, degrees). One record covers a visit.
class BianMaProperty : public ElementPage<CBianMa>
{
    Q_OBJECT

public:
    explicit BianMaProperty(QWidget *parent = nullptr);

    // The page's seal (set by the last reload) decides between the wrap angle and the
    // length row, so the window reloads the page from the opened node's seal first.
    void OnSelected(CBianMa *code);

public slots:
    void OnChangeFont(QFont font) { edit(&CBianMa::strFontName, font.family()); }
    void OnChangeStr() { edit(&CBianMa::strText, m_textEdit.text().trimmed()); }
    void OnChangeWidth(double dWidth) { edit(&CBianMa::dZiWidth, dWidth); }
    void OnChangeHeight(double dHeight) { edit(&CBianMa::dZiHeight, dHeight); }
    void OnChangeAngle(int iAngle) { edit(&CBianMa::dAngle, iAngle); }
    void OnChangeLong(double dLong) { edit(&CBianMa::dLong, dLong); }
    void OnChangeOffsetValue(double dOffset) { edit(&CBianMa::dLiKuang, dOffset); }
    // Hundredths of a millimetre, truncated toward zero.
    void OnChangePenWidth(double dWidth) { edit(&CBianMa::iPenWidth, int(dWidth * 100)); }
    void OnHollow(bool bHollow) { edit(&CBianMa::bHollow, bHollow); }
    void OnXieTi(bool bXieTi) { edit(&CBianMa::bXieTi, bXieTi); }
    void OnAtKuang(bool bAtKuang);
    void OnAtTop(bool bAtShangBu) { edit(&CBianMa::bAtTop, bAtShangBu); }

private:
    void showLiKuangRow(bool atKuang);

    PropertyTitle contentTitle, sizeTitle, extraTitle;
    MyQLabel fontCaption, ziWidthCaption, ziHeightCaption, angleCaption, longCaption;
    MyQLabel liKuangCaption, penWidthCaption;
    QFontComboBox fontBox;
    MyDoubleSpinBox ziWidthBox, ziHeightBox, longBox, liKuangBox, penWidthBox;
    MySpinBox angleBox;
    QCheckBox hollowBox, xieTiBox, atKuangBox, atTopBox;
};

#endif // BIANMAPROPERTY_H
