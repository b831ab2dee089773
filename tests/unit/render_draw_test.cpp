/*
 * Checks how a sheet frame becomes a texture region and which vertices, colours and texture state
 * the drawing calls send to GL. The cell cases call selectSpriteCell directly, with no GL
 * involved. The quad cases set the global clock or mouse, draw, and then read the primitives back
 * from glRecord in the order they were drawn. Those globals and the record outlive a test, so the
 * fixture clears them before each one.
 */
#include <GL/gl.h>
#include <gtest/gtest.h>

#include "core/input.h"
#include "core/screen.h"
#include "render/draw.h"
#include "standins/gl_record.h"
#include "world/camera.h"

namespace {

// One call of selectSpriteCell and the cell it must give. The last frame is exclusive: first 3 and
// last 8 play the five frames 3 to 7.
struct CellCase {
    const char* what;
    float first, last, cols, rows;
    int duration, counter;
    int frame, column, row;
};

// The frame is first plus the number of elapsed steps, wrapped to the length of the range. At
// counter 100000 with 6 per step that is 16666 steps, and 16666 mod 8 leaves frame 2. With zero
// columns the counter has no effect and the first frame stays, in column 0 and row 0.
TEST(RenderSpriteCell, SelectsTheCellOfEverySheetLayout) {
    const CellCase cases[] = {
        {"one row of 8, 6 per step", 0, 8, 8, 1, 6, 0, 0, 0, 0},
        {"one row, second step", 0, 8, 8, 1, 6, 6, 1, 1, 0},
        {"one row wraps after 48", 0, 8, 8, 1, 6, 50, 0, 0, 0},
        {"first > 0 counts from first", 3, 8, 8, 1, 1, 0, 3, 3, 0},
        {"first > 0 never shows 0..2", 3, 8, 8, 1, 1, 4, 7, 7, 0},
        {"first > 0 wraps to first", 3, 8, 8, 1, 1, 5, 3, 3, 0},
        {"two rows: bottom strip first", 0, 8, 4, 2, 1, 3, 3, 3, 0},
        {"two rows: then the top strip", 0, 8, 4, 2, 1, 4, 4, 0, 1},
        {"counter at 100000", 0, 8, 8, 1, 6, 100000, 2, 2, 0},
        {"counter wrapped to 0", 0, 8, 8, 1, 6, 0, 0, 0, 0},
        {"zero columns: fixed first frame", 2, 8, 0, 1, 1, 77, 2, 0, 0},
    };
    for (const CellCase& c : cases) {
        SpriteCell cell = selectSpriteCell(c.first, c.last, c.cols, c.rows, c.duration, c.counter);
        EXPECT_EQ(cell.frame, c.frame) << c.what;
        EXPECT_EQ(cell.column, c.column) << c.what;
        EXPECT_EQ(cell.row, c.row) << c.what;
    }
}

TEST(RenderSpriteCell, TextureRegionOfATwoRowSheet) {
    // Column 2 of 4 spans s from 2/4 to 3/4. Rows count upwards in t, so row 1 of 2 spans 0.5 to
    // 1.
    SpriteCell cell = selectSpriteCell(0, 8, 4, 2, 1, 6);  // frame 6: column 2, top strip
    EXPECT_FLOAT_EQ(cell.s0, 0.5f);
    EXPECT_FLOAT_EQ(cell.s1, 0.75f);
    EXPECT_FLOAT_EQ(cell.t0, 0.5f);
    EXPECT_FLOAT_EQ(cell.t1, 1.0f);
}

class RenderQuadTest : public ::testing::Test {
protected:
    // frameCounter chooses the frame in the ByClock calls, and the mouse globals decide what
    // drawRect returns.
    void SetUp() override {
        resetGlRecord();
        frameCounter = 0;
        mouseClick = 0;
        mouseWorldX = mouseWorldY = 0;
    }
};

// Frame 2 of 8 covers s from 0.25 to 0.375. The corners run (x, y), (x, y+h), (x+w, y+h), (x+w,
// y), with t = 1 on the edge of smaller y. Mirroring swaps only the two s values; positions and t
// keep their order.
TEST_F(RenderQuadTest, TexturedQuadVertexOrderAndMirroring) {
    frameCounter = 12;  // 8 columns, 6 per step: frame 2
    drawSpriteByClock(10, 20, 80, 40, 0, 8, 8, 1, 7, 1, 0.5f, 0.25f, 0.75f, 50, 6);
    drawSpriteByClockMirrored(10, 20, 80, 40, 0, 8, 8, 1, 7, 1, 1, 1, 1, 50, 6);
    // The indexing below needs both quads to exist, so a wrong count ends the test here.
    ASSERT_EQ(glRecord.primitives.size(), 2u);
    const RecordedPrimitive& q = glRecord.primitives[0];
    EXPECT_EQ(q.mode, static_cast<unsigned>(GL_QUADS));
    EXPECT_TRUE(q.textured);
    EXPECT_EQ(q.texture, 7u);
    EXPECT_FLOAT_EQ(q.g, 0.5f);
    ASSERT_EQ(q.vertices.size(), 4u);
    struct V {
        double x, y;
        float s, t;
    };
    const V normal[4] = {{10, 20, 0.25f, 1}, {10, 60, 0.25f, 0}, {90, 60, 0.375f, 0}, {90, 20, 0.375f, 1}};
    const V mirrored[4] = {{10, 20, 0.375f, 1}, {10, 60, 0.375f, 0}, {90, 60, 0.25f, 0}, {90, 20, 0.25f, 1}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_DOUBLE_EQ(q.vertices[i].x, normal[i].x) << i;
        EXPECT_DOUBLE_EQ(q.vertices[i].y, normal[i].y) << i;
        EXPECT_FLOAT_EQ(q.vertices[i].s, normal[i].s) << i;
        EXPECT_FLOAT_EQ(q.vertices[i].t, normal[i].t) << i;
        EXPECT_FLOAT_EQ(glRecord.primitives[1].vertices[i].s, mirrored[i].s) << i;
        EXPECT_FLOAT_EQ(glRecord.primitives[1].vertices[i].t, mirrored[i].t) << i;
        EXPECT_DOUBLE_EQ(q.vertices[i].z, 50);
    }
}

// Counter 0 with first 0 selects frame 0 of the same 4 by 2 sheet, so both calls must give equal
// texture coordinates at every corner.
TEST_F(RenderQuadTest, SpriteFirstWithoutInsetIsFrameZero) {
    drawSpriteFirst(0, 0, 10, 10, 0, 0, 4, 2, 3, 1, 1, 1, 1, 50);
    int counter = 0;
    drawSpriteByCounter(0, 0, 10, 10, 0, 8, 4, 2, 3, 1, 1, 1, 1, 50, 1, &counter);
    ASSERT_EQ(glRecord.primitives.size(), 2u);
    for (int i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(glRecord.primitives[0].vertices[i].s, glRecord.primitives[1].vertices[i].s);
        EXPECT_FLOAT_EQ(glRecord.primitives[0].vertices[i].t, glRecord.primitives[1].vertices[i].t);
    }
}

// The image comes first so that texturing has been on before the plain shapes are drawn. The
// outlined rectangle records two primitives, its fill and then its line loop, which puts the
// 16-point circle at index 3.
TEST_F(RenderQuadTest, TexturingIsOffAroundUntexturedPrimitives) {
    drawImage(0, 0, 5, 5, 9, 1, 1, 1, 1, 50);
    drawRect(0, 0, 5, 5, 1, 0, 0, 1, true, 0, 0, 0, 1, 50);
    drawCircle(0, 0, 10);
    ASSERT_EQ(glRecord.primitives.size(), 4u);
    EXPECT_TRUE(glRecord.primitives[0].textured);
    EXPECT_FALSE(glRecord.primitives[1].textured);
    EXPECT_EQ(glRecord.primitives[2].mode, static_cast<unsigned>(GL_LINE_LOOP));
    EXPECT_EQ(glRecord.primitives[3].vertices.size(), 16u);
    EXPECT_FLOAT_EQ(glRecord.primitives[3].a, 1);
}

// The rectangle spans 100 to 200 both ways. Click states 1 and 3 count as a hit, while 0, 2 and 4
// do not. A point exactly on an edge is outside, but (100.5, 199.5) is inside.
TEST_F(RenderQuadTest, RectClickIsStrictlyInsideAndNeedsAButtonDown) {
    struct ClickCase {
        double mx, my;
        int click;
        int expected;
    };
    const ClickCase cases[] = {
        {150, 150, 1, 1}, {150, 150, 3, 1}, {150, 150, 2, 0}, {150, 150, 4, 0}, {150, 150, 0, 0},
        {100, 150, 1, 0},  // on the left edge
        {200, 150, 1, 0},  // on the right edge
        {150, 100, 1, 0},  {150, 200, 1, 0}, {100.5, 199.5, 1, 1},
    };
    for (const ClickCase& c : cases) {
        mouseWorldX = c.mx;
        mouseWorldY = c.my;
        mouseClick = c.click;
        EXPECT_EQ(drawRect(100, 100, 100, 100, 0, 0, 0, 1, false, 0, 0, 0, 0, 50), c.expected)
            << c.mx << "," << c.my << " click " << c.click;
    }
}

}  // namespace
