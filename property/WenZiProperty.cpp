#include "property/WenZiProperty.h"

#include "property/pageloading.h"
#include "property/pagerows.h"

#include "core/CSealBase.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

WenZiProperty::WenZiProperty(QWidget *parent)
    : ElementPage(parent)
{
    using Page = WenZiProperty;
    using Run = CWenZi;
    auto *column = new QVBoxLayout(this);
    addTextSection(column, contentTitle, tr("文字内容"),
                   {&fontCaption, tr("字体："), &fontBox, "font", this, &Page::OnChangeFont,
                    &Run::strFontName},
                   m_textEdit);
    // Each entry gives the caption label and its text, the box, a name, the receiver and slot, and
    // last the run field the box stands for. Rows without that field are filled by hand in
    // OnSelected and freshRingWenZiProperty.
    addPageSection(column, sizeTitle, tr("文字尺寸[mm]"),
                   {{&widthCaption, tr("宽  度："), &widthBox, "width", this, &Page::OnChangeWidth,
                     &Run::dWidth},
                    {&heightCaption, tr("高  度："), &heightBox, "height", this,
                     &Page::OnChangeHeight, &Run::dHeight},
                    {&ziWidthCaption, tr("字  宽："), &ziWidthBox, "ziWidth", this,
                     &Page::OnChangeZiWidth, &Run::dZiWidth},
                    {&ziHeightCaption, tr("字  高："), &ziHeightBox, "ziHeight", this,
                     &Page::OnChangeZiHeight, &Run::dZiHeight}});
    addPageSection(column, offsetTitle, tr("偏离中心[mm]"),
                   {{&xCaption, tr("水平偏移："), &xBox, "xOffset", this, &Page::OnChangeXoffset,
                     &Run::dXOffset},
                    {&yCaption, tr("垂直偏移："), &yBox, "yOffset", this, &Page::OnChangeYoffset,
                     &Run::dYOffset}});
    // Thickening shows hundredths of a millimetre as millimetres; the angle row belongs
    // to the ring rules.
    addPageSection(column, extraTitle, tr("增补属性[mm/度]"),
                   {{&penWidthCaption, tr("笔画加粗："), &penWidthBox, "penWidth", this,
                     &Page::OnChangePenWidth},
                    {&angleCaption, tr("环绕角度："), &angleBox, "angle", this, &Page::OnChangeAngle}});

    auto *styleRow = new QHBoxLayout;
    addPageChecks(styleRow, {{&hollowBox, tr("空心字"), "hollow", this, &Page::OnHollow,
                              &Run::bHollow},
                             {&xieTiBox, tr("斜体字"), "xieTi", this, &Page::OnXieTi, &Run::bXieTi}});
    column->addLayout(styleRow);
    auto *layoutRow = new QHBoxLayout;
    addPageChecks(layoutRow, {{&xiPenWidthBox, tr("瘦笔划"), "xiPenWidth", this,
                               &Page::OnXiPenWidth, &Run::bXiPenWidth},
                              {&huanPaiBox, tr("环排版"), "huanPai", this, &Page::OnHuanPai,
                               &Run::bHuanPai}});
    column->addLayout(layoutRow);
    // The orientation box shows its ring or its straight meaning (freshRingWenZiProperty).
    addPageChecks(column, {{&artAtTopBox, tr("横向(纵向)排版"), "artAtTop", this, &Page::OnArtAtTop},
                           {&letToRightBox, tr("左右(右左)排版"), "letToRight", this,
                            &Page::OnLetToRight, &Run::bLetToRight}});
    column->addStretch();

    // Sizes and thickening cannot go below 0; the offset boxes are left out and keep their own
    // range.
    for (MyDoubleSpinBox *box : {&widthBox, &heightBox, &ziWidthBox, &ziHeightBox, &penWidthBox})
        box->setMinimum(0);
    angleBox.setMaximum(360);

    angleCaption.setObjectName("angleCaption");
    // editingFinished comes on Enter or loss of focus, so the text is taken once per edit and not
    // at each keystroke.
    connect(&m_textEdit, &QLineEdit::editingFinished, this, &WenZiProperty::OnChangeStr);
}

