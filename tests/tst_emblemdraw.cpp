// The emblem as the base item draws it: the star outline and its inset, filled,
// outlined and shrunk stars with their clipped pattern lines, and the picture placed,
// turned and mirrored with the seal.
#include "core/CIcon.h"
#include "core/CSealBase.h"
#include "core/sealrandom.h"
#include "support/RecordingPaintDevice.h"
#include "support/sealtest.h"

#include <QPainter>
#include <QRegularExpression>
#include <QtMath>

#include <cmath>

namespace {

class EmblemSeal : public CSealBase
{
public:
    EmblemSeal() : CSealBase(QPointF(0, 0), QColor(255, 0, 0)) {}
    void DrawShiJi(QPainter *painter) override { DrawSealIcon(painter, nullptr); }
};

bool nearPoint(QPointF a, QPointF b, double eps = 0.01)
{
    return std::abs(a.x() - b.x()) < eps && std::abs(a.y() - b.y()) < eps;
}

QList<QPointF> corners(const QPainterPath &path)
{
    QList<QPointF> out;
    for (int i = 0; i < path.elementCount(); ++i)
        out << QPointF(path.elementAt(i).x, path.elementAt(i).y);
    // A closed polygon repeats its first point.
    if (out.size() > 1 && out.first() == out.last())
        out.removeLast();
    return out;
}

// Signed distance of p from the line through a and b (positive to the left of a -> b
// in y-down coordinates).
double lineDistance(QPointF a, QPointF b, QPointF p)
{
    const QPointF d = b - a;
    return (d.x() * (p.y() - a.y()) - d.y() * (p.x() - a.x())) / std::hypot(d.x(), d.y());
}

// A 40 x 20 picture whose left half is dark and right half white: recoloured, the
// left half takes the seal colour and the right half becomes transparent.
QImage halfDarkPicture()
{
    QImage img(40, 20, QImage::Format_RGB32);
    img.fill(Qt::white);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x)
            img.setPixelColor(x, y, QColor(0, 0, 0));
    // A dark notch at the top right makes the picture asymmetric both ways.
    for (int y = 0; y < 5; ++y)
        for (int x = 30; x < 40; ++x)
            img.setPixelColor(x, y, QColor(0, 0, 0));
    return img;
}

void setPicture(EmblemSeal &seal)
{
    seal.setPos(30, 20);
    seal.sealIcon.iconImage = halfDarkPicture();
    seal.sealIcon.clearTmpImg();
    seal.sealIcon.dWidth = 10;
    seal.sealIcon.dHeight = 6;
    seal.sealIcon.dXOffset = 2;
    seal.sealIcon.dYOffset = 3;
}

RecordedOp drawnPicture(EmblemSeal &seal, QTransform view = QTransform(), QRect window = QRect(),
                        QRect viewport = QRect())
{
    RecordingPaintDevice device;
    QPainter painter(&device);
    if (!window.isNull()) {
        painter.setWindow(window);
        painter.setViewport(viewport);
    }
    painter.setWorldTransform(view);
    seal.DrawObject(&painter);
    painter.end();
    const QList<RecordedOp> images = device.ops(RecordedOp::Image);
    if (images.size() != 1)
        return RecordedOp();
    return images.first();
}

int alphaAt(const QImage &img, double fx, double fy)
{
    return img.pixelColor(int(fx * img.width()), int(fy * img.height())).alpha();
}

} // namespace

class TestEmblemDraw : public QObject
{
    Q_OBJECT

private slots:
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral(".*"))); }
    void cleanup() { setSealRandSource({}); }
    void starPathCorners();
    void starPathInset();
    void starPathDegenerate();
    void starForms_data();
    void starForms();
    void starPatternLinesClipped();
    void emblemSwitches();
    void picturePlaced_data();
    void picturePlaced();
    void pictureMirrored();
    void picturePatternLines();
    void noisyPictureStaysWhereVectorsPutIt_data();
    void noisyPictureStaysWhereVectorsPutIt();
};

