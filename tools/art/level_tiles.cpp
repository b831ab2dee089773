// Ground, ledges and walls for the four themes, and the table of every
// picture the level sources name.
//
// A level lays its ground as one surface tile over fill tiles stacked up
// from the map's bottom, in steps of 8 pixels: a bank an odd number of
// cells high puts the fill's middle row right under the surface tile's
// last one. So masonry keeps to courses of 8 rows (nothing crosses a
// course's edge), and the fill wraps top to bottom. Side by side stand
// different copies of a tile, so whatever meets a tile's left or right side
// (the turf's depth, a course's rows) is the same in every copy, and stones
// and clods keep clear of the sides. Each copy is cut into the narrow
// pieces and the end pieces a level needs (tilePieceAssets, at the end).
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <utility>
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

// Loose earth: a base tone with sparse darker grains and a few light ones.
void earth(Image& out, int top, const Rgba* e, int seed) {
    for (int y = top; y < out.height; ++y)
        for (int x = 0; x < W; ++x) {
            int n = wrapNoise(x, y, W, 16, seed, 100);
            putPixel(out, x, y, n < 7 ? e[0] : n > 95 ? e[2] : e[1]);
        }
}

// Clods and pebbles strewn over rows y0..y1-1, each lit on its upper left
// with a shadow under it. They keep clear of the tile's sides, so tiles
// of different copies meet without a stone cut in half, and their rows are
// drawn at random: no band of pebbles runs along a row of tiles.
void earthBits(Image& out, int y0, int y1, const Rgba* e, int seed, int count) {
    const Rgba* s = pal::STONE;
    for (int k = 0; k < count; ++k) {
        int x = 1 + noise(k, 0, seed, W - 7);
        int y = y0 + noise(k, 1, seed, std::max(1, y1 - y0));
        int kind = noise(k, 2, seed, 6);
        if (kind == 0) {  // a pebble
            putWrapped(out, x, y, s[3]);
            putWrapped(out, x + 1, y, s[2]);
            putWrapped(out, x + 2, y, s[1]);
            putWrapped(out, x, y + 1, s[1]);
            putWrapped(out, x + 1, y + 1, s[1]);
            putWrapped(out, x + 2, y + 1, s[0]);
            putWrapped(out, x + 1, y + 2, e[0]);
            putWrapped(out, x + 2, y + 2, e[0]);
        } else if (kind == 1) {  // a grain of gravel
            putWrapped(out, x, y, s[2]);
            putWrapped(out, x + 1, y, s[1]);
            putWrapped(out, x + 1, y + 1, e[0]);
        } else {  // a clod
            int w = 3 + noise(k, 3, seed, 4), h = 2 + noise(k, 4, seed, 2);
            for (int j = 0; j < h; ++j)
                for (int i = 0; i < w; ++i) {
                    bool corner = (i == 0 || i == w - 1) && (j == 0 || j == h - 1);
                    if (corner && (w > 3 || j == 0)) continue;
                    putWrapped(out, x + i, y + j, j == 0 ? (i < 2 ? e[3] : e[2]) : i == 0 ? e[2] : e[1]);
                }
            for (int i = 1; i < w; ++i) putWrapped(out, x + i, y + h, e[0]);
        }
    }
}

// Bigger stones packed into the earth (the rubble under a street), inside
// one band of 8 rows.
void rubbleBand(Image& out, int band, const Rgba* e, int seed, int count) {
    const Rgba* s = pal::STONE;
    for (int k = 0; k < count; ++k) {
        int x = 1 + k * W / count + noise(k, 0, seed, W / count - 5);
        int y = band * 8 + noise(k, 1, seed, 5);
        const char* rows[] = {" 32 ", "2210", " 10 ", "  ee"};
        for (int j = 0; j < 4; ++j)
            for (int i = 0; i < 4; ++i) {
                char c = rows[j][i];
                if (c == ' ') continue;
                putWrapped(out, x + i, y + j, c == 'e' ? e[0] : s[c - '0']);
            }
    }
}

