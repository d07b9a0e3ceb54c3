#ifndef CCHENLINE_H
#define CCHENLINE_H

#include <QDataStream>
#include <QObject>

// A liner (ChenXian) just inside the frame, or the inner frame line (NeiKuang).
class CChenLine : public QObject
{
public:
    CChenLine(double lineWidth, double gap);
    CChenLine(const CChenLine *other);
    CChenLine(const CChenLine &other);
    ~CChenLine() override;

    CChenLine &operator=(const CChenLine &other);
    // Both fields within 0.01.
    bool operator==(const CChenLine &other) const;
    bool operator!=(const CChenLine &other) const;

    virtual void serialize(QDataStream &stream) const;
    virtual void deserialize(QDataStream &stream, short version);

    double dLineWidth = 0; // mm; 0 = not drawn
    double dJianJu = 0;    // mm, gap between the main frame line and this line
};

#endif // CCHENLINE_H
