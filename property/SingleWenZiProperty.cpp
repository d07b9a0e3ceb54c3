#include "property/SingleWenZiProperty.h"

#include "core/CSealBase.h"
#include "document/CEditChangeWenZiSeal.h"
#include "document/CEditElementRecords.h"
#include "document/CMyMdiSubWindow.h"
#include "property/itempagerows.h"
#include "seals/CRenYWenZiSeal.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include <cmath>

namespace {

// Sizes and character sizes closer than this to the run's own count as unchanged.
constexpr double kSameValue = 0.001;

} // namespace

SingleWenZiProperty::SingleWenZiProperty(QWidget *parent)
    : PropertyBase(parent)
    , m_pWenZi(nullptr)
{
    auto *column = new QVBoxLayout(this);
    addCentreRows(
        column, this, [this]() -> CSealBase * { return m_pSeal; }, [this]() { docModified(); });
    m_textTitle.setTitle(tr("文字内容"));
    column->addWidget(&m_textTitle);
    m_fontCombo.setEditable(false);
    addCaptionRow(column, m_fontLabel, tr("字体："), m_fontCombo);
    m_textEdit.setFixedHeight(40);
    column->addWidget(&m_textEdit);
    m_sizeTitle.setTitle(tr("文字尺寸[mm]"));
    column->addWidget(&m_sizeTitle);
    addCaptionRow(column, m_widthLabel, tr("宽  度："), m_widthSpin);
    addCaptionRow(column, m_heightLabel, tr("高  度："), m_heightSpin);
    addCaptionRow(column, m_ziWidthLabel, tr("字  宽："), m_ziWidthSpin);
    addCaptionRow(column, m_ziHeightLabel, tr("字  高："), m_ziHeightSpin);
    m_moreTitle.setTitle(tr("增补属性[mm/度]"));
    column->addWidget(&m_moreTitle);
    addCaptionRow(column, m_penWidthLabel, tr("笔画加粗："), m_penWidthSpin);
    m_angleSpin.setMaximum(360);
    addCaptionRow(column, m_angleLabel, tr("环绕角度："), m_angleSpin);
    addCaptionRow(column, m_qinJLabel, tr("倾斜角度："), m_qinJSpin);
    m_hollowCheck.setText(tr("空心字"));
    m_xieTiCheck.setText(tr("斜体字"));
    auto *styleRow = new QHBoxLayout;
    styleRow->addWidget(&m_hollowCheck);
    styleRow->addWidget(&m_xieTiCheck);
    column->addLayout(styleRow);
    m_xiPenCheck.setText(tr("瘦笔划"));
    column->addWidget(&m_xiPenCheck);
    m_artAtTopCheck.setText(tr("弧顶朝上(下)"));
    column->addWidget(&m_artAtTopCheck);
    m_hengPaiCheck.setText(tr("横向(纵向)排版"));
    column->addWidget(&m_hengPaiCheck);
    m_letToRightCheck.setText(tr("左右(右左)排版"));
    column->addWidget(&m_letToRightCheck);
    addCustomEffectGroup(column);
    column->addStretch();
    initConnect();
}

void SingleWenZiProperty::initConnect()
{
    connect(&m_fontCombo, &QFontComboBox::currentFontChanged, this,
            &SingleWenZiProperty::OnChangeFont);
    connect(&m_textEdit, &QLineEdit::editingFinished, this, &SingleWenZiProperty::OnChangeStr);
    connect(&m_widthSpin, qOverload<double>(&QDoubleSpinBox::valueChanged), this,
            &SingleWenZiProperty::OnChangeWidth);
    connect(&m_heightSpin, qOverload<double>(&QDoubleSpinBox::valueChanged), this,
            &SingleWenZiProperty::OnChangeHeight);
    connect(&m_ziWidthSpin, qOverload<double>(&QDoubleSpinBox::valueChanged), this,
            &SingleWenZiProperty::OnChangeZiWidth);
    connect(&m_ziHeightSpin, qOverload<double>(&QDoubleSpinBox::valueChanged), this,
            &SingleWenZiProperty::OnChangeZiHeight);
    connect(&m_penWidthSpin, qOverload<double>(&QDoubleSpinBox::valueChanged), this,
            &SingleWenZiProperty::OnChangePenWidth);
    connect(&m_angleSpin, qOverload<int>(&QSpinBox::valueChanged), this,
            &SingleWenZiProperty::OnChangeAngle);
    connect(&m_qinJSpin, qOverload<int>(&QSpinBox::valueChanged), this,
            &SingleWenZiProperty::OnChangeQinJiao);
    connect(&m_hollowCheck, &QCheckBox::clicked, this, &SingleWenZiProperty::OnHollow);
    connect(&m_xieTiCheck, &QCheckBox::clicked, this, &SingleWenZiProperty::OnXieTi);
    connect(&m_xiPenCheck, &QCheckBox::clicked, this, &SingleWenZiProperty::OnXiPenWidth);
    connect(&m_artAtTopCheck, &QCheckBox::clicked, this, &SingleWenZiProperty::OnArtAtTop);
    connect(&m_hengPaiCheck, &QCheckBox::clicked, this, &SingleWenZiProperty::OnHengPai);
    connect(&m_letToRightCheck, &QCheckBox::clicked, this, &SingleWenZiProperty::OnLetToRight);
}