// A grass mat over the top rows: blade tips in the first row, a lit top,
// darker roots and a few tufts hanging over the earth below.
// The mat's depth rises and falls differently in every copy but is the
// same at both sides, so any two copies join.
void turf(Image& out, const Rgba* g, const Rgba* shadow, int seed, int variant) {
    const double swell = variant % 2 ? -1.2 : 1.2;
    const int waves = 1 + variant % 3, ripples = 3 + variant % 4;
    for (int x = 0; x < W; ++x) {
        double a = swell * std::sin(x * TAU * waves / (2 * W)) + 0.7 * std::sin(x * TAU * ripples / (2 * W));
        int depth = 6 + static_cast<int>(std::lround(a));
        if (wrapNoise(x, 0, W, 1, seed, 5) == 0) depth += 1 + wrapNoise(x, 1, W, 1, seed, 2);
        bool tip = wrapNoise(x, 2, W, 1, seed, 2) == 0;
        bool gap = !tip && wrapNoise(x, 3, W, 1, seed, 7) == 0;
        bool darkBlade = wrapNoise(x, 4, W, 1, seed, 4) == 0;
        for (int y = 0; y < 2; ++y) putPixel(out, x, y, CLEAR);
        for (int y = 0; y < depth; ++y) {
            Rgba c = g[2];
            if (y == 0) {
                if (!tip) continue;
                c = g[3];
            } else if (y == 1) {
                if (gap) continue;
                c = tip || wrapNoise(x, 5, W, 1, seed, 2) == 0 ? g[3] : g[2];
            } else if (y == depth - 1) {
                c = g[0];
            } else if (y >= depth - 3 || (darkBlade && y >= 3)) {
                c = g[1];
            } else if (y == 2 && wrapNoise(x, 6, W, 1, seed, 3) == 0) {
                c = g[3];
            }
            putPixel(out, x, y, c);
        }
        putPixel(out, x, depth, shadow[0]);  // the turf's shadow on the earth
    }
}

// A few roots reaching down from the turf.
void roots(Image& out, int seed) {
    for (int k = 0; k < 3; ++k) {
        int x = 1 + k * 10 + noise(k, 0, seed, 8);
        int y = 6 + noise(k, 1, seed, 2);
        int len = 3 + noise(k, 2, seed, 3);
        int dir = noise(k, 3, seed, 2) ? 1 : -1;
        for (int i = 0; i < len && y + i < 15; ++i) putWrapped(out, x + (i + 1) / 2 * dir, y + i, pal::BARK[1]);
    }
}

// ---------------------------------------------------------------- masonry

// One course of dressed blocks in rows y..y+h-1: its last row and the
// columns listed in `joints` are mortar; each block is lit along its top
// and left edge and shaded along its bottom and right.
void course(Image& out, int y, int h, const std::vector<int>& joints, const Rgba* s, Rgba mortar, int seed) {
    auto isJoint = [&](int x) {
        x = ((x % W) + W) % W;
        for (int j : joints)
            if (j == x) return true;
        return false;
    };
    for (int x = 0; x < W; ++x)
        for (int j = 0; j < h; ++j) {
            int yy = y + j;
            Rgba c = s[1];
            int n = wrapNoise(x, yy, W, 64, seed, 100);
            if (n < 3) c = s[0];
            else if (n > 96) c = s[2];
            bool left = isJoint(x - 1);
            if (j == h - 2 || isJoint(x + 1)) c = s[0];
            if (j == 0 || left) c = s[2];
            if (j == 0 && left) c = s[3];
            if (j == h - 1 || isJoint(x)) c = mortar;
            putPixel(out, x, yy, c);
        }
}

// Where the stones of a row start: widths between minW and minW+spread-1,
// the first offset by the seed, the last filling up to the first again.
std::vector<int> stoneStarts(int seed, int minW, int spread) {
    std::vector<int> starts;
    int x = noise(0, 0, seed, minW);
    int end = x + W;
    for (int k = 1; x < end; ++k) {
        starts.push_back(x);
        int w = minW + noise(k, 1, seed, spread);
        if (end - (x + w) < minW) w = end - x;  // the last stone takes the rest
        x += w;
    }
    return starts;
}

