// The location map and its marks, and the little preview pictures of each
// location (cut from the location's own backdrop, so they agree with it).
#include "interface.h"

#include <algorithm>
#include <string>

#include "paint.h"
#include "palette.h"

namespace {

const Rgba INK = {74, 46, 32, 255};
const Rgba SEA[4] = {{110, 128, 136, 255}, {136, 154, 152, 255}, {160, 174, 164, 255}, {186, 194, 174, 255}};

void inkPine(Image& img, int x, int y) {
    for (int j = 0; j < 6; ++j) fillRect(img, x - j / 2, y + j, j + 1, 1, j == 5 ? INK : pal::CLOTH_GREEN[j < 3 ? 2 : 1]);
    putPixel(img, x, y + 6, INK);
}

void inkMountain(Image& img, int x, int y, int h) {
    for (int j = 0; j < h; ++j) {
        putPixel(img, x - j, y + j, INK);
        putPixel(img, x + j, y + j, INK);
        for (int i = 1; i < j; i += 2) putPixel(img, x + j - i, y + j, pal::PARCHMENT[1]);  // hatched shadow side
        if (j < h / 3) putPixel(img, x, y + j, pal::PARCHMENT[3]);
    }
}

void compass(Image& img, int cx, int cy, int r) {
    ringEllipse(img, cx, cy, r, r, 1, INK);
    ringEllipse(img, cx, cy, r - 3, r - 3, 1, pal::PARCHMENT[1]);
    for (int k = 0; k < 4; ++k) {
        int dx = k == 0 ? 0 : k == 1 ? 1 : k == 2 ? 0 : -1, dy = k == 0 ? -1 : k == 1 ? 0 : k == 2 ? 1 : 0;
        for (int t = 0; t < r + 4; ++t) {
            int w = (r + 4 - t) / 5;
            for (int s = -w; s <= w; ++s) {
                int px = cx + dx * t + (dy ? s : 0), py = cy + dy * t + (dx ? s : 0);
                putPixel(img, px, py, (s < 0) == (k < 2) ? pal::CLOTH_RED[1] : INK);
            }
        }
    }
    fillCircle(img, cx, cy, 2, pal::GOLD[2]);
    // the north mark
    fillRect(img, cx - 2, cy - r - 10, 1, 5, INK);
    fillRect(img, cx + 2, cy - r - 10, 1, 5, INK);
    for (int j = 0; j < 5; ++j) putPixel(img, cx - 2 + j, cy - r - 10 + j, INK);
}

}  // namespace

