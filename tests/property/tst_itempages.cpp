// The drawing-item pages of the property window: loading, writing into the live item,
// the records each visit leaves in the history, and a picture of each filled page.
#include "core/CWenZi.h"
#include "core/SealFactory.h"
#include "document/CMyMdiSubWindow.h"
#include "document/CRecordCtrl.h"
#include "document/DialogSeam.h"
#include "property/HuLinePropertye.h"
#include "property/ImageSealProperty.h"
#include "property/RenYiLineProperty.h"
#include "property/SingleWenZiProperty.h"
#include "property/StarPropertye.h"
#include "property/TableProperty.h"
#include "property/VerLineProperty.h"
#include "property/horizLineProperty.h"
#include "seals/CHuanPWenZiSeal.h"
#include "seals/CRenYWenZiSeal.h"
#include "seals/CShuPWenZiSeal.h"
#include "support/sealtest.h"

#include <QBuffer>
#include <QDataStream>
#include <QDir>
#include <QPainter>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <cmath>
#include <functional>

namespace {

// Snapshot of the item as its own serialize() writes it. Two equal snapshots mean that no
// serialized field changed between them, so one comparison covers every field written there. State
// that serialize() does not write needs a check of its own.
QByteArray bytesOf(CSealBase *seal)
{
    QByteArray bytes;
    // The stream writes straight into the array, so the bytes are complete when the function
    // returns, without a flush.
    QDataStream out(&bytes, QIODevice::WriteOnly);
    seal->serialize(out);
    return bytes;
}

// A document window holding the given item, selected, with the page's reload wired to
// the window's change signal as the main window wires it.
struct Desk
{
    // Tests declare the Desk before the page, so the page is destroyed first and its connection
    // goes with it while window and item still exist. No test deletes the items it creates.
    CMyMdiSubWindow window;
    CSealBase *seal = nullptr;

    explicit Desk(CSealBase *item)
        : seal(item)
    {
        // The item is added before it is selected, and both happen before open(), because
        // activating a page loads it from the window's current selection.
        QList<QGraphicsItem *> items{item};
        window.getView()->addSealItems(items);
        item->setSelected(true);
    }
    // The history's index points at the last record in effect and is -1 with none, so steps() adds
    // 1. Two records and one undo leave index 0, which is 1 step; a record made after that takes
    // the place of the undone one.
    CRecordCtrl *history() { return window.getView()->getRecordCtrl(); }
    // Records in effect: undone ones are dropped by the next record.
    int steps() { return history()->currentIndex() + 1; }
    // Undo and redo go through the window's own slots, not the record control. Tests that go on
    // editing after an undo rely on the page being reloaded by it: a box still showing the old
    // entry would not signal when the same value is set again.
    void undo() { window.OnUnDo(); }
    void redo() { window.OnReDo(); }

    // Starts a visit: window first, then the reload wiring, then the load, then the start values.
    // saveInitValue() has to come last, because pageSheZhiFinish() measures the visit against what
    // it stored. It is a template so that reFresh() is looked up on the concrete page.
    template<class Page>
    void open(Page &page)
    {
        page.OnSubWindowActivated(&window);
        // The page is the context object, so the connection ends with the page. An edit through a
        // box now comes back as a reload of the same page, so loading must not signal an edit in
        // its turn or the two would feed each other.
        QObject::connect(&window, &CMyMdiSubWindow::docModied, &page,
                         [&page, this] { page.reFresh(seal); });
        page.reFresh(seal);
        page.saveInitValue();
    }
};

// The item drawn at 10 pixels per millimetre on white, its centre at the picture's centre.
QImage drawItem(CSealBase *seal, int widthMm, int heightMm)
{
    // Items draw in hundredths of a millimetre: 100 units scaled by 0.1 make 10 pixels, which is 1
    // mm. The centre is in millimetres, hence the factor 100 below. The painter applies the calls
    // in reverse: an item centred at (3, 4) mm is shifted by (-300, -400) units, scaled, then
    // moved to the picture's centre.
    QImage image(widthMm * 10, heightMm * 10, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.translate(image.width() / 2.0, image.height() / 2.0);
    painter.scale(0.1, 0.1);
    painter.translate(-seal->GetCenterPt() * 100);
    seal->DrawObject(&painter);
    // Painting ends here so that no painter is active on the image when it is handed back.
    painter.end();
    return image;
}

// Whether the pixel at (x, y) mm from the picture's centre is inked.
bool inkAt(const QImage &image, double xMm, double yMm)
{
    // y grows downwards, so a negative yMm lies above the centre. In a 70 × 50 mm picture (-15, 0)
    // is pixel (200, 250). A point outside the picture yields an invalid colour and counts as not
    // inked, so probe points must lie inside it.
    const QColor c = image.pixelColor(int(image.width() / 2.0 + xMm * 10), int(image.height() / 2.0 + yMm * 10));
    // Red only: white paper fails on green and blue, a blue picture on red and blue, black on red.
    return c.red() > 150 && c.green() < 120 && c.blue() < 120;
}

// Saves a picture of the page for people to look at; the page must show its red
// numbers in the boxes, not an empty or unpainted widget.
void savePicture(QWidget &page, const QString &name)
{
    // Fixed width and the layout's own height, so pictures of different pages can be compared side
    // by side. The page is shown and the events are processed before the grab, so that layout and
    // painting have taken place.
    page.resize(260, page.sizeHint().height());
    page.show();
    QCoreApplication::processEvents();
    const QImage picture = page.grab().toImage();
    int red = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QColor c = picture.pixelColor(x, y);
            if (c.red() > 180 && c.green() < 90 && c.blue() < 90)
                ++red;
        }
    }
    // A failed check returns from this helper, not from the calling test: the test is marked as
    // failed but runs on after the call.
    QVERIFY2(red > 20, qPrintable(name));
    const QString path = QDir(sealTestOutputDir()).filePath(name + QStringLiteral(".png"));
    QVERIFY(picture.save(path));
}

} // namespace

// Qt Test calls the private slots one by one and pairs each with the _data slot of the same name.
// The class has no fields: each test builds its own window, items and pages, so the tests do not
// depend on their order.
class TestItemPages : public QObject
{
    Q_OBJECT

private slots:
    void loadingWritesNothing_data();
    void loadingWritesNothing();
    void pagesIgnoreOtherKinds();

    void horizontalLine();
    void lineRecordOrder_data();
    void lineRecordOrder();
    void slantedLine_data();
    void slantedLine();
    void slantedLineRecordsOncePerVisit();

    void arc();
    void arcRecords();

    void star();
    void starRecords();
    void finishKeepsItsItemWhenTheSelectionMoved();

    void tableLoadAndCounts_data();
    void tableLoadAndCounts();
    void tableRecords();
    void tableAndArcDrawAsEdited();

