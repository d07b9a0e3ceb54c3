#ifndef CKUANG_H
#define CKUANG_H

#include "core/CWenLine.h"

#include <QColor>
#include <QDataStream>
#include <QObject>
#include <QPointF>

class QPainter;

// Shape of a frame. Stored as int32; values outside 0..5 are kept and draw nothing.
enum KUANG_TYPE : qint32 {
    KUANG_JUXING = 0,   // rectangle
    KUANG_QIEJIAO = 1,  // cut-corner rectangle
    KUANG_YUANJIAO = 2, // rounded rectangle
    KUANG_ELLIPSE = 3,  // ellipse or circle
    KUANG_LINGXING = 4, // diamond
    KUANG_SANJIAO = 5   // triangle
};

// The main frame (Kuang) of an item: geometry in millimetres and its pattern lines.
// Copying and assigning a frame carry the geometry only, never the pattern-line settings.
class CKuang : public QObject
{
public:
    CKuang(double height, double width, double lineWidth, KUANG_TYPE type, double corner);
    // Geometry only; the pattern-line settings are the defaults.
    CKuang(const CKuang &other);
    CKuang(const CKuang *other);
    ~CKuang() override;

    // Geometry only; keeps this frame's pattern-line settings and marks its path not valid.
    CKuang &operator=(const CKuang &other);
    bool operator==(const CKuang &other) const;
    bool operator!=(const CKuang &other) const;

    virtual void serialize(QDataStream &stream) const;
    virtual void deserialize(QDataStream &stream, short version);

    CWenLine wenLine;
    double dHeight = 0;    // mm
    double dWidth = 0;     // mm
    double dLineWidth = 0; // mm
    // Corner size in mm: cut length (QIEJIAO), radius (YUANJIAO); for SANJIAO a value
    // above 0 points the apex up, 0 or less down.
    double dQieJiao = 0;
    KUANG_TYPE kuangType = KUANG_JUXING;

    // Pattern lines, in page units around the frame centre (y down). DrawWenXian
    // regenerates wenLine's path when it is not valid, then strokes it in colour.
    void DrawWenXian(QPainter *painter, const QColor &colour);
    // Generators by shape; each empties the path first. The rectangle generator also
    // serves the cut-corner and rounded frames.
    void InitJuXingWenXian();
    void InitEllipseWenLine();
    void InitLingXingWenLine();
    void InitSanJiaoWenLine();
    // Fills points[1] and points[2] with the control points of an S-curve from
    // points[0] to points[3]; angle in radians turns the bend.
    static void CReateBezer(QPointF points[4], double angle);
};

#endif // CKUANG_H
