/*
 * Drives a property page through its controls and slots, and checks what reaches the seal, the
 * buttons and the document window. A small subclass exposes the protected controls and stands in
 * for the edit-tracking hooks, so a test can fake an edit and count finishes. Most tests pair a
 * page with a document: the page is given the window, loaded with a seal by reFresh, operated, and
 * then compared with the seal's fields and a spy on docModied. The built-in texture counter is
 * shared by the whole process, so the order of the test slots matters for it. The remaining tests
 * cover the small widgets the page is built from.
 */
#include "property/PropertyBase.h"

#include "core/CSealBase.h"
#include "core/SealFactory.h"
#include "document/CMyMdiSubWindow.h"
#include "document/DialogSeam.h"
#include "document/LabelGraphicsView.h"
#include "support/sealtest.h"

#include <QDir>
#include <QFocusEvent>
#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QVBoxLayout>

namespace {

// A page that opens the base's protected parts and counts the protocol calls.
class ProbePage : public PropertyBase
{
public:
    // Adding the group to the page's own layout is what gives its controls a parent. The text edit
    // is not part of that group, so it stays parentless, which textFieldAndTitle checks.
    ProbePage()
    {
        auto *column = new QVBoxLayout(this);
        addCustomEffectGroup(column);
        column->addStretch();
    }
    // Stands for "edited since the last snapshot". Tests set it by hand and only saveInitValue
    // clears it, so a later false answer from bChangeProValue shows that the base has taken a new
    // snapshot.
    bool changed = false;
    int finishes = 0;
    // The snapshot taken again holds every edit so far.
    void saveInitValue() override { changed = false; }
    bool bChangeProValue() override { return changed; }
    void pageSheZhiFinish() override { ++finishes; }

    // These return references to the base's own members, so clicks and values set through them run
    // the page's real signal connections.
    QCheckBox &dingZhi() { return m_dingZhiCheck; }
    QPushButton &zhiWen() { return m_zhiWenButton; }
    QPushButton &other() { return m_otherZhiWenButton; }
    QPushButton &clear() { return m_clearZhiWenButton; }
    MySpinBox &miDu() { return m_miDuSpin; }
    MyQLabel &miDuLabel() { return m_miDuLabel; }
    PropertyTitle &title() { return m_dingZhiTitle; }
    MyTextEdit &text() { return m_textEdit; }
};

// The cast gives null when the created object is not a CSealBase, and callers use the result
// unchecked, so pass only kinds that derive from it. Tests that keep a seal outside a document
// hold it in a unique_ptr, while Doc hands it to the view and does not delete it itself.
CSealBase *newSeal(SEAL_TYPE kind)
{
    return dynamic_cast<CSealBase *>(createSeal(kind));
}

// A document window with one selected round seal.
struct Doc
{
    CMyMdiSubWindow window;
    CSealBase *seal = newSeal(ST_YUANG);
    Doc()
    {
        QList<QGraphicsItem *> items{seal};
        window.getView()->addSealItems(items);
        seal->setSelected(true);
    }
};

// The file lives only as long as the directory object, because QTemporaryDir removes its contents
// on destruction. The caller must keep dir alive until the page has loaded the image.
QString writeTexture(const QTemporaryDir &dir)
{
    QImage texture(8, 8, QImage::Format_RGB32);
    texture.fill(Qt::black);
    const QString path = dir.filePath(QStringLiteral("ink.png"));
    texture.save(path);
    return path;
}

} // namespace

// QTest runs the private slots in the order they are declared. A slot ending in _data is not a
// test itself but supplies the rows for the slot of the same name without that ending.
class tst_PropertyBase : public QObject
{
    Q_OBJECT

private slots:
    void numberBoxes();
    void captions_data();
    void captions();
    void textFieldAndTitle();
    void titlePainting();
    void loadingShowsTextureState_data();
    void loadingShowsTextureState();
    void loadingWritesNothing();
    void enableSwitchesButtonsAndTexture();
    void textureFromFileAndClear();
    void builtInTexturesCycle();
    void densityAlwaysMarksModified();
    void noSealChangesNothing();
    void focusOutFinishesOnlyChangedPage();
    void windowOnlyFromNonNull();
};

