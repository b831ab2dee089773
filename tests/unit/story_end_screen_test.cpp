/*
 * Steps the closing sequence frame by frame with stepEndSequence and checks what each frame draws
 * and the state it leaves. endSequenceFrames is the clock, and the drawn primitives are read back
 * from glRecord, which is cleared before the frame under test. SetUp places the view's corner at
 * (5000, 2000), so expected positions are offsets from there. runTo only moves forward, so a test
 * has to ask for its frames in rising order.
 */
#include "story/story.h"
#include "story_support.h"

namespace {

class StoryEndScreenTest : public StoryFixture {
protected:
    void SetUp() override {
        StoryFixture::SetUp();
        gameScreen = SCREEN_PLAY;
        locationIndex = 7;
        viewLeft = 5000;
        viewTop = 2000;
    }
    // Counts up to frame n of the sequence and draws it.
    void runTo(int n) {
        while (endSequenceFrames < n - 1) stepEndSequence(true, 0);
        resetGlRecord();
        stepEndSequence(true, 0);
    }
    // Vertices 0 and 2 are opposite corners, so the match is an opaque quad over the whole 1280 by
    // 720 view; a half-faded one does not count.
    bool veiled() {
        for (const RecordedPrimitive& p : glRecord.primitives)
            if (!p.textured && p.a == 1 && p.r == 0 && p.vertices[0].x == 5000 && p.vertices[0].y == 2000 &&
                p.vertices[2].x == 6280 && p.vertices[2].y == 2720)
                return true;
        return false;
    }
    int glyphCount() {
        int n = 0;
        for (const RecordedPrimitive& p : glRecord.primitives) n += p.textured;
        return n;
    }
};

TEST_F(StoryEndScreenTest, TheBossFallingStartsItOnce) {
    stepEndSequence(true, 1);
    EXPECT_FALSE(endSequenceActive);
    stepEndSequence(false, 0);
    EXPECT_FALSE(endSequenceActive) << "no boss, no end";
    stepEndSequence(true, 0);
    EXPECT_TRUE(endSequenceActive);
    EXPECT_EQ(endSequenceFrames, 1);
    // The starting call already counted as frame 1, so ten more give 11.
    for (int i = 0; i < 10; ++i) stepEndSequence(true, -3);
    EXPECT_EQ(endSequenceFrames, 11) << "a boss still below 1 does not restart it";
}

TEST_F(StoryEndScreenTest, Timeline) {
    struct Case {
        int n;
        bool veil;
        int glyphs;  // drawn glyphs; -1: some
        int lineY;   // top of a line drawn, relative to the view's middle; -999 none checked
    };
    // Most entries come in pairs around a change, such as 480 and 481. Keep them in rising order,
    // as one sequence runs through the whole table.
    const Case cases[] = {
        {1, false, 0, -999},   {239, false, 0, -999}, {240, true, 4, 0},  // "end?"
        // the four sentences of the closing message, the first two broken in
        // two: six lines 33 apart
        {480, true, 4, 0},     {481, true, -1, 165},
        {1200, true, -1, 165}, {1201, true, -1, 0},                       // the first credit page
        {2100, true, -1, 0},                                              // the last
        {2101, true, -1, -96},                                            // the thanks
        {2700, true, -1, 88},  {2701, true, -1, 0},                       // the closing line
        {3000, true, -1, 0},
    };
    for (const Case& c : cases) {
        runTo(c.n);
        EXPECT_EQ(veiled(), c.veil) << c.n;
        if (c.glyphs >= 0) {
            EXPECT_EQ(glyphCount(), c.glyphs) << c.n;
        } else {
            // More than 5 tells the text pages from the four glyphs of "end?".
            EXPECT_GT(glyphCount(), 5) << c.n;
        }
        // 2360 is the view's middle row, 2000 + 720 / 2; the thanks at -96 are looked up at 2264.
        if (c.lineY != -999) EXPECT_FALSE(glyphsAt(2360 + c.lineY).empty()) << c.n;
        EXPECT_EQ(gameScreen, SCREEN_PLAY) << c.n;
    }
}

// The bars are fully in by the time the veil falls (so the head-up display,
// which fades with them, is gone), and stay in until the title menu.
TEST_F(StoryEndScreenTest, TheBarsAreInWhenTheVeilFalls) {
    letterbox = 0;
    introTimer = 0;
    heldShift = joyShift = false;
    // Indexed by frame number; the extra last slot takes the step that ends the sequence, when
    // endSequenceActive is already false.
    float seen[END_LAST_FRAME + 2] = {};
    while (gameScreen == SCREEN_PLAY) {
        stepEndSequence(true, 0);
        seen[endSequenceActive ? endSequenceFrames : END_LAST_FRAME + 1] = letterbox;
        updateLetterbox();
    }
    EXPECT_EQ(seen[END_QUESTION_FROM - 16], 0) << "play goes on without bars";
    for (int n = END_QUESTION_FROM; n <= END_LAST_FRAME; ++n) ASSERT_EQ(seen[n], 15) << n;
    // The loop calls updateLetterbox once more after the ending step, so 15 has already dropped by
    // one.
    EXPECT_EQ(letterbox, 14) << "back on the menu the bars go";
    letterbox = 0;
}

TEST_F(StoryEndScreenTest, FiveCreditPagesOfThreeSecondsEach) {
    std::vector<int> counts;
    // Pages start at 1201, 1381, 1561, 1741 and 1921; the last one ends at 2100.
    for (int n = 1201; n <= 2100; n += 180) {
        runTo(n);
        int first = glyphCount();
        runTo(n + 179);
        EXPECT_EQ(glyphCount(), first) << "one page for 180 frames from " << n;
        counts.push_back(first);
    }
    ASSERT_EQ(counts.size(), 5u);
    EXPECT_NE(counts[0], counts[4]);
}

TEST_F(StoryEndScreenTest, Frame3001ReturnsToTheTitle) {
    // Set beforehand so that the check below proves the return to the menu clears it.
    fadeInActive = true;
    runTo(3000);
    EXPECT_TRUE(endSequenceActive);
    runTo(3001);
    EXPECT_FALSE(endSequenceActive);
    EXPECT_EQ(gameScreen, SCREEN_MENU);
    EXPECT_FALSE(fadeInActive);
    EXPECT_TRUE(glRecord.primitives.empty());
    EXPECT_EQ(musicFadeState, 1);
    EXPECT_EQ(musicNext, musicMenu);
}

TEST_F(StoryEndScreenTest, CountsOnlyInLocationSeven) {
    endSequenceActive = true;
    endSequenceFrames = 100;
    locationIndex = 6;
    runEndSequence();
    EXPECT_EQ(endSequenceFrames, 100);
    locationIndex = 7;
    // A sequence already under way goes on without a boss; one is needed only to start it.
    bossCount = 0;
    runEndSequence();
    EXPECT_EQ(endSequenceFrames, 101);
}

TEST_F(StoryEndScreenTest, ClosingMessageInBothLanguages) {
    runTo(600);
    std::vector<RecordedPrimitive> first = glyphsAt(2360);
    ASSERT_FALSE(first.empty());
    EXPECT_DOUBLE_EQ(first[0].vertices[0].x, 5000 + 64) << "left-aligned at 64, from the z of zedera";
    EXPECT_EQ(first[0].texture, fontEnglish);
    // Switching in mid-sequence shows that the language is looked up on each step, not fixed at
    // the start.
    language = "russian";
    resetGlRecord();
    stepEndSequence(true, 0);
    std::vector<RecordedPrimitive> last = glyphsAt(2360 + 165);  // the sixth line
    EXPECT_EQ(static_cast<int>(last.size()), drawableGlyphs(cp1251("спасибо, что поддержали нас!)")));
}

}  // namespace