// A row of rough stones in rows y..y+h-1, `gap` between them, each lit on
// its upper-left rim and shaded on its lower right. The joints between
// stones may lean (`lean`), and ragged rows give each stone its own top and
// bottom. `lavaChance` (of 100) is how often a joint runs with lava, which
// lights the stones beside it.
void stoneRow(Image& out, int y, int h, const std::vector<int>& starts, const Rgba* s, Rgba gap, int seed, bool ragged,
              bool lean, int lavaChance = 0) {
    int n = static_cast<int>(starts.size());
    auto joint = [&](int i, int j) {  // the first column of stone i in row j
        int k = i % n;
        int d = lean ? noise(k, 7, seed, 3) - 1 : 0;
        return starts[k] + (i >= n ? W : 0) + d * (j - h / 2) / 2;
    };
    for (int i = 0; i < n; ++i) {
        int base = noise(i, y, seed, 4) == 0 ? 1 : 2;
        if (s == pal::ASH) base = noise(i, y, seed, 3) == 0 ? 2 : 1;
        int top = ragged ? noise(i, y + 1, seed, 2) : 0;
        int bottom = h - 2 - (ragged ? noise(i, y + 2, seed, 2) : 0);
        auto upright = [&](int k) { return !lean || noise(k % n, 7, seed, 3) == 1; };
        bool lavaRight = upright(i + 1) && noise(i, y + 3, seed, 100) < lavaChance;
        bool lavaLeft = upright(i) && noise((i + n - 1) % n, y + 3, seed, 100) < lavaChance;
        bool lavaBelow = lavaChance > 0 && bottom == h - 2 && noise(i, y + 4, seed, 100) < lavaChance;
        for (int j = 0; j < h; ++j) {
            int left = joint(i, j), right = joint(i + 1, j) - 2;
            for (int x = left; x <= right + 1; ++x) {
                bool inStone = x <= right && j >= top && j <= bottom;
                bool corner = (x == left || x == right) && (j == top || j == bottom);
                Rgba c;
                if (!inStone || corner) {
                    c = gap;
                    if (lavaRight && x == right + 1 && j > 0 && j < h - 1) c = j == h / 2 ? pal::FIRE[2] : pal::FIRE[1];
                    if (lavaBelow && j == h - 1 && x > left && x < right) c = pal::FIRE[0];
                } else if (j == top || x == left) {
                    c = s[base + 1];
                } else if (j == bottom || x == right) {
                    c = s[base - 1];
                } else {
                    c = s[base];
                    if (x == left + 1 && j == top + 1) c = s[base + 1];
                }
                if (inStone && !corner && ((lavaRight && x == right) || (lavaLeft && x == left))) c = pal::HELL[2];
                if (inStone && !corner && lavaBelow && j == bottom) c = pal::HELL[2];
                putWrapped(out, x, y + j, c);
            }
        }
    }
}

// -------------------------------------------------------------- lava rock

// Basalt in one band of 8 rows: rough blocks split by leaning cracks, a
// fissure of lava winding down through the band, a few glowing pores.
void basaltBand(Image& out, int y0, int seed, int lavaChance, int fissures) {
    stoneRow(out, y0, 8, stoneStarts(seed, 6, 8), pal::ASH, pal::ASH[0], seed, true, true, lavaChance);
    for (int k = 0; k < 3; ++k) putWrapped(out, noise(k, 0, seed + 1, W), y0 + 2 + noise(k, 1, seed + 1, 4), pal::HELL[1]);
    for (int f = 0; f < fissures; ++f) {
        int x = f * W / std::max(1, fissures) + noise(f, 0, seed + 2, W / 2);
        int first = noise(f, 1, seed + 2, 3), last = 5 + noise(f, 2, seed + 2, 3);
        for (int j = first; j <= last; ++j) {
            if (j > first) x += noise(f, j + 3, seed + 2, 3) - 1;
            bool end = j == first || j == last;
            putWrapped(out, x, y0 + j, end ? pal::FIRE[0] : pal::FIRE[j % 3 == 1 ? 2 : 1]);
            if (!end) {
                putWrapped(out, x - 1, y0 + j, pal::HELL[2]);
                putWrapped(out, x + 1, y0 + j, pal::HELL[1]);
            }
        }
    }
}

// The scorched crust on top of hell's ground: a ragged first row, ash lit
// from above and a few embers.
void crust(Image& out, int seed, int variant) {
    const Rgba* a = pal::ASH;
    for (int x = 0; x < W; ++x) {
        bool notch = wrapNoise(x, 0, W, 1, seed, 5) == 0;
        int top = notch ? 1 : 0;
        if (notch) putPixel(out, x, 0, CLEAR);
        for (int y = top; y < 4; ++y) {
            Rgba c = y == top ? a[3] : y == 3 ? a[0] : a[2];
            if (y == 2 && wrapNoise(x, 1, W, 1, seed, 3) == 0) c = a[1];
            if (y == top + 1 && wrapNoise(x, 2, W, 1, seed, 9) == 0) c = pal::FIRE[2];  // an ember
            putPixel(out, x, y, c);
        }
        // heat seeping along under the crust
        double seam = std::sin(x * TAU * (2 + variant % 3) / W + 0.7 + variant);
        if (seam > 0.2) putPixel(out, x, 4, seam > 0.75 ? pal::FIRE[0] : pal::HELL[2]);
    }
}

}  // namespace

