#ifndef MYQLABEL_H
#define MYQLABEL_H

#include <QLabel>

// Caption of the property pages. setText drops all white space and spreads a
// three-character caption ("线宽：") to the width of a five-character one, so that the
// boxes beside the captions line up.
class MyQLabel : public QLabel
{
    Q_OBJECT
public:
    explicit MyQLabel(QWidget *parent = nullptr);
    explicit MyQLabel(const QString &text, QWidget *parent = nullptr);

    // Hides QLabel::setText (not virtual): always call it on a MyQLabel.
    void setText(const QString &text);

    // The caption as setText shows it.
    static QString normalised(const QString &text);
};

#endif
