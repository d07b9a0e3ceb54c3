#ifndef CSEALPROPERTYDLG_H
#define CSEALPROPERTYDLG_H

#include "property/BianMaProperty.h"
#include "property/HuLinePropertye.h"
#include "property/IconProperty.h"
#include "property/ImageSealProperty.h"
#include "property/KuangProperty.h"
#include "property/PropertyBase.h"
#include "property/RenYiLineProperty.h"
#include "property/SingleWenZiProperty.h"
#include "property/StarPropertye.h"
#include "property/TableProperty.h"
#include "property/VerLineProperty.h"
#include "property/WenXianProperty.h"
#include "property/WenZiProperty.h"
#include "property/WenZiWeiTiaoProperty.h"
#include "property/ZhuanlunProperty.h"
#include "property/horizLineProperty.h"
#include "property/mainPage.h"

#include <QDialog>
#include <QStackedWidget>
#include <QVariant>

#include <functional>


class CMyMdiSubWindow;
class QCloseEvent;
class QKeyEvent;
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

    // Whether the open element page holds an edit for window's history that is not
    // recorded yet (undo then finishes the page first and takes the edit back).
    bool hasPendingEdit(CMyMdiSubWindow *window);
    // Another command (the quick-settings bar, the font box, an emblem from the library or
    // a file) is about to change the selected item without a record: the open page records
    // its edits so far. When the change is made, the page takes its snapshot again, so
    // that no record of the visit takes that change back.
    void commitOpenPage();
    void restartOpenPage();

    QStackedWidget *stack() { return &m_stack; }
    mainPage *treePage() { return &m_mainPage; }

signals:
    void PropertyDlgClose();

public slots:
    void OnShowPropertyPage(Property_Page page, QVariant qv);
    void onPropertyPageChange(int index);

protected:
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void reloadPages(CSealBase *seal);

    QStackedWidget m_stack;
    mainPage m_mainPage;
    KuangProperty m_kuangPage;
    WenZiProperty m_wenZiPage;
    ZhuanlunProperty m_zhuanLunPage;
    IconProperty m_iconPage;
    WenXianProperty m_wenXianPage;
    BianMaProperty m_bianMaPage;
    horizLineProperty m_horizLinePage;
    VerLineProperty m_verLinePage;
    RenYiLineProperty m_renYiLinePage;
    HuLinePropertye m_huLinePage;
    TableProperty m_tablePage;
    StarPropertye m_starPage;
    WenZiWeiTiaoProperty m_weiTiaoPage;
    SingleWenZiProperty m_singleWenZiPage;
    ImageSealProperty m_imageSealPage;
    int m_curIndex;
    // A page of the stack, its Property_Page value and how it takes the element of a
    // request.
    struct PageEntry
    {
        QWidget *widget;
        Property_Page value;
        std::function<void(const QVariant &)> show;
    };
    PageEntry m_pageOf[15];
};

#endif
