#include "app/MainWindow.h"
#include "core/sealfonts.h"

#include <QApplication>
#include <QLocale>
#include <QTranslator>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    registerSealFontSubstitutes();

    // The first user-interface language with a built-in translation wins; without one
    // the built-in Chinese texts stay.
    QTranslator translator;
    const QStringList languages = QLocale::system().uiLanguages();
    for (const QString &language : languages) {
        const QString name = QLocale(language).name();
        if (translator.load(QStringLiteral(":/i18n/Inkfold13_") + name)) {
            app.installTranslator(&translator);
            break;
        }
    }

    MainWindow window;
    window.setWindowTitle(QStringLiteral("墨钤工坊13.0"));
    window.showMaximized();
    return app.exec();
}
