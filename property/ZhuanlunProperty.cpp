#include "property/ZhuanlunProperty.h"

#include "property/pagerows.h"

#include <QVBoxLayout>

ZhuanlunProperty::ZhuanlunProperty(QWidget *parent)
    : ElementPage(parent)
{
    using Page = ZhuanlunProperty;
    using Band = CZhuanLun;
    auto *column = new QVBoxLayout(this);
    addPageSection(column, bandTitle, tr("转轮框、中心线[mm]"),
                   {{&lineWidthCaption, tr("线宽："), &lineWidthBox, "lineWidth", this,
                     &Page::OnChangeLineWidth, &Band::dLineWidth},
                    {&widthCaption, tr("宽  度："), &widthBox, "width", this, &Page::OnChangeWidth,
                     &Band::dWidth},
                    {&heightCaption, tr("高  度："), &heightBox, "height", this,
                     &Page::OnChangeHeight, &Band::dHeight},
                    {&jianJuCaption, tr("间  距："), &jianJuBox, "jianJu", this,
                     &Page::OnChangeJianJu, &Band::dJianJu}});
    addPageSection(column, offsetTitle, tr("偏离中心[mm]"),
                   {{&xCaption, tr("水平偏移："), &xBox, "xOffset", this, &Page::OnChangeXoffset,
                     &Band::dXOffset},
                    {&yCaption, tr("垂直偏移："), &yBox, "yOffset", this, &Page::OnChangeYoffset,
                     &Band::dYOffset}});
    column->addStretch();

    for (MyDoubleSpinBox *box : {&lineWidthBox, &widthBox, &heightBox, &jianJuBox})
        box->setMinimum(0);
}

void ZhuanlunProperty::OnSelected(CZhuanLun *band)
{
    if (select(band))
        showFields(*band);
}
