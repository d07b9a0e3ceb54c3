#include "core/CSealBase.h"

#include "core/CWenZi.h"
#include "core/SealFactory.h"
#include "core/sealbmp.h"
#include "core/sealclamp.h"
#include "core/sealinkbounds.h"

#include <QDataStream>
#include <QPainter>
#include <QTransform>
#include <QtMath>

#include <cmath>

namespace {
// pi as the seal geometry uses it everywhere.
constexpr double kPi = 3.1415926;
// An item has no kind until its kind's constructor sets one.
constexpr SEAL_TYPE kNoKind = static_cast<SEAL_TYPE>(-1);
// The ink is measured at ten device pixels a millimetre: the emblem picture is scaled
// for that, cheaply, and is taken a pixel larger all round.
constexpr double kInkScale = 0.1;

// The item's mirror and turn about its centre, as its drawing applies them.
QTransform turnOf(bool mirror, double degrees)
{
    QTransform turn;
    if (mirror)
        turn.scale(-1, 1);
    turn.rotate(degrees);
    return turn;
}
} // namespace

// What the vector drawing of the item reaches around its centre, turned and mirrored as
// given; rasterTurn is the turn a noise raster drawn unturned is shown at.
QRectF CSealBase::measureInk(CSealBase *seal, double turn, bool mirror, double rasterTurn)
{
    SealInkBoundsDevice device;
    {
        QPainter painter(&device);
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.scale(kInkScale, kInkScale);
        if (mirror)
            painter.scale(-1, 1);
        painter.rotate(turn);
        const double rotate = seal->dRotate;
        const bool mirrored = seal->bMirror;
        const double shownTurn = seal->dRasterTurn;
        seal->dRotate = turn;
        seal->bMirror = mirror;
        seal->dRasterTurn = rasterTurn;
        ++seal->iDrawing;
        seal->DrawShiJi(&painter);
        --seal->iDrawing;
        seal->dRotate = rotate;
        seal->bMirror = mirrored;
        seal->dRasterTurn = shownTurn;
    }
    const QRectF measured = device.bounds();
    return measured.isNull() ? QRectF()
                             : QRectF(measured.x() / kInkScale, measured.y() / kInkScale,
                                      measured.width() / kInkScale, measured.height() / kInkScale);
}

QRectF CSealBase::noiseRasterLocal(const QRectF &more) const
{
    const double w = mainKuang.dWidth * 100;
    const double h = mainKuang.dHeight * 100;
    const QRectF box(-w / 2, -h / 2, w, h);
    if (!sealFiniteRect(box))
        return box;
    // The raster is drawn unturned and unmirrored, then shown turned as a whole.
    QRectF reach = measureInk(const_cast<CSealBase *>(this), 0, false, dRotate);
    if (!more.isNull())
        reach = reach.isNull() ? more : reach.united(more);
    if (reach.isNull() || !sealFiniteRect(reach))
        return box;
    return sealGrownToInk(box, reach);
}

CSealBase::CSealBase(QPointF pos, QColor colour)
    : QGraphicsItem(nullptr),
      iState(2),
      bReserved(false),
      sealColor(colour),
      bYangSeal(true),
      dRotate(0),
      bMirror(false),
      iNoice(0),
      bEmboss(false),
      iYinNiMiDu(1),
      pTmpKuoZhanBmp(nullptr),
      bKuoZhanYinNi(false),
      iSealType(kNoKind),
      mainKuang(20, 20, 1, KUANG_JUXING, 0),
      sealIcon(QString())
{
    setFlags(QGraphicsItem::ItemIsMovable | QGraphicsItem::ItemIsSelectable);
    sealImg.setChangeHook(&CSealBase::renderCacheChanging, this);
    SetCenterPt(pos);
}

