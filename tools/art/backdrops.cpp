// The sky and the parallax layers behind the levels. Layers are drawn at four
// times their size with their bottom edge on the level's base line; the
// farthest layer of each set is the narrowest (it scrolls least). Far
// layers take hazy ramps close to the sky, near ones darker, saturated
// ramps, which is what carries the depth.
#include "interface.h"

#include <algorithm>
#include <vector>

#include "paint.h"
#include "palette.h"
#include "scenery.h"

namespace {

// ------------------------------------------------------------------ pieces

// A dither threshold 0..15 that clumps like grain or drizzle instead of the
// regular checker of an ordered matrix: fine noise over two coarser ones,
// so neighbouring pixels tend to agree and the edge of a fade frays.
int grain(int x, int y, int seed) {
    int fine = noise(x, y, seed, 16), mid = noise(x / 2, y / 2, seed + 1, 16), coarse = noise(x / 5, y / 3, seed + 2, 16);
    return (fine * 2 + mid + coarse) / 4;
}

// Fills everything below a noisy ridge line; the flank facing the light
// (rising to the right) gets a bright rim, the other a dark one.
void ridgeFill(Image& img, const Rgba* ramp, int baseRow, int amp, int period, int seed, bool rim = true) {
    int prev = -1;
    for (int x = 0; x < img.width; ++x) {
        int top = baseRow - amp * ridgeNoise(x, period, seed) / 255;
        int next = baseRow - amp * ridgeNoise(x + 1, period, seed) / 255;
        for (int y = std::max(0, top); y < img.height; ++y) putPixel(img, x, y, ramp[1]);
        if (rim) {
            if (prev >= 0 && top < prev) fillRect(img, x, top, 1, std::min(3, prev - top + 1), ramp[2]);
            else if (next > top) fillRect(img, x, top, 1, std::min(2, next - top + 1), ramp[0]);
            putPixel(img, x, top, top <= prev || prev < 0 ? ramp[3] : ramp[2]);
        }
        prev = top;
    }
}

// Snowy mountain range: peaks of varying width and height. Each peak is
// lit on its left; the line between light and shadow wanders down from the
// summit like a real spine, gullies streak both flanks, the snow's lower
// edge is ragged, and the feet fade into the haze (what is farther is
// paler), so no peak reads as two flat triangles.
void mountains(Image& img, const Rgba* ramp, int baseRow, int amp, int seed, Rgba snow) {
    std::vector<int> top(img.width, img.height), owner(img.width, -1), peakX(img.width, 0), apex(img.width, 0);
    for (int x = -60, k = 0; x < img.width + 60; ++k) {
        int half = 18 + noise(k, 0, seed, 34);
        int peakH = (40 + noise(k, 1, seed, 60)) * amp / 100;
        int px = x + half;
        for (int i = -half; i <= half; ++i) {
            int xx = px + i;
            if (xx < 0 || xx >= img.width) continue;
            int a = i < 0 ? -i : i;
            int h = peakH * (half - a) / half + (ridgeNoise(xx, 9, seed + k) - 128) / 40;
            int t = baseRow - h;
            if (t < top[xx]) {
                top[xx] = t;
                owner[xx] = k;
                peakX[xx] = px;
                apex[xx] = baseRow - peakH;
            }
        }
        x += half + noise(k, 2, seed, half + 1);
    }
    for (int x = 0; x < img.width; ++x) {
        int t = std::max(0, top[x]);
        int k = owner[x];
        for (int y = t; y < img.height; ++y) {
            int below = y - apex[x];
            int spine = peakX[x] + (valueNoise1(y + 40 * k, 13, seed + 3) - 128) * below / 300;
            bool lit = x < spine;
            Rgba c = lit ? ramp[2] : ramp[1];
            // gullies running down and across the flanks
            int gully = valueNoise1(x * 2 + y * (lit ? 1 : -1), 7, seed + 5 + k);
            if (gully > 196) c = lit ? ramp[1] : ramp[0];
            else if (gully < 40 && !lit) c = ramp[2];
            int height = baseRow - y;
            int snowLine = 38 * amp / 100 + (valueNoise1(x, 6, seed + 9) - 128) / 12;
            if (height > snowLine && y - t < 10 + noise(x, y / 3, seed, 5)) c = lit ? snow : ramp[3];
            // haze gathers at the feet: more of it the lower, dithered by noise, not a grid
            int haze = 16 - height * 16 / std::max(1, 18 * amp / 100);
            if (haze > 0 && noise(x / 2, y / 2, seed + 11, 16) < haze) c = ramp[3];
            if (y > baseRow - 4) c = ramp[3];
            putPixel(img, x, y, c);
        }
        putPixel(img, x, t, x < peakX[x] ? ramp[3] : ramp[2]);
    }
}

// A fir: stacked, drooping tiers, each lit on its left and shadowed
// underneath, so the tiers read even in silhouette colours.
void pine(Image& img, int cx, int base, int h, int w, const Rgba* ramp, int seed) {
    // no two alike: the tier count, each tier's spread and the side the
    // crown favours all come from the tree's own seed
    int tiers = std::max(2, std::min(7, h / 8 + noise(0, 9, seed, 3) - 1));
    int favour = noise(1, 9, seed, 3) - 1;  // -1 left, 0 even, +1 right
    if (h >= 24) fillRect(img, cx - std::max(1, w / 12), base - h / 6, std::max(2, w / 6), h / 6 + 1, pal::BARK[1]);
    int top = base - h, bodyH = h - h / 8;
    for (int t = 0; t < tiers; ++t) {
        int tierTop = top + t * bodyH / tiers - (t ? bodyH / tiers / 3 : 0);
        int tierBottom = top + (t + 1) * bodyH / tiers;
        int halfW = std::max(1, (w / 2) * (t + 2) / (tiers + 1) + (t ? noise(t, 8, seed, 3) - 1 : 0));
        for (int y = tierTop; y <= tierBottom; ++y) {
            int hw = halfW * (y - tierTop + 1) / std::max(1, tierBottom - tierTop + 1);
            int reachL = hw - (favour > 0 ? hw / 5 : 0), reachR = hw - (favour < 0 ? hw / 5 : 0);
            for (int i = -reachL; i <= reachR; ++i) {
                // the tier's lower edge droops at the tips and is ragged
                int edge = tierBottom - (hw - (i < 0 ? -i : i)) / 3 - noise(cx + i, t, seed, 2);
                if (y > edge) continue;
                int step = i < -hw / 3 ? 2 : 1;
                if (i > hw / 3) step = 0;
                if (y >= edge - 1 && i > -hw / 2) step = 0;
                if (i == -hw || (i < 0 && y == tierTop + (hw - 1) / 2)) step = std::min(3, step + 1);
                putPixel(img, cx + i, y, ramp[step]);
            }
        }
    }
    putPixel(img, cx, top - 1, ramp[2]);
}

// A leafy crown of clumps: the clumps facing the light are painted last and
// lightest, each with a bright upper-left rim and a dark lower-right edge.
void crown(Image& img, int cx, int cy, int rx, int ry, const Rgba* ramp, int seed) {
    fillEllipse(img, cx + rx / 8, cy + ry / 8, rx * 7 / 8, ry * 7 / 8, ramp[0]);
    struct Clump { int x, y, r; };
    std::vector<Clump> clumps;
    int count = std::max(4, rx * ry / 14);
    for (int n = 0; n < count * 3 && static_cast<int>(clumps.size()) < count; ++n) {
        int dx = noise(n, 0, seed, 2 * rx + 1) - rx, dy = noise(n, 1, seed, 2 * ry + 1) - ry;
        if (dx * dx * ry * ry + dy * dy * rx * rx > rx * rx * ry * ry) continue;
        clumps.push_back({cx + dx, cy + dy, std::max(3, std::min(rx, ry) / 3 + noise(n, 2, seed, 3))});
    }
    std::sort(clumps.begin(), clumps.end(), [](const Clump& a, const Clump& b) {
        return a.x + a.y != b.x + b.y ? a.x + a.y > b.x + b.y : a.x > b.x;
    });
    for (const Clump& c : clumps) {
        int t = ((c.x - cx) * 100 / std::max(1, rx) + (c.y - cy) * 100 / std::max(1, ry));  // -200..200
        int base = t < -70 ? 2 : t < 60 ? 1 : 0;
        for (int j = -c.r; j <= c.r; ++j)
            for (int i = -c.r; i <= c.r; ++i) {
                int d2 = i * i + j * j;
                if (d2 > c.r * c.r) continue;
                if (d2 > (c.r - 1) * (c.r - 1) && noise(c.x + i, c.y + j, seed, 3) == 0) continue;
                int step = base;
                bool rim = d2 > (c.r - 2) * (c.r - 2);
                if (rim && i + j < 0) step = base + 1;
                else if (d2 > (c.r - 1) * (c.r - 1) && i + j > 0) step = base - 1;
                if (step == 3 && noise(c.x + i, c.y + j, seed + 5, 3) == 0) step = 2;
                putPixel(img, c.x + i, c.y + j, ramp[std::max(0, std::min(3, step))]);
            }
    }
}

void roundTree(Image& img, int cx, int base, int h, const Rgba* leaf, const Rgba* bark, int seed) {
    int r = h / 3;
    int trunkW = std::max(2, h / 14);
    if (h < 30) {  // far away a trunk is only a darker stroke
        fillRect(img, cx - 1, base - h + r, 2, h - r + 1, leaf[0]);
    } else {
        fillRect(img, cx - trunkW / 2, base - h + r, trunkW, h - r + 1, bark[1]);
        fillRect(img, cx - trunkW / 2, base - h + r, 1, h - r + 1, bark[2]);
        fillRect(img, cx + trunkW - trunkW / 2 - 1, base - h + r, 1, h - r + 1, bark[0]);
    }
    crown(img, cx, base - h + r, r, r * 4 / 5, leaf, seed);
}

// A tall trunk that runs off the top of the layer, with roots and bark.
void bigTrunk(Image& img, int cx, int base, int w, const Rgba* bark, int seed) {
    for (int y = 0; y <= base; ++y) {
        int sway = (valueNoise1(y, 60, seed) - 128) / 40;
        int flare = y > base - 24 ? (y - (base - 24)) * (y - (base - 24)) / 30 : 0;
        int left = cx - w / 2 + sway - flare, right = cx + w / 2 + sway + flare;
        for (int x = left; x <= right; ++x) {
            int rel = (x - left) * 100 / std::max(1, right - left);
            int step = rel < 22 ? 1 : 0;
            if (rel < 8) step = 2;
            // vertical bark furrows
            if (noise(x, y / 5, seed, 7) == 0 && rel > 15) step = 0;
            putPixel(img, x, y, bark[step]);
        }
    }
}

void bush(Image& img, int cx, int base, int w, const Rgba* leaf, int seed) {
    for (int k = 0; k < w / 6; ++k) {
        int x = cx - w / 2 + k * 6 + noise(k, 0, seed, 4);
        int r = 5 + noise(k, 1, seed, 5);
        crown(img, x, base - r / 2, r + 2, r, leaf, seed + k);
    }
}

void grassFringe(Image& img, int base, const Rgba* ramp, int seed) {
    for (int x = 0; x < img.width; ++x) {
        int h = 2 + noise(x, 0, seed, 5);
        for (int j = 0; j < h; ++j) putPixel(img, x, base - j, ramp[j == h - 1 ? 2 : 1]);
        for (int y = base + 1; y < img.height; ++y) putPixel(img, x, y, ramp[y - base < 3 ? 1 : 0]);
    }
}

// Mist: every other pixel of a band in a light colour, thinning with height.
void mistBand(Image& img, int top, int bottom, Rgba c) {
    for (int y = top; y < bottom; ++y) {
        int density = (y - top) * 16 / std::max(1, bottom - top);
        for (int x = 0; x < img.width; ++x)
            if (grain(x, y, top) < density / 2 && getPixel(img, x, y).a) putPixel(img, x, y, c);
    }
}

// ------------------------------------------------------------------ forest

struct ForestLook {
    const Rgba* haze;      // mountains
    const Rgba* far;       // far hills
    const Rgba* mid;       // mid tree line
    const Rgba* near;      // near trees
    const Rgba* front;     // nearest canopy and bushes
    const Rgba* bark;
    const Rgba* crownMix;  // second crown colour (autumn), or null
    Rgba snow;
    bool opaqueSky;        // no sky picture behind: the far layer paints its own
    Rgba mist;
    int seed;
    int mixPercent;        // how many crowns take the second colour
};

bool takesMix(const ForestLook& k, int x, int salt) { return k.crownMix && noise(x, salt, k.seed, 100) < k.mixPercent; }

const Rgba BARK_COOL[4] = {{26, 24, 30, 255}, {42, 40, 46, 255}, {62, 58, 62, 255}, {84, 78, 80, 255}};
const Rgba BIRCH[4] = {{96, 90, 84, 255}, {170, 162, 138, 255}, {214, 206, 180, 255}, {240, 236, 216, 255}};

void forestFar(Image& img, const ForestLook& k) {
    if (k.opaqueSky) {
        // an overcast sky: dithered from dark overhead to pale at the horizon,
        // with banks of low cloud rolling across it
        for (int y = 0; y < img.height; ++y)
            for (int x = 0; x < img.width; ++x) {
                int v = y * 3 * 16 / 170;  // three steps over 170 rows
                int step = std::min(3, v / 16);
                if (step < 3 && grain(x, y, 231) < v % 16) ++step;
                putPixel(img, x, y, pal::RAIN_SKY[std::max(0, step)]);
            }
        for (int band = 0; band < 4; ++band) {
            int y0 = 18 + band * 34, step = band < 2 ? 0 : 1;
            for (int x = 0; x < img.width; ++x) {
                int bottom = y0 + 18 * ridgeNoise(x, 46 + band * 10, k.seed + band) / 255;
                int top = y0 - 10 + 10 * valueNoise1(x, 30, k.seed + 9 + band) / 255;
                for (int y = top; y <= bottom; ++y) putPixel(img, x, y, pal::RAIN_SKY[step]);
                putPixel(img, x, bottom, pal::RAIN_SKY[step + 1]);
                putPixel(img, x, top, pal::RAIN_SKY[step + 1]);
            }
        }
    }
    mountains(img, k.haze, 170, 100, k.seed + 1, k.snow);
    ridgeFill(img, k.far, 205, 30, 60, k.seed + 2);
    // a wood, not a row: stands of tall spires and squat firs, clearings
    // between them, the heights following a slow swell along the ridge
    for (int x = 4; x < img.width; x += 3 + noise(x, 0, k.seed, 6)) {
        int stand = valueNoise1(x, 50, k.seed + 3);
        if (stand < 70) continue;
        int base = 205 - 30 * ridgeNoise(x, 60, k.seed + 2) / 255 + 2;
        int h = 6 + stand / 40 + noise(x, 1, k.seed, 7);
        int w = h * (40 + noise(x, 5, k.seed, 45)) / 100 + 2;
        pine(img, x, base, h, w, k.far, k.seed + x);
    }
    ridgeFill(img, k.far, 250, 16, 40, k.seed + 4, false);
    if (k.mist.a) mistBand(img, 150, 230, k.mist);
}

void forestHills(Image& img, const ForestLook& k) {
    ridgeFill(img, k.far, 215, 36, 90, k.seed + 5);
    for (int x = 2; x < img.width; x += 4 + noise(x, 2, k.seed, 4)) {
        int base = 215 - 36 * ridgeNoise(x, 90, k.seed + 5) / 255 + 3;
        const Rgba* ramp = takesMix(k, x, 9) ? k.crownMix : k.far;
        if (noise(x, 3, k.seed, 4) == 0)
            roundTree(img, x, base, 14 + noise(x, 4, k.seed, 8), ramp, k.bark, k.seed + x);
        else
        {
            int h = 10 + noise(x, 4, k.seed, 16);
            pine(img, x, base, h, h * (40 + noise(x, 6, k.seed, 40)) / 100 + 2, k.far, k.seed + x);
        }
    }
    ridgeFill(img, k.far, 265, 14, 50, k.seed + 6, false);
    if (k.mist.a) mistBand(img, 200, 262, k.mist);
}

void forestMid(Image& img, const ForestLook& k) {
    ridgeFill(img, k.mid, 252, 18, 70, k.seed + 7, false);
    for (int x = 3; x < img.width; x += 9 + noise(x, 5, k.seed, 8)) {
        int base = 256 + noise(x, 6, k.seed, 6);
        int h = 34 + noise(x, 7, k.seed, 30);
        if (noise(x, 8, k.seed, 3) == 0) {
            const Rgba* leaf = takesMix(k, x, 11) ? k.crownMix : k.mid;
            roundTree(img, x, base, h, leaf, k.bark, k.seed + x);
        } else {
            pine(img, x, base, h, 10 + h / 6 + noise(x, 9, k.seed, 12), k.mid, k.seed + x);
        }
    }
    ridgeFill(img, k.mid, 270, 10, 30, k.seed + 8, false);
    if (k.mist.a && k.opaqueSky) mistBand(img, 240, 285, k.mist);  // only rain's mist comes this close
}

void forestNear(Image& img, const ForestLook& k) {
    for (int x = 10; x < img.width; x += 34 + noise(x, 9, k.seed, 40)) {
        int base = 286 + noise(x, 10, k.seed, 5);
        int h = 64 + noise(x, 11, k.seed, 50);
        const Rgba* leaf = takesMix(k, x, 12) ? k.crownMix : k.near;
        if (noise(x, 13, k.seed, 5) < 2) pine(img, x, base, h, 26 + h / 5, k.near, k.seed + x);
        else roundTree(img, x, base, h, leaf, k.bark, k.seed + x);
    }
    for (int x = 0; x < img.width; x += 30 + noise(x, 14, k.seed, 20)) bush(img, x, 292, 30, k.near, k.seed + x);
    grassFringe(img, 292, k.near, k.seed + 15);
}

void forestFront(Image& img, const ForestLook& k, bool birches) {
    // the canopy overhead, hanging into the top rows
    for (int x = -10; x < img.width + 10; x += 14 + noise(x, 15, k.seed, 12)) {
        const Rgba* leaf = takesMix(k, x, 16) ? k.crownMix : k.front;
        int r = 14 + noise(x, 18, k.seed, 10);
        crown(img, x, 4 + noise(x, 17, k.seed, 20), r + 4, r, leaf, k.seed + x);
    }
    // few, widely spaced trunks so the play area stays readable
    for (int x = 40; x < img.width; x += 170 + noise(x, 19, k.seed, 110)) {
        bigTrunk(img, x, 296, 12 + noise(x, 20, k.seed, 8), birches && noise(x, 21, k.seed, 2) ? BIRCH : k.bark, k.seed + x);
        if (birches) // birch bands
            for (int y = 20; y < 290; y += 9 + noise(x, y, k.seed, 12))
                fillRect(img, x - 4 + noise(x, y + 1, k.seed, 4), y, 5 + noise(x, y + 2, k.seed, 4), 1, pal::OUTLINE);
    }
    // vines and hanging leaves below the canopy
    for (int x = 5; x < img.width; x += 9 + noise(x, 22, k.seed, 14)) {
        int len = 14 + noise(x, 23, k.seed, 40);
        for (int y = 20; y < 20 + len; ++y) putPixel(img, x + (valueNoise1(y, 12, x) - 128) / 64, y, k.front[y % 5 == 0 ? 2 : 1]);
    }
    for (int x = 0; x < img.width; x += 24 + noise(x, 24, k.seed, 30)) bush(img, x, 298, 36, k.front, k.seed + x * 3);
    grassFringe(img, 297, k.front, k.seed + 25);
}

ForestLook dayForest() {
    return {pal::MOUNTAIN_HAZE, pal::HILL_FAR, pal::FOLIAGE_MID, pal::LEAF, pal::DEEP_LEAF, pal::BARK, nullptr,
            pal::SKY_DAY[3], false, pal::MOUNTAIN_HAZE[3], 11, 0};
}
ForestLook rainForest() {
    return {pal::RAIN_SKY, pal::RAIN_HILL, pal::RAIN_HILL, pal::RAIN_LEAF, pal::RAIN_DEEP, BARK_COOL, nullptr,
            pal::RAIN_SKY[3], true, pal::RAIN_SKY[2], 23, 0};
}
ForestLook autumnForest() {
    return {pal::AUTUMN_HAZE, pal::OCHRE_HILL, pal::FOLIAGE_MID, pal::LEAF, pal::DEEP_LEAF, pal::BARK, pal::AUTUMN,
            pal::PARCHMENT[3], false, pal::AUTUMN_HAZE[3], 37, 70};
}

}  // namespace

