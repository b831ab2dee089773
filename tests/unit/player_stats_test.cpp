/*
 * Runs single frames of the heroine's update and checks the health, stamina, tint and sound state
 * they leave. The fixture rebuilds the shared globals before each test; a test then sets a few
 * fields, calls heroineFrame() and reads the result. Timed effects need shortTick set before the
 * frame, and loops over cases must reset the world themselves.
 */
#include "player_support.h"

namespace {

class PlayerStats : public ::testing::Test {
protected:
    void SetUp() override { resetHeroineWorld(); }
};

TEST_F(PlayerStats, StaminaIsCutToNinetyAtTheStartOfTheUpdate) {
    player.st = 95;
    heroineFrame();
    EXPECT_FLOAT_EQ(player.st, 90);
}

TEST_F(PlayerStats, RegenerationOnAShortTick) {
    struct Case {
        float hp, regen, expected;
    } cases[] = {
        {70, 3, 72},    // would pass the maximum: set to it
        {60, 3, 60.5},  // a sixth of the rate
        {60, 0, 60},
        {80, 0, 72},    // an overfull potion is cut back on the next tick
    };
    // The cap is tested with the full rate: 70 + 3 passes 72, so health becomes 72, though a sixth
    // of the rate would give only 70.5. From 60 the same rate adds 3 / 6.
    for (const Case& c : cases) {
        resetHeroineWorld();
        player.hp = c.hp;
        player.hpRegen = c.regen;
        shortTick = true;
        heroineFrame();
        EXPECT_FLOAT_EQ(player.hp, c.expected) << "hp " << c.hp << " regen " << c.regen;
    }
    // Also clears shortTick, which the last case left set.
    resetHeroineWorld();
    player.hp = 60;
    player.hpRegen = 3;
    heroineFrame();  // no tick, no change
    EXPECT_FLOAT_EQ(player.hp, 60);
}

TEST_F(PlayerStats, MaximumHealthFollowsLevelAndArmour) {
    player.level = 3;
    bagCount[BAG_ARMOR] = 1;
    bagHp[BAG_ARMOR][0] = 10;
    bagAt[BAG_ARMOR][0] = 2;
    // Index of the bag slot filled above.
    equippedArmor = 0;
    heroineFrame();
    // The armour gives 10 of these, level 3 the other 88.
    EXPECT_EQ(player.maxHp, 98);
    EXPECT_FLOAT_EQ(player.bonusAt, 2);
    EXPECT_FLOAT_EQ(playerDamageBase(player), 6);
}

TEST_F(PlayerStats, PotionCountersGiveOnePointPerShortTick) {
    player.hp = 50;
    player.hpPotionTicks = 1;
    player.stPotionTicks = -1;
    shortTick = true;
    heroineFrame();
    EXPECT_EQ(player.hpPotionTicks, 0);
    EXPECT_FLOAT_EQ(player.hp, 51);
    EXPECT_FLOAT_EQ(player.st, 0) << "no stamina potion running";
    // shortTick is still set, so these frames are ticks too: the counter goes 0, then -1, and the
    // last adds nothing.
    heroineFrame();
    heroineFrame();
    EXPECT_EQ(player.hpPotionTicks, -1);
    EXPECT_FLOAT_EQ(player.hp, 52) << "a counter of 1 gives two points, then stops";
}

TEST_F(PlayerStats, TheRedTintWinsOverTheYellowOne) {
    player.blockFlashFrames = 3;
    player.hurtFlashFrames = 3;
    heroineFrame();
    EXPECT_FLOAT_EQ(player.tintG, 0.6f);
    EXPECT_FLOAT_EQ(player.tintB, 0.6f);
    // Both counters run down, even the one whose tint is not shown.
    EXPECT_EQ(player.blockFlashFrames, 2);
    EXPECT_EQ(player.hurtFlashFrames, 2);
}

TEST_F(PlayerStats, FirstUpdateOpensTheSoundsAtTheMasterVolume) {
    // Undoes the set-up's initialised = 1, so the next frame is a first update.
    resetPlayerToStartup(player);
    volume = 0.5f;
    fakeAudioReset();
    fakeAudioSetDeviceAvailable(true);
    audioOpenDevice();
    heroineFrame();
    EXPECT_EQ(player.initialised, 1);
    EXPECT_FLOAT_EQ(player.hp, player.maxHp);
    const char* names[] = {"fast_attack_1", "fast_attack_2", "fast_attack_3",
                           "heavy_attack_1", "heavy_attack_2", "heavy_attack_3"};
    for (const char* n : names) {
        AudioStream* s = fakeAudioFind((std::string("res/sound/player/") + n + ".mp3").c_str());
        // Stops here on a missing sound, before its state is read through the pointer.
        ASSERT_NE(s, nullptr) << n;
        EXPECT_FLOAT_EQ(fakeAudioState(s)->volume, 0.5f) << n;
    }
}

}  // namespace
