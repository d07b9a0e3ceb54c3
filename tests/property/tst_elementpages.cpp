// Element pages of the property window: loading writes nothing, every control writes
// its field into the live element and reports a change, each page's own rules, and
// the undo records each page hands over when it is left.

#include "support/sealtest.h"

#include "property/BianMaProperty.h"
#include "property/IconProperty.h"
#include "property/KuangProperty.h"
#include "property/WenXianProperty.h"
#include "property/WenZiProperty.h"
#include "property/WenZiWeiTiaoProperty.h"
#include "property/ZhuanlunProperty.h"

#include "core/CSealBase.h"
#include "core/SealFactory.h"
#include "document/CEditElementRecords.h"
#include "document/CMyMdiSubWindow.h"
#include "document/CRecordCtrl.h"
#include "document/DialogSeam.h"
#include "document/LabelGraphicsView.h"

#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QFontComboBox>
#include <QDataStream>
#include <QDir>
#include <QDoubleSpinBox>
#include <QListWidget>
#include <QPainter>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>

#include <functional>
#include <memory>

namespace {

// Selects the page class in makePage() and the matching load calls in openPage(), so a page added
// here needs a case in both switches. The values are also column data of the tables below, where a
// page without a row goes untested.
enum PageCase { Kuang, WenZi, WeiTiao, BianMa, Zhuanlun, WenXian, Icon };

// One document window with one selected seal of the kind on its page.
struct Doc
{
    // The seal goes into the window's view first and is selected afterwards, so a test starts with
    // a document that has a current single seal, as a page expects when it is opened.
    explicit Doc(SEAL_TYPE kind)
    {
        seal = dynamic_cast<CSealBase *>(createSeal(kind));
        QList<QGraphicsItem *> items{seal};
        window.getView()->addSealItems(items);
        seal->setSelected(true);
        // Comes last, so that whatever the setup did to the modified flag is gone and a later
        // docIsModify() speaks of the page's edits alone.
        window.setDocModidy(false);
    }
    CRecordCtrl *history() { return window.getView()->getRecordCtrl(); }
    // Counts the records that are held, undone ones included: after four edits and four undos it
    // still gives 4. The count drops when the next new record discards the undone ones.
    int records() { return history()->count(); }

    CMyMdiSubWindow window;
    // Points at the seal that was handed to the view; this struct does not delete it, and tests
    // use it while the window beside it lives.
    CSealBase *seal = nullptr;
};

// Turns the whole seal into its stream bytes, so one comparison covers each field that serialize()
// writes. State that a test cares about beyond that, such as bPtsValid, has to be compared on its
// own.
QByteArray bytesOf(CSealBase *seal)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    seal->serialize(out);
    return bytes;
}

// Lays text run 1 out as a drawing would.
void layOut(CSealBase *seal)
{
    // The picture is thrown away and is not even filled first. What counts is the side effect of
    // DrawObject(): afterwards lstZiPt has an entry for each character and bPtsValid is set, which
    // tests rely on before they index lstZiPt.
    QImage image(200, 200, QImage::Format_ARGB32);
    QPainter painter(&image);
    // At 100 drawing units a millimetre, 200 pixels at this scale span 10000 units, or 100 mm.
    painter.scale(0.02, 0.02);
    seal->DrawObject(&painter);
}

// Gives a bare page with no window and no element. The caller runs OnSubWindowActivated() and then
// openPage() with the same PageCase value; without the first call the page has no document to hand
// its records to.
std::unique_ptr<PropertyBase> makePage(PageCase which)
{
    switch (which) {
    case Kuang: return std::make_unique<KuangProperty>();
    case WenZi: return std::make_unique<WenZiProperty>();
    case WeiTiao: return std::make_unique<WenZiWeiTiaoProperty>();
    case BianMa: return std::make_unique<BianMaProperty>();
    case Zhuanlun: return std::make_unique<ZhuanlunProperty>();
    case WenXian: return std::make_unique<WenXianProperty>();
    case Icon: return std::make_unique<IconProperty>();
    }
    // Reached only with a value outside the enum, since each named value returns from the switch.
    return nullptr;
}

// What the window does to show a page for a seal: reload, hand over the element,
// take the snapshot.
void openPage(PropertyBase *page, PageCase which, CSealBase *seal)
{
    // The casts are unchecked, so the page must come from makePage() with the same value or be of
    // the matching class. Frame, pattern-line and emblem pages need just the reload; the text,
    // fine-tuning, code and band pages are also given their element through OnSelected().
    switch (which) {
    case Kuang: static_cast<KuangProperty *>(page)->reFresh(seal); break;
    case WenZi:
        static_cast<WenZiProperty *>(page)->reFresh(seal);
        static_cast<WenZiProperty *>(page)->OnSelected(seal->GetDiYiWenZiPtr());
        break;
    case WeiTiao:
        page->reFresh(seal);
        static_cast<WenZiWeiTiaoProperty *>(page)->OnSelected(seal->GetDiYiWenZiPtr());
        break;
    case BianMa:
        page->reFresh(seal);
        static_cast<BianMaProperty *>(page)->OnSelected(seal->GetSealBianMaPtr());
        break;
    case Zhuanlun:
        page->reFresh(seal);
        static_cast<ZhuanlunProperty *>(page)->OnSelected(seal->GetZhuanLunXianPtr());
        break;
    case WenXian: static_cast<WenXianProperty *>(page)->reFresh(seal); break;
    case Icon: static_cast<IconProperty *>(page)->reFresh(seal); break;
    }
    // Has to follow the load. The snapshot is what pageSheZhiFinish() later measures the element
    // against and what supplies the old values of the records; taken earlier, it would describe
    // the element shown before.
    page->saveInitValue();
}

// Finds a control by object name at any depth below the page. With T as QWidget it accepts
// whatever kind of control bears the name, which suits checks of visibility; a narrower T also
// demands that class. A missing name ends the run at once, so callers use the result without a
// null check.
template<typename T>
T *control(QWidget *page, const char *name)
{
    T *found = page->findChild<T *>(QString::fromLatin1(name));
    if (!found)
        qFatal("no control %s", name);
    return found;
}

// Sets a control as the user would: spin boxes by value, combo boxes by index, check
// boxes by a click.
void setControl(QWidget *page, const char *name, double value)
{
    // Looked up as a plain widget, then sorted by its real class, so that one column of doubles
    // can drive every kind of control in the tables. Whole-number boxes and combo boxes cut the
    // value to an int, 9.0 becoming 9.
    QWidget *w = control<QWidget>(page, name);
    if (auto *box = qobject_cast<QDoubleSpinBox *>(w))
        box->setValue(value);
    else if (auto *box = qobject_cast<QSpinBox *>(w))
        box->setValue(int(value));
    else if (auto *box = qobject_cast<QComboBox *>(w))
        box->setCurrentIndex(int(value));
    else if (auto *box = qobject_cast<QCheckBox *>(w)) {
        // A click toggles, so it is sent only when the state has to change. It is a click and not
        // setChecked() because that also emits clicked(). As with the other controls, asking for
        // the value already shown emits nothing, so a row that expects a signal must name a
        // different value.
        if (box->isChecked() != (value != 0))
            box->click();
    } else
        qFatal("control %s cannot be set", name);
}

using FieldReader = std::function<double(CSealBase *)>;

} // namespace

// QTest stores column values as QVariant, so addColumn and QFETCH need both types known to the
// meta-type system. The macro has to stand at global scope, which is why the two lines follow the
// end of the unnamed namespace.
Q_DECLARE_METATYPE(PageCase)
Q_DECLARE_METATYPE(FieldReader)

class TestElementPages : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test function and again for each data row. The pattern matches whatever
    // text comes, so a single warning fails the test; the setting lasts for one test function,
    // hence its place here and not in initTestCase(). A warning that is expected must be announced
    // with ignoreMessage().
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral(".*"))); }

    void loadWritesNothing_data();
    void loadWritesNothing();
    void controlWritesField_data();
    void controlWritesField();
    void visitRecords_data();
    void visitRecords();

    void kuangCornerRowFollowsShape_data();
    void kuangCornerRowFollowsShape();
    void kuangRecordsInOrder();
    void kuangRecordsNameTheSealThatWasOpen();
    void kuangIgnoresPatternLinesAndRoundsCentre();

    void wenZiNameSealAndRing();
    void fontBoxShowsTheRunsFamily();
    void wenZiPenWidthTruncates_data();
    void wenZiPenWidthTruncates();
    void wenZiPlacementsStaleOrKept_data();
    void wenZiPlacementsStaleOrKept();
    void wenZiUndoRestoresFineTuning();

    void weiTiaoSwitchRecordsTheCharacterLeft();
    void weiTiaoRotationThenCharacter();
    void weiTiaoStraightAndEmptyRuns();

    void bianMaRowsByKindAndSwitch();
    void bianMaTextTrimmedAndPenTruncated();

    void zhuanlunGapOnlyAndZeroLine();
    void wenXianModeCountsAndRanges();

    void iconStarRowAndCountOnly();
    void iconChangeImage();

    void renderPages();
};

// Pairs each page with a kind of seal that has its element; the wheel band needs ST_YUANZL1. The
// kind travels as an int and is cast back with SEAL_TYPE(kind), so that enum needs no meta-type
// declaration.
void TestElementPages::loadWritesNothing_data()
{
    QTest::addColumn<PageCase>("which");
    QTest::addColumn<int>("kind");
    QTest::newRow("frame") << Kuang << int(ST_YUANG);
    QTest::newRow("text run") << WenZi << int(ST_YUANG);
    QTest::newRow("fine-tuning") << WeiTiao << int(ST_YUANG);
    QTest::newRow("code run") << BianMa << int(ST_YUANG);
    QTest::newRow("wheel band") << Zhuanlun << int(ST_YUANZL1);
    QTest::newRow("pattern lines") << WenXian << int(ST_YUANG);
    QTest::newRow("emblem") << Icon << int(ST_YUANG);
}

