#include "core/sealfonts.h"

#include <QFont>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QString>
#include <QStringList>

namespace {

const char *const kSerifCjk = "Noto Serif CJK SC";
const char *const kSansCjk = "Noto Sans CJK SC";
const char *const kMongolian = "Noto Sans Mongolian";
const char *const kTibetan = "Noto Serif Tibetan";

struct Substitute
{
    const char *family;      // the name a seal or the interface uses
    const char *replacement; // the installed face that stands in for it
    double ascent;           // the Windows face's ascent, in em
    double descent;          // the Windows face's descent, in em
};

// The Zhongyi Song, FangSong, Kai and Hei faces share one em box: 256 units, ascent 220,
// descent 36. Microsoft YaHei: 2048 units, ascent 2167, descent 536.
constexpr double kZhongyiAscent = 220.0 / 256;
constexpr double kZhongyiDescent = 36.0 / 256;
constexpr double kYaHeiAscent = 2167.0 / 2048;
constexpr double kYaHeiDescent = 536.0 / 2048;
// Mongolian Baiti: ascent 0.8, descent 0.2 em. Microsoft Himalaya keeps its stacks within
// the em above the baseline; the stand-in's stacks are larger (vowel signs up to 1.08 em
// above, subjoined letters 0.47 em below) and its own descent of 1.35 em would throw a
// Tibetan ring run out of its seal, so its stacks stand on the bottom of the glyph box.
constexpr double kMongolianAscent = 0.80;
constexpr double kMongolianDescent = 0.20;
constexpr double kTibetanAscent = 1.0;
constexpr double kTibetanDescent = 0.0;

// The Song / FangSong / Kai faces of seals are serif CJK faces; the YaHei and
// Hei faces are sans. Mongolian and Tibetan faces come after the CJK face so
// that text mixing scripts still finds every glyph.
const Substitute kSubstitutes[] = {
    {"SimSong", kSerifCjk, kZhongyiAscent, kZhongyiDescent},
    {"SimSun", kSerifCjk, kZhongyiAscent, kZhongyiDescent},
    {"宋体", kSerifCjk, kZhongyiAscent, kZhongyiDescent},
    {"新宋体", kSerifCjk, kZhongyiAscent, kZhongyiDescent},
    {"NSimSun", kSerifCjk, kZhongyiAscent, kZhongyiDescent},
    {"仿宋", kSerifCjk, kZhongyiAscent, kZhongyiDescent},
    {"FangSong", kSerifCjk, kZhongyiAscent, kZhongyiDescent},
    {"仿宋_GB2312", kSerifCjk, kZhongyiAscent, kZhongyiDescent},
    {"楷体", kSerifCjk, kZhongyiAscent, kZhongyiDescent},
    {"KaiTi", kSerifCjk, kZhongyiAscent, kZhongyiDescent},
    {"Microsoft YaHei", kSansCjk, kYaHeiAscent, kYaHeiDescent},
    {"微软雅黑", kSansCjk, kYaHeiAscent, kYaHeiDescent},
    {"黑体", kSansCjk, kZhongyiAscent, kZhongyiDescent},
    {"SimHei", kSansCjk, kZhongyiAscent, kZhongyiDescent},
    {"Mongolian Baiti", kMongolian, kMongolianAscent, kMongolianDescent},
    {"Microsoft Himalaya", kTibetan, kTibetanAscent, kTibetanDescent},
};

const Substitute *findSubstitute(const QString &family)
{
    for (const Substitute &s : kSubstitutes) {
        if (family.compare(QString::fromUtf8(s.family), Qt::CaseInsensitive) == 0)
            return &s;
    }
    return nullptr;
}

bool isStandIn(const QString &resolved)
{
    for (const char *face : {kSerifCjk, kSansCjk, kMongolian, kTibetan}) {
        if (resolved.compare(QLatin1String(face), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

} // namespace

void registerSealFontSubstitutes()
{
    for (const Substitute &s : kSubstitutes) {
        const QString family = QString::fromUtf8(s.family);
        QStringList list{QString::fromUtf8(s.replacement)};
        for (const char *extra : {kSerifCjk, kMongolian, kTibetan}) {
            const QString e = QString::fromLatin1(extra);
            if (!list.contains(e))
                list << e;
        }
        QFont::removeSubstitutions(family);
        QFont::insertSubstitutions(family, list);
    }
}

SealFontMetrics sealFontMetrics(const QFont &font)
{
    const Substitute *substitute = findSubstitute(font.family());
    // The real face, when installed, is matched instead of a stand-in: its own metrics hold.
    if (substitute) {
        const QFontInfo info(font);
        if (isStandIn(info.family())) {
            const double size = font.pixelSize() > 0 ? font.pixelSize() : info.pixelSize();
            return {substitute->ascent * size, substitute->descent * size};
        }
    }
    const QFontMetricsF metrics(font);
    return {metrics.ascent(), metrics.descent()};
}
