/*
 * Paints one document page in two passes: the background lays down desk, white page, border and
 * grid, the foreground draws the seals and then the selection marks over them. Both foreground
 * entry points end in drawPageForeground, which takes pictures from the cache for the viewport and
 * lets the seals draw themselves for other painters. While a frame leaves pictures pending, a
 * single-shot timer runs buildPictures in short slices.
 */
#include "document/CMyScene.h"

#include "core/CSealBase.h"
#include "core/SealItemList.h"
#include "seals/CZhuHeSeal.h"

#include <QPainter>
#include <QPen>
#include <QSet>
#include <QTimer>

#include <cmath>

namespace {

const QColor kDeskColour(100, 100, 100);
const QColor kBorderColour(0, 0, 205);
const QColor kGridColour(220, 220, 220);
const QColor kFrameColour(100, 100, 100);
const QColor kHandleColour(0, 0, 255);
const double kMarkPenWidth = 10;  // page units
// Wider than the 5 units by which the border pen, centred on the page edge, reaches outwards, so
// the outer half of the border still lies on white.
const double kPageBand = 10;      // white band beyond each page edge, page units
const int kGridStep = 1000;       // 10 mm
const double kHandleSize = 200;   // page units

} // namespace

CMyScene::CMyScene()
    : QGraphicsScene(nullptr),
      bModify(false),
      selectRcKuang(0, 0, 0, 0),
      pageSize(-1, -1),
      bPageView(true)
{
}

void CMyScene::setPageSize(QSizeF size)
{
    pageSize = size;
    // A null rectangle makes update() repaint the whole scene.
    update(QRectF());
}

void CMyScene::setPageViewMode(bool pageView)
{
    if (pageView == bPageView)
        return;
    bPageView = pageView;
    update(QRectF());
}

void CMyScene::setSelectRcKuang(QRectF frame)
{
    selectRcKuang = frame;
    update(QRectF());
}

// Null or an item of another scene is ignored. The base method is not virtual, so a call through a
// QGraphicsScene pointer skips this check.
void CMyScene::removeItem(QGraphicsItem *item)
{
    if (item && item->scene() == this)
        QGraphicsScene::removeItem(item);
}

// For the rectangle (10.7, 20, 100, 50.6) the bottom is 70.6, so the bottom-left centre becomes
// (10, 70) and its square starts at (-90, -30). The cut goes towards zero: -10.7 gives -10.
QList<QRectF> CMyScene::selFlagRects(const QRectF &rect)
{
    const double l = rect.left();
    const double t = rect.top();
    const double r = rect.left() + rect.width();
    const double b = rect.top() + rect.height();
    const double mx = l + rect.width() / 2;
    const double my = t + rect.height() / 2;
    // The bottom-left square sits on the corner cut to whole page units.
    const QPointF centres[8] = {
        {l, t}, {mx, t}, {r, t}, {r, my}, {r, b}, {mx, b},
        {double(int(l)), double(int(b))}, {l, my}};
    QList<QRectF> squares;
    for (const QPointF &c : centres)
        squares.append(QRectF(c.x() - kHandleSize / 2, c.y() - kHandleSize / 2, kHandleSize,
                              kHandleSize));
    return squares;
}

void CMyScene::drawBackground(QPainter *painter, const QRectF &exposed)
{
    const QRectF page(0, 0, pageSize.width(), pageSize.height());
    QRectF area = exposed;
    if (bPageView) {
        painter->fillRect(exposed, kDeskColour);
        // Intersected by hand to keep a negative extent, which the band below is added to. With a
        // page 10000 wide and an area exposed from 10005, the width is -5 + 20 = 15 and the white
        // strip beyond the edge is still painted; from 10030 it is -30 + 20 = -10 and nothing is.
        const double left = qMax(exposed.left(), page.left());
        const double top = qMax(exposed.top(), page.top());
        const double right = qMin(exposed.right(), page.right());
        const double bottom = qMin(exposed.bottom(), page.bottom());
        area = QRectF(left, top, right - left, bottom - top);
    }
    area = QRectF(area.x() - kPageBand, area.y() - kPageBand, area.width() + 2 * kPageBand,
                  area.height() + 2 * kPageBand);
    // An exposed area wholly on the desk leaves a box of no extent: nothing white.
    if (area.width() > 0 && area.height() > 0)
        painter->fillRect(area, Qt::white);

    QPen border(kBorderColour, kMarkPenWidth, Qt::DotLine);
    painter->setPen(border);
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(page);

    if (area.width() <= 0 || area.height() <= 0)
        return;
    QPen grid(kGridColour, 0, Qt::SolidLine);
    painter->setPen(grid);
    const int top = int(area.top());
    const int bottom = int(area.bottom());
    const int left = int(area.left());
    const int right = int(area.right());
    // Lines run outwards from the page origin, so they stay on multiples of 1000 whatever part is
    // exposed. Started at the exposed edge instead, the grid would shift between partial repaints.
    for (double x = 0; x >= area.left(); x -= kGridStep)
        painter->drawLine(QLineF(int(x), top, int(x), bottom));
    for (double x = 0; x <= area.right(); x += kGridStep)
        painter->drawLine(QLineF(int(x), top, int(x), bottom));
    for (double y = 0; y >= area.top(); y -= kGridStep)
        painter->drawLine(QLineF(left, int(y), right, int(y)));
    for (double y = 0; y <= area.bottom(); y += kGridStep)
        painter->drawLine(QLineF(left, int(y), right, int(y)));
}

