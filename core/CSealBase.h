#ifndef CSEALBASE_H
#define CSEALBASE_H

#include "core/CIcon.h"
#include "core/CKuang.h"
#include "core/SealRenderImage.h"
#include "core/sealtypes.h"

#include <QColor>
#include <QGraphicsItem>
#include <QImage>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QString>

class CBianMa;
class CChenLine;
class CWenZi;
class CZhuanLun;
class QBrush;
class QDataStream;
class QPainter;

// Base item of every seal and drawing item (kinds 1-40): colour, positive/negative
// style, rotation, mirror, wear noise, emboss, ink texture, main frame, emblem and the
// cached noise raster. pos() is the item centre in millimetres; everything it draws is
// in page units (1/100 mm) around pos() x 100. Owns its frame, emblem, texture and
// raster; kinds add their elements as value members and override the accessors.
class CSealBase : public QGraphicsItem
{
public:
    CSealBase(QPointF pos, QColor colour);
    // Copy of the shared part, used by every kind's copy constructor. The frame keeps
    // its geometry only (no pattern lines); the render cache starts empty.
    explicit CSealBase(const CSealBase *source);
    ~CSealBase() override;

    // A new item of the source's own class made by that class's copy constructor, or
    // null (no item, a group, a class without a copy entry). The caller owns it.
    static CSealBase *Copy(CSealBase *item);

    // How far the selection marks reach beyond an item's rectangle, page units: half a
    // handle square (100) and half its pen (5), with room for round line caps.
    static constexpr double kMarkReach = 110;

