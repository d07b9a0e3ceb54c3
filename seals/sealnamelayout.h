#ifndef SEALNAMELAYOUT_H
#define SEALNAMELAYOUT_H

// Cells of the personal name seals: where each character of text run 1 stands.

#include <QList>
#include <QPointF>

#include <initializer_list>

class CSealBase;
class CWenZi;
class QBrush;
class QPainter;

// Cell coordinates of a run, page units in the seal's drawing frame (y downward), each
// the lower-left corner of a character: columns and rows cut from the run box around
// the box centre (the run's offsets).
struct XingMingCells
{
    explicit XingMingCells(const CWenZi &run);

    double L;   // left edge on the box's left edge
    double R;   // right edge on the box's right edge
    double C;   // centred across the box
    double C15; // a character 1.5 wide, centred across the box
    double T;   // top on the box's top edge
    double B;   // bottom on the box's bottom edge
    double M;   // one character height, centred on the box centre
    double M2;  // two character heights, centred on the box centre
    double cw;  // character width
    double g;   // gap between four characters spread from edge to edge
};

// One placement per cell, in the given order (none for an empty text), each at its
// cell with angle 0. The fine-tuning of the old placement i moves to the new placement
// i; cells beyond the old list start without. Marks the placements valid.
void placeInCells(CWenZi &run, const QList<QPointF> &cells);

// A temporary copy of the run for drawing some of its characters: every value of the
// run, the text of the given layout units in order (Mongolian words joined by one space,
// so each stays a word) and, for as many of them as the run has, copies of their
// placements (a unit whose placement is missing draws nothing).
CWenZi partOfRun(const CWenZi &run, std::initializer_list<int> units);

// Draws units 0 and 1 of the run in their cells, then unit 2 alone with its character
// size scaled (a wide or tall third cell). The run's placements must be laid out.
void drawTwoThenBigThird(CSealBase &item, QPainter *painter, CWenZi &run,
                         const QBrush *brush, double ziWidthScale, double ziHeightScale);

#endif // SEALNAMELAYOUT_H
