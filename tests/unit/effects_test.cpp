// Particles, rain and floating damage numbers.
#include <GL/gl.h>

#include "core/screen.h"
#include "effects/effects.h"
#include "enemies_fixture.h"
#include "world/camera.h"

namespace {

// Slot i is primitive i only if glRecord was reset just before a single updateParticles call,
// which draws one square per slot of the pool, spent slots included.
class EffectTest : public EnemyTest {
protected:
    // The alpha of the square slot i drew in the last update.
    static float squareAlpha(int slot) { return glRecord.primitives[slot].a; }
};

TEST_F(EffectTest, ParticleFadesOverItsLife) {
    emitParticle(hitParticles, 100, 100, 0, 0, 30, 1, 1, 1, 1);
    // The square is drawn before its life drops, so frame 0 shows 30/30, frame 15 shows 15/30 and
    // frame 29 shows 1/30; from frame 30 on the slot is spent and drawn with alpha 0.
    struct { int frame; float alpha; } checks[] = {{0, 1}, {15, 0.5f}, {29, 1 / 30.0f}, {30, 0}, {40, 0}};
    int frame = 0;
    for (auto& c : checks) {
        while (frame < c.frame) {
            updateParticles(hitParticles, 0.01f);
            ++frame;
        }
        resetGlRecord();
        updateParticles(hitParticles, 0.01f);
        ++frame;
        ASSERT_EQ(static_cast<int>(glRecord.primitives.size()), hitParticles.poolSize);
        EXPECT_NEAR(squareAlpha(0), c.alpha, 1e-5) << "frame " << c.frame;
    }
    EXPECT_EQ(liveParticleCount(hitParticles), 0);
}

// Live particles only get a rim, each a dark square around its own particle,
// fading with it.
TEST_F(EffectTest, TheSprayOfABlowHasRimsAroundItsLiveParticles) {
    emitParticle(hitParticles, 100, 100, 0, 0, 30, 1, BONE_R, BONE_G, BONE_B);
    emitParticle(hitParticles, 300, 120, 0, 0, 10, 1, 1, 0.1f, 0.1f);
    // Five updates leave lives of 25 out of 30 and 5 out of 10, the two alphas expected below.
    for (int f = 0; f < 5; ++f) updateParticles(hitParticles, 0.01f);
    resetGlRecord();
    drawParticleRims(hitParticles);
    ASSERT_EQ(glRecord.primitives.size(), 2u);
    const float alpha[2] = {25 / 30.0f, 5 / 10.0f};
    for (int i = 0; i < 2; ++i) {
        const RecordedPrimitive& rim = glRecord.primitives[i];
        EXPECT_LT(rim.r + rim.g + rim.b, 0.3f);
        EXPECT_NEAR(rim.a, alpha[i], 1e-5);
        EXPECT_LT(rim.vertices[0].x, hitParticles.px[i]);
        EXPECT_LT(rim.vertices[0].y, hitParticles.py[i]);
        EXPECT_GT(rim.vertices[2].x, hitParticles.px[i] + hitParticles.squareSize);
        EXPECT_GT(rim.vertices[2].y, hitParticles.py[i] + hitParticles.squareSize);
    }
}

TEST_F(EffectTest, SpreadKeepsTheSpeedWithinItsRange) {
    float lo = 100, hi = -100;
    for (int i = 0; i < 1500; ++i) {
        // The vertical speed comes before the horizontal one, so the 10 is what pvx reads back. A
        // spread of 2000 shifts it by at most 1.999 either way, hence 8.001 to 11.999. Nothing is
        // updated in between, so emission i lands in slot i.
        emitParticle(hitParticles, 0, 0, 1, 10, 30, 2000, 1, 1, 1);
        lo = std::min(lo, hitParticles.pvx[i]);
        hi = std::max(hi, hitParticles.pvx[i]);
    }
    EXPECT_GE(lo, 8.001f - 1e-4f);
    EXPECT_LE(hi, 11.999f + 1e-4f);
    EXPECT_LT(lo, 8.5f);
    EXPECT_GT(hi, 11.5f);
}

// The particle moves once by 0.005, which leaves py at 100.005, and then stops. Gravity of 0.01 an
// update would set it off again, so a stopped particle must be left out of it.
TEST_F(EffectTest, SlowParticleStopsAndGainsNoGravityButStillFades) {
    emitParticle(hitParticles, 100, 100, 0.005f, -0.005f, 10, 1, 1, 1, 1);
    for (int f = 0; f < 5; ++f) updateParticles(hitParticles, 0.01f);
    EXPECT_FLOAT_EQ(hitParticles.pvx[0], 0);
    EXPECT_FLOAT_EQ(hitParticles.pvy[0], 0);
    EXPECT_NEAR(hitParticles.py[0], 100.005f, 1e-4);
    EXPECT_FLOAT_EQ(hitParticles.life[0], 5);
}

TEST_F(EffectTest, ParticleSticksWhereItMeetsTheGround) {
    // Falling 200 pixels at 20 an update takes about ten updates, so after 30 it has landed, and a
    // life of 60 means it stopped on the ground and not because it was spent.
    emitParticle(hitParticles, 100, TEST_FLOOR_Y - 200, 20, 0, 60, 1, 1, 1, 1);
    for (int f = 0; f < 30; ++f) updateParticles(hitParticles, 0.01f);
    EXPECT_FLOAT_EQ(hitParticles.pvy[0], 0);
    float y = hitParticles.py[0];
    updateParticles(hitParticles, 0.01f);
    EXPECT_FLOAT_EQ(hitParticles.py[0], y);
    EXPECT_LT(y, TEST_FLOOR_Y + 36);
}

TEST_F(EffectTest, FullPoolDropsNewParticles) {
    for (int i = 0; i < hitParticles.poolSize + 5; ++i) emitParticle(hitParticles, 0, 0, 0, 0, 30, 10, 1, 1, 1);
    EXPECT_EQ(liveParticleCount(hitParticles), hitParticles.poolSize);
    EXPECT_FLOAT_EQ(hitParticles.life[hitParticles.poolSize], 0);
    // a spent slot is taken again
    hitParticles.life[7] = 0;
    // Life 0 alone frees a slot. With the pool otherwise full, slot 7 is the one place left for
    // the new particle, and the x of 55 identifies it.
    emitParticle(hitParticles, 55, 0, 0, 0, 30, 10, 1, 1, 1);
    EXPECT_FLOAT_EQ(hitParticles.px[7], 55);
}

class EffectRainTest : public EffectTest {
protected:
    float savedW = 0, savedH = 0;
    int savedLeft = 0, savedTop = 0;
    // The base set-up runs first because it places the heroine too and would overwrite the
    // position given here. It leaves the screen size and view alone, so TearDown has to put those
    // back for later tests.
    void SetUp() override {
        EffectTest::SetUp();
        savedW = screenWidth;
        savedH = screenHeight;
        savedLeft = viewLeft;
        savedTop = viewTop;
        screenWidth = 1280;
        screenHeight = 720;
        viewLeft = 1000;
        viewTop = 2000;
        player.x = 1500;
        player.y = 2300;
    }
    void TearDown() override {
        screenWidth = savedW;
        screenHeight = savedH;
        viewLeft = savedLeft;
        viewTop = savedTop;
    }
};

TEST_F(EffectRainTest, SeededDropsStartAboveTheViewAndNearTheHeroine) {
    seedRain();
    // With the heroine at x 1500 and a screen of 1280 by 720, x lies from 220 to below 2780 and y
    // from above 1272 to 1992, clear of the view's top at 2000. A drop of size 4 may reach speed
    // 31.
    for (int i = 0; i < RAIN_DROP_COUNT; ++i) {
        EXPECT_GE(dropSize[i], 1);
        EXPECT_LE(dropSize[i], 4);
        EXPECT_GE(dropSpeed[i], 15);
        EXPECT_LE(dropSpeed[i], 15 + 4 * dropSize[i]);
        EXPECT_GE(dropX[i], 1500 - 1280);
        EXPECT_LT(dropX[i], 1500 + 1280);
        EXPECT_LE(dropY[i], 2000 - 8);
        EXPECT_GT(dropY[i], 2000 - 8 - 720);
    }
    // near the top of the world no drop starts above y 0
    viewTop = 100;
    seedRain();
    for (int i = 0; i < RAIN_DROP_COUNT; ++i) EXPECT_GE(dropY[i], 0);
}

TEST_F(EffectRainTest, DropFallingFarBelowTheHeroineStartsAgainAndSplashes) {
    seedRain();
    // The other drops have only just started above the view, so the three splash particles come
    // from this one. The second round repeats the fall with particles off, and the count must stay
    // at 3.
    dropY[0] = player.y + 1000 + 1;
    dropX[0] = 1200;
    updateRain();
    EXPECT_LE(dropY[0], 2000 - 8);
    EXPECT_EQ(liveParticleCount(rainParticles), 3);
    particlesEnabled = false;
    dropY[1] = player.y + 1001;
    updateRain();
    EXPECT_EQ(liveParticleCount(rainParticles), 3);
}

TEST_F(EffectRainTest, StreakIsSevenSquaresMostOpaqueAtTheBottom) {
    seedRain();
    for (int i = 0; i < RAIN_DROP_COUNT; ++i) dropY[i] = -10000;  // out of view, no landing
    dropX[0] = 1500;
    dropY[0] = 2300;
    dropSize[0] = 2;
    dropSpeed[0] = 20;
    resetGlRecord();
    updateRain();
    ASSERT_EQ(glRecord.primitives.size(), 7u);
    const float alphas[7] = {0.1f, 0.2f, 0.3f, 0.5f, 0.6f, 0.7f, 0.8f};
    for (int k = 0; k < 7; ++k) {
        EXPECT_NEAR(glRecord.primitives[k].a, alphas[k], 1e-6);
        // The drop falls by its speed before it is drawn, 2300 + 20 = 2320, where the last square
        // sits; the others stack upwards 2 pixels apart, the first at 2308.
        EXPECT_NEAR(glRecord.primitives[k].vertices[0].y, 2320 - (6 - k) * 2, 1e-4);
        EXPECT_NEAR(glRecord.primitives[k].vertices[0].x, 1498, 1e-4);
    }
}

TEST_F(EffectTest, DamageNumberDriftsAndSlowsByATwelfth) {
    addDamageNumber(12, 100, 200, 5, 5, 10, 10);
    // New numbers get random speeds, so known ones are put in. The number first moves at full
    // speed, 200 - 7 = 193, and only then slows: -7 × 11/12 = -6.4167.
    numberVy[0] = -7;
    numberVx[0] = -5;
    updateDamageNumbers();
    EXPECT_FLOAT_EQ(numberX[0], 95);
    EXPECT_FLOAT_EQ(numberY[0], 193);
    EXPECT_NEAR(numberVy[0], -6.4167f, 1e-4);
    EXPECT_NEAR(numberVx[0], -4.5833f, 1e-4);
}

TEST_F(EffectTest, DamageNumberSpeedsAreZeroOrFiveToNineUpAndLeft) {
    std::set<int> seen;
    for (int i = 0; i < 300; ++i) {
        // Clearing makes each new number land in slot 0, where its speeds are read.
        clearDamageNumbers();
        addDamageNumber(1, 0, 0, 5, 5, 10, 10);
        seen.insert(static_cast<int>(numberVy[0]));
        seen.insert(static_cast<int>(numberVx[0]));
    }
    EXPECT_EQ(seen, (std::set<int>{-9, -8, -7, -6, -5, 0}));
}

TEST_F(EffectTest, DamageNumberLivesThirtyFramesAndFadesToAThirtieth) {
    addDamageNumber(-3, 0, 0, 5, 5, 10, 10);
    for (int f = 0; f < 29; ++f) updateDamageNumbers();
    ASSERT_EQ(damageNumberCount, 1);
    resetGlRecord();
    updateDamageNumbers();
    EXPECT_EQ(damageNumberCount, 0);
    ASSERT_EQ(glRecord.primitives.size(), 2u);  // "-" and "3"
    EXPECT_NEAR(glRecord.primitives[0].a, 1 / 30.0f, 1e-6);
}

TEST_F(EffectTest, DamageNumbersUseTheirOwnRimmedDigits) {
    addDamageNumber(-27, 100, 200, 5, 5, 10, 10);
    resetGlRecord();
    updateDamageNumbers();
    ASSERT_EQ(glRecord.primitives.size(), 3u);
    const int cells[3] = {DAMAGE_MINUS_CELL, 2, 7};
    for (int i = 0; i < 3; ++i) {
        const RecordedPrimitive& q = glRecord.primitives[i];
        EXPECT_EQ(q.texture, textureOf("Res/interface/font_damage.png"));
        // Glyphs are 16 pixels wide but set 14 apart, so neighbours overlap by 2.
        EXPECT_DOUBLE_EQ(q.vertices[0].x, 100 + 14 * i);
        EXPECT_DOUBLE_EQ(q.vertices[0].y, 200);
        EXPECT_DOUBLE_EQ(q.vertices[2].x - q.vertices[0].x, 16);
        EXPECT_DOUBLE_EQ(q.vertices[2].y - q.vertices[0].y, 20);
        EXPECT_NEAR(q.vertices[0].s, cells[i] / 11.0f, 1e-6) << i;
        EXPECT_FLOAT_EQ(q.r * q.g * q.b * q.a, 1);
    }
}

TEST_F(EffectTest, RemovingTheOldestStillDrawsTheOthersThatFrame) {
    addDamageNumber(1, 0, 0, 5, 5, 10, 10);
    for (int f = 0; f < 10; ++f) updateDamageNumbers();
    addDamageNumber(2, 0, 0, 5, 5, 10, 10);
    addDamageNumber(3, 0, 0, 5, 5, 10, 10);
    for (int f = 0; f < 19; ++f) updateDamageNumbers();
    // The first number now has 30 - 10 - 19 = 1 frame left and the other two 30 - 19 = 11. The
    // next update must draw all three, one glyph each, although the first is removed in it and the
    // others move down to indexes 0 and 1 with 10 left.
    resetGlRecord();
    updateDamageNumbers();
    EXPECT_EQ(damageNumberCount, 2);
    EXPECT_EQ(glRecord.primitives.size(), 3u);
    EXPECT_FLOAT_EQ(numberLife[0], 10);
    EXPECT_FLOAT_EQ(numberLife[1], 10);
}

TEST_F(EffectTest, FullDamageNumberTableDropsTheNewNumber) {
    for (int i = 0; i < DAMAGE_NUMBER_CAPACITY + 3; ++i) addDamageNumber(i, 0, 0, 5, 5, 10, 10);
    EXPECT_EQ(damageNumberCount, DAMAGE_NUMBER_CAPACITY);
    EXPECT_EQ(numberValue[DAMAGE_NUMBER_CAPACITY - 1], DAMAGE_NUMBER_CAPACITY - 1);
}

}  // namespace
