#ifndef CLAMPINGNUMBERBOX_H
#define CLAMPINGNUMBERBOX_H

#include <QKeyEvent>
#include <QLocale>
#include <QSpinBox>
#include <QString>
#include <QValidator>

#include <type_traits>
#include <utility>

// Number box of the property pages on a toolkit spin box: red text, the range -bound to
// bound and the step given. A number typed beyond the range becomes the nearest bound
// instead of being refused.
template <class Box>
class ClampingNumberBox : public Box
{
public:
    using Value = std::decay_t<decltype(std::declval<const Box &>().value())>;

    QValidator::State validate(QString &input, int &pos) const override
    {
        const QValidator::State state = Box::validate(input, pos);
        if (state != QValidator::Invalid)
            return state;
        bool ok = false;
        const auto typed = parse(input.trimmed(), &ok);
        if (!ok || (typed <= this->maximum() && typed >= this->minimum()))
            return state;
        input = this->textFromValue(typed > this->maximum() ? this->maximum() : this->minimum());
        pos = int(input.size());
        return QValidator::Acceptable;
    }

protected:
    // Every keystroke already reported its value (keyboard tracking); the toolkit reports
    // it once more on Enter. Here Enter reports only a value that the text changes, so an
    // unchanged box changes nothing.
    void keyPressEvent(QKeyEvent *event) override
    {
        const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
        if (!enter || !this->keyboardTracking()) {
            Box::keyPressEvent(event);
            return;
        }
        this->setKeyboardTracking(false);
        Box::keyPressEvent(event);
        this->setKeyboardTracking(true);
    }

    ClampingNumberBox(QWidget *parent, Value bound, Value step)
        : Box(parent)
    {
        this->setStyleSheet(QStringLiteral("color:red"));
        this->setMaximum(bound);
        this->setMinimum(-bound);
        this->setSingleStep(step);
    }

private:
    // Whole numbers are read wide, so that a long run of digits still counts as beyond.
    auto parse(const QString &text, bool *ok) const
    {
        if constexpr (std::is_same_v<Value, int>)
            return this->locale().toLongLong(text, ok);
        else
            return this->locale().toDouble(text, ok);
    }
};

#endif // CLAMPINGNUMBERBOX_H
