#include <cmath>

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
