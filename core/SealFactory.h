#ifndef SEALFACTORY_H
#define SEALFACTORY_H

#include "core/sealtypes.h"

#include <QIcon>

class CSealBase;
class QGraphicsItem;

// A new item of the kind with its class defaults (colour red), owned by the caller:
// 0 an empty group, 1-40 the kind's default item (sample texts), null otherwise and for
// kinds whose class is not built yet.
QGraphicsItem *createSeal(SEAL_TYPE type);

// A width x height preview of the kind's default item on white, fitted with a margin of
// 2 pixels; plain white for the group and for values that make no seal item.
QIcon createSealIcon(int width, int height, SEAL_TYPE type);

// A copy of the item made by the copy constructor of its own dynamic class, or null.
CSealBase *copySealByClass(const CSealBase *item);

#endif // SEALFACTORY_H
