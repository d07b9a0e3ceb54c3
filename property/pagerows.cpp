#include "property/pagerows.h"

#include <QHBoxLayout>
#include <QVBoxLayout>
#include <QWidget>

QHBoxLayout *addPageRow(QVBoxLayout *column, QWidget *caption, QWidget *control)
{
    auto *row = new QHBoxLayout;
    if (caption)
        row->addWidget(caption);
    if (control)
        row->addWidget(control, 1);
    column->addLayout(row);
    return row;
}
