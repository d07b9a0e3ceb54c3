// The page scene: desk, page, border and grid; items in stacking order; selection marks.
#include "document/CMyScene.h"

#include "core/CSealBase.h"
#include "core/SealFactory.h"
#include "seals/CZhuHeSeal.h"
#include "support/RecordingPaintDevice.h"
#include "support/sealtest.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>

namespace {

// Makes the two protected painting passes callable, so a test can run each one alone, without a
// view.
class PageScene : public CMyScene
{
public:
    using CMyScene::drawBackground;
    using CMyScene::drawForeground;
};

// A default item of the kind whose box is the given rectangle in page units (unturned).
CSealBase *sealAt(SEAL_TYPE type, const QRectF &box, QColor colour)
{
    auto *seal = dynamic_cast<CSealBase *>(createSeal(type));
    // mainKuang and SetCenterPt take millimetres, hence the division by 100; GetSealRect gives
    // page units back.
    seal->mainKuang.dWidth = box.width() / 100;
    seal->mainKuang.dHeight = box.height() / 100;
    seal->SetCenterPt(box.center() / 100);
    seal->SetColor(colour);
    // Without this flag Qt ignores setSelected(true), and the tests of selection marks would see
    // nothing selected.
    seal->setFlags(QGraphicsItem::ItemIsSelectable);
    return seal;
}

// Paints one pass of the scene over the exposed rectangle into a picture at the given
// pixels per page unit.
QImage paintPass(PageScene &scene, const QRectF &exposed, double pixelsPerUnit, bool foreground)
{
    QImage image(qRound(exposed.width() * pixelsPerUnit), qRound(exposed.height() * pixelsPerUnit),
                 QImage::Format_ARGB32);
    // A new QImage holds undefined pixels. Starting from transparent also tells a spot the pass
    // never painted from one it painted white.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    // The scale comes before the shift so that the shift counts in page units: a point p lands at
    // (p - topLeft) * pixelsPerUnit. With a left edge of -100 and scale 1, x = -80 lands in column
    // 20.
    painter.scale(pixelsPerUnit, pixelsPerUnit);
    painter.translate(-exposed.topLeft());
    if (foreground)
        scene.drawForeground(&painter, exposed);
    else
        scene.drawBackground(&painter, exposed);
    painter.end();
    return image;
}

// Runs the pass on a device that records drawing operations, so tests can check their order, pens
// and exact shapes. No transform is set, so the coordinates read as page units.
QList<RecordedOp> recordPass(PageScene &scene, const QRectF &exposed, bool foreground)
{
    RecordingPaintDevice device;
    QPainter painter(&device);
    if (foreground)
        scene.drawForeground(&painter, exposed);
    else
        scene.drawBackground(&painter, exposed);
    painter.end();
    return device.ops();
}

// Keeps the drawing order, which handleSquares relies on when it compares the squares by index.
QList<RecordedOp> withPen(const QList<RecordedOp> &ops, QColor colour)
{
    QList<RecordedOp> found;
    for (const RecordedOp &op : ops) {
        // A pen of style NoPen still carries a colour but draws nothing, so it must not count as a
        // match.
        if (op.pen.style() != Qt::NoPen && op.pen.color() == colour)
            found.append(op);
    }
    return found;
}

QList<QRectF> rectsOf(const QList<RecordedOp> &ops)
{
    QList<QRectF> rects;
    for (const RecordedOp &op : ops) {
        if (op.kind == RecordedOp::Rect)
            rects.append(op.rect);
    }
    return rects;
}

const QColor kHandleBlue(0, 0, 255);
// The desk has this same grey, so the colour identifies the selection frame only in a recording of
// the foreground pass.
const QColor kFrameGrey(100, 100, 100);

} // namespace

// Tests of order and geometry read recorded operations; tests of what ends up visible read pixels.
// The background pass paints desk, page, border and grid, while the foreground pass paints the
// items and then the selection marks, so each can be checked apart.
class TestScene : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void construction();
    void settersKeepValues();
    void backgroundPageView();
    void backgroundPixels_data();
    void backgroundPixels();
    void gridWithPageViewOff();
    void selectionMarks_data();
    void selectionMarks();
    void handleSquares();
    void itemsInStackingOrder();
    void groupMemberDrawnOnce();
    void removeItemKeepsItem();
    void pageWithSealsPicture();
};

void TestScene::initTestCase()
{
    QTest::failOnWarning(QRegularExpression(".*"));
}