// A page first filled from one seal and then loaded from another whose values all
// differ: the second seal's bytes stay as they were and nothing is reported.
void TestElementPages::loadWritesNothing()
{
    QFETCH(PageCase, which);
    QFETCH(int, kind);
    Doc first{SEAL_TYPE(kind)};
    Doc second{SEAL_TYPE(kind)};
    CSealBase *b = second.seal;
    // Three decimals on purpose: the centre boxes show two, so a page that wrote its displayed
    // value back would turn 12.345 into a two-decimal number and the comparison would catch it.
    b->SetCenterPt(QPointF(12.345, -6.789));
    b->mainKuang.dWidth = 51.23;
    b->mainKuang.kuangType = KUANG_QIEJIAO;
    b->mainKuang.wenLine.iLineNum = 7;
    b->mainKuang.wenLine.bFullRandom = false;
    if (CChenLine *line = b->GetChenXianPtr())
        *line = CChenLine(0.7, 1.3);
    if (CWenZi *run = b->GetDiYiWenZiPtr()) {
        run->strText = QStringLiteral("甲乙丙");
        run->iPenWidth = 37;
        run->dWenZiJiao = 11;
    }
    // The layout must follow the new text, since a layout after a text change resets the
    // placements. It also gives lstZiPt its three entries for the three characters, so that index
    // 1 exists when the offset is set next.
    layOut(b);
    if (CWenZi *run = b->GetDiYiWenZiPtr())
        run->lstZiPt[1].ptOffset = QPointF(0.5, 0.25);
    if (CBianMa *code = b->GetSealBianMaPtr()) {
        // Values that a write-back could not keep. The page trims edited code text, which would
        // leave 123 without its blanks, and the angle box holds whole numbers, which would make 77
        // out of 77.9.
        code->strText = QStringLiteral("  123  ");
        code->dAngle = 77.9;
        code->iPenWidth = -29;
    }
    if (CZhuanLun *band = b->GetZhuanLunXianPtr())
        *band = CZhuanLun(0.9, 18, 7, 2.5, 1, -1, true, false);
    b->sealIcon.dLineWidth = 0.33;
    b->sealIcon.iWenXianNum = 4;
    b->sealIcon.bImageWhiteTran = false;

    auto page = makePage(which);
    page->OnSubWindowActivated(&first.window);
    openPage(page.get(), which, first.seal);
    page->OnSubWindowActivated(&second.window);

    // Taken after the window switch and right before the load, so the comparison covers what
    // openPage() does and nothing earlier.
    const QByteArray before = bytesOf(b);
    // Kept apart from the bytes because a setter that stored an equal value would leave the bytes
    // alone and still mark the placements stale.
    const bool ptsValid = b->GetDiYiWenZiPtr()->bPtsValid;
    QSignalSpy modified(&second.window, &CMyMdiSubWindow::docModied);
    openPage(page.get(), which, b);
    QCOMPARE(bytesOf(b), before);
    QCOMPARE(b->GetDiYiWenZiPtr()->bPtsValid, ptsValid);
    QCOMPARE(b->GetCenterPt(), QPointF(12.345, -6.789));
    QCOMPARE(modified.count(), 0);
    QCOMPARE(second.records(), 0);
    QVERIFY(!second.window.docIsModify());
}

