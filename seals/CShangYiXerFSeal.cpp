/*
 * Places a name as one character over two and draws it in two passes, because the first character
 * is stretched and the others are not. InitWenZiPt computes the placements, and DrawText calls it
 * again whenever bPtsValid has been cleared.
 */
#include "seals/CShangYiXerFSeal.h"

#include "core/CKuang.h"
#include "seals/sealnamelayout.h"

CShangYiXerFSeal::CShangYiXerFSeal(QString text)
{
    presetXingMing(ST_SHANGYIXERF, CKuang(20, 20, 2.0, KUANG_JUXING, 0),
                   text.isEmpty() ? QStringLiteral("姓名字") : text, 15, 14, 7, 6.5, true, true, 1,
                   260);
    InitWenZiPt();
}

CShangYiXerFSeal::CShangYiXerFSeal(const CShangYiXerFSeal *source) : CXingMingSeal(source) {}

void CShangYiXerFSeal::layOutCells()
{
    InitWenZiPt();
}

void CShangYiXerFSeal::InitWenZiPt()
{
    // An empty text leaves the placements as they are.
    if (diYiWenZi.strText.isEmpty()) {
        diYiWenZi.bPtsValid = true;
        return;
    }
    const XingMingCells c(diYiWenZi);
    // Cells are listed in text order: the first character is centred above, and bLetToRight
    // decides which lower corner the second one takes.
    QList<QPointF> cells = {{c.C15, c.T}};
    if (diYiWenZi.bLetToRight)
        cells << QPointF(c.L, c.B) << QPointF(c.R, c.B);
    else
        cells << QPointF(c.R, c.B) << QPointF(c.L, c.B);
    placeInCells(diYiWenZi, cells);
}

void CShangYiXerFSeal::DrawText(QPainter *painter, const QBrush *brush)
{
    if (!diYiWenZi.bPtsValid)
        InitWenZiPt();
    const int length = diYiWenZi.GetLength();
    if (length >= 1) {
        CWenZi wide = partOfRun(diYiWenZi, {0});
        // Only the copy is widened, so a character width of 7 is drawn as 10.5 while the run keeps
        // 7.
        wide.dZiWidth *= 1.5;
        DrawSealText(painter, wide, brush);
    }
    if (length >= 2) {
        // Index 2 is used only when a third character exists; characters after the third are not
        // drawn.
        CWenZi lower = length > 2 ? partOfRun(diYiWenZi, {1, 2}) : partOfRun(diYiWenZi, {1});
        DrawSealText(painter, lower, brush);
    }
}

void CShangYiXerFSeal::drawDiYiWenZi(QPainter *painter, const QBrush *brush)
{
    DrawText(painter, brush);
}