CSealBase::CSealBase(const CSealBase *source)
    : CSealBase(QPointF(0, 0), QColor(Qt::red))
{
    bReserved = source->bReserved;
    bYangSeal = source->bYangSeal;
    sealColor = source->sealColor;
    dRotate = source->dRotate;
    iSealType = source->iSealType;
    SetCenterPt(source->pos());
    iState = source->iState;
    bMirror = source->bMirror;
    iNoice = source->iNoice;
    bEmboss = source->bEmboss;
    iYinNiMiDu = source->iYinNiMiDu;
    bKuoZhanYinNi = source->bKuoZhanYinNi;
    mainKuang = source->mainKuang;
    sealIcon = source->sealIcon;
    sealIcon.setColor(sealColor);
    sealIcon.setAntiColor(!bYangSeal);
    if (source->pIconBeforeEmboss)
        pIconBeforeEmboss = new CIcon(*source->pIconBeforeEmboss);
    if (!source->kuoZhanMap.isNull()) {
        kuoZhanMap = source->kuoZhanMap.copy();
        createTmpKuoZhanBmp();
    }
}

CSealBase::~CSealBase()
{
    delete pTmpKuoZhanBmp;
    delete pIconBeforeEmboss;
}

CSealBase *CSealBase::Copy(CSealBase *item)
{
    return copySealByClass(item);
}

QRectF CSealBase::boundingRect() const
{
    const QRectF marks =
        GetSealRect().adjusted(-kMarkReach, -kMarkReach, kMarkReach, kMarkReach);
    // Off the page nothing is repainted: the item is not measured there.
    if (!scene())
        return marks.translated(-pos());
    const QRectF inkRect = GetInkRect();
    return (inkRect.isNull() ? marks : marks.united(inkRect)).translated(-pos());
}

QRectF CSealBase::GetInkRect() const
{
    if (bEmboss)
        return embossInkRect();
    const QPointF centre = pos() * 100;
    if (ink.valid && ink.revision == sealImg.revision() && ink.rotate == dRotate
        && ink.mirror == bMirror)
        return ink.local.translated(centre);
    // Asked while the item draws itself: what was last measured, else its box.
    if (iDrawing > 0)
        return ink.valid ? ink.local.translated(centre) : GetSealRect();

    QRectF local = measureInk(const_cast<CSealBase *>(this), dRotate, bMirror, 0);
    if (iNoice > 0) {
        // The wear-noise raster shows its whole box, turned.
        const QRectF box = turnOf(bMirror, dRotate).mapRect(noiseRasterLocal());
        local = local.isNull() ? box : local.united(box);
    }
    InkBounds measuredInk;
    measuredInk.valid = true;
    measuredInk.revision = sealImg.revision();
    measuredInk.rotate = dRotate;
    measuredInk.mirror = bMirror;
    measuredInk.local = local;
    // Off the page the item may still be in the making: nothing is kept.
    if (scene())
        ink = measuredInk;
    return local.translated(centre);
}

QRectF CSealBase::reliefLocal() const
{
    // The relief's raster draws the item unturned and positive, its emblem picture
    // included: that picture's box is added as the raster places it, not drawn (scaling a
    // large picture only to measure it would cost more than the relief).
    QRectF emblem;
    if (sealIcon.bHasIcon && !sealIcon.bStarIcon && !sealIcon.iconImage.isNull()) {
        QPointF offset(100.0 * sealIcon.dXOffset, 100.0 * sealIcon.dYOffset);
        if (dRotate != 0)
            offset = QTransform().rotate(-dRotate).map(offset);
        const QPointF half(50.0 * sealIcon.dWidth, 50.0 * sealIcon.dHeight);
        emblem = QRectF(offset - half, offset + half).normalized();
        if (!sealFiniteRect(emblem))
            emblem = QRectF();
    }
    auto *self = const_cast<CSealBase *>(this);
    const bool emboss = bEmboss;
    const bool yang = bYangSeal;
    self->bEmboss = true; // the vector drawing leaves the picture out
    self->bYangSeal = true;
    const QRectF local = noiseRasterLocal(emblem);
    self->bEmboss = emboss;
    self->bYangSeal = yang;
    return local;
}

QRectF CSealBase::GetReliefRect() const
{
    return turnOf(bMirror, dRotate).mapRect(reliefLocal()).translated(pos() * 100);
}

