#ifndef ITEMPAGEROWS_H
#define ITEMPAGEROWS_H

#include "property/MyQLabel.h"
#include "property/pageloading.h"

#include <QBoxLayout>
#include <QHBoxLayout>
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

#endif