// ----------------------------------------------------------------- forest

void groundForest(Image& out, int variant) {
    const int v = variant * 1000;  // variant 0 is the first tile ever drawn
    earth(out, 0, pal::EARTH, 11 + v);
    earthBits(out, 9, 14, pal::EARTH, 12 + v, 2 + noise(variant, 0, 15, 2));
    roots(out, 13 + v);
    turf(out, pal::GRASS, pal::EARTH, 14 + v, variant);
}

void groundForestFill(Image& out, int variant) {
    const int v = variant * 1000;  // variant 0 is the first tile ever drawn
    earth(out, 0, pal::EARTH, 21 + v);
    earthBits(out, 0, 14, pal::EARTH, 22 + v, 4 + noise(variant, 0, 23, 3));
}

// A slab of stone with turf on it, hanging roots below.
void ledgeForest(Image& out, int variant) {
    const Rgba* s = pal::STONE;
    const int seed = 31 + variant * 100, shift = variant * 5;
    for (int x = 0; x < W; ++x) {
        int bottom = 5 + (wrapNoise(x / 4, 0, W / 4, 1, seed, 3) == 0 ? 1 : 0);
        bool joint = (x + shift) % 16 == 11;
        for (int y = 2; y <= bottom; ++y) {
            Rgba c = y == 2 ? s[2] : y == bottom ? s[0] : s[1];
            if (joint && y > 2) c = s[0];
            if ((x + shift) % 16 == 12 && y > 2 && y < bottom) c = s[2];
            putPixel(out, x, y, c);
        }
        if (wrapNoise(x, 1, W, 1, seed, 7) == 0) {  // a root hanging from the slab
            putPixel(out, x, bottom + 1, pal::BARK[1]);
            if (x % 2) putPixel(out, x, bottom + 2, pal::BARK[0]);
        }
    }
    for (int x = 0; x < W; ++x) {
        bool tip = wrapNoise(x, 2, W, 1, seed + 1, 3) == 0;
        if (tip) putPixel(out, x, 0, pal::GRASS[3]);
        putPixel(out, x, 1, tip || (x + shift) % 5 == 0 ? pal::GRASS[3] : pal::GRASS[2]);
        putPixel(out, x, 2, wrapNoise(x, 3, W, 1, seed + 1, 3) == 0 ? pal::GRASS[0] : pal::GRASS[1]);
        if (wrapNoise(x, 4, W, 1, seed + 1, 4) == 0) putPixel(out, x, 3, pal::GRASS[0]);  // moss over the edge
    }
    Image before = out;
    tiles::addOutlineWrapX(out, pal::OUTLINE);
    for (int y = 0; y < 2; ++y)  // the grass tips stay free of the outline
        for (int x = 0; x < W; ++x)
            if (getPixel(before, x, y).a == 0) putPixel(out, x, y, CLEAR);
}

// ----------------------------------------------------------------- castle

// Joints of a course of blocks, none near the tile's sides (a block may run
// on into the next tile, whichever copy that is).
std::vector<int> blockJoints(int seed, int count) {
    std::vector<int> joints;
    int span = (W - 6) / count;
    for (int k = 0; k < count; ++k) joints.push_back(3 + k * span + noise(k, 0, seed, span - 2));
    return joints;
}

// The floor's flagstones seen edge on (rows 0..7) over a course of blocks.
void groundCastle(Image& out, int variant) {
    const int v = variant * 1000;  // variant 0 is the first tile ever drawn
    const Rgba* s = pal::STONE;
    const std::vector<int> slabJoints = blockJoints(40 + v, 2);
    for (int x = 0; x < W; ++x) {
        bool joint = x == slabJoints[0] || x == slabJoints[1];
        bool afterJoint = x - 1 == slabJoints[0] || x - 1 == slabJoints[1];
        for (int y = 0; y < 8; ++y) {
            Rgba c = s[2];
            if (y == 0) c = s[3];
            else if (y >= 5) c = y == 7 ? pal::OUTLINE : s[0];
            else if (wrapNoise(x, y, W, 8, 41 + v, 12) == 0) c = s[1];
            if (joint && y > 0 && y < 6) c = s[0];
            if (afterJoint && y > 0 && y < 5) c = s[3];
            putPixel(out, x, y, c);
        }
    }
    course(out, 8, 8, blockJoints(42 + v, 2 + variant % 2), s, pal::OUTLINE, 42 + v);
}

