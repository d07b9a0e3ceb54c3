/*
 * Numbers render caches from one atomic counter, starting at 1.
 */
#include "core/SealRenderImage.h"

#include <atomic>

quint64 SealRenderImage::nextRevision()
{
    static std::atomic<quint64> counter{0};
    return ++counter;
}
