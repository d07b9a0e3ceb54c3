#include "property/KuangProperty.h"

#include "property/pageloading.h"
#include "property/pagerows.h"

#include "core/CSealBase.h"
#include "core/sealsamestate.h"
#include "document/CEditElementRecords.h"
#include "document/CMyMdiSubWindow.h"
#include "document/LabelGraphicsView.h"

#include <QHBoxLayout>
#include <QSignalBlocker>
#include <QVBoxLayout>

KuangProperty::KuangProperty(QWidget *parent)
    : PropertyBase(parent)
{
    auto *column = new QVBoxLayout(this);

    centreTitle.setTitle(tr("中心定位[mm]"));
    column->addWidget(&centreTitle);
    xCaption.setText(tr("横向定位："));
    yCaption.setText(tr("纵向定位："));
    addPageRow(column, &xCaption, &xBox);
    addPageRow(column, &yCaption, &yBox);

    kuangTitle.setTitle(tr("主边框[mm]"));
    column->addWidget(&kuangTitle);
    lineWidthCaption.setText(tr("线宽："));
    widthCaption.setText(tr("宽度："));
    heightCaption.setText(tr("高度："));
    addPageRow(column, &lineWidthCaption, &lineWidthBox);
    addPageRow(column, &widthCaption, &widthBox);
    addPageRow(column, &heightCaption, &heightBox);

    typeCaption.setText(tr("边框类型："));
    // Entry index = KUANG_TYPE; the data carries the type so that nothing reads the text.
    typeBox.addItem(tr("矩形边框"), int(KUANG_JUXING));
    typeBox.addItem(tr("切角矩形"), int(KUANG_QIEJIAO));
    typeBox.addItem(tr("圆角矩形"), int(KUANG_YUANJIAO));
    typeBox.addItem(tr("(椭)圆形"), int(KUANG_ELLIPSE));
    typeBox.addItem(tr("棱形边框"), int(KUANG_LINGXING));
    typeBox.addItem(tr("三角形"), int(KUANG_SANJIAO));
    addPageRow(column, &typeCaption, &typeBox);
    qieJiaoCaption.setText(tr("切角尺寸："));
    qieJiaoRow = addPageRow(column, &qieJiaoCaption, &qieJiaoBox);

    chenXianTitle.setTitle(tr("主边框衬线[mm]"));
    column->addWidget(&chenXianTitle);
    chenXianWidthCaption.setText(tr("线宽："));
    chenXianGapCaption.setText(tr("间距："));
    addPageRow(column, &chenXianWidthCaption, &chenXianWidthBox);
    addPageRow(column, &chenXianGapCaption, &chenXianGapBox);

    neiKuangTitle.setTitle(tr("内边框[mm]"));
    column->addWidget(&neiKuangTitle);
    neiKuangWidthCaption.setText(tr("线宽："));
    neiKuangGapCaption.setText(tr("间距："));
    addPageRow(column, &neiKuangWidthCaption, &neiKuangWidthBox);
    addPageRow(column, &neiKuangGapCaption, &neiKuangGapBox);
    column->addStretch();

    for (MyDoubleSpinBox *box : {&lineWidthBox, &widthBox, &heightBox, &chenXianWidthBox,
                                 &chenXianGapBox, &neiKuangWidthBox, &neiKuangGapBox})
        box->setMinimum(0);

    xBox.setObjectName("centreX");
    yBox.setObjectName("centreY");
    lineWidthBox.setObjectName("kuangLineWidth");
    widthBox.setObjectName("kuangWidth");
    heightBox.setObjectName("kuangHeight");
    typeBox.setObjectName("kuangType");
    qieJiaoCaption.setObjectName("qieJiaoCaption");
    qieJiaoBox.setObjectName("qieJiao");
    chenXianWidthBox.setObjectName("chenXianLineWidth");
    chenXianGapBox.setObjectName("chenXianJianJu");
    neiKuangWidthBox.setObjectName("neiKuangLineWidth");
    neiKuangGapBox.setObjectName("neiKuangJianJu");

    initConnect();
}

