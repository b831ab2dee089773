#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/frame.h"
#include "app/harness.h"
#include "app/level_start.h"
#include "app/shell.h"
#include "core/input.h"
#include "core/music.h"
#include "core/settings.h"
#include "core/timing.h"
#include "effects/effects.h"
#include "enemies/enemies.h"
#include "platform/window.h"
#include "player/player.h"
#include "render/batch.h"
#include "render/draw.h"
#include "render/textures.h"
#include "rpg/rpg.h"
#include "standins/gl_record.h"
#include "story/story.h"
#include "ui/ui.h"
#include "world/world.h"

namespace {

// Resets the globals that the frame routines read and write. The view is 1280 by 720 with its
// corner at 0, so the expected coordinates can be worked out by hand.
class FrameTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetGlRecord();
        gameScreen = SCREEN_SPLASH;
        splashFrames = 0;
        frameCounter = 0;
        secondTickCounter = shortTickCounter = 0;
        letterbox = 0;
        heldShift = joyShift = false;
        screenWidth = 1280;
        screenHeight = 720;
        viewLeft = viewTop = 0;
        fadeInActive = false;
    }
    // The alpha of the quads drawn by one splash frame, in draw order.
    std::vector<float> splashAlphas() {
        // The record is emptied first, so only this frame's quads are counted. The call also moves
        // the splash on by one frame, which a caller has to include in its count.
        resetGlRecord();
        runSplashScreen();
        std::vector<float> out;
        for (const RecordedPrimitive& p : glRecord.primitives) out.push_back(p.a);
        return out;
    }
};

// Until frame 240 two pictures are drawn, the first with alpha frame / 90 and the second with
// (frame - 240) / 90. At frame 90 that gives 1 and -150 / 90. From frame 240 only the second is
// left, reaching 1 at frame 330. Values below 0 and above 1 are passed on unclamped, and frame 480
// draws nothing and switches to the menu.
TEST_F(FrameTest, SplashTimeline) {
    struct Case {
        int frame;
        int quads;
        float first, second;
        int screen;
    };
    const Case cases[] = {
        {1, 2, 1 / 90.0f, -239 / 90.0f, SCREEN_SPLASH},
        {90, 2, 1.0f, -150 / 90.0f, SCREEN_SPLASH},
        {239, 2, 239 / 90.0f, -1 / 90.0f, SCREEN_SPLASH},
        {240, 1, 0.0f, 0, SCREEN_SPLASH},  // only the title, at alpha 0
        {330, 1, 1.0f, 0, SCREEN_SPLASH},
        {479, 1, 239 / 90.0f, 0, SCREEN_SPLASH},
        {480, 0, 0, 0, SCREEN_MENU},
    };
    int frame = 0;
    for (const Case& c : cases) {
        // Stops one frame short, because splashAlphas runs the frame under test itself.
        while (frame < c.frame - 1) {
            runSplashScreen();
            ++frame;
        }
        std::vector<float> alphas = splashAlphas();
        ++frame;
        ASSERT_EQ(static_cast<int>(alphas.size()), c.quads) << c.frame;
        if (c.quads > 0) EXPECT_NEAR(alphas[0], c.first, 1e-5) << c.frame;
        if (c.quads > 1) EXPECT_NEAR(alphas[1], c.second, 1e-5) << c.frame;
        EXPECT_EQ(gameScreen, c.screen) << c.frame;
    }
}

// An odd height shows that positions are truncated and not rounded: 173.5 becomes 173. The second
// picture is 167 high, and 300.5 - 83.5 gives its top edge of 217.
TEST_F(FrameTest, SplashPicturesAreCentred) {
    screenWidth = 1000;
    screenHeight = 601;
    runSplashScreen();
    ASSERT_EQ(glRecord.primitives.size(), 2u);
    EXPECT_DOUBLE_EQ(glRecord.primitives[0].vertices[0].x, 166);  // trunc(500 - 334)
    EXPECT_DOUBLE_EQ(glRecord.primitives[0].vertices[0].y, 173);  // trunc(300.5 - 127)
    EXPECT_DOUBLE_EQ(glRecord.primitives[0].vertices[2].x, 166 + 668);
    EXPECT_DOUBLE_EQ(glRecord.primitives[1].vertices[0].x, 83);
    EXPECT_DOUBLE_EQ(glRecord.primitives[1].vertices[2].y, 217 + 167);
}

// The periods are 61 and 11 frames, not 60 and 10, and each flag is true for a single frame. The
// second long tick therefore falls on frame 122.
TEST_F(FrameTest, TicksFireOnceIn61And11Frames) {
    std::vector<int> second, shortTicks;
    for (int f = 1; f <= 130; ++f) {
        advanceTicks();
        if (secondTick) second.push_back(f);
        if (shortTick) shortTicks.push_back(f);
    }
    EXPECT_EQ(second, (std::vector<int>{61, 122}));
    EXPECT_EQ(shortTicks.front(), 11);
    EXPECT_EQ(shortTicks[1], 22);
}

