/*
 * Presets a cut-corner frame with two text runs and draws the elements in a fixed order. Run 1 is
 * split into two rows on each drawing, in temporary copies, so the stored run keeps its full text
 * and box.
 */
#include "seals/CFCWSeal.h"

#include "core/CKuang.h"
#include "seals/sealkindpattern.h"

#include <QBrush>

#include <memory>

CFCWSeal::CFCWSeal()
{
    init();
}

CFCWSeal::CFCWSeal(const CFCWSeal *source) : CKuangSeal(source) {}

void CFCWSeal::init()
{
    iSealType = ST_FCW;
    mainKuang = CKuang(22, 22, 1.0, KUANG_QIEJIAO, 1.2);
    // Liner gap preset for when the user gives it a width.
    chenXian = CChenLine(0, 0.8);
    presetLineWenZi(diYiWenZi, QStringLiteral("江屿青禾应用软件公司"), 18, 12, 3, 5, 0, -3, 260);
    diYiWenZi.iRowNum = 2;
    presetLineWenZi(diSanWenZi, QStringLiteral("财务专用章"), 18, 6, 3.5, 4.5, 0, 6.5, 175);
    for (CWenZi *run : {&diYiWenZi, &diSanWenZi})
        run->bArtAtTop = true;
}

void CFCWSeal::DrawShiJi(QPainter *painter)
{
    // Owned here for the whole drawing; the steps below only borrow the pointer, which may be
    // null.
    const std::unique_ptr<QBrush> brush(CreateTextureBrush());
    DrawMainKuang(painter, brush.get());
    DrawNeiKuang(painter, neiKuang, brush.get());
    DrawChenXian(painter, chenXian, brush.get());
    DrawBianMa(painter, sealBianMa, brush.get());
    DrawZhuanLun(painter, zhuanLunXian, brush.get());
    // This two-argument overload is the class's own; inside it, the CSealBase prefix marks the
    // base drawing of one run.
    DrawSealText(painter, brush.get());
    DrawSealIcon(painter, brush.get());
}

void CFCWSeal::DrawSealText(QPainter *painter, const QBrush *brush)
{
    const QStringList texts = diYiWenZi.GetUnits();
    const int units = int(texts.size());
    // An odd unit goes to the upper row: 9 units split 5 and 4.
    const int upperUnits = (units + 1) / 2;
    CWenZi upper(diYiWenZi);
    CWenZi lower(diYiWenZi);
    upper.strText.clear();
    lower.strText.clear();
    // Mongolian units are words: joined without a space they would read as one.
    const bool words = diYiWenZi.bMengWen();
    for (int i = 0; i < units; ++i) {
        CWenZi &row = i < upperUnits ? upper : lower;
        if (words && !row.strText.isEmpty())
            row.strText += QLatin1Char(' ');
        row.strText += texts.at(i);
    }

    // Each row one character high, at the top and at the bottom of run 1's box.
    const double d = (diYiWenZi.dHeight - diYiWenZi.dZiHeight) / 2;
    for (CWenZi *row : {&upper, &lower}) {
        row->dHeight = diYiWenZi.dZiHeight;
        // The copied placements belong to the whole text, so each row must be laid out anew.
        row->bPtsValid = false;
    }
    // With box height 12, character height 5 and offset -3, d is 3.5 and the rows sit at -6.5 and
    // 0.5.
    upper.dYOffset = diYiWenZi.dYOffset - d;
    lower.dYOffset = diYiWenZi.dYOffset + d;

    CSealBase::DrawSealText(painter, lower, brush);
    CSealBase::DrawSealText(painter, upper, brush);
    CSealBase::DrawSealText(painter, diErWenZi, brush);
    CSealBase::DrawSealText(painter, diSanWenZi, brush);
    CSealBase::DrawSealText(painter, diSiWenZi, brush);
}
