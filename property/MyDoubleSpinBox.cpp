/*
 * Fixes the decimal box's limit, step and number of decimals.
 */
#include "property/MyDoubleSpinBox.h"

MyDoubleSpinBox::MyDoubleSpinBox(QWidget *parent)
    : ClampingNumberBox(parent, 99999, 0.01)
{
    setDecimals(2);
}
