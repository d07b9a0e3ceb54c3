#include "core/sealfonts.h"

#include <QFont>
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
};

// The Song / FangSong / Kai faces of seals are serif CJK faces; the YaHei and
// Hei faces are sans. Mongolian and Tibetan faces come after the CJK face so
// that text mixing scripts still finds every glyph.
const Substitute kSubstitutes[] = {
    {"SimSong", kSerifCjk},        {"SimSun", kSerifCjk},
    {"宋体", kSerifCjk},           {"新宋体", kSerifCjk},
    {"NSimSun", kSerifCjk},        {"仿宋", kSerifCjk},
    {"FangSong", kSerifCjk},       {"仿宋_GB2312", kSerifCjk},
    {"楷体", kSerifCjk},           {"KaiTi", kSerifCjk},
    {"Microsoft YaHei", kSansCjk}, {"微软雅黑", kSansCjk},
    {"黑体", kSansCjk},            {"SimHei", kSansCjk},
    {"Mongolian Baiti", kMongolian}, {"Microsoft Himalaya", kTibetan},
};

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