void TestScene::construction()
{
    CMyScene scene;
    QVERIFY(!scene.parent());
    QVERIFY(!scene.isModify());
    QCOMPARE(scene.getSelectRcKuang(), QRectF(0, 0, 0, 0));
    // A new scene has no usable page size, so the tests of the background set one before they
    // paint.
    QCOMPARE(scene.getPageSize(), QSizeF(-1, -1));
    QVERIFY(scene.isPageViewMode());
}

void TestScene::settersKeepValues()
{
    CMyScene scene;
    scene.setModify(true);
    QVERIFY(scene.isModify());
    scene.setPageSize(QSizeF(21000, 29700));
    QCOMPARE(scene.getPageSize(), QSizeF(21000, 29700));
    scene.setPageViewMode(false);
    QVERIFY(!scene.isPageViewMode());
    // Setting the same value again must leave it as it is, which a toggle would not.
    scene.setPageViewMode(false);
    QVERIFY(!scene.isPageViewMode());
    scene.setSelectRcKuang(QRectF(1, 2, 3, 4));
    QCOMPARE(scene.getSelectRcKuang(), QRectF(1, 2, 3, 4));
}

// Desk over the exposed area, white page grown by 10 units, dotted border, then the grid.
void TestScene::backgroundPageView()
{
    PageScene scene;
    scene.setPageSize(QSizeF(5000, 4000));
    const QList<RecordedOp> ops = recordPass(scene, QRectF(-1000, -1000, 8000, 7000), false);
    // Guards the fixed indexes below: desk, page, border and at least one grid line.
    QVERIFY(ops.size() >= 4);

    QCOMPARE(ops.at(0).kind, RecordedOp::Rect);
    QCOMPARE(ops.at(0).rect, QRectF(-1000, -1000, 8000, 7000));
    QCOMPARE(ops.at(0).brush.color(), QColor(100, 100, 100));
    // The page is painted over the desk with 10 units more on each side: 5000 + 20 by 4000 + 20.
    // The border that follows keeps the true page size.
    QCOMPARE(ops.at(1).rect, QRectF(-10, -10, 5020, 4020));
    QCOMPARE(ops.at(1).brush.color(), QColor(Qt::white));

    QCOMPARE(ops.at(2).kind, RecordedOp::Rect);
    QCOMPARE(ops.at(2).rect, QRectF(0, 0, 5000, 4000));
    QCOMPARE(ops.at(2).pen.color(), QColor(0, 0, 205));
    QCOMPARE(ops.at(2).pen.widthF(), 10.0);
    QCOMPARE(ops.at(2).pen.style(), Qt::DotLine);

    // Grid after the border: every line at a multiple of 1000 inside the grown page.
    QList<QLineF> grid;
    // Every operation after the border must carry the grid pen, so this loop also shows that
    // nothing else is drawn. Width 0 is a cosmetic pen in Qt: one pixel wide at any zoom.
    for (int i = 3; i < ops.size(); ++i) {
        QCOMPARE(ops.at(i).pen.color(), QColor(220, 220, 220));
        QCOMPARE(ops.at(i).pen.widthF(), 0.0);
        QCOMPARE(ops.at(i).pen.style(), Qt::SolidLine);
        grid.append(ops.at(i).line);
    }
    for (int x : {0, 1000, 2000, 3000, 4000, 5000})
        QVERIFY2(grid.contains(QLineF(x, -10, x, 4010)), qPrintable(QString::number(x)));
    for (int y : {0, 1000, 2000, 3000, 4000})
        QVERIFY2(grid.contains(QLineF(-10, y, 5010, y)), qPrintable(QString::number(y)));
    // The exposed area reaches from -1000 to 7000, so lines at x = -1000 or 6000 would be
    // possible. The check rejects them, because the grid must end with the grown page.
    for (const QLineF &line : grid) {
        QVERIFY(line.x1() >= -10 && line.x2() <= 5010);
        QVERIFY(line.y1() >= -10 && line.y2() <= 4010);
    }
}

