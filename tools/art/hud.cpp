// The head-up display: the portrait frame with its health trough and
// stamina sockets, the fills, the skill buttons, the potion slot, the boss
// bar, the enemies' little bars, the speaker panel and the skip mark.
#include "interface.h"

#include <algorithm>
#include <string>

#include "paint.h"
#include "palette.h"
#include "text.h"

namespace {

// Paints the head-up display pictures pixel by pixel into images whose size the caller has mostly
// set already. The public makers at the bottom are thin: they pick a palette ramp, a skill entry
// or a state number and hand it to a shared drawing helper, so variants of one picture keep the
// same geometry. Shapes that need a dark rim are first drawn on an empty layer of their own,
// outlined there and then blitted, which keeps the rim off whatever lies beneath. Later calls
// paint over earlier ones, so the order runs from back to front. Higher ramp indices mostly serve
// as the lit side, lower ones as the shade.
void trough(Image& out, int x, int y, int w, int h) {
    fillRect(out, x - 1, y - 1, w + 2, h + 2, pal::OUTLINE);
    fillRect(out, x, y, w, h, pal::PANEL[0]);
    fillRect(out, x, y + h - 1, w, 1, pal::PANEL[1]);
}

// The border lies inside the given w x h, unlike trough, which puts its outline one pixel outside
// its rectangle. Two lit rows at the top and a dark one at the bottom give the bevel.
void goldBar(Image& out, int x, int y, int w, int h) {
    fillRect(out, x, y, w, h, pal::OUTLINE);
    fillRect(out, x + 1, y + 1, w - 2, h - 2, pal::PANEL[1]);
    fillRect(out, x + 1, y + 1, w - 2, 1, pal::GOLD[3]);
    fillRect(out, x + 1, y + 2, w - 2, 1, pal::GOLD[1]);
    fillRect(out, x + 1, y + h - 2, w - 2, 1, pal::GOLD[0]);
}

// The heroine's face in her helm, for the portrait medallion.
void portraitFace(Image& out, int cx, int cy) {
    // The layer has the size of out, so the same coordinates serve both and the final blit goes to
    // 0, 0. Its parts overlap from back to front: hair, skin, fringe, helm, then features.
    Image m = makeImage(out.width, out.height);
    fillEllipse(m, cx + 14, cy + 6, 9, 22, pal::HAIR[1]);  // ponytail behind
    fillEllipse(m, cx + 15, cy + 4, 5, 18, pal::HAIR[2]);
    fillEllipse(m, cx, cy + 4, 14, 17, pal::SKIN[2]);
    fillEllipse(m, cx - 4, cy + 1, 7, 9, pal::SKIN[3]);
    fillEllipse(m, cx + 8, cy + 8, 5, 8, pal::SKIN[1]);
    // hair fringe
    int hx[5] = {cx - 13, cx + 8, cx + 14, cx + 2, cx - 8}, hy[5] = {cy - 8, cy - 12, cy - 2, cy - 6, cy - 2};
    fillPolygon(m, hx, hy, 5, pal::HAIR[2]);
    // helm and cheek guards
    for (int y = cy - 26; y < cy - 6; ++y)
        for (int x = cx - 18; x <= cx + 18; ++x) {
            int dx = x - cx, dy = y - (cy - 8);
            // Keeps the pixels of an ellipse with half-axes 18 and 20, scaled so both sides
            // compare with 18 * 18 = 324. In the top row dy is -18, which gives 324 * 324 / 400 =
            // 262, leaving 62 for dx * dx: dx runs from -7 to 7 and the crown starts 15 pixels
            // wide.
            if (dx * dx * 18 * 18 / (18 * 18) + dy * dy * 18 * 18 / (20 * 20) > 18 * 18) continue;
            putPixel(m, x, y, dx < -6 ? pal::STEEL[3] : dx < 8 ? pal::STEEL[2] : pal::STEEL[1]);
        }
    // The brim is 37 wide because it spans cx - 18 to cx + 18 inclusive. The cheek guards are six
    // wide and end on those same two columns, so a change of helm width must touch all of these
    // numbers.
    fillRect(m, cx - 18, cy - 9, 37, 4, pal::STEEL[1]);
    fillRect(m, cx - 18, cy - 9, 37, 1, pal::STEEL[3]);
    fillRect(m, cx - 18, cy - 6, 6, 22, pal::STEEL[2]);
    fillRect(m, cx + 13, cy - 6, 6, 22, pal::STEEL[0]);
    // plume
    for (int k = 0; k < 14; ++k) fillRect(m, cx - 2 + k, cy - 30 - (k < 7 ? k / 2 : 3 - (k - 7) / 3), 4, 5, pal::CLOTH_RED[k < 6 ? 3 : 2]);
    // eyes, brows, mouth
    fillRect(m, cx - 7, cy + 2, 3, 3, pal::OUTLINE);
    fillRect(m, cx + 4, cy + 2, 3, 3, pal::OUTLINE);
    // The glints must follow the dark eye squares, as each one recolours the top left pixel of its
    // square.
    putPixel(m, cx - 7, cy + 2, pal::CLOTH_BLUE[3]);
    putPixel(m, cx + 4, cy + 2, pal::CLOTH_BLUE[3]);
    fillRect(m, cx - 8, cy - 1, 5, 1, pal::HAIR[0]);
    fillRect(m, cx + 3, cy - 1, 5, 1, pal::HAIR[0]);
    fillRect(m, cx - 1, cy + 6, 2, 4, pal::SKIN[1]);
    fillRect(m, cx - 3, cy + 13, 6, 1, pal::SKIN[0]);
    // gorget
    fillRect(m, cx - 12, cy + 20, 25, 6, pal::STEEL[1]);
    fillRect(m, cx - 12, cy + 20, 25, 1, pal::STEEL[3]);
    // Outlined last, once every part is on the layer, so the rim follows the whole silhouette
    // instead of each piece.
    addOutline(m, pal::OUTLINE);
    blit(out, m, 0, 0);
}

// The accent ramp must have at least four entries, since 0, 1 and 3 are read. It colours only the
// medallion's ring; plate and sockets stay gold. The medallion comes after the plate because it
// reaches x = 88 and has to cover the plate's left end at 80.
void drawLifeFrame(Image& out, const Rgba* accent) {
    const int mx = 46, my = 52, r = 42;
    // the plate behind the bar and the sockets
    goldBar(out, 80, 42, 222, 34);
    trough(out, 102, 54, 188, 12);
    for (int k = 0; k < 3; ++k) {
        // Sockets start at 88, 120 and 152. Each outline is 30 wide on a pitch of 32, which leaves
        // two pixels between neighbours.
        int x = 88 + 32 * k;
        fillRect(out, x - 2, 72, 30, 40, pal::OUTLINE);
        fillRect(out, x - 1, 73, 28, 39, pal::GOLD[1]);
        fillRect(out, x - 1, 73, 1, 39, pal::GOLD[3]);
        fillRect(out, x + 26, 73, 1, 39, pal::GOLD[0]);
        // the empty socket the segment sits in
        fillRect(out, x + 1, 75, 24, 37, pal::PANEL[0]);
        // The gold rows shrink from six pixels to one as j grows, cutting a stepped triangle from
        // each upper corner of the 24 pixel bed. The right one starts at x + 19 + j so that it
        // always ends on x + 24.
        for (int j = 0; j < 6; ++j) {  // cut corners of the gem's bed
            fillRect(out, x + 1, 75 + j, 6 - j, 1, pal::GOLD[1]);
            fillRect(out, x + 19 + j, 75 + j, 6 - j, 1, pal::GOLD[1]);
        }
    }
    // medallion
    fillCircle(out, mx, my, r, pal::OUTLINE);
    fillCircle(out, mx, my, r - 1, accent[1]);
    // Two rings of the same size, shifted one pixel up-left in the light shade and one down-right
    // in the dark, make the rim look raised. The smaller discs that follow cut the window out of
    // it.
    ringEllipse(out, mx - 1, my - 1, r - 2, r - 2, 2, accent[3]);
    ringEllipse(out, mx + 1, my + 1, r - 2, r - 2, 1, accent[0]);
    fillCircle(out, mx, my, r - 6, pal::OUTLINE);
    fillCircle(out, mx, my, r - 7, pal::NIGHT[1]);
    fillEllipse(out, mx, my + 20, r - 9, 14, pal::NIGHT[0]);
    // The face gets its own layer because the loop below copies only pixels with alpha that lie
    // strictly inside radius r - 7 = 35. Drawn straight onto out, nothing would clip it to the
    // window.
    Image face = makeImage(out.width, out.height);
    portraitFace(face, mx, my + 4);
    // keep the face inside the round window
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x)
            if ((x - mx) * (x - mx) + (y - my) * (y - my) < (r - 7) * (r - 7) && getPixel(face, x, y).a)
                putPixel(out, x, y, getPixel(face, x, y));
    // a heart at the bar's left end
    Image heart = makeImage(out.width, out.height);
    fillCircle(heart, 93, 58, 3, pal::CLOTH_RED[2]);
    fillCircle(heart, 98, 58, 3, pal::CLOTH_RED[1]);
    // Rows of 10, 8, 6, 4 and 2 pixels, each starting one column further right, bring the two
    // lobes to a point at y = 64.
    for (int j = 0; j < 5; ++j) fillRect(heart, 91 + j, 60 + j, 10 - 2 * j, 1, pal::CLOTH_RED[1]);
    putPixel(heart, 92, 57, pal::CLOTH_RED[3]);
    addOutline(heart, pal::OUTLINE);
    blit(out, heart, 0, 0);
}

