#ifndef CYUANZLSEAL1_H
#define CYUANZLSEAL1_H

#include "seals/CKuangSeal.h"

// Round wheel seal 1 (kind 22): company name on the upper arc, a closed wheel box and
// two straight lines below it.
class CYuanZLSeal1 : public CKuangSeal
{
public:
    CYuanZLSeal1();
    explicit CYuanZLSeal1(const CYuanZLSeal1 *source);

private:
    void init();
};

#endif // CYUANZLSEAL1_H
