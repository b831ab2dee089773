// The batch under the drawing primitives: runs, order, what is left out and
// the cutting of magnified pictures along their transparent cells.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "render/batch.h"
#include "render/coverage.h"
#include "render/draw.h"
#include "render/frame_log.h"
#include "platform/window.h"
#include "standins/gl_record.h"

namespace {

const TextureHandle PICTURE = 900;  // a name the stand-in never hands out

class RenderBatchTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetGlRecord();
        setProjection(1280, 720);
        resetModelview();
        clearFrame();
        resetGlRecord();
    }
    void TearDown() override {
        setSkipHidden(false);
        forgetCoverage();
        resetGlRecord();
    }
    static int drawCalls() {
        flushDrawing();
        return glRecord.drawCalls;
    }
    // A 16 x 16 picture, rows from the bottom: the left half transparent but
    // for a faint texel in each cell of its top-left quarter, the right half
    // visible (the top faint, the bottom opaque).
    static void learnPicture() {
        std::vector<unsigned char> rgba(16 * 16 * 4, 255);
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x) rgba[(y * 16 + x) * 4 + 3] = x >= 8 ? (y < 8 ? 255 : 3) : 0;
        for (int y = 8; y < 16; y += COVERAGE_CELL)
            for (int x = 0; x < 8; x += COVERAGE_CELL) rgba[(y * 16 + x) * 4 + 3] = 1;
        learnCoverage(PICTURE, 16, 16, rgba.data());
    }
    // A 16 x 16 picture whose right half alone is visible.
    static void learnRightHalf() {
        std::vector<unsigned char> rgba(16 * 16 * 4, 255);
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 8; ++x) rgba[(y * 16 + x) * 4 + 3] = 0;
        learnCoverage(PICTURE, 16, 16, rgba.data());
    }
    static double area(const RecordedPrimitive& p) {
        return std::fabs((p.vertices[2].x - p.vertices[0].x) * (p.vertices[2].y - p.vertices[0].y));
    }
};

TEST_F(RenderBatchTest, OneDrawPerRunOfTextureAndStateInDrawOrder) {
    drawImage(0, 0, 10, 10, 5, 1, 1, 1, 0.5f, 50);
    drawImage(10, 0, 10, 10, 5, 1, 1, 1, 0.5f, 50);
    drawImage(20, 0, 10, 10, 6, 1, 1, 1, 0.5f, 50);
    drawRect(30, 0, 10, 10, 1, 0, 0, 0.5f, false, 0, 0, 0, 0, 50);
    drawRect(40, 0, 10, 10, 0, 1, 0, 0.5f, false, 0, 0, 0, 0, 50);
    drawImage(50, 0, 10, 10, 5, 1, 1, 1, 0.5f, 50);
    EXPECT_EQ(drawCalls(), 4);
    ASSERT_EQ(glRecord.primitives.size(), 6u);
    const unsigned textures[] = {5, 5, 6, 0, 0, 5};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(glRecord.primitives[i].texture, textures[i]) << i;
        EXPECT_DOUBLE_EQ(glRecord.primitives[i].vertices[0].x, 10 * i) << "draw order";
    }
    EXPECT_FLOAT_EQ(glRecord.primitives[4].g, 1) << "each quad keeps its colour";
    // an outline is a line loop of its own, after the quads before it
    drawRect(0, 0, 5, 5, 1, 1, 1, 1, true, 0, 0, 0, 1, 50);
    drawImage(0, 0, 10, 10, 5, 1, 1, 1, 1, 50);
    ASSERT_EQ(glRecord.primitives.size(), 9u);
    EXPECT_EQ(glRecord.primitives[7].mode, static_cast<unsigned>(GL_LINE_LOOP));
    EXPECT_EQ(glRecord.primitives[8].texture, 5u);
}

