#ifndef PROPERTYTITLE_H
#define PROPERTYTITLE_H

#include <QColor>
#include <QString>
#include <QWidget>

class QPaintEvent;

// Section header of the property pages: a small triangle, the title and a rule to the
// right edge, all in the title colour (blue unless set).
class PropertyTitle : public QWidget
{
    Q_OBJECT
public:
    explicit PropertyTitle(QWidget *parent = nullptr);

    void setTitle(QString title);
    void setColor(QColor color);
    QString title() const { return m_title; }
    QColor color() const { return m_color; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_color;
    QString m_title;
};

#endif
