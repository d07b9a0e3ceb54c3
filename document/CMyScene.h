#ifndef CMYSCENE_H
#define CMYSCENE_H

#include "document/SealPictureCache.h"

#include <QGraphicsScene>
#include <QList>
#include <QRectF>
#include <QSizeF>

class QPainter;
class QTimer;

// The scene of one document page, in page units (1/100 mm) with the page origin at the
// scene origin. Owns the items on the page, keeps the page size, the page-view flag, the
// document's modified flag and the stored selection frame. The items paint nothing
// themselves: the background pass draws desk, page, border and grid, the foreground pass
// every item through the seal core and then the selection marks.
class CMyScene : public QGraphicsScene
{
    Q_OBJECT

public:
    CMyScene();

    bool isModify() const { return bModify; }
    // Stores the flag only: no repaint, no signal.
    void setModify(bool modify) { bModify = modify; }

    QSizeF getPageSize() const { return pageSize; }
    void setPageSize(QSizeF size);

    bool isPageViewMode() const { return bPageView; }
    void setPageViewMode(bool pageView);

    QRectF getSelectRcKuang() const { return selectRcKuang; }
    // Stores the frame and repaints the whole scene, also when it is unchanged.
    void setSelectRcKuang(QRectF frame);

    // Takes the item (with its children) off the scene without deleting it; the
    // caller owns it from then on.
    void removeItem(QGraphicsItem *item);

    // The eight handle squares (200 x 200 page units) of a single selected item, centred
    // on the rectangle's corners and edge middles in this order: top-left, top middle,
    // top-right, right middle, bottom-right, bottom middle, bottom-left, left middle.
    static QList<QRectF> selFlagRects(const QRectF &rect);

    // The foreground pass of the page view's viewport: with the picture cache on (the
    // default) the seals are drawn from pictures kept per seal; switched off, every
    // frame draws them anew. Every other painter gets drawForeground, always anew.
    void drawViewportForeground(QPainter *painter, const QRectF &exposed);
    void setPictureCacheEnabled(bool on);
    bool isPictureCacheEnabled() const { return bPictureCache; }
    const SealPictureCache &pictureCache() const { return pictures; }
    // Forgets every picture, e.g. after an undo, whose records write elements of items
    // that need not be the selected one.
    void dropPictures() { pictures.clear(); }

protected:
    void drawBackground(QPainter *painter, const QRectF &exposed) override;
    void drawForeground(QPainter *painter, const QRectF &exposed) override;
    void drawSingleSelFlag(QPainter *painter, const QRectF &rect);

private:
    void drawPageForeground(QPainter *painter, const QRectF &exposed, bool screen);
    // Makes waiting seal pictures a slice at a time while the program is idle.
    void buildPictures();

    bool bModify;
    QRectF selectRcKuang;
    QSizeF pageSize;
    bool bPageView;
    bool bPictureCache = true;
    SealPictureCache pictures;
    QTimer *pictureTimer = nullptr;
};

#endif // CMYSCENE_H
