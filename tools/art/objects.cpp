// Things that stand in the levels: the well, the fallen adventurer, the
// exit flag, the ghost, the travelling dealer, chests, the coffin, and the
// markers level files place (seen by level makers, never in play). Drawn at
// a quarter of their size in the world, outlined, lit from the upper left.
#include "interface.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "paint.h"
#include "palette.h"
#include "text.h"

namespace {

void poly(Image& m, std::initializer_list<int> pts) {
    int xs[32], ys[32], n = 0;
    for (auto it = pts.begin(); it != pts.end() && n < 32; it += 2) {
        xs[n] = *it;
        ys[n] = *(it + 1);
        ++n;
    }
    fillPolygon(m, xs, ys, n, pal::WHITE);
}

template <class F>
void part(Image& fig, const Rgba* ramp, F draw) {
    Image m = makeImage(fig.width, fig.height);
    draw(m);
    paintPart(fig, m, ramp);
}

// --------------------------------------------------------------- the well

void drawWell(Image& out, bool spoiled) {
    Image fig = makeImage(out.width, out.height);
    // roof posts and the little roof
    part(fig, pal::WOOD, [](Image& m) {
        fillRect(m, 8, 10, 3, 26, pal::WHITE);
        fillRect(m, 37, 10, 3, 26, pal::WHITE);
    });
    part(fig, pal::ROOF, [](Image& m) { poly(m, {4, 12, 24, 2, 44, 12, 40, 14, 24, 6, 8, 14}); });
    part(fig, pal::WOOD, [](Image& m) { fillRect(m, 10, 15, 28, 2, pal::WHITE); });  // the winch beam
    // the rope and the bucket (fallen in and the rope cut once spoiled)
    if (!spoiled) {
        fillRect(fig, 25, 17, 1, 9, pal::LEATHER[2]);
        part(fig, pal::WOOD, [](Image& m) { poly(m, {21, 25, 30, 25, 29, 31, 22, 31}); });
    } else {
        fillRect(fig, 25, 17, 1, 4, pal::LEATHER[2]);
        putPixel(fig, 24, 21, pal::LEATHER[1]);
    }
    // the round stone curb
    part(fig, pal::STONE, [](Image& m) {
        fillRect(m, 4, 30, 40, 16, pal::WHITE);
        fillEllipse(m, 24, 30, 20, 4, pal::WHITE);
        fillEllipse(m, 24, 46, 20, 2, pal::WHITE);
    });
    // water seen over the curb's lip
    fillEllipse(fig, 24, 30, 16, 2, spoiled ? pal::POISON[0] : pal::NIGHT[1]);
    putPixel(fig, 18, 30, spoiled ? pal::POISON[2] : pal::MAGIC[2]);
    // stone courses on the curb
    for (int y = 34; y < 46; y += 4)
        for (int x = 6 + (y / 4) % 2 * 4; x < 42; x += 8) {
            fillRect(fig, x, y, 1, 3, pal::STONE[0]);
            fillRect(fig, 5, y + 3, 38, 1, pal::STONE[0]);
        }
    if (spoiled) {  // green scum spilling over and a crack
        for (int x = 10; x < 38; x += 3) fillRect(fig, x, 31, 1, 2 + (x * 7) % 5, pal::POISON[1]);
        drawLine(fig, 30, 34, 34, 44, pal::OUTLINE);
        drawLine(fig, 34, 44, 32, 46, pal::OUTLINE);
    }
    addOutline(fig, pal::OUTLINE);
    blit(out, fig, 0, 0);
}

// ---------------------------------------------------------- the dead man

void drawDeadMan(Image& out, bool searched) {
    Image fig = makeImage(out.width, out.height);
    // cloak spread on the ground
    part(fig, pal::CLOTH_BLUE, [](Image& m) { poly(m, {6, 20, 14, 12, 30, 11, 42, 15, 44, 22, 4, 22}); });
    // skull and bones of a long-dead traveller
    part(fig, pal::BONE, [](Image& m) { fillEllipse(m, 9, 15, 4, 4, pal::WHITE); });
    fillRect(fig, 7, 15, 2, 2, pal::OUTLINE);
    putPixel(fig, 11, 15, pal::OUTLINE);
    part(fig, pal::BONE, [](Image& m) {
        fillRect(m, 14, 13, 2, 6, pal::WHITE);  // ribs
        fillRect(m, 17, 13, 2, 6, pal::WHITE);
        fillRect(m, 20, 13, 2, 6, pal::WHITE);
        fillRect(m, 13, 15, 11, 1, pal::WHITE);
        fillRect(m, 24, 16, 14, 2, pal::WHITE);  // leg
        fillRect(m, 12, 19, 10, 2, pal::WHITE);  // arm reaching
    });
    part(fig, pal::STEEL, [](Image& m) { poly(m, {26, 8, 44, 4, 45, 6, 27, 10}); });  // a broken sword
    // the pack: full and strapped, or torn open and empty
    if (!searched) {
        part(fig, pal::LEATHER, [](Image& m) { fillRect(m, 30, 12, 12, 9, pal::WHITE); fillEllipse(m, 36, 12, 6, 3, pal::WHITE); });
        fillRect(fig, 31, 15, 10, 1, pal::LEATHER[0]);
        fillRect(fig, 35, 15, 2, 3, pal::GOLD[2]);
        putPixel(fig, 38, 10, pal::GOLD[3]);  // something glints inside
    } else {
        part(fig, pal::LEATHER, [](Image& m) { poly(m, {29, 21, 31, 15, 41, 14, 44, 21}); });
        fillRect(fig, 32, 17, 8, 3, pal::LEATHER[0]);
    }
    addOutline(fig, pal::OUTLINE);
    blit(out, fig, 0, 0);
}

// ---------------------------------------------------------- the exit flag

void makeFlag(Image& out) {
    Image fig = makeImage(out.width, out.height);
    part(fig, pal::STONE, [](Image& m) { poly(m, {6, 58, 26, 58, 28, 63, 4, 63}); fillRect(m, 10, 54, 12, 4, pal::WHITE); });
    part(fig, pal::WOOD, [](Image& m) { fillRect(m, 14, 4, 3, 51, pal::WHITE); });
    part(fig, pal::GOLD, [](Image& m) { fillCircle(m, 15, 3, 2, pal::WHITE); });
    // the banner blowing to the right, with a gold arrow pointing onward
    part(fig, pal::CLOTH_RED, [](Image& m) { poly(m, {17, 6, 30, 8, 27, 14, 31, 21, 17, 22}); });
    Image mark = makeImage(out.width, out.height);
    fillRect(mark, 19, 13, 5, 2, pal::GOLD[3]);
    for (int j = -3; j <= 3; ++j) fillRect(mark, 24, 14 + j, 3 - std::abs(j), 1, pal::GOLD[2]);
    blit(fig, mark, 0, 0);
    addOutline(fig, pal::OUTLINE);
    blit(out, fig, 0, 0);
}

// -------------------------------------------------------------- the ghost

// A hooded shade in a tattered shroud, painted like the rest of the cast:
// a four-step ramp lit from the upper left, a one-pixel outline, and only
// the rags of its hem thinning into the air. Two cold eyes burn in the
// hood; the sleeves and the hem stream back as it drifts.
void drawGhost(Image& cell, int f) {
    static const int bob[8] = {0, -1, -2, -2, -1, 0, 1, 1};
    const double PI = 3.14159265358979323846;
    int y0 = 8 + bob[f];
    double ph = f * PI / 4;
    Image body = makeImage(cell.width, cell.height);
    // the hood and the shoulders under it
    fillEllipse(body, 25, y0 + 8, 8, 8, pal::WHITE);
    poly(body, {15, y0 + 14, 35, y0 + 14, 38, y0 + 26, 12, y0 + 26});
    // the shroud narrows into a streaming tail, its rags swaying
    for (int y = y0 + 26; y < y0 + 40; ++y) {
        int k = y - (y0 + 26);
        int sway = static_cast<int>(std::lround(2.5 * std::sin(ph + k * 0.35)));
        int left = 12 + k + sway, right = 38 - k / 3 + sway;
        for (int x = left; x <= right; ++x) {
            bool rag = noise(x / 2, 0, 131, 4) == 0 && k > 4;
            if (!rag || k < 8) putPixel(body, x, y, pal::WHITE);
        }
    }
    // the sleeves, reaching forward, their ends frayed
    int reach = static_cast<int>(std::lround(2 * std::sin(ph)));
    poly(body, {33, y0 + 15, 44, y0 + 20 + reach, 43, y0 + 24 + reach, 32, y0 + 21});
    poly(body, {16, y0 + 15, 6, y0 + 22 - reach, 8, y0 + 25 - reach, 18, y0 + 21});
    for (int d = 0; d < 3; ++d) {
        putPixel(body, 44 - d, y0 + 25 + reach + d % 2, pal::WHITE);
        putPixel(body, 7 + d, y0 + 26 - reach + d % 2, pal::WHITE);
    }
    const Rgba ramp[4] = {pal::withAlpha(pal::MAGIC[0], 210), pal::withAlpha(pal::MAGIC[1], 215),
                          pal::withAlpha(pal::MAGIC[2], 220), pal::withAlpha(pal::MAGIC[3], 225)};
    Image fig = makeImage(cell.width, cell.height);
    // lit along the edges facing the upper left, shaded along the others
    for (int y = 0; y < cell.height; ++y)
        for (int x = 0; x < cell.width; ++x) {
            if (!getPixel(body, x, y).a) continue;
            int step = (x - 26) + (y - (y0 + 16)) < -3 ? 2 : 1;  // a diagonal terminator
            if (!getPixel(body, x - 1, y).a || !getPixel(body, x, y - 1).a) step = 3;
            else if (!getPixel(body, x + 1, y).a || !getPixel(body, x, y + 1).a || !getPixel(body, x + 2, y + 1).a) step = 0;
            putPixel(fig, x, y, ramp[step]);
        }
    // folds running down the shroud, in shade
    for (int fx : {20, 27, 33})
        for (int y = y0 + 18; y < y0 + 34; ++y)
            if (getPixel(body, fx + (y - y0) / 8, y).a && noise(fx, y / 3, 132, 3)) putPixel(fig, fx + (y - y0) / 8, y, ramp[0]);
    // the face: a hollow in the hood with two cold points of light
    fillEllipse(fig, 27, y0 + 9, 4, 5, pal::withAlpha(pal::NIGHT[0], 235));
    fillRect(fig, 25, y0 + 8, 1, 2, pal::WHITE);
    fillRect(fig, 29, y0 + 8, 1, 2, pal::WHITE);
    if (f % 4 != 3) {
        putPixel(fig, 24, y0 + 8, pal::MAGIC[3]);
        putPixel(fig, 30, y0 + 8, pal::MAGIC[3]);
    }
    addOutline(fig, pal::withAlpha(pal::OUTLINE, 220));
    // the hem fades out into the air
    for (int y = y0 + 30; y < cell.height; ++y)
        for (int x = 0; x < cell.width; ++x) {
            Rgba c = getPixel(fig, x, y);
            if (!c.a) continue;
            int fade = (y - (y0 + 30)) * 14;
            c.a = static_cast<unsigned char>(std::max(40, c.a - fade));
            putPixel(fig, x, y, c);
        }
    blit(cell, fig, 0, 0);
}

// ---------------------------------------------------------------- chest

// The chest sits at the foot of its tall cell; the lid swings open over
// the first frames and light climbs out of it in the rest.
void drawChest(Image& cell, int f) {
    Image fig = makeImage(cell.width, cell.height);
    const int base = 63, top = 50;
    part(fig, pal::WOOD, [&](Image& m) { fillRect(m, 3, top, 26, base - top, pal::WHITE); });
    for (int x : {3, 14, 25}) fillRect(fig, x, top, 4, base - top, pal::STEEL[1]);  // iron bands
    for (int x : {3, 14, 25}) fillRect(fig, x, top, 1, base - top, pal::STEEL[3]);
    // the lid swings up and back on its rear hinges: seen from the front it
    // first lifts, then shows its underside standing up behind the chest
    int open = std::min(f, 3);  // 0 shut, 1 ajar, 2 half, 3 thrown back
    if (open > 0) {  // the inside, gold catching the light
        fillRect(fig, 4, top - 2, 24, 3, open > 1 ? pal::GOLD[2] : pal::GOLD[0]);
        fillRect(fig, 4, top - 2, 24, 1, pal::WOOD[0]);
        if (open > 1)
            for (int x = 6; x < 26; x += 4) putPixel(fig, x, top - 1, pal::GOLD[3]);
    }
    if (open == 0 || open == 1) {
        int lift = open * 2;
        part(fig, pal::WOOD, [&](Image& m) { poly(m, {2, top - lift, 30, top - lift, 30, top - 7 - lift, 2, top - 7 - lift}); });
        fillRect(fig, 3, top - 6 - lift, 26, 1, pal::STEEL[2]);
        fillRect(fig, 14, top - 3 - lift, 4, 4, pal::GOLD[2]);  // the lock plate
        putPixel(fig, 15, top - 2 - lift, pal::OUTLINE);
    } else {
        // the underside, darker, standing (taller when fully back)
        int h = open == 2 ? 8 : 12;
        part(fig, pal::WOOD, [&](Image& m) { poly(m, {3, top - 2, 29, top - 2, 30 - (3 - open), top - 2 - h, 2 + (3 - open), top - 2 - h}); });
        for (int x : {5, 15, 25}) fillRect(fig, x, top - 1 - h, 2, h - 1, pal::STEEL[0]);
        fillRect(fig, 4, top - 3, 24, 1, pal::WOOD[0]);
    }
    addOutline(fig, pal::OUTLINE);
    blit(cell, fig, 0, 0);
    // light and sparks rising once it stands open
    if (f >= 3)
        for (int s = 0; s < 6; ++s) {
            int x = 8 + (s * 37) % 17, y = top - 6 - (f - 3) * 6 - (s * 11) % 14;
            if (y < 2) continue;
            putPixel(cell, x, y, s % 2 ? pal::GOLD[3] : pal::WHITE);
            if (s % 3 == 0) {
                putPixel(cell, x - 1, y, pal::GOLD[2]);
                putPixel(cell, x + 1, y, pal::GOLD[2]);
                putPixel(cell, x, y - 1, pal::GOLD[2]);
                putPixel(cell, x, y + 1, pal::GOLD[2]);
            }
        }
    if (f >= 4)
        for (int y = top - 14; y < top - 1; ++y)
            for (int x = 6; x < 26; ++x)
                if (bayer4(x, y) < (y - (top - 14)) / 2 && !getPixel(cell, x, y).a) putPixel(cell, x, y, pal::withAlpha(pal::GOLD[3], 110));
}

// --------------------------------------------------------------- coffin

// An upright coffin. Its lid creaks open, a skeleton inside looks out and
// chatters, and the lid falls shut again: frames 0 and 14 are shut.
void drawCoffin(Image& cell, int f) {
    Image fig = makeImage(cell.width, cell.height);
    int open = f <= 4 ? f : f <= 9 ? 4 : std::max(0, 14 - f);  // 0..4
    auto box = [](Image& m, int dx) { poly(m, {8 + dx, 6, 24 + dx, 6, 28 + dx, 18, 24 + dx, 62, 8 + dx, 62, 4 + dx, 18}); };
    part(fig, pal::WOOD, [&](Image& m) { box(m, 0); });
    // inside: dark, and the skeleton while open
    Image inner = makeImage(cell.width, cell.height);
    poly(inner, {10, 9, 22, 9, 25, 18, 22, 59, 10, 59, 7, 18});
    stampMask(fig, inner, pal::PANEL[0], 0, 0);
    if (open >= 2) {
        int jaw = (f >= 5 && f <= 9 && f % 2) ? 1 : 0;
        part(fig, pal::BONE, [&](Image& m) {
            fillRect(m, 15, 22, 3, 24, pal::WHITE);                    // spine
            for (int r = 0; r < 4; ++r) fillRect(m, 10, 26 + r * 4, 13, 2, pal::WHITE);
            fillEllipse(m, 16, 47, 6, 3, pal::WHITE);                  // pelvis
            fillRect(m, 12, 50, 3, 9, pal::WHITE);
            fillRect(m, 18, 50, 3, 9, pal::WHITE);
            fillRect(m, 8, 25, 2, 16, pal::WHITE);                     // arms at its sides
            fillRect(m, 23, 25, 2, 16, pal::WHITE);
        });
        part(fig, pal::BONE, [&](Image& m) { fillEllipse(m, 16, 15, 6, 6, pal::WHITE); });
        fillRect(fig, 12, 14, 3, 3, pal::OUTLINE);
        fillRect(fig, 18, 14, 3, 3, pal::OUTLINE);
        if (f >= 5 && f <= 9) {
            putPixel(fig, 13, 15, pal::FIRE[2]);
            putPixel(fig, 19, 15, pal::FIRE[2]);
        }
        part(fig, pal::BONE, [&](Image& m) { fillRect(m, 13, 20 + jaw, 7, 2, pal::WHITE); });
    }
    // the lid swings toward the viewer on its left hinges: it narrows
    if (open < 4) {
        int w = 20 - open * 5;
        part(fig, pal::WOOD, [&](Image& m) {
            poly(m, {4, 18, 8, 6, 8 + w * 16 / 20, 6, 4 + w * 24 / 20, 18, 8 + w * 16 / 20, 62, 8, 62});
        });
        if (open == 0) {  // the cross on the shut lid
            fillRect(fig, 15, 14, 2, 20, pal::GOLD[1]);
            fillRect(fig, 11, 20, 10, 2, pal::GOLD[1]);
            putPixel(fig, 15, 14, pal::GOLD[3]);
        }
    } else {
        part(fig, pal::WOOD, [&](Image& m) { poly(m, {1, 18, 4, 6, 6, 6, 6, 62, 3, 62}); });
    }
    addOutline(fig, pal::OUTLINE);
    blit(cell, fig, 0, 0);
}

// ------------------------------------------------------------- markers

void markerFrame(Image& out, Rgba c) {
    fillRect(out, 0, 0, out.width, out.height, pal::withAlpha(c, 90));
    outlineRect(out, 0, 0, out.width, out.height, c);
}

void markerGlyph(Image& out, const char* text, Rgba c) {
    drawText(out, out.width / 2 - textWidth(text, 1) / 2 + 1, 4, text, c);
}

}  // namespace

