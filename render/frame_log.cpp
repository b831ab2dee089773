#include "render/frame_log.h"

#include <algorithm>
#include <cstring>

void beginLog(FrameLog& log, bool colourLeft, bool depthLeft, int width, int height) {
    log.count = 0;
    log.pointCount = 0;
    log.colourLeft = colourLeft;
    log.depthLeft = depthLeft;
    log.width = width;
    log.height = height;
}

bool logDraw(FrameLog& log, const LoggedDraw& draw, const float* points) {
    if (log.count == MAX_LOGGED_DRAWS) return false;
    int floats = 3 * draw.pointCount;
    if (draw.lineLoop && (draw.pointCount < 0 || floats > MAX_LOGGED_POINTS - log.pointCount)) return false;
    LoggedDraw& d = log.draws[log.count++];
    d = draw;
    if (draw.lineLoop) {
        d.firstPoint = log.pointCount;
        std::copy(points, points + floats, &log.points[log.pointCount]);
        log.pointCount += floats;
    }
    return true;
}

namespace {

// Bit for bit: a value that merely compares equal (0 and -0) may still be
// another pixel, and a NaN equals nothing.
bool sameFloats(const float* a, const float* b, int n) { return std::memcmp(a, b, sizeof(float) * n) == 0; }

bool sameDraw(const FrameLog& la, const LoggedDraw& a, const FrameLog& lb, const LoggedDraw& b) {
    if (a.lineLoop != b.lineLoop || a.textured != b.textured || a.translated != b.translated) return false;
    if (a.translated && (a.left != b.left || a.top != b.top)) return false;
    if (a.textured && (a.texture != b.texture || a.addedTint != b.addedTint)) return false;
    if (!sameFloats(a.v, b.v, 13)) return false;
    if (!a.lineLoop) return true;
    return a.pointCount == b.pointCount &&
           sameFloats(&la.points[a.firstPoint], &lb.points[b.firstPoint], 3 * a.pointCount);
}

bool empty(const PixelRect& r) { return r.x0 >= r.x1 || r.y0 >= r.y1; }

PixelRect around(const PixelRect& a, const PixelRect& b) {
    return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}

long long areaOf(const PixelRect& r) { return static_cast<long long>(r.x1 - r.x0) * (r.y1 - r.y0); }

// Overlapping rectangles become the one around them, so the rectangles
// stay disjoint and no pixel is drawn twice; past the limit the rectangle
// joins the one it grows least.
void addDamage(Damage* d, PixelRect r) {
    if (empty(r)) return;
    for (int i = 0; i < d->count;) {
        if (overlaps(d->rects[i], r)) {
            r = around(r, d->rects[i]);
            d->rects[i] = d->rects[--d->count];
            i = 0;
        } else {
            ++i;
        }
    }
    if (d->count == MAX_DAMAGE_RECTS) {
        int best = 0;
        long long bestGrowth = -1;
        for (int i = 0; i < d->count; ++i) {
            long long growth = areaOf(around(d->rects[i], r)) - areaOf(d->rects[i]);
            if (bestGrowth < 0 || growth < bestGrowth) best = i, bestGrowth = growth;
        }
        PixelRect joined = around(d->rects[best], r);
        d->rects[best] = d->rects[--d->count];
        addDamage(d, joined);
        return;
    }
    d->rects[d->count++] = r;
}

}  // namespace

bool overlaps(const PixelRect& a, const PixelRect& b) {
    return a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1;
}

// A pixel's colour follows from the draws that touch it, in order. Where
// both frames hold the same draws in the same places, a pixel outside the
// bounds of every draw that differs is touched by the same sequence in both
// and keeps its colour. With as many draws in each, they are paired by
// place; otherwise everything between the longest common start and end
// differs.
void frameDamage(const FrameLog& before, const FrameLog& now, long long enough, Damage* damage) {
    damage->count = 0;
    damage->area = 0;
    auto add = [&](const PixelRect& r) {
        addDamage(damage, r);
        damage->area = 0;
        for (int i = 0; i < damage->count; ++i) damage->area += areaOf(damage->rects[i]);
        return damage->area < enough;
    };
    int na = before.count, nb = now.count;
    if (na == nb) {
        for (int i = 0; i < na; ++i) {
            if (sameDraw(before, before.draws[i], now, now.draws[i])) continue;
            if (!add(before.draws[i].bounds) || !add(now.draws[i].bounds)) return;
        }
        return;
    }
    int shorter = std::min(na, nb), head = 0, tail = 0;
    while (head < shorter && sameDraw(before, before.draws[head], now, now.draws[head])) ++head;
    while (tail < shorter - head &&
           sameDraw(before, before.draws[na - 1 - tail], now, now.draws[nb - 1 - tail]))
        ++tail;
    for (int i = head; i < na - tail; ++i)
        if (!add(before.draws[i].bounds)) return;
    for (int i = head; i < nb - tail; ++i)
        if (!add(now.draws[i].bounds)) return;
}
