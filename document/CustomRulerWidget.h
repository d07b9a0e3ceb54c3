#ifndef CUSTOMRULERWIDGET_H
#define CUSTOMRULERWIDGET_H

#include <QPointF>
#include <QWidget>

class LabelGraphicsView;
class QPaintEvent;

// A millimetre ruler beside the document view: the page as a white band, the selection
// as a pink band, a tick per millimetre, a number per centimetre and a blue line at the
// mouse. Reads zoom, page, origin and selection from its view at every paint. Keeps the
// document's zoom factor for the document window.
class CustomRulerWidget : public QWidget
{
    Q_OBJECT

public:
    CustomRulerWidget(LabelGraphicsView *view, QWidget *parent, Qt::Orientation orientation);

    // A value of 0 or less is not taken.
    void setScale(float scale);
    float getScale() const { return fScale; }
    // Page units.
    void setMousePos(QPointF pt);
    QPointF getMousePos() const { return ptMouse; }
    void setPageView(bool pageView);
    bool isPageView() const { return bPageView; }
    Qt::Orientation getOrientation() const { return orientation; }
    int getHoriZero() const { return iHoriZero; }
    int getVerZero() const { return iVerZero; }

public slots:
    void changeHoriZero(int value);
    void changeVerZero(int value);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void drawHorizontal(QPainter &painter);
    void drawVertical(QPainter &painter);

    int iRulerWidth;
    QPointF ptMouse;
    LabelGraphicsView *pView;
    Qt::Orientation orientation;
    bool bPageView;
    int iHoriZero;
    int iVerZero;
    float fScale;
};

#endif // CUSTOMRULERWIDGET_H
