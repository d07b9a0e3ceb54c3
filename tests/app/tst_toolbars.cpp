// The quick-settings bar, the font, zoom and colour bar and the drawing-item bar.
#include "app/CToolBar2.h"
#include "app/CToolBarInMenu.h"
#include "app/ExpandPane1.h"
#include "app/MyColorBtn.h"
#include "core/SealFactory.h"
#include "core/SealItemList.h"
#include "document/CMyMdiSubWindow.h"
#include "document/DialogSeam.h"
#include "document/LabelGraphicsView.h"
#include "seals/CShuiPXSeal.h"
#include "seals/CYuanGSeal.h"
#include "seals/CZhuHeSeal.h"
#include "support/sealtest.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFontComboBox>
#include <QFontDatabase>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>

#include <limits>

namespace {
// A window with the given items on its page, the first of them selected.
CYuanGSeal *sealOnPage(CMyMdiSubWindow &window)
{
    // The pointer stays usable by the caller for as long as the window keeps the item on its page.
    auto *seal = new CYuanGSeal();
    QList<QGraphicsItem *> items{seal};
    window.getView()->addSealItems(items);
    seal->setSelected(true);
    // Cleared last, so that a later docIsModify() reports what the test did and not this
    // preparation.
    window.setDocModidy(false);
    return seal;
}

// The seven controls that the bar enables and disables together. The labels are left out because
// they stay enabled even without an item.
QList<QWidget *> inputs(CToolBarInMenu &bar)
{
    return {bar.spinRotate, bar.spinMoHu, bar.chkYang, bar.chkStar,
            bar.chkIcon,    bar.chkMirror, bar.chkEmboss};
}

// A failed QVERIFY returns from this helper only: the failure is recorded, but the calling test
// goes on with its next picture.
void savePng(QWidget &w, const QString &name)
{
    w.adjustSize();
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QVERIFY(w.grab().save(QDir(sealTestOutputDir()).filePath(name)));
}
} // namespace

// Drives three tool bars without a main window: the tests call the bars' slots directly, then read
// back widgets, emitted signals and seal fields. The quick bar is loaded from a window or an item,
// and from then on its controls write straight into that item. It does not watch the item, so a
// change made elsewhere shows only after another load.
class TestToolBars : public QObject
{
    Q_OBJECT

private slots:
    void quickBarAtStart();
    void quickBarLoadShowsWithoutWriting_data();
    void quickBarLoadShowsWithoutWriting();
    void quickBarDisabledWithoutSingleItem_data();
    void quickBarDisabledWithoutSingleItem();
    void quickBarWritesIntoItem();
    void quickBarStarOnItemWithoutEmblem();
    void quickBarEmboss();
    void zoomList();
    void zoomFollowsWindow();
    void colourSwatch();
    void onlyChineseFilter();
    void drawingItemBar();
    void renderBars();
};

void TestToolBars::quickBarAtStart()
{
    CToolBarInMenu bar;
    QCOMPARE(bar.lblRotate->text(), QStringLiteral("旋转角:"));
    QCOMPARE(bar.lblMoHu->text(), QStringLiteral("模糊度:"));
    QCOMPARE(bar.spinRotate->minimum(), -999);
    QCOMPARE(bar.spinRotate->maximum(), 999);
    QCOMPARE(bar.spinMoHu->minimum(), 0);
    QCOMPARE(bar.spinMoHu->maximum(), 99);
    QStringList texts;
    for (QCheckBox *c : {bar.chkYang, bar.chkStar, bar.chkIcon, bar.chkMirror, bar.chkEmboss}) {
        texts << c->text();
        QVERIFY(!c->isChecked());
    }
    QCOMPARE(texts, QStringList({"阳章", "五星", "图符", "镜像", "浮雕"}));
    for (QWidget *w : inputs(bar))
        QVERIFY(!w->isEnabled());
    QVERIFY(bar.lblRotate->isEnabled());
}

void TestToolBars::quickBarLoadShowsWithoutWriting_data()
{
    QTest::addColumn<double>("rotate");
    QTest::addColumn<int>("noise");
    QTest::addColumn<int>("shownRotate");
    QTest::addColumn<int>("shownNoise");
    QTest::newRow("12.5 degrees truncated") << 12.5 << 0 << 12 << 0;
    QTest::newRow("negative truncated toward zero") << -12.7 << 5 << -12 << 5;
    QTest::newRow("beyond the range") << 2000.0 << 100 << 999 << 99;
    QTest::newRow("below the range") << -1500.0 << 1 << -999 << 1;
    QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << 0 << 0 << 0;
}

