// Item icons (32 x 32, shown 64 x 64 in lists and up to 160 x 160 on the
// reward scrolls), the potion slot's potions, the purse and the experience
// star. Each is built as shapes, shaded with its material's ramp and
// outlined, light from the upper left.
#include "interface.h"

#include <algorithm>

#include "paint.h"
#include "palette.h"

namespace {

// A round-bellied flask of coloured liquid with a cork.
void flask(Image& out, const Rgba* liquid, int bellyR, bool tall) {
    const int c = out.width / 2, W = out.width;
    // The white in m marks shape only; shadeMask later turns the shape into colour from a ramp.
    Image m = makeImage(W, out.height);
    // Leaves two rows free under the belly, the first of them for the outline: height 32 and
    // radius 9 put the centre on row 20 and the lowest row on 29.
    int belly = out.height - bellyR - 3;
    if (tall) {
        fillRect(m, c - bellyR + 2, belly - bellyR - 4, 2 * bellyR - 3, 2 * bellyR + 4, pal::WHITE);
        fillEllipse(m, c, belly + 2, bellyR - 2, bellyR - 2, pal::WHITE);
    } else {
        fillCircle(m, c, belly, bellyR, pal::WHITE);
    }
    int neckTop = belly - bellyR - (tall ? 10 : 8);
    // The neck runs on into the body, so no gap opens at the shoulder. With belly 20 and radius 9
    // it starts on row 3 and ends on row 15, while the circle begins on row 11.
    fillRect(m, c - 3, neckTop, 7, bellyR + 4, pal::WHITE);
    // glass: the liquid fills the lower part, the rest is pale glass
    Image glass = makeImage(W, out.height);
    int level = belly - bellyR / 3;
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < W; ++x)
            if (getPixel(m, x, y).a) putPixel(glass, x, y, pal::WHITE);
    // liq and empty split the silhouette at level without overlap. Row level itself belongs to
    // liq, which the surface line below relies on when it tests that row.
    Image liq = makeImage(W, out.height);
    for (int y = level; y < out.height; ++y)
        for (int x = 0; x < W; ++x)
            if (getPixel(m, x, y).a) putPixel(liq, x, y, pal::WHITE);
    Image empty = makeImage(W, out.height);
    for (int y = 0; y < level; ++y)
        for (int x = 0; x < W; ++x)
            if (getPixel(m, x, y).a) putPixel(empty, x, y, pal::WHITE);
    const Rgba glassRamp[4] = {pal::STEEL[1], pal::STEEL[2], pal::MAGIC[3], pal::WHITE};
    Image pic = makeImage(W, out.height);
    shadeMask(pic, empty, glassRamp, 4, 0, 0);
    shadeMask(pic, liq, liquid, 4, 0, 0);
    // surface line and glints
    for (int x = 0; x < W; ++x)
        if (getPixel(liq, x, level).a) putPixel(pic, x, level, liquid[3]);
    // The glint is painted after shading so that it stays pure white, across glass and liquid
    // alike.
    fillRect(pic, c - bellyR / 2 - 1, belly - bellyR / 2, 2, bellyR / 2, pal::WHITE);
    putPixel(pic, c - bellyR / 2 + 1, belly - bellyR / 2 - 2, pal::WHITE);
    // cork and its lip
    fillRect(pic, c - 4, neckTop - 1, 9, 2, pal::STEEL[2]);
    fillRect(pic, c - 3, neckTop - 5, 7, 4, pal::WOOD[2]);
    fillRect(pic, c - 3, neckTop - 5, 2, 4, pal::WOOD[3]);
    fillRect(pic, c + 2, neckTop - 5, 2, 4, pal::WOOD[1]);
    // The outline comes once glass, liquid and cork are all in place, so it follows the whole
    // flask. Working on pic rather than out keeps earlier contents of out from affecting it.
    addOutline(pic, pal::OUTLINE);
    blit(out, pic, 0, 0);
}

