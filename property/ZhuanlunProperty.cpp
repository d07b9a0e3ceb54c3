#include "property/ZhuanlunProperty.h"

#include "property/pageloading.h"
#include "property/pagerows.h"

#include <QVBoxLayout>

ZhuanlunProperty::ZhuanlunProperty(QWidget *parent)
    : ElementPage(parent)
{
    using Page = ZhuanlunProperty;
    auto *column = new QVBoxLayout(this);
    addPageSection(
        column, bandTitle, tr("转轮框、中心线[mm]"),
        {{&lineWidthCaption, tr("线宽："), &lineWidthBox, "lineWidth", this, &Page::OnChangeLineWidth},
         {&widthCaption, tr("宽  度："), &widthBox, "width", this, &Page::OnChangeWidth},
         {&heightCaption, tr("高  度："), &heightBox, "height", this, &Page::OnChangeHeight},
         {&jianJuCaption, tr("间  距："), &jianJuBox, "jianJu", this, &Page::OnChangeJianJu}});
    addPageSection(column, offsetTitle, tr("偏离中心[mm]"),
                   {{&xCaption, tr("水平偏移："), &xBox, "xOffset", this, &Page::OnChangeXoffset},
                    {&yCaption, tr("垂直偏移："), &yBox, "yOffset", this, &Page::OnChangeYoffset}});
    column->addStretch();

    for (MyDoubleSpinBox *box : {&lineWidthBox, &widthBox, &heightBox, &jianJuBox})
        box->setMinimum(0);
}

void ZhuanlunProperty::OnSelected(CZhuanLun *band)
{
    if (!select(band))
        return;
    setQuietly(lineWidthBox, band->dLineWidth);
    setQuietly(widthBox, band->dWidth);
    setQuietly(heightBox, band->dHeight);
    setQuietly(jianJuBox, band->dJianJu);
    setQuietly(xBox, band->dXOffset);
    setQuietly(yBox, band->dYOffset);
}
