// Element records: stream bodies byte for byte, comparisons with their tolerances and
// the fields each ignores, and the copy and assignment rules.
#include "core/CBianMa.h"
#include "core/CChenLine.h"
#include "core/CIcon.h"
#include "core/CKuang.h"
#include "core/CWenLine.h"
#include "core/CZhuanLun.h"
#include "core/sealbmp.h"
#include "core/sealrandom.h"
#include "support/sealtest.h"

#include <QBuffer>
#include <QPainter>

#include <functional>

// (a == b, a != b) of two records; a record without operator!= gives !(a == b).
using Comparison = std::function<QPair<bool, bool>()>;
// The comparison table keeps its closures in QVariants, so QTest::addColumn and QFETCH need this
// type registered with the meta-type system. The macro has to stand at global scope, which is why
// it comes before the unnamed namespace.
Q_DECLARE_METATYPE(Comparison)

namespace {

// Hand-written stream bytes; spaces separate the fields for reading.
QByteArray hex(const char *text)
{
    // The literal is copied into a QByteArray before replace(), so the text passed in stays
    // untouched. hex("01 00 40") gives the three bytes 01, 00 and 40.
    return QByteArray::fromHex(QByteArray(text).replace(' ', ""));
}

// Serialises through a fresh QDataStream with default settings, which are big-endian with 8-byte
// doubles. That is why 0.5 appears in the tables as 3FE0000000000000 and the integer 7 as
// 00000007.
template<typename Record>
QByteArray bytesOf(const Record &record)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    record.serialize(out);
    return bytes;
}

// Returns true when the record took exactly the bytes given. A body that is too short sets the
// stream status, and one with bytes left over fails atEnd(), so a reader that skips a trailing
// field is caught as well.
template<typename Record>
bool readInto(Record &record, const QByteArray &bytes)
{
    QDataStream in(bytes);
    record.deserialize(in, 3);
    return in.status() == QDataStream::Ok && in.atEnd();
}

// Counts the random draws, so tests can tell whether a pattern path was regenerated.
struct RandCounter
{
    int draws = 0;
    RandCounter()
    {
        // The lambda holds a pointer to this object, so the counter must stay where it was built
        // while the source is installed. Each draw returns the same constant, which makes a
        // rebuild under the counter repeatable.
        setSealRandSource([this] { ++draws; return 1073741823; });
    }
    // An empty function uninstalls the source. Without this a later draw would call a lambda whose
    // counter no longer exists.
    ~RandCounter() { setSealRandSource({}); }
};

// A white picture with two marked pixels placed without symmetry. Flipped rows would move the mark
// at (3, 0) to (3, 2), and swapped red and blue would turn (20, 40, 60) into (60, 40, 20). Each
// call builds the same content, so the results of two calls compare equal.
QImage fixturePicture()
{
    QImage image(4, 3, QImage::Format_RGB32);
    image.fill(QColor(255, 255, 255));
    image.setPixelColor(1, 1, QColor(20, 40, 60));
    image.setPixelColor(3, 0, QColor(200, 10, 10));
    return image;
}

} // namespace

// Qt Test calls the private slots by name: a slot ending in _data fills a table, and the slot
// without that ending runs once per row. A new test therefore needs a declaration here, and its
// _data partner has to match its name exactly.
class TstRecords : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void goldenBodies_data();
    void goldenBodies();
    void truncatedBodiesFailCleanly_data();
    void truncatedBodiesFailCleanly();
    void flippedBytesReadSafely_data();
    void flippedBytesReadSafely();
    void genericCodeRunAndWheelBand();
    void comparisons_data();
    void comparisons();
    void wenLineCopiesItsPath();
    void kuangCopiesGeometryOnly();
    void kuangReadInvalidatesPath();
    void iconCopyTakesEverything();
    void iconAssignmentKeepsColourAndDropsCache();
    void iconAssignmentRebuildsPattern_data();
    void iconAssignmentRebuildsPattern();
    void iconBodyWithPicture();
    void iconBodyWithoutPictureKeepsPicture();
    void picturesReadFromFileAndStream();
};