// ------------------------------------------------------------------ sky

// Stretched over the whole window: a soft gradient with flat-shaded clouds.
void makeSky(Image& out) {
    int h = out.height;
    for (int y = 0; y < h; ++y) {
        Rgba c = y < h / 2 ? mix(pal::SKY_DAY[0], pal::SKY_DAY[1], y * 256 / (h / 2))
                           : mix(pal::SKY_DAY[1], pal::SKY_DAY[3], (y - h / 2) * 256 / (h - h / 2));
        fillRect(out, 0, y, out.width, 1, c);
    }
    for (int c = 0; c < 9; ++c) {
        int cx = noise(c, 0, 5, out.width), cy = 30 + noise(c, 1, 5, 150);
        int w = 24 + noise(c, 2, 5, 40);
        for (int b = 0; b < 5; ++b) {
            int bx = cx - w / 2 + b * w / 4, r = 6 + noise(c, b + 3, 5, 8);
            fillEllipse(out, bx, cy - r / 2, r + 4, r, pal::WHITE);
        }
        fillRect(out, cx - w / 2 - 4, cy - 1, w + 12, 5, pal::SKY_DAY[3]);
        fillEllipse(out, cx, cy + 3, w / 2 + 8, 3, pal::SKY_DAY[2]);
    }
}

