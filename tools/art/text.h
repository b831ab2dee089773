// The game's 6x9 glyphs, shared by the font atlases and by every picture
// that carries lettering, so baked-in words match the words the game draws.
#pragma once
#include <string>

#include "image.h"

const int GLYPH_W = 6;
const int GLYPH_H = 9;

// The 9 rows of a glyph, 5 columns each ('#' set), or null when the font has
// no such letter. Accepts a-z, а-я and ё (as Unicode code points), 0-9 and
// the signs ! + - . ? , / ( ) ' : % " ;
const char* const* glyphRows(unsigned codepoint);

// UTF-8 text in lower case; unknown characters leave a gap, as in the game.
int textWidth(const std::string& utf8, int scale);
void drawText(Image& img, int x, int y, const std::string& utf8, Rgba c, int scale = 1);
// Bold: every set pixel also sets its right neighbour, for titles.
void drawTextBold(Image& img, int x, int y, const std::string& utf8, Rgba c, int scale = 1);
// Text with a one-pixel dark rim (at `scale`), centred on cx.
void drawTextOutlined(Image& img, int cx, int y, const std::string& utf8, Rgba c, Rgba rim, int scale = 1,
                      bool bold = false);

// The four font atlases: а-я then ё; a-z; 0-9; the signs in the order above.
void makeFontRussian(Image& out);
void makeFontEnglish(Image& out);
void makeFontDigits(Image& out);
void makeFontSigns(Image& out);
