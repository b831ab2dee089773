// Drawing helpers shared by the interface, world and object pictures:
// masks shaded with palette ramps, bevelled panels, thick strokes and a
// position hash for texture noise (never rand(): output must not change
// between runs).
#pragma once
#include <cstdint>

#include "image.h"

// 0..255 from a position and a seed, the same on every machine.
uint32_t hash3(int x, int y, int seed);
inline int noise(int x, int y, int seed, int range) { return static_cast<int>(hash3(x, y, seed) % range); }

// A shape to be shaded: any image whose opaque pixels mark the shape.
// Pixels take ramp steps by height band (top light, bottom dark, for
// metal-like surfaces) and the upper-left rim one step lighter, the
// lower-right rim one step darker.
void shadeMask(Image& dst, const Image& mask, const Rgba* ramp, int steps, int dx, int dy);
// Every opaque pixel of `mask` painted in c, at an offset.
void stampMask(Image& dst, const Image& mask, Rgba c, int dx, int dy);
// A thicker outline: `radius` rings of addOutline.
void addOutlineThick(Image& img, Rgba c, int radius);

void thickLine(Image& img, int x0, int y0, int x1, int y1, int width, Rgba c);
void ringEllipse(Image& img, int cx, int cy, int rx, int ry, int thickness, Rgba c);
void outlineRect(Image& img, int x, int y, int w, int h, Rgba c);

// A raised panel: outline, light top-left rim, dark bottom-right rim, fill.
void bevelPanel(Image& img, int x, int y, int w, int h, const Rgba* ramp, bool outline = true);
// Sunk-in well, the inverse bevel (slots, bar troughs).
void insetPanel(Image& img, int x, int y, int w, int h, const Rgba* ramp);
// Horizontal bands from top colour ramp[hi] down to ramp[lo].
void bandedRect(Image& img, int x, int y, int w, int h, const Rgba* ramp, int lo, int hi);
// Soft vertical gradient (sky only).
void gradientRect(Image& img, int x, int y, int w, int h, Rgba top, Rgba bottom);
// A gold-cornered frame around a panel, as on the game's windows.
void ornateFrame(Image& img, int x, int y, int w, int h);

Rgba mix(Rgba a, Rgba b, int t256);  // t256 = 0 gives a, 256 gives b
Rgba darken(Rgba c, int percent);

// Smooth 1D noise 0..255: hashed lattice points every `period` pixels,
// joined by a smoothstep; integer only, so identical everywhere.
int valueNoise1(int x, int period, int seed);
// Two octaves of the above, 0..255, for skylines and hill lines.
int ridgeNoise(int x, int period, int seed);
// Ordered 4x4 dither threshold 0..15 (for stepped sky bands).
int bayer4(int x, int y);

// Paints one part of a figure: the opaque pixels of `mask`, shaded across
// each row (light on the left, shadow on the right, rims at the edges).
// Where the part's edge lies over pixels already painted, a dark line is
// drawn instead of the rim, so overlapping parts stay apart.
void paintPart(Image& dst, const Image& mask, const Rgba* ramp);
