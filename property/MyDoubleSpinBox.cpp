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

QValidator::State MyDoubleSpinBox::validate(QString &input, int &pos) const
{
    const QValidator::State state = QDoubleSpinBox::validate(input, pos);
    if (state != QValidator::Invalid)
        return state;
    // The box refuses a digit that leaves the range; take the bound instead.
    bool ok = false;
    const double typed = locale().toDouble(input.trimmed(), &ok);
    if (!ok || (typed <= maximum() && typed >= minimum()))
        return state;
    input = textFromValue(typed > maximum() ? maximum() : minimum());
    pos = int(input.size());
    return QValidator::Acceptable;
}
