/*
 * Sets up a one-run ring text item; text layout, streaming and drawing come from CWenZiXSeal.
 */
#include "seals/CHuanPWenZiSeal.h"

#include "seals/sealkindpattern.h"

CHuanPWenZiSeal::CHuanPWenZiSeal(const QString &text)
    : CWenZiXSeal(ST_HUANPWENZI, 42, 39)
{
    // The run's own current span is passed back in, so the preset leaves dHuanPaiJiao at its
    // generic value.
    presetRingWenZi(diYiWenZi,
                    text.isEmpty() ? QStringLiteral("江屿青禾应用软件公司") : text, 42, 39, 4.5,
                    7.5, diYiWenZi.dHuanPaiJiao);
    diYiWenZi.bHengPai = false;
}

CHuanPWenZiSeal::CHuanPWenZiSeal(const CHuanPWenZiSeal *source) : CWenZiXSeal(source) {}
