#ifndef CSHUIPXSEAL_H
#define CSHUIPXSEAL_H

#include "core/CSealBase.h"

// Horizontal line (kind 25): the frame width is the line length and its line width
// the pen; the frame height only sizes the item's box.
class CShuiPXSeal : public CSealBase
{
public:
    CShuiPXSeal();
    explicit CShuiPXSeal(const CShuiPXSeal *source);
    ~CShuiPXSeal() override;

    // Takes the other line's centre, colour and frame geometry.
    CShuiPXSeal &operator=(const CShuiPXSeal &other);
    // True when the main frames differ; position and colour are not compared.
    bool operator!=(const CShuiPXSeal &other) const;

    void serialize(QDataStream &out) const override;
    void deserialize(QDataStream &in, short version) override;
    void DrawShiJi(QPainter *painter) override;
};

#endif // CSHUIPXSEAL_H
