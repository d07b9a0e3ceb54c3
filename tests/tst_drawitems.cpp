// The drawing items without text of their own: vertical and slanted lines, arc, table,
// the six framed shapes, star and picture. Defaults, own stream fields, operators and
// setters, resizing, and the geometry they draw.
#include "core/CBianMa.h"
#include "core/CChenLine.h"
#include "core/CIcon.h"
#include "core/CSealBase.h"
#include "core/SealFactory.h"
#include "core/SealItemList.h"
#include "core/CWenZi.h"
#include "core/CZhuanLun.h"
#include "core/sealrandom.h"
#include "seals/CEllipseXSeal.h"
#include "seals/CHuXSeal.h"
#include "seals/CImageSeal.h"
#include "seals/CJuXinXSeal.h"
#include "seals/CLingXXSeal.h"
#include "seals/CQieJXSeal.h"
#include "seals/CRenYXSeal.h"
#include "seals/CSanJXSeal.h"
#include "seals/CShuZXSeal.h"
#include "seals/CStarXSeal.h"
#include "seals/CTableSeal.h"
#include "seals/CYuanJXSeal.h"
#include "support/RecordingPaintDevice.h"
#include "support/sealtest.h"

#include <QDataStream>
#include <QDir>
#include <QGraphicsScene>
#include <QPainter>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>
#include <memory>

namespace {

// The caller owns the new item. The cast gives null when the factory returns nothing or something
// that is not a CSealBase, and the tests below mostly use the result unchecked, so pass numbers
// the factory knows.
std::unique_ptr<CSealBase> makeSeal(int type)
{
    return std::unique_ptr<CSealBase>(dynamic_cast<CSealBase *>(createSeal(SEAL_TYPE(type))));
}

// Writes through the virtual serialize, so the bytes hold the kind's own fields and elements as
// well as the base part.
QByteArray bodyBytes(const CSealBase &item)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    item.serialize(out);
    return bytes;
}

// Calls the base class version by name and so leaves out what the kind adds. Subtracting this
// length from that of bodyBytes gives the size of the part a kind writes itself, which
// cutOwnFieldsFailCleanly uses.
QByteArray baseBytes(const CSealBase &item)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    item.CSealBase::serialize(out);
    return bytes;
}

// Takes anything with a const serialize(QDataStream &), such as a text run, a line, a band or a
// code run. shapeBodyOrder joins these pieces into the body it expects.
template <class Record>
QByteArray recordBytes(const Record &record)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    record.serialize(out);
    return bytes;
}

// Reads a body into a new item of the same kind; checks the stream took all of it.
std::unique_ptr<CSealBase> readBack(const CSealBase &source)
{
    const QByteArray bytes = bodyBytes(source);
    std::unique_ptr<CSealBase> target = makeSeal(source.iSealType);
    QDataStream in(bytes);
    target->deserialize(in, 3);
    // The two conditions catch opposite errors: a reader that wants more than was written ends
    // with a bad status, and one that takes less leaves bytes behind. Either way the caller gets
    // null, so test the result before using it.
    if (in.status() != QDataStream::Ok || !in.atEnd())
        return nullptr;
    return target;
}

// Records the item drawn at the origin of a painter in page units.
void record(RecordingPaintDevice &device, CSealBase &item)
{
    // The painter ends when it goes out of scope, before the caller looks at the ops. Recording
    // does not empty the device first: a test that draws twice on one device calls clear() in
    // between, or first() would still return the earlier drawing.
    QPainter painter(&device);
    item.DrawObject(&painter);
}

// The grey differs from the red ink and from the white ink of negative seals, so both can be told
// from empty sheet.
const QColor kSheet(225, 225, 225);

// The width is in page units, 100 to the millimetre, so a 0.3 mm line is looked up as 30. The
// tolerance takes up the small excess of widths that started as single precision, such as
// 0.30000001192092896 mm.
QList<QLineF> linesOfWidth(const RecordingPaintDevice &device, double width)
{
    QList<QLineF> lines;
    for (const RecordedOp &op : device.ops(RecordedOp::Line)) {
        if (qAbs(op.pen.widthF() - width) < 0.01)
            lines << op.line;
    }
    return lines;
}

// The tolerance applies to x and y separately and includes its limit, so the accepted area is a
// square around b rather than a circle.
bool near(QPointF a, QPointF b, double tolerance = 0.05)
{
    return qAbs(a.x() - b.x()) <= tolerance && qAbs(a.y() - b.y()) <= tolerance;
}

// Direction counts: p1 has to be the line's start. A line drawn from the other end does not match,
// which lets the tests fix the order of the end points too.
bool sameLine(const QLineF &line, QPointF p1, QPointF p2)
{
    return near(line.p1(), p1) && near(line.p2(), p2);
}

// Index of the first op stroked with the given pen width, or -1.
int firstStrokeOfWidth(const RecordingPaintDevice &device, double width)
{
    // Ops are kept in drawing order, so the index doubles as a position in that order.
    // shapeDrawingOrder compares these indexes, and -1 sorts before any real position.
    const QList<RecordedOp> &ops = device.ops();
    for (int i = 0; i < ops.size(); ++i) {
        if (ops.at(i).isStroked() && qAbs(ops.at(i).pen.widthF() - width) < 0.01)
            return i;
    }
    return -1;
}

// Renders items at 600 dpi on pale grey, so that white ink shows; positions in mm on a
// sheet of the given size.
QImage render(const QList<CSealBase *> &items, QSizeF sizeMm)
{
    // Page units are hundredths of a millimetre, 2540 to the inch, so one millimetre is 100 units
    // or about 23.62 pixels. A sheet 180 mm wide comes to 4251.97 and is cut to 4251 pixels.
    const double scale = 600 / 2540.0;
    QImage img(int(sizeMm.width() * 100 * scale), int(sizeMm.height() * 100 * scale),
               QImage::Format_ARGB32);
    img.fill(kSheet);
    QPainter painter(&img);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(scale, scale);
    for (CSealBase *item : items)
        item->DrawObject(&painter);
    return img;
}

QColor pixelAtMm(const QImage &img, double xMm, double yMm)
{
    // The same scale as in render, here per millimetre instead of per page unit: 1 mm lands at
    // 23.62 and reads pixel 23. If the resolution changes in one place, it has to change in the
    // other and in lookAtEveryKind.
    const double perMm = 600 / 25.4;
    return img.pixelColor(int(xMm * perMm), int(yMm * perMm));
}

bool isRed(const QColor &c)
{
    // Limits instead of an exact match let slightly blended red pass. The grey sheet and white ink
    // both fail on green and blue.
    return c.red() > 200 && c.green() < 80 && c.blue() < 80;
}

bool isSheet(const QColor &c)
{
    // The match is exact, so a pixel with the slightest trace of antialiased ink no longer counts
    // as sheet.
    return c == kSheet;
}

// A small picture for the picture item: a blue disc with a yellow bar on white.
QImage samplePicture()
{
    QImage img(120, 80, QImage::Format_ARGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(30, 60, 200));
    p.setPen(Qt::NoPen);
    // The disc's centre is (45, 40), and the bar painted afterwards starts at x = 60. pictureItem
    // reads exactly that pixel and expects plain blue, so moving either figure means changing that
    // test too.
    p.drawEllipse(QRectF(10, 5, 70, 70));
    p.setBrush(QColor(240, 200, 0));
    p.drawRect(QRectF(60, 30, 55, 20));
    return img;
}

} // namespace

class TstDrawItems : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();

    void ownFieldDefaults();
    void ownFieldsGoldenBytes_data();
    void ownFieldsGoldenBytes();
    void ownFieldsSurviveStreamAndCopy();
    void cutOwnFieldsFailCleanly();

    void straightLineOperators();
    void straightLineGeometry();
    void slantChange_data();
    void slantChange();
    void slantFromResize();
    void slantAssignment();

    void arcGeometry();
    void arcAssignmentAndSetters();

    void tableSeparators();
    void tableCountsOfOneOrLess_data();
    void tableCountsOfOneOrLess();
    void tableNegativeAndHugeCounts();
    void tableSettersAndAssignment();

    void shapeDefaults_data();
    void shapeDefaults();
    void shapeRunDefaults_data();
    void shapeRunDefaults();
    void shapeWidenedSingleValues();
    void newShapeDrawsOnlyItsFrame_data();
    void newShapeDrawsOnlyItsFrame();
    void shapeDrawingOrder_data();
    void shapeDrawingOrder();
    void shapeElementsWithoutPointers();
    void shapeBodyOrder();
    void shapeResize();

    void starDefaultsAndResize();
    void starPaths();
    void starAssignment();
    void hostileStarOutline_data();
    void hostileStarOutline();
    void hostilePlacement();
    void hostileEmblemBox_data();
    void hostileEmblemBox();
    void hostileStoredWidths_data();
    void hostileStoredWidths();
    void hostileStoredGeometry_data();
    void hostileStoredGeometry();
    void hostileStoredElements_data();
    void hostileStoredElements();
    void pictureItem();
    void pictureAssignmentAndStarFlag();
    void pictureEmblemLinesFollowTheFrame();
    void pictureBoxIsTheFrameExactly();

    void textureReplacesColour();
    void lookAtEveryKind();
    void largeItemsCutToTheView_data();
    void largeItemsCutToTheView();
};

void TstDrawItems::init()
{
    // The pattern matches any text, so a warning logged by the code under test fails the test even
    // if its comparisons hold. Such patterns apply to the test function being run, which is why
    // they are set in init(), called again before each test and data row.
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
}

void TstDrawItems::ownFieldDefaults()
{
    CRenYXSeal slant;
    QCOMPARE(slant.iQinJ, 45);
    // The getter is compared beside the public field, so that both ways of reading the slant
    // agree.
    QCOMPARE(slant.GetQinJ(), 45);
    QCOMPARE(slant.mainKuang.dWidth, 40.0);
    QCOMPARE(slant.mainKuang.dHeight, 40.0);

    CShuZXSeal vertical;
    QCOMPARE(vertical.mainKuang.dWidth, 1.0);
    QCOMPARE(vertical.mainKuang.dHeight, 40.0);
    QCOMPARE(vertical.mainKuang.dLineWidth, 1.0);

    CHuXSeal arc;
    QCOMPARE(arc.iStartJiao, 30);
    QCOMPARE(arc.iEndJiao, 150);
    QCOMPARE(arc.bArc, false);
    QCOMPARE(arc.mainKuang.dLineWidth, 1.2);

    CTableSeal table;
    // This is 0.3 held in single precision and widened to double. QCOMPARE allows a relative
    // difference of about 1e-12 for doubles, while plain 0.3 is off by about 4e-8, so the two must
    // not be exchanged.
    QCOMPARE(table.neiLineWidth, 0.30000001192092896);
    QCOMPARE(table.rowNum, 3);
    QCOMPARE(table.colNum, 4);
    QCOMPARE(table.mainKuang.dWidth, 60.0);
    QCOMPARE(table.mainKuang.dHeight, 38.63);
    QCOMPARE(table.mainKuang.dLineWidth, 0.6);
    // Frames of the line, arc and table items are plain rectangles without corners.
    for (CSealBase *item : {static_cast<CSealBase *>(&slant), static_cast<CSealBase *>(&vertical),
                            static_cast<CSealBase *>(&arc), static_cast<CSealBase *>(&table)}) {
        QCOMPARE(int(item->mainKuang.kuangType), int(KUANG_JUXING));
        QCOMPARE(item->mainKuang.dQieJiao, 0.0);
    }
}

void TstDrawItems::ownFieldsGoldenBytes_data()
{
    QTest::addColumn<int>("type");
    // The own fields are fixed as raw bytes. A changed field type, field order or byte order would
    // pass a write-and-read test, since both sides change together, but it fails here, where
    // existing files would no longer be understood. The kinds with an empty array write nothing
    // besides the base part.
    QTest::addColumn<QByteArray>("own");
    QTest::newRow("斜线 45") << 27 << QByteArray::fromHex("0000002d");
    QTest::newRow("弧线 30 150 sector") << 28 << QByteArray::fromHex("0000001e" "00000096" "00");
    QTest::newRow("表格 0.3f 3 4")
        << 39 << QByteArray::fromHex("3fd3333340000000" "00000003" "00000004");
    QTest::newRow("垂直线 base only") << 26 << QByteArray();
    QTest::newRow("五星 base only") << 38 << QByteArray();
    QTest::newRow("图像 base only") << 40 << QByteArray();
}

void TstDrawItems::ownFieldsGoldenBytes()
{
    QFETCH(int, type);
    QFETCH(QByteArray, own);
    const std::unique_ptr<CSealBase> item = makeSeal(type);
    // The base part is taken from the same item at run time, so this test pins down just the own
    // fields and the fact that they come before the base part.
    QCOMPARE(bodyBytes(*item), own + baseBytes(*item));
}

