/*
 * Edits a wheel band in place and keeps a whole copy of it for going back. OnSelected takes the
 * copy and loads the boxes; a box change then runs its slot, which writes one field and reports
 * the document modified. bChangeProValue compares band and copy, and pageSheZhiFinish hands the
 * copy to a record, so several edits end up in one step.
 */
#include "property/ZhuanlunProperty.h"

#include "property/pageloading.h"
#include "property/pagerows.h"

#include "core/sealsamestate.h"
#include "document/CEditElementRecords.h"
#include "document/CMyMdiSubWindow.h"
#include "document/LabelGraphicsView.h"

#include <QSignalBlocker>
#include <QVBoxLayout>

ZhuanlunProperty::ZhuanlunProperty(QWidget *parent)
    : PropertyBase(parent)
{
    auto *column = new QVBoxLayout(this);
    bandTitle.setTitle(tr("转轮框、中心线[mm]"));
    column->addWidget(&bandTitle);
    lineWidthCaption.setText(tr("线宽："));
    widthCaption.setText(tr("宽  度："));
    heightCaption.setText(tr("高  度："));
    jianJuCaption.setText(tr("间  距："));
    addPageRow(column, &lineWidthCaption, &lineWidthBox);
    addPageRow(column, &widthCaption, &widthBox);
    addPageRow(column, &heightCaption, &heightBox);
    addPageRow(column, &jianJuCaption, &jianJuBox);
    offsetTitle.setTitle(tr("偏离中心[mm]"));
    column->addWidget(&offsetTitle);
    xCaption.setText(tr("水平偏移："));
    yCaption.setText(tr("垂直偏移："));
    addPageRow(column, &xCaption, &xBox);
    addPageRow(column, &yCaption, &yBox);
    column->addStretch();

    // The two offset boxes are left out and keep their own range. Setting the limits before
    // initConnect keeps a value clamped here from reaching a slot.
    for (MyDoubleSpinBox *box : {&lineWidthBox, &widthBox, &heightBox, &jianJuBox})
        box->setMinimum(0);

    lineWidthBox.setObjectName("lineWidth");
    widthBox.setObjectName("width");
    heightBox.setObjectName("height");
    jianJuBox.setObjectName("jianJu");
    xBox.setObjectName("xOffset");
    yBox.setObjectName("yOffset");

    initConnect();
}

// Each box drives one slot, so an edit writes just its own field and leaves the others unrounded.
void ZhuanlunProperty::initConnect()
{
    connect(&lineWidthBox, &QDoubleSpinBox::valueChanged, this,
            &ZhuanlunProperty::OnChangeLineWidth);
    connect(&widthBox, &QDoubleSpinBox::valueChanged, this, &ZhuanlunProperty::OnChangeWidth);
    connect(&heightBox, &QDoubleSpinBox::valueChanged, this, &ZhuanlunProperty::OnChangeHeight);
    connect(&jianJuBox, &QDoubleSpinBox::valueChanged, this, &ZhuanlunProperty::OnChangeJianJu);
    connect(&xBox, &QDoubleSpinBox::valueChanged, this, &ZhuanlunProperty::OnChangeXoffset);
    connect(&yBox, &QDoubleSpinBox::valueChanged, this, &ZhuanlunProperty::OnChangeYoffset);
}

void ZhuanlunProperty::changed()
{
    docModified();
}

// A null band just drops the pointer: the boxes keep their values, and edits are ignored until a
// band is selected.
void ZhuanlunProperty::OnSelected(CZhuanLun *band)
{
    pZhuanLun = band;
    if (!band)
        return;
    // Copied from the band, not read back from the boxes, so a value that a box rounds for display
    // does not count as an edit.
    snapshot = *band;
    // Loading must not run the OnChange slots, which would write back to the band and mark the
    // document modified.
    const QSignalBlocker blw(&lineWidthBox), bw(&widthBox), bh(&heightBox), bj(&jianJuBox),
        bx(&xBox), by(&yBox);
    setQuietly(lineWidthBox, band->dLineWidth);
    setQuietly(widthBox, band->dWidth);
    setQuietly(heightBox, band->dHeight);
    setQuietly(jianJuBox, band->dJianJu);
    setQuietly(xBox, band->dXOffset);
    setQuietly(yBox, band->dYOffset);
}

// Moves the point to go back to up to the present state; earlier edits no longer count as changes.
void ZhuanlunProperty::saveInitValue()
{
    if (pZhuanLun)
        snapshot = *pZhuanLun;
}

// Compares values rather than keeping a flag: a width taken from 5 to 6 and back to 5 is no
// change.
bool ZhuanlunProperty::bChangeProValue()
{
    return pZhuanLun && !sealSameState(*pZhuanLun, snapshot);
}

// Does not test for a change itself; bChangeProValue answers that separately.
void ZhuanlunProperty::pageSheZhiFinish()
{
    if (!m_pWnd || !pZhuanLun)
        return;
    LabelGraphicsView *view = m_pWnd->getView();
    view->recordOperate(new CEditSingleZhuanLun(view, pZhuanLun, snapshot));
}

// Like the slots below, it writes first and reports second, so whatever reacts to the report reads
// the new value.
void ZhuanlunProperty::OnChangeLineWidth(double dWidth)
{
    if (!pZhuanLun)
        return;
    pZhuanLun->dLineWidth = dWidth;
    changed();
}

void ZhuanlunProperty::OnChangeWidth(double dWidth)
{
    if (!pZhuanLun)
        return;
    pZhuanLun->dWidth = dWidth;
    changed();
}

void ZhuanlunProperty::OnChangeHeight(double dHeight)
{
    if (!pZhuanLun)
        return;
    pZhuanLun->dHeight = dHeight;
    changed();
}

void ZhuanlunProperty::OnChangeJianJu(double dJianJu)
{
    if (!pZhuanLun)
        return;
    pZhuanLun->dJianJu = dJianJu;
    changed();
}

void ZhuanlunProperty::OnChangeXoffset(double dXoffset)
{
    if (!pZhuanLun)
        return;
    pZhuanLun->dXOffset = dXoffset;
    changed();
}

void ZhuanlunProperty::OnChangeYoffset(double dYoffset)
{
    if (!pZhuanLun)
        return;
    pZhuanLun->dYOffset = dYoffset;
    changed();
}

// The band belongs to the seal side, not the page; once the pointer is null, the slots and both
// snapshot methods leave it alone.
void ZhuanlunProperty::forgetElements()
{
    PropertyBase::forgetElements();
    pZhuanLun = nullptr;
}
