#ifndef SEALITEMLIST_H
#define SEALITEMLIST_H

#include <QList>
#include <QRectF>
#include <QString>

class QDataStream;
class QGraphicsItem;

// The item list stream shared by documents, templates, drag payloads and groups:
// int16 version (3 when written), int32 record count, then per record the int32 kind
// and the item's body. Seal items of no kind and other graphics items are not written.
QDataStream &operator<<(QDataStream &out, const QList<QGraphicsItem *> &items);

// Empties the list (without deleting what it held) and reads new items into it; the
// caller owns them. A damaged stream (a tag naming no kind, a list version outside
// 1-4, a count larger than the bytes left, a group inside a group, a short or broken
// body) stops the reading with the stream status set to an error; the half-read item
// is deleted and the list keeps the items read completely.
QDataStream &operator>>(QDataStream &in, QList<QGraphicsItem *> &items);

// Reads a list whose records may not be groups (the body of a group).
QDataStream &readSealItemList(QDataStream &in, QList<QGraphicsItem *> &items, bool allowGroups);

// An item's own rectangle in page units of the page: a seal's GetSealRect(), a group's
// union of its members; the toolkit's scene rectangle for any other item.
QRectF sealItemRect(const QGraphicsItem *item);

// Page-unit rectangle around the items' own rectangles (sealItemRect); (0, 0, 0, 0)
// for an empty list. Null entries are skipped.
QRectF getBround(QList<QGraphicsItem *> &items);

// What pictures of the items take: each item's rectangle (sealItemRect) grown to the ink
// its drawing reaches beyond it (wide pens, caps, moved runs), a group by its members'.
// An embossed seal takes the part its drawing presses into the picture (GetReliefRect),
// not the whole picture its display draws from the page origin.
QRectF sealItemPictureRect(const QGraphicsItem *item);
QRectF getPictureBround(const QList<QGraphicsItem *> &items);

// One step of getBround: bounds grown by b, or b alone while bounds has no area.
QRectF uniteBround(const QRectF &bounds, const QRectF &b);

// Reads one QString and tells whether it is the template tag "qhlib".
bool bSealLibFile(QDataStream &in);

// Reverses the UTF-16 code units of s in place.
void reverseQStringUsingStd(QString &s);

#endif // SEALITEMLIST_H