void makeForestDay5(Image& out) { forestFar(out, dayForest()); }
void makeForestDay4(Image& out) { forestHills(out, dayForest()); }
void makeForestDay3(Image& out) { forestMid(out, dayForest()); }
void makeForestDay2(Image& out) { forestNear(out, dayForest()); }
void makeForestDay1(Image& out) { forestFront(out, dayForest(), false); }
void makeForestRain5(Image& out) { forestFar(out, rainForest()); }
void makeForestRain4(Image& out) { forestHills(out, rainForest()); }
void makeForestRain3(Image& out) { forestMid(out, rainForest()); }
void makeForestRain2(Image& out) { forestNear(out, rainForest()); }
void makeForestRain1(Image& out) { forestFront(out, rainForest(), false); }
void makeForestAutumn5(Image& out) { forestFar(out, autumnForest()); }
void makeForestAutumn4(Image& out) { forestHills(out, autumnForest()); }
void makeForestAutumn3(Image& out) { forestMid(out, autumnForest()); }
void makeForestAutumn2(Image& out) { forestNear(out, autumnForest()); }
void makeForestAutumn1(Image& out) { forestFront(out, autumnForest(), true); }

// ------------------------------------------------------------------ castle

namespace {

// Courses of stones, each with a light top-left edge and dark mortar.
void stoneWall(Image& img, int x0, int y0, int w, int h, const Rgba* ramp, int seed, int bw = 8, int bh = 4) {
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x) {
            int row = (y - y0) / bh;
            int off = (row % 2) * bw / 2 + noise(row, 0, seed, 2);
            int bx = (x - x0 + off) % bw, by = (y - y0) % bh;
            int stone = (x - x0 + off) / bw;
            Rgba c = ramp[1];
            if (noise(stone, row, seed, 5) == 0) c = ramp[2];
            if (noise(stone, row, seed + 1, 7) == 0) c = ramp[0];
            if (by == 0 || bx == 0) c = ramp[by == 0 && bx == 0 ? 0 : 0];
            else if (by == 1 || bx == 1) c = (c == ramp[2]) ? ramp[3] : ramp[2];
            putPixel(img, x, y, c);
        }
}