// "location_map_1.png", drawn 1120 x 728: the country on an old parchment.
// The points the game puts on it (in the picture's own half-size pixels):
// the forest roads in the lower right, the castle on the northern heights,
// the boss's pit below it and the city in the middle.
void makeLocationMap(Image& out) {
    const int W = out.width, H = out.height;
    // parchment, stained toward the edges
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            int edge = std::min(std::min(x, W - 1 - x), std::min(y, H - 1 - y));
            // blotches from two crossing noises, darker toward the worn edges
            int blot = (valueNoise1(x, 37, 501) + valueNoise1(y, 29, 511) + valueNoise1(x + 3 * y, 53, 512)) / 3;
            int step = 3;
            if (blot > 150 || edge < 8) step = 2;
            if (blot > 150 && bayer4(x, y) < (blot - 150) / 6) step = 2;
            if (edge < 4 || (edge < 10 && noise(x, y, 502, 3) == 0)) step = 1;
            putPixel(out, x, y, pal::PARCHMENT[step]);
        }
    // the sea to the west, with its coast inked and wave marks
    std::vector<int> coast(H);
    for (int y = 0; y < H; ++y) coast[y] = 150 + 60 * ridgeNoise(y, 70, 503) / 255 - (y > 250 ? (y - 250) / 2 : 0);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < coast[y]; ++x) {
            int d = coast[y] - x;
            putPixel(out, x, y, SEA[d < 4 ? 3 : d < 10 ? 2 : 1]);
        }
    for (int y = 1; y < H; ++y) {
        int a = coast[y - 1], b = coast[y];
        for (int x = std::min(a, b); x <= std::max(a, b); ++x) putPixel(out, x, y, INK);
    }
    for (int k = 0; k < 40; ++k) {
        int x = 14 + noise(k, 0, 504, 120), y = 14 + noise(k, 1, 504, H - 28);
        if (x + 8 < coast[y]) {
            putPixel(out, x, y, SEA[0]);
            putPixel(out, x + 1, y - 1, SEA[0]);
            putPixel(out, x + 2, y, SEA[0]);
            putPixel(out, x + 3, y - 1, SEA[0]);
        }
    }
    // an island and the compass rose out at sea
    fillEllipse(out, 60, 90, 18, 9, pal::PARCHMENT[2]);
    ringEllipse(out, 60, 90, 18, 9, 1, INK);
    inkPine(out, 56, 84);
    inkPine(out, 64, 85);
    compass(out, 70, 280, 22);
    // the northern heights round the castle
    for (int k = 0; k < 26; ++k) {
        int x = 200 + noise(k, 0, 505, 260), y = 24 + noise(k, 1, 505, 70);
        if (x > 270 && x < 372 && y > 40) continue;  // leave the castle's ground clear
        inkMountain(out, x, y, 10 + noise(k, 2, 505, 10));
    }
    // the castle itself, where points 4 to 6 stand
    Image keep = makeImage(W, H);
    fillRect(keep, 280, 70, 90, 30, pal::STONE[2]);
    for (int t = 0; t < 5; ++t) {
        int tx = 276 + t * 22;
        fillRect(keep, tx, 56 - (t == 2 ? 10 : 0), 12, 44 + (t == 2 ? 10 : 0), pal::STONE[2]);
        fillRect(keep, tx, 56 - (t == 2 ? 10 : 0), 4, 44 + (t == 2 ? 10 : 0), pal::STONE[3]);
        for (int j = 0; j < 8; ++j) fillRect(keep, tx + 6 - j * 3 / 4, 48 - (t == 2 ? 10 : 0) + j, j * 3 / 2 + 1, 1, pal::ROOF[1]);
    }
    for (int x = 280; x < 370; x += 4) fillRect(keep, x, 67, 2, 3, pal::STONE[2]);
    fillRect(keep, 318, 84, 12, 16, INK);  // the gate
    addOutline(keep, INK);
    blit(out, keep, 0, 0);
    // the pit below the castle: scorched ground and a red glow
    fillEllipse(out, 328, 124, 26, 18, pal::EARTH[1]);
    fillEllipse(out, 328, 126, 18, 11, pal::HELL[1]);
    fillEllipse(out, 328, 127, 10, 6, pal::FIRE[1]);
    ringEllipse(out, 328, 124, 26, 18, 1, INK);
    for (int k = 0; k < 10; ++k) putPixel(out, 306 + noise(k, 0, 506, 44), 108 + noise(k, 1, 506, 34), INK);
    // the forest of the first locations, lower right
    for (int k = 0; k < 170; ++k) {
        int x = 400 + noise(k, 0, 507, 150), y = 150 + noise(k, 1, 507, 200);
        bool road = (x > 474 && x < 500 && y > 276) || (x > 490 && x < 520 && y > 228 && y < 276) ||
                    (x > 450 && x < 482 && y > 196 && y < 240);
        if (!road) inkPine(out, x, y);
    }
    // a woodland between castle and city
    for (int k = 0; k < 40; ++k) inkPine(out, 220 + noise(k, 0, 508, 70), 150 + noise(k, 1, 508, 120));
    // the river from the heights to the sea, passing the city
    int rx = 380;
    for (int y = 60; y < H; ++y) {
        rx += (valueNoise1(y, 30, 509) - 128) / 60;
        if (y > 220) rx -= 1;
        if (rx < coast[y]) break;
        fillRect(out, rx, y, 3, 1, SEA[1]);
        putPixel(out, rx - 1, y, INK);
        putPixel(out, rx + 3, y, INK);
    }
    // roads: dotted ink lines the path marks follow
    auto road = [&](int x0, int y0, int x1, int y1) {
        int n = std::max(std::abs(x1 - x0), std::abs(y1 - y0));
        for (int i = 0; i <= n; i += 3) putPixel(out, x0 + (x1 - x0) * i / n, y0 + (y1 - y0) * i / n, INK);
    };
    road(520, 364, 492, 300);
    road(348, 240, 420, 250);
    road(420, 250, 470, 220);
    road(300, 238, 250, 300);
    road(250, 300, 200, 364);
    // the frame
    outlineRect(out, 0, 0, W, H, INK);
    outlineRect(out, 3, 3, W - 6, H - 6, INK);
    for (int x = 6; x < W - 6; x += 6) {
        putPixel(out, x, 1, INK);
        putPixel(out, x, H - 2, INK);
    }
}

