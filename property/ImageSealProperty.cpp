#include "property/ImageSealProperty.h"

#include "core/CIcon.h"

#include <QGraphicsItem>

ImageSealProperty::ImageSealProperty(QWidget *parent)
    : ItemPage(parent, CentreRecord::None, tr("中心定位"))
{
    addTitle(m_sizeTitle, tr("图符尺寸[mm]"));
    // Sizes reach the item in page units; the picture's box scales with the frame.
    addRow(
        m_widthLabel, tr("宽度："), m_widthSpin, [](const CImageSeal &image) { return image.getSize().first; },
        [](CImageSeal &image, double width) { image.SetSize(width * 100, image.getSize().second * 100); });
    addRow(
        m_heightLabel, tr("高度："), m_heightSpin, [](const CImageSeal &image) { return image.getSize().second; },
        [](CImageSeal &image, double height) { image.SetSize(image.getSize().first * 100, height * 100); });
    addEmblemLineRows(*this, tr("图符纹线[mm/条]"), tr("线宽："), tr("条 数："), tr("直线(贝塞尔曲线)"));
    addTitle(m_colorTitle, tr("色彩属性"));
    addCheck(
        m_colorFromPenCheck, tr("颜色跟随画笔"), [](const CImageSeal &image) { return image.sealIcon.bColorFromPen; },
        [](CImageSeal &image, bool fromPen) { image.sealIcon.setColorFromPen(fromPen); });
    // Written directly; marking the document modified drops the recoloured picture.
    addCheck(
        m_whiteTranCheck, tr("图符透明白色)"), [](const CImageSeal &image) { return image.sealIcon.bImageWhiteTran; },
        [](CImageSeal &image, bool transparent) { image.sealIcon.bImageWhiteTran = transparent; });
    m_changeImageButton.setText(tr("切换图像..."));
    // Enter in a number box must not open the file dialog.
    m_changeImageButton.setAutoDefault(false);
    m_column->addWidget(&m_changeImageButton);
    m_column->addStretch();
    connect(&m_changeImageButton, &QPushButton::clicked, this, &ImageSealProperty::OnChangeImage);
}

void ImageSealProperty::reFresh(QGraphicsItem *item)
{
    ItemPage::reFresh(dynamic_cast<CSealBase *>(item));
}

void ImageSealProperty::OnSubWindowActivated(CMyMdiSubWindow *window)
{
    PropertyBase::OnSubWindowActivated(window);
    if (window)
        reFresh(window->getCurSelectSingleSeal());
}

// The picture is drawn scaled into the emblem's box, which keeps its size. A file that
// does not decode changes nothing.
void ImageSealProperty::OnChangeImage()
{
    const QString path = askPicturePath(tr("打开图像..."));
    if (path.isEmpty() || !m_pItem || !isReadablePicture(path))
        return;
    m_pItem->sealIcon.LoadIconBmp(path);
    edited();
}

#include "moc_ImageSealProperty.cpp"
