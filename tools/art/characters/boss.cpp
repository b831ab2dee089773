// The boss: a demon knight nearly twice the heroine's height, in blackened
// red plate with spiked pauldrons, a horned helm with burning eye slits, a
// long red cape and a greatsword whose edge runs with fire. The game draws
// his sheets facing LEFT (it mirrors them to face right), so he is painted
// mirrored; the light still falls from the upper left. Cells are 150 x 150
// with his feet on the bottom row around column 75.
#include <cmath>

#include "characters.h"
#include "gear.h"
#include "palette.h"
#include "rig.h"

namespace {

using namespace rig;

const int CELL = 150;

Build bossBuild() {
    Build b;
    b.thigh = 15;
    b.shin = 14.5;
    b.foot = 6;
    b.torso = 26;
    b.shoulder = 22.5;
    b.upperArm = 12;
    b.foreArm = 11;
    b.neck = 1.0;
    b.headR = 5.6;
    b.shoulderSpread = 2.4;
    b.hipSpread = 2.2;
    return b;
}
const Build BOSS = bossBuild();

struct BossLook {
    Pose pose;
    double cape = 0;       // the cape's swing, + streaming back
    double eyes = 1;       // brightness of the eye slits
    double bladeFire = 0.5;
    double handFire = 0;   // fire gathered in the far hand
    bool sword = true;
    std::vector<double> trail;  // from, to, radius, width
    double burnFrom = -1;  // teleport: rows below this (cell row) burn away; -1 none
    bool burnUp = true;    // burning eats upward (vanishing) rather than down
    double pillar = 0;     // the column of hellfire around him, 0..1
    double embers = 0;     // the cracks in his armour glowing, 0..1
    double smoke = 0;
};

// Blackened plate: the night ramp kept off its darkest step, which would
// melt into the outline.
Paint plate(int bias) { return paint(pal::NIGHT, bias + 1); }

void paintBossLeg(Canvas& c, const Skel& s, Vec hip, Vec knee, Vec ankle, Vec toe, int bias) {
    capsule(c, s.at(hip), s.at(knee), 4.4, 3.6, paint(pal::HELL, bias));
    capsule(c, s.at(lerp(hip, knee, 0.15)), s.at(lerp(hip, knee, 0.85)), 3.6, 3.0, plate(bias));
    capsule(c, s.at(knee), s.at(ankle), 3.4, 2.8, plate(bias));
    ellipse(c, s.at(knee), 3.0, 2.7, 0, plate(bias + 1));
    // a spur on the knee
    Vec fwd = s.dir(90);
    capsule(c, s.at(knee) + fwd * 1.5, s.at(knee) + fwd * 4.6 + Vec{0, -1.4}, 1.0, 0.4, paint(pal::BONE, bias));
    capsule(c, s.at(ankle + Vec{-1.2, 1.6}), s.at(toe + Vec{0, 1.0}), 2.7, 2.0, plate(bias));
}

void paintBossArm(Canvas& c, const Skel& s, Vec sh, Vec el, Vec ha, int bias) {
    capsule(c, s.at(sh), s.at(el), 3.2, 2.8, paint(pal::HELL, bias));
    capsule(c, s.at(el), s.at(ha), 3.0, 2.6, plate(bias));
    ellipse(c, s.at(el), 2.5, 2.3, 0, plate(bias + 1));
    ellipse(c, s.at(ha), 2.6, 2.4, 0, plate(bias));
    // claws
    Vec d = s.at(ha) - s.at(el);
    double len = length(d);
    Vec u = len > 0 ? d * (1.0 / len) : Vec{0, 1};
    for (int i = -1; i <= 1; ++i) {
        Vec n = {-u.y, u.x};
        Vec a = s.at(ha) + u * 1.8 + n * (i * 1.2);
        line(c, a, a + u * 2.2 + n * (i * 0.6), paint(pal::BONE, bias), 1);
    }
}

void paintPauldron(Canvas& c, const Skel& s, Vec sh, int bias) {
    Vec p = s.at(sh + Vec{-0.6, -1.2});
    ellipse(c, p + Vec{0, 2.8}, 6.8, 2.6, s.deg(-8), paint(pal::HELL, bias));
    ellipse(c, p, 7.4, 5.2, s.deg(-8), plate(bias));
    line(c, p + Vec{-5.6, 3.2}, p + Vec{5.6, 3.2}, paint(pal::GOLD, bias), 1);
    // two spikes rising up and back
    for (int i = 0; i < 2; ++i) {
        Vec a = s.at(sh + Vec{-1.2 - i * 2.6, -3.4 + i * 0.6});
        Vec tip = a + s.dir(-160 + i * 18) * (6.0 - i * 1.6);
        capsule(c, a, tip, 1.4, 0.3, paint(pal::BONE, bias));
    }
}

void paintGreatsword(Canvas& c, const Skel& s, const BossLook& k) {
    Vec h = s.at(s.haN);
    Vec d = s.dir(k.pose.grip);
    Vec n = {-d.y, d.x};
    polygon(c, {h + d * 3 + n * 2.0, h + d * 30 + n * 1.7, h + d * 35, h + d * 30 - n * 1.7, h + d * 3 - n * 2.0},
            gear(pal::STEEL, -1), 1);
    line(c, h + d * 4 + n * 0.4, h + d * 29 + n * 0.4, flat(pal::HELL), 3);
    capsule(c, h + d * 2.4 + n * 5.0, h + d * 2.4 - n * 5.0, 1.1, 1.1, gear(pal::HELL));
    dot(c, h + d * 2.4, flat(pal::FIRE), 3);
    capsule(c, h - d * 3.0, h + d * 1.6, 1.1, 1.1, gear(pal::LEATHER, -1));
    disc(c, h - d * 3.8, 1.6, gear(pal::BONE), 2);
}

void paintBossHead(Canvas& c, const Skel& s, const BossLook& k) {
    Vec hd = s.head;
    // great horns curling back and up, the far one first
    Vec fb = hd + Vec{1.0, -3.6};
    Vec f1 = fb + Vec{2.8, -3.4}, f2 = f1 + Vec{0.6, -4.4};
    capsule(c, s.at(fb), s.at(f1), 1.9, 1.4, paint(pal::BONE, -1));
    capsule(c, s.at(f1), s.at(f2), 1.4, 0.4, paint(pal::BONE, -1));
    // the helm: a wide dome with a face plate
    ellipse(c, s.at(hd + Vec{-0.4, -0.6}), 6.0, 5.6, s.deg(0), plate(1));
    polygon(c, {s.at(hd + Vec{0.4, -1.4}), s.at(hd + Vec{6.2, -1.0}), s.at(hd + Vec{5.8, 4.6}), s.at(hd + Vec{2.6, 6.8}),
                s.at(hd + Vec{-0.4, 5.6})},
            plate(0), 1);
    capsule(c, s.at(hd + Vec{-5, -4}), s.at(hd + Vec{2, -5.8}), 1.2, 0.8, paint(pal::HELL));
    // a burning T of an eye slit
    Paint eye = k.eyes > 0 ? flat(pal::FIRE) : paint(INK);
    int st = k.eyes > 0.7 ? 3 : k.eyes > 0.3 ? 2 : k.eyes > 0 ? 1 : 0;
    line(c, s.at(hd + Vec{1.6, 0.4}), s.at(hd + Vec{5.8, 0.2}), eye, st);
    line(c, s.at(hd + Vec{1.6, 1.2}), s.at(hd + Vec{5.6, 1.0}), paint(INK), 0);
    line(c, s.at(hd + Vec{4.6, 1.2}), s.at(hd + Vec{4.8, 4.0}), paint(INK), 0);
    Paint horn = paint(pal::BONE);
    Vec base = hd + Vec{-1.0, -3.6};
    Vec p1 = base + Vec{-4.5, -3.0}, p2 = p1 + Vec{-3.5, -4.0}, p3 = p2 + Vec{0.8, -4.6};
    capsule(c, s.at(base), s.at(p1), 2.3, 1.8, horn);
    capsule(c, s.at(p1), s.at(p2), 1.8, 1.2, horn);
    capsule(c, s.at(p2), s.at(p3), 1.2, 0.4, horn);
}

void paintBossTorso(Canvas& c, const Skel& s, const BossLook& k) {
    double axis = s.deg(-90 + s.spine);
    // faulds over the hips
    polygon(c, {s.at(s.torso(6, -7)), s.at(s.torso(6, 7)), s.at(s.torso(-6, 8)), s.at(s.torso(-3.5, 0)),
                s.at(s.torso(-6, -8))},
            plate(0), 1);
    ellipse(c, s.at(s.torso(8, 0.3)), 7.2, 7.4, axis, paint(pal::HELL));
    ellipse(c, s.at(s.torso(17.5, 0.4)), 9.6, 10.2, axis, plate(0));
    ellipse(c, s.at(s.torso(18, 5.0)), 5.0, 3.8, axis, plate(0));
    // belt with a skull at the buckle
    capsule(c, s.at(s.torso(6.2, -6.8)), s.at(s.torso(6.2, 7.0)), 1.4, 1.4, paint(pal::LEATHER, -1));
    disc(c, s.at(s.torso(6.2, 6.6)), 2.0, paint(pal::BONE), 2);
    dot(c, s.at(s.torso(6.6, 7.2)), paint(INK), 0);
    // the sigil burning on his chest, brighter as his armour cracks
    int st = k.embers > 0.6 ? 3 : 2;
    line(c, s.at(s.torso(20, 5.2)), s.at(s.torso(16, 6.6)), flat(pal::FIRE), st);
    line(c, s.at(s.torso(16, 6.6)), s.at(s.torso(20, 8.0)), flat(pal::FIRE), st - 1);
    if (k.embers > 0) {
        const double us[5] = {21, 14, 12.5, 10.5, 18.5}, vs[5] = {2, 4.2, 1.0, 3.6, -2.0};
        int n = static_cast<int>(1 + k.embers * 4);
        for (int i = 0; i < n; ++i) {
            dot(c, s.at(s.torso(us[i], vs[i])), flat(pal::FIRE), k.embers > 0.6 ? 3 : 2);
            dot(c, s.at(s.torso(us[i] - 1, vs[i] + 0.8)), flat(pal::FIRE), 1);
        }
    }
}

void paintCape(Canvas& c, const Skel& s, const BossLook& k) {
    Paint red = paint(pal::CLOTH_RED, -1);
    red.ground = false;  // its hem may trail below a kneeling body
    Vec sh = s.torso(22, -4);
    Vec hemBack = Vec{-14.0 - k.cape * 6, 32.0 - k.cape * 4};
    Vec hemMid = Vec{-5.0 - k.cape * 3, 34.0 - k.cape * 1.5};
    polygon(c, {s.at(sh + Vec{1, -1}), s.at(s.torso(21, -8)), s.at(Vec{-12.0 - k.cape * 4, 6}), s.at(hemBack),
                s.at(hemBack * 0.5 + hemMid * 0.5 + Vec{0, -2.0}), s.at(hemMid), s.at(Vec{-2.0, 20})},
            red, 1);
}

void paintBoss(Layers& L, const BossLook& k) {
    Skel s = solve(BOSS, k.pose, paintOrigin(CELL, CELL), true);
    Canvas& c = L.body;
    paintCape(c, s, k);
    paintBossArm(c, s, s.shF, s.elF, s.haF, -1);
    paintPauldron(c, s, s.shF, -1);
    paintBossLeg(c, s, s.hipF, s.knF, s.anF, s.toF, -1);
    paintBossLeg(c, s, s.hipN, s.knN, s.anN, s.toN, 0);
    paintBossTorso(c, s, k);
    // the head goes last: a raised sword arm passes behind it
    if (k.sword) paintGreatsword(c, s, k);
    paintBossArm(c, s, s.shN, s.elN, s.haN, 0);
    paintPauldron(c, s, s.shN, 0);
    paintBossHead(c, s, k);
    // fire along the blade and in the free hand
    if (k.sword && k.bladeFire > 0) {
        Vec h = s.at(s.haN);
        Vec d = s.dir(k.pose.grip);
        Vec up = {0, -1};
        int n = 2 + static_cast<int>(k.bladeFire * 3);
        for (int i = 0; i < n; ++i) {
            Vec base = h + d * (8.0 + i * 24.0 / n);
            flame(L.front, base, base + up * (3.0 + 3.0 * k.bladeFire) + Vec{(i % 2) ? 1.0 : -1.0, 0}, 2.6, i * 0.27, pal::FIRE);
        }
    }
    if (k.handFire > 0) {
        Vec h = s.at(s.haF);
        flame(L.front, h + Vec{0, 2}, h + Vec{0, -5 - 13 * k.handFire}, 4 + 6 * k.handFire, k.handFire, pal::FIRE);
    }
    if (k.trail.size() == 4)
        trail(L.front, s, s.shN, k.trail[2], k.trail[0], k.trail[1], k.trail[3], pal::FIRE);
}

Image bossCell(const BossLook& k) {
    FrameStyle st;
    st.lift = k.pose.lift;
    st.late = [&k](Layers& L, int shift) {
        double floor = CELL - 2 - shift;
        if (k.burnFrom >= 0) {
            // the fire eats the body away row by row, behind a ragged edge
            double cut = k.burnFrom - shift;
            for (int y = 0; y < L.body.h; ++y)
                for (int x = 0; x < L.body.w; ++x) {
                    double edge = cut + 2.0 * std::sin(x * 1.7) + 1.5 * std::sin(x * 0.6 + 1.0);
                    bool gone = k.burnUp ? y > edge : y < edge;
                    if (gone) {
                        erasePixel(L.body, x, y);
                        erasePixel(L.front, x, y);
                    }
                }
            for (int x = 50; x < 100; x += 3) {
                double edge = cut + 2.0 * std::sin(x * 1.7) + 1.5 * std::sin(x * 0.6 + 1.0);
                bool any = false;
                for (int y = static_cast<int>(edge) - 2; y <= edge + 2; ++y)
                    if (filled(L.body, x, y) || filled(L.body, x + 1, y)) any = true;
                if (any) flame(L.front, Vec{x + 0.5, edge + 1}, Vec{x + 0.5 + std::sin(x * 3.0), edge - 4 - (x % 4)}, 2.4, x * 0.1, pal::FIRE);
            }
        }
        if (k.pillar > 0) {
            // dark flames rising round him, behind and before
            for (int i = 0; i < 7; ++i) {
                double x = CELL / 2.0 - 18 + i * 6.0;
                double h = (20 + (i % 3) * 14) * k.pillar + 6;
                Canvas& layer = (i % 2) ? L.back : L.front;
                flame(layer, Vec{x, floor + 1}, Vec{x + ((i % 2) ? 2.0 : -2.0), floor - h}, 7 * std::min(1.0, k.pillar + 0.3),
                      i * 0.21 + k.pillar, i % 3 == 1 ? pal::FIRE : pal::HELL);
            }
        }
        if (k.smoke > 0) {
            for (int i = 0; i < 5; ++i) {
                Vec p = {CELL / 2.0 - 14 + i * 7.0, floor - 4 - k.smoke * (8 + i * 5)};
                ellipse(L.back, p, 2.5 + k.smoke * 2, 2 + k.smoke * 1.5, 0, flat(pal::STONE));
            }
        }
    };
    return renderFrame(CELL, CELL, [&](Layers& L) { paintBoss(L, k); }, st);
}

// ---------------------------------------------------------------- poses

BossLook bossStand(double t) {
    double b = std::sin(t * 2 * PI);
    BossLook k;
    Pose& p = k.pose;
    p.spine = 8 + b;
    p.head = -4 + b;
    p.legN = {16, -10};
    p.legF = {-14, -4};
    p.armN = {20 + b * 2, 50};
    p.grip = 150 + b * 2;
    p.armF = {-10 - b * 2, 30};
    k.cape = 0.2 + 0.2 * b;
    k.bladeFire = 0.5 + 0.3 * std::sin(t * 4 * PI);
    k.eyes = 0.8 + 0.2 * b;
    return k;
}

BossLook bossWalk(double t) {
    double a = t * 2 * PI;
    BossLook k = bossStand(0);
    Pose& p = k.pose;
    p.spine = 10;
    strideLegs(p, a, {6, 24, 8, 40});
    strideFeet(p, a, 0, -12);
    p.armN = {24 - 10 * std::sin(a), 46};
    p.grip = 150;
    p.armF = {-4 + 16 * std::sin(a), 30};
    k.cape = 0.6 + 0.3 * std::sin(2 * a);
    k.bladeFire = 0.6 + 0.3 * std::sin(2 * a + 1);
    return k;
}

BossLook bossBlow(double spine, Limb legN, Limb legF, Limb armN, double grip) {
    BossLook k = bossStand(0);
    Pose& p = k.pose;
    p.spine = spine;
    p.legN = legN;
    p.legF = legF;
    p.armN = armN;
    p.grip = grip;
    p.armF = {20 + spine * 0.5, 40};
    k.bladeFire = 1.0;
    return k;
}

BossLook withFireTrail(BossLook k, double from, double to, double r = 40, double w = 8) {
    k.trail = {from, to, r, w};
    return k;
}

// The hellfire swing: a downward cut on frame 5 and a rising one on 12,
// each flinging a bolt of hellfire.
BossLook bossAttack(int f) {
    switch (f) {
        case 0: return bossBlow(8, {18, -12}, {-14, -4}, {60, 50}, 160);
        case 1: return bossBlow(4, {18, -14}, {-16, -4}, {120, 30}, 200);
        case 2: return bossBlow(0, {18, -14}, {-16, -4}, {160, 16}, 230);
        case 3: return bossBlow(-4, {16, -14}, {-18, -4}, {180, 8}, 245);
        case 4: return withFireTrail(bossBlow(6, {22, -18}, {-18, -4}, {150, 0}, 190), 245, 190, 40, 4);
        case 5: return withFireTrail(bossBlow(22, {32, -28}, {-26, -2}, {76, 0}, 60), 245, 60, 42, 9);
        case 6: return withFireTrail(bossBlow(24, {32, -28}, {-26, -2}, {40, 0}, 20), 120, 20, 40, 4);
        case 7: return bossBlow(20, {30, -26}, {-24, -3}, {10, 10}, -10);
        case 8: return bossBlow(14, {26, -22}, {-22, -4}, {-30, 20}, -50);
        case 9: return bossBlow(10, {24, -22}, {-22, -4}, {-55, 24}, -80);
        case 10: return bossBlow(8, {24, -24}, {-22, -5}, {-65, 26}, -95);
        case 11: return withFireTrail(bossBlow(14, {28, -26}, {-24, -3}, {30, 10}, 20), -95, 20, 40, 4);
        case 12: return withFireTrail(bossBlow(16, {30, -26}, {-26, -2}, {120, 0}, 140), -95, 140, 42, 9);
        default: return bossBlow(10, {22, -16}, {-18, -4}, {90, 40}, 160);
    }
}

// The spell: the free hand raised and filling with fire, brought down on 6.
BossLook bossCast(int f) {
    BossLook k = bossStand(0);
    Pose& p = k.pose;
    const double arm[9] = {10, 60, 120, 160, 170, 175, 70, 40, 10};
    const double fire[9] = {0, 0.2, 0.4, 0.6, 0.8, 1.0, 0.7, 0.2, 0};
    p.armF = {arm[f], f >= 6 ? 10.0 : 20.0};
    k.handFire = fire[f];
    p.spine = f == 6 ? 18 : f < 6 ? 6 - f : 10;
    p.head = f >= 2 && f <= 5 ? -10 : 0;
    p.armN = {10, 40};
    p.grip = 120;
    if (f == 6) {
        p.legN = {26, -20};
        p.legF = {-18, -4};
    }
    k.eyes = 0.6 + 0.4 * fire[f];
    return k;
}

BossLook bossHurt(int f) {
    BossLook k = bossStand(0);
    Pose& p = k.pose;
    double t = f / 7.0;
    double hit = t < 0.25 ? 1.0 : 1.0 - (t - 0.25) / 0.75;
    p.spine = 8 - 18 * hit;
    p.head = -4 - 16 * hit;
    p.x = -2.5 * hit;
    p.legN = {16 + 14 * hit, -10};
    p.armN = {20 + 40 * hit, 50 - 20 * hit};
    p.grip = 150 + 30 * hit;
    p.armF = {-10 + 50 * hit, 30};
    k.cape = 0.2 - 0.6 * hit;
    k.eyes = 1.0;
    k.embers = hit * 0.5;
    return k;
}

// A slow death: staggered, down on one knee with the fire leaking from his
// armour, then face down, burning low; frame 27 is the corpse the game keeps.
BossLook bossDeath(int f) {
    Pose hurt = bossHurt(0).pose;
    Pose steady = bossStand(0).pose;
    steady.spine = 4;
    steady.x = -1.5;
    Pose kneel = bossStand(0).pose;
    kneel.spine = 24;
    kneel.head = 16;
    kneel.legN = {80, -84};
    kneel.legF = {-4, -88};
    kneel.armN = {40, 10};
    kneel.grip = 20;
    kneel.armF = {30, 20};
    Pose slump = kneel;
    slump.spine = 33;
    slump.head = 26;
    Pose lying = slump;
    lying.rot = 88;
    lying.spine = 2;
    lying.head = 0;
    lying.legN = {4, -8};
    lying.legF = {-2, -4};
    lying.footN = -60;
    lying.footF = -60;
    lying.armN = {150, 10};
    lying.grip = 175;
    lying.armF = {130, 10};
    const std::vector<Key> keys = {{0, hurt}, {3, steady}, {9, kneel}, {15, slump}, {20, lying}, {27, lying}};
    BossLook k = bossStand(0);
    k.pose = poseAt(keys, f);
    // the fire inside him flares as he kneels and gutters out once he is down
    k.embers = f <= 15 ? std::min(1.0, 0.4 + f * 0.06) : std::max(0.0, 1.0 - (f - 15) * 0.09);
    k.eyes = f < 10 ? 1.0 : f < 16 ? 1.0 - (f - 10) * 0.08 : f < 22 ? 0.4 - (f - 16) * 0.06 : 0.0;
    k.smoke = f < 10 || f >= 27 ? 0.0 : f <= 15 ? (f - 10) / 12.0 : 0.5 + 0.05 * (f - 15);
    k.bladeFire = std::max(0.0, 0.8 - f * 0.04);
    k.cape = -0.2;
    return k;
}

// Vanishing into hellfire (frames 0..8, gone on 8) and rising out of it
// (frames 0..6, whole again on 6).
BossLook bossVanish(int f) {
    BossLook k = bossStand(0);
    k.pose.spine = 4;
    k.pose.head = -8;
    k.pose.armF = {40, 60};
    k.handFire = f >= 1 && f <= 4 ? 0.5 : 0;
    k.pillar = std::min(1.0, f * 0.22);
    if (f >= 3) {
        // rows counted in the cell: the floor is 148, the crown about 50
        k.burnFrom = 150 - (f - 2) * 17.0;
        k.burnUp = true;
    }
    if (f == 8) k.pillar = 0.35;
    return k;
}

BossLook bossAppear(int f) {
    BossLook k = bossStand(0);
    k.pillar = std::max(0.0, 1.0 - f * 0.17);
    // revealed from the crown down: the fire gives him back head first
    if (f < 6) k.burnFrom = 40 + f * 21.0;
    return k;
}

}  // namespace

