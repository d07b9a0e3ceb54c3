#ifndef SEALRENDERIMAGE_H
#define SEALRENDERIMAGE_H

#include <QImage>
#include <QtGlobal>

// An item's render cache: a QImage that takes a new revision number on every
// assignment. Each place that drops the render cache (ResetImg, the setters) thereby
// also tells display pictures made from the item's drawing that they are out of date.
// Revisions are unique across all items of the process, so a picture kept for one
// item never matches another item made later at the same address. The owner may ask to
// be told just before each assignment; a copy is not told.
class SealRenderImage : public QImage
{
public:
    using ChangeHook = void (*)(void *owner);

    SealRenderImage() : revision_(nextRevision()) {}
    SealRenderImage(const SealRenderImage &other) : QImage(other), revision_(nextRevision()) {}
    SealRenderImage &operator=(const SealRenderImage &other)
    {
        return *this = static_cast<const QImage &>(other);
    }
    SealRenderImage &operator=(const QImage &image)
    {
        if (hook_)
            hook_(owner_);
        QImage::operator=(image);
        revision_ = nextRevision();
        return *this;
    }

    quint64 revision() const { return revision_; }
    void setChangeHook(ChangeHook hook, void *owner)
    {
        hook_ = hook;
        owner_ = owner;
    }

private:
    static quint64 nextRevision();

    quint64 revision_;
    ChangeHook hook_ = nullptr;
    void *owner_ = nullptr;
};

#endif // SEALRENDERIMAGE_H