// A 1200-unit square: R = 600, top point at the top edge centre, outer points at
// 600 cos 18 = 570.634 and 600 sin 18 = 185.41 above the centre, the lower points at
// 600 cos 54 = 352.671 and 600 sin 54 = 485.41 below it (y down).
void TestEmblemDraw::starPathCorners()
{
    const QPainterPath path = CSealBase::createStarPath(QRectF(-600, -600, 1200, 1200), 0);
    const QList<QPointF> p = corners(path);
    QCOMPARE(p.size(), 10);
    const QList<QPointF> expected{{0, -600},           {134.708, -185.410}, {570.634, -185.410},
                                  {217.963, 70.820},   {352.671, 485.410},  {0, 229.180},
                                  {-352.671, 485.410}, {-217.963, 70.820},  {-570.634, -185.410},
                                  {-134.708, -185.410}};
    for (int i = 0; i < 10; ++i)
        QVERIFY2(nearPoint(p[i], expected[i]),
                 qPrintable(QStringLiteral("P%1 = (%2, %3)").arg(i).arg(p[i].x()).arg(p[i].y())));

    // Twice as wide as high: every x distance doubles, the box moves the star.
    const QList<QPointF> wide = corners(CSealBase::createStarPath(QRectF(100, 50, 2400, 1200), 0));
    QVERIFY(nearPoint(wide[0], QPointF(1300, 50)));
    QVERIFY(nearPoint(wide[2], QPointF(1300 + 2 * 570.634, 650 - 185.410)));
    QVERIFY(nearPoint(wide[6], QPointF(1300 - 2 * 352.671, 650 + 485.410)));
}

// The inset star of a square box has every edge parallel to the star's and 20 units
// inside it.
void TestEmblemDraw::starPathInset()
{
    const QList<QPointF> outer = corners(CSealBase::createStarPath(QRectF(-600, -600, 1200, 1200), 0));
    const QList<QPointF> inner = corners(CSealBase::createStarPath(QRectF(-600, -600, 1200, 1200), 20));
    QCOMPARE(inner.size(), 10);
    for (int i = 0; i < 10; ++i) {
        const QPointF a = outer[i];
        const QPointF b = outer[(i + 1) % 10];
        // The star runs clockwise on the page, so its inside lies to the right.
        QVERIFY2(std::abs(lineDistance(a, b, inner[i]) - 20) < 0.01
                     && std::abs(lineDistance(a, b, inner[(i + 1) % 10]) - 20) < 0.01,
                 qPrintable(QStringLiteral("edge %1: %2, %3").arg(i)
                                .arg(lineDistance(a, b, inner[i]))
                                .arg(lineDistance(a, b, inner[(i + 1) % 10]))));
    }
    // Shrunk past its size the corners stop at the centre lines instead of crossing.
    const QList<QPointF> gone = corners(CSealBase::createStarPath(QRectF(-600, -600, 1200, 1200), 5000));
    QCOMPARE(gone.size(), 10);
    for (int i = 1; i <= 4; ++i) {
        QVERIFY(!std::isnan(gone[i].x()) && !std::isnan(gone[i].y()));
        QVERIFY(gone[i].x() >= 0);
        QVERIFY(gone[i + 5].x() <= 0);
    }
    QVERIFY(gone[1].y() <= 0 && gone[2].y() <= 0);
    QVERIFY(gone[3].y() >= 0 && gone[4].y() >= 0 && gone[5].y() >= 0);
}

void TestEmblemDraw::starPathDegenerate()
{
    QVERIFY(CSealBase::createStarPath(QRectF(0, 0, 0, 100), 0).isEmpty());
    QVERIFY(CSealBase::createStarPath(QRectF(0, 0, 100, 0.00001), 0).isEmpty());
}

void TestEmblemDraw::starForms_data()
{
    QTest::addColumn<bool>("yang");
    QTest::addColumn<double>("lineWidth");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QColor>("color");
    QTest::addColumn<double>("shrink"); // how far the drawn area lies inside the star

    QTest::newRow("positive: filled") << true << 0.5 << int(RecordedOp::Path) << QColor(255, 0, 0)
                                      << 0.0;
    QTest::newRow("negative, 0.03 mm: white 0.2 mm outline")
        << false << 0.03 << int(RecordedOp::Polygon) << QColor(255, 255, 255) << 0.0;
    QTest::newRow("negative, 0.02 mm: white star shrunk by 2")
        << false << 0.02 << int(RecordedOp::Path) << QColor(255, 255, 255) << 2.0;
    QTest::newRow("negative, 0: white star") << false << 0.0 << int(RecordedOp::Path)
                                             << QColor(255, 255, 255) << 0.0;
}