void TestToolBars::quickBarLoadShowsWithoutWriting()
{
    QFETCH(double, rotate);
    QFETCH(int, noise);
    QFETCH(int, shownRotate);
    QFETCH(int, shownNoise);
    CMyMdiSubWindow window;
    CYuanGSeal *seal = sealOnPage(window);
    seal->dRotate = rotate;
    seal->SetNoice(noise);
    seal->bYangSeal = true;
    seal->bMirror = true;
    CToolBarInMenu bar;
    bar.spinRotate->setEnabled(true);
    // With 77 in the box, the load has to change the value. A spin box signals such a change,
    // which is the moment a load could write back into the seal.
    bar.spinRotate->setValue(77); // another value before the load
    bar.OnSubWindowActivated(&window);
    QCOMPARE(bar.spinRotate->value(), shownRotate);
    QCOMPARE(bar.spinMoHu->value(), shownNoise);
    QVERIFY(bar.chkYang->isChecked());
    QVERIFY(bar.chkMirror->isChecked());
    QCOMPARE(bar.chkIcon->isChecked(), seal->sealIcon.bHasIcon);
    QVERIFY(!bar.chkEmboss->isChecked());
    for (QWidget *w : inputs(bar))
        QVERIFY(w->isEnabled());
    // The seal must keep its exact angle: in the first row the box shows 12 while dRotate stays
    // 12.5. Writing the shown value back would lose the fraction and mark the document as
    // modified.
    QCOMPARE(seal->dRotate, rotate);
    QCOMPARE(seal->iNoice, noise);
    QVERIFY(!window.docIsModify());
}

void TestToolBars::quickBarDisabledWithoutSingleItem_data()
{
    QTest::addColumn<int>("selection");
    QTest::newRow("nothing selected") << 0;
    QTest::newRow("several items") << 2;
    // -1 is a marker used by this test only: two items joined into one group. The group is a
    // single selected object, yet the bar must stay disabled for it.
    QTest::newRow("one group") << -1;
}

void TestToolBars::quickBarDisabledWithoutSingleItem()
{
    QFETCH(int, selection);
    CMyMdiSubWindow window;
    CYuanGSeal *seal = sealOnPage(window);
    seal->dRotate = 30;
    CToolBarInMenu bar;
    // A normal load first, so that the 30 checked at the end is known to be a value kept from an
    // earlier item.
    bar.OnSubWindowActivated(&window);
    QCOMPARE(bar.spinRotate->value(), 30);

    seal->setSelected(false);
    if (selection == 2) {
        auto *line = new CShuiPXSeal();
        QList<QGraphicsItem *> items{line};
        window.getView()->addSealItems(items);
        line->setSelected(true);
        seal->setSelected(true);
    } else if (selection == -1) {
        seal->setSelected(true);
        auto *line = new CShuiPXSeal();
        QList<QGraphicsItem *> items{line};
        window.getView()->addSealItems(items);
        line->setSelected(true);
        window.OnZuHeSeal();
        // Makes sure that the window does report the group as its single selection. The disabled
        // controls then follow from the kind of item, not from an empty selection.
        QVERIFY(dynamic_cast<CZhuHeSeal *>(window.getCurSelectSingleSeal()));
    }
    bar.OnSubWindowActivated(&window);
    for (QWidget *w : inputs(bar))
        QVERIFY(!w->isEnabled());
    QCOMPARE(bar.spinRotate->value(), 30); // keeps what it showed
}

