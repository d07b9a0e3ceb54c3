#ifndef SEALKINDTABLE_H
#define SEALKINDTABLE_H

class CSealBase;
class QDataStream;
class QGraphicsItem;
class QRectF;

// How core makes, copies and streams the item kinds without knowing their classes: the
// factory and the item list ask these two functions, and the catalogue of kinds
// (seals/sealkindtable.cpp, in the same library) defines them.

// One row of the kind table: how to make a default item of the kind and how to copy
// an item of exactly that class.
struct SealKindEntry
{
    CSealBase *(*make)();
    // Null when the source is not of this entry's class.
    CSealBase *(*copy)(const CSealBase *source);
};

// The group (kind 0), which is no seal item: how to make an empty one, recognise one and
// stream its body.
struct SealGroupEntry
{
    QGraphicsItem *(*make)();
    bool (*isGroup)(const QGraphicsItem *item);
    // Both take an item for which isGroup is true.
    void (*write)(const QGraphicsItem *group, QDataStream &out);
    void (*read)(QGraphicsItem *group, QDataStream &in, short version);
    // The union of the members' page-unit rectangles.
    QRectF (*sealRect)(const QGraphicsItem *group);
};

// The row of kind 1-40, or null for any other value and for kinds not built yet.
const SealKindEntry *sealKindEntry(int type);

const SealGroupEntry &sealGroupEntry();

#endif // SEALKINDTABLE_H
