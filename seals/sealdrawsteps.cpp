/*
 * Turns a list of steps into calls of the item's drawing routines, sharing one texture brush among
 * them. The short overload supplies DrawSealText() as the text callback and hands over to the long
 * one, which holds the loop; drawKuangSeal() is the short one with a fixed order. Later steps
 * paint over earlier ones.
 */
#include "seals/sealdrawsteps.h"

#include "core/CBianMa.h"
#include "core/CChenLine.h"
#include "core/CSealBase.h"
#include "core/CWenZi.h"
#include "core/CZhuanLun.h"

#include <QBrush>

#include <memory>

void drawSealSteps(CSealBase &item, QPainter *painter, const SealElements &parts,
                   std::initializer_list<SealDrawStep> order)
{
    // Capturing the item by reference is enough because the callback is used only until this call
    // returns.
    drawSealSteps(item, painter, parts, order, [&item, painter](CWenZi &run, const QBrush *brush) {
        item.DrawSealText(painter, run, brush);
    });
}

void drawSealSteps(CSealBase &item, QPainter *painter, const SealElements &parts,
                   std::initializer_list<SealDrawStep> order,
                   const std::function<void(CWenZi &, const QBrush *)> &drawWenZi)
{
    // The brush is owned here for the whole loop; get() passes null to the drawing routines when
    // the item has no texture.
    const std::unique_ptr<QBrush> brush(item.CreateTextureBrush());
    for (SealDrawStep step : order) {
        switch (step) {
        // Frame and emblem belong to the item itself, so unlike the other parts they have no
        // pointer to test.
        case SealDrawStep::MainKuang:
            item.DrawMainKuang(painter, brush.get());
            break;
        case SealDrawStep::NeiKuang:
            if (parts.neiKuang)
                item.DrawNeiKuang(painter, *parts.neiKuang, brush.get());
            break;
        case SealDrawStep::ChenXian:
            if (parts.chenXian)
                item.DrawChenXian(painter, *parts.chenXian, brush.get());
            break;
        case SealDrawStep::BianMa:
            if (parts.sealBianMa)
                item.DrawBianMa(painter, *parts.sealBianMa, brush.get());
            break;
        case SealDrawStep::ZhuanLun:
            if (parts.zhuanLunXian)
                item.DrawZhuanLun(painter, *parts.zhuanLunXian, brush.get());
            break;
        case SealDrawStep::WenZi1:
        case SealDrawStep::WenZi2:
        case SealDrawStep::WenZi3:
        case SealDrawStep::WenZi4: {
            // The four text steps stand in a row in the enum, so the difference is the slot index:
            // WenZi3 minus WenZi1 is 2, the third run. Reordering them or putting another step
            // between them would break this.
            CWenZi *run = parts.wenZi[int(step) - int(SealDrawStep::WenZi1)];
            if (run)
                drawWenZi(*run, brush.get());
            break;
        }
        case SealDrawStep::SealIcon:
            item.DrawSealIcon(painter, brush.get());
            break;
        }
    }
}

void drawKuangSeal(CSealBase &item, QPainter *painter, const SealElements &parts)
{
    drawSealSteps(item, painter, parts,
                  {SealDrawStep::MainKuang, SealDrawStep::NeiKuang, SealDrawStep::ChenXian,
                   SealDrawStep::BianMa, SealDrawStep::ZhuanLun, SealDrawStep::WenZi1,
                   SealDrawStep::WenZi2, SealDrawStep::WenZi3, SealDrawStep::WenZi4,
                   SealDrawStep::SealIcon});
}