    void picture();
    void pictureFiles();
    void pictureReloadsOnActivation();
    void pictureColoursAsEdited();

    void textRowsPerKind_data();
    void textRowsPerKind();
    void textEdits();
    void textSlant();
    void textRecords();

    void pictures();
};

// For every page: a load from a new item shows its values, writes nothing into it and
// leaves the document unmodified.
void TestItemPages::loadingWritesNothing_data()
{
    // The kind travels as an int, since QFETCH needs the exact column type and the enum would have
    // to be registered as a metatype. The tests cast it back to SEAL_TYPE for createSeal().
    QTest::addColumn<int>("kind");
    QTest::newRow("horizontal line") << int(ST_SHUIPX);
    QTest::newRow("vertical line") << int(ST_SHUZX);
    QTest::newRow("slanted line") << int(ST_RENYX);
    QTest::newRow("arc") << int(ST_HUX);
    QTest::newRow("star") << int(ST_STARX);
    QTest::newRow("table") << int(ST_TABLE);
    QTest::newRow("picture") << int(ST_IMAGE);
    QTest::newRow("horizontal text") << int(ST_SHUPWENZI);
    QTest::newRow("ring text") << int(ST_HUANPWENZI);
    QTest::newRow("slanted text") << int(ST_RENYWENZI);
}

// Hands one item to all eight pages, not just to the one made for it. The matching page must show
// it and the other seven must refuse it, and neither may leave a trace in the item or the
// document.
void TestItemPages::loadingWritesNothing()
{
    QFETCH(int, kind);
    auto *seal = static_cast<CSealBase *>(createSeal(SEAL_TYPE(kind)));
    // A centre away from the origin tells a loaded page from an untouched one, whose boxes stand
    // at 0. Both numbers fit the two decimals of the boxes, so they can be compared without
    // rounding.
    seal->SetCenterPt(QPointF(12.5, -7.25));
    Desk desk(seal);
    // The spy and the snapshot are taken after the Desk has added and selected the item, so that
    // this setup does not count as a change.
    QSignalSpy modified(&desk.window, &CMyMdiSubWindow::docModied);
    const QByteArray before = bytesOf(seal);
    // The item's first text run can be null, hence the guard here and again at the comparison. The
    // flag says whether the character placements are still valid; edits such as a new width or
    // text clear it, so a load that wrote to the run could show up here.
    const bool ptsValid = seal->GetDiYiWenZiPtr() && seal->GetDiYiWenZiPtr()->bPtsValid;

    horizLineProperty horiz;
    VerLineProperty ver;
    RenYiLineProperty renYi;
    HuLinePropertye hu;
    StarPropertye star;
    TableProperty table;
    ImageSealProperty image;
    SingleWenZiProperty text;
    // Every page loads the item twice (a second load must not find changed controls).
    for (int i = 0; i < 2; ++i) {
        // None of these pages has been given a window, so loading has to work without one. The
        // text page takes its item through OnSelected(), the others through reFresh().
        horiz.reFresh(seal);
        ver.reFresh(seal);
        renYi.reFresh(seal);
        hu.reFresh(seal);
        star.reFresh(seal);
        table.reFresh(seal);
        image.reFresh(seal);
        text.OnSelected(seal);
    }
    QCOMPARE(modified.count(), 0);
    QCOMPARE(bytesOf(seal), before);
    if (seal->GetDiYiWenZiPtr())
        QCOMPARE(seal->GetDiYiWenZiPtr()->bPtsValid, ptsValid);

    // Each page holds the item only when it is its kind, and shows its centre.
    QCOMPARE(horiz.item() != nullptr, kind == ST_SHUIPX);
    QCOMPARE(ver.item() != nullptr, kind == ST_SHUZX);
    QCOMPARE(renYi.item() != nullptr, kind == ST_RENYX);
    QCOMPARE(hu.item() != nullptr, kind == ST_HUX);
    QCOMPARE(star.item() != nullptr, kind == ST_STARX);
    QCOMPARE(table.item() != nullptr, kind == ST_TABLE);
    QCOMPARE(image.item() != nullptr, kind == ST_IMAGE);
    // The range test relies on the enum keeping the text kinds next to each other, from
    // ST_SHUPWENZI to ST_RENYWENZI. A kind placed between them would be expected on the text page.
    QCOMPARE(text.wenZi() != nullptr, kind >= ST_SHUPWENZI && kind <= ST_RENYWENZI);
    // xBoxes, yBoxes and held run in parallel: the same index is the same page in all three. A new
    // page needs an entry at the same place in each.
    const QList<MyDoubleSpinBox *> xBoxes{&horiz.m_xSpin, &ver.m_xSpin, &renYi.m_xSpin, &hu.m_xSpin,
                                          &star.m_xSpin, &table.m_xSpin, &image.m_xSpin, &text.m_xSpin};
    const QList<MyDoubleSpinBox *> yBoxes{&horiz.m_ySpin, &ver.m_ySpin, &renYi.m_ySpin, &hu.m_ySpin,
                                          &star.m_ySpin, &table.m_ySpin, &image.m_ySpin, &text.m_ySpin};
    const QList<bool> held{horiz.item() != nullptr, ver.item() != nullptr,
                           renYi.item() != nullptr,  hu.item() != nullptr,
                           star.item() != nullptr,   table.item() != nullptr,
                           image.item() != nullptr,  text.wenZi() != nullptr};
    for (int i = 0; i < held.size(); ++i) {
        QCOMPARE(xBoxes[i]->value(), held[i] ? 12.5 : 0.0);
        QCOMPARE(yBoxes[i]->value(), held[i] ? -7.25 : 0.0);
    }
}

// A page that held one item and is then handed another kind drops the item, keeps its
// controls, and its slots and finish do nothing.
void TestItemPages::pagesIgnoreOtherKinds()
{
    // The arc is the selected item of the window; the table is added unselected and handed to the
    // page directly.
    auto *arc = new CHuXSeal();
    Desk desk(arc);
    TableProperty table;
    auto *tableItem = new CTableSeal();
    QList<QGraphicsItem *> more{tableItem};
    desk.window.getView()->addSealItems(more);
    table.OnSubWindowActivated(&desk.window);
    table.reFresh(tableItem);
    table.saveInitValue();
    // The switch comes after saveInitValue(), so the page still has start values from the table
    // when it loses its item. Finishing must not use them to record anything.
    table.reFresh(arc);
    QVERIFY(!table.item());
    QCOMPARE(table.m_widthSpin.value(), 60.0);
    const QByteArray before = bytesOf(arc);
    // The box does change from 60 to 70, so its slot runs, but with no item to write to. The
    // checks below cover the arc now handed over, the table just dropped and the history.
    table.m_widthSpin.setValue(70);
    table.pageSheZhiFinish();
    QCOMPARE(bytesOf(arc), before);
    QCOMPARE(tableItem->mainKuang.dWidth, 60.0);
    QCOMPARE(desk.steps(), 0);
}

