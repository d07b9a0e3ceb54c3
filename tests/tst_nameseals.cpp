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
#include "support/sealtest.h"

#include <QDataStream>
#include <QRegularExpression>

#include <functional>
#include <memory>
#include <typeinfo>

namespace {

std::unique_ptr<CSealBase> makeSeal(int type)
{
    return std::unique_ptr<CSealBase>(dynamic_cast<CSealBase *>(createSeal(SEAL_TYPE(type))));
}

QByteArray bodyBytes(const CSealBase &item)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    item.serialize(out);
    return bytes;
}

std::unique_ptr<CSealBase> readBack(int type, const QByteArray &body)
{
    std::unique_ptr<CSealBase> seal = makeSeal(type);
    QDataStream in(body);
    seal->deserialize(in, 3);
    if (in.status() != QDataStream::Ok || !in.atEnd())
        return nullptr;
    return seal;
}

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
    for (int i = 0; same && i < got.size(); ++i) {
        same = qAbs(got.at(i).x() - expected.at(i).x()) < 0.01
            && qAbs(got.at(i).y() - expected.at(i).y()) < 0.01
            && run.lstZiPt.at(i).dAngle == 0;
    }
    if (!same) {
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
    CWenZi run;
    seal.GetDiYiWenZi(run);
    change(run);
    seal.SetDiYiWenZi(run);
}

} // namespace

class TstNameSeals : public QObject
{
    Q_OBJECT

private Q_SLOTS:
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
};

void TstNameSeals::init()
{
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
}

namespace {
struct NameDefaults
{
    int type;
    const char *name;
    double frameW, frameH, frameLine;
    const char *text;
    double w, h, zw, zh;
    bool hengPai, letToRight;
    int rows;
    double span;
    int placements; // -1: none, not valid
    double linerGap;
};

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
    QCOMPARE(run->bPtsValid, e.placements >= 0);
    QCOMPARE(run->lstZiPt.size(), qMax(e.placements, 0));

    const CChenLine *liner = seal->GetChenXianPtr();
    QCOMPARE(liner->dLineWidth, 0.0);
    QCOMPARE(liner->dJianJu, e.linerGap);
    QCOMPARE(seal->GetNeiKuangPtr()->dLineWidth, 0.0);
    QCOMPARE(seal->GetNeiKuangPtr()->dJianJu, 0.0);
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
    for (int type = 1; type <= 9; ++type)
        QTest::newRow(kDefaults[type - 1].name) << type << (type != 7 && type != 9);
}

