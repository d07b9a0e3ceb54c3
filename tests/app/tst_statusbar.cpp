// The status bar: start state, number formats, saved state, printer name and the
// document and no-document states.
#include "app/MainWindow.h"
#include "app/QCustomStatusBar.h"
#include "document/CMyMdiSubWindow.h"
#include "shellfixture.h"
#include "support/sealtest.h"

#include <QLabel>

// Compares the texts and colours of the status bar's numbered label slots, on a bare bar and
// inside a shown main window. The slots change content with the state: 0 and 1 hold company and
// product until a mouse position takes their place, and 3 holds the web address until a save state
// does. Cases on a bare bar build their own, so they share nothing. The window case depends on its
// order of calls: create a document, size it, show it, move the mouse, modify, close, with each
// check resting on the step before.
class TestStatusBar : public QObject
{
    Q_OBJECT

private slots:
    void startState();
    void pageSize_data();
    void pageSize();
    void mousePos_data();
    void mousePos();
    void saveStatus();
    void documentStateAndBack();
    void printerName();
};

void TestStatusBar::startState()
{
    QCustomStatusBar bar;
    QVERIFY(!bar.isSizeGripEnabled());
    QCOMPARE(bar.texts[0]->text(), QStringLiteral("江屿青禾应用软件公司"));
    QCOMPARE(bar.texts[1]->text(), QStringLiteral("墨钤工坊13.0"));
    QCOMPARE(bar.texts[3]->text(), QCustomStatusBar::productWebAddress());
    QVERIFY(bar.texts[2]->text().isEmpty());
    QVERIFY(bar.texts[4]->text().isEmpty());
    QCOMPARE(bar.languageLabel->text(), QStringLiteral("简体中文"));
    QCOMPARE(bar.texts[0]->styleSheet(), QStringLiteral("color:red;"));
    QCOMPARE(bar.texts[2]->styleSheet(), QStringLiteral("color:blue;"));
    QCOMPARE(bar.texts[3]->styleSheet(), QStringLiteral("color:green;"));
    QVERIFY(!bar.pictures[0]->pixmap().isNull());
    QCOMPARE(bar.pictures[0]->pixmap().size(), QSize(22, 22));
}

void TestStatusBar::pageSize_data()
{
    QTest::addColumn<QSizeF>("size");
    QTest::addColumn<QString>("text");
    // Sizes come in hundredths of a millimetre: 21000 gives 210.00. Each number is padded on the
    // left to seven characters before its unit.
    QTest::newRow("A4") << QSizeF(21000, 29700) << " 210.00mm x  297.00mm";
    QTest::newRow("small") << QSizeF(5050, 999) << "  50.50mm x    9.99mm";
    QTest::newRow("wide") << QSizeF(123456, 100) << "1234.56mm x    1.00mm";
}

void TestStatusBar::pageSize()
{
    QFETCH(QSizeF, size);
    QFETCH(QString, text);
    QCustomStatusBar bar;
    bar.setPageSizeText(size);
    QCOMPARE(bar.texts[2]->text(), text);
}

void TestStatusBar::mousePos_data()
{
    QTest::addColumn<QPointF>("pos");
    QTest::addColumn<QString>("x");
    QTest::addColumn<QString>("y");
    QTest::newRow("positive") << QPointF(12345, 6789) << " 123.45mm" << "  67.89mm";
    // The minus sign uses one of the seven places, so -250 becomes -2.50 behind two spaces.
    QTest::newRow("negative") << QPointF(-250, 0) << "  -2.50mm" << "   0.00mm";
    QTest::newRow("1000 mm and more") << QPointF(123456, 100000) << "1234.56mm" << "1000.00mm";
}

void TestStatusBar::mousePos()
{
    QFETCH(QPointF, pos);
    QFETCH(QString, x);
    QFETCH(QString, y);
    QCustomStatusBar bar;
    bar.setMousePos(pos);
    QCOMPARE(bar.texts[0]->text(), x);
    QCOMPARE(bar.texts[1]->text(), y);
}

void TestStatusBar::saveStatus()
{
    QCustomStatusBar bar;
    // Unsaved goes first: a new bar already has slot 3 in green, so the green checked at the end
    // must come from the second call.
    bar.setSaveStatus(false);
    QCOMPARE(bar.texts[3]->text(), QStringLiteral("Modied!"));
    QCOMPARE(bar.texts[3]->styleSheet(), QStringLiteral("color:red;"));
    bar.setSaveStatus(true);
    QCOMPARE(bar.texts[3]->text(), QStringLiteral("Saved!"));
    QCOMPARE(bar.texts[3]->styleSheet(), QStringLiteral("color:green;"));
}

void TestStatusBar::documentStateAndBack()
{
    ShownMainWindow window;
    QCustomStatusBar *bar = window.customStatusBar();
    window.OnNewFile();
    CMyMdiSubWindow *doc = window.getActiveMdiSubWin();
    doc->setPageSize(QSizeF(21000, 29700));
    bar->showDocStatus(doc);
    // The zero position shown on entering the document state has no padding, unlike setMousePos,
    // which writes a zero as "   0.00mm".
    QCOMPARE(bar->texts[0]->text(), QStringLiteral("0.00mm"));
    QCOMPARE(bar->texts[1]->text(), QStringLiteral("0.00mm"));
    QCOMPARE(bar->texts[0]->minimumWidth(), 70);
    QCOMPARE(bar->texts[2]->text(), QStringLiteral(" 210.00mm x  297.00mm"));
    QCOMPARE(bar->texts[3]->text(), QStringLiteral("Saved!"));

    // The view reports the mouse; the bar shows it.
    emit doc->MouseAtPageMove(QPointF(12345, 6789));
    QCOMPARE(bar->texts[0]->text(), QStringLiteral(" 123.45mm"));

    doc->setDocModidy(true);
    QCOMPARE(bar->texts[3]->text(), QStringLiteral("Modied!"));
    // Closing the last document: product information again, the last colours and page kept.
    doc->getView()->setDocModify(false);
    // Turns slot 3 red by hand while the document's own flag is clear. The red still found after
    // closing shows that the product information replaces the text but not the style sheet.
    bar->setSaveStatus(false);
    window.midArea()->closeAllSubWindows();
    QVERIFY(!window.getActiveMdiSubWin());
    QCOMPARE(bar->texts[0]->text(), QStringLiteral("江屿青禾应用软件公司"));
    QCOMPARE(bar->texts[3]->text(), QCustomStatusBar::productWebAddress());
    QCOMPARE(bar->texts[3]->styleSheet(), QStringLiteral("color:red;"));
    QCOMPARE(bar->texts[2]->text(), QStringLiteral(" 210.00mm x  297.00mm"));
}

void TestStatusBar::printerName()
{
    QCustomStatusBar bar;
    bar.setPrinterName(QStringLiteral("P1"), false);
    QCOMPARE(bar.printerName(), QStringLiteral("P1"));
    // With false the name is stored but slot 4 stays empty; true also shows it.
    QVERIFY(bar.texts[4]->text().isEmpty());
    bar.setPrinterName(QStringLiteral("P2"), true);
    QCOMPARE(bar.texts[4]->text(), QStringLiteral("P2"));
}

SEAL_TEST_MAIN(TestStatusBar)
#include "tst_statusbar.moc"
