/*
 * Plays the heroine's fighting one frame at a time and checks what it leaves in the shared game
 * state. A test starts from resetHeroineWorld, sets stamina, health or enemy attacks, presses keys
 * through the held flags, steps heroineFrame, then reads the player record, the recorded sweeps,
 * the sounds or the drawn primitives. Sweeps and sounds pile up in global lists, so tests that
 * loop over several cases reset the world before each one. Timing is counted in frames from the
 * first tap, and a tap itself counts as one frame.
 */
#include "player_support.h"
#include "sound_support.h"
#include "rpg/quests.h"

namespace {

class PlayerCombat : public ::testing::Test {
protected:
    void SetUp() override { resetHeroineWorld(); }

    // Taps the keys of a combo, each on the given heroine frame counted
    // from the first tap, then lets the whole combo play out.
    void playCombo(std::initializer_list<std::pair<int, bool*>> taps, int total = 160) {
        int frame = 0;
        // With taps at 0, 10 and 30, the first tap is frame 0, nine plain frames follow, and the
        // second tap is frame 10. The frame numbers must rise from tap to tap, or the inner loop
        // runs nothing and the tap lands late.
        for (auto& t : taps) {
            for (; frame < t.first; ++frame) heroineFrame();
            tap(*t.second);
            ++frame;
        }
        for (; frame < total; ++frame) heroineFrame();
    }

