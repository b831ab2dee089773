/*
 * Reduces a picture's alpha channel to a grid of four-texel cells and answers questions about
 * texel rectangles from it. learnCoverage classifies the cells and builds two summed-area tables;
 * the region queries convert texels to cells and read a table at four corners, so their cost
 * doesn't grow with the rectangle. Answers err towards caution: a cell counts whole even when the
 * rectangle only clips it.
 */
#include "render/coverage.h"

#include <algorithm>
#include <vector>

namespace {

std::vector<Coverage> grids;  // indexed by texture name; width 0 = unknown

// Counts the flagged cells in [x0, x1) x [y0, y1). Each table has an extra zero row and column in
// front, so a rectangle starting at cell 0 needs no special case.
int sum(const std::vector<int>& table, int stride, int x0, int y0, int x1, int y1) {
    return table[y1 * stride + x1] - table[y0 * stride + x1] - table[y1 * stride + x0] + table[y0 * stride + x0];
}

// The cells a texel rectangle touches, clamped to the picture; false when it
// touches none.
bool cellRange(const Coverage& c, int u0, int v0, int u1, int v1, int* x0, int* y0, int* x1, int* y1) {
    // Clamping comes before the division, so negative texels can't yield negative cells. The start
    // rounds down and the end up: texels 3 to 9 give cells 0 to 3, end excluded.
    u0 = std::max(u0, 0);
    v0 = std::max(v0, 0);
    u1 = std::min(u1, c.width);
    v1 = std::min(v1, c.height);
    if (u0 >= u1 || v0 >= v1) return false;
    *x0 = u0 / COVERAGE_CELL;
    *y0 = v0 / COVERAGE_CELL;
    *x1 = (u1 + COVERAGE_CELL - 1) / COVERAGE_CELL;
    *y1 = (v1 + COVERAGE_CELL - 1) / COVERAGE_CELL;
    return true;
}

}  // namespace

void learnCoverage(TextureHandle texture, int width, int height, const unsigned char* rgba) {
    if (texture == 0 || width <= 0 || height <= 0) return;
    if (grids.size() <= texture) grids.resize(texture + 1);
    // Loading again under the same name overwrites the entry; growing the vector may move every
    // entry.
    Coverage& g = grids[texture];
    g.width = width;
    g.height = height;
    g.cellsX = (width + COVERAGE_CELL - 1) / COVERAGE_CELL;
    g.cellsY = (height + COVERAGE_CELL - 1) / COVERAGE_CELL;
    int cx = g.cellsX, cy = g.cellsY;
    std::vector<unsigned char> anyVisible(static_cast<size_t>(cx) * cy, 0), anyTranslucent(anyVisible);
    for (int y = 0; y < height; ++y) {
        const unsigned char* row = rgba + static_cast<size_t>(y) * width * 4;
        size_t base = static_cast<size_t>(y / COVERAGE_CELL) * cx;
        for (int x = 0; x < width; ++x) {
            unsigned char a = row[4 * x + 3];
            if (a != 0) anyVisible[base + x / COVERAGE_CELL] = 1;
            if (a != 255) anyTranslucent[base + x / COVERAGE_CELL] = 1;
        }
    }
    g.cells.assign(anyVisible.size(), CELL_EMPTY);
    int stride = cx + 1;
    g.visible.assign(static_cast<size_t>(stride) * (cy + 1), 0);
    g.translucent = g.visible;
    for (int y = 0; y < cy; ++y)
        for (int x = 0; x < cx; ++x) {
            size_t i = static_cast<size_t>(y) * cx + x;
            // Visibility is tested first because a fully transparent cell is flagged in
            // anyTranslucent too.
            g.cells[i] = !anyVisible[i] ? CELL_EMPTY : anyTranslucent[i] ? CELL_MIXED : CELL_OPAQUE;
            size_t at = static_cast<size_t>(y + 1) * stride + x + 1;
            // Left plus below counts their shared corner twice, hence the subtraction. Row 0 and
            // column 0 must stay zero.
            g.visible[at] = anyVisible[i] + g.visible[at - 1] + g.visible[at - stride] - g.visible[at - stride - 1];
            g.translucent[at] =
                anyTranslucent[i] + g.translucent[at - 1] + g.translucent[at - stride] - g.translucent[at - stride - 1];
        }
}

void forgetCoverage() { grids.clear(); }

// The pointer leads into grids, so don't keep it across learnCoverage or forgetCoverage.
const Coverage* coverageOf(TextureHandle texture) {
    if (texture == 0 || texture >= grids.size() || grids[texture].width == 0) return nullptr;
    return &grids[texture];
}

CellClass cellClass(const Coverage& c, int cellX, int cellY) {
    return static_cast<CellClass>(c.cells[static_cast<size_t>(cellY) * c.cellsX + cellX]);
}

bool regionEmpty(const Coverage& c, int u0, int v0, int u1, int v1) {
    int x0, y0, x1, y1;
    if (!cellRange(c, u0, v0, u1, v1, &x0, &y0, &x1, &y1)) return true;
    return sum(c.visible, c.cellsX + 1, x0, y0, x1, y1) == 0;
}

// A rectangle wholly outside the picture is not opaque, though regionEmpty calls it empty.
bool regionOpaque(const Coverage& c, int u0, int v0, int u1, int v1) {
    int x0, y0, x1, y1;
    if (!cellRange(c, u0, v0, u1, v1, &x0, &y0, &x1, &y1)) return false;
    return sum(c.translucent, c.cellsX + 1, x0, y0, x1, y1) == 0;
}

// With a 16-texel-wide picture whose only visible column is 5, asking for 0 to 16 gives 4 to 8.
// The loops stop because the sum is nonzero and an empty range sums to 0. The outputs are written
// only on true.
bool visibleBounds(const Coverage& c, int u0, int v0, int u1, int v1, int* bu0, int* bv0, int* bu1, int* bv1) {
    int x0, y0, x1, y1;
    if (!cellRange(c, u0, v0, u1, v1, &x0, &y0, &x1, &y1)) return false;
    int stride = c.cellsX + 1;
    if (sum(c.visible, stride, x0, y0, x1, y1) == 0) return false;
    // narrow each side while what it drops holds nothing visible
    while (sum(c.visible, stride, x0 + 1, y0, x1, y1) == sum(c.visible, stride, x0, y0, x1, y1)) ++x0;
    while (sum(c.visible, stride, x0, y0, x1 - 1, y1) == sum(c.visible, stride, x0, y0, x1, y1)) --x1;
    while (sum(c.visible, stride, x0, y0 + 1, x1, y1) == sum(c.visible, stride, x0, y0, x1, y1)) ++y0;
    while (sum(c.visible, stride, x0, y0, x1, y1 - 1) == sum(c.visible, stride, x0, y0, x1, y1)) --y1;
    *bu0 = std::max(u0, x0 * COVERAGE_CELL);
    *bv0 = std::max(v0, y0 * COVERAGE_CELL);
    *bu1 = std::min(u1, x1 * COVERAGE_CELL);
    *bv1 = std::min(v1, y1 * COVERAGE_CELL);
    return true;
}