void TestScene::backgroundPixels_data()
{
    QTest::addColumn<bool>("pageView");
    QTest::addColumn<QRectF>("exposed");
    QTest::addColumn<QPointF>("probe");
    QTest::addColumn<QColor>("colour");

    const QColor desk(100, 100, 100);
    const QColor white(Qt::white);
    // The probes lie between the grid lines, which run at multiples of 1000, so the grid's grey
    // cannot be mistaken for the surface under test.
    QTest::newRow("desk left of the page") << true << QRectF(-100, 400, 200, 200) << QPointF(-80, 500) << desk;
    QTest::newRow("band left of the page") << true << QRectF(-100, 400, 200, 200) << QPointF(-8, 500) << white;
    QTest::newRow("inside the page") << true << QRectF(-100, 400, 200, 200) << QPointF(50, 500) << white;
    QTest::newRow("band below the page") << true << QRectF(400, 3950, 200, 200) << QPointF(500, 4008) << white;
    // The white band reaches 10 units past the page, to y = 4010: the row above probes 4008 inside
    // it, this one 4013 beyond it.
    QTest::newRow("desk below the band") << true << QRectF(400, 3950, 200, 200) << QPointF(500, 4013) << desk;
    QTest::newRow("exposed wholly on the desk") << true << QRectF(-3000, -3000, 200, 200) << QPointF(-2950, -2950) << desk;
    QTest::newRow("page view off, far from the page") << false << QRectF(-3000, -3000, 200, 200) << QPointF(-2950, -2950) << white;
}

void TestScene::backgroundPixels()
{
    QFETCH(bool, pageView);
    QFETCH(QRectF, exposed);
    QFETCH(QPointF, probe);
    QFETCH(QColor, colour);

    PageScene scene;
    scene.setPageSize(QSizeF(5000, 4000));
    scene.setPageViewMode(pageView);
    const QImage image = paintPass(scene, exposed, 1.0, false);
    // At one pixel a page unit the offset from the exposed corner is the pixel itself: (-80, 500)
    // - (-100, 400) gives (20, 100).
    const QPoint pixel = (probe - exposed.topLeft()).toPoint();
    QCOMPARE(image.pixelColor(pixel), colour);
    // The whole picture is compared here, not just the probe. Its left edge, x = -3000, is a
    // multiple of 1000, so a grid line drawn outside the page would show. QByteArray makes this a
    // comparison of text instead of pointers.
    if (QTest::currentDataTag() == QByteArray("exposed wholly on the desk")) {
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                QCOMPARE(image.pixelColor(x, y), colour);
    }
}

// With page view off the grid runs over the whole exposed area, also left of and above
// the page; its end points are cut toward zero.
void TestScene::gridWithPageViewOff()
{
    PageScene scene;
    scene.setPageSize(QSizeF(5000, 4000));
    scene.setPageViewMode(false);
    const QList<RecordedOp> ops = recordPass(scene, QRectF(-2500.5, -1500.5, 2000, 3020.9), false);
    // The area is grown by 10 units on each side: it starts at -2510.5 and -1510.5 and ends at
    // -490.5 and 1530.4. Cut toward zero, these give the line ends -2510, -1510, -490 and 1530
    // used below.
    QCOMPARE(ops.at(0).rect, QRectF(-2510.5, -1510.5, 2020, 3040.9));
    QCOMPARE(ops.at(0).brush.color(), QColor(Qt::white));
    QVERIFY(withPen(ops, QColor(100, 100, 100)).isEmpty());
    for (const RecordedOp &op : ops)
        QVERIFY(op.brush.style() == Qt::NoBrush || op.brush.color() != QColor(100, 100, 100));

    QList<QLineF> grid;
    for (const RecordedOp &op : withPen(ops, QColor(220, 220, 220)))
        grid.append(op.line);
    // The line at x = 0 is expected as well, although the area already ends at -490.5.
    for (int x : {0, -1000, -2000})
        QVERIFY2(grid.contains(QLineF(x, -1510, x, 1530)), qPrintable(QString::number(x)));
    for (int y : {0, -1000, 1000})
        QVERIFY2(grid.contains(QLineF(-2510, y, -490, y)), qPrintable(QString::number(y)));
    // The next multiples outward, x = -3000 and y = 2000, lie outside the area and must be absent.
    QVERIFY(!grid.contains(QLineF(-3000, -1510, -3000, 1530)));
    QVERIFY(!grid.contains(QLineF(-2510, 2000, -490, 2000)));
}

