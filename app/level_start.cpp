// Starting a location touches every subsystem, so it is the shell's, which
// stands above them all.
#include "app/level_start.h"

#include <algorithm>
#include <climits>

#include "core/screen.h"
#include "core/settings.h"
#include "enemies/enemies.h"
#include "player/player.h"
#include "rpg/rpg.h"
#include "story/story.h"
#include "world/world.h"

namespace {

// Multiplies in 64 bits and clamps, so a bound too large for int stops at the limit instead of
// overflowing: 600000000 gives 2147483647, not a wrapped value.
int timesFour(int v) {
    long long w = 4LL * v;
    return static_cast<int>(std::max<long long>(INT_MIN, std::min<long long>(INT_MAX, w)));
}

}  // namespace

void runLevelStart() {
    // nothing of the previous level survives
    clearSweeps();
    clearCollisionGrid();
    clearEnemyTables();
    resetRpgLevelState();
    resetMapObjectState();
    player.dead = false;
    resetTownLevelState();
    mapLeft = 999999;
    mapRight = mapBottom = mapTop = 0;
    restockShop();
    levelStartPending = false;

    selectLocation(locationIndex);
    mapObjectCount = 0;
    loadMap();
    // The camera is set up while the four bounds still hold their unscaled values; the scaling by
    // four comes after.
    initCameraFromPlayer();
    mapRight = timesFour(mapRight);
    mapBottom = timesFour(mapBottom);
    mapLeft = timesFour(mapLeft);
    mapTop = timesFour(mapTop);
    // The trim is taken off after the scaling, so it counts in scaled units: a right bound of 1000
    // with a trim of 100 ends at 3900, not 3600.
    mapRight -= locationRightTrim(locationIndex);
}

void startLocationFromScene() {
    beginLocationIntro();
    resetScrolls();
    placePlayerForLocation(player);
    // Must follow placePlayerForLocation, whose height it replaces.
    if (locationIndex == 2 && isEnglish()) player.y = 1000;
    player.facing = FACING_LEFT;
    player.comboState = player.queuedCombo = COMBO_NONE;
    player.animCounter = player.animFrame = 0;
    fadeInActive = true;
    storyFadeOut = locationMapOpen = storySceneOpen = false;
    gameScreen = SCREEN_PLAY;
    requestLevelStart();
    markLocationRewardsPending();
}

void startLocationIfSceneEnded() {
    if (!storySceneEnded) return;
    // Cleared before the start, so one ended scene enters its location once.
    storySceneEnded = false;
    startLocationFromScene();
}
