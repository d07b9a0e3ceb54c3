#include "property/CSealPropertyDlg.h"

#include "core/CBianMa.h"
#include "core/CSealBase.h"
#include "core/CWenZi.h"
#include "core/CZhuanLun.h"
#include "document/CMyMdiSubWindow.h"
#include "seals/CZhuHeSeal.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMetaType>

#include <utility>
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

    // Stack order; the star and table pages stand in the reverse of their page numbers.
    const std::pair<QWidget *, Property_Page> pages[] = {
        {&m_kuangPage, PAGE_KUANG},
        {&m_wenZiPage, PAGE_WENZI},
        {&m_zhuanLunPage, PAGE_ZHUANLUN},
        {&m_iconPage, PAGE_ICON},
        {&m_wenXianPage, PAGE_WENXIAN},
        {&m_bianMaPage, PAGE_BIANMA},
        {&m_horizLinePage, PAGE_HORIZ_LINE},
        {&m_verLinePage, PAGE_VER_LINE},
        {&m_renYiLinePage, PAGE_RENYI_LINE},
        {&m_huLinePage, PAGE_HU_LINE},
        {&m_tablePage, PAGE_TABLE},
        {&m_starPage, PAGE_STAR},
        {&m_weiTiaoPage, PAGE_WENZI_WEITIAO},
        {&m_singleWenZiPage, PAGE_SINGLE_WENZI},
        {&m_imageSealPage, PAGE_IMAGE_SEAL},
    };
    m_stack.addWidget(&m_mainPage);
    for (const auto &[page, value] : pages) {
        m_pageOf[value] = page;
        m_stack.addWidget(page);
    }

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
    }
}

void CSealPropertyDlg::OnShowPropertyPage(Property_Page page, QVariant qv)
{
    const int value = page;
    if (value < 0 || value > 14)
        return;
    QWidget *widget = m_pageOf[value];
    // Pages handed an element keep the seal of the node that was opened, not the one
    // of the last document change, so that they never act on an item of another time.
    CSealBase *treeSeal = m_mainPage.getCurSeal();
    switch (page) {
    case PAGE_KUANG:
        m_kuangPage.reFresh(elementOf<CSealBase>(qv));
        break;
    case PAGE_WENZI:
        // The page's own loading: a name seal shows no ring rows.
        m_wenZiPage.reFresh(treeSeal);
        m_wenZiPage.OnSelected(elementOf<CWenZi>(qv));
        break;
    case PAGE_ZHUANLUN:
        m_zhuanLunPage.PropertyBase::reFresh(treeSeal);
        m_zhuanLunPage.OnSelected(elementOf<CZhuanLun>(qv));
        break;
    case PAGE_ICON:
        m_iconPage.reFresh(elementOf<CSealBase>(qv));
        break;
    case PAGE_WENXIAN:
        m_wenXianPage.reFresh(elementOf<CSealBase>(qv));
        break;
    case PAGE_BIANMA:
        m_bianMaPage.PropertyBase::reFresh(treeSeal);
        m_bianMaPage.OnSelected(elementOf<CBianMa>(qv));
        break;
    case PAGE_HORIZ_LINE:
        m_horizLinePage.reFresh(elementOf<CSealBase>(qv));
        break;
    case PAGE_VER_LINE:
        m_verLinePage.reFresh(elementOf<CSealBase>(qv));
        break;
    case PAGE_RENYI_LINE:
        m_renYiLinePage.reFresh(elementOf<CSealBase>(qv));
        break;
    case PAGE_HU_LINE:
        m_huLinePage.reFresh(elementOf<CSealBase>(qv));
        break;
    case PAGE_STAR:
        m_starPage.reFresh(elementOf<CSealBase>(qv));
        break;
    case PAGE_TABLE:
        m_tablePage.reFresh(elementOf<CSealBase>(qv));
        break;
    case PAGE_WENZI_WEITIAO:
        m_weiTiaoPage.PropertyBase::reFresh(treeSeal);
        m_weiTiaoPage.OnSelected(elementOf<CWenZi>(qv));
        break;
    case PAGE_SINGLE_WENZI:
        m_singleWenZiPage.OnSelected(elementOf<CSealBase>(qv));
        break;
    case PAGE_IMAGE_SEAL:
        m_imageSealPage.reFresh(static_cast<QGraphicsItem *>(elementOf<CSealBase>(qv)));
        break;
    }
    // The tree hands the focus to the window, not to the page widget: a page that held
    // the focus itself would finish its visit on the first click into one of its boxes.
    QWidget *focused = QApplication::focusWidget();
    if (focused && m_mainPage.isAncestorOf(focused))
        m_stack.setFocus(Qt::OtherFocusReason);
    m_stack.setCurrentWidget(widget);
}

void CSealPropertyDlg::onPropertyPageChange(int index)
{
    if (m_curIndex > 0) {
        if (auto *left = qobject_cast<PropertyBase *>(m_stack.widget(m_curIndex)))
            left->finishVisit();
    }
    if (auto *entered = qobject_cast<PropertyBase *>(m_stack.widget(index)))
        entered->startVisit();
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
    m_kuangPage.reFresh(seal);
    m_wenZiPage.reFresh(seal);
    m_zhuanLunPage.PropertyBase::reFresh(seal);
    m_iconPage.reFresh(seal);
    m_wenXianPage.reFresh(seal);
    m_bianMaPage.reFresh(seal);
    m_horizLinePage.reFresh(seal);
    m_verLinePage.reFresh(seal);
    m_renYiLinePage.reFresh(seal);
    m_huLinePage.reFresh(seal);
    m_tablePage.reFresh(seal);
    m_starPage.reFresh(seal);
    m_weiTiaoPage.PropertyBase::reFresh(seal);
    m_singleWenZiPage.reFresh(seal);
    m_imageSealPage.reFresh(static_cast<QGraphicsItem *>(seal));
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
    m_imageSealPage.OnSubWindowActivated(window);
}

bool CSealPropertyDlg::hasPendingEdit(CMyMdiSubWindow *window)
{
    auto *page = qobject_cast<PropertyBase *>(m_stack.currentWidget());
    return window && page && m_stack.currentIndex() > 0 && page->getWnd() == window
        && page->bChangeProValue();
}

void CSealPropertyDlg::dropOpenVisit()
{
    if (auto *page = qobject_cast<PropertyBase *>(m_stack.currentWidget()))
        page->dropVisit();
}

void CSealPropertyDlg::closeEvent(QCloseEvent *event)
{
    QDialog::closeEvent(event);
    emit PropertyDlgClose();
}