// Follows one visit from load to undo: an edit reaches the item at once, while the history gets
// its step when the visit is finished.
void TestItemPages::horizontalLine()
{
    auto *line = new CShuiPXSeal();
    Desk desk(line);
    horizLineProperty page;
    desk.open(page);
    QCOMPARE(page.m_lineWidthSpin.value(), 1.0);
    QCOMPARE(page.m_longSpin.value(), 40.0);
    // The label is compared with its padding spaces, so a change in spacing fails here too.
    QCOMPARE(page.m_lineWidthLabel.text(), QStringLiteral("线      宽："));

    // Visiting without a change: nothing to record.
    QVERIFY(!page.bChangeProValue());
    page.pageSheZhiFinish();
    QCOMPARE(desk.steps(), 0);

    QSignalSpy modified(&desk.window, &CMyMdiSubWindow::docModied);
    page.m_longSpin.setValue(60);
    QCOMPARE(line->mainKuang.dWidth, 60.0);
    // Exactly one signal for one edit. The signal reloads the page, and a reload that wrote to the
    // item again would raise the count.
    QCOMPARE(modified.count(), 1);
    page.m_lineWidthSpin.setValue(0.5);
    QCOMPARE(line->mainKuang.dLineWidth, 0.5);
    QVERIFY(page.bChangeProValue());
    // Length and line width were edited separately but share the start values of one visit, so
    // finishing leaves one step, and one undo restores both.
    page.pageSheZhiFinish();
    QCOMPARE(desk.steps(), 1);
    desk.undo();
    QCOMPARE(line->mainKuang.dWidth, 40.0);
    QCOMPARE(line->mainKuang.dLineWidth, 1.0);
}

// Move and lengthen in one visit: the horizontal page records the centre first, so one
// undo restores both; the vertical page records the frame first, so the first undo
// restores the position only.
void TestItemPages::lineRecordOrder_data()
{
    QTest::addColumn<bool>("vertical");
    QTest::newRow("horizontal") << false;
    QTest::newRow("vertical") << true;
}

// Runs the same two visits on either page. The page, its boxes and the measured length are picked
// once at the top, so the steps below read the same for both directions.
void TestItemPages::lineRecordOrder()
{
    QFETCH(bool, vertical);
    // The conditional operator needs one common type for its two branches, hence the casts to the
    // base class here and for the page below.
    CSealBase *line = vertical ? static_cast<CSealBase *>(new CShuZXSeal())
                               : static_cast<CSealBase *>(new CShuiPXSeal());
    Desk desk(line);
    horizLineProperty horiz;
    VerLineProperty ver;
    PropertyBase *page = vertical ? static_cast<PropertyBase *>(&ver) : &horiz;
    MyDoubleSpinBox &xBox = vertical ? ver.m_xSpin : horiz.m_xSpin;
    MyDoubleSpinBox &longBox = vertical ? ver.m_longSpin : horiz.m_longSpin;
    // A reference into the live item, not a copy: later comparisons read the length as edits and
    // undos leave it. It depends on undo restoring the item in place.
    double &length = vertical ? line->mainKuang.dHeight : line->mainKuang.dWidth;
    if (vertical)
        desk.open(ver);
    else
        desk.open(horiz);

    // Moving only: one step, the centre.
    xBox.setValue(15);
    QCOMPARE(line->GetCenterPt(), QPointF(15, 0));
    page->pageSheZhiFinish();
    QCOMPARE(desk.steps(), 1);
    desk.undo();
    QCOMPARE(line->GetCenterPt(), QPointF(0, 0));

    // Starts a second visit from the restored item. Without it the page would keep measuring
    // against the start values of the first visit.
    page->saveInitValue();
    xBox.setValue(15);
    longBox.setValue(55);
    page->pageSheZhiFinish();
    // Both pages leave two steps, so the count cannot tell the order; the state after the first
    // undo does. The undone step of the first visit is gone, otherwise the count would be 3.
    QCOMPARE(desk.steps(), 2);
    desk.undo();
    QCOMPARE(line->GetCenterPt(), QPointF(0, 0));
    // Horizontal: the frame record is the last one, and undoing it returns the position along with
    // the length, so the length is back at 40. Vertical: the last record is the centre, so the
    // length still stands at 55.
    QCOMPARE(length, vertical ? 55.0 : 40.0);
    desk.undo();
    QCOMPARE(line->GetCenterPt(), QPointF(0, 0));
    QCOMPARE(length, 40.0);
}

// The slant keeps the diagonal of the item's rectangle: 40 × 40 mm gives 56.5685 mm.
void TestItemPages::slantedLine_data()
{
    QTest::addColumn<int>("angle");
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("height");
    // The diagonal is shared out by the angle: 56.5685 × cos 30° = 48.9898 and 56.5685 × sin 30° =
    // 28.2843. A negative angle gives the same sizes, and the sign survives only in the slant
    // itself.
    QTest::newRow("30") << 30 << 48.9898 << 28.2843;
    QTest::newRow("-30 same frame") << -30 << 48.9898 << 28.2843;
    // An upright line may have a frame of no width.
    QTest::newRow("90 upright") << 90 << 0.0 << 56.5685;
}

void TestItemPages::slantedLine()
{
    QFETCH(int, angle);
    QFETCH(double, width);
    QFETCH(double, height);
    auto *line = new CRenYXSeal();
    Desk desk(line);
    RenYiLineProperty page;
    desk.open(page);
    QCOMPARE(page.m_qinJSpin.value(), 45);
    QCOMPARE(page.m_widthSpin.value(), 40.0);
    QCOMPARE(page.m_qinJLabel.text(), QStringLiteral("倾      角："));
    page.m_qinJSpin.setValue(angle);
    QCOMPARE(line->GetQinJ(), angle);
    // The expected values are rounded to four decimals and the item's come from trigonometry, so
    // they are compared within a tolerance and not exactly.
    QVERIFY(std::fabs(line->mainKuang.dWidth - width) < 1e-3);
    QVERIFY(std::fabs(line->mainKuang.dHeight - height) < 1e-3);
    // The reload shows the new frame.
    QCOMPARE(page.m_widthSpin.value(), std::round(width * 100) / 100);
    // The boxes show two decimals: 48.9898 appears as 48.99 and 28.2843 as 28.28, while the item
    // keeps the unrounded size.
    QCOMPARE(page.m_heightSpin.value(), std::round(height * 100) / 100);
}

