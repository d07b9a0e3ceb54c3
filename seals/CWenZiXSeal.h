#ifndef CWENZIXSEAL_H
#define CWENZIXSEAL_H

#include "core/CSealBase.h"
#include "core/CWenZi.h"

// Common part of the text items (kinds 35-37): one text run whose box is the main
// frame, which is never drawn; the text body; the run and the emblem drawn on their own.
class CWenZiXSeal : public CSealBase
{
public:
    bool SetDiYiWenZi(const CWenZi &run) override;
    CWenZi *GetDiYiWenZiPtr() override;
    bool GetDiYiWenZi(CWenZi &run) override;

    // Text body: text run 1, base part.
    void serialize(QDataStream &out) const override;
    void deserialize(QDataStream &in, short version) override;
    // The run (laid out when its placements are stale), then the emblem.
    void DrawShiJi(QPainter *painter) override;
    // Frame size in page units; the run takes the frame as its box and is laid out anew.
    void SetSize(double width, double height) override;

    CWenZi diYiWenZi;

protected:
    // Base part at (0, 0) mm in red, a frame of the given size (mm), the generic run.
    CWenZiXSeal(SEAL_TYPE type, double width, double height);
    // Base part copied from source, then the run assigned from it.
    explicit CWenZiXSeal(const CWenZiXSeal *source);
};

#endif // CWENZIXSEAL_H
