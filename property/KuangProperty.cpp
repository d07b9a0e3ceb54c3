/*
 * Edits a seal's position, main frame, liner and inner line in place, and turns the changes of a
 * visit into undo records. reFresh points the page at the parts inside the live seal and loads the
 * boxes, while saveInitValue copies those parts as the state to go back to. The slots write
 * through the pointers and end in docModified. On leaving, the live parts are compared with the
 * copies; the centre goes by a flag instead.
 */
#include "property/KuangProperty.h"

#include "property/pageloading.h"
#include "property/pagerows.h"

#include "core/CSealBase.h"
#include "core/sealsamestate.h"
#include "document/CEditElementRecords.h"
#include "document/CMyMdiSubWindow.h"
#include "document/LabelGraphicsView.h"

#include <QVBoxLayout>

// Captions and boxes are members, not heap objects: they are destroyed before the QWidget base, so
// they have left their parent by the time it deletes its children.
KuangProperty::KuangProperty(QWidget *parent)
    : PropertyBase(parent)
{
    using Page = KuangProperty;
    auto *column = new QVBoxLayout(this);
    addPageSection(column, centreTitle, tr("中心定位[mm]"),
                   {{&xCaption, tr("横向定位："), &xBox, "centreX", this, &Page::OnChangeXPos},
                    {&yCaption, tr("纵向定位："), &yBox, "centreY", this, &Page::OnChangeYPos}});

    // Entry index = KUANG_TYPE; the data carries the type so that nothing reads the text.
    typeBox.addItem(tr("矩形边框"), int(KUANG_JUXING));
    typeBox.addItem(tr("切角矩形"), int(KUANG_QIEJIAO));
    typeBox.addItem(tr("圆角矩形"), int(KUANG_YUANJIAO));
    typeBox.addItem(tr("(椭)圆形"), int(KUANG_ELLIPSE));
    typeBox.addItem(tr("棱形边框"), int(KUANG_LINGXING));
    typeBox.addItem(tr("三角形"), int(KUANG_SANJIAO));
    addPageSection(
        column, kuangTitle, tr("主边框[mm]"),
        {{&lineWidthCaption, tr("线宽："), &lineWidthBox, "kuangLineWidth", this,
          &Page::OnChangeMainKuangLineWidth},
         {&widthCaption, tr("宽度："), &widthBox, "kuangWidth", this, &Page::OnChangeMainKuangWidth},
         {&heightCaption, tr("高度："), &heightBox, "kuangHeight", this, &Page::OnChangeMainKuangHeight},
         {&typeCaption, tr("边框类型："), &typeBox, "kuangType", this, &Page::OnChangeKuangStyle},
         {&qieJiaoCaption, tr("切角尺寸："), &qieJiaoBox, "qieJiao", this, &Page::OnChangeQieJiaoSize}});
    qieJiaoCaption.setObjectName("qieJiaoCaption");
    addPageSection(column, chenXianTitle, tr("主边框衬线[mm]"),
                   {{&chenXianWidthCaption, tr("线宽："), &chenXianWidthBox, "chenXianLineWidth",
                     this, &Page::OnChangeChenXianLineWidth},
                    {&chenXianGapCaption, tr("间距："), &chenXianGapBox, "chenXianJianJu", this,
                     &Page::OnChangeChenXianJianJu}});
    addPageSection(column, neiKuangTitle, tr("内边框[mm]"),
                   {{&neiKuangWidthCaption, tr("线宽："), &neiKuangWidthBox, "neiKuangLineWidth",
                     this, &Page::OnChangeNeiKuangLineWidth},
                    {&neiKuangGapCaption, tr("间距："), &neiKuangGapBox, "neiKuangJianJu", this,
                     &Page::OnChangeNeiKuangJianJu}});
    column->addStretch();

    // Widths, heights and gaps stop at zero. The two centre boxes are left out because a centre
    // coordinate may be negative.
    for (MyDoubleSpinBox *box : {&lineWidthBox, &widthBox, &heightBox, &chenXianWidthBox,
                                 &chenXianGapBox, &neiKuangWidthBox, &neiKuangGapBox})
        box->setMinimum(0);
}

