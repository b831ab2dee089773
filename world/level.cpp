// Choosing a location. Any screen asks for its start by setting the two
// pending flags; the shell's level start then runs near the top of the next
// frame, and the map object pass of the same frame turns the new map's
// markers into things.
#include "world/level.h"

#include "core/music.h"
#include "core/screen.h"
#include "world/world.h"

int locationIndex;
bool levelObjectsPending;
bool rainActive;
std::string mapName;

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

void runInstantiationBlock() {
    if (levelObjectsPending) instantiateMapObjects();
    levelObjectsPending = false;
}