    // The toolkit's geometry, in item coordinates: pos() is the centre in millimetres
    // while GetSealRect() is in page units of the page, so the rectangle is moved by
    // -pos(). On a page boundingRect() takes in the ink and the selection marks, so that
    // the toolkit's own repaints of the item cover both; shape() is the rectangle a click
    // hits. Page-unit users call GetSealRect().
    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    // Items are drawn through DrawObject only.
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option,
               QWidget *widget = nullptr) override;

    // Element interface. The base has none of these elements: setters and copy-out
    // getters return false and change nothing, pointer getters return null.
    virtual void SetSealIcon(const CIcon &icon);
    virtual QRectF GetSealRect() const;
    // Everything the item's drawing can reach, in page units of the page: pens, caps,
    // offsets, moved runs and emblems, which may lie outside GetSealRect(). Found by
    // drawing the vectors once into a device that only measures, and kept while the
    // render cache keeps its revision and the rotation and mirror stay; a move only moves
    // it. Null when the item draws nothing.
    QRectF GetInkRect() const;
    // Where an item's drawing would lie as pressed into the emboss display's picture, in
    // page units of the page, turned about its centre as its drawing: the frame box grown
    // to the ink the drawing reaches beyond it. Pictures of an embossed item take it.
    QRectF GetReliefRect() const;
    virtual bool SetNeiKuang(const CChenLine &line);
    virtual bool GetNeiKuang(CChenLine &line);
    virtual CChenLine *GetNeiKuangPtr();
    virtual bool SetChenXian(const CChenLine &line);
    virtual bool GetChenXian(CChenLine &line);
    virtual CChenLine *GetChenXianPtr();
    virtual bool SetZhuanLunXian(const CZhuanLun &band);
    virtual bool GetZhuanLunXian(CZhuanLun &band);
    virtual CZhuanLun *GetZhuanLunXianPtr();
    virtual bool SetDiYiWenZi(const CWenZi &run);
    virtual bool SetDiErWenZi(const CWenZi &run);
    virtual bool SetDiSanWenZi(const CWenZi &run);
    virtual bool SetDiSiWenZi(const CWenZi &run);
    virtual CWenZi *GetDiYiWenZiPtr();
    virtual CWenZi *GetDiErWenZiPtr();
    virtual CWenZi *GetDiSanWenZiPtr();
    virtual CWenZi *GetDiSiWenZiPtr();
    virtual bool GetDiYiWenZi(CWenZi &run);
    virtual bool GetDiErWenZi(CWenZi &run);
    virtual bool GetDiSanWenZi(CWenZi &run);
    virtual bool GetDiSiWenZi(CWenZi &run);
    virtual bool SetSealBianMa(const CBianMa &code);
    virtual bool GetSealBianMa(CBianMa &code);
    virtual CBianMa *GetSealBianMaPtr();

    // Draws the whole item on a painter in page units of the page: vector drawing,
    // cached noise raster or emboss display. The painter's state is unchanged after.
    virtual void DrawObject(QPainter *painter);
    // Base body, always in the current layout. Kinds write their elements first.
    virtual void serialize(QDataStream &out) const;
    // Reads the base body as the item list of the given version wrote it.
    virtual void deserialize(QDataStream &in, short version);
    // The kind's vector drawing: origin at the item centre, page units, y down,
    // rotation and mirror already applied. The base draws nothing.
    virtual void DrawShiJi(QPainter *painter);
    // New frame size in page units; scales the emblem box by the same ratios.
    virtual void SetSize(double width, double height);

    // Setters with their cache rules.
    void SetColor(QColor colour);
    void SetYangSeal(bool yang);
    void SetNoice(int level);
    void ResetImg();
    void SetMirror(bool mirror);
    void SetStarIcon(bool star);
    void SetHasIcon(bool on);
    void SetCenterPt(const QPointF &centre); // millimetres
    QPointF GetCenterPt() const;             // millimetres
    void SetSealSameFont(QString family);
    // Emboss display from a picture file: the emblem in use is kept aside and the picture
    // takes its place, drawn in its own colours. ClearEmboss ends the display and gives the
    // kept emblem's picture and flags back (its box stays as edited meanwhile); an item
    // read embossed from a file has none kept, and its emblem then only loses the picture.
    void SetEmboss(const QString &picturePath);
    void ClearEmboss();

    // Rendering pipeline and ink texture. InitSealImg rasterises the item unrotated and
    // unmirrored on its frame box with a 1-pixel margin, then adds the noise.
    void InitSealImg(int dpi, QColor background);
    void AddNoiceImage();
    // A new brush painting the tinted ink texture, or null without a texture. The
    // caller deletes it after drawing.
    QBrush *CreateTextureBrush() const;
    void createTmpKuoZhanBmp();
    void loadKuoZhanMap(QString path);
    void reMoveKuoZhanMap();
    void setKuoZhanYinNi(bool on);
    void setYinNiMiDu(int density);

    // Frames and liners (page units around the item centre; brush may be null).
    void DrawMainKuang(QPainter *painter, const QBrush *brush);
    void DrawRectangle(QPainter *painter, const QBrush *brush);
    void DrawQieRectangle(QPainter *painter, const QBrush *brush);
    void DrawYuanRectangle(QPainter *painter, const QBrush *brush);
    void DrawEllipse(QPainter *painter, const QBrush *brush);
    void DrawLingXing(QPainter *painter, const QBrush *brush);
    void DrawSanJiao(QPainter *painter, const QBrush *brush);
    void DrawChenXian(QPainter *painter, const CChenLine &line, const QBrush *brush);
    void DrawNeiKuang(QPainter *painter, const CChenLine &line, const QBrush *brush);
    static QPainterPath createQieRectPath(QRectF box, double cut);
    static QPainterPath createLingXingPath(QRectF box);
    // Reads the frame's corner size for the apex direction.
    QPainterPath createSanJiaoPath(QRectF box) const;

    // Lettering, wheel band, emblem and star.
    void DrawSealText(QPainter *painter, CWenZi &run, const QBrush *brush);
    void DrawBianMa(QPainter *painter, const CBianMa &code, const QBrush *brush);
    void DrawLingXingBianMa(QPainter *painter, const CBianMa &code, const QBrush *brush);
    void DrawZhuanLun(QPainter *painter, const CZhuanLun &band, const QBrush *brush);
    void DrawSealIcon(QPainter *painter, QBrush *texture);
    void DrawStar(QPainter *painter, const QBrush *texture);
    static QPainterPath createStarPath(QRectF box, double inset);

    // Fields, in declaration order.
    qint32 iState;             // copied and streamed only
    bool bReserved;            // copied and streamed only
    QColor sealColor;          // seal colour, also the emblem colour
    bool bYangSeal;            // positive seal (false: negative)
    double dRotate;            // degrees about the centre
    bool bMirror;              // flipped left to right
    qint32 iNoice;             // wear noise 0-100; 0 plain vector drawing
    bool bEmboss;              // emboss display
    qint32 iYinNiMiDu;         // ink density: texture repeats across the frame
    QImage kuoZhanMap;         // ink texture (streamed)
    QImage *pTmpKuoZhanBmp;    // owned: the texture tinted with sealColor
    bool bKuoZhanYinNi;        // custom ink switch shown by the property editor
    SEAL_TYPE iSealType;       // the item's kind, set by the kind's constructor
    CKuang mainKuang;          // main frame (mm)
    CIcon sealIcon;            // emblem
    SealRenderImage sealImg;   // render cache: the item at 140 dpi with noise

protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant &value) override;

private:
    Q_DISABLE_COPY(CSealBase)
    // Resolution of the noise raster and of the emboss display's pictures.
    static constexpr int kRasterDpi = 140;
    // Width (page units) of the cross the emboss display draws over the item's box.
    static constexpr double kEmbossCrossPen = 20;
    // Where the emboss display draws a picture of that size: from the page origin, in
    // page units, before the item's turn and mirror.
    static QRectF embossPictureBox(const QSize &picture);
    void drawEmboss(QPainter *painter);
    // The part (pixels of the raster) of a raster of the item unturned: window is the
    // frame box in page units, extent the raster's size with its 1-pixel margin, at dpi;
    // with wear noise punched in when the item has a level.
    QImage rasterPart(const QRect &window, QSizeF extent, double dpi, QColor background,
                      const QRect &part);
    QRectF embossInkRect() const;
    // The part of the item the noise raster and the emboss relief hold, around the centre,
    // unturned: the frame box grown to the ink the unturned drawing reaches beyond it
    // (line caps, moved runs).
    // more: ink the drawing does not measure itself, united with what it does.
    QRectF noiseRasterLocal(const QRectF &more = QRectF()) const;
    // The part of the item the emboss relief holds, found as noiseRasterLocal, as the
    // relief's raster draws the item.
    QRectF reliefLocal() const;
    static QRectF measureInk(CSealBase *seal, double turn, bool mirror, double rasterTurn);
    // Called just before the render cache is assigned: the ink may change with it.
    static void renderCacheChanging(void *seal);

    // The ink around the centre (page units, turned and mirrored) and what it was
    // measured for; valid only while the item is on a page, which it entered whole.
    struct InkBounds
    {
        bool valid = false;
        quint64 revision = 0;
        double rotate = 0;
        bool mirror = false;
        QRectF local;
    };
    mutable InkBounds ink;
    int iDrawing = 0; // DrawObject calls in progress

    CIcon *pIconBeforeEmboss = nullptr; // owned: the emblem while the emboss picture shows
    // While the noise raster is drawn unturned: the rotation it will be shown at, so the
    // emblem picture's page-axis offset lands where the vector drawing puts it.
    double dRasterTurn = 0;
    // The unturned part of the item the current noise raster holds (noiseRasterLocal).
    QRectF rasterLocal;
    // What the last emboss drawing made its relief from, so that a repaint without a
    // change shows it again.
    bool embossMade = false;
    quint64 embossRevision = 0;
    QPointF embossPos;
    double embossTurn = 0;
    bool embossYang = true;
    qint64 embossPicture = 0;
    qint64 embossRelief = 0;
};

#endif // CSEALBASE_H
