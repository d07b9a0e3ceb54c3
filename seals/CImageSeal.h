#ifndef CIMAGESEAL_H
#define CIMAGESEAL_H

#include "core/CSealBase.h"

#include <utility>

// Picture item (kind 40): the emblem picture drawn over the frame box, nothing else.
class CImageSeal : public CSealBase
{
public:
    CImageSeal();
    explicit CImageSeal(const CImageSeal *source);
    ~CImageSeal() override;

    // Takes the source's centre, emblem and size; the item colour stays.
    CImageSeal &operator=(CImageSeal &source);
    // Frame width and height in mm.
    std::pair<double, double> getSize() const;

    // The base assignment, then the emblem shown and its box set to the frame.
    void SetSealIcon(const CIcon &icon) override;
    // Frame size in page units; the picture's box becomes the frame exactly (the base
    // would scale it by a ratio, a few units in the last place away).
    void SetSize(double width, double height) override;
    void serialize(QDataStream &out) const override;
    void deserialize(QDataStream &in, short version) override;
    void DrawShiJi(QPainter *painter) override;
};

#endif // CIMAGESEAL_H
