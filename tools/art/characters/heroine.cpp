// The heroine: a knight in steel plate with a red tabard skirt, an open
// helmet with a red plume, a long auburn braid, a blue heater shield on the
// far arm and an arming sword in the near hand. Her cells are 150 x 150 and
// her 40 x 56 body box sits at the bottom centre, so at rest she stands
// about 54 pixels tall on the cell's bottom row, centred on column 75.
#include <cmath>

#include "characters.h"
#include "gear.h"
#include "palette.h"
#include "rig.h"

namespace {

using namespace rig;

const int CELL = 150;

Build heroBuild() {
    Build b;
    b.thigh = 11;
    b.shin = 10.5;
    b.foot = 4;
    b.torso = 15;
    b.shoulder = 13;
    b.upperArm = 7;
    b.foreArm = 6.5;
    b.neck = 1.4;
    b.headR = 4.2;
    b.shoulderSpread = 0.8;
    b.hipSpread = 0.8;
    return b;
}
const Build HERO = heroBuild();

struct Trail {
    double from, to;     // limb angles about the near shoulder
    double r = 28, width = 5, squash = 1;
    const Rgba* ramp = pal::STEEL;
};

// What a frame shows besides the joints.
struct Look {
    Pose pose;
    bool mirror = false;      // turned the other way for a moment (the spin)
    bool sword = true;        // the sword is in her hand
    bool shieldFront = false; // the shield is brought across the body
    double braid = 20;        // how far the braid swings back, degrees
    double plume = 0;         // plume lift
    std::vector<Trail> trails;
    double swordGlow = 0;     // 0..1, the blade charged with light
    double heal = 0;          // 0..1, the healing light around her
    bool skull = false;       // a skull in the far hand
    bool shieldOnBack = false; // slung over her back, leaving the far hand free
    bool beam = false;        // the beam leaves the sword tip
    double tipGlow = 0;       // light gathered at the sword tip
    double dust = 0;          // dust thrown up in front of her
    bool speed = false;       // speed lines of a dash
    bool hurt = false;        // eyes shut, mouth open
};

void drawBraid(Canvas& c, const Skel& s, double swing) {
    Paint hair = paint(pal::HAIR);
    Vec p = s.head + Vec{-3.6, 2.2};
    double a = -10 - swing * 0.6;  // hangs down the back, swinging out behind her
    for (int i = 0; i < 5; ++i) {
        Vec q = p + limbDir(a) * 2.4;
        Vec d = limbDir(a);
        double ang = std::atan2(d.y, d.x) * 180.0 / 3.14159265358979;
        ellipse(c, s.at(lerp(p, q, 0.5)), 1.5, 1.25 - i * 0.06, s.deg(ang), hair);
        p = q;
        a -= swing * 0.12;
    }
    disc(c, s.at(p), 0.8, paint(pal::GOLD), 2);
    Vec tip = p + limbDir(a) * 1.8;
    line(c, s.at(p), s.at(tip), hair, 1);
}

void drawLeg(Canvas& c, const Skel& s, Vec hip, Vec knee, Vec ankle, Vec toe, int bias) {
    Paint steel = paint(pal::STEEL, bias);
    Paint leather = paint(pal::LEATHER, bias);
    capsule(c, s.at(hip), s.at(knee), 2.4, 2.0, steel);
    capsule(c, s.at(knee), s.at(ankle), 1.9, 1.5, steel);
    ellipse(c, s.at(knee), 1.7, 1.5, 0, paint(pal::STEEL, bias + 1));
    // the boot: heel at the ankle, toes forward, sole flat
    Vec heel = ankle + Vec{-0.8, 1.2};
    capsule(c, s.at(heel), s.at(toe + Vec{0, 0.6}), 1.5, 1.2, leather);
    capsule(c, s.at(ankle + Vec{0, -0.6}), s.at(ankle + Vec{0, 0.8}), 1.7, 1.6, leather);
}

void drawArm(Canvas& c, const Skel& s, Vec sh, Vec el, Vec ha, int bias, bool pauldron) {
    Paint steel = paint(pal::STEEL, bias);
    capsule(c, s.at(sh), s.at(el), 1.7, 1.5, steel);
    capsule(c, s.at(el), s.at(ha), 1.6, 1.4, steel);
    ellipse(c, s.at(el), 1.4, 1.3, 0, paint(pal::STEEL, bias + 1));
    ellipse(c, s.at(ha), 1.5, 1.5, 0, paint(pal::LEATHER, bias));
    if (pauldron) {
        Vec d = el - sh;
        double len = length(d);
        Vec u = len > 0 ? d * (1.0 / len) : Vec{0, 1};
        Vec centre = sh + u * 1.0 + Vec{0, -0.4};
        double ang = std::atan2(u.y, u.x) * 180.0 / 3.14159265358979;
        ellipse(c, s.at(centre), 3.2, 2.6, s.deg(ang), paint(pal::STEEL, bias));
        ellipse(c, s.at(centre + u * 1.6), 2.4, 1.7, s.deg(ang), paint(pal::STEEL, bias));
    }
}

void drawSword(Canvas& c, const Skel& s, const Look& k) {
    paintArmingSword(c, s.at(s.haN), s.dir(k.pose.grip), k.swordGlow >= 0.5 ? pal::MAGIC : pal::STEEL);
}

// The shield's face shows toward the viewer; `up` is the limb angle of its
// top, and it hangs from the far forearm.
void drawShield(Canvas& c, const Skel& s, const Look& k, int bias) {
    Vec centre = s.at(lerp(s.elF, s.haF, 0.7));
    Vec u = s.dir(k.pose.grip2);
    Vec n = {-u.y, u.x};
    auto P = [&](double up, double across) { return centre + u * up + n * across; };
    std::vector<Vec> outer = {P(7.5, -5.6), P(8.1, 0), P(7.5, 5.6), P(1.0, 5.6), P(-4.5, 4.0), P(-9.0, 0),
                              P(-4.5, -4.0), P(1.0, -5.6)};
    std::vector<Vec> inner = {P(6.6, -4.7), P(7.1, 0), P(6.6, 4.7), P(1.0, 4.7), P(-4.0, 3.2), P(-7.7, 0),
                              P(-4.0, -3.2), P(1.0, -4.7)};
    polygon(c, outer, gear(pal::GOLD, bias), 1);
    polygon(c, inner, gear(pal::CLOTH_BLUE, bias), 2);
    // a gold cross over the field
    line(c, P(5.6, 0), P(-6.0, 0), gear(pal::GOLD, bias), 2 + bias);
    line(c, P(2.6, -3.4), P(2.6, 3.4), gear(pal::GOLD, bias), 2 + bias);
    dot(c, P(2.6, 0), gear(pal::GOLD, bias), 3 + bias);
}

void drawHead(Canvas& c, const Skel& s, const Look& k) {
    Paint skin = paint(pal::SKIN);
    Vec hd = s.head;
    capsule(c, s.at(s.neck), s.at(hd), 1.4, 1.4, skin);
    ellipse(c, s.at(hd + Vec{0.3, 0.2}), 4.0, 4.3, s.deg(0), skin);
    // open helmet: dome over the crown and the back of the head, cheek guard
    Paint steel = paint(pal::STEEL);
    ellipse(c, s.at(hd + Vec{-0.7, -1.0}), 4.6, 4.0, s.deg(0), steel);
    polygon(c, {s.at(hd + Vec{-4.8, -1}), s.at(hd + Vec{-1.0, -0.5}), s.at(hd + Vec{-0.5, 3.8}), s.at(hd + Vec{-3.8, 3.6})},
            steel, 1);
    // the face in the opening
    ellipse(c, s.at(hd + Vec{1.9, 1.2}), 2.5, 2.9, s.deg(0), skin);
    polygon(c, {s.at(hd + Vec{0.2, -0.9}), s.at(hd + Vec{4.4, -0.9}), s.at(hd + Vec{4.2, 2.6}), s.at(hd + Vec{0.6, 3.6})},
            skin, 2);
    // brow band of the helmet and a fringe of hair under it
    line(c, s.at(hd + Vec{-0.5, -1.6}), s.at(hd + Vec{4.6, -1.6}), steel, 3);
    line(c, s.at(hd + Vec{0.5, -0.8}), s.at(hd + Vec{2.4, -0.8}), paint(pal::HAIR), 2);
    if (k.hurt) {
        line(c, s.at(hd + Vec{2.5, 0.4}), s.at(hd + Vec{3.5, 0.4}), paint(INK), 0);
        dot(c, s.at(hd + Vec{3.6, 2.5}), paint(INK), 0);
    } else {
        dot(c, s.at(hd + Vec{3.1, 0.3}), paint(INK), 0);
        dot(c, s.at(hd + Vec{3.6, 2.6}), skin, 0);
    }
    // the plume: a crest holder and red feathers sweeping back
    Vec top = hd + Vec{-0.6, -5.0};
    dot(c, s.at(top + Vec{0, 0.6}), paint(pal::GOLD), 2);
    Paint red = paint(pal::CLOTH_RED);
    Vec p1 = top + Vec{-2.6, -1.8 - k.plume};
    Vec p2 = p1 + Vec{-3.4, 0.6 - k.plume * 0.5};
    Vec p3 = p2 + Vec{-2.2, 2.8};
    capsule(c, s.at(top), s.at(p1), 1.4, 1.7, red);
    capsule(c, s.at(p1), s.at(p2), 1.7, 1.4, red);
    capsule(c, s.at(p2), s.at(p3), 1.3, 0.8, red);
}

void drawTorso(Canvas& c, const Skel& s) {
    // tabard skirt over the thighs; its hem follows the legs
    bool nearFront = s.knN.x >= s.knF.x;
    Vec frontHip = nearFront ? s.hipN : s.hipF, frontKnee = nearFront ? s.knN : s.knF;
    Vec backHip = nearFront ? s.hipF : s.hipN, backKnee = nearFront ? s.knF : s.knN;
    Vec hemFront = lerp(frontHip, frontKnee, 0.42) + Vec{2.4, 0};
    Vec hemBack = lerp(backHip, backKnee, 0.42) + Vec{-2.6, 0};
    Vec hemMid = lerp(hemFront, hemBack, 0.5) + Vec{0, 1.0};
    Paint red = paint(pal::CLOTH_RED);
    polygon(c, {s.at(s.torso(3.8, -3.8)), s.at(s.torso(3.8, 4.0)), s.at(hemFront), s.at(hemMid), s.at(hemBack)}, red, 1);
    line(c, s.at(hemFront + Vec{-0.4, -0.6}), s.at(hemBack + Vec{0.4, -0.6}), paint(pal::GOLD), 1);
    // breastplate: waist and chest, curved at the front
    Paint steel = paint(pal::STEEL);
    double axis = s.deg(-90 + s.spine);
    ellipse(c, s.at(s.torso(5.2, 0.1)), 3.4, 3.3, axis, steel);
    ellipse(c, s.at(s.torso(10.4, 0.2)), 4.8, 4.5, axis, steel);
    ellipse(c, s.at(s.torso(10.0, 3.0)), 2.4, 2.1, axis, steel);
    // belt with its buckle
    capsule(c, s.at(s.torso(3.4, -3.5)), s.at(s.torso(3.4, 3.7)), 0.9, 0.9, paint(pal::LEATHER));
    dot(c, s.at(s.torso(3.4, 3.3)), paint(pal::GOLD), 3);
    // gorget
    ellipse(c, s.at(s.torso(14.3, 0.3)), 1.6, 2.6, axis, steel);
}

Vec swordTip(const Skel& s, const Look& k) { return s.at(s.haN) + s.dir(k.pose.grip) * 20.0; }

// The beam's cross-section: the same 15 rows in the heroine's picture and in
// the two beam pictures laid after it, so they join without a seam.
const int BEAM_ROW = 123;  // its middle row in her cell
int beamStep(int dy) {
    int a = dy < 0 ? -dy : dy;
    if (a <= 1) return 3;
    if (a <= 3) return 2;
    if (a <= 5) return 1;
    if (a <= 6) return 0;
    return -9;
}

void drawHeroine(Layers& L, const Look& k) {
    Skel s = solve(HERO, k.pose, paintOrigin(CELL, CELL), k.mirror);
    Canvas& c = L.body;
    if (k.heal > 0) {
        // a ring of light at her feet and a glow behind her
        Vec feet = s.at(Vec{0, 24});
        double r = 6 + 10 * k.heal;
        for (int i = 0; i < 48; ++i) {
            double a = i * 7.5 * 3.14159265358979 / 180;
            Vec p = feet + Vec{std::cos(a) * r, std::sin(a) * r * 0.3};
            dot(L.back, p, flat(pal::GOLD), std::sin(a) > 0 ? 3 : 2);
        }
        // rising shafts of light behind her
        const double xs[4] = {-8, -3, 4, 9}, tall[4] = {30, 40, 36, 26};
        for (int i = 0; i < 4; ++i) {
            Vec a = feet + Vec{xs[i] * (0.7 + 0.5 * k.heal), -1};
            Vec b = a + Vec{0, -tall[i] * (0.4 + 0.6 * k.heal)};
            line(L.back, a, b, flat(pal::GOLD), i % 2 ? 2 : 1);
            line(L.back, lerp(a, b, 0.3), lerp(a, b, 0.75), flat(pal::GOLD), 3);
        }
    }
    drawBraid(c, s, k.braid);
    if (k.shieldOnBack) {
        Look slung = k;
        slung.pose.grip2 = 180 + k.pose.spine;
        Skel back = s;
        back.elF = s.torso(13, -4.5);
        back.haF = s.torso(5, -4.5);
        drawShield(c, back, slung, -1);
    }
    drawArm(c, s, s.shF, s.elF, s.haF, -1, false);
    if (!k.shieldFront && !k.shieldOnBack) drawShield(c, s, k, 0);
    drawLeg(c, s, s.hipF, s.knF, s.anF, s.toF, -1);
    drawLeg(c, s, s.hipN, s.knN, s.anN, s.toN, 0);
    drawTorso(c, s);
    // a sword arm raised high passes behind the head, so her face stays clear
    bool armRaised = k.pose.armN.a > 130;
    if (!armRaised) drawHead(c, s, k);
    if (k.shieldFront) drawShield(c, s, k, 0);
    if (k.skull) {
        Vec hp = s.at(s.haF);
        ellipse(c, hp + Vec{0.6, -1.6}, 2.7, 2.5, 0, gear(pal::BONE));
        capsule(c, hp + Vec{1.2, 0.4}, hp + Vec{-0.4, 0.6}, 1.0, 1.0, gear(pal::BONE));
        dot(c, hp + Vec{1.8, -1.6}, paint(INK), 0);
        dot(c, hp + Vec{0.0, -1.6}, paint(INK), 0);
    }
    if (k.sword) drawSword(c, s, k);
    drawArm(c, s, s.shN, s.elN, s.haN, 0, true);
    if (armRaised) drawHead(c, s, k);
    for (const Trail& t : k.trails) trail(L.front, s, s.shN, t.r, t.from, t.to, t.width, t.ramp, t.squash);
    if (k.swordGlow > 0 && k.sword) {
        Vec h = s.at(s.haN);
        Vec d = s.dir(k.pose.grip);
        int n = static_cast<int>(k.swordGlow * 4 + 0.5);
        for (int i = 0; i < n; ++i) sparkle(L.front, h + d * (6.0 + i * 4.5) + Vec{(i % 2) ? 2.5 : -2.5, 0}, pal::MAGIC, 1 + i % 2);
    }
    if (k.tipGlow > 0) {
        Vec t = swordTip(s, k);
        disc(L.front, t, 1.5 + 2.5 * k.tipGlow, flat(pal::MAGIC), 1);
        disc(L.front, t, 1.0 + 1.5 * k.tipGlow, flat(pal::MAGIC), 2);
        disc(L.front, t, 0.6 + 0.8 * k.tipGlow, flat(pal::MAGIC), 3);
    }
    if (k.heal > 0) {
        int n = 2 + static_cast<int>(k.heal * 4);
        const double xs[6] = {-9, 8, -4, 11, 3, -12}, ys[6] = {10, 20, 28, 6, 36, 22};
        for (int i = 0; i < n; ++i) {
            Vec p = s.at(Vec{xs[i], -ys[i] - 6 * k.heal});
            sparkle(L.front, p, pal::GOLD, 1 + (i + static_cast<int>(k.heal * 3)) % 2);
        }
    }
    if (k.speed) {
        const double ys[5] = {-22, -14, -6, 4, 12}, len[5] = {8, 12, 9, 13, 7};
        for (int i = 0; i < 5; ++i) {
            Vec a = s.at(Vec{-12.0 - (i % 2) * 4, ys[i]});
            line(L.front, a, a + Vec{k.mirror ? len[i] : -len[i], 0}, flat(pal::STEEL), 3 - (i % 2));
        }
    }
}

Image heroCell(const Look& k) {
    FrameStyle st;
    st.lift = k.pose.lift;
    st.late = [&k](Layers& L, int shift) {
        if (k.beam) {
            Skel s = solve(HERO, k.pose, paintOrigin(CELL, CELL), false);
            Vec t = swordTip(s, k);
            int row = BEAM_ROW - shift;
            int x0 = static_cast<int>(t.x);
            for (int x = x0; x < CELL; ++x) {
                // the beam opens from the tip and settles on its row within a
                // few pixels, where the pictures beyond her cell take it up
                double settle = std::min(1.0, (x - x0) / 8.0);
                int mid = static_cast<int>(std::lround(t.y - 0.5 + (row - (t.y - 0.5)) * settle));
                int open = std::min(6, 2 + (x - x0));
                for (int dy = -6; dy <= 6; ++dy) {
                    int st2 = beamStep(dy);
                    if (dy < -open || dy > open || st2 < -1) continue;
                    dot(L.front, Vec{x + 0.5, mid + dy + 0.5}, flat(pal::MAGIC), st2);
                }
            }
            disc(L.front, Vec{t.x, t.y}, 4.5, flat(pal::MAGIC), 1);
            disc(L.front, Vec{t.x, t.y}, 3.2, flat(pal::MAGIC), 2);
            disc(L.front, Vec{t.x, t.y}, 1.8, flat(pal::MAGIC), 3);
        }
        if (k.dust > 0) {
            Skel s = solve(HERO, k.pose, paintOrigin(CELL, CELL), k.mirror);
            Vec t = swordTip(s, k);
            double floor = CELL - 2 - shift;
            for (int i = 0; i < 4; ++i) {
                double side = (i % 2) ? 1 : -1;
                double d = (3 + i * 3.5) * k.dust;
                Vec p = {t.x + side * d, floor - 1.5 - (i / 2) * 1.5 * k.dust};
                double r = 1.6 + 0.8 * (3 - i) * k.dust;
                ellipse(L.front, p, r, r * 0.8, 0, paint(pal::PARCHMENT));
            }
        }
    };
    return renderFrame(CELL, CELL, [&](Layers& L) { drawHeroine(L, k); }, st);
}

// ---------------------------------------------------------------- poses

Look standing(double t, bool sword) {
    // t: 0..1 round the breath
    // enough motion to read at a glance: the knees give a little on the
    // out-breath so the whole figure sinks a pixel, the shoulders roll, the
    // blade's tip sways and the braid and plume follow late
    double b = std::sin(t * 2 * PI), late = std::sin(t * 2 * PI - 1.2);
    Look k;
    Pose& p = k.pose;
    p.spine = 2 + b * 1.8;
    p.head = -2 - b * 2.5;
    p.legN = {15 + b * 3, -9 - b * 7};
    p.legF = {-14 - b * 2, -2 - b * 6};
    if (sword) {
        p.armN = {18 + b * 5, 62 - b * 7};
        p.grip = 140 + b * 8;
    } else {
        p.armN = {6 + b * 4, 18 + b * 4};
        p.grip = 90 + b * 4;
    }
    p.armF = {26 - b * 3, 50 + b * 5};
    p.grip2 = 174;
    k.sword = sword;
    k.braid = 12 + late * 8;
    k.plume = late * 1.2;
    return k;
}

Look running(double t) {
    double a = t * 2 * PI;
    Look k;
    Pose& p = k.pose;
    p.spine = 12;
    p.head = -8;
    strideLegs(p, a, {13, 40, 12, 80});
    strideFeet(p, a, 0, -25);
    p.armN = {-28 - 18 * std::sin(a), 50};
    p.grip = -135 - 10 * std::sin(a);
    p.armF = {36 + 14 * std::sin(a), 56};
    p.grip2 = 172;
    k.braid = 34 + 8 * std::sin(2 * a);
    k.plume = 1.0 + 0.5 * std::sin(2 * a);
    return k;
}

// The fighting stance every blow starts from and returns to.
Pose ready() {
    Pose p;
    p.spine = 6;
    p.head = -4;
    p.legN = {24, -26};
    p.legF = {-20, -6};
    p.armN = {18, 62};
    p.grip = 140;
    p.armF = {30, 50};
    p.grip2 = 176;
    return p;
}

// A blow's pose: the parts that change, over the stance.
Look blow(double spine, Limb legN, Limb legF, Limb armN, double grip) {
    Look k;
    k.pose = ready();
    k.pose.spine = spine;
    k.pose.legN = legN;
    k.pose.legF = legF;
    k.pose.armN = armN;
    k.pose.grip = grip;
    k.pose.armF = {26 + spine * 0.6, 52};
    k.braid = 18 + spine * 0.8;
    return k;
}

Look withTrail(Look k, double from, double to, double r = 28, double width = 5, double squash = 1,
               const Rgba* ramp = pal::STEEL) {
    Trail t;
    t.from = from;
    t.to = to;
    t.r = r;
    t.width = width;
    t.squash = squash;
    t.ramp = ramp;
    k.trails.push_back(t);
    return k;
}

Look readyLook() {
    Look k;
    k.pose = ready();
    k.braid = 16;
    return k;
}

// Light combo X, XX, XXX: strikes on frames 4, 8 and 12; each stage ends on
// frames 6, 10 and 14.
Look lightCombo(int f) {
    switch (f) {
        case 0: return blow(4, {22, -24}, {-20, -6}, {150, 25}, 205);
        case 1: return blow(0, {20, -22}, {-22, -6}, {172, 15}, 225);
        case 2: return withTrail(blow(8, {28, -26}, {-24, -6}, {135, 5}, 150), 215, 150, 27, 3);
        case 3: return withTrail(blow(14, {34, -30}, {-28, -4}, {108, 0}, 118), 220, 118, 28, 4);
        case 4: return withTrail(blow(18, {38, -32}, {-32, -2}, {90, 0}, 88), 222, 88, 29, 6);
        case 5: return withTrail(blow(16, {38, -32}, {-32, -2}, {55, 10}, 40), 130, 40, 27, 3);
        case 6: return blow(10, {30, -28}, {-26, -4}, {35, 40}, 80);
        case 7: return blow(6, {26, -26}, {-22, -6}, {-40, 30}, -70);
        case 8: return withTrail(blow(10, {32, -28}, {-26, -4}, {115, 0}, 140), -30, 140, 28, 6);
        case 9: return withTrail(blow(8, {30, -28}, {-26, -4}, {150, 5}, 185), 60, 185, 27, 3);
        case 10: return blow(6, {26, -26}, {-22, -6}, {130, 30}, 170);
        case 11: return blow(-2, {18, -20}, {-24, -8}, {185, 10}, 235);
        case 12: return withTrail(blow(22, {46, -40}, {-36, 0}, {78, 0}, 62), 235, 62, 30, 7);
        case 13: return withTrail(blow(20, {44, -40}, {-34, 0}, {40, 0}, 15), 120, 15, 28, 3);
        default: return readyLook();
    }
}

// The light finisher XXY: a dashing slash on frame 4, then a full turn that
// cuts both ways on frame 8; ends on frame 10.
Look lightFinisher(int f) {
    Look k;
    switch (f) {
        case 0: k = blow(8, {26, -26}, {-22, -6}, {130, 30}, 170); break;
        case 1: k = blow(0, {20, -30}, {-20, -10}, {-70, 40}, -95); break;
        case 2: k = blow(-4, {30, -46}, {-10, -30}, {-85, 30}, -100); break;
        case 3: k = blow(22, {42, -30}, {-40, -10}, {-40, 20}, -40); k.speed = true; break;
        case 4: k = withTrail(blow(20, {42, -36}, {-38, -4}, {92, 0}, 92), -70, 92, 28, 6, 0.4); k.speed = true; break;
        case 5: k = withTrail(blow(12, {30, -30}, {-26, -6}, {118, 10}, 140), 60, 140, 27, 3, 0.4); break;
        case 6: k = blow(10, {26, -30}, {-24, -8}, {40, 30}, 60); k.mirror = true; k.braid = 40; break;
        case 7: k = withTrail(blow(12, {28, -30}, {-24, -6}, {90, 0}, 92), -40, 92, 28, 4, 0.4); k.mirror = true; k.braid = 45; break;
        case 8:
            k = withTrail(blow(14, {34, -34}, {-30, -4}, {-88, 0}, -92), -92, 268, 29, 6, 0.38);
            k.braid = 50;
            break;
        case 9: k = blow(10, {30, -30}, {-24, -6}, {-40, 40}, 20); break;
        default: k = readyLook(); break;
    }
    return k;
}

// Heavy combo Y, YY, YYY on a 31-frame sheet: strikes on 6, 16 and 26;
// stages end on 9, 19 and 30.
Look heavyCombo(int f) {
    switch (f) {
        case 0: return readyLook();
        case 1: return blow(4, {22, -24}, {-20, -6}, {60, 60}, 150);
        case 2: return blow(0, {20, -22}, {-20, -6}, {140, 30}, 200);
        case 3: return blow(-6, {18, -20}, {-18, -8}, {175, 15}, 225);
        case 4: return blow(-8, {16, -18}, {-20, -7}, {188, 8}, 240);
        case 5: return blow(-10, {14, -16}, {-22, -6}, {195, 5}, 250);
        case 6: return withTrail(blow(26, {46, -44}, {-34, 0}, {62, 0}, 40), 250, 40, 31, 7);
        case 7: return withTrail(blow(28, {46, -44}, {-34, 0}, {35, 0}, 5), 110, 5, 29, 3);
        case 8: return blow(20, {40, -40}, {-30, -2}, {28, 20}, 40);
        case 9: return blow(10, {30, -30}, {-24, -4}, {25, 45}, 100);
        case 10: return blow(8, {28, -28}, {-22, -6}, {10, 60}, 120);
        case 11: return blow(4, {24, -26}, {-22, -6}, {-40, 50}, -40);
        case 12: return blow(-2, {20, -26}, {-22, -8}, {-75, 25}, -92);
        case 13: return blow(-4, {19, -28}, {-24, -9}, {-85, 22}, -96);
        case 14: return blow(-6, {18, -30}, {-26, -10}, {-95, 20}, -100);
        case 15: return blow(-6, {18, -30}, {-26, -10}, {-98, 18}, -102);
        case 16: return withTrail(blow(18, {40, -36}, {-34, -2}, {95, 0}, 95), -100, 95, 30, 7, 0.38);
        case 17: return withTrail(blow(16, {40, -36}, {-34, -2}, {120, 10}, 150), 40, 150, 28, 3, 0.5);
        case 18: return blow(12, {34, -32}, {-28, -4}, {128, 22}, 165);
        case 19: return blow(10, {30, -30}, {-24, -6}, {130, 30}, 170);
        case 20: return blow(8, {30, -34}, {-22, -8}, {140, 30}, 185);
        case 21: return blow(10, {36, -50}, {-16, -34}, {170, 20}, 215);
        case 22: return blow(14, {42, -72}, {-8, -60}, {190, 10}, 240);
        case 23: { Look k = blow(4, {52, -92}, {12, -84}, {200, 5}, 255); k.pose.lift = 6; k.braid = 5; return k; }
        case 24: { Look k = blow(0, {60, -100}, {24, -96}, {205, 5}, 258); k.pose.lift = 9; k.braid = 0; return k; }
        case 25: { Look k = withTrail(blow(14, {50, -80}, {10, -70}, {170, 0}, 190), 258, 190, 30, 3); k.pose.lift = 5; return k; }
        case 26: {
            Look k = withTrail(blow(34, {62, -74}, {-40, -22}, {40, 0}, 12), 258, 12, 31, 7);
            k.dust = 0.6;
            return k;
        }
        case 27: { Look k = blow(34, {62, -74}, {-40, -22}, {38, 0}, 10); k.dust = 1.0; return k; }
        case 28: return blow(24, {48, -56}, {-34, -14}, {30, 20}, 40);
        case 29: return blow(14, {34, -36}, {-26, -8}, {22, 45}, 100);
        default: return readyLook();
    }
}

// The heavy finisher YYX: a lunging thrust on frames 4 and 5; ends on 7.
Look heavyFinisher(int f) {
    Look k;
    switch (f) {
        case 0: k = blow(10, {24, -30}, {-22, -8}, {-30, 80}, 88); break;
        case 1: k = blow(14, {34, -50}, {-18, -24}, {-50, 90}, 90); break;
        case 2: k = blow(18, {40, -64}, {-14, -34}, {-55, 92}, 90); break;
        case 3: k = blow(30, {50, -40}, {-40, -10}, {20, 60}, 90); k.speed = true; break;
        case 4: k = blow(36, {60, -32}, {-55, -4}, {84, 0}, 88); k.speed = true; k.tipGlow = 0.6; break;
        case 5: k = blow(36, {62, -30}, {-56, -2}, {88, 0}, 90); k.speed = true; k.tipGlow = 0.4; break;
        case 6: k = blow(24, {40, -40}, {-30, -10}, {70, 20}, 90); break;
        default: k = readyLook(); break;
    }
    k.braid = 20 + k.pose.spine;
    return k;
}

// The strike skill: the blade fills with light (frames 0..8) and comes down
// on frame 9.
Look strikeSkill(int n) {
    double f = n;
    Look k;
    switch (n) {
        case 0: k = readyLook(); break;
        case 1: k = blow(2, {24, -26}, {-22, -6}, {150, 20}, 190); k.swordGlow = 0.25; break;
        case 2: k = blow(0, {26, -26}, {-24, -6}, {170, 10}, 180); k.swordGlow = 0.5; break;
        case 3: k = blow(-2, {28, -28}, {-26, -6}, {175, 5}, 180); k.swordGlow = 0.75; break;
        case 4: case 5: case 6:
            k = blow(-3 + (f - 4), {28, -28}, {-26, -6}, {178 + (f - 4) * 2, 4}, 180);
            k.swordGlow = 1.0;
            k.tipGlow = 0.3 + 0.3 * (f - 4);
            break;
        case 7: k = blow(-8, {20, -22}, {-24, -8}, {195, 5}, 240); k.swordGlow = 1.0; break;
        case 8: k = blow(10, {34, -30}, {-28, -4}, {150, 0}, 170); k.swordGlow = 1.0; break;
        case 9:
            k = withTrail(blow(28, {48, -44}, {-36, 0}, {70, 0}, 50), 240, 50, 34, 8, 1, pal::MAGIC);
            k.swordGlow = 1.0;
            break;
        default: k = withTrail(blow(26, {46, -42}, {-34, 0}, {35, 0}, 10), 120, 10, 30, 3, 1, pal::MAGIC);
            k.swordGlow = 0.5;
            break;
    }
    return k;
}

// Heal: the sword held up before her face while light gathers; the healing
// lands on frame 3.
Look healSkill(int n) {
    double f = n;
    Look k = readyLook();
    k.pose.armN = {40 - f * 4, 110 + f * 4};
    k.pose.grip = 182;
    k.pose.spine = 3;
    k.pose.head = 4 + f * 2;
    k.pose.legN = {16, -12};
    k.pose.legF = {-14, -4};
    k.heal = 0.25 + 0.25 * f;
    k.braid = 12;
    return k;
}

// The beam: the sword drawn back, charged, thrust out; the beam leaves its
// tip on frames 3..5.
Look beamSkill(int n) {
    double f = n;
    Look k;
    switch (n) {
        case 0: k = blow(2, {22, -26}, {-22, -6}, {-40, 80}, 92); break;
        case 1: k = blow(-4, {26, -36}, {-18, -16}, {-48, 88}, 92); k.swordGlow = 0.5; break;
        case 2: k = blow(12, {36, -32}, {-30, -4}, {62, 8}, 84); k.swordGlow = 1.0; k.tipGlow = 1.0; break;
        case 3: case 4: case 5:
            k = blow(6 - (n % 2), {38, -34}, {-34, -4}, {62 + f - 3, 6}, 84);
            k.pose.x = -0.5 * (n % 2);
            k.swordGlow = 1.0;
            k.beam = true;
            break;
        case 6: k = blow(8, {36, -32}, {-30, -4}, {62, 14}, 86); k.swordGlow = 0.5; k.tipGlow = 0.5; break;
        default: k = blow(8, {30, -30}, {-24, -6}, {30, 50}, 110); break;
    }
    return k;
}

// Raising the shield (frames 0..4) into the guard held on frame 5.
Look shieldRaise(int n) {
    double f = n;
    Look k = readyLook();
    const double armA[6] = {16, 30, 46, 60, 70, 74}, armB[6] = {40, 50, 56, 52, 46, 42};
    k.pose.armF = {armA[n], armB[n]};
    k.pose.grip2 = 172 + f;
    k.pose.spine = 4 + f * 1.6;
    k.pose.head = f * 1.2;
    k.pose.legN = {24 + f, -26 - f * 3};
    k.pose.legF = {-20 - f, -6 - f * 1.6};
    k.pose.armN = {18 - f * 7, 62 + f * 4};
    k.pose.grip = 140 - f * 8;
    k.shieldFront = f >= 3;
    return k;
}

Look jumping(int f) {
    Look k = readyLook();
    Pose& p = k.pose;
    switch (f) {
        case 0: p.legN = {26, -34}; p.legF = {-16, -22}; p.spine = 10; break;
        case 1: p.legN = {38, -62}; p.legF = {-4, -50}; p.spine = 16; p.armN = {-10, 60}; break;
        case 2: p.legN = {50, -88}; p.legF = {6, -74}; p.spine = 22; p.armN = {-30, 50}; p.armF = {10, 40}; break;
        case 3:
            p.legN = {8, -4}; p.legF = {-16, -8}; p.footN = -40; p.footF = -45; p.spine = 4;
            p.armN = {140, 20}; p.grip = 170; p.armF = {60, 40};
            k.braid = 0; k.plume = -1;
            break;
        case 4:
            p.legN = {52, -82}; p.legF = {20, -92}; p.footN = -20; p.footF = -30; p.spine = 6;
            p.armN = {120, 30}; p.grip = 160; p.armF = {60, 40};
            k.braid = -5; k.plume = -1;
            break;
        case 5:
            p.legN = {70, -100}; p.legF = {40, -104}; p.footN = -10; p.footF = -20; p.spine = 8;
            p.armN = {110, 30}; p.grip = 150; p.armF = {64, 40};
            k.braid = 0;
            break;
        case 6:
            p.legN = {24, -34}; p.legF = {-10, -44}; p.footN = -20; p.footF = -30; p.spine = 4;
            p.armN = {100, 24}; p.grip = 130; p.armF = {70, 30};
            k.braid = -20; k.plume = 2;
            break;
        case 7: p.legN = {46, -82}; p.legF = {2, -66}; p.spine = 18; p.armN = {40, 40}; k.braid = 30; break;
        case 8: p.legN = {32, -46}; p.legF = {-12, -30}; p.spine = 12; k.braid = 22; break;
        default: break;
    }
    return k;
}

Look staggered(int n) {
    double f = n;
    Look k = readyLook();
    Pose& p = k.pose;
    const double sp[5] = {-14, -20, -10, -2, 4}, hd[5] = {-14, -18, -8, -4, -4}, dx[5] = {-1, -2, -1.5, -0.5, 0};
    p.spine = sp[n];
    p.head = hd[n];
    p.x = dx[n];
    if (f <= 2) {
        // the blow lands: the sword arm is flung back with the blade
        // trailing low behind her, the shield comes up before her face and
        // the back knee gives
        const double armBack[3] = {-30, -42, -20}, bladeBack[3] = {-70, -95, -45};
        p.armN = {armBack[n], -12 + f * 6};
        p.grip = bladeBack[n];
        p.armF = {64 + f * 4, 96 + f * 4};
        p.legN = {30 + f * 4, -18};
        p.legF = {-14 - f * 2, -24 - f * 4};
        k.hurt = true;
    }
    k.braid = 30 + sp[n];
    return k;
}

// Thrown up by a blow, and falling back.
Look launchedUp(int f) {
    Look k;
    Pose& p = k.pose;
    double w = std::sin(f * PI / 2);
    p.rot = -22 - f * 4;
    p.spine = -8;
    p.head = -14;
    p.legN = {30 + w * 6, -46};
    p.legF = {8 - w * 6, -62};
    p.footN = -30;
    p.footF = -30;
    p.armN = {150 + w * 12, 20};
    p.grip = 200 + w * 10;
    p.armF = {120 - w * 10, 20};
    p.grip2 = 200;
    k.hurt = true;
    k.braid = -30;
    k.plume = -2;
    return k;
}

Look launchedFall(int f) {
    Look k;
    Pose& p = k.pose;
    double w = std::sin(f * PI / 2);
    p.rot = -44 - f * 9;
    p.spine = -6;
    p.head = -10;
    p.legN = {56 + w * 6, -50};
    p.legF = {40 - w * 6, -60};
    p.footN = -20;
    p.footF = -20;
    p.armN = {130 + w * 14, 20};
    p.grip = 170 + w * 10;
    p.armF = {100 - w * 10, 30};
    p.grip2 = 190;
    k.hurt = true;
    k.braid = -50;
    k.plume = -2;
    return k;
}

// From lying on her back (frame 0) to the stance (frame 9).
Look standingUp(int f) {
    Look k = readyLook();
    Pose& p = k.pose;
    switch (f) {
        case 0: case 1:
            p.rot = -90; p.spine = 0; p.head = f == 1 ? 16 : 0;
            p.legN = {8, -4}; p.legF = {-4, -2}; p.footN = 0; p.footF = 0;
            p.armN = {20, 20}; p.grip = 90; p.armF = {-20, 10}; p.grip2 = 170;
            k.braid = 90; k.hurt = f == 0;
            break;
        case 2:
            p.rot = -60; p.spine = -4; p.head = 20;
            p.legN = {40, -4}; p.legF = {30, -10};
            p.armN = {-40, 30}; p.grip = 60; p.armF = {-60, 20};
            k.braid = 70;
            break;
        case 3:
            p.rot = 0; p.spine = -14; p.head = 10;
            p.legN = {92, -10}; p.legF = {86, -20};
            p.armN = {-30, 20}; p.grip = 40; p.armF = {-40, 10};
            k.braid = 20;
            break;
        case 4:
            p.spine = 6; p.head = 4;
            p.legN = {112, -126}; p.legF = {88, -14};
            p.armN = {-10, 30}; p.grip = 60; p.armF = {20, 40};
            k.braid = 10;
            break;
        case 5:
            p.spine = 18; p.head = 0;
            p.legN = {84, -86}; p.legF = {-4, -88};
            p.armN = {10, 40}; p.grip = 90; p.armF = {40, 40};
            break;
        case 6:
            p.spine = 12;
            p.legN = {80, -82}; p.legF = {-8, -84};
            p.armN = {14, 50}; p.grip = 110;
            break;
        case 7: p.spine = 14; p.legN = {56, -64}; p.legF = {-12, -56}; break;
        case 8: p.spine = 10; p.legN = {34, -36}; p.legF = {-18, -18}; break;
        default: break;
    }
    return k;
}

// Death: struck, on her knees, face down by frame 8, which the game holds.
Look dying(int f) {
    Look k = readyLook();
    Pose& p = k.pose;
    switch (f) {
        case 0: p.spine = -16; p.head = -14; p.x = -1; p.armN = {60, 50}; p.grip = 120; p.armF = {50, 20}; k.hurt = true; break;
        case 1:
            p.spine = -12; p.head = -10; p.x = -2; p.legN = {34, -22}; p.legF = {-4, -14};
            p.armN = {50, 40}; p.grip = 100; p.armF = {40, 20}; k.hurt = true;
            break;
        case 2:
            p.spine = 10; p.head = 12; p.legN = {40, -62}; p.legF = {10, -72};
            p.armN = {20, 20}; p.grip = 50; p.armF = {20, 20}; k.hurt = true;
            break;
        case 3:
            p.spine = 14; p.head = 20; p.legN = {22, -100}; p.legF = {12, -102};
            p.armN = {8, 10}; p.grip = 8; p.armF = {10, 10}; k.hurt = true;
            break;
        case 4:
            p.spine = 30; p.head = 26; p.legN = {20, -104}; p.legF = {12, -104};
            p.armN = {4, 6}; p.grip = 4; p.armF = {6, 6}; k.hurt = true;
            break;
        case 5:
            p.rot = 30; p.spine = 20; p.head = 20; p.legN = {10, -90}; p.legF = {4, -86};
            p.armN = {40, 10}; p.grip = 60; p.armF = {50, 10}; k.hurt = true;
            break;
        case 6:
            p.rot = 60; p.spine = 10; p.head = 10; p.legN = {4, -50}; p.legF = {0, -44};
            p.armN = {110, 10}; p.grip = 130; p.armF = {100, 10}; k.hurt = true;
            break;
        case 7:
            p.rot = 84; p.spine = 4; p.head = 4; p.legN = {2, -12}; p.legF = {-2, -8};
            p.armN = {150, 4}; p.grip = 170; p.armF = {140, 4}; k.hurt = true;
            break;
        default:
            p.rot = 90; p.spine = 0; p.head = -6; p.legN = {2, 0}; p.legF = {-3, 0};
            p.footN = -60; p.footF = -60;
            p.armN = {166, 0}; p.grip = 178; p.armF = {150, 0}; k.hurt = true;
            break;
    }
    k.braid = p.rot > 45 ? 4 : p.rot > 0 ? 24 : 16;
    return k;
}

// Searching a dead man: down on one knee, rummaging, up with a skull and
// the throw on frame 7.
Look searching(int f) {
    Look k = readyLook();
    Pose& p = k.pose;
    switch (f) {
        case 0: p.spine = 10; p.head = 10; p.legN = {40, -50}; p.legF = {-14, -34}; break;
        case 1: p.spine = 22; p.head = 20; p.legN = {82, -84}; p.legF = {-6, -86}; p.armF = {40, 20}; break;
        case 2: p.spine = 30; p.head = 24; p.legN = {82, -84}; p.legF = {-6, -86}; p.armF = {62, 0}; break;
        case 3: p.spine = 30; p.head = 26; p.legN = {82, -84}; p.legF = {-6, -86}; p.armF = {48, 18}; break;
        case 4: p.spine = 24; p.head = 16; p.legN = {82, -84}; p.legF = {-6, -86}; p.armF = {70, 50}; k.skull = true; break;
        case 5: p.spine = 4; p.head = -8; p.armF = {100, 60}; k.skull = true; break;
        case 6: p.spine = -8; p.head = -4; p.armF = {196, 20}; p.legN = {28, -30}; p.legF = {-24, -6}; k.skull = true; break;
        default:
            p.spine = 16; p.head = -2; p.armF = {96, 0}; p.legN = {40, -36}; p.legF = {-30, -2};
            k.trails.push_back(Trail{200, 100, 16, 3, 1, pal::BONE});
            break;
    }
    k.shieldOnBack = true;
    return k;
}

}  // namespace