void TstNameSeals::constructorText()
{
    QFETCH(int, type);
    QFETCH(bool, takesText);
    const QString name = QStringLiteral("欧阳明月");
    std::unique_ptr<CSealBase> seal;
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
    QTest::addColumn<int>("flags"); // 0 as created, 1 left to right flipped, 2 horizontal flipped, 3 both
    QTest::addColumn<QList<QPointF>>("expected");

    QTest::newRow("三字扁章") << 2 << 0
                              << QList<QPointF>{{-525, 165}, {-154.99999523, 165}, {215.00000954, 165}};
    QTest::newRow("三字扁章 right to left")
        << 2 << 1 << QList<QPointF>{{215.00000954, 165}, {-154.99999523, 165}, {-525, 165}};
    QTest::newRow("四字扁章") << 3 << 0
                              << QList<QPointF>{{-550, 160}, {-256.67, 160}, {36.67, 160}, {330, 160}};
    QTest::newRow("四字扁章 right to left")
        << 3 << 1 << QList<QPointF>{{330, 160}, {36.67, 160}, {-256.67, 160}, {-550, 160}};
    QTest::newRow("上一下二方章") << 5 << 0 << QList<QPointF>{{-525, -50}, {-750, 700}, {50, 700}};
    QTest::newRow("上一下二方章 right to left")
        << 5 << 1 << QList<QPointF>{{-525, -50}, {50, 700}, {-750, 700}};
    QTest::newRow("上二下一方章") << 6 << 0 << QList<QPointF>{{-700, -100}, {100, -100}, {-450, 700}};
    QTest::newRow("上二下一方章 right to left")
        << 6 << 1 << QList<QPointF>{{100, -100}, {-700, -100}, {-450, 700}};
    QTest::newRow("横排两字方章") << 7 << 0 << QList<QPointF>{{-700, 650}, {100, 650}};
    QTest::newRow("横排两字方章 right to left") << 7 << 1 << QList<QPointF>{{100, 650}, {-700, 650}};
    QTest::newRow("左二右一方章") << 8 << 0 << QList<QPointF>{{-700, -100}, {-700, 700}, {100, 600}};
    QTest::newRow("左二右一方章 flags ignored")
        << 8 << 3 << QList<QPointF>{{-700, -100}, {-700, 700}, {100, 600}};
    QTest::newRow("左一右二方章") << 9 << 0 << QList<QPointF>{{100, -100}, {100, 700}, {-700, 600}};
    QTest::newRow("左一右二方章 flags ignored")
        << 9 << 3 << QList<QPointF>{{100, -100}, {100, 700}, {-700, 600}};
    // Kind 10 reads columns from the right by default.
    const QPointF tl(-700, -100), tr(100, -100), bl(-700, 700), br(100, 700);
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
    if (flags) {
        changeRun(*seal, [flags](CWenZi &run) {
            if (flags & 1)
                run.bLetToRight = !run.bLetToRight;
            if (flags & 2)
                run.bHengPai = !run.bHengPai;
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
    QTest::newRow("三字扁章 empty") << 2 << QString() << 0;
    QTest::newRow("四字方章 empty") << 10 << QString() << 0;
}

void TstNameSeals::cellCountDoesNotFollowTheText()
{
    QFETCH(int, type);
    QFETCH(QString, text);
    QFETCH(int, placements);
    const std::unique_ptr<CSealBase> seal = makeSeal(type);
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
    run.strText = QStringLiteral("欧阳明月");
    run.lstZiPt = {CWenZiPt()};
    run.lstZiPt[0].ptPos = QPointF(12, 34);
    run.bPtsValid = true;
    QVERIFY(seal->SetDiYiWenZi(run));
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
}

void TstNameSeals::fineTuningStaysWithItsIndex_data()
{
    addKindRows({2, 3, 5, 6, 7, 8, 9, 10});
}

void TstNameSeals::fineTuningStaysWithItsIndex()
{
    QFETCH(int, type);
    const std::unique_ptr<CSealBase> seal = makeSeal(type);
    CWenZi *run = seal->GetDiYiWenZiPtr();
    const QList<QPointF> cells = positions(*run);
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
    shortList.lstZiPt = shortList.lstZiPt.mid(0, 1);
    shortList.lstZiPt[0].ptOffset = QPointF(1, 1);
    seal->SetDiYiWenZi(shortList);
    QCOMPARE(run->lstZiPt.size(), cells.size());
    QCOMPARE(run->lstZiPt.at(0).ptOffset, QPointF(1, 1));
    QCOMPARE(run->lstZiPt.at(1).ptOffset, QPointF());

    // A resize drops every fine-tune value.
    run->lstZiPt[1].ptOffset = QPointF(0.5, -0.25);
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
    QTest::newRow("四字扁章 doubled") << 3 << 2600.0 << 1200.0 << QSizeF(22, 10)
                                      << QList<QPointF>{{-1100, 160}, {-440, 160}, {220, 160}, {880, 160}};
    QTest::newRow("横排两字方章 to 30 mm") << 7 << 3000.0 << 3000.0 << QSizeF(21, 58.5)
                                           << QList<QPointF>{{-1050, 650}, {450, 650}};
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
        seal->CSealBase::serialize(out);
    }
    const QByteArray body = bodyBytes(*seal);
    QCOMPARE(body.toHex(), expected.toHex());
    const std::unique_ptr<CSealBase> back = readBack(type, body);
    QVERIFY(back);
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
    const std::unique_ptr<CSealBase> copy(CSealBase::Copy(seal.get()));
    QVERIFY(copy);
    QCOMPARE(typeid(*copy).name(), typeid(*seal).name());
    const CWenZi *copied = copy->GetDiYiWenZiPtr();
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
    out.strText = QStringLiteral("原样");
    QVERIFY(!seal->SetDiErWenZi(probe));
    QVERIFY(!seal->GetDiErWenZi(out));
    QCOMPARE(out.strText, QStringLiteral("原样"));
    QVERIFY(!seal->GetDiErWenZiPtr());
    QVERIFY(!seal->GetDiSanWenZiPtr());
    QVERIFY(!seal->GetDiSiWenZiPtr());
    QCOMPARE(seal->GetZhuanLunXianPtr() == nullptr, type == 3);
    // Kind 3's band is still stored and copied.
    QVERIFY(seal->SetZhuanLunXian(CZhuanLun(0.4, 12, 5, 1, 0, 0, false, false)));
    const std::unique_ptr<CSealBase> back = readBack(type, bodyBytes(*seal));
    QVERIFY(back);
    CZhuanLun band(0, 0, 0, 0, 0, 0, false, false);
    QVERIFY(back->GetZhuanLunXian(band));
    QCOMPARE(band.dWidth, 12.0);
}

SEAL_TEST_MAIN(TstNameSeals)
#include "tst_nameseals.moc"
