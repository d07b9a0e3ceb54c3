#include "property/BianMaProperty.h"

#include "property/pageloading.h"
#include "property/pagerows.h"

#include "core/CSealBase.h"
#include "document/CEditElementRecords.h"
#include "document/CMyMdiSubWindow.h"
#include "document/LabelGraphicsView.h"

#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

// Kinds whose code run is laid on an arc.
bool isRingKind(int kind)
{
    return (kind >= ST_ELLIPSEZL && kind <= ST_YUANG) || kind == ST_ELLIPSEX;
}

} // namespace

BianMaProperty::BianMaProperty(QWidget *parent)
    : PropertyBase(parent)
{
    auto *column = new QVBoxLayout(this);
    contentTitle.setTitle(tr("编码内容"));
    column->addWidget(&contentTitle);
    fontCaption.setText(tr("字体："));
    fontBox.setEditable(false);
    addPageRow(column, &fontCaption, &fontBox);
    m_textEdit.setFixedHeight(50);
    column->addWidget(&m_textEdit);

    sizeTitle.setTitle(tr("编码尺寸[mm/度]"));
    column->addWidget(&sizeTitle);
    ziWidthCaption.setText(tr("编码字宽："));
    ziHeightCaption.setText(tr("编码字高："));
    angleCaption.setText(tr("环绕角度："));
    longCaption.setText(tr("编码长度："));
    liKuangCaption.setText(tr("离主边框："));
    addPageRow(column, &ziWidthCaption, &ziWidthBox);
    addPageRow(column, &ziHeightCaption, &ziHeightBox);
    addPageRow(column, &angleCaption, &angleBox);
    addPageRow(column, &longCaption, &longBox);
    addPageRow(column, &liKuangCaption, &liKuangBox);

    extraTitle.setTitle(tr("增补属性[mm/度]"));
    column->addWidget(&extraTitle);
    penWidthCaption.setText(tr("笔画加粗："));
    addPageRow(column, &penWidthCaption, &penWidthBox);
    hollowBox.setText(tr("空心字"));
    xieTiBox.setText(tr("斜体字"));
    atKuangBox.setText(tr("编码在框上"));
    atTopBox.setText(tr("编码在印章上部"));
    column->addWidget(&hollowBox);
    column->addWidget(&xieTiBox);
    column->addWidget(&atKuangBox);
    column->addWidget(&atTopBox);
    column->addStretch();

    for (MyDoubleSpinBox *box : {&ziWidthBox, &ziHeightBox, &longBox, &liKuangBox})
        box->setMinimum(0);

    fontBox.setObjectName("font");
    ziWidthBox.setObjectName("ziWidth");
    ziHeightBox.setObjectName("ziHeight");
    angleCaption.setObjectName("angleCaption");
    angleBox.setObjectName("angle");
    longCaption.setObjectName("longCaption");
    longBox.setObjectName("long");
    liKuangCaption.setObjectName("liKuangCaption");
    liKuangBox.setObjectName("liKuang");
    penWidthBox.setObjectName("penWidth");
    hollowBox.setObjectName("hollow");
    xieTiBox.setObjectName("xieTi");
    atKuangBox.setObjectName("atKuang");
    atTopBox.setObjectName("atTop");

    initConnect();
}

void BianMaProperty::initConnect()
{
    connect(&fontBox, &QFontComboBox::currentFontChanged, this, &BianMaProperty::OnChangeFont);
    connect(&m_textEdit, &QLineEdit::editingFinished, this, &BianMaProperty::OnChangeStr);
    connect(&ziWidthBox, &QDoubleSpinBox::valueChanged, this, &BianMaProperty::OnChangeWidth);
    connect(&ziHeightBox, &QDoubleSpinBox::valueChanged, this, &BianMaProperty::OnChangeHeight);
    connect(&angleBox, &QSpinBox::valueChanged, this, &BianMaProperty::OnChangeAngle);
    connect(&longBox, &QDoubleSpinBox::valueChanged, this, &BianMaProperty::OnChangeLong);
    connect(&liKuangBox, &QDoubleSpinBox::valueChanged, this,
            &BianMaProperty::OnChangeOffsetValue);
    connect(&penWidthBox, &QDoubleSpinBox::valueChanged, this, &BianMaProperty::OnChangePenWidth);
    connect(&hollowBox, &QCheckBox::clicked, this, &BianMaProperty::OnHollow);
    connect(&xieTiBox, &QCheckBox::clicked, this, &BianMaProperty::OnXieTi);
    connect(&atKuangBox, &QCheckBox::clicked, this, &BianMaProperty::OnAtKuang);
    connect(&atTopBox, &QCheckBox::clicked, this, &BianMaProperty::OnAtTop);
}

