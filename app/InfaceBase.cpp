/*
 * Asks for an output resolution and two yes-or-no choices before an export. setDpiValue seeds the
 * spin box from the printer, the user adjusts it, and getOuputDpi returns the number as it stands.
 * The class itself acts on neither check box; they are public for the caller to read.
 */
#include "app/InfaceBase.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

InfaceBase::InfaceBase(QWidget *parent, QString title)
    : QDialog(parent)
{
    setWindowTitle(title);
    setMinimumSize(200, 100);
    dpiSpin = new QSpinBox(this);
    // Bounds what setDpiValue can preselect: a printer at 72 dpi gives 96, one at 2400 gives 2000.
    dpiSpin->setRange(96, 2000);
    dpiSpin->setValue(96);
    okBtn = new QPushButton(tr("开始导出"), this);
    groupBox = new QGroupBox(tr("设置发送方式"), this);
    dpiLabel = new QLabel(tr("图像精度:"), this);
    unitLabel = new QLabel(QStringLiteral("dpi"), this);
    screenLabel = new QLabel(this);
    printerLabel = new QLabel(this);
    for (QLabel *l : {dpiLabel, unitLabel, screenLabel, printerLabel})
        l->setStyleSheet(QStringLiteral("color:blue;"));
    transparentCheck = new QCheckBox(tr("是否发送透明的印章图像?"), this);
    transparentCheck->setChecked(true);
    noShowAgainCheck = new QCheckBox(tr("以后不再显示该对话框"), this);
    cancelBtn = new QPushButton(tr("取消导出"), this);

    auto *dpiRow = new QHBoxLayout;
    dpiRow->addWidget(dpiLabel);
    dpiRow->addWidget(dpiSpin);
    dpiRow->addWidget(unitLabel);
    auto *groupLayout = new QVBoxLayout(groupBox);
    groupLayout->addLayout(dpiRow);
    groupLayout->addWidget(transparentCheck);
    auto *left = new QVBoxLayout;
    left->addWidget(groupBox);
    left->addWidget(noShowAgainCheck);
    auto *right = new QVBoxLayout;
    right->addWidget(screenLabel);
    right->addWidget(printerLabel);
    right->addWidget(okBtn);
    right->addWidget(cancelBtn);
    auto *row = new QHBoxLayout(this);
    row->addLayout(left);
    row->addLayout(right);

    connect(okBtn, &QPushButton::released, this, &InfaceBase::OnOkbtn);
    connect(cancelBtn, &QPushButton::released, this, &InfaceBase::OnCancebtn);
}

void InfaceBase::setDpiValue(double screen, int printer)
{
    // The fraction is dropped, so 95.9 is labelled 95.
    screenDpi = int(screen);
    printerDpi = printer;
    dpiSpin->setValue(printer);
    screenLabel->setText(tr("当前显示器分辨\n精度:") + QString::number(screenDpi));
    printerLabel->setText(tr("当前打印机分辨\n精度:") + QString::number(printerDpi));
}

int InfaceBase::getOuputDpi() const
{
    return dpiSpin->value();
}

void InfaceBase::OnOkbtn()
{
    // accept() fixes the result and hides the dialog, so close() then cannot change it to a
    // rejection.
    accept();
    close();
}

void InfaceBase::OnCancebtn()
{
    // Sets the rejected result first; close() then meets a dialog that is already hidden.
    reject();
    close();
}