void crenellate(Image& img, int x0, int top, int w, int merlon, const Rgba* ramp) {
    for (int x = x0; x < x0 + w; x += merlon * 2) {
        fillRect(img, x, top - merlon, merlon, merlon, ramp[1]);
        fillRect(img, x, top - merlon, merlon, 1, ramp[3]);
        fillRect(img, x, top - merlon, 1, merlon, ramp[2]);
        fillRect(img, x + merlon - 1, top - merlon + 1, 1, merlon - 1, ramp[0]);
    }
}

void window(Image& img, int x, int y, int w, int h, bool lit) {
    fillRect(img, x - 1, y - 1, w + 2, h + 2, pal::OUTLINE);
    fillRect(img, x, y, w, h, lit ? pal::FIRE[2] : pal::NIGHT[0]);
    if (lit) {
        fillRect(img, x, y, w, 1, pal::FIRE[3]);
        if (w > 2) fillRect(img, x + w / 2, y, 1, h, pal::FIRE[1]);
    }
    // arched top
    putPixel(img, x, y, pal::OUTLINE);
    putPixel(img, x + w - 1, y, pal::OUTLINE);
}

// A round-cornered tower: body of courses, lit left, shadowed right, with a
// pointed roof or battlements.
void tower(Image& img, int cx, int base, int w, int h, const Rgba* ramp, const Rgba* roof, int seed, bool bigWindows) {
    int x0 = cx - w / 2, top = base - h;
    stoneWall(img, x0, top, w, h, ramp, seed, std::max(4, w / 5), std::max(3, w / 10));
    fillRect(img, x0, top, 2, h, ramp[2]);
    fillRect(img, x0 + w - 3, top, 3, h, ramp[0]);
    if (roof) {
        int rh = w * 5 / 4;
        for (int j = 0; j < rh; ++j) {
            int hw = (w / 2 + 2) * (j + 1) / rh;
            for (int i = -hw; i <= hw; ++i) putPixel(img, cx + i, top - rh + j, roof[i < -hw / 3 ? 2 : i < hw / 2 ? 1 : 0]);
            putPixel(img, cx - hw, top - rh + j, roof[3]);
        }
        fillRect(img, cx - w / 2 - 2, top - 1, w + 5, 2, roof[0]);
        fillRect(img, cx, top - rh - 6, 1, 6, pal::OUTLINE);           // flag pole
        fillRect(img, cx + 1, top - rh - 6, 5, 3, pal::CLOTH_RED[2]);
        fillRect(img, cx + 1, top - rh - 4, 5, 1, pal::CLOTH_RED[1]);
    } else {
        fillRect(img, x0 - 2, top, w + 4, 3, ramp[1]);
        fillRect(img, x0 - 2, top, w + 4, 1, ramp[3]);
        crenellate(img, x0 - 2, top, w + 4, std::max(2, w / 6), ramp);
    }
    int ww = bigWindows ? 4 : 2, wh = bigWindows ? 7 : 4;
    for (int y = top + 8; y < base - 14; y += wh * 3 + 4)
        window(img, cx - ww / 2, y, ww, wh, noise(cx, y, seed, 3) != 0);
}

