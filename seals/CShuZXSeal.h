#ifndef CSHUZXSEAL_H
#define CSHUZXSEAL_H

#include "core/CSealBase.h"

// Vertical line (kind 26): the frame height is the line length and its line width the
// pen; the frame width only sizes the item's box.
class CShuZXSeal : public CSealBase
{
public:
    CShuZXSeal();
    explicit CShuZXSeal(const CShuZXSeal *source);
    ~CShuZXSeal() override;

    // Takes the other line's centre, colour and frame geometry.
    CShuZXSeal &operator=(const CShuZXSeal &other);
    // True when the main frames differ; position and colour are not compared.
    bool operator!=(const CShuZXSeal &other) const;

    void serialize(QDataStream &out) const override;
    void deserialize(QDataStream &in, short version) override;
    void DrawShiJi(QPainter *painter) override;
};

#endif // CSHUZXSEAL_H
