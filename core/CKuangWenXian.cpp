// Pattern lines of the main frame: short straight lines or S-curves cut across the
// frame line, from an outer outline O to an inner outline I of the frame's shape.
#include "core/CKuang.h"

#include "core/sealclamp.h"

#include "core/sealellipse.h"
#include "core/sealrandom.h"
#include "core/sealvisiblearea.h"

#include <QPainter>
#include <QPen>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

namespace {

// The program's pi, kept at this precision so the patterns stay as they were.
constexpr double kPi = 3.1415926;
constexpr double kTwoPi = 6.2831852;
// The property page offers at most 99 lines; a larger count read from a damaged or
// hostile file is kept but generates no more than this, so drawing cannot hang.
constexpr int kMaxLineNum = 9999;

// One outline the lines start or end on: its perimeter, its width (for the curve
// bend) and the point at a distance along its walk.
struct Outline
{
    double perimeter = 0;
    double width = 0;
    // Ellipse: a negative distance gets a perimeter added before it is used at all,
    // the curve angle included. The other walks take negative distances themselves.
    bool wrapNegative = false;
    std::function<QPointF(double)> at;
};

struct Insets
{
    double outer; // inset of O in page units
    double inner; // inset of I
};

Insets insetsOf(const CKuang &kuang)
{
    const double lw = kuang.dLineWidth * 100;
    return {kuang.wenLine.bPoWai ? 0.0 : 0.2 * lw, kuang.wenLine.bPoNei ? lw : 0.8 * lw};
}

// Shift of line i's position against the even layout, in tenths of a step: 5 for
// evenly spaced lines, 0 to 9 (10 only for the largest draw) when fully random.
int lineShift(bool fullRandom)
{
    if (!fullRandom)
        return 5;
    return int(sealRand() / 2147483647.0 * 10);
}

bool isFinite(QPointF p)
{
    return std::isfinite(p.x()) && std::isfinite(p.y());
}

// Lays out the lines; start is 0.5 (lines centred in their steps) or 1 (triangle).
void buildLines(CWenLine &wenLine, const Outline &outer, const Outline &inner, double start)
{
    const int n = std::min(wenLine.iLineNum, kMaxLineNum);
    const double stepO = outer.perimeter / n;
    const double stepI = inner.perimeter / n;
    for (int i = 0; i < n; ++i) {
        const double fraction = i + start - lineShift(wenLine.bFullRandom) / 10.0;
        double sO = stepO * fraction;
        double sI = stepI * fraction;
        if (outer.wrapNegative && sO < 0)
            sO += outer.perimeter;
        if (inner.wrapNegative && sI < 0)
            sI += inner.perimeter;

        QPointF points[4];
        points[0] = outer.at(sO);
        points[3] = inner.at(sI);
        if (wenLine.bZhiXian) {
            if (!isFinite(points[0]) || !isFinite(points[3]))
                continue;
            wenLine.wenLinePath.moveTo(points[0]);
            wenLine.wenLinePath.lineTo(points[3]);
        } else {
            CKuang::CReateBezer(points, sO * kPi / (2 * outer.width));
            // A frame without width gives no defined bend: leave that line out.
            if (!isFinite(points[0]) || !isFinite(points[1]) || !isFinite(points[2])
                || !isFinite(points[3]))
                continue;
            wenLine.wenLinePath.moveTo(points[0]);
            wenLine.wenLinePath.cubicTo(points[1], points[2], points[3]);
        }
    }
}

Outline rectangleOutline(double W, double H, double e)
{
    const double L = -W / 2 + e;
    const double T = -H / 2 + e;
    const double w = W - 2 * e;
    const double h = H - 2 * e;
    Outline o;
    o.perimeter = 2 * (w + h);
    o.width = w;
    const double perimeter = o.perimeter;
    o.at = [=](double s) {
        // Count a negative distance back from the end of the walk; a short left edge
        // would otherwise put the point above the frame.
        if (s < 0)
            s += perimeter;
        if (s < w)
            return QPointF(L + s, T + h);
        if (s < w + h)
            return QPointF(L + w, T + h - (s - w));
        if (s < 2 * w + h)
            return QPointF(L + w - (s - w - h), T);
        return QPointF(L, T + (s - 2 * w - h));
    };
    return o;
}

Outline ellipseOutline(double W, double H, double e)
{
    const double a = (W - 2 * e) / 2;
    const double b = (H - 2 * e) / 2;
    // Tabulated once for all the lines on this outline.
    const auto arcs = std::make_shared<const SealEllipseArcTable>(a, b, 0, kTwoPi, 0.1);
    Outline o;
    o.perimeter = arcs->length();
    o.width = 2 * a;
    o.wrapNegative = true;
    o.at = [=](double s) {
        const double t = arcs->parameterAt(s);
        return QPointF(a * std::cos(t), b * std::sin(t));
    };
    return o;
}

Outline diamondOutline(double W, double H, double e)
{
    const double phi1 = std::atan2(H / 2, W / 2);
    const double phi2 = std::atan2(W / 2, H / 2);
    const double w = W - 2 * e / std::sin(phi1);
    const double h = H - 2 * e / std::sin(phi2);
    const double S = std::sqrt((w / 2) * (w / 2) + (h / 2) * (h / 2));
    Outline o;
    o.perimeter = 4 * S;
    o.width = w;
    o.at = [=](double s) {
        if (s < 0)
            s += 4 * S;
        if (s < S)
            return QPointF(-w / 2 + s * std::cos(phi1), s * std::sin(phi1));
        if (s < 2 * S)
            return QPointF((s - S) * std::sin(phi2), h / 2 - (s - S) * std::cos(phi2));
        if (s < 3 * S)
            return QPointF(w / 2 - (s - 2 * S) * std::cos(phi1), -(s - 2 * S) * std::sin(phi1));
        return QPointF(-(s - 3 * S) * std::sin(phi2), -h / 2 + (s - 3 * S) * std::cos(phi2));
    };
    return o;
}

// The apex-down triangle: base on the top edge of the box, apex at the bottom middle.
Outline triangleOutline(double W, double H, double e)
{
    const double theta = std::atan2(H, W / 2);
    const double q = std::tan(theta / 2);
    const double L = -W / 2 + e / q;
    const double T = -H / 2 + e;
    const double w = W - 2 * e / q;
    const double h = H - e - e / std::cos(theta);
    const double S = std::sqrt(w * w / 4 + h * h);
    Outline o;
    o.perimeter = w + 2 * S;
    o.width = w;
    o.at = [=](double s) {
        if (s < w)
            return QPointF(L + s, T);
        if (s < w + S)
            return QPointF(L + w - (s - w) * std::cos(theta), T + (s - w) * std::sin(theta));
        return QPointF(-(s - w - S) * std::cos(theta), T + h - (s - w - S) * std::sin(theta));
    };
    return o;
}

} // namespace

