/*
 * Turns CP1251 text into glyph sprites and breaks long text into lines. The draw functions all end
 * in drawGlyphs, which asks glyphOf for the atlas and cell of each byte and places it by its index
 * in the string. wrapText measures in bytes, since glyphs share one width, and hands its line
 * starts and lengths to drawTextLines. The four font handles are shared state that loadAllTextures
 * fills, so it has to run before text is drawn.
 */
#include "render/text.h"

#include <cstdlib>
#include <cstring>

TextureHandle fontRussian, fontEnglish, fontSigns, fontDigits;

const char SIGN_GLYPHS[] = "!+-.?,/()':%\";";
// sizeof counts the terminating zero too, hence the 1 taken off.
static_assert(sizeof SIGN_GLYPHS - 1 == FONT_SIGN_CELLS, "one cell per sign");

// CP1251: а..я are E0..FF and А..Я C0..DF in the same order; ё is B8, Ё A8.
const unsigned char SMALL_YO = 0xB8, CAPITAL_YO = 0xA8;

// The outputs are written only when the result is true. Both letter cases count from their own
// first byte, so 0xC5 and 0xE5 both give cell 5.
bool glyphOf(unsigned char c, TextureHandle* atlas, int* cell, int* cells) {
    if (c >= 0xC0) {
        *atlas = fontRussian;
        *cell = c >= 0xE0 ? c - 0xE0 : c - 0xC0;
        *cells = FONT_RUSSIAN_CELLS;
    } else if (c == SMALL_YO || c == CAPITAL_YO) {
        *atlas = fontRussian;
        *cell = 32;
        *cells = FONT_RUSSIAN_CELLS;
    } else if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) {
        *atlas = fontEnglish;
        *cell = c >= 'a' ? c - 'a' : c - 'A';
        *cells = FONT_ENGLISH_CELLS;
    } else if (c >= '0' && c <= '9') {
        *atlas = fontDigits;
        *cell = c - '0';
        *cells = FONT_DIGIT_CELLS;
    } else {
        // strchr also finds the terminating zero, so without the test a zero byte would get cell
        // 14, one past the last sign.
        const char* sign = c ? std::strchr(SIGN_GLYPHS, c) : nullptr;
        if (!sign) return false;
        *atlas = fontSigns;
        *cell = static_cast<int>(sign - SIGN_GLYPHS);
        *cells = FONT_SIGN_CELLS;
    }
    return true;
}

static void drawGlyphs(double x, int y, float s, const char* text, int length, float r, float g, float b, float a) {
    for (int i = 0; i < length; ++i) {
        TextureHandle atlas;
        int cell, cells;
        // A skipped byte still leaves a gap of 6 * s pixels, because the position comes from i and
        // not from a running x.
        if (!glyphOf(static_cast<unsigned char>(text[i]), &atlas, &cell, &cells)) continue;
        drawSpriteByCounter(x + i * 6 * s, y, 6 * s, 9 * s, 0, static_cast<float>(cells), static_cast<float>(cells), 1,
                            atlas, r, g, b, a, 50, 1, &cell);
    }
}

void drawText(int x, int y, float scale, const char* text) {
    drawGlyphs(x, y, scale, text, static_cast<int>(std::strlen(text)), 1, 1, 1, 1);
}

void drawTextColored(int x, int y, float scale, const char* text, float r, float g, float b, float a) {
    drawGlyphs(x, y, scale, text, static_cast<int>(std::strlen(text)), r, g, b, a);
}

void drawTextCentered(int x, int y, float scale, const char* text, float r, float g, float b, float a) {
    int n = static_cast<int>(std::strlen(text));
    // Four bytes at scale 3 are 72 pixels wide, so they start 36 left of x.
    drawGlyphs(x - n * 0.5 * 6 * scale, y, scale, text, n, r, g, b, a);
}

// Greedy breaking at spaces with at most perLine bytes a line.
static void breakLines(TextLines& lines, const char* text, int n, int perLine) {
    lines.count = 0;
    int at = 0;
    while (at < n && lines.count < MAX_TEXT_LINES) {
        while (at < n && text[at] == ' ') ++at;
        if (at >= n) break;
        int end = n;
        // The last line that fits in the array takes all the remaining text, however long, so
        // nothing is dropped.
        if (n - at > perLine && lines.count < MAX_TEXT_LINES - 1) {
            // the last space that leaves the line within the width; a word
            // longer than a line is cut
            end = at + perLine;
            // The search begins one byte past the line, so a word that ends exactly at the width
            // stays whole: "hello world" at 5 bytes gives "hello" and "world".
            int space = end;
            while (space > at && text[space] != ' ') --space;
            if (space > at) end = space;
        }
        int last = end;
        while (last > at && text[last - 1] == ' ') --last;
        lines.start[lines.count] = at;
        lines.length[lines.count] = last - at;
        ++lines.count;
        at = end;
    }
}

TextLines wrapText(const char* text, float scale, float maxWidth) {
    TextLines lines;
    // Only the pointer is kept, so the text must outlive the returned lines.
    lines.text = text;
    int n = static_cast<int>(std::strlen(text));
    // A width of 248 at scale 2 gives 248 / 12, cut to 20 bytes.
    int perLine = static_cast<int>(maxWidth / (6 * scale));
    if (perLine < 1) perLine = 1;
    if (n <= perLine) {
        lines.count = 1;
        lines.start[0] = 0;
        lines.length[0] = n;
        return lines;
    }
    breakLines(lines, text, n, perLine);
    // the same number of lines at the narrowest width that allows it, so
    // that a last line is not left with a word or two
    int count = lines.count;
    // The search starts at an even share, rounded up: 51 bytes in 2 lines start at 26.
    for (int narrower = (n + count - 1) / count; narrower < perLine; ++narrower) {
        breakLines(lines, text, n, narrower);
        if (lines.count == count) return lines;
    }
    // The failed tries have overwritten lines, so the first breaking is made again.
    breakLines(lines, text, n, perLine);
    return lines;
}

void drawTextLines(int x, int y, float scale, const TextLines& lines, float step, bool centred, float r, float g,
                   float b, float a) {
    for (int i = 0; i < lines.count; ++i) {
        int n = lines.length[i];
        double left = centred ? x - n * 0.5 * 6 * scale : x;
        // A line is a stretch inside the whole text with no zero at its end, so its length has to
        // be passed.
        drawGlyphs(left, static_cast<int>(y + i * step), scale, lines.text + lines.start[i], n, r, g, b, a);
    }
}

// Called for numbers drawn every frame; short strings need no allocation.
std::string intToText(int value) { return std::to_string(value); }

int textToInt(const char* text) { return std::atoi(text); }