void TestEmblemDraw::starForms()
{
    QFETCH(bool, yang);
    QFETCH(double, lineWidth);
    QFETCH(int, kind);
    QFETCH(QColor, color);
    QFETCH(double, shrink);

    EmblemSeal seal;
    seal.SetYangSeal(yang);
    seal.sealIcon.bStarIcon = true;
    seal.sealIcon.dWidth = 12;
    seal.sealIcon.dHeight = 12;
    seal.sealIcon.dYOffset = 2; // positive: 2 mm down
    seal.sealIcon.dLineWidth = lineWidth;

    RecordingPaintDevice device;
    QPainter painter(&device);
    seal.DrawStar(&painter, nullptr);
    painter.end();

    QCOMPARE(device.ops().size(), 1);
    const RecordedOp op = device.ops().first();
    QCOMPARE(int(op.kind), kind);
    // Star of the 1200 square, 200 down: top at -400, lower points at 685.41.
    const QRectF b = op.deviceOutline().boundingRect();
    QVERIFY2(b.top() >= -400 + shrink - 0.01 && b.top() < -400 + 4 * shrink + 0.01
                 && b.bottom() <= 685.41 - shrink + 0.01 && b.bottom() > 685.41 - 4 * shrink - 0.01
                 && std::abs(b.center().x()) < 0.01
                 && b.right() <= 570.634 - shrink + 0.01 && b.right() > 570.634 - 4 * shrink - 0.01,
             qPrintable(QStringLiteral("%1 %2 %3 %4").arg(b.left()).arg(b.top()).arg(b.right())
                            .arg(b.bottom())));
    if (kind == RecordedOp::Polygon) {
        QCOMPARE(op.pen.widthF(), 20.0);
        QCOMPARE(op.pen.color(), color);
        QCOMPARE(op.brush.style(), Qt::NoBrush);
        QCOMPARE(op.polygonMode, QPaintEngine::OddEvenMode);
    } else {
        QVERIFY(op.isFilled());
        QVERIFY(!op.isStroked());
        QCOMPARE(op.brush.color(), color);
    }
}

// Pattern lines over a star: white, clipped to the star and to a caller's clip, which is kept.
void TestEmblemDraw::starPatternLinesClipped()
{
    setSealRandSource([] { return 1000000000; });
    EmblemSeal seal;
    seal.sealIcon.bStarIcon = true;
    seal.sealIcon.dWidth = 12;
    seal.sealIcon.dHeight = 12;
    seal.sealIcon.setWenXianZhiXian(true);
    seal.sealIcon.setWenXianNum(6);

    RecordingPaintDevice device;
    QPainter painter(&device);
    const QRect callerClip(-3000, -3000, 6000, 6000);
    painter.setClipRect(callerClip);
    seal.DrawStar(&painter, nullptr);
    QVERIFY(painter.hasClipping());
    QCOMPARE(painter.clipBoundingRect(), QRectF(callerClip));
    painter.end();

    const QList<RecordedOp> ops = device.ops();
    QCOMPARE(ops.size(), 2);
    const RecordedOp &lines = ops[1];
    QVERIFY(lines.isStroked());
    QCOMPARE(lines.pen.widthF(), 8.0);
    QCOMPARE(lines.pen.color(), QColor(255, 255, 255));
    QVERIFY(lines.clipEnabled);
    const QRectF clip = lines.clipPath.boundingRect();
    QVERIFY2(std::abs(clip.top() + 600) < 0.5 && std::abs(clip.bottom() - 485.41) < 0.5
                 && std::abs(clip.right() - 570.634) < 0.5,
             qPrintable(QStringLiteral("%1 %2 %3").arg(clip.top()).arg(clip.bottom()).arg(clip.right())));

    // A caller's clip that cuts the star also bounds the lines: only the right half is drawn.
    RecordingPaintDevice half;
    QPainter p1(&half);
    p1.setClipRect(QRect(0, -3000, 3000, 6000));
    seal.DrawStar(&p1, nullptr);
    p1.end();
    QCOMPARE(half.ops().size(), 2);
    const QRectF halfClip = half.ops()[1].clipPath.boundingRect();
    QVERIFY2(halfClip.left() >= -0.5 && std::abs(halfClip.right() - 570.634) < 0.5,
             qPrintable(QStringLiteral("%1 %2").arg(halfClip.left()).arg(halfClip.right())));

    // On a white seal the lines are there but fully transparent.
    seal.SetColor(QColor(255, 255, 255));
    RecordingPaintDevice white;
    QPainter p2(&white);
    seal.DrawStar(&p2, nullptr);
    p2.end();
    QCOMPARE(white.ops().size(), 2);
    QCOMPARE(white.ops()[1].pen.color().alpha(), 0);
}

