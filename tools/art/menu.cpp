// The title menu: the hall behind it, the animated crest, the torches, the
// button plates and the character button.
#include "interface.h"

#include <algorithm>

#include "paint.h"
#include "palette.h"
#include "text.h"

namespace {

const Rgba HALL[4] = {{18, 16, 26, 255}, {30, 27, 40, 255}, {44, 40, 56, 255}, {62, 58, 76, 255}};

// Dark dressed stone, only the upper-left edge of each block catching light.
void hallStone(Image& img, int x0, int y0, int w, int h, const Rgba* ramp, int seed) {
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x) {
            int row = (y - y0) / 10, off = (row % 2) * 9;
            int bx = (x - x0 + off) % 18, by = (y - y0) % 10;
            Rgba c = noise((x - x0 + off) / 18, row, seed, 4) == 0 ? ramp[2] : ramp[1];
            if (bx == 0 || by == 0) c = ramp[0];
            else if (by == 1 || bx == 1) c = ramp[3];
            putPixel(img, x, y, c);
        }
}

void pillar(Image& img, int x, int w, int top, int bottom) {
    for (int y = top; y < bottom; ++y)
        for (int i = 0; i < w; ++i) {
            int rel = i * 100 / w;
            Rgba c = rel < 15 ? pal::STONE[2] : rel < 30 ? pal::STONE[1] : rel < 80 ? HALL[3] : HALL[1];
            if (i == 0) c = pal::STONE[3];
            if (i == w - 1) c = pal::OUTLINE;
            if ((i == w / 3 || i == 2 * w / 3) && y % 2 == 0) c = HALL[1];  // fluting
            putPixel(img, x + i, y, c);
        }
    // capital and base
    for (int k = 0; k < 2; ++k) {
        int y = k == 0 ? top : bottom - 8;
        fillRect(img, x - 4, y, w + 8, 8, pal::STONE[1]);
        fillRect(img, x - 4, y, w + 8, 2, pal::STONE[3]);
        fillRect(img, x - 4, y + 6, w + 8, 2, pal::OUTLINE);
    }
}

void hangingBanner(Image& img, int x, int top, int w, int h, const Rgba* cloth) {
    fillRect(img, x - 3, top, w + 6, 3, pal::GOLD[1]);
    fillRect(img, x - 3, top, w + 6, 1, pal::GOLD[3]);
    for (int j = 3; j < h; ++j) {
        int point = j - (h - w / 2);
        for (int i = 0; i < w; ++i) {
            if (point > 0 && (i < point || i >= w - point)) continue;
            Rgba c = cloth[i < 2 ? 3 : i < w / 3 ? 2 : i < w - 3 ? 1 : 0];
            if (i == w / 2 && j > 10 && j < h - w / 2 - 6) c = pal::GOLD[2];  // stitched line
            putPixel(img, x + i, top + j, c);
        }
    }
    // a sword charge
    int cx = x + w / 2;
    fillRect(img, cx - 3, top + 18, 7, 2, pal::GOLD[3]);
    fillRect(img, cx - 1, top + 12, 2, 26, pal::STEEL[3]);
    fillRect(img, cx, top + 12, 1, 26, pal::STEEL[1]);
}

void archWindow(Image& img, int cx, int top, int w, int h) {
    Image hole = makeImage(img.width, img.height);
    fillRect(hole, cx - w / 2, top + w / 2, w, h - w / 2, pal::WHITE);
    fillEllipse(hole, cx, top + w / 2, w / 2, w / 2, pal::WHITE);
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) {
            if (!getPixel(hole, x, y).a) continue;
            int t = (y - top) * 256 / h;
            Rgba c = mix(pal::NIGHT[0], pal::NIGHT[2], t);
            if (noise(x, y, 301, 60) == 0) c = pal::MAGIC[3];  // stars
            putPixel(img, x, y, c);
        }
    fillCircle(img, cx + w / 5, top + w / 2, w / 6, pal::PARCHMENT[3]);  // the moon
    fillCircle(img, cx + w / 5 + 3, top + w / 2 - 2, w / 6 - 1, pal::PARCHMENT[2]);
    fillCircle(img, cx + w / 5 + 4, top + w / 2 - 3, w / 6 - 2, pal::PARCHMENT[3]);
    // lead mullions
    fillRect(img, cx - 1, top, 2, h, pal::OUTLINE);
    fillRect(img, cx - w / 2, top + h / 2, w, 2, pal::OUTLINE);
    Image rim = hole;
    addOutlineThick(rim, pal::STONE[2], 3);
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x)
            if (getPixel(rim, x, y).a && !getPixel(hole, x, y).a) putPixel(img, x, y, x < cx ? pal::STONE[2] : pal::STONE[0]);
}

