// The recording paint device that geometry tests rely on.
#include "support/RecordingPaintDevice.h"
#include "support/sealtest.h"

#include <QPainter>

// Each test paints through an ordinary QPainter and then inspects the list of recorded operations.
class TestRecordingDevice : public QObject
{
    Q_OBJECT

private slots:
    void recordsPrimitivesInLogicalCoordinates();
    void recordsStateOfEachPrimitive();
    void tracksClipThroughSaveAndRestore();
    void recordsImagesAndText();
};

void TestRecordingDevice::recordsPrimitivesInLogicalCoordinates()
{
    RecordingPaintDevice device;
    QPainter painter(&device);
    // Together with the scale below, this maps a logical point (x, y) to (100 + 0.5x, 50 + 2y) on
    // the device. The line from -10 to 10 therefore runs from 95 to 105 at y 50.
    painter.translate(100, 50);
    painter.scale(0.5, 2);
    painter.drawLine(QLineF(-10, 0, 10, 0));
    painter.drawRect(QRectF(0, 0, 40, 20));
    painter.drawEllipse(QRectF(-5, -5, 10, 10));
    QPainterPath path;
    path.moveTo(0, 0);
    path.cubicTo(10, 0, 10, 10, 20, 10);
    painter.drawPath(path);
    // Polygon and polyline are both recorded under the Polygon kind and can be told apart only by
    // polygonMode.
    painter.drawPolygon(QPolygonF({QPointF(0, 0), QPointF(4, 0), QPointF(2, 3)}), Qt::WindingFill);
    painter.drawPolyline(QPolygonF({QPointF(0, 0), QPointF(1, 1)}));
    // Ended explicitly, since the end count is checked while the painter is still in scope.
    painter.end();

    QCOMPARE(device.beginCount(), 1);
    QCOMPARE(device.endCount(), 1);
    QCOMPARE(device.ops().size(), 6);
    QCOMPARE(device.lines(), QList<QLineF>{QLineF(-10, 0, 10, 0)});
    QCOMPARE(device.deviceLines(), QList<QLineF>{QLineF(95, 50, 105, 50)});
    QCOMPARE(device.ops(RecordedOp::Rect).first().rect, QRectF(0, 0, 40, 20));
    // The 40 x 20 rectangle becomes 20 wide and 40 high, because x is halved and y doubled.
    QCOMPARE(device.ops(RecordedOp::Rect).first().deviceOutline().boundingRect(),
             QRectF(100, 50, 20, 40));
    QCOMPARE(device.ops(RecordedOp::Ellipse).first().rect, QRectF(-5, -5, 10, 10));
    QCOMPARE(device.paths(), QList<QPainterPath>{path});
    const QList<RecordedOp> polygons = device.ops(RecordedOp::Polygon);
    QCOMPARE(polygons.size(), 2);
    QCOMPARE(polygons.at(0).polygonMode, QPaintEngine::WindingMode);
    QCOMPARE(polygons.at(0).polygon.size(), 3);
    QCOMPARE(polygons.at(1).polygonMode, QPaintEngine::PolylineMode);
    // Each edge comes from a different primitive: left 95 from the line, top 50 - 2 x 5 = 40 from
    // the ellipse, right 120 and bottom 90 from the rectangle.
    QCOMPARE(device.deviceBounds(), QRectF(QPointF(95, 40), QPointF(120, 90)));
}

