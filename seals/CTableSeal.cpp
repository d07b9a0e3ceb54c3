#include "seals/CTableSeal.h"

#include "core/sealclamp.h"
#include "seals/sealdrawitem.h"

#include <QBrush>
#include <QDataStream>
#include <QPainter>

#include <algorithm>
#include <memory>

namespace {
// Separators drawn per direction at the most. A stored count can be any int32, and
// far fewer lines already fill the table solid; the limit keeps drawing bounded.
constexpr qint32 kMaxTableLines = 10000;
}

CTableSeal::CTableSeal()
    : CSealBase(QPointF(0, 0), QColor(255, 0, 0)), neiLineWidth(0), rowNum(0), colNum(0)
{
    init();
}

CTableSeal::CTableSeal(const CTableSeal *source)
    : CSealBase(source),
      neiLineWidth(source->neiLineWidth),
      rowNum(source->rowNum),
      colNum(source->colNum)
{
}

CTableSeal::~CTableSeal() = default;

void CTableSeal::init()
{
    iSealType = ST_TABLE;
    mainKuang = CKuang(38.63, 60, 0.6, KUANG_JUXING, 0);
    neiLineWidth = double(0.3f);
    rowNum = 3;
    colNum = 4;
}

CTableSeal &CTableSeal::operator=(const CTableSeal &other)
{
    if (this == &other)
        return *this;
    takeCentreColourFrame(*this, other);
    SetRowNum(other.rowNum);
    SetColNum(other.colNum);
    SetNeiLineWidth(other.neiLineWidth);
    return *this;
}

void CTableSeal::SetRowNum(int rows)
{
    rowNum = rows;
    sealImg = QImage();
}

void CTableSeal::SetColNum(int columns)
{
    colNum = columns;
    sealImg = QImage();
}

void CTableSeal::SetNeiLineWidth(double width)
{
    neiLineWidth = width;
    sealImg = QImage();
}

void CTableSeal::SetWidth(double width)
{
    prepareGeometryChange();
    mainKuang.dWidth = width;
    mainKuang.wenLine.bPathValid = false;
    sealImg = QImage();
}

void CTableSeal::SetHeight(double height)
{
    prepareGeometryChange();
    mainKuang.dHeight = height;
    mainKuang.wenLine.bPathValid = false;
    sealImg = QImage();
}

void CTableSeal::SetWaiLineWidth(double width)
{
    mainKuang.dLineWidth = width;
    mainKuang.wenLine.bPathValid = false;
    sealImg = QImage();
}

void CTableSeal::serialize(QDataStream &out) const
{
    out << neiLineWidth << rowNum << colNum;
    if (out.status() == QDataStream::Ok)
        CSealBase::serialize(out);
}

void CTableSeal::deserialize(QDataStream &in, short version)
{
    in >> neiLineWidth >> rowNum >> colNum;
    neiLineWidth = sealLineWidth(neiLineWidth);
    if (in.status() == QDataStream::Ok)
        CSealBase::deserialize(in, version);
}

void CTableSeal::DrawShiJi(QPainter *painter)
{
    const std::unique_ptr<QBrush> texture(CreateTextureBrush());
    DrawMainKuang(painter, texture.get());

    const QColor colour = bYangSeal ? sealColor : QColor(255, 255, 255);
    painter->setPen(sealItemPen(colour, neiLineWidth * 100, texture.get()));
    const double w = mainKuang.dWidth * 100;
    const double h = mainKuang.dHeight * 100;
    const double t = mainKuang.dLineWidth * 100;
    const qint32 rows = std::min(rowNum, kMaxTableLines);
    const qint32 columns = std::min(colNum, kMaxTableLines);
    for (qint32 i = 1; i < rows; ++i) {
        const double y = -h / 2 + i * h / rows;
        painter->drawLine(QPointF(-w / 2 + t, y), QPointF(w / 2 - t, y));
    }
    for (qint32 i = 1; i < columns; ++i) {
        const double x = -w / 2 + i * w / columns;
        painter->drawLine(QPointF(x, h / 2 - t), QPointF(x, -h / 2 + t));
    }
}
