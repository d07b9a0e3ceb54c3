/*
 * Draws a ruler in mixed coordinates: page units along its length, scaled to pixels by the
 * painter, and plain pixels across its thickness. The setters store a value and schedule a
 * repaint; paintEvent then hands over to the horizontal or vertical routine. Later layers cover
 * earlier ones: page band, selection, ticks and numbers, and last the mouse line.
 */
#include "document/CustomRulerWidget.h"

#include "document/LabelGraphicsView.h"

#include <QPainter>
#include <QPen>

namespace {
const QColor kRulerColour(144, 190, 245);
const QColor kSelectionColour(255, 128, 192);
const QColor kMouseColour(0, 0, 255);

// The numbers keep their screen size at every zoom: 150 / z points in page units.
int numberPointSize(double zoom)
{
    // Zoom 1 gives 150 points and zoom 2 gives 75; after the painter's scaling both are about 7.6
    // pixels high at 96 dpi. The lower limit of 1 matters because a font takes no point size of 0.
    return qMax(1, int(150 / zoom));
}
} // namespace

CustomRulerWidget::CustomRulerWidget(LabelGraphicsView *view, QWidget *parent,
                                     Qt::Orientation orientation)
    : QWidget(parent),
      iRulerWidth(20),
      ptMouse(-1, -1),
      pView(view),
      orientation(orientation),
      bPageView(false),
      iHoriZero(10),
      iVerZero(10),
      fScale(1.0f)
{
    // Only the thickness gets a minimum; the length is left to the layout.
    if (orientation == Qt::Horizontal)
        setMinimumHeight(iRulerWidth);
    else
        setMinimumWidth(iRulerWidth);
}

void CustomRulerWidget::setScale(float scale)
{
    // Written as a negated test so that NaN is turned away too, which a test for scale <= 0 would
    // let through.
    if (!(scale > 0))
        return;
    fScale = scale;
    update();
}

void CustomRulerWidget::setMousePos(QPointF pt)
{
    ptMouse = pt;
    update();
}

void CustomRulerWidget::setPageView(bool pageView)
{
    bPageView = pageView;
    update();
}

void CustomRulerWidget::changeHoriZero(int value)
{
    iHoriZero = value;
    update();
}

void CustomRulerWidget::changeVerZero(int value)
{
    iVerZero = value;
    update();
}

void CustomRulerWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.resetTransform();
    painter.fillRect(rect(), kRulerColour);
    if (!pView)
        return;
    painter.setFont(QFont(QStringLiteral("Microsoft YaHei"), 6));
    painter.setPen(QPen(QColor(0, 0, 0), 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.setRenderHint(QPainter::Antialiasing, false);
    if (orientation == Qt::Horizontal)
        drawHorizontal(painter);
    else
        drawVertical(painter);
}

// x in page units from the page origin, y in pixels.
void CustomRulerWidget::drawHorizontal(QPainter &painter)
{
    const double zoom = pView->getScale();
    // Pixels per page unit, 2540 units being one inch: at zoom 1 and 96 dpi about 0.038, so a
    // millimetre takes about 3.8 pixels.
    const double k = zoom * logicalDpiX() / 2540.0;
    const int h = height();
    const QPointF origin = pView->mapFromScene(QPointF(0, 0));
    const int pageWidth = int(pView->getPageSize().width());

    // Translation comes before scaling, so the origin's offset remains in pixels.
    painter.translate(origin.x(), 0);
    painter.scale(k, 1);
    painter.fillRect(QRectF(QPointF(0, 3), QPointF(pageWidth, h - 3)), QColor(255, 255, 255));

    QRectF band = pView->getSelectedBround();
    if (band.width() > 0) {
        // Left and right stay in page units, while top and bottom are replaced by pixels because
        // the y axis is not scaled.
        band.setTop(3);
        band.setBottom(h - 4);
        painter.fillRect(band, kSelectionColour);
    }

    QFont font = painter.font();
    font.setPointSize(numberPointSize(zoom));
    painter.setFont(font);
    for (int x = 0; x <= pageWidth; x += 100) {
        const int mm = x / 100;
        // At x = 3000 mm is 30, giving a long tick and the number 3; 1500 gives 15 and a medium
        // tick; 1600 a short one.
        if (mm % 10 == 0) {
            painter.save();
            // Gives y the same scale as x, or the digits would be stretched. The baseline at 300 /
            // zoom then lands about 11 pixels down at 96 dpi at any zoom, and restore() returns y
            // to pixels for the tick.
            painter.scale(1, k);
            painter.drawText(QPointF(int(x - 50 / zoom), int(300 / zoom)), QString::number(mm / 10));
            painter.restore();
            painter.drawLine(QPointF(x, h - 1), QPointF(x, h - 8));
        } else if (mm % 5 == 0) {
            painter.drawLine(QPointF(x, h - 5), QPointF(x, h - 10));
        } else {
            painter.drawLine(QPointF(x, h - 5), QPointF(x, h - 8));
        }
    }

    QPen pen = painter.pen();
    pen.setColor(kMouseColour);
    painter.setPen(pen);
    const int mouseX = int(ptMouse.x());
    painter.drawLine(QPointF(mouseX, 4), QPointF(mouseX, h - 5));
}

// y in page units from the page origin, which lies one ruler thickness lower than in the
// view because this ruler also spans the top ruler; x in pixels.
void CustomRulerWidget::drawVertical(QPainter &painter)
{
    const double zoom = pView->getScale();
    const double k = zoom * logicalDpiY() / 2540.0;
    const int w = width();
    const QPointF origin = pView->mapFromScene(QPointF(0, 0));
    const int pageHeight = int(pView->getPageSize().height());

    painter.translate(0, origin.y() + iRulerWidth);
    painter.scale(1, k);
    painter.fillRect(QRectF(QPointF(2, 0), QPointF(w - 2, pageHeight)), QColor(255, 255, 255));

    const QRectF selection = pView->getSelectedBround();
    if (selection.height() > 0) {
        // Here the vertical extent is in page units and the sides are in pixels, the reverse of
        // the horizontal ruler.
        painter.fillRect(QRectF(QPointF(2, selection.top()), QPointF(w - 2, selection.bottom())),
                         kSelectionColour);
    }

    QFont font = painter.font();
    font.setPointSize(numberPointSize(zoom));
    painter.setFont(font);
    for (int y = 0; y <= pageHeight; y += 100) {
        const int mm = y / 100;
        if (mm % 10 == 0) {
            painter.save();
            // x takes the scale of y for the digits only; the ticks after restore() need x in
            // pixels again.
            painter.scale(k, 1);
            painter.drawText(QPointF(int(100 / zoom), int(y + 50 / zoom)), QString::number(mm / 10));
            painter.restore();
            painter.drawLine(QPointF(w - 1, y), QPointF(w - 8, y));
        } else if (mm % 5 == 0) {
            painter.drawLine(QPointF(w - 5, y), QPointF(w - 10, y));
        } else {
            painter.drawLine(QPointF(w - 5, y), QPointF(w - 8, y));
        }
    }

    QPen pen = painter.pen();
    pen.setColor(kMouseColour);
    painter.setPen(pen);
    // The mouse position is in page units like the ticks, so it needs no conversion under this
    // painter.
    const int mouseY = int(ptMouse.y());
    painter.drawLine(QPointF(4, mouseY), QPointF(w - 5, mouseY));
}
