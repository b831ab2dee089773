// Bitmap text from the four one-row font atlases, one glyph per CP1251 byte.
#pragma once
#include <string>

#include "render/draw.h"

// The atlases, loaded at start-up.
extern TextureHandle fontRussian, fontEnglish, fontSigns, fontDigits;

void drawText(int x, int y, float scale, const char* text);
void drawTextColored(int x, int y, float scale, const char* text, float r, float g, float b, float a);
void drawTextCentered(int x, int y, float scale, const char* text, float r, float g, float b, float a);
std::string intToText(int value);
int textToInt(const char* text);
