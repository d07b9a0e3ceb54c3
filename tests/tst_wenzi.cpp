// The text run record: construction, copying, the stream body and layout units.
#include "core/CWenZi.h"
#include "support/sealtest.h"

#include <QBuffer>
#include <QDataStream>
#include <QRegularExpression>

namespace {

// The generic run's body up to and including field 21, written from the format table.
const char *const kGenericHead =
    "00000001"                          // style STR_DEFAULT
    "01000000"                          // horizontal, ring, arc on top, left-to-right
    "0000000000000000"                  // y offset 0
    "4020000000000000"                  // height 8
    "0000000e00530069006d0053006f006e0067" // "SimSong"
    "0000000000000000"                  // x offset 0
    "4034000000000000"                  // width 20
    "4011333333333333"                  // character height 4.3
    "4010000000000000"                  // character width 4
    "00000000"                          // pen 0
    "406d600000000000"                  // span 235
    "00000001"                          // rows 1
    "ffffffff"                          // null text
    "00000000"                          // hollow, italic, thin, reserved
    "0000000000000000";                 // rotation 0

// Two placement records: angle, position, offset, tilt, pen, width, height.
const char *const kTwoPlacements =
    "00000002"
    "3ff8000000000000" "c002000000000000" "4029000000000000" "3fe0000000000000"
    "0000000000000000" "0000000000000000" "0000000000000000" "0000000000000000"
    "0000000000000000"
    "c03e000000000000" "4008000000000000" "4010000000000000" "0000000000000000"
    "0000000000000000" "3fe0000000000000" "0000000000000000" "0000000000000000"
    "c002000000000000";

// QByteArray::fromHex skips characters that aren't hex digits, so the constants can be split into
// one literal per field. Numbers are big-endian, as QDataStream writes them by default:
// 4020000000000000 is the double 8.
QByteArray bytes(const char *hex)
{
    return QByteArray::fromHex(hex);
}

// Holds just what serialize() writes. No version number is among these bytes, so whoever reads
// them back has to pass one to deserialize().
QByteArray body(const CWenZi &run)
{
    QByteArray data;
    QDataStream out(&data, QIODevice::WriteOnly);
    run.serialize(out);
    return data;
}

// Parameters follow the order of the stored record. The two points take two doubles each, so a
// record is 9 doubles, or 72 bytes.
CWenZiPt placement(double angle, QPointF pos, QPointF offset, double tilt, double pen, double w,
                   double h)
{
    CWenZiPt pt;
    pt.dAngle = angle;
    pt.ptPos = pos;
    pt.ptOffset = offset;
    pt.dZiJiao = tilt;
    pt.dPenWidth = pen;
    pt.dZiWidth = w;
    pt.dZiHeight = h;
    return pt;
}

// Must stay in step with kTwoPlacements, which spells out the same two records in hex. Everything
// else is left at the generic run's values, so kGenericHead fits in front of them.
CWenZi runWithTwoPlacements()
{
    CWenZi run;
    run.lstZiPt << placement(1.5, {-2.25, 12.5}, {0.5, 0}, 0, 0, 0, 0)
                << placement(-30, {3, 4}, {0, 0}, 0.5, 0, 0, -2.25);
    // This flag decides whether serialize() writes the count and records after it. Without it the
    // body would end at 107 bytes, although the list holds two placements.
    run.bPtsValid = true;
    return run;
}

// A run where every field differs from the generic run.
CWenZi unusualRun()
{
    CWenZi run(QStringLiteral("宋体"), QStringLiteral("江屿青禾"), 42, 39, 4.5, 6.2, -1.25, 3.5,
               2, 260, 17, false, true, true, true, true, true, true, true, 12.5, STR_DEFAULT);
    // Set after construction because the constructor turns 宋体 into SimSong, which is also the
    // generic run's font. A reader that skipped the font name would then go unnoticed.
    run.strFontName = QStringLiteral("Noto Sans");
    return run;
}

// Goes field by field because operator== reports even identical runs as different. A failing
// QCOMPARE returns from this helper only: the failure is recorded, but the calling test carries on
// with its next line.
void compareFields(const CWenZi &got, const CWenZi &want, bool withStyle = true)
{
    QCOMPARE(got.strFontName, want.strFontName);
    QCOMPARE(got.strText, want.strText);
    QCOMPARE(got.dWidth, want.dWidth);
    QCOMPARE(got.dHeight, want.dHeight);
    QCOMPARE(got.dZiWidth, want.dZiWidth);
    QCOMPARE(got.dZiHeight, want.dZiHeight);
    QCOMPARE(got.dXOffset, want.dXOffset);
    QCOMPARE(got.dYOffset, want.dYOffset);
    QCOMPARE(got.iRowNum, want.iRowNum);
    QCOMPARE(got.dHuanPaiJiao, want.dHuanPaiJiao);
    QCOMPARE(got.iPenWidth, want.iPenWidth);
    QCOMPARE(got.bHengPai, want.bHengPai);
    QCOMPARE(got.bLetToRight, want.bLetToRight);
    QCOMPARE(got.bReservedFlag, want.bReservedFlag);
    QCOMPARE(got.bHuanPai, want.bHuanPai);
    QCOMPARE(got.bArtAtTop, want.bArtAtTop);
    QCOMPARE(got.bHollow, want.bHollow);
    QCOMPARE(got.bXieTi, want.bXieTi);
    QCOMPARE(got.bXiPenWidth, want.bXiPenWidth);
    QCOMPARE(got.bPtsValid, want.bPtsValid);
    QCOMPARE(got.dWenZiJiao, want.dWenZiJiao);
    // Left out for version 1 bodies, which carry no style, so the reader's own value stays and may
    // differ from the source.
    if (withStyle)
        QCOMPARE(got.iStrStyle, want.iStrStyle);
    // Has to come before the loop: on a size mismatch QCOMPARE returns here, which keeps
    // want.lstZiPt.at(i) within range.
    QCOMPARE(got.lstZiPt.size(), want.lstZiPt.size());
    for (int i = 0; i < got.lstZiPt.size(); ++i) {
        const CWenZiPt &g = got.lstZiPt.at(i);
        const CWenZiPt &w = want.lstZiPt.at(i);
        QCOMPARE(g.ptPos, w.ptPos);
        QCOMPARE(g.dAngle, w.dAngle);
        QCOMPARE(g.ptOffset, w.ptOffset);
        QCOMPARE(g.dZiJiao, w.dZiJiao);
        QCOMPARE(g.dPenWidth, w.dPenWidth);
        QCOMPARE(g.dZiWidth, w.dZiWidth);
        QCOMPARE(g.dZiHeight, w.dZiHeight);
    }
}

} // namespace

