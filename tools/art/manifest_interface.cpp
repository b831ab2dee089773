/*
 * Lists the fonts, splash pictures and cursor with the function that draws each, as the table that
 * allAssets puts first.
 */
#include "manifest.h"
#include "interface.h"
#include "text.h"

// The extern declarations in manifest.h give this const array and its count external linkage,
// which lets manifest.cpp reach them. No row has a null drawing function, so none falls back to a
// placeholder. Font sheets hold one 6 x 9 cell per glyph: 32 cells make font.png 192 x 9.
const AssetEntry interfaceAssets[] = {
    {"Res/interface/font.png", 32, 1, 6, 9, 1, makeFontRussian},
    {"Res/interface/font_eng.png", 26, 1, 6, 9, 1, makeFontEnglish},
    {"Res/interface/font_num.png", 10, 1, 6, 9, 1, makeFontDigits},
    {"Res/interface/font_sign.png", 10, 1, 6, 9, 1, makeFontSigns},
    {"Res/interface/begin_1.png", 1, 1, 833, 167, 1, makeTitleSplash},
    {"Res/interface/begin_2.png", 1, 1, 334, 127, 2, makeStudioSplash},
    {"Res/interface/kursor.png", 1, 1, 24, 24, 1, makeCursor},
};
// Follows the table by itself when a row is added; allAssets uses it to find the end of the array.
const int interfaceAssetCount = sizeof(interfaceAssets) / sizeof(interfaceAssets[0]);
