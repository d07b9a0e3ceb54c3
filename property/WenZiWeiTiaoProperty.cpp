#include "property/WenZiWeiTiaoProperty.h"

#include "property/pageloading.h"
#include "property/pagerows.h"

#include "document/CEditElementRecords.h"
#include "document/CMyMdiSubWindow.h"
#include "document/LabelGraphicsView.h"

#include <QHBoxLayout>
#include <QSignalBlocker>
#include <QVBoxLayout>

// The widgets are members while the layouts are heap objects owned by the page. Members are
// destroyed before the QWidget base, so they leave their parent before it deletes its children.
WenZiWeiTiaoProperty::WenZiWeiTiaoProperty(QWidget *parent)
    : PropertyBase(parent)
{
    auto *page = new QVBoxLayout(this);
    title.setTitle(tr("微调印章文字"));
    page->addWidget(&title);
    auto *row = new QHBoxLayout;
    page->addLayout(row, 1);

    ziList.setMinimumWidth(20);
    ziList.setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    listFont = ziList.font();
    listFont.setFamily(QStringLiteral("Mongolian Baiti"));
    ziList.setFont(listFont);
    ziList.setStyleSheet(
        QStringLiteral("QListWidget::item:!selected,hover { background-color: rgb(255, 255,255);}"));
    row->addWidget(&ziList, 1);

    auto *column = new QVBoxLayout;
    row->addLayout(column);
    using Page = WenZiWeiTiaoProperty;
    addPageSection(column, jiaoTitle, tr("环排对称[度]"),
                   {{&jiaoCaption, tr("旋转角度："), &jiaoBox, "wenZiJiao", this,
                     &Page::OnChangeWenZiJiao}});
    addPageSection(column, posTitle, tr("文字定位[mm]"),
                   {{&xCaption, tr("水平偏移："), &xBox, "xOffset", this, &Page::OnChangeXoffset},
                    {&yCaption, tr("垂直偏移："), &yBox, "yOffset", this, &Page::OnChangeYoffset}});
    addPageSection(
        column, sizeTitle, tr("文字尺寸[mm]"),
        {{&ziWidthCaption, tr("字    宽："), &ziWidthBox, "ziWidth", this, &Page::OnChangeZiWidth},
         {&ziHeightCaption, tr("字    高："), &ziHeightBox, "ziHeight", this, &Page::OnChangeZiHeight}});
    addPageSection(column, ziJiaoTitle, tr("文字倾角[度]"),
                   {{&ziJiaoCaption, tr("文字倾角："), &ziJiaoBox, "ziJiao", this, &Page::OnChangeZiJiao}});
    addPageSection(column, penTitle, tr("笔画加粗[mm]"),
                   {{&penWidthCaption, tr("笔画加粗："), &penWidthBox, "penWidth", this,
                     &Page::OnChangePenWidth}});
    column->addStretch();

    ziList.setObjectName("ziList");
    jiaoTitle.setObjectName("jiaoTitle");
    jiaoCaption.setObjectName("jiaoCaption");
    connect(&ziList, &QListWidget::currentRowChanged, this, &Page::OnChangeWeiTiaoZi);
}

// Looked up afresh for each use, so no pointer into lstZiPt is held while the list may change.
// With 3 placements, indexes 0 to 2 give one; -1 and 3 give null.
CWenZiPt *WenZiWeiTiaoProperty::currentPt()
{
    if (!pWenZi || iCurIndex < 0 || iCurIndex >= pWenZi->lstZiPt.size())
        return nullptr;
    return &pWenZi->lstZiPt[iCurIndex];
}

void WenZiWeiTiaoProperty::OnSelected(CWenZi *run)
{
    pWenZi = run;
    if (!run)
        return;

    const QSignalBlocker bl(&ziList);
    ziList.clear();
    iCurIndex = 0;
    bJiaoChanged = false;
    dJiaoSnapshot = run->dWenZiJiao;

    const bool ring = run->bHuanPai;
    jiaoTitle.setVisible(ring);
    jiaoCaption.setVisible(ring);
    jiaoBox.setVisible(ring);

    for (const QString &unit : run->GetUnits()) {
        auto *entry = new QListWidgetItem(unit, &ziList);
        entry->setForeground(QColor(0, 160, 0));
    }
    ziList.setCurrentRow(iCurIndex);

    takePtSnapshot();
    setDlgValue();
}