TEST_F(RenderBatchTest, WhatCannotShowIsLeftOutUntilDepthIsNeeded) {
    setSkipHidden(true);
    setWorldTranslation(1000, 500);
    struct Case {
        const char* what;
        float x, y, w, h, a;
        bool drawn;
    } cases[] = {
        {"inside the view", 1100, 600, 4, 4, 1, true},   {"fully transparent", 1100, 600, 4, 4, 0, false},
        {"left of the view", 900, 600, 50, 4, 1, false}, {"reaching into the view", 900, 600, 150, 4, 1, true},
        {"below the view", 1100, 1300, 4, 4, 1, false},  {"right of the view", 2300, 600, 4, 4, 1, false},
    };
    for (const Case& c : cases) {
        resetGlRecord();
        drawRect(c.x, c.y, c.w, c.h, 1, 1, 1, c.a, false, 0, 0, 0, 0, 50);
        EXPECT_EQ(glRecord.primitives.size(), c.drawn ? 1u : 0u) << c.what;
    }
    // a quad farther away than one before it: the depth buffer is rebuilt
    // (nothing of it shows) and from then on everything is drawn
    resetGlRecord();
    drawRect(1100, 600, 4, 4, 1, 1, 1, 0, false, 0, 0, 0, 0, 50);
    drawRect(1100, 600, 4, 4, 1, 1, 1, 1, false, 0, 0, 0, 0, 10);
    drawRect(1100, 600, 4, 4, 1, 1, 1, 0, false, 0, 0, 0, 0, 50);
    ASSERT_EQ(glRecord.primitives.size(), 2u);
    EXPECT_DOUBLE_EQ(glRecord.primitives[0].vertices[0].z, 10);
    EXPECT_FLOAT_EQ(glRecord.primitives[1].a, 0);
    EXPECT_GT(glRecord.drawCalls, 2) << "the replay into the depth buffer";
    EXPECT_EQ(glRecord.depthClears, 1) << "the depth buffer is cleared when first needed";
    // a new frame forgets it, and clears the colour alone
    clearFrame();
    EXPECT_EQ(glRecord.depthClears, 1);
    resetGlRecord();
    drawRect(1100, 600, 4, 4, 1, 1, 1, 0, false, 0, 0, 0, 0, 50);
    EXPECT_TRUE(glRecord.primitives.empty());
}

TEST_F(RenderBatchTest, TheDepthBufferIsRebuiltWholeAfterAScissoredPart) {
    setSkipHidden(true);
    learnRightHalf();
    clearFrame();
    int zero = 0;
    drawSpriteByCounter(100, 100, 100, 100, 0, 1, 1, 1, PICTURE, 1, 1, 1, 1, 50, 1, &zero);
    // nearer than the picture: the depth test is needed from here on
    drawRect(500, 500, 4, 4, 1, 1, 1, 1, false, 0, 0, 0, 0, 10);
    flushDrawing();
    ASSERT_TRUE(glRecord.primitives.front().scissored);
    EXPECT_EQ(glRecord.depthClears, 1);
    EXPECT_EQ(glRecord.scissoredClears, 0) << "not only in the last part's rectangle";
    EXPECT_FALSE(glRecord.primitives.back().scissored);
}

// The frame's drawing, shown as the game's frame driver shows it.
struct KeptFrame {
    float spriteX = 100;
    float skyRed = 0.1f;
    int quads = 0;  // sparks besides
    void draw() const {
        clearFrame();
        // a row left open at the bottom, so the colour is cleared
        drawRect(0, 0, 1280, 700, skyRed, 0.1f, 0.1f, 1, false, 0, 0, 0, 0, 50);
        drawRect(spriteX, 100, 50, 50, 1, 0, 0, 1, false, 0, 0, 0, 0, 50);
        drawRect(600, 400, 20, 20, 0, 1, 0, 0.5f, true, 1, 1, 1, 1, 50);
        for (int i = 0; i < quads; ++i) drawRect(static_cast<float>(i % 1000), 600, 1, 1, 1, 1, 1, 1, false, 0, 0, 0, 0, 50);
        finishFrame();
        presentFrame();
    }
};

