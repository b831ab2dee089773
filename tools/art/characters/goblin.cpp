// The goblin: a small, stocky green creature in a scrap of leather vest, a
// rag round the hips and a crude notched cleaver. It shares the rig with
// everyone else but on short, thick bones and a big head, hunched forward
// on bent knees, so it reads as a goblin even at the heroine's scale.
// Cells are 150 x 150, the figure on the bottom row facing right.
#include <cmath>

#include "characters.h"
#include "gear.h"
#include "palette.h"
#include "rig.h"

namespace {

using namespace rig;

const int CELL = 150;

Build goblinBuild() {
    Build b;
    b.thigh = 7.5;
    b.shin = 7;
    b.foot = 3.8;
    b.torso = 11;
    b.shoulder = 9.6;
    b.upperArm = 6.2;
    b.foreArm = 5.8;
    b.neck = 0.6;
    b.headR = 4.6;
    b.shoulderSpread = 0.8;
    b.hipSpread = 1.0;
    return b;
}
const Build GOBLIN = goblinBuild();

struct GoblinLook {
    Pose pose;
    double mouth = 0;  // 0 shut .. 1 snarling
    bool hurt = false;  // eyes squeezed shut
    bool dead = false;
    std::vector<Vec> cuts;  // blade trails: {from, to} limb angles
};

const Rgba* const SKIN_G = pal::GRASS;

void paintLeg(Canvas& c, const Skel& s, Vec hip, Vec knee, Vec ankle, Vec toe, int bias) {
    capsule(c, s.at(hip), s.at(knee), 2.3, 1.9, paint(SKIN_G, bias));
    capsule(c, s.at(knee), s.at(ankle), 1.9, 1.5, paint(SKIN_G, bias));
    // bare, splayed feet: wide and long-toed
    capsule(c, s.at(ankle + Vec{-0.8, 0.9}), s.at(toe + Vec{0.4, 0.7}), 1.6, 1.1, paint(SKIN_G, bias));
    // a leather wrap round the shin
    capsule(c, s.at(lerp(knee, ankle, 0.45)), s.at(lerp(knee, ankle, 0.7)), 1.9, 1.8, paint(pal::LEATHER, bias - 1));
}

void paintArm(Canvas& c, const Skel& s, Vec sh, Vec el, Vec ha, int bias) {
    capsule(c, s.at(sh), s.at(el), 1.9, 1.6, paint(SKIN_G, bias));
    capsule(c, s.at(el), s.at(ha), 1.6, 1.5, paint(SKIN_G, bias));
    ellipse(c, s.at(ha), 1.6, 1.5, 0, paint(SKIN_G, bias));
    // a leather bracer
    capsule(c, s.at(lerp(el, ha, 0.35)), s.at(lerp(el, ha, 0.7)), 1.8, 1.7, paint(pal::LEATHER, bias - 1));
}

// A chopping blade hacked out of scrap: a broad, notched cleaver on a
// rag-bound stick, held at `hand` along `d`.
void paintCleaver(Canvas& c, Vec hand, Vec d) {
    Vec n = {-d.y, d.x};
    Paint steel = gear(pal::STEEL, -1);
    polygon(c, {hand + d * 2.0 - n * 0.9, hand + d * 11.0 - n * 1.4, hand + d * 13.2 - n * 0.2, hand + d * 12.6 + n * 2.6,
                hand + d * 7.0 + n * 2.4, hand + d * 2.0 + n * 1.0},
            steel, 2);
    // notches bitten out of the edge and a rust stain
    dot(c, hand + d * 9.0 + n * 2.5, paint(INK), 0);
    dot(c, hand + d * 5.5 + n * 2.0, paint(INK), 0);
    line(c, hand + d * 3.0, hand + d * 6.0, gear(pal::EARTH), 2);
    capsule(c, hand - d * 2.6, hand + d * 2.0, 0.8, 0.8, gear(pal::WOOD));
    line(c, hand - d * 1.0 - n * 0.8, hand - d * 1.0 + n * 0.8, gear(pal::CLOTH_RED, -1), 1);
}

void paintHead(Canvas& c, const Skel& s, const GoblinLook& k) {
    double r = GOBLIN.headR;
    Vec hd = s.head;
    double tilt = k.pose.spine + k.pose.head;
    // about the head's own axes, so the ears and nose turn with it
    Vec ex = limbDir(90 - tilt), ey = {-ex.y, ex.x};
    double axis = s.deg(std::atan2(ex.y, ex.x) * 180 / PI);
    auto at = [&](double u, double v) { return s.at(hd + ex * u + ey * v); };
    // the long ear swept back, behind the skull
    polygon(c, {at(-1.6, -1.4), at(-8.6, -4.2), at(-7.6, -2.6), at(-2.2, 1.4)}, paint(SKIN_G, -1), 1);
    line(c, at(-2.6, -0.6), at(-7.0, -2.8), paint(SKIN_G, -1), 0);
    // skull, a heavy jaw and the hooked nose
    ellipse(c, at(-0.2, -0.4), r, r * 0.9, axis, paint(SKIN_G));
    ellipse(c, at(1.6, 2.0), 2.8, 2.0, axis, paint(SKIN_G));
    polygon(c, {at(2.8, -1.0), at(6.6, 0.8), at(5.6, 1.6), at(3.2, 1.2)}, paint(SKIN_G), 2);
    // a leather skullcap
    polygon(c, {at(-4.2, -1.0), at(-3.4, -3.6), at(-0.6, -4.8), at(2.4, -4.0), at(3.4, -2.6), at(-0.6, -2.4)},
            paint(pal::LEATHER), 1);
    // brow, eye, mouth
    line(c, at(1.2, -2.2), at(3.6, -1.4), paint(SKIN_G), 0);
    if (k.dead || k.hurt) {
        line(c, at(1.6, -0.9), at(3.0, -0.7), paint(INK), 0);
    } else {
        dot(c, at(2.4, -0.8), flat(pal::FIRE), 3);
        dot(c, at(1.6, -0.8), flat(pal::FIRE), 1);
    }
    Vec m0 = at(1.6, 2.4), m1 = at(4.2, 2.2 + k.mouth * 0.6);
    line(c, m0, m1, paint(INK), 0);
    if (k.mouth > 0.4) {
        line(c, at(1.8, 3.2), at(4.0, 3.2), paint(INK), 0);
        dot(c, at(3.4, 2.8), paint(pal::BONE), 3);
        dot(c, at(2.2, 2.8), paint(pal::BONE), 2);
    } else {
        dot(c, at(3.6, 2.0), paint(pal::BONE), 3);
    }
}

void paintGoblin(Layers& L, const GoblinLook& k) {
    Skel s = solve(GOBLIN, k.pose, paintOrigin(CELL, CELL), false);
    Canvas& c = L.body;
    paintArm(c, s, s.shF, s.elF, s.haF, -1);
    paintLeg(c, s, s.hipF, s.knF, s.anF, s.toF, -1);
    // a squat body with a pot belly
    capsule(c, s.at(s.hip), s.at(s.neck), 4.4, 4.0, paint(SKIN_G));
    ellipse(c, s.at(s.torso(4.4, 1.6)), 4.6, 4.8, s.deg(-k.pose.spine), paint(SKIN_G));
    // the scrap of a vest, open over the belly, laced across
    Paint vest = paint(pal::LEATHER);
    polygon(c, {s.at(s.torso(11.6, -4.2)), s.at(s.torso(11.8, 1.6)), s.at(s.torso(8.0, 2.4)), s.at(s.torso(4.6, 1.0)),
                s.at(s.torso(3.6, -4.6))},
            vest, 1);
    line(c, s.at(s.torso(9.6, 1.6)), s.at(s.torso(6.6, 2.4)), paint(pal::LEATHER), 3);
    dot(c, s.at(s.torso(7.2, -2.4)), paint(pal::LEATHER), 0);
    dot(c, s.at(s.torso(9.6, -3.0)), paint(pal::LEATHER), 0);
    // belt with a bone buckle and a rag hanging from it
    capsule(c, s.at(s.torso(1.8, -4.4)), s.at(s.torso(1.8, 4.6)), 1.0, 1.0, paint(pal::LEATHER, -1));
    dot(c, s.at(s.torso(1.8, 3.4)), paint(pal::BONE), 2);
    polygon(c, {s.at(s.torso(1.2, -4.0)), s.at(s.torso(1.2, 4.2)), s.at(s.torso(-3.8, 3.0)), s.at(s.torso(-2.6, 1.0)),
                s.at(s.torso(-4.4, -0.8)), s.at(s.torso(-2.8, -3.6))},
            paint(pal::EARTH), 1);
    paintHead(c, s, k);
    paintLeg(c, s, s.hipN, s.knN, s.anN, s.toN, 0);
    paintCleaver(c, s.at(s.haN), s.dir(k.pose.grip));
    paintArm(c, s, s.shN, s.elN, s.haN, 0);
    for (Vec t : k.cuts) trail(L.front, s, s.shN, 17, t.x, t.y, 4, pal::STEEL);
}

Image goblinCell(const GoblinLook& k) {
    FrameStyle st;
    st.lift = k.pose.lift;
    return renderFrame(CELL, CELL, [&](Layers& L) { paintGoblin(L, k); }, st);
}

// ---------------------------------------------------------------- poses

GoblinLook standLook(double t) {
    double b = std::sin(t * 2 * PI);
    GoblinLook k;
    Pose& p = k.pose;
    p.spine = 20 + b * 2;
    p.head = -16 - b * 2;
    p.legN = {26 + b * 2, -40 - b * 4};
    p.legF = {-4 + b * 2, -34 - b * 4};
    p.footN = 10;
    p.footF = 14;
    p.armN = {34 + b * 4, 46};
    p.grip = 120 + b * 6;
    p.armF = {16 - b * 3, 40};
    k.mouth = 0.5 + 0.5 * std::max(0.0, b);
    return k;
}

GoblinLook walkLook(double t) {
    double a = t * 2 * PI;
    GoblinLook k;
    Pose& p = k.pose;
    p.spine = 24;
    p.head = -18 + 3 * std::sin(2 * a);
    strideLegs(p, a, {16, 28, 24, 44});
    strideFeet(p, a, 20, -20);
    p.armN = {36 - 16 * std::sin(a), 40};
    p.grip = 110 - 10 * std::sin(a);
    p.armF = {16 + 26 * std::sin(a), 34};
    k.mouth = 0.3 + 0.3 * std::sin(2 * a);
    return k;
}

// An overhead chop: crouch and raise the cleaver, hack down on frame 4,
// then back to guard.
GoblinLook attackLook(int f) {
    GoblinLook k = standLook(0);
    Pose& p = k.pose;
    struct Key8 {
        double spine, armA, armB, grip, legNa, legNb, legFa, legFb;
    };
    const Key8 keys[8] = {
        {18, 60, 40, 150, 26, -44, -6, -34},   {10, 130, 30, 200, 24, -46, -10, -34},
        {4, 170, 20, 235, 22, -50, -12, -36},  {2, 180, 14, 250, 24, -54, -12, -36},
        {34, 80, 4, 70, 46, -56, -20, -18},    {36, 40, 4, 20, 46, -56, -22, -18},
        {28, 30, 20, 60, 36, -48, -12, -26},   {22, 34, 40, 110, 28, -42, -6, -32},
    };
    const Key8& q = keys[f];
    p.spine = q.spine;
    p.head = -q.spine + 4;
    p.armN = {q.armA, q.armB};
    p.grip = q.grip;
    p.legN = {q.legNa, q.legNb};
    p.legF = {q.legFa, q.legFb};
    p.armF = {q.armA * 0.3 - 10, 40};
    p.x = f >= 4 && f <= 5 ? 2.5 : 0;
    k.mouth = f >= 2 && f <= 5 ? 1.0 : 0.5;
    if (f == 4) k.cuts.push_back({250, 70});
    if (f == 5) k.cuts.push_back({120, 20});
    return k;
}

GoblinLook hurtLook(int f, int frames) {
    GoblinLook k = standLook(0);
    Pose& p = k.pose;
    double t = static_cast<double>(f) / (frames - 1);
    double hit = t < 0.34 ? 1.0 : 1.0 - (t - 0.34) / 0.66;
    p.spine = 20 - 34 * hit;
    p.head = -16 - 14 * hit;
    p.x = -3 * hit;
    p.legN = {26 + 16 * hit, -40 - 8 * hit};
    p.legF = {-4 - 8 * hit, -34 + 10 * hit};
    p.armN = {34 + 40 * hit, 46 - 20 * hit};
    p.grip = 120 + 40 * hit;
    p.armF = {16 + 60 * hit, 40 - 20 * hit};
    k.mouth = 1.0;
    k.hurt = hit > 0.5;
    return k;
}

// Knocked over backwards: reels, sits down hard, ends flat on its back with
// the cleaver dropped beside it.
GoblinLook deadLook(int f) {
    GoblinLook k = hurtLook(0, 4);
    Pose& p = k.pose;
    k.hurt = true;
    switch (f) {
        case 0: break;
        case 1: p.spine = -20; p.head = -10; p.x = -4; p.legN = {40, -30}; p.legF = {10, -50}; break;
        case 2: p.rot = -14; p.spine = -10; p.head = 0; p.legN = {70, -70}; p.legF = {50, -80}; p.armN = {90, 20}; p.armF = {100, 20}; break;
        case 3: p.rot = -34; p.spine = -6; p.head = 10; p.legN = {90, -80}; p.legF = {76, -90}; p.armN = {120, 20}; p.armF = {130, 20}; break;
        case 4: p.rot = -58; p.spine = -4; p.head = 16; p.legN = {96, -70}; p.legF = {84, -80}; p.armN = {150, 20}; p.armF = {150, 30}; break;
        case 5: p.rot = -80; p.spine = 0; p.head = 10; p.legN = {80, -40}; p.legF = {70, -50}; p.armN = {160, 10}; p.armF = {170, 20}; break;
        case 6: p.rot = -88; p.spine = 0; p.head = 4; p.legN = {60, -20}; p.legF = {50, -30}; p.armN = {170, 6}; p.armF = {176, 10}; break;
        default:
            p.rot = -90; p.spine = 0; p.head = 2; p.legN = {40, -10}; p.legF = {34, -16}; p.footN = 30; p.footF = 30;
            p.armN = {176, 4}; p.armF = {178, 6};
            break;
    }
    p.grip = p.armN.a + p.armN.b + 60;
    k.mouth = f >= 6 ? 0.5 : 1.0;
    k.dead = f >= 5;
    return k;
}

}  // namespace

void makeGoblinStay(Image& out) {
    buildSheet(out, 6, 1, [](int f) { return goblinCell(standLook(f / 6.0)); });
}

void makeGoblinWalk(Image& out) {
    buildSheet(out, 8, 1, [](int f) { return goblinCell(walkLook(f / 8.0)); });
}

void makeGoblinAttack(Image& out) {
    buildSheet(out, 8, 1, [](int f) { return goblinCell(attackLook(f)); });
}

void makeGoblinDamage(Image& out) {
    buildSheet(out, 4, 1, [](int f) { return goblinCell(hurtLook(f, 4)); });
}

void makeGoblinDead(Image& out) {
    buildSheet(out, 8, 1, [](int f) { return goblinCell(deadLook(f)); });
}