QRectF CSealBase::embossInkRect() const
{
    // The emboss display draws at the page origin, turned and mirrored about it: the
    // relief picture from there and a cross over the item's box.
    if (!sealIcon.bHasIcon)
        return QRectF();
    // The cross pen's square caps reach a whole pen width beyond the corners.
    QRectF drawn = GetSealRect().adjusted(-kEmbossCrossPen, -kEmbossCrossPen, kEmbossCrossPen,
                                          kEmbossCrossPen);
    const QSize picture = sealIcon.iconImage.size();
    if (!picture.isEmpty())
        drawn = drawn.united(embossPictureBox(picture));
    return turnOf(bMirror, dRotate).mapRect(drawn);
}

QVariant CSealBase::itemChange(GraphicsItemChange change, const QVariant &value)
{
    // An item enters a page whole: what was measured before counts no more.
    if (change == ItemSceneChange)
        ink.valid = false;
    return QGraphicsItem::itemChange(change, value);
}

void CSealBase::renderCacheChanging(void *item)
{
    auto *seal = static_cast<CSealBase *>(item);
    // The ink may change with the render cache: the toolkit repaints and re-indexes the
    // item's old extent. Rasters made while drawing change nothing of the ink.
    if (seal->iDrawing == 0 && (seal->scene() || seal->parentItem()))
        seal->prepareGeometryChange();
}

QPainterPath CSealBase::shape() const
{
    QPainterPath path;
    path.addRect(GetSealRect().translated(-pos()));
    return path;
}

void CSealBase::paint(QPainter *, const QStyleOptionGraphicsItem *, QWidget *)
{
}

void CSealBase::SetSealIcon(const CIcon &icon)
{
    sealIcon = icon;
    sealIcon.setColor(sealColor);
    sealImg = QImage();
}

QRectF CSealBase::GetSealRect() const
{
    const double a = dRotate * kPi / 180;
    const double w = mainKuang.dWidth * 100;
    const double h = mainKuang.dHeight * 100;
    const double c = qAbs(qCos(a));
    const double s = qAbs(qSin(a));
    const double rw = w * c + h * s;
    const double rh = w * s + h * c;
    const QPointF centre = pos() * 100;
    return QRectF(centre.x() - rw / 2, centre.y() - rh / 2, rw, rh);
}

bool CSealBase::SetNeiKuang(const CChenLine &) { return false; }
bool CSealBase::GetNeiKuang(CChenLine &) { return false; }
CChenLine *CSealBase::GetNeiKuangPtr() { return nullptr; }
bool CSealBase::SetChenXian(const CChenLine &) { return false; }
bool CSealBase::GetChenXian(CChenLine &) { return false; }
CChenLine *CSealBase::GetChenXianPtr() { return nullptr; }
bool CSealBase::SetZhuanLunXian(const CZhuanLun &) { return false; }
bool CSealBase::GetZhuanLunXian(CZhuanLun &) { return false; }
CZhuanLun *CSealBase::GetZhuanLunXianPtr() { return nullptr; }
bool CSealBase::SetDiYiWenZi(const CWenZi &) { return false; }
bool CSealBase::SetDiErWenZi(const CWenZi &) { return false; }
bool CSealBase::SetDiSanWenZi(const CWenZi &) { return false; }
bool CSealBase::SetDiSiWenZi(const CWenZi &) { return false; }
CWenZi *CSealBase::GetDiYiWenZiPtr() { return nullptr; }
CWenZi *CSealBase::GetDiErWenZiPtr() { return nullptr; }
CWenZi *CSealBase::GetDiSanWenZiPtr() { return nullptr; }
CWenZi *CSealBase::GetDiSiWenZiPtr() { return nullptr; }
bool CSealBase::GetDiYiWenZi(CWenZi &) { return false; }
bool CSealBase::GetDiErWenZi(CWenZi &) { return false; }
bool CSealBase::GetDiSanWenZi(CWenZi &) { return false; }
bool CSealBase::GetDiSiWenZi(CWenZi &) { return false; }
bool CSealBase::SetSealBianMa(const CBianMa &) { return false; }
bool CSealBase::GetSealBianMa(CBianMa &) { return false; }
CBianMa *CSealBase::GetSealBianMaPtr() { return nullptr; }

