// Starting a location. Any screen asks for it by setting the two pending
// flags; the level start then runs near the top of the next frame, and the
// map object pass of the same frame turns the new map's markers into things.
#include "world/level.h"

#include <algorithm>
#include <climits>

#include "core/screen.h"
#include "core/music.h"
#include "enemies/enemies.h"
#include "player/player.h"
#include "rpg/rpg.h"
#include "core/settings.h"
#include "world/camera.h"
#include "world/collision.h"
#include "world/map_objects.h"

int locationIndex;
bool levelObjectsPending;
bool rainActive;
std::string mapName;

namespace {

int timesFour(int v) {
    long long w = 4LL * v;
    return static_cast<int>(std::max<long long>(INT_MIN, std::min<long long>(INT_MAX, w)));
}

}  // namespace

void requestLevelStart() {
    levelStartPending = true;
    levelObjectsPending = true;
}

int locationRightTrim(int index) {
    if (index >= 4 && index <= 6) return 512;
    if (index == 8) return 128;
    return 0;
}

void selectLocation(int index) {
    if (index < 1 || index > 8) return;
    AudioStream* music = musicForest;
    if (index >= 4 && index <= 6) music = musicCastle;
    if (index == 7) music = musicLocation7;
    crossfadeMusic(music, 120, 240);
    mapName = "location_" + std::to_string(index);
    rainActive = index == 2;
    if (rainActive) {
        audioSetRepeat(soundRain, true);
        audioPlay(soundRain);
    } else {
        audioStop(soundRain);
    }
}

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
    initCameraFromPlayer();
    mapRight = timesFour(mapRight);
    mapBottom = timesFour(mapBottom);
    mapLeft = timesFour(mapLeft);
    mapTop = timesFour(mapTop);
    mapRight -= locationRightTrim(locationIndex);
}

void startLocationFromScene() {
    beginLocationIntro();
    resetScrolls();
    placePlayerForLocation(player);
    if (locationIndex == 2 && isEnglish()) player.y = 1000;
    player.facing = 0;
    player.comboState = player.queuedCombo = 0;
    player.animCounter = player.animFrame = 0;
    fadeInActive = true;
    storyFadeOut = locationMapOpen = storySceneOpen = false;
    gameScreen = SCREEN_PLAY;
    requestLevelStart();
    markLocationRewardsPending();
}

void runInstantiationBlock() {
    if (levelObjectsPending) instantiateMapObjects();
    levelObjectsPending = false;
}