void TstDrawItems::ownFieldsSurviveStreamAndCopy()
{
    CRenYXSeal slant;
    // The values here and below lie outside the usual range on purpose: a negative slant, an angle
    // beyond a full turn, a negative row count. Setting, storing and copying must keep them as
    // they are; the limits for drawing are applied when the item is drawn.
    slant.iQinJ = -17;
    CHuXSeal arc;
    arc.SetStartJiao(-40);
    arc.SetEndJiao(400);
    arc.SetArc(true);
    CTableSeal table;
    table.SetNeiLineWidth(0.45);
    table.SetRowNum(-2);
    table.SetColNum(9);

    for (CSealBase *item : {static_cast<CSealBase *>(&slant), static_cast<CSealBase *>(&arc),
                            static_cast<CSealBase *>(&table)}) {
        // Comparing whole bodies covers the base part along with the own fields, once for the item
        // that was read back and once for the copy.
        const QByteArray first = bodyBytes(*item);
        const std::unique_ptr<CSealBase> back = readBack(*item);
        QVERIFY(back);
        QCOMPARE(bodyBytes(*back), first);
        const std::unique_ptr<CSealBase> copy(CSealBase::Copy(item));
        QVERIFY(copy);
        QCOMPARE(bodyBytes(*copy), first);
    }
    // Equal bytes would not reveal a field that is never written, because it would be absent from
    // both sides. The own values are therefore also checked by name on items of the concrete
    // class.
    const std::unique_ptr<CSealBase> arcBack = readBack(arc);
    auto *readArc = dynamic_cast<CHuXSeal *>(arcBack.get());
    QVERIFY(readArc);
    QCOMPARE(readArc->iStartJiao, -40);
    QCOMPARE(readArc->iEndJiao, 400);
    QCOMPARE(readArc->bArc, true);
    const std::unique_ptr<CSealBase> tableCopy(CSealBase::Copy(&table));
    auto *copiedTable = dynamic_cast<CTableSeal *>(tableCopy.get());
    QVERIFY(copiedTable);
    QCOMPARE(copiedTable->neiLineWidth, 0.45);
    QCOMPARE(copiedTable->rowNum, -2);
    QCOMPARE(copiedTable->colNum, 9);
    const std::unique_ptr<CSealBase> slantCopy(CSealBase::Copy(&slant));
    QCOMPARE(dynamic_cast<CRenYXSeal *>(slantCopy.get())->iQinJ, -17);
}

void TstDrawItems::cutOwnFieldsFailCleanly()
{
    // A body cut inside the own fields reports the failure and reads no base part.
    for (int type : {27, 28, 39}) {
        const std::unique_ptr<CSealBase> source = makeSeal(type);
        const QByteArray whole = bodyBytes(*source);
        // The body starts with the own fields, so this difference is their length in bytes. The
        // loop then tries each shorter length, from an empty stream to one byte less than needed;
        // for the slanted line with its single 4-byte int these are 0, 1, 2 and 3 bytes.
        const int own = whole.size() - baseBytes(*source).size();
        for (int cut = 0; cut < own; ++cut) {
            const std::unique_ptr<CSealBase> target = makeSeal(type);
            // The centre serves as a marker. It belongs to the base part, so it can keep the value
            // (3, 4) only if reading stops before that part once the own fields have failed.
            target->SetCenterPt(QPointF(3, 4));
            QDataStream in(whole.left(cut));
            target->deserialize(in, 3);
            QVERIFY(in.status() != QDataStream::Ok);
            QCOMPARE(target->GetCenterPt(), QPointF(3, 4));
        }
    }
}

void TstDrawItems::straightLineOperators()
{
    CShuZXSeal a;
    CShuZXSeal b;
    // Centre and colour now differ, yet the operator still has to report no difference: it looks
    // at the frame, not at these two.
    b.SetCenterPt(QPointF(30, 40));
    b.SetColor(QColor(0, 0, 255));
    QVERIFY(!(a != b));
    // Any difference of the frame counts: the line page records what differs from its
    // snapshot, and one step of its boxes is within the frame comparison's 0.01.
    b.mainKuang.dHeight += 0.005;
    QVERIFY(a != b);
    // This step exceeds the frame comparison's tolerance of 0.01, while the one before stayed
    // within it. Together they make 40.025, the height the assignment further down has to carry
    // over unrounded.
    b.mainKuang.dHeight += 0.02;
    QVERIFY(a != b);

    // The rotation is given to b so that the assignment has something to leave behind; a must
    // still stand at 0 afterwards.
    b.dRotate = 30;
    b.mainKuang.dLineWidth = 2.5;
    a = b;
    QCOMPARE(a.GetCenterPt(), QPointF(30, 40));
    QCOMPARE(a.sealColor, QColor(0, 0, 255));
    QCOMPARE(a.mainKuang.dLineWidth, 2.5);
    QCOMPARE(a.mainKuang.dHeight, 40.025);
    QVERIFY(!(a != b));
    // Rotation is not the line's to copy.
    QCOMPARE(a.dRotate, 0.0);
}

void TstDrawItems::straightLineGeometry()
{
    {
        CShuZXSeal line;
        RecordingPaintDevice device;
        record(device, line);
        QCOMPARE(device.count(RecordedOp::Line), 1);
        const RecordedOp op = device.ops(RecordedOp::Line).first();
        // The 40 mm height gives the end points 2000 units below and above the centre. Qt's y axis
        // grows downwards, so +2000 is the lower end, and the line starts there.
        QVERIFY(sameLine(op.line, QPointF(0, 2000), QPointF(0, -2000)));
        QCOMPARE(op.pen.widthF(), 100.0);
        QCOMPARE(op.pen.capStyle(), Qt::RoundCap);
        QCOMPARE(op.pen.color(), QColor(255, 0, 0));
    }
    {
        // Rising to the right whatever the slant; a negative line keeps its colour.
        CRenYXSeal line;
        // The slant of 135 keeps the 40 x 40 mm box, as the second row of slantChange also shows,
        // so the drawn diagonal still runs from the lower left corner (-2000, 2000) to the upper
        // right (2000, -2000).
        line.ChangeQinJ(135);
        line.SetYangSeal(false);
        RecordingPaintDevice device;
        record(device, line);
        QCOMPARE(device.count(RecordedOp::Line), 1);
        const RecordedOp op = device.ops(RecordedOp::Line).first();
        QVERIFY(sameLine(op.line, QPointF(-2000, 2000), QPointF(2000, -2000)));
        QCOMPARE(op.pen.capStyle(), Qt::RoundCap);
        QCOMPARE(op.pen.color(), QColor(255, 0, 0));
    }
}

void TstDrawItems::slantChange_data()
{
    QTest::addColumn<int>("angle");
    QTest::addColumn<double>("rotation");
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("height");
    // The new box keeps the length of the line. The default 40 x 40 frame has a diagonal of
    // 56.56854; times cos 30 that is 48.98979 wide, times sin 30 it is 28.28427 high. For 135 and
    // -45 the sizes of sine and cosine are equal, which gives 40 x 40 again.
    QTest::newRow("30 degrees") << 30 << 0.0 << 48.98979 << 28.28427;
    QTest::newRow("135 as 45") << 135 << 0.0 << 40.0 << 40.0;
    QTest::newRow("-45 as 45") << -45 << 0.0 << 40.0 << 40.0;
    QTest::newRow("0 flat") << 0 << 0.0 << 56.56854 << 0.0;
    QTest::newRow("90 upright") << 90 << 0.0 << 0.0 << 56.56854;
    // The line's length is the unturned frame's diagonal, so turning the item does not
    // lengthen it.
    QTest::newRow("45 on an item turned by 45") << 45 << 45.0 << 40.0 << 40.0;
    QTest::newRow("30 on an item turned by 60") << 30 << 60.0 << 48.98979 << 28.28427;
}

void TstDrawItems::slantChange()
{
    QFETCH(int, angle);
    QFETCH(double, rotation);
    QFETCH(double, width);
    QFETCH(double, height);
    CRenYXSeal line;
    line.dRotate = rotation;
    // Any non-null image will do: it stands for a rendered picture, and the slant change must drop
    // it because it no longer fits the line.
    line.sealImg = QImage(4, 4, QImage::Format_ARGB32);
    line.ChangeQinJ(angle);
    // The angle is kept as it was given, 135 or -45, although the box is the same as for 45.
    QCOMPARE(line.GetQinJ(), angle);
    QVERIFY(qAbs(line.mainKuang.dWidth - width) < 1e-4);
    QVERIFY(qAbs(line.mainKuang.dHeight - height) < 1e-4);
    QVERIFY(line.sealImg.isNull());
    // The same slant again keeps the box.
    line.ChangeQinJ(angle);
    // The diagonal of the new box is the old length, for 30 degrees the root of 2400 + 800, again
    // 56.56854. Deriving the box a second time therefore ends at the same numbers instead of
    // drifting.
    QVERIFY(qAbs(line.mainKuang.dWidth - width) < 1e-4);
    QVERIFY(qAbs(line.mainKuang.dHeight - height) < 1e-4);
}

void TstDrawItems::slantFromResize()
{
    CRenYXSeal line;
    // SetSize takes page units while the frame fields are in millimetres, so 4000 x 3000 becomes
    // 40 x 30. The slant follows from the box as the arc tangent of height over width and is cut
    // to whole degrees.
    line.SetSize(4000, 3000);
    QCOMPARE(line.iQinJ, 36); // 36.87 truncated
    QCOMPARE(line.mainKuang.dWidth, 40.0);
    QCOMPARE(line.mainKuang.dHeight, 30.0);
    line.SetSize(4000, 4000);
    QCOMPARE(line.iQinJ, 45);
    line.SetSize(3000, 4000);
    QCOMPARE(line.iQinJ, 53); // 53.13
    // A height of 0 is a valid flat line with slant 0. The opposite case, a width of 0, is reached
    // through ChangeQinJ(90) in slantChange.
    line.SetSize(4000, 0);
    QCOMPARE(line.iQinJ, 0);
}

void TstDrawItems::slantAssignment()
{
    CRenYXSeal other;
    other.SetSize(4000, 3000); // slant 36, a box that does not match it exactly
    other.SetCenterPt(QPointF(5, 6));
    other.SetColor(QColor(0, 128, 0));
    other.dRotate = 20;
    CRenYXSeal line;
    line = other;
    QCOMPARE(line.iQinJ, 36);
    QCOMPARE(line.GetCenterPt(), QPointF(5, 6));
    QCOMPARE(line.sealColor, QColor(0, 128, 0));
    QCOMPARE(line.dRotate, 0.0);
    // The box is copied as it stands, not turned to the whole-degree slant: a copy (an undo
    // record, a page snapshot) gives the line back exactly.
    QCOMPARE(line.mainKuang.dWidth, 40.0);
    // Had the assignment worked the box out again from the whole-degree slant, the 50 mm line
    // would have come to 50 cos 36 = 40.45 by 50 sin 36 = 29.39 instead.
    QCOMPARE(line.mainKuang.dHeight, 30.0);
}

void TstDrawItems::arcGeometry()
{
    // Circle of diameter 40.8 mm: 42 less the 1.2 mm line.
    const QPointF at30(1766.6918, -1020);
    // The radius is 2040 units, so the points lie at x = 2040 cos 30 = 1766.69 to either side and
    // y = -2040 sin 30 = -1020. The sign is negative because angles count upwards from the x axis
    // while Qt's y grows downwards.
    const QPointF at150(-1766.6918, -1020);
    {
        CHuXSeal arc;
        arc.SetArc(true);
        RecordingPaintDevice device;
        record(device, arc);
        QCOMPARE(device.count(RecordedOp::Path), 1);
        const RecordedOp op = device.ops(RecordedOp::Path).first();
        QVERIFY(op.isStroked());
        QVERIFY(!op.isFilled());
        QCOMPARE(op.pen.widthF(), 120.0);
        QCOMPARE(op.pen.capStyle(), Qt::RoundCap);
        QVERIFY(near(op.path.pointAtPercent(0), at30, 1));
        QVERIFY(near(op.path.pointAtPercent(1), at150, 1));
        // The upper arc: its top is the circle's top, nothing below the start points.
        const QRectF bounds = op.path.boundingRect();
        // The arc from 30 to 150 degrees passes 90, so its bounds reach the full radius at -2040
        // and end at the height of its two end points, -1020. An arc going the long way round
        // would reach +2040 at the bottom.
        QVERIFY(qAbs(bounds.top() + 2040) < 0.5);
        QVERIFY(qAbs(bounds.bottom() + 1020) < 0.5);

        // Swapped angles: the same arc, traversed clockwise.
        arc.SetStartJiao(150);
        arc.SetEndJiao(30);
        // Without this the first path on the device would still be the arc with the unswapped
        // angles.
        device.clear();
        record(device, arc);
        const QPainterPath back = device.ops(RecordedOp::Path).first().path;
        QVERIFY(near(back.pointAtPercent(0), at150, 1));
        QVERIFY(near(back.pointAtPercent(1), at30, 1));
        QVERIFY(qAbs(back.boundingRect().top() + 2040) < 0.5);
        QVERIFY(qAbs(back.boundingRect().bottom() + 1020) < 0.5);
    }
    {
        // Sector: from the centre out to 30 degrees, along the arc and back. Positive: a
        // stroke only; negative: filled in the seal colour first.
        CHuXSeal sector;
        RecordingPaintDevice device;
        record(device, sector);
        QCOMPARE(device.ops().size(), 1);
        QPainterPath path = device.ops().first().path;
        // Element 0 is where the path starts and element 1 the end of its first straight side.
        // Together with the last position back at the centre, this shows a closed sector and tells
        // it from the open arc above.
        QVERIFY(near(path.elementAt(0), QPointF(0, 0)));
        QVERIFY(near(path.elementAt(1), at30, 1));
        QVERIFY(near(path.currentPosition(), QPointF(0, 0)));

        sector.SetYangSeal(false);
        device.clear();
        record(device, sector);
        QCOMPARE(device.ops().size(), 2);
        const RecordedOp fill = device.ops().at(0);
        QVERIFY(fill.isFilled());
        QVERIFY(!fill.isStroked());
        QCOMPARE(fill.brush.color(), QColor(255, 0, 0));
        QCOMPARE(fill.brush.style(), Qt::SolidPattern);
        // The first point lies straight above the centre at 1500 of the 2040 units radius, so it
        // is inside the sector; the second lies below the centre, outside the angles 30 to 150.
        QVERIFY(fill.path.contains(QPointF(0, -1500)));
        QVERIFY(!fill.path.contains(QPointF(0, 500)));
        QVERIFY(device.ops().at(1).isStroked());
        QCOMPARE(device.ops().at(1).pen.color(), QColor(255, 0, 0));
    }
}

