// The three text items: horizontal, ring and free slanted text. Defaults, layout of the
// sample texts, resizing, the slant of the free text, its own placement, the stream and
// copies, and a look at them at 600 dpi.
#include "core/CSealBase.h"
#include "core/SealFactory.h"
#include "seals/CHuanPWenZiSeal.h"
#include "seals/CRenYWenZiSeal.h"
#include "seals/CShuPWenZiSeal.h"
#include "support/RecordingPaintDevice.h"
#include "support/sealtest.h"

#include <QDataStream>
#include <QDir>
#include <QPainter>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

namespace {

QByteArray bodyBytes(const CSealBase &item)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    item.serialize(out);
    return bytes;
}

template <class T>
std::unique_ptr<T> readBack(const T &source)
{
    const QByteArray bytes = bodyBytes(source);
    auto target = std::make_unique<T>(QString());
    QDataStream in(bytes);
    target->deserialize(in, 3);
    if (in.status() != QDataStream::Ok || !in.atEnd())
        return nullptr;
    return target;
}

bool near(double a, double b, double tolerance)
{
    return std::fabs(a - b) <= tolerance;
}

bool near(QPointF a, QPointF b, double tolerance)
{
    return near(a.x(), b.x(), tolerance) && near(a.y(), b.y(), tolerance);
}

// Glyph fills recorded for one drawing.
int glyphFills(CSealBase &item)
{
    RecordingPaintDevice device;
    {
        QPainter painter(&device);
        item.DrawObject(&painter);
    }
    return int(device.fills().size());
}

} // namespace

class TstTextItems : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();

    void defaults_data();
    void defaults();
    void constructorText();
    void horizontalSampleLayout();
    void ringSampleLayout();
    void freeSampleLayout();
    void freeLatinRightToLeft();
    void drawsOnlyTheRun();

    void resizeHorizontalAndRing();
    void resizeFreeLaysAlongNewDiagonal();
    void changeSlant_data();
    void changeSlant();
    void setRunOnFreeText();

    void streamKeepsPlacements();
    void copyKeepsPlacements();

    void lookAtThem();
};

void TstTextItems::init()
{
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
}

void TstTextItems::defaults_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QSizeF>("frame");
    QTest::addColumn<QSizeF>("zi");
    QTest::addColumn<bool>("hengPai");
    QTest::addColumn<bool>("huanPai");
    QTest::addColumn<bool>("artAtTop");
    QTest::addColumn<double>("span");
    QTest::addColumn<QString>("text");
    QTest::newRow("水平文字") << 35 << QSizeF(70, 6.5) << QSizeF(6, 6.5) << true << false
                             << false << 235.0 << QStringLiteral("江屿青禾应用软件公司");
    QTest::newRow("环排文字") << 36 << QSizeF(42, 39) << QSizeF(4.5, 7.5) << false << true
                             << true << 235.0 << QStringLiteral("江屿青禾应用软件公司");
    QTest::newRow("任意文字") << 37 << QSizeF(42, 42) << QSizeF(4.5, 6.5) << true << true
                             << false << 45.0 << QStringLiteral("江屿青禾软件公司");
}

void TstTextItems::defaults()
{
    QFETCH(int, type);
    QFETCH(QSizeF, frame);
    QFETCH(QSizeF, zi);
    QFETCH(bool, hengPai);
    QFETCH(bool, huanPai);
    QFETCH(bool, artAtTop);
    QFETCH(double, span);
    QFETCH(QString, text);
    std::unique_ptr<CSealBase> item(dynamic_cast<CSealBase *>(createSeal(SEAL_TYPE(type))));
    QVERIFY(item);
    QCOMPARE(int(item->mainKuang.kuangType), int(KUANG_JUXING));
    QCOMPARE(item->mainKuang.dWidth, frame.width());
    QCOMPARE(item->mainKuang.dHeight, frame.height());
    QCOMPARE(item->mainKuang.dLineWidth, 1.0);
    CWenZi *run = item->GetDiYiWenZiPtr();
    QVERIFY(run);
    QCOMPARE(run->strText, text);
    QCOMPARE(run->dWidth, frame.width());
    QCOMPARE(run->dHeight, frame.height());
    QCOMPARE(run->dZiWidth, zi.width());
    QCOMPARE(run->dZiHeight, zi.height());
    QCOMPARE(run->bHengPai, hengPai);
    QCOMPARE(run->bHuanPai, huanPai);
    QCOMPARE(run->bArtAtTop, artAtTop);
    QCOMPARE(run->dHuanPaiJiao, span);
    QCOMPARE(run->bLetToRight, true);
    QCOMPARE(run->dXOffset, 0.0);
    QCOMPARE(run->dYOffset, 0.0);
    QCOMPARE(run->strFontName, QStringLiteral("SimSong"));
    // The free text places its characters at once; the others when first drawn.
    QCOMPARE(run->bPtsValid, type == 37);
    QCOMPARE(run->lstZiPt.size(), type == 37 ? qsizetype(8) : qsizetype(0));
}

