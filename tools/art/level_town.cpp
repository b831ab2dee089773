// The town of Madgard: three houses, street lamps, a fence and a cart. The
// houses stand in a row along the street with nothing painted behind them,
// so each is a complete building with its own roof line against the sky.
#include <algorithm>
#include <vector>

#include "level_art.h"
#include "paint.h"
#include "palette.h"
#include "tile_paint.h"

namespace levelart {
namespace {

using tiles::poly;

// ------------------------------------------------------------ house parts

// Lime plaster, a little worn and stained.
void plaster(Image& img, int x, int y, int w, int h, int seed) {
    const Rgba* p = pal::PLASTER;
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i) {
            int n = noise(i / 2, j, seed, 100);
            putPixel(img, i, j, n < 4 ? p[0] : n > 90 ? p[2] : p[1]);
        }
}

void postV(Image& img, int x, int y, int h) {
    fillRect(img, x, y, 1, h, pal::WOOD[2]);
    fillRect(img, x + 1, y, 1, h, pal::WOOD[0]);
}

void beamH(Image& img, int x, int y, int w) {
    fillRect(img, x, y, w, 1, pal::WOOD[2]);
    fillRect(img, x, y + 1, w, 1, pal::WOOD[0]);
}

void brace(Image& img, int x0, int y0, int x1, int y1) {
    thickLine(img, x0, y0, x1, y1, 2, pal::WOOD[0]);
    drawLine(img, x0, y0 - 1, x1, y1 - 1, pal::WOOD[1]);
}

// A shadow band of `rows` rows across the top of a wall (under an eave or a
// jetty): plaster and timber alike one step darker.
void shadeUnder(Image& img, int x, int y, int w, int rows) {
    for (int j = y; j < y + rows; ++j)
        for (int i = x; i < x + w; ++i) {
            Rgba c = getPixel(img, i, j);
            const Rgba* ramps[] = {pal::PLASTER, pal::WOOD, pal::STONE, pal::ROOF};
            for (const Rgba* r : ramps)
                for (int s = 1; s < 4; ++s)
                    if (c == r[s]) c = r[j < y + rows / 2 ? std::max(0, s - 2) : s - 1];
            putPixel(img, i, j, c);
        }
}

// A window: wooden frame, dark glass with the sky's reflection in its upper
// left, a cross of glazing bars, a sill, and shutters if asked for.
void glazed(Image& img, int x, int y, int w, int h, bool shutters, bool lit) {
    if (shutters) {
        for (int side = 0; side < 2; ++side) {
            int sx = side ? x + w : x - w / 2;
            for (int i = 0; i < w / 2; ++i) {
                Rgba c = i == 0 ? pal::CLOTH_GREEN[2] : i % 3 == 0 ? pal::CLOTH_GREEN[0] : pal::CLOTH_GREEN[1];
                fillRect(img, sx + i, y, 1, h, c);
            }
            fillRect(img, sx, y + 2, w / 2, 1, pal::CLOTH_GREEN[0]);
            fillRect(img, sx, y + h - 3, w / 2, 1, pal::CLOTH_GREEN[0]);
        }
    }
    fillRect(img, x, y, w, h, pal::WOOD[1]);
    fillRect(img, x, y, w, 1, pal::WOOD[2]);
    for (int j = y + 1; j < y + h - 1; ++j)
        for (int i = x + 1; i < x + w - 1; ++i) {
            int d = (i - x) + (j - y);
            Rgba c = lit ? (d < 6 ? pal::GOLD[3] : pal::GOLD[2]) : pal::NIGHT[1];
            if (!lit && d > 3 && d < 7) c = pal::NIGHT[3];
            if (!lit && d == 7) c = pal::NIGHT[2];
            if (!lit && j == y + 1) c = pal::NIGHT[0];
            putPixel(img, i, j, c);
        }
    int mx = x + w / 2, my = y + h / 2;
    fillRect(img, mx, y + 1, 1, h - 2, pal::WOOD[1]);
    fillRect(img, x + 1, my, w - 2, 1, pal::WOOD[1]);
    // the sill
    fillRect(img, x - 1, y + h, w + 2, 1, pal::WOOD[2]);
    fillRect(img, x - 1, y + h + 1, w + 2, 1, pal::WOOD[0]);
}

// A box of red and yellow flowers under a window.
void flowerBox(Image& img, int x, int y, int w) {
    fillRect(img, x, y, w, 3, pal::WOOD[1]);
    fillRect(img, x, y, w, 1, pal::WOOD[2]);
    for (int i = x; i < x + w; ++i) {
        putPixel(img, i, y - 1, i % 2 ? pal::LEAF[2] : pal::LEAF[1]);
        if (i % 3 == 0) putPixel(img, i, y - 2, i % 2 ? pal::GOLD[3] : pal::CLOTH_RED[2]);
        if (i % 3 == 1) putPixel(img, i, y - 2, pal::LEAF[2]);
    }
}

// A plank door under a round arch, iron bands, a ring handle.
void door(Image& img, int x, int y, int w, int h) {
    Image m = makeImage(img.width, img.height);
    fillRect(m, x, y + w / 2, w, h - w / 2, pal::WHITE);
    fillEllipse(m, x + w / 2, y + w / 2, w / 2, w / 2, pal::WHITE);
    for (int j = y; j < y + h; ++j)
        for (int i = x - 1; i <= x + w; ++i) {
            if (getPixel(m, i, j).a == 0) continue;
            bool edge = getPixel(m, i - 1, j).a == 0 || getPixel(m, i + 1, j).a == 0 || getPixel(m, i, j - 1).a == 0;
            int plank = (i - x) % 4;
            Rgba c = plank == 0 ? pal::WOOD[0] : plank == 1 ? pal::WOOD[2] : pal::WOOD[1];
            putPixel(img, i, j, edge ? pal::OUTLINE : c);
        }
    for (int by : {y + w / 2 + 2, y + (h + w / 2) / 2, y + h - 5}) {
        fillRect(img, x + 1, by, w - 2, 1, pal::STEEL[0]);
        putPixel(img, x + 2, by, pal::STEEL[2]);
    }
    // a ring handle at the height of the heroine's hand
    ringEllipse(img, x + w - 5, y + h / 2 + 4, 2, 2, 1, pal::GOLD[0]);
    putPixel(img, x + w - 6, y + h / 2 + 2, pal::GOLD[3]);
    putPixel(img, x + w - 5, y + h / 2 + 1, pal::GOLD[2]);
}

// Rows of clay tiles over a mask: courses 4 rows high, each tile's lower
// edge rounded, the courses staggered; the left end of the roof (toward
// the light) a step brighter.
void roofTiles(Image& img, const Image& mask, const Rgba* r, int top, int litUntil) {
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) {
            if (getPixel(mask, x, y).a == 0) continue;
            int course = (y - top) / 4, row = ((y - top) % 4 + 4) % 4;
            int p = (x + (course % 2) * 3 + 60) % 6;
            int step = 1;
            if (row == 0) step = 2;
            if (row == 3 || (row == 2 && (p == 0 || p == 5)) || p == 5) step = 0;
            if (x < litUntil && step < 3) ++step;
            putPixel(img, x, y, r[step]);
        }
}