void TstDrawItems::arcAssignmentAndSetters()
{
    CHuXSeal other;
    other.SetStartJiao(-10);
    other.SetEndJiao(200);
    other.SetArc(true);
    other.SetCenterPt(QPointF(1, 2));
    other.SetColor(QColor(0, 0, 255));
    // The frame is changed along with the angles to show that the assignment takes it over. The
    // mirror flag set next is the opposite case: it has to stay false on the target.
    other.mainKuang.dWidth = 30;
    other.bMirror = true;
    CHuXSeal arc;
    arc.sealImg = QImage(4, 4, QImage::Format_ARGB32);
    arc = other;
    QCOMPARE(arc.iStartJiao, -10);
    QCOMPARE(arc.iEndJiao, 200);
    QCOMPARE(arc.bArc, true);
    QCOMPARE(arc.GetCenterPt(), QPointF(1, 2));
    QCOMPARE(arc.sealColor, QColor(0, 0, 255));
    QCOMPARE(arc.mainKuang.dWidth, 30.0);
    QCOMPARE(arc.bMirror, false);
    QVERIFY(arc.sealImg.isNull());

    for (int which = 0; which < 3; ++which) {
        // The image is put back before each setter, because the one before has already emptied it.
        // Otherwise a setter that forgets to drop the picture would go unnoticed.
        arc.sealImg = QImage(4, 4, QImage::Format_ARGB32);
        if (which == 0)
            arc.SetStartJiao(5);
        else if (which == 1)
            arc.SetEndJiao(6);
        else
            arc.SetArc(false);
        QVERIFY(arc.sealImg.isNull());
    }
    QCOMPARE(arc.iStartJiao, 5);
    QCOMPARE(arc.iEndJiao, 6);
    QCOMPARE(arc.bArc, false);
}

void TstDrawItems::tableSeparators()
{
    CTableSeal table;
    RecordingPaintDevice device;
    record(device, table);
    const QList<QLineF> lines = linesOfWidth(device, 30);
    // Three rows need 2 separators and four columns 3. A row is 38.63 / 3 = 12.8767 mm high, so
    // the first separator lies at -19.315 + 12.8767 = -6.4383 mm. The lines stop 0.6 mm, the width
    // of the outer line, inside the frame: 30 - 0.6 = 29.4 and 19.315 - 0.6 = 18.715.
    QCOMPARE(lines.size(), 5);
    // Rows at -6.438333 and +6.438333 mm, from x -29.4 to +29.4 mm.
    QVERIFY(sameLine(lines.at(0), QPointF(-2940, -643.8333), QPointF(2940, -643.8333)));
    QVERIFY(sameLine(lines.at(1), QPointF(-2940, 643.8333), QPointF(2940, 643.8333)));
    // Columns at -15, 0 and +15 mm, from y +18.715 to -18.715 mm.
    QVERIFY(sameLine(lines.at(2), QPointF(-1500, 1871.5), QPointF(-1500, -1871.5)));
    QVERIFY(sameLine(lines.at(3), QPointF(0, 1871.5), QPointF(0, -1871.5)));
    QVERIFY(sameLine(lines.at(4), QPointF(1500, 1871.5), QPointF(1500, -1871.5)));
    for (const RecordedOp &op : device.ops(RecordedOp::Line)) {
        QCOMPARE(op.pen.capStyle(), Qt::SquareCap);
        QCOMPARE(op.pen.color(), QColor(255, 0, 0));
    }
    // The outer rectangle is the frame drawing's: the same ops as drawing it alone.
    RecordingPaintDevice frameOnly;
    {
        // The inner scope ends the painter before the ops are compared.
        QPainter painter(&frameOnly);
        table.DrawMainKuang(&painter, nullptr);
    }
    // The count proves that nothing but the five separators is added to the frame, and the equal
    // first outlines show that the table begins with the frame.
    QCOMPARE(device.ops().size(), frameOnly.ops().size() + 5);
    QCOMPARE(device.ops().first().outline(), frameOnly.ops().first().outline());
}

void TstDrawItems::tableCountsOfOneOrLess_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("separators");
    // The expected number is rows - 1 plus columns - 1, where a count of one or less gives none: 0
    // rows and 4 columns make 0 + 3. INT_MIN is included because subtracting 1 from it overflows
    // an int.
    QTest::newRow("one by one") << 1 << 1 << 0;
    QTest::newRow("no rows") << 0 << 4 << 3;
    QTest::newRow("negative rows") << -3 << 2 << 1;
    QTest::newRow("negative columns") << 2 << INT_MIN << 1;
    QTest::newRow("two by two") << 2 << 2 << 2;
}

void TstDrawItems::tableCountsOfOneOrLess()
{
    QFETCH(int, rows);
    QFETCH(int, columns);
    QFETCH(int, separators);
    CTableSeal table;
    table.SetRowNum(rows);
    table.SetColNum(columns);
    RecordingPaintDevice device;
    record(device, table);
    // Pen width 30 picks out the separators, since the outer line of this table is 60 wide.
    QCOMPARE(linesOfWidth(device, 30).size(), separators);
}

void TstDrawItems::tableNegativeAndHugeCounts()
{
    CTableSeal table;
    table.SetYangSeal(false);
    RecordingPaintDevice device;
    record(device, table);
    const QList<RecordedOp> lines = device.ops(RecordedOp::Line);
    QCOMPARE(linesOfWidth(device, 30).size(), 5);
    for (const RecordedOp &op : lines) {
        if (qAbs(op.pen.widthF() - 30) < 0.01)
            QCOMPARE(op.pen.color(), QColor(255, 255, 255));
    }

    // A stored count may be any int32: the drawing stays bounded (10000 per direction),
    // and only separators that can be seen are drawn, no more than one a device pixel.
    // The device shows page units 0 to 4000 at one pixel each: the lower half of the
    // 38.63 mm high table, whose 10000 rows lie 0.3863 pixels apart.
    table.SetYangSeal(true);
    table.SetRowNum(INT_MAX);
    table.SetColNum(3);
    device.clear();
    record(device, table);
    QList<double> rows;
    int columns = 0;
    for (const QLineF &line : linesOfWidth(device, 30)) {
        if (line.y1() == line.y2())
            rows.append(line.y1());
        else
            ++columns;
    }
    QCOMPARE(columns, 2);
    QVERIFY(rows.size() > 1931.5 / 2 * 0.9);
    QVERIFY(rows.size() < 1931.5 * 1.05);
    QVERIFY(rows.first() > -15 - 2 - 0.39); // the pen's reach above the top pixel row
    QVERIFY(rows.last() <= 1931.5);
    for (int i = 1; i < rows.size(); ++i)
        QVERIFY(rows.at(i) - rows.at(i - 1) >= 0.999);

    // A table of no width puts all its columns' separators in one place: one is drawn.
    table.SetRowNum(3);
    table.SetColNum(9999);
    table.SetWidth(0);
    device.clear();
    record(device, table);
    columns = 0;
    for (const QLineF &line : linesOfWidth(device, 30))
        columns += line.x1() == line.x2() ? 1 : 0;
    QCOMPARE(columns, 1);
}

void TstDrawItems::tableSettersAndAssignment()
{
    CTableSeal table;
    table.sealImg = QImage(4, 4, QImage::Format_ARGB32);
    // Unlike SetSize, the width and height setters of the table take millimetres. Changing one of
    // them must leave the other size and both counts alone.
    table.SetWidth(90);
    QVERIFY(table.sealImg.isNull());
    QCOMPARE(table.mainKuang.dWidth, 90.0);
    QCOMPARE(table.mainKuang.dHeight, 38.63);
    QCOMPARE(table.rowNum, 3);
    QCOMPARE(table.colNum, 4);
    table.SetHeight(20);
    table.SetWaiLineWidth(1);
    table.SetNeiLineWidth(0.5);
    QCOMPARE(table.mainKuang.dHeight, 20.0);
    QCOMPARE(table.mainKuang.dLineWidth, 1.0);
    // The columns spread over the new width, rows over the new height, each stopping
    // at the new outer line.
    RecordingPaintDevice device;
    record(device, table);
    const QList<QLineF> lines = linesOfWidth(device, 50);
    QCOMPARE(lines.size(), 5);
    // The frame is now 90 x 20 mm with a 1 mm outer line. The first row separator lies a third of
    // the height below the top, and the lines end at 4500 - 100 = 4400. Columns are 9000 / 4 =
    // 2250 apart and end at 1000 - 100 = 900.
    QVERIFY(sameLine(lines.at(0), QPointF(-4400, -1000 + 2000 / 3.0),
                     QPointF(4400, -1000 + 2000 / 3.0)));
    QVERIFY(sameLine(lines.at(2), QPointF(-2250, 900), QPointF(-2250, -900)));
    QVERIFY(sameLine(lines.at(4), QPointF(2250, 900), QPointF(2250, -900)));

    CTableSeal copy;
    // The rotation is set on the target before the assignment, so a value of 10 afterwards shows
    // that it was left alone and not merely copied as 0.
    copy.dRotate = 10;
    copy = table;
    QCOMPARE(copy.mainKuang.dWidth, 90.0);
    QCOMPARE(copy.mainKuang.dHeight, 20.0);
    QCOMPARE(copy.mainKuang.dLineWidth, 1.0);
    QCOMPARE(copy.neiLineWidth, 0.5);
    QCOMPARE(copy.rowNum, 3);
    QCOMPARE(copy.colNum, 4);
    QCOMPARE(copy.dRotate, 10.0);
}

void TstDrawItems::shapeDefaults_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<double>("cornerSize");
    // Band: height, y offset, lines to the frame.
    QTest::addColumn<double>("bandHeight");
    QTest::addColumn<double>("bandYOffset");
    QTest::addColumn<bool>("bandToFrame");
    // Code run: characters, length, distance, angle, on the frame.
    QTest::addColumn<double>("codeZiWidth");
    QTest::addColumn<double>("codeZiHeight");
    QTest::addColumn<double>("codeLong");
    QTest::addColumn<double>("codeLiKuang");
    QTest::addColumn<double>("codeAngle");
    QTest::addColumn<bool>("codeAtKuang");
    QTest::addColumn<double>("iconSize");

    // The long decimals are 0.8 and 1.1 in single precision, widened to double, while the later
    // kinds use the plain double values. QCOMPARE tells them apart, so the rows must not be
    // brought to one notation.
    QTest::newRow("圆") << 29 << 0.0 << 10.0 << 0.0 << true << 1.100000023841858 << 1.25 << 8.0
                       << 0.800000011920929 << 60.0 << false << 15.0;
    QTest::newRow("矩形") << 30 << 0.0 << 10.0 << 0.0 << true << 1.25 << 1.100000023841858
                         << 16.0 << 0.0 << 30.0 << false << 5.0;
    QTest::newRow("圆角矩形") << 31 << 3.5 << 10.0 << 0.0 << true << 0.8 << 1.1 << 8.0 << 6.0
                             << 30.0 << true << 5.0;
    QTest::newRow("切角矩形") << 32 << 3.5 << 10.0 << 0.0 << true << 0.8 << 1.0 << 16.0 << 0.0
                             << 30.0 << true << 5.0;
    QTest::newRow("三角形") << 33 << 0.0 << 6.0 << -5.5 << false << 0.8 << 1.1 << 8.0 << 6.0
                           << 30.0 << true << 5.0;
    QTest::newRow("棱形") << 34 << 0.0 << 6.0 << 0.0 << false << 0.8 << 1.1 << 8.0 << 6.0
                         << 30.0 << true << 5.0;
}

