// The personal name seals, kinds 1 to 10: defaults, the cells of each layout and their
// reading orders, what keeps the fine-tuning, resize, the name body and copies.
#include "core/CSealBase.h"
#include "core/SealFactory.h"
#include "seals/CHengLiangZiFSeal.h"
#include "seals/CLiangZiSeal.h"
#include "seals/CSanZiSeal.h"
#include "seals/CShangYiXerFSeal.h"
#include "seals/CShangerXyiFSeal.h"
#include "seals/CShuLiangZiFSeal.h"
#include "seals/CSiZiBSeal.h"
#include "seals/CSiZiFSeal.h"
#include "seals/CZuoErYyiFSeal.h"
#include "seals/CZuoYiYerFSeal.h"
#include "support/RecordingPaintDevice.h"
#include "support/sealtest.h"

#include <QDataStream>
#include <QDir>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <typeinfo>

namespace {

// The cast down to CSealBase gives null when the factory returns null or an object of another
// class; otherwise the caller owns the seal. defaults() checks the pointer for kinds 1 to 10, and
// the other tests dereference it on that footing.
std::unique_ptr<CSealBase> makeSeal(int type)
{
    return std::unique_ptr<CSealBase>(dynamic_cast<CSealBase *>(createSeal(SEAL_TYPE(type))));
}

// Writes what the seal's own serialize() puts out, with the stream left at its default version.
// readBack() leaves its stream at the default too, so the two agree; setting a version on one side
// alone could break the round trip. Equal bytes also serve the tests as a comparison of everything
// a seal stores.
QByteArray bodyBytes(const CSealBase &item)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    item.serialize(out);
    return bytes;
}

// Builds a fresh seal of the same kind and lets it read the body as format version 3. The result
// is null when the stream ran short or when bytes are left over, so a reader that takes fewer or
// more fields than the writer put out is caught even if the values it did read look right.
std::unique_ptr<CSealBase> readBack(int type, const QByteArray &body)
{
    std::unique_ptr<CSealBase> seal = makeSeal(type);
    QDataStream in(body);
    seal->deserialize(in, 3);
    if (in.status() != QDataStream::Ok || !in.atEnd())
        return nullptr;
    return seal;
}

// Takes the positions alone, in placement order. Offsets, angles and the other fine-tune values
// are dropped, so a test that cares about them has to look at lstZiPt itself.
QList<QPointF> positions(const CWenZi &run)
{
    QList<QPointF> list;
    for (const CWenZiPt &pt : run.lstZiPt)
        list.append(pt.ptPos);
    return list;
}

// Positions within 0.01 page units; angles all 0.
bool samePlacements(const CWenZi &run, const QList<QPointF> &expected, QByteArray *why)
{
    const QList<QPointF> got = positions(run);
    bool same = got.size() == expected.size();
    // The loop stops at the first mismatch, and with unequal sizes it never starts, so
    // expected.at(i) stays in range. The tolerance is needed because the tables round: the second
    // cell of kind 3 lies at -256.666..., written as -256.67, which is about 0.003 away.
    for (int i = 0; same && i < got.size(); ++i) {
        same = qAbs(got.at(i).x() - expected.at(i).x()) < 0.01
            && qAbs(got.at(i).y() - expected.at(i).y()) < 0.01
            && run.lstZiPt.at(i).dAngle == 0;
    }
    if (!same) {
        // The text is written on failure only; a caller passes it to QVERIFY2, which shows it when
        // the comparison was false.
        QByteArray text = "got";
        for (const QPointF &p : got)
            text += " (" + QByteArray::number(p.x()) + ", " + QByteArray::number(p.y()) + ")";
        *why = text;
    }
    return same;
}

// Changes text run 1 through the setter, as the font box passes a changed run.
void changeRun(CSealBase &seal, const std::function<void(CWenZi &)> &change)
{
    // Works on a copy and hands it back, because the setter is what is under test: the kinds with
    // cells of their own lay the run out again there. The copy carries the old placements along,
    // which is how fine-tuning can survive a change of text.
    CWenZi run;
    seal.GetDiYiWenZi(run);
    change(run);
    seal.SetDiYiWenZi(run);
}


// One drawn character: which it is and the box its outline covers, page units.
struct DrawnGlyph
{
    // The box is in the coordinates of the recording device, with the painter's transform applied.
    // drawnGlyphs() draws with no window or viewport set, so these are page units around the
    // seal's centre.
    QChar character;
    QRectF box;
    QColor colour;
};

// Tells the characters of the name apart by the shape of their outlines (the number
// of path elements of each glyph in the bold substitute face).
QChar identify(const QPainterPath &glyph, const QString &candidates)
{
    // The face, weight and size must match what the seals draw with, or the element counts stop
    // agreeing. Scaling or moving an outline leaves its element count alone, so stretched
    // characters are still recognised.
    QFont font;
    font.setWeight(QFont::Bold);
    font.setFamily(QStringLiteral("SimSong"));
    font.setPixelSize(600);
    QChar found;
    for (QChar c : candidates) {
        QPainterPath reference;
        reference.addText(0, 0, font, QString(c));
        if (reference.elementCount() == glyph.elementCount()) {
            // Two different candidates with the same count make the answer ambiguous, and '?' is
            // returned rather than a guess. The same character listed twice in the candidates does
            // no harm, since found then equals c.
            if (!found.isNull() && found != c)
                return QChar(u'?');
            found = c;
        }
    }
    return found.isNull() ? QChar(u'?') : found;
}

// The characters the seal's vector drawing fills, in the order they are drawn.
QList<DrawnGlyph> drawnGlyphs(CSealBase &seal, const QString &candidates)
{
    RecordingPaintDevice device;
    {
        // The painter lives in a block of its own so that painting has ended before the recorded
        // operations are read.
        QPainter painter(&device);
        seal.DrawShiJi(&painter);
    }
    QList<DrawnGlyph> glyphs;
    for (const RecordedOp &op : device.fills()) {
        if (op.kind != RecordedOp::Path)
            continue;
        // Fills that match no candidate, such as a star, are left out. A character missing from
        // the candidates is left out too, so the candidates must cover the whole text that is
        // expected; a caller notices a gap by counting the glyphs.
        const QChar c = identify(op.path, candidates);
        if (c == QChar(u'?'))
            continue;
        glyphs.append({c, op.deviceOutline().boundingRect(), op.brush.color()});
    }
    return glyphs;
}

// Whether a glyph's outline sits in its cell: inside the cell grown by a tenth of its
// width and a fifth of its height (the substitute face's descent lifts the ink a
// little), and centred in the cell's middle half.
bool inCell(const QRectF &glyph, const QRectF &cell)
{
    // With the cell from cellAt(-700, -100, 600, 600), which spans -700 to -100 both ways, the
    // outline may reach from -760 to -40 across and from -820 to 20 down, and its centre must lie
    // between -550 and -250 on both axes. The first test rejects a wrong size, the second a small
    // glyph pushed into a corner.
    const QRectF grown = cell.adjusted(-cell.width() / 10, -cell.height() / 5,
                                       cell.width() / 10, cell.height() / 5);
    const QRectF middle = cell.adjusted(cell.width() / 4, cell.height() / 4,
                                        -cell.width() / 4, -cell.height() / 4);
    return grown.contains(glyph) && middle.contains(glyph.center());
}

// Used as the failure message of drawnCells(), so a wrong layout shows where each recognised
// character landed without a debugger.
QByteArray describe(const QList<DrawnGlyph> &glyphs)
{
    QByteArray text;
    for (const DrawnGlyph &g : glyphs) {
        const QRectF &b = g.box;
        text += QString(g.character).toUtf8() + " (" + QByteArray::number(b.x(), 'f', 0) + ", "
            + QByteArray::number(b.y(), 'f', 0) + ", " + QByteArray::number(b.width(), 'f', 0)
            + " x " + QByteArray::number(b.height(), 'f', 0) + ") ";
    }
    return text;
}

// A cell from its lower-left corner and size, page units.
QRectF cellAt(double x, double y, double w, double h)
{
    // The y axis points down and a placement marks the lower edge of its character, so the top is
    // y minus the height: cellAt(-525, 165, 310, 330) runs from -165 to 165 and is centred on the
    // seal's middle line.
    return QRectF(x, y - h, w, h);
}

} // namespace

// Test data columns and QFETCH pass their values through Qt's meta type system; this makes the
// list of cells usable there. It has to stand at global scope, ahead of its first use in
// drawnCells_data().
Q_DECLARE_METATYPE(QList<QRectF>)

