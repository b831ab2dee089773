// Where each picture is transparent, learnt once when it is loaded: a coarse
// grid of cells, each holding a visible texel or not. The batch uses it to
// leave out what cannot show.
#pragma once
#include <vector>

typedef unsigned int TextureHandle;

const int COVERAGE_CELL = 8;  // texels per cell side

struct Coverage {
    int width, height;  // texels
    int cellsX, cellsY;
    std::vector<unsigned char> cells;  // 1: some texel of the cell is visible;
                                       // row-major from the bottom row
    std::vector<int> visible;          // summed-area table of cells, (cellsX + 1) x (cellsY + 1)
};

// rgba: the picture as the texture holds it, bottom row first.
void learnCoverage(TextureHandle texture, int width, int height, const unsigned char* rgba);
void forgetCoverage();
// Null when nothing is known about the texture (never loaded through us, or 0).
const Coverage* coverageOf(TextureHandle texture);
bool cellVisible(const Coverage& c, int cellX, int cellY);
// The texel rectangle [u0, u1) x [v0, v1), clamped to the picture, holds no
// texel with alpha above 0.
bool regionEmpty(const Coverage& c, int u0, int v0, int u1, int v1);