void TestItemPages::slantedLineRecordsOncePerVisit()
{
    auto *line = new CRenYXSeal();
    Desk desk(line);
    RenYiLineProperty page;
    desk.open(page);
    page.pageSheZhiFinish();
    QCOMPARE(desk.steps(), 0);

    // The width leaves the slant; a following slant uses the new diagonal.
    page.m_widthSpin.setValue(30);
    // Width and slant are not tied in this direction: a 30 × 40 mm frame still reports 45 degrees.
    QCOMPARE(line->mainKuang.dWidth, 30.0);
    QCOMPARE(page.m_qinJSpin.value(), 45);
    QCOMPARE(line->GetQinJ(), 45);
    page.m_qinJSpin.setValue(0);
    // 30 × 40 mm has a diagonal of 50 mm, and at 0 degrees all of it goes into the width. Had the
    // old diagonal been kept, the width would be 56.57.
    QVERIFY(std::fabs(line->mainKuang.dWidth - 50.0) < 1e-3);
    // On this page bChangeProValue() stays false after these edits, yet finishing records them.
    // Whether a step is due cannot be read from it here.
    QVERIFY(!page.bChangeProValue());
    page.pageSheZhiFinish();
    QCOMPARE(desk.steps(), 1);
    desk.undo();
    QCOMPARE(line->GetQinJ(), 45);
    // The undo goes back to the start of the visit, 40 mm, and not to the 30 mm in between.
    QVERIFY(std::fabs(line->mainKuang.dWidth - 40.0) < 1e-3);
}

void TestItemPages::arc()
{
    auto *arc = new CHuXSeal();
    Desk desk(arc);
    HuLinePropertye page;
    desk.open(page);
    QCOMPARE(page.m_widthSpin.value(), 42.0);
    QCOMPARE(page.m_heightSpin.value(), 42.0);
    QCOMPARE(page.m_lineWidthSpin.value(), 1.2);
    QCOMPARE(page.m_startSpin.value(), 30);
    QCOMPARE(page.m_endSpin.value(), 150);
    // The box is the inverse of the field: checked means a closed sector and bArc false, unchecked
    // means an open arc and bArc true.
    QVERIFY(page.m_sectorCheck.isChecked());

    // click() toggles the box and emits clicked as a user's press does; setChecked() would not
    // emit clicked.
    page.m_sectorCheck.click();
    QVERIFY(arc->bArc);
    QVERIFY(!page.m_sectorCheck.isChecked());
    page.m_sectorCheck.click();
    QVERIFY(!arc->bArc);

    // A start beyond the end is stored as entered.
    page.m_startSpin.setValue(200);
    // The angles are neither swapped nor clipped against each other: 200 stays the start although
    // the end is 150.
    QCOMPARE(arc->iStartJiao, 200);
    QCOMPARE(arc->iEndJiao, 150);
    page.m_heightSpin.setValue(20);
    page.m_lineWidthSpin.setValue(2);
    QCOMPARE(arc->mainKuang.dHeight, 20.0);
    QCOMPARE(arc->mainKuang.dLineWidth, 2.0);
}

void TestItemPages::arcRecords()
{
    auto *arc = new CHuXSeal();
    Desk desk(arc);
    HuLinePropertye page;
    desk.open(page);
    QVERIFY(!page.bChangeProValue());
    page.pageSheZhiFinish();
    QCOMPARE(desk.steps(), 0);

    // The centre alone still makes the arc record.
    page.m_xSpin.setValue(8);
    page.pageSheZhiFinish();
    QCOMPARE(desk.steps(), 1);
    desk.undo();
    QCOMPARE(arc->GetCenterPt(), QPointF(0, 0));

    page.saveInitValue();
    page.m_endSpin.setValue(270);
    page.m_widthSpin.setValue(30);
    page.m_sectorCheck.click();
    page.pageSheZhiFinish();
    // Three fields edited, one record. The count is 1 and not 2 because the undone record of the
    // first visit was dropped.
    QCOMPARE(desk.steps(), 1);
    desk.undo();
    QCOMPARE(arc->iEndJiao, 150);
    QCOMPARE(arc->mainKuang.dWidth, 42.0);
    QVERIFY(!arc->bArc);
}

void TestItemPages::star()
{
    auto *star = new CStarXSeal();
    Desk desk(star);
    StarPropertye page;
    desk.open(page);
    QCOMPARE(page.m_lineWidthSpin.value(), 1.0);
    QCOMPARE(page.m_widthSpin.value(), 12.0);
    QCOMPARE(page.m_heightSpin.value(), 12.0);
    QCOMPARE(page.m_wenXianWidthSpin.value(), 0.2);
    QCOMPARE(page.m_wenXianNumSpin.value(), 0);
    QVERIFY(!page.m_zhiXianCheck.isChecked());

    page.m_widthSpin.setValue(20);
    QCOMPARE(star->mainKuang.dWidth, 20.0);
    QCOMPARE(star->mainKuang.dHeight, 12.0);
    // The size is held twice, in the frame and in sealIcon, and an edit has to update both. Width
    // and height are independent: the height stays at 12.
    QCOMPARE(star->sealIcon.dWidth, 20.0);
    QCOMPARE(page.m_heightSpin.value(), 12.0);

    page.m_wenXianNumSpin.setValue(5);
    QCOMPARE(star->sealIcon.iWenXianNum, 5);
    page.m_zhiXianCheck.click();
    QVERIFY(star->sealIcon.bWenXianZhiXian);
    page.m_zhiXianCheck.click();
    QVERIFY(!star->sealIcon.bWenXianZhiXian);
    page.m_lineWidthSpin.setValue(0.4);
    // The star's line width is read from sealIcon, whereas the line, arc and table tests read it
    // from mainKuang.
    QCOMPARE(star->sealIcon.dLineWidth, 0.4);
    QVERIFY(page.bChangeProValue());
}

void TestItemPages::starRecords()
{
    auto *star = new CStarXSeal();
    Desk desk(star);
    StarPropertye page;
    desk.open(page);
    page.pageSheZhiFinish();
    QCOMPARE(desk.steps(), 0);

    // Nothing but the position changes, so there is a centre record and no star record: one step.
    page.m_ySpin.setValue(-4);
    page.pageSheZhiFinish();
    QCOMPARE(desk.steps(), 1);
    desk.undo();
    QCOMPARE(star->GetCenterPt(), QPointF(0, 0));

    // Resize and move: the star record first, so the first undo restores the centre.
    page.saveInitValue();
    page.m_heightSpin.setValue(18);
    page.m_xSpin.setValue(6);
    page.m_lineWidthSpin.setValue(0.3);
    page.m_wenXianNumSpin.setValue(3);
    page.m_zhiXianCheck.click();
    page.pageSheZhiFinish();
    QCOMPARE(desk.steps(), 2);
    desk.undo();
    QCOMPARE(star->GetCenterPt(), QPointF(0, 0));
    // One undo took back the move alone; the height of 18 belongs to the star record beneath it.
    QCOMPARE(star->mainKuang.dHeight, 18.0);
    desk.undo();
    QCOMPARE(star->mainKuang.dHeight, 12.0);
    // Undo has to restore both copies of the size, frame and sealIcon, or they would disagree
    // afterwards.
    QCOMPARE(star->sealIcon.dHeight, 12.0);
    // The star record gives back every field the page edits.
    QCOMPARE(star->sealIcon.dLineWidth, 1.0);
    QCOMPARE(star->sealIcon.iWenXianNum, 0);
    QVERIFY(!star->sealIcon.bWenXianZhiXian);
    // A single redo brings back the first record, the star's. The centre record stays undone.
    desk.redo();
    QCOMPARE(star->sealIcon.dLineWidth, 0.3);
    QCOMPARE(star->sealIcon.iWenXianNum, 3);
    QVERIFY(star->sealIcon.bWenXianZhiXian);
}

