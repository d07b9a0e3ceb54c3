#include "core/SealFactory.h"

#include "core/CSealBase.h"
#include "core/SealItemList.h"
#include "core/sealkindtable.h"

#include <QPainter>
#include <QPixmap>

CSealBase *copySealByClass(const CSealBase *item)
{
    if (!item)
        return nullptr;
    // The row of the item's kind first; a kind field that does not match the class
    // (written directly or damaged) falls back to finding the class itself.
    if (const SealKindEntry *entry = sealKindEntry(item->iSealType)) {
        if (CSealBase *copy = entry->copy(item))
            return copy;
    }
    for (int type = 1; type <= SEAL_TYPE_LAST; ++type) {
        if (const SealKindEntry *entry = sealKindEntry(type)) {
            if (CSealBase *copy = entry->copy(item)) {
                // The copy carries the kind of its class, whatever the source's field said.
                copy->iSealType = static_cast<SEAL_TYPE>(type);
                return copy;
            }
        }
    }
    return nullptr;
}

QGraphicsItem *createSeal(SEAL_TYPE type)
{
    // Tested unsigned: negative values are not kinds.
    const quint32 value = static_cast<quint32>(type);
    if (value == ST_ZHUHE)
        return sealGroupEntry().make();
    if (value > quint32(SEAL_TYPE_LAST))
        return nullptr;
    const SealKindEntry *entry = sealKindEntry(int(value));
    return entry ? entry->make() : nullptr;
}

QIcon createSealIcon(int width, int height, SEAL_TYPE type)
{
    QPixmap pixmap(width, height);
    pixmap.fill(QColor(255, 255, 255));
    QGraphicsItem *item = createSeal(type);
    auto *seal = dynamic_cast<CSealBase *>(item);
    if (seal) {
        // The kind's whole drawing, round line caps and text beyond the frame included.
        const QRectF r = sealItemPictureRect(seal);
        const double w = r.width();
        const double h = r.height();
        if (w > 0 && h > 0) {
            QPainter painter(&pixmap);
            painter.setRenderHint(QPainter::Antialiasing, true);
            painter.setWindow(int(r.x()), int(r.y()), int(w), int(h));
            // The scale uses the whole pixmap, the viewport the pixmap less 4 pixels.
            if (w > h) {
                const double k = width / w;
                const double d = ((height - 4) - h * k) / 2;
                painter.setViewport(2, int(2 + d), int(width - 4), int((height - 4) - 2 * d));
            } else {
                const double k = height / h;
                const double d = ((width - 4) - w * k) / 2;
                painter.setViewport(int(d + 2), 2, int((width - 4) - 2 * d), int(height - 4));
            }
            seal->DrawObject(&painter);
        }
    }
    delete item;
    return QIcon(pixmap);
}
