// Level tiles for "Res/Textures/", which the map loader takes whole: every
// map object is one quad of one picture, so a ground strip is many tiles
// side by side. Each tile is authored at a quarter of the size the maps
// should give it (a 32 x 32 tile is a 128 x 128 rectangle, 32 x 32 map
// units). Repeating tiles wrap left to right (and top to bottom where they
// fill): every pattern has a period that divides the tile.
#include "interface.h"

#include <algorithm>
#include <initializer_list>

#include "paint.h"
#include "palette.h"
#include "scenery.h"

namespace {

// Position noise that repeats every `period` pixels both ways.
int wrapNoise(int x, int y, int period, int seed, int range) {
    // Negative positions fold back too: with period 16, x = -1 lands on 15. Callers that divide x
    // first stretch the repeat, so x / 2 with period 16 comes round every 32 pixels.
    return noise(((x % period) + period) % period, ((y % period) + period) % period, seed, range);
}

// Draws into a mask, where white just means covered; the colours come later from paintPart. The
// values must come in whole pairs, since the loop steps by two and stops at the exact end or after
// 32 points.
void poly(Image& m, std::initializer_list<int> pts) {
    int xs[32], ys[32], n = 0;
    for (auto it = pts.begin(); it != pts.end() && n < 32; it += 2) {
        xs[n] = *it;
        ys[n] = *(it + 1);
        ++n;
    }
    fillPolygon(m, xs, ys, n, pal::WHITE);
}

// Earth with pebbles and roots, wrapping in both directions.
void earthFill(Image& out, int top, const Rgba* ramp, int seed) {
    for (int y = top; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x) {
            // One noise value covers a 2 x 2 block. Of the nine values, 0 gives a dark grain, 1
            // and 2 a light one, and the other six the plain earth colour.
            int n = wrapNoise(x / 2, y / 2, 16, seed, 9);
            Rgba c = n == 0 ? ramp[0] : n < 3 ? ramp[2] : ramp[1];
            putPixel(out, x, y, c);
        }
    for (int k = 0; k < 5; ++k) {  // pebbles
        // Pebbles keep 4 rows clear of the top and of the bottom. With top = 10 in a 32-row tile
        // the range is 14, so py runs from 14 to 27 and the shadow ends by row 29. The max keeps
        // the range at 1 or more on short tiles.
        int px = noise(k, 0, seed + 1, out.width), py = top + 4 + noise(k, 1, seed + 1, std::max(1, out.height - top - 8));
        fillRect(out, px, py, 3, 2, pal::STONE[1]);
        putPixel(out, px, py, pal::STONE[3]);
        fillRect(out, px, py + 2, 3, 1, ramp[0]);
    }
}

// A grassy top: blades above, a bright turf band, a dark lip into the earth.
void grassTop(Image& out, const Rgba* grass, int seed) {
    const int W = out.width;
    for (int x = 0; x < W; ++x) {
        // Blades are 0 to 3 pixels tall and grow upward from row 4, so a blade of 3 fills rows 4,
        // 3 and 2 with its tip the brightest. Using the whole width as the period makes the grass
        // meet itself at the sides.
        int blade = wrapNoise(x, 0, W, seed, 4);
        for (int j = 0; j < blade; ++j) putPixel(out, x, 4 - j, grass[j == blade - 1 ? 3 : 2]);
        for (int y = 5; y < 10; ++y) putPixel(out, x, y, y == 5 ? grass[3] : y < 8 ? grass[2] : grass[1]);
        // The dark lip hangs one to three rows into the earth from row 10. It overwrites what is
        // there, so earthFill has to run before grassTop.
        int lip = 10 + wrapNoise(x, 1, W, seed, 3);
        for (int y = 10; y <= lip; ++y) putPixel(out, x, y, grass[0]);
    }
}

// The order of the strips settles the corners: the dark bottom and right edges go last and win
// where they cross the lit ones.
void shadeBlock(Image& out, int x, int y, int w, int h, const Rgba* ramp) {
    fillRect(out, x, y, w, h, ramp[1]);
    fillRect(out, x, y, w, 1, ramp[3]);
    fillRect(out, x, y, 1, h, ramp[2]);
    fillRect(out, x, y + h - 1, w, 1, ramp[0]);
    fillRect(out, x + w - 1, y, 1, h, ramp[0]);
}

// Masonry in courses: blocks 16 x 8, offset every other course, so the
// pattern wraps on a 32-pixel tile.
void masonry(Image& out, int top, const Rgba* ramp, int seed) {
    for (int y = top; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x) {
            // Odd courses shift by half a block. In row 1, x = 7 gives bx = 15, the upright joint,
            // and x = 8 starts the next block. The joints carry on across the tile's sides as long
            // as the width is a multiple of 16.
            int row = (y - top) / 8, off = (row % 2) * 8;
            int bx = (x + off) % 16, by = (y - top) % 8;
            int stone = ((x + off) / 16) % (out.width / 16 + 1);
            // The noise is asked once per stone, not per pixel, so a whole block takes the lighter
            // tone when its value is 0 out of 0 to 3.
            Rgba c = wrapNoise(stone, row, 8, seed, 4) == 0 ? ramp[2] : ramp[1];
            // Joints are tested before the lit edges, so the mortar stays unbroken at the corners.
            // The chips come last and touch just the inner face of a block, at one noise value in
            // 23.
            if (by == 7 || bx == 15) c = ramp[0];
            else if (by == 0 || bx == 0) c = ramp[3];
            else if (wrapNoise(x, y, 32, seed + 1, 23) == 0) c = ramp[0];
            putPixel(out, x, y, c);
        }
}

// Adds one shaded piece to a figure: draw fills an empty mask of the figure's size, and paintPart
// colours that shape with the ramp. Later pieces cover earlier ones, so the order of calls decides
// what stands in front. The callback runs before part returns, which is why callers can capture
// loop variables by reference.
template <class F>
void part(Image& fig, const Rgba* ramp, F draw) {
    Image m = makeImage(fig.width, fig.height);
    draw(m);
    paintPart(fig, m, ramp);
}

void plankPlatform(Image& out, const Rgba* wood) {
    const int W = out.width, H = out.height;
    // The figure is built on its own layer so that a single outline follows the joined silhouette,
    // not each piece. The boards start at row 2, which leaves room above them for that outline.
    Image fig = makeImage(W, H);
    part(fig, wood, [&](Image& m) { fillRect(m, 0, 2, W, 6, pal::WHITE); });
    for (int x = 0; x < W; x += 16) fillRect(fig, x, 3, 1, 4, wood[0]);  // plank joints
    for (int x = 6; x < W; x += 16) putPixel(fig, x, 4, pal::STEEL[2]);  // nails
    // posts and cross braces underneath
    for (int x : {4, W - 8}) {
        part(fig, wood, [&](Image& m) { fillRect(m, x, 8, 4, H - 8, pal::WHITE); });
    }
    // The two braces mirror each other: column 8 answers to W - 9, and W / 2 - 2 to W / 2 + 1.
    drawLine(fig, 8, 9, W / 2 - 2, H - 2, wood[0]);
    drawLine(fig, W - 9, 9, W / 2 + 1, H - 2, wood[0]);
    addOutline(fig, pal::OUTLINE);
    blit(out, fig, 0, 0);
}

void stoneLedge(Image& out, const Rgba* stone, const Rgba* moss) {
    const int W = out.width, H = out.height;
    Image fig = makeImage(W, H);
    part(fig, stone, [&](Image& m) {
        fillRect(m, 0, 2, W, 8, pal::WHITE);
        // The underside hangs 2 to 5 pixels below the slab in steps three columns wide. The outer
        // two columns at each side are left out.
        for (int x = 2; x < W - 2; ++x) fillRect(m, x, 10, 1, 2 + wrapNoise(x / 3, 0, 64, 71, 4), pal::WHITE);
    });
    for (int x = 12; x < W; x += 12) fillRect(fig, x, 3, 1, 7, stone[0]);
    // A null moss ramp leaves the ledge as bare stone.
    if (moss)
        for (int x = 0; x < W; ++x) {
            // Moss climbs from row 3 to row 3 - h, so h = 2 covers rows 3, 2 and 1 with the
            // brightest on top.
            int h = wrapNoise(x, 2, 64, 72, 3);
            for (int j = 0; j <= h; ++j) putPixel(fig, x, 2 - j + 1, moss[j == h ? 3 : 2]);
            // About one column in seven also trails a strand 3 to 6 pixels long from the bottom of
            // the slab.
            if (wrapNoise(x, 3, 64, 73, 7) == 0) fillRect(fig, x, 10, 1, 3 + wrapNoise(x, 4, 64, 73, 4), moss[1]);
        }
    addOutline(fig, pal::OUTLINE);
    blit(out, fig, 0, 0);
}

}  // namespace

