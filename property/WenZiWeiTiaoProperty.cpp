#include "property/WenZiWeiTiaoProperty.h"

#include "property/pageloading.h"
#include "property/pagerows.h"

#include "document/CEditElementRecords.h"
#include "document/CMyMdiSubWindow.h"
#include "document/LabelGraphicsView.h"

#include <QHBoxLayout>
#include <QSignalBlocker>
#include <QVBoxLayout>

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
    jiaoTitle.setTitle(tr("环排对称[度]"));
    column->addWidget(&jiaoTitle);
    jiaoCaption.setText(tr("旋转角度："));
    addPageRow(column, &jiaoCaption, &jiaoBox);
    posTitle.setTitle(tr("文字定位[mm]"));
    column->addWidget(&posTitle);
    xCaption.setText(tr("水平偏移："));
    yCaption.setText(tr("垂直偏移："));
    addPageRow(column, &xCaption, &xBox);
    addPageRow(column, &yCaption, &yBox);
    sizeTitle.setTitle(tr("文字尺寸[mm]"));
    column->addWidget(&sizeTitle);
    ziWidthCaption.setText(tr("字    宽："));
    ziHeightCaption.setText(tr("字    高："));
    addPageRow(column, &ziWidthCaption, &ziWidthBox);
    addPageRow(column, &ziHeightCaption, &ziHeightBox);
    ziJiaoTitle.setTitle(tr("文字倾角[度]"));
    column->addWidget(&ziJiaoTitle);
    ziJiaoCaption.setText(tr("文字倾角："));
    addPageRow(column, &ziJiaoCaption, &ziJiaoBox);
    penTitle.setTitle(tr("笔画加粗[mm]"));
    column->addWidget(&penTitle);
    penWidthCaption.setText(tr("笔画加粗："));
    addPageRow(column, &penWidthCaption, &penWidthBox);
    column->addStretch();

    ziList.setObjectName("ziList");
    jiaoTitle.setObjectName("jiaoTitle");
    jiaoCaption.setObjectName("jiaoCaption");
    jiaoBox.setObjectName("wenZiJiao");
    xBox.setObjectName("xOffset");
    yBox.setObjectName("yOffset");
    ziWidthBox.setObjectName("ziWidth");
    ziHeightBox.setObjectName("ziHeight");
    ziJiaoBox.setObjectName("ziJiao");
    penWidthBox.setObjectName("penWidth");

    initConnect();
}

void WenZiWeiTiaoProperty::initConnect()
{
    connect(&ziList, &QListWidget::currentRowChanged, this,
            &WenZiWeiTiaoProperty::OnChangeWeiTiaoZi);
    connect(&jiaoBox, &QDoubleSpinBox::valueChanged, this,
            &WenZiWeiTiaoProperty::OnChangeWenZiJiao);
    connect(&xBox, &QDoubleSpinBox::valueChanged, this, &WenZiWeiTiaoProperty::OnChangeXoffset);
    connect(&yBox, &QDoubleSpinBox::valueChanged, this, &WenZiWeiTiaoProperty::OnChangeYoffset);
    connect(&ziWidthBox, &QDoubleSpinBox::valueChanged, this,
            &WenZiWeiTiaoProperty::OnChangeZiWidth);
    connect(&ziHeightBox, &QDoubleSpinBox::valueChanged, this,
            &WenZiWeiTiaoProperty::OnChangeZiHeight);
    connect(&ziJiaoBox, &QDoubleSpinBox::valueChanged, this, &WenZiWeiTiaoProperty::OnChangeZiJiao);
    connect(&penWidthBox, &QDoubleSpinBox::valueChanged, this,
            &WenZiWeiTiaoProperty::OnChangePenWidth);
}

CWenZiPt *WenZiWeiTiaoProperty::currentPt()
{
    if (!pWenZi || iCurIndex < 0 || iCurIndex >= pWenZi->lstZiPt.size())
        return nullptr;
    return &pWenZi->lstZiPt[iCurIndex];
}

