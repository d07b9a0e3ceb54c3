/*
 * Compares a live seal with tables of expected values and turns seals into stream bytes for
 * round-trip checks. The comparison goes from the base part and frame over the four text runs to
 * the lines, band, code run and icon. A failed QCOMPARE leaves just the function it stands in, so
 * control returns to the caller, who has to ask QTest::currentTestFailed() before going on. For
 * the stream there are two routes: one writes the element records one after another as a reference
 * body, the other sends the seal through the item list operators and hands back a new object.
 */
#include "support/framedkinds.h"

#include "core/CBianMa.h"
#include "core/CChenLine.h"
#include "core/CSealBase.h"
#include "core/CWenZi.h"
#include "core/CZhuanLun.h"
#include "core/SealItemList.h"

#include <QDataStream>
#include <QTest>

// The values are positional and follow the member order of WenZiDefaults: box 20 x 8, characters 4
// x 4.3, no offsets, one row, span 235, and hengPai as the one true flag. A member inserted in the
// middle of the struct shifts the values behind it.
const WenZiDefaults kGenericWenZi = {"", 20, 8, 4, 4.3, 0, 0, 1, 235, true, false, false, false};
const BianMaDefaults kGenericBianMa = {"宋体", "", 0.8, 1.1, 8, 6, 30, 0, true, false, false, false};

void compareWenZi(const CWenZi *run, const WenZiDefaults &e)
{
    QVERIFY(run);
    QCOMPARE(run->strText, QString::fromUtf8(e.text));
    QCOMPARE(run->strFontName, QStringLiteral("SimSong"));
    QCOMPARE(run->dWidth, e.width);
    QCOMPARE(run->dHeight, e.height);
    QCOMPARE(run->dZiWidth, e.ziWidth);
    QCOMPARE(run->dZiHeight, e.ziHeight);
    QCOMPARE(run->dXOffset, e.xOffset);
    QCOMPARE(run->dYOffset, e.yOffset);
    QCOMPARE(run->iRowNum, e.rowNum);
    QCOMPARE(run->dHuanPaiJiao, e.span);
    QCOMPARE(run->bHengPai, e.hengPai);
    QCOMPARE(run->bLetToRight, e.letToRight);
    QCOMPARE(run->bHuanPai, e.huanPai);
    QCOMPARE(run->bArtAtTop, e.artAtTop);
    // From here on the expected values are constants, because WenZiDefaults has no member for
    // these fields: they must be the same for any run passed in.
    QCOMPARE(run->iPenWidth, 0);
    QCOMPARE(run->dWenZiJiao, 0.0);
    QCOMPARE(run->bHollow, false);
    QCOMPARE(run->bXieTi, false);
    QCOMPARE(run->bXiPenWidth, false);
    QCOMPARE(run->bReservedFlag, false);
    QCOMPARE(int(run->iStrStyle), 1);
}