// Columns are the page, the kind of seal, the control's object name, the value put in, a reader
// for the field, and the value the field must then hold. The last differs from the input where a
// box clamps. Each input must also differ from what the page loads, or the control sends no
// signal.
void TestElementPages::controlWritesField_data()
{
    QTest::addColumn<PageCase>("which");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("value");
    QTest::addColumn<FieldReader>("field");
    QTest::addColumn<double>("expected");

    // This and the next helpers turn a pointer to member into a reader. The element is looked up
    // from the seal when the reader runs, because no seal exists yet while the table is built. The
    // helpers that take auto convert int and bool members as well, so true is compared as 1.0.
    auto kuang = [](double CKuang::*m) {
        return FieldReader([m](CSealBase *s) { return s->mainKuang.*m; });
    };
    auto run = [](auto m) {
        return FieldReader([m](CSealBase *s) { return double(s->GetDiYiWenZiPtr()->*m); });
    };
    // Reads the placement of character 0, the row the fine-tuning page opens on. It needs a
    // laid-out run, since lstZiPt is indexed without a check.
    auto pt = [](std::function<double(const CWenZiPt &)> f) {
        return FieldReader([f](CSealBase *s) { return f(s->GetDiYiWenZiPtr()->lstZiPt[0]); });
    };
    auto code = [](auto m) {
        return FieldReader([m](CSealBase *s) { return double(s->GetSealBianMaPtr()->*m); });
    };
    auto band = [](double CZhuanLun::*m) {
        return FieldReader([m](CSealBase *s) { return s->GetZhuanLunXianPtr()->*m; });
    };
    auto wen = [](auto m) {
        return FieldReader([m](CSealBase *s) { return double(s->mainKuang.wenLine.*m); });
    };
    auto icon = [](auto m) {
        return FieldReader([m](CSealBase *s) { return double(s->sealIcon.*m); });
    };
    const int yuan = ST_YUANG;

    QTest::newRow("centre x") << Kuang << yuan << "centreX" << 12.5
                              << FieldReader([](CSealBase *s) { return s->GetCenterPt().x(); })
                              << 12.5;
    QTest::newRow("centre y") << Kuang << yuan << "centreY" << -7.25
                              << FieldReader([](CSealBase *s) { return s->GetCenterPt().y(); })
                              << -7.25;
    QTest::newRow("frame line width") << Kuang << yuan << "kuangLineWidth" << 1.75
                                      << kuang(&CKuang::dLineWidth) << 1.75;
    QTest::newRow("frame width") << Kuang << yuan << "kuangWidth" << 33.3
                                 << kuang(&CKuang::dWidth) << 33.3;
    QTest::newRow("frame height") << Kuang << yuan << "kuangHeight" << 22.2
                                  << kuang(&CKuang::dHeight) << 22.2;
    // The box clamps -4 to its lower limit 0 before the page sees it, so the field receives 0 and
    // not the negative number.
    QTest::newRow("frame width refuses negatives") << Kuang << yuan << "kuangWidth" << -4.0
                                                   << kuang(&CKuang::dWidth) << 0.0;
    // The value is a combo index, and it is the same number as the stored frame type: entry 4
    // gives kuangType 4.
    QTest::newRow("frame type diamond") << Kuang << yuan << "kuangType" << 4.0
                                        << FieldReader([](CSealBase *s) {
                                               return double(s->mainKuang.kuangType);
                                           })
                                        << 4.0;
    // Unlike the frame's width, the corner size takes negative numbers, so -2.5 arrives unchanged.
    QTest::newRow("corner size negative") << Kuang << yuan << "qieJiao" << -2.5
                                          << kuang(&CKuang::dQieJiao) << -2.5;
    QTest::newRow("liner width") << Kuang << yuan << "chenXianLineWidth" << 0.6
                                 << FieldReader([](CSealBase *s) {
                                        return s->GetChenXianPtr()->dLineWidth;
                                    })
                                 << 0.6;
    QTest::newRow("liner gap") << Kuang << yuan << "chenXianJianJu" << 1.1
                               << FieldReader([](CSealBase *s) {
                                      return s->GetChenXianPtr()->dJianJu;
                                  })
                               << 1.1;
    QTest::newRow("inner line width") << Kuang << yuan << "neiKuangLineWidth" << 0.4
                                      << FieldReader([](CSealBase *s) {
                                             return s->GetNeiKuangPtr()->dLineWidth;
                                         })
                                      << 0.4;
    QTest::newRow("inner line gap") << Kuang << yuan << "neiKuangJianJu" << 3.3
                                    << FieldReader([](CSealBase *s) {
                                           return s->GetNeiKuangPtr()->dJianJu;
                                       })
                                    << 3.3;

    QTest::newRow("run width") << WenZi << yuan << "width" << 30.0 << run(&CWenZi::dWidth) << 30.0;
    QTest::newRow("run height") << WenZi << yuan << "height" << 31.0 << run(&CWenZi::dHeight)
                                << 31.0;
    QTest::newRow("run character width") << WenZi << yuan << "ziWidth" << 3.5
                                         << run(&CWenZi::dZiWidth) << 3.5;
    QTest::newRow("run character height") << WenZi << yuan << "ziHeight" << 6.0
                                          << run(&CWenZi::dZiHeight) << 6.0;
    QTest::newRow("run x offset") << WenZi << yuan << "xOffset" << -1.5
                                  << run(&CWenZi::dXOffset) << -1.5;
    QTest::newRow("run y offset") << WenZi << yuan << "yOffset" << 2.5
                                  << run(&CWenZi::dYOffset) << 2.5;
    QTest::newRow("run ring span") << WenZi << yuan << "angle" << 200.0
                                   << run(&CWenZi::dHuanPaiJiao) << 200.0;
    // 400 lies above the box's range and is cut to one full turn, 360, before it reaches the run.
    QTest::newRow("run ring span capped at 360") << WenZi << yuan << "angle" << 400.0
                                                 << run(&CWenZi::dHuanPaiJiao) << 360.0;
    QTest::newRow("run hollow") << WenZi << yuan << "hollow" << 1.0 << run(&CWenZi::bHollow) << 1.0;
    QTest::newRow("run italic") << WenZi << yuan << "xieTi" << 1.0 << run(&CWenZi::bXieTi) << 1.0;
    QTest::newRow("run thin strokes") << WenZi << yuan << "xiPenWidth" << 1.0
                                      << run(&CWenZi::bXiPenWidth) << 1.0;
    // For check boxes 0.0 means unchecked. setControl() clicks only on a difference, so this row
    // also depends on the seal starting with its ring switched on.
    QTest::newRow("run ring off") << WenZi << yuan << "huanPai" << 0.0 << run(&CWenZi::bHuanPai)
                                  << 0.0;
    QTest::newRow("run arc below") << WenZi << yuan << "artAtTop" << 0.0
                                   << run(&CWenZi::bArtAtTop) << 0.0;
    QTest::newRow("run right to left") << WenZi << yuan << "letToRight" << 0.0
                                       << run(&CWenZi::bLetToRight) << 0.0;

    // The rotation belongs to the whole run, so it is read from CWenZi; the rows that follow
    // change the placement of one character and are read through pt.
    QTest::newRow("tune rotation") << WeiTiao << yuan << "wenZiJiao" << 15.0
                                   << run(&CWenZi::dWenZiJiao) << 15.0;
    QTest::newRow("tune x offset") << WeiTiao << yuan << "xOffset" << 0.75
                                   << pt([](const CWenZiPt &p) { return p.ptOffset.x(); }) << 0.75;
    QTest::newRow("tune y offset") << WeiTiao << yuan << "yOffset" << -0.5
                                   << pt([](const CWenZiPt &p) { return p.ptOffset.y(); }) << -0.5;
    QTest::newRow("tune width") << WeiTiao << yuan << "ziWidth" << 0.3
                                << pt([](const CWenZiPt &p) { return p.dZiWidth; }) << 0.3;
    QTest::newRow("tune height") << WeiTiao << yuan << "ziHeight" << -0.4
                                 << pt([](const CWenZiPt &p) { return p.dZiHeight; }) << -0.4;
    QTest::newRow("tune tilt") << WeiTiao << yuan << "ziJiao" << 12.0
                               << pt([](const CWenZiPt &p) { return p.dZiJiao; }) << 12.0;
    QTest::newRow("tune stroke") << WeiTiao << yuan << "penWidth" << 0.05
                                 << pt([](const CWenZiPt &p) { return p.dPenWidth; }) << 0.05;

    QTest::newRow("code width") << BianMa << yuan << "ziWidth" << 1.2 << code(&CBianMa::dZiWidth)
                                << 1.2;
    QTest::newRow("code height") << BianMa << yuan << "ziHeight" << 1.6
                                 << code(&CBianMa::dZiHeight) << 1.6;
    QTest::newRow("code wrap angle") << BianMa << yuan << "angle" << -45.0
                                     << code(&CBianMa::dAngle) << -45.0;
    // Uses the other kind of seal because its code page offers a length where the round seal's
    // page offers a wrap angle.
    QTest::newRow("code length") << BianMa << int(ST_FZHUANLUN2) << "long" << 12.0
                                 << code(&CBianMa::dLong) << 12.0;
    QTest::newRow("code distance") << BianMa << yuan << "liKuang" << 2.2
                                   << code(&CBianMa::dLiKuang) << 2.2;
    QTest::newRow("code hollow") << BianMa << yuan << "hollow" << 1.0 << code(&CBianMa::bHollow)
                                 << 1.0;
    QTest::newRow("code italic") << BianMa << yuan << "xieTi" << 1.0 << code(&CBianMa::bXieTi)
                                 << 1.0;
    QTest::newRow("code at top") << BianMa << yuan << "atTop" << 1.0 << code(&CBianMa::bAtTop)
                                 << 1.0;

    const int wheel = ST_YUANZL1;
    QTest::newRow("band line width") << Zhuanlun << wheel << "lineWidth" << 0.8
                                     << band(&CZhuanLun::dLineWidth) << 0.8;
    QTest::newRow("band width") << Zhuanlun << wheel << "width" << 15.0
                                << band(&CZhuanLun::dWidth) << 15.0;
    QTest::newRow("band height") << Zhuanlun << wheel << "height" << 5.5
                                 << band(&CZhuanLun::dHeight) << 5.5;
    QTest::newRow("band gap") << Zhuanlun << wheel << "jianJu" << 4.0
                              << band(&CZhuanLun::dJianJu) << 4.0;
    QTest::newRow("band x offset") << Zhuanlun << wheel << "xOffset" << -2.0
                                   << band(&CZhuanLun::dXOffset) << -2.0;
    QTest::newRow("band y offset") << Zhuanlun << wheel << "yOffset" << 3.0
                                   << band(&CZhuanLun::dYOffset) << 3.0;

    // The index and the flag run opposite ways: entry 0 stands for bFullRandom true, so choosing
    // entry 1 must store false, read back here as 0.0.
    QTest::newRow("pattern even jitter") << WenXian << yuan << "createStyle" << 1.0
                                         << wen(&CWenLine::bFullRandom) << 0.0;
    QTest::newRow("pattern width") << WenXian << yuan << "lineWidth" << 0.15
                                   << wen(&CWenLine::dLineWidth) << 0.15;
    // The box ends at 99.99, so 150 is stored as 99.99; the count below ends at 99 in the same
    // way.
    QTest::newRow("pattern width capped") << WenXian << yuan << "lineWidth" << 150.0
                                          << wen(&CWenLine::dLineWidth) << 99.99;
    QTest::newRow("pattern count") << WenXian << yuan << "lineNum" << 9.0
                                   << wen(&CWenLine::iLineNum) << 9.0;
    QTest::newRow("pattern count capped") << WenXian << yuan << "lineNum" << 150.0
                                          << wen(&CWenLine::iLineNum) << 99.0;
    QTest::newRow("pattern straight") << WenXian << yuan << "zhiXian" << 1.0
                                      << wen(&CWenLine::bZhiXian) << 1.0;
    QTest::newRow("pattern outer edge") << WenXian << yuan << "poWai" << 0.0
                                        << wen(&CWenLine::bPoWai) << 0.0;
    QTest::newRow("pattern inner edge") << WenXian << yuan << "poNei" << 0.0
                                        << wen(&CWenLine::bPoNei) << 0.0;

    QTest::newRow("star outline") << Icon << yuan << "starLineWidth" << 0.9
                                  << icon(&CIcon::dLineWidth) << 0.9;
    QTest::newRow("emblem width") << Icon << yuan << "width" << 11.0 << icon(&CIcon::dWidth)
                                  << 11.0;
    QTest::newRow("emblem height") << Icon << yuan << "height" << 9.0 << icon(&CIcon::dHeight)
                                   << 9.0;
    QTest::newRow("emblem x offset") << Icon << yuan << "xOffset" << 1.5
                                     << icon(&CIcon::dXOffset) << 1.5;
    QTest::newRow("emblem y offset") << Icon << yuan << "yOffset" << -1.5
                                     << icon(&CIcon::dYOffset) << -1.5;
    QTest::newRow("emblem pattern width") << Icon << yuan << "wenXianWidth" << 0.2
                                          << icon(&CIcon::dWenXianWidth) << 0.2;
    QTest::newRow("emblem pattern count") << Icon << yuan << "wenXianNum" << 6.0
                                          << icon(&CIcon::iWenXianNum) << 6.0;
    QTest::newRow("emblem pattern straight") << Icon << yuan << "zhiXian" << 1.0
                                             << icon(&CIcon::bWenXianZhiXian) << 1.0;
    QTest::newRow("emblem colour from pen off") << Icon << yuan << "colorFromPen" << 0.0
                                                << icon(&CIcon::bColorFromPen) << 0.0;
    QTest::newRow("emblem white kept") << Icon << yuan << "whiteTran" << 0.0
                                       << icon(&CIcon::bImageWhiteTran) << 0.0;
}

// Each control writes its field straight into the live element, marks the document
// modified (docModied) and makes no record by itself.
void TestElementPages::controlWritesField()
{
    QFETCH(PageCase, which);
    QFETCH(int, kind);
    QFETCH(QString, name);
    QFETCH(double, value);
    QFETCH(FieldReader, field);
    QFETCH(double, expected);

    Doc doc{SEAL_TYPE(kind)};
    // Laid out before the page opens, because the fine-tuning rows need the characters' placements
    // to exist both for the page and for the readers.
    layOut(doc.seal);
    auto page = makePage(which);
    page->OnSubWindowActivated(&doc.window);
    openPage(page.get(), which, doc.seal);

    // Attached after the load, so that the count of exactly one signal belongs to the single
    // control set next.
    QSignalSpy modified(&doc.window, &CMyMdiSubWindow::docModied);
    setControl(page.get(), name.toLatin1().constData(), value);
    QCOMPARE(field(doc.seal), expected);
    QCOMPARE(modified.count(), 1);
    QVERIFY(doc.window.docIsModify());
    // Records are made when the page is left, through pageSheZhiFinish(), and this test does not
    // leave it.
    QCOMPARE(doc.records(), 0);
}

