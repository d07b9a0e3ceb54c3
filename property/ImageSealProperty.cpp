#include "property/ImageSealProperty.h"

#include "core/CIcon.h"
#include "document/CEditDrawItemRecords.h"
#include "document/CMyMdiSubWindow.h"
#include "document/DialogSeam.h"
#include "property/itempagerows.h"

#include <QCoreApplication>
#include <QGraphicsItem>
#include <QVBoxLayout>

ImageSealProperty::ImageSealProperty(QWidget *parent)
    : PropertyBase(parent)
    , m_pIcon(nullptr)
    , m_pItem(nullptr)
    , m_bChanged(false)
{
    auto *column = new QVBoxLayout(this);
    addCentreRows(
        column, this, [this]() -> CSealBase * { return m_pItem; }, [this]() { edited(); }, tr("中心定位"));
    m_sizeTitle.setTitle(tr("图符尺寸[mm]"));
    column->addWidget(&m_sizeTitle);
    addCaptionRow(column, m_widthLabel, tr("宽度："), m_widthSpin);
    addCaptionRow(column, m_heightLabel, tr("高度："), m_heightSpin);
    m_wenXianTitle.setTitle(tr("图符纹线[mm/条]"));
    column->addWidget(&m_wenXianTitle);
    addCaptionRow(column, m_wenXianWidthLabel, tr("线宽："), m_wenXianWidthSpin);
    addCaptionRow(column, m_wenXianNumLabel, tr("条 数："), m_wenXianNumSpin);
    m_zhiXianCheck.setText(tr("直线(贝塞尔曲线)"));
    column->addWidget(&m_zhiXianCheck);
    m_colorTitle.setTitle(tr("色彩属性"));
    column->addWidget(&m_colorTitle);
    m_colorFromPenCheck.setText(tr("颜色跟随画笔"));
    column->addWidget(&m_colorFromPenCheck);
    m_whiteTranCheck.setText(tr("图符透明白色)"));
    column->addWidget(&m_whiteTranCheck);
    m_changeImageButton.setText(tr("切换图像..."));
    // Enter in a number box must not open the file dialog.
    m_changeImageButton.setAutoDefault(false);
    column->addWidget(&m_changeImageButton);
    column->addStretch();
    initConnect();
}

void ImageSealProperty::initConnect()
{
    connect(&m_widthSpin, qOverload<double>(&QDoubleSpinBox::valueChanged), this,
            &ImageSealProperty::OnChangeWidth);
    connect(&m_heightSpin, qOverload<double>(&QDoubleSpinBox::valueChanged), this,
            &ImageSealProperty::OnChangeHeight);
    connect(&m_wenXianWidthSpin, qOverload<double>(&QDoubleSpinBox::valueChanged), this,
            &ImageSealProperty::OnChangeWenXianLineWidth);
    connect(&m_wenXianNumSpin, qOverload<int>(&QSpinBox::valueChanged), this,
            &ImageSealProperty::OnChangeWenXianNum);
    connect(&m_zhiXianCheck, &QCheckBox::clicked, this, &ImageSealProperty::OnZhiXian);
    connect(&m_colorFromPenCheck, &QCheckBox::clicked, this, &ImageSealProperty::OnColorFromPen);
    connect(&m_whiteTranCheck, &QCheckBox::clicked, this, &ImageSealProperty::OnWhiteToTrans);
    connect(&m_changeImageButton, &QPushButton::clicked, this, &ImageSealProperty::OnChangeImage);
}

