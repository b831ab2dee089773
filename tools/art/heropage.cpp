// The hero page: a dusk landscape in three bands stacked from the bottom of
// the window, the heroine standing on the lowest, the controls card and the
// continue button.
#include "interface.h"

#include <algorithm>
#include <initializer_list>

#include "paint.h"
#include "palette.h"
#include "text.h"

namespace {

Image maskOf(const Image& like) { return makeImage(like.width, like.height); }

// Dusk: deep blue overhead, warm at the horizon. The top band continues
// the middle band's gradient upward, so the seam never shows.
Rgba duskAt(int y) {  // y: 0 at the top of the upper band, 380 at the bottom of the middle band
    if (y < 190) return mix(pal::NIGHT[0], pal::NIGHT[1], y * 256 / 190);
    if (y < 290) return mix(pal::NIGHT[1], pal::CLOTH_PURPLE[2], (y - 190) * 256 / 100);
    return mix(pal::CLOTH_PURPLE[2], pal::FIRE[2], std::min(256, (y - 290) * 256 / 70));
}

}  // namespace

// "CharacterList_2.png": the sky above the middle band (seen only on tall
// windows), with stars.
void makeHeroSkyTop(Image& out) {
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x) {
            Rgba c = duskAt(y);
            if (noise(x, y, 401, 90) == 0) c = y < 120 ? pal::MAGIC[3] : pal::MAGIC[2];
            putPixel(out, x, y, c);
        }
}

// "CharacterList_1.png": the horizon behind the heroine: the sun gone down
// behind far mountains, a castle on the ridge, dark woods below.
void makeHeroLandscape(Image& out) {
    const int W = out.width, H = out.height;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            Rgba c = duskAt(190 + y);
            if (y < 80 && noise(x, y, 402, 140) == 0) c = pal::MAGIC[2];
            putPixel(out, x, y, c);
        }
    // thin clouds lit from below
    for (int k = 0; k < 7; ++k) {
        int cx = noise(k, 0, 403, W), cy = 70 + noise(k, 1, 403, 50), w = 30 + noise(k, 2, 403, 40);
        fillRect(out, cx - w / 2, cy, w, 2, pal::CLOTH_PURPLE[1]);
        fillRect(out, cx - w / 2 + 4, cy + 2, w - 8, 1, pal::FIRE[1]);
    }
    // the sun's last rim
    fillEllipse(out, W / 2 + 70, 150, 20, 20, pal::FIRE[3]);
    Image far = makeImage(W, H);
    for (int x = 0; x < W; ++x) {
        int top = 132 - 34 * ridgeNoise(x, 48, 404) / 255;
        for (int y = top; y < H; ++y) putPixel(far, x, y, y == top ? pal::CLOTH_PURPLE[2] : pal::CLOTH_PURPLE[1]);
    }
    blit(out, far, 0, 0);
    // castle on the ridge, a silhouette with lit windows
    int cx = 70, base = 150;
    fillRect(out, cx - 30, base - 16, 60, 18, pal::CLOTH_PURPLE[0]);
    for (int t = 0; t < 3; ++t) {
        int tx = cx - 30 + t * 27, th = t == 1 ? 44 : 30;
        fillRect(out, tx, base - th, 8, th, pal::CLOTH_PURPLE[0]);
        for (int j = 0; j < 8; ++j) fillRect(out, tx + 4 - j / 2, base - th - 8 + j, j + 1, 1, pal::CLOTH_PURPLE[0]);
        putPixel(out, tx + 3, base - th + 8, pal::FIRE[3]);
    }
    for (int x = cx - 30; x < cx + 30; x += 4) fillRect(out, x, base - 19, 2, 3, pal::CLOTH_PURPLE[0]);
    putPixel(out, cx - 12, base - 8, pal::FIRE[2]);
    putPixel(out, cx + 10, base - 10, pal::FIRE[2]);
    // nearer hills and woods in the dark
    for (int x = 0; x < W; ++x) {
        int top = 160 - 18 * ridgeNoise(x, 60, 405) / 255;
        for (int y = top; y < H; ++y) putPixel(out, x, y, y == top ? pal::NIGHT[2] : pal::NIGHT[1]);
    }
    for (int x = 0; x < W; x += 3 + noise(x, 0, 406, 4)) {
        int h = 10 + noise(x, 1, 406, 16);
        int b = 178 + noise(x, 2, 406, 6);
        for (int j = 0; j < h; ++j) {
            int hw = (j + 2) / 3;
            fillRect(out, x - hw, b - h + j, 2 * hw + 1, 1, j < 2 ? pal::NIGHT[1] : pal::NIGHT[0]);
        }
    }
    fillRect(out, 0, 184, W, H - 184, pal::NIGHT[0]);
}

