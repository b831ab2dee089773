// Scenery of the forest, the castle and hell. Each prop is drawn on its own
// canvas with a free pixel at the top and sides for the outline; its bottom
// row rests on the ground.
#include <algorithm>
#include <cmath>
#include <vector>

#include "level_art.h"
#include "paint.h"
#include "palette.h"
#include "tile_paint.h"

namespace levelart {
namespace {

using tiles::poly;
using tiles::shadeColumn;

struct Clump {
    int x, y, r;
};

// A crown of clumps: those further down and right are painted first and
// darker, the upper-left ones last and brightest.
void crownOf(Image& img, std::vector<Clump> clumps, int cx, int cy, const Rgba* ramp, int seed) {
    std::sort(clumps.begin(), clumps.end(), [](const Clump& a, const Clump& b) {
        return a.x + a.y != b.x + b.y ? a.x + a.y > b.x + b.y : a.x > b.x;
    });
    for (size_t i = 0; i < clumps.size(); ++i) {
        const Clump& c = clumps[i];
        int toward = (cx - c.x) + (cy - c.y);  // positive toward the light
        int brightness = toward > 14 ? 1 : toward < -14 ? -1 : 0;
        tiles::leafClump(img, c.x, c.y, c.r, ramp, seed + static_cast<int>(i) * 7, brightness);
    }
}

// Bark on a trunk rows y0..y1: the trunk's edges come from `half(y)`, its
// centre from `mid(y)`; furrows run down it in short dark strokes.
template <class Half, class Mid>
void trunk(Image& img, int y0, int y1, Half half, Mid mid, int seed) {
    const Rgba* b = pal::BARK;
    for (int y = y0; y <= y1; ++y) {
        int hw = half(y), cx = mid(y);
        for (int x = cx - hw; x <= cx + hw; ++x) {
            int rel = (x - (cx - hw)) * 100 / std::max(1, 2 * hw);
            int step = rel < 14 ? 2 : rel < 34 ? 3 : rel < 58 ? 2 : rel < 80 ? 1 : 0;
            if (step > 0 && noise(x, y / 3, seed, 6) == 0) step -= 2;  // a furrow
            if (rel < 8) step = 1;
            putPixel(img, x, y, b[std::max(0, step)]);
        }
    }
}

}  // namespace

// ----------------------------------------------------------------- forest

// A broad old oak: a heavy crown over a trunk that splits into two limbs,
// its roots gripping the ground.
void oak(Image& out) {
    Image fig = makeImage(out.width, out.height);
    auto mid = [](int y) { return 31 + static_cast<int>(std::lround(1.5 * std::sin(y / 17.0))); };
    auto half = [](int y) { return 5 + (y > 108 ? (y - 108) * (y - 108) / 60 : 0); };
    trunk(fig, 64, 127, half, mid, 201);
    // roots: steep where they leave the trunk, then running out along the
    // ground, thinning as they go
    const int reach[] = {-19, -11, 12, 20};
    for (int r : reach) {
        Image root = makeImage(out.width, out.height);
        int side = r < 0 ? -1 : 1, len = r < 0 ? -r : r;
        for (int k = 0; k <= 16; ++k) {
            int x = mid(127) + side * (3 + len * k / 16);
            int y = 108 + 18 * (256 - (16 - k) * (16 - k)) / 256;
            int radius = std::max(0, 2 - k / 6);
            fillCircle(root, x, std::min(y, 127 - radius), radius, pal::WHITE);
        }
        tiles::shadeBody(fig, root, pal::BARK);
    }
    // the two limbs into the crown
    thickLine(fig, 30, 70, 18, 44, 4, pal::BARK[1]);
    thickLine(fig, 29, 70, 17, 44, 2, pal::BARK[2]);
    thickLine(fig, 33, 68, 46, 40, 4, pal::BARK[0]);
    thickLine(fig, 32, 68, 45, 40, 2, pal::BARK[1]);
    thickLine(fig, 31, 66, 31, 36, 3, pal::BARK[1]);
    // a knot hole
    fillRect(fig, 29, 92, 3, 4, pal::BARK[0]);
    fillRect(fig, 30, 93, 1, 2, pal::OUTLINE);
    putPixel(fig, 29, 91, pal::BARK[3]);

    std::vector<Clump> crown = {{32, 22, 15}, {15, 36, 12}, {48, 34, 13}, {24, 52, 12}, {42, 54, 12},
                                {30, 40, 14}, {20, 20, 10}, {44, 18, 10}, {9, 52, 8},   {55, 50, 8},
                                {32, 62, 9},  {14, 62, 6},  {50, 64, 6},  {34, 9, 8}};
    crownOf(fig, crown, 32, 38, pal::LEAF, 211);
    // the crown's shade on the trunk just below it
    for (int y = 68; y < 80; ++y)
        for (int x = 20; x < 44; ++x) {
            Rgba p = getPixel(fig, x, y);
            if (p == pal::BARK[3] || p == pal::BARK[2]) putPixel(fig, x, y, y < 74 ? pal::BARK[0] : pal::BARK[1]);
        }
    addOutline(fig, pal::OUTLINE);
    blit(out, fig, 0, 0);
}

// A fir: tiers of drooping boughs, each tier's lower edge casting a shadow
// on the one below.
void fir(Image& out) {
    const Rgba* g = pal::LEAF;
    const int cx = 24, tiers = 7, top = 2, bottom = 84;
    Image fig = makeImage(out.width, out.height);
    trunk(fig, 78, 95, [](int) { return 2; }, [](int) { return 24; }, 221);
    std::vector<int> owner(out.width * out.height, -1);
    for (int t = tiers - 1; t >= 0; --t) {
        int ty = top + t * (bottom - top) / tiers - (t ? 6 : 0);
        int by = top + (t + 1) * (bottom - top) / tiers;
        int halfW = 5 + t * 18 / (tiers - 1);
        for (int y = ty; y <= by + 2; ++y) {
            int hw = halfW * (y - ty + 1) / (by - ty + 1);
            hw = std::min(hw, halfW);
            for (int i = -hw; i <= hw; ++i) {
                int a = std::abs(i);
                // the lower edge droops at the tips and ends in points
                int edge = by - (halfW - a) / 4 + (a > halfW - 3 ? 1 : 0) + ((cx + i + t) % 4 == 0 ? 1 : 0);
                if (y > edge) continue;
                int x = cx + i;
                int step = i < -hw / 3 ? 2 : i < hw / 3 ? 1 : 0;
                if (i == -hw) step = 3;
                if (noise(x, y, 222 + t, 9) == 0) step = std::min(3, step + 1);  // needles catching light
                if (y >= edge - 1) step = std::min(step, 1);
                putPixel(fig, x, y, g[step]);
                owner[y * out.width + x] = t;
            }
        }
    }
    // an upper tier shades the top of the one below it
    Image shaded = fig;
    for (int y = 2; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x) {
            int o = owner[y * out.width + x];
            if (o < 0) continue;
            int above1 = owner[(y - 1) * out.width + x], above2 = owner[(y - 2) * out.width + x];
            if ((above1 >= 0 && above1 < o) || (above2 >= 0 && above2 < o)) putPixel(shaded, x, y, g[0]);
        }
    putPixel(shaded, cx, top - 1, g[3]);
    addOutline(shaded, pal::OUTLINE);
    blit(out, shaded, 0, 0);
}

// A log post for a slab of stone to rest on: a forked top under the slab,
// a rope lashing below it, the foot spreading where it was driven in.
void post(Image& out) {
    Image fig = makeImage(out.width, out.height);
    const int cx = out.width / 2, bottom = out.height - 1;
    auto half = [bottom](int y) { return 3 + (y > bottom - 5 ? 1 : 0); };
    trunk(fig, 3, bottom, half, [cx](int) { return cx; }, 241);
    // the fork the slab sits in
    for (int x = cx - 3; x <= cx + 3; x += 6) fillRect(fig, x, 1, 1, 2, pal::BARK[1]);
    // the lashing, lit from the upper left
    for (int y = 10; y <= 12; ++y)
        for (int x = cx - 3; x <= cx + 3; ++x)
            putPixel(fig, x, y, (x + y) % 3 == 0 ? pal::LEATHER[1] : x < cx ? pal::LEATHER[3] : pal::LEATHER[2]);
    // a notch where a branch was cut
    fillRect(fig, cx + 1, 30, 2, 2, pal::BARK[0]);
    putPixel(fig, cx, 29, pal::BARK[3]);
    addOutline(fig, pal::OUTLINE);
    blit(out, fig, 0, 0);
}

// A low round bush with a few red berries.
void bush(Image& out) {
    Image fig = makeImage(out.width, out.height);
    std::vector<Clump> clumps = {{7, 11, 5}, {24, 11, 6}, {12, 12, 5}, {20, 13, 5}, {15, 8, 6}, {25, 6, 3}};
    crownOf(fig, clumps, 13, 8, pal::LEAF, 231);
    for (int x = 0; x < out.width; ++x) putPixel(fig, x, 15, CLEAR);  // rests flat on the ground
    const int berries[][2] = {{9, 9}, {19, 7}, {23, 11}, {14, 12}};
    for (const auto& b : berries) {
        putPixel(fig, b[0], b[1], pal::CLOTH_RED[2]);
        putPixel(fig, b[0] + 1, b[1], pal::CLOTH_RED[0]);
        putPixel(fig, b[0], b[1] - 1, pal::CLOTH_RED[3]);
    }
    addOutline(fig, pal::OUTLINE);
    for (int x = 0; x < out.width; ++x)
        if (getPixel(fig, x, 15).a == 0 && getPixel(fig, x, 14) == pal::OUTLINE) putPixel(fig, x, 15, CLEAR);
    blit(out, fig, 0, 0);
}

// Tall grass in front of the path, with two small flowers.
void grassTuft(Image& out) {
    const Rgba* g = pal::GRASS;
    Image fig = makeImage(out.width, out.height);
    // blades bending away from the middle of the tuft, the tallest in the
    // middle, each wide at its foot and lit on its left side
    for (int k = 0; k < 12; ++k) {
        int x = 2 + k * 27 / 11 + noise(k, 0, 241, 2);
        int fromMid = std::abs(x - 16);
        int h = std::max(3, 8 - fromMid / 4 - noise(k, 1, 241, 3));
        int lean = (x < 16 ? -1 : 1) * (1 + noise(k, 2, 241, 2));
        if (noise(k, 3, 241, 4) == 0) lean = -lean;
        for (int j = 0; j < h; ++j) {
            int y = 7 - j, xx = x + lean * j * j / (3 * h);
            bool tip = j == h - 1;
            putPixel(fig, xx, y, tip ? g[3] : j > h / 3 ? g[2] : g[1]);
            if (j < h / 2) putPixel(fig, xx + 1, y, j < 2 ? g[0] : g[1]);
        }
    }
    // flowers on two of the stems
    const int flowers[][2] = {{9, 1}, {22, 2}};
    for (int f = 0; f < 2; ++f) {
        const Rgba* petal = f ? pal::CLOTH_BLUE : pal::GOLD;
        int fx = flowers[f][0], fy = flowers[f][1];
        fillRect(fig, fx, fy + 1, 1, 6 - fy, g[1]);
        putPixel(fig, fx - 1, fy, petal[2]);
        putPixel(fig, fx + 1, fy, petal[1]);
        putPixel(fig, fx, fy - 1, petal[3]);
        putPixel(fig, fx, fy + 1, petal[1]);
        putPixel(fig, fx, fy, pal::GOLD[3]);
    }
    addOutline(fig, pal::OUTLINE);
    blit(out, fig, 0, 0);
}

// A weathered boulder with moss on its top.
void rock(Image& out) {
    Image fig = makeImage(out.width, out.height);
    Image m = makeImage(out.width, out.height);
    poly(m, {1, 15, 1, 10, 4, 5, 9, 2, 15, 1, 20, 4, 22, 9, 22, 15}, pal::WHITE);
    tiles::shadeBody(fig, m, pal::STONE);
    // a second, smaller stone leaning on it
    Image s = makeImage(out.width, out.height);
    poly(s, {15, 15, 16, 11, 19, 9, 22, 11, 22, 15}, pal::WHITE);
    for (int y = 9; y < 16; ++y)
        for (int x = 15; x < 23; ++x)
            if (getPixel(s, x, y).a && (getPixel(s, x - 1, y).a == 0 || getPixel(s, x, y - 1).a == 0))
                putPixel(fig, x, y, pal::STONE[0]);
    drawLine(fig, 9, 5, 11, 9, pal::STONE[0]);
    drawLine(fig, 11, 9, 10, 12, pal::STONE[0]);
    putPixel(fig, 12, 9, pal::STONE[3]);
    // moss
    for (int x = 4; x < 16; ++x) {
        int top = 0;
        while (top < 16 && getPixel(fig, x, top).a == 0) ++top;
        int depth = 1 + (x > 6 && x < 13 ? 1 : 0) + (x == 9 ? 1 : 0);
        for (int j = 0; j < depth; ++j) putPixel(fig, x, top + j, j == 0 ? pal::GRASS[2] : pal::GRASS[1]);
        if (x % 3 == 0) putPixel(fig, x, top + depth, pal::GRASS[0]);
    }
    addOutline(fig, pal::OUTLINE);
    blit(out, fig, 0, 0);
}

// The shrine of the awakening: a stone table worn by age, blue runes on its
// face still glowing, a candle at each end.
void altar(Image& out) {
    const Rgba* s = pal::STONE;
    Image fig = makeImage(out.width, out.height);
    // the steps at its foot
    bevelPanel(fig, 2, 13, 44, 3, s, false);
    // the body, a sunken panel on its face with the runes in it
    bevelPanel(fig, 6, 7, 36, 6, s, false);
    fillRect(fig, 6, 7, 36, 1, s[0]);  // in the slab's shadow
    insetPanel(fig, 10, 8, 28, 4, s);
    // the table slab, overhanging
    bevelPanel(fig, 3, 3, 42, 4, s, false);
    const char* runes = "x|.x|x.|xx|.x|x";
    for (int i = 0; runes[i]; ++i) {
        int x = 11 + i * 26 / 15;
        if (runes[i] == 'x') putPixel(fig, x, 9, pal::MAGIC[2]);
        if (runes[i] == '|') fillRect(fig, x, 9, 1, 2, pal::MAGIC[1]);
        if (runes[i] == '.') putPixel(fig, x, 10, pal::MAGIC[2]);
    }
    putPixel(fig, 24, 9, pal::MAGIC[3]);
    // cracks and a chipped corner
    drawLine(fig, 36, 8, 38, 11, s[0]);
    putPixel(fig, 44, 3, CLEAR);
    putPixel(fig, 3, 6, CLEAR);
    // moss and ivy over the left end
    for (int x = 3; x < 12; ++x) putPixel(fig, x, 3, x % 3 == 1 ? pal::GRASS[3] : pal::GRASS[2]);
    for (int y = 5; y < 12; ++y) putPixel(fig, 6 + (y % 2), y, y % 3 ? pal::LEAF[2] : pal::LEAF[1]);
    putPixel(fig, 8, 10, pal::LEAF[3]);
    // candles
    for (int cx : {7, 40}) {
        fillRect(fig, cx, 1, 2, 2, pal::BONE[2]);
        putPixel(fig, cx + 1, 1, pal::BONE[1]);
        putPixel(fig, cx, 0, pal::FIRE[3]);
    }
    addOutline(fig, pal::OUTLINE);
    blit(out, fig, 0, 0);
}

// ----------------------------------------------------------------- castle

// A fluted column: square abacus, rounded capital, shaft, moulded base.
void column(Image& out) {
    const Rgba* s = pal::STONE;
    Image fig = makeImage(out.width, out.height);
    const int top = 1, shaftTop = 11, shaftBottom = 99;
    bevelPanel(fig, 1, top, 14, 4, s, false);           // abacus
    shadeColumn(fig, 2, top + 4, 12, 3, s);              // echinus
    fillRect(fig, 2, top + 6, 12, 1, s[0]);
    shadeColumn(fig, 3, top + 7, 10, 2, s);              // necking
    fillRect(fig, 3, top + 9, 10, 1, s[0]);
    shadeColumn(fig, 3, shaftTop, 10, shaftBottom - shaftTop, s);
    // flutes: a groove in shadow with a lit edge beside it
    for (int fx : {5, 8, 11})
        for (int y = shaftTop + 1; y < shaftBottom - 1; ++y) {
            putPixel(fig, fx, y, fx == 11 ? pal::OUTLINE : s[0]);
            if (fx < 11) putPixel(fig, fx + 1, y, fx == 5 ? s[3] : s[2]);
        }
    shadeColumn(fig, 2, shaftBottom, 12, 3, s);  // torus
    fillRect(fig, 2, shaftBottom + 2, 12, 1, s[0]);
    shadeColumn(fig, 3, shaftBottom + 3, 10, 1, s);
    bevelPanel(fig, 1, shaftBottom + 4, 14, 112 - shaftBottom - 4, s, false);  // plinth
    // wear: chips and a crack low on the shaft
    drawLine(fig, 9, 70, 10, 76, pal::OUTLINE);
    drawLine(fig, 10, 76, 9, 80, pal::OUTLINE);
    putPixel(fig, 3, 40, s[0]);
    putPixel(fig, 12, 56, s[1]);
    // moss creeping up from the floor
    for (int x = 1; x < 15; ++x) {
        int h = 1 + noise(x, 0, 301, 3);
        for (int j = 0; j < h; ++j) putPixel(fig, x, 111 - j, j ? pal::LEAF[1] : pal::LEAF[2]);
    }
    addOutline(fig, pal::OUTLINE);
    blit(out, fig, 0, 0);
}

// A tall arched window in its stone frame: leaded panes of coloured glass
// lit from behind, a sill below.
void window(Image& out) {
    const Rgba* s = pal::STONE;
    Image fig = makeImage(out.width, out.height);
    Image frame = makeImage(out.width, out.height);
    fillRect(frame, 2, 11, 20, 25, pal::WHITE);
    fillEllipse(frame, 12, 11, 10, 10, pal::WHITE);
    tiles::shadeBody(fig, frame, s);
    // joints between the frame's stones
    for (int y : {18, 24, 30}) {
        fillRect(fig, 2, y, 3, 1, s[0]);
        fillRect(fig, 19, y, 3, 1, s[0]);
    }
    drawLine(fig, 5, 6, 7, 8, s[0]);
    drawLine(fig, 12, 1, 12, 3, s[0]);
    drawLine(fig, 19, 6, 17, 8, s[0]);
    // the glass
    Image glass = makeImage(out.width, out.height);
    fillRect(glass, 5, 11, 14, 24, pal::WHITE);
    fillEllipse(glass, 12, 11, 7, 7, pal::WHITE);
    const Rgba panes[] = {pal::CLOTH_BLUE[1], pal::CLOTH_BLUE[2], pal::MAGIC[1], pal::CLOTH_RED[1], pal::GOLD[1]};
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x) {
            if (getPixel(glass, x, y).a == 0) continue;
            bool lead = (x + y) % 5 == 0 || (x - y + 40) % 5 == 0;
            int cell = ((x + y) / 5) * 7 + ((x - y + 40) / 5) * 3;
            Rgba c = panes[noise(cell, 0, 311, 9) % 5 == 4 ? 3 + cell % 2 : cell % 3];
            if (x + y < 22 && !lead) c = pal::MAGIC[2];  // the light falls in from the upper left
            if (x + y < 18 && !lead && cell % 2) c = pal::MAGIC[3];
            putPixel(fig, x, y, lead ? pal::OUTLINE : c);
        }
    // the mullion and transom
    fillRect(fig, 11, 8, 2, 27, s[1]);
    putPixel(fig, 11, 8, s[2]);
    fillRect(fig, 11, 8, 1, 27, s[2]);
    fillRect(fig, 5, 22, 14, 1, s[1]);
    fillRect(fig, 5, 21, 14, 1, s[2]);
    // the inner edge of the frame in shade
    for (int y = 0; y < out.height; ++y)
        for (int x = 1; x < out.width; ++x)
            if (getPixel(glass, x, y).a && !getPixel(glass, x - 1, y).a) putPixel(fig, x, y, s[0]);
    // the sill
    bevelPanel(fig, 1, 35, 22, 4, s, false);
    addOutline(fig, pal::OUTLINE);
    blit(out, fig, 0, 0);
}

