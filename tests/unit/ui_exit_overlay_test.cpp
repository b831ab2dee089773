/*
 * Tests the two ways out of a level: holding Esc for sixty frames, and pressing space at the
 * prompt after death. Each helper clears the drawing record and runs one frame, so the checks see
 * only the latest frame while the hold counter carries on between calls. Leaving with Esc also
 * stops the rain, zeroes the intro timer, ends the level's fade-in and starts the change to the
 * menu music. The death prompt leaves the rain and the timer as they are.
 */
#include "story_support.h"
#include "ui/ui.h"

namespace {

class UiExitTest : public StoryFixture {
protected:
    // The fade-in and the rain are started on purpose, so that leaving has something to stop. The
    // view's corner is away from zero to tell world positions from window positions: its middle is
    // (3640, 1360).
    void SetUp() override {
        StoryFixture::SetUp();
        gameScreen = SCREEN_PLAY;
        fadeInActive = true;
        fadeFrames = 200;
        viewLeft = 3000;
        viewTop = 1000;
        audioPlay(soundRain);
    }
    void overlayFrame() {
        resetGlRecord();
        runExitOverlay();
    }
    void promptFrame() {
        resetGlRecord();
        runDeathPrompt();
    }
};

TEST_F(UiExitTest, DotsAndAlphaOverTheVisibleFrames) {
    struct Case {
        int n;
        int dots;
        float alpha;
    };
    // The dots follow (n / 5) mod 4, so frame 39 gives 7 mod 4 = 3. The alpha swings by 0.025 a
    // frame, from 0.5 up to 1 at frame 20 and back to 0.5 at frame 40.
    const Case cases[] = {
        {1, 0, 0.525f},  {4, 0, 0.6f},    {5, 1, 0.625f}, {9, 1, 0.725f},  {10, 2, 0.75f}, {14, 2, 0.85f},
        {15, 3, 0.875f}, {19, 3, 0.975f}, {20, 0, 1.0f},  {39, 3, 0.525f}, {40, 0, 0.5f},  {59, 3, 0.975f},
    };
    heldEsc = true;
    int n = 0;
    for (const Case& c : cases) {
        // The hold runs on from case to case, so the table must stay in rising order, and below
        // 60, where the level would be left.
        while (n < c.n) {
            overlayFrame();
            ++n;
        }
        // "exit" and its dots in black, centred on the middle of the view in
        // world pixels, over a pale rim of the same glyphs a font pixel
        // (6 pixels) out in the eight directions
        std::vector<RecordedPrimitive> glyphs, rim;
        for (const RecordedPrimitive& p : glRecord.primitives)
            if (p.textured) (p.r == 0 ? glyphs : rim).push_back(p);
        // The sizes are asserted before the first glyph is read, since indexing an empty list
        // would be undefined.
        ASSERT_EQ(static_cast<int>(glyphs.size()), 4 + c.dots) << c.n;
        ASSERT_EQ(rim.size(), 8 * glyphs.size()) << c.n;
        for (const RecordedPrimitive& p : rim) {
            EXPECT_GT(p.r + p.g + p.b, 2.4f) << "a pale rim";
            EXPECT_NEAR(p.a, c.alpha, 1e-5) << c.n;
            EXPECT_LE(std::abs(p.vertices[0].y - 1360), 6);
        }
        EXPECT_DOUBLE_EQ(glyphs[0].vertices[0].y, 1360) << c.n;
        EXPECT_NEAR(glyphs[0].a, c.alpha, 1e-5) << c.n;
        EXPECT_EQ(glyphs[0].r, 0);
        // Each glyph takes 36 pixels, so the text starts half of that per glyph left of the
        // middle. With one dot it starts at 3640 - 5 × 18 = 3550 and shifts again as dots come and
        // go.
        EXPECT_DOUBLE_EQ(glyphs[0].vertices[0].x, 3640 - (4 + c.dots) * 18) << c.n;
        EXPECT_EQ(gameScreen, SCREEN_PLAY);
    }
}

TEST_F(UiExitTest, ReleasingBeforeTheSixtiethFrameCancels) {
    heldEsc = true;
    for (int i = 0; i < 59; ++i) overlayFrame();
    heldEsc = false;
    // The release is noticed only when the overlay runs, so one more frame is needed before the
    // counter is back at 0.
    overlayFrame();
    EXPECT_EQ(escHoldFrames, 0);
    EXPECT_TRUE(glRecord.primitives.empty());
    EXPECT_EQ(gameScreen, SCREEN_PLAY);
    EXPECT_TRUE(fakeAudioState(soundRain)->playing);
    heldEsc = true;
    overlayFrame();
    EXPECT_EQ(escHoldFrames, 1) << "a new hold starts from the beginning";
}

TEST_F(UiExitTest, TheSixtiethFrameLeavesForTheMenu) {
    introTimer = 3000;
    heldEsc = true;
    for (int i = 0; i < 59; ++i) overlayFrame();
    // This call makes the sixtieth frame. The record was cleared just before it, so the empty
    // record means the leaving frame itself draws no text.
    overlayFrame();
    EXPECT_EQ(gameScreen, SCREEN_MENU);
    EXPECT_TRUE(glRecord.primitives.empty());
    EXPECT_EQ(escHoldFrames, 0);
    EXPECT_EQ(introTimer, 0);
    EXPECT_FALSE(fakeAudioState(soundRain)->playing);
    EXPECT_EQ(musicFadeState, 1);
    EXPECT_EQ(musicNext, musicMenu);
    EXPECT_EQ(musicFadeOutFrames, 120);
    EXPECT_EQ(musicFadeInFrames, 240);
    EXPECT_FALSE(fadeInActive);
}

// The story fade after a level was left must reach the hero page: the
// level's fade-in, had it kept running, would give back every frame the
// story fade takes.
TEST_F(UiExitTest, StoryFadeCompletesAfterLeavingALevel) {
    heldEsc = true;
    for (int i = 0; i < 60; ++i) overlayFrame();
    heldEsc = false;
    mouseX = 1130;
    mouseY = 64;
    mouseClick = 1;
    // The limit turns a fade that never finishes into a failed check instead of an endless loop.
    // The click is dropped after the first pass, so the button is pressed once.
    for (int i = 0; i < 61 && !heroPageOpen; ++i) {
        resetGlRecord();
        runMenuScreen();
        drawFadeIn();
        mouseClick = 0;
    }
    EXPECT_TRUE(heroPageOpen);
    EXPECT_FALSE(storyFadeOut);
}

TEST_F(UiExitTest, DeathPromptConditions) {
    struct Case {
        bool dead;
        float letterbox;
        bool well;
        bool space;
        bool prompt;
        bool leaves;
    };
    const Case cases[] = {
        {true, 15, false, true, true, true},   {true, 15, false, false, true, false},
        {true, 14, false, true, false, false}, {true, 1, false, true, false, false},
        {true, 15, true, true, false, false},  {false, 15, false, true, false, false},
    };
    for (const Case& c : cases) {
        // A case that leaves changes the screen and starts a music fade, so both are put back
        // before the next one.
        gameScreen = SCREEN_PLAY;
        musicFadeState = 0;
        introTimer = 500;
        player.dead = c.dead;
        letterbox = c.letterbox;
        wellUsed = c.well;
        heldSpace = c.space;
        promptFrame();
        // The prompt is looked for 40 pixels above the view's bottom edge, at world y 1680.
        std::vector<RecordedPrimitive> glyphs = glyphsAt(1000 + 720 - 40);
        EXPECT_EQ(!glyphs.empty(), c.prompt) << c.dead << c.letterbox << c.well << c.space;
        EXPECT_EQ(gameScreen == SCREEN_MENU, c.leaves) << c.dead << c.letterbox << c.well << c.space;
        EXPECT_EQ(musicFadeState == 1, c.leaves);
        if (c.prompt) {
            EXPECT_EQ(static_cast<int>(glyphs.size()), drawableGlyphs("(press space)"));
            EXPECT_FLOAT_EQ(glyphs[0].g, 1.0f);
            EXPECT_FLOAT_EQ(glyphs[0].b, 0.6f);
        }
        // Holding Esc sets this timer to 0; leaving by the prompt must not touch it.
        EXPECT_EQ(introTimer, 500);
        EXPECT_TRUE(fakeAudioState(soundRain)->playing) << "the prompt leaves the rain alone";
    }
    language = "russian";
    player.dead = true;
    letterbox = 15;
    wellUsed = false;
    heldSpace = false;
    promptFrame();
    EXPECT_EQ(static_cast<int>(glyphsAt(1000 + 720 - 40).size()), drawableGlyphs(cp1251("(нажмите пробел)")));
}

TEST_F(UiExitTest, AfterTheWellOnlyEscLeaves) {
    player.dead = true;
    letterbox = 15;
    wellUsed = true;
    heldSpace = true;
    // A hundred frames with space held rule out an exit that is merely delayed.
    for (int i = 0; i < 100; ++i) promptFrame();
    EXPECT_EQ(gameScreen, SCREEN_PLAY);
    heldEsc = true;
    for (int i = 0; i < 60; ++i) overlayFrame();
    EXPECT_EQ(gameScreen, SCREEN_MENU);
}

}  // namespace
