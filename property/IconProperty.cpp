#include "property/IconProperty.h"

#include "property/pageloading.h"
#include "property/pagerows.h"

#include "core/CSealBase.h"
#include "document/CEditElementRecords.h"
#include "document/CMyMdiSubWindow.h"
#include "document/DialogSeam.h"
#include "document/LabelGraphicsView.h"

#include <QCoreApplication>
#include <QImage>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <cmath>

IconProperty::IconProperty(QWidget *parent)
    : PropertyBase(parent)
{
    auto *column = new QVBoxLayout(this);
    sizeTitle.setTitle(tr("图符尺寸[mm]"));
    column->addWidget(&sizeTitle);
    lineWidthCaption.setText(tr("线    宽:"));
    widthCaption.setText(tr("宽    度："));
    heightCaption.setText(tr("高    度："));
    addPageRow(column, &lineWidthCaption, &lineWidthBox);
    addPageRow(column, &widthCaption, &widthBox);
    addPageRow(column, &heightCaption, &heightBox);

    offsetTitle.setTitle(tr("偏离中心[mm]"));
    column->addWidget(&offsetTitle);
    xCaption.setText(tr("水平偏移："));
    yCaption.setText(tr("垂直偏移："));
    addPageRow(column, &xCaption, &xBox);
    addPageRow(column, &yCaption, &yBox);

    wenXianTitle.setTitle(tr("图符纹线[mm/条]"));
    column->addWidget(&wenXianTitle);
    wenXianWidthCaption.setText(tr("线    宽："));
    wenXianNumCaption.setText(tr("条    数："));
    addPageRow(column, &wenXianWidthCaption, &wenXianWidthBox);
    addPageRow(column, &wenXianNumCaption, &wenXianNumBox);
    zhiXianBox.setText(tr("直线(贝塞尔曲线)"));
    column->addWidget(&zhiXianBox);

    colourTitle.setTitle(tr("色彩属性"));
    column->addWidget(&colourTitle);
    colorFromPenBox.setText(tr("颜色跟随画笔"));
    whiteTranBox.setText(tr("图符透明白色)"));
    imageButton.setText(tr("切换图像..."));
    column->addWidget(&colorFromPenBox);
    column->addWidget(&whiteTranBox);
    column->addWidget(&imageButton);
    column->addStretch();

    widthBox.setMinimum(0);
    heightBox.setMinimum(0);
    wenXianWidthBox.setMinimum(0);
    wenXianNumBox.setMinimum(0);

    lineWidthCaption.setObjectName("starLineWidthCaption");
    lineWidthBox.setObjectName("starLineWidth");
    widthBox.setObjectName("width");
    heightBox.setObjectName("height");
    xBox.setObjectName("xOffset");
    yBox.setObjectName("yOffset");
    wenXianWidthBox.setObjectName("wenXianWidth");
    wenXianNumBox.setObjectName("wenXianNum");
    zhiXianBox.setObjectName("zhiXian");
    colorFromPenBox.setObjectName("colorFromPen");
    whiteTranBox.setObjectName("whiteTran");
    imageButton.setObjectName("changeImage");
    // Enter in a number box must not open the file dialog.
    imageButton.setAutoDefault(false);

    initConnect();
}

void IconProperty::initConnect()
{
    connect(&lineWidthBox, &QDoubleSpinBox::valueChanged, this, &IconProperty::OnChangeLineWidth);
    connect(&widthBox, &QDoubleSpinBox::valueChanged, this, &IconProperty::OnChangeWidth);
    connect(&heightBox, &QDoubleSpinBox::valueChanged, this, &IconProperty::OnChangeHeight);
    connect(&xBox, &QDoubleSpinBox::valueChanged, this, &IconProperty::OnChangeXoffset);
    connect(&yBox, &QDoubleSpinBox::valueChanged, this, &IconProperty::OnChangeYoffset);
    connect(&wenXianWidthBox, &QDoubleSpinBox::valueChanged, this,
            &IconProperty::OnChangeWenXianLineWidth);
    connect(&wenXianNumBox, &QSpinBox::valueChanged, this, &IconProperty::OnChangeWenXianNum);
    connect(&zhiXianBox, &QCheckBox::clicked, this, &IconProperty::OnZhiXian);
    connect(&colorFromPenBox, &QCheckBox::clicked, this, &IconProperty::OnColorFromPen);
    connect(&whiteTranBox, &QCheckBox::clicked, this, &IconProperty::OnWhiteToTrans);
    connect(&imageButton, &QPushButton::clicked, this, &IconProperty::OnChangeImage);
}

void IconProperty::changed()
{
    docModified();
}

