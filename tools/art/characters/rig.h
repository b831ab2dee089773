// The character rig: every animated person or monster of the game is a set
// of joints (hip, spine, neck, head, shoulders, elbows, hands, knees, feet)
// posed per frame by joint angles, with its body parts painted over the
// joints as shaded shapes. All sheets of one character come from the same
// joint lengths, so its proportions never drift from sheet to sheet.
//
// Conventions, for a figure facing right:
//  - local coordinates: x forward, y down, the hip at (0, 0);
//  - a limb angle is measured from "straight down", positive swinging the
//    limb forward (90 = pointing forward, 180 = straight up);
//  - the spine angle is measured from "straight up", positive leaning
//    forward;
//  - `rot` tips the whole figure forward about the hip (90 = lying on its
//    face, -90 = lying on its back).
// Mirroring (`flip`) happens after all of that, and shading is worked out
// in the picture's own space, so the light stays in the upper left even on
// the boss, whose pictures face left.
#pragma once
#include <functional>
#include <vector>

#include "image.h"

namespace rig {

const double PI = 3.14159265358979323846;

// A "ramp" of the outline colour alone, for eyes, sockets and seams.
extern const Rgba INK[4];

struct Vec {
    double x = 0, y = 0;
};
inline Vec operator+(Vec a, Vec b) { return {a.x + b.x, a.y + b.y}; }
inline Vec operator-(Vec a, Vec b) { return {a.x - b.x, a.y - b.y}; }
inline Vec operator*(Vec a, double k) { return {a.x * k, a.y * k}; }
Vec lerp(Vec a, Vec b, double t);
double length(Vec v);
// Direction of a limb angle (see above) in local coordinates.
Vec limbDir(double deg);
// Direction of a spine angle in local coordinates.
Vec spineDir(double deg);

// ---------------------------------------------------------------- canvas
// A picture under construction. Pixels remember the ramp and the step they
// were painted with, so a part laid over another can darken the pixels just
// below-right of itself (its cast shadow, which also keeps overlapping
// parts of one material apart), and colours are only looked up at the end.
struct Canvas {
    int w = 0, h = 0;
    std::vector<const Rgba*> ramp;  // null: empty
    std::vector<signed char> step;  // 0..3 into the ramp; -1 is the outline colour
    std::vector<unsigned char> ground;  // the part stands on the floor
};
Canvas makeCanvas(int w, int h);
bool filled(const Canvas& c, int x, int y);

struct Paint {
    const Rgba* ramp = nullptr;
    int bias = 0;        // added to every lit step; far-side parts take -1
    bool ground = true;  // counts when the figure is stood on the bottom row
    bool shadow = true;  // darkens what it overlaps just below-right of itself
    int maxStep = 3;     // matte materials never reach their highlight
};
Paint paint(const Rgba* ramp, int bias = 0);
Paint flat(const Rgba* ramp);  // no shadow, never grounds: sparks, glows, trails

// Rounded shapes take their steps from a surface normal lit from the upper
// left; flat shapes from a bevel (lit top-left rims, dark bottom-right rims).
void capsule(Canvas& c, Vec a, Vec b, double ra, double rb, const Paint& p);
void ellipse(Canvas& c, Vec centre, double rx, double ry, double deg, const Paint& p);
void polygon(Canvas& c, const std::vector<Vec>& pts, const Paint& p, int baseStep = 1);
// Exact steps, no lighting: one-pixel lines and dots for details.
void line(Canvas& c, Vec a, Vec b, const Paint& p, int step);
void dot(Canvas& c, Vec a, const Paint& p, int step);
void disc(Canvas& c, Vec centre, double r, const Paint& p, int step);
// Clears one pixel (a body burning away).
void erasePixel(Canvas& c, int x, int y);

// ---------------------------------------------------------------- poses
struct Limb {
    double a = 0;  // upper bone, absolute limb angle
    double b = 0;  // lower bone, relative to the upper (elbows bend +, knees -)
};

struct Pose {
    double x = 0;     // forward shift of the hip from the cell's centre line
    double lift = 0;  // pixels between the lowest body pixel and the floor
    double rot = 0;   // whole-body tip about the hip
    double spine = 0, head = 0;  // head: extra tilt of the head over the spine
    Limb armN, armF, legN, legF;  // near (viewer's side) and far limbs
    double footN = 0, footF = 0;  // foot angle from level (the body's own level), + raises the toes
    double grip = 0;   // absolute angle of what the near hand holds (a blade)
    double grip2 = 0;  // absolute angle of what the far hand holds
};
Pose mix(const Pose& a, const Pose& b, double t);

struct Key {
    double frame;
    Pose pose;
};
// Linear between keys; before the first and after the last key the end
// pose holds.
Pose poseAt(const std::vector<Key>& keys, double frame);
double smooth(double t);  // ease in and out, 0..1 -> 0..1

// The legs of a walk or a run at phase a (one stride per 2 pi), the far leg
// half a stride behind the near one. Each thigh swings `swing` degrees
// either side of `forward`; the knee bends `bend` degrees, and up to `lift`
// more as the leg comes through to step again.
struct Stride {
    double forward, swing, bend, lift;
};
void strideLegs(Pose& p, double a, const Stride& s);
// The feet rolling with the stride, from `level` to `level + roll` degrees,
// a little ahead of the knees.
void strideFeet(Pose& p, double a, double level, double roll);

// Bone lengths of one character.
struct Build {
    double thigh = 11, shin = 11, foot = 4;
    double torso = 15;     // hip to the base of the neck
    double shoulder = 13;  // hip to the shoulder joints, along the spine
    double upperArm = 8, foreArm = 7.5;
    double neck = 2;       // base of the neck to the head's centre, minus the head radius
    double headR = 4;
    double shoulderSpread = 1.0;  // near shoulder this much forward, far one back
    double hipSpread = 1.0;
};

// A solved pose: joint positions in local coordinates, and the mapping to
// the cell.
struct Skel {
    Vec hip, neck, head;  // head: centre of the head
    Vec shN, shF, elN, elF, haN, haF;
    Vec hipN, hipF, knN, knF, anN, anF, toN, toF;
    double spine = 0;  // spine angle (for parts laid along the torso)
    Vec origin;        // where the hip lands in the cell
    double shiftX = 0, rot = 0;
    bool flip = false;