// Each row carries a writer that builds a known record, a reader that loads bytes and writes them
// out again, and the expected body. The reader returns an empty array when the read fails; no
// expected body is empty, so a failed read shows up as a mismatch.
void TstRecords::goldenBodies_data()
{
    QTest::addColumn<std::function<QByteArray()>>("write");
    QTest::addColumn<std::function<QByteArray(const QByteArray &)>>("readWrite");
    QTest::addColumn<QByteArray>("expected");

    // The body is the width in 8 bytes, the count in 4, then four flag bytes for straight, outer
    // edge, inner edge and random mode, 16 bytes in all. The flags alternate 01 00 01 00 so that
    // two neighbours written in the wrong order are noticed.
    QTest::newRow("CWenLine") << std::function<QByteArray()>([] {
        CWenLine w;
        w.dLineWidth = 0.5;
        w.iLineNum = 7;
        w.bZhiXian = true;
        w.bPoWai = false;
        w.bPoNei = true;
        w.bFullRandom = false;
        return bytesOf(w);
    }) << std::function<QByteArray(const QByteArray &)>([](const QByteArray &b) {
        CWenLine w;
        return readInto(w, b) ? bytesOf(w) : QByteArray();
    }) << hex("3FE0000000000000 00000007 01 00 01 00");

    // The first 16 bytes are the nested pattern-line record in its default state. The frame's own
    // fields follow in a different order from the constructor's: height 20, line width 1.5, width
    // 30, shape 3, corner 2.5. Height and width differ so that an exchange between them shows.
    QTest::newRow("CKuang") << std::function<QByteArray()>([] {
        return bytesOf(CKuang(20, 30, 1.5, KUANG_ELLIPSE, 2.5));
    }) << std::function<QByteArray(const QByteArray &)>([](const QByteArray &b) {
        CKuang k(1, 1, 1, KUANG_JUXING, 0);
        return readInto(k, b) ? bytesOf(k) : QByteArray();
    }) << hex("0000000000000000 00000000 00 01 01 01"
              " 4034000000000000 3FF8000000000000 403E000000000000 00000003 4004000000000000");

    // The second constructor argument comes first in the stream: 2 is 4000000000000000 and 0.5 is
    // 3FE0000000000000. Using two different numbers is what pins this order.
    QTest::newRow("CChenLine") << std::function<QByteArray()>([] {
        return bytesOf(CChenLine(0.5, 2));
    }) << std::function<QByteArray(const QByteArray &)>([](const QByteArray &b) {
        CChenLine c(9, 9);
        return readInto(c, b) ? bytesOf(c) : QByteArray();
    }) << hex("4000000000000000 3FE0000000000000");

    // QDataStream writes a QString as a byte count followed by UTF-16 units, so the two characters
    // of "A1" give 00000004 0041 0031. The text precedes the font name, although the constructor
    // takes the font first. The numbers are reordered too: length 8, character height 1.5,
    // character width 1.25, pen 2, span 30, and the distance 6 at the very end.
    QTest::newRow("CBianMa") << std::function<QByteArray()>([] {
        return bytesOf(CBianMa(QStringLiteral("宋体"), QStringLiteral("A1"), 1.25, 1.5, 8, 6, 30,
                               2, true, false, true, false));
    }) << std::function<QByteArray(const QByteArray &)>([](const QByteArray &b) {
        CBianMa m;
        return readInto(m, b) ? bytesOf(m) : QByteArray();
    }) << hex("01 00 4020000000000000 3FF8000000000000 3FF4000000000000 00000002"
              " 403E000000000000 00000004 0041 0031 00000004 5B8B 4F53 00 01 4018000000000000");

    // A null text is stored as the length FFFFFFFF, which differs from the zero length of an empty
    // string. The record read into starts with other text and other numbers, so the null has to
    // replace a real string for the second write to match.
    QTest::newRow("CBianMa generic") << std::function<QByteArray()>([] {
        return bytesOf(CBianMa());
    }) << std::function<QByteArray(const QByteArray &)>([](const QByteArray &b) {
        CBianMa m(QStringLiteral("x"), QStringLiteral("y"), 1, 1, 1, 1, 1, 1, false, true, true,
                  true);
        return readInto(m, b) ? bytesOf(m) : QByteArray();
    }) << hex("01 00 4020000000000000 3FF199999999999A 3FE999999999999A 00000000"
              " 403E000000000000 FFFFFFFF 00000004 5B8B 4F53 00 00 4018000000000000");

    // The two flags lead the body and the arguments true, false arrive as 00 01. Six doubles
    // follow in the order -5.5, 6, 4, 0.5, 1, 20, which makes 2 + 6 x 8 = 50 bytes.
    QTest::newRow("CZhuanLun") << std::function<QByteArray()>([] {
        return bytesOf(CZhuanLun(0.5, 20, 6, 4, 1, -5.5, true, false));
    }) << std::function<QByteArray(const QByteArray &)>([](const QByteArray &b) {
        CZhuanLun z(9, 9, 9, 9, 9, 9, false, true);
        return readInto(z, b) ? bytesOf(z) : QByteArray();
    }) << hex("00 01 C016000000000000 4018000000000000 4010000000000000 3FE0000000000000"
              " 3FF0000000000000 4034000000000000");

    // A QColor takes 11 bytes: one for the colour model, then 16 bits each for alpha, red, green,
    // blue and padding. Opaque blue is therefore 01 FFFF 0000 0000 FFFF 0000. The generated
    // pattern path is no part of the body; just its width, count and straightness are stored.
    QTest::newRow("CIcon without picture") << std::function<QByteArray()>([] {
        CIcon icon;
        icon.bStarIcon = true;
        icon.dYOffset = -1.5;
        icon.dHeight = 6;
        icon.dLineWidth = 0.25;
        icon.dXOffset = 2;
        icon.dWidth = 7;
        icon.bColorFromPen = false;
        icon.dWenXianWidth = 0.5;
        icon.iWenXianNum = 3;
        icon.bWenXianZhiXian = true;
        icon.bAntiColor = true;
        icon.iconColor = QColor(0, 0, 255);
        return bytesOf(icon);
    }) << std::function<QByteArray(const QByteArray &)>([](const QByteArray &b) {
        CIcon icon;
        return readInto(icon, b) ? bytesOf(icon) : QByteArray();
    }) << hex("01 01 BFF8000000000000 4018000000000000 3FD0000000000000 4000000000000000"
              " 401C000000000000 00 01 3FE0000000000000 00000003 01 00 01"
              " 01 FFFF 0000 0000 FFFF 0000");

    // Fixes the defaults in stored form: 5 by 5 mm, pattern width 0.08, no pattern lines, opaque
    // red. The record read into is green beforehand, so the colour must really come from the
    // stream.
    QTest::newRow("CIcon defaults") << std::function<QByteArray()>([] {
        return bytesOf(CIcon(QString()));
    }) << std::function<QByteArray(const QByteArray &)>([](const QByteArray &b) {
        CIcon icon;
        icon.iconColor = Qt::green;
        return readInto(icon, b) ? bytesOf(icon) : QByteArray();
    }) << hex("01 00 0000000000000000 4014000000000000 0000000000000000 0000000000000000"
              " 4014000000000000 01 01 3FB47AE147AE147B 00000000 00 00 00"
              " 01 FFFF FFFF 0000 0000 0000");
}

