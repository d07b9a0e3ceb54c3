#ifndef SEALSTARTUP_H
#define SEALSTARTUP_H

#include <QString>

class QCoreApplication;

// Start-up steps of the program, kept out of main() so tests run the same code.

// Organisation "Inkfold" and application "sealdesigner": the settings file is then
// <config>/Inkfold/sealdesigner.conf and the user's data folder <data>/Inkfold/sealdesigner.
void setSealApplicationNames();

// Installs the built-in translation of the first user-interface language that has one,
// and the toolkit's own Simplified Chinese texts (dialogs, print preview, network errors)
// from the toolkit's translation folder, so its dialogs speak the program's language.
// Returns false when the toolkit's translation is not installed. The translators belong
// to the application object.
bool installSealTranslations(QCoreApplication &app);

// Makes "SealIcons", "SealLibs" and "My Seals" where they are missing and sets the
// library root: the program's folder when they can be made there, otherwise the user's
// data folder. Returns the folder chosen, empty when neither can be written.
QString prepareSealLibraryFolders(const QString &programFolder, const QString &userDataFolder);
// The same with the program's folder and the standard user data folder of the program.
QString prepareSealLibraryFolders();

#endif // SEALSTARTUP_H