// Sparkles over a potion that works over time.
void swirl(Image& out, const Rgba* ramp) {
    const int c = out.width / 2, cy = out.height - 12;
    for (int k = 0; k < 10; ++k) {
        // The dots step in pairs between two levels while the trail climbs one row every three
        // dots. On a 32 x 32 canvas k = 0 lands on (10, 18), k = 2 on (12, 22) and k = 9 on (20,
        // 15).
        int x = c - 6 + k * 12 / 10, y = cy + ((k % 4) < 2 ? -2 : 2) - k / 3;
        putPixel(out, x, y, ramp[3]);
    }
    for (int s = 0; s < 3; ++s) {
        // Three small crosses descend to the left; at width 32 their centres are (24, 6), (17, 9)
        // and (10, 12).
        int x = c + 8 - s * 7, y = 6 + s * 3;
        putPixel(out, x, y - 1, ramp[3]);
        putPixel(out, x, y + 1, ramp[3]);
        putPixel(out, x - 1, y, ramp[3]);
        putPixel(out, x + 1, y, ramp[3]);
        putPixel(out, x, y, pal::WHITE);
    }
}

// Draws a sword at fixed coordinates meant for a 32 x 32 canvas; only the ramps and the glow
// differ between swords. Parts are layered from blade to guard to grip to pommel, so each covers
// the foot of what came before.
void sword(Image& out, const Rgba* blade, const Rgba* guard, const Rgba* grip, int glow) {
    const int W = out.width, H = out.height;
    Image pic = makeImage(W, H);
    // diagonal: point to the upper right, pommel lower left
    for (int k = 0; k < 20; ++k) {
        // The centre line keeps x + y at 31, from (9, 22) to (28, 3). The pixels around it form
        // parallel strips: sum 30 is lit, 32 is darker and 33 darkest, which gives the blade its
        // edge away from the light.
        int x = 9 + k, y = 22 - k;
        putPixel(pic, x, y, blade[2]);
        putPixel(pic, x + 1, y, blade[1]);
        putPixel(pic, x - 1, y, blade[3]);
        putPixel(pic, x, y - 1, blade[3]);
        putPixel(pic, x, y + 1, blade[1]);
        putPixel(pic, x + 1, y + 1, blade[0]);
        putPixel(pic, x + 1, y - 1, blade[2]);
        // Steps 0, 5, 10 and 15 get a darker pixel. This must follow the plain centre pixel
        // written above, or that would paint over it.
        if (k < 17) putPixel(pic, x, y, blade[k % 5 == 0 ? 1 : 2]);  // the fuller
    }
    putPixel(pic, 29, 2, blade[3]);
    putPixel(pic, 30, 1, blade[3]);
    // The guard crosses the blade at a right angle, with its midpoint at the blade's first pixel,
    // (9, 22).
    thickLine(pic, 4, 17, 14, 27, 2, guard[2]);
    putPixel(pic, 4, 17, guard[3]);
    putPixel(pic, 5, 17, guard[3]);
    thickLine(pic, 4, 26, 8, 22, 2, grip[1]);
    putPixel(pic, 5, 24, grip[2]);
    fillRect(pic, 1, 27, 3, 3, guard[2]);
    putPixel(pic, 1, 27, guard[3]);
    addOutline(pic, pal::OUTLINE);
    // Comes after addOutline, so the aura gets no dark rim, and touches transparent pixels only,
    // so blade and outline stay intact. glow is a dither threshold: a higher value lets more
    // pixels through, and 0 skips the aura.
    if (glow)  // a hard-edged aura for enchanted blades
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x)
                if (!getPixel(pic, x, y).a && x + y < 34 && x + y > 22 && std::abs((x - y) - 9) < 3 + (x - y > 0 ? 0 : 0) &&
                    bayer4(x, y) < glow)
                    putPixel(pic, x, y, pal::withAlpha(blade[3], 150));
    blit(out, pic, 0, 0);
}

void ring(Image& out, const Rgba* band, const Rgba* gem, bool spiked) {
    const int c = out.width / 2;
    Image m = makeImage(out.width, out.height);
    // Columns follow the canvas width but rows are fixed, so a canvas of another height would not
    // recentre the ring.
    ringEllipse(m, c, 20, 10, 8, 3, pal::WHITE);
    Image pic = makeImage(out.width, out.height);
    shadeMask(pic, m, band, 4, 0, 0);
    // the setting and stone
    fillRect(pic, c - 4, 8, 9, 5, band[1]);
    fillRect(pic, c - 4, 8, 9, 1, band[3]);
    // The stone is built from discs shifted up and left as they get brighter, which makes it look
    // domed.
    fillCircle(pic, c, 7, 5, gem[1]);
    fillCircle(pic, c - 1, 6, 3, gem[2]);
    fillRect(pic, c - 2, 4, 2, 2, gem[3]);
    putPixel(pic, c + 3, 9, gem[0]);
    if (spiked)
        for (int k = -1; k <= 1; k += 2) {
            // The prongs mirror each other about c, starting one column beyond the stone's radius
            // of 5.
            putPixel(pic, c + k * 6, 4, band[2]);
            putPixel(pic, c + k * 7, 3, band[3]);
            putPixel(pic, c + k * 6, 5, band[1]);
        }
    addOutline(pic, pal::OUTLINE);
    blit(out, pic, 0, 0);
}

}  // namespace