void curtainWall(Image& img, int x0, int x1, int top, int base, const Rgba* ramp, int seed) {
    stoneWall(img, x0, top, x1 - x0, base - top, ramp, seed);
    fillRect(img, x0, top, x1 - x0, 2, ramp[3]);
    crenellate(img, x0, top, x1 - x0, 4, ramp);
    fillRect(img, x0, top + 2, x1 - x0, 1, ramp[0]);
}

void banner(Image& img, int x, int y, int w, int h, const Rgba* cloth) {
    fillRect(img, x - 1, y - 1, w + 2, 2, pal::WOOD[1]);
    for (int j = 0; j < h; ++j) {
        int cut = j > h - w / 2 ? (j - (h - w / 2)) : 0;  // swallow-tail
        for (int i = 0; i < w; ++i) {
            if (cut && i >= w / 2 - cut && i < w / 2 + cut) continue;
            putPixel(img, x + i, y + j, cloth[i == 0 ? 3 : i < w / 3 ? 2 : i < w - 1 ? 1 : 0]);
        }
    }
    // a gold charge on the banner
    fillRect(img, x + w / 2 - 1, y + h / 3, 2, 4, pal::GOLD[2]);
    fillRect(img, x + w / 2 - 2, y + h / 3 + 1, 4, 1, pal::GOLD[2]);
}

}  // namespace

// Location 4: the castle seen across the valley.
void makeCastle1(Image& out) {
    mountains(out, pal::MOUNTAIN_HAZE, 190, 70, 51, pal::SKY_DAY[3]);
    // the castle crowning a rise
    int cx = out.width / 2 + 60, base = 206;
    ridgeFill(out, pal::HILL_FAR, 236, 30, 120, 52);
    fillEllipse(out, cx, base + 34, 170, 36, pal::HILL_FAR[1]);
    ringEllipse(out, cx - 3, base + 33, 170, 36, 1, pal::HILL_FAR[3]);
    fillEllipse(out, cx, base + 36, 168, 35, pal::HILL_FAR[1]);
    curtainWall(out, cx - 110, cx + 110, base - 34, base + 6, pal::CASTLE_FAR, 53);
    tower(out, cx - 112, base + 6, 20, 66, pal::CASTLE_FAR, pal::ROOF, 54, false);
    tower(out, cx + 112, base + 6, 20, 62, pal::CASTLE_FAR, pal::ROOF, 55, false);
    tower(out, cx - 30, base - 20, 34, 90, pal::CASTLE_FAR, nullptr, 56, true);   // the keep
    tower(out, cx + 22, base - 24, 18, 110, pal::CASTLE_FAR, pal::ROOF, 57, false);
    tower(out, cx - 62, base - 20, 14, 70, pal::CASTLE_FAR, pal::ROOF, 58, false);
    ridgeFill(out, pal::FOLIAGE_MID, 262, 24, 80, 60);
    for (int x = 4; x < out.width; x += 9 + noise(x, 0, 61, 9)) {
        int b = 262 - 24 * ridgeNoise(x, 80, 60) / 255 + 4;
        if (noise(x, 1, 61, 3)) pine(out, x, b, 18 + noise(x, 2, 61, 16), 12, pal::FOLIAGE_MID, x);
        else roundTree(out, x, b, 22 + noise(x, 3, 61, 12), pal::FOLIAGE_MID, pal::BARK, x);
    }
    ridgeFill(out, pal::LEAF, 288, 12, 50, 62, false);
}

// Location 5: under the curtain wall, the keep rising behind it.
void makeCastle2(Image& out) {
    mountains(out, pal::MOUNTAIN_HAZE, 170, 60, 71, pal::SKY_DAY[3]);
    for (int t = 0; t < 4; ++t)
        tower(out, 90 + t * 160 + noise(t, 0, 72, 40), 190, 30 + noise(t, 1, 72, 12), 120 + noise(t, 2, 72, 40),
              pal::CASTLE_FAR, t % 2 ? pal::ROOF : nullptr, 73 + t, true);
    curtainWall(out, 0, out.width, 150, 300, pal::STONE, 80);
    for (int x = 40; x < out.width; x += 150) {
        tower(out, x, 300, 44, 186, pal::STONE, nullptr, 81 + x, true);
        banner(out, x + 36, 170, 12, 44, x % 300 == 40 ? pal::CLOTH_RED : pal::CLOTH_BLUE);
    }
    // arrow slits along the wall
    for (int x = 100; x < out.width; x += 38)
        if ((x - 40) % 150 > 30) {
            fillRect(out, x, 190, 2, 12, pal::OUTLINE);
            fillRect(out, x - 1, 195, 4, 2, pal::OUTLINE);
        }
    // moss creeping up from the ground
    for (int x = 0; x < out.width; ++x) {
        int h = 4 + ridgeNoise(x, 24, 82) / 20;
        for (int y = 300 - h; y < 300; ++y)
            if (noise(x, y, 83, 3)) putPixel(out, x, y, pal::GRASS[y < 300 - h + 2 ? 2 : 1]);
    }
}

