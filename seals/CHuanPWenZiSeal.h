#ifndef CHUANPWENZISEAL_H
#define CHUANPWENZISEAL_H

#include "seals/CWenZiXSeal.h"

// Ring text (kind 36): one run on the upper arc of the ellipse of its box.
class CHuanPWenZiSeal : public CWenZiXSeal
{
public:
    // An empty text gives the sample text.
    explicit CHuanPWenZiSeal(const QString &text);
    explicit CHuanPWenZiSeal(const CHuanPWenZiSeal *source);
};

#endif // CHUANPWENZISEAL_H
