// The built-in translation resource: found under its resource name, holding no messages, so
// installing it leaves the built-in Chinese texts.
#include "support/sealtest.h"

#include <QTranslator>

class TstTranslation : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void builtInTranslationLoads_data();
    void builtInTranslationLoads();
};

void TstTranslation::builtInTranslationLoads_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<bool>("loads");
    QTest::newRow("zh_CN") << "zh_CN" << true;
    // The standard search drops the trailing part of the name.
    QTest::newRow("zh_CN_variant") << "zh_CN_Hans" << true;
    QTest::newRow("en_US") << "en_US" << false;
}

void TstTranslation::builtInTranslationLoads()
{
    QFETCH(QString, locale);
    QFETCH(bool, loads);
    QTranslator translator;
    QCOMPARE(translator.load(QStringLiteral(":/i18n/Inkfold13_") + locale), loads);
    if (loads) {
        QVERIFY(translator.isEmpty());
        QCOMPARE(translator.language(), QStringLiteral("zh_CN"));
        QVERIFY(translator.translate("MainWindow", "文件(&F)").isEmpty());
    }
}

SEAL_TEST_MAIN(TstTranslation)
#include "tst_translation.moc"