// Weighs red, green and blue by 3, 5 and 2 tenths, darkens the result to 70 percent and adds 6 to
// blue for a cold tint: 255, 255, 255 becomes 178, 178, 184. Alpha is passed through, so the shape
// of a symbol stays as it was.
Rgba grey(Rgba c) {
    int v = (c.r * 3 + c.g * 5 + c.b * 2) / 10;
    v = v * 7 / 10;
    return {uint8_t(v), uint8_t(v), uint8_t(v + 6 > 255 ? 255 : v + 6), c.a};
}

// Skill symbols, drawn into a 31 x 31 box at (x, y).
void beamSymbol(Image& m, int x, int y) {
    fillCircle(m, x + 7, y + 15, 5, pal::MAGIC[2]);
    fillCircle(m, x + 6, y + 14, 3, pal::WHITE);
    // Three nested bands of 7, 4 and 2 rows, painted widest first, so that the beam brightens
    // towards its core.
    fillRect(m, x + 10, y + 12, 20, 7, pal::MAGIC[1]);
    fillRect(m, x + 10, y + 13, 20, 4, pal::MAGIC[2]);
    fillRect(m, x + 10, y + 14, 20, 2, pal::WHITE);
    // The sparks mirror each other about row y + 15, the orb's centre: the upper ones climb from y
    // + 6 to y + 3 while the lower ones sink from y + 24 to y + 27.
    for (int k = 0; k < 4; ++k) {
        putPixel(m, x + 4 + k * 2, y + 6 - k, pal::MAGIC[3]);
        putPixel(m, x + 4 + k * 2, y + 24 + k, pal::MAGIC[3]);
    }
}
// Each shape covers part of the last: the blue field is set in from the gold one, so a rim
// remains, the lighter polygon repaints its left half, and the cross goes over both.
void shieldSymbol(Image& m, int x, int y) {
    int xs[5] = {x + 4, x + 27, x + 27, x + 15, x + 4}, ys[5] = {y + 3, y + 3, y + 16, y + 29, y + 16};
    fillPolygon(m, xs, ys, 5, pal::GOLD[1]);
    int ix[5] = {x + 7, x + 24, x + 24, x + 15, x + 7}, iy[5] = {y + 6, y + 6, y + 16, y + 25, y + 16};
    fillPolygon(m, ix, iy, 5, pal::CLOTH_BLUE[1]);
    int lx[4] = {x + 7, x + 15, x + 15, x + 7}, ly[4] = {y + 6, y + 6, y + 25, y + 16};
    fillPolygon(m, lx, ly, 4, pal::CLOTH_BLUE[2]);
    fillRect(m, x + 14, y + 6, 3, 19, pal::GOLD[2]);
    fillRect(m, x + 8, y + 12, 16, 3, pal::GOLD[2]);
}
void healSymbol(Image& m, int x, int y) {
    fillCircle(m, x + 10, y + 11, 6, pal::CLOTH_RED[2]);
    fillCircle(m, x + 20, y + 11, 6, pal::CLOTH_RED[1]);
    // The rows narrow from 23 pixels to 1, ending at x + 15, y + 25, the middle of the 31 pixel
    // box. The white cross is drawn later so that it lies over the heart.
    for (int j = 0; j < 12; ++j) fillRect(m, x + 4 + j, y + 14 + j, 23 - 2 * j, 1, pal::CLOTH_RED[1]);
    fillCircle(m, x + 9, y + 9, 2, pal::CLOTH_RED[3]);
    fillRect(m, x + 13, y + 10, 5, 13, pal::WHITE);
    fillRect(m, x + 9, y + 14, 13, 5, pal::WHITE);
}
void strikeSymbol(Image& m, int x, int y) {
    for (int k = 0; k < 22; ++k) {  // the blade, point up-right
        fillRect(m, x + 5 + k, y + 25 - k, 2, 2, pal::STEEL[k < 16 ? 2 : 3]);
        // Darkens the lower right pixel of the 2 x 2 block just drawn. The next block lies one
        // step up and right and misses it, so the dark edge survives along the whole blade.
        putPixel(m, x + 6 + k, y + 26 - k, pal::STEEL[0]);
    }
    // The guard runs down-right, square to the blade, and crosses it near the lower end. It comes
    // after the blade so that it lies on top.
    thickLine(m, x + 2, y + 20, x + 10, y + 28, 2, pal::GOLD[2]);
    // the slash arc
    for (int k = 0; k < 12; ++k) {
        // k / 3 lifts the arc one row every three columns, from y + 8 to y + 5, with a blue twin
        // one row below.
        putPixel(m, x + 3 + k, y + 8 - k / 3, pal::WHITE);
        putPixel(m, x + 3 + k, y + 9 - k / 3, pal::MAGIC[2]);
    }
}