// Qt Test calls the private slots as test functions in declaration order. A slot ending in _data
// fills the table for the slot of the same name, which then runs once per row; init() runs before
// each of these runs.
class TstWenZi : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void constructorStoresArgumentsInOrder();
    void copiesCarryPlacementsAndNeverCompareEqual();
    void bodyBytes_data();
    void bodyBytes();
    void readBackByVersion_data();
    void readBackByVersion();
    void bodyWithoutPlacementsKeepsReaderList();
    void hostileBodiesFailCleanly_data();
    void hostileBodiesFailCleanly();
    void cutAndFlippedBodiesNeverCrash();
    void layoutUnits_data();
    void layoutUnits();
    void scriptTests_data();
    void scriptTests();
    void setSizeDropsFineTuning();
};

// Pins the constructor's long positional argument list. The numbers 1 to 10 are distinct and the
// flags alternate, so two neighbouring arguments of the same kind can't trade places unnoticed.
void TstWenZi::constructorStoresArgumentsInOrder()
{
    const CWenZi run(QStringLiteral("宋体"), QStringLiteral("文"), 1, 2, 3, 4, 5, 6, 7, 8, 9, false,
                     true, false, true, false, true, false, true, 10, STR_DEFAULT);
    // The Chinese name passed in comes back as SimSong, so the constructor translates it rather
    // than storing it as given.
    QCOMPARE(run.strFontName, QStringLiteral("SimSong"));
    QCOMPARE(run.strText, QStringLiteral("文"));
    QCOMPARE(run.dWidth, 1.0);
    QCOMPARE(run.dHeight, 2.0);
    QCOMPARE(run.dZiWidth, 3.0);
    QCOMPARE(run.dZiHeight, 4.0);
    QCOMPARE(run.dXOffset, 5.0);
    QCOMPARE(run.dYOffset, 6.0);
    QCOMPARE(run.iRowNum, 7);
    QCOMPARE(run.dHuanPaiJiao, 8.0);
    QCOMPARE(run.iPenWidth, 9);
    QCOMPARE(run.bHengPai, false);
    QCOMPARE(run.bLetToRight, true);
    QCOMPARE(run.bHuanPai, false);
    QCOMPARE(run.bArtAtTop, true);
    QCOMPARE(run.bHollow, false);
    QCOMPARE(run.bXieTi, true);
    QCOMPARE(run.bXiPenWidth, false);
    QCOMPARE(run.bReservedFlag, true);
    QCOMPARE(run.dWenZiJiao, 10.0);
    QCOMPARE(run.iStrStyle, STR_DEFAULT);
    // The enum's number matters as well as its name, because it goes into the file as the first
    // four bytes, 00000001.
    QCOMPARE(int(run.iStrStyle), 1);
    QVERIFY(run.lstZiPt.isEmpty());
    QVERIFY(!run.bPtsValid);

    // The generic run.
    const CWenZi generic;
    QCOMPARE(generic.strFontName, QStringLiteral("SimSong"));
    // Null, not merely empty: QDataStream writes a null string as the length ffffffff and an empty
    // one as 00000000, so the difference shows in the stored body.
    QVERIFY(generic.strText.isNull());
    QCOMPARE(generic.dWidth, 20.0);
    QCOMPARE(generic.dHeight, 8.0);
    QCOMPARE(generic.dZiWidth, 4.0);
    QCOMPARE(generic.dZiHeight, 4.3);
    QCOMPARE(generic.iRowNum, 1);
    QCOMPARE(generic.dHuanPaiJiao, 235.0);
    QVERIFY(generic.bHengPai);
    QVERIFY(!generic.bLetToRight && !generic.bHuanPai && !generic.bArtAtTop);
    QVERIFY(!generic.bHollow && !generic.bXieTi && !generic.bXiPenWidth && !generic.bReservedFlag);
    QVERIFY(!generic.bPtsValid);
}