void WenZiWeiTiaoProperty::setDlgValue()
{
    const CWenZiPt *pt = currentPt();
    if (!pt)
        return;
    setQuietly(jiaoBox, pWenZi->dWenZiJiao);
    setQuietly(xBox, pt->ptOffset.x());
    setQuietly(yBox, pt->ptOffset.y());
    setQuietly(ziWidthBox, pt->dZiWidth);
    setQuietly(ziHeightBox, pt->dZiHeight);
    setQuietly(ziJiaoBox, pt->dZiJiao);
    setQuietly(penWidthBox, pt->dPenWidth);
}

void WenZiWeiTiaoProperty::saveInitValue()
{
    if (!pWenZi)
        return;
    dJiaoSnapshot = pWenZi->dWenZiJiao;
    bJiaoChanged = false;
    takePtSnapshot();
}

// May record twice: the rotation first, then the character.
void WenZiWeiTiaoProperty::pageSheZhiFinish()
{
    if (!m_pWnd || !pWenZi)
        return;
    LabelGraphicsView *view = m_pWnd->getView();
    // Copied before the first record, because recording reloads the pages and so can reset the
    // index, flag and snapshot that the second record needs.
    CWenZi *run = pWenZi;
    const int index = iCurIndex;
    const bool ziChanged = bZiChanged;
    const CWenZiPt oldPt(ziPtSnapshot);
    if (bJiaoChanged)
        view->recordOperate(new CEditChangeWenZiJiao(view, run, dJiaoSnapshot));
    if (ziChanged)
        view->recordOperate(new CEditChangeWenZiPt(view, run, index, oldPt));
}

void WenZiWeiTiaoProperty::OnChangeWeiTiaoZi(int index)
{
    // Qt reports -1 when no row is current; storing it makes currentPt return null, so box edits
    // are ignored.
    if (!pWenZi || index < 0) {
        iCurIndex = index;
        return;
    }
    // iCurIndex still names the character being left here, and ziPtSnapshot is its state before
    // the edits.
    if (bZiChanged && m_pWnd) {
        LabelGraphicsView *view = m_pWnd->getView();
        view->recordOperate(new CEditChangeWenZiPt(view, pWenZi, iCurIndex, ziPtSnapshot));
    }
    iCurIndex = index;
    takePtSnapshot();
    setDlgValue();
}

// Without a current placement the snapshot is a default one, and the flag is cleared all the same.
void WenZiWeiTiaoProperty::takePtSnapshot()
{
    const CWenZiPt *pt = currentPt();
    ziPtSnapshot = pt ? *pt : CWenZiPt();
    bZiChanged = false;
}

void WenZiWeiTiaoProperty::OnChangeWenZiJiao(double dJiao)
{
    if (!pWenZi)
        return;
    pWenZi->dWenZiJiao = dJiao;
    // Marked first: the tool bar asks for it while the document reports the change.
    bJiaoChanged = true;
    docModified();
}

void WenZiWeiTiaoProperty::editPt(double CWenZiPt::*field, double value)
{
    if (CWenZiPt *pt = currentPt()) {
        pt->*field = value;
        ptEdited();
    }
}

void WenZiWeiTiaoProperty::editOffset(bool horizontal, double value)
{
    if (CWenZiPt *pt = currentPt()) {
        if (horizontal)
            pt->ptOffset.setX(value);
        else
            pt->ptOffset.setY(value);
        ptEdited();
    }
}

// The flag is set before docModified for the same reason as in OnChangeWenZiJiao:
// hasUnrecordedEdit may be asked during that call.
void WenZiWeiTiaoProperty::ptEdited()
{
    bZiChanged = true;
    docModified();
}

// The run is not owned here. With the pointer null, box edits and pageSheZhiFinish return without
// touching it.
void WenZiWeiTiaoProperty::forgetElements()
{
    PropertyBase::forgetElements();
    pWenZi = nullptr;
}
