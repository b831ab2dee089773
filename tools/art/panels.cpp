// Windows of the character screen, the shop, the quest board and the
// end-of-level rewards. The game writes every word itself, so the pictures
// carry frames, wells and symbols only; where it writes white, the picture
// is dark, where it writes black (the item rows), light.
#include "interface.h"

#include <algorithm>

#include "paint.h"
#include "palette.h"
#include "text.h"

namespace {

// The common window: slate inside a gold frame with corner studs.
void windowFrame(Image& out, int x, int y, int w, int h) {
    fillRect(out, x + 2, y + 2, w - 4, h - 4, pal::PANEL[1]);
    fillRect(out, x + 2, y + 2, w - 4, 3, pal::PANEL[2]);
    // faint slate texture
    for (int j = y + 4; j < y + h - 4; ++j)
        for (int i = x + 4; i < x + w - 4; ++i)
            if (noise(i, j, 601, 13) == 0) putPixel(out, i, j, pal::PANEL[0]);
    ornateFrame(out, x, y, w, h);
}

// A sunk well for the game to draw into.
void well(Image& out, int x, int y, int w, int h, Rgba fill) {
    fillRect(out, x, y, w, h, fill);
    fillRect(out, x - 1, y - 1, w + 2, 1, pal::OUTLINE);
    fillRect(out, x - 1, y - 1, 1, h + 2, pal::OUTLINE);
    fillRect(out, x - 1, y + h, w + 2, 1, pal::PANEL[3]);
    fillRect(out, x + w, y, 1, h + 1, pal::PANEL[3]);
}

void arrowGlyph(Image& out, int cx, int cy, int size, bool up, Rgba lit, Rgba dark) {
    for (int j = 0; j < size; ++j) {
        int row = up ? cy - size / 2 + j : cy + size / 2 - j;
        fillRect(out, cx - j, row, 2 * j + 1, 1, j < size / 2 ? lit : dark);
        putPixel(out, cx - j, row, lit);
    }
}

// Item-kind symbols for the tabs.
void swordSymbol(Image& m, int cx, int cy) {
    for (int k = 0; k < 20; ++k) {
        fillRect(m, cx - 8 + k, cy + 8 - k, 2, 2, pal::STEEL[k < 14 ? 2 : 3]);
        putPixel(m, cx - 7 + k, cy + 9 - k, pal::STEEL[0]);
    }
    fillRect(m, cx - 8, cy + 2, 2, 2, pal::GOLD[2]);
    thickLine(m, cx - 12, cy + 6, cx - 4, cy + 14, 2, pal::GOLD[2]);
    thickLine(m, cx - 12, cy + 12, cx - 10, cy + 10, 3, pal::LEATHER[1]);
    fillRect(m, cx - 14, cy + 13, 3, 3, pal::GOLD[3]);
}

void armourSymbol(Image& m, int cx, int cy) {
    int xs[10] = {cx - 10, cx - 4, cx + 4, cx + 10, cx + 12, cx + 7, cx + 7, cx - 7, cx - 7, cx - 12};
    int ys[10] = {cy - 9, cy - 7, cy - 7, cy - 9, cy - 2, cy - 1, cy + 10, cy + 10, cy - 1, cy - 2};
    fillPolygon(m, xs, ys, 10, pal::STEEL[1]);
    fillRect(m, cx - 6, cy - 5, 5, 14, pal::STEEL[2]);
    fillRect(m, cx - 10, cy - 8, 3, 5, pal::STEEL[3]);
    fillRect(m, cx - 4, cy - 7, 8, 2, pal::STEEL[0]);
    fillRect(m, cx - 7, cy + 3, 14, 2, pal::LEATHER[1]);
    fillRect(m, cx - 1, cy + 3, 2, 2, pal::GOLD[3]);
}

void ringSymbol(Image& m, int cx, int cy) {
    ringEllipse(m, cx, cy + 2, 9, 8, 3, pal::GOLD[1]);
    ringEllipse(m, cx - 1, cy + 1, 8, 7, 1, pal::GOLD[3]);
    fillCircle(m, cx, cy - 6, 4, pal::CLOTH_BLUE[2]);
    fillRect(m, cx - 2, cy - 8, 2, 2, pal::MAGIC[3]);
}

void potionSymbol(Image& m, int cx, int cy) {
    fillCircle(m, cx, cy + 3, 8, pal::CLOTH_RED[1]);
    fillEllipse(m, cx - 3, cy + 1, 3, 4, pal::CLOTH_RED[3]);
    fillRect(m, cx - 3, cy - 9, 6, 6, pal::MAGIC[3]);
    fillRect(m, cx - 4, cy - 11, 8, 3, pal::WOOD[2]);
}

void drawTab(Image& out, void (*symbol)(Image&, int, int), bool selected) {
    const int W = out.width, H = out.height;
    const Rgba* fill = selected ? pal::PANEL : pal::PANEL;
    Image m = makeImage(W, H);
    // a tab with rounded top corners; the chosen one reaches the panel
    int bottom = selected ? H : H - 4;
    fillRect(m, 1, 5, W - 2, bottom - 5, pal::WHITE);
    fillRect(m, 3, 2, W - 6, 4, pal::WHITE);
    fillRect(m, 5, 1, W - 10, 1, pal::WHITE);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            if (!getPixel(m, x, y).a) continue;
            Rgba c = selected ? fill[2] : fill[1];
            bool edgeL = !getPixel(m, x - 1, y).a || !getPixel(m, x, y - 1).a;
            bool edgeR = !getPixel(m, x + 1, y).a;
            if (edgeL) c = selected ? pal::GOLD[3] : pal::PANEL[3];
            else if (edgeR) c = selected ? pal::GOLD[0] : pal::PANEL[0];
            putPixel(out, x, y, c);
        }
    Image outline = m;
    addOutline(outline, pal::OUTLINE);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            if (getPixel(outline, x, y).a && !getPixel(m, x, y).a) putPixel(out, x, y, pal::OUTLINE);
    if (selected) fillRect(out, 2, 3, W - 4, 1, pal::GOLD[2]);
    // the symbol in a round medallion
    int cx = W / 2, cy = 26;
    fillCircle(out, cx, cy, 15, pal::OUTLINE);
    fillCircle(out, cx, cy, 14, selected ? pal::GOLD[1] : pal::PANEL[3]);
    fillCircle(out, cx, cy, 12, selected ? pal::PANEL[1] : pal::PANEL[0]);
    Image sym = makeImage(W, H);
    symbol(sym, cx, cy);
    addOutline(sym, pal::OUTLINE);
    if (!selected)  // an unchosen tab's symbol is dimmed toward the slate
        for (Rgba& c : sym.pixels)
            if (c.a) c = mix(c, pal::PANEL[1], 110);
    blit(out, sym, 0, 0);
}

}  // namespace