// Thatch: straw in short vertical strokes, bound in bands, ragged at the
// eaves.
void thatch(Image& img, const Image& mask, int seed) {
    const Rgba* t = pal::PARCHMENT;
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) {
            if (getPixel(mask, x, y).a == 0) continue;
            int n = noise(x, y / 3 + (x % 3), seed, 10);
            Rgba c = n == 0 ? t[0] : n < 3 ? t[2] : t[1];
            if (n == 9 && x < img.width / 3) c = t[3];
            putPixel(img, x, y, c);
        }
}

// Stones laid in courses of `rowH` rows, blocks of varied width, lit on
// their upper-left edges, dark mortar between.
void stonework(Image& img, int x, int y, int w, int h, int rowH, const Rgba* s, Rgba mortar, int seed) {
    for (int row = 0; row * rowH < h; ++row) {
        int yy = y + row * rowH, hh = std::min(rowH, h - row * rowH);
        int i = x - noise(row, 0, seed, 5);
        int k = 0;
        while (i < x + w) {
            int bw = 5 + noise(row, k + 1, seed, 6);
            bool dark = noise(row, k + 40, seed, 4) == 0;
            for (int bx = std::max(x, i); bx < std::min(x + w, i + bw); ++bx)
                for (int j = 0; j < hh; ++j) {
                    Rgba c = dark ? s[0] : s[1];
                    if (j == 0 || bx == i) c = dark ? s[1] : s[2];
                    if (j == 0 && bx == i + 1) c = s[3];
                    if (j == hh - 1 || bx == i + bw - 1) c = mortar;
                    putPixel(img, bx, yy + j, c);
                }
            i += bw;
            ++k;
        }
    }
}

