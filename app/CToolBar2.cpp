/*
 * Builds the font, zoom and colour controls and translates their events into signals for the rest
 * of the program. In the other direction, activating a window sets the zoom list, and that change
 * runs through the same handler as a pick by the user.
 */
#include "app/CToolBar2.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontComboBox>
#include <QFontDatabase>

#include "app/MyColorBtn.h"
#include "document/CMyMdiSubWindow.h"

CToolBar2::CToolBar2()
    : QToolBar(nullptr)
{
    pFontBox = new QFontComboBox(this);
    pFontBox->setEditable(false);
    pOnlyChinese = new QCheckBox(this);
    pOnlyChinese->setCheckable(true);
    pScaleBox = new QComboBox(this);
    pScaleBox->setEditable(false);
    pScaleBox->setEnabled(false);
    pScaleBox->addItems({"25%", "50%", "75%", "100%", "150%", "175%", "200%", "250%", "275%",
                         "300%", "325%", "350%", "375%", "400%", "425%", "450%", "500%", "525%",
                         "550%", "575%", "600%", "700%", "800%", "900%", "1000%"});
    // Created without a parent; addWidget below places it in the bar, which then owns it.
    pColorBtn = new MyColorBtn(nullptr);

    addWidget(pOnlyChinese);
    addWidget(pFontBox);
    addWidget(pScaleBox);
    addWidget(pColorBtn);
    OnLanguageChange();

    // Filled before the check box is connected, because OnOnlyChineseFont compares against it.
    lstChineseFamily = QFontDatabase::families(QFontDatabase::SimplifiedChinese);

    connect(pColorBtn, &MyColorBtn::clicked, this, &CToolBar2::OnClickColorBtn);
    connect(pScaleBox, &QComboBox::currentIndexChanged, this, &CToolBar2::OnScaleIndexChange);
    connect(pOnlyChinese, &QCheckBox::clicked, this, &CToolBar2::OnOnlyChineseFont);
    // Only a font the user picks is passed on: filtering and refilling the list also move
    // the current font, and those moves must never edit the document.
    connect(pFontBox, &QComboBox::activated, this,
            [this](int) { OnFontChange(pFontBox->currentFont()); });
}

void CToolBar2::OnLanguageChange()
{
    pOnlyChinese->setText(tr("仅中文"));
    pScaleBox->setToolTip(tr("视图比例"));
}

void CToolBar2::OnClickColorBtn()
{
    emit changeColor();
}

void CToolBar2::OnOnlyChineseFont(bool bChinese)
{
    if (bChinese) {
        int i = 0;
        while (i < pFontBox->count()) {
            // The index advances only past a kept family: after a removal the next entry has moved
            // into the same place.
            if (lstChineseFamily.contains(pFontBox->itemText(i), Qt::CaseSensitive))
                ++i;
            else
                pFontBox->removeItem(i);
        }
    } else {
        pFontBox->clear();
        // Setting the filter makes the font box build its list again after the clear.
        pFontBox->setFontFilters(QFontComboBox::AllFonts);
    }
    emit onChangeListFont(bChinese);
}

void CToolBar2::OnFontChange(const QFont &font)
{
    emit changeFont(font);
}

void CToolBar2::OnScaleIndexChange(int index)
{
    QString text = pScaleBox->itemText(index);
    // Drops the percent sign, so "150%" is sent as 1.5. Index -1 gives empty text, fails the
    // conversion and sends nothing.
    text.chop(1);
    bool ok = false;
    const float value = text.toFloat(&ok);
    if (!ok)
        return;
    emit changeScaleValue(value / 100.0f);
}

void CToolBar2::OnSubWindowActivated(QMdiSubWindow *window)
{
    pScaleBox->setEnabled(window != nullptr);
    auto *doc = qobject_cast<CMyMdiSubWindow *>(window);
    if (!doc)
        return;
    const float percent = doc->getViewScale() * 100.0f;
    // Rounded to a whole percent to match the entries: a scale of 1.5 looks for "150%". A value
    // without an entry, such as 33%, leaves the selection as it was.
    const QString wanted = QString::number(int(double(percent) + 0.5)) + QLatin1Char('%');
    // Setting a different index emits changeScaleValue, so nothing is touched when the list
    // already shows the right entry.
    if (pScaleBox->currentText() == wanted)
        return;
    const int index = pScaleBox->findText(wanted);
    if (index >= 0)
        pScaleBox->setCurrentIndex(index);
}

void CToolBar2::setColor(QColor colour)
{
    pColorBtn->setColor(colour);
}

QColor CToolBar2::getColor() const
{
    return pColorBtn->getColor();
}

bool CToolBar2::isFontOnlyChinese() const
{
    return pOnlyChinese->isChecked();
}
