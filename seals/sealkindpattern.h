#ifndef SEALKINDPATTERN_H
#define SEALKINDPATTERN_H

// Pieces every item kind shares: its stream body, the resize of a framed or name seal
// and the presets of init(). A kind names the elements it holds; elements it lacks stay
// null and take no part.

#include <initializer_list>

class CBianMa;
class CChenLine;
class CSealBase;
class CWenZi;
class CZhuanLun;
class QDataStream;
class QString;

// The elements of one item that its stream body holds. Every body writes what it holds
// in one order, text runs 1 to 4, inner line, code run, liner, wheel band, then the base
// part, so the full, VAT, name, text and base bodies differ only in which are null.
struct SealBodyParts
{
    const CWenZi *wenZi[4] = {nullptr, nullptr, nullptr, nullptr};
    const CChenLine *neiKuang = nullptr;
    const CBianMa *sealBianMa = nullptr;
    const CChenLine *chenXian = nullptr;
    const CZhuanLun *zhuanLunXian = nullptr;
};

// The same elements, writable: what a body is read into and what the drawing lays out.
struct SealElements
{
    CWenZi *wenZi[4] = {nullptr, nullptr, nullptr, nullptr};
    CChenLine *neiKuang = nullptr;
    CBianMa *sealBianMa = nullptr;
    CChenLine *chenXian = nullptr;
    CZhuanLun *zhuanLunXian = nullptr;
};

// Writes the held elements, then the base part of the item. Stops at the first record
// that leaves the stream in an error state.
void writeSealBody(QDataStream &out, const SealBodyParts &parts, const CSealBase &item);

// Reads the body written by writeSealBody, passing the list version down unchanged.
// Stops at the first record after which the stream is not Ok (the rest keeps its
// values) and returns false then.
bool readSealBody(QDataStream &in, short version, const SealElements &parts, CSealBase &item);

// Resize of a framed or name seal, width and height in page units: the base resize,
// then each run's box scaled by new / old frame size and laid out again. An axis whose
// old size is not positive, or whose ratio is not finite, keeps its boxes (ratio 1).
void resizeSealWithWenZi(CSealBase &item, double width, double height,
                         std::initializer_list<CWenZi *> runs);

// Presets of the runs a kind's init() writes, on top of the generic run (millimetres,
// degrees). A ring run on the upper arc of its box's ellipse, reading left to right,
// centred on the seal, one row, pen 0; horizontal stays on.
void presetRingWenZi(CWenZi &run, const QString &text, double width, double height,
                     double ziWidth, double ziHeight, double span);
// A straight horizontal run reading left to right, one row, pen 0; offsets from the
// seal centre, y downward.
void presetLineWenZi(CWenZi &run, const QString &text, double width, double height,
                     double ziWidth, double ziHeight, double xOffset, double yOffset,
                     double span);
// The emblem shown as a centred star of the given box (mm).
void presetStarIcon(CSealBase &item, double width, double height);

#endif // SEALKINDPATTERN_H
