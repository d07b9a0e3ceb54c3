/*
 * Sets up a single straight text run and its frame, and leaves drawing, resizing and storage to
 * CWenZiXSeal.
 */
#include "seals/CShuPWenZiSeal.h"

#include "seals/sealkindpattern.h"

CShuPWenZiSeal::CShuPWenZiSeal(const QString &text)
    : CWenZiXSeal(ST_SHUPWENZI, 70, 6.5)
{
    presetLineWenZi(diYiWenZi,
                    text.isEmpty() ? QStringLiteral("江屿青禾应用软件公司") : text, 70, 6.5, 6,
                    6.5, 0, 0, diYiWenZi.dHuanPaiJiao);
}

CShuPWenZiSeal::CShuPWenZiSeal(const CShuPWenZiSeal *source) : CWenZiXSeal(source) {}
