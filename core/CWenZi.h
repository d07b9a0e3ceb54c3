#ifndef CWENZI_H
#define CWENZI_H

#include "core/CWenZiPt.h"

#include <QDataStream>
#include <QFont>
#include <QList>
#include <QObject>
#include <QPointF>
#include <QString>
#include <QVector>
#include <QStringList>

// Streamed as an int32; a stored file may hold any value, so every int32 is valid.
enum STR_STYLE : qint32 {
    STR_DEFAULT = 1,
};

// One text run of a seal: what the user sets (text, box, character size, offsets,
// layout flags) and its character placements, one per layout unit. A value type.
// Measures are millimetres, placements page units (1/100 mm), angles degrees.
class CWenZi : public QObject
{
    Q_OBJECT

public:
    // The generic run: empty text, box 20 x 8, characters 4 x 4.3, span 235,
    // horizontal, every other flag off.
    CWenZi();
    // The family argument is ignored: every new run uses "SimSong".
    CWenZi(QString font, QString text, double width, double height, double ziWidth,
           double ziHeight, double xOffset, double yOffset, int rowNum, double huanPaiJiao,
           int penWidth, bool hengPai, bool letToRight, bool huanPai, bool artAtTop, bool hollow,
           bool xieTi, bool xiPenWidth, bool reservedFlag, double wenZiJiao, STR_STYLE style);
    explicit CWenZi(const CWenZi *other);
    CWenZi(const CWenZi &other);
    CWenZi &operator=(const CWenZi &other);
    // Never true: callers that must know whether a run changed ask sameRun.
    bool operator==(const CWenZi &other) const;
    // Whether this run shows what before showed: every stored field the same, bit for bit,
    // and before's placements kept where before was laid out. Stale placements are laid out
    // afresh from the fields, so a run laid out since its stale copy is still the same run.
    bool sameRun(const CWenZi &before) const;
    // Whether a placement carries the user's fine-tuning (an offset, angle, stroke or size
    // of its own).
    bool hasFineTuning() const;
    ~CWenZi() override;

    virtual void serialize(QDataStream &out) const;
    // Versions 2 to 4 read the full body, version 1 the body without the style;
    // any other version reads nothing.
    virtual void deserialize(QDataStream &in, short version);

    // New run box (mm); lays the run out again, dropping any fine-tuning.
    void SetSize(double width, double height);

    // Layout units: a character (one UTF-16 code unit, or the pair of one beyond the basic
    // plane), a Tibetan letter with its marks, or a Mongolian word (the first code unit
    // decides the script).
    int GetLength() const;
    QString GetAt(int index) const;
    // Every layout unit in order, found in one pass: GetAt(i) for each i below GetLength().
    QStringList GetUnits() const;
    bool bEnglish() const;
    bool bMengWen() const;

    // Layout (page units relative to the seal centre, y downward). InitWenZiPtArr
    // replaces every placement and sets bPtsValid; the ring and straight layouts each
    // do nothing for the other kind of run.
    void InitWenZiPtArr();
    void InitEllipseWenZiPt();
    void InitShuiPWenZiPt();
    void InitEllipseSingleWordZiPt(double a, double b, double t0, double t1);
    void InitEllipseMultiWordZiPt(double a, double b, double t0, double t1);
    void InitCHNShuiPZiPt(QPointF P0, QPointF P1);
    void InitMultiCharShuiPZiPt(QPointF P0, QPointF P1);
    // Placement of a unit of half width e whose centre lies at arc length s from t0.
    CWenZiPt getEllipsePos(double a, double b, double t0, double t1, double e, double s) const;
    // Words and single-space entries of Latin text; CJK text is one entry.
    QStringList getMultiWordStr(QString text) const;
    // Distance along a word run to the centre of unit n, or to its end when n is at
    // least GetLength(); gap is added once per word after the first and per space.
    double getMultiCharOutPutLen(double gap, int n) const;
    // getMultiCharOutPutLen(gap, i) for every i from 0 to GetLength() (the last entry the
    // run's end) in one pass over the text: laying out a long run costs its length, not
    // its length squared.
    QVector<double> getMultiCharOutPutLens(double gap) const;
    // The narrowing of the run's glyphs that its layout applied (see dWordFit).
    double wordFit();
    // The narrowing of a Latin ring run of natural length longer than its arc: to the arc
    // of the ellipse a character height inside it.
    double ringWordFit(double a, double b, double t0, double t1, double natural) const;
    // Whether a ring run laid out per character gives unit half a character's advance (a
    // character up to U+00FF); every other cell of a per-character layout is a whole one.
    static bool ringHalfCell(const QString &unit);
    // The narrowing of a Latin run laid along a line of length (page units): the line over the
    // run's natural length when that is longer, else 1 (also for text laid per character).
    double lineWordFit(double length) const;
    static double lineWordFit(double length, double natural);
    // Placement at distance d from P0 towards P1, turned along the line.
    CWenZiPt getZhiXianPos(QPointF P0, QPointF P1, double d) const;
    // Glyph font: pixel size int(dZiHeight x 100), so glyph metrics are page units.
    QFont getFont() const;

    QString strFontName;
    QString strText;
    double dWidth = 20;
    double dHeight = 8;
    double dZiWidth = 4;
    double dZiHeight = 4.3;
    double dXOffset = 0;
    double dYOffset = 0;
    int iRowNum = 1;
    double dHuanPaiJiao = 235;
    int iPenWidth = 0;         // page units
    bool bHengPai = true;
    bool bLetToRight = false;
    bool bReservedFlag = false;
    bool bHuanPai = false;
    bool bArtAtTop = false;
    QList<CWenZiPt> lstZiPt;
    bool bHollow = false;
    bool bXieTi = false;
    bool bXiPenWidth = false;
    bool bPtsValid = false;
    double dWenZiJiao = 0;
    // How much the layout narrowed a Latin run longer than its arc or line (1: not at all;
    // NaN: not known, as after reading stored placements). Not stored; wordFit() knows it.
    double dWordFit = 1.0;
    STR_STYLE iStrStyle = STR_DEFAULT;
};

#endif // CWENZI_H