// Laid out for two screens at once: at 1280 x 720 only columns 80..400 and
// rows 0..180 of this 480 x 270 picture show (it is drawn at its own size,
// centred at the top), at 1920 x 1080 all of it. The middle is a dark niche
// for the crest; windows and banners flank it; the floor shows only on the
// larger screen.
void hallScene(Image& img) {
    const int W = img.width, H = img.height, floorY = 204, mid = W / 2;
    hallStone(img, 0, 0, W, floorY, HALL, 311);
    // the niche: a deep arched recess, darker toward its back
    Image niche = makeImage(W, H);
    fillRect(niche, mid - 96, 90, 192, floorY - 90, pal::WHITE);
    fillEllipse(niche, mid, 96, 96, 92, pal::WHITE);
    Image rim = niche;
    addOutlineThick(rim, pal::WHITE, 4);
    for (int y = 0; y < floorY; ++y)
        for (int x = 0; x < W; ++x) {
            if (getPixel(niche, x, y).a) {
                int d = std::min(x - (mid - 96), mid + 96 - x);
                Rgba c = d < 6 ? HALL[1] : HALL[0];
                if (d >= 6 && d < 14 && bayer4(x, y) < 14 - d) c = HALL[1];
                putPixel(img, x, y, c);
            } else if (getPixel(rim, x, y).a) {
                putPixel(img, x, y, x < mid ? pal::STONE[2] : pal::STONE[0]);
            }
        }
    // vaulting shadow at the top
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < W; ++x)
            if (bayer4(x, y) < 16 - y * 16 / 30) putPixel(img, x, y, HALL[0]);
    // The menu's buttons stand in a column at the right edge of the window
    // (columns 327..397 at 1280 x 720, 407..477 at 1920 x 1080, rows 7..100
    // with the settings page's longer list): the window and the banners
    // stay left of the niche and the right wall is bare, darker stone,
    // so nothing of the art shows through or around the plates.
    archWindow(img, 96, 40, 40, 110);
    pillar(img, 36, 18, 0, floorY);
    hangingBanner(img, mid - 122, 26, 22, 110, pal::CLOTH_RED);
    hangingBanner(img, 30, 30, 16, 80, pal::CLOTH_BLUE);
    for (int y = 0; y < 171; ++y)
        for (int x = mid + 104; x < W; ++x)
            if (bayer4(x, y) < 6) putPixel(img, x, y, HALL[0]);
    // oak wainscot along the foot of the wall
    for (int y = 172; y < floorY; ++y)
        for (int x = 0; x < W; ++x) {
            if (getPixel(niche, x, y).a) continue;
            int px = x % 24, py = y - 172;
            Rgba c = pal::WOOD[1];
            if (py == 0 || py == floorY - 173) c = pal::WOOD[3];
            else if (px == 0 || py == 2) c = pal::WOOD[0];
            else if (px == 1 || py == 3) c = pal::WOOD[2];
            putPixel(img, x, y, c);
        }
    fillRect(img, 0, 171, W, 1, pal::OUTLINE);
    // floor: flags in perspective rows, a carpet running to the viewer
    for (int y = floorY; y < H; ++y) {
        int row = y - floorY;
        for (int x = 0; x < W; ++x) {
            int cell = 12 + row / 2;
            Rgba c = ((x - mid + 1000 * cell) / cell + row / 6) % 2 ? HALL[2] : HALL[1];
            if (row % 6 == 0) c = HALL[0];
            putPixel(img, x, y, c);
        }
        int half = 40 + row * 2;
        for (int x = mid - half; x < mid + half; ++x) {
            int edge = std::min(x - (mid - half), mid + half - 1 - x);
            Rgba c = edge < 3 ? pal::GOLD[edge == 0 ? 0 : 1] : (row < 2 ? pal::CLOTH_RED[2] : pal::CLOTH_RED[1]);
            // a woven border a little inside the gold edge, and lozenges down the middle
            int span = 6 + row / 4;
            if (edge == span) c = pal::CLOTH_RED[0];
            int d = std::abs(x - mid) * 12 / (half / 3 + 1) + (row % 16 < 8 ? row % 8 : 8 - row % 8) * 0;
            if (edge > span + 2 && (std::abs(x - mid) + std::abs((row % 18) - 9) * (half / 40 + 1)) < half / 8 + 2)
                c = pal::CLOTH_RED[3];
            (void)d;
            putPixel(img, x, y, c);
        }
    }
    fillRect(img, 0, floorY, W, 2, HALL[3]);
    // the dais under the crest
    fillRect(img, mid - 70, floorY - 6, 140, 6, pal::STONE[1]);
    fillRect(img, mid - 70, floorY - 6, 140, 1, pal::STONE[3]);
    fillRect(img, mid - 70, floorY - 1, 140, 1, pal::OUTLINE);
}