// The same window built into a pier of masonry that stands on the floor,
// for walls the backdrop does not supply: the window sits exactly where
// the free-standing one would sit five cells up.
void windowOnPier(Image& out) {
    const Rgba* s = pal::STONE;
    Image fig = makeImage(out.width, out.height);
    const int top = 30, bottom = out.height;
    for (int y = top; y < bottom - 6; ++y) {
        int course = (y - top) / 6, row = (y - top) % 6;
        for (int x = 2; x < 22; ++x) {
            int joint = (x - 2 + (course % 2) * 5) % 10;
            Rgba c = s[1];
            if (row == 0 || joint == 0) c = s[2];
            if (row == 0 && joint == 1) c = s[3];
            if (row == 5 || joint == 9) c = s[0];
            if (x >= 19 && c == s[1]) c = s[0];  // the side away from the light
            if (noise(x, y, 321, 23) == 0) c = s[0];
            putPixel(fig, x, y, c);
        }
    }
    bevelPanel(fig, 0, bottom - 6, 24, 6, s, false);  // the plinth
    for (int x = 1; x < 23; ++x) {                     // moss along its foot
        int h = noise(x, 0, 322, 3);
        for (int j = 0; j < h; ++j) putPixel(fig, x, bottom - 1 - j, j ? pal::LEAF[1] : pal::LEAF[2]);
    }
    addOutline(fig, pal::OUTLINE);
    blit(out, fig, 0, 0);
    window(out);
}

