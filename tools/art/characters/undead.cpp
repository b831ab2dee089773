// The undead: the skeleton (with its loose head), the shielded skeleton
// warrior and the skeleton archer. All three share one bony body; the
// warrior is a head taller and carries a helmet, a tower shield and an
// axe, the archer a hood, a bow and a quiver. Cells are 150 x 150, the
// figure standing on the bottom row around column 75 and facing right.
//
// A skeleton is painted as loose pieces (skull, ribcage, pelvis, each bone,
// its gear), each in its own little frame. Standing, the pieces sit on the
// joints; falling apart, every piece slides and turns toward its own place
// in a heap on the floor, so the death sheets are the same bones collapsing.
#include <cmath>

#include "characters.h"
#include "palette.h"
#include "rig.h"

namespace {

using namespace rig;

const int CELL = 150;

Build boneBuild(double k) {
    Build b;
    b.thigh = 10.5 * k;
    b.shin = 10.5 * k;
    b.foot = 3.5 * k;
    b.torso = 15 * k;
    b.shoulder = 13.2 * k;
    b.upperArm = 7.6 * k;
    b.foreArm = 7.2 * k;
    b.neck = 2.0 * k;
    b.headR = 3.6 * k;
    // the near shoulder sits toward the back so the arm does not hide the ribs
    b.shoulderSpread = -1.6;
    b.hipSpread = 0.9;
    return b;
}

enum Kind { PLAIN, WARRIOR, ARCHER };

struct Trail2 {
    double from, to, r, width, squash;
};

struct BoneLook {
    Kind kind = PLAIN;
    Pose pose;
    bool headless = false;
    double collapse = 0;     // 0 standing .. 1 a heap of bones
    double jaw = 0;          // 0 shut .. 1 gaping
    double rattle = 0;       // bones jolted out of place by a blow
    bool skullInHand = false;  // carried in the far hand
    bool skullOnFloor = false; // lying in front of the feet
    bool shieldFront = false;  // the warrior's shield across his body
    double draw = 0;         // the archer's draw, 0 slack .. 1 full
    bool arrow = false;      // an arrow on the string
    double stringShake = 0;  // the string still quivering after the shot
    std::vector<Trail2> trails;
};

// A piece's own frame: origin, forward axis and "down" axis.
struct Frame2 {
    Vec o, ex, ey;
    Vec at(double u, double v) const { return o + ex * u + ey * v; }
};

struct Piece {
    Frame2 f;
    std::function<void(Canvas&, const Frame2&)> paint;
    double settle = 0;  // how the piece lies in the heap: extra turn, degrees
    double spread = 0;  // where in the heap, pixels from the middle
    double rest = 0;    // its height above the floor in the heap
};

Frame2 frameAlong(Vec a, Vec b) {
    Vec d = b - a;
    double len = length(d);
    Vec ex = len > 0 ? d * (1.0 / len) : Vec{1, 0};
    return {lerp(a, b, 0.5), ex, {-ex.y, ex.x}};
}

Frame2 turned(const Frame2& f, double deg) {
    double c = std::cos(deg * PI / 180), s = std::sin(deg * PI / 180);
    auto rot = [&](Vec v) { return Vec{v.x * c - v.y * s, v.x * s + v.y * c}; };
    return {f.o, rot(f.ex), rot(f.ey)};
}

Paint bone(int bias) { return paint(pal::BONE, bias); }

Paint kit(const Rgba* ramp, int bias = 0) {
    Paint p = paint(ramp, bias);
    p.ground = false;
    return p;
}

// A long bone between two joints, with knobbly ends.
Piece longBone(Vec a, Vec b, double r, int bias, double settle, double spread) {
    Piece p;
    p.f = frameAlong(a, b);
    double half = length(b - a) / 2;
    p.paint = [half, r, bias](Canvas& c, const Frame2& f) {
        capsule(c, f.at(-half, 0), f.at(half, 0), r, r * 0.9, bone(bias));
        disc(c, f.at(-half, 0), r + 0.55, bone(bias), 2 + bias);
        disc(c, f.at(half, 0), r + 0.45, bone(bias), 1 + bias);
    };
    p.settle = settle;
    p.spread = spread;
    p.rest = r;
    return p;
}

void paintSkull(Canvas& c, const Frame2& f, double jaw, bool eyeGlow, int bias) {
    // cranium, cheek and the jaw hanging from it
    ellipse(c, f.at(-0.3, -0.6), 3.7, 3.3, std::atan2(f.ex.y, f.ex.x) * 180 / PI, bone(bias));
    ellipse(c, f.at(1.6, 1.2), 2.0, 1.9, 0, bone(bias));
    Vec jawA = f.at(0.2, 2.0 + jaw * 0.6), jawB = f.at(2.8, 2.6 + jaw * 1.8);
    capsule(c, jawA, jawB, 1.2, 1.0, bone(bias - 1));
    // socket, nose hole and teeth
    ellipse(c, f.at(1.5, -0.2), 1.3, 1.2, 0, paint(INK));
    if (eyeGlow) dot(c, f.at(1.8, -0.2), flat(pal::FIRE), 2);
    dot(c, f.at(3.2, 1.0), paint(INK), 0);
    dot(c, f.at(2.4, 2.2 + jaw * 0.9), paint(INK), 0);
    line(c, f.at(1.2, 1.9), f.at(3.0, 1.9), bone(bias), 3);
}

void paintRibs(Canvas& c, const Frame2& f, int bias) {
    // u runs up the spine, v forward; the spine lies along the back at
    // v = -3 and three ribs curve from it down to the breastbone
    Paint rib = bone(bias);
    rib.shadow = false;
    // the hollow of the cage, dark behind the ribs
    ellipse(c, f.at(0.2, 0.3), 5.0, 3.3, std::atan2(f.ex.y, f.ex.x) * 180 / PI, paint(INK));
    capsule(c, f.at(-5.0, -3.0), f.at(5.2, -3.0), 0.75, 0.75, bone(bias - 1));
    for (int i = 0; i < 3; ++i) {
        double u = 3.8 - i * 3.1;
        Vec p0 = f.at(u, -2.8), p1 = f.at(u + 0.6, -0.6), p2 = f.at(u + 0.1, 1.8), p3 = f.at(u - 1.1, 3.4);
        capsule(c, p0, p1, 0.6, 0.6, rib);
        capsule(c, p1, p2, 0.6, 0.55, rib);
        capsule(c, p2, p3, 0.55, 0.5, rib);
    }
    capsule(c, f.at(-4.0, 3.6), f.at(4.2, 3.3), 0.55, 0.55, bone(bias + 1));
}

void paintPelvis(Canvas& c, const Frame2& f, int bias) {
    ellipse(c, f.at(0, 0), 2.4, 3.0, std::atan2(f.ex.y, f.ex.x) * 180 / PI, bone(bias));
    disc(c, f.at(0.4, 0.4), 0.9, paint(INK), 0);
}

// The basic skeleton's notched, rusty blade.
void paintRustySword(Canvas& c, const Frame2& f) {
    polygon(c, {f.at(1.5, -1.0), f.at(15.0, -0.9), f.at(17.0, 0.0), f.at(15.0, 0.9), f.at(1.5, 1.0)}, kit(pal::STEEL, -1), 2);
    dot(c, f.at(8.0, -0.9), paint(INK), 0);
    dot(c, f.at(12.0, 0.9), paint(INK), 0);
    line(c, f.at(2.5, 0), f.at(6.0, 0), kit(pal::EARTH), 2);
    capsule(c, f.at(1.0, -2.4), f.at(1.0, 2.4), 0.7, 0.7, kit(pal::LEATHER));
    capsule(c, f.at(-2.0, 0), f.at(0.6, 0), 0.7, 0.7, kit(pal::WOOD));
}

// The warrior's axe: a haft with a broad bearded head.
void paintAxe(Canvas& c, const Frame2& f) {
    capsule(c, f.at(-2.5, 0), f.at(15.0, 0), 0.8, 0.8, kit(pal::WOOD));
    polygon(c, {f.at(10.5, 0.6), f.at(15.5, 0.6), f.at(17.0, 4.6), f.at(13.0, 6.2), f.at(11.0, 3.0)}, kit(pal::STEEL, -1), 2);
    line(c, f.at(16.6, 4.4), f.at(13.2, 5.8), kit(pal::STEEL), 3);
    capsule(c, f.at(14.8, -0.9), f.at(16.2, -1.8), 0.7, 0.6, kit(pal::STEEL, -1));
}

// The tower shield: planks in an iron rim with a boss; u runs down its
// height (the top at negative u), v across its face.
void paintTowerShield(Canvas& c, const Frame2& f) {
    std::vector<Vec> rim = {f.at(-10.5, -5.6), f.at(-11.2, 0), f.at(-10.5, 5.6), f.at(8.5, 5.4), f.at(11.0, 0), f.at(8.5, -5.4)};
    std::vector<Vec> face = {f.at(-9.5, -4.6), f.at(-10.0, 0), f.at(-9.5, 4.6), f.at(7.8, 4.4), f.at(9.8, 0), f.at(7.8, -4.4)};
    polygon(c, rim, kit(pal::STEEL, -1), 1);
    polygon(c, face, kit(pal::WOOD), 2);
    for (double v = -2.4; v <= 2.5; v += 2.4) line(c, f.at(-9.2, v), f.at(9.0, v), kit(pal::WOOD), 0);
    line(c, f.at(-4.0, -4.6), f.at(-4.0, 4.6), kit(pal::STEEL, -1), 1);
    line(c, f.at(4.0, -4.4), f.at(4.0, 4.4), kit(pal::STEEL, -1), 1);
    ellipse(c, f.at(0, 0), 2.2, 2.2, 0, kit(pal::STEEL));
}

void paintHelmet(Canvas& c, const Frame2& f) {
    ellipse(c, f.at(-0.6, -1.8), 4.2, 3.0, std::atan2(f.ex.y, f.ex.x) * 180 / PI, kit(pal::STEEL, -1));
    line(c, f.at(-4.6, -0.2), f.at(3.6, -0.2), kit(pal::STEEL), 1);
    // nasal guard and two stubby horns of bone
    line(c, f.at(2.6, -0.4), f.at(2.9, 1.4), kit(pal::STEEL), 2);
    capsule(c, f.at(-1.2, -4.2), f.at(-3.6, -7.2), 1.0, 0.5, kit(pal::BONE));
    capsule(c, f.at(0.8, -4.4), f.at(2.2, -7.0), 0.9, 0.5, kit(pal::BONE, -1));
}

void paintHood(Canvas& c, const Frame2& f) {
    // a ragged hood over the crown and the back of the skull; the face shows
    Paint cloth = kit(pal::CLOTH_GREEN);
    polygon(c, {f.at(-5.0, 3.0), f.at(-4.9, -2.2), f.at(-2.4, -4.9), f.at(0.8, -5.0), f.at(3.4, -3.6), f.at(3.6, -2.0),
                f.at(1.0, -2.8), f.at(-1.0, -1.4), f.at(-1.8, 1.6), f.at(-2.2, 4.4), f.at(-3.6, 3.4)},
            cloth, 1);
    line(c, f.at(-1.0, -1.8), f.at(3.0, -2.6), kit(pal::CLOTH_GREEN), 0);
}

// A short capelet over the archer's shoulders, in the torso's frame.
void paintCapelet(Canvas& c, const Frame2& f) {
    Paint cloth = kit(pal::CLOTH_GREEN, -1);
    polygon(c, {f.at(1.6, -3.8), f.at(1.8, 2.4), f.at(-2.4, 3.4), f.at(-3.6, 1.2), f.at(-2.6, -0.6), f.at(-4.4, -2.2),
                f.at(-3.2, -4.4)},
            cloth, 1);
}

void paintQuiver(Canvas& c, const Frame2& f) {
    capsule(c, f.at(-6.0, 0), f.at(5.0, 0), 1.6, 1.4, kit(pal::LEATHER));
    for (int i = 0; i < 3; ++i) {
        Vec a = f.at(-6.0, -0.8 + i * 0.9);
        Vec b = f.at(-9.0, -1.2 + i * 1.1);
        line(c, a, b, kit(pal::WOOD), 2);
        dot(c, b, kit(pal::CLOTH_RED), 2);
    }
}

// The bow, held by its grip at the frame's origin; u runs from the upper
// limb (negative) to the lower; `pull` bends it.
void paintBow(Canvas& c, const Frame2& f, double pull, Vec stringHand, bool drawn, double shake) {
    Paint wood = kit(pal::WOOD);
    double bend = 2.2 + pull * 1.6;
    Vec top = f.at(-10.5, -bend * 0.2), bottom = f.at(10.5, -bend * 0.2);
    Vec prev = top;
    for (int i = 1; i <= 10; ++i) {
        double u = -10.5 + i * 2.1;
        double v = bend * (1.0 - (u * u) / (10.5 * 10.5)) - bend * 0.2;
        Vec q = f.at(u, v);
        capsule(c, prev, q, 0.75, 0.75, wood);
        prev = q;
    }
    Paint str = flat(pal::BONE);
    str.shadow = false;
    if (drawn) {
        line(c, top, stringHand, str, 3);
        line(c, stringHand, bottom, str, 3);
    } else {
        Vec mid = lerp(top, bottom, 0.5) + f.ey * (-shake);
        line(c, top, mid, str, 3);
        line(c, mid, bottom, str, 3);
    }
}

void paintArrow(Canvas& c, Vec nock, Vec dir) {
    Paint shaft = kit(pal::WOOD);
    line(c, nock, nock + dir * 15.0, shaft, 2);
    Vec n = {-dir.y, dir.x};
    Vec tip = nock + dir * 17.0;
    polygon(c, {nock + dir * 14.5 + n * 1.3, tip, nock + dir * 14.5 - n * 1.3}, kit(pal::STEEL), 2);
    line(c, nock + dir * 0.5 + n * 1.0, nock + dir * 2.5 + n * 0.3, kit(pal::CLOTH_RED), 2);
    line(c, nock + dir * 0.5 - n * 1.0, nock + dir * 2.5 - n * 0.3, kit(pal::CLOTH_RED), 1);
}

double hashTurn(int i, double amount) {
    unsigned h = static_cast<unsigned>(i) * 2654435761u;
    h ^= h >> 15;
    return ((h % 1000) / 999.0 * 2 - 1) * amount;
}

void paintSkeleton(Layers& L, const BoneLook& k) {
    Build b = boneBuild(k.kind == WARRIOR ? 1.07 : 1.0);
    Skel s = solve(b, k.pose, paintOrigin(CELL, CELL), false);
    std::vector<Piece> pieces;
    auto add = [&](Piece p) { pieces.push_back(p); };
    auto boneOf = [&](Vec a, Vec c, double r, int bias, double settle, double spread) {
        add(longBone(s.at(a), s.at(c), r, bias, settle, spread));
    };

    // far side first
    if (k.kind == ARCHER) {
        Piece q;
        Vec a = s.torso(10, -3.2), c = s.torso(3, -2.0);
        q.f = frameAlong(s.at(a), s.at(c));
        q.paint = [](Canvas& cv, const Frame2& f) { paintQuiver(cv, f); };
        q.settle = 70;
        q.spread = -9;
        q.rest = 1.5;
        add(q);
    }
    boneOf(s.shF, s.elF, 0.65, -1, 10, -6);
    boneOf(s.elF, s.haF, 0.6, -1, -20, 4);
    boneOf(s.hipF, s.knF, 0.8, -1, 5, -3);
    boneOf(s.knF, s.anF, 0.7, -1, -12, 6);
    boneOf(s.anF, s.toF, 0.6, -1, 0, 9);
    // the far hand's gear sits behind the body unless brought across it
    auto addShield = [&]() {
        Piece q;
        // u runs down the shield's height, v across its face
        Vec down = s.dir(k.pose.grip2) * -1.0;
        q.f = {s.at(lerp(s.elF, s.haF, 0.6)), down, Vec{down.y, -down.x}};
        q.paint = [](Canvas& cv, const Frame2& f) { paintTowerShield(cv, f); };
        q.settle = 0;
        q.spread = 3;
        q.rest = 1.5;
        add(q);
    };
    if (k.kind == WARRIOR && !k.shieldFront) addShield();
    if (k.kind == ARCHER) {
        Piece q;
        Vec up = s.dir(k.pose.grip2);
        q.f.o = s.at(s.haF);
        q.f.ex = up * -1.0;
        q.f.ey = {-q.f.ex.y, q.f.ex.x};
        if (q.f.ey.x < 0) q.f.ey = q.f.ey * -1.0;  // the bow bellies forward
        Vec hand = s.at(s.haN);
        double pull = k.draw;
        bool drawn = k.draw > 0.05;
        double shake = k.stringShake;
        q.paint = [pull, hand, drawn, shake](Canvas& cv, const Frame2& f) { paintBow(cv, f, pull, hand, drawn, shake); };
        q.settle = 90;
        q.spread = 8;
        q.rest = 1;
        add(q);
    }
    if (k.skullInHand) {
        Piece q;
        q.f = {s.at(s.haF) + Vec{0.5, -2.6}, Vec{1, 0}, Vec{0, 1}};
        double jaw = k.jaw;
        q.paint = [jaw](Canvas& cv, const Frame2& f) { paintSkull(cv, f, jaw, false, 0); };
        add(q);
    }
    {
        // vertebrae from the pelvis up to the ribs
        Piece q;
        q.f = frameAlong(s.at(s.hip), s.at(s.torso(7.5, -1.0)));
        q.paint = [](Canvas& cv, const Frame2& f) {
            capsule(cv, f.at(-3.6, 0), f.at(3.6, 0), 0.8, 0.8, bone(-1));
            for (double u = -2.6; u <= 3.0; u += 1.8) disc(cv, f.at(u, 0), 1.05, bone(0), 2);
        };
        q.settle = 80;
        q.spread = -2;
        q.rest = 1;
        add(q);
    }
    {
        // the ribcage: u up the spine, v toward the front of the cage
        Piece q;
        q.f = {s.at(s.torso(11.2, 0.2)), s.dir(180 - k.pose.spine), s.dir(90 - k.pose.spine)};
        q.paint = [](Canvas& cv, const Frame2& f) { paintRibs(cv, f, 0); };
        q.settle = -80;
        q.spread = -4;
        q.rest = 3.4;
        add(q);
    }
    if (k.kind == ARCHER) {
        Piece q;
        Vec up = s.dir(180 - k.pose.spine);
        q.f = {s.at(s.torso(14.0, -0.6)), up, s.dir(90 - k.pose.spine)};
        q.paint = [](Canvas& cv, const Frame2& f) { paintCapelet(cv, f); };
        q.settle = 80;
        q.spread = -7;
        q.rest = 1;
        add(q);
    }
    {
        Piece q;
        q.f = {s.at(s.hip), s.dir(180 - k.pose.spine), s.dir(90 - k.pose.spine)};
        q.paint = [](Canvas& cv, const Frame2& f) { paintPelvis(cv, f, 0); };
        q.settle = 90;
        q.spread = 1;
        q.rest = 2.4;
        add(q);
    }
    if (k.kind == PLAIN) {
        // a rag of a loincloth
        Piece q;
        q.f = {s.at(s.torso(1.0, 0)), s.dir(90), s.dir(0)};
        q.paint = [](Canvas& cv, const Frame2& f) {
            polygon(cv, {f.at(-2.6, -0.8), f.at(2.8, -0.8), f.at(2.2, 4.5), f.at(0.6, 3.4), f.at(-0.6, 5.2), f.at(-2.2, 3.6)},
                    kit(pal::EARTH), 2);
        };
        q.settle = 0;
        q.spread = 5;
        q.rest = 0.5;
        add(q);
    }
    // a raised near arm passes behind the head, so the face stays readable
    bool armRaised = k.pose.armN.a > 130;
    auto addHead = [&]() {
        if (k.headless) {
            boneOf(s.torso(14.6, 0.2), s.torso(16.6, 0.6), 0.8, 0, 60, 10);
            return;
        }
        boneOf(s.torso(14.6, 0.2), s.head + Vec{-0.8, 2.6}, 0.8, 0, 60, 10);
        Piece q;
        Vec fwd = s.dir(90 - k.pose.spine - k.pose.head);
        q.f = {s.at(s.head), fwd, Vec{-fwd.y, fwd.x}};
        double jaw = k.jaw;
        Kind kind = k.kind;
        q.paint = [jaw, kind](Canvas& cv, const Frame2& f) {
            if (kind == ARCHER) paintHood(cv, f);
            paintSkull(cv, f, jaw, true, 0);
            if (kind == WARRIOR) paintHelmet(cv, f);
        };
        q.settle = 25;
        q.spread = 12;
        q.rest = 3.2;
        add(q);
    };
    if (!armRaised) addHead();
    boneOf(s.hipN, s.knN, 0.85, 0, -6, 2);
    boneOf(s.knN, s.anN, 0.75, 0, 10, -7);
    boneOf(s.anN, s.toN, 0.6, 0, 0, -11);
    if (k.kind == WARRIOR && k.shieldFront) addShield();
    // the near hand's weapon, then the near arm over it
    if (k.kind != ARCHER) {
        Piece q;
        Vec d = s.dir(k.pose.grip);
        q.f = {s.at(s.haN), d, Vec{-d.y, d.x}};
        Kind kind = k.kind;
        q.paint = [kind](Canvas& cv, const Frame2& f) {
            if (kind == WARRIOR) paintAxe(cv, f);
            else paintRustySword(cv, f);
        };
        q.settle = 0;
        q.spread = 6;
        q.rest = 1;
        add(q);
    }
    boneOf(s.shN, s.elN, 0.6, 0, -10, -8);
    boneOf(s.elN, s.haN, 0.65, 0, 20, 8);
    {
        Piece q;
        q.f = {s.at(s.shN), Vec{1, 0}, Vec{0, 1}};
        Kind kind = k.kind;
        q.paint = [kind](Canvas& cv, const Frame2& f) {
            disc(cv, f.o, 1.2, bone(0), 2);
            if (kind == WARRIOR) ellipse(cv, f.at(0.6, 0.4), 2.6, 1.8, 20, kit(pal::STEEL, -1));
        };
        q.settle = 0;
        q.spread = -12;
        q.rest = 1;
        add(q);
    }
    if (armRaised) addHead();
    if (k.kind == ARCHER && k.arrow) {
        Piece q;
        Vec hand = s.at(s.haN);
        Vec grip = s.at(s.haF);
        Vec d = grip - hand;
        double len = length(d);
        d = len > 0 ? d * (1.0 / len) : Vec{1, 0};
        q.f = {hand, d, Vec{-d.y, d.x}};
        q.paint = [](Canvas& cv, const Frame2& f) { paintArrow(cv, f.o, f.ex); };
        add(q);
    }

    // falling apart: each piece slides to its place in the heap and turns
    double floorY = s.at(s.hip).y + b.thigh + b.shin + 1.5;
    double e = k.collapse <= 0 ? 0 : smooth(k.collapse);
    for (size_t i = 0; i < pieces.size(); ++i) {
        Piece& p = pieces[i];
        int n = static_cast<int>(i);
        if (k.rattle > 0) p.f.o = p.f.o + Vec{hashTurn(n * 3 + 1, k.rattle), hashTurn(n * 7 + 2, k.rattle * 0.6)};
        if (e <= 0) continue;
        // fall: slow at first, then all at once
        double drop = k.collapse * k.collapse;
        double ang = std::atan2(p.f.ex.y, p.f.ex.x) * 180 / PI;
        double target = std::fabs(ang) < 90 ? 0 : 180;
        double turn = (target - ang + p.settle + hashTurn(n, 12)) * e;
        Vec heap = {s.at(s.hip).x + p.spread * 0.9 + hashTurn(n + 40, 1.5), floorY - p.rest};
        p.f.o = lerp(p.f.o, heap, std::min(1.0, 0.35 * e + 0.65 * drop));
        p.f = turned(p.f, turn);
    }
    for (Piece& p : pieces) p.paint(L.body, p.f);
    for (const Trail2& t : k.trails) trail(L.front, s, s.shN, t.r, t.from, t.to, t.width, pal::STEEL, t.squash);
}

Image boneCell(const BoneLook& k) {
    FrameStyle st;
    st.lift = k.pose.lift;
    if (k.skullOnFloor) {
        // the skull lies in front of the feet, on the floor
        st.late = [](Layers& L, int shift) {
            Frame2 f = {Vec{CELL / 2.0 + 6.0, CELL - 2.0 - shift - 3.2}, Vec{1, 0}, Vec{0, 1}};
            f = turned(f, 20);
            paintSkull(L.body, f, 0.3, false, 0);
        };
    }
    return renderFrame(CELL, CELL, [&](Layers& L) { paintSkeleton(L, k); }, st);
}

// ---------------------------------------------------------------- poses

BoneLook idleLook(Kind kind, double t) {
    double b = std::sin(t * 2 * PI);
    BoneLook k;
    k.kind = kind;
    Pose& p = k.pose;
    p.spine = 8 + b * 1.2;
    p.head = -4 + b * 3;
    p.legN = {14, -12};
    p.legF = {-12, -4};
    p.armN = {22 + b * 3, 40};
    p.grip = 110 + b * 4;
    p.armF = {-6 - b * 3, 30};
    p.grip2 = 180;
    k.jaw = std::max(0.0, std::sin(t * 4 * PI)) * 0.7;
    if (kind == WARRIOR) {
        p.armF = {40, 40};
        p.grip2 = 180;
        p.armN = {10 + b * 2, 40};
        p.grip = 130;
    }
    if (kind == ARCHER) {
        p.armF = {20 + b * 2, 40};
        p.grip2 = 170;
        p.armN = {-4 - b * 2, 20};
    }
    return k;
}

BoneLook walkLook(Kind kind, double t, double amp) {
    double a = t * 2 * PI;
    BoneLook k;
    k.kind = kind;
    Pose& p = k.pose;
    p.spine = 10;
    p.head = -6 + 3 * std::sin(2 * a);
    strideLegs(p, a, {6, amp, 8, 46});
    strideFeet(p, a, 0, -15);
    p.armN = {30 - 10 * std::sin(a), 34};
    p.grip = 100;
    p.armF = {10 + 22 * std::sin(a), 26};
    p.grip2 = 180;
    k.jaw = 0.3 + 0.3 * std::sin(2 * a);
    if (kind == WARRIOR) {
        p.armF = {36 + 6 * std::sin(a), 40};
        p.armN = {14 - 10 * std::sin(a), 36};
        p.grip = 120;
    }
    if (kind == ARCHER) {
        p.armF = {24 + 8 * std::sin(a), 30};
        p.grip2 = 172;
        p.armN = {-10 + 18 * std::sin(a + PI), 24};
    }
    return k;
}

// Headless, running blind with its arms out before it.
BoneLook headlessRun(double t) {
    double a = t * 2 * PI;
    BoneLook k = walkLook(PLAIN, t, 40);
    Pose& p = k.pose;
    p.spine = 18;
    strideLegs(p, a, {14, 40, 12, 76});
    p.armN = {96 + 18 * std::sin(a), 12};
    p.grip = 140 + 10 * std::sin(a);
    p.armF = {84 - 18 * std::sin(a), 18};
    k.headless = true;
    return k;
}

BoneLook boneBlow(Kind kind, double spine, Limb legN, Limb legF, Limb armN, double grip) {
    BoneLook k = idleLook(kind, 0);
    Pose& p = k.pose;
    p.spine = spine;
    p.legN = legN;
    p.legF = legF;
    p.armN = armN;
    p.grip = grip;
    k.jaw = 0.2;
    return k;
}

BoneLook withCut(BoneLook k, double from, double to, double r, double width, double squash = 1) {
    k.trails.push_back(Trail2{from, to, r, width, squash});
    return k;
}

// Two swings: a downward cut landing on frame 5 and a level sweep on 11.
BoneLook skeletonAttack(int f) {
    switch (f) {
        case 0: return boneBlow(PLAIN, 10, {18, -16}, {-14, -6}, {30, 30}, 110);
        case 1: return boneBlow(PLAIN, 8, {18, -16}, {-14, -6}, {100, 30}, 170);
        case 2: return boneBlow(PLAIN, 4, {17, -16}, {-15, -6}, {150, 20}, 210);
        case 3: return boneBlow(PLAIN, 0, {16, -16}, {-16, -6}, {175, 10}, 235);
        case 4: { BoneLook k = boneBlow(PLAIN, 0, {16, -16}, {-16, -6}, {180, 8}, 240); k.jaw = 1; return k; }
        case 5: { BoneLook k = withCut(boneBlow(PLAIN, 22, {34, -30}, {-26, -2}, {80, 0}, 70), 235, 70, 25, 5); k.jaw = 1; return k; }
        case 6: return withCut(boneBlow(PLAIN, 24, {34, -30}, {-26, -2}, {40, 0}, 20), 120, 20, 23, 2.5);
        case 7: return boneBlow(PLAIN, 18, {30, -28}, {-22, -4}, {10, 10}, -20);
        case 8: return boneBlow(PLAIN, 12, {26, -24}, {-20, -5}, {-30, 20}, -60);
        case 9: return boneBlow(PLAIN, 8, {22, -22}, {-20, -6}, {-60, 30}, -90);
        case 10: { BoneLook k = boneBlow(PLAIN, 6, {22, -22}, {-20, -6}, {-75, 30}, -100); k.jaw = 1; return k; }
        case 11: { BoneLook k = withCut(boneBlow(PLAIN, 20, {34, -30}, {-26, -2}, {95, 0}, 95), -100, 95, 25, 5, 0.4); k.jaw = 1; return k; }
        case 12: return withCut(boneBlow(PLAIN, 18, {32, -28}, {-24, -3}, {120, 10}, 140), 40, 140, 23, 2.5, 0.5);
        case 13: return boneBlow(PLAIN, 14, {26, -24}, {-20, -5}, {60, 40}, 120);
        default: return idleLook(PLAIN, (f - 14) / 2.0);
    }
}

// Struck: jolted back, the bones rattling, then steady again.
BoneLook boneHurt(Kind kind, int f, int frames) {
    BoneLook k = idleLook(kind, 0);
    Pose& p = k.pose;
    double t = static_cast<double>(f) / (frames - 1);
    double hit = t < 0.25 ? 1.0 : 1.0 - (t - 0.25) / 0.75;
    p.spine = 8 - 26 * hit;
    p.head = -4 - 26 * hit;
    p.x = -2.5 * hit;
    p.legN = {14 + 20 * hit, -12 - 6 * hit};
    p.legF = {-12 + 6 * hit, -4 - 4 * hit};
    p.armN = {22 + 40 * hit, 40 - 10 * hit};
    p.grip = 110 + 40 * hit;
    p.armF = {-6 + 50 * hit, 30};
    k.jaw = hit;
    k.rattle = f <= 1 ? 1.2 : f == 2 ? 0.6 : 0;
    if (kind == WARRIOR) {
        p.armF = {40 + 10 * hit, 40 - 10 * hit};
        p.grip2 = 180 + 20 * hit;
    }
    if (kind == ARCHER) p.grip2 = 170 + 20 * hit;
    return k;
}

// Falling apart into a heap; the last frame is the heap the game leaves.
BoneLook boneDeath(Kind kind, int f, bool headless) {
    BoneLook k = boneHurt(kind, 0, 8);
    const double c[7] = {0, 0.12, 0.3, 0.52, 0.74, 0.9, 1.0};
    Pose& p = k.pose;
    if (f >= 1) {
        p.legN = {30, -60};
        p.legF = {10, -60};
        p.spine = 20;
        p.head = 10;
        p.armN = {30, 20};
        p.armF = {20, 20};
        p.x = -1;
    }
    k.collapse = c[f];
    k.rattle = f == 0 ? 1.0 : 0.0;
    k.jaw = f >= 6 ? 0.5 : 1.0;
    k.headless = headless;
    return k;
}

// Blown off its feet: the whole frame tumbles over backwards, limbs
// trailing toward where it stood and the bones loose in their joints.
BoneLook boneLaunched(int f) {
    BoneLook k = boneHurt(PLAIN, 0, 8);
    Pose& p = k.pose;
    const double rot[4] = {-20, -55, -95, -135};
    double w = std::sin(f * PI / 2);
    p.rot = rot[f];
    p.spine = -14 + 6 * w;
    p.head = -20 + 10 * w;
    p.legN = {50 + 12 * w, -50};
    p.legF = {30 - 10 * w, -30};
    p.armN = {120 + 20 * w, 30};
    p.grip = 200 + 30 * w;
    p.armF = {100 - 16 * w, 40};
    k.jaw = 1;
    k.rattle = 0.8;
    return k;
}

// Headless: stoop for the skull at its feet, lift it, set it on the neck.
BoneLook headPickUp(int f) {
    BoneLook k = idleLook(PLAIN, 0);
    Pose& p = k.pose;
    k.headless = f < 7;
    switch (f) {
        case 0: p.spine = 12; p.armF = {10, 10}; k.skullOnFloor = true; break;
        case 1: p.spine = 30; p.legN = {28, -40}; p.legF = {-6, -30}; p.armF = {40, 0}; k.skullOnFloor = true; break;
        case 2: p.spine = 50; p.legN = {40, -60}; p.legF = {2, -50}; p.armF = {56, -4}; k.skullOnFloor = true; break;
        case 3: p.spine = 62; p.legN = {46, -70}; p.legF = {6, -60}; p.armF = {64, -8}; k.skullOnFloor = true; break;
        case 4: p.spine = 56; p.legN = {44, -66}; p.legF = {4, -56}; p.armF = {60, 0}; k.skullInHand = true; break;
        case 5: p.spine = 30; p.legN = {28, -40}; p.legF = {-6, -30}; p.armF = {90, 60}; k.skullInHand = true; break;
        case 6: p.spine = 14; p.armF = {150, 70}; k.skullInHand = true; break;
        default: p.spine = 8; k.jaw = 0.8; break;
    }
    return k;
}

// The warrior's single blow: shield aside, axe up, down on frame 4.
BoneLook warriorAttack(int f) {
    BoneLook k;
    switch (f) {
        case 0: k = boneBlow(WARRIOR, 8, {18, -16}, {-14, -6}, {60, 40}, 150); k.pose.armF = {20, 40}; break;
        case 1: k = boneBlow(WARRIOR, 2, {18, -16}, {-16, -6}, {150, 20}, 215); k.pose.armF = {10, 40}; break;
        case 2: k = boneBlow(WARRIOR, -4, {16, -16}, {-18, -6}, {180, 8}, 245); k.pose.armF = {0, 40}; k.jaw = 1; break;
        case 3: k = withCut(boneBlow(WARRIOR, 10, {24, -22}, {-20, -4}, {140, 0}, 180), 245, 180, 27, 3); k.pose.armF = {10, 40}; break;
        case 4: k = withCut(boneBlow(WARRIOR, 26, {36, -32}, {-28, -2}, {74, 0}, 60), 245, 60, 28, 6); k.pose.armF = {20, 40}; k.jaw = 1; break;
        default: k = boneBlow(WARRIOR, 22, {32, -30}, {-26, -2}, {40, 10}, 20); k.pose.armF = {30, 40}; break;
    }
    k.pose.grip2 = 170;
    return k;
}

// Standing behind the raised shield, swaying a little.
BoneLook warriorBlock(int f) {
    BoneLook k = idleLook(WARRIOR, f / 4.0);
    Pose& p = k.pose;
    double b = std::sin(f * PI / 2);
    p.spine = 14 + b;
    p.head = 4;
    p.legN = {26, -32};
    p.legF = {-18, -12};
    p.armF = {62, 30};
    p.grip2 = 180;
    p.armN = {-30 + b * 2, 70};
    p.grip = 150;
    k.shieldFront = true;
    k.jaw = 0.2 + 0.2 * b;
    return k;
}

// The archer's shot: nock, draw, release on frame 7, lower the bow.
BoneLook archerAttack(int f) {
    BoneLook k = idleLook(ARCHER, 0);
    Pose& p = k.pose;
    p.spine = 4;
    p.head = 0;
    p.legN = {22, -14};
    p.legF = {-18, -4};
    p.armF = {86, 2};
    p.grip2 = 178;
    const double draw[10] = {0, 0, 0.2, 0.45, 0.7, 0.9, 1.0, 0, 0, 0};
    k.draw = draw[f];
    if (f == 0) { p.armF = {60, 20}; p.armN = {-150, 20}; }              // reaching for the quiver
    else if (f == 1) { p.armF = {80, 8}; p.armN = {60, 50}; k.arrow = true; k.draw = 0.05; }
    else if (f <= 6) {
        // the string hand comes back to the cheek
        double d = k.draw;
        p.armN = {80 - 10 * d, 20 + 130 * d};
        k.arrow = true;
        p.spine = 4 - 4 * d;
    } else if (f == 7) {
        p.armN = {40, 160};
        k.stringShake = 1.5;
        p.head = -4;
    } else if (f == 8) {
        p.armN = {20, 120};
        k.stringShake = -1.0;
        p.armF = {70, 10};
    } else {
        p.armN = {10, 60};
        p.armF = {40, 30};
        p.grip2 = 172;
    }
    return k;
}

}  // namespace

