/*
 * Draws random numbers from an installed replacement source when there is one, otherwise from
 * rand() or Qt's global generator. Installing an empty function restores the default, as each draw
 * tests the stored function first.
 */
#include "core/sealrandom.h"

#include <QRandomGenerator>

#include <cstdlib>

namespace {

std::function<int()> &randSource()
{
    static std::function<int()> source;
    return source;
}

std::function<int(int)> &noiseSource()
{
    static std::function<int(int)> source;
    return source;
}

} // namespace

int sealRand()
{
    if (randSource())
        return randSource()();
    return std::rand();
}

int sealNoiseBounded(int bound)
{
    // Non-positive bounds never reach a source.
    if (bound <= 0)
        return 0;
    if (noiseSource())
        return noiseSource()(bound);
    return int(QRandomGenerator::global()->bounded(bound));
}

void setSealRandSource(std::function<int()> source)
{
    randSource() = std::move(source);
}

void setSealNoiseSource(std::function<int(int)> source)
{
    noiseSource() = std::move(source);
}
