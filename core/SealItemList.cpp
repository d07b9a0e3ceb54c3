#include "core/SealItemList.h"

#include "core/CSealBase.h"
#include "core/SealFactory.h"
#include "core/sealinkbounds.h"
#include "core/sealkindtable.h"

#include <QDataStream>
#include <QGraphicsItem>
#include <QIODevice>

#include <algorithm>

namespace {
constexpr qint16 kListVersion = 3;
// Smallest record: its int32 tag.
constexpr qint64 kMinRecordBytes = 4;

// The tag an entry is written with; false for entries that write no record.
bool recordTag(const QGraphicsItem *item, qint32 &tag)
{
    if (!item)
        return false;
    if (sealGroupEntry().isGroup(item)) {
        tag = ST_ZHUHE;
        return true;
    }
    if (const auto *seal = dynamic_cast<const CSealBase *>(item)) {
        // An item of no kind would be read back as something else: not written.
        if (seal->iSealType < 1 || seal->iSealType > SEAL_TYPE_LAST)
            return false;
        tag = seal->iSealType;
        return true;
    }
    return false;
}
} // namespace

QDataStream &operator<<(QDataStream &out, const QList<QGraphicsItem *> &items)
{
    // The count precedes the records, so a first pass has to settle it. Both passes ask recordTag,
    // which keeps the number written equal to the records that follow.
    qint32 count = 0;
    qint32 tag = 0;
    for (const QGraphicsItem *item : items) {
        if (recordTag(item, tag))
            ++count;
    }
    out << kListVersion << count;
    const SealGroupEntry &group = sealGroupEntry();
    for (const QGraphicsItem *item : items) {
        if (!recordTag(item, tag))
            continue;
        out << tag;
        if (group.isGroup(item))
            group.write(item, out);
        else
            static_cast<const CSealBase *>(item)->serialize(out);
    }
    return out;
}

QDataStream &operator>>(QDataStream &in, QList<QGraphicsItem *> &items)
{
    return readSealItemList(in, items, true);
}

QDataStream &readSealItemList(QDataStream &in, QList<QGraphicsItem *> &items, bool allowGroups)
{
    items.clear();
    qint16 version = 0;
    qint32 count = 0;
    in >> version >> count;
    if (in.status() != QDataStream::Ok)
        return in;
    if (version < 1 || version > 4) {
        in.setStatus(QDataStream::ReadCorruptData);
        return in;
    }
    // A zero or negative count reads as an empty list and leaves the status Ok.
    if (count <= 0)
        return in;
    const QIODevice *device = in.device();
    // Dividing the bytes left keeps the comparison free of overflow: 10 bytes admit at most 2
    // records. A sequential device cannot tell how much is still to come, so there a false count
    // ends at a status check in the loop.
    if (device && !device->isSequential() && count > device->bytesAvailable() / kMinRecordBytes) {
        in.setStatus(QDataStream::ReadCorruptData);
        return in;
    }
    const SealGroupEntry &group = sealGroupEntry();
    for (qint32 i = 0; i < count; ++i) {
        qint32 tag = -1;
        in >> tag;
        if (in.status() != QDataStream::Ok)
            break;
        // Groups hold seal items only; a group inside a group is damage, and unbounded
        // nesting would exhaust the stack.
        if (tag == ST_ZHUHE && !allowGroups) {
            in.setStatus(QDataStream::ReadCorruptData);
            break;
        }
        // Tags such as -5 or 41 come back as null, since createSeal compares them unsigned with
        // the last kind.
        QGraphicsItem *item = createSeal(static_cast<SEAL_TYPE>(tag));
        if (!item) {
            in.setStatus(QDataStream::ReadCorruptData);
            break;
        }
        if (group.isGroup(item))
            group.read(item, in, version);
        else
            static_cast<CSealBase *>(item)->deserialize(in, version);
        if (in.status() != QDataStream::Ok) {
            delete item;
            break;
        }
        items.append(item);
    }
    return in;
}

QRectF sealItemRect(const QGraphicsItem *item)
{
    if (!item)
        return QRectF();
    if (auto *seal = dynamic_cast<const CSealBase *>(item))
        return seal->GetSealRect();
    const SealGroupEntry &group = sealGroupEntry();
    if (group.isGroup(item))
        return group.sealRect(item);
    return item->sceneBoundingRect();
}

QRectF uniteBround(const QRectF &bounds, const QRectF &b)
{
    if (bounds.width() <= 0 || bounds.height() <= 0)
        return b;
    const double left = qMin(bounds.left(), b.left());
    const double top = qMin(bounds.top(), b.top());
    const double right = qMax(bounds.right(), b.right());
    const double bottom = qMax(bounds.bottom(), b.bottom());
    return QRectF(QPointF(left, top), QPointF(right, bottom));
}

QRectF getBround(QList<QGraphicsItem *> &items)
{
    QRectF bounds(0, 0, 0, 0);
    for (const QGraphicsItem *item : items) {
        if (item)
            bounds = uniteBround(bounds, sealItemRect(item));
    }
    return bounds;
}

namespace {
QRectF grownToInk(const QRectF &rect, const QRectF &ink)
{
    if (ink.isNull())
        return rect;
    if (rect.width() <= 0 || rect.height() <= 0)
        return ink;
    return sealGrownToInk(rect, ink);
}
} // namespace

QRectF sealItemPictureRect(const QGraphicsItem *item)
{
    if (auto *seal = dynamic_cast<const CSealBase *>(item))
        return grownToInk(seal->GetSealRect(),
                          seal->bEmboss ? seal->GetReliefRect() : seal->GetInkRect());
    if (item && sealGroupEntry().isGroup(item)) {
        QRectF bounds(0, 0, 0, 0);
        for (const QGraphicsItem *member : item->childItems()) {
            if (dynamic_cast<const CSealBase *>(member))
                bounds = uniteBround(bounds, sealItemPictureRect(member));
        }
        return bounds;
    }
    return sealItemRect(item);
}

QRectF getPictureBround(const QList<QGraphicsItem *> &items)
{
    QRectF bounds(0, 0, 0, 0);
    for (const QGraphicsItem *item : items) {
        if (item)
            bounds = uniteBround(bounds, sealItemPictureRect(item));
    }
    return bounds;
}

bool bSealLibFile(QDataStream &in)
{
    // The string is consumed, so the next read starts behind it whatever the answer.
    QString tag;
    in >> tag;
    return tag == QLatin1String("qhlib");
}

void reverseQStringUsingStd(QString &s)
{
    std::reverse(s.begin(), s.end());
}
