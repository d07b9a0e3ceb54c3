#ifndef MYCOLORBTN_H
#define MYCOLORBTN_H

#include <QColor>
#include <QWidget>

class QPushButton;

// Colour swatch: a 22 x 22 push button painted in the kept colour; a click emits clicked().
class MyColorBtn : public QWidget
{
    Q_OBJECT
public:
    explicit MyColorBtn(QWidget *parent = nullptr);

    void setColor(QColor colour);
    QColor getColor() const;
    QPushButton *button() const { return pBtn; }

signals:
    void clicked();

private slots:
    void OnClickBtn();

private:
    QColor color;
    QPushButton *pBtn;
};

#endif // MYCOLORBTN_H
