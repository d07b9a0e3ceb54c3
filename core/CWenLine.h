#ifndef CWENLINE_H
#define CWENLINE_H

#include <QDataStream>
#include <QObject>
#include <QPainterPath>

// Pattern-line (WenXian) settings of a frame and the path generated from them.
// The path is a cache: bPathValid false makes the next frame drawing regenerate it.
class CWenLine : public QObject
{
public:
    CWenLine();
    CWenLine(const CWenLine *other);
    CWenLine(const CWenLine &other);
    ~CWenLine() override;

    // Copies every field, the valid flag and the cached path included.
    CWenLine &operator=(const CWenLine &other);
    // Compares width (within 0.01), count and the three line switches; the random
    // mode, the valid flag and the path are not compared.
    bool operator==(const CWenLine &other) const;
    bool operator!=(const CWenLine &other) const;

    virtual void serialize(QDataStream &stream) const;
    // Reading always marks the path not valid.
    virtual void deserialize(QDataStream &stream, short version);

    double dLineWidth = 0;    // mm
    qint32 iLineNum = 0;      // below 1: no lines
    bool bZhiXian = false;    // straight lines (false: S-shaped curves)
    bool bPoWai = true;       // lines start on the outer edge of the frame line
    bool bPoNei = true;       // lines end on the inner edge of the frame line
    bool bFullRandom = true;  // fully random positions (false: evenly jittered)
    bool bPathValid = false;
    QPainterPath wenLinePath; // page units around the seal centre, y down
};

#endif // CWENLINE_H