// Both sides are turned into spaced hex, so a failing row prints two byte strings that can be
// compared with the table by eye.
void TstRecords::goldenBodies()
{
    QFETCH(std::function<QByteArray()>, write);
    QFETCH(std::function<QByteArray(const QByteArray &)>, readWrite);
    QFETCH(QByteArray, expected);
    const QByteArray written = write();
    QCOMPARE(written.toHex(' '), expected.toHex(' '));
    // Read into a record holding other values, then write again: the same bytes.
    QCOMPARE(readWrite(expected).toHex(' '), expected.toHex(' '));
}

// Each row pairs a writer with a reader that reports success as a bool. The icon row carries a
// picture, so its cuts also fall inside the image data and not just between plain fields.
void TstRecords::truncatedBodiesFailCleanly_data()
{
    QTest::addColumn<std::function<QByteArray()>>("write");
    QTest::addColumn<std::function<bool(const QByteArray &)>>("read");
    QTest::newRow("CKuang") << std::function<QByteArray()>([] {
        return bytesOf(CKuang(20, 30, 1.5, KUANG_ELLIPSE, 2.5));
    }) << std::function<bool(const QByteArray &)>([](const QByteArray &b) {
        CKuang k(1, 1, 1, KUANG_JUXING, 0);
        return readInto(k, b);
    });
    QTest::newRow("CBianMa") << std::function<QByteArray()>([] {
        return bytesOf(CBianMa());
    }) << std::function<bool(const QByteArray &)>([](const QByteArray &b) {
        CBianMa m;
        return readInto(m, b);
    });
    QTest::newRow("CZhuanLun") << std::function<QByteArray()>([] {
        return bytesOf(CZhuanLun(0.5, 20, 6, 4, 1, -5.5, true, false));
    }) << std::function<bool(const QByteArray &)>([](const QByteArray &b) {
        CZhuanLun z;
        return readInto(z, b);
    });
    QTest::newRow("CChenLine") << std::function<QByteArray()>([] {
        return bytesOf(CChenLine(0.5, 2));
    }) << std::function<bool(const QByteArray &)>([](const QByteArray &b) {
        CChenLine c(0, 0);
        return readInto(c, b);
    });
    QTest::newRow("CIcon with picture") << std::function<QByteArray()>([] {
        CIcon icon;
        icon.iconImage = fixturePicture();
        return bytesOf(icon);
    }) << std::function<bool(const QByteArray &)>([](const QByteArray &b) {
        CIcon icon;
        return readInto(icon, b);
    });
}

void TstRecords::truncatedBodiesFailCleanly()
{
    QFETCH(std::function<QByteArray()>, write);
    QFETCH(std::function<bool(const QByteArray &)>, read);
    const QByteArray whole = write();
    // The complete body has to be accepted first; otherwise a reader that refuses everything would
    // pass the loop below.
    QVERIFY(read(whole));
    // Tries each proper prefix, from the empty body up to one byte short. The 16-byte CChenLine
    // body gives 16 cuts, 0 to 15.
    for (int cut = 0; cut < whole.size(); ++cut)
        QVERIFY2(!read(whole.left(cut)), qPrintable(QString("cut at %1").arg(cut)));
}

