#include "document/SealPictureCache.h"

#include "core/CSealBase.h"
#include "core/sealclamp.h"

#include <QElapsedTimer>
#include <QPaintDevice>
#include <QPainter>
#include <QTransform>

#include <cmath>

namespace {

// Device pixels added around the item's ink for antialiased edges and hairlines.
constexpr double kEdge = 2;
// A picture holds at most this many device pixels, and at most four times the
// device's own: larger seals are drawn directly, clipped to the screen.
constexpr double kMaxPicturePixels = 16.0 * 1024 * 1024;
constexpr double kMaxScreens = 4;
constexpr int kPhaseSteps = 8;

// Gives the fraction of a coordinate in eighths: 10.3 gives 2 (2.4 rounded), and -0.25 gives 6, as
// floor makes the fraction 0.75. The modulo folds 10.95, which rounds to 8, back to 0.
int phaseOf(double v)
{
    return int(std::lround((v - std::floor(v)) * kPhaseSteps)) % kPhaseSteps;
}

} // namespace

// The doubles are compared exactly, so the slightest zoom change asks for a new picture.
bool SealPictureCache::Key::operator==(const Key &other) const
{
    return revision == other.revision && m11 == other.m11 && m12 == other.m12
           && m21 == other.m21 && m22 == other.m22 && rotate == other.rotate
           && mirror == other.mirror && phaseX == other.phaseX && phaseY == other.phaseY
           && ratio == other.ratio && hints == other.hints;
}

void SealPictureCache::draw(QPainter *painter, CSealBase *seal)
{
    if (!painter || !seal)
        return;
    const QTransform world = painter->worldTransform();
    QPaintDevice *device = painter->device();
    const qreal ratio = device ? device->devicePixelRatioF() : 1;
    const QTransform toDevice = world * QTransform::fromScale(ratio, ratio);
    if (seal->bEmboss || !device || toDevice.type() > QTransform::TxRotate) {
        drop(seal);
        seal->DrawObject(painter);
        return;
    }

    const QPointF centre = toDevice.map(seal->pos() * 100);
    Key key;
    key.revision = seal->sealImg.revision();
    key.m11 = toDevice.m11();
    key.m12 = toDevice.m12();
    key.m21 = toDevice.m21();
    key.m22 = toDevice.m22();
    key.rotate = seal->dRotate;
    key.mirror = seal->bMirror;
    key.phaseX = phaseOf(centre.x());
    key.phaseY = phaseOf(centre.y());
    key.ratio = ratio;
    key.hints = int(painter->renderHints());

    auto found = pictures.find(seal);
    if (found == pictures.end() || !(found->key == key) || found->image.isNull()) {
        drop(seal);
        const QRectF box = toDevice.mapRect(seal->GetInkRect()).adjusted(-kEdge, -kEdge, kEdge,
                                                                        kEdge);
        const double screen = double(device->width()) * device->height() * ratio * ratio;
        const double limit = std::min(kMaxPicturePixels, std::max(kMaxScreens * screen, 1e6));
        if (!sealFiniteRect(box) || !std::isfinite(centre.x()) || !std::isfinite(centre.y())
            || box.width() * box.height() > limit) {
            seal->DrawObject(painter);
            return;
        }
        // The frame draws the seal itself; its picture is made when the program is idle,
        // so a frame after opening a page or a zoom, and every frame of a seal being
        // edited, costs no more than drawing it.
        seal->DrawObject(painter);
        const int left = int(std::floor(box.left()));
        const int top = int(std::floor(box.top()));
        Picture seen;
        seen.key = key;
        // Drawing a noisy seal may build its raster, which takes a new revision.
        seen.key.revision = seal->sealImg.revision();
        seen.lastFrame = frame;
        seen.toDevice = toDevice;
        seen.pixels = QRect(left, top, int(std::ceil(box.right())) - left,
                            int(std::ceil(box.bottom())) - top);
        seen.centre = centre;
        pictures.insert(seal, seen);
        return;
    }
    found->lastFrame = frame;

    const QPointF at = centre + found->offset;
    painter->save();
    painter->resetTransform();
    painter->drawImage(QPointF(std::round(at.x()) / ratio, std::round(at.y()) / ratio),
                       found->image);
    painter->restore();
}

