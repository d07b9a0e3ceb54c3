#include "seals/CTableSeal.h"

#include "core/sealclamp.h"
#include "seals/sealdrawitem.h"

#include "core/sealvisiblearea.h"

#include <QBrush>
#include <QDataStream>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {
// Separators drawn per direction at the most. A stored count can be any int32, and
// far fewer lines already fill the table solid; the limit keeps drawing bounded.
constexpr qint32 kMaxTableLines = 10000;

// The separators 1 .. count - 1 worth drawing, every step-th of them.
struct SeparatorRange
{
    qint32 first = 1;
    qint32 last = 0;
    qint32 step = 1;
};

// Separators of a side of the given length cut into count parts, each running from
// from to to across it (page units around the item centre; columns run down). Only
// those whose pen can reach the visible area are drawn and, except on a printer, no
// more than one a device pixel; a pen that alone covers the visible area is drawn once.
SeparatorRange visibleSeparators(const QPainter *painter, const QRectF &table, qint32 count,
                                 double from, double to, bool columns)
{
    SeparatorRange range;
    if (count <= 1)
        return range; // none: first 1 lies past last 0
    range.last = count - 1;
    const double length = columns ? table.width() : table.height();
    if (count <= 64)
        return range;
    if (!sealDeviceHasSize(painter))
        return range;
    const QRectF visible = sealVisibleArea(painter);
    const double perUnit = sealDevicePixelsPerUnit(painter);
    // A collapsed or non-finite mapping, or a clip outside the device: none can show.
    if (!(perUnit > 0) || visible.isEmpty()) {
        range.last = 0;
        return range;
    }
    // A side of no length puts every separator in one place: one of them is drawn.
    if (!(length > 0)) {
        range.last = range.first;
        return range;
    }
    const double pen = painter->pen().widthF();
    const double reach = (pen > 0 ? pen / 2 : 0.5 / perUnit) + 2 / perUnit;
    const double spacing = length / count;
    // Along the side: the band of positions whose line can touch the visible area.
    const double low = (columns ? visible.left() : visible.top()) - reach;
    const double high = (columns ? visible.right() : visible.bottom()) + reach;
    // Across it: the lines' own extent must meet the visible area too.
    const double acrossLow = std::min(from, to) - reach;
    const double acrossHigh = std::max(from, to) + reach;
    const double visibleLow = columns ? visible.top() : visible.left();
    const double visibleHigh = columns ? visible.bottom() : visible.right();
    if (acrossHigh < visibleLow || acrossLow > visibleHigh) {
        range.last = 0;
        return range;
    }
    const double firstAt = std::ceil((low + length / 2) / spacing);
    const double lastAt = std::floor((high + length / 2) / spacing);
    range.first = qint32(std::max(1.0, std::min(firstAt, double(count))));
    range.last = qint32(std::min(double(count - 1), std::max(lastAt, 0.0)));
    const QRectF both = visible.united(table);
    const bool covers = pen / 2 >= std::hypot(both.width(), both.height());
    if (covers) {
        range.last = std::min(range.last, range.first);
        return range;
    }
    if (!sealPaintsForPrinter(painter))
        range.step = qint32(
            std::min(double(count), std::max(1.0, std::ceil(1 / (spacing * perUnit)))));
    return range;
}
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
    const QRectF table(-w / 2, -h / 2, w, h);
    const SeparatorRange across =
        visibleSeparators(painter, table, rows, -w / 2 + t, w / 2 - t, false);
    const SeparatorRange down =
        visibleSeparators(painter, table, columns, -h / 2 + t, h / 2 - t, true);
    // Separators thinned to one a device pixel stand for a solid shade: drawn without
    // antialiasing, which costs a fraction.
    painter->save();
    if (across.step > 1 || down.step > 1)
        painter->setRenderHint(QPainter::Antialiasing, false);
    for (qint32 i = across.first; i <= across.last; i += across.step) {
        const double y = -h / 2 + i * h / rows;
        painter->drawLine(QPointF(-w / 2 + t, y), QPointF(w / 2 - t, y));
    }
    for (qint32 i = down.first; i <= down.last; i += down.step) {
        const double x = -w / 2 + i * w / columns;
        painter->drawLine(QPointF(x, h / 2 - t), QPointF(x, -h / 2 + t));
    }
    painter->restore();
}
