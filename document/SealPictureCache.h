#ifndef SEALPICTURECACHE_H
#define SEALPICTURECACHE_H

#include <QHash>
#include <QImage>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QSet>
#include <QTransform>
#include <QtGlobal>

class CSealBase;
class QPainter;

// Device-pixel pictures of the seals of one page for the screen. A frame draws a seal
// without a picture through its DrawObject and notes it; when the program is idle after
// the frame, buildPending draws each noted seal into a transparent picture at that
// frame's transform, and later frames draw that picture. No frame thus costs more than
// drawing its seals. A picture is valid while the item's render cache
// keeps its revision (every drop of the render cache, ResetImg and the setters, gives a
// new one) and while zoom, rotation, mirror and the sub-pixel phase stay the same; a
// move only moves it. Printing and pictures of the selection never come here.
class SealPictureCache
{
public:
    // Total memory of the kept pictures; the least recently drawn go first beyond it.
    static constexpr qint64 kMaxBytes = 192ll * 1024 * 1024;

    // Draws the seal on a painter whose world transform maps page units to the
    // device, from its picture, made first when missing or out of date. Seals in
    // emboss mode, and seals whose picture would be larger than a few screens, are
    // drawn through DrawObject directly.
    void draw(QPainter *painter, CSealBase *seal);
    // Called after each frame with the seals still on the page: pictures of seals that
    // left it, or made for another zoom, go, and the total is kept under kMaxBytes.
    void endFrame(const QSet<const CSealBase *> &onPage);
    void clear();
    // Whether seals of the last frame wait for their pictures.
    bool hasPending() const;
    // Makes the pictures of waiting seals that are still on the page and unchanged, until
    // about budgetMs milliseconds have passed (one picture at least); returns whether
    // seals still wait.
    bool buildPending(const QSet<const CSealBase *> &onPage, int budgetMs);

    // Pictures made and kept.
    int count() const;
    qint64 bytes() const { return totalBytes; }
    // How many pictures were made so far (for tests and the benchmark).
    quint64 builds() const { return buildCount; }

private:
    struct Key
    {
        quint64 revision = 0;
        double m11 = 0, m12 = 0, m21 = 0, m22 = 0; // device transform without translation
        double rotate = 0;
        bool mirror = false;
        int phaseX = 0; // sub-pixel phase of the item centre, in eighths of a pixel
        int phaseY = 0;
        qreal ratio = 1;
        int hints = 0;
        bool operator==(const Key &other) const;
    };
    struct Picture
    {
        Key key;
        QImage image;   // null while the seal waits for its picture
        QPointF offset; // top-left of the image from the item centre, device pixels
        quint64 lastFrame = 0;
        // While waiting: the frame's device transform, the device pixels the picture
        // covers and the item centre on the device.
        QTransform toDevice;
        QRect pixels;
        QPointF centre;
    };

    void drop(const CSealBase *seal);
    void keepWithinBudget();

    QHash<const CSealBase *, Picture> pictures;
    qint64 totalBytes = 0;
    quint64 frame = 1;
    quint64 buildCount = 0;
};

#endif // SEALPICTURECACHE_H
