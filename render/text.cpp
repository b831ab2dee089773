#include "render/text.h"

#include <cstdlib>
#include <cstring>

TextureHandle fontRussian, fontEnglish, fontSigns, fontDigits;

static const char SIGNS[] = "!+-.?,/()'";

static void drawGlyphs(double x, int y, float s, const char* text, float r, float g, float b, float a,
                       bool withApostrophe) {
    for (int i = 0; text[i]; ++i) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        int cell;
        int cells;
        TextureHandle atlas;
        if (c >= 0xE0) {
            cell = c - 0xE0;
            cells = 32;
            atlas = fontRussian;
        } else if (c >= 'a' && c < 'z') {
            // "z" has a cell in the picture but is never drawn
            cell = c - 'a';
            cells = 26;
            atlas = fontEnglish;
        } else if (c >= '0' && c <= '9') {
            cell = c - '0';
            cells = 10;
            atlas = fontDigits;
        } else {
            const char* sign = c ? std::strchr(SIGNS, c) : nullptr;
            if (!sign || (c == '\'' && !withApostrophe)) continue;
            cell = static_cast<int>(sign - SIGNS);
            cells = 10;
            atlas = fontSigns;
        }
        drawSpriteByCounter(x + i * 6 * s, y, 6 * s, 9 * s, 0, static_cast<float>(cells), static_cast<float>(cells), 1,
                            atlas, r, g, b, a, 50, 1, &cell);
    }
}

void drawText(int x, int y, float scale, const char* text) { drawGlyphs(x, y, scale, text, 1, 1, 1, 1, false); }

void drawTextColored(int x, int y, float scale, const char* text, float r, float g, float b, float a) {
    drawGlyphs(x, y, scale, text, r, g, b, a, false);
}

void drawTextCentered(int x, int y, float scale, const char* text, float r, float g, float b, float a) {
    int n = static_cast<int>(std::strlen(text));
    drawGlyphs(x - n * 0.5 * 6 * scale, y, scale, text, r, g, b, a, true);
}

// Called for numbers drawn every frame; short strings need no allocation.
std::string intToText(int value) { return std::to_string(value); }

int textToInt(const char* text) { return std::atoi(text); }