// A look changes colours and adds an inner rim for ACTIVE, but moves nothing, so the three
// pictures of a skill line up exactly when one replaces another.
enum SkillLook { READY, ACTIVE, SPENT };

// The layout hangs on W: the icon fills a W x W square at the top and the cost takes the H - W
// rows added below. At 39 x 47 the field is 31 x 31 at (4, 4), which is the box the symbols are
// drawn for, so another size would no longer fit them.
void drawSkill(Image& out, void (*symbol)(Image&, int, int), char key, int cost, SkillLook look) {
    const int W = out.width, H = out.height;  // 39 x 47
    const Rgba* rim = look == ACTIVE ? pal::MAGIC : look == READY ? pal::GOLD : pal::STEEL;
    fillRect(out, 0, 0, W, H, pal::OUTLINE);
    fillRect(out, 1, 1, W - 2, H - 2, rim[1]);
    fillRect(out, 1, 1, W - 2, 1, rim[3]);
    fillRect(out, 1, 1, 1, H - 2, rim[2]);
    // Starts at row 2, and the bottom edge at column 2, so the light top and left edges keep their
    // corner pixels.
    fillRect(out, W - 2, 2, 1, H - 3, rim[0]);
    fillRect(out, 2, H - 2, W - 3, 1, rim[0]);
    // the icon's field
    fillRect(out, 3, 3, W - 6, W - 6, pal::OUTLINE);
    Rgba field = look == ACTIVE ? pal::NIGHT[2] : look == READY ? pal::PANEL[1] : pal::PANEL[0];
    fillRect(out, 4, 4, W - 8, W - 8, field);
    // On its own layer the symbol can be outlined and greyed without touching the frame and field
    // already in out.
    Image sym = makeImage(W, H);
    symbol(sym, 4, 4);
    addOutline(sym, pal::OUTLINE);
    // Runs after addOutline, so the rim is greyed along with the symbol. Pixels with zero alpha
    // are skipped and stay empty.
    if (look == SPENT)
        for (Rgba& c : sym.pixels)
            if (c.a) c = grey(c);
    blit(out, sym, 0, 0);
    if (look == ACTIVE)  // a bright inner rim while the skill runs
        outlineRect(out, 4, 4, W - 8, W - 8, pal::MAGIC[3]);
    // key in the corner, stamina cost along the bottom
    fillRect(out, 3, 3, 9, 11, pal::OUTLINE);
    // The key tab is painted after the symbol and covers the field's upper left corner, which
    // keeps the letter readable over any icon.
    fillRect(out, 4, 4, 7, 9, pal::PARCHMENT[look == SPENT ? 1 : 3]);
    drawText(out, 5, 4, std::string(1, key), pal::PANEL[0]);
    std::string n = std::to_string(cost);
    Rgba ink = look == SPENT ? pal::CLOTH_RED[3] : pal::WHITE;
    fillRect(out, 3, W - 3, W - 6, H - W, pal::OUTLINE);
    // Half the text width is taken from the middle column, so costs of different lengths stay
    // centred; the extra 1 shifts them a pixel to the right.
    drawText(out, W / 2 - textWidth(n, 1) / 2 + 1, W - 3, n, ink);
}

