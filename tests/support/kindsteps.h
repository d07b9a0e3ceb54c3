#ifndef KINDSTEPS_H
#define KINDSTEPS_H

// The drawing of a framed seal taken apart by step: what each element adds to the frame,
// recorded on the recording paint device, to check the order a kind draws them in.

#include "seals/sealdrawsteps.h"
#include "support/RecordingPaintDevice.h"

#include <QColor>
#include <QLineF>
#include <QList>
#include <QRectF>

#include <memory>

class CSealBase;

// What one recorded primitive shows: enough to tell the steps of a drawing apart.
struct DrawnPrimitive
{
    RecordedOp::Kind kind;
    QRectF bounds; // device outline, page units around the seal centre
    double pen;    // -1 without a visible pen
    QColor fill;   // invalid without a brush
};

// The seal drawn through DrawObject; primitives without an outline are left out.
QList<DrawnPrimitive> recordDrawing(CSealBase &seal);
// Same kind, pen and fill, bounds within half a page unit.
bool samePrimitive(const DrawnPrimitive &a, const DrawnPrimitive &b);

// Switches on every element of a framed seal so that each step draws: both lines, the
// wheel band, a code, the star, and one character in each empty text run (runs with a
// text keep it). Each run gets its own place so that no two steps draw alike.
void switchEveryStepOn(CSealBase &seal);

// A copy of the seal that shows its frame and the element of the one step only
// (MainKuang: the frame alone).
std::unique_ptr<CSealBase> sealWithOnlyStep(CSealBase &seal, SealDrawStep step);

// What drawing the steps in the order given shows: the frame alone, then what each
// further step adds to it. Fails the test when a step adds nothing.
QList<DrawnPrimitive> drawingOfSteps(CSealBase &seal, std::initializer_list<SealDrawStep> order);

// The straight lines the seal draws with a pen of the given width (page units), in
// page units around the seal centre.
QList<QLineF> linesDrawnWithPen(CSealBase &seal, double penWidth);
// True when both lists hold the same segments, in any order and either direction,
// within half a page unit.
bool sameSegments(const QList<QLineF> &drawn, const QList<QLineF> &expected);

// Gives the seal a plain 16 x 16 ink texture, draws it and returns how many primitives
// it painted; -1 (and a test failure) when one of them paints without that texture.
int countTexturedPrimitives(CSealBase &seal);

#endif // KINDSTEPS_H
