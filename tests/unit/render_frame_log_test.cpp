// Where two frames' drawing differs: the rectangles a kept frame is drawn
// again in.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "render/frame_log.h"

namespace {

// Builds a draw whose corners and pixel bounds agree. Both hold the far corner, not the width and
// height. Changing only red gives a draw in the same place that still counts as different.
LoggedDraw quad(int x, int y, int w, int h, float red = 1) {
    LoggedDraw d = {};
    d.v[0] = static_cast<float>(x), d.v[1] = static_cast<float>(y);
    d.v[2] = static_cast<float>(x + w), d.v[3] = static_cast<float>(y + h);
    d.v[9] = red, d.v[12] = 1;
    d.bounds = {x, y, x + w, y + h};
    return d;
}

// Shared edges are allowed, so a rectangle is inside itself.
bool inside(const PixelRect& small, const PixelRect& big) {
    return small.x0 >= big.x0 && small.y0 >= big.y0 && small.x1 <= big.x1 && small.y1 <= big.y1;
}

// One damage rectangle has to hold all of r; pieces of r spread over several do not count. Empty
// damage covers nothing.
bool covered(const PixelRect& r, const Damage& d) {
    for (int i = 0; i < d.count; ++i)
        if (inside(r, d.rects[i])) return true;
    return false;
}

// Each case logs two frames and compares the damage with the expected rectangles. A small move is
// joined because one box is cheaper: 70 × 210 is 14700 pixels against 20000 for the two places.
// For the far move a joined box would take 110000 pixels, so the places stay apart. The added
// spark shifts the later draws by one index, yet torch and flag must still be matched with
// themselves.
TEST(FrameDamage, OnlyWhatDiffersBetweenTwoFrames) {
    const LoggedDraw sky = quad(0, 0, 1280, 720), torch = quad(100, 100, 50, 200), flag = quad(1000, 500, 40, 40);
    struct Case {
        const char* what;
        std::vector<LoggedDraw> before, now;
        std::vector<PixelRect> rects;  // the damage, in any order
    } cases[] = {
        {"the same frame", {sky, torch, flag}, {sky, torch, flag}, {}},
        {"a torch's next cell (same place, another colour)", {sky, torch, flag}, {sky, quad(100, 100, 50, 200, 0.5f), flag},
         {{100, 100, 150, 300}}},
        {"moved far: where it was and where it is", {sky, torch, flag}, {sky, quad(600, 100, 50, 200), flag},
         {{100, 100, 150, 300}, {600, 100, 650, 300}}},
        {"moved a little: one rectangle around both", {sky, torch}, {sky, quad(120, 110, 50, 200)},
         {{100, 100, 170, 310}}},
        {"a spark added between them: only the spark", {sky, torch, flag},
         {sky, quad(400, 400, 8, 8), torch, flag}, {{400, 400, 408, 408}}},
        {"one taken away", {sky, torch, quad(400, 400, 8, 8), flag}, {sky, torch, flag}, {{400, 400, 408, 408}}},
        {"the sky changed: the whole window", {sky, torch}, {quad(0, 0, 1280, 720, 0.5f), torch}, {{0, 0, 1280, 720}}},
        {"drawn off the window (no pixels): nothing", {sky}, {sky, quad(0, 0, 0, 0)}, {}},
    };
    for (const Case& c : cases) {
        auto before = std::make_unique<FrameLog>(), now = std::make_unique<FrameLog>();
        beginLog(*before, true, true, 1280, 720);
        beginLog(*now, true, true, 1280, 720);
        for (const LoggedDraw& d : c.before) ASSERT_TRUE(logDraw(*before, d, nullptr));
        for (const LoggedDraw& d : c.now) ASSERT_TRUE(logDraw(*now, d, nullptr));
        Damage damage;
        // The limit is far above the 921600 pixels of the window, so the comparison runs to its
        // end in these cases.
        frameDamage(*before, *now, 1LL << 40, &damage);
        ASSERT_EQ(damage.count, static_cast<int>(c.rects.size())) << c.what;
        // Coverage alone would also accept rectangles that are too large. Requiring the same count
        // and the same total area as well rules that out.
        long long area = 0;
        for (const PixelRect& r : c.rects) {
            EXPECT_TRUE(covered(r, damage)) << c.what;
            area += static_cast<long long>(r.x1 - r.x0) * (r.y1 - r.y0);
        }
        EXPECT_EQ(damage.area, area) << c.what << ": no more than the rectangles";
    }
}

// The sparks are 60 pixels apart across and 10 down, so no two of them overlap. Damage may join
// them to stay within MAX_DAMAGE_RECTS, but each spark must still lie whole within one rectangle.
TEST(FrameDamage, ManyChangesFitTheRectanglesAndLineLoopsCompareTheirPoints) {
    auto before = std::make_unique<FrameLog>(), now = std::make_unique<FrameLog>();
    beginLog(*before, true, true, 1280, 720);
    beginLog(*now, true, true, 1280, 720);
    // twenty sparks, each in a place of its own, all different next frame
    for (int i = 0; i < 20; ++i) {
        logDraw(*before, quad(60 * i, 10 * i, 8, 8), nullptr);
        logDraw(*now, quad(60 * i, 10 * i, 8, 8, 0.5f), nullptr);
    }
    Damage damage;
    frameDamage(*before, *now, 1LL << 40, &damage);
    ASSERT_LE(damage.count, MAX_DAMAGE_RECTS);
    for (int i = 0; i < 20; ++i) EXPECT_TRUE(covered(quad(60 * i, 10 * i, 8, 8).bounds, damage)) << i;
    for (int i = 0; i < damage.count; ++i)
        for (int j = i + 1; j < damage.count; ++j)
            EXPECT_FALSE(overlaps(damage.rects[i], damage.rects[j])) << "no pixel drawn twice";
    // once there is enough to draw the frame whole, the rest is not looked at
    frameDamage(*before, *now, 100, &damage);
    // Each spark is 64 pixels, so two of them already pass the limit of 100. A total below 20 × 64
    // shows that the comparison stopped early.
    EXPECT_GE(damage.area, 100);
    EXPECT_LT(damage.area, 20 * 64);

    // an outline is compared by its points, not only its colour
    float square[12] = {10, 10, 0, 10, 20, 0, 20, 20, 0, 20, 10, 0};
    // The bounds leave two pixels around the 10 to 20 square. They stay the same for both logs, so
    // they cannot give the difference away.
    LoggedDraw loop = {};
    loop.lineLoop = true;
    loop.pointCount = 4;
    loop.bounds = {8, 8, 22, 22};
    beginLog(*before, true, true, 1280, 720);
    beginLog(*now, true, true, 1280, 720);
    ASSERT_TRUE(logDraw(*before, loop, square));
    // This moves the y of the third point from 20 to 21. The array is the one already logged, so
    // the change can only be found if logDraw kept its own copy of the points.
    square[7] = 21;
    ASSERT_TRUE(logDraw(*now, loop, square));
    // The same Damage is filled again, so frameDamage has to start it afresh; rectangles left from
    // the sparks would spoil the count of 1.
    frameDamage(*before, *now, 1LL << 40, &damage);
    EXPECT_EQ(damage.count, 1);

    // a full log takes no more, and says so
    beginLog(*now, true, true, 1280, 720);
    // beginLog has emptied the log, so exactly MAX_LOGGED_DRAWS draws fit. Identical draws each
    // take an entry, and the refused one leaves the count unchanged.
    for (int i = 0; i < MAX_LOGGED_DRAWS; ++i) ASSERT_TRUE(logDraw(*now, quad(0, 0, 1, 1), nullptr));
    EXPECT_FALSE(logDraw(*now, quad(0, 0, 1, 1), nullptr));
    EXPECT_EQ(now->count, MAX_LOGGED_DRAWS);
}

}  // namespace