void TstTextItems::constructorText()
{
    CShuPWenZiSeal horizontal(QStringLiteral("测试"));
    QCOMPARE(horizontal.diYiWenZi.strText, QStringLiteral("测试"));
    CHuanPWenZiSeal ring(QStringLiteral("环"));
    QCOMPARE(ring.diYiWenZi.strText, QStringLiteral("环"));
    CRenYWenZiSeal free(QStringLiteral("斜写"));
    QCOMPARE(free.diYiWenZi.strText, QStringLiteral("斜写"));
    QCOMPARE(free.diYiWenZi.lstZiPt.size(), qsizetype(2));
}

void TstTextItems::horizontalSampleLayout()
{
    // Ten characters 6 mm wide on 70 mm: 10 mm shared by 11 gaps of 0.90909 mm, the
    // baseline half a character height below the centre line.
    CShuPWenZiSeal item{QString()};
    QCOMPARE(glyphFills(item), 10);
    const QList<CWenZiPt> &pts = item.diYiWenZi.lstZiPt;
    QCOMPARE(pts.size(), qsizetype(10));
    for (int i = 0; i < 10; ++i) {
        QVERIFY(near(pts.at(i).ptPos, QPointF(-3500 + 90.90909 + i * 690.90909, 325), 1e-3));
        QCOMPARE(pts.at(i).dAngle, 0.0);
    }
}

void TstTextItems::ringSampleLayout()
{
    // The upper arc of the 42 x 39 mm ellipse, read from left to right, symmetric about
    // the vertical axis.
    CHuanPWenZiSeal item{QString()};
    QCOMPARE(glyphFills(item), 10);
    const QList<CWenZiPt> &pts = item.diYiWenZi.lstZiPt;
    QCOMPARE(pts.size(), qsizetype(10));
    // Clockwise over the top: every character turned a little further than the one
    // before, the first on the left, the last on the right.
    for (int i = 1; i < 10; ++i) {
        const double step = std::fmod(pts.at(i).dAngle - pts.at(i - 1).dAngle + 360, 360);
        QVERIFY(step > 10 && step < 40);
    }
    QVERIFY(pts.first().ptPos.x() < -1000);
    QVERIFY(pts.last().ptPos.x() > 1000);
    // The middle characters stand at the top, their feet a character height (7.5 mm)
    // inside the 19.5 mm half-height.
    const double top = std::min(pts.at(4).ptPos.y(), pts.at(5).ptPos.y());
    QVERIFY(top < -1150 && top > -1951);
    // The span reaches 117.5 degrees either side of the top: the ends are below the
    // centre line.
    QVERIFY(pts.first().ptPos.y() > 0);
    QVERIFY(pts.last().ptPos.y() > 0);
}

void TstTextItems::freeSampleLayout()
{
    // Eight characters 4.5 mm wide on the diagonal of the 42 mm box, shifted half a
    // character height to the lower right: the line runs from (-1870.19, 2329.81) to
    // (2329.81, -1870.19), 5939.70 long, in 9 gaps of 259.966.
    CRenYWenZiSeal item{QString()};
    const QList<CWenZiPt> &pts = item.diYiWenZi.lstZiPt;
    QCOMPARE(pts.size(), qsizetype(8));
    QVERIFY(near(pts.first().ptPos, QPointF(-1686.366, 2145.986), 0.01));
    QVERIFY(near(pts.last().ptPos, QPointF(1827.788, -1368.168), 0.01));
    for (const CWenZiPt &pt : pts)
        QVERIFY(near(pt.dAngle, -45.0, 1e-4));
    QCOMPARE(glyphFills(item), 8);
}