void TestRecordingDevice::recordsStateOfEachPrimitive()
{
    RecordingPaintDevice device;
    QPainter painter(&device);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.save();
    painter.setPen(QPen(QColor(1, 2, 3), 12, Qt::SolidLine, Qt::RoundCap, Qt::BevelJoin));
    painter.drawLine(0, 0, 10, 0);
    // Brings back the pen from before the save but leaves antialiasing on, which was set earlier.
    painter.restore();
    painter.fillRect(QRectF(0, 0, 5, 5), QColor(0, 0, 255));
    painter.setOpacity(0.5);
    painter.setBrush(QColor(9, 9, 9));
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(QRectF(0, 0, 3, 3));
    painter.end();

    const QList<RecordedOp> ops = device.ops();
    QCOMPARE(ops.size(), 3);
    QCOMPARE(ops.at(0).pen.color(), QColor(1, 2, 3));
    QCOMPARE(ops.at(0).pen.widthF(), 12.0);
    QCOMPARE(ops.at(0).pen.capStyle(), Qt::RoundCap);
    // A line is recorded as stroked and not filled, whatever brush is set.
    QVERIFY(ops.at(0).isStroked() && !ops.at(0).isFilled());
    QVERIFY(ops.at(0).hints & QPainter::Antialiasing);
    // A fill: no pen, the fill's brush; the pen in force before the save is back.
    QVERIFY(!ops.at(1).isStroked() && ops.at(1).isFilled());
    QCOMPARE(ops.at(1).brush.color(), QColor(0, 0, 255));
    QCOMPARE(ops.at(2).opacity, 0.5);
    QCOMPARE(ops.at(2).brush.color(), QColor(9, 9, 9));
    // The filled rectangle and the ellipse drawn without a pen count as fills; only the line
    // counts as a stroke.
    QCOMPARE(device.fills().size(), 2);
    QCOMPARE(device.strokes().size(), 1);
}

void TestRecordingDevice::tracksClipThroughSaveAndRestore()
{
    RecordingPaintDevice device;
    QPainter painter(&device);
    painter.drawPoint(QPointF(1, 1));
    painter.save();
    painter.translate(10, 0);
    painter.setClipRect(QRectF(0, 0, 100, 100));
    // In device coordinates the first clip covers x 10 to 110 and y 0 to 100, the second x 60 to
    // 160 and y 50 to 150. They overlap in a 50 x 50 square at (60, 50).
    painter.setClipRect(QRectF(50, 50, 100, 100), Qt::IntersectClip);
    painter.drawPoint(QPointF(2, 2));
    // Switches clipping off without restoring anything, so the next point is still drawn under the
    // translation.
    painter.setClipping(false);
    painter.drawPoint(QPointF(3, 3));
    painter.restore();
    painter.drawPoint(QPointF(4, 4));
    painter.end();

    const QList<RecordedOp> points = device.ops(RecordedOp::Points);
    QCOMPARE(points.size(), 4);
    QVERIFY(!points.at(0).clipEnabled);
    QVERIFY(points.at(1).clipEnabled);
    // The clip path is kept in device coordinates: the left edge is 60, not the logical 50.
    QCOMPARE(points.at(1).clipPath.boundingRect(), QRectF(60, 50, 50, 50));
    QVERIFY(!points.at(2).clipEnabled);
    QVERIFY(!points.at(3).clipEnabled);
    // The restore must undo the translation as well as the clip.
    QCOMPARE(points.at(3).transform, QTransform());
}

void TestRecordingDevice::recordsImagesAndText()
{
    RecordingPaintDevice device;
    QPainter painter(&device);
    QImage image(4, 3, QImage::Format_ARGB32);
    image.fill(QColor(0, 255, 0));
    // Takes a 2 x 3 pixel part of the picture and stretches it to 40 x 30. The record keeps both
    // rectangles together with the whole source image, not the cut-out.
    painter.drawImage(QRectF(10, 10, 40, 30), image, QRectF(1, 0, 2, 3));
    QFont font(QStringLiteral("SimSong"));
    // A pixel size makes the text independent of the resolution the device reports.
    font.setPixelSize(20);
    painter.setFont(font);
    painter.drawText(QPointF(5, 25), QStringLiteral("印"));
    painter.end();

    const QList<RecordedOp> images = device.ops(RecordedOp::Image);
    QCOMPARE(images.size(), 1);
    QCOMPARE(images.first().rect, QRectF(10, 10, 40, 30));
    QCOMPARE(images.first().sourceRect, QRectF(1, 0, 2, 3));
    QCOMPARE(images.first().image, image);
    const QList<RecordedOp> texts = device.ops(RecordedOp::Text);
    QCOMPARE(texts.size(), 1);
    QCOMPARE(texts.first().text, QStringLiteral("印"));
    QCOMPARE(texts.first().textOrigin, QPointF(5, 25));
    // The recorded text must be able to supply its glyph shapes, not only its string and origin.
    QVERIFY(!texts.first().outline().isEmpty());
}

SEAL_TEST_MAIN(TestRecordingDevice)
#include "tst_recordingdevice.moc"
