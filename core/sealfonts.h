#ifndef SEALFONTS_H
#define SEALFONTS_H

class QFont;

// Maps the font families that seals name ("SimSong", "宋体", "Microsoft YaHei",
// "Mongolian Baiti", ...) to families installed here. Items keep the names they
// were given; only the font matching sees the substitutes. Call once after the
// application object exists, before anything is laid out or drawn.
void registerSealFontSubstitutes();

// Ascent and descent in pixels, as the seal geometry uses them.
struct SealFontMetrics
{
    double ascent = 0;
    double descent = 0;
};

// The glyph geometry of seals was made for the Windows faces. When the font's family is
// one the table substitutes and a substitute face stands in for it, the Windows face's
// own ascent and descent are returned (scaled to the font's pixel size), so characters
// sit in their cells as they would with that face; otherwise the font's own metrics.
SealFontMetrics sealFontMetrics(const QFont &font);

#endif // SEALFONTS_H