class TstNameSeals : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls init() before every data row, and pairs a test with the slot of the same name
    // ending in _data, which fills its table. Both names have to change together. A test with no
    // such partner, like sheetAt600Dpi(), runs once.
    void init();
    void defaults_data();
    void defaults();
    void constructorText_data();
    void constructorText();
    void cells_data();
    void cells();
    void cellCountDoesNotFollowTheText_data();
    void cellCountDoesNotFollowTheText();
    void twoCharacterKindsCutTheirText_data();
    void twoCharacterKindsCutTheirText();
    void fineTuningStaysWithItsIndex_data();
    void fineTuningStaysWithItsIndex();
    void resize_data();
    void resize();
    void straightKindsResizeWithTheRunLayout_data();
    void straightKindsResizeWithTheRunLayout();
    void nameBodyInOrder_data();
    void nameBodyInOrder();
    void storedPlacementsOfStraightKindsAreKept_data();
    void storedPlacementsOfStraightKindsAreKept();
    void copyKeepsPlacementsAsTheyAre_data();
    void copyKeepsPlacementsAsTheyAre();
    void onlyTheFirstRunAndKindThreeWithoutBandPointer_data();
    void onlyTheFirstRunAndKindThreeWithoutBandPointer();
    void drawnCells_data();
    void drawnCells();
    void drawingLeavesTheRunAlone_data();
    void drawingLeavesTheRunAlone();
    void negativeSealsDrawWhiteCharacters();
    void drawingOrder_data();
    void drawingOrder();
    void inkTextureReachesEveryCharacter_data();
    void inkTextureReachesEveryCharacter();
    void textPageEditKeepsTheFineTuning_data();
    void textPageEditKeepsTheFineTuning();
    void mongolianWordsEachInTheirCell_data();
    void mongolianWordsEachInTheirCell();
    void sheetAt600Dpi();
};

void TstNameSeals::init()
{
    // The pattern matches any text, so a single Qt warning fails the running test. Qt drops such
    // patterns when a test function ends, which is why the call sits in init() and not in a
    // one-time setup.
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
}

namespace {
struct NameDefaults
{
    // Repeats the row's place in the table: kind n stands at index n - 1, and the tests index by
    // that rule.
    int type;
    const char *name;
    // Frame and run sizes are in millimetres, while placements and SetSize() work in page units,
    // 100 to the millimetre.
    double frameW, frameH, frameLine;
    const char *text;
    double w, h, zw, zh;
    bool hengPai, letToRight;
    int rows;
    double span;
    int placements; // -1: none, not valid
    // Gap of the liner. Its line width is 0 for all ten kinds, so a gap of 0.8 in kinds 3 and 10
    // is stored without a line being asked for.
    double linerGap;
};

// The long fractions are single-precision values widened to double: 3.0999999046325684 is 3.1 held
// as a float. QCOMPARE allows doubles only a tiny relative difference, so writing 3.1 here would
// fail. Rows must stay in order of kind, without gaps, because the tests read kDefaults[type - 1].
const NameDefaults kDefaults[] = {
    {1, "两字扁章", 13, 6, 0.8, "姓名", 9.5, 5, 4, 3.5, true, true, 1, 260, -1, 0},
    {2, "三字扁章", 13, 6, 0.8, "姓名字", 10.5, 5, 3.0999999046325684, 3.299999952316284, true,
     true, 1, 260, 3, 0},
    {3, "四字扁章", 13, 6, 0.8, "双姓名字", 11, 5, 2.200000047683716, 3.200000047683716, true,
     true, 1, 260, 4, 0.8},
    {4, "竖排两字方章", 20, 20, 2, "姓名", 15.5, 14, 13, 6, false, true, 1, 260, -1, 0},
    {5, "上一下二方章", 20, 20, 2, "姓名字", 15, 14, 7, 6.5, true, true, 1, 260, 3, 0},
    {6, "上二下一方章", 20, 20, 2, "双姓名", 14, 14, 6, 6, true, true, 1, 260, 3, 0},
    {7, "横排两字方章", 20, 20, 2, "姓名", 14, 39, 6, 13, true, true, 1, 260, 2, 0},
    {8, "左二右一方章", 20, 20, 2, "姓名印", 14, 14, 6, 6, false, true, 1, 260, 3, 0},
    {9, "左一右二方章", 20, 20, 2, "姓名印", 14, 14, 6, 6, false, true, 1, 235, 3, 0},
    {10, "四字方章", 20, 20, 2, "姓名字印", 14, 14, 6, 6, false, false, 2, 260, 4, 0.8},
};

void addKindRows(std::initializer_list<int> kinds)
{
    // Gives a test the single column "type" and one row per kind, named after the kind. The
    // numbers must lie in 1 to 10, since each one indexes kDefaults.
    QTest::addColumn<int>("type");
    for (int type : kinds)
        QTest::newRow(kDefaults[type - 1].name) << type;
}
} // namespace

