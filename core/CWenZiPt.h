#ifndef CWENZIPT_H
#define CWENZIPT_H

#include <QDataStream>
#include <QObject>
#include <QPointF>

// The placement of one layout unit of a text run: where its glyph goes and how it
// is turned (computed by the layout), plus the user's fine-tuning on top of it.
// A value type; a default placement is all zeros.
class CWenZiPt : public QObject
{
    Q_OBJECT

public:
    CWenZiPt();
    explicit CWenZiPt(const CWenZiPt *other);
    CWenZiPt(const CWenZiPt &other);
    CWenZiPt &operator=(const CWenZiPt &other);
    ~CWenZiPt() override;

    // Body: nine doubles (72 bytes); the version is not used.
    virtual void serialize(QDataStream &out) const;
    virtual void deserialize(QDataStream &in, short version);

    QPointF ptPos;        // glyph origin (bottom-left of its box), page units from the seal centre
    double dAngle = 0;    // glyph rotation, degrees
    QPointF ptOffset;     // fine-tune offset, mm (added x 100 to ptPos when drawn)
    double dZiJiao = 0;   // fine-tune tilt about the glyph origin, degrees
    double dPenWidth = 0; // fine-tune stroke thickening, mm
    double dZiWidth = 0;  // fine-tune delta of the character width, mm
    double dZiHeight = 0; // fine-tune delta of the character height, mm
};

#endif // CWENZIPT_H