// A red banner on a rod, gold trim, a gold crown on it, a swallow tail.
void banner(Image& out) {
    const Rgba* c = pal::CLOTH_RED;
    Image fig = makeImage(out.width, out.height);
    Image cloth = makeImage(out.width, out.height);
    poly(cloth, {3, 4, 13, 4, 13, 46, 8, 40, 3, 46}, pal::WHITE);
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x) {
            if (getPixel(cloth, x, y).a == 0) continue;
            // folds: lit ridges and shaded hollows down the cloth
            int fold = (x - 3) % 5;
            Rgba col = fold == 0 ? c[2] : fold == 1 ? c[3] : fold == 4 ? c[0] : c[1];
            if (x >= 11) col = fold == 1 ? c[1] : c[0];
            if (y < 6) col = c[0];  // in the rod's shadow
            putPixel(fig, x, y, col);
        }
    // the gold trim along the sides and the tail
    for (int y = 6; y < 47; ++y) {
        if (getPixel(cloth, 4, y).a) putPixel(fig, 4, y, pal::GOLD[2]);
        if (getPixel(cloth, 12, y).a) putPixel(fig, 12, y, pal::GOLD[0]);
    }
    fillRect(fig, 4, 9, 9, 1, pal::GOLD[1]);
    // a crown
    Image crown = makeImage(out.width, out.height);
    poly(crown, {5, 21, 5, 15, 7, 18, 8, 14, 9, 18, 11, 15, 11, 21}, pal::WHITE);
    tiles::shadeBody(fig, crown, pal::GOLD);
    putPixel(fig, 8, 19, pal::CLOTH_RED[3]);
    // the rod and its gold knobs
    fillRect(fig, 1, 2, 14, 1, pal::WOOD[3]);
    fillRect(fig, 1, 3, 14, 1, pal::WOOD[1]);
    for (int kx : {0, 14}) {
        fillRect(fig, kx, 1, 2, 3, pal::GOLD[1]);
        putPixel(fig, kx, 1, pal::GOLD[3]);
    }
    Image outlined = fig;
    addOutline(outlined, pal::OUTLINE);
    blit(out, outlined, 0, 0);
}

