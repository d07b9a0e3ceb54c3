#ifndef FUZZSUPPORT_H
#define FUZZSUPPORT_H

#include <QByteArray>
#include <QList>

#include <cstddef>
#include <cstdint>

class QGraphicsItem;

// Shared by the fuzz targets and by the replay test that runs them over the kept inputs.
// A target returns normally on every input, damaged or not; it calls fuzzFault() only
// when the program itself misbehaves, which aborts so the fuzzer keeps the input.

// Makes the application object (offscreen) and the program's font substitutes once;
// does nothing when an application already exists.
void fuzzEnsureApplication();
// Drops debug and warning messages, which damaged inputs produce by the thousand.
void fuzzQuietMessages();

[[noreturn]] void fuzzFault(const char *what);
inline void fuzzCheck(bool condition, const char *what)
{
    if (!condition)
        fuzzFault(what);
}

// The item-list stream bytes of the items.
QByteArray fuzzListBytes(const QList<QGraphicsItem *> &items);
// Draws every seal or group of the list into a small picture around its centre, once
// at screen scale (96 dpi) and once at 600 dpi.
void fuzzPaintItems(const QList<QGraphicsItem *> &items);
void fuzzPaintItem(QGraphicsItem *item, double dpi);
// Every seal of the list (groups through their members) read from a stream has a
// finite rectangle, so it can be seen and picked, and its rotation, ring spans and code
// span fit the whole numbers the tool bar and the pages show them as.
void fuzzCheckReadItems(const QList<QGraphicsItem *> &items);

// The targets: the item-list stream (document body, group body, drop payload), the
// document and template files through the document window, and the picture decoders.
int sealFuzzItemList(const uint8_t *data, size_t size);
int sealFuzzDocFile(const uint8_t *data, size_t size);
int sealFuzzPicture(const uint8_t *data, size_t size);

#endif // FUZZSUPPORT_H