void TestScene::selectionMarks_data()
{
    QTest::addColumn<QList<int>>("selected");
    QTest::addColumn<QRectF>("storedFrame");
    QTest::addColumn<int>("handles");
    QTest::addColumn<QRectF>("dashed");

    // The null rectangle serves twice: as a stored frame it means none is set, as the expected
    // dashed frame it means none is drawn.
    const QRectF none;
    QTest::newRow("nothing selected") << QList<int>{} << none << 0 << none;
    QTest::newRow("one plain item") << QList<int>{0} << none << 8 << none;
    QTest::newRow("one item with a stored frame")
        << QList<int>{0} << QRectF(100, 200, 300, 400) << 0 << QRectF(100, 200, 300, 400);
    // The frame joins both boxes: x from 1000 to 5000 and y from 1000 to 3500, so 4000 x 2500. The
    // third item is not selected and must not widen it.
    QTest::newRow("two items, third far away")
        << QList<int>{0, 1} << none << 0 << QRectF(1000, 1000, 4000, 2500);
    QTest::newRow("stored frame with nothing selected")
        << QList<int>{} << QRectF(-50, -60, 70, 80) << 0 << QRectF(-50, -60, 70, 80);
    // A rectangle without height is empty though not null, so a width alone does not suppress the
    // eight squares.
    QTest::newRow("stored frame without height counts as empty")
        << QList<int>{0} << QRectF(100, 200, 300, 0) << 8 << none;
}

void TestScene::selectionMarks()
{
    QFETCH(QList<int>, selected);
    QFETCH(QRectF, storedFrame);
    QFETCH(int, handles);
    QFETCH(QRectF, dashed);

    PageScene scene;
    scene.setPageSize(QSizeF(21000, 29700));
    // The selected column holds indexes into this list. All items are red, so the blue and grey of
    // the marks cannot come from an item.
    const QList<CSealBase *> seals = {
        sealAt(ST_JUXINX, QRectF(1000, 1000, 2000, 1000), Qt::red),
        sealAt(ST_ELLIPSEX, QRectF(4000, 2500, 1000, 1000), Qt::red),
        sealAt(ST_JUXINX, QRectF(15000, 20000, 1000, 1000), Qt::red)};
    for (CSealBase *seal : seals)
        scene.addItem(seal);
    for (int index : selected)
        seals.at(index)->setSelected(true);
    scene.setSelectRcKuang(storedFrame);

    const QList<RecordedOp> ops = recordPass(scene, QRectF(0, 0, 21000, 29700), true);
    QVERIFY(ops.first().hints.testFlag(QPainter::Antialiasing));
    const QList<RecordedOp> blue = withPen(ops, kHandleBlue);
    const QList<RecordedOp> grey = withPen(ops, kFrameGrey);
    QCOMPARE(blue.size(), handles);
    for (const RecordedOp &op : blue) {
        QCOMPARE(op.pen.widthF(), 10.0);
        QCOMPARE(op.pen.style(), Qt::SolidLine);
        QCOMPARE(op.rect.size(), QSizeF(200, 200));
    }
    if (dashed.isNull()) {
        QVERIFY(grey.isEmpty());
    } else {
        QCOMPARE(grey.size(), 1);
        QCOMPARE(grey.first().kind, RecordedOp::Rect);
        QCOMPARE(grey.first().rect, dashed);
        QCOMPARE(grey.first().pen.style(), Qt::DashLine);
        QCOMPARE(grey.first().pen.widthF(), 10.0);
        QCOMPARE(grey.first().brush.style(), Qt::NoBrush);
    }
    // The marks come after every item.
    bool markSeen = false;
    // Once the first mark appears, every later operation must be a mark too. An item painted after
    // the marks could cover them.
    for (const RecordedOp &op : ops) {
        const bool mark = op.pen.color() == kHandleBlue || op.pen.color() == kFrameGrey;
        markSeen = markSeen || mark;
        if (markSeen)
            QVERIFY(mark);
    }
}