void TstDrawItems::shapeDefaults()
{
    QFETCH(int, type);
    QFETCH(double, cornerSize);
    QFETCH(double, bandHeight);
    QFETCH(double, bandYOffset);
    QFETCH(bool, bandToFrame);
    QFETCH(double, codeZiWidth);
    QFETCH(double, codeZiHeight);
    QFETCH(double, codeLong);
    QFETCH(double, codeLiKuang);
    QFETCH(double, codeAngle);
    QFETCH(bool, codeAtKuang);
    QFETCH(double, iconSize);

    const std::unique_ptr<CSealBase> shape = makeSeal(type);
    QCOMPARE(shape->mainKuang.dQieJiao, cornerSize);
    // The line starts with 9 in both fields, a value no shape has as default. A getter that
    // returned true without filling in its argument would be noticed.
    CChenLine line(9, 9);
    QVERIFY(shape->GetNeiKuang(line));
    QCOMPARE(line.dLineWidth, 0.0);
    QCOMPARE(line.dJianJu, 8.0);
    QVERIFY(shape->GetChenXian(line));
    QCOMPARE(line.dLineWidth, 0.0);
    QCOMPARE(line.dJianJu, 0.800000011920929);

    CZhuanLun band;
    QVERIFY(shape->GetZhuanLunXian(band));
    QCOMPARE(band.dLineWidth, 0.0);
    QCOMPARE(band.dWidth, 20.0);
    QCOMPARE(band.dHeight, bandHeight);
    QCOMPARE(band.dJianJu, 0.0);
    QCOMPARE(band.dXOffset, 0.0);
    QCOMPARE(band.dYOffset, bandYOffset);
    QCOMPARE(band.bCenterLine, false);
    QCOMPARE(band.bToMainKuang, bandToFrame);

    CBianMa code;
    QVERIFY(shape->GetSealBianMa(code));
    QCOMPARE(code.strFontName, QStringLiteral("宋体"));
    QVERIFY(code.strText.isEmpty());
    QCOMPARE(code.dZiWidth, codeZiWidth);
    QCOMPARE(code.dZiHeight, codeZiHeight);
    QCOMPARE(code.dLong, codeLong);
    QCOMPARE(code.dLiKuang, codeLiKuang);
    QCOMPARE(code.dAngle, codeAngle);
    QCOMPARE(code.bAtKuang, codeAtKuang);
    QCOMPARE(code.iPenWidth, 0);
    QVERIFY(!code.bAtTop && !code.bXieTi && !code.bHollow);

    QCOMPARE(shape->sealIcon.dWidth, iconSize);
    QCOMPARE(shape->sealIcon.dHeight, iconSize);
    // The emblem is switched on but has neither star nor picture, so it has nothing to show. This
    // is why newShapeDrawsOnlyItsFrame can expect the bare frame.
    QVERIFY(shape->sealIcon.bHasIcon);
    QVERIFY(!shape->sealIcon.bStarIcon);
    QVERIFY(shape->sealIcon.iconImage.isNull());
}

void TstDrawItems::shapeRunDefaults_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("run");
    QTest::addColumn<QSizeF>("box");
    QTest::addColumn<QSizeF>("zi");
    QTest::addColumn<double>("yOffset");
    QTest::addColumn<double>("span");
    QTest::addColumn<bool>("ring");
    QTest::addColumn<bool>("top");
    QTest::addColumn<bool>("thin");

    const struct
    {
        const char *name;
        int type;
        // The index starts at 0, while the row name counts from 1: "圆 3" is run 2. The columns
        // after it are the box, the character size, the y offset and the span, then three flags.
        int run;
        double w, h, zw, zh, y, span;
        bool ring, top, thin;
    } rows[] = {
        {"圆 1", 29, 0, 15.5, 25, 3, 4, 0, 0, false, true, true},
        {"圆 2", 29, 1, 25, 8, 4, 4.3, 0, 235, false, false, false},
        {"圆 3", 29, 2, 25, 25, 3, 4, 7, 235, false, false, true},
        {"圆 4", 29, 3, 39, 39, 4.5, 4.5, 14, 235, false, false, true},
        {"矩形 1", 30, 0, 15.5, 15.5, 5.5, 8, 0, 260, true, true, true},
        {"矩形 2", 30, 1, 17, 17, 3, 4, 0, 235, false, false, true},
        {"矩形 3", 30, 2, 17, 17, 4, 4, 7, 235, false, false, true},
        {"矩形 4", 30, 3, 17, 17, 4.5, 4.5, 4, 235, false, false, true},
        {"圆角矩形 1", 31, 0, 15.5, 18, 3, 4, 0, 260, true, true, true},
        {"圆角矩形 2", 31, 1, 18, 8, 4, 4.3, 0, 235, false, false, false},
        {"圆角矩形 3", 31, 2, 18, 18, 3, 4, 7, 235, false, false, true},
        {"圆角矩形 4", 31, 3, 18, 18, 4.5, 4.5, 14, 235, false, false, true},
        {"切角矩形 1", 32, 0, 15.5, 18, 3, 4, 0, 260, true, true, true},
        {"切角矩形 4", 32, 3, 18, 18, 4.5, 4.5, 14, 235, false, false, true},
        {"三角形 1", 33, 0, 20, 8, 4, 4.3, 0, 235, false, false, false},
        {"三角形 4", 33, 3, 20, 8, 4, 4.3, 0, 235, false, false, false},
        {"棱形 2", 34, 1, 20, 8, 4, 4.3, 0, 235, false, false, false},
    };
    for (const auto &r : rows) {
        QTest::newRow(r.name) << r.type << r.run << QSizeF(r.w, r.h) << QSizeF(r.zw, r.zh)
                              << r.y << r.span << r.ring << r.top << r.thin;
    }
}

void TstDrawItems::shapeRunDefaults()
{
    QFETCH(int, type);
    QFETCH(int, run);
    QFETCH(QSizeF, box);
    QFETCH(QSizeF, zi);
    QFETCH(double, yOffset);
    QFETCH(double, span);
    QFETCH(bool, ring);
    QFETCH(bool, top);
    QFETCH(bool, thin);

    const std::unique_ptr<CSealBase> shape = makeSeal(type);
    using Getter = bool (CSealBase::*)(CWenZi &);
    // Run numbers 0 to 3 pick the getter through pointers to member functions, so one test body
    // serves all four runs. The runs are fetched by value because some shapes hand out no pointers
    // to them.
    const Getter getters[] = {&CSealBase::GetDiYiWenZi, &CSealBase::GetDiErWenZi,
                              &CSealBase::GetDiSanWenZi, &CSealBase::GetDiSiWenZi};
    CWenZi r;
    // The raw pointer is needed because std::unique_ptr has no ->* operator.
    QVERIFY((shape.get()->*getters[run])(r));
    QVERIFY(r.strText.isEmpty());
    QCOMPARE(r.dWidth, box.width());
    QCOMPARE(r.dHeight, box.height());
    QCOMPARE(r.dZiWidth, zi.width());
    QCOMPARE(r.dZiHeight, zi.height());
    QCOMPARE(r.dXOffset, 0.0);
    QCOMPARE(r.dYOffset, yOffset);
    QCOMPARE(r.dHuanPaiJiao, span);
    QCOMPARE(r.bHuanPai, ring);
    QCOMPARE(r.bArtAtTop, top);
    QCOMPARE(r.bXiPenWidth, thin);
    // The checks from here on have no column in the table: they hold for all listed runs of all
    // listed shapes.
    QCOMPARE(r.bHengPai, true);
    QCOMPARE(r.bLetToRight, false);
    QCOMPARE(r.iPenWidth, 0);
    QCOMPARE(r.strFontName, QStringLiteral("SimSong"));
}

void TstDrawItems::shapeWidenedSingleValues()
{
    // Through an item list, exactly the widened single-precision values come back.
    QList<QGraphicsItem *> items{new CEllipseXSeal};
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out << items;
    }
    // The originals are deleted before the bytes are read, so the values checked below can come
    // from nowhere but the stream.
    qDeleteAll(items);
    QList<QGraphicsItem *> read;
    QDataStream in(bytes);
    in >> read;
    QCOMPARE(in.status(), QDataStream::Ok);
    QCOMPARE(read.size(), 1);
    auto *circle = dynamic_cast<CEllipseXSeal *>(read.first());
    QVERIFY(circle);
    // Compared with == because QCOMPARE would accept a nearly equal double. The literals are the
    // full decimal expansions of the single-precision values, so even a difference in the last bit
    // fails.
    QVERIFY(circle->chenXian.dJianJu == 0.800000011920928955078125);
    QVERIFY(circle->sealBianMa.dZiWidth == 1.10000002384185791015625);
    QVERIFY(circle->sealBianMa.dZiHeight == 1.25);
    QVERIFY(circle->sealBianMa.dLiKuang == 0.800000011920928955078125);
    qDeleteAll(read);
}

void TstDrawItems::newShapeDrawsOnlyItsFrame_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("kuangType");
    QTest::addColumn<QSizeF>("size");
    QTest::addColumn<double>("lineWidth");
    QTest::newRow("圆") << 29 << int(KUANG_ELLIPSE) << QSizeF(20, 20) << 1.2;
    QTest::newRow("矩形") << 30 << int(KUANG_JUXING) << QSizeF(20, 20) << 1.2;
    QTest::newRow("圆角矩形") << 31 << int(KUANG_YUANJIAO) << QSizeF(20, 20) << 1.2;
    QTest::newRow("切角矩形") << 32 << int(KUANG_QIEJIAO) << QSizeF(20, 20) << 1.0;
    // The height belongs to an equilateral triangle: 45 times the root of 3, divided by 2, is
    // 38.97.
    QTest::newRow("三角形") << 33 << int(KUANG_SANJIAO) << QSizeF(45, 38.97) << 1.2;
    QTest::newRow("棱形") << 34 << int(KUANG_LINGXING) << QSizeF(45, 25) << 1.0;
}

void TstDrawItems::newShapeDrawsOnlyItsFrame()
{
    QFETCH(int, type);
    QFETCH(int, kuangType);
    QFETCH(QSizeF, size);
    QFETCH(double, lineWidth);
    for (bool yang : {true, false}) {
        const std::unique_ptr<CSealBase> shape = makeSeal(type);
        shape->SetYangSeal(yang);
        QCOMPARE(int(shape->mainKuang.kuangType), kuangType);
        QCOMPARE(shape->mainKuang.dWidth, size.width());
        QCOMPARE(shape->mainKuang.dHeight, size.height());
        QCOMPARE(shape->mainKuang.dLineWidth, lineWidth);
        RecordingPaintDevice device;
        record(device, *shape);
        RecordingPaintDevice frameOnly;
        {
            // The reference is what DrawMainKuang draws alone for the same shape in the same tone.
            // The test therefore does not fix how a frame looks, just that a new shape adds
            // nothing to it.
            QPainter painter(&frameOnly);
            shape->DrawMainKuang(&painter, nullptr);
        }
        QVERIFY(!device.ops().isEmpty());
        QCOMPARE(device.ops().size(), frameOnly.ops().size());
        for (int i = 0; i < device.ops().size(); ++i)
            QCOMPARE(device.ops().at(i).outline(), frameOnly.ops().at(i).outline());
    }
    // The triangle points down: its flat edge is on top.
    if (type == 33) {
        const std::unique_ptr<CSealBase> shape = makeSeal(type);
        // The rectangle is the default 45 x 38.97 mm frame around the origin, in page units. Near
        // the top edge the triangle is almost full width, so x = -2000 is inside; at y = 1900 it
        // is about 28 units wide to either side, which holds x = 0 but not -2000.
        const QPainterPath outline = shape->createSanJiaoPath(QRectF(-2250, -1948.5, 4500, 3897));
        QVERIFY(outline.contains(QPointF(-2000, -1900)));
        QVERIFY(outline.contains(QPointF(0, 1900)));
        QVERIFY(!outline.contains(QPointF(-2000, 1900)));
    }
}

void TstDrawItems::shapeDrawingOrder_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QList<int>>("order"); // pen widths in drawing order
    // Inner line 15, band 50, liner 25.
    QTest::newRow("圆") << 29 << QList<int>{15, 50, 25};
    // The kinds fall into three groups: the circle draws the band between its two lines, the
    // square shapes draw it before them, and triangle and diamond after them.
    QTest::newRow("矩形") << 30 << QList<int>{50, 15, 25};
    QTest::newRow("圆角矩形") << 31 << QList<int>{50, 15, 25};
    QTest::newRow("切角矩形") << 32 << QList<int>{50, 15, 25};
    QTest::newRow("三角形") << 33 << QList<int>{15, 25, 50};
    QTest::newRow("棱形") << 34 << QList<int>{15, 25, 50};
}

void TstDrawItems::shapeDrawingOrder()
{
    QFETCH(int, type);
    QFETCH(QList<int>, order);
    const std::unique_ptr<CSealBase> shape = makeSeal(type);
    // The widths 0.15, 0.25 and 0.5 mm become pens of 15, 25 and 50 units. They differ from each
    // other and from the frames with 100 or 120, so a pen width identifies its element.
    QVERIFY(shape->SetNeiKuang(CChenLine(0.15, 3)));
    QVERIFY(shape->SetChenXian(CChenLine(0.25, 1)));
    QVERIFY(shape->SetZhuanLunXian(CZhuanLun(0.5, 12, 4, 0, 0, 0, false, false)));
    // The run is fetched, changed and set again, so that its default box and character size stay
    // in force.
    CWenZi run;
    QVERIFY(shape->GetDiYiWenZi(run));
    run.strText = QStringLiteral("印");
    QVERIFY(shape->SetDiYiWenZi(run));
    RecordingPaintDevice device;
    record(device, *shape);
    int last = -1;
    for (int width : order) {
        const int at = firstStrokeOfWidth(device, width);
        // A missing element fails here as well: it is reported as -1, which is not greater than
        // the starting value of last.
        QVERIFY2(at > last, qPrintable(QString::number(width)));
        last = at;
    }
    // The text lies on top of every line: the glyph fill comes after the last of them.
    int glyph = -1;
    for (int i = 0; i < device.ops().size(); ++i) {
        const RecordedOp &op = device.ops().at(i);
        if (op.kind == RecordedOp::Path && op.isFilled() && !op.isStroked()
            && op.brush.color() == QColor(255, 0, 0)) {
            // The loop goes on to the end, so this is the last red fill without a stroke. If no
            // glyph was drawn, the value stays -1 and the comparison below fails.
            glyph = i;
        }
    }
    QVERIFY(glyph > last);
}