TEST_F(RenderBatchTest, AKeptFrameIsDrawnAgainOnlyWhereItDiffersFromTheLast) {
    // (everything sent, so that the counts are the frame's own draws)
    setSkipHidden(false);
    setFrameKeeping(true);
    struct Step {
        const char* what;
        KeptFrame frame;
        bool forget;        // a picture was loaded before it
        bool whole;         // drawn whole (else only in the changed rectangles)
        size_t primitives;  // drawn, when only in part
        bool kept;          // shown keeping the back buffer
    } steps[] = {
        {"the first frame", {}, false, true, 0, false},
        {"the same again: drawn whole once more, to be kept", {}, false, true, 0, true},
        {"the same again: nothing to draw", {}, false, false, 0, true},
        {"the sprite moved: the sky where it was, the sky and the sprite where it is", {300, 0.1f}, false, false, 3,
         true},
        {"the sky changed: the whole window, swapped", {300, 0.5f}, false, true, 0, false},
        {"a still frame after a picture was loaded", {300, 0.5f}, true, true, 0, false},
        {"more draws than the log holds", {300, 0.5f, MAX_LOGGED_DRAWS}, false, true, 0, false},
    };
    for (const Step& s : steps) {
        if (s.forget) forgetLastFrame();
        glRecord = GlRecord();  // (resetting the stand-in would forget the last frame too)
        s.frame.draw();
        const auto& drawn = glRecord.primitives.items;
        EXPECT_EQ(lastFrameKept(), s.kept) << s.what;
        if (s.whole) {
            // the sky, the sprite, the faint square and its outline, the sparks
            ASSERT_EQ(drawn.size(), 4u + s.frame.quads) << s.what;
            EXPECT_FALSE(drawn[0].scissored) << s.what;
            EXPECT_EQ(glRecord.colourClearsAt.size(), 1u) << s.what;
            continue;
        }
        ASSERT_EQ(drawn.size(), s.primitives) << s.what;
        for (const RecordedPrimitive& p : drawn) {
            ASSERT_TRUE(p.scissored) << s.what;
            // within a pixel of the sprite's old or new place (rows from the bottom)
            int x0 = p.scissorX, x1 = p.scissorX + p.scissorW, top = 720 - p.scissorY - p.scissorH;
            EXPECT_TRUE((x0 >= 98 && x1 <= 152) || (x0 >= 298 && x1 <= 352)) << s.what << " " << x0 << ".." << x1;
            EXPECT_GE(top, 98) << s.what;
            EXPECT_LE(720 - p.scissorY, 152) << s.what;
        }
        EXPECT_EQ(glRecord.scissoredClears, static_cast<int>(glRecord.colourClearsAt.size()))
            << s.what << ": a clear never reaches the kept pixels";
    }
    setFrameKeeping(false);
}

TEST_F(RenderBatchTest, OnASoftwareRendererAFrameIsShownJustBeforeTheNextOneDraws) {
    setSkipHidden(false);
    glRecordRenderer = "llvmpipe (LLVM 15.0.6, 256 bits)";
    windowCreate("Velmora", 1280, 720, 0, 0);
    KeptFrame frame;  // four primitives
    frame.draw();
    EXPECT_EQ(glRecord.swaps, 0) << "held while it is rasterised";
    frame.draw();
    EXPECT_EQ(glRecord.primitivesAtSwap, std::vector<size_t>{4}) << "shown before the next frame's first draw";
    presentWithin(0.005);
    EXPECT_EQ(glRecord.swaps, 2) << "with time to spare, shown once rasterised";
    setDrawPath(DRAW_IMMEDIATE);
    frame.draw();
    EXPECT_EQ(glRecord.swaps, 3) << "the drawing of old shows each frame at once";
    setDrawPath(DRAW_BATCHED);
    glRecordRenderer = nullptr;
    windowCreate("Velmora", 1280, 720, 0, 0);
    frame.draw();
    EXPECT_EQ(glRecord.swaps, 4) << "a GPU's swap is not held";
}

