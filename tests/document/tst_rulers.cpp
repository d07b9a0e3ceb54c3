// Rulers beside the document view: ticks, numbers, bands and the mouse line, read from
// pixels of the rulers of a shown document window.
#include "core/SealFactory.h"
#include "document/CMyMdiSubWindow.h"
#include "document/CustomRulerWidget.h"
#include "core/CSealBase.h"
#include "support/sealtest.h"

#include <QScrollBar>

namespace {
// 96 logical dpi: 96 / 2540 pixels a page unit at 100 %.
constexpr double kPixelsPerUnit = 96.0 / 2540.0;

bool isBlack(QColor c)
{
    return c.red() < 90 && c.green() < 90 && c.blue() < 90;
}

// Antialiased digits: grey pixels clearly darker than the white band.
bool isInk(QColor c)
{
    return c.red() < 230 && qAbs(c.red() - c.green()) < 30 && qAbs(c.green() - c.blue()) < 30;
}

bool isBlue(QColor c)
{
    return c.red() < 60 && c.green() < 60 && c.blue() > 200;
}

bool isPink(QColor c)
{
    return c == QColor(255, 128, 192);
}

// Centres of the runs of black pixels along the ruler at the given row or column.
QList<double> tickCentres(const QImage &image, Qt::Orientation orientation, int across)
{
    QList<double> centres;
    const int length = orientation == Qt::Horizontal ? image.width() : image.height();
    int start = -1;
    for (int i = 0; i <= length; ++i) {
        const bool dark = i < length
                          && isBlack(orientation == Qt::Horizontal ? image.pixelColor(i, across)
                                                                   : image.pixelColor(across, i));
        if (dark && start < 0)
            start = i;
        if (!dark && start >= 0) {
            centres.append((start + i - 1) / 2.0);
            start = -1;
        }
    }
    return centres;
}

// Rows 0-9 (of a horizontal ruler) holding ink in the given columns: the upper part of a
// number, above every tick.
int inkHeight(const QImage &image, int left, int right)
{
    int top = -1;
    int bottom = -1;
    for (int y = 0; y < 10; ++y) { // above the 5 mm ticks
        for (int x = qMax(0, left); x <= qMin(image.width() - 1, right); ++x) {
            if (isInk(image.pixelColor(x, y))) {
                if (top < 0)
                    top = y;
                bottom = y;
            }
        }
    }
    return top < 0 ? 0 : bottom - top + 1;
}

struct Fixture
{
    CMyMdiSubWindow window;
    Fixture()
    {
        window.setPageSize(QSizeF(21000, 29700));
        window.resize(1000, 500);
        window.show();
    }
    QImage horiz() { return window.getHorizRuler()->grab().toImage(); }
    QImage vert() { return window.getVertRuler()->grab().toImage(); }
    QPointF origin() { return window.getView()->mapFromScene(QPointF(0, 0)); }
};
} // namespace

class TestRulers : public QObject
{
    Q_OBJECT

private slots:
    void thicknessAndSetters();
    void ticksAndNumbersAtFullSize();
    void zoomSpreadsTicksKeepsNumbers();
    void scrollingMovesTicks();
    void selectionBands();
    void mouseLine();
    void verticalRuler();
};

void TestRulers::thicknessAndSetters()
{
    Fixture f;
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    QCOMPARE(f.window.getHorizRuler()->height(), 20);
    QCOMPARE(f.window.getVertRuler()->width(), 20);
    CustomRulerWidget *ruler = f.window.getHorizRuler();
    QCOMPARE(ruler->getMousePos(), QPointF(-1, -1));
    QCOMPARE(ruler->getHoriZero(), 10);
    ruler->setScale(0.0f);
    ruler->setScale(-2.0f);
    QCOMPARE(ruler->getScale(), 1.0f);
    ruler->setScale(1.5f);
    QCOMPARE(ruler->getScale(), 1.5f);
    f.window.getView()->horizontalScrollBar()->setRange(0, 500);
    f.window.getView()->horizontalScrollBar()->setValue(37);
    QCOMPARE(ruler->getHoriZero(), 37);
}

