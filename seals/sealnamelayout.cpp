#include "seals/sealnamelayout.h"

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
    T = Y - H / 2 + ch;
    B = Y + H / 2;
    M = Y + ch / 2;
    M2 = Y + ch;
    g = (W - 4 * cw) / 3;
}

void placeInCells(CWenZi &run, const QList<QPointF> &cells)
{
    run.bPtsValid = true;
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