void makeHeroStay(Image& out) {
    buildSheet(out, 6, 1, [](int f) { return heroCell(standing(f / 6.0, true)); });
}

void makeHeroStayWithoutSword(Image& out) {
    buildSheet(out, 6, 1, [](int f) { return heroCell(standing(f / 6.0, false)); });
}

void makeHeroStayLong(Image& out) {
    buildSheet(out, 8, 1, [](int f) { return heroCell(standing(f / 8.0, true)); });
}

void makeHeroRun(Image& out) {
    buildSheet(out, 9, 1, [](int f) { return heroCell(running(f / 9.0)); });
}

void makeHeroAttackXXX(Image& out) {
    buildSheet(out, 15, 1, [](int f) { return heroCell(lightCombo(f)); });
}

void makeHeroAttackXXY(Image& out) {
    buildSheet(out, 11, 1, [](int f) { return heroCell(lightFinisher(f)); });
}

void makeHeroAttackYYY(Image& out) {
    buildSheet(out, 31, 1, [](int f) { return heroCell(heavyCombo(f)); });
}

void makeHeroAttackYYX(Image& out) {
    buildSheet(out, 8, 1, [](int f) { return heroCell(heavyFinisher(f)); });
}

void makeHeroStrikeSkill(Image& out) {
    buildSheet(out, 11, 1, [](int f) { return heroCell(strikeSkill(f)); });
}