// Leaving the page because another item was selected: the first record's reload points
// the page at the new item, yet both records are for the item that was edited.
void TestItemPages::finishKeepsItsItemWhenTheSelectionMoved()
{
    // Does its own wiring instead of calling open(): open() reloads one fixed item, while here the
    // reload has to follow the selection.
    auto *edited = new CStarXSeal();
    Desk desk(edited);
    auto *other = new CStarXSeal();
    QList<QGraphicsItem *> more{other};
    desk.window.getView()->addSealItems(more);
    StarPropertye page;
    page.OnSubWindowActivated(&desk.window);
    QObject::connect(&desk.window, &CMyMdiSubWindow::docModied, &page, [&page, &desk] {
        // With nothing suitable selected the cast gives null, so the page may be handed a null
        // item here.
        page.reFresh(dynamic_cast<CSealBase *>(desk.window.getCurSelectSingleSeal()));
    });
    page.reFresh(edited);
    page.saveInitValue();
    page.m_widthSpin.setValue(30);
    page.m_xSpin.setValue(9);

    // Both edits are already in the first star. Moving the selection does not reload the page in
    // this wiring, so it still holds that star when finishing starts.
    desk.window.getView()->getScene()->clearSelection();
    other->setSelected(true);
    // The first record signals a change, the reload runs inside this call and the page now holds
    // the other star. Finishing therefore has to keep the edited item and its start values from
    // the beginning; reading them from the page again would put the second record on the wrong
    // star.
    page.pageSheZhiFinish();
    QCOMPARE(page.item(), other);
    QCOMPARE(desk.steps(), 2);
    desk.undo();
    desk.undo();
    QCOMPARE(edited->GetCenterPt(), QPointF(0, 0));
    QCOMPARE(edited->mainKuang.dWidth, 12.0);
    // The untouched star keeps its size through both records and both undos.
    QCOMPARE(other->mainKuang.dWidth, 12.0);
}

// The row box has to pass zero, negative and very large numbers on as entered. An integer box left
// at Qt's default range of 0 to 99 would clip -3 and 9999.
void TestItemPages::tableLoadAndCounts_data()
{
    QTest::addColumn<int>("rows");
    QTest::newRow("one row") << 1;
    QTest::newRow("no row") << 0;
    QTest::newRow("negative rows") << -3;
    QTest::newRow("many rows") << 9999;
}

void TestItemPages::tableLoadAndCounts()
{
    QFETCH(int, rows);
    auto *table = new CTableSeal();
    Desk desk(table);
    TableProperty page;
    desk.open(page);
    QCOMPARE(page.m_waiSpin.value(), 0.6);
    QCOMPARE(page.m_neiSpin.value(), 0.3);
    QCOMPARE(page.m_widthSpin.value(), 60.0);
    QCOMPARE(page.m_heightSpin.value(), 38.63);
    QCOMPARE(page.m_colSpin.value(), 4);
    QCOMPARE(page.m_rowSpin.value(), 3);

    page.m_rowSpin.setValue(rows);
    // The item stores the number as it stands; nothing between box and item limits it.
    QCOMPARE(table->rowNum, rows);
    page.m_colSpin.setValue(5);
    QCOMPARE(table->colNum, 5);
    page.m_widthSpin.setValue(80);
    QCOMPARE(table->mainKuang.dWidth, 80.0);
    QCOMPARE(table->mainKuang.dHeight, 38.63);
    page.m_waiSpin.setValue(1);
    page.m_neiSpin.setValue(0.5);
    QCOMPARE(table->mainKuang.dLineWidth, 1.0);
    QCOMPARE(table->neiLineWidth, 0.5);
    // Every edit in between reloaded the page, so this also shows that reloading does not bend an
    // unusual row count.
    QCOMPARE(page.m_rowSpin.value(), rows);
}

void TestItemPages::tableRecords()
{
    auto *table = new CTableSeal();
    Desk desk(table);
    TableProperty page;
    desk.open(page);
    QVERIFY(!page.bChangeProValue());
    page.pageSheZhiFinish();
    QCOMPARE(desk.steps(), 0);

    page.m_rowSpin.setValue(6);
    page.pageSheZhiFinish();
    QCOMPARE(desk.steps(), 1);
    desk.undo();
    QCOMPARE(table->rowNum, 3);

    // The undo must have set the box back to 3. If it still showed 6, entering 6 again would not
    // signal, and the row count would stay at 3.
    page.saveInitValue();
    page.m_rowSpin.setValue(6);
    page.m_xSpin.setValue(-10);
    page.pageSheZhiFinish();
    QCOMPARE(desk.steps(), 2);
    desk.undo();
    QCOMPARE(table->GetCenterPt(), QPointF(0, 0));
    // The first undo moves the table back but leaves six rows: the table record lies beneath the
    // centre record.
    QCOMPARE(table->rowNum, 6);
    desk.undo();
    QCOMPARE(table->rowNum, 3);
}

