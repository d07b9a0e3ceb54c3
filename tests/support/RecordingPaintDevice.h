#ifndef RECORDINGPAINTDEVICE_H
#define RECORDINGPAINTDEVICE_H

#include <QBrush>
#include <QImage>
#include <QLineF>
#include <QList>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPolygonF>
#include <QRectF>
#include <QSize>
#include <QString>
#include <QTransform>

#include <memory>

class RecordingPaintEngine;

// A paint device for geometry tests: it draws nothing and records every primitive a
// QPainter hands it, in the painter's logical coordinates, together with the pen, brush,
// transform (logical to device), clip and other state in force at that moment. The engine
// claims every feature, so QPainter passes primitives untransformed and unsplit.
//
//     RecordingPaintDevice device;
//     QPainter painter(&device);
//     seal.DrawObject(&painter);
//     painter.end();
//     for (const RecordedOp &op : device.ops(RecordedOp::Line)) ... op.line, op.pen.widthF()
class RecordedOp
{
public:
    enum Kind { Path, Line, Rect, Ellipse, Polygon, Points, Image, TiledPixmap, Text };

    Kind kind = Path;
    // Geometry in logical coordinates; which members are used depends on the kind.
    QPainterPath path;          // Path
    QLineF line;                // Line
    QRectF rect;                // Rect, Ellipse, Image / TiledPixmap target
    QPolygonF polygon;          // Polygon (closed unless polygonMode is PolylineMode), Points
    QPaintEngine::PolygonDrawMode polygonMode = QPaintEngine::OddEvenMode;
    QImage image;               // Image (pixmaps are recorded as images), TiledPixmap
    QRectF sourceRect;          // Image: the part of the image drawn; TiledPixmap: offset in topLeft
    QString text;               // Text
    QPointF textOrigin;         // Text: baseline origin
    QFont font;                 // Text

    // State in force when the primitive was drawn.
    QPen pen;
    QBrush brush;
    QPointF brushOrigin;
    QTransform transform;       // logical to device
    bool clipEnabled = false;
    QPainterPath clipPath;      // device coordinates; meaningful while clipEnabled
    qreal opacity = 1;
    QPainter::RenderHints hints;
    QPainter::CompositionMode compositionMode = QPainter::CompositionMode_SourceOver;

    // The primitive's outline as a path in logical coordinates (lines as two-point
    // subpaths, images as their target rectangle, text as its glyph outline).
    QPainterPath outline() const;
    // outline() mapped to device coordinates.
    QPainterPath deviceOutline() const;
    // Drawn with a visible pen (not Qt::NoPen), and for areas with a brush.
    bool isStroked() const;
    bool isFilled() const;
};

class RecordingPaintDevice : public QPaintDevice
{
public:
    // size in device pixels; dpi for the metrics (fonts use it for point sizes).
    explicit RecordingPaintDevice(QSize size = QSize(4000, 4000), int dpi = 96);
    ~RecordingPaintDevice() override;

    QPaintEngine *paintEngine() const override;

    const QList<RecordedOp> &ops() const;
    QList<RecordedOp> ops(RecordedOp::Kind kind) const;
    int count(RecordedOp::Kind kind) const;
    // Shorthands over every op of the kind.
    QList<QLineF> lines() const;                // logical coordinates
    QList<QLineF> deviceLines() const;          // mapped by each op's transform
    QList<QPainterPath> paths() const;          // logical coordinates of Path ops
    QList<RecordedOp> strokes() const;          // ops drawn with a visible pen
    QList<RecordedOp> fills() const;            // area ops drawn with a brush
    // Union of the device outlines of all ops (pen widths not included).
    QRectF deviceBounds() const;
    // How often begin() and end() were called on the engine.
    int beginCount() const;
    int endCount() const;
    void clear();

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    friend class RecordingPaintEngine;
    QSize m_size;
    int m_dpi;
    std::unique_ptr<RecordingPaintEngine> m_engine;
    QList<RecordedOp> m_ops;
    int m_begins = 0;
    int m_ends = 0;
};

#endif // RECORDINGPAINTDEVICE_H