void groundCastleFill(Image& out, int variant) {
    const int v = variant * 1000;  // variant 0 is the first tile ever drawn
    course(out, 0, 8, blockJoints(43 + v, 2 + variant % 2), pal::STONE, pal::OUTLINE, 43 + v);
    course(out, 8, 8, blockJoints(44 + v, 3 - variant % 2), pal::STONE, pal::OUTLINE, 44 + v);
}

// Slabs on little corbels.
void ledgeCastle(Image& out, int variant) {
    const Rgba* s = pal::STONE;
    const int shift = variant * 6;
    for (int x = 0; x < W; ++x) {
        int m = (x + shift) % 16;
        bool joint = m == 7;
        for (int y = 0; y < 5; ++y) {
            Rgba c = y == 0 ? s[3] : y == 1 ? s[2] : y < 4 ? s[1] : s[0];
            if (joint && y > 0) c = pal::OUTLINE;
            if (m == 8 && y > 0 && y < 4) c = s[2];
            if (y == 2 && noise(x, variant, 45, 11) == 0) c = s[0];  // a chip in the slab
            putPixel(out, x, y, c);
        }
        int fromMid = std::min(m, 16 - m);  // how far to the nearest corbel
        if (fromMid <= 2) putPixel(out, x, 5, fromMid == 2 ? s[1] : s[2]);
        if (fromMid <= 1) putPixel(out, x, 6, fromMid == 1 ? s[0] : s[1]);
    }
    tiles::addOutlineWrapX(out, pal::OUTLINE);
}

// Two courses of the castle's blocks, a crack or moss in some.
void wallCastle(Image& out, int variant) {
    const Rgba* s = pal::STONE;
    const int v = variant * 1000;
    course(out, 0, 8, blockJoints(51 + v, 2), s, pal::OUTLINE, 51 + v);
    course(out, 8, 8, blockJoints(52 + v, 2), s, pal::OUTLINE, 52 + v);
    if (variant % 2) {
        int x = 6 + noise(variant, 1, 53, 16);
        drawLine(out, x, 9, x + 3, 13, s[0]);
        drawLine(out, x + 3, 13, x + 5, 14, s[0]);
    }
    for (int k = 0; k < 3; ++k)
        if (noise(variant, k, 54, 3) == 0) putPixel(out, 2 + noise(variant, k + 3, 54, W - 4), k % 2 ? 15 : 7, pal::LEAF[2]);
}

// The top of a wall: a coping of long slabs against the sky, its shadow on
// the course below.
void coping(Image& out, const Rgba* s, Rgba mortar, int seed) {
    const std::vector<int> joints = blockJoints(seed, 1);
    for (int x = 0; x < W; ++x) {
        for (int y = 0; y < 6; ++y) {
            Rgba c = y == 0 ? pal::OUTLINE : y == 1 ? s[3] : y < 4 ? s[2] : y == 4 ? s[1] : mortar;
            if (x == joints[0] && y > 0 && y < 5) c = mortar;
            if (x == joints[0] + 1 && y > 0 && y < 5) c = s[3];
            putPixel(out, x, y, c);
        }
        for (int y = 6; y < 8; ++y) {  // under the coping's lip
            Rgba c = getPixel(out, x, y);
            for (int k = 1; k < 4; ++k)
                if (c == s[k]) c = s[k - 1];
            putPixel(out, x, y, c);
        }
    }
}

void wallCastleTop(Image& out, int variant) {
    const int v = variant * 1000;
    course(out, 0, 8, blockJoints(55 + v, 2), pal::STONE, pal::OUTLINE, 55 + v);
    course(out, 8, 8, blockJoints(56 + v, 2), pal::STONE, pal::OUTLINE, 56 + v);
    coping(out, pal::STONE, pal::OUTLINE, 57 + v);
}

// ------------------------------------------------------------------- hell

