#ifndef CZHUANLUN_H
#define CZHUANLUN_H

#include <QDataStream>
#include <QObject>

// The wheel band (ZhuanLun): the window for a rotary date or number band.
class CZhuanLun : public QObject
{
public:
    // Every measure 0 and both modes off: not drawn.
    CZhuanLun();
    CZhuanLun(double lineWidth, double width, double height, double jianJu, double xOffset,
              double yOffset, bool centerLine, bool toMainKuang);
    CZhuanLun(const CZhuanLun *other);
    CZhuanLun(const CZhuanLun &other);
    ~CZhuanLun() override;

    CZhuanLun &operator=(const CZhuanLun &other);
    // Both modes exactly, line width, width, height and offsets within 0.01; the gap
    // is not compared.
    bool operator==(const CZhuanLun &other) const;

    virtual void serialize(QDataStream &stream) const;
    virtual void deserialize(QDataStream &stream, short version);

    double dLineWidth = 0; // mm; 0 or less = not drawn
    double dWidth = 0;     // mm
    double dHeight = 0;    // mm, box mode
    double dJianJu = 0;    // mm, central gap in the horizontal lines
    double dXOffset = 0;   // mm
    double dYOffset = 0;   // mm, positive moves the band up
    bool bCenterLine = false;  // one broken centre line instead of a box
    bool bToMainKuang = false; // box lines run out to the inner edge of the main frame
};

#endif // CZHUANLUN_H
