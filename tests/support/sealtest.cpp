/*
 * Registers font substitutes for test binaries and picks, creating it when needed, the folder for
 * rendered pictures.
 */
#include "support/sealtest.h"

#include "core/sealfonts.h"

#include <QDir>

void initSealTestEnvironment()
{
    registerSealFontSubstitutes();
}

QString sealTestOutputDir()
{
    QString dir = qEnvironmentVariable("SEAL_TEST_OUTPUT");
    if (dir.isEmpty())
        dir = QDir::current().filePath(QStringLiteral("test-output"));
    QDir().mkpath(dir);
    return dir;
}