void TstWenZi::copiesCarryPlacementsAndNeverCompareEqual()
{
    const CWenZi source = runWithTwoPlacements();
    // Copy construction from a pointer, not a reference; the placements and their valid flag have
    // to come along too.
    const CWenZi fromPointer(&source);
    compareFields(fromPointer, source);

    // The target starts out with other values, so a field that the assignment leaves out keeps its
    // old value and fails the comparison.
    CWenZi assigned = unusualRun();
    assigned = source;
    compareFields(assigned, source);

    CWenZi self = unusualRun();
    self.lstZiPt << placement(1, {2, 3}, {4, 5}, 6, 7, 8, 9);
    self.bPtsValid = true;
    // A separate copy taken before the self-assignment. An operator= that empties its own list
    // before reading from the source would lose the placement, and this copy would show it.
    const CWenZi before(&self);
    CWenZi &alias = self;
    self = alias;
    compareFields(self, before);

    // Equality is false even for a run and itself, so code that looks for a run by value, such as
    // QList::indexOf, can't find it.
    QVERIFY(!(source == source));
    QVERIFY(!(fromPointer == source));
    QVERIFY(!(CWenZi() == CWenZi()));

    const CWenZiPt pt = placement(1, {2, 3}, {4, 5}, 6, 7, 8, 9);
    const CWenZiPt copied(&pt);
    CWenZiPt assignedPt;
    assignedPt = pt;
    // Walks over pointers so that the two objects themselves are checked; a list of values would
    // hold further copies of them.
    for (const CWenZiPt *p : std::initializer_list<const CWenZiPt *>{&copied, &assignedPt}) {
        QCOMPARE(p->dAngle, 1.0);
        QCOMPARE(p->ptPos, QPointF(2, 3));
        QCOMPARE(p->ptOffset, QPointF(4, 5));
        QCOMPARE(p->dZiJiao, 6.0);
        QCOMPARE(p->dPenWidth, 7.0);
        QCOMPARE(p->dZiWidth, 8.0);
        QCOMPARE(p->dZiHeight, 9.0);
    }
}

