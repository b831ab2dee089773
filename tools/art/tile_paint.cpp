/*
 * Paints the shared shapes and finishes of the level art: noise that repeats, outlines that wrap,
 * and bodies, columns and leaf clumps lit from the upper left. The functions work straight on the
 * image they are given and keep no state between calls. The shading ones pick a ramp step from 0
 * (shadow) to 3 (highlight), so a ramp needs four colours. Where new pixels could be mistaken for
 * old ones, a copy of the image is taken first and tested instead.
 */
#include "tile_paint.h"

#include <algorithm>

#include "paint.h"
#include "palette.h"

namespace tiles {

// The second remainder brings negatives into range: with w = 32, x = -1 gives -1 and then 31, the
// last column. Both w and h must be above zero.
int wrapNoise(int x, int y, int w, int h, int seed, int range) {
    return noise(((x % w) + w) % w, ((y % h) + h) % h, seed, range);
}

void putWrapped(Image& img, int x, int y, Rgba c) { putPixel(img, ((x % img.width) + img.width) % img.width, y, c); }

void poly(Image& m, std::initializer_list<int> pts, Rgba c) {
    int xs[32], ys[32], n = 0;
    for (auto it = pts.begin(); it != pts.end() && it + 1 != pts.end() && n < 32; it += 2) {
        xs[n] = *it;
        ys[n] = *(it + 1);
        ++n;
    }
    fillPolygon(m, xs, ys, n, c);
}

static bool opaque(const Image& img, int x, int y) { return getPixel(img, x, y).a > 127; }

void addOutlineWrapX(Image& img, Rgba c) {
    Image copy = img;
    auto at = [&](int x, int y) { return opaque(copy, ((x % img.width) + img.width) % img.width, y); };
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) {
            // A pixel with any alpha is left as it is, yet a neighbour needs more than 127 to cast
            // an outline, so faint pixels neither receive nor cause one.
            if (getPixel(copy, x, y).a != 0) continue;
            if (at(x - 1, y) || at(x + 1, y) || at(x, y - 1) || at(x, y + 1)) putPixel(img, x, y, c);
        }
}

void shadeBody(Image& dst, const Image& mask, const Rgba* ramp) {
    int x0 = mask.width, y0 = mask.height, x1 = -1, y1 = -1;
    for (int y = 0; y < mask.height; ++y)
        for (int x = 0; x < mask.width; ++x)
            if (opaque(mask, x, y)) {
                x0 = std::min(x0, x);
                x1 = std::max(x1, x);
                y0 = std::min(y0, y);
                y1 = std::max(y1, y);
            }
    if (x1 < 0) return;
    int w = x1 - x0 + 1, h = y1 - y0 + 1;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            if (!opaque(mask, x, y)) continue;
            int t = (x - x0) * 100 / w + (y - y0) * 100 / h;  // 0 upper left .. 200 lower right
            // In a 10 x 10 shape, offset (2, 3) gives t = 50 and step 2, while (5, 5) gives 100
            // and step 1.
            int step = t < 55 ? 2 : t < 125 ? 1 : 0;
            // The lit edge is tested first, so a part one pixel thick comes out bright, not dark.
            if (!opaque(mask, x - 1, y) || !opaque(mask, x, y - 1)) step = std::min(3, step + 1);
            else if (!opaque(mask, x + 1, y) || !opaque(mask, x, y + 1)) step = 0;
            putPixel(dst, x, y, ramp[step]);
        }
}

void shadeColumn(Image& dst, int x, int y, int w, int h, const Rgba* ramp) {
    for (int i = 0; i < w; ++i) {
        int rel = i * 100 / std::max(1, w);
        // Eight columns get the steps 2 3 3 2 1 1 0 0.
        int step = rel < 12 ? 2 : rel < 34 ? 3 : rel < 50 ? 2 : rel < 74 ? 1 : 0;
        if (w <= 3) step = i == 0 ? 2 : i == w - 1 ? 0 : 1;
        fillRect(dst, x + i, y, 1, h, ramp[step]);
    }
}

void leafClump(Image& dst, int cx, int cy, int r, const Rgba* ramp, int seed, int brightness) {
    // The seam test below needs the picture without this clump's own pixels.
    Image before = dst;
    int r2 = r * r;
    for (int j = -r - 1; j <= r + 1; ++j)
        for (int i = -r - 1; i <= r + 1; ++i) {
            int d2 = i * i + j * j;
            int x = cx + i, y = cy + j;
            bool rim = d2 > (r - 1) * (r - 1);
            if (d2 > r2) {
                // a few leaves stick out past the disc, mostly on top
                if (d2 > (r + 1) * (r + 1) || noise(x, y, seed, 5) != 0 || j > r / 2) continue;
            } else if (rim && noise(x, y, seed + 1, 4) == 0) {
                continue;  // ragged edge
            }
            // light from the upper left, -100 (away) .. 100 (facing it)
            int light = -(i + j) * 71 / std::max(1, r);
            // leaves come in little tufts: the noise runs on a coarse grid
            int tuft = noise(x / 2 + (y % 4 < 2 ? 0 : 1), y / 2, seed + 2, 50) - 25;
            int v = light + tuft + brightness * 30;
            int step = v > 60 ? 3 : v > 0 ? 2 : v > -55 ? 1 : 0;
            if (rim && i + j > 0) step = std::min(step, 1);
            if (rim && i + j > r / 2 && opaque(before, x, y)) step = 0;  // a seam over the clumps behind
            putPixel(dst, x, y, ramp[step]);
        }
}

void overlay(Image& dst, const Image& src) {
    for (int y = 0; y < src.height; ++y)
        for (int x = 0; x < src.width; ++x) {
            Rgba p = getPixel(src, x, y);
            if (p.a > 0) blendPixel(dst, x, y, p);
        }
}

}  // namespace tiles
