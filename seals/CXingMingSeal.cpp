#include "seals/CXingMingSeal.h"

#include "core/CKuang.h"
#include "seals/sealdrawsteps.h"

#include <QDataStream>

CXingMingSeal::CXingMingSeal() = default;

CXingMingSeal::CXingMingSeal(const CXingMingSeal *source)
    : CSealElementHolder(source)
{
}

// Sets values only and leaves the placements alone, so a kind with cells lays the run out itself
// after this call.
void CXingMingSeal::presetXingMing(SEAL_TYPE type, const CKuang &frame, const QString &text,
                                   double width, double height, double ziWidth,
                                   double ziHeight, bool hengPai, bool letToRight, int rowNum,
                                   double span)
{
    iSealType = type;
    mainKuang = frame;
    diYiWenZi.strText = text;
    diYiWenZi.dWidth = width;
    diYiWenZi.dHeight = height;
    diYiWenZi.dZiWidth = ziWidth;
    diYiWenZi.dZiHeight = ziHeight;
    diYiWenZi.dXOffset = 0;
    diYiWenZi.dYOffset = 0;
    diYiWenZi.iRowNum = rowNum;
    diYiWenZi.dHuanPaiJiao = span;
    diYiWenZi.iPenWidth = 0;
    diYiWenZi.bHengPai = hengPai;
    diYiWenZi.bLetToRight = letToRight;
    diYiWenZi.bHuanPai = false;
    diYiWenZi.bArtAtTop = true;
}

bool CXingMingSeal::keepTwoUnits()
{
    if (diYiWenZi.GetLength() <= 2)
        return false;
    // The first two layout units as the layout counts them: two characters, two Tibetan
    // letters with their marks, two Mongolian words with the space between them.
    QString kept = diYiWenZi.GetAt(0);
    if (diYiWenZi.bMengWen())
        kept += QLatin1Char(' ');
    kept += diYiWenZi.GetAt(1);
    diYiWenZi.strText = kept;
    return true;
}

bool CXingMingSeal::SetDiYiWenZi(const CWenZi &run)
{
    diYiWenZi = run;
    layOutCells();
    // An image rendered before this call would still show the old run.
    sealImg = QImage();
    return true;
}

void CXingMingSeal::serialize(QDataStream &out) const
{
    writeSealBody(out, heldBodyParts(), *this);
}

void CXingMingSeal::deserialize(QDataStream &in, short version)
{
    // Run 1 is read here rather than in readSealBody() so that it can be laid out before the rest
    // is read.
    diYiWenZi.deserialize(in, version);
    if (in.status() != QDataStream::Ok)
        return;
    // The stored placements carry the fine-tuning into the kind's cells.
    layOutCells();
    // Run 1 is already consumed. Clearing its slot in this local copy keeps readSealBody() from
    // reading a second run out of the bytes that follow.
    SealElements rest = heldElements();
    rest.wenZi[0] = nullptr;
    readSealBody(in, version, rest, *this);
}

void CXingMingSeal::SetSize(double width, double height)
{
    // The resize comes first because the cells are laid out from the run's new box.
    resizeSealWithWenZi(*this, width, height, {&diYiWenZi});
    layOutCells();
}

void CXingMingSeal::DrawShiJi(QPainter *painter)
{
    // The callback replaces the plain text step so that a kind's own drawDiYiWenZi() is reached.
    // It ignores the run it is given, as run 1 is the only one in this order.
    drawSealSteps(*this, painter, heldElements(),
                  {SealDrawStep::MainKuang, SealDrawStep::NeiKuang, SealDrawStep::ChenXian,
                   SealDrawStep::BianMa, SealDrawStep::ZhuanLun, SealDrawStep::WenZi1,
                   SealDrawStep::SealIcon},
                  [this, painter](CWenZi &, const QBrush *brush) { drawDiYiWenZi(painter, brush); });
}

void CXingMingSeal::drawDiYiWenZi(QPainter *painter, const QBrush *brush)
{
    if (!diYiWenZi.bPtsValid)
        layOutCells();
    DrawSealText(painter, diYiWenZi, brush);
}
