#ifndef PAGELOADING_H
#define PAGELOADING_H

#include <QAbstractButton>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFontComboBox>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QString>
#include <QVariant>

#include "core/sealfonts.h"

#include <cmath>

// Loading a page sets its controls without running their change handlers. Every edit
// reloads the pages, so a box the user is typing in (it has the keyboard focus) or one
// that already holds the value keeps its text and cursor: rewriting it would turn "12"
// into "12.00" with the cursor after "12" and refuse the "." that comes next.
inline void setQuietly(QDoubleSpinBox &box, double value)
{
    if (box.hasFocus())
        return;
    const double step = std::pow(10.0, -box.decimals());
    const double shown = qBound(box.minimum(), value, box.maximum());
    if (std::fabs(box.value() - shown) < step / 2)
        return;
    const QSignalBlocker blocker(box);
    box.setValue(value);
}

inline void setQuietly(QSpinBox &box, int value)
{
    if (box.hasFocus() || box.value() == qBound(box.minimum(), value, box.maximum()))
        return;
    const QSignalBlocker blocker(box);
    box.setValue(value);
}

inline void setQuietly(QLineEdit &field, const QString &text)
{
    if (field.hasFocus() || field.text() == text)
        return;
    const QSignalBlocker blocker(field);
    field.setText(text);
}

inline void setQuietly(QAbstractButton &box, bool checked)
{
    const QSignalBlocker blocker(box);
    box.setChecked(checked);
}

// The entry at index; no entry (-1) leaves the box on its entry.
inline void setQuietlyToIndex(QComboBox &box, int index)
{
    if (index < 0)
        return;
    const QSignalBlocker blocker(box);
    box.setCurrentIndex(index);
}

// The entry whose text is text, or whose data is data.
inline void setQuietlyByText(QComboBox &box, const QString &text)
{
    setQuietlyToIndex(box, box.findText(text));
}

// The family an element stores. An installed one is picked in the list; one that is not
// installed (a run's "SimSong") is shown by name with the face that draws it, and the list
// picks nothing, so the box never claims a face the element does not name.
inline void setQuietlyToFamily(QFontComboBox &box, const QString &family)
{
    const QSignalBlocker blocker(box);
    const int index = box.findText(family, Qt::MatchFixedString);
    const QString face = index < 0 ? sealSubstituteFace(family) : QString();
    const QString note = face.isEmpty() ? family
                                        : QObject::tr("%1（未安装，以 %2 代替）").arg(family, face);
    box.setToolTip(index < 0 ? note : QString());
    if (index >= 0) {
        box.setCurrentIndex(index);
        return;
    }
    box.setPlaceholderText(note);
    box.setCurrentIndex(-1);
}

inline void setQuietlyByData(QComboBox &box, const QVariant &data)
{
    setQuietlyToIndex(box, box.findData(data));
}

#endif // PAGELOADING_H