TEST_F(RenderBatchTest, AFrameDrawnWhileTheLastIsHeldComesWholeAndInOrderPastTheRoomForIt) {
    // more changes of state than the drawing written down holds: what
    // follows is drawn as it comes, after what was written
    setSkipHidden(false);
    setFrameKeeping(true);
    glRecordRenderer = "llvmpipe";
    windowCreate("Velmora", 1280, 720, 0, 0);
    const int n = MAX_LOGGED_DRAWS - 1;
    auto frame = [n](float sky, bool sparks) {
        clearFrame();
        drawRect(0, 0, 1280, 720, sky, 0, 0, 1, false, 0, 0, 0, 0, 50);
        for (int i = 0; sparks && i < n; ++i) {
            if (i % 3 == 2)
                drawRect(static_cast<float>(i % 1280), static_cast<float>(i / 1280), 1, 1, 1, 1, 1, 0.5f, false, 0,
                         0, 0, 0, 50);
            else
                drawImage(i % 1280, i / 1280, 1, 1, PICTURE + i % 3, 1, 1, 1, 1, 50);
        }
        finishFrame();
        presentFrame();
    };
    frame(0.1f, false);
    frame(0.5f, true);
    const auto& drawn = glRecord.primitives.items;
    ASSERT_EQ(drawn.size(), 2u + n);
    EXPECT_EQ(glRecord.primitivesAtSwap, std::vector<size_t>{1}) << "the held frame shown first";
    for (int i = 0; i < n; ++i) {
        const RecordedPrimitive& p = drawn[2 + i];
        ASSERT_EQ(p.vertices[0].x, i % 1280) << i;
        ASSERT_EQ(p.textured, i % 3 != 2) << i;
        if (p.textured) ASSERT_EQ(p.texture, PICTURE + i % 3) << i;
    }
    setFrameKeeping(false);
    glRecordRenderer = nullptr;
    windowCreate("Velmora", 1280, 720, 0, 0);
}

TEST_F(RenderBatchTest, MagnifiedPictureIsCutToItsVisibleCellsWithTheSameMapping) {
    setSkipHidden(true);
    learnPicture();
    struct Case {
        const char* what;
        double x, y, w, h;
        bool mirrored;
        int pieces;  // 0: drawn whole
    } cases[] = {
        {"four times, on whole pixels", 100, 100, 64, 64, false, 2},
        {"mirrored", 100, 100, 64, 64, true, 2},
        {"twice", 100, 100, 32, 32, false, 2},
        {"off whole pixels, well between centres", 100.25, 99.9375, 64, 64, false, 2},
        {"edges near pixel centres: whole", 100.5, 100, 64, 64, false, 0},
        {"edges near pixel centres, upright: whole", 100, 100.45, 64, 64, false, 0},
        {"not a whole factor: whole", 100, 100, 60, 64, false, 0},
    };
    for (const Case& c : cases) {
        resetGlRecord();
        int zero = 0;
        if (c.mirrored)
            drawSpriteByCounterMirrored(c.x, c.y, c.w, c.h, 0, 1, 1, 1, PICTURE, 1, 1, 1, 1, 50, 1, &zero);
        else
            drawSpriteByCounter(c.x, c.y, c.w, c.h, 0, 1, 1, 1, PICTURE, 1, 1, 1, 1, 50, 1, &zero);
        size_t n = glRecord.primitives.size();
        EXPECT_EQ(n, c.pieces ? static_cast<size_t>(c.pieces) : 1u) << c.what;
        if (!c.pieces) continue;
        double covered = 0;
        for (size_t i = 0; i < n; ++i) {
            const RecordedPrimitive& p = glRecord.primitives[i];
            covered += area(p);
            for (const RecordedVertex& v : p.vertices) {
                // the texture coordinate the whole quad had at this point
                double u = (v.x - c.x) / c.w, s = c.mirrored ? 1 - u : u, t = 1 - (v.y - c.y) / c.h;
                EXPECT_NEAR(v.s, s, 1e-6) << c.what;
                EXPECT_NEAR(v.t, t, 1e-6) << c.what;
            }
        }
        EXPECT_DOUBLE_EQ(covered, c.w * c.h * 3 / 4) << c.what << ": only the visible cells";
    }
    // a sheet cell that is all transparent is not drawn at all, wherever it is
    resetGlRecord();
    int cell = 0;
    drawSpriteByCounter(100.5, 100.25, 16, 16, 0, 16, 4, 4, PICTURE, 1, 1, 1, 1, 50, 1, &cell);
    EXPECT_TRUE(glRecord.primitives.empty());
    cell = 2;  // the visible half
    drawSpriteByCounter(100.5, 100.25, 16, 16, 0, 16, 4, 4, PICTURE, 1, 1, 1, 1, 50, 1, &cell);
    EXPECT_EQ(glRecord.primitives.size(), 1u);
}