void TstTextItems::freeLatinRightToLeft()
{
    // Word placement: left to right the first word starts at the lower left; right to
    // left the first word lies at the upper-right end.
    CRenYWenZiSeal item(QStringLiteral("Seal Works"));
    const QList<CWenZiPt> forward = item.diYiWenZi.lstZiPt;
    QCOMPARE(forward.size(), qsizetype(10));
    QVERIFY(forward.first().ptPos.x() < -1000 && forward.first().ptPos.y() > 1000);
    QVERIFY(forward.last().ptPos.x() > 1000 && forward.last().ptPos.y() < -1000);

    CWenZi run = item.diYiWenZi;
    run.bLetToRight = false;
    QVERIFY(item.SetDiYiWenZi(run));
    const QList<CWenZiPt> &back = item.diYiWenZi.lstZiPt;
    QCOMPARE(back.size(), qsizetype(10));
    QVERIFY(back.first().ptPos.x() > 1000 && back.first().ptPos.y() < -1000);
    QVERIFY(back.last().ptPos.x() < -1000 && back.last().ptPos.y() > 1000);
    // Along the line, in page units from the start of the line: centres mirrored.
    const QPointF start = forward.first().ptPos;
    QVERIFY(QLineF(start, back.first().ptPos).length() > QLineF(start, back.last().ptPos).length());
}

void TstTextItems::drawsOnlyTheRun()
{
    // No frame, no other element: with an empty text nothing is drawn at all.
    for (int type : {35, 36, 37}) {
        std::unique_ptr<CSealBase> item(dynamic_cast<CSealBase *>(createSeal(SEAL_TYPE(type))));
        CWenZi run;
        QVERIFY(item->GetDiYiWenZi(run));
        run.strText.clear();
        QVERIFY(item->SetDiYiWenZi(run));
        RecordingPaintDevice device;
        {
            QPainter painter(&device);
            item->DrawObject(&painter);
        }
        QVERIFY2(device.ops().isEmpty(), qPrintable(QString::number(type)));
    }
}

void TstTextItems::resizeHorizontalAndRing()
{
    CShuPWenZiSeal horizontal{QString()};
    horizontal.sealImg = QImage(4, 4, QImage::Format_ARGB32);
    horizontal.SetSize(10000, 1000);
    QCOMPARE(horizontal.mainKuang.dWidth, 100.0);
    QCOMPARE(horizontal.mainKuang.dHeight, 10.0);
    QCOMPARE(horizontal.diYiWenZi.dWidth, 100.0);
    QCOMPARE(horizontal.diYiWenZi.dHeight, 10.0);
    QVERIFY(horizontal.sealImg.isNull());
    // Laid out again at once: 40 mm of free length in 11 gaps.
    QVERIFY(horizontal.diYiWenZi.bPtsValid);
    QCOMPARE(horizontal.diYiWenZi.lstZiPt.size(), qsizetype(10));
    QVERIFY(near(horizontal.diYiWenZi.lstZiPt.first().ptPos, QPointF(-5000 + 363.63636, 325),
                 1e-3));

    CHuanPWenZiSeal ring{QString()};
    ring.SetSize(6000, 3000);
    QCOMPARE(ring.diYiWenZi.dWidth, 60.0);
    QCOMPARE(ring.diYiWenZi.dHeight, 30.0);
    QVERIFY(ring.diYiWenZi.bPtsValid);
    QCOMPARE(ring.diYiWenZi.lstZiPt.size(), qsizetype(10));
    QVERIFY(ring.diYiWenZi.lstZiPt.first().ptPos.x() < -1500);
    QVERIFY(ring.diYiWenZi.lstZiPt.last().ptPos.x() > 1500);
}

// A resize of the free text lays its characters along the new diagonal at the next
// drawing, and a noise raster of the old size is not shown again.
void TstTextItems::resizeFreeLaysAlongNewDiagonal()
{
    CRenYWenZiSeal item{QString()};
    item.SetNoice(5);
    glyphFills(item);
    QVERIFY(!item.sealImg.isNull());
    item.SetSize(6000, 2000);
    QCOMPARE(item.mainKuang.dWidth, 60.0);
    QCOMPARE(item.mainKuang.dHeight, 20.0);
    QCOMPARE(item.diYiWenZi.dWidth, 60.0);
    QCOMPARE(item.diYiWenZi.dHeight, 20.0);
    QVERIFY(!item.diYiWenZi.bPtsValid);
    QVERIFY(item.sealImg.isNull());

    item.SetNoice(0);
    glyphFills(item);
    QVERIFY(item.diYiWenZi.bPtsValid);
    // -atan2(20, 60): the slope of the new 60 x 20 mm diagonal.
    QVERIFY(near(item.diYiWenZi.lstZiPt.first().dAngle, -18.43495, 1e-4));
    // The characters run from the lower left quarter to the upper right one of the new box.
    const QPointF first = item.diYiWenZi.lstZiPt.first().ptPos;
    const QPointF last = item.diYiWenZi.lstZiPt.last().ptPos;
    QVERIFY2(first.x() < -1500 && first.y() > 0 && first.y() < 1500, qPrintable(QString::number(first.y())));
    QVERIFY2(last.x() > 1500 && last.y() < 0 && last.y() > -1500, qPrintable(QString::number(last.y())));
}

