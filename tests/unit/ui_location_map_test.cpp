/*
 * Tests the location map: which points, paths and previews are drawn, and what a click or Esc
 * does. Positions are given in the map picture's own pixels, and the frame helper shifts them by
 * the picture's corner before running one frame. Availability flags decide what appears and can be
 * chosen. A chosen point closes the map, stores its location and opens its scene.
 */
#include "story_support.h"

namespace {

// The map picture's corner on a 1280 × 720 window.
const int ORIGIN_X = 640 - 560, ORIGIN_Y = 360 - 364;
const char* const POINT = "Res/interface/location map/map_point_1.png";
const char* const BOSS = "Res/interface/location map/boss_1.png";
const char* const CITY = "Res/interface/location map/city.png";
const char* const DOT = "Res/interface/location map/way_1.png";
const char* const PREVIEW = "Res/interface/location map/map_window_4.png";

class UiLocationMapTest : public StoryFixture {
protected:
    void SetUp() override {
        StoryFixture::SetUp();
        locationMapOpen = true;
        // A starting value that a click or Esc could disturb, so the tests can tell when the
        // location was left alone.
        locationIndex = 5;
    }
    void frame(double mapX, double mapY, bool click = false) {
        mouseX = ORIGIN_X + mapX;
        mouseY = ORIGIN_Y + mapY;
        mouseClick = click ? 1 : 0;
        resetGlRecord();
        runLocationMap();
    }
    // Only adds points; it never closes one. Point 1 needs no call, as it is shown on a new run.
    void open(std::initializer_list<int> points) {
        for (int p : points) mapPointAvailable[p] = true;
    }
};

TEST_F(UiLocationMapTest, NewRunShowsPointOneAndItsPath) {
    frame(0, 0);
    ASSERT_EQ(quadsOf(POINT).size(), 1u);
    EXPECT_EQ(quadsOf(DOT).size(), 4u);
    EXPECT_TRUE(quadsOf(BOSS).empty());
    EXPECT_TRUE(quadsOf(CITY).empty());
    // at rest: 24 × 32, centred in its 36 × 48 box at (962, 572)
    RecordedPrimitive p = quadsOf(POINT)[0];
    EXPECT_DOUBLE_EQ(p.vertices[0].x, ORIGIN_X + 968);
    // The smaller picture is centred in its box: 572 + (48 - 32) / 2 = 580, and likewise 962 + 6 =
    // 968 across.
    EXPECT_DOUBLE_EQ(p.vertices[0].y, ORIGIN_Y + 580);
    EXPECT_DOUBLE_EQ(p.vertices[2].x - p.vertices[0].x, 24);
    EXPECT_DOUBLE_EQ(quadsOf(DOT)[0].vertices[0].x, ORIGIN_X + 988);
    // the map over a black screen
    EXPECT_FALSE(glRecord.primitives[0].textured);
    EXPECT_FLOAT_EQ(glRecord.primitives[0].a, 1);
}

TEST_F(UiLocationMapTest, CompletingLocationThreeOpensPointFourAndTheCity) {
    open({2, 3, 4, 8});
    frame(0, 0);
    EXPECT_EQ(quadsOf(POINT).size(), 4u);
    EXPECT_EQ(quadsOf(CITY).size(), 1u);
    // Points 1 to 4 use the point picture, while number 8 is the city with its own. The paths add
    // up to 18 dots.
    EXPECT_EQ(quadsOf(DOT).size(), 4u + 3 + 11);
    EXPECT_TRUE(quadsOf(BOSS).empty());
}

TEST_F(UiLocationMapTest, HoverFillsTheBoxAndShowsThePreview) {
    struct Case {
        int point;
        double x, y;  // inside its box
        int previewX, previewY;
    };
    const Case cases[] = {
        {1, 980, 600, 900, 403},
        {3, 940, 430, 864, 236},
        {5, 640, 160, 568, -32},
        {7, 650, 240, 568, 40},
    };
    open({2, 3, 4, 5, 6, 7});
    for (const Case& c : cases) {
        frame(c.x, c.y);
        // Hovering must mark exactly one point, so the flags of the others are checked as well.
        // Numbering starts at 1.
        for (int p = 1; p < MAP_POINT_COUNT; ++p) EXPECT_EQ(mapPointHover[p], p == c.point) << c.point;
        std::vector<RecordedPrimitive> frames = quadsOf(PREVIEW);
        ASSERT_EQ(frames.size(), 1u) << c.point;
        EXPECT_DOUBLE_EQ(frames[0].vertices[0].x, ORIGIN_X + c.previewX);
        // The preview is not kept inside the window: for point 5 its top lies at -4 - 32 = -36,
        // above the upper edge.
        EXPECT_DOUBLE_EQ(frames[0].vertices[0].y, ORIGIN_Y + c.previewY);
    }
    frame(650, 240);
    ASSERT_EQ(quadsOf(BOSS).size(), 1u);
    EXPECT_DOUBLE_EQ(quadsOf(BOSS)[0].vertices[2].x - quadsOf(BOSS)[0].vertices[0].x, 72);
    ASSERT_EQ(quadsOf("Res/interface/location map/map_window_img_1.png").size(), 1u);
    // The picture inside the preview sits 12 pixels in from the frame's left side, at window x 80
    // + 568 + 12 = 660.
    EXPECT_DOUBLE_EQ(quadsOf("Res/interface/location map/map_window_img_1.png")[0].vertices[0].x, ORIGIN_X + 568 + 12);
}

TEST_F(UiLocationMapTest, CityHasNoPreview) {
    open({8});
    frame(690, 440);
    EXPECT_TRUE(quadsOf(PREVIEW).empty());
    ASSERT_EQ(quadsOf(CITY).size(), 1u);
    EXPECT_DOUBLE_EQ(quadsOf(CITY)[0].vertices[0].x, ORIGIN_X + 660);
}

TEST_F(UiLocationMapTest, ClickingAnOpenPointOpensItsScene) {
    struct Case {
        double x, y;
        int location;  // 0: nothing chosen
    };
    const Case cases[] = {
        {980, 600, 1}, {962, 600, 0},  // on the box's edge
        {500, 500, 0},                 // outside every point
        {700, 430, 8}, {640, 160, 0},  // point 5 is not open
    };
    open({8});
    for (const Case& c : cases) {
        // A successful click changes all three values, so each case sets them again.
        locationIndex = 5;
        locationMapOpen = true;
        storySceneOpen = false;
        frame(c.x, c.y, true);
        EXPECT_EQ(storySceneOpen, c.location != 0) << c.x << "," << c.y;
        EXPECT_EQ(locationMapOpen, c.location == 0);
        // A miss must keep the 5 set above, whether it falls on an edge, outside the points or on
        // a point that is not open.
        EXPECT_EQ(locationIndex, c.location ? c.location : 5);
    }
}

TEST_F(UiLocationMapTest, EscLeavesWithTheLocationUnchanged) {
    sceneTimer = 40;
    heldEsc = true;
    // The click lands on open point 1 in the same frame as Esc, which shows that Esc takes
    // precedence over choosing.
    frame(980, 600, true);
    EXPECT_FALSE(locationMapOpen);
    EXPECT_FALSE(storySceneOpen);
    EXPECT_EQ(locationIndex, 5);
    EXPECT_EQ(gameScreen, SCREEN_MENU);
    EXPECT_EQ(sceneTimer, 0);
}

TEST_F(UiLocationMapTest, MapIsCentredOnTheWindow) {
    screenWidth = 1366;
    screenHeight = 768;
    resetGlRecord();
    // Called directly because the helper's shift holds only for the 1280 × 720 window. Here the
    // 1120 × 728 picture starts at (1366 - 1120) / 2 = 123 and (768 - 728) / 2 = 20.
    runLocationMap();
    std::vector<RecordedPrimitive> map = quadsOf("Res/interface/location map/location_map_1.png");
    ASSERT_EQ(map.size(), 1u);
    EXPECT_DOUBLE_EQ(map[0].vertices[0].x, 123);
    EXPECT_DOUBLE_EQ(map[0].vertices[0].y, 20);
    EXPECT_DOUBLE_EQ(map[0].vertices[2].x, 123 + 1120);
}

}  // namespace