void TestEmblemDraw::emblemSwitches()
{
    auto opsOf = [](EmblemSeal &seal) {
        RecordingPaintDevice device;
        QPainter painter(&device);
        seal.DrawSealIcon(&painter, nullptr);
        painter.end();
        return device.ops().size();
    };
    EmblemSeal seal;
    seal.sealIcon.iconImage = halfDarkPicture();
    seal.sealIcon.setWenXianNum(4);
    QCOMPARE(opsOf(seal), 2); // picture and its pattern lines

    seal.sealIcon.bHasIcon = false;
    QCOMPARE(opsOf(seal), 0); // not even pattern lines

    seal.sealIcon.bHasIcon = true;
    seal.bEmboss = true;
    QCOMPARE(opsOf(seal), 0); // the emboss display shows the picture itself

    seal.sealIcon.bStarIcon = true;
    QCOMPARE(opsOf(seal), 2); // a star is drawn in emboss mode too

    seal.sealIcon.dWidth = 0;
    QCOMPARE(opsOf(seal), 0); // no star, no lines
}

void TestEmblemDraw::picturePlaced_data()
{
    QTest::addColumn<double>("rotate");
    QTest::addColumn<QRect>("window");
    QTest::addColumn<QRect>("viewport");
    QTest::addColumn<QPointF>("centre");
    QTest::addColumn<QSizeF>("size");

    // Seal at (30, 20) mm, emblem 10 x 6 mm offset (2, 3) mm: centre (3200, 2300) in
    // page units whatever the seal's rotation, which turns the picture only.
    QTest::newRow("upright") << 0.0 << QRect() << QRect() << QPointF(3200, 2300)
                             << QSizeF(1000, 600);
    // 1000 x 600 turned 30 degrees: 1000 cos 30 + 600 sin 30 by 1000 sin 30 + 600 cos 30.
    QTest::newRow("seal turned 30 degrees") << 30.0 << QRect() << QRect() << QPointF(3200, 2300)
                                            << QSizeF(1166.03, 1019.62);
    // Off the screen: a window of 10000 page units on a viewport of 1000 pixels.
    QTest::newRow("window and viewport") << 0.0 << QRect(0, 0, 10000, 10000)
                                         << QRect(0, 0, 1000, 1000) << QPointF(320, 230)
                                         << QSizeF(100, 60);
    QTest::newRow("window with an offset viewport")
        << 0.0 << QRect(2000, 1000, 5000, 5000) << QRect(100, 50, 500, 500)
        << QPointF(100 + 120, 50 + 130) << QSizeF(100, 60);
}

void TestEmblemDraw::picturePlaced()
{
    QFETCH(double, rotate);
    QFETCH(QRect, window);
    QFETCH(QRect, viewport);
    QFETCH(QPointF, centre);
    QFETCH(QSizeF, size);

    EmblemSeal seal;
    setPicture(seal);
    seal.dRotate = rotate;
    const RecordedOp op = drawnPicture(seal, QTransform(), window, viewport);
    QCOMPARE(op.kind, RecordedOp::Image);
    QVERIFY(op.transform.isIdentity());
    QVERIFY2(std::abs(op.rect.center().x() - centre.x()) <= 1.5
                 && std::abs(op.rect.center().y() - centre.y()) <= 1.5
                 && std::abs(op.rect.width() - size.width()) <= 2
                 && std::abs(op.rect.height() - size.height()) <= 2,
             qPrintable(QStringLiteral("%1 %2 %3 x %4").arg(op.rect.center().x())
                            .arg(op.rect.center().y()).arg(op.rect.width()).arg(op.rect.height())));
    if (rotate == 0) {
        // Dark half left, white half right and transparent.
        QVERIFY(alphaAt(op.image, 0.25, 0.5) > 200);
        QCOMPARE(alphaAt(op.image, 0.6, 0.75), 0);
        QCOMPARE(op.image.pixelColor(int(0.25 * op.image.width()), op.image.height() / 2).red(), 255);
    } else {
        // The corners of the turned picture's box are outside the picture.
        QCOMPARE(alphaAt(op.image, 0.01, 0.01), 0);
        QCOMPARE(alphaAt(op.image, 0.99, 0.99), 0);
    }
}

