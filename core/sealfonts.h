#ifndef SEALFONTS_H
#define SEALFONTS_H

// Maps the font families that seals name ("SimSong", "宋体", "Microsoft YaHei",
// "Mongolian Baiti", ...) to families installed here. Items keep the names they
// were given; only the font matching sees the substitutes. Call once after the
// application object exists, before anything is laid out or drawn.
void registerSealFontSubstitutes();

#endif // SEALFONTS_H
