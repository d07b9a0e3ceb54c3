#include "property/IconProperty.h"

#include "property/pagerows.h"

#include "core/CSealBase.h"
#include "document/CEditElementRecords.h"
#include "document/DialogSeam.h"

#include <QCoreApplication>
#include <QImage>
#include <QVBoxLayout>

#include <cmath>

IconProperty::IconProperty(QWidget *parent)
    : ElementPage(parent)
{
    using Page = IconProperty;
    auto *column = new QVBoxLayout(this);
    addPageSection(column, sizeTitle, tr("图符尺寸[mm]"),
                   {{&lineWidthCaption, tr("线    宽:"), &lineWidthBox, "starLineWidth", this,
                     &Page::OnChangeLineWidth, &CIcon::dLineWidth},
                    {&widthCaption, tr("宽    度："), &widthBox, "width", this, &Page::OnChangeWidth,
                     &CIcon::dWidth},
                    {&heightCaption, tr("高    度："), &heightBox, "height", this,
                     &Page::OnChangeHeight, &CIcon::dHeight}});
    addPageSection(column, offsetTitle, tr("偏离中心[mm]"),
                   {{&xCaption, tr("水平偏移："), &xBox, "xOffset", this, &Page::OnChangeXoffset,
                     &CIcon::dXOffset},
                    {&yCaption, tr("垂直偏移："), &yBox, "yOffset", this, &Page::OnChangeYoffset,
                     &CIcon::dYOffset}});
    addPageSection(column, wenXianTitle, tr("图符纹线[mm/条]"),
                   {{&wenXianWidthCaption, tr("线    宽："), &wenXianWidthBox, "wenXianWidth", this,
                     &Page::OnChangeWenXianLineWidth, &CIcon::dWenXianWidth},
                    {&wenXianNumCaption, tr("条    数："), &wenXianNumBox, "wenXianNum", this,
                     &Page::OnChangeWenXianNum, &CIcon::iWenXianNum}});
    addPageChecks(column, {{&zhiXianBox, tr("直线(贝塞尔曲线)"), "zhiXian", this, &Page::OnZhiXian,
                            &CIcon::bWenXianZhiXian}});

    colourTitle.setTitle(tr("色彩属性"));
    column->addWidget(&colourTitle);
    addPageChecks(column, {{&colorFromPenBox, tr("颜色跟随画笔"), "colorFromPen", this,
                            &Page::OnColorFromPen, &CIcon::bColorFromPen},
                           {&whiteTranBox, tr("图符透明白色)"), "whiteTran", this,
                            &Page::OnWhiteToTrans, &CIcon::bImageWhiteTran}});
    imageButton.setText(tr("切换图像..."));
    column->addWidget(&imageButton);
    column->addStretch();

    // Sizes and the line count stop at zero; the two offset boxes are left out so that they can go
    // negative, to either side of the centre.
    widthBox.setMinimum(0);
    heightBox.setMinimum(0);
    wenXianWidthBox.setMinimum(0);
    wenXianNumBox.setMinimum(0);

    lineWidthCaption.setObjectName("starLineWidthCaption");
    imageButton.setObjectName("changeImage");
    // Enter in a number box must not open the file dialog.
    imageButton.setAutoDefault(false);

    connect(&imageButton, &QPushButton::clicked, this, &IconProperty::OnChangeImage);
}

void IconProperty::reFresh(CSealBase *seal)
{
    PropertyBase::reFresh(seal);
    if (!seal)
        return;
    // Points into the seal, so it is valid only while that seal lives. Setting it directly instead
    // of through select() leaves m_snapshot alone, so a reload in the middle of a visit still
    // compares with the earlier state.
    m_element = &seal->sealIcon;
    // The line width row applies to a star emblem only and is hidden for others.
    lineWidthCaption.setVisible(m_element->bStarIcon);
    lineWidthBox.setVisible(m_element->bStarIcon);
    showFields(*m_element);
}

// Only the fields the page edits, bit for bit (one step of a box, 0.01, is a change, and so
// is -0 left by a box stepped back to zero): the parts the emblem's record gives back. The
// emblem's colour and its cached pictures follow the seal.
bool IconProperty::bChangeProValue()
{
    return m_element && snapshotOwnParts<CIcon>(m_snapshot, *m_element) != 0;
}

void IconProperty::OnChangeImage()
{
    // Checked before the dialog, so no file is asked for while there is no emblem to receive it.
    if (!m_element)
        return;
    const QString path = DialogSeam::instance()->getOpenFileName(
        this, tr("打开图像..."), QCoreApplication::applicationDirPath(),
        tr("图像文件(*.jpg *.png *.bmp *.gif);;JPEG Files(*.jpg);;PNG Files(*.png);;"
           "BMP Files(*.bmp);;gif Files(*.gif)"));
    // A cancelled dialog gives an empty path; that or an unreadable picture leaves the emblem as
    // it was and reports no edit.
    if (path.isEmpty() || !isReadablePicture(path))
        return;
    // The picture goes in through a full copy so that the live emblem keeps its own
    // colour and anti-colour flag (the assignment leaves those out).
    CIcon replaced(*m_element);
    replaced.LoadIconBmp(path);
    *m_element = replaced;
    // The assignment above bypasses edit(), so the change has to be reported here.
    edited();
}
