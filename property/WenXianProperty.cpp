/*
 * Edits the pattern-line settings of a seal's main frame in place. reFresh points the page at the
 * live settings and fills the boxes, saveInitValue copies them, and each slot writes one field and
 * then calls changed(). On leaving, the copy serves both to detect a difference and as the earlier
 * state handed to the undo record.
 */
#include "property/WenXianProperty.h"

#include "property/pageloading.h"
#include "property/pagerows.h"

#include "core/CSealBase.h"
#include "core/sealsamestate.h"
#include "document/CEditElementRecords.h"
#include "document/CMyMdiSubWindow.h"
#include "document/LabelGraphicsView.h"

#include <QSignalBlocker>
#include <QVBoxLayout>

WenXianProperty::WenXianProperty(QWidget *parent)
    : PropertyBase(parent)
{
    auto *column = new QVBoxLayout(this);
    wenXianTitle.setTitle(tr("主边框纹线[mm/条]"));
    column->addWidget(&wenXianTitle);
    styleCaption.setText(tr("生成方式："));
    // Data: the value of bFullRandom.
    styleBox.addItem(tr("完全随机"), true);
    styleBox.addItem(tr("均匀随机"), false);
    styleBox.setCurrentIndex(0);
    addPageRow(column, &styleCaption, &styleBox);
    lineWidthCaption.setText(tr("线  宽："));
    lineWidthBox.setMinimum(0);
    addPageRow(column, &lineWidthCaption, &lineWidthBox);
    lineNumCaption.setText(tr("条  数："));
    lineNumBox.setMinimum(0);
    addPageRow(column, &lineNumCaption, &lineNumBox);

    extraTitle.setTitle(tr("增补属性"));
    column->addWidget(&extraTitle);
    zhiXianBox.setText(tr("直线(贝赛尔曲线)"));
    poWaiBox.setText(tr("纹线穿破边框外沿"));
    poNeiBox.setText(tr("纹线穿破边框内沿"));
    column->addWidget(&zhiXianBox);
    column->addWidget(&poWaiBox);
    column->addWidget(&poNeiBox);
    addCustomEffectGroup(column);
    column->addStretch();

    styleBox.setObjectName("createStyle");
    lineWidthBox.setObjectName("lineWidth");
    lineNumBox.setObjectName("lineNum");
    zhiXianBox.setObjectName("zhiXian");
    poWaiBox.setObjectName("poWai");
    poNeiBox.setObjectName("poNei");

    // Connected last, so the index changes made while filling the style box above reach no slot.
    initConnect();
}

void WenXianProperty::initConnect()
{
    // This signal and the two valueChanged ones also fire when code sets a value, so loading has
    // to block them.
    connect(&styleBox, &QComboBox::currentIndexChanged, this,
            &WenXianProperty::OnChangeCreateStyle);
    connect(&lineWidthBox, &QDoubleSpinBox::valueChanged, this,
            &WenXianProperty::OnChangeLineWidth);
    connect(&lineNumBox, &QSpinBox::valueChanged, this, &WenXianProperty::OnChangeLineNum);
    // clicked comes from the user and not from setChecked.
    connect(&zhiXianBox, &QCheckBox::clicked, this, &WenXianProperty::OnZhiXian);
    connect(&poWaiBox, &QCheckBox::clicked, this, &WenXianProperty::OnPoWai);
    connect(&poNeiBox, &QCheckBox::clicked, this, &WenXianProperty::OnPoNei);
}

// Dereferences pWenLine unchecked: callers test it first. Clearing bPathValid marks the stored
// path as out of date for the new settings.
void WenXianProperty::changed()
{
    pWenLine->bPathValid = false;
    docModified();
}

void WenXianProperty::reFresh(CSealBase *seal)
{
    PropertyBase::reFresh(seal);
    if (!seal)
        return;
    // Points into the seal itself, so it is good only while that seal lives; forgetElements drops
    // it.
    pWenLine = &seal->mainKuang.wenLine;
    // Without these, filling the boxes would run the slots and mark the document modified just by
    // showing a seal. The blocks end when the method returns.
    const QSignalBlocker bs(&styleBox), bw(&lineWidthBox), bn(&lineNumBox), bz(&zhiXianBox),
        bpw(&poWaiBox), bpn(&poNeiBox);
    // Relies on the order of the addItem calls: index 0 carries true, index 1 false.
    styleBox.setCurrentIndex(pWenLine->bFullRandom ? 0 : 1);
    setQuietly(lineWidthBox, pWenLine->dLineWidth);
    setQuietly(lineNumBox, pWenLine->iLineNum);
    zhiXianBox.setChecked(pWenLine->bZhiXian);
    poWaiBox.setChecked(pWenLine->bPoWai);
    poNeiBox.setChecked(pWenLine->bPoNei);
}

void WenXianProperty::saveInitValue()
{
    if (!m_pSeal)
        return;
    pWenLine = &m_pSeal->mainKuang.wenLine;
    // A copy by value, so later edits through pWenLine leave it alone. It has to be taken before
    // the first edit.
    snapshot = *pWenLine;
}

bool WenXianProperty::bChangeProValue()
{
    return pWenLine && !sealSameState(*pWenLine, snapshot);
}

// Makes no comparison itself: each call with a window and settings adds a record. bChangeProValue
// is the separate test for a difference.
void WenXianProperty::pageSheZhiFinish()
{
    if (!m_pWnd || !pWenLine)
        return;
    LabelGraphicsView *view = m_pWnd->getView();
    view->recordOperate(new CEditChangeWenLine(view, pWenLine, snapshot));
}

void WenXianProperty::OnChangeCreateStyle(int iStyle)
{
    // The index is -1 when no item is current; its empty data would read as false and overwrite
    // the setting.
    if (!m_pSeal || !pWenLine || iStyle < 0)
        return;
    pWenLine->bFullRandom = styleBox.itemData(iStyle).toBool();
    changed();
}

void WenXianProperty::OnChangeLineWidth(double dWidth)
{
    if (!m_pSeal || !pWenLine)
        return;
    pWenLine->dLineWidth = dWidth;
    changed();
}

void WenXianProperty::OnChangeLineNum(int iNum)
{
    if (!m_pSeal || !pWenLine)
        return;
    pWenLine->iLineNum = iNum;
    changed();
}

void WenXianProperty::OnZhiXian(bool bZhiXian)
{
    if (!m_pSeal || !pWenLine)
        return;
    pWenLine->bZhiXian = bZhiXian;
    changed();
}

void WenXianProperty::OnPoWai(bool bPoWai)
{
    if (!m_pSeal || !pWenLine)
        return;
    pWenLine->bPoWai = bPoWai;
    changed();
}

void WenXianProperty::OnPoNei(bool bPoNei)
{
    if (!m_pSeal || !pWenLine)
        return;
    pWenLine->bPoNei = bPoNei;
    changed();
}

// With the pointer null, the slots return early, bChangeProValue reports no change and
// pageSheZhiFinish records nothing.
void WenXianProperty::forgetElements()
{
    PropertyBase::forgetElements();
    pWenLine = nullptr;
}
