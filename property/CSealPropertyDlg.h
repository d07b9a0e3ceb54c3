#ifndef CSEALPROPERTYDLG_H
#define CSEALPROPERTYDLG_H

#include "property/PropertyBase.h"
#include "property/mainPage.h"

#include <QDialog>
#include <QStackedWidget>
#include <QVariant>

#if __has_include("property/KuangProperty.h")
#include "property/KuangProperty.h"
#define SEAL_PAGE_KUANG 1
#endif
#if __has_include("property/WenZiProperty.h")
#include "property/WenZiProperty.h"
#define SEAL_PAGE_WENZI 1
#endif
#if __has_include("property/ZhuanlunProperty.h")
#include "property/ZhuanlunProperty.h"
#define SEAL_PAGE_ZHUANLUN 1
#endif
#if __has_include("property/IconProperty.h")
#include "property/IconProperty.h"
#define SEAL_PAGE_ICON 1
#endif
#if __has_include("property/WenXianProperty.h")
#include "property/WenXianProperty.h"
#define SEAL_PAGE_WENXIAN 1
#endif
#if __has_include("property/BianMaProperty.h")
#include "property/BianMaProperty.h"
#define SEAL_PAGE_BIANMA 1
#endif
#if __has_include("property/horizLineProperty.h")
#include "property/horizLineProperty.h"
#define SEAL_PAGE_HORIZ_LINE 1
#endif
#if __has_include("property/VerLineProperty.h")
#include "property/VerLineProperty.h"
#define SEAL_PAGE_VER_LINE 1
#endif
#if __has_include("property/RenYiLineProperty.h")
#include "property/RenYiLineProperty.h"
#define SEAL_PAGE_RENYI_LINE 1
#endif
#if __has_include("property/HuLinePropertye.h")
#include "property/HuLinePropertye.h"
#define SEAL_PAGE_HU_LINE 1
#endif
#if __has_include("property/TableProperty.h")
#include "property/TableProperty.h"
#define SEAL_PAGE_TABLE 1
#endif
#if __has_include("property/StarPropertye.h")
#include "property/StarPropertye.h"
#define SEAL_PAGE_STAR 1
#endif
#if __has_include("property/WenZiWeiTiaoProperty.h")
#include "property/WenZiWeiTiaoProperty.h"
#define SEAL_PAGE_WENZI_WEITIAO 1
#endif
#if __has_include("property/SingleWenZiProperty.h")
#include "property/SingleWenZiProperty.h"
#define SEAL_PAGE_SINGLE_WENZI 1
#endif
#if __has_include("property/ImageSealProperty.h")
#include "property/ImageSealProperty.h"
#define SEAL_PAGE_IMAGE_SEAL 1
#endif

class CMyMdiSubWindow;
class QCloseEvent;
class QGraphicsItem;

// The floating property window: a stack of the element tree (index 0) and the element
// pages. A page becomes current only through OnShowPropertyPage, which hands it its
// element; the stack's page change takes the new page's snapshot and finishes the page
// that is left into undo records. Owns its pages, no seal and no document window.
class CSealPropertyDlg : public QDialog
{
    Q_OBJECT
public:
    explicit CSealPropertyDlg(QWidget *parent = nullptr);
    ~CSealPropertyDlg() override;

    // Reloads the element pages from the single selected item after a document change;
    // no seal (or no item) returns to the element tree.
    void reFresh(QGraphicsItem *item);
    // Returns to the element tree, rebuilds it for the window and hands the window to
    // every page (null rebuilds an empty tree and leaves the pages' window unchanged).
    void OnSubWindowActivated(CMyMdiSubWindow *window);

    QStackedWidget *stack() { return &m_stack; }
    mainPage *treePage() { return &m_mainPage; }

signals:
    void PropertyDlgClose();

public slots:
    void OnShowPropertyPage(Property_Page page, QVariant qv);
    void onPropertyPageChange(int index);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void reloadPages(CSealBase *seal);
    // Keeps a stack slot for a page that is not built into this program.
    void addMissingPage();

    QStackedWidget m_stack;
    mainPage m_mainPage;
#ifdef SEAL_PAGE_KUANG
    KuangProperty m_kuangPage;
#endif
#ifdef SEAL_PAGE_WENZI
    WenZiProperty m_wenZiPage;
#endif
#ifdef SEAL_PAGE_ZHUANLUN
    ZhuanlunProperty m_zhuanLunPage;
#endif
#ifdef SEAL_PAGE_ICON
    IconProperty m_iconPage;
#endif
#ifdef SEAL_PAGE_WENXIAN
    WenXianProperty m_wenXianPage;
#endif
#ifdef SEAL_PAGE_BIANMA
    BianMaProperty m_bianMaPage;
#endif
#ifdef SEAL_PAGE_HORIZ_LINE
    horizLineProperty m_horizLinePage;
#endif
#ifdef SEAL_PAGE_VER_LINE
    VerLineProperty m_verLinePage;
#endif
#ifdef SEAL_PAGE_RENYI_LINE
    RenYiLineProperty m_renYiLinePage;
#endif
#ifdef SEAL_PAGE_HU_LINE
    HuLinePropertye m_huLinePage;
#endif
#ifdef SEAL_PAGE_TABLE
    TableProperty m_tablePage;
#endif
#ifdef SEAL_PAGE_STAR
    StarPropertye m_starPage;
#endif
#ifdef SEAL_PAGE_WENZI_WEITIAO
    WenZiWeiTiaoProperty m_weiTiaoPage;
#endif
#ifdef SEAL_PAGE_SINGLE_WENZI
    SingleWenZiProperty m_singleWenZiPage;
#endif
#ifdef SEAL_PAGE_IMAGE_SEAL
    ImageSealProperty m_imageSealPage;
#endif
    int m_curIndex;
    // Page widget per Property_Page value (null for a missing page).
    QWidget *m_pageOf[15];
};

#endif
