#include "property/WenXianProperty.h"

#include "property/pageloading.h"
#include "property/pagerows.h"

#include "core/CSealBase.h"

#include <QVBoxLayout>

WenXianProperty::WenXianProperty(QWidget *parent)
    : ElementPage(parent)
{
    auto *column = new QVBoxLayout(this);
    // Data: the value of bFullRandom.
    styleBox.addItem(tr("完全随机"), true);
    styleBox.addItem(tr("均匀随机"), false);
    styleBox.setCurrentIndex(0);
    lineWidthBox.setMinimum(0);
    lineNumBox.setMinimum(0);
    using Page = WenXianProperty;
    using Wen = CWenLine;
    addPageSection(column, wenXianTitle, tr("主边框纹线[mm/条]"),
                   {{&styleCaption, tr("生成方式："), &styleBox, "createStyle", this,
                     &Page::OnChangeCreateStyle},
                    {&lineWidthCaption, tr("线  宽："), &lineWidthBox, "lineWidth", this,
                     &Page::OnChangeLineWidth, &Wen::dLineWidth},
                    {&lineNumCaption, tr("条  数："), &lineNumBox, "lineNum", this,
                     &Page::OnChangeLineNum, &Wen::iLineNum}});

    extraTitle.setTitle(tr("增补属性"));
    column->addWidget(&extraTitle);
    addPageChecks(column,
                  {{&zhiXianBox, tr("直线(贝赛尔曲线)"), "zhiXian", this, &Page::OnZhiXian, &Wen::bZhiXian},
                   {&poWaiBox, tr("纹线穿破边框外沿"), "poWai", this, &Page::OnPoWai, &Wen::bPoWai},
                   {&poNeiBox, tr("纹线穿破边框内沿"), "poNei", this, &Page::OnPoNei, &Wen::bPoNei}});
    addCustomEffectGroup(column);
    column->addStretch();

}

void WenXianProperty::edited()
{
    m_element->bPathValid = false;
    docModified();
}

void WenXianProperty::reFresh(CSealBase *seal)
{
    PropertyBase::reFresh(seal);
    if (!seal)
        return;
    m_element = &seal->mainKuang.wenLine;
    setQuietlyByData(styleBox, m_element->bFullRandom);
    showFields(*m_element);
}

void WenXianProperty::saveInitValue()
{
    if (!m_pSeal)
        return;
    m_element = &m_pSeal->mainKuang.wenLine;
    ElementPage::saveInitValue();
}

void WenXianProperty::OnChangeCreateStyle(int iStyle)
{
    if (iStyle >= 0)
        edit(&CWenLine::bFullRandom, styleBox.itemData(iStyle).toBool());
}
