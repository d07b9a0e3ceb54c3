#ifndef CYUANZLSEAL2_H
#define CYUANZLSEAL2_H

#include "seals/CKuangSeal.h"

// Round wheel seal 2 (kind 21): a shorter company name on a narrower arc, a wheel band
// whose top and bottom lines run out to the frame, two straight lines below it.
class CYuanZLSeal2 : public CKuangSeal
{
public:
    CYuanZLSeal2();
    explicit CYuanZLSeal2(const CYuanZLSeal2 *source);

private:
    void init();
};

#endif // CYUANZLSEAL2_H
