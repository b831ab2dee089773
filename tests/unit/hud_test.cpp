/*
 * Draws the heroine's display and the boss bar into the recorded GL primitives and reads back
 * which pictures were drawn, where, with which part of the texture and how opaque. drawHud also
 * changes state, since it cuts the stamina to its maximum of 90. The record grows with every draw,
 * so a test that draws repeatedly and counts pictures empties it in between. Screen size,
 * letterbox and the boss table are shared globals, and the tests that change them put them back at
 * their end.
 */
#include "core/screen.h"
#include "enemies/enemy.h"
#include "player_support.h"
#include "rpg/hud.h"
#include "rpg/rpg.h"

namespace {

class HudTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetHeroineWorld();
        // The view corner is away from zero, so expected places are this corner plus a screen
        // offset, such as 1000 + 8 = 1008. A picture drawn without the offset of the view would
        // miss them.
        viewLeft = 1000;
        viewTop = 2000;
    }

    // Returns the matches in the order they were drawn. The pointers lead into the record itself,
    // so they must not be used after the next draw or reset.
    std::vector<const RecordedPrimitive*> quadsOf(const char* path) {
        std::vector<const RecordedPrimitive*> found;
        TextureHandle t = textureOf(path);
        for (const RecordedPrimitive& p : glRecord.primitives)
            if (p.texture == t) found.push_back(&p);
        return found;
    }
};

// Each segment holds 30 points and moves on a frame every 10, up to frame 3 when full; −1 stands
// for a segment with nothing in it. At 31 the first is full and the second, with 1 point, shows
// frame 0, while at exactly 30 the second is still −1.
TEST_F(HudTest, StaminaSegments) {
    struct Case {
        float st;
        int frames[3];
    } cases[] = {
        {0, {-1, -1, -1}}, {5, {0, -1, -1}},  {29.9f, {2, -1, -1}}, {30, {3, -1, -1}}, {31, {3, 0, -1}},
        {60, {3, 3, -1}},  {61, {3, 3, 0}},   {90, {3, 3, 3}},
    };
    for (const Case& c : cases)
        for (int n = 1; n <= 3; ++n)
            EXPECT_EQ(staminaSegmentFrame(c.st, n), c.frames[n - 1]) << "stamina " << c.st << " segment " << n;
}

TEST_F(HudTest, FrameBarAndSegmentsAtTheirPlaces) {
    player.hp = 36;  // half of 72
    player.st = 95;
    drawHud();
    EXPECT_FLOAT_EQ(player.st, 90);
    auto frame = quadsOf("Res/animation/Vuzude/Hpbar_1.png");
    ASSERT_EQ(frame.size(), 1u);
    EXPECT_DOUBLE_EQ(frame[0]->vertices[0].x, 1008);
    EXPECT_DOUBLE_EQ(frame[0]->vertices[0].y, 2008);
    auto bar = quadsOf("Res/interface/hp_bar_6.png");
    ASSERT_EQ(bar.size(), 1u);
    EXPECT_DOUBLE_EQ(bar[0]->vertices[0].x, 1212);
    EXPECT_DOUBLE_EQ(bar[0]->vertices[3].x - bar[0]->vertices[0].x, 188);
    // The cut follows the same rule as the bars over the enemies, 1 / (2 − share), which is 1 / (2
    // − 0.5) at half health.
    EXPECT_NEAR(bar[0]->vertices[3].s, 1 / 1.5, 1e-6) << "two thirds of the picture at half health";
    auto segments = quadsOf("Res/interface/hp_bar_4.png");
    ASSERT_EQ(segments.size(), 3u);
    EXPECT_DOUBLE_EQ(segments[2]->vertices[0].x, 1312);
    EXPECT_DOUBLE_EQ(segments[2]->vertices[0].y, 2156);
    EXPECT_FLOAT_EQ(segments[2]->vertices[0].s, 0.75f) << "full segment: frame 3";
}

TEST_F(HudTest, WithoutHealthOnlyTheSkillButtonsRemain) {
    player.hp = 0;
    player.st = 50;
    drawHud();
    EXPECT_EQ(glRecord.primitives.size(), 4u);
    EXPECT_TRUE(quadsOf("Res/animation/Vuzude/Hpbar_1.png").empty());
}

TEST_F(HudTest, SkillButtonsShowUseAffordabilityAndLack) {
    struct Case {
        const char* what;
        float st;
        bool ray, strike, heal;
        int guard;
        const char* pictures[4];  // at W − 102, − 204, − 306, − 408
    } cases[] = {
        {"no stamina", 0, false, false, false, 0,
         {"skill_noSP_1", "skill_noSP_3", "skill_noSP_4", "skill_noSP_2"}},
        {"thirty", 30, false, false, false, 0, {"skill_noSP_1", "skill_3", "skill_4", "skill_2"}},
        {"in use", 60, true, true, true, 2, {"skill_active_1", "skill_active_3", "skill_active_4", "skill_active_2"}},
        {"healing", 30, false, false, true, 0, {"skill_noSP_1", "skill_active_3", "skill_4", "skill_2"}},
        {"striking", 30, false, true, false, 0, {"skill_noSP_1", "skill_3", "skill_active_4", "skill_2"}},
        {"raising the shield", 9, false, false, false, 1,
         {"skill_noSP_1", "skill_noSP_3", "skill_noSP_4", "skill_active_2"}},
    };
    for (const Case& c : cases) {
        // Cases share pictures, such as skill_noSP_1, and exactly one quad of each is expected, so
        // the record must start empty.
        resetGlRecord();
        player.st = c.st;
        player.skillRay = c.ray, player.skillStrike = c.strike, player.skillHeal = c.heal;
        player.guardState = c.guard;
        drawHud();
        for (int i = 0; i < 4; ++i) {
            auto quads = quadsOf((std::string("Res/animation/Vuzude/") + c.pictures[i] + ".png").c_str());
            ASSERT_EQ(quads.size(), 1u) << c.what << " " << c.pictures[i];
            EXPECT_DOUBLE_EQ(quads[0]->vertices[0].x, 1000 + 1280 - 102 * (i + 1)) << c.what;
            EXPECT_DOUBLE_EQ(quads[0]->vertices[0].y, 2000 + 720 - 102) << c.what;
        }
    }
}

