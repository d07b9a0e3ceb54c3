/*
 * Drives a property page through its visit and applies the ink texture controls to the live seal.
 * A visit opens with a snapshot and ends in recordVisit, which calls the page's own
 * pageSheZhiFinish; two flags, one for the visit and one for recording, keep reloads caused by the
 * records from starting a second recording. The texture handlers follow one path: check the seal,
 * write into it, then docModified drops its cached picture and has the window reload and repaint.
 * The texture counter is shared by all pages.
 */
#include "property/PropertyBase.h"

#include "core/CSealBase.h"
#include "core/sealimage.h"
#include "document/CMyMdiSubWindow.h"
#include "document/DialogSeam.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QSignalBlocker>

namespace {

// Number of the next built-in texture, for the whole run: successive presses on any
// page and for any seal cycle through the fourteen textures 101 to 114.
int s_zhiWenNumber = 101;

} // namespace

PropertyBase::PropertyBase(QWidget *parent)
    : QWidget(parent)
    , m_pSeal(nullptr)
{
    m_textEdit.setStyleSheet(QStringLiteral("color:red"));
    m_dingZhiTitle.setTitle(tr("定制效果"));
    m_miDuLabel.setText(tr("贴图密度："));
    m_dingZhiCheck.setText(tr("启用定制效果"));
    m_zhiWenButton.setText(tr("指纹"));
    m_otherZhiWenButton.setText(tr("其他..."));
    m_clearZhiWenButton.setText(tr("清除"));
    // The density box keeps the last value entered on the page; it starts at 1.
    {
        const QSignalBlocker blocker(m_miDuSpin);
        m_miDuSpin.setValue(1);
    }
    // The window is a dialog: Enter in a number box must not press a page button.
    for (QPushButton *button : {&m_zhiWenButton, &m_otherZhiWenButton, &m_clearZhiWenButton})
        button->setAutoDefault(false);
    // The buttons stay off until reFresh brings a seal whose custom effect is switched on.
    m_zhiWenButton.setEnabled(false);
    m_otherZhiWenButton.setEnabled(false);
    m_clearZhiWenButton.setEnabled(false);
    // Lets the page widget itself take focus by click or Tab; focusOutEvent depends on that, since
    // the boxes inside receive their own focus events.
    setFocusPolicy(Qt::StrongFocus);

    connect(&m_miDuSpin, qOverload<int>(&QSpinBox::valueChanged), this,
            &PropertyBase::OnChangeMiduNum);
    // Bound to clicked, which setChecked does not emit, so only the user's action reaches
    // OnDingZhi.
    connect(&m_dingZhiCheck, &QCheckBox::clicked, this, &PropertyBase::OnDingZhi);
    connect(&m_zhiWenButton, &QPushButton::clicked, this, &PropertyBase::OnChangeZhiWen);
    connect(&m_otherZhiWenButton, &QPushButton::clicked, this, &PropertyBase::OnSetOtherZhiWen);
    connect(&m_clearZhiWenButton, &QPushButton::clicked, this, &PropertyBase::OnClearZhiWen);
}

PropertyBase::~PropertyBase() = default;

CMyMdiSubWindow *PropertyBase::getWnd() const
{
    return m_pWnd;
}

void PropertyBase::registerPageType()
{
    qRegisterMetaType<Property_Page>("Property_Page");
}

int PropertyBase::nextZhiWen()
{
    return s_zhiWenNumber;
}

// A null seal unchecks the box and disables all three buttons. The density box is left alone and
// is not loaded from the seal.
void PropertyBase::reFresh(CSealBase *seal)
{
    m_pSeal = seal;
    const bool on = seal && seal->bKuoZhanYinNi;
    {
        const QSignalBlocker blocker(m_dingZhiCheck);
        m_dingZhiCheck.setChecked(on);
    }
    m_zhiWenButton.setEnabled(on);
    m_otherZhiWenButton.setEnabled(on);
    updateClearButton();
}

void PropertyBase::OnSubWindowActivated(CMyMdiSubWindow *window)
{
    if (!window || window == m_pWnd)
        return;
    // Without this, the later destruction of the former window would make the page forget elements
    // of the new one.
    if (m_pWnd)
        disconnect(m_pWnd, &QObject::destroyed, this, &PropertyBase::forgetElements);
    // Virtual, so a derived page drops its own element pointers here as well, before the new
    // window is stored.
    forgetElements();
    m_pWnd = window;
    connect(window, &QObject::destroyed, this, &PropertyBase::forgetElements);
}

void PropertyBase::forgetElements()
{
    m_pSeal = nullptr;
}

void PropertyBase::startVisit()
{
    m_bInVisit = true;
    saveInitValue();
}

// Called while a record is being handed over, it only ends the visit; commitVisit then sees the
// cleared flag and takes no new snapshot.
void PropertyBase::finishVisit()
{
    // Cleared first: the records reload the pages, which may turn the window again.
    if (!m_bInVisit)
        return;
    m_bInVisit = false;
    if (!m_bRecording)
        recordVisit();
}

void PropertyBase::commitVisit()
{
    if (!m_bInVisit || m_bRecording)
        return;
    recordVisit();
    // The window may have turned away while the records reloaded the pages.
    if (m_bInVisit)
        saveInitValue();
}