void chimney(Image& img, int x, int y, int w, int h) {
    stonework(img, x, y + 3, w, h - 3, 3, pal::STONE, pal::STONE[0], 401);
    bevelPanel(img, x - 1, y, w + 2, 3, pal::STONE, false);
    fillRect(img, x + 2, y - 1, w - 4, 1, pal::OUTLINE);  // the flue's mouth
}

}  // namespace

// ------------------------------------------------------------------ houses

// The houses are drawn to the heroine's measure: she stands 56 pixels tall,
// so a door is 64 high and a window about the size of her upper body.

// Every house keeps below 124 pixels (496 on screen): with the street 192
// pixels above the bottom of a 720-line window, its roof and chimney stay
// inside the window with sky above them.

// A timber-framed house with its long side to the street and a dormer in
// the tiled roof.
void house1(Image& out) {
    Image fig = makeImage(out.width, out.height);
    chimney(fig, 122, 0, 12, 20);
    Image roof = makeImage(out.width, out.height);
    poly(roof, {36, 6, 132, 6, 164, 40, 4, 40}, pal::WHITE);
    roofTiles(fig, roof, pal::ROOF, 6, 40);
    fillRect(fig, 36, 5, 97, 1, pal::ROOF[3]);
    fillRect(fig, 36, 6, 97, 1, pal::ROOF[2]);
    // the dormer: a little gabled window standing in the roof
    plaster(fig, 70, 24, 28, 15, 411);
    poly(fig, {70, 24, 84, 14, 98, 24}, pal::PLASTER[1]);
    glazed(fig, 78, 26, 12, 10, false, true);
    Image dormerRoof = makeImage(out.width, out.height);
    poly(dormerRoof, {64, 26, 84, 8, 104, 26, 100, 27, 84, 14, 68, 27}, pal::WHITE);
    roofTiles(fig, dormerRoof, pal::ROOF, 8, 84);
    beamH(fig, 4, 40, 160);  // the fascia along the eaves
    plaster(fig, 13, 42, 142, 68, 413);
    for (int px : {13, 60, 108, 153}) postV(fig, px, 42, 68);
    brace(fig, 15, 108, 34, 82);
    brace(fig, 151, 108, 132, 82);
    shadeUnder(fig, 13, 42, 142, 4);
    door(fig, 71, 46, 26, 64);
    fillRect(fig, 68, 44, 32, 2, pal::WOOD[2]);  // the lintel
    fillRect(fig, 68, 45, 32, 1, pal::WOOD[0]);
    glazed(fig, 27, 52, 18, 24, true, false);
    glazed(fig, 123, 52, 18, 24, false, true);
    flowerBox(fig, 121, 80, 22);
    // the stone footing and the step before the door
    stonework(fig, 11, 110, 146, 8, 4, pal::STONE, pal::STONE[0], 414);
    bevelPanel(fig, 66, 112, 36, 6, pal::STONE, false);
    addOutline(fig, pal::OUTLINE);
    blit(out, fig, 0, 0);
}

