// Ground, ledges and walls for the four themes, and the table of every
// picture the level sources name.
//
// A level lays its ground as one surface tile over fill tiles stacked up
// from the map's bottom, in steps of 8 pixels: a bank an odd number of
// cells high puts the fill's middle row right under the surface tile's
// last one. So everything below the surface keeps to bands of 8 rows
// (nothing crosses a band's edge), and every pattern wraps across the 32
// pixels of a tile; the fill wraps top to bottom as well.
#include <algorithm>
#include <cmath>
#include <vector>

#include "level_art.h"
#include "manifest.h"
#include "paint.h"
#include "palette.h"
#include "tile_paint.h"

namespace levelart {
namespace {

using tiles::putWrapped;
using tiles::wrapNoise;

const int W = 32;  // every tile's width
const double TAU = 6.283185307179586;

// ------------------------------------------------------------------ earth

// Loose earth: a base tone broken by darker and lighter specks two pixels
// wide, staggered row to row so they do not line up into a grid.
void earth(Image& out, int top, const Rgba* e, int seed) {
    for (int y = top; y < out.height; ++y)
        for (int x = 0; x < W; ++x) {
            int n = wrapNoise((x + (y & 1)) / 2, y, W / 2, 16, seed, 100);
            putPixel(out, x, y, n < 8 ? e[0] : n > 89 ? e[2] : e[1]);
        }
}

// Pebbles and lit clods inside one band of 8 rows; rows above `topLimit`
// (the turf) are left alone.
void earthBand(Image& out, int band, int topLimit, const Rgba* e, int seed, int count) {
    const Rgba* s = pal::STONE;
    for (int k = 0; k < count; ++k) {
        int x = k * W / count + noise(k, 0, seed, W / count);
        int y = band * 8 + 1 + noise(k, 1, seed, 4);
        if (y < topLimit) continue;
        switch (noise(k, 2, seed, 4)) {
            case 0:  // a pebble
                putWrapped(out, x, y, s[3]);
                putWrapped(out, x + 1, y, s[2]);
                putWrapped(out, x + 2, y, s[1]);
                putWrapped(out, x, y + 1, s[1]);
                putWrapped(out, x + 1, y + 1, s[1]);
                putWrapped(out, x + 2, y + 1, s[0]);
                putWrapped(out, x + 1, y + 2, e[0]);
                putWrapped(out, x + 2, y + 2, e[0]);
                break;
            case 1:  // a small stone
                putWrapped(out, x, y, s[2]);
                putWrapped(out, x + 1, y, s[1]);
                putWrapped(out, x + 1, y + 1, e[0]);
                break;
            default:  // a clod catching the light
                putWrapped(out, x, y, e[3]);
                putWrapped(out, x + 1, y, e[2]);
                putWrapped(out, x + 2, y, e[2]);
                putWrapped(out, x + 1, y + 1, e[2]);
                putWrapped(out, x + 2, y + 1, e[0]);
                putWrapped(out, x + 3, y + 1, e[0]);
                break;
        }
    }
}

// A grass mat over the top rows: blade tips in the first row, a lit top,
// darker roots and a few tufts hanging over the earth below.
void turf(Image& out, const Rgba* g, const Rgba* shadow, int seed) {
    for (int x = 0; x < W; ++x) {
        double a = 1.3 * std::sin(x * TAU * 2 / W) + 0.8 * std::sin(x * TAU * 3 / W + 1.3);
        int depth = 4 + static_cast<int>(std::lround(a));
        if (wrapNoise(x, 0, W, 1, seed, 5) == 0) depth += 1 + wrapNoise(x, 1, W, 1, seed, 2);
        bool tip = wrapNoise(x, 2, W, 1, seed, 3) == 0;
        bool gap = !tip && wrapNoise(x, 3, W, 1, seed, 6) == 0;
        bool darkBlade = wrapNoise(x, 4, W, 1, seed, 4) == 0;
        for (int y = 0; y < depth; ++y) {
            Rgba c = g[2];
            if (y == 0) {
                if (!tip) continue;
                c = g[3];
            } else if (y == 1) {
                if (gap) continue;
                c = tip || wrapNoise(x, 5, W, 1, seed, 3) == 0 ? g[3] : g[2];
            } else if (y == depth - 1) {
                c = g[0];
            } else if (y >= depth - 2 || (darkBlade && y >= 2)) {
                c = g[1];
            }
            putPixel(out, x, y, c);
        }
        putPixel(out, x, depth, shadow[0]);  // the turf's shadow on the earth
    }
}

// A few roots reaching down from the turf.
void roots(Image& out, int seed) {
    for (int k = 0; k < 3; ++k) {
        int x = k * 11 + noise(k, 0, seed, 8);
        int y = 6 + noise(k, 1, seed, 2);
        int len = 3 + noise(k, 2, seed, 3);
        int dir = noise(k, 3, seed, 2) ? 1 : -1;
        for (int i = 0; i < len && y + i < 15; ++i) putWrapped(out, x + (i + 1) / 2 * dir, y + i, pal::BARK[1]);
    }
}

// ---------------------------------------------------------------- masonry

// One course of dressed blocks in rows y..y+h-1: its last row and the
// columns listed in `joints` are mortar; each block is lit along its top
// and left edge, with sparse wear on its face.
void course(Image& out, int y, int h, const std::vector<int>& joints, const Rgba* s, Rgba mortar, int seed) {
    auto isJoint = [&](int x) {
        x = ((x % W) + W) % W;
        for (int j : joints)
            if (j == x) return true;
        return false;
    };
    for (int x = 0; x < W; ++x) {
        // the block a column belongs to: the last joint at or left of it
        int block = static_cast<int>(joints.size()) - 1;
        for (int i = 0; i < static_cast<int>(joints.size()); ++i)
            if (joints[i] <= x) block = i;
        bool worn = noise(block, y, seed, 4) == 0;
        for (int j = 0; j < h; ++j) {
            int yy = y + j;
            Rgba c = s[1];
            int n = wrapNoise(x, yy, W, 64, seed, 100);
            if (n < (worn ? 14 : 5)) c = s[0];
            else if (n > 94) c = s[2];
            bool left = isJoint(x - 1);
            if (j == 0 || left) c = s[2];
            if (j == 0 && left) c = s[3];
            if (j == h - 1 || isJoint(x)) c = mortar;
            putPixel(out, x, yy, c);
        }
    }
}

// -------------------------------------------------------------- lava rock

// Basalt in one band of 8 rows: blocks split by cracks, the band's last row
// a crack running along the stratum. Some cracks run with lava.
void basaltBand(Image& out, int y0, int seed, int lavaChance) {
    const Rgba* a = pal::ASH;
    const int K = 4;
    int sx[K], sy[K];
    for (int k = 0; k < K; ++k) {
        sx[k] = k * 8 + noise(k, 0, seed, 6);
        sy[k] = 1 + noise(k, 1, seed, 5);
    }
    // nearest and second nearest block centre of every pixel
    int owner[8][W];
    bool crack[8][W];
    for (int j = 0; j < 8; ++j)
        for (int x = 0; x < W; ++x) {
            double d1 = 1e9, d2 = 1e9;
            int o = 0;
            for (int k = 0; k < K; ++k) {
                int dx = ((x - sx[k]) % W + W + W / 2) % W - W / 2;
                double d = std::sqrt(dx * dx + 2.0 * (j - sy[k]) * (j - sy[k]));
                if (d < d1) {
                    d2 = d1;
                    d1 = d;
                    o = k;
                } else if (d < d2) {
                    d2 = d;
                }
            }
            owner[j][x] = o;
            crack[j][x] = j == 7 || d2 - d1 < 0.9;
        }
    auto lavaCrack = [&](int j, int x) {
        // a crack glows when the block it bounds is a lava one
        return (noise(owner[j][x], j == 7 ? 9 : 0, seed, 100) < lavaChance);
    };
    for (int j = 0; j < 8; ++j)
        for (int x = 0; x < W; ++x) {
            int y = y0 + j;
            Rgba c;
            if (crack[j][x]) {
                c = lavaCrack(j, x) ? pal::FIRE[j == 7 ? 0 : 1] : pal::OUTLINE;
            } else {
                int k = owner[j][x];
                int rel = (((x - sx[k]) % W + W + W / 2) % W - W / 2) + (j - sy[k]);
                c = rel < -3 ? a[2] : a[1];
                if (rel > 4) c = a[0];
                int xl = (x + W - 1) % W, xr = (x + 1) % W;
                bool upLeftCrack = (j > 0 && crack[j - 1][x]) || crack[j][xl];
                bool downRightCrack = crack[j][xr] || (j < 7 && crack[j + 1][x]);
                if (j == 0 || upLeftCrack) c = a[2];
                if (downRightCrack) c = a[0];
                // rock next to running lava takes its glow
                bool nearLava = (crack[j][xl] && lavaCrack(j, xl)) || (crack[j][xr] && lavaCrack(j, xr)) ||
                                (j < 7 && crack[j + 1][x] && lavaCrack(j + 1, x));
                if (nearLava) c = pal::HELL[2];
                if (wrapNoise(x, y, W, 64, seed, 60) == 0) c = a[3];
            }
            putPixel(out, x, y, c);
        }
}

// The scorched crust on top of hell's ground: a ragged first row, ash lit
// from above and a few embers.
void crust(Image& out, int seed) {
    const Rgba* a = pal::ASH;
    for (int x = 0; x < W; ++x) {
        bool notch = wrapNoise(x, 0, W, 1, seed, 5) == 0;
        int top = notch ? 1 : 0;
        for (int y = top; y < 4; ++y) {
            Rgba c = y == top ? a[3] : y == 3 ? a[0] : a[2];
            if (y == 2 && wrapNoise(x, 1, W, 1, seed, 3) == 0) c = a[1];
            if (y == top + 1 && wrapNoise(x, 2, W, 1, seed, 9) == 0) c = pal::FIRE[2];  // an ember
            putPixel(out, x, y, c);
        }
    }
}

// ---------------------------------------------------------------- cobbles

// One row of cobbles, rows y..y+3, stones starting at the listed columns.
void cobbleRow(Image& out, int y, const std::vector<int>& starts, int seed) {
    const Rgba* s = pal::STONE;
    int n = static_cast<int>(starts.size());
    for (int i = 0; i < n; ++i) {
        int x0 = starts[i], x1 = i + 1 < n ? starts[i + 1] : starts[0] + W;  // the next stone's start
        bool dark = noise(i, y, seed, 3) == 0;
        for (int x = x0; x < x1; ++x)
            for (int j = 0; j < 4; ++j) {
                int rx = x - x0, last = x1 - x0 - 1;
                Rgba c = dark ? s[1] : s[2];
                bool gap = rx == last || j == 3;
                bool corner = (j == 0 || j == 2) && (rx == 0 || rx == last - 1);
                if (gap || corner) {
                    c = pal::EARTH[0];
                } else if (j == 0 || rx == 0) {
                    c = dark ? s[2] : s[3];
                } else if (j == 2 || rx == last - 1) {
                    c = dark ? s[0] : s[1];
                }
                putWrapped(out, x, y + j, c);
            }
    }
}

}  // namespace

// ----------------------------------------------------------------- forest

void groundForest(Image& out) {
    earth(out, 0, pal::EARTH, 11);
    earthBand(out, 1, 9, pal::EARTH, 12, 5);
    roots(out, 13);
    turf(out, pal::GRASS, pal::EARTH, 14);
}

void groundForestFill(Image& out) {
    earth(out, 0, pal::EARTH, 21);
    earthBand(out, 0, 0, pal::EARTH, 22, 5);
    earthBand(out, 1, 0, pal::EARTH, 23, 5);
}

// A slab of stone with turf on it, hanging roots below.
void ledgeForest(Image& out) {
    const Rgba* s = pal::STONE;
    for (int x = 0; x < W; ++x) {
        int bottom = 5 + (wrapNoise(x / 4, 0, W / 4, 1, 31, 3) == 0 ? 1 : 0);
        bool joint = x % 16 == 11;
        for (int y = 2; y <= bottom; ++y) {
            Rgba c = y == 2 ? s[2] : y == bottom ? s[0] : s[1];
            if (joint && y > 2) c = s[0];
            if (x % 16 == 12 && y > 2 && y < bottom) c = s[2];
            putPixel(out, x, y, c);
        }
        if (wrapNoise(x, 1, W, 1, 31, 7) == 0) {  // a root hanging from the slab
            putPixel(out, x, bottom + 1, pal::BARK[1]);
            if (x % 2) putPixel(out, x, bottom + 2, pal::BARK[0]);
        }
    }
    for (int x = 0; x < W; ++x) {
        bool tip = wrapNoise(x, 2, W, 1, 32, 3) == 0;
        if (tip) putPixel(out, x, 0, pal::GRASS[3]);
        putPixel(out, x, 1, tip || x % 5 == 0 ? pal::GRASS[3] : pal::GRASS[2]);
        putPixel(out, x, 2, wrapNoise(x, 3, W, 1, 32, 3) == 0 ? pal::GRASS[0] : pal::GRASS[1]);
        if (wrapNoise(x, 4, W, 1, 32, 4) == 0) putPixel(out, x, 3, pal::GRASS[0]);  // moss over the edge
    }
    Image before = out;
    tiles::addOutlineWrapX(out, pal::OUTLINE);
    for (int y = 0; y < 2; ++y)  // the grass tips stay free of the outline
        for (int x = 0; x < W; ++x)
            if (getPixel(before, x, y).a == 0) putPixel(out, x, y, CLEAR);
}

// ----------------------------------------------------------------- castle

// The floor's flagstones seen edge on (rows 0..7) over a course of blocks.
void groundCastle(Image& out) {
    const Rgba* s = pal::STONE;
    const int slabJoints[] = {4, 19};
    for (int x = 0; x < W; ++x) {
        bool joint = x == slabJoints[0] || x == slabJoints[1];
        bool afterJoint = x - 1 == slabJoints[0] || x - 1 == slabJoints[1];
        for (int y = 0; y < 8; ++y) {
            Rgba c = s[2];
            if (y == 0) c = s[3];
            else if (y >= 5) c = y == 7 ? pal::OUTLINE : s[0];
            else if (wrapNoise(x, y, W, 8, 41, 12) == 0) c = s[1];
            if (joint && y > 0 && y < 6) c = s[0];
            if (afterJoint && y > 0 && y < 5) c = s[3];
            putPixel(out, x, y, c);
        }
    }
    course(out, 8, 8, {0, 13, 22}, s, s[0], 42);
}

void groundCastleFill(Image& out) {
    course(out, 0, 8, {6, 18, 28}, pal::STONE, pal::STONE[0], 43);
    course(out, 8, 8, {3, 10, 25}, pal::STONE, pal::STONE[0], 44);
}

// Slabs on little corbels.
void ledgeCastle(Image& out) {
    const Rgba* s = pal::STONE;
    for (int x = 0; x < W; ++x) {
        bool joint = x % 16 == 7;
        for (int y = 0; y < 5; ++y) {
            Rgba c = y == 0 ? s[3] : y < 3 ? s[2] : y == 3 ? s[1] : s[0];
            if (joint && y > 0) c = s[0];
            if (x % 16 == 8 && y > 0 && y < 4) c = s[3];
            putPixel(out, x, y, c);
        }
        int fromMid = std::min(x % 16, 16 - x % 16);  // how far to the nearest corbel
        if (fromMid <= 2) putPixel(out, x, 5, fromMid == 2 ? s[1] : s[2]);
        if (fromMid <= 1) putPixel(out, x, 6, fromMid == 1 ? s[0] : s[1]);
    }
    tiles::addOutlineWrapX(out, pal::OUTLINE);
}

void wallCastle(Image& out) {
    const Rgba* s = pal::STONE;
    course(out, 0, 8, {2, 19}, s, s[0], 51);
    course(out, 8, 8, {10, 27}, s, s[0], 52);
    course(out, 16, 8, {6, 22}, s, s[0], 53);
    course(out, 24, 8, {14, 30}, s, s[0], 54);
    // a cracked block and moss in the damp joints
    drawLine(out, 12, 17, 15, 21, s[0]);
    drawLine(out, 15, 21, 17, 22, s[0]);
    for (int x : {23, 24, 26, 3, 4})
        putPixel(out, x, x > 20 ? 7 : 31, pal::LEAF[2]);
    putPixel(out, 24, 6, pal::LEAF[1]);
    putPixel(out, 4, 30, pal::LEAF[1]);
}

// ------------------------------------------------------------------- hell

void groundHell(Image& out) {
    basaltBand(out, 0, 61, 20);
    basaltBand(out, 8, 62, 25);
    crust(out, 63);
}

void groundHellFill(Image& out) {
    basaltBand(out, 0, 71, 25);
    basaltBand(out, 8, 72, 25);
}

// A floating shelf of rock: crust on top, its underside broken into points
// that glow where lava seeps out.
void ledgeHell(Image& out) {
    basaltBand(out, 0, 81, 15);
    crust(out, 82);
    for (int x = 0; x < W; ++x) {
        int m = x % 11;
        int bottom = 4 + (m < 3 ? 0 : m < 6 ? 2 : m < 8 ? 3 : 1);  // points under the shelf
        for (int y = bottom + 1; y < 8; ++y) putPixel(out, x, y, CLEAR);
        if (m == 7) putPixel(out, x, bottom, pal::FIRE[1]);
    }
    Image before = out;
    tiles::addOutlineWrapX(out, pal::OUTLINE);
    for (int x = 0; x < W; ++x)
        if (getPixel(before, x, 0).a == 0) putPixel(out, x, 0, CLEAR);
}

void wallHell(Image& out) {
    for (int b = 0; b < 4; ++b) basaltBand(out, b * 8, 91 + b, 30);
}

// ------------------------------------------------------------------- town

// Cobbles on a kerb of earth.
void groundCity(Image& out) {
    earth(out, 8, pal::EARTH, 101);
    earthBand(out, 1, 10, pal::EARTH, 102, 6);
    cobbleRow(out, 0, {0, 6, 13, 19, 26}, 103);
    cobbleRow(out, 4, {3, 10, 16, 23, 29}, 104);
    for (int x = 0; x < W; ++x) putPixel(out, x, 8, pal::OUTLINE);
}

// Rubble packed into the earth under the street.
void groundCityFill(Image& out) {
    earth(out, 0, pal::EARTH, 111);
    earthBand(out, 0, 0, pal::EARTH, 112, 7);
    earthBand(out, 1, 0, pal::EARTH, 113, 7);
}

// The town wall: big blocks of warm sandstone.
void wallCity(Image& out) {
    const Rgba* s = pal::OCHRE_HILL;
    course(out, 0, 8, {5, 21}, s, pal::EARTH[1], 121);
    course(out, 8, 8, {13, 29}, s, pal::EARTH[1], 122);
    course(out, 16, 8, {1, 17}, s, pal::EARTH[1], 123);
    course(out, 24, 8, {9, 25}, s, pal::EARTH[1], 124);
}

}  // namespace levelart