void groundHell(Image& out, int variant) {
    const int v = variant * 1000;  // variant 0 is the first tile ever drawn
    basaltBand(out, 0, 61 + v, 10, 0);
    basaltBand(out, 8, 62 + v, 10, variant % 3 == 1 ? 1 : 0);
    crust(out, 63 + v, variant);
}

void groundHellFill(Image& out, int variant) {
    const int v = variant * 1000;  // variant 0 is the first tile ever drawn
    basaltBand(out, 0, 71 + v, 10, variant % 4 == 2 ? 1 : 0);
    basaltBand(out, 8, 72 + v, 10, 0);
}

// A floating shelf of rock: crust on top, its underside broken into points
// that glow where lava seeps out.
void ledgeHell(Image& out, int variant) {
    basaltBand(out, 0, 81 + variant * 1000, 10, 0);
    crust(out, 82 + variant * 1000, variant);
    for (int x = 0; x < W; ++x) {
        int m = (x + variant * 4) % 11;
        int bottom = 4 + (m < 3 ? 0 : m < 6 ? 2 : m < 8 ? 3 : 1);  // points under the shelf
        for (int y = bottom + 1; y < 8; ++y) putPixel(out, x, y, CLEAR);
        if (m == 7) putPixel(out, x, bottom, pal::FIRE[1]);
    }
    Image before = out;
    tiles::addOutlineWrapX(out, pal::OUTLINE);
    for (int x = 0; x < W; ++x)
        if (getPixel(before, x, 0).a == 0) putPixel(out, x, 0, CLEAR);
}

void wallHell(Image& out, int variant) {
    for (int b = 0; b < 2; ++b) basaltBand(out, b * 8, 91 + b + variant * 1000, 15, 0);
}

void wallHellTop(Image& out, int variant) {
    for (int b = 0; b < 2; ++b) basaltBand(out, b * 8, 96 + b + variant * 1000, 15, 0);
    crust(out, 98 + variant * 1000, variant);
}

// ------------------------------------------------------------------- town

// Cobbles in two rows on a bed of earth.
void groundCity(Image& out, int variant) {
    const int v = variant * 1000;  // variant 0 is the first tile ever drawn
    earth(out, 10, pal::EARTH, 101 + v);
    earthBits(out, 11, 14, pal::EARTH, 102 + v, 2);
    stoneRow(out, 0, 5, stoneStarts(103 + v, 5, 4), pal::STONE, pal::EARTH[0], 103 + v, false, false);
    stoneRow(out, 5, 5, stoneStarts(104 + v, 5, 4), pal::STONE, pal::EARTH[0], 104 + v, false, false);
    for (int x = 0; x < W; ++x) putPixel(out, x, 10, pal::OUTLINE);
}

// Rubble packed into the earth under the street.
void groundCityFill(Image& out, int variant) {
    const int v = variant * 1000;  // variant 0 is the first tile ever drawn
    earth(out, 0, pal::EARTH, 111 + v);
    earthBits(out, 0, 14, pal::EARTH, 112 + v, 3 + noise(variant, 0, 113, 3));
    rubbleBand(out, 0, pal::EARTH, 114 + v, 2);
    rubbleBand(out, 1, pal::EARTH, 115 + v, 1);
}

// The town wall: big blocks of warm sandstone.
void wallCity(Image& out, int variant) {
    const Rgba* s = pal::OCHRE_HILL;
    course(out, 0, 8, blockJoints(121 + variant * 1000, 2), s, pal::EARTH[1], 121 + variant * 1000);
    course(out, 8, 8, blockJoints(122 + variant * 1000, 2), s, pal::EARTH[1], 122 + variant * 1000);
}

void wallCityTop(Image& out, int variant) {
    wallCity(out, variant + 7);
    coping(out, pal::OCHRE_HILL, pal::EARTH[1], 123 + variant * 1000);
}

// ------------------------------------------------------------- the pieces

