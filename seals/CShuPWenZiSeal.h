#ifndef CSHUPWENZISEAL_H
#define CSHUPWENZISEAL_H

#include "seals/CWenZiXSeal.h"

// Horizontal text (kind 35): one straight run reading left to right across its box.
class CShuPWenZiSeal : public CWenZiXSeal
{
public:
    // An empty text gives the sample text.
    explicit CShuPWenZiSeal(const QString &text);
    explicit CShuPWenZiSeal(const CShuPWenZiSeal *source);
};

#endif // CSHUPWENZISEAL_H
