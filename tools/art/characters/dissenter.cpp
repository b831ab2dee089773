// The dissenter: a caster in a purple robe and a deep hood, his face lost in
// shadow but for two cold eyes, his hands glowing with the magic he throws.
// Cells are 150 x 150 with the figure on the bottom row facing right; his
// magic ball and the eruption column he calls up have sheets of their own.
#include <cmath>

#include "characters.h"
#include "gear.h"
#include "palette.h"
#include "rig.h"

namespace {

using namespace rig;

const int CELL = 150;

Build casterBuild() {
    Build b;
    b.thigh = 11;
    b.shin = 10.5;
    b.foot = 3.8;
    b.torso = 15.5;
    b.shoulder = 13.5;
    b.upperArm = 7.5;
    b.foreArm = 7;
    b.neck = 1.6;
    b.headR = 4;
    b.shoulderSpread = 0.6;
    b.hipSpread = 0.8;
    return b;
}
const Build CASTER = casterBuild();

struct CasterLook {
    Pose pose;
    double glow = 0.3;     // light in the hands
    double orb = 0;        // a ball held between the hands, its radius
    double hood = 0;       // the hood thrown back by a blow, 0..1
    double hemSwing = 0;   // the robe's hem swinging forward (+) or back
    double wisps = 0;      // the magic leaving a dying body
    bool eyes = true;
    bool hurt = false;
};

void paintSleeve(Canvas& c, const Skel& s, Vec sh, Vec el, Vec ha, int bias) {
    Paint robe = paint(pal::CLOTH_PURPLE, bias);
    capsule(c, s.at(sh), s.at(el), 2.0, 1.9, robe);
    // the sleeve widens to a bell at the wrist
    Vec cuff = lerp(el, ha, 0.78);
    capsule(c, s.at(el), s.at(cuff), 1.9, 2.5, robe);
    ellipse(c, s.at(ha), 1.3, 1.3, 0, paint(pal::SKIN, bias - 1));
    line(c, s.at(lerp(el, cuff, 0.95)) + Vec{0, 1.6}, s.at(lerp(el, cuff, 0.95)) + Vec{0, -1.6}, paint(pal::GOLD, bias), 1);
}

void paintCaster(Layers& L, const CasterLook& k) {
    Skel s = solve(CASTER, k.pose, paintOrigin(CELL, CELL), false);
    Canvas& c = L.body;
    // far sleeve and the feet peeping out under the hem
    paintSleeve(c, s, s.shF, s.elF, s.haF, -1);
    capsule(c, s.at(s.anF + Vec{-0.6, 0.9}), s.at(s.toF + Vec{0, 0.7}), 1.4, 1.1, paint(pal::LEATHER, -1));
    capsule(c, s.at(s.anN + Vec{-0.6, 0.9}), s.at(s.toN + Vec{0, 0.7}), 1.4, 1.1, paint(pal::LEATHER));
    // the robe, shoulders to ankles, its hem swung by the stride
    bool nearFront = s.anN.x >= s.anF.x;
    Vec front = nearFront ? s.anN : s.anF, back = nearFront ? s.anF : s.anN;
    Vec hemFront = front + Vec{4.4 + k.hemSwing, -0.2};
    Vec hemBack = back + Vec{-5.6 + k.hemSwing * 0.5, -0.2};
    Vec knee = lerp(s.knN, s.knF, 0.5);
    Paint robe = paint(pal::CLOTH_PURPLE);
    polygon(c, {s.at(s.torso(15.2, -3.2)), s.at(s.torso(15.4, 2.6)), s.at(s.torso(10.5, 4.4)), s.at(s.torso(4, 4.0)),
                s.at(knee + Vec{4.0, 0}), s.at(hemFront), s.at(lerp(hemFront, hemBack, 0.5) + Vec{0, 0.8}), s.at(hemBack),
                s.at(knee + Vec{-4.8, 0}), s.at(s.torso(4, -4.4)), s.at(s.torso(10.5, -4.6))},
            robe, 1);
    // a gold-edged panel down the front and a sash
    line(c, s.at(s.torso(12, 3.6)), s.at(hemFront + Vec{-1.2, -0.4}), paint(pal::CLOTH_PURPLE), 0);
    for (int i = 0; i < 3; ++i) dot(c, s.at(s.torso(11.0 - i * 2.6, 3.8)), paint(pal::GOLD), 2);
    capsule(c, s.at(s.torso(5.6, -4.2)), s.at(s.torso(5.6, 4.0)), 0.9, 0.9, paint(pal::CLOTH_RED));
    capsule(c, s.at(s.torso(5.2, -3.4)), s.at(s.torso(0.4, -4.4)), 0.8, 0.6, paint(pal::CLOTH_RED, -1));
    // the hood: a deep cowl, pointed at the back, the face a shadow
    Vec hd = s.head;
    if (k.hood < 0.5) {
        polygon(c, {s.at(hd + Vec{-5.2, 3.8}), s.at(hd + Vec{-5.6, -1.4}), s.at(hd + Vec{-7.4, -5.0}), s.at(hd + Vec{-3.2, -5.2}),
                    s.at(hd + Vec{0.6, -5.4}),
                    s.at(hd + Vec{3.8, -3.4}), s.at(hd + Vec{4.8, 0.2}), s.at(hd + Vec{4.2, 3.4}), s.at(hd + Vec{1.0, 4.6})},
                robe, 1);
        ellipse(c, s.at(hd + Vec{2.3, 0.4}), 2.0, 2.6, s.deg(0), paint(INK));
        if (k.eyes) {
            dot(c, s.at(hd + Vec{3.0, -0.2}), flat(pal::MAGIC), k.hurt ? 1 : 3);
            dot(c, s.at(hd + Vec{1.7, -0.2}), flat(pal::MAGIC), k.hurt ? 0 : 2);
        }
    } else {
        // thrown back: a pale bald head and the hood bunched on the shoulders
        polygon(c, {s.at(hd + Vec{-5.0, 5.0}), s.at(hd + Vec{-5.4, 1.6}), s.at(hd + Vec{-1.0, 3.6}), s.at(hd + Vec{1.8, 5.4})}, robe, 1);
        ellipse(c, s.at(hd + Vec{0.4, 0}), 3.6, 3.8, s.deg(0), paint(pal::SKIN, -1));
        dot(c, s.at(hd + Vec{2.6, -0.2}), paint(INK), 0);
        dot(c, s.at(hd + Vec{3.2, 2.2}), paint(INK), 0);
    }
    paintSleeve(c, s, s.shN, s.elN, s.haN, 0);
    // the magic in his hands
    Paint glow = flat(pal::MAGIC);
    for (Vec h : {s.at(s.haN), s.at(s.haF)}) {
        if (k.glow <= 0) break;
        disc(L.front, h, 0.8 + 1.6 * k.glow, glow, 1);
        disc(L.front, h, 0.5 + 1.0 * k.glow, glow, 2);
        dot(L.front, h, glow, 3);
        if (k.glow > 0.6) sparkle(L.front, h + Vec{1.5, -3.5}, pal::MAGIC, 1);
    }
    if (k.orb > 0) {
        Vec o = lerp(s.at(s.haN), s.at(s.haF), 0.5) + Vec{k.orb * 0.6, -0.6};
        disc(L.front, o, k.orb, glow, 1);
        disc(L.front, o, k.orb * 0.72, glow, 2);
        disc(L.front, o + Vec{-k.orb * 0.25, -k.orb * 0.25}, k.orb * 0.35, glow, 3);
    }
    if (k.wisps > 0) {
        for (int i = 0; i < 4; ++i) {
            Vec base = s.at(s.torso(4.0 + i * 3.0, -2.0 + i * 1.4));
            flame(L.front, base, base + Vec{1.5 - i, -6 - 6 * k.wisps}, 2.4, i * 0.3 + k.wisps, pal::MAGIC);
        }
    }
}

Image casterCell(const CasterLook& k) {
    FrameStyle st;
    st.lift = k.pose.lift;
    return renderFrame(CELL, CELL, [&](Layers& L) { paintCaster(L, k); }, st);
}

// ---------------------------------------------------------------- poses

CasterLook standLook(double t) {
    double b = std::sin(t * 2 * PI);
    CasterLook k;
    Pose& p = k.pose;
    p.spine = 6 + b;
    p.head = 4;
    p.legN = {8, -4};
    p.legF = {-8, -2};
    p.armN = {20 + b * 3, 60};
    p.armF = {28 - b * 3, 56};
    k.glow = 0.4 + 0.25 * b;
    return k;
}

CasterLook walkLook(double t) {
    double a = t * 2 * PI;
    CasterLook k;
    Pose& p = k.pose;
    p.spine = 10;
    p.head = 2;
    strideLegs(p, a, {4, 22, 6, 30});
    strideFeet(p, a, 0, -10);
    p.armN = {14 - 12 * std::sin(a), 50};
    p.armF = {18 + 12 * std::sin(a), 50};
    k.hemSwing = 0.8 * std::sin(a);
    k.glow = 0.4;
    return k;
}

// Throwing a ball: draw the hands back, gather it, push it out on frame 6.
CasterLook throwLook(int f) {
    CasterLook k = standLook(0);
    Pose& p = k.pose;
    switch (f) {
        case 0: p.armN = {-10, 80}; p.armF = {0, 80}; p.spine = 2; k.glow = 0.5; break;
        case 1: p.armN = {-30, 100}; p.armF = {-20, 100}; p.spine = -2; k.glow = 0.7; break;
        case 2: p.armN = {-30, 110}; p.armF = {-18, 108}; p.spine = -4; k.orb = 1.5; k.glow = 0.8; break;
        case 3: p.armN = {-26, 110}; p.armF = {-16, 108}; p.spine = -4; k.orb = 2.5; k.glow = 0.9; break;
        case 4: p.armN = {-22, 112}; p.armF = {-12, 110}; p.spine = -6; k.orb = 3.4; k.glow = 1.0; break;
        case 5: p.armN = {40, 50}; p.armF = {46, 46}; p.spine = 10; p.legN = {20, -10}; k.orb = 3.6; k.glow = 1.0; break;
        case 6: p.armN = {84, 6}; p.armF = {88, 4}; p.spine = 18; p.legN = {24, -12}; p.legF = {-14, -2}; k.glow = 1.0; break;
        case 7: p.armN = {70, 20}; p.armF = {74, 20}; p.spine = 14; p.legN = {20, -10}; k.glow = 0.6; break;
        default: p.armN = {40, 50}; p.armF = {44, 50}; p.spine = 8; k.glow = 0.4; break;
    }
    return k;
}

// Calling up the eruption: arms rise, the light swells, and on frame 6 the
// hands come down.
CasterLook spellLook(int f) {
    CasterLook k = standLook(0);
    Pose& p = k.pose;
    const double arm[7] = {60, 110, 150, 165, 172, 175, 60};
    const double glow[7] = {0.5, 0.6, 0.75, 0.9, 1.0, 1.0, 1.0};
    p.armN = {arm[f], f == 6 ? 10.0 : 20.0};
    p.armF = {arm[f] - 10, f == 6 ? 10.0 : 24.0};
    p.spine = f == 6 ? 16 : 4 - f;
    p.head = f == 6 ? 10 : -6;
    k.glow = glow[f];
    if (f == 6) {
        p.legN = {22, -14};
        p.legF = {-14, -2};
    }
    return k;
}

CasterLook hurtLook(int f) {
    CasterLook k = standLook(0);
    Pose& p = k.pose;
    double t = f / 7.0;
    double hit = t < 0.25 ? 1.0 : 1.0 - (t - 0.25) / 0.75;
    p.spine = 6 - 24 * hit;
    p.head = 4 - 20 * hit;
    p.x = -2.5 * hit;
    p.armN = {20 + 50 * hit, 60 - 30 * hit};
    p.armF = {28 + 40 * hit, 56 - 20 * hit};
    p.legN = {8 + 16 * hit, -4};
    k.hemSwing = -1.5 * hit;
    k.glow = 0.1;
    k.hurt = hit > 0.4;
    return k;
}

// Death: staggered, down on his knees, face down on frame 9 while the last
// of his magic leaves him.
CasterLook deathLook(int f) {
    CasterLook k = hurtLook(0);
    Pose& p = k.pose;
    k.glow = 0;
    k.hurt = true;
    switch (f) {
        case 0: break;
        case 1: p.spine = -10; p.head = -10; p.x = -2; break;
        case 2: p.spine = 14; p.head = 14; p.legN = {40, -64}; p.legF = {8, -72}; p.armN = {20, 20}; p.armF = {24, 20}; break;
        case 3: p.spine = 20; p.head = 20; p.legN = {20, -100}; p.legF = {12, -100}; p.armN = {10, 10}; p.armF = {14, 10}; break;
        case 4: p.spine = 30; p.head = 24; p.legN = {18, -104}; p.legF = {12, -104}; p.armN = {6, 6}; p.armF = {10, 6}; break;
        case 5: p.rot = 34; p.spine = 20; p.head = 16; p.legN = {10, -88}; p.legF = {6, -84}; p.armN = {50, 10}; p.armF = {60, 10}; break;
        case 6: p.rot = 64; p.spine = 10; p.head = 8; p.legN = {4, -46}; p.legF = {0, -40}; p.armN = {120, 10}; p.armF = {110, 10}; break;
        default:
            p.rot = 88; p.spine = 2; p.head = 0; p.legN = {2, -6}; p.legF = {-2, -4}; p.footN = -60; p.footF = -60;
            p.armN = {150, 6}; p.armF = {140, 6};
            break;
    }
    k.wisps = f >= 5 && f <= 8 ? (f - 4) / 4.0 : 0;
    k.eyes = f < 7;
    return k;
}

}  // namespace