void TstRecords::flippedBytesReadSafely_data()
{
    QTest::addColumn<std::function<QByteArray()>>("write");
    QTest::addColumn<std::function<QByteArray(const QByteArray &)>>("readWrite");
    // The two strings matter most here. Inverting the last byte of the length 00000004 gives
    // 000000FB, an odd 251 bytes, and inverting its first byte gives FF000004, far more than the
    // stream holds.
    QTest::newRow("CBianMa") << std::function<QByteArray()>([] {
        return bytesOf(CBianMa(QStringLiteral("宋体"), QStringLiteral("A1"), 1.25, 1.5, 8, 6, 30,
                               2, true, false, true, false));
    }) << std::function<QByteArray(const QByteArray &)>([](const QByteArray &b) {
        CBianMa m;
        return readInto(m, b) ? bytesOf(m) : QByteArray();
    });
    // Three pattern lines put a non-zero count in the body. An inverted byte can turn 00000003
    // into 00FF0003, that is 16711683 lines, or into a negative number, and the read has to come
    // back from both.
    QTest::newRow("CIcon with picture") << std::function<QByteArray()>([] {
        CIcon icon;
        icon.iconImage = fixturePicture();
        icon.iWenXianNum = 3;
        return bytesOf(icon);
    }) << std::function<QByteArray(const QByteArray &)>([](const QByteArray &b) {
        CIcon icon;
        return readInto(icon, b) ? bytesOf(icon) : QByteArray();
    });
}

// Every byte inverted in turn: the read fails cleanly, or it yields a record whose
// body has the same layout and length again.
void TstRecords::flippedBytesReadSafely()
{
    QFETCH(std::function<QByteArray()>, write);
    QFETCH(std::function<QByteArray(const QByteArray &)>, readWrite);
    const QByteArray whole = write();
    for (int at = 0; at < whole.size(); ++at) {
        QByteArray flipped = whole;
        // The ~ operator widens the char to int, so the result is cast back to one byte. Working
        // on a fresh copy in each round keeps exactly one byte wrong at a time.
        flipped[at] = char(~flipped[at]);
        const QByteArray again = readWrite(flipped);
        // Sizes are compared and not contents, because a changed value is legitimate. A flag byte
        // of 01 becomes FE, reads as true and is written as 01 again.
        QVERIFY2(again.isEmpty() || again.size() == whole.size(),
                 qPrintable(QString("flip at %1").arg(at)));
    }
}

void TstRecords::genericCodeRunAndWheelBand()
{
    const CBianMa m;
    QCOMPARE(m.strFontName, QStringLiteral("宋体"));
    // Tests for null and not for empty, since the two are stored differently and the default body
    // relies on the null form.
    QVERIFY(m.strText.isNull());
    QCOMPARE(m.dZiWidth, 0.8);
    QCOMPARE(m.dZiHeight, 1.1);
    QCOMPARE(m.dLong, 8.0);
    QCOMPARE(m.dLiKuang, 6.0);
    QCOMPARE(m.dAngle, 30.0);
    QCOMPARE(m.iPenWidth, 0);
    QVERIFY(m.bAtKuang && !m.bAtTop && !m.bXieTi && !m.bHollow);

    const CZhuanLun z;
    // Comparing the whole body checks the two flags and six doubles in one step. It is also
    // stricter than comparing with 0, because a negative zero would set a sign bit.
    QCOMPARE(bytesOf(z), QByteArray(50, '\0'));

    const CWenLine w;
    QCOMPARE(bytesOf(w), hex("0000000000000000 00000000 00 01 01 01"));
    // The valid flag and the path are absent from the 16 stored bytes, so the comparison above
    // says nothing about them.
    QVERIFY(!w.bPathValid);
    QVERIFY(w.wenLinePath.isEmpty());
}

