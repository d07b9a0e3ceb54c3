#include "property/SingleWenZiProperty.h"

#include "core/CSealBase.h"
#include "document/CEditChangeWenZiSeal.h"
#include "document/CEditElementRecords.h"
#include "document/CMyMdiSubWindow.h"
#include "property/itempagerows.h"
#include "seals/CRenYWenZiSeal.h"

#include <QVBoxLayout>

#include <cmath>
#include <functional>

namespace {

// Sizes and character sizes closer than this to the run's own count as unchanged.
constexpr double kSameValue = 0.001;

bool sameValue(double held, double value)
{
    return std::fabs(held - value) <= kSameValue;
}

} // namespace

template <class Box, class Read, class Write>
void SingleWenZiProperty::bindRun(Box &box, Read read, Write write)
{
    bindField(
        this, box, [this, read]() { return read(*m_pWenZi); },
        [this, write](auto value) {
            if (m_pWenZi)
                runEdited(write(*m_pWenZi, value));
        });
}

SingleWenZiProperty::SingleWenZiProperty(QWidget *parent)
    : PropertyBase(parent)
    , m_pWenZi(nullptr)
{
    auto *column = new QVBoxLayout(this);
    addCentreRows(
        column, this, [this]() -> CSealBase * { return m_pSeal; }, [this]() { docModified(); });
    addTitleRow(column, m_textTitle, tr("文字内容"));
    m_fontCombo.setEditable(false);
    addCaptionRow(column, m_fontLabel, tr("字体："), m_fontCombo);
    m_textEdit.setFixedHeight(40);
    column->addWidget(&m_textEdit);
    addTitleRow(column, m_sizeTitle, tr("文字尺寸[mm]"));
    addCaptionRow(column, m_widthLabel, tr("宽  度："), m_widthSpin);
    addCaptionRow(column, m_heightLabel, tr("高  度："), m_heightSpin);
    addCaptionRow(column, m_ziWidthLabel, tr("字  宽："), m_ziWidthSpin);
    addCaptionRow(column, m_ziHeightLabel, tr("字  高："), m_ziHeightSpin);
    addTitleRow(column, m_moreTitle, tr("增补属性[mm/度]"));
    addCaptionRow(column, m_penWidthLabel, tr("笔画加粗："), m_penWidthSpin);
    m_angleSpin.setMaximum(360);
    addCaptionRow(column, m_angleLabel, tr("环绕角度："), m_angleSpin);
    addCaptionRow(column, m_qinJLabel, tr("倾斜角度："), m_qinJSpin);
    addCheckPair(column, m_hollowCheck, tr("空心字"), m_xieTiCheck, tr("斜体字"));
    addCheckRow(column, m_xiPenCheck, tr("瘦笔划"));
    addCheckRow(column, m_artAtTopCheck, tr("弧顶朝上(下)"));
    addCheckRow(column, m_hengPaiCheck, tr("横向(纵向)排版"));
    addCheckRow(column, m_letToRightCheck, tr("左右(右左)排版"));
    addCustomEffectGroup(column);
    column->addStretch();

    connect(&m_fontCombo, &QFontComboBox::currentFontChanged, this, &SingleWenZiProperty::OnChangeFont);
    connect(&m_textEdit, &QLineEdit::editingFinished, this, &SingleWenZiProperty::OnChangeStr);
    // A size the run already holds (closely) is no edit; a new one places the characters
    // anew. A side of the run's box also resizes the item, and so needs one.
    const auto sizeRow = [this](MyDoubleSpinBox &box, double CWenZi::*field, std::function<void(double)> resize) {
        bindRun(
            box, [field](const CWenZi &run) { return run.*field; },
            [this, field, resize](CWenZi &run, double value) {
                if ((resize && !m_pSeal) || sameValue(run.*field, value))
                    return RunEdit::Unchanged;
                if (resize)
                    resize(value);
                run.*field = value;
                return RunEdit::Stale;
            });
    };
    // The item takes a new side in page units and keeps its other side: the frame's, not
    // that of the bounding rectangle, which a rotation widens.
    sizeRow(m_widthSpin, &CWenZi::dWidth,
            [this](double width) { m_pSeal->SetSize(width * 100, m_pSeal->mainKuang.dHeight * 100); });
    sizeRow(m_heightSpin, &CWenZi::dHeight,
            [this](double height) { m_pSeal->SetSize(m_pSeal->mainKuang.dWidth * 100, height * 100); });
    sizeRow(m_ziWidthSpin, &CWenZi::dZiWidth, nullptr);
    sizeRow(m_ziHeightSpin, &CWenZi::dZiHeight, nullptr);
    // Hundredths of a millimetre, truncated toward zero; the placements stay.
    bindRun(
        m_penWidthSpin, [](const CWenZi &run) { return run.iPenWidth / 100.0; },
        [](CWenZi &run, double width) {
            run.iPenWidth = static_cast<int>(width * 100);
            return RunEdit::Kept;
        });
    // Both angle boxes show the ring span: the free slanted text item keeps its slant there.
    bindRun(
        m_angleSpin, [](const CWenZi &run) { return static_cast<int>(run.dHuanPaiJiao); },
        [](CWenZi &run, int angle) {
            if (!run.bHuanPai || sameValue(run.dHuanPaiJiao, angle))
                return RunEdit::Unchanged;
            run.dHuanPaiJiao = angle;
            return RunEdit::Stale;
        });
    bindRun(
        m_qinJSpin, [](const CWenZi &run) { return static_cast<int>(run.dHuanPaiJiao); },
        [this](CWenZi &, int angle) {
            if (!m_pSeal || m_pSeal->iSealType != ST_RENYWENZI)
                return RunEdit::Unchanged;
            turnSlant(angle);
            return RunEdit::Stale;
        });
    // Style flags are drawn as they are; the layout flags place the characters anew.
    const auto flag = [this](QCheckBox &box, bool CWenZi::*field, RunEdit edit) {
        bindRun(
            box, [field](const CWenZi &run) { return run.*field; },
            [field, edit](CWenZi &run, bool checked) {
                run.*field = checked;
                return edit;
            });
    };
    flag(m_hollowCheck, &CWenZi::bHollow, RunEdit::Kept);
    flag(m_xieTiCheck, &CWenZi::bXieTi, RunEdit::Kept);
    flag(m_xiPenCheck, &CWenZi::bXiPenWidth, RunEdit::Kept);
    // The arc side is a ring run's only.
    bindRun(
        m_artAtTopCheck, [](const CWenZi &run) { return run.bArtAtTop; },
        [](CWenZi &run, bool checked) {
            if (run.bHuanPai)
                run.bArtAtTop = checked;
            return RunEdit::Stale;
        });
    flag(m_letToRightCheck, &CWenZi::bLetToRight, RunEdit::Stale);
    bindRun(
        m_hengPaiCheck, [](const CWenZi &run) { return run.bHengPai; },
        [](CWenZi &run, bool checked) {
            run.bHuanPai = false;
            run.bHengPai = checked;
            return RunEdit::Stale;
        });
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

    setQuietlyToFamily(m_fontCombo, run->strFontName);
    setQuietly(m_textEdit, run->strText);
    loadCentre(*seal);
    loadFields();
}