void KuangProperty::initConnect()
{
    connect(&xBox, &QDoubleSpinBox::valueChanged, this, &KuangProperty::OnChangeXPos);
    connect(&yBox, &QDoubleSpinBox::valueChanged, this, &KuangProperty::OnChangeYPos);
    connect(&lineWidthBox, &QDoubleSpinBox::valueChanged, this,
            &KuangProperty::OnChangeMainKuangLineWidth);
    connect(&widthBox, &QDoubleSpinBox::valueChanged, this, &KuangProperty::OnChangeMainKuangWidth);
    connect(&heightBox, &QDoubleSpinBox::valueChanged, this,
            &KuangProperty::OnChangeMainKuangHeight);
    connect(&typeBox, &QComboBox::currentIndexChanged, this, &KuangProperty::OnChangeKuangStyle);
    connect(&qieJiaoBox, &QDoubleSpinBox::valueChanged, this, &KuangProperty::OnChangeQieJiaoSize);
    connect(&chenXianWidthBox, &QDoubleSpinBox::valueChanged, this,
            &KuangProperty::OnChangeChenXianLineWidth);
    connect(&chenXianGapBox, &QDoubleSpinBox::valueChanged, this,
            &KuangProperty::OnChangeChenXianJianJu);
    connect(&neiKuangWidthBox, &QDoubleSpinBox::valueChanged, this,
            &KuangProperty::OnChangeNeiKuangLineWidth);
    connect(&neiKuangGapBox, &QDoubleSpinBox::valueChanged, this,
            &KuangProperty::OnChangeNeiKuangJianJu);
}

void KuangProperty::changed()
{
    docModified();
}

void KuangProperty::kuangGeometryChanged()
{
    // The pattern lines are generated for the frame's shape and size: make the next
    // drawing generate them for the new frame.
    pKuang->wenLine.bPathValid = false;
    changed();
}

void KuangProperty::showQieJiaoRow(int kuangType)
{
    const bool show = kuangType == KUANG_QIEJIAO || kuangType == KUANG_YUANJIAO;
    qieJiaoCaption.setVisible(show);
    qieJiaoBox.setVisible(show);
}

void KuangProperty::OnChangeXPos(double x)
{
    if (!m_pSeal)
        return;
    m_pSeal->SetCenterPt(QPointF(x, m_pSeal->GetCenterPt().y()));
    changed();
    bCentreMoved = true;
}

void KuangProperty::OnChangeYPos(double y)
{
    if (!m_pSeal)
        return;
    m_pSeal->SetCenterPt(QPointF(m_pSeal->GetCenterPt().x(), y));
    changed();
    bCentreMoved = true;
}

void KuangProperty::OnChangeMainKuangLineWidth(double dWidth)
{
    if (!m_pSeal || !pKuang)
        return;
    pKuang->dLineWidth = dWidth;
    kuangGeometryChanged();
}

void KuangProperty::OnChangeMainKuangWidth(double dWidth)
{
    if (!m_pSeal || !pKuang)
        return;
    pKuang->dWidth = dWidth;
    kuangGeometryChanged();
}

void KuangProperty::OnChangeMainKuangHeight(double dHeight)
{
    if (!m_pSeal || !pKuang)
        return;
    pKuang->dHeight = dHeight;
    kuangGeometryChanged();
}

void KuangProperty::OnChangeKuangStyle(int iStyle)
{
    if (!m_pSeal || !pKuang || iStyle < 0)
        return;
    pKuang->kuangType = KUANG_TYPE(typeBox.itemData(iStyle).toInt());
    showQieJiaoRow(pKuang->kuangType);
    kuangGeometryChanged();
}

void KuangProperty::OnChangeQieJiaoSize(double dQieJiao)
{
    if (!m_pSeal || !pKuang)
        return;
    pKuang->dQieJiao = dQieJiao;
    kuangGeometryChanged();
}

void KuangProperty::OnChangeChenXianLineWidth(double dWidth)
{
    if (!m_pSeal || !pChenXian)
        return;
    pChenXian->dLineWidth = dWidth;
    changed();
}

void KuangProperty::OnChangeChenXianJianJu(double dJianJu)
{
    if (!m_pSeal || !pChenXian)
        return;
    pChenXian->dJianJu = dJianJu;
    changed();
}