// A low stone cottage under thatch.
void house2(Image& out) {
    Image fig = makeImage(out.width, out.height);
    chimney(fig, 104, 0, 12, 20);
    Image roof = makeImage(out.width, out.height);
    poly(roof, {32, 6, 116, 6, 121, 9, 146, 40, 145, 42, 3, 42, 2, 40, 27, 9}, pal::WHITE);
    thatch(fig, roof, 421);
    // binding bands and the bundled ridge
    for (int y : {19, 30})
        for (int x = 0; x < out.width; ++x)
            if (getPixel(roof, x, y).a) putPixel(fig, x, y, x % 4 ? pal::PARCHMENT[0] : pal::LEATHER[1]);
    fillRect(fig, 30, 4, 88, 4, pal::LEATHER[2]);
    fillRect(fig, 30, 4, 88, 1, pal::LEATHER[3]);
    for (int x = 30; x < 118; x += 5) putPixel(fig, x, 7, pal::LEATHER[0]);
    // the eaves: a thick rounded edge, straw ends hanging down
    for (int x = 3; x < 146; ++x) {
        fillRect(fig, x, 38, 1, 4, pal::PARCHMENT[0]);
        putPixel(fig, x, 38, pal::PARCHMENT[2]);
        if (x % 3 == 0) putPixel(fig, x, 42, pal::PARCHMENT[0]);
        if (x % 7 == 2) putPixel(fig, x, 43, pal::PARCHMENT[0]);
    }
    // walls of fieldstone
    stonework(fig, 10, 43, 128, 67, 6, pal::STONE, pal::PLASTER[0], 422);
    shadeUnder(fig, 10, 43, 128, 5);
    door(fig, 86, 46, 26, 64);
    fillRect(fig, 83, 44, 32, 2, pal::WOOD[2]);  // the lintel
    fillRect(fig, 83, 45, 32, 1, pal::WOOD[0]);
    glazed(fig, 32, 56, 20, 22, true, false);
    flowerBox(fig, 30, 82, 24);
    // a lantern by the door
    fillRect(fig, 117, 62, 6, 1, pal::STEEL[0]);
    fillRect(fig, 120, 63, 1, 2, pal::STEEL[0]);
    fillRect(fig, 118, 65, 5, 8, pal::STEEL[0]);
    fillRect(fig, 119, 66, 3, 6, pal::GOLD[3]);
    putPixel(fig, 120, 68, pal::FIRE[3]);
    // the footing
    stonework(fig, 8, 110, 132, 8, 4, pal::STONE, pal::STONE[0], 423);
    for (int x = 8; x < 140; ++x) putPixel(fig, x, 110, pal::STONE[0]);
    bevelPanel(fig, 82, 112, 34, 6, pal::STONE, false);
    addOutline(fig, pal::OUTLINE);
    blit(out, fig, 0, 0);
}