// --------------------------------------------------------- character screen

// "menu_8.png": the inventory panel, 548 x 606. The game lays a plain list
// rectangle over rows 25..270 / columns 13..258 of this half-size picture
// and puts the scroll arrows in the top and bottom strips.
void makeInventoryPanel(Image& out) {
    windowFrame(out, 0, 0, out.width, out.height);
    well(out, 12, 24, 247, 247, pal::PANEL[0]);
    // the well is a shelf of dark boards, one under each row of the list
    for (int y = 24; y < 24 + 247; ++y)
        for (int x = 12; x < 12 + 247; ++x) {
            int row = (y - 24) % 40;
            Rgba c = pal::PANEL[noise(x / 6, y / 2, 131, 5) == 0 ? 1 : 0];
            if (row == 0) c = pal::OUTLINE;
            else if (row == 1) c = pal::PANEL[2];
            putPixel(out, x, y, c);
        }
    // engraved rails beside the arrows
    for (int k = 0; k < 2; ++k) {
        int y = k == 0 ? 13 : 286;
        fillRect(out, 20, y, 96, 2, pal::GOLD[0]);
        fillRect(out, 20, y, 96, 1, pal::GOLD[2]);
        fillRect(out, 142, y, 112, 2, pal::GOLD[0]);
        fillRect(out, 142, y, 112, 1, pal::GOLD[2]);
    }
}

// "menu_10.png": the item description panel, 272 x 496; the item's name
// goes on the first line, its properties below the rule.
void makeTooltipPanel(Image& out) {
    windowFrame(out, 0, 0, out.width, out.height);
    well(out, 5, 5, out.width - 10, 14, pal::PANEL[0]);
    fillRect(out, 8, 21, out.width - 16, 1, pal::GOLD[1]);
    for (int y = 34; y < out.height - 12; y += 12) fillRect(out, 10, y, out.width - 20, 1, pal::PANEL[2]);
}