// A mirrored seal shows the picture flipped, its offset mirrored like the star's: the
// mirror of the unmirrored seal, turned or not.
void TestEmblemDraw::pictureMirrored()
{
    for (double rotate : {0.0, 30.0}) {
        EmblemSeal seal;
        setPicture(seal);
        seal.dRotate = rotate;
        const RecordedOp plain = drawnPicture(seal);
        seal.SetMirror(true);
        const RecordedOp mirrored = drawnPicture(seal);
        QCOMPARE(mirrored.kind, RecordedOp::Image);
        QVERIFY(!mirrored.image.isNull());
        QVERIFY(std::abs(mirrored.rect.center().x() - 2800) <= 1.5);
        QVERIFY(std::abs(mirrored.rect.center().y() - plain.rect.center().y()) <= 0.5);
        QCOMPARE(mirrored.image.size(), plain.image.size());

        const QImage want = plain.image.mirrored(true, false);
        int differing = 0;
        for (int y = 0; y < want.height(); ++y)
            for (int x = 0; x < want.width(); ++x)
                if (std::abs(want.pixelColor(x, y).alpha() - mirrored.image.pixelColor(x, y).alpha()) > 64)
                    ++differing;
        QVERIFY2(differing < want.width() * want.height() / 100,
                 qPrintable(QStringLiteral("rotate %1: %2 pixels differ").arg(rotate).arg(differing)));
    }
}

// A picture's pattern lines: white, in the flipped frame they are built for, unclipped.
void TestEmblemDraw::picturePatternLines()
{
    EmblemSeal seal;
    setPicture(seal);
    seal.sealIcon.setWenXianNum(3);
    RecordingPaintDevice device;
    QPainter painter(&device);
    seal.DrawObject(&painter);
    painter.end();
    const QList<RecordedOp> ops = device.ops();
    QCOMPARE(ops.size(), 2);
    const RecordedOp &lines = ops[1];
    QVERIFY(lines.isStroked());
    QVERIFY(!lines.clipEnabled);
    QCOMPARE(lines.pen.color(), QColor(255, 255, 255));
    QCOMPARE(lines.transform, QTransform(1, 0, 0, -1, 3000, 2000));
}

SEAL_TEST_MAIN(TestEmblemDraw)
void TestEmblemDraw::noisyPictureStaysWhereVectorsPutIt_data()
{
    QTest::addColumn<double>("rotate");
    QTest::addColumn<bool>("mirror");
    for (double rotate : {0.0, 30.0, 135.0, -60.0}) {
        for (bool mirror : {false, true}) {
            const QByteArray name = QByteArray::number(rotate) + (mirror ? " mirrored" : "");
            QTest::newRow(name.constData()) << rotate << mirror;
        }
    }
}

// A 12 mm picture 3 mm right of and 8 mm below the centre of a turned (and mirrored) seal:
// drawn through the wear-noise raster, its centroid lies where the vector drawing puts it,
// within 0.3 mm.
void TestEmblemDraw::noisyPictureStaysWhereVectorsPutIt()
{
    QFETCH(double, rotate);
    QFETCH(bool, mirror);
    // The noise whitens no block: only the placement of the raster is compared.
    setSealNoiseSource([](int) { return 99; });
    EmblemSeal seal;
    seal.mainKuang.dWidth = 42;
    seal.mainKuang.dHeight = 42;
    QImage dark(24, 24, QImage::Format_RGB32);
    dark.fill(Qt::black);
    seal.sealIcon.iconImage = dark;
    seal.sealIcon.clearTmpImg();
    seal.sealIcon.dWidth = 12;
    seal.sealIcon.dHeight = 12;
    seal.sealIcon.dXOffset = 3;
    seal.sealIcon.dYOffset = 8;
    seal.setPos(25, 25);
    seal.dRotate = rotate;
    seal.SetMirror(mirror);

    const double perMm = 300 / 25.4;
    const auto centroid = [&](int noise) {
        seal.SetNoice(noise);
        QImage image(int(50 * perMm), int(50 * perMm), QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.scale(perMm / 100, perMm / 100);
        seal.DrawObject(&painter);
        painter.end();
        double sx = 0, sy = 0, n = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                if (c.green() < 128) {
                    sx += x;
                    sy += y;
                    ++n;
                }
            }
        }
        return n > 0 ? QPointF(sx / n, sy / n) / perMm : QPointF(-1000, -1000);
    };
    const QPointF vector = centroid(0);
    const QPointF noisy = centroid(1);
    setSealNoiseSource({});
    // The vector picture keeps its offset in page axes, mirrored with the seal.
    const QPointF expected(25 + (mirror ? -3 : 3), 33);
    QVERIFY2(QLineF(vector, expected).length() < 0.3,
             qPrintable(QStringLiteral("vector %1, %2").arg(vector.x()).arg(vector.y())));
    QVERIFY2(QLineF(noisy, vector).length() < 0.3,
             qPrintable(QStringLiteral("noisy %1, %2; vector %3, %4")
                            .arg(noisy.x()).arg(noisy.y()).arg(vector.x()).arg(vector.y())));
}

#include "tst_emblemdraw.moc"
