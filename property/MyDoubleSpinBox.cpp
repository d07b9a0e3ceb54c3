#include "property/MyDoubleSpinBox.h"

MyDoubleSpinBox::MyDoubleSpinBox(QWidget *parent)
    : QDoubleSpinBox(parent)
{
    setStyleSheet(QStringLiteral("color:red"));
    setMaximum(99999);
    setMinimum(-99999);
    setSingleStep(0.01);
    setDecimals(2);
}