// "menu_13.png": the name plate, 272 x 86: the name top left, the level
// right of it, the experience bar's trough at the right.
void makeNamePlate(Image& out) {
    windowFrame(out, 0, 0, out.width, out.height);
    well(out, 75, 19, 52, 3, pal::PANEL[0]);
    // a small helm badge in the lower left corner
    Image m = makeImage(out.width, out.height);
    fillEllipse(m, 14, 30, 6, 6, pal::STEEL[2]);
    fillRect(m, 8, 30, 13, 6, pal::STEEL[1]);
    fillRect(m, 9, 31, 11, 2, pal::OUTLINE);
    fillRect(m, 12, 22, 4, 3, pal::CLOTH_RED[2]);
    addOutline(m, pal::OUTLINE);
    blit(out, m, 0, 0);
}

// "exp_menu_bar.png": the experience fill, shown cropped from the left.
void makeExperienceFillSmall(Image& out) {
    fillRect(out, 0, 0, out.width, out.height, pal::MAGIC[1]);
    fillRect(out, 0, 0, out.width, 1, pal::MAGIC[3]);
    fillRect(out, 0, out.height - 1, out.width, 1, pal::MAGIC[0]);
}

// "menu_1.png": one row of the item list, 486 x 64, drawn over the item's
// icon: its left end is an open frame round the icon, the rest a light
// plate for the black name.
void makeItemRow(Image& out) {
    const int W = out.width, H = out.height;
    fillRect(out, 36, 1, W - 37, H - 2, pal::PARCHMENT[2]);
    fillRect(out, 36, 1, W - 37, 1, pal::PARCHMENT[3]);
    fillRect(out, 36, H - 2, W - 37, 1, pal::PARCHMENT[1]);
    outlineRect(out, 0, 0, W, H, pal::LEATHER[0]);
    // the icon's frame: a wooden border with a clear middle
    outlineRect(out, 1, 1, 34, H - 2, pal::WOOD[2]);
    outlineRect(out, 2, 2, 32, H - 4, pal::WOOD[0]);
    fillRect(out, 35, 0, 1, H, pal::LEATHER[0]);
    // corner nails
    for (int k = 0; k < 2; ++k) {
        putPixel(out, W - 4, k ? H - 4 : 3, pal::STEEL[1]);
        putPixel(out, 39, k ? H - 4 : 3, pal::STEEL[1]);
    }
}

// The four tabs: weapons, armour, rings, potions.
void makeTabWeapons(Image& out) { drawTab(out, swordSymbol, false); }
void makeTabWeaponsOn(Image& out) { drawTab(out, swordSymbol, true); }
void makeTabArmour(Image& out) { drawTab(out, armourSymbol, false); }
void makeTabArmourOn(Image& out) { drawTab(out, armourSymbol, true); }
void makeTabRings(Image& out) { drawTab(out, ringSymbol, false); }
void makeTabRingsOn(Image& out) { drawTab(out, ringSymbol, true); }
void makeTabPotions(Image& out) { drawTab(out, potionSymbol, false); }
void makeTabPotionsOn(Image& out) { drawTab(out, potionSymbol, true); }

void drawArrowButton(Image& out, bool up) {
    const int c = out.width / 2;
    fillCircle(out, c, c, c - 1, pal::OUTLINE);
    fillCircle(out, c, c, c - 2, pal::GOLD[1]);
    fillCircle(out, c - 1, c - 1, c - 4, pal::GOLD[2]);
    fillCircle(out, c, c, c - 4, pal::PANEL[1]);
    arrowGlyph(out, c, c, 5, up, pal::GOLD[3], pal::GOLD[1]);
}
void makeArrowUp(Image& out) { drawArrowButton(out, true); }
void makeArrowDown(Image& out) { drawArrowButton(out, false); }

// ----------------------------------------------------------------- shop

