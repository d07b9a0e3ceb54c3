#ifndef SEALTEST_H
#define SEALTEST_H

#include <QApplication>
#include <QString>
#include <QTest>

// Prepares a test binary the way the program prepares itself (font substitutes).
void initSealTestEnvironment();

// Folder for pictures a test renders for people to look at (created on demand):
// $SEAL_TEST_OUTPUT, or "test-output" in the working folder.
QString sealTestOutputDir();

// QTEST_MAIN with the program's font substitutes registered before the first test.
#define SEAL_TEST_MAIN(TestObject)                                                        \
    int main(int argc, char *argv[])                                                      \
    {                                                                                     \
        QApplication app(argc, argv);                                                     \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                          \
        initSealTestEnvironment();                                                        \
        TestObject tc;                                                                    \
        QTEST_SET_MAIN_SOURCE_PATH                                                        \
        return QTest::qExec(&tc, argc, argv);                                             \
    }

#endif // SEALTEST_H
