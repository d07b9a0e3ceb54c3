// Runs every fuzz target over its generated starting inputs and over the inputs kept in
// tests/fuzz/regressions/<target>/ (inputs that once found a fault), in ordinary builds.
// A target aborts on a fault, which fails this test with the row naming the input.
#include "fuzz/fuzzseeds.h"
#include "fuzz/fuzzsupport.h"
#include "support/sealtest.h"

#include <QDir>
#include <QFile>

namespace {
using Target = int (*)(const uint8_t *, size_t);

// Has to know every name in fuzzTargetNames; a missing one gives null, which replay reports as a
// failed row.
Target targetNamed(const QString &name)
{
    if (name == QLatin1String("itemlist"))
        return sealFuzzItemList;
    if (name == QLatin1String("docfile"))
        return sealFuzzDocFile;
    if (name == QLatin1String("picture"))
        return sealFuzzPicture;
    return nullptr;
}
} // namespace

class TestFuzzRegressions : public QObject
{
    Q_OBJECT
private slots:
    void replay_data();
    void replay();
    void everyKeptInputBelongsToATarget();
};

void TestFuzzRegressions::replay_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<QByteArray>("input");
    for (const QString &target : fuzzTargetNames()) {
        const auto seeds = fuzzSeeds(target);
        // A target without generated inputs would pass with nothing run, so an empty list is a
        // failure.
        QVERIFY2(!seeds.isEmpty(), qPrintable(target));
        for (const auto &seed : seeds)
            QTest::addRow("%s seed %s", qPrintable(target), qPrintable(seed.first)) << target << seed.second;
        const QDir kept(QStringLiteral(SEAL_FUZZ_REGRESSIONS) + QLatin1Char('/') + target);
        for (const QString &name : kept.entryList(QDir::Files, QDir::Name)) {
            // The folder's own description is no input.
            if (name == QLatin1String("README.md"))
                continue;
            QFile file(kept.filePath(name));
            // A failed check here returns from the data function, so an unreadable kept file is
            // reported and not silently left out.
            QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
            QTest::addRow("%s kept %s", qPrintable(target), qPrintable(name)) << target << file.readAll();
        }
    }
}

void TestFuzzRegressions::replay()
{
    QFETCH(QString, target);
    QFETCH(QByteArray, input);
    const Target run = targetNamed(target);
    QVERIFY(run);
    // The array stays alive in the local variable during the call, so the target can read straight
    // from it. An input of size 0 is passed on like the others.
    QCOMPARE(run(reinterpret_cast<const uint8_t *>(input.constData()), size_t(input.size())), 0);
}

// replay_data looks only into folders named after targets, so inputs under a misspelt folder name
// would never run. This catches such a folder, and also a wrong or missing root path, which would
// otherwise just list as empty.
void TestFuzzRegressions::everyKeptInputBelongsToATarget()
{
    const QDir root(QStringLiteral(SEAL_FUZZ_REGRESSIONS));
    QVERIFY(root.exists());
    for (const QString &folder : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        QVERIFY2(fuzzTargetNames().contains(folder), qPrintable(folder));
}

SEAL_TEST_MAIN(TestFuzzRegressions)
#include "tst_fuzzregressions.moc"