// "shop/shop_back.png", 548 x 606: five rows of wares from the top, the
// close button bottom left, the purse bottom right.
void makeShopBack(Image& out) {
    const int W = out.width, H = out.height;
    windowFrame(out, 0, 0, W, H);
    well(out, 14, 10, W - 28, 180, pal::PANEL[0]);
    // shelves between the rows
    for (int s = 1; s < 5; ++s) {
        int y = 10 + s * 36 - 2;
        fillRect(out, 14, y, W - 28, 2, pal::WOOD[1]);
        fillRect(out, 14, y, W - 28, 1, pal::WOOD[3]);
    }
    // the merchant's sign in the free middle: scales over a stack of coins
    Image m = makeImage(W, H);
    int cx = W / 2, top = 202;
    fillRect(m, cx - 1, top, 3, 44, pal::WOOD[2]);
    fillRect(m, cx - 30, top + 6, 61, 3, pal::GOLD[2]);
    for (int side = -1; side <= 1; side += 2) {
        int px = cx + side * 28;
        drawLine(m, px, top + 8, px - 8, top + 24, pal::GOLD[1]);
        drawLine(m, px, top + 8, px + 8, top + 24, pal::GOLD[1]);
        fillEllipse(m, px, top + 25, 10, 3, pal::GOLD[2]);
        fillRect(m, px - 9, top + 24, 19, 1, pal::GOLD[3]);
    }
    fillEllipse(m, cx, top + 47, 16, 4, pal::WOOD[1]);
    for (int k = 0; k < 4; ++k) {
        fillEllipse(m, cx - 40 + k * 3, top + 44 - k * 3, 6, 2, pal::GOLD[k % 2 ? 2 : 1]);
        fillEllipse(m, cx + 40 - k * 3, top + 44 - k * 3, 6, 2, pal::GOLD[k % 2 ? 1 : 2]);
    }
    addOutline(m, pal::OUTLINE);
    blit(out, m, 0, 0);
    // the purse's niche and the close button's bed
    well(out, 244, 268, 28, 32, pal::PANEL[0]);
    well(out, 14, 262, 82, 26, pal::PANEL[0]);
}

// "shop/menu_1.png" and "menu_1_2.png": a ware's row, 486 x 64, dark for
// the rarity-coloured name and price, the icon showing through on the left.
void drawShopRow(Image& out, bool lit) {
    const int W = out.width, H = out.height;
    bandedRect(out, 34, 1, W - 35, H - 2, pal::PANEL, 1, lit ? 3 : 2);
    outlineRect(out, 0, 0, W, H, pal::OUTLINE);
    outlineRect(out, 1, 1, 32, H - 2, lit ? pal::GOLD[3] : pal::GOLD[1]);
    outlineRect(out, 2, 2, 30, H - 4, pal::GOLD[0]);
    fillRect(out, 33, 0, 1, H, pal::OUTLINE);
    fillRect(out, 34, 1, W - 35, 1, lit ? pal::GOLD[3] : pal::PANEL[3]);
    // the price's place, a coin mark before it
    int px = 203;
    fillCircle(out, px, H / 2, 3, lit ? pal::GOLD[3] : pal::GOLD[2]);
    putPixel(out, px, H / 2, pal::GOLD[0]);
    fillRect(out, px - 8, 4, 1, H - 8, pal::PANEL[0]);
}
void makeShopRow(Image& out) { drawShopRow(out, false); }
void makeShopRowLit(Image& out) { drawShopRow(out, true); }

// "close_rewards_screen_1.png" / "_active_1.png": the close button, 160 x 48,
// marked with a cross (the same in both languages).
void drawCloseButton(Image& out, bool lit) {
    const int W = out.width, H = out.height;
    fillRect(out, 1, 1, W - 2, H - 2, pal::OUTLINE);
    bandedRect(out, 2, 2, W - 4, H - 4, lit ? pal::CLOTH_RED : pal::PANEL, 1, 3);
    outlineRect(out, 0, 0, W, H, pal::OUTLINE);
    fillRect(out, 1, 1, W - 2, 1, pal::GOLD[lit ? 3 : 2]);
    fillRect(out, 1, H - 2, W - 2, 1, pal::GOLD[0]);
    int cx = W / 2, cy = H / 2;
    Image m = makeImage(W, H);
    thickLine(m, cx - 6, cy - 6, cx + 6, cy + 6, 3, pal::BONE[3]);
    thickLine(m, cx + 6, cy - 6, cx - 6, cy + 6, 3, pal::BONE[2]);
    addOutline(m, pal::OUTLINE);
    blit(out, m, 0, 0);
}
void makeCloseButton(Image& out) { drawCloseButton(out, false); }
void makeCloseButtonLit(Image& out) { drawCloseButton(out, true); }

