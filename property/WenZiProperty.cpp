#include "property/WenZiProperty.h"

#include "property/pageloading.h"
#include "property/pagerows.h"

#include "core/CSealBase.h"
#include "document/CEditElementRecords.h"
#include "document/CMyMdiSubWindow.h"
#include "document/LabelGraphicsView.h"

#include <QHBoxLayout>
#include <QSignalBlocker>
#include <QVBoxLayout>

WenZiProperty::WenZiProperty(QWidget *parent)
    : PropertyBase(parent)
{
    auto *column = new QVBoxLayout(this);
    contentTitle.setTitle(tr("文字内容"));
    column->addWidget(&contentTitle);
    fontCaption.setText(tr("字体："));
    fontBox.setEditable(false);
    addPageRow(column, &fontCaption, &fontBox);
    m_textEdit.setFixedHeight(50);
    column->addWidget(&m_textEdit);

    sizeTitle.setTitle(tr("文字尺寸[mm]"));
    column->addWidget(&sizeTitle);
    widthCaption.setText(tr("宽  度："));
    heightCaption.setText(tr("高  度："));
    ziWidthCaption.setText(tr("字  宽："));
    ziHeightCaption.setText(tr("字  高："));
    addPageRow(column, &widthCaption, &widthBox);
    addPageRow(column, &heightCaption, &heightBox);
    addPageRow(column, &ziWidthCaption, &ziWidthBox);
    addPageRow(column, &ziHeightCaption, &ziHeightBox);

    offsetTitle.setTitle(tr("偏离中心[mm]"));
    column->addWidget(&offsetTitle);
    xCaption.setText(tr("水平偏移："));
    yCaption.setText(tr("垂直偏移："));
    addPageRow(column, &xCaption, &xBox);
    addPageRow(column, &yCaption, &yBox);

    extraTitle.setTitle(tr("增补属性[mm/度]"));
    column->addWidget(&extraTitle);
    penWidthCaption.setText(tr("笔画加粗："));
    addPageRow(column, &penWidthCaption, &penWidthBox);
    angleCaption.setText(tr("环绕角度："));
    addPageRow(column, &angleCaption, &angleBox);

    hollowBox.setText(tr("空心字"));
    xieTiBox.setText(tr("斜体字"));
    auto *styleRow = new QHBoxLayout;
    styleRow->addWidget(&hollowBox);
    styleRow->addWidget(&xieTiBox);
    column->addLayout(styleRow);
    xiPenWidthBox.setText(tr("瘦笔划"));
    huanPaiBox.setText(tr("环排版"));
    auto *layoutRow = new QHBoxLayout;
    layoutRow->addWidget(&xiPenWidthBox);
    layoutRow->addWidget(&huanPaiBox);
    column->addLayout(layoutRow);
    artAtTopBox.setText(tr("横向(纵向)排版"));
    column->addWidget(&artAtTopBox);
    letToRightBox.setText(tr("左右(右左)排版"));
    column->addWidget(&letToRightBox);
    column->addStretch();

    for (MyDoubleSpinBox *box : {&widthBox, &heightBox, &ziWidthBox, &ziHeightBox, &penWidthBox})
        box->setMinimum(0);
    angleBox.setMaximum(360);

    fontBox.setObjectName("font");
    widthBox.setObjectName("width");
    heightBox.setObjectName("height");
    ziWidthBox.setObjectName("ziWidth");
    ziHeightBox.setObjectName("ziHeight");
    xBox.setObjectName("xOffset");
    yBox.setObjectName("yOffset");
    penWidthBox.setObjectName("penWidth");
    angleCaption.setObjectName("angleCaption");
    angleBox.setObjectName("angle");
    hollowBox.setObjectName("hollow");
    xieTiBox.setObjectName("xieTi");
    xiPenWidthBox.setObjectName("xiPenWidth");
    huanPaiBox.setObjectName("huanPai");
    artAtTopBox.setObjectName("artAtTop");
    letToRightBox.setObjectName("letToRight");

    initConnect();
}

