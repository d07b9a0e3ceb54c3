#ifndef CZZTAXSEAL_H
#define CZZTAXSEAL_H

#include "seals/CKuangSeal.h"

#include <QString>

// Value-added-tax seal (kind 15): a 50 x 12 mm rectangle with the company name on one
// line. Its stream body holds no inner line and no code run: both come back from a
// stream with the kind's defaults, while a copy keeps them.
class CZZTaxSeal : public CKuangSeal
{
public:
    // The four texts are not used; every new seal shows the sample text.
    CZZTaxSeal(QString, QString, QString, QString);
    explicit CZZTaxSeal(const CZZTaxSeal *source);

    // Text runs 1-4, liner, wheel band, base part.
    void serialize(QDataStream &out) const override;
    void deserialize(QDataStream &in, short version) override;

private:
    void init();
};

#endif // CZZTAXSEAL_H
