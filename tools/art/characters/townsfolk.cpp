// The people of the town and the boy of the forest. The four town folk have
// 40 x 64 strips (drawn at four times that) and stand on the strip's bottom
// row; the boy has 150 x 150 cells like the heroine and faces LEFT, toward
// her: the game draws him unmirrored just right of her.
#include <cmath>

#include "characters.h"
#include "gear.h"
#include "palette.h"
#include "rig.h"

namespace {

using namespace rig;

const int FOLK_W = 40, FOLK_H = 64;

Build folkBuild(double k, double headR) {
    Build b;
    b.thigh = 10.5 * k;
    b.shin = 10 * k;
    b.foot = 4 * k;
    b.torso = 15 * k;
    b.shoulder = 13 * k;
    b.upperArm = 7 * k;
    b.foreArm = 6.5 * k;
    b.neck = 1.2 * k;
    b.headR = headR;
    b.shoulderSpread = 0.8;
    b.hipSpread = 0.9;
    return b;
}

void leg(Canvas& c, const Skel& s, Vec hip, Vec knee, Vec ankle, Vec toe, const Rgba* cloth, const Rgba* shoe,
         int bias) {
    capsule(c, s.at(hip), s.at(knee), 2.2, 1.9, paint(cloth, bias));
    capsule(c, s.at(knee), s.at(ankle), 1.9, 1.6, paint(cloth, bias));
    capsule(c, s.at(ankle + Vec{-0.7, 1.0}), s.at(toe + Vec{0, 0.6}), 1.5, 1.2, paint(shoe, bias));
}

void arm(Canvas& c, const Skel& s, Vec sh, Vec el, Vec ha, const Rgba* sleeve, int bias) {
    capsule(c, s.at(sh), s.at(el), 1.9, 1.7, paint(sleeve, bias));
    capsule(c, s.at(el), s.at(ha), 1.7, 1.5, paint(sleeve, bias));
    ellipse(c, s.at(ha), 1.4, 1.4, 0, paint(pal::SKIN, bias));
}

// A plain face: head, ear, an eye and a nose; `hair` covers the crown and
// the back of the head when given.
void face(Canvas& c, const Skel& s, double r, const Rgba* hair, bool bald) {
    Vec hd = s.head;
    ellipse(c, s.at(hd), r, r * 1.05, s.deg(0), paint(pal::SKIN));
    if (hair && !bald) {
        // the crown and the back of the head; the face stays clear
        ellipse(c, s.at(hd + Vec{-1.1, -1.9}), r * 0.9, r * 0.62, s.deg(0), paint(hair));
        polygon(c, {s.at(hd + Vec{-r, -0.8}), s.at(hd + Vec{-0.8, -r * 0.8}), s.at(hd + Vec{-1.6, r * 0.5}), s.at(hd + Vec{-r + 0.2, r * 0.7})},
                paint(hair), 1);
    }
    dot(c, s.at(hd + Vec{r * 0.55, -0.2}), paint(INK), 0);
    dot(c, s.at(hd + Vec{r + 0.4, 0.6}), paint(pal::SKIN), 1);
    dot(c, s.at(hd + Vec{-0.6, 0.4}), paint(pal::SKIN), 0);
}

Image folkCell(const std::function<void(Layers&)>& fn, const std::function<void(Layers&, int)>& late = nullptr) {
    FrameStyle st;
    st.late = late;
    return renderFrame(FOLK_W, FOLK_H, [&](Layers& L) { fn(L); }, st);
}

// ---------------------------------------------------------------- the merchant

// Portly, in a green coat and a red turban, rubbing his hands over a purse.
Image merchant(int f) {
    return folkCell([f](Layers& L) {
        Build b = folkBuild(0.95, 4.4);
        Pose p;
        double t = f / 6.0 * 2 * PI;
        p.spine = -4;
        p.head = 4 + 3 * std::sin(t);
        p.legN = {10, -4};
        p.legF = {-8, -2};
        p.armN = {30 + 8 * std::sin(t), 70 - 10 * std::sin(t)};
        p.armF = {24 - 6 * std::sin(t), 76 + 8 * std::sin(t)};
        Skel s = solve(b, p, paintOrigin(FOLK_W, FOLK_H), false);
        Canvas& c = L.body;
        arm(c, s, s.shF, s.elF, s.haF, pal::CLOTH_GREEN, -1);
        leg(c, s, s.hipF, s.knF, s.anF, s.toF, pal::EARTH, pal::LEATHER, -1);
        leg(c, s, s.hipN, s.knN, s.anN, s.toN, pal::EARTH, pal::LEATHER, 0);
        // the long coat and the belly under it
        Paint coat = paint(pal::CLOTH_GREEN);
        polygon(c, {s.at(s.torso(14.5, -3.6)), s.at(s.torso(14.5, 3.0)), s.at(s.torso(2, 6.0)), s.at(s.torso(-7, 5.0)),
                    s.at(s.torso(-7, -4.4)), s.at(s.torso(4, -4.6))},
                coat, 1);
        ellipse(c, s.at(s.torso(6.5, 2.8)), 6.2, 5.8, 0, coat);
        line(c, s.at(s.torso(13, 2.6)), s.at(s.torso(-6.5, 4.6)), paint(pal::GOLD), 2);
        capsule(c, s.at(s.torso(4.5, -4.2)), s.at(s.torso(4.5, 6.6)), 1.0, 1.0, paint(pal::CLOTH_RED));
        // beard, face and turban
        face(c, s, 4.0, pal::HAIR, true);
        Vec hd = s.head;
        polygon(c, {s.at(hd + Vec{0.8, 2.2}), s.at(hd + Vec{4.2, 2.2}), s.at(hd + Vec{2.4, 6.2}), s.at(hd + Vec{-0.6, 4.2})},
                paint(pal::LEATHER, -1), 1);
        ellipse(c, s.at(hd + Vec{-0.8, -3.4}), 4.6, 2.6, s.deg(0), paint(pal::CLOTH_RED));
        line(c, s.at(hd + Vec{-4.8, -2.4}), s.at(hd + Vec{3.6, -3.2}), paint(pal::CLOTH_RED), 3);
        dot(c, s.at(hd + Vec{2.6, -3.4}), paint(pal::GOLD), 3);
        // the near arm with a purse of coins
        arm(c, s, s.shN, s.elN, s.haN, pal::CLOTH_GREEN, 0);
        Vec purse = s.at(s.haN) + Vec{0.5, 2.2};
        ellipse(L.body, purse, 2.0, 2.2, 0, gear(pal::LEATHER));
        dot(L.body, purse + Vec{0, -2}, gear(pal::GOLD), 3);
        if (f % 3 == 1) sparkle(L.front, purse + Vec{2.5, -3.5}, pal::GOLD, 1);
    });
}

// ---------------------------------------------------------------- the quest giver

// A grey-haired captain in a blue coat with a scroll of work for hire.
Image questGiver(int f) {
    return folkCell([f](Layers& L) {
        Build b = folkBuild(1.0, 4.2);
        Pose p;
        double t = f / 3.0 * 2 * PI;
        p.spine = 2 + 0.8 * std::sin(t);
        p.head = -2;
        p.legN = {8, -4};
        p.legF = {-8, -2};
        p.armN = {40, 64 + 6 * std::sin(t)};
        p.armF = {-6, 20};
        Skel s = solve(b, p, paintOrigin(FOLK_W, FOLK_H), false);
        Canvas& c = L.body;
        arm(c, s, s.shF, s.elF, s.haF, pal::CLOTH_BLUE, -1);
        leg(c, s, s.hipF, s.knF, s.anF, s.toF, pal::LEATHER, pal::WOOD, -1);
        leg(c, s, s.hipN, s.knN, s.anN, s.toN, pal::LEATHER, pal::WOOD, 0);
        Paint coat = paint(pal::CLOTH_BLUE);
        polygon(c, {s.at(s.torso(14.5, -3.4)), s.at(s.torso(14.5, 3.2)), s.at(s.torso(3, 4.2)), s.at(s.torso(-5, 4.6)),
                    s.at(s.torso(-5, -4.2)), s.at(s.torso(3, -4.0))},
                coat, 1);
        ellipse(c, s.at(s.torso(10, 0.3)), 4.6, 4.2, s.deg(-90), coat);
        capsule(c, s.at(s.torso(4, -4.0)), s.at(s.torso(4, 4.2)), 0.9, 0.9, paint(pal::LEATHER));
        dot(c, s.at(s.torso(4, 3.6)), paint(pal::GOLD), 3);
        for (double u = 12; u >= 6; u -= 3) dot(c, s.at(s.torso(u, 3.6)), paint(pal::GOLD), 2);
        face(c, s, 3.8, pal::STONE, false);
        Vec hd = s.head;
        // moustache and a brimmed hat with a feather
        line(c, s.at(hd + Vec{2.0, 1.8}), s.at(hd + Vec{4.4, 1.6}), paint(pal::STONE), 3);
        ellipse(c, s.at(hd + Vec{-0.2, -3.0}), 3.8, 2.2, s.deg(0), paint(pal::CLOTH_BLUE, -1));
        line(c, s.at(hd + Vec{-5.0, -1.8}), s.at(hd + Vec{5.0, -1.8}), paint(pal::CLOTH_BLUE, -1), 2);
        capsule(c, s.at(hd + Vec{-2.0, -4.0}), s.at(hd + Vec{-6.0, -7.0}), 0.8, 0.4, paint(pal::BONE));
        arm(c, s, s.shN, s.elN, s.haN, pal::CLOTH_BLUE, 0);
        // the scroll in his hand
        Vec h = s.at(s.haN);
        capsule(L.body, h + Vec{-0.5, -4.0}, h + Vec{0.5, 3.0}, 1.2, 1.2, gear(pal::PARCHMENT));
        dot(L.body, h + Vec{-0.5, -4.6}, gear(pal::WOOD), 2);
    });
}

// ---------------------------------------------------------------- the old craftsman

// Bald and grey-bearded, in a leather apron, beating a blade on his anvil.
Image craftsman(int f) {
    const double raise[4] = {120, 175, 40, 80};
    return folkCell(
        [f, raise](Layers& L) {
            Build b = folkBuild(0.95, 4.1);
            Pose p;
            p.x = -6;
            p.spine = 14;
            p.head = 4;
            p.legN = {16, -10};
            p.legF = {-10, -4};
            p.armN = {raise[f], f == 2 ? 10.0 : 30.0};
            p.grip = raise[f] + (f == 2 ? 50.0 : 70.0);
            p.armF = {46, 50};
            Skel s = solve(b, p, paintOrigin(FOLK_W, FOLK_H), false);
            Canvas& c = L.body;
            arm(c, s, s.shF, s.elF, s.haF, pal::CLOTH_RED, -1);
            leg(c, s, s.hipF, s.knF, s.anF, s.toF, pal::EARTH, pal::LEATHER, -1);
            leg(c, s, s.hipN, s.knN, s.anN, s.toN, pal::EARTH, pal::LEATHER, 0);
            Paint shirt = paint(pal::CLOTH_RED, -1);
            ellipse(c, s.at(s.torso(9.5, 0)), 5.0, 4.2, s.deg(-90 + s.spine), shirt);
            ellipse(c, s.at(s.torso(4, 0.4)), 4.0, 3.8, s.deg(-90 + s.spine), shirt);
            // the apron, neck to knee
            polygon(c, {s.at(s.torso(12.5, 1.2)), s.at(s.torso(12.5, 4.2)), s.at(s.torso(-7, 5.2)), s.at(s.torso(-7, 0.4))},
                    paint(pal::LEATHER), 1);
            face(c, s, 3.9, nullptr, true);
            Vec hd = s.head;
            polygon(c, {s.at(hd + Vec{-0.6, 1.4}), s.at(hd + Vec{4.4, 1.4}), s.at(hd + Vec{3.0, 7.2}), s.at(hd + Vec{-0.4, 5.4})},
                    paint(pal::STONE, 1), 2);
            ellipse(c, s.at(hd + Vec{-2.6, 0.2}), 1.6, 2.2, 0, paint(pal::STONE, 1));
            line(c, s.at(hd + Vec{1.4, -1.4}), s.at(hd + Vec{3.6, -1.6}), paint(pal::STONE, 1), 2);
            arm(c, s, s.shN, s.elN, s.haN, pal::CLOTH_RED, 0);
            // the hammer
            Vec h = s.at(s.haN);
            Vec d = s.dir(p.grip);
            capsule(L.body, h - d * 1.0, h + d * 6.5, 0.6, 0.6, gear(pal::WOOD));
            Vec n = {-d.y, d.x};
            capsule(L.body, h + d * 6.5 + n * 2.0, h + d * 6.5 - n * 2.0, 1.3, 1.3, gear(pal::STEEL));
        },
        [f](Layers& L, int shift) {
            // the anvil on the floor in front of him, a glowing blade on it
            double floor = FOLK_H - 2 - shift;
            Paint iron = paint(pal::STONE);
            polygon(L.body, {Vec{28, floor + 1}, Vec{37, floor + 1}, Vec{35, floor - 3}, Vec{30, floor - 3}}, iron, 1);
            polygon(L.body, {Vec{25, floor - 3}, Vec{39, floor - 3}, Vec{38, floor - 6}, Vec{28, floor - 6}}, iron, 2);
            line(L.body, Vec{29, floor - 7}, Vec{37, floor - 7}, paint(pal::FIRE), f == 2 ? 3 : 2);
            if (f == 2) {
                sparkle(L.front, Vec{31, floor - 10}, pal::FIRE, 2);
                dot(L.front, Vec{35, floor - 12}, flat(pal::FIRE), 3);
                dot(L.front, Vec{27, floor - 11}, flat(pal::FIRE), 2);
            }
        });
}

// ---------------------------------------------------------------- the bard

// In a feathered cap and a blue doublet, strumming a lute and tapping a foot.
Image bard(int f) {
    return folkCell([f](Layers& L) {
        Build b = folkBuild(1.0, 4.0);
        Pose p;
        double t = f / 8.0 * 2 * PI;
        p.spine = -2 + 2 * std::sin(t);
        p.head = -6 + 5 * std::sin(t + 1);
        p.legN = {14, -6};
        p.legF = {-10, -2};
        p.footN = f % 2 ? 20 : 0;  // tapping time
        p.armN = {6 + 8 * std::sin(t * 2), 70 - 14 * std::sin(t * 2)};
        p.armF = {66, 44};
        Skel s = solve(b, p, paintOrigin(FOLK_W, FOLK_H), false);
        Canvas& c = L.body;
        arm(c, s, s.shF, s.elF, s.haF, pal::CLOTH_BLUE, -1);
        leg(c, s, s.hipF, s.knF, s.anF, s.toF, pal::CLOTH_RED, pal::LEATHER, -1);
        leg(c, s, s.hipN, s.knN, s.anN, s.toN, pal::CLOTH_RED, pal::LEATHER, 0);
        Paint doublet = paint(pal::CLOTH_BLUE);
        ellipse(c, s.at(s.torso(9.5, 0.3)), 5.2, 4.2, s.deg(-90 + s.spine), doublet);
        polygon(c, {s.at(s.torso(6, -4.0)), s.at(s.torso(6, 4.4)), s.at(s.torso(-3.5, 5.0)), s.at(s.torso(-3.5, -4.4))}, doublet, 1);
        capsule(c, s.at(s.torso(4.4, -4.0)), s.at(s.torso(4.4, 4.4)), 0.9, 0.9, paint(pal::LEATHER));
        face(c, s, 3.8, pal::HAIR, false);
        Vec hd = s.head;
        // the cap, cocked, with a long feather
        ellipse(c, s.at(hd + Vec{-0.6, -3.4}), 4.2, 2.0, s.deg(-10), paint(pal::CLOTH_RED));
        capsule(c, s.at(hd + Vec{-1.2, -4.8}), s.at(hd + Vec{-6.5, -8.4 - std::sin(t)}), 0.9, 0.4, paint(pal::GOLD));
        // the lute across his body: the bowl at the hip, the neck up to the far hand
        // the strumming arm goes under the strings, its hand over them
        capsule(c, s.at(s.shN), s.at(s.elN), 1.9, 1.7, paint(pal::CLOTH_BLUE));
        Vec bowl = s.at(s.torso(4.0, 5.4));
        Vec head = s.at(s.haF) + Vec{1.5, -1.5};
        capsule(L.body, bowl, head, 0.9, 0.8, gear(pal::WOOD, -1));
        ellipse(L.body, bowl, 5.0, 4.0, -30, gear(pal::WOOD));
        disc(L.body, bowl + Vec{1.0, -1.0}, 1.2, paint(INK), 0);
        line(L.body, bowl + Vec{-1.5, 1.5}, head, flat(pal::BONE), 2);
        capsule(L.body, head, head + Vec{1.8, -1.4}, 1.0, 0.8, gear(pal::WOOD, -1));
        capsule(c, s.at(s.elN), s.at(s.haN), 1.7, 1.5, paint(pal::CLOTH_BLUE));
        ellipse(c, s.at(s.haN), 1.4, 1.4, 0, paint(pal::SKIN));
        if (f % 2 == 1) {
            // a note drifting up
            Vec n = s.at(s.head) + Vec{7.0, -5.0 - (f % 4)};
            dot(L.front, n, flat(pal::GOLD), 3);
            line(L.front, n + Vec{1, 0}, n + Vec{1, -3}, flat(pal::GOLD), 3);
        }
    });
}

// ---------------------------------------------------------------- the dealer

// A travelling dealer under a wide hat, his pack on his back and his staff
// in hand. His cell is wider and taller than the other folk's (the pack and
// the hat need room), but he is built and painted like them, so he stands
// as tall as the merchant. His idle loop breathes and, in the third frame,
// blinks.
const int DEALER_W = 48, DEALER_H = 80;

Image dealer(int f) {
    FrameStyle st;
    return renderFrame(DEALER_W, DEALER_H, [f](Layers& L) {
        Build b = folkBuild(1.0, 4.2);
        Pose p;
        double breath = (f == 1 || f == 2) ? 1.0 : 0.0;
        p.x = -2;
        p.spine = 4 + 2 * breath;  // stooped a little under the pack
        p.head = -4 - 2 * breath;
        p.legN = {6, -4};
        p.legF = {-6, -2};
        p.armN = {24, 84};
        p.armF = {-14, 40};
        Skel s = solve(b, p, paintOrigin(DEALER_W, DEALER_H), false);
        Canvas& c = L.body;
        // the great pack behind him, a rolled blanket on top
        ellipse(c, s.at(s.torso(9.5, -7.2)), 5.0, 8.6, s.deg(-90 + s.spine), paint(pal::LEATHER));
        capsule(c, s.at(s.torso(18.0, -12.0)), s.at(s.torso(18.0, -5.0)), 2.0, 2.0, paint(pal::CLOTH_RED, -1));
        dot(c, s.at(s.torso(12, -12.2)), paint(pal::GOLD), 3);
        dot(c, s.at(s.torso(7, -12.4)), paint(pal::POISON), 2);
        arm(c, s, s.shF, s.elF, s.haF, pal::CLOTH_PURPLE, -1);
        leg(c, s, s.hipF, s.knF, s.anF, s.toF, pal::EARTH, pal::LEATHER, -1);
        leg(c, s, s.hipN, s.knN, s.anN, s.toN, pal::EARTH, pal::LEATHER, 0);
        // the long coat, belted with a green sash and a gold buckle
        Paint coat = paint(pal::CLOTH_PURPLE);
        polygon(c, {s.at(s.torso(14.5, -3.6)), s.at(s.torso(14.5, 3.2)), s.at(s.torso(2, 4.6)), s.at(s.torso(-9, 5.6)),
                    s.at(s.torso(-9, -5.0)), s.at(s.torso(3, -4.4))},
                coat, 1);
        ellipse(c, s.at(s.torso(10, 0.2)), 4.6, 4.4, s.deg(-90), coat);
        capsule(c, s.at(s.torso(4.5, -4.2)), s.at(s.torso(4.5, 4.6)), 1.1, 1.1, paint(pal::CLOTH_GREEN));
        dot(c, s.at(s.torso(4.5, 3.4)), paint(pal::GOLD), 3);
        // the pack's strap over the shoulder
        line(c, s.at(s.torso(14, -2.6)), s.at(s.torso(6, 3.8)), paint(pal::LEATHER, -1), 1);
        face(c, s, 4.0, pal::HAIR, true);
        Vec hd = s.head;
        if (f == 2) line(c, s.at(hd + Vec{1.6, -0.2}), s.at(hd + Vec{3.0, -0.2}), paint(pal::SKIN, -1), 1);
        // a long white beard and the wide-brimmed hat
        polygon(c, {s.at(hd + Vec{-0.8, 1.6}), s.at(hd + Vec{4.4, 1.8}), s.at(hd + Vec{2.6, 8.4}), s.at(hd + Vec{-0.4, 5.6})},
                paint(pal::BONE), 1);
        ellipse(c, s.at(hd + Vec{-0.4, -3.6}), 3.6, 2.8, s.deg(0), paint(pal::LEATHER));
        line(c, s.at(hd + Vec{-7.5, -2.4}), s.at(hd + Vec{6.5, -2.4}), paint(pal::LEATHER, -1), 2);
        line(c, s.at(hd + Vec{-3.2, -3.6}), s.at(hd + Vec{2.8, -3.6}), paint(pal::CLOTH_RED), 3);
        // the near arm on his staff, which stands on the ground before him
        arm(c, s, s.shN, s.elN, s.haN, pal::CLOTH_PURPLE, 0);
        Vec h = s.at(s.haN);
        double ground = s.at(s.anN).y + 1.5;
        capsule(L.body, h + Vec{0.6, -14.0}, Vec{h.x + 1.4, ground}, 0.8, 0.8, gear(pal::WOOD));
        ellipse(c, h, 1.4, 1.4, 0, paint(pal::SKIN));
        dot(L.body, h + Vec{0.6, -14.6}, gear(pal::GOLD), 3);
    }, st);
}

// ---------------------------------------------------------------- the boy

const int BOY_CELL = 150;

// A farmer's son: brown hair, green tunic, bare of armour; about two thirds
// of the heroine's height, with a child's big head.
Build boyBuild() { return folkBuild(0.68, 4.0); }

struct BoyLook {
    Pose pose;
    bool facingRight = false;  // turned away, running off
    bool sword = false;        // her sword, point down before him or held out
    double swordAngle = 0;     // limb angle of the blade
    bool smile = false;
};

void paintBoy(Layers& L, const BoyLook& k) {
    Build b = boyBuild();
    // he faces left unless he has turned to run
    Skel s = solve(b, k.pose, paintOrigin(BOY_CELL, BOY_CELL), !k.facingRight);
    Canvas& c = L.body;
    arm(c, s, s.shF, s.elF, s.haF, pal::CLOTH_GREEN, -1);
    leg(c, s, s.hipF, s.knF, s.anF, s.toF, pal::EARTH, pal::LEATHER, -1);
    leg(c, s, s.hipN, s.knN, s.anN, s.toN, pal::EARTH, pal::LEATHER, 0);
    Paint tunic = paint(pal::CLOTH_GREEN);
    ellipse(c, s.at(s.torso(6.8, 0.2)), 4.2, 3.4, s.deg(-90 + s.spine), tunic);
    polygon(c, {s.at(s.torso(4, -3.4)), s.at(s.torso(4, 3.6)), s.at(s.torso(-3.2, 4.2)), s.at(s.torso(-3.2, -3.8))}, tunic, 1);
    capsule(c, s.at(s.torso(3.0, -3.3)), s.at(s.torso(3.0, 3.5)), 0.8, 0.8, paint(pal::LEATHER));
    face(c, s, 4.0, pal::WOOD, false);
    Vec hd = s.head;
    // a tousled fringe
    dot(c, s.at(hd + Vec{1.4, -3.0}), paint(pal::WOOD), 2);
    dot(c, s.at(hd + Vec{2.4, -2.6}), paint(pal::WOOD), 1);
    if (k.smile) dot(c, s.at(hd + Vec{2.8, 2.2}), paint(pal::SKIN), 0);
    if (k.sword) {
        // two-handed, and far too big for him
        Vec grip = lerp(s.at(s.haN), s.at(s.haF), 0.5);
        paintArmingSword(c, grip, s.dir(k.swordAngle), pal::STEEL);
    }
    arm(c, s, s.shN, s.elN, s.haN, pal::CLOTH_GREEN, 0);
}

Image boyCell(const BoyLook& k) {
    FrameStyle st;
    st.lift = k.pose.lift;
    return renderFrame(BOY_CELL, BOY_CELL, [&](Layers& L) { paintBoy(L, k); }, st);
}

BoyLook boyStanding(double t, bool sword) {
    double b = std::sin(t * 2 * PI);
    BoyLook k;
    Pose& p = k.pose;
    p.spine = 2 + b;
    p.head = -4 + b * 2;
    p.legN = {8, -4};
    p.legF = {-8, -2};
    if (sword) {
        // both hands on the hilt, the point resting on the ground before him
        p.armN = {26, 20};
        p.armF = {30, 16};
        k.sword = true;
        k.swordAngle = 8 + b * 2;
    } else {
        // hands clasped behind his back, rocking on his heels
        p.armN = {-20 + b * 4, -10};
        p.armF = {-24 + b * 4, -10};
        p.legN = {6 + b * 2, -4};
        k.smile = true;
    }
    return k;
}

// Holding the sword out to her, flat, hilt first; frame 6 is held until she
// takes it.
BoyLook boyOffering(int f) {
    BoyLook k = boyStanding(0, true);
    Pose& p = k.pose;
    double e = smooth(f / 6.0);
    p.armN = {26 + 60 * e, 20 - 16 * e};
    p.armF = {30 + 56 * e, 16 - 14 * e};
    p.spine = 2 + 8 * e;
    // turned flat with the hilt toward her and the blade back along his arms
    k.swordAngle = 8 - 96 * smooth(std::min(1.0, f / 4.0));
    p.head = -4 + 4 * e;
    k.smile = f >= 5;
    return k;
}

// Turning away and running off to the right, out of her sight.
BoyLook boyRunningOff(int f) {
    BoyLook k = boyStanding(0, false);
    Pose& p = k.pose;
    if (f <= 1) {
        // a wave goodbye
        p.armN = {150, 30 + 20.0 * f};
        p.head = -8;
        return k;
    }
    k.facingRight = true;
    k.smile = true;
    double t = (f - 2) / 6.0 * 2 * PI;
    p.spine = 14;
    p.head = -6;
    strideLegs(p, t, {14, 40, 12, 80});
    p.armN = {-30 * std::sin(t), 60};
    p.armF = {30 * std::sin(t), 60};
    p.x = (f - 2) * 5.5;  // off toward the right edge
    return k;
}

}  // namespace

void makeMerchant(Image& out) {
    buildSheet(out, 6, 1, merchant);
}

void makeQuestGiver(Image& out) {
    buildSheet(out, 3, 1, questGiver);
}

void makeCraftsman(Image& out) {
    buildSheet(out, 4, 1, craftsman);
}

void makeBard(Image& out) {
    buildSheet(out, 8, 1, bard);
}

void makeDealerStill(Image& out) { blit(out, dealer(0), 0, 0); }

void makeDealerSheet(Image& out) {
    buildSheet(out, 4, 1, dealer);
}

void makeBoyWithSword(Image& out) {
    buildSheet(out, 5, 1, [](int f) { return boyCell(boyStanding(f / 5.0, true)); });
}

void makeBoyOffering(Image& out) {
    buildSheet(out, 7, 1, [](int f) { return boyCell(boyOffering(f)); });
}

void makeBoyStay(Image& out) {
    buildSheet(out, 6, 1, [](int f) { return boyCell(boyStanding(f / 6.0, false)); });
}

void makeBoyRunningOff(Image& out) {
    buildSheet(out, 13, 1, [](int f) { return boyCell(boyRunningOff(f)); });
}
