#ifndef SEALNUMERIC_H
#define SEALNUMERIC_H

#include <climits>
#include <cmath>

// int(v) for measures that come from files: truncates toward zero, but a value beyond
// the int range gives the nearest limit and NaN gives 0 instead of undefined behaviour.
inline int sealTruncToInt(double v)
{
    if (std::isnan(v))
        return 0;
    if (v >= double(INT_MAX))
        return INT_MAX;
    if (v <= double(INT_MIN))
        return INT_MIN;
    return int(v);
}

#endif // SEALNUMERIC_H