void compareFramedSealDefaults(CSealBase &seal, const FramedSealDefaults &e)
{
    QCOMPARE(seal.GetCenterPt(), QPointF(0, 0));
    QCOMPARE(seal.sealColor, QColor(255, 0, 0));
    QCOMPARE(seal.bYangSeal, true);
    QCOMPARE(seal.dRotate, 0.0);
    QCOMPARE(seal.bMirror, false);
    QCOMPARE(seal.iNoice, 0);
    QCOMPARE(seal.bEmboss, false);
    QCOMPARE(seal.iState, 2);
    QCOMPARE(seal.bReserved, false);
    QVERIFY(seal.kuoZhanMap.isNull());

    QCOMPARE(int(seal.mainKuang.kuangType), e.kuangType);
    QCOMPARE(seal.mainKuang.dWidth, e.width);
    QCOMPARE(seal.mainKuang.dHeight, e.height);
    QCOMPARE(seal.mainKuang.dLineWidth, e.lineWidth);
    QCOMPARE(seal.mainKuang.dQieJiao, e.corner);
    QCOMPARE(seal.mainKuang.wenLine.iLineNum, 0);

    CWenZi *runs[4] = {seal.GetDiYiWenZiPtr(), seal.GetDiErWenZiPtr(), seal.GetDiSanWenZiPtr(),
                       seal.GetDiSiWenZiPtr()};
    for (int i = 0; i < 4; ++i) {
        compareWenZi(runs[i], e.wenZi[i]);
        // A QCOMPARE that fails in compareWenZi returns from that function alone. Without this
        // check the loop would go on to the next run and the message could not say which run
        // differed; i = 2 is reported as run 3.
        if (QTest::currentTestFailed()) {
            qInfo("in text run %d", i + 1);
            return;
        }
    }

    const CChenLine *nei = seal.GetNeiKuangPtr();
    const CChenLine *chen = seal.GetChenXianPtr();
    QVERIFY(nei && chen);
    QCOMPARE(nei->dLineWidth, e.neiKuang[0]);
    QCOMPARE(nei->dJianJu, e.neiKuang[1]);
    QCOMPARE(chen->dLineWidth, e.chenXian[0]);
    QCOMPARE(chen->dJianJu, e.chenXian[1]);

    const CZhuanLun *band = seal.GetZhuanLunXianPtr();
    QVERIFY(band);
    QCOMPARE(band->dLineWidth, e.zhuanLun[0]);
    QCOMPARE(band->dWidth, e.zhuanLun[1]);
    QCOMPARE(band->dHeight, e.zhuanLun[2]);
    QCOMPARE(band->dJianJu, e.zhuanLun[3]);
    QCOMPARE(band->dXOffset, e.zhuanLun[4]);
    QCOMPARE(band->dYOffset, e.zhuanLun[5]);
    QCOMPARE(band->bCenterLine, e.centreLine);
    QCOMPARE(band->bToMainKuang, e.toMainKuang);

    const CBianMa *code = seal.GetSealBianMaPtr();
    const BianMaDefaults &c = e.bianMa;
    QVERIFY(code);
    // The expected strings are plain char pointers, so they are decoded as UTF-8 before the
    // comparison; the font name is not ASCII.
    QCOMPARE(code->strFontName, QString::fromUtf8(c.font));
    QCOMPARE(code->strText, QString::fromUtf8(c.text));
    QCOMPARE(code->dZiWidth, c.ziWidth);
    QCOMPARE(code->dZiHeight, c.ziHeight);
    QCOMPARE(code->dLong, c.length);
    QCOMPARE(code->dLiKuang, c.liKuang);
    QCOMPARE(code->dAngle, c.angle);
    QCOMPARE(code->iPenWidth, c.penWidth);
    QCOMPARE(code->bAtKuang, c.atKuang);
    QCOMPARE(code->bAtTop, c.atTop);
    QCOMPARE(code->bXieTi, c.xieTi);
    QCOMPARE(code->bHollow, c.hollow);

    QCOMPARE(seal.sealIcon.bHasIcon, e.hasIcon);
    QCOMPARE(seal.sealIcon.bStarIcon, e.starIcon);
    QCOMPARE(seal.sealIcon.dWidth, e.iconWidth);
    QCOMPARE(seal.sealIcon.dHeight, e.iconHeight);
    QCOMPARE(seal.sealIcon.dXOffset, 0.0);
    QCOMPARE(seal.sealIcon.dYOffset, 0.0);
    QVERIFY(seal.sealIcon.iconImage.isNull());
}

QByteArray framedBodyByRecords(CSealBase &seal, bool withNeiKuangAndBianMa)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    for (CWenZi *run : {seal.GetDiYiWenZiPtr(), seal.GetDiErWenZiPtr(), seal.GetDiSanWenZiPtr(),
                        seal.GetDiSiWenZiPtr()})
        run->serialize(out);
    if (withNeiKuangAndBianMa) {
        seal.GetNeiKuangPtr()->serialize(out);
        seal.GetSealBianMaPtr()->serialize(out);
    }
    seal.GetChenXianPtr()->serialize(out);
    seal.GetZhuanLunXianPtr()->serialize(out);
    // The qualified call writes the base part alone. A plain seal.serialize(out) would be
    // dispatched to the seal's own kind and write the elements a second time.
    seal.CSealBase::serialize(out);
    return bytes;
}

std::unique_ptr<CSealBase> throughItemList(CSealBase &seal)
{
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        // The temporary list borrows the caller's seal: a QList of pointers does not delete what
        // they point to.
        out << QList<QGraphicsItem *>{&seal};
    }
    QList<QGraphicsItem *> read;
    QDataStream in(bytes);
    in >> read;
    if (in.status() != QDataStream::Ok || read.size() != 1) {
        // Whatever was read before the failure belongs to this function, so it is deleted before
        // null is returned.
        qDeleteAll(read);
        QTest::qFail("the item list did not read back", __FILE__, __LINE__);
        return nullptr;
    }
    return std::unique_ptr<CSealBase>(dynamic_cast<CSealBase *>(read.first()));
}