// "map_point_1.png": a red pennant on a pole, 24 x 32 (36 x 48 hovered).
void makeMapPoint(Image& out) {
    Image m = makeImage(out.width, out.height);
    fillRect(m, 3, 1, 1, 14, pal::WOOD[2]);
    fillRect(m, 4, 1, 1, 14, pal::WOOD[0]);
    for (int j = 0; j < 7; ++j) fillRect(m, 5, 1 + j, 7 - (j < 4 ? 0 : j - 3) * 2, 1, j < 3 ? pal::CLOTH_RED[2] : pal::CLOTH_RED[1]);
    fillRect(m, 5, 1, 6, 1, pal::CLOTH_RED[3]);
    fillEllipse(m, 4, 14, 3, 1, pal::EARTH[1]);
    addOutline(m, pal::OUTLINE);
    blit(out, m, 0, 0);
}

// "way_1.png": one dot of the road, 4 x 4.
void makeMapWayDot(Image& out) {
    fillRect(out, 0, 0, 2, 2, pal::CLOTH_RED[0]);
    putPixel(out, 0, 0, pal::CLOTH_RED[2]);
}

// "boss_1.png": the boss's mark, a horned skull on a red seal.
void makeMapBoss(Image& out) {
    const int c = out.width / 2;
    Image m = makeImage(out.width, out.height);
    fillCircle(m, c, c, 10, pal::BLOOD[1]);
    ringEllipse(m, c, c, 10, 10, 1, pal::BLOOD[0]);
    fillCircle(m, c - 2, c - 2, 5, pal::BLOOD[2]);
    fillEllipse(m, c, c - 1, 6, 5, pal::BONE[2]);
    fillRect(m, c - 3, c + 3, 7, 3, pal::BONE[2]);
    fillRect(m, c - 4, c - 2, 3, 3, pal::OUTLINE);
    fillRect(m, c + 2, c - 2, 3, 3, pal::OUTLINE);
    putPixel(m, c, c + 1, pal::OUTLINE);
    for (int k = 0; k < 3; ++k) putPixel(m, c - 2 + k * 2, c + 5, pal::OUTLINE);
    for (int j = 0; j < 5; ++j) {  // horns
        putPixel(m, c - 6 - j / 2, c - 4 - j, pal::BONE[3]);
        putPixel(m, c + 6 + j / 2, c - 4 - j, pal::BONE[1]);
    }
    addOutline(m, pal::OUTLINE);
    blit(out, m, 0, 0);
}

// "city.png": roofs and a spire behind a wall.
void makeMapCity(Image& out) {
    Image m = makeImage(out.width, out.height);
    auto house = [&](int x, int base, int w, int h) {
        fillRect(m, x, base - h, w, h, pal::PLASTER[2]);
        fillRect(m, x, base - h, 1, h, pal::PLASTER[3]);
        fillRect(m, x + w - 1, base - h, 1, h, pal::PLASTER[1]);
        for (int j = 0; j < w / 2 + 1; ++j) fillRect(m, x + j, base - h - w / 2 + j - 1, w - 2 * j, 1, j < 2 ? pal::ROOF[2] : pal::ROOF[1]);
        putPixel(m, x + w / 2, base - 3, pal::WOOD[0]);
        putPixel(m, x + w / 2, base - 2, pal::WOOD[0]);
    };
    fillRect(m, 11, 4, 3, 12, pal::STONE[2]);  // spire
    for (int j = 0; j < 5; ++j) fillRect(m, 12 - j / 2, j, 1 + j, 1, pal::ROOF[2]);
    house(3, 17, 7, 6);
    house(13, 17, 8, 7);
    house(8, 19, 6, 5);
    fillRect(m, 1, 19, 22, 4, pal::STONE[1]);
    fillRect(m, 1, 19, 22, 1, pal::STONE[3]);
    for (int x = 1; x < 23; x += 3) putPixel(m, x, 18, pal::STONE[2]);
    addOutline(m, pal::OUTLINE);
    blit(out, m, 0, 0);
}

