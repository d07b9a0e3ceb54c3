// Fuzz target: the item-list stream as a document body, as a group body and as a
// "LibItem" drop payload. What was read must write, read back and write again to the
// same bytes, and must draw at screen scale and at 600 dpi.
#include "fuzz/fuzzsupport.h"

#include "core/SealItemList.h"
#include "document/CMyScene.h"
#include "document/LabelGraphicsView.h"
#include "seals/CZhuHeSeal.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDataStream>
#include <QDropEvent>
#include <QGraphicsItem>
#include <QMimeData>

namespace {

QList<QGraphicsItem *> readList(const QByteArray &bytes, QDataStream::Status *status)
{
    QDataStream in(bytes);
    QList<QGraphicsItem *> items;
    in >> items;
    if (status)
        *status = in.status();
    return items;
}

// Whatever the reader kept must be whole: written, read back and written again, the
// bytes stay the same.
void checkRoundTrip(const QList<QGraphicsItem *> &items)
{
    const QByteArray first = fuzzListBytes(items);
    QDataStream::Status status = QDataStream::Ok;
    QList<QGraphicsItem *> again = readList(first, &status);
    fuzzCheck(status == QDataStream::Ok, "a written item list does not read back");
    fuzzCheck(again.size() == items.size(), "a written item list reads back another count");
    const QByteArray second = fuzzListBytes(again);
    qDeleteAll(again);
    fuzzCheck(first == second, "write, read, write gives other bytes");
}

void documentBody(const QByteArray &bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QDataStream in(&buffer);
    QList<QGraphicsItem *> items;
    in >> items;
    if (in.status() == QDataStream::Ok)
        fuzzCheck(!items.contains(nullptr), "the reader handed out a null item");
    fuzzCheckReadItems(items);
    checkRoundTrip(items);
    fuzzPaintItems(items);
    qDeleteAll(items);
}

void groupBody(const QByteArray &bytes)
{
    QDataStream in(bytes);
    CZhuHeSeal group;
    group.deserialize(in, 3);
    for (QGraphicsItem *member : group.members())
        fuzzCheck(!dynamic_cast<CZhuHeSeal *>(member), "a group holds a group");
    fuzzCheckReadItems({&group});

    QByteArray first;
    {
        QDataStream out(&first, QIODevice::WriteOnly);
        group.serialize(out);
    }
    CZhuHeSeal again;
    {
        QDataStream back(first);
        again.deserialize(back, 3);
        fuzzCheck(back.status() == QDataStream::Ok, "a written group does not read back");
        fuzzCheck(back.atEnd(), "a written group reads back short");
    }
    QByteArray second;
    {
        QDataStream out(&second, QIODevice::WriteOnly);
        again.serialize(out);
    }
    fuzzCheck(first == second, "group write, read, write gives other bytes");
    fuzzPaintItems({&group});
}

// The drop path of the page view: a payload that does not read whole is refused and
// leaves the page empty; one that does puts all its items on the page.
void dropPayload(const QByteArray &bytes)
{
    QDataStream::Status status = QDataStream::Ok;
    QList<QGraphicsItem *> direct = readList(bytes, &status);
    const qsizetype expected = direct.size();
    checkRoundTrip(direct);
    qDeleteAll(direct);

    LabelGraphicsView view;
    view.resize(400, 400);
    view.setPageSize(QSizeF(21000, 29700));
    const QPointF middle(10500, 14850);
    view.centerOn(middle);
    const QPoint pixel = view.mapFromScene(middle);
    QMimeData mime;
    mime.setData(QStringLiteral("LibItem"), bytes);
    QWidget *port = view.viewport();
    QDragEnterEvent enter(pixel, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    enter.setAccepted(false);
    QCoreApplication::sendEvent(port, &enter);
    fuzzCheck(enter.isAccepted(), "a drag of items was not let in");
    QDragMoveEvent over(pixel, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    over.setAccepted(false);
    QCoreApplication::sendEvent(port, &over);
    QDropEvent drop(QPointF(pixel), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    drop.setAccepted(false);
    QCoreApplication::sendEvent(port, &drop);

    QList<QGraphicsItem *> onPage;
    for (QGraphicsItem *item : view.getScene()->items()) {
        if (!item->parentItem())
            onPage.append(item);
    }
    if (status != QDataStream::Ok) {
        fuzzCheck(!drop.isAccepted(), "a damaged drop was accepted");
        fuzzCheck(onPage.isEmpty(), "a damaged drop left items on the page");
        return;
    }
    fuzzCheck(drop.isAccepted(), "a whole drop was refused");
    // A single picture dropped where no seal lies is placed like any other item.
    fuzzCheck(onPage.size() == expected, "a drop placed another number of items");
    fuzzPaintItems(onPage);
}

} // namespace

int sealFuzzItemList(const uint8_t *data, size_t size)
{
    fuzzEnsureApplication();
    if (size < 1)
        return 0;
    const QByteArray body(reinterpret_cast<const char *>(data) + 1, qsizetype(size - 1));
    switch (data[0] % 3) {
    case 0: documentBody(body); break;
    case 1: groupBody(body); break;
    default: dropPayload(body); break;
    }
    return 0;
}