void TstNameSeals::defaults_data()
{
    addKindRows({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
}

void TstNameSeals::defaults()
{
    QFETCH(int, type);
    const NameDefaults &e = kDefaults[type - 1];
    const std::unique_ptr<CSealBase> seal = makeSeal(type);
    QVERIFY(seal);
    QCOMPARE(int(seal->iSealType), type);
    QCOMPARE(seal->GetCenterPt(), QPointF(0, 0));
    QCOMPARE(seal->sealColor, QColor(255, 0, 0));
    QCOMPARE(int(seal->mainKuang.kuangType), 0);
    QCOMPARE(seal->mainKuang.dWidth, e.frameW);
    QCOMPARE(seal->mainKuang.dHeight, e.frameH);
    QCOMPARE(seal->mainKuang.dLineWidth, e.frameLine);
    QCOMPARE(seal->mainKuang.dQieJiao, 0.0);

    // The pointer leads into the seal's own run rather than to a copy, so the checks below see
    // exactly what the constructor left behind.
    const CWenZi *run = seal->GetDiYiWenZiPtr();
    QVERIFY(run);
    QCOMPARE(run->strText, QString::fromUtf8(e.text));
    QCOMPARE(run->strFontName, QStringLiteral("SimSong"));
    QCOMPARE(run->dWidth, e.w);
    QCOMPARE(run->dHeight, e.h);
    QCOMPARE(run->dZiWidth, e.zw);
    QCOMPARE(run->dZiHeight, e.zh);
    QCOMPARE(run->dXOffset, 0.0);
    QCOMPARE(run->dYOffset, 0.0);
    QCOMPARE(run->bHengPai, e.hengPai);
    QCOMPARE(run->bLetToRight, e.letToRight);
    QVERIFY(!run->bHuanPai);
    QVERIFY(run->bArtAtTop);
    QCOMPARE(run->iRowNum, e.rows);
    QCOMPARE(run->dHuanPaiJiao, e.span);
    QCOMPARE(run->iPenWidth, 0);
    QCOMPARE(run->dWenZiJiao, 0.0);
    QVERIFY(!run->bHollow && !run->bXieTi && !run->bXiPenWidth && !run->bReservedFlag);
    // A count of -1 in the table means the constructor ran no layout: the flag is false and the
    // list is empty. That holds for kinds 1 and 4; the other eight come with their cells already
    // placed.
    QCOMPARE(run->bPtsValid, e.placements >= 0);
    QCOMPARE(run->lstZiPt.size(), qMax(e.placements, 0));

    const CChenLine *liner = seal->GetChenXianPtr();
    QCOMPARE(liner->dLineWidth, 0.0);
    QCOMPARE(liner->dJianJu, e.linerGap);
    QCOMPARE(seal->GetNeiKuangPtr()->dLineWidth, 0.0);
    QCOMPARE(seal->GetNeiKuangPtr()->dJianJu, 0.0);
    // The band starts with values no default has, so a getter that returned true without filling
    // it in would fail the checks that follow.
    CZhuanLun band(9, 9, 9, 9, 9, 9, true, true);
    QVERIFY(seal->GetZhuanLunXian(band));
    QCOMPARE(band.dLineWidth, 0.0);
    QCOMPARE(band.dWidth, 0.0);
    QCOMPARE(band.dHeight, 0.0);
    QVERIFY(!band.bCenterLine && !band.bToMainKuang);

    const CBianMa *code = seal->GetSealBianMaPtr();
    QCOMPARE(code->strFontName, QStringLiteral("宋体"));
    QVERIFY(code->strText.isEmpty());
    QCOMPARE(code->dAngle, 30.0);
    QVERIFY(code->bAtKuang && !code->bHollow);
    // Kind 10 has code defaults of its own; kinds 1 to 9 share the other set. The font, the 30
    // degree angle and the two flags checked above are common to both.
    if (type == 10) {
        QCOMPARE(code->dZiWidth, 0.9);
        QCOMPARE(code->dZiHeight, 1.2);
        QCOMPARE(code->dLong, 3.8);
        QCOMPARE(code->dLiKuang, 0.0);
        QCOMPARE(code->iPenWidth, 3);
        QVERIFY(code->bAtTop && code->bXieTi);
    } else {
        QCOMPARE(code->dZiWidth, 0.8);
        QCOMPARE(code->dZiHeight, 1.1);
        QCOMPARE(code->dLong, 8.0);
        QCOMPARE(code->dLiKuang, 6.0);
        QCOMPARE(code->iPenWidth, 0);
        QVERIFY(!code->bAtTop && !code->bXieTi);
    }
}

void TstNameSeals::constructorText_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("takesText");
    // Kinds 7 and 9 are expected to keep their sample text even when the constructor is given a
    // name. Kind 10 has no row, as the switch in the test has no case for it.
    for (int type = 1; type <= 9; ++type)
        QTest::newRow(kDefaults[type - 1].name) << type << (type != 7 && type != 9);
}

void TstNameSeals::constructorText()
{
    QFETCH(int, type);
    QFETCH(bool, takesText);
    const QString name = QStringLiteral("欧阳明月");
    std::unique_ptr<CSealBase> seal;
    // The classes are named directly because the factory takes a kind and no text. A new row in
    // the table needs its case here, or seal stays null when the checks dereference it.
    switch (type) {
    case 1: seal.reset(new CLiangZiSeal(name)); break;
    case 2: seal.reset(new CSanZiSeal(name)); break;
    case 3: seal.reset(new CSiZiBSeal(name)); break;
    case 4: seal.reset(new CShuLiangZiFSeal(name)); break;
    case 5: seal.reset(new CShangYiXerFSeal(name)); break;
    case 6: seal.reset(new CShangerXyiFSeal(name)); break;
    case 7: seal.reset(new CHengLiangZiFSeal(name)); break;
    case 8: seal.reset(new CZuoErYyiFSeal(name)); break;
    case 9: seal.reset(new CZuoYiYerFSeal(name)); break;
    }
    QCOMPARE(int(seal->iSealType), type);
    // Kinds 1 and 4 keep all four characters until they are set or drawn.
    QCOMPARE(seal->GetDiYiWenZiPtr()->strText,
             takesText ? name : QString::fromUtf8(kDefaults[type - 1].text));
}

void TstNameSeals::cells_data()
{
    QTest::addColumn<int>("type");
    // 1 left to right flipped, 2 horizontal flipped, 4 characters 3.5 mm wide
    QTest::addColumn<int>("flags");
    // Lower-left corners in page units from the seal's centre, y downwards, listed by character
    // index. A right-to-left row therefore holds the same points in another order.
    QTest::addColumn<QList<QPointF>>("expected");

    // The box is 1050 units wide and a character 310, so the two gaps are (1050 - 930) / 2 = 60
    // and the step is 370: -525, -155, 215. The baseline of 165 is half the character height of
    // 330. The odd decimals come from the 3.1 held as a float.
    QTest::newRow("三字扁章") << 2 << 0
                              << QList<QPointF>{{-525, 165}, {-154.99999523, 165}, {215.00000954, 165}};
    QTest::newRow("三字扁章 right to left")
        << 2 << 1 << QList<QPointF>{{215.00000954, 165}, {-154.99999523, 165}, {-525, 165}};
    // Four characters of 220 in a box of 1100 leave 220 for three gaps, 73.33 each, so the step is
    // 293.33 from -550. With characters of 350 in the row further down the gap is (1100 - 1400) /
    // 3 = -100 and the step 250.
    QTest::newRow("四字扁章") << 3 << 0
                              << QList<QPointF>{{-550, 160}, {-256.67, 160}, {36.67, 160}, {330, 160}};
    // Wider characters than the box holds: a negative gap, the characters overlap.
    QTest::newRow("四字扁章 3.5 mm characters")
        << 3 << 4 << QList<QPointF>{{-550, 160}, {-300, 160}, {-50, 160}, {200, 160}};
    QTest::newRow("四字扁章 right to left")
        << 3 << 1 << QList<QPointF>{{330, 160}, {36.67, 160}, {-256.67, 160}, {-550, 160}};
    // The upper character is drawn half as wide again, 1050 instead of 700, and centred, hence x =
    // -525. The box runs from -700 to 700 down: the upper baseline is -700 + 650 = -50, the lower
    // one 700.
    QTest::newRow("上一下二方章") << 5 << 0 << QList<QPointF>{{-525, -50}, {-750, 700}, {50, 700}};
    // Only the lower pair changes places; the single character above has nothing to swap with.
    QTest::newRow("上一下二方章 right to left")
        << 5 << 1 << QList<QPointF>{{-525, -50}, {50, 700}, {-750, 700}};
    // The mirror case of kind 5: two characters above at the box edges, -700 and 700 - 600 = 100,
    // and one below that is 900 wide and so starts at -450.
    QTest::newRow("上二下一方章") << 6 << 0 << QList<QPointF>{{-700, -100}, {100, -100}, {-450, 700}};
    QTest::newRow("上二下一方章 right to left")
        << 6 << 1 << QList<QPointF>{{100, -100}, {-700, -100}, {-450, 700}};
    // The baseline of 650 is half the character height of 1300. The run box of this kind is 39 mm
    // high, and that height plays no part in the placement.
    QTest::newRow("横排两字方章") << 7 << 0 << QList<QPointF>{{-700, 650}, {100, 650}};
    QTest::newRow("横排两字方章 right to left") << 7 << 1 << QList<QPointF>{{100, 650}, {-700, 650}};
    // The third character takes the full right half, 1200 high, so its baseline is 600 where the
    // stacked pair has -100 and 700. Kind 9 below is the same arrangement with the sides
    // exchanged.
    QTest::newRow("左二右一方章") << 8 << 0 << QList<QPointF>{{-700, -100}, {-700, 700}, {100, 600}};
    QTest::newRow("左二右一方章 flags ignored")
        << 8 << 3 << QList<QPointF>{{-700, -100}, {-700, 700}, {100, 600}};
    QTest::newRow("左一右二方章") << 9 << 0 << QList<QPointF>{{100, -100}, {100, 700}, {-700, 600}};
    QTest::newRow("左一右二方章 flags ignored")
        << 9 << 3 << QList<QPointF>{{100, -100}, {100, 700}, {-700, 600}};
    // Kind 10 reads columns from the right by default.
    const QPointF tl(-700, -100), tr(100, -100), bl(-700, 700), br(100, 700);
    // Both direction flags are false in this kind's defaults, so a flag of 1 turns left-to-right
    // on here, where for the other kinds it turns it off. The four rows cover the four
    // combinations.
    QTest::newRow("四字方章 columns from the right") << 10 << 0 << QList<QPointF>{tr, br, tl, bl};
    QTest::newRow("四字方章 columns from the left") << 10 << 1 << QList<QPointF>{tl, bl, tr, br};
    QTest::newRow("四字方章 rows from the right") << 10 << 2 << QList<QPointF>{tr, tl, br, bl};
    QTest::newRow("四字方章 rows from the left") << 10 << 3 << QList<QPointF>{tl, tr, bl, br};
}

void TstNameSeals::cells()
{
    QFETCH(int, type);
    QFETCH(int, flags);
    QFETCH(QList<QPointF>, expected);
    const std::unique_ptr<CSealBase> seal = makeSeal(type);
    // With no flags the placements made by the constructor are tested; with flags the run goes
    // through the setter, so both ways into the layout are covered.
    if (flags) {
        changeRun(*seal, [flags](CWenZi &run) {
            // The flags are flipped, not set, because the defaults differ between kinds; the
            // expected lists are written for the flipped value.
            if (flags & 1)
                run.bLetToRight = !run.bLetToRight;
            if (flags & 2)
                run.bHengPai = !run.bHengPai;
            if (flags & 4)
                run.dZiWidth = 3.5;
        });
    }
    const CWenZi *run = seal->GetDiYiWenZiPtr();
    QVERIFY(run->bPtsValid);
    QByteArray why;
    QVERIFY2(samePlacements(*run, expected, &why), why.constData());
}

void TstNameSeals::cellCountDoesNotFollowTheText_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("placements");
    QTest::newRow("三字扁章 two characters") << 2 << QStringLiteral("姓名") << 3;
    QTest::newRow("三字扁章 five characters") << 2 << QStringLiteral("一二三四五") << 3;
    QTest::newRow("四字扁章 one character") << 3 << QStringLiteral("姓") << 4;
    QTest::newRow("上一下二方章 one character") << 5 << QStringLiteral("姓") << 3;
    QTest::newRow("横排两字方章 three characters") << 7 << QStringLiteral("姓名字") << 2;
    QTest::newRow("左一右二方章 two characters") << 9 << QStringLiteral("姓名") << 3;
    QTest::newRow("四字方章 two characters") << 10 << QStringLiteral("姓名") << 4;
    // Empty text is the one exception to the fixed number of cells: the list is empty, yet the run
    // still counts as laid out, so the valid flag does not imply that there is a first placement.
    QTest::newRow("三字扁章 empty") << 2 << QString() << 0;
    QTest::newRow("四字方章 empty") << 10 << QString() << 0;
}

