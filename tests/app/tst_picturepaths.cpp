// Every path that writes into a live item directly, taken as a user takes it in the
// main window (property pages, the quick-settings bar, undo): the page shown
// afterwards equals, within antialiasing, the page drawn anew without seal pictures.
#include "app/CToolBarInMenu.h"
#include "core/CSealBase.h"
#include "core/SealFactory.h"
#include "document/CMyMdiSubWindow.h"
#include "document/CMyScene.h"
#include "property/CSealPropertyDlg.h"
#include "property/mainPage.h"
#include "shellfixture.h"
#include "support/sealtest.h"

#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QScrollBar>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTreeWidget>

#include <functional>

namespace {

struct Shell
{
    Shell()
    {
        shown = main.exposed;
        main.OnNewFile();
        doc = main.getActiveMdiSubWin();
        seal = static_cast<CSealBase *>(createSeal(SEAL_TYPE(24)));
        seal->SetCenterPt(QPointF(60, 60));
        QList<QGraphicsItem *> items{seal};
        doc->getView()->addSealItems(items);
        seal->setSelected(true);
        main.OnSelectionChanged();
        doc->setViewScale(1.0f);
        doc->getView()->horizontalScrollBar()->setValue(0);
        doc->getView()->verticalScrollBar()->setValue(0);
        main.propertyDlg()->show();
        QTest::qWait(20);
    }
    // A property page that still holds the focus while the main window is torn down
    // writes into its seal after the seal was deleted: leave the page first.
    ~Shell()
    {
        if (QWidget *focused = QApplication::focusWidget())
            focused->clearFocus();
    }
    CMyScene *scene() { return doc->getView()->getScene(); }
    // The viewport after the program went idle, when the seals drawn by the frame before
    // are pictured.
    QImage frame()
    {
        QCoreApplication::processEvents();
        for (int slice = 0; slice < 1000 && scene()->pictureCache().hasPending(); ++slice)
            QCoreApplication::processEvents();
        return doc->getView()->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }
    QImage fresh()
    {
        scene()->setPictureCacheEnabled(false);
        const QImage image = frame();
        scene()->setPictureCacheEnabled(true);
        return image;
    }
    // Opens the element page of the seal's node (child of the seal's top node) as a
    // double click on it does.
    QWidget *openNode(int child)
    {
        QTreeWidget *tree = main.propertyDlg()->treePage()->treeWidget();
        QTreeWidgetItem *node = tree->topLevelItem(0)->child(child);
        if (!node)
            return main.propertyDlg()->stack()->currentWidget();
        main.propertyDlg()->treePage()->OnItemDoubleClicked(node, 0);
        return main.propertyDlg()->stack()->currentWidget();
    }

    ShownMainWindow main;
    bool shown = false;
    CMyMdiSubWindow *doc = nullptr;
    CSealBase *seal = nullptr;
};

// Replaces the box's text by typing, key by key.
void typeInto(QWidget *page, const char *name, const QString &text)
{
    auto *box = page->findChild<QAbstractSpinBox *>(QString::fromLatin1(name));
    QVERIFY2(box, name);
    box->setFocus();
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(box, text);
}

int largestDifference(const QImage &a, const QImage &b)
{
    if (a.size() != b.size())
        return 256;
    int largest = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb pa = a.pixel(x, y);
            const QRgb pb = b.pixel(x, y);
            largest = std::max({largest, std::abs(qRed(pa) - qRed(pb)),
                                std::abs(qGreen(pa) - qGreen(pb)), std::abs(qBlue(pa) - qBlue(pb))});
        }
    }
    return largest;
}

constexpr int kEdgeTolerance = 48;

using Path = std::function<void(Shell &)>;

} // namespace

Q_DECLARE_METATYPE(Path)

class TestPicturePaths : public QObject
{
    Q_OBJECT

private slots:
    void directWritesShowAtOnce_data();
    void directWritesShowAtOnce();
};

void TestPicturePaths::directWritesShowAtOnce_data()
{
    QTest::addColumn<Path>("path");
    QTest::newRow("frame page, line width") << Path([](Shell &s) {
        typeInto(s.openNode(0), "kuangLineWidth", QStringLiteral("3"));
    });
    QTest::newRow("text page, character height") << Path([](Shell &s) {
        typeInto(s.openNode(1), "ziHeight", QStringLiteral("9"));
    });
    QTest::newRow("emblem page, width") << Path([](Shell &s) {
        typeInto(s.openNode(6), "width", QStringLiteral("20"));
    });
    QTest::newRow("pattern-line page, count") << Path([](Shell &s) {
        QWidget *page = s.openNode(7);
        typeInto(page, "lineWidth", QStringLiteral("0.5"));
        typeInto(page, "lineNum", QStringLiteral("60"));
    });
    QTest::newRow("quick bar, rotation") << Path([](Shell &s) {
        QSpinBox *box = s.main.quickToolBar()->spinRotate;
        box->setFocus();
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(box, QStringLiteral("35"));
    });
    QTest::newRow("quick bar, noise") << Path([](Shell &s) {
        QSpinBox *box = s.main.quickToolBar()->spinMoHu;
        box->setFocus();
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(box, QStringLiteral("30"));
    });
    QTest::newRow("quick bar, mirror") << Path([](Shell &s) {
        QTest::mouseClick(s.main.quickToolBar()->chkMirror, Qt::LeftButton);
    });
    QTest::newRow("quick bar, negative") << Path([](Shell &s) {
        QTest::mouseClick(s.main.quickToolBar()->chkYang, Qt::LeftButton);
    });
    QTest::newRow("undo after a page visit") << Path([](Shell &s) {
        typeInto(s.openNode(0), "kuangLineWidth", QStringLiteral("3"));
        // Leaving the page records the visit; the seal is drawn with the wide frame.
        s.main.propertyDlg()->OnSubWindowActivated(s.doc);
        s.frame();
        s.frame();
        QVERIFY(s.doc->EnableUndo());
        // The frame page hands over one record per element it edits; the document's
        // undo, as the Undo command gives it, takes them back one by one.
        for (int i = 0; i < 8 && s.doc->EnableUndo(); ++i)
            s.doc->OnUnDo();
        QVERIFY(!s.doc->EnableUndo());
    });
}

void TestPicturePaths::directWritesShowAtOnce()
{
    QFETCH(Path, path);
    Shell shell;
    QVERIFY(shell.shown);
    QVERIFY(shell.doc);
    shell.frame();
    const QImage before = shell.frame();
    QVERIFY(shell.scene()->pictureCache().count() >= 1);
    path(shell);
    QCoreApplication::processEvents();
    const QImage cached = shell.frame();
    const QImage pictured = shell.frame();
    const QImage fresh = shell.fresh();
    QVERIFY2(largestDifference(cached, fresh) <= kEdgeTolerance,
             qPrintable(QString::number(largestDifference(cached, fresh))));
    QVERIFY2(largestDifference(pictured, fresh) <= kEdgeTolerance,
             qPrintable(QString::number(largestDifference(pictured, fresh))));
    // The edit (or its undo) is what the comparison saw.
    if (QByteArray(QTest::currentDataTag()).startsWith("undo"))
        QVERIFY(largestDifference(before, fresh) <= kEdgeTolerance);
    else
        QVERIFY(largestDifference(before, fresh) > kEdgeTolerance);
}

SEAL_TEST_MAIN(TestPicturePaths)
#include "tst_picturepaths.moc"