// What tells one skill's pictures from another's. The key and cost are painted into the image, so
// if either changes in the game, this table must change too and the pictures must be made again.
struct Skill {
    void (*symbol)(Image&, int, int);
    char key;
    int cost;
};
// 1 the beam (O), 2 the guard (K), 3 healing (I), 4 the strike (U)
const Skill SKILLS[4] = {{beamSymbol, 'o', 60}, {shieldSymbol, 'k', 10}, {healSymbol, 'i', 30}, {strikeSymbol, 'u', 30}};

// The value of lit only selects colours: 1 lights the left arrow and its e, 2 the right arrow and
// its q, 3 the socket and its r. With 0 nothing is lit. Positions are mostly fixed numbers, so the
// image size cannot change freely.
void drawPotionSlot(Image& out, int lit) {  // lit: 0 none, 1 previous, 2 next, 3 drink
    const int W = out.width, H = out.height;
    goldBar(out, 0, 6, W, 26);
    // the round socket under the potion (the game draws it at 15..53)
    fillCircle(out, 34, 19, 19, pal::OUTLINE);
    fillCircle(out, 34, 19, 18, lit == 3 ? pal::MAGIC[2] : pal::GOLD[1]);
    ringEllipse(out, 33, 18, 17, 17, 1, lit == 3 ? pal::MAGIC[3] : pal::GOLD[3]);
    fillCircle(out, 34, 19, 15, pal::OUTLINE);
    fillCircle(out, 34, 19, 14, lit == 3 ? pal::NIGHT[2] : pal::PANEL[0]);
    // arrows with their keys: e goes back, q goes on
    for (int side = 0; side < 2; ++side) {
        bool on = (side == 0 && lit == 1) || (side == 1 && lit == 2);
        int cx = side == 0 ? 7 : 62, cy = 17, dir = side == 0 ? -1 : 1;
        for (int j = -4; j <= 4; ++j) {
            // Gives a triangle nine rows tall that points outwards through dir: row 0 gets five
            // pixels, rows -4 and 4 get one. The outline pixel then goes just past the end of each
            // row.
            int len = 4 - std::abs(j);
            for (int i = 0; i <= len; ++i) putPixel(out, cx + dir * i, cy + j, on ? pal::MAGIC[3] : pal::GOLD[j < 0 ? 3 : 2]);
            putPixel(out, cx + dir * (len + 1), cy + j, pal::OUTLINE);
        }
        drawText(out, side == 0 ? 4 : 59, 23, side == 0 ? "e" : "q", on ? pal::MAGIC[3] : pal::PARCHMENT[3]);
    }
    fillRect(out, 29, H - 6, 11, 6, pal::OUTLINE);
    drawText(out, 32, H - 9, "r", lit == 3 ? pal::MAGIC[3] : pal::PARCHMENT[3]);
}

}  // namespace