void makeDissenterStay(Image& out) {
    buildSheet(out, 6, 1, [](int f) { return casterCell(standLook(f / 6.0)); });
}

void makeDissenterWalk(Image& out) {
    buildSheet(out, 8, 1, [](int f) { return casterCell(walkLook(f / 8.0)); });
}

void makeDissenterAttack(Image& out) {
    buildSheet(out, 9, 1, [](int f) { return casterCell(throwLook(f)); });
}

void makeDissenterSpell(Image& out) {
    buildSheet(out, 7, 1, [](int f) { return casterCell(spellLook(f)); });
}

void makeDissenterDamage(Image& out) {
    buildSheet(out, 8, 1, [](int f) { return casterCell(hurtLook(f)); });
}

void makeDissenterDeath(Image& out) {
    buildSheet(out, 10, 1, [](int f) { return casterCell(deathLook(f)); });
}

// The magic ball in flight, 24 x 32 cells drawn 96 x 128: the game puts the
// picture's top 64 pixels above the caster's shoulders, so the orb sits at
// row 16, level with his outstretched hands. It flies right, its tail
// behind it, and turns as it goes.
void makeDissenterBall(Image& out) {
    buildSheet(out, 5, 1, [](int f) {
        Canvas c = makeCanvas(24, 32);
        Paint m = flat(pal::MAGIC);
        Vec o = {15.5, 16.0};
        // the tail
        for (int i = 0; i < 4; ++i) {
            double x = o.x - 4.5 - i * 2.6;
            double wob = ((f + i) % 2) ? 0.6 : -0.6;
            disc(c, Vec{x, o.y + wob}, 2.6 - i * 0.55, m, i < 2 ? 1 : 0);
        }
        disc(c, o, 4.6, m, 0);
        disc(c, o, 3.9, m, 1);
        disc(c, o + Vec{0.3, -0.2}, 2.8, m, 2);
        disc(c, o + Vec{-0.6, -0.9}, 1.3, m, 3);
        // a spark circling the orb
        double a = f * 2 * PI / 5;
        dot(c, o + Vec{std::cos(a) * 5.6, std::sin(a) * 5.6}, m, 3);
        dot(c, o + Vec{std::cos(a + PI) * 5.2, std::sin(a + PI) * 5.2}, m, 2);
        return resolve(c);
    });
}