void TstTextItems::changeSlant_data()
{
    QTest::addColumn<double>("angle");
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("height");
    QTest::newRow("30") << 30.0 << 51.43928 << 29.69848;
    QTest::newRow("0 raised to the character height") << 0.0 << 59.39697 << 6.5;
    QTest::newRow("135 as 45") << 135.0 << 42.0 << 42.0;
    QTest::newRow("90") << 90.0 << 6.5 << 59.39697;
    QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN() << 6.5 << 6.5;
}

void TstTextItems::changeSlant()
{
    QFETCH(double, angle);
    QFETCH(double, width);
    QFETCH(double, height);
    CRenYWenZiSeal item{QString()};
    item.ChangeQinJ(angle);
    if (std::isnan(angle))
        QVERIFY(std::isnan(item.diYiWenZi.dHuanPaiJiao));
    else
        QCOMPARE(item.diYiWenZi.dHuanPaiJiao, angle);
    QVERIFY(near(item.mainKuang.dWidth, width, 1e-4));
    QVERIFY(near(item.mainKuang.dHeight, height, 1e-4));
    QCOMPARE(item.diYiWenZi.dWidth, item.mainKuang.dWidth);
    QCOMPARE(item.diYiWenZi.dHeight, item.mainKuang.dHeight);
    QVERIFY(!item.diYiWenZi.bPtsValid);
    // Drawn, the characters are placed along the new diagonal.
    QCOMPARE(glyphFills(item), 8);
    QVERIFY(item.diYiWenZi.bPtsValid);
    const double slope = -std::atan2(item.mainKuang.dHeight, item.mainKuang.dWidth) * 180 / M_PI;
    QVERIFY(near(item.diYiWenZi.lstZiPt.first().dAngle, slope, 1e-3));
}

void TstTextItems::setRunOnFreeText()
{
    CRenYWenZiSeal item{QString()};
    item.sealImg = QImage(4, 4, QImage::Format_ARGB32);
    // The same slant keeps the frame; the run comes in as given, placed at once.
    CWenZi run = item.diYiWenZi;
    run.strText = QStringLiteral("新文字");
    run.bHuanPai = false;
    run.bPtsValid = false;
    QVERIFY(item.SetDiYiWenZi(run));
    QCOMPARE(item.mainKuang.dWidth, 42.0);
    QCOMPARE(item.mainKuang.dHeight, 42.0);
    QVERIFY(item.diYiWenZi.bHuanPai);
    QVERIFY(item.diYiWenZi.bPtsValid);
    QCOMPARE(item.diYiWenZi.lstZiPt.size(), qsizetype(3));
    QVERIFY(item.sealImg.isNull());

    // A slant that differs only beyond single precision counts as the same.
    run = item.diYiWenZi;
    run.dHuanPaiJiao = 45.000000000001;
    QVERIFY(item.SetDiYiWenZi(run));
    QCOMPARE(item.mainKuang.dWidth, 42.0);

    // Another slant turns the frame, with the new run's character height as minimum.
    run.dHuanPaiJiao = 0;
    run.dZiHeight = 8;
    QVERIFY(item.SetDiYiWenZi(run));
    QVERIFY(near(item.mainKuang.dWidth, 59.39697, 1e-4));
    QCOMPARE(item.mainKuang.dHeight, 8.0);
    QCOMPARE(item.diYiWenZi.dWidth, item.mainKuang.dWidth);
    QCOMPARE(item.diYiWenZi.dHeight, 8.0);
    QVERIFY(item.diYiWenZi.bPtsValid);
    QVERIFY(near(item.diYiWenZi.lstZiPt.first().dAngle, -7.67083, 1e-3));
}