// The same pairs as in loadWritesNothing_data(); a new page needs a row in both tables.
void TestElementPages::visitRecords_data()
{
    QTest::addColumn<PageCase>("which");
    QTest::addColumn<int>("kind");
    QTest::newRow("frame") << Kuang << int(ST_YUANG);
    QTest::newRow("text run") << WenZi << int(ST_YUANG);
    QTest::newRow("fine-tuning") << WeiTiao << int(ST_YUANG);
    QTest::newRow("code run") << BianMa << int(ST_YUANG);
    QTest::newRow("wheel band") << Zhuanlun << int(ST_YUANZL1);
    QTest::newRow("pattern lines") << WenXian << int(ST_YUANG);
    QTest::newRow("emblem") << Icon << int(ST_YUANG);
}

// A visit that changes nothing records nothing, with a document window or without, and
// leaves the seal as it was.
void TestElementPages::visitRecords()
{
    QFETCH(PageCase, which);
    QFETCH(int, kind);
    Doc doc{SEAL_TYPE(kind)};
    // Done before the bytes are taken, so that a first layout cannot show up as a change made by
    // the visit.
    layOut(doc.seal);

    // This page is not told of a window, so leaving it has to work without a history to write to.
    auto lonely = makePage(which);
    openPage(lonely.get(), which, doc.seal);
    lonely->pageSheZhiFinish();
    QCOMPARE(doc.records(), 0);

    auto page = makePage(which);
    page->OnSubWindowActivated(&doc.window);
    openPage(page.get(), which, doc.seal);
    const QByteArray before = bytesOf(doc.seal);
    page->pageSheZhiFinish();
    QCOMPARE(doc.records(), 0);
    QVERIFY(!doc.window.EnableUndo());
    QCOMPARE(bytesOf(doc.seal), before);
}

// The row names are test data: each is compared with the text of the combo entry at its index, so
// they must match the page's wording exactly. Only the cut-corner and round-corner rectangles use
// the corner size.
void TestElementPages::kuangCornerRowFollowsShape_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("shown");
    QTest::newRow("矩形边框") << 0 << false;
    QTest::newRow("切角矩形") << 1 << true;
    QTest::newRow("圆角矩形") << 2 << true;
    QTest::newRow("(椭)圆形") << 3 << false;
    QTest::newRow("棱形边框") << 4 << false;
    QTest::newRow("三角形") << 5 << false;
}

void TestElementPages::kuangCornerRowFollowsShape()
{
    QFETCH(int, index);
    QFETCH(bool, shown);
    Doc doc(ST_FZHUANLUN2);
    // Starts on a shape that has corners, entry 2, so that the row is on show at first and hiding
    // it is a real change.
    doc.seal->mainKuang.kuangType = KUANG_YUANJIAO;
    doc.seal->mainKuang.dQieJiao = 2.5;
    KuangProperty page;
    page.OnSubWindowActivated(&doc.window);
    openPage(&page, Kuang, doc.seal);
    auto *combo = control<QComboBox>(&page, "kuangType");
    QCOMPARE(combo->count(), 6);
    QCOMPARE(combo->currentIndex(), 2);
    // isHidden() tells the widget's own state. isVisible() would be false here in any case,
    // because the page itself is not shown on screen.
    QVERIFY(!control<QWidget>(&page, "qieJiao")->isHidden());

    // Selecting the current entry again emits no change. For index 2 the combo therefore goes 2,
    // 1, 2; for index 4 this first call does nothing and the combo goes 2, 4.
    combo->setCurrentIndex(index == 2 ? 1 : 2); // leave the loaded entry first
    combo->setCurrentIndex(index);
    QCOMPARE(combo->itemText(index), QString::fromUtf8(QTest::currentDataTag()));
    QCOMPARE(int(doc.seal->mainKuang.kuangType), index);
    QCOMPARE(!control<QWidget>(&page, "qieJiao")->isHidden(), shown);
    QCOMPARE(!control<QWidget>(&page, "qieJiaoCaption")->isHidden(), shown);
    // Changing the shape hides or shows the row but leaves the stored size alone, so it is still
    // there when a shape with corners is chosen again.
    QCOMPARE(doc.seal->mainKuang.dQieJiao, 2.5);
}

// Centre, then width, then liner gap and inner line width: four records in the order
// centre, frame, liner, inner line; undo goes back one element a step.
void TestElementPages::kuangRecordsInOrder()
{
    Doc doc(ST_YUANG);
    CSealBase *seal = doc.seal;
    // Set before the page opens, so that the snapshot holds (50, 60) and the centre record can be
    // checked against known numbers.
    seal->SetCenterPt(QPointF(50, 60));
    KuangProperty page;
    page.OnSubWindowActivated(&doc.window);
    openPage(&page, Kuang, seal);
    const double width = seal->mainKuang.dWidth;
    // Copies, not pointers: the live lines are edited below, and these keep the values that undo
    // has to bring back.
    const CChenLine liner = *seal->GetChenXianPtr();
    const CChenLine inner = *seal->GetNeiKuangPtr();

    // Calls the slot directly, without going through the box; the centre moves from (50, 60) to
    // (55, 60).
    page.OnChangeXPos(55);
    setControl(&page, "kuangWidth", width + 4);
    setControl(&page, "chenXianJianJu", 1.5);
    setControl(&page, "neiKuangLineWidth", 0.3);
    QVERIFY(page.bChangeProValue());
    page.pageSheZhiFinish();

    CRecordCtrl *history = doc.history();
    QCOMPARE(history->count(), 4);
    // Index 0 is the oldest record. The casts check the class of each record, and with it the
    // order in which the page hands them over.
    auto *centre = dynamic_cast<CEditChangeSingleCenter *>(history->recordAt(0));
    auto *frame = dynamic_cast<CEditChangeSingleKuang *>(history->recordAt(1));
    auto *linerRec = dynamic_cast<CEditChangeSingleChenLine *>(history->recordAt(2));
    auto *innerRec = dynamic_cast<CEditChangeSingleChenLine *>(history->recordAt(3));
    QVERIFY(centre && frame && linerRec && innerRec);
    QCOMPARE(centre->oldValue, QPointF(50, 60));
    QCOMPARE(frame->pLive, &seal->mainKuang);
    QCOMPARE(frame->oldValue.dWidth, width);
    // Liner and inner line share one record class, so the live element a record points at is what
    // tells the two apart.
    QCOMPARE(linerRec->pLive, seal->GetChenXianPtr());
    QCOMPARE(innerRec->pLive, seal->GetNeiKuangPtr());

    // Undo runs from the newest record back: inner line, liner, frame, centre. After each step the
    // element next in line must still hold its edited value, such as the gap of 1.5 or the centre
    // at (55, 60), which shows that one step reverts one element.
    doc.window.OnUnDo();
    QVERIFY(!(*seal->GetNeiKuangPtr() != inner));
    QCOMPARE(seal->GetChenXianPtr()->dJianJu, 1.5);
    doc.window.OnUnDo();
    QVERIFY(!(*seal->GetChenXianPtr() != liner));
    doc.window.OnUnDo();
    QCOMPARE(seal->mainKuang.dWidth, width);
    QCOMPARE(seal->GetCenterPt(), QPointF(55, 60));
    doc.window.OnUnDo();
    QCOMPARE(seal->GetCenterPt(), QPointF(50, 60));

    // Only the centre: one record; the flag is cleared by the finish.
    KuangProperty again;
    again.OnSubWindowActivated(&doc.window);
    openPage(&again, Kuang, seal);
    const int before = doc.records();
    setControl(&again, "centreY", 70);
    again.pageSheZhiFinish();
    QCOMPARE(doc.records(), 1); // the four undone records were dropped
    QVERIFY(before == 4);
    QVERIFY(dynamic_cast<CEditChangeSingleCenter *>(doc.history()->recordAt(0)));
    QVERIFY(!again.bChangeProValue());
}

// Seal A edited, then seal B clicked: the page is left, and every record it hands over
// reloads the pages from the new selection (as the main window does) before the next
// one is made. The records keep A's frame and liner with A's earlier values.
void TestElementPages::kuangRecordsNameTheSealThatWasOpen()
{
    Doc doc(ST_YUANG);
    CSealBase *a = doc.seal;
    auto *b = dynamic_cast<CSealBase *>(createSeal(ST_YUANG));
    QList<QGraphicsItem *> items{b};
    doc.window.getView()->addSealItems(items);
    const double aWidth = a->mainKuang.dWidth;
    const double aGap = a->GetChenXianPtr()->dJianJu;

    KuangProperty page;
    page.OnSubWindowActivated(&doc.window);
    openPage(&page, Kuang, a);
    setControl(&page, "kuangWidth", aWidth + 3);
    setControl(&page, "chenXianJianJu", aGap + 1);
    const QByteArray bBefore = bytesOf(b);
    a->setSelected(false);
    b->setSelected(true);
    // The signal is delivered directly, so this reload runs in the middle of pageSheZhiFinish().
    // After the frame record the page already shows B, and the liner record still to come must be
    // built from what the page kept of A. With the page as context object, the connection ends
    // with it.
    connect(&doc.window, &CMyMdiSubWindow::docModied, &page, [&page](CMyMdiSubWindow *w) {
        page.reFresh(dynamic_cast<CSealBase *>(w->getCurSelectSingleSeal()));
    });
    page.pageSheZhiFinish();

    QCOMPARE(doc.records(), 2);
    auto *frame = dynamic_cast<CEditChangeSingleKuang *>(doc.history()->recordAt(0));
    auto *liner = dynamic_cast<CEditChangeSingleChenLine *>(doc.history()->recordAt(1));
    QVERIFY(frame && liner);
    QCOMPARE(frame->pLive, &a->mainKuang);
    QCOMPARE(frame->oldValue.dWidth, aWidth);
    QCOMPARE(liner->pLive, a->GetChenXianPtr());
    QCOMPARE(liner->oldValue.dJianJu, aGap);
    // B was shown on the page while A's records were being made, so this proves that none of A's
    // values landed in it.
    QCOMPARE(bytesOf(b), bBefore);
}

