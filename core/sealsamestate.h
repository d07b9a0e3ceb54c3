#ifndef SEALSAMESTATE_H
#define SEALSAMESTATE_H

#include <QByteArray>
#include <QDataStream>
#include <QIODevice>

// Whether two states of an element are the same in every stored field, bit for bit. The
// elements' own comparisons allow a tolerance of 0.01, so one step of a page's box can
// compare equal; a page deciding whether it changed something, and must record it, asks
// this instead.
template <typename Element>
bool sealSameState(const Element &a, const Element &b)
{
    QByteArray first;
    QByteArray second;
    QDataStream outFirst(&first, QIODevice::WriteOnly);
    QDataStream outSecond(&second, QIODevice::WriteOnly);
    a.serialize(outFirst);
    b.serialize(outSecond);
    return first == second;
}

#endif // SEALSAMESTATE_H