// ------------------------------------------------------------------ forest

void makeForestGround(Image& out) {
    earthFill(out, 10, pal::EARTH, 1001);
    grassTop(out, pal::GRASS, 1002);
}
// Uses the ramp and seed of the grassy tile, so the grain of both comes from one noise field. It
// repeats every 32 rows, and tiles whose height is a multiple of that carry it on when stacked.
void makeForestDirt(Image& out) { earthFill(out, 0, pal::EARTH, 1001); }
// Ends of a grass strip: the turf rounds off and the earth shows its side.
void drawGroundEnd(Image& out, bool left, const Rgba* grass, const Rgba* earth, int seed) {
    // The full strip is painted first and then trimmed from one side. The seeds passed in match
    // makeForestGround, 1001 for the earth and 1002 for the grass, so at the same tile width the
    // uncut side continues the middle tile.
    earthFill(out, 10, earth, seed);
    grassTop(out, grass, seed + 1);
    const int W = out.width, H = out.height;
    for (int y = 0; y < H; ++y) {
        // The cut falls off as a curve: 8 pixels at row 0, 4 at row 3, 1 at row 6 and none from
        // row 7 on.
        int cut = y < 10 ? (10 - y) * (10 - y) / 12 : 0;  // the rounded shoulder
        // Below the turf the side is worn back by 2 to 4 pixels, held for three rows at a time so
        // that it looks like lumps and not like a saw.
        int wave = y >= 10 ? 2 + wrapNoise(0, y / 3, 32, seed + 2, 3) : 0;
        int edge = std::max(cut, wave);
        for (int i = 0; i < edge; ++i) putPixel(out, left ? i : W - 1 - i, y, CLEAR);
        // The first pixel left standing becomes the rim, dark grass along the shoulder and outline
        // colour down the earth. This has to follow the clearing loop, and one more pixel inward
        // is then lit on a left end or shaded on a right end.
        putPixel(out, left ? edge : W - 1 - edge, y, y < 10 ? grass[0] : pal::OUTLINE);
        if (y >= 10) putPixel(out, left ? edge + 1 : W - 2 - edge, y, left ? earth[2] : earth[0]);
    }
}
void makeForestGroundLeft(Image& out) { drawGroundEnd(out, true, pal::GRASS, pal::EARTH, 1001); }
void makeForestGroundRight(Image& out) { drawGroundEnd(out, false, pal::GRASS, pal::EARTH, 1001); }
void makeForestPlatform(Image& out) { plankPlatform(out, pal::WOOD); }
void makeForestLedge(Image& out) { stoneLedge(out, pal::STONE, pal::GRASS); }
void makeForestTree(Image& out) {
    Image fig = makeImage(out.width, out.height);
    // The foot of the trunk stands two rows above the bottom edge, leaving space for the roots and
    // the outline beneath them.
    scenery::roundTree(fig, out.width / 2, out.height - 2, out.height - 6, pal::LEAF, pal::BARK, 1003);
    // roots spreading at the foot
    for (int k = -1; k <= 1; k += 2)
        for (int j = 0; j < 8; ++j) fillRect(fig, out.width / 2 + k * (3 + j), out.height - 3 + j / 4 - 1, 2, 1, pal::BARK[1]);
    // The roots are already in place here, so trunk and roots share one rim.
    addOutline(fig, pal::OUTLINE);
    blit(out, fig, 0, 0);
}
void makeForestPine(Image& out) {
    Image fig = makeImage(out.width, out.height);
    scenery::pine(fig, out.width / 2, out.height - 2, out.height - 4, out.width - 6, pal::LEAF, 1004);
    addOutline(fig, pal::OUTLINE);
    blit(out, fig, 0, 0);
}
void makeForestBush(Image& out) {
    Image fig = makeImage(out.width, out.height);
    scenery::crown(fig, out.width / 2, out.height - 7, out.width / 2 - 2, out.height / 2 - 2, pal::GRASS, 1005);
    addOutline(fig, pal::OUTLINE);
    blit(out, fig, 0, 0);
}
void makeForestRock(Image& out) {
    Image fig = makeImage(out.width, out.height);
    // The corners are fixed numbers reaching x = 23 and y = 15, so a change of picture size does
    // not scale the rock.
    part(fig, pal::STONE, [&](Image& m) { poly(m, {2, 15, 4, 7, 10, 2, 18, 3, 22, 9, 23, 15}); });
    fillRect(fig, 6, 5, 6, 1, pal::STONE[3]);
    // Moss dots land on rows 12 to 14 in columns 3 to 21, which lie inside the rock, so none
    // floats beside it and gets an outline of its own.
    for (int x = 3; x < 22; ++x) if (wrapNoise(x, 0, 32, 1006, 3) == 0) putPixel(fig, x, 14 - wrapNoise(x, 1, 32, 1006, 3), pal::GRASS[2]);
    addOutline(fig, pal::OUTLINE);
    blit(out, fig, 0, 0);
}
void makeForestGrass(Image& out) {
    for (int x = 0; x < out.width; ++x) {
        // Blades are 2 to 7 pixels tall and go straight into the picture without an outline. The
        // noise repeats with the tile's width, so tufts set side by side join up.
        int h = 2 + wrapNoise(x, 0, out.width, 1007, 6);
        for (int j = 0; j < h; ++j) putPixel(out, x, out.height - 1 - j, pal::GRASS[j < 2 ? 1 : j < 4 ? 2 : 3]);
        // One noise value in eleven puts a flower on the pixel just above the blade, red in odd
        // columns and gold in even ones.
        if (wrapNoise(x, 1, out.width, 1007, 11) == 0) putPixel(out, x, out.height - h - 1, x % 2 ? pal::CLOTH_RED[3] : pal::GOLD[3]);
    }
}
void makeForestMushrooms(Image& out) {
    Image fig = makeImage(out.width, out.height);
    // Each row holds a centre column, a ground row and a size. {4, 11, 4} gives a stalk on rows 6
    // to 10 and a cap centred on row 5 with radii 4 x 3.
    const int spots[3][3] = {{4, 11, 4}, {10, 11, 3}, {13, 11, 2}};
    for (auto& s : spots) {
        part(fig, pal::BONE, [&](Image& m) { fillRect(m, s[0] - 1, s[1] - s[2] - 1, 2, s[2] + 1, pal::WHITE); });
        // The cap follows the stalk to cover its upper end. Its height radius is one less than the
        // size but is held at 1 or more, so a mushroom of size 1 would still get a cap.
        part(fig, pal::CLOTH_RED, [&](Image& m) { fillEllipse(m, s[0], s[1] - s[2] - 2, s[2], s[2] - 1 > 0 ? s[2] - 1 : 1, pal::WHITE); });
        putPixel(fig, s[0] - 1, s[1] - s[2] - 3, pal::WHITE);
    }
    addOutline(fig, pal::OUTLINE);
    blit(out, fig, 0, 0);
}
void makeForestLog(Image& out) {
    Image fig = makeImage(out.width, out.height);
    part(fig, pal::BARK, [&](Image& m) { fillRect(m, 4, 4, out.width - 8, 10, pal::WHITE); });
    for (int x = 8; x < out.width - 8; x += 5) putPixel(fig, x, 6 + x % 3, pal::BARK[0]);
    // The sawn end is painted over the right end of the bark, and the ring on it must follow.
    part(fig, pal::WOOD, [&](Image& m) { fillEllipse(m, out.width - 5, 9, 3, 5, pal::WHITE); });
    ringEllipse(fig, out.width - 5, 9, 2, 3, 1, pal::WOOD[1]);
    // Moss sits on row 3, one above the bark, so it breaks the outline of the log's back.
    for (int x = 6; x < out.width - 10; x += 7) putPixel(fig, x, 3, pal::GRASS[2]);
    addOutline(fig, pal::OUTLINE);
    blit(out, fig, 0, 0);
}
void makeForestSign(Image& out) {
    Image fig = makeImage(out.width, out.height);
    part(fig, pal::WOOD, [&](Image& m) { fillRect(m, 7, 8, 2, 16, pal::WHITE); });
    // The board comes after the post and hides its upper rows, 8 to 11.
    part(fig, pal::WOOD, [&](Image& m) { poly(m, {1, 3, 12, 3, 15, 7, 12, 11, 1, 11}); });
    fillRect(fig, 3, 6, 7, 1, pal::WOOD[0]);  // a carved arrow
    fillRect(fig, 9, 5, 1, 3, pal::WOOD[0]);
    addOutline(fig, pal::OUTLINE);
    blit(out, fig, 0, 0);
}
void makeForestFence(Image& out) {
    Image fig = makeImage(out.width, out.height);
    for (int x = 2; x < out.width; x += 10)
        part(fig, pal::WOOD, [&](Image& m) { poly(m, {x, 3, x + 2, 1, x + 4, 3, x + 4, 16, x, 16}); });
    // The rails cross in front of the pickets. They run the full width, which leaves no empty
    // column at the sides for an outline, so fences placed in a row join.
    part(fig, pal::WOOD, [&](Image& m) { fillRect(m, 0, 5, out.width, 2, pal::WHITE); fillRect(m, 0, 11, out.width, 2, pal::WHITE); });
    addOutline(fig, pal::OUTLINE);
    blit(out, fig, 0, 0);
}