void ImageSealProperty::reFresh(QGraphicsItem *item)
{
    CSealBase *seal = dynamic_cast<CSealBase *>(item);
    PropertyBase::reFresh(seal);
    m_pItem = dynamic_cast<CImageSeal *>(seal);
    m_pIcon = m_pItem ? &m_pItem->sealIcon : nullptr;
    if (!m_pItem)
        return;
    const auto size = m_pItem->getSize();
    loadCentre(*m_pItem);
    setQuietly(m_widthSpin, size.first);
    setQuietly(m_heightSpin, size.second);
    setQuietly(m_wenXianWidthSpin, m_pIcon->dWenXianWidth);
    setQuietly(m_wenXianNumSpin, m_pIcon->iWenXianNum);
    setQuietly(m_zhiXianCheck, m_pIcon->bWenXianZhiXian);
    setQuietly(m_colorFromPenCheck, m_pIcon->bColorFromPen);
    setQuietly(m_whiteTranCheck, m_pIcon->bImageWhiteTran);
}

void ImageSealProperty::OnSubWindowActivated(CMyMdiSubWindow *window)
{
    PropertyBase::OnSubWindowActivated(window);
    if (window)
        reFresh(window->getCurSelectSingleSeal());
}

void ImageSealProperty::saveInitValue()
{
    m_bChanged = false;
    if (m_pItem)
        m_initValue = *m_pItem;
}

// Recorded only when the page is left.
bool ImageSealProperty::bChangeProValue()
{
    return false;
}

void ImageSealProperty::pageSheZhiFinish()
{
    CMyMdiSubWindow *wnd = m_pWnd;
    CImageSeal *item = m_pItem;
    if (!wnd || !item || !m_bChanged)
        return;
    LabelGraphicsView *view = wnd->getView();
    view->recordOperate(new CEditChangeImageSeal(view, item, m_initValue));
}

void ImageSealProperty::edited()
{
    docModified();
    m_bChanged = true;
}

// Sizes reach the item in page units; the picture's box scales with the frame.
void ImageSealProperty::OnChangeWidth(double dWidth)
{
    if (!m_pItem)
        return;
    m_pItem->SetSize(dWidth * 100, m_pItem->getSize().second * 100);
    edited();
}

void ImageSealProperty::OnChangeHeight(double dHeight)
{
    if (!m_pItem)
        return;
    m_pItem->SetSize(m_pItem->getSize().first * 100, dHeight * 100);
    edited();
}

void ImageSealProperty::OnChangeWenXianLineWidth(double dWidth)
{
    if (!m_pItem)
        return;
    m_pIcon->setWenXianWidth(dWidth);
    edited();
}

void ImageSealProperty::OnChangeWenXianNum(int iNum)
{
    if (!m_pItem)
        return;
    m_pIcon->setWenXianNum(iNum);
    edited();
}

void ImageSealProperty::OnZhiXian(bool bZhiXian)
{
    if (!m_pItem)
        return;
    m_pIcon->setWenXianZhiXian(bZhiXian);
    edited();
}

void ImageSealProperty::OnColorFromPen(bool bFromPen)
{
    if (!m_pItem)
        return;
    m_pIcon->setColorFromPen(bFromPen);
    edited();
}

// Written directly; marking the document modified drops the recoloured picture.
void ImageSealProperty::OnWhiteToTrans(bool bWhiteToTrans)
{
    if (!m_pItem)
        return;
    m_pIcon->bImageWhiteTran = bWhiteToTrans;
    edited();
}

// The picture is drawn scaled into the emblem's box, which keeps its size. A file that
// does not decode changes nothing.
void ImageSealProperty::OnChangeImage()
{
    const QString path = DialogSeam::instance()->getOpenFileName(
        this, tr("打开图像..."), QCoreApplication::applicationDirPath(),
        tr("图像文件(*.jpg *.png *.bmp *.gif);;JPEG Files(*.jpg);;PNG Files(*.png);;BMP Files(*.bmp);;gif Files(*.gif)"));
    if (path.isEmpty() || !m_pItem || !isReadablePicture(path))
        return;
    m_pIcon->LoadIconBmp(path);
    edited();
}

void ImageSealProperty::forgetElements()
{
    PropertyBase::forgetElements();
    m_pIcon = nullptr;
    m_pItem = nullptr;
}

#include "moc_ImageSealProperty.cpp"