// The crest: a gilded ring of runes round a shield with a sword, wreathed
// in shadow. One light runs round the ring, four sparks circle outside it
// and the heart gem breathes. The emblem is the crest without its sparks,
// centred in `cell`; it is also the game's icon.
// Point k of 16 round the crest's centre (c, c) at the given radius.
void crestPoint(int c, int k, int radius, int& x, int& y) {
    static const int cosT[16] = {100, 92, 71, 38, 0, -38, -71, -92, -100, -92, -71, -38, 0, 38, 71, 92};
    x = c + cosT[k % 16] * radius / 100;
    y = c + cosT[(k + 12) % 16] * radius / 100;
}

void drawCrestEmblem(Image& cell, int frame) {
    const int c = cell.width / 2, r = 60;
    auto at = [&](int k, int radius, int& x, int& y) { crestPoint(c, k, radius, x, y); };
    Image m = makeImage(cell.width, cell.height);
    // ring
    fillCircle(m, c, c, r, pal::GOLD[1]);
    ringEllipse(m, c, c, r, r, 2, pal::GOLD[0]);
    ringEllipse(m, c - 1, c - 1, r - 1, r - 1, 1, pal::GOLD[3]);
    fillCircle(m, c, c, r - 10, pal::OUTLINE);
    fillCircle(m, c, c, r - 11, pal::NIGHT[1]);
    fillEllipse(m, c + 3, c + 4, r - 16, r - 16, pal::NIGHT[0]);
    for (int k = 0; k < 16; ++k) {
        int rx, ry;
        at(k, r - 5, rx, ry);
        int dist = (k - frame + 16) % 16;
        Rgba col = dist == 0 ? pal::MAGIC[3] : dist == 1 ? pal::MAGIC[2] : dist == 2 ? pal::MAGIC[1] : pal::GOLD[0];
        fillRect(m, rx - 1, ry - 1, 3, 3, col);
        if (dist == 0) putPixel(m, rx, ry, pal::WHITE);
    }
    // heater shield
    int sw = 56, top = c - 30, shoulder = c + 6, tip = c + 38;
    for (int y = top; y <= tip; ++y) {
        int hw = y < shoulder ? sw / 2 : (sw / 2) * (tip - y) / (tip - shoulder);
        for (int x = c - hw; x <= c + hw; ++x) {
            Rgba col = x < c ? pal::CLOTH_BLUE[2] : pal::CLOTH_BLUE[1];
            if ((x - c) * (x - c) + (y - top - 20) * (y - top - 20) < 40) col = x < c ? pal::CLOTH_BLUE[3] : pal::CLOTH_BLUE[2];
            if (x <= c - hw + 1 || y <= top + 1) col = pal::GOLD[3];
            else if (x >= c + hw - 1 || y >= tip - 1) col = pal::GOLD[0];
            putPixel(m, x, y, col);
        }
    }
    // the sword, point down, over the shield
    fillRect(m, c - 2, top - 18, 5, 70, pal::STEEL[2]);
    fillRect(m, c - 2, top - 18, 1, 70, pal::STEEL[3]);
    fillRect(m, c + 2, top - 18, 1, 70, pal::STEEL[0]);
    fillRect(m, c - 1, top + 52, 3, 3, pal::STEEL[1]);
    fillRect(m, c - 13, top + 2, 27, 4, pal::GOLD[2]);
    fillRect(m, c - 13, top + 2, 27, 1, pal::GOLD[3]);
    fillRect(m, c - 2, top - 8, 5, 10, pal::LEATHER[1]);
    fillCircle(m, c, top - 20, 4, pal::GOLD[2]);
    putPixel(m, c - 1, top - 22, pal::GOLD[3]);
    // the heart gem breathes
    int phase = frame < 8 ? frame : 16 - frame;  // 0..8
    int gy = c + 14;
    fillCircle(m, c, gy, 5, pal::CLOTH_RED[1]);
    fillCircle(m, c - 1, gy - 1, 3, phase > 4 ? pal::CLOTH_RED[3] : pal::CLOTH_RED[2]);
    putPixel(m, c - 2, gy - 2, pal::WHITE);
    addOutline(m, pal::OUTLINE);
    blit(cell, m, 0, 0);
    if (phase > 2) ringEllipse(cell, c, gy, 6 + phase / 2, 6 + phase / 2, 1, pal::withAlpha(pal::MAGIC[3], 90 + phase * 15));
}

