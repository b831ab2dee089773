/*
 * Pixel routines that build pictures from flat masks, ramps and integer arithmetic. The mask
 * painters take a pixel as part of the shape when its alpha is above 127, then choose a ramp step
 * from where it lies and which neighbours are open. Panels and frames are stacks of filled
 * rectangles in which later strokes cover earlier ones, so their order decides the corners. The
 * noise functions all rest on one position hash and keep no state, so equal arguments give equal
 * pixels.
 */
#include "paint.h"

#include <algorithm>
#include <cmath>

#include "palette.h"

// Unsigned arithmetic wraps by definition, so negative coordinates hash consistently too. The
// result has 16 bits, 0..65535; callers reduce it by a mask or a remainder.
uint32_t hash3(int x, int y, int seed) {
    uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u +
                 static_cast<uint32_t>(seed) * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return (h ^ (h >> 16)) & 0xFFFFu;
}

// The painters also ask about neighbours one pixel outside the mask, so getPixel has to accept
// such coordinates.
static bool solid(const Image& m, int x, int y) { return getPixel(m, x, y).a > 127; }

void shadeMask(Image& dst, const Image& mask, const Rgba* ramp, int steps, int dx, int dy) {
    int top = mask.height, bottom = -1;
    for (int y = 0; y < mask.height; ++y)
        for (int x = 0; x < mask.width; ++x)
            if (solid(mask, x, y)) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    if (bottom < 0) return;
    int span = bottom - top + 1;
    for (int y = 0; y < mask.height; ++y)
        for (int x = 0; x < mask.width; ++x) {
            if (!solid(mask, x, y)) continue;
            // bands: upper part light, lower part dark
            int band = (steps - 1) - ((y - top) * (steps - 1) + span / 2) / span;
            // The end steps are kept for the rims. With 4 steps and a span of 10, the top row
            // computes 3 and is held to 2, the bottom row computes 0 and is raised to 1.
            band = std::max(1, std::min(steps - 2, band));
            // The light rim is tested first, so a stroke one pixel wide comes out wholly light.
            if (!solid(mask, x - 1, y) || !solid(mask, x, y - 1)) band = steps - 1;
            else if (!solid(mask, x + 1, y) || !solid(mask, x, y + 1)) band = 0;
            putPixel(dst, x + dx, y + dy, ramp[band]);
        }
}

void stampMask(Image& dst, const Image& mask, Rgba c, int dx, int dy) {
    for (int y = 0; y < mask.height; ++y)
        for (int x = 0; x < mask.width; ++x)
            if (solid(mask, x, y)) putPixel(dst, x + dx, y + dy, c);
}

void addOutlineThick(Image& img, Rgba c, int radius) {
    // Each pass outlines the result of the last, which is what widens the ring; a radius of 0
    // changes nothing.
    for (int i = 0; i < radius; ++i) addOutline(img, c);
}

// Bresenham's line with a square brush stamped at every step, both ends included. dy is held
// negative so that one error term serves all directions.
void thickLine(Image& img, int x0, int y0, int x1, int y1, int width, Rgba c) {
    int r = width / 2;
    int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
    int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
    int err = dx + dy;
    for (;;) {
        fillRect(img, x0 - r, y0 - r, width, width, c);
        if (x0 == x1 && y0 == y1) break;
        int e2 = 2 * err;
        if (e2 >= dy) { err += dy; x0 += sx; }
        if (e2 <= dx) { err += dx; y0 += sy; }
    }
}

void ringEllipse(Image& img, int cx, int cy, int rx, int ry, int thickness, Rgba c) {
    int irx = rx - thickness, iry = ry - thickness;
    for (int j = -ry; j <= ry; ++j)
        for (int i = -rx; i <= rx; ++i) {
            // The ellipse equation is multiplied out to avoid division, and widened before
            // multiplying.
            long outer = static_cast<long>(i) * i * ry * ry + static_cast<long>(j) * j * rx * rx;
            if (outer > static_cast<long>(rx) * rx * ry * ry) continue;
            // Once the thickness uses up either radius there is no hole, and the ellipse is
            // filled.
            if (irx > 0 && iry > 0) {
                long inner = static_cast<long>(i) * i * iry * iry + static_cast<long>(j) * j * irx * irx;
                // Pixels exactly on the inner ellipse stay: radius 9 with thickness 3 paints
                // offsets 6 to 9 along the axis.
                if (inner < static_cast<long>(irx) * irx * iry * iry) continue;
            }
            putPixel(img, cx + i, cy + j, c);
        }
}

