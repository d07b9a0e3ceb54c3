#include "core/sealfonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QHash>
#include <QPainterPath>
#include <QRawFont>
#include <QString>
#include <QStringList>

namespace {

const char *const kSerifCjk = "Noto Serif CJK SC";
const char *const kSansCjk = "Noto Sans CJK SC";
const char *const kKaiCjk = "AR PL KaitiM GB";
const char *const kMongolian = "Noto Sans Mongolian";
const char *const kTibetan = "Noto Serif Tibetan";

struct Substitute
{
    const char *family;      // the name a seal or the interface uses
    const char *replacement; // the installed face of its style that stands in for it
};

// The Song, FangSong and clerical faces of seals are drawn in the serif CJK face, the Kai
// faces in the Kai face (the serif one where it is missing), the YaHei, Hei and rounded
// faces in the sans one. Mongolian and Tibetan faces come after the CJK face so that text
// mixing scripts still finds every glyph.
const Substitute kSubstitutes[] = {
    {"SimSong", kSerifCjk},
    {"SimSun", kSerifCjk},
    {"宋体", kSerifCjk},
    {"新宋体", kSerifCjk},
    {"NSimSun", kSerifCjk},
    {"仿宋", kSerifCjk},
    {"FangSong", kSerifCjk},
    {"仿宋_GB2312", kSerifCjk},
    {"FangSong_GB2312", kSerifCjk},
    {"华文中宋", kSerifCjk},
    {"STZhongsong", kSerifCjk},
    {"方正小标宋简体", kSerifCjk},
    {"FZXiaoBiaoSong-B05S", kSerifCjk},
    {"隶书", kSerifCjk},
    {"LiSu", kSerifCjk},
    {"楷体", kKaiCjk},
    {"KaiTi", kKaiCjk},
    {"楷体_GB2312", kKaiCjk},
    {"KaiTi_GB2312", kKaiCjk},
    {"华文楷体", kKaiCjk},
    {"STKaiti", kKaiCjk},
    {"Microsoft YaHei", kSansCjk},
    {"微软雅黑", kSansCjk},
    {"黑体", kSansCjk},
    {"SimHei", kSansCjk},
    {"幼圆", kSansCjk},
    {"YouYuan", kSansCjk},
    {"Mongolian Baiti", kMongolian},
    {"Microsoft Himalaya", kTibetan},
};

const Substitute *findSubstitute(const QString &family)
{
    for (const Substitute &s : kSubstitutes) {
        if (family.compare(QString::fromUtf8(s.family), Qt::CaseInsensitive) == 0)
            return &s;
    }
    return nullptr;
}

QStringList fallbackFamilies()
{
    return {QString::fromLatin1(kSerifCjk), QString::fromLatin1(kMongolian),
            QString::fromLatin1(kTibetan)};
}

enum class Script { Han, Tibetan, Mongolian };

Script scriptOf(const QString &unit)
{
    for (QChar c : unit) {
        if (sealIsTibetan(c))
            return Script::Tibetan;
        if (sealIsMongolian(c))
            return Script::Mongolian;
    }
    return Script::Han;
}

// Vowel signs above and the deepest common stacks below.
const char *const kTibetanReference = "ཀིཀེཀོཀཻཀཽཀྀཀུཀཱུཀྱུཀྲུསྒྲུསྐྱུབསྒྲུབས";

QString mongolianReference()
{
    // Every basic letter alone, first, inside and last in a word.
    QString text;
    const QChar a(0x1820);
    for (ushort u = 0x1820; u <= 0x1842; ++u) {
        const QChar c(u);
        text += QString(c) + QLatin1Char(' ') + c + a + QLatin1Char(' ') + a + c + a
            + QLatin1Char(' ') + a + c + QLatin1Char(' ');
    }
    return text;
}

// The box in em (ascent, descent) measured at a large pixel size once per face and script.
SealFontMetrics emBox(const QFont &font, Script script)
{
    constexpr double kSize = 1000;
    static QHash<QString, SealFontMetrics> boxes;
    const QString key = font.families().join(QChar(0x1F)) + QChar(0x1F)
        + QString::number(font.weight()) + QChar(0x1F) + QString::number(int(font.style()))
        + QChar(0x1F) + QString::number(int(script));
    const auto hit = boxes.constFind(key);
    if (hit != boxes.constEnd())
        return *hit;

    QFont probe(font);
    probe.setPixelSize(int(kSize));
    QPainterPath path;
    SealFontMetrics box;
    switch (script) {
    case Script::Han:
        path.addText(0, 0, probe, QString::fromUtf8("国"));
        break;
    case Script::Tibetan:
        path.addText(0, 0, probe, QString::fromUtf8(kTibetanReference));
        break;
    case Script::Mongolian:
        path.addText(0, 0, probe, mongolianReference());
        break;
    }
    const QRectF ink = path.boundingRect();
    if (path.isEmpty() || !ink.isValid()) {
        // A face that draws nothing of the script: its own ascent and descent.
        const QFontMetricsF metrics(probe);
        box = {metrics.ascent() / kSize, metrics.descent() / kSize};
    } else if (script == Script::Han) {
        // The em square centred on the ideograph, as ideographs are centred in it.
        const double centre = ink.center().y() / kSize;
        box = {0.5 - centre, 0.5 + centre};
    } else {
        box = {-ink.top() / kSize, ink.bottom() / kSize};
    }
    boxes.insert(key, box);
    return box;
}

} // namespace

void registerSealFontSubstitutes()
{
    for (const Substitute &s : kSubstitutes) {
        const QString family = QString::fromUtf8(s.family);
        QStringList list{QString::fromUtf8(s.replacement)};
        for (const QString &extra : fallbackFamilies()) {
            if (!list.contains(extra))
                list << extra;
        }
        QFont::removeSubstitutions(family);
        QFont::insertSubstitutions(family, list);
    }
    // The interface's Chinese stays in the sans CJK face: left to the system's font order,
    // any CJK face installed for seals (a Kai face) could take it over.
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        QFont ui = QGuiApplication::font();
        if (ui.families().size() <= 1) {
            ui.setFamilies({QFontInfo(ui).family(), QString::fromLatin1(kSansCjk)});
            QGuiApplication::setFont(ui);
        }
    }
}

void setSealFamily(QFont &font, const QString &family)
{
    if (findSubstitute(family)) {
        font.setFamily(family); // the substitutes bring their own fallbacks
        return;
    }
    QStringList families{family};
    for (const QString &extra : fallbackFamilies()) {
        if (extra.compare(family, Qt::CaseInsensitive) != 0)
            families << extra;
    }
    font.setFamilies(families);
}

QString sealSubstituteFace(const QString &family)
{
    if (QFontDatabase::families().contains(family, Qt::CaseInsensitive))
        return QString();
    QFont font;
    setSealFamily(font, family);
    return QRawFont::fromFont(font, QFontDatabase::SimplifiedChinese).familyName();
}

SealFontMetrics sealFontMetrics(const QFont &font, const QString &unit)
{
    const double size = font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize();
    const SealFontMetrics em = emBox(font, scriptOf(unit));
    return {em.ascent * size, em.descent * size};
}
