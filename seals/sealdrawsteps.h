#ifndef SEALDRAWSTEPS_H
#define SEALDRAWSTEPS_H

// The vector drawing of framed and name seals as a sequence of the base item's drawing
// routines, in an order each kind chooses.

#include "seals/sealkindpattern.h"

#include <functional>
#include <initializer_list>

class CSealBase;
class CWenZi;
class QBrush;
class QPainter;

// One step of a framed seal's vector drawing.
enum class SealDrawStep {
    MainKuang, // main frame and its pattern lines
    NeiKuang,  // inner line
    ChenXian,  // liner
    BianMa,    // code run
    ZhuanLun,  // wheel band
    WenZi1,
    WenZi2,
    WenZi3,
    WenZi4,
    SealIcon   // emblem or star
};

// Runs the steps in the given order with the item's ink-texture brush (or none), made
// once for the whole drawing and released at its end. Steps for elements that are null
// in parts are skipped.
void drawSealSteps(CSealBase &item, QPainter *painter, const SealElements &parts,
                   std::initializer_list<SealDrawStep> order);
// The same, with the text-run steps drawn by drawWenZi (run, brush) instead of
// DrawSealText: for kinds that lay out or split a run their own way when drawing.
void drawSealSteps(CSealBase &item, QPainter *painter, const SealElements &parts,
                   std::initializer_list<SealDrawStep> order,
                   const std::function<void(CWenZi &, const QBrush *)> &drawWenZi);

// The order of the common framed drawing: frame, inner line, liner, code run, wheel
// band, text runs 1 to 4, emblem.
void drawKuangSeal(CSealBase &item, QPainter *painter, const SealElements &parts);

#endif // SEALDRAWSTEPS_H