void CSealBase::serialize(QDataStream &out) const
{
    const bool hasTexture = !kuoZhanMap.isNull();
    out << qint32(iYinNiMiDu) << bKuoZhanYinNi << hasTexture;
    if (hasTexture)
        SaveBmp(kuoZhanMap, out);
    out << bEmboss << pos() << qint32(iSealType) << bReserved << bYangSeal << qint32(iState)
        << sealColor << dRotate << bMirror << qint32(iNoice);
    mainKuang.serialize(out);
    sealIcon.serialize(out);
}

void CSealBase::deserialize(QDataStream &in, short version)
{
    // Version 3 and 4 bodies start with the ink settings, version 2 at the emboss flag,
    // version 1 at the position; other versions carry nothing before the frame.
    if (version == 3 || version == 4) {
        qint32 density = 1;
        bool hasTexture = false;
        in >> density >> bKuoZhanYinNi >> hasTexture;
        iYinNiMiDu = density;
        if (hasTexture && in.status() == QDataStream::Ok) {
            reMoveKuoZhanMap();
            kuoZhanMap = ReadBmp(in);
        }
    }
    if (version >= 2 && version <= 4)
        in >> bEmboss;
    if (version >= 1 && version <= 4) {
        QPointF centre;
        qint32 storedKind = 0;
        qint32 state = 0;
        qint32 noise = 0;
        in >> centre >> storedKind >> bReserved >> bYangSeal >> state >> sealColor >> dRotate
           >> bMirror >> noise;
        // The item keeps the kind of its own class; the stored tag is not trusted.
        Q_UNUSED(storedKind);
        iState = state;
        iNoice = noise;
        dRotate = sealAngle(dRotate);
        // The centre within the range the position rows take, non-finite as 0.
        if (in.status() == QDataStream::Ok)
            SetCenterPt(QPointF(sealMeasure(centre.x()), sealMeasure(centre.y())));
    }
    mainKuang.deserialize(in, version);
    sealIcon.deserialize(in, version);
    // Tint once the colour is known.
    if (!kuoZhanMap.isNull())
        createTmpKuoZhanBmp();
}

void CSealBase::DrawShiJi(QPainter *)
{
}

void CSealBase::SetSize(double width, double height)
{
    prepareGeometryChange();
    const double w0 = mainKuang.dWidth;
    const double h0 = mainKuang.dHeight;
    // A width or height that is not a number or infinite (from a page or a file) would
    // leave a frame and bounds without extent: that side keeps its old length.
    if (!std::isfinite(width))
        width = w0 * 100;
    if (!std::isfinite(height))
        height = h0 * 100;
    mainKuang.dWidth = width / 100;
    mainKuang.dHeight = height / 100;
    mainKuang.wenLine.bPathValid = false;
    sealImg = QImage();
    // A side whose old length was not positive has no ratio: its emblem side stays.
    const double iconWidth = w0 > 0 ? (width / 100) / w0 * sealIcon.dWidth : sealIcon.dWidth;
    const double iconHeight = h0 > 0 ? (height / 100) / h0 * sealIcon.dHeight : sealIcon.dHeight;
    sealIcon.SetSize(iconWidth, iconHeight);
}

void CSealBase::SetColor(QColor colour)
{
    sealColor = colour;
    sealIcon.setColor(colour);
    sealImg = QImage();
    createTmpKuoZhanBmp();
}

void CSealBase::SetYangSeal(bool yang)
{
    bYangSeal = yang;
    sealIcon.setAntiColor(!yang);
    sealImg = QImage();
}

void CSealBase::SetNoice(int level)
{
    if (static_cast<unsigned>(level) > 100u)
        return;
    iNoice = level;
    sealImg = QImage();
    CIcon icon(sealIcon);
    icon.bImageWhiteTran = true;
    SetSealIcon(icon);
}

void CSealBase::ResetImg()
{
    // Callers reset after writing fields directly, the frame size among them.
    prepareGeometryChange();
    sealImg = QImage();
    sealIcon.clearTmpImg();
}

void CSealBase::SetMirror(bool mirror)
{
    if (mirror != bMirror)
        prepareGeometryChange();
    bMirror = mirror;
}