// The squares of a single selection, in drawing order; the bottom-left one sits on the
// corner cut to whole page units. A selected group shows them too.
void TestScene::handleSquares()
{
    PageScene scene;
    // The fractions are needed: with whole numbers, a corner cut to whole units would look the
    // same as an uncut one. The box ends at 7000.3 and 5000.3.
    CSealBase *seal = sealAt(ST_JUXINX, QRectF(2999.7, 2999.7, 4000.6, 2000.6), Qt::red);
    scene.addItem(seal);
    seal->setSelected(true);
    const QRectF box = seal->GetSealRect();
    QCOMPARE(box.left(), 2999.7);
    QCOMPARE(box.bottom(), 5000.3);

    // Each square is 200 wide and centred on its point, so 100 is taken off: 2999.7 gives 2899.7
    // and the middle, 5000, gives 4900. The bottom-left corner is first cut from (2999.7, 5000.3)
    // to (2999, 5000), which gives (2899, 4900).
    const QList<QRectF> expected = {
        QRectF(2899.7, 2899.7, 200, 200), QRectF(4900, 2899.7, 200, 200),
        QRectF(6900.3, 2899.7, 200, 200), QRectF(6900.3, 3900, 200, 200),
        QRectF(6900.3, 4900.3, 200, 200), QRectF(4900, 4900.3, 200, 200),
        QRectF(2899, 4900, 200, 200),     QRectF(2899.7, 3900, 200, 200)};
    QList<QRectF> drawn = rectsOf(withPen(recordPass(scene, QRectF(0, 0, 9000, 9000), true),
                                          kHandleBlue));
    QCOMPARE(drawn.size(), 8);
    for (int i = 0; i < 8; ++i) {
        // Positions pass through millimetres and back, so they are compared with a small
        // tolerance.
        QVERIFY2(qAbs(drawn.at(i).x() - expected.at(i).x()) < 1e-6
                     && qAbs(drawn.at(i).y() - expected.at(i).y()) < 1e-6
                     && drawn.at(i).size() == expected.at(i).size(),
                 qPrintable(QString("square %1").arg(i)));
    }
    QCOMPARE(CMyScene::selFlagRects(box).size(), 8);

    // A group selected alone: squares around the group's bounds, not its members'.
    seal->setSelected(false);
    auto *group = new CZhuHeSeal(nullptr);
    group->addToGroup({sealAt(ST_JUXINX, QRectF(10000, 10000, 1000, 1000), Qt::red),
                       sealAt(ST_JUXINX, QRectF(12000, 11000, 1000, 1000), Qt::red)});
    group->setFlags(QGraphicsItem::ItemIsSelectable);
    scene.addItem(group);
    group->setSelected(true);
    drawn = rectsOf(withPen(recordPass(scene, QRectF(0, 0, 20000, 20000), true), kHandleBlue));
    QCOMPARE(drawn.size(), 8);
    QCOMPARE(drawn.first(), QRectF(9900, 9900, 200, 200));
    // The members together span 10000 to 13000 across and 10000 to 12000 down. Index 4 is the
    // bottom-right square, so it starts at 12900, 11900.
    QCOMPARE(drawn.at(4), QRectF(12900, 11900, 200, 200));
}

// Topmost in the toolkit's order is drawn first, so the item added first is painted
// last and covers the one added after it.
void TestScene::itemsInStackingOrder()
{
    PageScene scene;
    scene.setPageSize(QSizeF(6000, 6000));
    const QColor first(0, 160, 0);
    const QColor later(200, 0, 200);
    CSealBase *a = sealAt(ST_STARX, QRectF(1000, 1000, 3000, 3000), first);
    CSealBase *b = sealAt(ST_STARX, QRectF(1500, 1500, 3000, 3000), later);
    scene.addItem(a);
    scene.addItem(b);

    const QList<RecordedOp> ops = recordPass(scene, QRectF(0, 0, 6000, 6000), true);
    int lastLater = -1;
    int firstFirst = -1;
    for (int i = 0; i < ops.size(); ++i) {
        // An operation counts by its pen colour if it has an outline, otherwise by its fill, so
        // the test holds for an outlined and for a filled star.
        const QColor c = ops.at(i).pen.style() != Qt::NoPen ? ops.at(i).pen.color()
                                                             : ops.at(i).brush.color();
        if (c == later)
            lastLater = i;
        if (c == first && firstFirst < 0)
            firstFirst = i;
    }
    // Both colours must have been found, because the comparison below means nothing with a -1.
    QVERIFY(lastLater >= 0 && firstFirst >= 0);
    QVERIFY(lastLater < firstFirst);

    // In pixels: the centre of the overlap shows the item added first.
    const QImage image = paintPass(scene, QRectF(0, 0, 6000, 6000), 0.05, true);
    // The stars' boxes overlap from 1500 to 4000; the centre, 2750, times 0.05 is 137.5, so pixel
    // 137.
    const QColor centre = image.pixelColor(137, 137);
    QCOMPARE(centre, first);
}

