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
    for (int by : {y + w / 2 + 2, y + h - 5}) {
        fillRect(img, x + 1, by, w - 2, 1, pal::STEEL[0]);
        putPixel(img, x + 2, by, pal::STEEL[2]);
    }
    putPixel(img, x + w - 4, y + h / 2 + 2, pal::GOLD[2]);
    putPixel(img, x + w - 4, y + h / 2 + 3, pal::GOLD[0]);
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

// A two-storey timber-framed house: the upper floor juts out over the
// lower, the roof's long side faces the street, with a dormer in it.
void house1(Image& out) {
    Image fig = makeImage(out.width, out.height);
    // roof and its dormer
    Image roof = makeImage(out.width, out.height);
    poly(roof, {22, 10, 89, 10, 108, 42, 3, 42}, pal::WHITE);
    roofTiles(fig, roof, pal::ROOF, 10, 30);
    fillRect(fig, 22, 9, 68, 1, pal::ROOF[3]);
    fillRect(fig, 22, 10, 68, 1, pal::ROOF[2]);
    plaster(fig, 47, 24, 17, 17, 411);
    poly(fig, {47, 24, 55, 17, 63, 24}, pal::PLASTER[1]);
    glazed(fig, 51, 28, 9, 10, false, false);
    Image dormerRoof = makeImage(out.width, out.height);
    poly(dormerRoof, {42, 26, 55, 13, 68, 26, 65, 27, 55, 18, 45, 27}, pal::WHITE);
    roofTiles(fig, dormerRoof, pal::ROOF, 13, 55);
    chimney(fig, 78, 2, 10, 18);
    beamH(fig, 3, 42, 106);  // the fascia along the eaves
    // upper floor
    plaster(fig, 6, 44, 100, 23, 412);
    beamH(fig, 6, 44, 100);
    for (int px : {6, 30, 54, 80, 104}) postV(fig, px, 46, 20);
    brace(fig, 8, 64, 28, 47);
    brace(fig, 102, 64, 82, 47);
    brace(fig, 32, 47, 40, 56);
    brace(fig, 78, 47, 70, 56);
    glazed(fig, 38, 52, 12, 10, true, false);
    glazed(fig, 61, 52, 12, 10, true, true);
    shadeUnder(fig, 6, 46, 100, 3);
    beamH(fig, 5, 66, 102);  // the jetty
    // ground floor
    plaster(fig, 10, 68, 92, 31, 413);
    for (int px : {10, 36, 74, 100}) postV(fig, px, 68, 31);
    for (int jx = 8; jx < 104; jx += 8) {  // joist ends under the jetty
        fillRect(fig, jx, 68, 2, 2, pal::WOOD[0]);
        putPixel(fig, jx, 68, pal::WOOD[2]);
    }
    shadeUnder(fig, 10, 70, 92, 4);
    door(fig, 47, 73, 17, 27);
    glazed(fig, 19, 77, 12, 11, true, false);
    glazed(fig, 81, 77, 12, 11, false, true);
    flowerBox(fig, 80, 91, 14);
    beamH(fig, 10, 97, 92);
    // the stone footing and the step before the door
    stonework(fig, 8, 99, 96, 13, 4, pal::STONE, pal::STONE[0], 414);
    bevelPanel(fig, 44, 108, 23, 4, pal::STONE, false);
    addOutline(fig, pal::OUTLINE);
    blit(out, fig, 0, 0);
}