void TstNameSeals::cellCountDoesNotFollowTheText()
{
    QFETCH(int, type);
    QFETCH(QString, text);
    QFETCH(int, placements);
    const std::unique_ptr<CSealBase> seal = makeSeal(type);
    // The setter has to lay out again for the new text, but the number of cells belongs to the
    // kind: two characters in kind 2 leave its third cell in the list with nothing to draw in it.
    changeRun(*seal, [&text](CWenZi &run) { run.strText = text; });
    const CWenZi *run = seal->GetDiYiWenZiPtr();
    QCOMPARE(run->strText, text);
    QCOMPARE(run->lstZiPt.size(), placements);
    QVERIFY(run->bPtsValid);
}

void TstNameSeals::twoCharacterKindsCutTheirText_data()
{
    addKindRows({1, 4});
}

void TstNameSeals::twoCharacterKindsCutTheirText()
{
    QFETCH(int, type);
    const std::unique_ptr<CSealBase> seal = makeSeal(type);
    CWenZi run;
    seal->GetDiYiWenZi(run);
    // Four characters and a single made-up placement are passed in marked as valid. The setter of
    // kinds 1 and 4 must shorten the text and leave the rest of the run alone.
    run.strText = QStringLiteral("欧阳明月");
    run.lstZiPt = {CWenZiPt()};
    run.lstZiPt[0].ptPos = QPointF(12, 34);
    run.bPtsValid = true;
    QVERIFY(seal->SetDiYiWenZi(run));
    // This points to the seal's own run, so it also shows the result of each later SetDiYiWenZi()
    // call without being fetched again.
    const CWenZi *own = seal->GetDiYiWenZiPtr();
    QCOMPARE(own->strText, QStringLiteral("欧阳"));
    // Placements and flag as given: no layout of its own.
    QCOMPARE(own->lstZiPt.size(), 1);
    QCOMPARE(own->lstZiPt[0].ptPos, QPointF(12, 34));
    QVERIFY(own->bPtsValid);

    // Two characters or fewer stay as they are.
    run.strText = QStringLiteral("明");
    seal->SetDiYiWenZi(run);
    QCOMPARE(own->strText, QStringLiteral("明"));

    // A character outside the basic plane (two code units) is one character: never cut
    // in half, kept whole as one of the two.
    const QString ji = QString::fromUcs4(U"\U00020BB7");
    run.strText = ji + QStringLiteral("田");
    seal->SetDiYiWenZi(run);
    QCOMPARE(own->strText, ji + QStringLiteral("田"));
    // The name has three characters but four code units. A cut after two units would leave 王 and
    // half a surrogate pair; counting characters keeps 王 and the whole second one.
    run.strText = QStringLiteral("王") + ji + QStringLiteral("田");
    seal->SetDiYiWenZi(run);
    QCOMPARE(own->strText, QStringLiteral("王") + ji);
    // The same when the drawing cuts a name the text page left too long.
    CWenZi *edited = seal->GetDiYiWenZiPtr();
    // The edit goes into the seal's run directly and so bypasses the setter that would cut it.
    // Clearing the valid flag makes the next drawing lay the run out.
    edited->strText = QStringLiteral("王") + ji + QStringLiteral("明");
    edited->bPtsValid = false;
    RecordingPaintDevice device;
    {
        QPainter painter(&device);
        seal->DrawShiJi(&painter);
    }
    // Here the two kinds differ: kind 1 writes the shortened name back into its run when it draws,
    // while kind 4 leaves the three characters stored.
    QCOMPARE(own->strText, type == 1 ? QStringLiteral("王") + ji : QStringLiteral("王") + ji + QStringLiteral("明"));
}

void TstNameSeals::fineTuningStaysWithItsIndex_data()
{
    // Kinds 1 and 4 are absent because their setter takes placements as given and has no cells to
    // put them back into.
    addKindRows({2, 3, 5, 6, 7, 8, 9, 10});
}

void TstNameSeals::fineTuningStaysWithItsIndex()
{
    QFETCH(int, type);
    const std::unique_ptr<CSealBase> seal = makeSeal(type);
    CWenZi *run = seal->GetDiYiWenZiPtr();
    const QList<QPointF> cells = positions(*run);
    // A reference into the run's list, to be used only up to changeRun(): the setter may replace
    // the list, and the reference would then dangle. The values differ from one another, so a
    // mix-up between fields shows.
    CWenZiPt &tuned = run->lstZiPt[1];
    tuned.ptOffset = QPointF(0.5, -0.25);
    tuned.dZiJiao = 7;
    tuned.dPenWidth = 0.1;
    tuned.dZiWidth = 0.3;
    tuned.dZiHeight = -0.2;
    // A placement moved by hand is put back in its cell; its fine-tuning stays.
    tuned.ptPos = QPointF(999, 999);
    tuned.dAngle = 45;

    // A text change through the setter: index 1 keeps its values, whatever character it holds.
    changeRun(*seal, [](CWenZi &r) { r.strText = QStringLiteral("一二三四"); });
    // A failing QCOMPARE returns from this lambda only, not from the test. That is why each call
    // is followed by a look at currentTestFailed(); without it the test would carry on after a
    // failure.
    const auto checkTuned = [&cells](const CWenZi &r) {
        QCOMPARE(positions(r), cells);
        QCOMPARE(r.lstZiPt.at(1).ptOffset, QPointF(0.5, -0.25));
        QCOMPARE(r.lstZiPt.at(1).dZiJiao, 7.0);
        QCOMPARE(r.lstZiPt.at(1).dPenWidth, 0.1);
        QCOMPARE(r.lstZiPt.at(1).dZiWidth, 0.3);
        QCOMPARE(r.lstZiPt.at(1).dZiHeight, -0.2);
        QCOMPARE(r.lstZiPt.at(1).dAngle, 0.0);
        QCOMPARE(r.lstZiPt.at(0).ptOffset, QPointF());
    };
    checkTuned(*run);
    if (QTest::currentTestFailed())
        return;

    // Saved and loaded.
    const std::unique_ptr<CSealBase> back = readBack(type, bodyBytes(*seal));
    QVERIFY(back);
    checkTuned(*back->GetDiYiWenZiPtr());
    if (QTest::currentTestFailed())
        return;

    // A placement list shorter than the cells: the new cells start without fine-tuning.
    CWenZi shortList(*run);
    // The list is cut to index 0 alone, so the old values of index 1 are not part of what is
    // handed in. The layout fills the list up again and must not take them from the run it
    // replaces.
    shortList.lstZiPt = shortList.lstZiPt.mid(0, 1);
    shortList.lstZiPt[0].ptOffset = QPointF(1, 1);
    seal->SetDiYiWenZi(shortList);
    QCOMPARE(run->lstZiPt.size(), cells.size());
    QCOMPARE(run->lstZiPt.at(0).ptOffset, QPointF(1, 1));
    QCOMPARE(run->lstZiPt.at(1).ptOffset, QPointF());

    // A resize drops every fine-tune value.
    run->lstZiPt[1].ptOffset = QPointF(0.5, -0.25);
    // The size passed is the present one in page units. The cells come out where they were, but
    // the fine-tuning is dropped all the same: calling SetSize() is enough, whether or not the
    // size changes.
    seal->SetSize(seal->mainKuang.dWidth * 100, seal->mainKuang.dHeight * 100);
    QCOMPARE(positions(*run), cells);
    for (const CWenZiPt &pt : run->lstZiPt)
        QCOMPARE(pt.ptOffset, QPointF());
}

