// Small things several characters share: the heroine's sword (the boy
// carries it before she does), glints and flames.
#pragma once
#include "rig.h"

namespace rig {

// The arming sword, gripped at `hand`, its blade along `dir` (a unit
// vector). What a hand holds never stands on the floor.
void paintArmingSword(Canvas& c, Vec hand, Vec dir, const Rgba* blade);

// Gear paint: shaded like the body but not counted as standing on the floor.
Paint gear(const Rgba* ramp, int bias = 0);

// A four-pointed glint of `size` pixels each way.
void sparkle(Canvas& c, Vec p, const Rgba* ramp, int size);

// A tongue of flame rising from `base` to `tip`, `width` across at the
// base; `phase` (0..1) shifts its flicker.
void flame(Canvas& c, Vec base, Vec tip, double width, double phase, const Rgba* ramp);

}  // namespace rig