void WenZiProperty::OnSelected(CWenZi *run)
{
    if (!select(run))
        return;
    showFields(*run);
    setQuietly(m_textEdit, run->strText);
    // Dividing by 100.0 keeps the fraction: a stored 25 shows as 0.25.
    setQuietly(penWidthBox, run->iPenWidth / 100.0);
    freshRingWenZiProperty();
}

// Gives the shared orientation box its caption and state, and shows the angle row for a ring run
// only. Needs calling whenever the run or its bHuanPai changes.
void WenZiProperty::freshRingWenZiProperty()
{
    if (!m_element)
        return;
    // Filling the boxes from the run must not come back as an edit.
    const QSignalBlocker ba(&artAtTopBox), bg(&angleBox);
    const bool ring = m_element->bHuanPai;
    if (ring) {
        angleCaption.setText(tr("环排角度："));
        artAtTopBox.setText(tr("弧顶朝上(下)"));
        artAtTopBox.setChecked(m_element->bArtAtTop);
        // Truncates for display: 90.7 shows as 90, while the run keeps 90.7 until the box is
        // edited.
        setQuietly(angleBox, int(m_element->dHuanPaiJiao));
    } else {
        artAtTopBox.setText(tr("横向(纵向)排版"));
        artAtTopBox.setChecked(m_element->bHengPai);
    }
    angleCaption.setVisible(ring);
    angleBox.setVisible(ring);
}

void WenZiProperty::reFresh(CSealBase *seal)
{
    PropertyBase::reFresh(seal);
    if (!seal)
        return;
    // Name seals have no ring runs. The angle row is a ring run's: shown for the page's
    // own run of this seal when it is one.
    const bool nameSeal = seal->iSealType >= ST_LIANGZI && seal->iSealType <= ST_SIZIF;
    const bool ownRun = m_element
        && (m_element == seal->GetDiYiWenZiPtr() || m_element == seal->GetDiErWenZiPtr()
            || m_element == seal->GetDiSanWenZiPtr() || m_element == seal->GetDiSiWenZiPtr());
    const bool ring = !nameSeal && ownRun && m_element->bHuanPai;
    angleCaption.setVisible(ring);
    angleBox.setVisible(ring);
    huanPaiBox.setVisible(!nameSeal);
}

// An entry of 180 goes to dHuanPaiJiao when bHuanPai is set and to iRowNum otherwise.
void WenZiProperty::OnChangeAngle(int iAngle)
{
    // The box holds the ring span of a ring run and the row value of a straight one.
    if (m_element && m_element->bHuanPai)
        relayout(&CWenZi::dHuanPaiJiao, iAngle);
    else
        relayout(&CWenZi::iRowNum, iAngle);
}

void WenZiProperty::OnHuanPai(bool bCheck)
{
    switchLayout(&CWenZi::bHuanPai, bCheck);
}

void WenZiProperty::OnArtAtTop(bool bCheck)
{
    // The target follows the same bHuanPai test that chose the box's caption, so a click changes
    // the flag the user sees named. The null check is needed here because the run is read before
    // switchLayout makes its own.
    if (m_element)
        switchLayout(m_element->bHuanPai ? &CWenZi::bArtAtTop : &CWenZi::bHengPai, bCheck);
}

// Takes a pointer to member, so one routine serves all three layout flags.
void WenZiProperty::switchLayout(bool CWenZi::*flag, bool on)
{
    if (!m_element)
        return;
    // Written before the refresh below, which reads bHuanPai back from the run; the other way
    // round the page would show the previous layout.
    m_element->*flag = on;
    m_element->bPtsValid = false;
    // The switches decide what the angle row and the orientation box show.
    freshRingWenZiProperty();
    // Comes last, once the flag is set and the placements are marked stale.
    edited();
}