    Vec at(Vec local) const;             // local point -> cell pixel
    Vec dir(double limbDeg) const;       // limb angle -> cell direction (unit)
    double deg(double localDeg) const;   // local axis angle (from +x) -> cell angle
    // A point in the torso's frame: u up the spine from the hip, v forward.
    Vec torso(double u, double v) const;
};
Skel solve(const Build& b, const Pose& p, Vec origin, bool flip);

// The swoosh a swung blade leaves: a crescent about local point `centre`
// whose outer edge has radius r, running between two limb angles and
// thickening toward `toDeg`, where the blade is now.
// `squash` flattens the arc vertically, for a blow swept level with the
// ground.
void trail(Canvas& c, const Skel& s, Vec centre, double r, double fromDeg, double toDeg, double width,
           const Rgba* ramp, double squash = 1.0);

// ---------------------------------------------------------------- frames
// One frame is painted on three layers: `back` (behind the body, no
// outline), `body` (the figure; stood on the floor and outlined) and
// `front` (effects over the figure: trails, sparks, beams; no outline).
struct Layers {
    Canvas back, body, front;
};
using PaintFn = std::function<void(Layers& L)>;

struct FrameStyle {
    double lift = 0;  // pixels between the outline under the lowest body pixel and the bottom row
    // Painted after the figure has been stood on the floor, for things placed
    // in the cell itself (a beam at a fixed height, dust on the floor): a
    // point at cell row y is canvas row y - shift.
    std::function<void(Layers& L, int shift)> late;
};

// Paints one frame of a character into a w x h cell image. The painter
// works in a canvas twice as tall as the cell with the hip placed at
// `paintOrigin()`; the figure is then moved up or down as a whole so that
// the outline under its lowest body pixel is the cell's bottom row.
Image renderFrame(int w, int h, const PaintFn& fn, const FrameStyle& style);
Vec paintOrigin(int w, int h);  // where painters put the hip

// Lays frames into a sheet of cols x rows cells: frame n in column n mod
// cols of strip n div cols, strips counted from the bottom of the picture.
void buildSheet(Image& out, int cols, int rows, const std::function<Image(int)>& cell);

// Colours of a canvas; step -1 is the outline colour.
Image resolve(const Canvas& c);
// Adds the one-pixel dark outline round everything opaque.
void outline(Image& img);

}  // namespace rig