namespace {

// One step along the material's ramp: +1 toward the light, -1 away.
Rgba shiftTone(Rgba c, int dir) {
    const Rgba* ramps[] = {pal::EARTH, pal::GRASS, pal::STONE, pal::ASH,  pal::OCHRE_HILL,
                           pal::BARK,  pal::HELL,  pal::LEAF,  pal::FIRE, pal::PARCHMENT};
    for (const Rgba* r : ramps)
        for (int k = 0; k < 4; ++k)
            if (c == r[k]) return r[std::max(0, std::min(3, k + dir))];
    return c;
}

// The side face at one end of a piece: the outline down the outermost
// opaque pixel of each row, the pixel inside it a step lighter on the left
// (toward the light) and darker on the right. A rounded top corner (ground,
// ledges, coping) first loses its outermost pixels.
void endFace(Image& img, bool left, bool roundTop) {
    const int o = left ? 0 : img.width - 1, d = left ? 1 : -1;
    auto solid = [&](int x, int y) { return getPixel(img, x, y).a > 0; };
    if (roundTop) {
        int top0 = 0;
        while (top0 < img.height && !(solid(o, top0) && solid(o + d, top0) && solid(o + 2 * d, top0))) ++top0;
        for (int y = 0; y < top0; ++y)
            for (int i = 0; i < 2; ++i) putPixel(img, o + i * d, y, CLEAR);
        putPixel(img, o, top0, CLEAR);
        putPixel(img, o + d, top0, CLEAR);
        putPixel(img, o, top0 + 1, CLEAR);
    }
    for (int y = 0; y < img.height; ++y) {
        int x = o;
        while (x != o + 3 * d && !solid(x, y)) x += d;
        if (x == o + 3 * d) continue;
        putPixel(img, x, y, pal::OUTLINE);
        if (solid(x + d, y)) putPixel(img, x + d, y, shiftTone(getPixel(img, x + d, y), left ? 1 : -1));
    }
    // turf hangs a few blades over the lip, down the face
    auto grassy = [&](int x, int y) {
        Rgba c = getPixel(img, x, y);
        for (int k = 0; k < 4; ++k)
            if (c == pal::GRASS[k]) return true;
        return false;
    };
    int last = -1;
    for (int y = 0; y < img.height; ++y)
        if (grassy(o + 2 * d, y)) last = y;
    if (last < 0) return;
    for (int j = 1; j <= 3; ++j) putPixel(img, o + d, last + j, j < 3 ? pal::GRASS[1] : pal::GRASS[0]);
    putPixel(img, o + 2 * d, last + 1, pal::GRASS[0]);
}

struct PieceSpec {
    std::string path;
    int w, h;
    void (*paint)(Image&, int);
    int variant;
    int ends;  // 0 none, 1 a left end, 2 a right end, 3 both
    bool roundTop;
};

// Every piece of every set: the whole tile in several copies, the narrow
// pieces of one to three cells, the left and right ends, and for ledges a
// single stone of one cell.
const std::vector<PieceSpec>& pieceSpecs() {
    static std::vector<PieceSpec> specs;
    if (!specs.empty()) return specs;
    struct Set {
        const char* stem;
        int h;
        void (*paint)(Image&, int);
        int copies;
        bool roundTop, single;
    };
    const Set sets[] = {
        {"ground_forest", 16, groundForest, 8, true, false},
        {"ground_forest_fill", 16, groundForestFill, 8, false, false},
        {"ledge_forest", 8, ledgeForest, 4, true, true},
        {"ground_castle", 16, groundCastle, 8, true, false},
        {"ground_castle_fill", 16, groundCastleFill, 8, false, false},
        {"ledge_castle", 8, ledgeCastle, 4, true, true},
        {"wall_castle_top", 16, wallCastleTop, 4, true, false},
        {"wall_castle", 16, wallCastle, 4, false, false},
        {"ground_hell", 16, groundHell, 8, true, false},
        {"ground_hell_fill", 16, groundHellFill, 8, false, false},
        {"ledge_hell", 8, ledgeHell, 4, true, true},
        {"wall_hell_top", 16, wallHellTop, 4, true, false},
        {"wall_hell", 16, wallHell, 4, false, false},
        {"ground_city", 16, groundCity, 8, true, false},
        {"ground_city_fill", 16, groundCityFill, 8, false, false},
        {"wall_city_top", 16, wallCityTop, 4, true, false},
        {"wall_city", 16, wallCity, 4, false, false},
    };
    auto numbered = [](const std::string& stem, int k) { return stem + (k ? "_" + std::to_string(k + 1) : "") + ".png"; };
    for (const Set& s : sets) {
        std::string stem = std::string("Res/Textures/") + s.stem;
        for (int k = 0; k < s.copies; ++k) specs.push_back({numbered(stem, k), W, s.h, s.paint, k, 0, s.roundTop});
        for (int cells = 1; cells < 4; ++cells)
            specs.push_back({stem + "_w" + std::to_string(cells) + ".png", cells * 8, s.h, s.paint, cells, 0, s.roundTop});
        for (int k = 0; k < 2; ++k) {
            specs.push_back({numbered(stem + "_left", k), 8, s.h, s.paint, k, 1, s.roundTop});
            specs.push_back({numbered(stem + "_right", k), 8, s.h, s.paint, k + 2, 2, s.roundTop});
        }
        if (s.single) specs.push_back({stem + "_single.png", 8, s.h, s.paint, 1, 3, s.roundTop});
    }
    return specs;
}

void drawPiece(const PieceSpec& p, Image& out) {
    Image tile = makeImage(W, p.h);
    p.paint(tile, p.variant);
    // a right end is the tile's right end, everything else starts at its left
    Image piece = cropImage(tile, p.ends == 2 ? W - p.w : 0, 0, p.w, p.h);
    if (p.ends & 1) endFace(piece, true, p.roundTop);
    if (p.ends & 2) endFace(piece, false, p.roundTop);
    blit(out, piece, 0, 0);
}

template <size_t I>
void makePiece(Image& out) {
    drawPiece(pieceSpecs()[I], out);
}

template <size_t... I>
std::vector<void (*)(Image&)> pieceMakers(std::index_sequence<I...>) {
    return {&makePiece<I>...};
}

}  // namespace

}  // namespace levelart

