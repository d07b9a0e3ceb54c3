#ifndef CEDITELEMENTRECORDS_H
#define CEDITELEMENTRECORDS_H

// Snapshot records of single elements of a seal. The property pages write straight into
// the live element and hand over one of these afterwards: a constructor keeps a copy of
// the state before the change and applies nothing. Operate() exchanges the live element
// with the copy through the element's own assignment. The live element is not owned.

#include "document/CEditRecord.h"

#include "core/CBianMa.h"
#include "core/CChenLine.h"
#include "core/CIcon.h"
#include "core/CKuang.h"
#include "core/CWenLine.h"
#include "core/CWenZi.h"
#include "core/CWenZiPt.h"
#include "core/CZhuanLun.h"

#include <QPointF>

class CSealBase;

// Centre of a seal, millimetres.
class CEditChangeSingleCenter : public CEditRecord
{
public:
    CEditChangeSingleCenter(LabelGraphicsView *view, CSealBase *seal, QPointF oldCentre);
    void Operate() override;

    QPointF oldValue;
    CSealBase *pLive;
};

// Frame geometry (height, width, line width, shape, corner); not its pattern lines.
class CEditChangeSingleKuang : public CEditRecord
{
public:
    CEditChangeSingleKuang(LabelGraphicsView *view, CKuang *live, const CKuang &old);
    void Operate() override;

    CKuang oldValue;
    CKuang *pLive;
};

// A liner or the inner frame line.
class CEditChangeSingleChenLine : public CEditRecord
{
public:
    CEditChangeSingleChenLine(LabelGraphicsView *view, CChenLine *live, const CChenLine &old);
    void Operate() override;

    CChenLine oldValue;
    CChenLine *pLive;
};

// Pattern-line settings of a frame with the cached path and its valid flag.
class CEditChangeWenLine : public CEditRecord
{
public:
    CEditChangeWenLine(LabelGraphicsView *view, CWenLine *live, const CWenLine &old);
    void Operate() override;

    CWenLine oldValue;
    CWenLine *pLive;
};

// A whole text run, placements included.
class CEditChangeWenZi : public CEditRecord
{
public:
    CEditChangeWenZi(LabelGraphicsView *view, CWenZi *live, const CWenZi &old);
    void Operate() override;

    CWenZi oldValue;
    CWenZi *pLive;
};

// Rotation of a whole run (degrees); the placements stay.
class CEditChangeWenZiJiao : public CEditRecord
{
public:
    CEditChangeWenZiJiao(LabelGraphicsView *view, CWenZi *live, double oldAngle);
    void Operate() override;

    double oldValue;
    CWenZi *pLive;
};

// One character placement of a run. An index outside the run's present placement list
// (the run was laid out again) exchanges nothing.
class CEditChangeWenZiPt : public CEditRecord
{
public:
    CEditChangeWenZiPt(LabelGraphicsView *view, CWenZi *live, int index, const CWenZiPt &old);
    void Operate() override;

    CWenZiPt oldValue;
    CWenZi *pLive;
    int iIndex;
};

// A whole code run.
class CEditSingleBianMa : public CEditRecord
{
public:
    CEditSingleBianMa(LabelGraphicsView *view, CBianMa *live, const CBianMa &old);
    void Operate() override;

    CBianMa oldValue;
    CBianMa *pLive;
};

// The emblem through its assignment (the live emblem keeps its colour and anti-colour flag).
class CEditSingleIcon : public CEditRecord
{
public:
    CEditSingleIcon(LabelGraphicsView *view, CIcon *live, const CIcon &old);
    void Operate() override;

    CIcon *pLive;
    CIcon oldValue;
};

// All eight wheel-band values.
class CEditSingleZhuanLun : public CEditRecord
{
public:
    CEditSingleZhuanLun(LabelGraphicsView *view, CZhuanLun *live, const CZhuanLun &old);
    void Operate() override;

    CZhuanLun oldValue;
    CZhuanLun *pLive;
};

#endif // CEDITELEMENTRECORDS_H