void tst_PropertyBase::numberBoxes()
{
    MyDoubleSpinBox d;
    QCOMPARE(d.minimum(), -99999.0);
    QCOMPARE(d.maximum(), 99999.0);
    QCOMPARE(d.singleStep(), 0.01);
    QCOMPARE(d.decimals(), 2);
    QCOMPARE(d.styleSheet(), QStringLiteral("color:red"));
    // Values set in code are rounded to two decimals and clamped to the range, so 123456.0 becomes
    // 99999.0.
    d.setValue(1.23456);
    QCOMPARE(d.value(), 1.23);
    QCOMPARE(d.text(), QStringLiteral("1.23"));
    d.setValue(123456.0);
    QCOMPARE(d.value(), 99999.0);
    d.setValue(-123456.0);
    QCOMPARE(d.value(), -99999.0);
    // Typed digits beyond the range give the bound.
    d.selectAll();
    QTest::keyClicks(&d, QStringLiteral("1234567"));
    QCOMPARE(d.value(), 99999.0);
    QCOMPARE(d.text(), QStringLiteral("99999.00"));
    d.selectAll();
    QTest::keyClicks(&d, QStringLiteral("-1234567"));
    QCOMPARE(d.value(), -99999.0);
    d.selectAll();
    // A typed third decimal is refused, not rounded: 12.345 leaves 12.34, where rounding would
    // give 12.35.
    QTest::keyClicks(&d, QStringLiteral("12.345"));
    QCOMPARE(d.text(), QStringLiteral("12.34"));

    MySpinBox i;
    QCOMPARE(i.minimum(), -9999);
    QCOMPARE(i.maximum(), 9999);
    QCOMPARE(i.singleStep(), 1);
    QCOMPARE(i.styleSheet(), QStringLiteral("color:red"));
    i.setValue(10000);
    QCOMPARE(i.value(), 9999);
    i.selectAll();
    QTest::keyClicks(&i, QStringLiteral("123456"));
    QCOMPARE(i.value(), 9999);
    // With a minimum of 0 the minus sign is not accepted, so typing -5 yields 5 and not a value
    // clamped to 0.
    i.setMinimum(0);
    i.selectAll();
    QTest::keyClicks(&i, QStringLiteral("-5"));
    QCOMPARE(i.value(), 5);
}

// The rule under test first drops all whitespace, then counts characters. Exactly three left means
// six spaces go in after the first one; the two-, five- and zero-character rows come out merely
// stripped.
void tst_PropertyBase::captions_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    const QString six = QStringLiteral("      ");
    // Without its two spaces this caption has three characters, colon included, so the result is 1
    // + 6 + 2 = 9 characters long. The next row has three spaces and must give the same text,
    // since the original spacing does not count.
    QTest::newRow("两个空格") << QStringLiteral("宽  度：") << QStringLiteral("宽") + six + QStringLiteral("度：");
    QTest::newRow("三个空格") << QStringLiteral("宽   度：") << QStringLiteral("宽") + six + QStringLiteral("度：");
    QTest::newRow("无空格三字") << QStringLiteral("线宽：") << QStringLiteral("线") + six + QStringLiteral("宽：");
    QTest::newRow("制表符与换行") << QStringLiteral("倾\t\n角：") << QStringLiteral("倾") + six + QStringLiteral("角：");
    QTest::newRow("五字") << QStringLiteral("横向定位：") << QStringLiteral("横向定位：");
    QTest::newRow("五字带空格") << QStringLiteral("横 向 定 位 ：") << QStringLiteral("横向定位：");
    QTest::newRow("两字") << QStringLiteral("角 度") << QStringLiteral("角度");
    QTest::newRow("空") << QString() << QString();
}

void tst_PropertyBase::captions()
{
    QFETCH(QString, text);
    QFETCH(QString, shown);
    MyQLabel label;
    label.setText(text);
    QCOMPARE(label.text(), shown);
    // The constructor has to apply the same rule as setText, or a label made with its text would
    // keep the raw spacing.
    MyQLabel made(text);
    QCOMPARE(made.text(), shown);
}