void TestToolBars::quickBarWritesIntoItem()
{
    CMyMdiSubWindow window;
    CYuanGSeal *seal = sealOnPage(window);
    // Set before the load, so that chkIcon starts checked and its click below switches the emblem
    // off. It is also needed for the star, which is not stored on an item without an emblem.
    seal->sealIcon.bHasIcon = true;
    CToolBarInMenu bar;
    bar.OnSubWindowActivated(&window);
    // The starting values are read rather than assumed, so the checks hold whatever defaults a new
    // seal has.
    const bool yang = seal->bYangSeal;
    const bool star = seal->sealIcon.bStarIcon;

    bar.spinRotate->setValue(45);
    QCOMPARE(seal->dRotate, 45.0);
    QVERIFY(window.docIsModify());
    bar.spinMoHu->setValue(30);
    QCOMPARE(seal->iNoice, 30);
    bar.chkYang->click();
    QCOMPARE(seal->bYangSeal, !yang);
    bar.chkMirror->click();
    QVERIFY(seal->bMirror);
    // The star has to come before the emblem switch: once bHasIcon is false, a click on chkStar no
    // longer changes bStarIcon.
    bar.chkStar->click();
    QCOMPARE(seal->sealIcon.bStarIcon, !star);
    bar.chkIcon->click();
    QVERIFY(!seal->sealIcon.bHasIcon);
    // No undo record: the history has nothing to take back.
    QVERIFY(!window.EnableUndo());

    // A drawing item loads and takes the same fields.
    auto *line = new CShuiPXSeal();
    QList<QGraphicsItem *> items{line};
    window.getView()->addSealItems(items);
    // The item is handed over directly, without being selected, and the next edit lands in it.
    bar.OnCurSelectedSeal(line);
    for (QWidget *w : inputs(bar))
        QVERIFY(w->isEnabled());
    bar.spinRotate->setValue(-90);
    QCOMPARE(line->dRotate, -90.0);
}

void TestToolBars::quickBarStarOnItemWithoutEmblem()
{
    CMyMdiSubWindow window;
    CYuanGSeal *seal = sealOnPage(window);
    seal->sealIcon.bHasIcon = false;
    seal->sealIcon.bStarIcon = false;
    CToolBarInMenu bar;
    bar.OnSubWindowActivated(&window);
    // The click checks the box, but the item refuses the star because it has no emblem. The
    // document still counts as modified, and only the reload below brings the box back in line
    // with the item.
    bar.chkStar->click();
    QVERIFY(!seal->sealIcon.bStarIcon);
    QVERIFY(window.docIsModify());
    bar.OnSubWindowActivated(&window);
    QVERIFY(!bar.chkStar->isChecked());
}

void TestToolBars::quickBarEmboss()
{
    QTemporaryDir dir;
    const QString picture = dir.filePath("emboss.png");
    QImage img(40, 40, QImage::Format_RGB32);
    img.fill(Qt::black);
    QVERIFY(img.save(picture));

    const QString emblem = dir.filePath("emblem.png");
    QImage emblemImg(24, 24, QImage::Format_RGB32);
    emblemImg.fill(QColor(200, 0, 0));
    QVERIFY(emblemImg.save(emblem));

    CMyMdiSubWindow window;
    CYuanGSeal *seal = sealOnPage(window);
    seal->sealIcon.LoadIconBmp(emblem);
    seal->sealIcon.bStarIcon = true;
    // Streams the seal as it is at the moment of each call. Comparing the bytes covers whatever
    // the stream writes, beyond the few fields checked by name.
    const auto bytesOf = [seal] {
        QByteArray bytes;
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out << QList<QGraphicsItem *>{seal};
        return bytes;
    };
    // Taken after the emblem and star are set, since this is the state that switching the emboss
    // off has to restore.
    const QByteArray before = bytesOf();
    CToolBarInMenu bar;
    bar.OnSubWindowActivated(&window);

    // Stands in for the file dialogs: it records each request and gives out the queued answers.
    // With nothing queued, a request counts as cancelled.
    ScriptedDialogSeam seam;
    // Cancelled dialog: nothing changes.
    bar.chkEmboss->click();
    QCOMPARE(seam.openRequests.size(), 1);
    QCOMPARE(seam.openRequests[0].caption, QStringLiteral("装入图像..."));
    QCOMPARE(seam.openRequests[0].filter,
             QStringLiteral("图像文件(*.jpg *.png *.bmp *.gif);;JPEG Files(*.jpg);;PNG Files(*.png);;"
                            "BMP Files(*.bmp);;gif Files(*.gif)"));
    QVERIFY(!seal->bEmboss);
    QVERIFY(!window.docIsModify());

    seam.fileAnswers << picture;
    bar.chkEmboss->click();
    QVERIFY(seal->bEmboss);
    QVERIFY(seal->sealIcon.bHasIcon);
    // The picture takes the emblem's place, so the star flag goes off although the seal still has
    // an icon.
    QVERIFY(!seal->sealIcon.bStarIcon);
    QVERIFY(window.docIsModify());
    QVERIFY(bar.chkIcon->isEnabled()); // the bar does not reload itself

    // The reload brings the embossed state into the controls: chkIcon is now disabled, while star,
    // mirror and emboss stay usable.
    bar.OnSubWindowActivated(&window);
    QVERIFY(!bar.chkIcon->isEnabled());
    QVERIFY(bar.chkStar->isEnabled());
    QVERIFY(bar.chkMirror->isEnabled());
    QVERIFY(bar.chkEmboss->isChecked());

    // Gives the later comparisons their meaning: had embossing left the bytes alone, finding them
    // equal again would prove nothing.
    QVERIFY(bytesOf() != before);

    // Off again: no dialog, and the seal has its own emblem back, byte for byte.
    bar.chkEmboss->click();
    // Still two requests, the cancelled one and the answered one: switching off asks for no file.
    QCOMPARE(seam.openRequests.size(), 2);
    QVERIFY(!seal->bEmboss);
    QVERIFY(seal->sealIcon.bStarIcon);
    QCOMPARE(seal->sealIcon.iconImage.pixelColor(5, 5), QColor(200, 0, 0));
    QCOMPARE(bytesOf(), before);

    // A second round trip behaves the same: nothing of the first emboss picture stays.
    seam.fileAnswers << picture;
    bar.chkEmboss->click();
    bar.OnSubWindowActivated(&window);
    bar.chkEmboss->click();
    QCOMPARE(bytesOf(), before);
}

