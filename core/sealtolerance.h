#ifndef SEALTOLERANCE_H
#define SEALTOLERANCE_H

#include <cmath>

// Measures of the element records count as equal when they differ by at most the
// tolerance; a difference of exactly the tolerance is still equal.
inline bool sealWithin(double a, double b, double tolerance)
{
    return std::fabs(a - b) <= tolerance;
}

#endif // SEALTOLERANCE_H