// Covers three rules of the frame page: rounding is for display only, pattern lines do not count
// as an edit of the frame, and a change of the frame's shape or size makes the stored pattern path
// invalid.
void TestElementPages::kuangIgnoresPatternLinesAndRoundsCentre()
{
    Doc doc(ST_YUANG);
    doc.seal->mainKuang.wenLine.iLineNum = 12;
    doc.seal->mainKuang.wenLine.dLineWidth = 0.1;
    doc.seal->SetCenterPt(QPointF(10.126, -3.333));
    KuangProperty page;
    page.OnSubWindowActivated(&doc.window);
    openPage(&page, Kuang, doc.seal);
    // 10.126 shows as 10.13 and -3.333 as -3.33, while the seal keeps all three decimals as long
    // as nobody edits the box.
    QCOMPARE(control<QDoubleSpinBox>(&page, "centreX")->value(), 10.13);
    QCOMPARE(control<QDoubleSpinBox>(&page, "centreY")->value(), -3.33);
    QCOMPARE(doc.seal->GetCenterPt(), QPointF(10.126, -3.333));
    // The frame holds pattern lines; an untouched frame still counts as unchanged.
    QVERIFY(!page.bChangeProValue());
    page.pageSheZhiFinish();
    QCOMPARE(doc.records(), 0);

    // Frame geometry changes make the pattern lines follow the new frame.
    for (const char *name : {"kuangLineWidth", "kuangWidth", "kuangHeight", "kuangType", "qieJiao"}) {
        // Set anew on each pass, because the control before has just cleared it. The value 1
        // serves the whole list: a size for the number boxes and the second entry for the shape
        // combo.
        doc.seal->mainKuang.wenLine.bPathValid = true;
        setControl(&page, name, 1);
        QVERIFY2(!doc.seal->mainKuang.wenLine.bPathValid, name);
    }

    // A seal without liner or inner line: those boxes do nothing.
    Doc line(ST_SHUIPX);
    KuangProperty other;
    other.OnSubWindowActivated(&line.window);
    openPage(&other, Kuang, line.seal);
    // Attached after the load, so that the zero expected below is about the two boxes set next.
    QSignalSpy modified(&line.window, &CMyMdiSubWindow::docModied);
    setControl(&other, "chenXianJianJu", 4);
    setControl(&other, "neiKuangLineWidth", 2);
    QCOMPARE(modified.count(), 0);
    other.pageSheZhiFinish();
    QCOMPARE(line.records(), 0);
}

// Checks how the text page adapts to the run: a name seal offers no ring, a framed seal offers a
// switch for it, and the ring's own rows follow that switch.
void TestElementPages::wenZiNameSealAndRing()
{
    Doc name(ST_SIZIF);
    WenZiProperty page;
    page.OnSubWindowActivated(&name.window);
    openPage(&page, WenZi, name.seal);
    CWenZi *run = name.seal->GetDiYiWenZiPtr();
    QVERIFY(!run->bHuanPai);
    QVERIFY(control<QWidget>(&page, "angle")->isHidden());
    QVERIFY(control<QWidget>(&page, "huanPai")->isHidden());
    // One box serves two fields. On a name seal it turns bHengPai and leaves bArtAtTop alone; on a
    // ring run the same box, with another caption, stands for bArtAtTop.
    auto *twoWay = control<QCheckBox>(&page, "artAtTop");
    QCOMPARE(twoWay->text(), QStringLiteral("横向(纵向)排版"));
    const bool hengPai = run->bHengPai;
    const bool artAtTop = run->bArtAtTop;
    twoWay->click();
    QCOMPARE(run->bHengPai, !hengPai);
    QCOMPARE(run->bArtAtTop, artAtTop);

    // A straight run of a framed seal: the window's reload keeps the ring rows hidden.
    Doc framed(ST_FZHUANLUN2);
    WenZiProperty straight;
    straight.OnSubWindowActivated(&framed.window);
    CWenZi *straightRun = framed.seal->GetDiYiWenZiPtr();
    // Switched off before the load, so that the page meets a straight run in a seal that could
    // also have a ring.
    straightRun->bHuanPai = false;
    openPage(&straight, WenZi, framed.seal);
    QVERIFY(control<QWidget>(&straight, "angle")->isHidden());
    // A reload without OnSelected() after it; the rows must stay as the selected run needs them
    // and not fall back to a default.
    straight.reFresh(framed.seal);
    QVERIFY(control<QWidget>(&straight, "angle")->isHidden());
    QVERIFY(control<QWidget>(&straight, "angleCaption")->isHidden());
    // The switch itself stays available here, unlike on the name seal, because this run can be
    // turned into a ring.
    QVERIFY(!control<QWidget>(&straight, "huanPai")->isHidden());

    // Switching the ring on: angle row with the span, the two-way box turns to the arc.
    straightRun->dHuanPaiJiao = 212.7;
    straightRun->bArtAtTop = true;
    control<QCheckBox>(&straight, "huanPai")->click();
    QVERIFY(straightRun->bHuanPai);
    QVERIFY(!control<QWidget>(&straight, "angle")->isHidden());
    // The box holds whole numbers and shows 212 for 212.7. Filling it while the row appears must
    // not write back, so the run keeps 212.7.
    QCOMPARE(control<QSpinBox>(&straight, "angle")->value(), 212);
    QCOMPARE(straightRun->dHuanPaiJiao, 212.7);
    QCOMPARE(control<QLabel>(&straight, "angleCaption")->text(), QStringLiteral("环排角度："));
    QCOMPARE(twoWay = control<QCheckBox>(&straight, "artAtTop"), twoWay);
    QCOMPARE(twoWay->text(), QStringLiteral("弧顶朝上(下)"));
    QVERIFY(twoWay->isChecked());
}

// The font box shows the family the run stores: an installed one picked in the list, one
// that is not installed by its name and the face that stands in for it, whatever run the
// page showed before. Picking a family in the box writes it.
void TestElementPages::fontBoxShowsTheRunsFamily()
{
    Doc doc(ST_YUANG);
    WenZiProperty page;
    page.OnSubWindowActivated(&doc.window);
    auto *box = control<QFontComboBox>(&page, "font");
    CWenZi *run = doc.seal->GetDiYiWenZiPtr();
    // The test needs a machine where SimSong is missing and the two Noto CJK families are
    // installed; the expected texts below depend on that.
    QCOMPARE(run->strFontName, QStringLiteral("SimSong"));

    page.reFresh(doc.seal);
    page.OnSelected(run);
    // An index of -1 means that no listed family is picked. The placeholder then names both the
    // stored family and the one that stands in for it.
    QCOMPARE(box->currentIndex(), -1);
    QCOMPARE(box->placeholderText(), QStringLiteral("SimSong（未安装，以 Noto Serif CJK SC 代替）"));

    run->strFontName = QStringLiteral("Noto Sans CJK SC");
    page.OnSelected(run);
    QCOMPARE(box->currentText(), QStringLiteral("Noto Sans CJK SC"));
    QVERIFY(box->toolTip().isEmpty());

    // Goes back to the missing family after an installed one, so that a selection left over from
    // the previous run would show. Clearing it must not write into the run either, hence the last
    // check of the name.
    run->strFontName = QStringLiteral("SimSong");
    page.OnSelected(run);
    QCOMPARE(box->currentIndex(), -1);
    QCOMPARE(box->currentText(), QString());
    QCOMPARE(run->strFontName, QStringLiteral("SimSong"));

    box->setFocus();
    // A key press picks an entry as a user would, starting from no selection, and the picked
    // family is then stored in the run.
    QTest::keyClick(box, Qt::Key_Down);
    QVERIFY(box->currentIndex() >= 0);
    QCOMPARE(run->strFontName, box->currentText());
}

// iPenWidth counts hundredths and drops the remainder. In double arithmetic 0.29 times 100 comes
// out just below 29 and is stored as 28, and 0.57 gives 56 the same way, while 0.30 gives exactly
// 30. The third column is what a reload shows for the stored number.
void TestElementPages::wenZiPenWidthTruncates_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("stored");
    QTest::addColumn<double>("shown");
    QTest::newRow("0.29") << 0.29 << 28 << 0.28;
    QTest::newRow("0.57") << 0.57 << 56 << 0.56;
    QTest::newRow("0.30") << 0.30 << 30 << 0.30;
}

void TestElementPages::wenZiPenWidthTruncates()
{
    QFETCH(double, value);
    QFETCH(int, stored);
    QFETCH(double, shown);
    Doc doc(ST_YUANG);
    WenZiProperty page;
    page.OnSubWindowActivated(&doc.window);
    openPage(&page, WenZi, doc.seal);
    setControl(&page, "penWidth", value);
    QCOMPARE(doc.seal->GetDiYiWenZiPtr()->iPenWidth, stored);
    // The reload is needed to see the stored value; the box itself was set to the number typed and
    // would otherwise go on showing that.
    page.OnSelected(doc.seal->GetDiYiWenZiPtr());
    QCOMPARE(control<QDoubleSpinBox>(&page, "penWidth")->value(), shown);
}