// For each record type a small helper turns a change into a Comparison: it builds two equal
// records, alters the second and returns the results of both operators. A row then names just the
// one field that differs and whether the records should still count as equal.
void TstRecords::comparisons_data()
{
    QTest::addColumn<Comparison>("compare");
    QTest::addColumn<bool>("equal");

    auto wenLine = [](std::function<void(CWenLine &)> change) {
        // The change is captured by value because the closure runs after this function has
        // returned. The records are built inside it, so each run starts from untouched ones.
        return Comparison([change] {
            CWenLine a, b;
            change(b);
            return qMakePair(a == b, a != b);
        });
    };
    QTest::newRow("纹线 random mode only") << wenLine([](CWenLine &b) { b.bFullRandom = false; }) << true;
    // The path and its valid flag are derived from the settings, so two records with equal
    // settings are equal whether or not their paths have been generated.
    QTest::newRow("纹线 path and valid flag") << wenLine([](CWenLine &b) {
        b.bPathValid = true;
        b.wenLinePath.lineTo(5, 5);
    }) << true;
    // The default width is 0, so the difference is the literal 0.01 itself with no rounding from a
    // subtraction. This shows that the limit belongs to the tolerance; 0.011 in the next row lies
    // outside.
    QTest::newRow("纹线 width by exactly 0.01") << wenLine([](CWenLine &b) { b.dLineWidth = 0.01; }) << true;
    QTest::newRow("纹线 width by 0.011") << wenLine([](CWenLine &b) { b.dLineWidth = 0.011; }) << false;
    QTest::newRow("纹线 count") << wenLine([](CWenLine &b) { b.iLineNum = 1; }) << false;
    QTest::newRow("纹线 straight") << wenLine([](CWenLine &b) { b.bZhiXian = true; }) << false;
    QTest::newRow("纹线 outer edge") << wenLine([](CWenLine &b) { b.bPoWai = false; }) << false;
    QTest::newRow("纹线 inner edge") << wenLine([](CWenLine &b) { b.bPoNei = false; }) << false;

    auto kuang = [](std::function<void(CKuang &)> change) {
        return Comparison([change] {
            CKuang a(20, 30, 1, KUANG_JUXING, 2), b(20, 30, 1, KUANG_JUXING, 2);
            change(b);
            return qMakePair(a == b, a != b);
        });
    };
    // The steps 0.005 and 0.02 lie well to either side of the 0.01 limit. Starting from 20 or 30
    // the sums are rounded, so testing the limit exactly would not be reliable here.
    QTest::newRow("框 height by 0.005") << kuang([](CKuang &b) { b.dHeight += 0.005; }) << true;
    QTest::newRow("框 width by 0.02") << kuang([](CKuang &b) { b.dWidth += 0.02; }) << false;
    QTest::newRow("框 line width by 0.02") << kuang([](CKuang &b) { b.dLineWidth += 0.02; }) << false;
    QTest::newRow("框 corner by 0.005") << kuang([](CKuang &b) { b.dQieJiao += 0.005; }) << true;
    QTest::newRow("框 corner by 0.02") << kuang([](CKuang &b) { b.dQieJiao += 0.02; }) << false;
    QTest::newRow("框 shape") << kuang([](CKuang &b) { b.kuangType = KUANG_QIEJIAO; }) << false;
    // The frame's comparison includes its nested pattern-line record. The count matters, while the
    // random mode in the next row is ignored there just as it is between two bare CWenLine
    // records.
    QTest::newRow("框 pattern-line count") << kuang([](CKuang &b) { b.wenLine.iLineNum = 4; }) << false;
    QTest::newRow("框 pattern-line random mode") << kuang([](CKuang &b) { b.wenLine.bFullRandom = false; }) << true;

    auto chenLine = [](std::function<void(CChenLine &)> change) {
        return Comparison([change] {
            CChenLine a(0.5, 0.8), b(0.5, 0.8);
            change(b);
            return qMakePair(a == b, a != b);
        });
    };
    QTest::newRow("衬线 gap by 0.005") << chenLine([](CChenLine &b) { b.dJianJu += 0.005; }) << true;
    QTest::newRow("衬线 gap by 0.02") << chenLine([](CChenLine &b) { b.dJianJu += 0.02; }) << false;
    QTest::newRow("衬线 width by 0.02") << chenLine([](CChenLine &b) { b.dLineWidth -= 0.02; }) << false;

    auto bianMa = [](std::function<void(CBianMa &)> change) {
        return Comparison([change] {
            CBianMa a, b;
            // The default length is 8, and 8 + 0.001 minus 8 is not exactly 0.001. Setting both
            // lengths to 0 lets the next rows test the limit without rounding.
            a.dLong = b.dLong = 0;
            change(b);
            return qMakePair(a == b, !(a == b));
        });
    };
    QTest::newRow("编码 length by exactly 0.001") << bianMa([](CBianMa &b) { b.dLong = 0.001; }) << true;
    // This record is ten times stricter than the others: 0.005 makes it different here, while a
    // frame height off by the same amount still counts as equal.
    QTest::newRow("编码 length by 0.005") << bianMa([](CBianMa &b) { b.dLong = 0.005; }) << false;
    QTest::newRow("编码 span by 0.005") << bianMa([](CBianMa &b) { b.dAngle += 0.005; }) << false;
    QTest::newRow("编码 distance by 0.0005") << bianMa([](CBianMa &b) { b.dLiKuang += 0.0005; }) << true;
    QTest::newRow("编码 text") << bianMa([](CBianMa &b) { b.strText = QStringLiteral("1"); }) << false;
    QTest::newRow("编码 font") << bianMa([](CBianMa &b) { b.strFontName = QStringLiteral("仿宋"); }) << false;
    QTest::newRow("编码 pen") << bianMa([](CBianMa &b) { b.iPenWidth = 1; }) << false;
    QTest::newRow("编码 hollow") << bianMa([](CBianMa &b) { b.bHollow = true; }) << false;
    QTest::newRow("编码 italic") << bianMa([](CBianMa &b) { b.bXieTi = true; }) << false;
    QTest::newRow("编码 at top") << bianMa([](CBianMa &b) { b.bAtTop = true; }) << false;
    QTest::newRow("编码 on frame") << bianMa([](CBianMa &b) { b.bAtKuang = false; }) << false;

    auto zhuanLun = [](std::function<void(CZhuanLun &)> change) {
        return Comparison([change] {
            CZhuanLun a(0.5, 20, 6, 4, 1, 2, false, true), b(0.5, 20, 6, 4, 1, 2, false, true);
            change(b);
            return qMakePair(a == b, !(a == b));
        });
    };
    // The gap takes no part in this comparison, so code that relies on == to detect a change will
    // not notice a new gap.
    QTest::newRow("转轮 gap only") << zhuanLun([](CZhuanLun &b) { b.dJianJu = 9; }) << true;
    QTest::newRow("转轮 offset by 0.005") << zhuanLun([](CZhuanLun &b) { b.dYOffset += 0.005; }) << true;
    QTest::newRow("转轮 offset by 0.02") << zhuanLun([](CZhuanLun &b) { b.dXOffset += 0.02; }) << false;
    QTest::newRow("转轮 height by 0.02") << zhuanLun([](CZhuanLun &b) { b.dHeight += 0.02; }) << false;
    QTest::newRow("转轮 centre line") << zhuanLun([](CZhuanLun &b) { b.bCenterLine = true; }) << false;
    QTest::newRow("转轮 to main frame") << zhuanLun([](CZhuanLun &b) { b.bToMainKuang = false; }) << false;

    auto icon = [](std::function<void(CIcon &)> change) {
        return Comparison([change] {
            CIcon a;
            a.iconImage = fixturePicture();
            a.wenXianPath.lineTo(10, 10);
            // The second icon is a copy of one that has a picture and a path. Both then enter the
            // comparison as equal, which the first row confirms with an empty change.
            CIcon b(a);
            change(b);
            return qMakePair(a == b, !(a == b));
        });
    };
    QTest::newRow("图标 copy") << icon([](CIcon &) {}) << true;
    QTest::newRow("图标 width by 0.005") << icon([](CIcon &b) { b.dWidth += 0.005; }) << true;
    QTest::newRow("图标 offset by 0.02") << icon([](CIcon &b) { b.dYOffset += 0.02; }) << false;
    QTest::newRow("图标 pattern width by 0.005") << icon([](CIcon &b) { b.dWenXianWidth += 0.005; }) << true;
    // The line count by itself is ignored, but the generated path is compared, as the next row
    // shows. A changed count is thus noticed once the pattern has been rebuilt.
    QTest::newRow("图标 count alone") << icon([](CIcon &b) { b.iWenXianNum = 12; }) << true;
    QTest::newRow("图标 pattern path") << icon([](CIcon &b) { b.wenXianPath.lineTo(10, 11); }) << false;
    QTest::newRow("图标 colour") << icon([](CIcon &b) { b.iconColor = Qt::blue; }) << false;
    QTest::newRow("图标 anti-colour") << icon([](CIcon &b) { b.bAntiColor = true; }) << false;
    QTest::newRow("图标 white transparent") << icon([](CIcon &b) { b.bImageWhiteTran = false; }) << false;
    QTest::newRow("图标 star") << icon([](CIcon &b) { b.bStarIcon = true; }) << false;
    // QImage shares its pixels until one side writes. Setting a pixel detaches the copy, so the
    // first icon keeps its white corner and the two differ.
    QTest::newRow("图标 picture") << icon([](CIcon &b) { b.iconImage.setPixelColor(0, 0, Qt::black); }) << false;
    // Only the second icon gets its recoloured cache built. The result is unequal, so two icons
    // with the same settings can differ merely because one has already been prepared for drawing.
    QTest::newRow("图标 recoloured cache") << icon([](CIcon &b) { b.reDrawTmpImg(); }) << false;
}

