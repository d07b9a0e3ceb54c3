#ifndef CKUANG_H
#define CKUANG_H

#include "core/CWenLine.h"

#include <QDataStream>
#include <QObject>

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

    // Pattern-line generation and drawing are declared below.
};

#endif // CKUANG_H