// "Res/animation/vuzude/Hpbar_1.png", drawn 616 x 224 at the top left.
void makeLifeFrame(Image& out) { drawLifeFrame(out, pal::GOLD); }
// Same drawing as makeLifeFrame with a steel medallion ring; the plate and the sockets remain
// gold.
void makeLifeFrameSpare(Image& out) { drawLifeFrame(out, pal::STEEL); }

// "hp_bar_6.png": the heroine's health, shown squeezed from the left.
void makeLifeFill(Image& out) {
    const int W = out.width, H = out.height;
    // Every column is painted alike, so squeezing the picture sideways does not change how it
    // looks. Shading runs only from top to bottom.
    for (int x = 0; x < W; ++x) {
        fillRect(out, x, 0, 1, H, pal::CLOTH_RED[1]);
        fillRect(out, x, 1, 1, 3, pal::CLOTH_RED[2]);
        putPixel(out, x, 1, pal::CLOTH_RED[3]);
        fillRect(out, x, H - 3, 1, 3, pal::CLOTH_RED[0]);
    }
}

// "hp_bar_4.png": one stamina segment, four fill levels (frame 3 full).
void makeStaminaSegments(Image& out) {
    for (int f = 0; f < 4; ++f) {
        Image cell = makeImage(26, 38);
        Image gem = makeImage(26, 38);
        int xs[6] = {7, 18, 23, 18, 7, 2}, ys[6] = {3, 3, 18, 34, 34, 18};
        fillPolygon(gem, xs, ys, 6, pal::WHITE);
        // Multiplying before dividing keeps the steps nearly even: the four frames give 27, 19, 11
        // and 3. The gem's top is row 3, so frame 3 is full, while frame 0 still shows a little at
        // the bottom and is not empty.
        int level = 34 - (f + 1) * 31 / 4;  // rows above this stay dark
        for (int y = 0; y < 38; ++y)
            for (int x = 0; x < 26; ++x) {
                // The white gem serves only as a mask; the colours go into cell, and pixels
                // outside the hexagon stay clear.
                if (!getPixel(gem, x, y).a) continue;
                bool full = y >= level;
                const Rgba* r = pal::POISON;
                Rgba c = full ? (x < 10 ? r[2] : x < 17 ? r[1] : r[0]) : pal::CLOTH_GREEN[0];
                // Puts a light glint on every ninth diagonal, on the left part only. The next line
                // then brightens the whole row at level, like the surface of a liquid.
                if (full && (x + y) % 9 == 0 && x < 14) c = r[3];
                if (y == level && full) c = r[3];
                putPixel(cell, x, y, c);
            }
        // facets
        for (int y = 5; y < 33; ++y) putPixel(cell, 12, y, getPixel(cell, 12, y).a ? pal::withAlpha(pal::POISON[3], 255) : CLEAR);
        addOutline(cell, pal::OUTLINE);
        // Frames sit side by side 26 pixels apart, so out must be at least 104 x 38 to hold all
        // four.
        blit(out, cell, f * 26, 0);
    }
}

