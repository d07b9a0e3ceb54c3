#ifndef SEALRANDOM_H
#define SEALRANDOM_H

#include <functional>

// The random draws of the seal core, behind one seam so tests can feed chosen values.
//
// sealRand(): the C library's rand() (0 .. RAND_MAX), used by the frame and emblem
// pattern lines, which nothing seeds.
// sealNoiseBounded(n): a value in [0, n) from the toolkit's global generator, used by
// the wear noise.
int sealRand();
int sealNoiseBounded(int bound);

// Installs a source that replaces rand() (or the noise generator) until it is reset
// with an empty function. Meant for tests only.
void setSealRandSource(std::function<int()> source);
void setSealNoiseSource(std::function<int(int bound)> source);

#endif // SEALRANDOM_H