// Edits through the pages show in the item's drawing: four vertical separators 12 mm
// apart for five columns, the sector's edges meeting at the centre or the open arc.
void TestItemPages::tableAndArcDrawAsEdited()
{
    auto *table = new CTableSeal();
    Desk desk(table);
    TableProperty tablePage;
    desk.open(tablePage);
    // 60 mm in four columns puts separators at -15, 0 and 15 mm. The probes run along y = 0,
    // inside the middle row and clear of the row separators at ±6.44 mm, so ink found there
    // belongs to a column.
    QImage before = drawItem(table, 70, 50);
    QVERIFY(inkAt(before, -15, 0));
    QVERIFY(!inkAt(before, -18, 0));
    tablePage.m_colSpin.setValue(5);
    tablePage.m_rowSpin.setValue(1);
    QImage after = drawItem(table, 70, 50);
    // 60 mm in five columns is 12 mm each: -30 + 12 = -18, then -6, 6 and 18.
    for (double x : {-18.0, -6.0, 6.0, 18.0})
        QVERIFY2(inkAt(after, x, 0), qPrintable(QString::number(x)));
    QVERIFY(!inkAt(after, -15, 0));
    // One row: no horizontal separator (3 rows had one at y = -6.44 mm).
    QVERIFY(inkAt(before, -10, -38.63 / 2 + 38.63 / 3));
    // x = -10 lies between column separators in both drawings (-15 and 0 before, -18 and -6
    // after), so ink there can come from a row separator only.
    QVERIFY(!inkAt(after, -10, -38.63 / 2 + 38.63 / 3));
    after.save(QDir(sealTestOutputDir()).filePath(QStringLiteral("itempage_table_5x1.png")));

    auto *arc = new CHuXSeal();
    Desk arcDesk(arc);
    HuLinePropertye arcPage;
    arcDesk.open(arcPage);
    QImage sector = drawItem(arc, 50, 50);
    // The centre is far from the curve, so ink there means that the straight edges of the sector
    // are drawn.
    QVERIFY(inkAt(sector, 0, 0));
    sector.save(QDir(sealTestOutputDir()).filePath(QStringLiteral("itempage_arc_sector.png")));
    arcPage.m_sectorCheck.click();
    QImage open = drawItem(arc, 50, 50);
    QVERIFY(!inkAt(open, 0, 0));
    // The top of the arc (90 degrees) is drawn either way.
    QVERIFY(inkAt(open, 0, -(21 - 0.6)));
    open.save(QDir(sealTestOutputDir()).filePath(QStringLiteral("itempage_arc_open.png")));
}

void TestItemPages::picture()
{
    auto *image = new CImageSeal();
    Desk desk(image);
    ImageSealProperty page;
    desk.open(page);
    QCOMPARE(page.m_widthSpin.value(), 20.0);
    QCOMPARE(page.m_heightSpin.value(), 20.0);
    QVERIFY(page.m_colorFromPenCheck.isChecked());
    QVERIFY(page.m_whiteTranCheck.isChecked());
    QVERIFY(!page.bChangeProValue());
    page.pageSheZhiFinish();
    QCOMPARE(desk.steps(), 0);

    page.m_widthSpin.setValue(30);
    // The item's size and the size in sealIcon change together, and the height does not follow the
    // width.
    QCOMPARE(image->getSize(), std::make_pair(30.0, 20.0));
    QCOMPARE(image->sealIcon.dWidth, 30.0);
    QCOMPARE(page.m_heightSpin.value(), 20.0);
    page.m_wenXianNumSpin.setValue(3);
    QCOMPARE(image->sealIcon.iWenXianNum, 3);
    page.m_colorFromPenCheck.click();
    QVERIFY(!image->sealIcon.bColorFromPen);
    page.m_whiteTranCheck.click();
    QVERIFY(!image->sealIcon.bImageWhiteTran);
    page.pageSheZhiFinish();
    // Size, line count and both check boxes were changed in one visit and make one step; a single
    // undo returns them.
    QCOMPARE(desk.steps(), 1);
    desk.undo();
    QCOMPARE(image->getSize(), std::make_pair(20.0, 20.0));
    QVERIFY(image->sealIcon.bColorFromPen);
    QVERIFY(image->sealIcon.bImageWhiteTran);
}

void TestItemPages::pictureFiles()
{
    QTemporaryDir dir;
    QImage blue(8, 8, QImage::Format_RGB32);
    blue.fill(Qt::blue);
    const QString bluePath = dir.filePath(QStringLiteral("blue.png"));
    QVERIFY(blue.save(bluePath));
    const QString brokenPath = dir.filePath(QStringLiteral("broken.png"));
    {
        // The inner block closes the file, which puts its contents on disk before the page tries
        // to read it.
        QFile broken(brokenPath);
        QVERIFY(broken.open(QIODevice::WriteOnly));
        broken.write("not a picture");
    }

    auto *image = new CImageSeal();
    image->SetCenterPt(QPointF(3, 4));
    Desk desk(image);
    ImageSealProperty page;
    desk.open(page);
    // Has to stand before the button is clicked. It answers a file request with the next entry of
    // fileAnswers, acts as a cancel when there is none, and keeps the requests and messages for
    // the checks below.
    ScriptedDialogSeam seam;

    // Cancel: nothing changes, nothing to record.
    page.m_changeImageButton.click();
    QCOMPARE(seam.openRequests.size(), 1);
    QCOMPARE(seam.openRequests[0].caption, QStringLiteral("打开图像..."));
    QVERIFY(image->sealIcon.iconImage.isNull());
    page.pageSheZhiFinish();
    QCOMPARE(desk.steps(), 0);

    seam.fileAnswers << bluePath;
    page.m_changeImageButton.click();
    QCOMPARE(image->sealIcon.iconImage.pixelColor(4, 4), QColor(Qt::blue));
    // The 8 × 8 pixel picture is fitted to the item: neither the size of 20 × 20 mm nor the centre
    // follows the new file.
    QCOMPARE(image->getSize(), std::make_pair(20.0, 20.0));
    QCOMPARE(image->GetCenterPt(), QPointF(3, 4));
    page.pageSheZhiFinish();
    QCOMPARE(desk.steps(), 1);

    // A file that does not decode keeps the blue picture, says so and is no edit.
    page.saveInitValue();
    seam.fileAnswers << brokenPath;
    page.m_changeImageButton.click();
    QCOMPARE(image->sealIcon.iconImage.pixelColor(4, 4), QColor(Qt::blue));
    // One message in the whole test: neither the cancel nor the successful load showed any.
    QCOMPARE(seam.messages.size(), 1);
    QCOMPARE(seam.messages[0].title, QStringLiteral("警告"));
    QVERIFY(seam.messages[0].text.contains(QStringLiteral("broken.png")));
    page.pageSheZhiFinish();
    // Still the single step from loading the blue picture.
    QCOMPARE(desk.steps(), 1);
}

// "颜色跟随画笔" off shows the picture's own colours, on recolours it with the item's.
void TestItemPages::pictureColoursAsEdited()
{
    QTemporaryDir dir;
    QImage blue(20, 20, QImage::Format_RGB32);
    blue.fill(Qt::blue);
    const QString path = dir.filePath(QStringLiteral("blue.png"));
    QVERIFY(blue.save(path));
    auto *image = new CImageSeal();
    Desk desk(image);
    ImageSealProperty page;
    desk.open(page);
    ScriptedDialogSeam seam;
    seam.fileAnswers << path;
    page.m_changeImageButton.click();

    QImage recoloured = drawItem(image, 30, 30);
    // A blue picture drawn as red ink: recolouring is on in a new item.
    QVERIFY(inkAt(recoloured, 0, 0));
    page.m_colorFromPenCheck.click();
    // The recoloured drawing came first, so blue here also shows that recolouring leaves the
    // stored picture unchanged.
    QImage own = drawItem(image, 30, 30);
    const QColor centre = own.pixelColor(own.width() / 2, own.height() / 2);
    QVERIFY2(centre.blue() > 200 && centre.red() < 60, qPrintable(centre.name()));
    own.save(QDir(sealTestOutputDir()).filePath(QStringLiteral("itempage_picture_own_colours.png")));
    page.m_colorFromPenCheck.click();
    QVERIFY(inkAt(drawItem(image, 30, 30), 0, 0));
}