// Enemy bars, drawn at their own size: a 96 x 12 frame with its 90 x 6
// fill three pixels in.
void makeEnemyBarFrame(Image& out) {
    fillRect(out, 0, 0, out.width, out.height, pal::OUTLINE);
    fillRect(out, 1, 1, out.width - 2, out.height - 2, pal::STEEL[1]);
    fillRect(out, 1, 1, out.width - 2, 1, pal::STEEL[3]);
    fillRect(out, 2, 2, out.width - 4, out.height - 4, pal::OUTLINE);
    // Each rectangle leaves a rim of the one before it. The innermost is 6 smaller both ways, so
    // 96 x 12 leaves the 90 x 6 that the fill covers.
    fillRect(out, 3, 3, out.width - 6, out.height - 6, pal::PANEL[0]);
}
// Wider bands go first and narrower ones over them. At 6 rows the ramp indices read 3, 2, 1, 1, 1,
// 0 from top to bottom, with no change along the width.
void drawThinFill(Image& out, const Rgba* ramp) {
    fillRect(out, 0, 0, out.width, out.height, ramp[1]);
    fillRect(out, 0, 0, out.width, 2, ramp[2]);
    fillRect(out, 0, 0, out.width, 1, ramp[3]);
    fillRect(out, 0, out.height - 1, out.width, 1, ramp[0]);
}
void makeEnemyBarFill(Image& out) { drawThinFill(out, pal::BLOOD); }
void makeEnemyBarFillGreen(Image& out) { drawThinFill(out, pal::POISON); }
void makeEnemyBarFillBlue(Image& out) { drawThinFill(out, pal::MAGIC); }