void TstWenZi::bodyBytes_data()
{
    QTest::addColumn<bool>("withPlacements");
    QTest::addColumn<QByteArray>("expected");
    // The last byte is the valid flag. With 00 the body ends there, without even a placement
    // count.
    QTest::newRow("generic run") << false << bytes(kGenericHead) + bytes("00");
    QTest::newRow("two placements") << true << bytes(kGenericHead) + bytes("01")
            + bytes(kTwoPlacements);
}

void TstWenZi::bodyBytes()
{
    QFETCH(bool, withPlacements);
    QFETCH(QByteArray, expected);
    const CWenZi run = withPlacements ? runWithTwoPlacements() : CWenZi();
    const QByteArray written = body(run);
    QCOMPARE(written.toHex(), expected.toHex());
    // The head takes 106 bytes and the valid flag one more, giving 107. Two placements add a
    // 4-byte count and 2 x 72 bytes, 255 in total.
    QCOMPARE(written.size(), withPlacements ? 107 + 4 + 2 * 72 : 107);

    // Reading the bytes back and writing again gives the same bytes.
    CWenZi read = unusualRun();
    QDataStream in(expected);
    read.deserialize(in, 3);
    QCOMPARE(in.status(), QDataStream::Ok);
    // Being at the end matters as much as the status: a reader that stops short would leave the
    // stream in the wrong place for whatever follows the run.
    QVERIFY(in.atEnd());
    QCOMPARE(body(read).toHex(), expected.toHex());

    // A style value this program never writes is kept as it was stored.
    QByteArray odd = expected;
    // Byte 3 is the lowest byte of the big-endian style field, so the stored value changes from 1
    // to 7 and nothing else moves.
    odd[3] = 7;
    CWenZi oddRun;
    QDataStream oddIn(odd);
    oddRun.deserialize(oddIn, 3);
    QCOMPARE(int(oddRun.iStrStyle), 7);
    QCOMPARE(body(oddRun).toHex(), odd.toHex());
}

void TstWenZi::readBackByVersion_data()
{
    QTest::addColumn<int>("version");
    QTest::newRow("version 2") << 2;
    QTest::newRow("version 3") << 3;
    QTest::newRow("version 4") << 4;
    QTest::newRow("version 1") << 1;
}

void TstWenZi::readBackByVersion()
{
    QFETCH(int, version);
    CWenZi source = unusualRun();
    source.lstZiPt << placement(1, {2, 3}, {4, 5}, 6, 7, 8, 9);
    source.bPtsValid = true;
    QByteArray data = body(source);
    if (version == 1)
        data.remove(0, 4); // the oldest body has no style field

    CWenZi read;
    // The source's style is 1, so a 7 that survives shows that a version 1 read left the member
    // alone, while the later versions must replace it with 1.
    read.iStrStyle = STR_STYLE(7); // a version 1 body leaves the style alone
    QDataStream in(data);
    read.deserialize(in, short(version));
    QCOMPARE(in.status(), QDataStream::Ok);
    QVERIFY(in.atEnd());
    compareFields(read, source, version != 1);
    QCOMPARE(int(read.iStrStyle), version == 1 ? 7 : 1);
}