void WenZiWeiTiaoProperty::changed()
{
    docModified();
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
    bZiChanged = false;
    dJiaoSnapshot = run->dWenZiJiao;

    const bool ring = run->bHuanPai;
    jiaoTitle.setVisible(ring);
    jiaoCaption.setVisible(ring);
    jiaoBox.setVisible(ring);

    const int count = run->GetLength();
    for (int i = 0; i < count; ++i) {
        auto *entry = new QListWidgetItem(run->GetAt(i), &ziList);
        entry->setForeground(QColor(0, 160, 0));
    }
    ziList.setCurrentRow(iCurIndex);

    const CWenZiPt *pt = currentPt();
    ziPtSnapshot = pt ? *pt : CWenZiPt();
    setDlgValue();
}

void WenZiWeiTiaoProperty::setDlgValue()
{
    const CWenZiPt *pt = currentPt();
    if (!pt)
        return;
    const QSignalBlocker bj(&jiaoBox), bx(&xBox), by(&yBox), bw(&ziWidthBox), bh(&ziHeightBox),
        bz(&ziJiaoBox), bp(&penWidthBox);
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
    // The load took both snapshots already; a character switch retakes its own.
}

bool WenZiWeiTiaoProperty::bChangeProValue()
{
    return false;
}

void WenZiWeiTiaoProperty::pageSheZhiFinish()
{
    if (!m_pWnd || !pWenZi)
        return;
    LabelGraphicsView *view = m_pWnd->getView();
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
    if (!pWenZi || index < 0) {
        iCurIndex = index;
        return;
    }
    if (bZiChanged && m_pWnd) {
        LabelGraphicsView *view = m_pWnd->getView();
        view->recordOperate(new CEditChangeWenZiPt(view, pWenZi, iCurIndex, ziPtSnapshot));
    }
    iCurIndex = index;
    const CWenZiPt *pt = currentPt();
    ziPtSnapshot = pt ? *pt : CWenZiPt();
    bZiChanged = false;
    setDlgValue();
}

void WenZiWeiTiaoProperty::OnChangeWenZiJiao(double dJiao)
{
    if (!pWenZi)
        return;
    pWenZi->dWenZiJiao = dJiao;
    changed();
    bJiaoChanged = true;
}

void WenZiWeiTiaoProperty::OnChangeXoffset(double dXoffset)
{
    CWenZiPt *pt = currentPt();
    if (!pt)
        return;
    pt->ptOffset.setX(dXoffset);
    changed();
    bZiChanged = true;
}

void WenZiWeiTiaoProperty::OnChangeYoffset(double dYoffset)
{
    CWenZiPt *pt = currentPt();
    if (!pt)
        return;
    pt->ptOffset.setY(dYoffset);
    changed();
    bZiChanged = true;
}

void WenZiWeiTiaoProperty::OnChangeZiWidth(double dWidth)
{
    CWenZiPt *pt = currentPt();
    if (!pt)
        return;
    pt->dZiWidth = dWidth;
    changed();
    bZiChanged = true;
}

void WenZiWeiTiaoProperty::OnChangeZiHeight(double dHeight)
{
    CWenZiPt *pt = currentPt();
    if (!pt)
        return;
    pt->dZiHeight = dHeight;
    changed();
    bZiChanged = true;
}

void WenZiWeiTiaoProperty::OnChangeZiJiao(double dJiao)
{
    CWenZiPt *pt = currentPt();
    if (!pt)
        return;
    pt->dZiJiao = dJiao;
    changed();
    bZiChanged = true;
}

void WenZiWeiTiaoProperty::OnChangePenWidth(double dWidth)
{
    CWenZiPt *pt = currentPt();
    if (!pt)
        return;
    pt->dPenWidth = dWidth;
    changed();
    bZiChanged = true;
}

void WenZiWeiTiaoProperty::forgetElements()
{
    PropertyBase::forgetElements();
    pWenZi = nullptr;
}
