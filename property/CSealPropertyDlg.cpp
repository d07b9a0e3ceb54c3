#include "property/CSealPropertyDlg.h"

#include "core/CBianMa.h"
#include "core/CSealBase.h"
#include "core/CWenZi.h"
#include "core/CZhuanLun.h"
#include "document/CMyMdiSubWindow.h"
#include "seals/CZhuHeSeal.h"

#include <QCloseEvent>
#include <QMetaType>

#include <algorithm>
#include <QVBoxLayout>

namespace {

// The pointer a page request carries, or null when the variant holds another type.
template<typename T>
T *elementOf(const QVariant &qv)
{
    if (qv.metaType() != QMetaType::fromType<T *>())
        return nullptr;
    return qv.value<T *>();
}

} // namespace

CSealPropertyDlg::CSealPropertyDlg(QWidget *parent)
    : QDialog(parent)
    , m_curIndex(0)
{
    PropertyBase::registerPageType();
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::CustomizeWindowHint);
    setWindowFlag(Qt::WindowCloseButtonHint, true);
    setWindowTitle(tr("印章属性"));
    setFixedWidth(200);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    setContentsMargins(0, 0, 0, 0);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(&m_stack);

    for (QWidget *&page : m_pageOf)
        page = nullptr;
    m_stack.addWidget(&m_mainPage);
    // Stack order; the star and table pages stand in the reverse of their page numbers.
    const auto add = [this](QWidget *page, Property_Page value) {
        if (!page)
            page = new QWidget(&m_stack); // slot of a page this build lacks
        else
            m_pageOf[value] = page;
        m_stack.addWidget(page);
    };
    QWidget *none = nullptr;
#ifdef SEAL_PAGE_KUANG
    add(&m_kuangPage, PAGE_KUANG);
#else
    add(none, PAGE_KUANG);
#endif
#ifdef SEAL_PAGE_WENZI
    add(&m_wenZiPage, PAGE_WENZI);
#else
    add(none, PAGE_WENZI);
#endif
#ifdef SEAL_PAGE_ZHUANLUN
    add(&m_zhuanLunPage, PAGE_ZHUANLUN);
#else
    add(none, PAGE_ZHUANLUN);
#endif
#ifdef SEAL_PAGE_ICON
    add(&m_iconPage, PAGE_ICON);
#else
    add(none, PAGE_ICON);
#endif
#ifdef SEAL_PAGE_WENXIAN
    add(&m_wenXianPage, PAGE_WENXIAN);
#else
    add(none, PAGE_WENXIAN);
#endif
#ifdef SEAL_PAGE_BIANMA
    add(&m_bianMaPage, PAGE_BIANMA);
#else
    add(none, PAGE_BIANMA);
#endif
#ifdef SEAL_PAGE_HORIZ_LINE
    add(&m_horizLinePage, PAGE_HORIZ_LINE);
#else
    add(none, PAGE_HORIZ_LINE);
#endif
#ifdef SEAL_PAGE_VER_LINE
    add(&m_verLinePage, PAGE_VER_LINE);
#else
    add(none, PAGE_VER_LINE);
#endif
#ifdef SEAL_PAGE_RENYI_LINE
    add(&m_renYiLinePage, PAGE_RENYI_LINE);
#else
    add(none, PAGE_RENYI_LINE);
#endif
#ifdef SEAL_PAGE_HU_LINE
    add(&m_huLinePage, PAGE_HU_LINE);
#else
    add(none, PAGE_HU_LINE);
#endif
#ifdef SEAL_PAGE_TABLE
    add(&m_tablePage, PAGE_TABLE);
#else
    add(none, PAGE_TABLE);
#endif
#ifdef SEAL_PAGE_STAR
    add(&m_starPage, PAGE_STAR);
#else
    add(none, PAGE_STAR);
#endif
#ifdef SEAL_PAGE_WENZI_WEITIAO
    add(&m_weiTiaoPage, PAGE_WENZI_WEITIAO);
#else
    add(none, PAGE_WENZI_WEITIAO);
#endif
#ifdef SEAL_PAGE_SINGLE_WENZI
    add(&m_singleWenZiPage, PAGE_SINGLE_WENZI);
#else
    add(none, PAGE_SINGLE_WENZI);