// Splits the controls by whether they move characters. Size, offset, span, ring and direction make
// the stored placements stale; stroke, hollow, italic and thin strokes change only the look and
// keep them.
void TestElementPages::wenZiPlacementsStaleOrKept_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("stale");
    QTest::newRow("width") << "width" << 25.0 << true;
    QTest::newRow("character height") << "ziHeight" << 5.0 << true;
    QTest::newRow("offset") << "yOffset" << 1.0 << true;
    QTest::newRow("angle") << "angle" << 180.0 << true;
    QTest::newRow("ring off") << "huanPai" << 0.0 << true;
    QTest::newRow("arc below") << "artAtTop" << 0.0 << true;
    QTest::newRow("direction") << "letToRight" << 0.0 << true;
    QTest::newRow("stroke") << "penWidth" << 0.2 << false;
    QTest::newRow("hollow") << "hollow" << 1.0 << false;
    QTest::newRow("italic") << "xieTi" << 1.0 << false;
    QTest::newRow("thin strokes") << "xiPenWidth" << 1.0 << false;
}

void TestElementPages::wenZiPlacementsStaleOrKept()
{
    QFETCH(QString, name);
    QFETCH(double, value);
    QFETCH(bool, stale);
    Doc doc(ST_YUANG);
    // Without a layout bPtsValid would not be set, and the rows that expect it to be cleared would
    // prove nothing.
    layOut(doc.seal);
    CWenZi *run = doc.seal->GetDiYiWenZiPtr();
    QVERIFY(run->bPtsValid);
    WenZiProperty page;
    page.OnSubWindowActivated(&doc.window);
    openPage(&page, WenZi, doc.seal);
    setControl(&page, name.toLatin1().constData(), value);
    QCOMPARE(run->bPtsValid, !stale);

    // The text, through the text field's editingFinished.
    auto *text = page.findChild<QLineEdit *>();
    QVERIFY(text);
    // Set again because the control above may have cleared it, so that the last check speaks of
    // the text alone.
    run->bPtsValid = true;
    // setText() does not emit editingFinished(), so the signal is sent by hand. The blanks at both
    // ends must survive in this text, whereas the code page trims its own.
    text->setText(QStringLiteral(" 新文字 "));
    emit text->editingFinished();
    QCOMPARE(run->strText, QStringLiteral(" 新文字 "));
    QVERIFY(!run->bPtsValid);
}

// The visit's record takes back the text together with every fine-tuned placement.
void TestElementPages::wenZiUndoRestoresFineTuning()
{
    Doc doc(ST_YUANG);
    layOut(doc.seal);
    CWenZi *run = doc.seal->GetDiYiWenZiPtr();
    // Set after the layout, which creates the entry, and before the page opens, so that the page's
    // snapshot contains the tuned offset.
    run->lstZiPt[2].ptOffset = QPointF(0.6, -0.4);
    const QString text = run->strText;
    WenZiProperty page;
    page.OnSubWindowActivated(&doc.window);
    openPage(&page, WenZi, doc.seal);
    auto *field = page.findChild<QLineEdit *>();
    field->setText(QStringLiteral("别的公司"));
    emit field->editingFinished();
    // The layout of the new text resets the placements. Four characters still leave an entry at
    // index 2, so the zero offset checked next is a real reset and not a missing entry.
    layOut(doc.seal);
    QCOMPARE(run->lstZiPt[2].ptOffset, QPointF());
    QVERIFY(page.bChangeProValue());
    page.pageSheZhiFinish();
    QCOMPARE(doc.records(), 1);
    QVERIFY(dynamic_cast<CEditChangeWenZi *>(doc.history()->recordAt(0)));
    doc.window.OnUnDo();
    QCOMPARE(run->strText, text);
    QCOMPARE(run->lstZiPt[2].ptOffset, QPointF(0.6, -0.4));
}

// The fine-tuning page edits one character at a time and treats a move to another row like leaving
// a page: the character left behind gets its own record if it was changed.
void TestElementPages::weiTiaoSwitchRecordsTheCharacterLeft()
{
    Doc doc(ST_YUANG);
    layOut(doc.seal);
    CWenZi *run = doc.seal->GetDiYiWenZiPtr();
    run->lstZiPt[5].ptOffset = QPointF(0.1, 0.2);
    WenZiWeiTiaoProperty page;
    page.OnSubWindowActivated(&doc.window);
    openPage(&page, WeiTiao, doc.seal);
    auto *list = control<QListWidget>(&page, "ziList");
    QCOMPARE(list->count(), run->GetLength());
    QCOMPARE(list->item(3)->text(), run->GetAt(3));
    QCOMPARE(list->item(3)->foreground().color(), QColor(0, 160, 0));
    QCOMPARE(list->currentRow(), 0);

    // Leaves row 0 untouched, so no record comes of it; the count is still 0 after the edit below.
    list->setCurrentRow(2);
    const CWenZiPt before2 = run->lstZiPt[2];
    setControl(&page, "xOffset", 0.8);
    QCOMPARE(run->lstZiPt[2].ptOffset.x(), 0.8);
    QCOMPARE(doc.records(), 0);
    // Leaving row 2 makes its record, which carries index 2 and the offset from before the edit.
    // The boxes then load character 5 with 0.1 and 0.2, without that counting as a change.
    list->setCurrentRow(5);
    QCOMPARE(doc.records(), 1);
    auto *rec = dynamic_cast<CEditChangeWenZiPt *>(doc.history()->recordAt(0));
    QVERIFY(rec);
    QCOMPARE(rec->iIndex, 2);
    QCOMPARE(rec->oldValue.ptOffset, before2.ptOffset);
    QCOMPARE(control<QDoubleSpinBox>(&page, "xOffset")->value(), 0.1);
    QCOMPARE(control<QDoubleSpinBox>(&page, "yOffset")->value(), 0.2);

    doc.window.OnUnDo();
    QCOMPARE(run->lstZiPt[2].ptOffset, before2.ptOffset);
    QCOMPARE(run->lstZiPt[5].ptOffset, QPointF(0.1, 0.2));
    // The undo changed character 2 while character 5 is open, so the page must not see an edit of
    // its own in it.
    QVERIFY(!page.bChangeProValue());
}

// The run's rotation and the tuning of a character are separate records. The rotation comes first
// although both were edited in one visit, and the second record names character 0, the row that is
// current when the page opens.
void TestElementPages::weiTiaoRotationThenCharacter()
{
    Doc doc(ST_YUANG);
    layOut(doc.seal);
    CWenZi *run = doc.seal->GetDiYiWenZiPtr();
    run->dWenZiJiao = 4;
    WenZiWeiTiaoProperty page;
    page.OnSubWindowActivated(&doc.window);
    openPage(&page, WeiTiao, doc.seal);
    QVERIFY(!control<QWidget>(&page, "wenZiJiao")->isHidden());
    QCOMPARE(control<QDoubleSpinBox>(&page, "wenZiJiao")->value(), 4.0);
    setControl(&page, "wenZiJiao", 9);
    setControl(&page, "ziJiao", 5);
    page.pageSheZhiFinish();
    QCOMPARE(doc.records(), 2);
    auto *jiao = dynamic_cast<CEditChangeWenZiJiao *>(doc.history()->recordAt(0));
    auto *pt = dynamic_cast<CEditChangeWenZiPt *>(doc.history()->recordAt(1));
    QVERIFY(jiao && pt);
    QCOMPARE(jiao->oldValue, 4.0);
    QCOMPARE(pt->iIndex, 0);
    QCOMPARE(pt->oldValue.dZiJiao, 0.0);

    // A new visit of another run records nothing by loading it.
    Doc other(ST_YUANG);
    layOut(other.seal);
    // The same page object moves on to another document. If the snapshot of the first run
    // survived, its values would differ from this run's and leaving would record a change nobody
    // made.
    page.OnSubWindowActivated(&other.window);
    openPage(&page, WeiTiao, other.seal);
    page.pageSheZhiFinish();
    QCOMPARE(other.records(), 0);
}

// Two limits of the page: a straight run has no rotation to offer, and a run without characters
// leaves nothing to tune.
void TestElementPages::weiTiaoStraightAndEmptyRuns()
{
    Doc doc(ST_SIZIF);
    layOut(doc.seal);
    WenZiWeiTiaoProperty page;
    page.OnSubWindowActivated(&doc.window);
    openPage(&page, WeiTiao, doc.seal);
    QVERIFY(control<QWidget>(&page, "wenZiJiao")->isHidden());
    QVERIFY(control<QWidget>(&page, "jiaoTitle")->isHidden());
    QVERIFY(!control<QWidget>(&page, "xOffset")->isHidden());

    Doc empty(ST_YUANG);
    CWenZi *run = empty.seal->GetDiYiWenZiPtr();
    run->strText.clear();
    // Cleared along with the text, and no layout follows, so the run has neither characters nor
    // placements when the page loads it.
    run->lstZiPt.clear();
    page.OnSubWindowActivated(&empty.window);
    openPage(&page, WeiTiao, empty.seal);
    QCOMPARE(control<QListWidget>(&page, "ziList")->count(), 0);
    QSignalSpy modified(&empty.window, &CMyMdiSubWindow::docModied);
    // No row is selected here, so the page has to drop the value; writing to a current character
    // would index an empty list.
    setControl(&page, "xOffset", 3);
    QCOMPARE(modified.count(), 0);
    QVERIFY(run->lstZiPt.isEmpty());
    page.pageSheZhiFinish();
    QCOMPARE(empty.records(), 0);
}

