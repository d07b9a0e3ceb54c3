#ifndef SEALVISIBLEAREA_H
#define SEALVISIBLEAREA_H

#include <QLineF>
#include <QRectF>

class QBrush;
class QPainter;
class QPainterPath;
class QPen;

// What a painter can show, so that repeated geometry (pattern lines, table separators)
// is built only where it can be seen and no finer than a device pixel. Printers keep
// every line within the printed page.

// The device area, within the clip when there is one, in the painter's current
// coordinates (the bounding box when turned); a null rectangle when the device has no
// known size.
QRectF sealVisibleArea(const QPainter *painter);

// Whether the painter's device has a known size, so that an empty sealVisibleArea()
// means nothing can show (a clip outside the device) rather than an unknown extent.
bool sealDeviceHasSize(const QPainter *painter);

// Device pixels per unit of the painter's current coordinates.
double sealDevicePixelsPerUnit(const QPainter *painter);

// Whether the painter draws on a printer, which keeps every line.
bool sealPaintsForPrinter(const QPainter *painter);

// Draws many lines (the sub-paths of lines, each an open line or curve) with the
// painter's pen, as QPainter::drawPath strokes them. Lines are cut to what can reach the
// visible area; except on a printer, a line whose ends both lie close to those of the
// last line kept is left out (a device pixel, more for a wide pen), and a run of lines
// each closer to the one before than the pen is wide is filled as one band; lines of a
// solid pen thinner than a device pixel are drawn as the coverage of each pixel they
// pass through, summed. A pen so
// wide that any line covers all of the visible area fills that area instead.
void sealDrawRepeatedLines(QPainter *painter, const QPainterPath &lines);

// Whether a drawing within bounds (the painter's coordinates) with the pen can be handed to
// the painter as it is: the device has no known size, or the drawing stays within what the
// pen can reach of the visible area, so cutting it would change nothing.
bool sealDrawsWhole(const QPainter *painter, const QRectF &bounds, const QPen &pen);

// Strokes the path with the pen as QPainter::strokePath does. Where the path reaches beyond
// what the pen can show of the visible area, it is cut there and into pieces of a few dozen
// device pixels, as the repeated lines are (printers too, cut to the page); a pen so wide
// that the path covers all of the visible area fills that area instead.
void sealStrokeVisible(QPainter *painter, const QPainterPath &path, const QPen &pen);

// Draws the line with the painter's pen as QPainter::drawLine does; a line far longer than
// the view is stroked as sealStrokeVisible strokes it.
void sealDrawLineVisible(QPainter *painter, const QLineF &line);

// Fills the path with the brush as QPainter::fillPath does, its outlines cut to the
// visible area where they reach beyond it.
void sealFillVisible(QPainter *painter, const QPainterPath &path, const QBrush &brush);

// The path as a region, cut as sealFillVisible cuts it: what it covers of the visible area
// is the same. For clipping to a very large outline.
QPainterPath sealVisibleRegionPath(const QPainter *painter, const QPainterPath &path);

#endif // SEALVISIBLEAREA_H