    std::vector<int> knockbacks() const {
        std::vector<int> k;
        // Sweeps stay in the order they were struck, and the sign tells the direction: positive to
        // the right, negative to the left.
        for (int i = 0; i < sweepCount; ++i) k.push_back(sweepKnockback[i]);
        return k;
    }
};

TEST_F(PlayerCombat, ThreeLightBlowsInRhythm) {
    playCombo({{0, &heldJ}, {10, &heldJ}, {30, &heldJ}});
    EXPECT_EQ(knockbacks(), (std::vector<int>{22, 4, 22}));
    EXPECT_EQ(soundsPlayed(),
              (std::vector<std::string>{"fast_attack_1.mp3", "fast_attack_2.mp3", "fast_attack_3.mp3"}));
    // damage 0.5·D, 0.5·D, 0.8·D of D = 4, from the body's centre, 6 steps of 48
    EXPECT_EQ(sweepDamage[0], 2);
    EXPECT_EQ(sweepDamage[2], 3);
    EXPECT_EQ(sweepStep[0], 48);
    // Still the full 6 after 160 frames: heroineFrame adds sweeps but does not advance them, so
    // the arrays show each blow as it was struck.
    EXPECT_EQ(sweepStepsLeft[0], 6);
    EXPECT_EQ(player.comboState, 0);
}

TEST_F(PlayerCombat, CombosFacingLeftStrikeBackwards) {
    player.facing = 0;
    playCombo({{0, &heldL}, {10, &heldL}, {40, &heldL}}, 200);
    // the heavy stages reach 48 to the left (32 to the right)
    ASSERT_EQ(sweepCount, 3);
    EXPECT_EQ(knockbacks(), (std::vector<int>{-18, -22, -26}));
    EXPECT_EQ(sweepStep[0], -48);
    // The fraction is cut off, not rounded: 4.8 gives 4, and 5.6 below gives 5.
    EXPECT_EQ(sweepDamage[1], 4);  // 1.2·4
    EXPECT_EQ(sweepDamage[2], 5);  // 1.4·4
}

TEST_F(PlayerCombat, FinishersAndTheirSweeps) {
    struct Case {
        const char* what;
        bool* keys[3];
        int at[3];
        // The first two values come from the two opening stages and the rest from the finisher.
        // After J, J the cut adds 22, 24 and -24, the last one behind her; after L, L the dash
        // adds 26 twice.
        std::vector<int> knockbacks;
        std::vector<std::string> sounds;
        int finisher;
        int quest;
    } cases[] = {
        {"J, J, L: the turn-about cut",
         {&heldJ, &heldJ, &heldL},
         {0, 10, 30},
         {22, 4, 22, 24, -24},
         {"fast_attack_1.mp3", "fast_attack_2.mp3", "heavy_attack_3.mp3", "heavy_attack_3.mp3"},
         COMBO_XXY,
         QUEST_COMBO_JJL},
        {"L, L, J: the dash",
         {&heldL, &heldL, &heldJ},
         {0, 10, 40},
         {18, 22, 26, 26},
         {"heavy_attack_1.mp3", "heavy_attack_2.mp3", "fast_attack_3.mp3"},
         COMBO_YYX,
         QUEST_COMBO_LLJ},
    };
    for (const Case& c : cases) {
        // The second round runs the same keys under a quest for something else, where the finisher
        // must not count as progress.
        for (int quest : {c.quest, QUEST_KILLS}) {
            resetHeroineWorld();
            activeQuest = quest;
            questProgress = 0;
            float x0 = player.x;
            int seen = 0;
            int frame = 0;
            // The taps are played here and not through playCombo because comboState has to be
            // watched on the frames after the last tap; it is the only sign of which finisher ran.
            for (int n = 0; n < 3; ++n) {
                for (; frame < c.at[n]; ++frame) heroineFrame();
                tap(*c.keys[n]);
                ++frame;
            }
            for (; frame < 200; ++frame) {
                heroineFrame();
                if (player.comboState == c.finisher) ++seen;
            }
            EXPECT_GT(seen, 0) << c.what;
            EXPECT_EQ(knockbacks(), c.knockbacks) << c.what;
            EXPECT_EQ(soundsPlayed(), c.sounds) << c.what;
            EXPECT_GT(player.x, x0) << c.what << ": the stages step forward";
            EXPECT_EQ(questProgress, quest == c.quest ? 1 : 0) << c.what << " with quest " << quest;
        }
    }
    // The quest is global state, so it is put back for the tests that run after this one.
    activeQuest = QUEST_NONE;
    questProgress = 0;
}

// The edge lies between frames 7 and 8. A second J on frame 7 is lost and the combo ends with one
// sweep; on frame 8 it is kept and the next stage adds another.
TEST_F(PlayerCombat, ThePressesOnTheStagesFirstTwoPicturesAreNotQueued) {
    struct Case {
        int second;
        int sweeps;
    } cases[] = {{2, 1}, {4, 1}, {7, 1}, {8, 2}, {20, 2}};
    for (const Case& c : cases) {
        resetHeroineWorld();
        playCombo({{0, &heldJ}, {c.second, &heldJ}}, 100);
        EXPECT_EQ(sweepCount, c.sweeps) << "second press on frame " << c.second;
    }
}

TEST_F(PlayerCombat, ADirectionPressCancelsTheAttack) {
    tap(heldJ);
    heroineFrames(3);
    EXPECT_EQ(player.comboState, COMBO_X);
    tap(heldD);
    EXPECT_EQ(player.comboState, 0);
    heroineFrames(40);
    EXPECT_EQ(sweepCount, 0) << "the cancelled stage never strikes";
    // the next attack strikes again even when the cancel came after a blow
    tap(heldJ);
    // Eighteen frames take the stage past its blow, while the 3 frames above stopped short of it.
    heroineFrames(18);
    ASSERT_EQ(sweepCount, 1);
    tap(heldA);
    tap(heldJ);
    heroineFrames(30);
    EXPECT_EQ(sweepCount, 2);
}

TEST_F(PlayerCombat, SkillsCostTheirStaminaAndStrike) {
    struct Case {
        const char* what;
        bool* key;
        float st;
        bool starts;
        float stAfter;
    } cases[] = {
        {"beam at 59", &heldO, 59, false, 59},   {"beam at 60", &heldO, 60, true, 0},
        {"strike at 29", &heldU, 29, false, 29}, {"strike at 30", &heldU, 30, true, 0},
        {"heal at 30", &heldI, 30, true, 0},
    };
    // The costs are tried at their exact edge: 60 starts the beam and leaves 0, while 59 starts
    // nothing and stays 59. The key is down for a single frame, so a skill can start only once.
    for (const Case& c : cases) {
        resetHeroineWorld();
        player.st = c.st;
        *c.key = true;
        heroineFrame();
        *c.key = false;
        EXPECT_EQ(anySkillRunning(player), c.starts) << c.what;
        EXPECT_FLOAT_EQ(player.st, c.stAfter) << c.what;
    }
}

TEST_F(PlayerCombat, TheBeamSweepsAScreenWidthAndDrawsItsRayForThreePictures) {
    player.st = 60;
    tap(heldO);
    int rayFrames = 0;
    // The limit of 80 ends the loop even if the skill never finishes; the check after it then
    // fails.
    for (int i = 1; i < 80 && player.skillRay; ++i) {
        size_t before = glRecord.primitives.size();
        heroineFrame();
        // A frame without the ray adds no more than 2 primitives, so a larger growth marks a frame
        // that drew it.
        if (glRecord.primitives.size() - before > 2) ++rayFrames;
    }
    EXPECT_FALSE(player.skillRay);
    ASSERT_EQ(sweepCount, 1);
    // 40 steps of 32 pixels cover the 1280 of one screen width.
    EXPECT_EQ(sweepStepsLeft[0], 1280 / 32);
    EXPECT_EQ(sweepStep[0], 32);
    EXPECT_EQ(sweepKnockback[0], 16);
    EXPECT_EQ(sweepDamage[0], 2);
    EXPECT_EQ(rayFrames, 3 * 8) << "frames 3, 4 and 5 at 8 counts each";
}

TEST_F(PlayerCombat, TheBeamIsAsLongAsTheWindowIsHigh) {
    for (float height : {720.0f, 1080.0f}) {
        resetHeroineWorld();
        screenHeight = height;
        player.st = 60;
        tap(heldO);
        while (player.animCounter != 3 * 8) heroineFrame();
        // The counter has just reached 24, where the ray begins. Clearing the record here leaves
        // the next frame's primitives alone in it: 2 + 180 for a height of 720, 2 + 270 for 1080.
        resetGlRecord();
        heroineFrame();
        // the heroine, the ray's head, then its 4-pixel segments
        EXPECT_EQ(glRecord.primitives.size(), 2 + static_cast<size_t>(height / 4)) << height;
    }
}

TEST_F(PlayerCombat, StrikeAndHealSkills) {
    // The strike's sound gets a fake stream before the key is tapped, and the recorded name comes
    // from its file. The pointer is cleared again before the healing part.
    soundPlayerAttack = fakeAudioMakeStream("res/sound/player_attack.mp3", 44100);
    player.st = 30;
    tap(heldU);
    heroineFrames(60);
    ASSERT_EQ(sweepCount, 1);
    EXPECT_EQ(sweepDamage[0], 8);
    EXPECT_EQ(sweepKnockback[0], 22);
    EXPECT_EQ(soundsPlayed(), std::vector<std::string>{"player_attack.mp3"});
    EXPECT_FALSE(player.skillStrike);
    soundPlayerAttack = nullptr;

    resetHeroineWorld();
    player.st = 30;
    player.hp = 60;
    tap(heldI);
    heroineFrames(20);
    EXPECT_FLOAT_EQ(player.hp, 68);  // 2 × power
    // The first heal spent the 30 stamina, so the second needs it refilled.
    player.st = 30;
    tap(heldI);
    heroineFrames(20);
    // 68 + 8 would be 76, which is over her maximum of 72.
    EXPECT_FLOAT_EQ(player.hp, 72) << "capped at the maximum";
}

TEST_F(PlayerCombat, TheSwordlessIntroRefusesSkills) {
    locationIndex = 1;
    // Stamina is ample and the location stays the same, so the running timer is the only thing
    // that refuses the first tap.
    introTimer = 1000;
    player.st = 90;
    tap(heldO);
    EXPECT_FALSE(player.skillRay);
    introTimer = 0;
    tap(heldO);
    EXPECT_TRUE(player.skillRay);
}

TEST_F(PlayerCombat, GuardNeedsTenStaminaAndRisesInFivePictures) {
    player.st = 9;
    // The key stays down from here on: the guard starts by itself once stamina reaches 10, without
    // a new press.
    heldK = true;
    heroineFrame();
    EXPECT_EQ(player.guardState, GUARD_NONE);
    player.st = 10;
    heroineFrame();
    EXPECT_EQ(player.guardState, GUARD_RAISING);
    // The frame that started the guard and these nine make ten frames of raising; the eleventh
    // brings it up.
    heroineFrames(9);
    EXPECT_EQ(player.guardState, GUARD_RAISING);
    heroineFrame();
    EXPECT_EQ(player.guardState, GUARD_UP);
    heroineFrames(5);
    EXPECT_EQ(player.animFrame, 5);
    heldK = false;
    heroineFrame();
    EXPECT_EQ(player.guardState, GUARD_NONE);
}

TEST_F(PlayerCombat, HitsTakenWithAndWithoutTheGuard) {
    // A blocked hit leaves her 72 health alone, and a sweep costs 10 stamina where an arrow costs
    // none. An unblocked sweep takes its damage and gives half of it back as stamina: 30 turns 72
    // and 20 into 42 and 35. An arrow gives nothing back but staggers her. A hit of 50 goes
    // through the guard as if it were down, and health stops at 0.
    struct Case {
        const char* what;
        bool sweeps, guard;
        int damage;
        float hp, st;
        int hurtFrames, blockFlash, hurtFlash;
        EffectSound sound;
    } cases[] = {
        {"blocked sweep", true, true, 20, 72, 10, 0, 10, 0, SOUND_BLOCK},
        {"blocked arrow", false, true, 20, 72, 20, 0, 10, 0, SOUND_BLOCK},
        {"sweep", true, false, 30, 42, 35, 0, 0, 10, SOUND_HEROINE_HURT},
        {"arrow", false, false, 20, 52, 20, 14, 0, 10, SOUND_HEROINE_HURT},
        {"too strong to block", true, true, 50, 22, 45, 0, 0, 10, SOUND_HEROINE_HURT},
        {"more than her health", true, false, 500, 0, 270, 0, 0, 10, SOUND_HEROINE_HURT},
    };
    for (const Case& c : cases) {
        resetHeroineWorld();
        player.st = 20;
        player.guardState = c.guard ? GUARD_UP : GUARD_NONE;
        // Setting guardState skips the raising, but the key must be held as well, because the
        // guard drops on the first frame without it.
        heldK = c.guard;
        float x = static_cast<float>(player.bodyLeft + 20);
        if (c.sweeps)
            addEnemyStrike(c.damage, 6, x - 100, static_cast<float>(player.bodyTop + 100), 400, 32, false);
        else
            addArrow(c.damage, -32, x, static_cast<float>(player.bodyTop + 100), 400);
        // Empties the requests left from before, so the comparison below means this hit asked for
        // exactly one sound.
        takeSoundRequests();
        heroineFrame();
        EXPECT_EQ(takeSoundRequests(), soundBit(c.sound)) << c.what;
        EXPECT_FLOAT_EQ(player.hp, c.hp) << c.what;
        EXPECT_FLOAT_EQ(player.st, c.st) << c.what;
        EXPECT_EQ(player.hurtFrames, c.hurtFrames) << c.what;
        EXPECT_EQ(player.blockFlashFrames, c.blockFlash) << c.what;
        EXPECT_EQ(player.hurtFlashFrames, c.hurtFlash) << c.what;
        EXPECT_EQ(enemyAttackCount, 0) << c.what << ": the attack is used up";
    }
}

TEST_F(PlayerCombat, AttacksAboveOrBesideHerMiss) {
    // The first arrow starts on her left edge and moves away from her, the second stays above her
    // head, and the strike begins 40 pixels beyond her right side. None may be used up, so the
    // count stays at 3.
    addArrow(10, -32, static_cast<float>(player.bodyLeft), static_cast<float>(player.bodyTop + 10), 100);
    addArrow(10, -32, static_cast<float>(player.bodyLeft + 50), static_cast<float>(player.bodyTop - 200), 150);
    addEnemyStrike(10, 6, static_cast<float>(player.bodyLeft + player.bodyWidth + 40),
                   static_cast<float>(player.bodyTop), 100, 32, false);
    takeSoundRequests();
    heroineFrame();
    EXPECT_FLOAT_EQ(player.hp, 72);
    EXPECT_EQ(enemyAttackCount, 3);
    EXPECT_EQ(takeSoundRequests(), 0u) << "nothing landed, nothing heard";
}

TEST_F(PlayerCombat, BloodOnlyWithBloodAndParticles) {
    struct Case {
        bool blood, particles;
        int live;
    } cases[] = {{true, true, 40}, {true, false, 0}, {false, true, 0}};
    // Both switches must be on for a hit to give its 40 particles; with either one off there are
    // none.
    for (const Case& c : cases) {
        resetHeroineWorld();
        bloodEnabled = c.blood;
        particlesEnabled = c.particles;
        addArrow(5, 32, static_cast<float>(player.bodyLeft + 20), static_cast<float>(player.bodyTop + 10), 100);
        heroineFrame();
        EXPECT_EQ(liveParticleCount(hitParticles), c.live) << c.blood << c.particles;
    }
}

TEST_F(PlayerCombat, AnEruptionLaunchesHerAndSheStandsUpAfterLanding) {
    addEnemyAttack(static_cast<float>(player.bodyLeft + 10), static_cast<float>(player.bodyTop), 200, 4, 6, 32, 0, 0, 0,
                   true, true);
    heroineFrame();
    EXPECT_EQ(player.launched, 1);
    // Up is negative, so she is thrown faster than 40 pixels a frame.
    EXPECT_LT(player.vy, -40);
    heldD = true;  // no walking while thrown
    float x0 = player.x;
    int frames = 0;
    // The limit of 300 keeps the test from hanging if she never lands; launched is then still set
    // and the check below fails.
    while (player.launched && frames < 300) {
        EXPECT_FLOAT_EQ(player.x, x0) << "frame " << frames;
        heroineFrame();
        ++frames;
    }
    EXPECT_EQ(player.launched, 0);
    EXPECT_EQ(player.landedFromLaunch, 1);
    EXPECT_FLOAT_EQ(player.y, STANDING_Y);
}

// Killed by the blow that throws her up, beside a wall she has just turned
// away from, she comes down and lies on the ground: no standing up, no
// hanging in the air.
TEST_F(PlayerCombat, KilledInTheAirSheLiesWhereSheLands) {
    int wall = static_cast<int>(terrainRight(player)) + 20;
    // Rounding down to the 32-pixel grid can put the wall behind her right side, so the line after
    // next moves her to one pixel short of it. With her right side at 1000, the wall goes to 992
    // and she moves back 9, to 991.
    wall -= wall % 32;
    markSolidRect(FLOOR_TOP - 448, 320, 448, wall);
    player.x += wall - terrainRight(player) - 1;
    player.facing = 0;
    tap(heldD);  // turning back to the wall
    // With so little health left, the blow that throws her also kills her.
    player.hp = 3;
    addEnemyAttack(static_cast<float>(player.bodyLeft + 10), static_cast<float>(player.bodyTop), 200, 4, 15, 32, 0, 0,
                   0, true, true);
    heroineFrame();
    EXPECT_TRUE(player.dead);
    EXPECT_EQ(player.launched, 1);
    heroineFrames(200);
    EXPECT_FLOAT_EQ(player.y, STANDING_Y) << "on the floor";
    EXPECT_EQ(player.vy, 0);
    EXPECT_EQ(player.launched, 0);
    EXPECT_EQ(player.animFrame, 8) << "the fallen picture";
    EXPECT_EQ(lastQuad()->texture, playerSheetTexture(SHEET_DEATH));
    // She is looked at on each frame, because a short rise or slip would not show in a single
    // check at the end.
    for (int f = 0; f < 600; ++f) {
        heroineFrame();
        ASSERT_FLOAT_EQ(player.y, STANDING_Y) << "frame " << f;
    }
}

// The dead man's head flies four pixels a frame the way she faces.
TEST_F(PlayerCombat, TheSearchedHeadFliesFourPixelsAFrame) {
    for (int facing = 0; facing <= 1; ++facing) {
        resetHeroineWorld();
        player.facing = facing;
        deadmanSearchRequest = true;
        // Stops on the frame the head appears, so its starting place can be read before it is
        // moved by hand.
        for (int f = 0; f < 60 && playerProjectileCount == 0; ++f) heroineFrame();
        ASSERT_EQ(playerProjectileCount, 1);
        EXPECT_EQ(playerProjectileDir[0], facing ? 1 : -1);
        float x0 = playerProjectileX[0];
        // Called directly, so that exactly one step of the flight is measured.
        advanceThrownHeads();
        EXPECT_FLOAT_EQ(playerProjectileX[0] - x0, facing ? 4 : -4);
    }
}

TEST_F(PlayerCombat, AStaggeredHeroineDropsHerAttack) {
    tap(heldJ);
    addArrow(5, 32, static_cast<float>(player.bodyLeft + 20), static_cast<float>(player.bodyTop + 10), 100);
    heroineFrame();
    EXPECT_EQ(player.comboState, 0);
    // The frame of the hit ends with 14 left, and 14 more frames bring it to 0. The attack has not
    // resumed by then, so no sweep was made.
    EXPECT_EQ(player.hurtFrames, 14);
    heroineFrames(14);
    EXPECT_EQ(player.hurtFrames, 0);
    EXPECT_EQ(sweepCount, 0);
}

TEST_F(PlayerCombat, DeathHoldsTheEighthPictureAndAsksForTheBars) {
    player.hp = 0;
    heroineFrames(120);
    EXPECT_TRUE(player.dead);
    EXPECT_TRUE(letterboxWantedByPlayer());
    EXPECT_EQ(player.animFrame, 8);
    EXPECT_EQ(lastQuad()->texture, playerSheetTexture(SHEET_DEATH));
    // Enough stamina for the beam, so only her death can be the reason it does not start.
    player.st = 90;
    tap(heldO);
    EXPECT_FALSE(player.skillRay) << "no skills once dead";
}

}  // namespace
