#ifndef SEALFOLDERS_H
#define SEALFOLDERS_H

#include <QString>

// The folder that holds the user's library folders "SealIcons" and "SealLibs" and the
// document folder "My Seals": the program's folder unless start-up chose another one
// (the user's data folder where the program's folder cannot be written) or a test did.
QString sealLibraryRoot();
void setSealLibraryRoot(const QString &folder);

#endif // SEALFOLDERS_H
