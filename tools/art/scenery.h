// Shared scenery painters (trees, bushes, masonry), used by the backdrops
// and by the level tiles so both grow the same kind of tree.
#pragma once
#include "image.h"

namespace scenery {

void pine(Image& img, int cx, int base, int h, int w, const Rgba* ramp, int seed);
void crown(Image& img, int cx, int cy, int rx, int ry, const Rgba* ramp, int seed);
void roundTree(Image& img, int cx, int base, int h, const Rgba* leaf, const Rgba* bark, int seed);
void bush(Image& img, int cx, int base, int w, const Rgba* leaf, int seed);
void stoneWall(Image& img, int x0, int y0, int w, int h, const Rgba* ramp, int seed, int bw, int bh);
void window(Image& img, int x, int y, int w, int h, bool lit);
void banner(Image& img, int x, int y, int w, int h, const Rgba* cloth);

}  // namespace scenery