// The wrap comes only after 100000 has been shown for a frame. Code that takes this counter modulo
// a divisor of 100000 gets 0 on two frames running.
TEST_F(FrameTest, FrameCounterHoldsOneHundredThousandForOneFrame) {
    frameCounter = 99999;
    advanceFrameCounter();
    EXPECT_EQ(frameCounter, 100000);
    advanceFrameCounter();
    EXPECT_EQ(frameCounter, 0);
}

// The value moves by 1 a frame and stops at 0 and 15. Keyboard or joystick Shift alone is enough
// to keep it up, and three frames with neither take it from 15 to 12.
TEST_F(FrameTest, LetterboxFadesBetweenZeroAndFifteen) {
    heldShift = true;
    for (int i = 0; i < 20; ++i) updateLetterbox();
    EXPECT_FLOAT_EQ(letterbox, 15);
    heldShift = false;
    joyShift = true;
    updateLetterbox();
    EXPECT_FLOAT_EQ(letterbox, 15);
    joyShift = false;
    for (int i = 0; i < 3; ++i) updateLetterbox();
    EXPECT_FLOAT_EQ(letterbox, 12);
    for (int i = 0; i < 20; ++i) updateLetterbox();
    EXPECT_FLOAT_EQ(letterbox, 0);
}

// At level 0 the quads are still issued, with alpha 0. The bars are 160 high and placed relative
// to the view's corner, so the lower one starts at 50 + 720 - 160 = 610.
TEST_F(FrameTest, LetterboxBarsAreDrawnEvenWhenInvisible) {
    viewLeft = 100;
    viewTop = 50;
    drawLetterboxBars();
    ASSERT_EQ(glRecord.primitives.size(), 2u);
    EXPECT_FLOAT_EQ(glRecord.primitives[0].a, 0);
    EXPECT_DOUBLE_EQ(glRecord.primitives[1].vertices[0].y, 50 + 720 - 160);
    EXPECT_DOUBLE_EQ(glRecord.primitives[1].vertices[2].x, 100 + 1280);
}

// The alpha is worked out before the frame is counted, so the sixtieth call draws 1 - 59 / 60 and
// not 0. That same call closes the hero page.
TEST_F(FrameTest, FadeInEndsAfterSixtyFrames) {
    fadeInActive = true;
    fadeFrames = 0;
    heroPageOpen = true;
    for (int i = 0; i < 59; ++i) drawFadeIn();
    EXPECT_TRUE(heroPageOpen);
    drawFadeIn();
    EXPECT_FALSE(heroPageOpen);
    EXPECT_EQ(fadeFrames, 60);
    EXPECT_NEAR(glRecord.primitives.back().a, 1 - 59 / 60.0f, 1e-6);
}

// The desktop's size goes into the last table row, index 7, and becomes the screen size. This test
// has no fixture, so it puts the desktop and screen sizes back itself.
TEST(Startup, ResolutionTableAndWindowPlacement) {
    setStandinDesktop(1600, 900);
    resetGlRecord();
    // a missing settings file (the test's working directory has none) keeps
    // full screen: the desktop size and the last table row
    setupWindow();
    EXPECT_EQ(glRecord.windowTitle, "Velmora 0.2.8v");
    EXPECT_EQ(resolutionIndex, 7);
    EXPECT_EQ(resolutionWidths[3], 768);
    EXPECT_EQ(resolutionHeights[3], 1024);
    EXPECT_EQ(resolutionWidths[7], 1600);
    EXPECT_FLOAT_EQ(screenWidth, 1600);
    EXPECT_EQ(glRecord.fullScreenCalls, 1);
    setStandinDesktop(1920, 1080);
    screenWidth = 1280;
    screenHeight = 720;
}

// A function pointer carries no readable name, so each step is paired with its own for the failure
// messages and comparisons.
struct NamedStep {
    FrameStep step;
    const char* name;
};
// The # operator turns the argument into text, so the name cannot drift from the routine it stands
// for.
#define STEP(routine) NamedStep{routine, #routine}

// The blocks of a play frame in the order the game draws and reads them.
const std::vector<NamedStep> PLAY_BLOCKS = {
    STEP(updateCamera),          STEP(drawBackdrop),           STEP(drawMapObjects),
    STEP(runInstantiationBlock), STEP(updatePlayerBodySizes),  STEP(updateParticleSystems),
    STEP(runChests),             STEP(drawTorchesAndCoffin),   STEP(runNpcChatter),
    STEP(runEnemyPass),          STEP(drawBossBarBlock),       STEP(runEndSequence),
    STEP(runPlayerPassWhenAlone), STEP(runAttackExchange),     STEP(updateHitParticles),
    STEP(updateRainIfActive),    STEP(drawChatterText),        STEP(runQuestWindow),
    STEP(runShopWindow),         STEP(drawHud),                STEP(runExitOverlay),
    STEP(runPotionSlot),         STEP(runRewardScreen),        STEP(drawLetterboxBars),
    STEP(runDeathPrompt),        STEP(drawEndFlagRemark),      STEP(drawRewardNotice),
    STEP(drawPurchaseNotice),    STEP(runSkipControl),         STEP(runIntroDialogue),
};

