/*
 * Checks how raw map records become live level objects, and how the player's reach and key presses
 * act on those that stay. The level helper loads records and fixes the level's origin;
 * instantiateMapObjects then turns markers into cells, torches, chests, characters and enemies and
 * takes them out of the table, while the rest keep their order. As a rule a world position is four
 * times the map value less the level's origin. Interaction tests then place the player and call
 * one handler or draw step at a time.
 */
#include <gtest/gtest.h>

#include "core/input.h"
#include "enemies/enemy.h"
#include "rpg/rewards.h"
#include "standins/gl_record.h"
#include "world/world.h"
#include "world_support.h"

namespace {

class WorldObjects : public ::testing::Test {
protected:
    void SetUp() override {
        resetGlRecord();
        resetWorld();
        resetRpgLevelState();
        clearEnemyTables();
        pressedE = false;
    }
    void TearDown() override { pressedE = false; }
    // Loads records given in map units and converts the bounds the way the
    // level start does.
    void level(std::initializer_list<MapRecord> records, int worldLeft = 0, int worldTop = 0) {
        loadText(mapText(records));
        mapLeft = worldLeft;
        mapTop = worldTop;
    }
};

TEST_F(WorldObjects, TheWalkRetestsWhateverMovesIntoAFreedIndex) {
    level({{"m_spawn.png", 100, 200, 16, 16},
           {"collision.png", 0, 300, 64, 8},
           {"tree.png", 5, 5, 5, 5},
           {"torch.png", 20, 30, 16, 16},
           {"a_altar1.png", 50, 60, 16, 16},
           {"colode4_1.png", 70, 80, 48, 48}},
          -40);
    // Removing a record pulls the next one into its index, so the walk must look at that index
    // again. The spawn marker goes from 0, then the collision record from 0; the tree stays, the
    // torch goes from 1, and the altar and the well end at 1 and 2.
    instantiateMapObjects();
    ASSERT_EQ(mapObjectCount, 3);
    EXPECT_EQ(mapObjectImage[0], "tree.png");
    EXPECT_EQ(mapObjectImage[1], "a_altar1.png") << "the altar places the heroine but stays";
    EXPECT_EQ(mapObjectImage[2], "colode4_1.png");
    EXPECT_EQ(wellIndex, 2);
    // the altar came last, so it is the start that counts
    EXPECT_EQ(player.facing, 1);
    EXPECT_FLOAT_EQ(player.x, 4 * 50 + 40);
    EXPECT_FLOAT_EQ(player.y, 4 * 60 - 504);
    // The altar's bottom edge is 60 + 16 = 76 units, or 304 pixels; one and three quarters of its
    // drawn height of 64 adds 112, which puts the base line at 416.
    EXPECT_EQ(backgroundBaseY, static_cast<int>(4 * 76 + 1.75 * 4 * 16));
    EXPECT_TRUE(enemySortPending);
    // the collision object right after the spawn marker was marked as well
    // sampled from its corner (40, 1200): columns 1 to 8 of row 37 only
    EXPECT_TRUE(isSolidAt(40, 1200));
    // The box spans x 40 to 296 and y 1200 to 1232. Steps of 32 from its corner sample x at 40, 72
    // and on to 264, and 296 is already outside, so the filled cells reach from 32 to 287 and from
    // 1184 to 1215.
    EXPECT_TRUE(isSolidAt(287, 1184));
    EXPECT_FALSE(isSolidAt(288, 1200)) << "the last partial column stays empty";
    EXPECT_FALSE(isSolidAt(40, 1216)) << "and so does the last partial row";
    EXPECT_EQ(torchCount, 1);
    EXPECT_EQ(torchX[0], 120);
    EXPECT_EQ(torchY[0], 120);
}

TEST_F(WorldObjects, MarkersBecomeChestsCharactersTheCoffinAndEnemies) {
    level({{"chest_1.png", 10, 20, 32, 64},
           {"npc2.png", 30, 40, 16, 16},
           {"npc4.png", 31, 41, 16, 16},
           {"npc5.png", 32, 42, 16, 16},
           {"coffin_1.png", 50, 60, 32, 64},
           {"m_skelet.png", 900, 900, 16, 40},
           {"m_sek.png", 700, 900, 16, 16}},
          0, 100);
    instantiateMapObjects();
    ASSERT_EQ(mapObjectCount, 1);
    EXPECT_EQ(mapObjectImage[0], "npc5.png") << "only npc1 to npc4 are characters";
    ASSERT_EQ(chestCount, 1);
    EXPECT_EQ(chestX[0], 40);
    EXPECT_EQ(chestY[0], 80 - 100);
    EXPECT_FALSE(npcPresent[0]);
    EXPECT_TRUE(npcPresent[1]);
    EXPECT_EQ(npcX[1], 120);
    EXPECT_EQ(npcY[1], 60);
    EXPECT_TRUE(npcPresent[3]);
    EXPECT_EQ(coffinX, 200);
    EXPECT_EQ(coffinY, 140);
    ASSERT_EQ(skeletonCount, 1);
    EXPECT_EQ(dissenterCount, 1);
    // the enemy's height comes off its top and the level's origin is ignored
    EXPECT_FLOAT_EQ(skeletons[0].y, 2800);
    EXPECT_FLOAT_EQ(skeletons[0].x, 3600);
}

TEST_F(WorldObjects, EachEnemyMarkerCreatesItsKindWithItsCreationValues) {
    struct Case {
        const char* image;
        int kind, hp, attack;
    } cases[] = {
        // at level 3: 5L+15, 2L+1; 5L+25, 2L+1; 5L+10, int(1.5L+1); 5L+15, int(1.5L+1); the boss's fixed values
        {"m_skelet.png", ENEMY_SKELETON, 30, 7},  {"m_warrior.png", ENEMY_WARRIOR, 40, 7},
        {"m_skelet_archer.png", ENEMY_ARCHER, 25, 5}, {"m_sek.png", ENEMY_DISSENTER, 30, 5},
        {"m_boss_1.png", ENEMY_BOSS, 150, 5},
    };
    // Hit points and damage follow the player's level at instantiation, so it is set first. An odd
    // level also shows the truncation: 1.5 * 3 + 1 = 5.5 becomes 5.
    player.level = 3;
    for (const Case& c : cases) {
        clearEnemyTables();
        level({{c.image, 900, 900, 16, 40}}, -40, 100);
        ASSERT_EQ(enemyKindOfImage(c.image), c.kind) << c.image;
        instantiateMapObjects();
        EXPECT_EQ(mapObjectCount, 0) << c.image;
        ASSERT_EQ(totalEnemyCount(), 1) << c.image;
        ASSERT_EQ(*enemyCountOf(c.kind), 1) << c.image;
        const EnemyRecord& e = enemyTable(c.kind)[0];
        EXPECT_EQ(e.hp, c.hp) << c.image;
        EXPECT_EQ(e.maxHp, c.hp) << c.image;
        EXPECT_EQ(e.attackDamage, c.attack) << c.image;
        // the marker's height comes off its top, and the level's origin is not
        EXPECT_FLOAT_EQ(e.x, 3640) << c.image;
        // The left origin of -40 counts for x, 3600 + 40, but the top of 100 does not count for y,
        // which would otherwise be 2700.
        EXPECT_FLOAT_EQ(e.y, 2800) << c.image;
    }
    EXPECT_EQ(enemyKindOfImage("m_skelet"), -1);
}

TEST_F(WorldObjects, AFullTorchTableDropsTheRestOfTheTorches) {
    std::string text = std::to_string(TORCH_CAPACITY + 3) + "\n";
    for (int i = 0; i < TORCH_CAPACITY + 3; ++i)
        text += "l\ntorch.png\nn\n" + std::to_string(i) + "\n0\n16\n16\n0\n0\n0\n0\n";
    loadText(text);
    mapLeft = mapTop = 0;
    instantiateMapObjects();
    EXPECT_EQ(torchCount, TORCH_CAPACITY);
    EXPECT_EQ(torchX[TORCH_CAPACITY - 1], 4 * (TORCH_CAPACITY - 1));
    // Markers that found no room are removed too, so no torch is left behind as a map object.
    EXPECT_EQ(mapObjectCount, 0);
}

TEST_F(WorldObjects, InteractionDistances) {
    level({{"colode4_1.png", 100, 100, 48, 48}, {"deadman_1.png", 300, 100, 48, 24}, {"endflag_1.png", 500, 100, 10, 20}});
    instantiateMapObjects();
    player.hp = 50;

    // reach runs from the body's centre to the object's centre as drawn
    player.bodyWidth = 160;
    player.bodyHeight = 224;
    auto bodyCentreAt = [](float x, float y) {
        player.bodyLeft = static_cast<int>(x - 80);
        player.bodyTop = static_cast<int>(y - 112);
    };
    // the well (400, 400), 192 x 192: centre (496, 496); below 120 and only with the key
    pressedE = true;
    bodyCentreAt(496 + 120, 496);
    interactWithObject(0);
    EXPECT_FALSE(wellUsed);
    bodyCentreAt(496 + 119, 496);
    pressedE = false;
    interactWithObject(0);
    EXPECT_FALSE(wellUsed);
    pressedE = true;
    interactWithObject(0);
    EXPECT_TRUE(wellUsed);
    EXPECT_EQ(player.hp, 0);

    // the dead man (1200, 400), 192 x 96: centre (1296, 448); searched once
    bodyCentreAt(1296 + 60, 448 + 60);
    interactWithObject(1);
    EXPECT_TRUE(deadmanSearchRequest);
    EXPECT_EQ(mapObjectImage[1], "deadman_2.png");
    deadmanSearchRequest = false;
    // The key is still down and the body has not moved, so only the earlier search can keep this
    // call from asking again.
    interactWithObject(1);
    EXPECT_FALSE(deadmanSearchRequest);

    // the flag's centre (2020, 440) against the body's centre
    player.bodyHeight = 225;
    player.bodyTop = 440 - 112;
    player.bodyLeft = 2020 - 80 - 255;
    interactWithObject(2);
    EXPECT_TRUE(nearEndFlag);
    player.bodyLeft = 2020 - 80 - 256;
    interactWithObject(2);
    EXPECT_FALSE(nearEndFlag);
}

TEST_F(WorldObjects, TheCoffinPlaysItsAnimationOncePerInteraction) {
    level({{"coffin_1.png", 100, 100, 32, 64}});
    instantiateMapObjects();
    player.x = 400 + 383;
    player.y = 400;
    pressedE = true;
    drawTorchesAndCoffin();
    pressedE = false;
    EXPECT_TRUE(coffinOpening);
    EXPECT_EQ(coffinFrameCounter, 1);
    int frames = 1;
    // The key was down for the first draw only, so the animation must carry itself to its end; the
    // limit of 100 keeps a failure from looping forever. The opening draw counts as the first,
    // giving 14 * 3 = 42.
    while (coffinOpening && frames < 100) {
        drawTorchesAndCoffin();
        ++frames;
    }
    EXPECT_EQ(frames, 42) << "frame 14 of the sheet at 3 counts per frame";
    EXPECT_EQ(coffinFrameCounter, 0);

    player.x = 400 + 384;
    pressedE = true;
    drawTorchesAndCoffin();
    EXPECT_FALSE(coffinOpening);
}

TEST_F(WorldObjects, ALevelWithoutACoffinDrawsNone) {
    level({{"torch.png", 10, 10, 16, 16}});
    instantiateMapObjects();
    resetGlRecord();
    drawTorchesAndCoffin();
    EXPECT_EQ(glRecord.primitives.size(), 1u) << "only the torch";
}

TEST_F(WorldObjects, TheGhostClosesASixtiethOfTheDistanceInMapUnits) {
    level({{"ghost.png", 0, 100, 48, 48}});
    player.x = 0;
    player.y = 0;
    // The distance is measured in world pixels, 4 * 100 - 0 = 400 down, but its sixtieth is taken
    // off the map value: 100 - 6.67 = 93.33, stored as 93. Across, the target lies 512 pixels
    // right of the player, so 8.53 becomes 8.
    moveGhost(0);
    EXPECT_EQ(mapObjectX[0], 8);    // 0 − (0 − 0 − 512) / 60, truncated
    EXPECT_EQ(mapObjectY[0], 93);   // 100 − 400 / 60, truncated
}

}  // namespace
