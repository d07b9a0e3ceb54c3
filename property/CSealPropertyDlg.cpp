#include "property/CSealPropertyDlg.h"

#include "core/CBianMa.h"
#include "core/CSealBase.h"
#include "core/CWenZi.h"
#include "core/CZhuanLun.h"
#include "document/CMyMdiSubWindow.h"
#include "seals/CZhuHeSeal.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMetaType>
#include <QVBoxLayout>

#include <functional>

namespace {

// The pointer a page request carries, or null when the variant holds another type.
template<typename T>
T *elementOf(const QVariant &qv)
{
    if (qv.metaType() != QMetaType::fromType<T *>())
        return nullptr;
    return qv.value<T *>();
}

// How a page takes a request for the item of its node.
template <typename Page>
std::function<void(const QVariant &)> showsSeal(Page &page)
{
    return [&page](const QVariant &qv) { page.reFresh(elementOf<CSealBase>(qv)); };
}

// How a page takes a request for one element of type T. It keeps the seal of the node
// that was opened, not the one of the last document change, so that it never acts on an
// item of another time.
template <typename T, typename Page>
std::function<void(const QVariant &)> showsElement(Page &page, const mainPage &tree)
{
    return [&page, &tree](const QVariant &qv) {
        page.PropertyBase::reFresh(tree.getCurSeal());
        page.OnSelected(elementOf<T>(qv));
    };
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
    const PageEntry pages[] = {
        {&m_kuangPage, PAGE_KUANG, showsSeal(m_kuangPage)},
        {&m_wenZiPage, PAGE_WENZI,
         [this](const QVariant &qv) {
             // The page's own loading: a name seal shows no ring rows.
             m_wenZiPage.reFresh(m_mainPage.getCurSeal());
             m_wenZiPage.OnSelected(elementOf<CWenZi>(qv));
         }},
        {&m_zhuanLunPage, PAGE_ZHUANLUN, showsElement<CZhuanLun>(m_zhuanLunPage, m_mainPage)},
        {&m_iconPage, PAGE_ICON, showsSeal(m_iconPage)},
        {&m_wenXianPage, PAGE_WENXIAN, showsSeal(m_wenXianPage)},
        {&m_bianMaPage, PAGE_BIANMA, showsElement<CBianMa>(m_bianMaPage, m_mainPage)},
        {&m_horizLinePage, PAGE_HORIZ_LINE, showsSeal(m_horizLinePage)},
        {&m_verLinePage, PAGE_VER_LINE, showsSeal(m_verLinePage)},
        {&m_renYiLinePage, PAGE_RENYI_LINE, showsSeal(m_renYiLinePage)},
        {&m_huLinePage, PAGE_HU_LINE, showsSeal(m_huLinePage)},
        {&m_tablePage, PAGE_TABLE, showsSeal(m_tablePage)},
        {&m_starPage, PAGE_STAR, showsSeal(m_starPage)},
        {&m_weiTiaoPage, PAGE_WENZI_WEITIAO, showsElement<CWenZi>(m_weiTiaoPage, m_mainPage)},
        {&m_singleWenZiPage, PAGE_SINGLE_WENZI,
         [this](const QVariant &qv) { m_singleWenZiPage.OnSelected(elementOf<CSealBase>(qv)); }},
        {&m_imageSealPage, PAGE_IMAGE_SEAL, showsSeal(m_imageSealPage)},
    };
    m_stack.addWidget(&m_mainPage);
    for (const PageEntry &entry : pages) {
        m_pageOf[entry.value] = entry;
        m_stack.addWidget(entry.widget);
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
    const PageEntry &entry = m_pageOf[value];
    entry.show(qv);
    // The tree hands the focus to the window, not to the page widget: a page that held
    // the focus itself would finish its visit on the first click into one of its boxes.
    QWidget *focused = QApplication::focusWidget();
    if (focused && m_mainPage.isAncestorOf(focused))
        m_stack.setFocus(Qt::OtherFocusReason);
    m_stack.setCurrentWidget(entry.widget);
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
        if (auto *page = qobject_cast<PropertyBase *>(m_pageOf[value].widget))
            page->PropertyBase::OnSubWindowActivated(window);
    }
    m_imageSealPage.OnSubWindowActivated(window);
}

bool CSealPropertyDlg::hasPendingEdit(CMyMdiSubWindow *window)
{
    auto *page = qobject_cast<PropertyBase *>(m_stack.currentWidget());
    return window && page && m_stack.currentIndex() > 0 && page->getWnd() == window
        && page->hasUnrecordedEdit();
}

void CSealPropertyDlg::commitOpenPage()
{
    if (m_stack.currentIndex() > 0) {
        if (auto *page = qobject_cast<PropertyBase *>(m_stack.currentWidget()))
            page->commitVisit();
    }
}

void CSealPropertyDlg::restartOpenPage()
{
    if (m_stack.currentIndex() > 0) {
        if (auto *page = qobject_cast<PropertyBase *>(m_stack.currentWidget()))
            page->restartVisit();
    }
}

void CSealPropertyDlg::closeEvent(QCloseEvent *event)
{
    // The open page stays current for the next showing; its edits so far become steps of
    // the history now, not whenever the hidden page is left.
    if (m_stack.currentIndex() > 0) {
        if (auto *page = qobject_cast<PropertyBase *>(m_stack.currentWidget()))
            page->commitVisit();
    }
    QDialog::closeEvent(event);
    emit PropertyDlgClose();
}

void CSealPropertyDlg::keyPressEvent(QKeyEvent *event)
{
    // The dialog's own Esc only hides the window: close it as its close button does.
    if (event->matches(QKeySequence::Cancel)) {
        close();
        return;
    }
    QDialog::keyPressEvent(event);
}