void tst_PropertyBase::textFieldAndTitle()
{
    MyTextEdit edit(nullptr);
    // QFont reports the family that was requested, so this holds even on a machine without that
    // font installed.
    QCOMPARE(edit.font().family(), QStringLiteral("Mongolian Baiti"));
    QCOMPARE(edit.font().pointSize(), 11);
    QVERIFY(!edit.font().italic());
    QCOMPARE(edit.font().weight(), QFont::Normal);

    PropertyTitle title;
    QCOMPARE(title.color(), QColor(0, 0, 255));
    QCOMPARE(title.minimumHeight(), 20);
    QCOMPARE(title.sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
    QCOMPARE(title.sizePolicy().verticalPolicy(), QSizePolicy::Fixed);

    ProbePage page;
    QCOMPARE(page.text().styleSheet(), QStringLiteral("color:red"));
    QCOMPARE(page.focusPolicy(), Qt::StrongFocus);
    QCOMPARE(page.title().title(), QStringLiteral("定制效果"));
    // This caption has five characters, so the label's spacing rule leaves it as written.
    QCOMPARE(page.miDuLabel().text(), QStringLiteral("贴图密度："));
    QCOMPARE(page.dingZhi().text(), QStringLiteral("启用定制效果"));
    QCOMPARE(page.zhiWen().text(), QStringLiteral("指纹"));
    QCOMPARE(page.other().text(), QStringLiteral("其他..."));
    QCOMPARE(page.clear().text(), QStringLiteral("清除"));
    // Laid out by the page: the page owns them, and the density starts at its minimum 1.
    QCOMPARE(page.miDu().parentWidget(), &page);
    QCOMPARE(page.miDu().minimum(), 1);
    QCOMPARE(page.miDu().value(), 1);
    // Not laid out: no parent.
    QCOMPARE(page.text().parentWidget(), nullptr);
}

void tst_PropertyBase::titlePainting()
{
    PropertyTitle title;
    title.setTitle(QStringLiteral("中心定位[mm]"));
    title.setColor(QColor(255, 0, 0));
    // The odd height puts the middle on a whole pixel row, which the coordinates below rely on.
    // Changing the size means working them out again.
    title.resize(180, 21);
    QImage image(title.size(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    title.render(&image);
    // c = (21 - 1) / 2 = 10: the triangle's base runs along x = 0 from y 4 to 16.
    const QColor red(255, 0, 0);
    // Sampled instead of assumed, because render paints the widget's own background over the white
    // fill.
    const QColor white = image.pixelColor(100, 1); // the widget's background
    // If the sample were red, the comparisons with it below would prove nothing.
    QVERIFY(white != red);
    QCOMPARE(image.pixelColor(1, 10), red);
    // Row 3 lies just above the triangle's base, which starts at row 4. The next point, (9, 4), is
    // level with that start but outside the sloping edge that runs to the tip.
    QCOMPARE(image.pixelColor(1, 3), white);
    QCOMPARE(image.pixelColor(9, 4), white);
    // The rule at y = 21 / 2 = 10 ends 3 pixels before the right edge.
    QCOMPARE(image.pixelColor(170, 10), red);
    // The rule stops at about 180 - 3 = 177, so column 178 must already be background.
    QCOMPARE(image.pixelColor(178, 10), white);
    QCOMPARE(image.pixelColor(170, 12), white);
}

// The flag and the texture vary independently because they drive different controls: the flag sets
// the check box and the two choosing buttons, the texture alone sets the clear button. In the
// second row, therefore, only the clear button is enabled.
void tst_PropertyBase::loadingShowsTextureState_data()
{
    QTest::addColumn<bool>("flag");
    QTest::addColumn<bool>("texture");
    QTest::newRow("off, no texture") << false << false;
    QTest::newRow("off, texture kept") << false << true;
    QTest::newRow("on, no texture") << true << false;
    QTest::newRow("on, texture") << true << true;
}

void tst_PropertyBase::loadingShowsTextureState()
{
    QFETCH(bool, flag);
    QFETCH(bool, texture);
    // Declared before the page so that it is destroyed after it, and the page does not outlive the
    // seal it points to.
    std::unique_ptr<CSealBase> seal(newSeal(ST_YUANG));
    seal->bKuoZhanYinNi = flag;
    if (texture) {
        seal->kuoZhanMap = QImage(4, 4, QImage::Format_RGB32);
        seal->kuoZhanMap.fill(Qt::black);
    }
    ProbePage page;
    page.reFresh(seal.get());
    QCOMPARE(page.getSeal(), seal.get());
    QCOMPARE(page.dingZhi().isChecked(), flag);
    QCOMPARE(page.zhiWen().isEnabled(), flag);
    QCOMPARE(page.other().isEnabled(), flag);
    QCOMPARE(page.clear().isEnabled(), texture);

    // Loading null must reset all four controls, including those the last row left enabled.
    page.reFresh(nullptr);
    QCOMPARE(page.getSeal(), nullptr);
    QVERIFY(!page.dingZhi().isChecked());
    QVERIFY(!page.zhiWen().isEnabled());
    QVERIFY(!page.other().isEnabled());
    QVERIFY(!page.clear().isEnabled());
}

// Loading sets the check box from code, which can fire the same signals as a user's click. This
// test makes sure such a load neither writes to a seal nor marks the document modified.
void tst_PropertyBase::loadingWritesNothing()
{
    Doc doc;
    ProbePage page;
    page.OnSubWindowActivated(&doc.window);
    page.reFresh(doc.seal);
    // This is a real edit: it writes 7 to the seal and marks the document. The flag is therefore
    // cleared on the next line, and the spy is created only later, so that just the two loads are
    // measured.
    page.miDu().setValue(7);
    doc.window.setDocModidy(false);
    const int density = doc.seal->iYinNiMiDu;

    std::unique_ptr<CSealBase> other(newSeal(ST_YUANG));
    other->bKuoZhanYinNi = true;
    other->iYinNiMiDu = 3;
    QSignalSpy modified(&doc.window, &CMyMdiSubWindow::docModied);
    // The two loads turn the check box on and then off again, so both directions of the toggle are
    // covered. The box still holds 7 while this seal has 3, so a stray write would show.
    page.reFresh(other.get());
    page.reFresh(doc.seal);
    QCOMPARE(modified.count(), 0);
    QVERIFY(!doc.window.docIsModify());
    QVERIFY(other->bKuoZhanYinNi);
    QCOMPARE(other->iYinNiMiDu, 3);
    QCOMPARE(doc.seal->iYinNiMiDu, density);
    // The density box is not loaded: it keeps what was entered.
    QCOMPARE(page.miDu().value(), 7);
}

void tst_PropertyBase::enableSwitchesButtonsAndTexture()
{
    Doc doc;
    QTemporaryDir dir;
    // The seam is passed to nothing: while it exists, the page's file dialog is answered from its
    // list. It must be created before the click that opens the dialog.
    ScriptedDialogSeam seam;
    seam.fileAnswers << writeTexture(dir);
    ProbePage page;
    page.OnSubWindowActivated(&doc.window);
    page.reFresh(doc.seal);
    QSignalSpy modified(&doc.window, &CMyMdiSubWindow::docModied);

    // Enabling turns on the two choosing buttons, but the clear button waits for a texture to
    // exist.
    page.dingZhi().click();
    QVERIFY(doc.seal->bKuoZhanYinNi);
    QVERIFY(page.zhiWen().isEnabled());
    QVERIFY(page.other().isEnabled());
    QVERIFY(!page.clear().isEnabled());
    QCOMPARE(modified.count(), 1);

    page.other().click();
    QVERIFY(!doc.seal->kuoZhanMap.isNull());
    QVERIFY(page.clear().isEnabled());

    // Switching off also drops the texture. The whole step marks the document once, so the total
    // is 3: enable, load, disable.
    page.dingZhi().click();
    QVERIFY(!doc.seal->bKuoZhanYinNi);
    QVERIFY(doc.seal->kuoZhanMap.isNull());
    QVERIFY(!page.zhiWen().isEnabled());
    QVERIFY(!page.other().isEnabled());
    QVERIFY(!page.clear().isEnabled());
    QCOMPARE(modified.count(), 3);
    // No undo record for any of it.
    QCOMPARE(doc.window.EnableUndo(), false);
}

void tst_PropertyBase::textureFromFileAndClear()
{
    Doc doc;
    QTemporaryDir dir;
    ScriptedDialogSeam seam;
    seam.fileAnswers << writeTexture(dir);
    ProbePage page;
    page.OnSubWindowActivated(&doc.window);
    // Set before reFresh, which enables the button from this flag. QPushButton::click does nothing
    // on a disabled button, so without it no dialog would open.
    doc.seal->bKuoZhanYinNi = true;
    page.reFresh(doc.seal);

    page.other().click();
    QCOMPARE(seam.openRequests.size(), 1);
    QCOMPARE(seam.openRequests[0].caption, QStringLiteral("装入图像..."));
    QCOMPARE(seam.openRequests[0].filter,
             QStringLiteral("图像文件(*.jpg *.png *.bmp *.gif);;JPEG Files(*.jpg);;PNG Files(*.png);;"
                            "BMP Files(*.bmp);;gif Files(*.gif)"));
    QVERIFY(!doc.seal->kuoZhanMap.isNull());

    // A cancelled dialog changes nothing.
    QSignalSpy modified(&doc.window, &CMyMdiSubWindow::docModied);
    // The seam was given a single path and the first click used it up, so this request comes back
    // without a file.
    page.other().click();
    QVERIFY(!doc.seal->kuoZhanMap.isNull());
    QCOMPARE(modified.count(), 0);

    page.clear().click();
    QVERIFY(doc.seal->kuoZhanMap.isNull());
    QVERIFY(!page.clear().isEnabled());
    QCOMPARE(modified.count(), 1);
}

void tst_PropertyBase::builtInTexturesCycle()
{
    Doc doc;
    std::unique_ptr<CSealBase> second(newSeal(ST_SHUIPX));
    ProbePage one;
    ProbePage two;
    one.OnSubWindowActivated(&doc.window);
    two.OnSubWindowActivated(&doc.window);
    one.reFresh(doc.seal);
    two.reFresh(second.get());
    // The counter is static and outlives every page, so this only holds if no earlier test in the
    // run has taken a built-in texture. Put new tests that do so after this one.
    QCOMPARE(PropertyBase::nextZhiWen(), 101);
    QSignalSpy modified(&doc.window, &CMyMdiSubWindow::docModied);
    // One counter for all pages and seals: after the press that took 114 the next
    // press starts again at 101.
    QList<int> next;
    QList<QImage> textures;
    // Press 0 takes 101 and leaves 102; press 13 takes 114 and leaves 115; press 14 finds 115,
    // goes back to 101 and leaves 102 again. Alternating the pages shows that they advance one
    // common counter.
    for (int press = 0; press < 15; ++press) {
        ProbePage &page = press % 2 ? two : one;
        // The slot is called directly, so the result does not depend on whether the button is
        // enabled.
        page.OnChangeZhiWen(false);
        next << PropertyBase::nextZhiWen();
        textures << page.getSeal()->kuoZhanMap;
        QVERIFY(!textures.last().isNull());
        QVERIFY(page.clear().isEnabled());
    }
    const QList<int> expected{102, 103, 104, 105, 106, 107, 108, 109,
                              110, 111, 112, 113, 114, 115, 102};
    QCOMPARE(next, expected);
    // Fourteen different textures, then the first one again.
    for (int i = 1; i < 14; ++i)
        QVERIFY(textures[i] != textures[i - 1]);
    // QImage compares pixels here, so the wrapped press must deliver the same picture, and the
    // next check ties it to the resource file unaltered.
    QCOMPARE(textures[14], textures[0]);
    QCOMPARE(textures[0], QImage(QStringLiteral(":/Simulation/rc/Simulation/101.bmp")));

    // What the first texture does to a round seal, for people to look at.
    doc.seal->bKuoZhanYinNi = true;
    doc.seal->ResetImg();
    const QRectF box = doc.seal->GetSealRect();
    QImage picture(400, 400, QImage::Format_ARGB32);
    picture.fill(Qt::white);
    {
        // The inner block ends the painter before the image is saved.
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        // Painter transforms apply to points in reverse order: the box's corner first moves to the
        // origin, then the result is stretched to 400 by 400. For a box 40 wide, a point 20 from
        // its left edge lands at 20 * 10 = 200.
        painter.scale(400 / box.width(), 400 / box.height());
        painter.translate(-box.topLeft());
        doc.seal->DrawObject(&painter);
    }
    QVERIFY(picture.save(QDir(sealTestOutputDir()).filePath(QStringLiteral("inktexture_101.png"))));
    // One mark per press; setting the flag on the seal directly and drawing it add none.
    QCOMPARE(modified.count(), 15);
}

void tst_PropertyBase::densityAlwaysMarksModified()
{
    Doc doc;
    ProbePage page;
    page.OnSubWindowActivated(&doc.window);
    page.reFresh(doc.seal);
    // Written behind the page's back, so the box still shows 1. Setting the box to 5 is then a
    // change for the spin box, which emits its signal, but not for the seal, and the document must
    // be marked all the same.
    doc.seal->iYinNiMiDu = 5;
    QSignalSpy modified(&doc.window, &CMyMdiSubWindow::docModied);
    page.miDu().setValue(5);
    QCOMPARE(modified.count(), 1);
    QCOMPARE(doc.seal->iYinNiMiDu, 5);
    page.miDu().setValue(9);
    QCOMPARE(doc.seal->iYinNiMiDu, 9);
    QCOMPARE(modified.count(), 2);
    QVERIFY(doc.window.docIsModify());
}

// The page has a window but was never loaded, so each slot has to stop at the missing seal. The
// file slot must do so before it opens the dialog, which the empty request list proves.
void tst_PropertyBase::noSealChangesNothing()
{
    Doc doc;
    ScriptedDialogSeam seam;
    ProbePage page;
    page.OnSubWindowActivated(&doc.window);
    QSignalSpy modified(&doc.window, &CMyMdiSubWindow::docModied);
    // Read and not assumed, because builtInTexturesCycle has moved the counter when the whole
    // suite runs.
    const int counter = PropertyBase::nextZhiWen();
    page.OnChangeMiduNum(4);
    page.OnDingZhi(true);
    page.OnChangeZhiWen(false);
    page.OnSetOtherZhiWen(false);
    page.OnClearZhiWen(false);
    QCOMPARE(modified.count(), 0);
    QCOMPARE(seam.openRequests.size(), 0);
    QCOMPARE(PropertyBase::nextZhiWen(), counter);

    // A seal but no document window: the seal changes, nothing else is called.
    std::unique_ptr<CSealBase> seal(newSeal(ST_YUANG));
    ProbePage lonely;
    lonely.reFresh(seal.get());
    lonely.OnDingZhi(true);
    QVERIFY(seal->bKuoZhanYinNi);
}

void tst_PropertyBase::focusOutFinishesOnlyChangedPage()
{
    ProbePage page;
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    // Not current in the window: nothing to finish.
    page.changed = true;
    QApplication::sendEvent(&page, &out);
    QCOMPARE(page.finishes, 0);

    // The edit flag is still true here, yet the next focus-out finishes nothing, so starting a
    // visit must take a fresh snapshot.
    page.startVisit();
    QApplication::sendEvent(&page, &out);
    QCOMPARE(page.finishes, 0);
    page.changed = true;
    QApplication::sendEvent(&page, &out);
    QCOMPARE(page.finishes, 1);

    // Finished and not edited since: another focus-out finishes nothing more.
    QApplication::sendEvent(&page, &out);
    QCOMPARE(page.finishes, 1);
    // Edited again: the next focus-out records that edit.
    page.changed = true;
    QApplication::sendEvent(&page, &out);
    QCOMPARE(page.finishes, 2);
    // Left by the window: finished once more, then never by a focus-out.
    page.finishVisit();
    // Leaving finishes without asking for a change: the focus-out before it had already reset the
    // flag. A second finishVisit without a new startVisit does nothing, so the count stays at 3.
    QCOMPARE(page.finishes, 3);
    page.changed = true;
    QApplication::sendEvent(&page, &out);
    page.finishVisit();
    QCOMPARE(page.finishes, 3);

    // Through real focus: the page widget itself gives the focus to one of its controls.
    ProbePage focused;
    focused.startVisit();
    focused.changed = true;
    focused.show();
    focused.activateWindow();
    // A widget gets keyboard focus only in an active window, so the test waits for activation
    // before asking for focus.
    QVERIFY(QTest::qWaitForWindowActive(&focused));
    focused.setFocus();
    QTRY_VERIFY(focused.hasFocus());
    // Focus moves to a child of the page, and the page still receives its own focus-out event,
    // which is enough to record the edit.
    focused.miDu().setFocus();
    QTRY_COMPARE(focused.finishes, 1);
}

void tst_PropertyBase::windowOnlyFromNonNull()
{
    ProbePage page;
    QCOMPARE(page.getWnd(), nullptr);
    auto *window = new CMyMdiSubWindow;
    page.OnSubWindowActivated(window);
    QCOMPARE(page.getWnd(), window);
    // QMdiArea reports null when no subwindow is active, so null must not make the page lose its
    // document.
    page.OnSubWindowActivated(nullptr);
    QCOMPARE(page.getWnd(), window);
    // A closed document's window is forgotten, so no page records into its history.
    delete window;
    QCOMPARE(page.getWnd(), nullptr);
}

// The moc include that follows supplies the meta-object code for the Q_OBJECT class declared in
// this .cpp, and the program does not link without it.
SEAL_TEST_MAIN(tst_PropertyBase)
#include "tst_propertybase.moc"
