/*
 * Fixes the whole-number box's limit and its step.
 */
#include "property/MySpinBox.h"

MySpinBox::MySpinBox(QWidget *parent)
    : ClampingNumberBox(parent, 9999, 1)
{
}
