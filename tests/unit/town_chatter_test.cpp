/*
 * Checks how the town's characters talk: who answers F and from how far, how long a line lasts,
 * and which window opens when it ends. The tests place characters and the heroine through the
 * global arrays, then run runNpcChatter and drawChatterText once for each frame, in that order.
 * The speaker, the chosen line and the frames left are shared globals that carry the talk from one
 * frame to the next. Drawings are judged from the recorded primitives, which pile up until
 * resetGlRecord clears them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>

#include "platform/system.h"
#include "render/text.h"
#include "story/story.h"
#include "town_support.h"

namespace {

// Every strip is 48 × 24 here, so a frame is 48 / frames wide and a
// character stands 96 pixels tall, its drawn centre 48 below its position.
class TownChatterTest : public ::testing::Test {
protected:
    // Some tests also call this between their own cases, to start each from an empty town with the
    // clock at 0.
    void SetUp() override {
        resetTownState();
        setStandinTextureSize(48, 24);
        frameCounter = 0;
    }
    void TearDown() override {
        setStandinTextureSize(64, 64);
        heldF = false;
    }

    // Slots are numbered from 1 and the arrays from 0, hence the subtraction here and in the
    // helpers below. The width is in strip pixels; on screen a frame is four times as wide.
    static float frameWidth(int slot) { return 48.0f / npcFrameCount[slot - 1]; }

    // The position is the top left corner of the drawn character, not its middle.
    static void place(int slot, int x, int y) {
        npcPresent[slot - 1] = true;
        npcX[slot - 1] = x;
        npcY[slot - 1] = y;
    }
    // Puts the heroine's body centre at (x, y).
    static void heroineAt(float x, float y) {
        player.bodyWidth = 32;
        player.bodyHeight = 96;
        // Half of the 32 × 96 body is taken off the centre. The casts drop fractions, so exact
        // distances need whole coordinates.
        player.bodyLeft = static_cast<int>(x - 16);
        player.bodyTop = static_cast<int>(y - 48);
    }
    static void heroineBeside(int slot) {
        // Puts her on the middle of the drawn character: at four times the size, half the width is
        // 2 frame widths and half of the height of 96 is 48. The distance is then about 0.
        heroineAt(npcX[slot - 1] + 2 * frameWidth(slot), npcY[slot - 1] + 48.0f);
    }

    // The chatter step and, after the characters, the drawing of its texts.
    static void frames(int n, bool f) {
        // F stays down for all n frames and is released afterwards, so a press of chosen length is
        // one call with true followed by one with false.
        heldF = f;
        for (int k = 0; k < n; ++k) {
            runNpcChatter();
            drawChatterText();
        }
        heldF = false;
    }

    // Counts everything since the last resetGlRecord, over several frames if the caller ran
    // several.
    static int fontQuads() {
        int n = 0;
        for (const RecordedPrimitive& p : glRecord.primitives)
            if (p.texture == fontEnglish || p.texture == fontRussian || p.texture == fontSigns ||
                p.texture == fontDigits)
                ++n;
        return n;
    }
};

TEST_F(TownChatterTest, ABriefPressNearTheMerchantTalksThenOpensTheShop) {
    place(3, 1000, 1000);
    heroineBeside(3);
    frames(1, true);
    EXPECT_EQ(chatterSpeaker, 3);
    // The frame that starts the line already uses up one of its 180.
    EXPECT_EQ(chatterFrames, 179);
    EXPECT_LT(chatterLine, 5);
    // These frames bring the counter to 0, but the window opens only on the step that finds it at
    // 0, which is the 181st.
    frames(179, false);
    EXPECT_EQ(chatterFrames, 0);
    EXPECT_FALSE(shopOpen) << "the line is shown for 180 frames";
    frames(1, false);
    EXPECT_TRUE(shopOpen);
    EXPECT_EQ(chatterSpeaker, 0);
    EXPECT_FALSE(questWindowOpen);
}

TEST_F(TownChatterTest, HoldingFAtTheEndStartsAnotherLineAndKeepsTheShopShut) {
    place(3, 1000, 1000);
    heroineBeside(3);
    // The first line uses frames 1 to 180; frame 181 finds F still down and begins the next one,
    // leaving 179.
    frames(181, true);
    EXPECT_FALSE(shopOpen);
    EXPECT_EQ(chatterSpeaker, 3);
    EXPECT_EQ(chatterFrames, 179) << "the second line started at once";
    frames(119, true);
    // 179 - 119 - 60 = 0, so the second line runs out with F released and the following frame
    // opens the shop. What counts is the key at the end, not earlier in the line.
    frames(60, false);
    EXPECT_FALSE(shopOpen);
    frames(1, false);
    EXPECT_TRUE(shopOpen) << "the first line to end with F up opens it";
}

TEST_F(TownChatterTest, WalkingAwayDoesNotCutALineShort) {
    place(4, 1000, 1000);
    heroineBeside(4);
    frames(1, true);
    heroineAt(9000, 1000);
    // Clears what the first frame drew, so that the quads counted below come from the time after
    // she left.
    resetGlRecord();
    frames(119, false);
    EXPECT_GT(fontQuads(), 0) << "the line is still drawn";
    EXPECT_FALSE(questWindowOpen);
    frames(1, false);
    EXPECT_TRUE(questWindowOpen) << "the quest giver's 120 frames";
    EXPECT_FALSE(shopOpen);
}

TEST_F(TownChatterTest, ReachIs480PixelsFromTheHeroinesCentre) {
    struct Case {
        float dx, dy;
        // The reach is a circle with its edge included: 288² + 384² = 230400 = 480², while 289 in
        // place of 288 lies just outside. A square reach would let the last case through.
        bool talks;
    } cases[] = {{480, 0, true}, {481, 0, false}, {0, -480, true}, {288, 384, true}, {289, 384, false}};
    for (const Case& c : cases) {
        SetUp();
        place(2, 500, 500);
        float cx = 500 + 2 * frameWidth(2), cy = 548;
        heroineAt(cx + c.dx, cy + c.dy);
        frames(1, true);
        EXPECT_EQ(chatterSpeaker, c.talks ? 2 : 0) << c.dx << ", " << c.dy;
        EXPECT_EQ(chatterFrames, c.talks ? 239 : 0) << c.dx << ", " << c.dy;
    }
}

TEST_F(TownChatterTest, EachSlotHasItsTalkTimeAndLines) {
    for (int slot = 1; slot <= 4; ++slot) {
        std::set<int> lines;
        for (int seed = 0; seed < 100; ++seed) {
            SetUp();
            srand(seed);
            // Predicts the line by making the same draw from the same seed. It holds as long as
            // choosing the line is the first use of rand() after the second srand, so another
            // random draw placed before it would break this test.
            int expected = rand() % npcLineCount[slot - 1];
            srand(seed);
            place(slot, 200, 200);
            heroineBeside(slot);
            frames(1, true);
            ASSERT_EQ(chatterSpeaker, slot);
            EXPECT_EQ(chatterLine, expected);
            EXPECT_EQ(chatterFrames, npcTalkFrames[slot - 1] - 1);
            lines.insert(chatterLine);
        }
        // A hundred seeds have to bring up every line of the slot at least once, so none is out of
        // reach of the draw.
        EXPECT_EQ(static_cast<int>(lines.size()), npcLineCount[slot - 1]) << slot;
    }
    EXPECT_EQ(npcTalkFrames[0], 180);
    EXPECT_EQ(npcTalkFrames[1], 240);
    EXPECT_EQ(npcTalkFrames[2], 180);
    EXPECT_EQ(npcTalkFrames[3], 120);
}

TEST_F(TownChatterTest, TheLaterSlotInReachBecomesTheSpeaker) {
    place(3, 1000, 1000);
    place(4, 1100, 1000);
    heroineBeside(3);
    // Slot 3 is handled first and sets the line and its 180 frames. Slot 4, also in reach, then
    // takes over as the speaker without restarting the time, so its own 120 do not apply.
    frames(1, true);
    EXPECT_EQ(chatterSpeaker, 4);
    EXPECT_EQ(chatterFrames, 179) << "the merchant started the line";
    frames(200, false);
    EXPECT_TRUE(questWindowOpen);
    EXPECT_FALSE(shopOpen);
}

TEST_F(TownChatterTest, ALineNumberBeyondTheSpeakersLinesShowsNothing) {
    // the merchant's five lines against the quest giver's two
    EXPECT_STREQ(chatterText(4, 4), "");
    EXPECT_STREQ(chatterText(4, 2), "");
    EXPECT_STRNE(chatterText(4, 1), "");
    EXPECT_STREQ(chatterText(0, 0), "");
    EXPECT_STREQ(chatterText(5, 0), "");
}

TEST_F(TownChatterTest, WithNobodyPresentFDoesNothing) {
    heroineAt(100, 100);
    frames(10, true);
    EXPECT_EQ(chatterSpeaker, 0);
    EXPECT_EQ(chatterFrames, 0);
    EXPECT_TRUE(glRecord.primitives.empty());
}

TEST_F(TownChatterTest, TheHintShowsInReachWhileNobodyTalks) {
    place(1, 1000, 1000);
    heroineBeside(1);
    frames(1, false);
    EXPECT_EQ(fontQuads(), 1) << "the f hint";
    // About 1000 pixels away, well past the reach of 480.
    heroineAt(2000, 1000);
    resetGlRecord();
    frames(1, false);
    EXPECT_EQ(fontQuads(), 0);
}

// The chatter step draws only the characters; their words come later in the
// frame, over whoever stands in front, each on a dark plate that holds every
// glyph of it.
TEST_F(TownChatterTest, WordsAreDrawnLaterOnAPlateAroundThem) {
    place(3, 1000, 1000);
    heroineBeside(3);
    frames(1, true);  // the line starts (the hint shows on this frame too)
    resetGlRecord();
    // The two steps are called apart here, not through frames(), so that the drawings of each can
    // be judged alone.
    runNpcChatter();
    EXPECT_EQ(fontQuads(), 0) << "nothing to read under the characters";
    ASSERT_GT(chatterFrames, 0);
    resetGlRecord();
    drawChatterText();
    EXPECT_GT(fontQuads(), 10);
    ASSERT_GE(glRecord.primitives.size(), 3u);
    // The order of drawing is part of the check: the plate is the second primitive and the glyphs
    // follow from index 2. Corners 0 and 2 are read as top left and bottom right.
    const RecordedPrimitive& plate = glRecord.primitives[1];
    EXPECT_FALSE(plate.textured);
    EXPECT_LT(plate.r + plate.g + plate.b, 0.5f) << "dark";
    EXPECT_GE(plate.a, 0.8f);
    for (size_t i = 2; i < glRecord.primitives.size(); ++i) {
        const RecordedPrimitive& g = glRecord.primitives[i];
        ASSERT_TRUE(g.textured);
        EXPECT_GE(g.vertices[0].x, plate.vertices[0].x);
        EXPECT_LE(g.vertices[2].x, plate.vertices[2].x);
        EXPECT_GE(g.vertices[0].y, plate.vertices[0].y);
        EXPECT_LE(g.vertices[2].y, plate.vertices[2].y);
    }
}

TEST_F(TownChatterTest, StripsCycleThroughTheirShownFrames) {
    // Each row gives the clock and the frame expected, mostly in pairs around the wrap. For the
    // craftsman 31 / 8 = 3 is the last frame and 32 / 8 = 4 wraps to 0. The bard's cycle leaves
    // out frame 0: 69 / 10 = 6 gives 1 + 6 = 7, and at 70 it is back at 1.
    struct Case {
        int slot, clock, frame;
    } cases[] = {
        {1, 0, 1},  {1, 69, 7}, {1, 70, 1},   // bard: 1..7, 10 frames each
        {2, 0, 0},  {2, 31, 3}, {2, 32, 0},   // craftsman: 0..3, 8 each
        {3, 47, 5}, {3, 48, 0},               // merchant: 0..5, 8 each
        {4, 35, 2}, {4, 36, 0},               // quest giver: 0..2, 12 each
    };
    for (const Case& c : cases) {
        SetUp();
        place(c.slot, 300, 400);
        // Far out of reach, so no hint is drawn and the character is the only primitive in the
        // record.
        heroineAt(5000, 5000);
        frameCounter = c.clock;
        frames(1, false);
        ASSERT_EQ(glRecord.primitives.size(), 1u) << c.slot;
        const RecordedPrimitive& p = glRecord.primitives[0];
        double left = 1e9, top = 1e9, right = -1e9, bottom = -1e9, s0 = 1e9;
        for (const RecordedVertex& v : p.vertices) {
            left = std::min(left, v.x), right = std::max(right, v.x);
            top = std::min(top, v.y), bottom = std::max(bottom, v.y);
            s0 = std::min(s0, static_cast<double>(v.s));
        }
        EXPECT_EQ(left, 300);
        EXPECT_EQ(top, 400);
        EXPECT_FLOAT_EQ(right - left, 4 * frameWidth(c.slot)) << c.slot;
        EXPECT_EQ(bottom - top, 96);
        // The left texture edge is the frame divided by the frames in the strip, so the product
        // gives the frame back; lround removes the float error.
        EXPECT_EQ(static_cast<int>(std::lround(s0 * npcFrameCount[c.slot - 1])), c.frame)
            << "slot " << c.slot << " at " << c.clock;
    }
    frameCounter = 0;
}

TEST_F(TownChatterTest, TheWindowOpenedLastIsTheOneShown) {
    place(3, 1000, 1000);
    place(4, 3000, 1000);
    // Opened by hand, so that the merchant's line has a window to replace when the shop opens.
    questWindowOpen = true;
    heroineBeside(3);
    frames(1, true);
    frames(180, false);
    EXPECT_TRUE(shopOpen);
    EXPECT_FALSE(questWindowOpen);
    // Runs both windows in the same frame, to show that neither step closes the shop again.
    runQuestWindow();
    runShopWindow();
    EXPECT_TRUE(shopOpen);

    heroineBeside(4);
    frames(1, true);
    frames(120, false);
    EXPECT_TRUE(questWindowOpen);
    EXPECT_FALSE(shopOpen);
}

TEST_F(TownChatterTest, TheTrickyLinesKeepTheirBytes) {
    struct Case {
        int slot, line;
        const char* russian;  // UTF-8
    } cases[] = {
        {1, 1, "нет, я не продаю свою лютню... а сколько ты предлагаешь? "},
        {1, 2, "(напевает) слишком за-ня-таааа, чтобы го-во-риииить..."},
        {2, 2, "лицензия? ха! седина и опыт - моя лицензия."},
        {2, 3, "эх, моя спина... "},
        {3, 4, "скидку не предлагаю - сегодня и так распродажа! "},
    };
    language = "russian";
    // Compares byte for byte after the conversion from UTF-8, so the spaces at the end of some
    // lines are part of what is kept.
    for (const Case& c : cases) EXPECT_STREQ(chatterText(c.slot, c.line), cp1251(c.russian)) << c.slot << c.line;
    // Back to English for the two checks below and for later tests, since this fixture's TearDown
    // does not reset the language.
    language = "english";
    EXPECT_STREQ(chatterText(1, 2), "(singing)i-am-too busy to talk with you. ");
    EXPECT_STREQ(chatterText(4, 0), "i got a job for you.");
}

}  // namespace