// Activation reloads the page from the single selection, whichever item the page held.
void TestItemPages::pictureReloadsOnActivation()
{
    auto *first = new CImageSeal();
    Desk desk(first);
    auto *second = new CImageSeal();
    // SetSize() takes hundredths of a millimetre: 1500 and 2500 appear as 15 and 25 in the boxes.
    // It is called before the snapshots, so the resize is part of them.
    second->SetSize(1500, 2500);
    auto *arc = new CHuXSeal();
    QList<QGraphicsItem *> more{second, arc};
    desk.window.getView()->addSealItems(more);
    const QByteArray firstBytes = bytesOf(first);
    const QByteArray secondBytes = bytesOf(second);

    ImageSealProperty page;
    // The Desk selected the first picture. It has to be deselected, or two items would be selected
    // and there would be no single one to load.
    desk.window.getView()->getScene()->clearSelection();
    second->setSelected(true);
    page.OnSubWindowActivated(&desk.window);
    QCOMPARE(page.item(), second);
    QCOMPARE(page.m_widthSpin.value(), 15.0);
    QCOMPARE(page.m_heightSpin.value(), 25.0);

    desk.window.getView()->getScene()->clearSelection();
    arc->setSelected(true);
    // With the arc selected the page lets go of its picture but leaves the numbers in the boxes,
    // so the old 15 is still shown. Neither picture may be written to on the way.
    page.OnSubWindowActivated(&desk.window);
    QVERIFY(!page.item());
    QCOMPARE(page.m_widthSpin.value(), 15.0);
    QCOMPARE(bytesOf(first), firstBytes);
    QCOMPARE(bytesOf(second), secondBytes);
}

void TestItemPages::textRowsPerKind_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("ringRows");
    QTest::addColumn<bool>("slantRow");
    QTest::addColumn<bool>("layoutRow");
    QTest::addColumn<int>("angle");
    // An angle of -1 marks a kind for which the angle boxes are not checked.
    QTest::newRow("horizontal text") << int(ST_SHUPWENZI) << false << false << true << -1;
    QTest::newRow("ring text") << int(ST_HUANPWENZI) << true << false << false << 235;
    QTest::newRow("slanted text") << int(ST_RENYWENZI) << false << true << false << 45;
}

void TestItemPages::textRowsPerKind()
{
    QFETCH(int, kind);
    QFETCH(bool, ringRows);
    QFETCH(bool, slantRow);
    QFETCH(bool, layoutRow);
    QFETCH(int, angle);
    auto *seal = static_cast<CSealBase *>(createSeal(SEAL_TYPE(kind)));
    Desk desk(seal);
    SingleWenZiProperty page;
    desk.open(page);
    // Child widgets report isVisible() as false until their window is shown, so without this the
    // expected rows would fail.
    page.show();
    QCOMPARE(page.m_angleSpin.isVisible(), ringRows);
    QCOMPARE(page.m_angleLabel.isVisible(), ringRows);
    QCOMPARE(page.m_artAtTopCheck.isVisible(), ringRows);
    QCOMPARE(page.m_qinJSpin.isVisible(), slantRow);
    QCOMPARE(page.m_hengPaiCheck.isVisible(), layoutRow);
    QVERIFY(page.m_letToRightCheck.isVisible());
    QCOMPARE(page.m_angleSpin.maximum(), 360);
    const CWenZi *run = page.wenZi();
    QCOMPARE(page.textEdit().text(), run->strText);
    QCOMPARE(page.m_widthSpin.value(), run->dWidth);
    QCOMPARE(page.m_hengPaiCheck.isChecked(), run->bHengPai);
    if (angle >= 0) {
        QCOMPARE(page.m_angleSpin.value(), angle);
        // Ring span and slant are the same field of the run, dHuanPaiJiao, so both boxes load the
        // same number even though at most one of them is visible.
        QCOMPARE(page.m_qinJSpin.value(), angle);
    }
    if (layoutRow) {
        // Unchecking lays the text out vertically.
        QVERIFY(page.m_hengPaiCheck.isChecked());
        // Set by hand so that the click can be seen to clear it: a new layout makes the old
        // character placements useless.
        page.wenZi()->bPtsValid = true;
        page.m_hengPaiCheck.click();
        QVERIFY(!page.wenZi()->bHengPai);
        QVERIFY(!page.wenZi()->bHuanPai);
        QVERIFY(!page.wenZi()->bPtsValid);
    }
}

// Sorts the edits by their effect on the character placements: a new width or text invalidates
// them, the stroke and style settings leave them standing. The flag is set by hand before each
// group, since a flag that is already false would prove nothing.
void TestItemPages::textEdits()
{
    auto *seal = new CHuanPWenZiSeal(QStringLiteral("环排文字"));
    Desk desk(seal);
    SingleWenZiProperty page;
    desk.open(page);
    QSignalSpy modified(&desk.window, &CMyMdiSubWindow::docModied);
    CWenZi *run = page.wenZi();
    run->bPtsValid = true;

    // Values within 0.001 of the run's own change nothing and mark nothing.
    const double width = run->dWidth;
    page.m_widthSpin.setValue(width + 0.001);
    QCOMPARE(modified.count(), 0);
    QCOMPARE(seal->mainKuang.dWidth, 42.0);

    // Another width resizes the item; the height stays at the rectangle's extent.
    page.m_widthSpin.setValue(50);
    QCOMPARE(modified.count(), 1);
    QCOMPARE(seal->mainKuang.dWidth, 50.0);
    QCOMPARE(seal->mainKuang.dHeight, 39.0);
    QCOMPARE(run->dWidth, 50.0);
    QVERIFY(!run->bPtsValid);

    // Kept placements: font, stroke thickening, hollow, italic, thin strokes.
    run->bPtsValid = true;
    page.m_penWidthSpin.setValue(0.29);
    // The stroke width is kept as whole hundredths, and the fraction is cut off: 0.29 × 100 is
    // 28.999… in floating point and becomes 28. Rounding would give 29 and fail here.
    QCOMPARE(run->iPenWidth, 28);
    page.m_hollowCheck.click();
    page.m_xieTiCheck.click();
    page.m_xiPenCheck.click();
    QVERIFY(run->bHollow && run->bXieTi && run->bXiPenWidth);
    // Picks whichever of the first two entries is not current, because the combo box signals real
    // changes only. It needs at least two fonts in the list.
    page.m_fontCombo.setCurrentIndex(page.m_fontCombo.currentIndex() == 0 ? 1 : 0);
    QCOMPARE(run->strFontName, page.m_fontCombo.currentFont().family());
    QVERIFY(run->bPtsValid);

    // The same text does nothing; a change of case is a change.
    const int before = modified.count();
    page.textEdit().setText(QStringLiteral("环排文字"));
    // setText() does not emit editingFinished, the signal that ends a user's entry, so it is sent
    // by hand.
    emit page.textEdit().editingFinished();
    QCOMPARE(modified.count(), before);
    QVERIFY(run->bPtsValid);
    page.textEdit().setText(QStringLiteral("Seal"));
    emit page.textEdit().editingFinished();
    // The change to "Seal" has already cleared the flag. It is set again so that the check below
    // sees the effect of the change of case alone.
    run->bPtsValid = true;
    page.textEdit().setText(QStringLiteral("SEAL"));
    emit page.textEdit().editingFinished();
    QCOMPARE(run->strText, QStringLiteral("SEAL"));
    QVERIFY(!run->bPtsValid);

    // Ring span: an integer up to 360.
    page.m_angleSpin.setValue(400);
    // The box clips 400 to its maximum of 360, and the clipped number is what reaches the run.
    QCOMPARE(run->dHuanPaiJiao, 360.0);
    page.m_artAtTopCheck.click();
    QCOMPARE(run->bArtAtTop, page.m_artAtTopCheck.isChecked());
}

