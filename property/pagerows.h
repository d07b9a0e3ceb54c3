#ifndef PAGEROWS_H
#define PAGEROWS_H

class QHBoxLayout;
class QVBoxLayout;
class QWidget;

// One row of an element page: the caption left of its control. Returns the row.
QHBoxLayout *addPageRow(QVBoxLayout *column, QWidget *caption, QWidget *control);

#endif // PAGEROWS_H
