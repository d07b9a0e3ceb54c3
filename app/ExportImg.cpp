/*
 * Collects export options in a dialog and holds them for the caller to read after it closes. The
 * resolution and the two check boxes are read live from their widgets, while the format is stored
 * in imgFormat when the export button is released. setDpiValue belongs before the dialog is shown,
 * since it overwrites the number in the spin box. Ticking the clipboard box greys out the format
 * controls and makes the stored format the word ClipBoard.
 */
#include "app/ExportImg.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {
// Indexed by the row in formatList, so the order must match the entries added in initListWidget:
// row 1 is jpg in both.
const char *const formatFilters[] = {"图像文件(*.bmp)", "图像文件(*.jpg)", "图像文件(*.tif)",
                                     "图像文件(*.gif)", "图像文件(*.png)"};
}

ExportImg::ExportImg(QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(tr("导出为图像"));
    groupBox = new QGroupBox(tr("设置图像导出方式"), this);
    screenLabel = new QLabel(this);
    dpiLabel = new QLabel(tr("输出精度:"), this);
    printerLabel = new QLabel(this);
    dpiSpin = new QSpinBox(this);
    dpiSpin->setRange(96, 2000);
    dpiSpin->setValue(96);
    unitLabel = new QLabel(QStringLiteral("dpi"), this);
    for (QLabel *l : {screenLabel, dpiLabel, printerLabel, unitLabel})
        l->setStyleSheet(QStringLiteral("color:blue;"));
    clipboardCheck = new QCheckBox(tr("导出到Windows剪贴板?"), this);
    antiCheck = new QCheckBox(tr("是否使用数字虚拟视觉效果?"), this);
    antiCheck->setChecked(true);
    formatEdit = new QLineEdit(this);
    formatEdit->setReadOnly(true);
    formatEdit->setStyleSheet(QStringLiteral("color:red;"));
    formatList = new QListWidget(this);
    okBtn = new QPushButton(tr("导出"), this);
    cancelBtn = new QPushButton(tr("取消"), this);

    auto *dpiRow = new QHBoxLayout;
    dpiRow->addWidget(dpiLabel);
    dpiRow->addWidget(dpiSpin);
    dpiRow->addWidget(unitLabel);
    auto *groupLayout = new QVBoxLayout(groupBox);
    groupLayout->addLayout(dpiRow);
    groupLayout->addWidget(clipboardCheck);
    groupLayout->addWidget(antiCheck);
    groupLayout->addWidget(formatEdit);
    groupLayout->addWidget(formatList);
    auto *right = new QVBoxLayout;
    right->addWidget(screenLabel);
    right->addWidget(printerLabel);
    right->addWidget(okBtn);
    right->addWidget(cancelBtn);
    auto *row = new QHBoxLayout(this);
    row->addWidget(groupBox);
    row->addLayout(right);

    connect(okBtn, &QPushButton::released, this, &ExportImg::OnOkbtn);
    connect(cancelBtn, &QPushButton::released, this, &ExportImg::OnCancebtn);
    connect(formatList, &QListWidget::itemSelectionChanged, this, &ExportImg::OnItemSelectionChange);
    connect(clipboardCheck, &QCheckBox::clicked, this, &ExportImg::OnExportClipBoard);
    initListWidget();
}

void ExportImg::initListWidget()
{
    formatList->addItems({tr("Bmp Windows位图"), tr("JPG JPEG压缩影像"), tr("TIF Tags影像"),
                          tr("透明GIF CompuServe GIF"), tr("透明PNG Portable Network")});
    // Row 3 is the transparent GIF, which maps to the gif filter.
    formatList->setCurrentRow(3);
    formatEdit->setText(formatList->item(3)->text());
}

void ExportImg::setDpiValue(double screen, int printer)
{
    screenDpi = int(screen);
    printerDpi = printer;
    // The spin box clamps to 96 to 2000 while printerDpi keeps the raw figure: a 2400 dpi printer
    // is labelled 2400 but preselects 2000.
    dpiSpin->setValue(printer);
    screenLabel->setText(tr("当前显示器分辨\n精度:") + QString::number(screenDpi));
    printerLabel->setText(tr("当前打印机分辨\n精度:") + QString::number(printerDpi));
}

int ExportImg::getImgDpi() const
{
    return dpiSpin->value();
}

bool ExportImg::bExportToClipBoard() const
{
    return clipboardCheck->isChecked();
}

bool ExportImg::bUseAnti() const
{
    return antiCheck->isChecked();
}

QString ExportImg::strImgFormat() const
{
    return imgFormat;
}

void ExportImg::OnItemSelectionChange()
{
    if (QListWidgetItem *item = formatList->currentItem())
        formatEdit->setText(item->text());
}

void ExportImg::OnExportClipBoard(bool bClipBoard)
{
    formatList->setEnabled(!bClipBoard);
    formatEdit->setEnabled(!bClipBoard);
}

void ExportImg::OnOkbtn()
{
    // accept() hides the dialog and sets the result, so the close() below finds it hidden and does
    // not turn the result into a rejection. exec() returns to its caller after this slot ends,
    // when imgFormat is already set.
    accept();
    if (clipboardCheck->isChecked()) {
        imgFormat = QStringLiteral("ClipBoard");
    } else {
        const int row = formatList->currentRow();
        // With no current row currentRow() is -1, and imgFormat keeps its earlier value.
        if (row >= 0 && row <= 4)
            imgFormat = QString::fromUtf8(formatFilters[row]);
    }
    close();
}

void ExportImg::OnCancebtn()
{
    // Closing a visible QDialog goes through reject(), so exec() reports a cancel; imgFormat is
    // not touched.
    close();
}