// Ignored during recording, because pageSheZhiFinish may still be reading the old snapshot.
void PropertyBase::restartVisit()
{
    if (m_bInVisit && !m_bRecording)
        saveInitValue();
}

void PropertyBase::recordVisit()
{
    m_bRecording = true;
    pageSheZhiFinish();
    m_bRecording = false;
}

void PropertyBase::saveInitValue()
{
}

// With this default a focus-out commits nothing and hasUnrecordedEdit reports no edit, unless a
// page overrides them.
bool PropertyBase::bChangeProValue()
{
    return false;
}

void PropertyBase::pageSheZhiFinish()
{
}

void PropertyBase::OnChangeMiduNum(int iMidu)
{
    if (!m_pSeal)
        return;
    m_pSeal->setYinNiMiDu(iMidu);
    docModified();
}

void PropertyBase::OnDingZhi(bool bChecked)
{
    if (!m_pSeal)
        return;
    m_pSeal->setKuoZhanYinNi(bChecked);
    m_zhiWenButton.setEnabled(bChecked);
    m_otherZhiWenButton.setEnabled(bChecked);
    m_clearZhiWenButton.setEnabled(bChecked && !m_pSeal->kuoZhanMap.isNull());
    docModified();
}

void PropertyBase::OnChangeZhiWen(bool)
{
    if (!m_pSeal)
        return;
    // The counter steps on after each load, so pressing at 114 leaves 115 and the next press
    // starts again at 101.
    if (s_zhiWenNumber > 114)
        s_zhiWenNumber = 101;
    m_pSeal->loadKuoZhanMap(QStringLiteral(":/Simulation/rc/Simulation/%1.bmp").arg(s_zhiWenNumber));
    ++s_zhiWenNumber;
    docModified();
    updateClearButton();
}

void PropertyBase::OnSetOtherZhiWen(bool)
{
    if (!m_pSeal)
        return;
    const QString path = askPicturePath(tr("装入图像..."));
    // The seal is tested again because events run while the dialog is open and forgetElements may
    // have cleared it.
    if (path.isEmpty() || !m_pSeal || !isReadablePicture(path))
        return;
    m_pSeal->loadKuoZhanMap(path);
    docModified();
    // Comes last and tolerates a null seal, since the reload inside docModified can change or drop
    // it.
    updateClearButton();
}

void PropertyBase::OnClearZhiWen(bool)
{
    if (!m_pSeal)
        return;
    m_pSeal->reMoveKuoZhanMap();
    docModified();
    updateClearButton();
}

void PropertyBase::focusInEvent(QFocusEvent *event)
{
    qDebug() << "窗口获得焦点";
    QWidget::focusInEvent(event);
}

void PropertyBase::focusOutEvent(QFocusEvent *event)
{
    if (bChangeProValue())
        commitVisit();
    QWidget::focusOutEvent(event);
}

void PropertyBase::addCustomEffectGroup(QBoxLayout *column)
{
    // The box still holds the 1 set by the constructor, so raising the minimum changes no value
    // and triggers no handler.
    m_miDuSpin.setMinimum(1);
    column->addWidget(&m_dingZhiTitle);
    auto *miDuRow = new QHBoxLayout;
    miDuRow->addWidget(&m_miDuLabel);
    miDuRow->addWidget(&m_miDuSpin);
    column->addLayout(miDuRow);
    column->addWidget(&m_dingZhiCheck);
    auto *buttonRow = new QHBoxLayout;
    buttonRow->addWidget(&m_zhiWenButton);
    buttonRow->addWidget(&m_otherZhiWenButton);
    buttonRow->addWidget(&m_clearZhiWenButton);
    column->addLayout(buttonRow);
}

void PropertyBase::docModified()
{
    // Dropped before the window is told, so that the repaint cannot reuse the stale picture; this
    // happens even without a window.
    if (m_pSeal)
        m_pSeal->ResetImg();
    if (!m_pWnd)
        return;
    m_pWnd->setDocModidy(true);
    // setDocModidy reloads the pages, which may end with the window closed.
    if (m_pWnd)
        m_pWnd->updateView();
}

QString PropertyBase::askPicturePath(const QString &caption)
{
    return DialogSeam::instance()->getOpenFileName(
        this, caption, QCoreApplication::applicationDirPath(),
        tr("图像文件(*.jpg *.png *.bmp *.gif);;JPEG Files(*.jpg);;PNG Files(*.png);;BMP Files(*.bmp);;gif Files(*.gif)"));
}

bool PropertyBase::isReadablePicture(const QString &path)
{
    // The decoded picture serves only as a test and is discarded; callers load the file again from
    // its path.
    if (!loadSealImage(path).isNull())
        return true;
    qWarning() << "not a picture:" << path;
    sealCritical(this, tr("警告"), QDir::toNativeSeparators(path) + tr("不是可以读取的图像文件！"));
    return false;
}

void PropertyBase::updateClearButton()
{
    m_clearZhiWenButton.setEnabled(m_pSeal && !m_pSeal->kuoZhanMap.isNull());
}