void CKuang::DrawWenXian(QPainter *painter, const QColor &colour)
{
    if (!wenLine.bPathValid) {
        wenLine.bPathValid = true;
        switch (kuangType) {
        case KUANG_JUXING:
        case KUANG_QIEJIAO:
        case KUANG_YUANJIAO:
            InitJuXingWenXian();
            break;
        case KUANG_ELLIPSE:
            InitEllipseWenLine();
            break;
        case KUANG_LINGXING:
            InitLingXingWenLine();
            break;
        case KUANG_SANJIAO:
            InitSanJiaoWenLine();
            break;
        default:
            wenLine.bPathValid = false;
            break;
        }
    }
    painter->setPen(QPen(QBrush(colour), sealPenWidth(wenLine.dLineWidth * 100), Qt::SolidLine, Qt::RoundCap,
                         Qt::BevelJoin));
    sealDrawRepeatedLines(painter, wenLine.wenLinePath);
}

void CKuang::InitJuXingWenXian()
{
    wenLine.wenLinePath = QPainterPath();
    if (wenLine.iLineNum < 1)
        return;
    const double W = dWidth * 100;
    const double H = dHeight * 100;
    const Insets e = insetsOf(*this);
    buildLines(wenLine, rectangleOutline(W, H, e.outer), rectangleOutline(W, H, e.inner), 0.5);
}

void CKuang::InitEllipseWenLine()
{
    wenLine.wenLinePath = QPainterPath();
    if (wenLine.iLineNum < 1)
        return;
    const double W = dWidth * 100;
    const double H = dHeight * 100;
    const Insets e = insetsOf(*this);
    buildLines(wenLine, ellipseOutline(W, H, e.outer), ellipseOutline(W, H, e.inner), 0.5);
}

void CKuang::InitLingXingWenLine()
{
    wenLine.wenLinePath = QPainterPath();
    const double W = dWidth * 100;
    const double H = dHeight * 100;
    // The insets divide by the sines of the side angles: a flat diamond has none.
    if (wenLine.iLineNum < 1 || !(W > 0) || !(H > 0))
        return;
    const Insets e = insetsOf(*this);
    buildLines(wenLine, diamondOutline(W, H, e.outer), diamondOutline(W, H, e.inner), 0.5);
}

void CKuang::InitSanJiaoWenLine()
{
    wenLine.wenLinePath = QPainterPath();
    const double W = dWidth * 100;
    const double H = dHeight * 100;
    // The insets divide by tan and cos of the base angle: a flat triangle has none.
    if (wenLine.iLineNum < 1 || !(W > 0) || !(H > 0))
        return;
    const Insets e = insetsOf(*this);
    buildLines(wenLine, triangleOutline(W, H, e.outer), triangleOutline(W, H, e.inner), 1.0);
    // The frame of a positive corner size points its apex up: mirror the layout so
    // the lines lie on the frame that is drawn.
    if (dQieJiao > 0)
        wenLine.wenLinePath = QTransform::fromScale(1, -1).map(wenLine.wenLinePath);
}

void CKuang::CReateBezer(QPointF points[4], double angle)
{
    const QPointF a = points[0];
    const QPointF b = points[3];
    const QPointF d = a - b;
    const double sinA = std::sin(angle);
    const double cosA = std::cos(angle);
    const QPointF v(0.5 * (d.x() * sinA + d.y() * cosA), 0.5 * (d.x() * cosA - d.y() * sinA));
    points[1] = a - v;
    points[2] = b + v;
}