// ------------------------------------------------------------------ castle

void makeCastleFloor(Image& out) {
    masonry(out, 6, pal::STONE, 1101);
    // flagstones on top, worn smooth
    for (int x = 0; x < out.width; ++x) {
        for (int y = 0; y < 6; ++y) putPixel(out, x, y, y == 0 ? pal::STONE[3] : y < 4 ? pal::STONE[2] : pal::STONE[1]);
        // Joints every 16 columns match the block width of the masonry below, and they skip row 0
        // so the worn edge stays bright all along.
        if (x % 16 == 0) fillRect(out, x, 1, 1, 4, pal::STONE[0]);
    }
    // Covers the lowest flagstone row with a dark line that parts the floor from the wall under
    // it.
    fillRect(out, 0, 5, out.width, 1, pal::OUTLINE);
}
// Two courses of 8 rows make the full pattern, so the height has to be a multiple of 16 for the
// joints to meet when walls are stacked.
void makeCastleWall(Image& out) { masonry(out, 0, pal::STONE, 1102); }
void makeCastleWallDark(Image& out) { masonry(out, 0, pal::PANEL, 1103); }
void makeCastlePlatform(Image& out) {
    const int W = out.width;
    Image fig = makeImage(W, out.height);
    part(fig, pal::STONE, [&](Image& m) { fillRect(m, 0, 1, W, 7, pal::WHITE); });
    for (int x = 16; x < W; x += 16) fillRect(fig, x, 2, 1, 6, pal::STONE[0]);
    for (int x : {6, W - 12})  // carved corbels under it
        part(fig, pal::STONE, [&](Image& m) { poly(m, {x, 8, x + 6, 8, x + 6, 11, x + 3, 15}); });
    addOutline(fig, pal::OUTLINE);
    blit(out, fig, 0, 0);
}
void makeCastlePillar(Image& out) {
    const int W = out.width, H = out.height;
    Image fig = makeImage(W, H);
    part(fig, pal::STONE, [&](Image& m) { fillRect(m, 3, 4, W - 6, H - 8, pal::WHITE); });
    for (int y = 6; y < H - 6; y += 2) putPixel(fig, W / 2, y, pal::STONE[0]);  // fluting
    // The cap and base overlap the shaft by one row each, so no gap can open between them. They
    // fill the whole width, which leaves the outline to show in the recesses beside the shaft.
    part(fig, pal::STONE, [&](Image& m) { fillRect(m, 0, 0, W, 5, pal::WHITE); fillRect(m, 0, H - 5, W, 5, pal::WHITE); });
    addOutline(fig, pal::OUTLINE);
    blit(out, fig, 0, 0);
}
void makeCastleWindow(Image& out) {
    masonry(out, 0, pal::STONE, 1104);
    scenery::window(out, 10, 10, 12, 28, true);
    // The sill lies on the row just below the 28-row opening and sticks out one pixel on either
    // side.
    fillRect(out, 9, 38, 14, 2, pal::STONE[3]);
}
void makeCastleBanner(Image& out) {
    Image fig = makeImage(out.width, out.height);
    scenery::banner(fig, 2, 2, 12, 44, pal::CLOTH_RED);
    addOutline(fig, pal::OUTLINE);
    blit(out, fig, 0, 0);
}
void makeCastleDoor(Image& out) {
    const int W = out.width, H = out.height;
    masonry(out, 0, pal::STONE, 1105);
    // The door's mask is kept instead of going through part, because it is needed again as a
    // stencil for the grooves.
    Image door = makeImage(W, H);
    fillRect(door, 5, 14, W - 10, H - 14, pal::WHITE);
    // An ellipse centred on the top row of the rectangle rounds it into an arch that starts at row
    // 4.
    fillEllipse(door, W / 2, 14, W / 2 - 5, 10, pal::WHITE);
    paintPart(out, door, pal::WOOD);
    // The grooves start at row 6 in each column, and the mask test stops them from running out
    // over the masonry beside the arch.
    for (int x = 9; x < W - 6; x += 5)
        for (int y = 6; y < H; ++y)
            if (getPixel(door, x, y).a) putPixel(out, x, y, pal::WOOD[0]);
    for (int y : {20, 36}) fillRect(out, 6, y, W - 12, 2, pal::STEEL[0]);
    fillCircle(out, W - 11, 30, 2, pal::GOLD[2]);
}
void makeCastleStairs(Image& out) {
    const int W = out.width, H = out.height;
    // The steps climb to the right. In a 32-pixel tile, s = 0 fills columns 24 to 31 from row 0
    // and s = 3 fills columns 0 to 7 from row 24.
    for (int s = 0; s < 4; ++s) {
        int top = s * 8;
        for (int y = top; y < H; ++y)
            for (int x = W - (s + 1) * 8; x < W - s * 8; ++x) {
                Rgba c = y == top ? pal::STONE[3] : y < top + 2 ? pal::STONE[2] : pal::STONE[1];
                // Overrides the tread colours, so the dark riser at the left of each step reaches
                // right up to its top edge.
                if ((y - top) % 8 == 7 || x % 8 == 0) c = pal::STONE[0];
                putPixel(out, x, y, c);
            }
    }
}
void makeCastleChain(Image& out) {
    for (int y = 0; y < out.height; y += 6) {
        // Links are 6 rows tall and alternate between a hollow one seen from the front and a thin
        // one seen from the side, so the chain repeats every 12 rows.
        bool side = (y / 6) % 2;
        if (side) {
            fillRect(out, 3, y, 2, 6, pal::STEEL[1]);
            putPixel(out, 3, y, pal::STEEL[3]);
        } else {
            outlineRect(out, 2, y, 4, 6, pal::STEEL[1]);
            putPixel(out, 2, y, pal::STEEL[3]);
        }
    }
    addOutline(out, pal::OUTLINE);
}
void drawCrate(Image& out, const Rgba* wood) {
    const int W = out.width, H = out.height;
    shadeBlock(out, 0, 0, W, H, wood);
    outlineRect(out, 1, 1, W - 2, H - 2, wood[0]);
    drawLine(out, 2, 2, W - 3, H - 3, wood[2]);
    drawLine(out, 2, 3, W - 4, H - 3, wood[0]);
    // The border is drawn inside the tile, over the shaded edges, because the crate fills the
    // whole picture and leaves no empty pixels for addOutline.
    outlineRect(out, 0, 0, W, H, pal::OUTLINE);
}
void makeCastleCrate(Image& out) { drawCrate(out, pal::WOOD); }
void makeCastleBattlement(Image& out) {
    const int W = out.width, H = out.height;
    Image fig = makeImage(W, H);
    part(fig, pal::STONE, [&](Image& m) {
        fillRect(m, 0, 8, W, H - 8, pal::WHITE);
        // The merlons cover columns 2 to 13 and 18 to 29. The gap between them is 4 wide, and on a
        // 32-pixel tile the 2 columns left at each side make another gap of 4 with the neighbour.
        fillRect(m, 2, 0, 12, 8, pal::WHITE);
        fillRect(m, 18, 0, 12, 8, pal::WHITE);
    });
    addOutline(fig, pal::OUTLINE);
    blit(out, fig, 0, 0);
}