void makeBossStay(Image& out) {
    buildSheet(out, 6, 1, [](int f) { return bossCell(bossStand(f / 6.0)); });
}

void makeBossWalk(Image& out) {
    buildSheet(out, 8, 1, [](int f) { return bossCell(bossWalk(f / 8.0)); });
}

void makeBossAttack(Image& out) {
    buildSheet(out, 14, 1, [](int f) { return bossCell(bossAttack(f)); });
}

void makeBossCast(Image& out) {
    buildSheet(out, 9, 1, [](int f) { return bossCell(bossCast(f)); });
}

void makeBossDamage(Image& out) {
    buildSheet(out, 8, 1, [](int f) { return bossCell(bossHurt(f)); });
}

void makeBossDeath(Image& out) {
    buildSheet(out, 28, 1, [](int f) { return bossCell(bossDeath(f)); });
}

void makeBossVanish(Image& out) {
    buildSheet(out, 9, 1, [](int f) { return bossCell(bossVanish(f)); });
}

void makeBossAppear(Image& out) {
    buildSheet(out, 7, 1, [](int f) { return bossCell(bossAppear(f)); });
}

// The hellfire bolt, 32 x 24 cells drawn 128 x 96: a dark-cored fireball
// flying right with its flames streaming behind it.
void makeHellfire(Image& out) {
    buildSheet(out, 5, 1, [](int f) {
        Canvas c = makeCanvas(32, 24);
        Vec o = {22, 12};
        for (int i = 0; i < 3; ++i) {
            double y = o.y + (i - 1) * 3.2 + ((f + i) % 2 ? 0.7 : -0.7);
            flame(c, Vec{o.x + 1, y}, Vec{o.x - 16 - (f + i) % 3 * 2.0, y - (i - 1) * 1.5}, 7.5 - std::abs(i - 1) * 2.5,
                  f * 0.2 + i * 0.33, pal::FIRE);
        }
        disc(c, o, 5.4, flat(pal::HELL), 2);
        disc(c, o + Vec{0.6, 0}, 4.2, flat(pal::FIRE), 1);
        disc(c, o + Vec{1.0, -0.4}, 2.8, flat(pal::FIRE), 2);
        disc(c, o + Vec{1.4, -0.8}, 1.4, flat(pal::FIRE), 3);
        Image img = resolve(c);
        addOutline(img, pal::HELL[0]);
        return img;
    });
}
