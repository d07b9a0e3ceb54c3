#ifndef SEALELLIPSE_H
#define SEALELLIPSE_H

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

#endif // SEALELLIPSE_H