void makeHeroHeal(Image& out) {
    buildSheet(out, 4, 1, [](int f) { return heroCell(healSkill(f)); });
}

void makeHeroBeam(Image& out) {
    buildSheet(out, 8, 1, [](int f) { return heroCell(beamSkill(f)); });
}

// The beam beyond her picture: 71 x 15 drawn at 284 x 60, its rows the same
// cross-section as the beam in her cell, swelling in slow pulses.
void makeHeroBeamRay(Image& out) {
    int mid = out.height / 2;
    for (int x = 0; x < out.width; ++x)
        for (int y = 0; y < out.height; ++y) {
            int dy = y - mid;
            // pulses travel along the middle, thinning toward the far end
            bool pulse = (x % 12) >= 6 && (x % 12) < 9 && x < out.width - 8;
            int st = beamStep(pulse && (dy == 6 || dy == -6) ? dy / 2 * 2 - (dy > 0 ? 1 : -1) : dy);
            if (pulse && (dy == -7 || dy == 7)) st = 0;
            if (st < -1) continue;
            putPixel(out, x, y, pal::MAGIC[st]);
        }
}

// One 1 x 15 slice of the beam, laid edge to edge as far as it reaches.
void makeHeroBeamSegment(Image& out) {
    int mid = out.height / 2;
    for (int y = 0; y < out.height; ++y) {
        int st = beamStep(y - mid);
        if (st >= 0) putPixel(out, 0, y, pal::MAGIC[st]);
    }
}

void makeHeroShield(Image& out) {
    buildSheet(out, 6, 1, [](int f) { return heroCell(shieldRaise(f)); });
}

void makeHeroJump(Image& out) {
    buildSheet(out, 10, 1, [](int f) { return heroCell(jumping(f)); });
}

void makeHeroDamage(Image& out) {
    buildSheet(out, 5, 1, [](int f) { return heroCell(staggered(f)); });
}

void makeHeroUp(Image& out) {
    buildSheet(out, 4, 1, [](int f) { return heroCell(launchedUp(f)); });
}

void makeHeroFalling(Image& out) {
    buildSheet(out, 4, 1, [](int f) { return heroCell(launchedFall(f)); });
}

void makeHeroStandUp(Image& out) {
    buildSheet(out, 10, 1, [](int f) { return heroCell(standingUp(f)); });
}

void makeHeroDeath(Image& out) {
    buildSheet(out, 12, 1, [](int f) { return heroCell(dying(f)); });
}

void makeHeroSearch(Image& out) {
    buildSheet(out, 8, 1, [](int f) { return heroCell(searching(f)); });
}