// Each maker takes nothing but the image, so every pairing of skill and look needs its own
// function. The number in the name is the SKILLS index plus one.
void makeSkill1(Image& out) { drawSkill(out, SKILLS[0].symbol, SKILLS[0].key, SKILLS[0].cost, READY); }
void makeSkill2(Image& out) { drawSkill(out, SKILLS[1].symbol, SKILLS[1].key, SKILLS[1].cost, READY); }
void makeSkill3(Image& out) { drawSkill(out, SKILLS[2].symbol, SKILLS[2].key, SKILLS[2].cost, READY); }
void makeSkill4(Image& out) { drawSkill(out, SKILLS[3].symbol, SKILLS[3].key, SKILLS[3].cost, READY); }
void makeSkillActive1(Image& out) { drawSkill(out, SKILLS[0].symbol, SKILLS[0].key, SKILLS[0].cost, ACTIVE); }
void makeSkillActive2(Image& out) { drawSkill(out, SKILLS[1].symbol, SKILLS[1].key, SKILLS[1].cost, ACTIVE); }
void makeSkillActive3(Image& out) { drawSkill(out, SKILLS[2].symbol, SKILLS[2].key, SKILLS[2].cost, ACTIVE); }
void makeSkillActive4(Image& out) { drawSkill(out, SKILLS[3].symbol, SKILLS[3].key, SKILLS[3].cost, ACTIVE); }
void makeSkillSpent1(Image& out) { drawSkill(out, SKILLS[0].symbol, SKILLS[0].key, SKILLS[0].cost, SPENT); }
void makeSkillSpent2(Image& out) { drawSkill(out, SKILLS[1].symbol, SKILLS[1].key, SKILLS[1].cost, SPENT); }
void makeSkillSpent3(Image& out) { drawSkill(out, SKILLS[2].symbol, SKILLS[2].key, SKILLS[2].cost, SPENT); }
void makeSkillSpent4(Image& out) { drawSkill(out, SKILLS[3].symbol, SKILLS[3].key, SKILLS[3].cost, SPENT); }

void makePotionSlot(Image& out) { drawPotionSlot(out, 0); }
void makePotionSlotBack(Image& out) { drawPotionSlot(out, 1); }
void makePotionSlotNext(Image& out) { drawPotionSlot(out, 2); }
void makePotionSlotDrink(Image& out) { drawPotionSlot(out, 3); }

// "Boss_bar.png", drawn 748 x 64 along the bottom; its fill sits 28 and 20
// pixels in. Bone and iron, a horned skull over the middle.
void makeBossBarFrame(Image& out) {
    const int W = out.width, H = out.height;
    fillRect(out, 6, 6, W - 12, 22, pal::OUTLINE);
    fillRect(out, 7, 7, W - 14, 20, pal::STEEL[0]);
    fillRect(out, 7, 7, W - 14, 1, pal::STEEL[2]);
    fillRect(out, 7, 26, W - 14, 1, pal::OUTLINE);
    // The 28 and 20 drawn pixels are 14 and 10 here, half as many. The trough is laid 30 wider
    // than the fill needs, and the steel block that follows covers that extra part from x = 330,
    // leaving 316 for the fill and a backing for the skull.
    trough(out, 14, 10, 316 + 30, 12);
    fillRect(out, 330, 10, 30, 12, pal::STEEL[0]);
    // spikes at the ends
    for (int side = 0; side < 2; ++side)
        for (int j = 0; j < 8; ++j) {
            int x = side ? W - 7 + j : 6 - j;
            // Columns get one pixel shorter with each step outwards, and half the height is taken
            // from 17 to keep them centred on that row: j = 0 starts at row 13 with 8 pixels, j =
            // 2 at row 14 with 6.
            fillRect(out, x, 17 - (8 - j) / 2, 1, 8 - j, pal::BONE[j < 2 ? 1 : 2]);
        }
    // the skull badge, right of the fill
    Image m = makeImage(W, H);
    // A fixed spot over the steel block, not worked out from W; if the trough's length changes,
    // move it as well.
    int cx = 346, cy = 16;
    fillEllipse(m, cx, cy, 10, 9, pal::BONE[2]);
    fillRect(m, cx - 6, cy + 4, 13, 7, pal::BONE[2]);
    fillEllipse(m, cx - 3, cy - 3, 4, 3, pal::BONE[3]);
    fillRect(m, cx - 6, cy - 1, 4, 4, pal::OUTLINE);
    fillRect(m, cx + 3, cy - 1, 4, 4, pal::OUTLINE);
    putPixel(m, cx - 5, cy, pal::FIRE[2]);
    putPixel(m, cx + 4, cy, pal::FIRE[2]);
    for (int t = 0; t < 3; ++t) fillRect(m, cx - 4 + t * 4, cy + 8, 1, 3, pal::OUTLINE);
    for (int j = 0; j < 7; ++j) {
        // j / 2 pushes the horns outwards one column for every two rows they climb. The right one
        // is darker, as it faces away from the light.
        fillRect(m, cx - 10 - j / 2, cy - 6 - j, 2, 2, pal::BONE[3]);
        fillRect(m, cx + 9 + j / 2, cy - 6 - j, 2, 2, pal::BONE[1]);
    }
    addOutline(m, pal::OUTLINE);
    blit(out, m, 0, 0);
}