// "shop_2.png" (kept by the game, not shown): a hanging shop sign.
void makeShopSign(Image& out) {
    const int W = out.width, H = out.height;
    fillRect(out, 4, 0, W - 8, 3, pal::STEEL[1]);
    fillRect(out, 12, 3, 2, 5, pal::STEEL[0]);
    fillRect(out, W - 14, 3, 2, 5, pal::STEEL[0]);
    bevelPanel(out, 2, 8, W - 4, H - 10, pal::WOOD);
    fillCircle(out, W / 2, H / 2 + 4, 8, pal::GOLD[1]);
    fillCircle(out, W / 2 - 1, H / 2 + 3, 6, pal::GOLD[2]);
    putPixel(out, W / 2 - 3, H / 2, pal::GOLD[3]);
}

// -------------------------------------------------------------- quest board

// "window/window.png", 560 x 524: a notice board. The quest's lines go in
// the slate at the top, the accept and cancel labels on the two plaques
// at the bottom corners.
void makeQuestWindow(Image& out) {
    const int W = out.width, H = out.height;
    // oak board with planks
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            int plank = y / 20;
            Rgba c = pal::WOOD[1 + (noise(plank, x / 40, 701, 3) == 0)];
            if (y % 20 == 0) c = pal::WOOD[0];
            else if (y % 20 == 1) c = pal::WOOD[3];
            if (noise(x / 3, y, 702, 19) == 0) c = pal::WOOD[0];
            putPixel(out, x, y, c);
        }
    ornateFrame(out, 0, 0, W, H);
    // the slate where the quest is written
    well(out, 20, 10, W - 40, 76, pal::PANEL[1]);
    for (int y = 12; y < 84; y += 3)
        for (int x = 22; x < W - 22; ++x)
            if (noise(x, y, 703, 17) == 0) putPixel(out, x, y, pal::PANEL[2]);
    // a pinned notice with a drawn skull and a seal (no words)
    int nx = 46, ny = 96, nw = 78, nh = 96;
    fillRect(out, nx + 2, ny + 2, nw, nh, pal::WOOD[0]);
    fillRect(out, nx, ny, nw, nh, pal::PARCHMENT[2]);
    fillRect(out, nx, ny, nw, 1, pal::PARCHMENT[3]);
    outlineRect(out, nx, ny, nw, nh, pal::PARCHMENT[0]);
    for (int k = 0; k < 4; ++k) fillRect(out, nx + 8, ny + 62 + k * 6, nw - 16 - (k == 3 ? 24 : 0), 1, pal::PARCHMENT[1]);
    Image skull = makeImage(W, H);
    int sx = nx + nw / 2, sy = ny + 28;
    fillEllipse(skull, sx, sy, 14, 13, pal::BONE[2]);
    fillRect(skull, sx - 8, sy + 7, 17, 9, pal::BONE[2]);
    fillEllipse(skull, sx - 4, sy - 5, 6, 4, pal::BONE[3]);
    fillEllipse(skull, sx - 6, sy + 1, 4, 4, pal::OUTLINE);
    fillEllipse(skull, sx + 6, sy + 1, 4, 4, pal::OUTLINE);
    fillRect(skull, sx - 1, sy + 7, 2, 3, pal::OUTLINE);
    for (int t = 0; t < 4; ++t) fillRect(skull, sx - 6 + t * 4, sy + 12, 1, 4, pal::OUTLINE);
    addOutline(skull, pal::OUTLINE);
    blit(out, skull, 0, 0);
    fillCircle(out, nx + nw - 10, ny + nh - 10, 6, pal::BLOOD[1]);
    fillCircle(out, nx + nw - 11, ny + nh - 11, 3, pal::BLOOD[2]);
    fillCircle(out, nx + nw / 2, ny + 3, 2, pal::STEEL[2]);  // the pin
    // a second notice, a reward of coins
    int qx = 150, qy = 104, qw = 84, qh = 70;
    fillRect(out, qx + 2, qy + 2, qw, qh, pal::WOOD[0]);
    fillRect(out, qx, qy, qw, qh, pal::PARCHMENT[3]);
    outlineRect(out, qx, qy, qw, qh, pal::PARCHMENT[0]);
    for (int k = 0; k < 3; ++k)
        for (int c = 0; c < 4 - k; ++c) {
            int cx = qx + 18 + c * 14 + k * 7, cy = qy + 48 - k * 7;
            fillEllipse(out, cx, cy, 7, 3, pal::GOLD[0]);
            fillEllipse(out, cx, cy - 1, 7, 2, pal::GOLD[2]);
            fillRect(out, cx - 4, cy - 2, 5, 1, pal::GOLD[3]);
        }
    fillCircle(out, qx + qw / 2, qy + 3, 2, pal::STEEL[2]);
    // the two plaques for the buttons' labels (drawn 200 x 48 at the
    // bottom corners, where the game writes accept / cancel)
    for (int k = 0; k < 2; ++k) {
        int px = k == 0 ? 4 : W - 104, py = H - 30, pw = 100, ph = 26;
        fillRect(out, px, py, pw, ph, pal::OUTLINE);
        fillRect(out, px + 1, py + 1, pw - 2, ph - 2, pal::PANEL[1]);
        fillRect(out, px + 1, py + 1, pw - 2, 1, pal::GOLD[3]);
        fillRect(out, px + 1, py + ph - 2, pw - 2, 1, pal::GOLD[0]);
        fillRect(out, px + 1, py + 1, 1, ph - 2, pal::GOLD[2]);
        fillRect(out, px + pw - 2, py + 1, 1, ph - 2, pal::GOLD[0]);
    }
}

