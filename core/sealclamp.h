#ifndef SEALCLAMP_H
#define SEALCLAMP_H

#include <QRectF>
#include <QtGlobal>

#include <algorithm>
#include <cmath>

// Values read from files reach the drawing as pen widths, pixel sizes and counts; a stored
// 1e12, infinity or NaN must neither overflow an integer conversion nor build a pen no page
// could set. A non-finite value counts as 0.

// The largest measure (mm) the property pages take, either sign.
constexpr double kSealMaxMeasure = 99999;

// The same in whole page units (1/100 mm).
constexpr int kSealMaxUnits = int(kSealMaxMeasure * 100);
// The widest pen the painter takes (page units); a wider one is refused with a warning.
constexpr int kSealMaxPen = 32767;

inline double sealFinite(double value)
{
    return std::isfinite(value) ? value : 0.0;
}

// True when every edge of the rectangle is a finite number.
inline bool sealFiniteRect(const QRectF &r)
{
    return std::isfinite(r.x()) && std::isfinite(r.y()) && std::isfinite(r.width())
           && std::isfinite(r.height());
}

// value clamped to [lo, hi], non-finite taken as 0 first.
inline double sealClamp(double value, double lo, double hi)
{
    return std::clamp(sealFinite(value), lo, hi);
}

// The integer part of value (truncated toward zero) within [lo, hi]; never undefined.
inline int sealToInt(double value, int lo, int hi)
{
    const double v = sealFinite(value);
    if (v <= double(lo))
        return lo;
    if (v >= double(hi))
        return hi;
    return int(v);
}

// A stored angle (degrees): a rotation, a ring span, a slant. Finite angles keep their
// value within the measures' range, so that every box showing one as a whole number
// can hold it.
inline double sealAngle(double degrees)
{
    return sealClamp(degrees, -kSealMaxMeasure, kSealMaxMeasure);
}

// A stored line width (mm) within the range the pages allow. Several pages take negative
// widths (drawn as none), and an item read back must keep what its page stored, so the
// range is signed.
inline double sealLineWidth(double mm)
{
    return sealClamp(mm, -kSealMaxMeasure, kSealMaxMeasure);
}

// A stored signed measure (mm), such as a fine-tuning pen width, within the pages' range.
inline double sealMeasure(double mm)
{
    return sealClamp(mm, -kSealMaxMeasure, kSealMaxMeasure);
}

// A stored character placement (page units). A run on the largest frame moved by the
// largest offset reaches one and a half times the largest measure; twice it bounds any
// layout the pages can make.
inline double sealPlacement(double units)
{
    return sealClamp(units, -2.0 * kSealMaxUnits, 2.0 * kSealMaxUnits);
}

// A stored stroke thickening in whole page units, within the pages' signed range.
inline qint32 sealPenUnits(qint32 units)
{
    return std::clamp<qint32>(units, -kSealMaxUnits, kSealMaxUnits);
}

// A pen width in page units as the painter takes it: 0 to kSealMaxPen.
inline double sealPenWidth(double units)
{
    return sealClamp(units, 0.0, kSealMaxPen);
}

#endif // SEALCLAMP_H