// "CharacterList_3.png": the hilltop she stands on: a flagged path across
// the grass, the continue button's place in the middle.
void makeHeroGround(Image& out) {
    const int W = out.width, H = out.height;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            Rgba c = y < 6 ? pal::GRASS[2] : y < 14 ? pal::GRASS[1] : pal::EARTH[1 + (noise(x / 3, y / 2, 407, 5) == 0)];
            if (y >= 14 && noise(x, y, 408, 23) == 0) c = pal::EARTH[0];
            putPixel(out, x, y, c);
        }
    for (int x = 0; x < W; ++x) {
        int tuft = noise(x, 0, 409, 4);
        for (int j = 0; j < tuft; ++j) putPixel(out, x, -j + 1, pal::GRASS[3]);
        putPixel(out, x, 6 + noise(x, 1, 409, 3), pal::GRASS[0]);
        putPixel(out, x, 13 + noise(x, 2, 409, 3), pal::GRASS[0]);
        if (noise(x, 3, 409, 17) == 0) putPixel(out, x, 3 + noise(x, 4, 409, 6), x % 2 ? pal::CLOTH_RED[3] : pal::GOLD[3]);
    }
    // the flagstone dais in the middle
    int cx = W / 2;
    for (int row = 0; row < 4; ++row) {
        int y = 18 + row * 11, half = 34 + row * 6;
        for (int x = cx - half; x < cx + half; x += 12) {
            int w = std::min(11, cx + half - x);
            fillRect(out, x, y, w, 10, pal::STONE[1]);
            fillRect(out, x, y, w, 1, pal::STONE[3]);
            fillRect(out, x, y, 1, 10, pal::STONE[2]);
            fillRect(out, x, y + 9, w, 1, pal::STONE[0]);
        }
    }
    fillRect(out, 0, H - 2, W, 2, pal::EARTH[0]);
}