void makeWell(Image& out) { drawWell(out, false); }
void makeWellSpoiled(Image& out) { drawWell(out, true); }
void makeDeadMan(Image& out) { drawDeadMan(out, false); }
void makeDeadManSearched(Image& out) { drawDeadMan(out, true); }
void makeExitFlag(Image& out) { makeFlag(out); }

void makeGhostStill(Image& out) { drawGhost(out, 0); }
void makeGhostSheet(Image& out) {
    for (int f = 0; f < 8; ++f) {
        Image cell = makeImage(48, 48);
        drawGhost(cell, f);
        blit(out, cell, f * 48, 0);
    }
}

void makeChestStill(Image& out) { drawChest(out, 0); }
void makeChestSheet(Image& out) {
    for (int f = 0; f < 8; ++f) {
        Image cell = makeImage(32, 64);
        drawChest(cell, f);
        blit(out, cell, f * 32, 0);
    }
}

void makeCoffinStill(Image& out) { drawCoffin(out, 0); }
void makeCoffinSheet(Image& out) {
    for (int f = 0; f < 15; ++f) {
        Image cell = makeImage(32, 64);
        drawCoffin(cell, f);
        blit(out, cell, f * 32, 0);
    }
}

// Markers: a tinted square with a short sign, in the colour of its kind.
void makeMarkerSpawn(Image& out) { markerFrame(out, pal::POISON[2]); markerGlyph(out, "p", pal::WHITE); }
void makeMarkerAltar(Image& out) { markerFrame(out, pal::POISON[1]); markerGlyph(out, "a", pal::WHITE); }
void makeMarkerCollision(Image& out) {
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x) putPixel(out, x, y, pal::withAlpha(pal::BLOOD[2], (x + y) % 4 < 2 ? 120 : 60));
    outlineRect(out, 0, 0, out.width, out.height, pal::BLOOD[3]);
}
void makeMarkerSkeleton(Image& out) { markerFrame(out, pal::BONE[2]); markerGlyph(out, "s", pal::WHITE); }
void makeMarkerWarrior(Image& out) { markerFrame(out, pal::STEEL[2]); markerGlyph(out, "w", pal::WHITE); }
void makeMarkerArcher(Image& out) { markerFrame(out, pal::CLOTH_GREEN[2]); markerGlyph(out, "a", pal::WHITE); }
void makeMarkerDissenter(Image& out) { markerFrame(out, pal::CLOTH_PURPLE[3]); markerGlyph(out, "d", pal::WHITE); }
void makeMarkerBoss(Image& out) { markerFrame(out, pal::FIRE[1]); markerGlyph(out, "b", pal::WHITE); }
void makeMarkerNpc1(Image& out) { markerFrame(out, pal::CLOTH_BLUE[3]); markerGlyph(out, "1", pal::WHITE); }
void makeMarkerNpc2(Image& out) { markerFrame(out, pal::CLOTH_BLUE[3]); markerGlyph(out, "2", pal::WHITE); }
void makeMarkerNpc3(Image& out) { markerFrame(out, pal::CLOTH_BLUE[3]); markerGlyph(out, "3", pal::WHITE); }
void makeMarkerNpc4(Image& out) { markerFrame(out, pal::CLOTH_BLUE[3]); markerGlyph(out, "4", pal::WHITE); }
void makeMarkerTorch(Image& out) { markerFrame(out, pal::FIRE[2]); markerGlyph(out, "t", pal::WHITE); }
