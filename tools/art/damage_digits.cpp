// The digits of the floating damage numbers: bold, two-tone and rimmed in
// the outline colour, so that a number reads over the bright forest, the dark
// castle halls, the hell fire and a lit-up enemy alike, and two numbers
// springing from the same blow stay apart where they overlap.
#include "interface.h"
#include "palette.h"

namespace {

const int DIGIT_W = DAMAGE_CELL_W - 2, DIGIT_H = DAMAGE_CELL_H - 2;  // inside the rim

// 0..9 and the minus sign, in atlas order.
const char* const DIGITS[DAMAGE_GLYPHS][DIGIT_H] = {
    {".####.", "##..##", "##..##", "##.###", "###.##", "##..##", "##..##", ".####."},
    {"..##..", ".###..", "####..", "..##..", "..##..", "..##..", "..##..", "######"},
    {".####.", "##..##", "....##", "...##.", "..##..", ".##...", "##....", "######"},
    {".####.", "##..##", "....##", "..###.", "....##", "....##", "##..##", ".####."},
    {"...##.", "..###.", ".####.", "##.##.", "##.##.", "######", "...##.", "...##."},
    {"######", "##....", "##....", "#####.", "....##", "....##", "##..##", ".####."},
    {".####.", "##....", "##....", "#####.", "##..##", "##..##", "##..##", ".####."},
    {"######", "....##", "...##.", "...##.", "..##..", "..##..", ".##...", ".##..."},
    {".####.", "##..##", "##..##", ".####.", "##..##", "##..##", "##..##", ".####."},
    {".####.", "##..##", "##..##", "##..##", ".#####", "....##", "...##.", ".###.."},
    {"......", "......", "......", "######", "######", "......", "......", "......"},
};

}  // namespace

void makeFontDamage(Image& out) {
    // white above, a warm light grey below: lit from above like the rest
    const Rgba top = {255, 255, 255, 255}, bottom = {226, 216, 196, 255};
    for (int g = 0; g < DAMAGE_GLYPHS; ++g) {
        Image cell = makeImage(DAMAGE_CELL_W, DAMAGE_CELL_H);
        for (int r = 0; r < DIGIT_H; ++r)
            for (int c = 0; c < DIGIT_W; ++c)
                if (DIGITS[g][r][c] == '#') putPixel(cell, 1 + c, 1 + r, r < DIGIT_H / 2 ? top : bottom);
        addOutline(cell, pal::OUTLINE);
        blit(out, cell, g * DAMAGE_CELL_W, 0);
    }
}