void TstDrawItems::shapeElementsWithoutPointers()
{
    // The diamond gives no text pointers, yet its run is set, drawn, stored and given out.
    CLingXXSeal diamond;
    // A null pointer here does not mean that the element is missing. Code that works on any shape
    // has to use the getters and setters that copy, as the rest of this test does.
    QVERIFY(!diamond.GetDiYiWenZiPtr());
    QVERIFY(!diamond.GetZhuanLunXianPtr());
    CWenZi run;
    QVERIFY(diamond.GetDiYiWenZi(run));
    run.strText = QStringLiteral("棱形");
    QVERIFY(diamond.SetDiYiWenZi(run));
    QVERIFY(diamond.SetZhuanLunXian(CZhuanLun(0.5, 20, 6, 0, 0, 0, false, false)));
    RecordingPaintDevice device;
    record(device, diamond);
    // The band cannot be reached by pointer either, so its 0.5 mm line among the strokes is the
    // proof that the setter stored it.
    QVERIFY(firstStrokeOfWidth(device, 50) >= 0);
    RecordingPaintDevice frameOnly;
    {
        QPainter painter(&frameOnly);
        diamond.DrawMainKuang(&painter, nullptr);
    }
    // Two glyphs filled besides the frame.
    QCOMPARE(device.fills().size(), frameOnly.fills().size() + 2);
    const std::unique_ptr<CSealBase> back = readBack(diamond);
    QVERIFY(back);
    CWenZi out;
    QVERIFY(back->GetDiYiWenZi(out));
    QCOMPARE(out.strText, QStringLiteral("棱形"));
    CZhuanLun band;
    QVERIFY(back->GetZhuanLunXian(band));
    QCOMPARE(band.dLineWidth, 0.5);

    // The rounded and cut-corner squares hand their band out.
    CYuanJXSeal rounded;
    // The addresses are compared, not the values: a change made through the pointer has to reach
    // the item itself.
    QCOMPARE(rounded.GetZhuanLunXianPtr(), &rounded.zhuanLunXian);
    CQieJXSeal cut;
    QCOMPARE(cut.GetZhuanLunXianPtr(), &cut.zhuanLunXian);
}

void TstDrawItems::shapeBodyOrder()
{
    // Triangle and diamond declare liner, inner line, runs, band, code run, yet their
    // body is the full one: runs 1-4, inner line, code run, liner, band, base part.
    for (int type : {33, 34, 29}) {
        const std::unique_ptr<CSealBase> shape = makeSeal(type);
        CWenZi runs[4];
        // The texts end in 1 to 4 and each line and band below has its own width, so two exchanged
        // records change the bytes.
        for (int i = 0; i < 4; ++i)
            runs[i].strText = QStringLiteral("第%1").arg(i + 1);
        shape->SetDiYiWenZi(runs[0]);
        shape->SetDiErWenZi(runs[1]);
        shape->SetDiSanWenZi(runs[2]);
        shape->SetDiSiWenZi(runs[3]);
        const CChenLine inner(0.11, 1.5);
        const CChenLine liner(0.22, 2.5);
        const CZhuanLun band(0.33, 9, 3, 1, 2, 3, true, false);
        CBianMa code;
        code.strText = QStringLiteral("123");
        shape->SetNeiKuang(inner);
        shape->SetChenXian(liner);
        shape->SetZhuanLunXian(band);
        shape->SetSealBianMa(code);

        // The expected body is made from the local records, not from elements taken out of the
        // shape. It therefore also shows that the setters stored the values unchanged. The circle
        // is in the loop as a shape with the same body layout.
        QCOMPARE(bodyBytes(*shape), recordBytes(runs[0]) + recordBytes(runs[1])
                                        + recordBytes(runs[2]) + recordBytes(runs[3])
                                        + recordBytes(inner) + recordBytes(code)
                                        + recordBytes(liner) + recordBytes(band)
                                        + baseBytes(*shape));
        const std::unique_ptr<CSealBase> back = readBack(*shape);
        QVERIFY(back);
        // Starting from zeros, the values 0.11 and 0.22 can come just from the item read back.
        CChenLine line(0, 0);
        QVERIFY(back->GetNeiKuang(line));
        QCOMPARE(line.dLineWidth, 0.11);
        QVERIFY(back->GetChenXian(line));
        QCOMPARE(line.dLineWidth, 0.22);
        CZhuanLun backBand;
        QVERIFY(back->GetZhuanLunXian(backBand));
        QCOMPARE(backBand.dLineWidth, 0.33);
        CWenZi run;
        QVERIFY(back->GetDiSanWenZi(run));
        QCOMPARE(run.strText, QStringLiteral("第3"));
        CBianMa backCode;
        QVERIFY(back->GetSealBianMa(backCode));
        QCOMPARE(backCode.strText, QStringLiteral("123"));
    }
}

void TstDrawItems::shapeResize()
{
    CJuXinXSeal square;
    const CZhuanLun bandBefore = square.zhuanLunXian;
    const CBianMa codeBefore = square.sealBianMa;
    square.SetSize(4000, 2000);
    QCOMPARE(square.mainKuang.dWidth, 40.0);
    QCOMPARE(square.mainKuang.dHeight, 20.0);
    // The square starts at 20 x 20 mm, so the new size is twice as wide and equally high. The text
    // boxes follow in each direction: 15.5 x 15.5 becomes 31 x 15.5, and 17 x 17 becomes 34 x 17.
    QCOMPARE(square.diYiWenZi.dWidth, 31.0);
    QCOMPARE(square.diYiWenZi.dHeight, 15.5);
    for (const CWenZi *run : {&square.diErWenZi, &square.diSanWenZi, &square.diSiWenZi}) {
        QCOMPARE(run->dWidth, 34.0);
        QCOMPARE(run->dHeight, 17.0);
    }
    // What follows from the frame is the boxes of the runs and the emblem. Character sizes,
    // offsets, line gaps, band and code run keep their values, so text does not get distorted by a
    // resize.
    QCOMPARE(square.diYiWenZi.dZiWidth, 5.5);
    QCOMPARE(square.diYiWenZi.dZiHeight, 8.0);
    QCOMPARE(square.diSanWenZi.dYOffset, 7.0);
    QCOMPARE(square.sealIcon.dWidth, 10.0);
    QCOMPARE(square.sealIcon.dHeight, 5.0);
    QCOMPARE(square.neiKuang.dJianJu, 8.0);
    QCOMPARE(square.chenXian.dJianJu, 0.800000011920929);
    QVERIFY(square.zhuanLunXian == bandBefore);
    QVERIFY(square.sealBianMa == codeBefore);
}

void TstDrawItems::starDefaultsAndResize()
{
    CStarXSeal star;
    QCOMPARE(star.mainKuang.dWidth, 12.0);
    QCOMPARE(star.mainKuang.dHeight, 12.0);
    QCOMPARE(star.mainKuang.dLineWidth, 1.0);
    QVERIFY(star.sealIcon.bHasIcon);
    QVERIFY(star.sealIcon.bStarIcon);
    QCOMPARE(star.sealIcon.dWidth, 12.0);
    QCOMPARE(star.sealIcon.dHeight, 12.0);
    QCOMPARE(star.sealIcon.dLineWidth, 1.0);
    QCOMPARE(star.sealIcon.dWenXianWidth, 0.2);
    QCOMPARE(star.sealIcon.iWenXianNum, 0);
    QVERIFY(star.sealIcon.wenXianPath.isEmpty());

    // The star box follows the frame exactly, even from a box that did not match it.
    star.sealIcon.dWidth = 3;
    // Scaling by the ratio of the frames would turn the 3 mm box into 3 x 20 / 12 = 5 mm. The
    // expected 20 mm shows that the size is taken over from the frame.
    star.SetSize(2000, 1000);
    QCOMPARE(star.mainKuang.dWidth, 20.0);
    QCOMPARE(star.mainKuang.dHeight, 10.0);
    QCOMPARE(star.sealIcon.dWidth, 20.0);
    QCOMPARE(star.sealIcon.dHeight, 10.0);

    CImageSeal picture;
    QCOMPARE(picture.mainKuang.dWidth, 20.0);
    QCOMPARE(picture.mainKuang.dHeight, 20.0);
    QVERIFY(picture.sealIcon.bHasIcon);
    QVERIFY(!picture.sealIcon.bStarIcon);
    QCOMPARE(picture.sealIcon.dWidth, 20.0);
    QCOMPARE(picture.sealIcon.dHeight, 20.0);
    QCOMPARE(picture.sealIcon.dLineWidth, 0.0);
    QCOMPARE(picture.sealIcon.dWenXianWidth, 0.08);
    // getSize answers in millimetres although SetSize below takes page units, so 3000 x 1500 comes
    // back as 30 x 15.
    QCOMPARE(picture.getSize(), std::make_pair(20.0, 20.0));
    picture.SetSize(3000, 1500);
    QCOMPARE(picture.getSize(), std::make_pair(30.0, 15.0));
    QCOMPARE(picture.sealIcon.dWidth, 30.0);
    QCOMPARE(picture.sealIcon.dHeight, 15.0);
}

void TstDrawItems::starPaths()
{
    {
        // Outline 0 on 20 x 10 mm: stroke and fill are the unshrunk star, the side
        // points 9.51 mm out, the top point 5 mm up; the pen is cosmetic.
        CStarXSeal star;
        star.SetSize(2000, 1000);
        star.sealIcon.dLineWidth = 0;
        RecordingPaintDevice device;
        record(device, star);
        const QList<RecordedOp> paths = device.ops(RecordedOp::Path);
        QCOMPARE(paths.size(), 2);
        const RecordedOp stroke = paths.at(0);
        const RecordedOp fill = paths.at(1);
        QVERIFY(stroke.isStroked() && !stroke.isFilled());
        QVERIFY(fill.isFilled() && !fill.isStroked());
        QCOMPARE(stroke.path, fill.path);
        QCOMPARE(stroke.pen.widthF(), 0.0);
        const QRectF bounds = fill.path.boundingRect();
        // The side points of a five-pointed star lie 18 degrees above the horizontal, so with a
        // half width of 1000 they reach 1000 cos 18 = 951.06. The top point touches the box at
        // half its height, 500.
        QVERIFY(qAbs(bounds.left() + 951.06) < 0.5);
        QVERIFY(qAbs(bounds.right() - 951.06) < 0.5);
        QVERIFY(qAbs(bounds.top() + 500) < 0.5);
    }
    {
        // Outline 1 mm on 12 mm: the stroke path's top tip lies 50 / sin 18 below the
        // box top, the fill's 100 / sin 18; pen 100 wide, mitred, in the seal colour.
        CStarXSeal star;
        RecordingPaintDevice device;
        record(device, star);
        const QList<RecordedOp> paths = device.ops(RecordedOp::Path);
        QCOMPARE(paths.size(), 2);
        // The box top is at -600. A tip of 36 degrees moves by the inset divided by sin 18: 50
        // gives 161.80 and -438.20, 100 gives 323.61 and -276.39. The mitred pen of half width 50
        // reaches the same 161.80 beyond its path, so the outer tip ends at the box again; another
        // join style would cut it short.
        QVERIFY(qAbs(paths.at(0).path.boundingRect().top() + 438.1966) < 0.05);
        QVERIFY(qAbs(paths.at(1).path.boundingRect().top() + 276.3932) < 0.05);
        QCOMPARE(paths.at(0).pen.widthF(), 100.0);
        QCOMPARE(paths.at(0).pen.joinStyle(), Qt::MiterJoin);
        QCOMPARE(paths.at(0).pen.color(), QColor(255, 0, 0));
        QCOMPARE(paths.at(1).brush.color(), QColor(255, 0, 0));

        // Pen widths are whole page units; a negative star has a 0.1 mm line.
        star.sealIcon.dLineWidth = 0.456;
        device.clear();
        record(device, star);
        // 0.456 mm are 45.6 units, which are cut to 45 and not rounded to 46.
        QCOMPARE(device.ops(RecordedOp::Path).first().pen.widthF(), 45.0);
        star.SetYangSeal(false);
        device.clear();
        record(device, star);
        // The stored 0.456 mm plays no part in a negative star.
        QCOMPARE(device.ops(RecordedOp::Path).first().pen.widthF(), 10.0);
        QCOMPARE(device.ops(RecordedOp::Path).at(1).brush.color(), QColor(255, 0, 0));
    }
    {
        // Pattern lines: white, clipped to the star.
        CStarXSeal star;
        star.sealIcon.setWenXianZhiXian(true);
        star.sealIcon.setWenXianNum(6);
        RecordingPaintDevice device;
        record(device, star);
        int clippedWhite = 0;
        for (const RecordedOp &op : device.ops()) {
            // White alone is not enough: without the clip the lines would run on beyond the star.
            // The test asks for at least one such stroke and leaves their number open.
            if (op.isStroked() && op.pen.color() == QColor(255, 255, 255) && op.clipEnabled)
                ++clippedWhite;
        }
        QVERIFY(clippedWhite > 0);
    }
}