// Location 6: the inner ward, an arcade in front of the great towers.
void makeCastle3(Image& out) {
    for (int t = 0; t < 5; ++t)
        tower(out, 40 + t * 140 + noise(t, 0, 91, 30), 250, 36 + noise(t, 1, 91, 16), 190 + noise(t, 2, 91, 50),
              pal::CASTLE_FAR, pal::ROOF, 92 + t, true);
    // bridges between the towers
    for (int t = 0; t < 4; ++t) {
        int y = 110 + noise(t, 3, 91, 40);
        stoneWall(out, 40 + t * 140, y, 140, 10, pal::CASTLE_FAR, 97 + t);
        fillRect(out, 40 + t * 140, y, 140, 1, pal::CASTLE_FAR[3]);
        for (int a = 0; a < 140; a += 14) fillEllipse(out, 47 + t * 140 + a, y + 10, 5, 4, CLEAR);
    }
    // the arcade
    const int top = 180, base = 300;
    stoneWall(out, 0, top, out.width, base - top, pal::STONE, 100);
    fillRect(out, 0, top, out.width, 3, pal::STONE[3]);
    crenellate(out, 0, top, out.width, 5, pal::STONE);
    for (int x = 0; x < out.width; x += 64) {
        // an arched opening onto the dark hall, its rim lit on the left
        int ax = x + 12, aw = 40, ay = top + 16, ah = base - top - 22;
        Image hole = makeImage(out.width, out.height);
        fillRect(hole, ax, ay + aw / 2, aw, ah - aw / 2, pal::WHITE);
        fillEllipse(hole, ax + aw / 2, ay + aw / 2, aw / 2, aw / 2, pal::WHITE);
        Image rim = hole;
        addOutlineThick(rim, pal::OUTLINE, 3);
        for (int yy = top; yy < base; ++yy)
            for (int xx = ax - 4; xx < ax + aw + 4; ++xx) {
                if (getPixel(hole, xx, yy).a) {
                    // the hall beyond: dark, warmed near the floor by unseen fires
                    int fromFloor = ay + ah - yy;
                    Rgba c = pal::PANEL[0];
                    if (fromFloor < 16 && grain(xx, yy, 551) < 16 - fromFloor) c = pal::HELL[1];
                    if (fromFloor < 6 && grain(xx, yy, 552) < 10 - fromFloor) c = pal::FIRE[0];
                    putPixel(out, xx, yy, c);
                } else if (getPixel(rim, xx, yy).a) {
                    putPixel(out, xx, yy, xx < ax + aw / 2 ? pal::STONE[2] : pal::STONE[0]);
                }
            }
        fillRect(out, ax + 4, ay + ah - 14, 6, 14, pal::PANEL[1]);  // a column inside
        banner(out, x + 58, top + 6, 8, 36, pal::CLOTH_PURPLE);
    }
    fillRect(out, 0, base - 6, out.width, 6, pal::STONE[0]);
    fillRect(out, 0, base - 6, out.width, 1, pal::STONE[2]);
}

// ------------------------------------------------------------------ town

namespace {

// The town's own ramps: values step down from the hazy hills to the near
// roofs, so each parallax layer reads apart from the next.
const Rgba TOWN_WALL_FAR[4] = {{104, 104, 132, 255}, {124, 124, 150, 255}, {146, 146, 168, 255}, {174, 174, 192, 255}};
const Rgba TOWN_ROOF_MID[4] = {{104, 62, 64, 255}, {132, 80, 74, 255}, {160, 104, 88, 255}, {186, 132, 108, 255}};
const Rgba TOWN_ROOF_NEAR[4] = {{62, 30, 34, 255}, {94, 44, 44, 255}, {126, 62, 52, 255}, {160, 90, 66, 255}};
const Rgba TOWN_THATCH_NEAR[4] = {{78, 60, 38, 255}, {110, 86, 52, 255}, {142, 114, 70, 255}, {176, 146, 92, 255}};
const Rgba TOWN_PLASTER_NEAR[4] = {{86, 76, 72, 255}, {112, 100, 92, 255}, {138, 124, 110, 255}, {164, 150, 132, 255}};

// A gabled house seen from behind the street: a wall with windows under a
// steep roof, lit on its left slope, with a chimney.
void gableHouse(Image& img, int x0, int w, int eaves, int ridge, int base, const Rgba* wall, const Rgba* roof,
                int seed) {
    fillRect(img, x0, eaves, w, base - eaves, wall[1]);
    fillRect(img, x0, eaves, 1, base - eaves, wall[2]);
    fillRect(img, x0 + w - 2, eaves, 2, base - eaves, wall[0]);
    int cx = x0 + w / 2, rise = eaves - ridge;
    for (int j = 0; j <= rise; ++j) {
        int hw = (w / 2 + 3) * j / std::max(1, rise);
        for (int i = -hw; i <= hw; ++i) {
            Rgba c = roof[i < 0 ? 2 : 1];
            if ((ridge + j) % 4 == 0) c = roof[i < 0 ? 1 : 0];  // courses of tiles
            putPixel(img, cx + i, ridge + j, c);
        }
        putPixel(img, cx - hw, ridge + j, roof[3]);
        putPixel(img, cx + hw, ridge + j, pal::OUTLINE);
    }
    fillRect(img, cx - w / 2 - 3, eaves, w + 7, 1, pal::OUTLINE);
    if (noise(x0, 0, seed, 3)) {
        int chx = cx + (noise(x0, 1, seed, 2) ? w / 4 : -w / 4), chTop = ridge + rise / 3 - 8;
        fillRect(img, chx - 2, chTop, 5, 10, pal::STONE[1]);
        fillRect(img, chx - 2, chTop, 1, 10, pal::STONE[2]);
        fillRect(img, chx - 3, chTop, 7, 2, pal::STONE[0]);
    }
    for (int wy = eaves + 4; wy < base - 6; wy += 9)
        for (int wx = x0 + 4; wx + 3 < x0 + w - 2; wx += 8)
            window(img, wx, wy, 2, 3, noise(wx, wy, seed, 4) == 0);
}

}  // namespace