void drawCrest(Image& cell, int frame) {
    drawCrestEmblem(cell, frame);
    const int c = cell.width / 2, r = 60;
    auto at = [&](int k, int radius, int& x, int& y) { crestPoint(c, k, radius, x, y); };
    // four sparks wheel round outside the ring, a step per frame
    for (int s = 0; s < 4; ++s) {
        int x, y;
        at(frame + s * 4, r + 16, x, y);
        int len = s % 2 ? 2 : 3;
        fillRect(cell, x - len, y, 2 * len + 1, 1, pal::MAGIC[2]);
        fillRect(cell, x, y - len, 1, 2 * len + 1, pal::MAGIC[2]);
        putPixel(cell, x, y, pal::WHITE);
    }
}

}  // namespace

// The game's icon at one size of the desktop's icon theme. From 128 pixels
// up it is the title menu's emblem at its own pixels (256 doubles them, as
// the game magnifies its art); below that, shrinking would smear the pixel
// art, so the same ring, shield, sword and gem are laid out anew at the
// size, in the emblem's proportions (its ring radius is 60).
Image makeIcon(int size) {
    if (size >= 128) {
        Image cell = makeImage(128, 128);
        drawCrestEmblem(cell, 0);
        return size >= 256 ? scaleNearest(cell, size / 128) : cell;
    }
    Image m = makeImage(size, size);
    const int c = size / 2, r = size / 2 - 2;
    auto at = [&](int crestUnits) { return (crestUnits * r + (crestUnits >= 0 ? 30 : -30)) / 60; };
    const bool detailed = size >= 24;
    // r*r + r rather than r*r: no lone pixel sticks out at the four poles
    auto disc = [&](int radius, Rgba col) {
        for (int y = -radius; y <= radius; ++y)
            for (int x = -radius; x <= radius; ++x)
                if (x * x + y * y <= radius * radius + radius) putPixel(m, c + x, c + y, col);
    };
    disc(r, pal::GOLD[1]);
    if (size >= 32) ringEllipse(m, c - 1, c - 1, r - 1, r - 1, 1, pal::GOLD[3]);
    disc(r - std::max(1, at(10)), pal::NIGHT[1]);
    int halfWidth = at(28), top = c + at(-30), shoulder = c + at(6), tip = c + at(38);
    for (int y = top; y <= tip; ++y) {
        int hw = y < shoulder ? halfWidth : halfWidth * (tip - y) / std::max(1, tip - shoulder);
        for (int x = c - hw; x <= c + hw; ++x) {
            Rgba col = x < c ? pal::CLOTH_BLUE[2] : pal::CLOTH_BLUE[1];
            if (detailed && (x == c - hw || y == top))
                col = pal::GOLD[3];
            else if (detailed && (x == c + hw || y == tip))
                col = pal::GOLD[0];
            putPixel(m, x, y, col);
        }
    }
    int blade = std::max(1, at(5)), bladeTop = c + at(-46);
    fillRect(m, c - blade / 2, bladeTop, blade, c + at(22) - bladeTop, pal::STEEL[2]);
    if (blade >= 3) fillRect(m, c - blade / 2, bladeTop, 1, c + at(22) - bladeTop, pal::STEEL[3]);
    fillRect(m, c - at(13), c + at(-28), 2 * at(13) + 1, std::max(1, at(4)), pal::GOLD[2]);
    if (detailed) fillCircle(m, c, c + at(-50), std::max(1, at(4)), pal::GOLD[2]);
    if (detailed)
        fillCircle(m, c, c + at(14), std::max(1, at(5)), pal::CLOTH_RED[1]);
    else
        putPixel(m, c, c + at(14), pal::CLOTH_RED[2]);
    addOutline(m, pal::OUTLINE);
    return m;
}