void TstDrawItems::starAssignment()
{
    CStarXSeal source;
    source.SetCenterPt(QPointF(3, 4));
    source.SetColor(QColor(0, 0, 255));
    source.sealIcon.dLineWidth = 2;
    source.sealIcon.dWenXianWidth = 0.5;
    source.sealIcon.setWenXianNum(4);
    source.sealIcon.setWenXianZhiXian(true);
    CStarXSeal star;
    // The target gets values other than those of the source, so that a field the assignment skips
    // shows up.
    star.sealIcon.dLineWidth = 0.5;
    star.sealIcon.dWenXianWidth = 0.3;
    star = source;
    QCOMPARE(star.GetCenterPt(), QPointF(3, 4));
    QCOMPARE(star.sealColor, QColor(0, 0, 255));
    QCOMPARE(star.mainKuang.dWidth, 12.0);
    QCOMPARE(star.sealIcon.dWidth, 12.0);
    // The star itself (outline and pattern lines, all the star page edits) comes along,
    // so that the page's undo gives it back.
    QCOMPARE(star.sealIcon.dLineWidth, 2.0);
    QCOMPARE(star.sealIcon.dWenXianWidth, 0.5);
    QCOMPARE(star.sealIcon.iWenXianNum, 4);
    QVERIFY(star.sealIcon.bWenXianZhiXian);
    QVERIFY(star.sealIcon.bStarIcon);
    // The colour was set on the seal, yet the emblem has to carry it too, because it has a colour
    // field of its own.
    QCOMPARE(star.sealIcon.iconColor, QColor(0, 0, 255));

    source.SetSize(2000, 1500);
    star = source;
    QCOMPARE(star.mainKuang.dWidth, 20.0);
    QCOMPARE(star.mainKuang.dHeight, 15.0);
    QCOMPARE(star.sealIcon.dWidth, 20.0);
    QCOMPARE(star.sealIcon.dHeight, 15.0);
}

void TstDrawItems::pictureItem()
{
    CImageSeal picture;
    {
        RecordingPaintDevice device;
        record(device, picture);
        // Without a loaded picture nothing at all is recorded, not even a frame.
        QVERIFY(device.ops().isEmpty());
    }

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The file holds PNG data under a name that claims another format. It still has to load, so
    // the format has to be recognised by content and not by the name's ending.
    const QString file = dir.filePath(QStringLiteral("picture.bmp.gif"));
    QVERIFY(samplePicture().save(file, "PNG"));
    picture.sealIcon.LoadIconBmp(file);
    QVERIFY(!picture.sealIcon.iconImage.isNull());
    picture.SetCenterPt(QPointF(20, 15));
    {
        // The picture fills the 20 x 20 mm frame box, nothing else is drawn.
        RecordingPaintDevice device;
        {
            QPainter painter(&device);
            // At one tenth the 2000 unit box becomes 200 pixels, and the centre (20, 15) mm, or
            // (2000, 1500) units, lands at (200, 150). The limit of 2 pixels below leaves room for
            // rounding the target rectangle.
            painter.scale(0.1, 0.1);
            picture.DrawObject(&painter);
        }
        QCOMPARE(device.ops().size(), 1);
        const RecordedOp op = device.ops().first();
        QCOMPARE(op.kind, RecordedOp::Image);
        const QRectF target = op.transform.mapRect(op.rect);
        QVERIFY(qAbs(target.width() - 200) <= 2);
        QVERIFY(qAbs(target.height() - 200) <= 2);
        QVERIFY(near(target.center(), QPointF(200, 150), 2));
    }

    const std::unique_ptr<CSealBase> back = readBack(picture);
    QVERIFY(back);
    QCOMPARE(back->sealIcon.iconImage.size(), QSize(120, 80));
    // This is the centre of the blue disc, away from its blended edge, so the colour has to come
    // back unchanged.
    QCOMPARE(back->sealIcon.iconImage.pixelColor(45, 40), QColor(30, 60, 200));
    const std::unique_ptr<CSealBase> copy(CSealBase::Copy(&picture));
    QVERIFY(copy);
    QCOMPARE(copy->sealIcon.iconImage, picture.sealIcon.iconImage);
}

void TstDrawItems::pictureAssignmentAndStarFlag()
{
    CImageSeal source;
    source.sealIcon.iconImage = samplePicture();
    source.sealIcon.dWenXianWidth = 0.3;
    source.SetCenterPt(QPointF(7, 8));
    source.SetColor(QColor(0, 0, 255));
    source.SetSize(3000, 1000);
    CImageSeal picture;
    picture = source;
    QCOMPARE(picture.GetCenterPt(), QPointF(7, 8));
    // Unlike the star, a picture item does not take over the colour of the source: it stays at the
    // default red although the source is blue.
    QCOMPARE(picture.sealColor, QColor(255, 0, 0));
    QCOMPARE(picture.sealIcon.iconImage, source.sealIcon.iconImage);
    QCOMPARE(picture.sealIcon.dWenXianWidth, 0.3);
    QCOMPARE(picture.getSize(), std::make_pair(30.0, 10.0));
    QCOMPARE(picture.sealIcon.dWidth, 30.0);
    QCOMPARE(picture.sealIcon.dHeight, 10.0);

    // The emblem is always shown and takes the frame box; a star flag draws a star.
    CIcon icon;
    // The emblem is handed over hidden, as a star and with a box of 2 mm. SetSealIcon has to keep
    // the star flag but overrule the other two.
    icon.bHasIcon = false;
    icon.bStarIcon = true;
    icon.dWidth = 2;
    picture.SetSealIcon(icon);
    QVERIFY(picture.sealIcon.bHasIcon);
    QVERIFY(picture.sealIcon.bStarIcon);
    QCOMPARE(picture.sealIcon.dWidth, 30.0);
    QCOMPARE(picture.sealIcon.dHeight, 10.0);
    RecordingPaintDevice device;
    record(device, picture);
    // With the star flag set no image may be drawn, and a fill has to appear in its place.
    QCOMPARE(device.count(RecordedOp::Image), 0);
    QVERIFY(!device.fills().isEmpty());
}

void TstDrawItems::textureReplacesColour()
{
    // An ink texture paints the strokes of lines, arc outline, separators and the star
    // outline; the sector's and the star's fills stay the plain seal colour.
    QImage ink(8, 8, QImage::Format_ARGB32);
    ink.fill(QColor(40, 40, 40));
    const auto withInk = [&ink](CSealBase &item) {
        // The texture is set directly, without a file. The call after it works on the image just
        // set, so the two lines must keep this order.
        item.kuoZhanMap = ink;
        item.createTmpKuoZhanBmp();
    };
    const auto ops = [](CSealBase &item) {
        RecordingPaintDevice device;
        record(device, item);
        // The lambda returns a copy of the list, since its deduced return type drops the
        // reference. The result therefore outlives the device, which is gone at this point.
        return device.ops();
    };

    CShuZXSeal line;
    withInk(line);
    QCOMPARE(ops(line).first().pen.brush().style(), Qt::TexturePattern);

    CHuXSeal sector;
    sector.SetYangSeal(false);
    withInk(sector);
    const QList<RecordedOp> sectorOps = ops(sector);
    QCOMPARE(sectorOps.size(), 2);
    QCOMPARE(sectorOps.at(0).brush.style(), Qt::SolidPattern);
    QCOMPARE(sectorOps.at(0).brush.color(), QColor(255, 0, 0));
    QCOMPARE(sectorOps.at(1).pen.brush().style(), Qt::TexturePattern);

    CTableSeal table;
    // A negative table would draw its separators in white; with a texture present they have to use
    // it instead.
    table.SetYangSeal(false);
    withInk(table);
    int separators = 0;
    for (const RecordedOp &op : ops(table)) {
        if (op.kind == RecordedOp::Line && qAbs(op.pen.widthF() - 30) < 0.01) {
            QCOMPARE(op.pen.brush().style(), Qt::TexturePattern);
            ++separators;
        }
    }
    QCOMPARE(separators, 5);

    CStarXSeal star;
    withInk(star);
    const QList<RecordedOp> starOps = ops(star);
    QCOMPARE(starOps.size(), 2);
    QCOMPARE(starOps.at(0).pen.brush().style(), Qt::TexturePattern);
    QCOMPARE(starOps.at(1).brush.style(), Qt::SolidPattern);
}

// An emblem whose pattern lines were made for a 15 mm box, set on a 20 x 20 mm picture
// item: its lines are made again for the 20 mm box the emblem now has. With the random
// draws fixed, they are the lines a 20 mm emblem gets.
void TstDrawItems::pictureEmblemLinesFollowTheFrame()
{
    // The random source is shared by the whole program. With a constant one, pattern lines depend
    // just on the settings and the box, so two emblems can be compared path by path. It has to
    // stay in force until the picture is drawn and is given back afterwards.
    setSealRandSource([] { return 1234567; });
    CIcon emblem;
    emblem.iconImage = samplePicture();
    emblem.bStarIcon = false;
    emblem.setWenXianZhiXian(true);
    emblem.setWenXianNum(6);
    emblem.setWenXianWidth(0.1);
    emblem.SetSize(15, 15);
    CIcon wide(emblem);
    wide.SetSize(20, 20);
    // This guards the test itself: if both boxes produced the same lines, the last comparison
    // could not tell whether they had been made again.
    QVERIFY(wide.wenXianPath != emblem.wenXianPath);

    CImageSeal picture;
    picture.SetSealIcon(emblem);
    QCOMPARE(picture.sealIcon.dWidth, 20.0);
    RecordingPaintDevice device;
    record(device, picture);
    setSealRandSource({});
    QList<QPainterPath> lines;
    for (const RecordedOp &op : device.ops(RecordedOp::Path))
        if (op.isStroked())
            lines << op.path;
    // The pattern is drawn as one stroked path. The picture underneath is recorded as an image, so
    // it does not appear among these ops.
    QCOMPARE(lines.size(), 1);
    QCOMPARE(lines.first(), wide.wenXianPath);
}

// Resizing a picture item gives its picture the frame's size exactly, not the old box
// scaled by a ratio, so that its page's undo and redo give the same bytes back.
void TstDrawItems::pictureBoxIsTheFrameExactly()
{
    // The sizes are chosen to be awkward: not whole millimetres, half a page unit, and a negative
    // width. Box and frame have to agree for these as well.
    for (const QSizeF size : {QSizeF(2345, 1001), QSizeF(1234.5, 3333), QSizeF(-700, 80)}) {
        CImageSeal picture;
        picture.SetSize(size.width(), size.height());
        // The comparison is exact, since a difference in the last bit would already change the
        // stored bytes.
        QVERIFY2(picture.sealIcon.dWidth == picture.mainKuang.dWidth
                     && picture.sealIcon.dHeight == picture.mainKuang.dHeight,
                 qPrintable(QStringLiteral("%1 x %2").arg(size.width()).arg(size.height())));
    }
}

void TstDrawItems::hostileStarOutline_data()
{
    QTest::addColumn<double>("stored");
    QTest::addColumn<double>("read");   // the outline width after reading (mm)
    QTest::addColumn<double>("pen");    // the width of the star's stroke (page units)
    // Reading limits the width to 99999 mm in either direction and turns values that are not
    // finite into 0. Drawing limits again: 99999 mm would be 9999900 units, but the pen stops at
    // 32767, and a negative width gives 0. The last row shows that an ordinary 1.5 mm passes
    // through both unchanged.
    QTest::newRow("1e12") << 1e12 << 99999.0 << 32767.0;
    QTest::newRow("-1e12") << -1e12 << -99999.0 << 0.0;
    QTest::newRow("infinite") << std::numeric_limits<double>::infinity() << 0.0 << 0.0;
    QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN() << 0.0 << 0.0;
    QTest::newRow("1.5 as stored") << 1.5 << 1.5 << 150.0;
}

// A star item whose stored outline is absurd reads back within the pages' range and draws
// with a pen the conversion can hold.
void TstDrawItems::hostileStarOutline()
{
    QFETCH(double, stored);
    QFETCH(double, read);
    QFETCH(double, pen);
    CStarXSeal star;
    star.sealIcon.dLineWidth = stored;
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out << QList<QGraphicsItem *>{&star};
    }
    QList<QGraphicsItem *> items;
    QDataStream in(bytes);
    in >> items;
    QCOMPARE(in.status(), QDataStream::Ok);
    QCOMPARE(items.size(), 1);
    std::unique_ptr<CSealBase> back(dynamic_cast<CSealBase *>(items.first()));
    QVERIFY(back);
    QCOMPARE(back->sealIcon.dLineWidth, read);

    // A device without a known size takes every primitive whole, however far it reaches.
    RecordingPaintDevice device(QSize(0, 0));
    record(device, *back);
    const QList<RecordedOp> paths = device.ops(RecordedOp::Path);
    QVERIFY(!paths.isEmpty());
    QCOMPARE(paths.first().pen.widthF(), pen);
    for (const RecordedOp &op : device.ops())
        QVERIFY(std::isfinite(op.pen.widthF()) && op.pen.widthF() >= 0);
}

// A placement with a NaN angle (stroking under the NaN transform took seconds) leaves that
// character out and draws the others; read from a file, the angle counts as 0.
void TstDrawItems::hostilePlacement()
{
    std::unique_ptr<CSealBase> seal = makeSeal(24);
    CWenZi *run = seal->GetDiYiWenZiPtr();
    QVERIFY(!run->lstZiPt.isEmpty() || (run->InitWenZiPtArr(), !run->lstZiPt.isEmpty()));
    run->bPtsValid = true;
    RecordingPaintDevice plain;
    record(plain, *seal);
    const int drawn = plain.count(RecordedOp::Path);

    run->lstZiPt.first().dAngle = std::numeric_limits<double>::quiet_NaN();
    run->lstZiPt.first().dPenWidth = 99999;
    const std::unique_ptr<CSealBase> back = readBack(*seal);
    QVERIFY(back);
    QCOMPARE(back->GetDiYiWenZiPtr()->lstZiPt.first().dAngle, 0.0);
    RecordingPaintDevice device;
    record(device, *seal);
    QVERIFY(device.count(RecordedOp::Path) < drawn);
    QVERIFY(device.count(RecordedOp::Path) > 0);
    for (const RecordedOp &op : device.ops()) {
        const QTransform &t = op.transform;
        QVERIFY(std::isfinite(t.m11() + t.m12() + t.m21() + t.m22() + t.dx() + t.dy()));
    }
}