// The round seal's code follows the frame and has an angle, the square one has a length. One page
// object is loaded with both in turn, so rows hidden for the first seal must come back for the
// second.
void TestElementPages::bianMaRowsByKindAndSwitch()
{
    Doc round(ST_YUANG);
    round.seal->GetSealBianMaPtr()->dAngle = 40.8;
    BianMaProperty page;
    page.OnSubWindowActivated(&round.window);
    openPage(&page, BianMa, round.seal);
    QVERIFY(!control<QWidget>(&page, "angle")->isHidden());
    QVERIFY(control<QWidget>(&page, "long")->isHidden());
    QCOMPARE(control<QSpinBox>(&page, "angle")->value(), 40);

    Doc square(ST_FZHUANLUN2);
    page.OnSubWindowActivated(&square.window);
    openPage(&page, BianMa, square.seal);
    QVERIFY(control<QWidget>(&page, "angle")->isHidden());
    QVERIFY(!control<QWidget>(&page, "long")->isHidden());

    CBianMa *code = square.seal->GetSealBianMaPtr();
    code->dLiKuang = 2.75;
    code->bAtKuang = false;
    // The fields were changed behind the page's back, so it has to be loaded again before its rows
    // and boxes mean anything.
    openPage(&page, BianMa, square.seal);
    QVERIFY(!control<QWidget>(&page, "liKuang")->isHidden());
    // A code that sits on the frame needs no distance, so ticking the box hides that row. The
    // distance itself stays stored, and unticking shows 2.75 again.
    control<QCheckBox>(&page, "atKuang")->click();
    QVERIFY(code->bAtKuang);
    QVERIFY(control<QWidget>(&page, "liKuang")->isHidden());
    QVERIFY(control<QWidget>(&page, "liKuangCaption")->isHidden());
    control<QCheckBox>(&page, "atKuang")->click();
    QVERIFY(!code->bAtKuang);
    QVERIFY(!control<QWidget>(&page, "liKuang")->isHidden());
    QCOMPARE(control<QDoubleSpinBox>(&page, "liKuang")->value(), 2.75);
}

void TestElementPages::bianMaTextTrimmedAndPenTruncated()
{
    Doc doc(ST_YUANG);
    CBianMa *code = doc.seal->GetSealBianMaPtr();
    BianMaProperty page;
    page.OnSubWindowActivated(&doc.window);
    openPage(&page, BianMa, doc.seal);
    auto *field = page.findChild<QLineEdit *>();
    field->setText(QStringLiteral("  1234567890\t "));
    emit field->editingFinished();
    QCOMPARE(code->strText, QStringLiteral("1234567890"));
    setControl(&page, "penWidth", 0.29);
    QCOMPARE(code->iPenWidth, 28);
    // The cut goes toward zero on both sides: -0.29 becomes -28, not -29, and shows as -0.28 after
    // a reload.
    setControl(&page, "penWidth", -0.29);
    QCOMPARE(code->iPenWidth, -28);
    page.OnSelected(code);
    QCOMPARE(control<QDoubleSpinBox>(&page, "penWidth")->value(), -0.28);

    // The visit's record swaps the whole code run back.
    Doc again(ST_YUANG);
    CBianMa *live = again.seal->GetSealBianMaPtr();
    // A full copy, because two unrelated fields are edited below and one undo step has to bring
    // back the whole run.
    const CBianMa old(*live);
    page.OnSubWindowActivated(&again.window);
    openPage(&page, BianMa, again.seal);
    setControl(&page, "ziWidth", 2);
    control<QCheckBox>(&page, "hollow")->click();
    QVERIFY(page.bChangeProValue());
    page.pageSheZhiFinish();
    QCOMPARE(again.records(), 1);
    again.window.OnUnDo();
    QVERIFY(*live == old);
}

// The band's line width doubles as its presence: 0 means no band. The test also covers an edit of
// the gap alone and a page that was given no band at all.
void TestElementPages::zhuanlunGapOnlyAndZeroLine()
{
    Doc doc(ST_YUANZL1);
    CZhuanLun *band = doc.seal->GetZhuanLunXianPtr();
    QVERIFY(band->dLineWidth > 0);
    const double gap = band->dJianJu;
    ZhuanlunProperty page;
    page.OnSubWindowActivated(&doc.window);
    openPage(&page, Zhuanlun, doc.seal);
    setControl(&page, "jianJu", gap + 2);
    // The gap alone is a change of the page (redo with the page open keeps it).
    QVERIFY(page.bChangeProValue());
    page.pageSheZhiFinish();
    QCOMPARE(doc.records(), 1);
    doc.window.OnUnDo();
    QCOMPARE(band->dJianJu, gap);

    // Line width 0 takes the band away; undo brings it back.
    ZhuanlunProperty second;
    second.OnSubWindowActivated(&doc.window);
    openPage(&second, Zhuanlun, doc.seal);
    const double lineWidth = band->dLineWidth;
    setControl(&second, "lineWidth", 0);
    // The band object stays in place with width 0, so the same pointer can be read after the undo,
    // which puts the old width back into it.
    QCOMPARE(band->dLineWidth, 0.0);
    QVERIFY(second.bChangeProValue());
    second.pageSheZhiFinish();
    doc.window.OnUnDo();
    QCOMPARE(band->dLineWidth, lineWidth);

    // No band (a name seal): nothing to edit, nothing recorded.
    ZhuanlunProperty none;
    none.OnSubWindowActivated(&doc.window);
    none.OnSelected(nullptr);
    none.saveInitValue();
    const int count = doc.records();
    // Calls the slot directly on a page whose element is null; it has to return without writing,
    // and leaving the page must add no record.
    none.OnChangeWidth(5);
    none.pageSheZhiFinish();
    QCOMPARE(doc.records(), count);
}

void TestElementPages::wenXianModeCountsAndRanges()
{
    Doc doc(ST_YUANG);
    // A reference to the live element, so the checks below see what the page and the undo write.
    CWenLine &wen = doc.seal->mainKuang.wenLine;
    // Set by hand so that the change of mode has something to invalidate: the stored path was made
    // under the other mode.
    wen.bPathValid = true;
    WenXianProperty page;
    page.OnSubWindowActivated(&doc.window);
    openPage(&page, WenXian, doc.seal);
    QCOMPARE(control<QComboBox>(&page, "createStyle")->currentIndex(), 0);
    setControl(&page, "createStyle", 1);
    QVERIFY(!wen.bFullRandom);
    QVERIFY(!wen.bPathValid);
    // The generation mode alone is a change of the page.
    QVERIFY(page.bChangeProValue());
    page.pageSheZhiFinish();
    QCOMPARE(doc.records(), 1);
    doc.window.OnUnDo();
    QVERIFY(wen.bFullRandom);
    setControl(&page, "createStyle", 0);
    QVERIFY(wen.bFullRandom);

    // One arrow step is 1 mm; the boxes are the toolkit's plain ones.
    auto *width = control<QDoubleSpinBox>(&page, "lineWidth");
    setControl(&page, "lineWidth", 0.25);
    width->stepUp();
    QCOMPARE(wen.dLineWidth, 1.25);
    QCOMPARE(width->maximum(), 99.99);
    QCOMPARE(control<QSpinBox>(&page, "lineNum")->maximum(), 99);

    // Loading a seal beyond the ranges shows the values clamped and writes nothing.
    Doc wide(ST_YUANG);
    wide.seal->mainKuang.wenLine.dLineWidth = 150;
    wide.seal->mainKuang.wenLine.iLineNum = 500;
    page.OnSubWindowActivated(&wide.window);
    openPage(&page, WenXian, wide.seal);
    QCOMPARE(width->value(), 99.99);
    QCOMPARE(control<QSpinBox>(&page, "lineNum")->value(), 99);
    QCOMPARE(wide.seal->mainKuang.wenLine.iLineNum, 500);

    // The custom effect group sits on this page with a density of at least 1.
    QVERIFY(page.findChild<QCheckBox *>() != nullptr);
    bool densityFound = false;
    // The density box has no name to look up here, so it is found as the whole-number box that is
    // not lineNum; the line width is a QDoubleSpinBox and is not in this list. The flag keeps the
    // loop from passing when no such box exists.
    for (QSpinBox *box : page.findChildren<QSpinBox *>())
        if (box->objectName() != QLatin1String("lineNum")) {
            QCOMPARE(box->minimum(), 1);
            densityFound = true;
        }
    QVERIFY(densityFound);
}

// Covers the star outline row, which is there for star emblems and hidden for pictures, an edit of
// the line count alone, and the rebuilding of the pattern path when the size changes.
void TestElementPages::iconStarRowAndCountOnly()
{
    Doc star(ST_YUANG);
    QVERIFY(star.seal->sealIcon.bStarIcon);
    IconProperty page;
    page.OnSubWindowActivated(&star.window);
    openPage(&page, Icon, star.seal);
    QVERIFY(!control<QWidget>(&page, "starLineWidth")->isHidden());
    QVERIFY(!control<QWidget>(&page, "starLineWidthCaption")->isHidden());

    // The pattern-line count: the visit's record takes it back.
    setControl(&page, "wenXianNum", 3);
    QCOMPARE(star.seal->sealIcon.iWenXianNum, 3);
    page.pageSheZhiFinish();
    QCOMPARE(star.records(), 1);
    star.window.OnUnDo();
    QCOMPARE(star.seal->sealIcon.iWenXianNum, 0);

    // A picture emblem hides the star outline row.
    Doc picture(ST_YUANG);
    picture.seal->sealIcon.bStarIcon = false;
    page.OnSubWindowActivated(&picture.window);
    openPage(&page, Icon, picture.seal);
    QVERIFY(control<QWidget>(&page, "starLineWidth")->isHidden());

    // Size changes rebuild the emblem's pattern lines for the new box.
    picture.seal->sealIcon.setWenXianNum(4);
    // Measured before the resize, since the path in the emblem is replaced by it. Doubling the
    // width should about double the path; the factor 1.5 leaves room for lines that do not scale
    // exactly.
    const QRectF box = picture.seal->sealIcon.wenXianPath.boundingRect();
    setControl(&page, "width", picture.seal->sealIcon.dWidth * 2);
    QVERIFY(picture.seal->sealIcon.wenXianPath.boundingRect().width() > box.width() * 1.5);
}