void makeSkeletonStay(Image& out) {
    buildSheet(out, 10, 1, [](int f) { return boneCell(idleLook(PLAIN, f / 10.0)); });
}

void makeSkeletonWalk(Image& out) {
    buildSheet(out, 10, 1, [](int f) { return boneCell(walkLook(PLAIN, f / 10.0, 28)); });
}

void makeSkeletonRun(Image& out) {
    buildSheet(out, 8, 1, [](int f) { return boneCell(headlessRun(f / 8.0)); });
}

void makeSkeletonAttack(Image& out) {
    buildSheet(out, 16, 1, [](int f) { return boneCell(skeletonAttack(f)); });
}

void makeSkeletonDamage(Image& out) {
    buildSheet(out, 8, 1, [](int f) { return boneCell(boneHurt(PLAIN, f, 8)); });
}

void makeSkeletonDeath(Image& out) {
    buildSheet(out, 7, 1, [](int f) { return boneCell(boneDeath(PLAIN, f, false)); });
}

void makeSkeletonFly(Image& out) {
    buildSheet(out, 4, 1, [](int f) { return boneCell(boneLaunched(f)); });
}

void makeSkeletonDeathHeadless(Image& out) {
    buildSheet(out, 7, 1, [](int f) { return boneCell(boneDeath(PLAIN, f, true)); });
}

