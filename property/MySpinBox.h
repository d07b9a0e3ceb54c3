#ifndef MYSPINBOX_H
#define MYSPINBOX_H

#include "property/ClampingNumberBox.h"

#include <QSpinBox>

// Whole-number box of the property pages: red text, -9999 to 9999, step 1.
class MySpinBox : public ClampingNumberBox<QSpinBox>
{
    Q_OBJECT
public:
    explicit MySpinBox(QWidget *parent = nullptr);
};

#endif