void TstTextItems::streamKeepsPlacements()
{
    CShuPWenZiSeal horizontal{QString()};
    glyphFills(horizontal);
    horizontal.diYiWenZi.lstZiPt[2].ptOffset = QPointF(0.5, -0.25);
    CHuanPWenZiSeal ring(QStringLiteral("圆环"));
    ring.SetCenterPt(QPointF(10, 20));
    CRenYWenZiSeal free{QString()};
    free.ChangeQinJ(20);
    glyphFills(free);
    free.diYiWenZi.lstZiPt[0].dZiJiao = 15;

    const std::unique_ptr<CShuPWenZiSeal> h = readBack(horizontal);
    QVERIFY(h);
    QCOMPARE(bodyBytes(*h), bodyBytes(horizontal));
    QCOMPARE(h->diYiWenZi.lstZiPt.at(2).ptOffset, QPointF(0.5, -0.25));
    QCOMPARE(h->diYiWenZi.lstZiPt.size(), qsizetype(10));
    const std::unique_ptr<CHuanPWenZiSeal> r = readBack(ring);
    QVERIFY(r);
    QCOMPARE(bodyBytes(*r), bodyBytes(ring));
    QCOMPARE(r->GetCenterPt(), QPointF(10, 20));
    QCOMPARE(r->diYiWenZi.strText, QStringLiteral("圆环"));
    const std::unique_ptr<CRenYWenZiSeal> f = readBack(free);
    QVERIFY(f);
    QCOMPARE(bodyBytes(*f), bodyBytes(free));
    QCOMPARE(f->diYiWenZi.dHuanPaiJiao, 20.0);
    QCOMPARE(f->mainKuang.dWidth, free.mainKuang.dWidth);
    QCOMPARE(f->diYiWenZi.lstZiPt.at(0).dZiJiao, 15.0);

    // The text body is the run, then the base part.
    QByteArray runBytes;
    {
        QDataStream out(&runBytes, QIODevice::WriteOnly);
        free.diYiWenZi.serialize(out);
    }
    QByteArray baseBytes;
    {
        QDataStream out(&baseBytes, QIODevice::WriteOnly);
        free.CSealBase::serialize(out);
    }
    QCOMPARE(bodyBytes(free), runBytes + baseBytes);
}

void TstTextItems::copyKeepsPlacements()
{
    CRenYWenZiSeal free{QString()};
    free.diYiWenZi.lstZiPt[3].ptOffset = QPointF(1, 1);
    const std::unique_ptr<CSealBase> copy(CSealBase::Copy(&free));
    auto *copied = dynamic_cast<CRenYWenZiSeal *>(copy.get());
    QVERIFY(copied);
    QCOMPARE(copied->diYiWenZi.lstZiPt.size(), qsizetype(8));
    QCOMPARE(copied->diYiWenZi.lstZiPt.at(3).ptOffset, QPointF(1, 1));
    QVERIFY(copied->diYiWenZi.bPtsValid);
    QCOMPARE(bodyBytes(*copied), bodyBytes(free));
}

void TstTextItems::lookAtThem()
{
    // The three sample items at 600 dpi, positive above and negative below, on grey so
    // that white lettering shows.
    const QColor sheet(225, 225, 225);
    const double scale = 600 / 2540.0;
    QImage img(int(17000 * scale), int(22000 * scale), QImage::Format_ARGB32);
    img.fill(sheet);
    QList<CSealBase *> items;
    for (int neg = 0; neg < 2; ++neg) {
        auto *horizontal = new CShuPWenZiSeal(QString());
        horizontal->SetCenterPt(QPointF(45, 10 + neg * 110));
        auto *ring = new CHuanPWenZiSeal(QString());
        ring->SetCenterPt(QPointF(45, 45 + neg * 110));
        auto *free = new CRenYWenZiSeal(QString());
        free->SetCenterPt(QPointF(120, 45 + neg * 110));
        auto *turned = new CRenYWenZiSeal(QStringLiteral("Free text 2026"));
        turned->ChangeQinJ(20);
        turned->SetCenterPt(QPointF(80, 90 + neg * 110));
        items << horizontal << ring << free << turned;
    }
    for (int i = 4; i < 8; ++i)
        items.at(i)->SetYangSeal(false);
    {
        QPainter painter(&img);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(scale, scale);
        for (CSealBase *item : items)
            item->DrawObject(&painter);
    }
    QVERIFY(img.save(QDir(sealTestOutputDir()).filePath(QStringLiteral("textitems_sheet.png"))));
    // Ink in the boxes of the positive items, white in those of the negative ones.
    const double perMm = 600 / 25.4;
    for (int i = 0; i < items.size(); ++i) {
        const QRectF box = items.at(i)->GetSealRect();
        bool red = false;
        bool white = false;
        for (double x = box.left() / 100; x <= box.right() / 100; x += 0.1) {
            for (double y = box.top() / 100; y <= box.bottom() / 100; y += 0.1) {
                const QColor c = img.pixelColor(int(x * perMm), int(y * perMm));
                red = red || (c.red() > 200 && c.green() < 60);
                white = white || (c.red() > 250 && c.green() > 250 && c.blue() > 250);
            }
        }
        QCOMPARE(red, i < 4);
        QCOMPARE(white, i >= 4);
    }
    qDeleteAll(items);
}

SEAL_TEST_MAIN(TstTextItems)
#include "tst_textitems.moc"
