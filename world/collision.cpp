#include "world/collision.h"

#include <cmath>
#include <cstring>

#include "world/map_objects.h"

unsigned char collisionGrid[GRID_COLUMNS * GRID_ROWS];

namespace {

// Cell index of a world coordinate: divided by 32 and truncated toward zero,
// so -5 still lands in cell 0; -1 when no cell of the given extent holds it.
// Working in double keeps huge or non-finite arguments from overflowing the
// conversion.
int cellOf(double v, int extent) {
    double q = v / GRID_CELL;
    if (!(q > -1.0) || q >= extent) return -1;
    return static_cast<int>(q);
}

bool solidCell(double x, double y) {
    int c = cellOf(x, GRID_COLUMNS);
    int r = cellOf(y, GRID_ROWS);
    if (c < 0 || r < 0) return false;
    return collisionGrid[c * GRID_ROWS + r] != 0;
}

const double GRID_WIDTH = GRID_COLUMNS * GRID_CELL;
const double GRID_HEIGHT = GRID_ROWS * GRID_CELL;

// A sample far before the grid is moved forward by whole steps to the first
// one that could hit a cell, keeping its phase; a float that large would not
// even advance by 32.
double skipToGrid(double from) {
    if (from >= -GRID_CELL) return from;
    double steps = std::ceil((-GRID_CELL - from) / GRID_CELL);
    return from + steps * GRID_CELL;
}

}  // namespace

void clearCollisionGrid() {
    std::memset(collisionGrid, 0, sizeof collisionGrid);
    mapObjectCount = 0;
}

void markSolidRect(int top, int width, int height, int left) {
    // 64-bit sums: a garbled level may hold sizes near the integer limits
    long long bottom = static_cast<long long>(top) + height;
    long long right = static_cast<long long>(left) + width;
    for (long long y0 = static_cast<long long>(skipToGrid(top)); y0 < bottom; y0 += GRID_CELL) {
        if (y0 >= GRID_HEIGHT) break;  // nothing further down is in the grid
        int r = cellOf(static_cast<double>(y0), GRID_ROWS);
        if (r < 0) continue;
        for (long long x0 = static_cast<long long>(skipToGrid(left)); x0 < right; x0 += GRID_CELL) {
            if (x0 >= GRID_WIDTH) break;
            int c = cellOf(static_cast<double>(x0), GRID_COLUMNS);
            if (c >= 0) collisionGrid[c * GRID_ROWS + r] = 1;
        }
    }
}

bool isSolidAt(float x, float y) { return solidCell(x, y); }

bool isSolidOnVertical(float x, float yFrom, float yTo) {
    // past the grid's end nothing can be solid
    for (double y = skipToGrid(yFrom); y < yTo; y += GRID_CELL) {
        if (y >= GRID_HEIGHT) break;
        if (solidCell(x, y)) return true;
    }
    return false;
}

bool isSolidOnHorizontal(float xFrom, float xTo, float y) {
    for (double x = skipToGrid(xFrom); x < xTo; x += GRID_CELL) {
        if (x >= GRID_WIDTH) break;
        if (solidCell(x, y)) return true;
    }
    return false;
}

// The last point of a segment that ends before `end`.
static double lastPointBefore(float end) { return std::nextafter(static_cast<double>(end), -HUGE_VAL); }

bool isSolidOnVerticalSpan(float x, float yFrom, float yTo) {
    if (!(yFrom < yTo)) return false;
    return isSolidOnVertical(x, yFrom, yTo) || solidCell(x, lastPointBefore(yTo));
}

bool isSolidOnHorizontalSpan(float xFrom, float xTo, float y) {
    if (!(xFrom < xTo)) return false;
    return isSolidOnHorizontal(xFrom, xTo, y) || solidCell(lastPointBefore(xTo), y);
}