// --------------------------------------------------------------- rewards

// "scroll.png": 27 frames of a scroll unrolling, 256 x 256 on screen. It
// starts tied and sealed; by frame 26 it lies fully open.
void makeScrollSheet(Image& out) {
    for (int f = 0; f < 27; ++f) {
        Image cell = makeImage(64, 64);
        int open = f * 22 / 26;  // half the width of the visible paper
        int cx = 32, top = 16, bottom = 48;
        // the paper between the rollers, with faint lines of writing
        if (open > 0) {
            fillRect(cell, cx - open, top + 2, 2 * open, bottom - top - 4, pal::PARCHMENT[3]);
            fillRect(cell, cx - open, bottom - 4, 2 * open, 2, pal::PARCHMENT[1]);
            fillRect(cell, cx - open, top + 2, 2 * open, 1, pal::PARCHMENT[2]);
            for (int k = 0; k < 4; ++k) {
                int y = top + 8 + k * 6;
                for (int x = cx - open + 4; x < cx + open - 4; ++x)
                    if (noise(x / 3, k, 801, 4) != 0 && x % 3 != 2) putPixel(cell, x, y, pal::PARCHMENT[1]);
            }
        }
        // rollers: a rolled paper tube on a wooden rod, capped
        for (int side = -1; side <= 1; side += 2) {
            int rx = cx + side * (open + 3);
            fillRect(cell, rx - 3, top - 2, 7, bottom - top + 4, pal::PARCHMENT[2]);
            fillRect(cell, rx - 3, top - 2, 2, bottom - top + 4, pal::PARCHMENT[3]);
            fillRect(cell, rx + 2, top - 2, 2, bottom - top + 4, pal::PARCHMENT[0]);
            fillRect(cell, rx - 1, top - 6, 3, 4, pal::WOOD[2]);
            fillRect(cell, rx - 1, bottom + 2, 3, 4, pal::WOOD[1]);
            fillRect(cell, rx - 2, top - 8, 5, 2, pal::GOLD[2]);
            fillRect(cell, rx - 2, bottom + 6, 5, 2, pal::GOLD[1]);
        }
        // the ribbon and seal hold it shut until it starts to open
        if (f < 4) {
            fillRect(cell, cx - 8, 30, 16, 4, pal::CLOTH_RED[1]);
            fillRect(cell, cx - 8, 30, 16, 1, pal::CLOTH_RED[3]);
            fillCircle(cell, cx, 32, 5, pal::BLOOD[1]);
            fillCircle(cell, cx - 1, 31, 3, pal::BLOOD[2]);
            putPixel(cell, cx - 2, 30, pal::CLOTH_RED[3]);
        } else if (f < 10) {  // the broken seal hanging from one side
            fillRect(cell, cx + open + 4, 30, 4, 10, pal::CLOTH_RED[1]);
            fillCircle(cell, cx + open + 6, 41, 3, pal::BLOOD[1]);
        }
        addOutline(cell, pal::OUTLINE);
        blit(out, cell, f * 64, 0);
    }
}

