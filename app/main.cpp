/*
 * Prepares names, fonts, translations and library folders before building the main window, then
 * runs the event loop until the program ends.
 */
#include "app/MainWindow.h"
#include "app/sealstartup.h"
#include "core/sealfonts.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    setSealApplicationNames();
    registerSealFontSubstitutes();
    installSealTranslations(app);
    prepareSealLibraryFolders();

    MainWindow window;
    window.setWindowTitle(QStringLiteral("墨钤工坊13.0"));
    window.showMaximized();
    return app.exec();
}