void outlineRect(Image& img, int x, int y, int w, int h, Rgba c) {
    fillRect(img, x, y, w, 1, c);
    fillRect(img, x, y + h - 1, w, 1, c);
    fillRect(img, x, y, 1, h, c);
    fillRect(img, x + w - 1, y, 1, h, c);
}

void bevelPanel(Image& img, int x, int y, int w, int h, const Rgba* ramp, bool outline) {
    int o = outline ? 1 : 0;
    if (outline) outlineRect(img, x, y, w, h, pal::OUTLINE);
    fillRect(img, x + o, y + o, w - 2 * o, h - 2 * o, ramp[1]);
    fillRect(img, x + o, y + o, w - 2 * o, 1, ramp[3]);
    fillRect(img, x + o, y + o, 1, h - 2 * o, ramp[2]);
    fillRect(img, x + o, y + h - 1 - o, w - 2 * o, 1, ramp[0]);
    // Starts one row down so the top right corner keeps the light rim.
    fillRect(img, x + w - 1 - o, y + o + 1, 1, h - 2 * o - 1, ramp[0]);
    // The left rim has just covered this corner, so the highlight is put back.
    putPixel(img, x + o, y + o, ramp[3]);
}

void insetPanel(Image& img, int x, int y, int w, int h, const Rgba* ramp) {
    fillRect(img, x, y, w, h, ramp[0]);
    fillRect(img, x, y, w, 1, pal::OUTLINE);
    fillRect(img, x, y, 1, h, pal::OUTLINE);
    fillRect(img, x + 1, y + h - 1, w - 1, 1, ramp[2]);
    fillRect(img, x + w - 1, y + 1, 1, h - 1, ramp[2]);
}

void bandedRect(Image& img, int x, int y, int w, int h, const Rgba* ramp, int lo, int hi) {
    int n = hi - lo + 1;
    for (int j = 0; j < h; ++j) {
        // With lo 1, hi 3 and h 20, rows 0-6 take step 3, rows 7-13 step 2 and rows 14-19 step 1.
        int step = hi - j * n / h;
        fillRect(img, x, y + j, w, 1, ramp[step]);
    }
}

Rgba mix(Rgba a, Rgba b, int t) {
    auto m = [t](int p, int q) { return static_cast<uint8_t>(p + (q - p) * t / 256); };
    return {m(a.r, b.r), m(a.g, b.g), m(a.b, b.b), m(a.a, b.a)};
}

Rgba darken(Rgba c, int percent) {
    return {static_cast<uint8_t>(c.r * (100 - percent) / 100), static_cast<uint8_t>(c.g * (100 - percent) / 100),
            static_cast<uint8_t>(c.b * (100 - percent) / 100), c.a};
}

void gradientRect(Image& img, int x, int y, int w, int h, Rgba top, Rgba bottom) {
    // Dividing by h - 1 makes the last row reach 256, exactly the bottom colour; a single row
    // takes the top one.
    for (int j = 0; j < h; ++j) fillRect(img, x, y + j, w, 1, mix(top, bottom, h > 1 ? j * 256 / (h - 1) : 0));
}