// Needs a non-null pKuang; both callers check it before they write.
void KuangProperty::kuangGeometryChanged()
{
    // The pattern lines are generated for the frame's shape and size: make the next
    // drawing generate them for the new frame.
    pKuang->wenLine.bPathValid = false;
    docModified();
}

// The corner size matters to the cut and rounded rectangles only. Hiding the row leaves dQieJiao
// as it is, so the number is still there when such a shape is chosen again.
void KuangProperty::showQieJiaoRow(int kuangType)
{
    const bool show = kuangType == KUANG_QIEJIAO || kuangType == KUANG_YUANJIAO;
    qieJiaoCaption.setVisible(show);
    qieJiaoBox.setVisible(show);
}

// The flag records that a move took place, not where it ended: a centre moved away and back still
// counts as an edit.
void KuangProperty::moveCentre(bool horizontal, double value)
{
    if (!m_pSeal)
        return;
    setCentreAxis(*m_pSeal, horizontal, value);
    docModified();
    bCentreMoved = true;
}

// The member pointer lets the line width, width, height and corner slots share one guard and one
// follow-up, so each of these edits also has the pattern lines generated again.
void KuangProperty::editKuang(double CKuang::*field, double value)
{
    if (!m_pSeal || !pKuang)
        return;
    pKuang->*field = value;
    kuangGeometryChanged();
}

// line is null when the seal has no such line, and the edit is then dropped. The frame keeps its
// shape here, so the pattern lines stay valid and docModified is enough.
void KuangProperty::editLine(CChenLine *line, double CChenLine::*field, double value)
{
    if (!m_pSeal || !line)
        return;
    line->*field = value;
    docModified();
}

// A combo box reports index -1 when nothing is selected, which must not become a type. Picking the
// third entry gives index 2, whose data is KUANG_YUANJIAO, so the corner row appears.
void KuangProperty::OnChangeKuangStyle(int iStyle)
{
    if (!m_pSeal || !pKuang || iStyle < 0)
        return;
    pKuang->kuangType = KUANG_TYPE(typeBox.itemData(iStyle).toInt());
    showQieJiaoRow(pKuang->kuangType);
    kuangGeometryChanged();
}

// The pointers taken here lead into the seal itself and are valid only as long as it lives. With a
// null seal the boxes keep their old numbers, and edits stop at the m_pSeal check.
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
    setQuietlyByData(typeBox, int(pKuang->kuangType));
    setQuietly(qieJiaoBox, pKuang->dQieJiao);
    showQieJiaoRow(pKuang->kuangType);

    // Without a liner its boxes keep the numbers of the seal shown before; editLine ignores edits
    // to them because the pointer is null. The inner line below works the same way.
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

// Takes the live pointers anew together with the copies, so that later comparisons set a part
// against its own earlier state and not against that of another seal.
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

// Parts the seal lacks are skipped. A line gap typed from 0.5 to 0.8 and back to 0.5 leaves no
// difference to report, whereas a centre move does.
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

    // Each changed part gets a record of its own, so undo takes them back one by one. After a
    // centre move and a new width, the centre is recorded first and the frame second; an untouched
    // liner and inner line add nothing.
    if (centreMoved && seal)
        view->recordOperate(new CEditChangeSingleCenter(view, seal, centreSnapshot));
    if (kuang && !sealSameState(*kuang, kuangSnapshot))
        view->recordOperate(new CEditChangeSingleKuang(view, kuang, oldKuang));
    if (chenXian && !sealSameState(*chenXian, chenXianSnapshot))
        view->recordOperate(new CEditChangeSingleChenLine(view, chenXian, chenXianSnapshot));
    if (neiKuang && !sealSameState(*neiKuang, neiKuangSnapshot))
        view->recordOperate(new CEditChangeSingleChenLine(view, neiKuang, neiKuangSnapshot));
    // A second finish without a further move must not record the centre again.
    bCentreMoved = false;
}

// bChangeProValue tests these pointers without looking at m_pSeal, so clearing the seal alone
// would leave it reading parts of a destroyed item.
void KuangProperty::forgetElements()
{
    PropertyBase::forgetElements();
    pKuang = nullptr;
    pChenXian = nullptr;
    pNeiKuang = nullptr;
}
