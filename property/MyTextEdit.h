#ifndef MYTEXTEDIT_H
#define MYTEXTEDIT_H

#include <QFont>
#include <QLineEdit>

// One-line text field of the property pages, in "Mongolian Baiti" 11 points so that
// Mongolian and Tibetan seal texts show.
class MyTextEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit MyTextEdit(QWidget *parent = nullptr);

private:
    QFont m_font;
};

#endif