// Sizes are one cell of the picture in texture pixels; the maps give each
// four times that (a 32 x 16 ground tile covers 32 x 16 map units).
const AssetEntry tileAssets[] = {
    {"Res/Textures/ground_forest.png", 1, 1, 32, 16, 4, levelart::groundForest},
    {"Res/Textures/ground_forest_fill.png", 1, 1, 32, 16, 4, levelart::groundForestFill},
    {"Res/Textures/ledge_forest.png", 1, 1, 32, 8, 4, levelart::ledgeForest},
    {"Res/Textures/ground_castle.png", 1, 1, 32, 16, 4, levelart::groundCastle},
    {"Res/Textures/ground_castle_fill.png", 1, 1, 32, 16, 4, levelart::groundCastleFill},
    {"Res/Textures/ledge_castle.png", 1, 1, 32, 8, 4, levelart::ledgeCastle},
    {"Res/Textures/wall_castle.png", 1, 1, 32, 32, 4, levelart::wallCastle},
    {"Res/Textures/ground_hell.png", 1, 1, 32, 16, 4, levelart::groundHell},
    {"Res/Textures/ground_hell_fill.png", 1, 1, 32, 16, 4, levelart::groundHellFill},
    {"Res/Textures/ledge_hell.png", 1, 1, 32, 8, 4, levelart::ledgeHell},
    {"Res/Textures/wall_hell.png", 1, 1, 32, 32, 4, levelart::wallHell},
    {"Res/Textures/ground_city.png", 1, 1, 32, 16, 4, levelart::groundCity},
    {"Res/Textures/ground_city_fill.png", 1, 1, 32, 16, 4, levelart::groundCityFill},
    {"Res/Textures/wall_city.png", 1, 1, 32, 32, 4, levelart::wallCity},

    // scenery, standing with its bottom edge on the ground
    {"Res/Textures/tree_1.png", 1, 1, 64, 128, 4, levelart::oak},
    {"Res/Textures/tree_2.png", 1, 1, 48, 96, 4, levelart::fir},
    {"Res/Textures/bush_1.png", 1, 1, 32, 16, 4, levelart::bush},
    {"Res/Textures/grass_1.png", 1, 1, 32, 8, 4, levelart::grassTuft},
    {"Res/Textures/rock_1.png", 1, 1, 24, 16, 4, levelart::rock},
    {"Res/Textures/altar.png", 1, 1, 48, 16, 4, levelart::altar},
    {"Res/Textures/column_1.png", 1, 1, 16, 112, 4, levelart::column},
    {"Res/Textures/window_1.png", 1, 1, 24, 40, 4, levelart::window},
    {"Res/Textures/banner_1.png", 1, 1, 16, 48, 4, levelart::banner},
    {"Res/Textures/barrel_1.png", 1, 1, 16, 20, 4, levelart::barrel},
    {"Res/Textures/lava_rock_1.png", 1, 1, 32, 48, 4, levelart::lavaRock},
    {"Res/Textures/bones_1.png", 1, 1, 32, 12, 4, levelart::bones},
    {"Res/Textures/house_1.png", 1, 1, 112, 112, 4, levelart::house1},
    {"Res/Textures/house_2.png", 1, 1, 96, 96, 4, levelart::house2},
    {"Res/Textures/house_3.png", 1, 1, 128, 120, 4, levelart::house3},
    {"Res/Textures/lamp_1.png", 1, 1, 12, 64, 4, levelart::lamp},
    {"Res/Textures/fence_1.png", 1, 1, 48, 16, 4, levelart::fence},
    {"Res/Textures/cart_1.png", 1, 1, 48, 32, 4, levelart::cart},
};
const int tileAssetCount = sizeof(tileAssets) / sizeof(tileAssets[0]);