TEST_F(RenderBatchTest, PictureThatCannotBeCutIsDrawnOnlyWhereItCanShow) {
    setSkipHidden(true);
    learnRightHalf();
    struct Case {
        const char* what;
        double w;         // drawn at (100, 100), w x w: 100 is 6.25 pixels a texel
        bool mirrored;
        float coverFrom;  // an opaque colour drawn later from here to the right (0: none)
        bool scissored;
        int shows0, shows1;  // window columns where the visible texels show (or the cover begins)
    } cases[] = {
        {"the visible half", 100, false, 0, true, 150, 200},
        {"mirrored, the half on the left", 100, true, 0, true, 100, 150},
        {"partly covered later", 100, false, 180, true, 150, 180},
        {"across a word of blocks", 300, false, 360, true, 250, 360},
        {"too small to be worth a scissor", 20, false, 0, false, 0, 0},
        {"reaching far beyond the window", 4e9, false, 0, false, 0, 0},
    };
    for (const Case& c : cases) {
        resetGlRecord();
        int zero = 0;
        if (c.mirrored)
            drawSpriteByCounterMirrored(100, 100, c.w, c.w, 0, 1, 1, 1, PICTURE, 1, 1, 1, 1, 50, 1, &zero);
        else
            drawSpriteByCounter(100, 100, c.w, c.w, 0, 1, 1, 1, PICTURE, 1, 1, 1, 1, 50, 1, &zero);
        if (c.coverFrom > 0) drawRect(c.coverFrom, 0, 1280, 720, 0, 0, 1, 1, false, 0, 0, 0, 0, 50);
        size_t n = glRecord.primitives.size() - (c.coverFrom > 0 ? 1 : 0);
        ASSERT_GE(n, 1u) << c.what;
        int x0 = 1 << 20, x1 = -1;
        for (size_t i = 0; i < n; ++i) {
            const RecordedPrimitive& p = glRecord.primitives[i];
            EXPECT_EQ(p.scissored, c.scissored) << c.what;
            // every part is the whole quad, mapped as drawn
            EXPECT_DOUBLE_EQ(p.vertices[0].x, 100) << c.what;
            EXPECT_FLOAT_EQ(static_cast<float>(p.vertices[2].x), static_cast<float>(100 + c.w)) << c.what;
            EXPECT_FLOAT_EQ(p.vertices[0].s, c.mirrored ? 1 : 0) << c.what;
            EXPECT_FLOAT_EQ(p.vertices[2].s, c.mirrored ? 0 : 1) << c.what;
            if (!p.scissored) continue;
            x0 = std::min(x0, p.scissorX);
            x1 = std::max(x1, p.scissorX + p.scissorW);
            EXPECT_LE(720 - p.scissorY - p.scissorH, 100) << c.what;
            EXPECT_GE(720 - p.scissorY, 100 + c.w) << c.what;
        }
        if (!c.scissored) continue;
        // every pixel that may show a visible texel, and little more: a
        // texel and a pixel of margin
        double margin = c.w / 16 + 2;
        EXPECT_LE(x0, c.shows0) << c.what;
        EXPECT_GE(x0, c.shows0 - margin) << c.what;
        EXPECT_GE(x1, c.shows1) << c.what;
        EXPECT_LE(x1, c.shows1 + margin) << c.what;
    }
}

TEST_F(RenderBatchTest, TheColourIsClearedOnlyIfTheFrameLeavesSomeOfItShowing) {
    struct Case {
        const char* what;
        bool skipHidden;
        float h, a;  // an opaque or faint colour over the window's width, from its top
        bool cleared;
    } cases[] = {
        {"the window covered", true, 720, 1, false},
        {"a row of pixels left", true, 719, 1, true},
        {"covered by a faint colour", true, 720, 0.5f, true},
        {"everything drawn", false, 720, 1, true},
    };
    for (const Case& c : cases) {
        setSkipHidden(c.skipHidden);
        resetGlRecord();
        clearFrame();
        drawRect(0, 0, 1280, c.h, 0, 0, 1, c.a, false, 0, 0, 0, 0, 50);
        drawRect(10, 10, 10, 10, 1, 0, 0, 1, false, 0, 0, 0, 0, 50);
        flushDrawing();
        std::vector<size_t> before;
        if (c.cleared) before.push_back(0);
        EXPECT_EQ(glRecord.colourClearsAt, before) << c.what << ": cleared before anything is drawn, or not at all";
        // a frame with nothing drawn is cleared when it is shown
        resetGlRecord();
        clearFrame();
        flushDrawing();
        EXPECT_EQ(glRecord.colourClearsAt.size(), 1u) << c.what;
    }
}