// "CharacterList_6.png": the heroine at full height, both hands on the
// pommel of her sword, drawn 384 x 716 from this half-size picture. She
// wears what her sprites wear: plumed helm, plate, red tabard and cape,
// auburn hair, the blue shield on her back.
void makeHeroPortrait(Image& out) {
    // She is drawn in a 192 x 358 design space and fitted into the lower
    // part of the picture: the game places the picture so that on a
    // 720-high window only its lower 232 rows show, and she must fit there.
    const int K = 65;  // percent
    auto X = [&](int x) { return 96 + (x - 96) * K / 100; };
    auto Y = [&](int y) { return 356 - (356 - y) * K / 100; };
    auto S = [&](int v) { return std::max(1, v * K / 100); };
    auto poly = [&](Image& m, std::initializer_list<int> pts) {
        int xs[32], ys[32], n = 0;
        for (auto it = pts.begin(); it != pts.end() && n < 32; it += 2) {
            xs[n] = X(*it);
            ys[n] = Y(*(it + 1));
            ++n;
        }
        fillPolygon(m, xs, ys, n, pal::WHITE);
    };
    auto ell = [&](Image& m, int x, int y, int rx, int ry, Rgba c) { fillEllipse(m, X(x), Y(y), S(rx), S(ry), c); };
    auto box = [&](Image& m, int x, int y, int w, int h, Rgba c) { fillRect(m, X(x), Y(y), S(w), S(h), c); };
    auto circ = [&](Image& m, int x, int y, int r, Rgba c) { fillCircle(m, X(x), Y(y), S(r), c); };
    Image fig = makeImage(out.width, out.height);
    auto part = [&](const Rgba* ramp, auto draw) {
        Image m = maskOf(fig);
        draw(m);
        paintPart(fig, m, ramp);
    };
    part(pal::CLOTH_RED, [&](Image& m) {  // cape
        poly(m, {62, 82, 130, 82, 148, 190, 156, 262, 140, 256, 124, 262, 100, 256, 76, 264, 56, 256, 36, 262, 44, 190});
    });
    part(pal::GOLD, [&](Image& m) { poly(m, {28, 96, 68, 96, 68, 152, 48, 180, 28, 152}); });
    part(pal::CLOTH_BLUE, [&](Image& m) { poly(m, {32, 100, 64, 100, 64, 150, 48, 174, 32, 150}); });
    part(pal::HAIR, [&](Image& m) {  // ponytail
        poly(m, {106, 40, 120, 44, 130, 68, 134, 100, 128, 124, 120, 106, 114, 78, 102, 56});
    });
    part(pal::STEEL, [&](Image& m) {
        poly(m, {74, 226, 93, 226, 90, 300, 92, 334, 72, 334, 74, 300});
        poly(m, {100, 226, 119, 226, 120, 300, 122, 334, 102, 334, 102, 300});
    });
    part(pal::STEEL, [&](Image& m) {
        ell(m, 82, 270, 9, 7, pal::WHITE);
        ell(m, 111, 270, 9, 7, pal::WHITE);
    });
    part(pal::LEATHER, [&](Image& m) {
        poly(m, {70, 326, 93, 326, 95, 344, 98, 352, 62, 352, 66, 340});
        poly(m, {100, 326, 123, 326, 127, 342, 132, 352, 98, 352, 100, 340});
    });
    part(pal::CLOTH_RED, [&](Image& m) { poly(m, {70, 150, 122, 150, 134, 240, 116, 236, 96, 246, 76, 236, 58, 240}); });
    part(pal::STEEL, [&](Image& m) { poly(m, {64, 84, 128, 84, 127, 120, 118, 156, 74, 156, 65, 120}); });
    part(pal::LEATHER, [&](Image& m) { box(m, 70, 148, 52, 9, pal::WHITE); });
    part(pal::GOLD, [&](Image& m) { box(m, 90, 147, 12, 11, pal::WHITE); });
    part(pal::STEEL, [&](Image& m) {
        ell(m, 62, 93, 14, 11, pal::WHITE);
        ell(m, 130, 93, 14, 11, pal::WHITE);
    });
    part(pal::STEEL, [&](Image& m) {
        poly(m, {50, 98, 68, 98, 70, 132, 56, 136});
        poly(m, {124, 98, 142, 98, 136, 136, 122, 132});
    });
    // the sword, point to the ground between her feet
    part(pal::STEEL, [&](Image& m) { poly(m, {93, 184, 100, 184, 100, 338, 96, 348, 92, 338}); });
    part(pal::GOLD, [&](Image& m) { box(m, 74, 177, 45, 7, pal::WHITE); });
    part(pal::LEATHER, [&](Image& m) { box(m, 92, 160, 9, 18, pal::WHITE); });
    part(pal::GOLD, [&](Image& m) { circ(m, 96, 157, 5, pal::WHITE); });
    part(pal::STEEL, [&](Image& m) {
        poly(m, {54, 132, 70, 128, 96, 160, 88, 174});
        poly(m, {122, 128, 138, 132, 106, 174, 97, 160});
    });
    part(pal::LEATHER, [&](Image& m) {
        ell(m, 90, 168, 8, 6, pal::WHITE);
        ell(m, 103, 168, 8, 6, pal::WHITE);
    });
    part(pal::STEEL, [&](Image& m) { box(m, 84, 64, 25, 18, pal::WHITE); });  // gorget
    part(pal::SKIN, [&](Image& m) { ell(m, 96, 50, 14, 17, pal::WHITE); });
    part(pal::HAIR, [&](Image& m) { poly(m, {80, 36, 106, 32, 112, 44, 98, 40, 86, 48}); });
    part(pal::STEEL, [&](Image& m) {  // open-faced helm with cheek guards
        ell(m, 96, 34, 18, 15, pal::WHITE);
        box(m, 78, 34, 37, 6, pal::WHITE);
        box(m, 78, 34, 7, 26, pal::WHITE);
        box(m, 108, 34, 7, 26, pal::WHITE);
        ell(m, 96, 50, 11, 12, CLEAR);
        box(m, 85, 40, 23, 5, CLEAR);
    });
    part(pal::CLOTH_RED, [&](Image& m) {  // plume
        poly(m, {88, 22, 96, 6, 110, 0, 126, 6, 136, 22, 132, 34, 124, 18, 110, 12, 102, 14, 98, 24});
    });
    // face
    fillRect(fig, X(88), Y(50), 2, 2, pal::OUTLINE);
    fillRect(fig, X(102), Y(50), 2, 2, pal::OUTLINE);
    putPixel(fig, X(88), Y(50), pal::CLOTH_BLUE[2]);
    putPixel(fig, X(102), Y(50), pal::CLOTH_BLUE[2]);
    fillRect(fig, X(87), Y(47) - 1, 3, 1, pal::HAIR[0]);
    fillRect(fig, X(101), Y(47) - 1, 3, 1, pal::HAIR[0]);
    fillRect(fig, X(96), Y(53), 1, 2, pal::SKIN[1]);
    fillRect(fig, X(94), Y(60), 3, 1, pal::SKIN[0]);
    // tabard trim and the gold stripe down its front
    for (int y = Y(158); y < Y(242); ++y) putPixel(fig, X(96), y, pal::GOLD[2]);
    for (int x = X(60); x < X(134); ++x)
        for (int y = Y(232); y < Y(248); ++y)
            if (getPixel(fig, x, y) != pal::OUTLINE && getPixel(fig, x, y + 1) == CLEAR &&
                getPixel(fig, x, y).a && getPixel(fig, x, y) == pal::CLOTH_RED[1])
                putPixel(fig, x, y, pal::GOLD[1]);
    addOutline(fig, pal::OUTLINE);
    // a shadow on the stones under her feet
    fillEllipse(out, 97, 355, 30, 2, pal::withAlpha(pal::OUTLINE, 120));
    blit(out, fig, 0, 0);
}

