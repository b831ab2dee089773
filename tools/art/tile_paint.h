// Helpers for the level tiles and the scenery that stands on them: noise
// that repeats with a tile, outlines that wrap around a tile's sides, and
// shading for the rounded shapes (foliage clumps, columns, boulders) that
// catch the light from the upper left.
#pragma once
#include <initializer_list>

#include "image.h"

namespace tiles {

// 0..range-1 from a position, repeating every w pixels across and h down,
// so a pattern drawn with it meets itself at the tile's edges.
int wrapNoise(int x, int y, int w, int h, int seed, int range);
// A pixel put with its x folded into the image's width.
void putWrapped(Image& img, int x, int y, Rgba c);

// A filled polygon from x, y pairs.
void poly(Image& m, std::initializer_list<int> pts, Rgba c);

// The dark prop outline for a tile whose left and right edges meet (a
// ledge): transparent pixels that touch opaque ones, the sides wrapping.
void addOutlineWrapX(Image& img, Rgba c);

// Paints the opaque pixels of `mask` as a body lit from the upper left:
// the step follows each pixel's position inside the shape's bounding box
// (upper-left light, lower-right shadow), with a bright rim where the shape
// faces the light and a dark one where it turns away.
void shadeBody(Image& dst, const Image& mask, const Rgba* ramp);
// A round column or trunk: shading runs across each row (a highlight stripe
// a quarter in from the left, shadow on the right third).
void shadeColumn(Image& dst, int x, int y, int w, int h, const Rgba* ramp);

// One foliage clump: a disc shaded as a ball lit from the upper left, its
// edge ragged like leaves. Clumps painted later cover earlier ones and get
// a dark seam where they lie over them.
void leafClump(Image& dst, int cx, int cy, int r, const Rgba* ramp, int seed, int brightness = 0);

// Copies `src` over `dst` where src is opaque.
void overlay(Image& dst, const Image& src);

}  // namespace tiles