// With a valid flag of 0 the reader replaces the other fields and clears bPtsValid but leaves the
// old list in place. Code using lstZiPt after a read therefore has to look at bPtsValid first, not
// at the list's size.
void TstWenZi::bodyWithoutPlacementsKeepsReaderList()
{
    CWenZi reader = runWithTwoPlacements();
    const QByteArray data = body(unusualRun());
    QDataStream in(data);
    reader.deserialize(in, 3);
    QCOMPARE(in.status(), QDataStream::Ok);
    QVERIFY(!reader.bPtsValid);
    QCOMPARE(reader.lstZiPt.size(), 2);
    QCOMPARE(reader.lstZiPt.at(1).dAngle, -30.0);
    QCOMPARE(reader.strText, QStringLiteral("江屿青禾"));

    // Unknown versions read nothing: the run and the stream stay as they were.
    for (short version : {short(0), short(5)}) {
        CWenZi untouched = runWithTwoPlacements();
        QDataStream again(data);
        untouched.deserialize(again, version);
        // Position 0 shows that the version is tested before anything is read, not even the style.
        QCOMPARE(again.device()->pos(), qint64(0));
        compareFields(untouched, runWithTwoPlacements());
    }
}

void TstWenZi::hostileBodiesFailCleanly_data()
{
    QTest::addColumn<QByteArray>("tail");
    QTest::addColumn<int>("placements");
    QTest::addColumn<bool>("ok");
    // Skips the 4-byte count and takes the first 72-byte record, so the rows can put a count of
    // their own in front of it.
    const QByteArray one = bytes(kTwoPlacements).mid(4, 72);
    // Claims 2147483647 records, about 154 GB, with 72 bytes behind it. The count has to be held
    // against the remaining bytes before memory is set aside for it.
    QTest::newRow("count far beyond the bytes") << bytes("7fffffff") + one << 0 << false;
    // Two records need 144 bytes and 72 are there. The complete first record isn't kept either:
    // the list ends up empty.
    QTest::newRow("count one beyond the bytes") << bytes("00000002") + one << 0 << false;
    // Read as a signed number this is -2147483648. It counts as no placements rather than as an
    // error, so the status stays Ok and the old list is emptied, just as for zero.
    QTest::newRow("negative count") << bytes("80000000") << 0 << true;
    QTest::newRow("zero count") << bytes("00000000") << 0 << true;
    // The read fails at the count itself, before the list is touched, so the reader's two old
    // placements remain.
    QTest::newRow("count missing") << QByteArray() << 2 << false;
}

void TstWenZi::hostileBodiesFailCleanly()
{
    QFETCH(QByteArray, tail);
    QFETCH(int, placements);
    QFETCH(bool, ok);
    const QByteArray data = bytes(kGenericHead) + bytes("01") + tail;
    // Starting with two placements tells the outcomes apart: 0 means the list was emptied, 2 that
    // it was left alone.
    CWenZi run = runWithTwoPlacements();
    QDataStream in(data);
    run.deserialize(in, 3);
    QCOMPARE(in.status() == QDataStream::Ok, ok);
    QCOMPARE(run.lstZiPt.size(), placements);
}

void TstWenZi::cutAndFlippedBodiesNeverCrash()
{
    const QByteArray full = body(runWithTwoPlacements());
    // Stops one short of the full 255 bytes, since the complete body reads without error. Every
    // shorter length has to set an error status, including 107, which ends right after the valid
    // flag with the count missing.
    for (int cut = 0; cut < full.size(); ++cut) {
        CWenZi run;
        QDataStream in(full.left(cut));
        run.deserialize(in, 3);
        QVERIFY2(in.status() != QDataStream::Ok, qPrintable(QString::number(cut)));
        QVERIFY(run.lstZiPt.size() <= 2);
    }
    // A flipped byte anywhere reads as some run; it never holds more placements than
    // the bytes could carry.
    for (int at = 0; at < full.size(); ++at) {
        QByteArray flipped = full;
        // Inverts all eight bits; the cast is needed because ~ yields an int. At offset 110, the
        // count's lowest byte, 02 becomes fd, so the body claims 253 records while holding two.
        flipped[at] = char(~flipped.at(at));
        CWenZi run;
        QDataStream in(flipped);
        run.deserialize(in, 3);
        // The status isn't checked here, because many flips, such as one inside a double, still
        // leave a readable body.
        QVERIFY(run.lstZiPt.size() <= 2);
    }
}