// "map_window_N.png": the preview card, 152 x 176, with the 128 x 128
// location picture set 12 pixels in from its top-left corner.
void drawMapWindow(Image& out, const Rgba* trim) {
    const int W = out.width, H = out.height;
    fillRect(out, 1, 1, W - 2, H - 2, pal::PANEL[1]);
    outlineRect(out, 0, 0, W, H, pal::OUTLINE);
    outlineRect(out, 1, 1, W - 2, H - 2, trim[1]);
    fillRect(out, 1, 1, W - 2, 1, trim[3]);
    fillRect(out, 1, 1, 1, H - 2, trim[2]);
    fillRect(out, 1, H - 2, W - 2, 1, trim[0]);
    // the picture's bed, a dark rim round the 64 x 64 window
    outlineRect(out, 5, 5, 66, 66, pal::OUTLINE);
    fillRect(out, 6, 6, 64, 64, pal::PANEL[0]);
    // a ribbon under the picture
    for (int x = 10; x < W - 10; ++x) {
        int y = 76 + (x < 16 ? (16 - x) / 2 : x > W - 17 ? (x - (W - 17)) / 2 : 0);
        fillRect(out, x, y, 1, 6, trim[1]);
        putPixel(out, x, y, trim[3]);
        putPixel(out, x, y + 5, trim[0]);
    }
    for (int k = 0; k < 3; ++k) {
        int x = W / 2 - 8 + k * 8;
        for (int j = -2; j <= 2; ++j) fillRect(out, x - (2 - std::abs(j)), 79 + j - 0, 2 * (2 - std::abs(j)) + 1, 1, pal::GOLD[3]);
    }
}

void makeMapWindowGold(Image& out) { drawMapWindow(out, pal::GOLD); }
void makeMapWindowSteel(Image& out) { drawMapWindow(out, pal::STEEL); }
void makeMapWindowRed(Image& out) { drawMapWindow(out, pal::CLOTH_RED); }
void makeMapWindowBlue(Image& out) { drawMapWindow(out, pal::CLOTH_BLUE); }

// Unused by the game's map today: a little card for a side game.
void makeMinigameCard(Image& out) {
    bevelPanel(out, 0, 0, out.width, out.height, pal::PANEL);
    const int c = out.width / 2;
    for (int k = 0; k < 4; ++k) {  // a die
        fillRect(out, c - 14, c - 14, 28, 28, pal::OUTLINE);
        fillRect(out, c - 13, c - 13, 26, 26, pal::BONE[2]);
        fillRect(out, c - 13, c - 13, 26, 2, pal::BONE[3]);
    }
    const int pips[5][2] = {{-7, -7}, {7, -7}, {0, 0}, {-7, 7}, {7, 7}};
    for (auto& p : pips) fillRect(out, c + p[0] - 2, c + p[1] - 2, 4, 4, pal::OUTLINE);
}