// The town, farthest: blue mountains and the green hills around the valley.
void makeTown3(Image& out) {
    mountains(out, pal::MOUNTAIN_HAZE, 176, 80, 141, pal::SKY_DAY[3]);
    ridgeFill(out, pal::HILL_FAR, 222, 34, 70, 142);
    for (int x = 3; x < out.width; x += 6 + noise(x, 0, 143, 7)) {
        int base = 222 - 34 * ridgeNoise(x, 70, 142) / 255 + 2;
        if (noise(x, 1, 143, 3)) pine(out, x, base, 7 + noise(x, 2, 143, 6), 5, pal::HILL_FAR, 143 + x);
    }
    ridgeFill(out, pal::HILL_FAR, 262, 12, 46, 144, false);
    mistBand(out, 200, 262, pal::SKY_DAY[3]);
}

// The town wall on its hill, towers and a church spire above it.
void makeTown2(Image& out) {
    ridgeFill(out, pal::FOLIAGE_MID, 250, 20, 90, 151);
    int wallTop = 206, wallBase = 258;
    curtainWall(out, 0, out.width, wallTop, wallBase, TOWN_WALL_FAR, 152);
    for (int x = 30; x < out.width; x += 120 + noise(x, 0, 153, 50)) {
        bool roofed = noise(x, 1, 153, 3) != 0;
        tower(out, x, wallBase, 20 + noise(x, 2, 153, 8), 56 + noise(x, 3, 153, 24), TOWN_WALL_FAR,
              roofed ? TOWN_ROOF_MID : nullptr, 154 + x, false);
    }
    // the church: a tall nave roof and a spire
    int cx = out.width * 3 / 5;
    gableHouse(out, cx - 40, 50, 200, 172, wallTop + 4, TOWN_WALL_FAR, TOWN_ROOF_MID, 157);
    tower(out, cx + 26, wallTop + 4, 16, 58, TOWN_WALL_FAR, TOWN_ROOF_MID, 158, false);
    // trees at the foot of the wall hide its base
    for (int x = 2; x < out.width; x += 7 + noise(x, 4, 159, 8)) {
        int b = 270 - 10 * ridgeNoise(x, 40, 160) / 255;
        roundTree(out, x, b, 12 + noise(x, 5, 159, 10), pal::FOLIAGE_MID, pal::BARK, 161 + x);
    }
    ridgeFill(out, pal::FOLIAGE_MID, 284, 8, 50, 162, false);
}

// The nearest layer: the roofs of the street behind the one she walks.
void makeTown1(Image& out) {
    for (int x = -10, k = 0; x < out.width; ++k) {
        int w = 26 + noise(k, 0, 171, 22);
        int eaves = 250 + noise(k, 1, 171, 14);
        int ridge = eaves - 12 - noise(k, 2, 171, 14);
        const Rgba* roof = noise(k, 3, 171, 3) ? TOWN_ROOF_NEAR : TOWN_THATCH_NEAR;
        gableHouse(out, x, w, eaves, ridge, out.height, TOWN_PLASTER_NEAR, roof, 172 + k);
        x += w + 2 + noise(k, 4, 171, 10);
    }
    // a low hedge and lamp-lit gaps between the houses
    for (int x = 0; x < out.width; ++x) {
        int h = 6 + ridgeNoise(x, 20, 173) / 40;
        for (int y = out.height - h; y < out.height; ++y) putPixel(out, x, y, pal::LEAF[y < out.height - h + 2 ? 2 : 1]);
    }
}

// ------------------------------------------------------------------ hell

namespace {

// Jagged spires: narrow triangles whose left flank catches the light and
// whose foot glows with the lava below.
void spires(Image& img, const Rgba* ramp, int base, int minH, int maxH, int spacing, int seed, Rgba glow) {
    for (int x = -20; x < img.width + 20; x += spacing / 2 + noise(x, 0, seed, spacing)) {
        int h = minH + noise(x, 1, seed, maxH - minH + 1);
        int w = 14 + noise(x, 2, seed, 20) + (noise(x, 4, seed, 4) == 0 ? 30 : 0);
        int lean = noise(x, 3, seed, 11) - 5;
        // four kinds of rock so no two neighbours match: a needle, one
        // snapped off flat, one bent where it weathered, one with a
        // shoulder jutting from its flank
        int kind = noise(x, 5, seed, 4);
        int top = kind == 1 ? h * 3 / 4 : h;
        for (int j = 0; j < top; ++j) {
            int y = base - j;
            // concave flanks: wide feet, slender tops, broken into ledges
            int rest = h - j;
            int hw = std::max(0, w * rest * rest / (h * h) / 2 + w * rest / h / 6 + (noise(x, j / 6, seed + 1, 3) - 1) * (rest > 8));
            if (kind == 3 && j > h / 4 && j < h / 2) hw += (j - h / 4) / 3;
            int c = x + lean * j / std::max(1, h);
            if (kind == 2 && j > h / 2) c -= 2 * lean * (j - h / 2) / std::max(1, h);
            for (int i = -hw; i <= hw; ++i) {
                int step = i < -hw / 3 ? 2 : i < hw / 3 ? 1 : 0;
                if (i == -hw) step = 3;
                putPixel(img, c + i, y, ramp[step]);
            }
            if (j < 14 && glow.a) {
                // the lava's red light on the foot
                for (int i = -hw; i <= hw; ++i)
                    if (grain(c + i, y, seed + 3) < 14 - j) putPixel(img, c + i, y, glow);
            }
        }
    }
}

void lavaGlowLine(Image& img, int y, int thickness) {
    for (int x = 0; x < img.width; ++x) {
        int t = thickness + (valueNoise1(x, 20, 7) - 128) / 64;
        for (int j = 0; j < t; ++j) putPixel(img, x, y - j, pal::FIRE[j == 0 ? 3 : j < 2 ? 2 : 1]);
    }
}

}  // namespace

