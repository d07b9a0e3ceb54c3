#ifndef CTABLESEAL_H
#define CTABLESEAL_H

#include "core/CSealBase.h"

// Table (kind 39): the main frame is the outer rectangle; rows and columns are split by
// separator lines that stop at the inner edge of the outer line.
class CTableSeal : public CSealBase
{
public:
    CTableSeal();
    explicit CTableSeal(const CTableSeal *source);
    ~CTableSeal() override;

    // Takes the other table's centre, colour, frame, counts and separator width.
    CTableSeal &operator=(const CTableSeal &other);

    // No range check: a count of 1 or less draws no separators in that direction.
    void SetRowNum(int rows);
    void SetColNum(int columns);
    void SetNeiLineWidth(double width); // mm
    // Frame width, height and outer line width in mm; nothing else is rescaled.
    void SetWidth(double width);
    void SetHeight(double height);
    void SetWaiLineWidth(double width);

    // Body: double separator width, int32 rows, int32 columns, base part.
    void serialize(QDataStream &out) const override;
    void deserialize(QDataStream &in, short version) override;
    void DrawShiJi(QPainter *painter) override;

    double neiLineWidth; // mm
    qint32 rowNum;
    qint32 colNum;

private:
    void init();
};

#endif // CTABLESEAL_H