// A barrel: staves, two iron hoops, a lid seen from just above.
void barrel(Image& out) {
    const Rgba* w = pal::WOOD;
    Image fig = makeImage(out.width, out.height);
    for (int y = 3; y < 20; ++y) {
        int bulge = (y > 5 && y < 16) ? 1 : 0;
        int x0 = 2 - bulge, x1 = 13 + bulge;
        shadeColumn(fig, x0, y, x1 - x0 + 1, 1, w);
        for (int sx = x0 + 3; sx < x1; sx += 3) putPixel(fig, sx, y, w[0]);  // stave joints
    }
    for (int hy : {4, 15}) {
        int x0 = hy == 4 ? 2 : 1, x1 = hy == 4 ? 13 : 14;
        fillRect(fig, x0, hy, x1 - x0 + 1, 1, pal::STEEL[1]);
        fillRect(fig, x0, hy + 1, x1 - x0 + 1, 1, pal::STEEL[0]);
        putPixel(fig, x0 + 2, hy, pal::STEEL[3]);
        putPixel(fig, x0 + 3, hy, pal::STEEL[2]);
    }
    // the lid seen from just above: the rim's far edge, the boards, its near edge
    fillRect(fig, 3, 1, 10, 1, w[1]);
    fillRect(fig, 2, 2, 12, 1, w[2]);
    fillRect(fig, 3, 2, 4, 1, w[3]);
    putPixel(fig, 9, 2, w[1]);
    fillRect(fig, 2, 3, 12, 1, w[0]);
    addOutline(fig, pal::OUTLINE);
    blit(out, fig, 0, 0);
}

