#include "property/MySpinBox.h"

MySpinBox::MySpinBox(QWidget *parent)
    : QSpinBox(parent)
{
    setStyleSheet(QStringLiteral("color:red"));
    setMaximum(9999);
    setMinimum(-9999);
    setSingleStep(1);
}