void SingleWenZiProperty::reFresh(CSealBase *seal)
{
    PropertyBase::reFresh(seal);
    load(seal);
}

void SingleWenZiProperty::OnSelected(CSealBase *seal)
{
    PropertyBase::reFresh(seal);
    load(seal);
}

void SingleWenZiProperty::load(CSealBase *seal)
{
    m_pWenZi = nullptr;
    if (!seal)
        return;
    CWenZi *run = seal->GetDiYiWenZiPtr();
    if (!run)
        return;
    const int kind = seal->iSealType - ST_SHUPWENZI;
    if (kind < 0 || kind > 2)
        return;
    m_pWenZi = run;

    // Row visibility: ring span and arc side for ring text, slant for free slanted
    // text, horizontal layout for horizontal text.
    m_angleLabel.setVisible(kind == 1);
    m_angleSpin.setVisible(kind == 1);
    m_artAtTopCheck.setVisible(kind == 1);
    m_qinJLabel.setVisible(kind == 2);
    m_qinJSpin.setVisible(kind == 2);
    m_hengPaiCheck.setVisible(kind == 0);

    {
        const QSignalBlocker blocker(m_fontCombo);
        const int index = m_fontCombo.findText(run->strFontName);
        if (index >= 0)
            m_fontCombo.setCurrentIndex(index);
    }
    setQuietly(m_textEdit, run->strText);
    setQuietly(m_widthSpin, run->dWidth);
    setQuietly(m_heightSpin, run->dHeight);
    setQuietly(m_ziWidthSpin, run->dZiWidth);
    setQuietly(m_ziHeightSpin, run->dZiHeight);
    loadCentre(*seal);
    setQuietly(m_penWidthSpin, run->iPenWidth / 100.0);
    const int angle = static_cast<int>(run->dHuanPaiJiao);
    setQuietly(m_angleSpin, angle);
    setQuietly(m_qinJSpin, angle);
    setQuietly(m_hollowCheck, run->bHollow);
    setQuietly(m_xieTiCheck, run->bXieTi);
    setQuietly(m_xiPenCheck, run->bXiPenWidth);
    setQuietly(m_artAtTopCheck, run->bArtAtTop);
    setQuietly(m_letToRightCheck, run->bLetToRight);
    setQuietly(m_hengPaiCheck, run->bHengPai);
}

void SingleWenZiProperty::saveInitValue()
{
    if (m_pWenZi)
        m_initValue = *m_pWenZi;
    if (m_pSeal) {
        m_initKuangSize = QSizeF(m_pSeal->mainKuang.dWidth, m_pSeal->mainKuang.dHeight);
        m_initIconSize = QSizeF(m_pSeal->sealIcon.dWidth, m_pSeal->sealIcon.dHeight);
    }
    saveCentre(m_pSeal);
}

// A text run never compares equal, so with a run this is always true.
bool SingleWenZiProperty::bChangeProValue()
{
    return (m_pWenZi && !(*m_pWenZi == m_initValue)) || centreMoved();
}

void SingleWenZiProperty::pageSheZhiFinish()
{
    // Each record reloads the pages; fix what is recorded before the first one.
    CMyMdiSubWindow *wnd = m_pWnd;
    if (!wnd)
        return;
    CWenZi *run = m_pWenZi;
    CSealBase *seal = m_pSeal;
    const bool recordRun = run && bChangeProValue();
    const CentreMove move = centreMove();
    LabelGraphicsView *view = wnd->getView();
    if (recordRun && seal)
        view->recordOperate(
            new CEditChangeWenZiSeal(view, seal, m_initValue, m_initKuangSize, m_initIconSize));
    if (seal)
        recordCentre(view, seal, move);
}

void SingleWenZiProperty::runEdited(bool stale)
{
    if (stale)
        m_pWenZi->bPtsValid = false;
    docModified();
}