std::vector<AssetEntry> tilePieceAssets() {
    const std::vector<levelart::PieceSpec>& specs = levelart::pieceSpecs();
    static const std::vector<void (*)(Image&)> makers = levelart::pieceMakers(std::make_index_sequence<320>());
    std::vector<AssetEntry> entries;
    if (specs.size() > makers.size()) {
        std::fprintf(stderr, "velmora_art: %zu tile pieces but room for %zu\n", specs.size(), makers.size());
        return entries;
    }
    for (size_t i = 0; i < specs.size(); ++i)
        entries.push_back({specs[i].path.c_str(), 1, 1, specs[i].w, specs[i].h, 4, makers[i]});
    return entries;
}

// Sizes are one cell of the picture in texture pixels; the maps give each
// four times that (a 32 x 16 ground tile covers 32 x 16 map units). The
// ground, wall and ledge pieces are listed by tilePieceAssets.
const AssetEntry tileAssets[] = {
    // scenery, standing with its bottom edge on the ground
    {"Res/Textures/tree_1.png", 1, 1, 64, 128, 4, levelart::oak},
    {"Res/Textures/tree_2.png", 1, 1, 48, 96, 4, levelart::fir},
    {"Res/Textures/bush_1.png", 1, 1, 32, 16, 4, levelart::bush},
    {"Res/Textures/grass_1.png", 1, 1, 32, 8, 4, levelart::grassTuft},
    {"Res/Textures/rock_1.png", 1, 1, 24, 16, 4, levelart::rock},
    {"Res/Textures/post_1.png", 1, 1, 12, 64, 4, levelart::post},
    {"Res/Textures/altar.png", 1, 1, 48, 16, 4, levelart::altar},
    {"Res/Textures/column_1.png", 1, 1, 16, 112, 4, levelart::column},
    {"Res/Textures/window_1.png", 1, 1, 24, 40, 4, levelart::window},
    {"Res/Textures/window_2.png", 1, 1, 24, 80, 4, levelart::windowOnPier},
    {"Res/Textures/banner_1.png", 1, 1, 16, 48, 4, levelart::banner},
    {"Res/Textures/barrel_1.png", 1, 1, 16, 20, 4, levelart::barrel},
    {"Res/Textures/lava_rock_1.png", 1, 1, 32, 48, 4, levelart::lavaRock},
    {"Res/Textures/bones_1.png", 1, 1, 32, 12, 4, levelart::bones},
    {"Res/Textures/house_1.png", 1, 1, 168, 118, 4, levelart::house1},
    {"Res/Textures/house_2.png", 1, 1, 148, 118, 4, levelart::house2},
    {"Res/Textures/house_3.png", 1, 1, 176, 122, 4, levelart::house3},
    {"Res/Textures/lamp_1.png", 1, 1, 16, 96, 4, levelart::lamp},
    {"Res/Textures/fence_1.png", 1, 1, 48, 16, 4, levelart::fence},
    {"Res/Textures/cart_1.png", 1, 1, 48, 32, 4, levelart::cart},
};
const int tileAssetCount = sizeof(tileAssets) / sizeof(tileAssets[0]);