void makeSkeletonHeadPickUp(Image& out) {
    buildSheet(out, 8, 1, [](int f) { return boneCell(headPickUp(f)); });
}

// The loose head: 7 x 10, drawn 28 x 40. The game rests it when its middle
// row meets the floor, so the skull fills the top half.
void makeSkeletonLooseHead(Image& out) {
    Canvas c = makeCanvas(out.width, out.height);
    Frame2 f = {Vec{3.4, 3.0}, Vec{1, 0}, Vec{0, 1}};
    ellipse(c, f.at(-0.2, -0.2), 2.3, 1.8, 0, bone(0));
    capsule(c, f.at(0.2, 1.5), f.at(1.5, 1.6), 0.55, 0.55, bone(-1));
    dot(c, f.at(1.0, -0.4), paint(INK), 0);
    Image img = resolve(c);
    outline(img);
    blit(out, img, 0, 0);
}

// The skull the heroine throws: 10 x 9, drawn 40 x 36, facing its flight.
void makeThrownHead(Image& out) {
    Canvas c = makeCanvas(out.width, out.height);
    Frame2 f = {Vec{5.0, 4.4}, Vec{1, 0}, Vec{0, 1}};
    ellipse(c, f.at(-0.6, -0.6), 3.3, 2.6, 0, bone(0));
    ellipse(c, f.at(1.4, 0.6), 1.7, 1.5, 0, bone(0));
    capsule(c, f.at(-0.4, 2.0), f.at(2.2, 2.2), 0.7, 0.7, bone(-1));
    disc(c, f.at(1.2, -0.5), 0.8, paint(INK), 0);
    dot(c, f.at(2.8, 0.8), paint(INK), 0);
    Image img = resolve(c);
    outline(img);
    blit(out, img, 0, 0);
}

