#ifndef MYSPINBOX_H
#define MYSPINBOX_H

#include <QSpinBox>

// Whole-number box of the property pages: red text, -9999 to 9999, step 1. A number
// typed beyond the range becomes the nearest bound.
class MySpinBox : public QSpinBox
{
    Q_OBJECT
public:
    explicit MySpinBox(QWidget *parent = nullptr);

    QValidator::State validate(QString &input, int &pos) const override;
};

#endif