void TestElementPages::iconChangeImage()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("emblem.png"));
    // Black square on a white border of 4 pixels.
    QImage image(16, 16, QImage::Format_ARGB32);
    image.fill(Qt::white);
    for (int y = 4; y < 12; ++y)
        for (int x = 4; x < 12; ++x)
            image.setPixel(x, y, qRgb(0, 0, 0));
    QVERIFY(image.save(path));

    Doc doc(ST_YUANG);
    CIcon &icon = doc.seal->sealIcon;
    // A colour that appears nowhere in the black and white picture, so the probe can tell the seal
    // colour from the picture's own.
    doc.seal->SetColor(QColor(0, 0, 255));
    const bool anti = icon.bAntiColor;
    IconProperty page;
    page.OnSubWindowActivated(&doc.window);
    openPage(&page, Icon, doc.seal);

    // Takes the place of the real file dialogs and message boxes, logs each request and answers
    // from fileAnswers. With no answer queued, the first click below behaves like a cancelled
    // dialog and must leave the emblem alone.
    ScriptedDialogSeam seam;
    QSignalSpy modified(&doc.window, &CMyMdiSubWindow::docModied);
    control<QPushButton>(&page, "changeImage")->click(); // cancelled
    QCOMPARE(seam.openRequests.size(), 1);
    QCOMPARE(seam.openRequests.at(0).caption, QStringLiteral("打开图像..."));
    QCOMPARE(seam.openRequests.at(0).filter,
             QStringLiteral("图像文件(*.jpg *.png *.bmp *.gif);;JPEG Files(*.jpg);;PNG "
                            "Files(*.png);;BMP Files(*.bmp);;gif Files(*.gif)"));
    QCOMPARE(modified.count(), 0);
    QVERIFY(icon.bStarIcon);

    // One path answers one dialog, so it is queued just before the click that uses it.
    seam.fileAnswers << path;
    control<QPushButton>(&page, "changeImage")->click();
    QCOMPARE(modified.count(), 1);
    QVERIFY(icon.bHasIcon);
    QVERIFY(!icon.bStarIcon);
    QCOMPARE(icon.iconImage.size(), QSize(16, 16));
    QCOMPARE(icon.iconColor, QColor(0, 0, 255));
    QCOMPARE(icon.bAntiColor, anti);
    // The star row follows bStarIcon at the next reload, which the window would normally bring
    // about.
    page.reFresh(doc.seal);
    QVERIFY(control<QWidget>(&page, "starLineWidth")->isHidden());

    // The white border is see-through until "图符透明白色)" is unchecked; the centre
    // takes the seal colour. Probed 6 mm right and below the emblem centre (border)
    // and at the centre.
    auto probe = [&](QPointF mm) {
        // A fresh transparent canvas for each probe, so alpha 0 means that nothing was painted
        // there. The seal's centre lands on pixel (300, 300); the offset (6, 6) mm reads pixel
        // (360, 360).
        QImage canvas(600, 600, QImage::Format_ARGB32_Premultiplied);
        canvas.fill(Qt::transparent);
        QPainter painter(&canvas);
        const QPointF c = doc.seal->GetCenterPt();
        painter.translate(300, 300);
        painter.scale(0.1, 0.1); // 10 pixels a millimetre
        // The last transform called is the first applied to a point. The centre is in millimetres
        // and the drawing in hundredths, hence the factor 100, and the scale of 0.1 then makes 10
        // pixels of each millimetre.
        painter.translate(-c * 100);
        doc.seal->DrawObject(&painter);
        painter.end();
        return canvas.pixelColor((QPointF(300, 300) + mm * 10).toPoint());
    };
    QCOMPARE(probe(QPointF(6, 6)).alpha(), 0);
    QCOMPARE(probe(QPointF(0, 0)), QColor(0, 0, 255));
    control<QCheckBox>(&page, "whiteTran")->click();
    QVERIFY(!icon.bImageWhiteTran);
    QCOMPARE(probe(QPointF(6, 6)), QColor(255, 255, 255));
    control<QCheckBox>(&page, "whiteTran")->click();
    QCOMPARE(probe(QPointF(6, 6)).alpha(), 0);

    // The visit's record holds the emblem as it was before the picture, so one undo step brings
    // the star back and drops the picture.
    page.pageSheZhiFinish();
    doc.window.OnUnDo();
    QVERIFY(icon.bStarIcon);
    QVERIFY(icon.iconImage.isNull());

    // A file that does not decode changes nothing and says so.
    const QString missing = dir.filePath(QStringLiteral("missing.png"));
    seam.fileAnswers << missing;
    openPage(&page, Icon, doc.seal);
    // Must come before the click: init() turns warnings into failures, and this one is expected.
    // The test also fails if the announced message does not come.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("not a picture")));
    control<QPushButton>(&page, "changeImage")->click();
    QVERIFY(icon.bHasIcon);
    QVERIFY(icon.bStarIcon);
    // Counts the whole test so far, so it also shows that neither the cancelled dialog nor the
    // successful load put up a message.
    QCOMPARE(seam.messages.size(), 1);
    QCOMPARE(seam.messages[0].title, QStringLiteral("警告"));
    QVERIFY(seam.messages[0].text.contains(QDir::toNativeSeparators(missing)));
    QVERIFY(!page.bChangeProValue());
}

// Each page filled from a seal, for people to look at.
void TestElementPages::renderPages()
{
    // Nothing is compared with a reference picture; the test fails only when a page cannot be
    // grabbed or a file cannot be saved.
    const QDir out(sealTestOutputDir());
    struct Shot { PageCase which; SEAL_TYPE kind; const char *file; };
    const Shot shots[] = {
        {Kuang, ST_YUANG, "page-kuang.png"},       {WenZi, ST_YUANG, "page-wenzi.png"},
        {WeiTiao, ST_YUANG, "page-weitiao.png"},   {BianMa, ST_YUANG, "page-bianma.png"},
        {Zhuanlun, ST_YUANZL1, "page-zhuanlun.png"}, {WenXian, ST_YUANG, "page-wenxian.png"},
        {Icon, ST_YUANG, "page-icon.png"},
    };
    for (const Shot &shot : shots) {
        Doc doc(shot.kind);
        layOut(doc.seal);
        // Set before the page opens, so that the picture of the code page shows a number in its
        // text field.
        if (CBianMa *code = doc.seal->GetSealBianMaPtr())
            code->strText = QStringLiteral("1101020304050");
        auto page = makePage(shot.which);
        page->OnSubWindowActivated(&doc.window);
        page->setFixedWidth(200);
        openPage(page.get(), shot.which, doc.seal);
        // The height is taken after the load, because which rows are hidden depends on the seal
        // and changes the size hint.
        page->resize(200, page->sizeHint().height());
        const QPixmap picture = page->grab();
        QVERIFY(!picture.isNull());
        QVERIFY(picture.save(out.filePath(QString::fromLatin1(shot.file))));
    }

    // A seal edited through three pages, drawn at 10 pixels a millimetre.
    Doc doc(ST_YUANZL1);
    KuangProperty kuang;
    ZhuanlunProperty band;
    IconProperty icon;
    // The casts give the list one element type; a range-for cannot deduce it from pointers to
    // three different classes.
    for (PropertyBase *page : {static_cast<PropertyBase *>(&kuang),
                               static_cast<PropertyBase *>(&band),
                               static_cast<PropertyBase *>(&icon)})
        page->OnSubWindowActivated(&doc.window);
    // Three pages hold the same seal at once, each with its own element. None of them is left, so
    // the edits go into the seal without making records.
    openPage(&kuang, Kuang, doc.seal);
    openPage(&band, Zhuanlun, doc.seal);
    openPage(&icon, Icon, doc.seal);
    setControl(&kuang, "kuangLineWidth", 1.6);
    setControl(&kuang, "chenXianLineWidth", 0.4);
    setControl(&kuang, "chenXianJianJu", 0.8);
    setControl(&band, "height", 7);
    setControl(&band, "yOffset", -2);
    setControl(&icon, "width", 9);
    setControl(&icon, "height", 9);
    setControl(&icon, "yOffset", -9);
    // At 10 pixels a millimetre the canvas covers 50 mm with the seal's centre in the middle, so
    // parts farther than 25 mm out to a side are cut off.
    QImage canvas(500, 500, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::white);
    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(250, 250);
    painter.scale(0.1, 0.1);
    painter.translate(-doc.seal->GetCenterPt() * 100);
    doc.seal->DrawObject(&painter);
    painter.end();
    QVERIFY(canvas.save(out.filePath(QStringLiteral("seal-edited.png"))));
}

// The include of the .moc file after this line is needed because the Q_OBJECT class is defined in
// a .cpp, so its generated code has to be compiled together with it.
SEAL_TEST_MAIN(TestElementPages)
#include "tst_elementpages.moc"
