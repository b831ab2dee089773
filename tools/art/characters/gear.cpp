/*
 * Builds the sword, glints and flames from positions and directions the caller supplies, keeping
 * no state between calls. The sword is made of shaped primitives, while the glint and flame place
 * single dots with explicit ramp steps. Sword fittings take their paint from the gear helper,
 * which clears the ground flag.
 */
#include "gear.h"

#include <cmath>

#include "palette.h"

namespace rig {

Paint gear(const Rgba* ramp, int bias) {
    Paint p = paint(ramp, bias);
    p.ground = false;
    return p;
}

void paintArmingSword(Canvas& c, Vec h, Vec d, const Rgba* blade) {
    Vec n = {-d.y, d.x};
    // The point lies 20 units from the hand; swordTip in heroine.cpp repeats that length, so
    // change both together.
    polygon(c, {h + d * 2.0 + n * 1.1, h + d * 17.5 + n * 0.9, h + d * 20.0, h + d * 17.5 - n * 0.9, h + d * 2.0 - n * 1.1},
            gear(blade), 2);
    line(c, h + d * 2.6, h + d * 17.0, flat(blade), 3);
    capsule(c, h + d * 1.5 + n * 3.0, h + d * 1.5 - n * 3.0, 0.75, 0.75, gear(pal::GOLD));
    capsule(c, h - d * 1.2, h + d * 1.0, 0.7, 0.7, gear(pal::LEATHER));
    disc(c, h - d * 2.0, 1.0, gear(pal::GOLD), 2);
}

void sparkle(Canvas& c, Vec p, const Rgba* ramp, int size) {
    Paint f = flat(ramp);
    dot(c, p, f, 3);
    for (int i = 1; i <= size; ++i) {
        // Arms use step 2 and end in step 1; size 0 leaves just the centre dot.
        int st = i == size ? 1 : 2;
        double k = i;
        dot(c, p + Vec{k, 0}, f, st);
        dot(c, p + Vec{-k, 0}, f, st);
        dot(c, p + Vec{0, k}, f, st);
        dot(c, p + Vec{0, -k}, f, st);
    }
}

void flame(Canvas& c, Vec base, Vec tip, double width, double phase, const Rgba* ramp) {
    // hot and narrow toward the middle; the sides waver, tapering to the tip
    Vec axis = tip - base;
    double len = length(axis);
    // Coincident ends have no direction, and dividing by their length would fail.
    if (len <= 0) return;
    Vec u = axis * (1.0 / len);
    Vec n = {-u.y, u.x};
    double r = width * 0.5 + 1;
    int x0 = static_cast<int>(std::floor(std::min(base.x, tip.x) - r)), x1 = static_cast<int>(std::ceil(std::max(base.x, tip.x) + r));
    int y0 = static_cast<int>(std::floor(std::min(base.y, tip.y) - r)), y1 = static_cast<int>(std::ceil(std::max(base.y, tip.y) + r));
    Paint f = flat(ramp);
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            Vec q = Vec{x + 0.5, y + 0.5} - base;
            double t = (q.x * u.x + q.y * u.y) / len;
            // Past the tip, 1 - t turns negative and the fractional power below has no real
            // result.
            if (t < -0.02 || t > 1.0) continue;
            double across = q.x * n.x + q.y * n.y;
            // Scaling by t pins the base while the tip swings furthest.
            double sway = std::sin((t * 1.7 + phase) * 6.2831853) * width * 0.22 * t;
            // With width 8 at t = 0.5, half is about 2.4 before the ripple.
            double half = width * 0.5 * std::pow(1.0 - t, 0.75) * (1.0 + 0.12 * std::sin((t * 5.0 + phase * 2) * 6.2831853));
            if (half <= 0.2) continue;
            double d = std::fabs(across - sway) / half;
            if (d > 1.0) continue;
            int step = d < 0.28 && t < 0.8 ? 3 : d < 0.58 ? 2 : d < 0.86 ? 1 : 0;
            dot(c, Vec{x + 0.5, y + 0.5}, f, step);
        }
}

}  // namespace rig
