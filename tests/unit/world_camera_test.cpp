/*
 * Checks how the camera follows the heroine and how the view it yields places the backdrop and the
 * map objects. updateCamera picks a target, moves the camera towards it, and derives from it the
 * clamped view, the pointer's world position and the GL translation. clampView and parallaxOffset
 * are tested alone with plain numbers, the drawing calls through the primitives they record. The
 * state is global, so the fixture resets it before each test.
 */
#include <gtest/gtest.h>

#include "core/input.h"
#include "core/screen.h"
#include "standins/gl_record.h"
#include "world/world.h"
#include "world_support.h"

namespace {

class WorldCamera : public ::testing::Test {
protected:
    void SetUp() override {
        resetGlRecord();
        resetWorld();
        screenWidth = 1280;
        screenHeight = 720;
        heldShift = joyShift = false;
        mouseX = mouseY = 0;
        rainActive = false;
        locationIndex = 1;
    }
    void TearDown() override {
        rainActive = false;
        mapObjectCount = 0;
    }
    // The quad drawn for each map object, in draw order: its left edge.
    std::vector<double> drawnLefts() {
        // Works when the record holds nothing but map objects, each drawn as one primitive whose
        // vertex 0 is on its left edge.
        std::vector<double> out;
        for (const RecordedPrimitive& p : glRecord.primitives) out.push_back(p.vertices[0].x);
        return out;
    }
};

TEST_F(WorldCamera, ClampsTheRightEdgeFirstAndTheTopFirst) {
    // The view starts half a screen before the camera: 4000 − 640 = 3360 and 2000 − 360 = 1640. On
    // a map too small for the screen the first check wins: the narrow one ends at 1000 − 1280 =
    // −280 and is not pulled back to 0, while a camera at y 300 gives −60, which becomes 0 and
    // stays there.
    struct Case {
        const char* what;
        int camX, camY, mapW, mapH;
        int left, top;
    } cases[] = {
        {"camera far right", 10000, 5000, 10000, 5000, 8720, 4280},
        {"camera far left", -300, 100, 10000, 5000, 0, 0},
        {"in the middle", 4000, 2000, 10000, 5000, 3360, 1640},
        {"map narrower than the screen", 500, 2000, 1000, 5000, -280, 1640},
        {"map shorter than half the screen", 4000, 300, 10000, 300, 3360, 0},
        {"map a little taller than half the screen", 4000, 400, 10000, 400, 3360, -320},
    };
    for (const Case& c : cases) {
        // No case expects 1, so an output that was never written fails.
        int left = 1, top = 1;
        clampView(c.camX, c.camY, c.mapW, c.mapH, 1280, 720, &left, &top);
        EXPECT_EQ(left, c.left) << c.what;
        EXPECT_EQ(top, c.top) << c.what;
    }
}

TEST_F(WorldCamera, LooksAheadAndClosesANinthOfTheGapPerFrame) {
    setWorldBounds(20000, 3000);
    player.facing = 1;
    // Puts the middle of the body at exactly 5000, the point the look-ahead is measured from.
    player.bodyLeft = 5000 - 80;
    player.bodyWidth = 160;
    // The camera starts on its target, so the first update must leave it where it is.
    cameraX = 5000 + 640;
    cameraY = 3000;
    heldShift = true;
    updateCamera();
    EXPECT_EQ(cameraTargetX, 5640) << "half a screen ahead with the run modifier";
    EXPECT_EQ(cameraX, 5640);
    EXPECT_EQ(cameraTargetY, 3000) << "always the bottom of the map";
    heldShift = false;
    updateCamera();
    EXPECT_EQ(cameraTargetX, 5320);
    // Without the modifier she looks a quarter screen ahead, 320. The gap is then 320 and the
    // integer step 320 / 9 = 35, which brings the camera to 5605.
    EXPECT_EQ(cameraX, 5640 - 320 / 9);
    for (int i = 0; i < 200; ++i) updateCamera();
    // A gap below 9 divides to a step of 0, so the camera rests up to 8 pixels away.
    EXPECT_LE(cameraX - cameraTargetX, 8);
    EXPECT_GT(cameraX - cameraTargetX, 0) << "integer steps stop short of the target";

    player.facing = 0;
    mouseX = 10;
    mouseY = 20;
    updateCamera();
    EXPECT_EQ(cameraTargetX, 5000 - 320);
    // Compared with cameraX rather than the target, because after one frame the camera is still on
    // its way.
    EXPECT_EQ(viewLeft, cameraX - 640);
    // The camera's y of 3000 would put the top at 2640; the clamp at the map's bottom makes it
    // 2280.
    EXPECT_EQ(viewTop, 3000 - 720);
    EXPECT_DOUBLE_EQ(mouseWorldX, viewLeft + 10);
    EXPECT_DOUBLE_EQ(mouseWorldY, viewTop + 20);
    EXPECT_FLOAT_EQ(glRecord.translateX, -viewLeft);
    EXPECT_FLOAT_EQ(glRecord.translateY, -viewTop);
}

TEST_F(WorldCamera, StartsFourScreenHeightsAboveTheHeroine) {
    player.x = 1600;
    player.y = 3600;
    initCameraFromPlayer();
    EXPECT_EQ(cameraX, 960);
    EXPECT_EQ(cameraTargetX, 960);
    // 4 · 720 = 2880, so she starts with the camera at y 720. The target is set to the same point,
    // so there is no gap yet.
    EXPECT_EQ(cameraY, 3600 - 2880);
    EXPECT_EQ(cameraTargetY, cameraY);
}

TEST_F(WorldCamera, ParallaxSpreadsEachLayerOverTheCamerasTravel) {
    struct Case {
        const char* what;
        int left, textureW, mapW;
        int offset;
    } cases[] = {
        {"left end", 0, 840, 20000, 0},
        {"left of the map", -200, 840, 20000, 0},
        {"right end", 20000 - 1280, 840, 20000, 4 * 840 - 1280},
        {"half way", (20000 - 1280) / 2, 840, 20000, (4 * 840 - 1280) / 2},
        {"layer as wide as the screen", 9000, 320, 20000, 0},
        {"world exactly one screen wide", 10, 840, 1280, 0},
    };
    // A layer is drawn at four times its texture, so 840 becomes 3360 with 2080 to spare, and half
    // way along the map 1040 of it is used. In a world one screen wide the camera has no travel,
    // and the offset must be 0 instead of a division by zero.
    for (const Case& c : cases) EXPECT_EQ(parallaxOffset(c.left, c.textureW, c.mapW, 1280), c.offset) << c.what;
}

TEST_F(WorldCamera, TheRainDimsLayersAndObjectsToSixtyPercent) {
    setStandinTextureSize(100, 50);
    setWorldBounds(10000, 3000);
    backgroundBaseY = 2000;
    locationIndex = 2;
    rainActive = true;
    drawBackdrop();
    ASSERT_EQ(glRecord.primitives.size(), 6u) << "the flat sky and five layers, no sky picture";
    // Starts at 1 to pass over the flat sky. A texture 50 high is drawn 200 high, so each layer's
    // top is 200 above the base line.
    for (size_t i = 1; i < 6; ++i) {
        EXPECT_FLOAT_EQ(glRecord.primitives[i].r, 0.6f);
        EXPECT_FLOAT_EQ(glRecord.primitives[i].vertices[0].y, 2000 - 200);
    }
    // Drawing the backdrop also sets the heroine's tint, which is why it is checked without
    // drawing her.
    EXPECT_FLOAT_EQ(player.tintR, 0.6f);

    loadText(mapText({{"rock.png", 10, 10, 10, 10}}));
    mapLeft = mapTop = 0;
    // Drops the backdrop's primitives, so the rock is the only one left to count.
    resetGlRecord();
    drawMapObjects();
    ASSERT_EQ(glRecord.primitives.size(), 1u);
    EXPECT_FLOAT_EQ(glRecord.primitives[0].g, 0.6f);

    resetGlRecord();
    locationIndex = 1;
    rainActive = false;
    drawBackdrop();
    ASSERT_EQ(glRecord.primitives.size(), 7u) << "the flat sky, the sky picture and five layers";
    EXPECT_FLOAT_EQ(glRecord.primitives[1].vertices[0].y, 2000 - 200) << "the sky sits on the first layer's top";
    EXPECT_FLOAT_EQ(glRecord.primitives[2].r, 1.0f);
    EXPECT_FLOAT_EQ(player.tintR, 0.8f);
    // The texture size is not reset by TearDown, so the test does it here.
    setStandinTextureSize(64, 64);
}

TEST_F(WorldCamera, CullingIsInclusiveAndMarkersAreNeverDrawn) {
    viewLeft = 400;
    viewTop = 400;
    // world rectangles: 4 × map units; the view spans 400..1680 × 400..1120
    loadText(mapText({
        {"edge_left.png", 60, 200, 40, 10},     // right edge 400: touches the view
        {"gone_left.png", 60, 200, 39, 10},     // right edge 396
        {"edge_right.png", 420, 200, 10, 10},   // left edge 1680
        {"gone_right.png", 421, 200, 10, 10},
        {"edge_top.png", 200, 90, 10, 10},      // bottom 400
        {"edge_bottom.png", 200, 280, 10, 10},  // top 1120
        {"gone_bottom.png", 200, 281, 10, 10},
        {"a_altar1.png", 200, 200, 10, 10},
        {"ab_marker.png", 200, 200, 10, 10},
    }));
    // With the map's origin at 0, world positions are simply four times the map units.
    mapLeft = mapTop = 0;
    drawMapObjects();
    std::vector<double> lefts = drawnLefts();
    // Order of the level text: 60 · 4 = 240, 420 · 4 = 1680, then the top and bottom edge cases at
    // 800. The third 800 comes from just one of the last two rows.
    EXPECT_EQ(lefts, (std::vector<double>{240, 1680, 800, 800, 800}));
}

}  // namespace