#endif
#ifdef SEAL_PAGE_IMAGE_SEAL
    add(&m_imageSealPage, PAGE_IMAGE_SEAL);
#else
    add(none, PAGE_IMAGE_SEAL);
#endif

    m_curIndex = 0;
    connect(&m_mainPage, &mainPage::ShowPropertyPage, this, &CSealPropertyDlg::OnShowPropertyPage);
    connect(&m_stack, &QStackedWidget::currentChanged, this, &CSealPropertyDlg::onPropertyPageChange);
}

CSealPropertyDlg::~CSealPropertyDlg()
{
    // The pages are members: take them out of the stack before they go, so that the
    // stack neither deletes them nor reports page changes while the window is torn down.
    disconnect(&m_stack, nullptr, this, nullptr);
    while (m_stack.count() > 0) {
        QWidget *page = m_stack.widget(m_stack.count() - 1);
        m_stack.removeWidget(page);
        page->setParent(nullptr);
        if (page != &m_mainPage && !std::count(std::begin(m_pageOf), std::end(m_pageOf), page))
            delete page;
    }
}

void CSealPropertyDlg::OnShowPropertyPage(Property_Page page, QVariant qv)
{
    const int value = page;
    if (value < 0 || value > 14)
        return;
    QWidget *widget = m_pageOf[value];
    if (!widget)
        return;
    // Pages handed an element keep the seal of the node that was opened, not the one
    // of the last document change, so that they never act on an item of another time.
    CSealBase *treeSeal = m_mainPage.getCurSeal();
    switch (page) {
#ifdef SEAL_PAGE_KUANG
    case PAGE_KUANG:
        m_kuangPage.reFresh(elementOf<CSealBase>(qv));
        break;
#endif
#ifdef SEAL_PAGE_WENZI
    case PAGE_WENZI:
        m_wenZiPage.PropertyBase::reFresh(treeSeal);
        m_wenZiPage.OnSelected(elementOf<CWenZi>(qv));
        break;
#endif
#ifdef SEAL_PAGE_ZHUANLUN
    case PAGE_ZHUANLUN:
        m_zhuanLunPage.PropertyBase::reFresh(treeSeal);
        m_zhuanLunPage.OnSelected(elementOf<CZhuanLun>(qv));
        break;
#endif
#ifdef SEAL_PAGE_ICON
    case PAGE_ICON:
        m_iconPage.reFresh(elementOf<CSealBase>(qv));
        break;
#endif
#ifdef SEAL_PAGE_WENXIAN
    case PAGE_WENXIAN:
        m_wenXianPage.reFresh(elementOf<CSealBase>(qv));
        break;
#endif
#ifdef SEAL_PAGE_BIANMA
    case PAGE_BIANMA:
        m_bianMaPage.PropertyBase::reFresh(treeSeal);
        m_bianMaPage.OnSelected(elementOf<CBianMa>(qv));
        break;
#endif
#ifdef SEAL_PAGE_HORIZ_LINE
    case PAGE_HORIZ_LINE:
        m_horizLinePage.reFresh(elementOf<CSealBase>(qv));
        break;
#endif
#ifdef SEAL_PAGE_VER_LINE
    case PAGE_VER_LINE:
        m_verLinePage.reFresh(elementOf<CSealBase>(qv));
        break;
#endif
#ifdef SEAL_PAGE_RENYI_LINE
    case PAGE_RENYI_LINE:
        m_renYiLinePage.reFresh(elementOf<CSealBase>(qv));
        break;
#endif
#ifdef SEAL_PAGE_HU_LINE
    case PAGE_HU_LINE:
        m_huLinePage.reFresh(elementOf<CSealBase>(qv));
        break;
#endif
#ifdef SEAL_PAGE_STAR
    case PAGE_STAR:
        m_starPage.reFresh(elementOf<CSealBase>(qv));
        break;
#endif
#ifdef SEAL_PAGE_TABLE
    case PAGE_TABLE:
        m_tablePage.reFresh(elementOf<CSealBase>(qv));
        break;
#endif
#ifdef SEAL_PAGE_WENZI_WEITIAO
    case PAGE_WENZI_WEITIAO:
        m_weiTiaoPage.PropertyBase::reFresh(treeSeal);
        m_weiTiaoPage.OnSelected(elementOf<CWenZi>(qv));
        break;
#endif
#ifdef SEAL_PAGE_SINGLE_WENZI
    case PAGE_SINGLE_WENZI:
        m_singleWenZiPage.OnSelected(elementOf<CSealBase>(qv));
        break;
#endif
#ifdef SEAL_PAGE_IMAGE_SEAL
    case PAGE_IMAGE_SEAL:
        m_imageSealPage.reFresh(static_cast<QGraphicsItem *>(elementOf<CSealBase>(qv)));
        break;
#endif
    default:
        break;
    }
    Q_UNUSED(treeSeal)
    m_stack.setCurrentWidget(widget);
}

