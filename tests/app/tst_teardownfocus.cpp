// The main window closed while a box of a property page holds the focus and a typed value
// waits: the page's last writes land in no deleted seal or document (run under the
// sanitizers, a write after free aborts).
#include "core/CSealBase.h"
#include "core/SealFactory.h"
#include "document/CMyMdiSubWindow.h"
#include "property/CSealPropertyDlg.h"
#include "property/mainPage.h"
#include "shellfixture.h"
#include "support/sealtest.h"

#include <QAbstractSpinBox>
#include <QStackedWidget>
#include <QTreeWidget>

class TestTeardownFocus : public QObject
{
    Q_OBJECT
private slots:
    void closeWithFocusOnPage_data();
    void closeWithFocusOnPage();
};

void TestTeardownFocus::closeWithFocusOnPage_data()
{
    QTest::addColumn<int>("node");
    QTest::addColumn<QString>("box");
    QTest::addColumn<bool>("pageFocused");
    QTest::newRow("frame page, line width") << 0 << QStringLiteral("kuangLineWidth") << false;
    QTest::newRow("pattern-line page, count") << 7 << QStringLiteral("lineNum") << false;
    QTest::newRow("frame page itself focused") << 0 << QStringLiteral("kuangLineWidth") << true;
}

void TestTeardownFocus::closeWithFocusOnPage()
{
    QFETCH(int, node);
    QFETCH(QString, box);
    QFETCH(bool, pageFocused);
    auto *main = new ShownMainWindow;
    QVERIFY(main->exposed);
    main->OnNewFile();
    CMyMdiSubWindow *doc = main->getActiveMdiSubWin();
    QVERIFY(doc);
    auto *seal = static_cast<CSealBase *>(createSeal(ST_YUANG));
    seal->SetCenterPt(QPointF(60, 60));
    putOnPage(doc, {seal});
    seal->setSelected(true);
    main->OnSelectionChanged();
    main->propertyDlg()->show();
    QTest::qWait(20);
    QTreeWidget *tree = main->propertyDlg()->treePage()->treeWidget();
    QTreeWidgetItem *item = tree->topLevelItem(0)->child(node);
    QVERIFY(item);
    main->propertyDlg()->treePage()->OnItemDoubleClicked(item, 0);
    QWidget *page = main->propertyDlg()->stack()->currentWidget();
    auto *spin = page->findChild<QAbstractSpinBox *>(box);
    QVERIFY(spin);
    main->propertyDlg()->activateWindow();
    spin->setFocus();
    QTest::keyClick(spin, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(spin, QStringLiteral("7"));
    // The typed value is on the seal, the page's visit not yet finished.
    QVERIFY(QApplication::focusWidget() && spin->isAncestorOf(QApplication::focusWidget()));
    if (pageFocused) {
        page->setFocusPolicy(Qt::StrongFocus);
        page->setFocus();
        QCOMPARE(QApplication::focusWidget(), page);
    }
    delete main;
    QCoreApplication::processEvents();
}

SEAL_TEST_MAIN(TestTeardownFocus)
#include "tst_teardownfocus.moc"