void TstRecords::comparisons()
{
    QFETCH(Comparison, compare);
    QFETCH(bool, equal);
    const QPair<bool, bool> result = compare();
    QCOMPARE(result.first, equal);
    // Checks that the two operators contradict each other as they should. For records without
    // operator!= the second value is computed from the first, so that check adds nothing for them.
    QCOMPARE(result.second, !equal);
}

void TstRecords::wenLineCopiesItsPath()
{
    CWenLine w;
    w.iLineNum = 5;
    w.bFullRandom = false;
    w.bPathValid = true;
    w.wenLinePath.moveTo(1, 2);
    w.wenLinePath.lineTo(3, 4);

    // Copying through a pointer is a constructor of its own, so it is tested beside the reference
    // constructor and the assignment. All three take the path together with its valid flag, so a
    // copy needs no regeneration.
    const CWenLine byPointer(&w);
    const CWenLine byReference(w);
    CWenLine assigned;
    assigned = w;
    // The cast gives the three list entries one common type. Without it &assigned would be a
    // pointer to non-const and the type of the braced list could not be deduced.
    for (const CWenLine *copy : {&byPointer, &byReference, static_cast<const CWenLine *>(&assigned)}) {
        QCOMPARE(copy->iLineNum, 5);
        QVERIFY(!copy->bFullRandom);
        QVERIFY(copy->bPathValid);
        QCOMPARE(copy->wenLinePath, w.wenLinePath);
    }
}

