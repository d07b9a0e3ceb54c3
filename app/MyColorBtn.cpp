/*
 * Shows a colour as the background of a small push button, keeps that colour for callers to read
 * back, and passes the button's click on as the widget's own signal.
 */
#include "app/MyColorBtn.h"

#include <QHBoxLayout>
#include <QPushButton>

MyColorBtn::MyColorBtn(QWidget *parent)
    : QWidget(parent)
{
    pBtn = new QPushButton(this);
    pBtn->setFixedSize(22, 22);
    auto *layout = new QHBoxLayout(this);
    layout->addWidget(pBtn);
    setLayout(layout);
    setToolTip(tr("设置印章颜色"));
    connect(pBtn, &QPushButton::clicked, this, &MyColorBtn::OnClickBtn);
    // Comes last because setColor() styles pBtn, which must exist by then.
    setColor(QColor(255, 0, 0));
}

void MyColorBtn::setColor(QColor colour)
{
    color = colour;
    pBtn->setStyleSheet(QStringLiteral("border:1px solid #000000;background-color: rgb(%1,%2,%3); ")
                            .arg(colour.red())
                            .arg(colour.green())
                            .arg(colour.blue()));
}

QColor MyColorBtn::getColor() const
{
    return color;
}

void MyColorBtn::OnClickBtn()
{
    emit clicked();
}
