#ifndef CEDITDRAWITEMRECORDS_H
#define CEDITDRAWITEMRECORDS_H

// Snapshot records of whole drawing items. Each keeps a default item of the same kind
// (never put on a page) that took the state before the change by the kind's assignment;
// the constructor applies nothing. Operate() exchanges what the kind's assignment copies;
// everything else stays on the live item. The live item is not owned.

#include "document/CEditRecord.h"

#include "seals/CHuXSeal.h"
#include "seals/CImageSeal.h"
#include "seals/CRenYXSeal.h"
#include "seals/CShuZXSeal.h"
#include "seals/CShuiPXSeal.h"
#include "seals/CStarXSeal.h"
#include "seals/CTableSeal.h"

// Horizontal line: centre, colour, frame.
class CEditShuiPingXian : public CEditRecord
{
public:
    CEditShuiPingXian(LabelGraphicsView *view, CShuiPXSeal *live, const CShuiPXSeal &old);
    void Operate() override;

    CShuiPXSeal oldValue;
    CShuiPXSeal *pLive;
};

// Vertical line: centre, colour, frame.
class CEditChangeVerLineSeal : public CEditRecord
{
public:
    CEditChangeVerLineSeal(LabelGraphicsView *view, CShuZXSeal *live, const CShuZXSeal &old);
    void Operate() override;

    CShuZXSeal oldValue;
    CShuZXSeal *pLive;
};

// Slanted line: centre, colour, frame, slant.
class CEditRenYiLine : public CEditRecord
{
public:
    CEditRenYiLine(LabelGraphicsView *view, CRenYXSeal *live, const CRenYXSeal &old);
    void Operate() override;

    CRenYXSeal oldValue;
    CRenYXSeal *pLive;
};

// Arc: centre, colour, frame, both angles, arc or sector.
class CEditHuLine : public CEditRecord
{
public:
    CEditHuLine(LabelGraphicsView *view, CHuXSeal *live, const CHuXSeal &old);
    void Operate() override;

    CHuXSeal oldValue;
    CHuXSeal *pLive;
};

// Star: centre, colour, size.
class CEditChangeStarSeal : public CEditRecord
{
public:
    CEditChangeStarSeal(LabelGraphicsView *view, CStarXSeal *live, const CStarXSeal &old);
    void Operate() override;

    CStarXSeal oldValue;
    CStarXSeal *pLive;
};

// Table: centre, colour, frame, rows, columns, separator width.
class CEditChangeTableSeal : public CEditRecord
{
public:
    CEditChangeTableSeal(LabelGraphicsView *view, CTableSeal *live, const CTableSeal &old);
    void Operate() override;

    CTableSeal oldValue;
    CTableSeal *pLive;
};

// Picture item: centre, emblem (picture and settings), size.
class CEditChangeImageSeal : public CEditRecord
{
public:
    CEditChangeImageSeal(LabelGraphicsView *view, CImageSeal *live, const CImageSeal &old);
    void Operate() override;

    CImageSeal oldValue;
    CImageSeal *pLive;
};

#endif // CEDITDRAWITEMRECORDS_H
