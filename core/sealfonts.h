#ifndef SEALFONTS_H
#define SEALFONTS_H

#include <QChar>

class QFont;
class QString;

// The two scripts whose units the layout and the glyph boxes treat apart from Chinese.
inline bool sealIsTibetan(QChar c)
{
    return c.unicode() >= 0x0F00 && c.unicode() <= 0x0FFF;
}
inline bool sealIsMongolian(QChar c)
{
    return c.unicode() >= 0x1800 && c.unicode() <= 0x18AF;
}

// Maps the font families that seals name ("SimSong", "宋体", "Microsoft YaHei", "楷体",
// "Mongolian Baiti", ...) to families installed here, a Kai face to a Kai face where one
// is installed. Items keep the names they were given; only the font matching sees the
// substitutes. Also keeps the interface's Chinese in the sans CJK face whatever other CJK
// faces are installed. Call once after the application object exists, before anything is
// laid out or drawn.
void registerSealFontSubstitutes();

// Sets the family a seal's glyphs are drawn in. A family the table does not map falls back
// to the seal's Song face for what it lacks (a missing face: for everything), so which
// installed face draws a seal's Chinese never depends on the system's font order.
void setSealFamily(QFont &font, const QString &family);

// The installed face that draws the Chinese of family in a seal when family itself is not
// installed; an empty string when it is.
QString sealSubstituteFace(const QString &family);

// The glyph box of a unit, in pixels at the font's pixel size: how far it reaches above
// (ascent) and below (descent) the baseline. Drawing maps this box onto the character's
// cell, so every face places its characters alike. The box comes from the face that draws
// the unit's script: for Chinese and every other script the em square centred on the ink
// of a reference ideograph (ascent + descent is the pixel size); for Tibetan the extent of
// its tallest vowel signs and deepest stacks; for Mongolian the extent of its letters in
// every position. The last two are taller than the pixel size: such glyphs are scaled down
// to fit their cells.
struct SealFontMetrics
{
    double ascent = 0;
    double descent = 0;
};
SealFontMetrics sealFontMetrics(const QFont &font, const QString &unit);

#endif // SEALFONTS_H
