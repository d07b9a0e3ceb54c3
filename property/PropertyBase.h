#ifndef PROPERTYBASE_H
#define PROPERTYBASE_H

#include "property/MyDoubleSpinBox.h"
#include "property/MyQLabel.h"
#include "property/MySpinBox.h"
#include "property/MyTextEdit.h"
#include "property/PropertyTitle.h"

#include <QCheckBox>
#include <QMetaType>
#include <QPointer>
#include <QPushButton>
#include <QWidget>

class CMyMdiSubWindow;
class CSealBase;
class QBoxLayout;
class QFocusEvent;

// The element page that shows one element; travels with the element (a QVariant
// holding one pointer) in CSealPropertyDlg's page requests.
enum Property_Page : qint32 {
    PAGE_KUANG = 0,
    PAGE_WENZI = 1,
    PAGE_ZHUANLUN = 2,
    PAGE_ICON = 3,
    PAGE_WENXIAN = 4,
    PAGE_BIANMA = 5,
    PAGE_HORIZ_LINE = 6,
    PAGE_VER_LINE = 7,
    PAGE_RENYI_LINE = 8,
    PAGE_HU_LINE = 9,
    PAGE_STAR = 10,
    PAGE_TABLE = 11,
    PAGE_WENZI_WEITIAO = 12,
    PAGE_SINGLE_WENZI = 13,
    PAGE_IMAGE_SEAL = 14
};
Q_DECLARE_METATYPE(Property_Page)

// Base of every page of the property window. The window loads a page (reFresh or the
// page's own OnSelected), takes its snapshot when it becomes current (saveInitValue)
// and finishes it into undo records when it is left (pageSheZhiFinish); a focus-out of
// the page widget itself finishes it too when bChangeProValue() says so. Holds the
// page's seal and document window (neither owned) and the custom effect (ink texture)
// controls, which change the seal without undo records.
class PropertyBase : public QWidget
{
    Q_OBJECT
public:
    explicit PropertyBase(QWidget *parent = nullptr);
    ~PropertyBase() override;

    // Stores the seal (null allowed) and loads the custom effect controls without
    // running their handlers. Every page's own reFresh begins with this one.
    void reFresh(CSealBase *seal);
    // A non-null window becomes the page's document window; null changes nothing. A page
    // handed another window, or whose window is destroyed, forgets the elements it held
    // (they belong to that window's items).
    void OnSubWindowActivated(CMyMdiSubWindow *window);
    // The window's page protocol. startVisit takes the snapshot (saveInitValue);
    // finishVisit, when the window turns away, finishes the page (pageSheZhiFinish) once.
    // commitVisit records the edits so far while the page stays current (a focus-out of
    // the page widget, closing the window) and takes the snapshot again, so that each
    // record of a visit takes back what was edited since the one before.
    void startVisit();
    void finishVisit();
    void commitVisit();
    // Takes the snapshot again during a visit: a change made meanwhile by another command
    // without a record is then no part of the visit's records.
    void restartVisit();
    // Whether finishing the visit would record an edit; undo and redo ask it to offer
    // undo early and to keep such a visit. Pages whose bChangeProValue() does not tell
    // (it also decides whether a focus-out finishes the page) answer from their own flags.
    virtual bool hasUnrecordedEdit() { return bChangeProValue(); }

    CSealBase *getSeal() const { return m_pSeal; }
    CMyMdiSubWindow *getWnd() const;

    // Registers Property_Page with the meta-type system under its own name.
    static void registerPageType();
    // The number of the next built-in texture (101 to 114), shared by all pages.
    static int nextZhiWen();

public slots:
    virtual void saveInitValue();
    virtual bool bChangeProValue();
    virtual void pageSheZhiFinish();
    // Drops every pointer into the items of a document (the page's seal and elements).
    virtual void forgetElements();

    void OnChangeMiduNum(int iMidu);
    void OnDingZhi(bool bChecked);
    void OnChangeZhiWen(bool);
    void OnSetOtherZhiWen(bool);
    void OnClearZhiWen(bool);

protected:
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

    // Lays the custom effect group out at the end of a page's column: header "定制效果",
    // the density row (its box's minimum becomes 1), the enable box and the three
    // buttons. The page adds its closing stretch after it.
    void addCustomEffectGroup(QBoxLayout *column);
    // After a handler wrote into the live item: its cached picture is dropped (also for a
    // member of a group, which the document window does not reset), then
    // setDocModidy(true) and updateView().
    void docModified();
    // An open-file dialog for a picture, from the application's folder; empty when
    // cancelled.
    QString askPicturePath(const QString &caption);
    // True when path decodes as a picture; otherwise a "警告" box names the file.
    bool isReadablePicture(const QString &path);

    // Created without a parent; a page that shows one puts it into its own layout.
    MyTextEdit m_textEdit;            // text field of the pages that edit a text
    PropertyTitle m_dingZhiTitle;     // header of the custom effect group
    MyQLabel m_miDuLabel;             // "贴图密度："
    MySpinBox m_miDuSpin;             // ink density
    QCheckBox m_dingZhiCheck;         // "启用定制效果"
    QPushButton m_zhiWenButton;       // "指纹": the next built-in texture
    QPushButton m_otherZhiWenButton;  // "其他...": a texture from a file
    QPushButton m_clearZhiWenButton;  // "清除"

    CSealBase *m_pSeal;
    // Clears itself when the document window is destroyed, so that a page never
    // records into the history of a closed document.
    QPointer<CMyMdiSubWindow> m_pWnd;

private:
    void updateClearButton();
    void recordVisit();

    // The page is current in the window and its visit not finished.
    bool m_bInVisit = false;
    // A finish is handing its records over (each reloads the pages).
    bool m_bRecording = false;
};

#endif
