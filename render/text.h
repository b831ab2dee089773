// Bitmap text from the four one-row font atlases, one glyph per CP1251 byte.
#pragma once
#include <string>

#include "render/draw.h"

// The atlases, loaded at start-up.
extern TextureHandle fontRussian, fontEnglish, fontSigns, fontDigits;

// Cells of each atlas. The Russian one holds а..я and then ё; the signs atlas
// holds SIGN_GLYPHS in order.
const int FONT_RUSSIAN_CELLS = 33;
const int FONT_ENGLISH_CELLS = 26;
const int FONT_DIGIT_CELLS = 10;
extern const char SIGN_GLYPHS[];
const int FONT_SIGN_CELLS = 14;

// Where a byte's glyph lives: its atlas and cell, or false for a byte drawn
// as a gap (space and anything the fonts lack). Capitals share the glyphs of
// their small letters.
bool glyphOf(unsigned char c, TextureHandle* atlas, int* cell, int* cells);

void drawText(int x, int y, float scale, const char* text);
void drawTextColored(int x, int y, float scale, const char* text, float r, float g, float b, float a);
void drawTextCentered(int x, int y, float scale, const char* text, float r, float g, float b, float a);
std::string intToText(int value);
int textToInt(const char* text);

// Every glyph advances 6 pixels at scale 1 and is 9 high.
inline float textWidth(const char* text, float scale) {
    int n = 0;
    while (text[n]) ++n;
    return n * 6 * scale;
}
// From the top of one line to the top of the next: two pixels of the scale
// between the descenders and the next line's capitals.
inline float lineStep(float scale) { return 11 * scale; }

// A text broken at its spaces into lines no wider than a width. A text that
// fits is one line, kept exactly as written; at a break the spaces go.
const int MAX_TEXT_LINES = 12;
struct TextLines {
    const char* text;
    int count;
    int start[MAX_TEXT_LINES];
    int length[MAX_TEXT_LINES];
};
TextLines wrapText(const char* text, float scale, float maxWidth);
// The height the lines take when each next line is `step` lower.
inline float linesHeight(const TextLines& lines, float scale, float step) {
    return lines.count > 0 ? (lines.count - 1) * step + 9 * scale : 0;
}
// Draws the lines from top y down, each `step` lower: left-aligned at x, or
// centred on x when `centred`.
void drawTextLines(int x, int y, float scale, const TextLines& lines, float step, bool centred, float r, float g,
                   float b, float a);