TEST_F(HudTest, HiddenByF3AndInTheCity) {
    hudVisible = false;
    drawHud();
    EXPECT_TRUE(glRecord.primitives.empty());
    // Shown again first, so that the location alone accounts for the empty record.
    hudVisible = true;
    locationIndex = 8;
    drawHud();
    EXPECT_TRUE(glRecord.primitives.empty());
}

TEST_F(HudTest, BossBarInLocationSevenOnly) {
    // The boss is written straight into its table, so the count has to be set by hand. It is
    // present in both locations, which leaves the location as the only difference between the two
    // draws.
    bossCount = 1;
    bosses[0] = EnemyRecord{};
    bosses[0].hp = 75;
    bosses[0].maxHp = 150;
    locationIndex = 6;
    drawBossBarBlock();
    EXPECT_TRUE(glRecord.primitives.empty());
    locationIndex = 7;
    drawBossBarBlock();
    auto frame = quadsOf("Res/interface/Boss_bar.png");
    auto fill = quadsOf("Res/interface/Boss_bar_2.png");
    ASSERT_EQ(frame.size(), 1u);
    ASSERT_EQ(fill.size(), 1u);
    EXPECT_DOUBLE_EQ(fill[0]->vertices[0].x - frame[0]->vertices[0].x, 28);
    EXPECT_DOUBLE_EQ(fill[0]->vertices[0].y - frame[0]->vertices[0].y, 20);
    EXPECT_DOUBLE_EQ(fill[0]->vertices[3].x - fill[0]->vertices[0].x, 316);
    bossCount = 0;
}

// On every window size of the settings the boss bar stays on the screen and
// off the skill buttons; where there is room it keeps its centred place.
TEST_F(HudTest, BossBarClearsTheSkillButtonsAtEveryResolution) {
    struct { int w, h; bool centred; } cases[] = {
        {1280, 720, false}, {1024, 768, false}, {1366, 768, false}, {768, 1024, false},
        {1280, 1024, false}, {1680, 1050, true}, {1920, 1080, true},
    };
    for (auto& c : cases) {
        screenWidth = static_cast<float>(c.w);
        screenHeight = static_cast<float>(c.h);
        int left, top;
        placeBossBar(&left, &top);
        int right = left + BOSS_BAR_WIDTH, bottom = top + 64;
        EXPECT_GE(left, 0) << c.w;
        EXPECT_LE(right, c.w) << c.w;
        int buttonsLeft = c.w - SKILL_BUTTONS_SPAN, buttonsTop = c.h - 102;
        // It is enough to keep 16 pixels clear in one direction, beside the buttons or above them.
        // A centred bar at h − 80 reaches below the buttons' top at h − 102, so it has to clear
        // them sideways.
        EXPECT_TRUE(right + 16 <= buttonsLeft || bottom + 16 <= buttonsTop) << c.w << "x" << c.h;
        if (c.centred) {
            EXPECT_EQ(left, c.w / 2 - 374) << c.w;
            EXPECT_EQ(top, c.h - 80) << c.w;
        }
    }
    screenWidth = 1280;
    screenHeight = 720;
}

// The display fades out as the cinematic bars fade in and is not drawn at
// all while they are in; the stamina is still held to its maximum.
TEST_F(HudTest, FadesWithTheLetterboxAndIsGoneWhileTheBarsAreIn) {
    bossCount = 1;
    bosses[0] = EnemyRecord{};
    bosses[0].hp = bosses[0].maxHp = 150;
    locationIndex = 7;
    // The opacity is 1 − letterbox / 15, so 6 gives 0.6 and 14 gives 1/15.
    struct { float letterbox, alpha; } cases[] = {{0, 1}, {6, 0.6f}, {14, 1 / 15.0f}, {15, 0}};
    for (auto& c : cases) {
        resetGlRecord();
        letterbox = c.letterbox;
        // Raised above the maximum in each round, because the draw before has cut it to 90.
        player.st = 95;
        drawHud();
        drawBossBarBlock();
        EXPECT_FLOAT_EQ(player.st, 90) << c.letterbox;
        if (c.alpha == 0) {
            EXPECT_TRUE(glRecord.primitives.empty()) << "bars in";
            continue;
        }
        // Health frame and fill, three stamina segments, four skill buttons, and the boss bar's
        // frame and fill.
        ASSERT_EQ(glRecord.primitives.size(), 1u + 1 + 3 + 4 + 2) << c.letterbox;
        for (const RecordedPrimitive& p : glRecord.primitives) EXPECT_NEAR(p.a, c.alpha, 1e-6) << c.letterbox;
    }
    letterbox = 0;
    bossCount = 0;
}

}  // namespace