// "exp_bar.png", 512 x 64: the long experience frame of the reward screen;
// its fill sits 40 and 20 pixels in.
void makeExperienceFrame(Image& out) {
    const int W = out.width, H = out.height;
    Image m = makeImage(W, H);
    fillRect(m, 8, 4, W - 16, H - 8, pal::WHITE);
    fillEllipse(m, 10, H / 2, 10, 14, pal::WHITE);
    fillEllipse(m, W - 11, H / 2, 10, 14, pal::WHITE);
    shadeMask(out, m, pal::GOLD, 4, 0, 0);
    addOutline(out, pal::OUTLINE);
    well(out, 20, 10, 216, 12, pal::PANEL[0]);
    // a star at each end
    for (int side = 0; side < 2; ++side) {
        int cx = side ? W - 11 : 10, cy = H / 2;
        for (int j = -6; j <= 6; ++j) {
            int hw = (6 - std::abs(j)) / 2;
            fillRect(out, cx - hw, cy + j, 2 * hw + 1, 1, pal::MAGIC[2]);
            fillRect(out, cx + j, cy - hw, 1, 2 * hw + 1, pal::MAGIC[2]);
        }
        putPixel(out, cx, cy, pal::WHITE);
    }
}

// "exp_bar_2.png": its fill, shown cropped from the left.
void makeExperienceFill(Image& out) {
    const int W = out.width, H = out.height;
    for (int x = 0; x < W; ++x) {
        fillRect(out, x, 0, 1, H, pal::MAGIC[1]);
        fillRect(out, x, 0, 1, 3, pal::MAGIC[2]);
        putPixel(out, x, 1, pal::MAGIC[3]);
        fillRect(out, x, H - 3, 1, 3, pal::MAGIC[0]);
        if (x % 12 == 0) fillRect(out, x, 3, 1, H - 6, pal::MAGIC[0]);  // notches
    }
}

// "continue.png", 128 x 64: the next-location button (its label is written
// under it by the game).
void makeContinueButton(Image& out) {
    const int W = out.width, H = out.height;
    fillRect(out, 1, 1, W - 2, H - 2, pal::OUTLINE);
    bandedRect(out, 2, 2, W - 4, H - 4, pal::PANEL, 1, 3);
    outlineRect(out, 0, 0, W, H, pal::OUTLINE);
    outlineRect(out, 1, 1, W - 2, H - 2, pal::GOLD[1]);
    fillRect(out, 1, 1, W - 2, 1, pal::GOLD[3]);
    Image m = makeImage(W, H);
    for (int k = 0; k < 2; ++k) {  // a double chevron pointing on
        int x0 = 20 + k * 12, cy = H / 2;
        thickLine(m, x0, cy - 8, x0 + 8, cy, 3, pal::GOLD[3]);
        thickLine(m, x0 + 8, cy, x0, cy + 8, 3, pal::GOLD[2]);
    }
    addOutline(m, pal::OUTLINE);
    blit(out, m, 0, 0);
}

// ------------------------------------------------------ rewards and log

// "rewards_back.png", 864 x 312 behind the three scrolls: a niche for each
// scroll, dark enough under the white reward texts and captions.
void makeRewardsBack(Image& out) {
    const int W = out.width, H = out.height;
    windowFrame(out, 0, 0, W, H);
    for (int k = 0; k < 3; ++k) {
        int x = 16 + k * 136;
        well(out, x + 4, 10, 120, H - 20, pal::PANEL[0]);
        for (int y = 12; y < H - 12; y += 4)  // a weave of faint threads
            for (int i = x + 6; i < x + 122; ++i)
                if (noise(i, y, 711 + k, 15) == 0) putPixel(out, i, y, pal::PANEL[1]);
    }
}

// "rewards_bar_back.png", 544 x 144: the level, the experience bar and, on
// short screens, the caption under it.
void makeRewardsBarBack(Image& out) {
    windowFrame(out, 0, 0, out.width, out.height);
}

// "label_plate.png", 456 x 70: a plate for a line or two of white text,
// laid against a screen edge (the quest log) or on its own (captions).
void makeLabelPlate(Image& out) {
    const int W = out.width, H = out.height;
    windowFrame(out, 0, 0, W, H);
    // a wax seal at the right end, away from the words
    fillCircle(out, W - 14, H / 2, 6, pal::BLOOD[1]);
    fillCircle(out, W - 15, H / 2 - 1, 3, pal::BLOOD[2]);
    putPixel(out, W - 16, H / 2 - 2, pal::BLOOD[3]);
}

// "continue_back.png", 152 x 100: the bed of a continue button and its
// label, against the screen's right edge.
void makeContinueBack(Image& out) {
    windowFrame(out, 0, 0, out.width, out.height);
    well(out, 4, 4, 66, 34, pal::PANEL[0]);
}
