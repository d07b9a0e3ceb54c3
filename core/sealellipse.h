#ifndef SEALELLIPSE_H
#define SEALELLIPSE_H

#include <vector>

// Arithmetic on the ellipse x = a cos t, y = b sin t shared by the text layout and
// the frame pattern lines. Lengths are page units, parameters radians.

// Arc length between parameters t0 and t1 (Romberg integration to tolerance tol);
// 0 when a semi-axis is not above tol / 10.
double CaculateEllipseArc(double a, double b, double t0, double t1, double tol);

// Writes to *t the parameter where the arc from t0 reaches length s (Newton search).
// s below tol (or negative) gives t0; s at or beyond the arc t0..t1 gives the
// middle parameter (t0 + t1) / 2.
void CaculateArcToaf2(double a, double b, double s, double t0, double t1, double *t, double tol);

// Parameter of the point seen from the centre at polar angle deg (degrees).
double fx(double a, double b, double deg);

// The arc lengths of one ellipse from t0, tabulated once, for many look-ups of the
// parameter at an arc length: CaculateArcToaf2's answers without integrating the arc
// again for each one (a flat ellipse took it a million samples per Newton step).
class SealEllipseArcTable
{
public:
    SealEllipseArcTable(double a, double b, double t0, double t1, double tol);

    // CaculateEllipseArc(a, b, t0, t1, tol).
    double length() const { return m_length; }
    // What CaculateArcToaf2(a, b, s, t0, t1, &t, tol) gives for its edge cases (s below
    // tol or negative: t0; s at or beyond length(): the middle parameter); otherwise the
    // parameter where the arc from t0 reaches s, to a thousandth of a page unit.
    double parameterAt(double s) const;

private:
    double m_a;
    double m_b;
    double m_t0;
    double m_t1;
    double m_tol;
    double m_length;
    std::vector<double> m_params; // piece boundaries, m_t0 first
    std::vector<double> m_arcs;   // arc length from m_t0 to each boundary
};

#endif // SEALELLIPSE_H