void SingleWenZiProperty::OnChangeFont(QFont font)
{
    if (!m_pWenZi)
        return;
    m_pWenZi->strFontName = font.family();
    runEdited(false);
}

void SingleWenZiProperty::OnChangeStr()
{
    if (!m_pWenZi)
        return;
    const QString text = m_textEdit.text();
    if (text == m_pWenZi->strText)
        return;
    m_pWenZi->strText = text;
    runEdited(true);
}

// The item takes the new side in page units and keeps its other side: the frame's, not
// that of the bounding rectangle, which a rotation widens.
void SingleWenZiProperty::OnChangeWidth(double dWidth)
{
    if (!m_pWenZi || !m_pSeal || std::fabs(m_pWenZi->dWidth - dWidth) <= kSameValue)
        return;
    m_pSeal->SetSize(dWidth * 100, m_pSeal->mainKuang.dHeight * 100);
    m_pWenZi->dWidth = dWidth;
    runEdited(true);
}

void SingleWenZiProperty::OnChangeHeight(double dHeight)
{
    if (!m_pWenZi || !m_pSeal || std::fabs(m_pWenZi->dHeight - dHeight) <= kSameValue)
        return;
    m_pSeal->SetSize(m_pSeal->mainKuang.dWidth * 100, dHeight * 100);
    m_pWenZi->dHeight = dHeight;
    runEdited(true);
}

void SingleWenZiProperty::OnChangeZiWidth(double dZiWidth)
{
    if (!m_pWenZi || std::fabs(m_pWenZi->dZiWidth - dZiWidth) <= kSameValue)
        return;
    m_pWenZi->dZiWidth = dZiWidth;
    runEdited(true);
}

void SingleWenZiProperty::OnChangeZiHeight(double dZiHeight)
{
    if (!m_pWenZi || std::fabs(m_pWenZi->dZiHeight - dZiHeight) <= kSameValue)
        return;
    m_pWenZi->dZiHeight = dZiHeight;
    runEdited(true);
}

// Hundredths of a millimetre, truncated toward zero; the placements stay.
void SingleWenZiProperty::OnChangePenWidth(double dWidth)
{
    if (!m_pWenZi)
        return;
    m_pWenZi->iPenWidth = static_cast<int>(dWidth * 100);
    runEdited(false);
}

void SingleWenZiProperty::OnChangeAngle(int iAngle)
{
    if (!m_pWenZi || !m_pWenZi->bHuanPai || std::fabs(m_pWenZi->dHuanPaiJiao - iAngle) <= kSameValue)
        return;
    m_pWenZi->dHuanPaiJiao = iAngle;
    runEdited(true);
}

// The free slanted text item keeps its slant in the run's ring span.
void SingleWenZiProperty::OnChangeQinJiao(int iAngle)
{
    if (!m_pWenZi || !m_pSeal || m_pSeal->iSealType != ST_RENYWENZI)
        return;
    static_cast<CRenYWenZiSeal *>(m_pSeal)->ChangeQinJ(iAngle);
    runEdited(true);
}

void SingleWenZiProperty::OnHollow(bool bCheck)
{
    if (!m_pWenZi)
        return;
    m_pWenZi->bHollow = bCheck;
    runEdited(false);
}

void SingleWenZiProperty::OnXieTi(bool bCheck)
{
    if (!m_pWenZi)
        return;
    m_pWenZi->bXieTi = bCheck;
    runEdited(false);
}

void SingleWenZiProperty::OnXiPenWidth(bool bCheck)
{
    if (!m_pWenZi)
        return;
    m_pWenZi->bXiPenWidth = bCheck;
    runEdited(false);
}

void SingleWenZiProperty::OnArtAtTop(bool bCheck)
{
    if (!m_pWenZi)
        return;
    if (m_pWenZi->bHuanPai)
        m_pWenZi->bArtAtTop = bCheck;
    runEdited(true);
}

void SingleWenZiProperty::OnHengPai(bool bCheck)
{
    if (!m_pWenZi)
        return;
    m_pWenZi->bHuanPai = false;
    m_pWenZi->bHengPai = bCheck;
    runEdited(true);
}

void SingleWenZiProperty::OnLetToRight(bool bCheck)
{
    if (!m_pWenZi)
        return;
    m_pWenZi->bLetToRight = bCheck;
    runEdited(true);
}

void SingleWenZiProperty::forgetElements()
{
    PropertyBase::forgetElements();
    m_pWenZi = nullptr;
}

#include "moc_SingleWenZiProperty.cpp"