void WenZiProperty::initConnect()
{
    connect(&fontBox, &QFontComboBox::currentFontChanged, this, &WenZiProperty::OnChangeFont);
    connect(&m_textEdit, &QLineEdit::editingFinished, this, &WenZiProperty::OnChangeStr);
    connect(&widthBox, &QDoubleSpinBox::valueChanged, this, &WenZiProperty::OnChangeWidth);
    connect(&heightBox, &QDoubleSpinBox::valueChanged, this, &WenZiProperty::OnChangeHeight);
    connect(&ziWidthBox, &QDoubleSpinBox::valueChanged, this, &WenZiProperty::OnChangeZiWidth);
    connect(&ziHeightBox, &QDoubleSpinBox::valueChanged, this, &WenZiProperty::OnChangeZiHeight);
    connect(&xBox, &QDoubleSpinBox::valueChanged, this, &WenZiProperty::OnChangeXoffset);
    connect(&yBox, &QDoubleSpinBox::valueChanged, this, &WenZiProperty::OnChangeYoffset);
    connect(&penWidthBox, &QDoubleSpinBox::valueChanged, this, &WenZiProperty::OnChangePenWidth);
    connect(&angleBox, &QSpinBox::valueChanged, this, &WenZiProperty::OnChangeAngle);
    connect(&hollowBox, &QCheckBox::clicked, this, &WenZiProperty::OnHollow);
    connect(&xieTiBox, &QCheckBox::clicked, this, &WenZiProperty::OnXieTi);
    connect(&xiPenWidthBox, &QCheckBox::clicked, this, &WenZiProperty::OnXiPenWidth);
    connect(&huanPaiBox, &QCheckBox::clicked, this, &WenZiProperty::OnHuanPai);
    connect(&artAtTopBox, &QCheckBox::clicked, this, &WenZiProperty::OnArtAtTop);
    connect(&letToRightBox, &QCheckBox::clicked, this, &WenZiProperty::OnLetToRight);
}

void WenZiProperty::changed(bool stale)
{
    if (stale)
        pWenZi->bPtsValid = false;
    docModified();
}

void WenZiProperty::OnSelected(CWenZi *run)
{
    pWenZi = run;
    if (!run)
        return;
    snapshot = *run;

    const QSignalBlocker bf(&fontBox), bt(&m_textEdit), bw(&widthBox), bh(&heightBox),
        bzw(&ziWidthBox), bzh(&ziHeightBox), bx(&xBox), by(&yBox), bp(&penWidthBox),
        bho(&hollowBox), bxt(&xieTiBox), bxp(&xiPenWidthBox), bhp(&huanPaiBox),
        ba(&artAtTopBox), bl(&letToRightBox);
    const int fontIndex = fontBox.findText(run->strFontName);
    if (fontIndex >= 0)
        fontBox.setCurrentIndex(fontIndex);
    setQuietly(m_textEdit, run->strText);
    setQuietly(widthBox, run->dWidth);
    setQuietly(heightBox, run->dHeight);
    setQuietly(ziWidthBox, run->dZiWidth);
    setQuietly(ziHeightBox, run->dZiHeight);
    setQuietly(xBox, run->dXOffset);
    setQuietly(yBox, run->dYOffset);
    setQuietly(penWidthBox, run->iPenWidth / 100.0);
    hollowBox.setChecked(run->bHollow);
    xieTiBox.setChecked(run->bXieTi);
    xiPenWidthBox.setChecked(run->bXiPenWidth);
    huanPaiBox.setChecked(run->bHuanPai);
    artAtTopBox.setChecked(run->bArtAtTop);
    letToRightBox.setChecked(run->bLetToRight);
    freshRingWenZiProperty();
}

void WenZiProperty::freshRingWenZiProperty()
{
    if (!pWenZi)
        return;
    const QSignalBlocker ba(&artAtTopBox), bg(&angleBox);
    const bool ring = pWenZi->bHuanPai;
    if (ring) {
        angleCaption.setText(tr("环排角度："));
        artAtTopBox.setText(tr("弧顶朝上(下)"));
        artAtTopBox.setChecked(pWenZi->bArtAtTop);
        setQuietly(angleBox, int(pWenZi->dHuanPaiJiao));
    } else {
        artAtTopBox.setText(tr("横向(纵向)排版"));
        artAtTopBox.setChecked(pWenZi->bHengPai);
    }
    angleCaption.setVisible(ring);
    angleBox.setVisible(ring);
}