void TstDrawItems::hostileEmblemBox_data()
{
    QTest::addColumn<double>("value");
    QTest::newRow("1e300") << 1e300;
    QTest::newRow("-infinite") << -std::numeric_limits<double>::infinity();
    QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN();
}

// A star emblem whose stored box is absurd (a NaN box made the star's clip take seconds):
// size and offsets read back within the pages' range, non-finite as 0, and the seal draws
// with finite geometry.
void TstDrawItems::hostileEmblemBox()
{
    QFETCH(double, value);
    std::unique_ptr<CSealBase> seal = makeSeal(24);
    seal->SetHasIcon(true);
    seal->SetStarIcon(true);
    seal->sealIcon.dWidth = value;
    seal->sealIcon.dHeight = value;
    seal->sealIcon.dXOffset = value;
    seal->sealIcon.dYOffset = value;

    const std::unique_ptr<CSealBase> back = readBack(*seal);
    QVERIFY(back);
    // The value is tested for being finite first, because std::clamp gives no useful answer for
    // NaN and would turn an infinity into a limit instead of the expected 0. For 1e300 the result
    // is 99999.
    const double read = std::isfinite(value) ? std::clamp(value, -99999.0, 99999.0) : 0.0;
    QCOMPARE(back->sealIcon.dWidth, read);
    QCOMPARE(back->sealIcon.dHeight, read);
    QCOMPARE(back->sealIcon.dXOffset, read);
    QCOMPARE(back->sealIcon.dYOffset, read);

    RecordingPaintDevice device;
    record(device, *back);
    for (const RecordedOp &op : device.ops()) {
        const QRectF r = op.deviceOutline().boundingRect();
        QVERIFY(std::isfinite(r.x()) && std::isfinite(r.y()) && std::isfinite(r.width())
                && std::isfinite(r.height()));
    }
}

void TstDrawItems::hostileStoredWidths_data()
{
    QTest::addColumn<double>("value");
    QTest::newRow("1e12") << 1e12;
    QTest::newRow("-1e12") << -1e12;
    QTest::newRow("-5, as a page may store it") << -5.0;
    QTest::newRow("infinite") << std::numeric_limits<double>::infinity();
    QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN();
}

// A round seal whose stored frame, liner, inner line, wheel band, pattern lines, fine-tuned
// pen and stroke thickening are absurd: every width reads back within the pages' range
// (-99999 to 99999 mm, non-finite as 0) and the seal draws with finite, non-negative pens.
void TstDrawItems::hostileStoredWidths()
{
    QFETCH(double, value);
    std::unique_ptr<CSealBase> seal = makeSeal(24);
    seal->mainKuang.dLineWidth = value;
    seal->mainKuang.wenLine.dLineWidth = value;
    seal->GetChenXianPtr()->dLineWidth = value;
    seal->GetNeiKuangPtr()->dLineWidth = value;
    seal->GetZhuanLunXianPtr()->dLineWidth = value;
    seal->sealIcon.dWenXianWidth = value;
    CWenZi *run = seal->GetDiYiWenZiPtr();
    // This field is an int and cannot hold the test value itself, so the extremes of the type
    // stand in for it. NaN is not greater than 0 and takes the INT_MIN branch, as it does in the
    // check below.
    run->iPenWidth = value > 0 ? INT_MAX : INT_MIN;
    QVERIFY(!run->lstZiPt.isEmpty() || (run->InitWenZiPtArr(), !run->lstZiPt.isEmpty()));
    run->lstZiPt.first().dPenWidth = value;
    // The placement just changed has to be stored and drawn as it is, so it must not count as
    // stale.
    run->bPtsValid = true;

    const std::unique_ptr<CSealBase> back = readBack(*seal);
    QVERIFY(back);
    const double line = std::isfinite(value) ? std::clamp(value, -99999.0, 99999.0) : 0.0;
    QCOMPARE(back->mainKuang.dLineWidth, line);
    QCOMPARE(back->mainKuang.wenLine.dLineWidth, line);
    QCOMPARE(back->GetChenXianPtr()->dLineWidth, line);
    QCOMPARE(back->GetNeiKuangPtr()->dLineWidth, line);
    QCOMPARE(back->GetZhuanLunXianPtr()->dLineWidth, line);
    QCOMPARE(back->sealIcon.dWenXianWidth, line);
    const CWenZi *backRun = back->GetDiYiWenZiPtr();
    // 99999 mm are 9999900 page units: the same range as for the other widths, in the unit of this
    // field.
    QCOMPARE(backRun->iPenWidth, value > 0 ? 9999900 : -9999900);
    QCOMPARE(backRun->lstZiPt.first().dPenWidth,
             std::isfinite(value) ? std::clamp(value, -99999.0, 99999.0) : 0.0);

    RecordingPaintDevice device;
    record(device, *back);
    // A negative width such as -5 is within the stored range and reads back unchanged, so it is
    // the drawing that has to avoid a negative pen.
    for (const RecordedOp &op : device.ops())
        QVERIFY2(std::isfinite(op.pen.widthF()) && op.pen.widthF() >= 0,
                 qPrintable(QString::number(op.pen.widthF())));
}

void TstDrawItems::hostileStoredGeometry_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("read"); // after reading, mm and degrees alike
    QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN() << 0.0;
    QTest::newRow("infinite") << std::numeric_limits<double>::infinity() << 0.0;
    QTest::newRow("1e300") << 1e300 << 99999.0;
    QTest::newRow("-1e300") << -1e300 << -99999.0;
    QTest::newRow("12.5 as stored") << 12.5 << 12.5;
}

// A round seal whose stored rotation, frame size and corner, ring span, code-run span and
// centre are absurd: each reads back within the pages' range (-99999 to 99999, non-finite
// as 0), so the item has a finite rectangle, can be picked at its centre, and every angle
// a page shows as a whole number fits one.
void TstDrawItems::hostileStoredGeometry()
{
    QFETCH(double, value);
    QFETCH(double, read);
    std::unique_ptr<CSealBase> seal = makeSeal(24);
    seal->SetCenterPt(QPointF(50, 60));
    seal->dRotate = value;
    seal->mainKuang.dWidth = value;
    seal->mainKuang.dHeight = value;
    seal->mainKuang.dQieJiao = value;
    seal->GetDiYiWenZiPtr()->dHuanPaiJiao = value;
    seal->GetSealBianMaPtr()->dAngle = value;

    const std::unique_ptr<CSealBase> back = readBack(*seal);
    QVERIFY(back);
    QCOMPARE(back->dRotate, read);
    QCOMPARE(back->mainKuang.dWidth, read);
    QCOMPARE(back->mainKuang.dHeight, read);
    QCOMPARE(back->mainKuang.dQieJiao, read);
    QCOMPARE(back->GetDiYiWenZiPtr()->dHuanPaiJiao, read);
    QCOMPARE(back->GetSealBianMaPtr()->dAngle, read);

    const QRectF box = back->GetSealRect();
    QVERIFY(std::isfinite(box.x()) && std::isfinite(box.y()) && std::isfinite(box.width())
            && std::isfinite(box.height()));
    QGraphicsScene scene;
    CSealBase *item = back.get();
    scene.addItem(item);
    if (box.width() > 0 && box.height() > 0)
        QVERIFY(scene.items(QPointF(5000, 6000)).contains(item));
    scene.removeItem(item);

    // The centre (mm) alike.
    seal->SetCenterPt(QPointF(value, value));
    const std::unique_ptr<CSealBase> moved = readBack(*seal);
    QVERIFY(moved);
    QCOMPARE(moved->GetCenterPt(), QPointF(read, read));
}

void TstDrawItems::hostileStoredElements_data()
{
    hostileStoredGeometry_data();
}

// An element written with the given values and read back as a file's would be.
template <typename Element>
Element elementReadBack(const Element &written)
{
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        written.serialize(out);
    }
    Element back(written);
    QDataStream in(bytes);
    back.deserialize(in, 3);
    return back;
}

// The measures and angles of the wheel band, code run, liner, text run and its character
// placements, and the arc's angles, as a file may hold them: each reads back within the
// pages' range (placements, in page units, within twice the largest measure), non-finite
// as 0.
void TstDrawItems::hostileStoredElements()
{
    QFETCH(double, value);
    QFETCH(double, read);

    CZhuanLun band(1, 10, 5, 2, 0, 0, false, false);
    band.dXOffset = band.dYOffset = band.dWidth = band.dHeight = band.dJianJu = value;
    const CZhuanLun bandBack = elementReadBack(band);
    for (double field : {bandBack.dXOffset, bandBack.dYOffset, bandBack.dWidth,
                         bandBack.dHeight, bandBack.dJianJu})
        QCOMPARE(field, read);

    CBianMa code;
    code.dLong = code.dZiHeight = code.dZiWidth = code.dLiKuang = value;
    const CBianMa codeBack = elementReadBack(code);
    for (double field : {codeBack.dLong, codeBack.dZiHeight, codeBack.dZiWidth, codeBack.dLiKuang})
        QCOMPARE(field, read);

    CChenLine liner(0.5, value);
    QCOMPARE(elementReadBack(liner).dJianJu, read);

    CWenZi run;
    run.strText = QStringLiteral("印章");
    run.InitWenZiPtArr();
    QCOMPARE(run.lstZiPt.size(), 2);
    for (CWenZiPt &pt : run.lstZiPt) {
        pt.ptPos = QPointF(100 * value, 100 * value);
        pt.ptOffset = QPointF(value, value);
        pt.dAngle = pt.dZiJiao = pt.dZiWidth = pt.dZiHeight = value;
    }
    run.dWidth = run.dHeight = run.dXOffset = run.dYOffset = value;
    run.dZiWidth = run.dZiHeight = run.dWenZiJiao = value;
    const CWenZi runBack = elementReadBack(run);
    for (double field : {runBack.dWidth, runBack.dHeight, runBack.dXOffset, runBack.dYOffset,
                         runBack.dZiWidth, runBack.dZiHeight, runBack.dWenZiJiao})
        QCOMPARE(field, read);
    QCOMPARE(runBack.lstZiPt.size(), 2);
    const double units = std::abs(read) == 99999 ? 2 * 100 * read : 100 * read;
    for (const CWenZiPt &pt : runBack.lstZiPt) {
        for (double field : {pt.ptOffset.x(), pt.ptOffset.y(), pt.dAngle, pt.dZiJiao,
                             pt.dZiWidth, pt.dZiHeight})
            QCOMPARE(field, read);
        QCOMPARE(pt.ptPos, QPointF(units, units));
    }

    // The arc's whole-degree angles at the ends of a stored int32.
    CHuXSeal arc;
    arc.iStartJiao = std::isfinite(value) ? INT_MIN : 0;
    arc.iEndJiao = std::isfinite(value) ? INT_MAX : 0;
    const std::unique_ptr<CSealBase> back = readBack(arc);
    const auto *arcBack = dynamic_cast<const CHuXSeal *>(back.get());
    QVERIFY(arcBack);
    QCOMPARE(arcBack->iStartJiao, std::isfinite(value) ? -99999 : 0);
    QCOMPARE(arcBack->iEndJiao, std::isfinite(value) ? 99999 : 0);
    QVERIFY(arcBack->GetInkRect().height() < 10000);
}