void TestScene::groupMemberDrawnOnce()
{
    const QColor memberColour(0, 90, 200);
    // The same ellipse drawn alone gives the number of operations in its colour that one drawing
    // takes; the scene must reach exactly that number.
    CSealBase *alone = sealAt(ST_ELLIPSEX, QRectF(1000, 1000, 2000, 1500), memberColour);
    RecordingPaintDevice single;
    {
        QPainter painter(&single);
        alone->DrawObject(&painter);
    }
    const int perDrawing = int(withPen(single.ops(), memberColour).size());
    QVERIFY(perDrawing > 0);
    // This seal was never added to a scene or a group, so nothing else deletes it.
    delete alone;

    PageScene scene;
    auto *group = new CZhuHeSeal(nullptr);
    group->addToGroup({sealAt(ST_ELLIPSEX, QRectF(1000, 1000, 2000, 1500), memberColour),
                       sealAt(ST_JUXINX, QRectF(4000, 1000, 1000, 1000), Qt::red)});
    scene.addItem(group);
    // The scene lists the group and both members. A pass that drew each listed item as well as the
    // group's contents would paint the members twice.
    QCOMPARE(scene.items().size(), 3);
    const QList<RecordedOp> ops = recordPass(scene, QRectF(0, 0, 9000, 9000), true);
    QCOMPARE(int(withPen(ops, memberColour).size()), perDrawing);
}

void TestScene::removeItemKeepsItem()
{
    CMyScene scene;
    auto *group = new CZhuHeSeal(nullptr);
    CSealBase *member = sealAt(ST_JUXINX, QRectF(0, 0, 1000, 1000), Qt::red);
    group->addToGroup({member});
    scene.addItem(group);
    // In Qt, removing an item hands it back to the caller with its children still attached. The
    // test therefore deletes the group itself, and the member goes with it.
    scene.removeItem(group);
    QVERIFY(scene.items().isEmpty());
    QVERIFY(!group->scene());
    QCOMPARE(member->parentItem(), group);
    scene.removeItem(nullptr);
    delete group;
}

// A page with a few seals, one selected, for people to look at.
void TestScene::pageWithSealsPicture()
{
    PageScene scene;
    scene.setPageSize(QSizeF(21000, 14800));
    const struct { SEAL_TYPE type; QPointF centreMm; } placed[] = {
        {ST_YUANG, {50, 50}}, {ST_ELLIPSE, {120, 50}}, {ST_SIZIF, {175, 45}},
        {ST_TABLE, {60, 115}}, {ST_STARX, {130, 110}}, {ST_SHUPWENZI, {165, 125}}};
    QList<CSealBase *> seals;
    for (const auto &entry : placed) {
        auto *seal = dynamic_cast<CSealBase *>(createSeal(entry.type));
        QVERIFY(seal);
        seal->SetCenterPt(entry.centreMm);
        seal->setFlags(QGraphicsItem::ItemIsSelectable);
        scene.addItem(seal);
        seals.append(seal);
    }
    seals.at(1)->setSelected(true);

    // The view shows 1000 units of desk around the page: 23000 x 16800 at 0.05 is the 1150 x 840
    // of the image.
    const QRectF exposed(-1000, -1000, 23000, 16800);
    QImage image(1150, 840, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.scale(0.05, 0.05);
    painter.translate(1000, 1000);
    // The background must come first: it fills the whole area, and the items are painted by the
    // foreground pass.
    scene.drawBackground(&painter, exposed);
    scene.drawForeground(&painter, exposed);
    painter.end();
    const QString path = QDir(sealTestOutputDir()).filePath("scene_page.png");
    QVERIFY(image.save(path));

    // Desk in the corner, white page, red ink at the round seal's ring (top edge).
    QCOMPARE(image.pixelColor(10, 10), QColor(100, 100, 100));
    // Pixel (75, 725) is page point (500, 13500), halfway between grid lines.
    QCOMPARE(image.pixelColor(75, 725), QColor(Qt::white));
    const QRectF ring = seals.at(0)->GetSealRect();
    bool ink = false;
    // Searches 3 pixels, or 60 page units, above and below the computed edge, since pen width and
    // smoothing can move the ink off the exact row. One red pixel is enough.
    for (int dy = -3; dy <= 3 && !ink; ++dy) {
        const QColor c = image.pixelColor(qRound((ring.center().x() + 1000) * 0.05),
                                          qRound((ring.top() + 1000) * 0.05) + dy);
        ink = c.red() > 150 && c.green() < 100 && c.blue() < 100;
    }
    QVERIFY(ink);
}

SEAL_TEST_MAIN(TestScene)
#include "tst_scene.moc"