// ------------------------------------------------------------------ hell

void drawHellRock(Image& out, int top) {
    for (int y = top; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x) {
            int n = wrapNoise(x / 3, y / 3, 11, 1201, 7);
            // Out of seven noise values one is dark, two are light and four are plain, each held
            // over a 3 x 3 block.
            Rgba c = n == 0 ? pal::ASH[0] : n < 3 ? pal::ASH[2] : pal::ASH[1];
            putPixel(out, x, y, c);
        }
    // glowing cracks that wrap round the tile
    for (int k = 0; k < 3; ++k) {
        // With top = 6 in a 32-row tile the range is 16, so a crack's row lies between 12 and 27.
        // The max keeps the range above zero on short tiles.
        int x = wrapNoise(k, 0, 32, 1202, 32), y = top + 6 + wrapNoise(k, 1, 32, 1202, std::max(1, out.height - top - 10));
        for (int s = 0; s < 8; ++s) {
            // Over the eight steps the row offset runs -1, -1, 0, 1 twice, a small sawtooth. The
            // column wraps at the tile's width, and every third pixel is the brighter one.
            putPixel(out, (x + s + out.width) % out.width, y + (s * 3 / 4) % 3 - 1, pal::FIRE[s % 3 == 0 ? 2 : 1]);
        }
    }
}
void makeHellGround(Image& out) {
    drawHellRock(out, 6);
    for (int x = 0; x < out.width; ++x) {
        // The crust rises 0 to 2 pixels above row 6 in columns two wide. It is painted over the
        // rock, which starts at that same row, so a column with h = 0 leaves no hole.
        int h = wrapNoise(x / 2, 0, 16, 1203, 3);
        for (int y = 6 - h; y < 8; ++y) putPixel(out, x, y, y < 6 - h + 1 ? pal::HELL[3] : pal::HELL[1]);
        putPixel(out, x, 8, pal::OUTLINE);
    }
}
void makeHellRock(Image& out) { drawHellRock(out, 0); }
void makeHellPlatform(Image& out) {
    const int W = out.width, H = out.height;
    Image fig = makeImage(W, H);
    part(fig, pal::ASH, [&](Image& m) { poly(m, {0, 3, W - 1, 3, W - 4, 9, W / 2 + 6, 15, W / 2 - 4, 14, 3, 9}); });
    fillRect(fig, 1, 3, W - 2, 1, pal::HELL[3]);
    fillRect(fig, W / 2, 15, 1, 1, pal::FIRE[2]);  // a molten drip
    addOutline(fig, pal::OUTLINE);
    blit(out, fig, 0, 0);
}
void makeHellLava(Image& out) {
    const int W = out.width, H = out.height;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            // Slanted bands four pixels wide, numbered 0 to 4. At y = 4, x = 0 gives 2 + 1 = 3, a
            // dark band, and x = 8 gives 4 + 1 = 5, which wraps to 0, the brightest.
            int band = ((x + (y * 5) / 2) / 4 + y / 3) % 5;
            Rgba c = y < 2 ? pal::FIRE[3] : band == 0 ? pal::FIRE[3] : band < 3 ? pal::FIRE[2] : pal::FIRE[1];
            // The bottom three rows are darkened whatever band they belong to.
            if (y > H - 4) c = pal::FIRE[0];
            putPixel(out, x, y, c);
        }
    for (int x = 3; x < W; x += 11) fillRect(out, x, 0, 3, 1, pal::WHITE);  // bubbles
}
void makeHellSpikes(Image& out) {
    const int W = out.width, H = out.height;
    Image fig = makeImage(W, H);
    for (int x = 0; x < W; x += 8)
        part(fig, pal::BONE, [&](Image& m) { poly(m, {x, H - 1, x + 4, 1 + (x / 8) % 2 * 3, x + 7, H - 1}); });
    addOutline(fig, pal::OUTLINE);
    blit(out, fig, 0, 0);
}
void makeHellBones(Image& out) {
    const int W = out.width, H = out.height;
    Image fig = makeImage(W, H);
    part(fig, pal::BONE, [&](Image& m) {
        fillRect(m, 2, H - 4, 12, 2, pal::WHITE);
        fillRect(m, 16, H - 3, 13, 2, pal::WHITE);
        fillRect(m, 6, H - 7, 10, 2, pal::WHITE);
    });
    // The skulls come after the loose bones and lie on top of them; the eyes go on last, as single
    // dark pixels.
    for (int k = 0; k < 2; ++k) {
        int sx = 8 + k * 14;
        part(fig, pal::BONE, [&](Image& m) { fillEllipse(m, sx, H - 9, 4, 4, pal::WHITE); fillRect(m, sx - 2, H - 7, 5, 3, pal::WHITE); });
        putPixel(fig, sx - 2, H - 9, pal::OUTLINE);
        putPixel(fig, sx + 1, H - 9, pal::OUTLINE);
    }
    addOutline(fig, pal::OUTLINE);
    blit(out, fig, 0, 0);
}
void makeHellPillar(Image& out) {
    const int W = out.width, H = out.height;
    Image fig = makeImage(W, H);
    part(fig, pal::PANEL, [&](Image& m) { poly(m, {2, H - 1, 4, 6, 8, 0, 12, 6, 14, H - 1}); });
    // Only the number of runes follows the height: a 48-row pillar gets them at rows 14, 24 and
    // 34. The columns are fixed for a picture 16 wide.
    for (int y = 14; y < H - 6; y += 10) {  // glowing runes
        fillRect(fig, 7, y, 2, 4, pal::FIRE[2]);
        fillRect(fig, 6, y + 1, 4, 1, pal::FIRE[1]);
    }
    addOutline(fig, pal::OUTLINE);
    blit(out, fig, 0, 0);
}
void makeHellCrystal(Image& out) {
    Image fig = makeImage(out.width, out.height);
    part(fig, pal::BLOOD, [&](Image& m) { poly(m, {4, 23, 2, 12, 6, 2, 10, 11, 9, 23}); });
    // Painted second, so the smaller crystal stands in front where the two touch near column 9.
    part(fig, pal::HELL, [&](Image& m) { poly(m, {9, 23, 10, 14, 13, 8, 15, 15, 14, 23}); });
    putPixel(fig, 5, 6, pal::WHITE);
    addOutline(fig, pal::OUTLINE);
    blit(out, fig, 0, 0);
}