// ------------------------------------------------------------------- hell

// A spire of black rock split by a vein of lava that glows at its foot.
void lavaRock(Image& out) {
    const Rgba* a = pal::ASH;
    Image fig = makeImage(out.width, out.height);
    Image m = makeImage(out.width, out.height);
    poly(m, {1, 47, 4, 37, 7, 29, 10, 19, 13, 9, 15, 2, 17, 1, 18, 7, 20, 16, 22, 23, 25, 17, 26, 16, 27, 24, 28, 35,
             30, 47},
         pal::WHITE);
    tiles::shadeBody(fig, m, a);
    // facets: a ridge from the peak, lit on its left
    for (int y = 3; y < 47; ++y) {
        int rx = 16 - (y - 3) / 6;
        for (int x = 0; x < out.width; ++x) {
            if (getPixel(m, x, y).a == 0) continue;
            if (x == rx) putPixel(fig, x, y, a[3]);
            else if (x > rx && x < rx + 3 && getPixel(fig, x, y) == a[1]) putPixel(fig, x, y, a[0]);
        }
    }
    // the lava sea behind lights the spire's right-hand rim
    for (int y = 0; y < out.height; ++y)
        for (int x = 1; x < out.width; ++x)
            if (getPixel(m, x, y).a && !getPixel(m, x + 1, y).a) {
                putPixel(fig, x, y, y > 30 ? pal::HELL[3] : pal::HELL[2]);
                if (y > 38) putPixel(fig, x - 1, y, pal::HELL[1]);
            }
    // the vein of lava, widening as it runs down
    int x = 18;
    for (int y = 12; y < 48; ++y) {
        x += (y % 5 == 0) ? (noise(y, 0, 321, 3) - 1) : 0;
        x = std::max(8, std::min(25, x));
        int w = y > 34 ? 3 : y > 22 ? 2 : 1;
        fillRect(fig, x, y, w, 1, y > 26 ? pal::FIRE[2] : pal::FIRE[1]);
        if (w > 1 && y % 4 != 0) putPixel(fig, x + w / 2, y, pal::FIRE[3]);
        putPixel(fig, x - 1, y, y > 26 ? pal::FIRE[0] : pal::HELL[2]);
        putPixel(fig, x + w, y, pal::HELL[2]);
        if (y > 30) putPixel(fig, x - 2, y, pal::HELL[1]);
    }
    // a branch of the vein and glowing pores
    drawLine(fig, 19, 27, 24, 35, pal::FIRE[1]);
    drawLine(fig, 20, 27, 25, 35, pal::HELL[2]);
    drawLine(fig, 12, 38, 16, 33, pal::FIRE[0]);
    putPixel(fig, 8, 42, pal::FIRE[1]);
    putPixel(fig, 12, 30, pal::FIRE[0]);
    putPixel(fig, 25, 43, pal::FIRE[2]);
    // the glow spilling over the base
    for (int gx = 1; gx < 31; ++gx)
        if (getPixel(m, gx, 46).a) {
            putPixel(fig, gx, 47, noise(gx, 1, 322, 3) ? pal::FIRE[0] : pal::FIRE[1]);
            if (noise(gx, 0, 322, 3)) putPixel(fig, gx, 46, gx % 4 ? pal::HELL[2] : pal::FIRE[0]);
        }
    addOutline(fig, pal::OUTLINE);
    blit(out, fig, 0, 0);
}