// "Res/Textures/art.png" is drawn at its own size centred at the top, and
// also stretched under itself over the whole window: a 1920 x 1080 picture
// of 4 x 4 pixels.
void makeMenuArt(Image& out) {
    Image small = makeImage(480, 270);
    hallScene(small);
    out = scaleNearest(small, 4);
}

void makeMenuBackdrop(Image& out) { hallScene(out); }

void makeMenuCrest(Image& out) {
    for (int f = 0; f < 16; ++f) {
        Image cell = makeImage(175, 175);
        drawCrest(cell, f);
        blit(out, cell, f * 175, 0);
    }
}

// Torch on an iron bracket; the flame's tongues shift from frame to frame.
void drawTorchCell(Image& cell, int f) {
    const int c = cell.width / 2;
    Image m = makeImage(cell.width, cell.height);
    // bracket and shaft
    fillRect(m, c - 4, 30, 8, 26, pal::WOOD[1]);
    fillRect(m, c - 4, 30, 2, 26, pal::WOOD[2]);
    fillRect(m, c + 3, 30, 1, 26, pal::WOOD[0]);
    // the iron cup the fire sits in
    for (int y = 26; y < 34; ++y) fillRect(m, c - 10 + (y - 26) / 2, y, 21 - (y - 26), 1, pal::STEEL[y == 26 ? 3 : 1]);
    fillRect(m, c - 10, 26, 2, 2, pal::STEEL[2]);
    fillRect(m, c - 5, 44, 10, 3, pal::STEEL[0]);
    fillRect(m, c - 1, 47, 3, 10, pal::STEEL[0]);
    fillRect(m, c - 7, 56, 14, 5, pal::STEEL[1]);
    fillRect(m, c - 7, 56, 14, 1, pal::STEEL[2]);
    addOutline(m, pal::OUTLINE);
    // the flame: stacked tongues whose lean and height follow the frame
    static const int lean[8] = {0, 1, 2, 1, 0, -1, -2, -1};
    static const int tall[8] = {0, 2, 1, 3, 1, 0, 2, 1};
    int top = 6 - tall[f];
    for (int y = top; y < 28; ++y) {
        int t = (y - top) * 100 / (28 - top);
        int hw = 1 + t * 10 / 100 - (t > 80 ? (t - 80) / 6 : 0);
        int x0 = c + lean[f] * (100 - t) / 60;
        for (int i = -hw; i <= hw; ++i) {
            int inner = hw - (i < 0 ? -i : i);
            Rgba col = inner > 4 && t > 40 ? pal::FIRE[3] : inner > 1 && t > 20 ? pal::FIRE[2] : pal::FIRE[1];
            if (inner == 0) col = pal::FIRE[0];
            putPixel(m, x0 + i, y, col);
        }
    }
    // sparks
    for (int s = 0; s < 3; ++s) {
        int y = 2 + (f * 3 + s * 5) % 14, x = c + ((f + s * 3) % 7) - 3;
        putPixel(m, x, y, pal::FIRE[s == 0 ? 3 : 2]);
    }
    // a hard-edged halo of warm light, two steps
    for (int j = -30; j <= 30; ++j)
        for (int i = -30; i <= 30; ++i) {
            int d = i * i + j * j;
            if (d > 30 * 30) continue;
            uint8_t a = d < 18 * 18 ? 70 : 34;
            if (getPixel(cell, c + i, 22 + j).a == 0) putPixel(cell, c + i, 22 + j, pal::withAlpha(pal::FIRE[2], a));
        }
    blit(cell, m, 0, 0);
}

void makeTorch(Image& out) {
    for (int f = 0; f < 8; ++f) {
        Image cell = makeImage(64, 64);
        drawTorchCell(cell, f);
        blit(out, cell, f * 64, 0);
    }
}

