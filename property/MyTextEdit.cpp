/*
 * Gives the text field its font on construction.
 */
#include "property/MyTextEdit.h"

MyTextEdit::MyTextEdit(QWidget *parent)
    : QLineEdit(parent)
    , m_font(QStringLiteral("Mongolian Baiti"), 11)
{
    setFont(m_font);
}
