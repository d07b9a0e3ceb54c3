#include "seals/CLiangZiSeal.h"

#include "core/CKuang.h"

CLiangZiSeal::CLiangZiSeal(QString text)
{
    presetXingMing(ST_LIANGZI, CKuang(6, 13, 0.8, KUANG_JUXING, 0),
                   text.isEmpty() ? QStringLiteral("姓名") : text, 9.5, 5, 4, 3.5, true, true, 1,
                   260);
}

CLiangZiSeal::CLiangZiSeal(const CLiangZiSeal *source) : CXingMingSeal(source) {}

bool CLiangZiSeal::SetDiYiWenZi(const CWenZi &run)
{
    CXingMingSeal::SetDiYiWenZi(run);
    keepTwoUnits();
    return true;
}

void CLiangZiSeal::drawDiYiWenZi(QPainter *painter, const QBrush *brush)
{
    // The text page may leave a longer name: the cut is kept and laid out anew.
    if (keepTwoUnits())
        diYiWenZi.bPtsValid = false;
    CXingMingSeal::drawDiYiWenZi(painter, brush);
}