// Previews: a piece of the location's own backdrop put together as in play,
// halved, with a thin frame.
namespace {

Image sceneOf(bool sky, std::initializer_list<void (*)(Image&)> layers, std::initializer_list<int> widths, int focus) {
    const int W = 480, H = 270, base = H + 10;
    Image scene = makeImage(W, H, {153, 153, 204, 255});
    std::vector<Image> pics;
    auto w = widths.begin();
    for (auto make : layers) {
        Image p = makeImage(*w++, 300);
        make(p);
        pics.push_back(p);
    }
    if (sky) {
        Image s = makeImage(480, 270);
        makeSky(s);
        blit(scene, s, 0, base - 300);
    }
    for (const Image& p : pics) blit(scene, p, -(p.width - W) * focus / 100, base - p.height);
    return scene;
}

void preview(Image& out, const Image& scene, int x, int y) {
    for (int j = 0; j < 64; ++j)
        for (int i = 0; i < 64; ++i) putPixel(out, i, j, getPixel(scene, x + i * 2, y + j * 2));
    outlineRect(out, 0, 0, 64, 64, pal::OUTLINE);
}

}  // namespace

void makePreviewForestDay(Image& out) {
    preview(out, sceneOf(true, {makeForestDay5, makeForestDay4, makeForestDay3, makeForestDay2}, {480, 540, 620, 720}, 30), 100, 120);
}
void makePreviewForestRain(Image& out) {
    Image s = sceneOf(false, {makeForestRain5, makeForestRain4, makeForestRain3, makeForestRain2}, {480, 540, 620, 720}, 30);
    for (Rgba& c : s.pixels) c = {uint8_t(c.r * 6 / 10), uint8_t(c.g * 6 / 10), uint8_t(c.b * 6 / 10), c.a};
    preview(out, s, 100, 120);
}
void makePreviewForestAutumn(Image& out) {
    preview(out, sceneOf(true, {makeForestAutumn5, makeForestAutumn4, makeForestAutumn3, makeForestAutumn2}, {480, 540, 620, 720}, 60), 140, 120);
}
void makePreviewCastle1(Image& out) { preview(out, sceneOf(true, {makeCastle1}, {640}, 40), 240, 90); }
void makePreviewCastle2(Image& out) { preview(out, sceneOf(true, {makeCastle2}, {640}, 0), 0, 100); }
void makePreviewCastle3(Image& out) { preview(out, sceneOf(true, {makeCastle3}, {640}, 0), 20, 100); }
void makePreviewHell(Image& out) { preview(out, sceneOf(false, {makeHell1, makeHell3, makeHell4}, {480, 600, 760}, 20), 200, 120); }

// "backmini_N.png" (kept by the game, not shown): each location's whole
// backdrop at a quarter of its texture size.
namespace {

void mini(Image& out, const Image& scene, int tint) {
    for (int j = 0; j < out.height; ++j)
        for (int i = 0; i < out.width; ++i) {
            Rgba c = getPixel(scene, i * 4, j * 4);
            putPixel(out, i, j, {uint8_t(c.r * tint / 100), uint8_t(c.g * tint / 100), uint8_t(c.b * tint / 100), 255});
        }
    outlineRect(out, 0, 0, out.width, out.height, pal::OUTLINE);
}

}  // namespace

void makeBackMini1(Image& out) { mini(out, sceneOf(true, {makeForestDay5, makeForestDay4, makeForestDay3, makeForestDay2, makeForestDay1}, {480, 540, 620, 720, 840}, 0), 100); }
void makeBackMini2(Image& out) { mini(out, sceneOf(false, {makeForestRain5, makeForestRain4, makeForestRain3, makeForestRain2, makeForestRain1}, {480, 540, 620, 720, 840}, 0), 60); }
void makeBackMini3(Image& out) { mini(out, sceneOf(true, {makeForestAutumn5, makeForestAutumn4, makeForestAutumn3, makeForestAutumn2, makeForestAutumn1}, {480, 540, 620, 720, 840}, 0), 100); }
void makeBackMini4(Image& out) { mini(out, sceneOf(true, {makeCastle1}, {640}, 0), 100); }
void makeBackMini5(Image& out) { mini(out, sceneOf(true, {makeCastle2}, {640}, 0), 100); }
void makeBackMini6(Image& out) { mini(out, sceneOf(true, {makeCastle3}, {640}, 0), 100); }
void makeBackMini7(Image& out) { mini(out, sceneOf(false, {makeHell1, makeHell3, makeHell4}, {480, 600, 760}, 0), 100); }
