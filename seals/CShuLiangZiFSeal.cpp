/*
 * Draws a two-character name by splitting its run into two temporary runs, each moved away from
 * the centre by half of the free space. SetDiYiWenZi trims the text as it comes in, so DrawText
 * has at most two units to place after a set.
 */
#include "seals/CShuLiangZiFSeal.h"

#include "core/CKuang.h"

CShuLiangZiFSeal::CShuLiangZiFSeal(QString text)
{
    presetXingMing(ST_SHULIANGZIF, CKuang(20, 20, 2.0, KUANG_JUXING, 0),
                   text.isEmpty() ? QStringLiteral("姓名") : text, 15.5, 14, 13, 6, false, true, 1,
                   260);
}

CShuLiangZiFSeal::CShuLiangZiFSeal(const CShuLiangZiFSeal *source) : CXingMingSeal(source) {}

bool CShuLiangZiFSeal::SetDiYiWenZi(const CWenZi &run)
{
    CXingMingSeal::SetDiYiWenZi(run);
    keepTwoUnits();
    return true;
}

void CShuLiangZiFSeal::DrawText(QPainter *painter, const QBrush *brush)
{
    // The first copy takes the lower (right) cell, the second the upper (left) one.
    CWenZi first(diYiWenZi);
    CWenZi second(diYiWenZi);
    for (CWenZi *part : {&first, &second}) {
        part->dWidth = diYiWenZi.dZiWidth;
        part->dHeight = diYiWenZi.dZiHeight;
        part->bHengPai = true;
        // The copied placements belong to the whole run, not to a box of one character.
        part->bPtsValid = false;
    }
    const QString unit0 = diYiWenZi.GetAt(0);
    // A run of one character leaves this part empty.
    const QString unit1 = diYiWenZi.GetLength() > 1 ? diYiWenZi.GetAt(1) : QString();
    first.strText = diYiWenZi.bLetToRight ? unit1 : unit0;
    second.strText = diYiWenZi.bLetToRight ? unit0 : unit1;
    if (diYiWenZi.bHengPai) {
        // Each part's box touches one end of the full box: with a width of 14 and a character
        // width of 6, d is 4, so the parts span -7 to -1 and 1 to 7. The shift is added to the
        // run's own offset, which is thus kept.
        const double d = (diYiWenZi.dWidth - diYiWenZi.dZiWidth) / 2;
        first.dXOffset += d;
        second.dXOffset -= d;
    } else {
        const double d = (diYiWenZi.dHeight - diYiWenZi.dZiHeight) / 2;
        first.dYOffset += d;
        second.dYOffset -= d;
    }
    DrawSealText(painter, first, brush);
    DrawSealText(painter, second, brush);
}

void CShuLiangZiFSeal::drawDiYiWenZi(QPainter *painter, const QBrush *brush)
{
    DrawText(painter, brush);
}