// A 42 × 42 mm slanted text with characters 6.5 mm high keeps its diagonal (59.397 mm).
void TestItemPages::textSlant()
{
    auto *seal = new CRenYWenZiSeal(QString());
    Desk desk(seal);
    SingleWenZiProperty page;
    desk.open(page);
    QCOMPARE(page.m_qinJSpin.value(), 45);
    page.m_qinJSpin.setValue(30);
    // 59.397 × cos 30° = 51.4393 and 59.397 × sin 30° = 29.6985.
    QVERIFY(std::fabs(seal->mainKuang.dWidth - 51.4393) < 1e-3);
    QVERIFY(std::fabs(seal->mainKuang.dHeight - 29.6985) < 1e-3);
    QCOMPARE(page.wenZi()->dHuanPaiJiao, 30.0);
    // The run has its own copy of the width, which must follow the item's frame.
    QCOMPARE(page.wenZi()->dWidth, seal->mainKuang.dWidth);
    page.m_qinJSpin.setValue(89);
    // At 89 degrees the diagonal alone would leave a width of about 1.04 mm, too narrow for one
    // character. The width therefore stops at the character height of 6.5 mm, unlike the slanted
    // line, which may shrink to 0.
    QVERIFY(seal->mainKuang.dWidth >= 6.5 - 1e-9);

    // The slant does nothing on the other text kinds.
    auto *ring = new CHuanPWenZiSeal(QString());
    Desk ringDesk(ring);
    SingleWenZiProperty ringPage;
    ringDesk.open(ringPage);
    const QByteArray before = bytesOf(ring);
    // The box loaded the ring's span, so 10 is a real change and its slot runs. The slot has to
    // check the kind itself, or it would overwrite the span, which is the same field.
    ringPage.m_qinJSpin.setValue(10);
    QCOMPARE(bytesOf(ring), before);
}

void TestItemPages::textRecords()
{
    auto *seal = new CShuPWenZiSeal(QStringLiteral("横排"));
    Desk desk(seal);
    SingleWenZiProperty page;
    desk.open(page);
    // A visit without a change records nothing.
    QVERIFY(!page.bChangeProValue());
    page.pageSheZhiFinish();
    QCOMPARE(desk.steps(), 0);

    page.saveInitValue();
    page.m_ziHeightSpin.setValue(9);
    page.m_xSpin.setValue(11);
    page.pageSheZhiFinish();
    // The text record comes first and the centre second, so the first undo below moves the item
    // back and leaves the 9 mm characters.
    QCOMPARE(desk.steps(), 2);
    desk.undo();
    QCOMPARE(seal->GetCenterPt(), QPointF(0, 0));
    QCOMPARE(seal->GetDiYiWenZiPtr()->dZiHeight, 9.0);
    desk.undo();
    QCOMPARE(seal->GetDiYiWenZiPtr()->dZiHeight, 6.5);
}

// Each page filled from an item of its kind, for people to look at.
void TestItemPages::pictures()
{
    // The load is passed in because the text page uses OnSelected() and the others use reFresh().
    // The Desk ends with this call, so the page is loaded and its picture saved inside it.
    auto render = [](PropertyBase &page, CSealBase *seal, const QString &name,
                     const std::function<void()> &load) {
        Desk desk(seal);
        page.OnSubWindowActivated(&desk.window);
        load();
        savePicture(page, name);
    };
    {
        horizLineProperty page;
        auto *seal = new CShuiPXSeal();
        render(page, seal, QStringLiteral("itempage_horizline"), [&] { page.reFresh(seal); });
    }
    {
        VerLineProperty page;
        auto *seal = new CShuZXSeal();
        render(page, seal, QStringLiteral("itempage_verline"), [&] { page.reFresh(seal); });
    }
    {
        RenYiLineProperty page;
        auto *seal = new CRenYXSeal();
        render(page, seal, QStringLiteral("itempage_renyiline"), [&] { page.reFresh(seal); });
    }
    {
        HuLinePropertye page;
        auto *seal = new CHuXSeal();
        render(page, seal, QStringLiteral("itempage_arc"), [&] { page.reFresh(seal); });
    }
    {
        StarPropertye page;
        auto *seal = new CStarXSeal();
        render(page, seal, QStringLiteral("itempage_star"), [&] { page.reFresh(seal); });
    }
    {
        TableProperty page;
        auto *seal = new CTableSeal();
        render(page, seal, QStringLiteral("itempage_table"), [&] { page.reFresh(seal); });
    }
    {
        ImageSealProperty page;
        auto *seal = new CImageSeal();
        render(page, seal, QStringLiteral("itempage_picture"), [&] { page.reFresh(seal); });
    }
    // The three text kinds share one page class; each gets a fresh page, so no rows or values
    // carry over from the kind before.
    const QList<std::pair<int, QString>> texts{{ST_SHUPWENZI, QStringLiteral("itempage_text_horizontal")},
                                               {ST_HUANPWENZI, QStringLiteral("itempage_text_ring")},
                                               {ST_RENYWENZI, QStringLiteral("itempage_text_slanted")}};
    for (const auto &text : texts) {
        SingleWenZiProperty page;
        auto *seal = static_cast<CSealBase *>(createSeal(SEAL_TYPE(text.first)));
        render(page, seal, text.second, [&] { page.OnSelected(seal); });
    }
}

// The class with Q_OBJECT is defined in a .cpp file, so its moc output has to be included at the
// end, after the class definition.
SEAL_TEST_MAIN(TestItemPages)
#include "tst_itempages.moc"
