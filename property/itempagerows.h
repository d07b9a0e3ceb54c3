#ifndef ITEMPAGEROWS_H
#define ITEMPAGEROWS_H

#include "property/MyQLabel.h"

#include <QAbstractButton>
#include <QBoxLayout>
#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QString>

// One row of a drawing-item page: the caption and its box side by side.
inline void addCaptionRow(QBoxLayout *column, MyQLabel &caption, const QString &text, QWidget &box)
{
    caption.setText(text);
    auto *row = new QHBoxLayout;
    row->addWidget(&caption);
    row->addWidget(&box);
    column->addLayout(row);
}

// Loading a page sets its controls without running their change handlers.
inline void setQuietly(QDoubleSpinBox &box, double value)
{
    const QSignalBlocker blocker(box);
    box.setValue(value);
}

inline void setQuietly(QSpinBox &box, int value)
{
    const QSignalBlocker blocker(box);
    box.setValue(value);
}

inline void setQuietly(QAbstractButton &box, bool checked)
{
    const QSignalBlocker blocker(box);
    box.setChecked(checked);
}

#endif
