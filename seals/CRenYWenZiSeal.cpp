#include "seals/CRenYWenZiSeal.h"

#include "seals/sealkindpattern.h"

#include <QBrush>
#include <QFontMetrics>
#include <QHash>
#include <QLineF>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {
constexpr double kPi = 3.1415926;
constexpr double kHalfPi = 1.5707963;

// |length x f| raised to the character height; no value gives the character height.
double sideOfSlant(double length, double f, double ziHeight)
{
    const double side = std::fabs(length * f);
    // NaN is tested first because std::max cannot be relied on to discard it. The lower limit
    // keeps a flat or upright slant from shrinking a side to nothing.
    return std::isnan(side) ? ziHeight : std::max(ziHeight, side);
}
} // namespace

CRenYWenZiSeal::CRenYWenZiSeal(const QString &text)
    : CWenZiXSeal(ST_RENYWENZI, 42, 42)
{
    presetLineWenZi(diYiWenZi, text.isEmpty() ? QStringLiteral("江屿青禾软件公司") : text, 42,
                    42, 4.5, 6.5, 0, 0, 45);
    diYiWenZi.bHuanPai = true;
    InitWenZiPt();
}

CRenYWenZiSeal::CRenYWenZiSeal(const CRenYWenZiSeal *source) : CWenZiXSeal(source) {}

bool CRenYWenZiSeal::SetDiYiWenZi(const CWenZi &run)
{
    const float oldSlant = float(diYiWenZi.dHuanPaiJiao);
    const float newSlant = float(run.dHuanPaiJiao);
    diYiWenZi = run;
    // A NaN compares unequal to everything, itself included.
    if (oldSlant != newSlant) {
        fitBoxToSlant(run.dHuanPaiJiao, std::hypot(mainKuang.dWidth, mainKuang.dHeight));
        diYiWenZi.bPtsValid = false;
    }
    diYiWenZi.bHuanPai = true;
    InitWenZiPt();
    sealImg = QImage();
    return true;
}

void CRenYWenZiSeal::SetSize(double width, double height)
{
    prepareGeometryChange();
    // A side without a finite length keeps its old one.
    if (std::isfinite(width))
        mainKuang.dWidth = width / 100;
    if (std::isfinite(height))
        mainKuang.dHeight = height / 100;
    mainKuang.wenLine.bPathValid = false;
    diYiWenZi.dWidth = mainKuang.dWidth;
    diYiWenZi.dHeight = mainKuang.dHeight;
    // The characters stand on the old diagonal: the next drawing lays them along the new one.
    diYiWenZi.bPtsValid = false;
    sealImg = QImage();
}

void CRenYWenZiSeal::DrawShiJi(QPainter *painter)
{
    const std::unique_ptr<QBrush> texture(CreateTextureBrush());
    if (!diYiWenZi.bPtsValid) {
        InitWenZiPt();
    } else if (std::isnan(diYiWenZi.dWordFit)) {
        // Stored placements: the narrowing they were laid out with, from the diagonal.
        const auto [p0, p1] = diagonalEnds();
        diYiWenZi.dWordFit = diYiWenZi.lineWordFit(QLineF(p0, p1).length());
    }
    DrawSealText(painter, diYiWenZi, texture.get());
    DrawSealIcon(painter, texture.get());
}

void CRenYWenZiSeal::ChangeQinJ(double angle)
{
    ChangeQinJ(angle, std::hypot(mainKuang.dWidth, mainKuang.dHeight));
}

void CRenYWenZiSeal::ChangeQinJ(double angle, double diagonal)
{
    diYiWenZi.dHuanPaiJiao = angle;
    fitBoxToSlant(angle, diagonal);
    diYiWenZi.bPtsValid = false;
}

void CRenYWenZiSeal::fitBoxToSlant(double angle, double d)
{
    prepareGeometryChange();
    const double a = angle * kPi / 180;
    const double ch = diYiWenZi.dZiHeight;
    mainKuang.dHeight = sideOfSlant(d, std::sin(a), ch);
    mainKuang.dWidth = sideOfSlant(d, std::cos(a), ch);
    mainKuang.wenLine.bPathValid = false;
    diYiWenZi.dWidth = mainKuang.dWidth;
    diYiWenZi.dHeight = mainKuang.dHeight;
}