void TstWenZi::layoutUnits_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("units");
    QTest::addColumn<int>("length");
    QTest::newRow("空文本") << QString() << QStringList() << 0;
    QTest::newRow("CJK") << QStringLiteral("财务专用") << QStringList{"财", "务", "专", "用"} << 4;
    QTest::newRow("Latin") << QStringLiteral("Ab c") << QStringList{"A", "b", " ", "c"} << 4;
    // A character beyond the basic plane is one unit, its two code units together.
    QTest::newRow("surrogate pair") << QStringLiteral("\U00020000\u7530")
                                    << QStringList{QStringLiteral("\U00020000"), QStringLiteral("\u7530")}
                                    << 2;
    QTest::newRow("lone surrogate") << QString(QChar(0xD840)) + QStringLiteral("\u7530")
                                    << QStringList{QString(QChar(0xD840)), QStringLiteral("\u7530")}
                                    << 2;
    // KA, the syllable mark, GA.
    QTest::newRow("Tibetan letter, mark, letter")
        << QStringLiteral("\u0F40\u0F0B\u0F42") << QStringList{"\u0F40\u0F0B", "\u0F42"} << 2;
    // KA with a vowel sign and a subjoined YA, the mark, then GA with a vowel sign.
    QTest::newRow("Tibetan with marks")
        << QStringLiteral("\u0F40\u0FB1\u0F72\u0F0B\u0F42\u0F74")
        << QStringList{"\u0F40\u0FB1\u0F72\u0F0B", "\u0F42\u0F74"} << 2;
    // A leading mark (the head mark of a text) is a unit of its own, and counted: the last
    // letter is drawn too.
    QTest::newRow("Tibetan starting with a mark")
        << QStringLiteral("\u0F0B\u0F40") << QStringList{"\u0F0B", "\u0F40"} << 2;
    // The three opening marks and the space after them share one unit. A following letter starts a
    // new one, and its subjoined letter and closing mark stay with it, so eight code units make
    // three layout units.
    QTest::newRow("Tibetan head mark and a syllable")
        << QStringLiteral("\u0F04\u0F05\u0F0D \u0F56\u0F40\u0FB2\u0F0B")
        << QStringList{"\u0F04\u0F05\u0F0D ", "\u0F56", "\u0F40\u0FB2\u0F0B"} << 3;
    // Digits, Tibetan or not, each take a unit: a number is never squeezed into the cell of
    // the letter before it, and a code of Tibetan digits alone is drawn.
    QTest::newRow("Tibetan digits") << QStringLiteral("\u0F21\u0F22\u0F23")
                                    << QStringList{"\u0F21", "\u0F22", "\u0F23"} << 3;
    // A space after a Tibetan digit joins that digit's unit, while the ASCII digits stand alone.
    QTest::newRow("Tibetan year, Tibetan and ASCII digits")
        << QStringLiteral("\u0F63\u0F7C\u0F0B\u0F22\u0F20 24")
        << QStringList{"\u0F63\u0F7C\u0F0B", "\u0F22", "\u0F20 ", "2", "4"} << 5;
    // Mongolian is split into words at the spaces, not into letters. Two spaces in a row leave an
    // empty unit between the words, and it counts towards the length.
    QTest::newRow("Mongolian double space")
        << QStringLiteral("\u182E\u1823  \u182A\u1822")
        << QStringList{"\u182E\u1823", "", "\u182A\u1822"} << 3;
}