// Location 7, farthest: a burning sky over distant peaks (no sky picture
// behind it, so it is opaque to the top).
void makeHell1(Image& out) {
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x) {
            int v = y * 4 * 16 / 260;
            int step = std::min(3, v / 16);
            if (step < 3 && grain(x, y, 707) < v % 16) ++step;
            putPixel(out, x, y, pal::HELL_SKY[step]);
        }
    // smoke banks drifting across
    for (int band = 0; band < 3; ++band)
        for (int x = 0; x < out.width; ++x) {
            int y0 = 30 + band * 40;
            int bottom = y0 + 14 * ridgeNoise(x, 40, 200 + band) / 255;
            for (int y = y0 - 6; y <= bottom; ++y) putPixel(out, x, y, band < 2 ? pal::HELL_SKY[0] : pal::HELL_SKY[1]);
            putPixel(out, x, bottom, pal::HELL_SKY[band < 2 ? 1 : 2]);
        }
    spires(out, pal::ASH, 230, 50, 120, 40, 210, CLEAR);
    lavaGlowLine(out, 232, 3);
    ridgeFill(out, pal::HELL, 300, 60, 70, 211);
    for (int x = 0; x < out.width; x += 3)  // embers over the hot ground
        if (noise(x, 1, 212, 9) == 0) putPixel(out, x, 250 + noise(x, 2, 212, 40), pal::FIRE[2]);
}

// Middle distance: tall rock needles and a bone arch, their feet in the glow.
void makeHell3(Image& out) {
    spires(out, pal::ASH, 300, 120, 230, 70, 220, pal::HELL[3]);
    // heat haze off the lava pushes the needles back behind the near rocks
    mistBand(out, 40, 300, pal::HELL_SKY[2]);
    // the ribs of some vast dead thing, arching out of the ground
    for (int r = 0; r < 4; ++r) {
        Image rib = makeImage(out.width, out.height);
        int cx = 280 + r * 26, h = 120 - r * 14;
        ringEllipse(rib, cx, 300, 46 - r * 3, h, 5, pal::BONE[1]);
        fillRect(rib, 0, 300 - h / 3, out.width, out.height, CLEAR);  // only the upper arc, one side
        fillRect(rib, cx, 0, out.width, out.height, CLEAR);
        for (int y = 0; y < out.height; ++y)
            for (int x = 0; x < out.width; ++x)
                if (getPixel(rib, x, y).a && !getPixel(rib, x - 1, y - 1).a) putPixel(rib, x, y, pal::BONE[3]);
                else if (getPixel(rib, x, y).a && !getPixel(rib, x + 1, y + 1).a) putPixel(rib, x, y, pal::BONE[0]);
        addOutline(rib, pal::OUTLINE);
        blit(out, rib, 0, 0);
    }
    ridgeFill(out, pal::HELL, 300, 24, 60, 222, false);
}

// Nearest: broken rocks, skulls and a lava fall pouring from a ledge.
void makeHell4(Image& out) {
    spires(out, pal::HELL, 300, 60, 150, 110, 230, pal::FIRE[1]);
    for (int f = 0; f < 3; ++f) {
        int x = 120 + f * 250, top = 0;  // pouring from somewhere far above
        for (int y = top; y < 292; ++y) {
            int wobble = (valueNoise1(y, 16, 240 + f) - 128) / 40;
            int w = 6 + (y - top) / 24;
            int left = x + wobble - (y - top) / 60;
            for (int i = 0; i < w; ++i) {
                int band = (i * 2 + (y + f * 5) / 4) % 5;
                putPixel(out, left + i, y, pal::FIRE[band == 0 ? 3 : band < 3 ? 2 : 1]);
            }
            putPixel(out, left - 1, y, pal::FIRE[0]);
            putPixel(out, left + w, y, pal::FIRE[0]);
        }
        // where it lands: a splash and a pool
        fillEllipse(out, x + 4, 294, 20, 5, pal::FIRE[1]);
        fillEllipse(out, x + 2, 293, 14, 3, pal::FIRE[2]);
        for (int d = 0; d < 8; ++d) putPixel(out, x - 14 + noise(d, 0, 241 + f, 36), 280 + noise(d, 1, 241 + f, 10), pal::FIRE[3]);
    }
    // bone heaps with skulls at the foot
    for (int x = 20; x < out.width; x += 60 + noise(x, 1, 232, 60)) {
        fillEllipse(out, x, 298, 26, 10, pal::BONE[0]);
        for (int b = 0; b < 6; ++b) {
            int bx = x - 18 + noise(x, b, 233, 36), by = 292 + noise(x, b + 9, 233, 6);
            fillRect(out, bx, by, 8, 2, pal::BONE[2]);
            fillRect(out, bx, by, 8, 1, pal::BONE[3]);
        }
        int sx = x + noise(x, 30, 233, 10) - 5;
        fillEllipse(out, sx, 287, 5, 4, pal::BONE[2]);
        fillRect(out, sx - 3, 289, 7, 3, pal::BONE[2]);
        putPixel(out, sx - 2, 287, pal::OUTLINE);
        putPixel(out, sx + 2, 287, pal::OUTLINE);
        fillRect(out, sx - 4, 284, 2, 2, pal::BONE[3]);
    }
    lavaGlowLine(out, 299, 2);
}

namespace scenery {

void pine(Image& img, int cx, int base, int h, int w, const Rgba* ramp, int seed) { ::pine(img, cx, base, h, w, ramp, seed); }
void crown(Image& img, int cx, int cy, int rx, int ry, const Rgba* ramp, int seed) { ::crown(img, cx, cy, rx, ry, ramp, seed); }
void roundTree(Image& img, int cx, int base, int h, const Rgba* leaf, const Rgba* bark, int seed) {
    ::roundTree(img, cx, base, h, leaf, bark, seed);
}
void bush(Image& img, int cx, int base, int w, const Rgba* leaf, int seed) { ::bush(img, cx, base, w, leaf, seed); }
void stoneWall(Image& img, int x0, int y0, int w, int h, const Rgba* ramp, int seed, int bw, int bh) {
    ::stoneWall(img, x0, y0, w, h, ramp, seed, bw, bh);
}
void window(Image& img, int x, int y, int w, int h, bool lit) { ::window(img, x, y, w, h, lit); }
void banner(Image& img, int x, int y, int w, int h, const Rgba* cloth) { ::banner(img, x, y, w, h, cloth); }

}  // namespace scenery