// ------------------------------------------------------------------ town

void makeTownGround(Image& out) {
    // The earth must be laid first, since the dark line under the cobbles replaces its top row.
    earthFill(out, 8, pal::EARTH, 1301);
    // cobbles, two rows, wrapping
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < out.width; ++x) {
            // Cobbles are 8 x 4 with the second row shifted by 4: at y = 5, x = 3 gives bx = 7, a
            // joint. Joints are tested before the lit edges, as in the masonry.
            int row = y / 4, off = row * 4;
            int bx = (x + off) % 8, by = y % 4;
            Rgba c = wrapNoise((x + off) / 8, row, 8, 1302, 3) == 0 ? pal::STONE[2] : pal::STONE[1];
            if (bx == 7 || by == 3) c = pal::STONE[0];
            else if (bx == 0 || by == 0) c = pal::STONE[3];
            putPixel(out, x, y, c);
        }
    fillRect(out, 0, 8, out.width, 1, pal::OUTLINE);
}
void makeTownDirt(Image& out) { earthFill(out, 0, pal::EARTH, 1301); }

// A timber-framed house: plaster between dark beams, a steep roof, a door
// and lit windows.
void drawHouse(Image& out, const Rgba* wall, const Rgba* roof, bool timber, int seed) {
    // The house is layered from back to front: wall, beams or joints, roof, chimney, door,
    // windows. The wall starts 2 rows above roofH and the roof ends 2 rows below it, so they
    // overlap and leave no gap under the eaves.
    const int W = out.width, H = out.height, roofH = H * 2 / 5;
    Image fig = makeImage(W, H);
    part(fig, wall, [&](Image& m) { fillRect(m, 4, roofH - 2, W - 8, H - roofH + 2, pal::WHITE); });
    if (timber) {
        for (int x = 4; x < W - 4; x += 14) fillRect(fig, x, roofH, 2, H - roofH, pal::WOOD[0]);
        fillRect(fig, 4, roofH + (H - roofH) / 2, W - 8, 2, pal::WOOD[0]);
        // Braces fill every other bay, two posts further each time, and one is drawn just when its
        // far end stays short of the right wall.
        for (int x = 4; x + 14 < W - 4; x += 28) drawLine(fig, x, roofH + (H - roofH) / 2, x + 14, roofH, pal::WOOD[0]);
    } else {
        for (int y = roofH + 4; y < H; y += 6)
            for (int x = 6 + (y / 6) % 2 * 5; x < W - 6; x += 10) fillRect(fig, x, y, 1, 5, wall[0]);
    }
    part(fig, roof, [&](Image& m) { poly(m, {0, roofH + 2, W / 2, 2, W - 1, roofH + 2}); });
    // The row limits follow the roof's slope, less 2 pixels a side. With W = 96, roofH = 40 and y
    // = 22 the half-width is 24, so the marks stay within columns 26 to 69.
    for (int y = 8; y < roofH; y += 4)  // tile rows
        for (int x = W / 2 - (y - 2) * W / 2 / roofH + 2; x < W / 2 + (y - 2) * W / 2 / roofH - 2; ++x)
            if ((x + y) % 6 == 0) putPixel(fig, x, y, roof[0]);
    // At three quarters of the width the slope lies at row roofH / 2 + 2, so the chimney ends just
    // below the tiles. It has to follow the roof or it would be buried.
    part(fig, pal::STONE, [&](Image& m) { fillRect(m, W * 3 / 4 - 2, 0, 7, roofH / 2 + 4, pal::WHITE); });  // chimney
    // door and windows
    part(fig, pal::WOOD, [&](Image& m) { fillRect(m, W / 2 - 7, H - 22, 14, 22, pal::WHITE); fillEllipse(m, W / 2, H - 22, 7, 4, pal::WHITE); });
    putPixel(fig, W / 2 + 4, H - 11, pal::GOLD[3]);
    for (int k = 0; k < 2; ++k) {
        int wx = k == 0 ? 10 : W - 22;
        // The seed affects nothing but these windows: each is lit for two noise values out of
        // three.
        scenery::window(fig, wx, roofH + 8, 10, 10, noise(k, 0, seed, 3) != 0);
        fillRect(fig, wx - 2, roofH + 19, 14, 2, pal::WOOD[1]);
        // The flowers fill the single row left between the window and its sill.
        for (int f = 0; f < 4; ++f) putPixel(fig, wx + 1 + f * 3, roofH + 18, f % 2 ? pal::CLOTH_RED[3] : pal::GOLD[3]);  // flowers
    }
    // A narrower house gets no attic window.
    if (W > 90) scenery::window(fig, W / 2 - 4, roofH - 14, 8, 8, true);  // attic
    addOutline(fig, pal::OUTLINE);
    blit(out, fig, 0, 0);
}
void makeTownHouse1(Image& out) { drawHouse(out, pal::PLASTER, pal::ROOF, true, 1303); }
void makeTownHouse2(Image& out) { drawHouse(out, pal::STONE, pal::CLOTH_BLUE, false, 1304); }
void makeTownFence(Image& out) {
    Image fig = makeImage(out.width, out.height);
    for (int x = 1; x < out.width; x += 6) part(fig, pal::PLASTER, [&](Image& m) { poly(m, {x, 3, x + 2, 1, x + 4, 3, x + 4, 16, x, 16}); });
    // The rail comes after the pickets and so passes in front of them.
    part(fig, pal::WOOD, [&](Image& m) { fillRect(m, 0, 7, out.width, 2, pal::WHITE); });
    addOutline(fig, pal::OUTLINE);
    blit(out, fig, 0, 0);
}
void makeTownLamp(Image& out) {
    const int W = out.width, H = out.height;
    Image fig = makeImage(W, H);
    part(fig, pal::STEEL, [&](Image& m) { fillRect(m, 7, 12, 2, H - 14, pal::WHITE); fillRect(m, 4, H - 3, 8, 3, pal::WHITE); });
    part(fig, pal::STEEL, [&](Image& m) { poly(m, {3, 4, 8, 0, 13, 4, 12, 12, 4, 12}); });
    fillRect(fig, 5, 5, 6, 6, pal::FIRE[2]);
    fillRect(fig, 6, 6, 2, 3, pal::FIRE[3]);
    // The outline must be finished before the glow. The glow takes just the pixels still empty
    // within 8 of (8, 8), so it stays behind the lamp and gets no rim of its own.
    addOutline(fig, pal::OUTLINE);
    // hard-edged glow
    for (int j = -8; j <= 8; ++j)
        for (int i = -8; i <= 8; ++i)
            if (i * i + j * j < 64 && !getPixel(fig, 8 + i, 8 + j).a) putPixel(fig, 8 + i, 8 + j, pal::withAlpha(pal::FIRE[2], 60));
    blit(out, fig, 0, 0);
}
void makeTownBarrel(Image& out) {
    Image fig = makeImage(out.width, out.height);
    part(fig, pal::WOOD, [&](Image& m) { fillEllipse(m, 8, 8, 6, 7, pal::WHITE); fillRect(m, 2, 4, 13, 9, pal::WHITE); });
    for (int y : {4, 11}) fillRect(fig, 2, y, 13, 1, pal::STEEL[1]);
    addOutline(fig, pal::OUTLINE);
    blit(out, fig, 0, 0);
}
void makeTownCrate(Image& out) { drawCrate(out, pal::LEATHER); }
void makeTownTree(Image& out) {
    Image fig = makeImage(out.width, out.height);
    scenery::roundTree(fig, out.width / 2, out.height - 2, out.height - 4, pal::GRASS, pal::BARK, 1305);
    addOutline(fig, pal::OUTLINE);
    blit(out, fig, 0, 0);
}
void makeTownPlatform(Image& out) {  // a balcony under a striped awning
    const int W = out.width, H = out.height;
    Image fig = makeImage(W, H);
    part(fig, pal::WOOD, [&](Image& m) { fillRect(m, 0, 2, W, 4, pal::WHITE); });
    for (int x = 2; x < W; x += 6) part(fig, pal::WOOD, [&](Image& m) { fillRect(m, x, 6, 2, H - 8, pal::WHITE); });
    // The lower rail follows the posts and covers their feet, whose last row is H - 3.
    part(fig, pal::WOOD, [&](Image& m) { fillRect(m, 0, H - 3, W, 2, pal::WHITE); });
    addOutline(fig, pal::OUTLINE);
    blit(out, fig, 0, 0);
}
void makeTownSign(Image& out) {
    const int W = out.width;
    Image fig = makeImage(W, out.height);
    part(fig, pal::STEEL, [&](Image& m) { fillRect(m, 0, 1, W, 2, pal::WHITE); });
    // The two hangers bridge rows 3 to 6 between the bar and the board, so the sign is outlined as
    // one piece.
    fillRect(fig, 5, 3, 1, 4, pal::STEEL[0]);
    fillRect(fig, W - 6, 3, 1, 4, pal::STEEL[0]);
    part(fig, pal::WOOD, [&](Image& m) { fillRect(m, 2, 7, W - 4, 15, pal::WHITE); });
    // a tankard painted on it
    fillRect(fig, 9, 11, 6, 8, pal::GOLD[2]);
    fillRect(fig, 9, 11, 6, 2, pal::WHITE);
    // The handle starts at column 15, right against the mug, which ends at 14.
    outlineRect(fig, 15, 13, 3, 4, pal::GOLD[1]);
    addOutline(fig, pal::OUTLINE);
    blit(out, fig, 0, 0);
}
void makeTownFlowers(Image& out) {
    const int W = out.width, H = out.height;
    Image fig = makeImage(W, H);
    part(fig, pal::WOOD, [&](Image& m) { fillRect(m, 1, H - 5, W - 2, 5, pal::WHITE); });
    for (int x = 3; x < W - 3; x += 4) {
        fillRect(fig, x, H - 9, 1, 4, pal::GRASS[1]);
        // x grows by 4 from 3, so x % 8 switches between 3 and 7 and the blossoms alternate red
        // and gold.
        fillRect(fig, x - 1, H - 11, 3, 2, x % 8 == 3 ? pal::CLOTH_RED[2] : pal::GOLD[3]);
        putPixel(fig, x, H - 11, pal::WHITE);
    }
    addOutline(fig, pal::OUTLINE);
    blit(out, fig, 0, 0);
}
