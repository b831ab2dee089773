// Shared set-up of the heroine's tests: a level-sized heroine standing on a
// flat floor in an open map, no intro, no enemies, no attacks in flight,
// and her sounds opened on the fake audio device.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/input.h"
#include "core/music.h"
#include "core/screen.h"
#include "core/settings.h"
#include "effects/particles.h"
#include "enemies/attacks.h"
#include "enemies/enemy.h"
#include "fakes/fake_audio.h"
#include "player/player.h"
#include "player/player_internal.h"
#include "render/textures.h"
#include "rpg/inventory.h"
#include "standins/gl_record.h"
#include "story/scene.h"
#include "world/camera.h"
#include "world/collision.h"
#include "world/level.h"
#include "world/map_objects.h"
#include "world/world.h"

// The floor's top row: world y 4000 is the first pixel of grid row 125.
const int FLOOR_TOP = 4000;
// A heroine whose feet (y + 608) rest on the last free pixel above the floor.
const float STANDING_Y = FLOOR_TOP - 1 - 608;

inline void releaseAllKeys() {
    heldD = heldA = heldW = heldQ = heldE = heldR = heldF = heldJ = heldK = heldL = heldU = heldI = heldO = false;
    heldSpace = heldEsc = heldShift = false;
    joyD = joyA = joyW = joyJ = joyL = joyK = joyI = joyO = joyU = joyE = joyR = joyShift = false;
    pressedD = pressedA = pressedJ = pressedL = pressedE = pressedR = pressedQ = false;
    latchD = latchA = latchJ = latchL = latchE = latchR = latchQ = false;
}

inline void resetHeroineWorld() {
    resetGlRecord();
    fakeAudioReset();
    fakeAudioSetDeviceAvailable(true);
    audioOpenDevice();
    if (textureSlotCount() == 0) loadAllTextures();
    releaseAllKeys();
    hudVisible = true;
    screenWidth = 1280;
    screenHeight = 720;
    viewLeft = viewTop = 0;
    frameCounter = 0;
    shortTick = secondTick = false;
    locationIndex = 3;
    introTimer = 0;
    wakeUpActive = false;
    wakeUpDelay = 0;
    deadmanSearchRequest = false;
    rainActive = false;
    bloodEnabled = particlesEnabled = false;
    volume = 1;
    clearParticles(hitParticles);
    resetInventory();
    clearSweeps();
    enemyAttackCount = spellCount = playerProjectileCount = 0;
    skeletonCount = skeletonWarriorCount = skeletonArcherCount = dissenterCount = bossCount = 0;
    clearCollisionGrid();
    mapLeft = 0;
    mapRight = 20000;
    mapTop = 0;
    mapBottom = 8000;
    markSolidRect(FLOOR_TOP, 20000, 320, 0);

    forgetPlayerMedia();
    resetPlayerToStartup(player);
    setPlayerLevelSizes(player);
    loadPlayerMedia(player);
    player.initialised = 1;
    player.x = 3000;
    player.y = STANDING_Y;
    player.facing = 1;
    player.hp = 72;
    player.maxHp = 72;
    publishBodyBox(player);
}

// One frame of level play as far as the heroine is concerned: the key
// edges, her update, the end-of-frame clearing.
inline void heroineFrame() {
    updateKeyEdges();
    updatePlayer(player, PLAYER_SCALE);
    clearKeyEdges();
}

inline void heroineFrames(int n) {
    for (int i = 0; i < n; ++i) heroineFrame();
}

// Presses a key for one frame and releases it.
inline void tap(bool& key) {
    key = true;
    heroineFrame();
    key = false;
}

// The file names of the heroine's sounds that were started, in order.
inline std::vector<std::string> soundsPlayed() {
    std::vector<std::string> names;
    for (int i = 0; i < fakeAudioCallCount(); ++i) {
        const FakeAudioCall* c = fakeAudioCall(i);
        if (!c || c->op != FAKE_AUDIO_PLAY) continue;
        std::string name = fakeAudioState(c->stream)->name;
        names.push_back(name.substr(name.find_last_of('/') + 1));
    }
    return names;
}

// The texture of the last quad drawn, and whether it was drawn mirrored
// (its first vertex shows the right edge of its cell).
inline const RecordedPrimitive* lastQuad() {
    for (auto it = glRecord.primitives.rbegin(); it != glRecord.primitives.rend(); ++it)
        if (it->mode == 0x0007 /* GL_QUADS */) return &*it;
    return nullptr;
}
inline bool mirrored(const RecordedPrimitive& q) { return q.vertices[0].s > q.vertices[3].s; }