void TstNameSeals::resize_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("height");
    QTest::addColumn<QSizeF>("box");
    QTest::addColumn<QList<QPointF>>("expected");
    // The run box grows with the frame, the characters do not: a box of 2200 less 4 x 220 leaves
    // three gaps of 440, so the step is 660 from -1100. The baseline stays at half the character
    // height, 160.
    QTest::newRow("四字扁章 doubled") << 3 << 2600.0 << 1200.0 << QSizeF(22, 10)
                                      << QList<QPointF>{{-1100, 160}, {-440, 160}, {220, 160}, {880, 160}};
    // From 20 to 30 mm the factor is 1.5, giving a box of 21 by 58.5. The characters stay 600
    // wide, so the right one starts at 1050 - 600 = 450.
    QTest::newRow("横排两字方章 to 30 mm") << 7 << 3000.0 << 3000.0 << QSizeF(21, 58.5)
                                           << QList<QPointF>{{-1050, 650}, {450, 650}};
    // Width and height scale apart: the box doubles to 28 mm across and stays 14 mm high, so the
    // right column moves to 1400 - 600 = 800 while both baselines stay put.
    QTest::newRow("四字方章 wider only") << 10 << 4000.0 << 2000.0 << QSizeF(28, 14)
                                         << QList<QPointF>{{800, -100}, {800, 700}, {-1400, -100}, {-1400, 700}};
}

void TstNameSeals::resize()
{
    QFETCH(int, type);
    QFETCH(double, width);
    QFETCH(double, height);
    QFETCH(QSizeF, box);
    QFETCH(QList<QPointF>, expected);
    const std::unique_ptr<CSealBase> seal = makeSeal(type);
    // A copy, taken before the resize; a pointer would show the changed run and the character size
    // checks would compare it with itself.
    const CWenZi before(*seal->GetDiYiWenZiPtr());
    seal->SetSize(width, height);
    QCOMPARE(seal->mainKuang.dWidth, width / 100);
    QCOMPARE(seal->mainKuang.dHeight, height / 100);
    const CWenZi *run = seal->GetDiYiWenZiPtr();
    QCOMPARE(run->dWidth, box.width());
    QCOMPARE(run->dHeight, box.height());
    QCOMPARE(run->dZiWidth, before.dZiWidth);
    QCOMPARE(run->dZiHeight, before.dZiHeight);
    QByteArray why;
    QVERIFY2(samePlacements(*run, expected, &why), why.constData());
}

void TstNameSeals::straightKindsResizeWithTheRunLayout_data()
{
    addKindRows({1, 4});
}

void TstNameSeals::straightKindsResizeWithTheRunLayout()
{
    QFETCH(int, type);
    const std::unique_ptr<CSealBase> seal = makeSeal(type);
    // The millimetres times 200 are twice the width in page units, and times 100 the unchanged
    // height. The run box has to follow each factor separately.
    seal->SetSize(seal->mainKuang.dWidth * 200, seal->mainKuang.dHeight * 100);
    const CWenZi *run = seal->GetDiYiWenZiPtr();
    QCOMPARE(run->dWidth, 2 * kDefaults[type - 1].w);
    QCOMPARE(run->dHeight, kDefaults[type - 1].h);
    // The run's own straight layout: one placement per character.
    QVERIFY(run->bPtsValid);
    QCOMPARE(run->lstZiPt.size(), 2);
    if (type == 1) {
        // Horizontal, left to right across the 19 mm box, baseline on the centre line.
        QVERIFY(run->lstZiPt[0].ptPos.x() < run->lstZiPt[1].ptPos.x());
        QCOMPARE(run->lstZiPt[0].ptPos.y(), run->lstZiPt[1].ptPos.y());
    }
}

void TstNameSeals::nameBodyInOrder_data()
{
    addKindRows({1, 3, 10});
}

void TstNameSeals::nameBodyInOrder()
{
    QFETCH(int, type);
    const std::unique_ptr<CSealBase> seal = makeSeal(type);
    // The inner line and the liner are of the same type, so they get different widths and gaps. If
    // the two were written in each other's place, the bytes would differ.
    seal->SetNeiKuang(CChenLine(0.2, 0.6));
    seal->SetChenXian(CChenLine(0.3, 0.9));
    seal->SetZhuanLunXian(CZhuanLun(0.4, 12, 5, 1, 0.5, -1, false, true));
    CBianMa code;
    code.strText = QStringLiteral("0042");
    seal->SetSealBianMa(code);

    // Text run 1, inner line, code run, liner, wheel band, then the base part.
    QByteArray expected;
    {
        QDataStream out(&expected, QIODevice::WriteOnly);
        seal->GetDiYiWenZiPtr()->serialize(out);
        CChenLine(0.2, 0.6).serialize(out);
        code.serialize(out);
        CChenLine(0.3, 0.9).serialize(out);
        CZhuanLun(0.4, 12, 5, 1, 0.5, -1, false, true).serialize(out);
        // The qualified name calls the base class part alone. A plain serialize() would go through
        // the virtual call and write the whole name body a second time.
        seal->CSealBase::serialize(out);
    }
    const QByteArray body = bodyBytes(*seal);
    // Hex text keeps the failure message readable, since the body holds zero bytes and other
    // unprintable ones.
    QCOMPARE(body.toHex(), expected.toHex());
    const std::unique_ptr<CSealBase> back = readBack(type, body);
    QVERIFY(back);
    // Reading and writing again must give the same bytes, so no field is lost or altered on the
    // way. The two gaps below also prove that the liner and inner line were not exchanged by
    // reader and writer alike.
    QCOMPARE(bodyBytes(*back), body);
    QCOMPARE(back->GetChenXianPtr()->dJianJu, 0.9);
    QCOMPARE(back->GetNeiKuangPtr()->dJianJu, 0.6);
}

void TstNameSeals::storedPlacementsOfStraightKindsAreKept_data()
{
    addKindRows({1, 4});
}

void TstNameSeals::storedPlacementsOfStraightKindsAreKept()
{
    QFETCH(int, type);
    const std::unique_ptr<CSealBase> seal = makeSeal(type);
    CWenZi *run = seal->GetDiYiWenZiPtr();
    run->lstZiPt = {CWenZiPt(), CWenZiPt()};
    // These points fit neither kind's layout, so finding them again after loading shows that
    // deserialize() took the stored list and did not compute one.
    run->lstZiPt[0].ptPos = QPointF(-321, 123);
    run->lstZiPt[1].ptPos = QPointF(77, 88);
    run->bPtsValid = true;
    const std::unique_ptr<CSealBase> back = readBack(type, bodyBytes(*seal));
    QVERIFY(back);
    QCOMPARE(positions(*back->GetDiYiWenZiPtr()), (QList<QPointF>{{-321, 123}, {77, 88}}));
    QVERIFY(back->GetDiYiWenZiPtr()->bPtsValid);
}

