// Creation from markers, the depth sort, the merged pass, the sweep test and
// the physics every kind shares.
#include "enemies/enemies.h"
#include "enemies_fixture.h"
#include "rpg/quests.h"
#include "sound_support.h"

namespace {

// Adds hand-made map markers to the enemy fixture, because createEnemy takes an enemy's place and
// box width from the mapObject arrays by index and not from arguments.
class EnemyModelTest : public EnemyTest {
protected:
    // A marker at map units (x, y), height h.
    static int marker(const char* image, int x, int y, int h) {
        // The index is read before the count grows, so it names the new row in each of the
        // parallel arrays. The fixed width of 40 map units becomes a box 160 pixels wide.
        int i = mapObjectCount++;
        mapObjectImage[i] = image;
        mapObjectX[i] = x;
        mapObjectY[i] = y;
        mapObjectHeight[i] = h;
        mapObjectWidth[i] = 40;
        return i;
    }
};

// The hit points and damage a kind should have at a given heroine level. The rows fit five more
// hit points per level for the four ordinary kinds, so a skeleton goes from 20 at level 1 to 20 +
// 3·5 = 35 at level 4, while the boss has the same values at levels 1 and 9.
struct CreationCase {
    int kind;
    int level;
    int hp, attackDamage;
};

TEST_F(EnemyModelTest, CreationTakesTheKindValuesAndItsRandomDrawsInOrder) {
    const CreationCase cases[] = {
        {ENEMY_SKELETON, 1, 20, 3},    {ENEMY_SKELETON, 4, 35, 9},    {ENEMY_WARRIOR, 1, 30, 3},
        {ENEMY_WARRIOR, 3, 40, 7},     {ENEMY_ARCHER, 1, 15, 2},      {ENEMY_ARCHER, 3, 25, 5},
        {ENEMY_DISSENTER, 1, 20, 2},   {ENEMY_DISSENTER, 5, 40, 8},   {ENEMY_BOSS, 1, 150, 5},
        {ENEMY_BOSS, 9, 150, 5},
    };
    // A map edge away from zero makes its share in the position visible: 4·100 − (−40) = 440,
    // where a lost shift would give 400.
    mapLeft = -40;
    for (const CreationCase& c : cases) {
        // Clearing the tables also starts the ids again, which the checks for id 0 and serial 1 in
        // each round depend on.
        clearEnemyTables();
        mapObjectCount = 0;
        player.level = c.level;
        int m = marker("m_skelet.png", 100, 900, 50);
        std::srand(77);
        // The five values are drawn first and the generator is then seeded again, so createEnemy
        // meets the same sequence. A draw added between them, or two of them swapped, shifts the
        // values and fails the checks of facing, depth and speed.
        int r[5];
        for (int& v : r) v = std::rand();
        std::srand(77);
        ASSERT_TRUE(createEnemy(c.kind, m));
        const EnemyRecord& e = enemyTable(c.kind)[0];
        EXPECT_EQ(e.hp, c.hp) << c.kind << " L" << c.level;
        EXPECT_EQ(e.maxHp, c.hp);
        EXPECT_EQ(e.attackDamage, c.attackDamage) << c.kind << " L" << c.level;
        EXPECT_EQ(e.hpRegen, 1);
        EXPECT_EQ(e.facingLeft, r[0] % 2 != 0);
        EXPECT_EQ(e.depthOffset, 4 * ((-r[1]) % 6 + r[2] % 8));
        EXPECT_FLOAT_EQ(e.speedBonus, 4.0f * ((-r[3]) % 500 + r[4] % 1000));
        EXPECT_FLOAT_EQ(e.x, 440);                  // 4·100 + 40
        EXPECT_FLOAT_EQ(e.y, 4 * (900 - 50) - 640);  // the marker's height off its top
        EXPECT_FLOAT_EQ(e.boxWidth, 160);
        EXPECT_EQ(e.id, 0);
        EXPECT_EQ(enemySerial, 1);
        EXPECT_EQ(*enemyCountOf(c.kind), 1);
    }
}

TEST_F(EnemyModelTest, RandomFieldsStayInTheirRanges) {
    int m = marker("m_skelet.png", 0, 900, 50);
    for (int seed = 0; seed < 300; ++seed) {
        clearEnemyTables();
        std::srand(seed);
        createEnemy(ENEMY_SKELETON, m);
        // In C++ a remainder takes the sign of its left operand, so (−r) % 6 lies in −5..0 and r %
        // 8 in 0..7. The sum runs from −5 to 7, and four times that from −20 to 28 in steps of 4.
        EXPECT_GE(skeletons[0].depthOffset, -20);
        EXPECT_LE(skeletons[0].depthOffset, 28);
        EXPECT_EQ(skeletons[0].depthOffset % 4, 0);
        // (−r) % 500 lies in −499..0 and r % 1000 in 0..999, so four times their sum lies in
        // −1996..3996.
        EXPECT_GE(skeletons[0].speedBonus, -1996);
        EXPECT_LE(skeletons[0].speedBonus, 3996);
    }
}

// Two limits apply to a new enemy: the capacity of its own kind's table, and the number of ids,
// which all kinds share.
TEST_F(EnemyModelTest, FullTablesAndTheRegistryWidthDropNewEnemies) {
    int m = marker("m_skelet.png", 0, 900, 50);
    for (int i = 0; i < SKELETON_CAPACITY; ++i) ASSERT_TRUE(createEnemy(ENEMY_SKELETON, m));
    EXPECT_FALSE(createEnemy(ENEMY_SKELETON, m));
    EXPECT_EQ(skeletonCount, SKELETON_CAPACITY);
    for (int i = 0; i < BOSS_CAPACITY; ++i) ASSERT_TRUE(createEnemy(ENEMY_BOSS, m));
    EXPECT_FALSE(createEnemy(ENEMY_BOSS, m));
    EXPECT_EQ(bossCount, BOSS_CAPACITY);
    // 70 ids handed out; 30 more fit the registry, the rest are dropped
    for (int i = 0; i < 30; ++i) ASSERT_TRUE(createEnemy(ENEMY_WARRIOR, m));
    // The archer table is still empty here, so it is the shared id limit that refuses this one.
    EXPECT_FALSE(createEnemy(ENEMY_ARCHER, m));
    EXPECT_EQ(skeletonArcherCount, 0);
    EXPECT_EQ(enemySerial, ENEMY_ID_LIMIT);
    // The refused skeleton and the refused boss used up no id, so the thirtieth warrior gets 70 +
    // 29 = 99.
    EXPECT_EQ(skeletonWarriors[29].id, 99);
    EXPECT_FALSE(createEnemy(-1, m));
}

TEST_F(EnemyModelTest, SortOrdersByKeyAndPutsTheLaterOfEqualKeysFirst) {
    // The key is y + depthOffset. The fourth row, 492 + 16, ties with the two rows of 500 + 8
    // although both its fields differ, and the three come out newest first, as ids 3, 2, 0.
    struct { float y; int depthOffset; } rows[] = {{500, 8}, {400, 0}, {500, 8}, {492, 16}, {100, -20}};
    for (auto& r : rows) {
        EnemyRecord& e = place(ENEMY_SKELETON, 1000);
        e.y = r.y;
        e.depthOffset = r.depthOffset;
    }
    sortEnemyTable(skeletons, skeletonCount);
    // keys 508, 400, 508, 508, 80 with ids 0..4
    const int expected[] = {4, 1, 3, 2, 0};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(skeletons[i].id, expected[i]) << i;
}

class EnemyPassTest : public EnemyModelTest {
protected:
    // One letter per drawn enemy sheet, H for the rest (the heroine's
    // pictures); runs of one letter are folded.
    std::string drawOrder() {
        std::string out;
        for (unsigned t : drawnTextures()) {
            // An enemy is known only by the sheet it shows while standing, or blocking for the
            // warrior. In another animation it would read as H, so the tests that use this string
            // keep the enemies idle.
            char c = 'H';
            if (t == textureOf("Res/animation/skelet/skelet_stay.png")) c = 'S';
            if (t == textureOf("Res/animation/skelet_archer/skelet_archer_stay.png")) c = 'A';
            if (t == textureOf("Res/animation/dissenter/stay.png")) c = 'D';
            if (t == textureOf("Res/animation/skelet_warrior/block.png")) c = 'W';
            if (t == enemySheetTexture(ENEMY_BOSS, BOSS_STAY)) c = 'B';
            if (out.empty() || out.back() != c) out += c;
        }
        return out;
    }
    // With no depth offset, y alone is the sort key. The count is read before the new enemy is
    // added, so the first of a kind stands at 1000, the second at 1300 and so on.
    EnemyRecord& placeAtKey(int kind, float key) {
        EnemyRecord& e = place(kind, 1000 + 300 * *enemyCountOf(kind));
        e.y = key;
        return e;
    }
};

TEST_F(EnemyPassTest, EqualKeysGoToTheLaterKindOfTheOrder) {
    placeAtKey(ENEMY_BOSS, 2600);
    placeAtKey(ENEMY_WARRIOR, 2600);
    placeAtKey(ENEMY_DISSENTER, 2600);
    placeAtKey(ENEMY_ARCHER, 2600);
    placeAtKey(ENEMY_SKELETON, 2600);
    // Her y is beyond every key, so she would come last by depth alone, but the pass places her
    // just before the last enemy, here the skeleton.
    player.y = 99999;
    runEnemyPass();
    EXPECT_EQ(drawOrder(), "BWDAHS");  // she goes in before the last one at the latest
}

TEST_F(EnemyPassTest, HeroineIsDrawnAmongTheEnemiesByHerY) {
    // The two skeletons are placed in ascending order because an ordinary pass merges the kinds'
    // tables as they stand; a table is sorted only when enemySortPending is set.
    placeAtKey(ENEMY_SKELETON, 100);
    placeAtKey(ENEMY_SKELETON, 300);
    placeAtKey(ENEMY_ARCHER, 200);
    player.y = 250;
    runEnemyPass();
    EXPECT_EQ(drawOrder(), "SAHS");

    // every key below her y: she goes just before the last enemy
    resetGlRecord();
    player.y = 5000;
    runEnemyPass();
    EXPECT_EQ(drawOrder(), "SAHS");
}

TEST_F(EnemyPassTest, TheSortFrameUpdatesNobody) {
    placeAtKey(ENEMY_SKELETON, 300);
    placeAtKey(ENEMY_SKELETON, 100);
    // A pending sort takes the whole pass: the tables are put in order and the flag is cleared,
    // but no enemy is moved, animated or drawn. The next pass is an ordinary one and counts the
    // first animation step.
    enemySortPending = true;
    runEnemyPass();
    EXPECT_FALSE(enemySortPending);
    EXPECT_TRUE(glRecord.primitives.empty());
    EXPECT_FLOAT_EQ(skeletons[0].y, 100);
    EXPECT_EQ(skeletons[0].animCounter, 0);
    runEnemyPass();
    EXPECT_EQ(skeletons[0].animCounter, 1);
}

TEST_F(EnemyPassTest, AllEnemiesDefeatedOnlyWhenNoneKeepsHitPoints) {
    runEnemyPass();
    EXPECT_TRUE(allEnemiesDefeated);  // a level without enemies is clear
    EnemyRecord& a = place(ENEMY_SKELETON, 1000);
    EnemyRecord& b = place(ENEMY_ARCHER, 2000);
    runEnemyPass();
    EXPECT_FALSE(allEnemiesDefeated);
    a.hp = 0;
    a.dying = a.dead = true;
    runEnemyPass();
    EXPECT_FALSE(allEnemiesDefeated);
    // The archer is dying but not yet dead, which shows that the flag follows the hit points and
    // does not wait for the death animation.
    b.hp = 0;
    b.dying = true;
    runEnemyPass();
    EXPECT_TRUE(allEnemiesDefeated);
}

// A sweep is a point at x with a number of steps left, and it covers the way from x to x + (steps
// − 1)·step. The box is 160 wide, from boxLeft.
struct SweepCase {
    const char* what;
    float x;
    int steps, step;
    int boxLeft;
    bool hits;
};

TEST_F(EnemyModelTest, SweepReachesABoxAlongItsRemainingPath) {
    const SweepCase cases[] = {
        {"100 + 2·32 = 164 inside 150..310", 100, 3, 32, 150, true},
        {"the path ends at 164, short of 200..360", 100, 3, 32, 200, false},
        {"edges are strict: 164 on the left edge", 100, 3, 32, 164, false},
        {"leading point inside", 200, 1, 32, 150, true},
        {"leftward from 400: 400 − 2·32 = 336 inside 190..350", 400, 3, -32, 190, true},
        {"leftward path behind the box", 100, 3, -32, 150, false},
        {"no steps left", 200, 0, 32, 150, false},
    };
    for (const SweepCase& c : cases) {
        clearSweeps();
        // The other fields stay zero, so the outcome rests on the horizontal span alone. In the
        // case without steps both x = 200 and 200 − 32 = 168 lie inside 150..310, so zero steps
        // must be refused on their own account.
        EnemyRecord e{};
        e.boxX = c.boxLeft;
        e.boxW = 160;
        addSweep(c.x, c.steps, c.step, 5, 0);
        EXPECT_EQ(sweepReaches(e, 0), c.hits) << c.what;
    }
}

TEST_F(EnemyModelTest, ASweepHurtsAnEnemyOnceAndASecondSweepMayAgain) {
    EnemyRecord& e = place(ENEMY_ARCHER, 1000, 50);
    // A step of 0 keeps the point inside the box for all twenty updates, so nothing but the hit
    // registry holds the damage to a single blow: 50 − 7 = 43, then 43 − 4 = 39 for the second
    // sweep.
    addSweep(static_cast<float>(e.boxX + 10), 30, 0, 7, 0);
    for (int f = 0; f < 20; ++f) update(ENEMY_ARCHER, e);
    EXPECT_EQ(e.hp, 43);
    addSweep(static_cast<float>(e.boxX + 10), 30, 0, 4, 0);
    for (int f = 0; f < 20; ++f) update(ENEMY_ARCHER, e);
    EXPECT_EQ(e.hp, 39);
    EXPECT_EQ(damageNumberCount, 2);
}

TEST_F(EnemyModelTest, AHitFeedsTheHeroinesStaminaUnlessASkillRuns) {
    EnemyRecord& e = place(ENEMY_DISSENTER, 1000, 50);
    player.st = 0;
    sweepInto(e, 9);
    update(ENEMY_DISSENTER, e);
    EXPECT_FLOAT_EQ(player.st, 4);
    EXPECT_EQ(e.flashTimer, 5);
    // The registry is indexed by sweep slot and then by enemy id, which is why ids have to stay
    // below ENEMY_ID_LIMIT.
    EXPECT_EQ(hitRegistry[0][e.id], 1);
    // With a skill running the blow still does its damage, 50 − 9 − 9 = 32, but the stamina stays
    // at the 4 gained from the first hit.
    player.skillStrike = true;
    sweepInto(e, 9);
    update(ENEMY_DISSENTER, e);
    EXPECT_FLOAT_EQ(player.st, 4);
    EXPECT_EQ(e.hp, 32);
}

TEST_F(EnemyModelTest, LandedBlowsShieldsAndDeathsAskForTheirSounds) {
    struct {
        const char* what;
        int kind, hp, damage;
        bool registered;  // the sweep has hit this enemy before
        unsigned sounds;
    } cases[] = {
        {"a blow it survives", ENEMY_SKELETON, 30, 5, false, soundBit(SOUND_ENEMY_HIT)},
        {"a blow that fells it", ENEMY_ARCHER, 5, 5, false, soundBit(SOUND_ENEMY_HIT) | soundBit(SOUND_ENEMY_DEATH)},
        {"the boss felled", ENEMY_BOSS, 3, 9, false, soundBit(SOUND_ENEMY_HIT) | soundBit(SOUND_ENEMY_DEATH)},
        {"a warrior's raised shield", ENEMY_WARRIOR, 30, 8, false, soundBit(SOUND_BLOCK)},
        {"a shield blow that fells it", ENEMY_WARRIOR, 3, 8, false, soundBit(SOUND_BLOCK) | soundBit(SOUND_ENEMY_DEATH)},
        {"a sweep that hit it already", ENEMY_DISSENTER, 30, 5, true, 0},
    };
    for (auto& c : cases) {
        clearEnemyTables();
        clearSweeps();
        EnemyRecord& e = place(c.kind, 1000, c.hp);
        // A freshly placed warrior has not raised its shield yet and would take the blow like the
        // other kinds, so it needs one update first.
        if (c.kind == ENEMY_WARRIOR) update(ENEMY_WARRIOR, e);  // standing: the shield is up
        sweepInto(e, c.damage);
        // After clearSweeps the new sweep sits in slot 0, so this entry marks it as having struck
        // the enemy already.
        if (c.registered) hitRegistry[0][e.id] = 1;
        // Requests left over from the setup are thrown away here, since the check below compares
        // the whole set of sounds and not just the expected bits.
        takeSoundRequests();
        update(c.kind, e);
        EXPECT_EQ(takeSoundRequests(), c.sounds) << c.what;
    }
}

// The one reaction with each kind's values: how long it is stunned (one
// frame of it already drawn), whether it is thrown up, and the warrior's wait
// before it attacks again.
TEST_F(EnemyModelTest, ALandedBlowStunsAndThrowsEachKindByItsOwnValues) {
    struct {
        int kind, stunLeft;
        // Worked through: −16 + 3 of gravity is −13, and friction of 0.5 toward zero leaves −12.5.
        // The kinds with 0 here are not thrown up.
        float vy;  // −16, then one frame of gravity and friction
        int cooldown;
    } cases[] = {
        {ENEMY_SKELETON, 59, -12.5f, 0}, {ENEMY_WARRIOR, 29, -12.5f, 180}, {ENEMY_ARCHER, 59, 0, 0},
        {ENEMY_DISSENTER, 29, 0, 0},     {ENEMY_BOSS, 29, 0, 0},
    };
    for (auto& c : cases) {
        clearEnemyTables();
        clearSweeps();
        EnemyRecord& e = place(c.kind, 1000);
        sweepInto(e, 5);
        update(c.kind, e);
        // An enemy placed without a hit point argument has 30, so a full blow of 5 leaves 25. The
        // warrior is included because it has had no update in which to raise its shield.
        EXPECT_EQ(e.hp, 25) << c.kind;
        EXPECT_EQ(e.stunTimer, c.stunLeft) << c.kind;
        EXPECT_FLOAT_EQ(e.vy, c.vy) << c.kind;
        EXPECT_EQ(e.cooldown, c.cooldown) << c.kind;
    }
}

// Five frames after a hit the sprite is drawn lit (its colours raised by the
// flash colour), then as before: plain, or dimmed in the rain.
TEST_F(EnemyModelTest, AStruckEnemyFlashesForFiveFrames) {
    for (bool rain : {false, true}) {
        clearEnemyTables();
        clearSweeps();
        rainActive = rain;
        EnemyRecord& e = place(ENEMY_SKELETON, 1000, 50);
        sweepInto(e, 3);
        update(ENEMY_SKELETON, e);
        // The update that takes the hit is already done and is not counted. The loop runs to 6 so
        // that the first frame after the flash is checked as well.
        for (int f = 1; f <= 6; ++f) {
            resetGlRecord();
            update(ENEMY_SKELETON, e);
            ASSERT_FALSE(glRecord.primitives.empty());
            const RecordedPrimitive& body = glRecord.primitives[0];
            bool lit = f <= 5;
            EXPECT_EQ(body.addedTint, lit) << "frame " << f << (rain ? " in rain" : "");
            EXPECT_FLOAT_EQ(body.r, lit ? HIT_FLASH_R : rain ? 0.6f : 1) << f;
            EXPECT_FLOAT_EQ(body.b, lit ? HIT_FLASH_B : rain ? 0.6f : 1) << f;
            for (size_t i = 1; i < glRecord.primitives.size(); ++i)
                EXPECT_FALSE(glRecord.primitives[i].addedTint) << "only the body is lit";
        }
    }
    // The rain flag is shared state that dims what is drawn, so it is switched off again at the
    // end.
    rainActive = false;
}

TEST_F(EnemyModelTest, ParticlesNeedBothSettingsAndCountByDirection) {
    // A rightward sweep throws 40 particles and a leftward one 10, except in rain, where the
    // leftward one throws 40 too. With either setting off there are none.
    struct { bool blood, particles, rain; int step; int expected; } cases[] = {
        {true, true, false, 32, 40}, {true, true, false, -32, 10}, {true, true, true, -32, 40},
        {false, true, false, 32, 0}, {true, false, false, 32, 0},
    };
    for (auto& c : cases) {
        // The check counts the live particles in the pool, so those of the case before have to go
        // first.
        clearParticles(hitParticles);
        clearEnemyTables();
        clearSweeps();
        bloodEnabled = c.blood;
        particlesEnabled = c.particles;
        rainActive = c.rain;
        EnemyRecord& e = place(ENEMY_ARCHER, 1000, 50);
        sweepInto(e, 3, 0, c.step);
        update(ENEMY_ARCHER, e);
        EXPECT_EQ(liveParticleCount(hitParticles), c.expected)
            << c.blood << c.particles << c.rain << " step " << c.step;
    }
}

TEST_F(EnemyModelTest, RegenerationOnSecondTicksButNeverForTheSkeleton) {
    struct { int kind; int expected; } cases[] = {
        {ENEMY_WARRIOR, 2}, {ENEMY_ARCHER, 2}, {ENEMY_DISSENTER, 2}, {ENEMY_BOSS, 2}, {ENEMY_SKELETON, 1},
    };
    for (auto& c : cases) {
        clearEnemyTables();
        EnemyRecord& e = place(c.kind, 1000, 30);
        // Set after placing, so that the maximum stays 30 and there is room to heal. createEnemy
        // gives the skeleton an hpRegen of 1 as well, so it is the skeleton's update that leaves
        // the healing out.
        e.hp = 1;
        secondTick = false;
        update(c.kind, e);
        EXPECT_EQ(e.hp, 1) << c.kind;
        secondTick = true;
        update(c.kind, e);
        EXPECT_EQ(e.hp, c.expected) << c.kind;
    }
    // stunned or teleporting makes no difference
    clearEnemyTables();
    // secondTick is still true from the last round of the loop, so this single update heals by
    // one.
    EnemyRecord& boss = place(ENEMY_BOSS, 1000, 150);
    boss.hp = 100;
    boss.teleportPhase = 1;
    boss.stunTimer = 20;
    update(ENEMY_BOSS, boss);
    EXPECT_EQ(boss.hp, 101);
}

TEST_F(EnemyModelTest, GravityOnlyOffTheGroundAndCappedAt48) {
    EnemyRecord& grounded = place(ENEMY_ARCHER, 1000);
    update(ENEMY_ARCHER, grounded);
    EXPECT_FLOAT_EQ(grounded.vy, 0);
    EXPECT_FLOAT_EQ(grounded.y, TEST_FLOOR_Y - 600);

    EnemyRecord& falling = place(ENEMY_ARCHER, 2000);
    falling.y = 1000;
    // The box is stored apart from x and y, so whoever moves a record by hand has to bring the box
    // along before the next update.
    updateBox(falling);
    update(ENEMY_ARCHER, falling);
    EXPECT_FLOAT_EQ(falling.y, 1003);  // +3, moved, then friction
    EXPECT_FLOAT_EQ(falling.vy, 2.5f);
    falling.vy = 47;
    update(ENEMY_ARCHER, falling);
    EXPECT_FLOAT_EQ(falling.y, 1051);  // 47 + 3 capped at 48
    EXPECT_FLOAT_EQ(falling.vy, 47.5f);
}

TEST_F(EnemyModelTest, ADeadBodyInMidAirFallsThreePixelsPerFrame) {
    EnemyRecord& e = place(ENEMY_SKELETON, 1000);
    e.y = 1000;
    e.hp = 0;
    e.dying = e.dead = true;
    updateBox(e);
    // The fall does not build up speed: after three frames the body is at 1009, where a living
    // enemy under the gravity and friction of the test above would be at 1000 + 3 + 5.5 + 8 =
    // 1016.5.
    for (int f = 1; f <= 5; ++f) {
        update(ENEMY_SKELETON, e);
        EXPECT_FLOAT_EQ(e.y, 1000 + 3 * f);
    }
    EXPECT_EQ(e.animCounter, 0);  // the corpse's counter is frozen
}

// Every kind's body comes to rest on the ground, also when the killing blow
// caught it in the air beside a wall and knocked it against the wall.
TEST_F(EnemyModelTest, EveryKindsBodyLiesOnTheGround) {
    const int kinds[] = {ENEMY_SKELETON, ENEMY_WARRIOR, ENEMY_ARCHER, ENEMY_DISSENTER, ENEMY_BOSS};
    for (int kind : kinds) {
        // The fixture is set up afresh for each kind, so that the sweep, the enemy and the world
        // of the round before do not carry over.
        SetUp();
        markSolidRect(TEST_FLOOR_Y - 448, 256, 448, 3200);  // a wall from x 3200
        placeHeroineAt(2000);
        EnemyRecord& e = place(kind, 3200 - 100, 1);
        e.y -= 300;  // in mid-air
        updateBox(e);
        sweepInto(e, 5, 30);  // the blow throws it toward the wall
        int frames = 0;
        // The limit turns a death that never ends into a failed assertion below instead of an
        // endless loop.
        while (!e.dead && frames < 300) {
            update(kind, e);
            ++frames;
        }
        ASSERT_TRUE(e.dead) << kind;
        // At 3 pixels per frame this is enough for a fall of 1800 pixels, far more than the 300
        // the body was raised by.
        for (int f = 0; f < 600; ++f) update(kind, e);
        EXPECT_FLOAT_EQ(e.y + e.height, TEST_FLOOR_Y - 1) << "kind " << kind << " rests on the floor";
        EXPECT_FLOAT_EQ(e.vy, 0) << kind;
        EXPECT_LE(e.boxX + e.boxW, 3200) << kind << " outside the wall";
        // One more update must leave the body where it is, so that a corpse at rest does not creep
        // or jitter.
        float y = e.y;
        update(kind, e);
        EXPECT_FLOAT_EQ(e.y, y) << kind;
    }
}

TEST_F(EnemyModelTest, LandingStopsOnTheFloorAndWallsStopTheWalk) {
    EnemyRecord& e = place(ENEMY_ARCHER, 1000);
    e.y = TEST_FLOOR_Y - 600 - 100;
    updateBox(e);
    for (int f = 0; f < 40; ++f) update(ENEMY_ARCHER, e);
    EXPECT_GE(e.y + e.height, TEST_FLOOR_Y - 1);
    EXPECT_LE(e.y + e.height, TEST_FLOOR_Y);
    EXPECT_FLOAT_EQ(e.vy, 0);

    markSolidRect(0, 64, 4000, 1200);  // a wall from x 1200
    e.vx = 31;                // the far heroine's idle brake takes 1 first
    update(ENEMY_ARCHER, e);  // the right edge 1080 + 30 ends short of the wall: moves
    EXPECT_FLOAT_EQ(e.x, 700 + 30);
    // The brake leaves 100, and 1110 + 100 = 1210 is past the wall at 1200. The whole step is then
    // refused and the speed cleared; the enemy is not moved up to the wall.
    e.vx = 101;               // 1110 + 100 probes inside the wall
    update(ENEMY_ARCHER, e);
    EXPECT_FLOAT_EQ(e.x, 730);
    EXPECT_FLOAT_EQ(e.vx, 0);
}

TEST_F(EnemyModelTest, MapLimitsHoldTheBoxInside) {
    EnemyRecord& e = place(ENEMY_ARCHER, 1000);
    // Only the box is pushed over the edge, here and below, and the update must bring it back: the
    // left side to 0, the right side to the map's end at 8000.
    e.boxX = -10;
    update(ENEMY_ARCHER, e);
    EXPECT_EQ(e.boxX, 0);
    e.boxX = 7900;
    update(ENEMY_ARCHER, e);
    EXPECT_EQ(e.boxX + e.boxW, 8000);
}

TEST_F(EnemyModelTest, HealthBarWhileTheHudIsShown) {
    EnemyRecord& e = place(ENEMY_DISSENTER, 1000, 40);
    e.hp = 10;
    update(ENEMY_DISSENTER, e);
    EXPECT_FALSE(drew("Res/interface/hp_bar_7.png"));
    hudVisible = true;
    resetGlRecord();
    update(ENEMY_DISSENTER, e);
    ASSERT_TRUE(drew("Res/interface/hp_bar_1.png"));
    const RecordedPrimitive* fill = nullptr;
    for (const RecordedPrimitive& p : glRecord.primitives)
        if (p.textured && p.texture == textureOf("Res/interface/hp_bar_1.png")) fill = &p;
    ASSERT_NE(fill, nullptr);
    // The enemy has 10 of 40 hit points, a share of 0.25, so the fill is 22.5 of 90 pixels wide.
    // The picture is cut at 1 / (2 − share), about 0.57 here and the full 1 at full health.
    EXPECT_NEAR(fill->vertices[2].x - fill->vertices[0].x, 90 * 0.25, 1e-3);
    EXPECT_NEAR(fill->vertices[2].s, 1 / (2 - 0.25), 1e-5);

    // the boss has no bar over its head
    EnemyRecord& boss = place(ENEMY_BOSS, 3000, 150);
    resetGlRecord();
    update(ENEMY_BOSS, boss);
    EXPECT_FALSE(drew("Res/interface/hp_bar_1.png"));
}

TEST_F(EnemyModelTest, AFinishedDeathLeavesACorpseThatIsNeverHit) {
    activeQuest = QUEST_KILLS;
    questProgress = 0;
    EnemyRecord& e = place(ENEMY_ARCHER, 1000, 4);
    sweepInto(e, 10);
    update(ENEMY_ARCHER, e);
    EXPECT_TRUE(e.dying);
    // The blow of 10 exceeds the 4 hit points left, and the result is held at 0 instead of going
    // to −6.
    EXPECT_EQ(e.hp, 0);
    int frames = 1;
    while (!e.dead && frames < 200) {
        update(ENEMY_ARCHER, e);
        ++frames;
    }
    EXPECT_TRUE(e.dead);
    EXPECT_EQ(e.frame, 6);
    // Each death frame lasts 7 counts, so frame 6 starts at 6·7 = 42. The update that took the
    // blow is the one more.
    EXPECT_EQ(frames, 43);  // death frame 6 shows from count 42
    EXPECT_EQ(questProgress, 1);  // counted once, when the animation ends
    // A fresh sweep has no registry entry for this enemy, so it is the dead state that has to keep
    // the corpse from being hit and counted for the quest again.
    sweepInto(e, 10);
    update(ENEMY_ARCHER, e);
    EXPECT_EQ(e.hp, 0);
    EXPECT_EQ(e.frame, 6);
    EXPECT_EQ(questProgress, 1);
    activeQuest = QUEST_NONE;
    questProgress = 0;
}

}  // namespace