// Copy construction and assignment treat the nested pattern lines differently. A constructed copy
// starts with default pattern settings, while an assigned frame keeps the settings it had and
// merely loses the validity of its path.
void TstRecords::kuangCopiesGeometryOnly()
{
    CKuang source(20, 30, 1.5, KUANG_YUANJIAO, 3.5);
    source.wenLine.iLineNum = 40;
    source.wenLine.bZhiXian = true;
    source.wenLine.bPathValid = true;
    source.wenLine.wenLinePath.lineTo(1, 1);

    const CKuang byReference(source);
    const CKuang byPointer(&source);
    for (const CKuang *copy : {&byReference, &byPointer}) {
        QCOMPARE(copy->dHeight, 20.0);
        QCOMPARE(copy->dWidth, 30.0);
        QCOMPARE(copy->dLineWidth, 1.5);
        QCOMPARE(copy->kuangType, KUANG_YUANJIAO);
        QCOMPARE(copy->dQieJiao, 3.5);
        // Default pattern-line settings: no lines, path not valid.
        QCOMPARE(bytesOf(copy->wenLine), bytesOf(CWenLine()));
        // Equal bodies do not cover the flag and the path, which are not stored, so they are
        // checked separately.
        QVERIFY(!copy->wenLine.bPathValid);
        QVERIFY(copy->wenLine.wenLinePath.isEmpty());
        // The copy is unequal to its source because the source has 40 straight pattern lines and
        // the copy has none. Code that copies a frame and then compares the two must expect this.
        QVERIFY(*copy != source);
    }

    CKuang target(10, 10, 1, KUANG_ELLIPSE, 0);
    target.wenLine.iLineNum = 7;
    target.wenLine.bPathValid = true;
    target = source;
    QCOMPARE(target.dWidth, 30.0);
    QCOMPARE(target.kuangType, KUANG_YUANJIAO);
    // The target keeps its own 7 lines and does not take the source's 40. Its path was laid out
    // for the old 10 by 10 frame, so the valid flag has to fall when the geometry changes.
    QCOMPARE(target.wenLine.iLineNum, 7);
    QVERIFY(!target.wenLine.bZhiXian);
    QVERIFY(!target.wenLine.bPathValid);
}

void TstRecords::kuangReadInvalidatesPath()
{
    CKuang k(20, 20, 1, KUANG_JUXING, 0);
    const QByteArray body = bytesOf(k);
    // The flag is raised after the body was written, so the read has something to clear. The body
    // holds no path, and the one in memory may belong to other dimensions.
    k.wenLine.bPathValid = true;
    QVERIFY(readInto(k, body));
    QVERIFY(!k.wenLine.bPathValid);

    // A shape value outside 0..5 is kept as it was stored.
    CKuang odd(20, 20, 1, KUANG_TYPE(9), 0);
    CKuang back(1, 1, 1, KUANG_JUXING, 0);
    QVERIFY(readInto(back, bytesOf(odd)));
    QCOMPARE(qint32(back.kuangType), 9);
}

void TstRecords::iconCopyTakesEverything()
{
    CIcon source;
    source.iconImage = fixturePicture();
    source.bAntiColor = true;
    source.iconColor = Qt::blue;
    source.iWenXianNum = 6;
    source.dWenXianWidth = 0.2;
    source.wenXianPath.lineTo(3, 3);
    // Built last, when the picture, colour and anti-colour are already set, so that there is a
    // filled cache for the copy to take over.
    source.reDrawTmpImg();
    QVERIFY(!source.tmpImg.isNull());

    const CIcon copy(source);
    QVERIFY(copy == source);
    QCOMPARE(copy.iconColor, QColor(Qt::blue));
    QVERIFY(copy.bAntiColor);
    // operator== ignores the line count, so the comparison above would pass even if the count had
    // been lost.
    QCOMPARE(copy.iWenXianNum, 6);
    QCOMPARE(copy.tmpImg, source.tmpImg);
}

// Assignment is narrower than the copy constructor: the target keeps its own colour and
// anti-colour setting and drops its recoloured cache. Replacing one operation by the other would
// change what is drawn.
void TstRecords::iconAssignmentKeepsColourAndDropsCache()
{
    CIcon source;
    source.bStarIcon = true;
    source.dLineWidth = 0.3;
    source.dXOffset = 1;
    source.dYOffset = -2;
    source.bColorFromPen = false;
    source.bImageWhiteTran = false;
    source.dWenXianWidth = 0.2;
    source.bAntiColor = true;
    source.iconColor = Qt::blue;
    source.iconImage = fixturePicture();

    CIcon target;
    target.iconColor = Qt::green;
    target.iconImage = QImage(2, 2, QImage::Format_RGB32);
    target.iconImage.fill(Qt::black);
    // This cache belongs to the black picture. If it survived the assignment, the icon would go on
    // showing the old picture after iconImage had been replaced.
    target.reDrawTmpImg();
    QVERIFY(!target.tmpImg.isNull());

    target = source;
    QVERIFY(target.bStarIcon);
    QCOMPARE(target.dLineWidth, 0.3);
    QCOMPARE(target.dXOffset, 1.0);
    QCOMPARE(target.dYOffset, -2.0);
    QVERIFY(!target.bColorFromPen);
    QVERIFY(!target.bImageWhiteTran);
    QCOMPARE(target.dWenXianWidth, 0.2);
    QCOMPARE(target.iconImage, source.iconImage);
    QVERIFY(target.tmpImg.isNull());
    QCOMPARE(target.iconColor, QColor(Qt::green));
    QVERIFY(!target.bAntiColor);
}