void CSealPropertyDlg::onPropertyPageChange(int index)
{
    if (m_curIndex > 0) {
        if (auto *left = qobject_cast<PropertyBase *>(m_stack.widget(m_curIndex)))
            left->pageSheZhiFinish();
    }
    if (auto *entered = qobject_cast<PropertyBase *>(m_stack.widget(index)))
        entered->saveInitValue();
    m_curIndex = index;
}

void CSealPropertyDlg::reFresh(QGraphicsItem *item)
{
    if (auto *seal = dynamic_cast<CSealBase *>(item)) {
        reloadPages(seal);
        return;
    }
    if (auto *group = dynamic_cast<CZhuHeSeal *>(item)) {
        CSealBase *member = m_mainPage.getCurSeal();
        if (member && group->bContain(member))
            reloadPages(member);
        return;
    }
    m_stack.setCurrentIndex(0);
}

void CSealPropertyDlg::reloadPages(CSealBase *seal)
{
#ifdef SEAL_PAGE_KUANG
    m_kuangPage.reFresh(seal);
#endif
#ifdef SEAL_PAGE_WENZI
    m_wenZiPage.reFresh(seal);
#endif
#ifdef SEAL_PAGE_ZHUANLUN
    m_zhuanLunPage.PropertyBase::reFresh(seal);
#endif
#ifdef SEAL_PAGE_ICON
    m_iconPage.reFresh(seal);
#endif
#ifdef SEAL_PAGE_WENXIAN
    m_wenXianPage.reFresh(seal);
#endif
#ifdef SEAL_PAGE_BIANMA
    m_bianMaPage.reFresh(seal);
#endif
#ifdef SEAL_PAGE_HORIZ_LINE
    m_horizLinePage.reFresh(seal);
#endif
#ifdef SEAL_PAGE_VER_LINE
    m_verLinePage.reFresh(seal);
#endif
#ifdef SEAL_PAGE_RENYI_LINE
    m_renYiLinePage.reFresh(seal);
#endif
#ifdef SEAL_PAGE_HU_LINE
    m_huLinePage.reFresh(seal);
#endif
#ifdef SEAL_PAGE_TABLE
    m_tablePage.reFresh(seal);
#endif
#ifdef SEAL_PAGE_STAR
    m_starPage.reFresh(seal);
#endif
#ifdef SEAL_PAGE_WENZI_WEITIAO
    m_weiTiaoPage.PropertyBase::reFresh(seal);
#endif
#ifdef SEAL_PAGE_SINGLE_WENZI
    m_singleWenZiPage.reFresh(seal);
#endif
#ifdef SEAL_PAGE_IMAGE_SEAL
    m_imageSealPage.reFresh(static_cast<QGraphicsItem *>(seal));
#endif
    Q_UNUSED(seal)
}

void CSealPropertyDlg::OnSubWindowActivated(CMyMdiSubWindow *window)
{
    m_stack.setCurrentIndex(0);
    m_mainPage.OnSubWindowActivated(window);
    for (int value = 0; value < 15; ++value) {
        if (value == PAGE_IMAGE_SEAL)
            continue;
        if (auto *page = qobject_cast<PropertyBase *>(m_pageOf[value]))
            page->PropertyBase::OnSubWindowActivated(window);
    }
#ifdef SEAL_PAGE_IMAGE_SEAL
    m_imageSealPage.OnSubWindowActivated(window);
#endif
}

void CSealPropertyDlg::closeEvent(QCloseEvent *event)
{
    QDialog::closeEvent(event);
    emit PropertyDlgClose();
}