void TstNameSeals::copyKeepsPlacementsAsTheyAre_data()
{
    addKindRows({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
}

void TstNameSeals::copyKeepsPlacementsAsTheyAre()
{
    QFETCH(int, type);
    const std::unique_ptr<CSealBase> seal = makeSeal(type);
    CWenZi *run = seal->GetDiYiWenZiPtr();
    // Placements off their cells and marked valid: a copy runs no layout, so they stay.
    run->lstZiPt = {CWenZiPt()};
    run->lstZiPt[0].ptPos = QPointF(5, 6);
    run->lstZiPt[0].ptOffset = QPointF(0.5, 0.5);
    run->bPtsValid = true;
    seal->SetChenXian(CChenLine(0.3, 1.1));
    seal->SetCenterPt(QPointF(40, 50));
    // Copy() hands over a new object, which the unique_ptr then owns. The type check after it
    // rules out a plain base object that has lost the kind's own parts.
    const std::unique_ptr<CSealBase> copy(CSealBase::Copy(seal.get()));
    QVERIFY(copy);
    QCOMPARE(typeid(*copy).name(), typeid(*seal).name());
    const CWenZi *copied = copy->GetDiYiWenZiPtr();
    // The copy must hold a run of its own; with a shared one, editing the copy would change the
    // original.
    QVERIFY(copied != run);
    QCOMPARE(positions(*copied), QList<QPointF>{QPointF(5, 6)});
    QCOMPARE(copied->lstZiPt[0].ptOffset, QPointF(0.5, 0.5));
    QVERIFY(copied->bPtsValid);
    QCOMPARE(copy->GetChenXianPtr()->dJianJu, 1.1);
    QCOMPARE(copy->GetCenterPt(), QPointF(40, 50));
    QCOMPARE(bodyBytes(*copy), bodyBytes(*seal));
}

void TstNameSeals::onlyTheFirstRunAndKindThreeWithoutBandPointer_data()
{
    addKindRows({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
}

void TstNameSeals::onlyTheFirstRunAndKindThreeWithoutBandPointer()
{
    QFETCH(int, type);
    const std::unique_ptr<CSealBase> seal = makeSeal(type);
    CWenZi probe;
    probe.strText = QStringLiteral("第二");
    CWenZi out;
    // A marker text: when GetDiErWenZi() returns false it must leave the caller's run untouched,
    // not cleared.
    out.strText = QStringLiteral("原样");
    QVERIFY(!seal->SetDiErWenZi(probe));
    QVERIFY(!seal->GetDiErWenZi(out));
    QCOMPARE(out.strText, QStringLiteral("原样"));
    QVERIFY(!seal->GetDiErWenZiPtr());
    QVERIFY(!seal->GetDiSanWenZiPtr());
    QVERIFY(!seal->GetDiSiWenZiPtr());
    // Kind 3 alone returns null here, so code that works on all kinds has to read the band through
    // GetZhuanLunXian(), which succeeds for each of them.
    QCOMPARE(seal->GetZhuanLunXianPtr() == nullptr, type == 3);
    // Kind 3's band is still stored and copied.
    QVERIFY(seal->SetZhuanLunXian(CZhuanLun(0.4, 12, 5, 1, 0, 0, false, false)));
    const std::unique_ptr<CSealBase> back = readBack(type, bodyBytes(*seal));
    QVERIFY(back);
    CZhuanLun band(0, 0, 0, 0, 0, 0, false, false);
    QVERIFY(back->GetZhuanLunXian(band));
    QCOMPARE(band.dWidth, 12.0);
}

void TstNameSeals::drawnCells_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("flips"); // 1 left to right, 2 horizontal, as the text page changes them
    QTest::addColumn<QString>("text"); // null: the sample text
    QTest::addColumn<QString>("characters");
    QTest::addColumn<QList<QRectF>>("cells");

    // A default QString is null, which the test tells apart from a given text by isNull(): such a
    // row keeps the sample text and does not mark the placements out of date by itself.
    const QString keep;
    // The run's own layout shares the space out at the ends too: 950 less two characters of 400
    // leaves 150, or 50 before, between and after, hence -475 + 50 = -425 and then 25.
    QTest::newRow("两字扁章") << 1 << 0 << keep << QStringLiteral("姓名")
                              << QList<QRectF>{cellAt(-425, 175, 400, 350), cellAt(25, 175, 400, 350)};
    QTest::newRow("两字扁章 three characters") << 1 << 0 << QStringLiteral("姓名字") << QStringLiteral("姓名")
                                               << QList<QRectF>{cellAt(-425, 175, 400, 350), cellAt(25, 175, 400, 350)};
    QTest::newRow("三字扁章") << 2 << 0 << keep << QStringLiteral("姓名字")
                              << QList<QRectF>{cellAt(-525, 165, 310, 330), cellAt(-155, 165, 310, 330),
                                               cellAt(215, 165, 310, 330)};
    QTest::newRow("三字扁章 right to left") << 2 << 1 << keep << QStringLiteral("姓名字")
                                            << QList<QRectF>{cellAt(215, 165, 310, 330), cellAt(-155, 165, 310, 330),
                                                             cellAt(-525, 165, 310, 330)};
    // The third cell stays empty and the other two do not move; a short name is not centred again.
    QTest::newRow("三字扁章 two characters") << 2 << 0 << QStringLiteral("姓名") << QStringLiteral("姓名")
                                             << QList<QRectF>{cellAt(-525, 165, 310, 330), cellAt(-155, 165, 310, 330)};
    QTest::newRow("三字扁章 five characters") << 2 << 0 << QStringLiteral("姓名字双印") << QStringLiteral("姓名字")
                                              << QList<QRectF>{cellAt(-525, 165, 310, 330), cellAt(-155, 165, 310, 330),
                                                               cellAt(215, 165, 310, 330)};
    QTest::newRow("四字扁章") << 3 << 0 << keep << QStringLiteral("双姓名字")
                              << QList<QRectF>{cellAt(-550, 160, 220, 320), cellAt(-256.67, 160, 220, 320),
                                               cellAt(36.67, 160, 220, 320), cellAt(330, 160, 220, 320)};
    // Down the box there is no margin at the ends: 1400 less twice 600 puts 200 between the
    // characters, so the baselines are -100 and 700. Right to left, in the next row, starts from
    // the bottom.
    QTest::newRow("竖排两字方章") << 4 << 0 << keep << QStringLiteral("姓名")
                                  << QList<QRectF>{cellAt(-650, -100, 1300, 600), cellAt(-650, 700, 1300, 600)};
    QTest::newRow("竖排两字方章 right to left") << 4 << 1 << keep << QStringLiteral("姓名")
                                                << QList<QRectF>{cellAt(-650, 700, 1300, 600), cellAt(-650, -100, 1300, 600)};
    // Two characters of 1300 do not fit side by side in 1550, so they are set against the two box
    // edges and overlap: the second starts at 775 - 1300 = -525.
    QTest::newRow("竖排两字方章 horizontal") << 4 << 2 << keep << QStringLiteral("姓名")
                                             << QList<QRectF>{cellAt(-775, 300, 1300, 600), cellAt(-525, 300, 1300, 600)};
    QTest::newRow("上一下二方章") << 5 << 0 << keep << QStringLiteral("姓名字")
                                  << QList<QRectF>{cellAt(-525, -50, 1050, 650), cellAt(-750, 700, 700, 650),
                                                   cellAt(50, 700, 700, 650)};
    QTest::newRow("上一下二方章 right to left") << 5 << 1 << keep << QStringLiteral("姓名字")
                                                << QList<QRectF>{cellAt(-525, -50, 1050, 650), cellAt(50, 700, 700, 650),
                                                                 cellAt(-750, 700, 700, 650)};
    QTest::newRow("上一下二方章 one character") << 5 << 0 << QStringLiteral("姓") << QStringLiteral("姓")
                                                << QList<QRectF>{cellAt(-525, -50, 1050, 650)};
    // Placements of one row of tests and outlines of another meet here: the lower character starts
    // at -450 and is 900 wide, one and a half times the stored 600.
    QTest::newRow("上二下一方章") << 6 << 0 << keep << QStringLiteral("双姓名")
                                  << QList<QRectF>{cellAt(-700, -100, 600, 600), cellAt(100, -100, 600, 600),
                                                   cellAt(-450, 700, 900, 600)};
    QTest::newRow("横排两字方章") << 7 << 0 << keep << QStringLiteral("姓名")
                                  << QList<QRectF>{cellAt(-700, 650, 600, 1300), cellAt(100, 650, 600, 1300)};
    QTest::newRow("横排两字方章 three characters") << 7 << 0 << QStringLiteral("姓名字") << QStringLiteral("姓名")
                                                   << QList<QRectF>{cellAt(-700, 650, 600, 1300), cellAt(100, 650, 600, 1300)};
    QTest::newRow("左二右一方章") << 8 << 0 << keep << QStringLiteral("姓名印")
                                  << QList<QRectF>{cellAt(-700, -100, 600, 600), cellAt(-700, 700, 600, 600),
                                                   cellAt(100, 600, 600, 1200)};
    QTest::newRow("左二右一方章 two characters") << 8 << 0 << QStringLiteral("姓名") << QStringLiteral("姓名")
                                                 << QList<QRectF>{cellAt(-700, -100, 600, 600), cellAt(-700, 700, 600, 600)};
    QTest::newRow("左一右二方章") << 9 << 0 << keep << QStringLiteral("姓名印")
                                  << QList<QRectF>{cellAt(100, -100, 600, 600), cellAt(100, 700, 600, 600),
                                                   cellAt(-700, 600, 600, 1200)};
    QTest::newRow("四字方章") << 10 << 0 << keep << QStringLiteral("姓名字印")
                              << QList<QRectF>{cellAt(100, -100, 600, 600), cellAt(100, 700, 600, 600),
                                               cellAt(-700, -100, 600, 600), cellAt(-700, 700, 600, 600)};
    QTest::newRow("四字方章 rows from the left") << 10 << 3 << keep << QStringLiteral("姓名字印")
                                                 << QList<QRectF>{cellAt(-700, -100, 600, 600), cellAt(100, -100, 600, 600),
                                                                  cellAt(-700, 700, 600, 600), cellAt(100, 700, 600, 600)};
    QTest::newRow("四字方章 two characters") << 10 << 0 << QStringLiteral("姓名") << QStringLiteral("姓名")
                                             << QList<QRectF>{cellAt(100, -100, 600, 600), cellAt(100, 700, 600, 600)};
}

void TstNameSeals::drawnCells()
{
    QFETCH(int, type);
    QFETCH(int, flips);
    QFETCH(QString, text);
    QFETCH(QString, characters);
    QFETCH(QList<QRectF>, cells);
    const std::unique_ptr<CSealBase> seal = makeSeal(type);
    // Edited in place, as the text page does: the placements are then out of date.
    CWenZi *run = seal->GetDiYiWenZiPtr();
    if (!text.isNull())
        run->strText = text;
    if (flips & 1)
        run->bLetToRight = !run->bLetToRight;
    if (flips & 2)
        run->bHengPai = !run->bHengPai;
    if (flips || !text.isNull())
        run->bPtsValid = false;

    // The candidates hold every character used in the table. One that is missing would be dropped
    // as unknown, and the size check below would fail although the drawing was right.
    const QList<DrawnGlyph> glyphs = drawnGlyphs(*seal, QStringLiteral("姓名字印双"));
    const QByteArray drawn = describe(glyphs);
    QVERIFY2(glyphs.size() == characters.size(), drawn.constData());
    for (int i = 0; i < characters.size(); ++i) {
        // Characters and cells run in parallel, and no row repeats a character, so each must be
        // found exactly once. The order of drawing does not matter.
        int found = 0;
        for (const DrawnGlyph &g : glyphs) {
            if (g.character == characters.at(i)) {
                ++found;
                QVERIFY2(inCell(g.box, cells.at(i)), drawn.constData());
            }
        }
        QVERIFY2(found == 1, drawn.constData());
    }
}

void TstNameSeals::drawingLeavesTheRunAlone_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("kept");
    QTest::newRow("两字扁章 cuts a longer name") << 1 << QStringLiteral("欧阳明月") << QStringLiteral("欧阳");
    QTest::newRow("竖排两字方章") << 4 << QStringLiteral("欧阳明月") << QStringLiteral("欧阳明月");
    QTest::newRow("上一下二方章") << 5 << QStringLiteral("欧阳明月") << QStringLiteral("欧阳明月");
    QTest::newRow("上二下一方章") << 6 << QStringLiteral("欧阳明月") << QStringLiteral("欧阳明月");
    QTest::newRow("左二右一方章") << 8 << QStringLiteral("欧阳明月") << QStringLiteral("欧阳明月");
    QTest::newRow("左一右二方章") << 9 << QStringLiteral("欧阳明月") << QStringLiteral("欧阳明月");
}

void TstNameSeals::drawingLeavesTheRunAlone()
{
    QFETCH(int, type);
    QFETCH(QString, text);
    QFETCH(QString, kept);
    const std::unique_ptr<CSealBase> seal = makeSeal(type);
    CWenZi *run = seal->GetDiYiWenZiPtr();
    run->strText = text;
    run->bPtsValid = false;
    RecordingPaintDevice device;
    {
        QPainter painter(&device);
        seal->DrawShiJi(&painter);
    }
    // Taken after the first drawing, not before it, because that one may store the cut text and
    // fresh placements. From then on drawing must not alter what is saved.
    const QByteArray afterFirst = bodyBytes(*seal);
    QCOMPARE(run->strText, kept);
    // Kinds 5, 6, 8 and 9 draw one character larger than the run states, for example 10.5 mm wide
    // in kind 5 where the run holds 7. The enlarged size must not stay in the run, or it would be
    // saved with the seal.
    QCOMPARE(run->dZiWidth, kDefaults[type - 1].zw);
    QCOMPARE(run->dZiHeight, kDefaults[type - 1].zh);
    QCOMPARE(run->dWidth, kDefaults[type - 1].w);
    // A second drawing changes nothing more: what is saved stays the same.
    {
        QPainter painter(&device);
        seal->DrawShiJi(&painter);
    }
    QCOMPARE(bodyBytes(*seal), afterFirst);
    const std::unique_ptr<CSealBase> back = readBack(type, afterFirst);
    QVERIFY(back);
    QCOMPARE(back->GetDiYiWenZiPtr()->strText, kept);
}

void TstNameSeals::negativeSealsDrawWhiteCharacters()
{
    // Built directly and not through the factory; this is kind 10, whose sample text is the name
    // given as candidates.
    CSiZiFSeal seal;
    const QString name = QStringLiteral("姓名字印");
    QList<DrawnGlyph> glyphs = drawnGlyphs(seal, name);
    QCOMPARE(glyphs.size(), 4);
    for (const DrawnGlyph &g : glyphs)
        QCOMPARE(g.colour, QColor(255, 0, 0));
    seal.SetYangSeal(false);
    glyphs = drawnGlyphs(seal, name);
    QCOMPARE(glyphs.size(), 4);
    for (const DrawnGlyph &g : glyphs)
        QCOMPARE(g.colour, QColor(255, 255, 255));
}

void TstNameSeals::drawingOrder_data()
{
    addKindRows({1, 3, 4, 5, 8, 10});
}

void TstNameSeals::drawingOrder()
{
    QFETCH(int, type);
    const std::unique_ptr<CSealBase> seal = makeSeal(type);
    // The line widths serve as labels: 0.3, 0.2 and 0.45 mm become strokes of 30, 20 and 45 units,
    // and the frames tested are 80 or 200. Giving two parts the same width would make their steps
    // indistinguishable.
    seal->SetNeiKuang(CChenLine(0.3, 1));
    seal->SetChenXian(CChenLine(0.2, 0.4));
    seal->SetZhuanLunXian(CZhuanLun(0.45, 4, 2, 0, 0, 0, false, false));
    CBianMa code = *seal->GetSealBianMaPtr();
    code.strText = QStringLiteral("12");
    code.bAtKuang = true;
    seal->SetSealBianMa(code);
    seal->SetStarIcon(true);

    RecordingPaintDevice device;
    {
        QPainter painter(&device);
        seal->DrawShiJi(&painter);
    }
    // Each primitive named by its step: frame (K), inner line (N), liner (C), code drawn
    // white over the frame (B), wheel band (Z), the name (W), the star (S).
    const double frameLine = seal->mainKuang.dLineWidth * 100;
    QByteArray steps;
    for (const RecordedOp &op : device.ops()) {
        // An operation that covers nothing cannot be seen, so it has no say in the order.
        if (op.outline().isEmpty())
            continue;
        char step = '?';
        // The order of these tests matters: white is looked for before the character shapes, so a
        // white code outline is not taken for the name. On a positive seal the name is not white,
        // and a fill matching nothing else ends up as the star.
        if (op.isStroked() && qFuzzyCompare(op.pen.widthF(), frameLine))
            step = 'K';
        else if (op.isStroked() && qFuzzyCompare(op.pen.widthF(), 30.0))
            step = 'N';
        else if (op.isStroked() && qFuzzyCompare(op.pen.widthF(), 20.0))
            step = 'C';
        else if (op.isStroked() && qFuzzyCompare(op.pen.widthF(), 45.0))
            step = 'Z';
        else if (op.isFilled() && op.brush.color() == QColor(255, 255, 255))
            step = 'B';
        else if (op.isFilled() && op.kind == RecordedOp::Path
                 && identify(op.path, QStringLiteral("姓名字印双")) != QChar(u'?'))
            step = 'W';
        else if (op.isFilled())
            step = 'S';
        // Neighbouring operations of one step are folded into one letter, so four characters still
        // give a single W. A step that comes back later adds its letter again and breaks the
        // comparison.
        if (steps.isEmpty() || steps.back() != step)
            steps += step;
    }
    QCOMPARE(steps, QByteArray("KNCBZWS"));
}

void TstNameSeals::inkTextureReachesEveryCharacter_data()
{
    addKindRows({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
}

void TstNameSeals::inkTextureReachesEveryCharacter()
{
    QFETCH(int, type);
    QTemporaryDir dir;
    QImage texture(16, 16, QImage::Format_RGB32);
    // A dark grey that is neither the seal red nor white, saved to a temporary folder that lives
    // until the test ends.
    texture.fill(QColor(40, 40, 40));
    const QString path = dir.filePath(QStringLiteral("ink.png"));
    QVERIFY(texture.save(path));
    const std::unique_ptr<CSealBase> seal = makeSeal(type);
    seal->loadKuoZhanMap(path);

    RecordingPaintDevice device;
    {
        QPainter painter(&device);
        seal->DrawShiJi(&painter);
    }
    // Every character of the sample text, the wide, tall and stacked ones included, is
    // filled with the one texture; nothing is filled in the plain colour.
    int textured = 0;
    for (const RecordedOp &op : device.fills()) {
        // Passes for a textured fill, and for a plain one only if it is not the seal's red, so a
        // character that missed the texture fails here.
        QVERIFY(op.brush.style() == Qt::TexturePattern || op.brush.color() != QColor(255, 0, 0));
        if (op.kind == RecordedOp::Path && op.brush.style() == Qt::TexturePattern
            && identify(op.path, QStringLiteral("姓名字印双")) != QChar(u'?'))
            ++textured;
    }
    // Counting makes sure that no character was skipped altogether, which the check on each fill
    // cannot see.
    QCOMPARE(textured, int(QString::fromUtf8(kDefaults[type - 1].text).size()));
}

void TstNameSeals::textPageEditKeepsTheFineTuning_data()
{
    addKindRows({2, 3, 5, 6, 7, 8, 9, 10});
}

void TstNameSeals::textPageEditKeepsTheFineTuning()
{
    QFETCH(int, type);
    const std::unique_ptr<CSealBase> seal = makeSeal(type);
    CWenZi *run = seal->GetDiYiWenZiPtr();
    // Kept as the reference: the new text must land in the same cells, because they depend on the
    // kind and the box and not on the characters.
    const QList<QPointF> cells = positions(*run);
    run->lstZiPt[1].ptOffset = QPointF(0.5, -0.25);
    // The text page writes into the run and marks its placements out of date; the next
    // drawing lays it out again.
    run->strText = QStringLiteral("一二三四");
    run->bPtsValid = false;
    RecordingPaintDevice device;
    {
        QPainter painter(&device);
        seal->DrawShiJi(&painter);
    }
    QVERIFY(run->bPtsValid);
    QCOMPARE(positions(*run), cells);
    QCOMPARE(run->lstZiPt.at(1).ptOffset, QPointF(0.5, -0.25));
    QCOMPARE(run->lstZiPt.at(0).ptOffset, QPointF());
}

void TstNameSeals::sheetAt600Dpi()
{
    // Kinds 1-5 and 6-10 in two bands, each kind positive above and negative below,
    // 30 mm apart.
    constexpr double kPitch = 30;
    std::vector<std::unique_ptr<CSealBase>> seals;
    for (int type = 1; type <= 10; ++type) {
        for (bool yang : {true, false}) {
            std::unique_ptr<CSealBase> seal = makeSeal(type);
            // Kind 7, for example, gets column 6 % 5 = 1 and row 6 / 5 * 2 = 2, so its positive
            // seal is centred at (45, 75) mm and the negative one below it at (45, 105).
            const int column = (type - 1) % 5;
            const int row = (type - 1) / 5 * 2 + (yang ? 0 : 1);
            seal->SetCenterPt(QPointF(kPitch / 2 + column * kPitch, kPitch / 2 + row * kPitch));
            seal->SetYangSeal(yang);
            seals.push_back(std::move(seal));
        }
    }
    const QSizeF pageMm(5 * kPitch, 4 * kPitch);
    const double pxPerMm = 600 / 25.4;
    // The page of 150 by 120 mm becomes 3543 by 2834 pixels. Window and viewport below map 100
    // page units per millimetre onto them, so the seals draw in their usual units.
    QImage img(int(pageMm.width() * pxPerMm), int(pageMm.height() * pxPerMm), QImage::Format_ARGB32);
    img.fill(Qt::white);
    {
        QPainter painter;
        QVERIFY(painter.begin(&img));
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setWindow(0, 0, int(pageMm.width() * 100), int(pageMm.height() * 100));
        painter.setViewport(0, 0, img.width(), img.height());
        for (const auto &seal : seals)
            seal->DrawObject(&painter);
    }
    QVERIFY(img.save(QDir(sealTestOutputDir()).filePath(QStringLiteral("nameseals_sheet.png"))));

    // Inside every frame, clear of the frame line: red characters on white on a positive
    // seal, white characters on red on a negative one.
    for (const auto &seal : seals) {
        const QPointF c = seal->GetCenterPt();
        // Half the inner width in millimetres, less the frame line and 0.2 mm to spare. Kind 1
        // gives 13 / 2 - 0.8 - 0.2 = 5.5, so no pixel of the frame enters the count.
        const double w = seal->mainKuang.dWidth / 2 - seal->mainKuang.dLineWidth - 0.2;
        const double h = seal->mainKuang.dHeight / 2 - seal->mainKuang.dLineWidth - 0.2;
        int red = 0;
        int white = 0;
        for (double y = c.y() - h; y < c.y() + h; y += 0.1) {
            for (double x = c.x() - w; x < c.x() + w; x += 0.1) {
                const QColor px = img.pixelColor(int(x * pxPerMm), int(y * pxPerMm));
                // Edge pixels blended by antialiasing mostly fall in neither class, so red plus
                // white is the number of clear samples and not of all samples.
                if (px.red() > 200 && px.green() < 60)
                    ++red;
                else if (px.lightness() > 240)
                    ++white;
            }
        }
        // On a negative seal the lettering is white and the ground red, so the two counts change
        // roles. The lettering must cover more than a tenth of the clear samples and still less
        // than the ground, which fails for a blank seal, a solid one, or one with its colours the
        // wrong way round.
        const int ink = seal->bYangSeal ? red : white;
        const int ground = seal->bYangSeal ? white : red;
        const QByteArray where = QByteArray::number(int(seal->iSealType))
            + (seal->bYangSeal ? " positive" : " negative");
        QVERIFY2(ink > (red + white) / 10, where.constData());
        QVERIFY2(ground > ink, where.constData());
    }
}

void TstNameSeals::mongolianWordsEachInTheirCell_data()
{
    QTest::addColumn<int>("type");
    QTest::newRow("上一下二方章") << 5;
    QTest::newRow("上二下一方章") << 6;
    QTest::newRow("左二右一方章") << 8;
    QTest::newRow("左一右二方章") << 9;
}

// Units of Mongolian text are words. The kinds that draw two of them through one copy
// of the run draw each word on its own, at its own placement, not the two run together.
void TstNameSeals::mongolianWordsEachInTheirCell()
{
    QFETCH(int, type);
    const QStringList words{QString::fromUtf8("ᠮᠣᠩᠭᠣᠯ"), QString::fromUtf8("ᠪᠢᠴᠢᠭ"),
                            QString::fromUtf8("ᠦᠰᠦᠭ")};
    std::unique_ptr<CSealBase> seal = makeSeal(type);
    // Three words joined by spaces make three units, one per cell, although the string has many
    // more characters.
    changeRun(*seal, [&](CWenZi &run) { run.strText = words.join(QLatin1Char(' ')); });
    const CWenZi *run = seal->GetDiYiWenZiPtr();
    QCOMPARE(run->GetLength(), 3);
    QCOMPARE(run->lstZiPt.size(), qsizetype(3));

    RecordingPaintDevice device;
    QPainter painter(&device);
    seal->DrawShiJi(&painter);
    // Here the painter is not in a block of its own, so painting is ended by hand before the
    // recording is read.
    painter.end();
    QList<RecordedOp> glyphs;
    for (const RecordedOp &op : device.ops(RecordedOp::Path))
        if (op.isFilled() && op.path.fillRule() == Qt::WindingFill)
            glyphs << op;
    QCOMPARE(glyphs.size(), 3);

    // Every drawn outline is one word alone (same outline structure as the word set by
    // itself in the Mongolian face), and each stands at a placement of its own.
    QFont font;
    font.setWeight(QFont::Bold);
    font.setFamily(QStringLiteral("Mongolian Baiti"));
    font.setPixelSize(600);
    QList<int> wordElements;
    for (const QString &word : words) {
        QPainterPath path;
        path.addText(0, 0, font, word);
        wordElements << path.elementCount();
    }
    QSet<int> seen;
    QList<QPointF> origins;
    for (const RecordedOp &op : glyphs) {
        // A path holding two words has the elements of both and matches no single word, so
        // indexOf() gives -1 and the test fails with the count shown.
        const int which = int(wordElements.indexOf(op.path.elementCount()));
        QVERIFY2(which >= 0, qPrintable(QString::number(op.path.elementCount())));
        seen.insert(which);
        // The transform maps the outline's own origin to where it was drawn, which gives each
        // word's position regardless of its shape. The pairs are then compared, and 100 units
        // means more than 1 mm apart.
        origins << op.transform.map(QPointF(0, 0));
    }
    QCOMPARE(seen.size(), 3);
    for (int i = 0; i < origins.size(); ++i)
        for (int j = i + 1; j < origins.size(); ++j)
            QVERIFY(QLineF(origins[i], origins[j]).length() > 100);
}

SEAL_TEST_MAIN(TstNameSeals)
#include "tst_nameseals.moc"