void makeItemHealingPotion(Image& out) { flask(out, pal::CLOTH_RED, 9, false); }
void makeItemEnergyPotion(Image& out) { flask(out, pal::POISON, 9, false); }
void makeItemStaminaRegenPotion(Image& out) {
    flask(out, pal::MAGIC, 8, true);
    // swirl paints straight onto out, so it has to follow flask, which would otherwise cover the
    // sparkles.
    swirl(out, pal::MAGIC);
}

void makeItemRingGold(Image& out) { ring(out, pal::GOLD, pal::CLOTH_BLUE, false); }
void makeItemRingIron(Image& out) { ring(out, pal::STEEL, pal::BLOOD, true); }

// "armor_type_1.png": a hooded traveller's cape.
void makeItemCape(Image& out) {
    Image m = makeImage(out.width, out.height);
    // The corners run clockwise from the left shoulder; the hem alternates between rows 29 and 27
    // to look wavy.
    int xs[8] = {11, 21, 26, 29, 22, 16, 10, 3}, ys[8] = {4, 4, 12, 29, 27, 29, 27, 29};
    fillPolygon(m, xs, ys, 8, pal::WHITE);
    fillEllipse(m, 16, 7, 7, 5, pal::WHITE);
    Image pic = makeImage(out.width, out.height);
    shadeMask(pic, m, pal::CLOTH_GREEN, 4, 0, 0);
    fillEllipse(pic, 16, 8, 4, 3, pal::CLOTH_GREEN[0]);  // the hood's opening
    // The x term makes the fold waver: rows 14, 18, 22 and 26 give columns 13, 12, 13 and 12.
    for (int y = 14; y < 27; y += 4) putPixel(pic, 12 + (y % 8) / 4, y, pal::CLOTH_GREEN[0]);  // folds
    for (int y = 14; y < 27; y += 3) putPixel(pic, 20, y, pal::CLOTH_GREEN[0]);
    fillRect(pic, 14, 12, 5, 2, pal::GOLD[2]);  // clasp
    addOutline(pic, pal::OUTLINE);
    blit(out, pic, 0, 0);
}

// "armor_type_2.png": a mail shirt with leather trim.
void makeItemMail(Image& out) {
    Image m = makeImage(out.width, out.height);
    int xs[10] = {3, 10, 13, 19, 22, 29, 26, 24, 8, 6}, ys[10] = {9, 4, 7, 7, 4, 9, 16, 29, 29, 16};
    fillPolygon(m, xs, ys, 10, pal::WHITE);
    Image pic = makeImage(out.width, out.height);
    shadeMask(pic, m, pal::STEEL, 4, 0, 0);
    // y is odd throughout, so y / 2 decides the stagger: row 9 starts at column 4, row 11 at
    // column 5.
    for (int y = 9; y < 28; y += 2)  // the rings of the mail
        for (int x = 4 + (y / 2) % 2; x < 28; x += 2)
            if (getPixel(m, x, y).a && getPixel(m, x + 1, y + 1).a) putPixel(pic, x, y, pal::STEEL[0]);
    // The hem goes on after the rings, which reach row 27 and would otherwise show through the
    // leather.
    fillRect(pic, 8, 26, 17, 3, pal::LEATHER[1]);
    fillRect(pic, 8, 26, 17, 1, pal::LEATHER[3]);
    fillRect(pic, 13, 7, 7, 2, pal::LEATHER[1]);
    addOutline(pic, pal::OUTLINE);
    blit(out, pic, 0, 0);
}