void TstRecords::iconAssignmentRebuildsPattern_data()
{
    QTest::addColumn<double>("width");
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("zhiXian");
    QTest::addColumn<double>("expectedWidth");
    QTest::addColumn<bool>("rebuilt");

    // The target is 5 mm wide, 3 curved lines.
    const double justAbove = 5 + 1e-9; // the same single-precision value
    // Near 5 single-precision values lie about 5e-7 apart, so 5 + 1e-9 rounds to 5. The assignment
    // still copies the width in full double precision; just the decision to rebuild uses the
    // coarser value.
    QTest::newRow("width beyond single precision") << justAbove << 3 << false << justAbove << false;
    QTest::newRow("width changed") << 5.5 << 3 << false << 5.5 << true;
    QTest::newRow("count changed") << 5.0 << 4 << false << 5.0 << true;
    QTest::newRow("straightness changed") << 5.0 << 3 << true << 5.0 << true;
    QTest::newRow("nothing changed") << 5.0 << 3 << false << 5.0 << false;
}

void TstRecords::iconAssignmentRebuildsPattern()
{
    QFETCH(double, width);
    QFETCH(int, count);
    QFETCH(bool, zhiXian);
    QFETCH(double, expectedWidth);
    QFETCH(bool, rebuilt);

    CIcon target;
    target.iWenXianNum = 3;
    const QPainterPath marker = QPainterPath(QPointF(7, 7));
    // The marker is a lone starting point. The source's path stays empty, so three outcomes can be
    // told apart: the old path kept, the source's path copied, or a new one generated.
    target.wenXianPath = marker;

    CIcon source;
    source.dWidth = width;
    source.iWenXianNum = count;
    source.bWenXianZhiXian = zhiXian;

    // Installed after both icons have been set up, so the number of draws belongs to the
    // assignment alone.
    RandCounter counter;
    target = source;
    QCOMPARE(target.dWidth, expectedWidth);
    QCOMPARE(target.iWenXianNum, count);
    QCOMPARE(target.bWenXianZhiXian, zhiXian);
    // A rebuild draws the slope and one value per line and replaces the path.
    QCOMPARE(counter.draws, rebuilt ? 1 + count : 0);
    // Raising the count to 4 takes 1 + 4 = 5 draws and must replace the marker; an assignment that
    // changes nothing takes none and leaves it in place.
    QCOMPARE(target.wenXianPath == marker, !rebuilt);
    // A straight line has 2 path elements, a move and a line. A curved one has 4, a move and the
    // three points of a cubic. Four curved lines therefore give 16 elements and three straight
    // ones 6.
    if (rebuilt)
        QCOMPARE(target.wenXianPath.elementCount(), count * (zhiXian ? 2 : 4));
}

void TstRecords::iconBodyWithPicture()
{
    CIcon source;
    source.iconImage = fixturePicture();
    source.iWenXianNum = 2;
    const QByteArray body = bytesOf(source);

    CIcon back;
    QVERIFY(readInto(back, body));
    // Both pictures are brought to one format, because the image read back need not have the pixel
    // format it was written from.
    QCOMPARE(back.iconImage.convertToFormat(QImage::Format_RGB32),
             source.iconImage.convertToFormat(QImage::Format_RGB32));
    // The pattern is regenerated, the recoloured cache built at once.
    QCOMPARE(back.wenXianPath.elementCount(), 2 * 4);
    QVERIFY(!back.tmpImg.isNull());
    // A second write gives the same bytes although the pattern was generated anew, since the body
    // stores the pattern's settings and not its random shape.
    QCOMPARE(bytesOf(back), body);
}

// A body without a picture leaves the reader's own picture alone. Code that reuses an icon object
// for reading must clear the picture itself if it expects none afterwards.
void TstRecords::iconBodyWithoutPictureKeepsPicture()
{
    const QByteArray body = bytesOf(CIcon());
    CIcon holder;
    holder.iconImage = fixturePicture();
    QVERIFY(readInto(holder, body));
    QCOMPARE(holder.iconImage, fixturePicture());
}

void TstRecords::picturesReadFromFileAndStream()
{
    // The fixture has three different colours, so they fit in a 256-entry palette and the round
    // trip can be compared exactly.
    QImage indexed = fixturePicture().convertToFormat(QImage::Format_Indexed8);
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        QVERIFY(SaveBmp(indexed, out));
        // A marker directly behind the picture shows whether ReadBmp stops at the picture's end.
        // If it read too far or too little, the marker would come out wrong or the stream would
        // report an error.
        out << qint32(0x51525354);
    }
    QDataStream in(bytes);
    const QImage back = ReadBmp(in);
    qint32 after = 0;
    in >> after;
    QCOMPARE(in.status(), QDataStream::Ok);
    QCOMPARE(after, 0x51525354);
    QCOMPARE(back.convertToFormat(QImage::Format_RGB32), fixturePicture());

    QVERIFY(ReadBmp(QStringLiteral("/nonexistent/texture.png")).isNull());
    // Both a path that cannot be opened and an empty one give a null image, so callers test
    // isNull().
    QVERIFY(ReadBmp(QString()).isNull());
}

// The generated meta-object code is included right after this line because the Q_OBJECT class is
// defined in a .cpp file and not in a header.
SEAL_TEST_MAIN(TstRecords)
#include "tst_records.moc"