void CSealBase::SetStarIcon(bool star)
{
    if (!sealIcon.bHasIcon || star == sealIcon.bStarIcon)
        return;
    sealIcon.bStarIcon = star;
    sealImg = QImage();
}

void CSealBase::SetHasIcon(bool on)
{
    if (on == sealIcon.bHasIcon)
        return;
    sealIcon.bHasIcon = on;
    sealImg = QImage();
}

void CSealBase::SetCenterPt(const QPointF &centre)
{
    // The toolkit ignores a position that compares fuzzily equal to the present one, so a
    // centre a few units in the last place away would not be taken and an undo would not
    // give back the stored centre. Such a centre goes through another point first.
    const QPointF present = pos();
    if ((present.x() != centre.x() || present.y() != centre.y()) && present == centre)
        setPos(centre + QPointF(1, 1));
    setPos(centre);
}

QPointF CSealBase::GetCenterPt() const
{
    return pos();
}

void CSealBase::SetSealSameFont(QString family)
{
    if (family.isEmpty())
        return;
    using Getter = bool (CSealBase::*)(CWenZi &);
    using Setter = bool (CSealBase::*)(const CWenZi &);
    using Live = CWenZi *(CSealBase::*)();
    static const struct {
        Getter get;
        Setter set;
        Live live;
    } runs[] = {
        {&CSealBase::GetDiYiWenZi, &CSealBase::SetDiYiWenZi, &CSealBase::GetDiYiWenZiPtr},
        {&CSealBase::GetDiErWenZi, &CSealBase::SetDiErWenZi, &CSealBase::GetDiErWenZiPtr},
        {&CSealBase::GetDiSanWenZi, &CSealBase::SetDiSanWenZi, &CSealBase::GetDiSanWenZiPtr},
        {&CSealBase::GetDiSiWenZi, &CSealBase::SetDiSiWenZi, &CSealBase::GetDiSiWenZiPtr},
    };
    for (const auto &run : runs) {
        CWenZi scratch;
        (this->*run.get)(scratch);
        if (scratch.strText.isEmpty())
            continue;
        scratch.strFontName = family;
        // Latin widths depend on the font: a run without fine-tuning is laid out again
        // for the new one; fine-tuned placements are the user's work and stay.
        if (!scratch.hasFineTuning())
            scratch.bPtsValid = false;
        (this->*run.set)(scratch);
        // A font changes no text: the two-character name seals cut a longer name in their
        // setter, which would lose typed characters that no undo step gives back. Their
        // drawing takes the first two.
        CWenZi *live = (this->*run.live)();
        if (live && live->strText != scratch.strText)
            live->strText = scratch.strText;
    }
}

void CSealBase::SetEmboss(const QString &picturePath)
{
    if (picturePath.isEmpty())
        return;
    // Switching on again while on keeps the emblem from before the first time.
    if (!bEmboss) {
        delete pIconBeforeEmboss;
        pIconBeforeEmboss = new CIcon(sealIcon);
    }
    bEmboss = true;
    sealIcon.LoadIconBmp(picturePath);
    sealIcon.setColorFromPen(false);
    ResetImg();
}

void CSealBase::ClearEmboss()
{
    bEmboss = false;
    if (pIconBeforeEmboss) {
        // Gives back what switching emboss on replaced: the picture and the flags that
        // go with it. The emblem's box, line and pattern stay as they are now, with the
        // edits (and undone edits) made to them while embossed.
        sealIcon.bHasIcon = pIconBeforeEmboss->bHasIcon;
        sealIcon.bStarIcon = pIconBeforeEmboss->bStarIcon;
        sealIcon.iconImage = pIconBeforeEmboss->iconImage;
        sealIcon.tmpImg = QImage();
        sealIcon.setColorFromPen(pIconBeforeEmboss->bColorFromPen);
        delete pIconBeforeEmboss;
        pIconBeforeEmboss = nullptr;
    } else {
        sealIcon.Clear();
    }
    // The relief was made with the emblem's colour set to white: the emblem takes the
    // item's colour again.
    sealIcon.setColor(sealColor);
    ResetImg();
}
