/*
 * Checks what a level start selects, measures and clears, and how the end of a story scene asks
 * for one. The fixture's start sets the location index, raises the request and runs it at once;
 * that reads the map file and turns its bounds into world pixels but leaves the objects as raw
 * records. A separate instantiation step then builds solid cells, torches, chests and enemies from
 * them. The state lives in globals shared by the whole test program, so the fixture resets it
 * around each test.
 */
#include <gtest/gtest.h>

#include "app/level_start.h"
#include "core/music.h"
#include "core/screen.h"
#include "core/settings.h"
#include "enemies/enemy.h"
#include "fakes/fake_audio.h"
#include "rpg/rewards.h"
#include "standins/gl_record.h"
#include "world/world.h"
#include "world_support.h"

namespace {

class WorldLevelStart : public ::testing::Test {
protected:
    ScratchGameDir dir;
    void SetUp() override {
        resetGlRecord();
        fakeAudioReset();
        resetWorld();
        clearEnemyTables();
        resetRpgLevelState();
        musicForest = fakeAudioMakeStream("forest", 100000);
        musicCastle = fakeAudioMakeStream("castle", 100000);
        musicLocation7 = fakeAudioMakeStream("fuel", 100000);
        soundRain = fakeAudioMakeStream("rain", 100000);
        musicCurrent = musicNext = nullptr;
        screenWidth = 1280;
        screenHeight = 720;
        mapName.clear();
        // Each test works in a scratch folder of its own, so a catalog built from an earlier
        // folder must not be reused.
        textureCatalogBuilt = false;
        language = "english";
    }
    void TearDown() override {
        musicForest = musicCastle = musicLocation7 = soundRain = musicCurrent = musicNext = nullptr;
        rainActive = false;
        mapObjectCount = 0;
        clearEnemyTables();
        resetRpgLevelState();
    }
    void start(int location) {
        locationIndex = location;
        requestLevelStart();
        runLevelStart();
    }
};

TEST_F(WorldLevelStart, EachLocationPicksItsMusicRainAndMap) {
    struct Case {
        int location;
        AudioStream** music;
        bool rain;
    } cases[] = {
        {1, &musicForest, false}, {2, &musicForest, true},  {3, &musicForest, false},    {4, &musicCastle, false},
        {5, &musicCastle, false}, {6, &musicCastle, false}, {7, &musicLocation7, false}, {8, &musicForest, false},
    };
    // The order of the cases matters: location 3 follows the rain of location 2, so its row also
    // shows that a start stops rain that is already playing.
    for (const Case& c : cases) {
        start(c.location);
        EXPECT_EQ(mapName, "location_" + std::to_string(c.location));
        EXPECT_EQ(musicNext, *c.music) << c.location;
        EXPECT_EQ(musicFadeOutFrames, 120);
        EXPECT_EQ(musicFadeInFrames, 240);
        EXPECT_EQ(rainActive, c.rain) << c.location;
        EXPECT_EQ(fakeAudioState(soundRain)->playing, c.rain) << c.location;
        if (c.rain) EXPECT_TRUE(fakeAudioState(soundRain)->repeat);
        EXPECT_FALSE(levelStartPending);
    }
    // an index outside 1..8 changes nothing of the selection
    start(9);
    EXPECT_EQ(mapName, "location_8");
    EXPECT_EQ(musicNext, musicForest);
}

TEST_F(WorldLevelStart, BoundsBecomeWorldPixelsLessTheRightEdgeTrim) {
    std::string text = mapText({{"rock.png", -10, 0, 10, 50}, {"rock.png", 900, 600, 100, 50}});
    for (int n : {1, 4, 8}) dir.file("res/map/location_" + std::to_string(n) + ".vmp", text);
    struct Case {
        int location, right;
    } cases[] = {{1, 4000}, {4, 3488}, {8, 3872}};
    // The right edge is 900 + 100 = 1000 map units, or 4000 pixels; location 4 gives up 512 of
    // them and location 8 gives up 128. The left edge is 4 * -10 = -40 and the bottom 4 * (600 +
    // 50) = 2600.
    for (const Case& c : cases) {
        start(c.location);
        EXPECT_EQ(mapLeft, -40);
        EXPECT_EQ(mapRight, c.right) << c.location;
        EXPECT_EQ(mapBottom, 2600);
        EXPECT_EQ(mapTop, 0);
    }
    start(3);  // no file
    EXPECT_EQ(mapObjectCount, 0);
    // With no records the starting left bound of 999999 is still scaled by four, so an empty level
    // has its left edge far beyond its right.
    EXPECT_EQ(mapLeft, 3999996);
    EXPECT_EQ(mapRight, 0);
    EXPECT_EQ(mapBottom, 0);
}

TEST_F(WorldLevelStart, NothingOfThePreviousInstanceSurvives) {
    dir.file("res/map/location_5.vmp",
             mapText({{"m_spawn.png", 100, 300, 16, 16}, {"collision.png", 0, 400, 400, 48},
                      {"torch.png", 50, 300, 16, 16}, {"chest_1.png", 120, 336, 32, 64},
                      {"coffin_1.png", 160, 336, 32, 64}, {"endflag_1.png", 300, 336, 32, 64},
                      {"m_skelet.png", 200, 300, 16, 16}, {"npc3.png", 250, 336, 16, 16}}));
    start(5);
    EXPECT_TRUE(levelObjectsPending);
    runInstantiationBlock();
    EXPECT_FALSE(levelObjectsPending);
    // Only the end flag stays a map object; the other seven markers are consumed.
    EXPECT_EQ(mapObjectCount, 1);
    EXPECT_TRUE(isSolidAt(100, 1700));
    EXPECT_EQ(torchCount, 1);
    EXPECT_EQ(chestCount, 1);
    EXPECT_EQ(skeletonCount, 1);
    EXPECT_TRUE(npcPresent[2]);
    nearEndFlag = true;
    player.dead = true;

    start(5);
    EXPECT_FALSE(isSolidAt(100, 1700)) << "the cells wait for the new instance";
    EXPECT_EQ(torchCount, 0);
    EXPECT_EQ(chestCount, 0);
    EXPECT_EQ(skeletonCount, 0);
    EXPECT_EQ(coffinX, 0);
    EXPECT_FALSE(npcPresent[2]);
    EXPECT_FALSE(nearEndFlag);
    EXPECT_FALSE(player.dead);
    // The file is read afresh, so all eight raw records are back until the next instantiation.
    EXPECT_EQ(mapObjectCount, 8);
    runInstantiationBlock();
    EXPECT_TRUE(isSolidAt(100, 1700));
    EXPECT_EQ(torchCount, 1);
}

TEST_F(WorldLevelStart, TheEndOfAStorySceneEntersLevelPlay) {
    struct Case {
        int location;
        const char* lang;
        float y;
    } cases[] = {{2, "english", 1000}, {2, "russian", 3600}, {4, "english", 3600}};
    for (const Case& c : cases) {
        language = c.lang;
        gameScreen = SCREEN_MENU;
        storySceneOpen = locationMapOpen = storyFadeOut = true;
        fadeInActive = false;
        // The request flags are lowered first, so finding them raised shows that the call did it.
        // The level start itself is still waiting when they are checked.
        levelStartPending = levelObjectsPending = rewardsPending = false;
        player.x = player.y = 5;
        player.facing = 1;
        player.comboState = 3;
        locationIndex = c.location;
        startLocationFromScene();
        EXPECT_EQ(gameScreen, SCREEN_PLAY);
        EXPECT_TRUE(levelStartPending && levelObjectsPending && rewardsPending);
        EXPECT_TRUE(fadeInActive);
        EXPECT_FALSE(storySceneOpen || locationMapOpen || storyFadeOut);
        EXPECT_FLOAT_EQ(player.x, 1600);
        EXPECT_FLOAT_EQ(player.y, c.y) << c.lang;
        EXPECT_EQ(player.facing, 0);
        EXPECT_EQ(player.comboState, 0);
        EXPECT_EQ(locationIndex, c.location);
    }
    // Nothing in this test carries the requests out, so they are withdrawn here before another
    // test can see them.
    levelStartPending = levelObjectsPending = false;
    gameScreen = SCREEN_SPLASH;
}

}  // namespace
