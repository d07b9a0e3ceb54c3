/*
 * Holds the start-up steps that run before the main window is built: application names,
 * translations and the library folder root. The names must be set first, because the per-user data
 * path is derived from them. The folder search prefers the program's own folder and falls back to
 * the user's data folder.
 */
#include "app/sealstartup.h"

#include "document/sealfolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QStandardPaths>
#include <QStringList>
#include <QTranslator>

namespace {
const char *const kLibraryFolders[] = {"SealIcons", "SealLibs", "My Seals"};

// True when every library folder exists (made when missing) and can be written.
bool makeLibraryFolders(const QString &root)
{
    // Without this check an empty root would produce "/SealIcons", a folder at the top of the file
    // system.
    if (root.isEmpty())
        return false;
    for (const char *name : kLibraryFolders) {
        const QString path = root + QLatin1Char('/') + QLatin1String(name);
        // mkpath() also succeeds for a folder that already exists, so the write check is what
        // rejects a read-only location.
        if (!QDir().mkpath(path) || !QFileInfo(path).isWritable())
            return false;
    }
    return true;
}
} // namespace

void setSealApplicationNames()
{
    QCoreApplication::setOrganizationName(QStringLiteral("Inkfold"));
    QCoreApplication::setApplicationName(QStringLiteral("sealdesigner"));
}

// The result tells only whether the toolkit's translation was installed, not the program's own.
// Installed translators are children of app and live as long as it does.
bool installSealTranslations(QCoreApplication &app)
{
    // The first user-interface language with a built-in translation wins; without one
    // the built-in Chinese texts stay.
    auto *builtIn = new QTranslator(&app);
    const QStringList languages = QLocale::system().uiLanguages();
    bool loaded = false;
    for (const QString &language : languages) {
        // Turns a language tag into the form used in the resource names: "en-US" becomes "en_US".
        const QString name = QLocale(language).name();
        if (builtIn->load(QStringLiteral(":/i18n/Inkfold13_") + name)) {
            app.installTranslator(builtIn);
            loaded = true;
            break;
        }
    }
    if (!loaded)
        delete builtIn;

    // The program speaks Simplified Chinese whatever the system's language: so do the
    // toolkit's dialogs.
    auto *toolkit = new QTranslator(&app);
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (toolkit->load(QStringLiteral("qtbase_zh_CN"), folder)
        || toolkit->load(QStringLiteral("qt_zh_CN"), folder)) {
        app.installTranslator(toolkit);
        return true;
    }
    qWarning("The toolkit's Chinese translation was not found in %s", qPrintable(folder));
    delete toolkit;
    return false;
}

QString prepareSealLibraryFolders(const QString &programFolder, const QString &userDataFolder)
{
    QString root;
    if (makeLibraryFolders(programFolder))
        root = programFolder;
    else if (makeLibraryFolders(userDataFolder))
        root = userDataFolder;
    else
        qWarning("The library folders can be made neither in %s nor in %s",
                 qPrintable(programFolder), qPrintable(userDataFolder));
    // If neither folder works, the root set earlier stays untouched and the caller gets an empty
    // string.
    if (!root.isEmpty())
        setSealLibraryRoot(root);
    return root;
}

// Needs the application object for its folder, and setSealApplicationNames() called beforehand for
// the data path.
QString prepareSealLibraryFolders()
{
    return prepareSealLibraryFolders(
        QCoreApplication::applicationDirPath(),
        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
}
