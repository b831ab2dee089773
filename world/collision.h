// The collision grid: solid ground and walls rasterised into 32 × 32-pixel
// cells when a level's objects are instantiated. Movement code never tests
// rectangles; it asks the grid whether a point or a segment is solid.
#pragma once

const int GRID_COLUMNS = 1000;  // world x 0 .. 31999
const int GRID_ROWS = 2000;     // world y 0 .. 63999
const int GRID_CELL = 32;

// Column by column: the cell of column c and row r is c * GRID_ROWS + r.
// 1 solid, 0 empty.
extern unsigned char collisionGrid[GRID_COLUMNS * GRID_ROWS];

// Every cell empty and the map object table emptied (the level start).
void clearCollisionGrid();
// Marks the cells sampled at 32-pixel steps from the top-left corner; the
// last partial column or row of a rectangle whose size is not a multiple of
// 32 may stay unmarked. Cells outside the grid are skipped.
void markSolidRect(int top, int width, int height, int left);

// Points outside the grid are empty.
bool isSolidAt(float x, float y);
// Samples yFrom, yFrom + 32, ... while below yTo; the end is never tested.
bool isSolidOnVertical(float x, float yFrom, float yTo);
// Samples xFrom, xFrom + 32, ... while below xTo; the end is never tested.
bool isSolidOnHorizontal(float xFrom, float xTo, float y);

// Every cell the segment from its start up to (not including) its end
// touches. The sampled queries above can step over the last cell of a
// segment whose length is not a multiple of 32; a body that must never end
// up inside the ground asks these.
bool isSolidOnVerticalSpan(float x, float yFrom, float yTo);
bool isSolidOnHorizontalSpan(float xFrom, float xTo, float y);
