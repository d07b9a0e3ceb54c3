#include "property/MySpinBox.h"

MySpinBox::MySpinBox(QWidget *parent)
    : QSpinBox(parent)
{
    setStyleSheet(QStringLiteral("color:red"));
    setMaximum(9999);
    setMinimum(-9999);
    setSingleStep(1);
}

QValidator::State MySpinBox::validate(QString &input, int &pos) const
{
    const QValidator::State state = QSpinBox::validate(input, pos);
    if (state != QValidator::Invalid)
        return state;
    // The box refuses a digit that leaves the range; take the bound instead.
    bool ok = false;
    const qlonglong typed = locale().toLongLong(input.trimmed(), &ok);
    if (!ok || (typed <= maximum() && typed >= minimum()))
        return state;
    input = textFromValue(typed > maximum() ? maximum() : minimum());
    pos = int(input.size());
    return QValidator::Acceptable;
}