// A low stone cottage under thatch.
void house2(Image& out) {
    Image fig = makeImage(out.width, out.height);
    chimney(fig, 66, 2, 10, 22);
    Image roof = makeImage(out.width, out.height);
    poly(roof, {20, 14, 76, 14, 80, 16, 93, 50, 92, 52, 3, 52, 2, 50, 16, 16}, pal::WHITE);
    thatch(fig, roof, 421);
    // binding bands and the bundled ridge
    for (int y : {27, 39})
        for (int x = 0; x < out.width; ++x)
            if (getPixel(roof, x, y).a) putPixel(fig, x, y, x % 4 ? pal::PARCHMENT[0] : pal::LEATHER[1]);
    fillRect(fig, 18, 13, 60, 3, pal::LEATHER[2]);
    fillRect(fig, 18, 13, 60, 1, pal::LEATHER[3]);
    for (int x = 18; x < 78; x += 5) putPixel(fig, x, 15, pal::LEATHER[0]);
    // the eaves: a thick rounded edge, straw ends hanging down
    for (int x = 3; x < 93; ++x) {
        fillRect(fig, x, 49, 1, 3, pal::PARCHMENT[0]);
        putPixel(fig, x, 49, pal::PARCHMENT[2]);
        if (x % 3 == 0) putPixel(fig, x, 52, pal::PARCHMENT[0]);
    }
    // walls of fieldstone
    stonework(fig, 8, 53, 80, 35, 5, pal::STONE, pal::PLASTER[0], 422);
    shadeUnder(fig, 8, 53, 80, 4);
    door(fig, 56, 63, 15, 25);
    fillRect(fig, 54, 61, 19, 1, pal::WOOD[0]);  // the lintel
    fillRect(fig, 54, 60, 19, 1, pal::WOOD[2]);
    glazed(fig, 23, 64, 13, 11, true, false);
    flowerBox(fig, 21, 79, 17);
    // a lantern by the door
    fillRect(fig, 76, 66, 3, 1, pal::STEEL[0]);
    fillRect(fig, 77, 67, 3, 5, pal::STEEL[0]);
    fillRect(fig, 78, 68, 1, 3, pal::GOLD[3]);
    // the footing
    stonework(fig, 6, 88, 84, 8, 4, pal::STONE, pal::STONE[0], 423);
    for (int x = 6; x < 90; ++x) putPixel(fig, x, 88, pal::STONE[0]);
    addOutline(fig, pal::OUTLINE);
    blit(out, fig, 0, 0);
}