void makeWarriorBlock(Image& out) {
    buildSheet(out, 4, 1, [](int f) { return boneCell(warriorBlock(f)); });
}

void makeWarriorWalk(Image& out) {
    buildSheet(out, 10, 1, [](int f) { return boneCell(walkLook(WARRIOR, f / 10.0, 24)); });
}

void makeWarriorAttack(Image& out) {
    buildSheet(out, 6, 1, [](int f) { return boneCell(warriorAttack(f)); });
}

void makeWarriorDamage(Image& out) {
    buildSheet(out, 8, 1, [](int f) { return boneCell(boneHurt(WARRIOR, f, 8)); });
}

void makeWarriorDeath(Image& out) {
    buildSheet(out, 7, 1, [](int f) { return boneCell(boneDeath(WARRIOR, f, false)); });
}

void makeArcherStay(Image& out) {
    buildSheet(out, 10, 1, [](int f) { return boneCell(idleLook(ARCHER, f / 10.0)); });
}

void makeArcherWalk(Image& out) {
    buildSheet(out, 10, 1, [](int f) { return boneCell(walkLook(ARCHER, f / 10.0, 26)); });
}

void makeArcherAttack(Image& out) {
    buildSheet(out, 10, 1, [](int f) { return boneCell(archerAttack(f)); });
}

void makeArcherDamage(Image& out) {
    buildSheet(out, 8, 1, [](int f) { return boneCell(boneHurt(ARCHER, f, 8)); });
}

void makeArcherDeath(Image& out) {
    buildSheet(out, 7, 1, [](int f) { return boneCell(boneDeath(ARCHER, f, false)); });
}

// The arrow in flight: 20 x 5, drawn 80 x 20, pointing right.
void makeArrow(Image& out) {
    Canvas c = makeCanvas(out.width, out.height);
    paintArrow(c, Vec{1.5, 2.5}, Vec{1, 0});
    Image img = resolve(c);
    outline(img);
    blit(out, img, 0, 0);
}