// "CharacterList_4.png": the continue button, a gold ring with an arrow.
void drawRoundButton(Image& out, bool forward) {
    const int c = out.width / 2, r = out.width / 2 - 2;
    Image m = makeImage(out.width, out.height);
    fillCircle(m, c, c, r, pal::GOLD[1]);
    ringEllipse(m, c - 1, c - 1, r - 1, r - 1, 2, pal::GOLD[3]);
    ringEllipse(m, c + 1, c + 1, r - 1, r - 1, 1, pal::GOLD[0]);
    fillCircle(m, c, c, r - 6, pal::OUTLINE);
    fillCircle(m, c, c, r - 7, pal::PANEL[2]);
    fillEllipse(m, c + 2, c + 3, r - 10, r - 10, pal::PANEL[1]);
    int dir = forward ? 1 : -1;
    for (int j = -12; j <= 12; ++j) {
        int len = 12 - (j < 0 ? -j : j);
        for (int i = 0; i <= len; ++i) putPixel(m, c + dir * (i + 2), c + j, j < 0 ? pal::GOLD[3] : pal::GOLD[2]);
    }
    fillRect(m, forward ? c - 14 : c - 2, c - 5, 16, 10, pal::GOLD[2]);
    fillRect(m, forward ? c - 14 : c - 2, c - 5, 16, 2, pal::GOLD[3]);
    addOutline(m, pal::OUTLINE);
    blit(out, m, 0, 0);
}

void makeContinueRound(Image& out) { drawRoundButton(out, true); }
void makeBackRound(Image& out) { drawRoundButton(out, false); }

// The controls cards of the hero page: a frame with a rule under the title.
// The game writes the title and the lines itself, since the keys can be
// rebound; the English card is drawn 328 x 380, the Russian one 328 x 358.
namespace {

void controlsCard(Image& out, bool) {
    const int W = out.width, H = out.height;
    fillRect(out, 0, 0, W, H, pal::withAlpha(pal::PANEL[0], 220));
    ornateFrame(out, 0, 0, W, H);
    fillRect(out, 12, 20, W - 24, 1, pal::GOLD[1]);
}

}  // namespace

void makeTutorialEnglish(Image& out) { controlsCard(out, false); }
void makeTutorialRussian(Image& out) { controlsCard(out, true); }