void SealPictureCache::endFrame(const QSet<const CSealBase *> &onPage)
{
    // The pictures of this frame tell the current zoom; others made for another are
    // of no further use.
    const Picture *current = nullptr;
    for (auto it = pictures.cbegin(); it != pictures.cend(); ++it) {
        if (it->lastFrame == frame) {
            current = &it.value();
            break;
        }
    }
    const Key zoom = current ? current->key : Key();
    for (auto it = pictures.begin(); it != pictures.end();) {
        const Key &k = it->key;
        const bool otherZoom = current
                               && (k.m11 != zoom.m11 || k.m12 != zoom.m12 || k.m21 != zoom.m21
                                   || k.m22 != zoom.m22 || k.ratio != zoom.ratio);
        if (!onPage.contains(it.key()) || (it->lastFrame != frame && otherZoom)) {
            totalBytes -= it->image.sizeInBytes();
            it = pictures.erase(it);
        } else {
            ++it;
        }
    }
    keepWithinBudget();
    ++frame;
}

void SealPictureCache::keepWithinBudget()
{
    while (totalBytes > kMaxBytes && !pictures.isEmpty()) {
        auto oldest = pictures.begin();
        for (auto it = pictures.begin(); it != pictures.end(); ++it) {
            if (it->lastFrame < oldest->lastFrame)
                oldest = it;
        }
        totalBytes -= oldest->image.sizeInBytes();
        pictures.erase(oldest);
    }
}

bool SealPictureCache::hasPending() const
{
    for (const Picture &picture : pictures) {
        if (picture.image.isNull() && picture.lastFrame + 1 == frame)
            return true;
    }
    return false;
}

bool SealPictureCache::buildPending(const QSet<const CSealBase *> &onPage, int budgetMs)
{
    QElapsedTimer clock;
    clock.start();
    bool built = false;
    for (auto it = pictures.begin(); it != pictures.end(); ++it) {
        Picture &picture = it.value();
        if (!picture.image.isNull() || picture.lastFrame + 1 != frame)
            continue;
        if (built && clock.elapsed() >= budgetMs) {
            keepWithinBudget();
            return true;
        }
        // Only seals still on the page are touched, and only while unchanged since
        // their frame (a new item at the address of a deleted one has another revision).
        auto *seal = const_cast<CSealBase *>(it.key());
        picture.lastFrame = 0;
        if (!onPage.contains(seal) || seal->sealImg.revision() != picture.key.revision)
            continue;
        const QRect pixels = picture.pixels;
        QImage image(pixels.size(), QImage::Format_ARGB32_Premultiplied);
        if (pixels.width() < 1 || pixels.height() < 1 || image.isNull())
            continue;
        image.fill(Qt::transparent);
        {
            QPainter p(&image);
            p.setRenderHints(QPainter::RenderHints(picture.key.hints));
            p.setWorldTransform(picture.toDevice
                                * QTransform::fromTranslate(-pixels.left(), -pixels.top()));
            seal->DrawObject(&p);
        }
        picture.key.revision = seal->sealImg.revision();
        image.setDevicePixelRatio(picture.key.ratio);
        picture.image = image;
        picture.offset = QPointF(pixels.topLeft()) - picture.centre;
        picture.lastFrame = frame - 1;
        totalBytes += image.sizeInBytes();
        ++buildCount;
        built = true;
    }
    keepWithinBudget();
    return false;
}

// The hash size would be too high, as seals seen once have an entry with a null image.
int SealPictureCache::count() const
{
    int made = 0;
    for (const Picture &picture : pictures)
        made += picture.image.isNull() ? 0 : 1;
    return made;
}

void SealPictureCache::clear()
{
    pictures.clear();
    totalBytes = 0;
}

// The pointer serves only as a hash key and is not dereferenced.
void SealPictureCache::drop(const CSealBase *seal)
{
    auto it = pictures.find(seal);
    if (it == pictures.end())
        return;
    totalBytes -= it->image.sizeInBytes();
    pictures.erase(it);
}
