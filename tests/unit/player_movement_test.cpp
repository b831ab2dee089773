#include <cmath>
#include <cstdlib>

#include "player_support.h"

namespace {

class PlayerMovement : public ::testing::Test {
protected:
    void SetUp() override { resetHeroineWorld(); }
};

TEST_F(PlayerMovement, RunsUpToSixteenInEightFramesAndStopsInEightMore) {
    heldD = true;
    for (int i = 1; i <= 8; ++i) {
        heroineFrame();
        EXPECT_FLOAT_EQ(player.vx, 2.0f * i) << "frame " << i;
    }
    heroineFrame();
    EXPECT_FLOAT_EQ(player.vx, 16) << "the speed is capped";
    heldD = false;
    heroineFrames(7);
    EXPECT_GT(player.vx, 0);
    heroineFrame();
    EXPECT_EQ(player.vx, 0);
}

TEST_F(PlayerMovement, TurningNudgesFortyPixelsBeforeTheSpeedChanges) {
    float x0 = player.x;
    heldA = true;
    heroineFrame();
    // the nudge, then the first step of the new speed
    EXPECT_EQ(player.facing, 0);
    EXPECT_FLOAT_EQ(player.vx, -2);
    EXPECT_FLOAT_EQ(player.x, x0 - 40 - 2);
    heldA = false;
    heldD = true;
    float x1 = player.x;
    heroineFrame();
    EXPECT_EQ(player.facing, 1);
    EXPECT_FLOAT_EQ(player.x, x1 + 40 + player.vx);
}

TEST_F(PlayerMovement, HeldAttackKeysOrBusyStatesStopWalking) {
    struct Case {
        const char* what;
        bool* key;
    } cases[] = {{"J", &heldJ}, {"L", &heldL}, {"joystick J", &joyJ}};
    for (const Case& c : cases) {
        resetHeroineWorld();
        float x0 = player.x;
        *c.key = true;
        heldD = true;
        heroineFrame();
        EXPECT_FLOAT_EQ(player.x, x0) << c.what;
        EXPECT_EQ(player.vx, 0) << c.what;
    }
    resetHeroineWorld();
    player.hurtFrames = 15;
    heldD = true;
    float x0 = player.x;
    heroineFrame();
    EXPECT_FLOAT_EQ(player.x, x0) << "staggered";
}

TEST_F(PlayerMovement, JumpRisesAtFortyGainsThreeAndLandsWhereItStarted) {
    float y0 = player.y;
    heldW = true;
    heroineFrame();
    heldW = false;
    EXPECT_EQ(player.jumpState, JUMP_CROUCH);
    std::vector<float> speeds;
    float highest = y0;
    int airborne = 0;
    for (int i = 0; i < 200 && !(player.jumpState == JUMP_NONE && speeds.size() > 5); ++i) {
        heroineFrame();
        if (player.vy != 0) speeds.push_back(player.vy);
        if (player.y < y0) ++airborne;
        highest = std::fmin(highest, player.y);
    }
    ASSERT_GE(speeds.size(), 3u);
    EXPECT_FLOAT_EQ(speeds[0], -40);
    EXPECT_FLOAT_EQ(speeds[1], -37);
    EXPECT_FLOAT_EQ(speeds[2], -34);
    EXPECT_NEAR(y0 - highest, 280, 15);
    EXPECT_NEAR(airborne, 27, 2);
    EXPECT_FLOAT_EQ(player.y, y0) << "back on the floor's surface";
    EXPECT_EQ(player.jumpState, JUMP_NONE) << "the landing frames have passed";
}

TEST_F(PlayerMovement, FallsNoFasterThanFortyEightAndRestsOnTheFirstSolidRow) {
    player.y = STANDING_Y - 2000;
    float fastest = 0;
    for (int i = 0; i < 120; ++i) {
        heroineFrame();
        fastest = std::fmax(fastest, player.vy);
        EXPECT_LT(terrainFeet(player), FLOOR_TOP) << "never inside the floor";
    }
    EXPECT_FLOAT_EQ(fastest, 48);
    EXPECT_FLOAT_EQ(terrainFeet(player), FLOOR_TOP - 1);
    EXPECT_EQ(player.vy, 0);
}

TEST_F(PlayerMovement, WallsStopHerAndTheMapEndsHoldTheBody) {
    // a wall whose left face is 200 pixels ahead of her terrain box
    int wall = static_cast<int>(terrainRight(player)) + 200;
    wall -= wall % 32;
    markSolidRect(FLOOR_TOP - 640, 320, 640, wall);
    heldD = true;
    heroineFrames(60);
    EXPECT_EQ(player.vx, 0);
    EXPECT_LE(terrainRight(player), wall);
    EXPECT_GT(terrainRight(player), wall - 32);

    resetHeroineWorld();
    player.x = 200;
    heldA = true;
    heroineFrames(60);
    EXPECT_EQ(player.bodyLeft, 0);

    resetHeroineWorld();
    player.x = static_cast<float>(mapRight - 700);
    heldD = true;
    heroineFrames(60);
    EXPECT_EQ(player.bodyLeft + player.bodyWidth, mapRight - mapLeft);
}

// Every grid cell the terrain box covers, not only the probes' samples.
bool terrainBoxInsideSolid(const PlayerRecord& p) {
    for (float x = terrainLeft(p); x < terrainRight(p); x += 1)
        if (isSolidOnVerticalSpan(x, terrainTop(p), terrainFeet(p))) return true;
    return false;
}

// The ground at location 3's first pit: the pit floor four cells below the
// base line up to x 3328, the base ground from there on, and the low
// platform five cells above it from 3584 to 3968.
void layPitStepAndPlatform() {
    clearCollisionGrid();
    markSolidRect(FLOOR_TOP + 128, 3328, 320, 0);
    markSolidRect(FLOOR_TOP, 20000 - 3328, 320, 3328);
    markSolidRect(FLOOR_TOP - 160, 384, 32, 3584);
}

TEST_F(PlayerMovement, TurningAtAStepsEdgeNeverTakesHerIntoTheGround) {
    layPitStepAndPlatform();
    // standing on the base ground with her terrain box partly over the pit,
    // from wedged against the platform's end (64 over) to almost off the
    // edge: the nudge must not carry her into the step or the platform,
    // wherever the pixel grid puts their edges
    for (int over = 64; over <= 316; over += 12) {
        for (int startFacing = 0; startFacing <= 1; ++startFacing) {
            player.x = 3328 - over - 240;
            player.y = STANDING_Y;
            player.vx = player.vy = 0;
            player.facing = startFacing;
            player.jumpState = JUMP_NONE;
            releaseAllKeys();
            heroineFrames(30);  // over the edge she may drop into the pit
            for (int turn = 0; turn < 16; ++turn) {
                bool& key = (turn + startFacing) % 2 ? heldD : heldA;
                key = true;
                heroineFrame();
                key = false;
                heroineFrames(turn % 3);
                ASSERT_FALSE(terrainBoxInsideSolid(player)) << "over " << over << ", turn " << turn << " x " << player.x << " y " << player.y << " l " << terrainLeft(player) << " feet " << terrainFeet(player);
            }
            heroineFrames(20);
            float y0 = player.y, highest = player.y;
            tap(heldW);
            for (int f = 0; f < 60; ++f) {
                heroineFrame();
                highest = std::fmin(highest, player.y);
            }
            EXPECT_LT(highest, y0 - 100) << "over " << over << ": she can still jump";
            EXPECT_FALSE(terrainBoxInsideSolid(player)) << "over " << over;
        }
    }
}

TEST_F(PlayerMovement, NoRunOfKeysEndsAFrameInsideTheGround) {
    layPitStepAndPlatform();
    std::srand(7);
    player.x = 2700;
    player.y = STANDING_Y;
    for (int f = 0; f < 6000; ++f) {
        if (f % 7 == 0) {
            int r = std::rand() % 10;
            heldA = r < 4;
            heldD = r >= 4 && r < 8;
            heldW = std::rand() % 5 == 0;
        }
        heroineFrame();
        ASSERT_FALSE(terrainBoxInsideSolid(player)) << "frame " << f << " x " << player.x << " y " << player.y;
        if (player.x < 2600 || player.x > 4400) {  // back into the pit, by the step and the platform
            player.x = 2700;
            player.y = STANDING_Y - 300;
        }
    }
}

TEST_F(PlayerMovement, TheTurnNudgeStopsAtAWall) {
    int wall = static_cast<int>(terrainRight(player)) + 20;
    wall -= wall % 32;
    markSolidRect(FLOOR_TOP - 640, 320, 640, wall);
    player.x += wall - terrainRight(player) - 1;  // her right side one pixel short of it
    player.facing = 0;                             // but facing away
    heldD = true;
    heroineFrame();
    EXPECT_EQ(player.facing, 1);
    EXPECT_LE(terrainRight(player), wall);
    EXPECT_FALSE(terrainBoxInsideSolid(player));
}

TEST_F(PlayerMovement, BodyBoxIsBottomCentredInThePicture) {
    player.x = 1000;
    player.y = 2000;
    publishBodyBox(player);
    EXPECT_EQ(player.bodyLeft, 1000 + 300 - 80);
    EXPECT_EQ(player.bodyTop, 2000 + 375);
    EXPECT_EQ(player.bodyWidth, 160);
    EXPECT_EQ(player.bodyHeight, 225);
    EXPECT_EQ(player.bodyTop + player.bodyHeight, 2000 + 600);
}

}  // namespace
