/*
 * Normalises a caption before QLabel shows it, from the text constructor and setText alike.
 */
#include "property/MyQLabel.h"

#include <QRegularExpression>

MyQLabel::MyQLabel(QWidget *parent)
    : QLabel(parent)
{
}

MyQLabel::MyQLabel(const QString &text, QWidget *parent)
    : QLabel(parent)
{
    setText(text);
}

void MyQLabel::setText(const QString &text)
{
    QLabel::setText(normalised(text));
}

QString MyQLabel::normalised(const QString &text)
{
    static const QRegularExpression space(QStringLiteral("\\s"));
    QString caption = text;
    caption.remove(space);
    // The padding goes in after the stripping, which would otherwise remove it again.
    if (caption.size() == 3)
        caption.insert(1, QStringLiteral("      "));
    return caption;
}
