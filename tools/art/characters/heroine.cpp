// The heroine: a knight in steel plate with a red tabard skirt, an open
// helmet with a red plume, a long auburn braid, a blue heater shield on the
// far arm and an arming sword in the near hand. Her cells are 150 x 150 and
// her 40 x 56 body box sits at the bottom centre, so at rest she stands
// about 54 pixels tall on the cell's bottom row, centred on column 75.
#include <cmath>

#include "characters.h"
#include "palette.h"
#include "rig.h"

namespace {

using namespace rig;

const int CELL = 150;

Build heroBuild() {
    Build b;
    b.thigh = 10.5;
    b.shin = 10;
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

// What a frame shows besides the joints.
struct Look {
    Pose pose;
    bool sword = true;        // the sword is in her hand
    bool shieldFront = false; // the shield is brought across the body
    double braid = 20;        // how far the braid swings back, degrees
    double plume = 0;         // plume lift
    // a blade trail from one limb angle to another about the near shoulder
    bool trail = false;
    double trailFrom = 0, trailTo = 0, trailR = 22;
    double swordGlow = 0;     // 0..1, the blade charged with light
    double handGlow = 0;      // 0..1, light gathered in the free hand
    double heal = 0;          // 0..1, the healing light around her
    bool skull = false;       // a skull in the far hand
    double beam = 0;          // 0 none, else the beam leaving the sword tip
    double dissolveShare = 0;
};

void drawBraid(Canvas& c, const Skel& s, double swing) {
    Paint hair = paint(pal::HAIR);
    Vec p = s.head + Vec{-3.4, 1.4};
    double a = -18 - swing;  // hangs down and back
    for (int i = 0; i < 5; ++i) {
        Vec q = p + limbDir(a) * 2.3;
        ellipse(c, s.at(lerp(p, q, 0.5)), 1.6 - i * 0.12, 1.25 - i * 0.08, s.deg(0) + 90 - a, hair);
        p = q;
        a -= swing * 0.18;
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
    Vec h = s.at(s.haN);
    Vec d = s.dir(k.pose.grip);
    Vec n = {-d.y, d.x};
    const Rgba* blade = k.swordGlow > 0.5 ? pal::MAGIC : pal::STEEL;
    polygon(c, {h + d * 2.0 + n * 1.1, h + d * 17.5 + n * 0.9, h + d * 20.0, h + d * 17.5 - n * 0.9, h + d * 2.0 - n * 1.1},
            paint(blade), 2);
    line(c, h + d * 2.6, h + d * 17.0, flat(blade), 3);
    capsule(c, h + d * 1.5 + n * 3.0, h + d * 1.5 - n * 3.0, 0.75, 0.75, paint(pal::GOLD));
    capsule(c, h - d * 1.2, h + d * 1.0, 0.7, 0.7, paint(pal::LEATHER));
    disc(c, h - d * 2.0, 1.0, paint(pal::GOLD), 2);
}

// The shield's face shows toward the viewer; `up` is the limb angle of its
// top, and it hangs from the far forearm.
void drawShield(Canvas& c, const Skel& s, const Look& k, int bias) {
    Vec centre = s.at(lerp(s.elF, s.haF, 0.75));
    Vec u = s.dir(k.pose.grip2);
    Vec n = {-u.y, u.x};
    auto P = [&](double up, double across) { return centre + u * up + n * across; };
    std::vector<Vec> outer = {P(7, -4.6), P(7.6, 0), P(7, 4.6), P(1.5, 4.8), P(-3.5, 3.4), P(-7.6, 0), P(-3.5, -3.4),
                              P(1.5, -4.8)};
    std::vector<Vec> inner = {P(6.0, -3.6), P(6.5, 0), P(6.0, 3.6), P(1.5, 3.7), P(-3.0, 2.5), P(-6.0, 0),
                              P(-3.0, -2.5), P(1.5, -3.7)};
    polygon(c, outer, paint(pal::GOLD, bias), 1);
    polygon(c, inner, paint(pal::CLOTH_BLUE, bias), 1);
    // a gold cross over the field
    line(c, P(5.0, 0), P(-4.5, 0), paint(pal::GOLD, bias), 2 + bias);
    line(c, P(2.4, -2.6), P(2.4, 2.6), paint(pal::GOLD, bias), 2 + bias);
    dot(c, P(2.4, 0), paint(pal::GOLD, bias), 3 + bias);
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
    dot(c, s.at(hd + Vec{3.1, 0.3}), paint(INK), 0);
    dot(c, s.at(hd + Vec{3.6, 2.6}), skin, 0);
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
    Vec hemFront = lerp(frontHip, frontKnee, 0.6) + Vec{2.2, 0.4};
    Vec hemBack = lerp(backHip, backKnee, 0.6) + Vec{-2.4, 0.4};
    Vec hemMid = lerp(hemFront, hemBack, 0.5) + Vec{0, 1.2};
    Paint red = paint(pal::CLOTH_RED);
    polygon(c, {s.at(s.torso(3.8, -3.8)), s.at(s.torso(3.8, 4.0)), s.at(hemFront), s.at(hemMid), s.at(hemBack)}, red, 1);
    line(c, s.at(hemFront + Vec{-0.4, -0.6}), s.at(hemBack + Vec{0.4, -0.6}), paint(pal::GOLD), 1);
    // breastplate: waist and chest, curved at the front
    Paint steel = paint(pal::STEEL);
    double axis = s.deg(-90 + s.spine);
    ellipse(c, s.at(s.torso(5.0, 0.1)), 3.6, 3.4, axis, steel);
    ellipse(c, s.at(s.torso(10.0, 0.2)), 4.9, 4.1, axis, steel);
    ellipse(c, s.at(s.torso(10.0, 2.6)), 2.3, 1.8, axis, steel);
    // belt with its buckle
    capsule(c, s.at(s.torso(3.4, -3.5)), s.at(s.torso(3.4, 3.7)), 0.9, 0.9, paint(pal::LEATHER));
    dot(c, s.at(s.torso(3.4, 3.3)), paint(pal::GOLD), 3);
    // gorget
    ellipse(c, s.at(s.torso(14.3, 0.3)), 1.6, 2.6, axis, steel);
}

void drawHeroine(Layers& L, const Look& k) {
    Skel s = solve(HERO, k.pose, paintOrigin(CELL, CELL), false);
    Canvas& c = L.body;
    drawBraid(c, s, k.braid);
    drawArm(c, s, s.shF, s.elF, s.haF, -1, false);
    if (k.skull) {
        Vec hp = s.at(s.haF);
        ellipse(c, hp + Vec{0.5, -1.5}, 2.6, 2.4, 0, paint(pal::BONE));
        dot(c, hp + Vec{1.4, -1.6}, paint(INK), 0);
        dot(c, hp + Vec{-0.2, -1.6}, paint(INK), 0);
    }
    if (!k.shieldFront) drawShield(c, s, k, 0);
    drawLeg(c, s, s.hipF, s.knF, s.anF, s.toF, -1);
    drawLeg(c, s, s.hipN, s.knN, s.anN, s.toN, 0);
    drawTorso(c, s);
    drawHead(c, s, k);
    if (k.shieldFront) drawShield(c, s, k, 0);
    if (k.sword) drawSword(c, s, k);
    drawArm(c, s, s.shN, s.elN, s.haN, 0, true);
    if (k.trail) trail(L.front, s, s.shN, k.trailR, k.trailFrom, k.trailTo, 4.5, pal::STEEL);
}

Image heroCell(const Look& k) {
    return renderFrame(CELL, CELL, 0, [&](Layers& L, int) { drawHeroine(L, k); }, FrameStyle());
}

// ---------------------------------------------------------------- poses

const double PI = 3.14159265358979323846;

Look standing(double t, bool sword) {
    // t: 0..1 round the breath
    double b = std::sin(t * 2 * PI);
    Look k;
    Pose& p = k.pose;
    p.spine = 2 + b * 0.6;
    p.head = -2;
    p.legN = {10, -8};
    p.legF = {-12, -2};
    p.footN = 0;
    p.footF = 0;
    p.lift = 0;
    if (sword) {
        p.armN = {18 + b * 2, 62 - b * 3};
        p.grip = 140 + b * 3;
    } else {
        p.armN = {6 + b * 2, 18};
        p.grip = 90;
    }
    p.armF = {14 - b, 64 + b * 2};
    p.grip2 = 170;
    k.sword = sword;
    k.braid = 12 + b * 3;
    k.plume = b * 0.4;
    return k;
}

Look running(double t) {
    double a = t * 2 * PI;
    Look k;
    Pose& p = k.pose;
    p.spine = 12;
    p.head = -8;
    auto leg = [](double ph) {
        Limb l;
        l.a = 12 + 40 * std::sin(ph);
        l.b = -(12 + 78 * (0.5 + 0.5 * std::cos(ph + 0.5)));
        return l;
    };
    p.legN = leg(a);
    p.legF = leg(a + PI);
    p.footN = -25 * (0.5 + 0.5 * std::cos(a + 0.8));
    p.footF = -25 * (0.5 + 0.5 * std::cos(a + PI + 0.8));
    p.armN = {-28 - 18 * std::sin(a), 50};
    p.grip = -135 - 10 * std::sin(a);
    p.armF = {36 + 14 * std::sin(a), 56};
    p.grip2 = 172;
    p.lift = 1.2 * (0.5 - 0.5 * std::cos(2 * a));
    k.braid = 34 + 8 * std::sin(2 * a);
    k.plume = 1.0 + 0.5 * std::sin(2 * a);
    return k;
}

}  // namespace

void makeHeroStay(Image& out) {
    buildSheet(out, 6, 1, [](int f) { return heroCell(standing(f / 6.0, true)); });
}

void makeHeroStayWithoutSword(Image& out) {
    buildSheet(out, 6, 1, [](int f) { return heroCell(standing(f / 6.0, false)); });
}

void makeHeroRun(Image& out) {
    buildSheet(out, 9, 1, [](int f) { return heroCell(running(f / 9.0)); });
}
