#include "render/coverage.h"

#include <algorithm>

namespace {

std::vector<Coverage> grids;  // indexed by texture name; width 0 = unknown

}  // namespace

void learnCoverage(TextureHandle texture, int width, int height, const unsigned char* rgba) {
    if (texture == 0 || width <= 0 || height <= 0) return;
    if (grids.size() <= texture) grids.resize(texture + 1);
    Coverage& g = grids[texture];
    g.width = width;
    g.height = height;
    g.cellsX = (width + COVERAGE_CELL - 1) / COVERAGE_CELL;
    g.cellsY = (height + COVERAGE_CELL - 1) / COVERAGE_CELL;
    int cx = g.cellsX, cy = g.cellsY;
    g.cells.assign(static_cast<size_t>(cx) * cy, 0);
    for (int y = 0; y < height; ++y) {
        const unsigned char* row = rgba + static_cast<size_t>(y) * width * 4;
        unsigned char* cells = &g.cells[static_cast<size_t>(y / COVERAGE_CELL) * cx];
        for (int x = 0; x < width; ++x)
            if (row[4 * x + 3] != 0) cells[x / COVERAGE_CELL] = 1;
    }
    int stride = cx + 1;
    g.visible.assign(static_cast<size_t>(stride) * (cy + 1), 0);
    for (int y = 0; y < cy; ++y)
        for (int x = 0; x < cx; ++x) {
            size_t at = static_cast<size_t>(y + 1) * stride + x + 1;
            g.visible[at] = g.cells[static_cast<size_t>(y) * cx + x] + g.visible[at - 1] + g.visible[at - stride] -
                            g.visible[at - stride - 1];
        }
}

void forgetCoverage() { grids.clear(); }

const Coverage* coverageOf(TextureHandle texture) {
    if (texture == 0 || texture >= grids.size() || grids[texture].width == 0) return nullptr;
    return &grids[texture];
}

bool cellVisible(const Coverage& c, int cellX, int cellY) {
    return c.cells[static_cast<size_t>(cellY) * c.cellsX + cellX] != 0;
}

bool regionEmpty(const Coverage& c, int u0, int v0, int u1, int v1) {
    u0 = std::max(u0, 0);
    v0 = std::max(v0, 0);
    u1 = std::min(u1, c.width);
    v1 = std::min(v1, c.height);
    if (u0 >= u1 || v0 >= v1) return true;
    int x0 = u0 / COVERAGE_CELL, y0 = v0 / COVERAGE_CELL;
    int x1 = (u1 + COVERAGE_CELL - 1) / COVERAGE_CELL, y1 = (v1 + COVERAGE_CELL - 1) / COVERAGE_CELL;
    int stride = c.cellsX + 1;
    const std::vector<int>& t = c.visible;
    return t[y1 * stride + x1] - t[y0 * stride + x1] - t[y1 * stride + x0] + t[y0 * stride + x0] == 0;
}
