/*
 * Tests the random rewards and what hands them out: chests, the reward notice, the experience
 * count-up, the map points and the reward screen. The code under test works on global variables,
 * so a fixture first puts these into a known state, a test then calls a function or runs frames,
 * and the expectations read the globals back. The chest and screen fixtures extend the basic one
 * and run its SetUp before their own, because they change values that it resets. The reward screen
 * is driven frame by frame with a simulated mouse, inside a temporary folder, since its continue
 * buttons write save files under relative paths.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>
#include <unistd.h>

#include "enemies/enemy.h"
#include "render/textures.h"
#include "rpg/quests.h"
#include "rpg/rpg.h"
#include "rpg/shop.h"
#include "rpg_support.h"
#include "sound_support.h"
#include "world/map_objects.h"
#include "world/world.h"

namespace {

class RpgRewardsTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetRpgState();
        loadAllTextures();
        gold = 0;
        activeQuest = -1;
        questProgress = 0;
        // A fixed seed makes the rand() sequence the same in every run, so a test over many rolls
        // gives the same result each time.
        srand(11);
    }
};

// An item at or below the level passes if common; a rare one needs a roll under 250. Above the
// level a rare item is refused, and a common one loses 250 of the 1000 roll values per level: one
// level up passes below 750, two levels up below 500.
TEST_F(RpgRewardsTest, LootAcceptanceWeighsLevelRarityAndTheGate) {
    // catalog: 3 ring of the cleric L1 rare, 4 thief's ring L3 common,
    // 16 squire's sword L3 rare, 17 sword of the guard L4 common, 12 big russian mail L15 rare
    struct Case {
        const char* what;
        // The gate is how many levels above the heroine an item may lie. Item 17 is level 4: at
        // level 2 a gate of 1 stops at level 3 and refuses it even with roll 0, while a gate of 2
        // reaches level 4.
        int item, roll, level, gate;
        bool accepted;
    } cases[] = {
        {"a common item at the level always", 14, 999, 1, 1, true},
        {"a rare item at the level below 250", 3, 249, 1, 1, true},
        {"a rare item at the level from 250 on never", 3, 250, 1, 1, false},
        {"a rare item one level above: never", 16, 0, 2, 2, false},
        {"a common item one level above: roll 749", 4, 749, 2, 1, true},
        {"a common item one level above: roll 750", 4, 750, 2, 1, false},
        {"the scrolls' gate L + 1 cuts off L + 2", 17, 0, 2, 1, false},
        {"the chests' gate L + 2 lets L + 2 through", 17, 0, 2, 2, true},
        {"two levels above costs 500", 17, 499, 2, 2, true},
        {"two levels above costs 500, roll 500", 17, 500, 2, 2, false},
        {"far above the level", 12, 0, 1, 2, false},
        {"potions at every level", 1, 999, 9, 1, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(lootAccepted(c.item, c.roll, c.level, c.gate), c.accepted) << c.what;
}

TEST_F(RpgRewardsTest, RollsAtLevelOneStayInTheirRangesAndAreAllCredited) {
    std::set<int> golds, experiences;
    std::set<std::string> items;
    // Sums what the texts promise, to be compared at the end with the whole pending experience.
    // This also catches experience credited by a roll that announced gold or an item.
    float announcedExperience = 0;
    for (int i = 0; i < 3000; ++i) {
        int bagsBefore = 0;
        int goldBefore = gold;
        for (int b = 0; b < BAG_COUNT; ++b) bagsBefore += bagCount[b];
        float pendingBefore = pendingExperience;
        // Slot 0, a gate of 2 levels as for chests, heroine level 1. The ASSERT ends the test at
        // the first roll that gives nothing, since the text read below would then be left from an
        // earlier roll.
        ASSERT_TRUE(rollReward(0, 2, 1));
        const std::string& text = rewardText[0];
        int bagsAfter = 0;
        for (int b = 0; b < BAG_COUNT; ++b) bagsAfter += bagCount[b];
        // rfind with position 0 can match only at the start, so this is a prefix test. The text
        // decides which of the three kinds of reward has to have been credited.
        if (text.rfind("gold ", 0) == 0) {
            // "gold " has 5 characters and "experience " has 11, so the offset lands on the first
            // digit.
            int amount = atoi(text.c_str() + 5);
            golds.insert(amount);
            EXPECT_EQ(gold - goldBefore, amount);
            EXPECT_EQ(rewardIcon[0], textureOf("Res/interface/shop/gold_1.png"));
        } else if (text.rfind("experience ", 0) == 0) {
            int amount = atoi(text.c_str() + 11);
            experiences.insert(amount);
            EXPECT_FLOAT_EQ(pendingExperience - pendingBefore, amount) << "an announced amount is credited";
            announcedExperience += amount;
            EXPECT_EQ(rewardIcon[0], textureOf("Res/interface/exp.png"));
        } else {
            items.insert(text);
            int i2 = findItemByName(text);
            // Must be an ASSERT: a negative index would go on to read outside the catalog arrays
            // below.
            ASSERT_GE(i2, 0) << text;
            // Level 1 plus the gate of 2 gives 3 as the highest item level.
            EXPECT_LE(itemLevel[i2], 3) << text;
            EXPECT_EQ(bagsAfter, bagsBefore + 1);
            EXPECT_EQ(rewardIcon[0], itemTexture[i2]);
        }
    }
    // Set equality asks for both sides: no amount outside 1 to 3, and each of the three seen at
    // least once in the 3000 rolls.
    EXPECT_EQ(golds, (std::set<int>{1, 2, 3}));
    EXPECT_EQ(*experiences.begin(), 3);
    EXPECT_EQ(*experiences.rbegin(), 12);
    // Ten distinct whole numbers between 3 and 12 mean that every value of the range came up, as
    // 12 - 3 + 1 = 10.
    EXPECT_EQ(experiences.size(), 10u);
    EXPECT_TRUE(items.count("healing potion"));
    EXPECT_TRUE(items.count("thief's ring")) << "a common item two levels up passes the chests' gate";
    EXPECT_FALSE(items.count("squire's sword")) << "a rare item above the level is never accepted";
    EXPECT_FLOAT_EQ(pendingExperience, announcedExperience);
}

// Rolls that give items or experience may come before the gold, so the test also shows that they
// leave the quest's progress alone.
TEST_F(RpgRewardsTest, GoldFeedsTheGoldQuestOnly) {
    struct Case {
        int quest, progress;
    } cases[] = {{1, 1}, {0, 0}, {-1, 0}};
    for (const Case& c : cases) {
        activeQuest = c.quest;
        questProgress = 0;
        // Starting from 0 lets the loop below stop at the first gold reward, so gold then equals
        // that single amount and can be compared with the progress.
        gold = 0;
        while (gold == 0) rollReward(0, 1, 1);
        EXPECT_EQ(questProgress, c.quest == 1 ? gold : 0) << "quest " << c.quest;
    }
}

// Gold stays at 3 or less and experience at 12 or less, the same upper bounds as at level 1. This
// run uses slot 1, so the text is read from there.
TEST_F(RpgRewardsTest, ALevelBelowOneRollsLikeLevelOne) {
    for (int level : {0, -3}) {
        for (int i = 0; i < 200; ++i) {
            ASSERT_TRUE(rollReward(1, 1, level));
            const std::string& text = rewardText[1];
            if (text.rfind("gold ", 0) == 0) {
                EXPECT_LE(atoi(text.c_str() + 5), 3);
            }
            if (text.rfind("experience ", 0) == 0) {
                EXPECT_LE(atoi(text.c_str() + 11), 12);
            }
        }
    }
}

class RpgChestTest : public RpgRewardsTest {
protected:
    // a chest standing on the ground at y 1600, the heroine beside it
    void SetUp() override {
        // Goes first, because the reset replaces the whole player record and would wipe the
        // position that standAt sets.
        RpgRewardsTest::SetUp();
        // With x 640 the chest's centre lies at 704. The heroine at 404 has her body's centre at
        // 404 + 300 = 704 too, so the tests begin at distance 0.
        ASSERT_TRUE(addChest(640, 1344));
        standAt(404);
    }
    void standAt(float x) {
        setPlayerLevelSizes(player);
        player.x = x;
        player.y = 1600 - 609;  // feet on the ground
        // Published last, once sizes and position are in place, because reach is measured from the
        // body. A test that moves her goes through standAt for the same reason.
        publishBodyBox(player);
    }
    // what the heroine has been given so far
    int owned() {
        // Adds gold, the number of items and whole experience points into one figure. A level 1
        // reward raises it by at least 1, so an unchanged figure means that nothing was given.
        int n = gold;
        for (int b = 0; b < BAG_COUNT; ++b) n += bagCount[b];
        return n + static_cast<int>(pendingExperience);
    }

};

TEST_F(RpgChestTest, OpensOnceWithOneRewardAndItsNotice) {
    heldE = true;
    // Taking the requests also clears them, so this call drops whatever the set-up left and the
    // next one sees the chest's sound alone.
    takeSoundRequests();
    runChests();
    EXPECT_EQ(takeSoundRequests(), soundBit(SOUND_CHEST_OPEN));
    EXPECT_EQ(chestOpened[0], 1);
    EXPECT_EQ(rewardNoticeFrames, 120);
    EXPECT_EQ(lastRewardText, rewardText[0]);
    EXPECT_FALSE(lastRewardText.empty());
    int after = owned();
    // Text and notice are emptied by hand, so a second reward would show itself by filling them
    // again. The two runs that follow try the key still held and then the joystick button.
    rewardText[0].clear();
    rewardNoticeFrames = 0;
    runChests();
    heldE = false;
    joyE = true;
    runChests();
    EXPECT_EQ(owned(), after) << "a chest opened twice gives one reward";
    EXPECT_EQ(takeSoundRequests(), 0u) << "and creaks once";
    EXPECT_TRUE(rewardText[0].empty());
    EXPECT_EQ(rewardNoticeFrames, 0);
}

TEST_F(RpgChestTest, WithoutAPendingRewardItOnlyOpens) {
    rewardsPending = false;
    heldE = true;
    runChests();
    EXPECT_EQ(chestOpened[0], 1);
    EXPECT_EQ(owned(), 0);
    EXPECT_TRUE(rewardText[0].empty());
    EXPECT_EQ(rewardNoticeFrames, 0);
    EXPECT_TRUE(lastRewardText.empty());
}

// The distance between the centres must stay below 128. At x 404 + 127 the body's centre is 831,
// which is 127 from 704 and in reach; one pixel more is not. At x 640 her own x equals the
// chest's, yet the centres are 236 apart, so measuring from x would give a wrong answer here.
TEST_F(RpgChestTest, ReachIsMeasuredFromTheBodyToTheChestAsDrawn) {
    // the body's centre is 300 pixels right of her x; the chest's centre is x 704
    struct Case {
        float x;
        bool reach;
    } cases[] = {{404, true}, {404 + 127, true}, {404 - 127, true}, {404 + 128, false}, {640, false}, {0, false}};
    for (const Case& c : cases) {
        standAt(c.x);
        EXPECT_EQ(chestInReach(0), c.reach) << "x " << c.x;
    }
}

TEST_F(RpgChestTest, NeedsTheKeyAndReachAndAnimatesToItsLastFrame) {
    runChests();
    EXPECT_EQ(chestOpened[0], 0) << "E not held";
    standAt(404 + 200);
    heldE = true;
    runChests();
    EXPECT_EQ(chestOpened[0], 0) << "too far";
    standAt(404 + 100);
    runChests();
    EXPECT_EQ(chestOpened[0], 1);
    // Far more runs than the 28 counts needed, so a counter that did not stop would show up as a
    // larger number.
    for (int i = 0; i < 100; ++i) runChests();
    EXPECT_EQ(chestFrameCounter[0], 28) << "the counter stops on frame 7";
}

// The fixture has already added one chest, so the loop fills the remaining places. Its ASSERT also
// keeps it from running for ever if addChest refused before the table was full.
TEST_F(RpgChestTest, TheTableDropsChestsBeyondItsCapacity) {
    while (chestCount < CHEST_CAPACITY) ASSERT_TRUE(addChest(0, 0));
    EXPECT_FALSE(addChest(1, 1));
    EXPECT_EQ(chestCount, CHEST_CAPACITY);
}

TEST_F(RpgRewardsTest, NoticeWaitsForTheLetterboxThenCountsDown) {
    rewardNoticeFrames = 120;
    lastRewardText = "gold 2";
    EXPECT_TRUE(letterboxWantedByRpg());
    // One step short of 15 the notice neither draws nor counts, so none of its 120 frames is lost
    // while the letterbox is still moving in.
    letterbox = 14;
    drawRewardNotice();
    EXPECT_EQ(rewardNoticeFrames, 120);
    EXPECT_TRUE(glRecord.primitives.empty());
    letterbox = 15;
    drawRewardNotice();
    EXPECT_EQ(rewardNoticeFrames, 119);
    EXPECT_FALSE(glRecord.primitives.empty());
    rewardNoticeFrames = 0;
    EXPECT_FALSE(letterboxWantedByRpg());
    // The letterbox is a global that outlives this test, so it goes back to 0 for the ones that
    // follow.
    letterbox = 0;
}

// The rows fit a step of pending / D with D = 240 + timer: at -180 D is 60, so 120 pending gives a
// step of 2. The experience needed fits N = 100 * level * level. In the first level-up row the
// step is 1200 / 60 = 20, and 90 + 20 passes 100, so pending becomes 1200 - 20 - 10 = 1170 and
// experience restarts at 0.
TEST_F(RpgRewardsTest, CountUpArithmetic) {
    struct Case {
        const char* what;
        float timer;
        int level;
        float exp, pending;
        int levelAfter;
        float expAfter, pendingAfter, timerAfter;
    } cases[] = {
        {"the first 61 frames only wait", 60, 1, 0, 100, 1, 0, 100, 59},
        {"the timer reaches -1", 0, 1, 0, 100, 1, 0, 100, -1},
        {"D = 239 on the first counting frame", -1, 1, 0, 239, 1, 1, 238, -2},
        {"D = 60 from -180 on, and the timer stays", -180, 1, 10, 120, 1, 12, 118, -180},
        {"the last point is taken whole", -180, 1, 50, 0.75f, 1, 50.75f, 0, -180},
        {"level-up: pending - step - (N - exp)", -180, 1, 90, 1200, 2, 0, 1170, -180},
        {"level-up at level 3", -180, 3, 899, 600, 4, 0, 589, -180},
        {"a level 0 save levels up to 1", -180, 0, 0, 0, 1, 0, 0, -180},
    };
    for (const Case& c : cases) {
        expCountTimer = c.timer;
        player.level = c.level;
        playerExperience = c.exp;
        pendingExperience = c.pending;
        takeSoundRequests();
        countUpExperience();
        EXPECT_EQ(player.level, c.levelAfter) << c.what;
        EXPECT_EQ(takeSoundRequests(), c.levelAfter != c.level ? soundBit(SOUND_LEVEL_UP) : 0u) << c.what;
        EXPECT_FLOAT_EQ(playerExperience, c.expAfter) << c.what;
        // The step comes from a float division, so a small absolute tolerance is used; a relative
        // one would be of no help where 0 is expected.
        EXPECT_NEAR(pendingExperience, c.pendingAfter, 1e-3) << c.what;
        EXPECT_FLOAT_EQ(expCountTimer, c.timerAfter) << c.what;
    }
}

TEST_F(RpgRewardsTest, MapPointsOpenedByEachLocation) {
    struct Case {
        int location;
        std::set<int> open;
    } cases[] = {
        {1, {1, 2}}, {2, {1, 3}}, {3, {1, 4, 8}}, {4, {1, 5}}, {5, {1, 6}}, {6, {1, 7}}, {7, {1}}, {8, {1}},
    };
    for (const Case& c : cases) {
        // Closes the points opened by the row before. Point 1 is open after the reset, which is
        // why it is in every expected set, even for locations 7 and 8 that open nothing.
        resetRewards();
        unlockAfterLocation(c.location);
        std::set<int> open;
        for (int p = 1; p <= MAP_POINT_COUNT; ++p)
            if (mapPointAvailable[p]) open.insert(p);
        EXPECT_EQ(open, c.open) << "after location " << c.location;
    }
}

// The reward screen in a scratch folder, so its saves go nowhere else.
class RpgRewardScreenTest : public RpgRewardsTest {
protected:
    // mkdtemp replaces the six X in place, so this has to be a writable array and not a pointer to
    // a literal.
    char folder[64] = "/tmp/velmora-rewards-XXXXXX";
    char previous[4096];
    void SetUp() override {
        RpgRewardsTest::SetUp();
        ASSERT_NE(getcwd(previous, sizeof previous), nullptr);
        ASSERT_NE(mkdtemp(folder), nullptr);
        ASSERT_EQ(chdir(folder), 0);
        ASSERT_EQ(system("mkdir res"), 0);
        allEnemiesDefeated = true;
        nearEndFlag = true;
        locationIndex = 1;
        gameScreen = SCREEN_PLAY;
        storySceneOpen = false;
        // Not 0, so that a test can see the location button reset it.
        fadeFrames = 30;
        // Past the waiting frames and at the end of the timer's run, so experience counts in from
        // the first frame at the full rate.
        expCountTimer = -180;
    }
    void TearDown() override {
        // Leaves the scratch folder before deleting it; the next test would otherwise start in a
        // directory that no longer exists.
        ASSERT_EQ(chdir(previous), 0);
        std::string rm = std::string("rm -rf ") + folder;
        ASSERT_EQ(system(rm.c_str()), 0);
        allEnemiesDefeated = false;
        nearEndFlag = false;
        gameScreen = SCREEN_MENU;
        storySceneOpen = false;
    }
    // Runs one frame of the screen. Screen and world mouse positions may be equal because the
    // view's corner is at 0, 0. The drawing record is emptied first, so it holds this frame alone,
    // and the click is taken back so that it counts for a single frame.
    void frame(double x, double y, int click) {
        mouseX = mouseWorldX = x;
        mouseY = mouseWorldY = y;
        mouseClick = click;
        resetGlRecord();
        runRewardScreen();
        mouseClick = 0;
    }
    void openAllScrolls() {
        for (double x : {368.0, 640.0, 912.0}) frame(x, 360, 1);
        // Twenty frames with the mouse away from the scrolls let the last one opened finish its
        // fade.
        for (int i = 0; i < 20; ++i) frame(10, 10, 0);
    }
    void countIn() {
        // The loop can wait for exactly 0 because the last point is taken whole. The limit of 2000
        // frames turns a count that gets stuck into a failed expectation instead of a hang.
        for (int i = 0; i < 2000 && pendingExperience != 0; ++i) frame(10, 10, 0);
    }
};

TEST_F(RpgRewardScreenTest, GeneratesOnceWithTheLevelBonus) {
    frame(10, 10, 0);
    // This flag is what makes the rewards come once: the first frame clears it, and the five later
    // frames must leave texts and bags as they are.
    EXPECT_FALSE(rewardsPending);
    for (int k = 0; k < REWARD_SLOTS; ++k) EXPECT_FALSE(rewardText[k].empty()) << k;
    std::string first[3] = {rewardText[0], rewardText[1], rewardText[2]};
    int bagsAfter = bagCount[0] + bagCount[2] + bagCount[4] + bagCount[5];
    for (int i = 0; i < 5; ++i) frame(10, 10, 0);
    EXPECT_EQ(bagCount[0] + bagCount[2] + bagCount[4] + bagCount[5], bagsAfter);
    for (int k = 0; k < REWARD_SLOTS; ++k) EXPECT_EQ(rewardText[k], first[k]);
}

// Both conditions are needed, so each frame breaks one and meets the other.
TEST_F(RpgRewardScreenTest, NothingWhileEnemiesLiveOrAwayFromTheFlag) {
    allEnemiesDefeated = false;
    frame(10, 10, 0);
    nearEndFlag = false;
    allEnemiesDefeated = true;
    frame(10, 10, 0);
    EXPECT_TRUE(rewardsPending);
    EXPECT_TRUE(glRecord.primitives.empty());
}

TEST_F(RpgRewardScreenTest, AClickOpensAScrollAtOnceAndItFadesIn20Frames) {
    frame(640, 360, 0);
    EXPECT_EQ(scrollHover[1], 1);
    frame(640, 360, 1);
    EXPECT_TRUE(scrollOpened[1]);
    EXPECT_FALSE(scrollOpened[0]);
    // Thirty frames are more than the fade's 20, which shows that it stops there.
    for (int i = 0; i < 30; ++i) frame(640, 360, 0);
    EXPECT_FLOAT_EQ(scrollFade[1], 20);
    EXPECT_GT(scrollPulse[1], 0);
}

TEST_F(RpgRewardScreenTest, ContinueButtonsWaitForTheScrollsAndTheCount) {
    frame(10, 10, 0);
    // Set to 0 by hand, so that closed scrolls are the one thing left to hide the buttons. Further
    // down it is the other way round: all scrolls open and 5 points pending.
    pendingExperience = 0;
    EXPECT_FALSE(continueButtonsShown()) << "scrolls closed";
    frame(368, 360, 1);
    frame(640, 360, 1);
    for (int i = 0; i < 20; ++i) frame(10, 10, 0);
    pendingExperience = 0;
    EXPECT_FALSE(continueButtonsShown()) << "one scroll still closed";
    frame(912, 360, 1);
    for (int i = 0; i < 20; ++i) frame(10, 10, 0);
    pendingExperience = 5;
    EXPECT_FALSE(continueButtonsShown()) << "experience still counting";
    frame(1200, 360, 1);
    EXPECT_EQ(locationIndex, 1) << "a hidden button does not react";
    countIn();
    EXPECT_TRUE(continueButtonsShown());
}

// Starts from location 1: the click opens point 2, moves the index on, leads to the story scene
// and writes all three save files.
TEST_F(RpgRewardScreenTest, LocationButtonUnlocksMovesOnAndSaves) {
    openAllScrolls();
    countIn();
    frame(1200, 360, 1);
    EXPECT_TRUE(mapPointAvailable[2]);
    EXPECT_EQ(locationIndex, 2);
    EXPECT_TRUE(storySceneOpen);
    EXPECT_FALSE(locationMapOpen);
    EXPECT_EQ(gameScreen, SCREEN_MENU);
    EXPECT_EQ(fadeFrames, 0);
    EXPECT_EQ(access("res/save_item.vmrs", F_OK), 0);
    EXPECT_EQ(access("res/save_loc.vmrs", F_OK), 0);
    EXPECT_EQ(access("res/save_setting_for_player.vmrs", F_OK), 0);
}

TEST_F(RpgRewardScreenTest, AfterTheBossTheButtonOnlySaves) {
    locationIndex = 7;
    openAllScrolls();
    countIn();
    frame(1200, 360, 1);
    EXPECT_EQ(locationIndex, 7);
    EXPECT_FALSE(storySceneOpen);
    EXPECT_EQ(gameScreen, SCREEN_PLAY);
    EXPECT_EQ(access("res/save_loc.vmrs", F_OK), 0);
}

TEST_F(RpgRewardScreenTest, CityButtonOnlyAfterLocationThree) {
    locationIndex = 2;
    openAllScrolls();
    countIn();
    frame(1200, 500, 1);
    EXPECT_EQ(locationIndex, 2) << "no city button after location 2";
    // Scrolls and count stay finished, so the location is all that differs between the two clicks
    // at the same place.
    locationIndex = 3;
    frame(1200, 500, 1);
    EXPECT_EQ(locationIndex, 8);
    // Going to the city still opens the next location's point, so that road is not lost.
    EXPECT_TRUE(mapPointAvailable[4]);
    EXPECT_TRUE(mapPointAvailable[MAP_POINT_CITY]);
    EXPECT_TRUE(storySceneOpen);
}

}  // namespace