void TestToolBars::zoomList()
{
    CToolBar2 bar;
    QStringList entries;
    for (int i = 0; i < bar.pScaleBox->count(); ++i)
        entries << bar.pScaleBox->itemText(i);
    QCOMPARE(entries, QStringList({"25%", "50%", "75%", "100%", "150%", "175%", "200%", "250%",
                                   "275%", "300%", "325%", "350%", "375%", "400%", "425%", "450%",
                                   "500%", "525%", "550%", "575%", "600%", "700%", "800%", "900%",
                                   "1000%"}));
    QCOMPARE(bar.pScaleBox->currentText(), QStringLiteral("25%"));
    QVERIFY(!bar.pScaleBox->isEnabled());
    QCOMPARE(bar.pScaleBox->toolTip(), QStringLiteral("视图比例"));
    QCOMPARE(bar.pOnlyChinese->text(), QStringLiteral("仅中文"));

    QSignalSpy scale(&bar, &CToolBar2::changeScaleValue);
    // The factor is the entry's percentage divided by 100: index 4 is "150%" and sends 1.5, index
    // 24 is the last entry, "1000%", and sends 10.
    bar.pScaleBox->setCurrentIndex(4);
    QCOMPARE(scale.size(), 1);
    QCOMPARE(scale[0][0].toFloat(), 1.5f);
    bar.pScaleBox->setCurrentIndex(24);
    QCOMPARE(scale[1][0].toFloat(), 10.0f);
    // Choosing the entry that is already current sends nothing, so the count stays at 2.
    bar.pScaleBox->setCurrentIndex(24);
    QCOMPARE(scale.size(), 2);
}

void TestToolBars::zoomFollowsWindow()
{
    CToolBar2 bar;
    QSignalSpy scale(&bar, &CToolBar2::changeScaleValue);
    CMyMdiSubWindow window;
    bar.OnSubWindowActivated(&window);
    QVERIFY(bar.pScaleBox->isEnabled());
    QCOMPARE(bar.pScaleBox->currentText(), QStringLiteral("100%"));
    // Activation moved the list from its initial 25% to the window's 100%, and that change of
    // entry sends the factor once.
    QCOMPARE(scale.size(), 1);
    QCOMPARE(scale[0][0].toFloat(), 1.0f);

    // No entry for 125 %: the list keeps its entry and sends nothing.
    window.setViewScale(1.25f);
    bar.OnSubWindowActivated(&window);
    QCOMPARE(bar.pScaleBox->currentText(), QStringLiteral("100%"));
    QCOMPARE(scale.size(), 1);

    window.setViewScale(2.75f);
    bar.OnSubWindowActivated(&window);
    QCOMPARE(bar.pScaleBox->currentText(), QStringLiteral("275%"));

    // Without a window the list is disabled but keeps the last entry.
    bar.OnSubWindowActivated(nullptr);
    QVERIFY(!bar.pScaleBox->isEnabled());
    QCOMPARE(bar.pScaleBox->currentText(), QStringLiteral("275%"));
}