void BianMaProperty::changed()
{
    docModified();
}

void BianMaProperty::showLiKuangRow(bool atKuang)
{
    liKuangCaption.setVisible(!atKuang);
    liKuangBox.setVisible(!atKuang);
}

void BianMaProperty::OnSelected(CBianMa *code)
{
    if (!code)
        return;
    pBianMa = code;
    snapshot = *code;

    const QSignalBlocker bf(&fontBox), bt(&m_textEdit), bw(&ziWidthBox), bh(&ziHeightBox),
        ba(&angleBox), bl(&longBox), bk(&liKuangBox), bp(&penWidthBox), bho(&hollowBox),
        bx(&xieTiBox), bak(&atKuangBox), bat(&atTopBox);
    const int fontIndex = fontBox.findText(code->strFontName);
    if (fontIndex >= 0)
        fontBox.setCurrentIndex(fontIndex);
    setQuietly(m_textEdit, code->strText);
    setQuietly(ziWidthBox, code->dZiWidth);
    setQuietly(ziHeightBox, code->dZiHeight);
    setQuietly(angleBox, int(code->dAngle));
    setQuietly(longBox, code->dLong);
    if (m_pSeal) {
        const bool ring = isRingKind(m_pSeal->iSealType);
        angleCaption.setVisible(ring);
        angleBox.setVisible(ring);
        longCaption.setVisible(!ring);
        longBox.setVisible(!ring);
    }
    setQuietly(liKuangBox, code->dLiKuang);
    setQuietly(penWidthBox, code->iPenWidth / 100.0);
    hollowBox.setChecked(code->bHollow);
    xieTiBox.setChecked(code->bXieTi);
    atKuangBox.setChecked(code->bAtKuang);
    atTopBox.setChecked(code->bAtTop);
    showLiKuangRow(code->bAtKuang);
}

void BianMaProperty::saveInitValue()
{
    if (pBianMa)
        snapshot = *pBianMa;
}

bool BianMaProperty::bChangeProValue()
{
    return pBianMa && !(*pBianMa == snapshot);
}

void BianMaProperty::pageSheZhiFinish()
{
    if (!m_pWnd || !pBianMa)
        return;
    LabelGraphicsView *view = m_pWnd->getView();
    view->recordOperate(new CEditSingleBianMa(view, pBianMa, snapshot));
}

void BianMaProperty::OnChangeFont(QFont font)
{
    if (!pBianMa)
        return;
    pBianMa->strFontName = font.family();
    changed();
}

void BianMaProperty::OnChangeStr()
{
    if (!pBianMa)
        return;
    pBianMa->strText = m_textEdit.text().trimmed();
    changed();
}

void BianMaProperty::OnChangeWidth(double dWidth)
{
    if (!pBianMa)
        return;
    pBianMa->dZiWidth = dWidth;
    changed();
}

void BianMaProperty::OnChangeHeight(double dHeight)
{
    if (!pBianMa)
        return;
    pBianMa->dZiHeight = dHeight;
    changed();
}

void BianMaProperty::OnChangeAngle(int iAngle)
{
    if (!pBianMa)
        return;
    pBianMa->dAngle = iAngle;
    changed();
}

void BianMaProperty::OnChangeLong(double dLong)
{
    if (!pBianMa)
        return;
    pBianMa->dLong = dLong;
    changed();
}

void BianMaProperty::OnChangeOffsetValue(double dOffset)
{
    if (!pBianMa)
        return;
    pBianMa->dLiKuang = dOffset;
    changed();
}

void BianMaProperty::OnChangePenWidth(double dWidth)
{
    if (!pBianMa)
        return;
    // Hundredths of a millimetre, truncated toward zero.
    pBianMa->iPenWidth = int(dWidth * 100);
    changed();
}

void BianMaProperty::OnHollow(bool bHollow)
{
    if (!pBianMa)
        return;
    pBianMa->bHollow = bHollow;
    changed();
}

void BianMaProperty::OnXieTi(bool bXieTi)
{
    if (!pBianMa)
        return;
    pBianMa->bXieTi = bXieTi;
    changed();
}

void BianMaProperty::OnAtKuang(bool bAtKuang)
{
    if (!pBianMa)
        return;
    pBianMa->bAtKuang = bAtKuang;
    showLiKuangRow(bAtKuang);
    changed();
}

void BianMaProperty::OnAtTop(bool bAtShangBu)
{
    if (!pBianMa)
        return;
    pBianMa->bAtTop = bAtShangBu;
    changed();
}

void BianMaProperty::forgetElements()
{
    PropertyBase::forgetElements();
    pBianMa = nullptr;
}