// A skull beside a half-buried ribcage, a thigh bone lying in front.
void bones(Image& out) {
    const Rgba* b = pal::BONE;
    Image fig = makeImage(out.width, out.height);
    // ribs rising out of the ground, curving over to the left
    for (int k = 0; k < 4; ++k) {
        int x0 = 5 + k * 3, h = 7 - std::abs(k - 1);
        for (int j = 0; j < h; ++j) {
            int x = x0 - (j * j) / 12;
            putPixel(fig, x, 11 - j, j == h - 1 ? b[3] : b[2]);
            putPixel(fig, x + 1, 11 - j, b[0]);
        }
    }
    // the skull, turned a little toward us
    Image skull = makeImage(out.width, out.height);
    fillEllipse(skull, 24, 5, 5, 4, pal::WHITE);
    fillRect(skull, 21, 7, 6, 4, pal::WHITE);
    tiles::shadeBody(fig, skull, b);
    fillRect(fig, 21, 5, 2, 2, pal::OUTLINE);
    fillRect(fig, 25, 5, 2, 2, pal::OUTLINE);
    putPixel(fig, 22, 6, pal::HELL[2]);  // the lava's glow in an eye
    putPixel(fig, 24, 8, pal::OUTLINE);
    for (int tx = 21; tx < 27; tx += 2) putPixel(fig, tx, 10, b[0]);
    putPixel(fig, 22, 2, b[3]);
    // the thigh bone
    Image femur = makeImage(out.width, out.height);
    drawLine(femur, 3, 10, 17, 9, pal::WHITE);
    drawLine(femur, 3, 11, 17, 10, pal::WHITE);
    fillRect(femur, 1, 9, 2, 3, pal::WHITE);
    fillRect(femur, 18, 8, 2, 3, pal::WHITE);
    Image lying = makeImage(out.width, out.height);
    tiles::shadeBody(lying, femur, b);
    for (int y = 0; y < out.height; ++y)  // a dark seam where it lies over the ribs
        for (int x = 0; x < out.width; ++x)
            if (getPixel(femur, x, y).a && getPixel(femur, x, y - 1).a == 0 && getPixel(fig, x, y - 1).a)
                putPixel(fig, x, y - 1, pal::OUTLINE);
    tiles::overlay(fig, lying);
    addOutline(fig, pal::OUTLINE);
    blit(out, fig, 0, 0);
}

}  // namespace levelart
