#ifndef MYDOUBLESPINBOX_H
#define MYDOUBLESPINBOX_H

#include "property/ClampingNumberBox.h"

#include <QDoubleSpinBox>

// Number box of the property pages: red text, -99999 to 99999, step 0.01, two decimals.
class MyDoubleSpinBox : public ClampingNumberBox<QDoubleSpinBox>
{
    Q_OBJECT
public:
    explicit MyDoubleSpinBox(QWidget *parent = nullptr);
};

#endif
