#include "core/sealellipse.h"

#include <algorithm>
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

// Five-point Gauss-Legendre rule for the arc length between x and y.
double gaussArc(double a, double b, double x, double y)
{
    static const double nodes[5] = {0.0, 0.5384693101056831, -0.5384693101056831,
                                    0.9061798459386640, -0.9061798459386640};
    static const double weights[5] = {0.5688888888888889, 0.4786286704993665,
                                      0.4786286704993665, 0.2369268850561891,
                                      0.2369268850561891};
    const double half = (y - x) / 2;
    const double mid = (x + y) / 2;
    double sum = 0;
    for (int i = 0; i < 5; ++i)
        sum += weights[i] * speed(a, b, mid + half * nodes[i]);
    return sum * half;
}

// Pieces of the arc tabulated per turn at first: the speed repeats four times a turn.
constexpr int kFirstPieces = 16;
// A piece is split until its halves' sum agrees with it to this share of a page unit
// per radian, or this deep.
constexpr double kPieceTolerance = 1e-4;
constexpr int kMaxDepth = 48;
// The parameter within a piece is sought to this many page units.
constexpr double kSeekTolerance = 1e-3;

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

SealEllipseArcTable::SealEllipseArcTable(double a, double b, double t0, double t1, double tol)
    : m_a(a),
      m_b(b),
      m_t0(t0),
      m_t1(t1),
      m_tol(tol),
      m_length(CaculateEllipseArc(a, b, t0, t1, tol))
{
    if (!(m_length > 0) || !std::isfinite(m_length) || !(t1 > t0))
        return;
    m_params.push_back(t0);
    m_arcs.push_back(0);
    // Depth first, so that the pieces come in order along the arc.
    struct Piece
    {
        double from;
        double to;
        double arc;
        int depth;
    };
    std::vector<Piece> pending;
    const double width = (t1 - t0) / kFirstPieces;
    for (int i = kFirstPieces - 1; i >= 0; --i) {
        const double from = t0 + width * i;
        const double to = i == kFirstPieces - 1 ? t1 : t0 + width * (i + 1);
        pending.push_back({from, to, gaussArc(a, b, from, to), 0});
    }
    while (!pending.empty()) {
        const Piece piece = pending.back();
        pending.pop_back();
        const double mid = (piece.from + piece.to) / 2;
        const double left = gaussArc(a, b, piece.from, mid);
        const double right = gaussArc(a, b, mid, piece.to);
        const bool settled = std::fabs(left + right - piece.arc)
                                 <= kPieceTolerance * (piece.to - piece.from)
                             || piece.depth >= kMaxDepth || !(mid > piece.from && mid < piece.to);
        if (settled) {
            m_params.push_back(mid);
            m_arcs.push_back(m_arcs.back() + left);
            m_params.push_back(piece.to);
            m_arcs.push_back(m_arcs.back() + right);
            continue;
        }
        pending.push_back({mid, piece.to, right, piece.depth + 1});
        pending.push_back({piece.from, mid, left, piece.depth + 1});
    }
}

double SealEllipseArcTable::parameterAt(double s) const
{
    if (m_tol > std::fabs(s) || s < 0)
        return m_t0;
    if (s >= m_length)
        return (m_t0 + m_t1) / 2;
    if (m_arcs.empty())
        return m_t0;
    // The tabulated total can fall short of the integrated length by its tolerance.
    if (s >= m_arcs.back())
        return m_t1;
    const auto above = std::upper_bound(m_arcs.begin(), m_arcs.end(), s);
    const size_t k = size_t(above - m_arcs.begin()) - 1;
    double low = m_params[k];
    double high = m_params[k + 1];
    const double from = low;
    const double want = s - m_arcs[k];
    const double pieceArc = m_arcs[k + 1] - m_arcs[k];
    double t = pieceArc > 0 ? low + (high - low) * want / pieceArc : low;
    // Newton steps kept inside the piece, halving where a step would leave it.
    for (int i = 0; i < 60; ++i) {
        const double residual = gaussArc(m_a, m_b, from, t) - want;
        if (std::fabs(residual) <= kSeekTolerance)
            break;
        if (residual > 0)
            high = t;
        else
            low = t;
        const double step = t - residual / speed(m_a, m_b, t);
        t = step > low && step < high ? step : (low + high) / 2;
        if (!(high > low))
            break;
    }
    return t;
}
