#ifndef CMYMIDAREA_H
#define CMYMIDAREA_H

#include <QImage>
#include <QMdiArea>
#include <QPoint>
#include <QStringList>

class QPainter;
class QPaintEvent;

// The document area in the centre of the main window: holds the document windows and,
// where none covers it, paints a grey desk with a grid, a backdrop picture and a block
// of product information in the lower right corner.
class CMyMidArea : public QMdiArea
{
    Q_OBJECT

public:
    CMyMidArea();

    // Draws the five product lines upward, the lowest baseline one line above corner.y.
    void drawWenZiText(QPainter *painter, QPoint corner);

    // The five lines from the bottom up: maker and date, e-mail, web address, telephone,
    // instant messaging. The web address is the reference line for the left edge.
    static QStringList productLines();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QImage bgImage;
};

#endif // CMYMIDAREA_H
