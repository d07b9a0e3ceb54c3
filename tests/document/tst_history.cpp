// Edit history: the index rules, what Add discards and in which order records end, the
// undo/redo protocol of a record, and the refresh a record gives its view.
#include "document/CEditRecord.h"
#include "document/CRecordCtrl.h"
#include "document/LabelGraphicsView.h"
#include "support/sealtest.h"

#include <QSignalSpy>
#include <QStringList>

namespace {

// A change of one number that applies itself when made, as the view's commands do:
// the constructor writes the new value and keeps the old one; Operate() exchanges.
class NumberRecord : public CEditRecord
{
public:
    // kept reads *live in the initialiser list, before the body overwrites it. With *live at 0 and
    // value 1, the record ends up holding 0 while the live number is 1.
    NumberRecord(LabelGraphicsView *view, int *live, int value, QStringList *endLog)
        : CEditRecord(view), pLive(live), kept(*live), name(QString::number(value)), log(endLog)
    {
        *pLive = value;
    }
    ~NumberRecord() override
    {
        // A null log is for tests that don't watch record endings. A log that is passed in must
        // outlive the record, since it is written to here.
        if (log)
            log->append(name);
    }
    void Operate() override
    {
        // One exchange serves both directions: live 20 and kept 10 become 10 and 20, and the next
        // call swaps them back. This only works if calls strictly alternate between undo and redo.
        std::swap(*pLive, kept);
        ++operations;
        // This override sends no signal itself, so the base call has to stay for the refresh to
        // happen.
        CEditRecord::Operate();
    }

    int *pLive;
    int kept;
    QString name;
    QStringList *log;
    // Counts exchanges only; the change applied by the constructor is not included.
    int operations = 0;
};

// Every record up to the index is in effect, every later one is not.
bool invariantHolds(const CRecordCtrl &history)
{
    // Index -1 means no record is in effect, and it is the only index allowed when the history is
    // empty.
    if (history.currentIndex() < -1 || history.currentIndex() > history.count() - 1)
        return false;
    // With three records and index 0, record 0 must be done and records 1 and 2 must not be.
    for (int i = 0; i < history.count(); ++i) {
        if (history.recordAt(i)->bDone != (i <= history.currentIndex()))
            return false;
    }
    return true;
}

} // namespace

// Qt Test runs the private slots as tests and pairs indexRules_data with indexRules by name.
// Because Q_OBJECT is used in a .cpp file, the moc include at the end is needed.
class TestHistory : public QObject
{
    Q_OBJECT

private slots:
    void emptyHistory();
    void indexRules_data();
    void indexRules();
    void discardedAndResetRecordsEndLastFirst();
    void recordToggleProtocol();
    void operateRefreshesTheView();
    void undoAfterSaveMarksModifiedAgain();
    void viewEndsItsHistory();
};

void TestHistory::emptyHistory()
{
    CRecordCtrl history;
    QVERIFY(!history.EnableUndo());
    QVERIFY(!history.EnableRedo());
    QVERIFY(!history.Undo());
    QVERIFY(!history.Redo());
    history.Add(nullptr);
    QCOMPARE(history.count(), 0);
    QCOMPARE(history.currentIndex(), -1);
}

// Steps: 'a' makes the next change (values 1, 2, 3, ... in order), 'u' undoes, 'r' redoes.
void TestHistory::indexRules_data()
{
    QTest::addColumn<QString>("steps");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("canUndo");
    QTest::addColumn<bool>("canRedo");
    // The result of the final step alone; a final 'a' counts as true.
    QTest::addColumn<bool>("lastAnswer");

    // Values 1, 2, 3 are made and two undos bring the number back to 1 at index 0. The new change,
    // 4, replaces records 2 and 3, leaving two records and index 1.
    QTest::newRow("three changes, undo two, a new change") << "aaauua" << 4 << 2 << 1 << true << false << true;
    QTest::newRow("then undo twice") << "aaauuauu" << 0 << 2 << -1 << false << true << true;
    QTest::newRow("then undo once") << "aaauuau" << 1 << 2 << 0 << true << true << true;
    QTest::newRow("undo with nothing to undo") << "u" << 0 << 0 << -1 << false << false << false;
    // The third undo is refused, yet both records remain available for redo.
    QTest::newRow("undo past the start") << "aauuu" << 0 << 2 << -1 << false << true << false;
    QTest::newRow("redo at the end") << "aar" << 2 << 2 << 1 << true << false << false;
    QTest::newRow("redo past the end") << "aauurrr" << 2 << 2 << 1 << true << false << false;
    QTest::newRow("undo all and redo all") << "aaauuurrr" << 3 << 3 << 2 << true << false << true;
    QTest::newRow("redo then undo") << "aaurur" << 2 << 2 << 1 << true << false << true;
    QTest::newRow("a change after undoing everything") << "aauua" << 3 << 1 << 0 << true << false << true;
}

void TestHistory::indexRules()
{
    QFETCH(QString, steps);
    int live = 0;
    // Undo never winds this back, so each record in a row has a distinct value.
    int next = 1;
    CRecordCtrl history;
    bool answer = true;
    for (QChar step : steps) {
        if (step == 'a') {
            // The number changes while the record is being constructed, before Add receives it.
            history.Add(new NumberRecord(nullptr, &live, next++, nullptr));
            answer = true;
        } else if (step == 'u') {
            answer = history.Undo();
        } else {
            answer = history.Redo();
        }
        // Checking after every step catches a broken state that later steps would hide from the
        // final comparisons.
        QVERIFY2(invariantHolds(history), qPrintable(QString("after step %1").arg(step)));
    }
    QTEST(live, "value");
    QTEST(history.count(), "count");
    QTEST(history.currentIndex(), "index");
    QTEST(history.EnableUndo(), "canUndo");
    QTEST(history.EnableRedo(), "canRedo");
    QTEST(answer, "lastAnswer");
}