void WenZiProperty::reFresh(CSealBase *seal)
{
    PropertyBase::reFresh(seal);
    if (!seal)
        return;
    // Name seals have no ring runs and no row value.
    const bool nameSeal = seal->iSealType >= ST_LIANGZI && seal->iSealType <= ST_SIZIF;
    angleCaption.setVisible(!nameSeal);
    angleBox.setVisible(!nameSeal);
    huanPaiBox.setVisible(!nameSeal);
}

void WenZiProperty::saveInitValue()
{
    if (pWenZi)
        snapshot = *pWenZi;
}

bool WenZiProperty::bChangeProValue()
{
    return pWenZi && !(*pWenZi == snapshot);
}

void WenZiProperty::pageSheZhiFinish()
{
    if (!m_pWnd || !pWenZi)
        return;
    LabelGraphicsView *view = m_pWnd->getView();
    view->recordOperate(new CEditChangeWenZi(view, pWenZi, snapshot));
}

void WenZiProperty::OnChangeFont(QFont font)
{
    if (!pWenZi)
        return;
    pWenZi->strFontName = font.family();
    changed(false);
}

void WenZiProperty::OnChangeStr()
{
    if (!pWenZi)
        return;
    pWenZi->strText = m_textEdit.text();
    changed(true);
}

void WenZiProperty::OnChangeWidth(double dWidth)
{
    if (!pWenZi)
        return;
    pWenZi->dWidth = dWidth;
    changed(true);
}

void WenZiProperty::OnChangeHeight(double dHeight)
{
    if (!pWenZi)
        return;
    pWenZi->dHeight = dHeight;
    changed(true);
}

void WenZiProperty::OnChangeZiWidth(double dZiWidth)
{
    if (!pWenZi)
        return;
    pWenZi->dZiWidth = dZiWidth;
    changed(true);
}

void WenZiProperty::OnChangeZiHeight(double dZiHeight)
{
    if (!pWenZi)
        return;
    pWenZi->dZiHeight = dZiHeight;
    changed(true);
}

void WenZiProperty::OnChangeXoffset(double xoffset)
{
    if (!pWenZi)
        return;
    pWenZi->dXOffset = xoffset;
    changed(true);
}

void WenZiProperty::OnChangeYoffset(double yoffset)
{
    if (!pWenZi)
        return;
    pWenZi->dYOffset = yoffset;
    changed(true);
}

void WenZiProperty::OnChangePenWidth(double dWidth)
{
    if (!pWenZi)
        return;
    // Hundredths of a millimetre, truncated toward zero.
    pWenZi->iPenWidth = int(dWidth * 100);
    changed(false);
}

void WenZiProperty::OnChangeAngle(int iAngle)
{
    if (!pWenZi)
        return;
    if (pWenZi->bHuanPai)
        pWenZi->dHuanPaiJiao = iAngle;
    else
        pWenZi->iRowNum = iAngle;
    changed(true);
}

void WenZiProperty::OnHollow(bool bCheck)
{
    if (!pWenZi)
        return;
    pWenZi->bHollow = bCheck;
    changed(false);
}

void WenZiProperty::OnXieTi(bool bCheck)
{
    if (!pWenZi)
        return;
    pWenZi->bXieTi = bCheck;
    changed(false);
}

void WenZiProperty::OnXiPenWidth(bool bCheck)
{
    if (!pWenZi)
        return;
    pWenZi->bXiPenWidth = bCheck;
    changed(false);
}

void WenZiProperty::OnHuanPai(bool bCheck)
{
    if (!pWenZi)
        return;
    pWenZi->bHuanPai = bCheck;
    pWenZi->bPtsValid = false;
    freshRingWenZiProperty();
    changed(false);
}

void WenZiProperty::OnArtAtTop(bool bCheck)
{
    if (!pWenZi)
        return;
    if (pWenZi->bHuanPai)
        pWenZi->bArtAtTop = bCheck;
    else
        pWenZi->bHengPai = bCheck;
    pWenZi->bPtsValid = false;
    freshRingWenZiProperty();
    changed(false);
}

void WenZiProperty::OnLetToRight(bool bCheck)
{
    if (!pWenZi)
        return;
    pWenZi->bLetToRight = bCheck;
    changed(true);
}

void WenZiProperty::forgetElements()
{
    PropertyBase::forgetElements();
    pWenZi = nullptr;
}
