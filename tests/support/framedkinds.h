#ifndef FRAMEDKINDS_H
#define FRAMEDKINDS_H

// Expected defaults of a new framed seal, field by field, and their comparison with a
// seal as the factory makes it; the stream body a framed seal is expected to write.

#include <QByteArray>
#include <QMetaType>

#include <memory>

class CSealBase;
class CWenZi;

struct WenZiDefaults
{
    const char *text;
    double width, height, ziWidth, ziHeight, xOffset, yOffset;
    int rowNum;
    double span;
    bool hengPai, letToRight, huanPai, artAtTop;
};

struct BianMaDefaults
{
    const char *font;
    const char *text;
    double ziWidth, ziHeight, length, liKuang, angle;
    int penWidth;
    bool atKuang, atTop, xieTi, hollow;
};

struct FramedSealDefaults
{
    int kuangType;
    double width, height, lineWidth, corner; // main frame, mm
    WenZiDefaults wenZi[4];
    double neiKuang[2]; // line width, gap
    double chenXian[2];
    double zhuanLun[6]; // line width, width, height, gap, x offset, y offset
    bool centreLine, toMainKuang;
    BianMaDefaults bianMa;
    bool hasIcon, starIcon;
    double iconWidth, iconHeight;
};

Q_DECLARE_METATYPE(FramedSealDefaults)

// The generic text run and code run every framed seal starts from.
extern const WenZiDefaults kGenericWenZi;
extern const BianMaDefaults kGenericBianMa;

// Compares every field of the text run with the expected values through QCOMPARE; a null
// run fails. Stops at the first difference (QTest::currentTestFailed()).
void compareWenZi(const CWenZi *run, const WenZiDefaults &expected);

// Compares the base part (centre, colour, style, frame) and every element of the seal
// with the expected values through QCOMPARE; stops at the first difference, which the
// caller sees through QTest::currentTestFailed().
void compareFramedSealDefaults(CSealBase &seal, const FramedSealDefaults &expected);

// The stream body of a framed seal put together record by record from its elements:
// text runs 1 to 4, inner line and code run (only when the body holds them), liner,
// wheel band, then the base part.
QByteArray framedBodyByRecords(CSealBase &seal, bool withNeiKuangAndBianMa);

// The seal written as a one-item list and read back: a new item, or null (and a test
// failure) when the list does not read back whole.
std::unique_ptr<CSealBase> throughItemList(CSealBase &seal);

#endif // FRAMEDKINDS_H