// The steps of a frame before and after its screens.
const std::vector<NamedStep> FRAME_START = {
    STEP(harnessBeforeFrame), STEP(keepRainLooping), STEP(clearFrame), STEP(updateKeyEdges),
};
const std::vector<NamedStep> FRAME_END = {
    STEP(drawFadeIn),          STEP(updateLetterbox),     STEP(advanceTicks),
    STEP(clearKeyEdges),       STEP(updateDamageNumbers), STEP(startRequestedEffectSounds),
    STEP(updateMusic),         STEP(resetModelview),      STEP(drawSaveNotice),
    STEP(advanceFrameCounter), STEP(harnessBeforeDrawing), STEP(finishFrame),
    STEP(harnessBeforeSwap),   STEP(presentFrame),         STEP(harnessBeforePace),
    STEP(showFrameBeforeSleeping), STEP(paceFrame),
    STEP(harnessAfterFrame),
};
// Used only to look up names, so the order of this table has no meaning. The expected order of the
// screens is given in each case.
const std::vector<NamedStep> SCREENS = {
    STEP(runLevelStart), STEP(runPlayFrame), STEP(runSplashScreen), STEP(runMenuScreen), STEP(startLocationIfSceneEnded),
    STEP(runCharacterScreen),
};

// Filled by watch and emptied before each run. It is a global because the watcher is a plain
// function pointer and cannot carry state.
std::vector<std::string> watched;

// The frame's own step between the swap and the pacing has no name to take.
const char* const CLEAR_CLICK = "(clearing the click)";

// Looks the step up in the four tables and records its name. A step found in none of them is
// recorded as the click clearing, so a new step that is not listed shows up as a surplus entry and
// fails the comparison.
void watch(FrameStep step) {
    const char* name = CLEAR_CLICK;
    for (const auto* table : {&PLAY_BLOCKS, &FRAME_START, &FRAME_END, &SCREENS})
        for (const NamedStep& s : *table)
            if (s.step == step) name = s.name;
    watched.push_back(name);
}

void append(std::vector<std::string>& out, const std::vector<NamedStep>& steps) {
    for (const NamedStep& s : steps) out.push_back(s.name);
}

// Installs the watcher for the length of one test and turns pacing off. Both are globals and must
// be put back, or later tests would go on recording steps and run unpaced.
class FrameOrderTest : public FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        watched.clear();
        frameStepWatcher = watch;
        pacingEnabled = false;
    }
    void TearDown() override {
        frameStepWatcher = nullptr;
        pacingEnabled = true;
        levelStartPending = false;
        gameScreen = SCREEN_SPLASH;
    }
};

// The steps of a frame and the blocks of a play frame in their order. A
// screen that hands over to one tested later runs it in the same frame; the
// click is cleared only after the picture is shown.
TEST_F(FrameOrderTest, FrameStepsAndPlayBlocksRunInTheirOrder) {
    struct Case {
        const char* what;
        int screen;
        bool levelStart;
        std::vector<std::string> screens;
    };
    // The play blocks are reported after runPlayFrame itself, because they run inside it.
    std::vector<std::string> play = {"runLevelStart", "runPlayFrame"};
    append(play, PLAY_BLOCKS);
    const Case cases[] = {
        {"the last splash frame", SCREEN_SPLASH, false, {"runSplashScreen", "runMenuScreen", "startLocationIfSceneEnded"}},
        {"a play frame that starts its level", SCREEN_PLAY, true, play},
        {"the character screen", SCREEN_CHARACTER, false, {"runCharacterScreen"}},
    };
    for (const Case& c : cases) {
        gameScreen = c.screen;
        // With 479 frames behind it, the next splash frame is number 480, the one that hands over
        // to the menu. The other screens do not depend on this value.
        splashFrames = 479;
        locationIndex = 1;
        levelStartPending = c.levelStart;
        watched.clear();
        runFrame();
        std::vector<std::string> expected;
        append(expected, FRAME_START);
        expected.insert(expected.end(), c.screens.begin(), c.screens.end());
        append(expected, FRAME_END);
        // Four steps follow the click clearing: harnessBeforePace, showFrameBeforeSleeping,
        // paceFrame and harnessAfterFrame. The offset must change if steps are added to or taken
        // from that tail.
        expected.insert(expected.end() - 4, CLEAR_CLICK);
        EXPECT_EQ(watched, expected) << c.what;
    }
}

}  // namespace
