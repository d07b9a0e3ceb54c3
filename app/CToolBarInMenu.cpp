#include "app/CToolBarInMenu.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QSignalBlocker>
#include <QSpinBox>

#include "app/QIconListWidget.h"
#include "core/CSealBase.h"
#include "core/sealclamp.h"
#include "document/CMyMdiSubWindow.h"
#include "document/DialogSeam.h"

CToolBarInMenu::CToolBarInMenu()
    : QToolBar(nullptr)
{
    lblRotate = new QLabel(this);
    spinRotate = new QSpinBox(this);
    spinRotate->setRange(-999, 999);
    spinRotate->setSingleStep(1);
    spinRotate->setMinimumWidth(40);
    lblMoHu = new QLabel(this);
    spinMoHu = new QSpinBox(this); // the toolkit's default range 0 to 99
    spinMoHu->setSingleStep(1);
    spinMoHu->setMinimumWidth(40);
    chkYang = new QCheckBox(this);
    chkStar = new QCheckBox(this);
    chkIcon = new QCheckBox(this);
    chkMirror = new QCheckBox(this);
    chkEmboss = new QCheckBox(this);

    addWidget(lblRotate);
    addWidget(spinRotate);
    addSeparator();
    addWidget(lblMoHu);
    addWidget(spinMoHu);
    addSeparator();
    for (QCheckBox *box : {chkYang, chkStar, chkIcon, chkMirror, chkEmboss})
        addWidget(box);
    for (QWidget *w : std::initializer_list<QWidget *>{spinRotate, spinMoHu, chkYang, chkStar,
                                                        chkIcon, chkMirror, chkEmboss})
        w->setEnabled(false);

    OnLanguageChange();
    initSignalSlot();
}

void CToolBarInMenu::OnLanguageChange()
{
    lblRotate->setText(tr("旋转角:"));
    lblMoHu->setText(tr("模糊度:"));
    chkYang->setText(tr("阳章"));
    chkStar->setText(tr("五星"));
    chkIcon->setText(tr("图符"));
    chkMirror->setText(tr("镜像"));
    chkEmboss->setText(tr("浮雕"));
}

void CToolBarInMenu::initSignalSlot()
{
    // valueChanged also fires when code calls setValue, so loading an item needs the signal
    // blockers; clicked, used for the check boxes, does not fire on setChecked.
    connect(spinRotate, &QSpinBox::valueChanged, this, &CToolBarInMenu::OnChangeRotate);
    connect(spinMoHu, &QSpinBox::valueChanged, this, &CToolBarInMenu::OnChangeMoHu);
    connect(chkYang, &QCheckBox::clicked, this, &CToolBarInMenu::OnChangeYang);
    connect(chkStar, &QCheckBox::clicked, this, &CToolBarInMenu::OnIconStar);
    connect(chkIcon, &QCheckBox::clicked, this, &CToolBarInMenu::OnHasIcon);
    connect(chkMirror, &QCheckBox::clicked, this, &CToolBarInMenu::OnChangeMirror);
    connect(chkEmboss, &QCheckBox::clicked, this, &CToolBarInMenu::OnEmboss);
}

void CToolBarInMenu::OnSubWindowActivated(CMyMdiSubWindow *window)
{
    // changed() marks this window, so it has to be the one that holds the item loaded next; a null
    // window clears both pointers.
    pCurWindow = window;
    OnCurSelectedSeal(window ? window->getCurSelectSingleSeal() : nullptr);
}

void CToolBarInMenu::OnCurSelectedSeal(QGraphicsItem *item)
{
    pSeal = dynamic_cast<CSealBase *>(item);
    const bool on = pSeal != nullptr;
    for (QWidget *w : std::initializer_list<QWidget *>{spinRotate, spinMoHu, chkYang, chkStar,
                                                        chkMirror, chkEmboss})
        w->setEnabled(on);
    chkIcon->setEnabled(on && !pSeal->bEmboss);
    if (!on)
        return;

    // Loading shows the item and never writes into it.
    const QSignalBlocker b1(spinRotate), b2(spinMoHu), b3(chkYang), b4(chkStar), b5(chkIcon),
        b6(chkMirror), b7(chkEmboss);
    // Truncated toward zero and held to the box's range; no number shows as 0.
    spinRotate->setValue(sealToInt(pSeal->dRotate, -999, 999));
    spinMoHu->setValue(pSeal->iNoice);
    chkYang->setChecked(pSeal->bYangSeal);
    chkStar->setChecked(pSeal->sealIcon.bHasIcon && pSeal->sealIcon.bStarIcon);
    chkIcon->setChecked(pSeal->sealIcon.bHasIcon);
    chkMirror->setChecked(pSeal->bMirror);
    chkEmboss->setChecked(pSeal->bEmboss);
}

void CToolBarInMenu::changed()
{
    if (pCurWindow) {
        pCurWindow->setDocModidy(true);
        pCurWindow->updateView();
    }
    emit settingChanged();
}

void CToolBarInMenu::OnEmboss(bool)
{
    if (!pSeal)
        return;
    emit settingAboutToChange();
    if (pSeal->bEmboss) {
        pSeal->ClearEmboss();
    } else {
        const QString file = DialogSeam::instance()->getOpenFileName(
            this, tr("装入图像..."), QCoreApplication::applicationDirPath(),
            QStringLiteral("图像文件(*.jpg *.png *.bmp *.gif);;JPEG Files(*.jpg);;"
                           "PNG Files(*.png);;BMP Files(*.bmp);;gif Files(*.gif)"));
        // Cancelled, or a file that is no picture: the seal stays as it was, and so does
        // the box the click has just ticked.
        if (file.isEmpty() || !QIconListWidget::isReadableEmblem(this, file)) {
            chkEmboss->setChecked(pSeal->bEmboss);
            return;
        }
        pSeal->SetEmboss(file);
    }
    changed();
}

void CToolBarInMenu::OnChangeMirror(bool bChecked)
{
    if (!pSeal)
        return;
    emit settingAboutToChange();
    pSeal->SetMirror(bChecked);
    changed();
}

void CToolBarInMenu::OnHasIcon(bool bChecked)
{
    if (!pSeal)
        return;
    emit settingAboutToChange();
    pSeal->SetHasIcon(bChecked);
    changed();
}

void CToolBarInMenu::OnIconStar(bool bChecked)
{
    if (!pSeal)
        return;
    emit settingAboutToChange();
    pSeal->SetStarIcon(bChecked);
    changed();
}

void CToolBarInMenu::OnChangeYang(bool bChecked)
{
    if (!pSeal)
        return;
    emit settingAboutToChange();
    pSeal->SetYangSeal(bChecked);
    changed();
}

void CToolBarInMenu::OnChangeMoHu(int iMoHu)
{
    if (!pSeal)
        return;
    emit settingAboutToChange();
    pSeal->SetNoice(iMoHu);
    changed();
}

void CToolBarInMenu::OnChangeRotate(int iNewVal)
{
    if (!pSeal)
        return;
    emit settingAboutToChange();
    pSeal->dRotate = double(iNewVal);
    changed();
}
