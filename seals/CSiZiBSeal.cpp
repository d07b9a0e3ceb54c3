#include "seals/CSiZiBSeal.h"

#include "core/CKuang.h"
#include "seals/sealnamelayout.h"

CSiZiBSeal::CSiZiBSeal(QString text)
{
    // Character sizes are single-precision values widened, as stored documents hold them.
    presetXingMing(ST_SIZIB, CKuang(6, 13, 0.8, KUANG_JUXING, 0),
                   text.isEmpty() ? QStringLiteral("双姓名字") : text, 11, 5, double(2.2f),
                   double(3.2f), true, true, 1, 260);
    chenXian = CChenLine(0, 0.8);
    InitWenZiPt();
}

CSiZiBSeal::CSiZiBSeal(const CSiZiBSeal *source) : CXingMingSeal(source) {}

void CSiZiBSeal::layOutCells()
{
    InitWenZiPt();
}

void CSiZiBSeal::InitWenZiPt()
{
    const XingMingCells c(diYiWenZi);
    // From the first cell of the reading order, each one character and one gap further.
    const double step = diYiWenZi.bLetToRight ? c.cw + c.g : -(c.cw + c.g);
    double x = diYiWenZi.bLetToRight ? c.L : c.R;
    QList<QPointF> cells;
    for (int i = 0; i < 4; ++i) {
        cells.append(QPointF(x, c.M));
        x += step;
    }
    placeInCells(diYiWenZi, cells);
}

CZhuanLun *CSiZiBSeal::GetZhuanLunXianPtr()
{
    return CSealBase::GetZhuanLunXianPtr();
}