void SingleWenZiProperty::saveInitValue()
{
    m_slantItem = nullptr;
    if (m_pWenZi)
        m_initValue = *m_pWenZi;
    if (m_pSeal) {
        m_initKuangSize = QSizeF(m_pSeal->mainKuang.dWidth, m_pSeal->mainKuang.dHeight);
        m_initIconSize = QSizeF(m_pSeal->sealIcon.dWidth, m_pSeal->sealIcon.dHeight);
    }
    saveCentre(m_pSeal);
}

bool SingleWenZiProperty::runChanged() const
{
    return m_pWenZi && !m_pWenZi->sameRun(m_initValue);
}

bool SingleWenZiProperty::bChangeProValue()
{
    return runChanged() || centreMoved();
}

void SingleWenZiProperty::pageSheZhiFinish()
{
    // Each record reloads the pages; fix what is recorded before the first one.
    CMyMdiSubWindow *wnd = m_pWnd;
    if (!wnd)
        return;
    CWenZi *run = m_pWenZi;
    CSealBase *seal = m_pSeal;
    const bool recordRun = runChanged();
    const CentreMove move = centreMove();
    LabelGraphicsView *view = wnd->getView();
    if (recordRun && seal)
        view->recordOperate(
            new CEditChangeWenZiSeal(view, seal, m_initValue, m_initKuangSize, m_initIconSize));
    if (seal)
        recordCentre(view, seal, move);
}

void SingleWenZiProperty::turnSlant(int angle)
{
    auto *item = static_cast<CRenYWenZiSeal *>(m_pSeal);
    const QSizeF frame(item->mainKuang.dWidth, item->mainKuang.dHeight);
    if (item != m_slantItem || frame != m_slantFrame) {
        m_slantItem = item;
        m_slantDiagonal = std::hypot(frame.width(), frame.height());
    }
    item->ChangeQinJ(angle, m_slantDiagonal);
    m_slantFrame = QSizeF(item->mainKuang.dWidth, item->mainKuang.dHeight);
}

void SingleWenZiProperty::runEdited(RunEdit edit)
{
    if (edit == RunEdit::Unchanged)
        return;
    if (edit == RunEdit::Stale)
        m_pWenZi->bPtsValid = false;
    docModified();
}

void SingleWenZiProperty::OnChangeFont(QFont font)
{
    if (!m_pWenZi)
        return;
    m_pWenZi->strFontName = font.family();
    runEdited(RunEdit::Kept);
}

void SingleWenZiProperty::OnChangeStr()
{
    if (!m_pWenZi)
        return;
    const QString text = m_textEdit.text();
    if (text == m_pWenZi->strText)
        return;
    m_pWenZi->strText = text;
    runEdited(RunEdit::Stale);
}

void SingleWenZiProperty::forgetElements()
{
    PropertyBase::forgetElements();
    m_pWenZi = nullptr;
}

#include "moc_SingleWenZiProperty.cpp"
