#ifndef CSANJIAOSEAL_H
#define CSANJIAOSEAL_H

#include "seals/CKuangSeal.h"

// Triangle seal (kind 11), apex down: company name across the top, a wheel box,
// "转账" below it and "转讫" on a vertical line toward the apex.
class CSanJiaoSeal : public CKuangSeal
{
public:
    CSanJiaoSeal();
    explicit CSanJiaoSeal(const CSanJiaoSeal *source);

private:
    void init();
};

#endif // CSANJIAOSEAL_H
