#ifndef CICON_H
#define CICON_H

#include <QBrush>
#include <QColor>
#include <QDataStream>
#include <QImage>
#include <QObject>
#include <QPainterPath>
#include <QPointF>
#include <QString>

class QPainter;

// The emblem of an item: a picture or a five-pointed star, with its own pattern lines.
// Owns the source picture, the recoloured picture actually drawn (tmpImg, a cache) and
// the pattern-line path (wenXianPath, a cache in 1/100 mm around the seal centre, y up).
class CIcon : public QObject
{
public:
    explicit CIcon(const QString &path = QString());
    CIcon(const CIcon &other);
    ~CIcon() override;

    // Takes everything but the colour and the anti-colour flag, which belong to the
    // item holding the emblem; rebuilds the pattern lines when size, count or
    // straightness changed; drops the recoloured picture.
    CIcon &operator=(const CIcon &other);
    bool operator==(const CIcon &other) const;

    virtual void serialize(QDataStream &stream) const;
    virtual void deserialize(QDataStream &stream, short version);

    // Empty path: nothing changes. Otherwise the emblem shows this picture (null when
    // unreadable) instead of a star.
    void LoadIconBmp(const QString &path);
    // Emblem box in mm; regenerates the pattern lines.
    void SetSize(double width, double height);
    void ResetWenXian();
    void Clear();

    void setColorFromPen(bool on);
    void setImageWhiteTran(bool on);
    void setAntiColor(bool on);
    void setColor(const QColor &color);
    void setWenXianWidth(double width);
    void setWenXianNum(int num);
    void setWenXianZhiXian(bool zhiXian);

    void clearTmpImg();
    void reDrawTmpImg();
    // Rebuilds tmpImg from iconImage; a texture brush (may be null) replaces the colour.
    void resetImg(QBrush *texture);
    // The recoloured picture, rebuilt when dropped or when a texture is given.
    QImage *getImage(QBrush *texture);
    // tmpImg = the picture with the seal raster's relief stamped in at the seal's place.
    // centre in mm; the raster and the picture are taken at dpi.
    void createEmbossImg(QImage sealRaster, QPointF centre, bool yang, QPainter *painter, int dpi);
    // The same from a part of the raster: part holds the raster's pixels from partAt on,
    // whole is the size of the full raster. Pixels outside the part take no relief.
    void createEmbossImg(const QImage &part, QPoint partAt, QSize whole, QPointF centre, bool yang,
                         int dpi);

    // Strokes the pattern lines with the painter's transform and clip.
    void DrawWenXian(QPainter *painter, QColor color);
    void AddZhiWenXian();
    void AddQuWenXian();

    bool bHasIcon = true;
    bool bStarIcon = false;
    double dLineWidth = 0;   // mm, star outline
    double dWidth = 5;       // mm
    double dHeight = 5;      // mm
    double dXOffset = 0;     // mm
    double dYOffset = 0;     // mm, positive moves the emblem down
    bool bAntiColor = false; // picture drawn white (negative seal)
    QColor iconColor = QColor(255, 0, 0);
    bool bImageWhiteTran = true; // near-white pixels become transparent
    bool bColorFromPen = true;   // pixels take iconColor (or the texture)
    QPainterPath wenXianPath;
    QImage iconImage;
    QImage tmpImg;
    double dWenXianWidth = 0.08; // mm
    qint32 iWenXianNum = 0;
    bool bWenXianZhiXian = false;

private:
    void regenerateWenXian();
};

#endif // CICON_H