void TestHistory::discardedAndResetRecordsEndLastFirst()
{
    int live = 0;
    QStringList ended;
    {
        // The inner scope destroys the history while ended still exists, so the last check can see
        // what the destructor ended.
        CRecordCtrl history;
        for (int value = 1; value <= 4; ++value)
            history.Add(new NumberRecord(nullptr, &live, value, &ended));
        QVERIFY(history.Undo());
        QVERIFY(history.Undo());
        QVERIFY(history.Undo());
        QCOMPARE(live, 1);
        // Undone records are kept for redo, so nothing has ended yet although three records lie
        // past the index.
        QVERIFY(ended.isEmpty());

        history.Add(new NumberRecord(nullptr, &live, 5, &ended));
        QCOMPARE(ended, QStringList({"4", "3", "2"}));
        QCOMPARE(history.count(), 2);
        // Discarding records 4, 3 and 2 leaves the number alone; their Operate() must not run.
        QCOMPARE(live, 5);

        ended.clear();
        history.Add(new NumberRecord(nullptr, &live, 6, &ended));
        history.Reset();
        QCOMPARE(ended, QStringList({"6", "5", "1"}));
        QCOMPARE(history.count(), 0);
        QCOMPARE(history.currentIndex(), -1);
        QVERIFY(!history.EnableUndo());

        // Adding after a reset starts a fresh history.
        ended.clear();
        history.Add(new NumberRecord(nullptr, &live, 7, &ended));
        QCOMPARE(history.currentIndex(), 0);
    }
    QCOMPARE(ended, QStringList({"7"}));
}

void TestHistory::recordToggleProtocol()
{
    int live = 10;
    NumberRecord record(nullptr, &live, 20, nullptr);
    QVERIFY(record.bDone);
    // The constructor already applied the change, so Redo() is refused and never reaches
    // Operate().
    QVERIFY(!record.Redo());
    QCOMPARE(record.operations, 0);
    QVERIFY(record.Undo());
    QCOMPARE(live, 10);
    QVERIFY(!record.bDone);
    QVERIFY(!record.Undo());
    QCOMPARE(live, 10);
    QVERIFY(record.Redo());
    QCOMPARE(live, 20);
    QVERIFY(record.bDone);
    QCOMPARE(record.operations, 2);
}

void TestHistory::operateRefreshesTheView()
{
    LabelGraphicsView view;
    view.setPageSize(QSizeF(21000, 29700));
    QSignalSpy finished(&view, &LabelGraphicsView::OperateFinish);
    int live = 0;
    auto *record = new NumberRecord(&view, &live, 1, nullptr);
    // Making a record refreshes nothing by itself.
    QCOMPARE(finished.count(), 0);
    QVERIFY(!view.docIsModify());

    view.recordOperate(record);
    QCOMPARE(finished.count(), 1);
    // Cleared so that the next count covers the undo alone.
    finished.clear();

    QVERIFY(view.Undo());
    QCOMPARE(live, 0);
    QVERIFY(view.docIsModify());
    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.at(0).at(0).value<OPerateOb>(), OP_MODIFY);

    // The undo left the flag set; without clearing it, the check after Redo() would pass whatever
    // Redo() did.
    view.setDocModify(false);
    finished.clear();
    QVERIFY(view.Redo());
    QCOMPARE(live, 1);
    QVERIFY(view.docIsModify());
    QCOMPARE(finished.count(), 1);

    // At the end neither direction acts nor refreshes.
    view.setDocModify(false);
    finished.clear();
    QVERIFY(!view.Redo());
    QVERIFY(!view.docIsModify());
    QCOMPARE(finished.count(), 0);
}

void TestHistory::undoAfterSaveMarksModifiedAgain()
{
    LabelGraphicsView view;
    view.setPageSize(QSizeF(21000, 29700));
    int live = 0;
    view.recordOperate(new NumberRecord(&view, &live, 1, nullptr));
    view.recordOperate(new NumberRecord(&view, &live, 2, nullptr));
    view.setDocModify(false); // what a successful save does
    // Clearing the modified flag leaves the history intact, so changes made before a save can
    // still be undone.
    QVERIFY(view.EnableUndo());
    QVERIFY(view.Undo());
    QVERIFY(view.docIsModify());
    QCOMPARE(live, 1);
    QVERIFY(view.EnableRedo());
}

void TestHistory::viewEndsItsHistory()
{
    int live = 0;
    QStringList ended;
    {
        LabelGraphicsView view;
        view.recordOperate(new NumberRecord(&view, &live, 1, &ended));
        view.recordOperate(new NumberRecord(&view, &live, 2, &ended));
        // Leaves record 2 undone, to show that the view ends records on both sides of the index,
        // still last first.
        QVERIFY(view.Undo());
    }
    QCOMPARE(ended, QStringList({"2", "1"}));
}

SEAL_TEST_MAIN(TestHistory)
#include "tst_history.moc"
