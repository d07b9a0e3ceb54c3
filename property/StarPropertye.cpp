#include "property/StarPropertye.h"

#include "document/CEditDrawItemRecords.h"
#include "document/CEditElementRecords.h"
#include "document/CMyMdiSubWindow.h"
#include "property/itempagerows.h"

#include <QVBoxLayout>

StarPropertye::StarPropertye(QWidget *parent)
    : PropertyBase(parent)
    , m_pItem(nullptr)
    , m_bChanged(false)
{
    auto *column = new QVBoxLayout(this);
    addCentreRows(
        column, this, [this]() -> CSealBase * { return m_pItem; }, [this]() { docModified(); });
    m_sizeTitle.setTitle(tr("图符尺寸[mm]"));
    column->addWidget(&m_sizeTitle);
    addCaptionRow(column, m_lineWidthLabel, tr("线    宽："), m_lineWidthSpin);
    addCaptionRow(column, m_widthLabel, tr("宽   度："), m_widthSpin);
    addCaptionRow(column, m_heightLabel, tr("高   度："), m_heightSpin);
    m_wenXianTitle.setTitle(tr("图符纹线[mm/条]"));
    column->addWidget(&m_wenXianTitle);
    addCaptionRow(column, m_wenXianWidthLabel, tr("线    宽："), m_wenXianWidthSpin);
    addCaptionRow(column, m_wenXianNumLabel, tr("条   数："), m_wenXianNumSpin);
    m_zhiXianCheck.setText(tr("直线(贝塞尔曲线)"));
    column->addWidget(&m_zhiXianCheck);
    addCustomEffectGroup(column);
    column->addStretch();
    initConnect();
}

void StarPropertye::initConnect()
{
    connect(&m_lineWidthSpin, qOverload<double>(&QDoubleSpinBox::valueChanged), this,
            &StarPropertye::OnChangeIconLineWidth);
    connect(&m_widthSpin, qOverload<double>(&QDoubleSpinBox::valueChanged), this,
            &StarPropertye::OnChangeWidth);
    connect(&m_heightSpin, qOverload<double>(&QDoubleSpinBox::valueChanged), this,
            &StarPropertye::OnChangeHeight);
    connect(&m_wenXianWidthSpin, qOverload<double>(&QDoubleSpinBox::valueChanged), this,
            &StarPropertye::OnChangeWenXianLineWidth);
    connect(&m_wenXianNumSpin, qOverload<int>(&QSpinBox::valueChanged), this,
            &StarPropertye::OnChangeWenXianNum);
    connect(&m_zhiXianCheck, &QCheckBox::clicked, this, &StarPropertye::OnZhiXian);
}

void StarPropertye::reFresh(CSealBase *seal)
{
    PropertyBase::reFresh(seal);
    m_pItem = dynamic_cast<CStarXSeal *>(seal);
    if (!m_pItem)
        return;
    const CIcon &star = m_pItem->sealIcon;
    loadCentre(*m_pItem);
    setQuietly(m_lineWidthSpin, star.dLineWidth);
    setQuietly(m_widthSpin, star.dWidth);
    setQuietly(m_heightSpin, star.dHeight);
    setQuietly(m_wenXianWidthSpin, star.dWenXianWidth);
    setQuietly(m_wenXianNumSpin, star.iWenXianNum);
    setQuietly(m_zhiXianCheck, star.bWenXianZhiXian);
}

void StarPropertye::saveInitValue()
{
    saveCentre(m_pItem);
    m_bChanged = false;
    if (!m_pItem)
        return;
    m_initValue = *m_pItem;
}

// Every focus-out of the page widget finishes the page.
bool StarPropertye::bChangeProValue()
{
    return true;
}

void StarPropertye::pageSheZhiFinish()
{
    CMyMdiSubWindow *wnd = m_pWnd;
    CStarXSeal *item = m_pItem;
    if (!wnd || !item)
        return;
    const bool changed = m_bChanged;
    const CentreMove move = centreMove();
    LabelGraphicsView *view = wnd->getView();
    if (changed)
        view->recordOperate(new CEditChangeStarSeal(view, item, m_initValue));
    recordCentre(view, item, move);
}

void StarPropertye::edited()
{
    docModified();
    m_bChanged = true;
}

void StarPropertye::OnChangeIconLineWidth(double dWidth)
{
    if (!m_pItem)
        return;
    m_pItem->sealIcon.dLineWidth = dWidth;
    edited();
}

// Sizes reach the item in page units; the star follows the frame.
void StarPropertye::OnChangeWidth(double dWidth)
{
    if (!m_pItem)
        return;
    m_pItem->SetSize(dWidth * 100, m_pItem->mainKuang.dHeight * 100);
    edited();
}

void StarPropertye::OnChangeHeight(double dHeight)
{
    if (!m_pItem)
        return;
    m_pItem->SetSize(m_pItem->mainKuang.dWidth * 100, dHeight * 100);
    edited();
}

void StarPropertye::OnChangeWenXianLineWidth(double dWidth)
{
    if (!m_pItem)
        return;
    m_pItem->sealIcon.setWenXianWidth(dWidth);
    edited();
}

void StarPropertye::OnChangeWenXianNum(int iNum)
{
    if (!m_pItem)
        return;
    m_pItem->sealIcon.setWenXianNum(iNum);
    edited();
}

void StarPropertye::OnZhiXian(bool bZhiXian)
{
    if (!m_pItem)
        return;
    m_pItem->sealIcon.setWenXianZhiXian(bZhiXian);
    edited();
}

void StarPropertye::forgetElements()
{
    PropertyBase::forgetElements();
    m_pItem = nullptr;
}

#include "moc_StarPropertye.cpp"