void TestRulers::ticksAndNumbersAtFullSize()
{
    Fixture f;
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    const QImage image = f.horiz();
    image.save(sealTestOutputDir() + QStringLiteral("/ruler-100.png"));
    image.copy(int(f.origin().x()) - 10, 0, 240, 20)
        .scaled(960, 80)
        .save(sealTestOutputDir() + QStringLiteral("/ruler-100-detail.png"));
    const QList<double> ticks = tickCentres(image, Qt::Horizontal, 14);
    // 0 to 210 mm: 211 ticks, 3.78 pixels apart, the first at the page origin.
    QCOMPARE(ticks.size(), 211);
    const double ox = f.origin().x();
    QVERIFY(qAbs(ticks.first() - ox) <= 1.0);
    QVERIFY(qAbs(ticks.last() - (ox + 21000 * kPixelsPerUnit)) <= 1.0);
    // A number above every centimetre tick (0 to 21), none above the 5 mm ticks.
    for (int cm = 0; cm <= 21; ++cm) {
        const int x = int(ox + cm * 1000 * kPixelsPerUnit);
        QVERIFY2(inkHeight(image, x - 3, x + 10) > 3, qPrintable(QString::number(cm)));
    }
    const int five = int(ox + 500 * kPixelsPerUnit);
    QCOMPARE(inkHeight(image, five - 1, five + 1), 0);
    // White page band from row 3, ruler blue outside the page.
    QCOMPARE(image.pixelColor(int(ox + 250 * kPixelsPerUnit), 3), QColor(255, 255, 255));
    QCOMPARE(image.pixelColor(int(ox + 250 * kPixelsPerUnit), 2), QColor(144, 190, 245));
    QCOMPARE(image.pixelColor(int(ox) - 5, 10), QColor(144, 190, 245));
}

void TestRulers::zoomSpreadsTicksKeepsNumbers()
{
    Fixture f;
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    const QImage full = f.horiz();
    const double ox1 = f.origin().x();
    const QList<double> ticks1 = tickCentres(full, Qt::Horizontal, 14);
    f.window.setViewScale(2.0f);
    f.window.getView()->horizontalScrollBar()->setValue(0);
    const QImage doubled = f.horiz();
    doubled.save(sealTestOutputDir() + QStringLiteral("/ruler-200.png"));
    doubled.copy(0, 0, 240, 20).scaled(960, 80).save(sealTestOutputDir()
                                                     + QStringLiteral("/ruler-200-detail.png"));
    const double ox2 = f.origin().x();
    const QList<double> ticks2 = tickCentres(doubled, Qt::Horizontal, 14);
    QVERIFY(ticks2.size() > 50);
    const double spacing1 = (ticks1.last() - ticks1.first()) / (ticks1.size() - 1);
    const double spacing2 = (ticks2.last() - ticks2.first()) / (ticks2.size() - 1);
    QVERIFY(qAbs(spacing1 - 100 * kPixelsPerUnit) < 0.05);
    QVERIFY(qAbs(spacing2 - 200 * kPixelsPerUnit) < 0.05);
    // The "1" above 10 mm has the same height on screen at both zooms.
    const int x1 = int(ox1 + 1000 * kPixelsPerUnit);
    const int x2 = int(ox2 + 2000 * kPixelsPerUnit);
    const int h1 = inkHeight(full, x1 - 3, x1 + 8);
    const int h2 = inkHeight(doubled, x2 - 3, x2 + 8);
    QVERIFY(h1 > 3);
    QVERIFY(qAbs(h1 - h2) <= 1);

    f.window.setViewScale(0.5f);
    const QList<double> half = tickCentres(f.horiz(), Qt::Horizontal, 14);
    QVERIFY(half.size() > 150); // at 1.9 pixels apart neighbouring ticks may touch
}

void TestRulers::scrollingMovesTicks()
{
    Fixture f;
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    f.window.setViewScale(2.0f);
    QScrollBar *bar = f.window.getView()->horizontalScrollBar();
    bar->setValue(bar->minimum());
    const double before = f.origin().x();
    const QList<double> ticksBefore = tickCentres(f.horiz(), Qt::Horizontal, 14);
    bar->setValue(bar->minimum() + 100);
    QCOMPARE(f.origin().x(), before - 100);
    const QList<double> ticksAfter = tickCentres(f.horiz(), Qt::Horizontal, 14);
    // The tick of 50 mm moved 100 pixels left with the page.
    const double tick50 = before + 5000 * 2 * kPixelsPerUnit;
    auto nearest = [](const QList<double> &ticks, double x) {
        double best = 1e9;
        for (double t : ticks)
            best = qMin(best, qAbs(t - x));
        return best;
    };
    QVERIFY(nearest(ticksBefore, tick50) <= 1.0);
    QVERIFY(nearest(ticksAfter, tick50 - 100) <= 1.0);
}

