#ifndef CXINGMINGSEAL_H
#define CXINGMINGSEAL_H

#include "seals/CSealElementHolder.h"

// Common part of the personal name seals (kinds 1-10): the name in text run 1 beside
// the held elements, the name body and the name-seal resize. A kind sets its defaults
// and, where it has fixed cells for the characters, lays text run 1 out in them
// (layOutCells).
class CXingMingSeal : public CSealElementHolder
{
public:
    // Takes the run with its placements, then lays it out in the kind's cells.
    bool SetDiYiWenZi(const CWenZi &run) override;

    // Name body: text run 1, inner line, code run, liner, wheel band, base part. Reading
    // lays text run 1 out in the kind's cells as soon as it is read.
    void serialize(QDataStream &out) const override;
    void deserialize(QDataStream &in, short version) override;
    // Frame size in page units; the run box follows the frame ratios and is laid out
    // straight, then in the kind's cells (fine-tuning is dropped).
    void SetSize(double width, double height) override;
    // Frame, inner line, liner, code run, wheel band, the name, emblem.
    void DrawShiJi(QPainter *painter) override;

protected:
    // Base part at (0, 0) mm in red, every element with its generic values.
    CXingMingSeal();
    // Base part copied from source, then the elements assigned from it in the order
    // inner line, code run, liner, wheel band, text run 1 (placements included).
    explicit CXingMingSeal(const CXingMingSeal *source);

    // The kind, its frame and text run 1 of a new seal: straight, upright, offsets 0,
    // pen 0, with the given text, box and character size (mm) and flags.
    void presetXingMing(SEAL_TYPE type, const CKuang &frame, const QString &text,
                        double width, double height, double ziWidth, double ziHeight,
                        bool hengPai, bool letToRight, int rowNum, double span);

    // The kind's own placement of text run 1; kinds without cells have none.
    virtual void layOutCells() {}
    // Draws text run 1 in the DrawShiJi order: laid out in the kind's cells first when
    // its placements are not valid.
    virtual void drawDiYiWenZi(QPainter *painter, const QBrush *brush);
    // Cuts text run 1 to its first two layout units (one code unit when the second would
    // be the first half of a surrogate pair); true when it was longer.
    bool keepTwoUnits();
};

#endif // CXINGMINGSEAL_H
