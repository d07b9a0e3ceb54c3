#ifndef CBIANMA_H
#define CBIANMA_H

#include <QDataStream>
#include <QObject>
#include <QString>

// The code-number run (BianMa): a serial number in small characters along the frame.
class CBianMa : public QObject
{
public:
    // The generic code run: "宋体", no text, 0.8 x 1.1 mm, length 8 mm, 6 mm from the
    // frame, 30 degrees, pen 0, on the frame, at the bottom, upright, filled.
    CBianMa();
    CBianMa(const QString &fontName, const QString &text, double ziWidth, double ziHeight,
            double length, double liKuang, double angle, int penWidth, bool atKuang,
            bool atTop, bool xieTi, bool hollow);
    CBianMa(const CBianMa &other);
    CBianMa(const CBianMa *other);
    ~CBianMa() override;

    CBianMa &operator=(const CBianMa &other);
    // Every field: strings, pen width and flags exactly, the doubles within 0.001.
    bool operator==(const CBianMa &other) const;

    virtual void serialize(QDataStream &stream) const;
    virtual void deserialize(QDataStream &stream, short version);

    QString strFontName;
    QString strText;       // empty = not drawn
    double dZiWidth = 0;   // mm
    double dZiHeight = 0;  // mm
    double dLong = 0;      // mm, length of a straight run
    double dLiKuang = 0;   // mm, distance from the main frame line
    double dAngle = 0;     // degrees, span on a ring
    qint32 iPenWidth = 0;  // page units, stroke thickening
    bool bAtKuang = false; // on the frame line, drawn in white
    bool bAtTop = false;
    bool bXieTi = false;   // italic
    bool bHollow = false;  // outline glyphs only
};

#endif // CBIANMA_H