void IconProperty::reFresh(CSealBase *seal)
{
    PropertyBase::reFresh(seal);
    if (!seal)
        return;
    pIcon = &seal->sealIcon;
    lineWidthCaption.setVisible(pIcon->bStarIcon);
    lineWidthBox.setVisible(pIcon->bStarIcon);

    const QSignalBlocker blw(&lineWidthBox), bw(&widthBox), bh(&heightBox), bx(&xBox),
        by(&yBox), bww(&wenXianWidthBox), bwn(&wenXianNumBox), bz(&zhiXianBox),
        bc(&colorFromPenBox), bt(&whiteTranBox);
    setQuietly(lineWidthBox, pIcon->dLineWidth);
    setQuietly(widthBox, pIcon->dWidth);
    setQuietly(heightBox, pIcon->dHeight);
    setQuietly(xBox, pIcon->dXOffset);
    setQuietly(yBox, pIcon->dYOffset);
    setQuietly(wenXianWidthBox, pIcon->dWenXianWidth);
    setQuietly(wenXianNumBox, pIcon->iWenXianNum);
    zhiXianBox.setChecked(pIcon->bWenXianZhiXian);
    colorFromPenBox.setChecked(pIcon->bColorFromPen);
    whiteTranBox.setChecked(pIcon->bImageWhiteTran);
}

void IconProperty::saveInitValue()
{
    if (pIcon)
        snapshot = *pIcon;
}

// Only the fields the page edits: the emblem's colour and its cached pictures follow
// the seal, and the snapshot keeps its own (its assignment leaves the colour out).
bool IconProperty::bChangeProValue()
{
    if (!pIcon)
        return false;
    const CIcon &live = *pIcon;
    // Exactly: one step of a box (0.01) must count as a change.
    auto differ = [](double a, double b) { return a != b; };
    return live.bHasIcon != snapshot.bHasIcon || live.bStarIcon != snapshot.bStarIcon
        || differ(live.dLineWidth, snapshot.dLineWidth) || differ(live.dWidth, snapshot.dWidth)
        || differ(live.dHeight, snapshot.dHeight) || differ(live.dXOffset, snapshot.dXOffset)
        || differ(live.dYOffset, snapshot.dYOffset)
        || differ(live.dWenXianWidth, snapshot.dWenXianWidth)
        || live.iWenXianNum != snapshot.iWenXianNum
        || live.bWenXianZhiXian != snapshot.bWenXianZhiXian
        || live.bColorFromPen != snapshot.bColorFromPen
        || live.bImageWhiteTran != snapshot.bImageWhiteTran
        || live.iconImage != snapshot.iconImage;
}

void IconProperty::pageSheZhiFinish()
{
    if (!m_pWnd || !pIcon)
        return;
    LabelGraphicsView *view = m_pWnd->getView();
    view->recordOperate(new CEditSingleIcon(view, pIcon, snapshot));
}

void IconProperty::OnChangeLineWidth(double dWidth)
{
    if (!pIcon)
        return;
    pIcon->dLineWidth = dWidth;
    changed();
}

void IconProperty::OnChangeWidth(double dWidth)
{
    if (!pIcon)
        return;
    pIcon->dWidth = dWidth;
    pIcon->ResetWenXian();
    changed();
}

void IconProperty::OnChangeHeight(double dHeight)
{
    if (!pIcon)
        return;
    pIcon->dHeight = dHeight;
    pIcon->ResetWenXian();
    changed();
}

void IconProperty::OnChangeXoffset(double xOffset)
{
    if (!pIcon)
        return;
    pIcon->dXOffset = xOffset;
    pIcon->ResetWenXian();
    changed();
}

void IconProperty::OnChangeYoffset(double yOffset)
{
    if (!pIcon)
        return;
    pIcon->dYOffset = yOffset;
    pIcon->ResetWenXian();
    changed();
}

void IconProperty::OnChangeWenXianLineWidth(double dWidth)
{
    if (!pIcon)
        return;
    pIcon->setWenXianWidth(dWidth);
    changed();
}

void IconProperty::OnChangeWenXianNum(int iNum)
{
    if (!pIcon)
        return;
    pIcon->setWenXianNum(iNum);
    changed();
}

void IconProperty::OnZhiXian(bool bZhiXian)
{
    if (!pIcon)
        return;
    pIcon->setWenXianZhiXian(bZhiXian);
    changed();
}

void IconProperty::OnColorFromPen(bool bFromPen)
{
    if (!pIcon)
        return;
    pIcon->setColorFromPen(bFromPen);
    changed();
}

void IconProperty::OnWhiteToTrans(bool bWhiteToTrans)
{
    if (!pIcon)
        return;
    pIcon->setImageWhiteTran(bWhiteToTrans);
    changed();
}

void IconProperty::OnChangeImage()
{
    if (!pIcon)
        return;
    const QString path = DialogSeam::instance()->getOpenFileName(
        this, tr("打开图像..."), QCoreApplication::applicationDirPath(),
        tr("图像文件(*.jpg *.png *.bmp *.gif);;JPEG Files(*.jpg);;PNG Files(*.png);;"
           "BMP Files(*.bmp);;gif Files(*.gif)"));
    if (path.isEmpty() || !isReadablePicture(path))
        return;
    // The picture goes in through a full copy so that the live emblem keeps its own
    // colour and anti-colour flag (the assignment leaves those out).
    CIcon replaced(*pIcon);
    replaced.LoadIconBmp(path);
    *pIcon = replaced;
    changed();
}

void IconProperty::forgetElements()
{
    PropertyBase::forgetElements();
    pIcon = nullptr;
}
