#ifndef SEALINKBOUNDS_H
#define SEALINKBOUNDS_H

#include <QPaintDevice>
#include <QRectF>

#include <memory>

class SealInkBoundsEngine;

// A paint device that draws nothing and sums up how far the primitives handed to it
// reach on the device: paths and shapes grown by what their pen covers (half its width,
// more at square caps and mitred corners), pictures by their target, all through the
// painter's transform and within its clip. It has no size, so the seal drawing keeps
// every line; the emblem is scaled for the device's transform, so pictures are taken one
// device pixel larger on every side.
class SealInkBoundsDevice : public QPaintDevice
{
public:
    SealInkBoundsDevice();
    ~SealInkBoundsDevice() override;

    QPaintEngine *paintEngine() const override;
    // The union of everything drawn so far, device coordinates; null when nothing was.
    QRectF bounds() const;

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    std::unique_ptr<SealInkBoundsEngine> engine;
};

// rect grown on each side to where ink reaches beyond it by more than a page unit (less is
// an antialiased edge a picture's or raster's margin holds); rect itself, its extent not
// recomputed, when nothing reaches that far.
QRectF sealGrownToInk(const QRectF &rect, const QRectF &ink);

#endif // SEALINKBOUNDS_H
