/*
 * Gathers the state of the whole game into one JSON text and can write it to a file. buildSnapshot
 * opens a single object and passes the same writer to one dump routine after another, so their
 * keys lie side by side in call order. A dump routine must therefore close whatever it nests, as
 * dumpPadState does with its bindings, and leave the outer object open.
 */
#include "app/snapshot.h"

#include <cstdio>

#include "app/frame.h"
#include "app/harness.h"
#include "app/pad_input.h"
#include "app/shell.h"
#include "core/input.h"
#include "core/music.h"
#include "effects/effects.h"
#include "enemies/enemies.h"
#include "player/player.h"
#include "render/textures.h"
#include "rpg/rpg.h"
#include "story/story.h"
#include "ui/ui.h"
#include "world/world.h"

std::string buildSnapshot() {
    JsonWriter j;
    jsonBeginObject(j);
    dumpShellState(j);
    dumpUiState(j);
    dumpPadState(j);
    dumpWorldState(j);
    dumpPlayerState(j);
    dumpEnemyState(j);
    dumpAttackState(j);
    dumpEffectsState(j);
    dumpStoryState(j);
    dumpRpgState(j);
    dumpTownState(j);
    jsonEndObject(j);
    return j.text;
}

bool writeSnapshot(const char* path) {
    std::FILE* f = std::fopen(path, "w");
    if (!f) return false;
    std::string s = buildSnapshot();
    std::fwrite(s.data(), 1, s.size(), f);
    std::fputc('\n', f);
    // The error flag has to be read while the file is still open.
    bool ok = !std::ferror(f);
    // fclose stands first so that the file is closed even after a failed write; its own result
    // also counts, because buffered data may reach the disk only then.
    return std::fclose(f) == 0 && ok;
}

void dumpShellState(JsonWriter& j) {
    // One less than the harness's number: 11 is written as 10.
    jsonInt(j, "frame", harnessFrameNumber() - 1);
    jsonInt(j, "gameScreen", gameScreen);
    jsonInt(j, "locationIndex", locationIndex);
    jsonInt(j, "frameCounter", frameCounter);
    jsonFloat(j, "letterbox", letterbox);
    jsonFloat(j, "splashFrames", splashFrames);
    jsonFloat(j, "screenWidth", screenWidth);
    jsonFloat(j, "screenHeight", screenHeight);
    jsonBool(j, "settingsOpen", settingsOpen);
    jsonBool(j, "storyFadeOut", storyFadeOut);
    jsonBool(j, "heroPageOpen", heroPageOpen);
    jsonBool(j, "locationMapOpen", locationMapOpen);
    jsonBool(j, "storySceneOpen", storySceneOpen);
    jsonBool(j, "fadeInActive", fadeInActive);
    jsonInt(j, "fadeFrames", fadeFrames);
    jsonBool(j, "levelStartPending", levelStartPending);
    jsonBool(j, "secondTick", secondTick);
    jsonBool(j, "shortTick", shortTick);
    jsonBool(j, "hudVisible", hudVisible);
    jsonInt(j, "musicFadeState", musicFadeState);
    jsonFloat(j, "musicFadeVolume", musicFadeVolume);
    jsonBool(j, "musicMenuPlaying", audioIsPlaying(musicMenu));
    // Stays true through a fade away from the menu track until the fade-out ends, because
    // musicCurrent changes only then.
    jsonBool(j, "musicCurrentIsMenu", musicCurrent == musicMenu);
    jsonBool(j, "audioDevice", audioDevice);
    jsonInt(j, "textureSlots", textureSlotCount());
    jsonInt(j, "texturesLoaded", texturesLoadedCount());
}
