#include <gtest/gtest.h>

#include "world_support.h"

namespace {

class WorldCollision : public ::testing::Test {
protected:
    void SetUp() override { clearCollisionGrid(); }
};

TEST_F(WorldCollision, RectanglesAreSampledAtCellStepsFromTheirCorner) {
    markSolidRect(0, 64, 32, 0);
    EXPECT_TRUE(isSolidAt(63, 31));
    EXPECT_FALSE(isSolidAt(64, 0));
    EXPECT_FALSE(isSolidAt(0, 32));

    clearCollisionGrid();
    // left 10, width 60: samples at x 10 and 42, so columns 0 and 1 but not
    // column 2, which holds the right edge 69
    markSolidRect(100, 60, 10, 10);
    EXPECT_TRUE(isSolidAt(0, 96));
    EXPECT_TRUE(isSolidAt(40, 96));
    EXPECT_FALSE(isSolidAt(69, 100));
}

TEST_F(WorldCollision, PointsTruncateTowardZeroAndOutsideIsEmpty) {
    markSolidRect(0, 32, 64, 0);
    struct Case {
        float x, y;
        bool solid;
    } cases[] = {
        {-5, 40, true},    // -5 / 32 truncates to column 0
        {-31.9f, 0, true},
        {-40, 40, false},  // column -1: no cell
        {-32, 40, false},
        {0, -40, false},
        {1e9f, 1e9f, false},
        {-1e30f, 0, false},
    };
    for (const Case& c : cases) EXPECT_EQ(isSolidAt(c.x, c.y), c.solid) << c.x << ", " << c.y;

    markSolidRect(63990, 32, 32, 31990);  // the grid's last cell
    EXPECT_TRUE(isSolidAt(31999, 63999));
    EXPECT_FALSE(isSolidAt(32000, 63999));
    EXPECT_FALSE(isSolidAt(31999, 64000));
}

TEST_F(WorldCollision, SegmentsSampleFromTheirStartAndNeverTestTheEnd) {
    markSolidRect(0, 32, 32, 64);  // column 2, row 0: x 64..95
    // 0 to 40 tests x 0 and 32 only
    EXPECT_FALSE(isSolidOnHorizontal(0, 40, 10));
    // 0 to 65 tests 0, 32 and 64
    EXPECT_TRUE(isSolidOnHorizontal(0, 65, 10));
    // 0 to 64: the end point itself is not tested
    EXPECT_FALSE(isSolidOnHorizontal(0, 64, 10));
    // 40 to 100: samples 40 and 72, and 72 is solid
    EXPECT_TRUE(isSolidOnHorizontal(40, 100, 10));

    markSolidRect(96, 32, 32, 0);  // column 0, row 3
    EXPECT_FALSE(isSolidOnVertical(5, 100, 100)) << "an empty span reads no cell";
    EXPECT_FALSE(isSolidOnVertical(5, 120, 100));
    EXPECT_TRUE(isSolidOnVertical(5, 0, 97));
    EXPECT_FALSE(isSolidOnVertical(5, 0, 96));
    EXPECT_TRUE(isSolidOnVertical(5, 70, 130));  // samples 70 and 102
}

TEST_F(WorldCollision, SpansTestEveryCellUpToTheirEnd) {
    markSolidRect(0, 32, 32, 320);  // the one cell of column 10, row 0
    struct Case {
        const char* what;
        float from, to;
        bool solid;
    } cases[] = {
        {"samples 10 .. 298 miss it; the last point 329.9 finds it", 10, 330, true},
        {"ends on the cell's first pixel, which it does not cover", 10, 320, false},
        {"covers its first pixel", 10, 320.5f, true},
        {"starts inside it", 340, 345, true},
        {"starts past it", 352, 900, false},
        {"empty", 330, 330, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(isSolidOnHorizontalSpan(c.from, c.to, 10), c.solid) << c.what;
        // the same along a column: the cell of row 10, column 0
        clearCollisionGrid();
        markSolidRect(320, 32, 32, 0);
        EXPECT_EQ(isSolidOnVerticalSpan(10, c.from, c.to), c.solid) << c.what;
        clearCollisionGrid();
        markSolidRect(0, 32, 32, 320);
    }
    EXPECT_FALSE(isSolidOnHorizontal(10, 330, 10)) << "the sampled query steps over it";
}

TEST_F(WorldCollision, FarOffRectanglesAndSpansStayCheapAndHarmless) {
    // a garbled level may hold anything; nothing beyond the grid is written
    markSolidRect(-2000000000, 2100000000, 2100000000, -2000000000);
    markSolidRect(2000000000, 100, 100, 2000000000);
    EXPECT_TRUE(isSolidAt(0, 0));
    EXPECT_FALSE(isSolidAt(0, 64000));
    EXPECT_FALSE(isSolidOnVertical(1e12f, -1e12f, 1e12f));
    EXPECT_TRUE(isSolidOnHorizontal(-1e12f, 1e12f, 0));
    EXPECT_FALSE(isSolidOnHorizontal(-1e12f, 1e12f, -100));
}

TEST_F(WorldCollision, ClearingEmptiesTheGridAndTheObjectTable) {
    markSolidRect(0, 3200, 3200, 0);
    mapObjectCount = 5;
    clearCollisionGrid();
    EXPECT_FALSE(isSolidOnHorizontal(0, 3200, 100));
    EXPECT_EQ(mapObjectCount, 0);
}

}  // namespace