TEST_F(RenderBatchTest, WhatOpaqueQuadsDrawnLaterCoverIsNotSent) {
    setSkipHidden(true);
    learnPicture();
    struct Case {
        const char* what;
        float x, y, w, h;  // the earlier quad, under opaque colour over (0, 0)-(640, 720)
        bool drawn;
    } cases[] = {
        {"inside the cover", 10, 10, 100, 100, false},
        {"reaching past it", 600, 10, 100, 100, true},
        {"off whole pixels, near its edges", 600.5f, 700.5f, 19, 19, false},
    };
    for (const Case& c : cases) {
        resetGlRecord();
        drawRect(c.x, c.y, c.w, c.h, 1, 0, 0, 0.5f, false, 0, 0, 0, 0, 50);
        drawRect(0, 0, 640, 720, 0, 0, 1, 1, false, 0, 0, 0, 0, 50);
        EXPECT_EQ(glRecord.primitives.size(), c.drawn ? 2u : 1u) << c.what;
    }
    // a translucent cover, and the transparent cells of a picture, hide nothing
    resetGlRecord();
    drawRect(10, 10, 100, 100, 1, 0, 0, 1, false, 0, 0, 0, 0, 50);
    drawRect(0, 0, 640, 720, 0, 0, 1, 0.99f, false, 0, 0, 0, 0, 50);
    EXPECT_EQ(glRecord.primitives.size(), 2u);
    // the picture's opaque cells (bottom right quarter, drawn four times its
    // size at (0, 0)) cover what is below them; its other pieces do not
    struct Under {
        float x, y;
        bool drawn;
    } under[] = {{40, 40, false}, {40, 8, true}, {8, 40, true}};
    for (const Under& u : under) {
        resetGlRecord();
        drawRect(u.x, u.y, 16, 16, 1, 0, 0, 1, false, 0, 0, 0, 0, 50);
        drawImage(0, 0, 64, 64, PICTURE, 1, 1, 1, 1, 50);
        EXPECT_EQ(glRecord.primitives.size(), u.drawn ? 3u : 2u) << u.x << ", " << u.y;
    }
    // an opaque picture covers as well when each texel is one pixel, but
    // not when it is filtered down or sits between pixels
    std::vector<unsigned char> opaque(16 * 16 * 4, 255);
    learnCoverage(PICTURE, 16, 16, opaque.data());
    struct Cover {
        const char* what;
        double x, w;
        bool hides;
    } covers[] = {{"texel for pixel", 100, 16, true}, {"half a pixel off", 100.5, 16, false}, {"minified", 100, 8, false}};
    for (const Cover& c : covers) {
        resetGlRecord();
        drawRect(102, 102, 4, 4, 1, 0, 0, 1, false, 0, 0, 0, 0, 50);
        int zero = 0;
        drawSpriteByCounter(c.x, 100, c.w, c.w, 0, 1, 1, 1, PICTURE, 1, 1, 1, 1, 50, 1, &zero);
        EXPECT_EQ(glRecord.primitives.size(), c.hides ? 1u : 2u) << c.what;
    }
}

