/*
 * Drives the town's quest window and the quest bookkeeping behind it through shared globals: the
 * offered quest, the active one, its progress and the gold. A test sets those globals, runs a
 * window frame with or without a click, then reads back the globals or the recorded drawing. The
 * left button has two meanings: it takes the offer when no quest is active, and hands in the
 * active quest once its target is reached. Rules that need no window, such as counting progress
 * and building the log line, are called directly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <string>

#include "platform/system.h"
#include "town_support.h"

namespace {

class TownQuestsTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetTownState();
        // Opened after the reset, because the reset closes both town windows; in the other order
        // the clicks would reach a closed window.
        questWindowOpen = true;
    }

    static constexpr double cx = 640, cy = 360;

    // The press is cleared after the frame, so a later window run in the same test does not see
    // the click a second time.
    static void frameWithClick(double x, double y) {
        clickAt(x, y);
        runQuestWindow();
        mouseClick = 0;
    }
    static void clickLeftButton() { frameWithClick(cx - 180, cy + 238); }
    static void clickCancel() { frameWithClick(cx + 180, cy + 238); }
};

TEST_F(TownQuestsTest, AcceptTakesTheOfferedQuestAndCloses) {
    questOffered = 2;
    clickLeftButton();
    EXPECT_EQ(activeQuest, 2);
    EXPECT_EQ(questProgress, 0);
    EXPECT_FALSE(questWindowOpen);
}

TEST_F(TownQuestsTest, TheLeftButtonHandsInOnlyAtTheTarget) {
    struct Case {
        int quest, progress;
        bool handedIn;
        int paid;
    } cases[] = {
        {0, 29, false, 0}, {0, 30, true, 60}, {0, 35, true, 60},  {1, 99, false, 0}, {1, 100, true, 40},
        {2, 9, false, 0},  {2, 10, true, 20}, {3, 10, true, 20},  {3, 0, false, 0},
    };
    for (const Case& c : cases) {
        // A hand-in changes the gold, the quest and the offer, so each case starts again from the
        // full reset.
        SetUp();
        // Starting from 7 instead of 0 shows that the reward is added to the purse: quest 0 at 30
        // must end with 67. Overshooting the target, 35 of 30, still pays 60.
        gold = 7;
        activeQuest = c.quest;
        // The offer starts equal to the active quest, so the later check for a different offer
        // passes only if the hand-in really drew a new one.
        questOffered = c.quest;
        questProgress = c.progress;
        clickLeftButton();
        if (c.handedIn) {
            EXPECT_EQ(gold, 7 + c.paid) << c.quest << " at " << c.progress;
            EXPECT_EQ(questProgress, 0) << c.quest;
            EXPECT_EQ(activeQuest, QUEST_NONE) << c.quest << ": the same click does not accept the new offer";
            EXPECT_NE(questOffered, c.quest) << c.quest;
        } else {
            EXPECT_EQ(gold, 7) << c.quest << " at " << c.progress;
            EXPECT_EQ(questProgress, c.progress) << c.quest;
            EXPECT_EQ(activeQuest, c.quest) << c.quest;
        }
        EXPECT_TRUE(questWindowOpen) << c.quest << " at " << c.progress;
    }
}

TEST_F(TownQuestsTest, AHandInNeverOffersTheSameQuestAgain) {
    for (int quest = 0; quest < QUEST_COUNT; ++quest) {
        std::set<int> offers;
        for (int seed = 0; seed < 200; ++seed) {
            srand(seed);
            // Handing in clears the active quest and its progress, so both are set up again for
            // each seed.
            activeQuest = quest;
            questProgress = questTarget[quest];
            handInQuest();
            offers.insert(questOffered);
        }
        EXPECT_EQ(offers.count(quest), 0u) << quest;
        // Three different offers must turn up over the 200 seeds, which also catches a draw that
        // avoids the finished quest but sticks to one replacement.
        EXPECT_EQ(offers.size(), 3u) << quest;
    }
}

TEST_F(TownQuestsTest, CancelClosesButNeverAbandons) {
    activeQuest = 1;
    questProgress = 12;
    clickCancel();
    EXPECT_FALSE(questWindowOpen);
    EXPECT_EQ(activeQuest, 1);
    EXPECT_EQ(questProgress, 12);

    // The first cancel closed the window, so it is reopened to try the button with no quest
    // active.
    questWindowOpen = true;
    activeQuest = QUEST_NONE;
    clickCancel();
    EXPECT_FALSE(questWindowOpen);
    EXPECT_EQ(activeQuest, QUEST_NONE);
}

TEST_F(TownQuestsTest, ButtonsRespondOnlyInsideTheirBoxes) {
    questOffered = 1;
    frameWithClick(cx - 79, cy + 238);   // just right of the left box
    frameWithClick(cx - 180, cy + 213);  // just above it
    frameWithClick(cx + 79, cy + 238);   // just left of the cancel box
    // One check covers the three misses: a hit on the left button would have made quest 1 active,
    // and a hit on cancel would have closed the window.
    EXPECT_EQ(activeQuest, QUEST_NONE);
    EXPECT_TRUE(questWindowOpen);
    // This is the point (360, 622), so the left and bottom edges count as inside, while x 561 was
    // already outside on the right.
    frameWithClick(cx - 280, cy + 262);  // the corner belongs to it
    EXPECT_EQ(activeQuest, 1);
}

TEST_F(TownQuestsTest, TheShownQuestWindowKeepsTheShopClosed) {
    shopOpen = true;
    runQuestWindow();
    EXPECT_FALSE(shopOpen);
}

TEST_F(TownQuestsTest, ProgressCountsOnlyForTheActiveQuest) {
    activeQuest = 2;
    addQuestProgress(QUEST_COMBO_LLJ, 1);
    addQuestProgress(QUEST_COMBO_JJL, 1);
    addQuestProgress(QUEST_KILLS, 1);
    EXPECT_EQ(questProgress, 1);
    activeQuest = QUEST_NONE;
    // With no active quest the call must leave the old count alone, so it stays at 1.
    addQuestProgress(QUEST_KILLS, 1);
    EXPECT_EQ(questProgress, 1);
}

// Gold from a scroll counts for the gold quest only, and the purse gets it
// either way.
TEST_F(TownQuestsTest, ScrollGoldCountsOnlyForTheGoldQuest) {
    for (int quest : {QUEST_KILLS, QUEST_SCROLL_GOLD, QUEST_NONE}) {
        activeQuest = quest;
        int found = 0;
        // Tries seeds until a scroll happens to give gold. Purse and progress are zeroed before
        // each roll, so afterwards the purse holds just that scroll's amount.
        for (int seed = 0; seed < 50 && found == 0; ++seed) {
            srand(seed);
            gold = 0;
            questProgress = 0;
            rollReward(0, 1, 1);
            if (rewardText[0].rfind("gold ", 0) == 0) found = gold;
        }
        // Without this guard a run in which no seed gave gold would compare 0 with 0 and pass.
        ASSERT_GT(found, 0);
        EXPECT_EQ(questProgress, quest == QUEST_SCROLL_GOLD ? found : 0) << quest;
    }
}

TEST_F(TownQuestsTest, TheLogLinesJoinTheirPiecesExactly) {
    struct Case {
        const char* language;
        int quest, progress;
        const char* line;  // UTF-8
    } cases[] = {
        {"english", 0, 29, "defeat 29/30 enemies"},
        {"english", 1, 5, "get 5/100 gold from scrolls"},
        {"english", 2, 0, "use l+l+j 0/10 times"},
        {"english", 3, 12, "use j+j+l 12/10 times"},
        {"russian", 0, 3, "убить 3/30 врагов"},
        {"russian", 1, 40, "заработать бонусами 40/100 золота"},
        {"russian", 2, 1, "использовать комбо l+l+j 1/10 раз"},
        {"russian", 3, 9, "использовать комбо j+j+l 9/10 раз"},
    };
    for (const Case& c : cases) {
        language = c.language;
        // The table is written in UTF-8 but the log line comes back in code page 1251, hence the
        // conversion. The 12/10 case shows that progress is not capped at the target.
        EXPECT_EQ(questLogLine(c.quest, c.progress), cp1251(c.line)) << c.line;
    }
    EXPECT_EQ(questLogLine(QUEST_NONE, 3), "");
    language = "english";
}

TEST_F(TownQuestsTest, TheLogShowsOnlyWithAnActiveQuestAndTheWindowClosed) {
    questWindowOpen = false;
    runQuestWindow();
    EXPECT_TRUE(glRecord.primitives.empty()) << "no quest, no log";
    activeQuest = 0;
    questProgress = 4;
    runQuestWindow();
    // first its plate, running off the screen's left and bottom edges under
    // the words; then "quest" and "defeat 4/30 enemies" on the bottom-left lines
    ASSERT_FALSE(glRecord.primitives.empty());
    const RecordedPrimitive& plate = glRecord.primitives.front();
    ASSERT_EQ(plate.vertices.size(), 4u);
    double plateLeft = 1e9, plateTop = 1e9, plateBottom = -1e9;
    for (const RecordedVertex& v : plate.vertices) {
        plateLeft = std::min<double>(plateLeft, v.x);
        plateTop = std::min<double>(plateTop, v.y);
        plateBottom = std::max<double>(plateBottom, v.y);
    }
    EXPECT_LT(plateLeft, 0);
    EXPECT_GE(plateBottom, screenHeight);
    double headerY = 0, lineY = 0;
    int header = 0, line = 0;
    // Starts at 1 to skip the plate. The first glyph fixes the header's height; glyphs at that
    // same y count as header and the others as the quest line.
    for (size_t i = 1; i < glRecord.primitives.size(); ++i) {
        const RecordedPrimitive& p = glRecord.primitives[i];
        ASSERT_FALSE(p.vertices.empty());
        EXPECT_GT(p.vertices[0].y, plateTop) << "every word on the plate";
        if (p.vertices[0].x < 4) ADD_FAILURE() << "left of the margin";
        double y = p.vertices[0].y;
        if (header == 0 || y == headerY) headerY = y, ++header;
        else lineY = y, ++line;
    }
    EXPECT_EQ(header, 5);
    // Spaces draw nothing, so "defeat 4/30 enemies" gives 6 + 4 + 7 = 17 glyphs, as "quest" gives
    // 5.
    EXPECT_EQ(line, 17);
    EXPECT_EQ(lineY - headerY, 20);
    resetGlRecord();
    questWindowOpen = true;
    runQuestWindow();
    // with the window shown the log moves out of the way
    for (const RecordedPrimitive& p : glRecord.primitives)
        if (p.vertices[0].x < 100 && p.vertices[0].y > 600) ADD_FAILURE() << "log drawn under the window";
}

}  // namespace