std::pair<QPointF, QPointF> CRenYWenZiSeal::diagonalEnds() const
{
    const double w = mainKuang.dWidth;
    const double h = mainKuang.dHeight;
    // Characters stand on the line: moving it half a character height towards the
    // lower right centres them on the diagonal.
    const double delta = std::atan2(-100 * h, 100 * w);
    const QPointF shift = 50 * diYiWenZi.dZiHeight
        * QPointF(std::cos(delta + kHalfPi), std::sin(delta + kHalfPi));
    return {QPointF(-50 * w, 50 * h) + shift, QPointF(50 * w, -50 * h) + shift};
}

void CRenYWenZiSeal::InitWenZiPt()
{
    CWenZi &run = diYiWenZi;
    if (run.strText.isEmpty())
        return;
    run.bPtsValid = true;
    run.lstZiPt.clear();
    const auto [p0, p1] = diagonalEnds();
    if (run.bEnglish())
        InitMultiWordZiPt(p0, p1);
    else
        InitSingleWordZiPt(p0, p1);
}

void CRenYWenZiSeal::InitSingleWordZiPt(QPointF P0, QPointF P1)
{
    CWenZi &run = diYiWenZi;
    run.InitCHNShuiPZiPt(P0, P1);
    // The run is marked a ring, whose narrow characters the drawing centres in half a cell:
    // set a quarter character on, such a half cell lies in the middle of the whole one.
    const QStringList units = run.GetUnits();
    const double alpha = std::atan2(P1.y() - P0.y(), P1.x() - P0.x());
    const QPointF quarter = 25 * run.dZiWidth * QPointF(std::cos(alpha), std::sin(alpha));
    for (int i = 0; i < run.lstZiPt.size() && i < units.size(); ++i) {
        if (CWenZi::ringHalfCell(units.at(i)))
            run.lstZiPt[i].ptPos += quarter;
    }
}

void CRenYWenZiSeal::InitMultiWordZiPt(QPointF P0, QPointF P1)
{
    CWenZi &run = diYiWenZi;
    const double length = QLineF(P0, P1).length();
    const double alpha = std::atan2(P1.y() - P0.y(), P1.x() - P0.x());
    const QPointF dir(std::cos(alpha), std::sin(alpha));
    const int entries = int(run.getMultiWordStr(run.strText).size());
    const QStringList units = run.GetUnits();
    const int n = int(units.size());
    // The distances are measured once, without gaps: the gap adds itself once per word
    // after the first and once per space before each unit.
    const QVector<double> natural = run.getMultiCharOutPutLens(0);
    // A text longer than the diagonal is narrowed to it, as a straight run is to its line.
    run.dWordFit = CWenZi::lineWordFit(length, natural.value(n));
    const double gap = run.dWordFit < 1 ? 0
        : entries >= 2                   ? (length - natural.value(n)) / (entries - 1)
                                         : 0;
    const QFontMetrics metrics(run.getFont());
    QHash<QString, int> widths;
    int gaps = -1;
    bool inWord = false;
    for (int i = 0; i < n; ++i) {
        const QString &unit = units.at(i);
        const bool space = unit == QLatin1String(" ");
        if (space) {
            inWord = false;
            ++gaps;
        } else if (!inWord) {
            inWord = true;
            ++gaps;
        }
        const double d = run.dWordFit * (natural.at(i) + gaps * gap);
        double w = 100 * run.dZiWidth;
        if (!space) {
            auto known = widths.constFind(unit);
            if (known == widths.constEnd())
                known = widths.insert(unit, metrics.boundingRect(unit).width());
            w = double(*known);
        }
        w *= run.dWordFit;
        CWenZiPt pt = run.getZhiXianPos(P0, P1, run.bLetToRight ? d : length - d);
        // The centre is at d: the glyph starts half its width before.
        pt.ptPos -= w / 2 * dir;
        run.lstZiPt.append(pt);
    }
}
