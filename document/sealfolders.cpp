/*
 * Holds one process-wide folder path; setting an empty one brings back the application's
 * directory.
 */
#include "document/sealfolders.h"

#include <QCoreApplication>

namespace {
QString &chosenRoot()
{
    static QString root;
    return root;
}
} // namespace

QString sealLibraryRoot()
{
    return chosenRoot().isEmpty() ? QCoreApplication::applicationDirPath() : chosenRoot();
}

void setSealLibraryRoot(const QString &folder)
{
    chosenRoot() = folder;
}