// A town house with its gable to the street, the inn's sign hanging from
// it, a shop window on the ground floor and the attic's windows above.
void house3(Image& out) {
    Image fig = makeImage(out.width, out.height);
    // the gable: tiles along both slopes, timbered plaster inside
    Image gable = makeImage(out.width, out.height);
    poly(gable, {88, 1, 174, 46, 1, 46}, pal::WHITE);
    Image inner = makeImage(out.width, out.height);
    poly(inner, {88, 12, 159, 46, 17, 46}, pal::WHITE);
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x)
            if (getPixel(inner, x, y).a) putPixel(gable, x, y, CLEAR);
    roofTiles(fig, gable, pal::ROOF, 1, 88);
    for (int y = 12; y < 47; ++y)
        for (int x = 0; x < out.width; ++x)
            if (getPixel(inner, x, y).a) putPixel(fig, x, y, noise(x / 2, y, 431, 100) < 5 ? pal::PLASTER[0] : pal::PLASTER[1]);
    // the bargeboards inside the tiles
    drawLine(fig, 88, 12, 17, 46, pal::WOOD[2]);
    drawLine(fig, 88, 13, 18, 46, pal::WOOD[0]);
    drawLine(fig, 88, 12, 159, 46, pal::WOOD[1]);
    drawLine(fig, 88, 13, 158, 46, pal::WOOD[0]);
    postV(fig, 87, 14, 32);
    beamH(fig, 56, 28, 64);
    brace(fig, 30, 44, 50, 31);
    brace(fig, 146, 44, 126, 31);
    glazed(fig, 72, 31, 11, 12, false, true);
    glazed(fig, 93, 31, 11, 12, false, false);
    beamH(fig, 1, 46, 174);
    // ground floor
    plaster(fig, 10, 48, 156, 66, 433);
    for (int jx = 7; jx < 168; jx += 9) {
        fillRect(fig, jx, 48, 2, 2, pal::WOOD[0]);
        putPixel(fig, jx, 48, pal::WOOD[2]);
    }
    for (int px : {10, 66, 110, 164}) postV(fig, px, 48, 66);
    shadeUnder(fig, 10, 50, 156, 5);
    // the shop window: small panes under an awning
    glazed(fig, 117, 70, 42, 26, false, true);
    for (int x = 121; x < 158; x += 6) fillRect(fig, x, 71, 1, 24, pal::WOOD[1]);
    for (int x = 114; x < 163; ++x) {
        Rgba c = (x / 5) % 2 ? pal::CLOTH_RED[2] : pal::PLASTER[3];
        fillRect(fig, x, 62, 1, 5, c);
        putPixel(fig, x, 67, (x / 5) % 2 ? pal::CLOTH_RED[0] : pal::PLASTER[0]);
    }
    glazed(fig, 30, 66, 20, 24, true, false);
    door(fig, 76, 50, 26, 64);
    fillRect(fig, 73, 48, 32, 2, pal::STONE[2]);
    // the inn's sign on an iron arm
    fillRect(fig, 2, 52, 18, 1, pal::STEEL[0]);
    drawLine(fig, 13, 53, 18, 58, pal::STEEL[0]);
    for (int hx : {3, 16}) fillRect(fig, hx, 53, 1, 4, pal::STEEL[1]);
    bevelPanel(fig, 1, 57, 19, 15, pal::WOOD, false);
    fillRect(fig, 6, 60, 8, 9, pal::GOLD[2]);  // a tankard
    fillRect(fig, 6, 60, 8, 2, pal::PARCHMENT[3]);
    fillRect(fig, 14, 62, 3, 1, pal::GOLD[1]);
    fillRect(fig, 16, 62, 1, 5, pal::GOLD[1]);
    fillRect(fig, 13, 61, 1, 8, pal::GOLD[0]);
    // the footing
    stonework(fig, 8, 114, 160, 8, 4, pal::STONE, pal::STONE[0], 434);
    bevelPanel(fig, 71, 116, 36, 6, pal::STONE, false);
    addOutline(fig, pal::OUTLINE);
    blit(out, fig, 0, 0);
}

// ------------------------------------------------------------ street props

// An iron street lamp half again the heroine's height, its lantern lit.
void lamp(Image& out) {
    const Rgba* s = pal::STEEL;
    Image fig = makeImage(out.width, out.height);
    bevelPanel(fig, 3, 88, 10, 8, s, false);                 // foot
    fillRect(fig, 5, 82, 6, 6, s[1]);
    fillRect(fig, 5, 82, 1, 6, s[2]);
    fillRect(fig, 7, 22, 2, 60, s[0]);                       // post
    fillRect(fig, 7, 22, 1, 60, s[1]);
    fillRect(fig, 6, 56, 4, 2, s[1]);                        // a ring
    fillRect(fig, 6, 56, 1, 1, s[2]);
    fillRect(fig, 4, 20, 8, 2, s[0]);                        // the lantern's floor
    // the lantern: glass around a flame, under a pointed cap
    fillRect(fig, 3, 8, 10, 12, s[0]);
    fillRect(fig, 4, 9, 8, 10, pal::GOLD[3]);
    fillRect(fig, 4, 14, 8, 5, pal::GOLD[2]);
    fillRect(fig, 7, 12, 2, 5, pal::FIRE[3]);
    putPixel(fig, 7, 14, pal::WHITE);
    fillRect(fig, 8, 9, 1, 10, s[0]);                        // the bar between panes
    poly(fig, {1, 8, 8, 2, 14, 8}, s[1]);
    drawLine(fig, 1, 8, 7, 2, s[2]);
    fillRect(fig, 7, 0, 2, 2, s[2]);
    addOutline(fig, pal::OUTLINE);
    blit(out, fig, 0, 0);
}

