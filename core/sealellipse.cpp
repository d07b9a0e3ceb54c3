/*
 * Converts between arc length, parameter and polar angle on an ellipse. CaculateEllipseArc
 * integrates the speed function numerically, CaculateArcToaf2 inverts that integral by Newton
 * steps with the same function as the slope, and fx turns an angle seen from the centre into a
 * parameter.
 */
#include "core/sealellipse.h"

#include <cmath>
#include <vector>

namespace {

// The program's pi, kept at this precision so stored layouts stay as they are.
constexpr double kPi = 3.1415926;
constexpr double kTwoPi = 6.2831852;

// Halvings done before the stop test: over a whole period the first Romberg
// estimates agree by symmetry long before they are right.
constexpr int kMinHalvings = 4;
constexpr int kMaxHalvings = 20;

double speed(double a, double b, double t)
{
    const double s = std::sin(t);
    const double c = std::cos(t);
    return std::sqrt(a * a * s * s + b * b * c * c);
}

} // namespace

double CaculateEllipseArc(double a, double b, double t0, double t1, double tol)
{
    if (tol / 10 >= a || tol / 10 >= b)
        return 0;

    const double width = t1 - t0;
    std::vector<double> prev{width * (speed(a, b, t0) + speed(a, b, t1)) / 2};
    std::vector<double> row;
    double trapezoid = prev[0];
    for (int k = 1;; ++k) {
        const double h = width / std::ldexp(1.0, k);
        double sum = 0;
        const long long count = 1LL << (k - 1);
        for (long long i = 1; i <= count; ++i)
            sum += speed(a, b, t0 + double(2 * i - 1) * h);
        // Halving the step keeps the points already summed, so only the new midpoints, at odd
        // multiples of h, are evaluated.
        trapezoid = trapezoid / 2 + h * sum;

        row.assign(k + 1, 0.0);
        row[0] = trapezoid;
        double power = 1;
        for (int j = 1; j <= k; ++j) {
            power *= 4;
            row[j] = (power * row[j - 1] - prev[j - 1]) / (power - 1);
        }
        // NaN never meets the tolerance, so it leaves at once instead of running through all 20
        // halvings.
        const double diff = std::fabs(prev[k - 1] - row[k]);
        if (std::isnan(diff) || (k >= kMinHalvings && diff <= tol))
            return row[k];
        if (k >= kMaxHalvings)
            return row[k];
        prev.swap(row);
    }
}

void CaculateArcToaf2(double a, double b, double s, double t0, double t1, double *t, double tol)
{
    if (tol > std::fabs(s) || s < 0) {
        *t = t0;
        return;
    }
    const double length = CaculateEllipseArc(a, b, t0, t1, tol);
    // A flat ellipse with length 0 ends here too, which keeps zero out of the division below.
    if (s >= length) {
        *t = (t0 + t1) / 2;
        return;
    }
    // The first guess takes length as proportional to the parameter, which is exact on a circle:
    // radius 100, range 0 to 1 and s = 50 give 0.5.
    double param = t0 + (t1 - t0) * s / length;
    const double reached = CaculateEllipseArc(a, b, t0, param, tol);
    double residual = reached - s;
    double prevChange = reached;
    double prevSize = std::fabs(residual);
    while (std::fabs(residual) > tol) {
        param -= residual / speed(a, b, param);
        residual = CaculateEllipseArc(a, b, t0, param, tol) - s;
        const double change = std::fabs(prevSize - std::fabs(residual));
        // Stop as soon as the improvement no longer shrinks.
        if (!(prevChange > change))
            break;
        prevChange = change;
        prevSize = std::fabs(residual);
    }
    *t = param;
}

double fx(double a, double b, double deg)
{
    if (!std::isfinite(deg))
        deg = 0;
    const double sign = deg >= 0 ? 1.0 : -1.0;
    double d = std::fabs(deg);
    if (std::fabs(b) < 1e-13)
        return sign * (d <= 180 ? kPi / 2 : 3 * kPi / 2);
    // Into (0, 360] as repeated subtraction of 360 would take it, without the loop.
    if (d > 360) {
        d = std::fmod(d, 360.0);
        if (d == 0)
            d = 360;
    }
    // The arctangent covers only -90 to 90 degrees, so the quadrant is restored by adding a half
    // or full turn. With a = 200 and b = 100, 45 degrees gives atan(2) = 1.107, and 135 gives
    // -1.107 + 3.142 = 2.034.
    double t = std::atan(std::tan(kPi * d / 180) * a / b);
    if (d > 270)
        t += kTwoPi;
    else if (d > 90)
        t += kPi;
    return sign * t;
}
