// The five kinds: swings and their timings, the head, the shield, the
// archer's push-back, the dissenter's choice and the boss's teleport.
#include <algorithm>
#include <set>

#include "enemies_fixture.h"

namespace {

class EnemyKindTest : public EnemyTest {
protected:
    // Runs updates until the kind has added n enemy attacks or the limit is hit;
    // returns the frames it took.
    int runUntilAttacks(int kind, EnemyRecord& e, int n, int limit = 400) {
        int f = 0;
        while (enemyAttackCount < n && f < limit) {
            update(kind, e);
            ++f;
        }
        return f;
    }
};

TEST_F(EnemyKindTest, SkeletonSwingStrikesTwiceThenWaitsSixtyFrames) {
    struct { bool heroineLeft; int damage; int vx; } cases[] = {{true, 8, -32}, {false, 7, 32}};
    for (auto& c : cases) {
        clearEnemyTables();
        enemyAttackCount = 0;
        EnemyRecord& e = place(ENEMY_SKELETON, 3000);
        e.attackDamage = 7;
        placeHeroineAt(c.heroineLeft ? 2900 : 3100);
        player.facing = c.heroineLeft ? 0 : 1;
        int first = runUntilAttacks(ENEMY_SKELETON, e, 1);
        int second = runUntilAttacks(ENEMY_SKELETON, e, 2);
        ASSERT_EQ(enemyAttackCount, 2);
        EXPECT_EQ(first, 1 + 25);  // frame 5 of the swing, counted from 0
        EXPECT_EQ(second, 30);     // frame 11
        for (int i = 0; i < 2; ++i) {
            EXPECT_EQ(enemyAttackDamage[i], c.damage);
            EXPECT_EQ(enemyAttackVx[i], c.vx);
            EXPECT_EQ(enemyAttackLife[i], 6);
            EXPECT_TRUE(enemyAttackSweeps[i]);
            EXPECT_FLOAT_EQ(enemyAttackX[i], static_cast<float>(e.boxX + 80));
        }
        // frame 13, then 60 frames of cooldown before the next strike
        int until = 0;
        while (e.cooldown == 0 && until < 100) {
            update(ENEMY_SKELETON, e);
            ++until;
        }
        EXPECT_EQ(e.cooldown, 60);
        int next = runUntilAttacks(ENEMY_SKELETON, e, 3);
        EXPECT_GE(next, 60);
        EXPECT_EQ(enemyAttackCount, 3);
    }
}

// The seed after which the head roll of the next skeleton hit comes up 0:
// the floating number draws four times first.
unsigned seedKnockingTheHeadOff() {
    for (unsigned s = 1;; ++s) {
        std::srand(s);
        for (int i = 0; i < 4; ++i) std::rand();
        if (std::rand() % 25 == 0) return s;
    }
}

TEST_F(EnemyKindTest, SkeletonHeadFliesAwayAndIsPickedUpAgain) {
    EnemyRecord& e = place(ENEMY_SKELETON, 3000, 100);
    placeHeroineAt(2000);  // to the left: the head flies right
    std::srand(seedKnockingTheHeadOff());
    sweepInto(e, 3);
    update(ENEMY_SKELETON, e);
    ASSERT_TRUE(e.headless);
    EXPECT_FLOAT_EQ(e.headVy, -8 + 0.6f);  // thrown up, gravity begins
    EXPECT_GT(e.headX, 3000);
    EXPECT_EQ(e.stunTimer, 59);  // one frame of the damage animation...

    // ...and never more: the next frame the headless body runs
    sweepInto(e, 3);
    update(ENEMY_SKELETON, e);
    EXPECT_EQ(e.stunTimer, 59);
    int frames = 0;
    while (e.headless && frames < 600) {
        update(ENEMY_SKELETON, e);
        ++frames;
    }
    EXPECT_FALSE(e.headless);
    EXPECT_FALSE(e.pickingUpHead);
    EXPECT_LT(std::abs(e.boxX + 80 - e.headX), 4);
    EXPECT_EQ(e.frame, 7);
}

TEST_F(EnemyKindTest, SkeletonHeadIsKeptInsideTheMap) {
    struct { float headX; float expected; } cases[] = {{7990, 8000 - 64}, {-50, 0}};
    for (auto& c : cases) {
        clearEnemyTables();
        EnemyRecord& e = place(ENEMY_SKELETON, 3000);
        e.headless = true;
        e.headX = c.headX;
        e.headY = 100;
        e.headVx = 0;
        update(ENEMY_SKELETON, e);
        EXPECT_FLOAT_EQ(e.headX, c.expected);
    }
}

TEST_F(EnemyKindTest, FarSkeletonBrakesOnlyWhileSheFacesLeft) {
    struct { int facing; float vx; } cases[] = {{0, 0}, {1, 5 - 6 * 0.5f}};
    for (auto& c : cases) {
        clearEnemyTables();
        EnemyRecord& e = place(ENEMY_SKELETON, 1000);
        placeHeroineAt(2500);
        player.facing = c.facing;
        e.vx = 5;
        for (int f = 0; f < 6; ++f) update(ENEMY_SKELETON, e);
        EXPECT_FLOAT_EQ(e.vx, c.vx) << "facing " << c.facing;
    }
}

TEST_F(EnemyKindTest, WarriorParryHalvesTheBlowAndStopsItReachingTheEnemyBehind) {
    EnemyRecord& w = place(ENEMY_WARRIOR, 3000, 40);
    EnemyRecord& behind = place(ENEMY_SKELETON, 3050, 40);
    update(ENEMY_WARRIOR, w);  // drawn standing: the shield is up
    ASSERT_TRUE(w.blocking);
    player.st = 0;
    player.facing = 1;
    player.comboState = COMBO_YY;
    addSweep(2900, 4, 32, 11, 30);
    addSweep(100, 1, 32, 3, 0);  // an unrelated younger sweep moves down
    hitRegistry[1][w.id] = 1;
    update(ENEMY_WARRIOR, w);
    EXPECT_EQ(w.hp, 35);
    EXPECT_EQ(sweepCount, 1);
    EXPECT_FLOAT_EQ(sweepX[0], 100);
    EXPECT_EQ(hitRegistry[0][w.id], 1);  // its registry row came along
    EXPECT_EQ(hitRegistry[1][w.id], 0);
    EXPECT_FLOAT_EQ(player.st, 5);
    EXPECT_EQ(player.comboState, 0);
    EXPECT_EQ(player.hurtFrames, 15);
    EXPECT_FLOAT_EQ(player.vx, -20);
    EXPECT_EQ(w.flashTimer, 0);
    EXPECT_EQ(numberValue[0], 5);
    EXPECT_EQ(liveParticleCount(hitParticles), 0);
    update(ENEMY_SKELETON, behind);
    EXPECT_EQ(behind.hp, 40);
}

// A skeleton at 11 hit points stands before a shielded warrior, and she beats
// on the skeleton with light blows (each sweeps out 6 × 48 pixels from her
// centre). Whichever of the two the depth order updates first, every blow
// strikes the skeleton; the shield only parries what comes on to it.
TEST_F(EnemyKindTest, AShieldParriesOnlyBlowsThatReachItBeforeAnyoneNearer) {
    struct Case {
        const char* what;
        bool facingRight;
        bool warriorFirst;  // the depth order updates the warrior first
    } cases[] = {{"she faces left, the warrior is updated first", false, true},
                 {"she faces left, the skeleton is updated first", false, false},
                 {"she faces right, the warrior is updated first", true, true},
                 {"she faces right, the skeleton is updated first", true, false}};
    for (const Case& c : cases) {
        SetUp();
        int side = c.facingRight ? 1 : -1;
        int heroine = 3400;
        placeHeroineAt(heroine);
        player.facing = c.facingRight ? 1 : 0;
        // both within a swing's reach, so neither walks: the warrior stands shielded
        EnemyRecord& w = place(ENEMY_WARRIOR, heroine + side * 180, 40);
        EnemyRecord& s = place(ENEMY_SKELETON, heroine + side * 100, 11);
        w.cooldown = s.cooldown = 2000;  // neither swings back
        auto frame = [&]() {
            if (c.warriorFirst) update(ENEMY_WARRIOR, w);
            update(ENEMY_SKELETON, s);
            if (!c.warriorFirst) update(ENEMY_WARRIOR, w);
            advanceSweeps();
        };
        frame();
        ASSERT_TRUE(w.blocking) << c.what;
        int parries = 0;
        for (int blow = 0; blow < 4; ++blow) {
            int before = s.hp;
            addSweep(static_cast<float>(heroine), 6, side * 48, 3, side * 22);
            for (int f = 0; f < 8; ++f) {
                player.hurtFrames = 0;
                frame();
                if (player.hurtFrames == 15) ++parries;
            }
            EXPECT_EQ(s.hp, std::max(0, before - 3)) << c.what << ", blow " << blow + 1;
            s.stunTimer = 0;
            s.x = static_cast<float>(heroine + side * 100 - 300);  // back where it stood
            updateBox(s);
        }
        EXPECT_TRUE(s.dying) << c.what << ": four blows of 3 fell it";
        // each blow went on past the skeleton to the shield, which parried it there
        EXPECT_EQ(parries, 4) << c.what;
        EXPECT_EQ(w.hp, 40 - 4 * 1) << c.what;
        EXPECT_EQ(w.stunTimer, 0) << c.what << ": never struck in full";
    }
}

TEST_F(EnemyKindTest, OfTwoShieldsTheNearerParries) {
    EnemyRecord& a = place(ENEMY_WARRIOR, 3000, 40);
    EnemyRecord& b = place(ENEMY_WARRIOR, 3000, 40);  // the same spot: the id decides
    EnemyRecord& far = place(ENEMY_WARRIOR, 3100, 40);
    for (EnemyRecord* w : {&far, &b, &a}) update(ENEMY_WARRIOR, *w);
    addSweep(2850, 6, 48, 10, 22);
    for (EnemyRecord* w : {&far, &b, &a}) update(ENEMY_WARRIOR, *w);
    EXPECT_EQ(sweepCount, 0) << "parried";
    EXPECT_EQ(a.hp, 35);
    EXPECT_EQ(b.hp, 40);
    EXPECT_EQ(far.hp, 40);
}

TEST_F(EnemyKindTest, WalkingWarriorTakesTheFullBlowAndAStunThatIsNotRestarted) {
    EnemyRecord& w = place(ENEMY_WARRIOR, 3000, 40);
    w.vx = 3;  // walking: no shield
    sweepInto(w, 11, 15);
    update(ENEMY_WARRIOR, w);
    EXPECT_EQ(w.hp, 29);
    EXPECT_EQ(w.stunTimer, 29);  // 30, one frame drawn
    EXPECT_EQ(w.cooldown, 180);
    for (int f = 0; f < 10; ++f) update(ENEMY_WARRIOR, w);
    EXPECT_EQ(w.stunTimer, 19);
    EXPECT_EQ(w.cooldown, 170);
    sweepInto(w, 11, 15);
    update(ENEMY_WARRIOR, w);
    EXPECT_EQ(w.hp, 18);
    EXPECT_EQ(w.stunTimer, 18);
    EXPECT_EQ(w.cooldown, 169);
}

TEST_F(EnemyKindTest, WarriorParryCanKill) {
    EnemyRecord& w = place(ENEMY_WARRIOR, 3000, 40);
    update(ENEMY_WARRIOR, w);
    w.hp = 3;
    sweepInto(w, 8);
    update(ENEMY_WARRIOR, w);
    EXPECT_TRUE(w.dying);
    EXPECT_EQ(w.hp, 0);
}

TEST_F(EnemyKindTest, WarriorChasesTwoPixelsSlowerWhileSheFacesLeft) {
    struct { int facing; float top; } cases[] = {{0, 4}, {1, 6}};
    for (auto& c : cases) {
        clearEnemyTables();
        EnemyRecord& w = place(ENEMY_WARRIOR, 1000);
        placeHeroineAt(1600);
        player.facing = c.facing;
        float fastest = 0;
        for (int f = 0; f < 30; ++f) {
            update(ENEMY_WARRIOR, w);
            if (w.vx > fastest) fastest = w.vx;
            placeHeroineAt(w.boxX + 80 + 600);
        }
        EXPECT_FLOAT_EQ(fastest, c.top - 0.5f) << "facing " << c.facing;  // the cap, then friction
    }
}

TEST_F(EnemyKindTest, ArcherKnockbackBySeventhsOfTheBlow) {
    struct { int k; std::set<int> allowed; } cases[] = {{20, {20, 21}}, {-20, {-20, -19}}, {5, {0}}, {-7, {0}},
                                                        {64, {64, 65, 66, 67, 68, 69, 70, 71}}};
    for (auto& c : cases) {
        std::set<int> seen;
        for (int seed = 0; seed < 60; ++seed) {
            std::srand(seed);
            seen.insert(static_cast<int>(pushedBackSpeed(c.k)));
        }
        EXPECT_EQ(seen, c.allowed) << "knockback " << c.k;
    }
}

TEST_F(EnemyKindTest, ArcherWalksInThenShootsAndBrakes) {
    EnemyRecord& a = place(ENEMY_ARCHER, 1000);
    a.attackDamage = 4;
    placeHeroineAt(1700);
    update(ENEMY_ARCHER, a);
    EXPECT_GT(a.vx, 0);
    EXPECT_EQ(a.attackState, 0);
    placeHeroineAt(1600);
    update(ENEMY_ARCHER, a);
    EXPECT_EQ(a.attackState, 1);
    for (int f = 0; f < 3; ++f) update(ENEMY_ARCHER, a);
    EXPECT_FLOAT_EQ(a.vx, 0);
    int frames = runUntilAttacks(ENEMY_ARCHER, a, 1);
    EXPECT_EQ(frames, 35 - 4 + 1);  // frame 7 of the draw shows at count 35
    EXPECT_EQ(enemyAttackDamage[0], 4);
    EXPECT_EQ(enemyAttackVx[0], 32);
    EXPECT_EQ(enemyAttackLife[0], 60);
    EXPECT_EQ(enemyAttackFrames[0], 1);
    // to the left: 4 × 1.2 = 4.8, still 4
    clearEnemyTables();
    enemyAttackCount = 0;
    EnemyRecord& b = place(ENEMY_ARCHER, 3000);
    b.attackDamage = 4;
    placeHeroineAt(2500);
    runUntilAttacks(ENEMY_ARCHER, b, 1);
    EXPECT_EQ(enemyAttackDamage[0], 4);
    EXPECT_EQ(enemyAttackVx[0], -32);
}

TEST_F(EnemyKindTest, DyingFacings) {
    // an archer dies facing left, a dissenter keeps the way it faced
    struct { int kind; bool facingLeft; } cases[] = {{ENEMY_ARCHER, true}, {ENEMY_DISSENTER, false}};
    for (auto& c : cases) {
        clearEnemyTables();
        clearSweeps();
        EnemyRecord& e = place(c.kind, 1000, 5);
        placeHeroineAt(1500);
        update(c.kind, e);
        ASSERT_FALSE(e.facingLeft);
        sweepInto(e, 10);
        update(c.kind, e);
        update(c.kind, e);
        EXPECT_TRUE(e.dying);
        EXPECT_EQ(e.facingLeft, c.facingLeft) << c.kind;
        EXPECT_EQ(lastDrawMirrored(), c.facingLeft) << c.kind;
    }
}

TEST_F(EnemyKindTest, DissenterSpellAndBallDamage) {
    struct { int choice; int heroineX; int attacks; int spells; int damage; } cases[] = {
        {0, 2600, 0, 1, 15}, {0, 3400, 0, 1, 15}, {1, 2600, 1, 0, 6}, {3, 3400, 1, 0, 5},
    };
    for (auto& c : cases) {
        clearEnemyTables();
        enemyAttackCount = 0;
        spellCount = 0;
        EnemyRecord& d = place(ENEMY_DISSENTER, 3000);
        d.attackDamage = 5;
        placeHeroineAt(c.heroineX);
        update(ENEMY_DISSENTER, d);  // the attack starts and its choice is drawn
        d.attackChoice = c.choice;
        for (int f = 0; f < 60; ++f) update(ENEMY_DISSENTER, d);
        EXPECT_EQ(enemyAttackCount, c.attacks) << c.choice << " at " << c.heroineX;
        ASSERT_EQ(spellCount, c.spells);
        if (c.spells) {
            EXPECT_EQ(spellDamage[0], c.damage);
            EXPECT_EQ(spellX[0], c.heroineX);             // under her body's centre
            EXPECT_EQ(spellY[0], d.boxY + d.boxH);        // at the caster's feet level
            EXPECT_EQ(d.cooldown, 60 - 30);  // cast at count 30, 30 frames ago
        } else {
            EXPECT_EQ(enemyAttackDamage[0], c.damage);
        }
    }
}

TEST_F(EnemyKindTest, DissenterResumesTheSameAttackAfterAStun) {
    EnemyRecord& d = place(ENEMY_DISSENTER, 3000, 50);
    placeHeroineAt(3400);
    update(ENEMY_DISSENTER, d);
    ASSERT_EQ(d.attackState, 1);
    int choice = d.attackChoice;
    for (int f = 0; f < 10; ++f) update(ENEMY_DISSENTER, d);
    sweepInto(d, 3);
    update(ENEMY_DISSENTER, d);
    EXPECT_GT(d.stunTimer, 0);
    while (d.stunTimer > 0) update(ENEMY_DISSENTER, d);
    EXPECT_EQ(d.attackState, 1);
    EXPECT_EQ(d.attackChoice, choice);
    EXPECT_EQ(d.animCounter, 30);  // restarted by the blow
    resetGlRecord();
    update(ENEMY_DISSENTER, d);
    EXPECT_TRUE(drew(choice == 0 ? "Res/animation/dissenter/spell.png" : "Res/animation/dissenter/attack.png"));
}

TEST_F(EnemyKindTest, BossThirdBlowTeleportsAndBlowsDuringItCountForNothing) {
    EnemyRecord& b = place(ENEMY_BOSS, 3000, 150);
    placeHeroineAt(6000);
    for (int blow = 1; blow <= 2; ++blow) {
        sweepInto(b, 4);
        update(ENEMY_BOSS, b);
        EXPECT_EQ(b.hitsTaken, blow);
        EXPECT_EQ(b.teleportPhase, 0);
    }
    sweepInto(b, 4);
    update(ENEMY_BOSS, b);
    EXPECT_EQ(b.hp, 138);
    EXPECT_EQ(b.teleportPhase, 1);
    EXPECT_EQ(b.hitsTaken, 0);
    EXPECT_EQ(lastDrawMirrored(), true);  // she is to the right
    int frames = 0;
    while (b.teleportPhase != 0 && frames < 200) {
        sweepInto(b, 4);
        update(ENEMY_BOSS, b);
        ++frames;
    }
    EXPECT_EQ(frames, 24 + 18);  // vanishing 24 counts, appearing 18
    EXPECT_EQ(b.hp, 138);
    EXPECT_EQ(b.hitsTaken, 0);
    EXPECT_EQ(std::abs(b.boxX + 80 - 3000), 1000);
}

TEST_F(EnemyKindTest, BossTeleportingPastTheRightEndStopsAtTheLimit) {
    EnemyRecord& b = place(ENEMY_BOSS, 8000 - 900, 150);
    b.teleportPhase = 1;
    b.animCounter = 24;  // frame 8 of the vanishing
    // find a seed whose draw sends it right
    unsigned s = 1;
    for (;; ++s) {
        std::srand(s);
        if (std::rand() % 2 != 0) break;
    }
    std::srand(s);
    update(ENEMY_BOSS, b);
    ASSERT_EQ(b.teleportPhase, 2);
    update(ENEMY_BOSS, b);
    EXPECT_EQ(b.boxX + b.boxW, 8000);
}

TEST_F(EnemyKindTest, BossHellfireThrowsTwoBoltsPerSwing) {
    struct { int heroineX; int damage; int vx; } cases[] = {{2400, 6, -32}, {3600, 5, 32}};
    for (auto& c : cases) {
        clearEnemyTables();
        enemyAttackCount = 0;
        EnemyRecord& b = place(ENEMY_BOSS, 3000, 150);
        placeHeroineAt(c.heroineX);
        update(ENEMY_BOSS, b);
        b.attackChoice = 2;
        for (int f = 0; f < 39; ++f) update(ENEMY_BOSS, b);
        ASSERT_EQ(enemyAttackCount, 2);
        for (int i = 0; i < 2; ++i) {
            EXPECT_EQ(enemyAttackDamage[i], c.damage);
            EXPECT_EQ(enemyAttackVx[i], c.vx);
            EXPECT_EQ(enemyAttackTexture[i], enemySheetTexture(ENEMY_BOSS, BOSS_HELLFIRE));
            EXPECT_EQ(enemyAttackFrames[i], 5);
        }
        EXPECT_EQ(b.cooldown, 45);
    }
}

TEST_F(EnemyKindTest, ThrownHeadsHitOnlySkeletons) {
    EnemyRecord& w = place(ENEMY_WARRIOR, 2000);
    EnemyRecord& s = place(ENEMY_SKELETON, 3000, 30);
    (void)w;
    addThrownHead(1500, TEST_FLOOR_Y - 500, 1, 9);
    int frames = 0;
    while (playerProjectileCount > 0 && frames < 1000) {
        advanceThrownHeads();
        ++frames;
    }
    EXPECT_EQ(playerProjectileCount, 0);
    EXPECT_EQ(skeletonWarriors[0].hp, 30);
    EXPECT_EQ(s.hp, 21);
    EXPECT_EQ(s.stunTimer, 60);
    EXPECT_EQ(frames, (2701 - 1500) / 4 + 1);  // strictly inside its sprite box, x > 2700
}

}  // namespace