TEST_F(RenderBatchTest, WhatIsPartlyCoveredIsSentAsItsOpenPartsWithTheSameMapping) {
    setSkipHidden(true);
    std::vector<unsigned char> opaque(16 * 16 * 4, 255);
    learnCoverage(PICTURE, 16, 16, opaque.data());
    struct Case {
        const char* what;
        bool picture;
        float x, y, w, h;  // the earlier quad, in world pixels
        float coverLeft;   // an opaque colour drawn later from here to the window's right edge
        float left, top, right, bottom;  // what of the earlier quad is sent (parts together)
    } cases[] = {
        // the cover's first blocks start at 132; the texel that reaches into
        // the open block before it is sent whole
        {"a picture four times its size", true, 1100, 600, 64, 64, 130, 1100, 600, 1132, 664},
        {"a flat colour off whole pixels", false, 1000.5f, 510.25f, 199, 40, 100, 1000.5f, 510.25f, 1100, 550.25f},
        {"a flat colour under an uneven cover", false, 1000, 500, 199, 40, 101.5f, 1000, 500, 1104, 540},
        {"a flat colour open across a word of blocks", false, 1200, 500, 120, 40, 257, 1200, 500, 1260, 540},
    };
    setWorldTranslation(1000, 500);
    for (const Case& c : cases) {
        resetGlRecord();
        if (c.picture)
            drawImage(static_cast<int>(c.x), static_cast<int>(c.y), c.w, c.h, PICTURE, 1, 1, 1, 1, 50);
        else
            drawRect(c.x, c.y, c.w, c.h, 1, 0, 0, 1, false, 0, 0, 0, 0, 50);
        drawRect(1000 + c.coverLeft, 500, 1280, 720, 0, 0, 1, 1, false, 0, 0, 0, 0, 50);
        ASSERT_GE(glRecord.primitives.size(), 2u) << c.what;
        double l = 1e9, t = 1e9, r = -1e9, b = -1e9, sent = 0;
        for (size_t i = 0; i + 1 < glRecord.primitives.size(); ++i) {
            const RecordedPrimitive& p = glRecord.primitives[i];
            sent += area(p);
            for (const RecordedVertex& v : p.vertices) {
                l = std::min(l, v.x), t = std::min(t, v.y), r = std::max(r, v.x), b = std::max(b, v.y);
                if (!c.picture) continue;
                EXPECT_NEAR(v.s, (v.x - c.x) / c.w, 1e-6) << c.what;
                EXPECT_NEAR(v.t, 1 - (v.y - c.y) / c.h, 1e-6) << c.what;
            }
        }
        EXPECT_DOUBLE_EQ(l, c.left) << c.what;
        EXPECT_DOUBLE_EQ(t, c.top) << c.what;
        EXPECT_DOUBLE_EQ(r, c.right) << c.what;
        EXPECT_DOUBLE_EQ(b, c.bottom) << c.what;
        EXPECT_DOUBLE_EQ(sent, (c.right - c.left) * (c.bottom - c.top)) << c.what << ": the parts do not overlap";
    }
}

TEST(RenderCoverage, RegionsOfAPicture) {
    // two and a half cells wide, one and a half high
    const int C = COVERAGE_CELL, W = 2 * C + C / 2, H = C + C / 2;
    std::vector<unsigned char> rgba(W * H * 4, 255);
    for (int x = 0; x < W; ++x) rgba[((H - 1) * W + x) * 4 + 3] = 0;  // the top row transparent
    rgba[(0 * W + W - 1) * 4 + 3] = 7;                                // one faint texel
    learnCoverage(PICTURE, W, H, rgba.data());
    const Coverage& c = *coverageOf(PICTURE);
    EXPECT_EQ(c.cellsX, 3);
    EXPECT_EQ(c.cellsY, 2);
    EXPECT_EQ(cellClass(c, 0, 0), CELL_OPAQUE);
    EXPECT_EQ(cellClass(c, 2, 0), CELL_MIXED);
    EXPECT_EQ(cellClass(c, 0, 1), CELL_MIXED);
    EXPECT_TRUE(regionOpaque(c, -3, -3, 2 * C, C)) << "clamped to the picture";
    EXPECT_FALSE(regionOpaque(c, 0, 0, W, C));
    EXPECT_FALSE(regionEmpty(c, 0, C, W, H)) << "the row above the first cells is opaque";
    EXPECT_TRUE(regionEmpty(c, W + 10, 0, W + 20, H)) << "outside the picture";
    EXPECT_EQ(coverageOf(0), nullptr);
    forgetCoverage();
    EXPECT_EQ(coverageOf(PICTURE), nullptr);
}

}  // namespace