// A picket fence, grey with weather.
void fence(Image& out) {
    const Rgba* w = pal::WOOD;
    Image fig = makeImage(out.width, out.height);
    for (int ry : {6, 11}) {  // the rails behind the pickets
        fillRect(fig, 1, ry, 46, 1, w[2]);
        fillRect(fig, 1, ry + 1, 46, 1, w[0]);
    }
    for (int k = 0; k < 12; ++k) {
        int x = 1 + k * 4;
        int top = 3 + (k % 3 == 1 ? 0 : 1);
        putPixel(fig, x, top - 1, w[3]);
        fillRect(fig, x, top, 1, 16 - top, w[3]);
        fillRect(fig, x + 1, top - 1, 1, 17 - top, w[1]);
        putPixel(fig, x + 1, top + 5, w[0]);
        if (k % 4 == 2) putPixel(fig, x, 9, w[1]);  // a knot
    }
    addOutline(fig, pal::OUTLINE);
    blit(out, fig, 0, 0);
}

// A hand cart on one wheel, loaded with sacks, resting on its leg.
void cart(Image& out) {
    const Rgba* w = pal::WOOD;
    Image fig = makeImage(out.width, out.height);
    // sacks
    const int sacks[][4] = {{13, 9, 7, 5}, {26, 8, 7, 6}, {36, 11, 5, 3}};  // centre and radii
    for (const auto& sk : sacks) {
        Image m = makeImage(out.width, out.height);
        fillEllipse(m, sk[0], sk[1], sk[2], sk[3], pal::WHITE);
        tiles::shadeBody(fig, m, pal::PARCHMENT);
        putPixel(fig, sk[0], sk[1] - sk[3], pal::LEATHER[1]);  // the tie
        putPixel(fig, sk[0] - 1, sk[1] - sk[3], pal::LEATHER[2]);
    }
    // the bed: side boards
    bevelPanel(fig, 3, 13, 38, 8, w, false);
    fillRect(fig, 4, 16, 36, 1, w[0]);
    fillRect(fig, 4, 17, 36, 1, w[2]);
    for (int x : {3, 39}) fillRect(fig, x, 13, 2, 8, w[0]);
    // the handles and the resting leg
    thickLine(fig, 40, 15, 46, 20, 2, w[1]);
    drawLine(fig, 40, 14, 46, 19, w[2]);
    fillRect(fig, 37, 21, 2, 11, w[1]);
    fillRect(fig, 37, 21, 1, 11, w[2]);
    // the wheel: iron tyre, felloe, spokes, hub
    const int cx = 16, cy = 23, r = 8;
    ringEllipse(fig, cx, cy, r, r, 1, pal::STEEL[0]);
    ringEllipse(fig, cx, cy, r - 1, r - 1, 2, w[1]);
    for (int y = cy - r; y <= cy + r; ++y)
        for (int x = cx - r; x <= cx + r; ++x) {
            int dx = x - cx, dy = y - cy, d2 = dx * dx + dy * dy;
            if (d2 > (r - 1) * (r - 1) || d2 < (r - 3) * (r - 3)) continue;
            if (dx + dy < -3) putPixel(fig, x, y, w[2]);
        }
    for (int k = 0; k < 4; ++k) {
        const int ex[4] = {5, 4, 0, -4}, ey[4] = {0, 4, 5, 4};
        drawLine(fig, cx - ex[k], cy - ey[k], cx + ex[k], cy + ey[k], w[k % 2 ? 0 : 1]);
    }
    fillRect(fig, cx - 1, cy - 1, 3, 3, pal::STEEL[1]);
    putPixel(fig, cx - 1, cy - 1, pal::STEEL[3]);
    addOutline(fig, pal::OUTLINE);
    blit(out, fig, 0, 0);
}

}  // namespace levelart