void TestToolBars::colourSwatch()
{
    CToolBar2 bar;
    QCOMPARE(bar.getColor(), QColor(255, 0, 0));
    QCOMPARE(bar.pColorBtn->button()->size(), QSize(22, 22));
    QCOMPARE(bar.pColorBtn->toolTip(), QStringLiteral("设置印章颜色"));
    // The style sheet takes only red, green and blue. The alpha of 100 does not show on the button
    // but must survive in getColor().
    bar.setColor(QColor(0, 0, 255, 100));
    QCOMPARE(bar.pColorBtn->button()->styleSheet(),
             QStringLiteral("border:1px solid #000000;background-color: rgb(0,0,255); "));
    QCOMPARE(bar.getColor().alpha(), 100);
    QSignalSpy colour(&bar, &CToolBar2::changeColor);
    bar.pColorBtn->button()->click();
    QCOMPARE(colour.size(), 1);
}

void TestToolBars::onlyChineseFilter()
{
    CToolBar2 bar;
    const QStringList chinese = QFontDatabase::families(QFontDatabase::SimplifiedChinese);
    const int all = bar.pFontBox->count();
    QSignalSpy listFont(&bar, &CToolBar2::onChangeListFont);
    bar.pOnlyChinese->click();
    QVERIFY(bar.isFontOnlyChinese());
    QCOMPARE(listFont.size(), 1);
    QCOMPARE(listFont[0][0].toBool(), true);
    // An upper bound, because the box may list fewer families than the database. With no Chinese
    // font installed both sides are 0 and the loop below does not run.
    QVERIFY(bar.pFontBox->count() <= chinese.size());
    for (int i = 0; i < bar.pFontBox->count(); ++i)
        QVERIFY2(chinese.contains(bar.pFontBox->itemText(i)), qPrintable(bar.pFontBox->itemText(i)));
    bar.pOnlyChinese->click();
    QCOMPARE(listFont[1][0].toBool(), false);
    QCOMPARE(bar.pFontBox->count(), all);
}

void TestToolBars::drawingItemBar()
{
    ExpandPane1 bar;
    const QList<QAction *> actions = bar.paneActions();
    QCOMPARE(actions.size(), 16);
    QCOMPARE(bar.actions(), actions);
    const QStringList tips{"水平线", "垂直线", "斜线",     "弧线",     "圆",       "矩形",
                           "圆角矩形", "切角矩形", "三角形", "棱形",     "水平文字", "环排文字",
                           "任意文字", "五星",   "表格",   "从文件导入图像"};
    QSignalSpy create(&bar, &ExpandPane1::CreateObject);
    QSignalSpy image(&bar, &ExpandPane1::loadImgForSeal);
    for (int i = 0; i < 16; ++i) {
        QCOMPARE(actions[i]->toolTip(), tips[i]);
        // An action's own text may be empty; if it has one, it must match the tool tip.
        QVERIFY(actions[i]->text().isEmpty() || actions[i]->text() == tips[i]);
        QVERIFY(!actions[i]->isCheckable());
        QCOMPARE(actions[i]->icon().pixmap(22, 22).size(), QSize(22, 22));
        actions[i]->trigger();
    }
    QCOMPARE(create.size(), 15);
    // The actions follow the order of the item kinds, starting at 25: the first action sends 25
    // and the fifteenth 39. Moving or inserting an action breaks this match. The sixteenth asks
    // for an image through its own signal.
    for (int i = 0; i < 15; ++i)
        QCOMPARE(create[i][0].value<SEAL_TYPE>(), SEAL_TYPE(25 + i));
    QCOMPARE(image.size(), 1);
    QVERIFY(bar.isFloatable());
    QVERIFY(bar.isMovable());
}

// Writes three pictures to the test output folder for viewing. Nothing about their content is
// checked, only that the bars appear and the files are saved.
void TestToolBars::renderBars()
{
    CMyMdiSubWindow window;
    CYuanGSeal *seal = sealOnPage(window);
    seal->dRotate = 15;
    CToolBarInMenu quick;
    quick.OnSubWindowActivated(&window);
    savePng(quick, "toolbar_quick.png");
    CToolBar2 font;
    font.setColor(QColor(0, 0, 200));
    font.OnSubWindowActivated(&window);
    savePng(font, "toolbar_font.png");
    ExpandPane1 pane;
    pane.setOrientation(Qt::Vertical);
    savePng(pane, "toolbar_items.png");
}

SEAL_TEST_MAIN(TestToolBars)
#include "tst_toolbars.moc"