void TstDrawItems::lookAtEveryKind()
{
    // Every kind 25-40 at 600 dpi, positive in the left column and negative in the
    // right; a second sheet shows the framed shapes dressed with their text runs, the
    // inner line, the liner and the wheel band.
    QTemporaryDir dir;
    const QString pictureFile = dir.filePath(QStringLiteral("sample"));
    QVERIFY(samplePicture().save(pictureFile, "PNG"));

    QList<CSealBase *> items;
    QList<QPointF> centres;
    const double rowHeight = 50;
    for (int type = 25; type <= 40; ++type) {
        if (type == 35 || type == 36 || type == 37)
            continue; // the text items have their own sheet
        for (int col = 0; col < 2; ++col) {
            // The items are held by raw pointer from here on, because render takes such a list;
            // the qDeleteAll calls further down free them.
            CSealBase *item = makeSeal(type).release();
            if (type == 40)
                item->sealIcon.LoadIconBmp(pictureFile);
            if (type == 38) {
                item->sealIcon.setWenXianNum(6);
                item->sealIcon.setWenXianZhiXian(true);
            }
            item->SetYangSeal(col == 0);
            // The integer division puts two items in a row: numbers 6 and 7 both give 3, which is
            // 28 + 3 x 50 = 178 mm down, at x = 45 and 135.
            const QPointF centre(45 + col * 90, 28 + items.size() / 2 * rowHeight);
            item->SetCenterPt(centre);
            items << item;
            centres << centre;
        }
    }
    // 13 kinds in two columns are 26 items, so the sheet is 28 + 13 x 50 = 678 mm high. The last
    // row is centred at 628, which leaves it a full row height of space.
    const QImage sheet = render(items, QSizeF(180, 28 + items.size() / 2 * rowHeight));
    QVERIFY(sheet.save(QDir(sealTestOutputDir()).filePath(QStringLiteral("drawitems_sheet.png"))));
    // Every item left ink at its place or around it; the sheet's corner has none.
    QVERIFY(isSheet(pixelAtMm(sheet, 1, 1)));
    for (int i = 0; i < items.size(); ++i) {
        const QRectF box = items.at(i)->GetSealRect();
        bool ink = false;
        const double perMm = 600 / 25.4;
        // The rectangle is in page units and is turned into millimetres. The search goes in steps
        // of 0.1 mm, about 2.4 pixels, and ends at the first pixel that is not plain sheet.
        for (double x = box.left() / 100; x <= box.right() / 100 && !ink; x += 0.1) {
            for (double y = box.top() / 100; y <= box.bottom() / 100 && !ink; y += 0.1)
                ink = !isSheet(sheet.pixelColor(int(x * perMm), int(y * perMm)));
        }
        QVERIFY2(ink, qPrintable(QString::number(items.at(i)->iSealType)));
    }
    // The arc (items 6 and 7): the negative sector is filled inside, the positive not.
    QCOMPARE(items.at(6)->iSealType, ST_HUX);
    // The point 12 mm above the centre lies within the sector's radius of 20.4 mm and clear of its
    // lines, so its colour depends on the fill alone.
    QVERIFY(isSheet(pixelAtMm(sheet, centres.at(6).x(), centres.at(6).y() - 12)));
    QVERIFY(isRed(pixelAtMm(sheet, centres.at(7).x(), centres.at(7).y() - 12)));
    qDeleteAll(items);

    // How a user dresses each shape: a name in run 1 and a purpose in run 2 inside the wheel
    // band, both switched to read left to right (the shapes start right to left), with boxes
    // and character sizes chosen so the texts fit the shape and keep clear of each other.
    struct Dressing
    {
        QString name;
        // Boxes, character sizes and offsets are in millimetres. Only the box width is given; its
        // height stays as the shape has it.
        double nameBox, nameZiWidth, nameZiHeight, nameY;
        double purposeBox, purposeZiWidth, purposeZiHeight, purposeY;
    };
    const QString name = QStringLiteral("江屿青禾应用软件");
    const QString purpose = QStringLiteral("合同专用章");
    // Kinds 29 to 32 at twice their size; a ring keeps its doubled box (0 below).
    const Dressing dressings[] = {
        {name, 26, 3, 4, -10, 18, 3.2, 4, 0},       // circle: a straight name above the band
        {name, 0, 4.5, 5, 0, 16, 3, 4, 0},          // square: ring name
        {name, 0, 3, 4, 0, 18, 3.2, 4, 0},          // rounded square: ring name
        {name, 0, 3, 4, 0, 18, 3.2, 4, 0},          // cut-corner square: ring name
        {name, 26, 3, 3.5, -10, 18, 3, 4, -2.5},    // triangle, apex down
        {QStringLiteral("江屿青禾"), 14, 3, 3.5, -5.5, 18, 3, 4.3, 0}, // diamond, band on the centre
    };
    QList<CSealBase *> dressed;
    for (int type = 29; type <= 34; ++type) {
        // The table starts with kind 29, so its order must follow the type numbers.
        const Dressing &dressing = dressings[type - 29];
        for (int col = 0; col < 2; ++col) {
            CSealBase *shape = makeSeal(type).release();
            shape->SetYangSeal(col == 0);
            shape->SetCenterPt(QPointF(45 + col * 90, 32 + (type - 29) * 60));
            // The squares and the circle at twice their size, which their run boxes suit.
            if (type <= 32)
                shape->SetSize(4000, 4000);
            CWenZi run;
            shape->GetDiYiWenZi(run);
            // A new text: the copied-out placements are stale.
            run.strText = dressing.name;
            run.bLetToRight = true;
            if (dressing.nameBox > 0)
                run.dWidth = dressing.nameBox;
            run.dZiWidth = dressing.nameZiWidth;
            run.dZiHeight = dressing.nameZiHeight;
            run.dYOffset = dressing.nameY;
            run.bPtsValid = false;
            shape->SetDiYiWenZi(run);
            // The same variable is filled again from run 2, so nothing of run 1 carries over.
            shape->GetDiErWenZi(run);
            run.strText = purpose;
            run.bLetToRight = true;
            run.dWidth = dressing.purposeBox;
            run.dZiWidth = dressing.purposeZiWidth;
            run.dZiHeight = dressing.purposeZiHeight;
            run.dYOffset = dressing.purposeY;
            run.bPtsValid = false;
            shape->SetDiErWenZi(run);
            CChenLine liner(0, 0);
            shape->GetChenXian(liner);
            // A new shape has a liner width of 0, which draws nothing. Setting the width alone
            // switches it on and keeps the default gap; the band below is treated the same way.
            liner.dLineWidth = 0.3;
            shape->SetChenXian(liner);
            CZhuanLun band;
            shape->GetZhuanLunXian(band);
            band.dLineWidth = 0.4;
            shape->SetZhuanLunXian(band);
            dressed << shape;
        }
    }
    // Both texts of every shape read left to right, no character on another.
    for (CSealBase *shape : dressed) {
        const QString which = QStringLiteral("kind %1").arg(shape->iSealType);
        QList<QPainterPath> glyphs;
        for (int k = 0; k < 2; ++k) {
            CWenZi run;
            QVERIFY(k == 0 ? shape->GetDiYiWenZi(run) : shape->GetDiErWenZi(run));
            RecordingPaintDevice device;
            QPainter painter(&device);
            // One run is drawn alone on its own device, so each filled path here is a character of
            // that run and not part of the frame or the other text.
            shape->DrawSealText(&painter, run, nullptr);
            painter.end();
            double lastX = -1e9;
            int count = 0;
            for (const RecordedOp &op : device.ops(RecordedOp::Path)) {
                if (!op.isFilled())
                    continue;
                const QPainterPath glyph = op.transform.map(op.path);
                // Along a straight run x grows; around a ring the clockwise angle from the top.
                const QPointF c = glyph.boundingRect().center();
                // The swapped arguments give 0 at the top and grow clockwise: a character to the
                // right of the centre gets a quarter turn, one to the left minus a quarter. The
                // angle jumps at the bottom, so the test needs a ring whose gap lies there.
                const double x = run.bHuanPai ? std::atan2(c.x(), -c.y()) : c.x();
                QVERIFY2(x > lastX, qPrintable(which + QStringLiteral(": run %1 reads right to left").arg(k + 1)));
                lastX = x;
                glyphs << glyph;
                ++count;
            }
            // As many fills as characters means that none is missing and none was split, which the
            // pair check below relies on for its numbering.
            QCOMPARE(count, run.GetLength());
        }
        // The list holds the glyphs of both runs, so the pairs also cover a character of the name
        // touching one of the purpose.
        for (int i = 0; i < glyphs.size(); ++i)
            for (int j = i + 1; j < glyphs.size(); ++j)
                QVERIFY2(!glyphs[i].intersects(glyphs[j]),
                         qPrintable(which + QStringLiteral(": characters %1 and %2 overlap").arg(i).arg(j)));
    }
    // The last row is centred at 32 + 5 x 60 = 332 mm, which leaves 38 mm below it.
    const QImage shapes = render(dressed, QSizeF(180, 370));
    QVERIFY(shapes.save(QDir(sealTestOutputDir()).filePath(QStringLiteral("drawitems_shapes.png"))));
    QVERIFY(isSheet(pixelAtMm(shapes, 1, 1)));

    // The same shapes undressed: inside every frame the dressing changed a good part of
    // the picture (texts, liner and band), not a stray pixel.
    QList<CSealBase *> bare;
    // Each plain shape matches its partner in kind, tone, place and size. Both sheets are also
    // rendered at the same size, so a pixel that differs can be put down to the dressing.
    for (const CSealBase *shape : dressed) {
        CSealBase *plain = makeSeal(shape->iSealType).release();
        plain->SetYangSeal(shape->bYangSeal);
        plain->SetCenterPt(shape->GetCenterPt());
        if (shape->iSealType <= 32)
            plain->SetSize(4000, 4000);
        bare << plain;
    }
    const QImage undressed = render(bare, QSizeF(180, 370));
    const double perMm = 600 / 25.4;
    for (const CSealBase *shape : dressed) {
        const QRectF box = shape->boundingRect();
        int changed = 0;
        int all = 0;
        // Every second pixel in both directions is enough, a quarter of the area. The bounds are
        // in page units and are converted to pixels with the scale used by render.
        for (int y = int(box.top() / 100 * perMm); y < int(box.bottom() / 100 * perMm); y += 2) {
            for (int x = int(box.left() / 100 * perMm); x < int(box.right() / 100 * perMm); x += 2) {
                ++all;
                changed += shapes.pixel(x, y) != undressed.pixel(x, y) ? 1 : 0;
            }
        }
        // More than a fiftieth of the samples has to differ: for 10000 samples that means at least
        // 201.
        QVERIFY2(changed > all / 50,
                 qPrintable(QStringLiteral("kind %1 %2: %3 of %4 samples changed")
                                .arg(shape->iSealType)
                                .arg(shape->bYangSeal ? QStringLiteral("positive") : QStringLiteral("negative"))
                                .arg(changed).arg(all)));
    }
    qDeleteAll(bare);
    qDeleteAll(dressed);
}

void TstDrawItems::largeItemsCutToTheView_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QPointF>("focus"); // mm of the item's frame shown in the view's middle
    QTest::addColumn<double>("rotation");
    QTest::addColumn<bool>("yang");
    QTest::addColumn<bool>("arc");
    QTest::newRow("star middle") << 38 << QPointF(0, 0) << 0.0 << true << false;
    QTest::newRow("star tip") << 38 << QPointF(0, -199) << 0.0 << true << false;
    QTest::newRow("negative star side") << 38 << QPointF(-120, -62) << 0.0 << false << false;
    QTest::newRow("star turned, tip") << 38 << QPointF(99.5, -172.3) << 30.0 << true << false;
    QTest::newRow("arc top") << 28 << QPointF(0, -199.4) << 0.0 << true << true;
    QTest::newRow("sector point") << 28 << QPointF(0, 0) << 0.0 << true << false;
    QTest::newRow("negative sector side") << 28 << QPointF(86.6, -50) << 0.0 << false << false;
    QTest::newRow("slanted line middle") << 27 << QPointF(0, 0) << 0.0 << true << false;
    QTest::newRow("slanted line end") << 27 << QPointF(199, -199) << 0.0 << true << false;
    QTest::newRow("triangle shape corner") << 33 << QPointF(-199, -199) << 0.0 << true << false;
    QTest::newRow("negative diamond shape vertex") << 34 << QPointF(199, 0) << 0.0 << false << false;
    QTest::newRow("triangle seal apex") << 11 << QPointF(0, 199) << 0.0 << true << false;
    QTest::newRow("diamond seal vertex") << 12 << QPointF(0, -199) << 0.0 << true << false;
}

// A 400 mm item seen at 100 % through a small view is cut to it: the view shows what the
// same item drawn whole on a large picture shows there.
void TstDrawItems::largeItemsCutToTheView()
{
    QFETCH(int, type);
    QFETCH(QPointF, focus);
    QFETCH(double, rotation);
    QFETCH(bool, yang);
    QFETCH(bool, arc);
    const std::unique_ptr<CSealBase> item = makeSeal(type);
    item->SetSize(40000, 40000);
    item->SetYangSeal(yang);
    item->dRotate = rotation;
    if (auto *hu = dynamic_cast<CHuXSeal *>(item.get()))
        hu->SetArc(arc);
    const double perUnit = 96 / 2540.0;
    auto draw = [&](QSize size) {
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.translate(size.width() / 2.0, size.height() / 2.0);
        painter.scale(perUnit, perUnit);
        painter.translate(-focus * 100);
        item->DrawObject(&painter);
        return image;
    };
    // The view: far smaller than the item (1512 pixels). The whole: the item within it.
    const QImage view = draw(QSize(240, 160));
    const QImage whole = draw(QSize(1700, 1700)).copy(850 - 120, 850 - 80, 240, 160);
    int drawn = 0;
    int differ = 0;
    int most = 0;
    for (int y = 0; y < view.height(); ++y) {
        for (int x = 0; x < view.width(); ++x) {
            const QRgb a = view.pixel(x, y);
            const QRgb b = whole.pixel(x, y);
            drawn += b != qRgb(255, 255, 255) ? 1 : 0;
            const int d = std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                    std::abs(qBlue(a) - qBlue(b))});
            differ += d > 8 ? 1 : 0;
            most = std::max(most, d);
        }
    }
    QImage pair(480, 160, QImage::Format_ARGB32_Premultiplied);
    {
        QPainter painter(&pair);
        painter.drawImage(0, 0, view);
        painter.drawImage(240, 0, whole);
    }
    pair.save(QDir(sealTestOutputDir()).filePath(
        QStringLiteral("largecut_%1.png").arg(QString(QTest::currentDataTag()).replace(' ', '_'))));
    QVERIFY2(drawn > 200, qPrintable(QStringLiteral("%1 pixels drawn").arg(drawn)));
    // Curves flattened piece by piece may shade an edge pixel a little differently.
    QVERIFY2(most <= 48 && differ <= drawn / 25,
             qPrintable(QStringLiteral("%1 of %2 pixels differ, by up to %3")
                            .arg(differ)
                            .arg(drawn)
                            .arg(most)));
}

// The macro supplies main() with the application object that fonts and images need. The moc output
// is included after it because the Q_OBJECT class is declared in a source file and not in a
// header.
SEAL_TEST_MAIN(TstDrawItems)
#include "tst_drawitems.moc"