void KuangProperty::OnChangeNeiKuangLineWidth(double dWidth)
{
    if (!m_pSeal || !pNeiKuang)
        return;
    pNeiKuang->dLineWidth = dWidth;
    changed();
}

void KuangProperty::OnChangeNeiKuangJianJu(double dJianJu)
{
    if (!m_pSeal || !pNeiKuang)
        return;
    pNeiKuang->dJianJu = dJianJu;
    changed();
}

void KuangProperty::reFresh(CSealBase *seal)
{
    PropertyBase::reFresh(seal);
    if (!seal)
        return;

    const QPointF centre = seal->GetCenterPt();
    setQuietly(xBox, centre.x());
    setQuietly(yBox, centre.y());

    pKuang = &seal->mainKuang;
    setQuietly(heightBox, pKuang->dHeight);
    setQuietly(widthBox, pKuang->dWidth);
    setQuietly(lineWidthBox, pKuang->dLineWidth);
    const int typeIndex = typeBox.findData(int(pKuang->kuangType));
    if (typeIndex >= 0) {
        const QSignalBlocker blocker(typeBox);
        typeBox.setCurrentIndex(typeIndex);
    }
    setQuietly(qieJiaoBox, pKuang->dQieJiao);
    showQieJiaoRow(pKuang->kuangType);

    pChenXian = seal->GetChenXianPtr();
    if (pChenXian) {
        setQuietly(chenXianGapBox, pChenXian->dJianJu);
        setQuietly(chenXianWidthBox, pChenXian->dLineWidth);
    }
    pNeiKuang = seal->GetNeiKuangPtr();
    if (pNeiKuang) {
        setQuietly(neiKuangGapBox, pNeiKuang->dJianJu);
        setQuietly(neiKuangWidthBox, pNeiKuang->dLineWidth);
    }
}

void KuangProperty::saveInitValue()
{
    if (!m_pSeal)
        return;
    centreSnapshot = m_pSeal->GetCenterPt();
    pKuang = &m_pSeal->mainKuang;
    kuangSnapshot = *pKuang;
    // The frame's assignment leaves the pattern-line settings out; take them as well.
    kuangSnapshot.wenLine = pKuang->wenLine;
    m_pSeal->GetChenXian(chenXianSnapshot);
    pChenXian = m_pSeal->GetChenXianPtr();
    m_pSeal->GetNeiKuang(neiKuangSnapshot);
    pNeiKuang = m_pSeal->GetNeiKuangPtr();
    bCentreMoved = false;
}

bool KuangProperty::bChangeProValue()
{
    if (pNeiKuang && !sealSameState(*pNeiKuang, neiKuangSnapshot))
        return true;
    if (pChenXian && !sealSameState(*pChenXian, chenXianSnapshot))
        return true;
    if (pKuang && !sealSameState(*pKuang, kuangSnapshot))
        return true;
    return bCentreMoved;
}

void KuangProperty::pageSheZhiFinish()
{
    if (!m_pWnd)
        return;
    // Every record handed over reloads the pages, which may point them at another
    // seal; take what is recorded first.
    LabelGraphicsView *view = m_pWnd->getView();
    CSealBase *seal = m_pSeal;
    CKuang *kuang = pKuang;
    CChenLine *chenXian = pChenXian;
    CChenLine *neiKuang = pNeiKuang;
    const bool centreMoved = bCentreMoved;
    const CKuang oldKuang(kuangSnapshot);

    if (centreMoved && seal)
        view->recordOperate(new CEditChangeSingleCenter(view, seal, centreSnapshot));
    if (kuang && !sealSameState(*kuang, kuangSnapshot))
        view->recordOperate(new CEditChangeSingleKuang(view, kuang, oldKuang));
    if (chenXian && !sealSameState(*chenXian, chenXianSnapshot))
        view->recordOperate(new CEditChangeSingleChenLine(view, chenXian, chenXianSnapshot));
    if (neiKuang && !sealSameState(*neiKuang, neiKuangSnapshot))
        view->recordOperate(new CEditChangeSingleChenLine(view, neiKuang, neiKuangSnapshot));
    bCentreMoved = false;
}

void KuangProperty::forgetElements()
{
    PropertyBase::forgetElements();
    pKuang = nullptr;
    pChenXian = nullptr;
    pNeiKuang = nullptr;
}
