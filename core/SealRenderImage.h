#ifndef SEALRENDERIMAGE_H
#define SEALRENDERIMAGE_H

#include <QImage>
#include <QtGlobal>

// An item's render cache: a QImage that takes a new revision number on every
// assignment. Each place that drops the render cache (ResetImg, the setters) thereby
// also tells display pictures made from the item's drawing that they are out of date.
// Revisions are unique across all items of the process, so a picture kept for one
// item never matches another item made later at the same address.
class SealRenderImage : public QImage
{
public:
    SealRenderImage() : revision_(nextRevision()) {}
    SealRenderImage(const SealRenderImage &other) : QImage(other), revision_(nextRevision()) {}
    SealRenderImage &operator=(const SealRenderImage &other)
    {
        return *this = static_cast<const QImage &>(other);
    }
    SealRenderImage &operator=(const QImage &image)
    {
        QImage::operator=(image);
        revision_ = nextRevision();
        return *this;
    }

    quint64 revision() const { return revision_; }

private:
    static quint64 nextRevision();

    quint64 revision_;
};

#endif // SEALRENDERIMAGE_H
