/*
 * Steps the tables of sweeps, enemy attacks, spells and thrown heads one frame at a time and
 * checks what each step leaves behind. The tables are global parallel arrays with a count. Live
 * entries sit packed from index 0, oldest first, so an index names another entry once an older one
 * has gone. An erupting spell adds to the enemy attack table, while a thrown head takes hit points
 * from a skeleton directly.
 */
#include <GL/gl.h>

#include <cmath>

#include "player_support.h"

namespace {

class AttackTables : public ::testing::Test {
protected:
    void SetUp() override { resetHeroineWorld(); }
};

// The points sweep k has still to cover: start 100, step 32 and 4 steps left give 100, 132, 164
// and 196.
std::vector<float> coveredPoints(int k) {
    std::vector<float> points;
    for (int j = 0; j < sweepStepsLeft[k]; ++j) points.push_back(sweepX[k] + j * sweepStep[k]);
    return points;
}

// An advance moves the start one step on and takes one off the count, so the far end stays at 196
// while the nearest point drops out. Four steps last four advances, the fourth removing the entry.
TEST_F(AttackTables, ASweepShrinksFromTheAttackersSide) {
    addSweep(100, 4, 32, 5, 10);
    EXPECT_EQ(coveredPoints(0), (std::vector<float>{100, 132, 164, 196}));
    advanceSweeps();
    EXPECT_EQ(coveredPoints(0), (std::vector<float>{132, 164, 196}));
    advanceSweeps();
    advanceSweeps();
    EXPECT_EQ(sweepCount, 1);
    advanceSweeps();
    EXPECT_EQ(sweepCount, 0);
}

// Sweeps 2 and 3 have five steps to spare and still go with sweep 1. A row of hitRegistry belongs
// to a slot, so rows 1 to 3 must be zeroed, or the next sweep in such a slot would inherit the old
// marks.
TEST_F(AttackTables, AnEndingSweepEndsEveryYoungerOne) {
    addSweep(0, 5, 32, 1, 1);    // outlives the others
    addSweep(0, 1, 32, 1, 1);    // ends in this advance
    addSweep(0, 6, 48, 1, 1);    // younger: ends with it
    addSweep(0, 6, 48, 1, 1);
    hitRegistry[1][7] = 1;
    hitRegistry[2][3] = 1;
    hitRegistry[3][9] = 1;
    hitRegistry[0][5] = 1;
    advanceSweeps();
    ASSERT_EQ(sweepCount, 1);
    EXPECT_EQ(sweepStepsLeft[0], 4);
    EXPECT_EQ(hitRegistry[0][5], 1) << "the older sweep keeps its row";
    EXPECT_EQ(hitRegistry[1][7], 0);
    EXPECT_EQ(hitRegistry[2][3], 0);
    EXPECT_EQ(hitRegistry[3][9], 0);
}

TEST_F(AttackTables, ASweepCreatedThisFrameEndsWithAnOlderOne) {
    addSweep(0, 1, 32, 1, 1);
    addSweep(0, 6, 48, 1, 1);
    advanceSweeps();
    EXPECT_EQ(sweepCount, 0);
}

// Each entry carries its loop index as its x, so finding capacity - 1 in the last slot shows that
// the five extra entries were dropped and did not overwrite it.
TEST_F(AttackTables, FullTablesDropTheNewEntry) {
    for (int i = 0; i < SWEEP_CAPACITY + 5; ++i) addSweep(static_cast<float>(i), 3, 1, 1, 1);
    for (int i = 0; i < ENEMY_ATTACK_CAPACITY + 5; ++i) addArrow(1, 32, static_cast<float>(i), 0, 10);
    for (int i = 0; i < SPELL_CAPACITY + 5; ++i) castSpell(i, 0, 1);
    for (int i = 0; i < THROWN_HEAD_CAPACITY + 5; ++i) addThrownHead(static_cast<float>(i), 0, 1, 1);
    EXPECT_EQ(sweepCount, SWEEP_CAPACITY);
    EXPECT_FLOAT_EQ(sweepX[SWEEP_CAPACITY - 1], SWEEP_CAPACITY - 1);
    EXPECT_EQ(enemyAttackCount, ENEMY_ATTACK_CAPACITY);
    EXPECT_FLOAT_EQ(enemyAttackX[ENEMY_ATTACK_CAPACITY - 1], ENEMY_ATTACK_CAPACITY - 1);
    EXPECT_EQ(spellCount, SPELL_CAPACITY);
    EXPECT_EQ(spellX[SPELL_CAPACITY - 1], SPELL_CAPACITY - 1);
    EXPECT_EQ(playerProjectileCount, THROWN_HEAD_CAPACITY);
    EXPECT_FLOAT_EQ(playerProjectileX[THROWN_HEAD_CAPACITY - 1], THROWN_HEAD_CAPACITY - 1);
    EXPECT_FALSE(addEnemyAttack(0, 0, 1, 1, 1, 1, 0, 0, 0, false, false));
}

TEST_F(AttackTables, ArrowsFlyDrawnTheirWayAndRunOut) {
    addArrow(3, -32, 1000, 500, 100);
    addArrow(3, 32, 1000, 500, 100);
    advanceEnemyAttacks();
    ASSERT_EQ(glRecord.primitives.size(), 2u);
    EXPECT_TRUE(mirrored(glRecord.primitives[0])) << "flying left";
    EXPECT_FALSE(mirrored(glRecord.primitives[1]));
    EXPECT_EQ(glRecord.primitives[0].texture, textureOf("Res/animation/skelet_archer/arrow.png"));
    EXPECT_DOUBLE_EQ(glRecord.primitives[0].vertices[0].y, 500 - 64);
    EXPECT_FLOAT_EQ(enemyAttackX[0], 1000 - 32);
    EXPECT_FLOAT_EQ(enemyAttackX[1], 1000 + 32);
    // One advance is already done, so these 58 make 59 and both arrows are still there; the
    // sixtieth removes them.
    for (int i = 1; i < 59; ++i) advanceEnemyAttacks();
    EXPECT_EQ(enemyAttackCount, 2);
    advanceEnemyAttacks();
    EXPECT_EQ(enemyAttackCount, 0);
}

// Removing entry 0 moves the second strike down to index 0 in the middle of the pass. It must
// still get its step, 100 + 32 = 132 and life 6 - 1 = 5; going straight on to index 1 would leave
// it at 100.
TEST_F(AttackTables, ARemovedAttackDoesNotMakeTheNextOneSkipItsStep) {
    addEnemyStrike(1, 1, 0, 0, 10, 32, false);  // life 1: gone in this advance
    addEnemyStrike(1, 6, 100, 0, 10, 32, false);
    advanceEnemyAttacks();
    ASSERT_EQ(enemyAttackCount, 1);
    EXPECT_FLOAT_EQ(enemyAttackX[0], 132);
    EXPECT_EQ(enemyAttackLife[0], 5);
}

TEST_F(AttackTables, ARemovedAttackTakesNoFieldOfItsNeighbours) {
    // every field distinct per entry, so a field left behind or shifted twice shows
    for (int i = 0; i < 3; ++i)
        addEnemyAttack(10.0f + i, 20.0f + i, 30.0f + i, 40 + i, 50 + i, 60 + i, 70 + i, 80 + i, 90u + i, i == 2,
                       i != 2);
    removeEnemyAttack(3);  // beyond the live entries: nothing changes
    removeEnemyAttack(-1);
    ASSERT_EQ(enemyAttackCount, 3);
    removeEnemyAttack(1);
    ASSERT_EQ(enemyAttackCount, 2);
    for (int i = 0; i < 2; ++i) {
        int was = i == 0 ? 0 : 2;
        EXPECT_FLOAT_EQ(enemyAttackX[i], 10.0f + was) << i;
        EXPECT_FLOAT_EQ(enemyAttackY[i], 20.0f + was) << i;
        EXPECT_FLOAT_EQ(enemyAttackHeight[i], 30.0f + was) << i;
        EXPECT_EQ(enemyAttackVx[i], 40 + was) << i;
        EXPECT_EQ(enemyAttackDamage[i], 50 + was) << i;
        EXPECT_EQ(enemyAttackLife[i], 60 + was) << i;
        EXPECT_EQ(enemyAttackKnockback[i], 70 + was) << i;
        EXPECT_EQ(enemyAttackFrames[i], 80 + was) << i;
        EXPECT_EQ(enemyAttackTexture[i], 90u + was) << i;
        EXPECT_EQ(enemyAttackLaunches[i], was == 2) << i;
        EXPECT_EQ(enemyAttackSweeps[i], was != 2) << i;
    }
}

TEST_F(AttackTables, ASpellWarnsFortyFiveFramesThenEruptsOnce) {
    setStandinTextureSize(288, 64);  // nine 32-pixel columns
    castSpell(2000, 3000, 15);
    int circles = 0;
    for (int frame = 0; frame < 45; ++frame) {
        resetGlRecord();
        updateSpells();
        ASSERT_EQ(glRecord.primitives.size(), 1u) << frame;
        EXPECT_EQ(glRecord.primitives[0].mode, static_cast<unsigned>(GL_LINE_LOOP));
        if (frame == 0) EXPECT_DOUBLE_EQ(glRecord.primitives[0].vertices[0].x, 2000 + 64);
        ++circles;
        EXPECT_EQ(enemyAttackCount, 0);
    }
    EXPECT_EQ(circles, 45);
    int eruptionFrames = 0;
    // Counted from 0, the 17th update is at count 16, and 16 / 2 = 8 is the last of the nine
    // columns, so the spell goes as soon as that frame comes up. The bound of 100 stops the loop
    // if a spell never ends.
    while (spellCount > 0 && eruptionFrames < 100) {
        updateSpells();
        ++eruptionFrames;
    }
    EXPECT_EQ(eruptionFrames, 17) << "frames 0 to 8 at two counts each";
    ASSERT_EQ(enemyAttackCount, 1);
    EXPECT_TRUE(enemyAttackSweeps[0]);
    EXPECT_TRUE(enemyAttackLaunches[0]);
    EXPECT_EQ(enemyAttackDamage[0], 15);
    EXPECT_EQ(enemyAttackLife[0], 32);
    EXPECT_FLOAT_EQ(enemyAttackX[0], 2000 - 64);
    EXPECT_FLOAT_EQ(enemyAttackY[0], 3000 - 128);
    EXPECT_FLOAT_EQ(enemyAttackHeight[0], 256);
    setStandinTextureSize(64, 64);
}

TEST_F(AttackTables, SpellsCastAFrameApartEndOnTheirOwnFrames) {
    castSpell(100, 100, 1);
    updateSpells();
    castSpell(900, 100, 2);
    int firstGone = -1, secondGone = -1;
    for (int frame = 1; frame < 100 && spellCount > 0; ++frame) {
        updateSpells();
        // The first spell is gone once the table is empty or the second, cast at x 900, has moved
        // into slot 0.
        if (firstGone < 0 && (spellCount == 0 || spellX[0] != 100)) firstGone = frame;
        if (spellCount == 0) secondGone = frame;
    }
    // A timer shared by both spells would give 0 here, and a step skipped while the second moves
    // down would give 2.
    EXPECT_EQ(secondGone - firstGone, 1);
    EXPECT_EQ(enemyAttackCount, 2);
}

TEST_F(AttackTables, HeadsFlyFallAndHitOnlySkeletons) {
    // A speed of 4 moves the head 16 pixels an advance, so x runs 1016, 1032, 1048, and only the
    // third is past the skeleton's edge at 1040. The archer's box starts at 900 and already holds
    // the head at 1032, so a hit on archers would show first.
    addThrownHead(1000, 1000, 4, 7);
    advanceThrownHeads();
    EXPECT_FLOAT_EQ(playerProjectileX[0], 1016);
    EXPECT_FLOAT_EQ(playerProjectileY[0], 1001);
    // an archer in the way changes nothing
    skeletonArcherCount = 1;
    skeletonArchers[0] = EnemyRecord{};
    skeletonArchers[0].x = 900, skeletonArchers[0].y = 500, skeletonArchers[0].width = 600,
    skeletonArchers[0].height = 600;
    skeletonArchers[0].hp = 20;
    skeletonCount = 1;
    skeletons[0] = EnemyRecord{};
    skeletons[0].x = 1040, skeletons[0].y = 500, skeletons[0].width = 600, skeletons[0].height = 600;
    skeletons[0].hp = 20;
    advanceThrownHeads();
    EXPECT_EQ(playerProjectileCount, 1) << "1032 is not yet past the skeleton's left edge 1040";
    advanceThrownHeads();
    EXPECT_EQ(playerProjectileCount, 0);
    EXPECT_EQ(skeletons[0].hp, 13);
    EXPECT_EQ(skeletons[0].stunTimer, 60);
    EXPECT_EQ(skeletonArchers[0].hp, 20);
}

// With no skeleton set up, only age can end this head: it outlasts THROWN_HEAD_MAX_AGE - 1
// advances and goes in the next.
TEST_F(AttackTables, AHeadThatMeetsNothingIsDroppedInTime) {
    addThrownHead(0, 0, -1, 1);
    for (int i = 1; i < THROWN_HEAD_MAX_AGE; ++i) advanceThrownHeads();
    EXPECT_EQ(playerProjectileCount, 1);
    EXPECT_TRUE(mirrored(*lastQuad())) << "flying left";
    advanceThrownHeads();
    EXPECT_EQ(playerProjectileCount, 0);
}

}  // namespace