void TestRulers::selectionBands()
{
    Fixture f;
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    // A 40 x 20 mm rectangle at (55, 60) mm: x 3500 to 7500, y 5000 to 7000 page units.
    auto *box = static_cast<CSealBase *>(createSeal(ST_JUXINX));
    box->SetSize(4000, 2000);
    box->SetCenterPt(QPointF(55, 60));
    QList<QGraphicsItem *> items{box};
    f.window.getView()->addSealItems(items);
    QVERIFY(!isPink(f.horiz().pixelColor(int(f.origin().x() + 5500 * kPixelsPerUnit), 8)));
    box->setSelected(true);
    f.window.updateView();
    const double ox = f.origin().x();
    const QImage h = f.horiz();
    QVERIFY(isPink(h.pixelColor(int(ox + 3500 * kPixelsPerUnit) + 1, 8)));
    QVERIFY(isPink(h.pixelColor(int(ox + 7500 * kPixelsPerUnit) - 1, 8)));
    QVERIFY(!isPink(h.pixelColor(int(ox + 3500 * kPixelsPerUnit) - 1, 8)));
    QVERIFY(!isPink(h.pixelColor(int(ox + 7500 * kPixelsPerUnit) + 2, 8)));
    QVERIFY(!isPink(h.pixelColor(int(ox + 5500 * kPixelsPerUnit), 2)));
    QVERIFY(!isPink(h.pixelColor(int(ox + 5500 * kPixelsPerUnit), 17)));

    const double oy = f.origin().y() + 20;
    const QImage v = f.vert();
    v.save(sealTestOutputDir() + QStringLiteral("/ruler-vertical.png"));
    QVERIFY(isPink(v.pixelColor(11, int(oy + 5000 * kPixelsPerUnit) + 1)));
    QVERIFY(isPink(v.pixelColor(11, int(oy + 7000 * kPixelsPerUnit) - 1)));
    QVERIFY(!isPink(v.pixelColor(11, int(oy + 5000 * kPixelsPerUnit) - 1)));
    QVERIFY(!isPink(v.pixelColor(11, int(oy + 7000 * kPixelsPerUnit) + 2)));
    QVERIFY(!isPink(v.pixelColor(1, int(oy + 6000 * kPixelsPerUnit))));
}

void TestRulers::mouseLine()
{
    Fixture f;
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    const double ox = f.origin().x();
    auto blueColumns = [](const QImage &image) {
        QList<int> columns;
        for (int x = 0; x < image.width(); ++x) {
            if (isBlue(image.pixelColor(x, 10)))
                columns.append(x);
        }
        return columns;
    };
    // Before the first move the line stands at -1 page unit, at the page origin.
    QList<int> columns = blueColumns(f.horiz());
    QCOMPARE(columns.size(), 1);
    QVERIFY(qAbs(columns.first() - ox) <= 1.0);
    emit f.window.getView()->MouseAtPageMove(QPointF(5000.7, 7000));
    columns = blueColumns(f.horiz());
    QCOMPARE(columns.size(), 1);
    QVERIFY(qAbs(columns.first() - (ox + 5000 * kPixelsPerUnit)) <= 1.0);
    // The line runs from row 4 to row 15 of the 20-pixel ruler.
    const QImage image = f.horiz();
    QVERIFY(isBlue(image.pixelColor(columns.first(), 4)));
    QVERIFY(isBlue(image.pixelColor(columns.first(), 15)));
    QVERIFY(!isBlue(image.pixelColor(columns.first(), 3)));
    QVERIFY(!isBlue(image.pixelColor(columns.first(), 16)));
}

void TestRulers::verticalRuler()
{
    Fixture f;
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    f.window.getView()->verticalScrollBar()->setValue(0);
    const QImage image = f.vert();
    const double oy = f.origin().y() + 20;
    const QList<double> ticks = tickCentres(image, Qt::Vertical, 14);
    // The page origin lies one ruler thickness below the view's, and the ticks keep
    // 3.78 pixels apart down to the visible end.
    QVERIFY(ticks.size() > 100);
    QVERIFY(qAbs(ticks.first() - oy) <= 1.0);
    const double spacing = (ticks.last() - ticks.first()) / (ticks.size() - 1);
    QVERIFY(qAbs(spacing - 100 * kPixelsPerUnit) < 0.05);
    QCOMPARE(image.pixelColor(1, int(oy) + 40), QColor(144, 190, 245));
    QCOMPARE(image.pixelColor(2, int(oy) + 41), QColor(255, 255, 255));
}

SEAL_TEST_MAIN(TestRulers)
#include "tst_rulers.moc"