// The eruption: a column of fire out of the ground, 32 x 64 cells drawn
// 128 x 256 with the column's foot on the bottom row. It bursts up
// (frames 0..2), roars (3..5) and dies away (6..8).
void makeEruption(Image& out) {
    buildSheet(out, 9, 1, [](int f) {
        Canvas c = makeCanvas(32, 64);
        const double height[9] = {8, 30, 52, 60, 62, 60, 46, 28, 12};
        const double width[9] = {14, 14, 16, 17, 18, 16, 13, 9, 6};
        double h = height[f], w = width[f];
        Vec base = {16, 63};
        // glowing crack and a splash of embers at the foot
        for (int x = -13; x <= 13; ++x) {
            double y = base.y - (std::abs(x) % 3 == 0 ? 1 : 0);
            if (std::abs(x) <= 6 + f) dot(c, Vec{base.x + x, y}, flat(pal::FIRE), std::abs(x) < 4 ? 3 : 1);
        }
        if (f < 8) {
            flame(c, base + Vec{0, 0}, base + Vec{0, -h}, w, f * 0.17, pal::FIRE);
            flame(c, base + Vec{-w * 0.35, 0}, base + Vec{-w * 0.45, -h * 0.62}, w * 0.55, f * 0.23 + 0.4, pal::FIRE);
            flame(c, base + Vec{w * 0.35, 0}, base + Vec{w * 0.5, -h * 0.7}, w * 0.55, f * 0.19 + 0.7, pal::FIRE);
        }
        // embers thrown up and out
        for (int i = 0; i < 6; ++i) {
            double t = std::fmod(f * 0.13 + i * 0.17, 1.0);
            Vec p = base + Vec{(i % 2 ? 1 : -1) * (3 + i * 1.6) * (0.5 + t), -h * (0.3 + 0.7 * t) - 2};
            if (p.y > 1) dot(c, p, flat(pal::FIRE), i % 3 == 0 ? 3 : 2);
        }
        Image img = resolve(c);
        addOutline(img, pal::HELL[0]);
        return img;
    });
}
