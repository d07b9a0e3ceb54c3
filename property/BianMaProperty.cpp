/*
 * Builds the page for one code run and loads it from the live object. Boxes bound to a field in
 * the constructor are filled by showFields(), while the text, the angle and the thickening are
 * loaded one by one in OnSelected(). An edit goes from a control to its slot, which writes the
 * live code run and reports the change. The page's seal must be set before OnSelected(), because
 * its kind chooses which rows are visible.
 */
#include "property/BianMaProperty.h"

#include "property/pageloading.h"
#include "property/pagerows.h"

#include "core/CSealBase.h"

#include <QVBoxLayout>

namespace {

// Kinds whose code run is laid on an arc.
bool isRingKind(int kind)
{
    // Depends on enumerator order: a kind inserted between ST_ELLIPSEZL and ST_YUANG becomes a
    // ring kind, while ST_ELLIPSEX is tested by itself.
    return (kind >= ST_ELLIPSEZL && kind <= ST_YUANG) || kind == ST_ELLIPSEX;
}

} // namespace

BianMaProperty::BianMaProperty(QWidget *parent)
    : ElementPage(parent)
{
    using Page = BianMaProperty;
    using Code = CBianMa;
    auto *column = new QVBoxLayout(this);
    addTextSection(column, contentTitle, tr("编码内容"),
                   {&fontCaption, tr("字体："), &fontBox, "font", this, &Page::OnChangeFont,
                    &Code::strFontName},
                   m_textEdit);
    // The angle shows whole degrees and the thickening hundredths of a millimetre as
    // millimetres: OnSelected loads them.
    addPageSection(column, sizeTitle, tr("编码尺寸[mm/度]"),
                   {{&ziWidthCaption, tr("编码字宽："), &ziWidthBox, "ziWidth", this,
                     &Page::OnChangeWidth, &Code::dZiWidth},
                    {&ziHeightCaption, tr("编码字高："), &ziHeightBox, "ziHeight", this,
                     &Page::OnChangeHeight, &Code::dZiHeight},
                    {&angleCaption, tr("环绕角度："), &angleBox, "angle", this, &Page::OnChangeAngle},
                    {&longCaption, tr("编码长度："), &longBox, "long", this, &Page::OnChangeLong,
                     &Code::dLong},
                    {&liKuangCaption, tr("离主边框："), &liKuangBox, "liKuang", this,
                     &Page::OnChangeOffsetValue, &Code::dLiKuang}});
    addPageSection(column, extraTitle, tr("增补属性[mm/度]"),
                   {{&penWidthCaption, tr("笔画加粗："), &penWidthBox, "penWidth", this,
                     &Page::OnChangePenWidth}});
    addPageChecks(column,
                  {{&hollowBox, tr("空心字"), "hollow", this, &Page::OnHollow, &Code::bHollow},
                   {&xieTiBox, tr("斜体字"), "xieTi", this, &Page::OnXieTi, &Code::bXieTi},
                   {&atKuangBox, tr("编码在框上"), "atKuang", this, &Page::OnAtKuang, &Code::bAtKuang},
                   {&atTopBox, tr("编码在印章上部"), "atTop", this, &Page::OnAtTop, &Code::bAtTop}});
    column->addStretch();

    // These four lengths stop at zero; penWidthBox is left out and keeps its own lower bound.
    for (MyDoubleSpinBox *box : {&ziWidthBox, &ziHeightBox, &longBox, &liKuangBox})
        box->setMinimum(0);

    angleCaption.setObjectName("angleCaption");
    longCaption.setObjectName("longCaption");
    liKuangCaption.setObjectName("liKuangCaption");
    // The text reaches the code run on Enter or loss of focus, not with each key.
    connect(&m_textEdit, &QLineEdit::editingFinished, this, &BianMaProperty::OnChangeStr);
}

void BianMaProperty::showLiKuangRow(bool atKuang)
{
    liKuangCaption.setVisible(!atKuang);
    liKuangBox.setVisible(!atKuang);
}

void BianMaProperty::OnSelected(CBianMa *code)
{
    // No code run keeps the page on the one it shows.
    if (!code)
        return;
    select(code);
    showFields(*code);
    setQuietly(m_textEdit, code->strText);
    // Drops the fraction: 45.7 shows as 45, and the code run keeps 45.7 until the box is changed,
    // because the quiet load writes nothing back.
    setQuietly(angleBox, int(code->dAngle));
    // Dividing by 100.0 keeps the fraction, so 25 shows as 0.25.
    setQuietly(penWidthBox, code->iPenWidth / 100.0);
    if (m_pSeal) {
        const bool ring = isRingKind(m_pSeal->iSealType);
        angleCaption.setVisible(ring);
        angleBox.setVisible(ring);
        longCaption.setVisible(!ring);
        longBox.setVisible(!ring);
    }
    showLiKuangRow(code->bAtKuang);
}

// Does not go through edit(), because the distance row must also follow the switch; hence its own
// null check and call to edited().
void BianMaProperty::OnAtKuang(bool bAtKuang)
{
    if (!m_element)
        return;
    m_element->bAtKuang = bAtKuang;
    showLiKuangRow(bAtKuang);
    edited();
}
