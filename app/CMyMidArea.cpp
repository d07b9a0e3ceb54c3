/*
 * Paints a decorated background behind the document windows. The constructor sets the grey brush
 * and loads the picture once; each paint then layers grid, centred picture and text over what the
 * base class draws, so later steps cover earlier ones.
 */
#include "app/CMyMidArea.h"

#include "core/sealimage.h"

#include <QBrush>
#include <QColor>
#include <QFontMetrics>
#include <QPainter>
#include <QPen>

CMyMidArea::CMyMidArea()
{
    setBackground(QBrush(QColor(142, 142, 142)));
    bgImage = loadSealImage(QStringLiteral(":/mainBng/rc/mainImg/bgn.png"));
}

// Position matters: drawWenZiText puts index 0 lowest and measures index 2 for the left edge.
QStringList CMyMidArea::productLines()
{
    return {QStringLiteral("江屿青禾应用软件公司 2026年12月"),
            QStringLiteral("邮箱: qh@jiangyuqinghe.example"),
            QStringLiteral("http://www.jiangyuqinghe.example"),
            QStringLiteral("手机: 000-0000-0000"),
            QStringLiteral("QQ: 000000000")};
}

void CMyMidArea::paintEvent(QPaintEvent *event)
{
    QMdiArea::paintEvent(event);

    // A QMdiArea is a scroll area, so painting has to go to its viewport.
    QPainter painter(viewport());
    painter.setPen(QPen(QColor(150, 150, 150), 1));
    const int w = viewport()->width();
    const int h = viewport()->height();
    for (int y = 0; y < h - 1; y += 10)
        painter.drawLine(0, y, w - 1, y);
    for (int x = 0; x < w - 1; x += 10)
        painter.drawLine(x, 0, x, h - 1);

    if (!bgImage.isNull()) {
        // Integer divisions truncate toward zero, as the layout asks.
        const int left = (w - 1) / 2 - bgImage.width() / 2;
        const int top = (h - 1) / 2 - bgImage.height() / 2;
        QImage picture = bgImage;
        // With a ratio of 1 the picture is drawn at its pixel size, which the centring above
        // assumes.
        picture.setDevicePixelRatio(1.0);
        painter.drawImage(QPoint(left, top), picture);
    }
    drawWenZiText(&painter, QPoint(w - 1, h - 1));
}

void CMyMidArea::drawWenZiText(QPainter *painter, QPoint corner)
{
    painter->setPen(QColor(0, 0, 255));
    const QStringList lines = productLines();
    const QRect reference = painter->fontMetrics().boundingRect(lines.at(2));
    const int lineHeight = reference.height();
    const int x = corner.x() - reference.width() - 10;
    // With a line height of 15 and corner.y at 599, the baselines run 584, 569, 554, 539, 524.
    for (int k = 1; k <= lines.size(); ++k)
        painter->drawText(QPoint(x, corner.y() - k * lineHeight), lines.at(k - 1));
}
