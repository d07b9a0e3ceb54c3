/*
 * Paints a one-line header by hand: a filled triangle, the title and a rule over the remaining
 * width. The setters store a value and call update(), so painting happens later and works from the
 * stored state.
 */
#include "property/PropertyTitle.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPolygon>

PropertyTitle::PropertyTitle(QWidget *parent)
    : QWidget(parent)
    , m_color(0, 0, 255)
{
    setMinimumHeight(20);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void PropertyTitle::setTitle(QString title)
{
    m_title = title;
    update();
}

void PropertyTitle::setColor(QColor color)
{
    m_color = color;
    update();
}

void PropertyTitle::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const int w = width();
    const int h = height();
    // At the minimum height of 20 this is 9, so the triangle runs from y 3 to 15.
    const int c = (h - 1) / 2;
    painter.setPen(m_color);
    painter.setBrush(QBrush(m_color, Qt::SolidPattern));

    QPolygon triangle;
    triangle << QPoint(0, c - 6) << QPoint(0, c + 6) << QPoint(10, c);
    painter.drawPolygon(triangle, Qt::OddEvenFill);

    const QRect textRect = QFontMetrics(painter.font()).boundingRect(m_title);
    const int th = textRect.height();
    const int tw = textRect.width();
    // The point is the left end of the text's baseline, hence the shift down by half the text
    // height.
    painter.drawText(QPoint(13, c + th / 2), m_title);
    painter.drawLine(QPoint(13 + tw, h / 2), QPoint(w - 3, h / 2));
}