void ornateFrame(Image& img, int x, int y, int w, int h) {
    outlineRect(img, x, y, w, h, pal::OUTLINE);
    outlineRect(img, x + 1, y + 1, w - 2, h - 2, pal::GOLD[1]);
    fillRect(img, x + 1, y + 1, w - 2, 1, pal::GOLD[2]);
    fillRect(img, x + 1, y + 1, 1, h - 2, pal::GOLD[2]);
    outlineRect(img, x + 2, y + 2, w - 4, h - 4, pal::GOLD[0]);
    outlineRect(img, x + 3, y + 3, w - 6, h - 6, pal::OUTLINE);
    // corner studs
    const int cx[4] = {x, x + w - 6, x, x + w - 6}, cy[4] = {y, y, y + h - 6, y + h - 6};
    // The studs go last because they cover the corners of all four rings.
    for (int k = 0; k < 4; ++k) {
        fillRect(img, cx[k], cy[k], 6, 6, pal::OUTLINE);
        fillRect(img, cx[k] + 1, cy[k] + 1, 4, 4, pal::GOLD[1]);
        fillRect(img, cx[k] + 1, cy[k] + 1, 3, 1, pal::GOLD[3]);
        fillRect(img, cx[k] + 1, cy[k] + 1, 1, 3, pal::GOLD[2]);
        fillRect(img, cx[k] + 4, cy[k] + 2, 1, 3, pal::GOLD[0]);
        fillRect(img, cx[k] + 2, cy[k] + 4, 3, 1, pal::GOLD[0]);
    }
}

int valueNoise1(int x, int period, int seed) {
    // Rounds down for negative x, where plain division would round toward zero: x = -1 with period
    // 8 gives cell -1 and t = 224.
    int cell = x >= 0 ? x / period : (x - period + 1) / period;
    int t = (x - cell * period) * 256 / period;  // 0..255
    int a = static_cast<int>(hash3(cell, 0, seed) & 255);
    int b = static_cast<int>(hash3(cell + 1, 0, seed) & 255);
    int s = t * t * (768 - 2 * t) / 65536;  // smoothstep on 0..256
    return a + (b - a) * s / 256;
}

int ridgeNoise(int x, int period, int seed) {
    // The 3:1 weighting keeps the sum within 0..255, and the floor of 2 prevents a zero period.
    return (valueNoise1(x, period, seed) * 3 + valueNoise1(x, std::max(2, period / 3), seed + 17)) / 4;
}

int bayer4(int x, int y) {
    static const int m[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    // The mask also wraps negative coordinates into 0..3.
    return m[y & 3][x & 3];
}

void paintPart(Image& dst, const Image& mask, const Rgba* ramp) {
    // Seams are judged against this copy, since dst soon holds this part's own pixels, which would
    // pass for another part.
    Image before = dst;
    for (int y = 0; y < mask.height; ++y) {
        int x = 0;
        while (x < mask.width) {
            if (!solid(mask, x, y)) {
                ++x;
                continue;
            }
            int start = x;
            while (x < mask.width && solid(mask, x, y)) ++x;
            int len = x - start;
            for (int i = start; i < x; ++i) {
                // Position within this run in percent, so a row split by a gap is shaded afresh on
                // each side. In a run of 10, pixels 0-2 start light, 3-8 middle and 9 dark.
                int rel = (i - start) * 100 / std::max(1, len);
                Rgba c = rel < 30 ? ramp[2] : rel < 82 ? ramp[1] : ramp[0];
                bool edgeL = i == start || !solid(mask, i, y - 1);
                bool edgeR = i == x - 1 || !solid(mask, i, y + 1);
                // An open top lights just the left half of a run, and an open bottom darkens just
                // the right half.
                if (edgeL && rel < 50) c = ramp[3];
                else if (edgeR && rel >= 50) c = ramp[0];
                bool boundary = !solid(mask, i - 1, y) || !solid(mask, i + 1, y) || !solid(mask, i, y - 1) ||
                                !solid(mask, i, y + 1);
                if (boundary && getPixel(before, i, y).a > 127) {
                    // which side is open decides whether this edge is over
                    // another part (dark seam) or free
                    bool overOther = (!solid(mask, i + 1, y) && getPixel(before, i + 1, y).a > 127) ||
                                     (!solid(mask, i, y + 1) && getPixel(before, i, y + 1).a > 127) ||
                                     (!solid(mask, i - 1, y) && getPixel(before, i - 1, y).a > 127) ||
                                     (!solid(mask, i, y - 1) && getPixel(before, i, y - 1).a > 127);
                    if (overOther) c = pal::OUTLINE;
                }
                putPixel(dst, i, y, c);
            }
        }
    }
}