void makeBossBarFill(Image& out) {
    const int W = out.width, H = out.height;
    for (int x = 0; x < W; ++x) {
        fillRect(out, x, 0, 1, H, pal::CLOTH_PURPLE[1]);
        fillRect(out, x, 1, 1, 3, pal::CLOTH_PURPLE[2]);
        putPixel(out, x, 1, pal::CLOTH_PURPLE[3]);
        fillRect(out, x, H - 3, 1, 3, pal::CLOTH_PURPLE[0]);
        // x / 4 groups the columns in fours and every sixth group is lit, so dashes of four pixels
        // repeat every 24: columns 0 to 3, 24 to 27 and so on.
        if ((x / 4) % 6 == 0) putPixel(out, x, 6, pal::FIRE[1]);  // embers in the bar
    }
}

// "NameBack.png": behind the speaker's name in dialogue, 164 x 26.
void makeSpeakerPanel(Image& out) {
    const int W = out.width, H = out.height;
    for (int y = 0; y < H; ++y) {
        // The right edge moves in one pixel every two rows: at 164 x 26 from column 163 at the top
        // to 151 at the bottom. The fill stops just short of it, so the gold pixel is not laid
        // over the translucent panel.
        int right = W - 1 - y / 2;
        fillRect(out, 0, y, right, 1, pal::withAlpha(pal::PANEL[0], 230));
        putPixel(out, right, y, pal::GOLD[1]);
    }
    fillRect(out, 0, 0, W - 1, 1, pal::GOLD[2]);
    // Uses the slant's formula for the last row, so the line ends right beside the gold edge
    // pixel.
    fillRect(out, 0, H - 1, W - 1 - (H - 1) / 2, 1, pal::GOLD[0]);
}

// "Text_next.png", 81 x 48: shown while Space hurries a scene along.
void makeFastForwardMark(Image& out) {
    Image half = makeImage(41, 24);
    // Two overlapping rectangles, one wider and one taller, leave out the four corner pixels and
    // so round the plate.
    fillRect(half, 2, 3, 37, 18, pal::OUTLINE);
    fillRect(half, 1, 4, 39, 16, pal::OUTLINE);
    fillRect(half, 3, 4, 35, 16, pal::PANEL[1]);
    fillRect(half, 3, 4, 35, 1, pal::PANEL[3]);
    Image m = makeImage(41, 24);
    for (int k = 0; k < 2; ++k) {
        int x0 = 11 + k * 10;
        for (int j = -6; j <= 6; ++j) {
            // Rows grow from one pixel to seven and back over 13 rows, which makes an arrow with a
            // flat left side pointing right. The two start at columns 11 and 21.
            int len = 6 - std::abs(j);
            fillRect(m, x0, 12 + j, len + 1, 1, j < 0 ? pal::GOLD[3] : pal::GOLD[2]);
        }
    }
    addOutline(m, pal::OUTLINE);
    blit(half, m, 0, 0);
    // Doubling 41 x 24 gives 82 x 48, one column too many for the odd width of 81, so the last is
    // cropped. The result replaces out as a whole, whatever size it had.
    out = cropImage(scaleNearest(half, 2), 0, 0, 81, 48);
}

// Kept by the game but not shown: a skull ball and a dot.
void makeSkullBall(Image& out) {
    // The coordinates are fixed for a ball centred on 8, 8 and do not follow the image size. Eyes
    // and mouth come after the highlight, which would otherwise cover part of the left eye.
    Image m = makeImage(out.width, out.height);
    fillCircle(m, 8, 8, 6, pal::BONE[2]);
    fillCircle(m, 6, 6, 3, pal::BONE[3]);
    fillRect(m, 4, 8, 3, 3, pal::OUTLINE);
    fillRect(m, 9, 8, 3, 3, pal::OUTLINE);
    putPixel(m, 8, 12, pal::OUTLINE);
    addOutline(m, pal::OUTLINE);
    blit(out, m, 0, 0);
}
// Drawn and outlined directly in out without a layer, so out has to be empty beforehand. The disc
// starts at pixel 1, which leaves room for the rim on the upper left.
void makeGoldDot(Image& out) {
    fillCircle(out, 4, 4, 3, pal::GOLD[1]);
    fillCircle(out, 3, 3, 2, pal::GOLD[2]);
    putPixel(out, 2, 2, pal::GOLD[3]);
    addOutline(out, pal::OUTLINE);
}