// The menu button plate: the game writes the label over it, so it carries
// no text of its own. Dark enough for white lettering, framed in gold.
void drawButtonPlate(Image& out, bool lit) {
    const int w = out.width, h = out.height;
    fillRect(out, 2, 2, w - 4, h - 4, pal::OUTLINE);
    bandedRect(out, 3, 3, w - 6, h - 6, pal::PANEL, 1, lit ? 3 : 2);
    fillRect(out, 4, 4, w - 8, 1, lit ? pal::GOLD[2] : pal::PANEL[3]);
    fillRect(out, 4, h - 5, w - 8, 1, pal::PANEL[0]);
    outlineRect(out, 0, 0, w, h, pal::OUTLINE);
    outlineRect(out, 1, 1, w - 2, h - 2, pal::GOLD[1]);
    fillRect(out, 1, 1, w - 2, 1, pal::GOLD[3]);
    fillRect(out, 1, 1, 1, h - 2, pal::GOLD[2]);
    fillRect(out, 1, h - 2, w - 2, 1, pal::GOLD[0]);
    // a small diamond at each end, clear of the longest labels
    for (int side = 0; side < 2; ++side) {
        int x = side ? w - 8 : 7, y = h / 2;
        for (int j = -3; j <= 3; ++j) {
            int hw = 3 - (j < 0 ? -j : j);
            fillRect(out, x - hw, y + j, 2 * hw + 1, 1, j < 0 ? pal::GOLD[3] : pal::GOLD[1]);
        }
        putPixel(out, x, y, pal::OUTLINE);
    }
}

void makeMenuButton(Image& out) { drawButtonPlate(out, false); }
void makeMenuButtonLit(Image& out) { drawButtonPlate(out, true); }

// Small framed panels the game keeps for windows of its own.
void makeSmallWindow(Image& out) {
    bevelPanel(out, 0, 0, out.width, out.height, pal::PANEL);
    ornateFrame(out, 0, 0, out.width, out.height);
}

// "Res/interface/menu_2.png": the character button's frame, 96 x 96.
void makeCharacterButton(Image& out) {
    const int w = out.width;
    fillCircle(out, w / 2, w / 2, w / 2 - 1, pal::OUTLINE);
    fillCircle(out, w / 2, w / 2, w / 2 - 2, pal::GOLD[1]);
    ringEllipse(out, w / 2 - 1, w / 2 - 1, w / 2 - 2, w / 2 - 2, 1, pal::GOLD[3]);
    fillCircle(out, w / 2, w / 2, w / 2 - 5, pal::OUTLINE);
    fillCircle(out, w / 2, w / 2, w / 2 - 6, pal::PANEL[1]);
    fillEllipse(out, w / 2 + 2, w / 2 + 3, w / 2 - 9, w / 2 - 9, pal::PANEL[0]);
}

// "Res/interface/inv.png", the helm that pulses on the character button.
void makeCharacterIcon(Image& out) {
    Image m = makeImage(out.width, out.height);
    const int c = out.width / 2;
    fillEllipse(m, c, 13, 11, 11, pal::STEEL[1]);
    fillRect(m, c - 11, 13, 23, 12, pal::STEEL[1]);
    fillEllipse(m, c - 3, 9, 6, 6, pal::STEEL[2]);
    fillRect(m, c - 10, 12, 3, 12, pal::STEEL[2]);
    fillRect(m, c - 8, 4, 2, 4, pal::STEEL[3]);
    fillRect(m, c + 8, 13, 3, 12, pal::STEEL[0]);
    // eye slit and breaths
    fillRect(m, c - 8, 14, 17, 3, pal::OUTLINE);
    for (int k = 0; k < 3; ++k) fillRect(m, c + 2 + k * 3, 20, 1, 3, pal::OUTLINE);
    // crest plume
    for (int y = 0; y < 8; ++y) fillRect(m, c - 2 + y / 3, y - 1, 4, 1, pal::CLOTH_RED[y < 3 ? 3 : 2]);
    // gorget
    fillRect(m, c - 9, 25, 19, 4, pal::GOLD[1]);
    fillRect(m, c - 9, 25, 19, 1, pal::GOLD[3]);
    addOutline(m, pal::OUTLINE);
    blit(out, m, 0, 1);
}