// A tall town house with its gable to the street, the inn's sign hanging
// from it, a shop window on the ground floor.
void house3(Image& out) {
    Image fig = makeImage(out.width, out.height);
    // the gable: tiles along both slopes, timbered plaster inside
    Image gable = makeImage(out.width, out.height);
    poly(gable, {64, 1, 126, 50, 1, 50}, pal::WHITE);
    Image inner = makeImage(out.width, out.height);
    poly(inner, {64, 10, 115, 50, 12, 50}, pal::WHITE);
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x)
            if (getPixel(inner, x, y).a) putPixel(gable, x, y, CLEAR);
    roofTiles(fig, gable, pal::ROOF, 1, 64);
    for (int y = 10; y < 51; ++y)
        for (int x = 0; x < out.width; ++x)
            if (getPixel(inner, x, y).a) putPixel(fig, x, y, noise(x / 2, y, 431, 100) < 5 ? pal::PLASTER[0] : pal::PLASTER[1]);
    // the bargeboards inside the tiles
    drawLine(fig, 64, 10, 12, 50, pal::WOOD[2]);
    drawLine(fig, 64, 11, 13, 50, pal::WOOD[0]);
    drawLine(fig, 64, 10, 115, 50, pal::WOOD[1]);
    drawLine(fig, 64, 11, 114, 50, pal::WOOD[0]);
    postV(fig, 63, 12, 38);
    beamH(fig, 33, 30, 62);
    brace(fig, 26, 48, 42, 33);
    brace(fig, 101, 48, 85, 33);
    glazed(fig, 53, 35, 8, 10, false, true);
    glazed(fig, 67, 35, 8, 10, false, false);
    beamH(fig, 1, 50, 126);
    // first floor
    plaster(fig, 5, 52, 118, 28, 432);
    for (int px : {5, 36, 60, 67, 91, 121}) postV(fig, px, 52, 28);
    for (int bay : {5, 91}) {  // crossed braces in the end bays
        brace(fig, bay + 2, 78, bay + 29, 54);
        brace(fig, bay + 29, 78, bay + 2, 54);
    }
    glazed(fig, 42, 58, 12, 13, true, false);
    glazed(fig, 74, 58, 12, 13, true, false);
    fillRect(fig, 62, 56, 5, 20, pal::PLASTER[1]);
    putPixel(fig, 63, 60, pal::WOOD[1]);
    shadeUnder(fig, 5, 52, 118, 3);
    beamH(fig, 4, 79, 120);
    // ground floor
    plaster(fig, 9, 81, 110, 30, 433);
    for (int jx = 6; jx < 122; jx += 8) {
        fillRect(fig, jx, 81, 2, 2, pal::WOOD[0]);
        putPixel(fig, jx, 81, pal::WOOD[2]);
    }
    for (int px : {9, 51, 77, 117}) postV(fig, px, 81, 30);
    shadeUnder(fig, 9, 83, 110, 4);
    // the shop window: small panes under an awning
    glazed(fig, 84, 90, 28, 14, false, true);
    for (int x = 86; x < 111; x += 5) fillRect(fig, x, 91, 1, 12, pal::WOOD[1]);
    for (int x = 82; x < 115; ++x) {
        Rgba c = (x / 4) % 2 ? pal::CLOTH_RED[2] : pal::PLASTER[3];
        fillRect(fig, x, 86, 1, 3, c);
        putPixel(fig, x, 89, (x / 4) % 2 ? pal::CLOTH_RED[0] : pal::PLASTER[0]);
    }
    glazed(fig, 22, 90, 16, 12, true, false);
    door(fig, 57, 86, 17, 26);
    fillRect(fig, 55, 85, 21, 1, pal::STONE[2]);
    // the inn's sign on an iron arm
    fillRect(fig, 2, 84, 12, 1, pal::STEEL[0]);
    drawLine(fig, 9, 85, 12, 88, pal::STEEL[0]);
    for (int hx : {3, 12}) fillRect(fig, hx, 85, 1, 3, pal::STEEL[1]);
    bevelPanel(fig, 1, 88, 15, 11, pal::WOOD, false);
    fillRect(fig, 5, 91, 6, 6, pal::GOLD[2]);  // a tankard
    fillRect(fig, 5, 91, 6, 1, pal::PARCHMENT[3]);
    fillRect(fig, 11, 92, 2, 1, pal::GOLD[1]);
    fillRect(fig, 12, 92, 1, 3, pal::GOLD[1]);
    fillRect(fig, 10, 91, 1, 6, pal::GOLD[0]);
    // the footing
    stonework(fig, 7, 111, 114, 9, 4, pal::STONE, pal::STONE[0], 434);
    bevelPanel(fig, 54, 112, 23, 8, pal::STONE, false);
    addOutline(fig, pal::OUTLINE);
    blit(out, fig, 0, 0);
}

// ------------------------------------------------------------ street props

// An iron street lamp, its lantern lit.
void lamp(Image& out) {
    const Rgba* s = pal::STEEL;
    Image fig = makeImage(out.width, out.height);
    bevelPanel(fig, 3, 59, 6, 5, s, false);                 // foot
    fillRect(fig, 4, 56, 4, 3, s[1]);
    fillRect(fig, 4, 56, 1, 3, s[2]);
    fillRect(fig, 5, 16, 2, 40, s[0]);                       // post
    fillRect(fig, 5, 16, 1, 40, s[1]);
    fillRect(fig, 4, 40, 4, 2, s[1]);                        // a ring
    fillRect(fig, 4, 40, 1, 1, s[2]);
    fillRect(fig, 3, 14, 6, 2, s[0]);                        // the lantern's floor
    // the lantern: glass around a flame, under a pointed cap
    fillRect(fig, 2, 6, 8, 8, s[0]);
    fillRect(fig, 3, 7, 6, 6, pal::GOLD[3]);
    fillRect(fig, 3, 10, 6, 3, pal::GOLD[2]);
    fillRect(fig, 5, 9, 2, 3, pal::FIRE[3]);
    putPixel(fig, 5, 10, pal::WHITE);
    fillRect(fig, 5, 7, 2, 6, pal::FIRE[3]);
    fillRect(fig, 6, 7, 1, 6, s[0]);                         // the bar between panes
    poly(fig, {1, 6, 6, 2, 10, 6}, s[1]);
    drawLine(fig, 1, 6, 5, 2, s[2]);
    fillRect(fig, 5, 1, 2, 1, s[2]);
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