void makeItemSwordPlain(Image& out) { sword(out, pal::STEEL, pal::GOLD, pal::LEATHER, 0); }
void makeItemSwordSquire(Image& out) { sword(out, pal::STEEL, pal::CLOTH_BLUE, pal::CLOTH_BLUE, 0); }
void makeItemSwordVampire(Image& out) { sword(out, pal::BLOOD, pal::BONE, pal::CLOTH_PURPLE, 6); }
void makeItemSwordSpeed(Image& out) { sword(out, pal::MAGIC, pal::GOLD, pal::CLOTH_GREEN, 8); }

// Potion slot pictures (76 x 76 on screen): the same flasks, one per effect.
void makePotionHealing(Image& out) { flask(out, pal::CLOTH_RED, 11, false); }
void makePotionEnergy(Image& out) { flask(out, pal::POISON, 11, false); }
void makePotionHealthRegen(Image& out) {
    flask(out, pal::CLOTH_RED, 10, true);
    swirl(out, pal::CLOTH_RED);
}
void makePotionStaminaRegen(Image& out) {
    flask(out, pal::MAGIC, 10, true);
    swirl(out, pal::MAGIC);
}

// "shop/gold_1.png": three coins, shown 32 x 32 by the purse and up to
// 160 x 160 on a scroll.
void makeGoldIcon(Image& out) {
    // a short stack of coins, each seen edge-on, and one standing coin
    for (int k = 0; k < 3; ++k) {
        Image coin = makeImage(out.width, out.height);
        // The stack is drawn from the bottom up, on rows 12, 10 and 8. Each coin has its own
        // canvas and outline, so a dark line separates it from the one it overlaps.
        int y = 12 - k * 2;
        fillRect(coin, 2, y, 8, 2, pal::GOLD[1]);
        fillRect(coin, 2, y, 8, 1, pal::GOLD[3]);
        fillRect(coin, 3, y - 1, 6, 1, pal::GOLD[2]);
        addOutline(coin, pal::OUTLINE);
        blit(out, coin, 0, 0);
    }
    // Drawn last, the standing coin overlaps the right end of the stack.
    Image coin = makeImage(out.width, out.height);
    fillEllipse(coin, 11, 7, 3, 4, pal::GOLD[1]);
    fillEllipse(coin, 10, 6, 2, 3, pal::GOLD[2]);
    putPixel(coin, 10, 4, pal::GOLD[3]);
    fillRect(coin, 11, 6, 1, 3, pal::GOLD[0]);
    addOutline(coin, pal::OUTLINE);
    blit(out, coin, 0, 0);
}

// "exp.png": the reward star of experience.
void makeExperienceIcon(Image& out) {
    // c serves as the middle for both x and y, so the canvas is taken to be square.
    const int c = out.width / 2;
    Image m = makeImage(out.width, out.height);
    int xs[10], ys[10];
    // Offsets from the centre, clockwise from the top, alternating tip and notch. With c = 16 the
    // first two become (16, 2) and (20, 11).
    static const int outer[10][2] = {{0, -14}, {4, -5}, {14, -4}, {6, 3}, {9, 13}, {0, 7}, {-9, 13}, {-6, 3}, {-14, -4}, {-4, -5}};
    for (int k = 0; k < 10; ++k) {
        xs[k] = c + outer[k][0];
        ys[k] = c + outer[k][1];
    }
    fillPolygon(m, xs, ys, 10, pal::WHITE);
    Image pic = makeImage(out.width, out.height);
    shadeMask(pic, m, pal::MAGIC, 4, 0, 0);
    fillCircle(pic, c - 1, c - 1, 3, pal::MAGIC[3]);
    putPixel(pic, c - 2, c - 2, pal::WHITE);
    addOutline(pic, pal::OUTLINE);
    for (int k = 0; k < 4; ++k) {  // glints round it
        // k % 2 picks the side and k < 2 the upper pair; with c = 16 the glints sit at (4, 5),
        // (28, 5), (4, 26) and (28, 26). They follow addOutline and so stay without a rim.
        int x = k % 2 ? c + 12 : c - 12, y = k < 2 ? c - 11 : c + 10;
        putPixel(pic, x, y, pal::MAGIC[3]);
        putPixel(pic, x - 1, y, pal::MAGIC[2]);
        putPixel(pic, x + 1, y, pal::MAGIC[2]);
        putPixel(pic, x, y - 1, pal::MAGIC[2]);
        putPixel(pic, x, y + 1, pal::MAGIC[2]);
    }
    blit(out, pic, 0, 0);
}
