#include "seals/sealnamelayout.h"

#include "core/CSealBase.h"
#include "core/CWenZi.h"

XingMingCells::XingMingCells(const CWenZi &run)
{
    const double W = run.dWidth * 100;
    const double H = run.dHeight * 100;
    const double X = run.dXOffset * 100;
    const double Y = run.dYOffset * 100;
    cw = run.dZiWidth * 100;
    const double ch = run.dZiHeight * 100;
    L = X - W / 2;
    R = X + W / 2 - cw;
    C = X - cw / 2;
    C15 = X - 0.75 * cw;
    // With y downward and a lower-left corner as reference, the top row lies one character height
    // below the box's top edge.
    T = Y - H / 2 + ch;
    B = Y + H / 2;
    M = Y + ch / 2;
    M2 = Y + ch;
    // With W = 2000 and cw = 350, g = (2000 - 1400) / 3 = 200. Four characters wider than the box
    // give a negative gap and overlap.
    g = (W - 4 * cw) / 3;
}

void placeInCells(CWenZi &run, const QList<QPointF> &cells)
{
    run.bPtsValid = true;
    run.dWordFit = 1.0; // cells keep their characters' size, whatever the text's length
    const QList<CWenZiPt> kept = run.lstZiPt.mid(0, cells.size());
    run.lstZiPt.clear();
    if (run.strText.isEmpty())
        return;
    for (int i = 0; i < cells.size(); ++i) {
        CWenZiPt pt;
        if (i < kept.size()) {
            pt.ptOffset = kept.at(i).ptOffset;
            pt.dZiJiao = kept.at(i).dZiJiao;
            pt.dPenWidth = kept.at(i).dPenWidth;
            pt.dZiWidth = kept.at(i).dZiWidth;
            pt.dZiHeight = kept.at(i).dZiHeight;
        }
        pt.dAngle = 0;
        pt.ptPos = cells.at(i);
        run.lstZiPt.append(pt);
    }
}

CWenZi partOfRun(const CWenZi &run, std::initializer_list<int> units)
{
    CWenZi part(run);
    part.strText.clear();
    part.lstZiPt.clear();
    // After the first missing placement nothing more is appended, so a later placement cannot slip
    // to an earlier unit's index.
    bool placed = true;
    // Units of Mongolian text are words: joined without a space they would read as one.
    const bool words = run.bMengWen();
    for (int unit : units) {
        if (words && !part.strText.isEmpty())
            part.strText += QLatin1Char(' ');
        part.strText += run.GetAt(unit);
        placed = placed && unit < run.lstZiPt.size();
        if (placed)
            part.lstZiPt.append(run.lstZiPt.at(unit));
    }
    return part;
}

void drawTwoThenBigThird(CSealBase &item, QPainter *painter, CWenZi &run,
                         const QBrush *brush, double ziWidthScale, double ziHeightScale)
{
    const int length = run.GetLength();
    if (length <= 2) {
        item.DrawSealText(painter, run, brush);
        return;
    }
    CWenZi pair = partOfRun(run, {0, 1});
    item.DrawSealText(painter, pair, brush);
    CWenZi third = partOfRun(run, {2});
    third.dZiWidth *= ziWidthScale;
    third.dZiHeight *= ziHeightScale;
    item.DrawSealText(painter, third, brush);
}
