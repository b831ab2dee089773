// What each picture's alpha looks like, learnt once when it is loaded: a
// coarse grid of cells, each fully transparent, fully opaque or mixed. The
// batch uses it to leave out what cannot show: transparent parts, and what
// opaque parts drawn later cover.
#pragma once
#include <vector>

typedef unsigned int TextureHandle;

const int COVERAGE_CELL = 4;  // texels per cell side

enum CellClass { CELL_EMPTY = 0, CELL_OPAQUE = 1, CELL_MIXED = 2 };

// rgba: the picture as the texture holds it, bottom row first.
void learnCoverage(TextureHandle texture, int width, int height, const unsigned char* rgba);
void forgetCoverage();

struct Coverage {
    int width, height;  // texels
    int cellsX, cellsY;
    std::vector<unsigned char> cells;  // CellClass, row-major from the bottom row
    // summed-area tables over the cells, (cellsX + 1) x (cellsY + 1): cells
    // with any visible texel, cells with any texel not fully opaque
    std::vector<int> visible, translucent;
};
// Null when nothing is known about the texture (never loaded through us, or 0).
const Coverage* coverageOf(TextureHandle texture);
CellClass cellClass(const Coverage& c, int cellX, int cellY);

// The texel rectangle [u0, u1) x [v0, v1) (rows counted from the bottom, as
// the texture stores them; clamped to the picture) holds no visible texel /
// only fully opaque texels.
bool regionEmpty(const Coverage& c, int u0, int v0, int u1, int v1);
bool regionOpaque(const Coverage& c, int u0, int v0, int u1, int v1);
// The texel rectangle, on the cells' grid, that holds every visible texel of
// [u0, u1) x [v0, v1); false when there is none.
bool visibleBounds(const Coverage& c, int u0, int v0, int u1, int v1, int* bu0, int* bv0, int* bu1, int* bv1);