void TstWenZi::layoutUnits()
{
    QFETCH(QString, text);
    QFETCH(QStringList, units);
    QFETCH(int, length);
    CWenZi run;
    run.strText = text;
    QCOMPARE(run.GetLength(), length);
    for (int i = 0; i < units.size(); ++i)
        QCOMPARE(run.GetAt(i), units.at(i));
    // Out-of-range indexes give an empty string. Since a Mongolian unit can be empty as well,
    // loops need GetLength() for their end, not an empty result.
    QCOMPARE(run.GetAt(units.size()), QString());
    QCOMPARE(run.GetAt(-1), QString());
    // The one-pass list holds the counted units.
    QCOMPARE(run.GetUnits(), units.mid(0, length));
}

void TstWenZi::scriptTests_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("english");
    QTest::addColumn<bool>("mongolian");
    QTest::newRow("空文本") << QString() << false << false;
    QTest::newRow("a") << QStringLiteral("abc") << true << false;
    QTest::newRow("Z") << QStringLiteral("Z") << true << false;
    // An accented capital counts as English too, so the test isn't limited to ASCII letters.
    QTest::newRow("É") << QStringLiteral("\u00C9cole") << true << false;
    // The first character decides: the letters after the digit don't make the text English.
    QTest::newRow("digit first") << QStringLiteral("1st") << false << false;
    QTest::newRow("CJK") << QStringLiteral("公司") << false << false;
    QTest::newRow("Tibetan letter") << QStringLiteral("\u0F40") << false << false;
    QTest::newRow("Mongolian") << QStringLiteral("\u182E") << false << true;
    // U+18AF is the last character that counts as Mongolian; the next row, U+18B0, is the first
    // one past it.
    QTest::newRow("Mongolian last") << QStringLiteral("\u18AF") << false << true;
    QTest::newRow("after Mongolian") << QStringLiteral("\u18B0") << false << false;
}

void TstWenZi::scriptTests()
{
    QFETCH(QString, text);
    QFETCH(bool, english);
    QFETCH(bool, mongolian);
    CWenZi run;
    run.strText = text;
    QCOMPARE(run.bEnglish(), english);
    QCOMPARE(run.bMengWen(), mongolian);
}

// Resizing lays the run out again, so adjustments made to single characters are lost, while the
// offsets of the whole run are kept.
void TstWenZi::setSizeDropsFineTuning()
{
    CWenZi run(QString(), QStringLiteral("财务"), 20, 8, 4, 4.3, 1.5, -2, 1, 235, 0, true, true,
               false, false, false, false, false, false, 0, STR_DEFAULT);
    // Creates one placement per unit, here two; the lines below index into the list and need it
    // filled.
    run.InitWenZiPtArr();
    QCOMPARE(run.lstZiPt.size(), 2);
    run.lstZiPt[0].ptOffset = QPointF(1, 1);
    run.lstZiPt[0].dZiJiao = 15;

    run.SetSize(30, 10);
    QCOMPARE(run.dWidth, 30.0);
    QCOMPARE(run.dHeight, 10.0);
    QCOMPARE(run.dXOffset, 1.5);
    QCOMPARE(run.dYOffset, -2.0);
    QVERIFY(run.bPtsValid);
    QCOMPARE(run.lstZiPt.size(), 2);
    QCOMPARE(run.lstZiPt.at(0).ptOffset, QPointF());
    QCOMPARE(run.lstZiPt.at(0).dZiJiao, 0.0);

    // An empty box is accepted as well: the offsets stay and the placements still count as valid.
    run.SetSize(0, 0);
    QCOMPARE(run.dXOffset, 1.5);
    QCOMPARE(run.dYOffset, -2.0);
    QVERIFY(run.bPtsValid);
}

// Qt Test forgets the pattern at the end of each test function, so it has to be set again before
// every one. It matches any message, so a single warning fails the test.
void TstWenZi::init()
{
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
}

SEAL_TEST_MAIN(TstWenZi)
#include "tst_wenzi.moc"