void CMyScene::setPictureCacheEnabled(bool on)
{
    bPictureCache = on;
    pictures.clear();
    update(QRectF());
}

void CMyScene::drawForeground(QPainter *painter, const QRectF &exposed)
{
    drawPageForeground(painter, exposed, false);
}

void CMyScene::drawViewportForeground(QPainter *painter, const QRectF &exposed)
{
    drawPageForeground(painter, exposed, bPictureCache);
}

void CMyScene::drawPageForeground(QPainter *painter, const QRectF &exposed, bool screen)
{
    painter->setRenderHint(QPainter::Antialiasing, true);

    // A seal whose ink (grown by a few device pixels for antialiased edges and hairlines)
    // misses the exposed area is not drawn. An embossed seal draws its relief at the page
    // origin, away from its box: it is always drawn.
    const double scale = std::sqrt(std::abs(painter->worldTransform().determinant()));
    // Three device pixels in page units: at 0.04 pixels per unit the margin is 3 / 0.04 = 75
    // units. A transform without area gives 0 instead of a division by zero.
    const double edge = scale > 0 ? 3 / scale : 0;
    QSet<const CSealBase *> onPage;
    auto drawSeal = [&](CSealBase *seal) {
        // Entered before the visibility test, so endFrame also gets the seals outside the exposed
        // area.
        onPage.insert(seal);
        if (!seal->bEmboss
            && !seal->GetInkRect().adjusted(-edge, -edge, edge, edge).intersects(exposed))
            return;
        if (screen)
            pictures.draw(painter, seal);
        else
            seal->DrawObject(painter);
    };

    const QList<QGraphicsItem *> all = items(Qt::DescendingOrder);
    for (QGraphicsItem *item : all) {
        if (item->parentItem())
            continue; // drawn by its group
        if (CSealBase *seal = dynamic_cast<CSealBase *>(item)) {
            drawSeal(seal);
        } else if (CZhuHeSeal *group = dynamic_cast<CZhuHeSeal *>(item)) {
            // Members in the group's own drawing order.
            const QList<QGraphicsItem *> children = group->childItems();
            for (QGraphicsItem *child : children) {
                if (auto *member = dynamic_cast<CSealBase *>(child))
                    drawSeal(member);
            }
        }
    }
    if (screen) {
        pictures.endFrame(onPage);
        if (pictures.hasPending()) {
            // Interval 0 fires once the event loop has handled what is waiting; start() on a
            // running timer restarts it, so several frames in a row lead to one build.
            if (!pictureTimer) {
                pictureTimer = new QTimer(this);
                pictureTimer->setSingleShot(true);
                pictureTimer->setInterval(0);
                connect(pictureTimer, &QTimer::timeout, this, &CMyScene::buildPictures);
            }
            pictureTimer->start();
        }
    }

    painter->setBrush(Qt::NoBrush);
    QList<QGraphicsItem *> selected = selectedItems();
    QRectF plain;
    bool drawPlain = false;
    // A stored frame with extent in both directions takes precedence over the selected items, even
    // a single one, which then gets no handles.
    if (selectRcKuang.width() > 0 && selectRcKuang.height() > 0) {
        plain = selectRcKuang;
        drawPlain = true;
    } else if (selected.size() == 1) {
        drawSingleSelFlag(painter, sealItemRect(selected.first()));
    } else if (selected.size() > 1) {
        plain = getBround(selected);
        drawPlain = true;
    }
    if (drawPlain) {
        painter->setPen(QPen(kFrameColour, kMarkPenWidth, Qt::DashLine));
        painter->drawRect(plain);
    }
}

void CMyScene::buildPictures()
{
    if (!bPictureCache)
        return;
    QSet<const CSealBase *> onPage;
    const QList<QGraphicsItem *> all = items();
    for (QGraphicsItem *item : all) {
        if (const auto *seal = dynamic_cast<const CSealBase *>(item))
            onPage.insert(seal);
    }
    // A slice shorter than a frame keeps the program answering between slices.
    constexpr int kSliceMs = 8;
    // pictureTimer exists here, since this method is run only by its timeout.
    if (pictures.buildPending(onPage, kSliceMs))
        pictureTimer->start();
}

void CMyScene::drawSingleSelFlag(QPainter *painter, const QRectF &rect)
{
    painter->setPen(QPen(kHandleColour, kMarkPenWidth, Qt::SolidLine));
    painter->setBrush(Qt::NoBrush);
    for (const QRectF &square : selFlagRects(rect))
        painter->drawRect(square);
}

#include "moc_CMyScene.cpp"
