/*
 * Holds what the seal kinds share: writing and reading a stream body, resizing text runs in
 * proportion to the frame, and presets for runs and star. Writer and reader walk the same sequence
 * of optional parts, ending with the base part. A null part is skipped without leaving a mark in
 * the stream, so a kind must leave out the same parts on both sides.
 */
#include "seals/sealkindpattern.h"

#include "core/CBianMa.h"
#include "core/CChenLine.h"
#include "core/CSealBase.h"
#include "core/CWenZi.h"
#include "core/CZhuanLun.h"

#include <QString>
#include <QDataStream>

#include <cmath>

// Stops at the first stream error, so no further part is written after a failed one.
void writeSealBody(QDataStream &out, const SealBodyParts &parts, const CSealBase &item)
{
    const auto ok = [&out] { return out.status() == QDataStream::Ok; };
    for (const CWenZi *run : parts.wenZi) {
        if (!run)
            continue;
        run->serialize(out);
        if (!ok())
            return;
    }
    if (parts.neiKuang) {
        parts.neiKuang->serialize(out);
        if (!ok())
            return;
    }
    if (parts.sealBianMa) {
        parts.sealBianMa->serialize(out);
        if (!ok())
            return;
    }
    if (parts.chenXian) {
        parts.chenXian->serialize(out);
        if (!ok())
            return;
    }
    if (parts.zhuanLunXian) {
        parts.zhuanLunXian->serialize(out);
        if (!ok())
            return;
    }
    // The qualified call writes the base part alone. A virtual call would enter the kind's own
    // serialize() again, and with it this function, without end.
    item.CSealBase::serialize(out);
}

// Returns false as soon as a part fails; parts read before that keep their new values.
bool readSealBody(QDataStream &in, short version, const SealElements &parts, CSealBase &item)
{
    const auto ok = [&in] { return in.status() == QDataStream::Ok; };
    for (CWenZi *run : parts.wenZi) {
        if (!run)
            continue;
        run->deserialize(in, version);
        if (!ok())
            return false;
    }
    if (parts.neiKuang) {
        parts.neiKuang->deserialize(in, version);
        if (!ok())
            return false;
    }
    if (parts.sealBianMa) {
        parts.sealBianMa->deserialize(in, version);
        if (!ok())
            return false;
    }
    if (parts.chenXian) {
        parts.chenXian->deserialize(in, version);
        if (!ok())
            return false;
    }
    if (parts.zhuanLunXian) {
        parts.zhuanLunXian->deserialize(in, version);
        if (!ok())
            return false;
    }
    item.CSealBase::deserialize(in, version);
    return ok();
}

// New / old size of one frame axis, or 1 where that has no finite value.
static double frameRatio(double newSize, double oldSize)
{
    // Written as a negation so that NaN gives 1 too, like zero and negative sizes.
    if (!(oldSize > 0))
        return 1.0;
    const double ratio = newSize / oldSize;
    // Catches an infinite or NaN new size and a quotient that overflows.
    return std::isfinite(ratio) ? ratio : 1.0;
}

void resizeSealWithWenZi(CSealBase &item, double width, double height,
                         std::initializer_list<CWenZi *> runs)
{
    // Taken before the base call below overwrites the frame.
    const double oldWidth = item.mainKuang.dWidth;
    const double oldHeight = item.mainKuang.dHeight;
    item.CSealBase::SetSize(width, height);
    // The ratio uses the size the frame has after the call, since the arguments are in page units
    // and the frame is in millimetres. A frame going from 20 to 30 mm wide gives 1.5, and a run 14
    // mm wide becomes 21 mm.
    const double rx = frameRatio(item.mainKuang.dWidth, oldWidth);
    const double ry = frameRatio(item.mainKuang.dHeight, oldHeight);
    for (CWenZi *run : runs) {
        if (run)
            run->SetSize(run->dWidth * rx, run->dHeight * ry);
    }
}

static void presetWenZi(CWenZi &run, const QString &text, double width, double height,
                        double ziWidth, double ziHeight, double xOffset, double yOffset,
                        double span)
{
    run.strText = text;
    run.dWidth = width;
    run.dHeight = height;
    run.dZiWidth = ziWidth;
    run.dZiHeight = ziHeight;
    run.dXOffset = xOffset;
    run.dYOffset = yOffset;
    run.dHuanPaiJiao = span;
    run.iRowNum = 1;
    run.iPenWidth = 0;
    run.bHengPai = true;
    run.bLetToRight = true;
    // Placements made for the earlier text and box no longer fit, so they must not count as
    // current.
    run.bPtsValid = false;
}

void presetRingWenZi(CWenZi &run, const QString &text, double width, double height,
                     double ziWidth, double ziHeight, double span)
{
    presetWenZi(run, text, width, height, ziWidth, ziHeight, 0, 0, span);
    run.bHuanPai = true;
    run.bArtAtTop = true;
}

void presetLineWenZi(CWenZi &run, const QString &text, double width, double height,
                     double ziWidth, double ziHeight, double xOffset, double yOffset,
                     double span)
{
    presetWenZi(run, text, width, height, ziWidth, ziHeight, xOffset, yOffset, span);
    run.bHuanPai = false;
    run.bArtAtTop = false;
}

void presetStarIcon(CSealBase &item, double width, double height)
{
    item.sealIcon.bHasIcon = true;
    item.sealIcon.bStarIcon = true;
    item.sealIcon.dWidth = width;
    item.sealIcon.dHeight = height;
    item.sealIcon.dXOffset = 0;
    item.sealIcon.dYOffset = 0;
}
